// The sessions log window driven offscreen: loading, the statistics shown, both views,
// the sliders, bounds, break-point, bar widths, deletes and Find.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "line_edit_keys.h"
#include "log_window_fixture.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "logs/sessions_window.h"
#include "ui/file_dialog.h"

namespace kv {
namespace {

// Drives the sessions log window through its handlers and synthetic events, then checks its texts,
// the shared state and the log on disk. A test writes net results with WriteLog, sets its choices
// in gs() and calls Open, which shows, sizes and lays out the window; the stored choices have to
// be in place by then, since opening checks and applies them. The window works on the same gs()
// and sessionsView() as the tests, so SetUp puts both into a known state first. Prompts take their
// answers from replies queued before the call that asks, and the message boxes are read back from
// shown.
class SessionsWindowTest : public test::LogWindowGame<frmSessions> {
protected:
    void SetUp() override {
        LogWindowGame::SetUp();
        GameState& g = gs();
        g.SessionsInclude = 7;
        // A fresh view drops sliders, first row and bar width set earlier; the tests count on a
        // first row of 1 and bars of 5 columns after opening.
        sessionsView() = SessionsView{};
        // The seats have gaps before and between them, so a seat's number differs from its place
        // in the player list: Bob sits at 6 but is entry 1 of cmbPlayer. Only names and paths are
        // set here; a test that needs sessions writes the log itself.
        for (int seat : {3, 6}) {
            g.PlayerNames(seat) = seat == 3 ? "Ann" : "Bob";
            g.SessionsLogFileName(seat) = Path(seat == 3 ? "ann.slg" : "bob.slg");
        }
        // Has to agree with the number of names set above; NobodySeated clears both together.
        g.PlayerCount = 2;
        InstallSessionsWindow();
    }
    // Sessions of net results `nets`, field 0 the session's number.
    void WriteLog(const std::string& name, const std::vector<std::int64_t>& nets) {
        test::WriteSessionsLog(Path(name), nets);
    }
    frmSessions* Open() {
        frmSessions* w = ShowSessionsLog(nullptr);
        // Tests that turn a mouse position into a column, or the list's height into a page, work
        // at this size. Form_Resize is called directly once the pending events are through, so the
        // layout fits the new size before Open returns.
        w->resize(900, 640);
        QCoreApplication::processEvents();
        w->Form_Resize();
        return w;
    }
};

// Bob's five nets give each expected figure: 10, 20 and 30 are the 3 won, the mean is 55 / 5 = 11,
// and the bounds start at the lowest and highest values, -5 and 30.
TEST_F(SessionsWindowTest, LoadsTheChosenPlayerAndComputes) {
    WriteLog("bob.slg", {10, -5, 0, 20, 30});
    gs().SessionsPlayer = 6;
    gs().SessionsStat = 8;
    frmSessions* w = Open();
    EXPECT_EQ(w->cmbPlayer->count(), 2);
    EXPECT_EQ(w->cmbPlayer->currentIndex(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sessions Log (bob.slg)"));
    // Twelve named statistics and twenty check stacks, so entry 12 is the first check stack.
    EXPECT_EQ(w->cmbStat->count(), 32);
    EXPECT_EQ(w->cmbStat->itemText(12), QStringLiteral("CheckStack #0"));
    EXPECT_EQ(w->lblSessions[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("5"));
    EXPECT_EQ(w->lblCurrent[1]->text(), QStringLiteral("11"));
    EXPECT_EQ(w->txtValueCount[0]->text(), QStringLiteral("-5"));
    EXPECT_EQ(w->txtValueCount[1]->text(), QStringLiteral("30"));
    EXPECT_EQ(gs().SessionsFormOpen, -1);
    w->grab().save("/tmp/kv_sessions_histogram.png");
}

// The four bound boxes refuse the line edit's own editing keys with the key filter.
TEST_F(SessionsWindowTest, BoundBoxesRefuseTheLineEditsOwnKeys) {
    WriteLog("ann.slg", {0, 10, 20, 30});
    gs().SessionsPlayer = 3;
    frmSessions* w = Open();
    // Index 0 is the low bound and 1 the high one; each has a box for the value and one for the
    // standard deviations.
    for (int i = 0; i < 2; ++i) {
        for (QLineEdit* box : {w->txtValueCount[i], w->txtSDCount[i]}) {
            SCOPED_TRACE(i);
            test::ExpectLineEditOwnKeysRefused(box);
        }
    }
}

// Settings out of range fall back, valid ones are kept. Statistic 32 is one past the last index,
// 31, and becomes 0; the empty seat 5 gives way to 3, the first one taken. Include 12 is 8 + 4, so
// the data view is chosen and only the third class is ticked.
TEST_F(SessionsWindowTest, StoredSettingsAreChecked) {
    gs().SessionsStat = 32;
    gs().SessionsInclude = 12;
    gs().SessionsPlayer = 5;  // an empty seat
    frmSessions* w = Open();
    EXPECT_EQ(gs().SessionsStat, 0);
    EXPECT_EQ(gs().SessionsPlayer, 3);
    EXPECT_FALSE(w->chkInclude[0]->isChecked());
    EXPECT_TRUE(w->chkInclude[2]->isChecked());
    EXPECT_TRUE(w->optDisplay[1]->isChecked());
    // Item 2 is the tick that belongs to a bar width of 5, the width a fresh view opens with.
    EXPECT_TRUE(w->mnuGraphBarWidth[2]->isChecked());
    EXPECT_EQ(sessionsView().SessionsBarWidth, 5);
}

// Follows SessionsTop, the number of the session on the first row, through a line step, a page
// step and a Find. Sessions count from 1, so the scroll bar starts at 1 too.
TEST_F(SessionsWindowTest, DataViewListsIncludedSessionsAndScrolls) {
    std::vector<std::int64_t> nets;
    // Every third net is negative, so session 99 holds -99. No two sessions share a value, which
    // leaves the Find below a single place to land.
    for (int i = 1; i <= 200; ++i) nets.push_back(i % 3 == 0 ? -i : i);
    WriteLog("ann.slg", nets);
    gs().SessionsStat = 8;
    // 7 includes all three outcome classes and 8 selects the data view.
    gs().SessionsInclude = 7 + 8;
    frmSessions* w = Open();
    EXPECT_TRUE(w->picRaw->isVisible());
    EXPECT_EQ(sessionsView().SessionsTop, 1);
    EXPECT_EQ(w->vsbRaw->value(), 1);
    w->vsbRaw->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sessionsView().SessionsTop, 2);
    w->vsbRaw->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page is the rows shown less one: rows follow at the pitch of an outcome row less
    // the pixel they overlap.
    const int pitch = w->Label1[0]->height() - 1;
    // The line step has already moved the top to 2, so the page is counted from there; the
    // division drops a row only partly shown.
    EXPECT_EQ(sessionsView().SessionsTop, 2 + w->picRaw->height() / pitch - 1);
    w->grab().save("/tmp/kv_sessions_data.png");
    // Find a value: the session becomes the first row.
    Reply(1, "-99");
    w->mnuFind_Click();
    EXPECT_EQ(sessionsView().SessionsTop, 99);
}

// The display choice travels in bit 8 of the include set, both ways; a Find from the
// histogram switches to the data list with the session found on its first row, and a
// value not found leaves the view as it was.
TEST_F(SessionsWindowTest, TheDisplayChoiceIsRecordedAndFindShowsTheDataList) {
    WriteLog("ann.slg", {10, -5, 20, 7, 30});
    gs().SessionsStat = 8;
    gs().SessionsInclude = 7;
    frmSessions* w = Open();
    ASSERT_TRUE(w->picHistogram->isVisible());
    w->optDisplay[1]->click();
    EXPECT_EQ(gs().SessionsInclude, 7 | 8);
    EXPECT_TRUE(w->picRaw->isVisible());
    w->optDisplay[0]->click();
    EXPECT_EQ(gs().SessionsInclude, 7);
    EXPECT_TRUE(w->picHistogram->isVisible());
    // No session holds 12345, so this search has to end in the message with histogram and first
    // row untouched.
    Reply(1, "12345");
    w->mnuFind_Click();
    EXPECT_EQ(shown.back().text, "Value not found.");
    EXPECT_TRUE(w->picHistogram->isVisible());
    EXPECT_EQ(sessionsView().SessionsTop, 1);
    // 20 is the third net written, hence a first row of 3.
    Reply(1, "20");
    w->mnuFind_Click();
    EXPECT_EQ(sessionsView().SessionsTop, 3);
    EXPECT_TRUE(w->optDisplay[1]->isChecked());
    EXPECT_TRUE(w->picRaw->isVisible());
    EXPECT_FALSE(w->picHistogram->isVisible());
    EXPECT_EQ(gs().SessionsInclude, 7 | 8);
}

// A read that fails part-way through the data view ends the drawing: the rows read before
// it show their sessions' numbers, the rows below only their empty cells, and the failure
// is recorded.
TEST_F(SessionsWindowTest, AFailingReadKeepsTheRowsDrawnSoFar) {
    WriteLog("ann.slg", std::vector<std::int64_t>(40, 10));
    gs().SessionsStat = 8;
    gs().SessionsInclude = 7 + 8;
    frmSessions* w = Open();
    // Turns the failing reads off on any way out of the test, so that later tests can read their
    // logs.
    struct Reads {
        ~Reads() { FailSessionsReadsAfter(-1); }
    } reset;
    // Emptied first, so the text looked for at the end can only come from the drawing below.
    LastErrorText().clear();
    // Three reads succeed and the next one fails; -1 switches the failure off again.
    FailSessionsReadsAfter(3);
    w->ShowSessionsRawData();
    // Switched off before events are processed, so only the direct call above meets the failure.
    FailSessionsReadsAfter(-1);
    QCoreApplication::processEvents();
    // Hides the fixture's list of message boxes, also called shown, for the rest of this test.
    const QImage shown = w->picRaw->grab().toImage();
    shown.save("/tmp/kv_sessions_failed_read.png");
    // Row j's number cell: (0, P j) to (W0 - 3, P j + h - 3), blue, its number in white.
    const int h = w->Label1[0]->height(), P = h - 1, W0 = w->lblRaw[0]->width();
    // Six rows take in the three that were read and three that were not. Neighbouring rows share a
    // pixel, which is why they start P = h - 1 apart.
    for (int row = 0; row < 6; ++row) {
        int light = 0, blue = 0;
        for (int y = P * row; y <= P * row + h - 3; ++y) {
            for (int x = 0; x <= W0 - 3; ++x) {
                const QColor c = shown.pixelColor(x, y);
                // The cell's blue has no red in it, so a red above 128 can only be the white
                // number.
                if (c.red() > 128) ++light;
                if (c == QColor(0, 0, 255)) ++blue;
            }
        }
        EXPECT_EQ(light > 0, row < 3) << "row " << row;
        // Blue is wanted in every row, so a row without a number still has to have its cell
        // painted.
        EXPECT_GT(blue, 0) << "row " << row;
    }
    EXPECT_NE(LastErrorText().find("occurred at: ShowSessionsRawData"), std::string::npos);
}

// The data view colours the bounds' count and share by their sign on a light window
// background, and in the background's text colour on a dark one.
TEST_F(SessionsWindowTest, TheDataViewColoursTheBoundsFiguresByTheWindowsBrightness) {
    WriteLog("ann.slg", {10, -5, 20});
    gs().SessionsStat = 8;
    gs().SessionsInclude = 7 + 8;
    GameState& g = gs();
    // Colours are held with red in the lowest byte and blue in the highest, the reverse of the
    // usual RGB order: 0x0080FF is red 255, green 128, blue 0.
    g.Back1TextColor = 0x00FF00;  // RGB(0, 255, 0)
    g.NegativeColor = 0x0080FF;   // RGB(255, 128, 0)
    frmSessions* w = Open();
    struct Case {
        double brightness;
        const char* text;
        QColor colour;
    };
    // 170 is the first brightness that counts as light: there the count turns blue, while at 169
    // it takes the text colour. On a light background a positive figure is blue, a negative one
    // has NegativeColor and zero is black; on a dark one the sign makes no difference.
    const Case cases[] = {
        {170, "3 sessions", QColor(0, 0, 255)}, {255, "-2", QColor(255, 128, 0)},
        {200, "0%", QColor(0, 0, 0)},           {169, "3 sessions", QColor(0, 255, 0)},
        {0, "-2", QColor(0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.brightness));
        g.Back1Brightness = c.brightness;
        // The texts are put in by hand, so the colour has to follow the sign of the number at
        // their start, whatever the three sessions in the log would give.
        for (QLabel* l : {w->lblCurrent[15], w->lblCurrent[16]})
            l->setText(QString::fromLatin1(c.text));
        w->ShowSessionsRawData();
        for (QLabel* l : {w->lblCurrent[15], w->lblCurrent[16]}) {
            // A style sheet reaches the palette only when the widget is polished, so this comes
            // before the colour is read.
            l->ensurePolished();
            EXPECT_EQ(l->palette().color(QPalette::WindowText), c.colour);
        }
    }
}

// Runs one window through the ways of setting its bounds, then the break-point and the bar width.
// The eleven nets from 0 to 100 in steps of 10 make the counts easy to follow.
TEST_F(SessionsWindowTest, SlidersBoundsBreakPointAndBarWidth) {
    WriteLog("ann.slg", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    gs().SessionsStat = 8;
    frmSessions* w = Open();
    const int width = w->picHistogram->width();
    // A left click at the very left puts the low slider on column 0; a right click far
    // right, the high slider on 524.
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(-5, 5), QPointF(-5, 5), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The press lies 5 pixels left of the widget, so the column has to be held at 0 instead of
    // going negative.
    QCoreApplication::sendEvent(w->picHistogram, &left);
    EXPECT_EQ(sessionsView().SessionsSliders[0], 0.0f);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(width / 2.0, 5), QPointF(width / 2.0, 5),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // Pressed at half the histogram's width, which lands on about column 262; the tolerance of one
    // column absorbs the rounding. With the low slider on 0 the range then holds 0, 10, 20, 30, 40
    // and 50, six sessions.
    QCoreApplication::sendEvent(w->picHistogram, &right);
    EXPECT_NEAR(sessionsView().SessionsSliders[1], 262.0f, 1.0f);
    EXPECT_EQ(w->lblCurrent[15]->text(), QStringLiteral("6 sessions"));
    // Typing a bound and Enter fills its partner.
    w->txtValueCount[1]->setFocus();
    w->txtValueCount[1]->setText(QStringLiteral("30"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // The text is only taken over on Enter. A high bound of 30 leaves 0, 10, 20 and 30, so the
    // count falls from six to four, and the deviation box beside it is filled from the value.
    QCoreApplication::sendEvent(w->txtValueCount[1], &enter);
    EXPECT_FALSE(w->txtSDCount[1]->text().isEmpty());
    EXPECT_EQ(w->lblCurrent[15]->text(), QStringLiteral("4 sessions"));
    // A break-even band of -10 to 10.
    replies.push_back({MsgAnswer::OK, "10", "-10"});
    // 10 is entered first and -10 second, yet the middle class reads from low to high, and the won
    // class begins above the upper end.
    w->mnuSetBreakPoint_Click();
    EXPECT_EQ(w->Label1[0]->text(), QStringLiteral("> 10"));
    EXPECT_EQ(w->Label1[1]->text(), QStringLiteral("-10 - 10"));
    w->mnuGraphBarWidth_Click(4);
    EXPECT_EQ(sessionsView().SessionsBarWidth, 105);
    EXPECT_TRUE(w->mnuGraphBarWidth[4]->isChecked());
    w->grab().save("/tmp/kv_sessions_sliders.png");
}

// The bar width items 1 to 4 give bars of 1, 5, 25 and 105 columns, each ticked alone.
TEST_F(SessionsWindowTest, EveryBarWidthItemSetsItsWidth) {
    WriteLog("ann.slg", {0, 10, 20, 30});
    frmSessions* w = Open();
    // The items are numbered from 1, so entry 0 only fills the place.
    const int widths[5] = {0, 1, 5, 25, 105};
    // Item 2 comes last because its 5 columns are also the starting width; by then another width
    // is set, and the item has to change it back.
    for (const int item : {4, 1, 3, 2}) {
        SCOPED_TRACE(item);
        w->mnuGraphBarWidth[static_cast<std::size_t>(item)]->trigger();
        EXPECT_EQ(sessionsView().SessionsBarWidth, widths[item]);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(w->mnuGraphBarWidth[static_cast<std::size_t>(i)]->isChecked(), i == item);
    }
}

// The arrow keys on the histogram move the active (low) slider: one column plainly, one
// bar (snapped to the bar's first column) with any modifier, Alt among them.
TEST_F(SessionsWindowTest, ArrowKeysStepAColumnOrABarWithEachModifier) {
    WriteLog("ann.slg", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    gs().SessionsStat = 8;
    frmSessions* w = Open();
    // With bars of 5 columns, column 12 lies in the bar from 10 to 14. A step with a modifier
    // counts from that bar's first column, 10, so left gives 5 and right gives 15; without one,
    // the slider goes to 11 or 13.
    sessionsView().SessionsBarWidth = 5;
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        float expected;
        // clang-format off
    } cases[] = {
        {Qt::NoModifier, Qt::Key_Left, 11.0f},      {Qt::NoModifier, Qt::Key_Right, 13.0f},
        {Qt::ControlModifier, Qt::Key_Left, 5.0f},  {Qt::ControlModifier, Qt::Key_Right, 15.0f},
        {Qt::AltModifier, Qt::Key_Left, 5.0f},      {Qt::AltModifier, Qt::Key_Right, 15.0f},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.modifiers)) + " " + std::to_string(c.key));
        // Set again for each case, as the key before has moved the low slider.
        sessionsView().SessionsSliders = {12.0f, 400.0f};
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(w->picHistogram, &key);
        EXPECT_EQ(w->ActiveSlider(), 0);
        EXPECT_EQ(sessionsView().SessionsSliders[0], c.expected);
        // The high slider stays put, since the keys move only the active one.
        EXPECT_EQ(sessionsView().SessionsSliders[1], 400.0f);
    }
}

// Each of the four bound boxes has its whole text selected when it takes the focus, by
// the keyboard or by a click (whose press would otherwise place the caret).
TEST_F(SessionsWindowTest, ABoundBoxTakingTheFocusSelectsItsWholeText) {
    WriteLog("ann.slg", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    gs().SessionsStat = 8;
    frmSessions* w = Open();
    w->show();
    w->activateWindow();
    // A widget has the keyboard focus only while its window is the active one; without this
    // hasFocus would fail below.
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    for (QLineEdit* box :
         {w->txtValueCount[0], w->txtValueCount[1], w->txtSDCount[0], w->txtSDCount[1]}) {
        for (const bool click : {false, true}) {
            SCOPED_TRACE(box->objectName().toStdString() + (click ? " click" : " tab"));
            // The focus is moved away first, so that the box really gains it each time, and any
            // old selection is removed so it cannot pass for a new one.
            w->picHistogram->setFocus();
            QCoreApplication::processEvents();
            box->deselect();
            // With an empty box the comparison of selection and text would hold without anything
            // being selected.
            ASSERT_FALSE(box->text().isEmpty());
            if (click) {
                const QPoint at(2, box->height() / 2);
                QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                // Events sent by a program do not move the focus as a real click does, so it is
                // given by hand, before the press. The press and release that follow must not undo
                // the selection.
                box->setFocus(Qt::MouseFocusReason);
                QCoreApplication::sendEvent(box, &press);
                QCoreApplication::sendEvent(box, &release);
            } else {
                box->setFocus(Qt::TabFocusReason);
            }
            QCoreApplication::processEvents();
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

// Counts are read through a new SessionsLogReader each time, so they show what is in the file and
// not what the window remembers.
TEST_F(SessionsWindowTest, DeleteSelectedAndAll) {
    WriteLog("ann.slg", {1, 2, 3, 4, 5, 6, 7});
    frmSessions* w = Open();
    // Out of range: refused, nothing changes.
    replies.push_back({MsgAnswer::OK, "9", "0"});
    w->mnuDelete_Click();
    EXPECT_EQ(shown.back().text, "No sessions deleted.  Entry out of range.");
    EXPECT_EQ(SessionsLogReader(Path("ann.slg")).Count(), 7);
    // Entries far beyond 32 bits clamp and are refused, not wrapped into range.
    replies.push_back({MsgAnswer::OK, "1000000000000000", "3"});
    w->mnuDelete_Click();
    EXPECT_EQ(shown.back().text, "No sessions deleted.  Entry out of range.");
    // 7 and 3 delete sessions 3 to 7.
    replies.push_back({MsgAnswer::OK, "7", "3"});
    w->mnuDelete_Click();
    EXPECT_EQ(SessionsLogReader(Path("ann.slg")).Count(), 2);
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("2"));
    // Delete all asks first.
    Reply(6);
    w->mnuDeleteAll_Click();
    EXPECT_EQ(shown.back().title, "Delete All Sessions");
    EXPECT_EQ(SessionsLogReader(Path("ann.slg")).Count(), 0);
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("0"));
}

// One number given alone deletes that one session, in either box; a range reaching below
// session 1 is refused whole.
TEST_F(SessionsWindowTest, DeleteSelectedTakesASingleNumberAndRefusesRangesBelowOne) {
    struct Case {
        const char* first;
        const char* second;
        std::int64_t left;  // sessions left of 7
        bool refused;
    };
    // A 0 means no number, so 0 with 3 deletes session 3 alone, as does 3 with 0, and 2 with 2
    // removes one session, not two. -1 and -2 count as numbers below the first session, so those
    // entries are refused with all 7 left.
    const Case cases[] = {
        {"0", "3", 6, false},  {"3", "0", 6, false},  {"2", "2", 6, false},
        {"-2", "3", 7, true},  {"0", "-1", 7, true},  {"1", "7", 0, false},
    };
    frmSessions* w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        WriteLog("ann.slg", {1, 2, 3, 4, 5, 6, 7});
        // The log was rewritten behind the open window; this makes it count the sessions again
        // before the next delete is checked against that count.
        w->GetNumSessionsSetScrollBar();
        shown.clear();
        replies.push_back({MsgAnswer::OK, c.first, c.second});
        w->mnuDelete_Click();
        EXPECT_EQ(SessionsLogReader(Path("ann.slg")).Count(), c.left);
        // A delete that succeeds shows a message too, so the list may not be empty in any case;
        // only a refused one has the out of range text.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().text == "No sessions deleted.  Entry out of range.", c.refused);
    }
}

// The file dialog reports a changed log through a hook, UpdateSessionsLog. The window then has to
// take the new path from gs() for its title and total; other.slg is never written here, so its
// total is 0.
TEST_F(SessionsWindowTest, LogDeletedInTheFileDialogIsShownAnew) {
    WriteLog("ann.slg", {1, 2, 3});
    frmSessions* w = Open();
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("3"));
    std::filesystem::remove(Path("ann.slg"));
    gs().SessionsLogFileName(3) = Path("other.slg");
    fileDialogSeams().UpdateSessionsLog(true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sessions Log (other.slg)"));
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("0"));
}

// Relabels the open window instead of making a new one, so the same pointer is used afterwards and
// the position must not change.
TEST_F(SessionsWindowTest, ReloadInGermanKeepsThePlaceAndRelabels) {
    frmSessions* w = Open();
    const QPoint place = w->pos();
    gs().Language = 2;
    w->ReloadWindow();
    EXPECT_EQ(w->optDisplay[0]->text(), QStringLiteral("Histogramm"));
    EXPECT_EQ(w->Label1[3]->text(), QStringLiteral("Gesamt"));
    EXPECT_EQ(w->lblVertAxis->text(), QStringLiteral("#\nS\ni\nt\nz\nu\nn\ng\ne\nn"));
    EXPECT_EQ(w->cmbStat->itemText(0), QStringLiteral("# Rollen"));
    EXPECT_EQ(w->cmbStat->itemText(12), QStringLiteral("CheckStack #0"));
    EXPECT_EQ(w->pos(), place);
}

// The statistic names, outcome classes, view switch and axis label of each language; the
// check stack names stay English.
// The menus, the headings and the figures' names in English, every one.
TEST_F(SessionsWindowTest, EveryEnglishMenuHeadingAndFigureName) {
    gs().Language = kEnglish;
    frmSessions* w = Open();
    const std::pair<QString, const char*> menus[] = {
        {w->mnuFile->title(), "&File"},
        {w->mnuNew->text(), "&New"},
        {w->mnuNewAll->text(), "N&ew (all players)"},
        {w->mnuOpen->text(), "&Open ..."},
        {w->mnuSaveAs->text(), "Save &As ..."},
        {w->mnuPrint->text(), "&Print"},
        {w->mnuOptions->title(), "&Options"},
        {w->mnuSetBreakPoint->text(), "Set &break-point ..."},
        {w->mnuSetGraphBarWidth->title(), "Set graph bar &width"},
        {w->mnuGraphBarWidth[1]->text(), "&Fine"},
        {w->mnuGraphBarWidth[2]->text(), "&Medium"},
        {w->mnuGraphBarWidth[3]->text(), "&Wide"},
        {w->mnuGraphBarWidth[4]->text(), "&Extra wide"},
        {w->mnuDeleteAll->text(), "&Delete all sessions"},
        {w->mnuDelete->text(), "D&elete selected sessions ..."},
        {w->mnuFind->text(), "&Find ..."},
        {w->mnuFindNext->text(), "Find &next"},
        {w->mnuFindPrevious->text(), "Find &previous"},
        {w->mnuHelp->text(), "&Help"},
        {w->lblRaw[0]->text(), "Session #"},
        {w->lblRaw[2]->text(), "# Sessions"},
        {w->lblRaw[3]->text(), "Outcome"},
        {w->lblRaw[4]->text(), "Include"},
        {w->lblRaw[5]->text(), "%"},
        {w->lblRaw[9]->text(), "Standard Deviations"},
    };
    // Within this loop shown is the text on the window, not the fixture's list of message boxes.
    // The ampersands are part of the comparison, as they set the menus' shortcut letters.
    for (const auto& [shown, expected] : menus) EXPECT_EQ(shown.toStdString(), expected);
    // The median's name follows its caption; every other figure keeps its own.
    const char* figures[15] = {"Sum",  "Mean",     "",      "Mode",     "High",
                               "Mid",  "Low",      "Range", "Variance", "Std Dev",
                               "Skew", "Kurtosis", "Net $", "Handle $", "Advantage %"};
    for (int i = 0; i < 15; ++i) {
        if (i == 2) continue;
        EXPECT_EQ(w->lblStatName[static_cast<std::size_t>(i)]->text().toStdString(), figures[i])
            << i;
    }
}

// One window goes through all six languages in turn, so a text that a reload passes over still has
// the previous language's wording and fails.
TEST_F(SessionsWindowTest, EveryLanguageNamesTheStatisticsClassesViewsAndAxis) {
    struct Column {
        const char* stats[12];
        const char* classes[4];
        const char* views[2];
        const char* axis;
    };
    // The place in this table is the value of gs().Language, so the order of the columns matters:
    // 0 is English, 2 German and 5 Italian.
    const Column columns[6] = {
        {{"# Rolls", "# Bets Decided", "# Bets Won", "# Bets Lost", "# Bets Won/Lost (Net)",
          "$ Bets Decided (Handle)", "$ Bets Won", "$ Bets Lost", "$ Bets Won/Lost (Net)",
          "% Won or Lost (HA)", "Invested bankroll", "Ending bankroll"},
         {"Won", "Broke-even", "Lost", "Total"},
         {"Histogram", "Data"},
         "#Sessions"},
        {{"# Rollos", "# Apuestas Decidieron", "# Apuestas Ganadas", "# Apuestas Perdidas",
          "# Apuestas Resultado", "$ Apuestas Decidieron (Handle)", "$ Apuestas Ganadas",
          "$ Apuestas Perdidas", "$ Apuestas Resultado (Net)", "% Ganado o Perdido (HA)",
          "Fondos Invertidos", "Fondos Finales"},
         {"Ganado", "Igual", "Perdido", "Total"},
         {"Histograma", "Datos"},
         "#Sesiones"},
        {{"# Rollen", "# Wetten Entschieden", "# Wetten Gewonnen", "# Wetten Verloren",
          "# Wetten Ergebnisse", "$ Wetten Entschieden (Handle)", "$ Wetten Gewonnen",
          "$ Wetten Verloren", "$ Wetten Ergebnisse (Net)", "% Gewonnen oder Verloren (HA)",
          "Investiert Bankroll", "Beenden Bankroll"},
         {"Gewonnen", "Brach sogar", "Verloren", "Gesamt"},
         {"Histogramm", "Daten"},
         "#Sitzungen"},
        {{"# Rouleaux", "# Paris Décidés", "# Paris Gagnés", "# Paris Perdus", "# Paris Résultats",
          "$ Paris Décidés (Handle)", "$ Paris Gagnés", "$ Paris Perdus", "$ Paris Résultats (Net)",
          "% Gagné ou Perdu (HA)", "Fonds Investis", "Fonds Finaux"},
         {"Gagné, perdu", "Cassé même", "Perdu", "Total"},
         {"Histogramme", "Données"},
         "#Sessions"},
        {{"# Rulo", "# Bahisler Kararlastirildi", "# Bahisler Kazanildi", "# Bahisler Kaybedildi",
          "# Bahisler Sonuçlari", "$ Bahisler Kararlastirildi (Handle)", "$ Bahisler Kazanildi",
          "$ Bahisler Kaybedildi", "$ Bahisler Sonuçlari (Net)", "% Kazandi veya Kaybedildi (HA)",
          "Yatirim Fonlari", "Son Fonlar"},
         {"Kazandi", "Bile kirdi", "Kayip", "Toplam"},
         {"Histogram", "Veri"},
         "#Oturumlari"},
        {{"# Rotoli", "# Scommesse Decise", "# Scommesse Vinte", "# Scommesse Perse",
          "# Scommesse Vinte/Perse (Netto)", "$ Scommesse Decise (Maneggiato)", "$ Scommesse Vinte",
          "$ Scommesse Perse", "$ Scommesse Vinte/Perse (Netto)", "% Vinte o Perse (VC)",
          "Bankroll investito", "Fine del bankroll"},
         {"Vinto", "Pareggiare", "Perso", "Totale"},
         {"Istogramma", "Dati"},
         "#Sessioni"},
    };
    frmSessions* w = Open();
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        const Column& e = columns[language];
        gs().Language = language;
        w->ReloadWindow();
        // Also holds the list to 32 entries after each reload; one that added its names to the old
        // ones would have 64.
        ASSERT_EQ(w->cmbStat->count(), 32);
        // The accented names are UTF-8 in the table, so they are converted with fromUtf8 before
        // they are compared.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(w->cmbStat->itemText(i), QString::fromUtf8(e.stats[i])) << i;
        for (int n = 0; n < 20; ++n)
            EXPECT_EQ(w->cmbStat->itemText(12 + n), QStringLiteral("CheckStack #%1").arg(n));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->Label1[i]->text(), QString::fromUtf8(e.classes[i])) << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(w->optDisplay[i]->text(), QString::fromUtf8(e.views[i])) << i;
        // One character a line, downwards.
        const QString axis = QString::fromUtf8(e.axis);
        // A line break stands between characters but not after the last: the 9 characters of
        // "#Sessions" make 9 + 8 = 17.
        EXPECT_EQ(w->lblVertAxis->text().size(), 2 * axis.size() - 1);
        EXPECT_EQ(w->lblVertAxis->text().remove(QLatin1Char('\n')), axis);
        if (language == 0 || language == 2)
            test::SaveScreenshot(*w, QStringLiteral("sessions_log_%1").arg(language));
    }
}

// Opening fills in Ann's empty path with ann.slg and stores it in gs(). No log is written
// beforehand, and the window shows a total of 0 without any message.
TEST_F(SessionsWindowTest, APlayerWithoutALogPathGetsHisDefaultLog) {
    gs().SessionsLogFileName(3).clear();
    gs().SessionsPlayer = 3;
    frmSessions* w = Open();
    EXPECT_EQ(gs().SessionsLogFileName(3), Path("ann.slg"));
    EXPECT_EQ(w->lblSessions[3]->text(), QStringLiteral("0"));
    EXPECT_TRUE(shown.empty());
}

// With no name set and a count of 0 the chosen player becomes 0, meaning none. The title then
// carries no file name, and the total is blank, unlike the 0 shown for a player whose log is
// empty.
TEST_F(SessionsWindowTest, NobodySeated) {
    gs().PlayerNames(3).clear();
    gs().PlayerNames(6).clear();
    gs().PlayerCount = 0;
    frmSessions* w = Open();
    EXPECT_EQ(gs().SessionsPlayer, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sessions Log"));
    EXPECT_TRUE(w->lblSessions[3]->text().isEmpty());
}

}  // namespace
}  // namespace kv
