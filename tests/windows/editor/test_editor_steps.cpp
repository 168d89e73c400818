// Steps mode with the real script editor open: each step waits in the Steps window on the
// editor's script area, with the editor's seat list and command buttons locked; a
// minimised editor comes back at a step even when it shows another seat's script, and the
// end of the run only moves the editor's selection to the end of the script.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../core/autobet/run_test_support.h"
#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/script_store.h"
#include "autobet/steps_window.h"
#include "clock_qt.h"
#include "ports/ports.h"
#include "state/reload_open_forms.h"
#include "table/save_prompts.h"
#include "table/table_keyboard.h"
#include "ui/file_dialog.h"

namespace kv {
namespace {

class EditorStepsTest : public autobet::test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ports().SetClock(std::make_unique<QtClockPort>());
        InstallAutoBetEditor();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.BaseFontSize = g.ScriptFontSize = 11;
        g.ShowSyntaxLists = -1;
        Seat(1, "Ann");
    }
    void TearDown() override {
        if (frmSteps* s = StepsWindow()) s->Unload();
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        autobet::autoBetStepSeams() = autobet::AutoBetStepSeams{};
        autoBetEditorCalls() = AutoBetEditorCalls{};
        AutoBetEditorCaptionSeam() = nullptr;
        fileDialogSeams().AutoBetFileDeleted = nullptr;
        ports().SetClock(nullptr);
        RunFixture::TearDown();
    }
    // The editor open on `seat`'s script, in steps mode.
    frmAutoBet* OpenEditor(int seat) {
        frmAutoBet* editor = ShowAutoBetWindow(nullptr, false);
        EXPECT_NE(editor, nullptr);
        QCoreApplication::processEvents();
        editor->cmbPlayer->setCurrentIndex(editor->cmbPlayer->findData(seat));
        editor->cmbPlayer_Click();
        editor->setGeometry(200, 300, 900, 520);
        editor->mnuShowSteps->setChecked(true);
        editor->mnuShowSteps_Click();
        QCoreApplication::processEvents();
        return editor;
    }
    // Runs the active scripts; at each step `onStep` acts, then Next is pressed.
    int RunPressingNext(const std::function<void()>& onStep = [] {}) {
        int steps = 0;
        QTimer timer;
        timer.setInterval(5);
        bool handling = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            frmSteps* s = StepsWindow();
            if (s == nullptr || !s->isVisible() || !autobet::AutoBetRun().StepPending || handling)
                return;
            handling = true;
            ++steps;
            onStep();
            s->cmdNextAutoBet->click();
            handling = false;
        });
        timer.start();
        EXPECT_TRUE(Run());
        timer.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return steps;
    }
};

TEST_F(EditorStepsTest, EachStepWaitsOnTheEditorWithItsControlsLocked) {
    Script(1, {"csn1 = 1 :", "csn2 = 2"});
    // Away from the screen's top, where the strip would be kept on the screen instead.
    frmAutoBet* editor = OpenEditor(1);
    ASSERT_NE(gs().ShowAutoBetSteps, 0);

    struct Step {
        bool onScriptArea, playerLocked, listButtonLocked;
    };
    std::vector<Step> steps;
    auto* logic = editor->findChild<QPushButton*>(QStringLiteral("cmdLogic"));
    ASSERT_NE(logic, nullptr);
    RunPressingNext([&] {
        // The strip's lower edge meets the script area's top, at its left.
        const frmSteps* s = StepsWindow();
        const QPoint area = editor->picLoggedBets->mapToGlobal(QPoint(0, 0));
        const bool onArea = s->frameGeometry().bottom() + 1 == area.y() && s->x() == area.x();
        steps.push_back({onArea, !editor->cmbPlayer->isEnabled(), !logic->isEnabled()});
    });

    ASSERT_EQ(steps.size(), 2u);
    for (const Step& step : steps) {
        EXPECT_TRUE(step.onScriptArea);
        EXPECT_TRUE(step.playerLocked);
        EXPECT_TRUE(step.listButtonLocked);
    }
    EXPECT_EQ(gs().CheckStackNames(1, 2), "2");
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(editor->cmbPlayer->isEnabled());
    EXPECT_TRUE(logic->isEnabled());
}

// "Show steps" run with the editor closed loads the editor on the running seat's script,
// so the rest of the run is stepped in it.
TEST_F(EditorStepsTest, ShowStepsWithTheEditorClosedLoadsItAndStepsTheRest) {
    Seat(2, "Bo");
    gs().AutoBetEditPlayer = 1;
    Script(2, {"show steps :", "csn1 = 1 :", "csn2 = 2"});
    gs().AutoBetActive(1) = 0;
    ASSERT_EQ(AutoBetWindow(), nullptr);
    int steps = 0;
    std::vector<int> firstColumns;  // the first visible column at each step
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        frmSteps* s = StepsWindow();
        if (s == nullptr || !s->isVisible() || !autobet::AutoBetRun().StepPending) return;
        ++steps;
        if (frmAutoBet* editor = AutoBetWindow())
            firstColumns.push_back(editor->hsbScript->value());
        s->cmdNextAutoBet->click();
    });
    timer.start();
    ASSERT_TRUE(Run());
    timer.stop();
    frmAutoBet* editor = AutoBetWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(gs().AutoBetEditPlayer, 2);
    EXPECT_EQ(editor->cmbPlayer->currentData().toInt(), 2);
    EXPECT_TRUE(editor->mnuShowSteps->isChecked());
    // The "Action taken." of "show steps" itself, then one step for each statement after it.
    EXPECT_EQ(steps, 3);
    // The short lines are shown from their first column: the editor was laid out before
    // its first step scrolled the mark into view.
    EXPECT_EQ(firstColumns, std::vector<int>(3, 0));
    EXPECT_EQ(gs().CheckStackNames(2, 2), "2");
}

// A hot key's script runs for the selected player (seat 1) while the editor shows seat 2.
TEST_F(EditorStepsTest, AMinimisedEditorOnAnotherSeatIsRestoredWithoutAStep) {
    GameState& g = gs();
    Seat(2, "Bo");
    frmAutoBet* editor = OpenEditor(2);
    editor->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->isMinimized());
    g.SelectedPlayer = 1;
    g.ScriptLines(0) = {"", "csn1 = 1"};
    g.HotKeyRunning = -1;
    ASSERT_TRUE(autobet::CompileHotKeyScriptForGame());
    bool stepShown = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { stepShown = stepShown || StepsWindow() != nullptr; });
    timer.start();
    autobet::RunAutoBets();
    timer.stop();
    g.HotKeyRunning = 0;
    EXPECT_FALSE(stepShown);
    EXPECT_FALSE(editor->isMinimized());
    EXPECT_EQ(editor->cmbPlayer->currentData().toInt(), 2);
    EXPECT_EQ(g.CheckStackNames(1, 1), "1");
}

TEST_F(EditorStepsTest, TheRunEndsWithTheSelectionAtTheScriptsEndAndTheEditorAsItIs) {
    Script(1, {"csn1 = 1 :", "csn2 = \"\xc3\xa9t\xc3\xa9\""});
    frmAutoBet* editor = OpenEditor(1);
    // The user minimises the editor during the last step.
    int step = 0;
    EXPECT_EQ(RunPressingNext([&] {
                  if (++step == 2) editor->showMinimized();
              }),
              2);
    const editor::EditorSelection end = editor->CurrentSelection();
    EXPECT_EQ(end.SelStartY, 2);
    EXPECT_EQ(end.SelEndY, 2);
    EXPECT_EQ(end.SelStartX, 12);  // the characters of the last line (14 bytes)
    EXPECT_EQ(end.SelEndX, 12);
    EXPECT_TRUE(editor->isMinimized());
}

}  // namespace
}  // namespace kv
