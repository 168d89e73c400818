// The printed pages of the summary and hands windows. Each prints, below the page's
// heading (title, date and time, game file), what its window shows: the texts come
// from the window's figures and captions, nothing is computed again. The pages are
// drawn on the printer object in twips; a printer failure raises a RunTimeError.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/print_device.h"
#include "stats/hands_figures.h"
#include "stats/summary_figures.h"

namespace kv {

// The colours the figures print in (0x00BBGGRR): the palette colours of
// PrintPositiveColor and PrintNegativeColor. Colour printing (bands, fills) is on while
// PrintPositiveColor is not 0.
struct StatPrintColours {
    bool colour = true;
    std::uint32_t positive = 0xFF0000;  // blue
    std::uint32_t negative = 0x0000FF;  // red
};
// The colours of the game state now.
StatPrintColours CurrentStatPrintColours();

// The number a figure's text begins with (blanks skipped, an optional sign, digits and
// one decimal point; anything else ends it), 0 when it begins with none: "1,234" is 1,
// "-12.5%" is -12.5, "< 0.0001", "---" and "--" are 0.
double LeadingNumber(std::string_view text);

struct SummaryPage {
    SummaryView figures;
    std::string playerCaption;             // the player label
    std::vector<std::string> playerNames;  // the chosen seated players, seat order
    std::string period;                    // the chosen period's text
    std::string tableTitle = "Table", playerTitle = "Player(s)";
    std::array<std::string, 4> generalNames{"Total rolls", "Rolls / hour", "Sim hours",
                                            "Total hands"};
    std::array<std::string, 4> bankrollNames{"Beginning bankroll", "High bankroll", "Low bankroll",
                                             "Average bankroll"};
    std::string vigName = "Theoretical vig $";  // the window's fifth comp name, "* " and all
    std::array<std::string, 6> resolvedHeader{"Resolved", "Wagers", "Wins",
                                              "Losses",   "Net",    "Net %"};
    std::array<std::string, 2> resolvedRowNames{"Total #", "Total $"};
};

struct HandsPage {
    HandsView figures;
    std::string playerCaption;
    std::vector<std::string> playerNames;  // the chosen seated players, seat order
    std::string period;                    // the chosen period's text
    int periodIndex = 2;                   // hand periods (0, 1) print one statistics row
    bool percentages = false;              // the units heading "%" instead of "#"
};

// The page body, from the line under the heading: two empty lines, then the blocks, in
// 9-point Arial, leaving the text colour black. The caller prints the heading first and
// ends the document after.
void PrintSummaryBody(PrintDevice& printer, const SummaryPage& page,
                      const StatPrintColours& colours);
void PrintHandsBody(PrintDevice& printer, const HandsPage& page, const StatPrintColours& colours);

// Runs compose and ends the document. When the printer fails, the document is thrown
// away and the error's text returned (it is also recorded under `where`).
std::optional<std::string> PrintOnePage(PrintDevice& printer, std::string_view where,
                                        const std::function<void(PrintDevice&)>& compose);

}  // namespace kv
