// What the status boxes say, row by row, in the number format of one drawing pass.
#include <gtest/gtest.h>

#include <string>

#include "state_fixture.h"
#include "table/status_box_texts.h"

namespace kv {
namespace {

class StatusBoxTexts : public test::FreshGame {
public:
    static void Player(int seat, double bankroll, double onTable, double invested) {
        GameState& g = gs();
        g.Bankroll(seat) = Money::FromDouble(bankroll);
        g.TotalOnTable(seat) = Money::FromDouble(onTable);
        g.InvestedBankroll(seat) = Money::FromDouble(invested);
    }
};

struct Expected {
    const char *railText, *betsLabel, *betsText, *bankrollText, *resultLabel, *resultText;
    bool railRed, bankrollRed, resultRed;
};

void ExpectRows(const StatusBoxRows& rows, const Expected& e, int seat) {
    EXPECT_EQ(rows.rail.label, "Rail:  ") << seat;
    EXPECT_EQ(rows.rail.amount, e.railText) << seat;
    EXPECT_EQ(rows.rail.red, e.railRed) << seat;
    EXPECT_EQ(rows.bets.label, e.betsLabel) << seat;
    EXPECT_EQ(rows.bets.amount, e.betsText) << seat;
    EXPECT_FALSE(rows.bets.red) << seat;  // always blue
    EXPECT_EQ(rows.bankroll.label, "Bankroll:  ") << seat;
    EXPECT_EQ(rows.bankroll.amount, e.bankrollText) << seat;
    EXPECT_EQ(rows.bankroll.red, e.bankrollRed) << seat;
    EXPECT_EQ(rows.result.label, e.resultLabel) << seat;
    EXPECT_EQ(rows.result.amount, e.resultText) << seat;
    EXPECT_EQ(rows.result.red, e.resultRed) << seat;
}

// Only a bankroll below zero is red; an empty one is blue.
TEST_F(StatusBoxTexts, TheBankrollTurnsRedBelowZeroOnly) {
    struct Case {
        double bankroll;
        bool red;
    };
    for (const Case& c : {Case{-1000, true}, Case{-0.01, true}, Case{0, false}, Case{0.01, false},
                          Case{5, false}}) {
        Player(4, c.bankroll, 0, 100);
        EXPECT_EQ(StatusBoxPass().RowsOf(4).bankroll.red, c.red) << c.bankroll;
    }
}

// A whole table unit: whole numbers until the first seat with a fraction (seat 3's
// bankroll of 1,000.50), two decimals from that seat on for the rest of the pass.
TEST_F(StatusBoxTexts, TwoDecimalsFromTheFirstSeatWithAFraction) {
    GameState& g = gs();
    Player(1, 1000, 0, 1000);
    Player(2, 1250, 55, 1000);
    g.BetAmount(2, 43) = Money::FromWhole(25);
    g.BetAmount(2, 44) = Money::FromWhole(30);
    g.BetAmount(2, 101) = Money::FromWhole(40);  // a check stack: no bet
    Player(3, 1000.5, 12, 900);
    g.BetAmount(3, 93) = Money::FromWhole(12);
    Player(5, 500, 600, 750);
    g.BetAmount(5, 1) = Money::FromWhole(600);
    StatusBoxPass pass;
    EXPECT_FALSE(pass.TwoDecimals());
    ExpectRows(pass.RowsOf(1),
               {"1,000", "0 Bets:  ", "0", "1,000", "Even:  ", "0", false, false, false}, 1);
    ExpectRows(pass.RowsOf(2),
               {"1,195", "2 Bets:  ", "55", "1,250", "Won:  ", "250", false, false, false}, 2);
    ExpectRows(pass.RowsOf(3),
               {"988.50", "1 Bet:  ", "12.00", "1,000.50", "Won:  ", "100.50", false, false, false},
               3);
    EXPECT_TRUE(pass.TwoDecimals());
    ExpectRows(pass.RowsOf(5),
               {"-100.00", "1 Bet:  ", "600.00", "500.00", "Lost:  ", "250.00", true, false, true},
               5);
    // A new pass starts again in whole numbers.
    StatusBoxPass next;
    ExpectRows(next.RowsOf(1),
               {"1,000", "0 Bets:  ", "0", "1,000", "Even:  ", "0", false, false, false}, 1);
}

// A table unit with cents: two decimals from the start; a fraction in the money on the
// table or the invested bankroll counts as well as one in the bankroll.
TEST_F(StatusBoxTexts, TheTableUnitOrAnyAmountWithCentsGivesTwoDecimals) {
    GameState& g = gs();
    g.ChipDenomination(1) = Money::FromDouble(0.25);
    Player(1, 1000, 0, 1000);
    ExpectRows(
        StatusBoxPass().RowsOf(1),
        {"1,000.00", "0 Bets:  ", "0.00", "1,000.00", "Even:  ", "0.00", false, false, false}, 1);
    g.ChipDenomination(1) = Money::FromWhole(1);
    Player(1, 1000, 0.5, 1000);
    EXPECT_EQ(StatusBoxPass().RowsOf(1).bankroll.amount, "1,000.00");
    Player(1, 1000, 0, 999.75);
    EXPECT_EQ(StatusBoxPass().RowsOf(1).result.amount, "0.25");
    // Nothing at the rail: "0" in blue.
    Player(1, 30, 30, 30);
    ExpectRows(StatusBoxPass().RowsOf(1),
               {"0", "0 Bets:  ", "30", "30", "Even:  ", "0", false, false, false}, 1);
    // Twelve bets, a bankroll below zero: a red bankroll, "Lost" the whole difference.
    for (int bet = 43; bet <= 54; ++bet) g.BetAmount(1, bet) = Money::FromWhole(1);
    g.BetAmount(1, 55) = Money::FromWhole(-3);  // not a bet on the table
    Player(1, -40, 12, 100);
    ExpectRows(StatusBoxPass().RowsOf(1),
               {"-52", "12 Bets:  ", "12", "-40", "Lost:  ", "140", true, true, true}, 1);
}

}  // namespace
}  // namespace kv
