/*
 * Checks the numbers behind what is drawn on the table: lammers, pucks, resting dice, ring
 * centres, bet amount labels, contrast colours, check labels and the spotlight mask. The functions
 * under test take a seat, bet, tool or colour, mostly together with fields of the game state, and
 * return coordinates, cells, sizes or colours without drawing. Short tests pin single cases;
 * longer ones sweep the seats, bets or layouts against tables of expected values. The working
 * state of a bet links several of them, as it decides whether a lammer shows, where its neighbour
 * moves and which border an amount gets.
 */
#include <gtest/gtest.h>

#include "state_fixture.h"
#include "table/bet_positions.h"
#include "table/spotlight_tables.h"
#include "table/table_marks.h"

namespace kv {
namespace {

// Red sits in the lowest byte and blue in the third, the order of a Windows COLORREF. Rgb(0, 240,
// 70) gives 0x46F000, so a constant written in the web order RRGGBB would have red and blue
// swapped.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

class TableMarks : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        // The base SetUp comes first so that the positions go into the fresh game. The lammer
        // tests below measure against the chip spots in that state.
        SetSpot90Positions();
        SetBetPositions();
    }
};

// States 2 and -1 show the lammer with or without a point. States 0 and 1 show it only on the
// come-out (point 0), and only when they differ from the house column: house 1 with state 0 shows,
// house 1 with state 1 does not. Once the point is 6, both stay hidden.
TEST_F(TableMarks, OnOffLammerTruthTable) {
    GameState& g = gs();
    struct Case {
        int point, state, house;
        bool shows;
    };
    // clang-format off
    const Case cases[] = {
        {0, 2, 1, true},  {0, -1, 1, true}, {0, 1, 1, false}, {0, 0, 1, true},
        {0, 1, 0, true},  {0, 0, 0, false}, {6, 2, 0, true},  {6, -1, 1, true},
        {6, 1, 0, false}, {6, 0, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.Point = c.point;
        g.BetWorkingState(3, 32) = c.state;
        g.WorksOnComeOut(0, 32) = c.house;
        g.WorksOnComeOut(3, 32) = 1 - c.house;  // the seat's own column is not the rule
        EXPECT_EQ(ShowsOnOffLammer(3, 32), c.shows) << c.point << " " << c.state << " " << c.house;
    }
}

TEST_F(TableMarks, LammersBesideEachOtherOnABuyBet) {
    GameState& g = gs();
    // On the come-out, state 0 agrees with a house rule of 0, so no ON or OFF lammer shows. The
    // BUY lammer therefore has the chip spot to itself and is only lowered by 2.
    g.Point = 0;
    g.WorksOnComeOut(0, 39) = 0;
    g.BetWorkingState(2, 39) = 0;
    const double sx = g.ChipSpotX(2, 39);
    const double sy = g.ChipSpotY(2, 39);
    EXPECT_EQ(BuyLammerSpot(2, 39).x, sx);
    EXPECT_EQ(BuyLammerSpot(2, 39).y, sy + 2);
    EXPECT_EQ(BuyLammerSpot(2, 39).cell, 3);
    // State 2 shows the ON lammer as well, so the pair splits around the chip spot: BUY at sx + 7
    // and ON at sx - 7, which leaves 14 units between them.
    g.BetWorkingState(2, 39) = 2;  // called ON
    EXPECT_EQ(BuyLammerSpot(2, 39).x, sx + 7);
    EXPECT_EQ(OnOffLammerSpot(2, 39).x, sx - 7);
    EXPECT_EQ(OnOffLammerSpot(2, 39).cell, 1);
    g.BetWorkingState(2, 2) = -1;
    EXPECT_EQ(LayLammerSpot(2, 2).cell, 4);
    EXPECT_EQ(LayLammerSpot(2, 2).x, g.ChipSpotX(2, 2) + 7.0);
    EXPECT_EQ(OnOffLammerSpot(2, 2).cell, 2);
    // Bet 43 is neither a Buy nor a Lay bet, so no second lammer shares its spot. Only the cell
    // changes with the state: 2 for OFF, 1 for ON.
    g.BetWorkingState(2, 43) = 0;
    EXPECT_EQ(OnOffLammerSpot(2, 43).x, g.ChipSpotX(2, 43));  // no sideways step
    EXPECT_EQ(OnOffLammerSpot(2, 43).cell, 2);
    g.BetWorkingState(2, 43) = 1;
    EXPECT_EQ(OnOffLammerSpot(2, 43).cell, 1);
}

TEST_F(TableMarks, PucksOnEveryPointAndOffOnTheComeOut) {
    // The layout has two copies of the number boxes, 471 units apart, and neighbouring numbers are
    // 54 apart. For point 6, index 2, that is 253 + 2 * 54 = 361 and 361 + 471 = 832.
    const int first[] = {253, 307, 361, 415, 469, 523};
    const int second[] = {724, 778, 832, 886, 940, 994};
    const int points[] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i) {
        const PuckPlace p = PuckPlacement(points[i]);
        EXPECT_TRUE(p.on);
        EXPECT_EQ(p.x[0], first[i]);
        EXPECT_EQ(p.x[1], second[i]);
        EXPECT_EQ(p.y[0], 179);
        EXPECT_EQ(p.textX[0], first[i] - 13);
        EXPECT_EQ(p.textY[1], 169);
    }
    const PuckPlace off = PuckPlacement(0);
    EXPECT_FALSE(off.on);
    // The OFF pucks lie one 54-unit step outside the numbers: 253 - 54 = 199 on the left copy and
    // 994 + 54 = 1048 on the right. Their y of 165 differs from the 179 of the ON pucks.
    EXPECT_EQ(off.x[0], 199);
    EXPECT_EQ(off.y[0], 165);
    EXPECT_EQ(off.x[1], 1048);
    EXPECT_EQ(off.textX[1], 1033);
}

TEST_F(TableMarks, DiceRestAtTheShooterOrInTheCentre) {
    EXPECT_EQ(DiceRestPoints(1, 0).x1, 140);
    EXPECT_EQ(DiceRestPoints(1, 0).y2, 123);
    EXPECT_EQ(DiceRestPoints(8, 1).x2, 1109);
    // Two ways lead to the centre: shooter 0 with action 0, and a real shooter (3) with action 2.
    // Both must end at the same coordinates.
    for (int shooter : {0, 3}) {
        const DicePoints p = DiceRestPoints(shooter, shooter == 0 ? 0 : 2);
        EXPECT_EQ(p.x1, 601);
        EXPECT_EQ(p.y1, 97);
        EXPECT_EQ(p.x2, 647);
    }
}

TEST_F(TableMarks, DieSizePerStyle) {
    struct Case {
        int radius, flat, other;
    };
    // Style 2 has sizes of its own, which do not differ from the others by a fixed amount: 17
    // against 16 at radius 4, but 23 against 32 at radius 11. The size has to be looked up by
    // style as well as by radius.
    const Case cases[] = {{4, 17, 16}, {11, 23, 32}, {14, 39, 40}, {44, 121, 128}};
    for (const Case& c : cases) {
        EXPECT_EQ(DieGeometryFor(c.radius, 2).size, c.flat) << c.radius;
        for (int style : {1, 3, 4, 5}) EXPECT_EQ(DieGeometryFor(c.radius, style).size, c.other);
    }
    EXPECT_EQ(DieGeometryFor(14, 2).pipRadius, 5);
    EXPECT_EQ(DieGeometryFor(14, 2).rim, 1);
    EXPECT_EQ(DieGeometryFor(44, 2).rim, 2);
}

TEST_F(TableMarks, RingCentres) {
    int x = 0, y = 0;
    ASSERT_TRUE(CheckRingCentre(1, 1, x, y));
    EXPECT_EQ(x, 98);
    EXPECT_EQ(y, 66);
    ASSERT_TRUE(CheckRingCentre(10, 6, x, y));
    EXPECT_EQ(x, 1135);
    EXPECT_EQ(y, 502);
    // Tool 6 has no ring and there is no seat 9. The false result is the only signal, so callers
    // must test it before they use x and y.
    EXPECT_FALSE(CheckRingCentre(6, 1, x, y));
    EXPECT_FALSE(CheckRingCentre(3, 9, x, y));
    ASSERT_TRUE(ToolCopyCentre(991, 1, x, y));
    EXPECT_EQ(x, 859);
    EXPECT_EQ(y, 16);
    ASSERT_TRUE(ToolCopyCentre(992, 0, x, y));
    EXPECT_EQ(x, 368);
    ASSERT_TRUE(ToolMarkCentre(7, x, y));
    EXPECT_EQ(x, 1180);
    EXPECT_EQ(y, 424);
}

// The ring centres of every seat's rack checks (tools 1 to 5) and rail stacks (7 to 10),
// both copies of each tool on the layout and every seat's tool mark.
TEST_F(TableMarks, RingCentresOfEverySeatAndTool) {
    struct P {
        int x, y;
    };
    // Rows are indexed by tool - 1 and columns by seat - 1, so tool 10 at seat 6 is checks[9][5],
    // {1135, 502}. The empty sixth row stands for tool 6, which has no ring; taking it out would
    // shift tools 7 to 10 by one.
    const P checks[10][8] = {
        {{98, 66},
         {44, 290},
         {145, 485},
         {375, 493},
         {773, 493},
         {1003, 493},
         {1197, 390},
         {1203, 151}},
        {{79, 83},
         {44, 315},
         {170, 491},
         {400, 493},
         {798, 493},
         {1028, 493},
         {1202, 365},
         {1196, 126}},
        {{63, 103},
         {44, 340},
         {195, 493},
         {425, 493},
         {823, 493},
         {1053, 493},
         {1204, 340},
         {1185, 103}},
        {{52, 126},
         {45, 365},
         {220, 493},
         {450, 493},
         {848, 493},
         {1078, 491},
         {1204, 315},
         {1169, 83}},
        {{45, 151},
         {51, 390},
         {245, 493},
         {475, 493},
         {873, 493},
         {1103, 485},
         {1204, 290},
         {1149, 66}},
        {},
        {{157, 17},
         {16, 242},
         {78, 479},
         {324, 521},
         {722, 521},
         {952, 521},
         {1189, 459},
         {1232, 213}},
        {{88, 40},
         {16, 303},
         {128, 509},
         {380, 521},
         {778, 521},
         {1014, 521},
         {1221, 407},
         {1229, 141}},
        {{37, 93},
         {17, 366},
         {195, 521},
         {436, 521},
         {834, 521},
         {1076, 520},
         {1232, 345},
         {1200, 75}},
        {{16, 164},
         {36, 426},
         {256, 521},
         {492, 521},
         {890, 521},
         {1135, 502},
         {1232, 282},
         {1141, 29}},
    };
    const P marks[8] = {{134, 48},  {44, 255},  {110, 468},  {338, 493},
                        {739, 493}, {966, 493}, {1180, 424}, {1203, 193}};
    for (int seat = 1; seat <= 8; ++seat) {
        int x = 0, y = 0;
        for (int tool = 1; tool <= 10; ++tool) {
            // The row for this tool holds only zeros, so comparing against it would be
            // meaningless. What counts is that the call reports no ring for each seat.
            if (tool == 6) {
                EXPECT_FALSE(CheckRingCentre(tool, seat, x, y));
                continue;
            }
            ASSERT_TRUE(CheckRingCentre(tool, seat, x, y)) << tool << " " << seat;
            EXPECT_EQ(x, checks[tool - 1][seat - 1].x) << "tool " << tool << " seat " << seat;
            EXPECT_EQ(y, checks[tool - 1][seat - 1].y) << "tool " << tool << " seat " << seat;
        }
        ASSERT_TRUE(ToolMarkCentre(seat, x, y));
        EXPECT_EQ(x, marks[seat - 1].x) << seat;
        EXPECT_EQ(y, marks[seat - 1].y) << seat;
    }
    struct Copies {
        int tool, first, second;
    };
    // The second copy lies 471 units to the right of the first, the same distance as between the
    // two sets of pucks: 408 + 471 = 879. Within one copy the three tools are 20 units apart.
    for (const Copies& c : {Copies{990, 408, 879}, Copies{991, 388, 859}, Copies{992, 368, 839}}) {
        int x = 0, y = 0;
        ASSERT_TRUE(ToolCopyCentre(c.tool, 0, x, y));
        EXPECT_EQ(x, c.first);
        EXPECT_EQ(y, 16);
        ASSERT_TRUE(ToolCopyCentre(c.tool, 1, x, y));
        EXPECT_EQ(x, c.second);
        EXPECT_EQ(y, 16);
    }
    int x = 0, y = 0;
    // Seats run from 1 to 8, so these are the nearest values outside the range on either side.
    EXPECT_FALSE(ToolMarkCentre(0, x, y));
    EXPECT_FALSE(ToolMarkCentre(9, x, y));
}

// The dice come to rest in front of every shooter; in the middle with nobody shooting or
// with the "Center" action, whoever shoots.
TEST_F(TableMarks, DiceRestPointsOfEveryShooter) {
    // clang-format off
    const DicePoints rest[9] = {{601, 97, 647, 97},    {140, 91, 100, 123},  {84, 340, 94, 386},
                                {154, 443, 200, 453},  {470, 453, 516, 453}, {732, 453, 778, 453},
                                {1048, 453, 1094, 443}, {1154, 386, 1164, 340}, {1149, 123, 1109, 91}};
    // clang-format on
    for (int shooter = 0; shooter <= 8; ++shooter) {
        for (int action = 0; action <= 2; ++action) {
            const DicePoints p = DiceRestPoints(shooter, action);
            // Entry 0 holds the centre position. Shooter 3 with action 1 is checked against
            // rest[3], which begins 154, 443; with action 2 the same shooter is checked against
            // rest[0], which begins 601, 97.
            const DicePoints& e = rest[action == 2 ? 0 : shooter];
            EXPECT_EQ(p.x1, e.x1) << shooter << " " << action;
            EXPECT_EQ(p.y1, e.y1) << shooter << " " << action;
            EXPECT_EQ(p.x2, e.x2) << shooter << " " << action;
            EXPECT_EQ(p.y2, e.y2) << shooter << " " << action;
        }
    }
}

TEST_F(TableMarks, BetAmountSizesViewsAndBorders) {
    // The amount is drawn 2 below the given size, and each further digit from 1,000 up takes off
    // another 2, down to 12 for a given 20. The magnitude counts, so -1500 gives 16 like 1000. For
    // a given 5 the result would be 3, and the lower limit lifts it to 4.
    EXPECT_EQ(BetAmountFontSize(20, Money::FromWhole(999)), 18);
    EXPECT_EQ(BetAmountFontSize(20, Money::FromWhole(1000)), 16);
    EXPECT_EQ(BetAmountFontSize(20, Money::FromWhole(10000)), 14);
    EXPECT_EQ(BetAmountFontSize(20, Money::FromWhole(100000)), 12);
    EXPECT_EQ(BetAmountFontSize(20, Money::FromWhole(-1500)), 16);
    EXPECT_EQ(BetAmountFontSize(5, Money::FromWhole(5)), 4);
    GameState& g = gs();
    g.PropBetsLayout = 2;
    EXPECT_FALSE(BetAmountInView(1, 54));  // Hard 8
    EXPECT_TRUE(BetAmountInView(1, 62));   // C and E in every layout
    EXPECT_TRUE(BetAmountInView(1, 70));
    // The Buy bet on a number is the Place bet's index plus 6, here 33 + 6 = 39. Money on the Buy
    // bet hides the Place amount beneath it.
    g.BetAmount(1, 39) = Money::FromWhole(6);
    EXPECT_FALSE(BetAmountInView(1, 33));  // Place 6 under Buy 6
    g.Point = 0;
    // The border follows the lammer rule. On the come-out, state 0 against a house rule of 1
    // counts as called off and gives red. With point 5 the same state is ordinary and gives 0,
    // while state 2 gives green for called on.
    g.WorksOnComeOut(0, 33) = 1;
    g.BetWorkingState(1, 33) = 0;
    EXPECT_EQ(BetAmountBorderColour(1, 33), Rgb(255, 0, 0));
    g.Point = 5;
    EXPECT_EQ(BetAmountBorderColour(1, 33), 0u);
    g.BetWorkingState(1, 33) = 2;
    EXPECT_EQ(BetAmountBorderColour(1, 33), Rgb(0, 255, 0));
}

// The ON or OFF lammer steps 7 units to the left on the Lay and Buy bets only, whichever
// lammer it is; ON for the states 1 and 2, OFF for 0 and -1; always 2 units low.
TEST_F(TableMarks, OnOffLammerOfEveryBetAndState) {
    GameState& g = gs();
    struct State {
        int state, cell;
    };
    for (int bet = 1; bet <= 93; ++bet) {
        // Bets 1 to 6 are the Lay bets and 37 to 42 the Buy bets. These are the ones that can
        // carry a second lammer, so ON or OFF makes room on the left while BUY or LAY moves to the
        // right.
        const bool beside = (bet >= 1 && bet <= 6) || (bet >= 37 && bet <= 42);
        const double sx = g.ChipSpotX(6, bet);
        const double sy = g.ChipSpotY(6, bet);
        for (const State s : {State{-1, 2}, State{0, 2}, State{1, 1}, State{2, 1}}) {
            g.BetWorkingState(6, bet) = s.state;
            const LammerSpot spot = OnOffLammerSpot(6, bet);
            EXPECT_EQ(spot.x, beside ? sx - 7 : sx) << bet;
            EXPECT_EQ(spot.y, sy + 2) << bet;
            EXPECT_EQ(spot.cell, s.cell) << bet << " " << s.state;
        }
    }
}

// The BUY and LAY lammers of every number move 7 units right beside a called bet.
TEST_F(TableMarks, BuyAndLayLammersOfEveryNumber) {
    GameState& g = gs();
    // With a point set, state 1 shows no ON or OFF lammer, so BUY or LAY keeps the chip spot.
    // State -1 shows one whatever the point, and that is what pushes the lammer aside further
    // down.
    g.Point = 8;
    for (int k = 0; k < 6; ++k) {
        for (const int bet : {37 + k, 1 + k}) {
            const int cell = bet >= 37 ? 3 : 4;
            const double sx = g.ChipSpotX(7, bet);
            g.BetWorkingState(7, bet) = 1;
            const LammerSpot plain = bet >= 37 ? BuyLammerSpot(7, bet) : LayLammerSpot(7, bet);
            EXPECT_EQ(plain.cell, cell) << bet;
            EXPECT_EQ(plain.x, sx) << bet;
            EXPECT_EQ(plain.y, g.ChipSpotY(7, bet) + 2) << bet;
            g.BetWorkingState(7, bet) = -1;
            const LammerSpot aside = bet >= 37 ? BuyLammerSpot(7, bet) : LayLammerSpot(7, bet);
            EXPECT_EQ(aside.x, sx + 7) << bet;
        }
    }
}

// The size steps down at 999, 9,999 and 99,999 of either sign, and never below 4.
TEST_F(TableMarks, BetAmountSizeAtEveryStep) {
    struct Case {
        double amount;
        int size;
    };
    // Fractions count: 999.5 is already past the first limit and gives 16, although its whole part
    // is 999. There is no fourth step, so 5,000,000 keeps the size of 100,000.
    for (const Case c : {Case{0.25, 18}, Case{999, 18}, Case{999.5, 16}, Case{9999, 16},
                         Case{9999.01, 14}, Case{99999, 14}, Case{99999.5, 12}, Case{-999, 18},
                         Case{-9999, 16}, Case{-99999, 14}, Case{-100000, 12}, Case{5000000, 12}}) {
        EXPECT_EQ(BetAmountFontSize(20, Money::FromDouble(c.amount)), c.size) << c.amount;
    }
    // An amount of 100,000 takes 8 off the given size. That makes 12 - 8 = 4, exactly the limit, 9
    // - 8 = 1, which is raised to 4, and 13 - 8 = 5, which is left as it is.
    EXPECT_EQ(BetAmountFontSize(12, Money::FromWhole(100000)), 4);
    EXPECT_EQ(BetAmountFontSize(9, Money::FromWhole(100000)), 4);
    EXPECT_EQ(BetAmountFontSize(13, Money::FromWhole(100000)), 5);
}

// Every centre bet is in view with its own layout only; C and E always; Midway in the
// corners always and in the centre with layout 2; Place under its Buy of every number.
TEST_F(TableMarks, BetAmountInViewOfEveryCentreBetAndLayout) {
    GameState& g = gs();
    // Gives the layout a centre bet belongs to. The 0 for bets 43 to 51 and for bet 90 matches no
    // layout, so the loop below has to decide those by rules of their own.
    auto layoutOf = [](int bet) {
        if ((bet >= 52 && bet <= 63) || bet == 93) return 1;
        if (bet >= 64 && bet <= 83) return 2;
        if (bet >= 84 && bet <= 89) return 3;
        if (bet == 91 || bet == 92) return 4;
        return 0;
    };
    for (int big68 : {0, 1}) {
        g.UseBig68 = big68;
        // Layout 5 owns none of the bets in layoutOf. With it only the bets below 52 and C and E
        // stay in view, plus bet 90 as long as UseBig68 is 0.
        for (int layout = 1; layout <= 5; ++layout) {
            g.PropBetsLayout = layout;
            for (int bet = 43; bet <= 93; ++bet) {
                bool shown = bet < 52 || layoutOf(bet) == layout;
                if (bet == 62) shown = true;
                if (bet == 90) shown = big68 == 0 || layout == 2;
                EXPECT_EQ(BetAmountInView(3, bet), shown)
                    << "bet " << bet << " layout " << layout << " big68 " << big68;
            }
        }
    }
    // The Place amount is checked before and after money goes on the Buy bet, so the second result
    // can only come from that bet.
    for (int place = 31; place <= 36; ++place) {
        EXPECT_TRUE(BetAmountInView(3, place)) << place;
        g.BetAmount(3, place + 6) = Money::FromWhole(10);
        EXPECT_FALSE(BetAmountInView(3, place)) << place;
        EXPECT_TRUE(BetAmountInView(3, place + 6)) << place;
    }
}

TEST_F(TableMarks, ContrastColours) {
    // Brightness weighs the channels 0.35 red, 0.55 green and 0.1 blue, then rounds: 0.35 * 255 =
    // 89.25 gives 89, and 0.55 * 255 = 140.25 gives 140.
    EXPECT_EQ(ColorBrightness(Rgb(255, 0, 0)), 89);
    EXPECT_EQ(ColorBrightness(Rgb(0, 255, 0)), 140);
    // 0.55 * 228 + 0.35 * 30 + 0.1 * 2 = 136.1 ... find the boundary pair.
    EXPECT_EQ(ColorBrightness(Rgb(0, 240, 60)), 138);
    EXPECT_EQ(ColorBrightness(Rgb(0, 240, 70)), 139);
    // The switch from white to black text lies between 138 and 139. 0.55 * 240 + 0.1 * 60 = 138
    // still gets white, and 10 more blue adds the 1 that turns it black.
    EXPECT_EQ(ContrastColor(Rgb(0, 240, 60)), 0xFFFFFFu);
    EXPECT_EQ(ContrastColor(Rgb(0, 240, 70)), 0u);
    EXPECT_EQ(ContrastColor(Rgb(0, 0, 255)), 0xFFFFFFu);
    EXPECT_EQ(ContrastColor(Rgb(255, 255, 255)), 0u);
    EXPECT_EQ(ContrastColor(0), 0xFFFFFFu);
}

// The colours derived from each forms background, with its brightness, the band
// (65 to 145, both excluded) in which a reddish (red above 128) background turns negative
// amounts orange, and the highlight: cyan on a dark (brightness 140 or less), not strongly
// red (red 210 or less) background unless it lies within 50 (background 1) or 70
// (background 2) of cyan.
TEST_F(TableMarks, ContrastColoursOfBothBackgrounds) {
    constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0;
    constexpr std::uint32_t kOrange = Rgb(255, 158, 0), kRed = Rgb(230, 0, 0),
                            kNegative = Rgb(212, 0, 50);
    constexpr std::uint32_t kCyan = Rgb(0, 255, 255), kBlue = Rgb(0, 0, 255);
    struct Case {
        std::uint32_t back;
        int brightness;
        std::uint32_t text;
        bool orange;                           // negative amounts orange on it
        std::uint32_t highlight1, highlight2;  // as background 1, as background 2
    };
    // The distances from cyan use the brightness weights on the channel differences, not a
    // straight-line distance. Rgb(0, 128, 128) differs by 127 in green and in blue: 0.55 * 127 +
    // 0.1 * 127 = 82.55, or 83. Most rows come in pairs on either side of a limit, such as red 210
    // and 211 or distances 50 and 51, so a changed comparison sign shows up.
    const Case cases[] = {
        {Rgb(122, 182, 255), 168, kBlack, false, kBlue, kBlue},  // the default background 1
        {Rgb(221, 221, 221), 221, kBlack, false, kBlue, kBlue},  // the default background 2
        {Rgb(200, 60, 60), 109, kWhite, true, kCyan, kCyan},
        {Rgb(0, 128, 128), 83, kWhite, false, kCyan, kCyan},     // 83 from cyan
        {Rgb(0, 200, 200), 130, kWhite, false, kBlue, kBlue},    // 36 from cyan
        {Rgb(255, 0, 0), 89, kWhite, true, kBlue, kBlue},        // strongly red
        {Rgb(200, 100, 200), 145, kBlack, false, kBlue, kBlue},  // 145: out of the band
        {Rgb(200, 100, 190), 144, kBlack, true, kBlue, kBlue},
        {Rgb(200, 100, 150), 140, kBlack, true, kCyan, kCyan},  // 140 counts as dark
        {Rgb(200, 100, 160), 141, kBlack, true, kBlue, kBlue},
        {Rgb(150, 0, 125), 65, kWhite, false, kCyan, kCyan},     // 65: out of the band
        {Rgb(128, 100, 100), 110, kWhite, false, kCyan, kCyan},  // red 128 is not reddish
        {Rgb(210, 50, 50), 106, kWhite, true, kCyan, kCyan},     // red 210 is not strongly red
        {Rgb(211, 50, 50), 106, kWhite, true, kBlue, kBlue},
        {Rgb(0, 164, 254), 116, kWhite, false, kBlue, kBlue},  // 50 from cyan
        {Rgb(0, 162, 255), 115, kWhite, false, kCyan, kBlue},  // 51 from cyan
        {Rgb(0, 128, 252), 96, kWhite, false, kCyan, kBlue},   // 70 from cyan
        {Rgb(0, 126, 253), 95, kWhite, false, kCyan, kCyan},   // 71 from cyan
    };
    GameState& g = gs();
    // This differs from kRed on purpose: where orange does not apply, background 1 falls back to
    // this setting of the game, while background 2 falls back to the fixed red.
    g.NegativeColor = static_cast<Colour>(kNegative);
    for (const Case& c : cases) {
        // Entries 46 and 47 hold backgrounds 1 and 2. Giving both the same colour lets one row
        // check both limits: at distance 70 from cyan, background 1 gets cyan and background 2
        // blue.
        g.ColorTable(46) = static_cast<Colour>(c.back);
        g.ColorTable(47) = static_cast<Colour>(c.back);
        SetContrastColors();
        const std::string where = "background " + std::to_string(c.back);
        EXPECT_EQ(ColorBrightness(static_cast<std::int32_t>(c.back)), c.brightness) << where;
        EXPECT_EQ(g.Back1Brightness, c.brightness) << where;
        EXPECT_EQ(g.Back2Brightness, c.brightness) << where;
        EXPECT_EQ(g.Back1TextColor, static_cast<Colour>(c.text)) << where;
        EXPECT_EQ(g.Back2TextColor, static_cast<Colour>(c.text)) << where;
        EXPECT_EQ(g.Back1NegativeColor, static_cast<Colour>(c.orange ? kOrange : kNegative))
            << where;
        EXPECT_EQ(g.Back2NegativeColor, static_cast<Colour>(c.orange ? kOrange : kRed)) << where;
        EXPECT_EQ(g.Back1HighlightColor, static_cast<Colour>(c.highlight1)) << where;
        EXPECT_EQ(g.Back2HighlightColor, static_cast<Colour>(c.highlight2)) << where;
    }
    // The two backgrounds are taken each on its own.
    g.ColorTable(46) = static_cast<Colour>(Rgb(122, 182, 255));
    // A light blue and a dark red background lead to different highlights and negative colours, so
    // reading the wrong entry for either one would fail here.
    g.ColorTable(47) = static_cast<Colour>(Rgb(200, 60, 60));
    SetContrastColors();
    EXPECT_EQ(g.Back1HighlightColor, static_cast<Colour>(kBlue));
    EXPECT_EQ(g.Back2HighlightColor, static_cast<Colour>(kCyan));
    EXPECT_EQ(g.Back1NegativeColor, static_cast<Colour>(kNegative));
    EXPECT_EQ(g.Back2NegativeColor, static_cast<Colour>(kOrange));
}

TEST_F(TableMarks, CheckLabels) {
    GameState& g = gs();
    EXPECT_EQ(CheckLabelText(1), "1");
    EXPECT_EQ(CheckLabelText(5), "500");
    EXPECT_EQ(CheckLabelText(6), "$");
    // Without the cents symbol, an amount under one dollar loses its leading zero. Amounts with
    // cents get two decimals and a thousands separator, as in 1,500.50, while whole amounts get
    // neither, as in 5000.
    g.UseCentsSymbol = 0;
    g.ChipDenomination(1) = Money::FromDouble(0.25);
    g.ChipDenomination(2) = Money::FromDouble(2.5);
    g.ChipDenomination(3) = Money::FromDouble(1500.5);
    g.ChipDenomination(4) = Money::FromWhole(5000);
    EXPECT_EQ(CheckLabelText(1), ".25");
    EXPECT_EQ(CheckLabelText(2), "2.50");
    EXPECT_EQ(CheckLabelText(3), "1,500.50");
    EXPECT_EQ(CheckLabelText(4), "5000");
    // The symbol applies only below one dollar: 0.25 becomes 25 cents with the sign, but 2.50
    // stays as it was.
    g.UseCentsSymbol = -1;
    EXPECT_EQ(CheckLabelText(1), "25\u00A2");
    EXPECT_EQ(CheckLabelText(2), "2.50");
}

TEST(SpotlightTables, SizeLevelsAndMask) {
    // The size scales with the table width from 380 at the design width of 1248: 1000 * 380 / 1248
    // is about 304.5 and gives 304.
    EXPECT_EQ(SpotlightSizeFor(1248), 380);
    EXPECT_EQ(SpotlightSizeFor(1000), 304);
    EXPECT_EQ(SpotlightSizeFor(500), 152);
    EXPECT_EQ(SpotlightSizeFor(2496), 760);  // twice the design width, twice the size
    SpotlightTables t;
    // Entry 0 is a filler so that the level can be the index. The others are about 0.3, 0.6 and
    // 0.9 of 255, the light added at full weight.
    const int centre[] = {0, 76, 153, 229};
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(t.Build(1248, level));
        EXPECT_EQ(t.levels[255][0], centre[level]) << level;
        // The first index is the weight and the second the colour value to be lit. The sum is
        // capped at 255: level 3 would turn 100 into 329, whereas level 1 gives 176.
        EXPECT_EQ(t.levels[255][100], std::min(255, 100 + centre[level]));
        EXPECT_EQ(t.levels[1][0], level == 1 ? 0 : 1);  // 0.3 rounds to 0, 0.6 and 0.9 to 1
    }
    EXPECT_FALSE(t.Build(1248, 3));  // nothing changed: nothing rebuilt
    EXPECT_EQ(t.size, 380);
    // The mask is 380 wide, so 190, 190 is its middle, with full weight. The weight falls to 0 at
    // the rim, and the corners outside the circle are 0 too.
    EXPECT_EQ(t.Weight(190, 190), 255);
    EXPECT_EQ(t.Weight(0, 0), 0);
    EXPECT_EQ(t.Weight(190, 0), 0);  // on the rim: r = d
    EXPECT_GT(t.Weight(190, 1), 0);
    // The level is unchanged, so the new width alone must cause the rebuild. The mask has to
    // shrink with it to one entry per pixel of a 304 by 304 square, or lookups would use the wrong
    // row length.
    EXPECT_TRUE(t.Build(1000, 3));
    EXPECT_EQ(t.size, 304);
    EXPECT_EQ(t.mask.size(), 304u * 304u);
}

}  // namespace
}  // namespace kv
