// Check Script (compile the shown seat's script, then select the fault narrowed to the
// code it covers) and the find and replace engine.
#include <algorithm>

#include "autobet/compiler_game_link.h"
#include "autobet/editor/editor_model.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/show_message.h"

namespace kv::editor {
namespace {

// Script lines are numbered from 1, so a line number indexes this vector directly and slot 0 is
// not part of the script.
std::vector<std::string>& Lines() { return gs().EditorLines; }

// The line's character at 1-based position i, or 0 beyond its end (ASCII matters here:
// blanks, quotes, apostrophes and colons).
char CharAt(const std::string& line, std::int32_t i) {
    // Position 0 is a legal question: it is the character before a caret at column 0, and it
    // answers 0 like a position past the end.
    if (i < 1) return 0;
    const std::size_t b = ByteOffset(line, i - 1);
    return b < line.size() ? line[b] : 0;
}

// An empty line counts as blank; a tab does not, since only spaces are skipped.
bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Lower case for the searches: ASCII and the Latin-1 capitals (same length in UTF-8).
std::string Lower(std::string s) {
    // The length must not change, because the searches find a byte offset in the lowered copy and
    // apply it to the original line.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            s[i] = char(c + 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // The second byte of a capital is 0x20 below its small letter: É is C3 89 and becomes
            // C3 A9. 0x97 is the multiplication sign, which has no lower case.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) s[i + 1] = char(d + 0x20);
            ++i;
        }
    }
    return s;
}

}  // namespace

// ---- Check Script.

void EditorModel::CheckScript() {
    // Blank scripts and a refused stop leave early, before anything is compiled. After that,
    // startLine tells the outcome: 0 is a pass, anything else a fault to select and report.
    GameState& g = gs();
    host_.FormMouseDown();
    EnsureLine();
    bool any = false;
    for (std::size_t k = 1; k < g.EditorLines.size() && !any; ++k) any = !Blank(g.EditorLines[k]);
    if (!any) {
        ShowMessage(host_.EditorText(1), GameLangText(156), 556, MsgFlags::OK);
        host_.FocusScriptArea();
        return;
    }
    // Compiling inside a paused script run would reset the program that run executes:
    // the run is stopped first, or nothing is compiled.
    if (!AskStopWhileRunning(GameLangText(145))) return;
    std::int32_t startLine = 0, endLine = 0, startCol = 0, endCol = 0;
    if (!GuardedStep("cmdCheckScript", [&] {
            // The edited lines go back to their seat first, because the compiler's context points
            // at the seats' ScriptLines.
            host_.StoreEditorScript();
            autobet::CompileAutobetsForGame(g.AutoBetEditPlayer, startLine, endLine, startCol,
                                            endCol);
        })) {
        // A check that failed to run is not a script that passed: it is told as a fault
        // of line 1 with the error's text.
        startLine = 1;
        endLine = endCol = startCol = 0;
        g.MsgText = LastErrorText();
    }
    EnsureLine();
    if (startLine == 0) {
        host_.SetHsbScriptMax();
        host_.ColorArrangeLines();
        host_.DisplayAllLoggedLines();
        ShowMessage(host_.EditorText(2), GameLangText(156), 640,
                    MsgFlags::OK | MsgFlags::IconInformation);
        // Just one seat was compiled, so the game's flag is cleared; setting it is left to the
        // compile of all seats or of the hot-key program.
        g.AutoBetsCompiled = 0;
        SaveUndo(false);
        host_.FocusScriptArea();
        return;
    }
    // The fault is selected and scrolled into view before the message box opens, and the title
    // below depends on whether the narrowed selection spans one line or several.
    sel_ = NarrowFault(startLine, endLine, startCol, endCol);
    host_.ScrollinView();
    SaveUndo(false);
    host_.FocusScriptArea();
    g.MsgTitle = host_.EditorText(sel_.SelEndY == sel_.SelStartY ? 3 : 4);
    g.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
    ShowMessage(1);
}

EditorSelection NarrowFault(std::int32_t startLine, std::int32_t endLine, std::int32_t startCol,
                            std::int32_t endCol) {
    const std::vector<std::string>& lines = Lines();
    const std::int32_t count = gs().EditorLineCount;
    auto len = [&](std::int32_t y) { return CharLength(lines[std::size_t(y)]); };
    EditorSelection s{startCol, startLine, endCol, endLine};
    // The start: on a line of the script, past leading blanks.
    if (s.SelStartY < 1) {
        s.SelStartY = 1;
    } else if (s.SelStartY > count) {
        s.SelStartY = count;
        s.SelEndX = 0;
    }
    s.SelStartX = std::max(s.SelStartX, 0);
    while (s.SelStartX < len(s.SelStartY) &&
           CharAt(lines[std::size_t(s.SelStartY)], s.SelStartX + 1) == ' ')
        ++s.SelStartX;
    if (s.SelEndY < 1) {
        // An end line of 0 means none was given. If the end column is 0 too, the scan below widens
        // it to the whole line.
        s.SelEndY = s.SelStartY;
    } else if (s.SelEndY > count) {
        s.SelEndY = count;
        s.SelEndX = len(count);
    }
    // The end scan: back over blank and comment lines, and before a trailing comment.
    const std::int32_t e0 = s.SelEndY, x0 = s.SelEndX;
    // This needs no reset when the scan changes lines: moveUp runs either at a line's first
    // character or at an unquoted apostrophe, so it is false both times.
    bool quoted = false;
    auto moveUp = [&](std::int32_t& i) {
        --s.SelEndY;
        s.SelEndX = len(s.SelEndY);
        // The loop's own increment turns this into 1, the first character of the line above.
        i = 0;
    };
    for (std::int32_t i = 1;; ++i) {
        const std::string& line = lines[std::size_t(s.SelEndY)];
        if (Blank(line) || s.SelEndX < 1) {
            if (s.SelEndY > s.SelStartY) {
                moveUp(i);
                continue;
            }
            s.SelEndX = len(s.SelEndY);
            break;
        }
        // A line ending in a quote gets here, because the quote branch does not compare i with the
        // end column.
        if (i > len(s.SelEndY)) break;  // only blanks of no character remain: the end stays
        const char c = CharAt(line, i);
        if (c == '"') {
            // An apostrophe inside a string is text, so quotes are tracked from the line's start
            // even when the fault ends further right.
            quoted = !quoted;
        } else if (c == '\'' && !quoted) {
            if (i == 1 || Blank(line.substr(0, ByteOffset(line, i - 1)))) {
                if (s.SelEndY > s.SelStartY) moveUp(i);
            } else {
                // With the apostrophe at i, i - 2 also drops the blank before it: in "x = 1 '
                // note" i is 7 and the end becomes 5, just after the 1. On the compiler's own end
                // line, an end at or before the apostrophe is kept.
                if (s.SelEndY != e0 || i < x0) s.SelEndX = i > 2 ? i - 2 : i;
                break;
            }
        } else if (i >= s.SelEndX) {
            break;
        }
    }
    // The end trimmed of blanks and colons, never above the start line.
    for (;;) {
        // Nothing is left on this line, so trimming goes on from the end of the line above, which
        // may end in blanks or colons as well.
        if (s.SelEndX < 1) {
            if (s.SelEndY <= s.SelStartY) break;
            --s.SelEndY;
            s.SelEndX = len(s.SelEndY);
            continue;
        }
        const char c = CharAt(lines[std::size_t(s.SelEndY)], s.SelEndX);
        if (c != ' ' && c != ':') break;
        --s.SelEndX;
    }
    // A column the compiler gave past a line's end stands at that end.
    s.SelStartX = std::min(s.SelStartX, len(s.SelStartY));
    s.SelEndX = std::min(s.SelEndX, len(s.SelEndY));
    return s;
}

// ---- Find and replace.

bool EditorModel::FindTextFromSelection(std::string& findText) const {
    // Supplies the find text from the selection. No selection, or one off the script, returns
    // false and leaves findText as it was. A selection over several lines gives only the rest of
    // its first line, since the searches work within single lines.
    const auto& lines = Lines();
    const std::int32_t count = gs().EditorLineCount;
    const auto [first, last] = Ordered(sel_);
    if (first.Line < 1 || first.Line > count || first.Line >= std::int32_t(lines.size()))
        return false;
    const std::string& line = lines[std::size_t(first.Line)];
    if (first.Line == last.Line) {
        if (first.Col == last.Col) return false;
        const std::size_t a = ByteOffset(line, first.Col), b = ByteOffset(line, last.Col);
        findText = line.substr(a, b - a);
        return true;
    }
    findText = line.substr(ByteOffset(line, first.Col));
    return true;
}

namespace {

// The 1-based character position of the first match at or after position `from`, or 0.
std::int32_t SearchForward(const std::string& line, const std::string& needle, std::int32_t from,
                           bool matchCase) {
    const std::size_t start = ByteOffset(line, from - 1);
    if (start > line.size()) return 0;
    const std::size_t at =
        matchCase ? line.find(needle, start) : Lower(line).find(Lower(needle), start);
    if (at == std::string::npos) return 0;
    // The match is a byte offset, but callers count characters: "t" in "Été" is found at byte 2,
    // with one character before it, so the result is 2.
    return CharLength(std::string_view(line).substr(0, at)) + 1;
}

// The last match lying wholly within the first `within` characters, or 0.
std::int32_t SearchBackward(const std::string& line, const std::string& needle, std::int32_t within,
                            bool matchCase) {
    // Cutting the line first is what keeps a match from reaching past the limit: in "abab" with
    // within 3, only "aba" is searched and "ab" is found at 1, not 3.
    const std::string head = line.substr(0, ByteOffset(line, within));
    const std::size_t at = matchCase ? head.rfind(needle) : Lower(head).rfind(Lower(needle));
    if (at == std::string::npos) return 0;
    return CharLength(std::string_view(line).substr(0, at)) + 1;
}

}  // namespace

void EditorModel::SelectMatch(std::int32_t line, std::int32_t position, const std::string& text) {
    sel_.SelStartY = sel_.SelEndY = line;
    // Position counts from 1 and columns from 0, so a three-letter match at position 5 selects
    // columns 4 to 7.
    sel_.SelStartX = position - 1;
    sel_.SelEndX = position - 1 + CharLength(text);
    host_.ScrollinView();
}

void EditorModel::NothingFound() {
    ShowMessage(host_.EditorText(11), host_.EditorText(12), 620, MsgFlags::OK);
}

bool EditorModel::FindNext(const std::string& findText, const FindOptions& options) {
    if (findText.empty()) return false;
    ClampSelection();
    const std::int32_t count = gs().EditorLineCount;
    const auto [first, last] = Ordered(sel_);
    std::int32_t y = first.Line;
    // Starting after a selection on one line moves repeated calls past the match just selected. A
    // selection over several lines is searched from its beginning.
    std::int32_t x = (first.Line == last.Line ? std::max(first.Col, last.Col) : first.Col) + 1;
    for (std::int32_t pass = 0; pass <= count; ++pass) {
        const std::int32_t p =
            SearchForward(Lines()[std::size_t(y)], findText, x, options.MatchCase);
        if (p > 0) {
            SelectMatch(y, p, findText);
            return true;
        }
        y = y + 1 > count ? 1 : y + 1;
        x = 1;
    }
    NothingFound();
    return false;
}

bool EditorModel::FindPrevious(const std::string& findText, const FindOptions& options) {
    if (findText.empty()) return false;
    ClampSelection();
    const std::int32_t count = gs().EditorLineCount;
    const auto [first, last] = Ordered(sel_);
    std::int32_t y = last.Line;
    // The search stays left of a selection on one line, so the current match is not found again
    // until the search has wrapped.
    std::int32_t x = first.Line == last.Line ? std::min(first.Col, last.Col) : last.Col;
    for (std::int32_t pass = 0; pass <= count; ++pass) {
        // Column 0 has nothing to its left, so the search wraps to the end of the line above. An
        // empty line gives 0 again and is passed over on the next round.
        if (x == 0) {
            y = y - 1 < 1 ? count : y - 1;
            x = CharLength(Lines()[std::size_t(y)]);
        }
        if (x > 0) {
            const std::int32_t p =
                SearchBackward(Lines()[std::size_t(y)], findText, x, options.MatchCase);
            if (p > 0) {
                SelectMatch(y, p, findText);
                return true;
            }
            x = 0;
        }
    }
    NothingFound();
    return false;
}

bool EditorModel::FindNextButton(const std::string& findText, const FindOptions& options,
                                 std::vector<std::string>& findList) {
    if (findText.empty()) return false;
    // The text joins the history whether or not the search succeeds; an empty one has already been
    // turned away.
    AddToHistory(findList, findText);
    return options.Direction == 1 ? FindNext(findText, options) : FindPrevious(findText, options);
}

void EditorModel::Replace(const std::string& findText, const std::string& replaceText,
                          const FindOptions& options, std::vector<std::string>& findList,
                          std::vector<std::string>& replaceList) {
    // The find dialog's question is titled in English in every language.
    if (!AskStopWhileRunning(
            "You can't edit a script while auto-betting is active.\r\r" + GameLangText(145),
            "Auto-Bet Active"))
        return;
    ClampSelection();
    const auto [first, last] = Ordered(sel_);
    std::string& line = Lines()[std::size_t(first.Line)];
    const std::int32_t column = first.Col;  // FindColumn - 1
    const std::size_t a = ByteOffset(line, column);
    const std::string selected =
        first.Line == last.Line ? line.substr(a, ByteOffset(line, last.Col) - a) : line.substr(a);
    // The replacement happens only if the selection already holds the find text. Otherwise this
    // call just searches, so a first press selects a match and the next one replaces it.
    if (Lower(selected) == Lower(findText)) {
        line = line.substr(0, a) + replaceText + line.substr(a + selected.size());
        AddToHistory(findList, findText);
        AddToHistory(replaceList, replaceText);
        MarkChanged();
        // The caret goes to the side the search is heading for, so the new text is not searched
        // straight away. Six characters inserted at column 4 put it at 10 going down and at 4
        // going up.
        const std::int32_t caret =
            options.Direction == 1 ? column + CharLength(replaceText) : column;
        sel_ = EditorSelection{caret, first.Line, caret, first.Line};
        SaveUndo(false);
        host_.DisplayAllLoggedLines();
    }
    FindNextButton(findText, options, findList);
}

// Returns the number of replacements, or -1 if the run was refused or the find text is empty; 0
// means the script was searched without a match.
std::int32_t EditorModel::ReplaceAll(const std::string& findText, const std::string& replaceText,
                                     const FindOptions& options, std::vector<std::string>& findList,
                                     std::vector<std::string>& replaceList) {
    if (!AskStopWhileRunning("You can't edit a script while auto-betting is active.\r\rDo you want "
                             "to interrupt auto-betting?",
                             "Auto-Bet Active"))
        return -1;
    if (findText.empty()) return -1;
    EnsureLine();
    const std::int32_t findLength = CharLength(findText);
    const std::int32_t replaceLength = CharLength(replaceText);
    std::int32_t count = 0;
    // y advances only when a line has no further match, and x is the caret column after the last
    // insertion. Replacing "a" by "aa" in "aa" matches at 1, sets x to 2, matches at 3, sets x to
    // 4, and stops with "aaaa" and a count of 2.
    for (std::int32_t y = 1, x = 0; y <= gs().EditorLineCount;) {
        std::string& line = Lines()[std::size_t(y)];
        const std::int32_t p = SearchForward(line, findText, x + 1, options.MatchCase);
        if (p == 0) {
            ++y;
            x = 0;
            continue;
        }
        const std::size_t a = ByteOffset(line, p - 1);
        // The line's own text is cut by character count, so a match that differs from findText in
        // case is removed in full.
        line = line.substr(0, a) + replaceText + line.substr(ByteOffset(line, p - 1 + findLength));
        ++count;
        // The next search starts after the inserted text, never inside it.
        x = p + replaceLength - 1;
        sel_ = EditorSelection{x, y, x, y};
    }
    // The histories and the changed mark are touched only if something was replaced; the result
    // message appears either way.
    if (count > 0) {
        AddToHistory(findList, findText);
        AddToHistory(replaceList, replaceText);
        MarkChanged();
    }
    ShowMessage("All text has been searched.\r\r" + std::to_string(count) +
                    (count == 1 ? " replacement was made." : " replacements were made."),
                "Search Results", 620, MsgFlags::OK);
    // Called once after the whole run, not once per replacement.
    SaveUndo(false);
    host_.DisplayAllLoggedLines();
    return count;
}

}  // namespace kv::editor
