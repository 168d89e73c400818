// The numbered messages in the game's current language, with the values they join in
// taken from the game state (InputText, MsgText, the selected player's name, ...).
#pragma once

#include <cstdint>
#include <string>

namespace kv {

std::string GameLangText(std::int32_t number);

}  // namespace kv
