/*
 * Decides who shoots next and closes the books of a finished hand, working on the shared game
 * state. A pass looks through the other seats in descending order and moves Shooter;
 * OriginalShooter follows only while the hand has no roll. That test reads a roll count which the
 * end-of-hand step empties, so a pass made after that step also starts a new hand in the new
 * shooter's name. The same step shifts per-seat figures from columns 0 to 8 to columns 9 to 17,
 * the last hand. The credit message is derived from the two shooter fields drifting apart.
 */
#include "state/dice_passing.h"

#include <cstring>
#include <type_traits>

#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Seat Shooter - k, wrapping below seat 1.
int SeatBefore(int shooter, int k) {
    // From shooter 3, k = 2 gives seat 1 and k = 3 gives 0, which wraps to 8. With shooter 0 to 8
    // and k 1 to 7 the result stays within 1 to 8.
    const int seat = shooter - k;
    return seat < 1 ? seat + 8 : seat;
}

bool NoRollInHand() { return gs().RollEventCounts(0, 0) == 0; }

void Tell(const std::string& text, int options) {
    GameState& g = gs();
    if (g.HyperDriveActive != 0) return;
    ShowMessage(text, "Pass the Dice", 205, options);
}

// Once the hand has a roll, OriginalShooter stays, so the hand remains credited to the player who
// started it.
void GiveTo(int seat) {
    GameState& g = gs();
    g.Shooter = seat;
    if (NoRollInHand()) g.OriginalShooter = seat;
}

// A seat number outside 0 to 8 reads entry 0 instead of indexing beyond the table.
const std::string& NameOf(int seat) { return gs().PlayerNames(seat >= 0 && seat <= 8 ? seat : 0); }

}  // namespace

// The modes differ mainly when nobody can take the dice: 0 leaves the shooter as is, 1 explains
// why in a message, and 2 hands the dice over regardless.
void PassTheDice(int mode) {
    GameState& g = gs();
    if (mode != 1 && mode != 2) mode = 0;
    if (g.PlayerCount <= 0) {
        if (mode == 1)
            Tell("Unable to pass the dice.\r\rThere are no players at the table.",
                 MsgFlags::OK | MsgFlags::IconStop);
        g.Shooter = 0;
        g.OriginalShooter = 0;
        return;
    }
    const int shooter = g.Shooter >= 0 && g.Shooter <= 8 ? g.Shooter : 0;
    // The fallback is the last seat the search would reach (seat 4 for shooter 3); the loop
    // replaces it with the nearest named seat, whether or not that player wants to shoot.
    int next = SeatBefore(shooter, 7);
    for (int k = 1; k <= 7; ++k) {
        if (!g.PlayerNames(SeatBefore(shooter, k)).empty()) {
            next = SeatBefore(shooter, k);
            break;
        }
    }
    if (g.PlayerCount == 1) {
        if (mode == 1)
            Tell("Unable to pass the dice.\r\rThere are no other players at the table.",
                 MsgFlags::OK | MsgFlags::IconStop);
        if (mode == 2) GiveTo(next);
        return;
    }
    // With a point set, a seat then needs an amount on bet 43 or bet 46 to be chosen.
    const bool lineBetRequired = g.Point > 0 && g.BetNeededToShoot == 1 && g.AllowPutBets == 0;
    int wanting = 0;
    int chosen = 0;
    for (int k = 1; k <= 7 && chosen == 0; ++k) {
        const int seat = SeatBefore(shooter, k);
        // Only -1 passes the dice on: another value (from a game file) shoots.
        if (g.PlayerNames(seat).empty() || g.AutoPassDice(seat) == -1) continue;
        if (lineBetRequired && g.BetAmount(seat, 43) <= Money() &&
            g.BetAmount(seat, 46) <= Money()) {
            // Counts willing seats held back only by the missing line bet. It is read only when no
            // seat was chosen, so by then all seven seats have been visited.
            ++wanting;
            continue;
        }
        chosen = seat;
    }
    if (chosen == 0) {
        if (mode == 1) {
            std::string text;
            if (wanting == 0) {
                text = "Unable to pass the dice at this time.\r\r";
                text += g.PlayerCount == 2 && g.Shooter > 0
                            ? NameOf(next) + " doesn't want to shoot."
                            : "None of the other players want to shoot.";
            } else {
                text = wanting == 1 ? "There's one other player who wants to shoot "
                                    : "There are " + std::to_string(wanting) +
                                          " other players who want to shoot ";
                text +=
                    "but can't because a line bet is required and Put bets are not allowed."
                    "\r\rPlease wait for a come-out roll or check the 'Allow Put bets' option "
                    "on the 'Bets tab' of the configuration screen.";
            }
            Tell(text, MsgFlags::OK | MsgFlags::IconStop);
        }
        // The nearest named seat gets the dice even though it declined or lacks a line bet.
        if (mode == 2) GiveTo(next);
        return;
    }
    if (mode == 1 && g.RecordEvents != 0 && g.RecordShooterChanges != 0) {
        WriteEventsLog("    The dice were passed to " + NameOf(chosen));
        if (g.EventsLogFormOpen != 0) CallHook(hooks().RefreshEventsLog);
    }
    // Kept because Shooter is overwritten before the messages below name the player who gave up
    // the dice.
    const int previous = g.Shooter;
    g.Shooter = chosen;
    if (g.HyperDriveActive == 0) {
        CallHook(hooks().DrawStatusBoxes);
        CallHook(hooks().BringStatusBoxToFront, chosen);
    }
    // Before the first roll the hand simply becomes the new shooter's, so no message about a
    // shared hand is shown.
    if (NoRollInHand()) {
        g.OriginalShooter = chosen;
        return;
    }
    if (mode != 1) return;
    if (chosen == g.OriginalShooter) {
        Tell(NameOf(previous) + " is passing the dice back to " + NameOf(chosen) +
                 " who originally started this hand.",
             MsgFlags::OK);
    } else {
        Tell(NameOf(previous) + " is passing the dice to " + NameOf(chosen) +
                 " who may finish the current hand and then roll his/her own hand.",
             MsgFlags::OK);
    }
    CallHook(hooks().RedrawHandWindows);
}

namespace {

// The seats whose statistics move to the last hand.
struct MovingSeats {
    bool seat[9] = {};
    // While this is true the seat flags are not consulted, so a default-constructed object moves
    // every seat.
    bool all = true;
};

// `count` elements from `from` to `to` (apart), then `from` emptied: fixed-size copies
// the compiler writes out as a few moves.
template <typename T, std::size_t count>
void MoveAndEmpty(T* from, T* to) {
    // The raw byte copies below are valid only for such types.
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr T kEmpty[count]{};
    std::memcpy(to, from, sizeof(T) * count);
    std::memcpy(from, kEmpty, sizeof(T) * count);
}

// Moves the current hand's columns 0 to 8 of one row (whose columns lie side by side from
// `hand`) to the last hand's columns 9 to 17, and empties them, for the moving seats.
template <typename T>
void MoveToLastHand(T* hand, const MovingSeats& seats) {
    if (seats.all) {
        MoveAndEmpty<T, 9>(hand, hand + 9);
        return;
    }
    // A seat that does not move keeps both its current and its last-hand figures.
    for (std::size_t seat = 0; seat <= 8; ++seat) {
        if (!seats.seat[seat]) continue;
        hand[seat + 9] = hand[seat];
        hand[seat] = T{};
    }
}

}  // namespace

// The previous last hand is overwritten, so a second call without play in between would replace
// the moved counts with empty ones.
void RollSessionStats() {
    GameState& g = gs();
    static_assert(decltype(g.RollEventCounts)::dim0() >= 18 &&
                  decltype(g.RollEventCounts)::dim1() == kRollEvents);
    // Roll events move for all nine columns, named or not; the figures below move only for the
    // seats marked in `named`.
    const MovingSeats everyone;
    for (std::size_t event = 0; event < kRollEvents; ++event)
        MoveToLastHand(&g.RollEventCounts.At(0, event), everyone);
    MovingSeats named;
    for (int seat = 0; seat <= 8; ++seat) {
        // Seat 0 moves without needing a name.
        named.seat[seat] = seat == 0 || !g.PlayerNames(seat).empty();
        named.all &= named.seat[seat];
    }
    // The bet statistics of the named seats. Bets without a mark hold nothing in any
    // column, so only the marked bets are visited; the sections of a column lie side by
    // side, so each seat's six sections move as one block.
    static_assert(kColumns >= 18 && kWorkBets > 93);
    for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats}) {
        using Table = std::remove_pointer_t<decltype(t)>;
        static_assert(Table::dim2() == 7);
        t->ForEachMarkedRow(1, 93, [t, &named](std::size_t bet) {
            // Section 0 is skipped and stays in place. With seven sections a column, seat 2 moves
            // from offsets 15 to 20 of the row to offsets 78 to 83.
            Money* row = t->Row(bet) + 1;  // section 1 of seat 0
            constexpr std::size_t kWidth = Table::dim2();
            if (named.all) {
#pragma GCC unroll 9
                for (std::size_t seat = 0; seat <= 8; ++seat)
                    MoveAndEmpty<Money, 6>(row + kWidth * seat, row + kWidth * (seat + 9));
                return;
            }
            for (std::size_t seat = 0; seat <= 8; ++seat)
                if (named.seat[seat])
                    MoveAndEmpty<Money, 6>(row + kWidth * seat, row + kWidth * (seat + 9));
        });
    }
    for (std::size_t k = 1; k <= 6; ++k) MoveToLastHand(&g.ComeBetMovedTotal.At(0, k), named);
    for (std::size_t total = 2; total <= 12; ++total)
        for (std::size_t kind = 1; kind <= 3; ++kind)
            MoveToLastHand(&g.PointStats.At(0, total, kind), named);
    MoveToLastHand(g.PlayerRolls.v.data(), named);
    MoveToLastHand(g.HandsPlayed.v.data(), named);
    for (int seat = 0; seat <= 8; ++seat) {
        if (!named.seat[seat]) continue;
        const int now = seat, last = seat + 9;
        // Bankrolls carry on instead of being emptied. With beginning 100, high 140, low 80 and
        // bankroll 120, the last hand receives those four values and the new hand starts with
        // beginning, high and low all at 120.
        const Money current = g.Bankroll(now);
        for (auto* t : {&g.BeginningBankroll, &g.HighBankroll, &g.LowBankroll}) {
            (*t)(last) = (*t)(now);
            (*t)(now) = current;
        }
        g.Bankroll(last) = g.Bankroll(now);
    }
    g.HandComeOutRolls = 0;
    g.HandPasses = 0;
    g.HandMisses = 0;
}

std::string HandCreditMessage(int handChoice) {
    GameState& g = gs();
    std::string text;
    if (handChoice == 0) {
        // The two differ after a pass in mid-hand, since passing before the first roll sets both.
        if (g.Shooter != g.OriginalShooter) {
            text = "The dice were passed during the current hand.\r\rAlthough " +
                   NameOf(g.Shooter) +
                   " is presently shooting the dice, the current hand is being credited to ";
            text += g.OriginalShooter > 0 ? NameOf(g.OriginalShooter) + " who started the hand."
                                          : "another player who started the hand but is no longer "
                                            "at the table.";
        }
    } else if (handChoice == 1) {
        // Column 9 is seat 0 of the last hand, so this needs rolls recorded there as well as no
        // last shooter.
        if (g.PlayerRolls(9) > 0 && g.LastShooter == 0)
            text = "The last hand was shot by a player who is no longer at the table.";
    }
    // With nothing to explain, MsgText keeps its earlier content.
    if (!text.empty()) g.MsgText = text;
    return text;
}

}  // namespace kv
