// What the compile passes share: the job they work on, checked access to the token
// lists, and the error protocol (message, span, stop).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "runtime/run_time_error.h"

namespace kv::autobet {

inline constexpr char kCR = '\r';

struct CompileJob {
    const CompilerContext& context;
    AutoBetCompileState& state;
    std::int32_t Player;
    CompileSpan& span;
};

// Thrown by a pass after it has written its message and span; the pass's boundary
// catches it and returns, which stops the compile.
struct PassStopped {};

// Checked element access: a bad index raises "Subscript out of range" as the run time did.
template <class T>
T& At(std::vector<T>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
        Raise(ErrorNumber::SubscriptOutOfRange);
    return list[static_cast<std::size_t>(index)];
}
template <class T>
const T& At(const std::vector<T>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
        Raise(ErrorNumber::SubscriptOutOfRange);
    return list[static_cast<std::size_t>(index)];
}

inline std::int64_t UBound(const std::vector<AutoBetToken>& list) {
    return static_cast<std::int64_t>(list.size()) - 1;
}

// A token value as a whole number (statement columns, string indexes, jump targets);
// raises Overflow for values a 32-bit integer cannot hold, NaN included.
std::int32_t WholeValue(double value);
// A token value used as an index into a list: checked, raises Subscript out of range.
std::int64_t IndexValue(double value, std::size_t size);

// Inserts count copies of token at position index (which may be the list's size).
void InsertTokens(std::vector<AutoBetToken>& list, std::int64_t index, std::int64_t count,
                  AutoBetToken token = {});
void EraseTokens(std::vector<AutoBetToken>& list, std::int64_t index, std::int64_t count);

// Sets the message and the whole span and stops the pass.
[[noreturn]] void FailPass(CompileJob& job, std::string message, std::int32_t startLine,
                           std::int32_t startCol, std::int32_t endLine, std::int32_t endCol);
// Sets the message and StartLine only and stops the pass.
[[noreturn]] void FailPassAtLine(CompileJob& job, std::string message, std::int32_t line);

// Runs a pass body with the pass's own handler of run-time failures: the last-error text
// names the pass, is copied into MsgText, and StartLine becomes 1.
template <class Body>
void RunPass(CompileJob& job, std::string_view passName, Body&& body) {
    try {
        body();
    } catch (const PassStopped&) {
    } catch (const RunTimeError& error) {
        RecordError(error, passName);
        job.state.Message.MsgText = LastErrorText();
        job.span.StartLine = 1;
    } catch (const std::exception& error) {
        RecordError(error, passName);
        job.state.Message.MsgText = LastErrorText();
        job.span.StartLine = 1;
    }
}

// Compiles like CompileAutobets but runs only the first passCount passes (1 to 7).
void CompileThrough(const CompilerContext& context, std::int32_t Player, CompileSpan& span,
                    int passCount);

// The passes, in their order.
void CompileTranslateJob(CompileJob& job, std::string& CheckWord);
void CompileMisc(CompileJob& job);
void InsertAfterParens(std::vector<AutoBetToken>& tokens, std::int64_t Start);
void CompileVariablesOrganize(CompileJob& job);
void CompileVariablesDistribute(CompileJob& job);
void CompileConvertToAction(CompileJob& job);
void CompileLogic(CompileJob& job);
void CompileCheck(CompileJob& job);

// The separator at or after index from (the end of the list when there is none): its line
// and column.
struct SeparatorPlace {
    std::int32_t line = 0;
    std::int32_t col = 0;
};
SeparatorPlace NextSeparator(const std::vector<AutoBetToken>& tokens, std::int64_t from);

}  // namespace kv::autobet
