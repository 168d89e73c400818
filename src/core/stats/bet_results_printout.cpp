#include <cctype>
#include <cmath>

#include "stats/bet_results_figures.h"
#include "stats/bet_stats_printouts.h"

namespace kv {
namespace {

constexpr std::uint32_t kRed = 0x0000FF;  // RGB(255, 0, 0)

// A text centred on x: it starts at x less half its printed width.
void Centred(PrintDevice& printer, const std::string& text, double centre,
             PrintLineEnd end = PrintLineEnd::NewLine) {
    printer.SetCurrentX(centre - printer.TextWidth(text) / 2);
    printer.Print(text, end);
}

// A cell's band (with colour printing) and its text centred on `centre`, white on the
// band or black.
void HeadingText(PrintDevice& printer, const std::string& text, double centre, bool colour,
                 PrintLineEnd end) {
    printer.SetForeColor(colour ? kPrintWhite : kPrintBlack);
    Centred(printer, text, centre, end);
    printer.SetForeColor(kPrintBlack);
}

// The colour of a resolved figure by its column's rule.
std::uint32_t ResolvedColour(int column, int sign) {
    if (sign == 0) return kPrintBlack;
    if (column == kBRLosses) return kRed;
    return sign > 0 ? kPrintBlue : kRed;
}

}  // namespace

int LeadingNumberSign(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool nonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            if (c != '0') nonZero = true;
        } else if (c != '.') {
            break;
        }
    }
    return !nonZero ? 0 : negative ? -1 : 1;
}

void PrintBetResultsPage(PrintDevice& printer, const BetResultsPage& page,
                         const PrintHeading& heading) {
    const FigureTexts& t = page.texts;
    const bool colour = heading.positiveColour != 0;
    const std::uint32_t positive = PrintPaletteColour(heading.positiveColour);
    PrintPageHeading(printer, "Kestrova Bet Results", heading, {.wholeDifference = true});
    printer.PrintEmptyLine();
    printer.PrintEmptyLine();
    const double W = printer.ScaleWidth();
    const double w = std::nearbyint((W - 200) / 6);
    const double L = printer.TextHeight("X");
    const auto col = [w](double k) { return 100 + k * w; };

    // The period and the chosen players.
    const double y0 = printer.CurrentY();
    if (colour) {
        printer.FillBox(col(4), y0, W - 100, y0 + L, kPrintBlue);
        printer.FillBox(100, y0, col(2), y0 + L, kPrintBlue);
    }
    printer.SetCurrentY(y0);
    HeadingText(printer, page.period, col(5), colour, PrintLineEnd::Stay);
    HeadingText(printer, page.playersCaption, col(1), colour, PrintLineEnd::NewLine);
    const double namesTop = printer.CurrentY();
    // Each cell has its outline; the players' one encloses their names too.
    printer.Box(col(4), y0, W - 100, y0 + L, kPrintBlack);
    printer.Box(100, y0, col(2), y0 + L, kPrintBlack);
    printer.SetCurrentY(namesTop);
    for (const std::string& name : page.playerNames) Centred(printer, name, col(1));
    const double playersBottom = printer.CurrentY();
    printer.Box(100, y0, col(2), playersBottom, kPrintBlack);
    printer.SetCurrentY(playersBottom);
    printer.PrintEmptyLine();
    printer.PrintEmptyLine();

    // The chosen bets, flowing under their caption.
    const double y1 = printer.CurrentY();
    if (colour) printer.FillBox(100, y1, col(2), y1 + L, kPrintBlue);
    printer.SetCurrentY(y1);
    HeadingText(printer, page.betsCaption, col(1), colour, PrintLineEnd::NewLine);
    const double betsTop = printer.CurrentY();
    printer.Box(100, y1, col(2), y1 + L, kPrintBlack);
    printer.SetCurrentY(betsTop);
    printer.SetCurrentX(0);
    bool first = true;
    for (const std::string& name : page.betNames) {
        if (printer.CurrentX() + printer.TextWidth(name + " ") > W - 200) printer.PrintEmptyLine();
        if (first) {
            printer.SetCurrentX(col(1) - printer.TextWidth(name + "  ") / 2);
            first = false;
        } else if (printer.CurrentX() <= 100) {
            printer.SetCurrentX(100);
        } else {
            printer.Print(",", PrintLineEnd::Stay);
        }
        printer.Print(name + " ", PrintLineEnd::Stay);
    }
    printer.PrintEmptyLine();
    printer.Box(100, y1, W - 100, printer.CurrentY(), kPrintBlack);
    printer.PrintEmptyLine();

    // The tendered table.
    const double y2 = printer.CurrentY();
    for (int r = 0; r <= 4; ++r) {
        const double y = printer.CurrentY();
        printer.Line(100, y, col(2), y, kPrintBlack);
        printer.SetCurrentY(y);
        const std::string& label = t.Get("lblTendered", 13 + r);
        const std::string& figure = t.Get("lblWagers", 13 + r);
        if (r == 0) {
            if (colour) printer.FillBox(100, y, col(2), y + L, kPrintBlue);
            printer.SetCurrentY(y);
            HeadingText(printer, label, col(0.5), colour, PrintLineEnd::Stay);
            HeadingText(printer, figure, col(1.5), colour, PrintLineEnd::NewLine);
            continue;
        }
        Centred(printer, label, col(0.5), PrintLineEnd::Stay);
        // A tendered figure may hold thousands separators: any digit other than 0 makes it
        // non-zero.
        bool nonZero = false;
        for (const char c : figure) nonZero = nonZero || (c >= '1' && c <= '9');
        printer.SetForeColor(nonZero ? positive : kPrintBlack);
        Centred(printer, figure, col(1.5));
        printer.SetForeColor(kPrintBlack);
    }
    double bottom = printer.CurrentY();
    printer.Line(100, bottom, col(2), bottom, kPrintBlack);
    for (int k = 0; k <= 2; ++k) printer.Line(col(k), y2, col(k), bottom, kPrintBlack);
    printer.SetCurrentY(bottom);
    printer.PrintEmptyLine();

    // The resolved table.
    const double y3 = printer.CurrentY();
    if (colour) printer.FillBox(100, y3, col(6), y3 + L, kPrintBlue);
    printer.Line(100, y3, col(6), y3, kPrintBlack);
    printer.SetCurrentY(y3);
    HeadingText(printer, t.Get("lblResolved", 0), col(0.5), colour, PrintLineEnd::Stay);
    for (std::size_t k = 0; k < kBRColumns; ++k)
        HeadingText(printer, t.Get(kBetResultsColumnLabels[k], 0),
                    col(static_cast<double>(k) + 1.5), colour,
                    k + 1 == kBRColumns ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
    for (int r = 1; r <= 12; ++r) {
        const double y = printer.CurrentY();
        printer.Line(100, y, col(6), y, kPrintBlack);
        printer.SetCurrentY(y);
        printer.SetForeColor(kPrintBlack);
        Centred(printer, t.Get("lblResolved", r), col(0.5), PrintLineEnd::Stay);
        std::uint32_t netColour = kPrintBlack;
        for (std::size_t k = 0; k < kBRColumns; ++k) {
            const std::string& figure = t.Get(kBetResultsColumnLabels[k], r);
            std::uint32_t c = kPrintBlack;
            if (colour) {
                if (k == kBRNetPct)
                    c = netColour;
                else
                    c = ResolvedColour(static_cast<int>(k), LeadingNumberSign(figure));
                if (k == kBRNet) netColour = c;
            }
            printer.SetForeColor(c);
            Centred(printer, figure, col(static_cast<double>(k) + 1.5),
                    k + 1 == kBRColumns ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
        }
        printer.SetForeColor(kPrintBlack);
    }
    bottom = printer.CurrentY();
    printer.Line(100, bottom, col(6), bottom, kPrintBlack);
    for (int k = 0; k <= 6; ++k) printer.Line(col(k), y3, col(k), bottom, kPrintBlack);
    printer.SetCurrentY(bottom);
    printer.EndDoc();
}

}  // namespace kv
