/*
 * Carries out the grid's editing commands directly on the hot-key table, with the selection kept
 * as text in field 4 of each row. Helpers reach the table through Rows, which first fits its
 * storage to HotKeyCount. Clicks set the selection; Copy and Cut gather the selected rows into the
 * shared clipboard, Paste inserts them at the focus row, and Drop is a Cut followed by a Paste.
 * Focus and clipboard are shared by all HotKeyGrid objects, while anchor, clicked row and
 * clipboard count belong to one.
 */
#include "autobet/hot_key_grid.h"

#include <algorithm>
#include <cmath>

#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

using Row = std::array<std::string, 5>;

constexpr const char* kSelected = "-1";
constexpr const char* kNotSelected = "0";

// The table's rows, with storage for exactly the rows in use (row 0 unused).
std::vector<Row>& Rows() {
    // HotKeyCount rules over the vector's size: rows beyond it are cut off, missing ones added
    // blank. Code that inserts rows must therefore raise the count before anything calls Rows or
    // Count again.
    GameState& g = gs();
    if (g.HotKeyCount < 0) g.HotKeyCount = 0;
    g.HotKeys.resize(static_cast<std::size_t>(g.HotKeyCount) + 1);
    return g.HotKeys;
}

std::int32_t Count() {
    Rows();
    return gs().HotKeyCount;
}

// row must lie in 1 to Count(); it is not checked here.
void Select(std::int32_t row, bool on) {
    Rows()[static_cast<std::size_t>(row)][4] = on ? kSelected : kNotSelected;
}

void DeselectAll() {
    for (std::int32_t r = 1; r <= Count(); ++r) Select(r, false);
}

HotKeyFields FieldsOf(const Row& row) { return {row[1], row[2], row[3]}; }

}  // namespace

HotKeyShared& hotKeyShared() {
    static HotKeyShared shared;
    return shared;
}

// Rows out of range count as not selected, and so do freshly loaded rows, whose field 4 is still
// empty.
bool HotKeySelected(std::int32_t row) {
    return row >= 1 && row <= Count() && Rows()[static_cast<std::size_t>(row)][4] == kSelected;
}

std::int32_t SelectedHotKeyCount() {
    std::int32_t n = 0;
    for (std::int32_t r = 1; r <= Count(); ++r) n += HotKeySelected(r) ? 1 : 0;
    return n;
}

HotKeyGrid::HotKeyGrid() {
    std::int32_t& focus = hotKeyShared().HotKeyFocusRow;
    // Stricter than SetFocusRow: the empty row below the last is also sent back to 1.
    if (focus < 1 || focus > Count()) focus = 1;
}

std::int32_t HotKeyGrid::FocusRow() {
    // Bounds the stored row again on each read, since the table may have shrunk since it was set.
    SetFocusRow(hotKeyShared().HotKeyFocusRow);
    return hotKeyShared().HotKeyFocusRow;
}

void HotKeyGrid::SetFocusRow(std::int32_t row) {
    hotKeyShared().HotKeyFocusRow = std::clamp(row, 1, Count() + 1);
}

std::int32_t HotKeyGrid::RowAt(double y, std::int32_t rowHeight, std::int32_t firstVisible) {
    // With rows 15 high and row 3 on top, y 29.6 rounds to 30 and gives row 5. A y of -10 gives 0
    // whole rows and so row 3.
    const double pixel = std::nearbyint(y);
    if (rowHeight < 1) rowHeight = 1;
    // Integer division truncates toward zero, as the grid's whole-row arithmetic does.
    const auto whole = static_cast<std::int64_t>(pixel) / rowHeight;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(whole + firstVisible, 1, Count() + 1));
}

void HotKeyGrid::Click(std::int32_t row, HotKeyModifiers modifiers) {
    ClickedRow = row;
    // The first click is its own anchor, so a Shift-click made first selects nothing.
    if (AnchorRow == 0) AnchorRow = ClickedRow;
    const std::int32_t count = Count();
    if (modifiers.ShiftAlone()) {
        for (std::int32_t i = 1; i <= count; ++i) {
            // The anchor is left out and the clicked row included: anchor 2 and click 5 select 3
            // to 5, anchor 5 and click 2 select 2 to 4. Rows selected before stay selected.
            if ((AnchorRow < i && i <= ClickedRow) || (ClickedRow <= i && i < AnchorRow))
                Select(i, true);
        }
    } else if (ClickedRow >= 1 && ClickedRow <= count) {
        if (modifiers.CtrlAlone()) {
            Select(ClickedRow, !HotKeySelected(ClickedRow));
        } else {
            DeselectAll();
            Select(ClickedRow, true);
        }
    } else if (!modifiers.CtrlAlone()) {
        // A click outside the table's rows clears the selection, unless Ctrl alone is held.
        DeselectAll();
    }
    SetFocusRow(ClickedRow);
    // The anchor moves after a Shift-click too, so the next one extends from the row clicked last.
    AnchorRow = ClickedRow;
}

std::int32_t HotKeyGrid::InsertHotKey(std::int32_t row, const std::string& keyText,
                                      const std::string& file, const std::string& description) {
    std::vector<Row>& rows = Rows();
    const std::int32_t count = gs().HotKeyCount;
    row = std::clamp(row, 1, count + 1);
    Row added;
    // Takes the last byte: " Ctrl K" gives "K".
    added[1] = keyText.empty() ? std::string() : keyText.substr(keyText.size() - 1);
    added[2] = file;
    added[3] = description;
    added[4] = kNotSelected;
    rows.insert(rows.begin() + row, added);
    gs().HotKeyCount = count + 1;
    return row;
}

std::string HotKeyGrid::ClipboardLine(const HotKeyFields& fields) {
    return "Ctrl " + fields[0] + "   " + fields[1] + "   " + fields[2] + "\r\n";
}

std::string HotKeyGrid::Copy() {
    std::vector<HotKeyFields>& clipboard = hotKeyShared().HotKeyClipboard;
    // Cleared even when nothing is selected, so such a Copy empties the clipboard.
    clipboard.clear();
    std::string text;
    for (std::int32_t r = 1; r <= Count(); ++r) {
        if (!HotKeySelected(r)) continue;
        clipboard.push_back(FieldsOf(Rows()[static_cast<std::size_t>(r)]));
        text += ClipboardLine(clipboard.back());
    }
    ClipboardCount = static_cast<std::int32_t>(clipboard.size());
    return text;
}

// Builds a new vector of the kept rows, starting with the unused row 0, then brings count and
// focus into line with it. With rows 2, 4 and 6 selected and above at 5, the result is 2.
std::int32_t HotKeyGrid::RemoveSelected(std::int32_t above) {
    std::vector<Row>& rows = Rows();
    std::vector<Row> kept;
    kept.reserve(rows.size());
    kept.push_back(rows[0]);
    std::int32_t removedAbove = 0;
    for (std::int32_t r = 1; r < static_cast<std::int32_t>(rows.size()); ++r) {
        if (rows[static_cast<std::size_t>(r)][4] == kSelected) {
            if (r < above) ++removedAbove;
        } else {
            kept.push_back(std::move(rows[static_cast<std::size_t>(r)]));
        }
    }
    rows = std::move(kept);
    GameState& g = gs();
    g.HotKeyCount = static_cast<std::int32_t>(rows.size()) - 1;
    std::int32_t& focus = hotKeyShared().HotKeyFocusRow;
    if (focus > g.HotKeyCount + 1) focus = g.HotKeyCount + 1;
    return removedAbove;
}

std::string HotKeyGrid::Cut() {
    // Copy has to come first, as the selected rows are gone after the removal.
    std::string text = Copy();
    CutAboveDrop = RemoveSelected(ClickedRow);
    return text;
}

void HotKeyGrid::Delete() { RemoveSelected(0); }

void HotKeyGrid::Paste() {
    DeselectAll();
    const std::vector<HotKeyFields>& clipboard = hotKeyShared().HotKeyClipboard;
    // ClipboardCount starts at 0 in a new grid, so rows left in the shared clipboard are not
    // pasted until this grid has done a Copy or Cut.
    const auto n =
        std::min<std::int32_t>(ClipboardCount, static_cast<std::int32_t>(clipboard.size()));
    if (n <= 0) return;
    std::vector<Row>& rows = Rows();
    const std::int32_t at = FocusRow();
    std::vector<Row> pasted;
    for (std::int32_t i = 0; i < n; ++i) {
        const HotKeyFields& f = clipboard[static_cast<std::size_t>(i)];
        pasted.push_back(Row{std::string(), f[0], f[1], f[2], kSelected});
    }
    // at is at most the last row plus one, which is the vector's end and appends. The focus stays
    // on the first pasted row.
    rows.insert(rows.begin() + at, pasted.begin(), pasted.end());
    gs().HotKeyCount += n;
}

void HotKeyGrid::SelectAll() {
    for (std::int32_t r = 1; r <= Count(); ++r) Select(r, true);
}

std::string HotKeyGrid::Drop(std::int32_t dropRow) {
    // Set before Cut, which counts the removed rows above it. With B and D of A B C D E dropped on
    // row 5, two rows above go, the focus becomes 3, and the paste gives A C B D E.
    ClickedRow = dropRow;
    std::string text = Cut();
    SetFocusRow(ClickedRow - CutAboveDrop);
    AnchorRow = FocusRow();
    Paste();
    return text;
}

void HotKeyGrid::MoveFocus(HotKeyGridKey key, HotKeyScroll& scroll) {
    const std::int32_t count = Count();
    std::int32_t focus = FocusRow();
    const std::int32_t page = std::max(scroll.largeChange, 1);
    switch (key) {
        case HotKeyGridKey::Up:
            if (focus > 1) --focus;
            break;
        case HotKeyGridKey::Down:
            if (focus <= count) ++focus;
            break;
        case HotKeyGridKey::PageUp:
            focus = focus - page > 0 ? focus - page : 1;
            break;
        case HotKeyGridKey::PageDown:
            // With 20 rows and a page of 5, focus 15 goes to 20, and 17 goes to 21, the empty row
            // below the last.
            focus = focus > count + 1 - page ? count + 1 : focus + page;
            break;
    }
    SetFocusRow(focus);
    focus = FocusRow();
    // Scrolls only as far as needed: with value 1 and a page of 5, focus 6 leaves it alone and
    // focus 7 makes it 2.
    if (focus < scroll.value)
        scroll.value = focus;
    else if (focus - scroll.value > page)
        scroll.value = focus - page;
    scroll.value = std::clamp(scroll.value, 1, std::max(scroll.max, 1));
}

void HotKeyGrid::ScrollAfterRemoval(HotKeyScroll& scroll) {
    const std::int32_t count = Count();
    scroll.max = std::max(count, 1);
    if (scroll.value > count) scroll.value = std::max(count, 1);
    if (scroll.value < 1) scroll.value = 1;
}

std::vector<std::string> HotKeyListEntries() {
    std::vector<std::string> entries;
    for (char c = 'A'; c <= 'Z'; ++c) entries.push_back(std::string(" Ctrl ") + c);
    return entries;
}

std::string HotKeyShownFile(std::int32_t row) {
    // The empty row below the last shows no text.
    if (row < 1 || row > Count()) return {};
    return FileNameFromPath(Rows()[static_cast<std::size_t>(row)][2]);
}

std::string HotKeyShownDescription(const std::string& description) { return Trim(description); }

}  // namespace kv
