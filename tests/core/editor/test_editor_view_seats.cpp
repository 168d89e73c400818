/*
 * Checks what the script editor keeps for each seat, namely permissions, the stored script and
 * view, and activation, plus the font settings, the notice flags and the hook a compilation uses.
 * The tests set fields of the game state gs(), call an editor function and read the fields back.
 * StoreEditorScript is given a view but no seat, so the seat comes from AutoBetEditPlayer, which
 * LoadSeatIntoEditor sets and which must be right before a store. Flags count as set at -1 and
 * clear at 0, and script lines start at index 1.
 */
#include <gtest/gtest.h>

#include "autobet/compiler_game_link.h"
#include "autobet/editor/editor_seats.h"
#include "autobet/editor/permissions.h"
#include "autobet/script_store.h"
#include "runtime/run_time_error.h"
#include "state_fixture.h"
#include "table/table_keyboard.h"

namespace kv::editor {
namespace {

class EditorViewSeatsTest : public test::FreshGame {};

// Each permission of the house (0) and of every seat 1 to 8 is the game's own entry; no
// other seat has one.
TEST_F(EditorViewSeatsTest, PermissionEntriesOfTheHouseAndEverySeat) {
    GameState& g = gs();
    for (int seat = 0; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        // Addresses are compared, because equal values would also let a copy or another seat's
        // entry pass.
        EXPECT_EQ(&PermissionEntry(Permission::Reset, seat), &g.AllowReset(seat));
        EXPECT_EQ(&PermissionEntry(Permission::ActProb, seat), &g.AllowActProb(seat));
        EXPECT_EQ(&PermissionEntry(Permission::Act4Others, seat), &g.AllowAct4Others(seat));
    }
    for (int seat : {-1, 9}) EXPECT_THROW(PermissionEntry(Permission::Reset, seat), RunTimeError);
}

// A tick gives a seated player's entry -1 and a cleared box 0, and marks the game; an
// empty seat keeps its entry.
TEST_F(EditorViewSeatsTest, APermissionsTickSetsTheSeatsEntry) {
    GameState& g = gs();
    g.PlayerNames(4) = "Cy";
    for (const Permission permission : kAllPermissions) {
        SCOPED_TRACE(static_cast<int>(permission));
        g.GameChanged = 0;
        SetPermission(permission, 4, true);
        EXPECT_EQ(PermissionEntry(permission, 4), -1);
        EXPECT_EQ(g.GameChanged, -1);
        SetPermission(permission, 4, false);
        EXPECT_EQ(PermissionEntry(permission, 4), 0);
        g.GameChanged = 0;
        const std::int32_t before = PermissionEntry(permission, 5);
        // Asks for the opposite of what is stored, a tick for 0 and a cleared box otherwise, so
        // that a write would show.
        SetPermission(permission, 5, before == 0);  // nobody sits there
        EXPECT_EQ(PermissionEntry(permission, 5), before);
        EXPECT_EQ(g.GameChanged, 0);
    }
}

TEST_F(EditorViewSeatsTest, EachSeatKeepsItsScriptAndView) {
    GameState& g = gs();
    // Index 0 is a filler, so two lines take three entries, and depth and band run in step with
    // the text.
    g.ScriptLines(2) = {"", "x = 1", "y = 2"};
    g.ScriptLineDepth(2) = {0, 0, 0};
    g.ScriptLineBand(2) = {0, 1, 1};
    g.ScriptTopLine(2) = 2;
    g.ScriptSelEndX(2) = 3;
    const EditorView view = LoadSeatIntoEditor(2);
    EXPECT_EQ(g.AutoBetEditPlayer, 2);
    EXPECT_EQ(g.EditorLineCount, 2);
    EXPECT_EQ(g.EditorLines[2], "y = 2");
    EXPECT_EQ(view.topLine, 2);
    EXPECT_EQ(view.selection.SelEndX, 3);

    g.EditorLines[1] = "x = 5";
    StoreEditorScript({1, 4, {1, 2, 1, 2}});
    EXPECT_EQ(g.ScriptLines(2)[1], "x = 5");
    EXPECT_EQ(g.ScriptLeftCol(2), 4);
    EXPECT_EQ(g.ScriptSelStartY(2), 2);
    // Editing never reaches the store before the next store-back.
    g.EditorLines[1] = "x = 6";
    EXPECT_EQ(g.ScriptLines(2)[1], "x = 5");
}

// Each of the six view values of a seat travels to and from its own entry of the store.
TEST_F(EditorViewSeatsTest, EveryViewValueKeepsItsOwnEntry) {
    GameState& g = gs();
    g.ScriptLines(5) = {"", "a", "b", "c", "d", "e", "f", "g"};
    // Six different values, so that two fields exchanged on the way cannot pass; the store below
    // uses another six, each unlike the one loaded into its field.
    g.ScriptTopLine(5) = 7;
    g.ScriptLeftCol(5) = 2;
    g.ScriptSelStartX(5) = 1;
    g.ScriptSelStartY(5) = 3;
    g.ScriptSelEndX(5) = 4;
    g.ScriptSelEndY(5) = 6;
    const EditorView view = LoadSeatIntoEditor(5);
    EXPECT_EQ(view.topLine, 7);
    EXPECT_EQ(view.leftColumn, 2);
    EXPECT_EQ(view.selection, (EditorSelection{1, 3, 4, 6}));

    StoreEditorScript({6, 3, {5, 2, 8, 4}});
    EXPECT_EQ(g.ScriptTopLine(5), 6);
    EXPECT_EQ(g.ScriptLeftCol(5), 3);
    EXPECT_EQ(g.ScriptSelStartX(5), 5);
    EXPECT_EQ(g.ScriptSelStartY(5), 2);
    EXPECT_EQ(g.ScriptSelEndX(5), 8);
    EXPECT_EQ(g.ScriptSelEndY(5), 4);
}

TEST_F(EditorViewSeatsTest, AnEmptyScriptShowsOneEmptyLine) {
    GameState& g = gs();
    // The filler alone is a script without lines; the load turns it into a count of 1 and arrays
    // of two entries.
    g.ScriptLines(3).assign(1, "");
    LoadSeatIntoEditor(3);
    EXPECT_EQ(g.EditorLineCount, 1);
    ASSERT_EQ(g.EditorLines.size(), 2u);
    EXPECT_EQ(g.EditorLineDepth.size(), 2u);
    EXPECT_EQ(g.EditorLineBand.size(), 2u);
}

TEST_F(EditorViewSeatsTest, NoSeatStoresOnlyTheViewOfIndexZero) {
    GameState& g = gs();
    ClearEditorForNoSeat();
    g.ScriptLines(1) = {"", "keep"};
    StoreEditorScript({3, 0, {0, 1, 0, 1}});
    EXPECT_EQ(g.ScriptTopLine(0), 3);
    EXPECT_EQ(g.ScriptLines(1)[1], "keep");
}

TEST_F(EditorViewSeatsTest, ToggleTwiceLeavesActivationAsItWas) {
    GameState& g = gs();
    g.AutoBetActive(4) = 0;
    EXPECT_TRUE(ToggleSeatActive(4));
    // Entry 0 speaks for the table as a whole: with one seat switched on it goes to -1, and back
    // to 0 once that seat is off.
    EXPECT_EQ(g.AutoBetActive(0), -1);
    g.GameChanged = 0;
    EXPECT_FALSE(ToggleSeatActive(4));
    EXPECT_EQ(g.AutoBetActive(4), 0);
    EXPECT_EQ(g.AutoBetActive(0), 0);
    EXPECT_EQ(g.GameChanged, -1);
}

TEST_F(EditorViewSeatsTest, ActivateAndDeactivateAllTouchOnlyListedSeats) {
    GameState& g = gs();
    g.AutoBetsCompiled = -1;
    EXPECT_TRUE(SetSeatsActive({1, 3}, true));
    EXPECT_EQ(g.AutoBetActive(1), -1);
    // Seat 2 lies between the listed seats, so treating the list as a range from 1 to 3 would fail
    // here.
    EXPECT_EQ(g.AutoBetActive(2), 0);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    EXPECT_FALSE(SetSeatsActive({1, 3}, false));
    EXPECT_EQ(g.AutoBetActive(3), 0);
    EXPECT_EQ(g.AutoBetActive(0), 0);
}

struct FontCase {
    std::int32_t stored, corrected;
};

TEST_F(EditorViewSeatsTest, StoredFontSettingsAreCorrected) {
    GameState& g = gs();
    g.BaseFontSize = 11;
    // 0, -3 and 1001 fall back to the base size 11; 1000 is the largest size kept.
    for (const FontCase c : {FontCase{0, 11}, FontCase{-3, 11}, FontCase{1001, 11},
                             FontCase{1000, 1000}, FontCase{2, 2}}) {
        g.ScriptFontSize = c.stored;
        CorrectScriptFontSettings();
        EXPECT_EQ(g.ScriptFontSize, c.corrected) << c.stored;
    }
    // Bold and italic keep -1 and 0 and take 0 for anything else.
    for (const FontCase c : {FontCase{5, 0}, FontCase{1, 0}, FontCase{-1, -1}, FontCase{0, 0}}) {
        g.ScriptFontBold = c.stored;
        g.ScriptFontItalic = c.stored;
        CorrectScriptFontSettings();
        EXPECT_EQ(g.ScriptFontBold, c.corrected) << c.stored;
        EXPECT_EQ(g.ScriptFontItalic, c.corrected) << c.stored;
    }
}

TEST_F(EditorViewSeatsTest, FontSizeSteps) {
    GameState& g = gs();
    g.BaseFontSize = 11;
    g.ScriptFontSize = 11;
    // 2 steps up, 1 goes back to the base size and 0 steps down: two steps up take 11 to 13.
    // FontSizeCheck answers in the same numbers, 2 above the base, 1 at it and 0 below.
    StepScriptFontSize(2);
    EXPECT_EQ(StepScriptFontSize(2), 13);
    EXPECT_EQ(FontSizeCheck(), 2);
    EXPECT_EQ(StepScriptFontSize(1), 11);
    EXPECT_EQ(FontSizeCheck(), 1);
    g.ScriptFontSize = 2;
    // Size 2 is the floor for stepping down; 3 is no step and changes nothing.
    EXPECT_EQ(StepScriptFontSize(0), 2);
    EXPECT_EQ(FontSizeCheck(), 0);
    EXPECT_EQ(StepScriptFontSize(3), 2);
}

TEST_F(EditorViewSeatsTest, LoggedMessageNotices) {
    GameState& g = gs();
    // 31 is 16 + 8 + 4 + 2 + 1. Taking out 8 leaves 23, putting it back gives 31, and taking out
    // 16 leaves 15, with the other bits untouched.
    g.NotifyFlags = 31;
    SetLoggedMessagesNotice(8, false);
    EXPECT_EQ(g.NotifyFlags, 23);
    SetLoggedMessagesNotice(8, true);
    EXPECT_EQ(g.NotifyFlags, 31);
    SetLoggedMessagesNotice(16, false);
    EXPECT_EQ(g.NotifyFlags, 15);
}

class EditorViewCompileTest : public test::FreshGame {
public:
    void TearDown() override {
        // The test's hook captures a local variable by reference, so it must be gone before
        // another test can compile.
        autoBetEditorCalls() = AutoBetEditorCalls{};
        test::FreshGame::TearDown();
    }
};

TEST_F(EditorViewCompileTest, TheRollsCompilationTakesTheOpenEditorsLinesFirst) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.ScriptLines(1) = {"", "bogus words here"};
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    g.AutoBetFormOpen = -1;
    g.AutoBetEditPlayer = 1;
    g.EditorLines = {"", "cs1 = 1"};
    int stored = 0;
    // Plays the open form: it counts the call and then stores for real, so the bogus line gives
    // way to the working copy's.
    autoBetEditorCalls().StoreEditorScript = [&] {
        ++stored;
        StoreEditorScript({1, 0, {0, 1, 0, 1}});
    };
    autobet::CompileALLAutobetsForGame();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(g.ScriptLines(1)[1], "cs1 = 1");
    EXPECT_EQ(g.AutoBetsCompiled, -1);
}

// Storing back copies the working copy's three arrays whole and each value of the view to
// its own field of the seat.
TEST_F(EditorViewSeatsTest, StoringBackCopiesTheThreeArraysAndEveryValueOfTheView) {
    GameState& g = gs();
    g.ScriptLines(5) = {"", "a"};
    g.ScriptLineDepth(5) = {0, 0};
    g.ScriptLineBand(5) = {0, 0};
    LoadSeatIntoEditor(5);
    // Three lines replace the one loaded, so the store has to grow each array from two entries to
    // four. The small letters come back unchanged: storing does not normalise keywords.
    g.EditorLines = {"", "if x then", "y = 1", "endif"};
    g.EditorLineDepth = {0, 0, 1, 0};
    g.EditorLineBand = {0, 1, 1, 2};
    g.EditorLineCount = 3;
    StoreEditorScript({2, 7, {3, 1, 4, 2}});
    EXPECT_EQ(g.ScriptLines(5), (std::vector<std::string>{"", "if x then", "y = 1", "endif"}));
    EXPECT_EQ(g.ScriptLineDepth(5), (std::vector<std::int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(g.ScriptLineBand(5), (std::vector<std::int32_t>{0, 1, 1, 2}));
    EXPECT_EQ(g.ScriptTopLine(5), 2);
    EXPECT_EQ(g.ScriptLeftCol(5), 7);
    EXPECT_EQ(g.ScriptSelStartX(5), 3);
    EXPECT_EQ(g.ScriptSelStartY(5), 1);
    EXPECT_EQ(g.ScriptSelEndX(5), 4);
    EXPECT_EQ(g.ScriptSelEndY(5), 2);
}

}  // namespace
}  // namespace kv::editor
