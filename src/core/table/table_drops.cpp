/*
 * Finishes the mouse drags on the table and handles presses on the status boxes. What is being
 * dragged is told by shared state: a start point other than 0, 0 means the table, a nonzero
 * DragBetAmount means chips, and otherwise the caller names a status box. LayoutDragDrop tests
 * them in that order and ends the first it finds, so those fields must be cleared after each drag
 * or the next drop is taken for the wrong kind.
 */
#include "table/table_drops.h"

#include <exception>
#include <string>

#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/table_view.h"

namespace kv {

namespace {

bool IsBetSpot(int spot) { return (spot >= 1 && spot <= 93) || (spot >= 101 && spot <= 104); }

void MoveStatusBox(int seat, double left, double top) {
    GameState& g = gs();
    g.MainWindow.StatusLeft(seat) = static_cast<float>(left);
    g.MainWindow.StatusTop(seat) = static_cast<float>(top);
}

}  // namespace

// Layout 0 makes ArrangeStatusBoxes move nothing, so a box placed by hand stays there; the five
// view marks are cleared to match.
void FreeStatusBoxPlacement() {
    GameState& g = gs();
    g.StatusBoxLayout = 0;
    for (int item = 0; item < 5; ++item) g.MainWindow.mnuStatusView(item) = 0;
}

void LayoutDragDrop(TableMouseState& mouse, int draggedStatusBox, double x, double y) {
    GameState& g = gs();
    try {
        if (g.TableDragX != 0 || g.TableDragY != 0) {
            // A drop on the start pixel is no move and leaves automatic sizing on.
            if ((PixelRound(x) != g.TableDragX || PixelRound(y) != g.TableDragY) &&
                g.MainWindow.mnuAutoSize != 0) {
                g.MainWindow.mnuAutoSize = 0;
            }
            DropTableDrag(x, y);
            // A drop the view could not take leaves the table where it was, and ends too.
            g.TableDragX = 0;
            g.TableDragY = 0;
            CallHook(hooks().DrawTable);
            return;
        }
        if (g.DragBetAmount != Money()) {
            const Money carried = g.DragBetAmount;
            const int p = g.SelectedPlayer;
            const int spot = mouse.SpotUnderMouse;
            if (IsBetSpot(spot) && ValidSeat(p)) {
                // PlaceBet gets no amount as an argument, so the carried one is put in InputAmount
                // first.
                g.InputAmount = carried;
                PlaceBet(p, SpotRow(p, spot), PixelRound(x), PixelRound(y));
                CallHook(hooks().ShowTable);
            }
            // Chips dropped off the bet spots are let go without a bet.
            g.DragBetAmount = Money();
            return;
        }
        if (ValidSeat(draggedStatusBox)) {
            FreeStatusBoxPlacement();
            // The grab point is taken off so the box keeps its place under the mouse: dropped at x
            // 300 and held at 20, its left edge goes to 280.
            MoveStatusBox(draggedStatusBox, x - g.StatusBoxGrabX, y - g.StatusBoxGrabY);
        }
    } catch (const std::exception& e) {
        // Cleared so that the next drop does not place the same chips; the error is recorded and
        // not passed on.
        g.DragBetAmount = Money();
        RecordError(e, "picTable_DragDrop");
    }
}

void CancelTableDrags() {
    GameState& g = gs();
    g.TableDragX = 0;
    g.TableDragY = 0;
    g.DragBetAmount = Money();
}

bool StatusBoxMouseDown(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return false;
    if (g.MainWindow.EnterBetVisible != 0) {
        ApplyKeyedInBet();
        // A refused amount keeps the current player selected, since the typed amount belongs to
        // that player.
        if (!g.MsgText.empty()) return false;
    }
    if (!g.PlayerNames(seat).empty() && seat != g.SelectedPlayer) {
        const double tag = Val(g.MainWindow.EnterBetTag);
        const bool onStack = tag > 99;
        // Looked up before SelectedPlayer changes, because the tag names a stack of the old
        // player. The box then moves to the stack in the same slot of the new seat.
        const int slot = onStack ? RailSlotHolding(g.SelectedPlayer, static_cast<int>(tag)) : 0;
        g.SelectedPlayer = seat;
        if (onStack) g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(seat, slot));
    }
    // Zero means that no tool is chosen; tool 1 takes its place.
    if (g.SelectedTool == 0) g.SelectedTool = 1;
    CallHook(hooks().ShowTable);
    return true;
}

void DropStatusBox(int dragged, int target, double x, double y) {
    GameState& g = gs();
    if (!ValidSeat(dragged) || !ValidSeat(target)) return;
    if (PixelRound(x) != g.StatusBoxGrabX || PixelRound(y) != g.StatusBoxGrabY)
        FreeStatusBoxPlacement();
    // Here x and y count from the target box, so its corner is added: target left 400, drop at 30,
    // held at 10 gives 420.
    MoveStatusBox(dragged, g.MainWindow.StatusLeft(target) + x - g.StatusBoxGrabX,
                  g.MainWindow.StatusTop(target) + y - g.StatusBoxGrabY);
}

}  // namespace kv
