/*
 * Runs short auto-bet scripts through the compiler and checks its handling of brackets, lists,
 * bracketed functions and labels. Each test puts text into a script slot, compiles that slot and
 * then reads the outcome from two places: the span that the compile fills, and the compiler's
 * shared state behind AutoBetCompile() and Tokens(). Because that state outlives a Table, a test
 * has to read it right after the compile it asks about. A span whose StartLine is 0 stands for a
 * script without errors; otherwise the span marks the lines and columns of the faulty statement.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;
using test::Through;

using test::Tokens;
// Returns a reference into the shared compiler state, so the text can change with the next
// compile.
const std::string& Message() { return AutoBetCompile().Message.MsgText; }

TEST(BracketsListsLabels, Errors) {
    struct Case {
        const char* line;
        const char* message;
        CompileSpan span;
    };
    const std::string anyText =
        "Lists defined by \"Any\" must be enclosed in brackets.\r\rFor example:\r\r      Any(Big6, "
        "Field, Checkstacks)\r      Any[4,5,6,8,9,10]";
    const Case cases[] = {
        {"cs1 = (1", "Missing or improperly placed parenthesis.", {1, 2, 0, 0}},
        {"cs1 = 1)", "Missing or improperly placed parenthesis.", {1, 2, 0, 0}},
        {"cs1 = (1 : cs2 = 2)", "Missing or improperly placed parenthesis.", {1, 1, 0, 10}},
        {"cs1 = 1 : cs2 = (2", "Missing or improperly placed parenthesis.", {1, 2, 9, 0}},
        {"cs1 = lay 5", "Missing or inappropriate reference to \"Lay\" bet.", {1, 2, 0, 0}},
        {"cs1 = sqr 4", "Missing or inappropriate reference to \"Sqr\".", {1, 2, 0, 0}},
        {"cs1 = hop 4", "Missing or inappropriate reference to \"Hop\" bet.", {1, 2, 0, 0}},
        {"cs1 = cs 4", "Missing or inappropriate reference to \"Checkstack\".", {1, 2, 0, 0}},
        // The date, the time or "from roll" standing alone is no string of the table: the
        // pass's own handler reports the failure in line 1, wherever the statement stands.
        {"date$", "Subscript out of range, Error #9\r occurred at: CompileMisc", {1, 0, 0, 0}},
        {"cs1 = 1 : time$",
         "Subscript out of range, Error #9\r occurred at: CompileMisc",
         {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Table table;
        const CompileSpan span = Through(table, 1, c.line, 2);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(span.StartLine, c.span.StartLine);
        EXPECT_EQ(span.EndLine, c.span.EndLine);
        EXPECT_EQ(span.StartCol, c.span.StartCol);
        EXPECT_EQ(span.EndCol, c.span.EndCol);
    }
    Table table;
    Through(table, 1, "if any 4, 5 then", 2);
    EXPECT_EQ(Message(), anyText);
    Through(table, 1, "if all 4 then", 2);
    EXPECT_EQ(Message(),
              "Lists defined by \"All\" must be enclosed in brackets.\r\rFor example:\r\r      "
              "All(inside place bets)\r      All[Field, PassLine, Hard4]");
}

TEST(BracketsListsLabels, EndOfGroupMarks) {
    Table table;
    struct Case {
        const char* line;
        const char* tokens;
    };
    // K20 and K21 are the opening and closing bracket, K75 the comma. An E follows the K21 that
    // ends all(...) or highest(...), but not the one that ends sqr(4) or a plain group. Marks such
    // as :1/24 give line and column: "then" begins at column 24 of the first script.
    const Case cases[] = {
        {"if all(field, passline) then", "#1 :1/0 K1 :1/2 I3 K20 V49 K75 V43 K21 E :1/24 K9 :2/0"},
        {"cs1 = highest(1, 2) + sqr(4)",
         "#1 :1/0 V101 K50 F126 K20 N1 K75 N2 K21 E K65 F100 K20 N4 K21 :2/0"},
        {"cs1 = (1) + (2)", "#1 :1/0 V101 K50 K20 N1 K21 K65 K20 N2 K21 :2/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Through(table, 1, c.line, 2).StartLine, 0) << Message();
        EXPECT_EQ(test::TokensText(Tokens()), c.tokens);
    }
}

TEST(BracketsListsLabels, Labels) {
    Table table;
    table.Script(1, {"goto 100 :", "100 :", "\"Start\" :", "cs1 = \"x\""});
    CompileSpan span;
    CompileThrough(table.context, 1, span, 2);
    ASSERT_EQ(span.StartLine, 0) << Message();
    // The number after LB or S is an index into CompileStrings. The quoted texts take entries 1
    // and 2, and the numeric label 100 comes after them as entry 3 although it stands earlier in
    // the script.
    EXPECT_EQ(test::TokensText(Tokens()),
              "#1 :1/0 K14 N100 :2/0 LB3 :3/0 LB1 :4/0 V101 K50 S2 :5/0");
    const auto& strings = AutoBetCompile().CompileStrings;
    ASSERT_EQ(strings.size(), 4u);
    EXPECT_EQ(strings[1].Text, "Start");
    // A label's Value is the place of its LB token, counted from 1: LB1 is the eighth token above
    // and LB3 the sixth. The plain string "x" is no label and keeps 0.
    EXPECT_EQ(strings[1].Value, 8);
    EXPECT_EQ(strings[2].Value, 0);
    EXPECT_EQ(strings[3].Text, "100");
    EXPECT_EQ(strings[3].Value, 6);
}

TEST(BracketsListsLabels, DuplicateLabels) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
        CompileSpan span;
    };
    // Labels match without regard to letter case, accented letters included, or to a leading
    // space, and line numbers match by value, so 10 and 10.0 collide. Two jumps to one label are
    // no duplicate, hence the case with an empty message.
    const Case cases[] = {
        {{"\"Start\" :", "bet 5 on field :", "\" start\" :"},
         "A duplicate label exists in line 1",
         {3, 4, 0, 0}},
        {{"cs1 = 1 :", "10 :", "10.0 :"}, "A duplicate line number exists in line 2", {3, 4, 0, 0}},
        // the literal "10" is the older entry of the string table
        {{"10 :", "\"10\" :"}, "A duplicate line number exists in line 2", {1, 2, 0, 0}},
        {{"\"a\" :", "goto \"a\" : goto \"a\""}, "", {}},
        {{"\"Caf\xC3\xA9\" :", "\"CAF\xC3\x89\" :"},
         "A duplicate label exists in line 1",
         {2, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Table table;
        auto& s = table.scripts[2];
        // Entry 0 stays empty so that the index of a script line equals the line number in the
        // messages.
        s.assign(1, "");
        s.insert(s.end(), c.lines.begin(), c.lines.end());
        // The case that compiles expects an empty message, so the text left by the case before it
        // must be cleared first.
        AutoBetCompile().Message = {};
        CompileSpan span;
        CompileThrough(table.context, 2, span, 2);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(span.StartLine, c.span.StartLine);
        EXPECT_EQ(span.EndLine, c.span.EndLine);
        EXPECT_EQ(span.StartCol, c.span.StartCol);
        EXPECT_EQ(span.EndCol, c.span.EndCol);
    }
}

// The functions are checked over the whole script before the lists: a list without
// brackets in an earlier statement does not hide a function without brackets after it.
TEST(BracketsListsLabels, FunctionsAreCheckedBeforeLists) {
    Table table;
    EXPECT_GT(Through(table, 1, "if any 4 then : cs1 = lay 5", 2).StartLine, 0);
    EXPECT_EQ(Message(), "Missing or inappropriate reference to \"Lay\" bet.");
}

}  // namespace
}  // namespace kv::autobet
