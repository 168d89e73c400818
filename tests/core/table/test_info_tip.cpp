/*
 * Checks the tip shown for a bet spot on the table: its text, its place and the tick at which it
 * appears. BuildInfoTip takes a mode and a spot code, reads the selected player's amounts, vig,
 * working state and the payoffs from the shared game state, and fills the tip or returns false.
 * InfoTipTick adds the timing: it remembers a newly reached spot on one call and decides about the
 * tip on the next. Codes from 101 name rail slots, which RailStacks turns into the row holding the
 * amount, so code 101 mostly reads row 105 here.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_fixture.h"
#include "table/info_tip.h"
#include "table/table_view.h"

namespace kv {
namespace {

// Seat 2 selected, with a stack of checks on rail slot 1 (row 105).
class InfoTip : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.SelectedPlayer = 2;
        g.RailStacks(2, 1) = 105;
    }
    static void Bet(int bet, Money amount) { gs().BetAmount(2, bet) = amount; }
};

TEST_F(InfoTip, TellsWhatTheModeAsksForOnEachKindOfSpot) {
    struct Case {
        const char* what;
        // 0 gives no tip, 1 the amount, 2 the name and 3 both.
        int mode;
        // The spot pointed at, which is the bet's row except on the rail: 101 is slot 1, and its
        // amount is set on row 105.
        int code;
        std::vector<std::pair<int, Money>> bets;  // seat 2's amounts
        Money vig;                                // Lay 4's and Buy 4's vig
        const char* line1;                        // nullptr: no tip
    };
    // The odds areas read two rows: 47 pairs with Don't Pass at 46, and 13 to 18 pair with the
    // Don't Come bet six rows lower, so code 15 takes its flat amount from row 9.
    const Case cases[] = {
        {"amounts over an empty Place 6", 1, 33, {}, {}, nullptr},
        {"names over an empty Place 6", 3, 33, {}, {}, "Place 6"},
        {"names and amounts", 3, 33, {{33, 30_m}}, {}, "Place 6: 30"},
        {"names only, even with an amount", 2, 33, {{33, 30_m}}, {}, "Place 6"},
        {"amounts only", 1, 33, {{33, 30_m}}, {}, "30"},
        {"Don't Pass Odds with odds",
         1,
         47,
         {{46, 10_m}, {47, 20_m}},
         {},
         "Don't Pass: 10  Odds: 20"},
        {"Don't Pass Odds without odds is Don't Pass", 1, 47, {{46, 10_m}}, {}, "10"},
        {"Lay 4 with its vig", 3, 1, {{1, 40_m}}, 2_m, "Lay 4: 40  vig: 2"},
        {"Buy 4 with its vig", 3, 37, {{37, 25_m}}, 1.25_m, "Buy 4: 25  vig: 1.25"},
        {"cents show two decimals", 3, 43, {{43, 12.5_m}}, {}, "Pass Line: 12.50"},
        {"thousands are grouped", 1, 43, {{43, 1500_m}}, {}, "1,500"},
        {"Don't Come odds name their bet in every mode",
         1,
         15,
         {{9, 10_m}, {15, 20_m}},
         {},
         "Don't Come 6: 10  Odds: 20"},
        {"Don't Come 4 odds, the first odds area",
         1,
         13,
         {{7, 10_m}, {13, 20_m}},
         {},
         "Don't Come 4: 10  Odds: 20"},
        {"Don't Come 10 odds, the last odds area",
         1,
         18,
         {{12, 5_m}, {18, 6_m}},
         {},
         "Don't Come 10: 5  Odds: 6"},
        {"Don't Come odds area without odds is the Don't Come bet",
         3,
         15,
         {{9, 10_m}},
         {},
         "Don't Come 6: 10"},
        {"a rail stack by its slot's name", 3, 101, {{105, 0.0025_m}}, {}, "CheckStack #1: 0.0025"},
        {"an empty rail stack in amounts mode", 1, 101, {}, {}, nullptr},
        {"no tips at all", 0, 33, {{33, 30_m}}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState& g = gs();
        // Amounts outlive a case in the shared state; without this the 20 put on row 15 would
        // still show as odds in the later case without odds.
        for (int row = 0; row < kBetRows; ++row) g.BetAmount(2, row) = Money();
        for (const auto& [bet, amount] : c.bets) Bet(bet, amount);
        g.LayBetVig(2, 1) = c.vig;
        g.BuyBetVig(2, 1) = c.vig;
        InfoTipContent tip;
        const bool shown = BuildInfoTip(c.mode, c.code, tip);
        ASSERT_EQ(shown, c.line1 != nullptr);
        // line1 is null in a case without a tip, and comparing a string with a null pointer is
        // undefined.
        if (!shown) continue;
        EXPECT_EQ(tip.line1, c.line1);
        EXPECT_EQ(tip.lines, 1 + (c.mode == 4 ? 2 : 0));
    }
}

// Every Lay bet and every Buy bet shows its own vig beside the amount.
TEST_F(InfoTip, EveryLayAndBuyBetShowsItsVig) {
    GameState& g = gs();
    const int numbers[6] = {4, 5, 6, 8, 9, 10};
    // k is at once the Lay code and the index of the vig, while the Buy codes start at 37. The two
    // vigs differ by 10, so a tip that took the wrong one would show it: for k = 3, Lay 6 says 3
    // and Buy 6 says 13.
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(numbers[k - 1]);
        g.LayBetVig(2, k) = Money::FromWhole(k);
        g.BuyBetVig(2, k) = Money::FromWhole(10 + k);
        Bet(k, Money::FromWhole(40));
        Bet(36 + k, Money::FromWhole(25));
        InfoTipContent tip;
        ASSERT_TRUE(BuildInfoTip(3, k, tip)) << n;
        EXPECT_EQ(tip.line1, "Lay " + n + ": 40  vig: " + std::to_string(k));
        ASSERT_TRUE(BuildInfoTip(3, 36 + k, tip)) << n;
        EXPECT_EQ(tip.line1, "Buy " + n + ": 25  vig: " + std::to_string(10 + k));
    }
}

// The amounts are those of the selected player, at every seat.
TEST_F(InfoTip, ReadsTheSelectedSeatsBets) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        // Clears the row at every seat, so a tip that read another seat would find no amount.
        for (int other = 0; other <= 8; ++other) g.BetAmount(other, 33) = Money();
        g.BetAmount(seat, 33) = Money::FromWhole(seat * 10);
        g.SelectedPlayer = seat;
        InfoTipContent tip;
        ASSERT_TRUE(BuildInfoTip(1, 33, tip)) << seat;
        EXPECT_EQ(tip.line1, std::to_string(seat * 10)) << seat;
    }
}

TEST_F(InfoTip, AllInfoAddsTheWorkingStateAndThePayoff) {
    GameState& g = gs();
    Bet(33, 30_m);
    g.BetWorkingState(2, 33) = 1;
    g.Payoffs(WonAmount, 33) = 7_m;
    // -1 in ToForm selects the "to" wording: 7 won on a stake of 6 reads as 7 to 6.
    g.Payoffs(ToForm, 33) = -1_m;
    g.Payoffs(StakeAmount, 33) = 6_m;
    InfoTipContent tip;
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 33, tip));
    EXPECT_EQ(tip.lines, 3);
    EXPECT_EQ(tip.line1, "Place 6: 30");
    EXPECT_EQ(tip.line2, " Working ");
    EXPECT_EQ(tip.line3, " Pays 7 to 6 ");

    // A payoff quoted "for" shows the stake included; halves keep their decimal.
    g.Payoffs(ToForm, 33) = Money();
    // Zero in ToForm selects the "for" wording, where the stake is added to the win: 29 + 1 = 30
    // for 1.
    g.Payoffs(WonAmount, 33) = 29_m;
    g.Payoffs(StakeAmount, 33) = 1_m;
    const std::pair<int, const char*> states[] = {
        {2, " Called ON "}, {0, " Not working "}, {-1, " Called OFF "}};
    for (const auto& [state, text] : states) {
        g.BetWorkingState(2, 33) = state;
        ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 33, tip));
        EXPECT_EQ(tip.line2, text);
        EXPECT_EQ(tip.line3, " Pays 30 for 1 ");
    }
    g.Payoffs(WonAmount, 33) = 7.5_m;
    g.Payoffs(ToForm, 33) = -1_m;
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 33, tip));
    EXPECT_EQ(tip.line3, " Pays 7.5 to 1 ");

    // An empty bet still has its three lines in this mode.
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 31, tip));
    EXPECT_EQ(tip.line1, "Place 4");
    EXPECT_EQ(tip.lines, 3);
}

TEST_F(InfoTip, PassLineOddsPayoffVariesUntilAPointIsOn) {
    GameState& g = gs();
    Bet(43, 10_m);
    Bet(44, 20_m);
    g.Payoffs(WonAmount, 44) = 6_m;
    g.Payoffs(ToForm, 44) = -1_m;
    g.Payoffs(StakeAmount, 44) = 5_m;
    InfoTipContent tip;
    g.Point = 0;
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 44, tip));
    EXPECT_EQ(tip.line3, " Payoff varies ");
    g.Point = 6;
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 44, tip));
    EXPECT_EQ(tip.line3, " Pays 6 to 5 ");
    // The point is still 6 here, so for these bets the varying payoff does not come from a missing
    // point, as it does for row 44.
    for (const int bet : {62, 63, 64, 89, 91, 92, 93}) {
        ASSERT_TRUE(BuildInfoTip(kTipAllInfo, bet, tip));
        EXPECT_EQ(tip.line3, " Payoff varies ") << bet;
    }
}

TEST_F(InfoTip, ARailStackShowsOneLineInEveryMode) {
    Bet(105, 25_m);
    InfoTipContent tip;
    ASSERT_TRUE(BuildInfoTip(kTipAllInfo, 101, tip));
    EXPECT_EQ(tip.lines, 1);
    EXPECT_EQ(tip.line1, "CheckStack #1: 25");
    // spot holds the row, not the code 101 that was asked for.
    EXPECT_EQ(tip.spot, 105);
    EXPECT_TRUE(tip.line2.empty());
}

// Stack 0 is row 100, a check-stack row too: its amount takes the stacks' four decimals.
TEST_F(InfoTip, ARailSlotHoldingStackZeroShowsItsAmountAsAStack) {
    gs().RailStacks(2, 1) = 100;
    Bet(100, 0.0025_m);
    InfoTipContent tip;
    ASSERT_TRUE(BuildInfoTip(kTipNamesAndAmounts, 101, tip));
    EXPECT_EQ(tip.line1, "CheckStack #1: 0.0025");
    EXPECT_EQ(tip.spot, 100);
}

TEST_F(InfoTip, IsCentredOnThePlayersChecksOfTheSpot) {
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    g.TableOriginX = 100;
    g.TableOriginY = 50;
    SetTableAngle(90);
    SetTableScaleProducts();
    // The place is set for row 46, not for the 47 pointed at: the centre must come from the bet
    // the tip tells of, put through the same table transform as the expected values.
    g.ChipSpotX(2, 46) = 300;
    g.ChipSpotY(2, 46) = 200;
    Bet(46, 10_m);
    InfoTipContent tip;
    // The Don't Pass Odds area with no odds tells of Don't Pass at its checks.
    ASSERT_TRUE(BuildInfoTip(kTipAmounts, 47, tip));
    EXPECT_EQ(tip.spot, 46);
    EXPECT_DOUBLE_EQ(tip.centreX, LayoutX(300, 200));
    EXPECT_DOUBLE_EQ(tip.centreY, LayoutY(300, 200));
}

// The spots at both ends of the bets, and of the rail slots, show their tip on the
// second tick.
TEST_F(InfoTip, TheFirstAndLastSpotsShowTheirTipsToo) {
    GameState& g = gs();
    g.InfoTips = kTipNamesAndAmounts;
    g.RailStacks(2, 4) = 108;
    for (int spot : {1, 93, 101, 104}) {
        SCOPED_TRACE(spot);
        // A rail spot's amount goes on the row of its stack: 101 leads to 105 from the set-up and
        // 104 to 108.
        const int row = spot > 100 ? g.RailStacks(g.SelectedPlayer, spot - 100) : spot;
        Bet(row, 5_m);
        // A new mouse state for each spot makes its first tick an arrival, which shows nothing.
        TableMouseState mouse;
        mouse.SpotUnderMouse = spot;
        InfoTipContent tip;
        EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Nothing);
        EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Show);
        EXPECT_EQ(tip.spot, row);
    }
}

TEST_F(InfoTip, ShowsOneTickAfterTheMouseArrivedAndHidesOverTheKeyedInBet) {
    GameState& g = gs();
    g.InfoTips = kTipNamesAndAmounts;
    Bet(33, 30_m);
    TableMouseState mouse;
    mouse.SpotUnderMouse = 33;
    InfoTipContent tip;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Nothing);  // remembers the spot
    EXPECT_EQ(mouse.TipSpot, 33_m);
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Show);
    EXPECT_EQ(tip.line1, "Place 6: 30");

    // No tip over what has none; the remembered code follows the mouse.
    mouse.SpotUnderMouse = 996;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Nothing);
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Nothing);
    EXPECT_EQ(mouse.TipSpot, 996_m);

    // In key-in mode the tip stays off the bet in the box, a rail stack included.
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "33";
    mouse.SpotUnderMouse = 33;
    // Presetting the remembered spot skips the arrival tick, so the next call already decides
    // between Show and Hide.
    mouse.TipSpot = 33_m;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Hide);
    // The box's tag is a row while the mouse gives a slot code, so 101 has to be turned into 105
    // before the two are compared.
    g.MainWindow.EnterBetTag = "105";
    Bet(105, 5_m);
    mouse.SpotUnderMouse = 101;
    mouse.TipSpot = 101_m;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Hide);
    g.MainWindow.EnterBetTag = "43";
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Show);

    // Amounts only over an empty spot: hidden.
    g.InfoTips = kTipAmounts;
    // The box is still on 43, so the Hide here comes from the empty bet alone.
    mouse.SpotUnderMouse = 31;
    mouse.TipSpot = 31_m;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Hide);
    // With tips off the answer is Nothing and not Hide, even over a remembered spot.
    g.InfoTips = kTipsOff;
    EXPECT_EQ(InfoTipTick(mouse, tip), InfoTipAction::Nothing);
}

}  // namespace
}  // namespace kv
