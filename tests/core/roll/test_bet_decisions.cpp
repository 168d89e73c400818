#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "roll/bet_decisions.h"
#include "roll/roll_engine.h"
#include "roll_fixture.h"
#include "rules/resolve_bet.h"

namespace kv::test {
namespace {

using Kind = RulesCall::Kind;

// The calls a decision shape makes: a row decided for every seat, two rows decided seat by
// seat, the Come bets moved.
class Expected {
public:
    Expected& Bet(int bet, int outcome) {
        calls.push_back({Kind::DecideRow, bet, outcome});
        return *this;
    }
    Expected& Bets(std::initializer_list<int> bets, int outcome) {
        for (const int b : bets) Bet(b, outcome);
        return *this;
    }
    Expected& Pair(int b1, int r1, int b2, int r2) {
        calls.push_back({Kind::DecidePair, b1, r1, b2, r2});
        return *this;
    }
    Expected& Range(int first, int last, int outcome) {
        for (int b = first; b <= last; ++b) Bet(b, outcome);
        return *this;
    }
    Expected& RangeWithOdds(int first, int last, int outcome, int oddsOutcome) {
        for (int b = first; b <= last; ++b) Pair(b, outcome, b + 6, oddsOutcome);
        return *this;
    }
    Expected& Moves(int come, int dontCome) {
        calls.push_back({Kind::MoveComeBets, come, 0, dontCome});
        return *this;
    }
    std::vector<RulesCall> calls;
};

// A row decided with the outcome.
RulesCall Row(int bet, int outcome) { return {Kind::DecideRow, bet, outcome}; }

class Decisions : public RollGameSettlingNothing {
public:
    void SetUp() override {
        RollGameSettlingNothing::SetUp();
        GameState& g = gs();
        g.UseSpecialPropBets = -1;
        for (int seat = 1; seat <= 8; ++seat) {
            g.PlayerNames(seat) = "P" + std::to_string(seat);
            for (int bet = 1; bet <= 93; ++bet) g.BetAmount(seat, bet) = Money::FromWhole(5);
        }
        g.PlayerCount = 8;
        g.Shooter = g.OriginalShooter = 1;
        WatchRulesCalls([this](const RulesCall& call) {
            if (call.kind == Kind::DecideRow || call.kind == Kind::DecidePair ||
                call.kind == Kind::MoveComeBets)
                calls.push_back(call);
        });
    }
    void Decide(int die1, int die2, int pointBefore, int priorPoint) {
        GameState& g = gs();
        g.Die1 = die1;
        g.Die2 = die2;
        g.DiceTotal = die1 + die2;
        g.PointBeforeRoll = pointBefore;
        g.PriorRollPoint = priorPoint;
        g.Point = pointBefore;
        calls.clear();
        AdvanceProgressMarks();
        // The line outcome sets the point before the decisions.
        if (pointBefore == 0 && (g.DiceTotal == 4 || g.DiceTotal == 5 || g.DiceTotal == 6 ||
                                 g.DiceTotal == 8 || g.DiceTotal == 9 || g.DiceTotal == 10))
            g.Point = g.DiceTotal;
        else if (pointBefore != 0 && (g.DiceTotal == pointBefore || g.DiceTotal == 7))
            g.Point = 0;
        DecideBets();
    }
    std::vector<RulesCall> calls;
};

constexpr int L = -1, W = 1, L2 = -2, W2 = 2;

TEST_F(Decisions, PositionsRunThroughTheSeatsOneEightTwoSevenThreeSixFourFive) {
    std::vector<int> seats;
    for (int position = 1; position <= 8; ++position) seats.push_back(SeatOfIndex(position));
    EXPECT_EQ(seats, (std::vector<int>{1, 8, 2, 7, 3, 6, 4, 5}));
}

TEST_F(Decisions, SevenOutOrder) {
    Decide(3, 4, 6, 6);
    Expected e;
    e.Pair(43, L, 44, L2)
        .RangeWithOdds(19, 24, L, L2)
        .Bets({48, 50, 51}, L)
        .Range(52, 55, L)
        .Range(31, 42, L)
        .Range(84, 87, L);
    e.Bet(49, W)
        .Bets({56, 57, 59, 60, 61, 62, 63}, L)
        .Bet(65, L)
        .Bet(66, L)
        .Bets({67, 71, 68, 72, 69, 73, 76, 70, 74, 75, 78, 80, 79, 81, 82, 83}, L);
    e.Bet(45, W)
        .Pair(46, W, 47, W2)
        .RangeWithOdds(7, 12, W, W2)
        .Range(1, 6, W)
        .Bets({90, 58, 64, 77}, W)
        .Bet(93, W);
    e.Bet(91, W).Bet(92, W);
    EXPECT_EQ(calls, e.calls);
}

TEST_F(Decisions, ComeOutTwelveWithTwelveBarred) {
    gs().BarNumber = 12;
    Decide(6, 6, 0, 0);
    Expected e;
    e.Bet(43, L).Bet(45, L);
    e.Bet(49, W)
        .Bet(90, L)
        .Bets({56, 57, 58, 59}, L)
        .Bet(65, W)
        .Bet(66, L)
        .Bets({67, 71, 68, 72, 69, 73, 76, 70, 74, 77, 75, 78, 80, 79, 81, 82, 83}, L);
    e.Bet(88, L).Bet(89, L);
    e.Bets({60, 61, 62, 63, 64}, W);
    EXPECT_EQ(calls, e.calls);
}

TEST_F(Decisions, ComeOutTwelveWithTwoBarredPaysTheDontBets) {
    gs().BarNumber = 2;
    Decide(6, 6, 0, 0);
    Expected wins;
    wins.Bet(46, W).Bets({60, 61, 62, 63, 64}, W).Bet(48, W);
    const std::vector<RulesCall> tail(calls.end() - static_cast<long>(wins.calls.size()), calls.end());
    EXPECT_EQ(tail, wins.calls);
}

TEST_F(Decisions, HardSixPointMadePaysBeforeTheComeBetMoves) {
    Decide(3, 3, 6, 8);
    Expected e;
    e.Pair(46, L, 47, L2);
    e.Pair(9, L, 15, L2).Bet(3, L);
    e.Bet(49, W)
        .Bets({56, 57, 58, 59, 60, 61, 62, 63, 64}, L)
        .Bet(65, L)
        .Bet(66, W)
        .Bets({67, 71, 68, 72, 69, 73, 70, 74, 77, 75, 78, 80, 79, 81, 82, 83}, L);
    e.Pair(43, W, 44, W2);
    e.Pair(21, W, 27, W2).Bets({33, 39, 50, 90, 53, 76}, W).Moves(21, 9);
    EXPECT_EQ(calls, e.calls);
    EXPECT_EQ(gs().FirePointsMade, 4);
    EXPECT_EQ(gs().FirePointCount, 1);
}

// The shooter's counts of the Ride The Line, Sharp Shooter and Fire bets by the kind of
// roll: every Pass Line win counts a pass (come-out 7 and 11, point made), a point made
// counts a point and marks it for the Fire bet, a seven-out clears them all.
TEST_F(Decisions, ShootersCountsByTheKindOfRoll) {
    GameState& g = gs();
    struct Case {
        const char* what;
        int die1, die2, pointBefore;
        int passes, points, firePoints, fireCount;  // after, from 2, 3, 1 (the 4) and 1
    } cases[] = {
        {"come-out 7", 3, 4, 0, 3, 3, 1, 1},    {"come-out 11", 5, 6, 0, 3, 3, 1, 1},
        {"come-out 2", 1, 1, 0, 2, 3, 1, 1},    {"point set", 2, 2, 0, 2, 3, 1, 1},
        {"point 6 made", 3, 3, 6, 3, 4, 5, 2},  {"point 4 made again", 1, 3, 4, 3, 4, 1, 1},
        {"seven-out", 3, 4, 6, 0, 0, 0, 0},     {"11 with a point on", 5, 6, 6, 2, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.RideTheLinePasses = 2;
        g.SharpShooterPoints = 3;
        g.FirePointsMade = 1;
        g.FirePointCount = 1;
        g.SmallTallRolled = g.RollsWithoutSeven = 0;
        Decide(c.die1, c.die2, c.pointBefore, c.pointBefore);
        EXPECT_EQ(g.RideTheLinePasses, c.passes);
        EXPECT_EQ(g.SharpShooterPoints, c.points);
        EXPECT_EQ(g.FirePointsMade, c.firePoints);
        EXPECT_EQ(g.FirePointCount, c.fireCount);
    }
}

// Every roll decides whole rows and pairs of rows, the Field among them, and moves the Come
// bets once, after every decision, exactly when the total is a point number.
TEST_F(Decisions, EveryRollDecidesItsRowsAndMovesLast) {
    for (const int pointBefore : {0, 4, 9}) {
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                SCOPED_TRACE(std::to_string(pointBefore) + ": " + std::to_string(a) + "-" +
                             std::to_string(b));
                // Fresh progress marks, so that no multi-roll bet completes after the moves.
                gs().SmallTallRolled = gs().RollsWithoutSeven = 0;
                Decide(a, b, pointBefore, pointBefore);
                int moves = 0, decisions = 0;
                for (const RulesCall& c : calls) {
                    if (c.kind == Kind::MoveComeBets) {
                        ++moves;
                        continue;
                    }
                    EXPECT_EQ(moves, 0) << "a decision after the moves";
                    ++decisions;
                }
                EXPECT_GT(decisions, 0);
                const int total = a + b;
                const bool pointNumber = total != 7 && total >= 4 && total <= 10;
                EXPECT_EQ(moves, pointNumber ? 1 : 0);
                // The Field is decided on every roll.
                EXPECT_NE(std::find(calls.begin(), calls.end(), Row(49, W)), calls.end());
            }
        }
    }
}

// Every row of the losing and winning tables, in its order: the losing bets (a point
// made first takes the don't bets) come before the Field, the first one-roll bet; the
// winning row is every later win and move, less the one-roll wins (Field, Over 7,
// Under 7), the Pass Line pair of a point made, and the multi-roll bets.
TEST_F(Decisions, EveryTotalDecidesItsRowsInTheirOrder) {
    GameState& g = gs();
    struct Case {
        int d1, d2, pointBefore, priorPoint, bar;
        Expected losing, winning;
    };
    const auto E = [] { return Expected(); };
    const std::vector<Case> cases = {
        {1, 1, 0, 0, 12, E().Bets({43, 45}, L), E().Bets({46, 56, 61, 62, 63, 64, 48}, W)},
        {1, 1, 0, 0, 2, E().Bets({43, 45}, L), E().Bets({56, 61, 62, 63, 64}, W)},
        {1, 2, 0, 0, 12, E().Bets({43, 45}, L), E().Bets({46, 57, 61, 62, 63, 64, 48}, W)},
        {1, 2, 6, 6, 12, E().Bet(45, L), E().Bets({57, 61, 62, 63, 64, 48}, W)},
        {1, 3, 6, 6, 12, E().Pair(7, L, 13, L2).Bets({1, 52}, L),
         E().Pair(19, W, 25, W2).Bets({31, 37, 67}, W).Moves(19, 7)},
        {2, 2, 0, 0, 12, E().Pair(7, L, 13, L2).Bet(1, L),
         E().Pair(19, W, 25, W2).Bets({31, 37, 52, 71}, W).Moves(19, 7)},
        {1, 4, 6, 6, 12, E().Pair(8, L, 14, L2).Bet(2, L),
         E().Pair(20, W, 26, W2).Bets({32, 38, 68}, W).Moves(20, 8)},
        {2, 3, 6, 6, 12, E().Pair(8, L, 14, L2).Bet(2, L),
         E().Pair(20, W, 26, W2).Bets({32, 38, 72}, W).Moves(20, 8)},
        {1, 5, 8, 8, 12, E().Pair(9, L, 15, L2).Bets({3, 53}, L),
         E().Pair(21, W, 27, W2).Bets({33, 39, 50, 90, 69}, W).Moves(21, 9)},
        {2, 4, 6, 6, 12, E().Pair(46, L, 47, L2).Pair(9, L, 15, L2).Bets({3, 53}, L),
         E().Pair(21, W, 27, W2).Bets({33, 39, 50, 90, 73}, W).Moves(21, 9)},
        {3, 3, 0, 0, 12, E().Pair(9, L, 15, L2).Bet(3, L),
         E().Pair(21, W, 27, W2).Bets({33, 39, 50, 90, 53, 76}, W).Moves(21, 9)},
        {1, 6, 0, 0, 12,
         E().Bet(46, L)
             .RangeWithOdds(19, 24, L, L2)
             .Bets({48, 50, 51}, L)
             .Range(52, 55, L)
             .Range(31, 42, L)
             .Range(84, 87, L),
         E().Bet(43, W).RangeWithOdds(7, 12, W, W2).Range(1, 6, W).Bets({90, 58, 64, 70, 89}, W)},
        {2, 5, 6, 0, 12,
         E().Pair(43, L, 44, L2)
             .RangeWithOdds(19, 24, L, L2)
             .Bets({48, 50, 51}, L)
             .Range(52, 55, L)
             .Range(31, 42, L)
             .Range(84, 87, L),
         E().Bet(45, W)
             .Pair(46, W, 47, W2)
             .RangeWithOdds(7, 12, W, W2)
             .Range(1, 6, W)
             .Bets({90, 58, 64, 74, 88}, W)
             .Bet(89, W2)
             .Bet(93, W)},
        {2, 6, 6, 6, 12, E().Pair(10, L, 16, L2).Bets({4, 54}, L),
         E().Pair(22, W, 28, W2).Bets({34, 40, 51, 90, 75}, W).Moves(22, 10)},
        {3, 5, 6, 6, 12, E().Pair(10, L, 16, L2).Bets({4, 54}, L),
         E().Pair(22, W, 28, W2).Bets({34, 40, 51, 90, 78}, W).Moves(22, 10)},
        {4, 4, 8, 8, 12, E().Pair(46, L, 47, L2).Pair(10, L, 16, L2).Bet(4, L),
         E().Pair(22, W, 28, W2).Bets({34, 40, 51, 90, 54, 80}, W).Moves(22, 10)},
        {3, 6, 6, 6, 12, E().Pair(11, L, 17, L2).Bet(5, L),
         E().Pair(23, W, 29, W2).Bets({35, 41, 79}, W).Moves(23, 11)},
        {4, 5, 0, 0, 12, E().Pair(11, L, 17, L2).Bet(5, L),
         E().Pair(23, W, 29, W2).Bets({35, 41, 81}, W).Moves(23, 11)},
        {4, 6, 6, 6, 12, E().Pair(12, L, 18, L2).Bets({6, 55}, L),
         E().Pair(24, W, 30, W2).Bets({36, 42, 82}, W).Moves(24, 12)},
        {5, 5, 6, 6, 12, E().Pair(12, L, 18, L2).Bet(6, L),
         E().Pair(24, W, 30, W2).Bets({36, 42, 55, 83}, W).Moves(24, 12)},
        {5, 6, 0, 0, 12, E().Bets({46, 48}, L), E().Bets({43, 59, 62, 45, 63, 64}, W)},
        {5, 6, 6, 6, 12, E().Bet(48, L), E().Bets({59, 62, 45, 63, 64}, W)},
        {6, 6, 0, 0, 12, E().Bets({43, 45}, L), E().Bets({60, 61, 62, 63, 64}, W)},
        {6, 6, 0, 0, 2, E().Bets({43, 45}, L), E().Bets({46, 60, 61, 62, 63, 64, 48}, W)},
        {6, 6, 6, 6, 2, E().Bet(45, L), E().Bets({60, 61, 62, 63, 64, 48}, W)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " point " << c.pointBefore
                                        << " prior " << c.priorPoint << " bar " << c.bar);
        g.BarNumber = c.bar;
        g.SmallTallRolled = g.RollsWithoutSeven = 0;
        Decide(c.d1, c.d2, c.pointBefore, c.priorPoint);
        const auto field = std::find(calls.begin(), calls.end(), Row(49, W));
        ASSERT_NE(field, calls.end());
        EXPECT_EQ(std::vector<RulesCall>(calls.begin(), field), c.losing.calls);
        const bool pointMade = c.d1 + c.d2 == c.pointBefore;
        std::vector<RulesCall> winning;
        for (auto it = field; it != calls.end(); ++it) {
            if (it->outcome < 0) continue;
            if (it->bet == 49 || it->bet == 65 || it->bet == 66 ||
                (it->bet >= 84 && it->bet <= 87) || it->bet == 91 || it->bet == 92)
                continue;
            if (pointMade && (it->bet == 43 || it->bet == 44)) continue;
            winning.push_back(*it);
        }
        EXPECT_EQ(winning, c.winning.calls);
    }
}

// The one-roll bets lose on every roll they do not win, for all 36 dice: the single
// numbers, Craps (wins 2, 3, 12), C and E (2, 3, 11, 12), Horn (2, 3, 11, 12), World
// (those and 7), Over 7 and Under 7, and each hop bet 67 to 83 on any dice but its own.
TEST_F(Decisions, EveryOneRollBetLosesOnEveryDiceItDoesNotWin) {
    const int hops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                             {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            SCOPED_TRACE(testing::Message() << d1 << "-" << d2);
            const int t = d1 + d2;
            std::vector<int> expected;
            const int singles[5][2] = {{56, 2}, {57, 3}, {58, 7}, {59, 11}, {60, 12}};
            for (const auto& s : singles)
                if (t != s[1]) expected.push_back(s[0]);
            if (t >= 4 && t <= 11) expected.push_back(61);
            if (t >= 4 && t <= 10) expected.push_back(62);
            if (t >= 4 && t <= 10) expected.push_back(63);
            if (t >= 4 && t <= 10 && t != 7) expected.push_back(64);
            if (t <= 7) expected.push_back(65);
            if (t >= 7) expected.push_back(66);
            for (int h = 0; h < 17; ++h) {
                const bool shows = (d1 == hops[h][0] && d2 == hops[h][1]) ||
                                   (d1 == hops[h][1] && d2 == hops[h][0]);
                if (!shows) expected.push_back(67 + h);
            }
            std::sort(expected.begin(), expected.end());
            Decide(d1, d2, 6, 6);
            std::vector<int> lost;
            for (const RulesCall& c : calls)
                if (c.kind == Kind::DecideRow && c.outcome == L && c.bet >= 56 && c.bet <= 83)
                    lost.push_back(c.bet);
            std::sort(lost.begin(), lost.end());
            EXPECT_EQ(lost, expected);
        }
    }
}

TEST_F(Decisions, FirstRollAfterThePointDecidesPointSevenBets) {
    Decide(2, 3, 6, 0);  // a 5 on the first roll after the point of 6
    EXPECT_NE(std::find(calls.begin(), calls.end(), Row(88, L)), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), Row(89, L)), calls.end());
    Decide(2, 5, 6, 0);  // a 7 on it: Point 7 wins, 7 Point 7 on its Point 7 row
    EXPECT_NE(std::find(calls.begin(), calls.end(), Row(88, W)), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), Row(89, W2)), calls.end());
}

// All Small paid keeps its marks while a Make All bet is on the table; a negative amount
// a loaded game left on Make All is no bet.
TEST_F(Decisions, AllSmallPaidWhileMakeAllKeepsTheMarks) {
    GameState& g = gs();
    for (const auto& [makeAll, kept] : {std::pair{5, 0x7C}, {-5, 0}}) {
        SCOPED_TRACE(makeAll);
        for (int seat = 1; seat <= 8; ++seat) g.BetAmount(seat, 86) = Money::FromWhole(makeAll);
        g.SmallTallRolled = (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5);
        Decide(3, 3, 8, 8);  // the 6 completes the small numbers
        EXPECT_NE(std::find(calls.begin(), calls.end(), Row(84, W)), calls.end());
        EXPECT_EQ(g.SmallTallRolled & 0x7C, kept);
    }
}

// A negative amount a loaded game left on a bet is an amount the rules decide: its row, and
// a pair of which it holds one bet, are asked for like any other.
TEST_F(Decisions, ANegativeAmountIsDecidedLikeAnyOther) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= 93; ++bet) g.BetAmount(seat, bet) = Money();
    g.BetAmount(4, 49) = Money::FromWhole(-5);  // Field
    g.BetAmount(7, 20) = Money::FromWhole(-6);  // Come 5
    Decide(2, 3, 6, 6);
    EXPECT_EQ(calls, Expected().Bet(49, W).Pair(20, W, 26, W2).Moves(20, 8).calls);
}

// The marks of the small (2 to 6) and tall (8 to 12) totals rolled: kept and added to
// while All Small, All Tall or Make All is on the table, each kind by its own bets, and
// cleared when none of them is; the run of rolls without a seven while 4 Rolls No 7 is.
TEST_F(Decisions, ProgressMarksByTotalAndTheBetsOnTheTable) {
    GameState& g = gs();
    constexpr int kStart = (1 << 3) | (1 << 9);  // a 3 and a 9 marked
    struct Case {
        int held;  // the one of bets 84 to 86 on the table, 0 for none
        int total;
        int marks;
        int amount = 5;  // of the bet held; a negative one, as a loaded game may hold, is none
    } cases[] = {
        {84, 4, (1 << 3) | (1 << 4)},  {84, 9, 1 << 3},
        {85, 4, 1 << 9},               {85, 12, (1 << 9) | (1 << 12)},
        {86, 2, kStart | (1 << 2)},    {86, 6, kStart | (1 << 6)},
        {86, 7, kStart},               {86, 8, kStart | (1 << 8)},
        {0, 5, 0},                     {0, 10, 0},
        {86, 4, 0, -5},                {85, 12, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " " << c.total);
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet = 84; bet <= 87; ++bet) g.BetAmount(seat, bet) = Money();
        if (c.held != 0) g.BetAmount(5, c.held) = Money::FromWhole(c.amount);
        g.SmallTallRolled = kStart;
        g.DiceTotal = c.total;
        AdvanceProgressMarks();
        EXPECT_EQ(g.SmallTallRolled, c.marks);
    }
    // Without the special bets nothing is marked or cleared.
    g.UseSpecialPropBets = 0;
    g.SmallTallRolled = kStart;
    g.DiceTotal = 4;
    AdvanceProgressMarks();
    EXPECT_EQ(g.SmallTallRolled, kStart);
    g.UseSpecialPropBets = -1;
    // 4 Rolls No 7 counts its rolls, and a seven or its absence from the table restarts it.
    struct Run {
        bool held;
        int total, after;
        int amount = 5;
    } runs[] = {{true, 6, 3}, {true, 7, 0}, {false, 6, 0}, {true, 6, 0, -5}};
    for (const Run& r : runs) {
        SCOPED_TRACE(::testing::Message() << r.held << " " << r.total << " " << r.amount);
        g.BetAmount(8, 87) = r.held ? Money::FromWhole(r.amount) : Money();
        g.RollsWithoutSeven = 2;
        g.DiceTotal = r.total;
        AdvanceProgressMarks();
        EXPECT_EQ(g.RollsWithoutSeven, r.after);
    }
}

TEST_F(Decisions, FourRollsNoSevenPaysOnTheFourth) {
    GameState& g = gs();
    for (int roll = 1; roll <= 4; ++roll) Decide(2, 2, 8, 8);
    EXPECT_NE(std::find(calls.begin(), calls.end(), Row(87, W)), calls.end());
    EXPECT_EQ(g.RollsWithoutSeven, 0);
}

TEST_F(Decisions, NewPointTakesDownPlaceBetsOnlyWithALineBet) {
    GameState& g = gs();
    std::vector<std::pair<int, int>> removed;
    WatchRulesCalls([&removed](const RulesCall& call) {
        if (call.kind == Kind::TakeDown) removed.emplace_back(call.seat, call.bet);
    });
    g.AutoDownPlaceBets(2) = -1;
    g.AutoDownPlaceBets(3) = -1;
    g.BetAmount(3, 43) = Money();
    Decide(4, 4, 0, 0);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{2, 34}, {2, 40}}));
}

// A new point takes full odds behind a Pass Line bet and lays full odds behind a Don't
// Pass bet for each seat that asks for it, the first and last seats included, and for no
// seat without the line bet.
TEST_F(Decisions, NewPointSetsFullOddsForTheSeatsThatAskForThem) {
    GameState& g = gs();
    std::vector<std::pair<int, int>> raised;
    WatchRulesCalls([&raised](const RulesCall& call) {
        if (call.kind == Kind::SetToMaximum) raised.emplace_back(call.seat, call.bet);
    });
    g.AutoTakeFullOdds(1) = g.AutoTakeFullOdds(4) = -1;
    g.AutoLayFullOdds(8) = g.AutoLayFullOdds(5) = -1;
    g.BetAmount(4, 43) = Money();  // no Pass Line bet
    g.BetAmount(5, 46) = Money();  // no Don't Pass bet
    Decide(5, 4, 0, 0);
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1, 44}, {8, 47}}));
    raised.clear();
    Decide(5, 4, 9, 9);  // the point made: no new point
    EXPECT_TRUE(raised.empty());
}

TEST_F(Decisions, SevenOutPassesTheDiceAndEndsTheHand) {
    GameState& g = gs();
    g.RollEventCounts(0, 0) = 5;
    Decide(3, 4, 6, 6);
    EXPECT_EQ(g.RollEventCounts(0, 0), 0);
    EXPECT_EQ(g.LastShooter, 1);
    EXPECT_EQ(g.Shooter, 8);  // the seat below 1, wrapping to 8
    EXPECT_EQ(g.OriginalShooter, 8);
}

// After the decisions every seat 1 to 8, seated or not, adds its bankroll to its sum and
// raises its high and lowers its low in the current hand, current session and all
// sessions columns; the last hand's and last session's columns are left alone.
TEST_F(Decisions, BankrollHighsAndLowsForEverySeatAndPeriod) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const Money b = Money::FromWhole(100 * seat);
        g.Bankroll(seat) = b;
        g.BankrollSum(seat) = Money::FromWhole(seat);
        for (const int period : {0, 1, 2, 3, 4}) {
            const int c = seat + 9 * period;
            // Alternately one below and one above the bankroll, for highs and lows alike.
            const Money near =
                (seat + period) % 2 == 0 ? b - Money::FromWhole(1) : b + Money::FromWhole(1);
            g.HighBankroll(c) = near;
            g.LowBankroll(c) = near;
        }
    }
    Decide(2, 3, 6, 6);
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        const Money b = Money::FromWhole(100 * seat);
        EXPECT_EQ(g.BankrollSum(seat), b + Money::FromWhole(seat));
        for (const int period : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(period);
            const int c = seat + 9 * period;
            const bool below = (seat + period) % 2 == 0;
            const Money near = below ? b - Money::FromWhole(1) : b + Money::FromWhole(1);
            const bool kept = period == 1 || period == 3;
            EXPECT_EQ(g.HighBankroll(c), kept || !below ? near : b);
            EXPECT_EQ(g.LowBankroll(c), kept || below ? near : b);
        }
    }
}

// The decisions call the rules through what is in place at the roll: an observer put in
// place between rolls, or the rules put back, is what runs.
TEST_F(Decisions, AnObserverReplacedBetweenRollsIsWhatRuns) {
    const auto refill = [] {
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet = 1; bet <= 93; ++bet) gs().BetAmount(seat, bet) = Money::FromWhole(5);
    };
    const auto record = [this](const RulesCall& call) { calls.push_back(call); };
    for (int round = 0; round < 2; ++round) {
        rollRulesCalls() = RollRulesCalls{};
        refill();
        Decide(3, 4, 6, 6);
        EXPECT_TRUE(calls.empty()) << "round " << round;
        WatchRulesCalls(record);
        refill();
        Decide(3, 4, 6, 6);
        EXPECT_FALSE(calls.empty()) << "round " << round;
    }
}

}  // namespace
}  // namespace kv::test
