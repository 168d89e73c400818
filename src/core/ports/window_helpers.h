// Shared window arithmetic: where a window goes on the screen, the lines of raised and
// sunken edges, text colours that contrast with a background, and captions shrunk to
// fit their controls. The windows draw and move; the numbers are worked out here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ports/input_port.h"
#include "ports/screen_port.h"

namespace kv {

// How PlaceFormOnScreen places a window.
enum PlacementMode : std::int32_t {
    KeepOnScreen = 0,    // a saved place, pulled back onto the work area
    CentreOnScreen = 1,  // centred on the work area
    CentreOnWindow = 2,  // centred over a reference window, kept on the work area
    FillWorkArea = 3,    // covering the work area
};

// A window's place and size in twips.
struct FormRect {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const FormRect&, const FormRect&) = default;
};

// What PlaceFormOnScreen needs to know of the window it places.
struct FormFacts {
    bool minimisedOrMaximised = false;
    float outerWidth = 0, outerHeight = 0;  // present outer size, twips
    int innerHeightPixels = 0;              // height of the inside, pixels
    FormRect reference;                     // the reference window (mode 2), twips
};

// The work area in twips.
FormRect WorkAreaTwips(const ScreenRect& workPixels, int twipsPerPixelX, int twipsPerPixelY);

// Works out the place of a window. `place` holds the caller's saved geometry on entry
// and the final place on return. Returns false (and leaves `place` alone) when the
// window is minimised or maximised: nothing is to be moved.
bool PlaceFormOnScreen(const FormFacts& form, PlacementMode mode, const FormRect& work,
                       int twipsPerPixelY, FormRect& place);

// A line of a bevel, from (x1, y1) to (x2, y2), in white or dark grey.
struct BevelLine {
    int x1, y1, x2, y2;
    std::uint32_t colour;  // 0x00BBGGRR
    friend bool operator==(const BevelLine&, const BevelLine&) = default;
};
inline constexpr std::uint32_t kBevelWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBevelDarkGrey = 0x808080;

// The raised one-pixel outline along the inner edge of a window w by h pixels.
std::vector<BevelLine> FormBorderLines(int w, int h);
// The rings around a rectangle: raised (white top and left) or sunken, depth rings
// outward, none for a depth of 0 or less. `frame` gives the window variant, whose
// bottom edges start one pixel further left.
std::vector<BevelLine> BevelLines(bool raised, int depth, int left, int width, int top, int height,
                                  bool frame);

// The screen pixel the mouse pointer is moved to so that it lands on a button: the
// window's place and outer size in twips, its inner size and the button's place and
// size in pixels. The frame counts as equally wide left and right, with all of its
// remaining height above the inside.
ScreenPoint ButtonSnapPoint(const FormRect& window, int innerWidth, int innerHeight, int buttonLeft,
                            int buttonTop, int buttonWidth, int buttonHeight, int twipsPerPixelX,
                            int twipsPerPixelY);

// Perceived brightness 0 to 255: 0.35 red + 0.55 green + 0.10 blue, rounded half to even.
int ColorBrightness(std::int32_t colour);
// White text on dark colours (brightness below 139), black on light ones.
std::int32_t ContrastColor(std::int32_t colour);

// A caption's font shrunk to fit its control: from the base size down to 4 points in
// steps of 0.5, bold above 7 points, until fits(size, bold) holds; the last size tried
// when none fits.
struct CaptionFont {
    double size;
    bool bold;
};
CaptionFont ShrinkCaptionFont(double baseSize, const std::function<bool(double, bool)>& fits);

}  // namespace kv
