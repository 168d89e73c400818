// The numbered message texts in French (not written yet).
#include "ui/lang_text_table.h"

namespace kv {

extern const LangTextLanguage kLangTextFrench = {};

}  // namespace kv
