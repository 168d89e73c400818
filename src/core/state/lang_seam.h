// SEAM (removed when the language texts are merged): the English texts of the
// numbered messages the seats and files use, in place of LangText.
#pragma once

#include <string>

namespace kv::seam {

// LangText(language, number): "" for a language outside 0 to 5. The texts that splice
// in a value take it from MsgText (15, 16) or InputText (9, 41).
std::string LangText(int language, int number);

}  // namespace kv::seam
