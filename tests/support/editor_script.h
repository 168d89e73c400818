// A long script for the editor's benchmarks: a block of a strategy repeated, with the
// depth each line of the block stands at once checked.
#pragma once

#include <iterator>
#include <string>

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
        g.EditorLines.emplace_back(kEditorScriptBlock[std::size_t(k) % std::size(kEditorScriptBlock)]);
    g.EditorLineCount = lineCount;
}

}  // namespace kv::test
