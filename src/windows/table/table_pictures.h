// The hidden pictures and the few controls of the main table window that the table
// drawing draws into, measures with or moves. The main window owns one TablePictures and
// shows `table`; the layout drawing fills `build` and uses `hotspots` as its scratch
// layer before the table view paints the hit-test map into it.
#pragma once

#include <functional>
#include <string>

#include "picture.h"

namespace kv {

struct TablePictures {
    TablePictures();
    // Sizes the three table pictures to the window's client area.
    void SetTableSize(int width, int height);

    Picture build;       // picTableBuild: the static table layout
    Picture hotspots;    // picTableHotspots: scratch layer, then the hit-test map
    Picture table;       // picTable: the visible table
    Picture texture;     // picTexture: 16 tiles of 56 x 56 one under another
    Picture checks;      // picChecks: check sprites, built by the sprites
    Picture lammers;     // picLammers: lammer sprites, built by the sprites
    Picture diceBuild;   // picDiceBuild: 60 x 60, an upright layout die
    Picture diceRotate;  // picDiceRotate: 88 x 88, the turned die; measures texts too
    Picture diceMask;    // picDiceMask: 88 x 88, the turned die's mask
    // The stored pictures of picDiceStock (224 x 320) and picTools (528 x 458); see
    // sprite_sheets.h for their cells.
    Picture diceStock;
    Picture tools;

    // txtEnterBet, the key-in bet box: its text, size in pixels and font size in points.
    struct KeyInBox {
        std::string text;
        int width = 0;
        int height = 0;
        double fontSize = 9;
    } keyIn;
    // tmrCheckRing, the blink timer of the ring round the selected check.
    bool checkRingTimer = false;
    // picRecorder, the recorder badge (51 x 26) on the visible table: its top-left corner.
    int recorderLeft = 0;
    int recorderTop = 0;
};

// Routines of the table view and of the checks and dice sprites that the layout drawing
// calls at their places. They are filled in by those parts of the window (the hit-test
// map, the visible table, the status boxes and the key-in box; the sprite sheets and the
// spotlight); until then a call does nothing.
struct TableDrawSeams {
    // Sprites: rebuilds picChecks, picLammers and the dice pictures at ChipRadius and
    // LammerRadius; records its own errors.
    std::function<void(TablePictures&)> DrawChecksNDice;
    // Sprites: brightens the felt layer in `hotspots`; records its own errors.
    std::function<void(TablePictures&)> DrawTableSpotlight;
    // Table view: repaints `hotspots` as the hit-test map with the shape routines of
    // table_shapes.h; records its own errors.
    std::function<void(TablePictures&)> DrawTableHotspots;
    // Table view: the status boxes beside their seats (layouts 98 and 99).
    std::function<void(TablePictures&)> PlaceStatusBoxesNearPlayers;
    // Table view: the key-in box over its bet's check position.
    std::function<void(TablePictures&)> PositionBetEntryBox;
    // Table view: the visible table composed from `build`.
    std::function<void(TablePictures&)> ShowTable;
};

TableDrawSeams& tableDrawSeams();

}  // namespace kv
