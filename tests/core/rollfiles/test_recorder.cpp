#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "rollfiles_fixture.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

class RecorderTest : public test::RollFilesGame {};

TEST_F(RecorderTest, KeysRefuseWithoutAFileOrWithoutRolls) {
    GameState& g = gs();
    EXPECT_TRUE(RecorderKey(0));  // OFF with no file: silent
    EXPECT_TRUE(shown.empty());
    for (int key : {1, 2}) {
        EXPECT_FALSE(RecorderKey(key));
        EXPECT_EQ(shown.back().text, "You need to open a file first.");
        EXPECT_EQ(shown.back().title, "Dice Roll Files");
    }
    ASSERT_TRUE(AcceptDiceRollFile(Path("new.rol")));  // a new name: created empty
    EXPECT_TRUE(std::filesystem::exists(Path("new.rol")));
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(g.RollFileAnchor, 0);
    EXPECT_FALSE(RecorderKey(2));
    EXPECT_EQ(shown.back().text, "There are no rolls to play.");
    EXPECT_TRUE(RecorderKey(1));  // an empty file may be recorded into
    EXPECT_EQ(g.RecorderMode, 1);
}

TEST_F(RecorderTest, RunningAutoRollOnlyAsksToStop) {
    OpenRolls(Rolls(5));
    GameState& g = gs();
    g.AutoRollActive = -1;
    Reply(6);
    EXPECT_FALSE(RecorderKey(2));
    EXPECT_EQ(shown.back().text, "Do you want to stop auto-rolling?");
    EXPECT_EQ(g.RecorderMode, 0);
}

TEST_F(RecorderTest, PlayWithAPopupFileAsksToDropIt) {
    OpenRolls(Rolls(5));
    GameState& g = gs();
    g.PopupRollFileName = Path("popup.txt");
    g.PopupRollFileOn = -1;
    Reply(7);
    EXPECT_FALSE(RecorderKey(2));
    EXPECT_EQ(g.PopupRollFileOn, -1);
    Reply(6);
    EXPECT_TRUE(RecorderKey(2));
    EXPECT_EQ(g.PopupRollFileOn, 0);
    EXPECT_TRUE(g.PopupRollFileName.empty());
    EXPECT_EQ(g.RecorderMode, 2);
}

// The pop-up button asks before it drops the pop-up roll file, and only Yes drops it.
TEST_F(RecorderTest, ThePopupButtonAsksBeforeItDropsThePopupRollFile) {
    GameState& g = gs();
    for (const int answer : {6, 7}) {
        SCOPED_TRACE(answer);
        shown.clear();
        g.PopupRollFileName = Path("popup.txt");
        g.PopupRollFileOn = -1;
        Reply(answer);
        DropPopupRollFile();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Would you like to close the pop-up roll file?");
        EXPECT_EQ(shown[0].title, "Pop-up Roll File");
        EXPECT_EQ(shown[0].helpId, 210);
        EXPECT_EQ(g.PopupRollFileOn, answer == 6 ? 0 : -1);
        EXPECT_EQ(g.PopupRollFileName.empty(), answer == 6);
    }
    shown.clear();
    g.PopupRollFileOn = 0;
    DropPopupRollFile();  // none in use: nothing is asked
    EXPECT_TRUE(shown.empty());
}

TEST_F(RecorderTest, TheRewindQuestionAnswers) {
    // popup: the answer to "close the pop-up roll file?" (0: none in use); mode 0 asks
    // no rewind question.
    struct Case {
        int popup, mode, answer, mode2, next;
        const char* first;
    } cases[] = {
        {0, 2, 6, 2, 1, "Playback stopped."},
        {0, 2, 7, 0, 9, "Playback stopped."},
        {0, 1, 2, 1, 9, "Recording stopped."},
        {0, 1, 6, 2, 1, "Recording stopped."},
        {6, 1, 7, 0, 9, "Recording stopped."},
        {7, 2, 2, 2, 9, "Playback stopped."},
        {6, 0, 0, 0, 9, nullptr},
        {7, 0, 0, 0, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.popup << " " << c.mode << " " << c.answer);
        OpenRolls(Rolls(10));
        GameState& g = gs();
        g.RecorderMode = c.mode;
        g.PopupRollFileOn = c.popup != 0 ? -1 : 0;
        g.PopupRollFileName = c.popup != 0 ? Path("popup.txt") : "";
        Select(9, 9);
        int reloads = 0, badges = 0;
        diceRollFilesWindow().Reload = [&] { ++reloads; };
        hooks().DrawRecorderState = [&] { ++badges; };
        shown.clear();
        if (c.popup != 0) Reply(c.popup);
        if (c.first != nullptr) Reply(c.answer);
        StopRollFileActivity();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>((c.popup != 0) + (c.first != nullptr)));
        if (c.popup != 0) {
            EXPECT_EQ(shown.front().text, "Would you like to close the pop-up roll file?");
            EXPECT_EQ(shown.front().title, "Pop-up Roll File");
            EXPECT_EQ(g.PopupRollFileOn, c.popup == 6 ? 0 : -1);
        }
        if (c.first != nullptr) {
            EXPECT_EQ(shown.back().text, std::string(c.first) + "\rRewind for playback?");
            EXPECT_EQ(shown.back().title, "Dice Roll File");
        }
        EXPECT_EQ(g.RecorderMode, c.mode2);
        EXPECT_EQ(g.RollFileNextRoll, c.next);
        EXPECT_EQ(g.RollFileAnchor, c.next) << "a rewind selects roll 1 alone";
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(badges, 1);
    }
}

TEST_F(RecorderTest, NewOpenKeepsThePreviousFileUntilOneIsAccepted) {
    const std::string old = OpenRolls(Rolls(8));
    GameState& g = gs();
    g.RecorderMode = 1;
    Select(4, 4);
    // The pop-up file's own path, answered No.
    g.PopupRollFileName = Path("popup.rol");
    g.PopupRollFileOn = -1;
    Reply(7);
    EXPECT_FALSE(AcceptDiceRollFile(Path("popup.rol")));
    // A file that fails the acceptance test, and the work files of the program.
    std::ofstream(Path("text.rol")) << "hello";
    EXPECT_FALSE(AcceptDiceRollFile(Path("text.rol")));
    EXPECT_EQ(shown.back().title, "Unable to Open File");
    EXPECT_FALSE(MayOpenAsDiceRollFile(RollCopyFilePath()));
    EXPECT_FALSE(MayOpenAsDiceRollFile(RollScratchFilePath()));
    // A new file that cannot be made (its folder is missing): the old one stays named.
    EXPECT_FALSE(AcceptDiceRollFile(Path("missing/new.rol")));
    EXPECT_EQ(shown.back().text, "Path, file, or device error.\r\rCheck path and file name");
    EXPECT_EQ(g.DiceRollFileName, old);
    EXPECT_EQ(g.RecorderMode, 1);
    EXPECT_EQ(g.RollFileNextRoll, 4);
    // A good file is accepted: roll 1, recorder OFF.
    WriteBytes(Path("other.rol"), Rolls(3));
    EXPECT_TRUE(AcceptDiceRollFile(Path("other.rol")));
    EXPECT_EQ(g.DiceRollFileName, Path("other.rol"));
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(g.RollFileAnchor, 1);
    EXPECT_EQ(rollListView().total, 3);
    CloseDiceRollFileCommand();
    EXPECT_TRUE(g.DiceRollFileName.empty());
    EXPECT_EQ(g.RollFileNextRoll, 0);
}

// Closing the dice roll file puts the rolls recorded on disk.
TEST_F(RecorderTest, ClosingWritesTheRecordedRollsAndClosesTheFile) {
    const std::string path = OpenRolls(Rolls(3));
    WriteDiceRollRecord(4, DiceRollByte(2, 6));
    CloseDiceRollFile();
    std::vector<std::uint8_t> expected = Rolls(3);
    expected.push_back(DiceRollByte(2, 6));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(RecorderTest, ChoosingThePopupFile) {
    GameState& g = gs();
    OpenRolls(Rolls(5));
    g.RecorderMode = 2;
    std::ofstream(Path("feed.txt")) << "12";
    Reply(7);  // data would be lost: No keeps it
    EXPECT_FALSE(ChoosePopupRollFile(Path("feed.txt")));
    EXPECT_TRUE(std::filesystem::exists(Path("feed.txt")));
    Reply(6);
    EXPECT_TRUE(ChoosePopupRollFile(Path("feed.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("feed.txt")));
    EXPECT_EQ(g.PopupRollFileOn, -1);
    EXPECT_EQ(g.RecorderMode, 0);  // playback and a pop-up file exclude each other
    // The open dice roll file as pop-up file: Yes closes it first.
    Reply(6);
    EXPECT_TRUE(ChoosePopupRollFile(g.DiceRollFileName));
    EXPECT_TRUE(g.DiceRollFileName.empty());
    EXPECT_FALSE(ChoosePopupRollFile(folder.string()));  // a folder is no pop-up file
}

TEST_F(RecorderTest, GameFileSettingsOutOfRangeTakeStartUpValues) {
    GameState& g = gs();
    g.RecorderMode = 7;
    g.RollEntryMode = -3;
    g.RollListAutoScroll = 9;
    g.RollListFontSize = 100000;
    std::string path = Path("odd.crp");
    SaveGame(path);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(g.RollEntryMode, 1);
    EXPECT_EQ(g.RollListAutoScroll, 2);
    EXPECT_EQ(g.RollListFontSize, 0);
}

// The roll total the window shows grows only when a roll moves the next roll past the
// end of the file (recording at the end), one roll at a time.
TEST_F(RecorderTest, TheShownTotalGrowsOnlyPastTheEnd) {
    OpenRolls(Rolls(10));
    GameState& g = gs();
    const struct {
        std::int32_t next;
        std::int64_t total;
    } steps[] = {{5, 10}, {11, 10}, {12, 11}, {12, 11}, {13, 12}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.next);
        g.RollFileNextRoll = step.next;
        UpdateDiceRollFilesView();
        EXPECT_EQ(rollListView().total, step.total);
    }
}

// The events log tells of playback switched on, not of PLAY pressed again.
TEST_F(RecorderTest, TheEventsLogTellsOfPlaybackSwitchedOnOnce) {
    const std::string path = OpenRolls(Rolls(5));
    StartEventsLog();
    const std::string line = "    Dice roll file playback activated (" + path + ")";
    EXPECT_TRUE(RecorderKey(1));
    EXPECT_TRUE(RecorderKey(2));
    EXPECT_TRUE(RecorderKey(2));
    EXPECT_TRUE(RecorderKey(0));
    EXPECT_TRUE(RecorderKey(2));
    EXPECT_EQ(EventsLogLines(), (std::vector<std::string>{line, line}));
}

}  // namespace
}  // namespace kv
