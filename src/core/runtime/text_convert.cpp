/*
 * Converts between typed text, numbers and amounts. ScanNumber reads the number at the start of a
 * text and reports where it stopped; Val accepts whatever follows, while IsNumeric and
 * CurrencyConversion insist that the scan reached the end of the trimmed text. Decimal digits
 * travel as a DecimalNumber and become a double or a Money only in the last step, so an amount is
 * not rounded through a double. NumberText and Str go the other way, and NumericKeyPress decides
 * key by key what may enter an amount box.
 */
#include "text_convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "compose_text.h"
#include "decimal_number.h"
#include "run_time_error.h"
#include "utf8.h"

namespace kv {
namespace {

// The blanks Val strips wherever they stand.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// The blanks allowed around a whole number.
bool IsOuterBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Takes an int so that the -1 Cursor::Peek returns at the end of the text can be passed in and
// fails the test.
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The most that 32 bits hold: "&HFFFFFFFF" still fits, "&H100000000" does not.
constexpr std::uint64_t kRadixLimit = 0xFFFFFFFFu;

// What a scan found; kind tells whether decimal or radixValue counts. None goes with end 0, and
// radixValue is meaningful only while radixTooLarge is false.
struct ScannedNumber {
    enum class Kind { None, Decimal, Radix } kind = Kind::None;
    DecimalNumber decimal;
    std::uint64_t radixValue = 0;
    bool radixTooLarge = false;
    std::size_t end = 0;  // first character not taken
};

// With both off, as IsNumeric scans, "1,000" stops at the comma and is not numeric, though
// CurrencyConversion reads it as 1000.
struct ScanOptions {
    bool skipBlanks = false;  // Val: blanks are ignored anywhere
    bool thousands = false;   // "," allowed between the digits of the whole part
};

// Peek steps over blanks before it looks, so Next must follow a Peek that returned a character.
// Pos then stands just behind that character, and blanks not yet peeked over stay outside
// ScannedNumber::end.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skip_(skipBlanks) {}
    int Peek() {
        if (skip_) {
            while (pos_ < text_.size() && IsValBlank(text_[pos_])) ++pos_;
        }
        // The cast keeps bytes from 128 up positive, apart from the -1 that marks the end.
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    void Next() { ++pos_; }
    std::size_t Pos() const { return pos_; }
    void Reset(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    bool skip_;
    std::size_t pos_ = 0;
};

// A digit too large for the base gives -1 just as a non-digit does, so "&O18" reads as 1 and stops
// at the 8.
int RadixDigit(int c, int base) {
    int d = -1;
    if (IsDigit(c))
        d = c - '0';
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    return d < base ? d : -1;
}

// Reads the number at the start of text: an optional sign, then "&H"/"&O" with
// hexadecimal or octal digits, or digits with at most one "." and an optional
// exponent (E or D, optional sign, at least one digit).
ScannedNumber ScanNumber(std::string_view text, ScanOptions options) {
    ScannedNumber result;
    Cursor c(text, options.skipBlanks);
    int ch = c.Peek();
    bool negative = false;
    if (ch == '+' || ch == '-') {
        negative = ch == '-';
        c.Next();
        ch = c.Peek();
    }
    if (ch == '&') {
        // A minus before "&" gives no number, so Val reads "-&H10" as 0; a plus is passed over.
        if (negative) return result;
        c.Next();
        ch = c.Peek();
        const int base = (ch == 'H' || ch == 'h') ? 16 : (ch == 'O' || ch == 'o') ? 8 : 0;
        if (base == 0) return result;
        c.Next();
        bool any = false;
        for (ch = c.Peek(); RadixDigit(ch, base) >= 0; ch = c.Peek()) {
            any = true;
            // Adding stops once the limit is crossed, so the 64-bit value cannot wrap however many
            // digits follow; they are still consumed and counted into end.
            if (!result.radixTooLarge) {
                result.radixValue = result.radixValue * static_cast<unsigned>(base) +
                                    static_cast<unsigned>(RadixDigit(ch, base));
                if (result.radixValue > kRadixLimit) result.radixTooLarge = true;
            }
            c.Next();
            result.end = c.Pos();
        }
        if (any) result.kind = ScannedNumber::Kind::Radix;
        return result;
    }

    std::string digits;
    std::int64_t fractionDigits = 0;
    bool any = false;
    // A comma is taken only after a first digit and leaves no trace in digits. Its place is not
    // checked: "1,2,3" gives 123.
    for (;; ch = c.Peek()) {
        if (IsDigit(ch)) {
            digits += static_cast<char>(ch);
            any = true;
        } else if (!(options.thousands && ch == ',' && any)) {
            break;
        }
        c.Next();
        result.end = c.Pos();
    }
    if (ch == '.') {
        c.Next();
        // A point after digits belongs to the number even with nothing behind it, so "5." is taken
        // whole. A point without a digit on either side ends as None below.
        if (any) result.end = c.Pos();
        for (ch = c.Peek(); IsDigit(ch); ch = c.Peek()) {
            digits += static_cast<char>(ch);
            ++fractionDigits;
            any = true;
            c.Next();
            result.end = c.Pos();
        }
    }
    if (!any) {
        result.end = 0;
        return result;
    }
    std::int64_t exponent = 0;
    if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') {
        const std::size_t mark = c.Pos();
        c.Next();
        ch = c.Peek();
        bool expNegative = false;
        if (ch == '+' || ch == '-') {
            expNegative = ch == '-';
            c.Next();
            ch = c.Peek();
        }
        if (IsDigit(ch)) {
            for (; IsDigit(ch); ch = c.Peek()) {
                // The cap keeps the exponent below 10^10, far from overflowing 64 bits, while the
                // remaining digits are still consumed.
                if (exponent < 1000000000) exponent = exponent * 10 + (ch - '0');
                c.Next();
                result.end = c.Pos();
            }
            if (expNegative) exponent = -exponent;
        } else {
            c.Reset(mark);  // "1e" is the number 1 followed by other text
        }
    }
    result.kind = ScannedNumber::Kind::Decimal;
    result.decimal.negative = negative;
    result.decimal.digits = std::move(digits);
    // Each fraction digit lowers the exponent by one: "12.50e3" has digits 1250 and exponent 3 - 2
    // = 1, which is 12500.
    result.decimal.exponent = exponent - fractionDigits;
    Normalize(result.decimal);
    return result;
}

// The double nearest a decimal number; false when it is beyond the double range.
bool DecimalToDouble(const DecimalNumber& number, double& out) {
    out = 0;
    if (number.IsZero()) return true;
    const std::int64_t point = number.PointPosition();
    // The largest double, about 1.8 x 10^308, has 309 digits before its point, and the smallest,
    // about 4.9 x 10^-324, lies well above the lower cut. Values near either end are left for
    // from_chars to decide.
    if (point > 310) return false;
    if (point < -330) return true;  // below the smallest double
    std::string text = number.digits + "e" + std::to_string(number.exponent);
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code; digits before the decimal
        // point mean too large, otherwise the value becomes 0.
        if (point > 0) return false;
        value = 0;
    } else if (r.ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = number.negative ? -value : value;
    return true;
}

// "&H" and "&O" numbers of up to 16 bits read as a 16-bit integer, longer ones as
// a 32-bit integer (so "&HFFFF" is -1).
std::int64_t RadixValue(std::uint64_t value) {
    // The value decides, not the count of digits: "&H0000FFFF" is -1 as well, while "&H10000" is
    // 65536.
    if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::string_view TrimOuter(std::string_view text) {
    while (!text.empty() && IsOuterBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsOuterBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The fixed-point text of a decimal number: ".5", "12.25", "-3".
std::string PlainText(const DecimalNumber& number) {
    if (number.IsZero()) return "0";
    std::string out = number.negative ? "-" : "";
    // Counts the digits before the decimal point: digits 1225 give "12.25" for 2, ".01225" for -1
    // and "122500" for 6.
    const std::int64_t point = number.PointPosition();
    const auto size = static_cast<std::int64_t>(number.digits.size());
    if (point <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-point), '0');
        out += number.digits;
    } else if (point >= size) {
        out += number.digits;
        out.append(static_cast<std::size_t>(point - size), '0');
    } else {
        out += number.digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += number.digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

}  // namespace

// Blanks inside the number are skipped and text after it is ignored, so "1 2.5x" gives 12.5. Text
// without a number gives 0; a number out of range raises Overflow.
double Val(std::string_view text) {
    const ScannedNumber n = ScanNumber(text, {.skipBlanks = true, .thousands = false});
    switch (n.kind) {
        case ScannedNumber::Kind::None:
            return 0;
        case ScannedNumber::Kind::Radix:
            if (n.radixTooLarge) Raise(ErrorNumber::Overflow);
            return static_cast<double>(RadixValue(n.radixValue));
        case ScannedNumber::Kind::Decimal:
            break;
    }
    double value = 0;
    if (!DecimalToDouble(n.decimal, value)) Raise(ErrorNumber::Overflow);
    // A negative number too small for a double arrives as minus zero; callers get plain 0.
    return value == 0 ? 0.0 : value;
}

bool IsNumeric(std::string_view text) {
    text = TrimOuter(text);
    if (text.empty()) return false;
    const ScannedNumber n = ScanNumber(text, {});
    // Anything left after the number disqualifies the text: "1e" scans as 1 with end 1, short of
    // its size 2.
    if (n.kind == ScannedNumber::Kind::None || n.end != text.size()) return false;
    if (n.kind == ScannedNumber::Kind::Radix) return !n.radixTooLarge;
    double value = 0;
    return DecimalToDouble(n.decimal, value);
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    const DecimalNumber number = DecimalFromDouble(value, 15);
    if (number.IsZero()) return "0";
    const std::int64_t e = number.PointPosition() - 1;  // d.ddd x 10^e
    // Up to 15 whole digits are written plainly, and 1E+15 is the first power of ten in exponent
    // form. At the small end .0001 is still plain, while a tenth of it becomes "1E-05", its
    // exponent padded to two digits.
    if (e >= -4 && e <= 14) return PlainText(number);
    std::string out = number.negative ? "-" : "";
    out += number.digits[0];
    if (number.digits.size() > 1) {
        out += '.';
        out += number.digits.substr(1);
    }
    out += e < 0 ? "E-" : "E+";
    const std::string exp = std::to_string(e < 0 ? -e : e);
    if (exp.size() < 2) out += '0';
    out += exp;
    return out;
}

// The plain text of the amount, written from its whole count of ten-thousandths: the
// same text as the decimal form gives, without building the decimal form.
std::string NumberText(Money value) {
    char text[kLongestAmountText];
    return std::string(text, PutNumberText(text, value));
}

std::string Str(double value) {
    // The blank stands where a minus would; the test against 0 gives minus zero the blank too.
    return (std::signbit(value) && value != 0 ? "" : " ") + NumberText(value);
}

std::string Str(Money value) { return (value.Raw() < 0 ? "" : " ") + NumberText(value); }

// A RunTimeError does not leave this function: it is recorded and zero returned, so a caller
// cannot tell a failure from a zero amount by the result.
Money CurrencyConversion(std::string_view text) {
    try {
        // Text that Val reads as 0, such as "" or "abc", ends here with nothing recorded. "5
        // apples" reads as 5, goes on and is recorded as a type mismatch.
        if (Val(text) == 0) return Money();
        // The whole text must be one amount: blanks around it, "," between the
        // digits of the whole part, "." as the decimal point.
        const std::string_view whole = TrimOuter(text);
        const ScannedNumber n = ScanNumber(whole, {.skipBlanks = false, .thousands = true});
        if (n.kind == ScannedNumber::Kind::None || n.end != whole.size()) {
            Raise(ErrorNumber::TypeMismatch);
        }
        if (n.kind == ScannedNumber::Kind::Radix) {
            return Money::FromWhole(RadixValue(n.radixValue));
        }
        Money amount;
        if (!DecimalToMoney(n.decimal, amount)) Raise(ErrorNumber::Overflow);
        return amount;
    } catch (const RunTimeError& e) {
        RecordError(e, "Currency conversion function");
        return Money();
    }
}

// Not to be applied twice: "A&B" becomes "A&&B", and a second pass makes it "A&&&&B".
std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string ConvertNonPrintingCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t length = DecodeUtf8(text, pos, c);
        // The step must be at least 1, or the loop would not advance.
        if (length == 0) length = 1;  // a stray byte is one character
        // A character of several bytes becomes a single zero byte, so the result can be shorter
        // than the text. It may hold zeros anywhere, so rely on its size, not on a terminator.
        out += (length == 1 && c >= 32 && c <= 126) ? text[pos] : '\0';
        pos += length;
    }
    return out;
}

// Also trims the caller's path in place: "/a/b.txt " becomes "/a/b.txt" and "b.txt" is returned. A
// path ending in a separator gives an empty name.
std::string FileNameFromPath(std::string& path) {
    path = Trim(path);
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Returns the key to accept it or 0 to swallow it. Most rules look at rest, the text left once the
// selection is removed, since a typed key replaces the selection.
int NumericKeyPress(const AmountBox& box, int keyAscii, int decimals, bool allowNegative) {
    const std::string& text = box.text;
    const std::size_t size = text.size();
    // Start and length are clamped to the text, so a selection outside it cannot make substr
    // throw.
    const std::size_t start =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(box.selectionStart, 0)), size);
    const std::size_t length = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(box.selectionLength, 0)), size - start);
    const std::string rest = text.substr(0, start) + text.substr(start + length);
    const auto caret = static_cast<std::int64_t>(start);
    const auto restSize = static_cast<std::int64_t>(rest.size());
    const bool hasMinus = rest.find('-') != std::string::npos;
    const auto restPoint = rest.find('.');
    int key = keyAscii;

    if (key == 8) return key;  // Backspace
    // A key set to 0 matches none of the tests below and stays 0 to the end.
    if (box.maxLength > 0 && restSize >= box.maxLength) key = 0;
    if (key == '-' && allowNegative && caret == 0 && !hasMinus) return key;
    if (caret == 0 && hasMinus) key = 0;  // nothing goes before the sign
    // The point may go in only where at most `decimals` characters would follow it. With 2
    // decimals "1234" takes it after "12" (4 - 2 = 2) but not after "1" (4 - 1 = 3).
    if (key == '.' && restPoint == std::string::npos && decimals > 0 &&
        restSize - caret <= decimals) {
        return key;
    }
    if (restPoint != std::string::npos) {
        const auto p = static_cast<std::int64_t>(restPoint) + 1;
        // In "1.25" with 2 decimals p is 2 and 4 - 2 = 2, so a digit is refused from caret 2 on
        // but may still go in before the point.
        if (restSize - p == decimals && caret >= p) key = 0;  // decimals full
    }
    if (key < '0' || key > '9') key = 0;
    std::string wholePart = hasMinus && !rest.empty() ? rest.substr(1) : rest;
    wholePart = wholePart.substr(0, wholePart.find('.'));
    // The whole part holds at most 14 digits; once it is full, a digit is accepted only behind the
    // point.
    if (wholePart.size() >= 14) {
        const auto textPoint = text.find('.');
        const bool afterPoint =
            textPoint != std::string::npos && caret >= static_cast<std::int64_t>(textPoint) + 1;
        if (!afterPoint) key = 0;
    }
    return key;
}

// Strips spaces alone; tabs and line ends stay, unlike in TrimOuter. Text of nothing but spaces
// gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimRight(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

}  // namespace kv
