// Helpers of the installer's tests: a robot that answers modal windows in turn, a
// temporary home with its XDG folders, and a reader of desktop entries.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>

class QWidget;
class QPushButton;

namespace kvi_test {

// Answers the modal window on top, each time another comes to the top, with the next step. A window
// that comes when no step is left is recorded and closed, so a test never hangs. So is a window
// that a step left on top (a step that did not fit it): once it has stayed there past the deadline,
// what it shows is recorded in `stuck`, the steps left are dropped and every window from then on is
// closed, so that the run ends and the test fails with it.
class ModalRobot : public QObject {
public:
    using Step = std::function<void(QWidget&)>;
    static constexpr int kDeadlineMs = 30000;
    explicit ModalRobot(int deadlineMs = kDeadlineMs);
    ~ModalRobot() override;
    void Then(Step step) { steps_.push_back(std::move(step)); }
    bool Done() const { return steps_.empty(); }
    // "objectName: title" of every window answered, in order.
    QStringList seen;
    QStringList unexpected;
    // "objectName: title: texts shown (steps dropped)" of every window left on top.
    QStringList stuck;

private:
    void Poll();
    void Close(QWidget* w);
    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> lastTop_;
    QPointer<QWidget> candidate_;
    QElapsedTimer since_;
    QElapsedTimer answered_;
    int deadlineMs_;
};

// What a window shows: its name, title and the texts of its visible labels and buttons.
QString OnScreen(QWidget& window);

// A key pressed and released on the widget (with modifiers).
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
              const QString& text = QString());
// A mouse button pressed and released at a point of the widget.
void ClickAt(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Clicks a push button of the window found by object name (fails the test without).
void ClickButton(QWidget& window, const QString& name);
// The message box's text (CR as "\n").
QString MessageText(QWidget& window);
// A step that checks the window is the message box with that title and presses the
// button with the index (0 OK .. 4 Help); the text seen goes to *text when asked.
ModalRobot::Step AnswerMessage(const QString& title, int button, QString* text = nullptr);
// A step for the folder dialog: types the folder and presses Install.
ModalRobot::Step ChooseFolder(const QString& folder);
// A step that presses a named button of a window with that object name.
ModalRobot::Step Press(const QString& windowName, const QString& button);

// A temporary home: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME point
// inside it while the object lives.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString root() const { return dir_.path(); }
    QString home() const { return dir_.path() + "/home"; }

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> saved_;
};

// Every path under the folder with its kind, size and mode, for before/after checks.
std::map<QString, QString> TreeSnapshot(const QString& folder);

// A copy of the staged package in a new folder (modes kept).
bool CopyPackage(const QString& into);

// The values of a desktop entry's main group, string escapes undone.
std::map<QString, QString> ReadDesktopEntry(const QString& path);
// The arguments of an Exec value, quoting and %% undone.
QStringList ExecArguments(const QString& exec);

}  // namespace kvi_test
