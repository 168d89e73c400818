// Brackets, lists and labels pass: balanced brackets per statement, functions and lists
// followed by their brackets, end-of-group marks, labels, and duplicate labels.
#include "autobet/auto_bet_vocabulary.h"
#include "autobet/compile_pass.h"
#include "autobet/script_line_spacing.h"
#include "ports/message_port.h"
#include "runtime/text_convert.h"

namespace kv::autobet {

namespace {

using K = std::int32_t;

// A separator carries its line in Kind and its column in Value.
SeparatorPlace PlaceOf(const AutoBetToken& separator) {
    return {SeparatorLine(separator.Kind), WholeValue(separator.Value)};
}

[[noreturn]] void FailStatement(CompileJob& job, std::string message, SeparatorPlace start,
                                std::int64_t from) {
    const SeparatorPlace end = NextSeparator(job.state.CompileTokens, from);
    FailPass(job, std::move(message), start.line, start.col, end.line, end.col);
}

// The depth must be back at 0 at each separator, so a pair of brackets cannot span two statements.
void CheckBrackets(CompileJob& job) {
    const std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    SeparatorPlace statement;
    SeparatorPlace remembered;
    int depth = 0;
    for (std::int64_t i = 1; i <= UBound(tokens); ++i) {
        const K kind = tokens[static_cast<std::size_t>(i)].Kind;
        if (IsSeparator(kind)) {
            if (depth != 0) {
                job.state.Message.MsgOptions = MsgFlags::OK;
                const SeparatorPlace here = PlaceOf(tokens[static_cast<std::size_t>(i)]);
                FailPass(job, "Missing or improperly placed parenthesis.", remembered.line,
                         remembered.col, here.line, here.col);
            }
            statement = PlaceOf(tokens[static_cast<std::size_t>(i)]);
        } else if (kind == LogicCode::OpenBracket) {
            // Only the outermost bracket records the statement, so the error span starts where the
            // open group began.
            if (depth == 0) remembered = statement;
            ++depth;
        } else if (kind == LogicCode::CloseBracket) {
            if (depth == 0) {
                remembered = statement;
                // A closing bracket with nothing open ends up at -99. A plain -1 would let \")(\"
                // count back to 0 and pass as balanced; now the next separator finds a depth of
                // -98 and reports it.
                depth = -98;
            }
            --depth;
        }
    }
}

// Runs once for functions and once for lists. Both need an opening bracket right after them, and
// an Empty token is put behind the bracket group as its end mark.
void CheckFunctionsAndLists(CompileJob& job, K kindWanted) {
    std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    SeparatorPlace statement;
    for (std::int64_t i = 1; i <= UBound(tokens); ++i) {
        // A copy, because InsertAfterParens can reallocate the vector and leave a reference
        // dangling.
        const AutoBetToken token = tokens[static_cast<std::size_t>(i)];
        if (IsSeparator(token.Kind)) statement = PlaceOf(token);
        if (token.Kind != kindWanted) continue;
        const bool bracketFollows = At(tokens, i + 1).Kind == LogicCode::OpenBracket;
        if (kindWanted == AutoBetTokenKind::Function) {
            const K code = WholeValue(token.Value);
            if (!bracketFollows)
                FailStatement(job,
                              "Missing or inappropriate reference to " + FunctionDisplayName(code) +
                                  (code < 20 ? " bet." : "."),
                              statement, i);
            // Only function codes 126 to 133 get the end mark. It is inserted after position i, so
            // the walk goes on through the arguments, and nested functions are reached too.
            if (code >= 126 && code <= 133) InsertAfterParens(tokens, i + 1);
        } else {
            if (!bracketFollows) {
                // A list's Value of 2 is worded as Any, whatever else as All.
                const bool any = token.Value == 2;
                FailStatement(
                    job,
                    std::string("Lists defined by \"") + (any ? "Any" : "All") +
                        "\" must be enclosed in brackets.\r\rFor example:\r\r" +
                        (any ? "      Any(Big6, Field, Checkstacks)\r      Any[4,5,6,8,9,10]"
                             : "      All(inside place bets)\r      All[Field, PassLine, Hard4]"),
                    statement, i);
            }
            InsertAfterParens(tokens, i + 1);
        }
    }
}

// A string or number standing alone between two separators becomes a label. Afterwards its Value
// is an index into the string table, and that entry's Value is the label's token position.
void MakeLabels(CompileJob& job) {
    std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    std::vector<AutoBetStringEntry>& strings = job.state.CompileStrings;
    // The bound can be fixed because this loop adds strings but no tokens.
    const std::int64_t last = UBound(tokens);
    for (std::int64_t i = 1; i <= last; ++i) {
        AutoBetToken& token = tokens[static_cast<std::size_t>(i)];
        if (token.Kind != AutoBetTokenKind::String && token.Kind != AutoBetTokenKind::Number)
            continue;
        if (!IsSeparator(At(tokens, i - 1).Kind) || !IsSeparator(At(tokens, i + 1).Kind)) continue;
        if (token.Kind == AutoBetTokenKind::String) {
            // The date, the time or "from roll" standing alone index no entry: that is a
            // run-time failure of the pass, reported by its handler.
            At(strings, IndexValue(token.Value, strings.size())).Value = static_cast<double>(i);
        } else {
            // A numeric label gets its own string entry so that GOTO can find it by text. With 4
            // entries present the new one sits at index 4, which is what size() - 1 gives on the
            // next line.
            strings.push_back({NumberText(token.Value), static_cast<double>(i)});
            token.Value = static_cast<double>(strings.size() - 1);
        }
        token.Kind = AutoBetTokenKind::Label;
    }
}

// The place of the first separator with a line of 1 or more at or after index from.
std::int64_t StatementSeparatorFrom(const std::vector<AutoBetToken>& tokens, std::int64_t from) {
    // Starting at 1 or later skips the placeholder at index 0.
    for (std::int64_t i = from < 1 ? 1 : from; i <= UBound(tokens); ++i) {
        const K kind = tokens[static_cast<std::size_t>(i)].Kind;
        if (IsSeparator(kind) && SeparatorLine(kind) >= 1) return i;
    }
    // With no such separator left, the last token stands in for it.
    return UBound(tokens);
}

// Compares each pair of labels and stops at the first equal one. The span marks the later entry,
// while the message names the line of the earlier one.
void CheckDuplicateLabels(CompileJob& job) {
    const std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    const std::vector<AutoBetStringEntry>& strings = job.state.CompileStrings;
    std::vector<std::size_t> labels;
    // Indexed like strings, so each name is prepared once and not again for each pair.
    std::vector<std::string> names(strings.size());
    for (std::size_t e = 1; e < strings.size(); ++e) {
        // Strings that are not labels have no position and may repeat freely.
        if (strings[e].Value <= 0) continue;
        labels.push_back(e);
        // Case and outer spaces do not make two labels different.
        names[e] = LowerCase(Trim(strings[e].Text));
    }
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            const std::size_t m = labels[a];
            const std::size_t e = labels[b];
            if (names[m] != names[e]) continue;
            // Position - 1 is the separator just before the label, since MakeLabels accepts only
            // tokens between separators. The search moves on from there if that separator has no
            // line of 1 or more.
            const std::int64_t firstAt =
                StatementSeparatorFrom(tokens, IndexValue(strings[m].Value, tokens.size()) - 1);
            const std::int64_t secondAt =
                StatementSeparatorFrom(tokens, IndexValue(strings[e].Value, tokens.size()) - 1);
            const SeparatorPlace start = PlaceOf(At(tokens, secondAt));
            const SeparatorPlace end = NextSeparator(tokens, secondAt + 1);
            job.state.Message.MsgOptions = MsgFlags::OK;
            FailPass(job,
                     std::string(IsNumeric(strings[e].Text) ? "A duplicate line number exists "
                                                            : "A duplicate label exists ") +
                         "in line " + std::to_string(SeparatorLine(At(tokens, firstAt).Kind)),
                     start.line, start.col, end.line, end.col);
        }
    }
}

}  // namespace

// Finds the end of the bracket group that opens at Start and inserts an Empty token behind it. All
// later tokens move up by one, so positions noted earlier no longer hold.
void InsertAfterParens(std::vector<AutoBetToken>& tokens, std::int64_t Start) {
    std::int64_t point = 0;
    int depth = 0;
    for (std::int64_t i = Start; i <= UBound(tokens); ++i) {
        const K kind = tokens[static_cast<std::size_t>(i)].Kind;
        if (kind == LogicCode::OpenBracket) ++depth;
        if (kind == LogicCode::CloseBracket) --depth;
        if (depth == 0) {
            // With \"(\" at Start 5 and its match at 7 the mark goes in at 8, which may be the end
            // of the list. If Start holds no bracket, the depth is 0 at once and the mark goes in
            // at Start itself.
            point = i == Start ? Start : i + 1;
            break;
        }
    }
    // The group never closed; the error reaches the handler in RunPass.
    if (point < 1) Raise(ErrorNumber::SubscriptOutOfRange);
    InsertTokens(tokens, point, 1, AutoBetToken{AutoBetTokenKind::Empty, 0});
}

// The order matters: the bracket check comes before the steps that look for matching brackets, end
// marks go in before MakeLabels records token positions, and duplicates can be seen only once the
// labels exist.
void CompileMisc(CompileJob& job) {
    CheckBrackets(job);
    CheckFunctionsAndLists(job, AutoBetTokenKind::Function);
    CheckFunctionsAndLists(job, AutoBetTokenKind::List);
    MakeLabels(job);
    CheckDuplicateLabels(job);
}

}  // namespace kv::autobet
