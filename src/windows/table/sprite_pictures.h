// The hidden pictures of the main table window that hold the sprites besides picChecks
// and picLammers (which live in TablePictures): the tool sheet with its scratch corner,
// the dice sheet, the dice faces at the current zoom, the pixels under the two dice, the
// spotlight's work square and the recorder badge.
#pragma once

#include "picture.h"

namespace kv {

struct SpritePictures {
    SpritePictures();

    // picTools: the stored tool sheet (528 x 458) and the live picture. Clearing the live
    // picture restores the stored sheet. The top-left 114 x 114 pixels hold no sprite and
    // serve the sprite building as scratch. The stored sheet itself (tool icons, recorder
    // badges at x 403) is drawn by the table picture; until it is set the sheet is white.
    Picture toolsStored;
    Picture tools;
    // picDiceStock: the stored dice sheet (224 x 320) and the live picture (224 x 352,
    // the last row scratch).
    Picture diceStockStored;
    Picture diceStock;
    // picDice: the twelve faces at DieSize, die 1 on the first row.
    Picture dice;
    // picDiceBackground(1) and (2).
    Picture diceBackground[2];
    // picSpotlight: the square being brightened.
    Picture spotlight;
    // picRecorder: 51 x 26 on the table, shown or hidden.
    Picture recorder;
    bool recorderVisible = false;

    // Clears picTools to its stored sheet.
    void ClearTools();
};

// The sprite pictures of the one main table window.
SpritePictures& spritePictures();

}  // namespace kv
