/*
 * Checks how separately compiled seat scripts are joined into one token program and one string
 * table. Each test fills a Table with seats and scripts, runs a compile function and reads the
 * outcome from the shared state behind St(). Both tables keep entry 0 out of use, so positions
 * start at 1 and a stored 0 means no target. Because a compile overwrites CompileTokens and
 * CompileStrings, results needed later must be copied before the next one. A StartLine of 0 stands
 * for success.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;

AutoBetCompileState& St() { return AutoBetCompile(); }

TEST(ProgramMerge, NoSeatActiveGivesAnEmptyProgram) {
    Table table;
    // Five leftover tokens make the later size of 1 meaningful: the old program must be gone, with
    // only entry 0 remaining.
    St().AutoBetProgram = std::vector<AutoBetToken>(5, AutoBetToken{7, 7});
    CompileALLAutobets(table.context);
    EXPECT_TRUE(St().AutoBetsCompiled);
    EXPECT_EQ(St().AutoBetProgram.size(), 1u);
    EXPECT_EQ(St().AutoBetStrings.size(), 1u);
}

TEST(ProgramMerge, RelocatesJumpsAndStrings) {
    Table table;
    table.Seat(1, "Ann");
    table.Seat(2, "Bob");
    table.Seat(3, "Cy");
    table.context.AutoBetActive = {false, true, true, true};
    table.Script(1, {"show message \"hi\" :", "\"top\" :", "goto \"top\""});
    // This script mixes the kinds of reference that have to move: block jumps from if and else, a
    // gosub to a number label and a goto to a text label, with the labels placed after the jumps
    // that use them.
    table.Script(2, {"if cs1 then", "gosub 10", "else", "goto \"x\"",
                     "endif :", "10 :", "\"x\" :", "return"});
    table.Script(3, {"do", "exitdo", "loop"});

    CompileSpan span;
    CompileAutobets(table.context, 1, span);
    ASSERT_EQ(span.StartLine, 0) << St().Message.MsgText;
    // A copy, not a reference, since compiling seat 2 replaces the contents of CompileTokens.
    const auto seat1 = St().CompileTokens;
    const auto seat1Strings = St().CompileStrings;
    CompileAutobets(table.context, 2, span);
    ASSERT_EQ(span.StartLine, 0) << St().Message.MsgText;
    const auto seat2 = St().CompileTokens;
    const auto seat2Strings = St().CompileStrings;
    CompileAutobets(table.context, 3, span);
    const auto seat3 = St().CompileTokens;

    CompileALLAutobets(table.context);
    ASSERT_TRUE(St().AutoBetsCompiled);
    const auto& program = St().AutoBetProgram;
    const auto& strings = St().AutoBetStrings;
    // The offset is one less than the size because entry 0 is not carried over. If seat 1 had 11
    // entries, P2 would be 10 and seat 2's token 1 would land at 11.
    const double P2 = static_cast<double>(seat1.size() - 1);
    const double S2 = static_cast<double>(seat1Strings.size() - 1);
    const double P3 = P2 + static_cast<double>(seat2.size() - 1);
    // The three entries 0 collapse into one, hence the 2 taken off: sizes 5, 6 and 4 would give
    // 13.
    ASSERT_EQ(program.size(), seat1.size() + seat2.size() + seat3.size() - 2);
    // Seat 3 adds nothing here, as its own string table would hold entry 0 alone.
    ASSERT_EQ(strings.size(), seat1Strings.size() + seat2Strings.size() - 1);

    // The first seat is copied as it is.
    for (std::size_t i = 1; i < seat1.size(); ++i) EXPECT_EQ(program[i], seat1[i]) << i;
    for (std::size_t e = 1; e < seat1Strings.size(); ++e) EXPECT_EQ(strings[e], seat1Strings[e]);
    // The second seat: jumps and label entries move by P2, string references by S2.
    for (std::size_t i = 1; i < seat2.size(); ++i) {
        const AutoBetToken& original = seat2[i];
        const AutoBetToken& merged = program[static_cast<std::size_t>(P2) + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(merged.Kind, original.Kind);
        // The operand of a jump has to be recognised by the token before it. A gosub operand is of
        // kind Number, which by itself looks like a plain constant and would be expected
        // unchanged.
        const bool afterJump =
            seat2[i - 1].Kind == LogicCode::Goto || seat2[i - 1].Kind == LogicCode::Gosub;
        if (afterJump)
            EXPECT_EQ(merged.Value, original.Value + P2);
        else if (original.Kind >= 1 && original.Kind <= 19 && original.Value > 0)
            EXPECT_EQ(merged.Value, original.Value + P2);
        else if ((original.Kind == AutoBetTokenKind::String ||
                  original.Kind == AutoBetTokenKind::Label) &&
                 original.Value > 0)
            EXPECT_EQ(merged.Value, original.Value + S2);
        else
            EXPECT_EQ(merged.Value, original.Value);
    }
    for (std::size_t e = 1; e < seat2Strings.size(); ++e) {
        const AutoBetStringEntry& entry = strings[static_cast<std::size_t>(S2) + e];
        EXPECT_EQ(entry.Text, seat2Strings[e].Text);
        // A positive Value is a token position and so moves by P2, not S2; 0 marks an entry
        // without a position and must stay 0.
        EXPECT_EQ(entry.Value, seat2Strings[e].Value > 0 ? seat2Strings[e].Value + P2 : 0);
    }
    // The GOSUB target in the second seat still names its label token, now in the program.
    std::size_t gosub = 0;
    // Seat 2 has the only gosub, so the last match is the right one, and 0 can serve as "not
    // found".
    for (std::size_t i = 1; i < program.size(); ++i)
        if (program[i].Kind == LogicCode::Gosub) gosub = i;
    ASSERT_GT(gosub, 0u);
    EXPECT_EQ(program[gosub + 1].Kind, AutoBetTokenKind::Number);
    EXPECT_EQ(program.at(static_cast<std::size_t>(program[gosub + 1].Value)).Kind,
              AutoBetTokenKind::Label);
    // The third seat has no strings: only its jumps move.
    for (std::size_t i = 1; i < seat3.size(); ++i) {
        const AutoBetToken& merged = program[static_cast<std::size_t>(P3) + i];
        EXPECT_EQ(merged.Value, seat3[i].Kind >= 1 && seat3[i].Kind <= 19 && seat3[i].Value > 0
                                    ? seat3[i].Value + P3
                                    : seat3[i].Value);
    }
    EXPECT_EQ(program[static_cast<std::size_t>(P2) + 1],
              (AutoBetToken{AutoBetTokenKind::SeatMarker, 2}));
}

TEST(ProgramMerge, AFailingSeatStopsTheMerge) {
    Table table;
    table.Seat(1, "Ann");
    table.Seat(2, "Bob");
    table.Seat(3, "Cy");
    // The index is the seat number, so entry 0 is just a filler.
    table.context.AutoBetActive = {false, true, true, true, true};
    table.Script(1, {"bet 5 on field"});
    table.Script(2, {"bet 5 on passline"});
    table.Script(3, {"bet 5 on zebra"});
    table.Script(4, {"bet 5 on field"});
    std::vector<CompileMessage> shown;
    table.context.ShowMessage = [&](const CompileMessage& m) { shown.push_back(m); };
    bool stored = false;
    table.context.StoreEditorScript = [&] { stored = true; };
    // With the form open, StoreEditorScript is expected to be called even on a run that ends in an
    // error.
    table.context.Editor.AutoBetFormOpen = true;

    CompileALLAutobets(table.context);
    EXPECT_TRUE(stored);
    EXPECT_FALSE(St().AutoBetsCompiled);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].MsgText,
              "Cy's auto-bet script contains an error which must be corrected before you can run "
              "it.\r\rSelect Cy on the auto-bet screen and click the \"Check Script\" button to "
              "see the error.");
    EXPECT_EQ(shown[0].MsgTitle, "Auto-bet script error");
    EXPECT_EQ(shown[0].MsgOptions, 513);
    // Seats 1 and 2 only: two markers, each statement of four tokens with the bet's modifiers.
    int markers = 0;
    for (const AutoBetToken& t : St().AutoBetProgram)
        markers += t.Kind == AutoBetTokenKind::SeatMarker ? 1 : 0;
    // The seats merged before the failure stay in the program, so AutoBetsCompiled, not the
    // program's size, tells whether the merge succeeded.
    EXPECT_EQ(markers, 2);
    EXPECT_EQ(St().AutoBetProgram[1], (AutoBetToken{AutoBetTokenKind::SeatMarker, 1}));
}

TEST(ProgramMerge, FirstPassFailureLeavesTheRestOfTheSpanAtZero) {
    Table table;
    table.Script(5, {"bet 5 on field", "bet 5 on zebra"});
    const CompileSpan span = test::CompileSlot(table, 5);
    // Script lines count from 1, so the second statement is reported as 2.
    EXPECT_EQ(span.StartLine, 2);
    EXPECT_EQ(span.EndLine, 0);
    EXPECT_EQ(span.StartCol, 0);
    EXPECT_EQ(span.EndCol, 0);
}

TEST(ProgramMerge, RunTimeFailureBelowTheDriverIsReportedInLineOne) {
    Table table;
    const CompileSpan span = test::CompileSlot(table, 9);  // no such slot
    EXPECT_EQ(span.StartLine, 1);
    const std::string& text = St().Message.MsgText;
    const std::string tail = " occurred at: CompileAutobets";
    // Without this check a shorter text would make the unsigned subtraction below wrap around, and
    // substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(LastErrorText(), text);
}

TEST(ProgramMerge, HotKeyProgramKeepsItsOwnNumbering) {
    Table table;
    table.context.SelectedPlayer = 4;
    table.Script(0, {"\"a\" :", "goto \"a\""});
    std::vector<CompileMessage> shown;
    table.context.ShowMessage = [&](const CompileMessage& m) { shown.push_back(m); };
    ASSERT_TRUE(CompileHotKeyScript(table.context));
    EXPECT_TRUE(St().AutoBetsCompiled);
    // With nothing merged ahead of it, the hot-key script has an offset of 0, so program and
    // compile tokens must be identical.
    EXPECT_EQ(St().AutoBetProgram.Tokens(), St().CompileTokens);
    EXPECT_EQ(St().AutoBetStrings, St().CompileStrings);
    // The marker carries script slot 0, not the selected player 4.
    EXPECT_EQ(St().AutoBetProgram[1], (AutoBetToken{AutoBetTokenKind::SeatMarker, 0}));
    EXPECT_TRUE(shown.empty());

    // Runs on the state of the successful compile, so the flag has to go from true back to false.
    table.Script(0, {"bet 5 on zebra"});
    EXPECT_FALSE(CompileHotKeyScript(table.context));
    EXPECT_FALSE(St().AutoBetsCompiled);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].MsgText,
        "The Auto-Bet script for this hot-key contains a syntax error which must be corrected "
        "before you can use it.");
    EXPECT_EQ(shown[0].MsgTitle, "Auto-Bet Script Error");
    EXPECT_EQ(shown[0].MsgOptions, 513);
}

TEST(ProgramMerge, AnEmptyScriptCompilesToTwoTokens) {
    Table table;
    EXPECT_EQ(test::CompileSlot(table, 2).StartLine, 0);
    // Even an empty script leaves its seat marker and a separator, unlike a program with no active
    // seat.
    EXPECT_EQ(test::TokensText(St().CompileTokens), "#2 :1/0");
    table.Script(2, {"then: bet 5 on field"});  // THEN alone fails before the merge
    EXPECT_EQ(test::CompileSlot(table, 2).StartLine, 1);
}

}  // namespace
}  // namespace kv::autobet
