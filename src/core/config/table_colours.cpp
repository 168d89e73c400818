/*
 * Writes the blue jeans look straight into the shared game state, replacing the table's colours,
 * textures and spotlight.
 */
#include "config/table_colours.h"

#include "state/defaults.h"
#include "state/game_state.h"

namespace kv {

void SetTableBlueJeans() {
    GameState& g = gs();
    const int white = Rgb(255, 255, 255);
    const int black = 0;
    const int tan = Rgb(255, 187, 119);
    const int red = Rgb(255, 0, 0);
    // Items 48 and 0 get the same blue here. Item 0 is set on its own, because the loop over
    // firstItems starts at 1 and skips the array's leading placeholder.
    g.ColorTable(48) = Rgb(0, 56, 128);
    g.ColorTable(0) = Rgb(0, 56, 128);
    // clang-format off
    const int firstItems[17] = {0,     white, tan,   black, Rgb(72, 156, 225), red,  white,
                                red,   white, red,   black, Rgb(255, 255, 0),  black, tan,
                                tan,   black, black};
    // clang-format on
    for (int item = 1; item <= 16; ++item) g.ColorTable(item) = firstItems[item];
    // Every bet area from 17 to 45 is white in this look.
    for (int item = 17; item <= 45; ++item) g.ColorTable(item) = white;
    const int textures[5] = {0, 0, 6, 6, 0};
    for (int i = 0; i <= 4; ++i) g.Textures(i) = textures[i];
    g.Spotlight = 1;
}

}  // namespace kv
