#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/autoplay_rules.h"
#include "autoplay_fixture.h"
#include "rules/bet_limits.h"
#include "rules/working_bets.h"
#include "state/game_state.h"
#include "state/players.h"
#include "table/seat_commands.h"

namespace kv::test {
namespace {

class AutoPlayRulesTest : public AutoPlayTable {};

const std::vector<int> kAnn = {1};
const std::vector<int> kBoth = {1, 2};

TEST_F(AutoPlayRulesTest, ANewPlayerTakesTheNewPlayerValuesAndTheHouseColumn) {
    GameState& g = gs();
    g.WorksOnComeOut(0, 49) = 0;  // the house changed its standard
    g.WorksOnComeOut(0, 31) = 1;
    g.AutoTakeFullOdds(3) = -1;
    g.HandleWinningBets(3) = 5;
    g.SettleAmount(3, 11) = M(25);
    g.SettleOperator(3, 9) = 2;
    g.DontBias(3) = 2;
    ClearPlayer(3);
    EXPECT_EQ(g.AutoAdjustBetAmounts(3), 2);
    EXPECT_EQ(g.HandleLosingBets(3), 1);
    EXPECT_EQ(g.PlaceBias(3), 1);
    for (const AutoPlaySwitch s : {AutoPlaySwitch::TakeFullOdds, AutoPlaySwitch::LayFullOdds,
                                   AutoPlaySwitch::DownPlaceBets, AutoPlaySwitch::PassDice})
        EXPECT_EQ(AutoPlaySwitchValue(3, s), 0);
    EXPECT_EQ(g.HandleWinningBets(3), 0);
    EXPECT_EQ(g.LayBias(3) + g.DoBias(3) + g.DontBias(3), 0);
    for (int row = 9; row <= 12; ++row) {
        EXPECT_EQ(g.SettleOperator(3, row), 0);
        EXPECT_EQ(g.SettleAmount(3, row), Money());
        EXPECT_EQ(g.SettleUnits(3, row), Money());
    }
    for (int bet = 1; bet <= 93; ++bet)
        EXPECT_EQ(g.WorksOnComeOut(3, bet), g.WorksOnComeOut(0, bet)) << bet;
}

TEST_F(AutoPlayRulesTest, DownPlaceBetsTakesPlaceBetsDownAtOnceAndBothWhenAComeBetMoves) {
    GameState& g = gs();
    g.Point = 5;
    Place(1, 45, 10);
    MoveBetToNumber(1, 45, 21);  // a Come 6
    Place(1, 33, 12);            // Place 6
    Place(1, 39, 20);            // Buy 6
    Place(1, 34, 12);            // Place 8, no Come bet on 8
    SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, true);
    EXPECT_EQ(g.AutoDownPlaceBets(1), -1);
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 39), M(20));
    EXPECT_EQ(g.BetAmount(1, 34), M(12));
    // The next Come bet to move takes down both the Place and the Buy bet of its number.
    Place(1, 45, 10);
    Place(1, 40, 20);  // Buy 8
    MoveBetToNumber(1, 45, 22);
    EXPECT_EQ(g.BetAmount(1, 34), Money());
    EXPECT_EQ(g.BetAmount(1, 40), Money());
}

TEST_F(AutoPlayRulesTest, DownPlaceBetsTakesThePlaceBetOnThePointBehindAPassLine) {
    GameState& g = gs();
    g.Point = 8;
    Place(1, 43, 10);
    g.ContractBetAmount(1, 43) = M(10);
    Place(1, 34, 12);  // Place 8
    Place(1, 31, 10);  // Place 4
    SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, true);
    EXPECT_EQ(g.BetAmount(1, 34), Money());
    EXPECT_EQ(g.BetAmount(1, 31), M(10));
    // Switching it off takes nothing down.
    Place(1, 34, 12);
    SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, false);
    EXPECT_EQ(g.AutoDownPlaceBets(1), 0);
    EXPECT_EQ(g.BetAmount(1, 34), M(12));
}

// Every number, both ways: a Come bet on a number takes down the Place bet on that number
// alone, and so does a Pass Line bet with its point on.
TEST_F(AutoPlayRulesTest, DownPlaceBetsFindsThePlaceBetOfEveryNumber) {
    GameState& g = gs();
    const int numbers[6] = {4, 5, 6, 8, 9, 10};
    const auto placeAll = [] {
        for (int j = 0; j < 6; ++j) {
            const int bet = 31 + j;  // Place 4, 5, 6, 8, 9, 10
            if (gs().BetAmount(1, bet) == Money()) Place(1, bet, bet == 33 || bet == 34 ? 12 : 10);
        }
    };
    const auto expectDownOnly = [&g](int down, const std::string& why) {
        for (int j = 0; j < 6; ++j) {
            const int bet = 31 + j;
            EXPECT_EQ(g.BetAmount(1, bet) == Money(), bet == down) << why << ": Place bet " << bet;
        }
    };
    g.Point = 5;
    for (int i = 0; i < 6; ++i) {
        const std::string why = "a Come bet on " + std::to_string(numbers[i]);
        placeAll();
        Place(1, 45, 10);
        MoveBetToNumber(1, 45, 19 + i);  // Come 4 to Come 10
        SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, true);
        expectDownOnly(31 + i, why);
        SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, false);
        g.BetAmount(1, 19 + i) = Money();  // the next case starts without it
    }
    for (int i = 0; i < 6; ++i) {
        const std::string why = "the Pass Line on the point " + std::to_string(numbers[i]);
        placeAll();
        g.Point = 0;
        Place(1, 43, 10);
        g.Point = numbers[i];
        g.ContractBetAmount(1, 43) = M(10);
        SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, true);
        expectDownOnly(31 + i, why);
        SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, false);
    }
}

// With a point on but no Pass Line bet, the Place bet on the point stays up.
TEST_F(AutoPlayRulesTest, DownPlaceBetsLeavesThePointsPlaceBetWithoutAPassLine) {
    GameState& g = gs();
    g.Point = 8;
    Place(1, 34, 12);  // Place 8
    SetAutoPlaySwitch(kAnn, AutoPlaySwitch::DownPlaceBets, true);
    EXPECT_EQ(g.AutoDownPlaceBets(1), -1);
    EXPECT_EQ(g.BetAmount(1, 34), M(12));
}

TEST_F(AutoPlayRulesTest, FullOddsAreTakenAndLaidForEverySeatOnlyWhereThereIsABet) {
    GameState& g = gs();
    // No point and no Come bet on a number: nothing changes.
    Place(1, 43, 10);
    restacked.clear();
    SetAutoPlaySwitch(kBoth, AutoPlaySwitch::TakeFullOdds, true);
    EXPECT_EQ(g.AutoTakeFullOdds(1), -1);
    EXPECT_EQ(g.AutoTakeFullOdds(2), -1);
    EXPECT_EQ(g.BetAmount(1, 43), M(10));
    EXPECT_EQ(g.BetAmount(1, 44), Money());
    EXPECT_TRUE(restacked.empty());
    // With a point the odds go to the most allowed, for each chosen seat.
    g.Point = 6;
    Place(2, 43, 10);
    SetAutoPlaySwitch(kBoth, AutoPlaySwitch::TakeFullOdds, true);
    EXPECT_EQ(g.BetAmount(1, 44), MaxBetAllowed(1, 44));
    EXPECT_EQ(g.BetAmount(2, 44), MaxBetAllowed(2, 44));
    EXPECT_GT(g.BetAmount(2, 44), Money());
    Put(1, 46, M(10));  // a Don't Pass from the come-out
    g.ContractBetAmount(1, 46) = M(10);
    SetAutoPlaySwitch(kAnn, AutoPlaySwitch::LayFullOdds, true);
    // Laid to the most allowed, then corrected to an amount the payoff pays exactly.
    EXPECT_LE(g.BetAmount(1, 47), MaxBetAllowed(1, 47));
    EXPECT_GT(g.BetAmount(1, 47), M(10));
}

TEST_F(AutoPlayRulesTest, OnlyAnAdjustmentAbove0RechecksTheBets) {
    GameState& g = gs();
    struct Case {
        int code;
        double after;
    };
    for (const Case c : {Case{0, 500}, Case{1, 100}, Case{2, 100}}) {
        g.MaxPlacardBet = M(1000);
        Place(1, 49, 500 - g.BetAmount(1, 49).ToDouble());
        Place(2, 49, 500 - g.BetAmount(2, 49).ToDouble());
        g.MaxPlacardBet = M(100);
        SetAutoPlayGroup(kBoth, AutoPlayGroup::AutoAdjust, c.code);
        EXPECT_EQ(g.AutoAdjustBetAmounts(1), c.code);
        EXPECT_EQ(g.AutoAdjustBetAmounts(2), c.code);
        EXPECT_EQ(g.BetAmount(1, 49), M(c.after)) << c.code;
        EXPECT_EQ(g.BetAmount(2, 49), M(c.after)) << c.code;
    }
}

TEST_F(AutoPlayRulesTest, HandlingRulesAndBiasesAreWrittenForTheChosenSeatsOnly) {
    GameState& g = gs();
    SetAutoPlayGroup(kAnn, AutoPlayGroup::HandleWinning, 6);
    SetAutoPlayGroup(kBoth, AutoPlayGroup::HandleLosing, 7);
    EXPECT_EQ(g.HandleWinningBets(1), 6);
    EXPECT_EQ(g.HandleWinningBets(2), 0);
    EXPECT_EQ(g.HandleLosingBets(2), 7);
    // A bias that every seat holds already reports no change.
    EXPECT_FALSE(SetAutoPlayBias(kBoth, AutoPlayBias::Place, 1));
    EXPECT_TRUE(SetAutoPlayBias(kBoth, AutoPlayBias::Dont, 2));
    EXPECT_EQ(g.DontBias(1), 2);
    EXPECT_EQ(g.DontBias(2), 2);
    // Seats outside the rail are skipped.
    const std::vector<int> bad = {0, 9, -1};
    SetAutoPlayGroup(bad, AutoPlayGroup::HandleWinning, 3);
    SetSettleAmount(bad, 9, M(5));
    EXPECT_EQ(g.HandleWinningBets(0), 0);
    EXPECT_EQ(g.SettleAmount(0, 9), Money());
}

// The values the window shows are read for the house (seat 0) and every seat to 8, each
// bias from its own table; other seats show 0.
TEST_F(AutoPlayRulesTest, BiasValuesAreReadForTheHouseAndEverySeat) {
    GameState& g = gs();
    for (int seat : {0, 1, 8}) {
        SCOPED_TRACE(seat);
        g.LayBias(seat) = 1;
        g.PlaceBias(seat) = 2;
        g.DoBias(seat) = 0;
        g.DontBias(seat) = 1;
        EXPECT_EQ(AutoPlayBiasValue(seat, AutoPlayBias::Lay), 1);
        EXPECT_EQ(AutoPlayBiasValue(seat, AutoPlayBias::Place), 2);
        EXPECT_EQ(AutoPlayBiasValue(seat, AutoPlayBias::Do), 0);
        EXPECT_EQ(AutoPlayBiasValue(seat, AutoPlayBias::Dont), 1);
    }
    for (int seat : {-1, 9}) EXPECT_EQ(AutoPlayBiasValue(seat, AutoPlayBias::Place), 0) << seat;
}

// Each of the four bias boxes writes its own setting and no other: Lay, Place, Do (the
// odds of the do side) and Don't.
TEST_F(AutoPlayRulesTest, EveryBiasBoxWritesItsOwnSetting) {
    GameState& g = gs();
    const AutoPlayBias boxes[4] = {AutoPlayBias::Lay, AutoPlayBias::Place, AutoPlayBias::Do,
                                   AutoPlayBias::Dont};
    for (int k = 0; k < 4; ++k) {
        g.LayBias(1) = g.PlaceBias(1) = g.DoBias(1) = g.DontBias(1) = 0;
        EXPECT_TRUE(SetAutoPlayBias(kAnn, boxes[k], 2)) << k;
        const std::int32_t shown[4] = {g.LayBias(1), g.PlaceBias(1), g.DoBias(1), g.DontBias(1)};
        for (int j = 0; j < 4; ++j) EXPECT_EQ(shown[j], j == k ? 2 : 0) << k << " " << j;
    }
}

TEST_F(AutoPlayRulesTest, ModificationRowsTakeOperatorUnitsAndAmount) {
    GameState& g = gs();
    int op = 0;
    for (int press = 1; press <= 4; ++press) op = NextOperatorCode(op);
    EXPECT_EQ(op, 0);
    int units = 0;
    units = NextUnitsCode(units);
    EXPECT_EQ(UnitsCaption(units), "%");
    EXPECT_EQ(UnitsCaption(0), "$");
    EXPECT_EQ(UnitsCaption(2), "%");  // a check-units code of the settle-bet dialog's rows
    units = NextUnitsCode(units);
    EXPECT_EQ(units, 0);
    // Codes from a game file or a script outside the range start again at 0.
    EXPECT_EQ(NextOperatorCode(7), 0);
    EXPECT_EQ(NextOperatorCode(-4), 0);
    EXPECT_EQ(NextUnitsCode(5), 0);
    EXPECT_EQ(OperatorCaption(1), "-");
    EXPECT_EQ(OperatorCaption(9), "");
    SetSettleOperator(kBoth, 10, 3);
    SetSettleUnits(kBoth, 9, 1);
    SetSettleAmount(kBoth, 12, M(2.5));
    EXPECT_EQ(g.SettleOperator(2, 10), 3);
    EXPECT_EQ(g.SettleUnits(1, 9), M(1));
    EXPECT_EQ(g.SettleAmount(2, 12), M(2.5));
    // Rows of the settle-bet dialog are not automatic play's.
    SetSettleAmount(kBoth, 8, M(9));
    EXPECT_EQ(g.SettleAmount(1, 8), Money());
}

TEST_F(AutoPlayRulesTest, WorkingFlagsAreSetForEverySeatAndBetThenTheStatesFollow) {
    GameState& g = gs();
    g.Point = 0;
    Place(1, 49, 10);  // a Field bet, working on the come-out by the house standard
    g.WorksOnComeOut(0, 49) = 1;
    const std::vector<int> bets = {49, 50, 51};
    SetWorkingFlags(kBoth, bets, WorkingChange::No);
    for (const int seat : kBoth)
        for (const int bet : bets) EXPECT_EQ(g.WorksOnComeOut(seat, bet), 0);
    EXPECT_EQ(g.BetWorkingState(1, 49), 0);  // off on the come-out at once
    SetWorkingFlags(kBoth, bets, WorkingChange::Yes);
    EXPECT_EQ(g.BetWorkingState(1, 49), 1);
    g.WorksOnComeOut(0, 50) = 0;
    SetWorkingFlags(kAnn, bets, WorkingChange::HouseDefault);
    EXPECT_EQ(g.WorksOnComeOut(1, 50), 0);
    EXPECT_EQ(g.WorksOnComeOut(1, 49), 1);
    EXPECT_EQ(g.WorksOnComeOut(2, 50), 1);
}

TEST_F(AutoPlayRulesTest, ADoubleClickFlipsFromTheReferenceSeatForEverySeat) {
    GameState& g = gs();
    g.WorksOnComeOut(1, 52) = 1;
    g.WorksOnComeOut(2, 52) = 0;
    const std::vector<int> bet = {52};
    EXPECT_EQ(FlipWorkingFlags(kBoth, bet, 1), std::vector<int>{0});
    EXPECT_EQ(g.WorksOnComeOut(1, 52), 0);
    EXPECT_EQ(g.WorksOnComeOut(2, 52), 0);
    EXPECT_EQ(FlipWorkingFlags(kBoth, bet, 1), std::vector<int>{1});
    EXPECT_EQ(g.WorksOnComeOut(1, 52), 1);
    EXPECT_EQ(g.WorksOnComeOut(2, 52), 1);
    // The working states follow at once: a Field bet on the come-out goes off with its
    // flag and works again with it.
    g.Point = 0;
    Place(1, 49, 10);
    g.WorksOnComeOut(1, 49) = 1;
    ResetBetWorkingStates();
    ASSERT_EQ(g.BetWorkingState(1, 49), 1);
    const std::vector<int> field = {49};
    EXPECT_EQ(FlipWorkingFlags(kAnn, field, 1), std::vector<int>{0});
    EXPECT_EQ(g.BetWorkingState(1, 49), 0);
    EXPECT_EQ(FlipWorkingFlags(kAnn, field, 1), std::vector<int>{1});
    EXPECT_EQ(g.BetWorkingState(1, 49), 1);
    // A flag other than 0 or 1 (from a game file) counts as set.
    g.WorksOnComeOut(1, 52) = 7;
    EXPECT_EQ(FlipWorkingFlags(kBoth, bet, 1), std::vector<int>{0});
}

TEST(AutoPlayValuesTest, AmountsReadAndShowAsPlainNumbers) {
    struct Read {
        const char* text;
        double amount;
    };
    for (const Read r : {Read{"25", 25}, Read{"2", 2}, Read{"1.", 1}, Read{"", 0}, Read{"abc", 0},
                         Read{"2.5", 2.5}, Read{"0.25", 0.25}, Read{"12x", 12}, Read{"1e400", 0}})
        EXPECT_EQ(AmountAtStart(r.text), Money::FromDouble(r.amount)) << r.text;
    struct Show {
        Money amount;
        const char* text;
    };
    for (const Show s :
         {Show{Money(), "0"}, Show{Money::FromWhole(5), "5"}, Show{Money::FromDouble(2.5), "2.5"},
          Show{Money::FromDouble(0.25), "0.25"}, Show{Money::FromDouble(-3), "-3"},
          Show{Money::FromRaw(1), "0.0001"}, Show{Money::FromWhole(1234567), "1234567"},
          Show{Money::Min(), "-922337203685477.5808"}})
        EXPECT_EQ(PlainAmountText(s.amount), s.text);
}

TEST(AutoPlayValuesTest, SeatsAndTheWorkingBets) {
    EXPECT_EQ(SeatsOfBits((1 << 0) | (1 << 2) | (1 << 8) | (1 << 9)), (std::vector<int>{2, 8}));
    const std::vector<int> seats = {3, 0, 9, 5};
    EXPECT_EQ(BitsOfSeats(seats), (1 << 3) | (1 << 5));
    const auto bets = AutoPlayWorkingBets();
    ASSERT_EQ(bets.size(), 66u);
    EXPECT_EQ(bets.front(), 1);
    EXPECT_EQ(bets.back(), 90);
    for (const int hidden : {7, 12, 19, 24, 43, 48, 84, 89, 91, 93})
        EXPECT_EQ(std::find(bets.begin(), bets.end(), hidden), bets.end()) << hidden;
}

}  // namespace
}  // namespace kv::test
