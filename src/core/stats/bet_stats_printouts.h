// The printed pages of the bet results and bet trends windows. Each prints one page on
// the printer object from the texts the window shows; the printer raises a RunTimeError
// when it fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/print_device.h"
#include "stats/figure_texts.h"
#include "stats/stats_printout.h"

namespace kv {

// ---- Bet results: the choice of period, players and bets, then the two tables.
struct BetResultsPage {
    std::string period;                    // the period list's text
    std::string playersCaption;            // the caption over the player list
    std::vector<std::string> playerNames;  // the chosen players, list order
    std::string betsCaption;               // the caption over the bet list
    std::vector<std::string> betNames;     // the chosen bets, bet order
    FigureTexts texts;                     // the window's captions and figures
};
void PrintBetResultsPage(PrintDevice& printer, const BetResultsPage& page,
                         const PrintHeading& heading);

// The sign of the number a figure's text begins with (an optional sign, digits and a
// decimal point up to the first other character): 1, -1 or 0 ("---" and "0" give 0).
int LeadingNumberSign(const std::string& text);

// ---- Bet trends: one player's run on each of the 93 bets, in three columns.
struct BetTrendsPage {
    int seat = 0;  // 0: nobody chosen, no runs
    std::string playerName;
    int positiveColour = 9, negativeColour = 12;  // PrintPositiveColor, PrintNegativeColor
};
void PrintBetTrendsPage(PrintDevice& printer, const BetTrendsPage& page,
                        const PrintHeading& heading);
// A run as the window shows it: " 12", "-1,234", and a single blank for 0.
std::string BetTrendText(std::int32_t run);

}  // namespace kv
