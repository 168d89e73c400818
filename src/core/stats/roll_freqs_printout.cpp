/*
 * Prints the roll frequencies page in one pass: heading, three lines of caption and figure pairs,
 * then the event's 200 gap counts as eight columns of 25. Positions are set by hand through the
 * printer's current x and y, so the order of the calls decides where a text lands. Captions and
 * figures come ready in the page, but the gap counts are read from the game state.
 */
#include <cmath>

#include "state/game_state.h"
#include "stats/roll_stats_printouts.h"

namespace kv {

void PrintRollFreqsPage(PrintDevice& printer, const RollFreqsPage& page,
                        const PrintHeading& heading) {
    const GameState& g = gs();
    const std::uint32_t figureColour = PrintPaletteColour(heading.positiveColour);
    PrintPageHeading(printer, "Kestrova Roll Frequencies", heading);
    printer.PrintEmptyLine();
    printer.PrintEmptyLine();
    const double width = printer.ScaleWidth();
    for (std::size_t line = 0; line < 3; ++line) {
        printer.SetCurrentX(100);
        printer.Print(page.left[line], PrintLineEnd::Stay);
        printer.SetCurrentX(width / 2 - printer.TextWidth(page.middleCaption[line]));
        printer.Print(page.middleCaption[line] + "  ", PrintLineEnd::Stay);
        printer.SetForeColor(figureColour);
        printer.Print(page.middleFigure[line], PrintLineEnd::Stay);
        printer.SetForeColor(kPrintBlack);
        // The figure's room is measured with "999.999", so the caption does not shift with the
        // figure's own width.
        printer.SetCurrentX(width - printer.TextWidth(page.rightCaption[line] + "999.999") - 100);
        printer.Print(page.rightCaption[line] + "  ", PrintLineEnd::Stay);
        printer.SetForeColor(figureColour);
        printer.Print(page.rightFigure[line]);
        printer.SetForeColor(kPrintBlack);
    }
    printer.PrintEmptyLine();
    const double top = std::trunc(printer.CurrentY());
    const double columnWidth = std::trunc((width - 200) / 8);
    const int code = page.code >= 0 && page.code <= 90 ? page.code : 0;
    double x = 150;
    for (int gap = 1; gap <= 200; ++gap) {
        printer.SetCurrentX(x);
        printer.SetForeColor(PrintPaletteColour(kPrintGrey));
        printer.Print(PrintedNumber(gap), PrintLineEnd::Stay);
        if (gap == 200) {
            printer.SetCurrentX(printer.CurrentX() - 50);
            printer.Print("+", PrintLineEnd::Stay);
        }
        const std::int32_t count = g.RollEventGaps(code, gap);
        // The empty text still ends the line, keeping gaps without a count in step with the
        // others.
        if (count < 1) {
            printer.Print("");
        } else {
            printer.SetForeColor(figureColour);
            printer.SetCurrentX(x + (gap < 100 ? 300 : gap < 200 ? 350 : 450));
            printer.Print(PrintedNumber(count));
        }
        printer.SetForeColor(kPrintBlack);
        // After gap 25 the next column starts: x moves right, the rule and frame are drawn down to
        // the y just reached, and y returns to the top.
        if (gap % 25 == 0 && gap < 200) {
            x += columnWidth;
            const double bottom = printer.CurrentY();
            printer.Line(x - 30, top, x - 30, bottom, kPrintBlack);
            printer.Box(100, top, width - 100, bottom, kPrintBlack);
            printer.SetCurrentY(top);
        }
    }
    printer.EndDoc();
}

}  // namespace kv
