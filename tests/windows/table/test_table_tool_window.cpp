#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <vector>

#include "ports/recording_ports.h"
#include "table/table_tool_window.h"
#include "table_drawing_fixture.h"

namespace kv {
namespace {

class FakeHost : public TableToolHost {
public:
    TableWindowArea ViewArea() const override { return TableWindowArea{1000, 600, 0, 0, 0}; }
    void SetAutoSizeChecked(bool checked) override { autoSize = checked; }
    void SetMoveMenuChecked(bool checked) override { moveMenu = checked; }
    void RedrawTable() override { ++redraws; }
    void TableKeyDown(int key, int shift) override { keys.emplace_back(key, shift); }
    void FocusTable() override { ++focus; }

    bool autoSize = true;
    bool moveMenu = false;
    int redraws = 0;
    int focus = 0;
    std::vector<std::pair<int, int>> keys;
};

class TableToolWindow : public test::TableDrawing {
public:
    void SetUp() override {
        TableDrawing::SetUp();
        GameState& g = gs();
        g.TableDrawWidth = 1000;
        g.TableOriginX = 0;
        g.TableOriginY = 94;
        SetTableAngle(0);
        SetTableScaleProducts();
        g.GameChanged = 0;
        g.MoveFormLeft = 90;
        g.MoveFormTop = 810;
    }
    // A click with the modifiers held, as the mouse gives it.
    static void Click(QToolButton* button, Qt::KeyboardModifiers modifiers) {
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, modifiers);
        QApplication::sendEvent(button, &release);
    }
    FakeHost host;
};

TEST_F(TableToolWindow, OpensAsThreeByThreeButtonsAndRemembersItsPlace) {
    GameState& g = gs();
    QPointer<frmMove> window = new frmMove(host);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Table"));
    EXPECT_EQ(window->width(), 3 * frmMove::kButtonSize);
    EXPECT_EQ(window->height(), 3 * frmMove::kButtonSize);
    window->resize(300, 40);
    EXPECT_EQ(window->width(), 3 * frmMove::kButtonSize);
    EXPECT_EQ(g.MoveFormOpen, -1);
    EXPECT_TRUE(host.moveMenu);
    EXPECT_EQ(window->button(TableToolCommand::Center)->objectName(), QStringLiteral("cmdCenter"));
    window->move(window->pos() + QPoint(20, 10));
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(g.MoveFormOpen, 0);
    EXPECT_FALSE(host.moveMenu);
    EXPECT_EQ(host.focus, 1);
    EXPECT_NE(g.GameChanged, 0);
}

// The saved place goes through the shared placement on the work area (1024 x 738 pixels,
// 15 360 x 11 070 twips, here): a place on it is kept; one far to the right keeps 400
// twips of the window's width on it, one far to the left the same on the left; one below
// it keeps the title bar on it, one above goes to its top. The place used is kept.
TEST_F(TableToolWindow, OpensAtItsSavedPlacePulledOntoTheWorkArea) {
    GameState& g = gs();
    const float width = 3 * frmMove::kButtonSize * 15;  // no frame offscreen
    struct Case {
        float left, top, placedLeft, placedTop;
    };
    const Case cases[] = {{90, 810, 90, 810},
                          {900000, 900000, 15360 - 400, 11070},
                          {-900000, -900000, 0 - width + 400, 0}};
    for (const Case& c : cases) {
        g.MoveFormLeft = c.left;
        g.MoveFormTop = c.top;
        frmMove window(host);
        window.show();
        EXPECT_FLOAT_EQ(g.MoveFormLeft, c.placedLeft) << c.left;
        EXPECT_FLOAT_EQ(g.MoveFormTop, c.placedTop) << c.left;
        const QPoint at = window.frameGeometry().topLeft();
        EXPECT_EQ(at, QPoint(static_cast<int>(std::lround(c.placedLeft / 15)),
                             static_cast<int>(std::lround(c.placedTop / 15))))
            << c.left;
    }
}

// Losing the focus keeps the place; the game counts as changed only when it moved.
TEST_F(TableToolWindow, LosingTheFocusAfterAMoveMarksTheGameChanged) {
    GameState& g = gs();
    frmMove window(host);
    window.show();
    QEvent deactivate(QEvent::ActivationChange);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(g.GameChanged, 0);
    window.move(window.frameGeometry().topLeft() + QPoint(20, 10));
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_NE(g.GameChanged, 0);
    EXPECT_FLOAT_EQ(g.MoveFormLeft, static_cast<float>((6 + 20) * 15));
    EXPECT_FLOAT_EQ(g.MoveFormTop, static_cast<float>((54 + 10) * 15));
}

TEST_F(TableToolWindow, ButtonsRunTheViewCommandsWithTheirModes) {
    GameState& g = gs();
    frmMove window(host);
    window.show();
    // Zoom In from width 1000 at origin (0, 94) gives 1100 and (-50, 73).
    Click(window.button(TableToolCommand::ZoomIn), Qt::NoModifier);
    EXPECT_EQ(g.TableDrawWidth, 1100);
    EXPECT_EQ(g.TableOriginX, -50);
    EXPECT_EQ(g.TableOriginY, 73);
    EXPECT_FALSE(host.autoSize);
    EXPECT_EQ(host.redraws, 1);
    EXPECT_NE(g.GameChanged, 0);
    // Rotation steps by the modifiers: Shift 90, Ctrl 45, both 180, clockwise negative.
    Click(window.button(TableToolCommand::RotateCCW), Qt::ShiftModifier);
    EXPECT_EQ(g.TableAngle, 90);
    Click(window.button(TableToolCommand::RotateCW), Qt::ControlModifier);
    EXPECT_EQ(g.TableAngle, 45);
    Click(window.button(TableToolCommand::RotateCCW), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.TableAngle, 225);
    Click(window.button(TableToolCommand::RotateCW), Qt::NoModifier);
    EXPECT_EQ(g.TableAngle, 195);
    // Centre with Shift and Ctrl: fit, angle 0, centred.
    Click(window.button(TableToolCommand::Center), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.TableAngle, 0);
    EXPECT_EQ(g.TableDrawWidth, 1000);
    EXPECT_EQ(g.TableOriginX, 0);
    EXPECT_EQ(g.TableOriginY, 94);
    // Moving by a step.
    Click(window.button(TableToolCommand::MoveLeft), Qt::NoModifier);
    EXPECT_EQ(g.TableOriginX, 50);
    Click(window.button(TableToolCommand::MoveDown), Qt::NoModifier);
    EXPECT_EQ(g.TableOriginY, 44);
}

TEST_F(TableToolWindow, ZoomAtTheLimitAndAStoppedTable) {
    GameState& g = gs();
    g.TableDrawWidth = 5000;
    RunTableToolCommand(host, TableToolCommand::ZoomIn, 0);
    EXPECT_FALSE(host.autoSize);  // unchecked all the same
    EXPECT_EQ(host.redraws, 0);
    EXPECT_EQ(g.GameChanged, 0);
    RunTableToolCommand(host, TableToolCommand::ZoomOut, 0);
    EXPECT_EQ(g.TableDrawWidth, 4550);
    g.TableDrawWidth = 500;
    host.autoSize = true;
    g.GameChanged = 0;
    const int redraws = host.redraws;
    RunTableToolCommand(host, TableToolCommand::ZoomOut, 0);
    EXPECT_FALSE(host.autoSize);
    // At the smallest width Zoom Out changes, redraws and marks nothing more.
    EXPECT_EQ(host.redraws, redraws);
    EXPECT_EQ(g.GameChanged, 0);
    EXPECT_EQ(g.TableDrawWidth, 500);
    g.GameChanged = 0;
    g.StoppedByPlayer = 4;
    g.PlayerNames(4) = "Di";
    host.autoSize = true;
    auto box = std::make_unique<RecordingMessagePort>();
    RecordingMessagePort* shown = box.get();
    ports().SetMessage(std::move(box));
    RunTableToolCommand(host, TableToolCommand::MoveLeft, 0);
    // The stopped table tells the limit again instead of moving.
    ASSERT_EQ(shown->Requests().size(), 1u);
    const std::string& told = shown->Requests()[0].text;
    EXPECT_NE(told.find("Di "), std::string::npos) << told;
    EXPECT_NE(told.find("bankroll limit"), std::string::npos) << told;
    ports().SetMessage(nullptr);
    EXPECT_TRUE(host.autoSize);
    EXPECT_EQ(g.GameChanged, 0);
}

TEST_F(TableToolWindow, KeysGoOnToTheTable) {
    frmMove window(host);
    window.show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_3, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &key);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier);
    QApplication::sendEvent(&window, &z);
    ASSERT_EQ(host.keys.size(), 2u);
    EXPECT_EQ(host.keys[0], std::make_pair(int(Qt::Key_3), 1));
    EXPECT_EQ(host.keys[1], std::make_pair(int(Qt::Key_Z), 0));
}

}  // namespace
}  // namespace kv
