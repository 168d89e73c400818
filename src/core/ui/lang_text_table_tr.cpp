// The numbered message texts in Turkish (not written yet).
#include "ui/lang_text_table.h"

namespace kv {

extern const LangTextLanguage kLangTextTurkish = {};

}  // namespace kv
