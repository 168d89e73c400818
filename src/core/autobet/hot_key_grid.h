// The editing rules of the hot-key window's grid, on the hot-key table of the game state:
// selecting rows like the lines of a list box (click, Ctrl-click, Shift-click, keys), the
// pending add inserting a new row where the user clicks, and Cut, Copy, Paste, Delete and
// Select All through the window's own row clipboard (also put on the system clipboard as
// text). Rows count from 1; the focus row may be HotKeyCount + 1, the empty row below the
// last, where an insertion appends. The window draws what this leaves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// A hot key's fields 1 to 3: key letter, auto-bet file, description.
using HotKeyFields = std::array<std::string, 3>;

// What outlives the window while the program runs: the focus row and the row clipboard.
struct HotKeyShared {
    std::int32_t HotKeyFocusRow = 1;
    std::vector<HotKeyFields> HotKeyClipboard;
};
HotKeyShared& hotKeyShared();

// Is row r (1 to HotKeyCount) selected (its field 4 "-1")?
bool HotKeySelected(std::int32_t row);
std::int32_t SelectedHotKeyCount();

// The modifier keys held at a click, as the grid tells them apart.
struct HotKeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool ShiftAlone() const { return shift && !ctrl && !alt; }
    bool CtrlAlone() const { return ctrl && !shift && !alt; }
};

// The scroll bar of the grid: first visible row, rows a page, last row.
struct HotKeyScroll {
    std::int32_t value = 1;
    std::int32_t largeChange = 1;
    std::int32_t max = 1;
};

// The keys of the grid that move the focus.
enum class HotKeyGridKey { Up, Down, PageUp, PageDown };

// The view state of one opening of the window, with the commands on the table.
class HotKeyGrid {
public:
    // A new view: nothing clicked, no anchor, an empty clipboard count; a focus row
    // outside 1 to HotKeyCount goes back to 1.
    HotKeyGrid();

    std::int32_t ClickedRow = 0;
    std::int32_t AnchorRow = 0;
    std::int32_t ClipboardCount = 0;
    std::int32_t CutAboveDrop = 0;

    // The focus row, bounded to 1 .. HotKeyCount + 1.
    static std::int32_t FocusRow();
    static void SetFocusRow(std::int32_t row);

    // The table row under pixel row y of the grid.
    static std::int32_t RowAt(double y, std::int32_t rowHeight, std::int32_t firstVisible);

    // A left-button press (or Space or Enter) on row `row` with the modifiers held,
    // outside the pending add: the selection rules, then the focus and the anchor.
    void Click(std::int32_t row, HotKeyModifiers modifiers);

    // Inserts a new hot key at `row` (a row past the last appends) and returns the row
    // it took. `keyText` is the key list's text, whose last character is the letter.
    static std::int32_t InsertHotKey(std::int32_t row, const std::string& keyText,
                                     const std::string& file, const std::string& description);

    // Copy: the selected rows into the row clipboard; returns the system clipboard's
    // text, empty when no row is selected (the system clipboard is then left alone).
    std::string Copy();
    // Cut: as Copy, and the selected rows leave the table; CutAboveDrop counts those
    // that lay above ClickedRow.
    std::string Cut();
    // Paste at the focus row: every row deselected, the clipboard's rows inserted there,
    // selected.
    void Paste();
    // Delete: the selected rows leave the table; no clipboard changes.
    void Delete();
    static void SelectAll();

    // A drop of the dragged (selected) rows on grid row `dropRow`: they move there, in
    // their order, selected; returns the clipboard's text (the rows went through Cut).
    std::string Drop(std::int32_t dropRow);

    // Moves the focus by a key and scrolls the grid so that it shows.
    static void MoveFocus(HotKeyGridKey key, HotKeyScroll& scroll);

    // The scroll range after rows were removed: max the row count (at least 1), a value
    // past the last row on the last row (1 when none is left).
    static void ScrollAfterRemoval(HotKeyScroll& scroll);

    // The clipboard line of a hot key: "Ctrl ", the letter, three blanks, the path, three
    // blanks, the description, CR LF (the values as held).
    static std::string ClipboardLine(const HotKeyFields& fields);

private:
    // Removes the selected rows, keeping the others in order; returns how many of them
    // lay above `above`.
    static std::int32_t RemoveSelected(std::int32_t above);
};

// The key list's 26 entries, " Ctrl A" to " Ctrl Z".
std::vector<std::string> HotKeyListEntries();

// The text a grid cell shows of row r's path: its file name. As the grid paints a row,
// the stored path loses its leading and trailing blanks (the padding of the file's
// fields); the description keeps them.
std::string HotKeyShownFile(std::int32_t row);
// The text a grid cell shows of a description: without leading and trailing blanks.
std::string HotKeyShownDescription(const std::string& description);

}  // namespace kv
