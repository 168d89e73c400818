// Where each statistics window's Print command centres its page's title, on a printer
// whose widths carry fractions (paper 12,243.6 twips, printable 11,523.6): the summary on
// the paper's width, the hands and bet results pages on the printable width with the
// difference taken to the nearest twip, the bet trends page on the printable width with
// the half cut. The recording printer's 15-point texts are 150 twips a character.
#include <gtest/gtest.h>
#include <QApplication>

#include <functional>
#include <string>

#include "ports/recording_print_device.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/hands_window.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class StatsPageHeadingsTest : public test::StatsWindowFixture {};

TEST_F(StatsPageHeadingsTest, EachPageCentresItsTitleAsItsWindowSays) {
    struct Case {
        const char* title;
        double x;
        std::function<void(StatsPageHeadingsTest&)> print;
    };
    const Case cases[] = {
        // (12243.6 - 2400) to 9844, halved.
        {"Kestrova Summary", 4922,
         [](StatsPageHeadingsTest& t) { t.Open<frmSummary>(800, 600)->PrintCommand(); }},
        // (11523.6 - 2100) to 9424, halved.
        {"Kestrova Hands", 4712,
         [](StatsPageHeadingsTest& t) { t.Open<frmHands>(600, 700)->PrintCommand(); }},
        // (11523.6 - 3000) to 8524, halved.
        {"Kestrova Bet Results", 4262,
         [](StatsPageHeadingsTest& t) { t.Open<frmBetResults>(640, 520)->PrintCommand(); }},
        // (11523.6 - 2850) / 2 = 4336.8, cut.
        {"Kestrova Bet Trends", 4336,
         [](StatsPageHeadingsTest& t) { t.Open<frmBetTrends>(420, 480)->PrintCommand(); }},
    };
    for (const Case& c : cases) {
        RecordingPrintDevice& device = printing->Device();
        device.SetGeometry(PageGeometry{12243.6, 15840, 11523.6, 15120});
        device.ClearOps();
        Reply(static_cast<int>(MsgAnswer::Yes));
        c.print(*this);
        const PrintOp* title = device.FindText(c.title);
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_DOUBLE_EQ(title->x1, c.x) << c.title;
    }
}

}  // namespace
}  // namespace kv
