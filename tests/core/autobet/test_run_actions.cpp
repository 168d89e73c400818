// What scripts change: bets through the bet rules, seat settings and table settings with
// their limits and permissions, and the actions (sessions, messages, files, ATM, swap,
// dice roll file playback).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include <sys/stat.h>

#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "rollfiles/roll_file_commands.h"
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
    // The bet verbs on check stack 1, from the amount it holds.
    struct Case {
        const char* statement;
        double start, result;
        std::int32_t error;
    };
    const Case cases[] = {
        {"bet 5 on cs1", 17, 5, 0},
        {"add 6 to cs1", 17, 23, 0},
        {"subtract 6 from cs1", 17, 11, 0},
        {"multiply by 2 on cs1", 17, 34, 0},
        {"divide by 2 on cs1", 17, 8.5, 0},
        {"divide by 0 on cs1", 17, 17, RunError::DivisionByZero},
        {"round to the nearest 5 on cs1", 17, 15, 0},
        {"round down to the nearest 5 on cs1", 17, 15, 0},
        {"round up to the nearest 5 on cs1", 17, 20, 0},
        {"round to the nearest 5 on cs1", 17.5, 20, 0},
        {"round to the nearest 5 on cs1", 15, 15, 0},
        {"round down to the nearest 5 on cs1", 15, 15, 0},
        {"round up to the nearest 5 on cs1", 15, 15, 0},
        {"round up to the nearest 0 on cs1", 17, 17, 0},
        // A text amount is read as a number, to add and to take off alike.
        {"csn1 = \"5\" : add csn1 to cs1", 17, 22, 0},
        {"csn1 = \"5\" : subtract csn1 from cs1", 17, 12, 0},
        {"csn1 = \"5\" : bet csn1 on cs1", 17, 5, 0},
        {"clear cs1", 17, 0, 0},
    };
    for (const Case& c : cases) {
        gs().BetAmount(1, 101) = Money::FromDouble(c.start);
        EXPECT_EQ(Do(c.statement), c.error) << c.statement;
        EXPECT_EQ(Bet(1, 101), Money::FromDouble(c.result)) << c.statement << " " << c.start;
    }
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
    RunStatement({{{AutoBetTokenKind::Action, 450}}, BetTarget(49)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::InappropriatePlace);
    EXPECT_EQ(Bet(1, 49), Money::FromWhole(5));
}

// A relational qualifier in a list of targets: from there on only the targets whose
// current value (or, for a number, the number itself) satisfies it are acted on.
TEST_F(RunActionsTest, QualifiedTargets) {
    const auto place = [&] {
        EXPECT_EQ(Do("place4 = 5 : place5 = 15 : place6 = 12 : place8 = 6"), 0);
    };
    place();
    EXPECT_EQ(Do("buy the place bet on > 10, place bets"), 0);
    for (const auto& [bet, amount] :
         {std::pair{31, 5}, {32, 0}, {33, 0}, {34, 6}, {37, 0}, {38, 15}, {39, 12}, {40, 0}})
        EXPECT_EQ(Bet(1, bet), Money::FromWhole(amount)) << bet;
    place();
    EXPECT_EQ(Do("all(place4, > 10, place5, place6, place8) = 3"),
              0);  // Place 4 comes before the qualifier
    for (const auto& [bet, amount] : {std::pair{31, 3}, {32, 3}, {33, 3}, {34, 6}})
        EXPECT_EQ(Bet(1, bet), Money::FromWhole(amount)) << bet;
    // Targets that are numbers are tested themselves: clear > 40, 33 and 43 (Place 6 and the
    // Pass Line) clears the Pass Line alone.
    EXPECT_EQ(Do("passline = 10 : place6 = 12"), 0);
    namespace K = AutoBetTokenKind;
    RunStatement({{{K::Action, 460}, {LogicCode::Greater, 0}, {K::Number, 40}},
                  BetTarget(33, 1, K::Number),
                  Comma(),
                  BetTarget(43, 1, K::Number)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 0);
    EXPECT_EQ(Bet(1, 33), Money::FromWhole(12));
    EXPECT_EQ(Bet(1, 43), Money());
}

TEST_F(RunActionsTest, SeatsAndPermissions) {
    // Every target of a statement is tried; the statement's code is the last failure's:
    // 851 for the empty seat 5, 852 for seat 2 (no permission to act for others).
    namespace K = AutoBetTokenKind;
    for (const auto& [first, second, code] :
         {std::tuple{5, 2, RunError::NotForOthers}, std::tuple{2, 5, RunError::NoPlayer}}) {
        // bet 5 on cs1 of the first seat, cs1 of the second
        RunStatement({{{K::Action, 481},
                       {K::Number, 5},
                       {LogicCode::On, 0},
                       {K::VariableTarget, 101},
                       {K::Player, static_cast<double>(first)}},
                      Comma(),
                      {{K::VariableTarget, 101}, {K::Player, static_cast<double>(second)}}});
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, code) << first;
    }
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
        {"rolls per hr = 0.0001", 0},
        {"rolls per hr = 36000000", 0},
        {"rolls per hr = 0", 900},
        {"rolls per hr = 36000001", 900},
        {"odds allowed factor6 = 3", 0},
        {"odds allowed factor8 = 10000", 914},
        {"seed = 0.5", 905},
        {"rng = 9", 911},
        {"comp rate = 0.3", 0},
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

// Every text of the Auto-Play handling of winning and of losing bets, any case, blanks
// around it; the stored handling is the option less 1.
TEST_F(RunActionsTest, AutoHandlingTexts) {
    GameState& g = gs();
    struct Row {
        const char* text;
        std::int32_t stored;
    };
    const Row winning[] = {
        {"manual", 0},
        {"take bet and winnings", 1},
        {"same bet/take winnings", 2},
        {"same bet / take winnings", 2},
        {"same bet", 2},
        {"press 1 unit", 3},
        {"press double", 4},
        {"parlay", 5},
        {"  Press Double  ", 4},
        {"same bet + 1", 6},
        {"bet 1", 7},
        {"4", 3},  // any other text is read as a number
    };
    for (const Row& r : winning) {
        EXPECT_EQ(Do(std::string("autohandle winning bets = \"") + r.text + "\""), 0) << r.text;
        EXPECT_EQ(g.HandleWinningBets(1), r.stored) << r.text;
    }
    const Row losing[] = {
        {"manual", 0},
        {"no bet/take remainder (if any)", 1},
        {"no bet / take remainder (if any)", 1},
        {"no bet", 1},
        {"no bet/take remainder", 1},
        {"no bet / take remainder", 1},
        {"same bet", 2},
        {"bet remainder (if any)", 3},
        {"bet remainder", 3},
        {"same bet plus 1 unit", 4},
        {"double bet", 5},
        {"SAME BET - 1", 6},
        {"bet 1", 7},
        {"2", 1},
    };
    for (const Row& r : losing) {
        EXPECT_EQ(Do(std::string("autohandle losing bets = \"") + r.text + "\""), 0) << r.text;
        EXPECT_EQ(g.HandleLosingBets(1), r.stored) << r.text;
    }
    EXPECT_EQ(Do("autohandle losing bets = \"x\""), 861);
    EXPECT_EQ(Do("autohandle losing bets = 0"), 861);
    // The modified same bet: the operator, the amount after the first ten characters, the
    // units by a trailing "%" (percent) or "$" (dollars), else as they were.
    struct Modified {
        const char* text;
        std::int32_t op;
        double amount;
        double unitsBefore, unitsAfter;
    };
    // clang-format off
    const Modified modified[] = {
        {"Same Bet + 5%", 0, 5, 0, 1},  {"same bet - 5$", 1, 5, 1, 0}, {"same bet x 2", 2, 2, 1, 1},
        {"same bet * 2", 2, 2, 0, 0},   {"same bet / 4", 3, 4, 1, 1},  {"same bet + $5", 0, 5, 1, 1},
        {"same bet +   7.5 %", 0, 7.5, 0, 1}, {"same bet +", 0, 0, 1, 0},
    };
    // clang-format on
    for (const auto& [option, settle, handling] : {std::tuple{"winning", 9, &g.HandleWinningBets},
                                                   std::tuple{"losing", 10, &g.HandleLosingBets}}) {
        for (const Modified& m : modified) {
            g.SettleUnits(1, settle) = Money::FromDouble(m.unitsBefore);
            EXPECT_EQ(Do(std::string("autohandle ") + option + " bets = \"" + m.text + "\""), 0)
                << m.text;
            EXPECT_EQ((*handling)(1), 6) << m.text;
            EXPECT_EQ(g.SettleOperator(1, settle), m.op) << m.text;
            EXPECT_EQ(g.SettleAmount(1, settle), Money::FromDouble(m.amount)) << m.text;
            EXPECT_EQ(g.SettleUnits(1, settle), Money::FromDouble(m.unitsAfter)) << m.text;
        }
        // Any other sign after "same bet" is no option, and nothing is stored.
        g.SettleAmount(1, settle) = Money::FromWhole(3);
        EXPECT_EQ(Do(std::string("autohandle ") + option + " bets = \"same bet ^ 5\""),
                  settle == 9 ? 860 : 861);
        EXPECT_EQ(g.SettleAmount(1, settle), Money::FromWhole(3));
        // The bet amount: what follows "bet", a dollar sign dropped; the units kept.
        g.SettleUnits(1, settle + 2) = Money::FromWhole(1);
        EXPECT_EQ(Do(std::string("autohandle ") + option + " bets = \"bet  $25\""), 0);
        EXPECT_EQ((*handling)(1), 7);
        EXPECT_EQ(g.SettleAmount(1, settle + 2), Money::FromWhole(25));
        EXPECT_EQ(g.SettleUnits(1, settle + 2), Money::FromWhole(1));
    }
    // A number: the option rounded half to even after taking 1 off.
    struct Number {
        const char* value;
        std::int32_t error;
        std::int32_t stored;
    };
    for (const Number n : {Number{"9", 860, 7}, Number{"8.5", 860, 7}, Number{"2.5", 0, 2},
                           Number{"3.5", 0, 2}, Number{"1", 0, 0}, Number{"0.5", 860, 0}}) {
        if (n.error == 0 || std::string(n.value) == "9") g.HandleWinningBets(1) = n.stored;
        EXPECT_EQ(Do(std::string("autohandle winning bets = ") + n.value), n.error) << n.value;
        EXPECT_EQ(g.HandleWinningBets(1), n.stored) << n.value;
    }
}

// The Auto-Play switches: any number but 0 switches them on. Full odds are taken or laid
// at once; Place bets that Come bets or the Pass Line's point duplicate come down at once.
TEST_F(RunActionsTest, AutoPlaySwitches) {
    GameState& g = gs();
    struct Row {
        const char* words;
        Array1<Flag, kSeats> GameState::*flag;
    };
    const Row rows[] = {{"autotake full odds", &GameState::AutoTakeFullOdds},
                        {"autolay full odds", &GameState::AutoLayFullOdds},
                        {"autodown place bets", &GameState::AutoDownPlaceBets},
                        {"autopass the dice", &GameState::AutoPassDice}};
    for (const Row& r : rows) {
        for (const auto& [value, on] : {std::pair{"0.5", -1}, std::pair{"0", 0},
                                        std::pair{"-3", -1}, std::pair{"\"x\"", 0}}) {
            EXPECT_EQ(Do(std::string(r.words) + " = " + value), 0) << r.words << " " << value;
            EXPECT_EQ((g.*r.flag)(1), on) << r.words << " " << value;
        }
        EXPECT_EQ(Do(std::string(r.words) + " = 0"), 0);
    }
    for (const char* bet :
         {"passline = 10", "place6 = 12", "place8 = 12", "place9 = 10", "buy6 = 12"})
        EXPECT_EQ(Do(bet), 0) << bet;
    g.BetAmount(1, 46) = Money::FromWhole(10);  // Don't Pass (which scripts cannot set)
    g.TotalOnTable(1) += Money::FromWhole(10);
    g.Point = 9;
    g.BetAmount(1, 21) = Money::FromWhole(5);  // Come 6
    EXPECT_EQ(Do("autotake full odds = 1"), 0);
    EXPECT_GT(Bet(1, 44), Money());  // Pass Line Odds
    EXPECT_EQ(Do("autolay full odds = 1"), 0);
    EXPECT_GT(Bet(1, 47), Money());  // Don't Pass Odds
    EXPECT_EQ(Do("autodown place bets = 1"), 0);
    EXPECT_EQ(Bet(1, 33), Money());               // Place 6, behind Come 6
    EXPECT_EQ(Bet(1, 35), Money());               // Place 9, the point
    EXPECT_EQ(Bet(1, 34), Money::FromWhole(12));  // Place 8 stays
    EXPECT_EQ(Bet(1, 39), Money::FromWhole(12));  // Buy 6 stays
}

// Check-stack names take the value's text, numbers as their formatted text.
TEST_F(RunActionsTest, CheckStackNamesTakeTheValuesText) {
    GameState& g = gs();
    struct Case {
        const char* value;
        const char* name;
    };
    for (const Case c :
         {Case{"12.5", "12.5"}, Case{"\"abc\"", "abc"}, Case{"1 / 4", "0.25"}, Case{"-3", "-3"}}) {
        EXPECT_EQ(Do(std::string("csn5 = ") + c.value), 0) << c.value;
        EXPECT_EQ(g.CheckStackNames(1, 5), c.name) << c.value;
    }
    EXPECT_EQ(Do("clear csn5"), 0);
    EXPECT_EQ(g.CheckStackNames(1, 5), "");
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
    EXPECT_EQ(shown[0].helpId, 550);
    // The question needs no notice, also under Hyper-Drive: Yes and No with the question
    // icon, and no Hide box.
    g.HyperDriveActive = -1;
    g.NotifyFlags = 0;
    Reply(7);
    EXPECT_EQ(Do("yes/no question \"sure?\" : csn1 = answer"), 0);
    EXPECT_EQ(g.CheckStackNames(1, 1), "7");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "sure?");
    EXPECT_EQ(shown[1].title, "Auto-Bet (Ann)");
    EXPECT_EQ(shown[1].helpId, 550);
    EXPECT_EQ(shown[1].options, 0x406);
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

TEST_F(RunActionsTest, TheNextRollOfTheDiceRollFile) {
    GameState& g = gs();
    std::ofstream(Path("rec.rol"), std::ios::binary) << std::string("\x04\x08", 2);
    g.DiceRollFileName = Path("rec.rol");
    // Two rolls recorded since: the file holds four, two of them not yet written.
    WriteDiceRollRecord(3, 0x0c);
    WriteDiceRollRecord(4, 0x10);
    int views = 0, reloads = 0;
    diceRollFilesWindow().ShowView = [&] { ++views; };
    diceRollFilesWindow().Reload = [&] { ++reloads; };
    g.DiceRollFilesFormOpen = -1;
    struct Case {
        const char* value;
        std::int32_t error;
        std::int32_t next;
    };
    const Case cases[] = {
        {"99", 0, 5},   // beyond the end: the place after the last roll
        {"2.5", 0, 2},  // rounded half to even
        {"0", 0, 1},    // below 1: 1
        {"3.5", 0, 4},
        {"0 - 10 ^ 20", RunError::Unexpected, 4},  // no whole number: nothing changes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Do(std::string("dice roll file next roll = ") + c.value), c.error) << c.value;
        EXPECT_EQ(g.RollFileNextRoll, c.next) << c.value;
        EXPECT_EQ(g.RollFileAnchor, c.next) << c.value;
    }
    // The open window shows the new position; it is not loaded again.
    EXPECT_EQ(views, 4);
    EXPECT_EQ(reloads, 0);
    diceRollFilesWindow() = DiceRollFilesWindowCalls{};
    CloseDiceRollFile();
    // No file open: 1003 only in steps mode outside Hyper-Drive.
    g.DiceRollFileName.clear();
    EXPECT_EQ(Do("dice roll file next roll = 3"), 0);
    g.HyperDriveActive = 0;
    EXPECT_EQ(Do("dice roll file next roll = 3"), 0);
    g.ShowAutoBetSteps = -1;
    EXPECT_EQ(Do("dice roll file next roll = 3"), 1003);
    EXPECT_EQ(g.RollFileNextRoll, 4);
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

// Each odds allowed factor sets the factor of its pair of numbers.
TEST_F(RunActionsTest, EachOddsFactorSetsItsPairOfNumbers) {
    GameState& g = gs();
    const struct {
        const char* statement;
        Money GameState::*factor;
    } cases[] = {{"odds allowed factor4 = 2", &GameState::OddsAllowed410},
                 {"odds allowed factor5 = 3", &GameState::OddsAllowed59},
                 {"odds allowed factor6 = 4", &GameState::OddsAllowed68},
                 {"odds allowed factor8 = 5", &GameState::OddsAllowed68},
                 {"odds allowed factor9 = 6", &GameState::OddsAllowed59},
                 {"odds allowed factor10 = 7", &GameState::OddsAllowed410}};
    int value = 2;
    for (const auto& c : cases) {
        g.OddsAllowed410 = g.OddsAllowed59 = g.OddsAllowed68 = Money();
        EXPECT_EQ(Do(c.statement), 0) << c.statement;
        EXPECT_EQ(g.*c.factor, Money::FromWhole(value)) << c.statement;
        const Money total = g.OddsAllowed410 + g.OddsAllowed59 + g.OddsAllowed68;
        EXPECT_EQ(total, Money::FromWhole(value)) << c.statement << ": the other pairs stay";
        ++value;
    }
}

// A bankroll set by a script keeps the amount it replaced as the last roll's bankroll, so
// that the next roll logs the difference.
TEST_F(RunActionsTest, ASetBankrollRemembersTheOneItReplaced) {
    GameState& g = gs();
    g.Bankroll(1) = Money::FromWhole(240);
    EXPECT_EQ(Do("bankroll = 500"), 0);
    EXPECT_EQ(g.Bankroll(1), Money::FromWhole(500));
    EXPECT_EQ(g.LastRollBankroll(1), Money::FromWhole(240));
}

}  // namespace
}  // namespace kv::autobet
