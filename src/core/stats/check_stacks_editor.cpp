/*
 * Turns a seat's stacks into grid rows, works out which rows a grid can show, and writes edits
 * back to the one shared game state. Undo copies a whole seat's values and names in and out of
 * that state. The storing functions and the undo steps change the state only, so a caller that
 * wants the checks drawn again must call RedrawCheckStack itself. Deleting values and choosing the
 * rail stacks do their own redrawing through the table's hooks.
 */
#include "stats/check_stacks_editor.h"

#include <algorithm>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

bool ValidStack(int stack) { return stack >= 0 && stack < kCheckStacks; }

}  // namespace

bool CheckStackValueShown(int seat, int stack, bool showZero) {
    const GameState& g = gs();
    return showZero || !Trim(g.CheckStackNames(seat, stack)).empty() ||
           !g.BetAmount(seat, kCheckStackRowBase + stack).IsZero();
}

std::vector<CheckStackRow> CheckStackRows(int seat, int railSeat, int first, int lineHeight,
                                          int gridHeight, bool showZero) {
    const GameState& g = gs();
    std::vector<CheckStackRow> rows;
    // A height of 0 would leave y at 0, and the loop would run to the last stack whatever the grid
    // height.
    if (lineHeight < 1) lineHeight = 1;
    first = std::clamp(first, 0, kCheckStacks - 1);
    const bool seated = ValidSeat(seat);
    // The test is on a row's top, so a row cut off by the grid's lower edge still counts: height
    // 50 with rows of 20 gives tops 0, 20 and 40, three rows, where CheckStacksScrollFor counts
    // the 2 whole ones.
    for (int n = first, y = 0; n < kCheckStacks && y < gridHeight; ++n, y += lineHeight) {
        CheckStackRow row;
        row.stack = n;
        // RailStacks holds bet rows, not stack numbers: stack 7 matches an entry of 107.
        if (ValidSeat(railSeat))
            for (int k = 1; k <= 4; ++k)
                row.rail = row.rail || g.RailStacks(railSeat, k) == kCheckStackRowBase + n;
        if (seated) {
            const Money a = g.BetAmount(seat, kCheckStackRowBase + n);
            row.showValue = CheckStackValueShown(seat, n, showZero);
            row.value = PlainNumber(a);
            row.sign = a < Money() ? -1 : a > Money() ? 1 : 0;
            row.name = ConvertNonPrintingCharacters(g.CheckStackNames(seat, n));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

CheckStacksScrollRange CheckStacksScrollFor(int gridHeight, int lineHeight) {
    CheckStacksScrollRange r;
    r.rows = lineHeight > 0 ? std::max(gridHeight, 0) / lineHeight : 0;
    r.largeChange = r.rows >= 2 ? r.rows - 1 : 1;
    // A grid taller than the hundred rows scrolls nowhere: the first stack stays 0.
    r.maximum = std::max(kCheckStacks - r.rows, 0);
    return r;
}

int FirstStackToShow(int stack, int first, int largeChange, int maximum) {
    // With first 10 and a large step of 24 the whole rows are 10 to 34; stack 40 gives d = 30, so
    // the first becomes 16 and 40 is the last whole row.
    const int d = stack - first;
    int shown = first;
    if (d < 0 || largeChange <= 1)
        shown = stack;
    else if (d > largeChange)
        shown = stack - largeChange;
    return std::clamp(shown, 0, std::max(maximum, 0));
}

int FirstStackForTyping(int stack, int first, int largeChange, int maximum) {
    int shown = first;
    // Unlike FirstStackToShow, a large step of 1 has no case of its own: with first 10, stack 11
    // leaves the first at 10.
    if (stack < first && stack >= 1)
        shown = stack;
    else if (stack > first + largeChange)
        shown = stack - largeChange;
    return std::clamp(shown, 0, std::max(maximum, 0));
}

void StoreCheckStackValue(int seat, int stack, std::string_view text) {
    if (!ValidSeat(seat) || !ValidStack(stack)) return;
    gs().BetAmount(seat, kCheckStackRowBase + stack) = CurrencyConversion(text);
}

void StoreCheckStackName(int seat, int stack, std::string name) {
    if (!ValidSeat(seat) || !ValidStack(stack)) return;
    gs().CheckStackNames(seat, stack) = std::move(name);
}

void RedrawCheckStack(int seat, int stack) {
    if (!ValidSeat(seat) || !ValidStack(stack)) return;
    GuardedStep("DrawBetChips", [seat, stack] {
        CallHook(hooks().DrawBetChips, seat, kCheckStackRowBase + stack);
    });
}

CheckStacksDeleteQuestion DeleteQuestionOf(CheckStacksDeleteKind kind) {
    switch (kind) {
        case CheckStacksDeleteKind::All:
            return {"Delete All",
                    "Are you sure you want to delete ALL the CheckStack values and names for "};
        case CheckStacksDeleteKind::Values:
            return {"Delete All Values",
                    "Are you sure you want to delete ALL the CheckStack values for "};
        case CheckStacksDeleteKind::Names:
            break;
    }
    return {"Delete All Names", "Are you sure you want to delete ALL the CheckStack names for "};
}

void DeleteAllCheckStacks(int seat, CheckStacksDeleteKind kind) {
    if (!ValidSeat(seat)) return;
    GameState& g = gs();
    for (int n = 0; n < kCheckStacks; ++n) {
        // The kind All passes both this test and the one below, so one loop clears values and
        // names.
        if (kind != CheckStacksDeleteKind::Names) {
            g.BetAmount(seat, kCheckStackRowBase + n) = Money();
            RedrawCheckStack(seat, n);
        }
        if (kind != CheckStacksDeleteKind::Values) g.CheckStackNames(seat, n).clear();
    }
}

int FirstEqualRailStack(const std::array<int, 4>& stacks) {
    // Boxes count from 1, hence j + 1: {5, 7, 5, 7} stops at i = 0, j = 2 and gives 3.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (stacks[static_cast<std::size_t>(i)] == stacks[static_cast<std::size_t>(j)])
                return j + 1;
    return 0;
}

void SetVisibleCheckStacks(int seat, const std::array<int, 4>& stacks) {
    if (!ValidSeat(seat)) return;
    GameState& g = gs();
    const int count = std::clamp(g.ChipListCount, 0, kChipListRows);
    for (int row = 1; row <= count; ++row) {
        ChipDisplayEntry& e = g.ChipList(row);
        if (e.seat != seat) continue;
        // Compares with the old rail rows, so it must run before RailStacks is overwritten below.
        // The entry stays in the list with bet 0.
        for (int k = 1; k <= 4; ++k)
            if (e.bet == g.RailStacks(seat, k)) e.bet = 0;
    }
    for (int k = 1; k <= 4; ++k) {
        const int stack = std::clamp(stacks[static_cast<std::size_t>(k - 1)], 0, kCheckStacks - 1);
        g.RailStacks(seat, k) = kCheckStackRowBase + stack;
        g.BetNames(kCheckStackRowBase + k) = "CheckStack #" + Str(static_cast<double>(stack));
    }
    GuardedStep("SetRailPositions", [seat] { CallHook(hooks().SetRailPositions, seat); });
    for (int k = 1; k <= 4; ++k) RedrawCheckStack(seat, g.RailStacks(seat, k) - kCheckStackRowBase);
    GuardedStep("DrawTable", [] { CallHook(hooks().DrawTable); });
}

// Expects a valid seat; Save checks it before calling.
CheckStacksSnapshot TakeCheckStacksSnapshot(int seat) {
    const GameState& g = gs();
    CheckStacksSnapshot s;
    for (int n = 0; n < kCheckStacks; ++n) {
        s.values[static_cast<std::size_t>(n)] = g.BetAmount(seat, kCheckStackRowBase + n);
        s.names[static_cast<std::size_t>(n)] = g.CheckStackNames(seat, n);
    }
    return s;
}

void WriteCheckStacksSnapshot(int seat, const CheckStacksSnapshot& snapshot) {
    GameState& g = gs();
    for (int n = 0; n < kCheckStacks; ++n) {
        g.BetAmount(seat, kCheckStackRowBase + n) = snapshot.values[static_cast<std::size_t>(n)];
        g.CheckStackNames(seat, n) = snapshot.names[static_cast<std::size_t>(n)];
    }
}

// Leaves pos_ equal to Count(), so nothing can be redone after a save: with three snapshots and
// one Undo, pos_ is 2, the third is dropped and the new one takes its place. Snapshots do not
// carry their seat, so a change of seat needs a save with init.
void CheckStacksUndo::Save(int seat, bool init) {
    if (!ValidSeat(seat)) return;
    while (Count() > pos_) entries_.pop_back();
    if (init) {
        entries_.clear();
        pos_ = 1;
    } else {
        pos_ += 1;
    }
    entries_.push_back(TakeCheckStacksSnapshot(seat));
}

bool CheckStacksUndo::Undo(int seat) {
    // Position 1 is the starting state and has nothing before it, which is why that state must be
    // saved before the first edit.
    if (pos_ <= 1 || !ValidSeat(seat)) return false;
    pos_ -= 1;
    WriteCheckStacksSnapshot(seat, entries_[static_cast<std::size_t>(pos_ - 1)]);
    return true;
}

bool CheckStacksUndo::Redo(int seat) {
    if (pos_ >= Count() || !ValidSeat(seat)) return false;
    pos_ += 1;
    WriteCheckStacksSnapshot(seat, entries_[static_cast<std::size_t>(pos_ - 1)]);
    return true;
}

}  // namespace kv
