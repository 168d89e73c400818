// Reduction of a range of the statement work copy to the values it stands for, used by the
// syntax check pass.
#pragma once

#include <cstdint>

#include "autobet/compile_pass.h"

namespace kv::autobet {

// The work copy of one statement: StatementTokens[1..StatementTokenCount] of the module
// state; element 0 always reads as an empty token.
class StatementWork {
public:
    explicit StatementWork(AutoBetCompileState& state) : state_(state) {}

    std::int64_t Count() const { return state_.StatementTokenCount; }
    AutoBetToken& operator[](std::int64_t i) { return At(state_.StatementTokens, i); }
    std::int32_t KindAt(std::int64_t i) { return (*this)[i].Kind; }
    bool IsValue(std::int64_t i) { return IsValueKind(KindAt(i)); }
    // Deletes k tokens from position p; the tokens behind move down and the count falls.
    void Delete(std::int64_t p, std::int64_t k);

private:
    AutoBetCompileState& state_;
};

// Thrown with the message of a failing statement; the syntax check adds the span.
struct StatementFailure {
    std::string message;
};

// Reduces the tokens between positions o and c (exclusive) in place; c falls with every
// deletion. Throws StatementFailure on the first error.
void ReduceRange(StatementWork& work, const CompilerContext& context, std::int64_t o,
                 std::int64_t& c);

}  // namespace kv::autobet
