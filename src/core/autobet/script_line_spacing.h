// The standard spacing of an auto-bet script line, and the display names of function and
// variable codes that the compiler's error texts use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kv::autobet {

// One space around operators, none inside brackets, numbers in their plain form, the
// two-character comparisons joined, "go to" and "end if" joined. Strings and comments
// stay as typed.
void SpaceScriptLine(std::string& Line);

// The function's name in double quotes; "" for a code not in the table.
std::string FunctionDisplayName(std::int32_t FunctionCode);

// The variable's name in double quotes ("Variable" for a code not in the table). Bets 1 to
// 93 are named by betName (the game's bet names).
std::string VariableDisplayName(std::int32_t VariableCode,
                                const std::function<std::string(int)>& betName);

}  // namespace kv::autobet
