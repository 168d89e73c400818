/*
 * Turns a template typed by the user into lines of roll data. WorkingTemplate has to come first,
 * because the tokens are matched in lower case only. ForEachTemplatePiece does the matching for
 * both FillTemplate, which walks the text again for each line, and CompiledTemplate, which walks
 * it once and then fills in stored parts. TemplateSampleLine puts fixed digits in place of the
 * tokens for measuring.
 */
#include "rollfiles/roll_template.h"

#include <charconv>

#include "runtime/cp1252.h"

namespace kv {
namespace {

bool IsBlank(char c) { return c == ' '; }

struct Token {
    std::string_view text;
    TemplatePiece piece;
};
// No token is the start of another, so their order does not affect the match. A new one that
// breaks this must stand before the shorter one.
constexpr Token kTokens[] = {{"roll#", TemplatePiece::RollNumber},
                             {"die1", TemplatePiece::Die1},
                             {"die2", TemplatePiece::Die2},
                             {"total", TemplatePiece::Total}};

// The search resumes after the inserted text, so a replacement is not scanned again. `from` must
// not be empty, since an empty string is found at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Trims spaces only; tabs stay. A blank template becomes just the four spaces.
std::string WorkingTemplate(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::string working = LowerCp1252Letters(text.substr(begin, end - begin));
    working += "    ";
    return working;
}

bool TemplateUsable(std::string_view text) {
    const std::string working = WorkingTemplate(text);
    return working.find("die1") != std::string::npos || working.find("die2") != std::string::npos ||
           working.find("total") != std::string::npos;
}

// For "die1.die2" with faces 3 and 4 the callback gets "3", "." and "4". The text of a number
// lives only during the call, so a callback that keeps it must copy it.
void ForEachTemplatePiece(std::string_view working, std::int64_t roll, std::int32_t die1,
                          std::int32_t die2,
                          const std::function<void(TemplatePiece, std::string_view)>& piece) {
    std::size_t at = 0;
    while (at < working.size()) {
        const Token* match = nullptr;
        for (const Token& token : kTokens) {
            // Near the end substr returns a shorter piece, which simply fails to match.
            if (working.substr(at, token.text.size()) == token.text) {
                match = &token;
                break;
            }
        }
        if (!match) {
            piece(TemplatePiece::Literal, working.substr(at, 1));
            ++at;
            continue;
        }
        std::int64_t value = 0;
        switch (match->piece) {
            case TemplatePiece::RollNumber:
                value = roll;
                break;
            case TemplatePiece::Die1:
                value = die1;
                break;
            case TemplatePiece::Die2:
                value = die2;
                break;
            default:
                value = die1 + die2;
                break;
        }
        piece(match->piece, std::to_string(value));
        at += match->text.size();
    }
}

// Walks with zeros, as only the kind of each token is kept. Neighbouring literal characters join
// into one part: "roll# (die1.die2) total" with its four blanks becomes 8 parts.
CompiledTemplate::CompiledTemplate(std::string_view working) {
    ForEachTemplatePiece(working, 0, 0, 0, [this](TemplatePiece piece, std::string_view text) {
        if (piece != TemplatePiece::Literal) {
            parts_.push_back({piece, {}});
        } else if (!parts_.empty() && parts_.back().piece == TemplatePiece::Literal) {
            parts_.back().literal += text;
        } else {
            parts_.push_back({piece, std::string(text)});
        }
    });
}

void CompiledTemplate::AppendLine(std::string& out, std::int64_t roll, std::int32_t die1,
                                  std::int32_t die2) const {
    for (const Part& part : parts_) {
        std::int64_t value = 0;
        switch (part.piece) {
            case TemplatePiece::Literal:
                out += part.literal;
                continue;
            case TemplatePiece::RollNumber:
                value = roll;
                break;
            case TemplatePiece::Die1:
                value = die1;
                break;
            case TemplatePiece::Die2:
                value = die2;
                break;
            case TemplatePiece::Total:
                value = die1 + die2;
                break;
        }
        // A 64-bit number takes at most 20 characters with its sign, so the conversion always
        // fits.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    }
}

std::string FillTemplate(std::string_view working, std::int64_t roll, std::int32_t die1,
                         std::int32_t die2) {
    std::string line;
    line.reserve(working.size() + 16);
    ForEachTemplatePiece(working, roll, die1, die2,
                         [&line](TemplatePiece, std::string_view text) { line += text; });
    return line;
}

// The digits put in contain no letters, so a later replacement cannot match inside an earlier one.
std::string TemplateSampleLine(std::string_view text) {
    std::string line = ReplaceAll(WorkingTemplate(text), "roll#", "9999999");
    line = ReplaceAll(line, "die1", "6");
    line = ReplaceAll(line, "die2", "6");
    return ReplaceAll(line, "total", "99");
}

}  // namespace kv
