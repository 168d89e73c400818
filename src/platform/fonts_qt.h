// Private fonts on Qt.
#pragma once

#include "ports/font_port.h"

namespace kv {

class QtFontPort : public FontPort {
public:
    bool LoadPrivateFont(const std::string& path) override;
};

}  // namespace kv
