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

// Builds a text from a UTF-8 one: `put(out, byte, piece)` appends each character, given
// by its byte in the code page (-1 when the code page lacks it) and its UTF-8 bytes; a
// byte that is not UTF-8 is taken as it stands.
template <typename Put>
std::string Rewrite(std::string_view utf8, Put put) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, c);
        if (length == 0) {
            out += utf8[pos++];
            continue;
        }
        put(out, ByteOfChar(c), utf8.substr(pos, length));
        pos += length;
    }
    return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
    return Rewrite(utf8, [replacement](std::string& out, int byte, std::string_view) {
        out += byte < 0 ? replacement : static_cast<char>(byte);
    });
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

char LowerCp1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<char>(b + 0x20);
    if (b == 0x8A || b == 0x8C || b == 0x8E)
        return static_cast<char>(b + 0x10);         // S, OE, Z with their marks
    if (b == 0x9F) return static_cast<char>(0xFF);  // Y with diaeresis
    return byte;
}

std::string LowerCp1252Letters(std::string_view utf8) {
    return Rewrite(utf8, [](std::string& out, int byte, std::string_view piece) {
        if (byte < 0)
            out.append(piece);
        else
            AppendUtf8(
                out, CharOfByte(static_cast<unsigned char>(LowerCp1252(static_cast<char>(byte)))));
    });
}

std::string ToFixedCp1252(std::string_view utf8, std::size_t length) {
    std::string out = Utf8ToCp1252(utf8);
    out.resize(length, ' ');
    return out;
}

std::string FromFixedCp1252(std::string_view bytes) {
    const auto end = bytes.find_last_not_of(' ');
    return Cp1252ToUtf8(end == std::string_view::npos ? std::string_view()
                                                      : bytes.substr(0, end + 1));
}

}  // namespace kv
