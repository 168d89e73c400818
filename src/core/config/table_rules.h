// The Bets page's rules that reach beyond one setting: switching the optional bets of
// the layout on and off (taking the players' bets of that kind down first, after a
// question), and the bar number.
#pragma once

namespace kv {

enum class OptionalBet { Big68, Midway, Fire, SpecialProps };

// The user changed the box of an optional bet to `on`. Returns the state the box must
// show: switching off may be declined (message 29) or refused (message 30, special
// bets while a 7 Point 7 bet works on a point), and then the box stays ticked and
// nothing changes. Otherwise the setting is stored, the bets of that kind are taken
// down, the Midway spots follow Big 6 & 8, and the table is drawn again.
bool SwitchOptionalBet(OptionalBet kind, bool on);

// The Don't bar: 2 or 12; the table is drawn again.
void SetBarNumber(int bar);

// Asks message 37 and, on Yes, puts the five standard check values back. True on Yes.
bool RestoreDefaultDenominations();

}  // namespace kv
