/*
 * Draws the craps table into the build picture, from the floor up to the checks, and hands the
 * result to the ShowTable seam. DrawTable sets the scale and sprite sizes first, because the
 * helpers turn layout coordinates into pixels with them. Felt and rail are each prepared in the
 * hotspots picture and merged into build by raster operations, then lines, texts, racks and
 * lammers go on top. Work that belongs elsewhere is reached through the functions in
 * TableDrawSeams. Most drawing runs in guarded steps, so a failed step loses its own part and the
 * next one still runs.
 */
#include "table/table_drawing.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/layout_dice.h"
#include "table/layout_pen.h"
#include "table/layout_texts.h"
#include "table/sprite_sheets.h"
#include "table/table_shapes.h"
#include "table/table_textures.h"
#include "table/table_view.h"

namespace kv {

namespace {

// The main window's font, which the hidden pictures that have none of their own take:
// Arial bold, at `points`.
GdiFont WindowFont(double points) {
    // The height is negated because in GDI a negative font height means the height of the
    // characters, while a positive one means the whole cell with its leading.
    return CreateFontA(-CharHeightFromPoints(points), 0, FW_BOLD, false, false, false,
                       QStringLiteral("Arial"));
}

}  // namespace

// The pictures that depend on the table or sprite size start as one pixel and must be resized
// before use; the dice pictures have fixed sizes. diceMask starts white, the others given a colour
// here start black.
TablePictures::TablePictures()
    : build(1, 1, 0),
      hotspots(1, 1, 0),
      table(1, 1, 0),
      texture(MakeTextureSheet()),
      checks(1, 1, 0),
      lammers(1, 1, 0),
      diceBuild(60, 60, 0),
      diceRotate(88, 88, 0),
      diceMask(88, 88, RGB(255, 255, 255)),
      diceStock(MakeDiceSheet()),
      tools(MakeToolSheet()) {
    // Texts of the layout may be smoothed: no later step reads the build picture's pixels
    // as data. The hit-test picture and the scratch layers never are.
    build.SetAntialiasing(true);
    // picDiceRotate measures the centre box's texts in the window's font, 9 points until
    // the first drawing of proposition layout 1 sets it to 8.
    diceRotate.SelectFont(WindowFont(9));
}

// The three pictures must stay the same size: DrawTable copies the whole hotspots picture onto
// build from corner to corner, without scaling.
void TablePictures::SetTableSize(int width, int height) {
    build.Resize(width, height, 0);
    hotspots.Resize(width, height, 0);
    table.Resize(width, height, 0);
}

// The one shared set of hooks, made at the first call. It is returned by reference, so a hook set
// here is used from then on.
TableDrawSeams& tableDrawSeams() {
    static TableDrawSeams seams;
    return seams;
}

namespace {

constexpr const char* kWhere = "DrawTable";

// One step of the drawing under its error rule: a failure is recorded and the drawing
// goes on with the next step.
template <typename F>
void Step(F&& f) {
    // Variables set in one step and read in a later one are declared outside both and keep their
    // earlier value if the first step fails.
    GuardedStep(kWhere, std::forward<F>(f));
}

template <typename Seam>
void CallSeam(const Seam& seam, TablePictures& pictures) {
    // A hook that is not set is skipped without an error.
    if (seam) seam(pictures);
}

QString TableFont() {
    const std::string& name = gs().TableFontName;
    return name.empty() ? QStringLiteral("Arial") : QString::fromStdString(name);
}

// A label by the label rules: its colour item, height factor, angle, anchor and font.
void PrintLabel(TablePictures& pictures, const LayoutLabel& label) {
    const GameState& g = gs();
    // The colour has its own step, so if it fails the label is still printed, in the colour
    // selected before.
    Step([&] { pictures.build.SetTextColor(TableColour(label.colour)); });
    Step([&] {
        QString text = QString::fromStdString(label.text);
        double lx = label.x;
        if (label.centred) {
            // The width comes from the font in diceRotate, not from the font the label is printed
            // in. With widthLimit set, a text 57 wide is printed and one of 58 is blanked.
            const double width = pictures.diceRotate.GetTextExtent(text).width();
            if (label.widthLimit && width > 57) text.clear();
            lx = CentredAnchorX(label.x, width);
        }
        PrintRotatedText(pictures, 0, text, LayoutX(lx, label.y), LayoutY(lx, label.y),
                         label.arial ? QStringLiteral("Arial") : TableFont(),
                         PixelRound(g.TableScaleX * label.height), label.weight,
                         LabelEscapement(label.angleOffset), label.italic, false, false);
    });
}

void PrintLineBetLabels(TablePictures& pictures, bool rightEnd) {
    for (const LayoutLabel& label : LineBetLabels(rightEnd)) PrintLabel(pictures, label);
}

void PrintPropositionTexts(TablePictures& pictures) {
    // Layout 1 measures its payoff texts at 8 points, and nothing sets the size back.
    if (gs().PropBetsLayout == 1) Step([&] { pictures.diceRotate.SelectFont(WindowFont(8)); });
    for (const LayoutLabel& label : PropositionTexts()) PrintLabel(pictures, label);
    PrintLabel(pictures, SwitchLabel());
}

void DrawFieldNumbers(TablePictures& pictures) {
    const GameState& g = gs();
    Picture& build = pictures.build;
    // Fetched outside the inner steps: a failure here ends the whole function, and the step around
    // it in DrawTable records it.
    const ColorRef colour = TableColour(23);
    build.SetTextColor(colour);
    for (const FieldMark& mark : FieldNumberMarks()) {
        Step([&] {
            // A mark is either a text or a ring. The return leaves only this step, and the loop
            // goes on with the next mark.
            if (!mark.ring) {
                PrintRotatedText(pictures, 0, QString::fromStdString(mark.text),
                                 LayoutX(mark.x, mark.y), LayoutY(mark.x, mark.y), TableFont(),
                                 PixelRound(g.TableScaleX * mark.height), FW_NORMAL,
                                 LabelEscapement(0), false, false, false);
                return;
            }
            LayoutPen pen(build);
            pen.Pen(1, colour);
            // With the null brush only the outline is drawn, so what lies inside the ring stays
            // visible.
            build.SelectBrush(NullBrush());
            build.CircleF(LayoutX(mark.x, mark.y), LayoutY(mark.x, mark.y), g.TableScaleX * 20);
        });
    }
}

void DrawSlotFigure(TablePictures& pictures) {
    Picture& build = pictures.build;
    LayoutPen pen(build);
    pen.Pen(1, TableColour(1));
    // A box from (599, 53) to (648, 63) with a thick bar at half height, 5 units short of each
    // end. Each corner is mapped with both its coordinates because the table may be turned, and
    // each LineToF goes on from the last end point.
    build.LineF(LayoutX(599, 53), LayoutY(599, 53), LayoutX(648, 53), LayoutY(648, 53));
    build.LineToF(LayoutX(648, 63), LayoutY(648, 63));
    build.LineToF(LayoutX(599, 63), LayoutY(599, 63));
    build.LineToF(LayoutX(599, 53), LayoutY(599, 53));
    pen.Pen(3, TableColour(1));
    build.LineF(LayoutX(604, 58), LayoutY(604, 58), LayoutX(643, 58), LayoutY(643, 58));
}

struct RackPoint {
    int sprite, x, y;
};
// One seat's rail in layout units: five checks, the centres of four stack markers, and the factors
// that turn ChipRadius into the point size of the marker figures, for one digit and for anything
// longer.
struct SeatRack {
    RackPoint checks[5];
    int markers[4][2];
    double oneDigit, other;
};

// Indexed by seat - 1. The last two seats list their sprites from 5 down to 1, so the sprite must
// be read from the entry and not taken from its position.
constexpr SeatRack kRacks[8] = {
    {{{1, 98, 66}, {2, 79, 83}, {3, 63, 103}, {4, 52, 126}, {5, 45, 151}},
     {{157, 17}, {88, 40}, {37, 93}, {16, 164}},
     1.1,
     0.9},
    {{{1, 44, 290}, {2, 44, 315}, {3, 44, 340}, {4, 45, 365}, {5, 51, 390}},
     {{16, 242}, {16, 303}, {17, 366}, {36, 426}},
     1.1,
     0.9},
    {{{1, 145, 485}, {2, 170, 491}, {3, 195, 493}, {4, 220, 493}, {5, 245, 493}},
     {{78, 479}, {128, 509}, {195, 521}, {256, 521}},
     1.2,
     1.0},
    {{{1, 375, 493}, {2, 400, 493}, {3, 425, 493}, {4, 450, 493}, {5, 475, 493}},
     {{324, 521}, {380, 521}, {436, 521}, {492, 521}},
     1.2,
     1.0},
    {{{1, 773, 493}, {2, 798, 493}, {3, 823, 493}, {4, 848, 493}, {5, 873, 493}},
     {{722, 521}, {778, 521}, {834, 521}, {890, 521}},
     1.2,
     1.0},
    {{{1, 1003, 493}, {2, 1028, 493}, {3, 1053, 493}, {4, 1078, 491}, {5, 1103, 485}},
     {{952, 521}, {1014, 521}, {1076, 520}, {1135, 502}},
     1.2,
     1.0},
    {{{5, 1204, 290}, {4, 1204, 315}, {3, 1204, 340}, {2, 1202, 365}, {1, 1197, 390}},
     {{1189, 459}, {1221, 407}, {1232, 345}, {1232, 282}},
     1.2,
     1.0},
    {{{5, 1149, 66}, {4, 1169, 83}, {3, 1185, 103}, {2, 1196, 126}, {1, 1203, 151}},
     {{1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}},
     1.2,
     1.0},
};

void DrawPlayerPositions(TablePictures& pictures) {
    GameState& g = gs();
    Picture& build = pictures.build;
    build.SetTextColor(0);
    // One font serves all the markers; only its height is changed for each slot.
    GdiFont font = WindowFont(9);
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        const SeatRack& rack = kRacks[seat - 1];
        for (const RackPoint& c : rack.checks) {
            Step([&] { DrawCheckAtSpot(pictures, build, c.x, c.y, c.sprite, g.CheckStyle); });
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const double mx = rack.markers[slot - 1][0];
            const double my = rack.markers[slot - 1][1];
            // The marker goes down before its figure, which would otherwise be covered.
            Step([&] { DrawCheckAtSpot(pictures, build, mx, my, 7, g.CheckStyle); });
            Step([&] {
                // RailStacks holds the shown number plus 100, so 109 shows 9 and takes the
                // one-digit size, while 110 shows 10 and takes the other. At seat 1 with a
                // ChipRadius of 10 that is 11 points against 9.
                const double points =
                    g.ChipRadius * (g.RailStacks(seat, slot) <= 109 ? rack.oneDigit : rack.other);
                font.height = -CharHeightFromPoints(points);
            });
            Step([&] {
                const QString text =
                    QString::number(static_cast<long long>(g.RailStacks(seat, slot)) - 100);
                const GdiFont old = build.SelectFont(font);
                const QSize extent = build.GetTextExtent(text);
                // Half the text's extent is taken off so that the figure is centred on the marker.
                build.TextOutF(LayoutX(mx, my) - extent.width() / 2,
                               LayoutY(mx, my) - extent.height() / 2, text);
                build.SelectFont(old);
            });
        }
    }
}

void DrawDealerRack(TablePictures& pictures) {
    static constexpr int kSprites[15] = {1, 1, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 1, 1};
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 15; ++column) {
            Step([&] {
                // Columns run from x 456 to 792 and the two rows lie at y -3 and 21. The sprites
                // mirror around column 8, at x 624.
                DrawCheckAtSpot(pictures, pictures.build, 432 + 24 * column, 24 * row - 27,
                                kSprites[column - 1], gs().CheckStyle);
            });
        }
    }
}

void DrawToolLammers(TablePictures& pictures) {
    const GameState& g = gs();
    struct Tool {
        int x, cell;
    };
    static constexpr Tool kTools[6] = {{368, 1}, {388, 2}, {408, 3}, {839, 1}, {859, 2}, {879, 3}};
    const int r = g.LammerRadius;
    for (const Tool& t : kTools) {
        int left = 0;
        int top = 0;
        Step([&] {
            // Turns the layout point (x, 16) by the table's angle, then takes off the radius to
            // get from the lammer's centre to its top left corner.
            left = PixelRound(t.x * g.TableScaleCosX + 16 * g.TableScaleSinY - r + g.TableOriginX);
            top = PixelRound(16 * g.TableScaleCosY - t.x * g.TableScaleSinX - r + g.TableOriginY);
        });
        Step([&] {
            // Cell 0 of the sheet is the mask: the AND blackens the lammer's shape, and the
            // exclusive or below then puts the picture into that black.
            pictures.build.BitBlt(left, top, 2 * r, 2 * r, pictures.lammers, 1, 1, SRCAND);
        });
        Step([&] {
            // Cells are 2 * r wide after a one pixel margin: with r = 8, cell 3 starts at 49.
            pictures.build.BitBlt(left, top, 2 * r, 2 * r, pictures.lammers, 2 * t.cell * r + 1, 1,
                                  SRCINVERT);
        });
    }
    int x = 0;
    int y = 0;
    Step([&] { x = PixelRound(624 * g.TableScaleCosX + 492 * g.TableScaleSinY + g.TableOriginX); });
    Step([&] { y = PixelRound(492 * g.TableScaleCosY - 624 * g.TableScaleSinX + g.TableOriginY); });
    Step([&] {
        // The badge's corner lies 26 pixels left of and 13 above the mapped point (624, 492),
        // whatever the table's scale.
        pictures.recorderLeft = x - 26;
        pictures.recorderTop = y - 13;
    });
}

}  // namespace

// Any toTable but 0 prints on the table picture instead of build. The text takes the colour
// already set on the target, and the target's earlier font is put back afterwards.
void PrintRotatedText(TablePictures& pictures, int toTable, const QString& text, double x, double y,
                      const QString& fontName, int height, int weight, int escapement, bool italic,
                      bool underline, bool strikeOut) {
    Picture& target = toTable != 0 ? pictures.table : pictures.build;
    const GdiFont old = target.SelectFont(
        CreateFontA(height, escapement, weight, italic, underline, strikeOut, fontName));
    target.TextOutF(x, y, text);
    target.SelectFont(old);
}

// Here x and y are the check's centre in pixels; DrawCheckAtSpot takes layout units instead. The
// sheet must be laid out for the current ChipRadius, since the cell is found from it: radius 10
// and check 3 read from column 61.
void DrawCheckAtPoint(const TablePictures& pictures, Picture& target, int x, int y, int check) {
    const int r = gs().ChipRadius;
    target.BitBlt(x - r, y - r, 2 * r, 2 * r, pictures.checks, 1, 1, SRCAND);
    target.BitBlt(x - r, y - r, 2 * r, 2 * r, pictures.checks, 2 * check * r + 1, 1, SRCINVERT);
}

void DrawCheckAtSpot(const TablePictures& pictures, Picture& target, double lx, double ly,
                     int check, int /*style*/) {
    const GameState& g = gs();
    const int r = g.ChipRadius;
    // The radius is taken off before rounding, so the corner is rounded once from the exact
    // position.
    const int left = PixelRound(ly * g.TableScaleSinY + lx * g.TableScaleCosX - r + g.TableOriginX);
    const int top = PixelRound(ly * g.TableScaleCosY - lx * g.TableScaleSinX - r + g.TableOriginY);
    target.BitBlt(left, top, 2 * r, 2 * r, pictures.checks, 1, 1, SRCAND);
    target.BitBlt(left, top, 2 * r, 2 * r, pictures.checks, 2 * check * r + 1, 1, SRCINVERT);
}

// Tiles the whole target from its top left corner. The AND keeps black areas black and tints the
// rest, so the caller must have painted the base colour first. Tiles in the sheet are stacked
// downwards, tile n starting at n * kTextureTile.
void LayTexture(TablePictures& pictures, Picture& target, int tile) {
    const int height = target.Height();
    const int width = target.Width();
    for (int y = 0; y <= height; y += kTextureTile) {
        for (int x = 0; x <= width; x += kTextureTile) {
            Step([&] {
                // Worked out in 64 bits so that a huge tile number is caught and raised as an
                // overflow; the step records it and that tile is not drawn.
                const std::int64_t sourceY = static_cast<std::int64_t>(kTextureTile) * tile;
                if (sourceY > std::numeric_limits<std::int32_t>::max())
                    Raise(ErrorNumber::Overflow);
                target.BitBlt(x, y, kTextureTile, kTextureTile, pictures.texture, 0,
                              static_cast<int>(sourceY), SRCAND);
            });
        }
    }
}

void DrawTable(TablePictures& pictures) {
    GameState& g = gs();
    // A call made while a drawing is running returns at once, as does one made before the table
    // has a width.
    if (g.TableDrawBusy != 0 || g.TableDrawWidth == 0) return;
    g.TableDrawBusy = -1;
    // The view commands keep the width within 500 to 5000; a game file may hold anything.
    // A width beyond the widest table (or below nothing) is recorded and drawn at the
    // nearest width the view allows, so that a bad file cannot make the drawing endless.
    if (g.TableDrawWidth > kMaxTableWidth || g.TableDrawWidth < 0) {
        RecordError(RunTimeError(ErrorNumber::InvalidProcedureCall), kWhere);
        // The corrected width is stored in the game state, so later readings see it too.
        g.TableDrawWidth = g.TableDrawWidth < 0 ? kMinTableWidth : kMaxTableWidth;
    }
    const TableDrawSeams& seams = tableDrawSeams();
    Picture& build = pictures.build;
    Picture& layer = pictures.hotspots;

    // These come first because the steps below place and size things by the scale products and
    // ChipRadius.
    Step([] { SetTableScaleProducts(); });
    Step([] { SetSpriteSizes(); });
    Step([&] { CallSeam(seams.DrawChecksNDice, pictures); });
    Step([&] {
        // Each drawing empties the key-in text. With a radius of 10 the box is 50 wide with size
        // 8; below a radius of 6 the size stays at 4.
        pictures.keyIn.text.clear();
        pictures.keyIn.width = 5 * g.ChipRadius;
        if (g.ChipRadius < 6) {
            pictures.keyIn.fontSize = 4;
            pictures.keyIn.height = 4;
        } else {
            pictures.keyIn.fontSize = g.ChipRadius - 2;
            pictures.keyIn.height = g.ChipRadius - 2;
        }
    });
    pictures.checkRingTimer = false;

    // Floor, then the table's shape cut out in black.
    Step([&] { build.Clear(TableColour(4)); });
    // A texture number of 0 or less leaves the plain colour. The floor's texture must come before
    // the outline cuts out its black shape.
    if (g.Textures(4) > 0) LayTexture(pictures, build, g.Textures(4));
    Step([&] { DrawTableOutline(pictures, kOutlineOnBuild, 0); });

    // Felt layer, merged into the black table shape by exclusive or.
    Step([&] { DrawTableRail(pictures, kRailFeltLayer, 0); });
    Step([&] { DrawLayoutLines(pictures, kFillMask, TableColour(48)); });
    if (g.Textures(0) > 0) LayTexture(pictures, layer, g.Textures(0));
    if (g.Spotlight != 0) Step([&] { CallSeam(seams.DrawTableSpotlight, pictures); });
    // Exclusive or with black changes nothing, so the felt appears where build is black and the
    // floor stays where the layer is black. Overlapping colours would mix.
    Step([&] { build.BitBlt(0, 0, layer.Width(), layer.Height(), layer, 0, 0, SRCINVERT); });
    Step([&] { DrawSlotFigure(pictures); });

    // Rail layer, merged into the black rail band by inclusive or.
    Step([&] { DrawTableOutline(pictures, kOutlineOnHitMap, TableColour(3)); });
    Step([&] { DrawTableRail(pictures, kRailHitMap, TableColour(3)); });
    Step([&] { DrawLayoutAreas(pictures, kGroovesRailLayer); });
    if (g.Textures(2) > 0) LayTexture(pictures, layer, g.Textures(2));
    Step([&] { build.BitBlt(0, 0, layer.Width(), layer.Height(), layer, 0, 0, SRCPAINT); });

    Step([&] { DrawLayoutDice(pictures); });
    Step([&] { DrawLayoutLines(pictures, kStrokeBuild, TableColour(1)); });
    // Comes after both merges, which used the hotspots picture as their working layer.
    Step([&] { CallSeam(seams.DrawTableHotspots, pictures); });

    PrintLineBetLabels(pictures, false);
    PrintPropositionTexts(pictures);
    PrintLineBetLabels(pictures, true);
    Step([&] { DrawFieldNumbers(pictures); });
    DrawPlayerPositions(pictures);
    DrawDealerRack(pictures);
    DrawToolLammers(pictures);

    if (g.StatusBoxLayout == 98 || g.StatusBoxLayout == 99) {
        Step([&] { CallSeam(seams.PlaceStatusBoxesNearPlayers, pictures); });
    }
    g.Die1X = 0;
    Step([&] { CallSeam(seams.PositionBetEntryBox, pictures); });
    // The busy mark is still set here, so a DrawTable call made while the table is being shown
    // does nothing.
    Step([&] { CallSeam(seams.ShowTable, pictures); });
    g.TableDrawBusy = 0;
    // Switched off near the start of the drawing, and back on only when there are players.
    if (g.PlayerCount > 0) pictures.checkRingTimer = true;
}

}  // namespace kv
