// The printed reports of the two logs, and the page header every report shares: the
// title at 15 points (with the page number at the right when there are pages), the
// date in the medium form and the time, and the file's name, at 9 points, each centred
// on the paper.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ports/clock_port.h"

namespace kv {

class PrintDevice;

// "17-Dec-26, 14:05:09".
std::string MediumDateTimeText(const LocalDateTime& now);
// x of a text centred on the paper: (paper width - text width) \ 2.
double CentredX(const PrintDevice& p, std::string_view text);
// The header lines; pageNumber 0 prints none. Leaves the font at 9 points.
void PrintReportHeader(PrintDevice& p, std::string_view title, int pageNumber,
                       std::string_view fileLine, const LocalDateTime& now);

// Runs a printout on the printer object: a document still open is ended first; a failure
// abandons the document, restores the pointer and is recorded under `where`, then told
// with `failureText` (when not empty). `busy(true)` shows the wait pointer.
void RunPrintout(const char* where, const std::function<void(bool)>& busy,
                 const std::string& failureText, const std::function<void(PrintDevice&)>& body);

// The file's name after its last separator, or "untitled" for no path.
std::string ReportFileName(const std::string& path);

// The events log window's Print: asks with the line and page counts, then prints the
// whole log. `busy(true)` shows the wait pointer, `busy(false)` the normal one.
void PrintEventsLogReport(std::int32_t logLineCount, const std::function<void(bool)>& busy);

// What the sessions reports read of the sessions log window.
struct SessionsReportTexts {
    std::string statName;                 // lblRaw(10)
    std::string deviationsName;           // lblRaw(9)
    std::array<std::string, 4> headings;  // lblRaw(3), lblRaw(2), lblRaw(5), lblRaw(4)
    std::array<std::string, 4> classes;   // Label1(0 to 3)
    std::array<std::string, 4> sessions, sessionsPct;
    std::array<std::string, 15> statNames;  // lblStatName(0 to 14)
    std::array<std::string, 17> current;    // lblCurrent(0 to 16)
    std::array<std::string, 2> valueText, sdText;
    std::string highGames;
    std::array<bool, 3> include{true, true, true};
    int stat = 0;
    int language = 0;
    std::string path;
};

// The histogram report (one page) from sessionsView() and the window's texts.
void PrintSessionsHistogram(const SessionsReportTexts& texts);
// The raw data report: asks with the counts, then prints the included sessions in
// blocks across the pages.
void PrintSessionsRawData(const SessionsReportTexts& texts, const std::function<void(bool)>& busy);

}  // namespace kv
