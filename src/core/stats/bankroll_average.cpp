/*
 * Averages a seat's bankroll by walking back through its history ring, or from the running sum
 * when no walk is asked for.
 */
#include "stats/bankroll_average.h"

#include "state/game_state.h"

namespace kv {

Money BankrollMovingAverage(int Player, int RingIndex, int Rolls) {
    const GameState& g = gs();
    if (Rolls > 525) Rolls = 525;
    if (Rolls > 0 && RingIndex != 0) {
        const bool wraps = g.RollEventCounts(Column(0, kCurrentSession), 0) >= 526;
        double sum = 0;
        int added = 0;
        int slot = RingIndex;
        while (added < Rolls) {
            sum += g.BRHistory(Player, slot).ToDouble();
            ++added;
            if (--slot < 1) {
                // Before the wrap the walk ends at slot 1, and `added` divides: RingIndex 3 with
                // Rolls 10 averages three slots.
                if (!wraps) break;
                slot = kHistorySlots - 1;
            }
        }
        return Money::FromDouble(sum / added);
    }
    const std::int32_t rolls = g.PlayerRolls(Player + 9 * kCurrentSession);
    if (rolls != 0) return Money::FromDouble(g.BankrollSum(Player).ToDouble() / (rolls + 1.0));
    return g.BankrollSum(Player);
}

}  // namespace kv
