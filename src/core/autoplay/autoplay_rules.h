// The automatic play settings of the players and the rules by which the Auto-Play
// window changes them: each change is written for every chosen seat in seat order,
// with its immediate action for that seat before the next one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/money.h"

namespace kv {

// The four on/off settings, in the window's order from the top.
enum class AutoPlaySwitch : int {
    TakeFullOdds = 0,
    LayFullOdds = 1,
    DownPlaceBets = 2,
    PassDice = 3
};
inline constexpr int kAutoPlaySwitches = 4;

// The three option groups.
enum class AutoPlayGroup : int { HandleWinning = 0, HandleLosing = 1, AutoAdjust = 2 };
inline constexpr int kAutoPlayGroups = 3;
// The number of codes of a group: 8, 8 and 3.
int AutoPlayGroupCodes(AutoPlayGroup group);

// The four biases, in the window's order (Lay, Place, "Do" odds, "Don't" odds).
enum class AutoPlayBias : int { Lay = 0, Place = 1, Do = 2, Dont = 3 };
inline constexpr int kAutoPlayBiases = 4;
inline constexpr int kBiasCodes = 3;  // 0 nearest, 1 increase, 2 decrease

// The modification rows of automatic play: 9 and 10 same bet modified (winning,
// losing), 11 and 12 bet amount (winning, losing).
inline constexpr int kFirstAutoPlayRow = 9;
inline constexpr int kLastAutoPlayRow = 12;
inline constexpr int kOperatorCodes = 4;  // 0 "+", 1 "-", 2 "x", 3 "/"
inline constexpr int kUnitsCodes = 2;     // 0 "$", 1 "%"

// The bets whose working-on-the-come-out flag the window edits, ascending: 1 to 6,
// 13 to 18, 25 to 42, 49 to 83 and 90.
inline constexpr int kAutoPlayWorkingBetCount = 66;
std::span<const int> AutoPlayWorkingBets();

// The seats 1 to 8 whose bit (2 to the seat) is set, ascending; other bits are ignored.
std::vector<int> SeatsOfBits(std::int32_t bits);
std::int32_t BitsOfSeats(std::span<const int> seats);

// ---- Reading a seat's settings (a seat outside 0 to 8 reads as 0).
std::int32_t AutoPlaySwitchValue(int seat, AutoPlaySwitch which);
std::int32_t AutoPlayGroupValue(int seat, AutoPlayGroup group);
std::int32_t AutoPlayBiasValue(int seat, AutoPlayBias bias);
std::int32_t SettleOperatorCode(int seat, int row);
std::int32_t SettleUnitsCode(int seat, int row);
Money SettleAmountOf(int seat, int row);
std::int32_t WorkingFlag(int seat, int bet);

// ---- The editing rules. Each acts on the given seats in the order given (seats outside
// 1 to 8 are skipped).
// Writes -1 (on) or 0 and, when on, carries out the switch's immediate action for each
// seat: full odds taken or laid; Place bets on the Come numbers and on the point taken
// down. The auto-bet scripts switch a player's setting through the same rule.
void SetAutoPlaySwitch(std::span<const int> seats, AutoPlaySwitch which, bool on);
// Writes the code; a new adjustment above 0 re-checks every bet of each seat.
void SetAutoPlayGroup(std::span<const int> seats, AutoPlayGroup group, int code);
// Writes the bias; true when it differed from a seat's stored bias.
bool SetAutoPlayBias(std::span<const int> seats, AutoPlayBias bias, int code);
void SetSettleOperator(std::span<const int> seats, int row, int code);
void SetSettleUnits(std::span<const int> seats, int row, int code);
void SetSettleAmount(std::span<const int> seats, int row, Money amount);

// The working-list commands. Every change is written for each seat and chosen bet,
// then ResetBetWorkingStates runs once.
enum class WorkingChange { Yes, No, HouseDefault };
void SetWorkingFlags(std::span<const int> seats, std::span<const int> bets, WorkingChange change);
// The double click: each bet takes the opposite of the reference seat's flag (0 when
// that flag is not 0, else 1) for every seat. Returns the new flag of each bet.
std::vector<int> FlipWorkingFlags(std::span<const int> seats, std::span<const int> bets,
                                  int referenceSeat);

// The next code of the operator and units buttons: one on, back to 0 after the last
// (and from any code outside the range).
int NextOperatorCode(int code);
int NextUnitsCode(int code);
// Captions of the codes; an operator code outside 0 to 3 has none ("").
std::string_view OperatorCaption(int code);
std::string_view UnitsCaption(int code);

// The number at the start of an amount box's text as Money; 0 when it does not start
// with a number or the number is beyond the range.
Money AmountAtStart(std::string_view text);
// An amount as the boxes show it: a point as the decimal separator, no thousands
// separators, no trailing zeros (0, 5, 2.5, 0.25, -3).
std::string PlainAmountText(Money amount);

}  // namespace kv
