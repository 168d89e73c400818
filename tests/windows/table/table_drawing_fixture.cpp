/*
 * Builds plain disc sprites and draws the checks or lammers of a table view for the tests.
 * InstallDiscSprites hooks its sheets into tableDrawSeams, which the fixture's SetUp clears, so it
 * has to be called after SetUp. DrawChecksOf and DrawLammersOf both go through FlashView, which
 * turns a seat number into flash settings.
 */
#include "table_drawing_fixture.h"

#include "table/check_stacks.h"
#include "table/sprite_seams.h"
#include "table/table_marks.h"
#include "table/table_marks_drawing.h"
#include "table/visible_table.h"

namespace kv::test {

namespace {

// A sheet of discs of radius r: the mask at x 1, cell k at 2 k r + 1, all at y 1.
void DiscSheet(Picture& sheet, int r, const std::vector<ColorRef>& colours) {
    // One cell more than there are colours, because cell 0 is the mask. With r 14 and seven
    // colours that makes 8 cells in a 226 x 30 sheet, and cell 3 starts at x 85.
    const int cells = static_cast<int>(colours.size()) + 1;
    sheet = Picture(2 * r * cells + 2, 2 * r + 2, 0);
    sheet.FillRect(1, 1, 2 * r + 1, 2 * r + 1, RGB(255, 255, 255));
    sheet.SelectPen(CreatePen(PS_NULL, 1, 0));
    sheet.SelectBrush(CreateSolidBrush(0));
    sheet.Ellipse(1, 1, 2 * r + 1, 2 * r + 1);
    for (int k = 1; k < cells; ++k) {
        sheet.SelectBrush(CreateSolidBrush(colours[static_cast<std::size_t>(k - 1)]));
        sheet.Ellipse(2 * k * r + 1, 1, 2 * k * r + 2 * r + 1, 2 * r + 1);
    }
}

// The main window's view of the table with the selected seat `hiddenSeat` (0 none) in
// the hidden half of the flash.
TableView FlashView(TablePictures& pictures, int hiddenSeat) {
    TableView view(pictures);
    view.flashBets = hiddenSeat != 0;
    view.flashPhase = hiddenSeat != 0 ? -1 : 0;
    // The selection stays changed after the drawing; seat 0 leaves it as it was.
    if (hiddenSeat != 0) gs().SelectedPlayer = hiddenSeat;
    return view;
}

}  // namespace

void InstallDiscSprites() {
    // The radii are read when the hook runs, not when it is installed, so the sheets fit the sizes
    // then in force.
    tableDrawSeams().DrawChecksNDice = [](TablePictures& p) {
        DiscSheet(p.checks, gs().ChipRadius,
                  {RGB(240, 240, 240), RGB(220, 30, 30), RGB(30, 160, 60), RGB(20, 20, 20),
                   RGB(130, 40, 170), RGB(200, 160, 0), RGB(170, 170, 170)});
        DiscSheet(p.lammers, gs().LammerRadius,
                  {RGB(250, 250, 250), RGB(20, 20, 20), RGB(255, 200, 0), RGB(0, 140, 255)});
    };
}

void DrawChecksOf(TablePictures& pictures, int hiddenSeat) {
    TableView view = FlashView(pictures, hiddenSeat);
    DrawChecks(view);
}

void DrawLammersOf(TablePictures& pictures, int hiddenSeat) {
    SpriteSeams& seams = spriteSeams();
    seams.DrawBuyLammer = [](TablePictures& p, int seat, int bet) { DrawBuyLammer(p, seat, bet); };
    seams.DrawLayLammer = [](TablePictures& p, int seat, int bet) { DrawLayLammer(p, seat, bet); };
    seams.DrawOnOffLammer = [](TablePictures& p, int seat, int bet) {
        DrawOnOffLammer(p, seat, bet);
    };
    seams.ShowsOnOffLammer = [](int seat, int bet) { return ShowsOnOffLammer(seat, bet); };
    TableView view = FlashView(pictures, hiddenSeat);
    DrawAllPlayersBets(view);
    // Clears the whole set, including any seam a test had put there before the call.
    seams = SpriteSeams{};
}

}  // namespace kv::test
