// Windows-1252 <-> UTF-8 for the fixed-length texts of the stored file formats.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Each byte of a Windows-1252 text as UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters.
std::string Cp1252ToUtf8(std::string_view bytes);
// A UTF-8 text as Windows-1252; characters the code page lacks become `replacement`.
// Malformed UTF-8 bytes are taken as Windows-1252 bytes themselves.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');
// True when the text is well-formed UTF-8 and every character exists in Windows-1252.
bool FitsCp1252(std::string_view utf8);

// The lower-case letter of a Windows-1252 byte: "A" to "Z", the accented capitals 0xC0
// to 0xDE but the multiplication sign 0xD7, and the capitals at 0x8A, 0x8C, 0x8E and
// 0x9F; any other byte as it is.
char LowerCp1252(char byte);
// A UTF-8 text with the capitals of Windows-1252 in lower case (LowerCp1252); other
// characters, and bytes that are not UTF-8, as they are.
std::string LowerCp1252Letters(std::string_view utf8);

// A UTF-8 text as exactly `length` Windows-1252 bytes: cut or padded with spaces.
std::string ToFixedCp1252(std::string_view utf8, std::size_t length);
// A fixed-length Windows-1252 field as UTF-8 with trailing spaces removed.
std::string FromFixedCp1252(std::string_view bytes);

}  // namespace kv
