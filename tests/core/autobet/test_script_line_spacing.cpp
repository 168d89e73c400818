/*
 * Checks two kinds of output: the tidied form of a typed script line, and the quoted display name
 * that belongs to a numeric function or variable code. Spacing cases run through Spaced, which
 * turns the in-place edit into a returned string that can be compared. The two exhaustive name
 * tests feed one long "code name" list through NameList and look up each resulting pair, then
 * probe codes outside the list. The last test repeats a few lookups with literal expected strings,
 * so it does not depend on the list parser. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "autobet/script_line_spacing.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::autobet {
namespace {

// Takes its argument by value because SpaceScriptLine edits the string it is given: the edit lands
// on this copy, and the table's literals convert to a string on the way in.
std::string Spaced(std::string line) {
    SpaceScriptLine(line);
    return line;
}

TEST(SpaceScriptLine, StandardSpacing) {
    // One line as typed and the exact text expected after spacing. Neighbouring rows often pin
    // opposite decisions: "sqr (4)" loses its blank while "if (x) then" keeps it, and "a=b- -c"
    // folds two minus signs into a plus while "a = b * -c" keeps its sign.
    struct Case {
        const char* input;
        const char* output;
    };
    // Numbers are shortened on each side of a comma separately, so "1,000" is read as 1 and 000
    // and ends as "1, 0". An unclosed string gains its closing quote, yet its contents stay as
    // typed: "total 05.0" keeps both zeros.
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
        {"a=b-+c", "a = b - c"},
        {"x=>5", "x => 5"},
        {"x=<5", "x =< 5"},
        {"x< =5", "x <= 5"},
        {"x> =5", "x >= 5"},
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
        {"show message\"hi\"", "show message \"hi\""},  // a blank before a string
        {"x=1'c", "x = 1 'c"},                          // and before a comment
        {"Go To 10", "GoTo 10"},
        // numbers, signs, brackets and words inside strings and comments stay as typed
        {"show message \"Bet 05.50 on 1,000 now\"", "show message \"Bet 05.50 on 1,000 now\""},
        {"x=1 ' 05.50 and 1,000: go to (2)", "x = 1 ' 05.50 and 1,000: go to (2)"},
        {"show message \"it's 007\" & 05", "show message \"it's 007\" & 5"},
        {"' \"quoted 05\" and 1,0", "' \"quoted 05\" and 1,0"},
        {"show message \"a  =-5 ,(x)  go to  end if\"",
         "show message \"a  =-5 ,(x)  go to  end if\""},
        {"show message \"total 05.0", "show message \"total 05.0\""},
        {"x = \"05\" + 05.0", "x = \"05\" + 5"},
        {"show message \"a\" ' it\"s 05", "show message \"a\" ' it\"s 05"},
        {"show message \"x\" & \"  0.50  \"", "show message \"x\" & \"  0.50  \""},
        {"bet 05 on field ' 05", "bet 5 on field ' 05"},
        {"", ""},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the printed
    // input tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(Spaced(c.input), c.output) << "input: " << c.input;
}

// "code name, code name, ...": the names of the display-name tables.
std::vector<std::pair<int, std::string>> NameList(std::string_view list) {
    std::vector<std::pair<int, std::string>> out;
    std::size_t pos = 0;
    while (pos < list.size()) {
        // In "1 Lay, 2 DontCome" the scan stops at index 5, the comma, because a digit follows the
        // blank. A comma followed by anything but a blank and a digit stays inside the name, so a
        // name must not itself contain ", " before a digit.
        std::size_t end = pos;
        // An entry ends at ", " followed by the next code.
        while (end < list.size() && !(list.compare(end, 2, ", ") == 0 && end + 2 < list.size() &&
                                      list[end + 2] >= '0' && list[end + 2] <= '9'))
            ++end;
        const std::string entry(list.substr(pos, end - pos));
        // Only the first blank separates code from name, as names hold blanks too: "25 % of rolls
        // probable" gives 25 and "% of rolls probable".
        const std::size_t space = entry.find(' ');
        // Every entry has to start with its number, since std::stoi throws when it finds no digits
        // to convert.
        out.emplace_back(std::stoi(entry.substr(0, space)), entry.substr(space + 1));
        // Steps over the comma and blank. After the last entry end equals the list's size, so pos
        // lands beyond it and the loop finishes; an empty list never enters the loop and gives no
        // pairs.
        pos = end + 2;
    }
    return out;
}

TEST(DisplayNames, EveryFunctionName) {
    // Adjacent literals are joined into one string before NameList sees them, so the blank closing
    // a piece is part of the separator and must be kept when lines are rewrapped.
    const auto names = NameList(
        "1 Lay, 2 DontCome, 3 DontComeOdds, 4 Come, 5 ComeOdds, 6 Place, 7 Buy, 8 Big, 9 Hardway, "
        "10 Hop, 11 Die, 21 Checkstack, 22 Average bankroll, 25 % of rolls probable, "
        "26 # of rolls probable, 27 % of rolls, 28 # of rolls, 29 # of rolls since last, "
        "30 % of rolls probable true, 31 # of rolls probable true, 32 # of rolls probable skew, "
        "33 % of rolls probable skew, 34 chisquare, 40 # comeout rolls, 41 % comeout rolls, "
        "42 # passes, 43 % passes, 44 # misses, 45 % misses, 46 # of points, 47 % of points, "
        "50 Player, 100 Sqr, 101 Int, 102 Abs, 104 Asc, 110 Average Bankroll, 117 Val, 118 Len, "
        "125 Input, 126 Highest, 127 Lowest, 128 Average, 129 StdDev, 130 Sum, 131 Count, "
        "132 Highest$, 133 Lowest$, 137 Pvalue, 139 Round, 190 Die, 191 Odds allowed factor, "
        "203 Instr, 800 Checkstack Name, 801 Left$, 802 Right$, 803 RemoveLeft$, 804 RemoveRight$, "
        "805 Mid$, 806 RemoveMid$, 809 Insert$, 810 Str$, 811 Chr$, 812 Space$, 825 Input$, "
        "850 Playername");
    // Guards the list itself: a damaged separator would merge two entries and leave a code
    // unchecked. Adding or removing a name means changing this count as well.
    ASSERT_EQ(names.size(), 66u);
    for (const auto& [code, name] : names)
        EXPECT_EQ(FunctionDisplayName(code), "\"" + name + "\"") << code;
    // Codes below, between and above the listed ones give a wholly empty string, without even the
    // quotes that surround a known name.
    for (int code : {0, 12, 20, 23, 35, 48, 103, 138, 807, 808, 851, 999})
        EXPECT_EQ(FunctionDisplayName(code), "") << code;
}

TEST(DisplayNames, EveryVariableName) {
    // Holds only codes with a fixed name of their own. An entry may run across two literals, as
    // 1302 does, because the pieces are joined first.
    const auto names = NameList(
        "651 Available bankroll, 670 Autohandle winning bets, 671 Autohandle losing bets, "
        "700 Autotake full odds, 701 Autolay full odds, 702 Autodown place bets, "
        "703 Autopass the dice, 1100 Comps, 1200 Simulated hours, 1301 Bankroll, 1302 High "
        "bankroll, "
        "1303 Low bankroll, 1500 # of hands, 1501 Most rolls in a hand, 1502 Avg rolls per hand, "
        "1503 Most comeout rolls in a hand, 1504 Avg comeout rolls per hand, "
        "1505 Most passes in a hand, 1506 Avg passes per hand, 1507 Most misses in a hand, "
        "1508 Avg misses per hand, 2600 # of comeout rolls, 2601 % of comeout rolls, "
        "2602 # of passes, 2603 % of passes, 2604 # of misses, 2605 % of misses, "
        "4501 % of rolls probable, 4502 # of rolls probable, 4503 % of rolls, 4504 # of rolls, "
        "4505 # of rolls since last, 4506 % of rolls probable true, 4507 # of rolls probable true, "
        "4508 # of rolls probable skew, 4509 % of rolls probable skew, 4510 chisquare, 4511 "
        "pvalue, "
        "4512 degrees of freedom, 4606 # of points, 4607 % of points, 5000 Initializing script, "
        "5001 Beginning new session, 5002 Beginning new hand (new shooter), "
        "5005 Dice roll file end reached, 5006 Dice roll file next roll #, "
        "5007 Dice roll file length, 5200 Shooter, 5201 Last shooter, 5203 Bettor, "
        "5300 Shooter passes, 5301 Shooter misses, 5500 Point, 5501 Last point, 5510 Dice total, "
        "5511 Dice combo, 5512 Die1, 5513 Die2, 5603 Rolls per hour, 5610 Minimum bet, "
        "5611 Maximum bet, 5612 Odds allowed factor4, 5613 Odds allowed factor5, "
        "5614 Odds allowed factor6, 5615 Odds allowed factor8, 5616 Odds allowed factor9, "
        "5617 Odds allowed factor10, 5655 Seed, 5672 RNG, 5691 Comp rate, 5693 Date/Time, 5694 "
        "Date, "
        "5695 Time, 5697 Answer, 5698 Rnd, 5704 Next roll is a comeout roll, "
        "5705 Next roll is not a comeout roll, 5706 Last roll was a comeout roll, "
        "5707 Last roll was not a comeout roll, 5708 Seven out");
    ASSERT_EQ(names.size(), 80u);
    // Puts the requested number into the answer, so a lookup that passes on the wrong bet number
    // shows up in the text.
    const auto betName = [](int bet) { return "Bet#" + std::to_string(bet); };
    for (const auto& [code, name] : names)
        EXPECT_EQ(VariableDisplayName(code, betName), "\"" + name + "\"") << code;
    // Expected names for codes worked out by range, stored without quotes, which the loop adds.
    // The rows test the ends of each range: 1 and 93 go through betName, 100 to 199 count from 100
    // (107 gives "Checkstack7"), and 800 to 899 count from 800. Codes just outside, gaps such as
    // 5202, and -1 fall back to "Variable".
    struct Rule {
        int code;
        const char* name;
    };
    // clang-format off
    const Rule rules[] = {
        {1, "Bet#1"},           {43, "Bet#43"},          {93, "Bet#93"},           {100, "Checkstack0"},
        {107, "Checkstack7"},   {199, "Checkstack99"},   {800, "Checkstackname0"}, {899, "Checkstackname99"},
        {0, "Variable"},        {94, "Variable"},        {99, "Variable"},         {200, "Variable"},
        {799, "Variable"},      {900, "Variable"},       {980, "Variable"},        {1300, "Variable"},
        {5202, "Variable"},     {5699, "Variable"},      {-1, "Variable"},
    };
    // clang-format on
    for (const Rule& r : rules)
        EXPECT_EQ(VariableDisplayName(r.code, betName), std::string("\"") + r.name + "\"")
            << r.code;
}

TEST(DisplayNames, FunctionsAndVariables) {
    EXPECT_EQ(FunctionDisplayName(28), "\"# of rolls\"");
    EXPECT_EQ(FunctionDisplayName(1), "\"Lay\"");
    EXPECT_EQ(FunctionDisplayName(850), "\"Playername\"");
    EXPECT_EQ(FunctionDisplayName(999), "");
    // Knows bet 43 alone and answers anything else with an empty string, so the stack, fixed and
    // fallback names below cannot have come from it.
    const auto betName = [](int bet) {
        return bet == 43 ? std::string("Pass Line") : std::string();
    };
    EXPECT_EQ(VariableDisplayName(43, betName), "\"Pass Line\"");
    EXPECT_EQ(VariableDisplayName(150, betName), "\"Checkstack50\"");
    // Functions and variables number their codes independently: 850 is "Playername" as a function,
    // but as a variable it is stack name 850 - 800 = 50.
    EXPECT_EQ(VariableDisplayName(850, betName), "\"Checkstackname50\"");
    // An unknown variable code still yields a quoted word, unlike an unknown function code such as
    // 999 above, which yields nothing.
    EXPECT_EQ(VariableDisplayName(1300, betName), "\"Variable\"");
    EXPECT_EQ(VariableDisplayName(651, betName), "\"Available bankroll\"");
}

}  // namespace
}  // namespace kv::autobet
