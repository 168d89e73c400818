#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hit_map_fixture.h"
#include "table/bet_positions.h"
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
    gs().PlayerNames(1) = "Ann";
    gs().PlayerNames(4) = "Bob";
    gs().PlayerNames(6) = "Cy";
    gs().PlayerNames(8) = "Di";
    for (int angle : {0, 30, 90, 180}) {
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
