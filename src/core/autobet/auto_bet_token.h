// The token model of the auto-bet language, shared by the compiler and the interpreter.
//
// A compiled script is a flat list of AutoBetToken, used from element 1 (element 0 exists
// and holds nothing). Token 1 is the seat marker, token 2 a statement separator, and the
// list ends with a separator whose line is one past the script's last line. A statement
// is the run of tokens of kind below 100 between two separators.
#pragma once

#include <cstdint>
#include <string>

namespace kv::autobet {

struct AutoBetToken {
    std::int32_t Kind = 0;  // an AutoBetTokenKind, a code of class L (1 to 99) or 100 + line
    double Value = 0.0;

    friend bool operator==(const AutoBetToken&, const AutoBetToken&) = default;
};

// One entry of a string table. Value is 0 for a literal and, for a label, the index of
// its label token in the token list.
struct AutoBetStringEntry {
    std::string Text;
    double Value = 0.0;

    friend bool operator==(const AutoBetStringEntry&, const AutoBetStringEntry&) = default;
};

// The kinds a token list can hold besides the codes of class L and the separators.
namespace AutoBetTokenKind {
inline constexpr std::int32_t Empty = 0;             // end-of-group mark
inline constexpr std::int32_t Function = -1;         // value: function code
inline constexpr std::int32_t FunctionTarget = -2;   // function as assignment target
inline constexpr std::int32_t SeatMarker = -3;       // value: seat 1 to 8, 0 hot-key script
inline constexpr std::int32_t Variable = -11;        // value: variable code
inline constexpr std::int32_t VariableTarget = -12;  // variable as assignment target
inline constexpr std::int32_t Player = -13;          // 1..8 seat, 10..14 shooter .. autobettor
inline constexpr std::int32_t Period = -14;          // 1..5 (statistics period plus 1)
inline constexpr std::int32_t WagerQualifier = -15;  // the X code
inline constexpr std::int32_t StatQualifier = -16;   // the Y code
inline constexpr std::int32_t Number = -31;          // value: the number
inline constexpr std::int32_t String = -51;          // value: string-table index or special
inline constexpr std::int32_t Action = -61;          // value: the A code
inline constexpr std::int32_t Label = -71;           // value: string-table index of its name
inline constexpr std::int32_t List = -81;            // 2 any, 3 all
}  // namespace AutoBetTokenKind

// Codes of class L: the token's kind is the code itself.
namespace LogicCode {
inline constexpr std::int32_t If = 1;
inline constexpr std::int32_t Then = 9;
inline constexpr std::int32_t Else = 10;
inline constexpr std::int32_t ElseIf = 11;
inline constexpr std::int32_t EndIf = 12;
inline constexpr std::int32_t Return = 13;
inline constexpr std::int32_t Goto = 14;
inline constexpr std::int32_t Gosub = 15;
inline constexpr std::int32_t Do = 16;
inline constexpr std::int32_t Loop = 17;
inline constexpr std::int32_t ExitDo = 18;
inline constexpr std::int32_t OpenBracket = 20;
inline constexpr std::int32_t CloseBracket = 21;
inline constexpr std::int32_t Equal = 50;
inline constexpr std::int32_t NotEqual = 51;
inline constexpr std::int32_t Less = 52;
inline constexpr std::int32_t Greater = 53;
inline constexpr std::int32_t LessOrEqual = 54;
inline constexpr std::int32_t GreaterOrEqual = 55;
inline constexpr std::int32_t On = 57;  // "on", "to"
inline constexpr std::int32_t Thru = 58;
inline constexpr std::int32_t From = 59;
inline constexpr std::int32_t Power = 60;
inline constexpr std::int32_t Multiply = 61;
inline constexpr std::int32_t Divide = 62;
inline constexpr std::int32_t IntegerDivide = 63;
inline constexpr std::int32_t Modulo = 64;
inline constexpr std::int32_t Plus = 65;
inline constexpr std::int32_t Minus = 66;
inline constexpr std::int32_t Not = 70;
inline constexpr std::int32_t And = 71;
inline constexpr std::int32_t Or = 72;
inline constexpr std::int32_t Xor = 73;
inline constexpr std::int32_t Concatenate = 74;
inline constexpr std::int32_t Comma = 75;
inline constexpr std::int32_t Colon = 100;  // never stored: becomes a separator
}  // namespace LogicCode

// Special string values (kind String).
namespace AutoBetStringValue {
inline constexpr double Empty = 0;
inline constexpr double Date = -1;
inline constexpr double Time = -2;
inline constexpr double PromptValue = -10;
inline constexpr double PromptString = -11;
inline constexpr double FromRoll = -15;
}  // namespace AutoBetStringValue

inline constexpr std::int32_t kSeparatorBase = 100;

constexpr bool IsSeparator(std::int32_t kind) { return kind >= kSeparatorBase; }
constexpr std::int32_t SeparatorLine(std::int32_t kind) { return kind - kSeparatorBase; }
constexpr bool IsValueKind(std::int32_t kind) {
    return kind == AutoBetTokenKind::Number || kind == AutoBetTokenKind::String;
}
constexpr bool IsModifierKind(std::int32_t kind) {
    return kind <= AutoBetTokenKind::Player && kind >= AutoBetTokenKind::StatQualifier;
}
constexpr bool IsRelational(std::int32_t kind) {
    return kind >= LogicCode::Equal && kind <= LogicCode::GreaterOrEqual;
}

// A statement that steers the run (a block, a jump, a loop, a label, a seat marker)
// rather than computing something.
constexpr bool IsControlKind(std::int32_t kind) {
    return (kind >= LogicCode::If && kind <= LogicCode::ExitDo) ||
           kind == AutoBetTokenKind::Label || kind == AutoBetTokenKind::SeatMarker;
}

// The number of modifier tokens (player, period, wager and statistic qualifier) that
// follow an organised variable of the given code.
constexpr int ModifierCount(double code) {
    if (code >= 1 && code <= 93) return 4;
    if (code < 1 || (code >= 94 && code <= 999)) return 1;
    if (code < 2000) return 2;
    if (code < 3000) return 3;
    if (code < 5000) return 4;
    return 0;
}

}  // namespace kv::autobet
