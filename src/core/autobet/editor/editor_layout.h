// The script editor window's layout, in pixels: the script area fills the window between
// equal margins, the buttons of the top row sit beside the seat list, and the five
// syntax-list buttons with their label boxes go under the script area in one row, or in
// two when one row is wider than the script area.
#pragma once

#include <array>
#include <cstdint>

namespace kv::editor {

struct LayoutRect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    std::int32_t Right() const { return left + width; }
    std::int32_t Bottom() const { return top + height; }
};

// The syntax lists in their layout order.
enum SyntaxList : int { kLogic = 0, kVariables = 1, kModifiers = 2, kFunctions = 3, kAction = 4 };
inline constexpr int kSyntaxLists = 5;

// The window's controls as the layout reads and moves them. The scroll bars are placed
// inside the script area (their places are relative to it).
struct EditorLayout {
    LayoutRect cmbPlayer, cmdAutobetsActive, cmdCheckScript, picLoggedBets, vsbScript, hsbScript;
    std::array<LayoutRect, kSyntaxLists> cmd{}, pic{}, list{};
    std::int32_t vsbLargeChange = 1;

    // The margin unit: the top of the seat list.
    std::int32_t M() const { return cmbPlayer.top; }
    // How many rows the syntax buttons take (1 or 2) in the present places: Functions
    // below Logic makes two, Modifiers below Logic three.
    int ButtonRows() const;
};

// Lays the controls out for the window's inner size, the script line height and whether
// the syntax lists are shown; reads the present places and sizes as the layout rules do.
void LayOutEditor(EditorLayout& l, std::int32_t innerWidth, std::int32_t innerHeight,
                  std::int32_t lineHeight, bool showSyntaxLists);

// The rectangles of the sunken frames around the rows of syntax buttons, left to right and
// top to bottom (one to three of them); each spans a row's buttons and the label box
// under its first button.
struct FrameRect {
    std::int32_t left = 0, width = 0, top = 0, height = 0;
};
int SyntaxButtonFrames(const EditorLayout& l, std::array<FrameRect, 3>& frames);

}  // namespace kv::editor
