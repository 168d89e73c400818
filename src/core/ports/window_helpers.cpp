/*
 * Works out window places, edge lines, text colours and caption sizes as plain numbers, keeping no
 * state and drawing nothing. Window places are in twips while inner sizes, buttons and edge lines
 * are in pixels, so the twips per pixel link the two. PlaceFormOnScreen expects its work area in
 * twips, as WorkAreaTwips gives it.
 */
#include "ports/window_helpers.h"

#include <cmath>

namespace kv {

FormRect WorkAreaTwips(const ScreenRect& workPixels, int twipsPerPixelX, int twipsPerPixelY) {
    const float tx = static_cast<float>(twipsPerPixelX), ty = static_cast<float>(twipsPerPixelY);
    return {static_cast<float>(workPixels.left) * tx, static_cast<float>(workPixels.top) * ty,
            static_cast<float>(workPixels.width) * tx, static_cast<float>(workPixels.height) * ty};
}

bool PlaceFormOnScreen(const FormFacts& form, PlacementMode mode, const FormRect& work,
                       int twipsPerPixelY, FormRect& place) {
    if (form.minimisedOrMaximised) return false;
    // The part of the outer height that isn't the inside, in twips. It is both the least height
    // accepted and the strip kept above the bottom of the work area.
    const float frame =
        std::nearbyint(form.outerHeight - static_cast<float>(form.innerHeightPixels) *
                                              static_cast<float>(twipsPerPixelY));
    const float workRight = work.left + work.width, workBottom = work.top + work.height;
    FormRect p = place;
    // A place narrower than 960 twips or lower than the frame is dropped whole, position included,
    // for the present size at 0, 0.
    if (p.width < 960 || p.height < frame) {
        p = {0, 0, form.outerWidth, form.outerHeight};
        if (p.width < 960) p.width = 960;
        if (p.height < frame) p.height = frame;
    }
    switch (mode) {
        case KeepOnScreen:
            if (p.top < work.top) p.top = work.top;
            if (p.top > workBottom - frame) p.top = workBottom - frame;
            // Keeps 400 twips in reach sideways: on a work area from 0 to 15360, a window 3000
            // wide may have its left from -2600 to 14960.
            if (p.left + p.width - 400 < work.left) p.left = work.left - p.width + 400;
            if (p.left > workRight - 400) p.left = workRight - 400;
            break;
        case CentreOnScreen:
            p.top = work.top + (work.height - p.height) / 2;
            p.left = work.left + (work.width - p.width) / 2;
            break;
        case CentreOnWindow:
            p.top = form.reference.top + (form.reference.height - p.height) / 2;
            p.left = form.reference.left + (form.reference.width - p.width) / 2;
            // The left and top checks come after the right and bottom ones, so a window larger
            // than the work area keeps its top left corner on it.
            if (p.left + p.width > workRight) p.left = workRight - p.width;
            if (p.left < work.left) p.left = work.left;
            if (p.top + p.height > workBottom) p.top = workBottom - p.height;
            if (p.top < work.top) p.top = work.top;
            break;
        case FillWorkArea:
            p = work;
            break;
    }
    place = p;
    return true;
}

std::vector<BevelLine> FormBorderLines(int w, int h) {
    return {{0, h - 2, 0, 0, kBevelWhite},
            {0, 0, w - 1, 0, kBevelWhite},
            {w - 1, 0, w - 1, h - 1, kBevelDarkGrey},
            {w - 1, h - 1, 0, h - 1, kBevelDarkGrey}};
}

std::vector<BevelLine> BevelLines(bool raised, int depth, int left, int width, int top, int height,
                                  bool frame) {
    std::vector<BevelLine> lines;
    if (depth <= 0) return lines;
    const std::uint32_t first = raised ? kBevelDarkGrey : kBevelWhite;
    const std::uint32_t second = raised ? kBevelWhite : kBevelDarkGrey;
    for (int k = 0; k < depth; ++k) {
        // With left and top 10 and width and height 20, ring 0 runs from 9 to 30 both ways, and
        // each further ring lies one pixel outside the last.
        const int bottom = top + height + k, right = left + width + k;
        const int startX = frame ? left - k - 1 : left - k;
        lines.push_back({startX, bottom, right, bottom, first});
        lines.push_back({right, bottom, right, top - k - 1, first});
        lines.push_back({right, top - k - 1, left - k - 1, top - k - 1, second});
        lines.push_back({left - k - 1, top - k - 1, left - k - 1, bottom, second});
    }
    return lines;
}

ScreenPoint ButtonSnapPoint(const FormRect& window, int innerWidth, int innerHeight, int buttonLeft,
                            int buttonTop, int buttonWidth, int buttonHeight, int twipsPerPixelX,
                            int twipsPerPixelY) {
    const double tx = twipsPerPixelX > 0 ? twipsPerPixelX : 15;
    const double ty = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
    // A window at 1500 and 3000 wide is 100 and 200 pixels at 15 twips each; with an inner width
    // of 190, a button at 10 and 40 wide gives 100 + 10 + 20 + 5 = 135.
    const double x =
        window.left / tx + buttonLeft + buttonWidth / 2.0 + (window.width / tx - innerWidth) / 2.0;
    const double y =
        window.top / ty + buttonTop + (window.height / ty - innerHeight) + buttonHeight / 2.0;
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

int ColorBrightness(std::int32_t colour) {
    // Red is in the lowest byte and blue in the third.
    const double r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return static_cast<int>(std::nearbyint(g * 0.55 + r * 0.35 + b * 0.10));
}

std::int32_t ContrastColor(std::int32_t colour) {
    // Mid grey 0x808080 has brightness 128, so it gets white text.
    return ColorBrightness(colour) < 139 ? 0xFFFFFF : 0;
}

CaptionFont ShrinkCaptionFont(double baseSize, const std::function<bool(double, bool)>& fits) {
    CaptionFont font{baseSize, baseSize > 7};
    // A base size below 4 skips the loop and is returned as it is, without fits being called.
    for (double size = baseSize; size >= 4; size -= 0.5) {
        font = {size, size > 7};
        if (fits(font.size, font.bold)) break;
    }
    return font;
}

}  // namespace kv
