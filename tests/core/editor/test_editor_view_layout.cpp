#include <gtest/gtest.h>

#include "autobet/editor/editor_layout.h"

namespace kv::editor {
namespace {

constexpr std::int32_t kLine = 16;

// The window as it loads: seat list at (30, 16), 23 high; the script area's left edge 32.
EditorLayout Designed() {
    EditorLayout l;
    l.cmbPlayer = {30, 16, 150, 23};
    l.cmdAutobetsActive = {312, 16, 80, 23};
    l.cmdCheckScript = {520, 16, 100, 23};
    l.picLoggedBets = {32, 56, 577, 289};
    l.vsbScript = {558, 0, 17, 270};
    l.hsbScript = {0, 270, 558, 17};
    const std::int32_t widths[kSyntaxLists] = {113, 240, 136, 113, 240};
    std::int32_t left = 32;
    for (std::size_t i = 0; i < kSyntaxLists; ++i) {
        l.cmd[i] = {left, 376, widths[i], 21};
        l.pic[i] = {left, 396, widths[i], 21};
        l.list[i] = {left, 384, widths[i], 14};
        left += widths[i];
    }
    return l;
}

TEST(EditorViewLayout, OneRowFillsTheWindowBetweenEqualMargins) {
    EditorLayout l = Designed();
    LayOutEditor(l, 1000, 500, kLine, true);
    EXPECT_EQ(l.picLoggedBets.width, 1000 - 64);
    EXPECT_EQ(l.vsbScript.left, l.picLoggedBets.width - 17);
    EXPECT_EQ(l.hsbScript.width, l.vsbScript.left);
    // Check Script ends 2 pixels beyond the area; the Active button sits in the middle of the gap.
    EXPECT_EQ(l.cmdCheckScript.Right(), l.picLoggedBets.Right() + 2);
    EXPECT_EQ(l.cmdAutobetsActive.left - l.cmbPlayer.Right(),
              l.cmdCheckScript.left - l.cmdAutobetsActive.Right());
    // R = 21 + 21 + 4; the area height = 500 - 4 × 16 - 23 - R - 1.
    EXPECT_EQ(l.picLoggedBets.height, 500 - 64 - 23 - 46 - 1);
    EXPECT_EQ(l.ButtonRows(), 1);
    EXPECT_EQ(l.cmd[kAction].left, l.cmd[kFunctions].Right());
    EXPECT_EQ(l.cmd[kLogic].top, l.picLoggedBets.Bottom() + 16 + 3);
    EXPECT_EQ(l.pic[kFunctions].width, l.cmd[kFunctions].width + 1);
    EXPECT_EQ(l.vsbLargeChange, (l.picLoggedBets.height - 17) / kLine - 1);
}

TEST(EditorViewLayout, NarrowWindowKeepsTheScrollBarWidth) {
    EditorLayout l = Designed();
    LayOutEditor(l, 63, 500, kLine, true);
    EXPECT_EQ(l.picLoggedBets.width, 17);
    // Too wide for one row: Functions and Actions go under Logic.
    EXPECT_EQ(l.ButtonRows(), 2);
    EXPECT_EQ(l.cmd[kFunctions].left, l.cmd[kLogic].left);
    EXPECT_EQ(l.cmd[kFunctions].top, l.pic[kLogic].Bottom() + 16 + 3);
    EXPECT_EQ(l.pic[kFunctions].left, l.cmd[kFunctions].left);
    // Check Script never comes nearer than 20 pixels past the Active button's width
    // beyond the seat list; the Active button then centred in the gap.
    EXPECT_EQ(l.cmdCheckScript.left, 30 + 150 + 80 + 20);
    EXPECT_EQ(l.cmdAutobetsActive.left, 180 + (100 - 80) / 2);
}

// Too wide for one row (the five buttons less 2 are 838 against an area of 336): the
// room below the area is 2 × (21 + 21) + 16 + 6 = 106 and the area 500 - 64 - 23 - 106 - 1
// = 306 high, so the first row stands at 56 + 306 + 16 + 3 = 381 and the second at
// 381 + 21 - 1 + 21 + 16 + 3 = 441.
TEST(EditorViewLayout, TwoRowsPlaceEveryButtonBoxAndList) {
    EditorLayout l = Designed();
    LayOutEditor(l, 400, 500, kLine, true);
    EXPECT_EQ(l.picLoggedBets.height, 306);
    struct Place {
        std::size_t list;
        std::int32_t cmdLeft, cmdTop, picLeft, picTop, picWidth, listLeft;
    };
    // clang-format off
    const Place places[] = {
        {kLogic, 32, 381, 32, 401, 113, 32},
        {kVariables, 145, 381, 144, 401, 240, 145},
        {kModifiers, 385, 381, 384, 401, 136, 385},
        {kFunctions, 32, 441, 32, 461, 113, 32},
        {kAction, 145, 441, 144, 461, 240, 145},
    };
    // clang-format on
    for (const Place& p : places) {
        SCOPED_TRACE(p.list);
        EXPECT_EQ(l.cmd[p.list].left, p.cmdLeft);
        EXPECT_EQ(l.cmd[p.list].top, p.cmdTop);
        EXPECT_EQ(l.pic[p.list].left, p.picLeft);
        EXPECT_EQ(l.pic[p.list].top, p.picTop);
        EXPECT_EQ(l.pic[p.list].width, p.picWidth);
        EXPECT_EQ(l.list[p.list].left, p.listLeft);
    }
}

TEST(EditorViewLayout, LowWindowKeepsOneLineAndTheScrollBar) {
    EditorLayout l = Designed();
    LayOutEditor(l, 1000, 100, kLine, true);
    EXPECT_EQ(l.picLoggedBets.height, 17 + kLine + 2);
    EXPECT_EQ(l.hsbScript.top, kLine + 2);
    EXPECT_EQ(l.vsbLargeChange, 1);
    EXPECT_EQ(l.cmd[kLogic].top, l.picLoggedBets.Bottom() + 19);  // placed even when hidden
}

TEST(EditorViewLayout, HiddenListsGiveTheirRoomToTheScript) {
    EditorLayout shown = Designed();
    EditorLayout hidden = Designed();
    LayOutEditor(shown, 400, 500, kLine, true);  // two rows
    LayOutEditor(hidden, 400, 500, kLine, false);
    EXPECT_EQ(hidden.picLoggedBets.height, 500 - 64 - 23 - 1);
    EXPECT_EQ(hidden.picLoggedBets.height - shown.picLoggedBets.height, 2 * (21 + 21) + 16 + 6);
}

TEST(EditorViewLayout, FramesFollowTheRows) {
    EditorLayout l = Designed();
    LayOutEditor(l, 1000, 500, kLine, true);
    std::array<FrameRect, 3> frames{};
    ASSERT_EQ(SyntaxButtonFrames(l, frames), 1);
    EXPECT_EQ(frames[0].left, l.cmd[kLogic].left);
    EXPECT_EQ(frames[0].width, l.cmd[kAction].Right() - l.cmd[kLogic].left);
    EXPECT_EQ(frames[0].height, 21 + 21 - 1);
    LayOutEditor(l, 400, 500, kLine, true);
    EXPECT_EQ(SyntaxButtonFrames(l, frames), 2);
    EXPECT_EQ(frames[1].left, l.cmd[kFunctions].left);
}

}  // namespace
}  // namespace kv::editor
