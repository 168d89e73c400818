#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/run_time_error.h"
#include "table/layout_dice.h"
#include "table/layout_pen.h"
#include "table/table_shapes.h"
#include "table_drawing_fixture.h"

namespace kv {
namespace {

using test::TableDrawing;

constexpr ColorRef kFeltInside = RGB(0, 110, 60);

ColorRef Item(int item) { return TableColour(item); }

TEST_F(TableDrawing, WidthZeroDoesNothing) {
    int calls = 0;
    tableDrawSeams().ShowTable = [&](TablePictures&) { ++calls; };
    pictures.SetTableSize(100, 80);
    pictures.build.Clear(RGB(1, 2, 3));
    pictures.checkRingTimer = true;
    gs().TableDrawWidth = 0;
    DrawTable(pictures);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pictures.build.GetPixel(50, 40), RGB(1, 2, 3));
    EXPECT_TRUE(pictures.checkRingTimer);
    EXPECT_EQ(gs().TableDrawBusy, 0);
}

TEST_F(TableDrawing, CallsTheNeighboursInOrderAndDropsACallWhileDrawing) {
    std::vector<std::string> order;
    TableDrawSeams& s = tableDrawSeams();
    s.DrawChecksNDice = [&](TablePictures&) { order.push_back("sprites"); };
    s.DrawTableSpotlight = [&](TablePictures&) { order.push_back("spotlight"); };
    s.DrawTableHotspots = [&](TablePictures& p) {
        order.push_back("hotspots");
        DrawTable(p);  // arrives while drawing: returns at once
    };
    s.PlaceStatusBoxesNearPlayers = [&](TablePictures&) { order.push_back("boxes"); };
    s.PositionBetEntryBox = [&](TablePictures&) { order.push_back("keyin"); };
    s.ShowTable = [&](TablePictures&) {
        order.push_back("show");
        EXPECT_EQ(gs().Die1X, 0);
        EXPECT_NE(gs().TableDrawBusy, 0);
    };
    gs().Die1X = 300;
    gs().Spotlight = 0;
    gs().StatusBoxLayout = 95;
    gs().PlayerCount = 0;
    Draw(1248, 0, 1400, 700);
    EXPECT_EQ(order, (std::vector<std::string>{"sprites", "hotspots", "keyin", "show"}));
    EXPECT_EQ(gs().TableDrawBusy, 0);
    EXPECT_FALSE(pictures.checkRingTimer);

    order.clear();
    gs().Spotlight = 2;
    gs().StatusBoxLayout = 98;
    gs().PlayerCount = 1;
    Draw(1248, 0, 1400, 700);
    EXPECT_EQ(order, (std::vector<std::string>{"sprites", "spotlight", "hotspots", "boxes", "keyin",
                                               "show"}));
    EXPECT_TRUE(pictures.checkRingTimer);
}

// The status boxes are placed beside their seats again for the placements 98 and 99 only.
TEST_F(TableDrawing, StatusBoxesNearThePlayersFollowEveryDrawing) {
    int placed = 0;
    tableDrawSeams().PlaceStatusBoxesNearPlayers = [&](TablePictures&) { ++placed; };
    for (int layout = 93; layout <= 100; ++layout) {
        placed = 0;
        gs().StatusBoxLayout = layout;
        Draw(624, 0, 300, 200);
        EXPECT_EQ(placed, layout == 98 || layout == 99 ? 1 : 0) << layout;
    }
}

TEST_F(TableDrawing, KeyInBoxFollowsTheCheckSize) {
    struct Case {
        int width, boxWidth, height;
        double font;
    };
    // Radius 11, 6, 4, and 5 and 7 either side of the smallest radius with a size of its own.
    for (const Case c : {Case{1248, 55, 9, 9}, Case{624, 30, 4, 4}, Case{500, 20, 4, 4},
                         Case{567, 25, 4, 4}, Case{794, 35, 5, 5}}) {
        pictures.keyIn.text = "12";
        Draw(c.width, 0, 300, 200);
        EXPECT_TRUE(pictures.keyIn.text.empty());
        EXPECT_EQ(pictures.keyIn.width, c.boxWidth);
        EXPECT_EQ(pictures.keyIn.height, c.height);
        EXPECT_EQ(pictures.keyIn.fontSize, c.font);
    }
}

TEST_F(TableDrawing, ColoursAtKnownSpotsAtEveryWidthAngleAndLayout) {
    gs().ColorTable(48) = static_cast<Colour>(kFeltInside);
    gs().Spotlight = 0;
    for (int width : {500, 624, 1248, 2000}) {
        for (int angle : {0, 30, 90}) {
            for (int layout = 1; layout <= 4; ++layout) {
                gs().PropBetsLayout = layout;
                LastErrorText().clear();
                DrawWhole(width, angle);
                SCOPED_TRACE(std::to_string(width) + " at " + std::to_string(angle) + " layout " +
                             std::to_string(layout));
                EXPECT_EQ(LastErrorText(), "");
                EXPECT_EQ(pictures.build.GetPixel(0, 0), Item(4));  // floor
                EXPECT_EQ(At(300, 452), Item(0));                   // felt outside
                EXPECT_EQ(At(480, 280), kFeltInside);               // Come
                EXPECT_EQ(At(765, 380), kFeltInside);               // Don't Pass Bar
                EXPECT_EQ(At(550, 180), Item(1));                   // number boxes' side
                EXPECT_EQ(At(620, 58), Item(1));                    // the slot figure's bar
                if (width >= 1248) {
                    EXPECT_EQ(At(624, 55), Item(0));
                }  // inside its frame
                EXPECT_EQ(At(624, 300), layout == 3 || layout == 4 ? kFeltInside : Item(1));
                if (width >= 1248) {
                    EXPECT_EQ(At(1, 300), 0u);  // rail rim, black
                }
                const ColorRef groove = At(16, 300);
                EXPECT_GT(RedOf(groove), BlueOf(groove));  // tan, textured
                EXPECT_GT(RedOf(groove), 100);
            }
        }
    }
}

// Textures darken their colours texel by texel (AND), tiles aligned to the picture's
// corner and unturned: the floor by Textures(4), the felt by Textures(0) (both felt
// colours), the rail and its grooves by Textures(2); 0 is a plain colour.
TEST_F(TableDrawing, TexturesLieOverTheirColoursAlignedToThePicture) {
    GameState& g = gs();
    g.Spotlight = 0;
    g.ColorTable(0) = static_cast<Colour>(RGB(40, 200, 120));   // felt outside the figures
    g.ColorTable(48) = static_cast<Colour>(RGB(20, 180, 250));  // felt inside
    g.ColorTable(2) = static_cast<Colour>(RGB(230, 160, 90));   // grooves
    g.ColorTable(3) = static_cast<Colour>(RGB(150, 110, 60));   // rail
    g.ColorTable(4) = static_cast<Colour>(RGB(250, 250, 250));  // floor
    auto texel = [&](int tile, int x, int y) {
        return pictures.texture.GetPixel(x % 56, 56 * tile + y % 56);
    };
    struct Spot {
        double x, y;
        int colour, textureEntry;
    };
    const Spot spots[] = {
        {300, 452, 0, 0}, {480, 280, 48, 0}, {16, 300, 2, 2}, {29.5, 300, 3, 2}, {1, 300, 3, 2}};
    for (auto [felt, rail, floor] :
         {std::tuple{5, 7, 3}, std::tuple{0, 0, 0}, std::tuple{15, 1, 9}}) {
        g.Textures(0) = felt;
        g.Textures(2) = rail;
        g.Textures(4) = floor;
        const int tiles[5] = {felt, 0, rail, 0, floor};
        DrawWhole(1248, 30);
        const std::string where =
            std::to_string(felt) + "/" + std::to_string(rail) + "/" + std::to_string(floor);
        for (auto [x, y] : {std::pair{0, 0}, {61, 7}, {130, 500}}) {
            const ColorRef expected = floor > 0 ? (Item(4) & texel(floor, x, y)) : Item(4);
            EXPECT_EQ(pictures.build.GetPixel(x, y), expected)
                << where << " floor " << x << " " << y;
        }
        for (const Spot& s : spots) {
            const PixelPoint p = LayoutPixel(s.x, s.y);
            const int tile = tiles[s.textureEntry];
            const ColorRef expected =
                tile > 0 ? (Item(s.colour) & texel(tile, p.x, p.y)) : Item(s.colour);
            EXPECT_EQ(pictures.build.GetPixel(p.x, p.y), expected)
                << where << " at " << s.x << ", " << s.y;
        }
    }
}

TEST_F(TableDrawing, LineWorkStaysInsideTheTable) {
    gs().PropBetsLayout = 2;
    for (int angle : {0, 30, 90}) {
        DrawWhole(1248, angle);
        const ColorRef line = Item(1);
        int lines = 0;
        for (int y = 0; y < pictures.build.Height(); ++y) {
            for (int x = 0; x < pictures.build.Width(); ++x) {
                if (pictures.build.GetPixel(x, y) != line) continue;
                ++lines;
                const PixelPoint l = PixelToLayout(x, y);
                ASSERT_GE(l.x, 56) << angle;  // the felt lies inside the grooves
                ASSERT_LE(l.x, 1191) << angle;
                ASSERT_GE(l.y, -20) << angle;
                ASSERT_LE(l.y, 480) << angle;
            }
        }
        EXPECT_GT(lines, 10000);
    }
}

TEST_F(TableDrawing, ATurnedTableIsTheUnturnedOneTurned) {
    gs().ColorTable(48) = static_cast<Colour>(kFeltInside);
    // Points well inside their areas, away from lines and texts.
    const double points[][2] = {{300, 452},  {480, 280}, {800, 370}, {16, 300},
                                {1231, 300}, {620, 140}, {200, 450}, {1100, 450},
                                {600, -10},  {90, 250},  {380, 440}, {900, 60}};
    std::vector<ColorRef> upright;
    DrawWhole(1248, 0);
    for (const auto& p : points) upright.push_back(At(p[0], p[1]));
    for (int angle : {30, 90, 180, 271}) {
        DrawWhole(1248, angle);
        for (std::size_t i = 0; i < upright.size(); ++i) {
            const ColorRef turned = At(points[i][0], points[i][1]);
            if (i == 3 || i == 4) {  // textured grooves: the tiles do not turn with the table
                EXPECT_GT(RedOf(turned), BlueOf(turned)) << angle << " " << i;
            } else {
                EXPECT_EQ(turned, upright[i]) << angle << " point " << i;
            }
        }
    }
}

TEST_F(TableDrawing, HitMapShapesCloseEveryRegionTheyBound) {
    // The hit-test map's sequence of shapes; a flood fill from one area must not reach
    // its neighbours. The number boxes' zones, the Don't Come Bar boxes and the centre
    // box's first row (Over 7 beside Under 7 in layout 2 without the Midway box) come
    // closest to opening at the largest width.
    struct Seed {
        double x, y;
        ColorRef code;
    };
    const std::vector<Seed> seeds = {
        {425, 273, 45},
        {425, 344, 49},
        {425, 410, 43},
        {425, 379, 46},
        {185, 115, 48},
        {823, 273, 45},
        {1090, 170, 46},
        {1050, 115, 1048},
        // The zones of the 4 box and of the right end's 10 box, top to bottom.
        {253, 50, 4001},
        {253, 100, 4002},
        {253, 138, 4003},
        {253, 156, 4004},
        {253, 180, 4005},
        {253, 203, 4006},
        {267, 221, 31},
        {995, 50, 1001},
        {995, 100, 1002},
        {995, 138, 1003},
        {995, 156, 1004},
        {995, 180, 1005},
        {995, 203, 1006},
        {995, 221, 1007},
        // Each seat's stretch of each rail groove.
        {16, 189, 1000},
        {16, 267, 2000},
        {44, 151, 1001},
        {44, 290, 2001},
        {220, 521, 3000},
        {349, 521, 4000},
        {375, 493, 4001},
        {747, 521, 5000},
        {977, 521, 6000},
        {1232, 320, 7000},
        {1232, 188, 8000},
        {1204, 290, 7001}};
    struct Options {
        int layout;
        bool midway;
        std::vector<Seed> seeds;
    };
    std::vector<Options> options = {{1, true, seeds}, {2, false, seeds}};
    options[1].seeds.push_back({590, 192, 65});
    options[1].seeds.push_back({656, 192, 66});
    for (int width : {500, 1248, 5000}) {
        for (int angle : {0, 30, 90, 180, 270}) {
            for (const Options& o : options) {
                // Over 7 and Under 7 part only at the largest width, at any angle.
                if (o.layout == 2 && (width != 5000 || angle % 90 != 0 || angle >= 180)) continue;
                gs().PropBetsLayout = o.layout;
                gs().UseMidwayBet = o.midway ? -1 : 0;
                const int side = width + width / 4;
                const int height = angle % 180 == 0 ? width / 2 + width / 8 : side;
                pictures.hotspots.Resize(side, height, 0);
                gs().TableDrawWidth = width;
                SetTableAngle(angle);
                SetTableScaleProducts();
                CenterTable(TableWindowArea{double(side), double(height), 0, 0, 0}, 0);
                DrawTableOutline(pictures, kOutlineOnHitMap, kSpotRail);
                DrawTableRail(pictures, kRailHitMap, kSpotRail);
                DrawLayoutAreas(pictures, kGroovesHitMap);
                DrawLayoutLines(pictures, kStrokeHitMap, RGB(255, 255, 255));
                Picture& map = pictures.hotspots;
                const std::string where = std::to_string(width) + "/" + std::to_string(angle) +
                                          " layout " + std::to_string(o.layout);
                for (const Seed& s : o.seeds) {
                    const PixelPoint p = LayoutPixel(s.x, s.y);
                    ASSERT_EQ(map.GetPixel(p.x, p.y), 0u) << where << " " << s.code;
                    map.SelectBrush(CreateSolidBrush(s.code));
                    map.ExtFloodFill(p.x, p.y, 0, FLOODFILLSURFACE);
                }
                for (const Seed& s : o.seeds) {
                    EXPECT_EQ(map.GetPixel(LayoutPixel(s.x, s.y).x, LayoutPixel(s.x, s.y).y),
                              s.code)
                        << where << " " << s.code;
                }
                EXPECT_EQ(map.GetPixel(LayoutPixel(300, 452).x, LayoutPixel(300, 452).y), 0u)
                    << where;
                if (const char* folder = std::getenv("KV_TABLE_RENDERS")) {
                    map.Image().save(QStringLiteral("%1/map_w%2_a%3_l%4.png")
                                         .arg(folder)
                                         .arg(width)
                                         .arg(angle)
                                         .arg(o.layout));
                }
            }
        }
    }
}

// The options the layout's lines depend on.
struct LineOptions {
    int layout;
    bool big68, midway, fire;
    bool Corner() const { return big68 || midway; }
};

// A layout point that lies on a line, or clear of every line, by the mode (1 drawn,
// 2 hit-test map), the options and the angle.
struct LineProbe {
    double x, y;
    const char* what;
    std::function<bool(int mode, const LineOptions&, int angle)> on;
};

class LayoutLines : public TableDrawing {
public:
    void Apply(const LineOptions& o) {
        GameState& g = gs();
        g.PropBetsLayout = o.layout;
        g.UseBig68 = o.big68 ? -1 : 0;
        g.UseMidwayBet = o.midway ? -1 : 0;
        g.UseFireBet = o.fire ? -1 : 0;
    }
    // The colour at layout point (lx, ly) after the layout's lines are drawn in `mode` at
    // four times full size, in a small picture centred on the point.
    ColorRef LinesAt(int mode, int angle, double lx, double ly,
                     ColorRef colour = RGB(255, 255, 255)) {
        Picture& target = mode == kStrokeBuild ? pictures.build : pictures.hotspots;
        return PixelAfter(target, angle, lx, ly, [&] { DrawLayoutLines(pictures, mode, colour); });
    }
    // The colour at layout point (lx, ly) of `target` after `draw` at four times full
    // size, in a small picture centred on the point.
    ColorRef PixelAfter(Picture& target, int angle, double lx, double ly,
                        const std::function<void()>& draw) {
        target.Resize(33, 33, 0);
        target.Clear(0);
        GameState& g = gs();
        g.TableDrawWidth = 4 * 1248;
        SetTableAngle(angle);
        SetTableScaleProducts();
        g.TableOriginX = 0;
        g.TableOriginY = 0;
        const PixelPoint at = LayoutPixel(lx, ly);
        g.TableOriginX = 16 - at.x;
        g.TableOriginY = 16 - at.y;
        draw();
        return target.GetPixel(16, 16);
    }
    void Check(const std::vector<LineProbe>& probes, const std::vector<LineOptions>& options) {
        for (const LineOptions& o : options) {
            Apply(o);
            for (int angle : {0, 90, 180, 270}) {
                for (int mode : {kStrokeBuild, kStrokeHitMap}) {
                    for (const LineProbe& p : probes) {
                        const bool on = p.on(mode, o, angle);
                        const bool tab = mode == kStrokeHitMap && std::string(p.what) == "tab";
                        const ColorRef expected = !on   ? 0u
                                                  : tab ? kSpotPropSwitch
                                                        : RGB(255, 255, 255);
                        EXPECT_EQ(LinesAt(mode, angle, p.x, p.y), expected)
                            << p.what << " (" << p.x << ", " << p.y << ") mode " << mode
                            << " angle " << angle << " layout " << o.layout
                            << (o.big68 ? " big68" : "") << (o.midway ? " midway" : "")
                            << (o.fire ? " fire" : "");
                    }
                }
            }
        }
    }
};

constexpr int kDrawn = kStrokeBuild;
constexpr int kMap = kStrokeHitMap;

// Both ends of the layout: the outline, the Pass Line's inner edge, the Don't Pass Bar
// and the corner spot, the Come/Field edge, the number boxes' dividers and rules, and the
// tab under the centre box, at every quarter turn and every corner option.
TEST_F(LayoutLines, TheEndsAtEveryAngleAndCornerOption) {
    auto always = [](int, const LineOptions&, int) { return true; };
    auto drawnOnly = [](int mode, const LineOptions&, int) { return mode == kDrawn; };
    auto mapOnly = [](int mode, const LineOptions&, int) { return mode == kMap; };
    auto corner = [](int, const LineOptions& o, int) { return o.Corner(); };
    auto noCorner = [](int, const LineOptions& o, int) { return !o.Corner(); };
    auto big68 = [](int, const LineOptions& o, int) { return o.big68; };
    // Each row: the left end's point, the right end's x (0: none) and y, and when it is on.
    struct Pair {
        double left, right, y;
        const char* what;
        std::function<bool(int, const LineOptions&, int)> on;
    };
    const Pair pairs[] = {
        {400, 900, 101, "number boxes' top", drawnOnly},
        {200, 1050, 101, "Don't Come Bar box's top", always},
        {400, 900, 228, "number boxes' bottom", always},
        {113, 1134, 250, "outer edge", always},
        {300, 900, 423, "Pass Line's outer edge", always},
        {496, 751, 300, "centre side", always},
        {550, 697, 170, "number boxes' centre side", always},
        {550, 697, 60, "hit zones above the numbers", mapOnly},
        // In the map the top of the Don't Come Bar box starts on its divider.
        {225.5, 0, 101, "map: Don't Come Bar box closed",
         [](int mode, const LineOptions&, int angle) { return mode == kDrawn || angle != 180; }},
        {1021.5, 0, 101, "map: right Don't Come Bar box closed",
         [](int mode, const LineOptions&, int angle) { return mode == kDrawn || angle == 180; }},
        {140, 1107, 250, "Pass Line's inner edge", always},
        {300, 900, 396, "Pass Line's inner edge along", always},
        {171, 1076, 200, "Don't Pass Bar's inner edge", always},
        {171, 1076, 330, "Don't Pass Bar turning the corner", noCorner},
        {198.5, 1048.5, 337.5, "corner diagonal", corner},
        {155, 1092, 310, "side strip's end", corner},
        {226, 1021, 380, "long strip's end", corner},
        {180, 1067, 319, "corner diagonal's upper part", corner},
        {215, 1032, 354, "corner diagonal's lower part", corner},
        {165.8, 0, 370.2, "Big 6 / Big 8 divider", big68},
        {1081.1, 0, 370.1, "right Big 6 / Big 8 divider", big68},
        {300, 900, 365, "Don't Pass Bar along", always},
        {300, 900, 294, "Come/Field edge", always},
        {185, 1062, 294, "Come/Field edge to the corner", noCorner},
        {145, 1103, 200, "thin rule", always},
        {145, 1103, 330, "thin rule down to the corner", noCorner},
        {300, 900, 392, "thin rule along", always},
        {400, 900, 131, "rule 131", always},
        {400, 900, 146, "rule 146", always},
        {400, 900, 213, "rule 213", always},
        {400, 900, 32, "map rule 32", mapOnly},
        {400, 900, 78, "map rule 78", mapOnly},
        {400, 900, 166, "map rule 166", mapOnly},
        {400, 900, 193, "map rule 193", mapOnly},
        // The drawn rules start at 226; in the map, on the divider (225 at 180 degrees).
        {225.5, 0, 146, "map: rule starts on the divider",
         [](int mode, const LineOptions&, int angle) { return mode == kMap && angle == 180; }},
        {620, 0, 466, "tab", always},
    };
    std::vector<LineProbe> probes;
    for (const Pair& p : pairs) {
        probes.push_back({p.left, p.y, p.what, p.on});
        if (p.right != 0) probes.push_back({p.right, p.y, p.what, p.on});
    }
    // The number box dividers: one unit further left at exactly 180 degrees; up to y 32
    // in the map.
    for (int k = 0; k <= 5; ++k) {
        for (int right = 0; right <= 1; ++right) {
            const double x = (right ? 752 : 226) + 54 * k;
            probes.push_back(
                {x, 180, "divider", [](int, const LineOptions&, int a) { return a != 180; }});
            probes.push_back({x - 1, 180, "divider at 180",
                              [](int, const LineOptions&, int a) { return a == 180; }});
            probes.push_back({x, 50, "divider in the map", [](int mode, const LineOptions&, int a) {
                                  return mode == kMap && a != 180;
                              }});
            probes.push_back(
                {x - 1, 50, "divider in the map at 180",
                 [](int mode, const LineOptions&, int a) { return mode == kMap && a == 180; }});
        }
    }
    Check(probes, {{1, true, true, true},
                   {1, false, true, true},
                   {1, true, false, true},
                   {1, false, false, true}});
}

// The centre box's frame, rows and divider in every proposition layout.
TEST_F(LayoutLines, TheCentreBoxOfEveryLayout) {
    auto rows = [](const LineOptions& o) -> std::vector<int> {
        switch (o.layout) {
            case 1: {
                std::vector<int> r = {219, 258, 297, 336, 375, 414};
                if (o.fire) r.insert(r.begin(), 180);
                return r;
            }
            case 2: {
                std::vector<int> r = {205, 230, 255, 280, 305, 330, 355, 380, 405};
                if (o.big68 && o.midway) r.insert(r.begin(), 180);
                return r;
            }
            case 3:
                return {202, 272, 317, 362, 407};
            case 4:
                return {317};
            default:
                return {};
        }
    };
    auto top = [](const LineOptions& o) {
        if (o.layout < 1 || o.layout > 4) return 0;
        const bool high =
            (o.layout == 1 && o.fire) || (o.layout == 2 && o.big68 && o.midway) || o.layout == 3;
        return high ? 131 : 179;
    };
    auto framed = [](int, const LineOptions& o, int) { return o.layout >= 1 && o.layout <= 4; };
    std::vector<LineProbe> probes = {
        {600, 131, "frame top 131",
         [top](int, const LineOptions& o, int) { return top(o) == 131; }},
        {600, 179, "frame top 179",
         [top](int, const LineOptions& o, int) { return top(o) == 179; }},
        {560, 300, "frame left", framed},
        {687, 300, "frame right", framed},
        {600, 453, "frame bottom", framed},
        {624, 300, "divider",
         [](int, const LineOptions& o, int) { return o.layout == 1 || o.layout == 2; }},
        {624, 240, "divider from 180",
         [](int, const LineOptions& o, int) { return o.layout == 2; }},
        {624, 440, "divider to 453", [](int, const LineOptions& o, int) { return o.layout == 2; }},
        {660, 430, "short rule", [](int, const LineOptions& o, int) { return o.layout == 2; }},
        {590, 430, "no rule left of the short one",
         [](int, const LineOptions&, int) { return false; }},
        // The drawn divider starts at 180; in the map it meets the frame's top at 179.
        {624, 179.5, "map: Over 7 and Under 7 apart",
         [](int mode, const LineOptions& o, int) {
             return mode == kMap && o.layout == 2 && !(o.big68 && o.midway);
         }},
        {620, 466, "tab", [](int, const LineOptions&, int) { return true; }},
    };
    for (int y : {180, 202, 205, 219, 230, 255, 258, 272, 280, 297, 305,
                  317, 330, 336, 355, 362, 375, 380, 405, 407, 414}) {
        probes.push_back({580, double(y), "row rule", [rows, y](int, const LineOptions& o, int) {
                              const std::vector<int> r = rows(o);
                              return std::find(r.begin(), r.end(), y) != r.end();
                          }});
    }
    Check(probes, {{1, true, true, true},
                   {1, true, true, false},
                   {2, true, true, false},
                   {2, true, false, true},
                   {2, false, true, true},
                   {2, false, false, false},
                   {3, false, true, false},
                   {4, true, false, true},
                   {0, true, true, true},
                   {5, false, false, true}});
}

// The C and E circles: boxes 23 units wide whose corner lies 11 units left of and above
// each anchor, aligned with the picture at every angle, so that the ring's leftmost
// pixel lies 44 pixels left of and 2 below the anchor's at four times full size.
TEST_F(LayoutLines, TheCAndECirclesAtEveryAngle) {
    const double left[8][2] = {{515, 251}, {513, 304}, {513, 359}, {515, 414},
                               {538, 265}, {539, 311}, {539, 354}, {538, 400}};
    const double right[8][2] = {{732, 251}, {734, 304}, {734, 359}, {732, 414},
                                {709, 265}, {708, 311}, {708, 354}, {709, 400}};
    const ColorRef white = RGB(255, 255, 255);
    for (const auto* side : {left, right}) {
        for (int i = 0; i < 8; ++i) {
            for (int angle : {0, 90, 180, 270}) {
                // The anchor at (60, 16) of a picture wide enough for the ring's left edge.
                Picture& build = pictures.build;
                LinesAt(kDrawn, angle, side[i][0], side[i][1]);
                build.Resize(80, 33, 0);
                gs().TableOriginX += 44;
                build.Clear(0);
                DrawLayoutLines(pictures, kDrawn, white);
                const std::string where = std::to_string(side[i][0]) + ", " +
                                          std::to_string(side[i][1]) + " at " +
                                          std::to_string(angle);
                EXPECT_EQ(build.GetPixel(16, 18), white) << where;
                EXPECT_EQ(build.GetPixel(20, 18), 0u) << where;
                EXPECT_EQ(build.GetPixel(12, 18), 0u) << where;
            }
        }
    }
}

// The table's outline, the rail's inner edge, both grooves of each side with their ends
// and the six seat dividers, as the hit-test map draws them (rail 996, felt and grooves
// black), at every quarter turn: points one unit either side of each edge.
TEST_F(LayoutLines, TheOutlineRailGroovesAndDividersAtEveryQuarterTurn) {
    // Pairs of points half a unit (two pixels) either side of an edge: the first on the
    // rail (996), the second on felt, groove or floor (black). An edge that a circle
    // makes (`arc`) lies where its box puts it: 2h + 1 units wide from h units left of
    // and above its centre's pixel, so at four times full size the circle has its centre
    // 0.375 units right of and below the layout centre at 0 degrees, radius h + 0.5; its
    // pairs stand 0.75 units either side of that edge, and one unit further apart at
    // the other angles, where the box's offset turns against the layout.
    struct Pair {
        double railX, railY, otherX, otherY;
        bool arc;
        const char* what;
    };
    const Pair pairs[] = {
        {600, -22.5, 600, -23.5, false, "raised edge"},
        {300, 0.5, 300, -0.5, false, "top edge"},
        {0.625, 175, -0.875, 175, true, "left edge, upper"},
        {0.625, 340, -0.875, 340, true, "left edge, lower"},
        {1247.125, 175, 1248.625, 175, true, "right edge, upper"},
        {1247.125, 340, 1248.625, 340, true, "right edge, lower"},
        {600, 536.125, 600, 537.625, true, "bottom edge"},
        {300, 30.5, 300, 31.5, false, "rail's top edge"},
        {1000, 30.5, 1000, 31.5, false, "rail's top edge, right"},
        {624, -17.875, 624, -16.375, true, "top bay"},
        {300, 478.3, 300, 476.8, true, "rail's bottom edge"},
        {624, 506.1, 624, 504.6, true, "bottom bay"},
        {58.125, 175, 59.625, 175, true, "rail's left edge, upper"},
        {58.125, 340, 59.625, 340, true, "rail's left edge, lower"},
        {1189.625, 175, 1188.125, 175, true, "rail's right edge, upper"},
        {1189.625, 340, 1188.125, 340, true, "rail's right edge, lower"},
        // The grooves: left 3 to 28 and 31 to 56, right 1191 to 1216 and 1219 to 1244,
        // bottom 480 to 505 and 508 to 533.
        {2.5, 250, 3.5, 250, false, "left outer groove, outside"},
        {28.5, 250, 27.5, 250, false, "left outer groove, inside"},
        {30.5, 250, 31.5, 250, false, "left inner groove, outside"},
        {56.5, 250, 55.5, 250, false, "left inner groove, inside"},
        {1190.5, 250, 1191.5, 250, false, "right inner groove, inside"},
        {1216.5, 250, 1215.5, 250, false, "right inner groove, outside"},
        {1218.5, 250, 1219.5, 250, false, "right outer groove, inside"},
        {1244.5, 250, 1243.5, 250, false, "right outer groove, outside"},
        {400, 479.5, 400, 480.5, false, "bottom inner groove, inside"},
        {400, 505.5, 400, 504.5, false, "bottom inner groove, outside"},
        {400, 507.5, 400, 508.5, false, "bottom outer groove, inside"},
        {400, 533.5, 400, 532.5, false, "bottom outer groove, outside"},
        // Their ends: square at 538 and 709 on the bottom and at 169 and 1078 on the top,
        // round about (513, 505) and (734, 505).
        {538.5, 520, 537.5, 520, false, "outer groove's end"},
        {708.5, 520, 709.5, 520, false, "right outer groove's end"},
        {169.5, 15, 168.5, 15, false, "top outer groove's end"},
        {1077.5, 15, 1078.5, 15, false, "right top outer groove's end"},
        {535.5, 492, 534, 492, true, "inner groove's round end"},
        {711.9, 492, 713.4, 492, true, "right inner groove's round end"},
        // The dividers, four pixels (one unit) wide, across a groove.
        {15.5, 228, 15.5, 229.5, false, "divider 2"},
        {43.5, 228, 43.5, 226.5, false, "divider 2, inner groove"},
        {1231.5, 228, 1231.5, 226.5, false, "divider 3"},
        {310, 520, 311.5, 520, false, "divider 5"},
        {310, 492, 308.5, 492, false, "divider 5, inner groove"},
        {938, 520, 939.5, 520, false, "divider 6"},
        {87.6, 449.4, 89, 450.8, false, "divider 1"},
        {1160.4, 449.4, 1161.8, 448, false, "divider 4"},
    };
    for (int angle : {0, 90, 180, 270}) {
        for (const Pair& p : pairs) {
            double dx = 0;
            double dy = 0;
            if (p.arc && angle != 0) {  // one more unit apart, half each way
                const double length = std::hypot(p.railX - p.otherX, p.railY - p.otherY);
                dx = 0.5 * (p.railX - p.otherX) / length;
                dy = 0.5 * (p.railY - p.otherY) / length;
            }
            for (bool rail : {true, false}) {
                const double x = rail ? p.railX + dx : p.otherX - dx;
                const double y = rail ? p.railY + dy : p.otherY - dy;
                const ColorRef at = PixelAfter(pictures.hotspots, angle, x, y, [&] {
                    DrawTableOutline(pictures, kOutlineOnHitMap, kSpotRail);
                    DrawTableRail(pictures, kRailHitMap, kSpotRail);
                    DrawLayoutAreas(pictures, kGroovesHitMap);
                });
                EXPECT_EQ(at, rail ? kSpotRail : 0u)
                    << p.what << (rail ? ", rail side" : ", other side") << " (" << x << ", " << y
                    << ") angle " << angle;
            }
        }
    }
}

// The mask of the felt inside the layout: the ends, the sixteen C and E circles, the
// centre frame and the tab filled; no number box rule, no inner edge.
TEST_F(LayoutLines, TheMaskFillsTheClosedFigures) {
    const ColorRef fill = RGB(9, 9, 9);
    struct Point {
        double x, y;
        bool filled;
    };
    std::vector<Point> points = {{300, 280, true},  {400, 160, true}, {400, 146, true},
                                 {140, 250, true},  {900, 280, true}, {850, 160, true},
                                 {620, 460, true},  // the tab
                                 {300, 452, false}, {620, 80, false}};
    const double circles[8][2] = {{515, 251}, {513, 304}, {513, 359}, {515, 414},
                                  {538, 265}, {539, 311}, {539, 354}, {538, 400}};
    for (const auto& c : circles) {
        points.push_back({c[0], c[1], true});
        points.push_back({1247 - c[0], c[1], true});
        points.push_back({c[0], c[1] - 14, false});
    }
    for (int layout : {1, 2, 3, 4, 0}) {
        gs().PropBetsLayout = layout;
        for (int angle : {0, 90, 180, 270}) {
            for (const Point& p : points) {
                EXPECT_EQ(LinesAt(kFillMask, angle, p.x, p.y, fill), p.filled ? fill : 0u)
                    << "(" << p.x << ", " << p.y << ") layout " << layout << " angle " << angle;
            }
            EXPECT_EQ(LinesAt(kFillMask, angle, 600, 300, fill), layout != 0 ? fill : 0u)
                << "centre box " << layout << " " << angle;
        }
    }
}

TEST_F(TableDrawing, LayoutLinesModes) {
    FullSizeView();
    const ColorRef white = RGB(255, 255, 255);
    pictures.hotspots.Clear(0);
    DrawLayoutLines(pictures, kStrokeHitMap, white);
    EXPECT_EQ(MapAt(400, 78), white);  // hit-zone line, map only
    EXPECT_EQ(MapAt(550, 50), white);
    EXPECT_EQ(MapAt(620, 466), kSpotPropSwitch);
    pictures.build.Clear(0);
    DrawLayoutLines(pictures, kStrokeBuild, white);
    const PixelPoint zone = LayoutPixel(400, 78);
    EXPECT_EQ(pictures.build.GetPixel(zone.x, zone.y), 0u);
    EXPECT_EQ(pictures.build.GetPixel(LayoutPixel(620, 466).x, LayoutPixel(620, 466).y), white);
    pictures.hotspots.Clear(0);
    DrawLayoutLines(pictures, kFillMask, RGB(9, 9, 9));
    EXPECT_EQ(MapAt(300, 280), RGB(9, 9, 9));
    EXPECT_EQ(MapAt(400, 160), RGB(9, 9, 9));  // filled, no number box rules
    EXPECT_EQ(MapAt(620, 460), RGB(9, 9, 9));  // the tab filled with the brush
    pictures.hotspots.Clear(0);
    DrawLayoutLines(pictures, 4, white);
    DrawTableOutline(pictures, 3, white);
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 1300; x += 7) ASSERT_EQ(pictures.hotspots.GetPixel(x, y), 0u);
    }
}

TEST_F(TableDrawing, OutlineAndRailModes) {
    FullSizeView();
    const ColorRef mark = RGB(7, 7, 7);
    // The rail layer of the felt: cleared, the felt in ColorTable(0) whatever the colour.
    pictures.hotspots.Clear(mark);
    DrawTableRail(pictures, kRailFeltLayer, RGB(1, 2, 3));
    EXPECT_EQ(MapAt(300, 300), Item(0));
    EXPECT_EQ(MapAt(10, 300), 0u);  // cleared outside the felt
    // The outline on the hit map clears first; the rail in mode 2 only blackens the felt.
    pictures.hotspots.Clear(mark);
    DrawTableOutline(pictures, kOutlineOnHitMap, kSpotRail);
    EXPECT_EQ(pictures.hotspots.GetPixel(0, 0), 0u);
    EXPECT_EQ(MapAt(300, 300), kSpotRail);
    EXPECT_EQ(MapAt(600, -20), kSpotRail);  // the raised edge behind the dealer
    DrawTableRail(pictures, kRailHitMap, kSpotRail);
    EXPECT_EQ(MapAt(300, 300), 0u);
    EXPECT_EQ(MapAt(10, 300), kSpotRail);
    EXPECT_EQ(MapAt(624, 10), 0u);  // the felt's bay in front of the dealer
    // The grooves: black with rail-coloured edges in the map, never clearing the picture.
    DrawLayoutAreas(pictures, kGroovesHitMap);
    EXPECT_EQ(MapAt(16, 300), 0u);
    EXPECT_EQ(MapAt(29.5, 300), kSpotRail);
    EXPECT_EQ(MapAt(300, 300), 0u);
    EXPECT_EQ(pictures.hotspots.GetPixel(0, 0), 0u);
}

// The centre box's texts are measured in the window's font, 9 points bold, until the
// first drawing of proposition layout 1 sets it to 8 points for good: "10000 to 1" is
// 59 pixels wide at 9 points and 53 at 8, so a hop bet paying that shows only from then
// on (the limit is 57).
TEST_F(TableDrawing, PayoffTextsAreMeasuredAtNinePointsUntilLayoutOneHasBeenDrawn) {
    const ColorRef payoffColour = RGB(1, 254, 3);
    gs().ColorTable(45) = static_cast<Colour>(payoffColour);
    for (int bet = 65; bet <= 83; ++bet) {
        // Too wide at either size, but for Hop 13.
        gs().Payoffs(1, bet) = Money::FromWhole(bet == 67 ? 10000 : 200000);
        gs().Payoffs(2, bet) = Money::FromWhole(-1);
        gs().Payoffs(3, bet) = Money::FromWhole(1);
    }
    auto payoffPixels = [&] {
        int n = 0;
        for (int y = 0; y < pictures.build.Height(); ++y) {
            for (int x = 0; x < pictures.build.Width(); ++x) {
                const ColorRef c = pictures.build.GetPixel(x, y);
                n += GreenOf(c) > 200 && RedOf(c) < 80 && BlueOf(c) < 80;  // smoothed text
            }
        }
        return n;
    };
    gs().PropBetsLayout = 2;
    Draw(1248, 0, 1300, 600);
    EXPECT_EQ(payoffPixels(), 0);
    gs().PropBetsLayout = 3;
    Draw(1248, 0, 1300, 600);
    gs().PropBetsLayout = 2;
    Draw(1248, 0, 1300, 600);
    EXPECT_EQ(payoffPixels(), 0);
    gs().PropBetsLayout = 1;
    Draw(1248, 0, 1300, 600);
    gs().PropBetsLayout = 2;
    Draw(1248, 0, 1300, 600);
    EXPECT_GT(payoffPixels(), 20);
}

// Labels follow the label rules: anchored at the view transform of their point, their
// height the rounded product of the factor and the scale, turned by the table's angle
// plus their offset (less 360 once above 360), in the table's face or Arial, at their
// weight. Each label below is printed again by hand into an empty picture, and its ink
// must be where the table has its colour (text unsmoothed, so colours are exact).
TEST_F(TableDrawing, LabelsStandAtTheirPointsSizesAndAngles) {
    GameState& g = gs();
    g.TableFontName = "Liberation Serif";  // so that the Arial texts differ
    g.PropBetsLayout = 1;
    g.UseFireBet = 0;
    g.UseBig68 = -1;
    for (int bet = 52; bet <= 61; ++bet) {  // only the Seven's and Craps' payoffs show
        g.Payoffs(1, bet) = Money::FromWhole(bet == 58 || bet == 61 ? bet - 50 : 500000);
        g.Payoffs(2, bet) = Money::FromWhole(-1);
        g.Payoffs(3, bet) = Money::FromWhole(1);
    }
    g.ChipSpotY(1, 58) = 200;
    g.ChipSpotY(1, 61) = 230;
    struct Text {
        int item;
        const char* text;
        double x, y;
        int height, weight;
        bool italic, arial;
        int offset;
    };
    // "8 to 1" and "11 to 1" at 8 points bold are 29 and 35 pixels wide: centred on 624.
    // clang-format off
    const Text texts[] = {
        {13, "PASS LINE", 267, 397, 26, 400, false, false, 0},   {13, "PASS LINE", 140, 187, 26, 400, false, false, 270},
        {13, "PASS LINE", 848, 397, 26, 400, false, false, 0},   {13, "PASS LINE", 1108, 320, 26, 400, false, false, 90},
        {14, "COME", 270, 238, 47, 400, false, false, 0},        {14, "COME", 850, 238, 47, 400, false, false, 0},
        {19, "SIX", 339, 174, 21, 400, true, false, 13},         {19, "SIX", 811, 174, 21, 400, true, false, 13},
        {31, "6", 173, 311, 48, 400, false, false, 315},         {31, "6", 1022, 364, 48, 400, false, false, 45},
        {25, "Seven", 587, 182, 26, 400, false, false, 0},       {26, "Any Craps", 566, 219, 24, 100, false, false, 0},
        {45, "8 to 1", 624 - 14, 213, 14, 400, false, true, 0}, {45, "11 to 1", 624 - 17, 243, 14, 400, false, true, 0},
    };
    // clang-format on
    std::map<int, ColorRef> colours;
    for (const Text& t : texts) {
        colours[t.item] = RGB(3, 7 * t.item, 250 - t.item);
        g.ColorTable(t.item) = static_cast<Colour>(colours[t.item]);
    }
    TablePictures hand;
    for (int angle : {0, 90, 180, 270, 300}) {
        pictures.build.SetAntialiasing(false);
        DrawWhole(1248, angle);
        hand.build.Resize(pictures.build.Width(), pictures.build.Height(), 0);
        hand.build.SetAntialiasing(false);
        hand.build.Clear(0);
        for (const Text& t : texts) {
            int turn = angle + t.offset;
            if (turn > 360) turn -= 360;
            hand.build.SetTextColor(colours[t.item]);
            PrintRotatedText(
                hand, 0, QString::fromUtf8(t.text), LayoutX(t.x, t.y), LayoutY(t.x, t.y),
                t.arial ? QStringLiteral("Arial") : QStringLiteral("Liberation Serif"),
                PixelRound(t.height * g.TableScaleX), t.weight, turn * 10, t.italic, false, false);
        }
        std::map<ColorRef, long long> ink, matched, stray;
        std::vector<ColorRef> itemColours;
        for (const auto& entry : colours) itemColours.push_back(entry.second);
        auto isItem = [&](ColorRef c) {  // every item's colour has red 3
            return (c & 0xFF) == 3 &&
                   std::find(itemColours.begin(), itemColours.end(), c) != itemColours.end();
        };
        const QImage& mine = hand.build.Image();
        const QImage& drawn = pictures.build.Image();
        for (int y = 0; y < mine.height(); ++y) {
            const auto* m = reinterpret_cast<const QRgb*>(mine.constScanLine(y));
            const auto* d = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            for (int x = 0; x < mine.width(); ++x) {
                const ColorRef a = ColorRefFromRgb(m[x]);
                const ColorRef b = ColorRefFromRgb(d[x]);
                if (a != 0) ++ink[a];
                if (a != 0 && a == b) ++matched[a];
                if (b != a && isItem(b)) ++stray[b];
            }
        }
        for (const auto& [item, colour] : colours) {
            const std::string where =
                "item " + std::to_string(item) + " angle " + std::to_string(angle);
            EXPECT_GT(ink[colour], 30) << where;
            EXPECT_GE(matched[colour] * 100, ink[colour] * 97)
                << where << ": " << matched[colour] << " of " << ink[colour];
            EXPECT_LE(stray[colour] * 100, ink[colour] * 3)
                << where << ": " << stray[colour] << " stray";
        }
    }
}

// The rings round the Field's 2 and 12 (default payoffs, corner option set): radius 20
// units about (243, 335) and (462, 335) on the left end, (789, 335) and (1008, 335) on
// the right, one pixel wide in the Field's colour, round at every angle.
TEST_F(TableDrawing, FieldRingsAtEveryQuarterTurn) {
    const ColorRef field = RGB(3, 250, 200);
    gs().ColorTable(23) = static_cast<Colour>(field);
    for (int angle : {0, 90, 180, 270}) {
        DrawWhole(1248, angle);
        for (auto [x, y] : {std::pair{243, 335}, {462, 335}, {789, 335}, {1008, 335}}) {
            const double cx = LayoutX(x, y);
            const double cy = LayoutY(x, y);
            for (auto [dx, dy] : {std::pair{-20, 0}, {20, 0}, {0, -20}, {0, 20}}) {
                EXPECT_EQ(pictures.build.GetPixel(PixelRound(cx + dx), PixelRound(cy + dy)), field)
                    << "ring at (" << x << ", " << y << ") " << dx << " " << dy << " angle "
                    << angle;
            }
        }
    }
}

// The layout's texts are fixed: the language of the windows leaves the picture alone.
TEST_F(TableDrawing, TheLayoutIsTheSameInEveryLanguage) {
    gs().PropBetsLayout = 2;
    gs().Language = 0;
    DrawWhole(1248, 0);
    const QImage english = pictures.build.Image();
    for (int language = 1; language <= 5; ++language) {
        gs().Language = language;
        DrawWhole(1248, 0);
        EXPECT_TRUE(pictures.build.Image() == english) << language;
    }
}

TEST_F(TableDrawing, RotatedTextGoesToTheChosenPictureInItsOwnFont) {
    pictures.SetTableSize(200, 100);
    pictures.build.Clear(0);
    pictures.table.Clear(0);
    pictures.table.SetTextColor(RGB(255, 255, 255));
    const GdiFont before = pictures.table.CurrentFont();
    PrintRotatedText(pictures, 1, QStringLiteral("PASS"), 20, 20, QStringLiteral("Arial"), 26,
                     FW_NORMAL, 0, false, false, false);
    auto lit = [](const Picture& p) {
        int n = 0;
        for (int y = 0; y < p.Height(); ++y) {
            for (int x = 0; x < p.Width(); ++x) n += p.GetPixel(x, y) != 0u;
        }
        return n;
    };
    EXPECT_GT(lit(pictures.table), 50);
    EXPECT_EQ(lit(pictures.build), 0);
    EXPECT_EQ(pictures.table.CurrentFont(), before);  // the font is not kept
}

// A check goes down in two blits from picChecks: the mask (at 1, 1) with AND, then its
// cell (at 2 x check x r + 1, 1) with XOR, centred on a pixel or on a layout point.
TEST_F(TableDrawing, ChecksGoDownThroughTheirMaskAtAPixelOrALayoutPoint) {
    GameState& g = gs();
    g.ChipRadius = 10;
    const ColorRef white = RGB(255, 255, 255);
    // A sheet of five cells of 20 x 20: the mask black but for its top row, each check a
    // colour of its own but black on its top row.
    pictures.checks = Picture(2 * 6 * 10 + 2, 22, RGB(9, 9, 9));
    pictures.checks.FillRect(1, 1, 21, 21, 0);
    pictures.checks.FillRect(1, 1, 21, 2, white);
    for (int k = 1; k <= 5; ++k) {
        pictures.checks.FillRect(2 * k * 10 + 1, 1, 2 * k * 10 + 21, 21, RGB(40 * k, 200, 100));
        pictures.checks.FillRect(2 * k * 10 + 1, 1, 2 * k * 10 + 21, 2, 0);
    }
    Picture target(120, 100, white);
    auto expectCheckAt = [&](int left, int top, int check, const std::string& where) {
        EXPECT_EQ(target.GetPixel(left + 5, top), white) << where;  // kept by the mask
        EXPECT_EQ(target.GetPixel(left, top + 1), RGB(40 * check, 200, 100)) << where;
        EXPECT_EQ(target.GetPixel(left + 19, top + 19), RGB(40 * check, 200, 100)) << where;
        EXPECT_EQ(target.GetPixel(left - 1, top + 5), white) << where;
        EXPECT_EQ(target.GetPixel(left + 20, top + 5), white) << where;
        EXPECT_EQ(target.GetPixel(left + 5, top + 20), white) << where;
    };
    DrawCheckAtPoint(pictures, target, 50, 40, 3);
    expectCheckAt(40, 30, 3, "at a pixel");
    // Layout point (30, 20) at 1.5 pixels a unit, turned 90 degrees, origin (10, 90):
    // (10 + 30, 90 - 45), less the radius.
    target.Clear(white);
    g.TableDrawWidth = 1872;
    SetTableAngle(90);
    SetTableScaleProducts();
    g.TableOriginX = 10;
    g.TableOriginY = 90;
    DrawCheckAtSpot(pictures, target, 30, 20, 5, 7);
    expectCheckAt(30, 35, 5, "at a layout point");
}

TEST_F(TableDrawing, ErrorsAreRecordedAndTheDrawingGoesOn) {
    int shown = 0;
    tableDrawSeams().ShowTable = [&](TablePictures&) { ++shown; };
    // A texture number whose sheet row overflows 32 bits.
    gs().Textures(0) = 40000000;
    Draw(624, 0, 800, 400);
    EXPECT_NE(LastErrorText().find("Overflow, Error #6\r occurred at: DrawTable"),
              std::string::npos)
        << LastErrorText();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gs().TableDrawBusy, 0);

    // No Field number pays.
    gs().Textures(0) = 0;
    LastErrorText().clear();
    for (int row = 1; row <= 21; ++row) gs().FieldPayoffs(1, row) = Money::FromWhole(-1);
    Draw(624, 0, 800, 400);
    EXPECT_NE(LastErrorText().find("Division by zero"), std::string::npos);
    EXPECT_EQ(shown, 2);

    // Coordinates beyond 32 bits: every shape fails, nothing is converted, all steps run.
    LastErrorText().clear();
    pictures.SetTableSize(50, 50);
    gs().TableDrawWidth = 5000;
    SetTableAngle(0);
    gs().TableOriginX = std::numeric_limits<std::int32_t>::max() - 100;
    gs().TableOriginY = 0;
    DrawTable(pictures);
    EXPECT_NE(LastErrorText().find("Overflow"), std::string::npos);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(gs().TableDrawBusy, 0);
}

// A drawing step that fails inside a path: its layout pen ends the path and puts the
// picture's pen back, so the next step draws with that pen and the abandoned figure is
// never drawn.
TEST_F(TableDrawing, AStepFailingInsideAPathLeavesThePictureDrawing) {
    Picture picture(40, 40, RGB(255, 255, 255));
    picture.SelectPen(CreatePen(PS_SOLID, 1, RGB(0, 0, 255)));
    const Pen before = picture.CurrentPen();
    LastErrorText().clear();
    GuardedStep("DrawTable", [&picture] {
        LayoutPen pen(picture);
        pen.Pen(3, RGB(255, 0, 0));
        picture.BeginPath();
        picture.MoveTo(0, 10);
        picture.LineTo(39, 10);
        Raise(ErrorNumber::Overflow);
    });
    EXPECT_NE(LastErrorText().find("Overflow"), std::string::npos);
    EXPECT_FALSE(picture.InPath());
    EXPECT_EQ(picture.CurrentPen(), before);
    picture.MoveTo(0, 20);
    picture.LineTo(39, 20);
    EXPECT_EQ(picture.GetPixel(20, 20), RGB(0, 0, 255));
    EXPECT_EQ(picture.GetPixel(20, 10), RGB(255, 255, 255));
}

TEST_F(TableDrawing, AWidthNoViewAllowsIsRecordedAndDrawnAtTheLimit) {
    int shown = 0;
    tableDrawSeams().ShowTable = [&](TablePictures&) { ++shown; };
    pictures.SetTableSize(400, 300);
    gs().TableDrawWidth = 2000000000;  // from a bad game file
    DrawTable(pictures);
    EXPECT_EQ(gs().TableDrawWidth, 5000);
    EXPECT_EQ(gs().ChipRadius, 44);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTable"), std::string::npos);
    EXPECT_EQ(shown, 1);
    gs().TableDrawWidth = -70;
    DrawTable(pictures);
    EXPECT_EQ(gs().TableDrawWidth, 500);
    EXPECT_EQ(shown, 2);
}

// Every die pictured on the layout, at every quarter turn, for both corner options and
// both barred numbers: at full size die pixel (i, j) lands on layout point (x + i, y + j)
// of its die's corner, and each pip slot holds a pip exactly when its face has one there.
TEST_F(TableDrawing, LayoutDiceShowTheirFacesAtTheirPoints) {
    GameState& g = gs();
    const ColorRef white = RGB(255, 255, 255);
    g.ColorTable(9) = static_cast<Colour>(RGB(200, 0, 0));  // hardway dice
    g.ColorTable(10) = static_cast<Colour>(RGB(250, 250, 250));
    g.ColorTable(11) = static_cast<Colour>(RGB(240, 240, 0));  // prop dice
    g.ColorTable(12) = static_cast<Colour>(RGB(0, 0, 90));
    using Slots = std::vector<std::pair<int, int>>;  // column, row, 1 to 3
    const Slots one = {{2, 2}}, two = {{1, 1}, {3, 3}}, threeDown = {{1, 1}, {2, 2}, {3, 3}},
                threeUp = {{1, 3}, {2, 2}, {3, 1}}, four = {{1, 1}, {3, 1}, {1, 3}, {3, 3}},
                five = {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}},
                sixColumns = {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}},
                sixRows = {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}};
    struct Kind {
        int side;
        int gap;     // a row and column between the pips
        int pip[3];  // the pixel of each slot to look at: a pip's centre or corner
        ColorRef body, pips;
        bool outlined;  // a black one-pixel edge
    };
    // At full size: bar q 3 (side 15, slots 2, 6, 10), World q 1 (side 9, one-pixel pips
    // at 2, 4, 6), Horn q 2 (side 12, 2 x 2 pips at 2, 5, 8), Hardway and Prop q 4
    // (side 16, round pips in the squares at 1, 6, 11).
    const Kind bar{15, 5, {3, 7, 11}, white, 0, true}, world{9, 3, {2, 4, 6}, white, 0, true},
        horn{12, 4, {2, 5, 8}, white, 0, true},
        hard{16, 5, {3, 8, 13}, RGB(200, 0, 0), RGB(250, 250, 250), false},
        prop{16, 5, {3, 8, 13}, RGB(240, 240, 0), RGB(0, 0, 90), false};
    auto faceAt = [&](const Kind& k, const Slots& face, double x, double y) {
        std::string wrong;
        // The square's four sides: an outlined die's edge is black with its body inside,
        // a solid die's body reaches its edge and no further. (A die stamped later next
        // to it may blacken one more row of it: its mask covers each pixel that a spread
        // reached, however little colour it brought.)
        const int last = k.side - 1;
        for (auto [edge, inward] : {std::pair{0, 1}, std::pair{last, -1}}) {
            for (bool across : {true, false}) {
                auto at = [&](int d) {
                    return across ? At(x + d, y + k.gap) : At(x + k.gap, y + d);
                };
                const bool ok = k.outlined ? at(edge) == 0u && (at(edge + inward) == k.body ||
                                                                at(edge + 2 * inward) == k.body)
                                           : at(edge) == k.body && at(edge - inward) != k.body;
                if (!ok) wrong += " side " + std::to_string(edge) + (across ? " across" : " down");
            }
        }
        for (int col = 1; col <= 3; ++col) {
            for (int row = 1; row <= 3; ++row) {
                const bool pip =
                    std::find(face.begin(), face.end(), std::pair{col, row}) != face.end();
                const ColorRef c = At(x + k.pip[col - 1], y + k.pip[row - 1]);
                if (c != (pip ? k.pips : k.body))
                    wrong += " slot " + std::to_string(col) + std::to_string(row);
            }
        }
        return wrong;
    };
    struct Die {
        const Kind* kind;
        const Slots* face;
        double x, y;
    };
    for (int angle : {0, 90, 180, 270}) {
        for (bool corner : {true, false}) {
            // Layouts 1 and 2 with the bar on 12, layout 3 (bar dice only) with it on 2.
            for (auto [layout, barNumber] : {std::pair{1, 12}, std::pair{2, 12}, std::pair{3, 2}}) {
                g.UseBig68 = corner ? -1 : 0;
                g.UseMidwayBet = 0;
                g.BarNumber = barNumber;
                g.PropBetsLayout = layout;
                DrawWhole(1248, angle);
                const Slots& barFace = barNumber == 2 ? one : sixColumns;
                const Slots& endFace = barNumber == 12 ? sixRows : one;
                std::vector<Die> dice;
                for (auto [x, y] : {std::pair{186, 193}, {200, 193}, {1036, 193}, {1050, 193}}) {
                    dice.push_back({&bar, &barFace, double(x), double(y)});
                }
                const int longSide[2][4] = {{406, 420, 985, 999}, {440, 454, 960, 974}};
                for (int x : longSide[corner]) dice.push_back({&bar, &barFace, double(x), 374});
                const int ends[2][4][2] = {{{152, 316}, {152, 330}, {1084, 162}, {1084, 148}},
                                           {{1084, 135}, {1084, 121}, {152, 280}, {152, 294}}};
                for (const auto& p : ends[corner])
                    dice.push_back({&bar, &endFace, double(p[0]), double(p[1])});
                if (layout == 2) {
                    for (auto [x, y] : {std::pair{570, 408}, {579, 408}, {565, 433}, {577, 433}}) {
                        dice.push_back({&world, &one, double(x), double(y)});
                    }
                    dice.push_back({&world, &threeUp, 601, 433});
                    dice.push_back({&world, &two, 565, 442});
                    dice.push_back({&world, &two, 589, 433});
                    dice.push_back({&world, &four, 601, 442});
                    dice.push_back({&world, &five, 589, 442});
                    dice.push_back({&world, &five, 613, 433});
                    for (auto [x, y] : {std::pair{599, 408}, {608, 408}, {577, 442}, {613, 442}}) {
                        dice.push_back({&world, &sixColumns, double(x), double(y)});
                    }
                }
                if (layout == 1) {
                    for (const Die& d : std::vector<Die>{
                             {&hard, &two, 573, 264},        {&hard, &two, 596, 264},
                             {&hard, &threeDown, 636, 264},  {&hard, &threeDown, 659, 264},
                             {&hard, &five, 573, 303},       {&hard, &five, 596, 303},
                             {&hard, &four, 636, 303},       {&hard, &four, 659, 303},
                             {&prop, &one, 573, 342},        {&prop, &one, 636, 342},
                             {&prop, &one, 659, 342},        {&prop, &five, 573, 381},
                             {&prop, &two, 596, 342},        {&prop, &sixColumns, 596, 381},
                             {&prop, &sixColumns, 636, 381}, {&prop, &sixColumns, 659, 381},
                             {&horn, &one, 565, 419},        {&horn, &one, 657, 419},
                             {&horn, &one, 671, 419},        {&horn, &two, 579, 419},
                             {&horn, &five, 565, 436},       {&horn, &sixColumns, 579, 436},
                             {&horn, &sixColumns, 657, 436}, {&horn, &sixColumns, 671, 436}}) {
                        dice.push_back(d);
                    }
                }
                for (const Die& d : dice) {
                    EXPECT_EQ(faceAt(*d.kind, *d.face, d.x, d.y), "")
                        << "die at (" << d.x << ", " << d.y << ") angle " << angle << " corner "
                        << corner << " bar " << barNumber << " layout " << layout;
                }
            }
        }
    }
}

TEST_F(TableDrawing, BarDiceAndTheirTurn) {
    Draw(1248, 0, 1400, 700);
    const GameState& g = gs();
    // The bar die at (186, 193): its black edge at the corner, white body inside, a six in
    // columns (pips in the left and right columns only).
    const int x = g.TableOriginX + 186;
    const int y = g.TableOriginY + 193;
    EXPECT_EQ(pictures.build.GetPixel(x, y), 0u);
    EXPECT_EQ(pictures.build.GetPixel(x + 7, y + 3), RGB(255, 255, 255));
    EXPECT_EQ(pictures.build.GetPixel(x + 3, y + 3), 0u);
    EXPECT_EQ(pictures.build.GetPixel(x + 11, y + 7), 0u);

    const LayoutDieSquare bar = LayoutDieGeometry(12, true);
    EXPECT_EQ(bar.side, 46);
    EXPECT_EQ(bar.slot[2], 31);
    const LayoutDieSquare hard = LayoutDieGeometry(17, false);
    EXPECT_EQ(hard.side, 59);
    EXPECT_EQ(hard.slot[1], 21);

    // Turned 90 degrees, die pixel (i, j) lands on (36 + j, 50 - i).
    SetTableAngle(90);
    pictures.diceBuild.Clear(0);
    pictures.diceBuild.SetPixelV(3, 10, RGB(200, 100, 50));
    int ox = 0;
    int oy = 0;
    RotateDiceBitmap(pictures, ox, oy, 15);
    EXPECT_EQ(ox, 36);
    EXPECT_EQ(oy, 50);
    EXPECT_EQ(pictures.diceRotate.GetPixel(36 + 10, 50 - 3), RGB(200, 100, 50));
    EXPECT_EQ(pictures.diceMask.GetPixel(36 + 10, 50 - 3), 0u);
    EXPECT_EQ(pictures.diceMask.GetPixel(40, 40), 0u);  // the black square is masked too
    EXPECT_EQ(pictures.diceMask.GetPixel(10, 10), RGB(255, 255, 255));

    // A die of side 2 turned by -0.3 degrees (offsets 42, 42): pixel (1, 0) lands at
    // (42.99999, 42.00524), (0, 1) at (41.99476, 42.99999), (1, 1) at (42.99475, 43.00522).
    // A neighbour below or right takes a spread only when its own fraction is above 0.01,
    // the one below and right only when both are: five pixels are masked, (43, 44) is not.
    gs().TableSin = std::sin(-0.3 * 0.017453292519943278);
    gs().TableCos = std::cos(-0.3 * 0.017453292519943278);
    pictures.diceBuild.Clear(RGB(255, 255, 255));
    RotateDiceBitmap(pictures, ox, oy, 2);
    EXPECT_EQ(ox, 42);
    EXPECT_EQ(oy, 42);
    const std::vector<std::pair<int, int>> masked = {
        {42, 42}, {43, 42}, {41, 43}, {42, 43}, {43, 43}};
    std::vector<std::pair<int, int>> shown;
    for (int y = 38; y <= 48; ++y)
        for (int x = 38; x <= 48; ++x)
            if (pictures.diceMask.GetPixel(x, y) == 0u) shown.emplace_back(x, y);
    std::sort(shown.begin(), shown.end(), [](auto a, auto b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    EXPECT_EQ(shown, masked);
}

// Every seated player's five checks and four slot markers with their stack numbers, the
// dealer's thirty checks and the six tool lammers stand on their layout points at every
// quarter turn, upright; the recorder badge is centred on (624, 492).
TEST_F(TableDrawing, RackLammersAndBadgeStandOnTheirPoints) {
    test::InstallDiscSprites();
    // The disc sprites' colours: checks 1 to 5, the slot marker (7), lammers ON, OFF, BUY.
    const ColorRef check[8] = {0,
                               RGB(240, 240, 240),
                               RGB(220, 30, 30),
                               RGB(30, 160, 60),
                               RGB(20, 20, 20),
                               RGB(130, 40, 170),
                               0,
                               RGB(170, 170, 170)};
    const ColorRef lammer[4] = {0, RGB(250, 250, 250), RGB(20, 20, 20), RGB(255, 200, 0)};
    struct Seat {
        int checks[5][3];  // sprite, x, y in drawing order
        int markers[4][2];
        double oneDigit, other;
    };
    const Seat seats[8] = {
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
    // Stacks 0 and 9 print at the one-digit size, 10 and 99 at the other.
    const int stacks[4] = {100, 109, 110, 199};
    const int dealer[15] = {1, 1, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 1, 1};
    const int tools[6][2] = {{368, 1}, {388, 2}, {408, 3}, {839, 1}, {859, 2}, {879, 3}};
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int slot = 1; slot <= 4; ++slot) g.RailStacks(seat, slot) = stacks[slot - 1];
    }
    // The digits as the table's window font prints them on a slot marker, black, from
    // pixel (x, y) unrounded: the stack number centred by its measured cell.
    auto digitsMatch = [&](const std::string& text, double points, double x, double y) {
        const QString q = QString::fromStdString(text);
        Picture expected(80, 80, check[7]);
        expected.SetAntialiasing(true);
        expected.SelectFont(CreateFontA(-CharHeightFromPoints(points), 0, FW_BOLD, false, false,
                                        false, QStringLiteral("Arial")));
        const QSize cell = expected.GetTextExtent(q);
        const double left = x - cell.width() / 2;
        const double top = y - cell.height() / 2;
        const int shiftX = static_cast<int>(std::floor(left)) - 20;
        const int shiftY = static_cast<int>(std::floor(top)) - 20;
        expected.TextOutF(left - shiftX, top - shiftY, q);
        int glyph = 0;
        for (int j = 0; j < 80; ++j) {
            for (int i = 0; i < 80; ++i) {
                if (expected.GetPixel(i, j) == check[7]) continue;
                ++glyph;
                if (pictures.build.GetPixel(i + shiftX, j + shiftY) != expected.GetPixel(i, j))
                    return false;
            }
        }
        return glyph > 10;
    };
    for (int angle : {0, 90, 180, 270}) {
        for (bool everySeat : {true, false}) {
            // Either every seat taken, or seats 1, 3, 5 and 7 only.
            for (int seat = 1; seat <= 8; ++seat)
                g.PlayerNames(seat) = everySeat || seat % 2 == 1 ? "P" : "";
            DrawWhole(1248, angle);
            ASSERT_EQ(g.ChipRadius, 11);
            const std::string where = "angle " + std::to_string(angle);
            for (int seat = 1; seat <= 8; ++seat) {
                const Seat& s = seats[seat - 1];
                const bool taken = !g.PlayerNames(seat).empty();
                for (const auto& c : s.checks) {
                    EXPECT_EQ(SpriteAt(c[1], c[2], 11, check[c[0]]), taken)
                        << where << " seat " << seat << " check " << c[0];
                }
                for (int slot = 1; slot <= 4; ++slot) {
                    const double mx = s.markers[slot - 1][0];
                    const double my = s.markers[slot - 1][1];
                    // Below the digits, on the marker.
                    const PixelPoint p = LayoutPixel(mx, my);
                    const ColorRef below = pictures.build.GetPixel(p.x, p.y + 8);
                    EXPECT_EQ(below == check[7], taken)
                        << where << " seat " << seat << " slot " << slot;
                    if (!taken) continue;
                    const int stack = stacks[slot - 1];
                    const double points = 11 * (stack <= 109 ? s.oneDigit : s.other);
                    EXPECT_TRUE(digitsMatch(std::to_string(stack - 100), points, LayoutX(mx, my),
                                            LayoutY(mx, my)))
                        << where << " seat " << seat << " slot " << slot;
                }
            }
            if (!everySeat) continue;
            for (int row = 1; row <= 2; ++row) {
                for (int column = 1; column <= 15; ++column) {
                    EXPECT_TRUE(
                        SpriteAt(432 + 24 * column, 24 * row - 27, 11, check[dealer[column - 1]]))
                        << where << " dealer's row " << row << " column " << column;
                }
            }
            for (const auto& t : tools) {
                EXPECT_TRUE(SpriteAt(t[0], 16, 9, lammer[t[1]])) << where << " tool at " << t[0];
            }
            // The badge's corner: (624, 492) through the view, less 26 across and 13 down.
            const int ox = g.TableOriginX;
            const int oy = g.TableOriginY;
            const int badge[4][2] = {{ox + 624, oy + 492},
                                     {ox + 492, oy - 624},
                                     {ox - 624, oy - 492},
                                     {ox - 492, oy + 624}};
            EXPECT_EQ(pictures.recorderLeft, badge[angle / 90][0] - 26) << where;
            EXPECT_EQ(pictures.recorderTop, badge[angle / 90][1] - 13) << where;
        }
    }
}

}  // namespace
}  // namespace kv
