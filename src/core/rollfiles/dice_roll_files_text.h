// The texts of the dice roll files window in the six interface languages: the captions
// of its menus and controls by control name, and its messages by number 1 to 25.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Message `number` (1 to 25) in `language` (0 to 5); an empty text for any other number
// or language. Text 8 carries `msgText` (the number of rolls to be printed).
std::string DiceRollFilesText(std::int32_t language, std::int32_t number,
                              std::string_view msgText = {});
// The caption of a control ("mnuFile", "cmdAltKeys(1)", "mnuFontSize(0)"), or an empty
// text for a control the language table does not name.
std::string DiceRollFilesCaption(std::int32_t language, std::string_view control);

}  // namespace kv
