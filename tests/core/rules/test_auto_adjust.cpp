#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "bet_fixture.h"
#include "rules/auto_adjust.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

struct AdjustCase {
    const char* what;
    int bet;
    int mode;  // AutoAdjustBetAmounts
    int bias;
    double amount, request, min, max;
    double expected;
    const char* note;             // MsgText afterwards
    const char* noteBefore = "";  // MsgText on entry, as ChangeBet leaves it
};

void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.what; }

class AdjustTest : public BetTable, public ::testing::WithParamInterface<AdjustCase> {};

// Place 6 pays 7 to 6 (unit 6), Place 5 pays 7 to 5 (unit 5).
TEST_P(AdjustTest, RoundsToAnAmountThatPaysExactly) {
    const AdjustCase& c = GetParam();
    GameState& g = gs();
    g.AutoAdjustBetAmounts(1) = c.mode;
    g.PlaceBias(1) = c.bias;
    g.BetAmount(1, c.bet) = M(c.amount);
    g.AcceptedChange = M(c.request);
    g.MinAllowedAmount = M(c.min);
    g.MaxAllowedAmount = M(c.max);
    g.MsgText = c.noteBefore;
    AutoAdjustBetForOdds(1, c.bet);
    EXPECT_EQ(g.AcceptedChange, M(c.expected)) << c.what;
    EXPECT_EQ(g.MsgText, c.note) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AdjustTest,
    ::testing::Values(
        AdjustCase{"empty bet, 5 rounds up to 6", 33, 1, 0, 0, 5, 1, 1000, 6, ""},
        AdjustCase{"30 + 25 goes to the nearer 54", 33, 1, 0, 30, 25, 1, 1000, 24, ""},
        AdjustCase{"tie goes up", 33, 1, 0, 0, 15, 1, 1000, 18, ""},
        AdjustCase{"reduction never becomes no change", 33, 1, 0, 12, -5, 1, 1000, -6, ""},
        AdjustCase{"100 minor", 33, 1, 0, 0, 100, 1, 1000, 102, ""},
        AdjustCase{"100 colour uses the 5 check", 33, 2, 0, 0, 100, 1, 1000, 90, ""},
        AdjustCase{"recheck 7 gives 6", 33, 1, 0, 7, 0, 1, 1000, -1, ""},
        AdjustCase{"recheck 9 gives 12", 33, 1, 0, 9, 0, 1, 1000, 3, ""},
        AdjustCase{"recheck colour 40 gives 30", 33, 2, 0, 40, 0, 1, 1000, -10, ""},
        AdjustCase{"multiple left alone", 33, 2, 0, 0, 36, 1, 1000, 36, ""},
        AdjustCase{"maximum", 33, 1, 0, 96, 4, 1, 100, 0,
                   "Maximum bet for proper odds payoff is: $96"},
        AdjustCase{"unable", 33, 1, 0, 0, 9, 8, 10, 10,
                   "Unable to auto-adjust bet for proper odds payoff."},
        AdjustCase{"unable colour", 33, 2, 0, 0, 9, 8, 10, 10,
                   "Unable to auto-adjust bet for proper odds payoff."},
        AdjustCase{"place 5 increase", 32, 1, 1, 0, 7, 1, 1000, 10, ""},
        AdjustCase{"place 5 decrease", 32, 1, 2, 0, 7, 1, 1000, 5, ""},
        AdjustCase{"place 5 decrease never gives no bet", 32, 1, 2, 0, 3, 1, 1000, 5, ""},
        AdjustCase{"place 5 reduction decrease", 32, 1, 2, 20, -8, 1, 1000, -5, ""},
        AdjustCase{"place 5 reduction increase", 32, 1, 1, 20, -8, 1, 1000, -10, ""},
        AdjustCase{"whole bet down passes", 33, 1, 0, 12, -12, 1, 1000, -12, ""},
        AdjustCase{"more than the whole bet down passes", 33, 1, 0, 12, -20, 1, 1000, -20, ""},
        AdjustCase{"place 5 increase leaves a multiple alone", 32, 1, 1, 0, 10, 1, 1000, 10, ""},
        AdjustCase{"a raise never becomes no change", 33, 1, 0, 6, 2.5, 1, 1000, 6, ""},
        AdjustCase{"recheck below the minimum takes the bet down", 33, 1, 0, 7, 0, 7, 1000, -7, ""},
        AdjustCase{"a minimum notice gains the payoff minimum", 33, 1, 0, 0, 5, 1, 1000, 6,
                   "Minimum bet is $5\r\rMinimum bet for proper odds payoff is: $6",
                   "Minimum bet is $5"},
        AdjustCase{"a maximum notice gains the payoff maximum", 33, 1, 0, 0, 5, 1, 1000, 6,
                   "Maximum bet is $1000\r\rMaximum bet for proper odds payoff is: $6",
                   "Maximum bet is $1000"},
        // 200,004 / 100,000 and 199,998 / 100,000 lie within half a ten-thousandth of 2 but
        // are not whole, so the nearer candidate is taken.
        AdjustCase{"quotients just off whole are not whole", 33, 1, 0, 100000, 100000, 1, 1000000,
                   99998, ""}));

TEST_F(BetTable, FullOddsAreRoundedWithThePlainUnitEvenInColourMode) {
    GameState& g = gs();
    g.Point = 6;
    g.Payoffs(MinimumUnit, 27) = M(5);  // 6 to 5 odds on the 6
    g.AutoAdjustBetAmounts(1) = 2;
    g.BetAmount(1, 44) = Money();
    g.AcceptedChange = M(52);
    g.MinAllowedAmount = M(1);
    g.MaxAllowedAmount = M(52);
    AutoAdjustBetForOdds(1, 44);
    // Plain unit 5: 50 and 55; 55 is above the maximum, so 50.
    EXPECT_EQ(g.AcceptedChange, M(50));
    // Minor correction stays minor: unit 6, 100 at its maximum gives 102 (too big) or 96,
    // where the colour of the 5 check would have given 90.
    g.Payoffs(MinimumUnit, 27) = M(6);
    g.AutoAdjustBetAmounts(1) = 1;
    g.AcceptedChange = M(100);
    g.MaxAllowedAmount = M(100);
    AutoAdjustBetForOdds(1, 44);
    EXPECT_EQ(g.AcceptedChange, M(96));
}

TEST_F(BetTable, ContractBetsRoundTowardTheirContract) {
    GameState& g = gs();
    g.Point = 6;  // the Pass Line follows Come 6, which pays 1 to 1: make it 7 to 6
    g.Payoffs(MinimumUnit, 21) = M(6);
    g.AutoAdjustBetAmounts(1) = 1;
    g.BetAmount(1, 43) = M(13);
    g.MinAllowedAmount = M(1);
    g.MaxAllowedAmount = M(1000);
    g.AcceptedChange = Money();  // a re-check of 13: the nearer 12 without a contract
    AutoAdjustBetForOdds(1, 43);
    EXPECT_EQ(g.AcceptedChange, M(-1));
    g.ContractBetAmount(1, 43) = M(13);  // 12 would be below the contract: up to 18
    g.AcceptedChange = Money();
    AutoAdjustBetForOdds(1, 43);
    EXPECT_EQ(g.AcceptedChange, M(5));

    g.Payoffs(MinimumUnit, 9) = M(6);  // Don't Come 6 in place of the Don't Pass
    g.ContractBetAmount(1, 46) = M(15);
    g.BetAmount(1, 46) = M(10);
    g.AcceptedChange = M(5);  // 15: up 18 is above the contract, so down to 12
    AutoAdjustBetForOdds(1, 46);
    EXPECT_EQ(g.AcceptedChange, M(2));
}

// Each bet of a bias group rounds by its own group's bias: with every candidate 5 apart,
// 7 on an empty bet becomes 10 with the group's bias "increase" while the other groups
// decrease, and 5 the other way round. The seats take turns.
TEST_F(BetTable, EachBetRoundsByTheBiasOfItsGroup) {
    GameState& g = gs();
    g.Point = 6;
    std::vector<std::pair<int, int>> bets;  // the bet and its group: 0 lay, 1 place, 2 do, 3 don't
    for (int bet = 1; bet <= 6; ++bet) bets.emplace_back(bet, 0);
    for (int bet = 31; bet <= 36; ++bet) bets.emplace_back(bet, 1);
    for (int bet = 25; bet <= 30; ++bet) bets.emplace_back(bet, 2);
    bets.emplace_back(44, 2);
    for (int bet = 13; bet <= 18; ++bet) bets.emplace_back(bet, 3);
    bets.emplace_back(47, 3);
    for (int row = 1; row <= 93; ++row) g.Payoffs(MinimumUnit, row) = M(5);
    for (const auto& [bet, group] : bets) {
        const int seat = 1 + bet % 8;
        g.AutoAdjustBetAmounts(seat) = 1;
        for (const auto& [own, others, expected] : {std::tuple{1, 2, 10}, {2, 1, 5}}) {
            std::int32_t* biases[4] = {&g.LayBias(seat), &g.PlaceBias(seat), &g.DoBias(seat),
                                       &g.DontBias(seat)};
            for (int k = 0; k < 4; ++k) *biases[k] = k == group ? own : others;
            g.BetAmount(seat, bet) = Money();
            g.AcceptedChange = M(7);
            g.MinAllowedAmount = M(1);
            g.MaxAllowedAmount = M(1000);
            AutoAdjustBetForOdds(seat, bet);
            EXPECT_EQ(g.AcceptedChange, M(expected)) << "bet " << bet << ", its bias " << own;
        }
    }
}

// The line bets round to the unit of the come bet on the point (their own unit, or the
// Come and Don't Come bets', without a point). Each row's unit is made different here; 1
// on an empty bet rounds up to one unit.
TEST_F(BetTable, LineBetsRoundToTheUnitOfTheComeBetOnThePoint) {
    GameState& g = gs();
    g.AutoAdjustBetAmounts(1) = 1;
    for (int i = 0; i < 6; ++i) {
        g.Payoffs(MinimumUnit, 19 + i) = M(10 + i);
        g.Payoffs(MinimumUnit, 25 + i) = M(20 + i);
        g.Payoffs(MinimumUnit, 7 + i) = M(30 + i);
        g.Payoffs(MinimumUnit, 13 + i) = M(40 + i);
    }
    for (auto [row, unit] : {std::pair{43, 90}, {46, 91}, {44, 50}, {47, 60}, {45, 70}, {48, 80}})
        g.Payoffs(MinimumUnit, row) = M(unit);
    const auto unitOf = [&g](int bet) {
        g.BetAmount(1, bet) = Money();
        g.AcceptedChange = M(1);
        g.MinAllowedAmount = M(1);
        g.MaxAllowedAmount = M(1000);
        AutoAdjustBetForOdds(1, bet);
        return g.AcceptedChange;
    };
    const int points[6] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i) {
        g.Point = points[i];
        EXPECT_EQ(unitOf(43), M(10 + i)) << "point " << points[i];
        EXPECT_EQ(unitOf(44), M(20 + i)) << "point " << points[i];
        EXPECT_EQ(unitOf(46), M(30 + i)) << "point " << points[i];
        EXPECT_EQ(unitOf(47), M(40 + i)) << "point " << points[i];
    }
    g.Point = 0;
    EXPECT_EQ(unitOf(43), M(70));
    EXPECT_EQ(unitOf(44), M(50));
    EXPECT_EQ(unitOf(46), M(80));
    EXPECT_EQ(unitOf(47), M(60));
}

TEST_F(BetTable, HyperDriveAdjustsButLeavesTheText) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    g.AutoAdjustBetAmounts(1) = 1;
    g.MsgText = "kept";
    g.AcceptedChange = M(4);
    g.BetAmount(1, 33) = M(96);
    g.MinAllowedAmount = M(1);
    g.MaxAllowedAmount = M(100);
    AutoAdjustBetForOdds(1, 33);
    EXPECT_EQ(g.AcceptedChange, Money());
    EXPECT_EQ(g.MsgText, "kept");
}

TEST_F(BetTable, ChangeBetAdjustsForASeatThatAsks) {
    GameState& g = gs();
    g.AutoAdjustBetAmounts(1) = 1;
    EXPECT_EQ(Ask(1, 33, M(10)), M(12));
    g.AutoAdjustBetAmounts(2) = 0;
    EXPECT_EQ(Ask(2, 33, M(10)), M(10));
}

}  // namespace
}  // namespace kv::test
