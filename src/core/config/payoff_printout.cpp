/*
 * Prints the bet and Field payoffs as three columns side by side. PrintPayoffTables takes the end
 * of the heading as the shared top, sorts the grid rows into two bet lists and a Field list, and
 * hands each list to PrintColumn with its own number form. PrintColumn returns to that top each
 * time, so the columns may differ in length. The rows carry pointers into the payoff tables, and
 * the amounts are read while printing.
 */
#include <cmath>
#include <functional>

#include "config/configure_messages.h"
#include "config/payoff_grid.h"
#include "config/table_printouts.h"
#include "rules/advantage_printout.h"
#include "runtime/number_format.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr double kMargin = 100;
constexpr double kColumnWidth = 3000;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBandBlue = 0xFF0000;  // RGB(0, 0, 255)

std::uint32_t SignColour(Money amount) {
    const GameState& g = gs();
    if (amount > Money()) return PrintColour(g.PrintPositiveColor);
    if (amount < Money()) return PrintColour(g.PrintNegativeColor);
    return kBlack;
}

// The bet columns' number form: plain digits, a blank in front unless negative.
std::string BetColumnNumber(Money amount) {
    return (amount < Money() ? "" : " ") + PlainNumber(amount);
}

struct PrintRow {
    std::string label;
    PayoffLine line;  // none for a title row
};

void PrintColumn(PrintDevice& p, double x, double y0, const char* head,
                 const std::vector<PrintRow>& rows,
                 const std::function<std::string(Money)>& number) {
    const bool colour = gs().PrintPositiveColor != 0;
    p.SetCurrentY(y0);
    p.SetFontSize(8);
    // The blank line only measures the height of the column head at this font size, so that y1 is
    // known before the box is drawn. The fill has to precede the text, or it would cover it.
    p.PrintEmptyLine();
    const double y1 = p.CurrentY();
    if (colour) {
        p.FillBox(x, y0, x + kColumnWidth, y1, kBandBlue);
        p.SetForeColor(kWhite);
    } else {
        p.Box(x, y0, x + kColumnWidth, y1, kBlack);
    }
    p.SetCurrentY(y0);
    p.SetCurrentX(x + 100);
    p.Print(head, PrintLineEnd::Stay);
    p.SetCurrentX(x + 1900);
    p.Print("Payoff");
    p.SetForeColor(kBlack);
    p.SetFontSize(6);
    for (const PrintRow& row : rows) {
        p.SetCurrentX(x + 100);
        p.Print(row.label, PrintLineEnd::Stay);
        if (!row.line) {
            // A title row has no payoff; the empty Print ends the line its label left open.
            p.Print("");
            continue;
        }
        const Money shown = row.line.Shown();
        p.SetForeColor(SignColour(shown));
        p.SetCurrentX(x + 1500);
        p.Print(number(shown), PrintLineEnd::Stay);
        p.SetForeColor(row.line.IsTo() ? kBlack : PrintColour(gs().PrintHighlightColor));
        p.SetCurrentX(x + 2040);
        p.Print(row.line.IsTo() ? "to" : "for", PrintLineEnd::Stay);
        const Money stake = row.line.Stake();
        p.SetForeColor(SignColour(stake));
        p.SetCurrentX(x + 2500);
        p.Print(number(stake));
        p.SetForeColor(kBlack);
    }
    p.Box(x, y0, x + kColumnWidth, p.CurrentY(), kBlack);
}

}  // namespace

void PrintPayoffTables(PrintDevice& p) {
    PrintConfigureHeading(p, "Kestrova Payoffs");
    const double y0 = p.CurrentY();
    const double w = p.ScaleWidth();
    std::vector<PrintRow> bets, specials, field;
    const std::vector<PayoffGridRow> rows = BuildPayoffGridRows();
    for (int r = 1; r <= kPayoffGridRowCount; ++r) {
        // The first bet above 88 opens the second list, and specials.empty() then keeps all later
        // rows there, even one whose Bet is 88 or less.
        const PayoffGridRow& row = rows[static_cast<std::size_t>(r)];
        (row.Bet <= 88 && specials.empty() ? bets : specials)
            .push_back({row.Label, BetGridLine(row)});
    }
    for (int r = 1; r <= kFieldRowCount; ++r)
        field.push_back({FieldPrintLabel(r), FieldGridLine(r)});
    PrintColumn(p, kMargin, y0, "Bet", bets, BetColumnNumber);
    // 1500 is half of kColumnWidth: on a page 12000 wide the column runs from 4500 to 7500.
    PrintColumn(p, std::nearbyint(w / 2 - 1500), y0, "Bet", specials, BetColumnNumber);
    PrintColumn(p, std::nearbyint(w - kColumnWidth - kMargin), y0, "Field", field,
                [](Money m) { return FormatNumberWithCommas(m); });
}

}  // namespace kv
