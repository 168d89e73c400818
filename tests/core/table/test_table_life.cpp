/*
 * Checks the rules around the table window: its captions, its recorded place, the message that
 * ends a run, the opening of menus, and the sequences behind New and Exit. The tests set flags and
 * fields through gs(), put lambdas into the global service and hook tables to count calls or make
 * a step fail, then read back the state, the messages in `shown` or the files written. The failure
 * cases rest on one rule: an error in a step goes to the error text and the later steps still run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "roll/dice_sources.h"
#include "roll/roll_services.h"
#include "rollfiles/roll_file_commands.h"
#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"
#include "table/table_life.h"

namespace kv {
namespace {

using test::FreshGame;

TEST(TableCaption, NamesAnyGameFileButTheDefaultOne) {
    struct Case {
        const char* file;
        const char* caption;
    };
    const Case cases[] = {
        {"", "Kestrova"},
        {"/games/default.crp", "Kestrova"},
        {"default.crp", "Kestrova"},
        {"/games/Default.crp", "Kestrova (Default.crp)"},  // letter case counts
        {"/games/high roller.crp", "Kestrova (high roller.crp)"},
        {"C:\\Games\\old.crp", "Kestrova (old.crp)"},
        {"/games/default.crp.bak", "Kestrova (default.crp.bak)"},
    };
    for (const Case& c : cases) EXPECT_EQ(TableCaption(c.file), c.caption) << c.file;
}

class TableLife : public FreshGame {
public:
    void TearDown() override {
        // The tests store lambdas here that hold references to their own locals. The table is
        // global, so without this reset a later test could call into variables that no longer
        // exist.
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }
};

TEST_F(TableLife, TheMinimisedCaptionTellsOfHyperDrive) {
    EXPECT_EQ(MinimisedTableCaption(), "Kestrova");
    gs().HyperDriveActive = -1;
    EXPECT_EQ(MinimisedTableCaption(), "Kestrova Hyper-Drive Active");
}

TEST_F(TableLife, LeavingTheStoredPlaceOrSizeChangesTheGame) {
    GameState& g = gs();
    g.CrapTableFormLeft = 150;
    g.CrapTableFormTop = 300;
    g.CrapTableFormWidth = 12000;
    g.CrapTableFormHeight = 9000;
    struct Case {
        FormRect place;
        bool changed;
    };
    // One row matches the stored rectangle and the others differ in a single field, so a
    // comparison that left out left, top, width or height would fail its own row.
    const Case cases[] = {
        {{150, 300, 12000, 9000}, false}, {{165, 300, 12000, 9000}, true},
        {{150, 285, 12000, 9000}, true},  {{150, 300, 12015, 9000}, true},
        {{150, 300, 12000, 8985}, true},
    };
    for (const Case& c : cases) {
        // Without this reset a row that expects a change would pass on the mark left by the row
        // before it.
        g.GameChanged = 0;
        MarkTableWindowChange(c.place);
        EXPECT_EQ(g.GameChanged != 0, c.changed) << c.place.left << " " << c.place.width;
    }
}

TEST_F(TableLife, TheWindowsPlaceIsKeptForTheGameFileExceptWhileMinimised) {
    RecordTableWindowPlace({30, 45, 9000, 6000}, 0);
    // The second argument is the window state. State 1 is stored, but its 0, 0, 2000, 400
    // rectangle is dropped, so the place from the first call survives to be restored later.
    RecordTableWindowPlace({0, 0, 2000, 400}, 1);
    const MainWindowState& w = gs().MainWindow;
    EXPECT_EQ(w.WindowState, 1);
    EXPECT_EQ(w.Left, 30);
    EXPECT_EQ(w.Top, 45);
    EXPECT_EQ(w.Width, 9000);
    EXPECT_EQ(w.Height, 6000);
}

TEST_F(TableLife, AStopReasonIsShownOnceAndTheEndOfARollFileOffersToRewind) {
    int offers = 0;
    rollServices().StopRollFileActivity = [&offers] { ++offers; };
    gs().StopReason = "Bankroll limit reached.";
    // Showing the reason also empties it, which is why the second call finds nothing to show and
    // `shown` stays at one entry.
    ShowStopReasonOnce();
    ShowStopReasonOnce();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hyper-Drive Stopped");
    EXPECT_EQ(shown[0].text, "Bankroll limit reached.");
    EXPECT_EQ(shown[0].helpId, 540);
    EXPECT_EQ(shown[0].options, 1);  // OK only
    EXPECT_EQ(offers, 0);
    // This reason shows its message like the other one and in addition calls StopRollFileActivity,
    // so offers goes from 0 to 1.
    gs().StopReason = kEndOfRollFile;
    ShowStopReasonOnce();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(gs().StopReason.empty());
}

TEST_F(TableLife, AMenuStaysShutWhileSomethingRunsAndOtherwiseTakesBackAClickMode) {
    int composed = 0;
    hooks().ShowTable = [&composed] { ++composed; };
    GameState& g = gs();
    g.TableClickMode = 3;
    g.HyperDriveActive = -1;
    g.AutoRollActive = -1;
    // The answer is set beforehand because OpenTableMenu asks during the call. With No it returns
    // false and leaves click mode 3 alone; two activities are on, yet there is one question.
    Reply(7);  // No: keep running
    EXPECT_FALSE(OpenTableMenu());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hyper-Drive Active");
    EXPECT_EQ(g.TableClickMode, 3);
    g.HyperDriveActive = 0;
    g.AutoRollActive = 0;
    EXPECT_TRUE(OpenTableMenu());
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(composed, 1);
    EXPECT_TRUE(OpenTableMenu());  // no mode: nothing to compose
    EXPECT_EQ(composed, 1);
    // The amount typed in the key-in box is committed only while the box shows.
    int boxReads = 0;
    betTableSeams().KeyInBoxText = [&boxReads] {
        ++boxReads;
        return std::string("5");
    };
    g.SelectedPlayer = 1;
    g.MainWindow.EnterBetTag = "33";
    g.MainWindow.EnterBetVisible = 0;
    EXPECT_TRUE(OpenTableMenu());
    EXPECT_EQ(boxReads, 0);
    g.MainWindow.EnterBetVisible = -1;
    EXPECT_TRUE(OpenTableMenu());
    EXPECT_EQ(boxReads, 1);
    // The seam table is global and its lambda refers to the local boxReads, so it has to be
    // cleared before the test returns.
    betTableSeams() = BetTableSeams{};
}

// Hyper-Drive, Auto-Roll and the running scripts each keep the menus shut on their own.
TEST_F(TableLife, EachRunningActivityCountsAsARun) {
    struct Case {
        int hyperDrive, autoRoll, scripts;
        bool active;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {-1, 0, 0, true}, {0, -1, 0, true}, {0, 0, -1, true}, {-1, -1, -1, true},
    };
    GameState& g = gs();
    // All three flags are written in each row, so no row depends on what an earlier one left
    // behind.
    for (const Case& c : cases) {
        g.HyperDriveActive = c.hyperDrive;
        g.AutoRollActive = c.autoRoll;
        g.AutoBetsRunning = c.scripts;
        EXPECT_EQ(TableRunActive(), c.active)
            << c.hyperDrive << " " << c.autoRoll << " " << c.scripts;
    }
}

TEST_F(TableLife, NewLeavesAnUntitledGameAndRunsTheInitialisingPass) {
    GameState& g = gs();
    g.GameFileName = Path("mine.crp");
    g.GameChanged = -1;
    g.AutoBetActive(0) = -1;
    g.AutoBetsCompiled = -1;
    bool initialising = false;
    rollServices().RunAutoBets = [&initialising] {
        // The flag is set only during the pass, so it has to be sampled from inside. The throw
        // that follows also proves that it returns to 0 when the pass fails.
        initialising = gs().InitializingScripts != 0;
        throw std::runtime_error("script failed");  // the later steps still run
    };
    FinishNewCommand();
    EXPECT_TRUE(initialising);
    EXPECT_EQ(g.InitializingScripts, 0);
    EXPECT_TRUE(g.GameFileName.empty());
    EXPECT_EQ(g.GameChanged, 0);
    EXPECT_EQ(g.MainWindow.Caption, "Kestrova");
    EXPECT_NE(LastErrorText().find("Crap Table menu New"), std::string::npos);
}

// A program that is not current is compiled first; the pass runs on what compiled.
TEST_F(TableLife, NewCompilesTheScriptsWhenTheProgramIsNotCurrent) {
    GameState& g = gs();
    g.AutoBetActive(0) = -1;
    g.AutoBetsCompiled = 0;
    int passes = 0;
    rollServices().RunAutoBets = [&passes] { ++passes; };
    FinishNewCommand();
    EXPECT_NE(g.AutoBetsCompiled, 0);
    EXPECT_EQ(passes, 1);
}

// The closing steps: each is attempted although the one before it failed.
TEST_F(TableLife, LeavingTheProgramAttemptsEveryClosingStep) {
    const std::string copy = Path(kRollCopyFileName);
    // The unnamed stream closes at the end of this statement, so the file is not held open when
    // the exit sequence deletes it.
    std::ofstream(copy) << "rolls";
    // A folder where the hot-key file goes: the hot keys cannot be written.
    std::filesystem::create_directories(Path("HotKeys.dta"));
    std::vector<std::string> steps;
    hooks().EndPrintJob = [&steps] {
        steps.push_back("print job");
        throw std::runtime_error("printer gone");
    };
    // Two steps fail here, the hot keys and the print job. The game is still saved, the roll copy
    // is still removed, and the result reports the failures instead of an exception leaving the
    // call.
    EXPECT_EQ(FinishExit(false), ExitSteps::SomeFailed);
    EXPECT_TRUE(std::filesystem::is_directory(Path("HotKeys.dta")));
    EXPECT_EQ(steps, (std::vector<std::string>{"print job"}));
    EXPECT_TRUE(std::filesystem::exists(Path("default.crp")));
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_NE(LastErrorText().find("Crap Table Unload"), std::string::npos);
}

TEST_F(TableLife, AGameThatCannotBeSavedAtExitStillLeavesTheHotKeysWritten) {
    std::filesystem::create_directories(Path("default.crp"));  // a folder in the way
    int printJobs = 0;
    hooks().EndPrintJob = [&printJobs] { ++printJobs; };
    EXPECT_EQ(FinishExit(false), ExitSteps::SomeFailed);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("HotKeys.dta")));
    EXPECT_EQ(printJobs, 1);
    EXPECT_FALSE(LastErrorText().empty());
    // Without failures the sequence reports success.
    std::filesystem::remove_all(Path("default.crp"));
    // The error text keeps what the first run wrote, so it is emptied for the check that a clean
    // run adds nothing.
    LastErrorText().clear();
    EXPECT_EQ(FinishExit(false), ExitSteps::AllDone);
    EXPECT_TRUE(LastErrorText().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("default.crp")));
}

// After the initialising pass the statistics show the new session; without an active
// script there is no pass and nothing to show.
TEST_F(TableLife, NewShowsTheStatisticsAfterTheInitialisingPass) {
    GameState& g = gs();
    // Both lambdas append to one list, so the comparison checks their order as well as the fact
    // that they ran.
    std::vector<std::string> steps;
    rollServices().RunAutoBets = [&steps] { steps.push_back("pass"); };
    hooks().DrawStatusBoxes = [&steps] { steps.push_back("statistics"); };
    g.AutoBetActive(0) = -1;
    g.AutoBetsCompiled = -1;
    FinishNewCommand();
    EXPECT_EQ(steps, (std::vector<std::string>{"pass", "statistics"}));
    steps.clear();
    g.AutoBetActive(0) = 0;
    FinishNewCommand();
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace kv
