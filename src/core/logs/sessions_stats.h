// The statistics of one figure over a player's sessions log, as the sessions log
// window shows them: the won / broke-even / lost table, fifteen figures, the bound
// boxes, the 525-column histogram with its markers, and the slider places.
//
// No session value is kept in memory: the log is read in three passes, and the exact
// median is found by narrowing a 525-column histogram, one more read per narrowing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/money.h"

namespace kv {

inline constexpr int kHistogramColumns = 525;

// The shared figures of the shown sessions log (module state of the sessions window).
struct SessionsView {
    Money SessionCount;
    Money SessionsIncluded;
    // Rows 0 count, 1 lowest, 2 highest, 3 marker colour; columns 0 to 524.
    std::array<std::array<Money, kHistogramColumns>, 4> SessionsHistogram{};
    std::int32_t SessionsMeanColumn = 0;
    std::array<float, 2> SessionsSliders{0.0f, 524.0f};
    double SessionsColumnScale = 1.0;
    std::int32_t SessionsBarWidth = 0;
    std::int32_t SessionsTop = 0;
    Money BreakEvenLow, BreakEvenHigh;
    bool SessionsLogBusy = false;
};
SessionsView& sessionsView();

// A bar width other than 1, 5, 25 and 105 counts as 5.
int SafeBarWidth(int width);

// The column of v in lo to hi.
int HistogramColumn(Money v, Money lo, Money hi);

// Outcome class of a session by its net result: 0 won, 1 broke-even, 2 lost.
int OutcomeClass(Money net, Money breakEvenLow, Money breakEvenHigh);

// An amount as plain text: minus sign, no separators, at most four decimals.
std::string PlainAmount(Money value);

struct SessionsStatsInput {
    std::string path;  // the shown player's log
    int stat = 0;      // the field shown, 0 to 31
    std::array<bool, 3> include{true, true, true};
    std::array<std::string, 2> valueText, sdText;  // the bound boxes
    int language = 0;
    // Called once the count is read when it is above 30000: shows the Standby notice and
    // lets pending events run.
    std::function<void()> standby;
};

struct SessionsStatsResult {
    bool ok = true;
    std::string statName;  // filled by the caller for the failure message
    std::array<std::string, 4> sessions, sessionsPct;
    std::array<std::string, 17> current;
    std::string highGames;
    std::string medianCaption;  // empty: leave the caption as it is
    std::array<std::string, 2> valueText, sdText;
    std::int64_t inRange = 0;
    bool countCorrected = false;
    std::int32_t headerCount = 0;
    std::int64_t recordsPresent = 0;
};

// Runs the computation into sessionsView() and the result's texts. A failure (the log
// unreadable, a statistic outside 0 to 31, an amount beyond Money) sets ok false with
// LastErrorText recorded under "UpdateSessionsLog" and the histogram cleared.
SessionsStatsResult ComputeSessionsStats(const SessionsStatsInput& input);

}  // namespace kv
