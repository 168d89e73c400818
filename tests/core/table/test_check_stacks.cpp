/*
 * Tests how an amount on a bet becomes a pile of single checks in the shared display list. The
 * usual path is to store an amount in BetAmount and call DrawBetChips, which splits it into
 * checks, offsets each by the lean from CheckStackLean, and merges the rows into ChipList by draw
 * rank. Places must be set before anything is drawn, which the fixture does. The later tests cover
 * the odds on bet 47, whose pile and rank depend on the flat bet 46, and then a full list and the
 * errors raised for bad input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/atm.h"
#include "state_fixture.h"
#include "table/bet_positions.h"
#include "table/check_stacks.h"

namespace kv {
namespace {

class CheckStacks : public test::FreshGame {
public:
    // Rail rows are placed here too, since stacks such as 101 are drawn through the same
    // DrawBetChips as the bets. The loop comes after the base SetUp because it works on the state
    // that call leaves.
    void SetUp() override {
        FreshGame::SetUp();
        SetSpot90Positions();
        SetBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetRailPositions(seat);
    }
    // The list counts from 1 and only rows up to ChipListCount are in use. The result is a
    // snapshot in drawing order, so it has to be fetched again after every draw.
    static std::vector<ChipDisplayEntry> Rows() {
        std::vector<ChipDisplayEntry> rows;
        for (int i = 1; i <= gs().ChipListCount; ++i) rows.push_back(gs().ChipList(i));
        return rows;
    }
    // Keeps the list order, so element 0 is the bottom check of the pile and the tests can address
    // checks by their height.
    static std::vector<ChipDisplayEntry> RowsOf(int seat, int bet) {
        std::vector<ChipDisplayEntry> rows;
        for (const ChipDisplayEntry& e : Rows())
            if (e.seat == seat && e.bet == bet) rows.push_back(e);
        return rows;
    }
    // The amount must be stored first, because DrawBetChips takes only seat and bet and reads the
    // amount from the state. Calling it again for the same bet replaces the pile, and an amount of
    // 0 removes it.
    static void Bet(int seat, int bet, double amount) {
        gs().BetAmount(seat, bet) = Money::FromDouble(amount);
        DrawBetChips(seat, bet);
    }
};

// 12 splits into 5 + 5 + 1 + 1, which are checks 2, 2, 1, 1. From the spot (127, 160) the x values
// are 127, 125, 123, 121 and the y values 160, 159, 159, 158, as 159.5 and 158.5 are rounded down.
TEST_F(CheckStacks, SplitsAnAmountLargestFirstAlongTheLean) {
    Bet(1, 43, 12);  // Pass Line, seat 1: lean (-2, -0.5)
    const std::vector<ChipDisplayEntry> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    const int sx = gs().ChipSpotX(1, 43);
    const int sy = gs().ChipSpotY(1, 43);
    const int checks[4] = {2, 2, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].check, checks[i]);
        EXPECT_EQ(rows[i].x, static_cast<int>(std::floor(sx - 2.0 * i)));
        EXPECT_EQ(rows[i].y, static_cast<int>(std::floor(sy - 0.5 * i))) << i;  // rounded down
    }
}

// 6000 is exactly twelve checks of 500 and is still drawn in full, while 6500 would need thirteen.
// 499 would need 4 + 3 + 4 + 4 = 15 checks. Those two, the fraction 2.5 and the negative amount
// each fall back to a single check 6, and 0 draws nothing.
TEST_F(CheckStacks, AmountsBeyondTwelveChecksShowOneDollarCheck) {
    struct Case {
        double amount;
        int rows;
        int firstCheck;
    };
    const Case cases[] = {{6000, 12, 5}, {6500, 1, 6}, {499, 1, 6},
                          {2.5, 1, 6},   {-5, 1, 6},   {0, 0, 0}};
    for (const Case& c : cases) {
        // Empties the list so that ChipList(1) belongs to the current case and the count is that
        // of this amount alone.
        gs().ChipListCount = 0;
        Bet(3, 49, c.amount);
        // ASSERT, because the lines below read row 1, which only holds this bet if the count is
        // right.
        ASSERT_EQ(gs().ChipListCount, c.rows) << c.amount;
        if (c.rows == 0) continue;
        EXPECT_EQ(gs().ChipList(1).check, c.firstCheck) << c.amount;
        if (c.rows == 1) {
            // A single check lies exactly on the spot; the lean only moves the checks above the
            // first one.
            EXPECT_EQ(gs().ChipList(1).x, gs().ChipSpotX(3, 49));
            EXPECT_EQ(gs().ChipList(1).y, gs().ChipSpotY(3, 49));
        }
    }
}

TEST_F(CheckStacks, ReplacesTheOldRowsAndDropsAnEmptiedStack) {
    gs().SelectedTool = 1;
    // Puts a row for the same seat and bet into the list. If the re-stack to 30 kept it, the count
    // below would be 3 instead of 2.
    AddBetChange(2, 43, 1, 1);  // a check placed by hand
    Bet(2, 43, 30);
    EXPECT_EQ(RowsOf(2, 43).size(), 2u);  // 25 + 5
    Bet(2, 43, 0);
    EXPECT_EQ(gs().ChipListCount, 0);
}

TEST_F(CheckStacks, MergesByRankWhateverTheOrderOfBetting) {
    // Ranks: rail rows first, then 44, 43, 47, 46 by seat, ... Field and Come later.
    Bet(1, 49, 5);  // Field
    // The bets are placed in the reverse of their ranks, so merely appending each new stack would
    // give 49, 43, 44 and fail.
    Bet(1, 43, 5);  // Pass Line: ranks below the Field
    Bet(1, 44, 5);  // Odds: ranks below the Pass Line
    const std::vector<ChipDisplayEntry> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].bet, 44);
    EXPECT_EQ(rows[1].bet, 43);
    EXPECT_EQ(rows[2].bet, 49);
}

// Stacks of several seats: each bet's rank by its seat, whatever the order of betting, and
// a re-stack that leaves the other seats' stacks of the same bet where they lie.
TEST_F(CheckStacks, MergesTheStacksOfSeveralSeatsByTheirSeatsRanks) {
    using Stack = std::pair<int, int>;  // seat, bet
    struct Case {
        const char* what;
        std::vector<Stack> placed;
        std::vector<Stack> drawn;
    };
    // Builds one stack per listed seat for the same bet, in the order given, for both the order of
    // betting and the expected order of drawing.
    auto everySeat = [](int bet, std::initializer_list<int> seats) {
        std::vector<Stack> v;
        for (int seat : seats) v.emplace_back(seat, bet);
        return v;
    };
    // The expected orders do not simply follow the seat numbers: Big 8 is drawn as 2, 1, 3, 4, 7,
    // 8, 6, 5. Where piles of neighbouring seats overlap, this order decides which one covers the
    // other.
    const Case cases[] = {
        {"Big 8", everySeat(51, {1, 2, 3, 4, 5, 6, 7, 8}), everySeat(51, {2, 1, 3, 4, 7, 8, 6, 5})},
        {"Big 6 beneath and above Big 8",
         {{7, 50}, {1, 51}, {7, 51}, {1, 50}},
         {{1, 50}, {1, 51}, {7, 51}, {7, 50}}},
        {"Seven", everySeat(58, {8, 7, 6, 5, 4, 3, 2, 1}), everySeat(58, {1, 2, 3, 4, 8, 7, 6, 5})},
        {"Two", everySeat(56, {1, 2, 3, 4, 5, 6, 7, 8}), everySeat(56, {6, 7, 5, 8, 4, 1, 3, 2})},
        {"Hop 35", everySeat(78, {1, 2, 3, 4, 5, 6, 7, 8}),
         everySeat(78, {8, 7, 6, 5, 4, 3, 2, 1})},
        {"line bets seat by seat",
         {{8, 43}, {1, 44}, {2, 46}, {1, 43}, {8, 44}, {2, 47}},
         {{1, 44}, {1, 43}, {2, 47}, {2, 46}, {8, 44}, {8, 43}}},
        {"a rail stack beneath every bet",
         {{1, 43}, {8, 101}, {2, 49}, {1, 101}},
         {{1, 101}, {8, 101}, {1, 43}, {2, 49}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gs().ChipListCount = 0;
        // An amount of 5 is one check, so each stack gives one row and the drawn list can be
        // compared pair by pair with the expected one.
        for (const auto& [seat, bet] : c.placed) Bet(seat, bet, 5);  // one check each
        std::vector<Stack> drawn;
        for (const ChipDisplayEntry& e : Rows()) drawn.emplace_back(e.seat, e.bet);
        EXPECT_EQ(drawn, c.drawn);
        // Clears the amounts as well as the rows, so that nothing of this case is left for the
        // next one or for the Big 8 check after the loop.
        for (const auto& [seat, bet] : c.placed) Bet(seat, bet, 0);
    }
    // Seat 3 raises its Big 8 to two checks: the other seats' Big 8 stay, in their places.
    for (int seat = 1; seat <= 8; ++seat) Bet(seat, 51, 5);
    // Seat 3 now has two rows, and both must stand together between seats 1 and 4. Re-adding the
    // pile at the end of the list would break the order.
    Bet(3, 51, 10);
    std::vector<Stack> drawn;
    for (const ChipDisplayEntry& e : Rows()) drawn.emplace_back(e.seat, e.bet);
    EXPECT_EQ(
        drawn,
        (std::vector<Stack>{
            {2, 51}, {1, 51}, {3, 51}, {3, 51}, {4, 51}, {7, 51}, {8, 51}, {6, 51}, {5, 51}}));
}

TEST_F(CheckStacks, RailStackNotOnTheRailIsOnlyRemoved) {
    GameState& g = gs();
    g.BetAmount(1, 150) = Money::FromWhole(5);
    // Rows are written directly as seat, bet, check, x, y, which creates a pile for rail row 150
    // although no slot shows that row.
    g.ChipList(1) = {1, 150, 2, 0, 0};
    g.ChipList(2) = {1, 43, 2, 0, 0};
    g.ChipListCount = 2;
    // The amount of 5 is not drawn because row 150 is not on the rail. Its old row is only blanked
    // by setting bet to 0, so the count stays at 2 until a later draw closes the gap.
    DrawBetChips(1, 150);
    EXPECT_EQ(g.ChipListCount, 2);  // not compacted
    EXPECT_EQ(g.ChipList(1).bet, 0);
    Bet(1, 101, 10);  // on the rail: slot 1
    EXPECT_EQ(RowsOf(1, 101).size(), 2u);
    // The list held a blank row and the row of bet 43. Two checks of 5 are added and the blank
    // goes, which leaves 3.
    EXPECT_EQ(g.ChipListCount, 3);
}

TEST_F(CheckStacks, LeansByBetAndSeat) {
    struct Case {
        int seat, bet;
        float dx, dy;
    };
    // Must be fixed before the loop, since the case for bet 90 at seat 3 expects the corner lean
    // (-2, 0.75).
    gs().UseBig68 = 0;
    // clang-format off
    const Case cases[] = {
        {1, 1, -1, -0.75f},   {5, 42, 1, -0.75f},   {3, 52, -0.5f, 0.25f}, {6, 53, 0.5f, 0.25f},
        {1, 64, -0.5f, 1},    {7, 78, 0.5f, 1},     {2, 58, -0.5f, -0.75f}, {4, 91, -0.25f, 0.25f},
        {4, 62, -1.75f, 1.5f}, {3, 90, -2, 0.75f},  {1, 101, -2, -1.25f},  {6, 104, 1.75f, 2},
        {6, 150, 1.75f, 2},   {8, 103, 2, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The lean is the shift from one check to the next. Exact comparison of floats works here
        // because multiples of 0.25 have an exact binary form.
        const StackLean lean = CheckStackLean(c.seat, c.bet);
        EXPECT_EQ(lean.dx, c.dx) << c.seat << "/" << c.bet;
        EXPECT_EQ(lean.dy, c.dy) << c.seat << "/" << c.bet;
    }
    // Same seat and bet, other flag: the lean of 90 turns from (-2, 0.75) to (-0.5, -1) once it
    // sits in the centre.
    gs().UseBig68 = -1;
    EXPECT_EQ(CheckStackLean(3, 90).dx, -0.5f);
    EXPECT_EQ(CheckStackLean(3, 90).dy, -1.0f);
}

// The lean of every bet of every seat and of the rail stacks by their row.
TEST_F(CheckStacks, LeansOfEveryBetAndSeat) {
    struct Lean {
        float dx, dy;
    };
    auto expect = [](int seat, int bet, Lean l) {
        const StackLean lean = CheckStackLean(seat, bet);
        EXPECT_EQ(lean.dx, l.dx) << "seat " << seat << " bet " << bet;
        EXPECT_EQ(lean.dy, l.dy) << "seat " << seat << " bet " << bet;
    };
    auto side = [](int seat) { return seat >= 3 && seat <= 6; };
    // Everything except bet 90 is expected to lean the same under both settings, so the whole
    // sweep runs twice.
    for (int big68 : {0, -1}) {
        gs().UseBig68 = big68;
        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet = 1; bet <= 42; ++bet)
                expect(seat, bet, {seat <= 4 ? -1.0f : 1.0f, -0.75f});
            // The two centre columns.
            struct Column {
                // Here left names the column of the cell, not the side of the seat. The column and
                // the seat's half of the table together give dx, and dy starts from the value in
                // the table.
                int bet;
                bool left;
                float dy;
            };
            // clang-format off
            const Column columns[] = {
                {52, true, 0},     {53, false, 0},     {54, false, 0.25f}, {55, true, 0.25f},
                {56, false, 0.5f}, {57, true, 0.5f},   {59, true, 0.75f},  {60, false, 0.75f},
                {64, true, 1},     {65, true, -1},     {66, false, -1},    {67, true, -0.75f},
                {69, false, -0.75f}, {71, true, -0.5f}, {76, false, -0.5f}, {68, true, -0.25f},
                {73, false, -0.25f}, {70, false, 0},    {72, true, 0},      {74, false, 0},
                {79, true, 0},     {77, false, 0.25f}, {81, true, 0.25f},  {80, false, 0.5f},
                {83, true, 0.5f},  {75, false, 0.75f}, {82, true, 0.75f},  {78, false, 1},
            };
            // clang-format on
            for (const Column& c : columns) {
                const float dx = c.left ? (seat <= 4 ? -0.5f : -0.25f) : (seat <= 4 ? 0.25f : 0.5f);
                // Only bets 52 to 60 gain 0.25 in dy at side seats; 64 and the cells from 65 to 83
                // do not. Bet 52 at seat 3 is in the left column, so it gets dx -0.5 and dy 0 +
                // 0.25.
                const bool plusSide = c.bet >= 52 && c.bet <= 60;
                expect(seat, c.bet, {dx, c.dy + (plusSide && side(seat) ? 0.25f : 0.0f)});
            }
            // The wide centre cells.
            const float wideDx[8] = {-0.25f, -0.5f, -0.5f, -0.25f, 0.25f, 0.5f, 0.5f, 0.25f};
            struct Wide {
                int bet;
                float endDy, sideDy;
            };
            // clang-format off
            const Wide wide[] = {{58, -0.75f, -0.75f}, {61, -0.5f, -0.25f}, {63, 1.25f, 1.5f},
                                 {84, -0.75f, -0.75f}, {85, -0.5f, -0.25f}, {86, 0, 0.25f},
                                 {87, 0.5f, 0.75f},    {88, 1.25f, 1.5f},   {89, 0.75f, 1},
                                 {91, -0.75f, 0.25f},  {92, 0.5f, 1.5f},    {93, -0.75f, -0.75f}};
            // clang-format on
            for (const Wide& w : wide)
                expect(seat, w.bet, {wideDx[seat - 1], side(seat) ? w.sideDy : w.endDy});
            // In the centre, bet 90 shares the dx of the wide cells and has dy -1 at end and side
            // seats alike. Its corner lean is checked further down.
            if (big68 != 0) expect(seat, 90, {wideDx[seat - 1], -1});
        }
        // The outer bets, whole.
        struct Outer {
            int bet;
            Lean seat[8];
        };
        // Seats s and 9 - s mirror each other here, with dx changing sign and dy equal. Bets 50
        // and 51 are the exception: bet 50 has dy 0.25 at seat 1 but 0.75 at seat 8.
        const Outer outer[] = {
            {43,
             {{-2, -0.5f},
              {-2, 0},
              {-2, 1.25f},
              {-2, 1.25f},
              {2, 1.25f},
              {2, 1.25f},
              {2, 0},
              {2, -0.5f}}},
            {44,
             {{-2, -0.5f},
              {-2, 0},
              {-2, 1.5f},
              {-2, 1.5f},
              {2, 1.5f},
              {2, 1.5f},
              {2, 0},
              {2, -0.5f}}},
            {45, {{-2, -0.25f}, {-2, 0}, {-2, 0}, {-2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, -0.25f}}},
            {46,
             {{-2, -0.5f},
              {-2, 0},
              {-2, 0.75f},
              {-2, 0.75f},
              {2, 0.75f},
              {2, 0.75f},
              {2, 0},
              {2, -0.5f}}},
            {47,
             {{-2, -0.5f},
              {-2, 0},
              {-2, 0.75f},
              {-2, 0.75f},
              {2, 0.75f},
              {2, 0.75f},
              {2, 0},
              {2, -0.5f}}},
            {48,
             {{-1, -0.75f},
              {-1, -0.75f},
              {-1, -0.5f},
              {-1, -0.5f},
              {1, -0.5f},
              {1, -0.5f},
              {1, -0.75f},
              {1, -0.75f}}},
            {49,
             {{-2, 0.25f},
              {-2, 0.5f},
              {-2, 0.5f},
              {-2, 0.5f},
              {2, 0.5f},
              {2, 0.5f},
              {2, 0.5f},
              {2, 0.25f}}},
            {50,
             {{-2, 0.25f},
              {-2, 0.25f},
              {-2, 0.5f},
              {-2, 0.5f},
              {2, 0.75f},
              {2, 0.75f},
              {2, 0.75f},
              {2, 0.75f}}},
            {51,
             {{-2, 0.75f},
              {-2, 0.75f},
              {-2, 0.75f},
              {-2, 0.75f},
              {2, 0.5f},
              {2, 0.5f},
              {2, 0.5f},
              {2, 0.25f}}},
            {62,
             {{-2, 0},
              {-2, 0.25f},
              {-2, 0.75f},
              {-1.75f, 1.5f},
              {1.75f, 1.5f},
              {2, 0.75f},
              {2, 0.25f},
              {2, 0}}},
        };
        for (const Outer& o : outer) {
            for (int seat = 1; seat <= 8; ++seat) expect(seat, o.bet, o.seat[seat - 1]);
        }
        if (big68 == 0) {
            const Lean midway[8] = {{-2, 0.25f}, {-2, 0.25f}, {-2, 0.75f}, {-2, 0.75f},
                                    {2, 0.75f},  {2, 0.75f},  {2, 0.25f},  {2, 0.25f}};
            for (int seat = 1; seat <= 8; ++seat) expect(seat, 90, midway[seat - 1]);
        }
    }
    // Rail stacks: rows 101, 102 and 103 their own column, every other row the fourth.
    // clang-format off
    const Lean rail[8][4] = {
        {{-2, -1.25f}, {-2, -1}, {-2, -0.5f}, {-2, -0.25f}}, {{-2, 0}, {-2, 0.25f}, {-2, 0.75f}, {-2, 1}},
        {{-1.75f, 2}, {-1.25f, 2}, {-1, 2}, {-1, 2}},        {{-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}},
        {{1, 2}, {1, 2}, {1, 2}, {1, 2}},                    {{1, 2}, {1, 2}, {1.25f, 2}, {1.75f, 2}},
        {{2, 1}, {2, 0.75f}, {2, 0.25f}, {2, 0}},            {{2, -0.25f}, {2, -0.5f}, {2, -1}, {2, -1.25f}},
    };
    // clang-format on
    for (int seat = 1; seat <= 8; ++seat) {
        // Takes rows on both edges of 101 to 103 and some far beyond. The lean goes by row number
        // and not by the slot showing the row, so 100, 104, 150 and 199 all use the last column.
        for (int row : {100, 101, 102, 103, 104, 150, 199}) {
            const int column = row >= 101 && row <= 103 ? row - 101 : 3;
            expect(seat, row, rail[seat - 1][column]);
        }
    }
}

// Sets the payoff of bet 47 to 1 for every 2 staked, so odds of 20 win 10. A win equal to the flat
// bet on 46 makes the odds matched, which changes both their rank and the shape of their pile.
class DontPassOdds : public CheckStacks {
public:
    void SetUp() override {
        CheckStacks::SetUp();
        gs().Payoffs(WonAmount, 47) = Money::FromWhole(1);
        gs().Payoffs(StakeAmount, 47) = Money::FromWhole(2);
    }
};

TEST_F(DontPassOdds, MatchedOddsRankOverTheFlatBetAndJump) {
    GameState& g = gs();
    // Starts from the opposite ranking, with the odds below the flat bet. The later check for a
    // higher rank then passes only if drawing has really swapped the two.
    if (g.ChipDrawOrder(1, 47) > g.ChipDrawOrder(1, 46)) {
        std::swap(g.ChipDrawOrder(1, 47), g.ChipDrawOrder(1, 46));
    }
    g.BetAmount(1, 46) = Money::FromWhole(10);
    g.BetAmount(1, 47) = Money::FromWhole(20);  // wins 10: matched
    // Drawing the flat bet alone must already correct both ranks, so both amounts have to be
    // stored before this call.
    DrawBetChips(1, 46);
    EXPECT_GT(g.ChipDrawOrder(1, 47), g.ChipDrawOrder(1, 46));
    DrawBetChips(1, 47);
    const std::vector<ChipDisplayEntry> odds = RowsOf(1, 47);
    // 5, 5 up to the flat bet, then the jump of 14 down and a fresh start at 5 (two 5s).
    ASSERT_EQ(odds.size(), 4u);
    for (const ChipDisplayEntry& e : odds) EXPECT_EQ(e.check, 2);
    const int sx = g.ChipSpotX(1, 47);
    const int sy = g.ChipSpotY(1, 47);
    EXPECT_EQ(odds[0].x, sx);
    EXPECT_EQ(odds[1].x, sx - 2);
    // The third check has two leans of -0.5 and the jump of 14: from y 144 that is 144 - 1 + 14 =
    // 157. For seat 1 the jump leaves x alone, so x is just two leans of -2.
    EXPECT_EQ(odds[2].y, static_cast<int>(std::floor(sy + 14 - 1.0)));
    EXPECT_EQ(odds[2].x, sx - 4);
    // The flat bet comes first in the list, the odds over it.
    EXPECT_EQ(Rows().front().bet, 46);
}

// Matched odds start with the largest check not above the flat bet, even where a larger
// check would fit the whole odds amount.
TEST_F(DontPassOdds, MatchedOddsStartBelowTheFlatBet) {
    GameState& g = gs();
    struct Case {
        int flat, odds;
        std::vector<int> checks;
    };
    // The odds are split in two parts, the first adding up to the flat bet. With 125 and 250 that
    // is 100 + 25 and again 100 + 25; a plain split would start 100 + 100 and run past 125 with no
    // boundary for the jump.
    const Case cases[] = {
        {10, 20, {2, 2, 2, 2}}, {15, 30, {2, 2, 2, 2, 2, 2}},  // not 25 + 5
        {30, 60, {3, 2, 3, 2}},                            // 25 + 5 up to the flat bet, then 25 + 5
        {100, 200, {4, 4}},     {125, 250, {4, 3, 4, 3}},  // not 100 + 100 + 25 + 25
    };
    for (const Case& c : cases) {
        g.BetAmount(1, 46) = Money::FromWhole(c.flat);
        g.BetAmount(1, 47) = Money::FromWhole(c.odds);
        // The flat bet is drawn first, as in the other odds tests, and both amounts are already in
        // place. Each draw also replaces the pile of the previous case, so no clearing is needed.
        DrawBetChips(1, 46);
        DrawBetChips(1, 47);
        std::vector<int> checks;
        for (const ChipDisplayEntry& e : RowsOf(1, 47)) checks.push_back(e.check);
        EXPECT_EQ(checks, c.checks) << c.flat << " " << c.odds;
    }
}

TEST_F(DontPassOdds, UnmatchedOddsRankBeneathAndMoveOnce) {
    GameState& g = gs();
    // The reverse of the start in the matched test: the odds begin above the flat bet, so the draw
    // has to move them beneath it.
    if (g.ChipDrawOrder(1, 47) < g.ChipDrawOrder(1, 46)) {
        std::swap(g.ChipDrawOrder(1, 47), g.ChipDrawOrder(1, 46));
    }
    g.BetAmount(1, 46) = Money::FromWhole(10);
    g.BetAmount(1, 47) = Money::FromWhole(3);  // wins 1: not matched
    DrawBetChips(1, 46);
    EXPECT_LT(g.ChipDrawOrder(1, 47), g.ChipDrawOrder(1, 46));
    DrawBetChips(1, 47);
    const std::vector<ChipDisplayEntry> odds = RowsOf(1, 47);
    ASSERT_EQ(odds.size(), 3u);
    const int sy = g.ChipSpotY(1, 47);
    EXPECT_EQ(odds[0].y, sy);
    // 3 is drawn as 1 + 1 + 1 and only the first check stays on the spot. The second is at 144 -
    // 12 - 0.5 = 131.5, rounded down to 131.
    EXPECT_EQ(odds[1].y, static_cast<int>(std::floor(sy - 12 - 0.5)));
    EXPECT_EQ(Rows().front().bet, 47);
}

// At every seat: lay odds whose whole win equals the flat bet jump once after the part
// equal to it (seat 1 14 units down, seat 2 13, seats 3 and 4 15 right, 5 to 8 15 left);
// unmatched odds move once by 12 after their first check (seats 1, 2, 7, 8 up, 3 and 4
// left, 5 and 6 right).
TEST_F(DontPassOdds, OddsStepsOfEverySeat) {
    GameState& g = gs();
    // Offsets added once on top of the normal lean: the matched pair from the third check on, the
    // unmatched pair from the second.
    struct Step {
        float matchedX, matchedY, unmatchedX, unmatchedY;
    };
    // clang-format off
    const Step steps[8] = {{0, 14, 0, -12},  {0, 13, 0, -12},  {15, 0, -12, 0},  {15, 0, -12, 0},
                           {-15, 0, 12, 0},  {-15, 0, 12, 0},  {-15, 0, 0, -12}, {-15, 0, 0, -12}};
    // clang-format on
    for (int seat = 1; seat <= 8; ++seat) {
        const Step& s = steps[seat - 1];
        const StackLean lean = CheckStackLean(seat, 47);
        // Held as double so that fractions of the lean survive until the final rounding down, the
        // same order of steps the expected values rely on.
        const double sx = g.ChipSpotX(seat, 47);
        const double sy = g.ChipSpotY(seat, 47);
        g.BetAmount(seat, 46) = Money::FromWhole(10);
        g.BetAmount(seat, 47) = Money::FromWhole(20);  // wins 10: matched
        DrawBetChips(seat, 46);
        DrawBetChips(seat, 47);
        std::vector<ChipDisplayEntry> odds = RowsOf(seat, 47);
        ASSERT_EQ(odds.size(), 4u) << seat;
        EXPECT_EQ(odds[1].x, static_cast<int>(std::floor(sx + lean.dx))) << seat;
        // At seat 3 the third check has x = 268 - 2 * 2 + 15 = 279 and y = 379 + 2 * 0.75 = 380.5,
        // rounded down to 380.
        EXPECT_EQ(odds[2].x, static_cast<int>(std::floor(sx + 2 * lean.dx + s.matchedX))) << seat;
        EXPECT_EQ(odds[2].y, static_cast<int>(std::floor(sy + 2 * lean.dy + s.matchedY))) << seat;
        g.BetAmount(seat, 47) = Money::FromWhole(3);  // wins 1: not matched
        // The flat amount is unchanged, but this draw is repeated because the new odds amount
        // turns matched into unmatched and the ranks follow from that.
        DrawBetChips(seat, 46);
        DrawBetChips(seat, 47);
        odds = RowsOf(seat, 47);
        ASSERT_EQ(odds.size(), 3u) << seat;
        EXPECT_EQ(odds[0].x, static_cast<int>(sx)) << seat;
        EXPECT_EQ(odds[0].y, static_cast<int>(sy)) << seat;
        EXPECT_EQ(odds[1].x, static_cast<int>(std::floor(sx + s.unmatchedX + lean.dx))) << seat;
        EXPECT_EQ(odds[1].y, static_cast<int>(std::floor(sy + s.unmatchedY + lean.dy))) << seat;
        // The offset appears once here and not twice, which shows that it is not part of the step
        // between checks. At seat 5 the x values are 850, then 850 + 12 + 2 = 864, then 866.
        EXPECT_EQ(odds[2].x, static_cast<int>(std::floor(sx + s.unmatchedX + 2 * lean.dx))) << seat;
        EXPECT_EQ(odds[2].y, static_cast<int>(std::floor(sy + s.unmatchedY + 2 * lean.dy))) << seat;
    }
}

TEST_F(CheckStacks, ListNeverGrowsPastItsRows) {
    GameState& g = gs();
    // Leaves exactly two free rows, with the rest filled by rows of another seat and bet so that
    // the draws below cannot reuse them.
    g.ChipListCount = kChipListRows - 2;
    for (int i = 1; i <= g.ChipListCount; ++i) g.ChipList(i) = {2, 49, 1, 0, 0};
    Bet(1, 43, 15);  // three checks do not fit
    // 15 needs 5 + 5 + 5. The pile is refused as a whole rather than cut to two checks, and the
    // failure is reported through LastErrorText instead of an exception.
    EXPECT_EQ(g.ChipListCount, kChipListRows - 2);
    EXPECT_TRUE(RowsOf(1, 43).empty());
    EXPECT_NE(LastErrorText().find("DrawBetChips"), std::string::npos);
    // Cleared so that the empty text after the next draw says something about that draw.
    LastErrorText().clear();
    Bet(1, 43, 10);  // two fit exactly
    EXPECT_EQ(g.ChipListCount, kChipListRows);
    EXPECT_TRUE(LastErrorText().empty());
    g.SelectedTool = 1;
    // The list is full now, so adding a single row must leave the count alone and report the error
    // under its own name.
    AddBetChange(1, 44, 0, 0);
    EXPECT_EQ(g.ChipListCount, kChipListRows);
    EXPECT_NE(LastErrorText().find("AddBetChange"), std::string::npos);
}

TEST_F(CheckStacks, BadSeatOrZeroCheckValueRaises) {
    // Seat 9 and bet 201 are the first values past the end of their ranges. Unlike a full list,
    // these raise RunTimeError.
    EXPECT_THROW(DrawBetChips(9, 43), RunTimeError);
    EXPECT_THROW(DrawBetChips(1, 201), RunTimeError);
    // Check 3 is the 25, and 30 is normally split as 25 + 5, so the split reaches the zero value
    // and raises.
    gs().ChipDenomination(3) = Money();
    gs().BetAmount(1, 43) = Money::FromWhole(30);
    EXPECT_THROW(DrawBetChips(1, 43), RunTimeError);
}

// A win of the lay odds beyond the whole-number range is an overflow, not a guess.
TEST_F(CheckStacks, LayOddsWinBeyondTheWholeRangeRaises) {
    GameState& g = gs();
    // With a stake of 1 the win is simply the odds amount times WonAmount, which makes the limit
    // easy to aim at.
    g.Payoffs(StakeAmount, 47) = Money::FromWhole(1);
    g.BetAmount(1, 46) = Money::FromWhole(10);
    g.BetAmount(1, 47) = Money::FromWhole(100000);
    g.Payoffs(WonAmount, 47) = Money::FromWhole(100000);  // a win of 10,000,000,000
    EXPECT_THROW(DrawBetChips(1, 47), RunTimeError);
    // 100000 * 20000 = 2,000,000,000 stays below 2,147,483,647, the largest 32-bit whole number.
    // The win is far from the flat 10, so this is an ordinary unmatched draw, and it also shows
    // that the failed call does not block a later one.
    g.Payoffs(WonAmount, 47) = Money::FromWhole(20000);  // 2,000,000,000 still fits
    EXPECT_NO_THROW(DrawBetChips(1, 47));
}

}  // namespace
}  // namespace kv
