/*
 * Prints bankroll graphs as blocks stacked down a sheet, each starting where the printer's current
 * row was left by the one before. GraphsOnPage in the game state ties the calls together: at 0 a
 * block prints the sheet's heading first, and when it reaches GraphsPerPage the document is sent
 * and the count starts again. A block works out its first roll and ring slot, then turns amounts
 * into rows through the graph's top and scale. Ending the job prints rolls made since the last
 * printout and closes a sheet that is only partly filled.
 */
#include "stats/bankroll_printout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ports/ports.h"
#include "ports/stat_windows.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Room for 525 columns 18 twips apart: the last one stands at 9450, and 18 more keep it off the
// right edge of the frame.
constexpr double kGraphWidth = 9468;
constexpr const char* kWhere = "Print Bankroll Graph";

// The graph unit of an amount (10 twips each), as a double: never cast out of range.
double Unit(const BankrollGraph& graph, Money value) {
    // Units count downwards from the top, and the frame is 300 of them high. With top 150 and
    // scale 1, an amount of 100 is unit 50, drawn 500 twips below the frame's upper edge.
    return std::nearbyint((graph.GraphTop.ToDouble() - value.ToDouble()) /
                          graph.GraphScale.ToDouble());
}
// Holds the plot and its fill inside the 300-unit frame: an amount off the scale runs along the
// edge.
double Clamped(double unit) { return std::clamp(unit, 0.0, 299.0); }

double HalfHeightOfB(PrintDevice& printer) {
    return std::trunc(std::nearbyint(printer.TextHeight("B")) / 2);
}

// Money as plain text: no grouping, decimals only when not whole.
std::string PlainAmount(Money value) {
    return FormatNumber(value, value.IsWhole() ? "0" : "0.####");
}

// The text is measured in the font set at the time of the call, so the size has to be chosen
// before it.
void PrintEndingAt(PrintDevice& printer, const std::string& text, double right, PrintLineEnd end) {
    printer.SetCurrentX(right - printer.TextWidth(text));
    printer.Print(text, end);
}

}  // namespace

GraphSpan PrintedSpan(const BankrollGraph& graph, bool asDisplayed) {
    const int pos = gs().BRHistoryPos;
    const std::int64_t n = gs().SessionRolls();
    GraphSpan span;
    // The ring holds two pages, slots 1 to 525 and 526 to 1050; the page being filled is the one
    // that holds the latest slot.
    const int pageSlot = pos <= kGraphPage ? 1 : kGraphPage + 1;
    if (!asDisplayed) {
        // Rounds up to the page the latest roll lies on: 525 rolls give page 1 and first roll 1,
        // 526 give page 2 and first roll 526. No rolls would give page 0, so that is raised to 1.
        std::int64_t p = (n + kGraphPage - 1) / kGraphPage;
        if (p < 1) p = 1;
        span.firstRoll = kGraphPage * p - (kGraphPage - 1);
        span.firstSlot = pageSlot;
        return span;
    }
    span.firstRoll = graph.FirstRollOnPage;
    if (graph.PlotType == 0)
        span.firstSlot = pageSlot;
    else if (pos > kGraphPage - 1)
        span.firstSlot = pos - (kGraphPage - 1);
    else
        span.firstSlot = n <= kGraphPage ? 1 : pos + kGraphPage + 1;
    return span;
}

void PrintGraphBlock(PrintDevice& printer, const BankrollGraph& graph, bool asDisplayed,
                     const PrintHeading& heading) {
    const GameState& g = gs();
    const int seat = graph.GraphPlayer;
    const std::int64_t n = gs().SessionRolls();
    const int pos = g.BRHistoryPos;
    const GraphSpan span = PrintedSpan(graph, asDisplayed);
    const std::uint32_t positive = PrintPaletteColour(g.PrintPositiveColor);
    const std::uint32_t negative = PrintPaletteColour(g.PrintNegativeColor);
    const auto signColour = [&](Money v) { return v < Money() ? negative : positive; };

    printer.SetFontName("Arial");
    printer.SetFontBold(false);
    printer.SetFontSize(9);
    printer.SetForeColor(kPrintBlack);
    // Measured at size 9, before the heading switches to 15, so that the left margin is the same
    // for the first block on a sheet and the later ones.
    const double x0 = std::nearbyint(printer.TextWidth("B -10,000,000  ") + 100);
    if (g.GraphsOnPage == 0) {
        printer.SetFontSize(15);
        printer.PrintEmptyLine();
        // Centred on the sheet's whole width.
        const auto centred = [&printer](const std::string& text) {
            printer.SetCurrentX(
                CentredLineX(printer, text, {.onPaperWidth = true, .wholeDifference = true}));
            printer.Print(text);
        };
        centred("Kestrova Bankroll");
        printer.SetFontSize(9);
        centred(heading.dateTime);
        printer.PrintEmptyLine();
    }
    printer.SetFontSize(9);
    printer.PrintEmptyLine();
    printer.SetCurrentX(x0);
    printer.Print("Player:  " + g.PlayerNames(seat), PrintLineEnd::Stay);
    std::string path = heading.gameFile;
    const std::string file = path.empty() ? std::string() : FileNameFromPath(path);
    PrintEndingAt(printer, "Game file:  " + (file.empty() ? std::string("untitled") : file),
                  x0 + kGraphWidth, PrintLineEnd::NewLine);
    printer.SetCurrentX(x0);
    const Money amounts[3] = {g.HighBankroll(Column(seat, kCurrentSession)), g.Bankroll(seat),
                              g.LowBankroll(Column(seat, kCurrentSession))};
    const char* captions[3] = {"High:  ", "  Current:  ", "  Low:  "};
    for (int i = 0; i < 3; ++i) {
        printer.SetForeColor(kPrintBlack);
        printer.Print(captions[i], PrintLineEnd::Stay);
        printer.SetForeColor(signColour(amounts[i]));
        printer.Print(FormatNumber(amounts[i], "#,#.##;-#,#.##;0"), PrintLineEnd::Stay);
    }
    printer.SetForeColor(kPrintBlack);
    // Without a positive rate the hours print as 0 instead of dividing by zero.
    const double hours =
        g.RollsPerHour > Money() ? static_cast<double>(n) / g.RollsPerHour.ToDouble() : 0;
    PrintEndingAt(printer,
                  FormatNumber(static_cast<double>(n), "#,#;-#,#;0") + " rolls @ " +
                      PlainAmount(g.RollsPerHour) +
                      " rolls/hr = " + FormatNumber(hours, "#,#.0###;-#;0") + " sim hrs",
                  x0 + kGraphWidth, PrintLineEnd::NewLine);
    // The half line leaves room for the top scale label, which is centred on the frame's upper
    // edge.
    const double y0 = printer.CurrentY() + HalfHeightOfB(printer);

    // Frame, grid and scale.
    printer.Box(x0, y0, x0 + kGraphWidth, y0 + 3000, kPrintBlack);
    printer.SetFontSize(7);
    // Lines lie 500 twips apart, which is 50 units. With top 150 and scale 1 the labels run 150,
    // 100, 50, 0, -50, -100, -150; hiding the grid drops only the five inner lines, not their
    // labels.
    for (int k = 0; k <= 6; ++k) {
        if (k == 0 || k == 6 || graph.ShowGridLines)
            printer.Line(x0, y0 + 500 * k, x0 + kGraphWidth, y0 + 500 * k, kPrintBlack);
        printer.SetCurrentY(y0 + 500 * k - HalfHeightOfB(printer));
        PrintEndingAt(printer, GraphNumber(graph.GraphTop - graph.GraphScale * (50 * k)), x0 - 100,
                      PrintLineEnd::NewLine);
    }
    // Axis titles and roll numbers.
    printer.SetFontSize(9);
    // The word has eight letters, so starting four line heights above the frame's middle centres
    // it.
    printer.SetCurrentY(y0 + 1500 - 4 * printer.TextHeight("B"));
    for (const char letter : std::string("BANKROLL")) {
        const std::string text(1, letter);
        printer.SetCurrentX(100 + printer.TextWidth("B") / 2 - printer.TextWidth(text) / 2);
        printer.Print(text);
    }
    printer.SetCurrentY(y0 + 3100);
    printer.SetCurrentX(x0 + 4725 - std::trunc(std::nearbyint(printer.TextWidth("ROLLS")) / 2));
    printer.Print("ROLLS", PrintLineEnd::Stay);
    printer.SetFontSize(7);
    printer.SetCurrentX(x0);
    printer.Print(GraphNumber(span.firstRoll), PrintLineEnd::Stay);
    PrintEndingAt(printer, GraphNumber(span.firstRoll + 524), x0 + kGraphWidth,
                  PrintLineEnd::NewLine);
    // Taken now because the reference lines move the current row about; this is where the block
    // ends unless they add text below.
    double end = std::trunc(printer.CurrentY() + 400);
    printer.SetFontSize(9);

    // The plot.
    if (pos > 0) {
        struct Point {
            int i;
            double b, r;
        };
        std::vector<Point> points;
        int slot = span.firstSlot;
        for (int i = 1; i <= kGraphPage; ++i) {
            const Money reference =
                graph.ShowAverage ? g.BRAverageHistory(seat, slot) : g.InvestedBankroll(seat);
            points.push_back({i, Clamped(Unit(graph, g.BRHistory(seat, slot))),
                              Clamped(Unit(graph, reference))});
            // Stopping at the latest slot leaves the rest of an unfinished page blank and keeps
            // old slots of the ring out of the plot.
            if (slot == pos) break;
            slot = slot == kGraphRing ? 1 : slot + 1;
        }
        printer.SetDrawWidth(3);
        // The fill goes down before the plot so that the line lies on top. Plain has e equal to r,
        // leaving only the reference itself; Striped skips odd columns. Rows grow downwards, so b
        // < r means the bankroll is above its reference.
        for (const Point& p : points) {
            if (graph.GraphStyle == 1 && p.i % 2 != 0) continue;
            const double e = graph.GraphStyle == 0 ? p.r : p.b;
            const double x = x0 + 18.0 * p.i;
            printer.FillBox(x, y0 + 10 * p.r, x, y0 + 10 * e, p.b < p.r ? positive : negative);
        }
        printer.SetDrawWidth(5);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double x = x0 + 18.0 * points[k].i, y = y0 + 10 * points[k].b;
            if (k == 0)
                printer.Point(x, y, positive);
            else
                printer.Line(x0 + 18.0 * points[k - 1].i, y0 + 10 * points[k - 1].b, x, y,
                             positive);
        }
        printer.SetDrawWidth(1);
    }

    // The reference lines.
    if (graph.ShowRefLines) {
        printer.SetFontSize(7);
        printer.SetDrawStyle(PrintPenStyle::Dot);
        const int positions[2] = {graph.RefRolls1, graph.RefRolls2};
        const bool averages[2] = {graph.RefUsesAverage1, graph.RefUsesAverage2};
        const std::uint32_t colours[2] = {positive, negative};
        const double valueY[2] = {y0 + 250, y0 + 2750};
        const double rollX[2] = {x0 + 2362, x0 + 7087};
        Money values[2];
        bool made[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            const int p = positions[k];
            printer.SetForeColor(colours[k]);
            // Index p stands for roll firstRoll + p: with first roll 526 and p 174 the line needs
            // roll 700. Before that roll, the upright line and its roll number still print, but no
            // value is read.
            if (n >= span.firstRoll + p && pos > 0) {
                int slot = span.firstSlot + p;
                // A Scroll span can cross the end of the ring: first slot 626 with p 524 gives
                // 1150, which is slot 100.
                if (slot > kGraphRing) slot -= kGraphRing;
                values[k] = averages[k] ? (graph.ShowAverage ? g.BRAverageHistory(seat, slot)
                                                             : g.InvestedBankroll(seat))
                                        : g.BRHistory(seat, slot);
                made[k] = true;
                // Not held inside the frame: a value off the graph prints its line where it lies.
                const double unit = Unit(graph, values[k]);
                printer.Line(x0 + 18, y0 + 10 * unit, x0 + 9450, y0 + 10 * unit, colours[k]);
                printer.SetCurrentY(valueY[k] - HalfHeightOfB(printer));
                printer.SetCurrentX(100);
                printer.Print(GraphNumber(values[k]));
            }
            printer.Line(x0 + 18.0 * (p + 1), y0, x0 + 18.0 * (p + 1), y0 + 3000, colours[k]);
            printer.SetCurrentY(y0 + 3100);
            const std::string roll = GraphNumber(span.firstRoll + p);
            printer.SetCurrentX(rollX[k] - std::trunc(std::nearbyint(printer.TextWidth(roll)) / 2));
            printer.Print(roll);
        }
        printer.SetForeColor(positive);
        // Goes back to the row just below the roll numbers, since the labels above were printed at
        // rows of their own.
        printer.SetCurrentY(end - 400);
        printer.PrintEmptyLine();
        printer.SetCurrentX(100);
        std::string line = "Reference line differences:  Rolls:  " +
                           std::to_string(std::abs(graph.RefRolls1 - graph.RefRolls2)) + "    ";
        // The difference needs both values; while either roll is still to come, only the distance
        // in rolls is printed.
        if (made[0] && made[1])
            line += "Bankroll:  " +
                    GraphNumber(Money::FromDouble(std::fabs((values[0] - values[1]).ToDouble())));
        printer.Print(line);
        printer.SetCurrentX(100);
        printer.Print(graph.AverageRolls > 0
                          ? std::to_string(graph.AverageRolls) + " roll moving average"
                          : std::string("Moving average of all rolls of the session"));
        end = std::trunc(printer.CurrentY() + 400);
        printer.SetFontSize(9);
        printer.SetDrawStyle(PrintPenStyle::Solid);
    }
    printer.SetForeColor(kPrintBlack);
    // The next block on the sheet starts from this row, so it has to lie below whatever was
    // printed last.
    printer.SetCurrentY(end);
}

void PrintGraph(BankrollGraph& graph, bool asDisplayed) {
    GameState& g = gs();
    const auto notice = [&g](const std::string& text) {
        g.MsgText = text;
        g.MsgTitle = "Bankroll Graph";
        g.MsgHelpId = 310;
        g.MsgOptions = 0;
        ShowMessage(0);
        ports().Clock().DoEvents();
    };
    try {
        notice("Preparing output for printer.\r\r");
        PrintDevice& printer = ports().Printing().Printer();
        PrintGraphBlock(printer, graph, asDisplayed, CurrentPrintHeading());
        // Counted only once the block has printed without an error, so a failed one takes no place
        // on the sheet.
        g.GraphsOnPage += 1;
        if (g.GraphsOnPage >= g.GraphsPerPage) {
            notice("Sending output to printer.\r\rStandby . . .");
            printer.EndDoc();
            g.GraphsOnPage = 0;
        }
        UnloadMessageBox();
        // EndPrintJob compares this with the session's rolls to tell whether there is anything
        // newer to print.
        g.LastAutoPrintRoll = static_cast<std::int32_t>(gs().SessionRolls());
    } catch (const RunTimeError& e) {
        RecordError(e, kWhere);
        // A zero scale would fail again at the next attempt, so it becomes 1. Both handlers also
        // take down the notice, which would otherwise stay up.
        if (e.number() == ErrorNumber::DivisionByZero) graph.GraphScale = Money::FromWhole(1);
        UnloadMessageBox();
    } catch (const std::exception& e) {
        RecordError(e, kWhere);
        UnloadMessageBox();
    }
}

void EndPrintJob() {
    GameState& g = gs();
    // Comes before the document is closed, so that graphs printed here can still join the open
    // sheet.
    if (g.LastAutoPrintRoll < gs().SessionRolls()) AutoPrintOpenBankrollGraphs(ports().Windows());
    GuardedStep("End Print Job", [] {
        PrintDevice& printer = ports().Printing().Printer();
        // A sheet that filled up was already sent by PrintGraph, so the document may no longer be
        // open.
        if (printer.DocumentOpen()) printer.EndDoc();
    });
    g.GraphsOnPage = 0;
}

}  // namespace kv
