// The game file: 430 fixed records of 256 bytes, a block of 467 records for every
// seated player in seat order, then the bet-change list, 25 rows to a record.
// Reading a game calls the payoff and working-state rules, and opening one then reopens
// its scripts, logs and generator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

inline constexpr const char* kGameFileHeader = "Kestrova Pro Game File, Data Format 2.4d";
inline constexpr int kFixedRecords = 430;
inline constexpr int kSeatBlockRecords = 467;
// The largest file the writer makes: eight seats and a full bet-change list. Reading
// stops there; anything after it is never looked at.
inline constexpr std::size_t kLargestGameFile = 256u * (430 + 8 * 467 + 80);

// Writes the whole game to path (trimmed in the caller's variable) through a
// temporary file renamed over the old one. Raises on failure; the old file, the
// caption, GameFileName and GameChanged are then as they were.
void SaveGame(std::string& path);
// The bytes SaveGame writes for the current game, without its other effects.
std::vector<unsigned char> GameFileBytes();

// Reads a game file back. True when the whole file was read and checked and the game
// is now the file's; false after a message, with the current game exactly as it was.
bool OpenGame(const std::string& path);
// The same over the bytes of a file; path names it (caption, messages, default game).
bool OpenGameBytes(std::vector<unsigned char> bytes, const std::string& path);

}  // namespace kv
