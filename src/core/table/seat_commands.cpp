// The seat commands (seating, clearing, moving and removing a player): they clear the
// seat's script and reset its working states, so they stand above the rules and the
// auto-bet store.
#include "table/seat_commands.h"

#include <cmath>
#include <utility>

#include "autobet/script_store.h"
#include "roll/roll_effects.h"
#include "rules/atm.h"
#include "rules/working_bets.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/dice_passing.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"

namespace kv {
namespace {

std::string Text(int number) { return GameLangText(number); }

// SeatNewPlayer and RemovePlayer ask this to decide whether OriginalShooter is to be set or
// dropped.
bool NoRollInHand() { return gs().RollEventCounts(0, 0) == 0; }

void Ask(const std::string& text, int options) { ShowMessage(text, Text(5), 180, options); }

// The name the user gives, checked; "" when cancelled.
std::string AskName() {
    // A refused name leads to another pass, with the reason put before the prompt and the stop
    // icon in place of the question mark. NameRefusal gets 0 as the seat because the new player is
    // not seated yet.
    GameState& g = gs();
    std::string prompt;
    int options = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput | MsgFlags::IconQuestion;
    for (;;) {
        Ask(prompt + Text(4), options);
        const std::string name = Trim(g.InputText);
        if (name.empty() || g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return "";
        prompt = NameRefusal(name, 0);
        if (prompt.empty()) return name;
        options = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput | MsgFlags::IconStop;
    }
}

// The buy-in the user gives; false when cancelled.
bool AskBuyIn(const std::string& name, Money& buyIn) {
    GameState& g = gs();
    std::string prompt;
    for (;;) {
        // The answer comes back in InputText too, so the name is put there again on every pass.
        g.InputText = name;
        Ask(prompt + Text(9), MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric |
                                  MsgFlags::OneInput | MsgFlags::IconQuestion |
                                  MsgFlags::Decimals(2));
        // buyIn keeps its old value here, so the caller may use it only after true.
        if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return false;
        double x = 0;
        try {
            x = Val(g.InputText);
        } catch (const RunTimeError&) {
            // Text that Val cannot convert counts as infinitely large, which sends it into the
            // "too large" branch below and asks again.
            x = INFINITY;
        }
        if (x > kBankLimit) {
            prompt = Text(10) + "$" + FormatNumberWithCommas(Money::FromWhole(9999999)) + "\r\r";
        } else if (x < -kBankLimit) {
            prompt = Text(11) + "-$" + FormatNumberWithCommas(Money::FromWhole(9999999)) + "\r\r";
        } else {
            // The range is tested on the parsed text, but the amount is taken from InputAmount.
            // The limits themselves pass, and so do zero and negative amounts within them.
            buyIn = g.InputAmount;
            return true;
        }
    }
}

void WriteLog(const std::string& line) {
    if (gs().RecordEvents != 0) WriteEventsLog(line);
}

// The SwapSeat overloads exchange two seats in tables whose first index is the seat. The other
// dimensions are deduced from the table's type, so each row is exchanged over its full length,
// index 0 included.
template <typename T, std::size_t N>
void SwapSeat(Array1<T, N>& t, int a, int b) {
    std::swap(t(a), t(b));
}

// A seat-by-bet table, plain or marking its rows.
template <template <typename, std::size_t, std::size_t> class Table, typename T, std::size_t N1>
void SwapSeat(Table<T, kSeats, N1>& t, int a, int b) {
    for (std::size_t j = 0; j < N1; ++j) std::swap(t(a, j), t(b, j));
}

template <template <typename, std::size_t, std::size_t, std::size_t> class Table, typename T,
          std::size_t N1, std::size_t N2>
void SwapSeat(Table<T, kSeats, N1, N2>& t, int a, int b) {
    for (std::size_t j = 0; j < N1; ++j)
        for (std::size_t k = 0; k < N2; ++k) std::swap(t(a, j, k), t(b, j, k));
}

// A per-column table: the seat's five columns.
template <typename T>
void SwapColumns(Array1<T, kColumns>& t, int a, int b) {
    // These tables have no seat index of their own: Column turns a seat and a period from 0 to 4
    // into one index, so a seat's data is spread over five entries.
    for (int period = 0; period <= 4; ++period)
        std::swap(t(Column(a, period)), t(Column(b, period)));
}

template <typename T, std::size_t N1>
void SwapColumns(Grid<T, kColumns, N1>& t, int a, int b) {
    for (int period = 0; period <= 4; ++period)
        for (std::size_t j = 0; j < N1; ++j)
            std::swap(t(Column(a, period), j), t(Column(b, period), j));
}

// Grid3 and MarkedGrid3 alike.
template <template <typename, std::size_t, std::size_t, std::size_t> class Table, typename T,
          std::size_t N1, std::size_t N2>
void SwapColumns(Table<T, kColumns, N1, N2>& t, int a, int b) {
    for (int period = 0; period <= 4; ++period)
        for (std::size_t j = 0; j < N1; ++j)
            for (std::size_t k = 0; k < N2; ++k)
                std::swap(t(Column(a, period), j, k), t(Column(b, period), j, k));
}

// For a = 3 and b = 5, 3 becomes 5, 5 becomes 3, and 7 or 0 (nobody) stays.
int Retag(int value, int a, int b) { return value == a ? b : value == b ? a : value; }

// The set holds one bit per seat, bit 1 for seat 1. With a = 1 and b = 3, binary 0010 becomes
// 1000; a set holding both seats or neither comes back unchanged.
int SwapBits(int set, int a, int b) {
    const int bitA = 1 << a, bitB = 1 << b;
    // Both bits are read before either is cleared, or the exchange would lose them.
    const bool hadA = (set & bitA) != 0, hadB = (set & bitB) != 0;
    set &= ~(bitA | bitB);
    if (hadB) set |= bitA;
    if (hadA) set |= bitB;
    return set;
}

}  // namespace

// Puts all of a seat's data back to its starting values, but leaves the name, PlayerCount and the
// shooter references to the callers. An invalid seat raises an error here, while the public
// commands below test the seat first and simply return. A per-seat table added to the game state
// needs a line here and another in MovePlayer.
void ClearPlayer(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) Raise(ErrorNumber::SubscriptOutOfRange);
    // 1. Money of the seat.
    for (auto* t :
         {&g.BankrollSum, &g.LastAvailableBankroll, &g.BankrollInitAmount, &g.InvestedBankroll,
          &g.RollStartBankroll, &g.LastRollBankroll, &g.TotalOnTable})
        (*t)(seat) = Money();
    g.BankrollInitType(seat) = 0;
    g.AllowNegBankroll(seat) = 0;
    // 2. Script.
    ClearAutoBetScript(seat);
    g.AutoBetActive(seat) = 0;
    // 3, 4. Check stacks and the rail.
    for (int stack = 0; stack < kCheckStacks; ++stack) g.CheckStackNames(seat, stack).clear();
    // The four slots start with the values 101 to 104.
    for (int slot = 1; slot <= 4; ++slot) g.RailStacks(seat, slot) = 100 + slot;
    CallHook(hooks().SetRailPositions, seat);
    // 5. Bets.
    for (int bet = 1; bet <= 200; ++bet) {
        g.BetAmount(seat, bet) = Money();
        // Called after the amount is zeroed, so the chips are drawn for an empty bet.
        CallHook(hooks().DrawBetChips, seat, bet);
        g.BetAmountAtRoll(seat, bet) = Money();
        g.BetAmountAfterRoll(seat, bet) = Money();
    }
    // 6. The seat's rows of the bet-change list.
    const int rows = std::min(std::max(g.ChipListCount, 0), kChipListRows);
    // The count is limited to 0 to kChipListRows, so a value outside that range cannot index past
    // the list. The seat's rows are only marked with bet 0 here; CompactBetChanges follows once
    // all are marked.
    for (int row = 1; row <= rows; ++row)
        if (g.ChipList(row).seat == seat) g.ChipList(row).bet = 0;
    CompactBetChanges();
    // 7. Contract amounts, vig and trends.
    for (int bet = 1; bet <= 93; ++bet) g.ContractBetAmount(seat, bet) = Money();
    for (int k = 0; k < 7; ++k) {
        g.LayBetVig(seat, k) = Money();
        g.BuyBetVig(seat, k) = Money();
    }
    for (int bet = 0; bet < kWorkBets; ++bet)
        g.BetTrend(seat, bet, 0) = g.BetTrend(seat, bet, 1) = 0;
    // 8. Working states.
    for (int bet = 1; bet <= 93; ++bet) {
        // Row 0 holds the table's own come-out settings, which the seat takes over as its start.
        g.WorksOnComeOut(seat, bet) = g.WorksOnComeOut(0, bet);
        g.BetWorkingState(seat, bet) = 1;
    }
    // Runs after the seat's come-out settings and states are filled in, and before the copy below,
    // so that BetWorkingAfterRoll starts equal to the final states.
    ResetBetWorkingStates();
    for (int bet = 1; bet <= 93; ++bet)
        g.BetWorkingAfterRoll(seat, bet) = g.BetWorkingState(seat, bet);
    // 9. Automatic play and permissions.
    g.AutoAdjustBetAmounts(seat) = 2;
    g.AutoTakeFullOdds(seat) = 0;
    g.AutoLayFullOdds(seat) = 0;
    g.AutoDownPlaceBets(seat) = 0;
    g.AutoPassDice(seat) = 0;
    g.HandleWinningBets(seat) = 0;
    g.HandleLosingBets(seat) = 1;
    g.LayBias(seat) = 0;
    g.PlaceBias(seat) = 1;
    g.DoBias(seat) = 0;
    g.DontBias(seat) = 0;
    g.AllowReset(seat) = -1;
    g.AllowActProb(seat) = -1;
    g.AllowAct4Others(seat) = 0;
    // 10. Statistics, every period.
    for (int period = 0; period <= 4; ++period) {
        // One column per period, so the seat's figures are cleared for all five periods and other
        // seats' columns stay as they are.
        const int c = Column(seat, period);
        for (int bet = 0; bet < kWorkBets; ++bet) {
            for (int section = 1; section <= 6; ++section) {
                g.BetDecidedStats(c, bet, section) = Money();
                g.BetWonStats(c, bet, section) = Money();
                g.BetLostStats(c, bet, section) = Money();
            }
        }
        for (int k = 0; k < 7; ++k) g.ComeBetMovedTotal(c, k) = Money();
    }
    for (int k = 0; k < 7; ++k) g.ComeBetMoved(seat, k) = Money();
    for (int period = 0; period <= 4; ++period) {
        const int c = Column(seat, period);
        for (int event = 0; event < kRollEvents; ++event) g.RollEventCounts(c, event) = 0;
        for (int total = 0; total < 13; ++total)
            for (int kind = 0; kind < 4; ++kind) g.PointStats(c, total, kind) = 0;
        for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand,
                        &g.MostComeOutRollsInHand, &g.MostPassesInHand, &g.MostMissesInHand})
            (*t)(c) = 0;
        // This wipes the bankroll as well, so a new buy-in has to be stored after ClearPlayer.
        for (auto* t : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
            (*t)(c) = Money();
    }
    // 11. Settle choices and modified re-bets.
    g.LastWinSettleChoice(seat) = 0;
    g.LastLossSettleChoice(seat) = 0;
    for (int option = 5; option <= 12; ++option) {
        g.SettleOperator(seat, option) = 0;
        g.SettleAmount(seat, option) = Money();
        g.SettleUnits(seat, option) = Money();
    }
    // 12, 13. Bankroll history and the sessions log.
    for (int slot = 0; slot < kHistorySlots; ++slot) g.BRHistory(seat, slot) = Money();
    for (int slot = 0; slot <= 525; ++slot) g.BRAverageHistory(seat, slot) = Money();
    g.SessionsLogFileName(seat).clear();
}

// Returns -1 when a player was seated, else 0. The confirmation, the name and the buy-in are all
// asked before the game changes, so giving up at any of them leaves the table as it was.
int SeatNewPlayer(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat) || !g.PlayerNames(seat).empty()) return 0;
    Ask(Text(3), MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return 0;
    const std::string name = AskName();
    if (name.empty()) return 0;
    Money buyIn;
    if (!AskBuyIn(name, buyIn)) return 0;

    g.PlayerCount += 1;
    g.PlayerNames(seat) = name;
    // Must come before the bankroll and the log file name are set, since it clears both. The name
    // stored above survives it.
    ClearPlayer(seat);
    SetPlayerBankroll(seat, buyIn);
    const int all = Column(seat, kAllSessions);
    // Beginning, high and low all start at the same invested amount, so later play can only widen
    // the range between high and low.
    g.BeginningBankroll(all) = g.InvestedBankroll(seat);
    g.HighBankroll(all) = g.InvestedBankroll(seat);
    g.LowBankroll(all) = g.InvestedBankroll(seat);
    g.BankrollInitAmount(seat) = g.InvestedBankroll(seat);
    g.SessionsLogFileName(seat) = SessionsLogPath(g.ProgramFolder, name);
    // Shooter 0 means nobody has the dice, so the new player takes them. He also counts as the
    // original shooter, but only while the hand has no roll yet.
    if (g.Shooter == 0) {
        g.Shooter = seat;
        if (NoRollInHand()) g.OriginalShooter = seat;
    }
    if (g.RecordEvents != 0) {
        g.MsgText = std::to_string(StickPosition(seat));
        // Seats 1 to 4 use text 15 and seats 5 to 8 text 16, the same split that MovePlayer logs
        // as left and right.
        WriteLog("    " + name + Text(seat <= 4 ? 15 : 16) + NumberText(g.Bankroll(seat)));
    }
    CallHook(hooks().ArrangeStatusBoxes);
    g.MainWindow.StatusVisible(seat) = -1;
    CallHook(hooks().DrawTable);
    ReloadOpenForms();
    if (g.PlayerCount == 1 && g.Point == 0) PlayStickCallComingOut();
    g.GameChanged = -1;
    return -1;
}

// Moves the player at a to b by exchanging everything the two seats own. The same code thus serves
// a free target and an occupied one, where the two players trade places. A table left out of the
// exchange would stay behind with the wrong player. Returns -1 when done, 0 for an invalid seat.
int MovePlayer(int a, int b) {
    GameState& g = gs();
    if (!ValidSeat(a) || !ValidSeat(b)) return 0;
    // 1, 2. Seat references and names.
    g.Shooter = Retag(g.Shooter, a, b);
    g.OriginalShooter = Retag(g.OriginalShooter, a, b);
    g.LastShooter = Retag(g.LastShooter, a, b);
    // From here on the moved player's name is found at b, which the free-seat test and the log
    // line further down rely on.
    SwapSeat(g.PlayerNames, a, b);
    // 3. Per-seat tables.
    for (auto* t : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
        SwapColumns(*t, a, b);
    for (auto* t : {&g.InvestedBankroll, &g.BankrollSum, &g.RollStartBankroll, &g.LastRollBankroll,
                    &g.LastAvailableBankroll, &g.TotalOnTable, &g.BankrollInitAmount})
        SwapSeat(*t, a, b);
    for (auto* t : {&g.AutoBetFileName, &g.SessionsLogFileName, &g.AutoBetOutputFileName})
        SwapSeat(*t, a, b);
    for (auto* t : {&g.AutoBetActive,
                    &g.AutoBetModified,
                    &g.AllowReset,
                    &g.AllowAct4Others,
                    &g.AllowActProb,
                    &g.AllowNegBankroll,
                    &g.BankrollInitType,
                    &g.AutoAdjustBetAmounts,
                    &g.AutoTakeFullOdds,
                    &g.AutoLayFullOdds,
                    &g.AutoDownPlaceBets,
                    &g.AutoPassDice,
                    &g.HandleWinningBets,
                    &g.HandleLosingBets,
                    &g.LayBias,
                    &g.PlaceBias,
                    &g.DoBias,
                    &g.DontBias,
                    &g.LastWinSettleChoice,
                    &g.LastLossSettleChoice})
        SwapSeat(*t, a, b);
    SwapSeat(g.RailStacks, a, b);
    // Both seats are set again, and only after their rail stacks have been exchanged.
    CallHook(hooks().SetRailPositions, b);
    CallHook(hooks().SetRailPositions, a);
    for (int bet = 0; bet < kBetRows; ++bet) {
        std::swap(g.BetAmount(a, bet), g.BetAmount(b, bet));
        // Row 0 is exchanged with the rest, but chips are drawn only for bets from 1 up. Each bet
        // is redrawn for both seats once its amounts have changed places.
        if (bet >= 1) {
            CallHook(hooks().DrawBetChips, b, bet);
            CallHook(hooks().DrawBetChips, a, bet);
        }
        std::swap(g.BetAmountAtRoll(a, bet), g.BetAmountAtRoll(b, bet));
        std::swap(g.BetAmountAfterRoll(a, bet), g.BetAmountAfterRoll(b, bet));
    }
    for (int bet = 1; bet <= 93; ++bet)
        std::swap(g.ContractBetAmount(a, bet), g.ContractBetAmount(b, bet));
    for (auto* t : {&g.LayBetVig, &g.BuyBetVig, &g.ComeBetMoved}) SwapSeat(*t, a, b);
    SwapSeat(g.BetTrend, a, b);
    SwapSeat(g.WorksOnComeOut, a, b);
    for (auto* t : {&g.BetWorkingState, &g.BetWorkingAfterRoll}) SwapSeat(*t, a, b);
    SwapSeat(g.CheckStackNames, a, b);
    SwapColumns(g.PointStats, a, b);
    for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand, &g.MostComeOutRollsInHand,
                    &g.MostPassesInHand, &g.MostMissesInHand})
        SwapColumns(*t, a, b);
    SwapColumns(g.RollEventCounts, a, b);
    for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats}) SwapColumns(*t, a, b);
    SwapColumns(g.ComeBetMovedTotal, a, b);
    SwapSeat(g.SettleOperator, a, b);
    SwapSeat(g.SettleAmount, a, b);
    SwapSeat(g.SettleUnits, a, b);
    SwapSeat(g.BRHistory, a, b);
    SwapSeat(g.BRAverageHistory, a, b);
    // 4, 5, 6. Seats named by windows.
    for (int* v : {&g.AutoBetEditPlayer, &g.LastBankrollPlayer, &g.LastCSPlayer,
                   &g.LastBetTrendsPlayer, &g.SessionsPlayer})
        *v = Retag(*v, a, b);
    // These hold sets of seats, one bit each, so they need SwapBits where the single seat numbers
    // above need Retag.
    for (int* v : {&g.AutoPlayPlayers, &g.LastBetResultsPlayer, &g.LastHandsPlayer,
                   &g.LastSummaryPlayer, &g.LastRollTotalsPlayer})
        *v = SwapBits(*v, a, b);
    // Called after the stored seat numbers have been adjusted, so open windows find them already
    // exchanged.
    CallHook(hooks().ExchangeSeatsInOpenWindows, a, b);
    // 7. Scripts.
    SwapSeat(g.ScriptLines, a, b);
    SwapSeat(g.ScriptLineDepth, a, b);
    SwapSeat(g.ScriptLineBand, a, b);
    // 8, 9. Selection and status boxes.
    g.SelectedPlayer = b;
    g.MainWindow.StatusVisible(b) = -1;
    // The names are already exchanged, so an empty name at a means the target was free. The status
    // box then follows the player to b, and a's script is cleared. When two players trade places,
    // the boxes stay where they are.
    if (g.PlayerNames(a).empty()) {
        g.MainWindow.StatusVisible(a) = 0;
        g.MainWindow.StatusLeft(b) = g.MainWindow.StatusLeft(a);
        g.MainWindow.StatusTop(b) = g.MainWindow.StatusTop(a);
        ClearAutoBetScript(a);
    }
    CallHook(hooks().ArrangeStatusBoxes);
    // The script lines now belong to other seats, so what was compiled before no longer fits.
    g.AutoBetsCompiled = 0;
    WriteLog("    " + g.PlayerNames(b) + " moved to stick " + std::to_string(StickPosition(b)) +
             (b <= 4 ? "-left" : "-right"));
    CallHook(hooks().DrawTable);
    ReloadOpenForms();
    g.GameChanged = -1;
    return -1;
}

// Empties the seat and drops the references to it. An invalid or empty seat is ignored, so
// PlayerCount cannot be lowered twice for one player. Choosing the next selection and redrawing
// the table are left to the caller.
void RemovePlayer(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat) || g.PlayerNames(seat).empty()) return;
    ClearPlayer(seat);
    // Entry 0 sums up the seats: -1 if any of seats 1 to 8 is active, else 0. It is worked out
    // after ClearPlayer has switched off the leaving player's own flag.
    g.AutoBetActive(0) = 0;
    for (int s = 1; s <= 8; ++s)
        if (g.AutoBetActive(s) != 0) g.AutoBetActive(0) = -1;
    g.AutoBetsCompiled = 0;
    g.PlayerNames(seat).clear();
    g.PlayerCount -= 1;
    // The name and the count are updated first, so the dice are passed with this seat already
    // empty.
    if (seat == g.Shooter) PassTheDice(2);
    // Before the first roll of a hand, OriginalShooter is not cleared here.
    if (!NoRollInHand() && seat == g.OriginalShooter) g.OriginalShooter = 0;
    if (seat == g.LastShooter) g.LastShooter = 0;
    // For seat 3 the mask clears bit 3 alone: a set with seats 1 and 3, binary 1010, becomes 0010.
    const int bit = ~(1 << seat);
    for (int* v : {&g.AutoPlayPlayers, &g.LastBetResultsPlayer, &g.LastHandsPlayer,
                   &g.LastSummaryPlayer, &g.LastRollTotalsPlayer})
        *v &= bit;
    g.MainWindow.StatusVisible(seat) = 0;
    CallHook(hooks().ArrangeStatusBoxes);
}

}  // namespace kv
