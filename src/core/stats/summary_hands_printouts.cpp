/*
 * Lays out the bodies of two statistics pages on a print device, in twips, from texts computed
 * beforehand. Each body sets the font, measures a row height and a column unit, and places its
 * cells by absolute coordinates, so a block's position follows from the rows counted above it.
 * Fills go down before the text that lies on them. Sign colours are found by reading the number
 * back out of the printed text. A wrapper runs such a body, ends the document and turns an
 * exception into a message.
 */
#include "stats/summary_hands_printouts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "stats/stats_printout.h"

namespace kv {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBand = 0xFF0000;      // RGB(0, 0, 255)
constexpr std::uint32_t kPassFill = 0xFFFFB4;  // RGB(180, 255, 255)
constexpr std::uint32_t kMissFill = 0xC8C8FF;  // RGB(255, 200, 200)
// Both page bodies subtract 1000 from the width, twice this margin; a change here needs the same
// change there.
constexpr double kLeft = 500;                  // the left margin, twips

// Prints a text with its left edge at x on the line whose top is y.
void TextAt(PrintDevice& p, std::string_view text, double x, double y, std::uint32_t colour) {
    p.SetForeColor(colour);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text, PrintLineEnd::Stay);
}
// Prints a text centred on x.
void Centred(PrintDevice& p, std::string_view text, double x, double y, std::uint32_t colour) {
    // The width is measured in the current font, so the font must be set first: a text 600 wide
    // centred on 2000 starts at 1700.
    TextAt(p, text, x - p.TextWidth(text) / 2, y, colour);
}

// A heading cell: the band (colour printing), the text, then the black outline.
void HeadingCell(PrintDevice& p, std::string_view text, double x1, double x2, double centre,
                 double y, double h, bool colour) {
    // The fill has to precede the text, which it would otherwise cover; without a band the text is
    // black.
    if (colour) p.FillBox(x1, y, x2, y + h, kBand);
    Centred(p, text, centre, y, colour ? kWhite : kBlack);
    p.Box(x1, y, x2, y + h, kBlack);
}

// Works on the printed form, so the colour agrees with what is read: "-12.5%" takes the negative
// colour, while "0.00" and "---" stay black.
std::uint32_t SignColour(std::string_view text, const StatPrintColours& c) {
    const double v = LeadingNumber(text);
    return v > 0 ? c.positive : v < 0 ? c.negative : kBlack;
}
std::uint32_t LossColour(std::string_view text, const StatPrintColours& c) {
    return LeadingNumber(text) > 0 ? c.negative : kBlack;
}

void StartBody(PrintDevice& p) {
    p.SetFontName("Arial");
    p.SetFontBold(false);
    p.SetFontSize(9);
    p.SetForeColor(kBlack);
    p.PrintEmptyLine();
    p.PrintEmptyLine();
}

// The chosen players' names, one a line from y, centred on x, boxed from x1 to x2;
// gives the bottom of the box (y when there is no name).
double NamesBox(PrintDevice& p, const std::vector<std::string>& names, double x1, double x2,
                double centre, double y, double h) {
    if (names.empty()) return y;
    for (std::size_t i = 0; i < names.size(); ++i)
        Centred(p, names[i], centre, y + static_cast<double>(i) * h, kBlack);
    const double bottom = y + static_cast<double>(names.size()) * h;
    p.Box(x1, y, x2, bottom, kBlack);
    return bottom;
}

}  // namespace

StatPrintColours CurrentStatPrintColours() {
    const GameState& g = gs();
    return {g.PrintPositiveColor != 0, PrintPaletteColour(g.PrintPositiveColor),
            PrintPaletteColour(g.PrintNegativeColor)};
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Just the plain prefix is copied and handed to strtod, which by itself would also take
    // exponents, hexadecimal and "inf"; here "1e5" is 1. The copy also supplies the terminating
    // null that a string_view need not have.
    std::string number;
    // The sign counts only directly before the number: "- 5" stops at the blank and gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            digits = true;
            number += ch;
        } else if (ch == '.' && !point) {
            point = true;
            number += ch;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    return std::strtod(number.c_str(), nullptr);
}

void PrintSummaryBody(PrintDevice& p, const SummaryPage& page, const StatPrintColours& colours) {
    // Must come first, because h below is measured in the font it sets. The page is a grid of six
    // units: columns are multiples of U from the left margin, and the blocks are stacked from Y0
    // in rows of h with one blank row between them.
    StartBody(p);
    const double L = kLeft;
    // Six units within the printable width, as the hands page takes its columns: on the
    // paper's width the right-hand column would end in the margin. The width less the
    // margins is taken as a whole number of twips, then divided with the remainder dropped.
    const double U = std::trunc(std::nearbyint(p.ScaleWidth() - 1000) / 6);
    // For a width of 11520, U is 10520 / 6 cut to 1753, so six units end at 500 + 10518 = 11018,
    // just inside the right margin at 11020.
    const double h = p.TextHeight("X");
    // A column centre: L + k U, to the nearest whole twip.
    const auto at = [&](double k) { return std::nearbyint(L + k * U); };
    const SummaryView& f = page.figures;
    const std::uint32_t positive = colours.positive;

    const double Y0 = std::trunc(p.CurrentY());
    HeadingCell(p, page.playerCaption, L, L + 1.5 * U, at(0.75), Y0, h, colours.colour);
    // The returned bottom is not needed: even eight names end at Y0 + 10 h, and the next block in
    // these columns starts at Y0 + 21 h.
    NamesBox(p, page.playerNames, L, L + 1.5 * U, at(0.75), Y0 + 2 * h, h);
    HeadingCell(p, page.period, L + 3 * U, L + 4.5 * U, at(3.75), Y0, h, colours.colour);
    Centred(p, page.tableTitle, at(2.5), Y0 + h, kBlack);
    Centred(p, page.playerTitle, L + 5 * U, Y0 + h, kBlack);

    // General block, column by column.
    const double Y1 = Y0 + 2 * h;
    for (std::size_t r = 0; r < 4; ++r) Centred(p, f.table[r].text, at(2.5), Y1 + r * h, positive);
    for (std::size_t r = 0; r < 4; ++r)
        Centred(p, page.generalNames[r], at(3.75), Y1 + r * h, kBlack);
    for (std::size_t r = 0; r < 4; ++r)
        Centred(p, f.players[r].text, L + 5 * U, Y1 + r * h, positive);
    Centred(p, f.percent, L + 5.75 * U, Y1, positive);
    // Two overlapping boxes give three columns: the inner one, from 3 to 4.5 units, draws the
    // dividers of the outer one.
    p.Box(L + 2 * U, Y1, L + 5.5 * U, Y1 + 4 * h, kBlack);
    p.Box(L + 3 * U, Y1, L + 4.5 * U, Y1 + 4 * h, kBlack);

    // Bankroll and comps blocks: names, figures in their sign colours, outlines.
    const auto block = [&](double top, const std::vector<std::string>& names,
                           const std::vector<std::string>& figures) {
        for (std::size_t r = 0; r < names.size(); ++r) {
            Centred(p, names[r], at(3.75), top + r * h, kBlack);
            Centred(p, figures[r], L + 5 * U, top + r * h, SignColour(figures[r], colours));
        }
        const double bottom = top + static_cast<double>(names.size()) * h;
        p.Box(L + 3 * U, top, L + 5.5 * U, bottom, kBlack);
        p.Box(L + 3 * U, top, L + 4.5 * U, bottom, kBlack);
    };
    const double Y2 = Y1 + 5 * h;
    std::vector<std::string> names(page.bankrollNames.begin(), page.bankrollNames.end());
    // The fifth caption comes with the figures because it changes between current and ending
    // bankroll.
    names.push_back(f.bankrollRow4Name);
    std::vector<std::string> figures;
    for (const StatCell& c : f.bankroll) figures.push_back(c.text);
    block(Y2, names, figures);
    const double Y3 = Y2 + 6 * h;
    // The order must match SummaryView::comps, as caption and figure are paired by index.
    names = {"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
             page.vigName,          "Comp rate %",       "Total comp value $"};
    figures.clear();
    for (const StatCell& c : f.comps) figures.push_back(c.text);
    block(Y3, names, figures);

    // Resolved bets across the page.
    const double Y4 = Y3 + 8 * h;
    if (colours.colour) p.FillBox(L, Y4, L + 6 * U, Y4 + h, kBand);
    for (std::size_t k = 0; k < 6; ++k)
        Centred(p, page.resolvedHeader[k], at(0.5 + static_cast<double>(k)), Y4,
                colours.colour ? kWhite : kBlack);
    for (std::size_t row = 0; row < 2; ++row) {
        const double y = Y4 + static_cast<double>(row + 1) * h;
        const auto& cells = f.resolved[row];
        Centred(p, page.resolvedRowNames[row], at(0.5), y, kBlack);
        for (int col = kWagers; col < kResolvedColumns; ++col) {
            const std::string& text = cells[static_cast<std::size_t>(col)].text;
            const std::uint32_t c =
                col == kLosses ? LossColour(text, colours) : SignColour(text, colours);
            // The first unit holds the row names, so wagers (0) centre at 1.5 units and the net
            // percentage (4) at 5.5.
            Centred(p, text, at(1.5 + col), y, c);
        }
    }
    for (int k = 1; k <= 5; ++k) p.Line(L + k * U, Y4, L + k * U, Y4 + 3 * h, kBlack);
    p.Box(L, Y4, L + 6 * U, Y4 + 3 * h, kBlack);
    p.Line(L, Y4 + h, L + 6 * U, Y4 + h, kBlack);
    p.SetForeColor(kBlack);
}

void PrintHandsBody(PrintDevice& p, const HandsPage& page, const StatPrintColours& colours) {
    // Indexed together with HandsView::general, so both must keep the same order.
    static constexpr const char* kSessionLabels[10] = {"Total hands",
                                                       "Total rolls",
                                                       "Most rolls in a hand",
                                                       "Avg rolls/hand",
                                                       "Most c/o rolls in a hand",
                                                       "Avg c/o rolls/hand",
                                                       "Most passes in a hand",
                                                       "Avg passes/hand",
                                                       "Most misses in a hand",
                                                       "Avg misses/hand"};
    StartBody(p);
    const double W = p.ScaleWidth();
    const double w = std::trunc(std::nearbyint(W - 1000) / 4);
    // Here L is the row height, not the left margin as in PrintSummaryBody.
    const double L = p.TextHeight("X");
    const auto x = [&](int k) { return kLeft + k * w; };
    const auto c = [&](int k) { return std::nearbyint(kLeft + (k + 0.5) * w); };
    const HandsView& f = page.figures;

    const double Y0 = p.CurrentY();
    HeadingCell(p, page.playerCaption, x(0), x(1), c(0), Y0, L, colours.colour);
    // With no names the column counts as ending under its heading, not at the row where the names
    // would start.
    const double playersBottom =
        page.playerNames.empty() ? Y0 + L
                                 : NamesBox(p, page.playerNames, x(0), x(1), c(0), Y0 + 2 * L, L);
    HeadingCell(p, page.period, x(3), x(4), c(3), Y0, L, colours.colour);

    // Statistics block: one row for the hand periods, ten for the sessions.
    const double top = Y0 + 2 * L;
    const bool handPeriod = page.periodIndex == 0 || page.periodIndex == 1;
    const int rows = handPeriod ? 1 : 10;
    for (int r = 0; r < rows; ++r) {
        // Entry 1, total rolls, is the one shown for a hand period; sessions show all ten in
        // order.
        const std::size_t figure = handPeriod ? 1 : static_cast<std::size_t>(r);
        Centred(p, kSessionLabels[figure], c(2), top + r * L, kBlack);
        Centred(p, f.general[figure], c(3), top + r * L, colours.positive);
    }
    const double statsBottom = top + rows * L;
    p.Line(x(3), top, x(3), statsBottom, kBlack);
    p.Box(x(2), top, x(4), statsBottom, kBlack);

    // The come-out table, column by column from its heading down.
    const double Yc = std::max(playersBottom, statsBottom) + L;
    const double right = W - kLeft;
    if (colours.colour) p.FillBox(x(0), Yc, x(4), Yc + L, kBand);
    const std::uint32_t heading = colours.colour ? kWhite : kBlack;
    Centred(p, page.percentages ? "%" : "#", c(0), Yc, heading);
    for (int i = 2; i <= 15; ++i) Centred(p, ComeOutRowTitle(i), c(0), Yc + (i - 1) * L, kBlack);
    for (int k = 1; k <= 3; ++k) {
        Centred(p, f.comeOut[1][static_cast<std::size_t>(k - 1)], c(k), Yc, heading);
        for (int i = 2; i <= 15; ++i) {
            const double y = Yc + (i - 1) * L;
            if (colours.colour && k >= 2 && IsPointRow(i))
                p.FillBox(x(k), y, x(k + 1), y + L, k == 2 ? kPassFill : kMissFill);
            const std::string& text =
                f.comeOut[static_cast<std::size_t>(i)][static_cast<std::size_t>(k - 1)];
            Centred(p, text, c(k), y, LeadingNumber(text) != 0 ? colours.positive : kBlack);
        }
    }
    p.Box(kLeft, Yc, right, Yc + 15 * L, kBlack);
    for (int k = 1; k <= 3; ++k) p.Line(x(k), Yc, x(k), Yc + 15 * L, kBlack);
    // Row i has its top at line i - 1, so these rules fall under the heading and above rows 13 and
    // 14, setting row 13 apart.
    for (const int n : {1, 12, 13}) p.Line(kLeft, Yc + n * L, right, Yc + n * L, kBlack);
    p.SetForeColor(kBlack);
}

std::optional<std::string> PrintOnePage(PrintDevice& printer, std::string_view where,
                                        const std::function<void(PrintDevice&)>& compose) {
    try {
        compose(printer);
        printer.EndDoc();
        return std::nullopt;
    } catch (const std::exception& e) {
        // Recorded before the clean-up; an exception from the clean-up itself is dropped without
        // being recorded here.
        RecordError(e, where);
        try {
            if (printer.DocumentOpen()) printer.KillDoc();
        } catch (const std::exception&) {
            // The document is lost either way.
        }
        return LastErrorText();
    }
}

}  // namespace kv
