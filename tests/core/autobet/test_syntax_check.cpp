// Statements through the whole compile: each passes or fails with its exact message.
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;

// Compiles short scripts through the whole auto-bet compile and checks that each one is either
// accepted or refused with an exact message and, in some tests, an exact place. Most tests build a
// list of cases and hand it with a Table to ExpectCases, which puts each case into script slot 1
// and compiles that slot. A returned span with StartLine 0 means success; otherwise the span marks
// the refused statement. The message and the statement tokens are read from the state behind
// AutoBetCompile(), which the tests share, so they must be read before the next compile. The last
// three tests fill the slot and compile it themselves, to look at sizes, spans and limits.
struct SyntaxCase {
    // Holds the script text without the empty element ExpectCases puts in front. There must be at
    // least one line, because front() is called on it to label failures.
    std::vector<std::string> lines;
    std::string message;  // "" = compiles
};

// Runs the cases in order on the caller's table, so options set on that table beforehand hold for
// the whole list. The checks are EXPECTs, so one wrong case is reported and the rest still run.
void ExpectCases(const std::vector<SyntaxCase>& cases, Table& table) {
    for (const SyntaxCase& c : cases) {
        // A failure is labelled with the first line alone. Cases that share a first line have to
        // be told apart by the message shown with it.
        SCOPED_TRACE(c.lines.front());
        auto& s = table.scripts[1];
        // Clears what the previous case left and keeps one empty element at index 0, so that the
        // case's first line has index 1. Line numbers in spans count from 1 in the same way, which
        // leaves 0 free to mean that nothing failed.
        s.assign(1, "");
        s.insert(s.end(), c.lines.begin(), c.lines.end());
        const CompileSpan span = test::CompileSlot(table, 1);
        if (c.message.empty()) {
            // Streams the compile's message, so a case that should have compiled shows why it was
            // refused.
            EXPECT_EQ(span.StartLine, 0) << AutoBetCompile().Message.MsgText;
        } else {
            // A refusal must give both a place and a text. Checking the span as well catches a
            // compile that sets a message but returns as if it had succeeded.
            EXPECT_GT(span.StartLine, 0);
            EXPECT_EQ(AutoBetCompile().Message.MsgText, c.message);
        }
    }
}

// The general refusal, used alone or with an explanation appended. Texts are compared character by
// character, and \r is their line break: "Improper argument." and "Improper argument.\r" are
// different expectations.
const std::string kImproper = "Improper assignment or expression.";
// The help text that follows a qualifier error. The cases join it to their first sentence with
// "\r\r", so that separator is not part of this constant.
const std::string kQualifier =
    "Acceptable qualifier format:\r    =, <>, <, >, <=, or >= followed by an expression.\r\r"
    "For example:\r    > 5\r    = cs1 + 4";

// One or more samples for each statement form, mostly a valid one beside its near misses. The end
// of a line does not end an action, a colon does: "bet 5 on field" followed on the next line by
// "bet 5 on passline" is read as one statement and refused.
TEST(SyntaxCheck, StatementRules) {
    Table table;
    ExpectCases(
        {
            {{"if cs1 > 5 then", "endif"}, ""},
            {{"if then", "endif"}, "Missing expression between IF and THEN."},
            {{"if cs1 then", "elseif then", "endif"}, "Missing expression between IF and THEN."},
            {{"if 3 + then", "endif"}, "Improper use of arithmetic operator."},
            {{"if cs1, cs2 then", "endif"}, "Unable to resolve expression."},
            {{"if cs1 = any(1, 2) then", "endif"}, ""},
            {{"if passline player1 then", "endif"}, ""},
            {{"gosub \"start\" 20 :", "\"start\" :", "return"}, ""},
            {{"goto \"start\" :", "\"start\" :"}, ""},
            {{"goto \"start\" 20 :", "\"start\" :"},
             "Unable to resolve elements.\r\rThe GoTo command must be followed by the name of a "
             "single "
             "label. For example:\r\r      GoTo \"Make bets\""},
            {{"start new session"}, ""},
            {{"pass the dice 5"}, "Unable to resolve elements."},
            {{"activate probability file"}, ""},
            {{"show message"}, "Missing argument."},
            {{"play sound 5"}, "Improper argument."},
            {{"show message 5"}, ""},
            {{"show message \"a\" \"b\""}, "Unable to resolve elements."},
            {{"swap cs1, cs2"}, ""},
            {{"swap cs1"},
             "Missing or improper arguments.\rThe swap command only works with two variables at a "
             "time."},
            {{"playback dice roll file"}, ""},
            {{"playback dice roll file \"f.rll\""}, ""},
            {{"playback dice roll file from roll 5"}, ""},
            {{"playback dice roll file \"f.rll\" from roll 5"}, ""},
            {{"playback dice roll file 5 \"x\""}, "Improper argument.\r"},
            {{"playback dice roll file 5"}, "Improper argument."},
            {{"playback dice roll file \"a\" \"b\" \"c\" \"d\""}, "Unable to resolve elements."},
            {{"bet 5 on field, place6"}, ""},
            {{"bet 5, field"}, kImproper},
            {{"subtract 5 from field"}, ""},
            {{"bet 5 from field"}, kImproper},
            {{"cs1 = 5"}, ""},
            {{"cs1 = 5, 6"}, kImproper},
            {{"cs1 ="}, "Improper use of relational operator\r"},
            {{"all(cs1, cs2) = 0"}, ""},
            {{"any(cs1, cs2) = 0"},
             "Improper use of list.\r\rLists defined by the keyword \"Any\"\rcannot be used to set "
             "or "
             "modify variables."},
            {{"buy the place bet on place10"}, ""},
            {{"buy the place bet on field"},
             kImproper +
                 "\r\rEnter only names (and optional qualifiers)\rof Place bets to buy. For "
                 "example:\r\rBuy the Place bet on Place10\rBuy the Place bet on Place4, "
                 "Place(cs1)\rBuy the Place bet on > 10, Place bets"},
            // the examples of that message, and a Place bet named through the Place function
            {{"buy the place bet on place4, place(cs1)"}, ""},
            {{"buy the place bet on > 10, place bets"}, ""},
            {{"buy the place bet on lay(4)"},
             kImproper +
                 "\r\rEnter only names (and optional qualifiers)\rof Place bets to buy. For "
                 "example:\r\rBuy the Place bet on Place10\rBuy the Place bet on Place4, "
                 "Place(cs1)\rBuy the Place bet on > 10, Place bets"},
            {{"call off field"}, ""},
            {{"call off cs1"}, kImproper},
            {{"bet 5 on field", "bet 5 on passline"}, kImproper},
            {{"cs1 = 1", "cs2 = 2"}, "Ambiguous variable references"},
            {{"csname1 = \"a\"", "csname2 = \"b\""}, kImproper},
            {{"pass the dice", "show message 5"}, "Unable to resolve elements."},
            {{"bet 10 on place bets"}, ""},
            // Two numbers or a number next to a bet in one statement are one reference group to
            // the variable organisation, which refuses them before the syntax check sees them.
            {{"goto 10 20 :", "10 :"}, "Ambiguous variable references"},
            {{"bet 5 field"}, "Ambiguous variable references"},
            {{"playback dice roll file 5 6"}, "Ambiguous variable references"},
            {{"bet 10 on cs1 thru cs4"}, ""},
        },
        table);
}

// Builds its cases by pattern instead of listing them. Actions are grouped by the operands they
// take, and each group gets the same set of right and wrong forms, so an action added to a list is
// tested in all of them.
TEST(SyntaxCheck, OperandsOfEveryAction) {
    Table table;
    std::vector<SyntaxCase> cases;
    // The message expected when an action is followed by more elements than it can take, whether
    // it takes none or one.
    const std::string unresolved = "Unable to resolve elements.";
    // The actions that stand alone.
    for (const char* action :
         {"start new session", "start new session (preserve css)",
          "start new session (preserve dice roll file)",
          "start new session (preserve css, dice roll file)",
          "start new session (preserve dice roll file, css)", "deactivate probability file",
          "stop autoroll/hyperdrive", "show steps", "pass the dice", "deactivate dice roll file",
          "seed rng"}) {
        // The bare action compiles, and the same words with a number after them do not. The
        // bracketed "preserve" forms count as complete actions here and refuse the extra 5 as
        // well.
        cases.push_back({{action}, ""});
        cases.push_back({{std::string(action) + " 5"}, unresolved});
    }
    // The actions of one operand: a string only, or a number or a string.
    struct OneOperand {
        const char* action;
        // When true, a number as operand is refused: "play sound 5" gives "Improper argument.",
        // while "show message 5" compiles.
        bool stringOnly;
        // When true, the action also compiles with no operand at all, as "activate probability
        // file" does.
        bool alone;
    };
    // The first element spells out its type, and the element type of the list is deduced from it.
    // Without that, the plain braces that follow would have no type to be built as.
    for (const OneOperand& a : {OneOperand{"show message", false, false},
                                {"ask yes/no question", false, false},
                                {"yes/no question", false, false},
                                {"play sound", true, false},
                                {"activate probability file", true, true},
                                {"open/append file for output", true, false},
                                {"open/clear file for output", true, false},
                                {"output to file", false, false},
                                {"atm deposit", false, false},
                                {"deposit atm", false, false},
                                {"atm withdraw", false, false},
                                {"withdraw atm", false, false},
                                {"seed rng with", false, false}}) {
        // A std::string copy is needed because + cannot join two C strings.
        const std::string action = a.action;
        cases.push_back({{action}, a.alone ? "" : "Missing argument."});
        cases.push_back({{action + " \"x\""}, ""});
        cases.push_back({{action + " 5"}, a.stringOnly ? "Improper argument." : ""});
        cases.push_back({{action + " total"}, "Improper argument."});  // a qualifier is no value
        // Two strings are used because two numbers in a row would already be refused as ambiguous
        // variable references, with another message, before the syntax check.
        cases.push_back({{action + " \"a\" \"b\""}, unresolved});
    }
    // The actions that change a value: the amount, "on" or "to" ("from" for subtract), the
    // objects.
    for (const char* action :
         {"bet", "multiply by", "multiply", "divide by", "divide", "add", "subtract",
          "round to the nearest", "round down to the nearest", "round up to the nearest"}) {
        // Needed as a std::string for joining, and also so that the comparison with "subtract"
        // below compares text and not pointers.
        const std::string a = action;
        cases.push_back({{a + " 2 on cs1"}, ""});
        cases.push_back({{a + " 2 to cs1, field"}, ""});
        // "from" belongs to subtract alone: "subtract 2 from cs1" compiles, "add 2 from cs1" does
        // not. Subtract accepts "on" and "to" too, as the two cases above expect.
        cases.push_back({{a + " 2 from cs1"}, a == "subtract" ? "" : kImproper});
        cases.push_back({{a + " 2"}, kImproper});
        // The amount may be a variable, but what is changed may not be a plain number, so the 5
        // after "on" is what gets the statement refused.
        cases.push_back({{a + " cs2 on 5"}, kImproper});
    }
    // Calls and the on/off button take bets only; clearing takes any target.
    for (const char* action : {"call on", "call off", "remove on/off button from"}) {
        // These actions accept a list of bets, but a check stack such as cs1 has nothing to call
        // or mark and is refused.
        cases.push_back({{std::string(action) + " field, passline"}, ""});
        cases.push_back({{std::string(action) + " cs1"}, kImproper});
    }
    cases.push_back({{"clear cs1, field"}, ""});
    cases.push_back({{"take down cs1"}, ""});
    ExpectCases(cases, table);
}

// Covers how operators, functions and lists inside an expression are reduced, and which message a
// part that cannot be reduced gives. Functions differ on empty brackets: "highest()" compiles
// while "sqr()" lacks an expression. Qualifiers such as "> 0" may stand among the arguments of
// Highest, in first or last place.
TEST(SyntaxCheck, ExpressionReduction) {
    Table table;
    ExpectCases(
        {
            {{"cs1 = 3 + * 4"}, "Improper use of arithmetic operator."},
            {{"cs1 = (* 4)"}, "Improper use of arithmetic operator."},
            {{"cs1 = 2 ^ len(cs2) - -1"}, ""},
            {{"cs1 = \"a\" & 5"}, ""},
            {{"cs1 = \"a\" + 5"}, ""},
            {{"cs1 = cs2 & field"}, ""},
            {{"csname1 = left$(\"abc\")"}, "Missing expression in \"Left$\" function."},
            {{"csname1 = left$(\"abc\", 1, 2)"}, "Too many expressions in \"Left$\" function."},
            {{"csname1 = left$(\"a\" \"b\" \"c\")"},
             "Inappropriate expression in \"Left$\" function."},
            {{"csname1 = mid$(\"abc\", 1, 2)"}, ""},
            {{"cs1 = highest(1, 2, > 0)"}, ""},
            {{"cs1 = highest(> 0, 1)"}, ""},
            {{"cs1 = highest(\"a\" \"b\")"}, "Improper expression in \"Highest\" function."},
            {{"cs1 = highest(1, >)"}, "Improper use of relational operator\r"},
            {{"cs1 = highest()"}, ""},
            {{"cs1 = sqr()"}, "Missing expression in \"Sqr\" function."},
            {{"cs1 = sqr(not)"}, "Inappropriate expression in \"Sqr\" function."},
            {{"if cs1 and then", "endif"}, "Missing expression after logical \"AND\""},
            {{"if and cs2 then", "endif"}, "Missing expression before logical \"AND\""},
            {{"if cs1 or and cs2 then", "endif"},
             "Missing or inappropriate expression before logical \"AND\""},
            {{"if cs1 xor then", "endif"}, "Missing expression after logical \"XOR\""},
            {{"if any(\"a\" \"b\") then", "endif"}, "Inappropriate expression in list."},
            {{"if any(>, 1) then", "endif"}, "Improper qualifier in list.\r\r" + kQualifier},
            {{"if any(1, >) then", "endif"}, "Improper use of relational operator\r"},
            {{"if not \"a\" then", "endif"}, ""},
            {{"if not then", "endif"}, "Result not true or false."},
            {{"if passline 5 = 1 then", "endif"}, "Ambiguous variable references"},
            {{"cs1 = # rolls(7)"}, ""},
            {{"cs1 = # rolls(total)"}, ""},
            {{"cs1 = # rolls(high)"}, "Inappropriate expression in \"# of rolls\" function."},
            // only kinds count: a string before a minus makes it a sign, so the result of
            // Highest$ and Lowest$ (a string) cannot be subtracted from, that of the others can
            {{"cs1 = highest$(1) - 5"}, kImproper},
            {{"cs1 = lowest$(1) - 5"}, kImproper},
            {{"cs1 = \"a\" - 5"}, kImproper},
            {{"cs1 = highest(1) - 5"}, ""},
            {{"cs1 = lowest(1) - 5"}, ""},
            {{"cs1 = mean(1) - 5"}, ""},
            {{"cs1 = stddev(1) - 5"}, ""},
            {{"cs1 = sum(1) - 5"}, ""},
            {{"cs1 = count(1) - 5"}, ""},
            {{"cs1 = highest(> total)"},
             "Missing or improper qualifier in \"Highest\" function.\r\r" + kQualifier},
            {{"cs1 = 1 & not 2"}, "Unable to concatenate elements."},
            {{"if not and cs1 then", "endif"}, "Improper argument for NOT operation.\r"},
        },
        table);
}

// Puts the three operators through the same five shapes, one valid and four broken, which makes 15
// cases. The expected texts differ only in the operator's name.
TEST(SyntaxCheck, EveryLogicalOperator) {
    Table table;
    std::vector<SyntaxCase> cases;
    for (const char* word : {"and", "or", "xor"}) {
        const std::string w = word;
        std::string upper = w;
        // Shifts a letter from lower to upper case by its distance from 'a': 'x' is 23 places on
        // and becomes 'X'. This holds for the letters a to z only, so a word with a space or a
        // capital would give a wrong name.
        for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
        // The quotation marks are part of the message, as in: Missing expression after logical
        // "AND".
        const std::string quoted = "\"" + upper + "\"";
        cases.push_back({{"if cs1 " + w + " cs2 then", "endif"}, ""});
        // With nothing at all on one side the message says "Missing expression", here for the
        // right side and in the next case for the left.
        cases.push_back(
            {{"if cs1 " + w + " then", "endif"}, "Missing expression after logical " + quoted});
        cases.push_back(
            {{"if " + w + " cs1 then", "endif"}, "Missing expression before logical " + quoted});
        // Here something does stand next to the operator, but it is the "=" and not an expression.
        // The message therefore widens to "Missing or inappropriate"; the last case mirrors this
        // on the right side.
        cases.push_back({{"if cs1 = " + w + " cs2 then", "endif"},
                         "Missing or inappropriate expression before logical " + quoted});
        cases.push_back({{"if cs1 " + w + " = cs2 then", "endif"},
                         "Missing or inappropriate expression after logical " + quoted});
    }
    ExpectCases(cases, table);
}

// Calls each listed function four ways: with the right number of expressions, one fewer, one more,
// and the right number of elements of the wrong kind. The last three must name the function in
// their message.
TEST(SyntaxCheck, ArgumentsOfEveryFunction) {
    Table table;
    struct Function {
        const char* call;  // the script up to the opening bracket
        // The name in messages can differ from the script's spelling: "cs" is reported as
        // "Checkstack" and "player name" as "Playername".
        const char* name;  // its display name
        // Counts the elements between the brackets with the commas included, so n expressions give
        // 2n - 1: three expressions and two commas make 5.
        int arguments;     // 1, 3 (a, b) or 5 (a, b, c)
    };
    // Functions that give a text are assigned to csname1, the others to cs1, so that the
    // assignment itself is an ordinary one and the brackets are what is tested.
    const Function functions[] = {
        {"cs1 = instr", "Instr", 5},
        {"csname1 = mid$", "Mid$", 5},
        {"csname1 = removemid$", "RemoveMid$", 5},
        {"csname1 = insert$", "Insert$", 5},
        {"cs1 = round", "Round", 5},
        {"csname1 = left$", "Left$", 3},
        {"csname1 = right$", "Right$", 3},
        {"csname1 = removeleft$", "RemoveLeft$", 3},
        {"csname1 = removeright$", "RemoveRight$", 3},
        {"cs1 = pvalue", "Pvalue", 3},
        {"cs1 = sqr", "Sqr", 1},
        {"cs1 = int", "Int", 1},
        {"cs1 = abs", "Abs", 1},
        {"cs1 = asc", "Asc", 1},
        {"cs1 = val", "Val", 1},
        {"cs1 = len", "Len", 1},
        {"cs1 = input", "Input", 1},
        {"csname1 = str$", "Str$", 1},
        {"csname1 = chr$", "Chr$", 1},
        {"csname1 = space$", "Space$", 1},
        {"csname1 = input$", "Input$", 1},
        {"cs1 = die", "Die", 1},
        {"cs1 = odds allowed factor", "Odds allowed factor", 1},
        {"csname1 = player name", "Playername", 1},
        {"cs1 = bankroll player", "Player", 1},
        {"cs1 = cs", "Checkstack", 1},
        {"csname1 = csn", "Checkstack Name", 1},
        {"cs1 = avg bankroll", "Average bankroll", 1},
        {"cs1 = lay", "Lay", 1},
        {"cs1 = dontcome", "DontCome", 1},
        {"cs1 = dontcomeodds", "DontComeOdds", 1},
        {"cs1 = come", "Come", 1},
        {"cs1 = comeodds", "ComeOdds", 1},
        {"cs1 = place", "Place", 1},
        {"cs1 = buy", "Buy", 1},
        {"cs1 = big", "Big", 1},
        {"cs1 = hard", "Hardway", 1},
        {"cs1 = hop", "Hop", 1},
        {"cs1 = % of rolls probable", "% of rolls probable", 1},
        {"cs1 = # rolls probable", "# of rolls probable", 1},
        {"cs1 = % of rolls", "% of rolls", 1},
        {"cs1 = # rolls", "# of rolls", 1},
        {"cs1 = # rolls since last", "# of rolls since last", 1},
        {"cs1 = % of rolls probable true", "% of rolls probable true", 1},
        {"cs1 = # rolls probable true", "# of rolls probable true", 1},
        {"cs1 = # rolls probable skew", "# of rolls probable skew", 1},
        {"cs1 = % of rolls probable skew", "% of rolls probable skew", 1},
        {"cs1 = chisquare", "chisquare", 1},
        {"cs1 = # comeout rolls", "# comeout rolls", 1},
        {"cs1 = % of comeout rolls", "% comeout rolls", 1},
        {"cs1 = # passes", "# passes", 1},
        {"cs1 = % of passes", "% passes", 1},
        {"cs1 = # misses", "# misses", 1},
        {"cs1 = % of misses", "% misses", 1},
        {"cs1 = # points", "# of points", 1},
        {"cs1 = % of points", "% of points", 1},
    };
    std::vector<SyntaxCase> cases;
    for (const Function& f : functions) {
        const std::string call = f.call;
        // The common end of the three messages. For Sqr it is "Sqr" in quotation marks followed by
        // "function.", and the cases below put their own beginning in front.
        const std::string name = std::string("\"") + f.name + "\" function.";
        // The same 4 serves as first argument throughout, even for Die and Big. The case expects
        // success there too, so a literal is not refused for its value at this stage.
        const char* right = f.arguments == 5 ? "(4, 1, 2)" : f.arguments == 3 ? "(4, 1)" : "(4)";
        const char* fewer = f.arguments == 5 ? "(4, 1)" : f.arguments == 3 ? "(4)" : "()";
        // One expression above the right number. For a function of one argument that is "(4, 1)",
        // which is the right call for a function of two.
        const char* more = f.arguments == 5   ? "(4, 1, 2, 3)"
                           : f.arguments == 3 ? "(4, 1, 2)"
                                              : "(4, 1)";
        // (numbers in a row would be one reference group, refused before the check)
        const char* shape = f.arguments == 5   ? "(\"a\" \"b\" \"c\" \"d\" \"e\")"
                            : f.arguments == 3 ? "(\"a\" \"b\" \"c\")"
                                               : "(,)";
        // Input() and Input$() are given an empty text as their prompt by the vocabulary.
        const bool prompt = call == "cs1 = input" || call == "csname1 = input$";
        cases.push_back({{call + right}, ""});
        // For Sqr this is "sqr()", for Left$ "left$(4)" and for Mid$ "mid$(4, 1)". The two Input
        // functions are the exception, since their empty brackets are filled before the check.
        cases.push_back({{call + fewer}, prompt ? "" : "Missing expression in " + name});
        cases.push_back({{call + more}, "Too many expressions in " + name});
        // The shapes have as many elements as a right call, so neither "Missing" nor "Too many"
        // applies. For three arguments, five strings stand where a, comma, b, comma, c belong; for
        // one argument, a lone comma stands in the place of the expression.
        cases.push_back({{call + shape}, "Inappropriate expression in " + name});
    }
    // The statistics take a total, naturals or points; other functions no qualifier.
    for (const char* call : {"cs1 = # rolls(naturals)", "cs1 = # rolls(points)",
                             "cs1 = # passes(total)", "cs1 = % of points(naturals)"})
        cases.push_back({{call}, ""});
    cases.push_back({{"cs1 = sqr(total)"}, "Inappropriate expression in \"Sqr\" function."});
    ExpectCases(cases, table);
}

// Switches optional bets off and expects statements naming them to be refused. The flags must be
// set before ExpectCases runs, because the cases are compiled against this table.
TEST(SyntaxCheck, TableOptions) {
    Table table;
    // One flag covers both Big bets, yet the message names the one the statement used, "Big 6" or
    // "Big 8".
    table.context.UseBig68 = false;
    table.context.UseFireBet = false;
    table.context.UseMidwayBet = false;
    table.context.UseSpecialPropBets = false;
    // The common end of these messages; the case supplies the start with the bet's name.
    const std::string tail = " bets.\r\rCheck 'Bets' tab on Configuration screen.";
    // The refusal depends on naming the bet, in an action or an expression. The last two cases
    // show the limits: the field bet is unaffected, and the group word "bets" still compiles with
    // these options off.
    ExpectCases(
        {
            {{"bet 5 on big6"}, "Table not configured for Big 6" + tail},
            {{"cs1 = big8"}, "Table not configured for Big 8" + tail},
            {{"fire = 5"}, "Table not configured for Fire" + tail},
            {{"bet 5 on midway"}, "Table not configured for Midway" + tail},
            {{"bet 5 on allsmall"}, "Table not configured for All Small" + tail},
            {{"bet 5 on field"}, ""},
            {{"bet 5 on bets"}, ""},
        },
        table);
}

TEST(SyntaxCheck, LongStatementGrowsTheWorkArray) {
    Table table;
    std::string line = "cs1 = 1";
    // Adds an operator and a number 125 times to the three elements of "cs1 = 1", giving 3 + 2 *
    // 125 = 253 elements in one statement.
    for (int k = 0; k < 125; ++k) line += " + 1";
    table.Script(1, {line});
    EXPECT_EQ(test::CompileSlot(table, 1).StartLine, 0) << AutoBetCompile().Message.MsgText;
    // The size is larger than the 253 elements written, so it reflects the steps in which the
    // array grows. A change to its starting size or its growth can change this number even if the
    // statement still compiles.
    EXPECT_EQ(AutoBetCompile().StatementTokens.size(), 301u);
}

// Fixes the bounds of the refused statement. Lines count from 1. An end with no colon after it is
// given as column 0 of the line below the last one.
TEST(SyntaxCheck, SpanOfAFailingStatement) {
    Table table;
    table.Script(1, {"bet 5 on field :", "  pass the dice 5 : bet 5 on field"});
    const CompileSpan span = test::CompileSlot(table, 1);
    EXPECT_EQ(AutoBetCompile().Message.MsgText, "Unable to resolve elements.");
    EXPECT_EQ(span.StartLine, 2);
    EXPECT_EQ(span.StartCol, 0);
    EXPECT_EQ(span.EndLine, 2);
    // Two spaces, the 15 characters of "pass the dice 5" and one space make 18, so the colon is
    // the 19th character and the span takes it in.
    EXPECT_EQ(span.EndCol, 19);
    // After a colon the span starts at the colon's column; an empty statement between does
    // not move it.
    table.Script(1, {"bet 5 on field : pass the dice 5"});
    const CompileSpan colon = test::CompileSlot(table, 1);
    EXPECT_EQ(colon.StartLine, 1);
    // "bet 5 on field" has 14 characters and a space follows, which makes the colon the 16th.
    EXPECT_EQ(colon.StartCol, 16);
    EXPECT_EQ(colon.EndLine, 2);
    EXPECT_EQ(colon.EndCol, 0);
    table.Script(1, {"bet 5 on field :", ":", "pass the dice 5"});
    const CompileSpan empty = test::CompileSlot(table, 1);
    EXPECT_EQ(empty.StartLine, 2);
    EXPECT_EQ(empty.StartCol, 0);
    EXPECT_EQ(empty.EndLine, 4);
    EXPECT_EQ(empty.EndCol, 0);
    table.Script(1, {"pass the dice 5"});
    const CompileSpan first = test::CompileSlot(table, 1);
    EXPECT_EQ(first.StartLine, 1);
    EXPECT_EQ(first.StartCol, 0);
    EXPECT_EQ(first.EndLine, 2);
    EXPECT_EQ(first.EndCol, 0);
}

// Tests both sides of the length limit: a statement far above it is refused with its own message,
// and a long one below it is still checked to the end.
TEST(SyntaxCheck, OverlongStatementIsRefused) {
    test::Table table;
    std::string line = "cs1 = sum(bets";
    // Each "bets" stands for the 93 bets with their qualifiers: some 225,000 tokens.
    for (int k = 0; k < 400; ++k) line += ", bets";
    // The list now holds 401 times "bets", the one it began with and 400 more. At 93 bets each
    // that is 37,293 bets, or about six tokens a bet for the total given above.
    line += ")";
    table.Script(1, {"bet 5 on field :", line});
    const CompileSpan span = test::CompileSlot(table, 1);
    EXPECT_EQ(
        AutoBetCompile().Message.MsgText,
        "This statement is too long to be checked.\r\rPlease split it into shorter statements.");
    EXPECT_EQ(span.StartLine, 2);
    EXPECT_EQ(span.EndLine, 3);
    // Some 23,000 tokens take well under a second to check: checked, not refused.
    std::string shorter = "cs1 = sum(bets";
    // Gives 41 times "bets", so 41 * 93 = 3,813 bets, about a tenth of the refused statement.
    for (int k = 0; k < 40; ++k) shorter += ", bets";
    shorter += ")";
    table.Script(1, {"bet 5 on field :", shorter});
    const CompileSpan checked = test::CompileSlot(table, 1);
    // The same slot and the same compile state were refused just before, so this also shows that a
    // refusal does not carry over into the next compile.
    EXPECT_EQ(checked.StartLine, 0) << AutoBetCompile().Message.MsgText;
}

}  // namespace
}  // namespace kv::autobet
