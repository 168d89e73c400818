// The operators of the auto-bet language on typed values, and the Any and All list tests
// over the statement work area.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "runtime/run_time_error.h"

namespace kv::autobet {

namespace {

// All bits are set, so & and | on results of -1 and 0 act as a logical and and or.
constexpr std::int32_t kTrue = -1;
constexpr std::int32_t kFalse = 0;

// Walks a list from its list token to its end token, giving each counted element to
// `count`, which returns false to stop the walk.
template <typename F>
void WalkList(std::int32_t listPos, F&& count) {
    const std::int32_t end = AutoBetCompile().StatementTokenCount;
    // Zero means no filter. A relational token in the list sets one for the values after it until
    // another replaces it: with > 5 in force, 3 is passed over and 8 is counted.
    std::int32_t qualifier = 0;
    AutoBetToken operand;
    for (std::int32_t p = listPos + 1; p <= end; ++p) {
        const AutoBetToken t = StatementToken(p);
        if (t.Kind == AutoBetTokenKind::Empty) return;
        if (IsRelational(t.Kind)) {
            qualifier = t.Kind;
            operand = StatementToken(p + 1);
            // The operand belongs to the filter and must not be taken for an element itself.
            ++p;
            continue;
        }
        if (!IsValueKind(t.Kind)) continue;
        if (qualifier != 0 &&
            CompareValues(t.Kind, t.Value, qualifier, operand.Kind, operand.Value) == 0)
            continue;
        if (!count(t)) return;
    }
}

// Two texts in the order of their UTF-16 code units: <0, 0 or >0. UTF-8 bytes sort as the
// characters' numbers do, which is that order but for one case: a character beyond U+FFFF
// (a surrogate pair in UTF-16) sorts before U+E000 to U+FFFF.
int CompareUtf16Order(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < shorter && a[i] == b[i]) ++i;
    // When one text is the beginning of the other, the shorter comes first.
    if (i == shorter) return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    // Relies on valid UTF-8, where continuation bytes have the form 10xxxxxx, so stepping back
    // over them reaches the lead byte.
    std::size_t start = i;  // where the differing character begins (the same in both)
    while (start > 0 && (static_cast<unsigned char>(a[start]) & 0xC0) == 0x80) --start;
    const auto lead = [](std::string_view t, std::size_t at) {
        return static_cast<unsigned char>(t[at]);
    };
    const auto beyondBmp = [](unsigned char c) { return c >= 0xF0; };
    const auto privateToEnd = [](unsigned char c) {
        return c == 0xEE || c == 0xEF;
    };  // U+E000 to U+FFFF
    // A surrogate pair begins with a unit from D800 on, which is below E000. So U+1F3B2 sorts
    // before U+FF01 although its first byte is larger.
    if (beyondBmp(lead(a, start)) && privateToEnd(lead(b, start))) return -1;
    if (privateToEnd(lead(a, start)) && beyondBmp(lead(b, start))) return 1;
    // The bytes are compared as unsigned, because plain char may be signed and would then put
    // bytes from 80 hex on before ASCII.
    return lead(a, i) < lead(b, i) ? -1 : 1;
}

}  // namespace

void RaiseOutsideStatement() { Raise(ErrorNumber::SubscriptOutOfRange); }

// Both sides are turned into numbers whatever their kinds. An operator that is not relational
// gives false and no error.
std::int32_t CompareNumbers(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                            double Value2) {
    if (!IsRelational(Op)) return kFalse;
    return RelateValues(NumericValue(Kind1, Value1), Op, NumericValue(Kind2, Value2));
}

std::int32_t CompareStrings(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                            double Value2) {
    if (!IsRelational(Op)) return kFalse;
    const std::string left = ValueToText(Kind1, Value1);
    // The order of the texts is a number below, at or above 0, so relating it to 0 with the same
    // operator gives the answer: "a" < "b" becomes -1 < 0.
    return RelateValues(CompareUtf16Order(left, ValueToText(Kind2, Value2)), Op, 0);
}

// The kind of the left value decides: a number makes the right side a number too, while other
// kinds compare both sides as text. Bitwise operators work only on the numeric path; on the text
// path they give 0.
std::int32_t CompareValues(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                           double Value2) {
    if (Kind1 == AutoBetTokenKind::Number) {
        const double b = NumericValue(Kind2, Value2);
        if (IsRelational(Op)) return RelateValues(Value1, Op, b);
        return BitwiseNumbers(Op, Value1, b);
    }
    return CompareStrings(Kind1, Value1, Op, Kind2, Value2);
}

// Unlike CompareValues, this turns both sides into numbers even when the left one is text.
std::int32_t ComputeLogic(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                          double Value2) {
    return BitwiseNumbers(Op, NumericValue(Kind1, Value1), NumericValue(Kind2, Value2));
}

// The result replaces the left operand and becomes a number whatever the kinds were. Division by
// zero only sets the run's error code and keeps the left operand's number as the result, as does
// an unknown operator without the error; a result that is not finite raises.
void ComputeArithmetic(std::int32_t& Kind1, double& Value1, std::int32_t Op, std::int32_t Kind2,
                       double Value2) {
    const double a = NumericValue(Kind1, Value1);
    const double b = NumericValue(Kind2, Value2);
    double result = a;
    const auto divisionByZero = [&] { AutoBetRun().AutoBetErrorCode = RunError::DivisionByZero; };
    switch (Op) {
        case LogicCode::Power:
            result = std::pow(a, b);
            break;
        case LogicCode::Multiply:
            result = a * b;
            break;
        case LogicCode::Divide:
            if (b == 0)
                divisionByZero();
            else
                result = a / b;
            break;
        case LogicCode::IntegerDivide:
        case LogicCode::Modulo: {
            // The divisor is tested after its conversion, since a b other than 0 can still have
            // the whole number 0.
            const std::int32_t divisor = WholeNumber(b);
            if (divisor == 0) {
                divisionByZero();
                break;
            }
            // 64 bits are needed because the lowest 32-bit number divided by -1 does not fit in
            // 32. The quotient is cut towards zero: -7 by 2 gives -3 with remainder -1.
            const std::int64_t dividend = WholeNumber(a);
            result = static_cast<double>(Op == LogicCode::IntegerDivide ? dividend / divisor
                                                                        : dividend % divisor);
            break;
        }
        case LogicCode::Plus:
            result = a + b;
            break;
        case LogicCode::Minus:
            result = a - b;
            break;
        default:
            break;
    }
    // Raised before the operands are written, so the caller's left value is unchanged. This also
    // catches NaN, as from a negative number raised to a fractional power.
    if (!std::isfinite(result)) Raise(ErrorNumber::Overflow);
    Kind1 = AutoBetTokenKind::Number;
    Value1 = result;
}

// Relates the value at LeftPos to each counted element and joins the answers, by and when the list
// token's Value is 3 and otherwise by or. A list without counted elements gives -1 in the first
// case and 0 in the second.
std::int32_t CompareToList(std::int32_t Op, std::int32_t LeftPos, std::int32_t ListPos) {
    const bool all = StatementToken(ListPos).Value == 3;
    std::int32_t result = all ? kTrue : kFalse;
    const AutoBetToken left = StatementToken(LeftPos);
    WalkList(ListPos, [&](const AutoBetToken& element) {
        const std::int32_t r =
            CompareValues(left.Kind, left.Value, Op, element.Kind, element.Value);
        result = all ? (result & r) : (result | r);
        // The walk ends once no further element can change the result, which is at 0 for all and
        // at -1 for any.
        return all ? result != kFalse : result != kTrue;
    });
    return result;
}

// Joins like CompareToList but has no left operand: each element is tested for being unequal to
// the value 0 of its own kind.
std::int32_t EvaluateList(std::int32_t ListPos) {
    const bool all = StatementToken(ListPos).Value == 3;
    std::int32_t result = all ? kTrue : kFalse;
    WalkList(ListPos, [&](const AutoBetToken& element) {
        const std::int32_t r =
            CompareValues(element.Kind, element.Value, LogicCode::NotEqual, element.Kind, 0);
        result = all ? (result & r) : (result | r);
        return all ? result != kFalse : result != kTrue;
    });
    return result;
}

}  // namespace kv::autobet
