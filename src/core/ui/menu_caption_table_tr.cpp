// The captions of the main window's menu items in Turkish (not written yet).
#include "ui/menu_caption_table.h"

namespace kv {

extern const std::span<const MenuCaptionRow> kMenuCaptionsTurkish = {};

}  // namespace kv
