// Where the editor stands when it has never been placed: on the first opening, and on
// any reload that finds its stored width or height unset.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "autobet/editor/auto_bet_window.h"
#include "ports/ports.h"
#include "state/game_state.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

class EditorPlaceTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        InstallAutoBetEditor();
        GameState& g = gs();
        g.BaseFontSize = 9;
        g.ScriptFontSize = 9;
        g.ShowSyntaxLists = -1;
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.PlayerNames(1) = "Ann";
        g.ScriptLines(1) = {"", "x = 1"};
        g.ScriptLineDepth(1).assign(2, 0);
        g.ScriptLineBand(1).assign(2, 0);
    }
    void TearDown() override {
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
    static frmAutoBet* OpenShown() {
        frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return w;
    }
    static int ButtonRow(const frmAutoBet& w) {
        int buttons = 2 * w.cmdSyntax[0]->x();
        for (const QPushButton* b : w.cmdSyntax) buttons += b->width();
        return buttons;
    }
};

// First opening: the top left corner of the work area, the inside as wide as the row of
// syntax buttons, the stored width that and the frame.
// With another window of the program on the screen (the table window) the frame is
// known before the editor appears; without one it is fitted once the editor is shown.
TEST_F(EditorPlaceTest, FirstOpeningFitsTheButtonRow) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another);
        QWidget other;
        if (another) {
            other.setGeometry(300, 300, 200, 100);
            other.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        }
        GameState& g = gs();
        g.AutoBetFormLeft = g.AutoBetFormTop = g.AutoBetFormWidth = g.AutoBetFormHeight = 0;
        frmAutoBet* w = OpenShown();
        const ScreenRect work = ports().Screen().WorkArea();
        const QRect outer = w->frameGeometry();
        EXPECT_EQ(outer.topLeft(), QPoint(std::max(work.left, 0), std::max(work.top, 0)));
        EXPECT_EQ(w->width(), ButtonRow(*w));
        EXPECT_EQ(g.AutoBetFormWidth, static_cast<float>(outer.width() * 15));
        EXPECT_EQ(g.AutoBetFormHeight, static_cast<float>(outer.height() * 15));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A reload with the stored width or height unset (a game file of an editor never placed)
// moves the window to the top left corner of the work area at its present size and
// stores the default width and the present height; a stored place leaves it alone.
TEST_F(EditorPlaceTest, ReloadWithAnUnsetSizeTakesTheDefaultPlace) {
    const struct {
        const char* name;
        float width, height;
        bool moves;
    } cases[] = {
        {"both unset", 0, 0, true},      {"width unset", 0, 6000, true},
        {"height unset", 9000, 0, true}, {"negative width", -15, 6000, true},
        {"placed", 9000, 6000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAutoBet* w = OpenShown();
        w->move(200, 150);
        w->resize(w->width() + 40, w->height() - 30);
        QCoreApplication::processEvents();
        const QSize inner = w->size();
        const QSize frame = w->frameGeometry().size() - inner;
        GameState& g = gs();
        g.AutoBetFormLeft = 3000;
        g.AutoBetFormTop = 2250;
        g.AutoBetFormWidth = c.width;
        g.AutoBetFormHeight = c.height;
        ports().Windows().ReloadAll();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), inner);  // a reload sizes nothing
        if (c.moves) {
            const ScreenRect work = ports().Screen().WorkArea();
            EXPECT_EQ(w->frameGeometry().topLeft(),
                      QPoint(std::max(work.left, 0), std::max(work.top, 0)));
            EXPECT_EQ(g.AutoBetFormWidth, static_cast<float>((ButtonRow(*w) + frame.width()) * 15));
            EXPECT_EQ(g.AutoBetFormHeight,
                      static_cast<float>((inner.height() + frame.height()) * 15));
        } else {
            EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(200, 150));
            EXPECT_EQ(g.AutoBetFormWidth, 9000);
            EXPECT_EQ(g.AutoBetFormHeight, 6000);
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace kv::test
