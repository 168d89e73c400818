// What becomes of a bet after its decision: taken down, left up, pressed, parlayed,
// changed by a modifier or replaced, by the seat's rule or through the settle-bet
// window. Every routine acts on DecidedBet of the seat given (1 to 8).
#pragma once

namespace kv {

// Entries called by ResolveBet.
void SettleWinningBet(int seat);
void SettleLosingBet(int seat);
void SettleReturnedBet(int seat);
// Sets PressUnit for the bet of the seat.
void FindPressUnit(int seat, int bet);

// While one lives (around a roll's decisions), a press unit asked for under Hyper-Drive
// is worked out only when PressUnit is next read here or when the scope ends, so that of
// a roll's many decisions only the one whose unit is used, or the last, does the work.
// Only where the work cannot fail (checks and minimum units small enough that no product
// overflows); off with the roll's shortcuts.
class DeferredPressUnits {
public:
    DeferredPressUnits();
    ~DeferredPressUnits();
    DeferredPressUnits(const DeferredPressUnits&) = delete;
    DeferredPressUnits& operator=(const DeferredPressUnits&) = delete;
};

// The option routines (also the settle-bet window's buttons). `option` is a settle
// option 5 to 12 naming the modifier of the seat to use.
void SettleNoBet(int seat);
void SettleSameBet(int seat);
void SettleBetRemainder(int seat);
void SettlePressOneUnit(int seat);
void SettlePressDouble(int seat);
void SettleParlay(int seat);
void SettleSameBetModified(int seat, int option);
void SettleBetAmount(int seat, int option);

}  // namespace kv
