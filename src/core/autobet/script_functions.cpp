// The built-in functions of the auto-bet language: list functions, references to bets,
// check stacks, players and roll statistics, number functions and string functions.
#include <algorithm>
#include <cmath>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "ports/message_port.h"
#include "rules/bet_groups.h"
#include "runtime/cp1252.h"
#include "runtime/run_time_error.h"
#include "runtime/utf8.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "stats/chi_square.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

// Hands out a reference into the run's state, so an assignment to the call, as in the catch blocks
// at the end, sets the run's error code.
std::int32_t& ErrorCode() { return AutoBetRun().AutoBetErrorCode; }

// The byte offsets where the characters of a UTF-8 text begin, and its length at the end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    // The result has one entry more than the text has characters, so callers take size() - 1 as
    // the character count. An empty text gives the single entry 0.
    std::vector<std::size_t> starts;
    starts.reserve(text.size() + 1);
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        // A byte that does not decode counts as a character of its own, which also keeps the loop
        // moving forward.
        pos += length == 0 ? 1 : length;
    }
    starts.push_back(text.size());
    return starts;
}

// Characters `from` (from 0) for `count` characters of a text.
std::string Characters(const std::string& text, const std::vector<std::size_t>& starts,
                       std::int64_t from, std::int64_t count) {
    const auto length = static_cast<std::int64_t>(starts.size()) - 1;
    // Both values are brought into range before they index `starts`: `from` + `count` can reach
    // `length` at most, which is the closing entry. A start past the end or a negative count gives
    // an empty text.
    from = std::clamp<std::int64_t>(from, 0, length);
    count = std::clamp<std::int64_t>(count, 0, length - from);
    const std::size_t begin = starts[static_cast<std::size_t>(from)];
    return text.substr(begin, starts[static_cast<std::size_t>(from + count)] - begin);
}

// A string token does not carry its text: the text is handed to AppendRunString, and the token's
// Value is the number that comes back.
void ToString(AutoBetToken& result, std::string text) {
    result = {K::String, static_cast<double>(AppendRunString(std::move(text)))};
}

void ToNumber(AutoBetToken& result, double value) { result = {K::Number, value}; }

// The token names a variable by its code and does not hold that variable's value; Function turns
// it into a VariableTarget when the call stood as a target.
void ToVariable(AutoBetToken& result, double code) { result = {K::Variable, code}; }

// Evaluates codes 126 to 133 over the tokens after `position`, up to the first Empty one. 126 and
// 127 pick the largest and smallest by number, 132 and 133 by text; 128 is the mean, 129 the
// standard deviation, 130 the sum and 131 a count. Returns the offset of the Empty token.
std::int32_t ListFunction(AutoBetToken& result, std::int32_t code, std::int32_t position) {
    const bool byText = code == 132 || code == 133;
    // Passes on the values that satisfy the qualifier in force. A relational token sets the
    // qualifier for the values after it, until another replaces it, and its operand is stepped
    // over, not counted. For the sum, the tokens 5, Greater, 3, 4, 2 pass on 5 and 4, which gives
    // 9.
    const auto walk = [&](auto&& counted) {
        // Code 131 starts with "not equal to 0" in force, so it counts the non-zero values unless
        // the list brings its own qualifier.
        std::int32_t qualifier = code == 131 ? LogicCode::NotEqual : 0;
        AutoBetToken operand{K::Number, 0};
        std::int32_t j = 1;
        for (;; ++j) {
            const AutoBetToken t = StatementToken(position + j);
            if (t.Kind == K::Empty) break;
            if (IsRelational(t.Kind)) {
                qualifier = t.Kind;
                operand = StatementToken(position + j + 1);
                ++j;
                continue;
            }
            if (!IsValueKind(t.Kind)) continue;
            if (qualifier != 0) {
                const std::int32_t holds =
                    byText
                        ? CompareStrings(t.Kind, t.Value, qualifier, operand.Kind, operand.Value)
                        : CompareNumbers(t.Kind, t.Value, qualifier, operand.Kind, operand.Value);
                if (holds == 0) continue;
            }
            counted(t);
        }
        return j;
    };
    double sum = 0;
    std::int32_t count = 0;
    bool haveBest = false;
    AutoBetToken best;
    // One pass serves all the codes: the four that pick a value keep the best token, the others
    // add up `sum` and `count`.
    const std::int32_t n = walk([&](const AutoBetToken& t) {
        if (code == 126 || code == 127 || byText) {
            const std::int32_t op =
                (code == 126 || code == 132) ? LogicCode::Greater : LogicCode::Less;
            // The first value is taken without a comparison, as there is nothing to compare it
            // with yet. The comparison is strict, so of equal values the earlier stays. The token
            // itself is kept, and with it its kind.
            const bool better =
                !haveBest ||
                (byText ? CompareStrings(t.Kind, t.Value, op, best.Kind, best.Value)
                        : CompareNumbers(t.Kind, t.Value, op, best.Kind, best.Value)) != 0;
            if (better) best = t;
            haveBest = true;
            return;
        }
        sum += NumericValue(t.Kind, t.Value);
        count += 1;
    });
    // A list in which no value passed still gives a result: a token of value 0, a String for 132
    // and 133 and a Number for the rest.
    switch (code) {
        case 126:
        case 127:
            result = haveBest ? best : AutoBetToken{K::Number, 0};
            break;
        case 132:
        case 133:
            result = haveBest ? best : AutoBetToken{K::String, 0};
            break;
        case 128:
            ToNumber(result, count == 0 ? 0 : sum / count);
            break;
        case 129: {
            if (count == 0) {
                ToNumber(result, 0);
                break;
            }
            const double mean = sum / count;
            double squares = 0;
            // The mean is known only after the first pass, so the list is walked again under the
            // same qualifiers. The squares are divided by the full count, not by one less: for 2
            // and 4 the mean is 3, the squares add up to 2, and the result is 1.
            walk([&](const AutoBetToken& t) {
                const double d = NumericValue(t.Kind, t.Value) - mean;
                squares += d * d;
            });
            ToNumber(result, std::sqrt(squares / count));
            break;
        }
        case 130:
            ToNumber(result, sum);
            break;
        default:
            ToNumber(result, count);
            break;
    }
    return n;
}

// A point from 4 to 10 other than 7 as its place among 4, 5, 6, 8, 9 and 10 (0 to 5, a
// fraction kept: the variable that the place names rounds it), or -1.
double PointPlace(double v) {
    // Written as a negated range so that a NaN is refused too.
    if (!(v >= 4 && v <= 10) || v == 7) return -1;
    // Places above 7 move down by one more to close the gap that 7 leaves: 6 gives 2 and 8 gives
    // 3.
    return v < 7 ? v - 4 : v - 5;
}

// The hop bet named by its two faces, the smaller first, as 13 or 1.3; 0 for no hop bet.
std::int32_t HopBet(double v) {
    // Only a number with a fraction is scaled, so 1.3 becomes 13 while 13 stays as it is. What is
    // left must match a bet's two digits exactly.
    if (v != std::floor(v)) v *= 10;
    for (int bet = kHop13; bet <= kHop55; ++bet)
        if (10 * FacesOfHop(bet).low + FacesOfHop(bet).high == v) return bet;
    return 0;
}

// The answer is not returned: callers read InputAmount or InputText from the game state after this
// call. The title's name stays empty when AutoBettor is outside 0 to 8, so PlayerNames is not
// indexed out of range.
void ShowInputBox(const std::string& prompt, std::uint32_t options) {
    GameState& g = gs();
    const std::string name =
        g.AutoBettor >= 0 && g.AutoBettor <= 8 ? g.PlayerNames(g.AutoBettor) : std::string();
    ShowMessage(prompt, "Auto-Bet (" + name + ")", 550, static_cast<int>(options));
}

// Evaluates one function whose token stands at `Position`. Arguments are at offsets 1, 3 and 5,
// and the result replaces `Kind` and `Code`. The return value is normally the offset of the last
// argument: 1, 3 or 5, with code 22 and the list functions as exceptions.
std::int32_t Function(std::int32_t& Kind, double& Code, std::int32_t Position) {
    std::int32_t& error = ErrorCode();
    const std::int32_t code = WholeNumber(Code);
    // Starts as a copy of the call, so a code that no case handles comes back unchanged.
    AutoBetToken result{Kind, Code};
    const bool target = Kind == K::FunctionTarget;
    std::int32_t n = 1;
    // The only place that writes `Kind` and `Code`; a call that fails or throws leaves both as
    // they were. A variable reached through a FunctionTarget becomes a VariableTarget, so that the
    // call can stand for the variable to be set.
    const auto finish = [&]() {
        if (result.Kind == K::Variable && target) result.Kind = K::VariableTarget;
        Kind = result.Kind;
        Code = result.Value;
        return n;
    };
    // List functions have no fixed number of arguments and read their own tokens, so they branch
    // off before a first argument is read.
    if (code >= 126 && code <= 133) {
        n = ListFunction(result, code, Position);
        return finish();
    }
    const AutoBetToken arg = StatementToken(Position + 1);
    // The first argument's number, read only by the functions that take a number there:
    // the text of a string function's argument need not spell one.
    const bool textArgument = code == 104 || code == 117 || code == 118 || code == 125 ||
                              code == 825 || (code >= 801 && code <= 810);
    const double x = textArgument ? 0.0 : NumericValue(arg.Kind, arg.Value);
    // Sets the run's error code and leaves without touching the result. It returns `n` as it
    // stands, which is why the cases with several arguments set `n` before their checks.
    const auto fail = [&](std::int32_t e) {
        error = e;
        return n;
    };
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: {
            const double place = PointPlace(x);
            if (place < 0) return fail(code);
            // Seven blocks of six variables each, starting at 1: code 3 with point 8 gives 1 + 12
            // + 3 = 16, and code 7 with point 10 gives the last one, 42.
            ToVariable(result, 1 + 6 * (code - 1) + place);
            break;
        }
        case 8:
            if (x == 6)
                ToVariable(result, 50);
            else if (x == 8)
                ToVariable(result, 51);
            else
                return fail(8);
            break;
        case 9:
            // The four even numbers map to 52 to 55: 8 gives 52 + 4 / 2 = 54.
            if (x == 4 || x == 6 || x == 8 || x == 10)
                ToVariable(result, 52 + (x - 4) / 2);
            else
                return fail(9);
            break;
        case 10: {
            const std::int32_t bet = HopBet(x);
            if (bet == 0) return fail(10);
            ToVariable(result, bet);
            break;
        }
        case 21:
        case 800:
            // The argument is an index into a block that starts at 100 for code 21 and at 800 for
            // code 800: 7 gives 107 or 807.
            if (!(x >= 0 && x < 100)) return fail(code);
            ToVariable(result, (code == 21 ? 100 : 800) + WholeNumber(x));
            break;
        case 22:
            // The argument is only checked here. The variable is 1304 whatever its value, `n` is 0
            // so the argument is not counted as used, and the error is 110 instead of the
            // function's own code.
            if (!(x >= 0 && x <= 525)) return fail(110);
            ToVariable(result, 1304);
            n = 0;
            break;
        case 50:
            if (!(x >= 1 && x <= 8 && x == std::floor(x))) return fail(50);
            result = {K::Player, x};
            break;
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 40:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47: {
            // The argument cannot travel in the variable code, so it is stored in the statement's
            // next StatQualifier token, searched for from the offset that belongs to this
            // function. The statement itself is changed by this. Without such a token up to the
            // last one, the call raises.
            const std::int32_t count = AutoBetCompile().StatementTokenCount;
            std::int32_t q = Position + StatisticQualifierOffset(code);
            while (q <= count && StatementToken(q).Kind != K::StatQualifier) ++q;
            if (q > count) Raise(ErrorNumber::SubscriptOutOfRange);
            StatementTokenRef(q).Value = x;
            ToVariable(result, StatisticFunctionVariable(code));
            break;
        }
        case 100:
            if (x < 0) return fail(100);
            ToNumber(result, std::sqrt(x));
            break;
        case 101:
            // Rounds towards minus infinity, so -2.5 gives -3.
            ToNumber(result, std::floor(x));
            break;
        case 102:
            ToNumber(result, std::fabs(x));
            break;
        case 104: {
            const std::string text = ValueToText(arg.Kind, arg.Value);
            const auto starts = CharacterStarts(text);
            // Fewer than two entries means no character at all; `byte[0]` below needs one.
            if (starts.size() < 2) Raise(ErrorNumber::InvalidProcedureCall);
            const std::string byte = Utf8ToCp1252(Characters(text, starts, 0, 1));
            // The cast keeps codes above 127 positive: "é" gives 233.
            ToNumber(result, static_cast<unsigned char>(byte[0]));
            break;
        }
        case 117:
            ToNumber(result, TextNumber(ValueToText(arg.Kind, arg.Value)));
            break;
        case 118:
            // Counts characters, not bytes: "é" is 1 although it takes two bytes.
            ToNumber(result, static_cast<double>(
                                 CharacterStarts(ValueToText(arg.Kind, arg.Value)).size() - 1));
            break;
        case 125:
            ShowInputBox(ValueToText(arg.Kind, arg.Value),
                         MsgFlags::OK | MsgFlags::Numeric | (4u << MsgFlags::DecimalsShift) |
                             MsgFlags::OneInput | MsgFlags::IconQuestion);
            // Valid only after the box has been shown, since the entry is left in the game state.
            ToNumber(result, gs().InputAmount.ToDouble());
            break;
        case 825:
            ShowInputBox(ValueToText(arg.Kind, arg.Value),
                         MsgFlags::OK | MsgFlags::OneInput | MsgFlags::IconQuestion);
            ToString(result, gs().InputText);
            break;
        case 137: {
            const AutoBetToken df = StatementToken(Position + 3);
            ToNumber(result, Chi2Pval(x, WholeNumber(NumericValue(df.Kind, df.Value))));
            n = 3;
            break;
        }
        case 139: {
            // Rounds the first argument to a multiple of the unit: up for a positive mode, to the
            // nearest for 0, down for a negative one. With 18 and unit 5, `q` is 3.6, so the
            // results are 20, 20 and 15. Halves go up, also below zero: -17.5 gives -15.
            n = 5;
            const AutoBetToken unitToken = StatementToken(Position + 3);
            const AutoBetToken modeToken = StatementToken(Position + 5);
            const double u = NumericValue(unitToken.Kind, unitToken.Value);
            const double m = NumericValue(modeToken.Kind, modeToken.Value);
            // Refuses a zero, negative or NaN unit before it is divided by.
            if (!(u > 0)) return fail(139);
            const double q = x / u;
            // An exact multiple must be caught first, because rounding up adds a whole unit: 15
            // with unit 5 would become 20.
            if (q == std::floor(q))
                ToNumber(result, x);
            else if (m > 0)
                ToNumber(result, std::floor(q + 1) * u);
            else if (m == 0)
                ToNumber(result, std::floor(q + 0.5) * u);
            else
                ToNumber(result, std::floor(q) * u);
            break;
        }
        case 190:
            if (x == 1)
                ToNumber(result, gs().Die1);
            else if (x == 2)
                ToNumber(result, gs().Die2);
            else
                return fail(190);
            break;
        case 191:
            if (x == 4 || x == 10)
                ToNumber(result, gs().OddsAllowed410.ToDouble());
            else if (x == 5 || x == 9)
                ToNumber(result, gs().OddsAllowed59.ToDouble());
            else if (x == 6 || x == 8)
                ToNumber(result, gs().OddsAllowed68.ToDouble());
            else
                return fail(191);
            break;
        case 203: {
            // Looks for the third argument in the second, from the character position given by the
            // first. The result is a position from 1, or 0 when nothing is found.
            n = 5;
            const AutoBetToken within = StatementToken(Position + 3);
            const AutoBetToken find = StatementToken(Position + 5);
            const std::string text = ValueToText(within.Kind, within.Value);
            const std::string sought = ValueToText(find.Kind, find.Value);
            const auto starts = CharacterStarts(text);
            const auto length = static_cast<std::int64_t>(starts.size()) - 1;
            const std::int64_t start = WholeNumber(x < 1 ? 1 : x);
            // Comes before the test for an empty sought text, so a start past the end gives 0 even
            // then. It also covers an empty text, for which `starts` has no character to begin at.
            if (start > length) {
                ToNumber(result, 0);
                break;
            }
            if (sought.empty()) {
                ToNumber(result, static_cast<double>(start));
                break;
            }
            // The search runs on bytes, so the start is turned into a byte offset and the hit back
            // into a character index. For "5" in "né5", `starts` is 0, 1, 3, 4 and the hit is at
            // byte 3, which is index 2 and position 3.
            const std::size_t at = text.find(sought, starts[static_cast<std::size_t>(start - 1)]);
            if (at == std::string::npos) {
                ToNumber(result, 0);
                break;
            }
            const auto index = std::lower_bound(starts.begin(), starts.end(), at) - starts.begin();
            ToNumber(result, static_cast<double>(index + 1));
            break;
        }
        case 801:
        case 802:
        case 803:
        case 804: {
            n = 3;
            const AutoBetToken countToken = StatementToken(Position + 3);
            double c = NumericValue(countToken.Kind, countToken.Value);
            if (c < 0) return fail(code);
            const std::string s = ValueToText(arg.Kind, arg.Value);
            const auto starts = CharacterStarts(s);
            const auto L = static_cast<double>(starts.size() - 1);
            if (c > L) c = L;
            // 801 and 802 keep `c` characters, 803 and 804 drop that many. With "ABCDE" and 2, 801
            // gives "AB", 802 "DE", 803 "CDE" and 804 "ABC". The cap at `L` above keeps the
            // difference from going negative.
            const std::int64_t keep = WholeNumber(code <= 802 ? c : L - c);
            const bool fromLeft = code == 801 || code == 804;
            ToString(result,
                     fromLeft ? Characters(s, starts, 0, keep)
                              : Characters(s, starts, static_cast<std::int64_t>(L) - keep, keep));
            break;
        }
        case 805:
        case 806: {
            n = 5;
            const AutoBetToken cToken = StatementToken(Position + 3);
            const AutoBetToken dToken = StatementToken(Position + 5);
            const double c = NumericValue(cToken.Kind, cToken.Value);
            double d = NumericValue(dToken.Kind, dToken.Value);
            const std::string s = ValueToText(arg.Kind, arg.Value);
            const auto starts = CharacterStarts(s);
            const auto L = static_cast<double>(starts.size() - 1);
            // The start must lie on an existing character, so an empty text fails for any start. A
            // length that runs past the end is no error and is cut below.
            if (!(c >= 1 && c <= L) || d < 0) return fail(code);
            if (d > L - c + 1) d = L - c + 1;
            // 805 returns the span and 806 returns the text without it. For "ABCDE" from 2 for 3,
            // 805 gives "BCD"; for 806 the tail is 5 - 2 - 3 + 1 = 1, which gives "AE".
            if (code == 805) {
                ToString(result, Characters(s, starts, WholeNumber(c) - 1, WholeNumber(d)));
            } else {
                const std::int64_t tail = WholeNumber(L - c - d + 1);
                ToString(result,
                         Characters(s, starts, 0, WholeNumber(c - 1)) +
                             Characters(s, starts, static_cast<std::int64_t>(L) - tail, tail));
            }
            break;
        }
        case 809: {
            n = 5;
            const AutoBetToken cToken = StatementToken(Position + 3);
            const AutoBetToken insert = StatementToken(Position + 5);
            double c = NumericValue(cToken.Kind, cToken.Value);
            if (c < 1) return fail(809);
            const std::string s = ValueToText(arg.Kind, arg.Value);
            const auto starts = CharacterStarts(s);
            const auto L = static_cast<double>(starts.size() - 1);
            // A position past the end appends: `c` becomes L + 1, so the tail is empty. Otherwise
            // the new text goes before character `c`: "x" at 3 in "ABCD" gives "ABxCD".
            if (c > L) c = L + 1;
            const std::int64_t tail = WholeNumber(L - c + 1);
            ToString(result, Characters(s, starts, 0, WholeNumber(c - 1)) +
                                 ValueToText(insert.Kind, insert.Value) +
                                 Characters(s, starts, static_cast<std::int64_t>(L) - tail, tail));
            break;
        }
        case 810:
            ToString(result, ValueToText(arg.Kind, arg.Value));
            break;
        case 811: {
            if (x < 0) return fail(811);
            // The reverse of code 104: a Windows-1252 code becomes a character in UTF-8. The code
            // must fit in one byte, so a value above 255 raises before the cast.
            const std::int32_t c = WholeNumber(x);
            if (c > 255) Raise(ErrorNumber::InvalidProcedureCall);
            ToString(result, Cp1252ToUtf8(std::string(1, static_cast<char>(c))));
            break;
        }
        case 812: {
            if (x < 0) return fail(812);
            // The length comes from the script, so it is capped before the string is allocated.
            const std::int32_t c = WholeNumber(x);
            if (c > 1'048'576)
                throw RunTimeError(static_cast<ErrorNumber>(14), "Out of string space");
            ToString(result, std::string(static_cast<std::size_t>(c), ' '));
            break;
        }
        case 850:
            if (!(x >= 1 && x <= 8)) return fail(850);
            // No text is appended here: the string token carries a negative number, -903 for 3,
            // instead of one from AppendRunString.
            result = {K::String, -(900 + x)};
            break;
        default:
            break;
    }
    return finish();
}

}  // namespace

// Maps 25 to 34 to variables 4501 to 4510, 40 to 45 to 2600 to 2605, and 46 and 47 to 4606 and
// 4607. Any other code gives 0.
std::int32_t StatisticFunctionVariable(std::int32_t code) {
    if ((code >= 25 && code <= 34) || (code >= 40 && code <= 47))
        return code + (code <= 34 ? 4476 : code <= 45 ? 2560 : 4560);
    return 0;
}

// Reads an argument as a number without letting an exception out. On failure the error is
// recorded, the run's error code is set to Unexpected and `x` keeps its old value, so callers must
// check the result before using it.
bool StatisticFunctionArgument(const AutoBetToken& arg, double& x) {
    try {
        x = NumericValue(arg.Kind, arg.Value);
        return true;
    } catch (const std::exception& e) {
        RecordError(e, "Auto-bet AssignFunction");
        ErrorCode() = RunError::Unexpected;
        return false;
    }
}

// Runs Function and turns a thrown std::exception into a recorded error and the code Unexpected,
// returning 1 with `Kind` and `Code` unchanged. Argument errors found by the cases themselves set
// their own code and are not recorded. The return value does not tell success from failure; the
// run's error code does. `Position` is not changed here.
std::int32_t AssignFunction(std::int32_t& Kind, double& Code, std::int32_t& Position) {
    try {
        return Function(Kind, Code, Position);
    } catch (const std::exception& e) {
        RecordError(e, "Auto-bet AssignFunction");
        ErrorCode() = RunError::Unexpected;
        return 1;
    }
}

}  // namespace kv::autobet
