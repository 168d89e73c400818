// The configuration window's messages in the languages other than English, one
// function per language: the text of message `number`, "" when it has none. Messages
// with a title store it in MsgTitle, as the English ones do.
#pragma once

#include <string>

namespace kv {

std::string SpanishConfigureMessage(int number);
std::string GermanConfigureMessage(int number);
std::string FrenchConfigureMessage(int number);
std::string TurkishConfigureMessage(int number);
std::string ItalianConfigureMessage(int number);

// Stores `title` in MsgTitle and gives back `text`.
std::string Titled(const char* title, std::string text);
// The inserted value (MsgText), the Fire bet's name, the chosen player's name and the
// generator number as the messages insert them.
std::string Inserted();
std::string FireName();
std::string ConfigurePlayerName();
std::string RngNumber();

}  // namespace kv
