// Comps of a statistics column: the running totals, the three bases, and the loaded-dice
// switch that must come back on however the call ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "odds_test_support.h"
#include "rules/comps.h"
#include "rules/house_advantage.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

constexpr int kSeat3Session = 3 + 9 * kCurrentSession;

class Comps : public FreshGame {
protected:
    void Decided(int bet, double count, double amount, int column = kSeat3Session) {
        gs().BetDecidedStats(column, bet, 1) = Money::FromDouble(count);
        gs().BetDecidedStats(column, bet, 2) = Money::FromDouble(amount);
    }
    void Compute(int column = kSeat3Session) {
        ComputeComps(value, wagered, decisions, rolls, theoretical, actionTime, column);
    }

    double value = -1;
    Money wagered;
    std::int64_t decisions = 0;
    std::int64_t rolls = 0;
    double theoretical = 0;
    Money actionTime = Money::FromWhole(7);
};

TEST_F(Comps, NoDecidedCompBetsLeavesTheTotalsAndCountsTheRolls) {
    gs().PlayerRolls(kSeat3Session) = 40;
    Decided(44, 3, 30);  // Pass Line Odds does not count for comps
    Decided(33, 2, 0);   // nothing decided in amount
    Decided(32, 2, -5);
    for (int basis : {0, 1}) {
        SCOPED_TRACE(basis);
        gs().CompsBasis = basis;
        wagered = Money();
        decisions = rolls = 0;
        theoretical = 0;
        Compute();
        EXPECT_EQ(wagered, Money());
        EXPECT_EQ(decisions, 0);
        EXPECT_EQ(rolls, 40);
        EXPECT_EQ(theoretical, 0);
        EXPECT_EQ(actionTime, Money());
        EXPECT_EQ(value, 0);
    }
}

// Every bet 1 to 93 is looked at: with the default comp bets (all but the odds bets 13 to
// 18, 25 to 30, 44 and 47) a column whose only decided bet is that one counts its action
// and its theoretical result, or nothing.
TEST_F(Comps, EveryBetCountsByItsCompFlag) {
    for (int bet = 1; bet <= 93; ++bet) {
        SCOPED_TRACE(bet);
        const bool odds =
            (bet >= 13 && bet <= 18) || (bet >= 25 && bet <= 30) || bet == 44 || bet == 47;
        gs().BetDecidedStats.Fill(Money());
        Decided(bet, 4, 100);
        wagered = Money();
        decisions = rolls = 0;
        theoretical = 0;
        Compute();
        EXPECT_EQ(wagered, odds ? Money() : Money::FromWhole(100));
        EXPECT_EQ(decisions, odds ? 0 : 4);
        EXPECT_DOUBLE_EQ(theoretical, odds ? 0 : 100 * FigureAdvantage(bet).EVPerDecision);
    }
}

TEST_F(Comps, TheThreeBases) {
    // Theoretical house vig: rate 30 of a theoretical loss of 10.
    theoretical = -10;
    Compute();
    EXPECT_DOUBLE_EQ(value, 3.0);

    // Total comp action: rate 30 of 1,000 wagered.
    gs().CompsBasis = 1;
    wagered = Money::FromWhole(1000);
    theoretical = 0;
    Compute();
    EXPECT_DOUBLE_EQ(value, 300.0);

    // Average action and time: 1,000 in 100 decisions over 240 rolls at 120 an hour is
    // an average of 10 for 2 hours.
    gs().CompsBasis = 2;
    wagered = Money::FromWhole(1000);
    decisions = 100;
    rolls = 240;
    Compute();
    EXPECT_EQ(actionTime, Money::FromWhole(20));
    EXPECT_DOUBLE_EQ(value, 6.0);
    // Both ends of the decisions: one decision is the whole 1,000 for 2 hours; none gives 0.
    for (const auto& [count, expected] : {std::pair<std::int64_t, long long>{1, 2000}, {0, 0}}) {
        decisions = count;
        Compute();
        EXPECT_EQ(actionTime, Money::FromWhole(expected)) << count;
    }

    // Any other basis is the theoretical one.
    gs().CompsBasis = 7;
    theoretical = -10;
    Compute();
    EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST_F(Comps, TheoreticalResultIsTheAmountTimesTheExpectationPerDecision) {
    Decided(43, 50, 1000);  // Pass Line
    Decided(33, 10, 120);   // Place 6
    gs().PlayerRolls(kSeat3Session) = 180;
    Compute();
    const double expected =
        1000 * FigureAdvantage(43).EVPerDecision + 120 * FigureAdvantage(33).EVPerDecision;
    EXPECT_DOUBLE_EQ(theoretical, expected);
    EXPECT_NEAR(theoretical, -1000 * 7.0 / 495 - 120.0 / 66, 1e-3);
    EXPECT_EQ(wagered, Money::FromWhole(1120));
    EXPECT_EQ(decisions, 60);
    EXPECT_EQ(rolls, 180);
    EXPECT_DOUBLE_EQ(value, -expected * 30 * 0.01);
    // 1,120 over 60 decisions, 1.5 hours.
    EXPECT_EQ(actionTime, Money::FromDouble(1120 * 1.5 / 60));
}

TEST_F(Comps, TotalsRunOnAcrossCallsAndColumns) {
    Decided(43, 50, 1000);
    gs().PlayerRolls(kSeat3Session) = 100;
    Compute();
    const double once = theoretical;
    Compute();
    EXPECT_EQ(wagered, Money::FromWhole(2000));
    EXPECT_EQ(decisions, 100);
    EXPECT_EQ(rolls, 200);
    EXPECT_DOUBLE_EQ(theoretical, 2 * once);

    // Decisions and rolls are 64-bit: Hyper-Drive passes 32 bits quickly.
    decisions = 3'000'000'000LL;
    rolls = 5'000'000'000LL;
    Compute();
    EXPECT_EQ(decisions, 3'000'000'050LL);
    EXPECT_EQ(rolls, 5'000'000'100LL);
}

TEST_F(Comps, TrueDiceForCompsAndTheTableBackOnAfterwards) {
    Decided(43, 50, 1000);
    Compute();
    const double fair = theoretical;
    const double fairEdge = FigureAdvantage(43).EVPerDecision;

    LoadTable(SevenHeavyWeights());
    ASSERT_NE(FigureAdvantage(43).EVPerDecision, fairEdge);
    theoretical = 0;
    Compute();
    EXPECT_DOUBLE_EQ(theoretical, fair);
    EXPECT_EQ(gs().ProbMatrixActive, -1);

    // Figured with the table when comps follow it.
    gs().CompsUseTrueProbs = 0;
    theoretical = 0;
    Compute();
    EXPECT_DOUBLE_EQ(theoretical, 1000 * FigureAdvantage(43).EVPerDecision);
    EXPECT_NE(theoretical, fair);
}

TEST_F(Comps, TheTableComesBackOnWhenTheCallFails) {
    LoadTable(SevenHeavyWeights());
    EXPECT_THROW(Compute(45), RunTimeError);  // no such column
    EXPECT_EQ(gs().ProbMatrixActive, -1);

    Decided(43, 50, 1000);
    gs().RollsPerHour = Money();
    EXPECT_THROW(Compute(), RunTimeError);
    EXPECT_EQ(gs().ProbMatrixActive, -1);
}

}  // namespace
}  // namespace kv::test
