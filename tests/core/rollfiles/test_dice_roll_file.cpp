#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "file_size_cap.h"
#include "roll/roll_effects.h"
#include "rollfiles_fixture.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

class DiceRollFileTest : public test::RollFilesGame {};

TEST(DiceRollFileBytes, FacesPackIntoBitsTwoToSeven) {
    struct Case {
        int die1, die2, byte;
    } cases[] = {{3, 5, 172}, {1, 1, 36},  {1, 2, 68}, {1, 6, 196}, {2, 1, 40},
                 {2, 6, 200}, {3, 3, 108}, {6, 1, 56}, {6, 6, 216}};
    for (const Case& c : cases) {
        EXPECT_EQ(DiceRollByte(c.die1, c.die2), c.byte) << c.die1 << "." << c.die2;
        EXPECT_EQ(DiceRollByteDie1(static_cast<std::uint8_t>(c.byte)), c.die1);
        EXPECT_EQ(DiceRollByteDie2(static_cast<std::uint8_t>(c.byte)), c.die2);
        EXPECT_TRUE(IsPlayableDiceRollByte(static_cast<std::uint8_t>(c.byte)));
    }
    // Byte 0 and a face 0 or 7 on either die pass the acceptance test but are not playable.
    for (int bad : {0, int{DiceRollByte(0, 3)}, int{DiceRollByte(7, 2)}, int{DiceRollByte(3, 0)},
                    int{DiceRollByte(4, 7)}})
        EXPECT_FALSE(IsPlayableDiceRollByte(static_cast<std::uint8_t>(bad))) << bad;
}

TEST_F(DiceRollFileTest, AcceptanceTestLooksAtTheTwoLowBitsOfEveryByte) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool accepted;
    } cases[] = {
        {"empty.rol", {}, true},
        {"zero.rol", {0}, true},
        {"good.rol", Rolls(70000), true},
        {"text.rol", {'1', '2'}, false},
        {"late.rol",
         [] {
             auto r = Rolls(65537);
             r.back() |= 1;
             return r;
         }(),
         false},
        {"bit1.rol", {36, 216, 174, 108}, false},  // 174: die 1 = 3, die 2 = 5 with bit 1 set
    };
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        EXPECT_EQ(CheckDiceRollFile(Path(c.name)), c.accepted) << c.name;
    }
    EXPECT_FALSE(CheckDiceRollFile(Path("missing.rol")));
    EXPECT_FALSE(CheckDiceRollFile(folder.string()));
    // The open file is judged with the rolls still waiting to be written: a bad byte on
    // disk recorded over passes.
    OpenRolls({36, 3, 216});
    WriteDiceRollRecord(2, DiceRollByte(2, 2));
    EXPECT_TRUE(CheckDiceRollFile(gs().DiceRollFileName));
    // A pipe never ends: it is refused without being read.
    ASSERT_EQ(::mkfifo(Path("pipe.rol").c_str(), 0600), 0);
    EXPECT_FALSE(CheckDiceRollFile(Path("pipe.rol")));
    EXPECT_FALSE(MayOpenAsDiceRollFile(Path("pipe.rol")));
}

TEST_F(DiceRollFileTest, RecordsReplaceInsideAndAppendPastTheEndWithoutPadding) {
    OpenRolls(Rolls(20));
    const std::uint8_t b = DiceRollByte(2, 2);
    EXPECT_EQ(WriteDiceRollRecord(5, b), 5);
    EXPECT_EQ(DiceRollFileLength(), 20);
    EXPECT_EQ(WriteDiceRollRecord(21, b), 21);
    // A file shortened elsewhere: recording at 30 appends as roll 22.
    EXPECT_EQ(WriteDiceRollRecord(30, b), 22);
    EXPECT_EQ(ReadDiceRollRecord(22), b);  // a pending write reads back
    EXPECT_FALSE(ReadDiceRollRecord(23).has_value());
    std::vector<std::uint8_t> expected = Rolls(20);
    expected[4] = b;
    expected.push_back(b);
    expected.push_back(b);
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_THROW(WriteDiceRollRecord(0, b), RunTimeError);
}

TEST_F(DiceRollFileTest, AFileRemovedFromUnderTheProgramIsNotMadeAgainByReading) {
    const std::string path = OpenRolls(Rolls(4));
    CloseDiceRollFile();
    std::filesystem::remove(path);
    EXPECT_THROW(ReadDiceRollRecord(1), RunTimeError);
    EXPECT_NO_THROW(UpdateDiceRollFile());
    LoadRollFileCounters();
    EXPECT_EQ(rollListView().total, 0);
    EXPECT_EQ(gs().RollFileNextRoll, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// With no file named, opening (and making) the dice roll file is a bad file name, and
// the length is 0.
TEST_F(DiceRollFileTest, NoNameIsABadFileNameAndHoldsNoRolls) {
    gs().DiceRollFileName.clear();
    try {
        OpenNewOrExistingDiceRollFile();
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::BadFileName);
    }
    EXPECT_EQ(DiceRollFileLength(), 0);
}

// Records the rolls of `bytes`, as the roll routine does, until the recorder stops; the
// number of rolls recorded.
std::size_t RecordUntilStopped(const std::vector<std::uint8_t>& bytes) {
    GameState& g = gs();
    std::size_t i = 0;
    for (; i < bytes.size() && g.RecorderMode == 1; ++i) {
        g.Die1 = DiceRollByteDie1(bytes[i]);
        g.Die2 = DiceRollByteDie2(bytes[i]);
        RecordRoll();
    }
    return i;
}

// The disk fills while the recorder records (a file-size limit of 70,000 bytes): the
// recording stops with its message, and the file, its length and the counters hold the
// 70,000 rolls that reached the disk. Recording again, once there is room, goes on at
// roll 70,001: no roll is ever a zero byte.
TEST_F(DiceRollFileTest, AFullDiskStopsTheRecorderWithTheRollsTheFileHolds) {
    const std::string path = OpenRolls({});
    GameState& g = gs();
    int badges = 0;
    hooks().DrawRecorderState = [&] { ++badges; };
    g.RecorderMode = 1;
    const std::vector<std::uint8_t> rolls = Rolls(140000, 5);
    {
        test::FileSizeCap cap(70000);
        RecordUntilStopped(rolls);
    }
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(badges, 1);
    EXPECT_EQ(std::filesystem::file_size(path), 70000u);
    EXPECT_EQ(DiceRollFileLength(), 70000);
    EXPECT_EQ(g.RollFileLastRoll, 70000);
    EXPECT_EQ(g.RollFileNextRoll, 70001);
    EXPECT_EQ(g.RollFileAnchor, 70001);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Dice Roll File Error");
    EXPECT_EQ(shown[0].text,
              "The roll could not be written to the dice roll file:\r\r" + path +
                  "\r\rDisk full. The file holds 70000 rolls.\r\rRecording has stopped.");
    EXPECT_EQ(LastErrorText(), "Disk full, Error #61\r occurred at: sub Roll Dice");

    g.RecorderMode = 1;
    EXPECT_EQ(RecordUntilStopped({DiceRollByte(6, 6), DiceRollByte(1, 2)}), 2u);
    EXPECT_EQ(g.RollFileLastRoll, 70002);
    std::vector<std::uint8_t> expected(rolls.begin(), rolls.begin() + 70000);
    expected.push_back(DiceRollByte(6, 6));
    expected.push_back(DiceRollByte(1, 2));
    const std::vector<std::uint8_t> bytes = FileBytes();
    EXPECT_TRUE(bytes == expected);
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(),
                            [](std::uint8_t b) { return !IsPlayableDiceRollByte(b); }),
              0);
}

// A flush the disk takes only part of (UpdateDiceRollFile, here after seven of twenty
// rolls recorded over rolls 5 to 24 of a 20-roll file): the rolls that reached the disk
// stay, the others are gone, and the position is the first roll not written.
TEST_F(DiceRollFileTest, AFailedFlushLeavesTheCountersOnTheRollsOnDisk) {
    OpenRolls(Rolls(20));
    GameState& g = gs();
    g.RecorderMode = 1;
    g.RollFileNextRoll = 5;
    const std::vector<std::uint8_t> rolls = Rolls(20, 11);
    RecordUntilStopped(rolls);
    EXPECT_EQ(g.RollFileNextRoll, 25);
    EXPECT_EQ(DiceRollFileLength(), 24);
    FailDiceRollWritesAfter(7);
    try {
        UpdateDiceRollFile();
        ADD_FAILURE() << "the flush went through";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DiskFull);
    }
    FailDiceRollWritesAfter(-1);
    EXPECT_EQ(DiceRollFileLength(), 20);
    EXPECT_EQ(g.RollFileNextRoll, 12);
    EXPECT_EQ(g.RollFileLastRoll, 11);
    EXPECT_EQ(g.RollFileAnchor, 12);
    std::vector<std::uint8_t> expected = Rolls(20);
    std::copy(rolls.begin(), rolls.begin() + 7, expected.begin() + 4);
    EXPECT_EQ(FileBytes(), expected);
}

// A file cut short by another program while rolls wait to be written: they are not
// written past its new end (which would leave zero bytes between).
TEST_F(DiceRollFileTest, RollsWaitingForAFileCutShortElsewhereLeaveNoGap) {
    const std::string path = OpenRolls(Rolls(20));
    EXPECT_EQ(WriteDiceRollRecord(21, DiceRollByte(3, 3)), 21);
    std::filesystem::resize_file(path, 10);
    EXPECT_THROW(UpdateDiceRollFile(), RunTimeError);
    EXPECT_EQ(DiceRollFileLength(), 10);
    EXPECT_EQ(WriteDiceRollRecord(21, DiceRollByte(3, 3)), 11);
    std::vector<std::uint8_t> expected = Rolls(10);
    expected.push_back(DiceRollByte(3, 3));
    EXPECT_EQ(FileBytes(), expected);
}

// With nothing waiting to be written a flush touches nothing, even on a file cut short
// elsewhere below the rolls it wrote last.
TEST_F(DiceRollFileTest, AFlushWithNothingPendingNeverFails) {
    const std::string path = OpenRolls(Rolls(20));
    GameState& g = gs();
    EXPECT_EQ(WriteDiceRollRecord(21, DiceRollByte(4, 4)), 21);
    UpdateDiceRollFile();
    std::filesystem::resize_file(path, 5);
    g.RollFileNextRoll = 12;
    g.RollFileLastRoll = 11;
    EXPECT_NO_THROW(UpdateDiceRollFile());
    EXPECT_EQ(g.RollFileNextRoll, 12);
    EXPECT_EQ(g.RollFileLastRoll, 11);
}

// Rolls recorded and not yet flushed reach the disk when the program ends without
// closing the file.
TEST_F(DiceRollFileTest, RollsStillPendingAtExitReachTheDisk) {
    const std::string path = Path("exit.rol");
    EXPECT_EXIT(
        {
            WriteBytes(path, Rolls(3));
            gs().DiceRollFileName = path;
            WriteDiceRollRecord(4, DiceRollByte(5, 5));
            WriteDiceRollRecord(1, DiceRollByte(6, 1));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::vector<std::uint8_t> expected = Rolls(3);
    expected[0] = DiceRollByte(6, 1);
    expected.push_back(DiceRollByte(5, 5));
    EXPECT_EQ(ReadBytes(path), expected);
}

// A read-only dice roll file plays back but takes no recording; a pipe or a folder is
// never opened as one (and opening it does not wait).
TEST_F(DiceRollFileTest, AReadOnlyFilePlaysButIsNotRecordedInto) {
    const std::string path = OpenRolls(Rolls(4));
    CloseDiceRollFile();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadDiceRollRecord(2), Rolls(4)[1]);
    try {
        WriteDiceRollRecord(5, DiceRollByte(1, 1));
        ADD_FAILURE() << "a read-only file was written";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
        EXPECT_EQ(e.description(), path + " is read-only");
    }
    CloseDiceRollFile();
    EXPECT_EQ(ReadBytes(path), Rolls(4));

    ASSERT_EQ(::mkfifo(Path("pipe.rol").c_str(), 0600), 0);
    for (const std::string& other : {Path("pipe.rol"), folder.string()}) {
        gs().DiceRollFileName = other;
        try {
            ReadDiceRollRecord(1);
            ADD_FAILURE() << other;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError) << other;
        }
        EXPECT_THROW(WriteDiceRollRecord(1, DiceRollByte(1, 1)), RunTimeError) << other;
    }
}

}  // namespace
}  // namespace kv
