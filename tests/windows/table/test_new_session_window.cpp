/*
 * Checks the New Session dialog at two levels. Most tests build the dialog alone, with its start
 * callback replaced by a recorder, and compare the four integers that OK hands over. The last ones
 * trigger the table window's menu command and look at the bankroll and check stacks left in the
 * game. Both work on the global state behind gs(): the dialog takes its captions, boxes and
 * colours from it, so a test sets the language, colours, roll file name and recorder mode before
 * building one.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "../ui/ui_test_support.h"
#include "ports/recording_ports.h"
#include "roll/roll_services.h"
#include "state/defaults.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/new_session_window.h"
#include "table_window_fixture.h"
#include "painted_colours.h"

namespace kv {
namespace {

// The arguments of one start, in callback order. The first three are flags, -1 for a ticked box
// and 0 for an unticked one; mode runs from 0 to 2. The defaulted comparison lets a test match a
// whole list of calls at once.
struct StartCall {
    int prev, stacks, logs, mode;
    friend bool operator==(const StartCall&, const StartCall&) = default;
};

class NewSessionWindow : public test::FreshGame {
public:
    // A dialog loaded for the game as it is, whose OK records the new session it starts.
    std::unique_ptr<frmNew> Load() {
        auto d = std::make_unique<frmNew>();
        // The callback keeps a pointer to the fixture, so a dialog must not outlive the test that
        // loaded it.
        d->startNewSession = [this](int prev, int stacks, int logs, int mode) {
            calls.push_back({prev, stacks, logs, mode});
        };
        return d;
    }
    std::vector<StartCall> calls;
};

// Every box, checked and unchecked, shows its state under a light, a dark and a black
// window background.
TEST_F(NewSessionWindow, EveryBoxShowsItsStateUnderEveryBackground) {
    gs().DiceRollFileName = "rolls.rol";  // its box shown too
    for (const std::int32_t back : {Rgb(255, 255, 192), Rgb(0, 0, 96), Rgb(0, 0, 0)}) {
        gs().ColorTable(46) = back;
        gs().Back1TextColor = back == Rgb(255, 255, 192) ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        auto d = Load();
        d->show();
        // Delivers the pending show and paint events before the indicators are examined.
        QApplication::processEvents();
        for (const std::string& wrong : test::IndicatorsDiffer(d.get()))
            ADD_FAILURE() << "background " << back << ": " << wrong;
    }
}

TEST_F(NewSessionWindow, WithoutADiceRollFileShowsFourBoxesAndPassesMode0) {
    gs().DiceRollFileName.clear();
    auto d = Load();
    // isVisible() is false for the children of a window not yet shown, so the visibility checks
    // below depend on this call.
    d->show();
    EXPECT_EQ(d->windowTitle(), "New Session");
    EXPECT_EQ(d->chkPreserveCheckstacks->text(), "Preserve checkstacks");
    EXPECT_EQ(d->chkPreservePrevSessions->text(), "Preserve previous sessions data");
    EXPECT_EQ(d->cmdCancel->text(), "&Cancel");
    for (QCheckBox* c : {d->chkPreserveCheckstacks, d->chkPreservePrevSessions,
                         d->chkPreserveSessionsLogs, d->chkPreserveAutoBets})
        EXPECT_TRUE(c->isVisible()) << c->text().toStdString();
    EXPECT_FALSE(d->chkPreserveDiceRollFile->isVisible());
    EXPECT_FALSE(d->optRewind[0]->isVisible());
    EXPECT_FALSE(d->optRewind[1]->isVisible());
    EXPECT_FALSE(d->chkPreserveCheckstacks->isChecked());
    EXPECT_TRUE(d->chkPreservePrevSessions->isChecked());
    EXPECT_TRUE(d->chkPreserveSessionsLogs->isChecked());
    EXPECT_TRUE(d->chkPreserveAutoBets->isChecked());
    // The buttons stand two box heights below the auto-bet scripts box.
    const int h = d->chkPreserveAutoBets->height();
    EXPECT_EQ(d->cmdOK->y(), d->chkPreserveAutoBets->y() + 2 * h);
    // The margin under OK equals the one at its left: the button's x is added below its bottom
    // edge.
    EXPECT_EQ(d->height(), d->cmdOK->y() + d->cmdOK->height() + d->cmdOK->x());
    const int shortHeight = d->height();
    test::SaveScreenshot(*d, "new_session_no_roll_file");

    d->cmdOK->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Previous sessions and logs start ticked (-1), check stacks unticked (0), and without a roll
    // file the mode is 0.
    EXPECT_EQ(calls, (std::vector<StartCall>{{-1, 0, -1, 0}}));

    gs().DiceRollFileName = Path("rolls.rol");
    // The dialog is measured without being shown, so its height must already be settled when
    // construction ends.
    EXPECT_GT(Load()->height(), shortHeight);
}

// The options' captions and the mode OK passes, by the recorder's state.
TEST_F(NewSessionWindow, DiceRollFileOptionsFollowTheRecorder) {
    struct Case {
        int recorder;
        const char* second;
        bool rewindChosen;
        int mode;
    };
    // With the recorder at 0 the second option is preselected and OK passes 2; at 1 or 2 the first
    // is preselected and OK passes 1.
    const Case cases[] = {
        {0, "continue inactive", false, 2},
        {1, "continue recording as is", true, 1},
        {2, "continue playback as is", true, 1},
    };
    gs().DiceRollFileName = Path("rolls.rol");
    for (const Case& c : cases) {
        gs().RecorderMode = c.recorder;
        // The list belongs to the fixture and outlasts each pass; uncleared, the second pass would
        // find two calls instead of one.
        calls.clear();
        auto d = Load();
        d->show();
        EXPECT_TRUE(d->chkPreserveDiceRollFile->isVisible());
        EXPECT_TRUE(d->chkPreserveDiceRollFile->isChecked());
        EXPECT_EQ(d->optRewind[0]->text(), "rewind and playback");
        EXPECT_EQ(d->optRewind[1]->text().toStdString(), c.second);
        EXPECT_EQ(d->optRewind[0]->isChecked(), c.rewindChosen);
        EXPECT_EQ(d->optRewind[1]->isChecked(), !c.rewindChosen);
        EXPECT_EQ(d->optRewind[1]->y(), d->optRewind[0]->y() + d->optRewind[0]->height());
        EXPECT_EQ(d->cmdOK->y(), d->optRewind[1]->y() + 2 * d->optRewind[1]->height());
        if (c.recorder == 1) test::SaveScreenshot(*d, "new_session_recording");
        d->cmdOK->click();
        // An assertion that stops the test, because the next line indexes the first call.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].mode, c.mode) << c.recorder;
    }
}

TEST_F(NewSessionWindow, OkPassesTheBoxesAsTheUserLeftThem) {
    gs().DiceRollFileName = Path("rolls.rol");
    gs().RecorderMode = 2;
    auto d = Load();
    d->show();
    d->chkPreserveCheckstacks->click();
    d->chkPreservePrevSessions->click();
    d->chkPreserveSessionsLogs->click();
    d->optRewind[1]->click();
    d->chkPreserveDiceRollFile->click();  // closes the file whatever option is chosen
    d->cmdOK->click();
    // Each click flips a default: previous sessions goes from -1 to 0, check stacks from 0 to -1,
    // logs from -1 to 0. Unticking the roll file box gives mode 0 although the second option was
    // chosen.
    EXPECT_EQ(calls, (std::vector<StartCall>{{0, -1, 0, 0}}));
}

// Cancel changes nothing; Esc, with no cancel button in the dialog, neither closes it
// nor changes anything.
TEST_F(NewSessionWindow, CancelAndEscapeChangeNothing) {
    GameState& g = gs();
    g.AutoBetActive(3) = -1;
    g.ScriptLines(3) = {"", "Bet $5 on the Field"};
    for (int way = 0; way < 2; ++way) {
        // Starts from a value other than Cancel's 2, so the checks can tell a press that stored
        // its result from one that stored nothing.
        g.MsgResult = 1;
        auto d = Load();
        d->show();
        // Unticks the scripts box, so a change applied by mistake could show in seat 3's script
        // set up above.
        d->chkPreserveAutoBets->click();
        d->chkPreserveCheckstacks->click();
        if (way == 0) {
            d->cmdCancel->click();
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Rejected);
            EXPECT_EQ(g.MsgResult, 2);
        } else {
            test::SendKey(d.get(), Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(g.MsgResult, 1);
        }
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(g.AutoBetActive(3), -1);
    EXPECT_EQ(g.ScriptLines(3).size(), 2u);
}

TEST_F(NewSessionWindow, HelpOpensItsTopic) {
    auto help = std::make_unique<RecordingHelpPort>();
    // Taken before ownership moves to the ports; moving the unique_ptr leaves the object where it
    // is, so the reference stays good until the port is replaced.
    RecordingHelpPort& topics = *help;
    ports().SetHelp(std::move(help));
    auto d = Load();
    d->show();
    d->cmdHelp->click();
    EXPECT_EQ(topics.Topics(), (std::vector<std::int32_t>{105}));
    EXPECT_TRUE(d->isVisible());
    ports().SetHelp(nullptr);
}

TEST_F(NewSessionWindow, CaptionsAndColoursOfTheGame) {
    GameState& g = gs();
    g.Language = kGerman;
    g.ColorTable(46) = 0x402000;  // dark blue: white text
    g.Back1TextColor = 0xFFFFFF;
    auto d = Load();
    EXPECT_EQ(d->windowTitle(), "Neue Sitzung");
    EXPECT_EQ(d->cmdCancel->text(), "&Abbrechen");
    EXPECT_EQ(d->chkPreserveAutoBets->text(), "Auto-wette skripte beibehalten");
    // The game's colours hold red in the lowest byte: 0x402000 is blue 0x40, green 0x20 and red
    // 0x00.
    EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0x00, 0x20, 0x40));
    EXPECT_EQ(d->chkPreserveCheckstacks->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Each box is as wide as its caption and "XXX"; the window as wide as the widest rule.
    const QFontMetrics fm(d->chkPreservePrevSessions->font());
    EXPECT_EQ(d->chkPreservePrevSessions->width(),
              fm.horizontalAdvance(d->chkPreservePrevSessions->text() + "XXX"));
    EXPECT_GE(d->width(), 2 * 32 + d->chkPreservePrevSessions->width());
}

// The Game menu's New: the save prompt, then the dialog; Cancel ends the command with the
// game untouched, OK starts the new session.
class NewCommand : public test::TableWindowBase {
public:
    // The bankroll of 1000 differs from the initial amount of 500, so a started session can be
    // seen in the money.
    void SetUp() override {
        TableWindowBase::SetUp();
        Seat(1, "Ann", 1000);
        GameState& g = gs();
        g.BankrollInitType(1) = 0;
        g.BankrollInitAmount(1) = Money::FromWhole(500);
        g.BetAmount(1, 120) = Money::FromWhole(25);  // a rail check stack
        table->Relayout();
    }
};

TEST_F(NewCommand, CancelInTheDialogLeavesTheGame) {
    bool shown = false;
    // Registered before the trigger, since the modal dialog has to be answered while the command
    // is still running. The flag proves that the dialog appeared at all.
    test::WhenModalShows<frmNew>([&shown](frmNew& d) {
        shown = true;
        d.chkPreserveCheckstacks->click();
        d.cmdCancel->click();
    });
    table->menuItem("mnuNew")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gs().MsgResult, 2);
    EXPECT_EQ(gs().BetAmount(1, 120), Money::FromWhole(25));
    // The kept 25 alone would not show that nothing started, because a session started with that
    // box ticked keeps it too.
    EXPECT_EQ(gs().Bankroll(1), Money::FromWhole(1000));
}

TEST_F(NewCommand, OkStartsTheNewSessionWithTheChosenOptions) {
    test::WhenModalShows<frmNew>([](frmNew& d) { d.cmdOK->click(); });
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(gs().BetAmount(1, 120), Money());  // check stacks not kept by default
    EXPECT_EQ(gs().Bankroll(1), Money::FromWhole(500));

    // The first session cleared the stack, so it is put back for the second run. That dialog opens
    // with the box unticked again, and one click ticks it.
    gs().BetAmount(1, 120) = Money::FromWhole(25);
    test::WhenModalShows<frmNew>([](frmNew& d) {
        d.chkPreserveCheckstacks->click();
        d.cmdOK->click();
    });
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(gs().BetAmount(1, 120), Money::FromWhole(25));
}

}  // namespace
}  // namespace kv
