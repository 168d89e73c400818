// The dice roll files window during Hyper-Drive: every roll keeps the counters and the
// list's place, and the window is drawn at the screen's next frame; when the run stops,
// whichever way, and whenever a message box opens, it shows what a refresh after every
// roll would have left. The roll file holds the same bytes either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hyper_drive_fixture.h"
#include "roll/dice_roll_file.h"
#include "rollfiles/roll_file_commands.h"

namespace kv {
namespace {

using test::RunStop;
using test::WindowShot;

constexpr int kRecord = 1, kPlay = 2;
constexpr std::int32_t kBasic = 31, kMultiColumn = 23;  // every item, side panel; basic adds 8

struct Setting {
    int mode;              // the recorder
    int fileRolls;         // the file's rolls before the run
    std::int32_t next;     // the next roll then
    std::int32_t display;  // RollListDisplay
    std::int32_t autoScroll;
    bool hideNext;
    bool highlight;  // (3, 4) and every 11
};

class DiceRollFilesHyperDriveTest : public test::HyperDriveFixture {
public:
    frmDiceRollFiles* window = nullptr;

    // The game with the dice roll file and the list as `s` says, and the window open on it.
    void NewRollFileGame(const Setting& s) {
        NewGame();
        GameState& g = gs();
        g.BaseFontSize = 9;
        UseRollFile(s.fileRolls, s.next, s.mode);
        g.RollListDisplay = s.display;
        g.RollListAutoScroll = s.autoScroll;
        g.HideNextRolls = s.hideNext ? -1 : 0;
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2)
                g.RollHiLite(d1, d2) =
                    s.highlight && (d1 + d2 == 11 || (d1 == 3 && d2 == 4)) ? -1 : 0;
        window = OpenDiceRollFilesWindow(720, 420);
    }
    // The rolls written to a text file after Select All: one line each.
    std::string CopiedAsText(const char* name) {
        const std::string path = Path(name);
        EXPECT_TRUE(SelectAllRolls());
        CopyDiceRollsToTextFile(path);
        return test::WholeFile(path);
    }
};

// Each way a run ends, recording (over a file's rolls from roll 60, after them, and into
// an empty file) and playing back, in the basic and the multi-column list, with every
// auto-scroll mode, hidden next rolls and highlighting: at the stop (and behind the stop
// question) the window shows the counters, list, highlighting and scroll position that a
// refresh after every roll shows, to the pixel, and the file holds the same rolls.
TEST_F(DiceRollFilesHyperDriveTest, EveryStopShowsWhatARefreshAfterEveryRollShows) {
    struct Case {
        RunStop stop;
        int rolls;
        Setting setting;
    };
    const Case cases[] = {
        {RunStop::Switch, 300, {kRecord, 100, 60, kBasic, 2, false, false}},
        {RunStop::Question, 250, {kRecord, 0, 1, kMultiColumn, 1, false, true}},
        {RunStop::AutoStop, 320, {kRecord, 0, 1, kBasic, 3, true, true}},
        {RunStop::FailedWrite, 260, {kRecord, 10, 11, kMultiColumn, 2, false, false}},
        {RunStop::BankrollLimit, 280, {kPlay, 400, 1, kMultiColumn, 0, false, true}},
        {RunStop::Switch, 300, {kPlay, 400, 1, kMultiColumn, 3, true, true}},
        {RunStop::Question, 210, {kPlay, 400, 20, kBasic, 1, false, false}},
        {RunStop::AutoStop, 310, {kPlay, 400, 1, kBasic, 2, false, true}},
        {RunStop::EndOfFile, 230, {kPlay, 230, 1, kBasic, 1, false, false}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = std::to_string(index++) + "_" + test::RunStopName(c.stop);
        SCOPED_TRACE(name);
        ASSERT_NE(c.rolls % kRollsPerFrame, 0);  // the last rolls wait for a frame
        NewRollFileGame(c.setting);
        std::vector<WindowShot> behind;
        RunToStop(c.stop, c.rolls, &behind);
        const std::vector<WindowShot> run = Shots();
        const std::int32_t rolls = gs().RollEventCounts(18, 0);
        const std::int32_t next = gs().RollFileNextRoll, last = gs().RollFileLastRoll;
        const std::int64_t total = rollListView().total, top = rollListView().top;
        UpdateDiceRollFile();
        const std::string file = test::WholeFile(gs().DiceRollFileName);
        const std::string copied = CopiedAsText("run.txt");

        NewRollFileGame(c.setting);
        RollByRollToStop(c.stop, c.rolls);
        const std::vector<WindowShot> byRoll = Shots();
        EXPECT_EQ(gs().RollEventCounts(18, 0), rolls);
        EXPECT_EQ(gs().RollFileNextRoll, next);
        EXPECT_EQ(gs().RollFileLastRoll, last);
        EXPECT_EQ(rollListView().total, total);
        EXPECT_EQ(rollListView().top, top);
        ExpectSameWindows(run, byRoll, name.c_str());
        if (c.stop == RunStop::Question) {
            ASSERT_FALSE(behind.empty());
            ExpectSameWindows(behind, byRoll, (name + "_behind").c_str());
        }
        UpdateDiceRollFile();
        EXPECT_EQ(test::WholeFile(gs().DiceRollFileName), file);
        EXPECT_EQ(static_cast<std::int64_t>(file.size()), total);
        // Copy To text file after the run takes every roll of the file.
        EXPECT_EQ(CopiedAsText("by_roll.txt"), copied);
        EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), total);
        if (c.setting.mode == kRecord && c.stop != RunStop::FailedWrite) {
            EXPECT_EQ(total,
                      std::max<std::int64_t>(c.setting.fileRolls, c.setting.next - 1 + c.rolls));
        }
        if (c.stop == RunStop::FailedWrite) {
            EXPECT_EQ(total, c.setting.fileRolls + c.rolls / 2);  // what the disk took
            EXPECT_EQ(gs().RecorderMode, 0);
        }
    }
}

// Only a running Hyper-Drive leaves the window for the frame: Auto-Roll and rolls by
// hand show each recorded roll at once.
TEST_F(DiceRollFilesHyperDriveTest, OnlyHyperDriveWaitsForTheFrame) {
    NewRollFileGame({kRecord, 0, 1, kBasic, 2, false, false});
    ExpectOnlyHyperDriveWaits(window, [] {
        GameState& g = gs();
        g.RollFileLastRoll = WriteDiceRollRecord(g.RollFileNextRoll, DiceRollByte(3, 4));
        g.RollFileNextRoll = g.RollFileAnchor = g.RollFileLastRoll + 1;
    });
}

}  // namespace
}  // namespace kv
