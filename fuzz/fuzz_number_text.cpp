// Feeds arbitrary bytes to the number and text conversions: the text to read, then
// after the first line feed a number pattern and the keys typed into an amount box.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/cp1252.h"
#include "runtime/money.h"
#include "runtime/number_format.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace {

// Ends the process even where NDEBUG would remove an assert, so the fuzzer reports the input.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Each group of calls that may refuse its value has its own try, so a refused pattern does not
// keep the rounding or the conversions below from running.
void FormatDouble(double value, std::string_view pattern, int decimals) {
    try {
        (void)kv::FormatNumber(value, pattern);
    } catch (const kv::RunTimeError&) {
    }
    try {
        (void)kv::FormatRounded(value, decimals);
    } catch (const kv::RunTimeError&) {
    }
    (void)kv::NumberText(value);
    (void)kv::Str(value);
    kv::Money m;
    if (kv::Money::TryFromDouble(value, m)) {
        (void)kv::FormatNumber(m, pattern);
        (void)kv::FormatNumberWithCommas(m);
    }
    try {
        (void)kv::CInt(value);
        (void)kv::CLng(value);
        (void)kv::CLngLng(value);
        (void)kv::Round(value, decimals < 0 ? 0 : decimals % 23);
    } catch (const kv::RunTimeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string_view text = input.substr(0, cut);
    const std::string_view pattern =
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    // The first byte gives -8 to 31, so negative counts reach FormatRounded too: byte 45 gives 45
    // % 40 - 8 = -3. FormatDouble brings the count into 0 to 22 before it calls Round.
    const int decimals = size > 0 ? static_cast<int>(data[0] % 40) - 8 : 2;

    // Text to number and back.
    double value = 0;
    bool read = false;
    try {
        value = kv::Val(text);
        read = true;
    } catch (const kv::RunTimeError&) {
    }
    const bool numeric = kv::IsNumeric(text);
    if (read) FormatDouble(value, pattern, decimals);
    (void)numeric;
    // These calls stand outside any try, so an exception from one of them leaves the target and
    // counts as a crash.
    const kv::Money amount = kv::CurrencyConversion(text);
    (void)kv::FormatNumber(amount, pattern);
    (void)kv::NumberText(amount);
    (void)kv::Str(amount);

    // Raw bytes as a double, NaN and infinities included.
    if (size >= sizeof(double)) {
        double raw = 0;
        // Copied because the input need not be aligned for a double.
        std::memcpy(&raw, data, sizeof raw);
        FormatDouble(raw, pattern, decimals);
    }

    // Windows-1252: every byte string survives the trip through UTF-8.
    const std::string utf8 = kv::Cp1252ToUtf8(text);
    Check(kv::Utf8ToCp1252(utf8) == text);
    Check(kv::FitsCp1252(utf8));
    (void)kv::Utf8ToCp1252(text);
    (void)kv::FitsCp1252(text);
    // From 300 bytes on the field can be shorter than the text: 310 bytes without a line feed give
    // a width of 10 for a text of 310.
    const std::string field = kv::ToFixedCp1252(text, size % 300);
    Check(field.size() == size % 300);
    (void)kv::FromFixedCp1252(field);

    (void)kv::DoubleAmpersands(text);
    Check(!kv::ConvertNonPrintingCharacters(text).empty() || text.empty());
    std::string path(text);
    (void)kv::FileNameFromPath(path);

    // Keys typed into an amount box.
    kv::AmountBox box;
    box.maxLength = size > 1 ? data[1] % 20 : 0;
    for (std::size_t i = 0; i < pattern.size() && i < 64; ++i) {
        const auto key = static_cast<unsigned char>(pattern[i]);
        // The start runs from -1 to 5 and is not held to the text's length: key '7' (55) gives 5
        // even when the box holds less.
        box.selectionStart = static_cast<int>(key % 7) - 1;
        box.selectionLength = static_cast<int>(key % 3);
        const int result = kv::NumericKeyPress(box, key, decimals, (key & 1) != 0);
        Check(result == 0 || result == key);
        // A backspace (8) may be accepted but deletes nothing here, and an accepted character goes
        // at the end whatever the selection.
        if (result != 0 && result != 8) box.text += static_cast<char>(result);
    }
    return 0;
}
