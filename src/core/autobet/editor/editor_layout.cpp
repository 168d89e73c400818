#include "autobet/editor/editor_layout.h"

#include <cmath>

namespace kv::editor {
namespace {

// The nearest whole number, a half to the even neighbour.
std::int32_t Whole(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

int EditorLayout::ButtonRows() const {
    if (cmd[kModifiers].top > cmd[kLogic].top) return 3;
    if (cmd[kFunctions].top > cmd[kLogic].top) return 2;
    return 1;
}

void LayOutEditor(EditorLayout& l, std::int32_t innerWidth, std::int32_t innerHeight,
                  std::int32_t lineHeight, bool showSyntaxLists) {
    LayoutRect& area = l.picLoggedBets;
    const std::int32_t m = l.M();
    // 1. Equal margins left and right, no narrower than the vertical scroll bar.
    area.width = 2 * area.left > innerWidth ? l.vsbScript.width : innerWidth - 2 * area.left;
    // 2. The vertical scroll bar flush with the area's right edge.
    l.vsbScript.left = area.width - l.vsbScript.width;
    l.hsbScript.width = l.vsbScript.left;
    // 3. Check Script: its right edge 2 pixels beyond the area's, but right of the Active button.
    const std::int32_t a = area.left + area.width - l.cmdCheckScript.width + 2;
    const std::int32_t b = l.cmbPlayer.Right() + l.cmdAutobetsActive.width + 20;
    l.cmdCheckScript.left = b < a ? a : b;
    // 4. The Active button centred in the gap between the seat list and Check Script.
    const std::int32_t gap =
        Whole(static_cast<double>(l.cmdCheckScript.left - l.cmbPlayer.Right()));
    l.cmdAutobetsActive.left = Whole(l.cmbPlayer.Right() + (gap - l.cmdAutobetsActive.width) / 2.0);
    // 5. Room for the syntax buttons.
    std::int32_t s = -2;
    for (const LayoutRect& c : l.cmd) s += c.width;
    const bool oneRow = s <= area.width;
    std::int32_t room = 0;
    if (showSyntaxLists) {
        room = oneRow ? l.pic[kLogic].height + l.cmd[kLogic].height + 4
                      : 2 * (l.pic[kLogic].height + l.cmd[kLogic].height) + m + 6;
    }
    // 6. The area's height: at least one line and the horizontal scroll bar.
    if (4 * m + l.cmdCheckScript.height + room + lineHeight + l.hsbScript.height + 2 > innerHeight)
        area.height = l.hsbScript.height + lineHeight + 2;
    else
        area.height = innerHeight - 4 * m - l.cmdCheckScript.height - room - 1;
    // 7. The horizontal scroll bar along the area's bottom.
    l.hsbScript.top = area.height - l.hsbScript.height;
    l.vsbScript.height = l.hsbScript.top;
    // 8. The first row of buttons, placed even when hidden.
    l.cmd[kLogic].top = area.top + area.height + m + 3;
    l.pic[kLogic].top = l.cmd[kLogic].top + l.cmd[kLogic].height - 1;
    l.cmd[kVariables].top = l.cmd[kModifiers].top = l.cmd[kLogic].top;
    l.pic[kVariables].top = l.pic[kModifiers].top = l.pic[kLogic].top;
    // 9. A page is the whole lines that fit, less one.
    const std::int32_t rows = lineHeight > 0 ? (area.height - l.hsbScript.height) / lineHeight : 0;
    l.vsbLargeChange = rows > 1 ? rows - 1 : 1;
    // 10. One row or two.
    if (!showSyntaxLists) return;
    l.cmd[kVariables].left = l.cmd[kLogic].Right();
    l.pic[kVariables].left = l.cmd[kVariables].left - 1;
    l.cmd[kModifiers].left = l.cmd[kVariables].Right();
    if (oneRow) {
        l.cmd[kFunctions].left = l.cmd[kModifiers].Right();
        l.cmd[kFunctions].top = l.cmd[kLogic].top;
        l.pic[kFunctions].left = l.cmd[kFunctions].left - 1;
        l.pic[kFunctions].width = l.cmd[kFunctions].width + 1;
    } else {
        l.cmd[kFunctions].left = l.cmd[kLogic].left;
        l.cmd[kFunctions].top = l.pic[kLogic].Bottom() + m + 3;
        l.pic[kFunctions].left = l.cmd[kFunctions].left;
    }
    l.list[kVariables].left = l.cmd[kVariables].left;
    l.pic[kModifiers].left = l.cmd[kModifiers].left - 1;
    l.list[kModifiers].left = l.cmd[kModifiers].left;
    l.pic[kFunctions].top = l.cmd[kFunctions].Bottom() - 1;
    l.list[kFunctions].left = l.cmd[kFunctions].left;
    l.cmd[kAction].left = l.cmd[kFunctions].Right();
    l.cmd[kAction].top = l.cmd[kFunctions].top;
    l.pic[kAction].left = l.cmd[kAction].left - 1;
    l.pic[kAction].top = l.pic[kFunctions].top;
    l.list[kAction].left = l.cmd[kAction].left;
}

int SyntaxButtonFrames(const EditorLayout& l, std::array<FrameRect, 3>& frames) {
    const auto frame = [&l](int first, int last, int picUnder) {
        const LayoutRect& a = l.cmd[static_cast<std::size_t>(first)];
        const LayoutRect& z = l.cmd[static_cast<std::size_t>(last)];
        return FrameRect{a.left, z.Right() - a.left, a.top,
                         a.height + l.pic[static_cast<std::size_t>(picUnder)].height - 1};
    };
    switch (l.ButtonRows()) {
        case 1:
            frames[0] = frame(kLogic, kAction, kLogic);
            return 1;
        case 2:
            frames[0] = frame(kLogic, kModifiers, kLogic);
            frames[1] = frame(kFunctions, kAction, kFunctions);
            return 2;
        default:
            frames[0] = frame(kLogic, kLogic, kLogic);
            frames[1] = frame(kVariables, kModifiers, kVariables);
            frames[2] = frame(kFunctions, kAction, kFunctions);
            return 3;
    }
}

}  // namespace kv::editor
