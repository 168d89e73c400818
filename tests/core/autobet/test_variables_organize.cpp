/*
 * Checks how pass 3 gathers the loose words of a variable reference into a fixed order of tokens
 * (variable, player, hand, X and Y) and fills in parts the text leaves out. ExpectOrganized
 * compiles a phrase through pass 3 and compares either the first statement's tokens or the error
 * message with one expected string. Both are read from AutoBetCompile(), so they belong to the
 * latest compile. The remaining tests cover the player used in slot 0, the value stored on bracket
 * tokens and the source span reported for a faulty statement.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;
using test::Through;

// Common start of many error texts below. Cases append the exact tail, with full stops and \r line
// breaks, since the whole string is compared: "passline lay(4)" ends in one \r, "place bets
// naturals" in a full stop.
const std::string kE1 = "Ambiguous variable references";

struct OrganizeCase {
    const char* line;
    std::string result;  // the statement's tokens, or the error text
};

// The slot decides the default player: with slot 3 a bare passline gets P3. The table is reused
// from case to case, and a mismatch doesn't stop the loop because the checks are EXPECT.
void ExpectOrganized(Table& table, int slot, const std::vector<OrganizeCase>& cases) {
    for (const OrganizeCase& c : cases) {
        SCOPED_TRACE(c.line);
        const CompileSpan span = Through(table, slot, c.line, 3);
        // StartLine is above 0 when the compile failed. A case doesn't say which outcome it
        // expects; the wrong one shows up as a mismatch, because an error message is then compared
        // with a token string or the reverse.
        if (span.StartLine > 0)
            EXPECT_EQ(AutoBetCompile().Message.MsgText, c.result);
        else
            EXPECT_EQ(test::FirstStatement(AutoBetCompile().CompileTokens), c.result);
    }
}

// Word order makes no difference: three orderings of passline, wins, last hand and player2 give
// V43 P2 H2 X2 Y29. Missing parts are filled in, so passline alone becomes V43 P3 H3 X1 Y34, with
// the slot's player, the current session, wagered and current. The default Y depends on the other
// parts: last hand brings Y29 instead of Y34.
TEST(VariablesOrganize, Groups) {
    // Some variables take fewer parts. Check stacks end up with just V and P, bankroll has no X or
    // Y, and roll statistics get P0 in place of a player. The arguments of sum(...) are organized
    // one by one, so player4 and player6 don't clash there, while two players in one reference do.
    Table table;
    // Numbers are checked against the kind of statistic. "# comeout rolls" takes 2 and 12 but
    // refuses 1, 13 and 7.5. "# rolls" also takes decimals such as 1.1, 3.4 and 6.6, while 0.5,
    // 6.7, 7.4 and 3.45 are out of limits. "# points" takes 6 and 10 but refuses 3, 7 and 11.
    ExpectOrganized(
        table, 3,
        {
            {"passline", "V43 P3 H3 X1 Y34"},
            {"passline wins last hand player2", "V43 P2 H2 X2 Y29"},
            {"player2 last hand wins passline", "V43 P2 H2 X2 Y29"},
            {"wins player2 passline last hand", "V43 P2 H2 X2 Y29"},
            {"# comeout rolls 7", "V2600 P0 H3 Y7"},
            {"# comeout rolls 13", kE1},
            {"# rolls 3.4", "V4504 P0 H3 X0 Y3.4"},
            {"# rolls 1.1", "V4504 P0 H3 X0 Y1.1"},
            {"# rolls 12", "V4504 P0 H3 X0 Y12"},
            {"# rolls 3.45", kE1 + "\rReference to rolls out of limits."},
            {"# rolls 7.4", kE1 + "\rReference to rolls out of limits.\r"},
            {"# rolls 11 basic numbers 13", kE1 + "\rReference to rolls out of limits."},
            {"# rolls die1 faces 4", "V4504 P0 H3 X33 Y4"},
            {"# rolls since last passline", "V43 P3 H3 X1 Y27"},
            {"passline # rolls since last", "V43 P3 H3 X1 Y27"},
            {"# rolls since last last hand",
             kE1 +
                 "\r\r\"# of rolls since last\" only applies to\rcurrent session or all sessions."},
            {"player3", "N3"},
            {"shooter", "V5200"},
            {"autobettor", "V5204"},
            {"current session", kE1},
            {"total", "Y0"},
            {"5", "LB1"},
            {"passline field", kE1},
            {"passline player1 player2", "Ambiguous player references"},
            {"passline last hand current hand", "Ambiguous hand references"},
            {"passline wins losses", "Ambiguous variable modifiers"},
            {"sum(passline player4, passline player6)",
             "F130 K20=1 V43 P4 H3 X1 Y34 K75 V43 P6 H3 X1 Y34 K21=1 E"},
            {"passline 5", kE1},
            {"passline lay(4)", kE1 + "\r"},
            {"bankroll player1 player(2)", "Ambiguous player references\r"},
            {"most rolls in a hand current hand",
             kE1 + "\r\r\"Most rolls in a hand\" only applies to\rcurrent session, last session, "
                   "or all sessions."},
            {"most rolls in a hand current session", "V1501 P0 H3"},
            {"place bets working last session",
             kE1 + ".\r\r'Working' only applies to current hand or session."},
            {"place bets working current hand wagered", "V4050 P3 H1 X1 Y37"},
            {"place bets total tendered", kE1 + "\r\r'Total' only applies to resolved wagers."},
            {"place bets total wins", "V4050 P3 H3 X2 Y22"},
            {"place bets expected value wins",
             kE1 + "\r\r'Expected value'\ronly available as net or net %"},
            {"place bets expected value", "V4050 P3 H3 X5 Y32"},
            {"place bets current wins", kE1 + "\r\r'Current' only applies to tendered wagers."},
            {"place bets current tendered", "V4050 P3 H3 X0 Y34"},
            {"place bets current # tendered", "V4050 P3 H3 X0 Y33"},
            {"place bets current last hand",
             kE1 +
                 "\r\r'Current' only applies to\rcurrent hand, current session, or all sessions."},
            {"place bets prior wins", kE1 + "\r\r'Prior' only applies to tendered wagers."},
            {"place bets prior last session",
             kE1 + "\r\r'Prior' only applies to current hand, current session, or all sessions."},
            {"place bets vig last hand",
             kE1 + ".\r\r'Vig' only applies to current hand or session."},
            {"place bets naturals", kE1 + "."},
            {"place bets 11 basic numbers", kE1},
            {"bankroll", "V1301 P3 H3"},
            {"bankroll player(2)", "V1301 F50 K20=1 N2 K21=1 H3"},
            {"bankroll wins", kE1},
            {"cs5 current session", kE1},
            {"cs5 player2", "V105 P2"},
            {"shooter passes", "V5300"},
            {"shooter passes player2", kE1},
            {"# points 6", "V4606 P0 H3 X6 Y6"},
            {"# points 7", kE1},
            {"# points naturals", kE1 + "."},
            {"# points(8)", "F46 K20=1 N8 K21=1 P0 H3 X6 Y0"},
            {"cs(3) player2", "F21 K20=1 N3 K21=1 P2"},
            {"simulated hrs", "V1200 P0 H3"},
            {"pvalue 11 basic numbers", "V4511 P0 H3 X30 Y0"},
            // the numbers each kind of statistic takes, at the ends of their ranges
            {"# comeout rolls 12", "V2600 P0 H3 Y12"},
            {"# comeout rolls 2", "V2600 P0 H3 Y2"},
            {"# comeout rolls 1", kE1},
            {"# comeout rolls 7.5", kE1},
            {"# comeout rolls naturals", "V2600 P0 H3 Y14"},
            {"# comeout rolls high", kE1},
            {"# rolls 6.6", "V4504 P0 H3 X0 Y6.6"},
            {"# rolls 0.5", kE1 + "\rReference to rolls out of limits.\r"},
            {"# rolls 6.7", kE1 + "\rReference to rolls out of limits."},
            {"# rolls die1 faces 6", "V4504 P0 H3 X33 Y6"},
            {"# rolls die1 faces 2.5", "V4504 P0 H3 X33 Y2.5"},
            {"# rolls die2 faces 7", kE1 + "\rReference to rolls out of limits."},
            {"# rolls 21 combos 3.4", "V4504 P0 H3 X31 Y3.4"},
            {"# rolls 36 combos 4", kE1 + "\rReference to rolls out of limits."},
            {"# rolls 11 basic numbers 2", "V4504 P0 H3 X30 Y2"},
            {"# rolls 11 basic numbers 1", kE1 + "\rReference to rolls out of limits."},
            {"# rolls since last all sessions", "V4505 P0 H5 X0 Y0"},
            {"# rolls since last current hand",
             kE1 +
                 "\r\r\"# of rolls since last\" only applies to\rcurrent session or all sessions."},
            {"most rolls in a hand last hand",
             kE1 + "\r\r\"Most rolls in a hand\" only applies to\rcurrent session, last session, "
                   "or all sessions."},
            {"most rolls in a hand all sessions", "V1501 P0 H5"},
            {"# points 10", "V4606 P0 H3 X6 Y10"},
            {"# points 3", kE1},
            {"# points 11", kE1},
            {"# points passed", "V4606 P0 H3 X7 Y0"},
            {"# points wins", kE1},
            // every qualifier of the bet groups with its own limits
            {"place bets total # tendered", kE1 + "\r\r'Total' only applies to resolved wagers."},
            {"place bets high tendered", kE1 + "\r\r'High' only applies to resolved wagers."},
            {"place bets low tendered", kE1 + "\r\r'Low' only applies to resolved wagers."},
            {"place bets avg $ tendered", kE1 + "\r\r'Average' only applies to resolved wagers."},
            {"place bets total", "V4050 P3 H3 X1 Y22"},
            {"place bets called on last session",
             kE1 + ".\r\r'Called on' only applies to current hand or session."},
            {"place bets called off last session",
             kE1 + ".\r\r'Called off' only applies to current hand or session."},
            {"place bets working wins", kE1},
            {"place bets current all sessions", "V4050 P3 H5 X1 Y34"},
            {"place bets prior all sessions", "V4050 P3 H5 X1 Y36"},
            {"place bets current current hand", "V4050 P3 H1 X1 Y34"},
        });
}

TEST(VariablesOrganize, HotKeyScriptTakesTheSelectedPlayer) {
    Table table;
    // With slot 0 the default player comes from this setting instead of the slot number: 6 gives
    // P6 where slot 3 gave P3.
    table.context.SelectedPlayer = 6;
    ExpectOrganized(table, 0, {{"passline", "V43 P6 H3 X1 Y34"}, {"bankroll", "V1301 P6 H3"}});
}

TEST(VariablesOrganize, EveryBracketIsMarked) {
    Table table;
    // Five pairs are covered: the call brackets of sqr and highest, the group (1 + cs2), and the
    // single numbers (3) and (5). The compile must succeed first, so that the loop looks at tokens
    // pass 3 has finished.
    ASSERT_EQ(Through(table, 1, "cs1 = sqr((1 + cs2) * (3)) + highest(cs4, (5))", 3).StartLine, 0);
    for (const AutoBetToken& t : AutoBetCompile().CompileTokens)
        if (t.Kind == LogicCode::OpenBracket || t.Kind == LogicCode::CloseBracket) {
            // The same value appears as =1 after K20 and K21 in the expected strings above.
            EXPECT_EQ(t.Value, 1);
        }
}

TEST(VariablesOrganize, ErrorSpan) {
    Table table;
    // The bad statement opens the second line and a good one follows after the colon, so the span
    // can be seen to cover one statement and not the whole line.
    table.Script(1, {"bet 5 on field :", "  cs1 = passline field : cs2 = 1"});
    CompileSpan span;
    CompileThrough(table.context, 1, span, 3);
    EXPECT_EQ(AutoBetCompile().Message.MsgText, kE1);
    // Lines are counted from 1, which leaves 0 free to mean no error.
    EXPECT_EQ(span.StartLine, 2);
    // Column 0 takes in the two leading spaces of the line.
    EXPECT_EQ(span.StartCol, 0);
    EXPECT_EQ(span.EndLine, 2);
    // Counting characters from 0, the colon after field is character 23, so the end column lies
    // just past it and cs2 = 1 is left out.
    EXPECT_EQ(span.EndCol, 24);
}

}  // namespace
}  // namespace kv::autobet
