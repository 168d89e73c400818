/*
 * Keeps the bankroll figures of a seat and vets player names. SetPlayerBankroll lays a new
 * starting amount into the hand, session and all-sessions columns; MarkBankroll later moves only
 * the high and low marks towards the stored bankroll. Both take a zero in RollEventCounts(36, 0)
 * as the sign that the game has had no roll, which is when the all-sessions figures may start
 * over.
 */
#include "state/players.h"

#include "runtime/cp1252.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"

namespace kv {
namespace {

constexpr const char* kReservedWord = ">>>reserved word<<<";

std::string Text(int number) { return GameLangText(number); }

}  // namespace

// Seats 1 to 4 count down and 5 to 8 count up: seat 1 gives 4, seats 4 and 5 both give 1, seat 8
// gives 4.
int StickPosition(int seat) { return seat <= 4 ? 5 - seat : seat - 4; }

bool SameName(const std::string& a, const std::string& b) {
    return LowerCp1252Letters(a) == LowerCp1252Letters(b);
}

std::string NameRefusal(const std::string& name, int seat) {
    GameState& g = gs();
    for (int other = 1; other <= 8; ++other) {
        // Unnamed seats are skipped, and seat 0 equals no index, so a new player is compared with
        // all eight.
        if (other != seat && !g.PlayerNames(other).empty() && SameName(g.PlayerNames(other), name))
            return Text(6) + g.PlayerNames(other) + ".\r\r";
    }
    std::string word = name;
    // Cleared before the hook runs, so an old message cannot come back as the reason.
    g.MsgText.clear();
    CallHook(hooks().CheckReservedWord, word);
    return word == kReservedWord ? g.MsgText : std::string();
}

void MarkBankroll(int seat) {
    if (!ValidSeat(seat)) return;
    GameState& g = gs();
    const Money now = g.Bankroll(seat);
    const bool newSession = g.SessionRolls() == 0;
    const bool newGame = g.RollEventCounts(36, 0) == 0;
    for (const int column : {seat, Column(seat, kCurrentSession), Column(seat, kAllSessions)}) {
        // With rolls in the game but none in this session, a bankroll of 300 against all-sessions
        // marks of 500 and 200 sets both session marks to 300 and leaves 500 and 200 alone.
        const bool restart = column == Column(seat, kAllSessions) ? newGame : newSession;
        if (restart) {
            g.HighBankroll(column) = now;
            g.LowBankroll(column) = now;
            continue;
        }
        if (now > g.HighBankroll(column)) g.HighBankroll(column) = now;
        if (now < g.LowBankroll(column)) g.LowBankroll(column) = now;
    }
}

void SetPlayerBankroll(int seat, Money amount) {
    GameState& g = gs();
    if (!ValidSeat(seat)) Raise(ErrorNumber::SubscriptOutOfRange);
    // A negative start also switches on the seat's leave to be below zero.
    if (amount < Money()) g.AllowNegBankroll(seat) = -1;
    g.InvestedBankroll(seat) = amount;
    const bool noRollYet = g.RollEventCounts(36, 0) == 0;
    const int hand = Column(seat, kCurrentHand), session = Column(seat, kCurrentSession),
              all = Column(seat, kAllSessions);
    g.BeginningBankroll(hand) = amount;
    g.BeginningBankroll(session) = amount;
    if (noRollYet) g.BeginningBankroll(all) = amount;
    g.Bankroll(hand) = amount;
    g.Bankroll(session) = amount;
    g.Bankroll(all) = amount;
    g.HighBankroll(hand) = amount;
    g.HighBankroll(session) = amount;
    if (noRollYet || amount > g.HighBankroll(all)) g.HighBankroll(all) = amount;
    g.LowBankroll(hand) = amount;
    g.LowBankroll(session) = amount;
    if (noRollYet || amount < g.LowBankroll(all)) g.LowBankroll(all) = amount;
    g.RollStartBankroll(seat) = amount;
    g.LastRollBankroll(seat) = amount;
    g.BankrollSum(seat) = amount;
    g.LastAvailableBankroll(seat) = amount;
}

}  // namespace kv
