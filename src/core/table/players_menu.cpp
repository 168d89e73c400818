/*
 * Runs commands on the selected seat: a command tests whether the table and the seat allow it,
 * asks through ShowMessage, reads the answer back from the shared game state (MsgResult,
 * InputText), and changes the game only afterwards. Cash-out works out the abandoned bets once and
 * passes that one result to both the question and the log line, so their figures agree. Everything
 * that needs the player's name, bets or bankroll has to run before RemovePlayer wipes them.
 * Placing the status boxes needs no seat and asks nothing.
 */
#include "table/players_menu.h"

#include "logs/sessions_log.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_effects.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rules/bet_groups.h"
#include "rules/bet_operations.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/show_message.h"
#include "table/seat_commands.h"

namespace kv {

namespace {

constexpr int kOk = 1, kCancel = 2, kYes = 6;
constexpr int kHelpPlayers = 180;

std::string Text(int number) { return GameLangText(number); }

// The table stopped by a broken bankroll limit says why again; true then.
bool TableStopped() {
    // StoppedByPlayer serves as flag and seat number in one: a valid seat means the table is
    // stopped, and any other value lets the command go on.
    const int seat = gs().StoppedByPlayer;
    if (!ValidSeat(seat)) return false;
    BankrollLimitReached(seat);
    return true;
}

// The selected seat when a player sits there, else 0.
int SelectedSeat() {
    const GameState& g = gs();
    const int seat = g.SelectedPlayer;
    // The range is tested first, so PlayerNames is not indexed with an invalid selection. Callers
    // treat 0 as "do nothing".
    return ValidSeat(seat) && !g.PlayerNames(seat).empty() ? seat : 0;
}

void Ask(const std::string& text, const std::string& title, int options) {
    ShowMessage(text, title, kHelpPlayers, options);
}

void WriteLog(const std::string& line) {
    if (gs().RecordEvents != 0) WriteEventsLog(line);
}

// The new name the user gives for the seat's player; "" when cancelled or left empty.
std::string AskNewName(int seat) {
    GameState& g = gs();
    const std::string current = g.PlayerNames(seat);
    std::string reason;
    int options = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput |
                  MsgFlags::IconQuestion;  // OK and Cancel, one input box, question icon
    for (;;) {
        // Set on each pass to the current name, so a refused entry is not what gets offered again.
        g.MsgPresetInput = current;
        Ask(reason + Text(13) + current + ".", Text(14), options);
        const std::string name = Trim(g.InputText);
        if (g.MsgResult == kCancel || name.empty()) return "";
        // The reason for a refusal becomes the start of the next prompt; an empty reason means the
        // name is accepted.
        reason = NameRefusal(name, seat);
        if (reason.empty()) return name;
        options = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput |
                  MsgFlags::IconStop;  // the same with the stop icon
    }
}

// After a rename: offers to give the player's sessions log a name of its own.
void OfferSessionsLogRename(int seat) {
    GameState& g = gs();
    Ask("Would you also like to change " + g.PlayerNames(seat) + "'s sessions log filename?\r\r" +
            "Currently:\r\r" + g.SessionsLogFileName(seat),
        "Rename Sessions Log", MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion);
    // The routine gets no seat and works on the selected player, so this function must be called
    // for the selected seat only.
    if (g.MsgResult == kYes) CallHook(playersMenuSeams().RenameSessionsLog);
}

// The selection after a player left the seat: the next occupied seat downwards,
// wrapping from 1 to 8; nobody when the table is empty.
int NextSelection(int removed) {
    const GameState& g = gs();
    for (int step = 1; step < 8; ++step) {
        // Adding 16 keeps the dividend positive. Removing seat 3 tries (3-1-1+16) % 8 + 1 = 2
        // first; removing seat 1 gives 15 % 8 + 1 = 8. Step 7 is the last, so the removed seat
        // itself is not tried.
        const int seat = (removed - 1 - step + 16) % 8 + 1;
        if (!g.PlayerNames(seat).empty()) return seat;
    }
    return 0;
}

}  // namespace

PlayersMenuSeams& playersMenuSeams() {
    static PlayersMenuSeams seams;
    return seams;
}

bool PlayersMenuOpening(PlayersMenuItems& items) {
    // On this path items is left untouched, so the caller must not read it after false.
    if (AskStopIfRunning(kCheckAll)) return false;
    const GameState& g = gs();
    items.add = g.PlayerCount != 8;
    items.others = g.PlayerCount != 0;
    if (g.MainWindow.EnterBetVisible != 0) ApplyKeyedInBet();
    return true;
}

void PlayerAddCommand() {
    if (TableStopped()) return;
    Ask(Text(1), Text(2), kOk);
}

void PlayerMoveCommand() {
    if (TableStopped()) return;
    const int seat = SelectedSeat();
    if (seat == 0) return;
    GameState& g = gs();
    // The mode carries the seat to be moved: seat 3 gives 13. The move itself waits for the click
    // on the table.
    g.TableClickMode = 10 + seat;
    CallHook(hooks().ShowTable);
    g.AutoBetsCompiled = 0;
}

void PlayerRenameCommand() {
    const int seat = SelectedSeat();
    if (seat == 0) return;
    GameState& g = gs();
    const std::string name = AskNewName(seat);
    if (name.empty()) return;
    // A copy is needed, because the stored name is overwritten before SameName compares the two.
    const std::string old = g.PlayerNames(seat);
    WriteLog("    " + Text(17) + name);  // text 17 carries the old name
    g.PlayerNames(seat) = name;
    if (!SameName(name, old)) OfferSessionsLogRename(seat);
    ReloadOpenForms();
    CallHook(hooks().ShowTable);
    g.AutoBetsCompiled = 0;  // the scripts name players by name
    g.GameChanged = -1;
}

// Come bets of 10 and 30 plus a Pass Line of 5 with a point on give comeBets 2, passLine 5 and
// total 45. An invalid seat gives all zeros.
AbandonedBets AbandonedBetsOf(int seat) {
    const GameState& g = gs();
    AbandonedBets a;
    if (!ValidSeat(seat)) return a;
    auto stands = [&](int bet) {
        // Both amounts must be above zero, but the totals add up BetAmount, not the contract
        // amount.
        return g.BetAmount(seat, bet) > Money() && g.ContractBetAmount(seat, bet) > Money();
    };
    for (int bet = kComeBets.first; bet <= kComeBets.last(); ++bet) {
        if (!stands(bet)) continue;
        ++a.comeBets;
        a.total += g.BetAmount(seat, bet);
    }
    if (g.Point > 0 && stands(kPassLine)) {
        a.passLine = g.BetAmount(seat, kPassLine);
        a.total += a.passLine;
    }
    return a;
}

std::string CashOutQuestion(int seat, const AbandonedBets& a) {
    const std::string& name = gs().PlayerNames(seat);
    std::string text = Text(18) + name + "?";
    if (a.comeBets == 0 && a.passLine == Money()) return text;
    text += "\r\r" + name + Text(19);
    if (a.passLine > Money()) {
        text += Text(20);
        // Text 21 joins the two parts, so it appears only when the Pass Line and Come bets are
        // both lost.
        if (a.comeBets > 0) text += Text(21);
    }
    if (a.comeBets == 1) text += Text(22);
    if (a.comeBets > 1) text += std::to_string(a.comeBets) + Text(23);
    return text + Text(24) + "\r\r" + Text(25) + NumberText(a.total);
}

std::string CashOutLogLine(int seat, const AbandonedBets& a) {
    const GameState& g = gs();
    const Money bankroll = g.Bankroll(seat);
    std::string line = "    " + g.PlayerNames(seat) + Text(27) + NumberText(bankroll - a.total);
    // With a bankroll of 500, 400 invested and 45 abandoned, the player takes 455 and the net is
    // 55. A loss is printed as a positive amount, and the text after it tells the direction.
    const Money net = bankroll - g.InvestedBankroll(seat) - a.total;
    if (net < Money()) {
        line += " ($" + NumberText(-net) + Text(28);
    } else if (net == Money()) {
        line += " (" + Text(30);
    } else {
        line += " ($" + NumberText(net) + Text(29);
    }
    if (a.total == Money()) return line + ")";
    return line + Text(31) + NumberText(a.total) + Text(32);
}

void PlayerRemoveCommand() {
    if (TableStopped()) return;
    const int seat = SelectedSeat();
    if (seat == 0) return;
    GameState& g = gs();
    // Taken while the bets still stand; the log line after the answer uses this same result.
    const AbandonedBets abandoned = AbandonedBetsOf(seat);
    Ask(CashOutQuestion(seat, abandoned), Text(26),
        MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion |
            MsgFlags::DefaultNo);  // Yes, No (default), question
    if (g.MsgResult != kYes) return;
    // The script is offered for saving before anything is written: Cancel there keeps
    // the player seated, with nothing logged.
    g.MsgResult = kOk;
    CallHook(playersMenuSeams().AskSaveAutoBetScript, seat);
    if (g.MsgResult == kCancel) return;
    // The log line and the session entry read the name and bankroll, which RemovePlayer clears.
    WriteLog(CashOutLogLine(seat, abandoned));
    AddSessionToLog(seat);
    // Noted beforehand, since RemovePlayer passes the dice and Shooter may then be another seat.
    const bool shooter = seat == g.Shooter;
    RemovePlayer(seat);
    if (shooter) CallHook(rollServices().DrawDiceAtShooter);
    g.SelectedPlayer = NextSelection(seat);
    CallHook(hooks().DrawTable);
    ReloadOpenForms();
    if (g.PlayerCount == 1 && g.Point == 0) PlayStickCallComingOut();
    g.GameChanged = -1;
}

void StatusViewClick(int index) {
    if (index < 0 || index > 4) return;
    GameState& g = gs();
    // The item carries its check mark exactly while the boxes are placed by it.
    auto& checks = g.MainWindow.mnuStatusView;
    // Items 0 to 4 stand for layouts 94 to 98, and 0 is free placement. The old state is read from
    // the layout, so clearing the marks below does not lose it.
    const bool wasChecked = g.StatusBoxLayout == 94 + index;
    for (int i = 0; i <= 4; ++i) checks(i) = 0;
    if (wasChecked) {
        g.StatusBoxLayout = 0;
        return;
    }
    checks(index) = -1;
    g.StatusBoxLayout = 94 + index;
    // The table is resized and redrawn before the boxes are arranged, so they are placed against
    // its new size.
    if (g.MainWindow.mnuAutoSize != 0) {
        CallHook(hooks().AutoSizeTable);
        CallHook(hooks().DrawTable);
    }
    CallHook(hooks().ArrangeStatusBoxes);
    g.GameChanged = -1;
}

}  // namespace kv
