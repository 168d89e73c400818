/*
 * Reads and changes the per-bet Yes/No flags in the game state for two lists. The base class runs
 * each button action as a loop over the given bets and then calls AfterChange once, while the
 * subclasses decide where a flag is stored and what follows a change. An empty selection still
 * reaches AfterChange.
 */
#include "config/bet_flag_lists.h"

#include "config/configure_messages.h"
#include "rules/working_bets.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace kv {

std::string BetFlagList::ItemText(int bet) const { return YesNoItemText(bet, IsYes(bet)); }

void BetFlagList::SetYes(const std::vector<int>& bets, bool yes) {
    for (int bet : bets) Write(bet, yes);
    AfterChange();
}

void BetFlagList::SetDefault(const std::vector<int>& bets) {
    for (int bet : bets) WriteDefault(bet);
    AfterChange();
}

void BetFlagList::Toggle(const std::vector<int>& bets) {
    // Each bet is read just before it is written, so a bet given twice flips back to its first
    // answer.
    for (int bet : bets) Write(bet, !IsYes(bet));
    AfterChange();
}

std::vector<int> WorkingOnComeOutList::Bets() const {
    std::vector<int> bets;
    auto add = [&bets](int from, int to) {
        for (int bet = from; bet <= to; ++bet) bets.push_back(bet);
    };
    add(1, 6);
    add(13, 18);
    add(25, 42);
    add(49, 83);
    add(90, 90);
    return bets;
}

// Only 1 reads as Yes here, whereas CompBets takes any nonzero value as Yes and stores -1 for it.
bool WorkingOnComeOutList::IsYes(int bet) const { return gs().WorksOnComeOut(0, bet) == 1; }
void WorkingOnComeOutList::Write(int bet, bool yes) { gs().WorksOnComeOut(0, bet) = yes ? 1 : 0; }
void WorkingOnComeOutList::WriteDefault(int bet) { SetDefaultWorking(bet); }
void WorkingOnComeOutList::AfterChange() { ResetBetWorkingStates(); }

std::vector<int> CompBetsList::Bets() const {
    std::vector<int> bets;
    for (int bet = 1; bet <= 93; ++bet) bets.push_back(bet);
    return bets;
}

bool CompBetsList::IsYes(int bet) const { return gs().CompBets(bet) != 0; }
void CompBetsList::Write(int bet, bool yes) { gs().CompBets(bet) = yes ? -1 : 0; }
void CompBetsList::WriteDefault(int bet) { gs().CompBets(bet) = DefaultCompBet(bet); }

}  // namespace kv
