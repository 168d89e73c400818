// The configuration pages' own sprite pictures: the check and dice sprites built by the
// table's sprite builder at a radius of the page's choosing, the dice sheet recoloured
// for the current dice style, and the texture sheet. The table's own sprites are never
// touched, so drawing a sample never changes what the table shows.
#pragma once

#include "picture.h"
#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

class SamplePictures {
public:
    SamplePictures();

    // Builds the sprites at `radius` in the current CheckStyle, DiceStyle, labels and
    // dice colours; ChipRadius is put back afterwards.
    void Build(int radius);
    // Check sprite `check` (1 to 5) centred on (x, y).
    void DrawCheck(Picture& target, int x, int y, int check) const;
    // A 32 x 32 die of style `style` (1 to 5) showing `face`, top-left corner at (x, y).
    void DrawDie(Picture& target, int x, int y, int face, int style) const;
    // The texture sheet (16 tiles of 56 x 56 one under another).
    const Picture& Textures() const { return pictures_.texture; }

private:
    TablePictures pictures_;
    SpritePictures sprites_;
    int radius_ = 14;
};

}  // namespace kv
