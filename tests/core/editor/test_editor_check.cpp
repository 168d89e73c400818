/*
 * Runs the editor's script check over a fresh game and looks at the message shown, the selection,
 * the undo history and what reached the host. CheckScript first deals with a blank script, then
 * with scripts that are running, and after that stores and compiles the text. A pass may reindent
 * the lines, while a fault is selected so that the message can name its lines. The last test calls
 * NarrowFault by itself, with spans written by hand in place of the compiler's.
 */
#include <gtest/gtest.h>

#include "editor_test_support.h"

namespace kv {
namespace {

namespace ed = editor;
using Lines = std::vector<std::string>;

class EditorCheckTest : public test::EditorFixture {};

// Lines of blanks count as empty too. No store and a history still at 1 show that the check ended
// before it touched the seat's script or took a step.
TEST_F(EditorCheckTest, ABlankScriptIsNotCompiled) {
    Load({"", "   ", ""});
    model.CheckScript();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "empty script");
    EXPECT_EQ(shown[0].title, "Auto-Bet");
    EXPECT_EQ(shown[0].helpId, 556);
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_EQ(host.stores, 0);
    EXPECT_EQ(model.History().Count(), 1);
}

TEST_F(EditorCheckTest, AScriptThatCompilesIsReindentedAndBanded) {
    GameState& g = gs();
    g.AutoIndent = -1;
    // Set beforehand so that the change to 0 below is visible: a passing check also clears this
    // flag.
    g.AutoBetsCompiled = -1;
    Load({"if cs1 then", "bet 5 on field", "endif"});
    model.CheckScript();
    ASSERT_EQ(shown.size(), 1u) << shown[0].text;
    EXPECT_EQ(shown[0].text, "Your script is properly structured.");
    EXPECT_EQ(shown[0].helpId, 640);
    EXPECT_EQ(shown[0].options, 257);
    EXPECT_EQ(Text(), (Lines{"if cs1 then", "   bet 5 on field", "endif"}));
    // Entry 0 is the filler. The if and endif lines carry depth 1 like the line between them,
    // though only that line is indented in the text.
    EXPECT_EQ(g.EditorLineDepth, (std::vector<std::int32_t>{0, 1, 1, 1}));
    EXPECT_EQ(host.arranges, 1);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    // The whole reindent is one step, so a single Undo brings back the line without its three
    // blanks.
    EXPECT_EQ(model.History().Count(), 2);
    model.Undo();
    EXPECT_EQ(Text()[1], "bet 5 on field");
}

TEST_F(EditorCheckTest, AFaultIsSelectedAndNamed) {
    Load({"Roll", "if cs1 then", "bet 5 on field  ", "", "' the end"});
    model.CheckScript();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].options, 513);
    EXPECT_FALSE(shown[0].text.empty());
    const ed::EditorSelection sel = model.Sel();
    const std::string title = sel.SelStartY == sel.SelEndY
                                  ? "Auto-bet script error in line " + std::to_string(sel.SelStartY)
                                  : "Auto-bet script error in lines " +
                                        std::to_string(sel.SelStartY) + " thru " +
                                        std::to_string(sel.SelEndY);
    EXPECT_EQ(shown[0].title, title);
    EXPECT_LE(sel.SelEndY, 3);  // never on the blank or comment lines below the code
    EXPECT_EQ(model.History().Count(), 2);
}

// A check that fails on its way is told as a fault of line 1, not as a passing script.
TEST_F(EditorCheckTest, ACheckThatFailsIsNotReportedAsPassing) {
    struct ThrowingHost : test::RecordingEditorHost {
        // Fails in the store-back, a call the check makes through its host before it can report a
        // result.
        void StoreEditorScript() override { Raise(ErrorNumber::OutOfMemory); }
    } throwing;
    throwing.model = &model;
    // Both models work on the one script in the game state, so the Load below, made through the
    // fixture, fills this model's script as well. The selection belongs to each model, hence
    // checking.Sel() further down.
    ed::EditorModel checking(throwing);
    Load({"Roll", "Roll"});
    gs().AutoBetsCompiled = -1;
    checking.CheckScript();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].options, 513);
    EXPECT_NE(shown[0].text.find("occurred at: cmdCheckScript"), std::string::npos);
    EXPECT_EQ(checking.Sel(), (ed::EditorSelection{0, 1, 4, 1}));
    // Unlike after a passing check, the flag keeps its value.
    EXPECT_EQ(gs().AutoBetsCompiled, -1);
}

TEST_F(EditorCheckTest, WhileScriptsRunTheRunIsStoppedFirst) {
    Load({"Roll"});
    gs().AutoBetsRunning = -1;
    // 7 is the answer No: the run goes on and nothing is stored.
    Reply(7);
    model.CheckScript();
    EXPECT_EQ(host.stores, 0);
    EXPECT_EQ(gs().AutoBetsRunning, -1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-betting?");
    // An empty script, which compiles nothing, is told so without the question.
    Load({"  "});
    model.CheckScript();
    // Scripts are still marked as running here, so one more message, not two, proves that the
    // blank test comes before the question.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "empty script");
}

// The compiler's span narrowed to the code it covers.
TEST_F(EditorCheckTest, SpanTrimming) {
    struct Case {
        const char* what;
        Lines lines;
        ed::EditorSelection span;  // as the compiler gives it
        ed::EditorSelection sel;
    };
    const Case cases[] = {
        {"blank and comment lines below",
         {"Roll", "  x = 1   ", "", "' comment", ""},
         {0, 2, 0, 5},
         {2, 2, 7, 2}},
        {"a trailing comment", {"  Roll 'go"}, {0, 1, 9, 1}, {2, 1, 6, 1}},
        {"an apostrophe in quotes", {"x = \"it's\" : "}, {0, 1, 13, 1}, {0, 1, 10, 1}},
        {"start past the end", {"ab", "cdef"}, {3, 9, 5, 9}, {3, 2, 4, 2}},
        {"start and end at 0", {"a b", "c"}, {0, 0, 0, 0}, {0, 1, 3, 1}},
        {"never above the start", {"a", "' c", ""}, {0, 2, 0, 3}, {0, 2, 3, 2}},
        {"a trailing comment above comment lines",
         {"x = 1 'note", "' c", "' d"},
         {0, 1, 3, 3},
         {0, 1, 5, 1}},
        {"trailing colons", {"10 : Roll : :"}, {0, 1, 13, 1}, {0, 1, 9, 1}},
        {"end above code lines", {"Roll", "Roll", "", ""}, {0, 1, 0, 4}, {0, 1, 4, 2}},
        {"columns past the end", {"Roll  ", "x"}, {40, 1, 2147483647, 1}, {6, 1, 6, 1}},
        // On the compiler's own end line a comment mark at or after its end column leaves
        // that end as it is.
        {"a comment mark at the end column", {"x = 1 'note"}, {0, 1, 7, 1}, {0, 1, 7, 1}},
        {"a comment mark after quotes ending at the end column",
         {"x = \"a\"'c"},
         {0, 1, 7, 1},
         {0, 1, 7, 1}},
        // A trailing comment is cut two characters before its mark (one when the mark is
        // the second character).
        {"a comment mark right after code", {"Roll'go"}, {0, 1, 7, 1}, {0, 1, 3, 1}},
        {"a comment mark as the second character", {"x'c"}, {0, 1, 3, 1}, {0, 1, 2, 1}},
        {"start past the end, end on a line", {"abcdefgh", "xy"}, {0, 9, 3, 1}, {0, 2, 8, 1}},
        {"an end past the last line", {"Roll", "x = 1  "}, {0, 1, 2, 9}, {0, 1, 5, 2}},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        // NarrowFault takes both lines before both columns, unlike the selection's own order, and
        // reads the text from the script just loaded.
        EXPECT_EQ(
            ed::NarrowFault(c.span.SelStartY, c.span.SelEndY, c.span.SelStartX, c.span.SelEndX),
            c.sel)
            << c.what;
    }
}

}  // namespace
}  // namespace kv
