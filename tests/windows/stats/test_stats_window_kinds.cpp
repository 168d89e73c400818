// Every kind of statistics window says what it follows: each one shows the new state after
// every roll and runs its load again on a reload, so both walks of the open windows reach
// it.
#include <gtest/gtest.h>
#include <QApplication>

#include <cstdint>
#include <vector>

#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class StatsWindowKindsTest : public test::StatsWindowFixture {
public:
    // The open windows that a walk for `what` reaches.
    static std::vector<const OpenWindow*> Reached(Follows what) {
        std::vector<const OpenWindow*> reached;
        ports().Windows().ForEachFollowing(what,
                                           [&reached](OpenWindow& w) { reached.push_back(&w); });
        return reached;
    }
};

// The eight kinds, each with the mark the default game keeps to open it again.
const struct KindCase {
    const char* name;
    const StatsWindow::Kind& (*kind)();
    std::int32_t WindowsToReopen::*reopen;
} kKinds[] = {
    {"frmSummary", frmSummary::WindowKindOf, &WindowsToReopen::Summary},
    {"frmBankroll", frmBankroll::WindowKindOf, &WindowsToReopen::Bankroll},
    {"frmRollTotals", frmRollTotals::WindowKindOf, &WindowsToReopen::RollTotals},
    {"frmRollFreqs", frmRollFreqs::WindowKindOf, &WindowsToReopen::RollFreqs},
    {"frmBetResults", frmBetResults::WindowKindOf, &WindowsToReopen::BetResults},
    {"frmBetTrends", frmBetTrends::WindowKindOf, &WindowsToReopen::BetTrends},
    {"frmCheckStacks", frmCheckStacks::WindowKindOf, &WindowsToReopen::CheckStacks},
    {"frmHands", frmHands::WindowKindOf, &WindowsToReopen::Hands},
};

TEST_F(StatsWindowKindsTest, EveryKindFollowsTheRollsAndTheReloads) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        const StatsWindow::Kind& kind = c.kind();
        EXPECT_STREQ(kind.keep.name, c.name);
        StatsWindow* window = StatsWindow::OpenNew(kind, false);
        QCoreApplication::processEvents();
        const OpenWindow* open = window;
        EXPECT_EQ(Reached(Follows::Rolls), std::vector<const OpenWindow*>{open});
        EXPECT_EQ(Reached(Follows::Reloads), std::vector<const OpenWindow*>{open});
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Reached(Follows::Nothing).empty());
    }
}

// The default game opens again one window of each kind it marked, and no other; the
// menu's way to a kind reaches the same window.
TEST_F(StatsWindowKindsTest, TheDefaultGameOpensAgainEachKindItMarkedAndNoOther) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        gs().SavedOpenWindows = WindowsToReopen{};
        gs().SavedOpenWindows.*c.reopen = 2;
        ReopenStatisticsWindows();
        QCoreApplication::processEvents();
        for (const auto& other : kKinds)
            EXPECT_EQ(ports().Windows().Count(other.name), &other == &c ? 1u : 0u) << other.name;
        EXPECT_EQ(&StatsWindowKindOf(c.kind().keep.id), &c.kind());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<StatsWindow*>(w) != nullptr) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    gs().SavedOpenWindows = WindowsToReopen{};
    ReopenStatisticsWindows();
    EXPECT_EQ(ports().Windows().Count(), 0u) << "nothing marked, nothing opened";
}

}  // namespace
}  // namespace kv
