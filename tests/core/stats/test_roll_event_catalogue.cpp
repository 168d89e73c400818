#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "stats/roll_counting.h"
#include "stats/roll_event_catalogue.h"

namespace kv {
namespace {

// The condition a catalogue text puts on a roll of a (die 1) and b (die 2), read from
// the text alone.
std::function<bool(int, int)> ConditionOf(const std::string& text) {
    int n = 0, p = 0, q = 0;
    if (std::sscanf(text.c_str(), "Die %d, face %d", &n, &p) == 2)
        return [n, p](int a, int b) { return (n == 1 ? a : b) == p; };
    if (std::sscanf(text.c_str(), "Hard %d (%d.%d)", &n, &p, &q) == 3)
        return [p](int a, int b) { return a == p && b == p; };
    if (std::sscanf(text.c_str(), "Any %d", &n) == 1) return [n](int a, int b) { return a + b == n; };
    if (text.rfind("Numbers ", 0) == 0) {
        std::set<int> totals;
        std::stringstream list(text.substr(8));
        std::string item;
        while (std::getline(list, item, ',')) totals.insert(std::stoi(item));
        return [totals](int a, int b) { return totals.count(a + b) != 0; };
    }
    if (text.find(" or ") != std::string::npos && std::sscanf(text.c_str(), "Number %d (%d.%d)", &n, &p, &q) == 3)
        return [p, q](int a, int b) { return (a == p && b == q) || (a == q && b == p); };
    if (std::sscanf(text.c_str(), "Number %d (%d.%d)", &n, &p, &q) == 3) {
        if (p == q) return [n](int a, int b) { return a + b == n; };  // 2 (1.1) and 12 (6.6)
        return [p, q](int a, int b) { return a == p && b == q; };
    }
    ADD_FAILURE() << "unread text " << text;
    return [](int, int) { return false; };
}

bool Counts(int a, int b, int code) {
    const RollEventList& list = RollEventCodes(a, b);
    return std::find(list.codes.begin(), list.codes.begin() + list.count, code) != list.codes.begin() + list.count;
}

TEST(RollEventCatalogueTest, EachTextIsTheConditionTheCountingUses) {
    std::set<int> codes;
    for (const RollEventEntry& entry : RollEventCatalogue()) {
        codes.insert(entry.code);
        const auto condition = ConditionOf(std::string(entry.text));
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                EXPECT_EQ(Counts(a, b, entry.code), condition(a, b)) << entry.text << " " << a << "." << b;
    }
    // Every code 2 to 89 once.
    EXPECT_EQ(codes.size(), 88u);
    EXPECT_EQ(*codes.begin(), 2);
    EXPECT_EQ(*codes.rbegin(), 89);
}

TEST(RollEventCatalogueTest, GraphRowsCountTheirLabelledFaces) {
    // Mode 1 rows count their pair in either order, mode 2 rows in the order of the label,
    // mode 3 rows one die's face; mode 0 the total.
    for (int mode = 0; mode < kRollTotalsModes; ++mode) {
        const auto rows = RollTotalsRows(mode);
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
                        expected = (i < 6 ? a : b) == std::stoi(label);
                    } else {
                        const int p = label[0] - '0';
                        const int q = label[2] - '0';
                        expected = (a == p && b == q) || (mode == 1 && a == q && b == p);
                    }
                    EXPECT_EQ(Counts(a, b, rows[i].code), expected) << mode << " " << label << " " << a << b;
                }
            }
        }
    }
}

TEST(RollEventCatalogueTest, ColourSlotsFollowTheDistanceFromSeven) {
    const std::pair<int, int> cases[] = {{2, 0},  {12, 0}, {78, 0}, {84, 0}, {23, 1}, {64, 1}, {13, 2},
                                         {62, 2}, {31, 3}, {57, 3}, {14, 4}, {53, 4}, {7, 5},  {47, 5},
                                         {83, 5}, {89, 5}, {17, -1}, {77, -1}};
    for (const auto& [code, slot] : cases) EXPECT_EQ(RollTotalsColourSlot(code), slot) << code;
}

}  // namespace
}  // namespace kv
