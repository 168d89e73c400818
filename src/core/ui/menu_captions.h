// The captions of the main table window's menu items in six languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/language.h"

namespace kv {

inline constexpr int kViewCount = 10;  // mnuSaveView(0..9), mnuRestoreView(0..9)

// One menu item (by control name, and element for a control array; -1 for a single
// item) with its caption.
struct MenuCaption {
    std::string_view item;
    int index;
    std::string caption;
};

// Every captioned menu item of the main window in menu order, the view families
// item 0 to 9, with its caption in `language`. Empty for a language outside 0..5,
// so that applying the list leaves the menus as they were.
std::vector<MenuCaption> MenuCaptions(LanguageId language);

// The caption of one menu item in `language`; "" for an unknown item, an element
// outside its array or a language outside 0..5.
std::string MenuCaptionOf(LanguageId language, std::string_view item, int index = -1);

// A view item's caption: the word, the digit, a TAB, the key hint and the digit again
// ("View &" 7 "Shift+" gives "View &7\tShift+7"); "" for a view outside 0..9.
std::string ViewCaption(std::string_view word, int view, std::string_view keyHint);

}  // namespace kv
