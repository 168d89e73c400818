// The odds of the multi-roll propositions, checked against computations of this test's
// own: a dynamic program over the totals collected for the "all" bets, and the hand
// followed roll by roll for Sharp Shooter, Ride The Line and Fire.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "odds_test_support.h"
#include "rules/house_advantage.h"
#include "rules/multi_roll_odds.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

using Chances = std::array<double, 13>;

// ---- The "all" bets by dynamic program over the set of totals already rolled.

struct AllOdds {
    double win = 0;
    double rolls = 0;  // expected rolls until the bet is decided
};

AllOdds CollectBeforeSeven(const Chances& p, const std::vector<int>& totals) {
    const int n = static_cast<int>(totals.size());
    const int full = (1 << n) - 1;
    std::vector<double> win(full + 1), rolls(full + 1);
    win[full] = 1;
    for (int have = full - 1; have >= 0; --have) {
        // Rolls that neither add a total nor are a seven change nothing.
        double change = p[7];
        double winSum = 0, rollSum = 0;
        for (int i = 0; i < n; ++i) {
            if (have & (1 << i)) continue;
            change += p[totals[i]];
            winSum += p[totals[i]] * win[have | (1 << i)];
            rollSum += p[totals[i]] * rolls[have | (1 << i)];
        }
        win[have] = winSum / change;
        rolls[have] = (1 + rollSum) / change;
    }
    return {win[0], rolls[0]};
}

const std::vector<int> kSmall = {2, 3, 4, 5, 6};
const std::vector<int> kTall = {8, 9, 10, 11, 12};
const std::vector<int> kAll = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

// ---- A shooter's hand, roll by roll.
//
// The hand is in the come-out (phase 0) or on point kPoints[phase - 1]; alongside runs
// a counter of the bet's own. A come-out 7 or 11 calls onNatural, a point made calls
// onPointMade; a seven on a point ends the hand with the counter as it stands.

struct Hand {
    std::vector<double> endsWith;  // chance that the hand ends with each counter value
    double length = 0;             // expected rolls
};

Hand FollowHand(const Chances& p, int counters, const std::function<int(int)>& onNatural,
                const std::function<int(int, int)>& onPointMade) {
    const std::array<int, 6> points = {4, 5, 6, 8, 9, 10};
    Hand hand;
    hand.endsWith.assign(counters, 0);
    std::vector<std::vector<double>> alive(7, std::vector<double>(counters, 0));
    alive[0][0] = 1;
    for (int roll = 0; roll < 5000; ++roll) {
        double mass = 0;
        for (const auto& phase : alive)
            for (double m : phase) mass += m;
        if (mass < 1e-18) break;
        hand.length += mass;
        std::vector<std::vector<double>> next(7, std::vector<double>(counters, 0));
        for (int c = 0; c < counters; ++c) {
            const double comeOut = alive[0][c];
            next[0][onNatural(c)] += comeOut * (p[7] + p[11]);
            next[0][c] += comeOut * (p[2] + p[3] + p[12]);
            for (int i = 0; i < 6; ++i) next[i + 1][c] += comeOut * p[points[i]];
            for (int i = 0; i < 6; ++i) {
                const double on = alive[i + 1][c];
                next[0][onPointMade(c, i)] += on * p[points[i]];
                hand.endsWith[c] += on * p[7];
                next[i + 1][c] += on * (1 - p[points[i]] - p[7]);
            }
        }
        alive = next;
    }
    return hand;
}

Hand SharpShooterHand(const Chances& p) {
    return FollowHand(
        p, 11, [](int c) { return c; }, [](int c, int) { return std::min(c + 1, 10); });
}
Hand RideTheLineHand(const Chances& p) {
    return FollowHand(
        p, 12, [](int c) { return std::min(c + 1, 11); },
        [](int c, int) { return std::min(c + 1, 11); });
}
// The counter is the set of points made; the result is by how many.
std::array<double, 7> FireByCount(const Chances& p, double* length = nullptr) {
    const Hand hand = FollowHand(
        p, 64, [](int made) { return made; }, [](int made, int i) { return made | (1 << i); });
    std::array<double, 7> byCount{};
    for (int made = 0; made < 64; ++made)
        byCount[std::popcount(unsigned(made))] += hand.endsWith[made];
    if (length) *length = hand.length;
    return byCount;
}

class MultiRollOdds : public FreshGame {
protected:
    // Makes row `row` pay 1 and every other row of the table 0, so that the expected
    // value per decision is the chance of that row.
    template <std::size_t Rows>
    void OnlyRowPays(PayoffTable<Rows>& table, int first, int last, int row) {
        for (int r = first; r <= last; ++r) SetPayoff(table, r, r == row ? 1 : 0, 1);
    }
    double SharpShooterChance(int row) {
        OnlyRowPays(gs().SharpShooterPayoffs, 1, 11, row);
        double evRoll, evDecision, rolls, sdRoll, sdDecision;
        FigureSharpShooterOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
        return evDecision;
    }
    double RideTheLineChance(int row) {
        OnlyRowPays(gs().RideTheLinePayoffs, 1, 12, row);
        double evRoll, evDecision, rolls, sdRoll, sdDecision;
        FigureRideTheLineOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
        return evDecision;
    }

    void ExpectAllBetsMatch(const Chances& p) {
        struct Bet {
            const char* name;
            void (*figure)(double&, double&, double&);
            const std::vector<int>* totals;
        };
        for (const Bet& bet : {Bet{"all small", FigureAllSmallOdds, &kSmall},
                               Bet{"all tall", FigureAllTallOdds, &kTall},
                               Bet{"make all", FigureMakeAllOdds, &kAll}}) {
            SCOPED_TRACE(bet.name);
            double win = 0, lose = 0, rolls = 0;
            bet.figure(win, lose, rolls);
            const AllOdds expected = CollectBeforeSeven(p, *bet.totals);
            EXPECT_NEAR(win, expected.win, 1e-10);
            EXPECT_NEAR(lose, 1 - expected.win, 1e-12);
            EXPECT_NEAR(rolls, expected.rolls, 1e-9);
        }
    }

    void ExpectHandBetsMatch(const Chances& p) {
        const Hand sharp = SharpShooterHand(p);
        for (int row = 1; row <= 11; ++row) {
            SCOPED_TRACE(row);
            EXPECT_NEAR(SharpShooterChance(row), sharp.endsWith[row - 1], 1e-12);
        }
        const Hand ride = RideTheLineHand(p);
        for (int row = 1; row <= 12; ++row) {
            SCOPED_TRACE(row);
            EXPECT_NEAR(RideTheLineChance(row), ride.endsWith[row - 1], 1e-12);
        }
        double length = 0;
        const std::array<double, 7> fire = FireByCount(p, &length);
        std::array<double, 7> F{};
        ASSERT_TRUE(FireDistribution(F));
        for (int n = 0; n <= 6; ++n) {
            SCOPED_TRACE(n);
            EXPECT_NEAR(F[n], fire[n], 1e-12);
        }
        double evRoll, evDecision, rolls, sdRoll, sdDecision;
        FigureFireOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
        EXPECT_NEAR(rolls, length, 1e-9);
        EXPECT_NEAR(sharp.length, length, 1e-9);
    }
};

TEST_F(MultiRollOdds, AllBetsWithTrueDice) {
    double win = 0, lose = 0, rolls = 0;
    FigureAllSmallOdds(win, lose, rolls);
    EXPECT_DOUBLE_EQ(win, 0.0263539092);
    EXPECT_NEAR(rolls, 5.8419, 5e-5);
    FigureAllTallOdds(win, lose, rolls);
    EXPECT_DOUBLE_EQ(win, 0.0263539092);
    EXPECT_NEAR(rolls, 5.8419, 5e-5);
    FigureMakeAllOdds(win, lose, rolls);
    EXPECT_DOUBLE_EQ(win, 0.0052577041);
    EXPECT_NEAR(rolls, 5.9685, 5e-5);
    ExpectAllBetsMatch(FairTotalChances());
}

TEST_F(MultiRollOdds, AllBetsWithLoadedDice) {
    const PairWeights weights = SevenHeavyWeights();
    LoadTable(weights);
    ExpectAllBetsMatch(TotalChances(weights));
}

TEST_F(MultiRollOdds, AllBetsTakeTheCombinationCellsNotTheTotalCells) {
    LoadTable(SevenHeavyWeights());
    double before[3];
    FigureAllSmallOdds(before[0], before[1], before[2]);
    gs().ProbMatrix.Weight(1, 1) = 50000;  // the total 2's own cell
    double after[3];
    FigureAllSmallOdds(after[0], after[1], after[2]);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
}

TEST_F(MultiRollOdds, AllBetsWithoutASeven) {
    // No seven: All Small always wins, after the rolls it takes to see 2 to 6.
    const PairWeights noSeven = WeightsBy([](int a, int b) {
        return a + b == 7 ? 0 : (a + b) % 2 == 0 ? 3400 : 3300;
    });
    LoadTable(noSeven);
    const Chances p = TotalChances(noSeven);
    ASSERT_EQ(p[7], 0);
    for (auto figure : {FigureAllSmallOdds, FigureAllTallOdds, FigureMakeAllOdds}) {
        double win = 0, lose = 9, rolls = 0;
        figure(win, lose, rolls);
        EXPECT_EQ(win, 1);
        EXPECT_EQ(lose, 0);
    }
    double win, lose, rolls;
    FigureAllSmallOdds(win, lose, rolls);
    EXPECT_NEAR(rolls, CollectBeforeSeven(p, kSmall).rolls, 1e-9);
    FigureMakeAllOdds(win, lose, rolls);
    EXPECT_NEAR(rolls, CollectBeforeSeven(p, kAll).rolls, 1e-9);

    // ... unless one of them can never come: then nothing decides the bet.
    gs().ProbMatrix.Weight(1, 2) = 0;  // the pair 1-1
    win = lose = rolls = 9;
    FigureAllSmallOdds(win, lose, rolls);
    EXPECT_EQ(win, 0);
    EXPECT_EQ(lose, 0);
    EXPECT_EQ(rolls, 0);
    // The bet's figures are then all zero, without an error.
    const BetFigures f = FigureAdvantage(84);
    EXPECT_EQ(f.EVPerDecision, 0);
    EXPECT_EQ(f.EVPerRoll, 0);
    EXPECT_EQ(f.RollsPerDecision, 0);
    EXPECT_EQ(LastErrorText(), "");
    // All Tall is unaffected by the 2.
    FigureAllTallOdds(win, lose, rolls);
    EXPECT_EQ(win, 1);
}

TEST_F(MultiRollOdds, HandBetsAndFireWithTrueDice) {
    const double handLength = 1671.0 / 196;  // 8.5255...
    double evRoll, evDecision, rolls, sdRoll, sdDecision;
    FigureSharpShooterOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
    EXPECT_NEAR(rolls, handLength, 1e-12);
    EXPECT_NEAR(rolls, 8.5255, 5e-5);
    // One point made or not: L = 0.40606, so no point made 0.59394.
    EXPECT_NEAR(SharpShooterChance(1), 0.59394, 5e-6);
    EXPECT_NEAR(SharpShooterChance(2), 0.59394 * 0.40606, 5e-6);
    // Ride The Line passes with U = 0.55455.
    EXPECT_NEAR(RideTheLineChance(1), 1 - 0.55455, 5e-6);
    std::array<double, 7> F{};
    ASSERT_TRUE(FireDistribution(F));
    EXPECT_NEAR(F[0], 0.59394, 5e-6);
    EXPECT_NEAR(F[6], 0.00016243, 5e-9);
    double sum = 0;
    for (double f : F) sum += f;
    EXPECT_NEAR(sum, 1, 1e-15);
    ExpectHandBetsMatch(FairTotalChances());
}

TEST_F(MultiRollOdds, HandBetsAndFireWithLoadedDice) {
    const PairWeights weights = SevenHeavyWeights();
    LoadTable(weights);
    ExpectHandBetsMatch(TotalChances(weights));
}

TEST_F(MultiRollOdds, FireRowKIsKPointsMade) {
    // The default Fire table pays 24 for 4 points, 249 for 5 and 999 for 6 (rows 4 to 6).
    std::array<double, 7> F{};
    ASSERT_TRUE(FireDistribution(F));
    double expected = 0;
    for (int k = 0; k <= 6; ++k) {
        expected += F[k] * gs().FirePayoffs(WonAmount, k).ToDouble() /
                    gs().FirePayoffs(StakeAmount, k).ToDouble();
    }
    double evRoll, evDecision, rolls, sdRoll, sdDecision;
    FigureFireOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
    EXPECT_NEAR(evDecision, expected, 1e-15);
    EXPECT_NEAR(evRoll, expected / rolls, 1e-15);
    // Row 0 is the hand without a point made, by far the likeliest line.
    SetPayoff(gs().FirePayoffs, 0, 0, 1);
    FigureFireOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
    EXPECT_NEAR(evDecision, expected + F[0], 1e-15);
}

TEST_F(MultiRollOdds, FireWithoutPointsWritesNothing) {
    LoadTable(WeightsBy([](int a, int b) {
        const int t = a + b;
        return t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10 ? 0 : 5000;
    }));
    double evRoll = 1, evDecision = 2, rolls = 3, sdRoll = 4, sdDecision = 5;
    FigureFireOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
    EXPECT_EQ(evRoll, 1);
    EXPECT_EQ(evDecision, 2);
    EXPECT_EQ(rolls, 3);
    EXPECT_EQ(sdRoll, 4);
    EXPECT_EQ(sdDecision, 5);
    std::array<double, 7> F{};
    EXPECT_FALSE(FireDistribution(F));
}

TEST_F(MultiRollOdds, WithZeroOutcomesCountedAHandIsStillAHandLong) {
    gs().CountZeroOutcomes = -1;
    for (int bet : {91, 92, 93}) {
        SCOPED_TRACE(bet);
        gs().CountZeroOutcomes = 0;
        const BetFigures perHand = FigureAdvantage(bet);
        gs().CountZeroOutcomes = -1;
        const BetFigures perRoll = FigureAdvantage(bet);
        EXPECT_EQ(perRoll.EVPerDecision, perRoll.EVPerRoll);
        EXPECT_EQ(perRoll.SDPerDecision, perRoll.SDPerRoll);
        EXPECT_EQ(perRoll.RollsPerDecision, perHand.RollsPerDecision);
        EXPECT_EQ(perRoll.EVPerRoll, perHand.EVPerRoll);
        EXPECT_EQ(perRoll.SDPerRoll, perHand.SDPerRoll);
    }
}

TEST_F(MultiRollOdds, APayoffChangeMovesOnlyItsOwnBet) {
    std::vector<BetFigures> before;
    for (int bet = 1; bet <= 93; ++bet) before.push_back(FigureAdvantage(bet));
    SetPayoff(gs().SharpShooterPayoffs, 5, 20, 1);
    for (int bet = 1; bet <= 93; ++bet) {
        SCOPED_TRACE(bet);
        const BetFigures after = FigureAdvantage(bet);
        if (bet == 91) {
            EXPECT_GT(after.EVPerDecision, before[bet - 1].EVPerDecision);
            EXPECT_EQ(after.RollsPerDecision, before[bet - 1].RollsPerDecision);
        } else {
            EXPECT_EQ(after.EVPerDecision, before[bet - 1].EVPerDecision);
            EXPECT_EQ(after.SDPerDecision, before[bet - 1].SDPerDecision);
        }
    }
}

TEST_F(MultiRollOdds, AnUnfinishableHandIsAFaultOfTheBet) {
    // No seven: a hand never ends. Sharp Shooter and Ride The Line divide by the
    // seven-out chance of 0; FigureAdvantage turns that into zeros and the error text.
    LoadTable(WeightsBy([](int a, int b) { return a + b == 7 ? 0 : 3333; }));
    double evRoll, evDecision, rolls, sdRoll, sdDecision;
    EXPECT_THROW(FigureRideTheLineOdds(evRoll, evDecision, rolls, sdRoll, sdDecision),
                 RunTimeError);
    const BetFigures f = FigureAdvantage(92);
    EXPECT_EQ(f.RollsPerDecision, 0);
    EXPECT_EQ(LastErrorText(), "Division by zero, Error #11\r occurred at: Figure Advantage");
}

}  // namespace
}  // namespace kv::test
