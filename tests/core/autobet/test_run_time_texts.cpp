// The texts of the run: every run-time error code's text, and numbers and encoded
// string values as text.
#include <gtest/gtest.h>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::autobet {
namespace {

// Checks the two functions that turn the run's codes and values into text, calling them directly
// instead of through a script. RunTimeErrorText depends on the language and, for code 10000, on
// LastErrorText(). ValueToText reads names from the game state, the seat in AutoBettor and the
// clock in ports(), and reports a bad value by an empty text together with
// AutoBetRun().AutoBetErrorCode. The tests therefore set these up first and clear the code before
// they check it.
class RunTimeTextsTest : public kv::test::FreshGame {};

// Every code of the table; two lines are joined by one carriage return.
TEST_F(RunTimeTextsTest, EveryErrorCodeHasItsText) {
    // The wordings below are those of language 0, so the language is fixed before the first
    // lookup.
    gs().Language = 0;
    struct Row {
        std::int32_t code;
        const char* first;
        // Null for a text of one line, which then must not end in a carriage return.
        const char* second;
    };
    // Shared by the seven point bets, codes 1 to 7, and by the odds allowed factor, code 191.
    const char* points = "Acceptable values 4,5,6,8,9,10";
    const char* permissions = "See Options - Permissions.";
    // Texts are compared character for character, spacing included, so a change of wording in the
    // program needs the same change here. Long entries such as 855 are split into adjacent
    // literals, which the compiler joins into a single line.
    const Row rows[] = {
        {1, "Reference to Lay bet out of limits.", points},
        {2, "Reference to Don't Come bet out of limits.", points},
        {3, "Reference to Don't Come Odds bet out of limits.", points},
        {4, "Reference to Come bet out of limits.", points},
        {5, "Reference to Come Odds bet out of limits.", points},
        {6, "Reference to Place bet out of limits.", points},
        {7, "Reference to Buy bet out of limits.", points},
        {8, "Reference to Big bet out of limits.", "Acceptable values 6,8"},
        {9, "Reference to Hard bet out of limits.", "Acceptable values 4,6,8,10"},
        {10, "Reference to Hop bet out of limits.", "Acceptable values 11-66 or 1.1-6.6"},
        {12, "Inappropriate reference to Place bet.",
         "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"},
        {21, "Reference to checkstack out of limits.", "Acceptable values 0-99"},
        {50, "Reference to player out of limits.", "Acceptable values 1-8"},
        {100, "Can't take square root of negative number.", nullptr},
        {110, "Reference to bankroll average out of limits.", "Acceptable values 0-525"},
        {139, "Reference to Round function out of limits.", "Precison must be greater than 0"},
        {190, "Reference to die out of limits.", "Acceptable values 1-2"},
        {191, "Reference to odds allowed factor out of limits.", points},
        {203, "Instr starting point out of limits.", nullptr},
        {300, "No resolved wagers recorded for selected timed period.", nullptr},
        {301, "No wins recorded for selected timed period.", nullptr},
        {302, "No losses recorded for selected timed period.", nullptr},
        {800, "Reference to checkstack name out of limits.", "Acceptable values 0-99"},
        {801, "Reference to \"Left$\" function out of limits.", nullptr},
        {802, "Reference to \"Right$\" function out of limits.", nullptr},
        {803, "Reference to \"RemoveLeft$\" function out of limits.", nullptr},
        {804, "Reference to \"RemoveRight$\" function out of limits.", nullptr},
        {805, "Reference to \"Mid$\" function out of limits.", nullptr},
        {806, "Reference to \"RemoveMid$\" function out of limits.", nullptr},
        {807, "Reference to  function out of limits.", nullptr},
        {808, "Reference to  function out of limits.", nullptr},
        {809, "Reference to \"Insert$\" function out of limits.", nullptr},
        {810, "Reference to \"Str$\" function out of limits.", nullptr},
        {811, "Reference to \"Chr$\" function out of limits.", nullptr},
        {812, "Reference to \"Space$\" function out of limits.", nullptr},
        {850, "Reference to player name out of limits.", "Acceptable values 1-8"},
        {851, "No player at designated position.", nullptr},
        {852, "Player not allowed to perform actions for other players.", permissions},
        {853, "Player not allowed to start new sessions.", permissions},
        {854, "Player not allowed to activate/deactivate probability files.", permissions},
        {855,
         "Player is not the shooter and not allowed to pass the dice for the shooter.  See Options "
         "- Permissions.",
         nullptr},
        {856, "Player not allowed to activate/deactivate roll files.", permissions},
        {860, "Reference to AutoHandle Winning Bets out of limits.", "Acceptable values 1-8"},
        {861, "Reference to AutoHandle Losing Bets out of limits.", "Acceptable values 1-8"},
        {870,
         "Bankroll can only be set at the beginning of a session.  To make adjustments later, use "
         "ATM deposits "
         "and/or withdrawals.",
         nullptr},
        {900, "Rolls per hour value out of limits.", "Acceptable values 0.0001 to 36000000"},
        {905, "Seed value out of limits.",
         "Acceptable values 1 to 2147483647 (RNG#3: 1 to 999999)"},
        {910, "Referenced RNG currently unavailable.", nullptr},
        {911, "Reference to RNG out of limits.", "Acceptable values 1-8"},
        {912, "Comp rate out of limits.", nullptr},
        {914, "Odds allowed factor out of limits.", "Acceptable values 0-9999"},
        {915, "Odds ratio not known until point is established.", nullptr},
        {916, "Odds payoff numerator not known until point is established.", nullptr},
        {917, "Odds payoff denominator not known until point is established.", nullptr},
        {990, "Display of auto-bet messages turned off.", "See Options menu."},
        {992, "Playing of sounds turned off.", "See Configure - Sound."},
        {998, "Error extracting string.", nullptr},
        {1000, "Vig not referenced to Lay or Buy bet.", nullptr},
        {1001, "Reference to rolls out of limits.", "Acceptable values 1-12"},
        {1002, "Reference to # of points out of limits.", nullptr},
        {1003, "Dice roll file not open.", nullptr},
        {1004, "Output file not open.", nullptr},
        {1005, "Unable to Open File", nullptr},
        {1006, "Bad path and/or filename.", nullptr},
        {1007, "File is not a valid dice roll file.", nullptr},
        {1008, "File not found or file is not a valid probability file.", nullptr},
        {1009, "Reference to rolls out of limits.", "Acceptable values 1.1-6.6"},
        {1010, "Reference to rolls out of limits.", "Acceptable values 1-6"},
        {9997, "No value to assign.", nullptr},
        {9998, "No string to assign.", nullptr},
        {9999, "Division by zero.", nullptr},
    };
    for (const Row& r : rows) {
        // Code 8, for example, must give "Reference to Big bet out of limits.\rAcceptable values
        // 6,8". The first part is made a std::string because two C string pointers cannot be
        // added.
        const std::string expected =
            r.second == nullptr ? r.first : std::string(r.first) + "\r" + r.second;
        EXPECT_EQ(RunTimeErrorText(r.code), expected) << r.code;
    }
    // Codes without a row give the empty text; 10000 gives the last-error text.
    for (const std::int32_t code : {0, 11, 13, 99, 799, 813, 849, 913, 999, 1011, 9996, 10001})
        EXPECT_EQ(RunTimeErrorText(code), "") << code;
    // Set just before the lookup, because code 10000 repeats whatever this text holds at that
    // moment.
    LastErrorText() = "Overflow, Error #6\r occurred at: Auto-bet TakeAction";
    EXPECT_EQ(RunTimeErrorText(10000), LastErrorText());
}

// Numbers in the general format: no thousands separators, no trailing zeros, at most 15
// significant digits, exponent notation for very large and very small magnitudes.
TEST_F(RunTimeTextsTest, NumbersInTheGeneralFormat) {
    struct Row {
        double value;
        const char* text;
    };
    // In doubles 0.1 + 0.2 is slightly more than 0.3, about 0.30000000000000004; cut to 15
    // significant digits it becomes 0.3. One third keeps 15 threes after the point. The exponent
    // form has a capital E, a sign and two digits, as in 1E+20.
    const Row rows[] = {
        {0, "0"},           {1234567, "1234567"},           {-0.5, "-0.5"},  {2.50, "2.5"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {1e20, "1E+20"}, {-1.5e-10, "-1.5E-10"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ValueToText(AutoBetTokenKind::Number, r.value), r.text) << r.value;
}

// Encoded check-stack names of every seat at both ends of the stack range; a stack
// beyond 99 is a fault of the caller.
TEST_F(RunTimeTextsTest, CheckStackNamesOfEverySeat) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        // Each name carries its seat number, so a lookup that reached the right stack of the wrong
        // seat would fail.
        g.CheckStackNames(seat, 0) = "first of " + std::to_string(seat);
        g.CheckStackNames(seat, 99) = "last of " + std::to_string(seat);
        // Cleared so that the check for 0 below speaks for this seat's two lookups and not for an
        // earlier failure.
        AutoBetRun().AutoBetErrorCode = 0;
        // The encoding is -(1000 * seat + 800 + stack). Seat 3 thus has its stacks from -3800 to
        // -3899, and player names lie apart from them at -901 to -908.
        EXPECT_EQ(ValueToText(AutoBetTokenKind::String, -(1000.0 * seat + 800)),
                  "first of " + std::to_string(seat));
        EXPECT_EQ(ValueToText(AutoBetTokenKind::String, -(1000.0 * seat + 899)),
                  "last of " + std::to_string(seat));
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 0);
        g.PlayerNames(seat) = "P" + std::to_string(seat);
        EXPECT_EQ(ValueToText(AutoBetTokenKind::String, -(900.0 + seat)),
                  "P" + std::to_string(seat));
    }
    // By the same formula this is stack 100 of seat 1, one beyond the last. It raises an
    // exception, unlike an unknown form such as -909, which gives an empty text and code 998.
    EXPECT_THROW(ValueToText(AutoBetTokenKind::String, -1900), RunTimeError);
}

// Every encoding of a value as text, the date and the time from the clock; a pair of no
// known form gives the empty text and error 998.
TEST_F(RunTimeTextsTest, EveryEncodingOfAValue) {
    GameState& g = gs();
    auto clock = std::make_unique<FakeClock>();
    // Month, day and the time parts have one digit each, so the expected texts also prove the
    // leading zeros, and month 3 with day 7 proves which comes first. The start is set before the
    // move below, after which this pointer is empty.
    clock->SetStart(LocalDateTime{2026, 3, 7, 4, 5, 9, 0});
    ports().SetClock(std::move(clock));
    // The seat that variable targets refer to, as they hold no seat themselves: 800 to 899 are
    // stacks 0 to 99 of seat 3.
    g.AutoBettor = 3;
    g.CheckStackNames(3, 0) = "first";
    g.CheckStackNames(3, 99) = "last";
    g.PlayerNames(1) = "Ann";
    g.PlayerNames(8) = "Hal";
    namespace K = AutoBetTokenKind;
    struct Case {
        std::int32_t kind;
        double value;
        const char* text;
        // The exact code expected, 0 for success. It is needed beside the text because an empty
        // text alone proves nothing: 0 and -15 are valid and empty, -3 is empty and an error.
        std::int32_t error;
    };
    // The limits are tried from both sides: 800 and 899 are the ends of the stack range, 799 and
    // 900 lie just outside it, and -909 comes right after the last player, -908. The last row has
    // a kind that is not turned into text here, so it fails whatever its value.
    const Case cases[] = {
        {K::String, 0, "", 0},
        {K::String, -1, "03-07-2026", 0},
        {K::String, -2, "04:05:09", 0},
        {K::String, -10, "Please enter a value", 0},
        {K::String, -11, "Please enter a string", 0},
        {K::String, -15, "", 0},
        {K::String, -901, "Ann", 0},
        {K::String, -908, "Hal", 0},
        {K::VariableTarget, 800, "first", 0},
        {K::VariableTarget, 899, "last", 0},
        {K::VariableTarget, 799, "", 998},
        {K::VariableTarget, 900, "", 998},
        {K::String, -3, "", 998},
        {K::String, -909, "", 998},
        {K::Variable, 1301, "", 998},
    };
    for (const Case& c : cases) {
        // Without this the 998 left by one failing row would satisfy the next, even if that lookup
        // set no code itself.
        AutoBetRun().AutoBetErrorCode = 0;
        EXPECT_EQ(ValueToText(c.kind, c.value), c.text) << c.kind << " " << c.value;
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, c.error) << c.kind << " " << c.value;
    }
    // The clock sits in ports(), outside this test's own variables, so the fixed date is taken out
    // again before other tests run.
    ports().SetClock(nullptr);
}

}  // namespace
}  // namespace kv::autobet
