/*
 * Checks which source gives a roll its dice and what happens when that source fails. The roll pad
 * goes first, then a pop-up text file, then playback of a recorded roll file, and last the random
 * number generator. Tests set fields of the shared game state, write small files, then roll once
 * or start a run with ToggleAutoRoll, which returns after the run has stopped. Results are read
 * from the dice, the log, the messages in shown and RollEventCounts(18, 0), which serves as the
 * count of completed rolls. Flags are -1 for on and 0 for off; RecorderMode is 1 to record, 2 to
 * play back and 0 for neither.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "roll/auto_roll.h"
#include "roll/dice_sources.h"
#include "roll/new_session.h"
#include "roll/popup_roll_file.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

class DiceSources : public RollGame {
public:
    // The base fixture is set up first, so the values below override what it leaves. The tests
    // here roll without placing a bet, and several compare the last log line, which is why betting
    // is not required and both kinds of recording are on.
    void SetUp() override {
        RollGame::SetUp();
        GameState& g = gs();
        g.BetNeededToShoot = 0;
        g.RecordEvents = -1;
        g.RecordRolls = -1;
    }
    void WriteFile(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the code under test opens it. Opening truncates, so a path can be used again without old
        // content showing through. Binary mode keeps roll bytes from being changed as line ends.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string LastLog() const {
        const auto lines = LogLines();
        // With no log lines an empty string comes back, since back() on an empty container is
        // undefined; the comparison in the test then simply fails.
        return lines.empty() ? std::string() : lines.back();
    }
};

// The three sources hold different dice: 6.6 on the pad, 3.4 in the pop-up file and 2.5 in the
// roll file. The result therefore tells which one was used. The sources passed over must not be
// used up: the pop-up file still exists and playback still stands at roll 1.
TEST_F(DiceSources, RollPadComesFirstAndLeavesPopupAndPlaybackAlone) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("popup.txt");
    WriteFile(g.PopupRollFileName, "34");
    g.DiceRollFileName = Path("rolls.rll");
    WriteFile(g.DiceRollFileName, std::string(1, static_cast<char>(DiceRollByte(2, 5))));
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    RollPad(6, 6);
    EXPECT_EQ(g.Die1, 6);
    EXPECT_EQ(g.Die2, 6);
    EXPECT_EQ(g.RYONRollPending, 0);
    EXPECT_TRUE(std::filesystem::exists(g.PopupRollFileName));
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(LastLog(), " Roll #1:  12 (6.6) from manual roll pad");
}

// The pop-up file is used up by its roll, so it is deleted, while the playback position stays at 1
// because no byte was taken from the roll file.
TEST_F(DiceSources, PopupFileComesBeforePlaybackAndIsDeleted) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("popup.txt");
    WriteFile(g.PopupRollFileName, "x5y2");
    g.DiceRollFileName = Path("rolls.rll");
    WriteFile(g.DiceRollFileName, std::string(1, static_cast<char>(DiceRollByte(2, 5))));
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    RollDice();
    EXPECT_EQ(g.Die1, 5);
    EXPECT_EQ(g.Die2, 2);
    EXPECT_FALSE(std::filesystem::exists(g.PopupRollFileName));
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(LastLog(), " Roll #1:  7 (5.2) from pop-up roll file");
}

TEST_F(DiceSources, PlaybackComesBeforeTheGenerator) {
    GameState& g = gs();
    g.DiceRollFileName = Path("rolls.rll");
    WriteFile(g.DiceRollFileName, std::string{static_cast<char>(DiceRollByte(2, 5)),
                                              static_cast<char>(DiceRollByte(4, 4))});
    g.RecorderMode = 2;
    // Positions in the roll file count from 1, so this plays the first byte, 2.5. Afterwards the
    // last roll is 1 and both the next roll and the anchor are 2, with the byte for 4.4 still to
    // come.
    g.RollFileNextRoll = 1;
    RollDice();
    EXPECT_EQ(g.Die1, 2);
    EXPECT_EQ(g.Die2, 5);
    EXPECT_EQ(g.RollFileLastRoll, 1);
    EXPECT_EQ(g.RollFileNextRoll, 2);
    EXPECT_EQ(g.RollFileAnchor, 2);
    EXPECT_EQ(LastLog(), " Roll #1:  7 (2.5) from roll file");
}

TEST_F(DiceSources, GeneratorLineNamesTheGeneratorAndTheTable) {
    GameState& g = gs();
    RollDice();
    // The generator's dice are not fixed by this test, so the expected line is built from the dice
    // the roll left in the game state. The second roll has a known result because the whole weight
    // lies on one pair.
    EXPECT_EQ(LastLog(), RollLine(1, g.Die1, g.Die2, " from RNG #1"));
    g.ProbMatrixActive = -1;
    g.ProbMatrix = ProbabilityMatrix{};
    g.ProbMatrix.Weight(7, 2) = 100000;  // every roll 2-6
    RollDice();
    EXPECT_EQ(g.Die1, 2);
    EXPECT_EQ(g.Die2, 6);
    EXPECT_EQ(LastLog(), " Roll #2:  8 (2.6) from RNG #1 using untitled probability matrix");
}

TEST_F(DiceSources, TheTwelfthRollLine) {
    EXPECT_EQ(RollLine(12, 3, 4, " from RNG #1"), " Roll #12:  7 (3.4) from RNG #1");
}

// Digits 1 to 6 count as dice and other characters are skipped; reading takes the first two dice.
// In "0 7 3\n9 4 5" the 0, 7 and 9 are passed over, 3 and 4 are taken, and the 5 has no effect.
TEST_F(DiceSources, PopupFileParseTable) {
    struct Case {
        std::string content;
        bool rolls;
        int die1, die2;
    };
    const Case cases[] = {
        {"x5y2", true, 5, 2},
        {"61", true, 6, 1},
        {"0 7 3\n9 4 5", true, 3, 4},
        {"789", false, 0, 0},
        {"4", false, 0, 0},
        {"", false, 0, 0},
        // The reading stops after kPopupReadLimit bytes: a die in the last byte read
        // counts, one past it does not.
        {std::string(kPopupReadLimit - 2, 'x') + "34", true, 3, 4},
        {std::string(kPopupReadLimit - 1, 'x') + "34", false, 3, 0},
    };
    for (const Case& c : cases) {
        // The two long rows begin with the same characters, so the size is what tells them apart
        // in a failure: kPopupReadLimit bytes against one more.
        SCOPED_TRACE(c.content.substr(0, 12) + " (" + std::to_string(c.content.size()) + " bytes)");
        const std::string path = Path("popup.txt");
        WriteFile(path, c.content);
        const PopupRoll roll = ReadPopupRollFile(path);
        EXPECT_EQ(roll.diceFound == 2, c.rolls);
        // A row without a roll has its dice compared only if it names a first die. The last row
        // does: the 3 is the last byte read and the 4 lies beyond it, leaving 3 and 0. The row "4"
        // makes no statement about the die it holds.
        if (c.rolls || c.die1 != 0) {
            EXPECT_EQ(roll.die1, c.die1);
            EXPECT_EQ(roll.die2, c.die2);
        }
    }
}

// A file that cannot give two dice is kept so that the player can look at it, unlike a file that
// was rolled. Nothing is counted as a roll.
TEST_F(DiceSources, PopupFileWithoutTwoDiceStopsAutoRollAndStays) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("popup.txt");
    WriteFile(g.PopupRollFileName, "789");
    ToggleAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_TRUE(std::filesystem::exists(g.PopupRollFileName));
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Dice Roll File Error");
    EXPECT_EQ(shown[0].text,
              "A dice roll value has been found to be out of limits. \r\rPlay has stopped so that "
              "you can "
              "check the pop-up file or continue without it.");
    // A single roll says the same and starts no continuous rolling.
    RollDice();
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, shown[0].text);
}

TEST_F(DiceSources, PopupFolderIsNeverDeleted) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("popup.dir");
    std::filesystem::create_directory(g.PopupRollFileName);
    RollDice();
    EXPECT_TRUE(std::filesystem::is_directory(g.PopupRollFileName));
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    // The folder is empty, and std::filesystem::remove would delete an empty folder. The delete
    // function therefore has to tell folders from files itself and report false.
    EXPECT_FALSE(DeletePopupRollFile(g.PopupRollFileName));
}

TEST_F(DiceSources, SingleRollWaitsHalfASecondForAMissingPopupFile) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("never.txt");
    std::vector<std::string> printed;
    hooks().PrintTableMessage = [&printed](const std::string& t) { printed.push_back(t); };
    const std::int64_t before = recorders.clock.Milliseconds();
    RollDice();
    const std::int64_t waited = recorders.clock.Milliseconds() - before;
    // The wait is measured on the fixture's clock. It must last the full half second, and the 100
    // ms above that leave room for the last step of the wait.
    EXPECT_GE(waited, 500);
    EXPECT_LT(waited, 600);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0], "Waiting for Roll File");
    // Giving up must also end the roll in progress, although no dice were rolled.
    EXPECT_EQ(g.RollInProgress, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
}

// A single roll started 0.2 seconds before midnight gives up as the clock passes it,
// before its half second is over.
TEST_F(DiceSources, SingleRollWaitForAPopupFileEndsAtMidnight) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("never.txt");
    const std::int64_t before = recorders.clock.Milliseconds();
    const std::int64_t atStart = 86400000 - 200 - before;  // clock 0 this long after midnight
    // The start time is chosen so that the clock's present reading falls at 23:59:59.800. With
    // before = 0, atStart is 86,399,800 ms, which splits into 23 hours, 59 minutes, 59 seconds and
    // 800 ms.
    recorders.clock.SetStart(
        {2026, 12, 28, static_cast<int>(atStart / 3600000), static_cast<int>(atStart / 60000 % 60),
         static_cast<int>(atStart / 1000 % 60), static_cast<int>(atStart % 1000)});
    RollDice();
    const std::int64_t waited = recorders.clock.Milliseconds() - before;
    // Midnight comes after 200 ms, so the wait lasts at least that long. Staying under 500 ms
    // shows that the change of day ended it and not the usual limit.
    EXPECT_GE(waited, 200);
    EXPECT_LT(waited, 500);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
}

// Under Auto-Roll the wait has no limit: a file that comes after three seconds is rolled.
TEST_F(DiceSources, UnderAutoRollTheWaitForAPopupFileHasNoLimit) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("slow.txt");
    // The flag is set directly instead of through ToggleAutoRoll, so that one RollDice call waits
    // as it would within a run.
    g.AutoRollActive = -1;
    const std::int64_t before = recorders.clock.Milliseconds();
    recorders.clock.OnYield([&] {
        // Clearing the flag in this branch also makes the condition false, so the file is written
        // once and is not created again after the roll deletes it.
        if (g.AutoRollActive != 0 && recorders.clock.Milliseconds() - before >= 3000) {
            WriteFile(g.PopupRollFileName, "25");
            g.AutoRollActive = 0;  // this roll is the last
        }
    });
    RollDice();
    recorders.clock.OnYield(nullptr);
    EXPECT_GE(recorders.clock.Milliseconds() - before, 3000);
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(g.Die1, 2);
    EXPECT_EQ(g.Die2, 5);
}

TEST_F(DiceSources, PopupFileThatAppearsDuringTheWaitIsRolled) {
    GameState& g = gs();
    g.PopupRollFileOn = -1;
    g.PopupRollFileName = Path("later.txt");
    int yields = 0;
    recorders.clock.OnYield([&] {
        // Testing for exactly the third yield writes the file once. The roll has to look for the
        // file again during its wait to find it.
        if (++yields == 3) WriteFile(g.PopupRollFileName, "16");
    });
    RollDice();
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(g.Die1, 1);
    EXPECT_EQ(g.Die2, 6);
}

TEST_F(DiceSources, BadPlaybackByteTurnsPlaybackOff) {
    GameState& g = gs();
    g.DiceRollFileName = Path("rolls.rll");
    // The count and character form is needed for a zero byte, because a string built from the
    // literal "\0" would be empty. The byte stands for no pair of dice.
    WriteFile(g.DiceRollFileName, std::string(1, '\0'));
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    RollDice();
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "A dice roll value has been found to be out of limits. \r\rPlayback of this Dice "
              "Roll File has "
              "stopped so that you can check the file or continue without it.");
}

// A bad value from either file is told with its message also under Hyper-Drive; the stop
// of Hyper-Drive then reports the stop text.
TEST_F(DiceSources, BadValuesUnderHyperDriveAreToldAndStopTheRun) {
    GameState& g = gs();
    const std::string head = "A dice roll value has been found to be out of limits. \r\r";
    struct Case {
        bool popup;
        const char* message;
    } cases[] = {
        {true, "Play has stopped so that you can check the pop-up file or continue without it."},
        {false,
         "Playback of this Dice Roll File has stopped so that you can check the file or continue "
         "without it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        StartNewSession(-1, 0, -1, 0);
        // Messages are cleared after the new session starts, so the counts below cover this case's
        // run alone.
        shown.clear();
        g.PopupRollFileOn = c.popup ? -1 : 0;
        g.PopupRollFileName = Path("popup.txt");
        if (c.popup) WriteFile(g.PopupRollFileName, "x4y");
        g.DiceRollFileName = Path("bad.rll");
        WriteFile(g.DiceRollFileName, std::string{static_cast<char>(DiceRollByte(2, 2)), '\x03'});
        g.RecorderMode = c.popup ? 0 : 2;
        g.RollFileNextRoll = 1;
        g.RollThrottle = 0;
        ToggleAutoRoll();
        EXPECT_EQ(g.AutoRollActive, 0);
        // The pop-up file holds a single die, so its run ends before any roll. The roll file
        // begins with a good 2.2, which is rolled and counted, and the run ends at the second
        // byte.
        EXPECT_EQ(g.RollEventCounts(18, 0), c.popup ? 0 : 1);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, "Dice Roll File Error");
        EXPECT_EQ(shown[0].text, head + c.message);
        EXPECT_EQ(shown[0].helpId, 210);
        EXPECT_EQ(shown[0].options, 513);
        EXPECT_EQ(shown[1].title, "Hyper-Drive Stopped");
        EXPECT_EQ(shown[1].text, "Stopped due to Dice Roll File value out of limits.");
        EXPECT_EQ(g.RecorderMode, 0);
        // The pop-up switch is turned off and the roll file closed before the next case starts a
        // session and writes its files again.
        g.PopupRollFileOn = 0;
        CloseDiceRollFile();
    }
}

// An active probability matrix whose weights reach no draw gives no dice: a single roll
// is refused with a message, a run stops with the reason, and nothing is rolled.
TEST_F(DiceSources, AMatrixThatCannotGiveDiceStopsPlayAndSaysWhy) {
    GameState& g = gs();
    // With all weights at zero, no draw from 1 to 100,000 reaches a pair.
    g.ProbMatrix = ProbabilityMatrix{};
    g.ProbMatrixActive = -1;
    const std::string message =
        "The dice cannot be drawn through the probability matrix: its weights give no pair of dice "
        "for the "
        "draws from 1 to 100,000.\r\rPlay has stopped so that you can check the probability matrix "
        "or "
        "switch it off.";
    RollDice();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Probability Matrix Error");
    EXPECT_EQ(shown[0].text, message);
    EXPECT_EQ(shown[0].options, 513);
    // A refused single roll leaves no stop reason behind that a later run could report as its own.
    EXPECT_EQ(g.StopReason, "");
    g.RollThrottle = 12;
    ToggleAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, message);
    g.RollThrottle = 0;
    ToggleAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
    // Under Hyper-Drive the refusal adds one message, the stop text with its reason. This differs
    // from bad file values, where the error message comes first and the stop text second.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].title, "Hyper-Drive Stopped");
    EXPECT_EQ(shown[2].text, "Stopped because the probability matrix cannot give dice.");
    EXPECT_EQ(g.StopReason, "");
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    EXPECT_EQ(g.RollInProgress, 0);
}

TEST_F(DiceSources, EndOfPlaybackStopsHyperDriveAndCallsTheRollFileStop) {
    GameState& g = gs();
    g.DiceRollFileName = Path("rolls.rll");
    WriteFile(g.DiceRollFileName, std::string{static_cast<char>(DiceRollByte(1, 2)),
                                              static_cast<char>(DiceRollByte(3, 3))});
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    int stops = 0;
    rollServices().StopRollFileActivity = [&stops] { ++stops; };
    g.RollThrottle = 0;
    ToggleAutoRoll();
    // Both recorded rolls are completed before the end of the file stops the run, and the stop
    // callback is called once.
    EXPECT_EQ(g.RollEventCounts(18, 0), 2);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Stopped due to end of Dice Roll File reached.");
}

TEST_F(DiceSources, RecordingWritesTheRollByte) {
    GameState& g = gs();
    g.DiceRollFileName = Path("rec.rll");
    g.RecorderMode = 1;
    g.RollFileNextRoll = 1;
    RollPad(4, 5);
    // The file is closed before it is read back, so that the recorded byte is not still held in a
    // buffer.
    CloseDiceRollFile();
    std::ifstream in(g.DiceRollFileName, std::ios::binary);
    const int byte = in.get();
    // The expected byte is written as a number instead of DiceRollByte(4, 5), so a change to the
    // encoding fails here even if writing and reading still agree. get() returns an int, so 176
    // does not turn negative as it could in a signed char.
    EXPECT_EQ(byte, 176);
    EXPECT_EQ(g.RollFileLastRoll, 1);
    EXPECT_EQ(g.RollFileNextRoll, 2);
}

TEST_F(DiceSources, RecordedRollsPlayBackToTheSameStatistics) {
    GameState& g = gs();
    g.RecordEvents = 0;
    Seat(1, "Ann", 1000);
    Seat(2, "Bob", 1000);
    g.DiceRollFileName = Path("session.rll");
    g.RecorderMode = 1;
    g.RollFileNextRoll = 1;
    for (int i = 0; i < 300; ++i) RollDice();
    const auto counts = g.RollEventCounts;
    const auto points = g.PointStats;
    const auto gaps = g.RollEventGaps;
    const int shooter = g.Shooter;
    // A new session rewinding the file for playback, with the generator seeded apart.
    StartNewSession(0, 0, -1, 1);
    // If playback fell through to the generator, this other seed would give different dice and the
    // comparisons would fail.
    SeedGenerators(1, 999);
    for (int i = 0; i < 300; ++i) RollDice();
    // Equal counts also show that the new session began from zero, since 300 rolls added to the
    // first 300 would not match.
    EXPECT_EQ(g.RollEventCounts, counts);
    EXPECT_EQ(g.PointStats, points);
    EXPECT_EQ(g.RollEventGaps, gaps);
    EXPECT_EQ(g.Shooter, shooter);
}

}  // namespace
}  // namespace kv::test
