// The screen: its work area (without panels and task bars), its size, and the twips
// per pixel of the display (15 at 96 dots per inch).
#pragma once

namespace kv {

struct ScreenRect {
    int left = 0;  // pixels
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

enum class MousePointer { Default, Hourglass };

class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    virtual ScreenRect WorkArea() const { return {0, 0, 1024, 738}; }
    virtual ScreenRect ScreenSize() const { return {0, 0, 1024, 768}; }
    virtual int TwipsPerPixelX() const { return 15; }
    virtual int TwipsPerPixelY() const { return 15; }
    // The pointer over the program's windows (an hourglass while a long job runs).
    virtual void SetMousePointer(MousePointer /*pointer*/) {}
};

}  // namespace kv
