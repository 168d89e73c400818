// The editing model: caret keys, typing, Tab, Enter and Backspace, the mouse, and the
// Edit menu's commands over the editor's working copy.
#include "autobet/editor/editor_model.h"

#include <algorithm>
#include <cmath>

#include "autobet/script_line_spacing.h"
#include "roll/auto_roll.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/show_message.h"

namespace kv::editor {
namespace {

// The MsgResult value that counts as consent. Any other answer leaves the scripts running.
constexpr int kYes = 6;
constexpr int kAskStopOptions =
    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo;

// Slot 0 is a placeholder: line k of the script sits at index k, so the vector holds one element
// more than there are lines.
std::vector<std::string>& Lines() { return gs().EditorLines; }

// The count is kept apart from the vectors, so code that adds or removes lines must update both.
// InsertLines and RemoveLines do that.
std::int32_t Count() { return gs().EditorLineCount; }

std::int32_t LineLength(std::int32_t line) { return CharLength(Lines()[std::size_t(line)]); }

// The line's characters from column `from` up to column `to` (each cut to the line).
std::string Columns(const std::string& line, std::int32_t from, std::int32_t to) {
    const std::size_t a = ByteOffset(line, from);
    const std::size_t b = ByteOffset(line, to);
    return b > a ? line.substr(a, b - a) : std::string();
}

std::string Prefix(const std::string& line, std::int32_t column) {
    return line.substr(0, ByteOffset(line, column));
}

std::string Suffix(const std::string& line, std::int32_t column) {
    return line.substr(ByteOffset(line, column));
}

// Only spaces count, so the result is a byte offset and a column at once. A line of nothing but
// spaces returns its whole length.
std::int32_t LeadingBlanks(const std::string& line) {
    const std::size_t n = line.find_first_not_of(' ');
    return std::int32_t(n == std::string::npos ? line.size() : n);
}

// Depths and bands: one zero per line.
void ClearDepthsAndBands() {
    GameState& g = gs();
    // The extra element is the unused slot 0, which keeps these arrays index for index in step
    // with EditorLines.
    g.EditorLineDepth.assign(std::size_t(g.EditorLineCount) + 1, 0);
    g.EditorLineBand.assign(std::size_t(g.EditorLineCount) + 1, 0);
}

// Inserts `n` lines after line `after`, with depth and band 0.
void InsertLines(std::int32_t after, std::int32_t n) {
    GameState& g = gs();
    const auto at = std::ptrdiff_t(after) + 1;
    g.EditorLines.insert(g.EditorLines.begin() + at, std::size_t(n), std::string());
    g.EditorLineDepth.insert(g.EditorLineDepth.begin() + at, std::size_t(n), 0);
    g.EditorLineBand.insert(g.EditorLineBand.begin() + at, std::size_t(n), 0);
    g.EditorLineCount += n;
}

// Removes lines `from` to `to`.
void RemoveLines(std::int32_t from, std::int32_t to) {
    GameState& g = gs();
    if (to < from) return;
    // `b` is one past the last line removed: from 2 to 3 erases indexes 2 and 3 and lowers the
    // count by 2.
    const auto a = std::ptrdiff_t(from), b = std::ptrdiff_t(to) + 1;
    g.EditorLines.erase(g.EditorLines.begin() + a, g.EditorLines.begin() + b);
    g.EditorLineDepth.erase(g.EditorLineDepth.begin() + a, g.EditorLineDepth.begin() + b);
    g.EditorLineBand.erase(g.EditorLineBand.begin() + a, g.EditorLineBand.begin() + b);
    g.EditorLineCount -= to - from + 1;
}

std::int32_t LongestLine() {
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= Count(); ++k) m = std::max(m, LineLength(k));
    return m;
}

// ASCII letters and digits only. An underscore or a byte of a multi-byte character ends a word.
bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

EditorModel::EditorModel(EditorHost& host, ClipboardPort* clipboard)
    : host_(host), clipboard_(clipboard) {}

// ---- Shared helpers.

void EditorModel::EnsureLine() {
    GameState& g = gs();
    if (g.EditorLineCount < 1) g.EditorLineCount = 1;
    // The count decides: arrays that are too short are filled with empty lines and zeros, and
    // longer ones lose what lies past the count.
    const std::size_t size = std::size_t(g.EditorLineCount) + 1;
    if (g.EditorLines.size() != size) g.EditorLines.resize(size);
    if (g.EditorLineDepth.size() != size) g.EditorLineDepth.resize(size, 0);
    if (g.EditorLineBand.size() != size) g.EditorLineBand.resize(size, 0);
}

void EditorModel::ClampSelection(bool keepCaretColumn) {
    // This must come first. It guarantees at least one line, so the clamp range 1 to n is never
    // reversed and both line indexes are valid below.
    EnsureLine();
    const std::int32_t n = Count();
    auto line = [n](std::int32_t& y) { y = std::clamp(y, 1, n); };
    line(sel_.SelStartY);
    line(sel_.SelEndY);
    if (keepCaretColumn) {
        // Columns past the end stay: the keys cut them where they use them.
        sel_.SelStartX = std::max(sel_.SelStartX, 0);
        sel_.SelEndX = std::max(sel_.SelEndX, 0);
    } else {
        sel_.SelStartX = std::clamp(sel_.SelStartX, 0, LineLength(sel_.SelStartY));
        sel_.SelEndX = std::clamp(sel_.SelEndX, 0, LineLength(sel_.SelEndY));
    }
}

// After a restored text with fewer lines: an end on a line that is gone goes to the end of
// the last line; the selection is otherwise left as it was.
void EditorModel::KeepSelectionOnLines() {
    const std::int32_t n = std::max(1, Count());
    EnsureLine();
    for (auto [y, x] :
         {std::pair{&sel_.SelStartY, &sel_.SelStartX}, std::pair{&sel_.SelEndY, &sel_.SelEndX}}) {
        if (*y > n) *y = n, *x = LineLength(n);
        if (*y < 1) *y = 1, *x = 0;
    }
}

void EditorModel::MarkChanged() {
    GameState& g = gs();
    g.AutoBetsCompiled = 0;
    // The range check keeps the index among seats 0 to 8. Delete writes to the same flag under the
    // same check.
    if (g.AutoBetEditPlayer >= 0 && g.AutoBetEditPlayer <= 8)
        g.AutoBetModified(g.AutoBetEditPlayer) = -1;
}

bool EditorModel::AskStopWhileRunning(const std::string& text) {
    return AskStopWhileRunning(text, GameLangText(121));
}

// Returns true at once when nothing runs, so callers can ask before each change without bothering
// the user. A Yes stops the scripts and also an auto-roll that is active; any other answer changes
// nothing.
bool EditorModel::AskStopWhileRunning(const std::string& text, const std::string& title) {
    GameState& g = gs();
    if (g.AutoBetsRunning == 0) return true;
    ShowMessage(text, title, 640, kAskStopOptions);
    if (g.MsgResult != kYes) return false;
    g.AutoBetsRunning = 0;
    if (g.AutoRollActive != 0) ToggleAutoRoll();
    return true;
}

// True means refused. Seat 0 stands for no seat chosen, and a phrase waiting to be inserted is
// given up along with the key or click.
bool EditorModel::RefuseNoSeat() {
    if (gs().AutoBetEditPlayer != 0) return false;
    ShowMessage(host_.EditorText(13), GameLangText(156), 0, MsgFlags::OK | MsgFlags::IconStop);
    host_.EndPendingPhrase();
    return true;
}

// The checks before a key or a click: false drops it.
bool EditorModel::Guards(bool isKey) {
    if (gs().AutoBetsRunning != 0) {
        const bool stopped = AskStopWhileRunning(GameLangText(145));
        if (!stopped) host_.FormMouseDown();
        // A key is dropped even after a Yes, so the keystroke that raised the question does not
        // also edit the script. A click goes on after a Yes and still has to pass the seat check.
        if (isKey || !stopped) return false;
    }
    return !RefuseNoSeat();
}

// ---- Keys.

int EditorModel::KeyDown(int keyCode, int shift) {
    if (!Guards(true)) return 0;
    switch (keyCode) {
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown:
        case kKeyPageUp:
        case kKeyPageDown:
        case kKeyHome:
        case kKeyEnd:
            // Keeping the column lets the caret pass through a short line and come back to its old
            // column on a longer one.
            ClampSelection(true);
            MoveCaretKey(keyCode, shift);
            break;
        case kKeyBack:
            ClampSelection(true);
            Backspace(shift);
            break;
        case kKeyTab:
            Tab(shift);
            break;
        case kKeyReturn:
            ClampSelection(true);
            Enter(shift);
            break;
        default:
            break;
    }
    return keyCode;
}

void EditorModel::MoveCaretKey(int keyCode, int shift) {
    const bool withShift = (shift & kShiftMask) != 0;
    const bool ctrl = (shift & kCtrlMask) != 0;
    // Movement is worked out for the caret end alone. The anchor is dealt with after the switch.
    std::int32_t y = sel_.SelEndY, x = sel_.SelEndX;
    const std::int32_t n = Count();
    switch (keyCode) {
        case kKeyLeft:
            // Without Shift, a selection collapses to its earlier end and the caret takes no
            // further step.
            if (!withShift && !sel_.Empty()) {
                const TextPos p = Ordered(sel_).First;
                y = p.Line, x = p.Col;
            } else {
                // A column past the end is cut before the step: on a line of 4 characters, a caret
                // at column 10 moves to 3.
                x = std::min(x, LineLength(y));
                if (x > 0) {
                    --x;
                } else if (y > 1) {
                    --y;
                    x = LineLength(y);
                }
            }
            break;
        // Mirror of Left: a selection collapses to its later end, and a caret exactly at the end
        // of a line wraps to the start of the next. A caret already past the end keeps going
        // right: at column 6 of a 4-character line, with a longest line of 10, it can go on to 10.
        case kKeyRight:
            if (!withShift && !sel_.Empty()) {
                const TextPos p = Ordered(sel_).Last;
                y = p.Line, x = p.Col;
            } else if (x == LineLength(y)) {
                if (y < n) ++y, x = 0;
            } else if (x < LineLength(y) || x < LongestLine()) {
                // Past the end the caret goes no further than the longest line reaches.
                ++x;
            }
            break;
        case kKeyUp:
            y = std::max(1, y - 1);
            break;
        case kKeyDown:
            if (y < n) {
                ++y;
            } else {
                // Down on the last line adds a line only if that last line has text, so repeated
                // presses don't pile up empty lines.
                if (!Lines()[std::size_t(n)].empty()) {
                    InsertLines(n, 1);
                    host_.SetVsbMax(Count());
                }
                y = Count();
                x = 0;
            }
            break;
        case kKeyPageUp:
            if (ctrl)
                y = 1, x = 0;
            else
                y = std::max(1, y - host_.VsbPage());
            break;
        case kKeyPageDown:
            if (ctrl)
                y = n, x = LineLength(n);
            else
                y = std::min(n, y + host_.VsbPage());
            break;
        case kKeyHome:
            x = 0;
            if (ctrl) y = 1;
            break;
        case kKeyEnd:
            // The line has to change first, because the column is the length of the line the caret
            // ends on.
            if (ctrl) y = n;
            x = LineLength(y);
            break;
        default:
            return;
    }
    sel_.SelEndY = y;
    sel_.SelEndX = x;
    // With Shift the anchor stays behind and the selection grows or shrinks; without it both ends
    // meet at the caret.
    if (!withShift) sel_.SelStartY = y, sel_.SelStartX = x;
    host_.ScrollinView();
}

void EditorModel::Backspace(int shift) {
    const bool withShift = (shift & kShiftMask) != 0;
    if (!withShift && !sel_.Empty()) {
        Delete();
    } else {
        std::int32_t y = sel_.SelEndY, x = std::min(sel_.SelEndX, LineLength(sel_.SelEndY));
        bool moved = true;
        if (x > 0) {
            --x;
        } else if (y > 1) {
            --y;
            x = LineLength(y);
        } else {
            // At the very start of the script there is nothing to the left, and calling Delete
            // would remove the character to the right instead.
            moved = false;
        }
        sel_.SelEndY = y;
        sel_.SelEndX = x;
        if (!withShift) sel_.SelStartY = y, sel_.SelStartX = x;
        if (moved) Delete();
    }
    host_.ScrollinView();
}

void EditorModel::Tab(int shift) {
    GameState& g = gs();
    // Only Shift and Ctrl together outdent. Every other combination that gets here indents.
    const bool outdent = shift == (kShiftMask | kCtrlMask);
    if (g.EditorLineCount < 1) {
        // A script without lines: line 1 becomes one step of indentation.
        g.EditorLineCount = 1;
        g.EditorLines.resize(2);
        g.EditorLines[1] = "   ";
        g.EditorLineDepth.assign(2, 0);
        g.EditorLineBand.assign(2, 0);
        sel_ = EditorSelection{3, 1, 3, 1};
    } else if (ClampSelection(true), sel_.SelStartY == sel_.SelEndY) {
        std::string& line = Lines()[std::size_t(sel_.SelStartY)];
        const std::int32_t p = std::min(sel_.SelStartX, CharLength(line));
        const std::size_t at = ByteOffset(line, p);
        std::int32_t b;
        if (!outdent) {
            // Fills up to the next multiple of 3: from column 4 it inserts 2 blanks, from column 3
            // a full 3.
            b = 3 - p % 3;
            line.insert(at, std::size_t(b), ' ');
        } else {
            // Goes back to the previous multiple of 3: column 5 asks for 2 blanks, column 6 for 3.
            // The loop below lowers that to the number of blanks directly before the position, so
            // no text is ever erased.
            b = p % 3 == 0 ? 3 : p % 3;
            std::int32_t blanks = 0;
            while (blanks < b && at >= std::size_t(blanks) + 1 &&
                   line[at - std::size_t(blanks) - 1] == ' ')
                ++blanks;
            b = blanks;
            line.erase(at - std::size_t(b), std::size_t(b));
        }
        // Both ends meet after the change. Text selected within a single line is kept, not
        // replaced.
        sel_.SelStartX = sel_.SelEndX = outdent ? p - b : p + b;
    } else {
        const std::int32_t from = std::min(sel_.SelStartY, sel_.SelEndY);
        const std::int32_t to = std::max(sel_.SelStartY, sel_.SelEndY);
        for (std::int32_t k = from; k <= to; ++k) {
            std::string& line = Lines()[std::size_t(k)];
            // Each line snaps to a multiple of 3 by itself: 4 leading blanks become 6 on indenting
            // and 3 on outdenting, and 3 become 6 or 0. Lines with uneven indentation may
            // therefore move by different amounts.
            const std::int32_t n = LeadingBlanks(line);
            const std::int32_t next =
                outdent ? (n % 3 == 0 ? std::max(0, n - 3) : n - n % 3) : (n / 3 + 1) * 3;
            line = std::string(std::size_t(next), ' ') + line.substr(std::size_t(n));
        }
        // The selection is widened to whole lines but keeps its direction, so pressing Tab again
        // works on the same lines.
        if (sel_.SelStartY < sel_.SelEndY) {
            sel_.SelStartX = 0;
            sel_.SelEndX = LineLength(sel_.SelEndY);
        } else {
            sel_.SelEndX = 0;
            sel_.SelStartX = LineLength(sel_.SelStartY);
        }
    }
    host_.SetHsbScriptMax();
    SaveUndo(false);
    MarkChanged();
    host_.ScrollinView();
}

void EditorModel::Enter(int shift) {
    // Marked as an inner delete so that removing the selection and splitting the line make one
    // undo step. With Shift held the selection is kept and the line is split at the anchor.
    if ((shift & kShiftMask) == 0 && !sel_.Empty()) DeleteSelectionFor(true);
    GameState& g = gs();
    const std::int32_t y = sel_.SelStartY;
    InsertLines(y, 1);
    g.EditorLineDepth[std::size_t(y) + 1] = g.EditorLineDepth[std::size_t(y)];
    g.EditorLineBand[std::size_t(y) + 1] = g.EditorLineBand[std::size_t(y)];
    // Taken after InsertLines, which may move the strings and leave an earlier reference dangling.
    std::string& line = Lines()[std::size_t(y)];
    const std::int32_t x = std::min(sel_.SelStartX, CharLength(line));
    // The right part must be saved before the line is cut down to its left part.
    const std::string right = Suffix(line, x);
    line = Prefix(line, x);
    autobet::SpaceScriptLine(line);
    // Measured after SpaceScriptLine, so the new line gets the indentation of the left part as it
    // now stands. Splitting "   ab" at column 4 gives "   a" and "   b", with the caret at column
    // 3 of the second.
    const std::int32_t indent = LeadingBlanks(line);
    Lines()[std::size_t(y) + 1] = std::string(std::size_t(indent), ' ') + right;
    sel_ = EditorSelection{indent, y + 1, indent, y + 1};
    host_.SetVsbMax(std::max(1, Count()));
    host_.SetHsbScriptMax();
    MarkChanged();
    SaveUndo(false);
    host_.ScrollinView();
}

void EditorModel::KeyPress(int charCode) {
    if (!Guards(true)) return;
    // Backspace, Tab and Enter (8, 9 and 13) arrive here too after KeyDown has handled them, and
    // this range drops them. Accepted characters are one byte each, which the single-byte
    // insertion below relies on.
    if (charCode < ' ' || charCode > 'z') return;
    ClampSelection(true);
    if (!sel_.Empty()) DeleteSelectionFor(true);
    ClearDepthsAndBands();
    std::string& line = Lines()[std::size_t(sel_.SelStartY)];
    // A caret past the end types directly at the end of the line; the gap is not filled with
    // blanks.
    const std::int32_t x = std::min(sel_.SelStartX, CharLength(line));
    line.insert(ByteOffset(line, x), 1, char(charCode));
    sel_.SelEndY = sel_.SelStartY;
    sel_.SelStartX = sel_.SelEndX = x + 1;
    host_.SetHsbScriptMax();
    MarkChanged();
    host_.ScrollinView();
    SaveUndo(false);
}

void EditorModel::KeyUp(int, int) {
    // Releasing a key ends a phrase that a Ctrl+click left pending for further insertions.
    if (host_.PhrasePending()) host_.EndPendingPhrase();
}

// ---- The mouse.

void EditorModel::MouseDown(int button, int shift, std::int32_t line, std::int32_t col) {
    if (!Guards(false)) return;
    if (button == kRightButton) {
        host_.ShowEditMenuPopup();
        return;
    }
    EnsureLine();
    ClampSelection(true);
    // A click above the visible part counts as one on the first visible line.
    if (line < host_.VsbValue()) line = host_.VsbValue();
    if (line > Count()) {
        // A click below the text opens a new last line, unless the last line is already empty and
        // can be used.
        if (!Lines()[std::size_t(Count())].empty()) InsertLines(Count(), 1);
        line = Count();
        host_.SetVsbMax(Count());
    }
    line = std::clamp(line, 1, Count());
    col = std::clamp(col, 0, LineLength(line));
    sel_.SelEndY = line;
    sel_.SelEndX = col;
    if ((shift & kShiftMask) == 0) sel_.SelStartY = line, sel_.SelStartX = col;
    if (host_.PhrasePending()) {
        // Copied before the pending state ends, since the host need not keep the phrase after
        // that. Ctrl alone keeps it pending, so several clicks can insert it several times.
        const std::string phrase = host_.PendingPhrase();
        if (shift != kCtrlMask) host_.EndPendingPhrase();
        PasteText(phrase);
        return;
    }
    host_.DisplayAllLoggedLines();
}

void EditorModel::MouseDrag(int button, std::int32_t line, std::int32_t col) {
    // A button press with a phrase pending inserts that phrase, so dragging must not start a
    // selection. The anchor set by MouseDown is left alone here.
    if (button != kLeftButton || host_.PhrasePending()) return;
    EnsureLine();
    ClampSelection(true);
    if (line <= 0) line = host_.VsbValue();
    if (line > Count()) {
        if (!Lines()[std::size_t(Count())].empty()) InsertLines(Count(), 1);
        line = Count();
        host_.SetVsbMax(Count());
    }
    line = std::clamp(line, 1, Count());
    sel_.SelEndY = line;
    sel_.SelEndX = std::clamp(col, 0, LineLength(line));
    host_.DisplayAllLoggedLines();
}

void EditorModel::DoubleClick() {
    if (host_.PhrasePending()) return;
    if (Count() >= 1) {
        ClampSelection(true);
        const std::string& line = Lines()[std::size_t(sel_.SelStartY)];
        const std::int32_t len = CharLength(line);
        // When bytes and characters agree in number, a column is a byte offset and ByteOffset can
        // be skipped for each character.
        const bool ascii = std::int32_t(line.size()) == len;
        // Word characters are ASCII; a line with other characters is scanned by column.
        auto wordAt = [&](std::int32_t column) {  // the character after `column`
            const std::size_t b = ascii ? std::size_t(column) : ByteOffset(line, column);
            return b < line.size() && IsWordChar(line[b]) &&
                   (ascii || (static_cast<unsigned char>(line[b]) < 0x80));
        };
        if (sel_.SelStartX < len) {
            std::int32_t end = sel_.SelStartX;
            while (end < len && wordAt(end)) ++end;
            sel_.SelEndX = end;
        }
        // The word is scanned in both directions from the anchor. In "bet on 12" with the anchor
        // at 5, the end goes to 6 and the start back to 4, selecting "on". At column 3, on the
        // blank, the end stays and the start goes back to 0, selecting "bet".
        std::int32_t start = std::min(sel_.SelStartX, len);
        while (start > 0 && wordAt(start - 1)) --start;
        sel_.SelStartX = start;
    }
    host_.DisplayAllLoggedLines();
}

TextPos PointToPosition(double x, double y, std::int32_t charWidth, std::int32_t lineHeight,
                        std::int32_t firstLine, std::int32_t firstColumn) {
    const auto whole = [](double v) { return std::int32_t(std::nearbyint(v)); };
    // The lower limit of 1 avoids a division by zero. With x = 25, a width of 8 and first column 2
    // the result is 3 + 2 = 5.
    const std::int32_t col = whole(x) / std::max(1, charWidth) + firstColumn;
    return {whole(y) / std::max(1, lineHeight) + firstLine, std::max(0, col)};
}

ScrollValues DragAutoScroll(double x, double y, std::int32_t areaWidth, std::int32_t areaHeight,
                            ScrollValues now, std::int32_t vsbMax, std::int32_t hsbMax) {
    if (x < 0 && now.Column > 0)
        --now.Column;
    else if (x > areaWidth && now.Column < hsbMax)
        ++now.Column;
    if (y < 0 && now.Line >= 2)
        --now.Line;
    else if (y > areaHeight && now.Line < vsbMax)
        ++now.Line;
    return now;
}

// ---- The Edit menu.

EditMenuState EditorModel::MenuState() const {
    EditMenuState s;
    const GameState& g = gs();
    // Without a seat every item stays disabled, including PasteFrom, which otherwise needs neither
    // a selection nor clipboard text.
    if (g.AutoBetEditPlayer == 0) return s;
    const bool hasLines = g.EditorLineCount > 0;
    s.Undo = undo_.CanUndo();
    s.Redo = undo_.CanRedo();
    s.Cut = s.Copy = s.CopyTo = !sel_.Empty();
    s.Paste = clipboard_ != nullptr && !clipboard_->PlainText().empty();
    s.Delete = s.SelectAll = s.Find = s.FindNext = s.FindPrevious = hasLines;
    s.PasteFrom = true;
    return s;
}

bool EditorModel::OpenEditMenu(EditMenuState& state) {
    host_.FormMouseDown();
    GameState& g = gs();
    if (g.AutoBetsRunning != 0) {
        ShowMessage(GameLangText(145), GameLangText(121), 640, kAskStopOptions);
        if (g.MsgResult == kYes) {
            g.AutoBetsRunning = 0;
            if (g.AutoRollActive != 0) ToggleAutoRoll();
        } else {
            host_.FormMouseDown();
        }
        // False even after a Yes: the scripts are stopped, but `state` is not filled by this call.
        return false;
    }
    state = MenuState();
    return true;
}

void EditorModel::SaveUndo(bool init) {
    GameState& g = gs();
    undo_.Save(init, g.EditorLines, g.EditorLineDepth, g.EditorLineBand);
}

void EditorModel::Undo() {
    GameState& g = gs();
    if (undo_.Undo(g.EditorLines, g.EditorLineDepth, g.EditorLineBand)) ShowHistoryStep();
}

void EditorModel::Redo() {
    GameState& g = gs();
    if (undo_.Redo(g.EditorLines, g.EditorLineDepth, g.EditorLineBand)) ShowHistoryStep();
}

void EditorModel::ShowHistoryStep() {
    GameState& g = gs();
    // The history restores the arrays but not the count, so it is derived here, less the
    // placeholder slot 0. KeepSelectionOnLines reads it and must come afterwards.
    g.EditorLineCount = std::int32_t(g.EditorLines.size()) - 1;
    KeepSelectionOnLines();
    host_.SetVsbMax(std::max(1, g.EditorLineCount));
    host_.SetHsbScriptMax();
    host_.DisplayAllLoggedLines();
    MarkChanged();
}

void EditorModel::Copy() {
    if (clipboard_ == nullptr) return;
    ClampSelection();
    const auto [first, last] = Ordered(sel_);
    std::string text;
    if (first.Line == last.Line) {
        text = Columns(Lines()[std::size_t(first.Line)], first.Col, last.Col);
    } else {
        // Lines are joined with CR LF. InsertPasteText splits at the CR and drops the LF, so
        // copied text comes back with the same lines.
        text = Suffix(Lines()[std::size_t(first.Line)], first.Col) + "\r\n";
        for (std::int32_t k = first.Line + 1; k < last.Line; ++k)
            text += Lines()[std::size_t(k)] + "\r\n";
        text += Prefix(Lines()[std::size_t(last.Line)], last.Col);
    }
    // An empty selection leaves the clipboard's present content in place.
    if (!text.empty()) clipboard_->SetPlainText(text);
}

void EditorModel::Cut() {
    // Needed because Delete with nothing selected would remove the character after the caret.
    if (sel_.Empty()) return;
    Copy();
    Delete();
}

void EditorModel::DeleteSelectionFor(bool inner) {
    // The former value is put back rather than false, so a flag set through SetInnerDelete
    // survives a nested call.
    const bool was = innerDelete_;
    innerDelete_ = inner;
    Delete();
    innerDelete_ = was;
}

void EditorModel::Delete() {
    GameState& g = gs();
    const bool ok = GuardedStep("MnuDelete", [&] {
        // A selection between two columns past the end of a line removes nothing.
        const bool empty = sel_.Empty();
        ClampSelection();
        const auto [first, last] = Ordered(sel_);
        std::string& line = Lines()[std::size_t(first.Line)];
        if (empty) {
            const std::int32_t len = CharLength(line);
            // An empty line is removed whole, unless it is the last one, which stays so that the
            // script keeps a line.
            if (line.empty()) {
                if (first.Line < Count()) RemoveLines(first.Line, first.Line);
            } else if (first.Col < len) {
                // The byte offsets of two neighbouring columns enclose the whole character,
                // however many bytes it takes.
                const std::size_t a = ByteOffset(line, first.Col);
                line.erase(a, ByteOffset(line, first.Col + 1) - a);
            } else if (first.Line < Count()) {
                // At the end of a line the next one is joined on. Its text has to be appended
                // before that line is removed.
                line += Lines()[std::size_t(first.Line) + 1];
                RemoveLines(first.Line + 1, first.Line + 1);
            }
        } else if (first.Line == last.Line) {
            const std::size_t a = ByteOffset(line, first.Col);
            line.erase(a, ByteOffset(line, last.Col) - a);
        } else {
            line = Prefix(line, first.Col) + Suffix(Lines()[std::size_t(last.Line)], last.Col);
            RemoveLines(first.Line + 1, last.Line);
        }
        sel_ = EditorSelection{first.Col, first.Line, first.Col, first.Line};
        ClearDepthsAndBands();
        host_.SetVsbMax(std::max(1, Count()));
        // After lines are removed the first visible line may lie past the end, so the view is
        // pulled back to the last line.
        if (host_.VsbValue() > Count() && host_.VsbValue() != 1) host_.SetVsbValue(Count());
        host_.SetHsbScriptMax();
        host_.ScrollinView();
    });
    if (!ok) {
        sel_ = EditorSelection{0, 1, 0, 1};
        return;
    }
    MarkChanged();
    const int seat = g.AutoBetEditPlayer;
    if (seat >= 0 && seat <= 8 && g.AutoBetFileName(seat).empty() && g.EditorLineCount == 0)
        g.AutoBetModified(seat) = 0;
    // An inner delete records nothing, because the calling command saves once when its own change
    // is complete.
    if (!innerDelete_) SaveUndo(false);
}

void EditorModel::Paste() {
    if (!AskStopWhileRunning(host_.EditorText(8))) return;
    std::string text;
    const EditorSelection before = sel_;
    // Only reading the clipboard is guarded here. InsertPasteText runs its own guarded step, so a
    // failure there is handled there.
    if (!GuardedStep("Form Auto-Bet Menu Paste", [&] {
            if (clipboard_ != nullptr) text = ClipboardTextForPaste(*clipboard_);
        })) {
        sel_ = before;
        return;
    }
    InsertPasteText(text);
}

void EditorModel::PasteText(const std::string& text) {
    if (!AskStopWhileRunning(host_.EditorText(8))) return;
    InsertPasteText(text);
}

void EditorModel::InsertPasteText(const std::string& text) {
    // Nothing to paste changes nothing, not even the selection.
    if (text.empty()) return;
    if (text.size() > kMaxPasteBytes) {
        ShowMessage(PasteTooLargeText(), PasteTooLargeTitle(), 0,
                    MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    const EditorSelection before = sel_;
    const bool ok = GuardedStep("Form Auto-Bet Menu Paste", [&] {
        ClampSelection();
        // Replacing a selection is a single undo step: this delete is silent and the SaveUndo at
        // the end covers both changes.
        if (!sel_.Empty()) DeleteSelectionFor(true);
        // The pieces between CRs, each keeping " " to "~" only.
        std::vector<std::string> pieces(1);
        // An LF is dropped like other control characters, so CR LF makes one break and "a\r\nb"
        // gives the pieces "a" and "b". An LF without a CR makes no break.
        for (const char c : text) {
            if (c == '\r')
                pieces.emplace_back();
            else if (c >= ' ' && c <= '~')
                pieces.back() += c;
        }
        const std::int32_t n = std::int32_t(pieces.size()) - 1;
        const std::int32_t y = sel_.SelEndY;
        const std::int32_t x = std::min(sel_.SelEndX, LineLength(y));
        if (n == 0) {
            std::string& line = Lines()[std::size_t(y)];
            line.insert(ByteOffset(line, x), pieces[0]);
            // Each piece holds ASCII only, so its byte size is also its number of columns.
            sel_.SelEndX = x + std::int32_t(pieces[0].size());
        } else {
            // Comes before `line` is bound, as the insertion may move the strings, and before the
            // depths are cleared, as their size follows the count.
            InsertLines(y, n);
            ClearDepthsAndBands();
            std::string& line = Lines()[std::size_t(y)];
            // The text after the caret moves behind the last piece. Pasting "1", "2" and "3" on
            // three lines into "abcd" at column 2 gives "ab1", "2" and "3cd", with the caret at
            // column 1 of the last, just after the "3".
            std::string rest = Suffix(line, x);
            line = Prefix(line, x) + pieces[0];
            for (std::int32_t k = 1; k < n; ++k)
                Lines()[std::size_t(y + k)] = std::move(pieces[std::size_t(k)]);
            Lines()[std::size_t(y + n)] = pieces[std::size_t(n)] + rest;
            sel_.SelEndY = y + n;
            sel_.SelEndX = std::int32_t(pieces[std::size_t(n)].size());
        }
        sel_.SelStartY = sel_.SelEndY;
        sel_.SelStartX = sel_.SelEndX;
        host_.SetVsbMax(std::max(1, Count()));
        host_.SetHsbScriptMax();
        MarkChanged();
        host_.ScrollinView();
        SaveUndo(false);
    });
    if (!ok) sel_ = before;
}

void EditorModel::SelectAll() {
    EnsureLine();
    const std::string& last = Lines()[std::size_t(Count())];
    // Trailing blanks of the last line stay outside the selection: for "roll  " it ends at column
    // 4. A last line that is empty or all blanks gives column 0.
    const std::size_t end = last.find_last_not_of(' ');
    const std::int32_t col =
        end == std::string::npos ? 0 : CharLength(std::string_view(last).substr(0, end + 1));
    sel_ = EditorSelection{0, 1, col, Count()};
    host_.DisplayAllLoggedLines();
    host_.FocusScriptArea();
}

}  // namespace kv::editor
