// Block structure pass: IF/THEN/ELSEIF/ELSE/ENDIF and DO/EXIT DO/LOOP are checked and
// linked, GOTO and GOSUB find their labels, and the editor's lines of the compiled script
// get their nesting depths (and, with Auto-Indent on, their indentation).
#include "autobet/auto_bet_vocabulary.h"
#include "autobet/compile_pass.h"
#include "runtime/text_convert.h"

namespace kv::autobet {

namespace {

namespace Kind = AutoBetTokenKind;
using Stack = std::vector<std::int64_t>;

// Token indexes start at 1, so 0 for an empty stack sorts before every open block and the
// comparisons below need no separate empty test.
std::int64_t Top(const Stack& stack) { return stack.empty() ? 0 : stack.back(); }
void Pop(Stack& stack) {
    if (!stack.empty()) stack.pop_back();
}

// Walks the tokens once and keeps the indexes of open blocks on stacks. Comparing two tops tells
// which block was opened later, and so which encloses the other. Jump targets are written into the
// Value of the block tokens as soon as the matching token turns up.
class Linker {
public:
    explicit Linker(CompileJob& job)
        : job_(job), tokens_(job.state.CompileTokens), strings_(job.state.CompileStrings) {
        const EditorLink& editor = job.context.Editor;
        editorShowsScript_ = editor.AutoBetFormOpen && job.Player == editor.AutoBetEditPlayer &&
                             editor.EditorLines != nullptr && editor.EditorLineDepth != nullptr;
    }

    void Run() {
        // Label positions are written again from the token list as it stands now, since MakeLabels
        // recorded them several passes ago. This must finish before the walk, because a GOTO may
        // refer to a label further down.
        for (std::int64_t i = 1; i <= UBound(tokens_); ++i) {
            if (tokens_[static_cast<std::size_t>(i)].Kind == Kind::Label)
                At(strings_,
                   IndexValue(tokens_[static_cast<std::size_t>(i)].Value, strings_.size()))
                    .Value = static_cast<double>(i);
        }
        if (editorShowsScript_) {
            std::vector<std::int32_t>& depth = *job_.context.Editor.EditorLineDepth;
            // -1 means "no depth yet"; EditorLines replaces it with the first level it sees for
            // the line.
            for (std::size_t j = 1; j < depth.size(); ++j) depth[j] = -1;
        }
        for (std::int64_t i = 1; i <= UBound(tokens_); ++i) Step(i);
        // Checked before ENDIF, because an IF still waiting for its THEN is the more exact
        // complaint.
        if (awaitingThen_) FailAtBlock("Missing THEN statement.", Top(ifs_));
        if (!elses_.empty() || !thens_.empty()) FailAtBlock("Missing ENDIF statement.", Top(ifs_));
        if (!dos_.empty()) FailAtBlock("Missing LOOP statement.", Top(dos_));
    }

private:
    double& ValueAt(std::int64_t i) { return At(tokens_, i).Value; }

    void Step(std::int64_t i) {
        const std::int32_t kind = tokens_[static_cast<std::size_t>(i)].Kind;
        if (IsSeparator(kind)) {
            // The separator ends the previous statement, so its lines are handled while statement_
            // still names it and level_ already includes its IF or DO. Updating statement_ first
            // would give the depth to the wrong lines.
            EditorLines(SeparatorLine(kind));
            statement_ = {SeparatorLine(kind),
                          WholeValue(tokens_[static_cast<std::size_t>(i)].Value)};
            return;
        }
        switch (kind) {
            case LogicCode::If:
                ++level_;
                if (awaitingThen_) Fail(std::string("IF out of position.") + kCR, i);
                awaitingThen_ = true;
                ifs_.push_back(i);
                return;
            case LogicCode::Then:
                if (!awaitingThen_) Fail("THEN out of position.", i);
                awaitingThen_ = false;
                // The THEN waits here for its target, the next ELSEIF, ELSE or ENDIF of the same
                // IF.
                thens_.push_back(i);
                return;
            case LogicCode::Else:
                // ELSE removes the THEN of its IF from thens_. With IF at 2, THEN at 5 and ELSE at
                // 10, a second ELSE finds the top of thens_ at 0, below 2, and is refused.
                if (awaitingThen_) Fail("Expected THEN before ELSE.", i);
                // The innermost IF already had its ELSE: a second one is refused.
                if (Top(thens_) < Top(ifs_))
                    Fail(
                        "ELSE out of position.\rCannot be placed after ELSE within the same "
                        "IF/THEN statement.",
                        i);
                if (thens_.empty()) Fail("Expected THEN before ELSE.", i);
                ValueAt(Top(thens_)) = static_cast<double>(i);
                Pop(thens_);
                // Its own Value is filled in by ENDIF.
                elses_.push_back(i);
                return;
            case LogicCode::ElseIf:
                if (awaitingThen_) Fail("ELSEIF out of position.", i);
                // After the ELSE of the innermost IF (also when that IF is not nested).
                if (Top(thens_) < Top(ifs_))
                    Fail(
                        "ELSEIF out of position.\rCannot be placed after ELSE within the same "
                        "IF/THEN statement.",
                        i);
                if (thens_.empty()) Fail("ELSEIF out of position.", i);
                ValueAt(Top(thens_)) = static_cast<double>(i);
                Pop(thens_);
                // An ELSEIF needs a THEN of its own but opens no new IF, so neither ifs_ nor
                // level_ changes and a single ENDIF closes the whole chain.
                awaitingThen_ = true;
                elses_.push_back(i);
                return;
            case LogicCode::EndIf:
                // The level drops only after EditorLines has handled this line, so the ENDIF line
                // still counts as part of its block.
                pendingClose_ = true;
                if (awaitingThen_) Fail("Missing THEN between IF and ENDIF.", i);
                // A DO opened after the innermost IF is still open: IF at 3 and DO at 9 give 3 <
                // 9. The error span runs from the DO's statement to the end of this one.
                if (Top(ifs_) < Top(dos_)) {
                    const SeparatorPlace start = StatementOf(Top(dos_));
                    const SeparatorPlace end = NextSeparator(tokens_, i + 1);
                    FailPass(job_, "Missing or out of position LOOP statement.", start.line,
                             start.col, end.line, end.col);
                }
                if (Top(elses_) <= Top(ifs_) && Top(thens_) <= Top(ifs_))
                    Fail("Unassociated ENDIF.", i);
                // Still true when the chain has no ELSE: the last THEN then leads straight to the
                // ENDIF.
                if (Top(ifs_) < Top(thens_)) {
                    ValueAt(Top(thens_)) = static_cast<double>(i);
                    Pop(thens_);
                }
                // A chain can leave several entries. For IF 2, THEN 5, ELSEIF 10, THEN 14, ELSE
                // 20, ENDIF 30, the THENs already hold 10 and 20, and this loop gives both 20 and
                // 10 the Value 30.
                while (Top(ifs_) < Top(elses_)) {
                    ValueAt(Top(elses_)) = static_cast<double>(i);
                    Pop(elses_);
                }
                Pop(ifs_);
                return;
            case LogicCode::Goto:
            case LogicCode::Gosub:
                CheckLabel(i, kind == LogicCode::Goto ? "GOTO" : "GOSUB");
                return;
            case LogicCode::Do:
                ++level_;
                if (awaitingThen_) Fail("DO statement out of position.", i);
                dos_.push_back(i);
                return;
            case LogicCode::Loop:
                pendingClose_ = true;
                if (dos_.empty() || awaitingThen_)
                    Fail("Missing DO statement or LOOP statement out of position.", i);
                // An IF opened inside the loop has not been closed.
                if (Top(ifs_) > Top(dos_))
                    Fail("ENDIF missing or out of position, or \rLOOP statement out of position.",
                         i);
                // DO and LOOP point at each other, so either end leads to the other.
                ValueAt(i) = static_cast<double>(Top(dos_));
                ValueAt(Top(dos_)) = static_cast<double>(i);
                // Only exits that come after this DO belong to it. With DO 4, EXIT DO 8, DO 12,
                // EXIT DO 15 and LOOP 20, the exit at 15 gets 20 while the one at 8 waits for the
                // outer LOOP.
                while (Top(dos_) < Top(exits_)) {
                    ValueAt(Top(exits_)) = static_cast<double>(i);
                    Pop(exits_);
                }
                Pop(dos_);
                return;
            case LogicCode::ExitDo:
                if (dos_.empty()) Fail("EXIT DO statement outside of DO/LOOP.", i);
                if (awaitingThen_) Fail("EXIT DO statement out of position.", i);
                exits_.push_back(i);
                return;
            default:
                return;
        }
    }

    void CheckLabel(std::int64_t i, const std::string& word) {
        job_.state.Message.MsgText.clear();
        if (awaitingThen_) Fail(word + " out of position.", i);
        // Checked access: a GOTO or GOSUB that is the very last token raises a run-time error
        // instead of reading past the list.
        AutoBetToken& reference = At(tokens_, i + 1);
        if (IsSeparator(reference.Kind)) Fail(word + " missing reference.", i);
        if (!IsValueKind(reference.Kind)) Fail("Improper reference after " + word, i);
        // A date, a time or "from roll" indexes no entry of the string table: a run-time
        // failure of the pass, reported by its handler.
        const std::string name =
            reference.Kind == Kind::Number
                ? NumberText(reference.Value)
                : At(strings_, IndexValue(reference.Value, strings_.size())).Text;
        // Labels match without regard to case, and a number is compared as its text.
        const std::string wanted = LowerCase(name);
        // Only entries with a positive Value are labels. CheckDuplicateLabels has refused equal
        // names, so the first match will do.
        for (std::size_t e = 1; e < strings_.size(); ++e) {
            if (strings_[e].Value > 0 && LowerCase(strings_[e].Text) == wanted) {
                // From here on the reference holds a token position, no longer a number or string
                // index, though its Kind stays the same. AppendToProgram relies on this.
                reference.Value = strings_[e].Value;
                return;
            }
        }
        Fail("Label \"" + name + "\" not found.", i);
    }

    // The statement (its separator's line and column) that holds the token at index.
    SeparatorPlace StatementOf(std::int64_t index) {
        SeparatorPlace place;
        for (std::int64_t i = 1; i < index && i <= UBound(tokens_); ++i) {
            const AutoBetToken& t = tokens_[static_cast<std::size_t>(i)];
            if (IsSeparator(t.Kind)) place = {SeparatorLine(t.Kind), WholeValue(t.Value)};
        }
        return place;
    }

    // For errors in the statement being walked: the span goes from statement_ to the next
    // separator after the token.
    [[noreturn]] void Fail(std::string message, std::int64_t at) {
        const SeparatorPlace end = NextSeparator(tokens_, at + 1);
        FailPass(job_, std::move(message), statement_.line, statement_.col, end.line, end.col);
    }

    // For a block opened earlier: statement_ has moved on by then, so the start is searched for
    // again.
    [[noreturn]] void FailAtBlock(std::string message, std::int64_t block) {
        const SeparatorPlace start = StatementOf(block);
        const SeparatorPlace end = NextSeparator(tokens_, block + 1);
        FailPass(job_, std::move(message), start.line, start.col, end.line, end.col);
    }

    // Sets the depth of the lines from the current statement up to, but not including, line n
    // where the next one starts.
    void EditorLines(std::int32_t n) {
        if (!editorShowsScript_) return;
        std::vector<std::string>& lines = *job_.context.Editor.EditorLines;
        std::vector<std::int32_t>& depth = *job_.context.Editor.EditorLineDepth;
        const std::int32_t lineCount =
            lines.empty() ? 0 : static_cast<std::int32_t>(lines.size()) - 1;
        const std::int32_t s = statement_.line;
        if (s > lineCount) return;
        // The first test lets the statement's own line through even when n is the same line, as
        // with two statements on one line.
        for (std::int32_t j = s; j == s || j < n; ++j) {
            if (j >= 1 && j <= lineCount && static_cast<std::size_t>(j) < depth.size()) {
                std::int32_t& d = depth[static_cast<std::size_t>(j)];
                // The lowest level wins when a line holds several statements: a depth of 2
                // followed by a statement at 1 becomes 1, and the line is indented anew.
                if (level_ < d || d < 0) {
                    if (job_.context.Editor.AutoIndent)
                        Reindent(lines[static_cast<std::size_t>(j)]);
                    d = level_;
                }
            }
            // Lines after the one holding ENDIF or LOOP are already outside the block.
            if (pendingClose_) {
                --level_;
                pendingClose_ = false;
            }
            // Stops at the last editor line when n lies beyond it.
            if (j >= lineCount) break;
        }
    }

    void Reindent(std::string& line) const {
        const std::size_t b = line.find_first_not_of(' ');
        const std::string t = b == std::string::npos
                                  ? std::string()
                                  : line.substr(b, line.find_last_not_of(' ') - b + 1);
        if (level_ <= 0) {
            line = t;
            return;
        }
        // The added space lets a bare "else" match "else ", while a word that merely begins with
        // "if" does not match.
        const std::string probe = LowerCase(t) + " ";
        bool blockWord = false;
        for (const char* word : {"then ", "if ", "endif ", "else ", "elseif ", "do ", "loop "})
            blockWord = blockWord || probe.rfind(word, 0) == 0;
        line =
            std::string(static_cast<std::size_t>(3 * (blockWord ? level_ - 1 : level_)), ' ') + t;
    }

    CompileJob& job_;
    std::vector<AutoBetToken>& tokens_;
    std::vector<AutoBetStringEntry>& strings_;
    // Token indexes, rising from bottom to top; elses_ holds ELSEIF as well as ELSE.
    Stack ifs_, thens_, elses_, dos_, exits_;
    // True from IF or ELSEIF until its THEN.
    bool awaitingThen_ = false;
    bool pendingClose_ = false;
    std::int32_t level_ = 0;
    // Line and column of the separator that opened the current statement.
    SeparatorPlace statement_;
    bool editorShowsScript_ = false;
};

}  // namespace

void CompileLogic(CompileJob& job) { Linker(job).Run(); }

}  // namespace kv::autobet
