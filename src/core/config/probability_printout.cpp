/*
 * Prints the probability table as a page of label and value boxes: totals at the left, the
 * combinations in a triangle beside them, and the faces of each die below. PrintProbabilityTable
 * fixes the left edge and the top once, and the boxes are placed from those two. LabelBox draws
 * what a cell stands for, then ProbabilityPage::Value draws its weight as ProbabilityCellText
 * words it for the current display mode.
 */
#include <cmath>

#include "config/probability_table.h"
#include "config/table_printouts.h"
#include "ports/lang_text.h"
#include "rules/advantage_printout.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBoxBlue = 0xFF0000;    // RGB(0, 0, 255)
constexpr std::uint32_t kLabelCyan = 0xFFFF64;  // RGB(100, 255, 255)
// Row tops are 420 apart and boxes 380 high, which leaves a gap of 40.
constexpr double kPitch = 420;
constexpr double kBox = 380;

// A text centred on x with its top at y.
void PrintCentredAt(PrintDevice& p, const std::string& text, double x, double y) {
    p.SetCurrentX(x - p.TextWidth(text) / 2);
    p.SetCurrentY(y);
    p.Print(text);
}

// A filled (in colour) and outlined label box with its text centred on `centre`.
void LabelBox(PrintDevice& p, double x1, double y, double x2, std::uint32_t fill, bool colour,
              const std::string& text, double size, double textTop, double centre) {
    // The fill comes before the outline so that the border stays visible. Lettering turns white
    // only on a blue fill that was really painted.
    if (colour) p.FillBox(x1, y, x2, y + kBox, fill);
    p.Box(x1, y, x2, y + kBox, kBlack);
    p.SetForeColor(colour && fill == kBoxBlue ? kWhite : kBlack);
    p.SetFontSize(size);
    PrintCentredAt(p, text, centre, y + textTop);
    p.SetForeColor(kBlack);
    // Value measures its text before setting a font size itself, so the size has to be back at 10
    // here for the cut to fit the printed text.
    p.SetFontSize(10);
}

class ProbabilityPage {
public:
    ProbabilityPage(PrintDevice& p, double left, double top) : p_(p), l_(left), y0_(top) {}

    // The value box of grid cell (column, row) and its text.
    void Value(int column, int row, double boxLeft, double boxTop) {
        const GameState& g = gs();
        p_.Box(boxLeft, boxTop, boxLeft + 960, boxTop + kBox, kBlack);
        const ProbCellView view =
            ProbabilityCellText(g.ProbMatrix, column, row, g.ProbDisplayMode, g.ProbRollsOutOf);
        // Characters are dropped from the end until the text is narrower than 880, so a long
        // number loses its last decimals first and stays inside the 960 wide box.
        std::string text = view.text;
        while (!text.empty() && !(p_.TextWidth(text) < 880)) text.pop_back();
        p_.SetFontSize(10);
        p_.SetForeColor(view.textColor == 9    ? PrintColour(g.PrintPositiveColor)
                        : view.textColor == 12 ? PrintColour(g.PrintNegativeColor)
                                               : kBlack);
        // The text is placed by column and row, not by boxLeft and boxTop, so both must mean the
        // same cell. Column 2 starts at l + 2340, 140 inside its box; row 12 gives 11 * 420 + 730
        // = 5350, 70 below the box top at 5280.
        p_.SetCurrentX(l_ + column * 1600 - 860);
        p_.SetCurrentY(y0_ + (row - 1) * kPitch + (row <= 11 ? 70 : 730));
        p_.Print(text);
        p_.SetForeColor(kBlack);
    }

private:
    PrintDevice& p_;
    double l_, y0_;
};

// The rolls figure is the caller's text, while the cells are calculated from ProbRollsOutOf; the
// two must agree for this line to fit the numbers.
std::string ModeLine(int mode, const std::string& n) {
    switch (mode) {
        case 1:
            return "Shown as +/- from true percentages";
        case 2:
            return "Shown as number of rolls out of " + n;
        case 3:
            return "Shown as +/- from true number of rolls out of " + n;
        default:
            return "Shown as percentages";
    }
}

}  // namespace

void PrintProbabilityTable(PrintDevice& p, const std::string& rollsOutOfText,
                           const std::string& diceModeCaption) {
    GameState& g = gs();
    const bool colour = g.PrintPositiveColor != 0;
    // The boxes span 2200 + 5 * 1600 + 960 = 11160, so a width of 11200 is centred; l turns
    // negative on a narrower page.
    const double l =
        static_cast<double>((static_cast<long long>(std::nearbyint(p.ScaleWidth())) - 11200) / 2);
    PrintTitleAndDate(p, "Kestrova Probability");
    std::string path = g.ProbFileName;
    const std::string name = FileNameFromPath(path);
    PrintCentred(p,
                 "Probability file:  " + (g.ProbFileName.empty() ? std::string("untitled") : name));
    p.PrintEmptyLine();
    p.SetCurrentX(l);
    p.Print(ModeLine(g.ProbDisplayMode, rollsOutOfText));
    p.PrintEmptyLine();
    p.SetFontSize(10);
    const double y0 = std::nearbyint(p.CurrentY());
    ProbabilityPage page(p, l, y0);

    for (int t = 2; t <= 12; ++t) {
        const double y = y0 + (t - 2) * kPitch;
        LabelBox(p, l, y, l + 600, kBoxBlue, colour, std::to_string(t), 12, 41, l + 290);
        page.Value(1, t - 1, l + 600, y);
    }
    for (int k = 1; k <= 6; ++k) {
        const double x = l + 2200 + (k - 1) * 1600;
        // A row has a k-th combination only when CombinationCount(row) is at least k, which holds
        // from row k to row 12 - k: the third column fills rows 3 to 9, the sixth only row 6.
        for (int row = k; row <= 12 - k; ++row) {
            const int column = k + 1;
            const std::string label = std::to_string(CombinationDie1(column, row)) + "." +
                                      std::to_string(CombinationDie2(column, row));
            const double y = y0 + (row - 1) * kPitch;
            LabelBox(p, x - 600, y, x, kLabelCyan, colour, label, 10, 60, x - 300);
            page.Value(column, row, x, y);
        }
    }
    p.SetFontSize(9);
    p.SetCurrentX(l);
    p.SetCurrentY(y0 + 4850);
    p.Print(diceModeCaption);
    p.SetFontSize(10);
    for (int d = 1; d <= 2; ++d) {
        const double y = y0 + 5280 + (d - 1) * kPitch;
        LabelBox(p, l, y, l + 1560, kBoxBlue, colour,
                 LangText(static_cast<LanguageId>(g.Language), 97, {}) + " " + std::to_string(d),
                 12, 41, l + 780);
        for (int f = 1; f <= 6; ++f) {
            const double x = l + 2200 + (f - 1) * 1600;
            LabelBox(p, x - 600, y, x, kLabelCyan, colour, std::to_string(f), 10, 70, x - 300);
            page.Value(f + 1, 11 + d, x, y);
        }
    }
}

}  // namespace kv
