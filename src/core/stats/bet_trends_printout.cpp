#include <cmath>

#include "runtime/number_format.h"
#include "state/game_state.h"
#include "stats/bet_stats_printouts.h"

namespace kv {

void PrintBetTrendsPage(PrintDevice& printer, const BetTrendsPage& page,
                        const PrintHeading& heading) {
    const GameState& g = gs();
    PrintPageHeading(printer, "Kestrova Bet Trends", heading);
    printer.PrintEmptyLine();
    printer.PrintEmptyLine();
    printer.SetCurrentX(100);
    printer.Print("Player:  " + page.playerName);
    printer.SetCurrentX(100);
    printer.Print(
        "Recent Won / Lost trend for bets actually made (losses shown as negative numbers).");
    printer.PrintEmptyLine();
    const double W = printer.ScaleWidth();
    const double top = printer.CurrentY();
    const double L = std::trunc(W - 200);
    const double K = std::trunc(L / 3);
    const double nameEnd = printer.TextWidth("Don't Come 10 Odds   ");
    double bottom = top;
    const bool seated = ValidSeat(page.seat);
    for (int b = 1; b <= 93; ++b) {
        const double x0 = b <= 42 ? 0 : b <= 83 ? K : 2 * K;
        if (b == 43) bottom = printer.CurrentY();
        if (b == 43 || b == 84) printer.SetCurrentY(top);
        const std::string& name = g.BetNames(b);
        printer.SetCurrentX(x0 + nameEnd - printer.TextWidth(name));
        printer.Print(name, PrintLineEnd::Stay);
        const std::int32_t run = seated ? g.BetTrend(page.seat, b, 1) : 0;
        if (run != 0) {
            printer.SetForeColor(
                PrintPaletteColour(run < 0 ? page.negativeColour : page.positiveColour));
            printer.SetCurrentX(printer.CurrentX() + 200);
            printer.Print(PrintedNumber(run), PrintLineEnd::Stay);
        }
        printer.Print("");
        printer.SetForeColor(kPrintBlack);
    }
    printer.Line(K + 100, top, K + 100, bottom, kPrintBlack);
    printer.Line(2 * K + 100, top, 2 * K + 100, bottom, kPrintBlack);
    printer.Box(100, top, W - 100, bottom, kPrintBlack);
    printer.EndDoc();
}

std::string BetTrendText(std::int32_t run) {
    return FormatNumber(static_cast<double>(run), " #,#;-#,#");
}

}  // namespace kv
