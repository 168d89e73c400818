// The figures of a bet results window: for the chosen players, bets and period, the bets
// on the table now and at the last roll (the tendered table), and the decided bets as
// wagered, won and lost with their net result and expected value (the resolved table).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/money.h"
#include "stats/figure_texts.h"

namespace kv {

struct BetResultsQuery {
    int period = 2;          // StatPeriod 0 to 4
    std::vector<int> seats;  // the chosen seats, in list order
    std::vector<int> bets;   // the chosen bets 1 to 93, in bet order
};

// One cell: its text and its colour on the window (0x00BBGGRR).
struct BetResultsCell {
    std::string text;
    std::int32_t colour = 0;
};

// Resolved table columns 1 to 5.
enum BetResultsColumn : int { kBRWagers, kBRWins, kBRLosses, kBRNet, kBRNetPct, kBRColumns };

struct BetResultsFigures {
    std::array<BetResultsCell, 4> tendered;  // rows 1 to 4
    // Rows 1 to 12 at index 0 to 11, columns Wagers to Net %.
    std::array<std::array<BetResultsCell, kBRColumns>, 12> resolved;
};

// The figures for a choice, from the game state; raises Overflow when a sum passes the
// range of an amount.
BetResultsFigures ComputeBetResults(const BetResultsQuery& query);
// The same with the expected value per decision of a bet taken from `evPerDecision`
// (called once per chosen bet) instead of the house-advantage figures.
BetResultsFigures ComputeBetResults(const BetResultsQuery& query,
                                    const std::function<double(int bet)>& evPerDecision);

// The names of the hidden labels of the resolved table's columns and their captions.
inline constexpr std::array<const char*, kBRColumns> kBetResultsColumnLabels = {
    "lblWagers", "lblWins", "lblLosses", "lblNet", "lblNetPct"};
// The fixed captions: headings, row labels and the "---" cells of row 12.
void SetBetResultsCaptions(FigureTexts& texts);
// Writes the figures into the labels: lblWagers 14 to 17 for the tendered table, index
// 1 to 12 of the five columns for the resolved one (the "---" cells of row 12 stay).
void WriteBetResultsTexts(const BetResultsFigures& figures, FigureTexts& texts);

// The captions over the bet list: "No bets selected", "1 bet selected", "All bets
// selected" or "n bets selected".
std::string SelectedBetsCaption(int selected, int count);

}  // namespace kv
