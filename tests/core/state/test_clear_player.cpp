// Clearing a seat gives every per-seat entry its starting value: nothing, but for the
// settings whose start is not 0, the house's come-out settings and the few entries that
// clearing leaves alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "seat_tables.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

class ClearPlayerTest : public test::FreshGame {};

// What a cleared seat holds in entry k of a table (k counts from 0 in the order the
// tables are walked), given what the entry held before.
std::string ClearedValue(const std::string& table, int k, const std::string& before) {
    const GameState& g = gs();
    if (table == "PlayerNames") return before;
    if (table == "BetAmount" || table == "BetAmountAtRoll" || table == "BetAmountAfterRoll")
        return k == 0 ? before : "0";  // bet 0 is kept
    if (table == "BRAverageHistory") return k <= 525 ? "0" : before;
    if (table == "RailStacks") return std::to_string(100 + k + 1);  // slots 1 to 4
    if (table == "WorksOnComeOut" || table == "BetWorkingState" || table == "BetWorkingAfterRoll") {
        // Bets 1 to 93 work as the house's come-out setting says (no point is on).
        return k >= 1 && k <= 93 ? std::to_string(g.WorksOnComeOut(0, k)) : before;
    }
    static const std::map<std::string, std::string> starts = {
        {"AutoAdjustBetAmounts", "2"}, {"HandleLosingBets", "1"}, {"PlaceBias", "1"},
        {"AllowReset", "-1"},          {"AllowActProb", "-1"},
    };
    if (const auto it = starts.find(table); it != starts.end()) return it->second;
    if (table == "SessionsLogFileName" || table == "AutoBetFileName" ||
        table == "AutoBetOutputFileName" || table == "CheckStackNames")
        return "";
    return "0";
}

// Compares each entry of a cleared seat with ClearedValue.
struct ExpectCleared {
    const test::Snapshot& before;
    std::map<std::string, int> seen;
    template <typename T>
    void operator()(const char* table, const T& entry) {
        const int k = seen[table]++;
        EXPECT_EQ(test::Text(entry), ClearedValue(table, k, before.tables.at(table).at(k)))
            << table << " entry " << k;
    }
    void operator()(const char* table, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) EXPECT_EQ(line, "") << table;
    }
    void operator()(const char* table, const std::vector<std::int32_t>& marks) {
        for (std::int32_t m : marks) EXPECT_EQ(m, 0) << table;
    }
};

TEST_F(ClearPlayerTest, EveryEntryOfTheSeatTakesItsStartingValue) {
    GameState& g = gs();
    for (int bet = 1; bet <= 93; ++bet) g.WorksOnComeOut(0, bet) = bet % 3 == 0 ? 0 : 1;
    test::DistinctFill fill{4};
    test::ForEachExchangedEntry(4, fill);
    // Calls of a bet ON and OFF end with the seat as well.
    g.BetWorkingState(4, 5) = 2;
    g.BetWorkingState(4, 6) = -1;
    g.Point = 0;
    const test::Snapshot before =
        test::Take(4, [](int seat, auto& f) { test::ForEachExchangedEntry(seat, f); });
    ClearPlayer(4);
    ExpectCleared check{before, {}};
    test::ForEachExchangedEntry(4, check);
    // The script editor's place goes back to the start.
    EXPECT_EQ(g.ScriptTopLine(4), 1);
    EXPECT_EQ(g.ScriptLeftCol(4), 0);
    EXPECT_EQ(g.ScriptSelStartX(4), 0);
    EXPECT_EQ(g.ScriptSelEndX(4), 0);
    EXPECT_EQ(g.ScriptSelStartY(4), 1);
    EXPECT_EQ(g.ScriptSelEndY(4), 1);
}

}  // namespace
}  // namespace kv
