#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "state/game_text.h"

namespace kv {
namespace {

namespace ed = editor;
using Lines = std::vector<std::string>;

class EditorFindTest : public test::EditorFixture {
protected:
    ed::FindOptions down{false, 1}, up{false, 0};
    std::vector<std::string> findList, replaceList;
    ed::EditorSelection Match(std::int32_t line, std::int32_t col, std::int32_t length) {
        return {col, line, col + length, line};
    }
};

// A match before the caret in its own line is found only after every other line.
TEST_F(EditorFindTest, FindNextWrapsThroughEveryLine) {
    Load({"ab x ab", "x", "", "AB"});
    Caret(1, 3);
    for (const ed::EditorSelection expected :
         {Match(1, 5, 2), Match(4, 0, 2), Match(1, 0, 2), Match(1, 5, 2)}) {
        EXPECT_TRUE(model.FindNext("ab", down));
        EXPECT_EQ(model.Sel(), expected);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(EditorFindTest, FindPreviousWrapsBackwards) {
    Load({"ab x", "", "x ab ab"});
    Caret(1, 0);
    for (const ed::EditorSelection expected :
         {Match(3, 5, 2), Match(3, 2, 2), Match(1, 0, 2), Match(3, 5, 2)}) {
        EXPECT_TRUE(model.FindPrevious("ab", up));
        EXPECT_EQ(model.Sel(), expected);
    }
}

// Where each search starts, for every form of the selection, either end first: forward
// just after a one-line selection and at the earlier end of one over several lines;
// backward just before a one-line selection and at the later end of one over several.
TEST_F(EditorFindTest, EachSearchStartsWhereTheSelectionSays) {
    struct Case {
        const char* what;
        std::int32_t anchorLine, anchorCol, caretLine, caretCol;
        ed::EditorSelection next, previous;
    };
    const Case cases[] = {
        {"a caret", 2, 5, 2, 5, Match(2, 6, 2), Match(2, 3, 2)},
        {"a caret before a match", 2, 3, 2, 3, Match(2, 3, 2), Match(2, 0, 2)},
        // Backward within the first character only: no match there, so the last one of
        // the line before.
        {"one line, anchor first", 2, 1, 2, 5, Match(2, 6, 2), Match(1, 6, 2)},
        {"one line, caret first", 2, 5, 2, 1, Match(2, 6, 2), Match(1, 6, 2)},
        {"lines, anchor first", 1, 4, 3, 6, Match(1, 6, 2), Match(3, 3, 2)},
        {"lines, caret first", 3, 6, 1, 4, Match(1, 6, 2), Match(3, 3, 2)},
        {"lines, the later end nearer the start", 1, 4, 3, 1, Match(1, 6, 2), Match(2, 6, 2)},
        {"lines, the later end first", 3, 1, 1, 4, Match(1, 6, 2), Match(2, 6, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"ab ab ab", "ab ab ab", "ab ab ab"});
        Select(c.anchorLine, c.anchorCol, c.caretLine, c.caretCol);
        EXPECT_TRUE(model.FindNext("ab", down));
        EXPECT_EQ(model.Sel(), c.next);
        Select(c.anchorLine, c.anchorCol, c.caretLine, c.caretCol);
        EXPECT_TRUE(model.FindPrevious("ab", up));
        EXPECT_EQ(model.Sel(), c.previous);
    }
}

TEST_F(EditorFindTest, ASingleOccurrenceIsFoundEveryTime) {
    Load({"one", "Roll", "two"});
    Caret(3, 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(model.FindNext("roll", down));
        EXPECT_EQ(model.Sel(), Match(2, 0, 4));
        EXPECT_TRUE(model.FindPrevious("roll", up));
        EXPECT_EQ(model.Sel(), Match(2, 0, 4));
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(EditorFindTest, MatchCaseAndNothingFound) {
    Load({"roll", "ROLL", "Roll"});
    Caret(1, 0);
    const ed::FindOptions exact{true, 1};
    EXPECT_TRUE(model.FindNext("Roll", exact));
    EXPECT_EQ(model.Sel(), Match(3, 0, 4));
    EXPECT_TRUE(model.FindNext("ROLL", down));
    EXPECT_EQ(model.Sel(), Match(1, 0, 4));
    EXPECT_FALSE(model.FindNext("ll\r\nr", down));  // never across lines
    EXPECT_EQ(model.Sel(), Match(1, 0, 4));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "All text has been searched.");
    EXPECT_EQ(shown[0].title, "Search Results");
    EXPECT_EQ(shown[0].helpId, 620);
    EXPECT_FALSE(model.FindNext("", down));  // silently nothing
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(EditorFindTest, ReplaceTheSelectionThenFindTheNext) {
    Load({"Bet bet", "bet"});
    Select(1, 0, 1, 3);  // "Bet": equal but for case, replaced even with Match case
    model.Replace("bet", "Press", ed::FindOptions{true, 1}, findList, replaceList);
    EXPECT_EQ(Text(), (Lines{"Press bet", "bet"}));
    EXPECT_EQ(model.Sel(), Match(1, 6, 3));  // the next one is selected
    EXPECT_EQ(findList, (std::vector<std::string>{"bet"}));
    EXPECT_EQ(replaceList, (std::vector<std::string>{"Press"}));
    EXPECT_EQ(gs().AutoBetModified(1), -1);
    EXPECT_EQ(model.History().Count(), 2);
    // A selection that does not match: only the search.
    Select(2, 0, 2, 2);
    model.Replace("bet", "x", down, findList, replaceList);
    EXPECT_EQ(Text(), (Lines{"Press bet", "bet"}));
    EXPECT_EQ(model.Sel(), Match(1, 6, 3));
}

TEST_F(EditorFindTest, ReplaceUpLeavesTheCaretBeforeTheText) {
    Load({"ab ab"});
    Select(1, 3, 1, 5);
    model.Replace("ab", "abab", up, findList, replaceList);
    EXPECT_EQ(Text(), (Lines{"ab abab"}));
    EXPECT_EQ(model.Sel(), Match(1, 0, 2));
}

// An empty Find box and a caret: the Replace text goes in at the caret, also from past
// the end of the line.
TEST_F(EditorFindTest, ReplaceWithAnEmptyFindTextInsertsAtTheCaret) {
    Load({"abc"});
    Caret(1, 9);
    model.Replace("", "X", down, findList, replaceList);
    EXPECT_EQ(Text(), (Lines{"abcX"}));
    EXPECT_EQ(findList, (std::vector<std::string>{""}));
    EXPECT_EQ(model.Sel(), Match(1, 4, 0));
}

TEST_F(EditorFindTest, ReplaceAllCountsEachOldOccurrenceOnce) {
    Load({"ab AB", "x", "xab"});
    gs().AutoBetsCompiled = -1;
    EXPECT_EQ(model.ReplaceAll("ab", "abc", down, findList, replaceList), 3);
    EXPECT_EQ(Text(), (Lines{"abc abc", "x", "xabc"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "All text has been searched.\r\r3 replacements were made.");
    EXPECT_EQ(shown[0].title, "Search Results");
    EXPECT_EQ(model.Sel(), Match(3, 4, 0));
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    EXPECT_EQ(model.History().Count(), 2);

    EXPECT_EQ(model.ReplaceAll("abc", "", ed::FindOptions{true, 1}, findList, replaceList), 3);
    EXPECT_EQ(Text(), (Lines{" ", "x", "x"}));
    EXPECT_EQ(shown.back().text, "All text has been searched.\r\r3 replacements were made.");
    EXPECT_EQ(model.ReplaceAll("x", "y", down, findList, replaceList), 2);
    EXPECT_EQ(model.ReplaceAll("q", "y", down, findList, replaceList), 0);
    EXPECT_EQ(shown.back().text, "All text has been searched.\r\r0 replacements were made.");
    model.ReplaceAll("y y", "z", down, findList, replaceList);
    EXPECT_EQ(model.ReplaceAll(" ", "-", down, findList, replaceList), 1);
    EXPECT_EQ(shown.back().text, "All text has been searched.\r\r1 replacement was made.");
    EXPECT_EQ(findList, (std::vector<std::string>{" ", "x", "abc", "ab"}));
    EXPECT_EQ(model.History().Count(), 7);  // every Replace All records, even with none
}

TEST_F(EditorFindTest, ReplaceWhileScriptsRunAsksFirst) {
    Load({"ab"});
    gs().AutoBetsRunning = -1;
    Reply(7);
    EXPECT_EQ(model.ReplaceAll("ab", "x", down, findList, replaceList), -1);
    EXPECT_EQ(shown.back().text,
              "You can't edit a script while auto-betting is active.\r\rDo you want to "
              "interrupt auto-betting?");
    Reply(7);
    Select(1, 0, 1, 2);
    model.Replace("ab", "x", down, findList, replaceList);
    EXPECT_EQ(shown.back().text,
              "You can't edit a script while auto-betting is active.\r\rDo you want to stop "
              "auto-betting?");
    EXPECT_EQ(Text(), (Lines{"ab"}));
    EXPECT_EQ(shown.size(), 2u);
    for (const auto& question : shown) {
        EXPECT_EQ(question.title, "Auto-Bet Active");
        EXPECT_EQ(question.helpId, 640);
        EXPECT_EQ(question.options, 0x2406);
    }
    // The questions are titled in English in every language; Replace All's text is
    // English throughout, Replace's ends with the stop question of the language.
    gs().Language = 2;
    Reply(7);
    model.ReplaceAll("ab", "x", down, findList, replaceList);
    EXPECT_EQ(shown.back().title, "Auto-Bet Active");
    EXPECT_EQ(shown.back().text,
              "You can't edit a script while auto-betting is active.\r\rDo you want to "
              "interrupt auto-betting?");
    Reply(6);
    const std::size_t asked = shown.size();
    model.Replace("ab", "x", down, findList, replaceList);
    ASSERT_GT(shown.size(), asked);
    EXPECT_EQ(shown[asked].title, "Auto-Bet Active");
    EXPECT_EQ(shown[asked].text,
              "You can't edit a script while auto-betting is active.\r\r" + GameLangText(145));
    EXPECT_NE(GameLangText(145), "Do you want to stop auto-betting?");
    // Yes stops the run and the replacement goes on.
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(Text(), (Lines{"x"}));
}

TEST_F(EditorFindTest, FindTextFromTheSelection) {
    std::string text = "kept";
    Load({});  // a script without lines has nothing to give
    EXPECT_FALSE(model.FindTextFromSelection(text));
    EXPECT_EQ(text, "kept");
    Load({"Bet 5 on Field", "Roll"});
    Caret(1, 2);
    EXPECT_FALSE(model.FindTextFromSelection(text));
    Select(1, 8, 1, 4);
    ASSERT_TRUE(model.FindTextFromSelection(text));
    EXPECT_EQ(text, "5 on");
    Select(2, 1, 1, 9);
    ASSERT_TRUE(model.FindTextFromSelection(text));
    EXPECT_EQ(text, "Field");
    Select(1, 14, 2, 1);
    ASSERT_TRUE(model.FindTextFromSelection(text));
    EXPECT_EQ(text, "");
}

// Columns count characters: a line with accented letters from a script file.
TEST_F(EditorFindTest, ColumnsCountCharactersNotBytes) {
    Load({"\xC3\xA9t\xC3\xA9 ab \xC3\x89T\xC3\x89"});
    Caret(1, 0);
    EXPECT_TRUE(model.FindNext("ab", down));
    EXPECT_EQ(model.Sel(), Match(1, 4, 2));
    EXPECT_TRUE(model.FindNext("\xC3\xA9t\xC3\xA9", down));  // case folds the accented capitals
    EXPECT_EQ(model.Sel(), Match(1, 7, 3));
    EXPECT_EQ(model.ReplaceAll("\xC3\xA9", "e", down, findList, replaceList), 4);
    EXPECT_EQ(Text(), (Lines{"ete ab eTe"}));
}

TEST(EditorFindHistoryTest, AddStoreAndRestore) {
    std::vector<std::string> list{"b", "a"};
    ed::AddToHistory(list, "a");  // not moved
    ed::AddToHistory(list, "A");
    ed::AddToHistory(list, "");
    EXPECT_EQ(list, (std::vector<std::string>{"", "A", "b", "a"}));
    list.push_back("   ");
    const auto stored = ed::StoreHistory(list, "");
    EXPECT_EQ(stored, (std::vector<std::string>{"A", "b", "a", ""}));
    std::vector<std::string> restored{"old"};
    std::string box = "old";
    ed::RestoreHistory(stored, restored, box);
    EXPECT_EQ(restored, (std::vector<std::string>{"A", "b", "a"}));
    EXPECT_EQ(box, "");
    ed::RestoreHistory({}, restored, box);
    EXPECT_TRUE(restored.empty());
}

}  // namespace
}  // namespace kv
