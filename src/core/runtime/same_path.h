// Whether two paths name one file.
#pragma once

#include <string>

namespace kv {

// Two paths naming one file: equal as written, or equal once made canonical.
bool SamePath(const std::string& a, const std::string& b);
// The same, or equal but for the letter case (a file system that ignores it, such as a
// memory stick's, takes both for one file).
bool SamePathIgnoringCase(const std::string& a, const std::string& b);

}  // namespace kv
