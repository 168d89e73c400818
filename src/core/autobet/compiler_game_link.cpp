/*
 * Joins the script compiler to the shared game state. GameCompilerContext gathers the nine seats'
 * inputs, the flags and the callbacks into one context, which each entry point builds afresh, so a
 * changed flag or name reaches the next run. Results travel the other way, into the game state's
 * Msg fields and AutoBetsCompiled. Scripts and editor buffers go in as pointers, so they must stay
 * in place while a context is in use.
 */
#include "autobet/compiler_game_link.h"

#include "autobet/script_store.h"
#include "ports/lang_text.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv::autobet {

namespace {

// MsgTitle is left alone here; the ShowMessage callback sets it itself before the box opens.
void CopyMessageToGame(const CompileMessage& message) {
    GameState& g = gs();
    g.MsgText = message.MsgText;
    g.MsgHelpId = message.MsgHelpId;
    g.MsgOptions = message.MsgOptions;
}

}  // namespace

CompilerContext GameCompilerContext() {
    GameState& g = gs();
    CompilerContext context;
    for (int seat = 0; seat <= 8; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        context.PlayerNames[s] = g.PlayerNames(seat);
        context.ScriptLines[s] = &g.ScriptLines(seat);
        context.AutoBetActive[s] = g.AutoBetActive(seat) != 0;
    }
    context.SelectedPlayer = g.SelectedPlayer;
    context.UseBig68 = g.UseBig68 != 0;
    context.UseMidwayBet = g.UseMidwayBet != 0;
    context.UseSpecialPropBets = g.UseSpecialPropBets != 0;
    context.UseFireBet = g.UseFireBet != 0;
    context.BetName = [](int bet) {
        // An index outside 0 to 104 yields an empty name and never reaches BetNames.
        return bet >= 0 && bet <= 104 ? gs().BetNames(bet) : std::string();
    };
    context.LangText = [](int number) { return LangText(gs().Language, number, LangTextShared{}); };
    context.ShowMessage = [](const CompileMessage& message) {
        GameState& game = gs();
        CopyMessageToGame(message);
        game.MsgTitle = message.MsgTitle;
        ShowMessage(1);
    };
    // The open editor's working copy is the newer one: it goes back to its seat first.
    context.StoreEditorScript = [] { CallHook(autoBetEditorCalls().StoreEditorScript); };
    context.Editor.AutoBetFormOpen = g.AutoBetFormOpen != 0;
    context.Editor.AutoBetEditPlayer = g.AutoBetEditPlayer;
    context.Editor.AutoIndent = g.AutoIndent != 0;
    context.Editor.EditorLines = &g.EditorLines;
    context.Editor.EditorLineDepth = &g.EditorLineDepth;
    return context;
}

void CompileAutobetsForGame(std::int32_t Player, std::int32_t& StartLine, std::int32_t& EndLine,
                            std::int32_t& StartCol, std::int32_t& EndCol) {
    AutoBetCompileState& st = AutoBetCompile();
    // Seeded from the game, so a field the compile does not touch comes back unchanged in the
    // final copy.
    st.Message.MsgText = gs().MsgText;
    st.Message.MsgHelpId = gs().MsgHelpId;
    st.Message.MsgOptions = gs().MsgOptions;
    CompileSpan span{StartLine, EndLine, StartCol, EndCol};
    CompileAutobets(GameCompilerContext(), Player, span);
    StartLine = span.StartLine;
    EndLine = span.EndLine;
    StartCol = span.StartCol;
    EndCol = span.EndCol;
    CopyMessageToGame(st.Message);
}

void CompileALLAutobetsForGame() {
    CompileALLAutobets(GameCompilerContext());
    // The game keeps its flags as integers, -1 for true; the context reads them by testing against
    // 0.
    gs().AutoBetsCompiled = AutoBetCompile().AutoBetsCompiled ? -1 : 0;
}

bool CompileHotKeyScriptForGame() {
    const bool compiled = CompileHotKeyScript(GameCompilerContext());
    gs().AutoBetsCompiled = compiled ? -1 : 0;
    return compiled;
}

void InstallCompilerHooks() {
    hooks().CheckReservedWord = [](std::string& word) {
        const PlayerNameCheck check = CheckPlayerName(GameCompilerContext(), word);
        // The hook has no return value: a reserved name is reported by overwriting word with
        // kReservedWord, and any other name leaves word and the message untouched.
        if (!check.Reserved) return;
        gs().MsgText = check.MsgText;
        gs().MsgOptions = check.MsgOptions;
        word = std::string(kReservedWord);
    };
}

}  // namespace kv::autobet
