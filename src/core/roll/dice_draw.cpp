#include "roll/dice_draw.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr std::int32_t kDrawRange = 100000;
// A redraw finds a cell with a chance of at least h / 100,000, h being the draws the
// widest reachable cell holds. After 40 * 100,000 / h redraws without a cell, a working
// source has a chance below e^-40 of getting there, so the source is taken as broken.
constexpr std::int64_t kRedrawFactor = 40;

// Int(n * u) for u in [0, 1), kept within 0 to n - 1 whatever u a source gave.
std::int32_t WholePart(double u, std::int32_t n) {
    const double scaled = std::floor(u * n);
    if (!(scaled >= 0.0)) return 0;  // also NaN
    return scaled >= n ? n - 1 : static_cast<std::int32_t>(scaled);
}

// Calls visit(weight, die1, die2) for the 36 pair cells in walk order until it returns
// true.
template <typename Visit>
void WalkPairCells(const ProbabilityMatrix& matrix, Visit visit) {
    for (int c = 2; c <= 7; ++c) {
        for (int r = c - 1; r <= 13 - c; ++r) {
            const std::int32_t die1 = r <= 6 ? c - 1 : c + r - 7;
            const std::int32_t die2 = r <= 6 ? r - c + 2 : 8 - c;
            if (visit(matrix.Weight(r, c), die1, die2)) return;
        }
    }
}

}  // namespace

std::int32_t DieFromUniform(double u) { return WholePart(u, 6) + 1; }

Dice DiceFromSingleUniform(double u) {
    const std::int32_t z = WholePart(u, 36);
    return {z - 6 * (z / 6) + 1, z / 6 + 1};
}

// The draws from 1 to 100000 that a cell holding the draws from + 1 to to takes.
std::int64_t DrawsHeld(std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(
        0, std::min<std::int64_t>(to, kDrawRange) - std::max<std::int64_t>(from, 0));
}

// The most draws from 1 to 100000 that one pair cell holds: 0 when no draw finds a cell.
std::int64_t WidestReachableCell(const ProbabilityMatrix& matrix) {
    std::int64_t sum = 0;
    std::int64_t widest = 0;
    WalkPairCells(matrix, [&](std::int32_t weight, std::int32_t, std::int32_t) {
        const std::int64_t previous = sum;
        sum += weight;
        widest = std::max(widest, DrawsHeld(previous, sum));
        return false;
    });
    return widest;
}

bool MatrixCanGiveDice(const ProbabilityMatrix& matrix) {
    std::int64_t sum = 0;
    bool can = false;
    WalkPairCells(matrix, [&](std::int32_t weight, std::int32_t, std::int32_t) {
        const std::int64_t previous = sum;
        sum += weight;
        can = DrawsHeld(previous, sum) > 0;
        return can;
    });
    return can;
}

bool PickDiceFromMatrix(const ProbabilityMatrix& matrix, std::int32_t& draw, UniformSource& redraw,
                        Dice& dice) {
    std::int64_t maxRedraws = -1;  // worked out at the first miss
    for (std::int64_t redraws = 0;; ++redraws) {
        std::int64_t sum = 0;
        bool found = false;
        WalkPairCells(matrix, [&](std::int32_t weight, std::int32_t die1, std::int32_t die2) {
            const std::int64_t previous = sum;
            sum += weight;
            if (previous < draw && draw <= sum) {
                dice = {die1, die2};
                found = true;
            }
            return found;
        });
        if (found) return true;
        if (maxRedraws < 0) {
            const std::int64_t widest = WidestReachableCell(matrix);
            if (widest == 0) return false;
            maxRedraws = kRedrawFactor * kDrawRange / widest;
        }
        if (redraws == maxRedraws) return false;
        draw = WholePart(redraw.Next(), kDrawRange) + 1;
    }
}

std::int32_t GeneratorForRoll(std::int32_t rngType, std::int64_t sessionRollCount) {
    const bool odd = (sessionRollCount & 1) != 0;
    if (rngType == 6) return odd ? 1 : 5;
    if (rngType == 7) return odd ? 2 : 4;
    return rngType;
}

DiceDraw DrawGeneratorDice(RandomGenerators& generators, const DiceDrawRequest& request,
                           std::int32_t& lcgSeed, UniformSource& redraw) {
    DiceDraw result;
    if (request.rngType < kFirstRngType || request.rngType > kLastRngType) return result;
    if (request.matrix && !MatrixCanGiveDice(*request.matrix)) {
        result.status = DiceDrawStatus::TableRefused;
        return result;
    }
    const std::int32_t kind = GeneratorForRoll(request.rngType, request.sessionRollCount);
    // One uniform value of the generator that draws (not used by generator 3).
    const auto uniform = [&]() -> double {
        switch (kind) {
            case 2:
                return generators.randomMT();
            case 4:
                return generators.Ran2(1);
            case 5:
                return generators.Ran1(1);
            default:
                return generators.genrand_real2();  // 1 and 8
        }
    };
    Dice& dice = result.dice;
    if (request.matrix) {
        std::int32_t draw = 0;
        if (kind == 3) {
            draw = LcgRandom(lcgSeed, kDrawRange);
        } else if (kind == 4 || kind == 5) {
            // These two round where the others take the whole part: 1 to 100001.
            draw = static_cast<std::int32_t>(std::nearbyint(kDrawRange * uniform())) + 1;
        } else {
            draw = WholePart(uniform(), kDrawRange) + 1;
        }
        if (!PickDiceFromMatrix(*request.matrix, draw, redraw, dice)) {
            result.status = DiceDrawStatus::TableRefused;
            return result;
        }
    } else if (kind == 8) {
        dice = DiceFromSingleUniform(uniform());
    } else if (kind == 3) {
        dice.Die1 = LcgRandom(lcgSeed, 6);
        dice.Die2 = LcgRandom(lcgSeed, 6);
    } else {
        dice.Die1 = DieFromUniform(uniform());
        dice.Die2 = DieFromUniform(uniform());
    }
    result.status = DiceDrawStatus::Drawn;
    return result;
}

std::string GeneratorSourceText(std::int32_t rngType, bool probMatrixActive,
                                std::string_view probFileName) {
    std::string text = " from RNG #" + std::to_string(rngType);
    if (!probMatrixActive) return text;
    if (probFileName.empty()) return text + " using untitled probability matrix";
    return text + " using probability matrix: " + std::string(probFileName);
}

}  // namespace kv
