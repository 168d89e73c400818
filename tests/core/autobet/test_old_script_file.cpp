#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "autobet/old_script_file.h"
#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "runtime/run_time_error.h"
#include "script_file_support.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;
using autobet::ApplyObsoleteCommandPairs;
using autobet::ApplyOldPhrasePairs;
using autobet::ApplyPhrasePair;
using autobet::RewriteOldScriptLines;

constexpr const char* kMorrowgate = "Morrowgate AutoBets, Data Format 5.0";

struct OldRecord {
    std::int16_t kind;
    std::string text;  // Windows-1252; "\0" first for a record left out
};

// An old record file built byte for byte: a header record, then 256-byte records of a
// 128-byte text filled with blanks, the kind as a little-endian 16-bit integer and spare
// bytes; `tail` is appended after the last record.
std::string OldFile(const std::vector<OldRecord>& records, const std::string& header = kMorrowgate,
                    const std::string& tail = "") {
    std::string bytes = header;
    bytes.resize(256, '\xA5');
    for (const OldRecord& r : records) {
        std::string record = r.text;
        record.resize(128, ' ');
        record += static_cast<char>(static_cast<std::uint16_t>(r.kind) & 0xFF);
        record += static_cast<char>(static_cast<std::uint16_t>(r.kind) >> 8);
        record.resize(256, '\x7F');
        bytes += record;
    }
    return bytes + tail;
}

// A line before and after one step.
struct LineCase {
    std::string before, after;
};

template <typename Step>
void ExpectEachLine(std::initializer_list<LineCase> cases, Step step) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(step(c.before), c.after);
    }
}

class OldScriptFileTest : public test::FreshGame {
protected:
    std::string Write(const std::string& name, const std::string& bytes) const {
        return test::WriteWholeFile(Path(name), bytes);
    }
    // The lines a seat gets from an old file read in replace mode (line 0 left out).
    Lines Converted(const std::vector<OldRecord>& records) {
        GameState& g = gs();
        g.AutoBetEditPlayer = 3;
        EXPECT_TRUE(OpenAutoBets(3, Write("old.bet", OldFile(records)))) << LastErrorText();
        return Lines(g.ScriptLines(3).begin() + 1, g.ScriptLines(3).end());
    }
    static Lines Rewritten(Lines lines, std::size_t first = 1) {
        lines.insert(lines.begin(), "");
        std::size_t count = lines.size() - first;
        RewriteOldScriptLines(lines, first, count);
        EXPECT_EQ(count, lines.size() - first);
        return Lines(lines.begin() + 1, lines.end());
    }
};

// One pair on one line: the quote step, case-blind matching left to right up to the
// first double quote, and the follow-ups of the list functions, references and names.
TEST_F(OldScriptFileTest, AppliesOnePhrasePair) {
    struct Case {
        std::string line, from, to, after;
    };
    const Case cases[] = {
        {"Pass Line and PASS LINE", "pass line", "PassLine", "PassLine and PassLine"},
        {"pass line pass line", "pass line", "PassLine", "PassLine PassLine"},
        {"Show \"a:b\" c:d", ":", "", "Show \"a:b\" c:d"},  // the colon inside the quote stays
        {"x:y \"a:b\"", ":", "", "xy \"a:b\""},
        {"abcd\"fgh\"jklm\"", "~+", "~+", "abcd\"fgh'jklm\""},  // quotes at 5, 9 and 14
        {"a\"b\"c\"d\"e", "~+", "~+", "a\"b'c'd\"e"},
        {"a:b\"", ":", "", "ab\""},  // the first double quote ends the line: no quote step
        {"\"for\" or \"against\"", "\"for' or 'against\"", "FOR or AGAINST", "FOR or AGAINST"},
        {" :\"Say \"hi\" now\":", "~+", "~+", " :\"Say 'hi' now\":"},
        {"bet highest of 5 on x ", "highest of ", "Highest(", "bet Highest(5) on x "},
        {"bet lowest of 5 to x ", "lowest of ", "Lowest(", "bet Lowest(5) to x "},
        {"bet average of 5 from x ", "average of ", "Average(", "bet Average(5) from x "},
        {"stack ref #3 is 5 ", " ref #", "(CheckStack", "stack(CheckStack3) is 5 "},
        {"stack ref #3", " ref #", "(CheckStack", "stack(CheckStack3)"},
        {"stack ref#3 is 5 ", " ref#", "(CheckStack", "stack(CheckStack3 is 5 "},
        {"stack ref 3 is 5 ", " ref ", "(CheckStack", "stack(CheckStack3) is 5 "},
        {"If CheckStack3 is named \"Fred\"", "is named", "=", "   CheckStackName3 = \"Fred\""},
        {"If checkstack3 is not named x", "is not named", "<>", "   CheckStackName3 <> x"},
        // One blank a character before the check stack, not a byte.
        {"\xC3\x89t\xC3\xA9 checkstack3 is named x", "is named", "=", "    CheckStackName3 = x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        ApplyPhrasePair(line, c.from, c.to);
        EXPECT_EQ(line, c.after);
    }
}

TEST_F(OldScriptFileTest, FailingFollowUpsRaise) {
    struct Case {
        std::string line, from, to;
    };
    const Case cases[] = {
        {"bet highest of 5 ", "highest of ", "Highest("},
        {"If Stack3 is named x", "is named", "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        EXPECT_THROW(ApplyPhrasePair(line, c.from, c.to), RunTimeError);
    }
    // A match after the first double quote is never replaced, so nothing fails there.
    std::string quoted = "Show \"highest of 5\" ";
    ApplyPhrasePair(quoted, "highest of ", "Highest(");
    EXPECT_EQ(quoted, "Show \"highest of 5\" ");
}

// The whole table on a plain line: each pair works on what the pairs before it left, so
// the placeholders survive the pairs that would remove their words.
TEST_F(OldScriptFileTest, OldPhrasePairsWorkInOrder) {
    ExpectEachLine(
        {
            {"x and when y ", "x and 'and when y "},
            {" when y ", " If 'When y "},
            {"bet 5 on game rolls ", "bet 5 on # of rolls "},
            {"the next roll is 7 ", "the Next roll is 7 "},
            {"if 4 has rolled in the last 10 rolls ", "if 4 *1  10 "},
            {"if any 7 has not rolled each time ", "if 7 <> dice total "},
            {"pass line has won more than 2 times ", "PassLine wins > 2 "},
            {"bet 5 on don't pass ", "bet 5 on DontPass "},
            {"if total place bets number more than 2 ", "if Count(Place bets) is more than 2 "},
            {"Invoke \"Show Steps\" ", "Show steps "},
        },
        [](std::string line) {
            ApplyOldPhrasePairs(line);
            return line;
        });
}

TEST_F(OldScriptFileTest, CommentsOutObsoleteCommands) {
    ExpectEachLine(
        {
            {"reset rolls", "'Reset rolls"},
            {"   ' reset rolls", "   ' reset rolls"},
            {"Close File", "'Close file"},
            {"if any flag", "if 'any flag"},
            {"Show Message \"reset now\"", "Show Message \"reset now\""},
        },
        [](std::string line) {
            ApplyObsoleteCommandPairs(line);
            return line;
        });
}

// Single lines through the rewriting: dice totals, roll counts, output separators and
// rounding.
TEST_F(OldScriptFileTest, RewritesSingleLines) {
    ExpectEachLine(
        {
            {"Die1 Face3 = dice total", "Die1 = 3"},
            {"  Die2 Face5 <> dice total", "  Die2 <> 5"},
            {"  2.2 = dice total", "  dice combo = 2.2 "},
            {"6 = dice total and", "dice total = 6  and"},
            {"6 = dice total 2.5", "dice combo = 6  2.5"},  // a period after the marker
            {"any(2, 3, 12) <> dice total", "dice total <> all(2, 3, 12) "},
            {"x <> dice total many", "dice total <> x  mall"},
            {" 7 <> dice total", " dice total <>  7 "},
            {"  6 *1  10", "  # of rolls since 6 <=  10"},
            {"any(2, 3, 12) *1  10",
             "any(# of rolls since 2,# of rolls since  3,# of rolls since  12) <=  10"},
            {"any(4, 10) *2  5", "all(# of rolls since 4,# of rolls since  10) >   5"},
            {"any(6, 8) *6  3", "sum(# of rolls 6,# of rolls  8) =   3"},
            {"any(6, 8) *3 0 3, 4", "sum(# of rolls 6,# of rolls  8) >  0 3,# of rolls  4"},
            {"7 *4 5", "# of rolls 7 <  5"},
            {"7 *5 5", "# of rolls 7 <> 5"},
            {"6 *1 5 and 8 *1 6", "# of rolls since 6 <= 5 and 8 *1 6"},
            {"' 6 = dice total", "' 6 = dice total"},
            {"  '6 *1 10", "  '6 *1 10"},
            {"Output to file Bankroll :", "Output to file Bankroll  & tab :"},
            {"Output to file Bankroll", "Output to file Bankroll & tab"},
            {"Output to file NEW LINE", "Output to file NEW LINE"},
            {"output to file new line :", "output to file new line :"},
            {"Round Bankroll down to the nearest 5:", "Round down to the nearest 5 on Bankroll :"},
            {"  round x up to the nearest 2", "  Round up to the nearest 2 on x "},
            {"Round Bankroll", "Round Bankroll"},
            {"Die1 Face\xC3\xA9 = dice total", "Die1 = \xC3\xA9"},
        },
        [](const std::string& line) { return Rewritten({line}).front(); });
}

// Rewriting that works on neighbouring lines.
TEST_F(OldScriptFileTest, RewritesRunsOfLines) {
    struct Case {
        Lines before, after;
    };
    const Case cases[] = {
        // Messages before an input become its prompt.
        {{"Show Message \"Please enter a value\"", "Show Message \"Please enter a string\";",
          "Bet input() PassLine"},
         {"Bet input( \"Please enter a value\" & cr &", " \"Please enter a string\"",
          ") PassLine"}},
        {{"Show Message \"x\"; :", "Bet input() PassLine"}, {"Bet input( \"x\"", ") PassLine"}},
        {{"Show Message \"x\"", "  Bet input(5) on PassLine"},
         {"Bet input( \"x\" & cr &", "  5) on PassLine"}},
        // Message and question lines are joined.
        {{"Show Message \"Please enter a value\"", "Show Message \"Please enter a string\":"},
         {"Show Message \"Please enter a value\" & cr &", "\"Please enter a string\":"}},
        {{"Show Message \"a\";", "Show Message"}, {"Show Message \"a\" &", ""}},
        {{"Yes/No Question \"a\"", "  yes/no question \"b\""},
         {"Yes/No Question \"a\" & cr &", "  \"b\""}},
        // Tests of one list function with the same comparison become one list.
        {{"If Highest(a) > 5", "If Highest(b) > 5", "If Highest(c) > 5"},
         {"If Highest(a,b,c) > 5"}},
        {{"If Lowest(a) > x", "If Lowest(b) > X"}, {"If Lowest(a,b) > X"}},
        {{"If Lowest(a) > \xC3\x89\xC5\xA0", "If Lowest(b) > \xC3\xA9\xC5\xA1"},
         {"If Lowest(a,b) > \xC3\xA9\xC5\xA1"}},
        {{"If Average(a) > 5", "If Average(b) >  5"}, {"If Average(a) > 5", "If Average(b) >  5"}},
        {{"If Highest(a) > 5", "Or Highest(b) > 5"}, {"If Highest(a) > 5", "Or Highest(b) > 5"}},
        {{"If Highest(a) > 5", "If Lowest(b) > 5"}, {"If Highest(a) > 5", "If Lowest(b) > 5"}},
        // The first three characters, blanks at the ends aside, compare with case; so does
        // the word.
        {{"And Highest(a) > 5", "AnD Highest(b) > 5"},
         {"And Highest(a) > 5", "AnD Highest(b) > 5"}},
        {{"If Highest(a) > 5", "if Highest(b) > 5"}, {"If Highest(a) > 5", "if Highest(b) > 5"}},
        {{"   If Highest(a) > 5", "If Highest(b) > 5  "}, {"   If Highest(a,b) > 5  "}},
        {{"If Highest(a) > 5", "If highest(b) > 5"}, {"If Highest(a) > 5", "If highest(b) > 5"}},
        // " EndIf" moves above the comments and labels before it.
        {{"a", "'c1", "'c2", " :\"L\":", " EndIf"}, {"a", " EndIf", "'c1", "'c2", " :\"L\":"}},
        // Dangling separators.
        {{"a and", "' note", "then"}, {"a ", "' note", "then"}},
        {{"a AND", "then"}, {"a AND", "then"}},
        {{"x and", "y and", "Or z"}, {"x and", "y ", "Or z"}},
        {{"x :", "' c", "Else"}, {"x ", "' c", "Else"}},
        {{" :\"L\":", "Else"}, {" :\"L\":", "Else"}},
        {{"x :", "If y", " EndIf"}, {"x ", "If y", " EndIf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.front());
        EXPECT_EQ(Rewritten(c.before), c.after);
    }
    Lines none = {""};
    std::size_t count = 0;
    RewriteOldScriptLines(none, 1, count);
    EXPECT_EQ(none, Lines{""});
    // A merge whose upper line holds no ")" cannot be made.
    EXPECT_THROW(Rewritten({"Highest(x", "Highest(y) Highest(x"}), RunTimeError);
}

// Lines before the converted ones: the message, question and list passes look at them,
// the block passes do not.
TEST_F(OldScriptFileTest, RewritingLooksAboveThePastedLinesOnlyWhereItShould) {
    EXPECT_EQ(Rewritten({"Show Message \"a\"", "Show Message \"b\""}, 2),
              (Lines{"Show Message \"a\" & cr &", "\"b\""}));
    EXPECT_EQ(Rewritten({"x and", "then"}, 2), (Lines{"x and", "then"}));
    EXPECT_EQ(Rewritten({"'c", " EndIf"}, 2), (Lines{"'c", " EndIf"}));
}

// The records of a file: condition blocks, group ends, labels, verbatim lines, the
// separators of kinds 20 and 30, records left out.
TEST_F(OldScriptFileTest, ConvertsRecordsByKind) {
    struct Case {
        std::vector<OldRecord> records;
        Lines lines;
    };
    const Case cases[] = {
        {{}, {}},
        {{{1, "a"}, {1, "b"}, {0, "c"}, {13, "d"}, {0, "e"}},
         {"a", " EndIf", "b", "c", " EndIf", "e"}},
        {{{13, "x"}, {0, "y"}}, {"y"}},
        {{{0, "y"}, {2, "x"}}, {"y", "x", " EndIf"}},
        {{{30, "x:y"}}, {"xy :"}},
        {{{20, "x"}}, {"x and"}},
        {{{99, "x:y   "}}, {"x:y"}},
        {{{90, "  Start  "}}, {" :\"Start\":"}},
        {{{1, "a"}, {13, std::string("\0zz", 3)}, {0, "b"}, {13, "c"}}, {"a", "b", " EndIf"}},
        {{{0, "Caf\xE9"}}, {"Caf\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.size());
        EXPECT_EQ(Converted(c.records), c.lines);
        EXPECT_EQ(gs().EditorLineCount, static_cast<int>(c.lines.size()));
    }
}

// A whole old file, built byte for byte, read and saved again as a text file.
TEST_F(OldScriptFileTest, ConvertsAnOldFileByteForByte) {
    GameState& g = gs();
    const std::vector<OldRecord> records = {
        {90, "  Start  "},
        {1, " while pass line has won more than 2"},
        {20, " and field has won"},
        {0, "Then"},
        {0, "  bet $5 on place 6"},
        {0, "  display message \"Placed: 6\""},
        {0, "  display message \"Good luck\";"},
        {13, ""},
        {0, std::string("\0ignored", 8)},
        {0, "reset rolls"},
        {99, "Roll:  "},
        {0, "Caf\xE9"},
    };
    const std::string path =
        Write("whole.abt", OldFile(records, kMorrowgate, std::string(200, 'Z')));
    g.AutoBetEditPlayer = 5;
    ASSERT_TRUE(OpenAutoBets(5, path)) << LastErrorText();
    EXPECT_EQ(g.AutoBetFileName(5), path);
    EXPECT_EQ(g.EditorLineCount, 11);
    g.AutoBetFileName(5) = Path("whole.bet");
    SaveAutoBetFile(5);
    EXPECT_EQ(test::ReadWholeFile(Path("whole.bet")),
              " :\"Start\":\r\n"
              " If PassLine wins > 2\r\n"
              " and field wins = \r\n"
              "Then\r\n"
              "  bet $5 on Place6\r\n"
              "  Show Message \"Placed: 6\" & cr &\r\n"
              "  \"Good luck\";\r\n"
              " EndIf\r\n"
              "'Reset rolls\r\n"
              "Roll:\r\n"
              "Caf\xE9\r\n");
}

// The three headers are old files, compared exactly; anything else is text.
TEST_F(OldScriptFileTest, RecognisesTheHeaders) {
    GameState& g = gs();
    const std::vector<OldRecord> records = {{30, "x:y"}};
    struct Case {
        std::string header;
        Lines lines;
    };
    const Case cases[] = {
        {"Kestrova AutoBets, Data Format 3.9", {"", "xy :"}},
        {"Kestrova AutoBets, Data Format 5.0", {"", "xy :"}},
        {"Morrowgate AutoBets, Data Format 5.0", {"", "xy :"}},
        {"kestrova autobets, data format 3.9", {"", "kestrova autobets, data format 3.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::string bytes = OldFile(records, c.header);
        if (c.header.front() == 'k') bytes = c.header + "\r\n";
        ASSERT_TRUE(OpenAutoBets(2, Write("h.txt", bytes)));
        EXPECT_EQ(g.ScriptLines(2), c.lines);
    }
    // A header alone, or one shorter than a record, gives a script without lines.
    for (const std::string& bytes :
         {OldFile({}), std::string("Kestrova AutoBets, Data Format 3.9")}) {
        ASSERT_TRUE(OpenAutoBets(2, Write("h.txt", bytes)));
        EXPECT_EQ(g.ScriptLines(2), Lines{""});
    }
}

// A failing follow-up or merge fails the whole read and changes nothing: not the script,
// the file name, the editor's lines nor its line count.
TEST_F(OldScriptFileTest, FailedConversionChangesNothing) {
    GameState& g = gs();
    const std::vector<std::vector<OldRecord>> files = {
        {{0, "fine"}, {0, "bet highest of 5"}},
        {{0, "if stack 3 is named \"x\""}},
        {{0, "Highest(x"}, {99, "Highest(y) Highest(x"}},
    };
    for (const auto& records : files) {
        SCOPED_TRACE(records.back().text);
        g.ScriptLines(4) = {"", "Roll"};
        g.AutoBetFileName(4) = "kept.bet";
        g.AutoBetModified(4) = -1;
        g.AutoBetEditPlayer = 4;
        g.EditorLines = {"", "mine", "two"};
        g.EditorLineCount = 2;
        LastErrorText().clear();
        const std::string path = Write("bad.bet", OldFile(records));
        EXPECT_FALSE(OpenAutoBets(4, path));
        ScriptCaret caret{1, 2};
        EXPECT_FALSE(OpenAutoBets(4, path, &caret));
        EXPECT_EQ(g.ScriptLines(4), (Lines{"", "Roll"}));
        EXPECT_EQ(g.AutoBetFileName(4), "kept.bet");
        EXPECT_EQ(g.AutoBetModified(4), -1);
        EXPECT_EQ(g.EditorLines, (Lines{"", "mine", "two"}));
        EXPECT_EQ(g.EditorLineCount, 2);
        EXPECT_EQ(caret.line, 1);
        EXPECT_EQ(caret.column, 2);
        EXPECT_NE(LastErrorText().find("Error #5"), std::string::npos) << LastErrorText();
        EXPECT_NE(LastErrorText().find("occurred at: OpenAutoBets"), std::string::npos);
    }
}

// An old file pasted at the caret: the converted lines go through the rewriting, which
// may join them with the lines above, and the closing pairs, before the caret line's
// text is put around them.
TEST_F(OldScriptFileTest, InsertsAnOldFileAtTheCaret) {
    GameState& g = gs();
    struct Case {
        std::vector<OldRecord> records;
        Lines before;
        ScriptCaret caret;
        Lines after;
        int endLine, endColumn;
    };
    const Case cases[] = {
        {{{0, "round x down to the nearest 5"}, {0, "close file"}},
         {"", "1", "abcdefgh", "4"},
         {2, 4},
         {"", "1", "abcdRound down to the nearest 5 on x ", "'Close fileefgh", "4"},
         3,
         11},
        {{{0, "display message \"b\""}},
         {"", "Show Message \"a\"", "xy"},
         {2, 0},
         {"", "Show Message \"a\" & cr &", "\"b\"xy"},
         2,
         3},
        // The only converted line merges into the line above: the caret line stays whole.
        {{{0, "If highest of b to 5"}},
         {"", "If Highest(a) to 5", "xy", "z"},
         {2, 1},
         {"", "If Highest(a,b) to 5", "xy", "z"},
         2,
         1},
        // A header alone inserts nothing.
        {{}, {"", "abc"}, {1, 2}, {"", "abc"}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before[1]);
        g.ScriptLines(1) = c.before;
        g.AutoBetFileName(1) = "own.bet";
        ScriptCaret caret = c.caret;
        ASSERT_TRUE(OpenAutoBets(1, Write("part.bet", OldFile(c.records)), &caret))
            << LastErrorText();
        EXPECT_EQ(g.ScriptLines(1), c.after);
        EXPECT_EQ(caret.line, c.endLine);
        EXPECT_EQ(caret.column, c.endColumn);
        EXPECT_EQ(g.AutoBetFileName(1), "own.bet");
    }
}

}  // namespace
}  // namespace kv
