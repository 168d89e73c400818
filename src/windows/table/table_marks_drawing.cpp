/*
 * Paints lammers, pucks, amounts and the blinking ring onto pictures.table from the state in gs().
 * Helpers from other headers supply positions and visibility; the code here turns layout points
 * into pixels and copies sprite cells or prints text. Lammers and rings share PutSprite, while
 * amounts go through AmountsOfSeat to PrintAmount. The table's font and text colour change on the
 * way, and the puck and ring centres are written back to the game state.
 */
#include "table/table_marks_drawing.h"

#include <algorithm>

#include "runtime/number_format.h"
#include "state/game_state.h"
#include "table/check_sprites.h"
#include "table/table_drawing.h"
#include "table/table_marks.h"
#include "table/table_view.h"

namespace kv {
namespace {

constexpr ColorRef kBlack = RGB(0, 0, 0);
constexpr ColorRef kWhite = RGB(255, 255, 255);

// A sprite of a sheet (mask cell at (1, 1), image cell at (imageX, 1)) or a ring of side
// `side` (mask at (1, maskY)) put on the table by AND and XOR.
void PutSprite(Picture& target, const Picture& sheet, int left, int top, int side, int maskX,
               int maskY, int imageX, int imageY) {
    // AND has to come first: it blacks out the sprite's shape, and XOR then puts the image into
    // the black. The other way round the mask would wipe out the image.
    target.BitBlt(left, top, side, side, sheet, maskX, maskY, SRCAND);
    target.BitBlt(left, top, side, side, sheet, imageX, imageY, SRCINVERT);
}

void PutLammer(TablePictures& pictures, const LammerSpot& spot) {
    const GameState& g = gs();
    if (g.AutoBetsRunning == -1) return;
    const int r = g.LammerRadius;
    const int left =
        PixelRound(spot.y * g.TableScaleSinY + spot.x * g.TableScaleCosX - r + g.TableOriginX);
    const int top =
        PixelRound(spot.y * g.TableScaleCosY - spot.x * g.TableScaleSinX - r + g.TableOriginY);
    // Cells are 2 * r pixels wide. With r 12, cell 1 starts at x 25 and cell 3 at 73; cell 0 would
    // be the mask.
    PutSprite(pictures.table, pictures.lammers, left, top, 2 * r, 1, 1, 2 * r * spot.cell + 1, 1);
}

// A ring of radius r about the layout point (lx, ly): frame `frame` of the ring row.
void PutRing(Picture& target, const Picture& sheet, int r, int lx, int ly, int frame) {
    // With r 10 the side is 24, the ring row starts at y 21, just under a sprite row of 20 pixels,
    // and frame 1 starts at x 25, behind the mask.
    const int side = 2 * r + 4;
    const int left = PixelRound(LayoutX(lx, ly) - r - 2);
    const int top = PixelRound(LayoutY(lx, ly) - r - 2);
    PutSprite(target, sheet, left, top, side, 1, 2 * r + 1, side * frame + 1, 2 * r + 1);
}

QString TableFace() {
    const std::string& name = gs().TableFontName;
    return name.empty() ? QStringLiteral("Arial") : QString::fromStdString(name);
}

// One amount in its box at the bet's check position.
void PrintAmount(Picture& table, int seat, int bet, Money amount, bool railStack) {
    const GameState& g = gs();
    GdiFont font = table.CurrentFont();
    // The font is selected before measuring because the box and the centring use the text's
    // extent. A negative height asks GDI for the character height, not the cell height.
    font.height = -CharHeightFromPoints(BetAmountFontSize(g.ChipRadius, amount));
    table.SelectFont(font);
    const QString text = QString::fromStdString(FormatNumberWithCommas(amount));
    const QSize e = table.GetTextExtent(text);
    const double sx = LayoutX(g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet));
    const double sy = LayoutY(g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet));
    const int x = PixelRound(sx - e.width() / 2.0);
    const int y = PixelRound(sy - e.height() / 2.0);
    const int w = e.width();
    const int h = e.height();
    if (railStack) {
        table.SetTextColor(amount < Money() ? RGB(255, 0, 0) : RGB(0, 0, 255));
        table.FillRect(x - 1, y, x + w + 1, y + h - 1, kWhite);
    } else {
        const bool buy = bet >= 37 && bet <= 42;
        const ColorRef fill =
            buy ? RGB(0, 0, 255) : (seat == g.SelectedPlayer ? RGB(255, 255, 0) : kWhite);
        table.SetTextColor(buy ? kWhite : RGB(0, 0, 255));
        // The fill leaves two pixels of this larger box showing on each side as the border, so the
        // order must be border, fill, text.
        table.FillRect(x - 3, y, x + w + 3, y + h - 1, BetAmountBorderColour(seat, bet));
        table.FillRect(x - 1, y + 2, x + w + 1, y + h - 3, fill);
    }
    table.TextOut(x, y, text);
}

void AmountsOfSeat(Picture& table, int seat, bool hideBets) {
    const GameState& g = gs();
    if (!hideBets) {
        for (int bet = 1; bet <= 93; ++bet) {
            if (!BetAmountInView(seat, bet)) continue;
            const Money amount = g.BetAmount(seat, bet);
            if (amount <= Money()) continue;
            PrintAmount(table, seat, bet, amount, false);
        }
    }
    // Rail stacks are printed even when hideBets is set. Only exactly zero is skipped, so a
    // negative stack shows in red, while a table bet must be above zero.
    for (int slot = 1; slot <= 4; ++slot) {
        const int row = g.RailStacks(seat, slot);
        const Money amount = g.BetAmount(seat, row);
        if (amount == Money()) continue;
        PrintAmount(table, seat, row, amount, true);
    }
}

}  // namespace

void DrawBuyLammer(TablePictures& pictures, int seat, int bet) {
    if (gs().AutoBetsRunning == -1) return;
    PutLammer(pictures, BuyLammerSpot(seat, bet));
}

void DrawLayLammer(TablePictures& pictures, int seat, int bet) {
    if (gs().AutoBetsRunning == -1) return;
    PutLammer(pictures, LayLammerSpot(seat, bet));
}

void DrawOnOffLammer(TablePictures& pictures, int seat, int bet) {
    if (gs().AutoBetsRunning == -1) return;
    PutLammer(pictures, OnOffLammerSpot(seat, bet));
}

void DrawPuck(TablePictures& pictures) {
    GameState& g = gs();
    const PuckPlace place = PuckPlacement(g.Point);
    PixelPoint centre[2];
    for (int i = 0; i < 2; ++i) centre[i] = LayoutPixel(place.x[i], place.y[i]);
    Picture& table = pictures.table;
    for (int i = 0; i < 2; ++i) {
        // The face of radius 17 painted over this disc leaves a red rim of 4 layout units.
        DrawDisc(table, centre[i].x, centre[i].y, 21 * g.TableScaleX, RGB(255, 0, 0));
    }
    const ColorRef face = place.on ? kWhite : kBlack;
    for (int i = 0; i < 2; ++i) DrawDisc(table, centre[i].x, centre[i].y, 17 * g.TableScaleX, face);
    table.SetTextColor(place.on ? kBlack : kWhite);
    const QString text = place.on ? QStringLiteral("On") : QStringLiteral("Off");
    // The escapement is in tenths of a degree: a TableAngle of 90 becomes 900, so the word turns
    // with the table.
    for (int i = 0; i < 2; ++i) {
        PrintRotatedText(pictures, 1, text, LayoutX(place.textX[i], place.textY[i]),
                         LayoutY(place.textX[i], place.textY[i]), TableFace(),
                         PixelRound(19 * g.TableScaleX), FW_NORMAL, g.TableAngle * 10, false, false,
                         false);
    }
    g.Puck1X = centre[0].x;
    g.Puck1Y = centre[0].y;
    g.Puck2X = centre[1].x;
    g.Puck2Y = centre[1].y;
}

void DrawBetAmounts(TablePictures& pictures, bool hideSelectedBets) {
    const GameState& g = gs();
    Picture& table = pictures.table;
    for (int seat = 1; seat <= 8; ++seat) {
        if (seat != g.SelectedPlayer) AmountsOfSeat(table, seat, false);
    }
    if (ValidSeat(g.SelectedPlayer)) {
        AmountsOfSeat(table, g.SelectedPlayer, hideSelectedBets);
    }
    // PrintAmount leaves its last size and colour selected, so both are set back to fixed values
    // here.
    GdiFont font = table.CurrentFont();
    font.height = -CharHeightFromPoints(9);
    table.SelectFont(font);
    table.SetTextColor(kBlack);
}

void BlinkChipRing(TablePictures& pictures) {
    const GameState& g = gs();
    if (!pictures.checkRingTimer || g.SelectedTool == 0) return;
    const int frame = g.ChipRingTick;
    // Frame 0 would copy the ring's mask cell as if it were an image.
    if (frame < 1 || frame > 4) return;
    int x = 0;
    int y = 0;
    if (CheckRingCentre(g.SelectedTool, g.SelectedPlayer, x, y)) {
        gs().ChipRingX = x;
        gs().ChipRingY = y;
        PutRing(pictures.table, pictures.checks, g.ChipRadius, x, y, frame);
        return;
    }
    // A tool has up to two copies. The first one without a centre ends the routine, so the mark at
    // the selected seat is reached only after both were ringed. ChipRingX and ChipRingY keep the
    // last centre, in layout units.
    for (int copy = 0; copy < 2; ++copy) {
        if (!ToolCopyCentre(g.SelectedTool, copy, x, y)) return;
        gs().ChipRingX = x;
        gs().ChipRingY = y;
        PutRing(pictures.table, pictures.lammers, g.LammerRadius, x, y, frame);
    }
    if (g.SelectedPlayer > 0 && ToolMarkCentre(g.SelectedPlayer, x, y)) {
        gs().ChipRingX = x;
        gs().ChipRingY = y;
        PutRing(pictures.table, pictures.lammers, g.LammerRadius, x, y, frame);
    }
}

bool AdvanceChipRingTick() {
    GameState& g = gs();
    g.ChipRingTick += 1;
    // The frames run 1, 2, 3, 4, 1, so one tick in four returns true.
    if (g.ChipRingTick > 4) {
        g.ChipRingTick = 1;
        return true;
    }
    return false;
}

void DrawRecorderState(const TablePictures& pictures, SpritePictures& sprites) {
    const GameState& g = gs();
    const bool popup = g.PopupRollFileOn != 0;
    if (!popup && g.RecorderMode != 1 && g.RecorderMode != 2) {
        sprites.recorderVisible = false;
        return;
    }
    // The cell at 403 serves RecorderMode 2 in either popup state, and the popup with other modes
    // except 1. Mode 1 has two cells of its own: 378 with the popup, 428 without.
    int top = 403;
    if (popup && g.RecorderMode == 1) top = 378;
    if (!popup && g.RecorderMode == 1) top = 428;
    sprites.recorder.BitBlt(0, 0, 51, 26, pictures.tools, 403, top, SRCCOPY);
    sprites.recorderVisible = true;
}

}  // namespace kv
