// SEAM: routines of the checks, lammers, dice and puck sprites that the visible table
// calls. The sprites' part of the window fills them in (beside its table-drawing seams,
// the dice with its own sprite pictures and a fresh table: no erase); until it does, a
// call draws nothing and ShowsOnOffLammer holds for no bet.
//
// Every routine draws onto `pictures.table` at the current view and records its own
// errors.
#pragma once

#include <functional>

#include "table/table_pictures.h"

namespace kv {

struct SpriteSeams {
    // The ON/OFF pucks at the point.
    std::function<void(TablePictures&)> DrawPuck;
    // Every bet as its amount in place of checks and lammers; `hideSelectedBets`: the
    // flash of the selected player's bets is in its hidden half.
    std::function<void(TablePictures&, bool hideSelectedBets)> DrawBetAmounts;
    // The two dice at the shooter's place (after a fresh copy of the layout: no erase).
    std::function<void(TablePictures&)> DrawDiceAtShooter;
    // The lammers of one seat's bet.
    std::function<void(TablePictures&, int seat, int bet)> DrawBuyLammer;
    std::function<void(TablePictures&, int seat, int bet)> DrawLayLammer;
    std::function<void(TablePictures&, int seat, int bet)> DrawOnOffLammer;
    // Whether a seat's bet shows an ON or OFF lammer.
    std::function<bool(int seat, int bet)> ShowsOnOffLammer;
    // One phase of the ring round the tool in the selected player's hand.
    std::function<void(TablePictures&)> BlinkChipRing;
};

SpriteSeams& spriteSeams();

}  // namespace kv
