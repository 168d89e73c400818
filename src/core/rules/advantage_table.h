// The house advantage table: one row per bet 1 to 93 with its label and the figures of
// FigureAdvantage turned into the columns the screen and the printout show, and the
// colour each value takes by its sign.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/house_advantage.h"

namespace kv {

inline constexpr int kAdvantageRows = 93;

// The row's label: the bet's name, with the line, come and odds bets named by what
// they stand for ("DP/DC 4", "Pass/Come 10 Odds", "Passline/Come (c.o.)").
std::string AdvantageRowLabel(int bet);

// How a value is coloured: positive, zero (black) or negative.
enum class ValueSign { Positive, Zero, Negative };

// The ten figure columns of a row, in the printout's order: EV/Roll, StDev/Roll,
// EV/Dec, StDev/Dec, EV/Hour (the first five, in percent), Rolls/Dec, Dec/Roll,
// Dec/Hour, Dec/Min, Time/Dec. The screen shows the first five or the last five. The
// signs are the screen's: StDev/Dec by SDPerDecision (the printout colours both
// StDev columns by SDPerRoll).
struct AdvantageRow {
    std::string label;
    BetFigures figures;
    std::array<std::string, 10> text;
    std::array<ValueSign, 10> sign{};
};

// The row of a bet from its figures at a roll rate of `rollsPerHour`; `timeDecimals` is
// 1 for the screen (0:04:15.8) and 2 for the printout (0:00:05.25, a second decimal only
// when it is not 0).
AdvantageRow MakeAdvantageRow(int bet, const BetFigures& figures, double rollsPerHour,
                              int timeDecimals);
// The same with the figures worked out now and RollsPerHour.
AdvantageRow FigureAdvantageRow(int bet, int timeDecimals);

// A value in "0.00;-0.00;0.00"; a value that is not a finite number shows 0.00.
std::string AdvantageValueText(double value);
// The time of one decision, hours:minutes:seconds, the seconds rounded to the decimals
// shown and carried into the minutes and hours; 0:00:00.0 when either figure is not
// above 0 or the time is not a finite number.
std::string DecisionTimeText(double rollsPerDecision, double rollsPerHour, int decimals);

// The column titles of the screen's two modes, columns 1 to 5.
const std::array<const char*, 5>& AdvantageTitles(bool misc);

// The screen colour of a value sign on the windows' second background: blue, black or
// NegativeColor on a light background, Back2TextColor on a dark one (brightness below
// 170).
std::int32_t AdvantageScreenColour(ValueSign sign);

// Colour k (0 to 15) of the standard 16-colour palette, 0x00BBGGRR.
std::int32_t StandardPaletteColour(int index);

}  // namespace kv
