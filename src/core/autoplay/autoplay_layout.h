// The Auto-Play window's layout, worked out from the line height and the widths of its
// texts in the window's font: three columns (the players and the four switches; the
// winning panel above the losing panel; the working panel above the adjust panel),
// every size following from the texts, the designed margins kept.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "autoplay/autoplay_texts.h"

namespace kv {

struct LayoutBox {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const LayoutBox&, const LayoutBox&) = default;
};

struct AutoPlayMetrics {
    int lineHeight = 0;                              // a blank in the window's font
    std::function<int(std::string_view)> textWidth;  // a text in the window's font
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    int comboHeight = 0;  // the platform's drop-down height
    int panelBorder = 2;  // each side of a panel
    int playerEntries = 0;
    bool firstLoad = true;  // the working list ends 10 px above its buttons
    int buttonPadding = 8;  // a push button's caption margins, both sides
};

// The panels and their titles, in this order.
enum AutoPlayPanel : int {
    kWinningPanel = 0,
    kLosingPanel = 1,
    kWorkingPanel = 2,
    kAdjustPanel = 3
};

struct AutoPlayLayout {
    // The designed values in pixels.
    int leftMargin = 0, topMargin = 0;
    // In the window's inner area.
    LayoutBox lblPlayer, lstPlayer;
    std::array<LayoutBox, kAutoPlaySwitches> switches{};
    std::array<LayoutBox, 4> panels{}, titles{};
    // In the inner area of their panels.
    std::array<LayoutBox, 8> winning{}, losing{};
    std::array<LayoutBox, 3> adjustOptions{};
    std::array<LayoutBox, 2> operators{}, units{};  // rows 9 and 10
    std::array<LayoutBox, 4> amounts{};             // rows 9 to 12
    std::array<LayoutBox, kAutoPlayBiases> biases{};
    LayoutBox lstWork, cmdYes, cmdNo, cmdSelectAll, cmdDefault;
    int innerWidth = 0, innerHeight = 0;
};

// The layout for the captions. Every option panel is at least wide enough for every
// option of the two option columns, so that no option reaches past its panel, and the
// right column for every caption of the working list's buttons; the player column for
// every text of the player label.
AutoPlayLayout LayOutAutoPlay(const AutoPlayCaptions& captions, const AutoPlayMetrics& metrics);

// A panel's inner width and height.
int PanelInnerWidth(const LayoutBox& panel, const AutoPlayMetrics& metrics);
int PanelInnerHeight(const LayoutBox& panel, const AutoPlayMetrics& metrics);

}  // namespace kv
