// The rows of the editor's five syntax lists, the rows that can be chosen, the phrase a
// row gives and the text a phrase inserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autobet/editor/syntax_lists.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

using editor::SyntaxList;

class SyntaxListsTest : public FreshGame {};

int CountIf(const std::vector<std::string>& rows, bool (*pred)(const std::string&)) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), pred));
}
bool IsSeparator(const std::string& row) { return row.rfind("---", 0) == 0; }

TEST_F(SyntaxListsTest, EachListHasItsRowCountSeparatorsAndSeparatorLength) {
    struct Case {
        SyntaxList list;
        std::size_t rows;
        int separators;
        std::size_t separatorLength;
    };
    for (const Case& c : {Case{SyntaxList::kLogic, 19, 2, 47}, Case{SyntaxList::kVariables, 240, 21, 61},
                          Case{SyntaxList::kModifiers, 74, 13, 46}, Case{SyntaxList::kFunctions, 30, 1, 47},
                          Case{SyntaxList::kAction, 46, 7, 61}}) {
        const std::vector<std::string> rows = editor::SyntaxListRows(c.list);
        SCOPED_TRACE(static_cast<int>(c.list));
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(CountIf(rows, IsSeparator), c.separators);
        for (const std::string& row : rows)
            if (IsSeparator(row)) {
                EXPECT_EQ(row, std::string(c.separatorLength, '-'));
            }
    }
}

TEST_F(SyntaxListsTest, SpotRowsStandWhereTheyBelongWithTheirExactBlanks) {
    struct Case {
        SyntaxList list;
        std::size_t row;
        const char* text;
    };
    const std::string hyphens47(47, '-'), hyphens61(61, '-'), hyphens46(46, '-');
    const Case cases[] = {
        {SyntaxList::kLogic, 0, "If "},
        {SyntaxList::kLogic, 5, "If/Then/EndIf"},
        {SyntaxList::kLogic, 6, "If/Then/Else/EndIf"},
        {SyntaxList::kLogic, 7, hyphens47.c_str()},
        {SyntaxList::kLogic, 15, "ExitDo "},
        {SyntaxList::kLogic, 18, "Return "},
        {SyntaxList::kVariables, 0, "Initializing script "},
        {SyntaxList::kVariables, 3, "New shooter"},
        {SyntaxList::kVariables, 4, hyphens61.c_str()},
        {SyntaxList::kVariables, 16, "# of rolls since last"},
        {SyntaxList::kVariables, 36, "# of seven outs "},
        {SyntaxList::kVariables, 76, "Odds allowed factorX "},
        {SyntaxList::kVariables, 100, "Bets "},
        {SyntaxList::kVariables, 107, "Lay6 "},
        {SyntaxList::kVariables, 108, "Lay8 "},
        {SyntaxList::kVariables, 111, "Lay( ) "},
        {SyntaxList::kVariables, 133, "DontComeOdds( ) "},
        {SyntaxList::kVariables, 135, "Come bets "},
        {SyntaxList::kVariables, 177, "Buy( ) "},
        {SyntaxList::kVariables, 181, "Come "},
        {SyntaxList::kVariables, 184, "DontCome "},
        {SyntaxList::kVariables, 196, "Hard10 "},
        {SyntaxList::kVariables, 199, "Two "},
        {SyntaxList::kVariables, 204, "Craps "},
        {SyntaxList::kVariables, 210, "AllSmall"},
        {SyntaxList::kVariables, 216, "Midway "},
        {SyntaxList::kVariables, 222, "Hop13"},
        {SyntaxList::kVariables, 238, "Hop55"},
        {SyntaxList::kVariables, 239, "Hop( ) "},
        {SyntaxList::kModifiers, 0, "playerX "},
        {SyntaxList::kModifiers, 3, "autobettor <def> "},
        {SyntaxList::kModifiers, 15, "        Bets"},
        {SyntaxList::kModifiers, 16, hyphens46.c_str()},
        {SyntaxList::kModifiers, 31, "avg $ / hr "},
        {SyntaxList::kModifiers, 48, "2 thru 12 "},
        {SyntaxList::kModifiers, 62, "        Rolls"},
        {SyntaxList::kModifiers, 70, "2 thru 12 "},
        {SyntaxList::kModifiers, 73, "total <def> "},
        {SyntaxList::kFunctions, 14, "Instr(#,ss,sf) "},
        {SyntaxList::kFunctions, 16, hyphens47.c_str()},
        {SyntaxList::kFunctions, 29, "RemoveMid$(s,#s,#c) "},
        {SyntaxList::kAction, 5, "Name CheckStackX as Y"},
        {SyntaxList::kAction, 22, "Play sound \"filename.wav\" "},
        {SyntaxList::kAction, 28, "Playback dice roll file \"filename.rol\" from roll # X "},
        {SyntaxList::kAction, 39, "Open/append file for output \"filename.txt\" "},
        {SyntaxList::kAction, 45, "Start new session(preserve checkstacks, dice roll file) "},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = editor::SyntaxListRows(c.list);
        ASSERT_LT(c.row, rows.size());
        EXPECT_EQ(rows[c.row], c.text) << "list " << static_cast<int>(c.list) << " row " << c.row;
    }
}

TEST_F(SyntaxListsTest, NoNumberedRowForSevenInTheSevenBetGroups) {
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kVariables);
    for (const char* word : {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"})
        EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(word) + "7 "), 0) << word;
}

TEST_F(SyntaxListsTest, ModifiersHoldFourHeadingsAndTenDefaultMarks) {
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kModifiers);
    std::vector<std::size_t> marked, headings;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].find("<def>") != std::string::npos) marked.push_back(k);
        if (rows[k].rfind("        ", 0) == 0) headings.push_back(k);
    }
    EXPECT_EQ(marked, (std::vector<std::size_t>{3, 11, 18, 29, 34, 49, 55, 60, 64, 73}));
    EXPECT_EQ(headings, (std::vector<std::size_t>{15, 46, 53, 62}));
}

TEST_F(SyntaxListsTest, RowsBuiltFromBetNamesFollowTheNamesWhenTheListsAreFilled) {
    gs().BetNames(58) = "Big Red";
    gs().BetNames(83) = "Hop 66";
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kVariables);
    EXPECT_EQ(rows[201], "Big Red ");
    EXPECT_EQ(rows[238], "Hop66");
}

TEST_F(SyntaxListsTest, SeparatorsAndHeadingsCannotBeChosen) {
    EXPECT_FALSE(editor::IsChoosableRow(SyntaxList::kLogic, std::string(47, '-')));
    EXPECT_FALSE(editor::IsChoosableRow(SyntaxList::kModifiers, "        Hands"));
    EXPECT_TRUE(editor::IsChoosableRow(SyntaxList::kVariables, "   a phrase"));
    EXPECT_TRUE(editor::IsChoosableRow(SyntaxList::kModifiers, "points "));
}

TEST_F(SyntaxListsTest, ChosenModifierDropsItsDefaultMark) {
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kModifiers, "autobettor <def> "), "autobettor ");
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kModifiers, "current session <def> "), "current session ");
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kFunctions, "Instr(#,ss,sf) "), "Instr(#,ss,sf) ");
}

TEST_F(SyntaxListsTest, StatementSkeletonsInsertWholeLines) {
    EXPECT_EQ(editor::InsertionText("If/Then/EndIf"), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    EXPECT_EQ(editor::InsertionText("If/Then/Else/EndIf"),
              "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
    EXPECT_EQ(editor::InsertionText("GoSub "), "GoSub ");
}

}  // namespace
}  // namespace kv::test
