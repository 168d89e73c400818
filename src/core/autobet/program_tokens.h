// The interpreter's program: a token list that is read freely and written only through
// Write, which counts every write. The run keeps what it worked out of the program (its
// statement plans) while the count stands still, so no write can go unseen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "autobet/auto_bet_token.h"

namespace kv::autobet {

class ProgramTokens {
public:
    ProgramTokens() = default;
    ProgramTokens(const ProgramTokens& other) : tokens_(other.tokens_) {}
    // Taking another program's tokens is a write of this one: the count goes on from its own.
    ProgramTokens& operator=(const ProgramTokens& other) {
        if (this != &other) *this = other.tokens_;
        return *this;
    }

    // ---- Reading.
    const std::vector<AutoBetToken>& Tokens() const { return tokens_; }
    operator const std::vector<AutoBetToken>&() const {
        return tokens_;
    }  // NOLINT: a read-only view
    std::size_t size() const { return tokens_.size(); }
    bool empty() const { return tokens_.empty(); }
    const AutoBetToken* data() const { return tokens_.data(); }
    const AutoBetToken& operator[](std::size_t i) const { return tokens_[i]; }
    const AutoBetToken& at(std::size_t i) const { return tokens_.at(i); }
    std::vector<AutoBetToken>::const_iterator begin() const { return tokens_.begin(); }
    std::vector<AutoBetToken>::const_iterator end() const { return tokens_.end(); }
    // The writes so far.
    std::uint64_t Writes() const { return writes_; }

    // ---- Writing: `edit` gets the tokens to change; the write counts even when it throws.
    template <typename Edit>
    void Write(Edit&& edit) {
        const Counted counted{writes_};
        edit(tokens_);
    }
    ProgramTokens& operator=(const std::vector<AutoBetToken>& tokens) {
        Write([&](std::vector<AutoBetToken>& t) { t = tokens; });
        return *this;
    }
    ProgramTokens& operator=(std::initializer_list<AutoBetToken> tokens) {
        Write([&](std::vector<AutoBetToken>& t) { t = tokens; });
        return *this;
    }

private:
    struct Counted {
        std::uint64_t& writes;
        ~Counted() { ++writes; }
    };
    std::vector<AutoBetToken> tokens_ = std::vector<AutoBetToken>(1);
    std::uint64_t writes_ = 0;
};

}  // namespace kv::autobet
