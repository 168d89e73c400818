// The texts of the interpreter: a typed value as text, a run-time error code as text,
// and the conversions between texts and numbers that every routine of the run shares.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/script_line_spacing.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv::autobet {

namespace {

// One text may be at most this long, and a run may add at most this much text.
constexpr std::size_t kMaxTextLength = 1'048'576;
// This caps all text added in one run: 64 * 1,048,576 = 67,108,864 bytes, which 64 texts of the
// greatest length fill exactly.
constexpr std::size_t kMaxRunStringBytes = 64u * 1024u * 1024u;

// AppendRunString calls this before it changes anything, so after the throw the string table and
// the byte count are as they were.
[[noreturn]] void RaiseOutOfStringSpace() {
    throw RunTimeError(static_cast<ErrorNumber>(14), "Out of string space");
}

// Pads with a zero to at least two digits: 7 gives "07", 12 stays "12".
std::string TwoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// Gives back a copy, so a later change of the name leaves a text already taken as it is. No range
// is tested here; the callers work out seat and stack from the value's code.
std::string CheckStackName(std::int64_t seat, std::int64_t stack) {
    return gs().CheckStackNames(seat, stack);
}

// A null `second` means the message is one line, with no line break after `first`.
struct ErrorTextRow {
    std::int32_t code;
    const char* first;
    const char* second;
};

constexpr const char* kPoints = "Acceptable values 4,5,6,8,9,10";
constexpr const char* kPermissions = "See Options - Permissions.";
// RunTimeErrorText searches this from the top and takes the first row with the code, so each code
// should stand here once. A row for 1005 or for 801 to 812 would never be reached, because those
// are answered before the search.
constexpr ErrorTextRow kErrorTexts[] = {
    {1, "Reference to Lay bet out of limits.", kPoints},
    {2, "Reference to Don't Come bet out of limits.", kPoints},
    {3, "Reference to Don't Come Odds bet out of limits.", kPoints},
    {4, "Reference to Come bet out of limits.", kPoints},
    {5, "Reference to Come Odds bet out of limits.", kPoints},
    {6, "Reference to Place bet out of limits.", kPoints},
    {7, "Reference to Buy bet out of limits.", kPoints},
    {8, "Reference to Big bet out of limits.", "Acceptable values 6,8"},
    {9, "Reference to Hard bet out of limits.", "Acceptable values 4,6,8,10"},
    {10, "Reference to Hop bet out of limits.", "Acceptable values 11-66 or 1.1-6.6"},
    {12, "Inappropriate reference to Place bet.",
     "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"},
    {21, "Reference to checkstack out of limits.", "Acceptable values 0-99"},
    {50, "Reference to player out of limits.", "Acceptable values 1-8"},
    {100, "Can't take square root of negative number.", nullptr},
    {110, "Reference to bankroll average out of limits.", "Acceptable values 0-525"},
    {139, "Reference to Round function out of limits.", "Precison must be greater than 0"},
    {190, "Reference to die out of limits.", "Acceptable values 1-2"},
    {191, "Reference to odds allowed factor out of limits.", kPoints},
    {203, "Instr starting point out of limits.", nullptr},
    {300, "No resolved wagers recorded for selected timed period.", nullptr},
    {301, "No wins recorded for selected timed period.", nullptr},
    {302, "No losses recorded for selected timed period.", nullptr},
    {800, "Reference to checkstack name out of limits.", "Acceptable values 0-99"},
    {850, "Reference to player name out of limits.", "Acceptable values 1-8"},
    {851, "No player at designated position.", nullptr},
    {852, "Player not allowed to perform actions for other players.", kPermissions},
    {853, "Player not allowed to start new sessions.", kPermissions},
    {854, "Player not allowed to activate/deactivate probability files.", kPermissions},
    {855,
     "Player is not the shooter and not allowed to pass the dice for the shooter.  See Options - "
     "Permissions.",
     nullptr},
    {856, "Player not allowed to activate/deactivate roll files.", kPermissions},
    {860, "Reference to AutoHandle Winning Bets out of limits.", "Acceptable values 1-8"},
    {861, "Reference to AutoHandle Losing Bets out of limits.", "Acceptable values 1-8"},
    {870,
     "Bankroll can only be set at the beginning of a session.  To make adjustments later, use ATM "
     "deposits and/or withdrawals.",
     nullptr},
    {900, "Rolls per hour value out of limits.", "Acceptable values 0.0001 to 36000000"},
    {905, "Seed value out of limits.", "Acceptable values 1 to 2147483647 (RNG#3: 1 to 999999)"},
    {910, "Referenced RNG currently unavailable.", nullptr},
    {911, "Reference to RNG out of limits.", "Acceptable values 1-8"},
    {912, "Comp rate out of limits.", nullptr},
    {914, "Odds allowed factor out of limits.", "Acceptable values 0-9999"},
    {915, "Odds ratio not known until point is established.", nullptr},
    {916, "Odds payoff numerator not known until point is established.", nullptr},
    {917, "Odds payoff denominator not known until point is established.", nullptr},
    {990, "Display of auto-bet messages turned off.", "See Options menu."},
    {992, "Playing of sounds turned off.", "See Configure - Sound."},
    {998, "Error extracting string.", nullptr},
    {1000, "Vig not referenced to Lay or Buy bet.", nullptr},
    {1001, "Reference to rolls out of limits.", "Acceptable values 1-12"},
    {1002, "Reference to # of points out of limits.", nullptr},
    {1003, "Dice roll file not open.", nullptr},
    {1004, "Output file not open.", nullptr},
    {1006, "Bad path and/or filename.", nullptr},
    {1007, "File is not a valid dice roll file.", nullptr},
    {1008, "File not found or file is not a valid probability file.", nullptr},
    {1009, "Reference to rolls out of limits.", "Acceptable values 1.1-6.6"},
    {1010, "Reference to rolls out of limits.", "Acceptable values 1-6"},
    {9997, "No value to assign.", nullptr},
    {9998, "No string to assign.", nullptr},
    {9999, "Division by zero.", nullptr},
};

}  // namespace

std::int32_t WholeNumberSlow(double value) { return CLng(value); }

double TextNumber(const std::string& text) { return Val(text); }

// A string token's value is a table index or a special code, not the number itself, so its text is
// fetched first and then read as a number. With the text "12" at index 5, the value 5 gives 12.
// Other kinds pass through unchanged.
double NumericValue(std::int32_t kind, double value) {
    if (kind != AutoBetTokenKind::String) return value;
    return Val(ValueToText(kind, value));
}

// Returns the index that a String token then carries as its value. ValueToText reads 0 as the
// empty text, so the table must already hold an entry at 0 before a run adds its own.
std::int32_t AppendRunString(std::string text) {
    AutoBetRunState& run = AutoBetRun();
    // Both limits are inclusive: a text of exactly 1,048,576 bytes still fits. The total never
    // passes its limit, so the sum cannot overflow.
    if (text.size() > kMaxTextLength || run.StringBytes + text.size() > kMaxRunStringBytes)
        RaiseOutOfStringSpace();
    auto& strings = AutoBetCompile().AutoBetStrings;
    // Empty texts add no bytes and would never reach the byte limit. This test keeps their count,
    // and so the index, within 32 bits.
    if (strings.size() >= static_cast<std::size_t>(INT32_MAX)) RaiseOutOfStringSpace();
    // Counted before the text is moved into the table, since its size cannot be relied on after
    // the move.
    run.StringBytes += text.size();
    strings.push_back(AutoBetStringEntry{std::move(text), 0.0});
    return static_cast<std::int32_t>(strings.size() - 1);
}

// The kind decides how the value is read: a number is formatted, a string is a table index when
// positive and a special code otherwise, and a variable target counts only as a check stack name.
// The result is a copy, so later growth of the table cannot disturb it.
std::string ValueToText(std::int32_t Kind, double Value) {
    if (Kind == AutoBetTokenKind::Number) {
        // A number below one may come without its leading zero. ".5" becomes "0.5", and "-.5"
        // loses its minus sign and gets "-0" in front, giving "-0.5".
        std::string text = NumberText(Value);
        if (text.starts_with('.')) return "0" + text;
        if (text.starts_with("-.")) return "-0" + text.substr(1);
        return text;
    }
    if (Kind == AutoBetTokenKind::String) {
        if (Value > 0) {
            const std::int32_t index = WholeNumber(Value);
            const auto& strings = AutoBetCompile().AutoBetStrings;
            // A fraction such as 0.2 is above zero, yet may turn into index 0, so the lower end is
            // tested again along with the table's size.
            if (index < 1 || static_cast<std::size_t>(index) >= strings.size())
                Raise(ErrorNumber::SubscriptOutOfRange);
            return strings[static_cast<std::size_t>(index)].Text;
        }
        // Both cases give an empty text without setting an error code, unlike the end of this
        // function.
        if (Value == 0 || Value == AutoBetStringValue::FromRoll) return {};
        if (Value == AutoBetStringValue::Date || Value == AutoBetStringValue::Time) {
            // The clock is read once, so all parts of the date or time belong to the same moment.
            const LocalDateTime now = ports().Clock().Now();
            if (Value == AutoBetStringValue::Date)
                return TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" +
                       std::to_string(now.year);
            return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
        }
        if (Value == AutoBetStringValue::PromptValue) return "Please enter a value";
        if (Value == AutoBetStringValue::PromptString) return "Please enter a string";
        // The code is the negative of seat * 1000 + 800 + stack. For -3825, 3825 / 1000 cut to a
        // whole number is seat 3, and 3825 - 3000 - 800 is stack 25.
        if (Value >= -8899 && Value <= -1800) {
            const auto seat = static_cast<std::int64_t>(std::trunc(-Value / 1000));
            const std::int64_t stack =
                WholeNumber(-Value - 1000.0 * static_cast<double>(seat) - 800);
            return CheckStackName(seat, stack);
        }
        // Here -905 is the name of the player in seat 5.
        if (Value >= -908 && Value <= -901) return gs().PlayerNames(WholeNumber(-Value - 900));
    }
    // This form carries no seat, so the running seat's name is taken: 825 is its check stack 25.
    if (Kind == AutoBetTokenKind::VariableTarget && Value >= 800 && Value <= 899)
        return CheckStackName(gs().AutoBettor, WholeNumber(Value - 800));
    // Reached by a string code that no case above knows and by a target outside 800 to 899. The
    // error is stored, not thrown, so the caller carries on with an empty text.
    AutoBetRun().AutoBetErrorCode = RunError::StringError;
    return {};
}

// Codes whose text must be built or fetched are handled first, then the table. A code found
// nowhere gives an empty text.
std::string RunTimeErrorText(std::int32_t Code) {
    if (Code == RunError::Unexpected) return LastErrorText();
    if (Code == 1005) return LangText(gs().Language, 55, LangTextShared{});
    // The name of the function is put into the message, so one pattern serves twelve codes. Code
    // 800 lies just outside and has its own row in the table.
    if (Code >= 801 && Code <= 812)
        return "Reference to " + FunctionDisplayName(Code) + " function out of limits.";
    for (const ErrorTextRow& row : kErrorTexts) {
        if (row.code != Code) continue;
        std::string text = row.first;
        // The two lines are joined by a carriage return alone, without a line feed.
        if (row.second != nullptr) text += std::string("\r") + row.second;
        return text;
    }
    return {};
}

}  // namespace kv::autobet
