/*
 * Holds the fixed tables that pair roll event codes with their display texts, and hands them out
 * as spans over constant storage that lives as long as the program. A code identifies an event
 * across the tables, while its place in a table only sets the display order. The colour lookup
 * goes the other way, from a code back to its die face or dice total, and turns that into a small
 * slot number.
 */
#include "stats/roll_event_catalogue.h"

namespace kv {
namespace {

// Ordered by dice total, then number groups, then die faces, so an index is not a code: index 1
// holds code 22. A list shorter than the declared size would still compile and end in default
// entries, so the size and the list must change together.
constexpr std::array<RollEventEntry, kRollEventCatalogueSize> kCatalogue = {{
    {2, "Number 2 (1.1)"},
    {22, "Number 3 (1.2)"},
    {23, "Number 3 (2.1)"},
    {3, "Number 3 (1.2) or (2.1)"},
    {24, "Number 4 (1.3)"},
    {25, "Number 4 (3.1)"},
    {13, "Hard 4 (2.2)"},
    {26, "Number 4 (1.3) or (3.1)"},
    {4, "Any 4"},
    {27, "Number 5 (1.4)"},
    {28, "Number 5 (4.1)"},
    {29, "Number 5 (2.3)"},
    {30, "Number 5 (3.2)"},
    {31, "Number 5 (1.4) or (4.1)"},
    {32, "Number 5 (2.3) or (3.2)"},
    {5, "Any 5"},
    {33, "Number 6 (1.5)"},
    {34, "Number 6 (5.1)"},
    {35, "Number 6 (2.4)"},
    {36, "Number 6 (4.2)"},
    {14, "Hard 6 (3.3)"},
    {37, "Number 6 (1.5) or (5.1)"},
    {38, "Number 6 (2.4) or (4.2)"},
    {6, "Any 6"},
    {39, "Number 7 (1.6)"},
    {40, "Number 7 (6.1)"},
    {41, "Number 7 (2.5)"},
    {42, "Number 7 (5.2)"},
    {43, "Number 7 (3.4)"},
    {44, "Number 7 (4.3)"},
    {45, "Number 7 (1.6) or (6.1)"},
    {46, "Number 7 (2.5) or (5.2)"},
    {47, "Number 7 (3.4) or (4.3)"},
    {7, "Any 7"},
    {48, "Number 8 (2.6)"},
    {49, "Number 8 (6.2)"},
    {50, "Number 8 (3.5)"},
    {51, "Number 8 (5.3)"},
    {15, "Hard 8 (4.4)"},
    {52, "Number 8 (2.6) or (6.2)"},
    {53, "Number 8 (3.5) or (5.3)"},
    {8, "Any 8"},
    {54, "Number 9 (3.6)"},
    {55, "Number 9 (6.3)"},
    {56, "Number 9 (4.5)"},
    {57, "Number 9 (5.4)"},
    {58, "Number 9 (3.6) or (6.3)"},
    {59, "Number 9 (4.5) or (5.4)"},
    {9, "Any 9"},
    {60, "Number 10 (4.6)"},
    {61, "Number 10 (6.4)"},
    {16, "Hard 10 (5.5)"},
    {62, "Number 10 (4.6) or (6.4)"},
    {10, "Any 10"},
    {63, "Number 11 (5.6)"},
    {64, "Number 11 (6.5)"},
    {11, "Number 11 (5.6) or (6.5)"},
    {12, "Number 12 (6.6)"},
    {21, "Numbers 2,3,4,9,10,11,12"},
    {17, "Numbers 4,5,6,8,9,10"},
    {65, "Numbers 2,3,7,11,12"},
    {66, "Numbers 2,3,11,12"},
    {18, "Numbers 5,6,8,9"},
    {19, "Numbers 4,5,9,10"},
    {20, "Numbers 2,3,12"},
    {67, "Numbers 4,5,6"},
    {68, "Numbers 8,9,10"},
    {69, "Numbers 2,12"},
    {70, "Numbers 3,11"},
    {71, "Numbers 4,10"},
    {72, "Numbers 5,9"},
    {73, "Numbers 6,8"},
    {74, "Numbers 2,3"},
    {75, "Numbers 3,12"},
    {76, "Numbers 7,11"},
    {77, "Numbers 11,12"},
    {78, "Die 1, face 1"},
    {79, "Die 1, face 2"},
    {80, "Die 1, face 3"},
    {81, "Die 1, face 4"},
    {82, "Die 1, face 5"},
    {83, "Die 1, face 6"},
    {84, "Die 2, face 1"},
    {85, "Die 2, face 2"},
    {86, "Die 2, face 3"},
    {87, "Die 2, face 4"},
    {88, "Die 2, face 5"},
    {89, "Die 2, face 6"},
}};

constexpr RollTotalsRow kTotals[] = {
    {2, "2"}, {3, "3"}, {4, "4"},   {5, "5"},   {6, "6"},   {7, "7"},
    {8, "8"}, {9, "9"}, {10, "10"}, {11, "11"}, {12, "12"},
};

// The 21 pairs of faces without regard to order. Pairs that are the only way to their total use
// the code of the total itself, as 1.2 uses 3 and 5.6 uses 11; the doubles from 2.2 to 5.5 use 13
// to 16.
constexpr RollTotalsRow kEitherOrder[] = {
    {2, "1.1"},  {3, "1.2"},  {26, "1.3"}, {13, "2.2"}, {31, "1.4"}, {32, "2.3"}, {37, "1.5"},
    {38, "2.4"}, {14, "3.3"}, {45, "1.6"}, {46, "2.5"}, {47, "3.4"}, {52, "2.6"}, {53, "3.5"},
    {15, "4.4"}, {58, "3.6"}, {59, "4.5"}, {62, "4.6"}, {16, "5.5"}, {11, "5.6"}, {12, "6.6"},
};

// All 36 ordered results. A mixed pair appears twice under two codes, 1.2 as 22 and 2.1 as 23,
// while a double has one row.
constexpr RollTotalsRow kOrdered[] = {
    {2, "1.1"},  {22, "1.2"}, {23, "2.1"}, {24, "1.3"}, {25, "3.1"}, {13, "2.2"},
    {27, "1.4"}, {28, "4.1"}, {29, "2.3"}, {30, "3.2"}, {33, "1.5"}, {34, "5.1"},
    {35, "2.4"}, {36, "4.2"}, {14, "3.3"}, {39, "1.6"}, {40, "6.1"}, {41, "2.5"},
    {42, "5.2"}, {43, "3.4"}, {44, "4.3"}, {48, "2.6"}, {49, "6.2"}, {50, "3.5"},
    {51, "5.3"}, {15, "4.4"}, {54, "3.6"}, {55, "6.3"}, {56, "4.5"}, {57, "5.4"},
    {60, "4.6"}, {61, "6.4"}, {16, "5.5"}, {63, "5.6"}, {64, "6.5"}, {12, "6.6"},
};

// The texts repeat because the first six rows belong to die 1 and the last six to die 2; only the
// code tells them apart.
constexpr RollTotalsRow kFaces[] = {
    {78, "1"}, {79, "2"}, {80, "3"}, {81, "4"}, {82, "5"}, {83, "6"},
    {84, "1"}, {85, "2"}, {86, "3"}, {87, "4"}, {88, "5"}, {89, "6"},
};

// The dice total of an event that is one total or a pair of faces, else 0.
int TotalOf(int code) {
    // Codes 2 to 12 are equal to the dice total they stand for.
    if (code >= 2 && code <= 12) return code;
    switch (code) {
        case 13:
            return 4;
        case 14:
            return 6;
        case 15:
            return 8;
        case 16:
            return 10;
        default:
            break;
    }
    // A row holds the first code, the last code and the total, both ends included: code 36 lies in
    // 33 to 38 and gives 6. The codes for either order, such as 37 and 38, fall inside the same
    // range.
    static constexpr int kPairTotals[][3] = {
        {22, 26, 4 - 1}, {27, 32, 5}, {33, 38, 6},  {39, 47, 7},
        {48, 53, 8},     {54, 59, 9}, {60, 62, 10}, {63, 64, 11},
    };
    for (const auto& range : kPairTotals)
        if (code >= range[0] && code <= range[1]) {
            // Codes 22 and 23 are the two orders of 1 and 2 (total 3); 24 to 26 total 4.
            if (range[0] == 22) return code <= 23 ? 3 : 4;
            return range[2];
        }
    // Number groups and die faces have no single total; 0 is free to say so because two dice make
    // at least 2.
    return 0;
}

}  // namespace

std::span<const RollEventEntry, kRollEventCatalogueSize> RollEventCatalogue() { return kCatalogue; }

std::span<const RollTotalsRow> RollTotalsRows(int mode) {
    switch (mode) {
        case 1:
            return kEitherOrder;
        case 2:
            return kOrdered;
        case 3:
            return kFaces;
        // Any mode other than 1 to 3 gets the plain totals, so the span is not empty.
        default:
            return kTotals;
    }
}

int RollTotalsColourSlot(int code) {
    // Both dice share the slots 0 to 5, so face 2 gives slot 1 as code 79 and as code 85. Faces
    // are handled before TotalOf, which would give 0 for them.
    if (code >= 78 && code <= 83) return code - 78;
    if (code >= 84 && code <= 89) return code - 84;
    const int total = TotalOf(code);
    // The caller must check for -1 before using the slot as an index.
    if (total == 0) return -1;
    // The slot falls with the distance from 7, so totals equally far from it share one: 7 gives 5,
    // 6 and 8 give 4, 2 and 12 give 0.
    return 5 - (total > 7 ? total - 7 : 7 - total);
}

}  // namespace kv
