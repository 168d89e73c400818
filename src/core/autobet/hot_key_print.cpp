/*
 * Lays out the hot-key table page by page, with the print device's current position carrying the
 * layout from one step to the next. The command gets confirmation first, then hands the list
 * printing to RunPrintout as a callback. A page's frame is drawn after its rows, because only then
 * is its height known.
 */
#include "autobet/hot_key_print.h"

#include <cmath>
#include <string>

#include "logs/log_reports.h"
#include "ports/ports.h"
#include "ports/print_device.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr double kMargin = 100;

void PrintCentred(PrintDevice& p, const std::string& text) {
    p.SetCurrentX(std::trunc(std::nearbyint(p.ScaleWidth() - p.TextWidth(text)) / 2));
    p.Print(text);
}

// The title, the date and time and the game file; leaves the font at 9 points and the
// print position two lines below.
void PrintHeader(PrintDevice& p, const LocalDateTime& now) {
    p.SetFontName("Arial");
    p.SetFontSize(15);
    p.SetForeColor(0);
    p.PrintEmptyLine();
    PrintCentred(p, "Kestrova Hot-Keys");
    p.SetFontSize(9);
    PrintCentred(p, MediumDateTimeText(now));
    std::string path = gs().GameFileName;
    const std::string name = FileNameFromPath(path);
    PrintCentred(p, "Game file:  " + (name.empty() ? std::string("untitled") : name));
    p.PrintEmptyLine();
    p.PrintEmptyLine();
}

// Takes the current print position as the frame's bottom, so it must run before NewPage or
// anything else moves that position.
void CloseFrame(PrintDevice& p, double top, double keyColumn) {
    const double bottom = p.CurrentY();
    p.Box(kMargin, top, p.ScaleWidth() - kMargin, bottom);
    p.Line(keyColumn, top, keyColumn, bottom);
}

}  // namespace

void PrintHotKeyList(PrintDevice& p, const LocalDateTime& now) {
    const GameState& g = gs();
    PrintHeader(p, now);
    double top = p.CurrentY();
    // Measured after the header has set 9 points. If "Ctrl W" is 500 wide, the rule stands at 800
    // and the key, starting at 200, ends 100 short of it.
    const double keyColumn = p.TextWidth("Ctrl W") + 300;
    const double block = 2 * p.TextHeight(" ");
    // Element 0 is not a row, so the last usable index is size - 1; an empty table gives -1 and
    // prints just the header and frame.
    const auto rows =
        std::min<std::int32_t>(g.HotKeyCount, static_cast<std::int32_t>(g.HotKeys.size()) - 1);
    bool firstOnPage = true;
    for (std::int32_t r = 1; r <= rows; ++r) {
        const auto& row = g.HotKeys[static_cast<std::size_t>(r)];
        // A page's first row skips this test, so a block too tall for the page cannot leave an
        // empty frame behind.
        if (!firstOnPage && p.CurrentY() + block > p.ScaleHeight() - kMargin) {
            CloseFrame(p, top, keyColumn);
            p.NewPage();
            p.SetCurrentX(0);
            p.SetCurrentY(0);
            PrintHeader(p, now);
            top = p.CurrentY();
            firstOnPage = true;
        }
        if (!firstOnPage) p.Line(kMargin, p.CurrentY(), p.ScaleWidth() - kMargin, p.CurrentY());
        firstOnPage = false;
        const double y = p.CurrentY();
        p.SetCurrentX(200);
        p.SetCurrentY(y);
        p.Print("Ctrl " + row[1], PrintLineEnd::Stay);
        p.SetCurrentX(kMargin + keyColumn);
        p.SetCurrentY(y);
        p.Print(Trim(row[2]));
        // Print has already moved down a line, so only the column is set again.
        p.SetCurrentX(kMargin + keyColumn);
        p.Print(Trim(row[3]));
    }
    CloseFrame(p, top, keyColumn);
    p.EndDoc();
}

void PrintHotKeysCommand(const std::function<void(bool)>& busy) {
    GameState& g = gs();
    g.MsgHelpId = 110;
    if (!ConfirmPrint()) return;
    // Read once, so that every page header shows the same time.
    const LocalDateTime now = ports().Clock().Now();
    RunPrintout("Form Hot-Key Menu Print", busy, "",
                [&now](PrintDevice& p) { PrintHotKeyList(p, now); });
}

}  // namespace kv
