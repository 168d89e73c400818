// Printing the rolls of the dice roll file: all or the selected ones, one line each by
// the output template, in as many columns as fit across the page, with a page header.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

class PrintDevice;

// The page layout of a roll printout, in twips, measured on the printer.
struct RollPrintLayout {
    double columnWidth = 0;   // W
    double headerHeight = 0;  // Hh
    double lineHeight = 0;    // T
    double left = 0;          // L
    double blockWidth = 0;    // G
    std::int64_t columns = 0;
    std::int64_t rowsPerPage = 0;
    std::int64_t RollsPerPage() const { return columns * rowsPerPage; }
};
// Measures the layout at the print font size; no column or no row that fits leaves
// columns or rowsPerPage at 0.
RollPrintLayout MeasureRollPrint(PrintDevice& printer, const std::string& rollTemplate,
                                 std::int32_t fontSize);
std::int64_t RollPrintPages(std::int64_t count, const RollPrintLayout& layout);

// The Print button: the stop questions, the refusals, the questions and the printout.
// `fontSize` is the number in the print font-size box (6 to 20).
void PrintDiceRolls(std::int32_t fontSize);

// The print font-size box's value on leaving it: below 6 gives 6, above 20 gives 20.
std::int32_t ClampRollPrintFontSize(std::int64_t value);

}  // namespace kv
