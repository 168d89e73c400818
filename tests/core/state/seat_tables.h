// The per-seat tables of the game state, entry by entry, for the tests of the operations
// that act on a whole seat: moving a player and clearing a seat.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::test {

// Every entry of a seat that a move exchanges, table by table, handed to f(table, entry):
// the per-seat tables, the five statistics periods of the per-column ones, each in the
// range that the move covers.
template <typename F>
void ForEachExchangedEntry(int s, F&& f) {
    // f receives a reference to the live entry, so one walk serves to fill, record or check a
    // seat. The order within a table matters: the clearing test identifies entries by their
    // position in it.
    GameState& g = gs();
    auto one = [&](const char* name, auto& t) { f(name, t(s)); };
    // Both ends are included, and positions count from first: for RailStacks, position 0 is slot
    // 1.
    auto rows = [&](const char* name, auto& t, int first, int last) {
        for (int j = first; j <= last; ++j) f(name, t(s, j));
    };
    // Column(s, p) gives the statistics column that belongs to seat s in period p.
    auto periods = [&](const char* name, auto& t) {
        for (int p = 0; p <= 4; ++p) f(name, t(Column(s, p)));
    };
    // All rows of one period come before the next period, so row 0 of period 1 in RollEventCounts
    // is position 91.
    auto periodRows = [&](const char* name, auto& t, int first, int last) {
        for (int p = 0; p <= 4; ++p)
            for (int j = first; j <= last; ++j) f(name, t(Column(s, p), j));
    };
    // Sections count from 1 and bets from 0, which makes 5 * 101 * 6 = 3030 entries for each
    // table.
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
    // Starts at bet 0 on purpose: clearing a seat keeps that entry, and the clearing test checks
    // it as position 0.
    rows("BetAmount", g.BetAmount, 0, 200);
    rows("BetAmountAtRoll", g.BetAmountAtRoll, 0, 200);
    rows("BetAmountAfterRoll", g.BetAmountAfterRoll, 0, 200);
    rows("ContractBetAmount", g.ContractBetAmount, 1, 93);
    rows("LayBetVig", g.LayBetVig, 1, 6);
    rows("BuyBetVig", g.BuyBetVig, 1, 6);
    rows("ComeBetMoved", g.ComeBetMoved, 1, 6);
    // A third index, so no helper fits; both layers of a bet come before the next bet.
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
    // Eight entries, with position 0 being row 5.
    rows("SettleOperator", g.SettleOperator, 5, 12);
    rows("SettleAmount", g.SettleAmount, 5, 12);
    rows("SettleUnits", g.SettleUnits, 5, 12);
    one("AllowReset", g.AllowReset);
    one("AllowActProb", g.AllowActProb);
    one("AllowAct4Others", g.AllowAct4Others);
    periodRows("RollEventCounts", g.RollEventCounts, 0, 90);
    // The kind changes fastest, then the total, then the period: 5 * 11 * 3 = 165 entries.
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
    // Pointers let the loop reach the tables without copying them; the braced list needs them all
    // to have one type. The seven entries share one name, so a Snapshot keeps them in a single
    // list in this order.
    for (auto* t : {&g.ScriptTopLine, &g.ScriptLeftCol, &g.ScriptSelStartX, &g.ScriptSelEndX,
                    &g.ScriptSelStartY, &g.ScriptSelEndY, &g.AutoBetActiveLogged})
        f("editor place or logged activation", (*t)(s));
    // The three tables alternate in the walk, but a Snapshot sorts entries by name, so each list
    // stays in bet order.
    for (int bet = 0; bet < kBetRows; ++bet) {
        f("ChipSpotX", g.ChipSpotX(s, bet));
        f("ChipSpotY", g.ChipSpotY(s, bet));
        f("ChipDrawOrder", g.ChipDrawOrder(s, bet));
    }
}

// Values of every kind a seat's tables hold, one for each number n.
inline void Set(Money& m, std::int64_t n) { m = Money::FromRaw(n * 100); }
// The overloads for plain values must stand before the one for lists, which finds them for numbers
// and strings only if they are already declared.
inline void Set(std::int32_t& v, std::int64_t n) { v = static_cast<std::int32_t>(n); }
inline void Set(std::string& t, std::int64_t n) { t = "entry " + std::to_string(n); }
template <typename T>
inline void Set(std::vector<T>& list, std::int64_t n) {
    // Two different elements, n and -n, so a list that is lost, shortened or reversed can be told
    // from the original.
    list.resize(2);
    Set(list[0], n);
    Set(list[1], -n);
}

// Gives every entry a value of its own, different for every seat and every entry.
struct DistinctFill {
    int seat;
    // Carries on from entry to entry, so the walk has to use this object itself and not a copy;
    // ForEachExchangedEntry takes it by reference.
    std::int64_t n = 0;
    template <typename T>
    void operator()(const char*, T& entry) {
        // Seat 4 starts at 4000001. Seats cannot collide as long as a walk has fewer than a
        // million entries, and no value is 0, so an entry that was cleared always differs from its
        // filled state.
        Set(entry, seat * 1000000LL + ++n);
    }
};

// The raw count keeps the comparison exact and makes an empty amount "0", the same text as a zero
// number.
inline std::string Text(const Money& m) { return std::to_string(m.Raw()); }
inline std::string Text(std::int32_t v) { return std::to_string(v); }
inline std::string Text(const std::string& t) { return t; }
template <typename T>
inline std::string Text(const std::vector<T>& list) {
    std::string all;
    // The mark after each element keeps {1, 23} and {12, 3} apart, as "1;23;" and "12;3;". An
    // empty list gives an empty text.
    for (const T& e : list) all += Text(e) + ";";
    return all;
}

// The entries of a seat as text, table by table.
struct Snapshot {
    // Within a table the entries keep the order of the walk, so two snapshots from the same walk
    // can be compared position by position.
    std::map<std::string, std::vector<std::string>> tables;
    template <typename T>
    void operator()(const char* name, const T& entry) {
        tables[name].push_back(Text(entry));
    }
};

// A walk is a function template and cannot be passed by its bare name, so callers wrap it in a
// generic lambda. That lambda must take the snapshot by reference, or the entries would land in a
// copy and the result would be empty.
template <typename Visit>
Snapshot Take(int seat, Visit visit) {
    Snapshot s;
    visit(seat, s);
    return s;
}

}  // namespace kv::test
