// The translation pass: script text to code tokens, statement separators and strings.
#include <cstdio>

#include "autobet/auto_bet_vocabulary.h"
#include "autobet/compile_pass.h"
#include "autobet/script_line_spacing.h"
#include "ports/message_port.h"
#include "runtime/text_convert.h"

namespace kv::autobet {

namespace {

// An empty string counts as blank too, because nothing other than a space is found in it. A tab
// counts as text.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Number 7 is a whole sentence. Any other number gets a tail that CheckPlayerName puts straight
// after the quoted name, which is why it opens with a space. The English texts serve when the
// context supplies no LangText.
std::string LangMessage(const CompilerContext& context, int number) {
    if (context.LangText) return context.LangText(number);
    if (number == 7)
        return "A player's name can't be all numeric because it can't be used in auto-betting.";
    return " contains a word, phrase, or symbol used in auto-betting and therefore can't be used "
           "as "
           "a player's name.";
}

// The script lines of a slot, line 1 upwards (element 0 unused).
const std::vector<std::string>& SlotLines(const CompilerContext& context, std::int32_t Player) {
    // Static, so that the reference returned for a slot without a script stays valid after the
    // call.
    static const std::vector<std::string> kNoLines;
    if (Player < 0 || Player > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    const std::vector<std::string>* lines = context.ScriptLines[static_cast<std::size_t>(Player)];
    return lines == nullptr ? kNoLines : *lines;
}

// An apostrophe starts a comment unless it stands between quotation marks, so "don't" inside a
// literal survives. After an unclosed quote nothing is cut, and ReplaceLiterals then stops the
// pass on the missing mark.
void CutComment(std::string& line) {
    bool inLiteral = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inLiteral = !inLiteral;
        if (line[i] == '\'' && !inLiteral) {
            line.erase(i);
            return;
        }
    }
}

// Gives the spelling to look for in the column copy when a logic code from 1 to 19 arrives.
// KeywordText returns an empty view for a code without a row, and EmitLogicCode then reports
// column 0.
struct Keyword {
    std::int32_t code;
    const char* text;
};
// clang-format off
constexpr Keyword kKeywords[] = {{1, "if"},      {9, "then"},   {10, "else"}, {11, "elseif"},
                                 {12, "endif"},  {13, "return"}, {14, "goto"}, {15, "gosub"},
                                 {16, "do"},     {17, "loop"},   {18, "exitdo"}};
// clang-format on

std::string_view KeywordText(std::int32_t code) {
    for (const Keyword& keyword : kKeywords)
        if (keyword.code == code) return keyword.text;
    return {};
}

// Works in two rounds. The first turns each line into code words, a letter and a number such as
// V4505, and keeps a column copy beside it. The second turns the words into tokens and finds each
// keyword's place in that copy, because the code words no longer show where the text stood.
class Translator {
public:
    Translator(CompileJob& job) : job_(job), st_(job.state) {}

    void Compile() {
        const std::vector<std::string>& script = SlotLines(job_.context, job_.Player);
        const std::int32_t lineCount =
            script.empty() ? 0 : static_cast<std::int32_t>(script.size() - 1);
        std::vector<VocabularyRow> playerRows = PlayerVocabularyRows(job_.context.PlayerNames);
        const std::vector<VocabularyRow>& fixed = FixedVocabulary();

        std::vector<std::string> w(static_cast<std::size_t>(lineCount) + 1);
        std::vector<std::string> c(static_cast<std::size_t>(lineCount) + 1);
        spaced_.assign(static_cast<std::size_t>(lineCount) + 1, std::string());
        for (std::int32_t line = 1; line <= lineCount; ++line) {
            // Fail reports this line number, so both rounds must set it before any work on the
            // line.
            st_.CompileLine = line;
            std::string& wl = w[static_cast<std::size_t>(line)];
            std::string& cl = c[static_cast<std::size_t>(line)];
            wl = script[static_cast<std::size_t>(line)];
            SpaceScriptLine(wl);
            CutComment(wl);
            cl = wl;
            spaced_[static_cast<std::size_t>(line)] = wl;
            if (IsBlank(wl)) {
                wl.clear();
                continue;
            }
            // Literals keep their case, so they have to be taken out before the rest is lowered.
            // Lowering also keeps script text apart from code words, which start with a capital: a
            // typed V5 becomes v5 and is not taken for a code unless the vocabulary turns it into
            // one.
            if (wl.find('"') != std::string::npos)
                ReplaceLiterals(wl, cl);
            else
                wl = LowerCase(wl);
            // The added spaces give the first and last word a space on both sides, as phrase
            // matching expects. They also shift the column copy by one byte against spaced_, which
            // EmitLogicCode subtracts again. Spaces are collapsed in wl alone, since the copy must
            // keep its positions.
            cl = " " + LowerCase(cl) + " ";
            wl = " " + wl + " ";
            CollapseSpaces(wl);
            ApplyVocabulary(fixed, wl, cl);
            ApplyVocabulary(playerRows, wl, cl);
            RemoveFillerWords(wl);
        }

        std::vector<AutoBetToken>& tokens = st_.CompileTokens;
        // CompileVariablesOrganize starts reading at index 2, so the seat marker and the first
        // separator must remain elements 0 and 1.
        tokens.push_back({AutoBetTokenKind::SeatMarker, static_cast<double>(job_.Player)});
        tokens.push_back({kSeparatorBase, 0});
        for (std::int32_t line = 1; line <= lineCount; ++line) {
            st_.CompileLine = line;
            std::string& wl = w[static_cast<std::size_t>(line)];
            // A separator still waiting at the end of the list is moved to this line, so blank
            // lines leave none behind. If the last token is something else, no separator is added:
            // a line break alone does not end a statement, but a keyword or a colon does.
            if (IsSeparator(tokens.back().Kind) && !IsBlank(wl))
                tokens.back() = {kSeparatorBase + line, 0};
            std::string word;
            for (char ch : wl) {
                if (ch != ' ') {
                    word += ch;
                } else if (!word.empty()) {
                    EmitWord(word, line, c[static_cast<std::size_t>(line)]);
                    word.clear();
                }
            }
            if (!word.empty()) EmitWord(word, line, c[static_cast<std::size_t>(line)]);
        }
        // The list ends with exactly one separator for the line after the last. A script of three
        // lines ends with base + 4, an empty one with base + 1.
        if (IsSeparator(tokens.back().Kind))
            tokens.back() = {kSeparatorBase + lineCount + 1, 0};
        else
            tokens.push_back({kSeparatorBase + lineCount + 1, 0});
    }

private:
    [[noreturn]] void Fail(std::string message) {
        st_.Message.MsgOptions = MsgFlags::OK;
        FailPassAtLine(job_, std::move(message), st_.CompileLine);
    }

    // Needs wl and cl to match byte for byte, so it must run before the padding in Compile. Each
    // literal becomes S and its index in CompileStrings: with five strings stored, the next is
    // written as S005. An empty literal stores nothing and refers to index 0.
    void ReplaceLiterals(std::string& wl, std::string& cl) {
        std::string rebuilt;
        std::size_t pos = 0;
        while (true) {
            const std::size_t open = wl.find('"', pos);
            if (open == std::string::npos) {
                rebuilt += LowerCase(std::string_view(wl).substr(pos));
                break;
            }
            const std::size_t close = wl.find('"', open + 1);
            if (close == std::string::npos) Fail("Missing quotation mark.");
            rebuilt += LowerCase(std::string_view(wl).substr(pos, open - pos));
            if (close == open + 1) {
                rebuilt += " S0 ";
            } else {
                st_.CompileStrings.push_back({wl.substr(open + 1, close - open - 1), 0});
                char index[16];
                std::snprintf(index, sizeof index, "%03zu", st_.CompileStrings.size() - 1);
                rebuilt += std::string(" S") + index + " ";
            }
            // Blanking the literal, marks included, keeps a word such as "if" inside it from being
            // found as a keyword later. The length must not change, or the columns after it would
            // be wrong.
            for (std::size_t i = open; i <= close; ++i) cl[i] = ' ';
            pos = close + 1;
        }
        wl = std::move(rebuilt);
    }

    // The word must not be empty. A number becomes a Number token; otherwise a known letter
    // followed by a number is required, so V4505 gives a Variable of value 4505. The copy cl is
    // passed on for logic codes alone.
    void EmitWord(const std::string& word, std::int32_t line, std::string& cl) {
        std::vector<AutoBetToken>& tokens = st_.CompileTokens;
        if (IsNumeric(word)) {
            tokens.push_back({AutoBetTokenKind::Number, Val(word)});
            return;
        }
        const char letter = word[0];
        std::string number = word.substr(1);
        if (letter == 'F' || letter == 'V') {
            // For functions and variables the part from the dot on is dropped, so V100.5 counts as
            // V100.
            const std::size_t dot = number.find('.');
            if (dot != std::string::npos) number.erase(dot);
        }
        const bool isCode = std::string_view("LFVPHXYIAS").find(letter) != std::string_view::npos &&
                            IsNumeric(number);
        if (!isCode) UnknownWord(word);
        const double value = Val(number);
        std::int32_t kind = 0;
        switch (letter) {
            case 'F':
                kind = AutoBetTokenKind::Function;
                break;
            case 'V':
                kind = AutoBetTokenKind::Variable;
                break;
            case 'P':
                kind = AutoBetTokenKind::Player;
                break;
            case 'H':
                kind = AutoBetTokenKind::Period;
                break;
            case 'X':
                kind = AutoBetTokenKind::WagerQualifier;
                break;
            case 'Y':
                kind = AutoBetTokenKind::StatQualifier;
                break;
            case 'I':
                kind = AutoBetTokenKind::List;
                break;
            case 'A':
                kind = AutoBetTokenKind::Action;
                break;
            case 'S':
                kind = AutoBetTokenKind::String;
                break;
            // The letter test above leaves nothing but L for this branch.
            default:
                EmitLogicCode(WholeValue(value), line, cl);
                return;
        }
        tokens.push_back({kind, value});
    }

    // Codes 1 to 19 stand apart as statements of their own, so separators are placed around them.
    // A colon is itself a separator, and any other code goes in plainly without a position.
    void EmitLogicCode(std::int32_t code, std::int32_t line, std::string& cl) {
        std::vector<AutoBetToken>& tokens = st_.CompileTokens;
        if (code >= 1 && code <= 19) {
            const std::string_view keyword = KeywordText(code);
            std::size_t p = 0;  // 1-based position in the column copy, 0 = not found
            if (!keyword.empty()) {
                const std::size_t at = cl.find(keyword);
                if (at != std::string::npos) {
                    p = at + 1;
                    // Blanking the keyword lets a second one of the same spelling on this line
                    // find its own place. It relies on words being emitted from left to right.
                    for (std::size_t i = 0; i < keyword.size(); ++i) cl[at + i] = ' ';
                }
            }
            // With the line "a then b", the copy has "then" at index 3, so p is 4 and p - 2 gives
            // column 2, where the word starts in the prepared line. The separator after it gets 2
            // + 4 = 6.
            const std::int32_t before = p > 1 ? Column(line, p - 2) : 0;
            if (!IsSeparator(tokens.back().Kind))
                tokens.push_back({kSeparatorBase + line, static_cast<double>(before)});
            tokens.push_back({code, 0});
            // The target of goto or gosub must stay in the same statement, so no separator follows
            // these two.
            if (code != LogicCode::Goto && code != LogicCode::Gosub) {
                const std::int32_t after = p == 0 ? 0
                                                  : Column(line, p > 1 ? p - 2 : 0) +
                                                        static_cast<std::int32_t>(keyword.size());
                tokens.push_back({kSeparatorBase + line, static_cast<double>(after)});
            }
            return;
        }
        if (code == LogicCode::Colon) {
            const std::size_t at = cl.find(':');
            double column = 0;
            if (at != std::string::npos) {
                cl[at] = ' ';
                column = Column(line, at - 1) + 1;  // just after the colon
            }
            tokens.push_back({kSeparatorBase + line, column});
            return;
        }
        tokens.push_back({code, 0});
    }

    // The column (in characters, as the editor counts them) of a byte offset into the
    // prepared line; the column copy holds that line's bytes one place further on.
    std::int32_t Column(std::int32_t line, std::size_t bytes) const {
        const std::string& text = spaced_[static_cast<std::size_t>(line)];
        std::int32_t column = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "é" adds
        // one column for its two bytes. An offset beyond the line stops at its end.
        for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
        return column;
    }

    // The three special words are what remains when no longer phrase took them up, for example
    // "hand" without current, last or all. They are compared in lower case because the line was
    // lowered before.
    [[noreturn]] void UnknownWord(const std::string& word) {
        const std::string cr2 = "\r\r";
        if (word == "playername")
            Fail(
                "Unknown player" + cr2 +
                "Please enter actual name of player or refer to player's position such as player1, "
                "player2, etc.");
        if (word == "session")
            Fail("Please specify:" + cr2 + "current session, last session, or all sessions.");
        if (word == "hand")
            Fail("Please specify:" + cr2 + "current hand, last hand, or all hands.");
        Fail("Unknown or misplaced element:" + cr2 + word + "\r");
    }

    CompileJob& job_;
    AutoBetCompileState& st_;
    std::vector<std::string> spaced_;  // each line after spacing and comment removal
};

}  // namespace

// Has two uses. A non-empty CheckWord is tested as a player's name and nothing is compiled; it is
// replaced by kReservedWord if the name is refused and otherwise left as it was. An empty one
// starts the translation of the job's slot.
void CompileTranslateJob(CompileJob& job, std::string& CheckWord) {
    if (!CheckWord.empty()) {
        const PlayerNameCheck check = CheckPlayerName(job.context, CheckWord);
        if (check.Reserved) {
            job.state.Message.MsgText = check.MsgText;
            job.state.Message.MsgOptions = check.MsgOptions;
            CheckWord = std::string(kReservedWord);
        }
        return;
    }
    try {
        Translator(job).Compile();
    } catch (const PassStopped&) {
    }
}

// An all-numeric name is refused because EmitWord would read it as a number. Other names are
// padded and lowered like a script line, then searched for every fixed phrase. An empty name
// passes, and the names of other players are not compared.
PlayerNameCheck CheckPlayerName(const CompilerContext& context, std::string_view name) {
    PlayerNameCheck result;
    if (name.empty()) return result;
    if (IsNumeric(name)) {
        result.Reserved = true;
        result.MsgText = LangMessage(context, 7) + "\r\r";
    } else {
        const std::string test = " " + LowerCase(name) + " ";
        for (const VocabularyRow& row : FixedVocabulary()) {
            // An empty phrase would be found in any name, so it has to be skipped.
            if (row.Phrase.empty() || test.find(row.Phrase) == std::string::npos) continue;
            result.Reserved = true;
            result.MsgText = "\"" + std::string(name) + "\"" + LangMessage(context, 8) + "\r\r";
            break;
        }
    }
    if (result.Reserved)
        result.MsgOptions =
            MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput | MsgFlags::IconStop;
    return result;
}

void CompileTranslate(const CompilerContext& context, std::int32_t Player, std::int32_t& StartLine,
                      std::int32_t& EndLine, std::string& CheckWord) {
    // The line numbers go in through span and are read back after the pass, also when it was
    // stopped, since CompileTranslateJob catches PassStopped.
    CompileSpan span{StartLine, EndLine, 0, 0};
    CompileJob job{context, AutoBetCompile(), Player, span};
    CompileTranslateJob(job, CheckWord);
    StartLine = span.StartLine;
    EndLine = span.EndLine;
}

}  // namespace kv::autobet
