/*
 * Gives the hidden sprite pictures small starting sizes and hands out one shared set, built on the
 * first call and kept until the program ends.
 */
#include "table/sprite_pictures.h"

namespace kv {

SpritePictures::SpritePictures()
    : tools(1, 1, RGB(255, 255, 255)),
      diceStock(1, 1, RGB(255, 255, 255)),
      dice(1, 1, RGB(255, 255, 255)),
      diceBackground{Picture(1, 1, 0), Picture(1, 1, 0)},
      spotlight(1, 1, 0),
      recorder(51, 26, RGB(255, 255, 255)) {}

void SpritePictures::ClearTools(const TablePictures& pictures) { tools = pictures.tools; }

SpritePictures& spritePictures() {
    static SpritePictures pictures;
    return pictures;
}

}  // namespace kv
