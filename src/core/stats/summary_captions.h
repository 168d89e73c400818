// The fixed texts of a summary window in the interface language.
#pragma once

#include <array>
#include <string>

namespace kv {

struct SummaryCaptions {
    std::string title = "Summary";
    std::string mnuNew = "&New", mnuPrint = "&Print", mnuHelp = "&Help";
    std::string tableTitle = "Table", playerTitle = "Player(s)";
    // Row names: general 0 to 3, bankroll 4 to 8, "Resolved", "Total #", "Total $".
    std::array<std::string, 12> summary{"Total rolls",        "Rolls / hour",     "Sim hours",
                                        "Total hands",        "Beginning bankroll", "High bankroll",
                                        "Low bankroll",       "Average bankroll", "Current bankroll",
                                        "Resolved",           "Total #",          "Total $"};
    std::array<std::string, 7> compNames{"Total comp action $", "Total # comp bets", "Avg comp action $",
                                         "Avg action x time $", "Theoretical vig $", "Comp rate %",
                                         "Total comp value $"};
    // Headings of the resolved columns: wagers, wins, losses, net, net %.
    std::array<std::string, 5> resolvedHeadings{"Wagers", "Wins", "Losses", "Net", "Net %"};
};

// The title and menus in every language (0 English to 5 Italian); the labels as well in
// English and Italian, the other languages keeping the labels' texts. A language outside
// 0 to 5 changes nothing.
void SetSummaryCaptions(SummaryCaptions& captions, int language);

// The comp names 0, 3 and 4 in English, with "* " before the one that names the basis
// comps are figured on (0 theoretical vig, 1 total comp action, 2 average action x time).
void SetCompBasisNames(SummaryCaptions& captions, int compsBasis);

}  // namespace kv
