/*
 * Gathers values from the game state into one LangTextShared and passes it to LangText with the
 * current language.
 */
#include "state/game_text.h"

#include "ports/lang_text.h"
#include "state/game_state.h"

namespace kv {

std::string GameLangText(std::int32_t number) {
    GameState& g = gs();
    LangTextShared shared;
    shared.inputText = g.InputText;
    shared.msgText = g.MsgText;
    // With SelectedPlayer outside 0 to 8, PlayerNames is not indexed and the name stays as
    // constructed.
    if (g.SelectedPlayer >= 0 && g.SelectedPlayer <= 8)
        shared.selectedPlayerName = g.PlayerNames(g.SelectedPlayer);
    shared.passLineBetName = g.BetNames(43);
    shared.comeBetName = g.BetNames(45);
    shared.msgTextOut = &g.MsgText;
    shared.msgTitleOut = &g.MsgTitle;
    return LangText(g.Language, number, shared);
}

}  // namespace kv
