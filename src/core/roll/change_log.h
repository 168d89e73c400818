// The change log: at the start of each roll, what the players changed since the
// previous roll (scripts switched, bankrolls changed at the ATM, bets placed, pressed,
// taken down or called ON and OFF, check stacks), written to the events log.
#pragma once

namespace kv {

// Writes the four sections (AutoBets, Bankroll, Bets, CheckStacks) when RecordEvents
// is set, each headed once and only when it has a line.
void WriteChangeLog();

// The number bet a Come (45) or Don't Come (48) bet travels to on a point-number
// total, else 0.
int ComeNumberBet(int total);
int DontComeNumberBet(int total);

}  // namespace kv
