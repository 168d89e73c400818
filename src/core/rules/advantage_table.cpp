/*
 * Turns the calculated figures of one bet into a finished table row. FigureAdvantageRow takes the
 * figures and the roll rate from the game state and hands them to MakeAdvantageRow, which fills
 * the label, ten texts and ten signs in one shared column order. The signs stay separate from the
 * colours, so a screen can look them up later through AdvantageScreenColour. Nothing here changes
 * the game state.
 */
#include "rules/advantage_table.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "rules/bet_groups.h"
#include "runtime/number_format.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr std::int32_t kBlue = 0xFF0000;  // RGB(0, 0, 255)

ValueSign SignOf(double v) {
    return v > 0 ? ValueSign::Positive : v < 0 ? ValueSign::Negative : ValueSign::Zero;
}
ValueSign PositiveOrZero(double v) { return v > 0 ? ValueSign::Positive : ValueSign::Zero; }

// Characters `from` (counting from 1) of a name, `count` long, trimmed.
std::string Middle(const std::string& name, std::size_t from, std::size_t count) {
    // Without this test a name much shorter than `from` would make substr throw; a short name
    // gives an empty piece instead.
    if (name.size() < from) return {};
    return Trim(name.substr(from - 1, count));
}
// Two characters are enough for any point number: a name ending in "10" gives "10", one ending in
// " 4" gives "4" once trimmed.
std::string LastTwo(const std::string& name) {
    return Trim(name.size() <= 2 ? name : name.substr(name.size() - 2));
}

// A quotient that is 0 when the divisor is 0 (the table's "0.00" cases).
double Per(double value, double divisor) { return divisor == 0 ? 0.0 : value / divisor; }

}  // namespace

// The group tests cut the number out of the stored name at fixed places, so the labels depend on
// the layout of those names. With "Come 10 Odds" characters 6 and 7 give "10"; with "Don't Come 4
// Odds" characters 12 and 13 give "4" and a blank that is trimmed. Bets outside the groups and the
// switch keep their full name.
std::string AdvantageRowLabel(int bet) {
    const std::string& name = gs().BetNames(bet);
    if (IsDontComeOnNumber(bet)) return "DP/DC " + LastTwo(name);
    if (IsDontComeOdds(bet)) return "DP/DC " + Middle(name, 12, 2) + " Odds";
    if (IsComeOnNumber(bet)) return "Pass/Come " + LastTwo(name);
    if (IsComeOdds(bet)) return "Pass/Come " + Middle(name, 6, 2) + " Odds";
    switch (bet) {
        case kPassLine:
            return "Passline/Come";
        case kPassLineOdds:
            return "Passline/Come Odds";
        case kCome:
            return "Passline/Come (c.o.)";
        case kDontPass:
            return "Don't Pass/Come";
        case kDontPassOdds:
            return "Don't Pass/Come Odds";
        case kDontCome:
            return "Don't Pass/Come (c.o.)";
        default:
            return name;
    }
}

std::string AdvantageValueText(double value) {
    if (!std::isfinite(value)) return "0.00";
    return FormatNumber(value, "0.00;-0.00;0.00");
}

std::string DecisionTimeText(double rollsPerDecision, double rollsPerHour, int decimals) {
    const std::string zero = "0:00:00.0";
    // Written as negated comparisons so that a value that is not a number is also turned away,
    // before the division below.
    if (!(rollsPerDecision > 0) || !(rollsPerHour > 0)) return zero;
    const double seconds = rollsPerDecision / rollsPerHour * 3600.0;
    const std::int64_t perSecond = decimals >= 2 ? 100 : 10;
    // Beyond this the count of tenths or hundredths no longer fits a whole number.
    if (!std::isfinite(seconds) || seconds * static_cast<double>(perSecond) > 9.0e15) return zero;
    // Rounding the whole time to one integer count before splitting it makes the carry come out
    // right: 59.96 seconds in tenths become 600 units, which is 60 whole seconds and shows as
    // 0:01:00.0, not 0:00:60.0.
    const auto units =
        static_cast<std::int64_t>(std::floor(seconds * static_cast<double>(perSecond) + 0.5));
    const std::int64_t wholeSeconds = units / perSecond;
    const std::int64_t fraction = units % perSecond;
    char text[64];
    // In hundredths, a fraction of 25 prints as .25 and one of 5 as .05, while 50 falls to the
    // other branch, is divided by 10 and prints as .5.
    if (perSecond == 100 && fraction % 10 != 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld",
                      static_cast<long long>(wholeSeconds / 3600),
                      static_cast<long long>(wholeSeconds / 60 % 60),
                      static_cast<long long>(wholeSeconds % 60), static_cast<long long>(fraction));
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%lld",
                      static_cast<long long>(wholeSeconds / 3600),
                      static_cast<long long>(wholeSeconds / 60 % 60),
                      static_cast<long long>(wholeSeconds % 60),
                      static_cast<long long>(perSecond == 100 ? fraction / 10 : fraction));
    }
    return text;
}

AdvantageRow MakeAdvantageRow(int bet, const BetFigures& f, double rollsPerHour, int timeDecimals) {
    AdvantageRow row;
    row.label = AdvantageRowLabel(bet);
    row.figures = f;
    const double rd = f.RollsPerDecision;
    // The order must match the column order of AdvantageRow and of the signs below. EV/Hour is
    // built from the percent figure: an EVPerRoll of -0.005 at 100 rolls an hour gives -50.00.
    const double values[9] = {f.EVPerRoll * 100,
                              f.SDPerRoll * 100,
                              f.EVPerDecision * 100,
                              f.SDPerDecision * 100,
                              rollsPerHour * (f.EVPerRoll * 100),
                              rd,
                              Per(1.0, rd),
                              Per(rollsPerHour, rd),
                              Per(rollsPerHour / 60, rd)};
    for (std::size_t k = 0; k < 9; ++k) row.text[k] = AdvantageValueText(values[k]);
    row.text[9] = DecisionTimeText(rd, rollsPerHour, timeDecimals);
    // The signs come from the raw figures, not the rounded texts, so a tiny negative EV is still
    // marked Negative when its text rounds to zero. One sign serves the three EV columns, and one
    // serves the five columns derived from the rolls per decision.
    const ValueSign ev = SignOf(f.EVPerRoll);
    const ValueSign rolls = PositiveOrZero(rd);
    row.sign = {ev,    PositiveOrZero(f.SDPerRoll),
                ev,    PositiveOrZero(f.SDPerDecision),
                ev,    rolls,
                rolls, rolls,
                rolls, rolls};
    return row;
}

AdvantageRow FigureAdvantageRow(int bet, int timeDecimals) {
    return MakeAdvantageRow(bet, FigureAdvantage(bet), gs().RollsPerHour.ToDouble(), timeDecimals);
}

// Entry i titles text[i] of a row in the first mode and text[i + 5] in the misc mode, so
// "Time/Dec" belongs to text[9]. The arrays are static, so the returned reference stays valid.
const std::array<const char*, 5>& AdvantageTitles(bool misc) {
    static const std::array<const char*, 5> kAdvantage = {"EV/Roll", "StDev/Roll", "EV/Dec",
                                                          "StDev/Dec", "EV/Hour"};
    static const std::array<const char*, 5> kMisc = {"Rolls/Dec", "Decs/Roll", "Decs/Hour",
                                                     "Decs/Min", "Time/Dec"};
    return misc ? kMisc : kAdvantage;
}

std::int32_t AdvantageScreenColour(ValueSign sign) {
    const GameState& g = gs();
    // Tested before the sign: on a dark background all three signs share one text colour.
    if (g.Back2Brightness < 170) return g.Back2TextColor;
    switch (sign) {
        case ValueSign::Positive:
            return kBlue;
        case ValueSign::Negative:
            return g.NegativeColor;
        case ValueSign::Zero:
            break;
    }
    return 0;
}

std::int32_t StandardPaletteColour(int index) {
    static constexpr std::int32_t kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // An index outside 0 to 15 gives 0, the same black as index 0, so a caller cannot tell the two
    // apart.
    return index >= 0 && index < 16 ? kPalette[index] : 0;
}

}  // namespace kv
