#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "state/hooks.h"
#include "table/crap_table_window.h"

namespace kv {
namespace {

TEST(CrapTableWindow, ShowsTitledAndLeavesTheEventLoopWhenClosed) {
    frmCrapTable table;
    table.show();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Kestrova"));
    EXPECT_FALSE(table.windowIcon().isNull());
    // The table's routines are in place for the start-up.
    EXPECT_TRUE(static_cast<bool>(hooks().DrawTable));
    EXPECT_TRUE(static_cast<bool>(hooks().SetBetPositions));
    EXPECT_TRUE(static_cast<bool>(hooks().SetTableBlueJeans));
    EXPECT_TRUE(table.isVisible());

    // Closing the last window ends the program's event loop with code 0.
    QTimer::singleShot(0, &table, [&table] { table.close(); });
    QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });  // guard against hanging
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(table.isVisible());
}

}  // namespace
}  // namespace kv
