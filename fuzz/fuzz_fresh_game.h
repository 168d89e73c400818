// A fresh game state for each fuzz input, without making a new one: a GameState is a
// 1.2 MB object, and under the sanitizers a new one for every input (mapped, cleared and
// unmapped again) with its defaults costs more than most inputs do. The state is made
// once, by ResetGameState() and then `make`, and copied over the one in use each time.
#pragma once

#include "state/game_state.h"

namespace kv::fuzz {

template <typename Make>
void FreshGameState(Make make) {
    static const GameState fresh = [&make] {
        ResetGameState();
        make(gs());
        return gs();
    }();
    gs() = fresh;
}

inline void FreshGameState() {
    FreshGameState([](GameState&) {});
}

}  // namespace kv::fuzz
