// The numbered messages of the program in six languages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ports/language.h"

namespace kv {

// The shared values that some messages join in, and the message box fields that two
// of them fill in. The caller points these at the game state at the moment of the call;
// the views may look into the strings written, since the text is read before anything
// is written.
struct LangTextShared {
    std::string_view inputText;           // message 9: the new player's name
    std::string_view msgText;             // messages 15, 16, 39, 41
    std::string_view selectedPlayerName;  // message 17: name of the selected seat
    std::string_view passLineBetName;     // message 20: display name of the Pass Line bet
    std::string_view comeBetName;         // messages 22, 23: display name of the Come bet
    // Message 39 sets the title, message 155 the whole prompt; null leaves them alone.
    std::string* msgTextOut = nullptr;
    std::string* msgTitleOut = nullptr;
};

// The text of message `number` in `language`. A number without a message or a
// language outside 0..5 gives "" and writes nothing; there is no fallback to English.
std::string LangText(LanguageId language, std::int32_t number, const LangTextShared& shared);

// Every message number, ascending.
std::span<const std::int32_t> LangTextNumbers();

}  // namespace kv
