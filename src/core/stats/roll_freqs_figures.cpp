/*
 * Turns the session's roll counters for one event into the texts of a roll frequencies window.
 * ComputeRollFreqs reads the shared game state and formats it; its percentage and that of
 * IdealPercentText both pass through PercentRuleText, so the two follow the same display rules.
 */
#include "stats/roll_freqs_figures.h"

#include <cmath>

#include "rules/roll_event_probability.h"
#include "runtime/number_format.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr const char* kWhole = "#,#;-#,#;0";
constexpr const char* kDecimals = "#,0.0##;-#,#;0";

}  // namespace

std::string PercentRuleText(double percent) {
    // The negated test sends NaN here too.
    if (!(percent > 0)) return "0";
    if (percent < 0.001) return "< 0.001";
    return FormatNumber(percent, percent == std::floor(percent) ? kWhole : kDecimals);
}

RollFreqsFigures ComputeRollFreqs(int code) {
    const GameState& g = gs();
    const bool known = code >= 0 && code <= 90;
    const std::int32_t rolls = g.SessionRolls();
    const std::int32_t count = known ? g.RollEventCounts(18, code) : 0;
    RollFreqsFigures f;
    f.sessionRolls = FormatNumber(static_cast<double>(rolls), kWhole);
    f.occurrences = FormatNumber(static_cast<double>(count), kWhole);
    f.rollsSince = FormatNumber(static_cast<double>(known ? g.RollsSinceEvent(code) : 0), kWhole);
    f.actualPercent = rolls < 1 ? "0" : PercentRuleText(static_cast<double>(count) / rolls * 100.0);
    // 120 rolls with 20 occurrences give 6; no occurrence gives 0 and avoids the division.
    const double average = count >= 1 ? static_cast<double>(rolls) / count : 0.0;
    f.average = FormatNumber(average, kDecimals);
    return f;
}

std::string IdealPercentText(int code, bool skewed) {
    return PercentRuleText(RollEventProbability(code, skewed));
}

}  // namespace kv
