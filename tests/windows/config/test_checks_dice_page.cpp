// The Checks/Dice tab offscreen: the style pickers by mouse and keys, the samples, the
// cent and auto-arrange switches, the dice action, and the roll rate with its checks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "config/checks_dice_page.h"
#include "config/page_metrics.h"
#include "config/style_picker.h"
#include "config_window_fixture.h"

namespace kv::test {
namespace {

// Drives the page that picks the look of the checks and dice, the chip switches, the dice action
// and the simulated roll rate. SetUp only prepares the game state and the hooks; the tests open
// the tab themselves, so that they can set a value first and see how the page shows it. Redraws,
// shows and restacked bets are recorded through the hooks. Looks and switches reach gs() at once,
// while a typed rate is held back until ApplyRollRate accepts it, which leaving the tab or closing
// the window also brings about.
class ChecksDicePageTest : public ConfigWindowTest {
protected:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        hooks().DrawTable = [this] { ++tableDraws; };
        hooks().ShowTable = [this] { ++tableShows; };
        hooks().DrawBetChips = [this](int seat, int bet) { restacked.emplace_back(seat, bet); };
        gs().RollsPerHour = Money::FromWhole(120);
        gs().CheckStyle = 2;
        gs().DiceStyle = 2;
    }
    ChecksDicePage& Page() { return *window->checksDice; }
    // The copy has its own pixels, so a picture taken before a change can still be compared after
    // the picker has drawn again.
    QImage Sample(StylePicker* picker) { return picker->Sample().Image().copy(); }
    // A press and release at height y of an open list.
    void ChooseAt(StylePicker* picker, int y) {
        // The row is chosen by height alone, so x can stay at 20. The release is built by hand
        // with no button left down, as it is when the mouse has let go.
        Press(picker->list, QPoint(20, y));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, y),
                            picker->list->mapToGlobal(QPointF(20, y)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(picker->list, &release);
    }

    int tableDraws = 0, tableShows = 0;
    std::vector<std::pair<int, int>> restacked;
};

TEST_F(ChecksDicePageTest, OpeningShowsTheSettingsWithoutRestackingOrSwitchHandlers) {
    gs().UseCentsSymbol = 0;
    gs().AutoArrangeChips = -1;
    gs().DiceAction = 2;
    Open(kTabChecksDice);
    EXPECT_FALSE(Page().chkUseCentsSymbol->isChecked());
    EXPECT_TRUE(Page().chkAutoArrangeChips->isChecked());
    EXPECT_TRUE(Page().optDiceAction[2]->isChecked());
    // Setting the check boxes from the game state must not count as a click on them; otherwise
    // opening the tab would restack the bets and show the table.
    EXPECT_TRUE(restacked.empty());
    EXPECT_EQ(tableShows, 0);
    EXPECT_EQ(Page().cmbRollsPerTime->currentIndex(), 0);
    EXPECT_EQ(Page().txtRollsPerHour->text(), "120");
    // Filling the box is no edit either: a rate shown as stored must not be checked and stored
    // again on leaving.
    EXPECT_FALSE(Page().RollRateChanged());
}

// The etched frames of the dice action and the roll rate: a white box from (L, T) to
// (R, B + 15) under a black one from (L - 1, T - 1) to (R - 1, B + 14), each ending on
// its corner pixels (the roll rate's to B + 20 and B + 19).
TEST_F(ChecksDicePageTest, TheEtchedFramesEndOnTheirCornerPixels) {
    Open(kTabChecksDice);
    ChecksDicePage& page = Page();
    const QImage shown = page.grab().toImage();
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const int left = page.picDiceSelected->x();
    // The frames reach to whichever lies further right: the dice picker's arrow or 20 pixels past
    // the unit list.
    const int right =
        std::max(page.picDiceSelected->arrow->x() + page.picDiceSelected->arrow->width(),
                 page.cmbRollsPerTime->x() + page.cmbRollsPerTime->width() + 20);
    struct Frame {
        const QWidget* caption;
        int bottom, whiteExtra, blackExtra;
    };
    const Frame frames[2] = {
        {page.lblDiceAction, page.optDiceAction[2]->y() + page.optDiceAction[2]->height(), 15, 14},
        {page.lblSimRollRate, page.txtRollsPerHour->y() + page.txtRollsPerHour->height(), 20, 19}};
    for (const Frame& f : frames) {
        // The top line runs at half the height of the caption. Eight pixels below it only the
        // upright lines are met, so the samples there stay clear of the corners.
        const int top = f.caption->y() + f.caption->height() / 2;
        const int middle = top + 8;
        EXPECT_EQ(shown.pixel(right, middle), white) << top;
        EXPECT_EQ(shown.pixel(right - 1, middle), black) << top;
        EXPECT_NE(shown.pixel(right + 1, middle), white) << top;
        // For the roll rate, with its extras of 20 and 19, white lies at bottom + 20, black at
        // bottom + 19, and bottom + 21 is no longer white.
        EXPECT_EQ(shown.pixel(left + 8, f.bottom + f.whiteExtra), white) << top;
        EXPECT_EQ(shown.pixel(left + 8, f.bottom + f.blackExtra), black) << top;
        EXPECT_NE(shown.pixel(left + 8, f.bottom + f.whiteExtra + 1), white) << top;
        EXPECT_EQ(shown.pixel(left - 1, middle), black) << top;
        EXPECT_EQ(shown.pixel(left, middle), white) << top;
    }
}

TEST_F(ChecksDicePageTest, UpAndDownWrapRoundTheLooks) {
    gs().CheckStyle = 1;
    gs().DiceStyle = 5;
    Open(kTabChecksDice);
    // There are seven looks of checks and five of dice: Up from 1 gives 7, Down from 7 gives 1,
    // and for the dice Down from 5 gives 1.
    Key(Page().picChecksSelected, Qt::Key_Up);
    EXPECT_EQ(gs().CheckStyle, 7);
    Key(Page().picChecksSelected, Qt::Key_Down);
    EXPECT_EQ(gs().CheckStyle, 1);
    // Taken after the check keys, which may have redrawn the table, so that only the dice key is
    // measured.
    const int draws = tableDraws;
    const QImage before = Sample(Page().picDiceSelected);
    Key(Page().picDiceSelected, Qt::Key_Down);
    EXPECT_EQ(gs().DiceStyle, 1);
    EXPECT_NE(Sample(Page().picDiceSelected), before) << "the dice sample changes at once";
    EXPECT_EQ(tableDraws, draws) << "the table's dice wait for its next drawing";
    Key(Page().picDiceSelected, Qt::Key_Up);
    EXPECT_EQ(gs().DiceStyle, 5);
}

// The dice sample: face 3 with its top-left corner at (SW / 2 - 37, SH / 2 - 16) and face
// 4 ten pixels to its right, on white; the open list shows the same two faces of every
// look in rows d x g + 32 x (d - 1) from its top, g = (height - 160) / 6 rounded, the
// current look's row alike to the sample.
TEST_F(ChecksDicePageTest, TheDiceSampleAndItsListStandWhereTheirRulesPutThem) {
    for (const int style : {1, 3, 5}) {
        SCOPED_TRACE("style " + std::to_string(style));
        // A new window for each style, so the sample is built from the setting on opening and not
        // by a change of look.
        window = std::make_unique<ConfigHostWindow>();
        gs().DiceStyle = style;
        Open(kTabChecksDice);
        StylePicker* picker = Page().picDiceSelected;
        const QImage sample = Sample(picker);
        const int sw = sample.width(), sh = sample.height();
        const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        // The faces start 37 + 5 = 42 pixels apart, which is one face of 32 and the gap of 10. As
        // 42 is even, an odd width rounds both in the same direction and the gap stays 10.
        const QRect face3(round(sw / 2.0 - 37), round(sh / 2.0 - 16), 32, 32);
        const QRect face4(round(sw / 2.0 + 5), face3.y(), 32, 32);
        int outsideNotWhite = 0, inside3 = 0, inside4 = 0;
        for (int y = 0; y < sh; ++y) {
            for (int x = 0; x < sw; ++x) {
                // The mask drops the alpha byte, so only the colour decides what is white.
                const bool white = (sample.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
                if (face3.contains(x, y))
                    inside3 += white ? 0 : 1;
                else if (face4.contains(x, y))
                    inside4 += white ? 0 : 1;
                else
                    outsideNotWhite += white ? 0 : 1;
            }
        }
        EXPECT_EQ(outsideNotWhite, 0);
        EXPECT_GT(inside3, 0);
        EXPECT_GT(inside4, 0);
        EXPECT_NE(sample.copy(face3), sample.copy(face4)) << "two different faces";

        Press(picker->arrow, QPoint(3, 3));
        ASSERT_TRUE(picker->list->isVisible());
        const QImage list = picker->list->Background().Image().copy();
        const int lw = list.width();
        // Five rows of 32 take 160 pixels and six equal gaps share the rest. With a height of 190
        // the gap is 5, the rows start at 5, 42, 79, 116 and 153, and the last ends 5 pixels above
        // the bottom.
        const int g = round((list.height() - 160) / 6.0);
        for (int d = 1; d <= 5; ++d) {
            const int top = d * g + 32 * (d - 1);
            const QRect row3(round(lw / 2.0 - 37), top, 32, 32);
            const QRect row4(round(lw / 2.0 + 5), top, 32, 32);
            // This checks both ways: the row of the current look has to equal the sample, and the
            // other four have to differ from it.
            EXPECT_EQ(list.copy(row3) == sample.copy(face3), d == style) << "row " << d;
            EXPECT_EQ(list.copy(row4) == sample.copy(face4), d == style) << "row " << d;
        }
    }
}

TEST_F(ChecksDicePageTest, TheCheckListChoosesByRowAndClosesOnRelease) {
    Open(kTabChecksDice);
    StylePicker* picker = Page().picChecksSelected;
    Press(picker, QPoint(5, 5));
    ASSERT_TRUE(picker->list->isVisible());
    // Heights outside the rows are drawn to the nearest one: the last pixel gives look 7, and the
    // margin at the top gives look 1.
    ChooseAt(picker, picker->list->height() - 1);  // below the seventh row
    EXPECT_EQ(gs().CheckStyle, 7);
    EXPECT_FALSE(picker->list->isVisible());
    Press(picker, QPoint(5, 5));
    ChooseAt(picker, 1);  // the margin above the first row
    EXPECT_EQ(gs().CheckStyle, 1);
    const int gap = picker->list->RowGap();
    Press(picker, QPoint(5, 5));
    // A row takes 28 pixels and a gap. With a gap of 4 this is 2 + 2 x 32 + 3 = 69, past two rows
    // and into the third.
    ChooseAt(picker, gap / 2 + 2 * (gap + 28) + 3);  // the third row
    EXPECT_EQ(gs().CheckStyle, 3);
}

TEST_F(ChecksDicePageTest, OpeningAndClosingTheListChangesNothing) {
    // Sizes set by hand, so that building the samples or the list with the table's own sprite
    // sizes would show up as a change.
    gs().ChipRadius = 21;
    gs().LammerRadius = 16;
    gs().DieSize = 30;
    gs().CheckStyle = 4;
    Open(kTabChecksDice);
    // The samples are built at their own size: the table's sprite sizes stay.
    EXPECT_EQ(gs().ChipRadius, 21);
    EXPECT_EQ(gs().LammerRadius, 16);
    EXPECT_EQ(gs().DieSize, 30);
    StylePicker* picker = Page().picChecksSelected;
    const QImage sample = Sample(picker);
    Press(picker, QPoint(5, 5));
    ASSERT_TRUE(picker->list->isVisible());
    Press(picker, QPoint(5, 5));  // a press on the closed box closes the list
    EXPECT_FALSE(picker->list->isVisible());
    EXPECT_EQ(gs().CheckStyle, 4);
    EXPECT_EQ(gs().ChipRadius, 21);
    EXPECT_EQ(gs().LammerRadius, 16);
    EXPECT_EQ(gs().DieSize, 30);
    EXPECT_EQ(Sample(picker), sample);
    // Space opens and closes it too; Enter in the open list closes it.
    Key(picker, Qt::Key_Space);
    EXPECT_TRUE(picker->list->isVisible());
    // Sent to the list and not to the box, because the open list holds the focus.
    Key(picker->list, Qt::Key_Return);
    EXPECT_FALSE(picker->list->isVisible());
    EXPECT_EQ(gs().CheckStyle, 4);
}

// A mouse press as the window system delivers it: the nearest widget under the pointer
// that takes the focus by clicking gets it first, then the press arrives.
void SystemPress(QWidget* target, QPoint at) {
    // Climbs from the target to its window, looks at the window too and stops there. The mask also
    // lets through policies that take the focus by Tab as well as by click, but not those that
    // take it by Tab alone.
    for (QWidget* w = target; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    ConfigWindowTest::Press(target, at);
}

// The roll-rate list is as wide as its widest item needs, wherever that item stands.
TEST_F(ChecksDicePageTest, AListIsWideEnoughForItsWidestItemWhereverItStands) {
    Open(kTabChecksDice);
    QComboBox shortOnes(window.get());
    // Four items here and four in each list below, so the difference in width comes from the long
    // text and not from the number of rows.
    shortOnes.addItems({"ab", "ab", "ab", "ab"});
    const int narrow = ListWidthForItems(&shortOnes);
    for (int at = 0; at < 4; ++at) {
        QComboBox list(window.get());
        list.addItems({"ab", "ab", "ab"});
        list.insertItem(at, QStringLiteral("Wwwwwwwwwwwwwwwwwwww"));
        const int width = ListWidthForItems(&list);
        // The measured text is a little shorter than the inserted one, because narrow already
        // includes the width of "ab".
        EXPECT_GE(width - narrow,
                  QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("Wwwwwwwwwwwwwwwwww")))
            << at;
    }
}

TEST_F(ChecksDicePageTest, ASecondPressOnTheBoxOrItsArrowClosesTheList) {
    Open(kTabChecksDice);
    for (StylePicker* picker : {Page().picChecksSelected, Page().picDiceSelected}) {
        for (QWidget* target :
             {static_cast<QWidget*>(picker), static_cast<QWidget*>(picker->arrow)}) {
            SCOPED_TRACE(std::string(picker == Page().picDiceSelected ? "dice " : "checks ") +
                         (target == picker ? "box" : "arrow"));
            const int checkStyle = gs().CheckStyle, diceStyle = gs().DiceStyle;
            SystemPress(target, QPoint(3, 3));
            ASSERT_TRUE(picker->list->isVisible());
            ASSERT_TRUE(picker->list->hasFocus());
            // The focus leaves the list before the press arrives. If the loss of focus closed the
            // list and the press were then taken as a first one, it would open again at once; the
            // picker has to treat both as one closing.
            SystemPress(target, QPoint(3, 3));
            EXPECT_FALSE(picker->list->isVisible());
            EXPECT_TRUE(picker->hasFocus());
            EXPECT_EQ(gs().CheckStyle, checkStyle);
            EXPECT_EQ(gs().DiceStyle, diceStyle);
            // A press elsewhere still closes an open list.
            SystemPress(target, QPoint(3, 3));
            ASSERT_TRUE(picker->list->isVisible());
            // The rate box takes the focus by click, which closes the list and leaves the picker
            // ready for the next target.
            SystemPress(Page().txtRollsPerHour, QPoint(3, 3));
            EXPECT_FALSE(picker->list->isVisible());
        }
    }
}

TEST_F(ChecksDicePageTest, AStyleOutOfRangeBecomesTheFirstWhenItsListOpens) {
    // Checks have looks 1 to 7 and dice 1 to 5, so 9 lies above the range and 0 below it. One list
    // is opened by its box and the other by its arrow, so both ways are covered.
    gs().CheckStyle = 9;
    gs().DiceStyle = 0;
    Open(kTabChecksDice);
    Press(Page().picChecksSelected, QPoint(5, 5));
    EXPECT_EQ(gs().CheckStyle, 1);
    Press(Page().picDiceSelected->arrow, QPoint(3, 3));
    EXPECT_TRUE(Page().picDiceSelected->list->isVisible());
    EXPECT_EQ(gs().DiceStyle, 1);
}

TEST_F(ChecksDicePageTest, TheCentOptionRedrawsTheSampleAndTheTable) {
    // A chip worth a quarter gives the sample a value in cents, so that the cent option has
    // something to change.
    gs().ChipDenomination(1) = Money::FromDouble(0.25);
    gs().UseCentsSymbol = -1;
    Open(kTabChecksDice);
    const QImage withCents = Sample(Page().picChecksSelected);
    const int draws = tableDraws;
    Page().chkUseCentsSymbol->click();
    EXPECT_EQ(gs().UseCentsSymbol, 0);
    EXPECT_EQ(tableDraws, draws + 1);
    EXPECT_NE(Sample(Page().picChecksSelected), withCents);
}

TEST_F(ChecksDicePageTest, AutoArrangeRestacksTheTableBetsOnlyWhenSet) {
    gs().AutoArrangeChips = -1;
    Open(kTabChecksDice);
    Page().chkAutoArrangeChips->click();
    EXPECT_EQ(gs().AutoArrangeChips, 0);
    EXPECT_TRUE(restacked.empty());
    EXPECT_EQ(tableShows, 1);
    Page().chkAutoArrangeChips->click();
    EXPECT_EQ(gs().AutoArrangeChips, -1);
    // Eight seats with 93 bets each, seat by seat: bet b of seat s stands at (s - 1) x 93 + b - 1,
    // so index 93 is the first bet of seat 2. Switching off restacks nothing but still shows the
    // table.
    ASSERT_EQ(restacked.size(), 8u * 93u);
    EXPECT_EQ(restacked.front(), std::make_pair(1, 1));
    EXPECT_EQ(restacked[93], std::make_pair(2, 1));
    EXPECT_EQ(restacked.back(), std::make_pair(8, 93));
    EXPECT_EQ(tableShows, 2);
}

TEST_F(ChecksDicePageTest, DiceActionIsStoredAtOnce) {
    Open(kTabChecksDice);
    Page().optDiceAction[1]->click();
    // The option's index is the stored value, and it is there without leaving the tab, unlike a
    // typed roll rate.
    EXPECT_EQ(gs().DiceAction, 1);
}

TEST_F(ChecksDicePageTest, TheRateShowsInEachUnit) {
    Open(kTabChecksDice);
    // 120 rolls an hour are 2 a minute and 120 / 3600 = 0.0333 a second; the other way round, 1 /
    // 120 = 0.0083 hours, 0.5 minutes or 30 seconds a roll. The text has to come from the stored
    // rate: converting the rounded 0.0083 hours would show 0.498 minutes.
    const char* shown[6] = {"120", "2", "0.0333", "0.0083", "0.5", "30"};
    for (int unit = 0; unit < 6; ++unit) {
        Page().cmbRollsPerTime->setCurrentIndex(unit);
        EXPECT_EQ(Page().txtRollsPerHour->text(), shown[unit]) << unit;
    }
}

TEST_F(ChecksDicePageTest, ATypedRateWaitsForTheCheckAndIsStoredThen) {
    Open(kTabChecksDice);
    Page().cmbRollsPerTime->setCurrentIndex(2);  // Roll / sec
    QLineEdit* box = Page().txtRollsPerHour;
    box->selectAll();
    Type(box, QStringLiteral("10000"));
    EXPECT_TRUE(Page().RollRateChanged());
    EXPECT_EQ(gs().RollsPerHour, Money::FromWhole(120)) << "typing stores nothing";
    // Leaving the tab runs the check, stores 10000 x 3600 = 36,000,000 rolls an hour and only then
    // changes the tab.
    window->TabClicked(kTabColors);
    EXPECT_EQ(gs().RollsPerHour, Money::FromWhole(36000000));
    EXPECT_EQ(gs().ConfigureTab, kTabColors);
    EXPECT_FALSE(Page().RollRateChanged());
}

TEST_F(ChecksDicePageTest, RefusedRatesKeepTheTabWithTheirMessageAndFocus) {
    Open(kTabChecksDice);
    Page().cmbRollsPerTime->setCurrentIndex(2);
    QLineEdit* box = Page().txtRollsPerHour;
    box->selectAll();
    Type(box, QStringLiteral("10000.0001"));
    // One ten-thousandth over the limit is enough to refuse. The tab stays, the focus goes to the
    // rate box and the stored 120 is kept.
    window->TabClicked(kTabMisc);
    EXPECT_EQ(gs().ConfigureTab, kTabChecksDice);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The maximum simulated Roll / sec rate is 10,000.");
    EXPECT_EQ(shown[0].helpId, 130);
    EXPECT_EQ(shown[0].options, 0x211);
    EXPECT_EQ(window->focused, "txtRollsPerHour(0)");
    EXPECT_EQ(gs().RollsPerHour, Money::FromWhole(120));
    // An emptied box counts as a rate of zero. Closing the window goes through the same check as
    // changing the tab, so close() returns false and the window stays up.
    box->selectAll();
    Key(box, Qt::Key_Backspace);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "The simulated roll rate must be greater than zero.");
    EXPECT_TRUE(window->isVisible());
}

// Each unit's largest value stores the rate at the end of the range; a ten-thousandth
// more is refused with the unit's limit.
struct RollRateLimit {
    const char* unit;
    const char* largest;
    double rollsPerHour;
    const char* beyond;
    const char* message;
};

TEST_F(ChecksDicePageTest, TheLimitOfEveryUnit) {
    // In the last three units a larger number means a slower rate: 10000 hours, 600000 minutes and
    // 36000000 seconds are the same time for a roll, and 1 / 10000 gives 0.0001 rolls an hour.
    const RollRateLimit limits[] = {
        {"Roll / hr", "36000000", 36000000, "36000000.0001",
         "The maximum simulated Roll / hr rate is 36,000,000."},
        {"Roll / min", "600000", 36000000, "600000.0001",
         "The maximum simulated Roll / min rate is 600,000."},
        {"Roll / sec", "10000", 36000000, "10000.0001",
         "The maximum simulated Roll / sec rate is 10,000."},
        {"Hrs / roll", "10000", 0.0001, "10000.0001",
         "The maximum simulated Hrs / roll rate is 10,000."},
        {"Mins / roll", "600000", 0.0001, "600000.0001",
         "The maximum simulated Mins / roll rate is 600,000."},
        {"Secs / roll", "36000000", 0.0001, "36000000.0001",
         "The maximum simulated Secs / roll rate is 36,000,000."},
    };
    Open(kTabChecksDice);
    QLineEdit* box = Page().txtRollsPerHour;
    for (int unit = 0; unit < 6; ++unit) {
        const RollRateLimit& limit = limits[unit];
        SCOPED_TRACE(limit.unit);
        // The first three units all end at 36,000,000. Without this reset the second and third
        // would pass on the value left by the unit before, even if nothing were stored.
        gs().RollsPerHour = Money::FromWhole(120);
        Page().cmbRollsPerTime->setCurrentIndex(unit);
        // Ties the order of the table above to the order of the unit list; a unit moved in one of
        // them stops the test here.
        ASSERT_EQ(Page().cmbRollsPerTime->currentText(), limit.unit);
        box->setText(QString::fromLatin1(limit.largest));
        EXPECT_TRUE(Page().ApplyRollRate());
        EXPECT_EQ(gs().RollsPerHour, Money::FromDouble(limit.rollsPerHour));
        const std::size_t before = shown.size();
        box->setText(QString::fromLatin1(limit.beyond));
        EXPECT_FALSE(Page().ApplyRollRate());
        // The refused value must leave the rate that was accepted just before.
        EXPECT_EQ(gs().RollsPerHour, Money::FromDouble(limit.rollsPerHour));
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().text, limit.message);
    }
}

TEST_F(ChecksDicePageTest, AStoredRateOfZeroShowsEmptyAndIsAskedFor) {
    gs().RollsPerHour = Money();
    gs().ConfigureTab = kTabMisc;
    Open(kTabMisc);
    EXPECT_EQ(Page().txtRollsPerHour->text(), "");
    // With no rate to show, the box counts as changed though nobody typed in it. That makes the
    // check run on leaving any tab, here Misc, and the refusal brings up the tab where the rate
    // can be entered.
    EXPECT_TRUE(Page().RollRateChanged());
    window->TabClicked(kTabColors);
    EXPECT_EQ(gs().ConfigureTab, kTabChecksDice) << "the rate's own tab comes up";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The simulated roll rate must be greater than zero.");
    EXPECT_EQ(gs().RollsPerHour, Money());
}

TEST_F(ChecksDicePageTest, AKeyOnTheBelowLimitTextEmptiesTheBoxFirst) {
    gs().RollsPerHour = Money::FromDouble(0.0001);
    Open(kTabChecksDice);
    Page().cmbRollsPerTime->setCurrentIndex(2);
    QLineEdit* box = Page().txtRollsPerHour;
    // 0.0001 an hour divided by 3600 is far below the four decimals shown, so the box holds a text
    // in place of a number.
    EXPECT_EQ(box->text(), "<.0001");
    // With the cursor at the end and nothing selected, a plain key would be added to the text and
    // give "<.00013"; the box has to be emptied before the 3 goes in.
    box->setCursorPosition(box->text().size());
    Type(box, QStringLiteral("3"));
    EXPECT_EQ(box->text(), "3");
}

}  // namespace
}  // namespace kv::test
