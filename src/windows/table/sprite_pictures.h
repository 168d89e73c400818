// The hidden pictures of the main table window that hold the sprites besides picChecks
// and picLammers (which live in TablePictures): the tool sheet with its scratch corner,
// the dice sheet, the dice faces at the current zoom, the pixels under the two dice, the
// spotlight's work square and the recorder badge.
#pragma once

#include "picture.h"
#include "table/spotlight_tables.h"
#include "table/table_pictures.h"

namespace kv {

struct SpritePictures {
    SpritePictures();

    // picTools as the sprite building leaves it: the stored sheet (TablePictures::tools)
    // with drawings on its scratch corner, the top-left 114 x 114 pixels.
    Picture tools;
    // picDiceStock as the dice step leaves it: the stored sheet (TablePictures::diceStock)
    // recoloured, with the scratch row 10 below it (224 x 352).
    Picture diceStock;
    // picDice: the twelve faces at DieSize, die 1 on the first row.
    Picture dice;
    // picDiceBackground(1) and (2), the corners on picTable they were taken from and the
    // die size then (the dice step forgets them when it resizes the buffers).
    Picture diceBackground[2];
    QPoint savedAt[2];
    int savedSize = 0;
    bool diceSaved = false;
    // picSpotlight: the square being brightened, and the tables of the width and level
    // it was last sized for.
    Picture spotlight;
    SpotlightTables spotlightTables;
    // picRecorder: 51 x 26 on the table, shown or hidden.
    Picture recorder;
    bool recorderVisible = false;

    // Clears picTools to its stored sheet.
    void ClearTools(const TablePictures& pictures);
};

// The sprite pictures of the one main table window (made afresh when the window is built).
SpritePictures& spritePictures();

}  // namespace kv
