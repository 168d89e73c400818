/*
 * Checks that the roll event codes mean the same in the catalogue's texts, in the counting and in
 * the graph rows. ConditionOf turns a text into a test on two dice without looking at the code,
 * Counts asks the counting whether a roll lists that code, and the two answers are compared for
 * all 36 ordered rolls. The graph rows are held against Counts in the same way, from their labels.
 * The remaining tests pin the colour slot of each code from 0 to 90 and the display order of the
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "roll/roll_counting.h"
#include "stats/roll_event_catalogue.h"

namespace kv {
namespace {

// The condition a catalogue text puts on a roll of a (die 1) and b (die 2), read from
// the text alone.
std::function<bool(int, int)> ConditionOf(const std::string& text) {
    int n = 0, p = 0, q = 0;
    // The number of values sscanf converts tells whether the text has this form: a text that
    // starts with other words converts none and falls through to the next pattern.
    if (std::sscanf(text.c_str(), "Die %d, face %d", &n, &p) == 2)
        return [n, p](int a, int b) { return (n == 1 ? a : b) == p; };
    if (std::sscanf(text.c_str(), "Hard %d (%d.%d)", &n, &p, &q) == 3)
        return [p](int a, int b) { return a == p && b == p; };
    if (std::sscanf(text.c_str(), "Any %d", &n) == 1)
        return [n](int a, int b) { return a + b == n; };
    if (text.rfind("Numbers ", 0) == 0) {
        std::set<int> totals;
        std::stringstream list(text.substr(8));
        std::string item;
        while (std::getline(list, item, ',')) totals.insert(std::stoi(item));
        return [totals](int a, int b) { return totals.count(a + b) != 0; };
    }
    // This has to come before the plain Number form, whose pattern also reads three values from
    // such a text and would then accept the first pair in one order only.
    if (text.find(" or ") != std::string::npos &&
        std::sscanf(text.c_str(), "Number %d (%d.%d)", &n, &p, &q) == 3)
        return [p, q](int a, int b) { return (a == p && b == q) || (a == q && b == p); };
    if (std::sscanf(text.c_str(), "Number %d (%d.%d)", &n, &p, &q) == 3) {
        // Only one pair makes 2 and only one makes 12, so comparing the total gives the same
        // answer as comparing both dice.
        if (p == q) return [n](int a, int b) { return a + b == n; };  // 2 (1.1) and 12 (6.6)
        return [p, q](int a, int b) { return a == p && b == q; };
    }
    // The failure is recorded without stopping the test, and the condition that is never true lets
    // the remaining entries still be checked.
    ADD_FAILURE() << "unread text " << text;
    return [](int, int) { return false; };
}

bool Counts(int a, int b, int code) {
    // Only the first count elements of the codes belong to the roll, so the search ends there and
    // not at the end of the container.
    const RollEventList& list = RollEventCodes(a, b);
    return std::find(list.codes.begin(), list.codes.begin() + list.count, code) !=
           list.codes.begin() + list.count;
}

TEST(RollEventCatalogueTest, EachTextIsTheConditionTheCountingUses) {
    std::set<int> codes;
    for (const RollEventEntry& entry : RollEventCatalogue()) {
        codes.insert(entry.code);
        const auto condition = ConditionOf(std::string(entry.text));
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                EXPECT_EQ(Counts(a, b, entry.code), condition(a, b))
                    << entry.text << " " << a << "." << b;
    }
    // Every code 2 to 89 once.
    EXPECT_EQ(codes.size(), 88u);
    // With 88 different codes, a least of 2 and a greatest of 89 leave no gap, since 89 - 2 + 1 =
    // 88.
    EXPECT_EQ(*codes.begin(), 2);
    EXPECT_EQ(*codes.rbegin(), 89);
}

TEST(RollEventCatalogueTest, GraphRowsCountTheirLabelledFaces) {
    // Mode 1 rows count their pair in either order, mode 2 rows in the order of the label,
    // mode 3 rows one die's face; mode 0 the total.
    for (int mode = 0; mode < kRollTotalsModes; ++mode) {
        const auto rows = RollTotalsRows(mode);
        // 11 totals; 21 pairs in either order, which are 15 mixed and 6 doubles; 36 pairs in
        // order; and 6 faces for each of 2 dice.
        constexpr std::size_t kRows[] = {11, 21, 36, 12};
        EXPECT_EQ(rows.size(), kRows[mode]);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string label(rows[i].label);
            for (int a = 1; a <= 6; ++a) {
                for (int b = 1; b <= 6; ++b) {
                    bool expected = false;
                    if (mode == 0) {
                        expected = a + b == std::stoi(label);
                    } else if (mode == 3) {
                        // The label holds only the face, so the row's place decides the die: rows
                        // 0 to 5 are die 1 and rows 6 to 11 die 2.
                        expected = (i < 6 ? a : b) == std::stoi(label);
                    } else {
                        const int p = label[0] - '0';
                        const int q = label[2] - '0';
                        expected = (a == p && b == q) || (mode == 1 && a == q && b == p);
                    }
                    EXPECT_EQ(Counts(a, b, rows[i].code), expected)
                        << mode << " " << label << " " << a << b;
                }
            }
        }
    }
}

// For a total the slot is 5 less its distance from 7: 2 and 12 give 0, 6 and 8 give 4, 7 gives 5.
// Codes without a colour, such as 17 and 77, give -1.
TEST(RollEventCatalogueTest, ColourSlotsFollowTheDistanceFromSeven) {
    // clang-format off
    const std::pair<int, int> cases[] = {{2, 0},  {12, 0}, {78, 0}, {84, 0}, {23, 1}, {64, 1}, {13, 2},
                                         {62, 2}, {31, 3}, {57, 3}, {14, 4}, {53, 4}, {7, 5},  {47, 5},
                                         {83, 5}, {89, 5}, {17, -1}, {77, -1}};
    // clang-format on
    for (const auto& [code, slot] : cases) EXPECT_EQ(RollTotalsColourSlot(code), slot) << code;
}

// Every code of the six colour groups, and no other: the groups of the totals, hard ways,
// pairs and faces by their slot.
TEST(RollEventCatalogueTest, EveryCodeOfTheColourGroups) {
    std::map<int, int> slots;
    const auto group = [&slots](int slot, std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [from, to] : ranges)
            for (int code = from; code <= to; ++code) slots[code] = slot;
    };
    group(0, {{2, 2}, {12, 12}, {78, 78}, {84, 84}});
    group(1, {{3, 3}, {11, 11}, {22, 23}, {63, 64}, {79, 79}, {85, 85}});
    group(2, {{4, 4}, {10, 10}, {13, 13}, {16, 16}, {24, 26}, {60, 62}, {80, 80}, {86, 86}});
    group(3, {{5, 5}, {9, 9}, {27, 32}, {54, 59}, {81, 81}, {87, 87}});
    group(4, {{6, 6}, {8, 8}, {14, 15}, {33, 38}, {48, 53}, {82, 82}, {88, 88}});
    group(5, {{7, 7}, {39, 47}, {83, 83}, {89, 89}});
    // The range runs past both ends of the codes 2 to 89, so 0, 1 and 90 must give -1 just as the
    // uncoloured 17 to 21 and 65 to 77 do.
    for (int code = 0; code <= 90; ++code) {
        const auto it = slots.find(code);
        EXPECT_EQ(RollTotalsColourSlot(code), it == slots.end() ? -1 : it->second) << code;
    }
}

// The list of the roll frequencies window, position 0 first: the codes in display order.
TEST(RollEventCatalogueTest, DisplayOrder) {
    // clang-format off
    constexpr int kOrder[kRollEventCatalogueSize] = {
        2,  22, 23, 3,  24, 25, 13, 26, 4,  27, 28, 29, 30, 31, 32, 5,  33, 34, 35, 36, 14, 37,
        38, 6,  39, 40, 41, 42, 43, 44, 45, 46, 47, 7,  48, 49, 50, 51, 15, 52, 53, 8,  54, 55,
        56, 57, 58, 59, 9,  60, 61, 16, 62, 10, 63, 64, 11, 12, 21, 17, 65, 66, 18, 19, 20, 67,
        68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    // clang-format on
    const auto catalogue = RollEventCatalogue();
    for (int position = 0; position < kRollEventCatalogueSize; ++position)
        EXPECT_EQ(catalogue[static_cast<std::size_t>(position)].code, kOrder[position]) << position;
    EXPECT_EQ(catalogue[0].text, "Number 2 (1.1)");
    EXPECT_EQ(catalogue[58].text, "Numbers 2,3,4,9,10,11,12");
    EXPECT_EQ(catalogue[87].text, "Die 2, face 6");
}

}  // namespace
}  // namespace kv
