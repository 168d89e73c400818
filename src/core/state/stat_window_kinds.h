// The kinds of statistics window as the game state and the game file keep them: each
// kind's count of open windows and saved place (twips), its mark in the windows the
// default game opens again, and where its group starts in the game file's window record.
// The windows' own kinds name their entry here; reopening and the game file walk this
// list, so a new kind of window is one entry more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "state/game_state.h"

namespace kv {

enum class StatWindowId {
    Summary,
    Bankroll,
    RollTotals,
    RollFreqs,
    BetResults,
    BetTrends,
    CheckStacks,
    Hands
};

struct StatWindowKeep {
    StatWindowId id;
    const char* name;  // the window registry's name of the kind
    std::int32_t GameState::*count;
    float GameState::*top;
    float GameState::*left;
    float GameState::*height;
    float GameState::*width;
    std::int32_t WindowsToReopen::*reopen;
    // The group's first slot in the game file's window record: the count, then top,
    // left, height and width.
    int fileSlot;
};

// One kind's entry: its fields in the game state are named from the kind's name.
#define KV_STAT_WINDOW_KIND(Kind, fileSlot)                                                        \
    StatWindowKeep {                                                                               \
        StatWindowId::Kind, "frm" #Kind, &GameState::Kind##FormCount, &GameState::Kind##FormTop,   \
            &GameState::Kind##FormLeft, &GameState::Kind##FormHeight, &GameState::Kind##FormWidth, \
            &WindowsToReopen::Kind, fileSlot                                                       \
    }

// In the order the default game opens them again, which is their order in the file.
inline constexpr StatWindowKeep kStatWindowKinds[] = {
    KV_STAT_WINDOW_KIND(Summary, 10),     KV_STAT_WINDOW_KIND(Bankroll, 15),
    KV_STAT_WINDOW_KIND(RollTotals, 20),  KV_STAT_WINDOW_KIND(RollFreqs, 26),
    KV_STAT_WINDOW_KIND(BetResults, 31),  KV_STAT_WINDOW_KIND(BetTrends, 36),
    KV_STAT_WINDOW_KIND(CheckStacks, 41), KV_STAT_WINDOW_KIND(Hands, 46),
};

#undef KV_STAT_WINDOW_KIND

inline constexpr std::size_t kStatWindowKindCount = std::size(kStatWindowKinds);

// The entry of a kind.
constexpr const StatWindowKeep& StatWindowKeepOf(StatWindowId id) {
    return kStatWindowKinds[static_cast<std::size_t>(id)];
}

// Each entry sits at its own id, so StatWindowKeepOf finds it.
constexpr bool StatWindowKindsInIdOrder() {
    for (std::size_t i = 0; i < kStatWindowKindCount; ++i)
        if (static_cast<std::size_t>(kStatWindowKinds[i].id) != i) return false;
    return true;
}
static_assert(StatWindowKindsInIdOrder());

}  // namespace kv
