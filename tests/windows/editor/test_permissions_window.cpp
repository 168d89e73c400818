// The auto-bet permissions window driven offscreen: what it shows for seated and empty
// seats, clicks that change the game at once, opening that changes nothing, captions by
// language and the window's margins.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "autobet/editor/permissions.h"
#include "autobet/editor/permissions_window.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"
#include "painted_colours.h"

namespace kv::test {
namespace {

// A press and release of the left button in the middle of a widget.
void ClickMiddle(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void PressSpace(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &release);
}

class PermissionsWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.PlayerNames(3) = "Bob";
        g.AllowReset(1) = -1;
        g.AllowActProb(1) = 0;
        g.AllowAct4Others(1) = -1;
        g.AllowReset(3) = 0;
        g.AllowActProb(3) = -1;
        g.AllowAct4Others(3) = 0;
        // An empty seat whose entries hold values the window must not touch or show.
        g.AllowReset(2) = -1;
        g.AllowActProb(2) = -1;
        g.GameChanged = 0;
        g.AutoBetsCompiled = -1;
    }
};

TEST_F(PermissionsWindowTest, OpeningShowsTheTablesAndChangesNothing) {
    frmPermissions w;
    w.show();
    EXPECT_EQ(w.lblPlayer[1]->text(), "Ann");
    EXPECT_EQ(w.lblPlayer[2]->text(), "");
    EXPECT_TRUE(w.chkAllowReset[1]->isChecked());
    EXPECT_FALSE(w.chkAllowActProb[1]->isChecked());
    EXPECT_TRUE(w.chkAllowAct4Others[1]->isChecked());
    EXPECT_TRUE(w.chkAllowActProb[3]->isChecked());
    for (int column = 0; column < 3; ++column) {
        EXPECT_FALSE(w.Boxes(column)[2]->isChecked());
        EXPECT_FALSE(w.Boxes(column)[2]->isEnabled());
        EXPECT_TRUE(w.Boxes(column)[1]->isEnabled());
    }
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_EQ(gs().AllowReset(2), -1);
}

TEST_F(PermissionsWindowTest, ClicksSetTheEntryAtOnceAndMarkTheGameChanged) {
    frmPermissions w;
    w.show();
    ClickMiddle(w.chkAllowActProb[1]);
    EXPECT_EQ(gs().AllowActProb(1), -1);
    EXPECT_EQ(gs().GameChanged, -1);
    gs().GameChanged = 0;
    ClickMiddle(w.chkAllowAct4Others[1]);
    EXPECT_EQ(gs().AllowAct4Others(1), 0);
    EXPECT_EQ(gs().GameChanged, -1);
    // The keyboard works the boxes too.
    w.chkAllowReset[3]->setFocus();
    PressSpace(w.chkAllowReset[3]);
    EXPECT_EQ(gs().AllowReset(3), -1);
    EXPECT_EQ(gs().AutoBetsCompiled, -1);
    // A disabled box of an empty seat takes no click.
    ClickMiddle(w.chkAllowAct4Others[2]);
    EXPECT_EQ(gs().AllowAct4Others(2), 0);
}

TEST_F(PermissionsWindowTest, CaptionsFollowTheLanguageAndTheMarginsMatch) {
    gs().Language = 2;
    frmPermissions w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Auto-Bet-Berechtigungen");
    EXPECT_EQ(w.lblTitle[0]->text(), "Spieler");
    EXPECT_EQ(w.lblTitle[2]->text(), "Erlaubt, Wahrscheinlichkeits- und Rolldateien zu aktivieren");
    // Every permission column is as wide as one sample, whatever the language.
    EXPECT_EQ(w.lblTitle[1]->width(), w.lblTitle[3]->width());
    EXPECT_EQ(w.lblTitle[2]->x(), w.lblTitle[1]->geometry().right() + 1 + 20);
    const int left = w.lblTitle[0]->x(), top = w.lblTitle[0]->y();
    EXPECT_EQ(w.width() - (w.lblTitle[3]->geometry().right() + 1), left);
    EXPECT_EQ(w.height() - (w.lblPlayer[8]->geometry().bottom() + 1), top);
    // Rows touch; each box sits centred under its heading within its row.
    EXPECT_EQ(w.lblPlayer[2]->y(), w.lblPlayer[1]->geometry().bottom() + 1);
    const QRect box = w.chkAllowActProb[5]->geometry();
    EXPECT_EQ(box.size(), QSize(16, 16));
    EXPECT_EQ(box.x(), w.lblTitle[2]->x() + w.lblTitle[2]->width() / 2 - 6);

    EXPECT_EQ(editor::PermissionsCaptionsFor(9).window, "Auto-Bet Permissions");
    EXPECT_EQ(editor::PermissionsCaptionsFor(0).window, "Auto-bet Permissions");
}

// The rows of boxes form a ruled grid: one-pixel outlines in the contrast text colour
// from the first permission heading's left edge to the last one's right edge (its left
// plus its width), each row's bottom line the next row's top line.
TEST_F(PermissionsWindowTest, TheRowsOfBoxesFormARuledGrid) {
    frmPermissions w;
    w.show();
    const QImage image = w.grab().toImage();
    const QColor line = GameColour(gs().Back1TextColor);
    const QColor back = GameColour(gs().ColorTable(46));
    const int left = w.lblTitle[1]->x(), right = w.lblTitle[3]->x() + w.lblTitle[3]->width();
    for (int seat = 1; seat <= 8; ++seat) {
        const QRect row = w.lblPlayer[seat]->geometry();
        const int middle = row.top() + row.height() / 2;
        EXPECT_EQ(image.pixelColor(left, middle), line) << seat;
        EXPECT_EQ(image.pixelColor(right, middle), line) << seat;
        EXPECT_EQ(image.pixelColor(right - 1, middle), back) << seat;
        EXPECT_EQ(image.pixelColor(right + 1, middle), back) << seat;
        EXPECT_EQ(image.pixelColor(left + 3, row.top()), line) << seat;
        EXPECT_EQ(image.pixelColor(left + 3, row.top() + row.height()), line) << seat;
        EXPECT_EQ(image.pixelColor(left + 3, row.top() + 1), back) << seat;
    }
}

// Each box's margin round its tick box shows the window's background, light or dark.
// Every box, checked and unchecked, shows its state under a light, a dark and a black
// window background.
TEST_F(PermissionsWindowTest, EveryBoxShowsItsStateUnderEveryBackground) {
    for (const std::int32_t back : {Rgb(255, 255, 192), Rgb(0, 0, 96), Rgb(0, 0, 0)}) {
        gs().ColorTable(46) = back;
        gs().Back1TextColor = back == Rgb(255, 255, 192) ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        frmPermissions w;
        w.show();
        QApplication::processEvents();
        for (const std::string& wrong : test::IndicatorsDiffer(&w))
            ADD_FAILURE() << "background " << back << ": " << wrong;
    }
}

TEST_F(PermissionsWindowTest, TheBoxesStandOnTheWindowBackground) {
    for (const std::int32_t back : {Rgb(255, 255, 192), Rgb(0, 0, 96)}) {
        gs().ColorTable(46) = back;
        frmPermissions w;
        w.show();
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        const QList<QCheckBox*> boxes = w.findChildren<QCheckBox*>();
        ASSERT_EQ(boxes.size(), 24);
        for (const QCheckBox* box : boxes) {
            const QRect place(box->mapTo(&w, QPoint(0, 0)), box->size());
            EXPECT_EQ(image.pixelColor(place.right(), place.top()), GameColour(back))
                << box->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace kv::test
