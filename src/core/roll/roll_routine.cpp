#include "roll/roll_routine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/bet_decisions.h"
#include "roll/change_log.h"
#include "roll/dice_sources.h"
#include "roll/popup_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_counting.h"
#include "roll/roll_effects.h"
#include "roll/roll_services.h"
#include "rules/bet_groups.h"
#include "runtime/compose_text.h"
#include "runtime/number_format.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/log_notices.h"
#include "state/show_message.h"
#include "state/stat_windows.h"

namespace kv {
namespace {

constexpr const char* kWhere = "sub Roll Dice";
constexpr double kPopupSingleRollWait = 0.5;  // seconds from the start of the routine
constexpr std::int64_t kPopupPollMs = 10;

// The routine's one error handler: a failing step is recorded and the roll goes on
// with the next step. Each step of the roll is a lambda of its own, so that its guard is
// built into the routine rather than shared behind a call.
template <typename F>
void Step(F&& f) {
    GuardedStep(kWhere, std::forward<F>(f));
}

enum class PassEnd { Rolled, Early, RoutineEnds, LimitStop };

std::string Quote(const char* word) { return std::string("\"") + word + "\""; }

std::string ResetSentence() {
    return "Select " + Quote("New") + " from the " + Quote("Game") + " menu to reset the table.";
}

void Refuse(const std::string& stopText, const std::string& message, const std::string& title) {
    GameState& g = gs();
    if (g.HyperDriveActive != 0) {
        g.StopReason = stopText;
    } else {
        ShowMessage(message, title, 130, MsgFlags::OK | MsgFlags::IconStop);
    }
    if (g.AutoRollActive != 0) StopContinuousRolling();
}

const char kRequirementNote[] =
    "Note: This requirement can be changed on the 'Bets tab' of the configuration screen.";

// The refusals at the top of a pass; true when the roll is refused.
bool Refused() {
    GameState& g = gs();
    // Named only in a refusal's message.
    const auto name = [&g] {
        return g.Shooter >= 0 && g.Shooter <= 8 ? g.PlayerNames(g.Shooter) : std::string();
    };
    if (g.BetNeededToShoot > 0) {
        if (g.PlayerCount == 0) {
            const auto language = static_cast<LanguageId>(g.Language);
            Refuse(kNoPlayersStop, LangText(language, 110, {}), LangText(language, 111, {}));
            return true;
        }
        const int shooter = g.Shooter >= 0 && g.Shooter <= 8 ? g.Shooter : 0;
        if (g.BetNeededToShoot == 1 && g.BetAmount(shooter, kPassLine).IsZero() &&
            g.BetAmount(shooter, kDontPass).IsZero()) {
            const char* ending =
                g.PlayerCount == 1 ? " must make a Pass Line bet or a Don't Pass bet."
                : g.Point == 0 ? " must make a Pass Line bet, a Don't Pass bet, or pass the dice."
                               : " must make a Pass Line bet or pass the dice.";
            Refuse(kNoLineBetStop,
                   std::string("A line bet is required to shoot.\r\r") + name() + ending + "\r\r" +
                       kRequirementNote,
                   "Line Bet Required");
            return true;
        }
        if (g.BetNeededToShoot == 2) {
            bool any = false;
            for (int bet = 1; bet <= 93 && !any; ++bet)
                any = std::as_const(g).BetAmount(shooter, bet) > Money();
            if (!any) {
                Refuse(kNoBetStop,
                       "A bet is required to shoot.\r\r" + name() +
                           " must make any bet or pass the dice.\r\r" + kRequirementNote,
                       "Any Bet Required");
                return true;
            }
        }
    }
    if (g.SessionRolls() >= kMaxSessionRolls) {
        const std::string number = FormatNumberWithCommas(Money::FromWhole(kMaxSessionRolls));
        Refuse("Stopped due to reaching the maximum limit of " + number + " rolls.\r\r" +
                   ResetSentence(),
               "Sorry ... the maximum limit of " + number + " rolls has been reached.\r\r" +
                   ResetSentence(),
               "Reached Maximum Roll Limit");
        return true;
    }
    return false;
}

// Waits for the pop-up roll file; false when a single roll gives up after half a second.
bool WaitForPopupFile(double startTime) {
    GameState& g = gs();
    if (g.RYONRollPending != 0 || g.PopupRollFileOn == 0) return true;
    ClockPort& clock = ports().Clock();
    for (;;) {
        clock.DoEvents();
        Step([] { CallHook(hooks().PrintTableMessage, std::string("Waiting for Roll File")); });
        if (PopupRollFileExists(g.PopupRollFileName)) {
            Step([] { CallHook(hooks().ShowTable); });
            return true;
        }
        if (g.AutoRollActive == 0) {
            const double now = clock.SecondsSinceMidnight();
            const bool pastMidnight = static_cast<float>(startTime) > static_cast<float>(now);
            if (now - startTime >= kPopupSingleRollWait || pastMidnight) {
                Step([] { CallHook(hooks().ShowTable); });
                return false;
            }
        }
        clock.WaitEvents(kPopupPollMs);
    }
}

// Whether this roll's copies of the bet tables also take back the marks of the rows they
// find empty: once every kPruneEvery rolls, with the shortcuts on. A row written back to nothing,
// or read through a writable table, keeps its mark until then; the test for an empty
// row costs more than the copy of a row, so it is not made at every roll.
bool pruneMarks = false;
unsigned rollsSincePrune = 0;
constexpr unsigned kPruneEvery = 16;

// Copies seats 1 to 8 of bets first to last from one seat-by-bet table to another that
// marks its rows like it: only rows that hold bets in either table are copied.
template <typename T, std::size_t N1, std::size_t M1>
void CopySeatRows(MarkedGrid<T, kSeats, N1>& to, MarkedGrid<T, kSeats, M1>& from, int first,
                  int last) {
    if (first < 1 || last < first) Raise(ErrorNumber::SubscriptOutOfRange);
    if (pruneMarks) {
        to.CopySeatsUnmarkingEmpty(from, static_cast<std::size_t>(first),
                                   static_cast<std::size_t>(last));
        return;
    }
    to.CopyRows(from, static_cast<std::size_t>(first), static_cast<std::size_t>(last), 1, 8);
}

// Seats 1 to 8 of one seat-indexed table (seat s at element s) copied into another
// laid out alike, as one block.
template <typename To, typename From>
void CopySeats(To& to, const From& from) {
    static_assert(std::is_same_v<typename To::value_type, typename From::value_type>);
    static_assert(std::tuple_size_v<To> > 8 && std::tuple_size_v<From> > 8);
    std::memcpy(to.data() + 1, from.data() + 1, 8 * sizeof(typename To::value_type));
}

void StartOfRollCopies() {
    GameState& g = gs();
    if (++rollsSincePrune >= kPruneEvery) rollsSincePrune = 0;
    pruneMarks = rollsSincePrune == 0 && RollFastPathsOn();
    CopySeats(g.RollStartBankroll.v, g.Bankroll.v);
    CopySeatRows(g.BetAmountAtRoll, g.BetAmount, 1, 200);
    // Layer 1 of the trends into layer 0, bets 1 to 93 of seats 1 to 8: only the rows
    // written since the last roll can differ.
    g.BetTrend.CopyLayer(1, 0, 1, 93, 1, 8, RollFastPathsOn());
}

// Taken only once the pass has its dice, so that a pass without a roll leaves the
// contract amounts and the point history as they were.
void RolledCopies() {
    GameState& g = gs();
    CopySeatRows(g.ContractBetAmount, g.BetAmount, 1, 93);
    g.PriorRollPoint = g.PointBeforeRoll;
    g.PointBeforeRoll = g.Point;
}

// Each line is composed in a string kept from roll to roll.
void BankrollAndShooterLines() {
    GameState& g = gs();
    if (g.RecordEvents == 0) return;
    static std::string line;
    if (g.RecordBankrollChanges != 0) {
        g.EventsLogHeading.clear();
        for (int seat = 1; seat <= 8; ++seat) {
            const Money now = g.Bankroll(seat);
            const Money start = g.RollStartBankroll(seat);
            const std::string& name = g.PlayerNames(seat);
            if (now > start)
                WriteEventsLogPartsUnder("    Bankroll:", "      ", name, " increased to $", now,
                                         " ($", now - start, " gain)");
            else if (now < start)
                WriteEventsLogPartsUnder("    Bankroll:", "      ", name, " decreased to $", now,
                                         " ($", start - now, " loss)");
        }
    }
    if (g.RecordShooterChanges != 0 && g.DiceTotal == 7 && g.PointBeforeRoll > 0) {
        const auto name = [&g](int seat) -> std::string_view {
            return seat >= 0 && seat <= 8 ? std::string_view(g.PlayerNames(seat))
                                          : std::string_view();
        };
        if (g.Shooter != g.LastShooter)
            WriteEventsLog(
                ComposeInto(line, "----New shooter (", name(g.Shooter), ") coming out----------"));
        else if (g.Shooter == 0)
            WriteEventsLog("----New hand, come-out roll----------");
        else
            WriteEventsLog(
                ComposeInto(line, "----Same shooter (", name(g.Shooter), ") coming out----------"));
    }
}

void AppendBankrollHistory() {
    GameState& g = gs();
    g.BRHistoryPos += 1;
    if (g.BRHistoryPos >= kHistorySlots || g.BRHistoryPos < 1) g.BRHistoryPos = 1;
    // Seats 1 to 8 of a slot lie side by side.
    static_assert(decltype(g.BRHistory)::dim0() == kSeats);
    std::memcpy(&g.BRHistory.At(1, static_cast<std::size_t>(g.BRHistoryPos)),
                g.Bankroll.v.data() + 1, 8 * sizeof(Money));
}

void EndOfRollCopies() {
    GameState& g = gs();
    CopySeats(g.LastRollBankroll.v, g.Bankroll.v);
    CopySeats(g.AutoBetActiveLogged.v, g.AutoBetActive.v);
    CopySeatRows(g.BetAmountAfterRoll, g.BetAmount, 1, 200);
}

// The steps of a pass after the refusals and the pop-up wait.
PassEnd RollPass() {
    GameState& g = gs();
    Step([&g] {
        g.DiceOnTable = 0;
        for (int seat = 1; seat <= 8; ++seat)
            g.LastAvailableBankroll(seat) = g.Bankroll(seat) - g.TotalOnTable(seat);
    });
    Step([] { WriteChangeLog(); });
    Step([] { StartOfRollCopies(); });
    DiceSourceResult source = DiceSourceResult::PassEnded;
    Step([&source] { source = TakeDice(); });
    if (source == DiceSourceResult::RoutineEnds) return PassEnd::RoutineEnds;
    if (source != DiceSourceResult::Rolled) return PassEnd::Early;
    Step([] { RolledCopies(); });
    Step([&g] { g.DiceTotal = g.Die1 + g.Die2; });
    Step([] { RecordRoll(); });
    Step([] { ThrowAndCallRoll(); });
    Step([] { CountRoll(); });
    if (g.RYONFormOpen != 0) Step([] { CallHook(rollServices().DrawRYONButtons); });
    Step([] { AdvanceProgressMarks(); });
    Step([] { SettleLineOutcome(); });
    Step([] { DecideBets(); });
    // The end of the roll.
    Step([] { BankrollAndShooterLines(); });
    Step([] { AppendBankrollHistory(); });
    Step([&g] {
        g.BetWorkingAfterRoll.CopyRows(g.BetWorkingState, 1, 93, 1, 8, RollFastPathsOn());
    });
    if (auto& hook = AfterDecisionsHook()) Step([&hook] { hook(); });
    if (g.AutoBetActive(0) != 0) Step([] { CallHook(rollServices().RunAutoBets); });
    Step([] { EndOfRollCopies(); });
    Step([] { RefreshStatWindows(); });
    if (g.BRHistoryPos == 525 || g.BRHistoryPos == 1050) Step([] { AutoPrintBankrollGraphs(); });
    int seat = 0;
    Step([&seat] { seat = FirstSeatBeyondLimit(); });
    if (seat != 0) {
        Step([seat] { BankrollLimitReached(seat); });
        return PassEnd::LimitStop;
    }
    return PassEnd::Rolled;
}

// The session's roll count is a whole multiple of AutoStopRolls.
bool AutoStopDue() {
    const GameState& g = gs();
    const std::int32_t count = g.SessionRolls();
    if (g.AutoStopRolls <= Money() || count <= 0) return false;
    const double quotient = count / g.AutoStopRolls.ToDouble();
    if (!(quotient <= INT32_MAX)) return false;
    return quotient == std::nearbyint(quotient);
}

// The Hyper-Drive throttle: RollThrottle² × 10 ms, yielding all the while; ends early
// when Hyper-Drive stops.
void ThrottlePause() {
    const GameState& g = gs();
    if (g.RollThrottle < 1) return;
    const std::int64_t ms = static_cast<std::int64_t>(g.RollThrottle) * g.RollThrottle * 10;
    PacedWait(ports().Clock(), ms, [] { return gs().HyperDriveActive == 0; });
}

// The Auto-Roll pause; false when Auto-Roll stopped meanwhile.
bool AutoRollPause() {
    GameState& g = gs();
    ClockPort& clock = ports().Clock();
    g.AutoRollTimeStamp = clock.Milliseconds();
    const double delay = std::clamp(g.AutoRollDelay.ToDouble(), 0.0, 300.0);
    const auto delayMs = static_cast<std::int64_t>(std::ceil(1000.0 * delay));
    for (;;) {
        clock.DoEvents();
        if (g.AutoRollActive == 0) return false;
        // Activity in the windows moves the time stamp on, which starts the pause anew.
        const std::int64_t left = delayMs - (clock.Milliseconds() - g.AutoRollTimeStamp);
        if (left <= 0) return true;
        clock.WaitEvents(std::min<std::int64_t>(left, 10));
    }
}

void StopMessage() {
    ShowMessage("Stopped by Auto-Stop", "Auto-Roll Stopped", 540,
                MsgFlags::OK | MsgFlags::IconStop);
}

void Exit(bool throughX1) {
    GameState& g = gs();
    if (throughX1) {
        if (g.MainWindow.WindowState != 1) {
            if (g.StopReason == kEndOfRollFile)
                Step([] { CallHook(rollServices().StopRollFileActivity); });
            g.StopReason.clear();
        }
        if (g.Point == 0) Step([] { PlayStickCallComingOut(); });
    }
    g.RollInProgress = 0;
    if (g.PlayerCount > 0) Step([] { CallHook(rollServices().EnableTableTimers, true); });
}

}  // namespace

std::function<void()>& AfterDecisionsHook() {
    static std::function<void()> hook;
    return hook;
}

void RollDice() {
    GameState& g = gs();
    g.RngType = GeneratorWithLibraries(g.RngType, g.MissingDllFlags);
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(g.StoppedByPlayer);
        return;
    }
    if (g.AutoBetActive(0) != 0 && g.AutoBetsCompiled != -1) {
        Step([] { CallHook(rollServices().CompileALLAutobets); });
        if (g.AutoBetsCompiled != -1) {
            if (g.AutoRollActive != 0) StopContinuousRolling();
            return;
        }
    }
    g.GameChanged = -1;
    g.StopReason.clear();
    g.RollInProgress = -1;
    // The events log stays open while the dice roll, and is flushed when they stop.
    const EventsLogRunScope eventsLogRun;
    // Only the wait for a pop-up roll file reads the time the routine started.
    const double startTime = g.PopupRollFileOn != 0 ? ports().Clock().SecondsSinceMidnight() : 0.0;
    for (;;) {
        PassEnd end = PassEnd::Early;
        if (!Refused()) {
            if (!WaitForPopupFile(startTime)) {
                Exit(false);
                return;
            }
            end = RollPass();
        }
        if (end == PassEnd::RoutineEnds || end == PassEnd::LimitStop) {
            Exit(false);
            return;
        }
        if (end == PassEnd::Early) StopContinuousRolling();
        // A log that could not be written stops Hyper-Drive at the end of the pass, as a
        // failing dice source does; the stop shows the log's notice as its reason.
        if (g.HyperDriveActive != 0 && LogFailuresKept()) StopContinuousRolling();
        // Hyper-Drive is Auto-Roll at a throttle below 12: its flag alone never loops.
        if (g.HyperDriveActive != 0 && g.AutoRollActive != 0) {
            ports().Clock().DoEventsThrottled();
            if (AutoStopDue() && g.HyperDriveActive != 0) {
                if (g.StopReason.empty()) g.StopReason = kAutoStopReason;
                StopContinuousRolling();
            }
            if (g.HyperDriveActive != 0 && g.AutoRollActive != 0) {
                ThrottlePause();
                continue;
            }
        }
        Step([] { CallHook(rollServices().PositionBetEntryBox); });
        Step([] { CallHook(hooks().ShowTable); });
        // A log that could not be written during the pass is told now that the table shows it.
        Step(TellKeptLogFailures);
        if (g.AutoRollActive == 0) break;
        if (AutoStopDue()) {
            StopContinuousRolling();
            StopMessage();
        }
        if (!AutoRollPause()) break;
        if (g.Point == 0) Step([] { PlayStickCallComingOut(); });
    }
    Exit(true);
}

}  // namespace kv
