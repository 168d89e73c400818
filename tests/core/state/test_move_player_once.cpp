// One move of a player to another seat: everything the player had is at the new seat,
// and what the new seat had is at the old one. Moving there and back again would hide a
// table that is not swapped at all, so these tests move once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/seat_commands.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"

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

// Every entry of a seat that a move exchanges, table by table, handed to f(table, entry):
// the per-seat tables, the five statistics periods of the per-column ones, each in the
// range that the move covers.
template <typename F>
void ForEachExchangedEntry(int s, F&& f) {
    GameState& g = gs();
    auto one = [&](const char* name, auto& t) { f(name, t(s)); };
    auto rows = [&](const char* name, auto& t, int first, int last) {
        for (int j = first; j <= last; ++j) f(name, t(s, j));
    };
    auto periods = [&](const char* name, auto& t) {
        for (int p = 0; p <= 4; ++p) f(name, t(Column(s, p)));
    };
    auto periodRows = [&](const char* name, auto& t, int first, int last) {
        for (int p = 0; p <= 4; ++p)
            for (int j = first; j <= last; ++j) f(name, t(Column(s, p), j));
    };
    auto betStats = [&](const char* name, auto& t) {
        for (int p = 0; p <= 4; ++p)
            for (int bet = 0; bet <= 100; ++bet)
                for (int section = 1; section <= 6; ++section)
                    f(name, t(Column(s, p), bet, section));
    };
    one("PlayerNames", g.PlayerNames);
    one("SessionsLogFileName", g.SessionsLogFileName);
    one("AutoBetFileName", g.AutoBetFileName);
    one("AutoBetOutputFileName", g.AutoBetOutputFileName);
    one("AutoBetModified", g.AutoBetModified);
    one("AutoBetActive", g.AutoBetActive);
    one("ScriptLines", g.ScriptLines);
    one("ScriptLineDepth", g.ScriptLineDepth);
    one("ScriptLineBand", g.ScriptLineBand);
    one("InvestedBankroll", g.InvestedBankroll);
    one("BankrollSum", g.BankrollSum);
    one("RollStartBankroll", g.RollStartBankroll);
    one("LastRollBankroll", g.LastRollBankroll);
    one("LastAvailableBankroll", g.LastAvailableBankroll);
    one("TotalOnTable", g.TotalOnTable);
    one("BankrollInitType", g.BankrollInitType);
    one("BankrollInitAmount", g.BankrollInitAmount);
    one("AllowNegBankroll", g.AllowNegBankroll);
    periods("BeginningBankroll", g.BeginningBankroll);
    periods("Bankroll", g.Bankroll);
    periods("HighBankroll", g.HighBankroll);
    periods("LowBankroll", g.LowBankroll);
    rows("BRHistory", g.BRHistory, 0, 1050);
    rows("BRAverageHistory", g.BRAverageHistory, 0, 1050);
    rows("BetAmount", g.BetAmount, 0, 200);
    rows("BetAmountAtRoll", g.BetAmountAtRoll, 0, 200);
    rows("BetAmountAfterRoll", g.BetAmountAfterRoll, 0, 200);
    rows("ContractBetAmount", g.ContractBetAmount, 1, 93);
    rows("LayBetVig", g.LayBetVig, 1, 6);
    rows("BuyBetVig", g.BuyBetVig, 1, 6);
    rows("ComeBetMoved", g.ComeBetMoved, 1, 6);
    for (int bet = 1; bet <= 100; ++bet)
        for (int layer = 0; layer <= 1; ++layer) f("BetTrend", g.BetTrend(s, bet, layer));
    rows("WorksOnComeOut", g.WorksOnComeOut, 0, 100);
    rows("BetWorkingState", g.BetWorkingState, 0, 100);
    rows("BetWorkingAfterRoll", g.BetWorkingAfterRoll, 0, 100);
    rows("CheckStackNames", g.CheckStackNames, 0, 99);
    rows("RailStacks", g.RailStacks, 1, 4);
    one("AutoAdjustBetAmounts", g.AutoAdjustBetAmounts);
    one("AutoTakeFullOdds", g.AutoTakeFullOdds);
    one("AutoLayFullOdds", g.AutoLayFullOdds);
    one("AutoDownPlaceBets", g.AutoDownPlaceBets);
    one("AutoPassDice", g.AutoPassDice);
    one("HandleWinningBets", g.HandleWinningBets);
    one("HandleLosingBets", g.HandleLosingBets);
    one("LayBias", g.LayBias);
    one("PlaceBias", g.PlaceBias);
    one("DoBias", g.DoBias);
    one("DontBias", g.DontBias);
    one("LastWinSettleChoice", g.LastWinSettleChoice);
    one("LastLossSettleChoice", g.LastLossSettleChoice);
    rows("SettleOperator", g.SettleOperator, 5, 12);
    rows("SettleAmount", g.SettleAmount, 5, 12);
    rows("SettleUnits", g.SettleUnits, 5, 12);
    one("AllowReset", g.AllowReset);
    one("AllowActProb", g.AllowActProb);
    one("AllowAct4Others", g.AllowAct4Others);
    periodRows("RollEventCounts", g.RollEventCounts, 0, 90);
    for (int p = 0; p <= 4; ++p)
        for (int total = 2; total <= 12; ++total)
            for (int kind = 1; kind <= 3; ++kind) f("PointStats", g.PointStats(Column(s, p), total, kind));
    periods("HandsPlayed", g.HandsPlayed);
    periods("PlayerRolls", g.PlayerRolls);
    periods("MostRollsInHand", g.MostRollsInHand);
    periods("MostComeOutRollsInHand", g.MostComeOutRollsInHand);
    periods("MostPassesInHand", g.MostPassesInHand);
    periods("MostMissesInHand", g.MostMissesInHand);
    betStats("BetDecidedStats", g.BetDecidedStats);
    betStats("BetWonStats", g.BetWonStats);
    betStats("BetLostStats", g.BetLostStats);
    periodRows("ComeBetMovedTotal", g.ComeBetMovedTotal, 1, 6);
}

// What a seat keeps when its player moves: the places at the table and the editor's place.
template <typename F>
void ForEachKeptEntry(int s, F&& f) {
    GameState& g = gs();
    for (auto* t : {&g.ScriptTopLine, &g.ScriptLeftCol, &g.ScriptSelStartX, &g.ScriptSelEndX,
                    &g.ScriptSelStartY, &g.ScriptSelEndY, &g.AutoBetActiveLogged})
        f("editor place or logged activation", (*t)(s));
    for (int bet = 0; bet < kBetRows; ++bet) {
        f("ChipSpotX", g.ChipSpotX(s, bet));
        f("ChipSpotY", g.ChipSpotY(s, bet));
        f("ChipDrawOrder", g.ChipDrawOrder(s, bet));
    }
}

// Values of every kind a seat's tables hold, one for each number n.
void Set(Money& m, std::int64_t n) { m = Money::FromRaw(n * 100); }
void Set(std::int32_t& v, std::int64_t n) { v = static_cast<std::int32_t>(n); }
void Set(std::string& t, std::int64_t n) { t = "entry " + std::to_string(n); }
template <typename T>
void Set(std::vector<T>& list, std::int64_t n) {
    list.resize(2);
    Set(list[0], n);
    Set(list[1], -n);
}

// Gives every entry a value of its own, different for every seat and every entry.
struct DistinctFill {
    int seat;
    std::int64_t n = 0;
    template <typename T>
    void operator()(const char*, T& entry) {
        Set(entry, seat * 1000000LL + ++n);
    }
};

std::string Text(const Money& m) { return std::to_string(m.Raw()); }
std::string Text(std::int32_t v) { return std::to_string(v); }
std::string Text(const std::string& t) { return t; }
template <typename T>
std::string Text(const std::vector<T>& list) {
    std::string all;
    for (const T& e : list) all += Text(e) + ";";
    return all;
}

// The entries of a seat as text, table by table.
struct Snapshot {
    std::map<std::string, std::vector<std::string>> tables;
    template <typename T>
    void operator()(const char* name, const T& entry) {
        tables[name].push_back(Text(entry));
    }
};

template <typename Visit>
Snapshot Take(int seat, Visit visit) {
    Snapshot s;
    visit(seat, s);
    return s;
}

void ExpectSameTables(const Snapshot& actual, const Snapshot& expected, const char* what) {
    ASSERT_EQ(actual.tables.size(), expected.tables.size());
    for (const auto& [name, values] : expected.tables)
        EXPECT_EQ(actual.tables.at(name), values) << name << ": " << what;
}

// Two seated players change places: each table of the exchange is carried over whole,
// and a third seat is left alone. Every entry holds a value of its own, so a table left
// out of the exchange, or one exchanged over a short range, shows here by name.
TEST_F(MovePlayerOnceTest, EveryTableOfTheSeatIsExchanged) {
    const auto exchanged = [](int seat, auto& f) { ForEachExchangedEntry(seat, f); };
    const auto kept = [](int seat, auto& f) { ForEachKeptEntry(seat, f); };
    for (int seat : {3, 6, 8}) {
        DistinctFill fill{seat};
        ForEachExchangedEntry(seat, fill);
        ForEachKeptEntry(seat, fill);
    }
    gs().PlayerCount = 3;
    const Snapshot three = Take(3, exchanged), six = Take(6, exchanged), eight = Take(8, exchanged);
    const Snapshot keptThree = Take(3, kept), keptSix = Take(6, kept);
    ASSERT_EQ(MovePlayer(3, 6), -1);
    ExpectSameTables(Take(6, exchanged), three, "seat 6 holds what seat 3 held");
    ExpectSameTables(Take(3, exchanged), six, "seat 3 holds what seat 6 held");
    ExpectSameTables(Take(8, exchanged), eight, "seat 8 is not part of the move");
    ExpectSameTables(Take(3, kept), keptThree, "seat 3 keeps its places");
    ExpectSameTables(Take(6, kept), keptSix, "seat 6 keeps its places");
}

}  // namespace
}  // namespace kv
