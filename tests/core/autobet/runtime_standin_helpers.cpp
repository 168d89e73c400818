// Temporary stand-ins for the run-time conversions the compiler uses, until the run-time
// library's own implementations are merged. Removed with that merge.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace kv {

namespace {
inline bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

// Scans by hand because strtod would also accept text that merely starts with a number. After the
// trim it allows a sign, digits with at most one point and an exponent marked e or d, and anything
// left over fails. So "1d3" and ".5" pass, while "1e", "." and "" do not.
bool IsNumeric(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlankChar(text[b])) ++b;
    while (e > b && IsBlankChar(text[e - 1])) --e;
    text = text.substr(b, e - b);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    bool dot = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') ++digits;
        else if (text[i] == '.' && !dot) dot = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int exp = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++exp;
        if (exp == 0) return false;
    }
    if (i != text.size()) return false;
    // strtod knows no d exponent, hence the copy with e. The finite test turns away a well-formed
    // number too large for a double, such as 1e999.
    std::string s(text);
    for (char& c : s)
        if (c == 'd' || c == 'D') c = 'e';
    return std::isfinite(std::strtod(s.c_str(), nullptr));
}

// Blanks go wherever they stand, so "1 2" gives 12. strtod stops at the first character it cannot
// use: "5abc" gives 5, and text without a leading number gives 0.
double Val(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!IsBlankChar(c)) s += (c == 'd' || c == 'D') ? 'e' : c;
    if (s.find_first_of("xXpPnNiI") != std::string::npos) {
        // strtod would read hexadecimal, inf and nan; the run time does not.
        std::size_t cut = s.find_first_of("xXpPnNiI");
        s.erase(cut);
    }
    const double v = std::strtod(s.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

std::string NumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string s = buffer;
    // 0.5 becomes ".5" and -0.5 becomes "-.5"; a plain "0" has no point and stays.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

std::int32_t CLng(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    // The range test follows the rounding, so 2147483647.4 still fits, and precedes the cast,
    // which is undefined out of range.
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(r);
}

}  // namespace kv

namespace kv {
std::string Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlankChar(text[b])) ++b;
    while (e > b && IsBlankChar(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}
}  // namespace kv
