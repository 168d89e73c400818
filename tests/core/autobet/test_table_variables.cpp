// The player, roll and table variables (codes 1000 and up): the roll event each pair of
// dice and each die face names, chi-square over each event set, points, hand figures
// and every code of the table's state.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "autobet/auto_bet_run.h"
#include "roll/dice_roll_file.h"
#include "run_test_support.h"

namespace kv::autobet {
namespace {

class TableVariablesTest : public test::RunFixture {
protected:
    // The value of the variable with its modifiers (player, period, set or kind, value);
    // the error code it left in `error`.
    static double Value(std::int32_t code, std::initializer_list<double> modifiers,
                        std::int32_t* error = nullptr) {
        VariableModifiers m;
        int i = 0;
        for (const double v : modifiers) m.Values[i++] = v;
        AutoBetRun().AutoBetErrorCode = 0;
        std::int32_t kind = AutoBetTokenKind::Variable;
        double value = code;
        AssignVariableWith(kind, value, m);
        EXPECT_EQ(kind, AutoBetTokenKind::Number) << code;
        if (error != nullptr) *error = AutoBetRun().AutoBetErrorCode;
        return value;
    }
    // The whole table's current session (player 0, period 3) is column 18.
    static constexpr int kSession = 18;
};

// Each pair a.b names its roll event: "21 combos" either way round, "36 combos" in order;
// the die faces name events 78 to 89. Every event's count differs, so the count read
// tells the event.
TEST_F(TableVariablesTest, EveryPairAndFaceNamesItsRollEvent) {
    GameState& g = gs();
    for (int e = 0; e <= 90; ++e) g.RollEventCounts(kSession, e) = 1000 + e;
    struct Pair {
        double dice;
        int unordered, ordered;
    };
    // clang-format off
    const Pair pairs[] = {
        {1.1, 2, 2},   {1.2, 3, 22},  {1.3, 26, 24}, {1.4, 31, 27}, {1.5, 37, 33}, {1.6, 45, 39},
        {2.1, 3, 23},  {2.2, 13, 13}, {2.3, 32, 29}, {2.4, 38, 35}, {2.5, 46, 41}, {2.6, 52, 48},
        {3.1, 26, 25}, {3.2, 32, 30}, {3.3, 14, 14}, {3.4, 47, 43}, {3.5, 53, 50}, {3.6, 58, 54},
        {4.1, 31, 28}, {4.2, 38, 36}, {4.3, 47, 44}, {4.4, 15, 15}, {4.5, 59, 56}, {4.6, 62, 60},
        {5.1, 37, 34}, {5.2, 46, 42}, {5.3, 53, 51}, {5.4, 59, 57}, {5.5, 16, 16}, {5.6, 11, 63},
        {6.1, 45, 40}, {6.2, 52, 49}, {6.3, 58, 55}, {6.4, 62, 61}, {6.5, 11, 64}, {6.6, 12, 12},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.dice);
        EXPECT_EQ(Value(4504, {0, 3, 31, p.dice}), 1000 + p.unordered);
        EXPECT_EQ(Value(4504, {0, 3, 32, p.dice}), 1000 + p.ordered);
        // Without a set a pair is read as "36 combos".
        EXPECT_EQ(Value(4504, {0, 3, 0, p.dice}), 1000 + p.ordered);
    }
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(Value(4504, {0, 3, 33, static_cast<double>(face)}), 1000 + 77 + face) << face;
        EXPECT_EQ(Value(4504, {0, 3, 34, static_cast<double>(face)}), 1000 + 83 + face) << face;
    }
    // "11 basic numbers"; no set with a whole value below 78 is that set, from 78 on the
    // event itself; any other set takes the rounded value; 0 is every roll.
    struct Case {
        double set, value;
        int event;
    };
    const Case cases[] = {{30, 2, 2},  {30, 12, 12},   {0, 7, 7},      {0, 78, 78},
                          {0, 89, 89}, {35, 47.4, 47}, {36, 46.5, 46}, {30, 0, 0},
                          {31, 0, 0},  {32, 0, 0},     {33, 0, 0},     {34, 0, 0}};
    for (const Case& c : cases) {
        std::int32_t error = -1;
        EXPECT_EQ(Value(4504, {0, 3, c.set, c.value}, &error), 1000 + c.event)
            << c.set << " " << c.value;
        EXPECT_EQ(error, 0);
    }
    // Values that name no event of their set.
    const Case refused[] = {{30, 1, 1001},   {30, 13, 1001}, {0, 77, 1001},
                            {31, 1.7, 1009}, {32, 7, 1009},  {31, 0.1, 1009},
                            {33, 0.5, 1010}, {34, 7, 1010},  {33, 78, 1010}};
    for (const Case& c : refused) {
        std::int32_t error = 0;
        EXPECT_EQ(Value(4504, {0, 3, c.set, c.value}, &error), 0) << c.set << " " << c.value;
        EXPECT_EQ(error, c.event) << c.set << " " << c.value;
    }
}

// Chi-square over the events of a set counts only events expected to occur: with fair
// dice every event of a set is, so the degrees of freedom are the set's size less one.
// One event alone has no degree of freedom and a p-value of 1.
TEST_F(TableVariablesTest, ChiSquareOverEachEventSet) {
    GameState& g = gs();
    g.ProbMatrixActive = 0;
    g.RollEventCounts(kSession, 0) = 36;
    g.RollEventCounts(kSession, 7) = 9;
    struct Case {
        double set;
        int degrees;
    };
    for (const Case& c :
         {Case{30, 10}, Case{31, 20}, Case{32, 35}, Case{33, 5}, Case{34, 5}, Case{35, 0}}) {
        EXPECT_EQ(Value(4512, {0, 3, c.set, 0}), c.degrees) << c.set;
        EXPECT_GE(Value(4510, {0, 3, c.set, 0}), 0) << c.set;
    }
    // Event 7 alone: expected 36 x 6/36 = 6 rolls, seen 9: (9 - 6)^2 / 6.
    EXPECT_NEAR(Value(4510, {0, 3, 30, 7}), 1.5, 1e-9);
    EXPECT_EQ(Value(4512, {0, 3, 30, 7}), 0);
    EXPECT_EQ(Value(4511, {0, 3, 30, 7}), 1);
    // The probabilities: "% prob" of a 7 is 100 / 6 percent, "# prob" of 36 rolls 6.
    EXPECT_NEAR(Value(4501, {0, 3, 30, 7}), 100.0 / 6, 1e-9);
    EXPECT_NEAR(Value(4502, {0, 3, 30, 7}), 6, 1e-9);
    EXPECT_NEAR(Value(4503, {0, 3, 30, 7}), 25, 1e-9);
    g.RollsSinceEvent(7) = 4;
    EXPECT_EQ(Value(4505, {0, 3, 30, 7}), 4);
    EXPECT_EQ(Value(4505, {0, 3, 30, 0}), 0);
}

// Points by kind: established, passed and missed are the sections 1 to 3 of the point
// statistics; point 0 sums the six points; "% of points" is against every come-out roll.
TEST_F(TableVariablesTest, PointsByKind) {
    GameState& g = gs();
    const int points[] = {4, 5, 6, 8, 9, 10};
    for (int section = 1; section <= 3; ++section)
        for (const int p : points) g.PointStats(kSession, p, section) = section * 100 + p;
    g.PointStats(kSession, 7, 1) = 400;  // come-out sevens count among all come-out rolls
    const double comeOuts = 400 + (100 * 6 + 42);
    for (int kind = 6; kind <= 8; ++kind) {
        const int section = kind - 5;
        for (const int p : points) {
            EXPECT_EQ(Value(4606, {0, 3, static_cast<double>(kind), static_cast<double>(p)}),
                      section * 100 + p);
            EXPECT_NEAR(Value(4607, {0, 3, static_cast<double>(kind), static_cast<double>(p)}),
                        (section * 100 + p) * 100 / comeOuts, 1e-9);
        }
        EXPECT_EQ(Value(4606, {0, 3, static_cast<double>(kind), 0}), section * 600 + 42) << kind;
        std::int32_t error = 0;
        EXPECT_EQ(Value(4606, {0, 3, static_cast<double>(kind), 7}, &error), 0);
        EXPECT_EQ(error, 1002);
    }
    std::int32_t error = 0;
    Value(4606, {0, 3, 5, 6}, &error);
    EXPECT_EQ(error, RunError::Unexpected);
    // No come-out roll: "% of points" is the count itself.
    for (int t = 2; t <= 12; ++t) g.PointStats(kSession, t, 1) = 0;
    EXPECT_EQ(Value(4607, {0, 3, 7, 6}), 206);
}

// Hands and bankrolls of a column, and the simulated hours.
TEST_F(TableVariablesTest, PlayerFiguresOfAColumn) {
    GameState& g = gs();
    const int column = 2 + 9 * 2;  // seat 2, current session
    g.HandsPlayed(column) = 4;
    g.MostRollsInHand(column) = 11;
    g.MostComeOutRollsInHand(column) = 3;
    g.MostPassesInHand(column) = 2;
    g.MostMissesInHand(column) = 1;
    g.RollEventCounts(column, 0) = 30;
    for (int t = 2; t <= 12; ++t) {
        g.PointStats(column, t, 1) = 1;
        g.PointStats(column, t, 2) = t == 7 ? 2 : 0;
        g.PointStats(column, t, 3) = t == 2 ? 6 : 0;
    }
    g.BeginningBankroll(column) = Money::FromWhole(500);
    g.Bankroll(column) = Money::FromDouble(612.5);
    g.HighBankroll(column) = Money::FromWhole(700);
    g.LowBankroll(column) = Money::FromWhole(450);
    g.RollsPerHour = Money::FromWhole(120);
    struct Case {
        std::int32_t code;
        double value;
    };
    const Case cases[] = {
        {1500, 4},     {1501, 11},  {1502, 7.5}, {1503, 3},    {1504, 2.75},
        {1505, 2},     {1506, 0.5}, {1507, 1},   {1508, 1.5},  {1300, 500},
        {1301, 612.5}, {1302, 700}, {1303, 450}, {1200, 0.25}, {1999, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Value(c.code, {2, 3}), c.value) << c.code;
    // Before any hand the averages are 0; with no rolls per hour the hours are a fault.
    g.HandsPlayed(column) = 0;
    for (const std::int32_t code : {1502, 1504, 1506, 1508})
        EXPECT_EQ(Value(code, {2, 3}), 0) << code;
    g.RollsPerHour = Money();
    std::int32_t error = 0;
    Value(1200, {2, 3}, &error);
    EXPECT_EQ(error, RunError::Unexpected);
}

// Every code of the table's state, read from one state of the game.
TEST_F(TableVariablesTest, EveryTableStateCode) {
    GameState& g = gs();
    g.Shooter = 3;
    g.LastShooter = 2;
    g.OriginalShooter = 4;
    g.SelectedPlayer = 5;
    g.AutoBettor = 6;
    g.Point = 6;
    g.LastPoint = 8;
    g.PointBeforeRoll = 6;
    g.Die1 = 2;
    g.Die2 = 5;
    g.DiceTotal = 7;
    g.RollsPerHour = Money::FromDouble(98.5);
    g.MinPlacardBet = Money::FromWhole(5);
    g.MaxPlacardBet = Money::FromWhole(5000);
    g.OddsAllowed410 = Money::FromWhole(3);
    g.OddsAllowed59 = Money::FromWhole(4);
    g.OddsAllowed68 = Money::FromWhole(5);
    g.BarNumber = 12;
    g.LastSeed = 4321;
    g.RngType = 7;
    g.CompRate = Money::FromWhole(40);
    g.MsgResult = 6;
    g.RollEventCounts(0, 0) = 0;
    g.RollEventCounts(18, 0) = 10;
    struct Case {
        std::int32_t code;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {5000, 0},   {5001, 0},    {5002, -1},   {5200, 3},    {5201, 2},    {5202, 4},  {5203, 5},  {5204, 6},
        {5300, 0},   {5301, -1},   {5500, 6},    {5501, 8},    {5502, 6},    {5510, 7},  {5511, 2.5}, {5512, 2},
        {5513, 5},   {5603, 98.5}, {5610, 5},    {5611, 5000}, {5612, 3},    {5617, 3},  {5613, 4},  {5616, 4},
        {5614, 5},   {5615, 5},    {5630, 12},   {5655, 4321}, {5672, 7},    {5691, 0.4}, {5697, 6}, {5704, 0},
        {5705, -1},  {5706, 0},    {5707, -1},   {5708, -1},   {5709, 0},    {5710, -1}, {5711, 0},  {5003, 0},
        {5999, 0},   {3500, 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Value(c.code, {}), c.value) << c.code;
    // "initializing script" while a hot key runs or the scripts are initialised.
    g.HotKeyRunning = -1;
    EXPECT_EQ(Value(5000, {}), -1);
    g.HotKeyRunning = 0;
    g.InitializingScripts = -1;
    EXPECT_EQ(Value(5000, {}), -1);
}

// The come-out results of the last roll: passes, misses and come-out tests by the point
// before the roll, the dice total and the point now.
TEST_F(TableVariablesTest, LastRollResultsByThePointAndTheTotal) {
    GameState& g = gs();
    struct Case {
        int before, total, point, sessionRolls;
        double passes, misses, lastComeOut, lastNotComeOut, sevenOut, decided, nextComeOut;
    };
    // clang-format off
    const Case cases[] = {
        {0, 7, 0, 1, -1, 0, -1, 0, 0, 0, -1},   {0, 11, 0, 1, -1, 0, -1, 0, 0, 0, -1},
        {0, 2, 0, 1, 0, -1, -1, 0, 0, 0, -1},   {0, 3, 0, 1, 0, -1, -1, 0, 0, 0, -1},
        {0, 12, 0, 1, 0, -1, -1, 0, 0, 0, -1},  {0, 6, 6, 1, 0, 0, -1, 0, 0, 0, 0},
        {6, 6, 0, 3, -1, 0, 0, -1, 0, -1, -1},  {6, 7, 0, 3, 0, -1, 0, -1, -1, -1, -1},
        {6, 8, 6, 3, 0, 0, 0, -1, 0, 0, 0},     {0, 7, 0, 0, 0, 0, 0, 0, 0, 0, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "/" + std::to_string(c.total) + "/" +
                     std::to_string(c.sessionRolls));
        g.PointBeforeRoll = c.before;
        g.DiceTotal = c.total;
        g.Point = c.point;
        g.RollEventCounts(18, 0) = c.sessionRolls;
        EXPECT_EQ(Value(5300, {}), c.passes);
        EXPECT_EQ(Value(5301, {}), c.misses);
        EXPECT_EQ(Value(5706, {}), c.lastComeOut);
        EXPECT_EQ(Value(5707, {}), c.lastNotComeOut);
        EXPECT_EQ(Value(5708, {}), c.sevenOut);
        EXPECT_EQ(Value(5709, {}), c.decided);
        EXPECT_EQ(Value(5704, {}), c.nextComeOut);
        EXPECT_EQ(Value(5711, {}), c.nextComeOut);
        EXPECT_EQ(Value(5705, {}), c.nextComeOut == 0 ? -1 : 0);
        EXPECT_EQ(Value(5710, {}), c.nextComeOut == 0 ? -1 : 0);
        EXPECT_EQ(Value(5001, {}), c.sessionRolls == 0 ? -1 : 0);
    }
}

// The dice roll file's end, next roll and length; without a file open, 1003.
TEST_F(TableVariablesTest, TheOpenDiceRollFile) {
    GameState& g = gs();
    for (const std::int32_t code : {5005, 5006, 5007}) {
        std::int32_t error = 0;
        EXPECT_EQ(Value(code, {}, &error), 0) << code;
        EXPECT_EQ(error, 1003) << code;
    }
    std::ofstream(Path("r.rol"), std::ios::binary) << std::string("\x04\x08\x0c\x10\x14", 5);
    g.DiceRollFileName = Path("r.rol");
    struct Case {
        int next;
        double end;
    };
    for (const Case& c : {Case{1, 0}, Case{5, 0}, Case{6, -1}}) {
        g.RollFileNextRoll = c.next;
        EXPECT_EQ(Value(5005, {}), c.end) << c.next;
        EXPECT_EQ(Value(5006, {}), c.next);
        EXPECT_EQ(Value(5007, {}), 5);
    }
    // Rolls recorded but not yet written count: the file now holds seven.
    WriteDiceRollRecord(6, 0x18);
    WriteDiceRollRecord(7, 0x1c);
    g.RollFileNextRoll = 7;
    EXPECT_EQ(Value(5007, {}), 7);
    EXPECT_EQ(Value(5005, {}), 0);
    g.RollFileNextRoll = 8;
    EXPECT_EQ(Value(5005, {}), -1);
    CloseDiceRollFile();
}

}  // namespace
}  // namespace kv::autobet
