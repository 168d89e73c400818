// The two panels over the bankroll graph and the difference box under it: three rows
// spread over the panels' inner height, the names at the left, the figures ten pixels
// from the right edge, and the rolls' difference centred under the graph.
#include <gtest/gtest.h>
#include <QLabel>

#include <string>

#include "state/game_state.h"
#include "stats/bankroll_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class BankrollWindowPanelsTest : public test::StatsWindowFixture {};

TEST_F(BankrollWindowPanelsTest, RowsFiguresAndTheDifferenceBox) {
    Seat(1, "Ann");
    gs().LastBankrollPlayer = 1;
    gs().LastBRGraphRefLines = -1;
    for (const auto& [width, height] : {std::pair{1000, 640}, std::pair{760, 460}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        auto* w = Open<frmBankroll>(width, height);
        const int inner = w->picRolls->contentsRect().height();
        const int h1 = w->Label1->height(), h2 = w->Label2->height(), h3 = w->Label3->height();
        const int rows[3] = {inner / 4 - 3 * h1 / 4, (inner - h2) / 2, 3 * inner / 4 - h3 / 4};
        QLabel* const names[2][3] = {{w->Label1, w->Label2, w->Label3},
                                     {w->lblHigh, w->lblCurrent, w->lblLow}};
        QLabel* const figures[2][3] = {
            {w->lblNumRolls, w->lblRollsPerHr, w->lblSimHrs},
            {w->lblHighBankroll, w->lblCurrentBankroll, w->lblLowBankroll}};
        const int figureX[2] = {
            w->picRolls->contentsRect().width() - w->lblNumRolls->width() - 10,
            w->picBankroll->contentsRect().width() - w->lblHighBankroll->width() - 10};
        for (int panel = 0; panel < 2; ++panel) {
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(names[panel][r]->pos(), QPoint(0, rows[r])) << panel << " " << r;
                EXPECT_EQ(figures[panel][r]->pos(), QPoint(figureX[panel], rows[r]))
                    << panel << " " << r;
            }
        }
        const QWidget* graph = w->picBankrollGraph;
        EXPECT_EQ(w->lblRollsDif->x(), graph->x() + (graph->width() - w->lblRollsDif->width()) / 2);
        w->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kv
