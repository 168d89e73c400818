/*
 * Builds a page's own check and dice pictures by running the table's sprite builder with the
 * global radii swapped for a moment, then draws single samples from them. Build goes first,
 * because the draws use the sprites it fills.
 */
#include "config/sample_pictures.h"

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/check_sprites.h"
#include "table/dice_sprites.h"
#include "table/table_drawing.h"

namespace kv {

SamplePictures::SamplePictures() = default;

void SamplePictures::Build(int radius) {
    GameState& g = gs();
    const std::int32_t tableRadius = g.ChipRadius;
    const std::int32_t tableDieSize = g.DieSize;
    const std::int32_t tableLammerRadius = g.LammerRadius;
    radius_ = radius;
    g.ChipRadius = radius;
    g.LammerRadius = radius;  // the lammers are built too, though no sample shows them
    DrawChecksNDice(pictures_, sprites_);
    g.ChipRadius = tableRadius;
    g.LammerRadius = tableLammerRadius;
    // DieSize is not set here, but it is put back as well, so a change made to it during the build
    // does not reach the table.
    g.DieSize = tableDieSize;
}

void SamplePictures::DrawCheck(Picture& target, int x, int y, int check) const {
    GameState& g = gs();
    const std::int32_t tableRadius = g.ChipRadius;
    g.ChipRadius = radius_;
    GuardedStep("DrawCheckAtPoint", [&] { DrawCheckAtPoint(pictures_, target, x, y, check); });
    g.ChipRadius = tableRadius;
}

void SamplePictures::DrawDie(Picture& target, int x, int y, int face, int style) const {
    GuardedStep("DrawDieIcon", [&] { DrawDieIcon(sprites_, target, x, y, face, style); });
}

}  // namespace kv
