#include "state/game_state.h"

namespace kv {

void ResetGameState() { detail::GameStateHolder() = std::make_unique<GameState>(); }

}  // namespace kv
