#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "table/crap_table_window.h"
#include "table/hit_map.h"
#include "table/sprite_pictures.h"
#include "table/table_controls.h"
#include "table/table_pictures.h"
#include "table_window_fixture.h"

namespace kv {
namespace {

class TableControlsGame : public test::TableWindowGame {
public:
    TableControls& controls() { return table->controls(); }
    QLineEdit* box() { return controls().txtEnterBet; }

    // A key typed into the key-in box.
    void Type(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(box(), &press);
    }
    void TypeText(const QString& text) {
        for (const QChar c : text) Type(static_cast<Qt::Key>(c.unicode()), QString(c));
    }
    // Key-in mode on, the box on a bet.
    void KeyInOn(const char* tag) {
        gs().MainWindow.EnterBetVisible = -1;
        gs().MainWindow.EnterBetTag = tag;
        CallHook(hooks().ShowTable);
    }
    // The top-left corner of seat's status box on the table picture.
    static QPoint BoxCorner(int seat) {
        return {static_cast<int>(gs().MainWindow.StatusLeft(seat)),
                static_cast<int>(gs().MainWindow.StatusTop(seat))};
    }
    void SeatBob() {
        GameState& g = gs();
        g.PlayerNames(5) = "Bob";
        g.PlayerCount = 2;
        SetPlayerBankroll(5, Money::FromWhole(500));
        g.MainWindow.StatusVisible(5) = -1;
        table->Relayout();
    }
};

TEST_F(TableControlsGame, TheTipTellsOfTheBetUnderTheMouseAndLetsTheClicksThrough) {
    GameState& g = gs();
    g.InfoTips = 3;
    const QPoint pass = PixelOf(43);
    Press(pass, Qt::LeftButton);
    Release(pass, Qt::LeftButton);
    ASSERT_EQ(g.BetAmount(1, 43), 1_m);
    controls().tmrInfoTip_Timer();  // the first tick only remembers the spot
    EXPECT_TRUE(controls().picTip->isHidden());
    controls().tmrInfoTip_Timer();
    InfoTipLabel* tip = controls().picTip;
    ASSERT_FALSE(tip->isHidden());
    EXPECT_EQ(tip->lines(), QStringList{QStringLiteral(" Pass Line: 1")});
    // Centred on the player's checks of the bet, and transparent to the mouse there.
    const QPoint centre = tip->geometry().center();
    EXPECT_EQ(table->picTable()->childAt(centre), nullptr);

    // Moving onto another spot hides it at once.
    MoveTo(PixelOf(996));
    EXPECT_TRUE(tip->isHidden());

    // All info: three lines, the widest line widening the tip to the right.
    g.InfoTips = 4;
    MoveTo(pass);
    controls().tmrInfoTip_Timer();
    controls().tmrInfoTip_Timer();
    ASSERT_EQ(tip->lines().size(), 3);
    EXPECT_EQ(tip->lines()[1], QStringLiteral(" Working "));
    EXPECT_TRUE(tip->lines()[2].startsWith(QStringLiteral(" Pays ")));
}

TEST_F(TableControlsGame, TheKeyInBoxCommitsTheTypedAmountWithEnter) {
    GameState& g = gs();
    KeyInOn("43");
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("0"));
    TypeText(QStringLiteral("25"));
    EXPECT_EQ(box()->text(), QStringLiteral("25"));
    EXPECT_EQ(g.BetAmount(1, 43), Money());  // typing alone places nothing
    Type(Qt::Key_Return);
    EXPECT_EQ(g.BetAmount(1, 43), 25_m);
    EXPECT_EQ(box()->text(), QStringLiteral("25"));
    EXPECT_TRUE(shown.empty());

    // The amount filter: no minus and two decimals for a table bet.
    box()->selectAll();
    TypeText(QStringLiteral("-1.255"));
    EXPECT_EQ(box()->text(), QStringLiteral("1.25"));
    // A letter is the table keyboard's: it types nothing (and commits the amount).
    Type(Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(box()->text().contains(QLatin1Char('a')));
    EXPECT_EQ(g.BetAmount(1, 43).ToDouble(), box()->text().toDouble());
}

// The ink of the painted key-in box, pixel by pixel, put to the nearest of the given text
// colours: on a white box a stroke pixel is white blended with its text colour, so its
// fall from white points the way of that colour, however thin the stroke.
std::vector<int> InkByColour(QLineEdit* box, const std::vector<QColor>& colours) {
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<int> counts(colours.size(), 0);
    const auto fall = [](const QColor& c) {
        return std::array<double, 3>{255.0 - c.red(), 255.0 - c.green(), 255.0 - c.blue()};
    };
    const auto cosine = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        return dot / std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) *
                               (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]));
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const auto ink = fall(image.pixelColor(x, y));
            if (ink[0] + ink[1] + ink[2] < 90) continue;  // paper, or the faintest edge
            std::size_t best = 0;
            for (std::size_t k = 1; k < colours.size(); ++k)
                if (cosine(ink, fall(colours[k])) > cosine(ink, fall(colours[best]))) best = k;
            ++counts[best];
        }
    return counts;
}

// The typed amount is painted blue above zero, black at zero and in the negative colour
// below zero (a check stack takes a minus sign), and in no other sign's colour.
TEST_F(TableControlsGame, TheKeyInBoxPaintsTheAmountInTheColourOfItsSign) {
    gs().NegativeColor = 0x3200D4;  // RGB(212, 0, 50)
    const std::vector<QColor> colours{QColor(0, 0, 255), QColor(0, 0, 0), QColor(212, 0, 50)};
    struct Case {
        const char* tag;
        const char* typed;
        std::size_t shown;  // the index of its colour
    } cases[] = {{"43", "88", 0}, {"43", "0", 1}, {"100", "-88", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KeyInOn(c.tag);
        ASSERT_TRUE(box()->isVisible());
        box()->selectAll();
        TypeText(QString::fromLatin1(c.typed));
        ASSERT_EQ(box()->text(), QString::fromLatin1(c.typed));
        const std::vector<int> ink = InkByColour(box(), colours);
        for (std::size_t k = 0; k < colours.size(); ++k) {
            if (k == c.shown)
                EXPECT_GT(ink[k], 3) << k;
            else
                EXPECT_EQ(ink[k], 0) << k;
        }
    }
}

// F9 (Key-in bet amounts) puts the box up with the focus, so what is typed next goes into
// it, not to the table's keys.
TEST_F(TableControlsGame, KeyInModeFromTheKeyboardGivesTheBoxTheFocus) {
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(table->picTable(), &f9);
    ASSERT_NE(gs().MainWindow.EnterBetVisible, 0);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(table->focusWidget(), box());
}

TEST_F(TableControlsGame, AnAmountTheRulesRefuseIsExplainedAndTheBoxStays) {
    GameState& g = gs();
    KeyInOn("43");
    TypeText(QStringLiteral("5000"));  // above the table's Pass Line maximum
    Type(Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(g.MsgText.empty());
    EXPECT_EQ(g.BetAmount(1, 43), 1000_m);  // the largest bet the rules allow
    EXPECT_EQ(box()->text(), QStringLiteral("1000"));
    EXPECT_TRUE(box()->isVisible());
    // The refusal ends a click before it acts: the box does not move.
    box()->selectAll();
    TypeText(QStringLiteral("5000"));
    const QPoint field = PixelOf(49);
    Press(field, Qt::LeftButton);
    Release(field, Qt::LeftButton);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "43");
}

TEST_F(TableControlsGame, AClickOnTheTableCommitsTheTypedAmountAndMovesTheBox) {
    GameState& g = gs();
    KeyInOn("43");
    TypeText(QStringLiteral("7"));
    const QPoint field = PixelOf(49);
    ASSERT_GE(field.x(), 0);
    Press(field, Qt::LeftButton);
    Release(field, Qt::LeftButton);
    EXPECT_EQ(g.BetAmount(1, 43), 7_m);
    EXPECT_EQ(g.BetAmount(1, 49), Money());  // the click only moved the box
    EXPECT_EQ(g.MainWindow.EnterBetTag, "49");
    EXPECT_EQ(box()->text(), QStringLiteral("0"));
}

TEST_F(TableControlsGame, KeysTheBoxDoesNotTypeGoToTheTableKeyboard) {
    int rolls = 0;
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    KeyInOn("43");
    TypeText(QStringLiteral("3"));
    Type(Qt::Key_F2, {}, Qt::NoModifier);
    EXPECT_EQ(rolls, 1);
    const QString before = box()->text();
    Type(Qt::Key_P, QStringLiteral("p"));
    Type(Qt::Key_Left);
    EXPECT_EQ(box()->text(), before);
    EXPECT_EQ(box()->cursorPosition(), before.size());  // the arrows are the table's
    AfterDecisionsHook() = nullptr;
}

// The keys the key-in box keeps, by their keys whatever name Qt gives a shifted one: the
// digits and the full stop alone, Backspace, the minus keys and the keypad's point with
// any modifiers; the character each types goes through the amount filter, so only
// Backspace deletes (one character) and the underscore of Shift+minus is refused. Every
// other key with a modifier is the table keyboard's, which commits the typed amount.
TEST_F(TableControlsGame, TheKeyInBoxKeepsItsKeysWhateverTheModifiers) {
    struct Case {
        const char* name;
        const char* tag;  // a table bet, or a check stack (a row above 99)
        const char* typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // the box's text afterwards
        bool committed;    // the table keyboard had the key
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                                pad = Qt::KeypadModifier;
    const Case cases[] = {
        {"Backspace", "43", "25", Qt::Key_Backspace, none, "2", false},
        {"Shift+Backspace", "43", "25", Qt::Key_Backspace, shift, "2", false},
        {"Ctrl+Backspace", "43", "25", Qt::Key_Backspace, ctrl, "25", false},
        {"Ctrl+Shift+Backspace", "43", "25", Qt::Key_Backspace, ctrl | shift, "25", false},
        {"Alt+Backspace", "43", "25", Qt::Key_Backspace, alt, "25", false},
        {"Shift+minus", "43", "25", Qt::Key_Underscore, shift, "25", false},
        {"Ctrl+minus", "43", "25", Qt::Key_Minus, ctrl, "25", false},
        {"Shift+keypad minus", "43", "25", Qt::Key_Minus, shift | pad, "25", false},
        {"Shift+keypad point", "43", "25", Qt::Key_Period, shift | pad, "25.", false},
        {"Ctrl+keypad point", "43", "25", Qt::Key_Period, ctrl | pad, "25", false},
        {"stack minus", "100", "", Qt::Key_Minus, none, "-", false},
        {"stack Shift+minus", "100", "", Qt::Key_Underscore, shift, "", false},
        {"stack Shift+keypad minus", "100", "", Qt::Key_Minus, shift | pad, "-", false},
        {"stack Alt+minus", "100", "", Qt::Key_Minus, alt, "", false},
        // The line edit's own editing keys are the table's.
        {"Ctrl+K", "43", "25", Qt::Key_K, ctrl, "25", true},
        {"Ctrl+Z", "43", "25", Qt::Key_Z, ctrl, "25", true},
        {"Ctrl+Y", "43", "25", Qt::Key_Y, ctrl, "25", true},
        {"Ctrl+U", "43", "25", Qt::Key_U, ctrl, "25", true},
        {"Ctrl+X", "43", "25", Qt::Key_X, ctrl, "25", true},
        {"Shift+full stop", "43", "25", Qt::Key_Greater, shift, "25", true},
        {"Shift+digit", "43", "25", Qt::Key_At, shift, "25", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState& g = gs();
        g.BetAmount(1, 43) = Money();
        KeyInOn(c.tag);
        box()->setFocus();
        box()->selectAll();
        QTest::keyClick(box(), Qt::Key_Backspace);
        QTest::keyClicks(box(), QString::fromLatin1(c.typed));
        ASSERT_EQ(box()->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(box(), c.key, c.modifiers);
        EXPECT_EQ(box()->text(), QString::fromLatin1(c.text));
        if (std::string(c.tag) == "43") EXPECT_EQ(g.BetAmount(1, 43), c.committed ? 25_m : Money());
        EXPECT_TRUE(shown.empty());
    }
}

// Letters typed into the box are the table's keys: "c" commits the half-typed amount and
// then shows the next centre layout; a refused amount stops the key.
TEST_F(TableControlsGame, CInTheKeyInBoxCommitsTheAmountThenTurnsTheCentreLayout) {
    GameState& g = gs();
    g.PropBetsLayout = 1;
    KeyInOn("43");
    TypeText(QStringLiteral("25"));
    Type(Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(g.BetAmount(1, 43), 25_m);
    EXPECT_EQ(g.PropBetsLayout, 2);
    EXPECT_EQ(box()->text(), QStringLiteral("25"));
    box()->selectAll();
    TypeText(QStringLiteral("5000"));  // above the table's Pass Line maximum
    Type(Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(g.PropBetsLayout, 2);
}

// A click acts on what the last hover saw, with the selection as it was then: a player
// chosen by key since then gets the spot the mouse last read. A press at a point the
// hover never reached (the pointer moved while a menu or a box had the mouse) reads the
// map there first.
TEST_F(TableControlsGame, AClickActsOnTheSpotTheLastHoverSaw) {
    GameState& g = gs();
    SeatBob();
    g.InputAmount = Money::FromWhole(20);
    PlaceBet(1, 37, 0, 0);  // Ann's Buy 4: the Place 4 area stands for it
    ASSERT_GT(g.BetAmount(1, 37), Money());
    const QPoint place4 = PixelOf(31);
    ASSERT_GE(place4.x(), 0);
    MoveTo(place4);
    ASSERT_EQ(table->mouseState().SpotUnderMouse, 37);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(table->picTable(), &tab);
    ASSERT_EQ(g.SelectedPlayer, 5);
    auto pressAt = [this](QPoint at) {
        QWidget* pic = table->picTable();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), pic->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &press);
        Release(at, Qt::LeftButton);
    };
    pressAt(place4);
    EXPECT_EQ(table->mouseState().SpotUnderMouse, 37) << "the spot Ann's hover read";
    const QPoint field = PixelOf(49);
    pressAt(field);
    EXPECT_EQ(table->mouseState().SpotUnderMouse, 49);
}

TEST_F(TableControlsGame, TheMouseOverTheKeyInBoxHoversAtItsCentre) {
    KeyInOn("43");
    MoveTo(PixelOf(996));
    ASSERT_EQ(table->mouseState().SpotUnderMouse, 996);
    const QPoint inside(3, 3);
    QMouseEvent move(QEvent::MouseMove, QPointF(inside), box()->mapToGlobal(QPointF(inside)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box(), &move);
    const QPoint centre = box()->geometry().center();
    EXPECT_EQ(table->mouseState().SpotUnderMouse,
              SpotAt(table->tablePictures(), centre.x(), centre.y()));
    EXPECT_NE(table->mouseState().SpotUnderMouse, 996);
}

TEST_F(TableControlsGame, DraggingTheTableByItsOutlineMovesItAndEndsTheAutomaticFit) {
    GameState& g = gs();
    QAction* autoSize = table->menuItem("mnuAutoSize");
    autoSize->setChecked(true);
    ASSERT_EQ(g.MainWindow.mnuAutoSize, -1);
    const QPoint outline = PixelOf(996);
    ASSERT_GE(outline.x(), 0);

    // Released where it was taken: the fit stays on.
    const int x0 = g.TableOriginX;
    Press(outline, Qt::LeftButton);
    EXPECT_TRUE(controls().Dragging());
    Release(outline, Qt::LeftButton);
    EXPECT_FALSE(controls().Dragging());
    EXPECT_TRUE(autoSize->isChecked());
    EXPECT_EQ(g.TableOriginX, x0);

    const int y0 = g.TableOriginY;
    const QPoint to = outline + QPoint(30, 20);
    Press(outline, Qt::LeftButton);
    MoveTo(to, Qt::LeftButton);
    Release(to, Qt::LeftButton);
    EXPECT_EQ(g.TableOriginX, x0 + 30);
    EXPECT_EQ(g.TableOriginY, y0 + 20);
    EXPECT_FALSE(autoSize->isChecked());
    EXPECT_EQ(g.MainWindow.mnuAutoSize, 0);
    EXPECT_EQ(g.TableDragX, 0);
}

TEST_F(TableControlsGame, AnAltDragCarriesTheBetToAnotherSpot) {
    GameState& g = gs();
    const QPoint pass = PixelOf(43);
    const QPoint field = PixelOf(49);
    ASSERT_GE(field.x(), 0);
    Press(pass, Qt::LeftButton);
    Release(pass, Qt::LeftButton);
    Press(pass, Qt::LeftButton);
    Release(pass, Qt::LeftButton);
    ASSERT_EQ(g.BetAmount(1, 43), 2_m);
    Press(pass, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(g.BetAmount(1, 43), Money());
    EXPECT_TRUE(controls().Dragging());
    MoveTo(field, Qt::LeftButton);
    Release(field, Qt::LeftButton);
    EXPECT_EQ(g.BetAmount(1, 49), 2_m);
    EXPECT_EQ(g.BetAmount(1, 43), Money());
    EXPECT_EQ(g.DragBetAmount, Money());
    EXPECT_EQ(g.TotalOnTable(1), 2_m);
}

TEST_F(TableControlsGame, ABetDroppedOffEveryBetSpotStaysTakenDown) {
    GameState& g = gs();
    const QPoint pass = PixelOf(43);
    // Onto the table's outline, and off the table altogether.
    for (const QPoint& drop : {PixelOf(996), QPoint(-40, -40)}) {
        Press(pass, Qt::LeftButton);
        Release(pass, Qt::LeftButton);
        ASSERT_EQ(g.BetAmount(1, 43), 1_m);
        Press(pass, Qt::LeftButton, Qt::AltModifier);
        MoveTo(drop, Qt::LeftButton);
        Release(drop, Qt::LeftButton);
        EXPECT_EQ(g.DragBetAmount, Money());
        EXPECT_EQ(g.BetAmount(1, 43), Money());
        EXPECT_EQ(g.TotalOnTable(1), Money());
        EXPECT_FALSE(controls().Dragging());
    }
}

TEST_F(TableControlsGame, AStatusBoxSelectsItsPlayerAndIsDraggedToAFreePlace) {
    GameState& g = gs();
    SeatBob();
    g.MainWindow.mnuStatusView(1) = -1;
    ASSERT_EQ(g.StatusBoxLayout, 95);  // along the bottom
    const QPoint corner = BoxCorner(5);
    const QPoint grab = corner + QPoint(10, 8);
    ASSERT_EQ(controls().StatusBoxAt(grab.x(), grab.y()), 5);
    g.SelectedTool = 0;
    Press(grab, Qt::LeftButton);
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(g.SelectedTool, 1);
    EXPECT_TRUE(controls().Dragging());
    // Released where it was taken: nothing moves.
    Release(grab, Qt::LeftButton);
    EXPECT_EQ(BoxCorner(5), corner);
    EXPECT_EQ(g.StatusBoxLayout, 95);

    // Dragged onto the table: placed freely by the grab point.
    const QPoint to(300, 200);
    ASSERT_EQ(controls().StatusBoxAt(to.x(), to.y()), 0);
    Press(grab, Qt::LeftButton);
    MoveTo(to, Qt::LeftButton);
    Release(to, Qt::LeftButton);
    EXPECT_EQ(BoxCorner(5), to - QPoint(10, 8));
    EXPECT_EQ(g.StatusBoxLayout, 0);
    EXPECT_EQ(g.MainWindow.mnuStatusView(1), 0);
}

TEST_F(TableControlsGame, AStatusBoxClickEndsAClickModeAndCommitsTheKeyedInAmountFirst) {
    GameState& g = gs();
    SeatBob();
    KeyInOn("43");
    TypeText(QStringLiteral("4"));
    g.TableClickMode = 4;
    const QPoint at = BoxCorner(5) + QPoint(5, 5);
    Press(at, Qt::LeftButton);
    Release(at, Qt::LeftButton);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.BetAmount(1, 43), 4_m);  // Ann's, typed before Bob was chosen
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(box()->text(), QStringLiteral("0"));  // Bob's Pass Line
}

TEST_F(TableControlsGame, ARightClickOnAStatusBoxOpensThePlayersMenu) {
    GameState& g = gs();
    SeatBob();
    int rolls = 0;
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    const QPoint at = BoxCorner(5) + QPoint(5, 5);
    Press(at, Qt::RightButton);
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_FALSE(controls().Dragging());
    QMenu* players = table->menuItem("mnuPlayers")->menu();
    EXPECT_TRUE(players->isVisible());
    players->close();
    // The right button over a status box never rolls.
    EXPECT_EQ(rolls, 0);
    AfterDecisionsHook() = nullptr;
}

TEST_F(TableControlsGame, TheRecorderBadgeShowsWhileRecordingAndStopsOnALeftClick) {
    GameState& g = gs();
    int stops = 0;
    rollServices().StopRollFileActivity = [&stops] { ++stops; };
    RecorderBadge* badge = controls().picRecorder;
    ASSERT_TRUE(static_cast<bool>(hooks().DrawRecorderState));
    g.RecorderMode = 1;
    CallHook(hooks().DrawRecorderState);
    ASSERT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->pos(),
              QPoint(table->tablePictures().recorderLeft, table->tablePictures().recorderTop));
    EXPECT_EQ(badge->size(), QSize(51, 26));
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          badge->mapToGlobal(QPointF(5, 5)), button, button, Qt::NoModifier);
        QApplication::sendEvent(badge, &press);
    }
    EXPECT_EQ(stops, 1);
    g.RecorderMode = 0;
    CallHook(hooks().DrawRecorderState);
    EXPECT_FALSE(badge->isVisible());
}

}  // namespace
}  // namespace kv
