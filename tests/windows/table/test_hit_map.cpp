#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hit_map_fixture.h"
#include "table/bet_positions.h"
#include "table/spot_codes.h"
#include "table/table_shapes.h"

namespace kv {
namespace {

using test::HitMapTest;

std::string Codes(const std::set<std::int64_t>& codes) {
    std::ostringstream out;
    for (std::int64_t c : codes) out << c << ' ';
    return out.str();
}

struct Options {
    int layout;
    bool big68, midway, fire;
};

void Apply(const Options& o) {
    GameState& g = gs();
    g.PropBetsLayout = o.layout;
    g.UseBig68 = o.big68 ? -1 : 0;
    g.UseMidwayBet = o.midway ? -1 : 0;
    g.UseFireBet = o.fire ? -1 : 0;
    SetSpot90Positions();
}

std::vector<Options> AllOptions() {
    std::vector<Options> all;
    for (int layout = 1; layout <= 4; ++layout) {
        all.push_back({layout, true, true, true});
        all.push_back({layout, false, true, true});
        all.push_back({layout, false, false, false});
    }
    all.push_back({1, true, false, false});
    all.push_back({2, true, false, true});
    return all;
}

// Bets whose check positions seed or stand in painted areas.
bool Painted(const std::set<std::int64_t>& codes, int bet) { return codes.count(bet) != 0; }

class HitMapAtWidth : public HitMapTest, public ::testing::WithParamInterface<int> {};

// Over angles, centre layouts and corner options: every code the options paint is in
// the map, nothing else is, and every seat's check position of a painted bet reads that
// bet or 0 (a line: at the smallest widths some positions fall on one).
TEST_P(HitMapAtWidth, PaintsExactlyTheLegalCodesOfTheOptions) {
    const int width = GetParam();
    for (int angle : {0, 30, 90, 180}) {
        // Half the seats taken, the other half at the next angle.
        for (int seat = 1; seat <= 8; ++seat) {
            const bool taken =
                (seat == 1 || seat == 4 || seat == 6 || seat == 8) == (angle % 60 == 0);
            gs().PlayerNames(seat) = taken ? "P" : "";
        }
        for (const Options& o : AllOptions()) {
            Apply(o);
            DrawMap(width, angle);
            const std::string where = "width " + std::to_string(width) + " angle " +
                                      std::to_string(angle) + " layout " +
                                      std::to_string(o.layout) + (o.big68 ? " big68" : "") +
                                      (o.midway ? " midway" : "") + (o.fire ? " fire" : "");
            long long illegal = 0;
            const auto counts = CodeCounts(illegal);
            EXPECT_EQ(illegal, 0) << where;
            std::set<std::int64_t> present;
            for (const auto& entry : counts) present.insert(entry.first);
            const std::set<std::int64_t> expected = ExpectedCodes();
            EXPECT_EQ(Codes(present), Codes(expected)) << where;
            EXPECT_TRUE(LastErrorText().empty()) << where << ": " << LastErrorText();
            for (int seat = 1; seat <= 8; ++seat) {
                for (int bet = 1; bet <= 93; ++bet) {
                    if (!Painted(expected, bet)) continue;
                    const std::int64_t code =
                        CodeAt(gs().ChipSpotX(seat, bet), gs().ChipSpotY(seat, bet));
                    EXPECT_TRUE(code == bet || code == 0)
                        << where << " seat " << seat << " bet " << bet << " reads " << code;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, HitMapAtWidth, ::testing::Values(500, 624, 1248, 5000));

// At full size and no turn every seat's check position of a painted bet reads exactly
// that bet (C and E's stand between the circles, on felt that no seed paints).
TEST_F(HitMapTest, AtFullSizeEveryCheckPositionReadsItsOwnCode) {
    for (const Options& o : AllOptions()) {
        Apply(o);
        DrawMap(1248, 0);
        const std::set<std::int64_t> expected = ExpectedCodes();
        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet = 1; bet <= 93; ++bet) {
                if (!Painted(expected, bet) || bet == 62) continue;
                EXPECT_EQ(CodeAt(gs().ChipSpotX(seat, bet), gs().ChipSpotY(seat, bet)), bet)
                    << "layout " << o.layout << " seat " << seat << " bet " << bet;
            }
        }
    }
}

TEST_F(HitMapTest, CentreSwitchCAndEAndOptionRules) {
    Apply({1, true, true, true});
    DrawMap(1248, 0);
    EXPECT_EQ(CodeAt(623, 460), 999);
    EXPECT_EQ(CodeAt(515, 251), 62);
    EXPECT_EQ(CodeAt(731, 414), 62);
    EXPECT_EQ(CodeAt(623, 156), 93);
    EXPECT_EQ(CodeAt(1, 300), 996);  // the rail's rim
    // Layout 2: World covers two rows, the cell below Hop 35 stays 0.
    Apply({2, true, true, true});
    DrawMap(1248, 0);
    EXPECT_EQ(CodeAt(590, 418), 64);
    EXPECT_EQ(CodeAt(590, 440), 64);
    EXPECT_EQ(CodeAt(655, 441), 0);
    EXPECT_EQ(CodeAt(623, 156), 90);  // Midway in the top centre box
    // Big 6 and 8 off: both corners read Midway.
    Apply({1, false, true, true});
    DrawMap(1248, 0);
    EXPECT_EQ(CodeAt(158, 324), 90);
    EXPECT_EQ(CodeAt(1090, 324), 90);
    Apply({1, false, true, false});
    DrawMap(1248, 0);
    EXPECT_EQ(CodeAt(623, 156), 0);  // no Fire bet: the top centre box stays black
    // A layout outside 1 to 4: no centre codes, C and E and the switch still there.
    Apply({7, true, true, true});
    DrawMap(1248, 0);
    long long illegal = 0;
    const auto counts = CodeCounts(illegal);
    EXPECT_EQ(illegal, 0);
    for (int bet = 52; bet <= 93; ++bet) {
        if (bet != 62 && bet != 90) {
            EXPECT_EQ(counts.count(bet), 0u) << bet;
        }
    }
    EXPECT_EQ(counts.count(62), 1u);
    EXPECT_EQ(counts.count(999), 1u);
}

// Seat areas read 1000 × seat, an occupied seat's racks, tools and strips their own codes;
// the stickperson's checks and stick and the tool discs read theirs, at several views.
TEST_F(HitMapTest, SeatsRacksStripsStickpersonAndTools) {
    GameState& g = gs();
    g.PlayerNames(3) = "Ann";
    g.PlayerNames(8) = "Bob";
    for (int seat = 1; seat <= 8; ++seat) SetRailPositions(seat);
    struct Disc {
        double x, y;
    };
    const Disc racks3[] = {{144, 485}, {169, 491}, {194, 493}, {219, 493}, {243, 493}};
    const Disc tools3[] = {{78, 479}, {128, 509}, {195, 521}, {256, 521}};
    const Disc racks8[] = {{1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}};
    const Disc tools8[] = {{1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}};
    for (int width : {624, 1248, 2400}) {
        for (int angle : {0, 30, 90, 215}) {
            DrawMap(width, angle);
            const std::string where = std::to_string(width) + "/" + std::to_string(angle);
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(CodeAt(racks3[k].x, racks3[k].y), 3001 + k) << where;
                EXPECT_EQ(CodeAt(racks8[k].x, racks8[k].y), 8001 + k) << where;
            }
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(CodeAt(tools3[k].x, tools3[k].y), 3007 + k) << where;
                EXPECT_EQ(CodeAt(tools8[k].x, tools8[k].y), 8007 + k) << where;
                // Each rail stack stands on the strip that reads as its code.
                const int row = g.RailStacks(3, k + 1);
                EXPECT_EQ(CodeAt(g.ChipSpotX(3, row), g.ChipSpotY(3, row)), 3011 + k) << where;
                const int row8 = g.RailStacks(8, k + 1);
                EXPECT_EQ(CodeAt(g.ChipSpotX(8, row8), g.ChipSpotY(8, row8)), 8011 + k) << where;
            }
            // Rack band between the checks, and the empty seats' whole stretch.
            EXPECT_EQ(CodeAt(97, 448), 3000) << where;
            EXPECT_EQ(CodeAt(63, 103), 1000) << where;  // where seat 1's check 3 would be
            EXPECT_EQ(CodeAt(120, 22), 1000) << where;  // its strip 1
            EXPECT_EQ(CodeAt(823, 493), 5000) << where;
            EXPECT_EQ(CodeAt(1232, 312), 7000) << where;
            // Stickperson and tools.
            EXPECT_EQ(CodeAt(456, -3), 998) << where;
            EXPECT_EQ(CodeAt(792, 21), 998) << where;
            EXPECT_EQ(CodeAt(620, 58), 998) << where;
            EXPECT_EQ(CodeAt(368, 16), 992) << where;
            EXPECT_EQ(CodeAt(388, 16), 991) << where;
            EXPECT_EQ(CodeAt(408, 16), 990) << where;
            EXPECT_EQ(CodeAt(839, 16), 992) << where;
            EXPECT_EQ(CodeAt(859, 16), 991) << where;
            EXPECT_EQ(CodeAt(879, 16), 990) << where;
        }
    }
}

// Every seat, empty and then occupied, at several views: an empty seat reads its area
// code at each of its seed points, rack-check and tool centres and strip seeds; an
// occupied one reads its rack checks (+1 to +5), rail-amount tools (+7 to +10) and strips
// (+11 to +14) there, with each rail stack's check position on its own strip.
TEST_F(HitMapTest, EverySeatsAreaRacksToolsAndStrips) {
    GameState& g = gs();
    struct P {
        double x, y;
    };
    const std::vector<P> seeds[8] = {
        {{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}},
        {{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}},
        {{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}},
        {{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}},
        {{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}},
        {{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}},
        {{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}},
        {{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}},
    };
    // Centres of +1 to +5, then +7 to +10.
    const P discs[8][9] = {
        {{98, 66},
         {79, 83},
         {63, 103},
         {52, 126},
         {45, 151},
         {157, 17},
         {88, 40},
         {37, 93},
         {16, 164}},
        {{44, 290},
         {44, 315},
         {44, 340},
         {45, 365},
         {51, 390},
         {16, 242},
         {16, 303},
         {17, 366},
         {36, 426}},
        {{144, 485},
         {169, 491},
         {194, 493},
         {219, 493},
         {243, 493},
         {78, 479},
         {128, 509},
         {195, 521},
         {256, 521}},
        {{374, 493},
         {399, 493},
         {424, 493},
         {449, 493},
         {474, 493},
         {324, 521},
         {380, 521},
         {436, 521},
         {492, 521}},
        {{773, 493},
         {798, 493},
         {823, 493},
         {848, 493},
         {873, 493},
         {722, 521},
         {778, 521},
         {834, 521},
         {890, 521}},
        {{1003, 493},
         {1028, 493},
         {1051, 493},
         {1078, 491},
         {1103, 485},
         {952, 521},
         {1014, 521},
         {1076, 520},
         {1135, 502}},
        {{1197, 390},
         {1202, 365},
         {1204, 340},
         {1204, 315},
         {1204, 290},
         {1189, 459},
         {1221, 407},
         {1232, 345},
         {1232, 282}},
        {{1203, 151},
         {1196, 126},
         {1185, 103},
         {1169, 83},
         {1149, 66},
         {1232, 213},
         {1229, 141},
         {1200, 75},
         {1141, 29}},
    };
    // clang-format off
    const P strips[8][4] = {
        {{120, 22}, {58, 62}, {22, 124}, {16, 204}},       {{17, 270}, {18, 333}, {25, 395}, {54, 452}},
        {{102, 494}, {161, 517}, {227, 520}, {291, 520}},  {{354, 520}, {409, 520}, {464, 520}, {522, 520}},
        {{750, 520}, {806, 520}, {861, 520}, {926, 520}},  {{984, 520}, {1045, 520}, {1106, 512}, {1163, 483}},
        {{1206, 434}, {1228, 375}, {1232, 312}, {1232, 248}}, {{1232, 175}, {1218, 106}, {1172, 47}, {1103, 16}},
    };
    // clang-format on
    for (int seat = 1; seat <= 8; ++seat) SetRailPositions(seat);
    struct View {
        int width, angle;
    };
    for (const View& v : {View{1248, 0}, View{624, 30}, View{2400, 215}}) {
        for (bool occupied : {false, true}) {
            for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat) = occupied ? "P" : "";
            DrawMap(v.width, v.angle);
            const std::string where = std::to_string(v.width) + "/" + std::to_string(v.angle) +
                                      (occupied ? " occupied" : " empty");
            for (int seat = 1; seat <= 8; ++seat) {
                const int area = 1000 * seat;
                if (!occupied) {
                    // A seed may fall on a band's 996 edge at a small width; its area is
                    // still painted by the seat's other seeds.
                    for (const P& s : seeds[seat - 1]) {
                        const std::int64_t code = CodeAt(s.x, s.y);
                        EXPECT_TRUE(code == area || (v.width < 1248 && code == 996))
                            << where << " seat " << seat << " seed " << s.x << "," << s.y
                            << " reads " << code;
                    }
                }
                for (int k = 0; k < 9; ++k) {
                    const int part = k < 5 ? k + 1 : k + 2;
                    EXPECT_EQ(CodeAt(discs[seat - 1][k].x, discs[seat - 1][k].y),
                              occupied ? area + part : area)
                        << where << " seat " << seat << " part " << part;
                }
                for (int slot = 1; slot <= 4; ++slot) {
                    const P& s = strips[seat - 1][slot - 1];
                    EXPECT_EQ(CodeAt(s.x, s.y), occupied ? area + 10 + slot : area)
                        << where << " seat " << seat << " strip " << slot;
                    const int row = g.RailStacks(seat, slot);
                    EXPECT_EQ(CodeAt(g.ChipSpotX(seat, row), g.ChipSpotY(seat, row)),
                              occupied ? area + 10 + slot : area)
                        << where << " seat " << seat << " rail slot " << slot;
                }
            }
        }
    }
}

// With Midway in the corners (no Big 6 and 8), both corners read Midway at every width and
// many angles, even where the two fixed seeds land on a line of the layout.
// A disc of an occupied seat has a radius of 10.5 units: 10 units across the band from
// its centre it still reads its code, 12 units away it does not (seat 4's rack checks and
// rail-amount tools, drawn at twice the size, upright and turned).
TEST_F(HitMapTest, SeatDiscsReachTenAndAHalfUnits) {
    gs().PlayerNames(4) = "Ann";
    struct Disc {
        double x, y;
        int code;
    };
    const Disc discs[] = {{374, 493, 4001}, {399, 493, 4002}, {424, 493, 4003},
                          {449, 493, 4004}, {474, 493, 4005}, {324, 521, 4007},
                          {380, 521, 4008}, {436, 521, 4009}, {492, 521, 4010}};
    for (int angle : {0, 90}) {
        DrawMap(2496, angle);
        for (const Disc& d : discs) {
            for (double dy : {-10.0, 10.0}) {
                EXPECT_EQ(CodeAt(d.x, d.y + dy), d.code) << angle << " " << d.code << " " << dy;
            }
            for (double dy : {-12.0, 12.0}) {
                EXPECT_NE(CodeAt(d.x, d.y + dy), d.code) << angle << " " << d.code << " " << dy;
            }
        }
    }
}

// The four short lines close the Pass Line Odds areas: 4 units inside each reads 44, 4
// units beyond it the felt between the areas reads 0, upright and turned.
TEST_F(HitMapTest, TheClosingLinesKeepThePassLineOddsInside) {
    struct Line {
        double x;
        double ys[3];
        int inside;  // -1 the area lies left of the line, +1 right
    };
    const Line lines[] = {{140, {70, 90, 110}, -1},
                          {1107, {70, 90, 110}, 1},
                          {496, {430, 450, 470}, -1},
                          {751, {430, 450, 470}, 1}};
    for (int width : {624, 1248}) {
        for (int angle : {0, 30, 90}) {
            DrawMap(width, angle);
            for (const Line& l : lines) {
                for (double y : l.ys) {
                    EXPECT_EQ(CodeAt(l.x + 4 * l.inside, y), 44)
                        << width << "/" << angle << " " << l.x;
                    EXPECT_EQ(CodeAt(l.x - 4 * l.inside, y), 0)
                        << width << "/" << angle << " " << l.x;
                }
            }
        }
    }
}

// The raised middle of the table's top edge is level at y -23 from x 448 to x 799: half a
// unit below it is the table's border (996), a unit above it nothing, drawn at twice the
// size upright and turned half round.
TEST_F(HitMapTest, TheRaisedEdgeIsLevelAlongItsLength) {
    for (int angle : {0, 180}) {
        DrawMap(2496, angle);
        for (double x : {451.0, 520.0, 624.0, 730.0, 796.0}) {
            EXPECT_EQ(CodeAt(x, -22.5), 996) << angle << " " << x;
            EXPECT_EQ(CodeAt(x, -24), 0) << angle << " " << x;
        }
    }
}

TEST_F(HitMapTest, MidwayFillsBothCornersAtEveryView) {
    Apply({1, false, true, true});
    for (int width : {500, 624, 800, 1248}) {
        for (int angle : {0, 6, 57, 90, 147, 180, 270}) {
            DrawMap(width, angle);
            long long left = 0, right = 0;
            const QImage& image = pictures.hotspots.Image();
            for (int y = 0; y < image.height(); y += 1) {
                for (int x = 0; x < image.width(); x += 1) {
                    if (SpotFromColour(ColorRefFromRgb(image.pixel(x, y))) != 90) continue;
                    (PixelToLayout(x, y).x < 624 ? left : right) += 1;
                }
            }
            EXPECT_GT(left, 0) << width << "/" << angle;
            EXPECT_GT(right, 0) << width << "/" << angle;
        }
    }
}

// The map's boundaries hold the lines of the drawn layout: no bet spot reaches across a
// drawn line, so a pixel coded as a spot lies inside that spot's drawn outline. A pixel
// counts as across when it and its four neighbours all lie on a drawn line (the edges of
// a slanted wide line may differ by a pixel between the two drawings). The Lay boxes
// (1 to 6) straddle the drawn top edge of the numbers row by design.
TEST_F(HitMapTest, MapAndDrawnLinesAgree) {
    for (int angle : {0, 30, 90}) {
        for (int layout = 1; layout <= 4; ++layout) {
            Apply({layout, layout != 3, true, true});
            DrawMap(1248, angle);
            TablePictures lines;
            lines.build.Resize(pictures.hotspots.Width(), pictures.hotspots.Height(), 0);
            DrawLayoutLines(lines, kStrokeBuild, RGB(255, 255, 255));
            const Picture& drawn = lines.build;
            auto onLine = [&](int x, int y) { return drawn.GetPixel(x, y) == RGB(255, 255, 255); };
            std::map<std::int64_t, long long> across;
            for (int y = 1; y + 1 < drawn.Height(); ++y) {
                for (int x = 1; x + 1 < drawn.Width(); ++x) {
                    if (!onLine(x, y) || !onLine(x - 1, y) || !onLine(x + 1, y) ||
                        !onLine(x, y - 1) || !onLine(x, y + 1)) {
                        continue;
                    }
                    const std::int64_t code = SpotAt(pictures, x, y);
                    if (code >= 7 && code <= 93) ++across[code];
                }
            }
            std::ostringstream where;
            for (const auto& [c, n] : across) where << c << ":" << n << " ";
            EXPECT_TRUE(across.empty())
                << "angle " << angle << " layout " << layout << " " << where.str();
        }
    }
}

TEST_F(HitMapTest, AFailingStatementIsRecordedAndThePaintingGoesOn) {
    GameState& g = gs();
    g.ChipSpotX(1, 43) = 2147483600;  // its pixel does not fit 32 bits
    DrawMap(1248, 0);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTableHotspots"), std::string::npos)
        << LastErrorText();
    EXPECT_EQ(CodeAt(g.ChipSpotX(2, 43), g.ChipSpotY(2, 43)), 43);  // seat 2's seed painted it
    EXPECT_EQ(CodeAt(623, 460), 999);
}

TEST_F(HitMapTest, SeedsOutsideThePicturePaintNothing) {
    // A table moved half out of the picture: what is inside is still coded.
    pictures.hotspots.Resize(700, 600, 0);
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    SetTableAngle(0);
    SetTableScaleProducts();
    SetSpriteSizes();
    g.TableOriginX = -600;
    g.TableOriginY = 20;
    DrawTableHotspots(pictures);
    long long illegal = 0;
    const auto counts = CodeCounts(illegal);
    EXPECT_EQ(illegal, 0);
    EXPECT_TRUE(LastErrorText().empty()) << LastErrorText();
    EXPECT_EQ(CodeAt(823, 410), 43);
    EXPECT_EQ(SpotAt(pictures, -5, 10), 0);
    EXPECT_EQ(SpotAt(pictures, 1e300, 10), 0);
}

}  // namespace
}  // namespace kv
