// Dice roll files: one byte per roll, die 1 in bits 2 to 4 and die 2 in bits 5 to 7,
// record n (from 1) holding roll n; no header. The file named DiceRollFileName stays
// open between calls: recording writes through a buffer and playback reads through
// one, so a roll costs no system call; UpdateDiceRollFile puts it all on disk. A write
// that the disk does not take whole (full, or a file-size limit) drops the rolls that
// did not reach it: the file's length and the counters RollFileNextRoll,
// RollFileLastRoll and RollFileAnchor are then those of the rolls the file holds, and
// the file never holds a gap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// The most rolls a dice roll file may hold (the roll counters are 32-bit and count
// one past the last roll).
inline constexpr std::int64_t kMaxDiceRolls = 2147483646;

// The byte of a roll: die 2 * 32 + die 1 * 4.
std::uint8_t DiceRollByte(std::int32_t die1, std::int32_t die2);
// The two dice a byte holds (either may lie outside 1 to 6 for a bad byte).
std::int32_t DiceRollByteDie1(std::uint8_t byte);
std::int32_t DiceRollByteDie2(std::uint8_t byte);
// Both faces lie in 1 to 6 (the test a roll passes before it is played).
bool IsPlayableDiceRollByte(std::uint8_t byte);

// The acceptance test of a file opened as a dice roll file: every byte has bits 0 and 1
// clear (an empty file passes). False for a file that cannot be read, and for anything
// that is not a regular file (a pipe or a device never ends).
bool CheckDiceRollFile(const std::string& path);

// Record `record` (from 1) of the dice roll file DiceRollFileName; nothing when it lies
// beyond the end of the file. A file that cannot be opened raises the run-time error.
std::optional<std::uint8_t> ReadDiceRollRecord(std::int32_t record);
// Writes a roll at record `record` (from 1) of DiceRollFileName: a record inside the
// file is replaced, one past its end (or beyond, for a file shortened elsewhere) is
// appended as the next record. Returns the record written; a failure raises (a
// read-only file: "... is read-only").
std::int32_t WriteDiceRollRecord(std::int32_t record, std::uint8_t byte);
// The number of rolls of DiceRollFileName, pending writes included; 0 without a file.
std::int64_t DiceRollFileLength();
// Opens DiceRollFileName, making it empty when it does not exist; its number of rolls.
// (The other calls never make a missing file: a file removed from under the program is
// not brought back by reading it.)
std::int64_t OpenNewOrExistingDiceRollFile();
// Writes everything pending to disk (the file stays open). A failure raises.
void UpdateDiceRollFile();
// Writes what is pending and closes the file (a later call opens it again). A failed
// write is recorded in LastErrorText; the file is closed all the same.
void CloseDiceRollFile();

// For tests: the disk takes `writes` more bytes of the dice roll file, then every write
// fails as on a full disk (negative: never).
void FailDiceRollWritesAfter(std::int64_t writes);

}  // namespace kv
