#include "state/game_state.h"

#include <memory>
#include <utility>

namespace kv {

namespace detail {
GameState* currentGameState = nullptr;
}  // namespace detail

namespace {

// Owns the game state in use; the first one is made here.
struct GameStateOwner {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    GameStateOwner() { detail::currentGameState = state.get(); }
};

// Constructed before the program's other static objects (101 is the earliest priority
// a program may give), so any of them may already call gs(); destroyed after them.
__attribute__((init_priority(101))) GameStateOwner owner;

}  // namespace

void ResetGameState() {
    // The old state stays in use until the new one is whole.
    auto fresh = std::make_unique<GameState>();
    detail::currentGameState = fresh.get();
    owner.state = std::move(fresh);
}

}  // namespace kv
