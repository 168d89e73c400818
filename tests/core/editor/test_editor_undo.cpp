#include <gtest/gtest.h>

#include <random>

#include "editor_test_support.h"

namespace kv {
namespace {

namespace ed = editor;

class EditorUndoTest : public test::EditorFixture {};

TEST_F(EditorUndoTest, ThreeCharactersTakeThreeUndoSteps) {
    Load({"Roll"});
    model.Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"Roll"}));
    Caret(1, 4);
    Type("abc");
    EXPECT_EQ(model.History().Count(), 4);
    // (as though the typed text had been saved and compiled)
    gs().AutoBetModified(1) = 0;
    gs().AutoBetsCompiled = -1;
    for (const char* expected : {"Rollab", "Rolla", "Roll", "Roll"}) {
        model.Undo();
        EXPECT_EQ(Text()[0], expected);
    }
    EXPECT_EQ(model.History().Position(), 1);
    EXPECT_FALSE(model.MenuState().Undo);
    EXPECT_TRUE(model.MenuState().Redo);
    // Back at the loaded text the script is still changed and not compiled.
    EXPECT_EQ(gs().AutoBetModified(1), -1);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    gs().AutoBetModified(1) = 0;
    gs().AutoBetsCompiled = -1;
    model.Redo();
    EXPECT_EQ(gs().AutoBetModified(1), -1);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    model.Redo();
    EXPECT_EQ(Text()[0], "Rollab");
}

TEST_F(EditorUndoTest, TypingAfterUndoDropsTheRedoSteps) {
    Load({""});
    Type("ab");
    model.Undo();
    Caret(1, 1);
    Type("x");
    EXPECT_EQ(Text()[0], "ax");
    EXPECT_FALSE(model.History().CanRedo());
    model.Redo();
    EXPECT_EQ(Text()[0], "ax");
    EXPECT_EQ(model.History().Count(), 3);
}

TEST_F(EditorUndoTest, UndoBringsBackDepthsAndBandsAndLineCount) {
    Load({"If a Then", "Roll", "EndIf"});
    GameState& g = gs();
    g.EditorLineDepth = {0, 1, 1, 1};
    g.EditorLineBand = {0, 2, 2, 2};
    model.SaveUndo(false);  // as Check Script records them
    Caret(3, 5);
    model.KeyDown(ed::kKeyReturn, 0);
    EXPECT_EQ(g.EditorLineCount, 4);
    EXPECT_EQ(g.EditorLineBand, (std::vector<std::int32_t>{0, 2, 2, 2, 2}));
    model.KeyPress('x');
    EXPECT_EQ(g.EditorLineBand, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    model.Undo();
    model.Undo();
    EXPECT_EQ(g.EditorLineCount, 3);
    EXPECT_EQ(Text(), (std::vector<std::string>{"If a Then", "Roll", "EndIf"}));
    EXPECT_EQ(g.EditorLineDepth, (std::vector<std::int32_t>{0, 1, 1, 1}));
    EXPECT_EQ(g.EditorLineBand, (std::vector<std::int32_t>{0, 2, 2, 2}));
    EXPECT_EQ(host.vsbMax, 3);
    // The caret stood on the removed line: it comes back to the end of the last one.
    EXPECT_EQ(model.Sel(), (ed::EditorSelection{5, 3, 5, 3}));
    model.Redo();
    model.Redo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"If a Then", "Roll", "EndIf", "x"}));
}

// A new script starts a new history.
TEST_F(EditorUndoTest, InitStartsAnewHistory) {
    Load({"a"});
    Type("bc");
    Load({"other"});
    EXPECT_EQ(model.History().Count(), 1);
    model.Undo();
    EXPECT_EQ(Text()[0], "other");
}

// The chain of changes gives back exactly what full copies of every recorded state give,
// also when the text changed between two records without one (the silent tidying of
// drawn lines) and after undo followed by new changes.
TEST(EditorUndoHistoryTest, RestoresExactlyWhatFullCopiesWould) {
    std::mt19937 rng(7);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<std::string> lines{"", "a", "b", "c"};
    std::vector<std::int32_t> depths{0, 0, 1, 0}, bands{0, 1, 1, 2};
    ed::UndoHistory history;
    history.Save(true, lines, depths, bands);
    struct State {
        std::vector<std::string> lines;
        std::vector<std::int32_t> depths, bands;
    };
    std::vector<State> copies{{lines, depths, bands}};
    std::int32_t position = 1;
    for (int round = 0; round < 3000; ++round) {
        const int what = pick(10);
        if (what < 2 && position > 1) {
            ASSERT_TRUE(history.Undo(lines, depths, bands));
            --position;
        } else if (what < 3 && position < std::int32_t(copies.size())) {
            ASSERT_TRUE(history.Redo(lines, depths, bands));
            ++position;
        } else {
            // Some edit: change, add or remove lines, or zero the depths.
            const std::size_t at = 1 + std::size_t(pick(int(lines.size())));
            switch (pick(4)) {
                case 0:
                    if (at < lines.size()) lines[at] += char('a' + pick(26));
                    break;
                case 1:
                    lines.insert(lines.begin() + std::ptrdiff_t(std::min(at, lines.size())),
                                 std::string(std::size_t(pick(5)), 'x'));
                    depths.push_back(pick(3));
                    bands.push_back(1 + pick(2));
                    break;
                case 2:
                    if (lines.size() > 2 && at < lines.size()) {
                        lines.erase(lines.begin() + std::ptrdiff_t(at));
                        depths.pop_back();
                        bands.pop_back();
                    }
                    break;
                default:
                    std::fill(depths.begin(), depths.end(), 0);
                    break;
            }
            copies.resize(std::size_t(position));
            copies.push_back({lines, depths, bands});
            history.Save(false, lines, depths, bands);
            ++position;
        }
        ASSERT_EQ(history.Position(), position);
        ASSERT_EQ(history.Count(), std::int32_t(copies.size()));
        const State& expected = copies[std::size_t(position - 1)];
        ASSERT_EQ(lines, expected.lines) << round;
        ASSERT_EQ(depths, expected.depths);
        ASSERT_EQ(bands, expected.bands);
    }
}

// Beyond its budget the history drops its oldest steps and still undoes the rest exactly.
TEST(EditorUndoHistoryTest, BudgetDropsTheOldestSteps) {
    ed::UndoHistory history;
    history.SetBudget(64 * 1024);
    std::vector<std::string> lines(200, std::string(40, 'q'));
    std::vector<std::int32_t> depths(200, 0), bands(200, 0);
    history.Save(true, lines, depths, bands);
    std::vector<std::vector<std::string>> states{lines};
    for (int k = 0; k < 2000; ++k) {
        lines[std::size_t(1 + k % 199)] = std::string(60, char('a' + k % 26)) + std::to_string(k);
        history.Save(false, lines, depths, bands);
        states.push_back(lines);
    }
    EXPECT_LE(history.MemoryBytes(), history.Budget());
    EXPECT_LT(history.Count(), 2001);
    EXPECT_GT(history.Count(), 10);
    const std::int32_t kept = history.Count();
    int undone = 0;
    while (history.Undo(lines, depths, bands)) ++undone;
    EXPECT_EQ(undone, kept - 1);
    EXPECT_EQ(lines, states[states.size() - std::size_t(kept)]);
}

}  // namespace
}  // namespace kv
