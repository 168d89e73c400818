#include <gtest/gtest.h>

#include "autobet/script_line_spacing.h"

namespace kv::autobet {
namespace {

std::string Spaced(std::string line) {
    SpaceScriptLine(line);
    return line;
}

TEST(SpaceScriptLine, StandardSpacing) {
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"x=5", "x = 5"},
        {"if x>=5 then", "if x >= 5 then"},
        {"if a<>b then", "if a <> b then"},
        {"x><y", "x <> y"},
        {"x = - 5", "x = -5"},
        {"y=(-1)", "y = (-1)"},
        {"a = b * -c", "a = b * -c"},
        {"a=b- -c", "a = b + c"},
        {"a=b+ -c", "a = b - c"},
        {"a=+5", "a = 5"},
        {"bet $5 on pass line", "bet $5 on pass line"},
        {"sqr (4)", "sqr(4)"},
        {"if (x) then", "if (x) then"},
        {"x = left$(a,2)", "x = left$(a, 2)"},
        {"highest (a, b) > 5", "highest(a, b) > 5"},
        {"any(4,5,6)", "any(4, 5, 6)"},
        {"go to 10", "goto 10"},
        {"end if", "endif"},
        {"x=1:y=2", "x = 1 : y = 2"},
        {"a::b", "a : b"},
        {"a;b", "a; b"},
        {"05.50", "5.5"},
        {"x=2.50,3.0", "x = 2.5, 3"},
        {"1,000", "1, 0"},
        // strings, comments and indentation
        {"show message   \"a  =b\"+1", "show message \"a  =b\" + 1"},
        {"x=1'  a=b  (c)", "x = 1 '  a=b  (c)"},
        {"   bet 5 on field", "   bet 5 on field"},
        {"show message \"open", "show message \"open\""},
        {"Go To 10", "GoTo 10"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Spaced(c.input), c.output) << "input: " << c.input;
}

TEST(DisplayNames, FunctionsAndVariables) {
    EXPECT_EQ(FunctionDisplayName(28), "\"# of rolls\"");
    EXPECT_EQ(FunctionDisplayName(1), "\"Lay\"");
    EXPECT_EQ(FunctionDisplayName(850), "\"Playername\"");
    EXPECT_EQ(FunctionDisplayName(999), "");
    const auto betName = [](int bet) { return bet == 43 ? std::string("Pass Line") : std::string(); };
    EXPECT_EQ(VariableDisplayName(43, betName), "\"Pass Line\"");
    EXPECT_EQ(VariableDisplayName(150, betName), "\"Checkstack50\"");
    EXPECT_EQ(VariableDisplayName(850, betName), "\"Checkstackname50\"");
    EXPECT_EQ(VariableDisplayName(1300, betName), "\"Variable\"");
    EXPECT_EQ(VariableDisplayName(651, betName), "\"Available bankroll\"");
}

}  // namespace
}  // namespace kv::autobet
