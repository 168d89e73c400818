// The captions of the main window's menu items in German (not written yet).
#include "ui/menu_caption_table.h"

namespace kv {

extern const std::span<const MenuCaptionRow> kMenuCaptionsGerman = {};

}  // namespace kv
