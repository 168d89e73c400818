// Every kind of statistics window says what it follows: each one shows the new state after
// every roll and runs its load again on a reload, so both walks of the open windows reach
// it.
#include <gtest/gtest.h>
#include <QApplication>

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

TEST_F(StatsWindowKindsTest, EveryKindFollowsTheRollsAndTheReloads) {
    const struct {
        const char* name;
        const StatsWindow::Kind& (*kind)();
        // clang-format off
    } kKinds[] = {
        {"frmSummary", frmSummary::WindowKindOf},         {"frmBankroll", frmBankroll::WindowKindOf},
        {"frmRollTotals", frmRollTotals::WindowKindOf},   {"frmRollFreqs", frmRollFreqs::WindowKindOf},
        {"frmBetResults", frmBetResults::WindowKindOf},   {"frmBetTrends", frmBetTrends::WindowKindOf},
        {"frmCheckStacks", frmCheckStacks::WindowKindOf}, {"frmHands", frmHands::WindowKindOf},
    };
    // clang-format on
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        const StatsWindow::Kind& kind = c.kind();
        EXPECT_STREQ(kind.name, c.name);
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

}  // namespace
}  // namespace kv
