// A fresh game with the table's defaults, and a table drawn into pictures of a given size.
// (The shared state fixture is not used here: it brings in the core's print device, whose
// PenStyle clashes with the picture's.)
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/table_colours.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/bet_positions.h"
#include "table/table_drawing.h"
#include "table/table_pictures.h"
#include "table/table_view.h"

namespace kv::test {

class TableDrawing : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        LastErrorText().clear();
        SetDefaults();
        tableDrawSeams() = TableDrawSeams{};
        SetTableBlueJeans();
        SetSpot90Positions();
        SetBetPositions();
        gs().TableFontName = "Arial";
        for (int seat = 1; seat <= 8; ++seat) {
            for (int slot = 1; slot <= 4; ++slot) gs().RailStacks(seat, slot) = 100 + slot;
        }
    }
    void TearDown() override {
        tableDrawSeams() = TableDrawSeams{};
        hooks() = GameHooks{};
    }

    // Draws the table `width` pixels wide at `angle`, centred in a picture of the given
    // size.
    void Draw(int width, int angle, int pictureWidth, int pictureHeight) {
        pictures.SetTableSize(pictureWidth, pictureHeight);
        GameState& g = gs();
        g.TableDrawWidth = width;
        SetTableAngle(angle);
        g.TableScaleX = width / 1248.0;
        g.TableScaleY = g.TableScaleX;
        CenterTable(TableWindowArea{static_cast<double>(pictureWidth),
                                    static_cast<double>(pictureHeight), 0, 0, 0},
                    0);
        DrawTable(pictures);
    }

    // A picture large enough for the whole table at any angle.
    void DrawWhole(int width, int angle) {
        const int side = width + width / 4;
        Draw(width, angle, side, angle % 180 == 0 ? width / 2 + width / 8 : side);
    }

    ColorRef At(double lx, double ly) const {
        const PixelPoint p = LayoutPixel(lx, ly);
        return pictures.build.GetPixel(p.x, p.y);
    }
    // The pixel of the hit-test picture at a layout point.
    ColorRef MapAt(double lx, double ly) const {
        const PixelPoint p = LayoutPixel(lx, ly);
        return pictures.hotspots.GetPixel(p.x, p.y);
    }

    // Whether a disc sprite of radius r and the given colour lies centred on a layout
    // point of the build picture: its 2r pixels across and down, and not one more.
    bool SpriteAt(double lx, double ly, int r, ColorRef colour) const {
        const PixelPoint c = LayoutPixel(lx, ly);
        auto is = [&](int dx, int dy) {
            return pictures.build.GetPixel(c.x + dx, c.y + dy) == colour;
        };
        return is(0, 0) && is(-r + 1, 0) && is(r - 2, 0) && is(0, -r + 1) && is(0, r - 2) &&
               !is(-r - 1, 0) && !is(r, 0) && !is(0, -r - 1) && !is(0, r);
    }

    // The full-size table, unturned, at (20, 30) in a 1300 x 600 picture, nothing drawn.
    void FullSizeView() {
        pictures.SetTableSize(1300, 600);
        GameState& g = gs();
        g.TableDrawWidth = 1248;
        SetTableAngle(0);
        SetTableScaleProducts();
        g.TableOriginX = 20;
        g.TableOriginY = 30;
    }

    TablePictures pictures;
};

// Sprite sheets of plain discs, standing in for the check and lammer sprites in tests
// that look at where the layout puts them.
void InstallDiscSprites();

// The visible table's checks, and its lammers, as the main window draws them with the
// selected seat `hiddenSeat` (0 none) in the hidden half of the flash.
void DrawChecksOf(TablePictures& pictures, int hiddenSeat);
void DrawLammersOf(TablePictures& pictures, int hiddenSeat);

}  // namespace kv::test
