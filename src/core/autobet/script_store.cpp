#include "autobet/script_store.h"

#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

void ClearAutoBetScript(int seat) {
    GameState& g = gs();
    if (seat < 1 || seat > 8) return;
    g.ScriptLines(seat).clear();
    g.ScriptLineDepth(seat).clear();
    g.ScriptLineBand(seat).clear();
    g.AutoBetFileName(seat).clear();
    g.AutoBetOutputFileName(seat).clear();
    g.AutoBetModified(seat) = 0;
    g.ScriptTopLine(seat) = 1;
    g.ScriptLeftCol(seat) = 0;
    g.ScriptSelStartX(seat) = 0;
    g.ScriptSelEndX(seat) = 0;
    g.ScriptSelStartY(seat) = 1;
    g.ScriptSelEndY(seat) = 1;
    if (seat == g.AutoBetEditPlayer) {
        g.EditorLines.assign(1, "");
        g.EditorLineDepth.assign(1, 0);
        g.EditorLineBand.assign(1, 0);
        CallHook(hooks().ClearAutoBetEditor, seat);
    }
}

}  // namespace kv
