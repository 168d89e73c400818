// What a player's status box says below the name: the money at the rail, the number of
// bets with the money on the table, the bankroll and the result against what the player
// brought, each as a label and an amount in the number format of the drawing pass.
#pragma once

#include <string>

namespace kv {

struct StatusBoxRow {
    std::string label;   // right-aligned before the amounts ("Rail:  ", ...)
    std::string amount;  // the amount's text
    bool red = false;    // shown red (else blue)
};

struct StatusBoxRows {
    StatusBoxRow rail, bets, bankroll, result;
};

// One pass over the boxes in seat order. The amounts start in whole numbers, or with two
// decimals when the table unit has cents; from the first seat whose bankroll, money on
// the table or invested bankroll has a fraction on, they keep two decimals for the rest
// of the pass.
class StatusBoxPass {
public:
    StatusBoxPass();
    // The rows of an occupied seat, the format brought up to date for it first.
    StatusBoxRows RowsOf(int seat);
    bool TwoDecimals() const { return twoDecimals_; }

private:
    bool twoDecimals_ = false;
};

}  // namespace kv
