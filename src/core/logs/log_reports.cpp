/*
 * Prints three reports: the events log line by line, the sessions histogram with its tables, and
 * the raw figures of the chosen sessions. Each one first checks that there is something to print,
 * asks the user, and then hands a drawing routine to RunPrintout, which turns a failure into a
 * cancelled document and a message. The two long reports also work out beforehand how much fits on
 * a page, to refuse paper that is too small and to show a page count. Drawing relies on the
 * device's current font, colour and position, so the order of the calls matters: text is measured
 * in the font set last, and the position is set again after lines and boxes.
 */
#include "logs/log_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "logs/sessions_controls.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "ports/print_device.h"
#include "runtime/cp1252.h"
#include "runtime/log_files.h"
#include "runtime/money.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

// The next line of the stream, without its line feed; false at the end of the stream.
// A line longer than the longest events log line keeps one character more than that,
// so that the caller still sees it as too long.
bool ReadLine(std::FILE* in, std::string& line) {
    line.clear();
    // An int, not a char, so that the byte 0xFF stays distinct from EOF.
    int c = 0;
    bool any = false;
    while ((c = std::getc(in)) != EOF) {
        any = true;
        if (c == '\n') return true;
        if (line.size() <= kMaxEventsLogLine) line.push_back(static_cast<char>(c));
    }
    // A last line without a line feed still counts as a line, while an empty remainder gives
    // false. A read error also ends the loop as EOF does, so the caller has to ask ferror
    // afterwards.
    return any;
}

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Colours hold red in the low byte and blue in the high one, which makes 0xFF0000 blue.
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGrey = 0x808080;

// The standard 16-colour palette, as every printout has it.
std::uint32_t PaletteColour(std::int32_t index) { return PrintPaletteColour(index); }

std::uint32_t SignColour(std::string_view text, bool colour) {
    if (!colour) return kBlack;
    double v = 0;
    // Text that Val refuses leaves v at 0 and so prints black, like a zero, instead of ending the
    // printout.
    try {
        v = Val(text);
    } catch (const RunTimeError&) {
    }
    const GameState& g = gs();
    return v > 0   ? PaletteColour(g.PrintPositiveColor)
           : v < 0 ? PaletteColour(g.PrintNegativeColor)
                   : kBlack;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Whole(double v) { return std::nearbyint(v); }

// Height of a page header: two 15-point lines and `lines` 9-point lines, in whole
// twips. Leaves the font at 9 points.
double HeaderHeight(PrintDevice& p, int lines) {
    // The line count must match what the report prints: PrintReportHeader takes the two 15-point
    // lines (a blank one and the title) and two 9-point ones (date and file), and the report adds
    // its own blank lines. That makes 4 for the events log with two blanks and 3 for the raw data
    // with one.
    p.SetFontName("Arial");
    p.SetFontSize(15);
    const double h = Whole(2 * p.TextHeight(" "));
    p.SetFontSize(9);
    return Whole(h + lines * p.TextHeight(" "));
}

// The width is measured in the current font, so the font must be set before the call. With
// PrintLineEnd::Stay the next cell can go on the same line.
void PrintCentredOn(PrintDevice& p, double centre, const std::string& text, PrintLineEnd end) {
    p.SetCurrentX(centre - p.TextWidth(text) / 2);
    p.Print(text, end);
}

void Tell(const std::string& text, const std::string& title, int help, int options) {
    ShowMessage(text, title, help, options);
}

const std::string kNoSessions = "There are no sessions selected for printing.";
// Every report tells of a failed printout: without it the end of a failed print would look
// like the end of a printed one.
const std::string kCannotPrint = "An error has occurred which prevents printing.";
const std::string kPageTooSmall =
    "The printer's page is too small for this report.\r\rChoose another paper size or printer.";

}  // namespace

// The body must end its document itself with EndDoc; nothing here does so after it returns. A
// RunTimeError or other std::exception from the body is recorded and stops here, so the caller
// does not learn of it. An empty busy is skipped, and an empty failureText means that no message
// is shown.
void RunPrintout(const char* where, const std::function<void(bool)>& busy,
                 const std::string& failureText, const std::function<void(PrintDevice&)>& body) {
    PrintDevice& p = ports().Printing().Printer();
    if (busy) busy(true);
    try {
        // A document still open from earlier printing is finished first, so that its pages do not
        // mix with this report. Being inside the try, a failure here is handled like one in the
        // body.
        if (p.DocumentOpen()) p.EndDoc();
        body(p);
        if (busy) busy(false);
    } catch (const RunTimeError& e) {
        RecordError(e, where);
        // The body may fail before it has printed anything, for instance when it cannot open its
        // log, so there may be no document to kill. The busy state ends before the message, which
        // waits for the user.
        if (p.DocumentOpen()) p.KillDoc();
        if (busy) busy(false);
        if (!failureText.empty())
            Tell(failureText, "Error", 210, MsgFlags::OK | MsgFlags::IconStop);
    } catch (const std::exception& e) {
        RecordError(e, where);
        if (p.DocumentOpen()) p.KillDoc();
        if (busy) busy(false);
        if (!failureText.empty())
            Tell(failureText, "Error", 210, MsgFlags::OK | MsgFlags::IconStop);
    }
}

// The 7th of March 2024 at 14:05:09 gives "07-Mar-24, 14:05:09".
std::string MediumDateTimeText(const LocalDateTime& now) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    // A month outside 1 to 12 is shown as Jan, which keeps the index inside the table.
    const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    // The second remainder keeps the two year digits from going negative: a year of -1 gives 99.
    std::snprintf(text, sizeof text, "%02d-%s-%02d, %02d:%02d:%02d", now.day, kMonths[month - 1],
                  ((now.year % 100) + 100) % 100, now.hour, now.minute, now.second);
    return text;
}

// Works in whole units and drops a half: a page of 12240 and a text of 3001 give 9239 / 2 = 4619.
// A text wider than the page gives a position of zero or below.
double CentredX(const PrintDevice& p, std::string_view text) {
    const auto paper = static_cast<long long>(Whole(p.PageWidth()));
    const auto width = static_cast<long long>(Whole(p.TextWidth(text)));
    return static_cast<double>((paper - width) / 2);
}

// Leaves the font at 9 points and the colour black, which the events log relies on for its lines;
// the raw data report sets its smaller font again after each call. A page number of 0 prints none.
void PrintReportHeader(PrintDevice& p, std::string_view title, int pageNumber,
                       std::string_view fileLine, const LocalDateTime& now) {
    p.SetFontName("Arial");
    p.SetFontSize(15);
    p.SetForeColor(kBlack);
    p.PrintEmptyLine();
    p.SetCurrentX(CentredX(p, title));
    if (pageNumber > 0) {
        p.Print(title, PrintLineEnd::Stay);
        const std::string number = std::to_string(pageNumber);
        // Against the printable width: on the paper's width it would end in the margin.
        p.SetCurrentX(p.ScaleWidth() - p.TextWidth(number) - 100);
        p.Print(number);
    } else {
        p.Print(title);
    }
    p.SetFontSize(9);
    const std::string date = MediumDateTimeText(now);
    p.SetCurrentX(CentredX(p, date));
    p.Print(date);
    p.SetCurrentX(CentredX(p, fileLine));
    p.Print(fileLine);
}

// Both kinds of slash end a folder name, so "logs\may/a.txt" gives "a.txt". A blank path gives
// "untitled", and a path that ends in a slash gives an empty name.
std::string ReportFileName(const std::string& path) {
    std::string trimmed = Trim(path);
    if (trimmed.empty()) return "untitled";
    const std::size_t slash = trimmed.find_last_of("/\\");
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

void PrintEventsLogReport(std::int32_t logLineCount, const std::function<void(bool)>& busy) {
    GameState& g = gs();
    // Lines gathered during a run must be on disk before the index is measured and the log is
    // read. This stands outside RunPrintout, so a failed write is raised to the caller.
    FlushEventsLog();
    const std::string path = g.EventsLogFileName;
    if (!IsRegularFile(path) || logLineCount <= 0) {
        Tell("There are no logged events to print.", "Print Events Log", 303,
             MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    // The number of lines comes from the index, at 4 bytes a record: 4000 bytes make 1000 lines.
    // The logLineCount passed in only decides whether there is anything to print. A missing index,
    // with a size of -1, gives 0.
    const std::int64_t n = std::max<std::int64_t>(RegularFileSize(EventsLogIndexFor(path)) / 4, 0);
    PrintDevice& p = ports().Printing().Printer();
    const double h = HeaderHeight(p, 4);
    const auto b = static_cast<long long>(Whole(p.ScaleHeight() - h));
    const auto l = static_cast<long long>(Whole(p.TextHeight(" ")));
    const long long perPage = l > 0 ? b / l : 0;
    if (perPage < 2) {
        Tell(kPageTooSmall, "Print Events Log", 303, MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    // A part-filled page counts as a page: 1000 lines at 60 a page give 16 + 1 = 17.
    const long long pages = n / perPage + (n % perPage != 0 ? 1 : 0);
    std::string question = "Number of lines: " + Str(static_cast<double>(n)) +
                           "\r\rNumber of pages: " + Str(static_cast<double>(pages)) + "\r\r" +
                           LangText(g.Language, 142, {});
    // The question shows no printer list, which would name the folder of PDF files: when
    // the printout goes there, one more line says where.
    if (const std::string destination = ports().Printing().FileDestination(); !destination.empty())
        question += "\r" + DoubleAmpersands(destination);
    Tell(question, "Print Events Log", 303,
         MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultYes);
    // Tell returns nothing; the answer is picked up from the shared MsgResult, so it must be read
    // before another message is shown.
    if (g.MsgResult == static_cast<int>(MsgAnswer::No) ||
        g.MsgResult == static_cast<int>(MsgAnswer::Cancel))
        return;
    RunPrintout("frmEventsLog mnuPrint", busy, kCannotPrint, [&](PrintDevice& dev) {
        const FileStream in = OpenFileStreamForReading(path);
        dev.SetFontName("Arial");
        int page = 0;
        const LocalDateTime now = ports().Clock().Now();
        const std::string fileLine = "Events log file:  " + ReportFileName(path);
        std::string line;
        while (ReadLine(in.get(), line)) {
            // ReadLine takes off only the line feed, so the CR of the CR LF pair goes here. For a
            // line of the full permitted length, that CR is the one extra character ReadLine
            // keeps, and dropping it first means that no text is cut.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > kMaxEventsLogLine) line.resize(kMaxEventsLogLine);
            if (dev.ScaleHeight() < dev.CurrentY() + 2 * dev.TextHeight(" ")) {
                dev.NewPage();
                // The sign of page holds the state: positive while a page is being filled, zero or
                // negative when a header is due. The start value 0 becomes 1 - 0 = 1, and after
                // page 3 the value -3 becomes 1 + 3 = 4.
                page = -page;
            }
            if (page < 1) {
                page = 1 - page;
                PrintReportHeader(dev, "Kestrova Events Log", page, fileLine, now);
                dev.PrintEmptyLine();
                dev.PrintEmptyLine();
            }
            const EventsLogLineKind kind = ClassifyEventsLogLine(line);
            dev.SetForeColor(kind == EventsLogLineKind::Plain ? kBlack : kBlue);
            dev.SetCurrentX(100);
            // The conversion comes after the cut to the longest length, so the cut counts
            // single-byte characters and cannot split a UTF-8 sequence.
            dev.Print(Cp1252ToUtf8(line));
        }
        // Without this a read error would look like the end of the log, and a partial printout
        // would be finished as if it were complete.
        if (std::ferror(in.get())) Raise(ErrorNumber::DeviceIoError);
        dev.EndDoc();
    });
}

void PrintSessionsHistogram(const SessionsReportTexts& t) {
    GameState& g = gs();
    const SessionsView& view = sessionsView();
    g.MsgHelpId = 302;
    // SessionsIncluded is a count held as Money, so it is compared with a whole 1 in the same
    // type.
    if (view.SessionsIncluded < Money::FromWhole(1)) {
        Tell(kNoSessions, "Sessions Log", 302, MsgFlags::OK);
        return;
    }
    if (!ConfirmPrint()) return;
    RunPrintout("Print Histogram", {}, kCannotPrint, [&](PrintDevice& p) {
        // A PrintPositiveColor of 0 switches the whole report to black and grey, not just the
        // positive numbers.
        const bool colour = g.PrintPositiveColor != 0;
        const auto& hist = view.SessionsHistogram;
        // The clamp keeps the column a valid index into the histogram. Row 3 holds colours in the
        // raw integer of a Money, not amounts, so the low 24 bits are taken as they are; row 0
        // holds the session counts.
        const int meanColumn = std::clamp(view.SessionsMeanColumn, 0, kHistogramColumns - 1);
        const auto meanColour = static_cast<std::uint32_t>(hist[3][meanColumn].Raw() & 0xFFFFFF);
        PrintReportHeader(p, "Kestrova Sessions Log", 0,
                          "Sessions log file:  " + ReportFileName(t.path), ports().Clock().Now());
        p.PrintEmptyLine();
        p.SetFontSize(9);
        // L is the left edge of the plot, far enough in for the axis labels. From there each
        // column is 18 units wide, and the plot measures 9450 by 4460.
        const double L = Whole(p.TextWidth("B -99,999,999  ") + 100);
        const double M = 100;
        p.SetForeColor(colour ? meanColour : kBlack);
        const double xm = L + 18.0 * meanColumn;
        PrintCentredOn(p, xm, LangText(g.Language, 161, {}), PrintLineEnd::NewLine);
        PrintCentredOn(p, xm, t.current[1], PrintLineEnd::NewLine);
        p.PrintEmptyLine();
        const double T = Whole(p.CurrentY());
        const std::uint32_t pointer = colour ? meanColour : kGrey;
        // The lines build a solid triangle whose tip touches the plot's top edge at the mean
        // column. Each line is one unit higher and one unit wider, up to 160 wide at T - 160.
        for (int i = 0; i <= 160; ++i) p.Line(xm + i / 2.0, T - i, xm - i / 2.0, T - i, pointer);
        // Shading outside the range.
        const std::uint32_t shade = colour ? 0x8888FF : 0xD2D2D2;
        const double s0 = view.SessionsSliders[0], s1 = view.SessionsSliders[1];
        // With sliders at 100 and 200, the shading runs up to L + 1799 and starts again at L +
        // 3618, leaving columns 100 to 200 clear. When the sliders are crossed, the stretch
        // between them is shaded and the two ends stay clear. It comes before the bars, which are
        // painted over it.
        if (s0 <= s1) {
            p.FillBox(L - 1, T, 18 * s0 + L - 1, T + 4460, shade);
            p.FillBox(18 * (s1 + 1) + L, T, L + 9450, T + 4460, shade);
        } else {
            p.FillBox(18 * s0 + L, T, 18 * s1 + L, T + 4460, shade);
        }
        // Two black triangles under the plot mark the sliders, tips at the bottom edge. The second
        // points at the right edge of its column, hence the extra 17, so that the marked range
        // includes that column.
        for (int j = 0; j <= 160; ++j) {
            const double x0 = 18 * s0 + L, x1 = 18 * s1 + L + 17;
            p.Line(x0 + j / 2.0, T + 4460 + j, x0 - j / 2.0, T + 4460 + j, kBlack);
            p.Line(x1 + j / 2.0, T + 4460 + j, x1 - j / 2.0, T + 4460 + j, kBlack);
        }
        if (Val(t.current[9]) > 0) {
            // Columns whose row 3 value is above zero get a line over the full height in that
            // colour. The bars come later and cover the lines where they meet.
            for (int k = 0; k < kHistogramColumns; ++k) {
                if (hist[3][k] <= Money()) continue;
                const auto c = static_cast<std::uint32_t>(hist[3][k].Raw() & 0xFFFFFF);
                p.Line(18.0 * k + L, T, 18.0 * k + L, T + 4460, colour ? c : kGrey);
            }
        }
        // The width is the step of the loop below, which would not end with a step of 0.
        const int w = SafeBarWidth(view.SessionsBarWidth);
        const Money top = CurrencyConversion(t.highGames);
        if (top > Money()) {
            for (int b = 0; b < kHistogramColumns; b += w) {
                Money n;
                // One bar stands for w neighbouring columns, so their counts are added up. The
                // second test stops the last bar at the end of the row when w does not divide the
                // number of columns.
                for (int c = b; c < b + w && c < kHistogramColumns; ++c) n += hist[0][c];
                if (n <= Money()) continue;
                // The height goes in 223 steps of 20 units, which make up the 4460 of the plot. A
                // bar of half the top value gives floor(223 - 111.5) = 111, so it starts at T +
                // 2220; a bar at the top value gives 0 and fills the height.
                const double a =
                    std::floor(223.0 - (Money::FromWhole(223) * n).ToDouble() / top.ToDouble());
                // Ends one unit before the next bar: with w = 5 and b = 10 the bar covers L + 180
                // to L + 269, and the next starts at L + 270.
                const double x2 = 18.0 * (b + w - 1) + L + 17;
                p.FillBox(18.0 * b + L, T + 20 * a, x2, T + 4460, kGrey);
                p.Box(18.0 * b + L, T + 20 * a, x2, T + 4460, kBlack);
            }
        }
        // The frame is drawn after the shading and the bars, which would otherwise paint over its
        // edges.
        p.Box(L - 1, T - 1, L + 9450, T + 4460, kBlack);
        p.SetForeColor(kBlack);
        const std::string topText = FormatNumber(top, "#,#;-#,#;0");
        p.SetCurrentX(L - p.TextWidth(topText) - 100);
        p.SetCurrentY(T - p.TextHeight(topText) / 2);
        p.Print(topText);
        p.SetCurrentX(L - p.TextWidth("0") - 100);
        p.SetCurrentY(T + 4460 - p.TextHeight("0") / 2);
        p.Print("0");
        // The vertical title, one letter a line.
        p.SetCurrentY(T + 2230 - 5 * p.TextHeight("B"));
        for (const char c : std::string("#Sessions")) {
            const std::string letter(1, c);
            p.SetCurrentX(M + p.TextWidth("B") / 2 - p.TextWidth(letter) / 2);
            p.Print(letter);
        }
        // Range legend.
        p.SetCurrentY(T + 4760);
        const double r1 = Whole(p.CurrentY());
        // Prints one row of the legend: the label, a left value, a name and a right value. Only
        // the last of them ends the line, so the next call starts one row lower.
        auto legendRow = [&](const std::string& label, const std::string& left,
                             const std::string& name, const std::string& right, bool rules) {
            const double y = p.CurrentY();
            if (rules) {
                p.Line(L + 1500, y, L + 3000, y, kBlack);
                p.Line(L + 6432, y, L + 7932, y, kBlack);
            }
            // The position is set again after the rules, so that the text does not depend on where
            // drawing a line leaves it.
            p.SetCurrentY(y);
            p.SetForeColor(colour ? PaletteColour(g.PrintPositiveColor) : kBlack);
            p.SetCurrentX(M);
            p.Print(label, PrintLineEnd::Stay);
            p.SetForeColor(SignColour(left, colour));
            p.SetCurrentX(L + 1500);
            p.Print(" " + left, PrintLineEnd::Stay);
            p.SetForeColor(kBlack);
            // 4716 is the middle between the outer edges of the two value boxes, (1500 + 7932) /
            // 2.
            p.SetCurrentX(L + 4716 - static_cast<long long>(Whole(p.TextWidth(name))) / 2);
            p.Print(name, PrintLineEnd::Stay);
            p.SetForeColor(SignColour(right, colour));
            p.SetCurrentX(L + 6432);
            p.Print(" " + right);
        };
        legendRow(t.current[15], t.valueText[0], t.statName, t.valueText[1], false);
        legendRow(t.current[16], t.sdText[0], t.deviationsName, t.sdText[1], true);
        // The boxes can be drawn only now, since their height follows from the rows just printed.
        const double legendBottom = p.CurrentY();
        p.Box(L + 1500, r1, L + 3000, legendBottom, kBlack);
        p.Box(L + 6432, r1, L + 7932, legendBottom, kBlack);
        p.SetCurrentY(legendBottom);
        p.SetForeColor(kBlack);
        // Outcome table.
        p.SetCurrentY(p.CurrentY() + 500);
        const double r2 = Whole(p.CurrentY());
        if (colour) {
            // The empty line serves to measure: it moves the position down one line, and the box
            // is filled from there back up to r2. The position then returns to r2, so that the
            // white headings land on the blue.
            p.PrintEmptyLine();
            p.FillBox(L, p.CurrentY(), L + 3600, r2, kBlue);
            p.SetCurrentY(r2);
            p.SetForeColor(kWhite);
        }
        const double centres[3] = {L + 600, L + 1800, L + 3000};
        for (int i = 0; i < 3; ++i)
            PrintCentredOn(p, centres[i], t.headings[i],
                           i == 2 ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
        p.SetForeColor(kBlack);
        for (int row = 0; row < 4; ++row) {
            const double y = p.CurrentY();
            p.Line(L, y, L + 3600, y, kBlack);
            p.SetCurrentY(y);
            const std::string cells[3] = {t.classes[row], t.sessions[row], t.sessionsPct[row]};
            for (int i = 0; i < 3; ++i)
                PrintCentredOn(p, centres[i], cells[i],
                               i == 2 ? PrintLineEnd::NewLine : PrintLineEnd::Stay);
        }
        // The verticals and the frame need the bottom of the table, so they follow the rows.
        const double tableBottom = p.CurrentY();
        p.Box(L, r2, L + 3600, tableBottom, kBlack);
        p.Line(L + 1200, r2, L + 1200, tableBottom, kBlack);
        p.Line(L + 2400, r2, L + 2400, tableBottom, kBlack);
        // Include column.
        p.SetCurrentY(r2);
        // Starts again at r2, so that this heading and its marks line up with the table's heading
        // and first three rows. The fourth row has no mark, as include covers three outcome
        // classes.
        PrintCentredOn(p, L + 4000, t.headings[3], PrintLineEnd::NewLine);
        for (int i = 0; i < 3; ++i)
            PrintCentredOn(p, L + 4000, t.include[i] ? "X" : "", PrintLineEnd::NewLine);
        // Statistics block.
        p.SetCurrentY(r2);
        for (int i = 0; i < 15; ++i) {
            p.SetForeColor(kBlack);
            const double y = p.CurrentY();
            // The first row needs no rule above it, because the frame drawn afterwards supplies
            // that edge.
            if (i > 0) p.Line(L + 4932, y, L + 9432, y, kBlack);
            p.SetCurrentY(y);
            PrintCentredOn(p, L + 5682, t.statNames[i], PrintLineEnd::Stay);
            p.SetForeColor(SignColour(t.current[i], colour));
            PrintCentredOn(p, L + 7932, t.current[i], PrintLineEnd::NewLine);
        }
        const double statsBottom = p.CurrentY();
        p.Box(L + 4932, r2, L + 9432, statsBottom, kBlack);
        p.Line(L + 6432, r2, L + 6432, statsBottom, kBlack);
        p.EndDoc();
    });
}

void PrintSessionsRawData(const SessionsReportTexts& t, const std::function<void(bool)>& busy) {
    GameState& g = gs();
    const SessionsView& view = sessionsView();
    if (view.SessionsIncluded < Money::FromWhole(1)) {
        Tell(kNoSessions, "Sessions Log", 302, MsgFlags::OK);
        return;
    }
    PrintDevice& p = ports().Printing().Printer();
    const double h = HeaderHeight(p, 3);
    // Rows are printed at 6 points, so the block widths and the row height are measured in that
    // size, after the header's height was taken in its own.
    p.SetFontSize(6);
    const double w1 = Whole(p.TextWidth("9999999999999"));
    const double m = Whole(p.TextWidth("$ Bets Decided (Handle) ") + w1);
    // The blocks fill the printable width (the paper's width would put the last one in
    // the margin).
    const auto across =
        static_cast<long long>(Whole(p.ScaleWidth())) / static_cast<long long>(m + 200);
    const auto rowHeight = static_cast<long long>(Whole(p.TextHeight(" ")));
    const long long rows =
        rowHeight > 0 ? static_cast<long long>(Whole(p.ScaleHeight() - h)) / rowHeight : 0;
    // A page that cannot hold a header and two rows (a block's heading and one session),
    // or one block, gets a message: the sessions would be printed off the page.
    if (across < 1 || rows < 2) {
        Tell(kPageTooSmall, "Print Sessions Log Raw Data", 302, MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    const auto included = static_cast<long long>(view.SessionsIncluded.Raw() / Money::kScale);
    // Rounds up: 1000 sessions in 6 blocks of 90 rows give (1000 + 539) / 540 = 2 pages.
    const long long pages = (included + across * rows - 1) / (across * rows);
    Tell("Number of sessions: " + Str(static_cast<double>(included)) + "\r\rNumber of pages: " +
             Str(static_cast<double>(pages)) + "\r\r" + LangText(g.Language, 142, {}),
         "Print Sessions Log Raw Data", 302,
         MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultYes |
             MsgFlags::PrinterList | MsgFlags::Centred);
    if (g.MsgResult == static_cast<int>(MsgAnswer::No) ||
        g.MsgResult == static_cast<int>(MsgAnswer::Cancel))
        return;
    RunPrintout("Print RawData", busy, kCannotPrint, [&](PrintDevice& dev) {
        const bool colour = g.PrintPositiveColor != 0;
        // Centres the blocks in the printable width; there is one gap fewer than blocks. For 6
        // blocks of 1700 in 11520 that leaves (11520 - 10200 - 1000) / 2 = 160 on each side.
        const double left = Whole((dev.ScaleWidth() - static_cast<double>(across) * m -
                                   static_cast<double>(across - 1) * 200) /
                                  2);
        SessionsFilter filter{t.stat, t.include};
        // The statistic is used as a field index into each record, so a number outside 0 to 31
        // stops the printout before the first page.
        if (filter.stat < 0 || filter.stat > 31) Raise(ErrorNumber::SubscriptOutOfRange);
        SessionsLogReader reader(t.path);
        const LocalDateTime now = ports().Clock().Now();
        const std::string fileLine = "Sessions log file:  " + ReportFileName(t.path);
        int page = 0;
        double x = left, top = 0;
        bool blockTop = true;
        // Frames the current block from top down to the present position. It captures x and top by
        // reference, so it must run before either changes or a new page begins.
        auto closeBlock = [&] {
            dev.Box(x + m, top, x, dev.CurrentY(), kBlack);
            dev.Line(x + w1, top, x + w1, dev.CurrentY(), kBlack);
        };
        CurrencyRecord r;
        for (std::int64_t s = 1; s <= reader.Count(); ++s) {
            reader.Read(s, r);
            // Sessions are chosen by outcome class, from field 8 against the break-even bounds.
            // Those left out still count in s, so the printed numbers are positions in the log and
            // may have gaps.
            if (!filter.include[static_cast<std::size_t>(
                    OutcomeClass(r.Get(8), view.BreakEvenLow, view.BreakEvenHigh))])
                continue;
            dev.SetCurrentX(x);
            if (page > 0 && dev.ScaleHeight() < dev.CurrentY() + 2 * dev.TextHeight(" ")) {
                closeBlock();
                x += m + 200;
                // When the next block would pass the right edge, printing goes on at the left of a
                // new page; otherwise the position goes back up to top, beside the block just
                // closed.
                if (x + m > dev.ScaleWidth()) {
                    x = left;
                    page = -page;
                    dev.NewPage();
                } else {
                    dev.SetCurrentX(x);
                    dev.SetCurrentY(top);
                }
                blockTop = true;
            }
            // Uses the same sign rule for page as the events log. The header leaves the font at 9
            // points, so 6 is set again before top is taken; every block on this page then starts
            // at that height.
            if (page <= 0) {
                page = 1 - page;
                PrintReportHeader(dev, "Kestrova Sessions Log", page, fileLine, now);
                dev.PrintEmptyLine();
                dev.SetFontSize(6);
                dev.SetCurrentX(x);
                top = Whole(dev.CurrentY());
                blockTop = true;
            }
            // Each block gets its own headings, over a blue band when printing in colour.
            if (blockTop) {
                if (colour) {
                    dev.PrintEmptyLine();
                    dev.FillBox(x, dev.CurrentY(), x + m, top, kBlue);
                    dev.SetCurrentY(top);
                    dev.SetForeColor(kWhite);
                } else {
                    dev.SetForeColor(kBlack);
                }
                PrintCentredOn(dev, x + w1 / 2, "Session #", PrintLineEnd::Stay);
                PrintCentredOn(dev, x + w1 + (m - w1) / 2, t.statName, PrintLineEnd::NewLine);
                blockTop = false;
            }
            dev.SetForeColor(kBlack);
            const double y = dev.CurrentY();
            dev.Line(x + m, y, x, y, kBlack);
            dev.SetCurrentY(y);
            PrintCentredOn(dev, x + w1 / 2, NumberText(static_cast<double>(s)), PrintLineEnd::Stay);
            const std::string value = NumberText(r.Get(filter.stat));
            dev.SetForeColor(SignColour(value, colour));
            PrintCentredOn(dev, x + w1 + (m - w1) / 2, value, PrintLineEnd::NewLine);
        }
        // When no session passed the filter, page is still 0 and there is no block to frame.
        if (page > 0) closeBlock();
        dev.EndDoc();
    });
}

}  // namespace kv
