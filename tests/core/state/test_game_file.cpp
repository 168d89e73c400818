/*
 * Checks that a game comes back whole after a save, and that opening corrects or refuses values
 * out of range. A game file is a run of 256-byte records: 430 fixed ones, 467 for each seated
 * player, then the chip rows. Most tests set values in the shared state, call SaveGame, change the
 * same values and call OpenGame, so that what they find afterwards comes from the file. The
 * fixture collects messages in shown, which has to be cleared before notices are counted.
 * GameFileBytes also serves as a snapshot for comparing whole games.
 */
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/game_file.h"
#include "rules/payoffs.h"
#include "rules/working_bets.h"
#include "state/players.h"
#include "state/probability_file.h"
#include "state/records.h"
#include "state_fixture.h"
#include "table/seat_commands.h"
#include "table/table_marks.h"

namespace kv {
namespace {

using GameFileTest = test::FreshGame;

std::vector<unsigned char> ReadAll(const std::string& path) { return ReadFileBytes(path); }

void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Binary mode writes the bytes as they are, and trunc drops what a longer file held before.
    // The stream closes when the function returns, so the caller can open the file at once.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// "" when equal, else where the first difference lies.
std::string FirstDifference(const std::vector<unsigned char>& a,
                            const std::vector<unsigned char>& b) {
    // The sizes come first because the loop indexes both vectors by the length of the first.
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    // The position is told the way the tests address the file, with records counted from 1 and
    // bytes from 0: index 256 gives "record 2 byte 0", and number 2 is also what RecordOf takes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "record " + std::to_string(i / 256 + 1) + " byte " + std::to_string(i % 256);
    return "";
}

// Reads one record, counted from 1, as the type the caller names. The bytes carry no type of their
// own, so the caller has to pick the one the record was written with: record 11 holds longs,
// record 431 money amounts and record 432 text.
template <typename R>
R RecordOf(const std::vector<unsigned char>& bytes, long long number) {
    R record;
    RecordFileReader(bytes).Read(number, record);
    return record;
}

// Seats a player through the dialogues, as the user would.
void Seat(test::FreshGame& t, int seat, const std::string& name, const std::string& buyIn) {
    // The answers are queued before the call because SeatNewPlayer asks for them while it runs.
    // They are used up in this order, so a dialogue added to the seating needs its own reply at
    // the right place here.
    t.Reply(6);
    t.Reply(1, name);
    t.Reply(1, buyIn);
    // ASSERT_EQ needs a function that returns void, and it leaves just this helper: the calling
    // test goes on with the seat as it is. The result -1 means that the player was seated.
    ASSERT_EQ(SeatNewPlayer(seat), -1);
}

// A game with three seated players, bets, chips, check-stack names and a loaded
// probability table.
void BuildBusyGame(test::FreshGame& t) {
    // Many of the values are picked for their edges: a name with a letter beyond ASCII, a buy-in
    // with a fraction and one below zero, and high slots such as check stack 99 of seat 8 or
    // history entry 1050. A read or write that stops one short loses one of them.
    GameState& g = gs();
    Seat(t, 2, "Ann", "300");
    Seat(t, 5, "Bob", "1250.5");
    Seat(t, 8, "Zoë", "-40");
    g.BetAmount(2, 43) = Money::FromWhole(10);
    g.BetAmount(2, 44) = Money::FromWhole(20);
    g.BetAmount(5, 33) = Money::FromWhole(12);
    g.BetAmount(8, 101) = Money::FromDouble(7.25);
    g.TotalOnTable(2) = Money::FromWhole(30);
    g.CheckStackNames(2, 0) = "rainy day";
    g.CheckStackNames(8, 99) = "last stack";
    g.RailStacks(5, 2) = 150;
    g.BetWorkingState(5, 33) = -1;
    g.WorksOnComeOut(8, 31) = 1;
    g.SettleAmount(2, 9) = Money::FromWhole(3);
    g.SettleOperator(2, 10) = 2;
    g.BRHistory(5, 1050) = Money::FromWhole(99);
    g.BetDecidedStats(Column(5, 2), 100, 6) = Money::FromWhole(4);
    g.RollEventCounts(44, 90) = 17;
    g.RollEventGaps(90, 200) = 3;
    g.PointStats(44, 12, 3) = 5;
    g.Point = 6;
    g.PointBeforeRoll = 6;
    ResetBetWorkingStates();
    g.Shooter = 5;
    g.OriginalShooter = 2;
    g.SelectedPlayer = 5;
    // The fields vary with the row, so a row or field that is swapped shows up. Row 26 becomes
    // seat 3, number 66, then 3, 126 and -26; each third row has the number 0.
    for (int row = 1; row <= 26; ++row)
        g.ChipList(row) = ChipDisplayEntry{1 + row % 8, row % 3 == 0 ? 0 : 40 + row, 1 + row % 6,
                                           100 + row, -row};
    // One row more than the 25 that fit into a record, so the busy game has two chip records.
    g.ChipListCount = 26;
    for (int i = 0; i < 224; ++i) g.ProbMatrix.v[i] = 1000 + 7 * i;
    // Saved after the matrix is filled, so that file and game hold the same numbers. The call also
    // makes this file the game's probability file, and it has to be there when the game is opened,
    // or a notice comes up.
    SaveProbabilityFile(t.Path("loaded.prb"));
    // Blanks at both ends show whether the text is kept as it is or trimmed on its way through the
    // file.
    g.LastBetResultsBets = "  odd spacing kept ";
    g.MainWindow.EnterBetTag = "102";
    g.MainWindow.StatusLeft(5) = 321.5f;
}

// With no player and no chips just the fixed records are left: 430 * 256 = 110080 bytes.
TEST_F(GameFileTest, EmptyGameIs430Records) {
    const std::vector<unsigned char> bytes = GameFileBytes();
    ASSERT_EQ(bytes.size(), 110080u);
    const NameRecord header = RecordOf<NameRecord>(bytes, 1);
    // RawText keeps the blanks that fill the record, where Text drops them. The 160 blanks leave
    // 256 - 160 = 96 characters for the header itself.
    EXPECT_EQ(header.RawText(), std::string(kGameFileHeader) + std::string(160, ' '));
    // Text in records 5 to 10 may take up the first 200 bytes; the other 256 - 200 = 56 have to
    // stay blank.
    for (int record = 5; record <= 10; ++record) {
        const NameRecord folder = RecordOf<NameRecord>(bytes, record);
        EXPECT_EQ(std::string(folder.bytes.begin() + 200, folder.bytes.end()),
                  std::string(56, ' '));
    }
}

// Seat 5 is filled before seat 2 on purpose: the blocks have to follow the seat numbers and not
// the order of arrival.
TEST_F(GameFileTest, SeatBlocksFollowInSeatOrder) {
    Seat(*this, 5, "Eve", "100");
    Seat(*this, 2, "Dan", "100");
    const std::vector<unsigned char> bytes = GameFileBytes();
    // The later checks address records by number, which makes sense just for a file of the right
    // length, so a wrong size ends the test here.
    ASSERT_EQ(bytes.size(), 256u * (430 + 2 * 467));
    EXPECT_EQ(RecordOf<LongsRecord>(bytes, 11).Get(0), 2);
    // The first block starts right after the fixed records, at 430 + 1 = 431, with the seat
    // number, and the name follows in 432. The next block starts 467 records on, at 431 + 467 =
    // 898.
    EXPECT_EQ(RecordOf<CurrencyRecord>(bytes, 431).Get(0), Money::FromWhole(2));
    EXPECT_EQ(RecordOf<NameRecord>(bytes, 432).Text(), "Dan");
    EXPECT_EQ(RecordOf<CurrencyRecord>(bytes, 898).Get(0), Money::FromWhole(5));
}

TEST_F(GameFileTest, TheCountFollowsTheSeatedPlayers) {
    // The name is set directly and the count left at 0, so the two disagree. The save has to go by
    // the names: a file that trusted the count would have no seat block.
    gs().PlayerNames(3) = "Cy";
    gs().PlayerCount = 0;
    std::string path = Path("count.crp");
    SaveGame(path);
    EXPECT_EQ(ReadAll(path).size(), 256u * (430 + 467));
    // Without clearing the name the check after opening would pass even if nothing was read.
    gs().PlayerNames(3).clear();
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(gs().PlayerNames(3), "Cy");
    EXPECT_EQ(gs().PlayerCount, 1);
}

TEST_F(GameFileTest, ChipRowsGoTwentyFiveToARecord) {
    GameState& g = gs();
    for (int row = 1; row <= 26; ++row) g.ChipList(row) = ChipDisplayEntry{1, 43, 2, row, row};
    // Exactly 25 rows still fit into one record, so the file is 430 + 1 records long; the 26th row
    // opens another. With no player seated the chip records start at 431.
    g.ChipListCount = 25;
    EXPECT_EQ(GameFileBytes().size(), 256u * 431);
    g.ChipListCount = 26;
    const std::vector<unsigned char> bytes = GameFileBytes();
    ASSERT_EQ(bytes.size(), 256u * 432);
    // Row 26 is the first row of record 432, so its fields are items 0 to 4 there. Item 0 is the
    // seat, 1, and item 3 is the fourth field, which the loop set to the row number.
    const IntegersRecord last = RecordOf<IntegersRecord>(bytes, 432);
    EXPECT_EQ(last.Get(0), 1);
    EXPECT_EQ(last.Get(3), 26);
}

TEST_F(GameFileTest, SaveOpenSaveGivesIdenticalBytes) {
    BuildBusyGame(*this);
    std::string path = Path("busy.crp");
    SaveGame(path);
    const std::vector<unsigned char> first = ReadAll(path);
    EXPECT_EQ(gs().MainWindow.Caption, "Kestrova (busy.crp)");

    // The state is wiped and given its defaults again, so that the values checked below cannot be
    // left over from the game that was built.
    ResetGameState();
    SetDefaults();
    gs().ProgramFolder = folder.string() + "/";
    // Drops what the seating dialogues put up, because the test later expects that opening shows
    // nothing.
    shown.clear();
    ASSERT_TRUE(OpenGame(path));
    const GameState& g = gs();
    EXPECT_EQ(g.PlayerCount, 3);
    EXPECT_EQ(g.PlayerNames(8), "Zoë");
    EXPECT_EQ(g.Bankroll(5), Money::FromDouble(1250.5));
    EXPECT_EQ(g.AllowNegBankroll(8), -1);
    EXPECT_EQ(g.CheckStackNames(8, 99), "last stack");
    EXPECT_EQ(g.ChipListCount, 26);
    EXPECT_EQ(g.ProbMatrix.v[223], 1000 + 7 * 223);
    EXPECT_EQ(g.ProbFileName, Path("loaded.prb"));
    // The text set is 19 characters long. Just those are compared, so blanks that fill up its
    // place in the file do not matter.
    EXPECT_EQ(g.LastBetResultsBets.substr(0, 19), "  odd spacing kept ");
    EXPECT_EQ(g.GameFileName, path);
    EXPECT_EQ(g.GameChanged, 0);
    // The total has to follow from the two dice rather than stand on its own.
    EXPECT_EQ(g.DiceTotal, g.Die1 + g.Die2);
    // The text after << is worked out just when the check fails, and then shown has a first
    // message to read.
    EXPECT_TRUE(shown.empty()) << shown.front().text;

    std::string again = Path("again.crp");
    SaveGame(again);
    // Saving once more compares the whole file at once, which also covers the many values that
    // have no check of their own above. A value that opening altered or lost gives other bytes
    // here.
    EXPECT_EQ(FirstDifference(ReadAll(again), first), "");
}

// A game saved as default.crp counts as the default game: it keeps an empty game name and a
// caption without a file. The test compares with DEFAULT.CRP, which is an ordinary name, both when
// saving and when opening.
TEST_F(GameFileTest, DefaultGameNameClearsTheGameName) {
    gs().GameFileName = "something";
    std::string path = Path("default.crp");
    SaveGame(path);
    EXPECT_EQ(gs().GameFileName, "");
    EXPECT_EQ(gs().MainWindow.Caption, "Kestrova");
    std::string upper = Path("DEFAULT.CRP");
    SaveGame(upper);
    EXPECT_EQ(gs().MainWindow.Caption, "Kestrova (DEFAULT.CRP)");
    ASSERT_TRUE(OpenGame(upper));
    EXPECT_EQ(gs().MainWindow.Caption, "Kestrova (DEFAULT.CRP)")
        << "file names differ by case here";
    EXPECT_EQ(gs().GameFileName, upper);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(gs().MainWindow.Caption, "Kestrova");
    EXPECT_EQ(gs().GameFileName, "");
}

TEST_F(GameFileTest, SavingTheDefaultGameSavesChangedProbabilities) {
    GameState& g = gs();
    // Marks the probabilities as changed but in no file. A game with another name leaves it at
    // that, with an empty name in record 14 and the mark still set; the default game writes them
    // to default.prb beside it.
    g.ProbChanged = -1;
    std::string other = Path("other.crp");
    SaveGame(other);
    EXPECT_EQ(RecordOf<NameRecord>(ReadAll(other), 14).Text(), "");
    EXPECT_EQ(g.ProbChanged, -1);
    std::string path = Path("default.crp");
    SaveGame(path);
    EXPECT_EQ(g.ProbChanged, 0);
    EXPECT_EQ(g.ProbFileName, Path("default.prb"));
    // Record 14 already names the new probability file, so that file has to be written and its
    // name set before the records of the game are put together.
    EXPECT_EQ(RecordOf<NameRecord>(ReadAll(path), 14).Text(), Path("default.prb"));
    // 1280 bytes are five records of 256.
    EXPECT_EQ(ReadAll(Path("default.prb")).size(), 1280u);
}

TEST_F(GameFileTest, SavingOverALongerFileLeavesNoTrace) {
    // 300000 bytes are more than the 110080 of an empty game. A save that wrote over the start of
    // the file without shortening it would leave the size at 300000.
    WriteAll(Path("g.crp"), std::vector<unsigned char>(300000, 0xAB));
    std::string path = Path("g.crp");
    SaveGame(path);
    EXPECT_EQ(ReadAll(path).size(), 110080u);
}

TEST_F(GameFileTest, FailedSaveKeepsTheOldFileAndTheName) {
    std::string path = Path("g.crp");
    SaveGame(path);
    // Set by hand, since the save before cleared it. The name and this mark may change just after
    // the file is written: otherwise a failed save would pass for a saved game.
    gs().GameChanged = -1;
    std::string bad = Path("no such folder/g.crp");
    EXPECT_THROW(SaveGame(bad), RunTimeError);
    EXPECT_EQ(gs().GameFileName, path);
    EXPECT_EQ(gs().GameChanged, -1);
}

// Opens spoiled copies of one good file and checks that a refusal leaves the game in effect alone.
// Tests take a copy of good, change bytes in it and hand it to ExpectRefused, which compares the
// state with the snapshot in before.
class DamagedGameFile : public test::FreshGame {
protected:
    void SetUp() override {
        // The base has to run first: it sets up the fresh state and the folder that the lines
        // below use.
        test::FreshGame::SetUp();
        BuildBusyGame(*this);
        std::string path = Path("good.crp");
        SaveGame(path);
        good = ReadAll(path);
        // The game in effect before the damaged file is opened.
        gs().PlayerNames(2) = "Ann";
        // Taken after the last change to the state, since ExpectRefused demands that later
        // snapshots equal this one byte for byte.
        before = GameFileBytes();
        shown.clear();
    }
    // Opens the bytes and checks that the file was refused with a message and the game
    // in effect is exactly as it was.
    void ExpectRefused(const std::vector<unsigned char>& bytes) {
        // The tests call this in loops, so the message of the previous round has to go before the
        // new one is counted.
        shown.clear();
        EXPECT_FALSE(OpenGameBytes(bytes, Path("damaged.crp")));
        // Ends the function if no message came, because the next line reads the first one.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].options, 0x201);
        EXPECT_EQ(gs().GameFileName, Path("good.crp"));
        // The file may be refused late, after many records were read. An equal snapshot shows that
        // none of the values read by then reached the state.
        EXPECT_EQ(FirstDifference(GameFileBytes(), before), "");
    }
    std::vector<unsigned char> good, before;
};

TEST_F(DamagedGameFile, TruncatedAtAnyLengthIsRefused) {
    // The step of 997 bytes is no multiple of 256, so the cuts fall on different places within the
    // records. The file has 430 + 3 * 467 + 2 = 1833 records or 469248 bytes, which gives 471
    // lengths, the first of them an empty file.
    for (std::size_t length = 0; length < good.size(); length += 997) {
        SCOPED_TRACE(length);
        ExpectRefused(
            std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(length)));
    }
    // The closest case: a single byte is missing from the last record.
    ExpectRefused(std::vector<unsigned char>(good.begin(), good.end() - 1));
    EXPECT_NE(LastErrorText().find("occurred at: Open Game"), std::string::npos);
}

TEST_F(DamagedGameFile, ForeignHeaderIsRefused) {
    std::vector<unsigned char> bytes = good;
    // A wrong first byte makes it a foreign file, while a wrong digit of the format number makes
    // it a game file of another version. The two get different messages, so the name has to be
    // checked apart from the version.
    bytes[0] = 'X';
    ExpectRefused(bytes);
    EXPECT_NE(shown[0].text.find("This is not a Kestrova game file."), std::string::npos);
    bytes = good;
    bytes[34] = '3';  // "... Format 2.3d"
    ExpectRefused(bytes);
    EXPECT_NE(shown[0].text.find("incompatible version"), std::string::npos);
}

TEST_F(DamagedGameFile, OutOfRangeValuesAreRefused) {
    // One value to spoil: the record counts from 1, the offset from 0, and the bytes are given as
    // they stand in the file, lowest first.
    struct Patch {
        const char* what;
        long long record;
        int offset;  // byte in the record
        std::vector<unsigned char> bytes;
    };
    const long long firstSeat = 431;
    // Whole numbers are four bytes long, as in a chip count of 2001 = 0x07D1, written D1 07 00 00.
    // Money amounts are eight bytes and count ten-thousandths: seat 9 is 90000 = 0x15F90, written
    // 90 5F 01 and zeros. Several values lie just outside their range, such as player count 9 for
    // eight seats, so a limit that is off by one shows up.
    const Patch patches[] = {
        {"player count 9", 11, 0, {9, 0, 0, 0}},
        {"shooter -1", 11, 8, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"shooter 9", 11, 8, {9, 0, 0, 0}},
        {"chip count 2001", 11, 76, {0xD1, 0x07, 0, 0}},
        {"selected player 12", 11, 4, {12, 0, 0, 0}},
        {"seat number 9", firstSeat, 0, {0x90, 0x5F, 0x01, 0, 0, 0, 0, 0}},
        {"rail stack 99", firstSeat, 6 * 8, {0x30, 0x1B, 0x0F, 0, 0, 0, 0, 0}},
        {"history position 1051", 426, 24 * 4, {0x1B, 0x04, 0, 0}},
        {"period 5", 424, 7 * 4, {5, 0, 0, 0}},
        {"check style 0", 17, 2 * 8, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"chip seat 0", 430 + 3 * 467 + 1, 0, {0, 0}},
        {"die 7", 11, 8 * 4, {7, 0, 0, 0}},
    };
    for (const Patch& patch : patches) {
        SCOPED_TRACE(patch.what);
        // Each patch starts from the good file again, so the refusal can be put down to this one
        // value.
        std::vector<unsigned char> bytes = good;
        // Record n starts at byte (n - 1) * 256: the chip count in record 11 at offset 76 is byte
        // 10 * 256 + 76 = 2636.
        const std::size_t at = static_cast<std::size_t>(patch.record - 1) * 256 +
                               static_cast<std::size_t>(patch.offset);
        for (std::size_t i = 0; i < patch.bytes.size(); ++i) bytes[at + i] = patch.bytes[i];
        ExpectRefused(bytes);
    }
}

// The point and the point before the roll are 0 or a point number; each die is a face
// 1 to 6. Every other value is refused; every one of these opens.
TEST_F(DamagedGameFile, EveryPointAndEveryFaceOpensAndNothingElse) {
    struct Slot {
        const char* what;
        int offset;  // byte in the game record
        std::vector<int> good;
    };
    const Slot slots[] = {{"point", 5 * 4, {0, 4, 5, 6, 8, 9, 10}},
                          {"point before the roll", 6 * 4, {0, 4, 5, 6, 8, 9, 10}},
                          {"die 1", 8 * 4, {1, 2, 3, 4, 5, 6}},
                          {"die 2", 9 * 4, {1, 2, 3, 4, 5, 6}}};
    // Builds a good file with one whole number of record 11 replaced. That record starts at byte
    // 2560, so the point, at offset 20, lies at 2580. The value goes through unsigned so that the
    // shifts are well defined for -1, which becomes four bytes of 0xFF.
    auto patched = [this](int offset, int value) {
        std::vector<unsigned char> bytes = good;
        const std::size_t at = 10 * 256 + static_cast<std::size_t>(offset);
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] =
                static_cast<unsigned char>(static_cast<unsigned>(value) >> (8 * i));
        return bytes;
    };
    // The refusals have to come before the loop that opens files: a file that opens replaces the
    // game in effect, and then neither the snapshot nor the game name that ExpectRefused compares
    // with would match.
    for (const Slot& slot : slots)
        for (int value = -1; value <= 12; ++value) {
            // Values -1 to 12 are tried, and those on the good list are left for the second loop.
            // For the point this refuses 7, 11 and 12 as well as -1 to 3 without the 0.
            if (std::find(slot.good.begin(), slot.good.end(), value) != slot.good.end()) continue;
            SCOPED_TRACE(::testing::Message() << slot.what << " " << value);
            ExpectRefused(patched(slot.offset, value));
        }
    for (const Slot& slot : slots)
        for (const int value : slot.good) {
            SCOPED_TRACE(::testing::Message() << slot.what << " " << value);
            shown.clear();
            EXPECT_TRUE(OpenGameBytes(patched(slot.offset, value), Path("patched.crp")));
        }
}

// A missing game file is "File not found."; one that is there but is no file to read (a
// folder, a pipe, a device) is told as such, with the reason, at once.
TEST_F(DamagedGameFile, MissingFileIsRefused) {
    // Nobody writes to this pipe, so opening it to read would wait without end. The kind of file
    // has to be found out first, or the test hangs instead of failing.
    ASSERT_EQ(::mkfifo(Path("pipe.crp").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.crp"));
    // A missing file and a missing folder give the same title and text, but different recorded
    // errors, 53 and 76. The ampersand in the first name appears doubled in the text, while the
    // recorded error does not contain the name.
    struct Case {
        std::string path, title, text, error;
    } cases[] = {
        {Path("nowhere & gone.crp"), "Game File Not Found",
         Path("nowhere && gone.crp") + "\r\rFile not found.\r\rCheck path, filename, or device.",
         "File not found, Error #53"},
        {Path("gone/game.crp"), "Game File Not Found",
         Path("gone/game.crp") + "\r\rFile not found.\r\rCheck path, filename, or device.",
         "Path not found, Error #76"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // These exist but are no plain files. /dev/zero gives bytes without end, so a read to the end
    // of the file would not finish.
    for (const std::string& other :
         {Path("pipe.crp"), Path("folder.crp"), std::string("/dev/zero")})
        all.push_back({other, "Unable to Open File",
                       "An error occurred while attempting to open:\r\r" + other +
                           "\r\rThe file could not be read: Path/File access error.\r\rCheck path, "
                           "filename, or device.",
                       "Path/File access error, Error #75"});
    for (const Case& c : all) {
        SCOPED_TRACE(c.path);
        shown.clear();
        EXPECT_FALSE(OpenGame(c.path));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].options, 0x201);
        EXPECT_EQ(LastErrorText(), c.error + "\r occurred at: Open Game");
        // As with damaged files, a file that could not be read leaves the game in effect as it
        // was.
        EXPECT_EQ(FirstDifference(GameFileBytes(), before), "");
    }
}

TEST_F(GameFileTest, BytesAfterTheLastRecordAreNeverLookedAt) {
    std::string path = Path("tail.crp");
    SaveGame(path);
    std::vector<unsigned char> bytes = ReadAll(path);
    // Fills up the file with 0xEE to 4096 bytes past kLargestGameFile. Neither the size nor the
    // odd bytes may lead to a refusal, so the reader has to stop after the records that the counts
    // in the file call for.
    bytes.resize(kLargestGameFile + 4096, 0xEE);
    WriteAll(path, bytes);
    EXPECT_TRUE(OpenGame(path));
}

TEST_F(GameFileTest, OlderLayoutHasNoPopupRecord) {
    GameState& g = gs();
    g.PopupRollFileName = Path("popup.txt");
    std::string path = Path("new.crp");
    SaveGame(path);
    std::vector<unsigned char> bytes = ReadAll(path);
    // The older layout: header without "d" and no record 13.
    bytes.erase(bytes.begin() + 12 * 256, bytes.begin() + 13 * 256);
    // The layout is told by this one header byte. It has to change together with the record: with
    // the "d" still there, the records after the gap would be read one place off.
    bytes[39] = ' ';
    // The name is still set from above and the flag is set here, so both have to be cleared by the
    // opening. An older file has nothing to say about them, and leftovers of the previous game
    // must not stay.
    g.PopupRollFileOn = -1;
    ASSERT_TRUE(OpenGameBytes(bytes, Path("old.crp")));
    EXPECT_EQ(g.PopupRollFileName, "");
    EXPECT_EQ(g.PopupRollFileOn, 0);
}

TEST_F(GameFileTest, FireRowZeroComesBackAsItsDefault) {
    // The file keeps Fire rows 1 to 6; row 0 (no point made) must not keep whatever
    // the previous game had there.
    GameState& g = gs();
    // Remembered from the state rather than written as a number, so the test holds if the default
    // payoff changes.
    const Money defaultWon = g.FirePayoffs(WonAmount, 0);
    // A row that the file does hold, changed from its default, shows that the restoring of row 0
    // does not reset the others.
    g.FirePayoffs(WonAmount, 4) = Money::FromWhole(30);
    std::string path = Path("fire.crp");
    SaveGame(path);
    // Plays the previous game: these two values are in effect when the file is opened and have to
    // be gone afterwards.
    g.FirePayoffs(WonAmount, 0) = Money::FromWhole(7);
    g.FirePayoffs(StakeAmount, 0) = Money::FromWhole(3);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.FirePayoffs(WonAmount, 0), defaultWon);
    EXPECT_EQ(g.FirePayoffs(StakeAmount, 0), Money::FromWhole(1));
    EXPECT_EQ(g.FirePayoffs(WonAmount, 4), Money::FromWhole(30));
}

// The bet units follow the payoffs read. A table unit so large that a bet's unit (six
// of them for Place 6 at 7 to 6) is beyond any amount still opens: the units stay as
// they were and the error is recorded.
TEST_F(GameFileTest, BetUnitsFollowThePayoffsRead) {
    GameState& g = gs();
    // Bet 31 normally pays 9 to 5 with the unit 5. At 3 to 4 the smallest stake with a whole win
    // is 4.
    g.Payoffs(WonAmount, 31) = Money::FromWhole(3);
    g.Payoffs(StakeAmount, 31) = Money::FromWhole(4);
    std::string path = Path("units.crp");
    SaveGame(path);
    // A wrong unit is put in after the save, so the 4 can come just from working it out anew from
    // the payoffs read.
    g.Payoffs(MinimumUnit, 31) = Money::FromWhole(1);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.Payoffs(MinimumUnit, 31), Money::FromWhole(4)) << "3 to 4 pays whole units on 4";

    // Brings back the normal payoffs before the units are noted, since the first half left bet 31
    // at 3 to 4.
    SetDefaults();
    const Money units[] = {g.Payoffs(MinimumUnit, 31), g.Payoffs(MinimumUnit, 33),
                           g.Payoffs(MinimumUnit, 93)};
    // The chip itself still fits: Money counts ten-thousandths in 64 bits and ends near 922
    // million million, and this is 500 million million. Six of them, the unit of Place 6, are 3000
    // million million and overflow.
    g.ChipDenomination(1) = Money::FromWhole(500000000000000LL);
    SaveGame(path);
    // The chip is set back so that the large value found after opening has to come from the file.
    g.ChipDenomination(1) = Money::FromWhole(1);
    LastErrorText().clear();
    ASSERT_TRUE(OpenGame(path)) << (shown.empty() ? std::string() : shown.back().text);
    EXPECT_EQ(g.ChipDenomination(1), Money::FromWhole(500000000000000LL));
    // All three units are unchanged, also that of bet 93: an overflow at one bet must not leave
    // some units new and the others old.
    EXPECT_EQ(g.Payoffs(MinimumUnit, 31), units[0]);
    EXPECT_EQ(g.Payoffs(MinimumUnit, 33), units[1]);
    EXPECT_EQ(g.Payoffs(MinimumUnit, 93), units[2]);
    EXPECT_EQ(LastErrorText(), "Overflow, Error #6\r occurred at: Open Game");
}

// What opening a game corrects, derives or leaves as read, setting by setting.
TEST_F(GameFileTest, OpeningCorrectsSettings) {
    GameState& g = gs();
    MainWindowState& w = g.MainWindow;
    // Sets the denominations from number 1 on, in the order of the list. Both helpers expect five
    // values, one for each chip.
    const auto denominations = [&g](std::initializer_list<double> values) {
        int i = 1;
        for (double v : values) g.ChipDenomination(i++) = Money::FromDouble(v);
    };
    const auto denominationsAre = [&g](std::initializer_list<double> values) {
        int i = 1;
        for (double v : values)
            if (g.ChipDenomination(i++) != Money::FromDouble(v)) return false;
        return true;
    };
    // One correction: saved puts an odd value into the state, and opened tells whether the state
    // is right after the file was read. The functions refer to the state and run when the loop
    // calls them, not when the table is built.
    struct Case {
        const char* what;
        std::function<void()> saved;
        std::function<bool()> opened;
    };
    // Many of the rows come in pairs around a limit, one value that is corrected and a near one
    // that stays, such as key-in spots 83 and 84 or 104 and 105. A new limit needs both.
    const Case cases[] = {
        {"language 7 gives English", [&] { g.Language = 7; }, [&] { return g.Language == 0; }},
        {"language -1 gives English", [&] { g.Language = -1; }, [&] { return g.Language == 0; }},
        {"language 5 stays", [&] { g.Language = 5; }, [&] { return g.Language == 5; }},
        {"language 6 gives English", [&] { g.Language = 6; }, [&] { return g.Language == 0; }},
        {"info tips 9 give 0", [&] { g.InfoTips = 9; }, [&] { return g.InfoTips == 0; }},
        {"info tips 4 stay", [&] { g.InfoTips = 4; }, [&] { return g.InfoTips == 4; }},
        {"font size 20 gives 13", [&] { g.BaseFontSize = 20; },
         [&] { return g.BaseFontSize == 13; }},
        {"font size 3 gives 9", [&] { g.BaseFontSize = 3; }, [&] { return g.BaseFontSize == 9; }},
        {"font size 9 stays", [&] { g.BaseFontSize = 9; }, [&] { return g.BaseFontSize == 9; }},
        {"a zero denomination restores all five",
         [&] {
             // One bad denomination replaces the whole set, not just itself. In the next case 2,
             // 10, 50 and 200 are valid and still give way to 1, 5, 25 and 100.
             denominations({1, 0, 25, 100, 500});
         },
         [&] {
             return denominationsAre({1, 5, 25, 100, 500});
         }},
        {"a negative last denomination restores all five",
         [&] {
             denominations({2, 10, 50, 200, -1});
         },
         [&] {
             return denominationsAre({1, 5, 25, 100, 500});
         }},
        {"positive denominations stay",
         [&] {
             denominations({0.25, 2, 10, 50, 1000});
         },
         [&] {
             return denominationsAre({0.25, 2, 10, 50, 1000});
         }},
        {"graph scale 0 gives 0.2, base scale 0 then too",
         [&] { g.LastBRGraphScale = g.LastBRGraphBaseScale = Money(); },
         [&] {
             // The order of the two corrections matters: the scale is raised from 0 to 0.2 first,
             // and the base scale then takes the corrected scale. The other way round the base
             // scale would stay at 0.
             return g.LastBRGraphScale == Money::FromDouble(0.2) &&
                    g.LastBRGraphBaseScale == Money::FromDouble(0.2);
         }},
        {"base scale -1 gives the scale",
         [&] {
             g.LastBRGraphScale = Money::FromWhole(5);
             g.LastBRGraphBaseScale = Money::FromWhole(-1);
         },
         [&] {
             return g.LastBRGraphScale == Money::FromWhole(5) &&
                    g.LastBRGraphBaseScale == Money::FromWhole(5);
         }},
        {"graph top and Auto-Stop as read",
         [&] {
             // These two amounts are taken without a check, so negative values have to come
             // through unchanged.
             g.LastBRGraphTop = Money::FromWhole(-50);
             g.AutoStopRolls = Money::FromWhole(-3);
         },
         [&] {
             return g.LastBRGraphTop == Money::FromWhole(-50) &&
                    g.AutoStopRolls == Money::FromWhole(-3);
         }},
        {"delay 400 gives 300", [&] { g.AutoRollDelay = Money::FromWhole(400); },
         [&] { return g.AutoRollDelay == Money::FromWhole(300); }},
        {"delay -5 gives 0", [&] { g.AutoRollDelay = Money::FromWhole(-5); },
         [&] { return g.AutoRollDelay == Money(); }},
        {"delay 12.5 stays", [&] { g.AutoRollDelay = Money::FromDouble(12.5); },
         [&] { return g.AutoRollDelay == Money::FromDouble(12.5); }},
        {"key-in spot 90 gives 1", [&] { w.EnterBetTag = "90"; },
         [&] { return w.EnterBetTag == "1"; }},
        {"key-in spot 0 gives 1", [&] { w.EnterBetTag = "0"; },
         [&] { return w.EnterBetTag == "1"; }},
        {"key-in spot 84 gives 1", [&] { w.EnterBetTag = "84"; },
         [&] { return w.EnterBetTag == "1"; }},
        {"key-in spot 105 gives 1", [&] { w.EnterBetTag = "105"; },
         [&] { return w.EnterBetTag == "1"; }},
        {"key-in spot 83 stays", [&] { w.EnterBetTag = "83"; },
         [&] { return w.EnterBetTag == "83"; }},
        {"key-in spot 101 stays", [&] { w.EnterBetTag = "101"; },
         [&] { return w.EnterBetTag == "101"; }},
        {"key-in spot 104 stays", [&] { w.EnterBetTag = "104"; },
         [&] { return w.EnterBetTag == "104"; }},
        {"box size 7 gives 2", [&] { g.StatusBoxSizeIndex = 7; },
         [&] { return g.StatusBoxSizeIndex == 2; }},
        {"box size -1 gives 2", [&] { g.StatusBoxSizeIndex = -1; },
         [&] { return g.StatusBoxSizeIndex == 2; }},
        {"box size 3 stays", [&] { g.StatusBoxSizeIndex = 3; },
         [&] { return g.StatusBoxSizeIndex == 3; }},
        {"check marks: nonzero is checked",
         [&] {
             // Three different nonzero values, one of them negative, all have to end as -1.
             w.mnuAutoSize = 5;
             w.mnuKeyInBetAmounts = 1;
             w.mnuDisplayBetAmounts = -7;
         },
         [&] {
             return w.mnuAutoSize == -1 && w.mnuKeyInBetAmounts == -1 &&
                    w.mnuDisplayBetAmounts == -1;
         }},
        {"the key-in box shows with its check mark",
         [&] {
             // The two are set against each other on purpose: the check mark decides, and the
             // visible flag is brought into line with it.
             w.mnuKeyInBetAmounts = -1;
             w.EnterBetVisible = 0;
         },
         [&] { return w.EnterBetVisible == -1; }},
        {"the key-in box hides without it",
         [&] {
             w.mnuKeyInBetAmounts = 0;
             w.EnterBetVisible = -1;
         },
         [&] { return w.EnterBetVisible == 0; }},
        {"layout 96 checks the third placement item",
         [&] {
             g.StatusBoxLayout = 96;
             // All five items start checked, so opening has to clear the wrong ones as well as set
             // the right one.
             w.mnuStatusView.Fill(-1);
         },
         [&] {
             return w.mnuStatusView(0) == 0 && w.mnuStatusView(1) == 0 &&
                    w.mnuStatusView(2) == -1 && w.mnuStatusView(3) == 0 && w.mnuStatusView(4) == 0;
         }},
        // Layouts 94 and 98 check the first and the last placement item, 93 none.
        {"layouts 93, 94 and 98", [] {},
         [&] {
             // The item is the layout less 94: 94 gives item 0 and 98 gives item 4. For 93 no item
             // may be checked, and -1 matches none of the indexes 0 to 4.
             for (const auto& [layout, item] : {std::pair{94, 0}, {98, 4}, {93, -1}}) {
                 // The surrounding loop saves and opens once for each row of the table, so the
                 // three layouts make their own rounds here, each from the defaults.
                 SetDefaults();
                 g.StatusBoxLayout = layout;
                 w.mnuStatusView.Fill(-1);
                 std::string layoutPath = Path("layout.crp");
                 SaveGame(layoutPath);
                 if (!OpenGame(layoutPath)) return false;
                 for (int i = 0; i <= 4; ++i)
                     if (w.mnuStatusView(i) != (i == item ? -1 : 0)) return false;
             }
             return true;
         }},
        {"the key-in box sits 11 pixels up and left of its spot of the selected seat",
         [&] {
             g.SelectedPlayer = 2;
             w.EnterBetTag = "33";
             // Expected are 200 - 11 = 189 and 150 - 11 = 139. Spot 1 of the same seat is put at
             // 0, 0, so a box placed at that spot would end up elsewhere and fail.
             g.ChipSpotX(2, 33) = 200;
             g.ChipSpotY(2, 33) = 150;
             g.ChipSpotX(2, 1) = g.ChipSpotY(2, 1) = 0;
             w.EnterBetLeft = w.EnterBetTop = 0;
         },
         [&] { return w.EnterBetLeft == 189 && w.EnterBetTop == 139; }},
        {"layout 99 checks none",
         [&] {
             g.StatusBoxLayout = 99;
             w.mnuStatusView.Fill(-1);
         },
         [&] {
             for (int i = 0; i <= 4; ++i)
                 if (w.mnuStatusView(i) != 0) return false;
             return g.StatusBoxLayout == 99;
         }},
        {"permissions: nonzero is -1",
         [&] {
             g.AllowReset(2) = 3;
             g.AllowAct4Others(5) = 1;
             g.AllowActProb(8) = 0;
         },
         [&] {
             return g.AllowReset(2) == -1 && g.AllowAct4Others(5) == -1 && g.AllowActProb(8) == 0;
         }},
        {"automatic printing is never taken", [&] { g.BankrollAutoPrint = -1; },
         [&] { return g.BankrollAutoPrint == 0; }},
        {"the roll file's anchor is its next roll",
         [&] {
             // The anchor is given a value that differs from the next roll, so the result shows
             // which of the two wins.
             g.RollFileNextRoll = 17;
             g.RollFileAnchor = 3;
         },
         [&] { return g.RollFileAnchor == 17 && g.RollFileNextRoll == 17; }},
        {"the template keeps leading blanks only", [&] { g.RollPrintTemplate = "  Roll# Total  "; },
         [&] { return g.RollPrintTemplate == "  Roll# Total"; }},
        {"the dice total is the dice",
         [&] {
             g.Die1 = 2;
             g.Die2 = 5;
             // A total that does not fit the dice: 2 + 5 = 7 has to replace the 3.
             g.DiceTotal = 3;
         },
         [&] { return g.DiceTotal == 7; }},
        {"the angle's cosine and sine",
         [&] {
             g.TableAngle = 90;
             g.TableCos = 1;
             g.TableSin = 0;
         },
         [&] { return std::fabs(g.TableCos) < 1e-12 && g.TableSin == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults, or the odd values of the one before would go into
        // its file.
        SetDefaults();
        c.saved();
        std::string path = Path("odd.crp");
        SaveGame(path);
        // These cases also spoil values that the save does not carry, so they are spoiled again
        // just before opening. The cases are found by their text, which is compared as std::string
        // because == on two char pointers compares addresses. Whoever rewords one of these titles
        // has to change it here too.
        if (c.what == std::string("the dice total is the dice") ||
            c.what == std::string("the angle's cosine and sine") ||
            c.what == std::string(
                          "the key-in box sits 11 pixels up and left of its spot of the selected "
                          "seat"))
            c.saved();  // values the file does not hold, set again before opening
        ASSERT_TRUE(OpenGame(path));
        EXPECT_TRUE(c.opened());
    }
}

TEST_F(GameFileTest, SettleOptionsAreCorrected) {
    // The player is seated first because an empty seat gets no block in the file.
    Seat(*this, 3, "Cy", "10");
    GameState& g = gs();
    // The same -4 gives two results: option 5 keeps the amount without its sign, 4, while option 6
    // falls back to zero.
    g.SettleAmount(3, 5) = Money::FromWhole(-4);
    g.SettleAmount(3, 6) = Money::FromWhole(-4);
    // An operator outside its range, 4 here and -1 below, becomes 0. Units of 7 and 9 become zero
    // as well.
    g.SettleOperator(3, 9) = 4;
    g.SettleUnits(3, 7) = Money::FromWhole(7);
    // The last option, 12, is checked like the others.
    g.SettleAmount(3, 12) = Money::FromWhole(-2);
    g.SettleOperator(3, 12) = -1;
    g.SettleUnits(3, 12) = Money::FromWhole(9);
    g.SettleUnits(3, 11) = Money::FromWhole(6);
    std::string path = Path("settle.crp");
    SaveGame(path);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.SettleAmount(3, 5), Money::FromWhole(4));
    EXPECT_EQ(g.SettleAmount(3, 6), Money());
    EXPECT_EQ(g.SettleOperator(3, 9), 0);
    EXPECT_EQ(g.SettleUnits(3, 7), Money());
    EXPECT_EQ(g.SettleAmount(3, 12), Money());
    EXPECT_EQ(g.SettleOperator(3, 12), 0);
    EXPECT_EQ(g.SettleUnits(3, 12), Money());
    EXPECT_EQ(g.SettleUnits(3, 11), Money::FromWhole(6)) << "6 is the last units code kept";
}

TEST_F(GameFileTest, NamedFilesThatAreGoneGiveNoticesAndLoadingGoesOn) {
    GameState& g = gs();
    Seat(*this, 1, "Ann", "10");
    // This file is never created, so the roll position 9 and the last roll 8 belong to nothing and
    // have to go back to the start together with the recorder mode.
    g.DiceRollFileName = Path("rolls.dce");
    g.RollFileNextRoll = 9;
    g.RollFileLastRoll = 8;
    g.RecorderMode = 1;
    g.SessionsLogFileName(1) = Path("elsewhere/ann.slg");
    std::string path = Path("files.crp");
    SaveGame(path);
    shown.clear();
    ASSERT_TRUE(OpenGame(path));
    // Two missing files give two notices, in the order in which the files are opened again: dice
    // rolls first, then the sessions logs.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Missing Dice Roll File");
    EXPECT_EQ(g.DiceRollFileName, "");
    // The recorder is off, at roll 1.
    EXPECT_EQ(g.RollFileNextRoll, 1);
    EXPECT_EQ(g.RollFileLastRoll, 0);
    EXPECT_EQ(g.RollFileAnchor, 1);
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(shown[1].title, "Sessions Log Not Found");
    // The log falls back to the player's own name in lower case, in the folder of the test and not
    // in the missing one.
    EXPECT_EQ(g.SessionsLogFileName(1), Path("ann.slg"));
}

// A game with a dark window background tells a missing file in light text: the window
// text colours follow the backgrounds before the notices are shown.
TEST_F(GameFileTest, NoticesOfTheNamedFilesShowOnTheGamesOwnBackground) {
    GameState& g = gs();
    InstallContrastColourHooks();
    Seat(*this, 1, "Ann", "10");
    g.SessionsLogFileName(1) = Path("elsewhere/ann.slg");
    g.ColorTable(47) = Rgb(0, 0, 54);  // a dark second window background
    std::string path = Path("dark.crp");
    SaveGame(path);
    // Puts a light background back and derives the text colour from it. The next line makes sure
    // that the text is black to begin with, so white can come just from the game that is opened.
    g.ColorTable(47) = Rgb(255, 255, 255);
    SetContrastColors();
    ASSERT_EQ(g.Back2TextColor, Rgb(0, 0, 0));
    // The text colour the box would take, read as it opens.
    std::vector<Colour> textColours;
    // Notes the text colour at the moment a message is shown. A look at the state after OpenGame
    // would not do, since the colour would be right by then even if it was set after the notice.
    class Port : public MessagePort {
    public:
        explicit Port(std::vector<Colour>& seen) : seen_(seen) {}
        MessageReply Show(const MessageRequest&) override {
            seen_.push_back(gs().Back2TextColor);
            return MessageReply{};
        }

    private:
        std::vector<Colour>& seen_;
    };
    ports().SetMessage(std::make_unique<Port>(textColours));
    ASSERT_TRUE(OpenGame(path));
    // The missing sessions log is the one notice, so one colour is expected.
    ASSERT_EQ(textColours.size(), 1u);
    EXPECT_EQ(textColours[0], Rgb(255, 255, 255));
}

TEST_F(GameFileTest, WindowPlacesComeBackOnlyWithTheDefaultGame) {
    GameState& g = gs();
    g.MainWindow.Top = 120;
    g.MainWindow.StatusLeft(3) = 44;
    g.MainWindow.StatusTop(8) = 55;
    g.SummaryFormCount = 3;
    g.SummaryFormLeft = 900;
    g.LastRollTotalsSplit = 0.5f;
    g.SavedViews(9, 3) = -17;
    // The same state is saved under an ordinary name and under the default name, so any difference
    // after opening comes from the name and not from the contents.
    std::string user = Path("user.crp");
    SaveGame(user);
    std::string standard = Path("default.crp");
    SaveGame(standard);

    std::vector<bool> restored;
    // Notes the argument of each call, so the end of the test can check how often and with which
    // kind of game the windows were restored.
    hooks().RestoreWindows = [&](bool defaultGame) { restored.push_back(defaultGame); };
    // Changes the values after both saves. The window places below then tell a file that was read
    // from one that was passed over: 1 has to stay after the user's game and 900 to come back with
    // the default game.
    g.MainWindow.StatusLeft(3) = 0;
    g.MainWindow.StatusTop(8) = 0;
    g.SummaryFormLeft = 1;
    g.LastRollTotalsSplit = 0.25f;
    g.SavedViews(9, 3) = 0;
    ASSERT_TRUE(OpenGame(user));
    EXPECT_EQ(g.MainWindow.StatusLeft(3), 44) << "status boxes come back from every game";
    EXPECT_EQ(g.MainWindow.StatusTop(8), 55);
    EXPECT_EQ(g.SummaryFormLeft, 1);
    EXPECT_EQ(g.LastRollTotalsSplit, 0.25f);
    EXPECT_EQ(g.SavedViews(9, 3), 0);
    // The file was saved with three summary windows, but an ordinary game marks none to be opened
    // again.
    EXPECT_EQ(g.SavedOpenWindows.Summary, 0);

    ASSERT_TRUE(OpenGame(standard));
    EXPECT_EQ(g.SummaryFormLeft, 900);
    EXPECT_EQ(g.LastRollTotalsSplit, 0.5f);
    EXPECT_EQ(g.SavedViews(9, 3), -17);
    // The place of the main window comes back twice, as its own top and as the top kept for the
    // crap table form.
    EXPECT_EQ(g.CrapTableFormTop, 120);
    EXPECT_EQ(g.MainWindow.Top, 120);
    std::string again = Path("again.crp");
    SaveGame(again);
    std::string first = Path("first.crp");
    // Opens the default game a second time and saves it again. Equal files show that a round of
    // opening and saving has settled and does not move the windows a little further each time.
    ASSERT_TRUE(OpenGame(standard));
    SaveGame(first);
    EXPECT_EQ(FirstDifference(ReadAll(first), ReadAll(again)), "");
    EXPECT_EQ(g.SavedOpenWindows.Summary, 3);
    EXPECT_EQ(g.SummaryFormCount, 3) << "the live count is the windows' own";
    // One entry for each opening: the user's game first, then the default game twice.
    EXPECT_EQ(restored, (std::vector<bool>{false, true, true}));
}

// The default game keeps which of the four windows of the main record were open, each in
// its own slot, for the windows to open again.
TEST_F(GameFileTest, TheDefaultGameKeepsEachWindowToOpenAgain) {
    // Members are named through pointers, so one loop can set and check each window. The first
    // pointer is the flag of the live window, the second the mark read from the file.
    struct Case {
        const char* name;
        std::int32_t GameState::*open;
        std::int32_t WindowsToReopen::*saved;
    } cases[] = {
        {"dice roll files", &GameState::DiceRollFilesFormOpen, &WindowsToReopen::DiceRollFiles},
        {"auto play", &GameState::AutoPlayFormOpen, &WindowsToReopen::AutoPlay},
        {"auto bet", &GameState::AutoBetFormOpen, &WindowsToReopen::AutoBet},
        {"roll pad", &GameState::RYONFormOpen, &WindowsToReopen::RYON},
    };
    GameState& g = gs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one window is open in each round. With all four open at once, two swapped slots
        // would not show.
        for (const Case& other : cases) g.*other.open = 0;
        g.*c.open = -1;
        std::string standard = Path("default.crp");
        SaveGame(standard);
        // Both the live flag and the marks are cleared, so the mark found below has to come from
        // the file.
        g.*c.open = 0;
        g.SavedOpenWindows = WindowsToReopen{};
        ASSERT_TRUE(OpenGame(standard));
        // Checks all four marks and not just the one that was set: -1 for this round's window, 0
        // for the others.
        for (const Case& other : cases)
            EXPECT_EQ(g.SavedOpenWindows.*other.saved, &other == &c ? -1 : 0) << other.name;
    }
}

// The default game's second window record: each window's open flag or count, then its
// top, left, height and width, from the group's first slot; read back, the count is the
// mark to open it again and the place comes back.
TEST_F(GameFileTest, EveryWindowOfTheSecondWindowRecordHasItsOwnSlots) {
    // One window in the record: slot is the place of its count, and top, left, height and width
    // take the four after it. The height comes before the width, unlike the usual order.
    struct Group {
        const char* name;
        int slot;
        std::int32_t GameState::*live;
        std::int32_t WindowsToReopen::*saved;
        float GameState::*top;
        float GameState::*left;
        float GameState::*height;
        float GameState::*width;
    };
    // A window's fields are named from its name; `live` is its open flag or count.
#define KV_GROUP(label, Name, live, slot)                                                        \
    Group {                                                                                      \
        label, slot, &GameState::Name##Form##live, &WindowsToReopen::Name,                       \
            &GameState::Name##FormTop, &GameState::Name##FormLeft, &GameState::Name##FormHeight, \
            &GameState::Name##FormWidth                                                          \
    }
    // The first slots are five apart, with one step of six: roll totals use 20 to 24, and slot 25
    // holds the split of that window, so roll freqs start at 26. The last window ends at 51 + 4 =
    // 55, within the 64 singles of a record.
    const Group groups[] = {
        KV_GROUP("sessions", Sessions, Open, 0),
        KV_GROUP("events log", EventsLog, Open, 5),
        KV_GROUP("summary", Summary, Count, 10),
        KV_GROUP("bankroll", Bankroll, Count, 15),
        KV_GROUP("roll totals", RollTotals, Count, 20),
        KV_GROUP("roll freqs", RollFreqs, Count, 26),
        KV_GROUP("bet results", BetResults, Count, 31),
        KV_GROUP("bet trends", BetTrends, Count, 36),
        KV_GROUP("check stacks", CheckStacks, Count, 41),
        KV_GROUP("hands", Hands, Count, 46),
        KV_GROUP("hot keys", HotKeys, Open, 51),
    };
#undef KV_GROUP
    GameState& g = gs();
    // The number of the group makes the values distinct: the third, summary, gets count 3 and the
    // places 3001 to 3004. A swap between windows or between two fields of one window therefore
    // fails, and the message shows where the number belongs. Singles hold numbers of this size
    // exactly, so EXPECT_EQ will do.
    int k = 0;
    for (const Group& group : groups) {
        ++k;
        g.*group.live = k;
        g.*group.top = 1000.0f * k + 1;
        g.*group.left = 1000.0f * k + 2;
        g.*group.height = 1000.0f * k + 3;
        g.*group.width = 1000.0f * k + 4;
    }
    g.LastRollTotalsSplit = 0.5f;
    std::string standard = Path("default.crp");
    SaveGame(standard);
    // Looks at the file itself before it is opened. Writing and reading with the same wrong slot
    // would cancel out, and the round trip below would not notice.
    const auto record = RecordOf<SinglesRecord>(ReadAll(standard), 3);
    k = 0;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        ++k;
        EXPECT_EQ(record.Get(group.slot), static_cast<float>(k));
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(record.Get(group.slot + i), 1000.0f * k + i) << i;
    }
    EXPECT_EQ(record.Get(25), 0.5f);

    // Clears the live values, so that the places have to come back from the file and the counts
    // can be seen to stay at 0.
    for (const Group& group : groups) {
        g.*group.top = g.*group.left = g.*group.height = g.*group.width = 0;
        g.*group.live = 0;
    }
    g.SavedOpenWindows = WindowsToReopen{};
    ASSERT_TRUE(OpenGame(standard));
    k = 0;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        ++k;
        EXPECT_EQ(g.SavedOpenWindows.*group.saved, k);
        EXPECT_EQ(g.*group.live, 0) << "the live count is the windows' own";
        EXPECT_EQ(g.*group.top, 1000.0f * k + 1);
        EXPECT_EQ(g.*group.left, 1000.0f * k + 2);
        EXPECT_EQ(g.*group.height, 1000.0f * k + 3);
        EXPECT_EQ(g.*group.width, 1000.0f * k + 4);
    }
}

TEST_F(GameFileTest, StoredLogPathsMustNameLogs) {
    GameState& g = gs();
    Seat(*this, 4, "Ann", "10");
    // The file exists, so what is tested is not a missing log but one that does not look like a
    // log. It has neither the ending of a sessions log nor an index beside it.
    std::ofstream(Path("precious.txt")) << "not a log";
    std::ofstream(Path("events.txt")) << "a log";
    // An events log is known by the index of the same name with the ending .ref; an empty one is
    // enough here.
    std::ofstream(Path("events.ref")) << "";
    g.SessionsLogFileName(4) = Path("precious.txt");
    g.EventsLogFileName = Path("precious.txt");
    std::string path = Path("paths.crp");
    SaveGame(path);
    shown.clear();
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.SessionsLogFileName(4), Path("ann.slg"));
    EXPECT_EQ(g.EventsLogFileName, g.ProgramFolder + "Events Log.txt");
    // Each of the two replaced paths gives its own notice.
    EXPECT_EQ(shown.size(), 2u);

    g.EventsLogFileName = Path("events.txt");
    SaveGame(path);
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(g.EventsLogFileName, Path("events.txt")) << "an events log with its line index";
}

TEST_F(GameFileTest, NamedFileNotices) {
    GameState& g = gs();
    Seat(*this, 4, "Ann", "10");
    // A NUL byte: the file is no text, so it cannot be read as a script.
    std::ofstream(Path("script.txt")) << std::string("x\0y", 3);
    std::ofstream(Path("events.txt")) << "x";
    g.AutoBetFileName(4) = Path("script.txt");
    g.AutoBetOutputFileName(4) = Path("out.txt");
    g.EventsLogFileName = Path("events.txt");
    SaveProbabilityFile(Path("p.prb"));
    std::string path = Path("named.crp");
    SaveGame(path);
    // Removed after the save, because the save has to find them in use. The script stays, but it
    // cannot be read as text.
    std::filesystem::remove(Path("events.txt"));
    std::filesystem::remove(Path("p.prb"));

    shown.clear();
    ASSERT_TRUE(OpenGame(path));
    // Three notices in a fixed order: probabilities, events log, then the auto-bet file of the
    // player.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Missing Probability File");
    EXPECT_EQ(shown[1].title, "Missing Events Log");
    EXPECT_EQ(g.EventsLogFileName, g.ProgramFolder + "Events Log.txt");
    EXPECT_EQ(shown[2].title, "Unable to Open File");
    EXPECT_EQ(shown[2].text, "An error occurred while attempting to load Ann's auto-bet file:\r\r" +
                                 Path("script.txt"));
    EXPECT_EQ(g.AutoBetFileName(4), "");
    EXPECT_EQ(g.AutoBetOutputFileName(4), Path("out.txt"))
        << "read back after the script was cleared";

    // Now the script is gone as well, which gives another title than a script that is there but
    // cannot be loaded. The saved game still names the other missing files, so their notices come
    // again before this one and only the last is checked.
    std::filesystem::remove(Path("script.txt"));
    shown.clear();
    ASSERT_TRUE(OpenGame(path));
    EXPECT_EQ(shown.back().title, "Auto-Bet File Not Found");
}

// Each named file that is gone or changed since the save: one notice, worded as the
// table of files reopened gives it, OK only, help topic 105; loading goes on.
TEST_F(GameFileTest, EveryNoticeOfANamedFile) {
    GameState& g = gs();
    // Moves the time of the last change two hours on and leaves the contents alone. A file
    // therefore counts as changed by its time, and the step is wide enough for coarse file times.
    const auto later = [this](const std::string& name) {
        namespace fs = std::filesystem;
        fs::last_write_time(Path(name), fs::last_write_time(Path(name)) + std::chrono::hours(2));
    };
    // The two functions stand on either side of the save: before names and creates the file, after
    // removes it, ages it or adds another one.
    struct Case {
        const char* what;
        std::function<void()> before;  // sets the game up before it is saved
        std::function<void()> after;   // changes the files after the save
        std::string title, text;
    };
    const std::string rolls = Path("rolls.rll"), prob = Path("p.prb"), events = Path("events.txt"),
                      script = Path("script.txt"), log = Path("elsewhere.slg");
    const Case cases[] = {
        {"dice roll file gone",
         [&] {
             std::ofstream(rolls) << "x";
             g.DiceRollFileName = rolls;
         },
         [&] { std::filesystem::remove(rolls); }, "Missing Dice Roll File",
         "The following Dice Roll file (that was in use when this game was saved) was not "
         "found:\r\r" +
             rolls},
        {"dice roll file changed",
         [&] {
             std::ofstream(rolls) << "x";
             g.DiceRollFileName = rolls;
         },
         [&] { later("rolls.rll"); }, "Altered Dice Roll File",
         "The following Dice Roll file (that was in use when this game was saved) has been "
         "changed:\r\r" +
             rolls},
        {"probability file gone", [&] { SaveProbabilityFile(prob); },
         [&] { std::filesystem::remove(prob); }, "Missing Probability File",
         "The following Probability file (that was in use when this game was saved) was not "
         "found:\r\r" +
             prob},
        {"probability file changed", [&] { SaveProbabilityFile(prob); }, [&] { later("p.prb"); },
         "Altered Probability File",
         "The following Probability file (that was in use when this game was saved) has been "
         "changed:\r\r" +
             prob},
        {"events log gone",
         [&] {
             std::ofstream(events) << "x";
             g.EventsLogFileName = events;
         },
         [&] { std::filesystem::remove(events); }, "Missing Events Log",
         "The following Events Log (that was open when this game was saved) was not found.\r\r" +
             events},
        {"script gone",
         [&] {
             // The script is put at seat 4, where Ann sits, because the notice starts with the
             // player's name.
             std::ofstream(script) << "x";
             g.AutoBetFileName(4) = script;
         },
         [&] { std::filesystem::remove(script); }, "Auto-Bet File Not Found",
         "Ann's auto-bet file was not found:\r\r" + script},
        {"script changed",
         [&] {
             std::ofstream(script) << "x";
             g.AutoBetFileName(4) = script;
         },
         [&] { later("script.txt"); }, "Auto-Bet File Changed",
         "Ann's auto-Bet file has been changed:\r\r" + script},
        {"sessions log gone, a new one instead", [&] { g.SessionsLogFileName(4) = log; }, [] {},
         "Sessions Log Not Found",
         "The following Sessions Log for Ann was not found: \r\r" + log +
             "\r\rThe following new Sessions Log will be created and opened instead:\r\r" +
             Path("ann.slg")},
        {"sessions log gone, the player's own instead", [&] { g.SessionsLogFileName(4) = log; },
         [&] { std::ofstream(Path("ann.slg")) << "x"; }, "Sessions Log Not Found",
         "The following Sessions Log for Ann was not found: \r\r" + log +
             "\r\rThe following existing Sessions Log will be opened instead:\r\r" +
             Path("ann.slg")},
    };
    Seat(*this, 4, "Ann", "10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the earlier cases left in the state, or their missing files would add
        // notices to the one expected. Ann's own log is named but removed; a missing log under
        // that name gives no notice.
        g.DiceRollFileName.clear();
        g.ProbFileName.clear();
        g.EventsLogFileName.clear();
        g.AutoBetFileName(4).clear();
        g.SessionsLogFileName(4) = Path("ann.slg");
        std::filesystem::remove(Path("ann.slg"));
        // The order is the point of the test: name the file, save, change the file, clear the
        // messages, open.
        c.before();
        std::string path = Path("named.crp");
        SaveGame(path);
        c.after();
        shown.clear();
        ASSERT_TRUE(OpenGame(path));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].options, 0x1);
        EXPECT_EQ(shown[0].helpId, 105);
        // The name still being there shows that the notice did not stop the opening.
        EXPECT_EQ(g.PlayerNames(4), "Ann") << "loading went on";
    }
}

}  // namespace
}  // namespace kv
