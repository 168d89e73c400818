/*
 * Turns a message number into English text, reading InputText or MsgText from the game state at
 * the moment of the call.
 */
#include "state/lang_seam.h"

#include "state/game_state.h"

namespace kv::seam {

std::string LangText(int language, int number) {
    // The language only gates the result: 0 to 5 all give the same English, while 6 gives an empty
    // string.
    if (language < 0 || language > 5) return "";
    switch (number) {
        case 3: return "Would you like to add a player here?";
        case 4: return "What's the new player's name?";
        case 5: return "Add New Player";
        case 6: return "There's already a player named ";
        case 7: return "A player's name can't be all numeric because it can't be used in auto-betting.";
        case 8: return " contains a word, phrase, or symbol used in auto-betting and therefore can't be used as a player's name.";
        case 9: return "How much would " + gs().InputText + " like to buy-in for?";
        case 10: return "The maximum player bankroll is ";
        case 11: return "The minimum player bankroll is ";
        case 12: return "Click the rail where you want to put ";
        case 15: return " joined the game at stick " + gs().MsgText + "-left with $";
        // MsgText must be set before the call: "2" gives " joined the game at stick 2-left with
        // $".
        case 16: return " joined the game at stick " + gs().MsgText + "-right with $";
        case 55: return "Unable to Open File";
        default: return "";
    }
}

}  // namespace kv::seam
