#include "table_drawing_fixture.h"

namespace kv::test {

namespace {

// A sheet of discs of radius r: the mask at x 1, cell k at 2 k r + 1, all at y 1.
void DiscSheet(Picture& sheet, int r, const std::vector<ColorRef>& colours) {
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

}  // namespace

void InstallDiscSprites() {
    tableDrawSeams().DrawChecksNDice = [](TablePictures& p) {
        DiscSheet(p.checks, gs().ChipRadius,
                  {RGB(240, 240, 240), RGB(220, 30, 30), RGB(30, 160, 60), RGB(20, 20, 20),
                   RGB(130, 40, 170), RGB(200, 160, 0), RGB(170, 170, 170)});
        DiscSheet(p.lammers, gs().LammerRadius,
                  {RGB(250, 250, 250), RGB(20, 20, 20), RGB(255, 200, 0), RGB(0, 140, 255)});
    };
}

}  // namespace kv::test
