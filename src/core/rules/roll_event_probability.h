// The chance of a roll event, as the roll statistics count it.
#pragma once

namespace kv {

// The probability in percent (0 to 100) that one roll shows the event EventCode (2 to
// 89; 0 is every roll and gives 100): with true dice, or by the weights of the
// loaded-dice table as they stand (the total and die-face cells are read as stored,
// not added up from the pairs). Any other code gives 0.
double RollEventProbability(int EventCode, bool UseProbabilityTable);

}  // namespace kv
