// The ten tabs of the configuration window: their names with the letter that Alt
// selects, in the six languages, and where a click on the two rows of tabs lands.
#pragma once

#include <string>

namespace kv {

inline constexpr int kConfigureTabCount = 10;

struct TabCaption {
    const char* name;  // UTF-8
    int altKeyPos;     // 1-based position of the underlined letter (in characters)
};

// The caption of tab `tab` (0 to 9) in `language` (0 to 5; any other language gives
// English).
const TabCaption& ConfigureTabCaption(int language, int tab);

// The letter of a tab's name at its Alt-key position, as UTF-8.
std::string TabAltLetter(int language, int tab);

// The name split around its Alt-key letter: before, the letter, after (UTF-8).
struct TabNameParts {
    std::string before, letter, after;
};
TabNameParts SplitTabName(int language, int tab);

// The tab under the point (x, y) of the window, in pixels, for tabs `tabWidth` wide
// and `tabHeight` high and the current tab `currentTab`; -1 when the point lies on no
// tab. The back row begins 8 pixels further right than the front row, which holds the
// current tab's group of five.
int ConfigureTabAt(double x, double y, int tabWidth, int tabHeight, int currentTab);

// A stored tab outside 0 to 9 opens the first page.
inline int ValidConfigureTab(int tab) { return tab >= 0 && tab < kConfigureTabCount ? tab : 0; }

}  // namespace kv
