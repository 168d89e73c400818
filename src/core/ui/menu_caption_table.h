// Storage of the main window's menu captions: one table per language, in
// menu_caption_table_<xx>.cpp, every table listing the same items in menu order.
#pragma once

#include <span>
#include <string_view>

namespace kv {

// `index` is -1 for a single item and the element for the status-box arrays. The two
// view families (mnuSaveView, mnuRestoreView) have one row each whose caption is the
// word in front of the view digit, access key mark included ("View &").
struct MenuCaptionRow {
    std::string_view item;
    int index;
    std::string_view caption;
};

extern const std::span<const MenuCaptionRow> kMenuCaptionsEnglish;
extern const std::span<const MenuCaptionRow> kMenuCaptionsSpanish;
extern const std::span<const MenuCaptionRow> kMenuCaptionsGerman;
extern const std::span<const MenuCaptionRow> kMenuCaptionsFrench;
extern const std::span<const MenuCaptionRow> kMenuCaptionsTurkish;
extern const std::span<const MenuCaptionRow> kMenuCaptionsItalian;

}  // namespace kv
