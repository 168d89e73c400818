// The line rewriting of converted old scripts: constructs that the old wording wrote in
// another order, or over several records, become statements of the current grammar.
// Positions are byte offsets into UTF-8 lines; every text searched for is ASCII, so a
// match never starts inside a character, and the few places that take a number of
// characters count characters.
#include <algorithm>
#include <array>

#include "autobet/auto_bet_vocabulary.h"
#include "autobet/old_script_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "runtime/utf8.h"

namespace kv::autobet {

namespace {

constexpr std::size_t kNone = std::string::npos;

using Lines = std::vector<std::string>;

std::size_t Indent(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == kNone ? line.size() : first;
}

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The first occurrence of `what` (lower case) in the line in lower case.
std::size_t Find(std::string_view line, std::string_view what, std::size_t from = 0) {
    return LowerCase(line).find(what, from);
}

// True when the line, without its leading blanks, starts with `word` (lower case),
// whatever the case of its letters.
bool BeginsWith(std::string_view line, std::string_view word) {
    return LowerCase(line.substr(Indent(line))).starts_with(word);
}

bool IsComment(std::string_view line) { return BeginsWith(line, "'"); }
bool IsLabel(std::string_view line) { return BeginsWith(line, ":\""); }

// The byte offset just after the first `count` characters from `pos` (the end at most).
std::size_t SkipChars(std::string_view text, std::size_t pos, std::size_t count) {
    for (; count > 0 && pos < text.size(); --count) pos += Utf8CharLength(text, pos);
    return std::min(pos, text.size());
}

// The one character (its UTF-8 bytes) at character index `index`, empty past the end.
std::string CharAt(std::string_view text, std::size_t index) {
    const std::size_t start = SkipChars(text, 0, index);
    return std::string(text.substr(start, SkipChars(text, start, 1) - start));
}

// --- Dice totals and die faces ------------------------------------------------------

// "X = dice total" and "X <> dice total" become tests of a die, a dice combination or
// the dice total. Returns true when the line was rewritten.
bool RewriteDiceTotal(std::string& line, std::string_view marker, std::string_view op) {
    const std::size_t at = Find(line, marker);
    if (at == kNone) return false;
    const std::size_t indent = Indent(line);
    const std::string after = line.substr(at + marker.size());
    const bool negated = op == "<>";
    std::string rewritten = Blanks(indent);
    if (Find(line, "die1") == indent || Find(line, "die2") == indent) {
        // Only the tenth character after the indent is kept: the face of "Die1 Face3".
        rewritten += (Find(line, "die1") == indent ? "Die1 " : "Die2 ");
        rewritten += std::string(op) + " " + CharAt(line, indent + 9);
    } else {
        rewritten += line.find('.') != kNone ? "dice combo " : "dice total ";
        rewritten += std::string(op) + " ";
        // The negated form keeps the indent before the tested value too.
        rewritten += negated ? line.substr(0, at) : line.substr(indent, at - indent);
    }
    line = rewritten + after;
    return true;
}

void PassDiceTotal(std::string& line) { RewriteDiceTotal(line, "= dice total", "="); }

void PassNotDiceTotal(std::string& line) {
    if (!RewriteDiceTotal(line, "<> dice total", "<>")) return;
    const std::size_t any = Find(line, "any");
    if (any != kNone) line.replace(any, 3, "all");
}

// --- Roll counts ----------------------------------------------------------------------

struct RollCountPass {
    std::string_view marker;
    std::string_view op;      // written over the marker's first two characters
    std::string_view prefix;  // put before the tested number, or every element of a list
    std::string_view word;    // written over the "any" of a list (empty: kept)
};

constexpr std::array<RollCountPass, 6> kRollCountPasses = {{
    {"*1 ", "<=", "# of rolls since ", ""},
    {"*2 ", "> ", "# of rolls since ", "all"},
    {"*3 ", "> ", "# of rolls ", "sum"},
    {"*4 ", "< ", "# of rolls ", "sum"},
    {"*5 ", "<>", "# of rolls ", "sum"},
    {"*6 ", "= ", "# of rolls ", "sum"},
}};

void PassRollCount(std::string& line, const RollCountPass& pass) {
    const std::size_t at = Find(line, pass.marker);
    if (at == kNone) return;
    const std::size_t indent = Indent(line);
    line.replace(at, 2, pass.op);
    std::size_t list = Find(line, "any(");
    if (list == kNone) {
        line.insert(indent, pass.prefix);
        return;
    }
    if (!pass.word.empty()) line.replace(list, 3, pass.word);
    line.insert(list + 4, pass.prefix);
    // Every comma after the list's start, to the end of the line, gets the prefix too.
    for (std::size_t comma = line.find(',', list + 1); comma != kNone;
         comma = line.find(',', list + 1)) {
        line.insert(comma + 1, pass.prefix);
        list = comma;
    }
}

// --- Output to file and rounding ------------------------------------------------------

void PassOutputSeparator(std::string& line) {
    if (!BeginsWith(line, "output to file")) return;
    const std::string end = LowerCase(TrimRight(line));
    if (end.ends_with("new line") || end.ends_with("new line :")) return;
    if (end.ends_with(':')) {
        line.pop_back();
        line += " & tab :";
    } else {
        line += " & tab";
    }
}

void PassRound(std::string& line) {
    if (!BeginsWith(line, "round")) return;
    const std::size_t value = Find(line, "round") + 5;
    const std::size_t indent = Indent(line);
    std::size_t nearest = Find(line, "down to the nearest");
    if (nearest == kNone) nearest = Find(line, "up to the nearest");
    if (nearest == kNone) nearest = Find(line, "to the nearest");
    if (nearest == kNone) return;
    const bool colon = line.ends_with(':');
    if (colon) line.pop_back();
    if (nearest < value || nearest > line.size()) Raise(ErrorNumber::InvalidProcedureCall);
    line = Blanks(indent) + "Round " + line.substr(nearest) + " on" +
           line.substr(value, nearest - value) + (colon ? ":" : "");
}

// --- Messages, questions and input prompts (line i - 1 and line i) --------------------

// Line i - 1 loses a final ":" and its trailing blanks; returns whether it then ended
// with ";" (which it loses as well).
bool CutLineEnd(std::string& line) {
    if (TrimRight(line).ends_with(':')) line.pop_back();
    line = TrimRight(line);
    if (!line.ends_with(';')) return false;
    line.pop_back();
    return true;
}

// Line i keeps its indent and what follows `word` and the one character after it.
void DropLeadingWord(std::string& line, std::string_view word) {
    const std::size_t at = Find(line, word);
    line = Blanks(at) + line.substr(SkipChars(line, at + word.size(), 1));
}

bool JoinInputPrompt(std::string& prev, std::string& line) {
    if (!BeginsWith(line, "bet input(") || !BeginsWith(prev, "show message")) return false;
    if (!CutLineEnd(prev)) prev += " & cr";
    if (Find(line, "bet input()") == kNone) prev += " &";
    const std::size_t message = Find(prev, "show message");
    prev = Blanks(message) + "Bet input(" + prev.substr(message + 12);
    const std::size_t input = Find(line, "bet input(");
    line = Blanks(input) + line.substr(input + 10);
    return false;
}

bool JoinRepeated(std::string& prev, std::string& line, std::string_view word) {
    if (!BeginsWith(line, word) || !BeginsWith(prev, word)) return false;
    const bool semicolon = CutLineEnd(prev);
    prev += semicolon ? " &" : " & cr &";
    DropLeadingWord(line, word);
    return false;
}

// The text without the blanks at both ends.
std::string_view TrimView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == kNone) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Two tests of the same list function with the same comparison collect into one list.
// Returns true when line i was merged into line i - 1 (and is to be removed). Line i,
// which holds the list collected so far, is reused for the merged line: a long run of
// such lines then costs no more than moving its text once per line.
bool MergeLists(std::string& prev, std::string& line, std::string_view word) {
    if (line.find(word) == kNone || prev.find(word) == kNone) return false;
    const std::size_t close = line.find(')');
    const std::size_t prevClose = prev.find(')');
    const auto after = [](std::string_view text, std::size_t at) {
        return LowerCase(TrimView(at == kNone ? text : text.substr(at + 1)));
    };
    const auto start = [](std::string_view text) {
        const std::string_view trimmed = TrimView(text);
        return trimmed.substr(0, SkipChars(trimmed, 0, 3));
    };
    if (after(line, close) != after(prev, prevClose)) return false;
    if (start(line) != start(prev)) return false;
    if (prevClose == kNone) Raise(ErrorNumber::InvalidProcedureCall);
    line.replace(0, line.find('(') + 1, prev.substr(0, prevClose) + ",");
    prev = std::move(line);
    return true;
}

// A backward pass over the pairs (line i - 1, line i) for i from `last` down to 2, so
// that it also looks at the lines above the converted ones.
// `step` returns true when line i is to be removed; removed lines leave the array (and
// `count`) at the end of the pass, which gives the same result as removing them at once,
// since the pass never looks at a line after i again.
template <typename Step>
void BackwardPairs(Lines& lines, std::size_t last, std::size_t& count, Step step) {
    std::vector<bool> removed;
    std::size_t removedCount = 0;
    for (std::size_t i = last; i >= 2; --i) {
        if (!step(lines[i - 1], lines[i])) continue;
        if (removed.empty()) removed.assign(lines.size(), false);
        removed[i] = true;
        ++removedCount;
    }
    if (removedCount == 0) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < lines.size(); ++read) {
        if (removed[read]) continue;
        if (write != read) lines[write] = std::move(lines[read]);
        ++write;
    }
    lines.resize(write);
    count -= removedCount;
}

// --- Block ends and dangling separators ----------------------------------------------

// For each line i from `last` down to first + 1 that begins with one of `words`: the
// nearest line above it, down to `first`, that is not a comment gets `mend`; the pass
// goes on above that line.
template <typename Mend>
void MendLineAbove(Lines& lines, std::size_t first, std::size_t last,
                   std::initializer_list<std::string_view> words, Mend mend) {
    for (std::size_t i = last; i >= first + 1;) {
        const bool starts = std::any_of(words.begin(), words.end(), [&](std::string_view w) {
            return BeginsWith(lines[i], w);
        });
        if (!starts) {
            --i;
            continue;
        }
        std::size_t j = i - 1;
        while (j > first && IsComment(lines[j])) --j;
        if (IsComment(lines[j])) break;  // only comments down to `first`
        mend(lines[j]);
        if (j <= first) break;
        i = j - 1;
    }
}

void DropTrailingAnd(std::string& line) {
    if (TrimRight(line).ends_with("and")) line.resize(line.size() - 3);
}

void DropTrailingColon(std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != kNone && line[first] == ':') return;
    if (line.ends_with(':')) line.pop_back();
}

}  // namespace

void RewriteOldScriptLines(Lines& lines, std::size_t first, std::size_t& count) {
    if (count == 0) return;
    if (first < 1 || first + count > lines.size()) Raise(ErrorNumber::SubscriptOutOfRange);
    auto last = [&] { return first + count - 1; };
    const auto forward = [&](auto&& pass, bool skipComments) {
        for (std::size_t i = first; i <= last(); ++i)
            if (!skipComments || !IsComment(lines[i])) pass(lines[i]);
    };

    // Tests of the dice total and of how often numbers rolled.
    forward(PassDiceTotal, true);
    forward(PassNotDiceTotal, true);
    for (const RollCountPass& pass : kRollCountPasses)
        forward([&](std::string& line) { PassRollCount(line, pass); }, true);

    // An " EndIf" moves above the comments and labels right before it.
    for (std::size_t i = last(); i >= first + 1; --i)
        if (BeginsWith(lines[i], "endif") && (IsComment(lines[i - 1]) || IsLabel(lines[i - 1])))
            std::swap(lines[i], lines[i - 1]);

    forward(PassOutputSeparator, false);
    forward(PassRound, false);

    // Runs of message, question and input lines; these look above the converted lines.
    BackwardPairs(lines, last(), count, JoinInputPrompt);
    BackwardPairs(lines, last(), count, [](std::string& p, std::string& l) {
        return JoinRepeated(p, l, "show message");
    });
    BackwardPairs(lines, last(), count, [](std::string& p, std::string& l) {
        return JoinRepeated(p, l, "yes/no question");
    });
    for (std::string_view word : {"Highest(", "Lowest(", "Average("})
        BackwardPairs(lines, last(), count,
                      [word](std::string& p, std::string& l) { return MergeLists(p, l, word); });

    // Separators left before a "then", an operator and block statements.
    MendLineAbove(lines, first, last(), {"then"}, DropTrailingAnd);
    MendLineAbove(lines, first, last(), {"and", "or", "xor"}, DropTrailingAnd);
    for (std::string_view word : {"endif", "if", "else"})
        MendLineAbove(lines, first, last(), {word}, DropTrailingColon);
}

}  // namespace kv::autobet
