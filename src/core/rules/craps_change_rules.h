// The rules of craps for a change of a bet: what a raise, a reduction or a re-check (a
// zero change) of a bet may do, and the sentence of a refusal, composed only where it is
// shown. The change routine (change_bet.cpp) takes them as its first step; the shortcuts
// of Hyper-Drive (change_bet_shortcuts.cpp) ask them whether a change goes through.
#pragma once

#include <string>

#include "rules/bet_groups.h"
#include "rules/change_bet_checks.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::change_bet_detail {

// Ends the refusals that AllowPutBets would lift. It is a namespace constant because the sentence
// lambdas can capture nothing.
inline const std::string kPutTail =
    std::string("\r\r(Unless you check \"Allow Put Bets\" on the ") + "Configuration screen.)";
inline const std::string kComeOutTail = " bet unless the shooter is on a come-out roll.";
inline const std::string kStartedTail = " bet after the shooter has started a hand.";

// Only Continue lets a shortcut make the change as asked; each of the others sends it to the
// change routine. Refused comes from a missing point or companion bet, or from reducing a bet that
// stands exactly at its contract. HoldToContract ties a raise or a reduction to the contract
// amount, and RecheckToContract is the same idea for a zero change.
enum class Outcome { Continue, Refused, HoldToContract, RecheckToContract };

// The sentence of a refusal, composed from the bet only when it is shown.
using Sentence = std::string (*)(int bet);

// Sixteen bytes, so that a rule is returned in registers.
struct Rule {
    // The defaults let the change through, so `return {}` in the rules below means no objection.
    Outcome outcome = Outcome::Continue;
    int help = 0;
    Sentence sentence = nullptr;  // none: no message
};
// Two 4-byte members and an 8-byte pointer; a build with 4-byte pointers would stop here.
static_assert(sizeof(Rule) == 16);

// Looks the name up through gs() because a Sentence is a plain function pointer that receives the
// bet number and no game state.
inline const std::string& Name(int bet) { return gs().BetNames(bet); }

// Judges a raise by n, the amount the bet would reach, against its contract amount c. Bets with a
// rule of their own are settled in the switch, where each case returns; the rest leave through
// default to the group tests for Come and Don't Come numbers and their odds. Nothing is written,
// so a shortcut may ask and still hand the change to the routine.
[[gnu::always_inline]] inline Rule RaiseRule(const GameState& g, int seat, int bet, Money n,
                                             Money c) {
    // The settings each case reads are read there, so that no case holds them all.
    const bool pointOn = g.Point != 0;
    const auto put = [&g] { return g.AllowPutBets != 0; };
    const auto moving = [&g] { return g.MovingComeBet != 0; };
    const auto hold = [](Sentence s, int help) { return Rule{Outcome::HoldToContract, help, s}; };
    const auto refuse = [](Sentence s, int help) { return Rule{Outcome::Refused, help, s}; };
    switch (bet) {
        case kPassLine:
            // A raise can still end short of the contract: with a contract of 10, a bet at 4
            // raised by 3 reaches 7 and is held. This stands before the put-bet test, so allowing
            // put bets does not lift it.
            if (pointOn && n < c)
                return hold(
                    [](int b) {
                        return "You may not decrease or remove a " + Name(b) +
                               " bet while a point is established.";
                    },
                    250);
            // Without put bets, any raise with a point on is held, including one that lands
            // exactly on the contract.
            if (pointOn && !put())
                return hold(
                    [](int) {
                        return "You may not make or increase a Pass Line bet while a point is "
                               "established." +
                               kPutTail;
                    },
                    510);
            return {};
        case kCome:
            if (!pointOn)
                return refuse(
                    [](int) -> std::string {
                        return "You may not make a Come bet until a point is established.";
                    },
                    45);
            return {};
        case kDontPass:
            // A raise back up to the contract passes. With a contract of 10 and the bet at 6,
            // raising by 4 reaches 10 and goes on, while raising by 5 reaches 11 and is held.
            if (pointOn && n > c)
                return hold(
                    [](int) -> std::string {
                        return "You may not make or increase a Don't Pass bet while a point is "
                               "established.";
                    },
                    46);
            return {};
        case kDontCome:
            if (!pointOn)
                return refuse(
                    [](int) -> std::string {
                        return "You may not make a Don't Come bet until a point is established.";
                    },
                    48);
            return {};
        case kPassLineOdds:
            // Odds need both the line bet and a point, so either one missing refuses the raise
            // outright; there is no contract amount to fall back to.
            if (g.BetAmount(seat, kPassLine).IsZero() || !pointOn)
                return refuse(
                    [](int) -> std::string {
                        return "You may not make a Pass Line Odds bet unless you also have a Pass "
                               "Line bet and a point is established.";
                    },
                    43);
            return {};
        case kDontPassOdds:
            if (g.BetAmount(seat, kDontPass).IsZero() || !pointOn)
                return refuse(
                    [](int) -> std::string {
                        return "You may not make a Don't Pass Odds bet unless you also have a "
                               "Don't Pass bet and a point is established.";
                    },
                    46);
            return {};
        case kAllSmall:
            // The mask picks out the small marks alone, so marked tall numbers do not hold this
            // bet. The tall case mirrors it, and the case for both tests for any mark at all.
            if ((g.SmallTallRolled & kSmallMarks) != 0 && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase an " + Name(b) +
                               " bet while any small numbers are marked.";
                    },
                    510);
            return {};
        case kAllTall:
            if ((g.SmallTallRolled & kTallMarks) != 0 && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase an " + Name(b) +
                               " bet while any tall numbers are marked.";
                    },
                    510);
            return {};
        case kMakeAll:
            if (g.SmallTallRolled > 0 && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase a " + Name(b) +
                               " bet while any numbers are marked.";
                    },
                    510);
            return {};
        case kFourRollsNo7:
            if (g.RollsWithoutSeven > 0 && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase a " + Name(b) +
                               " bet if the count is in progress.";
                    },
                    510);
            return {};
        case kPoint7:
            if (pointOn && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase a " + Name(b) + kComeOutTail;
                    },
                    510);
            return {};
        case kSevenPointSeven:
            // Together with the next test, this leaves n equal to c as the one raise that passes
            // while a point is on.
            if (pointOn && n < c)
                return hold(
                    [](int b) {
                        return "You may not decrease or remove a " + Name(b) +
                               " bet while a point is established.";
                    },
                    250);
            if (pointOn && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase a " + Name(b) + kComeOutTail;
                    },
                    510);
            return {};
        case kSharpShooter:
        case kRideTheLine:
            // A count above 0 is taken to mean that the shooter's hand has begun; from then on the
            // bet may be raised up to its contract but not beyond it.
            if (g.RollEventCounts(0, 0) > 0 && n > c)
                return hold(
                    [](int b) {
                        return "You may not make or increase a " + Name(b) + kStartedTail;
                    },
                    510);
            return {};
        case kFire:
            if (g.RollEventCounts(0, 0) > 0 && n > c)
                return hold(
                    [](int) -> std::string {
                        return "You may not make or increase a Fire bet after the shooter has "
                               "started a hand.";
                    },
                    510);
            return {};
        default:
            break;
    }
    // MovingComeBet lifts these rules while a Come bet travels to its number, since that placing
    // would otherwise look like a bet made directly on the number. MoveWholeTo sets the flag
    // around its check for this reason. The table's point is not consulted, unlike for the Pass
    // Line.
    if (IsComeOnNumber(bet) && !moving()) {
        if (n < c)
            return hold(
                [](int) -> std::string {
                    return "You may not decrease or remove a Come bet which is established on a "
                           "point.";
                },
                250);
        if (!put())
            return hold(
                [](int) {
                    return "You may not make or increase a Come bet directly on a point number." +
                           kPutTail;
                },
                510);
        return {};
    }
    // Like Don't Pass, this allows a raise up to the contract. A moving bet skips the test.
    if (IsDontComeOnNumber(bet) && !moving() && n > c)
        return hold(
            [](int) -> std::string {
                return "You may not make or increase a Don't Come bet directly on a point number.";
            },
            48);
    if (IsComeOdds(bet) || IsDontComeOdds(bet)) {
        // An odds row lies 6 above the row of the bet it backs, so row 25 looks at row 19. Moving
        // either group of rows would break this subtraction and the name in the sentence.
        if (g.BetAmount(seat, bet - 6).IsZero())
            return refuse(
                [](int b) {
                    return "You may not make a " + Name(b) + " bet until you've established a " +
                           Name(b - 6) + " bet.";
                },
                IsComeOdds(bet) ? 45 : 48);
    }
    return {};
}

// Only the Pass Line with a point on, a Come bet on its number and a 7 Point 7 can be stopped from
// coming down; other bets leave at once. The result depends on where the bet stands against its
// contract c, before (b) and after (n) the reduction.
[[gnu::always_inline]] inline Rule ReductionRule(const GameState& g, int bet, Money b, Money n,
                                                 Money c) {
    const bool pointOn = g.Point != 0;
    if (bet == kPassLine) {
        if (!pointOn) return {};
    } else if (!IsComeOnNumber(bet) && bet != kSevenPointSeven) {
        return {};
    }
    // The sentence is composed only for a refusal that shows it.
    const Sentence sentence = [](int bet) -> std::string {
        if (bet == kPassLine)
            return "You may not decrease or remove a Pass Line bet while a point is established.";
        if (IsComeOnNumber(bet))
            return "You may not decrease or remove a Come bet which is established on a point.";
        return "You may not decrease or remove a " + Name(bet) +
               " bet which is established on a point.";
    };
    // At exactly the contract there is nothing to give back, so the reduction is refused with a
    // message. With a contract of 10, a bet at 25 may drop by 5 to 20; dropping it by 20 would
    // reach 5, so it is held to the contract, with no sentence from this rule.
    if (b == c) return {Outcome::Refused, 250, sentence};
    if (n < c) return {Outcome::HoldToContract, 0, nullptr};
    return {};
}

// Shares its test with PutBackLetsThrough, so the inline put-back and the routine agree on which
// bets must go back up. What is left to do here is choosing the sentence.
inline Rule RecheckRule(const GameState& g, int bet, Money b, Money c) {
    if (!RecheckHoldsToContract(g, bet, b, c)) return {};
    if (bet == kPassLine)
        return {Outcome::RecheckToContract, 250, [](int) -> std::string {
                    return "You may not decrease or remove your Pass Line bet while a point is "
                           "established.";
                }};
    if (IsComeOnNumber(bet))
        return {
            Outcome::RecheckToContract, 250, [](int) -> std::string {
                return "You may not decrease or remove a Come bet which is established on a point.";
            }};
    // Reached only for a 7 Point 7, the one bet left that RecheckHoldsToContract accepts.
    return {Outcome::RecheckToContract, 250, [](int b) {
                return "You may not decrease or remove a " + Name(b) +
                       " bet which is established on a point.";
            }};
}

// The rules of craps that the sign of the change picks: a raise, a reduction or a
// re-check.
[[gnu::always_inline]] inline Rule CrapsRule(const GameState& g, int seat, int bet, Money b,
                                             Money change, Money c) {
    // The shortcuts check the request with WithinReach before calling, which keeps this sum from
    // overflowing. A zero change leaves n equal to b, so the re-check takes b alone.
    const Money n = b + change;
    if (change > Money()) return RaiseRule(g, seat, bet, n, c);
    if (change < Money()) return ReductionRule(g, bet, b, n, c);
    return RecheckRule(g, bet, b, c);
}

}  // namespace kv::change_bet_detail
