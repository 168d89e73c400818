/*
 * Gives the compile passes checked access to the token lists and one way to stop. Passes turn
 * token values into indexes, edit the list and look up separators here; a bad index raises a
 * run-time error. For a script error they write message and span into the job and throw
 * PassStopped, which RunPass catches.
 */
#include "autobet/compile_pass.h"

#include <cmath>
#include <limits>

#include "runtime/rounding.h"

namespace kv::autobet {

std::int32_t WholeValue(double value) { return CLng(value); }

std::int64_t IndexValue(double value, std::size_t size) {
    // Tested first, because NaN would pass both comparisons below.
    if (!std::isfinite(value)) Raise(ErrorNumber::SubscriptOutOfRange);
    // Under the default rounding mode halves go to the even number, so 2.5 gives index 2.
    const double whole = std::nearbyint(value);
    if (whole < 0 || whole >= static_cast<double>(size)) Raise(ErrorNumber::SubscriptOutOfRange);
    return static_cast<std::int64_t>(whole);
}

void InsertTokens(std::vector<AutoBetToken>& list, std::int64_t index, std::int64_t count,
                  AutoBetToken token) {
    if (index < 0 || index > static_cast<std::int64_t>(list.size()) || count < 0)
        Raise(ErrorNumber::SubscriptOutOfRange);
    list.insert(list.begin() + index, static_cast<std::size_t>(count), token);
}

void EraseTokens(std::vector<AutoBetToken>& list, std::int64_t index, std::int64_t count) {
    // The range may end exactly at the list's size; a count of 0 erases nothing.
    if (index < 0 || count < 0 || index + count > static_cast<std::int64_t>(list.size()))
        Raise(ErrorNumber::SubscriptOutOfRange);
    list.erase(list.begin() + index, list.begin() + index + count);
}

void FailPass(CompileJob& job, std::string message, std::int32_t startLine, std::int32_t startCol,
              std::int32_t endLine, std::int32_t endCol) {
    job.state.Message.MsgText = std::move(message);
    job.state.Message.MsgHelpId = 0;
    job.span.StartLine = startLine < 1 ? 1 : startLine;
    job.span.StartCol = startCol;
    job.span.EndLine = endLine;
    job.span.EndCol = endCol;
    throw PassStopped{};
}

void FailPassAtLine(CompileJob& job, std::string message, std::int32_t line) {
    job.state.Message.MsgText = std::move(message);
    job.state.Message.MsgHelpId = 0;
    job.span.StartLine = line < 1 ? 1 : line;
    throw PassStopped{};
}

SeparatorPlace NextSeparator(const std::vector<AutoBetToken>& tokens, std::int64_t from) {
    for (std::int64_t i = from < 1 ? 1 : from; i < static_cast<std::int64_t>(tokens.size()); ++i) {
        const AutoBetToken& token = tokens[static_cast<std::size_t>(i)];
        if (IsSeparator(token.Kind)) return {SeparatorLine(token.Kind), WholeValue(token.Value)};
    }
    // Reached when from lies behind the last separator; the closing token then serves as the end,
    // if it is one.
    if (tokens.size() > 1) {
        const AutoBetToken& last = tokens.back();
        if (IsSeparator(last.Kind)) return {SeparatorLine(last.Kind), WholeValue(last.Value)};
    }
    return {};
}

}  // namespace kv::autobet
