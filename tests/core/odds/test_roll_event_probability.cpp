// The chance of every roll event code, with true dice and from the loaded-dice table.
#include <gtest/gtest.h>

#include <vector>

#include "odds_test_support.h"
#include "rules/roll_event_probability.h"
#include "state/game_state.h"
#include "state/probability_file.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

class RollEvents : public FreshGame {};

// The ways out of 36 of each code 2 to 89, as the roll statistics define the events.
const std::vector<int>& WaysOutOf36() {
    static const std::vector<int> ways = [] {
        std::vector<int> w(90, 0);
        const int totals[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
        for (int t = 2; t <= 12; ++t) w[t] = totals[t - 2];
        for (int code = 13; code <= 16; ++code) w[code] = 1;
        w[17] = 24, w[18] = 18, w[19] = 14, w[20] = 4, w[21] = 16;
        for (int code = 22; code <= 64; ++code) w[code] = 1;
        for (int code : {26, 31, 32, 37, 38, 45, 46, 47, 52, 53, 58, 59, 62}) w[code] = 2;
        w[65] = 12, w[66] = 6, w[67] = 12, w[68] = 12;
        const int pairs[] = {2, 4, 6, 8, 10, 3, 3, 8, 3};
        for (int code = 69; code <= 77; ++code) w[code] = pairs[code - 69];
        for (int code = 78; code <= 89; ++code) w[code] = 6;
        return w;
    }();
    return ways;
}

TEST_F(RollEvents, TrueDice) {
    for (int code = 2; code <= 89; ++code) {
        SCOPED_TRACE(code);
        EXPECT_DOUBLE_EQ(RollEventProbability(code, false), WaysOutOf36()[code] * 100.0 / 36);
    }
    EXPECT_DOUBLE_EQ(RollEventProbability(7, false), 100.0 / 6);
    EXPECT_EQ(RollEventProbability(18, false), 50);
}

TEST_F(RollEvents, CodesOutsideTheEvents) {
    for (bool table : {false, true}) {
        EXPECT_EQ(RollEventProbability(0, table), 100);
        EXPECT_EQ(RollEventProbability(1, table), 0);
        EXPECT_EQ(RollEventProbability(90, table), 0);
        EXPECT_EQ(RollEventProbability(-3, table), 0);
    }
}

TEST_F(RollEvents, TheDefaultTableShowsItsOwnRounding) {
    SetFairProbabilities();
    EXPECT_DOUBLE_EQ(RollEventProbability(7, true), 16.667);
    EXPECT_DOUBLE_EQ(RollEventProbability(2, true), 2.778);
    EXPECT_DOUBLE_EQ(RollEventProbability(78, true), 16.667);
    EXPECT_DOUBLE_EQ(RollEventProbability(89, true), 16.667);
    EXPECT_DOUBLE_EQ(RollEventProbability(26, true), 5.556);  // 1.3 either order
}

TEST_F(RollEvents, EachCodeReadsItsOwnCells) {
    // Pair a.b weighs 100 x a + b, so a sum of weights names the pairs it took.
    LoadTable(WeightsBy([](int a, int b) { return 100 * a + b; }));
    struct Expected {
        int code;
        std::vector<int> pairs;  // a x 10 + b
    };
    // clang-format off
    const std::vector<Expected> cases = {
        {13, {22}}, {14, {33}},     {15, {44}},     {16, {55}},     {22, {12}},     {23, {21}},
        {24, {13}}, {25, {31}},     {26, {13, 31}}, {27, {14}},     {28, {41}},     {29, {23}},
        {30, {32}}, {31, {14, 41}}, {32, {23, 32}}, {33, {15}},     {34, {51}},     {35, {24}},
        {36, {42}}, {37, {15, 51}}, {38, {24, 42}}, {39, {16}},     {40, {61}},     {41, {25}},
        {42, {52}}, {43, {34}},     {44, {43}},     {45, {16, 61}}, {46, {25, 52}}, {47, {34, 43}},
        {48, {26}}, {49, {62}},     {50, {35}},     {51, {53}},     {52, {26, 62}}, {53, {35, 53}},
        {54, {36}}, {55, {63}},     {56, {45}},     {57, {54}},     {58, {36, 63}}, {59, {45, 54}},
        {60, {46}}, {61, {64}},     {62, {46, 64}}, {63, {56}},     {64, {65}},
    };
    // clang-format on
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.code);
        int weight = 0;
        for (int pair : e.pairs) weight += 100 * (pair / 10) + pair % 10;
        EXPECT_DOUBLE_EQ(RollEventProbability(e.code, true), weight / 1000.0);
    }
    // Die faces: the first die's face f is 6 x 100 f + 21, the second's 2100 + 6 f.
    for (int face = 1; face <= 6; ++face) {
        EXPECT_DOUBLE_EQ(RollEventProbability(77 + face, true), (600 * face + 21) / 1000.0);
        EXPECT_DOUBLE_EQ(RollEventProbability(83 + face, true), (2100 + 6 * face) / 1000.0);
    }
}

TEST_F(RollEvents, TotalsFollowTheirOwnCellsAndPairsTheirs) {
    LoadTable(WeightsBy([](int, int) { return 2500; }));
    ProbabilityMatrix& m = gs().ProbMatrix;
    m.Weight(3, 1) = 9000;   // total 4's own cell; its pairs still add up to 7500
    m.Weight(12, 2) = 1234;  // die 1, face 1
    EXPECT_DOUBLE_EQ(RollEventProbability(4, true), 9.0);
    EXPECT_DOUBLE_EQ(RollEventProbability(71, true), (9000 + 7500) / 1000.0);  // 4 and 10
    // 4, 5, 6, 8, 9, 10: 9000 + 10000 + 12500 + 12500 + 10000 + 7500.
    EXPECT_DOUBLE_EQ(RollEventProbability(17, true), 61.5);
    EXPECT_DOUBLE_EQ(RollEventProbability(24, true), 2.5);  // the pair 1.3
    EXPECT_DOUBLE_EQ(RollEventProbability(13, true), 2.5);  // 2.2
    EXPECT_DOUBLE_EQ(RollEventProbability(78, true), 1.234);
}

}  // namespace
}  // namespace kv::test
