/*
 * Drives the Auto-Play window through simulated mouse and key events and compares three things:
 * what the controls show, what the game state holds and which messages were asked. Input goes from
 * a control to the settings of the chosen seats and sets GameChanged. In the other direction,
 * tests write the state directly and call RefreshStatWindows or ReloadOpenForms, which must come
 * before the controls are read. AutoPlayPlayers holds the chosen seats as bits, and the settle
 * settings are kept by seat and row, rows 9 to 12 belonging to amount boxes 0 to 3.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "autoplay/auto_play_window.h"
#include "autoplay/autoplay_rules.h"
#include "autoplay/autoplay_texts.h"
#include "line_edit_keys.h"
#include "painted_colours.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "rules/bet_limits.h"
#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/stat_windows.h"
#include "table/seat_commands.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

QColor Colour(std::int32_t c) { return GameColour(c); }
// The mark put on the amount boxes and on the working list when the chosen players hold different
// values.
const QColor kNegative(212, 0, 50);

// Replaces the message port and two drawing hooks with recorders, so the tests need no table and
// no user to answer. tableShown counts the calls to show the table; restacked keeps a (seat, bet)
// pair for each chip drawing, repeats included.
class AutoPlayWindowTest : public UiWindowTest {
public:
    void SetUp() override {
        UiWindowTest::SetUp();
        // The questions are answered from a queue.
        auto recorder = std::make_unique<RecordingMessagePort>();
        // The pointer is taken before the move, because the port set owns the recorder from then
        // on.
        message = recorder.get();
        ports().SetMessage(std::move(recorder));
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.NotifyFlags = 15;
        g.AutoArrangeChips = 0;
        CallHook(hooks().SetContrastColors);
        hooks().ShowTable = [this] { ++tableShown; };
        hooks().DrawBetChips = [this](int seat, int bet) { restacked.emplace_back(seat, bet); };
    }
    // The window is closed and deleted before the base fixture takes down the state it works on.
    void TearDown() override {
        if (frmAutoPlay* w = AutoPlayWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiWindowTest::TearDown();
    }
    // Each call adds one to PlayerCount, so a test that seats players afresh has to reset the
    // count itself. ClearPlayer goes first, or it could wipe what is set here.
    static void SeatPlayer(int seat, const std::string& name) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
        // Each period takes nine places in the bankroll table: for seat 1 the entries are 1, 19
        // and 37.
        for (int period : {0, 2, 4}) g.Bankroll(seat + 9 * period) = Money::FromWhole(1000);
    }
    frmAutoPlay* Open() {
        // An open window is returned again instead of a second one, so a test that wants a new
        // window must close the old one first.
        frmAutoPlay* w = ShowAutoPlayWindow(nullptr, false);
        QCoreApplication::processEvents();
        return w;
    }
    // Ann and Bob seated and chosen.
    frmAutoPlay* OpenWithTwoChosen() {
        SeatPlayer(1, "Ann");
        SeatPlayer(2, "Bob");
        // Bits 1 and 2, together 6.
        gs().AutoPlayPlayers = (1 << 1) | (1 << 2);
        return Open();
    }
    // Chooses the entries of the player list, as a click and its release would.
    static void Choose(frmAutoPlay* w, const std::vector<int>& rows) {
        // Rows are positions in the list, not seat numbers: with seats 2 and 5 filled, row 1 is
        // seat 5. Selecting by code is not enough; the MouseUp call carries the selection over to
        // AutoPlayPlayers.
        w->lstPlayer->clearSelection();
        for (const int r : rows) w->lstPlayer->item(r)->setSelected(true);
        w->lstPlayer_MouseUp();
    }
    // Sends a press without its release, so a test can show which commands act on the press
    // already. sendEvent delivers at once, and the effects can be checked on return.
    static void Press(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    static void Release(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // The button that changed is named, but the set of buttons still held is empty, as it is
        // once the last one has been let go.
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static void Click(QWidget* target) {
        Press(target);
        Release(target);
    }
    static QColor TextColour(QWidget* w, QPalette::ColorRole role = QPalette::WindowText) {
        // The Active group is read, so the answer does not depend on whether the window has the
        // focus during the test.
        return w->palette().color(QPalette::Active, role);
    }
    RecordingMessagePort* message = nullptr;
    int tableShown = 0;
    std::vector<std::pair<int, int>> restacked;
};

// The window's colours as painted, in a light and a dark set: the four switches and the
// panel titles on the window's background in its text colour, the panels and their
// options on the second background, the options' texts in its text colour.
TEST_F(AutoPlayWindowTest, TheWindowShowsItsColoursAsPainted) {
    // f1 and f2 are the two backgrounds, t1 and t2 the text colours that belong to them.
    struct Set {
        std::int32_t f1, f2, t1, t2;
    };
    for (const Set set :
         {Set{Rgb(255, 255, 192), Rgb(192, 255, 192), Rgb(128, 0, 128), Rgb(0, 96, 0)},
          Set{Rgb(0, 0, 96), Rgb(96, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 0)}}) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.ColorTable(47) = set.f2;
        g.Back1TextColor = set.t1;
        g.Back2TextColor = set.t2;
        // The hook is emptied so that nothing it would work out can replace the text colours just
        // set.
        hooks().SetContrastColors = [] {};
        frmAutoPlay* w = OpenWithTwoChosen();
        // One picture of the whole window serves every comparison below, so the colours tested are
        // those painted and not those in a palette.
        const QImage shot = w->grab().toImage();
        const QColor f1 = Colour(set.f1), f2 = Colour(set.f2), t1 = Colour(set.t1),
                     t2 = Colour(set.t2);
        std::vector<std::pair<QWidget*, std::pair<QColor, QColor>>> expected;
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w->chkSwitch[0], w->chkSwitch[1], w->chkSwitch[2], w->chkSwitch[3],
                 w->lblHandleWin, w->lblHandleLose, w->lblWOC, w->lblAdjust})
            expected.push_back({c, {f1, t1}});
        // The panels are checked for their background; they have no caption, so an invalid colour
        // stands in the text place.
        for (QWidget* c :
             {static_cast<QWidget*>(w->picHandleWinningBets),
              static_cast<QWidget*>(w->picHandleLosingBets),
              static_cast<QWidget*>(w->picWorkOnComeout), static_cast<QWidget*>(w->picAutoAdjust)})
            expected.push_back({c, {f2, QColor()}});
        for (const AutoPlayGroup group :
             {AutoPlayGroup::HandleWinning, AutoPlayGroup::HandleLosing, AutoPlayGroup::AutoAdjust})
            for (QRadioButton* option : w->Options(group)) expected.push_back({option, {f2, t2}});
        for (const auto& [control, colours] : expected) {
            // A hidden control is not painted and has no pixels to compare.
            if (!control->isVisible()) continue;
            const std::string wrong =
                PaintedColoursDiffer(shot, control, colours.first, colours.second);
            EXPECT_TRUE(wrong.empty()) << control->objectName().toStdString() << " "
                                       << CaptionOf(control).toStdString() << ":" << wrong;
        }
        // Without the close and the deletion, the next set would get this window back instead of
        // one opened under its own colours.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every switch and option, checked and unchecked, shows its state under a light, a dark
// and a black set.
TEST_F(AutoPlayWindowTest, EverySwitchAndOptionShowsItsStateUnderEverySet) {
    struct Set {
        const char* name;
        std::int32_t f1, f2, t1, t2;
    };
    for (const Set set :
         {Set{"light", Rgb(255, 255, 192), Rgb(192, 255, 192), Rgb(128, 0, 128), Rgb(0, 96, 0)},
          Set{"dark", Rgb(0, 0, 96), Rgb(96, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 0)},
          Set{"black", Rgb(0, 0, 0), Rgb(0, 0, 54), Rgb(255, 255, 255), Rgb(255, 255, 255)}}) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.ColorTable(47) = set.f2;
        g.Back1TextColor = set.t1;
        g.Back2TextColor = set.t2;
        hooks().SetContrastColors = [] {};
        frmAutoPlay* w = OpenWithTwoChosen();
        // Each difference is added as a failure without ending the test, so one run reports the
        // faulty controls of all three sets.
        for (const std::string& wrong : IndicatorsDiffer(w))
            ADD_FAILURE() << set.name << " set: " << wrong;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AutoPlayWindowTest, OpensWithTheStoredSelectionLessTheBitsOfEmptySeats) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    SeatPlayer(3, "Cid");
    SeatPlayer(6, "Dee");
    // Bits 1, 5 and 6 make 98. Seat 5 is empty, so opening takes off its 32 and leaves 66, and
    // because the stored selection changed, the game counts as changed.
    g.AutoPlayPlayers = (1 << 1) | (1 << 5) | (1 << 6);
    g.GameChanged = 0;
    frmAutoPlay* w = Open();
    EXPECT_EQ(g.AutoPlayPlayers, (1 << 1) | (1 << 6));
    EXPECT_EQ(g.AutoPlayFormOpen, -1);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Play"));
    ASSERT_EQ(w->lstPlayer->count(), 3);
    // Each entry carries its seat number as data, since empty seats make row and seat differ: row
    // 2 is seat 6.
    EXPECT_EQ(w->lstPlayer->item(2)->data(Qt::UserRole).toInt(), 6);
    EXPECT_EQ(w->ChosenSeats(), (std::vector<int>{1, 6}));
    EXPECT_EQ(w->lblPlayer->text(), QStringLiteral("2 players selected"));
    // The working list: 66 bets from "Lay 4" to "Midway".
    ASSERT_EQ(w->lstWorkOnComeOut->count(), 66);
    EXPECT_EQ(w->lstWorkOnComeOut->item(0)->data(Qt::UserRole).toInt(), 1);
    EXPECT_TRUE(w->lstWorkOnComeOut->item(0)->text().startsWith(QStringLiteral("Lay 4 - ")));
    // The same holds for the bets: 66 rows cover bet numbers from 1 to 90 with gaps, so row 65 is
    // bet 90.
    EXPECT_EQ(w->lstWorkOnComeOut->item(65)->data(Qt::UserRole).toInt(), 90);
    EXPECT_TRUE(w->lstWorkOnComeOut->item(65)->text().startsWith(QStringLiteral("Midway - ")));
    // Action > Auto-Play again brings the same window forward.
    EXPECT_EQ(ShowAutoPlayWindow(nullptr, false), w);
}

TEST_F(AutoPlayWindowTest, WithNobodyChosenTheSettingsAreGreyedButTheSmallButtonsWork) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.Language = 2;
    // Index 0 in place of a seat holds the house standard, which the list shows while nobody is
    // chosen. Clearing it for bet 49 must show as "No" on row 30.
    g.WorksOnComeOut(0, 49) = 0;
    frmAutoPlay* w = Open();
    EXPECT_EQ(w->lblPlayer->text().toStdString(), GameLangText(101));
    for (QWidget* c : std::initializer_list<QWidget*>{w->chkSwitch[0], w->optHandleWinningBets[0],
                                                      w->txtModifyAmount[0], w->cmbBias[0],
                                                      w->lstWorkOnComeOut, w->cmdYes})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (QRadioButton* o : w->optHandleLosingBets) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(w->cmdMathOperator[0]->isEnabled());
    EXPECT_TRUE(w->cmdUnits[1]->isEnabled());
    // Index -1 means that no entry is shown.
    for (QComboBox* box : w->cmbBias) EXPECT_EQ(box->currentIndex(), -1);
    // The house standard in English endings, whatever the language.
    EXPECT_EQ(w->lstWorkOnComeOut->item(30)->data(Qt::UserRole).toInt(), 49);
    EXPECT_TRUE(w->lstWorkOnComeOut->item(30)->text().endsWith(QStringLiteral(" - No")));
    // The operator button still cycles its own code, writing no setting.
    w->cmdMathOperator_Click(9);
    EXPECT_EQ(w->cmdMathOperator[0]->text(), QStringLiteral("-"));
    // The caption moved on to "-", but seat 1, though seated, is not chosen and keeps its 0.
    EXPECT_EQ(g.SettleOperator(1, 9), 0);
}

TEST_F(AutoPlayWindowTest, TheLabelDoubleClickChoosesEveryPlayer) {
    GameState& g = gs();
    // With a single player seated, choosing everybody reads "1 player selected"; the "All" label
    // needs more than one. Seats 2, 4 and 7 give 4 + 16 + 128 = 148 as the stored bits.
    struct Case {
        std::vector<int> seats;
        const char* label;
    };
    for (const Case& c :
         {Case{{2}, "1 player selected"}, Case{{2, 4, 7}, "All players selected"}}) {
        // The seats of the previous case are emptied by hand, because SeatPlayer only adds.
        for (int seat = 1; seat <= 8; ++seat) {
            g.PlayerNames(seat).clear();
        }
        g.PlayerCount = 0;
        g.AutoPlayPlayers = 0;
        for (const int seat : c.seats) SeatPlayer(seat, "P" + std::to_string(seat));
        frmAutoPlay* w = Open();
        // Opening may itself set the flag, so it is cleared afterwards.
        g.GameChanged = 0;
        // A click that changes nothing leaves the game unchanged.
        Choose(w, {});
        EXPECT_EQ(g.GameChanged, 0);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5),
                        w->lblPlayer->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(w->lblPlayer, &dbl);
        EXPECT_EQ(w->lblPlayer->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(g.AutoPlayPlayers, BitsOfSeats(c.seats));
        EXPECT_EQ(g.GameChanged, -1);
        w->close();
    }
}

TEST_F(AutoPlayWindowTest, AClickOrAKeyInThePlayerListTakesTheSelectionOver) {
    GameState& g = gs();
    SeatPlayer(2, "Bob");
    SeatPlayer(5, "Eve");
    frmAutoPlay* w = Open();
    // Item views take mouse events on their viewport, so the events go there and not to the list,
    // in viewport coordinates.
    QWidget* viewport = w->lstPlayer->viewport();
    const QPoint at = w->lstPlayer->visualItemRect(w->lstPlayer->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QCoreApplication::processEvents();
    // Row 1 is Eve in seat 5, so the stored value is 32.
    EXPECT_EQ(g.AutoPlayPlayers, 1 << 5);
    EXPECT_EQ(w->lblPlayer->text(), QStringLiteral("1 player selected"));
    EXPECT_TRUE(w->chkSwitch[0]->isEnabled());
    // Ctrl+A and its key release choose both.
    w->lstPlayer->setFocus();
    // The shortcut only changes the list's own selection; the key release that follows is what
    // stores it for the game.
    SendKey(w->lstPlayer, Qt::Key_A, QString(), Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.AutoPlayPlayers, (1 << 2) | (1 << 5));
    EXPECT_EQ(w->lblPlayer->text(), QStringLiteral("All players selected"));
}

TEST_F(AutoPlayWindowTest, NoPlayersPresentHidesTheList) {
    frmAutoPlay* w = Open();
    EXPECT_EQ(w->lblPlayer->text(), QStringLiteral("No players present"));
    EXPECT_TRUE(w->lstPlayer->isHidden());
    EXPECT_EQ(w->lstPlayer->height(), 4);
}

TEST_F(AutoPlayWindowTest, AnOptionPressWritesEveryChosenSeatAndDifferingRulesAreMarked) {
    GameState& g = gs();
    for (int seat = 1; seat <= 3; ++seat) SeatPlayer(seat, "P" + std::to_string(seat));
    frmAutoPlay* w = Open();
    // Rows 0 and 1 are seats 1 and 2; seat 3 stays out and must keep its rule 0.
    Choose(w, {0, 1});
    g.GameChanged = 0;
    // No release is sent, so the stored rule proves that the press alone runs the command.
    Press(w->optHandleWinningBets[3], Qt::RightButton);  // every mouse button presses
    EXPECT_EQ(g.HandleWinningBets(1), 3);
    EXPECT_EQ(g.HandleWinningBets(2), 3);
    EXPECT_EQ(g.HandleWinningBets(3), 0);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_TRUE(w->optHandleWinningBets[3]->isChecked());
    // Rules 3 and 5: none on, both marked in the second background's colour (the
    // window background's set apart from it here).
    g.Back1NegativeColor = 0x00FF00;
    // Writing the state directly does not reach the controls; the refresh below makes the window
    // read it again.
    g.HandleWinningBets(2) = 5;
    RefreshStatWindows();
    for (int i = 0; i < 8; ++i) {
        QRadioButton* o = w->optHandleWinningBets[static_cast<std::size_t>(i)];
        EXPECT_FALSE(o->isChecked()) << i;
        EXPECT_EQ(TextColour(o), Colour(i == 3 || i == 5 ? g.Back2NegativeColor : g.Back2TextColor))
            << i;
    }
    // Rules 1, 1 and 4 in list order.
    g.HandleWinningBets(1) = g.HandleWinningBets(2) = 1;
    g.HandleWinningBets(3) = 4;
    Choose(w, {0, 1, 2});
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TextColour(w->optHandleWinningBets[static_cast<std::size_t>(i)]),
                  Colour(i == 1 || i == 4 ? g.Back2NegativeColor : g.Back2TextColor))
            << i;
    // An arrow key picks the next option through the same command.
    w->optHandleLosingBets[1]->setFocus();
    // With the focus on option 1, Down moves to option 2, and the rule is written for all three
    // chosen seats over whatever each held.
    SendKey(w->optHandleLosingBets[1], Qt::Key_Down);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(g.HandleLosingBets(seat), 2);
    EXPECT_TRUE(w->optHandleLosingBets[2]->isChecked());
}

TEST_F(AutoPlayWindowTest, DuringHyperDriveAPressOnlyAsksAndNeverClicks) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.AutoPlayPlayers = 1 << 1;
    frmAutoPlay* w = Open();
    g.HyperDriveActive = -1;
    // Both answers leave the setting alone. Yes stops Hyper-Drive but does not carry out the
    // press, so the user has to press again.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        g.HyperDriveActive = g.AutoRollActive = -1;
        g.GameChanged = 0;
        // The count is taken first, so the check below proves exactly one new question.
        const std::size_t asked = message->Requests().size();
        // The answer must be queued before the press, since the question is answered within it.
        message->QueueAnswer(answer);
        Press(w->optHandleWinningBets[5]);
        ASSERT_EQ(message->Requests().size(), asked + 1);
        EXPECT_EQ(message->Last().title, "Hyper-Drive Active");
        EXPECT_EQ(g.HandleWinningBets(1), 0);
        EXPECT_EQ(g.GameChanged, 0);
        EXPECT_TRUE(w->optHandleWinningBets[0]->isChecked());
    }
    EXPECT_EQ(g.HyperDriveActive, 0);  // the Yes stopped it
    // A check box pressed while the scripts run: asked, and the release clicks nothing.
    g.AutoBetsRunning = -1;
    g.AutoBettor = 1;
    message->QueueAnswer(MsgAnswer::No);
    // Both halves of the click are sent here: the refused press must also keep the release from
    // ticking the box.
    Click(w->chkSwitch[0]);
    EXPECT_EQ(message->Last().title, "Auto-Bet Active");
    EXPECT_FALSE(w->chkSwitch[0]->isChecked());
    EXPECT_EQ(g.AutoTakeFullOdds(1), 0);
    // The operator button has no interlock.
    w->cmdMathOperator_Click(10);
    // AutoBetsRunning is still set, and yet the operator is stored without a question.
    EXPECT_EQ(g.SettleOperator(1, 10), 1);
}

TEST_F(AutoPlayWindowTest, TheSmallButtonsCycleAndTheAmountsTakeTheirColours) {
    GameState& g = gs();
    frmAutoPlay* w = OpenWithTwoChosen();
    // The operator has four codes, 0 to 3, so four presses lead back to 0 and "+".
    for (int press = 1; press <= 4; ++press) Click(w->cmdMathOperator[0]);
    EXPECT_EQ(w->cmdMathOperator[0]->text(), QStringLiteral("+"));
    EXPECT_EQ(w->OperatorTag(9), 0);
    // Units button 1 belongs to row 10 and switches between 0, shown as "$", and 1, shown as "%".
    Click(w->cmdUnits[1]);
    EXPECT_EQ(w->cmdUnits[1]->text(), QStringLiteral("%"));
    EXPECT_EQ(g.SettleUnits(2, 10), Money::FromWhole(1));
    Click(w->cmdUnits[1]);
    EXPECT_EQ(w->cmdUnits[1]->text(), QStringLiteral("$"));
    EXPECT_EQ(g.SettleUnits(1, 10), Money());
    // One player: "-" 5 dark red on a light grey button, "+" blue, 0 black, row 11's 25 blue.
    Choose(w, {0});
    g.SettleOperator(1, 9) = 1;
    g.SettleAmount(1, 9) = Money::FromWhole(5);
    g.SettleAmount(1, 11) = Money::FromWhole(25);
    g.SettleOperator(1, 11) = 1;
    RefreshStatWindows();
    QLineEdit* row9 = w->txtModifyAmount[0];
    EXPECT_EQ(w->cmdMathOperator[0]->text(), QStringLiteral("-"));
    EXPECT_EQ(w->cmdMathOperator[0]->property("kvBack").value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(w->cmdUnits[0]->property("kvBack").value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(row9->text(), QStringLiteral("5"));
    EXPECT_EQ(TextColour(row9, QPalette::Text), QColor(192, 0, 0));
    // Row 11 also has operator 1 stored, but its amount stays blue: there is no operator button
    // for that row and the code does not colour it.
    EXPECT_EQ(TextColour(w->txtModifyAmount[2], QPalette::Text), QColor(0, 0, 255));
    // The operator stands at 1, so three presses go 2, 3 and back to 0.
    Click(w->cmdMathOperator[0]);
    Click(w->cmdMathOperator[0]);
    Click(w->cmdMathOperator[0]);  // back to "+"
    EXPECT_EQ(TextColour(row9, QPalette::Text), QColor(0, 0, 255));
    g.SettleAmount(1, 9) = Money();
    RefreshStatWindows();
    EXPECT_EQ(TextColour(row9, QPalette::Text), QColor(0, 0, 0));
    // Row 10's 2.5 without a trailing zero.
    g.SettleAmount(1, 10) = Money::FromDouble(2.5);
    RefreshStatWindows();
    EXPECT_EQ(w->txtModifyAmount[1]->text(), QStringLiteral("2.5"));
    // Two players at 5 and 10: the box is marked and keeps its text.
    g.SettleAmount(1, 9) = Money::FromWhole(5);
    // This refresh puts the 5 in the box before seat 2 gets its 10. The box must then keep that
    // text and must not write it over seat 2's amount.
    RefreshStatWindows();
    g.SettleAmount(2, 9) = Money::FromWhole(10);
    Choose(w, {0, 1});
    EXPECT_EQ(TextColour(row9, QPalette::Base), kNegative);
    EXPECT_EQ(TextColour(row9, QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(row9->text(), QStringLiteral("5"));
    EXPECT_EQ(g.SettleAmount(2, 9), Money::FromWhole(10));
}

// Each operator and units button marks the game changed.
TEST_F(AutoPlayWindowTest, EverySmallButtonMarksTheGameChanged) {
    GameState& g = gs();
    frmAutoPlay* w = OpenWithTwoChosen();
    for (QPushButton* button :
         {w->cmdMathOperator[0], w->cmdMathOperator[1], w->cmdUnits[0], w->cmdUnits[1]}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Cleared for each button, so that one which sets nothing cannot pass on the flag of the
        // button before it.
        g.GameChanged = 0;
        Click(button);
        EXPECT_EQ(g.GameChanged, -1);
    }
}

// The four amount boxes refuse the line edit's own editing keys with the key filter.
TEST_F(AutoPlayWindowTest, AmountBoxesRefuseTheLineEditsOwnKeys) {
    frmAutoPlay* w = OpenWithTwoChosen();
    for (QLineEdit* box : w->txtModifyAmount) test::ExpectLineEditOwnKeysRefused(box);
}

TEST_F(AutoPlayWindowTest, TypingAnAmountStoresEachKeyForEveryChosenPlayer) {
    GameState& g = gs();
    frmAutoPlay* w = OpenWithTwoChosen();
    // Box 3 edits row 12.
    QLineEdit* box = w->txtModifyAmount[3];
    box->setFocus();
    // With all text selected, the first key replaces the old amount instead of adding to it.
    box->selectAll();
    g.GameChanged = 0;
    SendKey(box, Qt::Key_2, "2");
    EXPECT_EQ(g.SettleAmount(1, 12), Money::FromWhole(2));
    EXPECT_EQ(g.GameChanged, -1);
    SendKey(box, Qt::Key_5, "5");
    // The amount is stored after each key and not on leaving the box: 2 after the first key, 25
    // after the second, the same for both seats.
    EXPECT_EQ(g.SettleAmount(1, 12), Money::FromWhole(25));
    EXPECT_EQ(g.SettleAmount(2, 12), Money::FromWhole(25));
    // A half-typed decimal point stays, the key filter refuses letters and a minus sign.
    SendKey(box, Qt::Key_Period, ".");
    SendKey(box, Qt::Key_A, "a");
    SendKey(box, Qt::Key_Minus, "-");
    EXPECT_EQ(box->text(), QStringLiteral("25."));
    SendKey(box, Qt::Key_5, "5");
    // The "25." left from before is completed to 25.5 and stored.
    EXPECT_EQ(g.SettleAmount(2, 12), Money::FromDouble(25.5));
    // Pasted text passes the same filter: no sign, no third decimal.
    for (const char* pasted : {"-5", "1.234", "7a"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        // The whole text is selected before each paste, so an accepted paste would replace it; a
        // refused one leaves 25.5 untouched instead of taking in the valid part.
        box->selectAll();
        box->paste();
        EXPECT_EQ(box->text(), QStringLiteral("25.5")) << pasted;
    }
    // An emptied box stores 0 and stays empty while it is typed in.
    box->selectAll();
    SendKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(g.SettleAmount(1, 12), Money());
    // The amount is now 0, but a refresh must not write a "0" into the box under the user's hands.
    RefreshStatWindows();
    EXPECT_EQ(box->text(), QString());
    // F3 closes the window from the box.
    SendKey(box, Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_EQ(AutoPlayWindow(), nullptr);
    EXPECT_EQ(g.AutoPlayFormOpen, 0);
}

TEST_F(AutoPlayWindowTest, TheWorkingListButtonsAndTheDoubleClick) {
    GameState& g = gs();
    frmAutoPlay* w = OpenWithTwoChosen();
    QListWidget* list = w->lstWorkOnComeOut;
    // Rows 0, 14 and 30 hold bets 1, 27 and 49. The button acts on the selected entries only, for
    // both seats.
    for (const int row : {0, 14, 30}) list->item(row)->setSelected(true);
    const std::vector<int> bets = {1, 27, 49};
    // The flags start at 0, so each 1 found later was written by the Yes button.
    for (const int bet : bets) g.WorksOnComeOut(1, bet) = g.WorksOnComeOut(2, bet) = 0;
    g.GameChanged = 0;
    Click(w->cmdYes);
    for (const int seat : {1, 2})
        for (const int bet : bets) EXPECT_EQ(g.WorksOnComeOut(seat, bet), 1) << seat << " " << bet;
    EXPECT_EQ(list->item(14)->text().toStdString(), g.BetNames(27) + " - Yes");
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_GT(tableShown, 0);
    // One bet differing marks the whole list; the entries show the first player's flags.
    g.WorksOnComeOut(2, 90) = 1 - g.WorksOnComeOut(1, 90);
    RefreshStatWindows();
    EXPECT_EQ(TextColour(list, QPalette::Text), kNegative);
    EXPECT_EQ(list->item(65)->text().endsWith(QStringLiteral("Yes")), g.WorksOnComeOut(1, 90) == 1);
    // A double click on an entry showing "Yes": 0 for both players; again: 1 for both.
    list->clearSelection();
    list->item(65)->setSelected(true);
    g.WorksOnComeOut(1, 90) = 1;
    g.WorksOnComeOut(2, 90) = 0;
    RefreshStatWindows();
    // The signal is sent by hand in place of a mouse double click. The new value is the opposite
    // of what the entry shows, which is the first player's flag: "Yes" gives 0 for both, though
    // seat 2 was at 0 already.
    emit list->itemDoubleClicked(list->item(65));
    EXPECT_EQ(g.WorksOnComeOut(1, 90), 0);
    EXPECT_EQ(g.WorksOnComeOut(2, 90), 0);
    EXPECT_TRUE(list->item(65)->text().endsWith(QStringLiteral(" - No")));
    emit list->itemDoubleClicked(list->item(65));
    EXPECT_EQ(g.WorksOnComeOut(1, 90), 1);
    EXPECT_EQ(g.WorksOnComeOut(2, 90), 1);
    EXPECT_EQ(TextColour(list, QPalette::Text), QColor(0, 0, 0));
    // Default takes the house flag; Select All chooses every entry.
    g.WorksOnComeOut(0, 90) = 0;
    // Entry 65 is still the only one selected, so Default copies index 0 of bet 90 to the chosen
    // seats.
    Click(w->cmdDefault);
    EXPECT_EQ(g.WorksOnComeOut(2, 90), 0);
    Click(w->cmdSelectAll);
    EXPECT_EQ(list->selectedItems().size(), 66);
}

TEST_F(AutoPlayWindowTest, ABiasAlreadyHeldLeavesTheGameUnchanged) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.AutoPlayPlayers = 1 << 1;
    frmAutoPlay* w = Open();
    AutoPlayBiasBox* place = w->cmbBias[1];
    EXPECT_EQ(place->currentIndex(), 1);
    g.GameChanged = 0;
    // Qt sends activated only when a user picks an entry, not from setCurrentIndex, so the test
    // sends it itself. Index 1 is already stored and must not mark the game as changed.
    emit place->activated(1);
    EXPECT_EQ(g.GameChanged, 0);
    place->setCurrentIndex(2);
    emit place->activated(2);
    EXPECT_EQ(g.PlaceBias(1), 2);
    EXPECT_EQ(g.GameChanged, -1);
    // The list drops down yellow, but not while Hyper-Drive runs.
    g.HyperDriveActive = -1;
    // showPopup itself asks the question, so the answer has to be waiting. After the No, the list
    // must stay closed.
    message->QueueAnswer(MsgAnswer::No);
    place->showPopup();
    EXPECT_FALSE(place->view()->isVisible());
    g.HyperDriveActive = 0;
    place->showPopup();
    EXPECT_EQ(TextColour(place, QPalette::Base), QColor(255, 255, 0));
    place->hidePopup();
}

TEST_F(AutoPlayWindowTest, CodesOutsideTheirRangesShowNothingAndAreNotWrittenBack) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.AutoPlayPlayers = 1 << 1;
    // All three codes lie outside their ranges. Opening must neither show an entry for them nor
    // replace them in the state, where a saved game would keep them.
    g.PlaceBias(1) = 7;
    g.HandleWinningBets(1) = 9;
    g.SettleOperator(1, 9) = 5;
    frmAutoPlay* w = Open();
    EXPECT_EQ(w->cmbBias[1]->currentIndex(), -1);
    EXPECT_EQ(g.PlaceBias(1), 7);
    for (QRadioButton* o : w->optHandleWinningBets) EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(w->cmdMathOperator[0]->text(), QStringLiteral("+"));  // the caption stays
    // The next press starts the operator again at "+".
    Click(w->cmdMathOperator[0]);
    // The code 5 is not counted on to 6; the cycle begins again at 0.
    EXPECT_EQ(g.SettleOperator(1, 9), 0);
    EXPECT_TRUE(LastErrorText().empty());
}

TEST_F(AutoPlayWindowTest, SwitchesActAtOnceForEveryChosenPlayer) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    SeatPlayer(2, "Bob");
    g.AutoPlayPlayers = (1 << 1) | (1 << 2);
    g.Point = 5;
    g.BetAmount(1, 21) = g.ContractBetAmount(1, 21) = Money::FromWhole(10);  // Come 6
    g.BetAmount(1, 33) = Money::FromWhole(12);                               // Place 6
    g.BetAmount(1, 39) = Money::FromWhole(20);                               // Buy 6
    frmAutoPlay* w = Open();
    g.GameChanged = 0;
    // Switch 2 takes down the Place bet on the 6 at once and stores its flag for both seats, while
    // the Buy bet on the same number stays.
    Click(w->chkSwitch[2]);
    EXPECT_EQ(g.AutoDownPlaceBets(1), -1);
    EXPECT_EQ(g.AutoDownPlaceBets(2), -1);
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 39), Money::FromWhole(20));
    EXPECT_EQ(g.GameChanged, -1);
    // One player differing: the box's text is marked and its tick stays.
    g.AutoPassDice(2) = -1;
    RefreshStatWindows();
    EXPECT_EQ(TextColour(w->chkSwitch[3]), Colour(g.Back1NegativeColor));
    EXPECT_FALSE(w->chkSwitch[3]->isChecked());
    EXPECT_EQ(TextColour(w->chkSwitch[2]), Colour(g.Back1TextColor));
    // Adjustment 1 re-checks the bets.
    g.BetAmount(2, 49) = Money::FromWhole(500);
    g.MaxPlacardBet = Money::FromWhole(100);
    Press(w->optAutoAdjustBetAmounts[1]);
    EXPECT_EQ(g.BetAmount(2, 49), Money::FromWhole(100));
}

// The auto-bet scripts switch a player's full odds on through the rule the window uses;
// after the roll the open window ticks its box, and its command takes the odds once more
// for the chosen players, once.
TEST_F(AutoPlayWindowTest, AScriptTurningFullOddsOnMidRollTakesTheOddsOnce) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.AutoPlayPlayers = 1 << 1;
    frmAutoPlay* w = Open();
    ASSERT_FALSE(w->chkSwitch[0]->isChecked());
    // With the point on 6 and a bet on 43, its odds bet 44 can be taken, which is what the switch
    // does.
    g.Point = 6;
    g.InputAmount = Money::FromWhole(10);
    PlaceBet(1, 43, 100, 200);
    g.GameChanged = 0;
    // Drawings made while placing the bet are dropped, so the counts below start with the script's
    // own change.
    restacked.clear();
    const std::vector<int> seat = {1};
    SetAutoPlaySwitch(seat, AutoPlaySwitch::TakeFullOdds, true);  // what the script does
    const Money odds = g.BetAmount(1, 44);
    EXPECT_EQ(odds, MaxBetAllowed(1, 44));
    const auto oddsDrawn = [this] {
        return std::count(restacked.begin(), restacked.end(), std::make_pair(1, 44));
    };
    // The first count is the measure for the rest: if the script's call drew the odds once, the
    // refresh brings the total to two, and a second refresh, with the box already ticked, adds
    // none.
    const auto byScript = oddsDrawn();
    RefreshStatWindows();  // the roll's refresh of the open windows
    EXPECT_TRUE(w->chkSwitch[0]->isChecked());
    EXPECT_EQ(g.BetAmount(1, 44), odds);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(oddsDrawn(), 2 * byScript);  // the window's command ran once
    RefreshStatWindows();
    EXPECT_EQ(oddsDrawn(), 2 * byScript);
}

TEST_F(AutoPlayWindowTest, TheStoredPlaceIsKeptOnTheWorkArea) {
    GameState& g = gs();
    // The work area starts 30 pixels down, so a stored top of 0 is moved to 30 * 15 = 450 twips,
    // and the corrected place is written back.
    rec->screen.SetWorkArea({0, 30, 1024, 708});
    g.AutoPlayFormLeft = 0;
    g.AutoPlayFormTop = 0;
    frmAutoPlay* w = Open();
    EXPECT_EQ(g.AutoPlayFormLeft, 0);
    EXPECT_EQ(g.AutoPlayFormTop, 30 * 15);
    w->close();
    // 75000 twips lie far beyond the right edge. The left side is brought back to 15360 - 400 =
    // 14960, which keeps 400 twips of the window within reach, while the valid top stays.
    g.AutoPlayFormLeft = 5000 * 15;
    g.AutoPlayFormTop = 100 * 15;
    Open();
    EXPECT_EQ(g.AutoPlayFormLeft, 1024 * 15 - 400);
    EXPECT_EQ(g.AutoPlayFormTop, 100 * 15);
    // A closed window keeps its place for the next opening.
    AutoPlayWindow()->close();
    EXPECT_EQ(g.AutoPlayFormOpen, 0);
}

TEST_F(AutoPlayWindowTest, AReloadFollowsTheLanguageAndKeepsTheBiasBoxesAndThePlace) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    g.AutoPlayPlayers = 1 << 1;
    frmAutoPlay* w = Open();
    // This selection has to be lost in the reload, unlike the window's place and the chosen bias.
    w->lstWorkOnComeOut->item(3)->setSelected(true);
    const QPoint place = w->pos();
    const int firstListBottom = w->lstWorkOnComeOut->geometry().bottom();
    g.Language = 3;
    ReloadOpenForms();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jeu Automatique"));
    EXPECT_EQ(w->cmdYes->text(), QStringLiteral("&Oui"));
    // The entries of the bias boxes stay English in every language, and a reload keeps the chosen
    // index.
    EXPECT_EQ(w->cmbBias[0]->itemText(0), QStringLiteral("Lay bets bias: nearest"));
    EXPECT_EQ(w->cmbBias[1]->currentIndex(), 1);
    EXPECT_TRUE(w->lstWorkOnComeOut->selectedItems().isEmpty());
    EXPECT_TRUE(w->lstWorkOnComeOut->item(0)->text().endsWith(QStringLiteral(" - Oui")) ||
                w->lstWorkOnComeOut->item(0)->text().endsWith(QStringLiteral(" - Non")));
    // A reload puts the list's lower edge 5 pixels below where the first opening put it.
    EXPECT_EQ(w->lstWorkOnComeOut->geometry().bottom(), firstListBottom + 5);
    EXPECT_EQ(w->pos(), place);
    // A language outside the six leaves every text as it was.
    g.Language = 9;
    ReloadOpenForms();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jeu Automatique"));
    // Help opens topic 215.
    w->mnuHelp->trigger();
    EXPECT_EQ(rec->help.Topics().back(), 215);
}

TEST_F(AutoPlayWindowTest, AMinimisedWindowIsLaidOutAnewAndStaysMinimised) {
    GameState& g = gs();
    SeatPlayer(1, "Ann");
    frmAutoPlay* w = Open();
    const int width = w->width();
    w->showMinimized();
    QCoreApplication::processEvents();
    if (!w->isMinimized()) GTEST_SKIP() << "the platform does not minimise windows";
    g.BaseFontSize = 13;
    // Loading again by hand lays the window out for the larger font, and it must not be restored
    // on the screen by that.
    w->Form_Load();
    EXPECT_TRUE(w->isMinimized());
    EXPECT_GT(w->width(), width);
    // Closing it minimised stores no place.
    g.AutoPlayFormLeft = 1234;
    // The marker 1234 is no multiple of 15, so a place converted from whole pixels could not match
    // it by chance.
    w->close();
    EXPECT_EQ(g.AutoPlayFormLeft, 1234);
}

// Every font size and language: the designed margins and small buttons stay, every
// caption fits its control and every control stands inside its panel.
TEST_F(AutoPlayWindowTest, TheLayoutHoldsAtEveryFontSizeInEveryLanguage) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) SeatPlayer(seat, "Player " + std::to_string(seat));
    g.AutoPlayPlayers = (1 << 1) | (1 << 2);
    frmAutoPlay* w = Open();
    // One window goes through all 18 pairs of size and language by reloading, so leftovers of an
    // earlier layout would show up too.
    for (const int size : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            g.BaseFontSize = size;
            g.Language = language;
            ReloadOpenForms();
            const std::string where =
                std::to_string(size) + "pt language " + std::to_string(language);
            EXPECT_EQ(w->lblPlayer->geometry().topLeft(), QPoint(16, 32)) << where;
            EXPECT_EQ(w->lstPlayer->y(), 72) << where;
            for (QPushButton* b :
                 {w->cmdMathOperator[0], w->cmdMathOperator[1], w->cmdUnits[0], w->cmdUnits[1]})
                EXPECT_EQ(b->width(), 21) << where;
            const int border = w->picHandleLosingBets->frameWidth();
            // Positions inside a panel count from its outer edge, so the frame width is added to
            // the designed margin.
            EXPECT_EQ(w->optHandleWinningBets[0]->geometry().topLeft(),
                      QPoint(16 + border, 8 + border))
                << where;
            EXPECT_EQ(w->lstWorkOnComeOut->geometry().topLeft(), QPoint(16 + border, 12 + border))
                << where;
            for (QWidget* panel : w->Client()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
                // Labels are frames to Qt as well, so the search also finds them; the name prefix
                // keeps just the panels.
                if (!panel->objectName().startsWith(QStringLiteral("pic"))) continue;
                // The area inside the frame: a control that touches the border fails, even if it
                // is still within the panel.
                const QRect inner = panel->contentsRect();
                for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    EXPECT_TRUE(inner.contains(c->geometry()))
                        << where << " " << c->objectName().toStdString();
            }
            for (QWidget* c : w->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(w->Client()->rect().contains(c->geometry()))
                    << where << " " << c->objectName().toStdString();
            for (AutoPlaySwitchBox* box : w->chkSwitch)
                EXPECT_TRUE(box->CaptionFits()) << where << box->text().toStdString();
            // Option and button captions fit their controls.
            for (const AutoPlayGroup group :
                 {AutoPlayGroup::HandleWinning, AutoPlayGroup::HandleLosing,
                  AutoPlayGroup::AutoAdjust}) {
                for (QRadioButton* o : w->Options(group)) {
                    const QFontMetrics fm(o->font());
                    // The & only marks the shortcut letter and is not drawn, so it is left out of
                    // the width. The 20 pixels leave room for the round indicator and its gap.
                    const int needed = fm.horizontalAdvance(o->text().remove('&')) + 20;
                    EXPECT_LE(needed, o->width()) << where << " " << o->text().toStdString();
                }
            }
            for (QPushButton* b : {w->cmdYes, w->cmdNo, w->cmdSelectAll, w->cmdDefault}) {
                const QFontMetrics fm(b->font());
                EXPECT_LE(fm.horizontalAdvance(b->text().remove('&')) + 8, b->width())
                    << where << b->text().toStdString();
            }
            // The result is used without a test, which holds because the loop stays within the six
            // languages 0 to 5.
            const AutoPlayCaptions captions = *AutoPlayCaptionsFor(language);
            // Every label the language has is measured, not only the one shown for two chosen
            // players.
            for (const std::string& label : captions.playerLabels) {
                const QFontMetrics fm(w->lblPlayer->font());
                EXPECT_LT(fm.horizontalAdvance(QString::fromStdString(label)),
                          w->lblPlayer->width())
                    << where << label;
            }
            for (QLabel* t : {w->lblHandleWin, w->lblHandleLose, w->lblWOC, w->lblAdjust}) {
                const QFontMetrics fm(t->font());
                EXPECT_LE(fm.horizontalAdvance(t->text().remove('&')), t->width())
                    << where << t->text().toStdString();
            }
            // Pictures are kept for all languages at 13 points but only for languages 0 and 1 at
            // the smaller sizes: 6 + 2 * 2 = 10 in all.
            if (size == 13 || language <= 1)
                SaveScreenshot(*w, QStringLiteral("auto_play_%1pt_%2").arg(size).arg(language));
        }
    }
}

}  // namespace
}  // namespace kv::test
