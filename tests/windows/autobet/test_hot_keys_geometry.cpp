// The Hot-Keys window as it stands on the screen: the widths its font gives the key
// list and the Add button, the scroll bar over the grid's right edge, and a minimised
// window laid out again for a new font and left minimised.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "autobet/hot_key_grid.h"
#include "autobet/hot_keys_window.h"
#include "ports/ports.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class HotKeysGeometryTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        hotKeyShared() = HotKeyShared{};
        g.HotKeys.assign(2, {});
        g.HotKeys[1] = {"", "A", "/bets/a.bet", "run a", ""};
        g.HotKeyCount = 1;
    }
    void TearDown() override {
        if (frmHotKeys* w = HotKeysWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
    static frmHotKeys* OpenShown() {
        frmHotKeys* w = ShowHotKeys(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        return w;
    }
    static int KeyListWidth(double points) {
        return QFontMetrics(WindowFont(points)).horizontalAdvance(QStringLiteral("Ctrl WXXX"));
    }
};

TEST_F(HotKeysGeometryTest, KeyListAndScrollBarTakeTheirFiguresOnTheShownWindow) {
    for (const double points : {8.0, 9.0, 12.0}) {
        SCOPED_TRACE(points);
        gs().BaseFontSize = points;
        frmHotKeys* w = OpenShown();
        const int key = KeyListWidth(points);
        EXPECT_EQ(w->cmbKey->width(), key);
        EXPECT_EQ(w->cmdAddHotKey->width(), key);
        EXPECT_EQ(w->lblTitle[0]->width(), key);
        EXPECT_EQ(w->txtAutoBetFile->x(), w->cmbKey->x() + key);
        // The widest entry is shown whole beside the drop button.
        w->cmbKey->setCurrentIndex(22);
        ASSERT_EQ(w->cmbKey->currentText(), QStringLiteral(" Ctrl W"));
        QStyleOptionComboBox option;
        option.initFrom(w->cmbKey);
        option.rect = w->cmbKey->rect();
        const QRect edit = w->cmbKey->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w->cmbKey);
        EXPECT_GE(edit.width() - 2,
                  QFontMetrics(w->cmbKey->font()).horizontalAdvance(w->cmbKey->currentText()));
        // The bar: left = grid width - bar width + 1, height = grid height + 1.
        QWidget* grid = w->picHotKeys;
        QScrollBar* bar = w->vsbHotKeys;
        EXPECT_EQ(bar->x(), grid->width() - bar->width() + 1);
        EXPECT_EQ(bar->y(), 0);
        EXPECT_EQ(bar->height(), grid->height() + 1);
        // The pixels: the empty grid is white up to the bar's first column; the bar
        // covers the grid from there to its last row.
        const QImage shot = grid->grab().toImage();
        const int y = grid->height() / 2;
        EXPECT_EQ(shot.pixelColor(bar->x() - 1, y), QColor(Qt::white));
        const QImage barShot = bar->grab().toImage();
        for (const int yy : {0, y, grid->height() - 1}) {
            SCOPED_TRACE(yy);
            EXPECT_EQ(shot.pixelColor(bar->x(), yy), barShot.pixelColor(0, yy));
            EXPECT_EQ(shot.pixelColor(grid->width() - 1, yy),
                      barShot.pixelColor(bar->width() - 2, yy));
        }
        w->grab().save(QDir::tempPath() + QStringLiteral("/kv_hot_keys_%1pt.png").arg(points));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A reload while minimised lays the window out for the new font and leaves it minimised.
TEST_F(HotKeysGeometryTest, MinimisedWindowIsLaidOutOnReloadAndStaysMinimised) {
    gs().BaseFontSize = 9;
    frmHotKeys* w = OpenShown();
    w->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isMinimized());
    gs().BaseFontSize = 12;
    ports().Windows().ReloadAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isMinimized());
    const int key = KeyListWidth(12);
    EXPECT_EQ(w->cmbKey->width(), key);
    // The layout follows the new key list: the file box and its title start at its end.
    EXPECT_EQ(w->txtAutoBetFile->x(), w->cmbKey->x() + key);
    EXPECT_EQ(w->lblTitle[1]->x(), w->lblTitle[0]->x() + key);
    EXPECT_EQ(w->picHotKeys->y(), w->lblTitle[0]->y() + w->lblTitle[0]->height() - 2);
    EXPECT_EQ(w->vsbHotKeys->height(), w->picHotKeys->height() + 1);
}

}  // namespace
}  // namespace kv
