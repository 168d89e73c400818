/*
 * Remaps the brightness of square patches of the hotspots picture. Each patch is copied into a
 * scratch picture, its bytes pass through a weight mask and a table of levels, and the result is
 * copied back to the same place. The mask, the levels and the scratch picture live in
 * SpritePictures and carry over between calls; the scratch picture is remade when Build returns
 * true.
 */
#include "table/table_spotlight.h"

#include <exception>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/spotlight_tables.h"
#include "table/table_view.h"

namespace kv {

void ReadPicturePixels(const Picture& picture, PixelArray& pixels) {
    pixels.width = picture.Width();
    pixels.height = picture.Height();
    pixels.stride = 3 * picture.Width();
    pixels.bytes = picture.ReadBgr24BottomUp();
}

bool WritePicturePixels(Picture& picture, const PixelArray& pixels) {
    if (pixels.width != picture.Width() || pixels.height != picture.Height() ||
        pixels.stride != 3 * pixels.width) {
        return false;
    }
    return picture.WriteBgr24BottomUp(pixels.bytes);
}

void DrawTableSpotlight(TablePictures& pictures, SpritePictures& sprites) {
    SpotlightTables& tables = sprites.spotlightTables;
    try {
        GameState& g = gs();
        // The scale follows the draw width, so a width of 624 gives 0.5. The scratch picture is at
        // least 1 x 1, even when the mask size is 0.
        if (tables.Build(g.TableDrawWidth, g.Spotlight)) {
            g.TableScaleX = g.TableDrawWidth / 1248.0;
            sprites.spotlight = Picture(std::max(tables.size, 1), std::max(tables.size, 1), 0);
        }
        const int n = tables.size;
        if (n <= 0) return;
        // The integer division comes first: an n of 25 gives 12, not 12.5.
        const double h = n / 2;
        PixelArray pixels;
        for (int x : kSpotlightCentres) {
            const int left = PixelRound(x * g.TableScaleCosX +
                                        kSpotlightCentreY * g.TableScaleSinY + g.TableOriginX - h);
            const int top = PixelRound(kSpotlightCentreY * g.TableScaleCosY - x * g.TableScaleSinX +
                                       g.TableOriginY - h);
            // The patch is read as it stands now, so where two patches overlap the later one works
            // on pixels already changed.
            sprites.spotlight.BitBlt(0, 0, n, n, pictures.hotspots, left, top, SRCCOPY);
            ReadPicturePixels(sprites.spotlight, pixels);
            for (int j = 0; j < n; ++j) {
                // Row j of the mask is picture row j; the array holds the bottom row first.
                const int y = n - 1 - j;
                for (int i = 0; i < n; ++i) {
                    const std::uint8_t w = tables.Weight(i, j);
                    if (w == 0) continue;
                    for (int c = 0; c < 3; ++c) {
                        std::uint8_t& v = pixels.At(c, i, y);
                        // The weight picks the row of levels and the old byte picks the entry in
                        // it; the three channels are looked up separately.
                        v = tables.levels[w][v];
                    }
                }
            }
            WritePicturePixels(sprites.spotlight, pixels);
            pictures.hotspots.BitBlt(left, top, n, n, sprites.spotlight, 0, 0, SRCCOPY);
        }
    } catch (const RunTimeError& e) {
        RecordError(e, "DrawTableSpotlight");
    } catch (const std::exception& e) {
        RecordError(e, "DrawTableSpotlight");
    }
}

}  // namespace kv
