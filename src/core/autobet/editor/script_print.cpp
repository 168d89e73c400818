/*
 * Lays a script out line by line on the printer and ends the document. PrintScriptCommand asks
 * first, runs PrintScriptDocument inside GuardedStep and clears up after a failure. The layout
 * follows the device's own position: headings and lines move CurrentY, which decides when the next
 * page starts and how far down the frame of the number column reaches. Text widths depend on the
 * font, so the size is set before anything is measured.
 */
#include "autobet/editor/script_print.h"

#include <cmath>
#include <string>

#include "logs/log_reports.h"
#include "ports/ports.h"
#include "ports/print_device.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "stats/stats_printout.h"

namespace kv::editor {
namespace {

constexpr double kMargin = 100;
constexpr std::uint32_t kBlack = 0;
const std::string kTitle = "Kestrova Auto-Bets";
constexpr const char* kWhere = "Form Auto-Bet Menu Print";

double Whole(double v) { return std::nearbyint(v); }

// (area width - text width) taken to a whole twip and halved, an odd twip dropped.
double CentredOnArea(const PrintDevice& p, const std::string& text) {
    const auto room = static_cast<long long>(Whole(p.ScaleWidth() - p.TextWidth(text)));
    return static_cast<double>(room / 2);
}

void PrintCentredLine(PrintDevice& p, const std::string& text) {
    p.SetCurrentX(CentredOnArea(p, text));
    p.Print(text);
}

// Leaves the font at size 9 for the script lines that follow. The title stays on its line so that
// the page number can share it at the right margin.
void PrintHeading(PrintDevice& p, int page, const std::string& fileLine) {
    p.SetFontSize(15);
    p.PrintEmptyLine();
    p.SetCurrentX(CentredOnArea(p, kTitle));
    p.Print(kTitle, PrintLineEnd::Stay);
    const std::string number = std::to_string(page);
    p.SetCurrentX(p.ScaleWidth() - p.TextWidth(number) - kMargin);
    p.Print(number);
    p.SetFontSize(9);
    PrintCentredLine(p, PrintDateTime(ports().Clock().Now()));
    PrintCentredLine(p, fileLine);
    p.PrintEmptyLine();
    p.PrintEmptyLine();
}

}  // namespace

void PrintScriptDocument(PrintDevice& p) {
    const GameState& g = gs();
    EndOpenDocument(p);
    p.SetFont(PrintFont{"Arial", 9});
    p.SetForeColor(kBlack);
    p.SetCurrentX(0);
    p.SetCurrentY(0);
    const bool numbers = g.ShowScriptLineNumbers != 0;
    // Without numbers textStart equals kMargin, so the frame drawn later has no width.
    const double textStart = numbers ? Whole(p.TextWidth("6666") + kMargin) : kMargin;
    const int seat = g.AutoBetEditPlayer;
    const std::string fileLine =
        "Auto-bet file:  " +
        ReportFileName(seat >= 0 && seat <= 8 ? g.AutoBetFileName(seat) : std::string());

    // Zero means no page has begun, so an empty script gets neither heading nor frame.
    int page = 0;
    std::int32_t previousBand = 0;
    double top = 0;
    const auto lineCount = static_cast<std::size_t>(std::max(g.EditorLineCount, 0));
    for (std::size_t i = 1; i <= lineCount && i < g.EditorLines.size(); ++i) {
        // Asks for room for two text heights: with a ScaleHeight of 15000 and a height of 200, a
        // line that would start below 14600 goes to a new page.
        if (page == 0 || p.ScaleHeight() < p.CurrentY() + 2 * p.TextHeight(" ")) {
            if (page > 0) {
                // The frame has to be drawn before NewPage, while the page it belongs to is still
                // current.
                p.Box(kMargin, top, textStart, p.CurrentY());
                p.NewPage();
            }
            ++page;
            PrintHeading(p, page, fileLine);
            top = Whole(p.CurrentY());
        }
        // A line without a band entry counts as band 0. previousBand carries over page breaks, so
        // a break alone draws no rule.
        const std::int32_t band = i < g.EditorLineBand.size() ? g.EditorLineBand[i] : 0;
        if (band != previousBand) {
            const double y = p.CurrentY();
            p.Line(p.ScaleWidth() - kMargin, y, kMargin, y);
            p.SetCurrentY(y);
            previousBand = band;
        }
        if (numbers) {
            const std::string number = std::to_string(i);
            p.SetCurrentX(kMargin + ((textStart - kMargin) - p.TextWidth(number)) / 2);
            p.Print(number, PrintLineEnd::Stay);
        }
        p.SetCurrentX(textStart);
        p.Print("  " + g.EditorLines[i]);
    }
    if (page > 0) p.Box(kMargin, top, textStart, p.CurrentY());
    p.EndDoc();
}

void PrintScriptCommand() {
    gs().MsgHelpId = 220;
    if (!ConfirmPrint()) return;
    ScreenPort& screen = ports().Screen();
    PrintDevice& p = ports().Printing().Printer();
    screen.SetMousePointer(MousePointer::Hourglass);
    const bool printed = GuardedStep(kWhere, [&] { PrintScriptDocument(p); });
    // A printout that failed half-way is thrown away: the next one must not send it.
    if (!printed && p.DocumentOpen()) p.KillDoc();
    screen.SetMousePointer(MousePointer::Default);
    if (!printed)
        ShowMessage("The script could not be printed.\r\r" + LastErrorText(), "Print", 220,
                    MsgFlags::OK | MsgFlags::IconStop);
}

}  // namespace kv::editor
