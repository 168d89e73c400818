// A long script for the editor's benchmarks: a block of a strategy repeated, with the
// depth each line of the block stands at once checked.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kv::test {

inline constexpr const char* kEditorScriptBlock[] = {
    "' one round of the strategy",
    "If bankroll > 500 And point is established Then",
    "   Bet 10 on place6, place8 :",
    "   cs1 = cs1 + 1 : cs2 = highest(cs1, cs3, > 0) :",
    "ElseIf # rolls 7 last hand >= 3 Then",
    "   Bet 5 on inside place bets :",
    "Else",
    "   show message \"no bet\" & str$(cs4) :",
    "EndIf",
    "Do",
    "   cs5 = cs5 + passline wins current session :",
    "   If cs5 > 100 Then",
    "      ExitDo",
    "   EndIf",
    "Loop",
};
inline constexpr int kEditorScriptDepth[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1};
static_assert(std::size(kEditorScriptBlock) == std::size(kEditorScriptDepth));

// Puts lineCount lines of the repeated block in the editor (line 0 empty); the depths and
// bands are left to the caller.
inline void LoadEditorScript(int lineCount) {
    GameState& g = gs();
    g.EditorLines.assign(1, "");
    for (int k = 0; k < lineCount; ++k)
        g.EditorLines.emplace_back(
            kEditorScriptBlock[std::size_t(k) % std::size(kEditorScriptBlock)]);
    g.EditorLineCount = lineCount;
}

// The editor window's options of its tests: 11-point fonts, highlighting, automatic
// indents and the syntax lists, 15 twips a pixel.
inline void UseEditorViewOptions() {
    GameState& g = gs();
    g.BaseFontSize = 11;
    g.ScriptFontSize = 11;
    g.HighlightScript = -1;
    g.AutoIndent = -1;
    g.ShowSyntaxLists = -1;
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
}

// The seat's script view at its start: the top line and the caret on line 1.
inline void ResetScriptViewOf(int seat) {
    GameState& g = gs();
    g.ScriptTopLine(seat) = 1;
    g.ScriptSelStartY(seat) = g.ScriptSelEndY(seat) = 1;
    g.ScriptSelStartX(seat) = g.ScriptSelEndX(seat) = 0;
}

// Seats a player with a script (line 0 empty before it), every line at depth 0 and band 0.
inline void SeatWithScript(int seat, const std::string& name, std::vector<std::string> lines) {
    GameState& g = gs();
    g.PlayerNames(seat) = name;
    lines.insert(lines.begin(), "");
    g.ScriptLines(seat) = lines;
    g.ScriptLineDepth(seat).assign(lines.size(), 0);
    g.ScriptLineBand(seat).assign(lines.size(), 0);
    ResetScriptViewOf(seat);
}

}  // namespace kv::test
