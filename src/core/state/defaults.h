// The default values of the game's settings and the fixed tables the start-up fills.
// Defined in game/defaults.cpp: the first run fills the payoffs and the bet units.
#pragma once

namespace kv {

inline constexpr int Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The six default graph colours (totals 2 and 12 up to the total 7).
int DefaultGraphColour(int colour);

// The three runs of the start-up's defaults, in the order the start-up runs them:
// before the random generators are tried, after them, and after the sound lists.
void SetDefaultsFirstRun();
void SetDefaultsSecondRun();
void SetDefaultsThirdRun();
// All three runs in order: a fresh game's settings.
void SetDefaults();

// The house column of WorksOnComeOut for one bet.
void SetDefaultWorking(int bet);
// ChipDenomination 1 to 5: 1, 5, 25, 100 and 500.
void SetCheckDenominations();
// CompBets of bets 1 to 93: every bet but the odds bets counts for comps.
void InitBetFlags();
// The default CompBets flag of one bet: 0 for the odds bets, -1 for every other.
int DefaultCompBet(int bet);
// The BetNames table.
void SetBetNames();
// The drawing ranks 1 to 1528 of the chip stacks.
void SetChipDrawOrder();

}  // namespace kv
