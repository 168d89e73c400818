#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "table/crap_table_window.h"

namespace kv {
namespace {

TEST(CrapTableWindow, ShowsTitledAndLeavesTheEventLoopWhenClosed) {
    frmCrapTable table;
    table.show();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Kestrova"));
    EXPECT_TRUE(table.isVisible());

    // Closing the last window ends the program's event loop with code 0.
    QTimer::singleShot(0, &table, [&table] { table.close(); });
    QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });  // guard against hanging
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(table.isVisible());
}

}  // namespace
}  // namespace kv
