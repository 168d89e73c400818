// The dice of a roll, from the first source that has them: the roll pad, the pop-up
// roll file, the playback of the dice roll file, else the generator in use (through the
// loaded-dice table when it is active). Writes the roll's line in the events log.
#pragma once

#include <string>

namespace kv {

enum class DiceSourceResult {
    Rolled,       // Die1 and Die2 are set
    PassEnded,    // no roll: a bad or ended roll file, a pop-up file without two dice, or a
                  // loaded-dice table that cannot give dice
    RoutineEnds,  // no generator
};

DiceSourceResult TakeDice();

// The roll's events-log line: " Roll #" n ":  " total " (" die1 "." die2 ")" source.
std::string RollLine(int rollNumber, int die1, int die2, const std::string& source);

inline constexpr const char* kEndOfRollFile = "Stopped due to end of Dice Roll File reached.";
inline constexpr const char* kRollFileValueOut =
    "Stopped due to Dice Roll File value out of limits.";

}  // namespace kv
