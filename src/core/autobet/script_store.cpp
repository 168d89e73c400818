/*
 * Clears a slot's script, turns script lines into file bytes and writes them to the seat's file. A
 * slot's lines, depths and bands are parallel vectors in the game state. The editor has a working
 * copy of the same shape, which is taken over before a save and emptied when its slot is cleared.
 * The calls that the editor window fills in are held here too.
 */
#include "autobet/script_store.h"

#include "runtime/cp1252.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

void ResetScriptView(int slot) {
    GameState& g = gs();
    g.ScriptTopLine(slot) = 1;
    g.ScriptLeftCol(slot) = 0;
    g.ScriptSelStartX(slot) = 0;
    g.ScriptSelEndX(slot) = 0;
    g.ScriptSelStartY(slot) = 1;
    g.ScriptSelEndY(slot) = 1;
}

void ClearAutoBetScript(int slot) {
    GameState& g = gs();
    if (slot < 0 || slot > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    if (slot >= 1) {
        g.ScriptLines(slot).assign(1, "");
        g.ScriptLineDepth(slot).assign(1, 0);
        g.ScriptLineBand(slot).assign(1, 0);
    }
    g.AutoBetFileName(slot).clear();
    g.AutoBetModified(slot) = 0;
    g.AutoBetOutputFileName(slot).clear();
    ResetScriptView(slot);
    if (slot != g.AutoBetEditPlayer) return;
    // Element 0 plus one empty line, in agreement with EditorLineCount; the store above keeps
    // element 0 alone.
    g.EditorLines.assign(2, "");
    g.EditorLineDepth.assign(2, 0);
    g.EditorLineBand.assign(2, 0);
    g.EditorLineCount = 1;
    if (g.AutoBetFormOpen != 0) CallHook(hooks().ClearAutoBetEditor, slot);
}

std::vector<unsigned char> EncodeScriptFile(const std::vector<std::string>& lines) {
    std::vector<unsigned char> bytes;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!FitsCp1252(lines[k]))
            throw RunTimeError(ErrorNumber::ApplicationDefined,
                               "Line " + std::to_string(k) +
                                   " of the script holds a character that cannot be saved in an "
                                   "Auto-Bet file. Nothing was saved.");
        const std::string text = Utf8ToCp1252(lines[k]);
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void SaveAutoBetFile(int seat) {
    if (!ValidSeat(seat)) Raise(ErrorNumber::SubscriptOutOfRange);
    GameState& g = gs();
    if (g.AutoBetFileName(seat).empty()) Raise(ErrorNumber::BadFileNameOrNumber);
    // The editor's working copy is the newer one while it shows the seat.
    if (g.AutoBetFormOpen != 0 && seat == g.AutoBetEditPlayer && !g.EditorLines.empty()) {
        g.ScriptLines(seat) = g.EditorLines;
        // The three vectors must keep one length, so lines new to the store get depth and band 0.
        g.ScriptLineDepth(seat).resize(g.EditorLines.size(), 0);
        g.ScriptLineBand(seat).resize(g.EditorLines.size(), 0);
    }
    // The argument is evaluated first, so a line that cannot be encoded throws before
    // WriteFileReplacing is entered.
    WriteFileReplacing(g.AutoBetFileName(seat), EncodeScriptFile(g.ScriptLines(seat)));
}

AutoBetEditorCalls& autoBetEditorCalls() {
    static AutoBetEditorCalls calls;
    return calls;
}

}  // namespace kv
