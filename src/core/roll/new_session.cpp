/*
 * Ends the running session for all eight seats and sets the game state up for the next one.
 * StartNewSession runs the steps in a fixed order: settle abandoned bets, log the old session and
 * save the bankrolls, then move or erase statistics, clear counters and bets, and set the new
 * bankrolls. After that it deals with the roll file, the events log header, the reseeding and the
 * windows. The early steps read values that later steps overwrite, so the order matters.
 */
#include "roll/new_session.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "logs/sessions_log.h"
#include "ports/ports.h"
#include "roll/bet_decisions.h"
#include "roll/dice_roll_file.h"
#include "roll/game_seeding.h"
#include "roll/roll_services.h"
#include "rules/bet_groups.h"
#include "runtime/text_convert.h"
#include "state/dice_passing.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"
#include "state/stat_windows.h"

namespace kv {
namespace {

// Does nothing when abandoned bets are to be returned. Otherwise the bets go through the rules'
// own decision calls rather than being cleared here, and ClearBets empties the table afterwards.
void LoseAbandonedBets() {
    GameState& g = gs();
    if (g.ReturnAbandonedBets != 0) return;
    const RollRulesCalls& rules = rollRulesCalls();
    // The pass line is decided only while a point is set; the come bets are handed over with or
    // without one.
    if (g.Point != 0) rules.decidePair(kPassLine, -1, kSevenPointSeven, -1);
    for (int bet = kComeBets.first; bet <= kComeBets.last(); ++bet) rules.decideRow(bet, -1);
}

// Stores the log path of each named seat and removes the old file there. Errors go into ec and are
// ignored, so a file that cannot be removed does not hold up the new session.
void RestartSessionsLogs() {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        const std::string path = SessionsLogPath(g.ProgramFolder, g.PlayerNames(seat));
        g.SessionsLogFileName(seat) = path;
        std::error_code ec;
        // The path is built from a player's name, so it is checked to lie inside the program
        // folder before anything is deleted.
        if (PathInsideFolder(path, g.ProgramFolder) && std::filesystem::is_regular_file(path, ec))
            std::filesystem::remove(path, ec);
    }
}

template <typename Table>
void ZeroColumns(Table& table, int first, int last) {
    for (int c = first; c <= last; ++c) table(c) = {};
}

// Copies the nine columns of the session, 18 to 26, to the last session's columns 27 to 35; column
// 20 goes to 29. The two ranges do not overlap, so no column is overwritten before it is read.
void CopySessionToLastSession() {
    GameState& g = gs();
    for (int c = 18; c <= 26; ++c) {
        const int last = c + 9;
        for (int total = 2; total <= 12; ++total)
            for (int kind = 1; kind <= 3; ++kind)
                g.PointStats(last, total, kind) = g.PointStats(c, total, kind);
        for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand,
                        &g.MostComeOutRollsInHand, &g.MostPassesInHand, &g.MostMissesInHand})
            (*t)(last) = (*t)(c);
        for (auto* t : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
            (*t)(last) = (*t)(c);
        for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats})
            for (int bet = 1; bet <= 93; ++bet)
                for (int section = 1; section <= 6; ++section)
                    (*t)(last, bet, section) = (*t)(c, bet, section);
        for (int event = 0; event < kRollEvents; ++event)
            g.RollEventCounts(last, event) = g.RollEventCounts(c, event);
        for (int k = 1; k <= 6; ++k) g.ComeBetMovedTotal(last, k) = g.ComeBetMovedTotal(c, k);
    }
}

// Clears columns 0 to 8 and 18 to 26 and leaves the others, among them the last session in 27 to
// 35. It has to run after CopySessionToLastSession, which reads 18 to 26. The bankroll tables are
// not touched here; BeginningBankrolls deals with the seats' bankrolls.
void ZeroCurrentPeriods() {
    GameState& g = gs();
    for (const int first : {0, 18}) {
        for (int c = first; c <= first + 8; ++c) {
            for (int total = 2; total <= 12; ++total)
                for (int kind = 1; kind <= 3; ++kind) g.PointStats(c, total, kind) = 0;
            for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand,
                            &g.MostComeOutRollsInHand, &g.MostPassesInHand, &g.MostMissesInHand})
                (*t)(c) = 0;
            for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats})
                for (int bet = 1; bet <= 93; ++bet)
                    for (int section = 1; section <= 6; ++section) (*t)(c, bet, section) = Money();
            for (int event = 0; event < kRollEvents; ++event) g.RollEventCounts(c, event) = 0;
            for (int k = 1; k <= 6; ++k) g.ComeBetMovedTotal(c, k) = Money();
        }
    }
}

// Clears every column, the last session's included. The bankroll tables go too, which is why
// StartNewSession saves the bankrolls beforehand.
void EraseAllStatistics() {
    GameState& g = gs();
    g.RollEventCounts.Fill(0);
    g.BetDecidedStats.Fill(Money());
    g.BetWonStats.Fill(Money());
    g.BetLostStats.Fill(Money());
    g.PointStats.Fill(0);
    for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand, &g.MostComeOutRollsInHand,
                    &g.MostPassesInHand, &g.MostMissesInHand})
        t->Fill(0);
    g.ComeBetMovedTotal.Fill(Money());
    for (auto* t : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
        t->Fill(Money());
}

void ZeroSessionCounters() {
    GameState& g = gs();
    g.RollsSinceEvent.Fill(0);
    g.RollEventGaps.Fill(0);
    g.BuyBetVig.Fill(Money());
    g.LayBetVig.Fill(Money());
    g.ComeBetMoved.Fill(Money());
    g.BetTrend.Fill(0);
    // With no script marked as logged, HeaderLastLines can mark the active ones again when it
    // writes them to the new header.
    g.AutoBetActiveLogged.Fill(0);
    g.ChipList.Fill(ChipDisplayEntry{});
    g.ChipListCount = 0;
    g.HandComeOutRolls = g.HandPasses = g.HandMisses = 0;
    g.SmallTallRolled = g.RollsWithoutSeven = g.SharpShooterPoints = g.RideTheLinePasses = 0;
    g.FirePointsMade = g.FirePointCount = 0;
}

// Empties bets 0 to 93 of each seat in any case. Rows 100 to 199 are the check stacks, which stay
// when preserveCheckstacks is set.
void ClearBets(bool preserveCheckstacks) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 0; bet <= 93; ++bet) {
            g.BetAmount(seat, bet) = g.BetAmountAtRoll(seat, bet) =
                g.BetAmountAfterRoll(seat, bet) = Money();
            g.ContractBetAmount(seat, bet) = Money();
        }
        for (int row = 100; row <= 199; ++row) {
            if (!preserveCheckstacks) {
                g.BetAmount(seat, row) = g.BetAmountAtRoll(seat, row) =
                    g.BetAmountAfterRoll(seat, row) = Money();
                // The names are indexed from 0, so row 100 has name 0 and row 199 has name 99.
                g.CheckStackNames(seat, row - 100).clear();
            } else if (g.HyperDriveActive == 0) {
                // A kept stack is drawn again, except in hyper drive, where the table is not
                // drawn.
                CallHook(hooks().DrawBetChips, seat, row);
            }
        }
        g.TotalOnTable(seat) = Money();
    }
    // The new session starts without a point, so each bet takes its come-out setting as its
    // working state, both for now and for after the roll.
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 1; bet <= 93; ++bet) {
            g.BetWorkingState(seat, bet) = g.WorksOnComeOut(seat, bet);
            g.BetWorkingAfterRoll(seat, bet) = g.WorksOnComeOut(seat, bet);
        }
    }
}

// BankrollInitType decides per seat: 0 takes the set amount, 1 asks the player, 2 goes on with the
// bankroll the old session ended with, and other values leave the bankroll alone.
void BeginningBankrolls(const Array1<Money, kSeats>& carried) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        switch (g.BankrollInitType(seat)) {
            case 0:
                SetPlayerBankroll(seat, g.BankrollInitAmount(seat));
                break;
            case 1:
                g.MsgPresetInput = NumberText(g.BankrollInitAmount(seat));
                ShowMessage(
                    "Enter " + g.PlayerNames(seat) + "'s beginning bankroll:", "Beginning Bankroll",
                    310, MsgFlags::OK | MsgFlags::Numeric | MsgFlags::OneInput);
                // The answer replaces the set amount, so the next new session offers it as the
                // preset.
                g.BankrollInitAmount(seat) = g.InputAmount;
                SetPlayerBankroll(seat, g.BankrollInitAmount(seat));
                break;
            case 2:
                // Taken from the saved copy because EraseAllStatistics may have set Bankroll to
                // zero by now.
                SetPlayerBankroll(seat, carried(seat));
                break;
            default:
                break;
        }
    }
}

void CloseOrRewindRollFile(int rollFileMode) {
    GameState& g = gs();
    if (rollFileMode == 1) {
        g.RecorderMode = 2;
        // Records are numbered from 1, so the playback starts again at the first roll.
        g.RollFileNextRoll = 1;
        g.RollFileAnchor = 1;
    } else if (rollFileMode != 2) {
        CloseDiceRollFile();
        g.DiceRollFileName.clear();
        g.RecorderMode = 0;
    }
    // Mode 2 changed nothing about the file, so its window needs no reload. The recorder state is
    // drawn in all modes.
    if (rollFileMode != 2 && g.DiceRollFilesFormOpen != 0)
        CallHook(rollServices().ReloadDiceRollFilesWindow);
    CallHook(hooks().DrawRecorderState);
}

void HeaderFirstLines() {
    GameState& g = gs();
    std::error_code ec;
    // The dividing line is written only when a log file is already there, so a fresh log does not
    // begin with one.
    if (!g.EventsLogFileName.empty() && std::filesystem::exists(g.EventsLogFileName, ec))
        WriteEventsLog(std::string(44, '='));
    const LocalDateTime now = ports().Clock().Now();
    WriteEventsLog(NewSessionLine(now.year, now.month, now.day, now.hour, now.minute, now.second));
    if (g.PlayerCount <= 0) return;
    WriteEventsLog("    Players:");
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        // Seats 1 to 4 count down to the stick and 5 to 8 count away from it: seat 1 is "4-left",
        // 4 is "1-left", 5 is "1-right" and 8 is "4-right".
        const std::string side =
            seat <= 4 ? std::to_string(5 - seat) + "-left" : std::to_string(seat - 4) + "-right";
        WriteEventsLog("      " + g.PlayerNames(seat) + " at stick " + side + " with $" +
                       NumberText(g.BeginningBankroll(seat)));
    }
}

void HeaderLastLines() {
    GameState& g = gs();
    if (g.RecorderMode == 2) {
        g.EventsLogLine = "    Dice roll file playback actived (" + g.DiceRollFileName + ")";
        WriteEventsLog(g.EventsLogLine);
    }
    g.EventsLogHeading.clear();
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.AutoBetActive(seat) == 0) continue;
        const std::string& name = g.PlayerNames(seat);
        WriteEventsLogUnder("    AutoBets:", g.AutoBetFileName(seat).empty()
                                                 ? "      " + name + " activated untitled script"
                                                 : "      " + name + " activated script (" +
                                                       g.AutoBetFileName(seat) + ")");
        // Remembers the state just written to the log, after ZeroSessionCounters had cleared it.
        g.AutoBetActiveLogged(seat) = g.AutoBetActive(seat);
    }
    // Shooter 0 stands for no seat, so the line carries no name. With a shooter set, the line
    // depends on RecordShooterChanges and may be left out altogether.
    if (g.Shooter == 0)
        WriteEventsLog("----New hand, come-out roll----------");
    else if (g.RecordShooterChanges != 0)
        WriteEventsLog("----New shooter (" + g.PlayerNames(g.Shooter) + ") coming out----------");
}

}  // namespace

std::string NewSessionLine(int year, int month, int day, int hour, int minute, int second) {
    char text[64];
    // Hours are turned into the 12-hour form: 0 becomes 12 AM, 12 stays 12 PM and 15 becomes 3 PM.
    // snprintf cuts the text to the buffer and ends it with a null.
    std::snprintf(text, sizeof text, " New session started %d/%d/%04d @ %d:%02d:%02d %s", month,
                  day, year, hour % 12 == 0 ? 12 : hour % 12, minute, second,
                  hour < 12 ? "AM" : "PM");
    return text;
}

void StartNewSession(int preservePrevSessions, int preserveCheckstacks, int preserveSessionsLogs,
                     int rollFileMode) {
    GameState& g = gs();
    // Comes first, so that whatever the decided bets change is already in the sessions log entry,
    // the saved bankrolls and the copied statistics.
    LoseAbandonedBets();
    Array1<Money, kSeats> carried;
    for (int seat = 1; seat <= 8; ++seat) {
        if (!g.PlayerNames(seat).empty()) AddSessionToLog(seat);
        // Saved for every seat, named or not, before the statistics are erased.
        carried(seat) = g.Bankroll(seat);
    }
    if (preserveSessionsLogs == 0) RestartSessionsLogs();
    if (preservePrevSessions != 0) {
        if (g.RollEventCounts(0, 0) > 0) RollSessionStats();
        // A session without rolls is not copied, so it does not replace the last session that was
        // played.
        if (g.SessionRolls() > 0) CopySessionToLastSession();
        ZeroCurrentPeriods();
    } else {
        EraseAllStatistics();
    }
    ZeroSessionCounters();
    ClearBets(preserveCheckstacks != 0);
    BeginningBankrolls(carried);
    g.BRHistory.Fill(Money());
    g.BRHistoryPos = 0;
    g.LastBRGraphScale = Money::FromWhole(1);
    g.LastBRGraphTop = Money::FromWhole(150);
    g.LastAutoPrintRoll = 0;
    g.StopReason.clear();
    // Clearing has to come before the header, or the new header would be lost with the old lines.
    if (g.ClearLogOnNewSession != 0) ClearEventsLog();
    g.OriginalShooter = g.Shooter;
    g.Point = g.PointBeforeRoll = g.PriorRollPoint = g.LastPoint = 0;
    CloseOrRewindRollFile(rollFileMode);
    if (g.RecordEvents != 0) HeaderFirstLines();
    // Reseeding stands between the two header parts, so a seed line it logs comes below the
    // players and above the AutoBets.
    if (g.ReseedNewSessions != 0) SeedGameGenerators(0);
    if (g.RecordEvents != 0) HeaderLastLines();
    g.StoppedByPlayer = 0;
    RefreshStatWindows();
    // The callback may be unset, so it is tested before the call.
    if (g.SessionsFormOpen != 0 && sessionsLogCalls().UpdateSessionsLog)
        sessionsLogCalls().UpdateSessionsLog(true);
    if (g.HyperDriveActive == 0) {
        CallHook(hooks().DrawTable);
        if (g.RYONFormOpen != 0) CallHook(rollServices().DrawRYONButtons);
    }
}

}  // namespace kv
