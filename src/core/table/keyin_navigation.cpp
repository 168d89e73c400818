/*
 * Moves the key-in box from one bet to the next when an arrow key is pressed. MoveKeyInBox turns
 * the key to suit the table's angle, reads the box's spot from EnterBetTag, gathers the seat,
 * layout and rail, and hands all of it to KeyInMove. That sends spots 1 to 93 to Mover and stacks
 * on the rail to RailMove, which answer with a new spot or kStay. Three memories in the game state
 * (number row, return spot and rail stack) last from one key press to the next, so that the box
 * can find its way back.
 */
#include "table/keyin_navigation.h"

#include <cmath>
#include <string>

#include "roll/roll_services.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

namespace {

// Means "no move" inside this code; KeyInMove turns it back into the present spot before
// answering.
constexpr int kStay = -1;

constexpr int kComeBox = 45;
constexpr int kDontCome = 48;
constexpr int kPassOdds = 44;
constexpr int kCandE = 62;

// The seat by pairs: 1 for seats 1-2, 2 for 3-4, 3 for 5-6, 4 for 7-8.
int SeatPair(int seat) { return (seat + 1) / 2; }
// Seats 1-2 and 7-8 stand at the ends of the table, 3 to 6 along its long side.
bool AtEnd(int seat) { return seat <= 2 || seat >= 7; }
// Seats 1 to 4 bet on one half of the layout, 5 to 8 on the other.
bool LowHalf(int seat) { return seat <= 4; }

// Finds the next spot for one key press from spots 1 to 93. It holds references to the caller's
// surroundings and memories, which must outlive it, and a move can change the memories even when
// the box stays where it is.
class Mover {
public:
    Mover(int spot, const KeyInSurroundings& around, KeyInMemories& memories)
        : spot_(spot), a_(around), m_(memories), s_(around.seat) {}

    // Spots 1 to 42 are seven rows of six boxes, so their moves are worked out by arithmetic. The
    // rest follow no such grid and go through one switch for each direction.
    int Move(int key) {
        if (spot_ >= 1 && spot_ <= 42) return NumberRow(key);
        switch (key) {
            case kKeyLeft:
                return Left();
            case kKeyRight:
                return Right();
            case kKeyUp:
                return Up();
            case kKeyDown:
                return Down();
            default:
                return kStay;
        }
    }

private:
    // No point: Don't Pass; a point: its odds.
    int DontPassSpot() const { return a_.point == 0 ? 46 : 47; }
    // Big 6/8 on the layout: the first; else Midway when on the layout: 90; else `other`.
    int BigOrMidway(int big, int other) const {
        if (a_.big68) return big;
        return a_.midway ? 90 : other;
    }
    // The prop bets entered from a row's 4 box (Under 7 in layout 2) or 10 box (Over 7).
    int PropEntry(bool fromTenBox) const {
        // The seat plays no part here, and fromTenBox matters in layout 2 alone. A layout outside
        // 1 to 4 keeps the box in its row.
        switch (a_.propLayout) {
            case 1:
                return a_.fire ? 93 : 58;
            case 2:
                return fromTenBox ? 65 : 66;
            case 3:
                return 84;
            case 4:
                return 91;
            default:
                return kStay;
        }
    }
    // rowBet must be the first box of a row for this to hold: 31 gives 36.
    int RowTen() const { return m_.rowBet + 5; }
    int RowFour() const { return m_.rowBet; }
    // The box moves onto the rail of Pass Line Odds: the remembered stack, else slot 2.
    int OntoRail() const {
        // A railStack of 0 means that none is remembered yet.
        const int stack = m_.railStack != 0 ? m_.railStack : a_.rail[2];
        return stack > 0 ? stack : kStay;
    }
    // The box onto the Come box, remembering where it came from.
    int ToComeBox() {
        m_.returnBet = spot_;
        return kComeBox;
    }
    // Prop grid spots: their outer edge leads to C and E on the seat's own half.
    int EdgeLeft() const { return LowHalf(s_) ? kCandE : kStay; }
    // Mirror of EdgeLeft: C and E lies left of the prop grid for seats 1 to 4 and right of it for
    // seats 5 to 8.
    int EdgeRight() const { return LowHalf(s_) ? kStay : kCandE; }
    // Prop spots that lead back into the remembered number row.
    int BackLeft() const { return LowHalf(s_) ? RowTen() : kStay; }
    int BackRight() const { return LowHalf(s_) ? kStay : RowFour(); }

    int NumberRow(int key) {
        // Spot 27 gives row 4 and n 2. The vertical moves below add n to the first spot of the
        // target row, which keeps the box in its column.
        const int row =
            (spot_ - 1) / 6;  // 0 Lay, 1 DC, 2 DC odds, 3 Come, 4 Come odds, 5 Place, 6 Buy
        const int n = (spot_ - 1) % 6;  // 0 the 4 box ... 5 the 10 box
        const bool dontCome = row == 1 || row == 2;
        const bool end = AtEnd(s_);
        switch (key) {
            case kKeyLeft:
                if (n > 0) return spot_ - 1;
                if (dontCome) return kStay;
                // Stored before leaving so that the way back finds this row: for seat 1, Left from
                // 31 goes to 48, and Right from 48 returns to 31 through RowFour.
                m_.rowBet = spot_;
                return LowHalf(s_) ? kDontCome : PropEntry(false);
            case kKeyRight:
                if (n < 5) return spot_ + 1;
                if (dontCome) return kStay;
                // Reduced to the row's first box, the form RowFour and RowTen rely on: leaving 36
                // stores 31.
                m_.rowBet = spot_ - 5;
                return LowHalf(s_) ? PropEntry(true) : kDontCome;
            case kKeyUp:
                // From the bottom up, seats at the ends pass Come odds, Come, Place, Lay, DC and
                // DC odds; the others pass Place, Come, Come odds, Lay, DC and DC odds. For seat
                // 3, Up from 33 leads to 21, 27, 3, 9 and 15, where it stops. Row 6 moves like row
                // 5, and no vertical move enters it.
                switch (row) {
                    case 0:
                        return 7 + n;
                    case 1:
                        return 13 + n;
                    case 2:
                        return kStay;
                    case 3:
                        return end ? 31 + n : 25 + n;
                    case 4:
                        return end ? 19 + n : 1 + n;
                    default:
                        return end ? 1 + n : 19 + n;
                }
            case kKeyDown:
                // Runs the order of Up backwards. The lowest row opens onto the Come box, so 27
                // for seat 1 and 33 for seat 3 both lead to 45.
                switch (row) {
                    case 0:
                        return end ? 31 + n : 25 + n;
                    case 1:
                        return 1 + n;
                    case 2:
                        return 7 + n;
                    case 3:
                        return end ? 25 + n : 31 + n;
                    case 4:
                        return end ? ToComeBox() : 19 + n;
                    default:
                        return end ? 19 + n : ToComeBox();
                }
            default:
                return kStay;
        }
    }

    // The line bets lie differently for each side of the table, so their cases choose by seat
    // pair. Inside the prop grid the neighbours are fixed, and its edges choose by table half.
    int Left() {
        const int pair = SeatPair(s_);
        switch (spot_) {
            case 43:
                return Pick(kPassOdds, kStay, kCandE, DontPassSpot());
            case 44:
                // The rail lies to the left of the odds for seats 1 and 2, to the right for 7 and
                // 8, and below for 3 to 6. RailMove leads back to 44 by the opposite key.
                return Pick(OntoRail(), kStay, kCandE, 43);
            case 45:
                return LowHalf(s_) ? 46 : kCandE;
            case 46:
                // Pair 4 is settled before Pick is reached, so the 0 in its place is never
                // returned; the zeros for pair 1 in Right work the same way.
                return pair == 4 ? (s_ == 7 ? kComeBox : kDontCome) : Pick(43, 47, kCandE, 0);
            case 47:
                if (pair == 4) return s_ == 7 ? kComeBox : kDontCome;
                return Pick(43, BigOrMidway(51, kStay), 46, 0);
            case 48:
                return Pick(DontPassSpot(), kStay, RowTen(), RowTen());
            case 49:
                return Pick(BigOrMidway(50, 46), BigOrMidway(50, kStay), kCandE, kCandE);
            case 50:
                return Pick(43, kStay, DontPassSpot(), 49);
            case 51:
                return 50;
            case 53:
                return 52;
            case 54:
                return 55;
            case 56:
                return 57;
            case 60:
                return 59;
            case 62:
                return CandELeft();
            case 66:
                return 65;
            case 69:
                return 67;
            case 70:
                return 72;
            case 73:
                return 68;
            case 74:
                return 79;
            case 75:
                return 82;
            case 76:
                return 71;
            case 77:
                return 81;
            case 78:
                return 64;
            case 80:
                return 83;
            case 58:
            case 65:
            case 67:
            case 84:
            case 93:
                return BackLeft();
            case 90:
                // With Big 6/8 in use, 90 sits by the prop spots and leads to the number row;
                // without it, 90 takes the place of 50 and 51 among the line bets.
                return Pick(a_.big68 ? RowTen() : 43, a_.big68 ? RowTen() : kStay,
                            a_.big68 ? kStay : DontPassSpot(), a_.big68 ? kStay : 49);
            default:
                return EdgeLeft();  // 52, 55, 57, 59, 61, 63, 64, 68, 71, 72, 79, 81-83, 85-89, 91,
                                    // 92
        }
    }

    int Right() {
        const int pair = SeatPair(s_);
        switch (spot_) {
            case 43:
                return Pick(DontPassSpot(), kCandE, kStay, kPassOdds);
            case 44:
                return Pick(43, kCandE, kStay, OntoRail());
            case 45:
                return Pick(kCandE, kCandE, kStay, DontPassSpot());
            case 46:
                if (pair == 1) return s_ == 1 ? kDontCome : kComeBox;
                return Pick(0, kCandE, 47, 43);
            case 47:
                if (pair == 1) return s_ == 1 ? kDontCome : kComeBox;
                return Pick(0, 46, BigOrMidway(50, kStay), 43);
            case 48:
                return Pick(RowFour(), RowFour(), kStay, DontPassSpot());
            case 49:
                return Pick(kCandE, kCandE, BigOrMidway(51, kStay), BigOrMidway(51, 46));
            case 50:
                return 51;
            case 51:
                return Pick(49, DontPassSpot(), kStay, 43);
            case 52:
                return 53;
            case 55:
                return 54;
            case 57:
                return 56;
            case 59:
                return 60;
            case 62:
                return CandERight();
            case 64:
                return 78;
            case 65:
                return 66;
            case 67:
                return 69;
            case 68:
                return 73;
            case 71:
                return 76;
            case 72:
                return 70;
            case 79:
                return 74;
            case 81:
                return 77;
            case 82:
                return 75;
            case 83:
                return 80;
            case 58:
            case 66:
            case 69:
            case 84:
            case 93:
                return BackRight();
            case 90:
                return Pick(a_.big68 ? kStay : 49, a_.big68 ? kStay : DontPassSpot(),
                            a_.big68 ? RowFour() : kStay, a_.big68 ? RowFour() : 43);
            default:
                return EdgeRight();  // 53, 54, 56, 60, 61, 63, 70, 73-78, 80, 85-89, 91, 92
        }
    }

    int Up() {
        const bool end = AtEnd(s_);
        switch (spot_) {
            case 43:
                return end ? kStay : DontPassSpot();
            case 44:
                return end ? kStay : 43;
            case 45:
                if (!end) return m_.returnBet;
                // The way up for an end seat starts at Come odds, 25 to 30. A return spot of 31 to
                // 36, left by a seat on the long side, is brought into that row: 33 gives 27.
                return m_.returnBet < 31 ? m_.returnBet : m_.returnBet - 6;
            case 46:
                return end ? 47 : 49;
            case 47:
                return end ? kStay : 49;
            case 48:
                return kStay;
            case 49:
                return kComeBox;
            case 50:
                return Pick(DontPassSpot(), kStay, 51, 51);
            case 51:
                return Pick(50, 50, kStay, DontPassSpot());
            case 52:
                return 61;
            case 53:
                return 61;
            case 54:
                return 53;
            case 55:
                return 52;
            case 56:
                return 54;
            case 57:
                return 55;
            case 58:
                return a_.fire ? 93 : kStay;
            case 59:
                return 57;
            case 60:
                return 56;
            case 61:
                return 58;
            case 62:
                // Enters the Place row at the end next to the props, 36 or 31, whatever row was
                // remembered.
                return LowHalf(s_) ? 36 : 31;
            case 63:
                return 59;
            case 64:
                return 82;
            case 65:
            case 66:
                // Open only when both bets are in use. Down from 90 then leads to 65, whichever of
                // the two spots the box came from.
                return a_.big68 && a_.midway ? 90 : kStay;
            case 67:
                return 65;
            case 68:
                return 71;
            case 69:
                return 66;
            case 70:
                return 73;
            case 71:
                return 67;
            case 72:
                return 68;
            case 73:
                return 76;
            case 74:
                return 70;
            case 75:
                return 80;
            case 76:
                return 69;
            case 77:
                return 74;
            case 78:
                return 75;
            case 79:
                return 72;
            case 80:
                return 77;
            case 81:
                return 79;
            case 82:
                return 83;
            case 83:
                return 81;
            case 85:
                return 84;
            case 86:
                return 85;
            case 87:
                return 86;
            case 88:
                return 89;
            case 89:
                return 87;
            case 90:
                return end && !a_.big68 ? DontPassSpot() : kStay;
            case 92:
                return 91;
            default:
                return kStay;  // 84, 91, 93
        }
    }

    int Down() {
        const bool end = AtEnd(s_);
        switch (spot_) {
            case 43:
                return end ? kStay : kPassOdds;
            case 44:
                return end ? kStay : OntoRail();
            case 45:
                return 49;
            case 46:
                return Pick(BigOrMidway(50, kStay), 43, 43, BigOrMidway(51, kStay));
            case 47:
                return end ? 46 : 43;
            case 48:
                return ToComeBox();
            case 49:
                return end ? kStay : DontPassSpot();
            case 50:
                return Pick(51, 51, 43, kStay);
            case 51:
                return Pick(kStay, 43, 50, 50);
            case 52:
                return 55;
            case 53:
                return 54;
            case 54:
                return 56;
            case 55:
                return 57;
            case 56:
                return 60;
            case 57:
                return 59;
            case 58:
                return 61;
            case 59:
            case 60:
                return 63;
            case 61:
                return 52;
            case 64:
                return kStay;
            case 65:
                return 67;
            case 66:
                return 69;
            case 67:
                return 71;
            case 68:
                return 72;
            case 69:
                return 76;
            case 70:
                return 74;
            case 71:
                return 68;
            case 72:
                return 79;
            case 73:
                return 70;
            case 74:
                return 77;
            case 75:
                return 78;
            case 76:
                return 73;
            case 77:
                return 80;
            case 79:
                return 81;
            case 80:
                return 75;
            case 81:
                return 83;
            case 82:
                return 64;
            case 83:
                return 82;
            case 84:
                return 85;
            case 85:
                return 86;
            case 86:
                return 87;
            case 87:
                return 89;
            case 89:
                return 88;
            case 90:
                if (a_.big68) return 65;
                return end ? kStay : 43;
            case 91:
                return 92;
            case 93:
                return 58;
            default:
                return kStay;  // 62, 63, 78, 88, 92
        }
    }

    // By seat pair: seats 1-2, 3-4, 5-6, 7-8.
    int Pick(int p12, int p34, int p56, int p78) const {
        // All four arguments are worked out before the call, whichever seat plays, so they must
        // have no side effects. ToComeBox writes returnBet and must not be passed in here.
        switch (SeatPair(s_)) {
            case 1:
                return p12;
            case 2:
                return p34;
            case 3:
                return p56;
            default:
                return p78;
        }
    }
    // By prop layout 1 to 4.
    int ByLayout(int l1, int l2, int l3, int l4) const {
        switch (a_.propLayout) {
            case 1:
                return l1;
            case 2:
                return l2;
            case 3:
                return l3;
            case 4:
                return l4;
            default:
                return kStay;
        }
    }
    int CandELeft() const {
        // Seats 1 to 4 go to their line bets, seats 5 to 8 into the prop grid. EdgeRight is the
        // way back from the grid: for seat 6 in layout 1, Left gives 56, and Right from 56 gives
        // 62.
        switch (s_) {
            case 1:
                return kComeBox;
            case 2:
            case 3:
                return 49;
            case 4:
                return 43;
            case 5:
                return ByLayout(63, 78, 88, 92);
            case 6:
                return ByLayout(56, 80, 87, 92);
            case 7:
                return ByLayout(54, 74, 86, 91);
            default:
                return ByLayout(53, 73, 85, 91);
        }
    }
    int CandERight() const {
        // Mirror of CandELeft, with EdgeLeft as the way back: for seat 3 in layout 1, Right gives
        // 57, and Left from 57 gives 62.
        switch (s_) {
            case 1:
                return ByLayout(52, 68, 85, 91);
            case 2:
                return ByLayout(55, 79, 86, 91);
            case 3:
                return ByLayout(57, 83, 87, 92);
            case 4:
                return ByLayout(63, 64, 88, 92);
            case 5:
                return 43;
            case 6:
            case 7:
                return 49;
            default:
                return kComeBox;
        }
    }

    int spot_;
    const KeyInSurroundings& a_;
    KeyInMemories& m_;
    int s_;
};

// Steps between the four rail slots or back to Pass Line Odds; `slot` must be 1 to 4. Seats 3 to 6
// step with Left and Right. For seats 1 and 2, Up goes to the lower slot and Down to the higher,
// and for seats 7 and 8 it is the reverse. A key that leads off the rail's far side leaves the box
// where it is.
int RailMove(int slot, int key, const KeyInSurroundings& around) {
    const int down = slot == 1 ? 4 : slot - 1;  // slot k - 1, wrapping from 1 to 4
    const int up = slot == 4 ? 1 : slot + 1;    // slot k + 1, wrapping from 4 to 1
    int target = 0;                             // a slot, or 0 for a spot / stays
    int spot = kStay;
    const int pair = SeatPair(around.seat);
    switch (key) {
        case kKeyLeft:
            if (pair == 1) break;
            if (pair == 4)
                spot = kPassOdds;
            else
                target = down;
            break;
        case kKeyRight:
            if (pair == 4) break;
            if (pair == 1)
                spot = kPassOdds;
            else
                target = up;
            break;
        case kKeyUp:
            if (pair == 1)
                target = down;
            else if (pair == 4)
                target = up;
            else
                spot = kPassOdds;
            break;
        case kKeyDown:
            if (pair == 1)
                target = up;
            else if (pair == 4)
                target = down;
            break;
        default:
            break;
    }
    if (target != 0) {
        // Only the neighbouring slot is tried. For seat 3, Left from slot 1 wraps to slot 4; if
        // that has no stack the box stays, even when slot 3 has one.
        const int stack = around.rail[static_cast<std::size_t>(target)];
        return stack > 0 ? stack : kStay;
    }
    return spot;
}

}  // namespace

// Turns the key pressed into the one that means the same on an unturned table. At 90 degrees Left
// acts as Up and Down as Left.
int TurnArrowKey(int keyCode, std::int32_t angle) {
    if (keyCode < kKeyLeft || keyCode > kKeyDown) return keyCode;
    // C++ gives a remainder the sign of the dividend, so 360 is added to bring negative angles
    // into 0 to 359: -90 becomes 270, three quarters.
    const std::int32_t a = ((angle % 360) + 360) % 360;
    int quarters = 0;
    // Each range reaches 44 degrees to either side of its quarter turn. The angles 45, 135, 225
    // and 315 fall in none and leave the key as pressed.
    if (a >= 46 && a <= 134) {
        quarters = 1;
    } else if (a >= 136 && a <= 224) {
        quarters = 2;
    } else if (a >= 226 && a <= 314) {
        quarters = 3;
    }
    // Left, Up, Right, Down follow each other: a quarter turn makes each key act as the next.
    return kKeyLeft + (keyCode - kKeyLeft + quarters) % 4;
}

// Works out one step without touching the game state. An invalid seat returns before the memories
// can change.
int KeyInMove(int spot, int key, const KeyInSurroundings& around, KeyInMemories& memories) {
    if (!ValidSeat(around.seat)) return spot;
    int next = kStay;
    if (spot >= 1 && spot <= 93) {
        next = Mover(spot, around, memories).Move(key);
    } else {
        int slot = 0;
        // Searching from 4 down lets the highest slot win when two slots hold the same row.
        for (int k = 4; k >= 1; --k) {
            if (around.rail[static_cast<std::size_t>(k)] == spot) {
                slot = k;
                break;
            }
        }
        if (slot != 0) {
            // Set on every key press on the rail, so OntoRail later returns to the stack the box
            // left from.
            memories.railStack = spot;
            next = RailMove(slot, key, around);
        } else if (key == kKeyLeft && spot > 1) {
            // Reached only outside 1 to 93 and off the rail: Left takes 95 to 94, and the Right
            // case below raises a spot under 1 by one.
            next = spot - 1;
        } else if (key == kKeyRight && spot <= 93) {
            next = spot + 1;
        }
    }
    return next == kStay ? spot : next;
}

// Applies a key press to the live game. The caller gets the turned key back in `keyCode`, and the
// box is positioned again even when it has not moved.
void MoveKeyInBox(int& keyCode) {
    GameState& g = gs();
    keyCode = TurnArrowKey(keyCode, g.TableAngle);
    const int seat = g.SelectedPlayer;
    KeyInSurroundings around;
    around.seat = seat;
    around.propLayout = g.PropBetsLayout;
    around.fire = g.UseFireBet != 0;
    around.big68 = g.UseBig68 != 0;
    around.midway = g.UseMidwayBet != 0;
    around.point = g.Point;
    if (ValidSeat(seat)) {
        for (int k = 1; k <= 4; ++k)
            around.rail[static_cast<std::size_t>(k)] = g.RailStacks(seat, k);
    }
    KeyInMemories memories{g.KeyInRowBet, g.KeyInReturnBet, g.KeyInRailStack};
    const double tag = Val(g.MainWindow.EnterBetTag);
    // Keeps NaN, infinities and numbers too large for an int away from lround and the cast. Such a
    // tag stays as it is, and so do the memories.
    if (std::isfinite(tag) && std::fabs(tag) < 1e9) {
        const int spot = static_cast<int>(std::lround(tag));
        const int next = KeyInMove(spot, keyCode, around, memories);
        if (next != spot) g.MainWindow.EnterBetTag = std::to_string(next);
        g.KeyInRowBet = memories.rowBet;
        g.KeyInReturnBet = memories.returnBet;
        g.KeyInRailStack = memories.railStack;
    }
    CallHook(rollServices().PositionBetEntryBox);
}

}  // namespace kv
