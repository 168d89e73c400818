// The auto-bet interpreter: runs the merged program of the active scripts (or a hot key's
// script) once, statement by statement, for the seats whose scripts it holds.
//
// The program, its string table and the statement work area are the compiler's
// (AutoBetCompile()); the run keeps its own position, flags and error code here. Every
// routine that can fail sets AutoBetRun().AutoBetErrorCode and returns; a fault (an index
// outside its table, an overflow, a value that is not finite) is caught by the routine that
// met it, which writes LastErrorText and sets code 10000. A failing statement is abandoned
// and the run goes on with the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_token.h"

namespace kv {
struct GameState;
}

namespace kv::autobet {

// Run-time error codes with a meaning of their own in the code.
namespace RunError {
inline constexpr std::int32_t InappropriatePlace = 12;
inline constexpr std::int32_t StringError = 998;
inline constexpr std::int32_t NoPlayer = 851;
inline constexpr std::int32_t NotForOthers = 852;
inline constexpr std::int32_t DivisionByZero = 9999;
inline constexpr std::int32_t Unexpected = 10000;
}  // namespace RunError

// The state of the run: where it stands and what the statement being executed left.
struct AutoBetRunState {
    std::int32_t ProgramCounter = 0;
    bool RestartRun = false;      // a new-session action asks the run to start over
    bool Restarted = false;       // the run has started over once; later new sessions do nothing
    double AutoBetStartTime = 0;  // steady clock, seconds
    std::int32_t AutoBetErrorCode = 0;
    bool InCondition = false;
    bool ConditionsTrue = false;
    bool StepPending = false;  // the Steps window waits for Next
    // A stop in a step wait inside a statement (a target's refusal shown): the run ends at
    // once, with the statement's remaining targets left undone.
    bool EndedInStep = false;
    std::size_t StringBytes = 0;  // bytes of text the run has added to the string table
    // The classes of tokens the statement holds (StatementKindBit), so that the evaluation
    // passes over the operator classes it does not hold.
    std::uint32_t StatementKinds = ~0u;
    // Statements executed since the program started (for measurements).
    std::uint64_t StatementsExecuted = 0;
};
AutoBetRunState& AutoBetRun();

// Runs AutoBetProgram once from its first token to its last.
void RunAutoBets();

// The offer to run the scripts once after seat Player's script (1 to 8), or every script
// (0), was activated.
void InitializeAutoBets(std::int32_t Player);

// Moves the run's start time 0.6 seconds back, which cancels its closing pause (a message
// box closed, or the Steps window unloaded, during the run).
void CancelClosingPause();

// Points the roll's, the New command's and the message box's calls at the interpreter.
void InstallInterpreter();

// ---- SEAMS of the script editor and the Steps window, which install them. While they
// are empty (a headless run) the editor is never open, so no step is shown and nothing
// waits.
struct AutoBetStepSeams {
    // The seat of the editor's selected player entry (its ItemData).
    std::function<std::int32_t()> EditorShownSeat;
    // Selects the first player entry of the seat (switches the editor to its script); a
    // closed editor is loaded first, without being shown.
    std::function<void(std::int32_t seat)> EditorSelectSeat;
    // Restores a minimised editor to its normal state.
    std::function<void()> RestoreEditor;
    // Marks the selection (lines from 0, columns from 0), scrolls it into view, focuses
    // the script area and shows the editor.
    std::function<void(std::int32_t startX, std::int32_t startY, std::int32_t endX,
                       std::int32_t endY)>
        EditorMarkStatement;
    // Sets the editor's selection only (the end of a run in steps mode).
    std::function<void(std::int32_t startX, std::int32_t startY, std::int32_t endX,
                       std::int32_t endY)>
        EditorSetSelection;
    // Ticks the editor's "Show steps during play" menu entry.
    std::function<void()> CheckShowStepsMenu;
    // Shows the Steps window (owned by the editor) with its caption and the step text.
    std::function<void(const std::string& caption, const std::string& text)> ShowStepsWindow;
    std::function<bool()> StepsWindowLoaded;
    std::function<void()> UnloadStepsWindow;
    // Sleeps the closing pause of a run (the default sleeps the thread).
    std::function<void(std::int64_t milliseconds)> Pause;
};
AutoBetStepSeams& autoBetStepSeams();

// The selection that marks a statement in the editor: lines from 1 (0 before the first
// line), start column the characters before the mark, end column the last marked one.
struct StatementMark {
    std::int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    friend bool operator==(const StatementMark&, const StatementMark&) = default;
};
// Marks the statement whose end token is at programCounter, over the editor's lines
// (element k is line k, lines 1 to lineCount). `previous` is the start kept when no
// statement end lies before it.
StatementMark MarkStatement(const std::vector<AutoBetToken>& program, std::int32_t programCounter,
                            const std::vector<std::string>& lines, std::int32_t lineCount,
                            StatementMark previous);

// ---- Values and texts.
std::string ValueToText(std::int32_t Kind, double Value);
std::string RunTimeErrorText(std::int32_t Code);
// The number a text begins with (blanks ignored, "." the decimal point), 0 for none.
double TextNumber(const std::string& text);
// The numeric value of a typed value: a number's value, a string's text read as a number,
// any other kind's value field.
double NumericValue(std::int32_t kind, double value);
// A value rounded half to even to a 32-bit integer; raises Overflow outside the range.
std::int32_t WholeNumberSlow(double value);
inline std::int32_t WholeNumber(double value) {
    // Codes, seats and counts are whole already: no rounding to do.
    if (value >= -2147483648.0 && value <= 2147483647.0) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return WholeNumberSlow(value);
}
// Appends a text to the string table for this run and returns its index; raises "Out of
// string space" past the run's bounds.
std::int32_t AppendRunString(std::string text);

// The seat a player word stands for: 10 the shooter, 11 the last shooter, 12 the
// original shooter, 13 the selected player, 14 the running seat, 15 the house; any other
// value is the seat itself.
std::int64_t PlayerSeat(std::int32_t word);

// ---- Operators (the statement work area is read by the list tests).
// Two values related by a relational operator: -1 true, 0 false (any other operator).
template <typename T>
[[gnu::always_inline]] inline std::int32_t RelateValues(const T& a, std::int32_t op, const T& b) {
    switch (op) {
        case LogicCode::Equal:
            return a == b ? -1 : 0;
        case LogicCode::NotEqual:
            return a != b ? -1 : 0;
        case LogicCode::Less:
            return a < b ? -1 : 0;
        case LogicCode::Greater:
            return a > b ? -1 : 0;
        case LogicCode::LessOrEqual:
            return a <= b ? -1 : 0;
        case LogicCode::GreaterOrEqual:
            return a >= b ? -1 : 0;
        default:
            return 0;
    }
}
// NOT (of b), AND, OR and XOR of two numbers as whole numbers; 0 for any other operator.
inline std::int32_t BitwiseNumbers(std::int32_t op, double a, double b) {
    switch (op) {
        case LogicCode::Not:
            return ~WholeNumber(b);
        case LogicCode::And:
            return WholeNumber(a) & WholeNumber(b);
        case LogicCode::Or:
            return WholeNumber(a) | WholeNumber(b);
        case LogicCode::Xor:
            return WholeNumber(a) ^ WholeNumber(b);
        default:
            return 0;
    }
}
std::int32_t CompareValues(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                           double Value2);
std::int32_t CompareNumbers(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                            double Value2);
std::int32_t CompareStrings(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                            double Value2);
std::int32_t ComputeLogic(std::int32_t Kind1, double Value1, std::int32_t Op, std::int32_t Kind2,
                          double Value2);
void ComputeArithmetic(std::int32_t& Kind1, double& Value1, std::int32_t Op, std::int32_t Kind2,
                       double Value2);
std::int32_t CompareToList(std::int32_t Op, std::int32_t LeftPos, std::int32_t ListPos);
std::int32_t EvaluateList(std::int32_t ListPos);

// The class of a token kind for AutoBetRunState::StatementKinds.
namespace StatementKind {
inline constexpr std::uint32_t Function = 1u << 0;
inline constexpr std::uint32_t Variable = 1u << 1;
inline constexpr std::uint32_t Power = 1u << 2;
inline constexpr std::uint32_t Minus = 1u << 3;
inline constexpr std::uint32_t MultiplyDivide = 1u << 4;
inline constexpr std::uint32_t IntegerDivide = 1u << 5;
inline constexpr std::uint32_t Modulo = 1u << 6;
inline constexpr std::uint32_t Plus = 1u << 7;
inline constexpr std::uint32_t Concatenate = 1u << 8;
inline constexpr std::uint32_t Relational = 1u << 9;
inline constexpr std::uint32_t List = 1u << 10;
inline constexpr std::uint32_t Not = 1u << 11;
inline constexpr std::uint32_t And = 1u << 12;
inline constexpr std::uint32_t Or = 1u << 13;
inline constexpr std::uint32_t Xor = 1u << 14;
inline constexpr std::uint32_t Bracket = 1u << 15;
}  // namespace StatementKind
constexpr std::uint32_t StatementKindOf(std::int32_t kind) {
    namespace S = StatementKind;
    switch (kind) {
        case AutoBetTokenKind::Function:
        case AutoBetTokenKind::FunctionTarget:
            return S::Function | S::Variable;  // a function may become a variable
        case AutoBetTokenKind::Variable:
            return S::Variable;
        case AutoBetTokenKind::List:
            return S::List | S::Relational;
        case LogicCode::OpenBracket:
            return S::Bracket;
        case LogicCode::Power:
            return S::Power;
        case LogicCode::Minus:
            return S::Minus | S::Plus;
        case LogicCode::Multiply:
        case LogicCode::Divide:
            return S::MultiplyDivide;
        case LogicCode::IntegerDivide:
            return S::IntegerDivide;
        case LogicCode::Modulo:
            return S::Modulo;
        case LogicCode::Plus:
            return S::Plus;
        case LogicCode::Concatenate:
            return S::Concatenate;
        case LogicCode::Not:
            return S::Not;
        case LogicCode::And:
            return S::And;
        case LogicCode::Or:
            return S::Or;
        case LogicCode::Xor:
            return S::Xor;
        default:
            return IsRelational(kind) ? S::Relational : 0u;
    }
}
// The same by a table: kinds from -128 to 127 (every kind but a statement end).
struct StatementKindTable {
    std::uint32_t bits[256] = {};
    constexpr StatementKindTable() {
        for (int kind = -128; kind < 128; ++kind) bits[kind + 128] = StatementKindOf(kind);
    }
};
inline constexpr StatementKindTable kStatementKindTable{};
constexpr std::uint32_t StatementKindBit(std::int32_t kind) {
    return kind >= -128 && kind < 128 ? kStatementKindTable.bits[kind + 128] : 0u;
}

// ---- The statement work area (positions 1 to StatementTokenCount; any other position
// reads as the empty token).
namespace detail {
// The compiler's state, looked up once: the statement work area is read on every step of
// the evaluation.
inline AutoBetCompileState& CompileState() {
    static AutoBetCompileState& state = AutoBetCompile();
    return state;
}
}  // namespace detail
inline AutoBetToken StatementToken(std::int32_t position) {
    const AutoBetCompileState& st = detail::CompileState();
    if (position < 1 || position > st.StatementTokenCount) return AutoBetToken{};
    return st.StatementTokens[static_cast<std::size_t>(position)];
}
// A token to write; a position outside the statement raises "Subscript out of range".
[[noreturn]] void RaiseOutsideStatement();
inline AutoBetToken& StatementTokenRef(std::int32_t position) {
    AutoBetCompileState& st = detail::CompileState();
    if (position < 1 || position > st.StatementTokenCount) RaiseOutsideStatement();
    return st.StatementTokens[static_cast<std::size_t>(position)];
}
// Deletes `count` tokens from `position` on, moving the rest down.
inline void DeleteStatementTokens(std::int32_t position, std::int32_t count) {
    AutoBetCompileState& st = detail::CompileState();
    if (count <= 0 || position < 1 || position > st.StatementTokenCount) return;
    if (count > st.StatementTokenCount - position + 1)
        count = st.StatementTokenCount - position + 1;
    AutoBetToken* tokens = st.StatementTokens.data();
    for (std::int32_t p = position; p + count <= st.StatementTokenCount; ++p)
        tokens[p] = tokens[p + count];
    st.StatementTokenCount -= count;
}

// ---- The evaluation of one statement (brackets, passes, actions).
void EvaluateStatement();
void EvaluateTokens(std::int32_t s, std::int32_t& e);
void PerformAction();

// ---- Variables, functions, setting values and actions.
std::int32_t AssignVariable(std::int32_t& Kind, double& Value, std::int32_t Position);
// The values of the four tokens after a variable, which its modifiers are read from.
struct VariableModifiers {
    double Values[4] = {};
};
// The number of modifier tokens a variable of a whole-number code uses at run time.
std::int32_t VariableModifierCount(std::int32_t code);
// The same with the modifiers given: the value of variable code Value into Kind and Value;
// returns the number of modifier tokens the variable uses.
std::int32_t AssignVariableWith(std::int32_t& Kind, double& Value,
                                const VariableModifiers& modifiers);
// A table variable (code 5000 and up) that only reads the state of the table: not the dice
// roll file's, the clock's or the script's random numbers. Its value is always a finite
// number and reading it never fails, so it is what AssignVariableWith gives for the code.
constexpr bool IsPlainTableVariable(std::int32_t code) {
    return code >= 5000 && !(code >= 5005 && code <= 5007) && code != 5693 && code != 5696 &&
           code != 5698;
}
double PlainTableVariable(std::int32_t code);
// The plain table variables whose value is one whole-number field of the game state
// (the point, the dice total, the shooter and the like) or a truth about one (the point
// established or not, a seven-out): TableVariableField gives the field's place in
// TableVariableFields (1 up), 0 for any other code.
std::int32_t TableVariableField(std::int32_t code);
struct TableVariableFieldEntry {
    // The field's value; whether it is 0; whether it is above 0; whether it is above 0 and
    // the dice total 7 (the seven-out of a point), each truth -1 or 0.
    enum class Reading : std::uint8_t { Value, Zero, Positive, PositiveAndSeven };
    std::int32_t Code;
    std::int32_t GameState::*Field;
    Reading Read = Reading::Value;
};
extern const TableVariableFieldEntry TableVariableFields[];
// The value of plain table variable `code` whose field is `field` (as TableVariableField
// gives it), as PlainTableVariable gives it.
template <typename State>
[[gnu::always_inline]] inline double TableVariableValue(const State& g, std::int32_t field,
                                                        std::int32_t code) {
    if (field == 0) return PlainTableVariable(code);
    const TableVariableFieldEntry& entry = TableVariableFields[field];
    const std::int32_t value = g.*entry.Field;
    using R = TableVariableFieldEntry::Reading;
    switch (entry.Read) {
        case R::Zero:
            return value == 0 ? -1.0 : 0.0;
        case R::Positive:
            return value > 0 ? -1.0 : 0.0;
        case R::PositiveAndSeven:
            return value > 0 && g.DiceTotal == 7 ? -1.0 : 0.0;
        case R::Value:
            break;
    }
    return static_cast<double>(value);
}
std::int32_t AssignFunction(std::int32_t& Kind, double& Code, std::int32_t& Position);
// The statistic functions (codes 25 to 34 and 40 to 47, "# rolls(7)" and the like): each
// becomes the variable StatisticFunctionVariable(code) (0 for any other code) and sets the
// value of the first statistic qualifier from StatisticQualifierOffset(code) tokens after
// it to its argument's number. StatisticFunctionArgument reads that number as
// AssignFunction does; false when that failed (the error recorded as there).
std::int32_t StatisticFunctionVariable(std::int32_t code);
constexpr std::int32_t StatisticQualifierOffset(std::int32_t code) { return code >= 46 ? 5 : 4; }
bool StatisticFunctionArgument(const AutoBetToken& arg, double& x);
void TakeActionSetVar(double Code, std::int32_t Kind, double Value, bool Replace,
                      std::int32_t& Position);
// The qualifier tokens that follow a variable of the given code as an assignment target.
std::int32_t SetVariableQualifierCount(double code);
// The same as TakeActionSetVar replacing the value of the target at position 1, with its
// player word (the token after it, read only when the variable takes qualifiers) given.
void TakeActionSetVarWithSeat(double Code, std::int32_t Kind, double Value, double SeatWord);
// The same for a bet or check stack (code 1 to 199) of a seat named by its number (1 to 8).
void TakeActionSetSeatBet(std::int32_t Seat, std::int32_t Code, std::int32_t Kind, double Value);
void TakeAction();

// The statement failed: shows it as a step in steps mode.
void ReportStatementError();

}  // namespace kv::autobet
