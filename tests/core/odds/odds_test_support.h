// Small helpers shared by the tests of the bet figures: payoff rows, loaded-dice tables
// built from a weight per ordered pair, and the dice chances those tables stand for.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::test {

// Won and stake as given ("7 to 6" is 7, 6).
template <std::size_t Rows>
void SetPayoff(PayoffTable<Rows>& table, int row, double won, double stake) {
    table(WonAmount, row) = Money::FromDouble(won);
    table(StakeAmount, row) = Money::FromDouble(stake);
}

// Weight per ordered pair (die1, die2), in hundred-thousandths.
using PairWeights = std::array<std::array<int, 7>, 7>;

inline int StoredColumn(int die1, int die2) {
    const int total = die1 + die2;
    return 2 + die1 - (total - 6 > 1 ? total - 6 : 1);
}

// Writes the pair weights into the loaded-dice table, with every total cell and die
// face the sum of its pairs, and switches the table on.
inline void LoadTable(const PairWeights& w) {
    ProbabilityMatrix& m = gs().ProbMatrix;
    std::array<std::int64_t, 13> totals{}, die1{}, die2{};
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            totals[a + b] += w[a][b];
            die1[a] += w[a][b];
            die2[b] += w[a][b];
        }
    }
    // Sums of odd weights are held to what a cell can store.
    auto cell = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    for (int row = 1; row <= 13; ++row)
        for (int column = 1; column <= 7; ++column) m.Weight(row, column) = 0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) m.Weight(a + b - 1, StoredColumn(a, b)) = w[a][b];
        m.Weight(12, 1 + a) = cell(die1[a]);
        m.Weight(13, 1 + a) = cell(die2[a]);
    }
    for (int total = 2; total <= 12; ++total) m.Weight(total - 1, 1) = cell(totals[total]);
    gs().ProbMatrixActive = -1;
}

inline PairWeights WeightsBy(const std::function<int(int, int)>& weight) {
    PairWeights w{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) w[a][b] = weight(a, b);
    return w;
}

// A seven-heavy table that adds up to 100000: the sevens weigh 20000 together (fair
// 16667), the other pairs 2600 or 2700, so every other total is lighter than fair.
inline PairWeights SevenHeavyWeights() {
    return WeightsBy([](int a, int b) {
        if (a + b == 7) return a <= 4 ? 3500 : 3000;
        return (a + 2 * b) % 3 == 0 ? 2600 : 2700;
    });
}

// The chance of each total (2 to 12) under pair weights.
inline std::array<double, 13> TotalChances(const PairWeights& w) {
    std::array<double, 13> p{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) p[a + b] += w[a][b] / 100000.0;
    return p;
}

inline std::array<double, 13> FairTotalChances() {
    std::array<double, 13> p{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) p[a + b] += 1.0 / 36.0;
    return p;
}

}  // namespace kv::test
