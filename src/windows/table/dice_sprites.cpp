/*
 * Prepares the dice pictures for the chosen style, size and colours, and draws dice into the table
 * picture. Building runs from the stored sheet through a tinted working copy to a strip of twelve
 * faces at table size. A die is drawn by blacking out its shape with a mask and then XORing the
 * face in. The table pixels under both dice are saved before drawing, so the dice can be erased
 * without redrawing the table. BuildDiceSprites has to run first, since it sets the die size and
 * the buffers that the table drawing uses.
 */
#include "table/dice_sprites.h"

#include <algorithm>
#include <cmath>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/sprite_sheets.h"
#include "table/table_marks.h"
#include "table/table_view.h"

namespace kv {
namespace {

constexpr ColorRef kWhite = RGB(255, 255, 255);
constexpr int kFaceRowWidth = 6 * kDiceCell;  // 192
// Lies at y 320 to 351 and holds colour fills while a row is tinted. Its contents last for one
// step only.
constexpr int kScratchRow = 10;
// The mask column starts directly to the right of the six faces, so tinting over kFaceRowWidth
// leaves the masks alone.
constexpr int kMaskColumnX = 192;

int SheetY(int row) { return kDiceCell * row; }

// Row `row` becomes (face row AND body) XOR (stencil AND pip colour), over x 0 to width - 1
// from x0; the scratch row carries the pip colour.
void Tint(Picture& sheet, int row, int faceRow, int stencilRow, int x0, int width, ColorRef body,
          ColorRef pip) {
    const int y = SheetY(row);
    const int scratch = SheetY(kScratchRow);
    // A row that is its own face row already holds the faces, and filling it with the body colour
    // would destroy them.
    if (row != faceRow) {
        sheet.FillRect(x0, y, x0 + width, y + kDiceCell, body);
        sheet.BitBlt(x0, y, width, kDiceCell, sheet, x0, SheetY(faceRow), SRCAND);
    }
    sheet.FillRect(x0, scratch, x0 + width, scratch + kDiceCell, pip);
    // The scratch row is now the pip colour where the stencil is white and black elsewhere. XOR
    // with black changes nothing, so the body survives outside the pips; inside, the pip colour
    // comes out true where the face row is black.
    sheet.BitBlt(x0, scratch, width, kDiceCell, sheet, x0, SheetY(stencilRow), SRCAND);
    sheet.BitBlt(x0, y, width, kDiceCell, sheet, x0, scratch, SRCINVERT);
}

// Styles 2 and 3 share row 6. Style 1 keeps its stored colours and does not ask for a stencil.
int StencilRow(int style) {
    if (style == 4) return 7;
    if (style == 5) return 5;
    return 6;
}

// The die square on the table: top-left pixel of the DieSize square about (lx, ly).
QPoint DieCorner(double lx, double ly) {
    // Saving and drawing both take their corner from here, so the saved square matches the drawn
    // one exactly. With DieSize 24, a centre at pixel 100 gives a corner at 88.
    const double half = gs().DieSize / 2.0;
    return {PixelRound(LayoutX(lx, ly) - half), PixelRound(LayoutY(lx, ly) - half)};
}

// Style n uses sheet row n - 1, so a value outside 1 to 5 would read rows that hold something
// else.
void CheckStyle(int style) {
    if (style < 1 || style > 5) Raise(ErrorNumber::SubscriptOutOfRange);
}

}  // namespace

// Has to run again whenever the dice style, the chip radius or colour entries 5 to 8 change. The
// steps depend on their order: the working rows are made from untinted rows, which step 4 then
// tints in place.
void BuildDiceSprites(const TablePictures& pictures, SpritePictures& sprites) {
    GameState& g = gs();
    const int style = g.DiceStyle;
    CheckStyle(style);
    Picture& sheet = sprites.diceStock;
    // 1. The stored sheet, so that tints never compound.
    const Picture& stored = pictures.diceStock;
    sheet = Picture(stored.Width(), stored.Height() + kDiceCell, kWhite);
    sheet.BitBlt(0, 0, stored.Width(), stored.Height(), stored, 0, 0, SRCCOPY);

    const DieGeometry geometry = DieGeometryFor(g.ChipRadius, style);
    const int d = geometry.size;
    Picture& dice = sprites.dice;
    // The strip grows but does not shrink. Faces are found by the current d, with die 1 at y 0 and
    // die 2 at y d, so spare room does no harm; d = 20 needs 120 by 40 pixels.
    if (dice.Width() < 6 * d || dice.Height() < 2 * d) {
        dice = Picture(std::max(dice.Width(), 6 * d), std::max(dice.Height(), 2 * d), kWhite);
    }
    // 2. Style 2 is drawn at the size it is shown.
    if (style == 2) {
        g.DieSize = d;
        dice.Clear(kWhite);
        const int m = geometry.pipRadius;
        const int t = geometry.rim;
        // Pip centres near the two edges and in the middle. With d = 30, pip radius 3 and rim 2, a
        // is 6, b is 23 and c is 14; a + b is d - 1, so both pips lie equally far from their
        // edges.
        const double a = m + t + 1;
        const double b = d - m - t - 2;
        const double c = d / 2.0 - 1;
        // Indexed by face, with an empty entry for 0. Only the first f points of face f are read;
        // the rest are zero filler.
        const double places[7][6][2] = {
            {},
            {{c, c}},
            {{a, a}, {b, b}},
            {{a, a}, {c, c}, {b, b}},
            {{a, a}, {b, a}, {a, b}, {b, b}},
            {{a, a}, {b, a}, {c, c}, {a, b}, {b, b}},
            {{a, a}, {a, c}, {a, b}, {b, a}, {b, c}, {b, b}},
        };
        for (int k = 1; k <= 2; ++k) {
            const int y0 = (k - 1) * d;
            // Die 1 takes entries 5 (body) and 6 (pips), die 2 entries 7 and 8. The mask keeps the
            // 24 colour bits.
            const ColorRef body = static_cast<ColorRef>(g.ColorTable(2 * k + 3)) & 0xFFFFFF;
            const ColorRef pip = static_cast<ColorRef>(g.ColorTable(2 * k + 4)) & 0xFFFFFF;
            dice.FillRect(0, y0, 6 * d, y0 + d, body);
            const Pen oldPen = dice.SelectPen(CreatePen(PS_SOLID, 1, pip));
            // With a null brush the rectangles draw only outlines and leave the body fill intact;
            // the solid brush is selected afterwards for the pips.
            const Brush oldBrush = dice.SelectBrush(NullBrush());
            for (int f = 1; f <= 6; ++f) dice.Rectangle((f - 1) * d, y0, f * d, y0 + d);
            dice.SelectBrush(CreateSolidBrush(pip));
            for (int f = 1; f <= 6; ++f) {
                for (int i = 0; i < f; ++i) {
                    dice.CircleF((f - 1) * d + places[f][i][0], y0 + places[f][i][1], m);
                }
            }
            dice.SelectPen(oldPen);
            dice.SelectBrush(oldBrush);
        }
    }
    // 3. The working rows of die 1 and die 2.
    for (int k = 1; k <= 2; ++k) {
        const int row = 7 + k;
        // Style 1 is copied as stored, so the colour table has no effect on it.
        if (style == 1) {
            sheet.BitBlt(0, SheetY(row), kFaceRowWidth, kDiceCell, sheet, 0, 0, SRCCOPY);
        } else {
            Tint(sheet, row, style - 1, StencilRow(style), 0, kFaceRowWidth,
                 static_cast<ColorRef>(g.ColorTable(2 * k + 3)) & 0xFFFFFF,
                 static_cast<ColorRef>(g.ColorTable(2 * k + 4)) & 0xFFFFFF);
        }
    }
    // 4. The samples of styles 2 to 5: faces 1 to 3 in die 1's colours, 4 to 6 in die 2's.
    for (int half = 0; half < 2; ++half) {
        const int x0 = half * 3 * kDiceCell;
        const int width = 3 * kDiceCell;
        const ColorRef body = static_cast<ColorRef>(g.ColorTable(5 + 2 * half)) & 0xFFFFFF;
        const ColorRef pip = static_cast<ColorRef>(g.ColorTable(6 + 2 * half)) & 0xFFFFFF;
        const int scratch = SheetY(kScratchRow);
        sheet.FillRect(x0, scratch, x0 + width, scratch + kDiceCell, body);
        for (int row = 1; row <= 4; ++row) {
            sheet.BitBlt(x0, SheetY(row), width, kDiceCell, sheet, x0, scratch, SRCAND);
        }
        sheet.FillRect(x0, scratch, x0 + width, scratch + kDiceCell, pip);
        // The stencils are tinted once, ahead of the XOR loop, because row 6 serves both row 1 and
        // row 2.
        for (int row = 5; row <= 7; ++row) {
            sheet.BitBlt(x0, SheetY(row), width, kDiceCell, sheet, x0, scratch, SRCAND);
        }
        for (int row = 1; row <= 4; ++row) {
            sheet.BitBlt(x0, SheetY(row), width, kDiceCell, sheet, x0, SheetY(StencilRow(row + 1)),
                         SRCINVERT);
        }
    }
    // 5. The highlight point of the bevelled dice.
    for (int j = 0; j < 6; ++j) {
        // y 99 is 3 pixels into row 3, the sample of style 4; 259 and 291 are the same spot in
        // working rows 8 and 9. Set after tinting so that the point stays white, and before the
        // scaling so that it is carried along.
        sheet.SetPixelV(3 + kDiceCell * j, 99, kWhite);
        if (style == 4) {
            sheet.SetPixelV(3 + kDiceCell * j, 259, kWhite);
            sheet.SetPixelV(3 + kDiceCell * j, 291, kWhite);
        }
    }
    // 6. The other styles are scaled from the working rows.
    if (style != 2) {
        g.DieSize = d;
        dice.StretchBlt(0, 0, 6 * d, d, sheet, 0, SheetY(8), kFaceRowWidth, kDiceCell, SRCCOPY);
        dice.StretchBlt(0, d, 6 * d, d, sheet, 0, SheetY(9), kFaceRowWidth, kDiceCell, SRCCOPY);
    }
    // 7. The buffers of the table pixels under the dice.
    for (Picture& back : sprites.diceBackground) back = Picture(d, d, RGB(0, 0, 0));
    // The buffers are new and black, so erasing must do nothing until the next save.
    sprites.diceSaved = false;
}

void DrawDieOnTable(const SpritePictures& sprites, Picture& target, double lx, double ly, int face,
                    int die) {
    const GameState& g = gs();
    CheckStyle(g.DiceStyle);
    if (face < 1 || face > 6 || die < 1 || die > 2) Raise(ErrorNumber::SubscriptOutOfRange);
    const int d = g.DieSize;
    const QPoint p = DieCorner(lx, ly);
    // White mask pixels keep the table and black ones clear it for the XOR that follows. The mask
    // is stretched from 32 pixels to d, while the face is already at size: face 3 of die 2 with d
    // = 24 comes from (48, 24).
    target.StretchBlt(p.x(), p.y(), d, d, sprites.diceStock, kMaskColumnX, SheetY(g.DiceStyle - 1),
                      kDiceCell, kDiceCell, SRCAND);
    target.BitBlt(p.x(), p.y(), d, d, sprites.dice, (face - 1) * d, (die - 1) * d, SRCINVERT);
}

// Draws from the sheet at its own 32 pixels, so the size depends neither on the table nor on the
// current style; row is a style number from 1 to 5.
void DrawDieIcon(const SpritePictures& sprites, Picture& target, int x, int y, int face, int row) {
    CheckStyle(row);
    if (face < 1 || face > 6) Raise(ErrorNumber::SubscriptOutOfRange);
    target.BitBlt(x, y, kDiceCell, kDiceCell, sprites.diceStock, kMaskColumnX, SheetY(row - 1),
                  SRCAND);
    target.BitBlt(x, y, kDiceCell, kDiceCell, sprites.diceStock, kDiceCell * (face - 1),
                  SheetY(row - 1), SRCINVERT);
}

void SaveDiceBackground(TablePictures& pictures, SpritePictures& sprites) {
    const GameState& g = gs();
    const int d = g.DieSize;
    const QPoint corners[2] = {DieCorner(g.Die1X, g.Die1Y), DieCorner(g.Die2X, g.Die2Y)};
    // Both squares are saved before either die is drawn. Otherwise, where the dice overlap, the
    // second buffer would hold part of the first die.
    for (int k = 0; k < 2; ++k) {
        sprites.diceBackground[k].BitBlt(0, 0, d, d, pictures.table, corners[k].x(), corners[k].y(),
                                         SRCCOPY);
        // Corner and size are kept with the pixels, so erasing hits the right place even after the
        // dice have been moved.
        sprites.savedAt[k] = corners[k];
    }
    sprites.savedSize = d;
    sprites.diceSaved = true;
}

void EraseDice(TablePictures& pictures, const SpritePictures& sprites) {
    if (!sprites.diceSaved) return;
    const int d = sprites.savedSize;
    for (int k = 0; k < 2; ++k) {
        pictures.table.BitBlt(sprites.savedAt[k].x(), sprites.savedAt[k].y(), d, d,
                              sprites.diceBackground[k], 0, 0, SRCCOPY);
    }
}

void DrawDiceAtShooter(TablePictures& pictures, SpritePictures& sprites, bool freshTable) {
    GameState& g = gs();
    // On a freshly drawn table the saved squares are out of date, and putting them back would
    // paint old patches over it.
    if (!freshTable && g.Die1X > 0) EraseDice(pictures, sprites);
    const DicePoints p = DiceRestPoints(g.Shooter, g.DiceAction);
    g.Die1X = p.x1;
    g.Die1Y = p.y1;
    g.Die2X = p.x2;
    g.Die2Y = p.y2;
    // The save uses the new die positions, so it comes after they are set and before the dice
    // cover those pixels.
    SaveDiceBackground(pictures, sprites);
    DrawDieOnTable(sprites, pictures.table, g.Die1X, g.Die1Y, g.Die1, 1);
    DrawDieOnTable(sprites, pictures.table, g.Die2X, g.Die2Y, g.Die2, 2);
}

// Shows one pair of faces at the dice's current places. Die1 and Die2, which hold the faces drawn
// at rest, are not touched; DrawnDieFace follows the die being drawn and ends as face2.
void ShowDiceFrame(TablePictures& pictures, SpritePictures& sprites, const DiceThrowFrame& frame) {
    GameState& g = gs();
    EraseDice(pictures, sprites);
    SaveDiceBackground(pictures, sprites);
    g.DrawnDieFace = frame.face1;
    DrawDieOnTable(sprites, pictures.table, g.Die1X, g.Die1Y, frame.face1, 1);
    g.DrawnDieFace = frame.face2;
    DrawDieOnTable(sprites, pictures.table, g.Die2X, g.Die2Y, frame.face2, 2);
}

}  // namespace kv
