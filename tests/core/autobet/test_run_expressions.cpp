// Expressions of scripts evaluated by the interpreter: precedence, operators, lists and
// the texts of values.
#include <gtest/gtest.h>

#include "run_test_support.h"

namespace kv::autobet {
namespace {

// Runs script expressions through the fixture and compares the results as text, where -1 stands
// for true and 0 for false. When a statement fails, nothing is assigned and the text stays
// "<unset>", while the reason is left in AutoBetRun().AutoBetErrorCode or in LastErrorText(). The
// last two tests call ValueToText and RunTimeErrorText directly, so they first fill the names, the
// string table and the last-error text that those functions read.
class RunExpressionsTest : public test::RunFixture {};

struct ExpressionCase {
    const char* expression;
    const char* text;
};

TEST_F(RunExpressionsTest, PrecedenceAndOperators) {
    // Logical operators work on the bits of whole numbers: 2 and 1 share no bit and give 0, and
    // not 0.5 rounds to 0 first and gives -1. Integer division rounds its operands, halves to
    // even, and cuts the quotient toward zero; mod takes the sign of its left operand. Comparison
    // of numbers is exact, so 0.1 + 0.2 differs from 0.3.
    const ExpressionCase cases[] = {
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"2 ^ 3 ^ 2", "64"},
        {"-2 ^ 2", "-4"},
        {"2 * -3", "-6"},
        {"10 - 2 - 3", "5"},
        {"7 mod 4 \\ 2", "1"},
        {"7 \\ 2 mod 2", "1"},
        // Every integer division before any modulo, every AND before any OR; multiplication
        // and division together, addition and subtraction together, left to right.
        {"8 mod 5 \\ 2", "0"},
        {"8 / 4 * 2", "4"},
        {"10 - 2 + 3", "11"},
        // Comparisons in a row, left to right.
        {"1 = 2 = 0", "-1"},
        {"3 > 2 > 1", "0"},
        {"\"a\" & \"b\" = \"ab\"", "-1"},
        {"not 0 and 0", "0"},
        {"1 + 2 & 3", "33"},
        {"\"a\" & 1 + 1", "a2"},
        {"not 1 = 2", "-1"},
        {"1 or 0 and 0", "1"},
        {"1 xor 1 or 1", "0"},
        {"2 and 1", "0"},
        {"not 1", "-2"},
        {"not 0.5", "-1"},
        {"6 or 1", "7"},
        {"-7 \\ 2", "-3"},
        {"7 mod -2", "1"},
        {"-7 mod 2", "-1"},
        {"2.5 \\ 1", "2"},
        {"3.5 \\ 1", "4"},
        {"\"3\" * \"4\"", "12"},
        {"\"abc\" + 1", "1"},
        {"0.1 + 0.2 = 0.3", "0"},
        {"1 / 10", "0.1"},
        {"-5 / 2", "-2.5"},
    };
    for (const ExpressionCase& c : cases) EXPECT_EQ(Eval(c.expression), c.text) << c.expression;
}

// The right operand is converted to the kind of the left. With 10 on the left, "10.0" is read as
// the number 10 and matches; with "10.0" on the left, 10 becomes the text "10" and does not.
TEST_F(RunExpressionsTest, ComparisonsTakeTheLeftOperandsKind) {
    // A plain byte comparison of the UTF-8 strings would turn the rows with f0 against ef or ee
    // around, because f0 is the greater byte.
    const ExpressionCase cases[] = {
        {"10 = \"10\"", "-1"},
        {"\"10\" = 10", "-1"},
        {"\"10.0\" = 10", "0"},
        {"10 = \"10.0\"", "-1"},
        {"\"ABC\" = \"abc\"", "0"},
        {"\"abc\" < \"abd\"", "-1"},
        {"\"ab\" < \"abc\"", "-1"},
        {"\" a\" = \"a\"", "0"},
        // Texts compare by their UTF-16 code units: a character beyond U+FFFF (a surrogate
        // pair) comes before U+E000 to U+FFFF, and after every other character.
        {"\"\xf0\x9f\x98\x80\" < \"\xef\xbf\xbd\"", "-1"},
        {"\"\xf0\x9f\x98\x80\" < \"\xee\x80\x80\"", "-1"},
        {"\"\xf0\x9f\x98\x80\" > \"\xed\x9f\xbf\"", "-1"},
        {"\"a\xf0\x9f\x98\x80\" >= \"a\xef\xbf\xbd\"", "0"},
        {"\"\xe2\x82\xac\" < \"\xef\xbf\xbd\"", "-1"},
        {"\"\xc3\xa9\" > \"z\"", "-1"},
    };
    for (const ExpressionCase& c : cases) EXPECT_EQ(Eval(c.expression), c.text) << c.expression;
}

// Comparing two lists looks for matching pairs: any(1, 2) = any(2, 3) holds through the shared 2.
// A list standing alone is tested for truth, where 0 and "" are false but " " and "x" are true.
TEST_F(RunExpressionsTest, AnyAndAllLists) {
    const ExpressionCase cases[] = {
        {"3 = any(1, 2, 3)", "-1"},
        {"any(1, 2) = 2", "-1"},
        {"all(1, 2) = 2", "0"},
        {"any(1, 2) = any(2, 3)", "-1"},
        {"all(2, 2) = any(1, 2)", "-1"},
        {"any(0, 0, 5)", "-1"},
        {"all(1, 0)", "0"},
        {"5 = all(5, 5)", "-1"},
        {"5 = all(5, 6)", "0"},
        {"3 = any(> 4, 3, 5)", "0"},
        {"any(0, \"\")", "0"},
        {"any(0, \" \")", "-1"},
        {"all(1, \"x\")", "-1"},
        // A list that counts nothing: All is true, Any is false.
        {"all(> 10, 1, 2)", "-1"},
        {"any(> 10, 1, 2)", "0"},
    };
    for (const ExpressionCase& c : cases) EXPECT_EQ(Eval(c.expression), c.text) << c.expression;
}

// A qualifier with each comparison operator: only the elements after it that pass its
// test count; its own operand is no element, also when it would pass the test.
TEST_F(RunExpressionsTest, ListQualifiersWithEachComparison) {
    // In 5 = all(>= 4, 5, 5, 2) the 2 fails the test and drops out, so it cannot make All false.
    const ExpressionCase cases[] = {
        {"5 = any(= 5, 4, 6)", "0"},      {"5 = any(= 5, 5)", "-1"},
        {"3 = any(<> 3, 3, 5)", "0"},     {"5 = any(<> 3, 3, 5)", "-1"},
        {"4 = any(< 5, 4, 6)", "-1"},     {"6 = any(< 5, 4, 6)", "0"},
        {"6 = any(> 5, 4, 6)", "-1"},     {"4 = any(<= 4, 5, 6)", "0"},
        {"4 = any(<= 4, 4, 6)", "-1"},    {"4 = any(>= 4, 2, 3)", "0"},
        {"5 = all(>= 4, 5, 5, 2)", "-1"}, {"any(<= 7, 8, 9)", "0"},
        {"all(= 0, 1, 2)", "-1"},
    };
    for (const ExpressionCase& c : cases) EXPECT_EQ(Eval(c.expression), c.text) << c.expression;
}

TEST_F(RunExpressionsTest, DivisionByZeroAbandonsTheStatement) {
    for (const char* e : {"5 / 0 + 1", "5 \\ 0", "5 mod 0", "5 \\ 0.4"}) {
        EXPECT_EQ(Eval(e), "<unset>") << e;
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::DivisionByZero) << e;
    }
}

// The four statements form one script, joined by colons. A fault ends the statement it happens in
// and not the script, so csn4 is still assigned and Run() still succeeds.
TEST_F(RunExpressionsTest, FaultsSetTheUnexpectedCodeAndTheRunGoesOn) {
    Seat(1, "Ann");
    GameState& g = gs();
    // Beyond 32 bits, not finite, a table index of a script value out of range.
    Script(1, {"csn1 = not 3000000000 :", "csn2 = 10 ^ 400 :", "csn3 = # rolls(95) :",
               "csn4 = \"after\""});
    g.CheckStackNames(1, 1) = g.CheckStackNames(1, 2) = g.CheckStackNames(1, 3) = "<unset>";
    ASSERT_TRUE(Run());
    EXPECT_EQ(g.CheckStackNames(1, 1), "<unset>");
    EXPECT_EQ(g.CheckStackNames(1, 2), "<unset>");
    EXPECT_EQ(g.CheckStackNames(1, 4), "after");
    EXPECT_NE(LastErrorText().find("Error #"), std::string::npos);
}

// A string value is a number: from 1 up it indexes the string table, and below 0 it encodes a
// source. -1805 is stack 5 of seat 1 (1000 * seat + 800 + stack), and -903 is the name of player
// 3.
TEST_F(RunExpressionsTest, ValueTexts) {
    EXPECT_EQ(ValueToText(AutoBetTokenKind::Number, 0.1), "0.1");
    EXPECT_EQ(ValueToText(AutoBetTokenKind::Number, -2.5), "-2.5");
    EXPECT_EQ(ValueToText(AutoBetTokenKind::Number, 3), "3");
    GameState& g = gs();
    g.CheckStackNames(1, 5) = "five";
    g.CheckStackNames(8, 99) = "last";
    g.CheckStackNames(1, 0) = "zero";
    g.CheckStackNames(2, 5) = "two-five";
    g.PlayerNames(3) = "Cy";
    // A variable target carries no seat, so 805 means stack 5 of this seat: "two-five", not seat
    // 1's "five".
    g.AutoBettor = 2;
    // Slot 0 is a filler, so that value n finds the nth string. The fractions 2.5 and 3.5 round to
    // the even slots 2 and 4.
    auto& strings = AutoBetCompile().AutoBetStrings;
    strings = {{}, {"one", 0}, {"two", 0}, {"three", 0}, {"four", 0}};
    struct Row {
        std::int32_t kind;
        double value;
        const char* text;
        bool error;
    };
    const Row rows[] = {
        {AutoBetTokenKind::String, 2.5, "two", false},
        {AutoBetTokenKind::String, 3.5, "four", false},
        {AutoBetTokenKind::String, -1805, "five", false},
        {AutoBetTokenKind::String, -8899, "last", false},
        {AutoBetTokenKind::String, -1800, "zero", false},
        {AutoBetTokenKind::String, -903, "Cy", false},
        {AutoBetTokenKind::String, -900, "", true},
        {AutoBetTokenKind::String, -909, "", true},
        {AutoBetTokenKind::String, -3, "", true},
        {AutoBetTokenKind::String, -15, "", false},
        {AutoBetTokenKind::String, -10, "Please enter a value", false},
        {AutoBetTokenKind::String, -11, "Please enter a string", false},
        {AutoBetTokenKind::VariableTarget, 805, "two-five", false},
        {AutoBetTokenKind::VariableTarget, 43, "", true},
        {AutoBetTokenKind::Player, 1, "", true},
    };
    for (const Row& r : rows) {
        // Cleared for each row, or the error from -3 could be taken for one from -15, the row
        // after it.
        AutoBetRun().AutoBetErrorCode = 0;
        EXPECT_EQ(ValueToText(r.kind, r.value), r.text) << r.value;
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, r.error ? RunError::StringError : 0) << r.value;
    }
    // The date as month-day-year and the time on the 24-hour clock.
    const std::string date = ValueToText(AutoBetTokenKind::String, -1);
    const std::string time = ValueToText(AutoBetTokenKind::String, -2);
    // The sizes are asserted before the separators are read, since indexing beyond a short string
    // is undefined. The test sets no clock itself, so it checks the shape alone.
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '-');
    EXPECT_EQ(date[5], '-');
    ASSERT_EQ(time.size(), 8u);
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    // A string index beyond the table is a fault, not a text.
    EXPECT_THROW(ValueToText(AutoBetTokenKind::String, 9), RunTimeError);
}

TEST_F(RunExpressionsTest, RunTimeErrorTexts) {
    gs().Language = 0;
    EXPECT_EQ(
        RunTimeErrorText(852),
        "Player not allowed to perform actions for other players.\rSee Options - Permissions.");
    EXPECT_EQ(RunTimeErrorText(9999), "Division by zero.");
    EXPECT_EQ(RunTimeErrorText(13), "");
    EXPECT_EQ(RunTimeErrorText(913), "");
    EXPECT_EQ(RunTimeErrorText(805), "Reference to \"Mid$\" function out of limits.");
    EXPECT_EQ(RunTimeErrorText(807), "Reference to  function out of limits.");
    EXPECT_EQ(RunTimeErrorText(1005), "Unable to Open File");
    EXPECT_EQ(RunTimeErrorText(10),
              "Reference to Hop bet out of limits.\rAcceptable values 11-66 or 1.1-6.6");
    // Code 10000 has no fixed text: it hands back LastErrorText(), which therefore needs a known
    // value first.
    LastErrorText() = "Overflow, Error #6\r occurred at: Run auto-bet";
    EXPECT_EQ(RunTimeErrorText(10000), LastErrorText());
    // Every code in the table has a text without a line feed.
    for (int code :
         {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   12,   21,  50,  100, 110,
          139,  190,  191,  203,  300,  301,  302,  800,  850,  851,  852,  853, 854, 855, 856,
          860,  861,  870,  900,  905,  910,  911,  912,  914,  915,  916,  917, 990, 992, 998,
          1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 9997, 9998}) {
        const std::string text = RunTimeErrorText(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_EQ(text.find('\n'), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace kv::autobet
