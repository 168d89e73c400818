// The installer's main window: its keys, close box, dice and error key.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "install_window.h"
#include "installer_state.h"
#include "installer_test_helpers.h"

namespace {

using kvi::frmInstall;
using kvi::Installer;
using kvi_test::ModalRobot;

// Drives the installer's main window directly, without a whole run: keys, clicks and activation
// events go to a frmInstall made by the test, and the results are read from its widgets or from
// the shared Installer() state. The dice speed rules are also checked apart from the window,
// through ClickDice, which changes the interval and direction handed to it. SetUp resets the
// shared state for each test. Where a key press might open a dialog, a ModalRobot stands by.
class InstallWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvi::ResetInstaller();
        Installer().SnapMouse = true;
    }
};

TEST_F(InstallWindowTest, WelcomeScreenShowsItsTextsAndButtons) {
    frmInstall w;
    EXPECT_EQ(w.windowTitle(), "Kestrova Installation");
    EXPECT_EQ(w.lblVersion->text(), "Pro version 2.4d");
    EXPECT_EQ(w.Label5[0]->text(), "Welcome to Kestrova");
    EXPECT_EQ(w.Label5[2]->text(), "on your computer.  All of the game files");
    EXPECT_EQ(w.cmdInstall->text(), "&Install");
    EXPECT_EQ(w.cmdExit->text(), "E&xit");
    EXPECT_TRUE(w.cmdExit->isDefault());
    // The mark starts where the picture ends: its left edge is the picture's x plus its width, at
    // the same height.
    EXPECT_EQ(w.lblTM->x(), w.imgKestrova->x() + w.imgKestrova->width());
    EXPECT_EQ(w.lblTM->y(), w.imgKestrova->y());
}

TEST_F(InstallWindowTest, KeysAndCloseBoxOfAQuestion) {
    struct Case {
        const char* how;
        int answer;
    };
    // Escape presses Yes (the cancel button), Enter presses No, the close box leaves 0.
    const Case cases[] = {{"escape", 6}, {"enter", 7}, {"close", 0}, {"yes", 6}, {"no", 7}};
    for (const Case& c : cases) {
        frmInstall w;
        // These captions make the window a question: the buttons then give answers, 6 for Yes and
        // 7 for No, and do not start or leave an installation.
        w.cmdInstall->setText("&Yes");
        w.cmdExit->setText("&No");
        // The result is shared between windows, so it is cleared for each case; for the close box,
        // 0 means nothing was written.
        Installer().MsgResult = 0;
        w.show();
        QApplication::processEvents();
        const std::string how = c.how;
        if (how == "escape") kvi_test::PressKey(w.cmdExit, Qt::Key_Escape);
        if (how == "enter") kvi_test::PressKey(w.cmdExit, Qt::Key_Return);
        if (how == "close") w.close();
        if (how == "yes") w.cmdInstall->click();
        if (how == "no") w.cmdExit->click();
        EXPECT_EQ(Installer().MsgResult, c.answer) << how;
        EXPECT_FALSE(w.isVisible()) << how;
    }
}

TEST_F(InstallWindowTest, EscapeOnTheFinalScreenPressesNothing) {
    frmInstall w;
    // With cmdInstall hidden, as on the final screen, Escape has no button to press.
    w.cmdInstall->hide();
    w.show();
    QApplication::processEvents();
    Installer().MsgResult = 0;
    {
        ModalRobot robot;  // a folder dialog opened here would be an unexpected window
        kvi_test::PressKey(w.cmdExit, Qt::Key_Escape);
        QApplication::processEvents();
    }
    EXPECT_EQ(Installer().MsgResult, 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(InstallWindowTest, ActivationStartsTheDiceAt80AndPutsThePointerOnExit) {
    frmInstall w;
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Sent by hand, so the test does not depend on whether the platform activates the window;
    // sendEvent delivers it before returning.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_TRUE(w.Timer1.isActive());
    EXPECT_EQ(w.Timer1.interval(), 80);
    EXPECT_EQ(QCursor::pos(), w.cmdExit->mapToGlobal(w.cmdExit->rect().center()));
}

TEST_F(InstallWindowTest, ClicksOnOneDieGoThroughTheSpeedsAndTurn) {
    int interval = 80, direction = 1;
    std::vector<int> seen;
    std::vector<int> directions;
    // Interval and direction carry over from click to click. At direction 1 the left die slows the
    // dice, 80 to 110; at 110 the next click only turns them. Then each click takes 30 off, 80,
    // 50, 20, and after 20 the interval settles at 30.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(kvi::ClickDice(40, 30, interval, direction));
        seen.push_back(interval);
        directions.push_back(direction);
    }
    EXPECT_EQ(seen, (std::vector<int>{110, 110, 80, 50, 20, 30, 30}));
    EXPECT_EQ(directions, (std::vector<int>{1, -1, -1, -1, -1, -1, -1}));
    // The right die does the same with the directions exchanged.
    interval = 80;
    direction = -1;
    kvi::ClickDice(60, 30, interval, direction);
    kvi::ClickDice(60, 30, interval, direction);
    EXPECT_EQ(interval, 110);
    EXPECT_EQ(direction, 1);
}

// Each time the window becomes active the dice run at 80 ms again, in the direction
// they had.
TEST_F(InstallWindowTest, EveryActivationPutsTheDiceBackTo80Milliseconds) {
    frmInstall w;
    w.show();
    auto activate = [&w] {
        QEvent deactivated(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &deactivated);
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activated);
    };
    activate();
    EXPECT_EQ(w.Timer1.interval(), 80);
    EXPECT_TRUE(w.Timer1.isActive());
    // Two clicks on the left die: 110 ms, then turned.
    kvi_test::ClickAt(&w, QPoint(40, 30));
    kvi_test::ClickAt(&w, QPoint(40, 30));
    EXPECT_EQ(w.Timer1.interval(), 110);
    EXPECT_EQ(w.DiceDirection, -1);
    activate();
    EXPECT_EQ(w.Timer1.interval(), 80);
    EXPECT_EQ(w.DiceDirection, -1) << "the direction stays";
    // Turned, the left die now speeds them up from 80.
    kvi_test::ClickAt(&w, QPoint(40, 30));
    EXPECT_EQ(w.Timer1.interval(), 50);
}

TEST_F(InstallWindowTest, ClicksOutsideTheDiceChangeNothing) {
    // (40,30) is a hit, so the first two points miss by height alone; (60,30) is one too, so the
    // next two miss by their x alone, left of the dice and beyond them.
    const QPoint misses[] = {{40, 19}, {40, 62}, {31, 30}, {74, 30}, {100, 40}, {20, 40}};
    for (const QPoint& at : misses) {
        int interval = 80, direction = 1;
        EXPECT_FALSE(kvi::ClickDice(at.x(), at.y(), interval, direction))
            << at.x() << "," << at.y();
        EXPECT_EQ(interval, 80);
        EXPECT_EQ(direction, 1);
    }
    // Through the window: a click on the left die slows the running timer.
    frmInstall w;
    w.show();
    w.Timer1.start(80);
    kvi_test::ClickAt(&w, QPoint(40, 30));
    EXPECT_EQ(w.Timer1.interval(), 110);
    kvi_test::ClickAt(&w, QPoint(200, 30));
    EXPECT_EQ(w.Timer1.interval(), 110);
}

TEST_F(InstallWindowTest, DiceTurnThroughSixteenFrames) {
    frmInstall w;
    w.show();
    QApplication::processEvents();
    std::vector<int> frames;
    // Each frame is noted before its tick, so frames[i] is the frame after i ticks and frames[16]
    // shows the wrap from 15 to 0. No events are processed in the loop, so the timer adds no ticks
    // of its own.
    for (int i = 0; i < 17; ++i) {
        frames.push_back(w.DiceFrame);
        w.TimerTick();
    }
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames[15], 15);
    EXPECT_EQ(frames[16], 0);
    // The 17th tick left frame 1, so two ticks back go through 0 and wrap to 15.
    w.DiceDirection = -1;
    w.TimerTick();
    w.TimerTick();
    EXPECT_EQ(w.DiceFrame, 15);
    const QImage shot = w.grab().toImage();
    shot.save(QDir::tempPath() + "/kvinstall-welcome.png");
    // A red die stands where the frames are drawn.
    bool red = false;
    for (int y = 24; y < 65 && !red; ++y)
        for (int x = 30; x < 77 && !red; ++x)
            red = qRed(shot.pixel(x, y)) > 150 && qGreen(shot.pixel(x, y)) < 80;
    EXPECT_TRUE(red);
}

TEST_F(InstallWindowTest, CopyBarFillsThePanelFromTheLeft) {
    frmInstall w;
    w.show();
    QApplication::processEvents();
    const QRgb cyan = qRgb(0, 255, 255);
    w.ShowCopyProgress(0, 0);  // nothing to copy: no bar
    EXPECT_NE(w.picWelcome->grab().toImage().pixel(2, 2), cyan);
    w.ShowCopyProgress(1, 3);
    QImage panel = w.picWelcome->grab().toImage();
    // Integer division may drop a part of a pixel: a panel of 200 gives 66 for 66.67. Pixels 65
    // and 67 are looked at and 66 is left out, so a bar rounded either way passes.
    const int third = w.picWelcome->width() / 3;
    EXPECT_EQ(panel.pixel(third - 1, w.picWelcome->height() - 1), cyan);
    EXPECT_NE(panel.pixel(third + 1, 2), cyan);
    // The bar covers the panel's texts too.
    EXPECT_EQ(panel.pixel(third - 1, w.Label5[0]->y() + w.Label5[0]->height() / 2), cyan);
    w.ShowCopyProgress(3, 3);
    panel = w.picWelcome->grab().toImage();
    EXPECT_EQ(panel.pixel(w.picWelcome->width() - 1, 0), cyan);
    w.grab().save(QDir::tempPath() + "/kvinstall-copy-bar.png");
}

TEST_F(InstallWindowTest, CtrlAltEShowsTheLastErrorOnlyWhenThereIsOne) {
    struct Case {
        Qt::KeyboardModifiers mods;
        const char* error;
        bool shown;
    };
    // The modifiers have to be exactly Ctrl and Alt: Shift on top of them, or Ctrl alone, shows
    // nothing even with an error stored.
    const Case cases[] = {
        {Qt::ControlModifier | Qt::AltModifier, "Boom", true},
        {Qt::ControlModifier | Qt::AltModifier, "", false},
        {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, "Boom", false},
        {Qt::ControlModifier, "Boom", false}};
    for (const Case& c : cases) {
        Installer().LastErrorText = c.error;
        frmInstall w;
        w.show();
        QApplication::processEvents();
        QString text;
        {
            ModalRobot robot;
            // Without a queued step, a box that opens is an unexpected window to the robot.
            if (c.shown)
                robot.Then([&text](QWidget& box) {
                    EXPECT_EQ(box.windowTitle(), "Last Error");
                    text = static_cast<QMessageBox&>(box).text();
                    // Closes the box, or its modal loop would keep the test waiting.
                    static_cast<QMessageBox&>(box).done(0);
                });
            kvi_test::PressKey(w.cmdExit, Qt::Key_E, c.mods, "e");
            QApplication::processEvents();
            EXPECT_TRUE(robot.Done());
        }
        if (c.shown) {
            EXPECT_EQ(text, "Boom");
        }
        EXPECT_TRUE(w.isVisible());
    }
}

}  // namespace
