// Three players play three sessions with every event recorded; both log windows then
// show what the game wrote: the events log from its index, and each player's sessions.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <string>

#include "../../core/roll/roll_fixture.h"
#include "logs/events_log_window.h"
#include "logs/log_windows.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "logs/sessions_window.h"
#include "roll/new_session.h"
#include "rules/bet_operations.h"
#include "state/events_log_index.h"

namespace kv::test {
namespace {

// Plays rolls through the game's own betting, dice and session code, then checks that the logs on
// disk and the two log windows agree on the totals. SetUp seats three players, switches on
// recording and gives each player a sessions log. PlayRolls keeps bets up while the dice roll, and
// a StartNewSession after each stretch adds one session to every player's log. The windows open
// only once all play is done.
class LogPlayTest : public RollGame {
protected:
    void SetUp() override {
        RollGame::SetUp();
        InstallLogWindows();
        sessionsView() = SessionsView{};
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.BaseFontSize = 9;
        g.BetNeededToShoot = 1;
        g.RecordEvents = -1;
        for (Flag* f : {&g.RecordRolls, &g.RecordBetChanges, &g.RecordBetsWon, &g.RecordBetsLost,
                        &g.RecordCheckStackChanges, &g.RecordPassesMisses, &g.RecordShooterChanges,
                        &g.RecordBankrollChanges})
            *f = -1;
        g.NewRollsOnTop = -1;
        g.SessionsInclude = 7;
        const char* names[3] = {"Ann", "Bob", "Cy"};
        const int seats[3] = {2, 4, 7};
        for (int i = 0; i < 3; ++i) {
            Seat(seats[i], names[i], 1000);
            // The test reads these logs back as ann.slg, bob.slg and cy.slg, so the default path
            // has to follow from the name seated just before.
            g.SessionsLogFileName(seats[i]) = DefaultSessionsLogPath(seats[i]);
        }
    }
    void TearDown() override {
        if (frmEventsLog* w = EventsLogWindow()) w->close();
        if (frmSessions* w = SessionsWindow()) w->close();
        // Runs the deletions that closing the windows left posted, so no window outlives the game
        // that RollGame::TearDown takes down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sessionsLogCalls() = SessionsLogCalls{};
        RollGame::TearDown();
    }
    static void PlayRolls(int rolls) {
        GameState& g = gs();
        // Losses of an earlier stretch don't carry over: even 40 lost bets of 10 take only 400 of
        // the 1000.
        for (int seat : {2, 4, 7}) SetPlayerBankroll(seat, Money::FromWhole(1000));
        for (int r = 0; r < rolls; ++r) {
            for (int seat : {2, 4, 7}) {
                // A bet still standing from an earlier roll is left as it is; a seat stakes 10
                // again only when its amount is back to zero.
                if (!g.BetAmount(seat, 43).IsZero()) continue;
                g.InputAmount = Money::FromWhole(10);
                PlaceBet(seat, 43, 0, 0);
            }
            RollDice();
        }
    }
};

TEST_F(LogPlayTest, ThreeSessionsOfThreePlayers) {
    PlayRolls(40);
    StartNewSession(-1, -1, -1, 0);
    PlayRolls(25);
    StartNewSession(-1, -1, -1, 0);
    PlayRolls(30);
    StartNewSession(-1, -1, -1, 0);
    for (const char* log : {"ann.slg", "bob.slg", "cy.slg"}) {
        SessionsLogReader reader(Path(log));
        EXPECT_EQ(reader.Count(), 3) << log;
        EXPECT_FALSE(reader.CountCorrected());
    }
    const std::string logPath = gs().EventsLogFileName;
    EXPECT_TRUE(EventsLogIndexCurrent(logPath));
    const std::int32_t lines = EventsLogLineCount(logPath);
    // The index and the lines read from the log must give the same count, which the window has to
    // show too.
    EXPECT_EQ(lines, static_cast<std::int32_t>(LogLines().size()));

    OpenEventsLogWindow(nullptr);
    frmEventsLog* events = EventsLogWindow();
    events->resize(700, 500);
    QCoreApplication::processEvents();
    events->Form_Resize();
    EXPECT_EQ(events->LogLineCount(), lines);
    events->grab().save("/tmp/kv_play_events_log.png");

    // Seat 4 is Bob, chosen before the window opens; the 3 expected below matches the three
    // sessions played.
    gs().SessionsPlayer = 4;
    gs().SessionsStat = 8;
    OpenSessionsLogWindow(nullptr);
    frmSessions* sessions = SessionsWindow();
    sessions->resize(900, 640);
    QCoreApplication::processEvents();
    sessions->Form_Resize();
    EXPECT_EQ(sessions->cmbPlayer->count(), 3);
    EXPECT_EQ(sessions->lblSessions[3]->text(), QStringLiteral("3"));
    sessions->grab().save("/tmp/kv_play_sessions.png");
}

}  // namespace
}  // namespace kv::test
