#include "autobet/script_store.h"

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/records.h"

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

void SaveAutoBetFile(int seat) {
    if (seat < 1 || seat > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    const GameState& g = gs();
    if (g.AutoBetFileName(seat).empty()) Raise(ErrorNumber::BadFileNameOrNumber);
    std::vector<unsigned char> bytes;
    for (const std::string& line : g.ScriptLines(seat)) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    WriteFileReplacing(g.AutoBetFileName(seat), bytes);
}

}  // namespace kv
