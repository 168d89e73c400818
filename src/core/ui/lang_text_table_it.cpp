// The numbered message texts in Italian (not written yet).
#include "ui/lang_text_table.h"

namespace kv {

extern const LangTextLanguage kLangTextItalian = {};

}  // namespace kv
