// Small helpers for the compiler tests: a table with players and scripts, and readable
// token lists.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/compile_pass.h"

namespace kv::autobet::test {

struct Table {
    std::array<std::vector<std::string>, 9> scripts;
    CompilerContext context;

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    Table() {
        context.PlayerNames[0] = "House";
        for (std::size_t slot = 0; slot < 9; ++slot) context.ScriptLines[slot] = &scripts[slot];
        context.BetName = [](int bet) {
            static const char* const kNames[] = {"", "Lay 4", "Lay 5", "Lay 6"};
            if (bet == 43) return std::string("Pass Line");
            if (bet == 49) return std::string("Field");
            if (bet == 50) return std::string("Big 6");
            if (bet == 51) return std::string("Big 8");
            if (bet == 90) return std::string("Midway");
            if (bet == 93) return std::string("Fire");
            if (bet == 84) return std::string("All Small");
            if (bet >= 1 && bet <= 3) return std::string(kNames[bet]);
            return "Bet " + std::to_string(bet);
        };
    }
    // Lines of a slot, line 1 first.
    void Script(int slot, std::initializer_list<std::string> lines) {
        auto& s = scripts[static_cast<std::size_t>(slot)];
        s.assign(1, std::string());
        s.insert(s.end(), lines.begin(), lines.end());
    }
    void Seat(int seat, std::string name) {
        context.PlayerNames[static_cast<std::size_t>(seat)] = std::move(name);
    }
};

// The token list of the last compile.
inline const std::vector<AutoBetToken>& Tokens() { return AutoBetCompile().CompileTokens; }

// Resets the work lists and runs the translation pass alone.
inline CompileSpan TranslateOnly(const Table& table, int slot) {
    AutoBetCompileState& st = AutoBetCompile();
    st.CompileTokens.assign(1, AutoBetToken{});
    st.CompileStrings.assign(1, AutoBetStringEntry{});
    st.Message = {};
    CompileSpan span;
    std::string checkWord;
    CompileTranslate(table.context, slot, span.StartLine, span.EndLine, checkWord);
    return span;
}

inline CompileSpan CompileSlot(const Table& table, int slot) {
    AutoBetCompile().Message = {};
    CompileSpan span;
    CompileAutobets(table.context, slot, span);
    return span;
}

// Compiles a one-line script of a slot through the first passCount passes.
inline CompileSpan Through(Table& table, int slot, std::string line, int passCount) {
    table.scripts[static_cast<std::size_t>(slot)] = {"", std::move(line)};
    AutoBetCompile().Message = {};
    CompileSpan span;
    CompileThrough(table.context, slot, span, passCount);
    return span;
}

// A token as text: kinds by their code letter (V43, P2, H2, X2, Y29, F28, A481, I2, S1,
// N10 for a number, L7 for a label, E for the empty token, ":<line>/<col>" for a
// separator, "#<seat>" for the seat marker, "=", "(" ... for the codes of class L as K<n>).
inline std::string TokenText(const AutoBetToken& t) {
    std::ostringstream out;
    out << t.Value;
    const std::string v = out.str();
    switch (t.Kind) {
        case AutoBetTokenKind::Variable:
            return "V" + v;
        case AutoBetTokenKind::VariableTarget:
            return "TV" + v;
        case AutoBetTokenKind::Function:
            return "F" + v;
        case AutoBetTokenKind::FunctionTarget:
            return "TF" + v;
        case AutoBetTokenKind::Player:
            return "P" + v;
        case AutoBetTokenKind::Period:
            return "H" + v;
        case AutoBetTokenKind::WagerQualifier:
            return "X" + v;
        case AutoBetTokenKind::StatQualifier:
            return "Y" + v;
        case AutoBetTokenKind::Action:
            return "A" + v;
        case AutoBetTokenKind::List:
            return "I" + v;
        case AutoBetTokenKind::String:
            return "S" + v;
        case AutoBetTokenKind::Number:
            return "N" + v;
        case AutoBetTokenKind::Label:
            return "LB" + v;
        case AutoBetTokenKind::SeatMarker:
            return "#" + v;
        case AutoBetTokenKind::Empty:
            return "E";
        default:
            break;
    }
    if (IsSeparator(t.Kind)) return ":" + std::to_string(SeparatorLine(t.Kind)) + "/" + v;
    return "K" + std::to_string(t.Kind) + (t.Value != 0 ? "=" + v : std::string());
}

// The tokens from index first to last (inclusive; last 0 = to the end), space-separated.
inline std::string TokensText(const std::vector<AutoBetToken>& tokens, std::size_t first = 1,
                              std::size_t last = 0) {
    std::string out;
    if (last == 0 || last >= tokens.size()) last = tokens.size() - 1;
    for (std::size_t i = first; i <= last && i < tokens.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += TokenText(tokens[i]);
    }
    return out;
}

// The tokens of a compiled one-statement script between its first two separators after
// the seat marker's statement.
inline std::string FirstStatement(const std::vector<AutoBetToken>& tokens) {
    std::size_t i = 3;
    std::string out;
    for (; i < tokens.size() && !IsSeparator(tokens[i].Kind); ++i) {
        if (!out.empty()) out += ' ';
        out += TokenText(tokens[i]);
    }
    return out;
}

}  // namespace kv::autobet::test
