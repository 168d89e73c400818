// Vig changes: a change a seat cannot afford is refused with message 31 and leaves
// everything as it stood; TotalUpBets counts up-front vig only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "config_fixture.h"

#include "config/vig_settings.h"
#include "runtime/run_time_error.h"

namespace kv::test {
namespace {

constexpr int kBuy4 = 37, kLay4 = 1;

class VigSettingsTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        // Ann has a Buy 4 of 20 with 1 of vig and half a unit to spare.
        SeatPlayer(1, "Ann", 21.5);
        PutBet(1, kBuy4, 20);
        gs().BuyBetVig(1, 1) = Cash(1);
        TotalUpBets(1);
    }
    bool Refused() const { return !shown.empty() && shown.back().title == "Vigorish"; }
};

TEST_F(VigSettingsTest, TotalUpBetsCountsUpFrontVigOnly) {
    EXPECT_EQ(gs().TotalOnTable(1), Cash(21));
    gs().BuyVigUpFront = 0;
    TotalUpBets(1);
    EXPECT_EQ(gs().TotalOnTable(1), Cash(20));
}

// Each kind's vig counts only while that kind is charged up front: the Buy 4 of 20 with 1
// of vig and a Lay 4 of 40 with 2 of vig.
TEST_F(VigSettingsTest, EachKindsVigCountsOnlyWhenThatKindIsChargedUpFront) {
    PutBet(1, kLay4, 40);
    gs().LayBetVig(1, 1) = Cash(2);
    struct Case {
        Flag layUpFront, buyUpFront;
        double total;
    };
    for (const Case& c : {Case{-1, -1, 63}, Case{-1, 0, 62}, Case{0, -1, 61}, Case{0, 0, 60}}) {
        SCOPED_TRACE(testing::Message() << c.layUpFront << " " << c.buyUpFront);
        gs().LayVigUpFront = c.layUpFront;
        gs().BuyVigUpFront = c.buyUpFront;
        TotalUpBets(1);
        EXPECT_EQ(gs().TotalOnTable(1), Cash(c.total));
    }
}

// Every bet from 1 to 93 counts, the first and the last included.
TEST_F(VigSettingsTest, TotalUpBetsCountsEveryBetFromOneToNinetyThree) {
    for (const int bet : {1, 49, 93}) {
        SCOPED_TRACE(bet);
        PutBet(1, bet, 5);
        TotalUpBets(1);
        EXPECT_EQ(gs().TotalOnTable(1), Cash(26));
        PutBet(1, bet, 0);
    }
}

// A new rate figures the vig of every Buy bet, 4 to 10, each in its own entry: 10 % of 20.
TEST_F(VigSettingsTest, ANewBuyRateFiguresEachBuyBetInItsOwnEntry) {
    gs().AllowNegBankroll(1) = -1;
    for (int bet = kBuy4 + 1; bet <= kBuy4 + 5; ++bet) PutBet(1, bet, 20);
    EXPECT_TRUE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("10")));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(gs().BuyBetVig(1, i), Cash(2)) << i;
}

TEST_F(VigSettingsTest, UnaffordableRateGoesBackToTheOldOne) {
    EXPECT_FALSE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("10")));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Refused());
    EXPECT_EQ(shown[0].options, 513);
    EXPECT_EQ(shown[0].helpId, 130);
    EXPECT_EQ(shown[0].text.rfind("You're not allowed to change this setting", 0), 0u);
    EXPECT_EQ(gs().BuyVigRate, Cash(0.05));
    EXPECT_EQ(gs().BuyBetVig(1, 1), Cash(1));
    EXPECT_EQ(gs().TotalOnTable(1), Cash(21));
}

// Typed digit by digit each keystroke is a change: 1 is taken, then 10 is refused.
TEST_F(VigSettingsTest, TypedRateFallsBackToTheLastKeystroke) {
    EXPECT_TRUE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("1")));
    EXPECT_EQ(gs().BuyBetVig(1, 1), Cash(1));  // never below one unit
    EXPECT_FALSE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("10")));
    EXPECT_EQ(gs().BuyVigRate, Cash(0.01));
}

TEST_F(VigSettingsTest, AllowNegativeBankrollAccepts) {
    gs().AllowNegBankroll(1) = -1;
    EXPECT_TRUE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("10")));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gs().BuyBetVig(1, 1), Cash(2));
    EXPECT_EQ(gs().TotalOnTable(1), Cash(22));
}

TEST_F(VigSettingsTest, RoundingAndUpFrontChanges) {
    gs().BuyBetVig(1, 1) = Cash(1);
    EXPECT_TRUE(ChangeVigRounding(VigKind::Buy, 2));     // 5 % of 20 is whole: still 1
    EXPECT_TRUE(ChangeVigUpFront(VigKind::Buy, false));  // never fails
    EXPECT_EQ(gs().TotalOnTable(1), Cash(20));
    gs().Bankroll(1) = Cash(20.5);
    EXPECT_FALSE(ChangeVigUpFront(VigKind::Buy, true));
    EXPECT_EQ(gs().BuyVigUpFront, 0);
    EXPECT_EQ(gs().TotalOnTable(1), Cash(20));
    EXPECT_TRUE(Refused());
}

// A Lay payoff edited since the vig was figured: the old rate would fail too, so a
// restore that figured again would refuse its own restore. One message, old values.
TEST_F(VigSettingsTest, RefusalRestoresWithoutFiguringAgain) {
    SeatPlayer(2, "Bob", 42);
    PutBet(2, kLay4, 40);
    gs().LayBetVig(2, 1) = Cash(1);  // 5 % of the 20 a Lay 4 of 40 wins at 1 to 2
    TotalUpBets(2);
    gs().Payoffs(WonAmount, kLay4) = Cash(2);  // now 2 to 1: the lay would win 80
    gs().Payoffs(StakeAmount, kLay4) = Cash(1);
    EXPECT_FALSE(ChangeVigRate(VigKind::Lay, VigRateFromPercentText("6")));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(gs().LayVigRate, Cash(0.05));
    EXPECT_EQ(gs().LayBetVig(2, 1), Cash(1));
    EXPECT_EQ(gs().TotalOnTable(2), Cash(41));
}

// The affordability test runs over every seat 1 to 8: one seat short of bankroll
// refuses a change of rate, rounding or up-front charge for both kinds, whichever seat it
// is, and its "Allow negative bankroll" lets the change through.
TEST_F(VigSettingsTest, EverySeatCanRefuseAChange) {
    struct Change {
        const char* name;
        int bet;
        double amount, vig, bankroll;  // the short seat's bet, its vig at 5 % and its cash
        double total;                  // its money on the table once the change is taken
        std::function<void()> before;
        std::function<bool()> change;
    };
    const Change changes[] = {
        // Buy 4 of 20: 1 at 5 %, 2 at 10 %.
        {"buy rate", kBuy4, 20, 1, 21.5, 22, [] {},
         [] { return ChangeVigRate(VigKind::Buy, Cash(0.10)); }},
        // Lay 4 of 40 wins 20 at 1 to 2: 1 at 5 %, 2 at 10 %.
        {"lay rate", kLay4, 40, 1, 41.5, 42, [] {},
         [] { return ChangeVigRate(VigKind::Lay, Cash(0.10)); }},
        // Buy 4 of 30: 1.5 rounded normally is 1, rounded up 2.
        {"buy rounding", kBuy4, 30, 1, 31.5, 32, [] {},
         [] { return ChangeVigRounding(VigKind::Buy, 2); }},
        {"lay rounding", kLay4, 60, 1, 61.5, 62, [] {},
         [] { return ChangeVigRounding(VigKind::Lay, 2); }},
        // Charged on wins only, 20.5 in hand: charging every bet needs 21.
        {"buy up front", kBuy4, 20, 1, 20.5, 21, [] { gs().BuyVigUpFront = 0; },
         [] { return ChangeVigUpFront(VigKind::Buy, true); }},
        {"lay up front", kLay4, 40, 1, 40.5, 41, [] { gs().LayVigUpFront = 0; },
         [] { return ChangeVigUpFront(VigKind::Lay, true); }},
    };
    for (const Change& c : changes) {
        for (int shortSeat = 1; shortSeat <= 8; ++shortSeat) {
            for (bool allowNegative : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " seat " + std::to_string(shortSeat) +
                             (allowNegative ? " may go negative" : ""));
                ResetGameState();
                SetDefaults();
                shown.clear();
                c.before();
                GameState& g = gs();
                for (int seat = 1; seat <= 8; ++seat) {
                    SeatPlayer(seat, "P" + std::to_string(seat),
                               seat == shortSeat ? c.bankroll : 1000);
                    PutBet(seat, c.bet, c.amount);
                    (c.bet == kBuy4 ? g.BuyBetVig(seat, 1) : g.LayBetVig(seat, 1)) = Cash(c.vig);
                    TotalUpBets(seat);
                }
                g.AllowNegBankroll(shortSeat) = allowNegative ? -1 : 0;
                const auto vig = c.bet == kBuy4 ? g.BuyBetVig : g.LayBetVig;
                const auto totals = g.TotalOnTable;
                EXPECT_EQ(c.change(), allowNegative);
                EXPECT_EQ(Refused(), !allowNegative);
                if (!allowNegative) {
                    EXPECT_EQ(g.BuyVigRate, Cash(0.05));
                    EXPECT_EQ(g.LayVigRate, Cash(0.05));
                    EXPECT_EQ(g.RoundBuyVig, 0);
                    EXPECT_EQ(g.RoundLayVig, 0);
                    EXPECT_EQ(g.BuyVigUpFront, c.name == std::string("buy up front") ? 0 : -1);
                    EXPECT_EQ(g.LayVigUpFront, c.name == std::string("lay up front") ? 0 : -1);
                    EXPECT_EQ(c.bet == kBuy4 ? g.BuyBetVig : g.LayBetVig, vig);
                    EXPECT_EQ(g.TotalOnTable, totals);
                } else {
                    EXPECT_EQ(g.TotalOnTable(shortSeat), Cash(c.total));
                }
            }
        }
    }
}

// A fault while figuring (the seat's bets add up beyond the amounts the game can hold)
// is recorded as the game's last error and refuses the change like a seat short of
// bankroll.
TEST_F(VigSettingsTest, AFaultWhileFiguringIsRecordedAndRefused) {
    GameState& g = gs();
    g.AllowNegBankroll(1) = -1;
    g.BetAmount(1, 43) = Money::FromRaw(INT64_MAX / 2 + 1);
    g.BetAmount(1, 44) = Money::FromRaw(INT64_MAX / 2 + 1);
    LastErrorText().clear();
    const auto totals = g.TotalOnTable;
    EXPECT_FALSE(ChangeVigUpFront(VigKind::Buy, false));
    EXPECT_TRUE(Refused());
    EXPECT_EQ(g.BuyVigUpFront, -1);
    EXPECT_EQ(g.TotalOnTable, totals);
    EXPECT_NE(LastErrorText().find("Overflow"), std::string::npos) << LastErrorText();
    EXPECT_NE(LastErrorText().find("Vig change"), std::string::npos) << LastErrorText();
}

TEST_F(VigSettingsTest, NoBetsAcceptEveryChange) {
    PutBet(1, kBuy4, 0);
    gs().BuyBetVig(1, 1) = Money();
    gs().Bankroll(1) = Money();
    EXPECT_TRUE(ChangeVigRate(VigKind::Buy, VigRateFromPercentText("100")));
    EXPECT_TRUE(ChangeVigRate(VigKind::Lay, VigRateFromPercentText("2.5")));
    EXPECT_EQ(gs().LayVigRate, Cash(0.025));
    EXPECT_TRUE(ChangeVigRate(VigKind::Lay, VigRateFromPercentText("abc")));
    EXPECT_EQ(gs().LayVigRate, Money());
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace kv::test
