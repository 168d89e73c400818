/*
 * Checks that compiling through pass 4 turns a bet group, a check stack group or a thru range into
 * a comma-separated list of single variables, each with its own copy of the qualifiers. A test
 * compiles a phrase with Through and reads the result from the token list behind AutoBetCompile().
 * The next compile replaces that list, so counts and variables must be taken before Through runs
 * again. Where growth matters, the same words go through pass 3 first and the two token counts are
 * compared.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;
using test::Through;

// The variables of the first statement after the pass, in order.
std::vector<int> Variables() {
    std::vector<int> out;
    const auto& tokens = AutoBetCompile().CompileTokens;
    // The scan starts at the fourth token and stops at the first separator or the end of the list.
    // List commas don't stop it, so the members of a whole list are collected.
    for (std::size_t i = 3; i < tokens.size() && !IsSeparator(tokens[i].Kind); ++i)
        if (tokens[i].Kind == AutoBetTokenKind::Variable)
            out.push_back(static_cast<int>(tokens[i].Value));
    return out;
}

std::vector<int> Span(int from, int to) {
    std::vector<int> out;
    for (int v = from; v <= to; ++v) out.push_back(v);
    return out;
}

std::size_t TokenCount() { return AutoBetCompile().CompileTokens.size(); }

TEST(VariablesDistribute, BetGroupsBecomeLists) {
    Table table;
    ASSERT_EQ(Through(table, 2, "place bets wins last hand player5", 4).StartLine, 0);
    std::string expected;
    for (int bet = 31; bet <= 36; ++bet)
        expected +=
            (bet > 31 ? " K75 " : "") + std::string("V") + std::to_string(bet) + " P5 H2 X2 Y29";
    EXPECT_EQ(test::FirstStatement(AutoBetCompile().CompileTokens), expected);

    struct Case {
        const char* words;
        std::vector<int> members;
        // Tokens pass 4 adds over pass 3. A member takes V, P, H, X, Y and a comma, and the first
        // one replaces the group's own five tokens, so n members add 6 * (n - 1): six lay bets add
        // 30.
        std::size_t growth;
    };
    const Case cases[] = {
        {"lay bets", Span(1, 6), 30},
        {"inside place bets", {32, 33, 34, 35}, 18},
        {"outside place bets", {31, 32, 35, 36}, 18},
        {"outside lay bets", {1, 2, 5, 6}, 18},
        {"inside dontcomeodds bets", {14, 15, 16, 17}, 18},
        {"outside come bets", {19, 20, 23, 24}, 18},
        {"buy bets", Span(37, 42), 30},
        {"hardway bets", Span(52, 55), 18},
        {"big bets", {50, 51}, 6},
        {"hop bets", Span(67, 83), 96},
        {"bets", Span(1, 93), 6 * 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_EQ(Through(table, 2, c.words, 3).StartLine, 0);
        const std::size_t organized = TokenCount();
        ASSERT_EQ(Through(table, 2, c.words, 4).StartLine, 0);
        EXPECT_EQ(Variables(), c.members);
        EXPECT_EQ(TokenCount() - organized, c.growth);
    }
}

TEST(VariablesDistribute, TableOptionsShapeTheBetsGroup) {
    Table table;
    table.context.UseBig68 = false;
    // Naming the big bets outright still lists them with UseBig68 off, while the bets group drops
    // them: 93 - 2 = 91.
    Through(table, 1, "big bets", 4);
    EXPECT_EQ(Variables(), (std::vector<int>{50, 51}));
    Through(table, 1, "bets", 4);
    std::vector<int> members = Variables();
    EXPECT_EQ(members.size(), 91u);
    EXPECT_EQ(std::count(members.begin(), members.end(), 50), 0);

    table.context.UseBig68 = true;
    table.context.UseSpecialPropBets = false;
    table.context.UseMidwayBet = false;
    Through(table, 1, "bets", 4);
    members = Variables();
    // Nine members, 84 to 92, drop out with both options off: 93 - 9 = 84.
    EXPECT_EQ(members.size(), 84u);
    for (int bet = 84; bet <= 92; ++bet)
        EXPECT_EQ(std::count(members.begin(), members.end(), bet), 0);

    table.context.UseSpecialPropBets = true;
    table.context.UseMidwayBet = true;
    table.context.UseFireBet = false;
    Through(table, 1, "bets", 4);
    EXPECT_EQ(Variables(), Span(1, 92));
}

TEST(VariablesDistribute, CheckStackGroupsAndRanges) {
    Table table;
    struct Case {
        const char* words;
        std::vector<int> members;
    };
    // A thru range comes out in ascending order whichever end is named first, and equal ends give
    // one member. With a player after the second name the range is left unexpanded, so just 101
    // and 104 are found.
    const Case cases[] = {
        {"css player2", Span(100, 199)},
        {"csns", Span(800, 899)},
        {"cs5 thru cs2", {102, 103, 104, 105}},
        {"cs2 thru cs5", {102, 103, 104, 105}},
        {"cs3 thru cs3", {103}},
        {"cs0 thru cs99", Span(100, 199)},
        {"cs3 thru cs0", {100, 101, 102, 103}},
        {"cs99 thru cs97", {197, 198, 199}},
        {"cs1 thru cs4 player2", {101, 104}},
        {"place bets, come bets", {31, 32, 33, 34, 35, 36, 19, 20, 21, 22, 23, 24}},
        {"passline, field", {43, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_EQ(Through(table, 4, c.words, 3).StartLine, 0) << AutoBetCompile().Message.MsgText;
        const std::size_t organized = TokenCount();
        ASSERT_EQ(Through(table, 4, c.words, 4).StartLine, 0);
        EXPECT_EQ(Variables(), c.members);
        if (std::string(c.words) == "css player2") {
            // A check stack carries just V and P, so 99 further members at three tokens each,
            // comma included, add 297.
            EXPECT_EQ(TokenCount() - organized, 297u);
            EXPECT_EQ(test::FirstStatement(AutoBetCompile().CompileTokens).substr(0, 20),
                      "V100 P2 K75 V101 P2 ");
        }
    }
}

TEST(VariablesDistribute, PlayerFunctionIsCopiedForEveryMember) {
    Table table;
    // The call player(3) stands where a P token would, so its function, brackets and number are
    // repeated whole in both members.
    ASSERT_EQ(Through(table, 1, "big bets player(3)", 4).StartLine, 0);
    EXPECT_EQ(test::FirstStatement(AutoBetCompile().CompileTokens),
              "V50 F50 K20=1 N3 K21=1 H3 X1 Y34 K75 V51 F50 K20=1 N3 K21=1 H3 X1 Y34");
}

}  // namespace
}  // namespace kv::autobet
