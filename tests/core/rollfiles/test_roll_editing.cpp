#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_cap.h"
#include "rollfiles/roll_block_moves.h"
#include "rollfiles_fixture.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;

class RollEditingTest : public test::RollFilesGame {
public:
    // The model of the file, and the checks after each command.
    Bytes model;
    void Open(std::size_t n) {
        model = Rolls(n);
        OpenRolls(model, "rolls.rol", 20, 1);
    }
    void ExpectFile(const char* what) {
        EXPECT_EQ(rollListView().total, static_cast<std::int64_t>(model.size())) << what;
        const Bytes bytes = FileBytes();
        ASSERT_EQ(bytes.size(), model.size()) << what;
        EXPECT_TRUE(bytes == model) << what;
    }
};

TEST_F(RollEditingTest, PadEntriesInsertOrReplaceAtTheNextRoll) {
    Open(20);
    GameState& g = gs();
    g.RollEntryMode = 1;  // Replace at 5: the total stays 20, the next roll is 6
    Select(5, 5);
    EXPECT_TRUE(EnterRoll(2, 6));
    model[4] = 200;
    ExpectFile("replace");
    EXPECT_EQ(g.RollFileNextRoll, 6);
    EXPECT_EQ(g.RollFileAnchor, 6);
    EXPECT_EQ(CountSelectedRolls(), 1);
    g.RollEntryMode = 0;  // Insert at 5: the former rolls 5 to 20 become 6 to 21
    Select(5, 5);
    EXPECT_TRUE(EnterRoll(3, 3));
    model.insert(model.begin() + 4, 108);
    ExpectFile("insert");
    EXPECT_EQ(g.RollFileNextRoll, 6);
    for (int mode : {0, 1}) {  // at total + 1 both modes append
        g.RollEntryMode = mode;
        Select(static_cast<std::int32_t>(model.size() + 1),
               static_cast<std::int32_t>(model.size() + 1));
        EXPECT_TRUE(EnterRoll(6, 6));
        model.push_back(216);
        ExpectFile("append");
    }
    // Without a file the pad refuses with text 11.
    CloseDiceRollFileCommand();
    EXPECT_FALSE(EnterRoll(1, 1));
    EXPECT_EQ(shown.back().text, "You need to open a file first.");
    EXPECT_EQ(shown.back().title, "Record Dice Rolls");
}

// An entry at every kind of position in a file of 20 rolls, in both modes: Insert makes
// room whenever the next roll is a roll of the file (the first, one inside, the last), so
// the rolls from there on move one place on; Replace writes over that roll; at total + 1
// both append. The next roll moves one on and is the selection alone.
TEST_F(RollEditingTest, EveryEntryPositionInBothModes) {
    struct Case {
        std::int32_t mode, next;
        bool grows;
    };
    const Case cases[] = {{0, 1, true},  {0, 5, true},  {0, 20, true},  {0, 21, true},
                          {1, 1, false}, {1, 5, false}, {1, 20, false}, {1, 21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.mode == 0 ? "Insert" : "Replace") << " at " << c.next);
        Open(20);
        GameState& g = gs();
        g.RollEntryMode = c.mode;
        Select(c.next, c.next);
        EXPECT_TRUE(EnterRoll(4, 1));  // 4 x 4 + 1 x 32
        const auto at = model.begin() + (c.next - 1);
        if (c.mode == 0 || c.next == 21)
            model.insert(at, 48);
        else
            *at = 48;
        EXPECT_EQ(model.size(), c.grows ? 21u : 20u);
        ExpectFile("entry");
        EXPECT_EQ(g.RollFileNextRoll, c.next + 1);
        EXPECT_EQ(g.RollFileAnchor, c.next + 1);
        // The roll after the entry, when there is one, is the selection.
        EXPECT_EQ(CountSelectedRolls(),
                  c.next + 1 <= static_cast<std::int32_t>(model.size()) ? 1 : 0);
    }
}

TEST_F(RollEditingTest, BlockMovesMatchTheModelAtChunkEdges) {
    Open(65000);
    GameState& g = gs();
    g.RollEntryMode = 0;
    for (std::int32_t at : {1, 30000, 30001, 60001, 65001}) {
        Select(at, at);
        ASSERT_TRUE(EnterRoll(4, 1));
        model.insert(model.begin() + (at - 1), DiceRollByte(4, 1));
        ExpectFile("insert");
    }
    struct Range {
        std::int32_t anchor, next;
    } deletes[] = {{30000, 30001}, {1, 1}, {60002, 30000}, {5, 5}};
    for (const Range& r : deletes) {
        Select(r.anchor, r.next);
        const auto first = std::min(r.anchor, r.next), last = std::max(r.anchor, r.next);
        ASSERT_TRUE(DeleteRolls());
        model.erase(model.begin() + (first - 1), model.begin() + last);
        ExpectFile("delete");
        EXPECT_EQ(g.RollFileAnchor, g.RollFileNextRoll);
    }
    // Copy 30001 rolls and paste them at a chunk edge: they become the selection.
    Select(2, 30002);
    ASSERT_TRUE(CopyRolls());
    EXPECT_EQ(ReadBytes(RollCopyFilePath()), Bytes(model.begin() + 1, model.begin() + 30002));
    const Bytes copied(model.begin() + 1, model.begin() + 30002);
    Select(30001, 30001);
    ASSERT_TRUE(PasteRolls());
    model.insert(model.begin() + 30000, copied.begin(), copied.end());
    ExpectFile("paste");
    EXPECT_EQ(g.RollFileNextRoll, 30001);
    EXPECT_EQ(g.RollFileAnchor, 60001);
}

TEST_F(RollEditingTest, TheExamplesOfCutCopyPasteAndDelete) {
    Open(20);
    GameState& g = gs();
    Select(3, 7);
    ASSERT_TRUE(CopyRolls());
    EXPECT_EQ(ReadBytes(RollCopyFilePath()).size(), 5u);
    Select(10, 10);
    ASSERT_TRUE(PasteRolls());
    EXPECT_EQ(rollListView().total, 25);
    EXPECT_EQ(g.RollFileNextRoll, 10);
    EXPECT_EQ(g.RollFileAnchor, 14);

    Open(20);
    Select(5, 8);  // anchor 5, next 8: rolls 9 to 20 become 5 to 16, the next roll stays 8
    ASSERT_TRUE(DeleteRolls());
    model.erase(model.begin() + 4, model.begin() + 8);
    ExpectFile("delete 5-8");
    EXPECT_EQ(g.RollFileNextRoll, 8);
    EXPECT_EQ(g.RollFileAnchor, 8);

    Open(20);
    Select(15, 21);  // to the end, with the next roll past it
    ASSERT_TRUE(DeleteRolls());
    EXPECT_EQ(g.RollFileNextRoll, 15);

    Open(20);
    Select(7, 3);  // Cut 3 to 7 and Paste gives the former file back, 3 to 7 selected
    ASSERT_TRUE(CutRolls());
    EXPECT_EQ(g.RollFileNextRoll, 3);
    ASSERT_TRUE(PasteRolls());
    ExpectFile("cut and paste");
    EXPECT_EQ(g.RollFileAnchor, 7);
}

// After a delete the list's top falls to the roll total only when the total is below it
// and the top is not 1; it is never below 1.
TEST_F(RollEditingTest, DeleteKeepsTheTopWithinTheRolls) {
    struct Case {
        std::int64_t top;
        std::int32_t anchor, next;
        std::int64_t topAfter;
    } cases[] = {
        {5, 10, 12, 5},   // 17 rolls left, the top stays
        {15, 3, 12, 10},  // 10 rolls left: the top falls to them
        {1, 1, 20, 1},    // none left: the top stays 1
        {8, 1, 20, 1},    // none left: the top rises to 1
        {10, 11, 20, 10},
    };
    for (const Case& c : cases) {
        Open(20);
        rollListView().top = c.top;
        Select(c.anchor, c.next);
        ASSERT_TRUE(DeleteRolls()) << c.top;
        EXPECT_EQ(rollListView().top, c.topAfter) << c.top << " " << c.anchor << "-" << c.next;
    }
}

TEST_F(RollEditingTest, PastingTheFileIntoItselfInsertsItAsItWas) {
    Open(40000);
    Select(30001, 30001);
    PasteRollsFromFile(gs().DiceRollFileName);
    const Bytes before = model;
    model.insert(model.begin() + 30000, before.begin(), before.end());
    ExpectFile("self paste");
    EXPECT_EQ(gs().RollFileAnchor, 30000 + 40000);
}

TEST_F(RollEditingTest, AFailingMoveChangesNothingAndCutKeepsItsRolls) {
    Open(100);
    // The clipboard file cannot be written (a folder of that name): Copy fails, and Cut
    // deletes nothing.
    std::filesystem::create_directory(RollCopyFilePath());
    Select(10, 20);
    EXPECT_FALSE(CutRolls());
    ExpectFile("failed cut");
    EXPECT_EQ(shown.back().text, "Path, file, or device error.\r\rCheck path and file name");
    EXPECT_EQ(shown.back().helpId, 210);
    EXPECT_NE(LastErrorText().find("occurred at: mnuCopy"), std::string::npos);
    // No temporary file is left beside either file.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(RollEditingTest, CountsStayWithinThe32BitRollCounters) {
    Open(10);
    // A paste that would pass the largest roll count is refused whole.
    rollListView().total = kMaxDiceRolls - 2;
    WriteBytes(RollCopyFilePath(), Rolls(3));
    Select(1, 1);
    EXPECT_FALSE(PasteRolls());
    EXPECT_NE(shown.back().text.find("2,147,483,646"), std::string::npos);
    rollListView().total = 10;
    ExpectFile("refused paste");
    // A roll entered may make the file the largest it can be, not longer.
    gs().RollEntryMode = 0;
    rollListView().total = kMaxDiceRolls - 1;
    Select(1, 1);
    EXPECT_TRUE(EnterRoll(2, 3));
    model.insert(model.begin(), DiceRollByte(2, 3));
    EXPECT_EQ(rollListView().total, kMaxDiceRolls);
    Select(1, 1);
    EXPECT_FALSE(EnterRoll(2, 3));
    EXPECT_NE(shown.back().text.find("2,147,483,646"), std::string::npos);
    rollListView().total = 11;
    ExpectFile("entered at the largest count");
    // The list's selection count works in 64 bits at the top of the range.
    EXPECT_EQ(CountSelectedDiceRolls(kMaxDiceRolls + 1, 1, kMaxDiceRolls), kMaxDiceRolls);
    EXPECT_EQ(CountSelectedDiceRolls(kMaxDiceRolls, 1, kMaxDiceRolls), kMaxDiceRolls);
}

// The error a call raises (kNoError when it raises none).
constexpr ErrorNumber kNoError = static_cast<ErrorNumber>(0);
template <typename F>
ErrorNumber RaisedBy(F&& call) {
    try {
        call();
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return kNoError;
}

// A splice names places inside the file and leaves it as it was when it refuses; a run
// read from a file lies inside it.
TEST_F(RollEditingTest, SplicesAndRunsRefuseWhatLiesOutsideTheFile) {
    const std::string path = Path("ten.rol");
    WriteBytes(path, Rolls(10));
    struct Case {
        std::int64_t at, removeCount;
        ErrorNumber error;
    } cases[] = {
        {-1, 0, ErrorNumber::BadRecordNumber}, {-1, 2, ErrorNumber::BadRecordNumber},
        {11, 0, ErrorNumber::BadRecordNumber}, {4, -1, ErrorNumber::BadRecordNumber},
        {8, 3, ErrorNumber::BadRecordNumber},  {0, 0, kNoError},
    };
    for (const Case& c : cases) {
        WriteBytes(path, Rolls(10));
        EXPECT_EQ(RaisedBy([&] { SpliceRollFile(path, c.at, c.removeCount, nullptr, "\x24"); }),
                  c.error)
            << c.at << " " << c.removeCount;
        if (c.error != kNoError) {
            EXPECT_EQ(ReadBytes(path), Rolls(10)) << c.at << " " << c.removeCount;
        }
    }
    EXPECT_EQ(ReadBytes(path).front(), 0x24);
    const auto each = [](std::int64_t, std::uint8_t) {};
    EXPECT_EQ(RaisedBy([&] {
                  ForEachRollOfRun({path, 5, 7}, each);
              }),
              ErrorNumber::InputPastEndOfFile);
    EXPECT_EQ(RaisedBy([&] { ForEachRollOfRun({path, -1, 3}, each); }), ErrorNumber::DeviceIoError);
    std::vector<std::uint8_t> read;
    ForEachRollOfRun({path, 5, 6}, [&](std::int64_t, std::uint8_t b) { read.push_back(b); });
    EXPECT_EQ(read.size(), 6u);
}

// A splice may leave the file at the largest roll count, not beyond (a sparse file of
// 2,147,483,645 rolls; the copy is cut short by a size cap once the count has passed).
TEST_F(RollEditingTest, ASpliceMayFillTheFileToTheLargestRollCount) {
    const std::string path = Path("huge.rol");
    WriteBytes(path, {});
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(kMaxDiceRolls - 1));
    const RollRun one{path, 0, 1};
    struct Case {
        const RollRun* insert;
        const char* bytes;
        bool tooMany;
    } cases[] = {{nullptr, "\x24", false},
                 {nullptr, "\x24\x24", true},
                 {&one, "", false},
                 {&one, "\x24", true}};
    for (const Case& c : cases) {
        ErrorNumber error = kNoError;
        {
            test::FileSizeCap cap(4096);
            error =
                RaisedBy([&] { SpliceRollFile(path, kMaxDiceRolls - 1, 0, c.insert, c.bytes); });
        }
        EXPECT_NE(error, kNoError);
        EXPECT_EQ(error == ErrorNumber::Overflow, c.tooMany)
            << (c.insert ? "run and " : "") << std::string(c.bytes).size();
    }
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(kMaxDiceRolls - 1));
}

// Text import reads past its first block, and a scratch file the disk does not take
// whole is removed with the error.
TEST_F(RollEditingTest, TextImportReadsEveryBlockAndFailsWhole) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += i % 2 ? "25" : "61";  // 40,000 bytes
    WriteBytes(Path("in.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::string scratch = Path("scratch.rol");
    ASSERT_EQ(ConvertTextToRolls(Path("in.txt"), scratch), 20000);
    const Bytes rolls = ReadBytes(scratch);
    ASSERT_EQ(rolls.size(), 20000u);
    EXPECT_EQ(rolls.front(), DiceRollByte(6, 1));
    EXPECT_EQ(rolls.back(), DiceRollByte(2, 5));
    ErrorNumber error = kNoError;
    {
        test::FileSizeCap cap(1000);
        error = RaisedBy([&] { ConvertTextToRolls(Path("in.txt"), scratch); });
    }
    EXPECT_EQ(error, ErrorNumber::DeviceIoError);
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

TEST_F(RollEditingTest, EditMenuFollowsTheFileTheSelectionAndTheClipboardFile) {
    EditMenuState none = EditMenuEnabling();
    EXPECT_FALSE(none.paste || none.pasteFrom || none.selectAll || none.cut);
    WriteBytes(RollCopyFilePath(), Rolls(2));
    EXPECT_FALSE(EditMenuEnabling().paste);  // no file open
    Open(5);
    Select(6, 6);
    EditMenuState s = EditMenuEnabling();
    EXPECT_TRUE(s.paste && s.pasteFrom && s.selectAll);
    EXPECT_FALSE(s.cut || s.copy || s.del || s.copyTo);
    EXPECT_FALSE(DeleteRolls());  // a shortcut tests the rule again
    ASSERT_TRUE(SelectAllRolls());
    EXPECT_EQ(CountSelectedRolls(), 5);
    EXPECT_TRUE(EditMenuEnabling().cut);
}

TEST_F(RollEditingTest, RandomGivesEveryFaceAndOnlyFaces) {
    int seen[7][7] = {};
    for (int i = 0; i < 3600; ++i) {
        const auto [d1, d2] = RandomDice();
        ASSERT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
        ++seen[d1][d2];
    }
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) EXPECT_GT(seen[a][b], 0) << a << "." << b;
}

}  // namespace
}  // namespace kv
