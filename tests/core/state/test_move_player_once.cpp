// One move of a player to another seat: everything the player had is at the new seat,
// and what the new seat had is at the old one. Moving there and back again would hide a
// table that is not swapped at all, so these tests move once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/players.h"
#include "seat_tables.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

// What a seat holds that a move carries along.
struct MovePlayerOnceSeat {
    std::string name;
    std::vector<Money> stacks, contracts;
    std::vector<std::string> stackNames;
    std::vector<std::int32_t> rail, worksOnComeOut, working, workingAfterRoll;
    std::vector<Money> history;
    friend bool operator==(const MovePlayerOnceSeat&, const MovePlayerOnceSeat&) = default;
};

MovePlayerOnceSeat SeatSnapshot(int seat) {
    const GameState& g = gs();
    MovePlayerOnceSeat s;
    s.name = g.PlayerNames(seat);
    for (int n = 0; n < kCheckStacks; ++n) {
        s.stacks.push_back(g.BetAmount(seat, 100 + n));
        s.stackNames.push_back(g.CheckStackNames(seat, n));
    }
    for (int k = 1; k <= 4; ++k) s.rail.push_back(g.RailStacks(seat, k));
    for (int bet = 1; bet <= 93; ++bet) s.contracts.push_back(g.ContractBetAmount(seat, bet));
    for (int bet = 0; bet < kWorkBets; ++bet) {
        s.worksOnComeOut.push_back(g.WorksOnComeOut(seat, bet));
        s.working.push_back(g.BetWorkingState(seat, bet));
        s.workingAfterRoll.push_back(g.BetWorkingAfterRoll(seat, bet));
    }
    for (int slot = 0; slot < kHistorySlots; ++slot) s.history.push_back(g.BRHistory(seat, slot));
    return s;
}

void FillMovedSeat(int seat, const std::string& name, int base) {
    GameState& g = gs();
    ClearPlayer(seat);
    g.PlayerNames(seat) = name;
    g.PlayerCount += 1;
    for (int n = 0; n < kCheckStacks; ++n) {
        g.BetAmount(seat, 100 + n) = Money::FromWhole(base + n);
        g.CheckStackNames(seat, n) = name + " stack " + std::to_string(n);
    }
    for (int k = 1; k <= 4; ++k) g.RailStacks(seat, k) = 100 + (base + 7 * k) % 100;
    for (int bet = 1; bet <= 93; ++bet)
        g.ContractBetAmount(seat, bet) = Money::FromWhole(base * 2 + bet);
    for (int bet = 0; bet < kWorkBets; ++bet) {
        g.WorksOnComeOut(seat, bet) = (base + bet) % 2 == 0 ? -1 : 0;
        g.BetWorkingState(seat, bet) = (base + bet) % 3 == 0 ? -1 : 0;
        g.BetWorkingAfterRoll(seat, bet) = (base + bet) % 5 == 0 ? -1 : 0;
    }
    for (int slot = 0; slot < kHistorySlots; ++slot)
        g.BRHistory(seat, slot) = Money::FromWhole(base * 1000 + slot);
}

class MovePlayerOnceTest : public test::FreshGame {};

TEST_F(MovePlayerOnceTest, TheNewSeatHoldsWhatTheOldSeatHeld) {
    FillMovedSeat(2, "Bea", 11);
    FillMovedSeat(7, "Gus", 53);
    const MovePlayerOnceSeat bea = SeatSnapshot(2);
    const MovePlayerOnceSeat gus = SeatSnapshot(7);
    ASSERT_FALSE(bea == gus);
    ASSERT_EQ(MovePlayer(2, 7), -1);
    EXPECT_TRUE(SeatSnapshot(7) == bea);
    EXPECT_TRUE(SeatSnapshot(2) == gus);
}

TEST_F(MovePlayerOnceTest, MovingToAnEmptySeatLeavesTheOldSeatEmpty) {
    FillMovedSeat(4, "Dot", 29);
    const MovePlayerOnceSeat empty = SeatSnapshot(5);
    const MovePlayerOnceSeat dot = SeatSnapshot(4);
    ASSERT_EQ(MovePlayer(4, 5), -1);
    EXPECT_TRUE(SeatSnapshot(5) == dot);
    EXPECT_TRUE(SeatSnapshot(4) == empty);
}

void ExpectSameTables(const test::Snapshot& actual, const test::Snapshot& expected, const char* what) {
    ASSERT_EQ(actual.tables.size(), expected.tables.size());
    for (const auto& [name, values] : expected.tables)
        EXPECT_EQ(actual.tables.at(name), values) << name << ": " << what;
}

// Two seated players change places: each table of the exchange is carried over whole,
// and a third seat is left alone. Every entry holds a value of its own, so a table left
// out of the exchange, or one exchanged over a short range, shows here by name.
TEST_F(MovePlayerOnceTest, EveryTableOfTheSeatIsExchanged) {
    const auto exchanged = [](int seat, auto& f) { test::ForEachExchangedEntry(seat, f); };
    const auto kept = [](int seat, auto& f) { test::ForEachKeptEntry(seat, f); };
    for (int seat : {3, 6, 8}) {
        test::DistinctFill fill{seat};
        test::ForEachExchangedEntry(seat, fill);
        test::ForEachKeptEntry(seat, fill);
    }
    gs().PlayerCount = 3;
    using test::Take;
    const test::Snapshot three = Take(3, exchanged), six = Take(6, exchanged),
                         eight = Take(8, exchanged);
    const test::Snapshot keptThree = Take(3, kept), keptSix = Take(6, kept);
    ASSERT_EQ(MovePlayer(3, 6), -1);
    ExpectSameTables(Take(6, exchanged), three, "seat 6 holds what seat 3 held");
    ExpectSameTables(Take(3, exchanged), six, "seat 3 holds what seat 6 held");
    ExpectSameTables(Take(8, exchanged), eight, "seat 8 is not part of the move");
    ExpectSameTables(Take(3, kept), keptThree, "seat 3 keeps its places");
    ExpectSameTables(Take(6, kept), keptSix, "seat 6 keeps its places");
}

}  // namespace
}  // namespace kv
