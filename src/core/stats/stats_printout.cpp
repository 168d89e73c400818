/*
 * Prints the heading shared by the statistics pages and holds the helpers for placing text and
 * numbers. CurrentPrintHeading gathers the values from the clock and the game state, and
 * PrintPageHeading ends any open document before it prints them.
 */
#include "stats/stats_printout.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "ports/ports.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {

std::string PrintDateTime(const LocalDateTime& now) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 prints as January, which keeps the subscript inside kMonths.
    const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    char text[64];
    // The second remainder keeps the year within 0 to 99 even if it is negative: -1 gives 99.
    std::snprintf(text, sizeof text, "%02d-%s-%02d, %02d:%02d:%02d", now.day, kMonths[month - 1],
                  ((now.year % 100) + 100) % 100, now.hour, now.minute, now.second);
    return text;
}

PrintHeading CurrentPrintHeading() {
    const GameState& g = gs();
    return PrintHeading{PrintDateTime(ports().Clock().Now()), g.GameFileName, g.PrintPositiveColor};
}

// centreX is the middle of the text, not its left edge: a text 400 wide centred on 1000 starts at
// 800.
void PrintCentred(PrintDevice& printer, std::string_view text, double centreX, PrintLineEnd end) {
    printer.SetCurrentX(std::trunc(centreX - printer.TextWidth(text) / 2));
    printer.Print(text, end);
}

void EndOpenDocument(PrintDevice& printer) {
    if (printer.DocumentOpen()) printer.EndDoc();
    // A page of bankroll graph blocks went out with it: the next block starts a page.
    gs().GraphsOnPage = 0;
}

double CentredLineX(const PrintDevice& printer, std::string_view text, HeadingCentring centring) {
    const double width = centring.onPaperWidth ? printer.PageWidth() : printer.ScaleWidth();
    double difference = width - printer.TextWidth(text);
    // Rounding first can move the line by one: a difference of 601.6 gives 300 as it is, but 301
    // once taken to 602.
    if (centring.wholeDifference) difference = std::nearbyint(difference);
    return std::trunc(difference / 2);
}

void PrintPageHeading(PrintDevice& printer, std::string_view title, const PrintHeading& heading,
                      HeadingCentring centring) {
    EndOpenDocument(printer);
    printer.SetForeColor(kPrintBlack);
    printer.SetFontName("Arial");
    printer.SetFontBold(false);
    printer.SetFontSize(15);
    printer.PrintEmptyLine();
    // The text is measured at the moment it is printed, so the font and size must be set before
    // each call.
    const auto centred = [&printer, centring](std::string_view text) {
        printer.SetCurrentX(CentredLineX(printer, text, centring));
        printer.Print(text);
    };
    centred(title);
    printer.SetFontSize(9);
    centred(heading.dateTime);
    std::string path = heading.gameFile;
    const std::string name = path.empty() ? std::string("untitled") : FileNameFromPath(path);
    // The name is tested as well as the path, so a path that yields no file name also prints
    // "untitled".
    centred("Game file:  " + (name.empty() ? std::string("untitled") : name));
}

// A minus sign takes the place of the leading blank: 5 gives " 5 " and -5 gives "-5 ".
std::string PrintedNumber(long long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

}  // namespace kv
