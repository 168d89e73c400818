#include <gtest/gtest.h>

#include <sys/stat.h>

#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "runtime/run_time_error.h"
#include "script_file_support.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

class ScriptFileTest : public test::FreshGame {
protected:
    std::string Read(const std::string& name) const { return test::ReadWholeFile(Path(name)); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return test::WriteWholeFile(Path(name), bytes);
    }
    // A seat with a script, file name and view that a failed read must leave alone.
    static void Seat(int seat) {
        GameState& g = gs();
        g.ScriptLines(seat) = {"", "Roll"};
        g.ScriptLineDepth(seat) = {0, 1};
        g.ScriptLineBand(seat) = {0, 2};
        g.AutoBetFileName(seat) = "kept.bet";
        g.AutoBetModified(seat) = -1;
        g.ScriptTopLine(seat) = 7;
    }
    static void ExpectSeatUntouched(int seat) {
        const GameState& g = gs();
        EXPECT_EQ(g.ScriptLines(seat), (Lines{"", "Roll"}));
        EXPECT_EQ(g.ScriptLineDepth(seat), (std::vector<std::int32_t>{0, 1}));
        EXPECT_EQ(g.AutoBetFileName(seat), "kept.bet");
        EXPECT_EQ(g.AutoBetModified(seat), -1);
        EXPECT_EQ(g.ScriptTopLine(seat), 7);
    }
};

// Line ends and code pages of the texts read.
TEST_F(ScriptFileTest, DecodesLineEndsAndCodePages) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\nlast", {"a", "last"}},
        {"\r\n", {""}},
        {"Caf\xC3\xA9\r\n", {"Caf\xC3\xA9"}},          // valid UTF-8
        {"Caf\xE9\r\n", {"Caf\xC3\xA9"}},              // Windows-1252
        {"\x80 \xC3\r\n", {"\xE2\x82\xAC \xC3\x83"}},  // not UTF-8: every byte Windows-1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DecodeScriptFile(c.bytes), c.lines);
    }
}

// A script read in replace mode and saved again is the same file byte for byte; the
// seat starts afresh, with the file's path as its name.
TEST_F(ScriptFileTest, ReplaceModeRoundTripsByteForByte) {
    GameState& g = gs();
    const std::string bytes = "Bet 5 on Pass Line\r\n\r\nCaf\xE9 Roll\r\n";
    const std::string path = Write("three & more.bet", bytes);
    Seat(4);
    g.AutoBetOutputFileName(4) = "out.txt";
    g.AutoBetEditPlayer = 4;
    ASSERT_TRUE(OpenAutoBets(4, path));
    EXPECT_EQ(g.ScriptLines(4), (Lines{"", "Bet 5 on Pass Line", "", "Caf\xC3\xA9 Roll"}));
    EXPECT_EQ(g.ScriptLineDepth(4), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(g.ScriptLineBand(4), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(g.AutoBetFileName(4), path);
    EXPECT_EQ(g.AutoBetModified(4), 0);
    EXPECT_EQ(g.AutoBetOutputFileName(4), "");
    EXPECT_EQ(g.ScriptTopLine(4), 1);
    EXPECT_EQ(g.EditorLines, g.ScriptLines(4));
    EXPECT_EQ(g.EditorLineCount, 3);

    std::filesystem::remove(path);
    SaveAutoBetFile(4);
    EXPECT_EQ(Read("three & more.bet"), bytes);
}

// An empty file gives a script without lines; the editor showing it counts 0 lines.
// A seat the editor does not show leaves the editor's buffers and count alone.
TEST_F(ScriptFileTest, EmptyFileAndSeatsNotShown) {
    GameState& g = gs();
    const std::string empty = Write("empty.bet", "");
    g.AutoBetEditPlayer = 2;
    g.EditorLines = {"", "mine"};
    g.EditorLineCount = 1;
    ASSERT_TRUE(OpenAutoBets(3, Write("one.bet", "Roll\r\n")));
    EXPECT_EQ(g.EditorLines, (Lines{"", "mine"}));
    EXPECT_EQ(g.EditorLineCount, 1);
    ASSERT_TRUE(OpenAutoBets(2, empty));
    EXPECT_EQ(g.ScriptLines(2), (Lines{""}));
    EXPECT_EQ(g.EditorLineCount, 0);
}

// A hot key's read replaces slot 0 and keeps its file name.
TEST_F(ScriptFileTest, HotKeyReadKeepsTheSlotName) {
    GameState& g = gs();
    g.AutoBetFileName(0) = "before.bet";
    g.AutoBetEditPlayer = 5;
    g.HotKeyRunning = -1;
    ASSERT_TRUE(OpenAutoBets(0, Write("hot.bet", "Roll\r\n")));
    EXPECT_EQ(g.ScriptLines(0), (Lines{"", "Roll"}));
    EXPECT_EQ(g.AutoBetFileName(0), "before.bet");
}

// Insertion at a caret: the file's first line joins the text before the caret, the rest
// of the caret line follows the last inserted line, the caret ends after the insertion.
TEST_F(ScriptFileTest, InsertsAtTheCaret) {
    GameState& g = gs();
    struct Case {
        std::string file;
        Lines before;
        ScriptCaret caret;
        Lines after;
        int endLine, endColumn;
    };
    const Case cases[] = {
        {"X\r\nY\r\n",
         {"", "1", "2", "abcdefgh", "4"},
         {3, 4},
         {"", "1", "2", "abcdX", "Yefgh", "4"},
         4,
         1},
        {"X\r\n", {"", "1", "2", "abcdefgh"}, {3, 4}, {"", "1", "2", "abcdXefgh"}, 3, 5},
        {"", {"", "abc"}, {1, 2}, {"", "abc"}, 1, 2},  // an empty file inserts nothing
        {"X\r\n", {""}, {1, 0}, {"", "X"}, 1, 1},      // a seat without lines
        {"X\r\n", {"", "\xC3\xA9t\xC3\xA9"}, {1, 1}, {"", "\xC3\xA9Xt\xC3\xA9"}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + "/" + std::to_string(c.caret.line));
        const std::string path = Write("part.bet", c.file);
        g.ScriptLines(1) = c.before;
        g.AutoBetFileName(1) = "own.bet";
        ScriptCaret caret = c.caret;
        ASSERT_TRUE(OpenAutoBets(1, path, &caret));
        EXPECT_EQ(g.ScriptLines(1), c.after);
        EXPECT_EQ(g.ScriptLineDepth(1).size(), c.after.size());
        EXPECT_EQ(caret.line, c.endLine);
        EXPECT_EQ(caret.column, c.endColumn);
        EXPECT_EQ(g.AutoBetFileName(1), "own.bet");
    }
}

// Failed reads change nothing: a missing file quietly, the others with the reason in
// the last-error text.
TEST_F(ScriptFileTest, FailedReadsChangeNothing) {
    GameState& g = gs();
    const std::string fifo = Path("pipe.bet");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.bet"));
    std::string huge = Path("huge.bet");
    std::filesystem::resize_file(Write("huge.bet", ""), kMaxScriptFileBytes + 1);
    // 3,000 bytes of every value, NUL among them, and a text line with one NUL in it.
    std::string junk;
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
    const std::string binary = Write("binary.bet", junk);
    const std::string nulLine = Write("nul.bet", std::string("Bet 5 on Field\r\nRoll\0\r\n", 23));
    // Text lines up to the largest file read, its very last byte a NUL; and one whose NUL
    // stands in its last line after a megabyte of lines.
    std::string block;
    while (block.size() < (1u << 20)) block += "Bet 5 on Pass Line\r\n";
    std::string text;
    text.reserve(kMaxScriptFileBytes + block.size());
    while (text.size() < kMaxScriptFileBytes) text += block;
    text.resize(kMaxScriptFileBytes);
    text.back() = '\0';
    const std::string lateNul = Write("late.bet", text);
    text.resize(1u << 20);
    text += std::string("Roll\0\r\n", 7);
    const std::string lastLineNul = Write("lastline.bet", text);
    text.clear();
    struct Case {
        std::string path, reason;
    };
    const Case cases[] = {
        {Path("missing.bet"), ""},
        {fifo, "Path/File access error, Error #75"},
        {Path("folder.bet"), "Path/File access error, Error #75"},
        {huge, "too large"},
        {binary, "The file is not a text file, so it is not an Auto-Bet file, Error #1000"},
        {nulLine, "The file is not a text file, so it is not an Auto-Bet file, Error #1000"},
        {lateNul, "The file is not a text file, so it is not an Auto-Bet file, Error #1000"},
        {lastLineNul, "The file is not a text file, so it is not an Auto-Bet file, Error #1000"},
    };
    g.AutoBetEditPlayer = 6;
    g.EditorLines = {"", "mine"};
    g.EditorLineCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Seat(6);
        LastErrorText().clear();
        EXPECT_FALSE(OpenAutoBets(6, c.path));
        ExpectSeatUntouched(6);
        EXPECT_EQ(g.EditorLines, (Lines{"", "mine"}));
        EXPECT_EQ(g.EditorLineCount, 1);
        if (c.reason.empty()) {
            EXPECT_EQ(LastErrorText(), "");
        } else {
            EXPECT_NE(LastErrorText().find(c.reason), std::string::npos) << LastErrorText();
            EXPECT_NE(LastErrorText().find("occurred at: OpenAutoBets"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kv
