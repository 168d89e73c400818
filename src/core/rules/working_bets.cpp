#include "rules/working_bets.h"

#include <cstdint>

#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/show_message.h"

namespace kv {

bool BetCannotBeCalled(int bet) {
    return (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 || bet == 45 ||
           bet == 46 || bet == 48 || (bet >= 84 && bet != 90);
}

void RestoreBetWorking(int seat, int bet) {
    GameState& g = gs();
    if (bet > 93) return;
    g.BetWorkingState(seat, bet) = g.Point > 0 ? 1 : g.WorksOnComeOut(seat, bet);
}

void ResetBetWorkingStates() {
    GameState& g = gs();
    // Bets 1 to 93 of seats 1 to 8 lie inside both tables.
    static_assert(decltype(g.BetWorkingState)::dim0() == kSeats && decltype(g.BetWorkingState)::dim1() > 93);
    static_assert(decltype(g.WorksOnComeOut)::dim0() == kSeats && decltype(g.WorksOnComeOut)::dim1() > 93);
    // Each row of eight seats is read, worked out and written whole, so that the
    // compiler can do a row at a time.
    const bool pointOn = g.Point > 0;
    for (std::size_t bet = 1; bet <= 93; ++bet) {
        std::int32_t* states = &g.BetWorkingState.At(1, bet);
        const std::int32_t* comeOut = &g.WorksOnComeOut.At(1, bet);
        std::int32_t row[8];
        for (std::size_t i = 0; i < 8; ++i) {
            const std::int32_t state = states[i];
            if (pointOn) row[i] = state == 0 ? 1 : state;
            else row[i] = state != 2 && state != -1 ? comeOut[i] : state;
        }
        for (std::size_t i = 0; i < 8; ++i) states[i] = row[i];
    }
}

void CallBetOnOff(int seat, int bet, int tool) {
    GameState& g = gs();
    if (bet < 1 || bet > 93) return;
    if (g.BetAmount(seat, bet).IsZero()) return;
    if (BetCannotBeCalled(bet)) {
        if (g.HyperDriveActive == 0 && (g.NotifyFlags & 1) != 0) {
            ShowMessage("You may not call the " + g.BetNames(bet) + " bet ON or OFF.",
                        "Action not allowed", 508, 66049);
        }
        return;
    }
    int& state = g.BetWorkingState(seat, bet);
    const bool scriptRunning = g.AutoBetsRunning != 0;
    if (tool == kToolCallOn || tool == kToolCallOff) {
        const int called = tool == kToolCallOn ? 2 : -1;
        const int opposite = tool == kToolCallOn ? -1 : 2;
        if (scriptRunning) {
            state = called;
        } else if (state == opposite) {
            RestoreBetWorking(seat, bet);
            CallHook(hooks().ShowTable);
        } else {
            state = called;
            CallHook(hooks().DrawOnOffLammer, seat, bet);
        }
        if (g.HyperDriveActive == 0) CallHook(hooks().DrawStatusBoxes);
    }
    g.GameChanged = -1;
}

}  // namespace kv
