// The Bets tab driven as a user would: the optional bets, the amount boxes, the bar,
// and the two drop-down panels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "config/vig_settings.h"
#include "config_window_fixture.h"

namespace kv::test {
namespace {

// Drives the bet settings page through its own widgets, by clicks, typed keys and focus changes,
// and checks what reaches the game state. SetUp fills eight seats and opens the tab; the tests
// then act on a widget and compare its look, the values in gs() and the message boxes collected in
// shown. Put lays bets for a changed setting to collide with, and Reply has to come before the
// click whose question it answers. tableDraws counts the redraws that the page asks for through
// the DrawTable hook.
class BetsPageTest : public ConfigWindowTest {
public:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        // Seats count from 1. A bankroll of 1000 is far above the bets laid here, so money runs
        // short only in the tests that lower it.
        for (int seat = 1; seat <= 8; ++seat) {
            gs().PlayerNames(seat) = "P" + std::to_string(seat);
            gs().Bankroll(seat) = Money::FromWhole(1000);
        }
        gs().PlayerCount = 8;
        hooks().DrawTable = [this] { ++tableDraws; };
        Open(kTabBets);
        // Opening the tab may already redraw the table through the hook set above. Counting from
        // zero again lets a test expect exactly 1 redraw for its own click.
        tableDraws = 0;
    }
    // Sets the bet but adds to the seat's total, so a second Put on the same bet would replace the
    // amount and still count both in the total. The bankroll is not reduced, and a vig has to be
    // added by the test itself.
    static void Put(int seat, int bet, int amount) {
        gs().BetAmount(seat, bet) = Money::FromWhole(amount);
        gs().TotalOnTable(seat) += Money::FromWhole(amount);
    }
    BetsPage& page() { return *window->bets; }
    int tableDraws = 0;
};

// SetUp changes none of the settings read here, so these are the starting values; a new default
// has to be followed in this test.
TEST_F(BetsPageTest, FillShowsTheSettings) {
    EXPECT_EQ(page().txtMinPlacardBet->text(), "1");
    EXPECT_EQ(page().txtMaxPlacardBet->text(), "1000");
    EXPECT_EQ(page().txtOddsAllowed68->text(), "5");
    EXPECT_TRUE(page().optBarDont[1]->isChecked());
    EXPECT_EQ(page().cmbBetNeededToShoot->currentIndex(), 1);
    EXPECT_TRUE(page().chkUseFireBet->isChecked());
    EXPECT_TRUE(page().txtMaxFireBet->isVisible());
    EXPECT_EQ(page().picVigorish->lay.txtPct->text(), "5");
    EXPECT_TRUE(page().picVigorish->buy.opt[0]->isChecked());
}

// A maximum bet longer than the typing limit, from a game file, is shown and kept whole.
TEST_F(BetsPageTest, LongAmountFromAFileIsNotCut) {
    gs().MaxPlacardBet = Money::FromWhole(12345678);
    window->Load();
    EXPECT_EQ(page().txtMaxPlacardBet->text(), "12345678");
    // Read back after the fill, so that a box which shortened its text and stored the result would
    // be caught.
    EXPECT_EQ(gs().MaxPlacardBet, Money::FromWhole(12345678));
}

TEST_F(BetsPageTest, OddsBoxTakesTwoDecimalsAndNoSign) {
    QLineEdit* box = page().txtOddsAllowed68;
    box->setFocus();
    box->selectAll();
    Type(box, "-2.567");
    // The minus is refused and leaves the selection alone, so the 2 replaces the old 5 instead of
    // following it. After 2.56 the 7 is dropped: it would be a third decimal and also a fifth
    // character.
    EXPECT_EQ(box->text(), "2.56");
    EXPECT_EQ(gs().OddsAllowed68, Money::FromDouble(2.56));
    box->selectAll();
    Type(box, "2.5");
    EXPECT_EQ(gs().OddsAllowed68, Money::FromDouble(2.5));
    box->selectAll();
    Type(box, "12345");  // at most four characters typed
    EXPECT_EQ(box->text(), "1234");
}

TEST_F(BetsPageTest, AmountBoxesTakeNoPaste) {
    QLineEdit* box = page().txtMaxPlacardBet;
    QApplication::clipboard()->setText(QStringLiteral("-12.345"));
    box->setFocus();
    box->selectAll();
    // Both paste shortcuts are tried on a full selection, so a paste that got through would
    // replace the 1000. The clipboard holds a sign and three decimals, which typing would not let
    // in; refused drops close the way by mouse.
    Key(box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Key(box, Qt::Key_Insert, {}, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "1000");
    EXPECT_FALSE(box->acceptDrops());
}

TEST_F(BetsPageTest, BigSixEightOffWithBetsAsksAndTakesThemDown) {
    Put(3, 51, 10);
    Put(5, 90, 5);
    // Answer 7 puts the check mark back and keeps the setting at -1, its value for on. The next
    // click therefore switches off again, and answer 6 carries it out, which gives one question
    // per click and two in all.
    Reply(7);
    page().chkUseBig68->click();
    EXPECT_TRUE(page().chkUseBig68->isChecked());
    EXPECT_EQ(gs().UseBig68, -1);
    Reply(6);
    page().chkUseBig68->click();
    EXPECT_FALSE(page().chkUseBig68->isChecked());
    EXPECT_EQ(gs().UseBig68, 0);
    EXPECT_EQ(gs().BetAmount(3, 51), Money());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Remove Bets");
}

TEST_F(BetsPageTest, FireOffHidesItsMaximum) {
    page().chkUseFireBet->click();
    // No fire bet stands on the table, so switching off asks nothing.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(page().txtMaxFireBet->isVisible());
    EXPECT_FALSE(page().lblMaxFireBet->isVisible());
    EXPECT_EQ(tableDraws, 1);
    page().chkUseFireBet->click();
    EXPECT_TRUE(page().txtMaxFireBet->isVisible());
}

TEST_F(BetsPageTest, SpecialPropsRefusedWhileSevenPointSevenWorks) {
    // The refusal needs both the point and bet 89 on the table. Its title is the same as that of
    // the Big 6/8 question, so the setting still at -1 is what shows that the change was refused.
    gs().Point = 8;
    Put(2, 89, 5);
    page().chkUseSpecialPropBets->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Remove Bets");
    EXPECT_TRUE(page().chkUseSpecialPropBets->isChecked());
    EXPECT_EQ(gs().UseSpecialPropBets, -1);
}

TEST_F(BetsPageTest, BarTwoRedrawsTheTable) {
    // Option 1 is checked at the start, so clicking option 0 is a real change; a click on a
    // checked radio button would change nothing.
    page().optBarDont[0]->click();
    EXPECT_EQ(gs().BarNumber, 2);
    EXPECT_EQ(tableDraws, 1);
}

TEST_F(BetsPageTest, VigRateTypedFallsBackAndPastedFallsBack) {
    gs().Bankroll(1) = Money::FromDouble(21.5);
    Put(1, 37, 20);
    gs().BuyBetVig(1, 1) = Money::FromWhole(1);
    // Put counted only the bet of 20; the vig of 1 makes the total 21, which leaves 0.50 of the
    // bankroll.
    gs().TotalOnTable(1) = Money::FromWhole(21);
    AmountEdit* box = page().picVigorish->buy.txtPct;
    page().picVigorish->Toggle();
    box->setFocus();
    box->selectAll();
    // The keys arrive one by one. The 1 is accepted as 1 percent and stored as 0.01; the 0 then
    // makes 10 percent, which is 2 on a bet of 20, and 22 exceeds the bankroll of 21.50. The box
    // falls back to the last accepted 1, not to the 5 it opened with.
    Type(box, "10");
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(gs().BuyVigRate, Money::FromDouble(0.01));
    box->setText("10");  // a whole change at once
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Vigorish");
}

TEST_F(BetsPageTest, UpFrontRefusalSelectsWinningBetsOnly) {
    gs().Bankroll(1) = Money::FromDouble(20.5);
    Put(1, 37, 20);
    gs().BuyBetVig(1, 1) = Money::FromWhole(1);
    // Winning bets only is accepted without a message. Going back to all bets needs 20 + 1 = 21
    // against a bankroll of 20.50, so that click brings the one message.
    page().picVigorish->buy.opt[1]->click();
    EXPECT_EQ(gs().BuyVigUpFront, 0);
    page().picVigorish->buy.opt[0]->click();
    EXPECT_EQ(gs().BuyVigUpFront, 0);
    EXPECT_TRUE(page().picVigorish->buy.opt[1]->isChecked());
    EXPECT_EQ(shown.size(), 1u);
}

// A refused change of either up-front option leaves the setting in force, and the
// panel shows that setting's option checked, whichever option was clicked.
TEST_F(BetsPageTest, RefusedUpFrontChangeShowsTheSettingInForce) {
    const struct {
        const char* name;
        bool lay;
        std::int32_t upFront;  // in force before the click
        int clicked;           // the option clicked: 0 all bets, 1 winning bets only
        double bankroll;
    } cases[] = {
        // Short of bankroll already: even the cheaper choice is refused.
        {"buy, winning only refused", false, -1, 1, 10},
        {"lay, winning only refused", true, -1, 1, 10},
        // The vig up front does not fit in the bankroll.
        {"buy, all bets refused", false, 0, 0, 20.5},
        {"lay, all bets refused", true, 0, 0, 20.5},
    };
    VigPanel* vig = page().picVigorish;
    vig->Toggle();
    ASSERT_TRUE(vig->IsOpen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState& g = gs();
        g.BuyVigUpFront = g.LayVigUpFront = -1;
        (c.lay ? g.LayVigUpFront : g.BuyVigUpFront) = c.upFront;
        // The cases share seat 1, so bets and vigs of the case before have to go first, or they
        // would count in the total that TotalUpBets works out below.
        for (int bet = 1; bet <= 93; ++bet) g.BetAmount(1, bet) = Money();
        for (int i = 1; i <= 6; ++i) g.LayBetVig(1, i) = g.BuyBetVig(1, i) = Money();
        g.Bankroll(1) = Money::FromDouble(c.bankroll);
        g.BetAmount(1, c.lay ? 1 : 37) = Money::FromWhole(20);
        (c.lay ? g.LayBetVig(1, 1) : g.BuyBetVig(1, 1)) = Money::FromWhole(1);
        TotalUpBets(1);
        // Brings the options in line with the settings just written. Without it the third case
        // would find option 0 of the buy side still checked from the first, and clicking it would
        // change nothing.
        vig->Fill();
        auto& side = c.lay ? vig->lay : vig->buy;
        const std::size_t before = shown.size();
        QRadioButton* option = side.opt[c.clicked];
        ASSERT_TRUE(option->isVisible());
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().title, "Vigorish");
        EXPECT_EQ(c.lay ? g.LayVigUpFront : g.BuyVigUpFront, c.upFront);
        EXPECT_EQ(side.opt[0]->isChecked(), c.upFront == -1);
        EXPECT_EQ(side.opt[1]->isChecked(), c.upFront != -1);
        // c is a reference into cases, so the subtraction gives its index and the pictures are
        // numbered 0 to 3. A copy of the element would break this.
        vig->grab().save(QDir::tempPath() + "/kv_vig_" + QString::number(&c - cases) + ".png");
    }
}

TEST_F(BetsPageTest, PanelsOpenAndCloseByMouseAndKeys) {
    DropPanel* working = page().picWorkOnComeout;
    VigPanel* vig = page().picVigorish;
    EXPECT_FALSE(working->IsOpen());
    working->setFocus();
    Key(working, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(working->IsOpen());
    EXPECT_TRUE(page().picWorkOnComeout->list->lst->isVisible());
    Press(working, QPoint(20, working->HeaderHeight() + 20));  // below the header: stays open
    EXPECT_TRUE(working->IsOpen());
    Key(working, Qt::Key_Up, {}, Qt::AltModifier);
    EXPECT_FALSE(working->IsOpen());
    Press(working, QPoint(20, 5));
    EXPECT_TRUE(working->IsOpen());
    vig->setFocus();  // the vig panel closes the working panel
    QApplication::processEvents();
    EXPECT_FALSE(working->IsOpen());
    Press(vig->Caption(), QPoint(5, 5));
    EXPECT_TRUE(vig->IsOpen());
    EXPECT_TRUE(vig->hasFocus());
    // The focus cue: a dotted box from (8, 8) to (width - arrow - 8, header - 10).
    {
        QImage image(vig->size(), QImage::Format_RGB32);
        vig->render(&image);
        const QRgb back = image.pixel(vig->width() / 2, vig->HeaderHeight() / 2 + 3);
        // Counts the pixels in a run of n that differ from the background. The line is dotted, so
        // the checks ask for more than none, not for a full run.
        auto inked = [&](int x0, int y0, int dx, int dy, int n) {
            int count = 0;
            for (int i = 0; i < n; ++i)
                count += image.pixel(x0 + i * dx, y0 + i * dy) != back ? 1 : 0;
            return count;
        };
        const int right = vig->width() - vig->Arrow()->width() - 8,
                  bottom = vig->HeaderHeight() - 10;
        // The scan runs from y = 10 to bottom - 3, clear of the lines at 8 and at bottom, so only
        // the upright line can add to the count. The blank column one pixel further right pins its
        // place.
        EXPECT_GT(inked(right, 10, 0, 1, bottom - 12), 0);
        EXPECT_EQ(inked(right + 1, 10, 0, 1, bottom - 12), 0);
        EXPECT_GT(inked(10, bottom, 1, 0, 40), 0);
        EXPECT_EQ(inked(10, bottom + 1, 1, 0, 40), 0);
        EXPECT_GT(inked(8, 10, 0, 1, bottom - 12), 0);
        EXPECT_GT(inked(10, 8, 1, 0, 40), 0);
    }
    // A press on the open panel's sub-panels, their blank parts or their titles, is no
    // press on its header: the panel stays open.
    Press(vig->lay.pic, QPoint(vig->lay.pic->width() - 5, vig->lay.pic->height() - 5));
    EXPECT_TRUE(vig->IsOpen());
    Press(vig->buy.title, QPoint(2, 2));
    EXPECT_TRUE(vig->IsOpen());
    page().cmbBetNeededToShoot->setFocus();  // the focus leaves the panel
    QApplication::processEvents();
    EXPECT_FALSE(vig->IsOpen());
}

TEST_F(BetsPageTest, VigPanelClosesOnTabOutButNotForAnotherWindow) {
    VigPanel* vig = page().picVigorish;
    Press(vig->Caption(), QPoint(5, 5));
    ASSERT_TRUE(vig->IsOpen());
    vig->buy.txtPct->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(vig->IsOpen());  // inside the panel
    QWidget other;
    auto* edit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(vig->IsOpen());  // a box over the window leaves it open
    // The focus has to be back inside the panel's own window first; then Tab from this option
    // moves it out of the panel, which does close it.
    window->activateWindow();
    vig->buy.opt[1]->setFocus();
    QApplication::processEvents();
    Key(vig->buy.opt[1], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(vig->IsOpen());
}

TEST_F(BetsPageTest, WorkingListButtonsActOnTheSelection) {
    BetFlagListBox* box = page().picWorkOnComeout->list;
    page().picWorkOnComeout->Toggle();
    // Finds items by the bet number in their user data, not by row, so the order of the list does
    // not matter.
    auto select = [box](std::initializer_list<int> bets) {
        box->lst->clearSelection();
        for (int i = 0; i < box->lst->count(); ++i) {
            for (int bet : bets)
                if (box->lst->item(i)->data(Qt::UserRole).toInt() == bet)
                    box->lst->item(i)->setSelected(true);
        }
    };
    auto text = [box](int bet) {
        for (int i = 0; i < box->lst->count(); ++i)
            if (box->lst->item(i)->data(Qt::UserRole).toInt() == bet)
                return box->lst->item(i)->text();
        return QString();
    };
    select({33, 39});
    box->cmd[0]->click();
    EXPECT_EQ(text(33), "Place 6 - Yes");
    EXPECT_EQ(text(39), "Buy 6 - Yes");
    EXPECT_EQ(text(34), "Place 8 - No");
    select({1, 25});
    box->cmd[1]->click();
    // The default differs from bet to bet: the same click gives Yes for bet 1 and No for bet 25.
    box->cmd[3]->click();  // Default
    EXPECT_EQ(text(1), "Lay 4 - Yes");
    EXPECT_EQ(text(25), "Come 4 Odds - No");
    // The signal names one item, yet both selected bets flip, so a double click acts on the
    // selection and not just on the item under the mouse.
    emit box->lst->itemDoubleClicked(box->lst->item(0));
    EXPECT_EQ(text(1), "Lay 4 - No");
    EXPECT_EQ(text(25), "Come 4 Odds - Yes");
    box->cmd[2]->click();
    EXPECT_EQ(static_cast<int>(box->SelectedBets().size()), box->lst->count());
}

}  // namespace
}  // namespace kv::test
