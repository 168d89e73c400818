// The stop of Hyper-Drive: every open window shows the last roll at once, whether or not it
// follows the rolls, while the stop of Auto-Roll (whose windows never went stale) leaves
// them be.
#include <gtest/gtest.h>

#include "ports/ports.h"
#include "ports/window_registry.h"
#include "roll/auto_roll.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

class ComposeCounter : public OpenWindow {
public:
    void ComposeWindow() override { ++composed; }
    int composed = 0;
};

class HyperDriveStop : public RollGame {};

TEST_F(HyperDriveStop, EveryOpenWindowIsComposedWhenHyperDriveStops) {
    GameState& g = gs();
    ComposeCounter graph, notes;
    const auto a = ports().Windows().Register(graph, "frmBankroll", Follows::Rolls);
    const auto b = ports().Windows().Register(notes, "frmNotes", Follows::Nothing);
    struct Case {
        int hyperDrive, composed;
    } cases[] = {{-1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hyperDrive);
        graph.composed = notes.composed = 0;
        g.AutoRollActive = -1;
        g.HyperDriveActive = c.hyperDrive;
        ToggleAutoRoll();
        EXPECT_EQ(g.AutoRollActive, 0);
        EXPECT_EQ(graph.composed, c.composed);
        EXPECT_EQ(notes.composed, c.composed);
    }
}

}  // namespace
}  // namespace kv::test
