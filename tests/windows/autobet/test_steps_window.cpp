// The Steps window over a stand-in for the script editor (a plain window with a script
// area and the eight controls the window locks), driven by real script runs in steps mode.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../core/autobet/run_test_support.h"
#include "autobet/steps_window.h"
#include "clock_qt.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"

namespace kv {
namespace {

// Gives each test a shown editor, Ann in seat 1 and steps mode already on. RunWithSteps fills
// texts, captions, windows and lockedDuringStep with one entry for each step it handles, so index
// 0 in all four belongs to the first step and the tests can compare them after the run has ended.
class StepsWindowTest : public autobet::test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Run() blocks until the script ends, so the timer in RunWithSteps can fire only if Qt
        // events are processed while a step waits. The Qt clock has to be in place before the
        // first run; TearDown takes it out again.
        ports().SetClock(std::make_unique<QtClockPort>());
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.BaseFontSize = 9;
        editor = std::make_unique<QWidget>();
        editor->setGeometry(200, 300, 640, 420);
        scriptArea = new QWidget(editor.get());
        scriptArea->setGeometry(10, 60, 600, 340);
        // The buttons stand 60 pixels apart and are 55 wide, so they do not overlap: c0 starts at
        // x 10 and c7 at 10 + 60 * 7 = 430.
        for (int i = 0; i < 8; ++i) {
            auto* b = new QPushButton(QStringLiteral("c%1").arg(i), editor.get());
            b->setGeometry(10 + 60 * i, 10, 55, 24);
            controls.push_back(b);
        }
        // The action starts checked to match ShowAutoBetSteps = -1 below, so a test can tell
        // whether leaving steps mode unchecked it.
        showSteps = new QAction(editor.get());
        showSteps->setCheckable(true);
        showSteps->setChecked(true);
        editor->show();
        InstallStepsWindow([this] {
            StepsEditorParts parts;
            parts.editor = editor.get();
            parts.scriptArea = scriptArea;
            for (QPushButton* b : controls) parts.lockedControls.emplace_back(b);
            parts.uncheckShowSteps = [this] { showSteps->setChecked(false); };
            return parts;
        });
        autobet::autoBetStepSeams().EditorShownSeat = [] { return 1; };
        // Flags here use -1 for true and 0 for false, which is why the tests compare them with 0.
        g.ShowAutoBetSteps = -1;
        g.AutoBetFormOpen = -1;
        g.AutoBetEditPlayer = 1;
        Seat(1, "Ann");
    }
    // The window goes first, while the editor whose controls it locks still exists. Sending the
    // DeferredDelete events carries out pending deleteLater calls without an event loop; only then
    // does the editor go, taking the script area, buttons and action with it as its children.
    void TearDown() override {
        if (frmSteps* w = StepsWindow()) w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editor.reset();
        ports().SetClock(nullptr);
        RunFixture::TearDown();
    }

    // Runs seat 1's script; at every step shown `onStep` acts on the window (once per step).
    void RunWithSteps(std::initializer_list<std::string> lines,
                      const std::function<void(frmSteps&)>& onStep) {
        Script(1, lines);
        QTimer timer;
        timer.setInterval(5);
        // The lambda holds references to locals and to onStep. That holds because the connection
        // ends with the timer, which is itself a local of this method.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Ticks that fall between steps, or before the window is up, are ignored. handling_
            // stops a second tick from handling the same step again if onStep lets events run.
            frmSteps* w = StepsWindow();
            if (w == nullptr || !w->isVisible() || !autobet::AutoBetRun().StepPending || handling_)
                return;
            handling_ = true;
            // The records are taken before onStep, because the handler may close the window.
            texts.push_back(w->lblStatus->text().toStdString());
            captions.push_back(w->windowTitle().toStdString());
            windows.push_back(w);
            lockedDuringStep.push_back(!controls.front()->isEnabled() &&
                                       !controls.back()->isEnabled());
            onStep(*w);
            handling_ = false;
        });
        timer.start();
        // A handler has to release its step or end the run, otherwise Run() does not return. On
        // failure ASSERT_TRUE leaves just this helper, and the calling test continues with its own
        // checks.
        ASSERT_TRUE(Run());
        timer.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One locked control is enough for false, so a false result does not prove that all eight are
    // locked.
    bool ControlsFree() const {
        for (QPushButton* b : controls)
            if (!b->isEnabled()) return false;
        return true;
    }

    std::unique_ptr<QWidget> editor;
    QWidget* scriptArea = nullptr;
    std::vector<QPushButton*> controls;
    QAction* showSteps = nullptr;
    std::vector<std::string> texts, captions;
    std::vector<frmSteps*> windows;
    std::vector<bool> lockedDuringStep;
    bool handling_ = false;
};

// The failing division in the second statement still gives a step, with its error as a second
// line, and does not end the run: statement 3 is performed and leaves "3" in CheckStackNames(1,
// 3).
TEST_F(StepsWindowTest, NextGoesStepByStepAndTheRunUnloadsTheWindow) {
    RunWithSteps({"csn1 = 1 :", "csn2 = 1 / 0 :", "csn3 = 3"},
                 [](frmSteps& w) { w.cmdNextAutoBet->click(); });
    // The carriage return of a step's text starts a new line of the label.
    const std::vector<std::string> expected = {
        "Action taken.", "No action taken.\nDivision by zero.", "Action taken."};
    EXPECT_EQ(texts, expected);
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], "Auto-Bet Steps (Ann)");
    // Just the addresses are compared; the window has already been unloaded by now, so the
    // pointers must not be followed.
    EXPECT_EQ(windows[0], windows[2]);  // the same window shows every step
    EXPECT_EQ(lockedDuringStep, std::vector<bool>(3, true));
    EXPECT_EQ(gs().CheckStackNames(1, 3), "3");
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(ControlsFree());
    EXPECT_NE(gs().ShowAutoBetSteps, 0);  // steps mode stays on for the next run
    EXPECT_TRUE(showSteps->isChecked());
}

TEST_F(StepsWindowTest, TheWindowSitsOnTheScriptAreasTopEdge) {
    RunWithSteps({"csn1 = 1"}, [this](frmSteps& w) {
        const QPoint area = scriptArea->mapToGlobal(QPoint(0, 0));
        // bottom() is the last row inside the frame, so adding 1 gives the first row below it.
        // With the editor at y 300 and the area at 60 inside it, the area starts at 360 and the
        // frame must end on row 359.
        EXPECT_EQ(w.frameGeometry().bottom() + 1, area.y());
        EXPECT_EQ(w.x(), area.x());
        EXPECT_GT(w.cmdNextAutoBet->y(), w.cmdHelp->y());
        EXPECT_LE(w.lblStatus->geometry().right(), w.cmdNextAutoBet->x());
        w.cmdNextAutoBet->click();
    });
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(StepsWindowTest, TheCloseBoxEndsStepsModeAndFreesTheEditor) {
    // The handler does nothing but close, so closing must also release the step that is waiting,
    // or the run would hang here.
    RunWithSteps({"csn1 = 1 :", "csn2 = 2 :", "csn3 = 3"}, [](frmSteps& w) { w.close(); });
    EXPECT_EQ(texts.size(), 1u);                 // no pause after the close
    EXPECT_EQ(gs().CheckStackNames(1, 3), "3");  // the run went on to the end
    EXPECT_EQ(gs().ShowAutoBetSteps, 0);
    EXPECT_FALSE(showSteps->isChecked());
    EXPECT_TRUE(ControlsFree());
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(pauses.empty());  // the closing pause of the run was cancelled
}

TEST_F(StepsWindowTest, StopAnsweredNoChangesNothingAndYesEndsTheRun) {
    // The marker tells a statement that never ran from one that stored an empty or other value.
    gs().CheckStackNames(1, 3) = "<unset>";
    int step = 0;
    RunWithSteps({"csn1 = 1 :", "csn2 = 2 :", "csn3 = 3"}, [&](frmSteps& w) {
        if (++step == 1) {
            // 7 is the Windows message box code for No and 6 the one for Yes. The reply has to be
            // set before the trigger, because the question is asked and answered inside it.
            Reply(7);
            w.mnuStopAutobetting->trigger();
            EXPECT_EQ(StepsWindow(), &w);
            EXPECT_NE(gs().AutoBetsRunning, 0);
            // After a No the step is still waiting, so Next is needed to reach the second step,
            // where Yes is answered.
            w.cmdNextAutoBet->click();
        } else {
            Reply(6);
            w.mnuStopAutobetting->trigger();
        }
    });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-betting?");
    EXPECT_EQ(shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(shown[0].helpId, 640);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(gs().CheckStackNames(1, 3), "<unset>");  // the run ended before statement 3
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(ControlsFree());
    EXPECT_NE(gs().ShowAutoBetSteps, 0);  // stopping is not leaving steps mode
}

TEST_F(StepsWindowTest, StopWithoutARunAsksNothingAndCloses) {
    StepsEditorParts parts;
    parts.editor = editor.get();
    parts.scriptArea = scriptArea;
    auto* w = new frmSteps(parts);
    w->ShowStep("Auto-Bet Steps", "Action taken.");
    // With no run active there is nothing to confirm, so the command closes the window without a
    // question.
    gs().AutoBetsRunning = 0;
    w->mnuStopAutobetting->trigger();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(StepsWindow(), nullptr);
}

// The window's captions by language, until the first step sets the run's English one.
TEST_F(StepsWindowTest, CaptionsByLanguageUntilTheFirstStepSetsTheEnglishOne) {
    struct Row {
        int language;
        const char *caption, *help, *next;
    };
    // The captions are UTF-8 bytes. In the German "Next" the c is written \x63, because a hex
    // escape takes in every hex digit that follows and "\xa4c" would be read as one number.
    const Row rows[] = {
        {0, "Auto-bet Steps", "&Help", "&Next"},
        {1, "Pasos de Apuestas Autom\xc3\xa1ticas", "&Ayuda", "&Pr\xc3\xb3ximo"},
        {2, "Auto-Bet-Schritte", "&Hilfe", "&N\xc3\xa4\x63hster"},
        {3, "Pas de Pari Automatique", "&Aide", "&Prochain"},
        {4, "Otomatik Bahis Adimlari", "&Yardim", "&Sonraki"},
        {5, "Passaggi di Scommessa Automatica", "&Aiuto", "&Prossimo"},
    };
    StepsEditorParts parts;
    parts.editor = editor.get();
    parts.scriptArea = scriptArea;
    for (QPushButton* b : controls) parts.lockedControls.emplace_back(b);
    for (const Row& r : rows) {
        gs().Language = r.language;
        auto* w = new frmSteps(parts);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(r.caption)) << r.language;
        EXPECT_EQ(w->cmdHelp->text(), QString::fromUtf8(r.help)) << r.language;
        EXPECT_EQ(w->cmdNextAutoBet->text(), QString::fromUtf8(r.next)) << r.language;
        // The constructor alone locks the controls, before a step has been shown.
        EXPECT_FALSE(ControlsFree());
        w->ShowStep("Auto-Bet Steps (Ann)",
                    "End of condition block and beginning of action block.\r"
                    "Conditions were true, so next action block will be performed.");
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Bet Steps (Ann)"));
        EXPECT_EQ(w->lblStatus->text(),
                  QStringLiteral("End of condition block and beginning of action block.\n"
                                 "Conditions were true, so next action block will be performed."));
        // Pictures are written only when KV_SCREENSHOTS names a folder, for example steps2.png for
        // language 2.
        if (const char* dir = std::getenv("KV_SCREENSHOTS"))
            w->grab().save(QString::fromLatin1(dir) +
                           QStringLiteral("/steps%1.png").arg(r.language));
        w->Unload();
        // The old window is deleted before the next language creates its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ControlsFree());
    }
}

// The window's layout from its font: the label four lines high, the buttons half as high
// and three times as wide as "Help", the window 55 "H" wide and the label's height plus
// 20 pixels high, Next just under Help, both at the right.
TEST_F(StepsWindowTest, TheLayoutFollowsTheFont) {
    // Two sizes show that the measures come from the font and are not constants. With a line
    // height of 15, the label is 60 high, each button 30 and the window 80.
    for (const int points : {9, 12}) {
        gs().BaseFontSize = points;
        StepsEditorParts parts;
        parts.editor = editor.get();
        parts.scriptArea = scriptArea;
        auto* w = new frmSteps(parts);
        w->ShowStep("Auto-Bet Steps", "Label.");
        QCoreApplication::processEvents();
        const QFontMetrics fm(w->font());
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(w->font().pointSize(), points);
        EXPECT_EQ(w->lblStatus->height(), 4 * fm.height()) << points;
        EXPECT_EQ(w->cmdHelp->height(), 4 * fm.height() / 2) << points;
        EXPECT_EQ(w->cmdNextAutoBet->height(), w->cmdHelp->height());
        EXPECT_EQ(w->cmdHelp->width(), 3 * fm.horizontalAdvance(QStringLiteral("Help"))) << points;
        EXPECT_EQ(w->cmdNextAutoBet->width(), w->cmdHelp->width());
        EXPECT_EQ(w->width(), 55 * fm.horizontalAdvance(QStringLiteral("H"))) << points;
        EXPECT_EQ(w->height(), w->lblStatus->height() + 20) << points;
        // The buttons share one pixel row: with Help at y 10 and 30 high, Next starts at 39.
        EXPECT_EQ(w->cmdNextAutoBet->y(), w->cmdHelp->y() + w->cmdHelp->height() - 1);
        // The label's x serves as the margin throughout. With a window 550 wide, buttons 90 wide
        // and a margin of 8, the buttons start at 452 and the label is 436 wide, leaving 8 pixels
        // between them.
        const int x = w->width() - w->cmdNextAutoBet->width() - w->lblStatus->x();
        EXPECT_EQ(w->cmdNextAutoBet->x(), x);
        EXPECT_EQ(w->cmdHelp->x(), x);
        EXPECT_EQ(w->lblStatus->width(), x - 2 * w->lblStatus->x());
        w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StepsWindowTest, WithoutAnEditorNoStepWaits) {
    InstallStepsWindow([] { return StepsEditorParts{}; });
    // The handler releases nothing, so a step that did wait would keep Run() from returning.
    RunWithSteps({"csn1 = 1 :", "csn2 = 2"}, [](frmSteps&) {});
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(gs().CheckStackNames(1, 2), "2");
}

// The window is red inside its border; Help and the menu's Help open topic 630; the stop
// command also stops Auto-Roll.
TEST_F(StepsWindowTest, RedGroundHelpTopicAndTheStopOfAutoRoll) {
    auto help = std::make_unique<RecordingHelpPort>();
    // The port set owns the recorder after the move, so this pointer may be used only until
    // SetHelp(nullptr) below.
    const RecordingHelpPort* topics = help.get();
    ports().SetHelp(std::move(help));
    StepsEditorParts parts;
    parts.editor = editor.get();
    parts.scriptArea = scriptArea;
    auto* w = new frmSteps(parts);
    w->ShowStep("Auto-Bet Steps", "Action taken.");
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(6, shot.height() - 6), QColor(255, 0, 0));
    w->cmdHelp->click();
    w->mnuHelp->trigger();
    EXPECT_EQ(topics->Topics(), (std::vector<std::int32_t>{630, 630}));
    ports().SetHelp(nullptr);
    gs().AutoBetsRunning = 0;
    gs().AutoRollActive = -1;
    w->mnuStopAutobetting->trigger();
    EXPECT_EQ(gs().AutoRollActive, 0);
    EXPECT_EQ(StepsWindow(), nullptr);
}

}  // namespace
}  // namespace kv
