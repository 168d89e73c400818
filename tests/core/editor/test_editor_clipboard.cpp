#include <gtest/gtest.h>

#include "editor_test_support.h"

namespace kv {
namespace {

using editor::TextPos;
namespace ed = editor;
using Lines = std::vector<std::string>;

class EditorClipboardTest : public test::EditorFixture {
protected:
    static Lines Numbered(int n) {
        Lines lines;
        for (int k = 1; k <= n; ++k) lines.push_back("line" + std::to_string(k));
        return lines;
    }
};

TEST_F(EditorClipboardTest, CopyJoinsLinesWithCrLf) {
    Load({"one", "abcdef", "middle", "last"});
    Select(2, 3, 4, 0);
    model.Copy();
    EXPECT_EQ(clipboard.plain, "def\r\nmiddle\r\n");
    Select(4, 2, 1, 1);  // backwards
    model.Copy();
    EXPECT_EQ(clipboard.plain, "ne\r\nabcdef\r\nmiddle\r\nla");
    Select(2, 1, 2, 4);
    model.Copy();
    EXPECT_EQ(clipboard.plain, "bcd");
    const int writes = clipboard.writes;
    Caret(2, 2);
    model.Copy();
    Select(2, 9, 2, 12);  // past the end: nothing
    model.Copy();
    EXPECT_EQ(clipboard.writes, writes);
}

TEST_F(EditorClipboardTest, BackwardAndForwardSelectionsCutTheSameText) {
    for (const bool backward : {false, true}) {
        Load({"abc", "defg", "hij"});
        if (backward)
            Select(3, 1, 1, 2);
        else
            Select(1, 2, 3, 1);
        model.Cut();
        EXPECT_EQ(clipboard.plain, "c\r\ndefg\r\nh");
        EXPECT_EQ(Text(), (Lines{"abij"}));
        EXPECT_EQ(model.Sel(), (ed::EditorSelection{2, 1, 2, 1}));
        EXPECT_EQ(model.History().Count(), 2);
    }
}

TEST_F(EditorClipboardTest, DeleteWithoutASelection) {
    struct Case {
        Lines before;
        TextPos caret;
        Lines after;
    };
    for (const Case& c : {Case{{"ab", "cd"}, {1, 2}, {"abcd"}},          // joins the next line
                          Case{{"ab", "cd"}, {2, 2}, {"ab", "cd"}},      // end of the last line
                          Case{{"ab", "", "cd"}, {2, 0}, {"ab", "cd"}},  // an empty line goes
                          Case{{"ab", ""}, {2, 0}, {"ab", ""}},          // not the last one
                          Case{{"ab", "cd"}, {1, 0}, {"b", "cd"}},
                          Case{{"ab", "cd"}, {1, 7}, {"abcd"}}}) {  // past the end
        Load(c.before);
        gs().AutoBetModified(1) = 0;
        gs().AutoBetsCompiled = -1;
        Caret(c.caret.Line, c.caret.Col);
        model.Delete();
        EXPECT_EQ(Text(), c.after);
        // Even removing nothing marks the script and takes a step.
        EXPECT_EQ(gs().AutoBetModified(1), -1);
        EXPECT_EQ(gs().AutoBetsCompiled, 0);
        EXPECT_EQ(model.History().Count(), 2);
    }
}

// A selection on one line loses the characters between its columns, whichever way it
// was made; columns past the line's end stand at its end, so a selection between two of
// them removes nothing (and joins no line).
TEST_F(EditorClipboardTest, DeleteOfASelectionOnOneLine) {
    struct Case {
        ed::EditorSelection sel;
        Lines after;
        TextPos caret;
    };
    for (const Case& c : {Case{{1, 1, 3, 1}, {"adef", "gh"}, {1, 1}},  // "bc" goes
                          Case{{3, 1, 1, 1}, {"adef", "gh"}, {1, 1}},  // made backwards
                          Case{{2, 1, 9, 1}, {"ab", "gh"}, {1, 2}},    // to past the end
                          Case{{6, 1, 9, 1}, {"abcdef", "gh"}, {1, 6}},
                          Case{{9, 1, 7, 1}, {"abcdef", "gh"}, {1, 6}}}) {  // both past it
        Load({"abcdef", "gh"});
        model.Sel() = c.sel;
        model.Delete();
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(model.Sel(),
                  (ed::EditorSelection{c.caret.Col, c.caret.Line, c.caret.Col, c.caret.Line}));
    }
}

TEST_F(EditorClipboardTest, DeleteOverLinesClearsDepthsAndBands) {
    Load(Numbered(10));
    gs().EditorLineBand.assign(11, 1);
    gs().EditorLineDepth.assign(11, 2);
    Select(5, 2, 3, 1);
    model.Delete();
    EXPECT_EQ(gs().EditorLineCount, 8);
    EXPECT_EQ(Text()[2], "lne5");
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 3, 1, 3}));
    EXPECT_EQ(gs().EditorLineBand, std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(gs().EditorLineDepth, std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(host.vsbMax, 8);
    // A view scrolled below the shortened script goes to its last line; one at line 1 stays.
    host.vsbValue = 6;
    Select(2, 0, 8, 0);
    model.Delete();
    EXPECT_EQ(gs().EditorLineCount, 2);
    EXPECT_EQ(host.vsbValue, 2);
}

TEST_F(EditorClipboardTest, PasteSplitsAtCarriageReturns) {
    struct Case {
        std::string text;
        Lines after;
        TextPos caret;
    };
    for (const Case& c :
         {Case{"a\r\nb", {"xa", "byz"}, {2, 1}}, Case{"ab\r\n", {"xab", "yz"}, {2, 0}},
          Case{"a\nb", {"xabyz"}, {1, 3}}, Case{"a\tb\xC3\xA9!", {"xab!yz"}, {1, 4}},
          Case{"{|}~\x7f", {"x{|}~yz"}, {1, 5}},  // up to "~" only
          Case{"1\r2\r3", {"x1", "2", "3yz"}, {3, 1}}}) {
        Load({"xyz"});
        clipboard.plain = c.text;
        Caret(1, 1);
        model.Paste();
        EXPECT_EQ(Text(), c.after) << c.text;
        EXPECT_EQ(CaretPos(), c.caret);
        EXPECT_TRUE(model.Sel().Empty());
        EXPECT_EQ(model.History().Count(), 2);
    }
}

TEST_F(EditorClipboardTest, PasteReplacesTheSelectionInOneStep) {
    Load({"abcdef"});
    clipboard.plain = "XY";
    Select(1, 5, 1, 1);
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"aXYf"}));
    EXPECT_EQ(model.History().Count(), 2);
    Caret(1, 40);  // past the end: as at the end
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"aXYfXY"}));
}

// Nothing on the clipboard: the selection stays (it is not removed without a step).
TEST_F(EditorClipboardTest, EmptyClipboardChangesNothing) {
    Load({"abcdef"});
    Select(1, 1, 1, 3);
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"abcdef"}));
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{1, 1, 3, 1}));
    EXPECT_EQ(model.History().Count(), 1);
}

TEST_F(EditorClipboardTest, RichTextIsReadOnlyWhenItHoldsLineBreaks) {
    EXPECT_EQ(ed::StripRtf("{\\rtf1 abc\\line def}"), "abc\r def");
    EXPECT_EQ(ed::StripRtf("{\\rtf1{\\fonttbl{\\f0 Courier;}}\\f0 x\\line y}"), "x\r y");
    // The text of every inner group is dropped, not only of groups within groups.
    EXPECT_EQ(ed::StripRtf("{\\rtf1 {\\*\\generator Riched20 10.0;}x\\line y}"), "x\r y");
    // A control word lasts until a blank: a group does not end it.
    EXPECT_EQ(ed::StripRtf("{\\rtf1{\\*\\generator Riched20 10.0;}x\\line y}"), "y");
    Load({""});
    clipboard.plain = "plain";
    clipboard.rtf = "{\\rtf1 abc\\line def}";
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"abc", " def"}));
    Load({""});
    clipboard.rtf = "{\\rtf1 abc\\par def}";
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"plain"}));
}

TEST_F(EditorClipboardTest, PasteAboveTheBoundIsRefused) {
    Load({"abc"});
    Select(1, 0, 1, 2);
    clipboard.plain = std::string(ed::kMaxPasteBytes + 1, 'a');
    model.Paste();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, ed::PasteTooLargeText());
    EXPECT_EQ(Text(), (Lines{"abc"}));
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{0, 1, 2, 1}));
    EXPECT_EQ(model.History().Count(), 1);
}

TEST_F(EditorClipboardTest, PasteWhileScriptsRunAsksFirst) {
    Load({"abc"});
    clipboard.plain = "x";
    gs().AutoBetsRunning = -1;
    Reply(7);
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"abc"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, host.EditorText(8));
    EXPECT_EQ(shown[0].options, 0x2406);
    Reply(6);
    model.Paste();
    EXPECT_EQ(Text(), (Lines{"xabc"}));
    EXPECT_EQ(gs().AutoBetsRunning, 0);
}

TEST_F(EditorClipboardTest, SelectAllStopsAtTheLastNonBlank) {
    Load({"abc", "Roll   "});
    model.SelectAll();
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{0, 1, 4, 2}));
    EXPECT_EQ(host.focuses, 1);
}

TEST_F(EditorClipboardTest, EditMenuItems) {
    Load({"abc"});
    ed::EditMenuState state;
    ASSERT_TRUE(model.OpenEditMenu(state));
    EXPECT_FALSE(state.Undo || state.Redo || state.Cut || state.Copy || state.Paste ||
                 state.CopyTo);
    EXPECT_TRUE(state.Delete && state.SelectAll && state.PasteFrom && state.Find &&
                state.FindNext && state.FindPrevious);
    clipboard.plain = "x";
    Select(1, 0, 1, 1);
    model.KeyPress('q');
    ASSERT_TRUE(model.OpenEditMenu(state));
    EXPECT_TRUE(state.Undo && state.Paste);
    EXPECT_FALSE(state.Cut);
    // No seat: all off. Running scripts: the question, and the items stay as they were.
    gs().AutoBetEditPlayer = 0;
    ASSERT_TRUE(model.OpenEditMenu(state));
    EXPECT_FALSE(state.Undo || state.Paste || state.Delete || state.PasteFrom || state.Find);
    gs().AutoBetEditPlayer = 1;
    gs().AutoBetsRunning = -1;
    Reply(7);
    EXPECT_FALSE(model.OpenEditMenu(state));
    EXPECT_FALSE(state.Delete);
    EXPECT_EQ(host.formMouseDowns, 5);  // each opening, and again after No
}

}  // namespace
}  // namespace kv
