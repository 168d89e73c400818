// The shortcuts of Hyper-Drive through the bet-change routine against the routine itself:
// each kind of change a roll makes (a come bet moved whole, a bet cleared or put back, taken
// down whole, raised) under the conditions that decide whether a shortcut takes it, made
// with the roll's shortcuts on and off; both must leave the same state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../roll/roll_fixture.h"
#include "fast_path_digest.h"
#include "rules/bet_operations.h"
#include "rules/change_bet.h"
#include "rules/change_bet_shortcuts.h"
#include "rules/settle_bets.h"
#include "rules/working_bets.h"
#include "runtime/roll_fast_paths.h"
#include "state/defaults.h"

namespace kv::test {
namespace {

class ChangeBetShortcutsTest : public RollGame {
public:
    void TearDown() override {
        SetRollFastPaths(true);
        RollGame::TearDown();
    }
};

// Seat 1 alone at a table with the point on under Hyper-Drive, with values earlier bet
// changes left behind, which a change of one bet writes over.
GameState& SetSingleSeatBetTable() {
    ResetGameState();
    SetDefaults();
    LastErrorText().clear();
    GameState& g = gs();
    RollGame::Seat(1, "Ann", 1000);
    g.Point = 8;
    g.HyperDriveActive = -1;
    for (Money* left : {&g.BuyVigAmount, &g.LayVigAmount, &g.MinAllowedAmount, &g.MaxAllowedAmount,
                        &g.AcceptedChange, &g.OddsMultiple})
        *left = Money::FromWhole(3);
    return g;
}

// Plays `play` with the roll's shortcuts on and then off; both must leave the same state.
void ExpectSameStateBothWays(const std::function<void()>& play) {
    std::uint64_t digests[2] = {};
    for (const bool fast : {true, false}) {
        SetRollFastPaths(fast);
        play();
        digests[fast ? 0 : 1] = FastPathDigest();
    }
    SetRollFastPaths(true);
    EXPECT_EQ(digests[0], digests[1]);
}

// A come or don't come bet moved to its number, with what decides whether it moves whole:
// the table's units and limits, the bankroll, the payoff unit, the odds that follow, the
// row it lands on and Hyper-Drive.
struct MoveWholeCase {
    const char* name;
    int fromBet, toBet;
    double amount;
    std::function<void(GameState&)> setUp;
    bool whole;  // moved by the shortcut
};

const std::vector<MoveWholeCase>& MoveWholeCases() {
    static const std::vector<MoveWholeCase> kCases = {
        {"come bet", 45, 21, 10, [](GameState&) {}, true},
        {"don't come bet", 48, 9, 10, [](GameState&) {}, true},
        {"number's row already holds a bet", 45, 21, 10,
         [](GameState& g) {
             g.BetAmount(1, 21) = Money::FromWhole(5);
             g.TotalOnTable(1) += Money::FromWhole(5);
         },
         true},
        {"come-out roll", 45, 23, 10, [](GameState& g) { g.Point = 0; }, true},
        {"full odds taken", 45, 21, 10, [](GameState& g) { g.AutoTakeFullOdds(1) = -1; }, true},
        {"full odds laid", 48, 9, 10, [](GameState& g) { g.AutoLayFullOdds(1) = -1; }, true},
        {"odds held to a lower maximum", 45, 21, 10,
         [](GameState& g) {
             g.BetAmount(1, 27) = Money::FromWhole(200);
             g.TotalOnTable(1) += Money::FromWhole(200);
         },
         true},
        {"place bets taken down", 45, 21, 10,
         [](GameState& g) {
             g.AutoDownPlaceBets(1) = -1;
             g.BetAmount(1, 33) = Money::FromWhole(12);
             g.TotalOnTable(1) += Money::FromWhole(12);
         },
         true},
        {"negative bankroll allowed", 45, 21, 10,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(4);
             g.AllowNegBankroll(1) = -1;
         },
         true},
        {"bankroll short of the table", 45, 21, 10,
         [](GameState& g) { g.Bankroll(1) = Money::FromWhole(4); }, false},
        {"above the table's maximum", 45, 21, 10,
         [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(8); }, false},
        {"row and bet above the maximum", 45, 21, 10,
         [](GameState& g) {
             g.MaxPlacardBet = Money::FromWhole(12);
             g.BetAmount(1, 21) = Money::FromWhole(5);
             g.TotalOnTable(1) += Money::FromWhole(5);
         },
         false},
        {"below the table's minimum", 48, 9, 10,
         [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }, false},
        {"amount not in units", 45, 21, 10.5, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 0; },
         false},
        {"half units", 45, 21, 10.5,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 0;
             g.ChipDenomination(1) = Money::FromRaw(5'000);
         },
         true},
        {"payoff unit not met", 45, 21, 10,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 1;
             g.Payoffs(MinimumUnit, 21) = Money::FromWhole(4);
         },
         false},
        {"outside Hyper-Drive", 45, 21, 10, [](GameState& g) { g.HyperDriveActive = 0; }, false},
    };
    return kCases;
}

TEST_F(ChangeBetShortcutsTest, ComeBetsMoveAsThePlainRoutineMovesThem) {
    // The table of one case: seat 1 with the bet to move, its working state off so that
    // taking it down shows, values of earlier changes left behind, and the point on.
    const auto setTable = [](const MoveWholeCase& c) {
        GameState& g = SetSingleSeatBetTable();
        const Money amount = Money::FromDouble(c.amount);
        g.BetAmount(1, c.fromBet) = amount;
        g.ContractBetAmount(1, c.fromBet) = amount;
        g.TotalOnTable(1) += amount;
        g.BetWorkingState(1, c.fromBet) = 0;
        c.setUp(g);
    };
    for (const MoveWholeCase& c : MoveWholeCases()) {
        SCOPED_TRACE(c.name);
        setTable(c);
        EXPECT_EQ(MoveCheckedBetWhole(gs(), 1, c.fromBet, c.toBet), c.whole);
        ExpectSameStateBothWays([&] {
            setTable(c);
            MoveBetToNumber(1, c.fromBet, c.toBet);
            EXPECT_EQ(gs().BetAmount(1, c.fromBet), Money());
        });
    }
}

// Four seats' come bets moved to the 6 in one move of the come bets, where each seat's odds
// maximum depends on its own flat amount and on what the seats before it left: seat 3's
// come bet is half the others', and its odds stand at the maximum of the others'.
struct MoveSeveralCase {
    const char* name;
    std::function<void(GameState&)> setUp;
    double seat3Odds, seat4Odds;  // seats 3 and 4's Come odds on the 6 after the move
};

void PutMoveSeveralBet(GameState& g, int seat, int bet, int amount) {
    g.BetAmount(seat, bet) = Money::FromWhole(amount);
    g.ContractBetAmount(seat, bet) = Money::FromWhole(amount);
    g.TotalOnTable(seat) += Money::FromWhole(amount);
}

const std::vector<MoveSeveralCase>& MoveSeveralCases() {
    static const std::vector<MoveSeveralCase> kCases = {
        {"come bets alone", [](GameState&) {}, 25, 50},
        {"full odds taken by seat 2", [](GameState& g) { g.AutoTakeFullOdds(2) = -1; }, 25, 50},
        {"don't come bet of seat 2", [](GameState& g) { PutMoveSeveralBet(g, 2, 48, 10); }, 25, 50},
        {"place bets of seat 2 taken down",
         [](GameState& g) {
             g.AutoDownPlaceBets(2) = -1;
             PutMoveSeveralBet(g, 2, 33, 12);
         },
         25, 50},
        {"odds maximum of the table below every seat's",
         [](GameState& g) { g.MaxOddsBet = Money::FromWhole(20); }, 20, 20},
        {"seat 3 adding to a bet on the 6", [](GameState& g) { PutMoveSeveralBet(g, 3, 21, 5); },
         50, 50},
    };
    return kCases;
}

TEST_F(ChangeBetShortcutsTest, SeveralComeBetsMoveAsThePlainRoutineMovesThem) {
    const auto setTable = [](const MoveSeveralCase& c) {
        GameState& g = SetSingleSeatBetTable();
        RollGame::Seat(2, "Bob", 1000);
        RollGame::Seat(3, "Cy", 1000);
        RollGame::Seat(4, "Di", 1000);
        g.Point = 8;  // the 6 is a come point, with 5 times odds (the defaults)
        for (const auto& [seat, come, odds] :
             {std::tuple{1, 10, 0}, {2, 10, 0}, {3, 5, 50}, {4, 10, 50}}) {
            PutMoveSeveralBet(g, seat, 45, come);
            if (odds > 0) PutMoveSeveralBet(g, seat, 27, odds);
        }
        c.setUp(g);
    };
    for (const MoveSeveralCase& c : MoveSeveralCases()) {
        SCOPED_TRACE(c.name);
        ExpectSameStateBothWays([&] {
            setTable(c);
            MoveComeBetsToNumbers(21, 9);
            EXPECT_EQ(gs().BetAmount(3, 27), Money::FromDouble(c.seat3Odds));
            EXPECT_EQ(gs().BetAmount(4, 27), Money::FromDouble(c.seat4Odds));
        });
    }
}

// A script clearing a bet (a zero request through the bet rules) on a bet that is already
// down, and next to it a bet put back at what it holds, with what decides whether the
// routine changes anything: the contract amount, the table's maximum, the bankroll, a Buy
// bet's vig and Hyper-Drive.
struct ClearDownBetCase {
    const char* name;
    int bet;
    double held;  // the bet's amount before the request
    std::function<void(GameState&)> setUp;
};

const std::vector<ClearDownBetCase>& ClearDownBetCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet already down", 33, 0, [](GameState&) {}},
        {"proposition already down", 53, 0, [](GameState&) {}},
        {"come-out roll", 34, 0, [](GameState& g) { g.Point = 0; }},
        {"minimum above nothing", 33, 0,
         [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"payoff unit with adjusting", 33, 0,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 1;
             g.Payoffs(MinimumUnit, 33) = Money::FromWhole(6);
         }},
        {"negative bankroll allowed", 33, 0,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(-4);
             g.AllowNegBankroll(1) = -1;
         }},
        {"bankroll short of the table", 33, 0,
         [](GameState& g) {
             g.BetAmount(1, 49) = Money::FromWhole(50);
             g.TotalOnTable(1) += Money::FromWhole(50);
             g.Bankroll(1) = Money::FromWhole(20);
         }},
        {"contract bet still owed", 21, 0,
         [](GameState& g) { g.ContractBetAmount(1, 21) = Money::FromWhole(10); }},
        {"contract owed on the come-out", 21, 0,
         [](GameState& g) {
             g.Point = 0;
             g.ContractBetAmount(1, 21) = Money::FromWhole(10);
         }},
        {"proposition maximum below nothing", 53, 0,
         [](GameState& g) { g.MaxPropBetPayoff = Money::FromWhole(-100); }},
        {"table maximum below nothing", 33, 0,
         [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(-5); }},
        {"row of the table's maximum with the proposition minimum", 90, 0,
         [](GameState& g) { g.MinPlacardPropBet = g.MinPlacardBet + Money::FromWhole(2); }},
        {"buy bet already down", 38, 0, [](GameState& g) { g.BuyVigUpFront = -1; }},
        {"lay bet already down", 4, 0, [](GameState& g) { g.LayVigUpFront = -1; }},
        {"outside Hyper-Drive", 33, 0, [](GameState& g) { g.HyperDriveActive = 0; }},
        {"place bet held", 33, 12, [](GameState&) {}},
        {"place bet held below the minimum", 33, 12,
         [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"buy bet held with its vig up front", 38, 20,
         [](GameState& g) {
             g.BuyVigUpFront = -1;
             g.BuyBetVig(1, 2) = Money::FromWhole(2);
         }},
        {"lay bet held with its vig up front", 4, 40,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.LayBetVig(1, 4) = Money::FromWhole(2);
         }},
        {"lay bet held, its vig charged on a win", 4, 40, [](GameState&) {}},
    };
    return kCases;
}

// Each case's change of its bet (the request that `request` gives for the amount held)
// made with the shortcuts on and off: both must leave the same state. Each case is played
// with the seat adjusting its bets and without (the bets the table's maximum alone holds
// take shortcuts of their own then), unless the case sets adjusting itself.
void ExpectSingleBetChangesMatch(const std::vector<ClearDownBetCase>& cases,
                                 const std::function<Money(Money)>& request) {
    // Seat 1 with the bet at its amount, its working state off so that restoring it shows,
    // values of earlier changes left behind, and the point on.
    const auto setTable = [&request](const ClearDownBetCase& c, int adjusting) {
        GameState& g = SetSingleSeatBetTable();
        g.AutoAdjustBetAmounts(1) = adjusting;
        const Money held = Money::FromDouble(c.held);
        g.BetAmount(1, c.bet) = held;
        g.TotalOnTable(1) += held;
        g.BetWorkingState(1, c.bet) = 0;
        c.setUp(g);
        g.InputAmount = request(held);
    };
    for (const ClearDownBetCase& c : cases) {
        for (const int adjusting : {2, 0}) {
            SCOPED_TRACE(std::string(c.name) +
                         (adjusting != 0 ? ", adjusting" : ", not adjusting"));
            ExpectSameStateBothWays([&] {
                setTable(c, adjusting);
                ChangeBet(1, c.bet);
            });
        }
    }
}

TEST_F(ChangeBetShortcutsTest, ClearingABetThatIsDownMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(ClearDownBetCases(), [](Money) { return Money(); });
}

// A bet taken down whole (a request of minus its amount, as a decided bet that comes down
// makes), with what decides whether the routine takes it down as asked: the contract
// rules, the bet's maximum, the bankroll, adjusting, units, the vig and Hyper-Drive.
const std::vector<ClearDownBetCase>& TakeDownCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet", 33, 12, [](GameState&) {}},
        {"proposition", 53, 5, [](GameState&) {}},
        {"pass line odds", 44, 20, [](GameState& g) { g.BetAmount(1, 43) = Money::FromWhole(10); }},
        {"pass line with a point", 43, 10, [](GameState&) {}},
        {"pass line on the come-out", 43, 10, [](GameState& g) { g.Point = 0; }},
        {"pass line below its contract", 43, 10,
         [](GameState& g) { g.ContractBetAmount(1, 43) = Money::FromWhole(15); }},
        {"come bet on its number", 21, 10,
         [](GameState& g) { g.ContractBetAmount(1, 21) = Money::FromWhole(10); }},
        {"come bet on its number, no contract", 21, 10, [](GameState&) {}},
        {"maximum below nothing", 33, 12,
         [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(-5); }},
        {"proposition maximum with a divisor of 0", 53, 5,
         [](GameState& g) { g.Payoffs(StakeAmount, 53) = Money(); }},
        {"bankroll short of what stays", 33, 12,
         [](GameState& g) {
             g.BetAmount(1, 49) = Money::FromWhole(50);
             g.TotalOnTable(1) += Money::FromWhole(50);
             g.Bankroll(1) = Money::FromWhole(20);
         }},
        {"negative bankroll allowed", 33, 12,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(-40);
             g.AllowNegBankroll(1) = -1;
         }},
        {"adjusting on", 34, 13, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"amount not in units", 34, 12.5, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 0; }},
        {"buy bet with its vig held", 38, 20,
         [](GameState& g) {
             g.BuyVigUpFront = -1;
             g.BuyBetVig(1, 2) = Money::FromWhole(1);
         }},
        {"lay bet with its vig held", 4, 40,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.LayBetVig(1, 4) = Money::FromWhole(2);
         }},
        {"outside Hyper-Drive", 33, 12, [](GameState& g) { g.HyperDriveActive = 0; }},
    };
    return kCases;
}

TEST_F(ChangeBetShortcutsTest, TakingABetDownWholeMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(TakeDownCases(), [](Money held) { return -held; });
}

// A bet raised by 10 (from 0 unless held), with what decides whether the routine raises it
// as asked: the rules of craps, the bet's minimum and maximum, units, adjusting, the
// bankroll, the vig and Hyper-Drive.
const std::vector<ClearDownBetCase>& RaiseCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet", 33, 0, [](GameState&) {}},
        {"place bet raised", 33, 12, [](GameState&) {}},
        {"proposition", 53, 0, [](GameState&) {}},
        {"pass line odds within the maximum", 44, 0,
         [](GameState& g) { g.BetAmount(1, 43) = Money::FromWhole(10); }},
        {"pass line odds above the maximum", 44, 0,
         [](GameState& g) {
             g.BetAmount(1, 43) = Money::FromWhole(1);
             g.OddsAllowed68 = Money::FromWhole(1);
         }},
        {"pass line odds without a pass line bet", 44, 0, [](GameState&) {}},
        {"pass line with a point", 43, 0, [](GameState&) {}},
        {"pass line on the come-out", 43, 0, [](GameState& g) { g.Point = 0; }},
        {"come bet on the come-out", 45, 0, [](GameState& g) { g.Point = 0; }},
        {"come bet directly on a number", 21, 0, [](GameState&) {}},
        {"below the minimum", 33, 0, [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"above the maximum", 33, 0, [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(8); }},
        {"payoff unit not met with adjusting", 33, 0,
         [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"payoff unit met with adjusting", 34, 2,
         [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"request not in units", 33, 0,
         [](GameState& g) { g.ChipDenomination(1) = Money::FromWhole(3); }},
        {"bankroll short", 33, 0, [](GameState& g) { g.Bankroll(1) = Money::FromWhole(5); }},
        {"negative bankroll allowed", 33, 0,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(5);
             g.AllowNegBankroll(1) = -1;
         }},
        {"buy bet", 38, 0, [](GameState& g) { g.BuyVigUpFront = -1; }},
        {"buy bet raised, its vig charged on a win", 38, 20, [](GameState&) {}},
        {"lay bet with its vig up front", 4, 0, [](GameState& g) { g.LayVigUpFront = -1; }},
        {"lay bet with its vig up front, bankroll short of it", 4, 0,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.Bankroll(1) = Money::FromWhole(10);
         }},
        {"outside Hyper-Drive", 33, 0, [](GameState& g) { g.HyperDriveActive = 0; }},
    };
    return kCases;
}

TEST_F(ChangeBetShortcutsTest, RaisingABetMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(RaiseCases(), [](Money) { return Money::FromWhole(10); });
}

// The contract bets put back at what they hold (a zero request): the Pass Line, the Come
// bets on their numbers and the 7 Point 7, which a put-back brings up to their contract
// amount while a point is on, and the Don't Pass and Don't Come bets on their numbers,
// which adjusting rounds toward their contract. Each bet is held at, below or above its
// contract of 10, with what decides whether the put-back goes through unchanged: the
// point, the bankroll, adjusting and Hyper-Drive.
struct ContractHolding {
    const char* name;
    double held;
    std::function<void(GameState&, int seat)> setUp;
    double doSide, dontSide;  // the bet afterwards: Pass Line, Come and 7 Point 7; the don'ts
};

const std::vector<ContractHolding>& ContractHoldings() {
    // Every row the contract bets take their payoff unit from pays in units of 4.
    const auto unitsOfFour = [](GameState& g, int seat) {
        g.AutoAdjustBetAmounts(seat) = 1;
        for (int row : {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 43, 45, 46, 48, 89})
            g.Payoffs(MinimumUnit, row) = Money::FromWhole(4);
    };
    static const std::vector<ContractHolding> kHoldings = {
        {"at its contract", 10, [](GameState&, int) {}, 10, 10},
        {"below its contract", 5, [](GameState&, int) {}, 10, 5},
        {"below its contract on the come-out", 5, [](GameState& g, int) { g.Point = 0; }, 5, 5},
        {"above its contract", 15, [](GameState&, int) {}, 15, 15},
        // Back up to the contract only as far as the bankroll goes: 7 of the 10.
        {"below its contract, bankroll short", 5,
         [](GameState& g, int seat) {
             for (int period : {0, 2, 4}) g.Bankroll(seat + 9 * period) = Money::FromWhole(7);
         },
         7, 5},
        // Up to 10, then to 12 (8 would be below the contract); the don'ts round 5 to the
        // nearer 4.
        {"below its contract, adjusting", 5, unitsOfFour, 12, 4},
        // 15 rounds to the nearer 16; the don'ts round down to 12, as 16 is above the
        // contract.
        {"above its contract, adjusting", 15, unitsOfFour, 16, 12},
        {"below its contract, outside Hyper-Drive", 5,
         [](GameState& g, int) { g.HyperDriveActive = 0; }, 10, 5},
    };
    return kHoldings;
}

TEST_F(ChangeBetShortcutsTest, ContractBetsPutBackAsThePlainRoutinePutsThemBack) {
    // The ways a bet is put back: the change routine asked for no change (a script, a
    // click), Same Bet after a decision, and a recheck of the seat's bets.
    enum class PutBack { ChangeBet, SameBet, Recheck };
    const std::pair<PutBack, const char*> ways[] = {{PutBack::ChangeBet, "change routine"},
                                                    {PutBack::SameBet, "same bet"},
                                                    {PutBack::Recheck, "recheck"}};
    const int doBets[] = {43, 19, 20, 21, 22, 23, 24, 89};
    const int dontBets[] = {46, 7, 8, 9, 10, 11, 12};
    std::vector<std::pair<int, bool>> bets;  // the bet, and whether it is a don't bet
    for (int bet : doBets) bets.emplace_back(bet, false);
    for (int bet : dontBets) bets.emplace_back(bet, true);
    int turn = 0;
    for (const auto& [bet, dont] : bets) {
        for (const ContractHolding& h : ContractHoldings()) {
            // The seats take turns, so that every seat puts back every kind of holding.
            const int seat = 1 + turn++ % 8;
            // The seat alone with the bet at the table, the point on (8), the bet's
            // working state off so that restoring it shows, and values of earlier bet
            // changes left behind.
            const auto setTable = [&, bet = bet] {
                GameState& g = SetSingleSeatBetTable();
                if (seat != 1) {
                    ClearPlayer(1);
                    RollGame::Seat(seat, "Bea", 1000);
                }
                const Money held = Money::FromDouble(h.held);
                g.BetAmount(seat, bet) = held;
                g.TotalOnTable(seat) += held;
                g.ContractBetAmount(seat, bet) = Money::FromWhole(10);
                g.BetWorkingState(seat, bet) = 0;
                g.DecidedBet = bet;
                h.setUp(g, seat);
            };
            for (const auto& [way, wayName] : ways) {
                SCOPED_TRACE(std::string(gs().BetNames(bet)) + ", " + h.name + ", seat " +
                             std::to_string(seat) + ", " + wayName);
                ExpectSameStateBothWays([&, bet = bet, dont = dont, way = way] {
                    setTable();
                    GameState& g = gs();
                    switch (way) {
                        case PutBack::ChangeBet:
                            g.InputAmount = Money();
                            ChangeBet(seat, bet);
                            break;
                        case PutBack::SameBet:
                            SettleSameBet(seat);
                            break;
                        case PutBack::Recheck:
                            RecheckPlayerBets(seat);
                            break;
                    }
                    EXPECT_EQ(g.BetAmount(seat, bet),
                              Money::FromDouble(dont ? h.dontSide : h.doSide));
                    EXPECT_EQ(g.TotalOnTable(seat), g.BetAmount(seat, bet));
                });
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
