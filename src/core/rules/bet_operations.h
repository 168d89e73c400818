// The operations through which the windows, the scripts, the roll and the settlement
// act on a bet. Each hands its request to ChangeBet and then takes care of what
// follows: the check sound, the checks on the table, the odds of a line or come bet,
// the events log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/bet_groups.h"

namespace kv {

// Applies InputAmount (set by the caller) to the bet; x, y is the table-design point
// where a check goes.
void PlaceBet(int seat, int bet, int x, int y);

// The bets whose odds bet PlaceBet follows: the Don't Come and Come bets on a number, the
// Pass Line and the Don't Pass.
inline constexpr std::uint64_t kBetsWithOdds = [] {
    std::uint64_t mask = 0;
    for (int bet = kDontCome4; bet <= kDontPass; ++bet)
        if (IsDontComeOnNumber(bet) || IsComeOnNumber(bet) || bet == kPassLine || bet == kDontPass)
            mask |= 1ULL << bet;
    return mask;
}();
inline bool HasOddsBet(int bet) {
    return bet >= kDontCome4 && bet <= kDontPass && ((kBetsWithOdds >> bet) & 1) != 0;
}
// Takes the whole bet down.
void RemoveBet(int seat, int bet);
// Moves a Come (45) or Don't Come (48) bet to its number.
void MoveBetToNumber(int seat, int fromBet, int toBet);
// Moves every seat's Come bet to `comeNumber` and Don't Come bet to `dontComeNumber`, seat
// by seat (MoveBetToNumber of each).
void MoveComeBetsToNumbers(int comeNumber, int dontComeNumber);
// Re-applies every bet 1 to 93 of the seat with a zero change, quietly.
void RecheckPlayerBets(int seat);
// Turns a Place bet (31 to 36) into the Buy bet on the same number.
void BuyPlaceBet(int seat, int bet);
// Sets the bet to the largest amount ChangeBet allows, quietly.
void SetBetToMaximum(int seat, int bet);
void TakeFullOdds(int seat);
void LayFullOdds(int seat);
// Commits the amount typed in the key-in bet box as the new amount of its bet.
void ApplyKeyedInBet();

// Plays a sound of a list whose element 0 holds the number of files as text: the
// file `choice` when it is within the count, else one picked at random. Any sound
// playing is stopped first. Nothing plays for an empty list or a choice below 1.
void PlayListedSound(const std::vector<std::string>& files, int choice, bool wait);

// ---- SEAM: what the table view, the checks and the main window provide (the
// subsystems of the table view, the checks and the main window install these). Until
// then nothing is drawn and the key-in box reads as empty.
struct BetTableSeams {
    // One check of picture `tool` centred on x, y of the visible table.
    std::function<void(int tool, int x, int y)> DrawCheckAtSpot;
    // Every player's lammers drawn again on top.
    std::function<void()> DrawAllPlayersBets;
    // The key-in bet box's text, read and written back.
    std::function<std::string()> KeyInBoxText;
    std::function<void(const std::string&)> SetKeyInBoxText;
};
BetTableSeams& betTableSeams();

// Re-stacks the checks of a bet (DrawBetChips) and ends a pending re-stack request.
void RestackBet(int seat, int bet);

}  // namespace kv
