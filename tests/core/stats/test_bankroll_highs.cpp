// What the high and low bankroll of a period count, over a seeded game: the bankroll with
// the bets on the table (the "Bankroll:" row of a status box, not its rail), as it stands
// once all of a roll's bets are decided and before a seven-out rolls the hand over, so
// the hand that ends holds its last roll. The summary shows the same figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "betting_table.h"
#include "roll/roll_routine.h"
#include "rules/atm.h"
#include "runtime/number_format.h"
#include "state_fixture.h"
#include "stats/summary_figures.h"

namespace kv {
namespace {

class BankrollHighsTest : public test::FreshGame {
protected:
    void TearDown() override {
        AfterDecisionsHook() = nullptr;
        FreshGame::TearDown();
    }
};

struct Extremes {
    Money high, low;
    void Start(Money m) { high = low = m; }
    void Take(Money m) {
        high = std::max(high, m);
        low = std::min(low, m);
    }
};

TEST_F(BankrollHighsTest, HighsAndLowsAreTheBankrollsAtTheEndOfEachRollsDecisions) {
    test::FreshEngineGame();
    test::SeatEightPlayers(Money::FromWhole(1000), 20250311);
    GameState& g = gs();
    AfterDecisionsHook() = test::KeepTableBetsUp;
    test::KeepTableBetsUp();
    // By seat: the current hand, the last hand and the session, and the highest rail.
    std::array<Extremes, 9> hand, lastHand, session;
    std::array<Money, 9> highestRail{};
    for (int s = 1; s <= 8; ++s) {
        hand[s].Start(g.Bankroll(s));
        session[s].Start(g.Bankroll(s));
        highestRail[s] = g.Bankroll(s);
    }
    int handsEnded = 0;
    bool railBelowHigh = false;
    for (int roll = 0; roll < 400; ++roll) {
        RollDice();
        ASSERT_EQ(g.RollEventCounts(18, 0), roll + 1);
        const bool sevenOut = g.RollEventCounts(0, 0) == 0;
        for (int s = 1; s <= 8; ++s) {
            const Money now = g.Bankroll(s);
            hand[s].Take(now);
            session[s].Take(now);
            Money onTable;
            for (int bet = 1; bet <= 93; ++bet) onTable += g.BetAmount(s, bet);
            highestRail[s] = std::max(highestRail[s], now - onTable);
            if (sevenOut) {
                lastHand[s] = hand[s];
                hand[s].Start(now);
            }
            ASSERT_EQ(g.HighBankroll(s), hand[s].high) << "roll " << roll << " seat " << s;
            ASSERT_EQ(g.LowBankroll(s), hand[s].low) << "roll " << roll << " seat " << s;
            ASSERT_EQ(g.HighBankroll(s + 18), session[s].high) << "roll " << roll << " seat " << s;
            ASSERT_EQ(g.LowBankroll(s + 18), session[s].low) << "roll " << roll << " seat " << s;
            ASSERT_EQ(g.HighBankroll(s + 36), session[s].high) << "roll " << roll << " seat " << s;
            if (handsEnded > 0) {
                ASSERT_EQ(g.HighBankroll(s + 9), lastHand[s].high)
                    << "roll " << roll << " seat " << s;
                ASSERT_EQ(g.LowBankroll(s + 9), lastHand[s].low)
                    << "roll " << roll << " seat " << s;
            }
            railBelowHigh |= highestRail[s] < session[s].high;
        }
        handsEnded += sevenOut ? 1 : 0;
    }
    EXPECT_GT(handsEnded, 20);
    // The rail never reached the high the bets on the table are part of.
    EXPECT_TRUE(railBelowHigh);
    // The summary shows them: high and low of seat 3 in the hand, last hand and session.
    SummaryView view;
    const std::pair<int, const Extremes*> periods[] = {
        {0, &hand[3]}, {1, &lastHand[3]}, {2, &session[3]}};
    for (const auto& [period, extremes] : periods) {
        ShowSummaryFigures(view, period, 1 << 3);
        EXPECT_EQ(view.bankroll[1].text, FormatNumber(extremes->high, "#,#;-#,#;0")) << period;
        EXPECT_EQ(view.bankroll[2].text, FormatNumber(extremes->low, "#,#;-#,#;0")) << period;
    }
}

// A player who puts whatever is above 1,030 into the ATM after each roll's decisions, as
// a script would: the status box, drawn at the end of the roll, never shows more than
// 1,030, while the high is what the bankroll reached when the roll's bets were decided.
TEST_F(BankrollHighsTest, AHighTakenBeforeTheRollEndsNeedNotShowInTheStatusBox) {
    test::FreshEngineGame();
    test::SeatEightPlayers(Money::FromWhole(1000), 20250312);
    GameState& g = gs();
    const Money cap = Money::FromWhole(1030);
    std::array<Money, 9> decided{}, shown{};
    for (int s = 1; s <= 8; ++s) decided[s] = shown[s] = g.Bankroll(s);
    AfterDecisionsHook() = [&] {
        test::KeepTableBetsUp();
        for (int s = 1; s <= 8; ++s) {
            decided[s] = std::max(decided[s], g.Bankroll(s));
            if (g.Bankroll(s) > cap) AtmTransaction(s, 1, g.Bankroll(s) - cap);
        }
    };
    test::KeepTableBetsUp();
    bool aboveShown = false;
    for (int roll = 0; roll < 200; ++roll) {
        RollDice();
        for (int s = 1; s <= 8; ++s) {
            shown[s] = std::max(shown[s], g.Bankroll(s));
            ASSERT_LE(g.Bankroll(s), cap);
            ASSERT_EQ(g.HighBankroll(s + 18), decided[s]) << "roll " << roll << " seat " << s;
            aboveShown |= g.HighBankroll(s + 18) > shown[s];
        }
    }
    EXPECT_TRUE(aboveShown);
}

}  // namespace
}  // namespace kv
