/*
 * Runs script lines and single words through the translator and compares the results with expected
 * text. A test fills a Table with seats and script lines, TranslateOnly translates one script, and
 * TokensText prints the token list for comparison. The letters in that text give the token's kind,
 * and ":line/column" is a position mark. Tokens, strings and messages are read from shared state
 * after the call, so they must be checked before the next translation. A StartLine of 0 means
 * success; otherwise it is the script line at fault.
 */
#include <gtest/gtest.h>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_vocabulary.h"
#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;
using test::TokensText;
using test::TranslateOnly;

using test::Tokens;

// Row order matters because later phrases contain what earlier rows write. Row 22 turns "%" into "
// L061 .01 ", and row 79 looks for exactly that text before "of prob skew". Moving row 79 above
// row 22 would leave it nothing to match.
TEST(Vocabulary, HasTheFixedRowsInOrder) {
    const auto& rows = FixedVocabulary();
    ASSERT_EQ(rows.size(), kFixedVocabularyRows);
    struct Expect {
        std::size_t row;
        const char* phrase;
        const char* replacement;
    };
    // The numbered names run downwards, one row each: cs99 is row 203, so cs7 is row 203 + 92 =
    // 295 and cs0 is row 302. The forms with a dot repeat the pattern from rows 407 and 507. Rows
    // that start or end a run are listed so that an inserted or lost row shows up.
    const Expect expected[] = {
        {1, "(", " L020 "},
        {18, "\\", " L063 "},
        {22, "%", " L061 .01 "},
        {26, ":", " L100 "},
        {27, " hour ", " hr "},
        {79, " L061 .01 of prob skew ", " V4509 "},
        {81, " V4509 L020 ", " F033 L020 "},
        {195, " checkstack", " cs"},
        {203, " cs99 ", " V199 "},
        {295, " cs7 ", " V107 "},
        {302, " cs0 ", " V100 "},
        {303, " csn99 ", " V899 "},
        {402, " csn0 ", " V800 "},
        {404, " csn.", " F800."},
        {407, " cs99.", " V199."},
        {506, " cs0.", " V100."},
        {507, " csn99.", " V899."},
        {606, " csn0.", " V800."},
        {607, " initializing script ", " V5000 "},
        {762, " fire ", " V093 "},
        {924, " endif ", " L012 "},
        {973, " cr ", " F811 L020 13 L021 L074 F811 L020 10 L021 "},
        {1004, " F825 L020 L021 ", " F825 L020 S000 L021 "},
    };
    // Row numbers in the list count from 1, while the vector counts from 0.
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(rows[e.row - 1].Phrase, e.phrase);
        EXPECT_EQ(rows[e.row - 1].Replacement, e.replacement);
    }
    // Only the block keywords and the colon stay visible in the column copy.
    int kept = 0;
    for (const auto& row : rows) kept += row.KeptInColumnCopy ? 1 : 0;
    EXPECT_EQ(kept, 13);
}

// The column in a mark is the number of characters before the statement. "If bankroll > 500 " is
// 18 characters long, so "Then" gets :1/18, and its last letter is the 22nd, so the bet after it
// gets :1/22. The closing :2/0 is the line after the last one.
TEST(Translate, WorkedExampleGivesFifteenTokens) {
    Table table;
    table.Script(1, {"If bankroll > 500 Then Bet 10 on field"});
    EXPECT_EQ(TranslateOnly(table, 1).StartLine, 0);
    ASSERT_EQ(Tokens().size(), 16u);  // element 0 and 15 tokens
    EXPECT_EQ(TokensText(Tokens()),
              "#1 :1/0 K1 :1/2 V1301 K53 N500 :1/18 K9 :1/22 A481 N10 K57 V49 :2/0");
}

// Blank and comment lines leave no tokens but still count as lines: three of them move the closing
// mark from :1/0 to :4/0.
TEST(Translate, EmptyScriptGivesTwoTokens) {
    Table table;
    EXPECT_EQ(TranslateOnly(table, 4).StartLine, 0);
    EXPECT_EQ(TokensText(Tokens()), "#4 :1/0");
    table.Script(4, {"", "' only a comment", "   "});
    TranslateOnly(table, 4);
    EXPECT_EQ(TokensText(Tokens()), "#4 :4/0");
}

TEST(Translate, StatementsAndSeparators) {
    struct Case {
        std::vector<std::string> lines;
        const char* tokens;
    };
    // A colon directly after a word puts the next mark one past it: in "then: bet" the colon is
    // character 5 and the mark :1/6. With a space before it the mark is the colon's own column, as
    // in "return : bet" with :1/8. A keyword that ends its line is followed by the mark of the
    // next line holding code, hence :4/0 after "then". "5% of bankroll" becomes 5 x 0.01 x
    // bankroll, since both the percent sign and "of" give K61.
    const Case cases[] = {
        {{"bet 5 on the passline"}, "#2 :1/0 A481 N5 K57 V43 :2/0"},
        {{"bet 5 on passline: bet 5 on field"},
         "#2 :1/0 A481 N5 K57 V43 :1/19 A481 N5 K57 V49 :2/0"},
        {{"if bankroll > 500 then bet 10 on field endif"},
         "#2 :1/0 K1 :1/2 V1301 K53 N500 :1/18 K9 :1/22 A481 N10 K57 V49 :1/39 K12 :2/0"},
        {{"goto 100"}, "#2 :1/0 K14 N100 :2/0"},
        // Each keyword's statement ends just after its last letter.
        {{"return : bet 5 on field"}, "#2 :1/0 K13 :1/6 :1/8 A481 N5 K57 V49 :2/0"},
        {{"do : exitdo : loop"}, "#2 :1/0 K16 :1/2 :1/4 K18 :1/11 :1/13 K17 :2/0"},
        {{"if shooter then", "", "' comment", "bet 5 on field"},
         "#2 :1/0 K1 :1/2 P10 :1/11 K9 :4/0 A481 N5 K57 V49 :5/0"},
        {{"then: bet 5 on field"}, "#2 :1/0 K9 :1/4 :1/6 A481 N5 K57 V49 :2/0"},
        {{"show message \"a'b\" ' c"}, "#2 :1/0 A210 S1 :2/0"},
        {{"5% of bankroll"}, "#2 :1/0 N5 K61 N0.01 K61 V1301 :2/0"},
        {{"bet twice on two"}, "#2 :1/0 A481 N2 K57 V56 :2/0"},
        // a variable or function code word drops a dot and all after it
        {{"cs7.5 = csn3.x + cs.2"}, "#2 :1/0 V107 K50 V803 K65 F21 :2/0"},
        // Columns count characters, as the editor does, also after a letter of two bytes.
        {{"show message \"\xC3\xA9\": bet 5 on field"},
         "#2 :1/0 A210 S1 :1/18 A481 N5 K57 V49 :2/0"},
        {{"if csname1 = \"\xC3\xA9\" then bet 5 on field endif"},
         "#2 :1/0 K1 :1/2 V801 K50 S1 :1/17 K9 :1/21 A481 N5 K57 V49 :1/37 K12 :2/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        Table table;
        table.scripts[2].assign(1, "");
        table.scripts[2].insert(table.scripts[2].end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(TranslateOnly(table, 2).StartLine, 0) << AutoBetCompile().Message.MsgText;
        EXPECT_EQ(TokensText(Tokens()), c.tokens);
    }
}

TEST(Translate, StringLiterals) {
    Table table;
    table.Script(1, {"show message \"\"", "show message \"Hello There\" & \"x\""});
    ASSERT_EQ(TranslateOnly(table, 1).StartLine, 0);
    // The empty literal refers to element 0 and adds no entry, so two non-empty literals make a
    // list of three. The line break between the two statements gives no mark.
    EXPECT_EQ(TokensText(Tokens()), "#1 :1/0 A210 S0 A210 S1 K74 S2 :3/0");
    const auto& strings = AutoBetCompile().CompileStrings;
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[1].Text, "Hello There");
    EXPECT_EQ(strings[2].Text, "x");
    EXPECT_EQ(strings[1].Value, 0);
}

// A missing closing quote is no error: the text runs to the end of the line and is stored without
// any added space.
TEST(Translate, UnclosedQuoteIsClosedBySpacing) {
    Table table;
    table.Script(1, {"show message \"abc"});
    EXPECT_EQ(TranslateOnly(table, 1).StartLine, 0);
    EXPECT_EQ(AutoBetCompile().CompileStrings.at(1).Text, "abc");
}

TEST(Translate, PlayerWords) {
    Table table;
    table.Seat(3, "Ann");
    table.Seat(5, "Big Al");
    table.Script(1, {"bankroll ann", "bankroll player8"});
    ASSERT_EQ(TranslateOnly(table, 1).StartLine, 0) << AutoBetCompile().Message.MsgText;
    EXPECT_EQ(TokensText(Tokens()), "#1 :1/0 V1301 P3 V1301 P8 :3/0");
    table.Seat(3, "");
    EXPECT_EQ(TranslateOnly(table, 1).StartLine, 1);
}

TEST(Translate, AccentedCapitalsAreLowerCasedOutsideStrings) {
    Table table;
    table.Seat(2, "\xC3\x89lise");  // Élise
    // Seat name and script word must fold alike: the bytes C3 89 become C3 A9, so both spellings
    // find seat 2. Folding only ASCII letters would miss the capital.
    table.Script(1, {"bankroll \xC3\x89LISE", "bankroll \xC3\xA9lise",
                     "show message \"\xC3\x89T\xC3\x89\""});
    ASSERT_EQ(TranslateOnly(table, 1).StartLine, 0) << AutoBetCompile().Message.MsgText;
    EXPECT_EQ(TokensText(Tokens()), "#1 :1/0 V1301 P2 V1301 P2 A210 S1 :4/0");
    EXPECT_EQ(AutoBetCompile().CompileStrings.at(1).Text, "\xC3\x89T\xC3\x89");  // ÉTÉ as written
}

TEST(Translate, Errors) {
    struct Case {
        std::vector<std::string> lines;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {{"bet 5 on field", "session"},
         2,
         "Please specify:\r\rcurrent session, last session, or all sessions."},
        {{"bankroll hand"}, 1, "Please specify:\r\rcurrent hand, last hand, or all hands."},
        {{"bankroll playername"},
         1,
         "Unknown player\r\rPlease enter actual name of player or refer to player's position such "
         "as player1, player2, etc."},
        {{"", "", "bet 5 on zebra"}, 3, "Unknown or misplaced element:\r\rzebra\r"},
        {{"x = nan"}, 1, "Unknown or misplaced element:\r\rx\r"},
        {{"bankroll = inf"}, 1, "Unknown or misplaced element:\r\rinf\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        Table table;
        table.scripts[6].assign(1, "");
        table.scripts[6].insert(table.scripts[6].end(), c.lines.begin(), c.lines.end());
        const CompileSpan span = TranslateOnly(table, 6);
        EXPECT_EQ(span.StartLine, c.line);
        EXPECT_EQ(span.EndLine, 0);
        EXPECT_EQ(AutoBetCompile().Message.MsgText, c.message);
        EXPECT_EQ(AutoBetCompile().Message.MsgOptions, 1);
    }
}

TEST(Translate, ReservedPlayerNames) {
    Table table;
    struct Case {
        const char* name;
        bool reserved;
        // Number of the expected LangText message: 7 for a numeric name, 8 for one holding a
        // vocabulary word or symbol, 0 for none.
        int message;
    };
    // clang-format off
    const Case cases[] = {
        {"12", true, 7},       {"Shooter", true, 8}, {"Big Al", true, 8}, {"Al", false, 0},
        {"Nan", false, 0},     {"Inf", false, 0},    {"Mary-Lou", true, 8},
        {"Checkstackers", true, 8}, {"Ann", false, 0}, {"x(1)", true, 8}, {"1.5e3", true, 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message is shared between calls, so it is cleared to keep one name's text from
        // reaching the next case.
        AutoBetCompile().Message = {};
        std::int32_t startLine = 0, endLine = 0;
        std::string word = c.name;
        // Here a single word is translated instead of a script. A reserved word is reported by
        // overwriting it with kReservedWord, not through startLine. "Checkstackers" is caught
        // because the phrase " checkstack" has no closing space and so matches the start of a
        // longer word.
        CompileTranslate(table.context, 0, startLine, endLine, word);
        EXPECT_EQ(word == kReservedWord, c.reserved);
        EXPECT_EQ(startLine, 0);
        const PlayerNameCheck check = CheckPlayerName(table.context, c.name);
        EXPECT_EQ(check.Reserved, c.reserved);
        if (c.message == 7) {
            EXPECT_EQ(check.MsgText,
                      "A player's name can't be all numeric because it can't be used in "
                      "auto-betting.\r\r");
        } else if (c.message == 8) {
            EXPECT_EQ(check.MsgText, std::string("\"") + c.name +
                                         "\" contains a word, phrase, or symbol used in "
                                         "auto-betting and therefore can't be used as a player's "
                                         "name.\r\r");
        }
        if (c.reserved) {
            EXPECT_EQ(check.MsgOptions, 585);
            EXPECT_EQ(AutoBetCompile().Message.MsgOptions, 585);
            EXPECT_EQ(AutoBetCompile().Message.MsgText, check.MsgText);
        }
    }
    // Replacing LangText shows which parts are fixed: the quoted name and the two closing returns
    // are added around the text. Message 8 follows the quote directly, so its text must bring its
    // own leading space.
    table.context.LangText = [](int n) {
        return n == 7 ? std::string("siete") : std::string(" ocho");
    };
    EXPECT_EQ(CheckPlayerName(table.context, "7").MsgText, "siete\r\r");
    EXPECT_EQ(CheckPlayerName(table.context, "Field").MsgText, "\"Field\" ocho\r\r");
}

}  // namespace
}  // namespace kv::autobet
