/*
 * Checks the sixth compile pass, which ties the parts of IF, DO and GOTO structures together and
 * reports misplaced ones. A link is the index of another token, stored in the Value of the first.
 * Link compiles a script into the shared compile state, and Nth and ValueAt then look tokens up
 * there, so their answers hold for the latest compile alone. The later tests check the message and
 * marked span of each structural error, and the re-indenting of the lines shown in the editor.
 */
#include <gtest/gtest.h>

#include "compile_test_support.h"

namespace kv::autobet {
namespace {

using test::Table;

using test::Tokens;

// A start line of 0 in the returned span means success. The message is cleared first because it
// belongs to the shared state and would otherwise survive from an earlier script.
CompileSpan Link(Table& table, std::initializer_list<std::string> lines, int slot = 1) {
    table.Script(slot, lines);
    AutoBetCompile().Message = {};
    CompileSpan span;
    CompileThrough(table.context, slot, span, 6);
    return span;
}

// Index of the n-th token (from 1) of a kind.
std::size_t Nth(std::int32_t kind, int n = 1) {
    // Index 0 is the empty entry, so the search starts at 1. The && lets n count down on matching
    // tokens only.
    for (std::size_t i = 1; i < Tokens().size(); ++i)
        if (Tokens()[i].Kind == kind && --n == 0) return i;
    // The failure is recorded without stopping the test, and index 0 then leads the caller to the
    // empty entry.
    ADD_FAILURE() << "no token of kind " << kind;
    return 0;
}
double ValueAt(std::size_t i) { return Tokens().at(i).Value; }

// THEN points to the next part of its own IF, be it ELSEIF, ELSE or ENDIF. ELSE and ELSEIF point
// to the closing ENDIF, whatever branches lie between, while IF and ENDIF keep 0.
TEST(BlockStructure, IfLinks) {
    Table table;
    ASSERT_EQ(
        Link(table, {"if cs1 then", "bet 5 on field", "else", "bet 5 on field", "endif"}).StartLine,
        0);
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then)), Nth(LogicCode::Else));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Else)), Nth(LogicCode::EndIf));
    EXPECT_EQ(ValueAt(Nth(LogicCode::If)), 0);
    EXPECT_EQ(ValueAt(Nth(LogicCode::EndIf)), 0);

    ASSERT_EQ(Link(table, {"if cs1 then", "elseif cs2 then", "else", "endif"}).StartLine, 0);
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then, 1)), Nth(LogicCode::ElseIf));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then, 2)), Nth(LogicCode::Else));
    EXPECT_EQ(ValueAt(Nth(LogicCode::ElseIf)), Nth(LogicCode::EndIf));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Else)), Nth(LogicCode::EndIf));

    ASSERT_EQ(Link(table, {"if cs1 then", "endif"}).StartLine, 0);
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then)), Nth(LogicCode::EndIf));

    ASSERT_EQ(
        Link(table, {"if cs1 then", "if cs2 then", "else", "endif", "else", "endif"}).StartLine, 0);
    // Nth counts in script order, so the numbering crosses over in nested blocks: the inner IF has
    // the second THEN but the first ELSE and the first ENDIF.
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then, 2)), Nth(LogicCode::Else, 1));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Else, 1)), Nth(LogicCode::EndIf, 1));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Then, 1)), Nth(LogicCode::Else, 2));
    EXPECT_EQ(ValueAt(Nth(LogicCode::Else, 2)), Nth(LogicCode::EndIf, 2));
}

TEST(BlockStructure, DoLinks) {
    Table table;
    ASSERT_EQ(Link(table, {"do", "if cs1 then", "exitdo", "endif", "do", "exitdo", "loop", "exitdo",
                           "loop"})
                  .StartLine,
              0);
    // DO and LOOP point to each other. EXITDO points to the LOOP of the innermost DO still open:
    // the first passes through the IF to the outer loop, and the third comes after the inner loop
    // has closed, so it belongs to the outer one again.
    const std::size_t outerDo = Nth(LogicCode::Do, 1), innerDo = Nth(LogicCode::Do, 2);
    const std::size_t innerLoop = Nth(LogicCode::Loop, 1), outerLoop = Nth(LogicCode::Loop, 2);
    EXPECT_EQ(ValueAt(outerDo), outerLoop);
    EXPECT_EQ(ValueAt(outerLoop), outerDo);
    EXPECT_EQ(ValueAt(innerDo), innerLoop);
    EXPECT_EQ(ValueAt(innerLoop), innerDo);
    EXPECT_EQ(ValueAt(Nth(LogicCode::ExitDo, 1)), outerLoop);
    EXPECT_EQ(ValueAt(Nth(LogicCode::ExitDo, 2)), innerLoop);
    EXPECT_EQ(ValueAt(Nth(LogicCode::ExitDo, 3)), outerLoop);
}

TEST(BlockStructure, Labels) {
    Table table;
    ASSERT_EQ(Link(table, {"goto 10 :", "10 :", "goto \"Start\" :", "\"start\""}).StartLine, 0);
    const std::size_t numberLabel = Nth(AutoBetTokenKind::Label, 1);
    const std::size_t stringLabel = Nth(AutoBetTokenKind::Label, 2);
    EXPECT_EQ(Tokens()[Nth(LogicCode::Goto, 1) + 1].Kind, AutoBetTokenKind::Number);
    // The value of the token after GOTO is no longer the 10 of the script but the position of the
    // label token. Number and string labels share one kind, so they are told apart by their order.
    EXPECT_EQ(ValueAt(Nth(LogicCode::Goto, 1) + 1), numberLabel);
    EXPECT_EQ(ValueAt(Nth(LogicCode::Goto, 2) + 1), stringLabel);
    EXPECT_EQ(AutoBetCompile().Message.MsgText, "");

    // The bytes are the UTF-8 forms of the capital and small accented letter, so ignoring case has
    // to reach beyond ASCII.
    ASSERT_EQ(Link(table, {"goto \"CAF\xC3\x89\" :", "\"caf\xC3\xA9\""}).StartLine,
              0);  // CAFÉ finds café
    EXPECT_EQ(ValueAt(Nth(LogicCode::Goto) + 1), Nth(AutoBetTokenKind::Label));

    // Case is ignored but a trailing blank is not: "start " and "start" are different labels.
    Link(table, {"goto \"start \" :", "\"start\""});
    EXPECT_EQ(AutoBetCompile().Message.MsgText, "Label \"start \" not found.");
}

TEST(BlockStructure, ErrorsAndSpans) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
        int startLine, startCol, endLine, endCol;
    };
    const Case cases[] = {
        {{"if cs1 if cs2 then", "endif"}, "IF out of position.\r", 1, 7, 1, 9},
        {{"then"}, "THEN out of position.", 1, 0, 2, 0},
        {{"else"}, "Expected THEN before ELSE.", 1, 0, 2, 0},
        {{"if cs1 = 1", "else", "endif"}, "Expected THEN before ELSE.", 2, 0, 3, 0},
        {{"elseif cs1 then"}, "ELSEIF out of position.", 1, 0, 1, 6},
        {{"if cs1 then", "else", "elseif cs2 then", "endif"},
         "ELSEIF out of position.\rCannot be placed after ELSE within the same IF/THEN statement.",
         3,
         0,
         3,
         6},
        {{"if cs1 endif"}, "Missing THEN between IF and ENDIF.", 1, 7, 2, 0},
        {{"if cs1 then", "do", "endif"}, "Missing or out of position LOOP statement.", 2, 0, 4, 0},
        {{"endif"}, "Unassociated ENDIF.", 1, 0, 2, 0},
        {{"if cs1 then", "endif", "endif"}, "Unassociated ENDIF.", 3, 0, 4, 0},
        {{"if cs1 goto 10 then", "endif"}, "GOTO out of position.", 1, 7, 1, 15},
        {{"goto"}, "GOTO missing reference.", 1, 0, 2, 0},
        {{"gosub"}, "GOSUB missing reference.", 1, 0, 2, 0},
        {{"gosub cs1"}, "Improper reference after GOSUB", 1, 0, 2, 0},
        // The date indexes no entry of the string table: the pass's handler reports it.
        {{"bet 5 on field :", "goto date$"},
         "Subscript out of range, Error #9\r occurred at: CompileLogic",
         1,
         0,
         0,
         0},
        {{"goto \"nowhere\""}, "Label \"nowhere\" not found.", 1, 0, 2, 0},
        {{"if cs1 do"}, "DO statement out of position.", 1, 7, 2, 0},
        {{"loop"}, "Missing DO statement or LOOP statement out of position.", 1, 0, 2, 0},
        {{"do", "if cs1 then", "loop"},
         "ENDIF missing or out of position, or \rLOOP statement out of position.",
         3,
         0,
         4,
         0},
        {{"exitdo"}, "EXIT DO statement outside of DO/LOOP.", 1, 0, 2, 0},
        {{"do", "if cs1 exitdo"}, "EXIT DO statement out of position.", 2, 7, 3, 0},
        {{"bet 5 on field :", "if cs1"}, "Missing THEN statement.", 2, 0, 2, 2},
        {{"if cs1 then", "bet 5 on field"}, "Missing ENDIF statement.", 1, 0, 1, 2},
        {{"if cs1 then", "else"}, "Missing ENDIF statement.", 1, 0, 1, 2},
        {{"do"}, "Missing LOOP statement.", 1, 0, 2, 0},
        // A second ELSE in one IF is refused, also inside another IF.
        {{"if cs1 then", "else", "else", "endif"},
         "ELSE out of position.\rCannot be placed after ELSE within the same IF/THEN statement.",
         3,
         0,
         4,
         0},
        {{"if cs1 then", "if cs2 then", "else", "else", "endif"},
         "ELSE out of position.\rCannot be placed after ELSE within the same IF/THEN statement.",
         4,
         0,
         5,
         0},
    };
    // A fresh table per case keeps scripts apart. Its slot is filled directly because Script takes
    // an initializer list and the case holds a vector; the blank entry 0 makes line numbers equal
    // to indexes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Table table;
        auto& s = table.scripts[1];
        s.assign(1, "");
        s.insert(s.end(), c.lines.begin(), c.lines.end());
        AutoBetCompile().Message = {};
        CompileSpan span;
        CompileThrough(table.context, 1, span, 6);
        EXPECT_EQ(AutoBetCompile().Message.MsgText, c.message);
        EXPECT_EQ(span.StartLine, c.startLine);
        EXPECT_EQ(span.StartCol, c.startCol);
        EXPECT_EQ(span.EndLine, c.endLine);
        EXPECT_EQ(span.EndCol, c.endCol);
    }
}

// The editor's lines are a copy, so a re-indented text can be compared with the untouched script.
// The context keeps pointers to both vectors, which therefore have to live as long as the table is
// compiled. The depths start at 7, a value these scripts do not reach, so a remaining 7 shows an
// entry that was not written.
struct EditorTable : Table {
    std::vector<std::string> editorLines;
    std::vector<std::int32_t> depths;
    void Show(int seat, std::initializer_list<std::string> lines) {
        Script(seat, lines);
        editorLines = scripts[static_cast<std::size_t>(seat)];
        depths.assign(editorLines.size(), 7);
        context.Editor = {true, seat, true, &editorLines, &depths};
    }
};

TEST(BlockStructure, ReindentsTheEditorsLines) {
    EditorTable table;
    const std::initializer_list<std::string> script = {
        "  if cs1 > 5",   " then",       "      bet 5 on field", "  else",
        "bet 5 on field", "     endif ", "   bet 5 on field"};
    table.Show(2, script);
    CompileSpan span;
    CompileThrough(table.context, 2, span, 6);
    ASSERT_EQ(span.StartLine, 0);
    EXPECT_EQ(table.editorLines,
              (std::vector<std::string>{"", "if cs1 > 5", "then", "   bet 5 on field", "else",
                                        "   bet 5 on field", "endif", "bet 5 on field"}));
    // A depth counts the blocks a line belongs to, with the opening and closing lines included.
    // Ordinary lines are indented three blanks per level and block words one level less: the bet
    // at depth 1 gets three, ELSE at depth 1 none.
    EXPECT_EQ(table.depths, (std::vector<std::int32_t>{7, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(span.StartLine + span.EndLine + span.StartCol + span.EndCol, 0);

    // Show fills the lines and depths afresh and turns auto-indent on again, so the flag has to be
    // cleared after it. Without auto-indent the text stays as typed, but the depths are still
    // worked out.
    table.Show(2, script);
    table.context.Editor.AutoIndent = false;
    CompileThrough(table.context, 2, span, 6);
    EXPECT_EQ(table.editorLines, table.scripts[2]);
    EXPECT_EQ(table.depths, (std::vector<std::int32_t>{7, 1, 1, 1, 1, 1, 1, 0}));

    // DO, LOOP and ELSEIF lines stand one level out, like IF and ENDIF.
    table.Show(2, {" do", "  if cs1 then", "exitdo", "  elseif cs2 then", "bet 5 on field",
                   "endif  ", "   loop"});
    CompileThrough(table.context, 2, span, 6);
    ASSERT_EQ(span.StartLine, 0) << AutoBetCompile().Message.MsgText;
    EXPECT_EQ(
        table.editorLines,
        (std::vector<std::string>{"", "do", "   if cs1 then", "      exitdo", "   elseif cs2 then",
                                  "      bet 5 on field", "   endif", "loop"}));
    // At depth 2, exitdo gets six blanks, while the IF, ELSEIF and ENDIF of that same depth get
    // three.
    EXPECT_EQ(table.depths, (std::vector<std::int32_t>{7, 1, 2, 2, 2, 2, 2, 1}));

    // A line on which an ENDIF and another statement begin keeps the outer level.
    table.Show(2, {"if cs1 then", "bet 5 on field", "  endif : bet 5 on field"});
    CompileThrough(table.context, 2, span, 6);
    EXPECT_EQ(table.editorLines, (std::vector<std::string>{"", "if cs1 then", "   bet 5 on field",
                                                           "endif : bet 5 on field"}));
    EXPECT_EQ(table.depths, (std::vector<std::int32_t>{7, 1, 1, 0}));

    // An empty line inside the block is filled up to its indent of three blanks; the one after
    // ENDIF is at level 0 and stays empty.
    table.Show(2, {"if cs1 then", "", "endif", ""});
    CompileThrough(table.context, 2, span, 6);
    EXPECT_EQ(table.editorLines, (std::vector<std::string>{"", "if cs1 then", "   ", "endif", ""}));

    // The editor shows seat 2 with both flags on, so the seat number is the one reason why
    // compiling slot 3 leaves its lines and depths alone.
    table.Show(2, script);
    CompileThrough(table.context, 3, span, 6);  // another seat
    EXPECT_EQ(table.editorLines, table.scripts[2]);
    EXPECT_EQ(table.depths, std::vector<std::int32_t>(8, 7));
    // Now the seat matches but the form counts as closed, and again neither the lines nor the
    // eight depths are touched.
    table.context.Editor.AutoBetFormOpen = false;
    CompileThrough(table.context, 2, span, 6);
    EXPECT_EQ(table.editorLines, table.scripts[2]);
    EXPECT_EQ(table.depths, std::vector<std::int32_t>(8, 7));
}

}  // namespace
}  // namespace kv::autobet
