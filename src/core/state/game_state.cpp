#include "state/game_state.h"

namespace kv {
namespace {

std::unique_ptr<GameState>& Holder() {
    static std::unique_ptr<GameState> state = std::make_unique<GameState>();
    return state;
}

}  // namespace

GameState& gs() { return *Holder(); }

void ResetGameState() { Holder() = std::make_unique<GameState>(); }

}  // namespace kv
