// The printouts of the configuration tables: the heading they share and the advantage
// table, one page drawn on a print device in twips.
#pragma once

#include <cstdint>
#include <string>

#include "ports/print_device.h"

namespace kv {

// Prints a line centred across the printable width, with a line end.
void PrintCentred(PrintDevice& printer, const std::string& text);

// Ends any open document, sets the font to Arial and prints the centred title at 15
// points (after an empty line) and the date and time at 9 points.
void PrintTitleAndDate(PrintDevice& printer, const std::string& title);

// Ends any open document and prints the centred heading: the title at 15 points, the
// date and time, the game file's name and an empty line at 9 points.
void PrintConfigureHeading(PrintDevice& printer, const std::string& title);

// The whole advantage table on one page: heading, probability source and roll rate,
// the head band, one line per bet 1 to 93 with all ten figure columns, the frame and
// the note under the percentage columns. In colour when PrintPositiveColor is not 0.
// Does not end the document. A printer fault raises a RunTimeError.
void PrintAdvantageTable(PrintDevice& printer);

// The print colour of a palette setting (PrintPositiveColor, ...).
std::uint32_t PrintColour(int paletteIndex);

}  // namespace kv
