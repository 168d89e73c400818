/*
 * Prints the advantage table, one line per bet under a band of headings, and supplies the centred
 * text, title and heading helpers it is built from. PrintAdvantageTable works down the page from
 * the print position: it notes the height before and after a block, then draws the box around it.
 * Columns are placed from the page width by one shared pitch, c, so headings, values and the note
 * beneath them move together. Font size and text colour stay set on the device between steps,
 * which makes their order matter.
 */
#include "rules/advantage_printout.h"

#include <cmath>

#include "ports/ports.h"
#include "rules/advantage_table.h"
#include "runtime/date_text.h"
#include "runtime/number_format.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr double kMargin = 100;  // twips, both sides
constexpr double kFirstValue = 1700;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBandBlue = 0xFF0000;  // RGB(0, 0, 255)

// The print colour settings decide each value's colour themselves: with "Color printer"
// cleared they are all 0, black.
std::uint32_t SignPrintColour(ValueSign sign) {
    const GameState& g = gs();
    switch (sign) {
        case ValueSign::Positive:
            return PrintColour(g.PrintPositiveColor);
        case ValueSign::Negative:
            return PrintColour(g.PrintNegativeColor);
        case ValueSign::Zero:
            break;
    }
    return kBlack;
}

}  // namespace

void PrintCentred(PrintDevice& p, const std::string& text) {
    const double w = std::nearbyint(p.ScaleWidth() - p.TextWidth(text));
    p.SetCurrentX(std::trunc(w / 2));
    p.Print(text);
}

// Ends a job already open, so the title starts a new one. The font is left at 9 points for the
// lines that follow.
void PrintTitleAndDate(PrintDevice& p, const std::string& title) {
    if (p.DocumentOpen()) p.EndDoc();
    p.SetFontName("Arial");
    p.SetFontSize(15);
    p.PrintEmptyLine();
    PrintCentred(p, title);
    p.SetFontSize(9);
    const LocalDateTime now = ports().Clock().Now();
    PrintCentred(p, MediumDate(now) + ", " + LongTime24(now));
}

std::uint32_t PrintColour(int paletteIndex) {
    return static_cast<std::uint32_t>(StandardPaletteColour(paletteIndex));
}

void PrintConfigureHeading(PrintDevice& p, const std::string& title) {
    GameState& g = gs();
    PrintTitleAndDate(p, title);
    std::string gameFile = g.GameFileName;
    const std::string name = FileNameFromPath(gameFile);
    PrintCentred(p, "Game file:  " + (name.empty() ? std::string("untitled") : name));
    p.PrintEmptyLine();
}

void PrintAdvantageTable(PrintDevice& p) {
    GameState& g = gs();
    PrintConfigureHeading(p, "Kestrova Advantage");
    const double w = p.ScaleWidth();
    // The ten value columns have nine gaps between them, hence the division by 9; the 600 is room
    // for the last column. A width of 11500 gives c = 1000, so values start at 1700, 2700 and so
    // on up to 10700.
    const double c = std::nearbyint((w - 2 * kMargin - 1700 - 600) / 9);
    const bool colour = g.PrintPositiveColor != 0;

    // Probability source and roll rate on one line.
    std::string source = "Figured using true probabilities";
    if (g.ProbMatrixActive != 0) {
        std::string probFile = g.ProbFileName;
        const std::string name = FileNameFromPath(probFile);
        source = "Probability file:  " + (name.empty() ? std::string("untitled") : name);
    }
    p.SetCurrentX(kMargin);
    p.Print(source, PrintLineEnd::Stay);
    const std::string rate = "Sim roll rate/hour:  " + FormatNumber(g.RollsPerHour, "0.0###");
    p.SetCurrentX(w - p.TextWidth(rate) - kMargin);
    p.Print(rate);
    p.PrintEmptyLine();

    // The head band, one 8-point line high.
    const double y0 = p.CurrentY();
    // The empty line at 8 points is there to measure the band: its height is known only once the
    // position has moved past it. The band is then drawn and the position set back to y0, so that
    // the headings land on top of the fill.
    p.SetFontSize(8);
    p.PrintEmptyLine();
    const double y1 = p.CurrentY();
    // White text goes only with the blue fill; without it the headings stay black on the paper.
    if (colour) {
        p.FillBox(kMargin, y0, w - kMargin, y1, kBandBlue);
        p.SetForeColor(kWhite);
    }
    p.Box(kMargin, y0, w - kMargin, y1, kBlack);
    p.SetCurrentY(y0);
    const struct {
        const char* head;
        double x;
        // clang-format off
    } heads[11] = {{"Bet", 2 * kMargin},      {"EV/Roll", 1650},          {"StDev/Roll", c + 1600},
                   {"EV/Dec", 2 * c + 1650},  {"StDev/Dec", 3 * c + 1600}, {"EV/Hour", 4 * c + 1600},
                   {"Rolls/Dec", 5 * c + 1600}, {"Dec/Roll", 6 * c + 1600}, {"Dec/Hour", 7 * c + 1600},
                   {"Dec/Min", 8 * c + 1600}, {"Time/Dec", 9 * c + 1600}};
    // clang-format on
    for (int i = 0; i < 11; ++i) {
        p.SetCurrentX(heads[i].x);
        p.Print(heads[i].head, i == 10 ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
    }
    p.SetForeColor(kBlack);

    // One line per bet; the values in the printout's column order.
    const double yr = p.CurrentY();
    p.SetFontSize(6);
    const double rollsPerHour = g.RollsPerHour.ToDouble();
    for (int bet = 1; bet <= kAdvantageRows; ++bet) {
        const AdvantageRow row = MakeAdvantageRow(bet, FigureAdvantage(bet), rollsPerHour, 2);
        p.SetCurrentX(2 * kMargin);
        p.Print(row.label, PrintLineEnd::Stay);
        // The order of printing, not of position: x comes from k itself, so 0, 2 and 4 leave gaps
        // that 1 and 3 fill afterwards. Index 9 must stay last because it ends the line.
        static constexpr int kOrder[10] = {0, 2, 4, 1, 3, 5, 6, 7, 8, 9};
        for (int k : kOrder) {
            // Both StDev columns take the colour of the StDev per roll.
            const std::size_t signOf = k == 3 ? 1 : static_cast<std::size_t>(k);
            p.SetForeColor(SignPrintColour(row.sign[signOf]));
            p.SetCurrentX(kFirstValue + k * c);
            p.Print(row.text[static_cast<std::size_t>(k)],
                    k == 9 ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
        }
        p.SetForeColor(kBlack);
    }

    // The frame, and the note boxed under the percentage columns.
    const double yb = p.CurrentY();
    // Drawn after the rows, because their bottom edge is not known earlier. The text colour is
    // black again by now, as each row resets it.
    p.Box(kMargin, yr, w - kMargin, yb, p.ForeColor());
    const std::string note = "These columns given in percent";
    // The middle of the first five value columns, EV/Roll to EV/Hour. With c = 1000 the centre is
    // 1700 + 2500 = 4200 and the box below runs from 1700 to 6700.
    const double centre = kFirstValue + 2.5 * c;
    p.SetCurrentX(centre - std::trunc(std::nearbyint(p.TextWidth(note)) / 2));
    p.Print(note);
    const double yf = p.CurrentY();
    p.Box(kFirstValue, yb, kFirstValue + 5 * c, yf, kBlack);
}

}  // namespace kv
