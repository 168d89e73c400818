#include "table/sprite_pictures.h"

#include "table/dice_sprites.h"

namespace kv {

namespace {
constexpr int kToolsWidth = 528;
constexpr int kToolsHeight = 458;
}  // namespace

SpritePictures::SpritePictures()
    : toolsStored(kToolsWidth, kToolsHeight, RGB(255, 255, 255)),
      tools(kToolsWidth, kToolsHeight, RGB(255, 255, 255)),
      diceStockStored(MakeDiceStockSheet()),
      diceStock(diceStockStored),
      dice(1, 1, RGB(255, 255, 255)),
      diceBackground{Picture(1, 1, 0), Picture(1, 1, 0)},
      spotlight(1, 1, 0),
      recorder(51, 26, RGB(255, 255, 255)) {}

void SpritePictures::ClearTools() { tools = toolsStored; }

SpritePictures& spritePictures() {
    static SpritePictures pictures;
    return pictures;
}

}  // namespace kv
