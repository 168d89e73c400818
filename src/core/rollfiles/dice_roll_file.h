// Dice roll files: one byte per roll, die 1 in bits 2 to 4 and die 2 in bits 5 to 7,
// record n (from 1) holding roll n; no header. The roll routine records into the open
// file and plays it back through these calls; the dice roll files window and its
// commands build on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// The byte of a roll: die 2 * 32 + die 1 * 4.
std::uint8_t DiceRollByte(std::int32_t die1, std::int32_t die2);
// The two dice a byte holds (either may lie outside 1 to 6 for a bad byte).
std::int32_t DiceRollByteDie1(std::uint8_t byte);
std::int32_t DiceRollByteDie2(std::uint8_t byte);

// Record `record` (from 1) of the dice roll file DiceRollFileName; nothing when it lies
// beyond the end of the file. A file that cannot be opened raises the run-time error.
std::optional<std::uint8_t> ReadDiceRollRecord(std::int32_t record);
// Writes record `record` (from 1) of DiceRollFileName, extending the file with zero
// bytes when it lies beyond the end.
void WriteDiceRollRecord(std::int32_t record, std::uint8_t byte);
// Closes the file the calls above keep open (a later call opens it again).
void CloseDiceRollFile();

}  // namespace kv
