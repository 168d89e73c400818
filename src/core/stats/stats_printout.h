// The common parts of the statistics printouts: the heading (title, date and time, game
// file); the 16-colour palette the figures print in is the print device's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ports/clock_port.h"
#include "ports/print_device.h"

namespace kv {

// "17-Dec-26, 16:05:09": the medium date form (day, month, two-digit year), ", " and
// the time of day.
std::string PrintDateTime(const LocalDateTime& now);

// What every statistics page prints at its head, and the colour of its figures.
struct PrintHeading {
    std::string dateTime;    // PrintDateTime of the moment of printing
    std::string gameFile;    // GameFileName, empty for an unsaved game
    int positiveColour = 9;  // PrintPositiveColor: 0 prints the figures black
};
// The heading of the game state now (clock port, game file, colour setting).
PrintHeading CurrentPrintHeading();

// Ends the document the printer may still hold open (the bankroll graph's blocks keep
// one open until their page is full), so that the next printout is a document of its
// own; the next graph block then begins a new page.
void EndOpenDocument(PrintDevice& printer);

// How a page centres the lines of its heading: on the printable width or on the paper's
// (x still counts from the printable area's left edge); x is half the width less the
// text's width, cut toward 0, of that difference as it is or of the difference taken to
// the nearest whole twip first.
struct HeadingCentring {
    bool onPaperWidth = false;
    bool wholeDifference = false;
};
// The x of a line so centred.
double CentredLineX(const PrintDevice& printer, std::string_view text, HeadingCentring centring);

// Ends any document still open, sets Arial and prints an empty line, the title centred
// in 15 points, then in 9 points the date line and "Game file:  " with the file's name
// (or "untitled"), each centred. The font stays at 9 points.
void PrintPageHeading(PrintDevice& printer, std::string_view title, const PrintHeading& heading,
                      HeadingCentring centring = {});

// Prints a text with its left edge at x (whole twips: (page width - text width) / 2 for
// a centred one).
void PrintCentred(PrintDevice& printer, std::string_view text, double centreX,
                  PrintLineEnd end = PrintLineEnd::NewLine);
// A number as the printer prints one: a blank before the digits and one after.
std::string PrintedNumber(long long value);

}  // namespace kv
