/*
 * Drives the installer's windows from inside a test and supplies the scratch folders it works on.
 * ModalRobot polls from a timer, so its steps run while the test is blocked in a window's own
 * modal loop; steps are therefore queued before the call that opens the window, and problems
 * gathered meanwhile are reported when the robot is destroyed. AnswerMessage, ChooseFolder and
 * Press only build such steps. TempHome redirects the environment for its lifetime.
 * ReadDesktopEntry comes before ExecArguments, which expects the string escapes to be undone
 * already.
 */
#include "installer_test_helpers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <filesystem>

#include "folder_window.h"
#include "install_window.h"
#include "message_window.h"

namespace kvi_test {

ModalRobot::ModalRobot(int deadlineMs) : deadlineMs_(deadlineMs) {
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(5);
}

// Both lists must be empty or the test that owns the robot fails here. Steps never reached are not
// counted; Done() tells whether some are left.
ModalRobot::~ModalRobot() {
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(" | ").toStdString();
    EXPECT_TRUE(stuck.isEmpty()) << "left on top: " << stuck.join(" | ").toStdString();
}

QString OnScreen(QWidget& window) {
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty()) texts << label->text();
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window))
            texts << "[" + QString(button->text()).remove(QChar('&')) + "]";
    if (auto* box = qobject_cast<QMessageBox*>(&window)) texts << box->text();
    QString text = window.objectName() + ": " + window.windowTitle();
    if (!texts.isEmpty()) text += ": " + texts.join(" / ");
    return text.replace(QChar('\r'), QChar('\n'));
}

// Closes a window the steps do not answer: a message box by its first visible button,
// any other dialog as cancelled.
void ModalRobot::Close(QWidget* w) {
    // The close runs from a zero timer, after Poll has returned, and the guarded pointer covers a
    // window destroyed in between.
    QPointer<QWidget> window(w);
    QTimer::singleShot(0, this, [window] {
        if (!window) return;
        if (auto* box = qobject_cast<QMessageBox*>(window.data()))
            box->done(0);
        else if (auto* msg = dynamic_cast<kvi::frmMsg*>(window.data())) {
            // frmMsg is tested before the general QDialog branch, which would take it too and skip
            // its buttons. The done() below serves a box with no visible button.
            for (QPushButton* b : msg->cmdButton)
                if (b->isVisible()) {
                    b->click();
                    return;
                }
            msg->QDialog::done(0);
        } else if (auto* d = qobject_cast<QDialog*>(window.data()))
            d->done(0);
    });
}

// candidate_ is the window seen on the last tick and since_ the time it came up; lastTop_ is the
// last window answered and answered_ the time of that. A window must stay on top for 30 ms and is
// not answered twice in a row. When A opens B and B closes after its answer, A is on top again and
// takes the next step.
void ModalRobot::Poll() {
    QWidget* w = QApplication::activeModalWidget();
    // A window is answered each time it comes to the top and stays there a moment
    // (a window seen on top only while another replaces it is left alone).
    if (w != candidate_) {
        candidate_ = w;
        since_.start();
        return;
    }
    if (w != nullptr && w == lastTop_ && answered_.isValid() && answered_.elapsed() > deadlineMs_) {
        // Its step did not take it away: record what it shows and end the run.
        stuck << OnScreen(*w) + QString(" (%1 steps dropped)").arg(steps_.size());
        // With the queue empty, every later window falls to the branch for unexpected ones and is
        // closed.
        steps_.clear();
        // Restarted so that a window that survives Close is recorded again only after another full
        // deadline.
        answered_.start();
        Close(w);
        return;
    }
    if (w == nullptr || !w->isVisible() || w == lastTop_ || since_.elapsed() < 30) return;
    lastTop_ = w;
    answered_.start();
    seen << w->objectName() + ": " + w->windowTitle();
    if (steps_.empty()) {
        unexpected << w->objectName() + ": " + w->windowTitle();
        Close(w);
        return;
    }
    // The step leaves the queue before it runs: it may open another modal window, and the Poll
    // ticking in that inner loop must find the following step in front.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    QPointer<QWidget> window(w);
    // Deferred so that Poll returns first and the polling timer is not held in its own handler
    // while the step waits in an inner modal loop.
    QTimer::singleShot(0, this, [window, step] {
        if (window) step(*window);
    });
}

// sendEvent delivers directly and at once, so the target needs no focus. It must survive the
// press, as the release goes to it too.
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

void ClickAt(QWidget* target, QPoint at, Qt::MouseButton button) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void ClickButton(QWidget& window, const QString& name) {
    auto* b = window.findChild<QPushButton*>(name);
    // ASSERT returns from this helper alone; the calling step goes on after the failure.
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
}

QString MessageText(QWidget& window) {
    auto* label = window.findChild<QLabel*>("lblMsg");
    return label ? label->text() : QString();
}

// A wrong title fails the test but the button is still pressed, so the run goes on. The text is
// read before the click, which may close the window; *text must still exist when the step runs.
ModalRobot::Step AnswerMessage(const QString& title, int button, QString* text) {
    return [title, button, text](QWidget& w) {
        EXPECT_EQ(w.objectName(), "frmMsg");
        EXPECT_EQ(w.windowTitle(), title) << MessageText(w).toStdString();
        if (text) *text = MessageText(w);
        ClickButton(w, QString("cmdButton%1").arg(button));
    };
}

ModalRobot::Step ChooseFolder(const QString& folder) {
    return [folder](QWidget& w) {
        // An ASSERT, because the edit box looked up next would be null in another window.
        ASSERT_EQ(w.objectName(), "frmFile");
        w.findChild<QLineEdit*>("txtInstallFolder")->setText(folder);
        ClickButton(w, "cmdOK");
    };
}

ModalRobot::Step Press(const QString& windowName, const QString& button) {
    return [windowName, button](QWidget& w) {
        EXPECT_EQ(w.objectName(), windowName);
        ClickButton(w, button);
    };
}

namespace {
// Has to name each variable the constructor sets, or the destructor would leave it pointing into a
// deleted folder.
const char* const kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

TempHome::TempHome() {
    for (const char* v : kVariables) saved_[v] = qgetenv(v);
    QDir(root()).mkpath("home/Desktop");
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home() + "/.cache").toUtf8());
}

// qgetenv gives an empty value for an unset variable, so an empty one is restored by unsetting.
// This body runs before dir_ is destroyed, so the environment is back before the folder goes.
TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

std::map<QString, QString> TreeSnapshot(const QString& folder) {
    std::map<QString, QString> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Keys are relative: for the folder /tmp/a, the file /tmp/a/b/c gets the key /b/c. The
        // link test comes first because isDir() follows links. A folder counts as size 0, since
        // its own size depends on the file system.
        out[info.filePath().mid(folder.size())] =
            QString("%1 %2 %3")
                .arg(info.isSymLink() ? "link"
                     : info.isDir()   ? "dir"
                                      : "file")
                .arg(info.isDir() ? 0 : info.size())
                .arg(static_cast<int>(info.permissions()), 0, 16);
    }
    return out;
}

bool CopyPackage(const QString& into) {
    std::error_code ec;
    std::filesystem::create_directories(into.toStdString(), ec);
    // If the staged folder cannot be opened, ec is set and the loop has no rounds, so the result
    // is false.
    for (const auto& entry : std::filesystem::directory_iterator(KV_STAGED_PACKAGE, ec)) {
        std::filesystem::copy(entry.path(),
                              into.toStdString() + "/" + entry.path().filename().string(),
                              std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

std::map<QString, QString> ReadDesktopEntry(const QString& path) {
    std::map<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return values;
    bool inMain = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[')) {
            inMain = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inMain || eq < 0) continue;
        QString value, raw = line.mid(eq + 1);
        // An escape yields one character: a\sb becomes "a b" and a doubled backslash becomes one.
        // A backslash that ends the line is kept.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                const QChar c = raw[++i];
                value += c == 's'   ? QChar(' ')
                         : c == 'n' ? QChar('\n')
                         : c == 't' ? QChar('\t')
                         : c == 'r' ? QChar('\r')
                                    : c;
            } else {
                value += raw[i];
            }
        }
        values[line.left(eq).trimmed()] = value;
    }
    return values;
}

// `any` records that an argument has begun, even without characters, so "" gives an empty argument
// while a run of blanks gives none. For example, "/opt/a b/x" %%f "" gives three: /opt/a b/x, %f
// and an empty one. A backslash escapes only inside quotes.
QStringList ExecArguments(const QString& exec) {
    QStringList args;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size())
                current += exec[++i];
            else if (c == '"')
                quoted = false;
            else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
                current += '%';
                ++i;
            } else
                current += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ') {
            if (any) args << current;
            current.clear();
            any = false;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            current += '%';
            ++i;
            any = true;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) args << current;
    return args;
}

}  // namespace kvi_test
