/*
 * Builds the date and clock texts of printouts from a LocalDateTime, replacing or folding fields
 * out of range instead of failing on them.
 */
#include "runtime/date_text.h"

#include <ctime>
#include <locale>
#include <sstream>

namespace kv {

std::string MediumDate(const LocalDateTime& when) {
    std::tm tm{};
    tm.tm_mday = when.day;
    // std::tm counts months from 0, so December is 11; a month outside 1 to 12 becomes January.
    tm.tm_mon = when.month >= 1 && when.month <= 12 ? when.month - 1 : 0;
    tm.tm_year = when.year - 1900;
    std::ostringstream out;
    // The system's language when the machine names one; the classic names otherwise.
    try {
        out.imbue(std::locale(""));
    } catch (const std::exception&) {
        out.imbue(std::locale::classic());
    }
    auto twoDigits = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    out << twoDigits(when.day >= 1 && when.day <= 31 ? when.day : 1) << '-';
    std::use_facet<std::time_put<char>>(out.getloc()).put(out, out, ' ', &tm, 'b');
    // The second remainder brings a negative year into 0 to 99: -1 gives 99, 2026 gives 26.
    out << '-' << twoDigits(((when.year % 100) + 100) % 100);
    return out.str();
}

std::string LongTime24(const LocalDateTime& when) {
    auto twoDigits = [](int v) {
        v = v < 0 ? 0 : v % 100;
        return std::string(v < 10 ? "0" : "") + std::to_string(v);
    };
    return twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second);
}

}  // namespace kv
