// The loaded-dice probability matrix and the probability file: a header record and
// the 224 values of the matrix, all flags first, then all weights, each half column
// by column and within a column row by row; 1,280 bytes.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace kv {

inline constexpr const char* kProbabilityFileHeader = "Kestrova Probability File, Data Format 4.6";

// Writes the fair weights into the matrix; flags and other cells are kept.
void SetFairProbabilities();

// A name without "/" names a file in the program folder.
std::string ProbabilityFilePath(const std::string& path);

// Reads the file into the matrix: -1 when read, 0 when refused (another header, or a
// file too short to hold the matrix), in which case nothing has changed and, unless
// Hyper-Drive runs or tellRefusal is false, the user is told. Raises "File not found"
// when there is no such file.
int LoadProbabilityFile(const std::string& path, bool tellRefusal = true);
// The same over the bytes of a file (path only names it in the message).
int LoadProbabilityBytes(std::vector<unsigned char> bytes, const std::string& path,
                         bool tellRefusal = true);
// Writes the matrix to path, replacing the file whole; raises on failure, in which
// case ProbFileName and ProbChanged keep their values. With onlyOverProbabilityFile
// an existing file that is not a probability file is never replaced.
void SaveProbabilityFile(const std::string& path, bool onlyOverProbabilityFile = false);
// True when the path's last 11 characters, trimmed and lower-cased, read "default.prb":
// the start-up default, which is never saved over without asking for a name.
bool IsDefaultProbabilityFile(const std::string& path);
// True when the file exists and carries the probability file header.
bool IsProbabilityFile(const std::string& path);
// The file's bytes for the matrix.
std::vector<unsigned char> ProbabilityFileBytes(const ProbabilityMatrix& matrix);

}  // namespace kv
