// The events log window during Hyper-Drive: a roll that adds lines leaves the page for the
// screen's next frame; when the run stops, whichever way, and whenever a message box opens,
// the window shows what a redraw after every roll would have left, and its commands see
// every line written. The log and its index are the same bytes either way.
#include <gtest/gtest.h>
#include <QAction>
#include <QScrollBar>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "hyper_drive_fixture.h"
#include "state/events_log.h"

namespace kv {
namespace {

using test::RunStop;
using test::WindowShot;

class EventsLogHyperDriveTest : public test::HyperDriveFixture {
public:
    frmEventsLog* window = nullptr;

    // The game with every class of events recorded into a fresh log, and with `recorder`
    // a dice roll file of 10 rolls recording every roll after them; then the window, its
    // inner area kWidth by kHeight.
    void NewLoggedGame(bool newRollsOnTop, std::int32_t topLine, bool recorder) {
        NewGame();
        GameState& g = gs();
        g.BaseFontSize = 9;
        RecordEveryEvent();
        g.NewRollsOnTop = newRollsOnTop ? -1 : 0;
        g.EventsLogTopLine = topLine;
        if (recorder) UseRollFile(10, 11, 1);
        window = OpenEventsLogWindow(kWidth, kHeight);
    }
    std::string Log() const { return test::WholeFile(gs().EventsLogFileName); }
    std::string Index() const { return test::WholeFile(EventsLogIndexFor(gs().EventsLogFileName)); }
    // The number of the log's line that holds `text`, 0 when none does.
    std::int32_t LineHolding(const std::string& text) const {
        std::ifstream in(gs().EventsLogFileName, std::ios::binary);
        std::string line;
        for (std::int32_t n = 1; std::getline(in, line); ++n)
            if (line.find(text) != std::string::npos) return n;
        return 0;
    }
};

// Each way a run ends, with the window showing the new rolls at its top, or the lines
// from where the user left it (the first line; line 40), over a log longer than the
// scroll bar's 30,000 steps in one case: at the stop (and behind the stop question) the
// window shows the page, line count, scroll range and position, and top line that a
// redraw after every roll shows, to the pixel; the log and its index hold the same bytes.
TEST_F(EventsLogHyperDriveTest, EveryStopShowsWhatARedrawAfterEveryRollShows) {
    struct Case {
        RunStop stop;
        int rolls;
        bool newRollsOnTop;
        std::int32_t topLine;
    };
    // clang-format off
    const Case cases[] = {
        {RunStop::Switch, 300, true, 1},          {RunStop::Question, 250, true, 1},
        {RunStop::AutoStop, 320, false, 1},       {RunStop::BankrollLimit, 280, false, 40},
        {RunStop::FailedWrite, 260, true, 1},     {RunStop::AutoStop, 700, true, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string name =
            std::string(test::RunStopName(c.stop)) + "_" + std::to_string(c.rolls);
        SCOPED_TRACE(name);
        static_assert(kRollsPerFrame > 1);
        ASSERT_NE(c.rolls % kRollsPerFrame, 0);  // the last rolls wait for a frame
        const bool recorder = c.stop == RunStop::FailedWrite;
        NewLoggedGame(c.newRollsOnTop, c.topLine, recorder);
        std::vector<WindowShot> behind;
        RunToStop(c.stop, c.rolls, &behind);
        ASSERT_EQ(gs().RollEventCounts(18, 0), c.rolls);
        const std::vector<WindowShot> run = Shots();
        const std::int32_t lines = window->LogLineCount(), top = gs().EventsLogTopLine;
        const std::string log = Log(), index = Index();

        NewLoggedGame(c.newRollsOnTop, c.topLine, recorder);
        RollByRollToStop(c.stop, c.rolls);
        ASSERT_EQ(gs().RollEventCounts(18, 0), c.rolls);
        EXPECT_EQ(window->LogLineCount(), lines);
        EXPECT_EQ(gs().EventsLogTopLine, top);
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(Index(), index);
        const std::vector<WindowShot> byRoll = Shots();
        ExpectSameWindows(run, byRoll, name.c_str());
        if (c.stop == RunStop::Question) {
            ASSERT_FALSE(behind.empty());
            ExpectSameWindows(behind, byRoll, (name + "_behind").c_str());
        }
        if (c.rolls == 700) {
            EXPECT_GT(lines, kEventsLogScrollMax);
        }
        if (c.newRollsOnTop) {
            EXPECT_EQ(top, LineHolding(" Roll #" + std::to_string(c.rolls) + ":"));
        }
        EXPECT_EQ(window->vsbEventsLog->value(), EventsLogScrollValue(top, lines));
    }
}

// While the run goes on, between two frames: Print counts and prints every line written
// (roll 50, before the first frame: the window drew the empty log last), and Find next
// finds a line of the last roll (roll 150, the last frame at roll 97).
TEST_F(EventsLogHyperDriveTest, FindAndPrintDuringARunSeeEveryLine) {
    static_assert(kRollsPerFrame > 50 && 2 * kRollsPerFrame > 150);
    NewLoggedGame(false, 1, false);
    messages->input = " roll #150:";
    window->mnuFindNext->trigger();  // no text yet: it is asked for, and not found yet
    messages->input.clear();
    std::vector<std::string> texts;
    messages->onShow = [&texts](const MessageRequest& request) { texts.push_back(request.text); };
    std::int32_t found = 0, linesPrinted = 0;
    std::string lastLine;
    int yields = 0;
    clock->OnYield([&] {
        if (++yields % kRollsPerFrame == 0) PacedRefresh::ComposeAllStale();
        const std::int32_t roll = gs().RollEventCounts(18, 0);
        if (roll == 50 && linesPrinted == 0) {
            window->mnuPrint->trigger();
            const std::string log = Log();
            linesPrinted = static_cast<std::int32_t>(Index().size() / 4);
            const std::size_t start = log.rfind("\r\n", log.size() - 3) + 2;
            lastLine = log.substr(start, log.size() - start - 2);
        }
        if (roll == 150 && found == 0) {
            window->mnuFindNext->trigger();
            found = gs().EventsLogTopLine;
            ToggleAutoRoll();
        }
    });
    ToggleAutoRoll();
    clock->OnYield(nullptr);
    ASSERT_EQ(gs().RollEventCounts(18, 0), 150);
    EXPECT_EQ(found, LineHolding(" Roll #150:"));
    EXPECT_GT(found, 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("Text not found.")), 0);
    EXPECT_EQ(
        std::count(texts.begin(), texts.end(), std::string("There are no logged events to print.")),
        0);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().rfind("Number of lines:  " + std::to_string(linesPrinted) + "\r", 0),
              0u)
        << texts.front();
    EXPECT_GT(linesPrinted, 50);
    // The last line written by then, roll 50's last, is on the printout.
    EXPECT_NE(printing->Device().FindText(lastLine), nullptr) << lastLine;
}

// Only a running Hyper-Drive leaves the page for the frame: Auto-Roll and rolls by hand
// show each new line at once.
TEST_F(EventsLogHyperDriveTest, OnlyHyperDriveWaitsForTheFrame) {
    NewLoggedGame(false, 1, false);
    int line = 0;
    ExpectOnlyHyperDriveWaits(
        window, [&line] { WriteEventsLog(" Roll #" + std::to_string(++line) + ":  7 (3.4)"); });
}

}  // namespace
}  // namespace kv
