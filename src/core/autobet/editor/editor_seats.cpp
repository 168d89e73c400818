/*
 * Moves scripts between one working copy in the game state and the per-seat store, and changes the
 * activation marks, font settings and notice bits kept there. The line arrays start at index 1, so
 * N lines take N + 1 elements, and text, depth and band must share that length. Loading overwrites
 * the working copy, so edits have to be stored while AutoBetEditPlayer still names their seat.
 * Flags are 0 or -1, and element 0 of the activation array is the combined mark.
 */
#include "autobet/editor/editor_seats.h"

#include "state/game_state.h"

namespace kv::editor {
namespace {

constexpr std::int32_t kMaxScriptFontSize = 1000;

void OneEmptyLine() {
    GameState& g = gs();
    g.EditorLines.assign(2, "");
    g.EditorLineDepth.assign(2, 0);
    g.EditorLineBand.assign(2, 0);
    g.EditorLineCount = 1;
}

}  // namespace

void EnsureEditorLines() {
    GameState& g = gs();
    if (g.EditorLineCount < 1 || g.EditorLines.size() < 2) {
        if (g.EditorLines.size() < 2) {
            OneEmptyLine();
            return;
        }
        g.EditorLineCount = 1;
    }
    const auto size = static_cast<std::size_t>(g.EditorLineCount) + 1;
    g.EditorLines.resize(size);
    g.EditorLineDepth.resize(size, 0);
    g.EditorLineBand.resize(size, 0);
}

void StoreEditorScript(const EditorView& view) {
    GameState& g = gs();
    const std::int32_t seat = g.AutoBetEditPlayer;
    if (seat < 0 || seat > 8) return;
    // Seat 0, which ClearEditorForNoSeat leaves behind, passes the range test above but has no
    // script, so only its view is kept.
    if (ValidSeat(seat)) {
        g.ScriptLines(seat) = g.EditorLines;
        g.ScriptLineDepth(seat) = g.EditorLineDepth;
        g.ScriptLineBand(seat) = g.EditorLineBand;
        // The three arrays keep one length.
        g.ScriptLineDepth(seat).resize(g.ScriptLines(seat).size(), 0);
        g.ScriptLineBand(seat).resize(g.ScriptLines(seat).size(), 0);
    }
    g.ScriptTopLine(seat) = view.topLine;
    g.ScriptLeftCol(seat) = view.leftColumn;
    g.ScriptSelStartX(seat) = view.selection.SelStartX;
    g.ScriptSelEndX(seat) = view.selection.SelEndX;
    g.ScriptSelStartY(seat) = view.selection.SelStartY;
    g.ScriptSelEndY(seat) = view.selection.SelEndY;
}

EditorView LoadSeatIntoEditor(std::int32_t seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return EditorView{};
    g.AutoBetEditPlayer = seat;
    g.EditorLines = g.ScriptLines(seat);
    g.EditorLineDepth = g.ScriptLineDepth(seat);
    g.EditorLineBand = g.ScriptLineBand(seat);
    // Four stored elements mean three lines. The empty case is split off so that it gives 0 and
    // not -1.
    g.EditorLineCount =
        g.EditorLines.empty() ? 0 : static_cast<std::int32_t>(g.EditorLines.size()) - 1;
    if (g.EditorLineCount < 1) OneEmptyLine();
    EnsureEditorLines();
    return StoredView(seat);
}

EditorView StoredView(std::int32_t seat) {
    const GameState& g = gs();
    EditorView view;
    if (seat < 0 || seat > 8) return view;
    view.topLine = g.ScriptTopLine(seat);
    view.leftColumn = g.ScriptLeftCol(seat);
    view.selection.SelStartX = g.ScriptSelStartX(seat);
    view.selection.SelEndX = g.ScriptSelEndX(seat);
    view.selection.SelStartY = g.ScriptSelStartY(seat);
    view.selection.SelEndY = g.ScriptSelEndY(seat);
    return view;
}

void ClearEditorForNoSeat() {
    gs().AutoBetEditPlayer = 0;
    OneEmptyLine();
}

bool SeatActive(std::int32_t seat) { return ValidSeat(seat) && gs().AutoBetActive(seat) != 0; }

namespace {

// Rebuilds element 0 from all seats, so that switching off the last active one clears it.
void UpdateAnyActive() {
    GameState& g = gs();
    g.AutoBetActive(0) = 0;
    for (int s = 1; s <= 8; ++s)
        if (g.AutoBetActive(s) == -1) g.AutoBetActive(0) = -1;
}

}  // namespace

bool ToggleSeatActive(std::int32_t seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return false;
    // Inverting all bits swaps 0 and -1. It relies on the flag holding one of these two: 1 would
    // become -2, not 0.
    g.AutoBetActive(seat) = ~g.AutoBetActive(seat);
    UpdateAnyActive();
    g.GameChanged = -1;
    return g.AutoBetActive(seat) == -1;
}

bool SetSeatsActive(const std::vector<std::int32_t>& seats, bool active) {
    GameState& g = gs();
    for (const std::int32_t seat : seats) {
        if (!ValidSeat(seat)) continue;
        g.AutoBetActive(seat) = active ? -1 : 0;
        if (active) g.AutoBetActive(0) = -1;
    }
    if (!active) g.AutoBetActive(0) = 0;
    g.AutoBetsCompiled = 0;
    g.GameChanged = -1;
    return g.AutoBetActive(0) != 0;
}

void CorrectScriptFontSettings() {
    GameState& g = gs();
    if (g.ScriptFontItalic != -1 && g.ScriptFontItalic != 0) g.ScriptFontItalic = 0;
    if (g.ScriptFontBold != -1 && g.ScriptFontBold != 0) g.ScriptFontBold = 0;
    if (g.ScriptFontSize < 1 || g.ScriptFontSize > kMaxScriptFontSize)
        g.ScriptFontSize = g.BaseFontSize;
}

std::int32_t StepScriptFontSize(int index) {
    GameState& g = gs();
    switch (index) {
        case 0:
            // A size of 1, which CorrectScriptFontSettings accepts, stays 1 here.
            if (g.ScriptFontSize > 2) --g.ScriptFontSize;
            break;
        case 1:
            g.ScriptFontSize = g.BaseFontSize;
            break;
        case 2:
            // The size has no upper limit of its own; it stays within what a game file keeps.
            if (g.ScriptFontSize < kMaxScriptFontSize) ++g.ScriptFontSize;
            break;
        default:
            break;
    }
    return g.ScriptFontSize;
}

int FontSizeCheck() {
    const GameState& g = gs();
    if (g.ScriptFontSize < g.BaseFontSize) return 0;
    return g.ScriptFontSize == g.BaseFontSize ? 1 : 2;
}

// Clearing keeps the other low bits: 23 is 31 - 8 and 15 is 31 - 16, so flags of 24 become 16 or
// 8. When clearing, a bit other than 8 is taken as 16.
void SetLoggedMessagesNotice(std::int32_t bit, bool on) {
    GameState& g = gs();
    if (on)
        g.NotifyFlags |= bit;
    else
        g.NotifyFlags &= bit == 8 ? 23 : 15;
    g.GameChanged = -1;
}

}  // namespace kv::editor
