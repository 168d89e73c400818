/*
 * Checks what the first five compile passes make of short scripts: which variables and functions
 * become targets (TV, TF), which stay plain values (V), and which assignments are refused with a
 * message. Most tests feed one-line scripts through ExpectConverted, which compares either the
 * statement's tokens or the error text. The condition and bracket tests compile whole scripts
 * themselves, as their results depend on neighbouring statements. Tokens and messages sit in the
 * one shared compile state, so they have to be read before the next compile replaces them.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;
using test::Through;

struct ConversionCase {
    const char* line;
    std::string result;  // the statement's tokens, or the error text
};

// The same `result` field serves both outcomes: the compile's span decides whether it is read as
// an error text or as tokens in the notation of TokenText.
void ExpectConverted(const std::vector<ConversionCase>& cases) {
    Table table;
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Through replaces the slot's script and clears the message, so one table can serve all
        // the cases without an earlier error showing in a later one.
        const CompileSpan span = Through(table, 1, c.line, 5);
        // A start line above 0 marks a refused script. The errors met here give no end line,
        // unlike most of those from the sixth pass in the block structure tests.
        if (span.StartLine > 0) {
            EXPECT_EQ(AutoBetCompile().Message.MsgText, c.result);
            EXPECT_EQ(span.EndLine, 0);
        } else {
            // FirstStatement begins at index 3, past the empty entry, the seat marker and the
            // first separator, and stops at the next separator.
            EXPECT_EQ(test::FirstStatement(AutoBetCompile().CompileTokens), c.result);
        }
    }
}

// A bet used as a target carries its player, period, wager and statistic modifiers, filled in when
// the script omits them: "passline = 5" gives P1 H3 X1 Y34. Naming the current hand changes H3 to
// H1, while another period, wins or high is refused. The side of the "=" (K50) matters: in "cs1 =
// cs2" the left becomes TV101 and the right stays V102.
TEST(ActionConversion, Targets) {
    const std::string readOnly = " is a read-only variable and cannot be assigned a value.";
    ExpectConverted({
        {"passline = 5", "TV43 P1 H3 X1 Y34 K50 N5"},
        {"passline current hand = 5", "TV43 P1 H1 X1 Y34 K50 N5"},
        {"passline all hands = 5", "TV43 P1 H3 X1 Y34 K50 N5"},
        {"passline last hand = 5",
         "Unable to set the value of a bet that is not in the current hand or session."},
        {"passline all sessions = 5",
         "Unable to set the value of a bet that is not in the current hand or session."},
        {"passline wins = 5", "Only able to set the value of current wagers."},
        {"passline high = 5", "Only able to set the current $ value of a bet."},
        {"passline last roll = 5", "Only able to set the current $ value of a bet."},
        {"available bankroll = 5", "\"Available bankroll\"" + readOnly},
        {"dice total = 5", "\"Dice total\"" + readOnly},
        {"bankroll = 5", "TV1301 P1 H3 K50 N5"},
        {"beginning bankroll = 5", "TV1300 P1 H3 K50 N5"},
        {"sqr(4) = 5", "\"Sqr\" is a read-only function and cannot be assigned a value."},
        {"csname(1) = \"x\"", "TF800 K20=1 N1 K21=1 P1 K50 S1"},
        {"cs1 = cs2", "TV101 P1 K50 V102 P1"},
        {"bet cs1 on field", "A481 V101 P1 K57 TV49 P1 H3 X1 Y34"},
        {"subtract 5 from cs2", "A485 N5 K59 TV102 P1"},
        {"show message cs1", "A210 V101 P1"},
        {"swap cs1, cs2", "A300 TV101 P1 K75 TV102 P1"},
        {"call off field, passline", "A451 TV49 P1 H3 X1 Y34 K75 TV43 P1 H3 X1 Y34"},
        {"all(cs1 > 5) = 0", "I3 K20=1 TV101 P1 K53 N5 K21=1 E K50 N0"},
    });
}

// Settings of the whole table, such as seed (TV5655), carry no player token, while a seat's own,
// such as cs5, are followed by P1. The refusal quotes the compiler's name for the variable and not
// the typed one: "simulated hrs" is reported as "Simulated hours", and timer simply as "Variable".
// In "lay(4) = 5" the bet's modifiers come after the closing bracket.
TEST(ActionConversion, EveryWritableVariableAndSomeReadOnlyOnes) {
    const std::string readOnly = " is a read-only variable and cannot be assigned a value.";
    const std::string readOnlyFunction = " is a read-only function and cannot be assigned a value.";
    ExpectConverted({
        {"cs5 = 1", "TV105 P1 K50 N1"},
        {"csname5 = \"a\"", "TV805 P1 K50 S1"},
        {"seed = 1", "TV5655 K50 N1"},
        {"comp rate = 1", "TV5691 K50 N1"},
        {"autohandle winning bets = 1", "TV670 P1 K50 N1"},
        {"autohandle losing bets = 1", "TV671 P1 K50 N1"},
        {"rng = 1", "TV5672 K50 N1"},
        {"select rng 1", "TV5672 K50 N1"},
        {"autotake full odds = 1", "TV700 P1 K50 N1"},
        {"autolay full odds = 1", "TV701 P1 K50 N1"},
        {"autodown place bets = 1", "TV702 P1 K50 N1"},
        {"autopass the dice = 1", "TV703 P1 K50 N1"},
        {"beginning bankroll = 1", "TV1300 P1 H3 K50 N1"},
        {"odds allowed factor4 = 1", "TV5612 K50 N1"},
        {"odds allowed factor5 = 1", "TV5613 K50 N1"},
        {"odds allowed factor6 = 1", "TV5614 K50 N1"},
        {"odds allowed factor8 = 1", "TV5615 K50 N1"},
        {"odds allowed factor9 = 1", "TV5616 K50 N1"},
        {"odds allowed factor10 = 1", "TV5617 K50 N1"},
        {"dice roll file next roll = 1", "TV5006 K50 N1"},
        {"rolls per hour = 1", "TV5603 K50 N1"},
        {"last available bankroll = 1", "\"Variable\"" + readOnly},
        {"high bankroll = 1", "\"High bankroll\"" + readOnly},
        {"minimum bet = 1", "\"Minimum bet\"" + readOnly},
        {"dice roll file length = 1", "\"Dice roll file length\"" + readOnly},
        {"answer = 1", "\"Answer\"" + readOnly},
        {"comps = 1", "\"Comps\"" + readOnly},
        {"simulated hrs = 1", "\"Simulated hours\"" + readOnly},
        {"point = 4", "\"Point\"" + readOnly},
        {"shooter = 1", "\"Shooter\"" + readOnly},
        {"timer = 1", "\"Variable\"" + readOnly},
        {"lay(4) = 5", "TF1 K20=1 N4 K21=1 P1 H3 X1 Y34 K50 N5"},
        {"len(\"a\") = 1", "\"Len\"" + readOnlyFunction},
        {"str$(1) = 1", "\"Str$\"" + readOnlyFunction},
    });
}

// The position of the target depends on the action. With "bet cs2 thru field" the amount before
// K58 stays V102 and the bet after it becomes TV49. Clear or call on turns the first object into
// the target, and actions that merely read their operand, such as play sound, leave it as V101.
TEST(ActionConversion, WhatEachActionTakesAsItsTarget) {
    ExpectConverted({
        // the objects after "on", "to", "thru" or "from"
        {"multiply by 2 on cs1", "A482 N2 K57 TV101 P1"},
        {"divide by 2 on cs1", "A483 N2 K57 TV101 P1"},
        {"add 2 to cs1", "A484 N2 K57 TV101 P1"},
        {"round to the nearest 5 on cs1", "A487 N5 K57 TV101 P1"},
        {"round down to the nearest 5 on cs1", "A488 N5 K57 TV101 P1"},
        {"round up to the nearest 5 on cs1", "A489 N5 K57 TV101 P1"},
        {"bet cs2 thru field", "A481 V102 P1 K58 TV49 P1 H3 X1 Y34"},
        // the objects straight after the action
        {"call on cs1", "A452 TV101 P1"},
        {"remove on/off button from field", "A453 TV49 P1 H3 X1 Y34"},
        {"clear cs1", "A460 TV101 P1"},
        {"take down cs1", "A460 TV101 P1"},
        {"buy the place bet on place4", "A450 TV31 P1 H3 X1 Y34"},
        // no target at all
        {"ask yes/no question cs1", "A211 V101 P1"},
        {"output to file cs1", "A223 V101 P1"},
        {"atm deposit cs1", "A225 V101 P1"},
        {"atm withdraw cs1", "A226 V101 P1"},
        {"seed rng with cs1", "A230 V101 P1"},
        {"play sound cs1", "A212 V101 P1"},
        {"playback dice roll file from roll cs1", "A310 S-15 V101 P1"},
    });
}

// The same "=" is a comparison between IF and THEN and an assignment after THEN, so cs1 stays V101
// while cs2 becomes TV102.
TEST(ActionConversion, Conditions) {
    Table table;
    table.Script(1, {"if cs1 = 5 then cs2 = 1 endif"});
    CompileSpan span;
    CompileThrough(table.context, 1, span, 5);
    ASSERT_EQ(span.StartLine, 0);
    EXPECT_EQ(test::TokensText(AutoBetCompile().CompileTokens),
              "#1 :1/0 K1 :1/2 V101 P1 K50 N5 :1/11 K9 :1/15 TV102 P1 K50 N1 :1/24 K12 :2/0");

    // A bare number standing as a statement is taken for a label, so the 5 in the condition is
    // reported as a misplaced one.
    table.Script(1, {"if 5 then", "endif"});
    AutoBetCompile().Message = {};
    span = {};
    CompileThrough(table.context, 1, span, 5);
    EXPECT_EQ(AutoBetCompile().Message.MsgText,
              "Improper placement of label.\rLabels cannot appear within condition statements "
              "(between If and Then).");
    EXPECT_EQ(span.StartLine, 1);

    // An IF without THEN leaves the rest of the script inside the condition.
    table.Script(1, {"if cs1 :", "cs2 = 5 :", "10 :"});
    // The span still holds the previous error's line, so it is emptied before it is used again.
    span = {};
    CompileThrough(table.context, 1, span, 5);
    EXPECT_EQ(span.StartLine, 3);
    // The first 29 characters are the opening sentence with its carriage return.
    EXPECT_EQ(AutoBetCompile().Message.MsgText.substr(0, 29), "Improper placement of label.\r");
    table.Script(1, {"if cs1 :", "cs2 = 5"});
    span = {};
    CompileThrough(table.context, 1, span, 5);
    EXPECT_EQ(span.StartLine, 0);
    EXPECT_EQ(test::TokensText(AutoBetCompile().CompileTokens),
              "#1 :1/0 K1 :1/2 V101 P1 :2/0 V102 P1 K50 N5 :3/0");
}

TEST(ActionConversion, BracketDepthStartsAgainAtEveryStatement) {
    // The bracket before "on" is skipped while the object is sought, its partner is counted;
    // the next statement must still see its "=" at depth 0.
    Table table;
    // Available bankroll is read-only, so this compiles only if it is taken as a value to the
    // right of the "=" and not as a target.
    table.Script(1, {"bet (cs1 on field) : cs1 = highest(1, available bankroll)"});
    CompileSpan span;
    CompileThrough(table.context, 1, span, 5);
    EXPECT_EQ(span.StartLine, 0) << AutoBetCompile().Message.MsgText;
}

}  // namespace
}  // namespace kv::autobet
