#include <gtest/gtest.h>

#include "editor_test_support.h"

namespace kv {
namespace {

using editor::TextPos;
namespace ed = editor;

class EditorKeysTest : public test::EditorFixture {};

// The caret keeps its column over a shorter line, and Left, typing cut it to the line.
TEST_F(EditorKeysTest, VirtualColumnOverAShortLine) {
    Load({"abcdefghijklmn", "abc", "abcdefghijklmn"});
    Caret(1, 10);
    model.KeyDown(ed::kKeyDown, 0);
    EXPECT_EQ(CaretPos(), (TextPos{2, 10}));
    model.KeyDown(ed::kKeyDown, 0);
    EXPECT_EQ(CaretPos(), (TextPos{3, 10}));
    model.KeyDown(ed::kKeyUp, 0);
    EXPECT_EQ(CaretPos(), (TextPos{2, 10}));
    model.KeyPress('X');
    EXPECT_EQ(Text()[1], "abcX");
    EXPECT_EQ(CaretPos(), (TextPos{2, 4}));
    Caret(2, 10);
    model.KeyDown(ed::kKeyLeft, 0);
    EXPECT_EQ(CaretPos(), (TextPos{2, 3}));
}

// Columns count characters: keys, typing and Delete step over an accented letter whole.
TEST_F(EditorKeysTest, ColumnsCountCharacters) {
    Load(
        {"a\xC3\xA9"
         "b"});
    Caret(1, 3);
    model.KeyDown(ed::kKeyLeft, 0);
    model.KeyPress('x');
    EXPECT_EQ(Text()[0], "a\xC3\xA9xb");
    model.KeyDown(ed::kKeyLeft, 0);
    model.KeyDown(ed::kKeyBack, 0);
    EXPECT_EQ(Text()[0], "axb");
    EXPECT_EQ(CaretPos(), (TextPos{1, 1}));
    model.KeyDown(ed::kKeyEnd, 0);
    EXPECT_EQ(CaretPos(), (TextPos{1, 3}));
}

TEST_F(EditorKeysTest, RightAtLineEndsAndPastThem) {
    Load({"abcdef", "ab"});
    struct Case {
        TextPos from, to;
    };
    for (const Case c : {Case{{2, 2}, {2, 2}},     // end of the last line: stays
                         Case{{1, 6}, {2, 0}},     // end of a line: next line
                         Case{{2, 4}, {2, 5}},     // past the end: one further
                         Case{{2, 6}, {2, 6}}}) {  // no further than the longest line
        Caret(c.from.Line, c.from.Col);
        model.KeyDown(ed::kKeyRight, 0);
        EXPECT_EQ(CaretPos(), c.to) << c.from.Line << "," << c.from.Col;
    }
}

TEST_F(EditorKeysTest, LeftAtLineStartsAndPastTheEnd) {
    Load({"abcdef", "ab"});
    struct Case {
        TextPos from, to;
    };
    for (const Case c : {Case{{1, 0}, {1, 0}},  // start of the first line: stays
                         Case{{2, 0}, {1, 6}},  // start of a line: end of the line above
                         Case{{2, 9}, {2, 1}},  // past the end: cut to the end, then one left
                         Case{{1, 3}, {1, 2}}}) {
        Caret(c.from.Line, c.from.Col);
        model.KeyDown(ed::kKeyLeft, 0);
        EXPECT_EQ(CaretPos(), c.to) << c.from.Line << "," << c.from.Col;
    }
}

TEST_F(EditorKeysTest, LeftAndRightCollapseASelection) {
    Load({"abcdef", "ghijkl"});
    Select(2, 3, 1, 2);  // backwards
    model.KeyDown(ed::kKeyLeft, 0);
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{2, 1, 2, 1}));
    Select(2, 3, 1, 2);
    model.KeyDown(ed::kKeyRight, 0);
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{3, 2, 3, 2}));
    Select(1, 1, 1, 1);
    model.KeyDown(ed::kKeyRight, ed::kShiftMask);
    model.KeyDown(ed::kKeyDown, ed::kShiftMask);
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 1, 2, 2}));
}

TEST_F(EditorKeysTest, PageHomeAndEndKeys) {
    Load({"a", "bb", "ccc", "dddd", "eeeee"});
    host.page = 2;
    struct Case {
        int key, shift;
        TextPos from, to;
    };
    for (const Case c :
         {Case{ed::kKeyPageDown, 0, {1, 1}, {3, 1}}, Case{ed::kKeyPageDown, 0, {4, 1}, {5, 1}},
          Case{ed::kKeyPageUp, 0, {2, 1}, {1, 1}},
          Case{ed::kKeyPageDown, ed::kCtrlMask, {1, 0}, {5, 5}},
          Case{ed::kKeyPageUp, ed::kCtrlMask, {4, 3}, {1, 0}},
          Case{ed::kKeyHome, 0, {3, 2}, {3, 0}}, Case{ed::kKeyHome, ed::kCtrlMask, {3, 2}, {1, 0}},
          Case{ed::kKeyEnd, 0, {3, 0}, {3, 3}}, Case{ed::kKeyEnd, ed::kCtrlMask, {2, 0}, {5, 5}}}) {
        Caret(c.from.Line, c.from.Col);
        model.KeyDown(c.key, c.shift);
        EXPECT_EQ(CaretPos(), c.to) << c.key << " " << c.shift;
        EXPECT_TRUE(model.Sel().Empty());
    }
}

// Down on the last line appends one empty line, without a change or an undo step.
TEST_F(EditorKeysTest, DownOnTheLastLineAppendsAnEmptyLineOnce) {
    Load({"abc"});
    gs().AutoBetModified(1) = 0;
    Caret(1, 2);
    model.KeyDown(ed::kKeyDown, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(CaretPos(), (TextPos{2, 0}));
    model.KeyDown(ed::kKeyDown, 0);
    EXPECT_EQ(gs().EditorLineCount, 2);
    EXPECT_EQ(gs().AutoBetModified(1), 0);
    EXPECT_EQ(model.History().Count(), 1);
}

TEST_F(EditorKeysTest, Backspace) {
    Load({"abc", "def"});
    Caret(2, 0);
    model.KeyDown(ed::kKeyBack, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcdef"}));
    EXPECT_EQ(CaretPos(), (TextPos{1, 3}));
    Caret(1, 0);
    model.KeyDown(ed::kKeyBack, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcdef"}));
    Select(1, 1, 1, 4);
    model.KeyDown(ed::kKeyBack, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"aef"}));
    EXPECT_EQ(model.History().Count(), 3);  // the load, the join, the selection
}

TEST_F(EditorKeysTest, TabOnOneLineStepsInThrees) {
    struct Case {
        std::string line;
        int col, shift;
        std::string after;
        int caret;
    };
    for (const Case& c :
         {Case{"x", 0, 0, "   x", 3}, Case{"abcdef", 4, 0, "abcd  ef", 6},
          Case{"     x", 5, 3, "   x", 3}, Case{"abcd x", 5, 3, "abcdx", 4},
          Case{"x", 0, ed::kShiftMask, "   x", 3}, Case{"x", 0, ed::kCtrlMask, "   x", 3}}) {
        Load({c.line});
        Caret(1, c.col);
        model.KeyDown(ed::kKeyTab, c.shift);
        EXPECT_EQ(Text()[0], c.after) << c.line << " " << c.col;
        EXPECT_EQ(CaretPos(), (TextPos{1, c.caret}));
    }
}

TEST_F(EditorKeysTest, TabOverLinesIndentsAndOutdentsWholeLines) {
    struct Case {
        int shift;
        std::vector<std::string> after;
    };
    for (const Case& c :
         {Case{0, {"   a", "      b", "         c"}}, Case{3, {"a", "   b", "   c"}}}) {
        Load({"a", "    b", "      c"});
        Select(3, 2, 1, 1);
        model.KeyDown(ed::kKeyTab, c.shift);
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(model.Sel().SelStartY, 3);
        EXPECT_EQ(model.Sel().SelStartX, std::int32_t(c.after[2].size()));
        EXPECT_EQ(CaretPos(), (TextPos{1, 0}));
        EXPECT_EQ(model.History().Count(), 2);
    }
}

TEST_F(EditorKeysTest, TabOnAScriptWithoutLinesCreatesLineOne) {
    GameState& g = gs();
    g.EditorLines.assign(1, "");
    g.EditorLineCount = 0;
    Caret(5, 2);  // a selection left from a longer script
    model.KeyDown(ed::kKeyTab, 3);
    EXPECT_EQ(g.EditorLineCount, 1);
    EXPECT_EQ(Text(), (std::vector<std::string>{"   "}));
    EXPECT_EQ(CaretPos(), (TextPos{1, 3}));
}

TEST_F(EditorKeysTest, EnterSplitsAndIndents) {
    Load({"   x=1 'c"});
    Caret(1, 6);
    model.KeyDown(ed::kKeyReturn, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"   x = 1", "    'c"}));
    EXPECT_EQ(CaretPos(), (TextPos{2, 3}));
    // Inside the leading blanks: the left part becomes empty, no indentation.
    Load({"   abc"});
    Caret(1, 1);
    model.KeyDown(ed::kKeyReturn, 0);
    EXPECT_EQ(Text(), (std::vector<std::string>{"", "  abc"}));
    EXPECT_EQ(CaretPos(), (TextPos{2, 0}));
    EXPECT_EQ(model.History().Count(), 2);
    // The new line starts with the split line's depth and band; the lines below keep theirs.
    Load({"If a Then", "   x = 1", "EndIf"});
    gs().EditorLineDepth = {0, 1, 1, 1};
    gs().EditorLineBand = {0, 2, 2, 2};
    gs().EditorLineDepth[3] = 5;
    Caret(2, 8);
    model.KeyDown(ed::kKeyReturn, 0);
    EXPECT_EQ(gs().EditorLineDepth, (std::vector<std::int32_t>{0, 1, 1, 1, 5}));
    EXPECT_EQ(gs().EditorLineBand, (std::vector<std::int32_t>{0, 2, 2, 2, 2}));
}

TEST_F(EditorKeysTest, EnterWithASelection) {
    Load({"abcdef"});
    Select(1, 2, 1, 4);
    model.KeyDown(ed::kKeyReturn, ed::kShiftMask);  // split at the anchor, text kept
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab", "cdef"}));
    Load({"abcdef"});
    Select(1, 4, 1, 2);
    model.KeyDown(ed::kKeyReturn, 0);  // the selection goes, one undo step
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab", "ef"}));
    EXPECT_EQ(model.History().Count(), 2);
}

TEST_F(EditorKeysTest, TypingTakesSpaceToZOnly) {
    Load({"ab"});
    gs().EditorLineBand = {0, 2};
    gs().EditorLineDepth = {0, 1};
    Caret(1, 1);
    for (const int c : {int('{'), int('|'), int('}'), int('~'), 0xE9, 9, 13, 27}) model.KeyPress(c);
    EXPECT_EQ(Text()[0], "ab");
    EXPECT_EQ(model.History().Count(), 1);
    model.KeyPress(' ');
    model.KeyPress('z');
    EXPECT_EQ(Text()[0], "a zb");
    EXPECT_EQ(gs().EditorLineBand, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(gs().EditorLineDepth, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(gs().AutoBetModified(1), -1);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    Select(1, 0, 1, 4);
    model.KeyPress('q');  // replaces the selection in one step
    EXPECT_EQ(Text()[0], "q");
    EXPECT_EQ(model.History().Count(), 4);
}

TEST_F(EditorKeysTest, ClicksPlaceTheCaret) {
    Load({"abc", "defgh"});
    host.vsbValue = 1;
    model.MouseDown(ed::kLeftButton, 0, 2, 40);  // past the end of the line
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{5, 2, 5, 2}));
    model.MouseDown(ed::kLeftButton, ed::kShiftMask, 1, 1);  // extends
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{5, 2, 1, 1}));
    model.MouseDown(ed::kRightButton, 0, 2, 2);  // the Edit menu, caret stays
    EXPECT_EQ(host.popups, 1);
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{5, 2, 1, 1}));
    model.MouseDown(ed::kLeftButton, 0, 9, 3);  // below the text: a new empty last line
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc", "defgh", ""}));
    EXPECT_EQ(CaretPos(), (TextPos{3, 0}));
    EXPECT_EQ(host.vsbMax, 3);
    model.MouseDown(ed::kLeftButton, 0, 9, 3);  // the last line is empty: nothing appended
    EXPECT_EQ(gs().EditorLineCount, 3);
    EXPECT_EQ(model.History().Count(), 1);
}

TEST_F(EditorKeysTest, DragMovesTheCaretOnly) {
    Load({"abc", "defgh"});
    host.vsbValue = 2;
    model.MouseDown(ed::kLeftButton, 0, 2, 1);
    model.MouseDrag(ed::kLeftButton, -3, 2);  // above the area: the first visible line
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 2, 2, 2}));
    model.MouseDrag(ed::kLeftButton, 1, 9);
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 2, 3, 1}));
    model.MouseDrag(ed::kRightButton, 2, 0);  // not the left button alone
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 2, 3, 1}));
}

TEST(EditorPointTest, PixelsToLineAndColumn) {
    struct Case {
        double x, y;
        ed::TextPos at;
    };
    // Character width 8, line height 16, line 5 and column 2 at the top left.
    for (const Case c : {Case{0, 0, {5, 2}}, Case{15.4, 15.6, {6, 3}}, Case{7.5, 0, {5, 3}},
                         Case{-30, -1, {5, 0}}, Case{-30, -20, {4, 0}}, Case{100, 340, {26, 14}}}) {
        EXPECT_EQ(ed::PointToPosition(c.x, c.y, 8, 16, 5, 2), c.at) << c.x << "," << c.y;
    }
}

// Dragging outside the area scrolls one line or column per move, within the ranges.
TEST(EditorPointTest, DragAutoScroll) {
    struct Case {
        double x, y;
        ed::ScrollValues now, after;
    };
    for (const Case c : {Case{-1, 10, {5, 3}, {5, 2}}, Case{-1, -1, {1, 0}, {1, 0}},
                         Case{201, 301, {5, 3}, {6, 4}}, Case{201, 301, {9, 7}, {9, 7}},
                         Case{100, -5, {2, 0}, {1, 0}}, Case{100, 100, {4, 4}, {4, 4}}}) {
        const ed::ScrollValues got = ed::DragAutoScroll(c.x, c.y, 200, 300, c.now, 9, 7);
        EXPECT_EQ(got.Line, c.after.Line) << c.x << "," << c.y;
        EXPECT_EQ(got.Column, c.after.Column) << c.x << "," << c.y;
    }
}

TEST_F(EditorKeysTest, DoubleClickSelectsARunOfLettersAndDigits) {
    struct Case {
        int col;
        int start, end;
    };
    // "Bet 10 on x1+y2 = z"
    for (const Case c : {Case{1, 0, 3}, Case{3, 0, 3}, Case{11, 10, 12}, Case{12, 10, 12},
                         Case{17, 17, 17}, Case{19, 18, 19}}) {
        Load({"Bet 10 on x1+y2 = z"});
        model.MouseDown(ed::kLeftButton, 0, 1, c.col);
        model.DoubleClick();
        EXPECT_EQ(model.Sel(), (ed::EditorSelection{c.start, 1, c.end, 1})) << c.col;
    }
}

TEST_F(EditorKeysTest, NoSeatRefusesEveryKeyAndClick) {
    Load({"abc"});
    gs().AutoBetEditPlayer = 0;
    host.phrase = "Roll";
    EXPECT_EQ(model.KeyDown(16, ed::kShiftMask), 0);  // a lone Shift
    model.KeyPress('a');
    model.MouseDown(ed::kLeftButton, 0, 1, 2);
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& m : shown) {
        EXPECT_EQ(m.text, "No players are available to use a script.");
        EXPECT_EQ(m.title, "Auto-Bet");
        EXPECT_EQ(m.options, 0x201);
    }
    EXPECT_EQ(host.pendingEnded, 3);
    EXPECT_EQ(Text()[0], "abc");
    EXPECT_EQ(CaretPos(), (TextPos{1, 0}));
}

TEST_F(EditorKeysTest, WhileScriptsRunKeysAreDroppedAndYesStopsTheRun) {
    Load({"abc"});
    GameState& g = gs();
    g.AutoBetsRunning = -1;
    Reply(7);
    EXPECT_EQ(model.KeyDown(ed::kKeyRight, 0), 0);
    EXPECT_EQ(g.AutoBetsRunning, -1);
    EXPECT_EQ(host.formMouseDowns, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-betting?");
    EXPECT_EQ(shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(shown[0].options, 0x2406);
    Reply(6);
    EXPECT_EQ(model.KeyDown(ed::kKeyRight, 0), 0);
    EXPECT_EQ(g.AutoBetsRunning, 0);
    EXPECT_EQ(CaretPos(), (TextPos{1, 0}));
    // A click after Yes goes on.
    g.AutoBetsRunning = -1;
    Reply(6);
    model.MouseDown(ed::kLeftButton, 0, 1, 2);
    EXPECT_EQ(CaretPos(), (TextPos{1, 2}));
}

// A pending syntax phrase is inserted from the editor's copy; Ctrl alone keeps it armed.
TEST_F(EditorKeysTest, PendingPhraseIsInsertedAtTheClick) {
    Load({"ab"});
    clipboard.plain = "later clipboard text";
    host.phrase = "Roll";
    model.MouseDown(ed::kLeftButton, ed::kCtrlMask, 1, 1);
    EXPECT_EQ(Text()[0], "aRollb");
    EXPECT_TRUE(host.PhrasePending());
    model.MouseDown(0, 0, 1, 0);
    EXPECT_EQ(Text()[0], "RollaRollb");
    EXPECT_FALSE(host.PhrasePending());
    // Only Ctrl alone keeps it: Ctrl with Shift inserts it one last time.
    host.phrase = "X";
    model.MouseDown(ed::kLeftButton, ed::kCtrlMask | ed::kShiftMask, 1, 0);
    EXPECT_FALSE(host.PhrasePending());
    EXPECT_EQ(Text()[0], "XaRollb");  // the Shift+click selected "Roll", which the phrase replaced
}

}  // namespace
}  // namespace kv
