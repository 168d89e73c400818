// The built-in functions of scripts: list, reference, number and string functions with
// their limits.
#include <gtest/gtest.h>

#include "run_test_support.h"
#include "stats/chi_square.h"

namespace kv::autobet {
namespace {

// Runs the built-in functions of scripts and checks both their results and their refusals. The
// tables go through Value, which folds the two outcomes of a run into one text: the result, or
// "#139" for a statement that failed with code 139. Tests of reference functions first seat a
// player and fill the bets and names in the game state that the functions read. The last test
// calls Chi2Pval directly, without a script.
class RunFunctionsTest : public test::RunFixture {
protected:
    // The value, or "#<code>" when the statement failed with that code.
    std::string Value(const std::string& expression) {
        const std::string text = Eval(expression);
        // Read after Eval, which runs the statement that sets the code. The tables mix failing and
        // good rows, so they also rely on a new run starting from code 0.
        const std::int32_t code = AutoBetRun().AutoBetErrorCode;
        return code != 0 ? "#" + std::to_string(code) : text;
    }
};

struct FunctionCase {
    const char* expression;
    const char* value;
};

// A qualifier acts on the elements after it and leaves earlier ones alone: in sum(1, 2, 3, > 1, 1,
// 5) the first three give 6, the next 1 is dropped and 5 is added, 11 in all. The forms with $
// compare as text, so highest$(9, 10) is "9". The deviation divides by the number of values: for
// the eight listed, with mean 5, the squares add up to 32, and 32 / 8 = 4 has the root 2.
TEST_F(RunFunctionsTest, ListFunctions) {
    const FunctionCase cases[] = {
        {"count(0, 5, \"\", \"7\")", "2"},
        {"count(1, 2, > 1, 3, 0)", "3"},
        {"highest(5, \"5\")", "5"},
        {"highest(\"9\", 10)", "10"},
        {"highest$(9, 10)", "9"},
        {"lowest(4, 2, 8)", "2"},
        {"lowest$(\"b\", \"a\")", "a"},
        {"avg(2, 4)", "3"},
        {"sum(1, 2, 3, > 1, 1, 5)", "11"},
        {"stddev(2, 4, 4, 4, 5, 5, 7, 9)", "2"},
        {"stddev(3)", "0"},
    };
    for (const FunctionCase& c : cases) EXPECT_EQ(Value(c.expression), c.value) << c.expression;
}

// The second argument of round is the step, the third the direction: 0 nearest, 1 up, -1 down.
// Halves go up, also below zero, so -7.5 becomes -5 and not -10. Int goes down too, giving -3 for
// -2.5. Len counts characters, not UTF-8 bytes. Instr searches from its start position but counts
// the result from the beginning of the text, hence 6 for the second "c"; an empty text is found at
// the start position unless that lies beyond the text.
TEST_F(RunFunctionsTest, NumberFunctions) {
    const FunctionCase cases[] = {
        {"round(7, 5, 0)", "5"},
        {"round(7, 5, 1)", "10"},
        {"round(7, 5, -1)", "5"},
        {"round(7.5, 5, 0)", "10"},
        {"round(-7.5, 5, 0)", "-5"},
        {"round(-7, 5, 1)", "-5"},
        {"round(10, 5, 1)", "10"},
        {"round(7, 0, 0)", "#139"},
        {"sqr(16)", "4"},
        {"sqr(-1)", "#100"},
        {"int(-2.5)", "-3"},
        {"abs(-3)", "3"},
        {"asc(\"A\")", "65"},
        {"asc(\"\")", "#10000"},
        {"val(\"12abc\")", "12"},
        {"len(\"abc\")", "3"},
        {"len(\"\xc3\xa9t\xc3\xa9\")", "3"},
        {"instr(0, \"abcabc\", \"c\")", "3"},
        {"instr(4, \"abcabc\", \"c\")", "6"},
        {"instr(1, \"abc\", \"C\")", "0"},
        {"instr(2, \"abc\", \"\")", "2"},
        {"instr(9, \"abc\", \"\")", "0"},
        {"pvalue(2, 2)", "0.367879441171442"},
        {"die(3)", "#190"},
        {"odds allowed factor(7)", "#191"},
    };
    for (const FunctionCase& c : cases) EXPECT_EQ(Value(c.expression), c.value) << c.expression;
}

// In removeleft$("abcde", 2.5) the length left over, 5 - 2.5 = 2.5, rounds to 2 and gives "de";
// rounding the argument first would give "cde". Too large a count or insert position is cut to the
// text, while a negative count or position 0 is an error. Chr$ has two failures: -1 gives its own
// code 811, and 300 ends in the general code 10000.
TEST_F(RunFunctionsTest, StringFunctions) {
    const FunctionCase cases[] = {
        {"left$(\"abc\", 5)", "abc"},
        {"left$(\"abcdef\", 2.5)", "ab"},
        {"right$(\"abcdef\", 2)", "ef"},
        {"removeleft$(\"abcde\", 2.5)", "de"},
        {"removeright$(\"abcde\", 2)", "abc"},
        {"left$(\"abc\", -1)", "#801"},
        {"mid$(\"abcdef\", 3, 10)", "cdef"},
        {"mid$(\"\", 1, 1)", "#805"},
        {"mid$(\"abc\", 4, 1)", "#805"},
        {"removemid$(\"abcdef\", 2, 3)", "aef"},
        {"insert$(\"abc\", 2, \"X\")", "aXbc"},
        {"insert$(\"abc\", 10, \"X\")", "abcX"},
        {"insert$(\"abc\", 0, \"X\")", "#809"},
        {"str$(2.5)", "2.5"},
        {"chr$(65)", "A"},
        {"chr$(233)", "\xc3\xa9"},
        {"chr$(-1)", "#811"},
        {"chr$(300)", "#10000"},
        {"space$(3) & \"x\"", "   x"},
        {"space$(-1)", "#812"},
        // A text argument need not spell a number that fits a double.
        {"len(\"1e999\")", "5"},
        {"left$(\"1e999\", 2)", "1e"},
        {"right$(\"1e999\", 3)", "999"},
        {"mid$(\"1e999\", 2, 2)", "e9"},
        {"insert$(\"1e999\", 2, \"-\")", "1-e999"},
        {"str$(\"1e999\")", "1e999"},
        {"asc(\"1e999\")", "49"},
        {"val(\"1e999\")", "#10000"},
    };
    for (const FunctionCase& c : cases) EXPECT_EQ(Value(c.expression), c.value) << c.expression;
}

TEST_F(RunFunctionsTest, ReferenceFunctions) {
    Seat(1, "Ann");
    GameState& g = gs();
    // The amounts all differ, so the value read shows which bet was reached.
    g.BetAmount(1, 35) = Money::FromWhole(7);   // Place 9
    g.BetAmount(1, 32) = Money::FromWhole(5);   // Place 5
    g.BetAmount(1, 36) = Money::FromWhole(10);  // Place 10
    g.BetAmount(1, 4) = Money::FromWhole(8);    // Lay 8
    g.BetAmount(1, 67) = Money::FromWhole(2);   // Hop 13
    g.BetAmount(1, 105) = Money::FromWhole(9);  // check stack 5
    g.CheckStackNames(1, 7) = "seven";
    g.PlayerNames(2) = "Bo";
    const FunctionCase cases[] = {
        {"place(9)", "7"},
        // A point between two keeps its fraction: the bet number rounds, halves to even
        // (31.5 is Place 5, 35.5 Place 10, 4.5 Lay 8).
        {"place(4.5)", "5"},
        {"place(9.5)", "10"},
        {"lay(8.5)", "8"},
        {"place(7)", "#6"},
        {"place(3)", "#6"},
        {"lay(11)", "#1"},
        {"hop(1.3)", "2"},
        {"hop(31)", "#10"},
        {"hop(11)", "#10"},
        {"big(7)", "#8"},
        {"hard(5)", "#9"},
        {"cs(5)", "9"},
        {"cs(100)", "#21"},
        {"csn(7)", "seven"},
        {"csn(-1)", "#800"},
        {"avg bankroll(600)", "#110"},
        {"player name(2)", "Bo"},
        {"player name(2.5)", "Bo"},
        {"player name(9)", "#850"},
    };
    for (const FunctionCase& c : cases) EXPECT_EQ(Value(c.expression), c.value) << c.expression;
}

// Every bet function on every number it takes names its own bet: the seven groups of
// point bets in the order 4, 5, 6, 8, 9, 10 from their first bets 1, 7, 13, 19, 25, 31
// and 37, Big 6 and 8 as 50 and 51, the hardways 4 to 10 as 52 to 55 and the seventeen
// hops as 67 to 83. Each bet holds its own number in dollars, so the value read is the
// bet's number.
TEST_F(RunFunctionsTest, EveryBetFunctionNamesItsBet) {
    Seat(1, "Ann");
    GameState& g = gs();
    for (int bet = 1; bet <= 93; ++bet) g.BetAmount(1, bet) = Money::FromWhole(bet);
    const std::pair<const char*, int> groups[] = {
        {"lay", 1},       {"dontcome", 7}, {"dontcomeodds", 13}, {"come", 19},
        {"comeodds", 25}, {"place", 31},   {"buy", 37}};
    const int points[6] = {4, 5, 6, 8, 9, 10};
    for (const auto& [name, first] : groups)
        for (int i = 0; i < 6; ++i) {
            // For example, comeodds(8) has i = 3 and must read 25 + 3 = 28.
            const std::string e = std::string(name) + "(" + std::to_string(points[i]) + ")";
            EXPECT_EQ(Value(e), std::to_string(first + i)) << e;
        }
    EXPECT_EQ(Value("big(6)"), "50");
    EXPECT_EQ(Value("big(8)"), "51");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Value("hard(" + std::to_string(4 + 2 * k) + ")"), std::to_string(52 + k)) << k;
    // The lower die comes first. 1.1, 1.2, 5.6 and 6.6, the pairs adding up to 2, 3, 11 and 12,
    // have no bet in this range, which leaves 17 of the 21 pairs.
    const char* hops[17] = {"1.3", "1.4", "1.5", "1.6", "2.2", "2.3", "2.4", "2.5", "2.6",
                            "3.3", "3.4", "3.5", "3.6", "4.4", "4.5", "4.6", "5.5"};
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(Value(std::string("hop(") + hops[k] + ")"), std::to_string(67 + k)) << hops[k];
}

TEST_F(RunFunctionsTest, AssigningToAFunctionSetsTheBetItNames) {
    Seat(1, "Ann", 1000);
    Script(1, {"place(6) = 12 :", "place(4.5) = 10"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(gs().BetAmount(1, 33), Money::FromWhole(12));
    EXPECT_EQ(gs().BetAmount(1, 32), Money::FromWhole(10));  // bet 31.5: Place 5
    // Cutting 31.5 down instead of rounding it would have put the 10 on this bet.
    EXPECT_EQ(gs().BetAmount(1, 31), Money());
}

TEST_F(RunFunctionsTest, InputAsksInTheRunningSeatsName) {
    Seat(1, "Ann");
    // The reply is set up before the expression runs, because the run itself asks the question and
    // needs the answer.
    Reply(1, "12.5");
    EXPECT_EQ(Value("input(\"How much?\")"), "12.5");
    // An assertion that stops the test, since back() on an empty container is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Auto-Bet (Ann)");
    EXPECT_EQ(shown.back().text, "How much?");
    EXPECT_EQ(shown.back().helpId, 550);
    EXPECT_EQ(shown.back().options, 0x1 | 0x20 | 0x400000 | 0x40 | 0x400);
    Reply(1, "words");
    EXPECT_EQ(Value("input$(\"Name?\")"), "words");
}

// The result is the upper tail: the chance of a chi-square value at least this large with the
// given degrees of freedom. A value or a degree count of zero or less gives exactly 1. The pairs
// expected near 0.05 are the usual 5% limits, such as 3.841459 for one degree.
TEST(Chi2PvalTest, KnownValuesAndMendedSeries) {
    EXPECT_EQ(Chi2Pval(0, 3), 1.0);
    EXPECT_EQ(Chi2Pval(-1, 3), 1.0);
    EXPECT_EQ(Chi2Pval(5, 0), 1.0);
    EXPECT_NEAR(Chi2Pval(2, 2), 0.367879, 1e-6);
    EXPECT_NEAR(Chi2Pval(3.841459, 1), 0.05, 1e-4);
    EXPECT_NEAR(Chi2Pval(11.07, 5), 0.05, 1e-4);
    EXPECT_NEAR(Chi2Pval(18.307, 10), 0.05, 1e-4);
    EXPECT_NEAR(Chi2Pval(31.41, 20), 0.05, 1e-4);
    EXPECT_NEAR(Chi2Pval(49.8, 35), 0.05, 1e-3);
    EXPECT_NEAR(Chi2Pval(10, 10), 0.4405, 1e-4);
    EXPECT_NEAR(Chi2Pval(5, 5), 0.4159, 1e-4);
    EXPECT_NEAR(Chi2Pval(0.5, 1), 0.4795, 1e-4);
    EXPECT_EQ(Chi2Pval(1e-20, 4), 1.0);
    // The series overflows at 1480 (it used to reach NaN and never end); at 1500 the
    // density underflows. Both lie far out in the tail.
    EXPECT_EQ(Chi2Pval(1480, 10), 1e-18);
    // Far out in the tail the result is the fixed small number 1e-18, not 0.
    EXPECT_EQ(Chi2Pval(1500, 10), 1e-18);
}

}  // namespace
}  // namespace kv::autobet
