#include "state/game_state.h"

#include <memory>
#include <utility>

namespace kv {
namespace {

// Owns the game state that currentGameState points to.
std::unique_ptr<GameState>& GameStateHolder() {
    static std::unique_ptr<GameState> state;
    return state;
}

}  // namespace

namespace detail {

GameState* MakeFirstGameState() {
    if (currentGameState == nullptr) {
        GameStateHolder() = std::make_unique<GameState>();
        currentGameState = GameStateHolder().get();
    }
    return currentGameState;
}

}  // namespace detail

void ResetGameState() {
    // The old state stays in use until the new one is whole.
    auto fresh = std::make_unique<GameState>();
    detail::currentGameState = fresh.get();
    GameStateHolder() = std::move(fresh);
}

}  // namespace kv
