#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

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
    } cases[] = {{3, 5, 172}, {1, 1, 36}, {1, 2, 68}, {1, 6, 196}, {2, 1, 40},
                 {2, 6, 200}, {3, 3, 108}, {6, 1, 56}, {6, 6, 216}};
    for (const Case& c : cases) {
        EXPECT_EQ(DiceRollByte(c.die1, c.die2), c.byte) << c.die1 << "." << c.die2;
        EXPECT_EQ(DiceRollByteDie1(static_cast<std::uint8_t>(c.byte)), c.die1);
        EXPECT_EQ(DiceRollByteDie2(static_cast<std::uint8_t>(c.byte)), c.die2);
        EXPECT_TRUE(IsPlayableDiceRollByte(static_cast<std::uint8_t>(c.byte)));
    }
    // Byte 0 and faces 0 or 7 pass the acceptance test but are not playable.
    for (int bad : {0, int{DiceRollByte(0, 3)}, int{DiceRollByte(7, 2)}, int{DiceRollByte(4, 7)}})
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
        {"late.rol", [] { auto r = Rolls(65537); r.back() |= 1; return r; }(), false},
        {"bit1.rol", {36, 216, 174, 108}, false},  // 174: die 1 = 3, die 2 = 5 with bit 1 set
    };
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        EXPECT_EQ(CheckDiceRollFile(Path(c.name)), c.accepted) << c.name;
    }
    EXPECT_FALSE(CheckDiceRollFile(Path("missing.rol")));
    EXPECT_FALSE(CheckDiceRollFile(folder.string()));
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

TEST_F(DiceRollFileTest, AFailedRecordingWriteStopsTheRecorderAndSaysSo) {
    OpenRolls(Rolls(3));
    GameState& g = gs();
    int badges = 0;
    hooks().DrawRecorderState = [&] { ++badges; };
    g.RecorderMode = 1;
    g.RollFileNextRoll = 4;
    g.Die1 = 2;
    g.Die2 = 5;
    RecordRoll();
    EXPECT_EQ(g.RollFileNextRoll, 5);
    EXPECT_EQ(g.RollFileLastRoll, 4);
    FailDiceRollWritesAfter(0);
    RecordRoll();
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(g.RollFileNextRoll, 5);
    EXPECT_EQ(badges, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Dice Roll File Error");
    EXPECT_NE(shown.back().text.find("Recording has stopped."), std::string::npos);
    EXPECT_NE(LastErrorText().find("occurred at: sub Roll Dice"), std::string::npos);
    FailDiceRollWritesAfter(-1);
    std::vector<std::uint8_t> expected = Rolls(3);
    expected.push_back(DiceRollByte(2, 5));
    EXPECT_EQ(FileBytes(), expected);
}

}  // namespace
}  // namespace kv
