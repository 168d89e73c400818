// Private fonts: a font file loaded for this program only.
#pragma once

#include <string>

namespace kv {

class FontPort {
public:
    virtual ~FontPort() = default;

    // Loads the font file; true when at least one font was added.
    virtual bool LoadPrivateFont(const std::string& /*path*/) { return false; }
};

}  // namespace kv
