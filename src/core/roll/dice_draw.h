// The dice from a generator: fair dice, or drawn through the loaded-dice table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "roll/random_generators.h"
#include "roll/runtime_random.h"
#include "state/game_state.h"  // ProbabilityMatrix

namespace kv {

struct Dice {
    std::int32_t Die1 = 0;
    std::int32_t Die2 = 0;
    friend bool operator==(const Dice&, const Dice&) = default;
};

// A die from one uniform value u in [0, 1): Int(6u) + 1.
std::int32_t DieFromUniform(double u);

// Both dice from one uniform value (generator 8): Z = Int(36u), die 1 = Z mod 6 + 1,
// die 2 = Int(Z / 6) + 1.
Dice DiceFromSingleUniform(double u);

// Whether some draw from 1 to 100000 finds a cell of the table (the weights of the
// 36 pairs reach at least 1, and a cell of positive weight starts below 100000). A table
// that fails this would redraw for ever and is refused.
bool MatrixCanGiveDice(const ProbabilityMatrix& matrix);

// The loaded-dice draw: walks the 36 pair cells column by column (2 to 7), each column
// through rows column - 1 to 13 - column, with a running sum of the weights, and takes
// the first cell whose share holds draw. When no cell does, draw becomes Int(100000u) + 1
// with u from redraw and the walk starts again. draw returns the value that gave the dice.
// Returns false (dice untouched) for a table that MatrixCanGiveDice refuses, or when
// the redraws miss 40 * 100,000 / h times running, h being the most draws one cell
// holds: a working source does that with a chance below e^-40, a stuck one at once.
bool PickDiceFromMatrix(const ProbabilityMatrix& matrix, std::int32_t& draw, UniformSource& redraw,
                        Dice& dice);

enum class DiceDrawStatus {
    Drawn,         // the dice are set
    NoGenerator,   // RngType outside 1 to 8: no dice, nothing drawn
    TableRefused,  // the loaded-dice table cannot give dice: nothing drawn
};

struct DiceDrawRequest {
    std::int32_t rngType = 0;
    // The rolls of the session before this one; generators 6 and 7 choose by it.
    std::int64_t sessionRollCount = 0;
    // The loaded-dice table when it is active, else nullptr for fair dice.
    const ProbabilityMatrix* matrix = nullptr;
};

struct DiceDraw {
    DiceDrawStatus status = DiceDrawStatus::NoGenerator;
    Dice dice;
};

// The dice of one roll from the generator rngType. lcgSeed is the game's state of
// generator 3; redraw is the stream for the loaded-dice table's redraws.
DiceDraw DrawGeneratorDice(RandomGenerators& generators, const DiceDrawRequest& request,
                           std::int32_t& lcgSeed, UniformSource& redraw);

// The generator that actually draws for rngType on this roll: 6 is 1 on odd counts and
// 5 on even ones, 7 is 2 on odd and 4 on even; the others are themselves.
std::int32_t GeneratorForRoll(std::int32_t rngType, std::int64_t sessionRollCount);

// The source text of a generator's roll in the events log: " from RNG #" and the
// generator, then " using probability matrix: " and the file, or " using untitled
// probability matrix" without one, when the loaded-dice table is active.
std::string GeneratorSourceText(std::int32_t rngType, bool probMatrixActive,
                                std::string_view probFileName);

}  // namespace kv
