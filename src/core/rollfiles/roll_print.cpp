/*
 * Prints a range of rolls in columns that run down the page and then across. PrintDiceRolls asks
 * the questions, has MeasureRollPrint work out the layout on the printer, and then PrintRolls
 * places each roll, starting columns and pages as the print position runs out of room. Each answer
 * comes back through MsgResult in the game state, so it must be read before the next message.
 * Measuring also sets the font the printing relies on, so it has to run on the printing device
 * first. Errors raised while measuring or printing are recorded and end in a message.
 */
#include "rollfiles/roll_print.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "ports/ports.h"
#include "ports/print_device.h"
#include "ports/printing_port.h"
#include "ports/screen_port.h"
#include "roll/dice_roll_file.h"
#include "roll/stop_questions.h"
#include "rollfiles/dice_roll_files_text.h"
#include "rollfiles/roll_block_moves.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_list.h"
#include "rollfiles/roll_template.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kRollNumberGrey = 0x808080;
// Colours hold red in the lowest byte, so 0x0000FF is red and not blue.
constexpr std::uint32_t kHighlightRed = 0x0000FF;
constexpr int kOkStop = MsgFlags::OK | MsgFlags::IconStop;

double Nearest(double x) { return std::nearbyint(x); }

std::string Text(int number, std::string_view msgText = {}) {
    return DiceRollFilesText(gs().Language, number, msgText);
}

std::string DateAndTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char date[64] = {}, time[64] = {};
    std::strftime(date, sizeof date, "%d-%b-%Y", &local);
    std::strftime(time, sizeof time, "%X", &local);
    return std::string(date) + ", " + time;
}

// Centred on the page: the left edge at nearest(page width - text width) div 2.
double CentredX(PrintDevice& p, const std::string& text) {
    return std::trunc(Nearest(p.ScaleWidth() - p.TextWidth(text)) / 2);
}

void PrintCentred(PrintDevice& p, const std::string& text) {
    p.SetCurrentX(CentredX(p, text));
    p.Print(text);
}

// Prints two lines at 15 points (a blank one and the title) and three at 9 points (date, file and
// a blank one). MeasureRollPrint adds up the same lines for headerHeight, so change both together.
void PageHeader(PrintDevice& p, std::int64_t page, std::int32_t fontSize,
                const RollPrintLayout& l) {
    p.SetFontSize(15);
    p.SetForeColor(kBlack);
    p.PrintEmptyLine();
    const std::string title = "Kestrova Dice Roll File";
    const double y = p.CurrentY();
    p.SetCurrentX(CentredX(p, title));
    p.Print(title, PrintLineEnd::Stay);
    const std::string number = std::to_string(page);
    p.SetCurrentX(p.ScaleWidth() - p.TextWidth(number) - 100);
    p.SetCurrentY(y);
    p.Print(number);
    p.SetFontSize(9);
    PrintCentred(p, DateAndTime());
    std::string path = gs().DiceRollFileName;
    PrintCentred(p, "Roll file:  " + FileNameFromPath(path));
    p.PrintEmptyLine();
    // The roll font must be back before the frame is drawn, since the frame ends one line of that
    // font above the page bottom.
    p.SetFontSize(fontSize);
    // The frame leaves the print position at its far corner: the lines start at its top.
    const double below = p.CurrentY();
    p.Box(l.left, below, l.left + l.blockWidth, p.ScaleHeight() - p.TextHeight("2"));
    p.SetCurrentY(below);
}

void PrintRollLine(PrintDevice& p, std::uint8_t byte, std::int64_t number,
                   const std::string& working) {
    const GameState& g = gs();
    const std::int32_t d1 = DiceRollByteDie1(byte), d2 = DiceRollByteDie2(byte);
    std::uint32_t c = kBlack;
    const bool pair = d1 >= 0 && d1 <= 6 && d2 >= 0 && d2 <= 6;
    if (g.PrintPositiveColor != 0 && pair && g.RollHiLite(d1, d2) != 0) {
        // Indexes the colours by distance from 7: a total of 7 gives 5, 6 or 8 gives 4, and 2 or
        // 12 gives 0. Totals 0 and 1, possible because faces of 0 pass the check above, give a
        // negative group and take red.
        const int group = 5 - std::abs(7 - d1 - d2);
        c = (g.RollListDisplay & 8) != 0 || group < 0
                ? kHighlightRed
                : static_cast<std::uint32_t>(g.RollTotalColors(0, group));
    }
    p.SetForeColor(c);
    ForEachTemplatePiece(working, number, d1, d2, [&](TemplatePiece piece, std::string_view text) {
        if (piece == TemplatePiece::RollNumber) p.SetForeColor(kRollNumberGrey);
        p.Print(text, PrintLineEnd::Stay);
        if (piece == TemplatePiece::RollNumber) p.SetForeColor(c);
    });
    // The pieces all stay on one line; this empty print ends it.
    p.Print({});
    p.SetForeColor(kBlack);
}

void PrintRolls(PrintDevice& p, const RollRange& range, bool renumber, std::int32_t fontSize,
                const RollPrintLayout& l) {
    const std::string working = WorkingTemplate(gs().RollPrintTemplate);
    // Measured in the font size that MeasureRollPrint left set on this device.
    const double lineBottom = p.TextHeight("2");
    // The sign of page carries the state: positive is a page being filled, zero or negative asks
    // for a new one. When page 1 is full it becomes -1, and 1 - (-1) = 2 gives the next number.
    // The first roll turns 0 into 1 without NewPage.
    std::int64_t page = 0;
    double x = l.left + 80, top = 0;
    p.SetCurrentY(0);
    ForEachRollOfRun({gs().DiceRollFileName, range.first - 1, range.Count()},
                     [&](std::int64_t index, std::uint8_t byte) {
                         p.SetCurrentX(x);
                         // Two lines must fit: the one about to be printed and the one left free
                         // below the frame.
                         if (p.CurrentY() + 2 * lineBottom > p.ScaleHeight()) {
                             x += l.columnWidth;
                             if (x + l.columnWidth > p.ScaleWidth()) {
                                 x = l.left + 80;
                                 page = -page;
                             }
                             // Draws the divider on the left of a new column; the first column has
                             // the frame there instead.
                             if (x > l.left + 80 && page > 0)
                                 p.Line(x - 80, p.ScaleHeight() - lineBottom, x - 80, top);
                             p.SetCurrentX(x);
                             p.SetCurrentY(top);
                         }
                         if (page <= 0) {
                             page = 1 - page;
                             if (page > 1) p.NewPage();
                             p.SetCurrentY(0);
                             PageHeader(p, page, fontSize, l);
                             p.SetCurrentX(x);
                             top = Nearest(p.CurrentY());
                         }
                         p.SetCurrentX(x);
                         // For a range starting at 51, the first roll prints as 1 when renumbered
                         // and as 51 otherwise.
                         const std::int64_t number = renumber ? index + 1 : range.first + index;
                         PrintRollLine(p, byte, number, working);
                     });
}

}  // namespace

RollPrintLayout MeasureRollPrint(PrintDevice& p, const std::string& rollTemplate,
                                 std::int32_t fontSize) {
    RollPrintLayout l;
    p.SetFontName("Arial");
    p.SetFontSize(9);
    const double blank9 = p.TextHeight(" ");
    p.SetFontSize(15);
    const double blank15 = p.TextHeight(" ");
    p.SetFontSize(fontSize);
    // The sample line includes the four blanks of the working template, which keep neighbouring
    // columns apart.
    l.columnWidth = Nearest(p.TextWidth(TemplateSampleLine(rollTemplate)));
    l.headerHeight = Nearest(3 * blank9 + Nearest(2 * blank15));
    l.lineHeight = Nearest(p.TextHeight("2"));
    if (l.columnWidth <= 0 || l.lineHeight <= 0) return l;
    // Taking off 200 leaves about 100 or more on each side. PrintRolls indents its text by 80, so
    // the last column still passes its width test. A width of 10000 and columns of 3000 give 9800
    // / 3000 = 3 columns, a block of 9000 and a left edge of 500.
    l.columns = static_cast<std::int64_t>(Nearest(p.ScaleWidth() - 200) / l.columnWidth);
    if (l.columns < 0) l.columns = 0;
    l.blockWidth = static_cast<double>(l.columns) * l.columnWidth;
    l.left = Nearest((p.ScaleWidth() - l.blockWidth) / 2);
    // Keeps one line free at the bottom, matching the two-line test in PrintRolls, so that the
    // page count shown agrees with the pages printed.
    const double room = Nearest(p.ScaleHeight() - l.headerHeight - p.TextHeight("2"));
    l.rowsPerPage = room > 0 ? static_cast<std::int64_t>(room / l.lineHeight) : 0;
    return l;
}

// Rounds up: 1000 rolls at 123 a page fill 8 pages and leave 16 rolls, so 9. A layout with no room
// gives 0 instead of dividing by zero.
std::int64_t RollPrintPages(std::int64_t count, const RollPrintLayout& layout) {
    const std::int64_t per = layout.RollsPerPage();
    if (per <= 0) return 0;
    return count / per + (count % per != 0 ? 1 : 0);
}

// Limits the value while it is still 64 bits wide, so a huge entry cannot wrap when narrowed.
std::int32_t ClampRollPrintFontSize(std::int64_t value) {
    return static_cast<std::int32_t>(value < 6 ? 6 : value > 20 ? 20 : value);
}

void PrintDiceRolls(std::int32_t fontSize) {
    GameState& g = gs();
    // The busy pointer until the job is done (a message box shows the normal one).
    ScreenPort& screen = ports().Screen();
    screen.SetMousePointer(MousePointer::Hourglass);
    // The destructor restores the pointer on every way out, including the early returns below.
    struct NormalPointer {
        ScreenPort& screen;
        ~NormalPointer() { screen.SetMousePointer(MousePointer::Default); }
    } normal{screen};
    if (AskStopIfRunning(kCheckAll)) return;
    const std::string title = Text(3);
    const std::int64_t total = rollListView().total;
    if (total == 0 || g.DiceRollFileName.empty()) {
        ShowMessage(Text(5), title, 210, kOkStop);
        return;
    }
    if (!TemplateUsable(g.RollPrintTemplate)) {
        ShowMessage(Text(6), title, 210, kOkStop);
        return;
    }
    ShowMessage(Text(4), title, 210,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion);
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    RollRange range{1, total};
    // Cancel has already returned, so an answer other than Yes means the selected rolls.
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) range = SelectedRollRange();
    bool renumber = false;
    // Numbering matters only if the template shows it and the range does not already start at 1.
    // The search needs the working template because that is lower-cased.
    if (WorkingTemplate(g.RollPrintTemplate).find("roll#") != std::string::npos &&
        range.first >= 2) {
        ShowMessage(Text(7), title, 210,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                        MsgFlags::DefaultYes);
        if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
        renumber = g.MsgResult == static_cast<int>(MsgAnswer::Yes);
    }
    fontSize = ClampRollPrintFontSize(fontSize);
    PrintingPort& printing = ports().Printing();
    try {
        PrintDevice& printer = printing.Printer();
        // Ends a job still open on this printer, so its pages do not mix with the new ones.
        if (printer.DocumentOpen()) printer.EndDoc();
        UpdateDiceRollFile();
        RollPrintLayout layout = MeasureRollPrint(printer, g.RollPrintTemplate, fontSize);
        if (layout.columns <= 0 || layout.rowsPerPage <= 0)
            Raise(ErrorNumber::InvalidProcedureCall);
        // The next message offers the printer list, so the current printer can change while it is
        // open. The name kept here shows afterwards whether the layout must be measured again.
        const std::string before = printing.CurrentPrinter();
        ShowMessage(Text(8, std::to_string(range.Count())) +
                        std::to_string(RollPrintPages(range.Count(), layout)) + Text(9) + "\r\r" +
                        GameLangText(142),
                    title, 210,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultYes |
                        MsgFlags::PrinterList | MsgFlags::Centred);
        if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return;
        PrintDevice& chosen = printing.Printer();
        if (printing.CurrentPrinter() != before) {
            // Another printer: its own page decides the layout.
            layout = MeasureRollPrint(chosen, g.RollPrintTemplate, fontSize);
            if (layout.columns <= 0 || layout.rowsPerPage <= 0)
                Raise(ErrorNumber::InvalidProcedureCall);
        }
        if (chosen.DocumentOpen()) chosen.EndDoc();
        // A failure part-way leaves the pages drawn so far in the open job, which the
        // next print command sends before it starts.
        PrintRolls(chosen, range, renumber, fontSize, layout);
        chosen.EndDoc();
    } catch (const std::exception& e) {
        // RunTimeError is recorded as its own type; passing e directly would choose the overload
        // for a plain exception.
        if (const auto* run = dynamic_cast<const RunTimeError*>(&e))
            RecordError(*run, "Dice Roll File Print");
        else
            RecordError(e, "Dice Roll File Print");
        ShowMessage(Text(10), GameLangText(37), 210, kOkStop);
    }
}

}  // namespace kv
