// frmRYON: the roll pad, a small tool window of buttons through which the user chooses
// the dice of the next roll, with a roll counter, a start/stop button and throttle for
// continuous rolling, and a Random Roll button.
#pragma once

#include <QPointer>
#include <QWidget>

#include <QImage>

#include <functional>
#include <memory>
#include <string>

#include "ports/window_registry.h"
#include "roll/roll_pad.h"
#include "roll/stop_questions.h"

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;

namespace kv {

class Picture;

class frmRYON : public QWidget, public OpenWindow, public ContinuousRollControls {
    Q_OBJECT
public:
    explicit frmRYON(QWidget* owner = nullptr);
    ~frmRYON() override;

    // The public members the rest of the program calls.
    void Form_Load();
    void Form_Resize();
    void DrawButtons();
    void RollCounter();

    // OpenWindow: the load runs again after a change of language or colours, then the
    // layout.
    void ReloadWindow() override;
    // ContinuousRollControls.
    void SetStartButtonCaption(const std::string& caption) override;
    void SetThrottleValue(int value) override;

    // The persistent picture of the pad (what is painted on the screen).
    const QImage& PadPicture() const;
    PadGeometry Geometry() const;
    int GridRows() const { return gridRows_; }
    int CounterLineHeight() const { return counterLineHeight_; }
    const RollPadPicks& Picks() const { return picks_; }

    QPushButton* cmdHyperDrive = nullptr;
    QScrollBar* hsbThrottle = nullptr;
    QPushButton* cmdRandomRoll = nullptr;
    QMenu* mnuDisplay = nullptr;
    QAction* mnuHide = nullptr;
    QAction* mnuRYONDisplay[4] = {};
    QAction* mnuRollCounter = nullptr;
    QAction* mnuHyperDriveButton = nullptr;
    QAction* mnuRandomButton = nullptr;
    QAction* mnuSetAutoRollTimeDelay = nullptr;
    QAction* mnuSetAutoStop = nullptr;
    QAction* mnuButtonColor = nullptr;

    // Stores place, size and options into the game state (deactivation and unload).
    void Form_Deactivate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void ChooseLayout(int index);
    void FlipExtra(QAction* item);
    void ShowPopup();
    void PlaceOnScreen();
    PadLayout CheckedLayout() const;
    void DrawPadButton(const PadButton& button, int labelSize);

    std::unique_ptr<Picture> picturePtr_;
    Picture& picture_;
    int counterLineHeight_ = 0;
    int buttonsTop_ = 0;
    int buttonWidth_ = 0;
    int buttonHeight_ = 0;
    int gridRows_ = 0;
    int padOrientation_ = kPadAcross;
    bool inResize_ = false;
    bool loaded_ = false;
    bool placeWhenShown_ = false;  // the first show puts the saved place on the screen
    RollPadPicks picks_;
    WindowRegistry::Registration registration_;
};

// ---- SEAMS filled by the table window: its Form_KeyDown gets every key of the pad, and
// its menu item mnuRollYourOwnNumbers is checked by the load, unchecked by the unload.
struct RollPadWindowCalls {
    std::function<void(QKeyEvent* event)> TableKeyDown;
    std::function<void(bool checked)> CheckRollYourOwnNumbers;
};
RollPadWindowCalls& rollPadWindowCalls();

// The open roll pad, or null.
frmRYON* RollPadWindow();
// Opens the pad (modeless, owned by `owner`) or brings it forward; the table window's
// F12 and a game file that records the pad as open call it.
frmRYON* ShowRollPad(QWidget* owner);
// Closes the pad when it is open.
void HideRollPad();
// Points the roll engine's and the colour palette's roll pad calls (DrawButtons after a
// roll and while the pad's colours are picked) at the open pad.
void InstallRollPadWindow();

}  // namespace kv
