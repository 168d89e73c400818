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

// Checks the editor's syntax lists by asking SyntaxListRows for a list's rows and comparing them
// with tables written out in the tests. Shape (row count, separators), full content and selected
// positions are tested separately, so a slip in one table shows up against the others. The later
// tests hand row text straight to IsChoosableRow, ChosenPhrase and InsertionText, without going
// through a list. The fixture supplies the game state behind gs(); one test changes bet names
// there, and must do so before it asks for the rows, because the rows take those names at the
// call.
class SyntaxListsTest : public FreshGame {};

// Takes a plain function pointer, so a named function such as IsSeparator fits, but a lambda with
// captures would not. The cast brings the signed count from std::count_if to the int type of the
// expected value.
int CountIf(const std::vector<std::string>& rows, bool (*pred)(const std::string&)) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), pred));
}
// With a start position of 0, rfind can match only at index 0, so this is a prefix test that
// doesn't search the rest of the row. Three hyphens are enough to qualify: a separator of the
// wrong length is still counted as one, and its length has to be checked apart.
bool IsSeparator(const std::string& row) { return row.rfind("---", 0) == 0; }

// The totals include the separators: kLogic has 17 phrases and 2 separators, which gives 19 rows.
// Adding or removing a row means changing the count here, the full table in the next test and the
// positions in the tests after it.
TEST_F(SyntaxListsTest, EachListHasItsRowCountSeparatorsAndSeparatorLength) {
    struct Case {
        SyntaxList list;
        std::size_t rows;
        int separators;
        std::size_t separatorLength;
    };
    // Each element names Case so that the braces form an initializer list of one type, which lives
    // until the loop ends. The fields are list, row count, separator count and separator length,
    // in that order.
    for (const Case& c :
         {Case{SyntaxList::kLogic, 19, 2, 47}, Case{SyntaxList::kVariables, 240, 21, 61},
          Case{SyntaxList::kModifiers, 74, 13, 46}, Case{SyntaxList::kFunctions, 30, 1, 47},
          Case{SyntaxList::kAction, 46, 7, 61}}) {
        const std::vector<std::string> rows = editor::SyntaxListRows(c.list);
        // Adds the list's enum value to the message of each failure in this pass, including those
        // from the inner loop, which would otherwise not tell which list was at fault.
        SCOPED_TRACE(static_cast<int>(c.list));
        EXPECT_EQ(rows.size(), c.rows);
        // Counted by prefix, so this holds even when a separator has the wrong length; the
        // comparison of whole rows below then reports the length on its own.
        EXPECT_EQ(CountIf(rows, IsSeparator), c.separators);
        for (const std::string& row : rows)
            if (IsSeparator(row)) {
                // Comparing the whole row, not just its size, also catches a trailing blank or
                // another character after the first three hyphens. The constructor used is (count,
                // character), so the length comes first.
                EXPECT_EQ(row, std::string(c.separatorLength, '-'));
            }
    }
}

// Every row of every list, in order, as the editor's lists give them; S stands for the
// list's separator (its length in each list's entry).
TEST_F(SyntaxListsTest, EveryRowOfEveryList) {
    const std::string S = "<separator>";
    struct List {
        SyntaxList list;
        // Length of the hyphen row that takes the place of S in this list; the same numbers appear
        // in the shape test above and must agree with it.
        std::size_t separatorLength;
        std::vector<std::string> rows;
    };
    // Blanks inside the quotes are part of the expected text. Most phrases end in one, but some,
    // such as "New shooter", "AllSmall" and "Hop13", do not, and the headings in kModifiers start
    // with eight. Tidying the blanks would make the comparison fail.
    const List lists[] = {
        {SyntaxList::kLogic,
         47,
         {"If ", "Then ", "Else ", "ElseIf ", "EndIf ", "If/Then/EndIf", "If/Then/Else/EndIf", S,
          "And ", "Or ", "Xor ", "Not ", S, "Do ", "Loop ", "ExitDo ", "GoTo ", "GoSub ",
          "Return "}},
        {SyntaxList::kVariables,
         61,
         {"Initializing script ",
          "Beginning new session ",
          "Beginning new hand ",
          "New shooter",
          S,
          "Dice total ",
          "Dice combo ",
          "Die1 ",
          "Die2 ",
          "Die( ) ",
          "Next roll is a comeout roll ",
          "Next roll is NOT a comeout roll ",
          "Last roll was a comeout roll ",
          "Last roll was NOT a comeout roll ",
          "Rolls per hour ",
          "# of rolls ",
          "# of rolls since last",
          "# of rolls probable ",
          "% of rolls ",
          "% of rolls probable ",
          "Chisquare ",
          "Pvalue ",
          S,
          "Point ",
          "Last Point ",
          "A point is established ",
          "A point is NOT established ",
          "A point is established on X ",
          "A point is NOT established on X ",
          "A point is decided ",
          "A point is decided FOR X ",
          "A point is decided AGAINST X ",
          "A point is decided FOR or AGAINST X ",
          "Shooter passes ",
          "Shooter misses ",
          "Seven out ",
          "# of seven outs ",
          S,
          "# of hands ",
          "# of hands completed ",
          "Most rolls in a hand ",
          "Avg rolls per hand ",
          "Most comeout rolls in a hand ",
          "Avg comeout rolls per hand ",
          "Most passes in a hand ",
          "Avg passes per hand ",
          "Most misses in a hand ",
          "Avg misses per hand ",
          "# of comeout rolls ",
          "# of passes ",
          "# of misses ",
          "# of points ",
          "% of comeout rolls ",
          "% of passes ",
          "% of misses ",
          "% of points ",
          S,
          "Bankroll ",
          "High bankroll ",
          "Low bankroll ",
          "Average bankroll( ) ",
          "Available bankroll ",
          "Beginning bankroll ",
          S,
          "Rnd ",
          "Date$ ",
          "Time$ ",
          "Timer ",
          "Simulated hours ",
          "Answer ",
          "Comps ",
          "Comp rate ",
          "RNG ",
          "Seed ",
          "Minimum bet ",
          "Maximum bet ",
          "Odds allowed factorX ",
          "Odds allowed factor( ) ",
          "Bar ",
          S,
          "AutoHandle Winning Bets ",
          "AutoHandle Losing Bets ",
          "AutoTake Full Odds ",
          "AutoLay Full Odds ",
          "AutoDown Place Bets ",
          "AutoPass the Dice ",
          S,
          "Dice roll file next roll # ",
          "Dice roll file length ",
          "Dice roll file end reached ",
          S,
          "CheckStackX ",
          "CheckStack( ) ",
          "CSX ",
          "CS( ) ",
          "CheckStackNameX ",
          "CheckStackName( ) ",
          "CSNX ",
          "CSN( ) ",
          S,
          "Bets ",
          S,
          "Lay bets ",
          "Inside Lay bets ",
          "Outside Lay bets ",
          "Lay4 ",
          "Lay5 ",
          "Lay6 ",
          "Lay8 ",
          "Lay9 ",
          "Lay10 ",
          "Lay( ) ",
          S,
          "DontCome bets ",
          "Inside DontCome bets ",
          "Outside DontCome bets ",
          "DontCome4 ",
          "DontCome5 ",
          "DontCome6 ",
          "DontCome8 ",
          "DontCome9 ",
          "DontCome10 ",
          "DontCome( ) ",
          S,
          "DontComeOdds bets ",
          "Inside DontComeOdds bets ",
          "Outside DontComeOdds bets ",
          "DontComeOdds4 ",
          "DontComeOdds5 ",
          "DontComeOdds6 ",
          "DontComeOdds8 ",
          "DontComeOdds9 ",
          "DontComeOdds10 ",
          "DontComeOdds( ) ",
          S,
          "Come bets ",
          "Inside Come bets ",
          "Outside Come bets ",
          "Come4 ",
          "Come5 ",
          "Come6 ",
          "Come8 ",
          "Come9 ",
          "Come10 ",
          "Come( ) ",
          S,
          "ComeOdds bets ",
          "Inside ComeOdds bets ",
          "Outside ComeOdds bets ",
          "ComeOdds4 ",
          "ComeOdds5 ",
          "ComeOdds6 ",
          "ComeOdds8 ",
          "ComeOdds9 ",
          "ComeOdds10 ",
          "ComeOdds( ) ",
          S,
          "Place bets ",
          "Inside Place bets ",
          "Outside Place bets ",
          "Place4 ",
          "Place5 ",
          "Place6 ",
          "Place8 ",
          "Place9 ",
          "Place10 ",
          "Place( ) ",
          S,
          "Buy bets ",
          "Inside Buy bets ",
          "Outside Buy bets ",
          "Buy4 ",
          "Buy5 ",
          "Buy6 ",
          "Buy8 ",
          "Buy9 ",
          "Buy10 ",
          "Buy( ) ",
          S,
          "PassLine ",
          "PassLineOdds ",
          "Come ",
          "DontPass ",
          "DontPassOdds ",
          "DontCome ",
          "Field ",
          S,
          "Big bets ",
          "Big6 ",
          "Big8 ",
          "Big( ) ",
          S,
          "Hardway bets ",
          "Hard4 ",
          "Hard6 ",
          "Hard8 ",
          "Hard10 ",
          "Hard( ) ",
          S,
          "Two ",
          "Three ",
          "Seven ",
          "Eleven ",
          "Twelve ",
          "Craps ",
          "CandE ",
          "Horn ",
          "World ",
          "Over7 ",
          "Under7 ",
          "AllSmall",
          "AllTall",
          "MakeAll",
          "4RollsNo7",
          "Point7",
          "7Point7",
          "Midway ",
          "Sharpshooter ",
          "RideTheLine ",
          "Fire ",
          S,
          "Hop bets ",
          "Hop13",
          "Hop14",
          "Hop15",
          "Hop16",
          "Hop22",
          "Hop23",
          "Hop24",
          "Hop25",
          "Hop26",
          "Hop33",
          "Hop34",
          "Hop35",
          "Hop36",
          "Hop44",
          "Hop45",
          "Hop46",
          "Hop55",
          "Hop( ) "}},
        {SyntaxList::kModifiers,
         46,
         {"playerX ",
          "player( ) ",
          "player name( ) ",
          "autobettor <def> ",
          "bettor ",
          "shooter ",
          "last shooter ",
          "original shooter ",
          S,
          "current hand ",
          "last hand ",
          "current session <def> ",
          "last session ",
          "all sessions ",
          S,
          "        Bets",
          S,
          "current # ",
          "current $ <def> ",
          "prior roll # ",
          "prior roll $ ",
          "total # ",
          "total $ ",
          "high $ ",
          "low $ ",
          "avg $ ",
          "last $ ",
          "# rolls since last ",
          "last roll # ",
          "last roll $ <def> ",
          "avg # / hr ",
          "avg $ / hr ",
          "expected value ",
          S,
          "wagers <def> ",
          "wins ",
          "losses ",
          "net ",
          "net % ",
          S,
          "resolves ",
          "working ",
          "called on ",
          "called off ",
          "vig ",
          S,
          "        Hands",
          S,
          "2 thru 12 ",
          "total <def> ",
          "naturals ",
          "points ",
          S,
          "        Points",
          S,
          "established <def> ",
          "passed ",
          "missed ",
          S,
          "4,5,6,8,9,10 ",
          "total <def> ",
          S,
          "        Rolls",
          S,
          "11 basic numbers <def> ",
          "21 combinations ",
          "36 combinations ",
          "Die1 faces ",
          "Die2 faces ",
          S,
          "2 thru 12 ",
          "1.1 thru 6.6 ",
          "DieX faceX ",
          "total <def> "}},
        {SyntaxList::kFunctions,
         47,
         {"Highest( ) ",
          "Lowest( ) ",
          "Average( ) ",
          "Sum( ) ",
          "Count( ) ",
          "StdDev( ) ",
          "Round(#,#,#) ",
          "Pvalue(#,#) ",
          "Abs(#) ",
          "Int(#) ",
          "Sqr(#) ",
          "Asc(s) ",
          "Val(s) ",
          "Len(s) ",
          "Instr(#,ss,sf) ",
          "Input( ) ",
          S,
          "Highest$( ) ",
          "Lowest$( ) ",
          "Input$( ) ",
          "Chr$(#) ",
          "Str$(#) ",
          "Space$(#) ",
          "Left$(s,#) ",
          "Right$(s,#) ",
          "Mid$(s,#s,#c) ",
          "Insert$(ss,#,si) ",
          "RemoveLeft$(s,#) ",
          "RemoveRight$(s,#) ",
          "RemoveMid$(s,#s,#c) "}},
        {SyntaxList::kAction,
         61,
         {"Bet X on Y ",
          "Add X to Y ",
          "Subtract X from Y ",
          "Multiply by X on Y ",
          "Divide by X on Y ",
          "Name CheckStackX as Y",
          "Clear X ",
          "Remove X ",
          "Take down X ",
          "Swap X,Y ",
          "Round up to the nearest X on Y ",
          "Round down to the nearest X on Y ",
          "Round to the nearest X on Y ",
          "Buy the Place bet on X ",
          "Call OFF X ",
          "Call ON X ",
          "Remove ON/OFF button from X ",
          S,
          "Yes/No question X ",
          "Show message X ",
          "Stop AutoRolling/HyperDrive ",
          "Pass the dice ",
          "Play sound \"filename.wav\" ",
          "Show steps ",
          S,
          "Activate probability file \"filename.prb\" ",
          "Deactivate probability file ",
          S,
          "Playback dice roll file \"filename.rol\" from roll # X ",
          "Deactivate dice roll file ",
          S,
          "ATM withdraw X ",
          "ATM deposit X ",
          S,
          "Select RNG X ",
          "Seed RNG ",
          "Seed RNG with X ",
          S,
          "Open/clear file for output \"filename.txt\" ",
          "Open/append file for output \"filename.txt\" ",
          "Output to file X ",
          S,
          "Start new session ",
          "Start new session(preserve checkstacks) ",
          "Start new session(preserve dice roll file) ",
          "Start new session(preserve checkstacks, dice roll file) "}},
    };
    for (const List& l : lists) {
        std::vector<std::string> expected = l.rows;
        // Rows are taken by reference so that the change reaches the copy. For kLogic, rows 7 and
        // 12 turn from S into 47 hyphens and the other 17 stay as they are.
        for (std::string& row : expected)
            if (row == S) row = std::string(l.separatorLength, '-');
        // Comparing whole vectors checks length, order and text at once. A failure doesn't end the
        // test, so the remaining lists are still compared.
        EXPECT_EQ(editor::SyntaxListRows(l.list), expected) << "list " << static_cast<int>(l.list);
    }
}

// Pins rows by number, which the full table can't show at a glance. An insertion near the top of a
// list moves the later rows and so breaks their entries here.
TEST_F(SyntaxListsTest, SpotRowsStandWhereTheyBelongWithTheirExactBlanks) {
    struct Case {
        SyntaxList list;
        // Counted from 0 with separators and headings included, so the last of the 240 rows in
        // kVariables is 239.
        std::size_t row;
        const char* text;
    };
    // These strings own the characters that the c_str() pointers in the table refer to. They must
    // be declared before the table, outlive it and stay unchanged, or the pointers would dangle.
    const std::string hyphens47(47, '-'), hyphens61(61, '-'), hyphens46(46, '-');
    // Some phrases recur or nearly do, so the number matters as much as the text: "2 thru 12 "
    // stands at both 48 and 70 in kModifiers, and in kVariables "Come bets " at 135 is a different
    // row from "Come " at 181. Rows 107 and 108 go from "Lay6 " straight to "Lay8 ".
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
        // Indexing a vector is unchecked, so a list that is too short must stop the test here
        // instead of being read past its end. Being an ASSERT, it leaves the whole test, and later
        // cases are not run.
        ASSERT_LT(c.row, rows.size());
        // The left side is a std::string, so this compares characters and not pointers, with
        // trailing blanks counted.
        EXPECT_EQ(rows[c.row], c.text) << "list " << static_cast<int>(c.list) << " row " << c.row;
    }
}

TEST_F(SyntaxListsTest, NoNumberedRowForSevenInTheSevenBetGroups) {
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kVariables);
    // Builds texts such as "Lay7 " and counts rows equal to them in full. Since whole rows are
    // compared, "Come7 " could not be matched by a "DontCome7 " row, and rows such as "Over7 " or
    // "Point7" don't disturb the count.
    for (const char* word : {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"})
        EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(word) + "7 "), 0) << word;
}

TEST_F(SyntaxListsTest, ModifiersHoldFourHeadingsAndTenDefaultMarks) {
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kModifiers);
    std::vector<std::size_t> marked, headings;
    // Walking upwards by index leaves both vectors in ascending order, which the comparisons below
    // rely on.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].find("<def>") != std::string::npos) marked.push_back(k);
        // Eight blanks at the very start mark a heading. The rows are tested for this separately
        // from the default mark, so a row with both would land in both vectors.
        if (rows[k].rfind("        ", 0) == 0) headings.push_back(k);
    }
    // The marks are not one to a block: rows 17 to 32 hold two, at 18 and 29, while rows 40 to 44
    // hold none. "total <def> " accounts for three of the ten, at 49, 60 and 73.
    EXPECT_EQ(marked, (std::vector<std::size_t>{3, 11, 18, 29, 34, 49, 55, 60, 64, 73}));
    // Each heading sits between two separators, so the one at 15 has hyphens at 14 and 16. The
    // separators are not collected here because they don't start with blanks.
    EXPECT_EQ(headings, (std::vector<std::size_t>{15, 46, 53, 62}));
}

TEST_F(SyntaxListsTest, RowsBuiltFromBetNamesFollowTheNamesWhenTheListsAreFilled) {
    // Bet 58 feeds row 201, which the full table expects as "Seven ". The new name keeps its inner
    // blank and gains one at the end.
    gs().BetNames(58) = "Big Red";
    // Bet 83 feeds row 238, expected elsewhere as "Hop55". This name is treated differently: "Hop
    // 66" loses its inner blank and gets none at the end, giving "Hop66".
    gs().BetNames(83) = "Hop 66";
    // Must follow the two assignments, since the rows are a vector filled by this call and would
    // otherwise hold the earlier names.
    const std::vector<std::string> rows = editor::SyntaxListRows(SyntaxList::kVariables);
    EXPECT_EQ(rows[201], "Big Red ");
    EXPECT_EQ(rows[238], "Hop66");
}

TEST_F(SyntaxListsTest, SeparatorsAndHeadingsCannotBeChosen) {
    EXPECT_FALSE(editor::IsChoosableRow(SyntaxList::kLogic, std::string(47, '-')));
    EXPECT_FALSE(editor::IsChoosableRow(SyntaxList::kModifiers, "        Hands"));
    // Three leading blanks in kVariables don't bar a row, so a test for any blank at the start
    // would be too broad; the refused heading above has eight and belongs to kModifiers.
    EXPECT_TRUE(editor::IsChoosableRow(SyntaxList::kVariables, "   a phrase"));
    // The ordinary row "points " stays choosable although a heading in the same list reads "
    // Points": the leading blanks and the capital tell them apart.
    EXPECT_TRUE(editor::IsChoosableRow(SyntaxList::kModifiers, "points "));
}

TEST_F(SyntaxListsTest, ChosenModifierDropsItsDefaultMark) {
    // The mark goes together with the blank after it, so "autobettor <def> " keeps exactly one
    // blank at its end and the next phrase can follow directly.
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kModifiers, "autobettor <def> "), "autobettor ");
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kModifiers, "current session <def> "),
              "current session ");
    // A phrase without the mark comes back unchanged, with its argument letters and final blank
    // intact.
    EXPECT_EQ(editor::ChosenPhrase(SyntaxList::kFunctions, "Instr(#,ss,sf) "), "Instr(#,ss,sf) ");
}

TEST_F(SyntaxListsTest, StatementSkeletonsInsertWholeLines) {
    // Five lines, each closed by a carriage return and line feed: the three keywords, and between
    // them two lines holding a single blank. Those blanks are part of the expected text, so an
    // empty line would not match.
    EXPECT_EQ(editor::InsertionText("If/Then/EndIf"), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    EXPECT_EQ(editor::InsertionText("If/Then/Else/EndIf"),
              "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
    // A row that is not a skeleton is inserted as it stands, with its trailing blank and no line
    // end.
    EXPECT_EQ(editor::InsertionText("GoSub "), "GoSub ");
}

}  // namespace
}  // namespace kv::test
