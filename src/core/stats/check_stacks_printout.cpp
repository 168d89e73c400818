/*
 * Prints the table row by row, placing the number, value and name of a stack separately at the
 * same height. Column widths come from the printer's own text measurements. The outer box and the
 * two column lines are drawn after a page's rows, because their lower end is known only then.
 */
#include "stats/check_stacks_printout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "stats/check_stacks_editor.h"

namespace kv {
namespace {

int ClampedStack(Money amount) {
    const std::int64_t raw = amount.Raw();
    std::int64_t whole = raw / Money::kScale;
    const std::int64_t rest = raw % Money::kScale;
    const std::int64_t half = Money::kScale / 2;
    // Division truncates toward zero and the remainder keeps the sign, so both directions need a
    // test. An exact half moves only when the whole part is odd: 2.5 stays 2, 3.5 becomes 4.
    if (rest > half || (rest == half && whole % 2 != 0))
        whole += 1;
    else if (rest < -half || (rest == -half && whole % 2 != 0))
        whole -= 1;
    // Clamping before the cast keeps an amount too large for int from wrapping into the valid
    // range.
    return static_cast<int>(std::clamp<std::int64_t>(whole, 0, kCheckStacks - 1));
}

// The table's outlines from its top to the print position.
void Outlines(PrintDevice& printer, double top, double h, double k) {
    const double bottom = printer.CurrentY();
    const double right = printer.ScaleWidth() - 100;
    printer.Box(100, top, right, bottom, kPrintBlack);
    printer.Line(h + 100, top, h + 100, bottom, kPrintBlack);
    printer.Line(h + k + 100, top, h + k + 100, bottom, kPrintBlack);
}

}  // namespace

std::pair<int, int> CheckStacksPrintRange(Money first, Money last) {
    return {ClampedStack(first), ClampedStack(last)};
}

void PrintCheckStacks(PrintDevice& printer, const CheckStacksPrintJob& job,
                      const PrintHeading& heading) {
    const GameState& g = gs();
    PrintPageHeading(printer, "Kestrova CheckStacks", heading);
    printer.PrintEmptyLine();
    printer.SetCurrentX(100);
    const int seat = ValidSeat(job.seat) ? job.seat : 0;
    printer.Print("Player:  " + (seat != 0 ? g.PlayerNames(seat) : std::string()));
    printer.PrintEmptyLine();
    double top = printer.CurrentY();
    printer.SetFontSize(6);
    // Measured after the font size is set, since the rows are printed in that size and the columns
    // must fit them.
    const double h = std::trunc(printer.TextWidth("9999"));
    const double k = std::trunc(printer.TextWidth("  -99999999999999.9999  "));
    const double lineHeight = printer.TextHeight("9");
    const std::uint32_t positive = PrintPaletteColour(job.positiveColour);
    const std::uint32_t negative = PrintPaletteColour(job.negativeColour);
    const double right = printer.ScaleWidth() - 100;
    for (int i = job.first; i <= job.last; ++i) {
        // The first row skips this test, so a table does not begin with a page change. Outlines
        // must come before NewPage, while CurrentY still marks the bottom of the full page.
        if (i != job.first && printer.CurrentY() + lineHeight > printer.ScaleHeight()) {
            // The page is full: the table goes on at the top of the next one.
            Outlines(printer, top, h, k);
            printer.NewPage();
            printer.SetCurrentX(0);
            printer.SetCurrentY(0);
            top = 0;
        } else if (i != job.first) {
            printer.Line(100, printer.CurrentY(), right, printer.CurrentY(), kPrintBlack);
        }
        const double y = printer.CurrentY();
        const std::string number = std::to_string(i);
        printer.SetCurrentY(y);
        // Centres the number in its column: with h = 40 and a number 10 wide it starts at 20 - 5 +
        // 100 = 115.
        printer.SetCurrentX(h / 2 - printer.TextWidth(number) / 2 + 100);
        printer.SetForeColor(i >= 1 && i <= 4 ? positive : kPrintBlack);
        printer.Print(number, PrintLineEnd::Stay);
        Money value;
        std::string name;
        if (seat != 0) {
            value = g.BetAmount(seat, kCheckStackRowBase + i);
            name = g.CheckStackNames(seat, i);
        }
        if (!value.IsZero() || job.showZero) {
            printer.SetCurrentX(h + 150);
            printer.SetForeColor(value < Money()   ? negative
                                 : value > Money() ? positive
                                                   : kPrintBlack);
            printer.Print(Str(value) + " ", PrintLineEnd::Stay);
        }
        printer.SetForeColor(kPrintBlack);
        printer.SetCurrentX(h + k + 150);
        // Ends the line even when the name is empty; the next row takes its height from the
        // position this leaves.
        printer.Print(name);
    }
    printer.SetForeColor(kPrintBlack);
    // Closes the last page's table; with first above last no row was printed, and the document is
    // still ended.
    Outlines(printer, top, h, k);
    printer.EndDoc();
}

}  // namespace kv
