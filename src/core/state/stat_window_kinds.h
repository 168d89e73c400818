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

// In the order the default game opens them again, which is their order in the file.
inline constexpr StatWindowKeep kStatWindowKinds[] = {
    {StatWindowId::Summary, "frmSummary", &GameState::SummaryFormCount, &GameState::SummaryFormTop,
     &GameState::SummaryFormLeft, &GameState::SummaryFormHeight, &GameState::SummaryFormWidth,
     &WindowsToReopen::Summary, 10},
    {StatWindowId::Bankroll, "frmBankroll", &GameState::BankrollFormCount,
     &GameState::BankrollFormTop, &GameState::BankrollFormLeft, &GameState::BankrollFormHeight,
     &GameState::BankrollFormWidth, &WindowsToReopen::Bankroll, 15},
    {StatWindowId::RollTotals, "frmRollTotals", &GameState::RollTotalsFormCount,
     &GameState::RollTotalsFormTop, &GameState::RollTotalsFormLeft,
     &GameState::RollTotalsFormHeight, &GameState::RollTotalsFormWidth,
     &WindowsToReopen::RollTotals, 20},
    {StatWindowId::RollFreqs, "frmRollFreqs", &GameState::RollFreqsFormCount,
     &GameState::RollFreqsFormTop, &GameState::RollFreqsFormLeft, &GameState::RollFreqsFormHeight,
     &GameState::RollFreqsFormWidth, &WindowsToReopen::RollFreqs, 26},
    {StatWindowId::BetResults, "frmBetResults", &GameState::BetResultsFormCount,
     &GameState::BetResultsFormTop, &GameState::BetResultsFormLeft,
     &GameState::BetResultsFormHeight, &GameState::BetResultsFormWidth,
     &WindowsToReopen::BetResults, 31},
    {StatWindowId::BetTrends, "frmBetTrends", &GameState::BetTrendsFormCount,
     &GameState::BetTrendsFormTop, &GameState::BetTrendsFormLeft, &GameState::BetTrendsFormHeight,
     &GameState::BetTrendsFormWidth, &WindowsToReopen::BetTrends, 36},
    {StatWindowId::CheckStacks, "frmCheckStacks", &GameState::CheckStacksFormCount,
     &GameState::CheckStacksFormTop, &GameState::CheckStacksFormLeft,
     &GameState::CheckStacksFormHeight, &GameState::CheckStacksFormWidth,
     &WindowsToReopen::CheckStacks, 41},
    {StatWindowId::Hands, "frmHands", &GameState::HandsFormCount, &GameState::HandsFormTop,
     &GameState::HandsFormLeft, &GameState::HandsFormHeight, &GameState::HandsFormWidth,
     &WindowsToReopen::Hands, 46},
};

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
