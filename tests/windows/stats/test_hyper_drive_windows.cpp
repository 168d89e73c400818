// The statistics windows during Hyper-Drive: each refresh after a roll keeps what must be
// kept roll by roll and leaves the picture for the screen's next frame; when the run stops
// or a message box opens, every window shows exactly what a refresh after every roll
// would have left. Each run is played twice from the same seed: once as Hyper-Drive runs
// it (started by its switch, frames now and then, stopped by the user, Auto-Stop or a
// question), once roll by roll with every window refreshed after each roll.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_window.h"
#include "hyper_drive_fixture.h"
#include "roll/stop_questions.h"
#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/summary_window.h"

namespace kv {
namespace {

using test::WindowShot;

class HyperDriveWindowsTest : public test::HyperDriveFixture {
public:
    // Bankroll graphs: Page mode with reference lines, striped, the 120-roll average of
    // seat 1; Scroll mode, solid, the 50-roll average of the same seat (the two write the
    // latest average of one seat in turn); Page mode, plain, no average, seat 2, shifting.
    void OpenGraphs(bool autoPrint) {
        GameState& g = gs();
        struct Graph {
            int plot, style, thickness, adjust, seat, averageRolls;
            bool refLines, average;
        };
        const Graph graphs[] = {{0, 1, 2, 3, 1, 120, true, true},
                                {1, 2, 1, 2, 1, 50, false, true},
                                {0, 0, 3, 1, 2, 120, false, false}};
        for (const Graph& graph : graphs) {
            g.BankrollPlotType = graph.plot;
            g.LastBRGraphStyle = graph.style;
            g.LastBRGraphThickness = graph.thickness;
            g.LastBRGraphAdjustType = graph.adjust;
            g.LastBankrollPlayer = graph.seat;
            g.LastBRGraphAverageRolls = graph.averageRolls;
            g.LastBRGraphRefLines = graph.refLines ? -1 : 0;
            g.LastBRGraphShowAverage = graph.average ? -1 : 0;
            g.BankrollAutoPrint = autoPrint ? -1 : 0;
            windows.emplace_back(Open<frmBankroll>(kWidth, kHeight));
        }
    }
    // One window of every other kind.
    void OpenTheOthers() {
        windows.emplace_back(Open<frmRollTotals>(kWidth, kHeight));
        windows.emplace_back(Open<frmRollFreqs>(kWidth, kHeight));
        windows.emplace_back(Open<frmSummary>(kWidth, kHeight));
        windows.emplace_back(Open<frmHands>(kWidth, kHeight));
        windows.emplace_back(Open<frmBetResults>(kWidth, kHeight));
        windows.emplace_back(Open<frmBetTrends>());
        windows.emplace_back(Open<frmCheckStacks>());
        windows.emplace_back(ShowAutoPlayWindow(nullptr, false));
        QCoreApplication::processEvents();
    }
    frmBankroll* FirstGraph() const { return qobject_cast<frmBankroll*>(windows.front().data()); }

    // What the printer was given, one line an operation.
    std::vector<std::string> PrintedOps() const {
        std::vector<std::string> ops;
        for (const PrintOp& op : printing->Device().Ops()) {
            std::ostringstream line;
            line << static_cast<int>(op.kind) << ' ' << op.document << ' ' << op.page << ' '
                 << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << " '" << op.text << "' "
                 << op.font.name << ' ' << op.font.size << op.font.bold << ' ' << op.pen.color
                 << ' ' << op.pen.width << static_cast<int>(op.pen.style);
            ops.push_back(line.str());
        }
        return ops;
    }
};

// Rolls 451 to 1,100 with every window open (the first 450 played before they open): the
// end of the graphs' first page, the second (from roll 526) and the start of the first
// again (roll 1051); frames now and then. The user stops the run with the graph window's
// own button, which shows no message.
TEST_F(HyperDriveWindowsTest, StoppedByTheButtonEveryWindowShowsWhatRefreshingEveryRollShows) {
    constexpr int kBefore = 450, kRolls = 1100;
    NewGame();
    RunRollByRoll(kBefore);
    OpenGraphs(false);
    OpenTheOthers();
    RunHyperDrive(kRolls, [this] { FirstGraph()->cmdHyperDriveActive->click(); });
    ASSERT_EQ(gs().RollEventCounts(18, 0), kRolls);
    EXPECT_EQ(gs().AutoRollActive, 0);
    EXPECT_TRUE(messages->titles.empty());
    const std::vector<Money> bankrolls = Bankrolls();
    const std::vector<WindowShot> run = Shots();

    NewGame();
    RunRollByRoll(kBefore);
    OpenGraphs(false);
    OpenTheOthers();
    RunRollByRoll(kRolls - kBefore);
    ASSERT_EQ(Bankrolls(), bankrolls);  // the same game
    ExpectSameWindows(run, Shots(), "button");
}

// The question the user answers stops the run: while it is up, the windows behind it show
// the roll it came after (roll 700, on the graphs' second page), not the last frame's.
TEST_F(HyperDriveWindowsTest, BehindTheStopQuestionTheWindowsShowThatRoll) {
    constexpr int kBefore = 500, kRolls = 700;
    static_assert((kRolls - kBefore) % kRollsPerFrame != 0);
    NewGame();
    RunRollByRoll(kBefore);
    OpenGraphs(false);
    OpenTheOthers();
    std::vector<WindowShot> behind;
    messages->onShow = [&](const MessageRequest& request) {
        if (behind.empty() && request.text == "Do you want to stop the Hyper-Drive?")
            behind = Shots();
    };
    RunHyperDrive(kRolls, [] { AskStopHyperDrive(); });
    ASSERT_EQ(gs().RollEventCounts(18, 0), kRolls);
    ASSERT_FALSE(behind.empty());
    EXPECT_EQ(gs().AutoRollActive, 0);  // Yes stopped it

    NewGame();
    RunRollByRoll(kBefore);
    OpenGraphs(false);
    OpenTheOthers();
    RunRollByRoll(kRolls - kBefore);
    // The run was still on behind the question.
    SetStartButtonCaptions("Stop &Hyper-Drive");
    ExpectSameWindows(behind, Shots(), "question");
}

// The graphs print their pages by themselves at the same rolls with the same figures
// (rolls 525 and 1050), whether they draw after each roll or at the frames; the run ends
// by Auto-Stop.
TEST_F(HyperDriveWindowsTest, AutomaticPrintingPrintsTheSamePagesAsRefreshingEveryRoll) {
    constexpr int kBefore = 400, kRolls = 1100;
    NewGame();
    RunRollByRoll(kBefore);
    gs().AutoStopRolls = Money::FromWhole(kRolls);
    OpenGraphs(true);
    RunHyperDrive(kRolls + 1, nullptr);
    ASSERT_EQ(gs().RollEventCounts(18, 0), kRolls);
    EXPECT_EQ(messages->titles.back(), "Hyper-Drive Stopped");
    const std::vector<std::string> run = PrintedOps();
    const std::vector<WindowShot> pictures = Shots();

    NewGame();
    RunRollByRoll(kBefore);
    OpenGraphs(true);
    RunRollByRoll(kRolls - kBefore);
    const std::vector<std::string> byRoll = PrintedOps();
    ASSERT_FALSE(byRoll.empty());
    EXPECT_EQ(run, byRoll);
    ExpectSameWindows(pictures, Shots(), "auto_stop");
}

// The long run is a suite of its own, so that it runs beside the others.
using HyperDriveLongRunTest = HyperDriveWindowsTest;

// A long run from a fresh session with every window open, the graphs printing by
// themselves, the events log recording the rolls, the passes and misses, the shooters and
// the bankrolls, and the dice roll file recording every roll: 20,000 rolls to Auto-Stop,
// through 38 graph pages (and as many automatic prints), a log beyond the events log
// window's 30,000 scroll steps and about two hundred frames. Every window ends as
// refreshing after every roll leaves it, and the printer got the same pages.
TEST_F(HyperDriveLongRunTest, TwentyThousandRollsEndAsRefreshingEveryRollWithTheSamePrintedPages) {
    constexpr int kRolls = 20000;
    const auto openEveryWindow = [this] {
        OpenGraphs(true);
        OpenTheOthers();
        GameState& g = gs();
        RecordEveryEvent();
        g.RecordBetChanges = g.RecordBetsWon = g.RecordBetsLost = g.RecordCheckStackChanges = 0;
        g.NewRollsOnTop = -1;
        // Low windows: each roll of the second run draws them.
        OpenEventsLogWindow(kWidth, 200);
        UseRollFile(0, 1, 1);
        OpenDiceRollFilesWindow(720, 300);
    };
    NewGame();
    gs().AutoStopRolls = Money::FromWhole(kRolls);
    openEveryWindow();
    RunHyperDrive(kRolls + 1, nullptr);
    ASSERT_EQ(gs().RollEventCounts(18, 0), kRolls);
    ASSERT_EQ(gs().StoppedByPlayer, 0);
    EXPECT_EQ(messages->titles.back(), "Hyper-Drive Stopped");
    const std::vector<Money> bankrolls = Bankrolls();
    const std::vector<std::string> printedByRun = PrintedOps();
    const std::vector<WindowShot> run = Shots();
    const std::string log = test::WholeFile(gs().EventsLogFileName);
    EXPECT_GT(std::count(log.begin(), log.end(), '\n'), kEventsLogScrollMax);

    NewGame();
    openEveryWindow();
    RunRollByRoll(kRolls);
    ASSERT_EQ(Bankrolls(), bankrolls);  // the same game
    ExpectSameWindows(run, Shots(), "twenty_thousand");
    EXPECT_EQ(test::WholeFile(gs().EventsLogFileName), log);
    const std::vector<std::string> printedByRoll = PrintedOps();
    ASSERT_FALSE(printedByRoll.empty());
    EXPECT_EQ(printedByRun, printedByRoll);
}

// Only a running Hyper-Drive leaves the picture for the frame.
TEST_F(HyperDriveWindowsTest, OnlyHyperDriveWaitsForTheFrame) {
    NewGame();
    auto* trends = Open<frmBetTrends>();
    ExpectOnlyHyperDriveWaits(
        trends, [] { gs().BetTrend(1, 1, 1) += 1; });  // the run of seat 1's first bet
}

// The frames come from the event loop, about 60 a second at most: a stale picture is
// composed once the loop runs a frame's time later, and refreshes after every roll in
// between compose nothing more.
TEST_F(HyperDriveWindowsTest, TheEventLoopComposesStalePicturesAtMostOnceAFrame) {
    NewGame();
    auto* trends = Open<frmBetTrends>();
    GameState& g = gs();
    g.AutoRollActive = g.HyperDriveActive = -1;
    int frames = 0, refreshes = 0;
    QImage last = trends->picBetTrends->image;
    QElapsedTimer running;
    running.start();
    for (int step = 1; running.elapsed() < 200; ++step) {
        g.BetTrend(1, 1, 1) = step;
        RefreshStatWindows();
        ++refreshes;
        QCoreApplication::processEvents();
        const QImage& now = trends->picBetTrends->image;
        if (now != last) ++frames;
        last = now;
    }
    const qint64 elapsed = running.elapsed();
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, elapsed / PacedRefresh::kFrameMs + 1);
    EXPECT_GT(refreshes, frames);
    g.AutoRollActive = g.HyperDriveActive = 0;
}

}  // namespace
}  // namespace kv
