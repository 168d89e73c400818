#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "game/game_file.h"
#include "roll_fixture.h"
#include "rules/bet_operations.h"
#include "rules/resolve_bet.h"

namespace kv::test {
namespace {

// A sanitizer build runs the same session ten times shorter, within its time limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int kRolls = 100'000;
#else
constexpr int kRolls = 1'000'000;
#endif

// The roll's decisions are made here seat by seat through the rules' own decision, each
// recorded with the payoff the rules added for the seat; the other calls go to the rules.
class Conservation : public RollGameSettlingNothing {
public:
    void SetUp() override {
        RollGameSettlingNothing::SetUp();
        GameState& g = gs();
        g.BetNeededToShoot = 1;
        for (int seat = 1; seat <= 8; ++seat) Seat(seat, "P" + std::to_string(seat), 1'000'000);
        const auto decide = [this](int position, int outcome, int bet) {
            GameState& game = gs();
            const int seat = SeatOfIndex(position);
            game.PayoffRounded = Money();
            const Money before = game.Bankroll(seat);
            const Money stake = game.BetAmount(seat, bet);
            ResolveBet(position, outcome, bet);
            if (game.Bankroll(seat) != before)
                paid[static_cast<std::size_t>(seat)] += game.PayoffRounded;
            if (seat == 1 && (bet == 43) && game.Bankroll(seat) != before) {
                ++lineDecisions;
                lineNet += (game.Bankroll(seat) - before) / stake;
            }
        };
        WatchRulesCalls([decide](const RulesCall& call) {
            const RollRulesCalls rules;
            switch (call.kind) {
                case RulesCall::Kind::DecideRow:
                    for (int i = 1; i <= 8; ++i) decide(i, call.outcome, call.bet);
                    return;
                case RulesCall::Kind::DecidePair:
                    for (int i = 1; i <= 8; ++i) {
                        decide(i, call.outcome, call.bet);
                        decide(i, call.outcome2, call.bet2);
                    }
                    return;
                case RulesCall::Kind::MoveComeBets:
                    return rules.moveComeBets(call.bet, call.bet2);
                case RulesCall::Kind::SetToMaximum:
                    return rules.setToMaximum(call.seat, call.bet);
                case RulesCall::Kind::TakeDown:
                    return rules.takeDown(call.seat, call.bet);
            }
        });
    }
    static void Keep(int seat, int bet, int amount) {
        GameState& g = gs();
        if (!g.BetAmount(seat, bet).IsZero()) return;
        g.InputAmount = Money::FromWhole(amount);
        PlaceBet(seat, bet, 0, 0);
    }
    static void PlaceAll() {
        for (int seat = 1; seat <= 8; ++seat) {
            Keep(seat, 43, 10);
            Keep(seat, 45, 5);
            Keep(seat, 33, 12);
            Keep(seat, 34, 12);
            Keep(seat, 49, 5);
            Keep(seat, 53, 5);
        }
    }
    std::array<Money, 9> paid{};
    long lineDecisions = 0;
    double lineNet = 0;
};

TEST_F(Conservation, EveryBankrollMovesByExactlyThePayoffsOfItsDecisions) {
    GameState& g = gs();
    g.HyperDriveActive = -1;  // one roll a call, nothing drawn
    AfterDecisionsHook() = PlaceAll;
    PlaceAll();
    for (int roll = 0; roll < kRolls; ++roll) {
        paid.fill(Money());
        RollDice();
        for (int seat = 1; seat <= 8; ++seat) {
            ASSERT_EQ(g.Bankroll(seat) - g.RollStartBankroll(seat),
                      paid[static_cast<std::size_t>(seat)])
                << "seat " << seat << " roll " << roll;
        }
    }
    EXPECT_EQ(g.RollEventCounts(18, 0), kRolls);
    // Seat 1's Pass Line: the house keeps 7/495 of each decision, within 4 deviations.
    ASSERT_GT(lineDecisions, kRolls / 5);
    const double mean = lineNet / static_cast<double>(lineDecisions);
    const double deviation = 1.0 / std::sqrt(static_cast<double>(lineDecisions));
    EXPECT_NEAR(mean, -7.0 / 495.0, 4 * deviation);
    AfterDecisionsHook() = nullptr;
}

// A game file holds a bankroll 5 short of the largest amount and a Pass Line bet of 10:
// the bet wins on the come-out seven, the bankroll keeps its value (never a wrapped,
// negative one) and the roll records the overflow as its error.
TEST_F(RollGame, AWinPastTheLargestAmountKeepsTheBankroll) {
    GameState& g = gs();
    Seat(1, "Ann", 1000);
    g.InputAmount = Money::FromWhole(10);
    PlaceBet(1, 43, 0, 0);
    ASSERT_EQ(g.BetAmount(1, 43), Money::FromWhole(10));
    const Money nearTop = Money::Max() - Money::FromWhole(5);
    g.Bankroll(1) = nearTop;
    std::string path = Path("rich.crp");
    SaveGame(path);
    g.Bankroll(1) = Money();
    ASSERT_TRUE(OpenGame(path));
    ASSERT_EQ(g.Bankroll(1), nearTop);
    LastErrorText().clear();
    RollPad(3, 4);
    EXPECT_EQ(g.Bankroll(1), nearTop);
    EXPECT_EQ(LastErrorText(), "Overflow, Error #6\r occurred at: sub Roll Dice");
}

}  // namespace
}  // namespace kv::test
