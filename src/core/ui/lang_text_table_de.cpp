// The numbered message texts in German (not written yet).
#include "ui/lang_text_table.h"

namespace kv {

extern const LangTextLanguage kLangTextGerman = {};

}  // namespace kv
