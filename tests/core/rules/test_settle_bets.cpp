#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bet_fixture.h"
#include "rules/bet_limits.h"
#include "rules/resolve_bet.h"
#include "rules/settle_bets.h"
#include "rules/settle_dialog.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

class Settle : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        SetSettleBetDialogShower(nullptr);
        shows = 0;
    }
    void TearDown() override {
        SetSettleBetDialogShower(nullptr);
        BetTable::TearDown();
    }
    // A bet on the table as the roll found it, decided with the given payoff.
    static void Decided(int seat, int bet, double amount, double payoff) {
        GameState& g = gs();
        g.BetWorkingState(seat, bet) = 1;
        Put(seat, bet, M(amount));
        g.BetAmountAtRoll(seat, bet) = M(amount);
        g.DecidedBet = bet;
        g.PayoffRounded = M(payoff);
        g.PayoffExact = M(payoff);
    }
    static void Modifier(int seat, int option, int op, double amount, int units) {
        gs().SettleOperator(seat, option) = op;
        gs().SettleAmount(seat, option) = M(amount);
        gs().SettleUnits(seat, option) = Money::FromWhole(units);
    }
    // Shows the window as a user would: picks `button` (or the default when -1).
    void Pick(int button) {
        SetSettleBetDialogShower([this, button](int) {
            ++shows;
            captions = settleBetDialog().handleCaption;
            visible = settleBetDialog().handleVisible;
            rows = settleBetDialog().rows;
            ChooseSettleOption(button < 0 ? SettleDefaultButton() : button);
        });
    }
    int shows = 0;
    std::array<std::string, 7> captions;
    std::array<bool, 7> visible{};
    std::array<SettleGridRow, 5> rows;
};

TEST_F(Settle, PressUnitFollowsTheChecks) {
    struct Case {
        int bet;
        double amount, unit;
    } cases[] = {{43, 5, 1}, {43, 10, 5}, {43, 25, 5}, {43, 7, 1}, {33, 30, 6}, {43, 0, 1}};
    for (const Case& c : cases) {
        Put(1, c.bet, M(c.amount));
        FindPressUnit(1, c.bet);
        EXPECT_EQ(gs().PressUnit, M(c.unit)) << c.amount;
    }
}

// A bet's stored candidates are worked out again once the chips or its minimum change.
TEST_F(Settle, PressUnitFollowsChangedChipsAndMinimum) {
    GameState& g = gs();
    Put(1, 43, M(10));
    FindPressUnit(1, 43);
    EXPECT_EQ(g.PressUnit, M(5));
    g.ChipDenomination(2) = M(2);
    FindPressUnit(1, 43);
    EXPECT_EQ(g.PressUnit, M(2));
    Put(1, 43, M(12));
    g.Payoffs(MinimumUnit, 43) = M(2);
    FindPressUnit(1, 43);
    EXPECT_EQ(g.PressUnit, M(4));
}

// Under Hyper-Drive, in a roll's decisions, the unit asked for is the one of the bet's
// amount at the time, though worked out only when a press reads it or the decisions end;
// work that could overflow is not put off.
TEST_F(Settle, PressUnitAskedForInTheDecisionsKeepsTheAmountOfTheTime) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    {
        const DeferredPressUnits scope;
        Put(1, 43, M(10));  // pressed by the $5 check
        FindPressUnit(1, 43);
        Put(1, 43, M(7));  // the bet changed by its settling
        g.DecidedBet = 43;
        SettlePressOneUnit(1);
        EXPECT_EQ(g.BetAmount(1, 43), M(12));
        Put(1, 43, M(25));
        FindPressUnit(1, 43);
        Put(1, 43, M(7));
    }
    EXPECT_EQ(g.PressUnit, M(5));
    g.ChipDenomination(5) = Money::FromRaw(INT64_MAX / 2);
    g.Payoffs(MinimumUnit, 43) = M(5);
    const DeferredPressUnits scope;
    EXPECT_THROW(FindPressUnit(1, 43), RunTimeError);
}

// Whether the units wait is settled as the decisions begin: begun away from Hyper-Drive,
// each unit is worked out when asked for (a later change of the checks does not reach
// it); begun under it, a unit still waits once Hyper-Drive ends, and a press reads the
// unit of the amount the bet had when asked.
TEST_F(Settle, PressUnitWaitsOnlyInDecisionsBegunUnderHyperDrive) {
    GameState& g = gs();
    for (const bool hyperDrive : {false, true}) {
        g.ChipDenomination(2) = M(5);
        g.HyperDriveActive = hyperDrive ? -1 : 0;
        const DeferredPressUnits scope;
        g.HyperDriveActive = hyperDrive ? 0 : -1;
        Put(1, 43, M(10));
        FindPressUnit(1, 43);
        if (!hyperDrive) {
            g.ChipDenomination(2) = M(2);  // read at the ask, not later
            EXPECT_EQ(g.PressUnit, M(5));
            continue;
        }
        Put(1, 43, M(7));
        g.DecidedBet = 43;
        SettlePressOneUnit(1);
        EXPECT_EQ(g.BetAmount(1, 43), M(12));
    }
}

TEST_F(Settle, WinningRulesWithTheirNotices) {
    GameState& g = gs();
    struct Case {
        int rule;
        double amount, payoff;
        double after;
        const char* title;
        const char* text;
    } cases[] = {
        {1, 10, 10, 0, "", ""},
        {2, 10, 10, 10, "", ""},
        {3, 10, 10, 15, "Press 1 Unit", "Ann,\r\rPass Line bet increased by: $5"},
        {4, 10, 10, 20, "Press Double", "Ann,\r\rPass Line bet increased by: $10"},
        {5, 10, 10, 20, "Parlay", "Ann,\r\rPass Line bet increased by: $10"},
    };
    for (const Case& c : cases) {
        shown.clear();
        g.HandleWinningBets(1) = c.rule;
        Decided(1, 43, c.amount, c.payoff);
        FindPressUnit(1, 43);
        SettleWinningBet(1);
        EXPECT_EQ(g.BetAmount(1, 43), M(c.after)) << c.rule;
        if (std::string(c.title).empty()) {
            EXPECT_TRUE(shown.empty()) << c.rule;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.rule;
            EXPECT_EQ(shown[0].title, c.title);
            EXPECT_EQ(shown[0].text, c.text);
            EXPECT_EQ(shown[0].helpId, 500);
            EXPECT_EQ(shown[0].options, 0x40001);
        }
    }
}

// The modifiers of all four Auto-Play options, each leading to an amount of its own, so
// that a rule reading another option's row shows.
void SetEveryAutoPlayModifier() {
    gs().SettleOperator(1, 9) = 0;  // winning rule 6: same bet plus $40
    gs().SettleAmount(1, 9) = M(40);
    gs().SettleOperator(1, 10) = 2;  // losing rule 6: same bet times 3
    gs().SettleAmount(1, 10) = M(3);
    gs().SettleAmount(1, 11) = M(45);  // winning rule 7: bet $45
    gs().SettleAmount(1, 12) = M(25);  // losing rule 7: bet $25
    for (int option = 9; option <= 12; ++option) gs().SettleUnits(1, option) = Money();
}

// Every losing rule on a lost $10 Pass Line bet (a C and E bet half lost for the
// remainder): what stays on the table, and the notice.
TEST_F(Settle, EveryLosingRule) {
    GameState& g = gs();
    SetEveryAutoPlayModifier();
    int windows = 0;
    SetSettleBetDialogShower([&windows](int) { ++windows; });
    struct Case {
        int rule, bet;
        double payoff, after;
        const char* title;
        const char* text;
        int windows;
    } cases[] = {
        {0, 43, -10, 10, "", "", 1},
        {1, 43, -10, 0, "", "", 0},
        {1, 62, -5, 0, "", "", 0},
        {2, 43, -10, 10, "", "", 0},
        {3, 43, -10, 0, "", "", 0},
        {3, 62, -5, 5, "Bet remainder", "Ann,\r\rC and E bet decreased by $5", 0},
        {4, 43, -10, 15, "Press 1 Unit", "Ann,\r\rPass Line bet increased by: $5", 0},
        {5, 43, -10, 20, "Press Double", "Ann,\r\rPass Line bet increased by: $10", 0},
        {6, 43, -10, 30, "Same bet times 3", "Ann,\r\rPass Line bet increased by: $20", 0},
        {7, 43, -10, 25, "Bet $25", "Ann,\r\rPass Line bet increased by $15", 0},
        {8, 43, -10, 10, "", "", 0},
        {-1, 43, -10, 10, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " bet " << c.bet);
        shown.clear();
        windows = 0;
        g.HandleLosingBets(1) = c.rule;
        Decided(1, c.bet, 10, c.payoff);
        SettleLosingBet(1);
        EXPECT_EQ(g.BetAmount(1, c.bet), M(c.after));
        EXPECT_EQ(windows, c.windows);
        if (std::string(c.title).empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, c.title);
            EXPECT_EQ(shown[0].text, c.text);
        }
        Put(1, c.bet, Money());
    }
}

// Every rule on a returned $10 Come 6 odds bet over a $100 Come 6: after two wins in a
// row of the Come bet the winning rule applies, else the losing one, and either way the
// returned column of the dispatch (rule 3 presses a unit, 4 and 5 press double, 6 and 7
// use the losing options 10 and 12).
TEST_F(Settle, EveryRuleOfAReturnedBet) {
    GameState& g = gs();
    SetEveryAutoPlayModifier();
    int windows = 0;
    SetSettleBetDialogShower([&windows](int) { ++windows; });
    const double after[] = {10, 0, 10, 15, 20, 20, 30, 25, 10};  // by rule 0 to 8
    for (int run : {2, 0}) {
        for (int rule = 0; rule <= 8; ++rule) {
            SCOPED_TRACE(testing::Message() << "run " << run << " rule " << rule);
            windows = 0;
            g.HandleWinningBets(1) = run >= 2 ? rule : 1;
            g.HandleLosingBets(1) = run >= 2 ? 1 : rule;
            Put(1, 21, M(100));
            g.BetTrend(1, 21, 1) = run;
            Decided(1, 27, 10, 0);
            g.BetWorkingState(1, 27) = 0;
            g.TakeBetDown = 0;
            SettleReturnedBet(1);
            EXPECT_EQ(g.BetAmount(1, 27), M(after[rule]));
            EXPECT_EQ(windows, rule == 0 ? 1 : 0);
            Put(1, 27, Money());
        }
    }
}

TEST_F(Settle, ABetThatMayNotStayUpIsTakenDownWhateverTheRule) {
    GameState& g = gs();
    g.Point = 6;
    for (int rule : {4, 5, 6, 7}) {
        g.HandleWinningBets(1) = rule;
        Decided(1, 9, 10, 10);  // Don't Come 6 on its number
        g.TakeBetDown = -1;
        SettleWinningBet(1);
        EXPECT_EQ(g.BetAmount(1, 9), Money()) << rule;
        EXPECT_EQ(g.TakeBetDown, 0) << rule;
    }
}

TEST_F(Settle, ManualInHyperDriveTakesEveryBetDown) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    int shown = 0;
    SetSettleBetDialogShower([&shown](int) { ++shown; });
    Decided(1, 49, 10, 10);
    SettleWinningBet(1);
    EXPECT_EQ(g.BetAmount(1, 49), Money());
    Decided(1, 50, 10, -10);
    SettleLosingBet(1);
    EXPECT_EQ(g.BetAmount(1, 50), Money());
    EXPECT_EQ(shown, 0);
}

TEST_F(Settle, SameBetUnchangedAndNoRemainderShowNothing) {
    GameState& g = gs();
    Decided(1, 49, 10, 10);
    SettleSameBet(1);
    Decided(1, 49, 10, -10);
    SettleBetRemainder(1);
    EXPECT_EQ(g.BetAmount(1, 49), Money());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(restacked.size() == 1u);  // the remainder re-stacks, the same bet does not
}

TEST_F(Settle, BetRemainderTellsWhatIsLeftInTheLanguage) {
    GameState& g = gs();
    Decided(1, 62, 10, -5);  // half of a C and E lost
    SettleBetRemainder(1);
    EXPECT_EQ(g.BetAmount(1, 62), M(5));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bet remainder");
    EXPECT_EQ(shown[0].text, "Ann,\r\rC and E bet decreased by $5");
}

TEST_F(Settle, ALosingLayBetWithItsVigHeldUpFrontLeavesNoRemainder) {
    GameState& g = gs();
    Ask(1, 1, M(40));
    ASSERT_EQ(g.LayBetVig(1, 1), M(1));
    g.DecidedBet = 1;
    g.BetAmountAtRoll(1, 1) = M(40);
    g.BetWorkingState(1, 1) = 1;
    ComputePayoff(1, 1, -1, M(40));
    ASSERT_EQ(g.PayoffRounded, M(-41));
    shown.clear();
    g.HandleLosingBets(1) = 3;  // bet remainder
    SettleLosingBet(1);
    EXPECT_EQ(g.BetAmount(1, 1), Money());
    EXPECT_EQ(g.LayBetVig(1, 1), Money());
    EXPECT_EQ(g.TotalOnTable(1), Money());
    EXPECT_TRUE(shown.empty());
}

TEST_F(Settle, AWinningBuyBetReleasesItsVigIntoThePayoff) {
    GameState& g = gs();
    Ask(1, 37, M(20));
    g.DecidedBet = 37;
    g.BetAmountAtRoll(1, 37) = M(20);
    g.PayoffRounded = M(39);
    g.HandleWinningBets(1) = 2;
    SettleWinningBet(1);
    EXPECT_EQ(g.PayoffRounded, M(40));
    EXPECT_EQ(g.BetAmount(1, 37), M(20));
    EXPECT_EQ(g.BuyBetVig(1, 1), M(1));  // the same bet holds a new vig
    EXPECT_EQ(g.TotalOnTable(1), M(21));
}

TEST_F(Settle, SameBetModifiedAndBetAmount) {
    GameState& g = gs();
    struct Case {
        int bet;
        double amount;
        int op;
        double a;
        int units;
        double after;
        const char* title;
    } cases[] = {
        {49, 10, 2, 2, 0, 20, "Same bet times 2"},
        {49, 10, 1, 50, 1, 5, "Same bet minus 50%"},
        {49, 10, 3, 0, 0, 10, "Same bet divided by 0"},
        {49, 10, 3, 50, 1, 20, "Same bet divided by 50%"},
        {33, 12, 0, 1, 3, 42, "Same bet plus 1 $30 units"},
        {49, 10, 0, 5, 0, 15, "Same bet plus $5"},
    };
    g.HandleWinningBets(1) = 6;
    for (const Case& c : cases) {
        shown.clear();
        Modifier(1, 9, c.op, c.a, c.units);
        Decided(1, c.bet, c.amount, 10);
        SettleWinningBet(1);
        EXPECT_EQ(g.BetAmount(1, c.bet), M(c.after)) << c.title;
        if (std::string(c.title).empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.title;
            EXPECT_EQ(shown[0].title, c.title);
        }
        Put(1, c.bet, Money());
    }
    // Bet 3 units of the $5 check on a Place 6: 3 x 30.
    g.HandleLosingBets(1) = 7;
    Modifier(1, 12, 0, 3, 3);
    Decided(1, 33, 12, -12);
    shown.clear();
    SettleLosingBet(1);
    EXPECT_EQ(g.BetAmount(1, 33), M(90));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bet 3 $30 units");
    EXPECT_EQ(shown[0].text, "Ann,\r\rPlace 6 bet increased by $78");
}

TEST_F(Settle, ReturnedComeOddsFollowTheRunOfTheirComeBet) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 4;  // press double
    g.HandleLosingBets(1) = 2;   // same bet
    Put(1, 21, M(10));
    g.BetTrend(1, 21, 1) = 2;
    Decided(1, 27, 10, 0);
    g.BetWorkingState(1, 27) = 0;
    SettleReturnedBet(1);
    EXPECT_EQ(g.BetAmount(1, 27), M(20));
    EXPECT_EQ(g.PayoffRounded, Money());
    g.BetTrend(1, 21, 1) = 1;
    Decided(1, 27, 10, 0);
    SettleReturnedBet(1);
    EXPECT_EQ(g.BetAmount(1, 27), M(10));
    // Without put bets the odds always come down.
    g.AllowPutBets = 0;
    SettleReturnedBet(1);
    EXPECT_EQ(g.BetAmount(1, 27), Money());
    EXPECT_EQ(g.TakeBetDown, 0);
}

// A returned odds bet stays under "same bet" only with its base bet on the table and put
// bets allowed; the line odds never name a Come or Don't Come base bet, so they come down.
TEST_F(Settle, AReturnedOddsBetStaysOnlyOverItsBaseBetWithPutBets) {
    GameState& g = gs();
    g.HandleLosingBets(1) = 2;  // same bet
    struct Case {
        int odds, base;
        bool basePlaced;
        int allowPutBets;
        bool stays;
        // clang-format off
    } cases[] = {
        {27, 21, true, -1, true},  {27, 21, false, -1, false}, {27, 21, true, 0, false},
        {15, 9, true, -1, true},   {15, 9, false, -1, false},  {30, 24, true, -1, true},
        {13, 7, true, -1, true},   {44, 43, true, -1, false},  {47, 46, true, -1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.odds << " " << c.basePlaced << " " << c.allowPutBets);
        g.AllowPutBets = c.allowPutBets;
        Put(1, c.base, c.basePlaced ? M(10) : Money());
        Decided(1, c.odds, 10, 0);
        g.BetWorkingState(1, c.odds) = 0;
        g.TakeBetDown = 0;
        SettleReturnedBet(1);
        EXPECT_EQ(g.BetAmount(1, c.odds), c.stays ? M(10) : Money());
        Put(1, c.odds, Money());
        Put(1, c.base, Money());
    }
}

TEST_F(Settle, AReturnedBetPressesWhereAWinWouldParlayAndUsesTheLosingModifier) {
    GameState& g = gs();
    Put(1, 21, M(10));
    g.BetTrend(1, 21, 1) = 3;
    g.HandleWinningBets(1) = 5;
    Decided(1, 27, 10, 0);
    SettleReturnedBet(1);
    EXPECT_EQ(g.BetAmount(1, 27), M(20));
    g.HandleWinningBets(1) = 6;
    Modifier(1, 9, 0, 100, 0);
    Modifier(1, 10, 0, 5, 0);
    Decided(1, 27, 10, 0);
    SettleReturnedBet(1);
    EXPECT_EQ(g.BetAmount(1, 27), M(15));
}

TEST_F(Settle, WinSounds) {
    GameState& g = gs();
    g.WinSoundFiles = {"2", "a.wav", "b.wav"};
    g.HandleWinningBets(1) = 2;
    g.WinSound = 2;
    Decided(1, 49, 5, 5);
    SettleWinningBet(1);
    ASSERT_EQ(sound->Events().size(), 2u);
    EXPECT_EQ(sound->Events()[1].path, g.ProgramFolder + "b.wav");
    EXPECT_EQ(sound->Events()[1].kind, RecordingSoundPort::Event::Kind::Sync);
    g.WinSound = 9;  // beyond the files: one of them at random
    SettleWinningBet(1);
    const std::string picked = sound->Events().back().path;
    EXPECT_TRUE(picked == g.ProgramFolder + "a.wav" || picked == g.ProgramFolder + "b.wav");
    const auto before = sound->Events().size();
    g.DisableAllSound = -1;
    SettleWinningBet(1);
    g.DisableAllSound = 0;
    g.WinSound = 0;
    SettleWinningBet(1);
    EXPECT_EQ(sound->Events().size(), before);
    g.WinSound = 1;
    g.HandleWinningBets(1) = 0;
    SettleWinningBet(1);
    EXPECT_EQ(sound->Events().back().kind, RecordingSoundPort::Event::Kind::Async);
    // Every file of a longer list by its number, the first and the last too.
    g.WinSoundFiles = {"3", "a.win", "b.win", "c.win"};
    const char* const byNumber[] = {"a.win", "b.win", "c.win"};
    for (int choice = 1; choice <= 3; ++choice) {
        g.WinSound = choice;
        SettleWinningBet(1);
        EXPECT_EQ(sound->Events().back().path, g.ProgramFolder + byNumber[choice - 1]) << choice;
    }
}

TEST_F(Settle, LosingBuyBetShowsFiveRowsAndTheChoiceIsRememberedPerSeat) {
    GameState& g = gs();
    Pick(2);  // bet remainder
    Ask(1, 37, M(25));
    g.BetAmountAtRoll(1, 37) = M(25);
    g.BetWorkingState(1, 37) = 1;
    g.DecidedBet = 37;
    ComputePayoff(1, 37, -1, M(25));
    SettleLosingBet(1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(settleBetDialog().title, "Ann lost");
    EXPECT_EQ(settleBetDialog().helpId, 501);
    EXPECT_EQ(rows[0].bet, "Buy 4 bet:");
    EXPECT_EQ(rows[1].bet, "Loss at -1 to 1:");
    EXPECT_EQ(rows[1].amount, "$-25");
    EXPECT_EQ(rows[1].amountColour, kSettleDeduction);
    EXPECT_EQ(rows[2].bet, "-5% vig:");
    EXPECT_EQ(rows[2].amount, "$-1");
    EXPECT_EQ(rows[3].bet, "Net loss: ");
    EXPECT_EQ(rows[3].amount, "$-26");
    EXPECT_EQ(rows[4].bet, "Remainder: ");
    EXPECT_EQ(rows[4].amount, "$0");
    EXPECT_EQ(rows[4].tag, "1");
    for (const auto& row : rows) EXPECT_TRUE(row.betVisible);
    EXPECT_EQ(captions[0], "&No Bet");
    EXPECT_EQ(captions[2], "Bet &Remainder");
    EXPECT_EQ(captions[4], "&Double Bet");
    EXPECT_EQ(g.LastLossSettleChoice(1), 2);
    EXPECT_EQ(g.LastWinSettleChoice(1), 0);
    EXPECT_EQ(g.LastLossSettleChoice(2), 0);
    // After the choice the window is reset for its next use.
    EXPECT_FALSE(settleBetDialog().rows[2].betVisible);
    EXPECT_TRUE(settleBetDialog().rows[2].tag.empty());
}

// Each button of the window for a won Field bet of 10 paid 10: no bet, the same bet,
// pressed one unit (5 on a bet of 10), pressed double, parlayed.
TEST_F(Settle, EveryButtonOfTheWindowForAWinningBet) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;  // manual: the window
    const std::pair<int, double> cases[] = {{0, 0}, {1, 10}, {2, 15}, {3, 20}, {4, 20}};
    for (const auto& [button, after] : cases) {
        SCOPED_TRACE(button);
        Pick(button);
        Decided(1, 49, 10, 10);
        FindPressUnit(1, 49);  // as the decision finds it
        SettleWinningBet(1);
        EXPECT_EQ(g.BetAmount(1, 49), M(after));
        EXPECT_EQ(g.LastWinSettleChoice(1), button);
        Put(1, 49, Money());
    }
}

// Each button of the window for a lost Field bet of 10: no bet, the same bet, the
// remainder (nothing of a whole loss), pressed one unit (5 on a bet of 10), pressed
// double. The choice is the seat's losing one; its winning one stays.
TEST_F(Settle, EveryButtonOfTheWindowForALosingBet) {
    GameState& g = gs();
    g.HandleLosingBets(1) = 0;  // manual: the window
    g.LastWinSettleChoice(1) = 5;
    const std::pair<int, double> cases[] = {{0, 0}, {1, 10}, {2, 0}, {3, 15}, {4, 20}};
    for (const auto& [button, after] : cases) {
        SCOPED_TRACE(button);
        Pick(button);
        Decided(1, 49, 10, -10);
        FindPressUnit(1, 49);  // as the decision finds it
        SettleLosingBet(1);
        EXPECT_EQ(g.BetAmount(1, 49), M(after));
        EXPECT_EQ(g.LastLossSettleChoice(1), button);
        EXPECT_EQ(g.LastWinSettleChoice(1), 5);
        Put(1, 49, Money());
    }
}

// The button the window offers first: the seat's last choice for a loss when the bet
// lost, else (a win, and a bet returned with nothing paid) its last choice for a win.
TEST_F(Settle, TheDefaultButtonIsTheLastChoiceOfItsKind) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;
    g.HandleLosingBets(1) = 0;
    g.LastWinSettleChoice(1) = 3;
    g.LastLossSettleChoice(1) = 1;
    int offered = -1;
    SetSettleBetDialogShower([&offered](int) {
        offered = SettleDefaultButton();
        ChooseSettleOption(1);  // the same bet
    });
    struct Case {
        const char* what;
        std::function<void()> settle;
        int offered;
    };
    const Case cases[] = {
        {"won",
         [] {
             Decided(1, 49, 10, 10);
             SettleWinningBet(1);
         },
         3},
        {"lost",
         [] {
             Decided(1, 49, 10, -10);
             SettleLosingBet(1);
         },
         1},
        {"returned",
         [&g] {
             Put(1, 21, M(10));
             Decided(1, 27, 10, 0);
             g.BetWorkingState(1, 27) = 0;
             SettleReturnedBet(1);
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.LastWinSettleChoice(1) = 3;
        g.LastLossSettleChoice(1) = 1;
        offered = -1;
        c.settle();
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(Settle, LosingFieldBetShowsThreeRows) {
    GameState& g = gs();
    Pick(-1);
    Decided(1, 49, 10, 0);
    ComputePayoff(1, 49, 1, M(10));  // dice 3-4 of the defaults: the Field loses
    ASSERT_EQ(g.PayoffRounded, M(-10));
    SettleLosingBet(1);
    EXPECT_EQ(rows[1].bet, "Loss at -1 to 1:");
    EXPECT_EQ(rows[2].bet, "Remainder: ");
    EXPECT_EQ(rows[2].amount, "$0");
    EXPECT_FALSE(rows[3].betVisible);
    EXPECT_EQ(g.BetAmount(1, 49), Money());  // default button 0: no bet
}

TEST_F(Settle, TakeDownOffersOnlyTheFirstButtonAndEnterTakesTheBetDown) {
    GameState& g = gs();
    g.LastWinSettleChoice(1) = 3;
    Pick(-1);
    g.Point = 6;
    Decided(1, 9, 10, 10);
    g.TakeBetDown = -1;
    SettleWinningBet(1);
    EXPECT_EQ(captions[0], "&Take bet");
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(visible[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(g.BetAmount(1, 9), Money());
    EXPECT_EQ(g.TakeBetDown, 0);
    EXPECT_EQ(g.LastWinSettleChoice(1), 0);
}

TEST_F(Settle, AReturnedBetChoiceCountsAsAWinAndStoresOptionsFiveAndSix) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;
    g.HandleLosingBets(1) = 0;
    Put(1, 21, M(10));
    SetSettleBetDialogShower([this](int) {
        ++shows;
        captions = settleBetDialog().handleCaption;
        rows = settleBetDialog().rows;
        settleBetDialog().amountText[0] = "7.5abc";
        settleBetDialog().mathOperatorTag = 2;
        ChooseSettleOption(4);  // Take Max Odds
    });
    Decided(1, 27, 10, 0);
    g.BetWorkingState(1, 27) = 0;
    SettleReturnedBet(1);
    EXPECT_EQ(settleBetDialog().title, "Ann");
    EXPECT_EQ(rows[1].bet, "wasn't working!");
    EXPECT_EQ(captions[0], "&No Bet/Take Back");
    EXPECT_EQ(captions[4], "Take M&ax Odds");
    EXPECT_EQ(g.BetAmount(1, 27), MaxBetAllowed(1, 27));
    EXPECT_EQ(g.LastWinSettleChoice(1), 4);
    EXPECT_EQ(g.SettleAmount(1, 5), M(7.5));
    EXPECT_EQ(g.SettleOperator(1, 5), 2);
}

TEST_F(Settle, OperatorAndUnitsButtons) {
    GameState& g = gs();
    g.DecidedBet = 49;
    SettleBetDialogState& s = settleBetDialog();
    s.mathOperatorTag = 3;
    ClickMathOperator();
    EXPECT_EQ(s.mathOperatorCaption, "+");
    ClickMathOperator();
    EXPECT_EQ(s.mathOperatorCaption, "-");
    s.amountText[0] = "5";
    EXPECT_EQ(ModifyAmountColour(5), 255);
    s.amountText[0] = "0";
    EXPECT_EQ(ModifyAmountColour(5), kSettleBlack);
    ClickMathOperator();
    s.amountText[0] = "5";
    EXPECT_EQ(ModifyAmountColour(5), kSettleBlue);
    // The operator cycles through all four, "/" (tag 3) included, and back to "+".
    s.mathOperatorTag = 0;
    for (const char* caption : {"-", "x", "/", "+", "-"}) {
        ClickMathOperator();
        EXPECT_EQ(s.mathOperatorCaption, caption);
    }

    s.unitsTag[1] = 0;
    ClickUnits(6);
    EXPECT_EQ(s.unitsTag[1], 2);
    EXPECT_EQ(s.unitsCaption[1], "$1 Units");
    s.unitsTag[0] = 0;
    ClickUnits(5);
    EXPECT_EQ(s.unitsCaption[0], "%");
    const char* const expected[] = {"$1 Units",   "$5 Units",   "$25 Units",
                                    "$100 Units", "$500 Units", "$"};
    for (const char* caption : expected) {
        ClickUnits(5);
        EXPECT_EQ(s.unitsCaption[0], caption);
    }
}

TEST_F(Settle, ModifierCaptionsFollowTheLanguage) {
    // clang-format off
    const std::pair<const char*, const char*> captions[6] = {
        {"Sa&me Bet", "&Bet"},     {"&Misma Apuesta", "&Apuesta"}, {"&Gleiche Wette", "&Wette"},
        {"&Même Pari", "&Pari"}, {"Sa&me Bet", "&Bet"},          {"St&essa", "&Scommessa"}};
    // clang-format on
    for (int language = 0; language <= 5; ++language) {
        gs().Language = language;
        LoadSettleBetDialog();
        EXPECT_EQ(settleBetDialog().handleCaption[5], captions[language].first) << language;
        EXPECT_EQ(settleBetDialog().handleCaption[6], captions[language].second) << language;
    }
    // Any other language leaves both as they are.
    gs().Language = 6;
    LoadSettleBetDialog();
    EXPECT_EQ(settleBetDialog().handleCaption[5], "St&essa");
    EXPECT_EQ(settleBetDialog().handleCaption[6], "&Scommessa");
}

// The pointer on a button: the button's place in the client area plus the window's outer
// corner (twips, to whole pixels), and the whole frame height above the client area.
TEST_F(Settle, SnapPointOfAButton) {
    struct Case {
        FormRect window;
        int clientHeight, left, top, width, height;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {{1500, 750, 4500, 6000},
         380,
         40,
         200,
         150,
         30,
         {40 + 100 + 75, 200 + 50 + 400 - 380 + 15}},
        // 1,507 twips make 100 pixels; half a pixel rounds to the even neighbour.
        {{1507, 760, 4500, 6000}, 380, 40, 200, 151, 31, {216, 200 + 50 + 400 - 380 + 16}},
        {{1500, 750, 4500, 6000}, 380, 41, 200, 151, 29, {216, 284}},
    };
    for (const Case& c : cases) {
        const ScreenPoint p =
            SettleBetSnapPoint(c.window, c.clientHeight, c.left, c.top, c.width, c.height, 15, 15);
        EXPECT_EQ(p.x, c.expected.x) << c.width;
        EXPECT_EQ(p.y, c.expected.y) << c.height;
    }
}

}  // namespace
}  // namespace kv::test
