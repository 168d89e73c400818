// The check position of every seat's bet and rail slot, as the layout design places them.
#include <gtest/gtest.h>

#include <string>

#include "state_fixture.h"
#include "table/bet_positions.h"

namespace kv {
namespace {

// Being an aggregate, a place can be written inline as {x, y} in the tables and in calls such as
// ExpectAt(8, 35, {927, 139}, ...), in the same units as ChipSpotX and ChipSpotY.
struct Spot {
    int x, y;
};

// Each test starts with spot 90 and the ordinary bets already placed. Rail rows are not placed
// here, so a test that looks at them has to fill RailStacks and call SetRailPositions itself.
class CheckPositions : public test::FreshGame {
public:
    // The base SetUp runs first, so the two placement calls work on the state it leaves behind and
    // their results are what the tests read.
    void SetUp() override {
        FreshGame::SetUp();
        SetSpot90Positions();
        SetBetPositions();
    }
    // Uses EXPECT rather than ASSERT, so one wrong place does not hide the rest of a sweep over
    // seats and rows. The message carries seat and row because the failing line is the same for
    // every caller.
    static void ExpectAt(int seat, int row, Spot s, const std::string& what) {
        EXPECT_EQ(gs().ChipSpotX(seat, row), s.x) << what << " seat " << seat << " row " << row;
        EXPECT_EQ(gs().ChipSpotY(seat, row), s.y) << what << " seat " << seat << " row " << row;
    }
};

// Bets 1 to 42: six bets a group for 4, 5, 6, 8, 9, 10, 54 units apart from the seat's
// base, at the group's y for end seats (1, 2, 7, 8) or side seats (3 to 6).
TEST_F(CheckPositions, NumberBoxesOfEverySeat) {
    // Indexed directly by seat, so entry 0 is only filler for the house. The values mirror about x
    // = 624: seat 1's sixth place is 267 + 5 * 54 = 537, 87 units left of it, and seat 8's first
    // is 711, 87 units right.
    const int base[9] = {0, 267, 239, 239, 267, 711, 739, 739, 711};
    struct Group {
        int first, endY, sideY;
    };
    // The first bets lie six apart, so with k from 0 to 5 the seven groups cover 1 to 42 without
    // gap or overlap. The last two groups have equal heights, which is why bets 31 to 36 land on
    // the same places as 37 to 42.
    const Group groups[] = {{1, 92, 117},   {7, 44, 67},    {13, 39, 62},  {19, 162, 197},
                            {25, 169, 191}, {31, 139, 221}, {37, 139, 221}};
    for (int seat = 1; seat <= 8; ++seat) {
        const bool end = seat == 1 || seat == 2 || seat == 7 || seat == 8;
        for (const Group& group : groups) {
            for (int k = 0; k <= 5; ++k) {
                // Bets run left to right at every seat, also on the right half of the table. Bet
                // 10 at seat 3 is group 7 with k = 3, so x = 239 + 3 * 54 = 401, and the side
                // height gives y = 67.
                ExpectAt(seat, group.first + k,
                         {base[seat] + 54 * k, end ? group.endY : group.sideY}, "number box");
            }
        }
    }
    // Place and Buy on the same number share a place; Place 9 and Buy 9 of seat 8.
    ExpectAt(8, 35, {927, 139}, "Place 9");
    // Worked through the table above, bet 41 is group 37 with k = 4: 711 + 4 * 54 = 927 at the end
    // height 139. The literal numbers also guard against a mistake in the loop's own arithmetic.
    ExpectAt(8, 41, {927, 139}, "Buy 9");
}

// Over 7, Under 7 and the hop bets: one row for all seats, 5 units further right a seat.
TEST_F(CheckPositions, OneRowOfTheCentreGridForAllSeats) {
    // Seat 1's places for bets 65 to 83, in bet order. The bets do not run down the grid in
    // sequence, so an entry belongs to a bet only by its index.
    const Spot first[19] = {{575, 193}, {638, 193}, {575, 218}, {575, 268}, {638, 218},
                            {638, 293}, {575, 243}, {575, 293}, {638, 268}, {638, 318},
                            {638, 393}, {638, 243}, {638, 343}, {638, 418}, {575, 318},
                            {638, 368}, {575, 343}, {575, 393}, {575, 368}};
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 65; bet <= 83; ++bet) {
            // The index is the bet less 65, so bet 83 uses the last entry, 18. The seat then
            // shifts only x: bet 65 is at 575 for seat 1 and at 575 + 5 * 7 = 610 for seat 8, with
            // y 193 for both.
            const Spot s = first[bet - 65];
            ExpectAt(seat, bet, {s.x + 5 * (seat - 1), s.y}, "grid");
        }
    }
}

// Covers bets 43 to 64, 84 to 89 and 91 to 93, which have a place of their own for each seat. Bets
// 1 to 42 and 65 to 83 follow the formulas tested above, and 90 depends on UseBig68 and has its
// own test.
TEST_F(CheckPositions, EveryOtherTableBetSeatBySeat) {
    struct Row {
        int bet;
        Spot seat[8];
    };
    // Places are listed in full because they are not quite symmetrical: bet 47 has y 264 at seat 2
    // but 263 at the opposite seat 7. A mirrored formula would therefore fail on some entries.
    const Row rows[] = {
        {43,
         {{127, 160},
          {127, 290},
          {245, 410},
          {425, 410},
          {823, 410},
          {1003, 410},
          {1121, 290},
          {1121, 160}}},
        {44,
         {{98, 160},
          {98, 290},
          {245, 439},
          {425, 439},
          {823, 439},
          {1003, 439},
          {1150, 290},
          {1150, 160}}},
        {45,
         {{206, 247},
          {206, 273},
          {299, 273},
          {425, 273},
          {823, 273},
          {948, 273},
          {1042, 273},
          {1042, 247}}},
        {46,
         {{158, 170},
          {158, 290},
          {299, 379},
          {425, 379},
          {823, 379},
          {948, 379},
          {1090, 290},
          {1090, 170}}},
        {47,
         {{158, 144},
          {158, 264},
          {268, 379},
          {399, 379},
          {850, 379},
          {980, 379},
          {1090, 263},
          {1090, 144}}},
        {48,
         {{213, 115},
          {185, 115},
          {185, 215},
          {213, 215},
          {1035, 215},
          {1063, 215},
          {1063, 115},
          {1035, 115}}},
        {49,
         {{239, 308},
          {239, 334},
          {299, 344},
          {425, 344},
          {823, 344},
          {948, 344},
          {1008, 334},
          {1008, 308}}},
        {50,
         {{166, 323},
          {153, 340},
          {158, 361},
          {181, 338},
          {1034, 372},
          {1052, 384},
          {1073, 380},
          {1048, 356}}},
        {51,
         {{199, 356},
          {174, 380},
          {196, 384},
          {214, 372},
          {1066, 338},
          {1090, 362},
          {1095, 340},
          {1081, 323}}},
        {52,
         {{586, 270},
          {573, 270},
          {573, 286},
          {586, 286},
          {599, 286},
          {612, 286},
          {612, 270},
          {599, 270}}},
        {53,
         {{650, 270},
          {637, 270},
          {636, 286},
          {649, 286},
          {662, 286},
          {675, 286},
          {675, 270},
          {662, 270}}},
        {54,
         {{650, 309},
          {637, 309},
          {637, 325},
          {649, 325},
          {662, 325},
          {675, 325},
          {675, 309},
          {662, 309}}},
        {55,
         {{586, 309},
          {573, 309},
          {573, 325},
          {586, 325},
          {599, 325},
          {612, 325},
          {612, 309},
          {599, 309}}},
        {56,
         {{650, 348},
          {637, 348},
          {637, 364},
          {649, 364},
          {662, 364},
          {675, 364},
          {675, 348},
          {662, 348}}},
        {57,
         {{586, 348},
          {573, 348},
          {573, 364},
          {586, 364},
          {599, 364},
          {612, 364},
          {612, 348},
          {599, 348}}},
        {58,
         {{609, 192},
          {574, 192},
          {574, 207},
          {609, 207},
          {639, 206},
          {675, 206},
          {675, 192},
          {639, 192}}},
        {59,
         {{586, 387},
          {573, 387},
          {573, 403},
          {586, 403},
          {599, 403},
          {612, 403},
          {612, 387},
          {599, 387}}},
        {60,
         {{650, 387},
          {637, 387},
          {637, 403},
          {649, 403},
          {662, 403},
          {675, 403},
          {675, 387},
          {662, 387}}},
        {61,
         {{609, 231},
          {574, 231},
          {574, 246},
          {609, 246},
          {639, 245},
          {675, 245},
          {675, 231},
          {639, 231}}},
        {62,
         {{527, 259},
          {527, 308},
          {527, 357},
          {527, 407},
          {721, 407},
          {721, 357},
          {721, 308},
          {721, 259}}},
        {63,
         {{609, 427},
          {574, 427},
          {574, 440},
          {609, 440},
          {639, 440},
          {675, 440},
          {675, 427},
          {639, 427}}},
        {64,
         {{586, 418},
          {573, 418},
          {573, 440},
          {586, 440},
          {599, 440},
          {612, 440},
          {612, 418},
          {599, 418}}},
        {84,
         {{609, 167},
          {573, 167},
          {573, 191},
          {609, 191},
          {639, 191},
          {675, 191},
          {675, 167},
          {639, 167}}},
        {85,
         {{609, 237},
          {573, 237},
          {573, 261},
          {609, 261},
          {639, 261},
          {675, 261},
          {675, 237},
          {639, 237}}},
        {86,
         {{609, 284},
          {573, 284},
          {573, 306},
          {609, 306},
          {639, 306},
          {675, 306},
          {675, 284},
          {639, 284}}},
        {87,
         {{609, 329},
          {573, 329},
          {573, 351},
          {609, 351},
          {639, 351},
          {675, 351},
          {675, 329},
          {639, 329}}},
        {88,
         {{609, 419},
          {573, 419},
          {573, 441},
          {609, 441},
          {639, 441},
          {675, 441},
          {675, 419},
          {639, 419}}},
        {89,
         {{609, 374},
          {573, 374},
          {573, 396},
          {609, 396},
          {639, 396},
          {675, 396},
          {675, 374},
          {639, 374}}},
        {91,
         {{609, 194},
          {574, 194},
          {574, 304},
          {609, 304},
          {639, 304},
          {674, 304},
          {674, 194},
          {639, 194}}},
        {92,
         {{609, 331},
          {574, 331},
          {574, 440},
          {609, 440},
          {639, 440},
          {674, 440},
          {674, 331},
          {639, 331}}},
        {93,
         {{609, 156},
          {574, 156},
          {574, 169},
          {609, 169},
          {639, 169},
          {675, 169},
          {675, 156},
          {639, 156}}},
    };
    // The inner arrays count from 0 and seats from 1, hence seat - 1. A new row in the table is
    // checked for all eight seats without touching this loop.
    for (const Row& row : rows) {
        for (int seat = 1; seat <= 8; ++seat) ExpectAt(seat, row.bet, row.seat[seat - 1], "bet");
    }
}

// The house's column and the rows no bet uses stay 0.
TEST_F(CheckPositions, TheHouseAndUnusedRowsStayAtZero) {
    // Seat 0 is checked over all rows from 0 to 200, rail rows included, so a placement loop that
    // started at seat 0 instead of 1 would show up here.
    for (int row = 0; row <= 200; ++row) ExpectAt(0, row, {0, 0}, "house");
    for (int seat = 1; seat <= 8; ++seat) {
        ExpectAt(seat, 0, {0, 0}, "row 0");
        // Stops at 99 because rows from 100 on belong to rail stacks, which get their places
        // through SetRailPositions.
        for (int row = 94; row <= 99; ++row) ExpectAt(seat, row, {0, 0}, "unused");
    }
}

// Midway in the centre with the Big 6 and 8, in their corners without them; switching
// moves every seat's place and back.
TEST_F(CheckPositions, MidwayFollowsTheBigSixAndEight) {
    // Used when UseBig68 is not 0. Both tables are in seat order, so seat 1 moves between (609,
    // 145) here and (158, 324) in the corners.
    const Spot centre[8] = {{609, 145}, {574, 145}, {574, 168}, {609, 168},
                            {639, 168}, {674, 168}, {674, 145}, {639, 145}};
    const Spot corners[8] = {{158, 324},  {160, 355},  {182, 377},  {213, 379},
                             {1035, 379}, {1066, 377}, {1088, 355}, {1090, 324}};
    // The second 0 matters: it proves that the corner places are written again after the centre
    // ones, and not merely left over from the start.
    for (int big68 : {0, -1, 0}) {
        gs().UseBig68 = big68;
        // Has to follow the change of the flag, since the places are chosen from UseBig68 during
        // this call.
        SetSpot90Positions();
        for (int seat = 1; seat <= 8; ++seat) {
            ExpectAt(seat, 90, big68 != 0 ? centre[seat - 1] : corners[seat - 1],
                     big68 != 0 ? "centre" : "corner");
        }
    }
}

// The four rail slots of every seat go to the rows its rail shows; a row that leaves the
// rail keeps its place, and a seat outside 1 to 8 writes nothing.
TEST_F(CheckPositions, RailSlotsOfEverySeat) {
    // Indexed by seat - 1 and slot - 1. A place belongs to the slot and not to the stack shown
    // there, so any row put on seat 1's second slot must come out at (68, 55).
    const Spot slots[8][4] = {
        {{132, 21}, {68, 55}, {26, 116}, {16, 189}},
        {{16, 267}, {16, 328}, {22, 391}, {50, 448}},
        {{99, 494}, {152, 516}, {220, 521}, {281, 521}},
        {{349, 521}, {405, 521}, {461, 521}, {517, 521}},
        {{747, 521}, {803, 521}, {859, 521}, {915, 521}},
        {{977, 521}, {1039, 521}, {1101, 515}, {1157, 489}},
        {{1204, 439}, {1228, 382}, {1232, 320}, {1232, 257}},
        {{1232, 188}, {1222, 116}, {1183, 57}, {1117, 21}},
    };
    GameState& g = gs();
    // The rows used run from 121 (seat 1, slot 1) to 194 (seat 8, slot 4), with no row shared
    // between seats. A mix-up of seats would thus read a row that was never placed.
    for (int seat = 1; seat <= 8; ++seat) {
        // Each seat shows other stacks: rows 110 + seat * 10 + slot.
        for (int slot = 1; slot <= 4; ++slot) g.RailStacks(seat, slot) = 110 + 10 * seat + slot;
        // The slots are filled first because this call looks up in RailStacks which rows to place.
        SetRailPositions(seat);
        for (int slot = 1; slot <= 4; ++slot) {
            ExpectAt(seat, 110 + 10 * seat + slot, slots[seat - 1][slot - 1],
                     "slot " + std::to_string(slot));
        }
    }
    // Slot 2 of seat 1 showed row 122 until now. After the swap both 107 and 122 hold the slot's
    // place, so a place alone does not tell whether a stack is still on the rail.
    g.RailStacks(1, 2) = 107;
    SetRailPositions(1);
    ExpectAt(1, 107, {68, 55}, "stack 7 on slot 2");
    ExpectAt(1, 122, {68, 55}, "left the rail");
    // Plain auto, not a reference, so that the tables as they stand now can be compared with the
    // tables after the two calls below.
    const auto x = g.ChipSpotX;
    const auto y = g.ChipSpotY;
    // 0 and 9 are the nearest seats outside the range on either side. Comparing whole tables also
    // catches a write that lands in some other seat's column.
    SetRailPositions(0);
    SetRailPositions(9);
    EXPECT_EQ(g.ChipSpotX, x);
    EXPECT_EQ(g.ChipSpotY, y);
}

}  // namespace
}  // namespace kv
