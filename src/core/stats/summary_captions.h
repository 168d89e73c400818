// The fixed texts of the summary and hands windows in the interface language.
#pragma once

#include <array>
#include <string>

namespace kv {

struct SummaryCaptions {
    std::string title = "Summary";
    std::string mnuNew = "&New", mnuPrint = "&Print", mnuHelp = "&Help";
    std::string tableTitle = "Table", playerTitle = "Player(s)";
    // Row names: general 0 to 3, bankroll 4 to 8, "Resolved", "Total #", "Total $".
    // clang-format off
    std::array<std::string, 12> summary{"Total rolls",        "Rolls / hour",     "Sim hours",
                                        "Total hands",        "Beginning bankroll", "High bankroll",
                                        "Low bankroll",       "Average bankroll", "Current bankroll",
                                        "Resolved",           "Total #",          "Total $"};
    // clang-format on
    std::array<std::string, 7> compNames{
        "Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
        "Theoretical vig $",   "Comp rate %",       "Total comp value $"};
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

struct HandsCaptions {
    std::string title = "Hands";
    std::string mnuNew = "&New", mnuPrint = "&Print", mnuHelp = "&Help";
    // The names of the ten figures; the first follows the period (HandsFirstRowTitle).
    // clang-format off
    std::array<std::string, 10> rows{"Total hands",           "Total rolls",
                                     "Most rolls in a hand",  "Avg rolls per hand",
                                     "Most c/o rolls in a hand", "Avg c/o rolls per hand",
                                     "Most passes in a hand", "Avg passes per hand",
                                     "Most misses in a hand", "Avg misses per hand"};
    // clang-format on
};

// The title, the menus and the names of figures 1 to 3 in the language (0 to 5); the
// other names stay English. A language outside 0 to 5 changes nothing.
void SetHandsCaptions(HandsCaptions& captions, int language);
// The name of the first figure: "Total hands" for the sessions, "Total rolls" for the
// hand periods, in the language.
std::string HandsFirstRowTitle(int language, int period);

}  // namespace kv
