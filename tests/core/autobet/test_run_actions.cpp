// What scripts change: bets through the bet rules, seat settings and table settings with
// their limits and permissions, and the actions (sessions, messages, files, ATM, swap,
// dice roll file playback).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "roll/random_generators.h"
#include "run_test_support.h"

namespace kv::autobet {
namespace {

class RunActionsTest : public test::ActionsFixture {
protected:
    Money Bet(int seat, int bet) { return gs().BetAmount(seat, bet); }
};

TEST_F(RunActionsTest, BetsAreReplacedAddedAndRounded) {
    EXPECT_EQ(Do("place6 = 12"), 0);
    EXPECT_EQ(Bet(1, 33), Money::FromWhole(12));
    EXPECT_EQ(Do("add 6 to place6"), 0);
    EXPECT_EQ(Bet(1, 33), Money::FromWhole(18));
    EXPECT_EQ(Do("place6 = 6"), 0);
    EXPECT_EQ(Bet(1, 33), Money::FromWhole(6));
    EXPECT_EQ(Do("cs1 = 17"), 0);
    struct Case {
        const char* statement;
        double start, result;
    };
    for (const Case c : {Case{"round to the nearest 5 on cs1", 17, 15}, Case{"round down to the nearest 5 on cs1", 17, 15},
                         Case{"round up to the nearest 5 on cs1", 17, 20}, Case{"round to the nearest 5 on cs1", 17.5, 20},
                         Case{"round up to the nearest 5 on cs1", 15, 15}, Case{"round up to the nearest 0 on cs1", 17, 17}}) {
        gs().BetAmount(1, 101) = Money::FromDouble(c.start);
        EXPECT_EQ(Do(c.statement), 0) << c.statement;
        EXPECT_EQ(Bet(1, 101), Money::FromDouble(c.result)) << c.statement << " " << c.start;
    }
    EXPECT_EQ(Do("clear cs1"), 0);
    EXPECT_EQ(Bet(1, 101), Money());
}

TEST_F(RunActionsTest, BuyingAPlaceBetAndTheFieldRefused) {
    EXPECT_EQ(Do("place6 = 12"), 0);
    EXPECT_EQ(Do("buy the place bet on place6"), 0);
    EXPECT_EQ(Bet(1, 33), Money());
    EXPECT_EQ(Bet(1, 39), Money::FromWhole(12));
    // A Place bet named through the Place function.
    EXPECT_EQ(Do("place8 = 12 : cs1 = 8 : buy the place bet on place(cs1)"), 0);
    EXPECT_EQ(Bet(1, 34), Money());
    EXPECT_EQ(Bet(1, 40), Money::FromWhole(12));
    // The compiler admits Place bets alone; a program that names the Field gets 12.
    GameState& g = gs();
    g.BetAmount(1, 49) = Money::FromWhole(5);
    namespace K = AutoBetTokenKind;
    AutoBetCompile().AutoBetProgram = {{},
                                       {K::SeatMarker, 1},
                                       {100, 0},
                                       {K::Action, 450},
                                       {K::VariableTarget, 49},
                                       {K::Player, 1},
                                       {K::Period, 3},
                                       {K::WagerQualifier, 1},
                                       {K::StatQualifier, 34},
                                       {101, 20}};
    RunAutoBets();
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::InappropriatePlace);
    EXPECT_EQ(Bet(1, 49), Money::FromWhole(5));
}

TEST_F(RunActionsTest, SeatsAndPermissions) {
    // Another seat needs the permission; an empty seat is reported first.
    EXPECT_EQ(Do("player2 cs1 = 5"), RunError::NotForOthers);
    EXPECT_EQ(Do("player5 cs1 = 5"), RunError::NoPlayer);
    gs().AllowAct4Others(1) = -1;
    EXPECT_EQ(Do("player2 cs1 = 5"), 0);
    EXPECT_EQ(Bet(2, 101), Money::FromWhole(5));
    // A player word that names nobody is no seat.
    gs().Shooter = 0;
    EXPECT_EQ(Do("shooter cs1 = 5"), RunError::NoPlayer);
    EXPECT_EQ(Bet(0, 101), Money());
}

TEST_F(RunActionsTest, TableSettingsAndTheirLimits) {
    struct Case {
        const char* statement;
        std::int32_t error;
    };
    const Case cases[] = {
        {"rolls per hr = 0.0001", 0},  {"rolls per hr = 36000000", 0}, {"rolls per hr = 0", 900},
        {"rolls per hr = 36000001", 900}, {"odds allowed factor6 = 3", 0}, {"odds allowed factor8 = 10000", 914},
        {"seed = 0.5", 905},           {"rng = 9", 911},                {"comp rate = 0.3", 0},
        {"comp rate = -1", 912},
    };
    for (const Case& c : cases) EXPECT_EQ(Do(c.statement), c.error) << c.statement;
    EXPECT_EQ(gs().OddsAllowed68, Money::FromWhole(3));
    EXPECT_EQ(gs().CompRate, Money::FromWhole(30));
    // A generator whose library is missing: 910, the old generator kept.
    gs().RngType = 3;
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, true);
    EXPECT_EQ(Do("rng = 1"), 910);
    EXPECT_EQ(gs().RngType, 3);
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, false);
    EXPECT_EQ(Do("seed = 1000000"), 905);
    EXPECT_EQ(Do("seed = 999999"), 0);
}

TEST_F(RunActionsTest, AutoHandlingTexts) {
    GameState& g = gs();
    EXPECT_EQ(Do("autohandle winning bets = \"Same Bet + 5%\""), 0);
    EXPECT_EQ(g.HandleWinningBets(1), 6);
    EXPECT_EQ(g.SettleOperator(1, 9), 0);
    EXPECT_EQ(g.SettleUnits(1, 9), Money::FromWhole(1));
    EXPECT_EQ(g.SettleAmount(1, 9), Money::FromWhole(5));
    EXPECT_EQ(Do("autohandle winning bets = \"same bet + 5$\""), 0);
    EXPECT_EQ(g.SettleUnits(1, 9), Money());
    g.SettleUnits(1, 9) = Money::FromWhole(1);
    EXPECT_EQ(Do("autohandle winning bets = \"same bet + $5\""), 0);
    EXPECT_EQ(g.SettleUnits(1, 9), Money::FromWhole(1));
    EXPECT_EQ(Do("autohandle winning bets = \"same bet ^ 5\""), 860);
    EXPECT_EQ(Do("autohandle losing bets = \"bet remainder\""), 0);
    EXPECT_EQ(g.HandleLosingBets(1), 3);
    EXPECT_EQ(Do("autohandle winning bets = 9"), 860);
    EXPECT_EQ(Do("autohandle winning bets = 2.5"), 0);
    EXPECT_EQ(g.HandleWinningBets(1), 2);
    EXPECT_EQ(Do("autohandle winning bets = 3.5"), 0);
    EXPECT_EQ(g.HandleWinningBets(1), 2);
}

TEST_F(RunActionsTest, BankrollOnlyBeforeTheFirstRoll) {
    EXPECT_EQ(Do("bankroll = 500"), 0);
    EXPECT_EQ(gs().Bankroll(1), Money::FromWhole(500));
    gs().RollEventCounts(18, 0) = 1;
    EXPECT_EQ(Do("bankroll = 700"), 870);
    EXPECT_EQ(gs().Bankroll(1), Money::FromWhole(500));
}

TEST_F(RunActionsTest, PermissionsOfActions) {
    GameState& g = gs();
    g.AllowReset(1) = 0;
    g.AllowActProb(1) = 0;
    EXPECT_EQ(Do("start new session"), 853);
    EXPECT_EQ(Do("deactivate probability file"), 854);
    EXPECT_EQ(Do("deactivate dice roll file"), 856);
    g.Shooter = 2;
    EXPECT_EQ(Do("pass the dice"), 855);
    EXPECT_EQ(Do("pass the dice", 2), 0);
}

// The four new-session actions: which keep the check stacks, and which keep the dice roll
// file playing where it stood (the others close it and turn the recorder off).
TEST_F(RunActionsTest, NewSessionActionsKeepStacksAndTheRollFileByTheirPhrase) {
    GameState& g = gs();
    std::ofstream(Path("a.rol"), std::ios::binary) << std::string("\x04\x08\x0c\x10", 4);
    struct Case {
        const char* statement;
        bool keepsStacks, keepsFile;
    };
    const Case cases[] = {
        {"start new session", false, false},
        {"start new session(preserve checkstacks)", true, false},
        {"start new session(preserve dice roll file)", false, true},
        {"start new session(preserve checkstacks, dice roll file)", true, true},
        {"start new session(preserve dice roll file, checkstacks)", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        ASSERT_EQ(Do("playback dice roll file \"a.rol\" from roll 3"), 0);
        g.BetAmount(1, 101) = Money::FromWhole(7);
        g.CheckStackNames(1, 1) = "reserve";
        EXPECT_EQ(Do(c.statement), 0);
        EXPECT_EQ(Bet(1, 101), c.keepsStacks ? Money::FromWhole(7) : Money());
        EXPECT_EQ(g.CheckStackNames(1, 1), c.keepsStacks ? "reserve" : "");
        EXPECT_EQ(g.DiceRollFileName, c.keepsFile ? Path("a.rol") : "");
        EXPECT_EQ(g.RecorderMode, c.keepsFile ? 2 : 0);
        if (c.keepsFile) {
            EXPECT_EQ(g.RollFileNextRoll, 3);
        }
    }
}

// Switching the loaded-dice table on and off; without a file name the table in memory is
// switched on, with one the file is read first.
TEST_F(RunActionsTest, ProbabilityFileActions) {
    GameState& g = gs();
    std::ofstream(Path("other.prb"), std::ios::binary) << "Another header\r\n";
    struct Case {
        const char* statement;
        std::int32_t error;
        std::int32_t active;
    };
    const Case cases[] = {
        {"activate probability file", 0, -1},
        {"deactivate probability file", 0, 0},
        {"activate probability file \"other.prb\"", 1008, 0},
        {"activate probability file \"missing.prb\"", RunError::Unexpected, 0},
        {"activate probability file \"\"", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Do(c.statement), c.error) << c.statement;
        EXPECT_EQ(g.ProbMatrixActive, c.active) << c.statement;
    }
}

TEST_F(RunActionsTest, MessagesFollowTheNotices) {
    GameState& g = gs();
    g.NotifyFlags = 8;  // auto-bet messages in normal play only
    EXPECT_EQ(Do("show message \"hi\""), 990);
    g.HyperDriveActive = 0;
    shown.clear();
    EXPECT_EQ(Do("show message \"hi\""), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "hi");
    EXPECT_EQ(shown[0].title, "Auto-Bet (Ann)");
    EXPECT_EQ(shown[0].options, 0x80001);
    g.HyperDriveActive = -1;
    Reply(7);
    EXPECT_EQ(Do("yes/no question \"sure?\" : csn1 = answer"), 0);
    EXPECT_EQ(g.CheckStackNames(1, 1), "7");
}

TEST_F(RunActionsTest, OutputFilesByteForByte) {
    GameState& g = gs();
    EXPECT_EQ(Do("output to file \"x\""), 1004);
    std::ofstream(Path("out.txt")) << "old text";
    EXPECT_EQ(Do("open/clear file for output \"out.txt\""), 0);
    EXPECT_EQ(FileText(folder / "out.txt"), "");
    EXPECT_EQ(Do("output to file \"a\" & 1.5"), 0);
    EXPECT_EQ(Do("output to file \"b\" & cr"), 0);
    EXPECT_EQ(FileText(folder / "out.txt"), "a1.5b\r\n");
    EXPECT_EQ(Do("open/append file for output \"out.txt\""), 0);
    EXPECT_EQ(Do("output to file 7"), 0);
    EXPECT_EQ(FileText(folder / "out.txt"), "a1.5b\r\n7");
    // A folder that does not exist, or a folder itself: 1006 and the name cleared.
    EXPECT_EQ(Do("open/append file for output \"" + Path("none/out.txt") + "\""), 1006);
    EXPECT_EQ(g.AutoBetOutputFileName(1), "");
    std::filesystem::create_directory(folder / "dir");
    EXPECT_EQ(Do("open/clear file for output \"dir\""), 1006);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
    // A FIFO is never opened (it would block).
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(Do("open/append file for output \"pipe\""), 1006);
}

// "Open/clear file for output" deletes the file and creates it: through a link it
// removes the link and makes an empty file of its own, and the file the link points to
// keeps its text; "open/append" follows the link as before. A read-only file is kept.
TEST_F(RunActionsTest, ClearingAnOutputFileThroughALinkNeverEmptiesItsTarget) {
    namespace fs = std::filesystem;
    GameState& g = gs();
    std::ofstream(Path("mine.txt")) << "the user's notes";
    fs::create_symlink(Path("mine.txt"), Path("out.txt"));
    EXPECT_EQ(Do("open/append file for output \"out.txt\""), 0);
    EXPECT_EQ(Do("output to file \"+\""), 0);
    EXPECT_EQ(FileText(folder / "mine.txt"), "the user's notes+");
    EXPECT_EQ(Do("open/clear file for output \"out.txt\""), 0);
    EXPECT_EQ(FileText(folder / "mine.txt"), "the user's notes+");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out.txt")));
    EXPECT_EQ(FileText(folder / "out.txt"), "");
    EXPECT_EQ(Do("output to file \"new\""), 0);
    EXPECT_EQ(FileText(folder / "out.txt"), "new");
    EXPECT_EQ(FileText(folder / "mine.txt"), "the user's notes+");
    // A dangling link goes too; nothing is made where it pointed.
    fs::create_symlink(Path("nowhere.txt"), Path("dangling.txt"));
    EXPECT_EQ(Do("open/clear file for output \"dangling.txt\""), 0);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "dangling.txt")));
    EXPECT_FALSE(fs::exists(folder / "nowhere.txt"));
    // A read-only file is not deleted.
    std::ofstream(Path("kept.txt")) << "kept";
    fs::permissions(Path("kept.txt"), fs::perms::owner_read);
    EXPECT_EQ(Do("open/clear file for output \"kept.txt\""), 1006);
    EXPECT_EQ(FileText(folder / "kept.txt"), "kept");
    EXPECT_EQ(g.AutoBetOutputFileName(1), "");
}

TEST_F(RunActionsTest, NegativeAtmAmountsAreTheOtherTransaction) {
    GameState& g = gs();
    EXPECT_EQ(Do("atm withdraw 100"), 0);
    EXPECT_EQ(g.Bankroll(1), Money::FromWhole(1100));
    EXPECT_EQ(Do("atm deposit -100"), 0);
    EXPECT_EQ(g.Bankroll(1), Money::FromWhole(1200));
    // A withdrawal of a negative amount is a deposit, held by the deposit's limit.
    EXPECT_EQ(Do("atm withdraw -5000"), 0);
    EXPECT_EQ(g.Bankroll(1), Money());
}

TEST_F(RunActionsTest, SwapExchangesValuesThroughTheRules) {
    GameState& g = gs();
    g.CheckStackNames(1, 1) = "one";
    g.CheckStackNames(1, 2) = "two";
    EXPECT_EQ(Do("swap csn1, csn2"), 0);
    EXPECT_EQ(g.CheckStackNames(1, 1), "two");
    EXPECT_EQ(g.CheckStackNames(1, 2), "one");
    EXPECT_EQ(Do("place6 = 6 : place8 = 12"), 0);
    EXPECT_EQ(Do("swap place6, place8"), 0);
    EXPECT_EQ(Bet(1, 33), Money::FromWhole(12));
    EXPECT_EQ(Bet(1, 34), Money::FromWhole(6));
}

TEST_F(RunActionsTest, PlaybackOfDiceRollFiles) {
    GameState& g = gs();
    const auto write = [&](const std::string& name, std::string bytes) {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    };
    write("a.rol", std::string("\x04\x08\x0c", 3));
    write("bad.rol", std::string("\x04\x05", 2));
    EXPECT_EQ(Do("playback dice roll file"), 1003);
    EXPECT_EQ(Do("playback dice roll file \"a.rol\" from roll 0"), 0);
    EXPECT_EQ(g.DiceRollFileName, Path("a.rol"));
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(g.RecorderMode, 2);
    EXPECT_EQ(Do("playback dice roll file from roll 9"), 0);
    EXPECT_EQ(g.RollFileNextRoll, 4);
    // A missing file leaves the open one, its position and the recorder.
    EXPECT_EQ(Do("playback dice roll file \"missing.rol\""), 1005);
    EXPECT_EQ(g.DiceRollFileName, Path("a.rol"));
    EXPECT_EQ(g.RollFileNextRoll, 4);
    EXPECT_EQ(g.RecorderMode, 2);
    EXPECT_EQ(Do("dice roll file next roll = 0"), 0);
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(Do("deactivate dice roll file"), 0);
    EXPECT_EQ(g.RecorderMode, 0);
    // One that is not a dice roll file leaves no file open.
    EXPECT_EQ(Do("playback dice roll file \"bad.rol\""), 1007);
    EXPECT_EQ(g.DiceRollFileName, "");
}

TEST_F(RunActionsTest, FilesInMemory) {
    SetScriptFiles(MakeMemoryScriptFiles());
    EXPECT_EQ(Do("open/clear file for output \"m.txt\""), 0);
    EXPECT_EQ(Do("output to file \"xy\""), 0);
    const auto bytes = scriptFiles().Read(ScriptPath("m.txt"), 100);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "xy");
    EXPECT_FALSE(std::filesystem::exists(folder / "m.txt"));
}

}  // namespace
}  // namespace kv::autobet
