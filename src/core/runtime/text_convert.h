// Text to number and back, as the run time converts them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "money.h"

namespace kv {

// Val: blanks (space, tab, line feed) ignored anywhere, an optional sign, digits with
// at most one "." and an optional exponent (E or D); reading stops at the first other
// character; "&H" and "&O" prefixes read hexadecimal and octal (up to four digits'
// worth as a 16-bit integer, so "&HFFFF" is -1, else as a 32-bit one). No number
// gives 0. A number beyond the double range, or "&H"/"&O" beyond 32 bits, raises
// Overflow as the run time did.
double Val(std::string_view text);

// Strict numeric test: the whole text (blanks around allowed) is one number in the
// run time's sense; "inf", "nan", "1e", "1,234", "1 2", numbers beyond the double range
// and the empty text are not numbers.
bool IsNumeric(std::string_view text);

// The run time's text of a number: up to 15 significant digits, no trailing zeros,
// no leading zero before the point (".5"); from 1E+15 up and below .0001 the
// exponent form ("1E+15", "1.5E-05").
std::string NumberText(double value);
std::string NumberText(Money value);
// Str: as NumberText, with a leading blank for a value that is not negative.
std::string Str(double value);
std::string Str(Money value);

// Text to Money: 0 when the text does not start with a non-zero number (Val); else
// the whole text (blanks around it allowed, "," between the whole digits, "." as the
// point) rounded half to even to the ten-thousandth. A text that starts with a
// number but is not one as a whole ("12abc": Type mismatch) or an amount beyond the
// range (Overflow) records LastErrorText (" occurred at: Currency conversion
// function") and gives 0. Never raises.
Money CurrencyConversion(std::string_view text);

// Every "&" doubled so that a caption shows it.
std::string DoubleAmpersands(std::string_view text);
// Every character outside " " to "~" replaced by the character with code 0; a
// character of several UTF-8 bytes becomes one code 0.
std::string ConvertNonPrintingCharacters(std::string_view text);

// Trims Path in place and returns the part after its last "/" (or "\" in a Windows
// path read from an older file); the whole path when it has neither; "" when it ends
// with a separator.
std::string FileNameFromPath(std::string& path);

// The key filter of amount boxes. Returns the key to insert, or 0 to reject it.
struct AmountBox {
    std::string text;
    int selectionStart = 0;  // caret, 0 = before the first character
    int selectionLength = 0;
    int maxLength = 0;  // 0 = no limit
};
int NumericKeyPress(const AmountBox& box, int keyAscii, int decimals, bool allowNegative);

// The run time's Trim: spaces (not tabs) removed at both ends.
std::string Trim(std::string_view text);
// The run time's RTrim: spaces removed at the end.
std::string TrimRight(std::string_view text);

}  // namespace kv
