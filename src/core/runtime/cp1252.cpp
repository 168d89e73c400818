#include "cp1252.h"

#include "utf8.h"

namespace kv {
namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined keep the C1 control character of the same number, so that every byte
// survives a trip to UTF-8 and back.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CharOfByte(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : byte;
}

// The byte of a character, or -1 when the code page lacks it.
int ByteOfChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) return 0x80 + i;
    }
    return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, c);
        if (length == 0) {  // not UTF-8: the byte is taken as it stands
            out += utf8[pos++];
            continue;
        }
        const int byte = ByteOfChar(c);
        out += byte < 0 ? replacement : static_cast<char>(byte);
        pos += length;
    }
    return out;
}

bool FitsCp1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, c);
        if (length == 0 || ByteOfChar(c) < 0) return false;
        pos += length;
    }
    return true;
}

std::string ToFixedCp1252(std::string_view utf8, std::size_t length) {
    std::string out = Utf8ToCp1252(utf8);
    out.resize(length, ' ');
    return out;
}

std::string FromFixedCp1252(std::string_view bytes) {
    const auto end = bytes.find_last_not_of(' ');
    return Cp1252ToUtf8(end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1));
}

}  // namespace kv
