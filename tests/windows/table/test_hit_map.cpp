#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hit_map_fixture.h"
#include "table/bet_positions.h"
#include "table/table_shapes.h"
#include "table/spot_codes.h"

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
            const bool taken = (seat == 1 || seat == 4 || seat == 6 || seat == 8) == (angle % 60 == 0);
            gs().PlayerNames(seat) = taken ? "P" : "";
        }
        for (const Options& o : AllOptions()) {
            Apply(o);
            DrawMap(width, angle);
            const std::string where = "width " + std::to_string(width) + " angle " +
                                      std::to_string(angle) + " layout " + std::to_string(o.layout) +
                                      (o.big68 ? " big68" : "") + (o.midway ? " midway" : "") +
                                      (o.fire ? " fire" : "");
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
                    const std::int64_t code = CodeAt(gs().ChipSpotX(seat, bet), gs().ChipSpotY(seat, bet));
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
            EXPECT_EQ(CodeAt(63, 103), 1000) << where;   // where seat 1's check 3 would be
            EXPECT_EQ(CodeAt(120, 22), 1000) << where;   // its strip 1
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
                    if (!onLine(x, y) || !onLine(x - 1, y) || !onLine(x + 1, y) || !onLine(x, y - 1) ||
                        !onLine(x, y + 1)) {
                        continue;
                    }
                    const std::int64_t code = SpotAt(pictures, x, y);
                    if (code >= 7 && code <= 93) ++across[code];
                }
            }
            std::ostringstream where;
            for (const auto& [c, n] : across) where << c << ":" << n << " ";
            EXPECT_TRUE(across.empty()) << "angle " << angle << " layout " << layout << " " << where.str();
        }
    }
}

TEST_F(HitMapTest, AFailingStatementIsRecordedAndThePaintingGoesOn) {
    GameState& g = gs();
    g.ChipSpotX(1, 43) = 2147483600;  // its pixel does not fit 32 bits
    DrawMap(1248, 0);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTableHotspots"), std::string::npos) << LastErrorText();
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

namespace kv {
namespace {

// Writes the hit-test map in false colours beside the drawn table into the folder named
// by KV_TABLE_RENDERS.
TEST_F(HitMapTest, RendersForReview) {
    const char* folder = std::getenv("KV_TABLE_RENDERS");
    if (folder == nullptr) GTEST_SKIP() << "set KV_TABLE_RENDERS to a folder to get the renders";
    QDir().mkpath(QString::fromUtf8(folder));
    test::InstallDiscSprites();
    tableDrawSeams().DrawTableHotspots = [](TablePictures& p) { DrawTableHotspots(p); };
    gs().PlayerNames(1) = "Ann";
    gs().PlayerNames(4) = "Bob";
    gs().PlayerNames(6) = "Cy";
    gs().Spotlight = 0;
    struct Render {
        int width, angle, layout;
    };
    for (const Render& r : {Render{1248, 0, 1}, Render{1248, 30, 2}, Render{500, 30, 1}, Render{624, 90, 3},
                            Render{500, 0, 4}}) {
        gs().PropBetsLayout = r.layout;
        DrawWhole(r.width, r.angle);
        const QString base = QStringLiteral("%1/hitmap_w%2_a%3_l%4")
                                 .arg(QString::fromUtf8(folder))
                                 .arg(r.width)
                                 .arg(r.angle)
                                 .arg(r.layout);
        EXPECT_TRUE(FalseColour().save(base + QStringLiteral("_map.png")));
        EXPECT_TRUE(pictures.build.Image().save(base + QStringLiteral("_table.png")));
    }
}

}  // namespace
}  // namespace kv
