// The configuration window itself: its tabs by mouse and Alt letter, its opening, its
// closing by every way out, its captions in six languages at the three font sizes and
// the grids' rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "caption_fit.h"
#include "config/advantage_page.h"
#include "config/amount_edit.h"
#include "config/bankroll_page.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/cell_editor.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/configure_tabs.h"
#include "config/configure_window.h"
#include "config/misc_page.h"
#include "config/payoffs_page.h"
#include "config/probability_page.h"
#include "config/sound_page.h"
#include "configure_at_size_fixture.h"
#include "framing_window_manager.h"
#include "ports/language.h"
#include "ports/recording_ports.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Drives a real configuration window with events sent straight to its widgets. The DrawTable hook
// is replaced by a counter, so a test can tell whether closing the window redrew the table. The
// window itself, OpenTabAt and the list of shown messages come from the base fixture, and a test
// that opens several windows in turn drops each one with window.reset().
class ConfigureFrameTest : public test::ConfigureAtSizeTest {
public:
    // The base set-up runs first, so nothing it does to the hooks can replace the counter put in
    // here. The hook holds a pointer to this fixture and must not be called once the fixture is
    // gone.
    void SetUp() override {
        ConfigureAtSizeTest::SetUp();
        hooks().DrawTable = [this] { ++tableDraws; };
    }
    // Opens the window and makes it active, so that keyboard focus behaves as it does for a user.
    // The counter is zeroed last, after the waiting events have run: whatever drawing the opening
    // caused is not counted, and tableDraws holds only what the test itself brings about.
    void Open(int tab, int language = kEnglish, int points = 9) {
        OpenTabAt(tab, points, language);
        window->activateWindow();
        QApplication::processEvents();
        tableDraws = 0;
    }
    // Clicks the drawing surface at a point.
    void Click(QPoint at) {
        // Only a press is sent, no release, so the tests expect a tab to change as the button goes
        // down. The point is in the surface's own coordinates, which leave out the menu bar.
        // sendEvent returns after the event is handled, so the new page can be checked straight
        // away.
        QWidget* surface = window->Surface();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), surface->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
    }
    // The centre of the tab in the back row (row 0) or the front row (row 1), column k.
    QPoint TabCentre(int row, int k) const {
        // Row and column name a place in the strip, not a tab number: which tab stands there
        // depends on the current one. The back row is drawn 8 pixels further right than the front
        // row. With tabs 122 wide, column 2 of the back row has its centre at 19 + 244 + 61 = 324.
        const int left = row == 0 ? 19 : 11;
        return {left + k * window->TabWidth + window->TabWidth / 2,
                10 + row * window->TabHeight + window->TabHeight / 2};
    }
    // Alt with a letter, as the keyboard sends it to the control with the focus.
    void Alt(const QString& letter) {
        // With no focused control the window itself gets the key, so the helper also works just
        // after a page change has taken the focus away.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        // Qt's key codes for the letters are the codes of the capitals, so a small "p" has to be
        // raised to "P" to give Qt::Key_P.
        const int key = letter.toUpper().at(0).unicode();
        // Qt announces a key with a ShortcutOverride before the KeyPress, which gives a widget the
        // chance to claim it ahead of the shortcuts. Both are sent in that order and to the same
        // target, even if handling the first one moves the focus.
        QKeyEvent over(QEvent::ShortcutOverride, key, Qt::AltModifier, letter);
        QApplication::sendEvent(target, &over);
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, letter);
        QApplication::sendEvent(target, &press);
    }
    // Calls of the DrawTable hook since the last Open.
    int tableDraws = 0;
};

// Follows the swap of the two rows through three clicks. The window opens on tab 2, so column 2 of
// the back row is 5 + 2 = 7. That brings 5 to 9 to the front, where column 4 is tab 9.
TEST_F(ConfigureFrameTest, TabsByMouseSwapTheRows) {
    Open(kTabComps);
    EXPECT_TRUE(window->Panel(kTabComps)->isVisible());
    Click(TabCentre(0, 2));  // the back row holds 5 to 9 while the current tab is 2
    EXPECT_EQ(gs().ConfigureTab, 7);
    EXPECT_TRUE(window->Panel(7)->isVisible());
    EXPECT_FALSE(window->Panel(kTabComps)->isVisible());
    Click(TabCentre(1, 4));  // the front row now holds 5 to 9
    EXPECT_EQ(gs().ConfigureTab, 9);
    // Tab 9 keeps 5 to 9 in front, so the back row now holds 0 to 4 and its column 1 is tab 1.
    Click(TabCentre(0, 1));
    EXPECT_EQ(gs().ConfigureTab, 1);
    // The count of strip drawings is taken just before the stray click, so the check shows that
    // the click caused no repaint as well as no page change.
    const int draws = window->stripDraws;
    Click(QPoint(3, 3));  // the surround: no page change
    EXPECT_EQ(gs().ConfigureTab, 1);
    EXPECT_EQ(window->stripDraws, draws);
    EXPECT_TRUE(shown.empty());
}

// Keys typed after a change of page never reach a control of the page just hidden: the
// focus leaves it for the page shown. Without that, a digit typed on the Comps page
// went into the hidden first denomination.
class PageChangeFocusTest : public ConfigureFrameTest {
public:
    // Puts the focus in the first denomination, runs the given page change and types a 5 at
    // whatever has the focus then. The change must end on the Comps page, or the helper stops
    // there. The digit goes to the focus widget, as from a keyboard, so a focus left behind would
    // show up as a changed denomination.
    void TypeAfterChangingPage(const std::function<void()>& change) {
        Open(kTabChecksDice);
        AmountEdit* first = window->checksDice->txtDenomination[0];
        first->setFocus();
        QApplication::processEvents();
        // Without this check the test could pass for the wrong reason: if the box never had the
        // focus, the typed digit could not reach it anyway.
        ASSERT_EQ(QApplication::focusWidget(), first);
        const QString before = first->text();
        change();
        ASSERT_EQ(gs().ConfigureTab, kTabComps);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_FALSE(window->Panel(kTabChecksDice)->isAncestorOf(focus))
            << focus->objectName().toStdString();
        // Two outcomes are accepted: the window itself holds the focus, or some control that can
        // be seen. A focus on a hidden control of any page fails.
        EXPECT_TRUE(focus == window.get() || focus->isVisible())
            << focus->objectName().toStdString();
        QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(focus, &five);
        EXPECT_EQ(first->text(), before);
    }
};

TEST_F(PageChangeFocusTest, ByTheMouse) {
    // The tab number serves as the column here only because the window opened on a tab from 0 to
    // 4, which puts those five in the front row in order.
    TypeAfterChangingPage([this] { Click(TabCentre(1, kTabComps)); });
}

TEST_F(PageChangeFocusTest, ByAnAltLetter) {
    // The letter is looked up for English because Open uses English when no language is given.
    TypeAfterChangingPage(
        [this] { Alt(QString::fromStdString(TabAltLetter(kEnglish, kTabComps))); });
}

// The tab strip and the page frame as drawn: the window's raised border, the outlines in
// black (RGB(1, 0, 0) on a black window), each tab's cut corners and highlights, the
// current tab's second highlight and the gap under it, the frame's three lines a side,
// the side of the page behind, and the dark grey surround filled from (3, 3).
TEST_F(ConfigureFrameTest, TheStripAndThePageFrameAsDrawn) {
    struct Case {
        int tab;
        std::int32_t background;
    };
    // The three cases cover the different shapes of the strip: Comps (2) stands in the middle of
    // the front row, Misc (4) ends its row, and Payoffs (7) brings 5 to 9 to the front and is
    // drawn on a black background.
    for (const Case c : {Case{kTabComps, Rgb(200, 210, 220)}, Case{kTabMisc, Rgb(200, 210, 220)},
                         Case{kTabPayoffs, 0}}) {
        // The colour goes in before the window opens, so the opening itself paints with it.
        gs().ColorTable(46) = c.background;
        Open(c.tab);
        // The surface is grabbed alone, without the menu bar, so pixel positions are the drawing's
        // own coordinates. Inside this loop the name hides the fixture's list of messages.
        const QImage shown = window->Surface()->grab().toImage();
        const std::string where = "tab " + std::to_string(c.tab);
        const int W = window->TabWidth, H = window->TabHeight, T = window->FrameTop,
                  Bm = window->FrameBottom;
        // L and R are the columns of the frame's left and right outlines. L is where the front row
        // starts, and R is five tab widths further, where its last tab ends.
        const int L = 11, R = 11 + 5 * W, w = shown.width(), h = shown.height();
        const QRgb k = c.background == 0 ? qRgb(1, 0, 0) : qRgb(0, 0, 0),
                   white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128),
                   surround = qRgb(102, 102, 102), back = GameColour(c.background).rgb();
        auto at = [&shown](int x, int y) { return shown.pixel(x, y); };
        // The border and the surround.
        EXPECT_EQ(at(0, h / 2), white) << where;
        EXPECT_EQ(at(w / 2, 0), white) << where;
        EXPECT_EQ(at(w - 1, h / 2), grey) << where;
        EXPECT_EQ(at(w / 2, h - 1), grey) << where;
        // The first point is where the fill begins. The second lies halfway down the window, left
        // of the frame at x = 11, and shows that the fill spread along the side.
        EXPECT_EQ(at(3, 3), surround) << where;
        EXPECT_EQ(at(5, h / 2), surround) << where;
        // Both rows: the current tab's row in front (x from 11), the other behind (from 19).
        const int current = c.tab;
        // Row 0 is the back row, drawn from y = 10, and row 1 the front row, one tab height lower.
        // For each row t is the top line and B the line where the tabs end.
        for (int row = 0; row < 2; ++row) {
            const int left = row == 0 ? 19 : 11, t = 10 + row * H, B = t + H;
            for (int j = 0; j < 5; ++j) {
                // The front row holds 0 to 4 when the current tab is one of them, otherwise 5 to
                // 9, and the back row holds the other five. With tab 7 current, row 1 gives true
                // == false, so j + 5, and row 0 gives false == false, so j.
                const int x0 = left + j * W, x1 = x0 + W,
                          tab = (row == 1) == (current <= 4) ? j : j + 5;
                const std::string which = where + ", tab drawn " + std::to_string(tab);
                EXPECT_EQ(at(x0, t + 8), k) << which;
                EXPECT_EQ(at(x1 - 5, t), k) << which;
                EXPECT_EQ(at(x0 + 5, t), k) << which;
                // The corner is checked in the back row alone, where the surround shows through
                // it. From the second column on, the front row's corners lie over the back row and
                // show that instead.
                if (row == 0) {
                    EXPECT_EQ(at(x0 + 1, t), surround) << which;  // the cut corner
                }
                EXPECT_EQ(at(x0 + 1, t + 8), white) << which;
                EXPECT_EQ(at(x0 + 10, t + 1), white) << which;
                EXPECT_EQ(at(x1 - 1, t + 8), grey) << which;
                if (row == 0) continue;  // the back row's lower part lies behind the front row
                // A second line of highlight and shade is drawn for the current tab only, so on
                // the other tabs the same pixels must still hold the background.
                EXPECT_EQ(at(x0 + 2, t + 8), tab == current ? white : back) << which;
                EXPECT_EQ(at(x1 - 2, t + 8), tab == current ? grey : back) << which;
                // Just below the front row the current tab runs into the page, so the background
                // shows there. Under the other tabs the same spot lies on the frame's white
                // highlight.
                EXPECT_EQ(at(x0 + 4, B + 1), tab == current ? back : white) << which;
            }
        }
        // The frame, three lines on each side.
        EXPECT_EQ(at(L, T + 20), k) << where;
        EXPECT_EQ(at(L + 1, T + 20), white) << where;
        EXPECT_EQ(at(L + 2, T + 20), white) << where;
        EXPECT_EQ(at(R, T + 20), k) << where;
        EXPECT_EQ(at(R - 1, T + 20), grey) << where;
        EXPECT_EQ(at(R - 2, T + 20), grey) << where;
        EXPECT_EQ(at(L + 20, Bm), k) << where;
        EXPECT_EQ(at(L + 20, Bm - 1), grey) << where;
        EXPECT_EQ(at(L + 20, Bm - 2), grey) << where;
        // The corner where the right and the bottom shading meet must be shaded too, with no gap
        // between the two.
        EXPECT_EQ(at(R - 1, Bm - 1), grey) << where;
        // The side of the page behind, up to the back row.
        EXPECT_EQ(at(R + 8, Bm - H - 5), k) << where;
        // The page behind belongs to the back row, so its right edge is at 19 + 5 * W, which is R
        // + 8. Its bottom stands one tab height above the front page's, at Bm - H, and below that
        // the surround shows again.
        EXPECT_EQ(at(R + 7, Bm - H - 5), grey) << where;
        EXPECT_EQ(at(R + 4, Bm - H), k) << where;
        EXPECT_EQ(at(R + 4, Bm - H - 1), grey) << where;
        EXPECT_EQ(at(R + 4, Bm - H + 3), surround) << where;
        EXPECT_EQ(at(R + 8, H + 10), k) << where;
        // The top edge, open under the current tab, with its highlight but right of a tab
        // that ends the row.
        const int col = current % 5, xc0 = L + col * W, xc1 = xc0 + W;
        // The top outline is broken under the current tab: the middle of that stretch shows the
        // page's background, which makes the tab and its page look like one sheet.
        EXPECT_EQ(at(xc0 + W / 2, T), back) << where;
        // This point lies under the row's first tab. The three cases open on columns 2, 4 and 7 %
        // 5 = 2, never on the first, so the edge is closed here and carries both highlight lines.
        EXPECT_EQ(at(L + 3, T + 1), white) << where;
        EXPECT_EQ(at(L + 3, T + 2), white) << where;
        // A tab in the last column ends at R, so no top edge is left to its right. The frame's
        // right outline and shading are checked there instead, and they have to start straight
        // under the tab.
        if (col == 4) {
            EXPECT_EQ(at(R, T + 1), k) << where;
            EXPECT_EQ(at(R - 1, T + 2), grey) << where;
        } else {
            EXPECT_EQ(at(xc1 + 3, T), k) << where;
            EXPECT_EQ(at(xc1 + 3, T + 1), white) << where;
            EXPECT_EQ(at(xc1 + 3, T + 2), white) << where;
        }
        window.reset();
    }
}

// The tab number is stored with the game and could be anything. With 14 the opening not only shows
// page 0 but also writes 0 back, so the state and the page agree.
TEST_F(ConfigureFrameTest, StoredTabOutsideTheTenOpensTheFirstPage) {
    Open(14);
    EXPECT_EQ(gs().ConfigureTab, 0);
    EXPECT_TRUE(window->Panel(0)->isVisible());
}

TEST_F(ConfigureFrameTest, EachPageShowsItsMenus) {
    // A menu's name sits on the QMenu and not on the action that stands for it in the bar, so the
    // name is read from whichever of the two applies. A name not found is a failure of its own;
    // otherwise a misspelt one would satisfy EXPECT_FALSE.
    auto visible = [this](const char* name) {
        for (QAction* action : window->MenuBar()->actions()) {
            const QString object =
                action->menu() ? action->menu()->objectName() : action->objectName();
            if (object == QLatin1String(name)) return action->isVisible();
        }
        ADD_FAILURE() << name;
        return false;
    };
    Open(kTabChecksDice);
    EXPECT_TRUE(visible("mnuOptions"));
    // The Options menu serves both this page and the Probability page. What differs is its
    // contents, so the item for the denominations is checked apart from the menu and must be gone
    // once Probability is shown.
    EXPECT_TRUE(window->mnuRestoreDefaultDenoms->isVisible());
    EXPECT_FALSE(visible("mnuFile"));
    EXPECT_TRUE(visible("mnuHelp"));
    window->AltKeyClick(kTabProbability);
    EXPECT_TRUE(visible("mnuFile"));
    EXPECT_TRUE(visible("mnuOptions"));
    EXPECT_FALSE(window->mnuRestoreDefaultDenoms->isVisible());
    window->AltKeyClick(kTabAdvantage);
    EXPECT_TRUE(visible("mnuOptionsAdvantage"));
    EXPECT_TRUE(visible("mnuPrintAdvPay"));
    EXPECT_FALSE(visible("mnuOptions"));
    window->AltKeyClick(kTabColors);
    EXPECT_TRUE(visible("mnuOptionsColors"));
    EXPECT_FALSE(visible("mnuPrintAdvPay"));
    window->AltKeyClick(kTabPayoffs);
    EXPECT_TRUE(visible("mnuOptionsPayoffs"));
}

TEST_F(ConfigureFrameTest, AltLettersSelectTabsInEveryLanguage) {
    for (int language = 0; language < 6; ++language) {
        Open(kTabComps, language);
        // Each page comes once, and each step crosses between 0 to 4 and 5 to 9, starting from tab
        // 2. So every letter has to change the page and swap the rows, and none can pass by
        // leaving things as they were.
        for (int tab : {9, 0, 6, 4, 8, 1, 5, 3, 7, 2}) {
            Alt(window->AltLetter(tab));
            EXPECT_EQ(gs().ConfigureTab, tab) << "language " << language << " tab " << tab;
        }
        window->close();
    }
}

TEST_F(ConfigureFrameTest, TheTabWinsOverAMenuWithTheSameLetter) {
    int prints = 0;
    Open(kTabAdvantage);
    // On the Advantage page the menu bar shows "&Print", whose letter is P, the same as that of
    // the Payoffs tab. The counter shows that the menu item did not run as well.
    QObject::connect(window->mnuPrintAdvPay, &QAction::triggered, [&prints] { ++prints; });
    Alt(QStringLiteral("p"));
    EXPECT_EQ(gs().ConfigureTab, kTabPayoffs);
    EXPECT_EQ(prints, 0);
}

TEST_F(ConfigureFrameTest, OpeningFillsThePagesFromTheGame) {
    GameState& g = gs();
    g.MinPlacardBet = Money::FromWhole(10);
    // The flags are one bit for each notice: 15 is 1 + 2 + 4 + 8, so the first four boxes must be
    // ticked and the fifth, worth 16, must not.
    g.NotifyFlags = 15;
    g.UseFireBet = 0;
    g.BaseFontSize = 0;
    g.ConfigureTab = kTabMisc;
    // The window is built and loaded by hand because Open passes a font size of its own, and this
    // test needs Load to meet the size 0 put in the state above.
    window = std::make_unique<frmConfigure>();
    window->Load();
    EXPECT_EQ(g.BaseFontSize, 9);  // a size of 0 is repaired
    EXPECT_EQ(window->bets->txtMinPlacardBet->text(), "10");
    // The Bets page is hidden while Misc is shown, so isVisible would be false whatever the
    // setting. isVisibleTo asks whether the box would show if its page did.
    EXPECT_FALSE(window->bets->txtMaxFireBet->isVisibleTo(window->bets));
    EXPECT_EQ(window->checksDice->txtDenomination[4]->text(), "500");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->misc->chkNotify[static_cast<std::size_t>(i)]->isChecked(), i < 4);
    EXPECT_FALSE(window->IgnoreEvents);
    EXPECT_EQ(window->windowTitle(), "Configure");
}

// Settings the opening corrects or shows as their controls can, by page.
struct OpeningCase {
    const char* name;
    // Runs on a freshly reset state with the defaults in place, before the window is made.
    std::function<void(GameState&)> set;
    // Runs after Load and gets both the window and the state, because a setting can be shown one
    // way and stored another.
    std::function<void(frmConfigure&, GameState&)> check;
};

// The cases fall into three kinds: a value out of range is corrected in the state as well, a value
// is shown as something else but kept as stored, or a value cannot be given to its control and is
// kept and recorded as an error. A case must look at the state as well as the control to tell
// these apart.
const OpeningCase kOpeningCases[] = {
    {"odds method out of range", [](GameState& g) { g.OddsCalcMethod = 6; },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.bets->cmbOddsCalcMethod->currentIndex(), 0);
         EXPECT_EQ(g.OddsCalcMethod, 0);
     }},
    {"lay vig rounding 3 is shown normal and kept", [](GameState& g) { g.RoundLayVig = 3; },
     [](frmConfigure& w, GameState& g) {
         // The box falls back to its first entry, but the stored 3 is not touched: opening the
         // window alone must not change the setting.
         EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("cmbRoundLayVig"))->currentIndex(), 0);
         EXPECT_EQ(g.RoundLayVig, 3);
     }},
    {"lay vig on winners", [](GameState& g) { g.LayVigUpFront = 0; },
     [](frmConfigure& w, GameState&) {
         EXPECT_TRUE(w.findChild<QAbstractButton*>(QStringLiteral("optLayVig(1)"))->isChecked());
     }},
    {"lay vig of any value but -1 on winners", [](GameState& g) { g.LayVigUpFront = 5; },
     [](frmConfigure& w, GameState& g) {
         // Both options are checked, so the case shows that exactly one of the pair is on. Only -1
         // counts as charging up front; the 5 is shown as the other choice and stays 5 in the
         // state.
         EXPECT_TRUE(w.findChild<QAbstractButton*>(QStringLiteral("optLayVig(1)"))->isChecked());
         EXPECT_FALSE(w.findChild<QAbstractButton*>(QStringLiteral("optLayVig(0)"))->isChecked());
         EXPECT_EQ(g.LayVigUpFront, 5);
     }},
    {"buy vig of any value but -1 on winners", [](GameState& g) { g.BuyVigUpFront = 1; },
     [](frmConfigure& w, GameState& g) {
         EXPECT_TRUE(w.findChild<QAbstractButton*>(QStringLiteral("optBuyVig(1)"))->isChecked());
         EXPECT_EQ(g.BuyVigUpFront, 1);
     }},
    {"buy vig -1 on all bets", [](GameState& g) { g.BuyVigUpFront = -1; },
     [](frmConfigure& w, GameState&) {
         EXPECT_TRUE(w.findChild<QAbstractButton*>(QStringLiteral("optBuyVig(0)"))->isChecked());
     }},
    {"bar 7 keeps bar 12", [](GameState& g) { g.BarNumber = 7; },
     [](frmConfigure& w, GameState&) { EXPECT_TRUE(w.bets->optBarDont[1]->isChecked()); }},
    {"fire bet off hides its maximum", [](GameState& g) { g.UseFireBet = 0; },
     [](frmConfigure& w, GameState&) {
         EXPECT_FALSE(w.bets->txtMaxFireBet->isVisibleTo(w.bets));
         EXPECT_FALSE(w.bets->lblMaxFireBet->isVisibleTo(w.bets));
     }},
    {"payoff column 7 becomes 1", [](GameState& g) { g.PayoffEditColumn = 7; },
     [](frmConfigure&, GameState& g) { EXPECT_EQ(g.PayoffEditColumn, 1); }},
    {"payoff column 0 becomes 1", [](GameState& g) { g.PayoffEditColumn = 0; },
     [](frmConfigure&, GameState& g) { EXPECT_EQ(g.PayoffEditColumn, 1); }},
    {"payoff scroll 0 shows row 1 and keeps 0", [](GameState& g) { g.PayoffsScroll = 0; },
     [](frmConfigure& w, GameState& g) {
         // The bar starts at 1, so it cannot stand on the stored 0. Only the display moves; the
         // state keeps its value.
         EXPECT_EQ(w.payoffs->vsbPayoffs->value(), 1);
         EXPECT_EQ(g.PayoffsScroll, 0);
     }},
    {"editor on the 7 Point 7 heading moves to its first row",
     [](GameState& g) {
         // The editor's row counts from the first row in view, so its table row is scroll + row -
         // 1, here 81 + 1 - 1 = 81. That row is a heading and cannot be edited, so the editor goes
         // one down: row 2, table row 82, which is what its Tag holds.
         g.PayoffsScroll = 81;
         g.PayoffEditColumn = 1;
         g.PayoffEditRow = 1;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(g.PayoffEditRow, 2);
         EXPECT_EQ(w.payoffs->txtPayoffs->Tag, "82");
     }},
    {"misc data 5 becomes 0", [](GameState& g) { g.ShowMiscData = 5; },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(g.ShowMiscData, 0);
         EXPECT_FALSE(w.advantage->mnuShowMiscData->isChecked());
     }},
    {"misc data -1 stays", [](GameState& g) { g.ShowMiscData = -1; },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(g.ShowMiscData, -1);
         EXPECT_TRUE(w.advantage->mnuShowMiscData->isChecked());
     }},
    {"no seated player", [](GameState& g) { g.ConfigurePlayer = 4; },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.bankroll->cmbPlayer->count(), 0);
         EXPECT_EQ(g.ConfigurePlayer, 0);
     }},
    {"an empty seat chooses the lowest seated player",
     [](GameState& g) {
         // Seats 3 and 6 are taken and the stored seat 5 is empty. The lowest taken seat is
         // chosen, not the nearest, and the state follows the box.
         g.PlayerNames(3) = "Cy";
         g.PlayerNames(6) = "Di";
         g.ConfigurePlayer = 5;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.bankroll->cmbPlayer->currentText(), "Cy");
         EXPECT_EQ(g.ConfigurePlayer, 3);
     }},
    {"limits shown as plain numbers", [](GameState& g) { g.MaxOddsBet = Money::FromDouble(2.5); },
     [](frmConfigure& w, GameState&) { EXPECT_EQ(w.bets->txtMaxOddsBet->text(), "2.5"); }},
    // Settings given to their controls unchecked: an impossible one leaves the control as
    // designed, keeps its value and is recorded; the page's later steps still run.
    {"bet needed to shoot 3",
     [](GameState& g) {
         // The second setting is a witness: the bar number is given to its option after the
         // failing one, so finding "Bar 2" on shows that the error did not end the filling of the
         // page.
         g.BetNeededToShoot = 3;
         g.BarNumber = 2;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.bets->cmbBetNeededToShoot->currentIndex(), -1);
         EXPECT_EQ(g.BetNeededToShoot, 3);
         EXPECT_EQ(LastErrorText(),
                   "Invalid property value, Error #380\r occurred at: Form Configure Form_Load");
         EXPECT_TRUE(w.bets->optBarDont[0]->isChecked());
     }},
    {"info tips 7",
     [](GameState& g) {
         // The positive print colour plays the same part as a witness here: the ticked colour
         // printer box shows that the steps after the failing one were carried out.
         g.InfoTips = 7;
         g.PrintPositiveColor = 5;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.misc->cmbInfoTips->currentIndex(), -1);
         EXPECT_EQ(g.InfoTips, 7);
         EXPECT_EQ(LastErrorText(),
                   "Invalid property value, Error #380\r occurred at: Form Configure Form_Load");
         EXPECT_TRUE(w.misc->chkColorPrint->isChecked());
     }},
    {"dice action 5", [](GameState& g) { g.DiceAction = 5; },
     [](frmConfigure& w, GameState& g) {
         // None of the options may be on, not even the first: an index without an option must not
         // turn into a default choice. The roll rate read below is filled in although the option
         // failed.
         for (QRadioButton* option : w.checksDice->optDiceAction) EXPECT_FALSE(option->isChecked());
         EXPECT_EQ(g.DiceAction, 5);
         EXPECT_EQ(LastErrorText(),
                   "Control array element '5' doesn't exist, Error #340\r occurred at: Form "
                   "Configure Form_Load");
         EXPECT_EQ(w.checksDice->txtRollsPerHour->text(), "120");
     }},
    {"comps basis -1", [](GameState& g) { g.CompsBasis = -1; },
     [](frmConfigure& w, GameState& g) {
         for (QRadioButton* option : w.comps->optBaseComps) EXPECT_FALSE(option->isChecked());
         EXPECT_EQ(g.CompsBasis, -1);
         EXPECT_EQ(LastErrorText(),
                   "Control array element '-1' doesn't exist, Error #340\r occurred at: Form "
                   "Configure Form_Load");
     }},
    {"probability display mode 4", [](GameState& g) { g.ProbDisplayMode = 4; },
     [](frmConfigure& w, GameState& g) {
         for (QRadioButton* option : w.probability->optProbability)
             EXPECT_FALSE(option->isChecked());
         EXPECT_EQ(g.ProbDisplayMode, 4);
         EXPECT_EQ(LastErrorText(),
                   "Control array element '4' doesn't exist, Error #340\r occurred at: Form "
                   "Configure Form_Load");
     }},
    {"spotlight 4", [](GameState& g) { g.Spotlight = 4; },
     [](frmConfigure& w, GameState& g) {
         for (QRadioButton* option : w.colors->optSpotlight) EXPECT_FALSE(option->isChecked());
         EXPECT_EQ(g.Spotlight, 4);
         EXPECT_EQ(LastErrorText(),
                   "Control array element '4' doesn't exist, Error #340\r occurred at: Form "
                   "Configure Form_Load");
     }},
    // A stored advantage scroll beyond the bar's range stays unapplied and is recorded;
    // the page's later steps still run.
    {"advantage scroll 80",
     [](GameState& g) {
         // The out-of-range ShowMiscData is there to be corrected: its change from 5 to 0 shows
         // that the page went on after the scroll had failed.
         g.AdvantageScroll = 80;
         g.ShowMiscData = 5;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_EQ(w.advantage->vsbAdvantage->value(), 1);
         EXPECT_EQ(g.AdvantageScroll, 80);
         EXPECT_EQ(LastErrorText(),
                   "Invalid property value, Error #380\r occurred at: Form Configure Form_Load");
         EXPECT_EQ(g.ShowMiscData, 0);
     }},
    // The colour printer box shows a positive colour only; otherwise the colours stay.
    {"colour printer 0",
     [](GameState& g) {
         // The three colours get values that differ from one another, so a change to one of them,
         // or a mix-up between them, would be seen.
         g.PrintPositiveColor = 0;
         g.PrintNegativeColor = 4;
         g.PrintHighlightColor = 6;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_FALSE(w.misc->chkColorPrint->isChecked());
         EXPECT_EQ(g.PrintPositiveColor, 0);
         EXPECT_EQ(g.PrintNegativeColor, 4);
         EXPECT_EQ(g.PrintHighlightColor, 6);
     }},
    {"colour printer -9",
     [](GameState& g) {
         g.PrintPositiveColor = -9;
         g.PrintNegativeColor = 4;
     },
     [](frmConfigure& w, GameState& g) {
         EXPECT_FALSE(w.misc->chkColorPrint->isChecked());
         EXPECT_EQ(g.PrintPositiveColor, -9);
         EXPECT_EQ(g.PrintNegativeColor, 4);
     }},
};

TEST_F(ConfigureFrameTest, OpeningShowsAndCorrectsTheSettings) {
    for (const OpeningCase& c : kOpeningCases) {
        SCOPED_TRACE(c.name);
        // The order matters. The old window goes before the state it works on is reset, the
        // defaults come back before the case changes them, and the error text is emptied because
        // some cases compare it whole.
        window.reset();
        ResetGameState();
        SetDefaults();
        LastErrorText().clear();
        GameState& g = gs();
        c.set(g);
        // Set after the case's own change, so every case opens on the Bets page. The settings
        // checked belong to many pages, which works because Load fills all of them and not just
        // the one shown.
        g.ConfigureTab = kTabBets;
        window = std::make_unique<frmConfigure>();
        window->Load();
        c.check(*window, g);
        EXPECT_FALSE(window->IgnoreEvents);
    }
}

// The editor's stored cell at the opening: a cell scrolled out of view keeps its row
// counted from the first in view, and the editor stays hidden until it comes back.
struct StoredEditorCell {
    const char* name;
    // Scroll is the table row at the top of the view, and row counts from there starting at 1, so
    // the table row is scroll + row - 1. Rows of 0 and below lie above the view, rows over 21
    // below it.
    int scroll, column, row;
    int rowAfter;
    const char* tag;  // null: a row the table does not have, recorded
    bool shown;
};

TEST_F(ConfigureFrameTest, OpeningPutsTheEditorOnItsStoredCell) {
    // The tags follow from scroll + row - 1: 31 - 29 - 1 = 1, 102 - 100 - 1 = 1 and 1 + 122 - 1 =
    // 122. Stored rows from -100 to 122 are kept, and one step beyond either end becomes row 1, so
    // scroll 40 gives 40. The heading at 95 + 21 - 1 = 115 passes the editor on to 116. Row 100 at
    // scroll 102 would be 201, which the table does not have.
    const StoredEditorCell cells[] = {
        {"above the view", 31, 1, -29, -29, "1", false},
        {"the farthest above the view", 102, 3, -100, -100, "1", false},
        {"beyond the farthest: the first in view", 40, 1, -101, 1, "40", true},
        {"the Fire heading just below the view: its first row", 95, 2, 21, 22, "116", false},
        {"a row the scroll cannot reach", 102, 1, 100, 100, nullptr, false},
        {"the farthest below the view", 1, 1, 122, 122, "122", false},
        {"beyond the farthest below: the first in view", 40, 1, 123, 1, "40", true},
    };
    for (const StoredEditorCell& cell : cells) {
        SCOPED_TRACE(cell.name);
        window.reset();
        ResetGameState();
        SetDefaults();
        LastErrorText().clear();
        GameState& g = gs();
        g.PayoffsScroll = cell.scroll;
        g.PayoffEditColumn = cell.column;
        g.PayoffEditRow = cell.row;
        // The page has to be really shown, not just loaded, because the check below uses
        // isVisible, which is false for any control on a hidden page.
        Open(kTabPayoffs);
        const PayoffsPage& page = *window->payoffs;
        EXPECT_EQ(page.vsbPayoffs->value(), cell.scroll);
        EXPECT_EQ(g.PayoffEditRow, cell.rowAfter);
        EXPECT_EQ(page.txtPayoffs->isVisible(), cell.shown);
        if (cell.tag != nullptr) {
            EXPECT_EQ(page.txtPayoffs->Tag, cell.tag);
            EXPECT_EQ(LastErrorText(), "");
        } else {
            EXPECT_EQ(LastErrorText(),
                      "Subscript out of range, Error #9\r occurred at: Form Configure Form_Load");
        }
        EXPECT_FALSE(window->IgnoreEvents);
    }
}

// A bad value by page: how it is made, the page it shows and the message.
struct BadValue {
    const char* name;
    // Makes the value bad after the window has opened. Some cases do it through a control, others
    // directly in the state, so the check at closing has to cover both.
    std::function<void(frmConfigure&)> spoil;
    // The page the window must turn to when the close is refused.
    int tab;
    // Only the beginning of the message, since the rest can name an amount or a bet.
    const char* message;
};

const BadValue kBadValues[] = {
    {"denomination",
     [](frmConfigure& w) { w.checksDice->txtDenomination[1]->setText(QStringLiteral("0")); },
     kTabChecksDice, "Check values must be greater than zero."},
    {"minimum bet", [](frmConfigure&) { gs().MinPlacardBet = Money::FromDouble(0.5); }, kTabBets,
     "The minimum bet cannot be less than the smallest check denomination of "},
    {"payoff", [](frmConfigure&) { gs().Payoffs(WonAmount, 31) = Money(); }, kTabPayoffs,
     "The payoff on "},
    {"prop bet", [](frmConfigure&) { gs().MaxPropBetPayoff = Money::FromWhole(1); }, kTabPayoffs,
     "Based on the selected payoffs, the maximum "},
    {"roll rate",
     [](frmConfigure& w) {
         // The rate is typed rather than set: with the whole text selected, the key 0 replaces it,
         // so the box holds a plain "0" as if the user had entered it.
         w.checksDice->txtRollsPerHour->setFocus();
         w.checksDice->txtRollsPerHour->selectAll();
         QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
         QApplication::sendEvent(w.checksDice->txtRollsPerHour, &zero);
     },
     kTabChecksDice, "The simulated roll rate must be greater than zero."},
};

// Runs every bad value twice, once with a close and once with Esc, each time from a fresh state.
// The window opens on Comps, which is the page of none of the bad values, so a turn to the right
// page can be seen.
TEST_F(ConfigureFrameTest, ABadValueKeepsTheWindowOpenByCloseAndEscClosesNothing) {
    for (const BadValue& bad : kBadValues) {
        for (const bool byEsc : {false, true}) {
            SCOPED_TRACE(std::string(bad.name) + (byEsc ? " by Esc" : " by close"));
            window.reset();
            ResetGameState();
            SetDefaults();
            shown.clear();
            Open(kTabComps);
            GameState& g = gs();
            bad.spoil(*window);
            // These three are markers. A successful close would set GameChanged to -1, write the
            // flags anew from the boxes and set the high bankroll from the current one, so finding
            // 0, 7 and 77 afterwards shows that nothing was carried over.
            g.GameChanged = 0;
            g.NotifyFlags = 7;
            g.HighBankroll(1) = Money::FromWhole(77);
            // Taken after the value was spoiled, so a drawing caused by that change is not held
            // against the closing.
            const int draws = tableDraws;
            if (byEsc) {
                // Esc is no way out: the window stays on its page and checks nothing.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(window.get(), &esc);
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(g.ConfigureTab, kTabComps);
                EXPECT_TRUE(shown.empty());
            } else {
                window->close();
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(g.ConfigureTab, bad.tab);
                EXPECT_TRUE(window->Panel(bad.tab)->isVisible());
                ASSERT_FALSE(shown.empty());
                // rfind with position 0 looks at the start of the text only, so this is a test for
                // a beginning: 0 when the message starts with the expected words, npos otherwise.
                EXPECT_EQ(shown.back().text.rfind(bad.message, 0), 0u) << shown.back().text;
            }
            EXPECT_EQ(tableDraws, draws);
            EXPECT_EQ(g.GameChanged, 0);
            EXPECT_EQ(g.NotifyFlags, 7);
            EXPECT_EQ(g.HighBankroll(1), Money::FromWhole(77));
            // Destroyed rather than closed, because a close would be refused again over the same
            // bad value.
            window.reset();
        }
    }
}

// The third denomination is used so that a focus put simply on the page's first box would not
// pass. The window also starts on another page, so the page has to change before the focus can be
// given.
TEST_F(ConfigureFrameTest, ABadDenominationKeepsItsFocus) {
    Open(kTabBets);
    window->checksDice->txtDenomination[2]->setText(QStringLiteral("0"));
    window->close();
    EXPECT_EQ(gs().ConfigureTab, kTabChecksDice);
    EXPECT_EQ(QApplication::focusWidget(), window->checksDice->txtDenomination[2]);
}

TEST_F(ConfigureFrameTest, AGoodCloseCarriesTheSettingsOver) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.Bankroll(1) = Money::FromWhole(300);
    // Gives every Field row that pays something a stake of 2 and leaves the rows with no winning
    // amount alone. The stake is looked for after the close in the general payoff table, at row
    // 49.
    for (int row = 1; row <= 21; ++row) {
        if (!g.FieldPayoffs(WonAmount, row).IsZero())
            g.FieldPayoffs(StakeAmount, row) = Money::FromWhole(2);
    }
    // Opened only now, because the pages take their values from the state while opening. Later
    // changes to the state would not show in the controls.
    Open(kTabMisc);
    for (int i = 0; i < 5; ++i)
        window->misc->chkNotify[static_cast<std::size_t>(i)]->setChecked(i > 0);
    // Zeroed after the boxes were ticked, so the -1 found at the end can only come from the close.
    g.GameChanged = 0;
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(g.Payoffs(StakeAmount, 49), Money::FromWhole(2));
    EXPECT_EQ(g.HighBankroll(1), Money::FromWhole(300));
    EXPECT_EQ(g.LowBankroll(37), Money::FromWhole(300));
    // The first box is off and the other four are on, so the flags are 2 + 4 + 8 + 16 = 30,
    // without the 1 of the first.
    EXPECT_EQ(g.NotifyFlags, 2 + 4 + 8 + 16);
    // Open zeroed the counter, so this means that the close redraws the table exactly once.
    EXPECT_EQ(tableDraws, 1);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
}

// The pages whose layout follows the font size and the captions.
constexpr int kLaidOutTabs[] = {kTabChecksDice,  kTabColors,   kTabComps, kTabSound,
                                kTabMisc,        kTabBankroll, kTabBets,  kTabPayoffs,
                                kTabProbability, kTabAdvantage};

// Every control with a caption fits its caption and stays on its page; the tab names
// fit their tabs.
void ExpectCaptionsFit(frmConfigure& window, int language, int points) {
    // Tab names are measured in the bold face, at the size the window is laid out in.
    const QFontMetricsF bold(WindowFont(points, true));
    for (int tab = 0; tab < 10; ++tab) {
        const QString name = QString::fromUtf8(ConfigureTabCaption(language, tab).name);
        // The name gets 4 pixels of room of its own and has to stay 10 short of the tab's width.
        // In a tab of 122 pixels it may thus be up to 108 wide.
        EXPECT_LE(bold.horizontalAdvance(name) + 4, window.TabWidth - 10)
            << "tab " << tab << " language " << language << " at " << points;
    }
    for (int tab : kLaidOutTabs) {
        QWidget* page = window.Panel(tab);
        const QRect inside = page->rect();
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Visibility is asked relative to the page, because nine of the ten pages are hidden
            // at any time and would otherwise be skipped whole. Controls without an object name
            // are left out, as a failure could not say which one it means.
            if (!control->isVisibleTo(page) || control->objectName().isEmpty()) continue;
            // Stays empty for a control that is neither a label nor a button. Such a control is
            // checked for its place on the page but not for its text.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            // The children are found at any depth, and one inside a panel has its position
            // relative to that panel. Mapping it to the page makes it comparable with the page's
            // rectangle.
            const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
            EXPECT_TRUE(inside.contains(place))
                << control->objectName().toStdString() << " past page " << tab << " language "
                << language << " at " << points;
            // Captions on several lines, and the volume word down its column, which breaks
            // between letters (read by its own test), are not measured on one line.
            if (text.isEmpty() || text.contains(QLatin1Char('\n')) ||
                dynamic_cast<NarrowLabel*>(control) != nullptr)
                continue;
            EXPECT_LE(test::CaptionNeeds(*control, text), control->width())
                << control->objectName().toStdString() << " language " << language << " at "
                << points;
        }
    }
}

// The caption a control, menu or menu item shows, found by its name.
QString ShownCaption(const frmConfigure& window, const QString& name) {
    // Menus are looked for first, then actions, then widgets, because the titles are read in
    // different ways. An action that only stands for a menu is passed over in the second loop,
    // since its text is the menu's.
    for (const QMenu* menu : window.findChildren<QMenu*>(name)) return menu->title();
    for (const QAction* action : window.findChildren<QAction*>(name))
        if (action->menu() == nullptr) return action->text();
    const QWidget* control = window.findChild<QWidget*>(name);
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    // An unknown name gives a text that no caption equals. The comparison then fails with the
    // missing name in its output instead of the test stopping on a null pointer; the casts above
    // return null for a null control.
    return QStringLiteral("<no control %1>").arg(name);
}

// The English captions of the window's controls and menus as designed. English keeps them
// all but two labels; German, French and Turkish keep them all but the font size options
// (and German its menus and one label).
TEST_F(ConfigureFrameTest, EveryControlCarriesItsDesignCaption) {
    // Pairs of object name and caption. The captions are the raw texts, with the "&" of an Alt
    // letter and the doubled "&&" of a shown ampersand, because the comparison is with the text as
    // set and not as drawn.
    const std::vector<std::pair<const char*, const char*>> design = {
        {"lblDenominations", "Check Denominations"},
        {"chkUseCentsSymbol", "Use \u00A2 symbol for checks < 1"},
        {"chkAutoArrangeChips", "Auto-arrange checks"},
        {"lblDiceAction", " Dice Action: "},
        {"optDiceAction(0)", "Normal"},
        {"optDiceAction(1)", "Stationary"},
        {"optDiceAction(2)", "Center"},
        {"lblSimRollRate", " Sim roll rate: "},
        {"frameSpotlight", "Spotlight"},
        {"optSpotlight(0)", "Off"},
        {"optSpotlight(1)", "Low"},
        {"optSpotlight(2)", "Med"},
        {"optSpotlight(3)", "Hi"},
        {"lblComps", "Bets figured in comps"},
        {"cmdYes", "Yes"},
        {"cmdNo", "No"},
        {"cmdSelectAll", "Select All"},
        {"cmdDefault", "Default"},
        {"lblFigureComps", "Figure comps based on:"},
        {"optBaseComps(0)", "Theoretical house vig"},
        {"optBaseComps(1)", "Total comp action"},
        {"optBaseComps(2)", "Average comp action and time"},
        {"chkCompsUseTrueProbs", "Always figure with true dice probabilities"},
        {"lblCompRate", "Comp rate:"},
        {"lblPct", "%"},
        {"cmdTestStickPerson", "StickPerson"},
        {"cmdTestDice", "Dice"},
        {"cmdTestChecks", "Checks"},
        {"cmdTestWin", "Win"},
        {"chkAutoBetSounds", "Disable auto-bet sounds"},
        {"chkDisableAllSound", "Disable all game sounds"},
        {"lblVolume", "VOLUME"},
        {"lblMax", "max"},
        {"lblMin", "min"},
        {"lblNotices", "Notices"},
        {"chkNotify(0)", "Actions not allowed"},
        {"chkNotify(1)", "Betting limits reached"},
        {"chkNotify(2)", "Charges and/or change"},
        {"chkNotify(3)", "Auto-bet messages normal play"},
        {"chkNotify(4)", "Auto-bet messages hyper-drive"},
        {"lblInfoTips", "InfoTips"},
        {"lblBasicFontSize", "Basic Font Size"},
        {"lblRNG", "Random Number Generator"},
        {"optSeedRNG(0)", "Seed normally"},
        {"optSeedRNG(1)", "User seed"},
        {"cmdSeedRNG", "Seed RNG now"},
        {"chkReSeed", "Re-seed new sessions"},
        {"lblEnteredSeed", "Last entered seed:"},
        {"chkColorPrint", "Color printer"},
        {"chkSnapMouse", "Snap mouse-pointer"},
        {"lblAmountInv", "Amount invested:"},
        {"lblCurrentBR", "Current bankroll:"},
        {"lblATM", "ATM"},
        {"cmdAddSub(0)", "Withdraw"},
        {"cmdAddSub(1)", "Deposit"},
        {"chkAllowNegBankroll", "Allow negative bankroll"},
        {"lblForEvery", "For every new session:"},
        {"optBankrollInitType(0)", "Start bankroll with:"},
        {"optBankrollInitType(1)", "Prompt for starting bankroll"},
        {"optBankrollInitType(2)", "Carry forward bankroll from previous session"},
        {"lblLimitsTitle", "Limits"},
        {"lblMinBet", "Minimum bet"},
        {"lblMaxBet", "Maximum bet"},
        {"lblMinPropBet", "Min prop bet"},
        {"lblMaxPropBet", "Max prop bet payoff"},
        {"lblMaxOddsBet", "Max odds bet"},
        {"lblOddsAllowed", "Odds allowed:"},
        {"lbl4and10", "4 and 10"},
        {"lbl5and9", "5 and 9"},
        {"lbl6and8", "6 and 8"},
        {"Label4", "X"},
        {"Label23", "X"},
        {"Label24", "X"},
        {"lblOddsCalcMethod", "Odds calculation method:"},
        {"lblDontBar", "Don't Pass / Don't Come"},
        {"optBarDont(0)", "Bar 2"},
        {"optBarDont(1)", "Bar 12"},
        {"lblWorkingOnComeout", "Working on the come-out roll"},
        {"cmdWorkingYes", "&Yes"},
        {"cmdWorkingNo", "&No"},
        {"cmdWorkingSelectAll", "S&elect All"},
        {"cmdWorkingDefault", "De&fault"},
        {"lblVigorish", "Vigorish"},
        {"lblLayBets", "Lay bets"},
        {"lblBuyBets", "Buy bets"},
        {"optLayVig(0)", "Charge all Lay bets"},
        {"optLayVig(1)", "Charge winning Lay bets only"},
        {"optBuyVig(0)", "Charge all Buy bets"},
        {"optBuyVig(1)", "Charge winning Buy bets only"},
        {"Label17", "%"},
        {"Label18", "%"},
        {"chkAllowPutBets", "Allow \"Put\" bets"},
        {"chkReturnAbandonedBets", "Return abandoned contract bets"},
        {"chkUseBig68", "Use Big 6 && 8 bets"},
        {"chkUseMidwayBet", "Use Midway bet"},
        {"chkUseSpecialPropBets", "Use special prop bets"},
        {"chkUseFireBet", "Use Fire bet"},
        {"lblMaxFireBet", "Max"},
        {"lblBet", "Bet"},
        {"lblBetPayoff", "Payoff"},
        {"lblField", "Field"},
        {"lblFieldPayoff", "Payoff"},
        {"lblPrbFileName", "untitled"},
        {"optProbability(0)", "Show as percentage"},
        {"optProbability(1)", "Show as +/- from true %"},
        {"optProbability(2)", "Show as # rolls out of:"},
        {"optProbability(3)", "Show as +/- from true rolls out of:"},
        {"cmdUnLock", "Unlock All Cells"},
        {"lblDie1", "Die 1"},
        {"lblDie2", "Die 2"},
        {"lblSE1", "Shooter's effectiveness:"},
        {"lblSE2", "Shooter's effectiveness:"},
        {"optDie1Axis(0)", "About the 1-6 axis"},
        {"optDie1Axis(1)", "About the 2-5 axis"},
        {"optDie1Axis(2)", "About the 3-4 axis"},
        {"optDie2Axis(0)", "About the 1-6 axis"},
        {"optDie2Axis(1)", "About the 2-5 axis"},
        {"optDie2Axis(2)", "About the 3-4 axis"},
        {"cmdAxisOK", "Accept"},
        {"cmdAxisCancel", "Cancel"},
        {"Label42", "%"},
        {"Label45", "%"},
        {"lblAdvTitle(0)", "Bet"},
        {"lblAdvTitle(6)", "All figures shown in percentage"},
        {"mnuOptionsPayoffs", "&Options"},
        {"mnuRestoreDefaultPayoffs", "&Restore default payoffs"},
        {"mnuSetSuperField", "&Set Field payoffs to"},
        {"mnuSFField", "&Field w/ 2x on Two and Twelve"},
        {"mnuSFPass", "&Pass Line"},
        {"mnuSFDontPass", "&Don't Pass (bar 12)"},
        {"mnuSFPlace6", "Place &6"},
        {"mnuSFPlaceLose8", "Place to &Lose 8"},
        {"mnuSFBuy10", "Buy &10 (5 % vig)"},
        {"mnuSFLay4", "Lay &4 (5% vig on win only)"},
        {"mnuSFHard8", "H&ard 8"},
        {"mnuSFHorn", "&Horn"},
        {"mnuSFWorld", "&World"},
        {"mnuSFHop13", "H&op 13"},
        {"mnuSFMidway", "&Midway"},
        {"mnuSFCrapless", "&Crapless Craps Pass Line"},
        {"mnuAxes", "Compute percentage dice about an a&xis"},
        {"mnuRestoreDefaultDenoms", "&Restore default denominations"},
        {"mnuOptionsAdvantage", "&Options"},
        {"mnuIncludeZeroOutcomes", "Count &zero outcomes as decisions"},
        {"mnuShowMiscData", "Show misc. roll, dec, and time data"},
        {"mnuOptionsColors", "&Options"},
        {"mnuSetTableTraditionalGreen", "Set traditional &green table"},
        {"mnuSetTableBurgundy", "Set b&urgundy table"},
        {"mnuSetTableHotChocolate", "Set hot &chocolate table"},
        {"mnuSetTableOak", "Set &oak table"},
        {"mnuSetTableSunrise", "Set &sunrise table"},
        {"mnuSetTableBlueVelvet", "Set blue &velvet table"},
        {"mnuSetTableBlueJeans", "Set blue &jeans table"},
        {"mnuSetTableBlackLight", "Set &black-light table"},
        {"mnuFile", "&File"},
        {"mnuNew", "&New"},
        {"mnuOpen", "&Open ..."},
        {"mnuSave", "&Save"},
        {"mnuSaveAs", "Save &As ..."},
        {"mnuPrint", "&Print"},
        {"mnuPrintAdvPay", "&Print"},
        {"mnuOptions", "&Options"},
        {"mnuHelp", "&Help"},
    };
    // The position is the index of the option in optTableColors and of its colour in ColorTable,
    // so the order must not change: 46 and 47 are the two form backgrounds.
    const char* colourItems[49] = {
        "Felt (ext)",    "Lines",    "Rail (int)",   "Rail (ext)",   "Floor",      "Die 1",
        "Pips",          "Die 2",    "Pips",         "Hardway dice", "Pips",       "Prop dice",
        "Pips",          "Passline", "Come",         "Don't Pass",   "Don't Come", "Point 4",
        "Point 5",       "Point 6",  "Point 8",      "Point 9",      "Point 10",   "Field",
        "Midway",        "Seven",    "Any craps",    "C (craps)",    "E (eleven)", "World",
        "Horn",          "Big 6",    "Big 8",        "Over 7",       "Under 7",    "All Small",
        "All Tall",      "Make All", "4 Rolls No 7", "7 Point 7",    "Point 7",    "Sharp Shooter",
        "Ride The Line", "Fire",     "Hop bets",     "Prop payoffs", "Forms bg1",  "Forms bg2",
        "Felt (int)"};
    // What English and the three languages with few texts put in place of the design.
    const std::map<std::string, std::array<const char*, 4>> replaced = {
        {"lblOddsAllowed", {"Odds\nallowed", nullptr, nullptr, nullptr}},
        {"lblVolume", {"V\nO\nL\nU\nM\nE", nullptr, nullptr, nullptr}},
        {"lblDenominations", {nullptr, "Werte überprüfen", nullptr, nullptr}},
    };
    // Menus that have a text of their own in each language. They are compared with the design for
    // English only.
    const std::set<std::string> everyLanguage = {"mnuFile",        "mnuNew",     "mnuOpen",
                                                 "mnuSave",        "mnuSaveAs",  "mnuPrint",
                                                 "mnuPrintAdvPay", "mnuOptions", "mnuHelp"};
    // The order has to match the four columns of the replacement table above, because the same
    // index reads both.
    const int languages[4] = {kEnglish, kGerman, kFrench, kTurkish};
    for (int at = 0; at < 4; ++at) {
        Open(kTabChecksDice, languages[at], 9);
        const std::string where = " in language " + std::to_string(languages[at]);
        for (const auto& [name, english] : design) {
            const auto found = replaced.find(name);
            // A replacement counts only if this language's column has one; a null there means the
            // design caption still holds. For lblDenominations, English, French and Turkish keep
            // the design and German takes its own text.
            const char* expected =
                found != replaced.end() && found->second[static_cast<std::size_t>(at)] != nullptr
                    ? found->second[static_cast<std::size_t>(at)]
                    : english;
            // Every language names these menus; German names its other menus too, but for
            // the thirteen items of the Field submenu.
            const std::string control = name;
            if (at > 0 && everyLanguage.count(control) == 1) continue;
            // Both tests ask how the name begins. A German menu item is skipped if it starts with
            // "mnu", unless it starts with "mnuSF": those stay in the comparison and must still be
            // in English.
            if (languages[at] == kGerman && control.rfind("mnu", 0) == 0 &&
                control.rfind("mnuSF", 0) != 0)
                continue;
            EXPECT_EQ(ShownCaption(*window, QString::fromLatin1(name)), QString::fromUtf8(expected))
                << name << where;
        }
        for (int i = 0; i < 49; ++i) {
            const QString name = QStringLiteral("optTableColors(%1)").arg(i);
            EXPECT_EQ(ShownCaption(*window, name), QString::fromUtf8(colourItems[i])) << i << where;
        }
        window.reset();
    }
}

TEST_F(ConfigureFrameTest, CaptionsFitInEveryLanguageAtEverySize) {
    // A seated player: the Bankroll page then writes its won/lost caption.
    gs().PlayerNames(1) = "Ann";
    // Three sizes by six languages make 18 openings, each measuring all ten pages without showing
    // them one by one.
    for (int points : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            Open(kTabChecksDice, language, points);
            ExpectCaptionsFit(*window, language, points);
            // Pictures are saved only for the smallest and the largest size and for three
            // languages, 2 * 3 * 10 = 60 in all. They are for looking at; no check depends on
            // them.
            if (points != 11 &&
                (language == kEnglish || language == kGerman || language == kSpanish)) {
                for (int tab = 0; tab < 10; ++tab) {
                    window->AltKeyClick(tab);
                    SaveWindowShot(QStringLiteral("configure_%1_%2pt_tab%3")
                                       .arg(language)
                                       .arg(points)
                                       .arg(tab));
                }
            }
            window.reset();
        }
    }
}

TEST_F(ConfigureFrameTest, TheWonLostCaptionOfEveryPlayerShowsWholeEndingMidBox) {
    GameState& g = gs();
    const char* names[3] = {"Ann", "Bo", "Cy"};
    // Against 500 invested these give the three possible results: 120 won, nothing either way, and
    // 50 lost. Each one has a caption of its own to be measured.
    const double bankrolls[3] = {620, 500, 450};
    for (int seat = 1; seat <= 3; ++seat) {
        g.PlayerNames(seat) = names[seat - 1];
        g.InvestedBankroll(seat) = Money::FromWhole(500);
        g.Bankroll(seat) = Money::FromDouble(bankrolls[seat - 1]);
    }
    for (int points : {9, 13}) {
        for (int language = 0; language < 6; ++language) {
            // Put back before each opening, so the window starts with the first player chosen and
            // the three items are gone through from the same point.
            g.ConfigurePlayer = 1;
            Open(kTabBankroll, language, points);
            BankrollPage& page = *window->bankroll;
            QLabel* caption = page.lblWonLost;
            for (int item = 0; item < 3; ++item) {
                // For item 0 the box already stands there, and a QComboBox reports no change when
                // set to its current index. The first pass therefore checks the caption as the
                // opening wrote it, the other two as the choice of a player rewrites it.
                page.cmbPlayer->setCurrentIndex(item);
                SCOPED_TRACE(caption->text().toStdString() + " language " +
                             std::to_string(language) + " at " + std::to_string(points));
                EXPECT_LE(test::CaptionNeeds(*caption, caption->text()), caption->width());
                // The caption's right end is fixed at the middle of the box, so a longer text
                // grows to the left. This catches one that would run out past the box's left edge.
                EXPECT_GE(caption->x(), 0);
                EXPECT_EQ(caption->x() + caption->width(), page.picBankrollStatus->width() / 2);
                // The second player neither won nor lost, and the caption then names both words.
                if (language == kSpanish && item == 1) {
                    EXPECT_EQ(caption->text(), QStringLiteral("Ganó/Perdió:"));
                }
            }
            window.reset();
        }
    }
}

TEST_F(ConfigureFrameTest, ACellScrolledAwayReopensOutOfViewAndComesBack) {
    GameState& g = gs();
    g.PayoffsScroll = 1;
    g.PayoffEditColumn = 1;
    g.PayoffEditRow = 3;
    Open(kTabPayoffs);
    PayoffsPage& page = *window->payoffs;
    ASSERT_TRUE(page.txtPayoffs->isVisible());
    page.vsbPayoffs->setValue(31);
    // The cell stays table row 1 + 3 - 1 = 3. With row 31 on top its row in view becomes 3 - 31 +
    // 1 = -27, which is above the view, so the editor is hidden but not moved to another cell.
    EXPECT_EQ(g.PayoffEditRow, -27);
    EXPECT_FALSE(page.txtPayoffs->isVisible());
    window->close();
    ASSERT_FALSE(window->isVisible());
    // The earlier page reference ends with this window, which is why the reopened page gets a new
    // one below.
    window.reset();
    Open(kTabPayoffs);
    PayoffsPage& again = *window->payoffs;
    EXPECT_EQ(again.vsbPayoffs->value(), 31);
    EXPECT_EQ(g.PayoffEditRow, -27);
    // The Tag still names table row 3 although the stored row is -27: 31 - 27 - 1 = 3. So
    // scrolling back to 1 finds the same cell and shows the editor in row 3 again.
    EXPECT_EQ(again.txtPayoffs->Tag, "3");
    EXPECT_FALSE(again.txtPayoffs->isVisible());
    again.vsbPayoffs->setValue(1);
    EXPECT_EQ(g.PayoffEditRow, 3);
    EXPECT_EQ(again.txtPayoffs->Tag, "3");
    EXPECT_TRUE(again.txtPayoffs->isVisible());
}

TEST_F(ConfigureFrameTest, BothBetColumnsAreThePayoffGridsFirstColumn) {
    for (int points : {9, 11, 13}) {
        Open(kTabPayoffs, kEnglish, points);
        // The width of one long bet name in bold, with its blanks, rounded to whole pixels. The
        // edge in the payoff grid, the heading over it and the first heading of the Advantage page
        // must all have it, or the headings would stand off their columns.
        const int column = static_cast<int>(
            std::nearbyint(QFontMetricsF(WindowFont(points, true))
                               .horizontalAdvance(QStringLiteral(" Don't Pass/Come (c.o.) "))));
        EXPECT_EQ(window->payoffs->PayoffColumnEdges[1], column) << points;
        EXPECT_EQ(window->payoffs->lblBet->width(), column) << points;
        EXPECT_EQ(window->advantage->lblAdvTitle[0]->width(), column) << points;
        window.reset();
    }
}

// The caption of the volume label in each language: English and Italian write the word a
// letter to a line, Spanish as "VOLUMEN", the other three keep the design's one line. In
// every language it reads downwards in its narrow column, every letter whole.
TEST_F(ConfigureFrameTest, TheVolumeWordReadsDownLeftOfTheSliderInEveryLanguage) {
    const QString downwards = QStringLiteral("V\nO\nL\nU\nM\nE");
    const std::pair<int, QString> captions[] = {{kEnglish, downwards},
                                                {kSpanish, downwards + QStringLiteral("\nN")},
                                                {kGerman, QStringLiteral("VOLUME")},
                                                {kFrench, QStringLiteral("VOLUME")},
                                                {kTurkish, QStringLiteral("VOLUME")},
                                                {kItalian, downwards}};
    for (int points : {9, 13}) {
        for (const auto& [language, caption] : captions) {
            // The large size is tried with one caption already broken into lines (English) and one
            // on a single line (German), which covers both ways the word comes to read downwards.
            if (points == 13 && language != kEnglish && language != kGerman) continue;
            Open(kTabSound, language, points);
            SoundPage& page = *window->sound;
            QLabel& word = *page.lblVolume;
            const QScrollBar& slider = *page.vsbVolume;
            const std::string where =
                "language " + std::to_string(language) + " at " + std::to_string(points);
            EXPECT_EQ(word.text(), caption) << where;
            // The label starts 1.3 slider widths to the left of the slider, rounded: for a slider
            // 20 pixels wide that is 26.
            EXPECT_EQ(word.x(), slider.x() - static_cast<int>(std::nearbyint(1.3 * slider.width())))
                << where;
            const QFontMetrics metrics(word.font());
            // The line breaks are taken out so that letters alone are counted and measured: six
            // for "VOLUME", seven for the Spanish word.
            QString letters = caption;
            letters.remove(QLatin1Char('\n'));
            for (const QChar letter : letters)
                EXPECT_LE(metrics.horizontalAdvance(letter), word.width()) << where;
            EXPECT_GE(word.width(), metrics.horizontalAdvance(QLatin1Char(' '))) << where;
            // This upper limit makes the single-line captions read downwards as well: a column too
            // narrow for "VO" leaves room for one letter to a line.
            EXPECT_LT(word.width(), metrics.horizontalAdvance(QStringLiteral("VO"))) << where;
            EXPECT_GE(word.height(), static_cast<int>(letters.size()) * metrics.height()) << where;
            // Compares the vertical centres of label and slider, both doubled so that no half is
            // lost in a whole-number division. A difference of 1 in the doubled values is half a
            // pixel and is allowed.
            EXPECT_LE(std::abs(2 * word.y() + word.height() - 2 * slider.y() - slider.height()), 1)
                << where;
            // What it shows: one letter under the other, the ink far taller than wide.
            const QImage shown = word.grab().toImage();
            // The corner pixel is taken for the label's background, and every pixel of another
            // colour counts as ink. The rectangle starts empty and grows by union until it
            // encloses all of it.
            const QRgb back = shown.pixel(0, 0);
            QRect ink;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != back) ink |= QRect(x, y, 1, 1);
            // Even if the sizes above were right, the text could still be drawn in one line. Ink
            // more than four times as tall as it is wide can only come from letters stacked one
            // under another.
            EXPECT_GT(ink.height(), 4 * ink.width()) << where;
            window.reset();
        }
    }
}

TEST_F(ConfigureFrameTest, TheGridsShowTwentyOneRowsAtEverySize) {
    for (int points : {9, 11, 13}) {
        Open(kTabPayoffs, kEnglish, points);
        const int rows = window->RowHeight;
        // Twenty-one rows and one pixel more for the closing grid line, so the height follows from
        // RowHeight alone and the number of rows stays the same when the font grows.
        EXPECT_EQ(window->payoffs->picBetPayoffs->height(), 21 * rows + 1) << points;
        EXPECT_EQ(window->payoffs->picFieldPayoffs->height(), 21 * rows + 1) << points;
        EXPECT_EQ(window->advantage->vsbAdvantage->height(), 21 * rows - 1) << points;
        // The window grows with the font: 25 text rows under the tabs.
        EXPECT_EQ(window->Surface()->height(), window->FrameTop + 10 + 25 * rows);
        window.reset();
    }
}

// The payoff grids take their widths from their column edges and the 255-twip scroll bar:
// the bet grid holds the four columns and the bar, the Field grid the same less the bar;
// the advantage table's bar is as wide and stands after its five columns.
TEST_F(ConfigureFrameTest, TheGridsScrollBarsKeepTheirDesignWidth) {
    for (int points : {9, 13}) {
        Open(kTabPayoffs, kEnglish, points);
        PayoffsPage& payoffs = *window->payoffs;
        const QFontMetricsF bold(WindowFont(points, true));
        // The width of the fourth column: the widest amount it is made for, in bold, with a blank
        // on each side.
        const int amount =
            static_cast<int>(std::nearbyint(bold.horizontalAdvance(QStringLiteral(" -99,999 "))));
        // 255 twips at 15 twips to a pixel are 17 pixels. The bar does not grow with the font, so
        // the same number holds at both sizes.
        EXPECT_EQ(payoffs.vsbPayoffs->width(), 17) << points;
        // The third edge is where the last column begins. Adding that column, the bar of 17 and
        // one pixel for the border gives the whole width.
        EXPECT_EQ(payoffs.picBetPayoffs->width(), payoffs.PayoffColumnEdges[3] + amount + 17 + 1)
            << points;
        EXPECT_EQ(payoffs.picFieldPayoffs->width(), payoffs.picBetPayoffs->width() - 17) << points;
        // The bar stands at the right end, one pixel in, which leaves the grid's border line
        // visible beside it.
        EXPECT_EQ(payoffs.vsbPayoffs->x(), payoffs.picBetPayoffs->width() - 17 - 1) << points;
        AdvantagePage& advantage = *window->advantage;
        EXPECT_EQ(advantage.vsbAdvantage->width(), 17) << points;
        // What is left of the page after the first column, the bar and a margin of one row height
        // on each side is shared by five equal columns. The division drops the remainder, so up to
        // 4 pixels stay unused, and the bar's place has to be worked out from 5 * cw and not from
        // the page's right edge.
        const int cw =
            (advantage.width() - payoffs.PayoffColumnEdges[1] - 17 - 2 * window->RowHeight) / 5;
        EXPECT_EQ(advantage.lblAdvTitle[1]->width(), cw) << points;
        EXPECT_EQ(advantage.vsbAdvantage->x(),
                  window->RowHeight + payoffs.PayoffColumnEdges[1] + 5 * cw)
            << points;
        window.reset();
    }
}

TEST_F(ConfigureFrameTest, TheBetsDropPanelsOpenWithinThePageAtEverySize) {
    for (int points : {9, 11, 13}) {
        Open(kTabBets, kSpanish, points);
        for (DropPanel* panel : {static_cast<DropPanel*>(window->bets->picVigorish),
                                 static_cast<DropPanel*>(window->bets->picWorkOnComeout)}) {
            // A closed panel must still be tall enough for its caption.
            EXPECT_GE(panel->height(), panel->Caption()->height());
            panel->Toggle();
            ASSERT_TRUE(panel->IsOpen());
            EXPECT_TRUE(window->bets->rect().contains(panel->geometry())) << points;
            for (QWidget* control : panel->findChildren<QWidget*>()) {
                // Only the panel's direct children are compared, because geometry() is given in
                // the parent's coordinates and would mean something else for a control nested
                // deeper.
                if (!control->isVisibleTo(panel) || control->parentWidget() != panel) continue;
                if (qobject_cast<QToolButton*>(control) != nullptr) continue;  // the header's arrow
                // The vig boxes lie one pixel over the panel's edge, as designed.
                EXPECT_TRUE(panel->rect().adjusted(-1, -1, 1, 1).contains(control->geometry()))
                    << control->objectName().toStdString() << " at " << points;
            }
            SaveWindowShot(
                QStringLiteral("configure_bets_open_%1_%2").arg(points).arg(panel->objectName()));
            // Closes the panel again, so the next one is opened and pictured on its own.
            panel->Toggle();
        }
        window.reset();
    }
}

TEST_F(ConfigureFrameTest, TheConfigureCommandOpensAFreshModalWindowAndReloadsTheOthers) {
    int reloads = 0;
    hooks().SetContrastColors = [&reloads] { ++reloads; };
    std::vector<frmConfigure*> opened;
    for (int run = 0; run < 2; ++run) {
        // ShowConfigure returns only after the modal window has closed, so the checks are queued
        // beforehand and run inside its event loop. The close at the end is what lets the call
        // return.
        QTimer::singleShot(0, [&opened] {
            frmConfigure* open = frmConfigure::Open();
            ASSERT_NE(open, nullptr);
            EXPECT_TRUE(open->isModal());
            // The hook may be unset, so it is tested before it is called.
            EXPECT_TRUE(hooks().ConfigureWindowActive && hooks().ConfigureWindowActive());
            opened.push_back(open);
            open->close();
        });
        frmConfigure::ShowConfigure(nullptr);
        EXPECT_EQ(frmConfigure::Open(), nullptr);
    }
    // An ASSERT inside the queued function leaves only that function. The count shows that it got
    // past its checks in both runs; the stored pointers themselves are not used again, since no
    // window is open any more.
    ASSERT_EQ(opened.size(), 2u);
    // The other windows take their colours anew once for each closing of the window.
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(gs().GameChanged, -1);
    EXPECT_FALSE(hooks().ConfigureWindowActive && hooks().ConfigureWindowActive());
}

TEST_F(ConfigureFrameTest, HelpOpensTopic130OnEveryPage) {
    auto help = std::make_unique<RecordingHelpPort>();
    // The reference is taken before the port is handed over. Moving the unique_ptr passes on the
    // ownership but leaves the object where it is, so the recorded topics can still be read
    // through it.
    RecordingHelpPort& topics = *help;
    ports().SetHelp(std::move(help));
    Open(kTabAdvantage);
    window->mnuHelp->trigger();
    window->AltKeyClick(kTabSound);
    window->mnuHelp->trigger();
    EXPECT_EQ(topics.Topics(), (std::vector<std::int32_t>{130, 130}));
    EXPECT_TRUE(window->isVisible());
    // Takes the recording port out again, so that it does not stay behind for other tests. The
    // recorded topics have to be read before this.
    ports().SetHelp(nullptr);
}

// The font size options open with the stored size's option on: 13 Large, 11 Medium, any
// other Small; the size is kept (0 alone is repaired to 9 by the layout) and the window
// is laid out at it.
TEST_F(ConfigureFrameTest, EachStoredFontSizeOpensItsOptionAndKeepsTheSize) {
    struct Case {
        int stored, option, kept;
    };
    // Besides the three offered sizes there are values between them, below and above, because the
    // stored size need not be one of the three. They show that only an exact 11 or 13 picks its
    // option, and that 14 does not count as Large.
    const Case cases[] = {{9, 0, 9},   {11, 1, 11}, {13, 2, 13}, {10, 0, 10},
                          {12, 0, 12}, {8, 0, 8},   {14, 0, 14}, {0, 0, 9}};
    for (const Case& c : cases) {
        Open(kTabMisc, kEnglish, c.stored);
        const std::string where = "stored " + std::to_string(c.stored);
        // Goes through all three options, so that a second one left on would be noticed too.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->misc->optFontSize[static_cast<std::size_t>(i)]->isChecked(),
                      i == c.option)
                << where;
        EXPECT_EQ(gs().BaseFontSize, c.kept) << where;
        EXPECT_EQ(window->font().pointSizeF(), c.kept) << where;
        window.reset();
    }
}

TEST_F(ConfigureFrameTest, LargeFromTheMiscPageLaysTheWindowOutAgain) {
    Open(kTabMisc);
    const int width = window->Surface()->width();
    // The click alone has to lay the window out again, without its being closed and reopened. The
    // last check reads a grid on a hidden page, which shows that the pages not in view were laid
    // out at the new size as well.
    window->misc->optFontSize[2]->click();
    EXPECT_EQ(gs().BaseFontSize, 13);
    EXPECT_GT(window->Surface()->width(), width);
    EXPECT_TRUE(window->Panel(kTabMisc)->isVisible());
    EXPECT_EQ(window->payoffs->picBetPayoffs->height(), 21 * window->RowHeight + 1);
}

// 9672 twips at 9 points is the window's outer width under a window manager's frame
// (borders of 1 pixel, a title bar of 20): 645 pixels (644.8 rounded), so the inside is
// 643 wide and a tab (643 - 30) \ 5 = 122; the drawing area keeps its 25 text rows.
TEST_F(ConfigureFrameTest, TheDesignedWidthIsTheOuterWidthWithTheFrame) {
    // Started before any window is shown, so that it gets to frame both of them.
    test::FramingWindowManager wm;
    QWidget table;  // an open window of the program, framed already
    table.resize(300, 200);
    table.show();
    // Framing happens outside the program's own flow, so the test waits for it, for at most two
    // seconds, before opening the window whose size depends on the frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wm.Framed(table); }, 2000));
    Open(kTabMisc, kEnglish, 9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wm.Framed(*window); }, 2000));
    // A short extra wait, so that a resize still under way after the framing is done before
    // anything is measured.
    QTest::qWait(30);
    const QRect outer = wm.OuterOf(*window);
    EXPECT_EQ(outer.width(), 645);
    EXPECT_EQ(window->width(), 643);
    EXPECT_EQ(window->Surface()->width(), 643);
    EXPECT_EQ(window->TabWidth, 122);
    EXPECT_EQ(window->Surface()->height(), window->FrameTop + 10 + 25 * window->RowHeight);
    // The menu bar stands above the drawing area and comes on top of its height. The text rows are
    // not shortened to make room for it.
    EXPECT_EQ(window->height(),
              window->Surface()->height() + window->MenuBar()->sizeHint().height());
    // The frame adds its title bar of 20 and one border of 1 at the bottom. Across it adds two
    // borders, 645 - 643 = 2.
    EXPECT_EQ(outer.height(), window->height() + 21);
}

// Every page panel stands 5 pixels inside the frame's left and top lines and 4 inside its
// right and bottom lines: left 16, top FrameTop + 5, 5 tabs less 9 wide, at every size.
TEST_F(ConfigureFrameTest, EveryPanelStandsInsideTheFrameAtEverySize) {
    for (const int points : {9, 11, 13}) {
        window.reset();
        Open(kTabMisc, kEnglish, points);
        // The frame's lines are at x = 11 and x = 11 + 5 * W. With tabs 122 wide the panel is 601
        // wide and covers 16 to 616, and the right line is at 621, so four free pixels are left on
        // either side. The height is worked out the same way from the top and bottom lines.
        const QRect expected(16, window->FrameTop + 5, 5 * window->TabWidth - 9,
                             window->FrameBottom - window->FrameTop - 9);
        EXPECT_EQ(window->FrameBottom, window->Surface()->height() - 10);
        for (int tab = 0; tab < 10; ++tab) {
            QWidget* panel = window->Panel(tab);
            // Mapped to the drawing surface, where the frame is drawn. All ten panels are held to
            // the same rectangle, so the page's area does not move when the tab changes.
            const QRect place(panel->mapTo(window->Surface(), QPoint(0, 0)), panel->size());
            EXPECT_EQ(place, expected) << "tab " << tab << " at " << points;
        }
    }
}

}  // namespace
}  // namespace kv
