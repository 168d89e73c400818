/*
 * Prints the roll totals page: heading, period box and player list, then the table with a bar area
 * on the left and the visible figure columns on the right, and last the scale, headings and legend
 * below it. RollTotalsPrinter works out the widths once in Geometry, and the later steps place
 * everything from them. Row adds its chi-square contribution to a sum that Print carries down the
 * table and hands to Footer. Texts and percentages come from the page, while the rolls since an
 * event are read from the game state.
 */
#include <cmath>
#include <string_view>

#include "runtime/number_format.h"
#include "state/game_state.h"
#include "stats/chi_square.h"
#include "stats/roll_stats_printouts.h"
#include "stats/roll_totals_figures.h"

namespace kv {
namespace {

// Height of a table row in printer units; the bar offsets 30, 100 and 170 in Row are laid out to
// fit inside it.
constexpr double kRowPitch = 200;

// The chi-square sum of one block of rows and its count of contributing rows.
struct ChiSum {
    double sum = 0;
    int rows = 0;
};

// Serves for a single page. It keeps references to the printer and the page, so both must outlive
// it, and its measures are zero until Print has called Geometry.
class RollTotalsPrinter {
public:
    RollTotalsPrinter(PrintDevice& printer, const RollTotalsPage& page, const PrintHeading& heading)
        : p_(printer),
          page_(page),
          colour_(heading.positiveColour != 0),
          figureColour_(PrintPaletteColour(heading.positiveColour)) {}

    void Print(const PrintHeading& heading) {
        PrintPageHeading(p_, "Kestrova Roll Totals", heading);
        Geometry();
        p_.PrintEmptyLine();
        p_.PrintEmptyLine();
        // The empty line is printed to measure the band: t1 and bandBottom enclose one line of
        // text, and both blocks below go back up to t1.
        const double t1 = p_.CurrentY();
        p_.PrintEmptyLine();
        const double bandBottom = p_.CurrentY();
        PeriodBox(t1, bandBottom);
        PlayersBlock(t1);
        p_.PrintEmptyLine();
        p_.PrintEmptyLine();
        // PlayersBlock left y at the bottom of its box, so a longer list of names pushes the whole
        // table down.
        double top = std::round(p_.CurrentY());
        AxisWord(top);
        const int n = static_cast<int>(page_.rows.size());
        const bool faces = page_.mode == 3;
        const double dieHeight = 6 * kRowPitch;
        // Grid lines go down before the rows, so bars are painted over them; the frame follows the
        // rows and stays on top.
        Grid(top, faces ? dieHeight : kRowPitch * n);
        ChiSum chi;
        for (int i = 1; i <= n; ++i) {
            const double y = top + (i - 1) * kRowPitch;
            Row(page_.rows[static_cast<std::size_t>(i - 1)], y, chi);
            if (faces && i == 6) {
                Frame(top, top + dieHeight);
                // Die 1's own chi-square block; the sum then starts again for die 2.
                if (page_.chiDie1Shown) {
                    // The block goes into the gap that ShiftAfterDie1 keeps free: three lines of
                    // text in a gap of four line heights.
                    p_.SetCurrentY(top + dieHeight);
                    for (const std::string& line : ChiLines(chi))
                        PrintCentred(p_, line, ColumnCentre(ChiColumn()));
                    chi = ChiSum{};
                }
                // Moving top shifts rows 7 to 12 down while the formula for y stays the same.
                // Without the chi-square block, row 7 lands at the old top plus 1200 plus two line
                // heights.
                top += std::round(ShiftAfterDie1());
                Grid(top + dieHeight, dieHeight);
            }
        }
        p_.SetForeColor(kPrintBlack);
        const double tableBottom = top + kRowPitch * n;
        if (faces) {
            Frame(top + dieHeight, tableBottom);
        } else {
            Frame(top, tableBottom);
        }
        Footer(tableBottom, chi);
        p_.EndDoc();
    }

private:
    // Measures the page at font size 9, the size the table returns to after shrunk values. The bar
    // area narrows from 3360 to 2800 for five columns and 2200 for six, and the columns share what
    // remains after a space of 500. With w_ at 9000 and four columns, cw_ is (9000 - 3360 - 500) /
    // 4 = 1285.
    void Geometry() {
        p_.SetFontSize(9);
        x0_ = std::round(p_.TextWidth("N 0006.6  ") + 500);
        w_ = std::round(p_.ScaleWidth() - 2 * x0_);
        n_ = 0;
        for (const bool shown : page_.shown) n_ += shown ? 1 : 0;
        // With no column visible the count is still 1, as cw_ is divided by it.
        if (n_ == 0) n_ = 1;
        b_ = n_ <= 4 ? 3360 : n_ == 5 ? 2800 : 2200;
        q_ = b_ / 4;
        xd_ = x0_ + b_ + 500;
        cw_ = std::round((w_ - b_ - 500) / n_);
        // Bar lengths are divided by this value, so zero, negative or non-finite input falls back
        // to 100.
        bar_ = page_.barHighest > 0 && std::isfinite(page_.barHighest) ? page_.barHighest : 100;
    }

    double LineHeight() const { return p_.TextHeight(" "); }

    void PeriodBox(double t1, double bandBottom) {
        const double left = x0_ + w_ - b_;
        const double right = x0_ + w_;
        if (colour_) p_.FillBox(left, t1, right, bandBottom, kPrintBlue);
        p_.Box(left, t1, right, bandBottom, kPrintBlack);
        // White text needs the blue fill beneath it; without colour there is no fill and the text
        // is black.
        p_.SetForeColor(colour_ ? kPrintWhite : kPrintBlack);
        p_.SetCurrentY(t1);
        PrintCentred(p_, page_.periodText, (left + right) / 2, PrintLineEnd::Stay);
        p_.SetForeColor(kPrintBlack);
        p_.SetCurrentY(t1);
    }

    void PlayersBlock(double t1) {
        const double centre = x0_ + b_ / 2;
        if (colour_) p_.FillBox(x0_, t1, x0_ + b_, t1 + LineHeight(), kPrintBlue);
        p_.SetForeColor(colour_ ? kPrintWhite : kPrintBlack);
        p_.SetCurrentY(t1);
        PrintCentred(p_, page_.playerCaption, centre);
        p_.SetForeColor(kPrintBlack);
        if (page_.anyPlayerBit) {
            p_.Line(x0_, p_.CurrentY(), x0_ + b_, p_.CurrentY(), kPrintBlack);
            for (const std::string& name : page_.playerNames) PrintCentred(p_, name, centre);
        }
        // The box is drawn last because its height depends on how many names were printed.
        const double bottom = p_.CurrentY();
        p_.Box(x0_, t1, x0_ + b_, bottom, kPrintBlack);
        p_.SetCurrentX(0);
        p_.SetCurrentY(bottom);
    }

    void AxisWord(double top) {
        const double centre = 500 + p_.TextWidth("B") / 2;
        const auto word = [&](std::string_view text, double y) {
            p_.SetCurrentY(y);
            for (const char letter : text) PrintCentred(p_, std::string(1, letter), centre);
        };
        switch (page_.mode) {
            case 1:
                word("COMBINATIONS", top + 900);
                break;
            case 2:
                word("COMBINATIONS", top + 2400);
                break;
            case 3:
                word("DIE1", top + 200);
                // 1400 is the six rows of die 1 (1200) plus the 200 that DIE1 also keeps from its
                // top, so both words sit alike beside their blocks.
                word("DIE2", top + 1400 + ShiftAfterDie1());
                break;
            default:
                word("NUMBER", top + 400);
                break;
        }
    }

    // Used both for the axis word and for the rows of die 2, which must move by the same amount.
    double ShiftAfterDie1() const { return (page_.chiDie1Shown ? 4 : 2) * LineHeight(); }

    void Grid(double top, double height) {
        for (int k = 0; k <= 4; ++k)
            p_.Line(x0_ + k * q_, top, x0_ + k * q_, top + height, kPrintBlack);
    }

    // Black frame around the bar area, the data area's bottom line and its separators.
    void Frame(double top, double bottom) {
        p_.Box(x0_, top, x0_ + b_, bottom, kPrintBlack);
        p_.Line(xd_, bottom, xd_ + n_ * cw_, bottom, kPrintBlack);
        for (int k = 0; k <= n_; ++k)
            p_.Line(xd_ + k * cw_, top, xd_ + k * cw_, bottom, kPrintBlack);
    }

    // Position of the chi-square column among the visible ones, found by counting those before it.
    // With only the two percentage columns shown ahead of it the result is 2.
    int ChiColumn() const {
        int k = 0;
        for (int c = 0; c < kColChi; ++c) k += page_.shown[static_cast<std::size_t>(c)] ? 1 : 0;
        return k;
    }
    double ColumnCentre(int k) const { return xd_ + cw_ * (k + 0.5); }

    // Prints a value centred on its column, shrinking the font until it fits.
    void Value(const std::string& text, int k, double y, std::uint32_t colour, bool shrink) {
        p_.SetForeColor(colour);
        if (shrink) {
            // Shrinks in half points until the text and two blanks fit the column, but stops at 4
            // even if it is still too wide.
            double size = 9;
            p_.SetFontSize(size);
            while (size > 4 && p_.TextWidth("  " + text) > cw_) {
                size -= 0.5;
                p_.SetFontSize(size);
            }
        }
        p_.SetCurrentY(y);
        PrintCentred(p_, text, ColumnCentre(k), PrintLineEnd::Stay);
        // Later texts and LineHeight are measured in the current font, so the size has to be put
        // back.
        p_.SetFontSize(9);
    }

    // Draws one table row and adds its share to chi, whether or not the chi-square column is
    // visible.
    void Row(const RollTotalsPageRow& row, double y, ChiSum& chi) {
        p_.Line(x0_, y, x0_ + b_, y, kPrintBlack);
        p_.Line(xd_, y, xd_ + n_ * cw_, y, kPrintBlack);
        p_.SetForeColor(kPrintBlack);
        p_.SetCurrentX(x0_ - 100 - p_.TextWidth(row.label));
        p_.SetCurrentY(y);
        p_.Print(row.label, PrintLineEnd::Stay);

        const double total = TotalRolls();
        const double expected = total * row.probable * 0.01;
        std::string chiText = "0";
        // Rows with nothing expected add neither to the sum nor to the row count, which also
        // avoids a division by zero. For 50 rolls at 10 percent, 5 are expected; a count of 8
        // contributes 9 / 5 = 1.8.
        if (expected > 0) {
            const double d = row.count - expected;
            const double c = d * d / expected;
            // The cap is for the cell's text; the sum receives the full contribution.
            chiText = c > 100 ? ">100" : FormatRounded(c, 4);
            chi.sum += c;
            chi.rows += 1;
        }
        const std::uint32_t grey = PrintPaletteColour(kPrintGrey);
        const std::uint32_t rowColour = colour_ ? row.colour : kPrintBlack;
        int k = 0;
        // k advances for visible columns only, closing the gaps of hidden ones. The calls below
        // must therefore keep the order of the headings in Footer, or figures and headings would
        // part.
        const auto column = [&](int which, const std::string& text, std::uint32_t colour,
                                bool shrink) {
            if (!page_.shown[static_cast<std::size_t>(which)]) return;
            Value(text, k++, y, colour, shrink);
        };
        column(kColProbPct, FormatRounded(row.probable, 2), grey, false);
        column(kColProbRolls, FormatRounded(expected, 2), grey, true);
        column(kColActualPct, FormatRounded(row.actual, 2), rowColour, false);
        column(kColRolls, FormatRounded(row.count, 0), rowColour, true);
        const int code = row.code >= 0 && row.code <= 90 ? row.code : 0;
        column(kColSince,
               FormatNumber(static_cast<double>(gs().RollsSinceEvent(code)), "#,#;-#,#;0"),
               rowColour, true);
        column(kColChi, chiText, rowColour, false);

        // Scales a percent to the bar area: with b_ at 3360 and bar_ at 20, 5 percent is 840 long,
        // exactly one quarter.
        const auto length = [&](double percent) { return std::round(b_ * percent / bar_); };
        // Two bars share the height, probable above and actual below, 70 each; alone, the actual
        // bar takes all 140.
        if (page_.probBars) {
            if (row.probable > 0)
                p_.FillBox(x0_, y + 30, x0_ + length(row.probable), y + 100, grey);
            if (row.actual > 0)
                p_.FillBox(x0_, y + 100, x0_ + length(row.actual), y + 170, rowColour);
        } else if (row.actual > 0) {
            p_.FillBox(x0_, y + 30, x0_ + length(row.actual), y + 170, rowColour);
        }
        p_.SetForeColor(kPrintBlack);
    }

    // Reads the total back from its formatted text by keeping the digits, so "1,234" gives 1234; a
    // text without digits gives 0.
    double TotalRolls() const {
        std::string digits;
        for (const char c : page_.totalText)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? 0 : std::stod(digits);
    }

    std::vector<std::string> ChiLines(const ChiSum& chi) const {
        // One degree of freedom less than the contributing rows: six faces give 5.
        return {"chi-square", PrintedChiSquareSum(chi.sum),
                PValueText(Chi2Pval(chi.sum, chi.rows - 1))};
    }

    void Footer(double line, const ChiSum& chi) {
        p_.SetForeColor(kPrintBlack);
        for (int k = 0; k <= 4; ++k) {
            // Set again for each label, so that all five stand on one line under their grid lines.
            p_.SetCurrentY(line);
            PrintCentred(p_, ScaleLabel(bar_, k), x0_ + k * q_, PrintLineEnd::Stay);
        }
        int k = 0;
        // Prints the lines downwards from the table's bottom, then steps k on, as the column
        // helper in Row does for the figures.
        const auto heading = [&](int which, const std::vector<std::string>& lines) {
            if (!page_.shown[static_cast<std::size_t>(which)]) return;
            p_.SetCurrentY(line);
            for (const std::string& text : lines) PrintCentred(p_, text, ColumnCentre(k));
            ++k;
        };
        const std::vector<std::string> skew =
            page_.skewed ? std::vector<std::string>{"skewed"} : std::vector<std::string>{};
        const auto with = [](std::string first, const std::vector<std::string>& rest) {
            std::vector<std::string> lines{std::move(first)};
            lines.insert(lines.end(), rest.begin(), rest.end());
            return lines;
        };
        heading(kColProbPct, with("% prob", skew));
        heading(kColProbRolls, with("# prob", skew));
        heading(kColActualPct, {page_.actualCaption});
        if (page_.shown[kColRolls]) {
            heading(kColRolls, {page_.rollsCaption, "", page_.totalText});
            const double bottom = line + 3 * LineHeight();
            // The heading call has already moved k on, so k - 1 is the rolls column. The box
            // encloses its third line, the total.
            const double left = xd_ + cw_ * (k - 1);
            p_.Box(left, bottom - 210, left + cw_, bottom, kPrintBlack);
        }
        heading(kColSince, {"# of rolls", "since last"});
        heading(kColChi, ChiLines(chi));
        p_.SetCurrentY(line + 2 * LineHeight());
        PrintCentred(p_, "PERCENT", x0_ + b_ / 2);
        if (page_.probBars) {
            const double y = p_.CurrentY();
            PrintCentred(p_, page_.probLegend, x0_ + q_, PrintLineEnd::Stay);
            // Both legend texts have to start from the same y.
            p_.SetCurrentY(y);
            PrintCentred(p_, page_.actualLegend, x0_ + 3 * q_);
            const double swatch = p_.CurrentY();
            // Each swatch is one quarter wide and centred under its legend: from q_ / 2 to 3 * q_
            // / 2 around q_, and likewise around 3 * q_.
            p_.FillBox(x0_ + q_ / 2, swatch, x0_ + 3 * q_ / 2, swatch + 100,
                       PrintPaletteColour(kPrintGrey));
            p_.FillBox(x0_ + 5 * q_ / 2, swatch, x0_ + 7 * q_ / 2, swatch + 100, figureColour_);
        }
    }

    PrintDevice& p_;
    const RollTotalsPage& page_;
    bool colour_;
    std::uint32_t figureColour_;
    // Printer units except bar_, which is the percent at the right end of the bar area.
    double x0_ = 0, w_ = 0, b_ = 0, q_ = 0, xd_ = 0, cw_ = 0, bar_ = 100;
    int n_ = 1;
};

}  // namespace

std::string PrintedChiSquareSum(double sum) {
    return sum > 100 ? ">100" : FormatNumber(sum, "#,0.0###;-#,0.0###;0");
}

void PrintRollTotalsPage(PrintDevice& printer, const RollTotalsPage& page,
                         const PrintHeading& heading) {
    // A new object for each page, so no measures carry over from an earlier one.
    RollTotalsPrinter(printer, page, heading).Print(heading);
}

}  // namespace kv
