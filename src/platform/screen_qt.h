// The screen on Qt.
#pragma once

#include "ports/screen_port.h"

namespace kv {

class QtScreenPort : public ScreenPort {
public:
    ~QtScreenPort() override;
    ScreenRect WorkArea() const override;
    ScreenRect ScreenSize() const override;
    // Qt's pixels are device-independent (96 to the inch, scaled by the screen's
    // pixel ratio), so a pixel is always 15 twips.
    int TwipsPerPixelX() const override { return 15; }
    int TwipsPerPixelY() const override { return 15; }
    void SetMousePointer(MousePointer pointer) override;

private:
    bool overridden_ = false;
};

}  // namespace kv
