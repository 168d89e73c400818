// The key-in box's table of moves, cell by cell. Each cell is written as the rule reads
// ("seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); ...)") and evaluated
// here for every seat, prop layout, option set, point and cursor memory; the move of the
// box must give the spot the cell names and write the memories the cell names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/keyin_navigation.h"

namespace kv {
namespace {

// One box with a cell for each arrow key. A cell is a list of alternatives parted by ";", each an
// optional condition with a colon and then a value; a value in parentheses is such a list again.
// "stores KeyInRowBet" stands as an item of its own and holds for the whole cell, while "(stores
// KeyInReturnBet = this box)" belongs to the number in front of it.
struct MoveRow {
    // Also what "this box" and "stays" mean in the row's cells. It must equal the row's position
    // counted from 1, which the test checks.
    int spot;
    // For spot 1, seat 6 and layout 2 the first alternative fails, the second leads into the
    // layout list and gives 66, and the row memory becomes 1.
    const char* left;
    // Leaving a row at its right end stores the row's first box: from spot 6, seat 2 with layout 3
    // goes to 84 and stores 6 - 5 = 1. Left from 84 then reads KeyInRowBet + 5 and is back at 6.
    const char* right;
    const char* up;
    // The return store can depend on the seat: from spot 25, seat 1 goes to 45 and stores 25, so
    // that Up from 45 leads back to 25, while seat 3 goes to 19 and stores nothing.
    const char* down;
};

// clang-format off
const MoveRow kMoveTable[] = {
    {1, // Lay 4
     "seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); layout 2: 66; layout 3: 84; layout 4: 91); stores KeyInRowBet = this box",
     "2",
     "7",
     "seats 1-2, 7-8: 31; seats 3-6: 25"},
    {2, // Lay 5
     "1",
     "3",
     "8",
     "seats 1-2, 7-8: 32; seats 3-6: 26"},
    {3, // Lay 6
     "2",
     "4",
     "9",
     "seats 1-2, 7-8: 33; seats 3-6: 27"},
    {4, // Lay 8
     "3",
     "5",
     "10",
     "seats 1-2, 7-8: 34; seats 3-6: 28"},
    {5, // Lay 9
     "4",
     "6",
     "11",
     "seats 1-2, 7-8: 35; seats 3-6: 29"},
    {6, // Lay 10
     "5",
     "seats 1-4: (layout 1: (Fire: 93; no Fire: 58); layout 2: 65; layout 3: 84; layout 4: 91); seats 5-8: 48; stores KeyInRowBet = this box - 5",
     "12",
     "seats 1-2, 7-8: 36; seats 3-6: 30"},
    {7, // Don't Come 4
     "stays",
     "8",
     "13",
     "1"},
    {8, // Don't Come 5
     "7",
     "9",
     "14",
     "2"},
    {9, // Don't Come 6
     "8",
     "10",
     "15",
     "3"},
    {10, // Don't Come 8
     "9",
     "11",
     "16",
     "4"},
    {11, // Don't Come 9
     "10",
     "12",
     "17",
     "5"},
    {12, // Don't Come 10
     "11",
     "stays",
     "18",
     "6"},
    {13, // Don't Come Odds 4
     "stays",
     "14",
     "stays",
     "7"},
    {14, // Don't Come Odds 5
     "13",
     "15",
     "stays",
     "8"},
    {15, // Don't Come Odds 6
     "14",
     "16",
     "stays",
     "9"},
    {16, // Don't Come Odds 8
     "15",
     "17",
     "stays",
     "10"},
    {17, // Don't Come Odds 9
     "16",
     "18",
     "stays",
     "11"},
    {18, // Don't Come Odds 10
     "17",
     "stays",
     "stays",
     "12"},
    {19, // Come 4
     "seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); layout 2: 66; layout 3: 84; layout 4: 91); stores KeyInRowBet = this box",
     "20",
     "seats 1-2, 7-8: 31; seats 3-6: 25",
     "seats 1-2, 7-8: 25; seats 3-6: 31"},
    {20, // Come 5
     "19",
     "21",
     "seats 1-2, 7-8: 32; seats 3-6: 26",
     "seats 1-2, 7-8: 26; seats 3-6: 32"},
    {21, // Come 6
     "20",
     "22",
     "seats 1-2, 7-8: 33; seats 3-6: 27",
     "seats 1-2, 7-8: 27; seats 3-6: 33"},
    {22, // Come 8
     "21",
     "23",
     "seats 1-2, 7-8: 34; seats 3-6: 28",
     "seats 1-2, 7-8: 28; seats 3-6: 34"},
    {23, // Come 9
     "22",
     "24",
     "seats 1-2, 7-8: 35; seats 3-6: 29",
     "seats 1-2, 7-8: 29; seats 3-6: 35"},
    {24, // Come 10
     "23",
     "seats 1-4: (layout 1: (Fire: 93; no Fire: 58); layout 2: 65; layout 3: 84; layout 4: 91); seats 5-8: 48; stores KeyInRowBet = this box - 5",
     "seats 1-2, 7-8: 36; seats 3-6: 30",
     "seats 1-2, 7-8: 30; seats 3-6: 36"},
    {25, // Come Odds 4
     "seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); layout 2: 66; layout 3: 84; layout 4: 91); stores KeyInRowBet = this box",
     "26",
     "seats 1-2, 7-8: 19; seats 3-6: 1",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 19"},
    {26, // Come Odds 5
     "25",
     "27",
     "seats 1-2, 7-8: 20; seats 3-6: 2",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 20"},
    {27, // Come Odds 6
     "26",
     "28",
     "seats 1-2, 7-8: 21; seats 3-6: 3",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 21"},
    {28, // Come Odds 8
     "27",
     "29",
     "seats 1-2, 7-8: 22; seats 3-6: 4",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 22"},
    {29, // Come Odds 9
     "28",
     "30",
     "seats 1-2, 7-8: 23; seats 3-6: 5",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 23"},
    {30, // Come Odds 10
     "29",
     "seats 1-4: (layout 1: (Fire: 93; no Fire: 58); layout 2: 65; layout 3: 84; layout 4: 91); seats 5-8: 48; stores KeyInRowBet = this box - 5",
     "seats 1-2, 7-8: 24; seats 3-6: 6",
     "seats 1-2, 7-8: 45 (stores KeyInReturnBet = this box); seats 3-6: 24"},
    {31, // Place 4
     "seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); layout 2: 66; layout 3: 84; layout 4: 91); stores KeyInRowBet = this box",
     "32",
     "seats 1-2, 7-8: 1; seats 3-6: 19",
     "seats 1-2, 7-8: 19; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {32, // Place 5
     "31",
     "33",
     "seats 1-2, 7-8: 2; seats 3-6: 20",
     "seats 1-2, 7-8: 20; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {33, // Place 6
     "32",
     "34",
     "seats 1-2, 7-8: 3; seats 3-6: 21",
     "seats 1-2, 7-8: 21; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {34, // Place 8
     "33",
     "35",
     "seats 1-2, 7-8: 4; seats 3-6: 22",
     "seats 1-2, 7-8: 22; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {35, // Place 9
     "34",
     "36",
     "seats 1-2, 7-8: 5; seats 3-6: 23",
     "seats 1-2, 7-8: 23; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {36, // Place 10
     "35",
     "seats 1-4: (layout 1: (Fire: 93; no Fire: 58); layout 2: 65; layout 3: 84; layout 4: 91); seats 5-8: 48; stores KeyInRowBet = this box - 5",
     "seats 1-2, 7-8: 6; seats 3-6: 24",
     "seats 1-2, 7-8: 24; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {37, // Buy 4
     "seats 1-4: 48; seats 5-8: (layout 1: (Fire: 93; no Fire: 58); layout 2: 66; layout 3: 84; layout 4: 91); stores KeyInRowBet = this box",
     "38",
     "seats 1-2, 7-8: 1; seats 3-6: 19",
     "seats 1-2, 7-8: 19; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {38, // Buy 5
     "37",
     "39",
     "seats 1-2, 7-8: 2; seats 3-6: 20",
     "seats 1-2, 7-8: 20; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {39, // Buy 6
     "38",
     "40",
     "seats 1-2, 7-8: 3; seats 3-6: 21",
     "seats 1-2, 7-8: 21; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {40, // Buy 8
     "39",
     "41",
     "seats 1-2, 7-8: 4; seats 3-6: 22",
     "seats 1-2, 7-8: 22; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {41, // Buy 9
     "40",
     "42",
     "seats 1-2, 7-8: 5; seats 3-6: 23",
     "seats 1-2, 7-8: 23; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {42, // Buy 10
     "41",
     "seats 1-4: (layout 1: (Fire: 93; no Fire: 58); layout 2: 65; layout 3: 84; layout 4: 91); seats 5-8: 48; stores KeyInRowBet = this box - 5",
     "seats 1-2, 7-8: 6; seats 3-6: 24",
     "seats 1-2, 7-8: 24; seats 3-6: 45 (stores KeyInReturnBet = this box)"},
    {43, // Pass Line
     "seats 1-2: 44; seats 3-4: stays; seats 5-6: 62; seats 7-8: (no point: 46; point: 47)",
     "seats 1-2: (no point: 46; point: 47); seats 3-4: 62; seats 5-6: stays; seats 7-8: 44",
     "seats 1-2, 7-8: stays; seats 3-6: (no point: 46; point: 47)",
     "seats 1-2, 7-8: stays; seats 3-6: 44"},
    {44, // Pass Line Odds
     "seats 1-2: rail (KeyInRailStack, or rail slot 2 when it is 0); seats 3-4: stays; seats 5-6: 62; seats 7-8: 43",
     "seats 1-2: 43; seats 3-4: 62; seats 5-6: stays; seats 7-8: rail (KeyInRailStack, or rail slot 2 when it is 0)",
     "seats 1-2, 7-8: stays; seats 3-6: 43",
     "seats 1-2, 7-8: stays; seats 3-6: rail (KeyInRailStack, or rail slot 2 when it is 0)"},
    {45, // Come
     "seats 1-4: 46; seats 5-8: 62",
     "seats 1-4: 62; seats 5-6: stays; seats 7-8: (no point: 46; point: 47)",
     "seats 1-2, 7-8: KeyInReturnBet when below 31, else KeyInReturnBet - 6; seats 3-6: KeyInReturnBet",
     "49"},
    {46, // Don't Pass
     "seats 1-2: 43; seats 3-4: 47; seats 5-6: 62; seat 7: 45; seat 8: 48",
     "seat 1: 48; seat 2: 45; seats 3-4: 62; seats 5-6: 47; seats 7-8: 43",
     "seats 1-2, 7-8: 47; seats 3-6: 49",
     "seats 1-2: (Big 6/8: 50; no Big 6/8: (Midway: 90; no Midway: stays)); seats 3-6: 43; seats 7-8: (Big 6/8: 51; no Big 6/8: (Midway: 90; no Midway: stays))"},
    {47, // Don't Pass Odds
     "seats 1-2: 43; seats 3-4: (Big 6/8: 51; no Big 6/8: (Midway: 90; no Midway: stays)); seats 5-6: 46; seat 7: 45; seat 8: 48",
     "seat 1: 48; seat 2: 45; seats 3-4: 46; seats 5-6: (Big 6/8: 50; no Big 6/8: (Midway: 90; no Midway: stays)); seats 7-8: 43",
     "seats 1-2, 7-8: stays; seats 3-6: 49",
     "seats 1-2, 7-8: 46; seats 3-6: 43"},
    {48, // Don't Come
     "seats 1-2: (no point: 46; point: 47); seats 3-4: stays; seats 5-8: KeyInRowBet + 5",
     "seats 1-4: KeyInRowBet; seats 5-6: stays; seats 7-8: (no point: 46; point: 47)",
     "stays",
     "45 (stores KeyInReturnBet = this box)"},
    {49, // Field
     "seats 1-2: (Big 6/8: 50; no Big 6/8: (Midway: 90; no Midway: 46)); seats 3-4: (Big 6/8: 50; no Big 6/8: (Midway: 90; no Midway: stays)); seats 5-8: 62",
     "seats 1-4: 62; seats 5-6: (Big 6/8: 51; no Big 6/8: (Midway: 90; no Midway: stays)); seats 7-8: (Big 6/8: 51; no Big 6/8: (Midway: 90; no Midway: 46))",
     "45",
     "seats 1-2, 7-8: stays; seats 3-6: (no point: 46; point: 47)"},
    {50, // Big 6
     "seats 1-2: 43; seats 3-4: stays; seats 5-6: (no point: 46; point: 47); seats 7-8: 49",
     "51",
     "seats 1-2: (no point: 46; point: 47); seats 3-4: stays; seats 5-8: 51",
     "seats 1-4: 51; seats 5-6: 43; seats 7-8: stays"},
    {51, // Big 8
     "50",
     "seats 1-2: 49; seats 3-4: (no point: 46; point: 47); seats 5-6: stays; seats 7-8: 43",
     "seats 1-4: 50; seats 5-6: stays; seats 7-8: (no point: 46; point: 47)",
     "seats 1-2: stays; seats 3-4: 43; seats 5-8: 50"},
    {52, // Hard 4
     "seats 1-4: 62; seats 5-8: stays",
     "53",
     "61",
     "55"},
    {53, // Hard 6
     "52",
     "seats 1-4: stays; seats 5-8: 62",
     "61",
     "54"},
    {54, // Hard 8
     "55",
     "seats 1-4: stays; seats 5-8: 62",
     "53",
     "56"},
    {55, // Hard 10
     "seats 1-4: 62; seats 5-8: stays",
     "54",
     "52",
     "57"},
    {56, // Two
     "57",
     "seats 1-4: stays; seats 5-8: 62",
     "54",
     "60"},
    {57, // Three
     "seats 1-4: 62; seats 5-8: stays",
     "56",
     "55",
     "59"},
    {58, // Seven
     "seats 1-4: KeyInRowBet + 5; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: KeyInRowBet",
     "Fire: 93; no Fire: stays",
     "61"},
    {59, // Eleven
     "seats 1-4: 62; seats 5-8: stays",
     "60",
     "57",
     "63"},
    {60, // Twelve
     "59",
     "seats 1-4: stays; seats 5-8: 62",
     "56",
     "63"},
    {61, // Craps
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "58",
     "52"},
    {62, // C and E
     "seat 1: 45; seats 2-3: 49; seat 4: 43; seat 5: (layout 1: 63; layout 2: 78; layout 3: 88; layout 4: 92); seat 6: (layout 1: 56; layout 2: 80; layout 3: 87; layout 4: 92); seat 7: (layout 1: 54; layout 2: 74; layout 3: 86; layout 4: 91); seat 8: (layout 1: 53; layout 2: 73; layout 3: 85; layout 4: 91)",
     "seat 1: (layout 1: 52; layout 2: 68; layout 3: 85; layout 4: 91); seat 2: (layout 1: 55; layout 2: 79; layout 3: 86; layout 4: 91); seat 3: (layout 1: 57; layout 2: 83; layout 3: 87; layout 4: 92); seat 4: (layout 1: 63; layout 2: 64; layout 3: 88; layout 4: 92); seat 5: 43; seats 6-7: 49; seat 8: 45",
     "seats 1-4: 36; seats 5-8: 31",
     "stays"},
    {63, // Horn
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "59",
     "stays"},
    {64, // World
     "seats 1-4: 62; seats 5-8: stays",
     "78",
     "82",
     "stays"},
    {65, // Over 7
     "seats 1-4: KeyInRowBet + 5; seats 5-8: stays",
     "66",
     "Big 6/8: (Midway: 90; no Midway: stays); no Big 6/8: stays",
     "67"},
    {66, // Under 7
     "65",
     "seats 1-4: stays; seats 5-8: KeyInRowBet",
     "Big 6/8: (Midway: 90; no Midway: stays); no Big 6/8: stays",
     "69"},
    {67, // Hop 13
     "seats 1-4: KeyInRowBet + 5; seats 5-8: stays",
     "69",
     "65",
     "71"},
    {68, // Hop 14
     "seats 1-4: 62; seats 5-8: stays",
     "73",
     "71",
     "72"},
    {69, // Hop 15
     "67",
     "seats 1-4: stays; seats 5-8: KeyInRowBet",
     "66",
     "76"},
    {70, // Hop 16
     "72",
     "seats 1-4: stays; seats 5-8: 62",
     "73",
     "74"},
    {71, // Hop 22
     "seats 1-4: 62; seats 5-8: stays",
     "76",
     "67",
     "68"},
    {72, // Hop 23
     "seats 1-4: 62; seats 5-8: stays",
     "70",
     "68",
     "79"},
    {73, // Hop 24
     "68",
     "seats 1-4: stays; seats 5-8: 62",
     "76",
     "70"},
    {74, // Hop 25
     "79",
     "seats 1-4: stays; seats 5-8: 62",
     "70",
     "77"},
    {75, // Hop 26
     "82",
     "seats 1-4: stays; seats 5-8: 62",
     "80",
     "78"},
    {76, // Hop 33
     "71",
     "seats 1-4: stays; seats 5-8: 62",
     "69",
     "73"},
    {77, // Hop 34
     "81",
     "seats 1-4: stays; seats 5-8: 62",
     "74",
     "80"},
    {78, // Hop 35
     "64",
     "seats 1-4: stays; seats 5-8: 62",
     "75",
     "stays"},
    {79, // Hop 36
     "seats 1-4: 62; seats 5-8: stays",
     "74",
     "72",
     "81"},
    {80, // Hop 44
     "83",
     "seats 1-4: stays; seats 5-8: 62",
     "77",
     "75"},
    {81, // Hop 45
     "seats 1-4: 62; seats 5-8: stays",
     "77",
     "79",
     "83"},
    {82, // Hop 46
     "seats 1-4: 62; seats 5-8: stays",
     "75",
     "83",
     "64"},
    {83, // Hop 55
     "seats 1-4: 62; seats 5-8: stays",
     "80",
     "81",
     "82"},
    {84, // All Small
     "seats 1-4: KeyInRowBet + 5; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: KeyInRowBet",
     "stays",
     "85"},
    {85, // All Tall
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "84",
     "86"},
    {86, // Make All
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "85",
     "87"},
    {87, // 4 Rolls No 7
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "86",
     "89"},
    {88, // Point 7
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "89",
     "stays"},
    {89, // 7 Point 7
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "87",
     "88"},
    {90, // Midway
     "seats 1-2: (Big 6/8: KeyInRowBet + 5; no Big 6/8: 43); seats 3-4: (Big 6/8: KeyInRowBet + 5; no Big 6/8: stays); seats 5-6: (Big 6/8: stays; no Big 6/8: (no point: 46; point: 47)); seats 7-8: (Big 6/8: stays; no Big 6/8: 49)",
     "seats 1-2: (Big 6/8: stays; no Big 6/8: 49); seats 3-4: (Big 6/8: stays; no Big 6/8: (no point: 46; point: 47)); seats 5-6: (Big 6/8: KeyInRowBet; no Big 6/8: stays); seats 7-8: (Big 6/8: KeyInRowBet; no Big 6/8: 43)",
     "seats 1-2, 7-8: (Big 6/8: stays; no Big 6/8: (no point: 46; point: 47)); seats 3-6: stays",
     "seats 1-2, 7-8: (Big 6/8: 65; no Big 6/8: stays); seats 3-6: (Big 6/8: 65; no Big 6/8: 43)"},
    {91, // Sharp Shooter
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "stays",
     "92"},
    {92, // Ride The Line
     "seats 1-4: 62; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: 62",
     "91",
     "stays"},
    {93, // Fire
     "seats 1-4: KeyInRowBet + 5; seats 5-8: stays",
     "seats 1-4: stays; seats 5-8: KeyInRowBet",
     "stays",
     "58"},
};
// clang-format on

struct MoveContext {
    // The box the key is pressed in, and so the result of a "stays" cell.
    int spot = 0;
    // Decides every condition in a cell; its rail slots are read only when the rail text finds no
    // remembered stack.
    KeyInSurroundings around;
    // The memories before the key. A cell's KeyInRowBet and KeyInReturnBet are read from here,
    // never from what the same move stores.
    KeyInMemories before;
};

// The spot a cell gives and the memories it writes.
struct CellOutcome {
    // A bet box from 1 to 93, or a rail stack's row when the cell leads to the rail.
    int to = 0;
    bool storesReturn = false;  // "(stores KeyInReturnBet = this box)" on the chosen branch
};

// Reads one cell and evaluates it in a context: the alternatives of a level are tried in
// order and the first whose condition holds gives the value; every alternative is read,
// so a cell that does not parse fails whatever branch the context takes.
class CellReader {
public:
    // Keeps a view of the text and a reference to the context, so both must outlive the reader.
    // Nothing resets the position, the error or the row store, so each reader is good for one
    // Read.
    CellReader(std::string_view text, const MoveContext& c) : s_(text), c_(c) {}

    // The cell's outcome; nullopt with error() set when the cell cannot be read or no
    // alternative holds.
    std::optional<CellOutcome> Read() {
        // No cell contains the '\0' given as closing mark, so the outer level ends only with the
        // text; a stray ")" is reported as a missing ";".
        std::optional<CellOutcome> v = Alternatives('\0');
        // An empty result can mean bad text or merely that no condition held. error_ tells the two
        // apart, so it is looked at before the result.
        if (!error_.empty()) return std::nullopt;
        if (i_ != s_.size()) return Fail("trailing text");
        if (!v) return Fail("no alternative holds");
        return v;
    }
    const std::string& error() const { return error_; }
    // The cell's own memory store: 0 none, 1 KeyInRowBet = this box, 2 = this box - 5.
    int rowStore() const { return rowStore_; }

private:
    // Records the first error only, since later ones tend to follow from it, and returns nullopt
    // so that a caller can report and leave in one statement. Number and Condition drop that
    // result; for them error_ alone carries the failure up to Alternatives.
    std::optional<CellOutcome> Fail(const std::string& why) {
        if (error_.empty())
            error_ = why + " at " + std::to_string(i_) + " of '" + std::string(s_) + "'";
        // Must come after the message, which quotes the position. With nothing left to read, later
        // attempts to eat a word fail and the loops come to an end.
        i_ = s_.size();
        return std::nullopt;
    }
    // Moves on only when the whole word matches and otherwise leaves the position alone, so
    // callers can try one word after another. Where one word begins another, the longer has to be
    // tried first.
    bool Eat(std::string_view word) {
        // substr cuts at the end of the text and gives an empty view when i_ equals the size; it
        // would throw only beyond that, where i_ never gets.
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    // Skips the blanks around alternatives and before values. Blanks inside a phrase, as in "seats
    // " or " - 5", belong to the words being eaten.
    void Blanks() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    // Reads digits up to the first other character, so "7-8" gives 7 and leaves "-8" for the
    // caller. A sign is not accepted.
    int Number() {
        int n = 0;
        bool any = false;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            n = n * 10 + (s_[i_++] - '0');
            any = true;
        }
        // The 0 returned after this is no value of the cell; Alternatives sees error_ and drops
        // it.
        if (!any) Fail("number expected");
        return n;
    }

    // Reads one level of alternatives up to its closing mark or the end of the text, and calls
    // itself through Value for a level in parentheses. The closing mark is left unread, so Value
    // can check that it is there.
    std::optional<CellOutcome> Alternatives(char close) {
        std::optional<CellOutcome> chosen;
        for (;;) {
            Blanks();
            // Tried before the condition because this item has neither condition nor value; read
            // as an ordinary alternative it would end in "number expected". It is noted whatever
            // branch the context takes.
            if (Eat("stores KeyInRowBet = this box")) {
                // The longer form is told by its tail: from spot 30, "this box - 5" means that 25
                // is stored.
                rowStore_ = Eat(" - 5") ? 2 : 1;
            } else {
                // Both calls move the position, so the condition has to be read first, and the
                // value has to be read even when the condition fails, or the next alternative
                // would start in the wrong place.
                const bool holds = Condition();
                const std::optional<CellOutcome> v = Value();
                if (!error_.empty()) return std::nullopt;
                // Later alternatives that also hold change nothing. One whose inner list found no
                // match leaves chosen empty, so a later one can still supply the value.
                if (holds && !chosen) chosen = v;
            }
            Blanks();
            // Running out of text inside parentheses returns here as well; Value then misses the
            // ")" and reports it.
            if (i_ >= s_.size() || s_[i_] == close) return chosen;
            if (!Eat(";")) return Fail("';' expected");
        }
    }

    // A condition and its colon, true when it holds; true when the alternative has none.
    bool Condition() {
        const KeyInSurroundings& a = c_.around;
        bool holds = true;
        if (Eat("seats ") || Eat("seat ")) {
            // Starts false because the ranges are joined by "or". For "seats 1-2, 7-8" and seat 7
            // the first range fails and the second holds.
            holds = false;
            for (;;) {
                const int from = Number();
                // A single seat is a range with equal ends, so "seat 7" and "seats 5-6" share the
                // same test.
                const int to = Eat("-") ? Number() : from;
                // Both ends are read before this line, so the short cut of || skips a comparison
                // but never any text.
                holds = holds || (a.seat >= from && a.seat <= to);
                if (!Eat(", ")) break;
            }
        } else if (Eat("layout ")) {
            holds = a.propLayout == Number();
        } else {
            // The options and the point, each as "X" or "no X".
            const bool negated = Eat("no ");
            // Pairs each option's word with its state in this context. A point counts as on for
            // any number but 0.
            const struct {
                std::string_view word;
                bool on;
            } flags[] = {{"Fire", a.fire},
                         {"Big 6/8", a.big68},
                         {"Midway", a.midway},
                         {"point", a.point != 0}};
            // The search eats the word it finds as a side effect. It stops at the first match, and
            // no word here begins another, so the order of the list does not matter.
            const auto* flag = std::find_if(std::begin(flags), std::end(flags),
                                            [this](const auto& f) { return Eat(f.word); });
            // No option word means an alternative without a condition, such as "2", which holds
            // and has no colon to eat. After "no " a word is required, because those letters are
            // already eaten.
            if (flag == std::end(flags)) {
                if (negated) Fail("option expected");
                return true;
            }
            // With fire off, "no Fire" compares false with true and holds, while "Fire" compares
            // false with false and fails.
            holds = flag->on != negated;
        }
        // The result returned after a missing colon is not used, as Alternatives stops on error_.
        if (!Eat(":")) Fail("':' expected");
        return holds;
    }

    // Reads a value: a list in parentheses, one of the fixed phrases, or a box number. Phrases are
    // tried before the number, which reports an error if no digit is there.
    std::optional<CellOutcome> Value() {
        Blanks();
        const KeyInMemories& m = c_.before;
        if (Eat("(")) {
            // The inner list may come back empty without an error, when none of its conditions
            // holds; that empty value is passed on as it is.
            std::optional<CellOutcome> v = Alternatives(')');
            if (!Eat(")")) return Fail("')' expected");
            return v;
        }
        if (Eat("stays")) return CellOutcome{c_.spot};
        // Has to be tried before plain "KeyInRowBet", which would match its beginning and leave "
        // + 5" unread. With 25 remembered it gives 30, the last box of that row.
        if (Eat("KeyInRowBet + 5")) return CellOutcome{m.rowBet + 5};
        if (Eat("KeyInRowBet")) return CellOutcome{m.rowBet};
        // Tried before plain "KeyInReturnBet" for the same reason. A remembered 31 gives 25, and
        // 30 stays 30.
        if (Eat("KeyInReturnBet when below 31, else KeyInReturnBet - 6"))
            return CellOutcome{m.returnBet < 31 ? m.returnBet : m.returnBet - 6};
        if (Eat("KeyInReturnBet")) return CellOutcome{m.returnBet};
        // A remembered stack of 0 means none, and rail slot 2 takes its place: for seat 3 the test
        // sets that slot to 123.
        if (Eat("rail (KeyInRailStack, or rail slot 2 when it is 0)"))
            return CellOutcome{m.railStack != 0 ? m.railStack : c_.around.rail[2]};
        // Only a plain number can carry the return store, so the flag stays false for the phrases
        // above.
        CellOutcome v{Number()};
        v.storesReturn = Eat(" (stores KeyInReturnBet = this box)");
        return v;
    }

    std::string_view s_;
    // A reference and not a copy: the context must not change or go away while the cell is being
    // read.
    const MoveContext& c_;
    // The next character to read, kept between 0 and the size of the text.
    std::size_t i_ = 0;
    // Empty as long as the text has been readable, which makes it the reader's success flag too.
    std::string error_;
    // Kept beside the outcome because it belongs to the cell as a whole and not to the branch
    // chosen.
    int rowStore_ = 0;
};

// Walks 93 boxes, 8 seats, 4 layouts, 32 option sets and 4 keys, 380,928 moves in all, and
// compares KeyInMove with the cell read in the same context.
TEST(KeyInMoveTable, EveryCellForEverySeatLayoutAndOption) {
    // These keys, their names and the cells of a row share one order, since k indexes all three.
    constexpr int kKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
    const char* const kKeyNames[] = {"Left", "Right", "Up", "Down"};
    // Mismatches are collected and reported once at the end, because one wrong rule can fail in
    // many contexts.
    std::vector<std::string> wrong;
    int spotsSeen = 0;
    for (const MoveRow& row : kMoveTable) {
        ++spotsSeen;
        // A row left out or doubled makes the numbers part company from that row on: without row
        // 40, row 41 would be compared with 40.
        EXPECT_EQ(row.spot, spotsSeen) << "the table runs 1 to 93 in order";
        const char* const cells[] = {row.left, row.right, row.up, row.down};
        for (int seat = 1; seat <= 8; ++seat) {
            for (int layout = 1; layout <= 4; ++layout) {
                // Five switches in one number: bits 1, 2, 4 and 8 are Fire, Big 6/8, Midway and
                // the point, and 16 picks the second set of memories. So 19 means Fire, Big 6/8,
                // no point and visited memories.
                for (int options = 0; options < 32; ++options) {
                    MoveContext c;
                    c.spot = row.spot;
                    c.around.seat = seat;
                    c.around.propLayout = layout;
                    c.around.fire = (options & 1) != 0;
                    c.around.big68 = (options & 2) != 0;
                    c.around.midway = (options & 4) != 0;
                    // The cells ask only whether a point is on, so one number stands for all.
                    c.around.point = (options & 8) != 0 ? 9 : 0;
                    // Each slot holds a different row, so taking the wrong one would be noticed:
                    // seat 3 has 103, 123, 143 and 163 in slots 1 to 4.
                    c.around.rail = {0, 100 + seat, 120 + seat, 140 + seat, 160 + seat};
                    // The start values, or a row, a return box and a rail stack visited.
                    if ((options & 16) != 0)
                        c.before = {25, 48, 140 + seat};
                    else
                        c.before = {1, 31, 0};
                    for (int k = 0; k < 4; ++k) {
                        // A new reader for each cell, because a used one stays at the end of its
                        // text.
                        CellReader reader(cells[k], c);
                        const std::optional<CellOutcome> cell = reader.Read();
                        if (!cell) {
                            // An unreadable cell ends the whole test, as it would otherwise fail
                            // again in each further context.
                            ADD_FAILURE() << "spot " << row.spot << " " << kKeyNames[k] << ": "
                                          << reader.error();
                            return;
                        }
                        // The move writes into this copy, so the memories before the key stay
                        // intact for the expected values and for the next key.
                        KeyInMemories after = c.before;
                        const int to = KeyInMove(row.spot, kKeys[k], c.around, after);
                        // Starts from the old memories, so one that the cell does not name must
                        // come out unchanged. No cell stores the rail stack, so it must always
                        // stay as it was.
                        KeyInMemories expected = c.before;
                        if (reader.rowStore() != 0)
                            expected.rowBet = reader.rowStore() == 1 ? row.spot : row.spot - 5;
                        // Set only when the branch taken carries the store, unlike the row store
                        // above.
                        if (cell->storesReturn) expected.returnBet = row.spot;
                        if (to != cell->to || after.rowBet != expected.rowBet ||
                            after.returnBet != expected.returnBet ||
                            after.railStack != expected.railStack) {
                            // The text names the context so that it can be set up again; in each
                            // pair the move's own value comes first and the cell's second.
                            wrong.push_back("spot " + std::to_string(row.spot) + " " +
                                            kKeyNames[k] + " seat " + std::to_string(seat) +
                                            " layout " + std::to_string(layout) + " options " +
                                            std::to_string(options) + ": to " + std::to_string(to) +
                                            " (cell " + std::to_string(cell->to) + "), rows " +
                                            std::to_string(after.rowBet) + "/" +
                                            std::to_string(expected.rowBet) + ", return " +
                                            std::to_string(after.returnBet) + "/" +
                                            std::to_string(expected.returnBet));
                        }
                    }
                }
            }
        }
    }
    // Catches rows missing at the end, which the check inside the loop cannot see: a table of 92
    // rows would pass it row by row.
    EXPECT_EQ(spotsSeen, 93);
    std::string shown;
    // Shows at most 12 mismatches; the message below still gives their full number.
    for (std::size_t i = 0; i < wrong.size() && i < 12; ++i) shown += wrong[i] + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " moves differ from their cells, first:\n"
                               << shown;
}

}  // namespace
}  // namespace kv
