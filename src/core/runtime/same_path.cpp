/*
 * Compares two paths as text first and asks the file system only when the texts differ.
 */
#include "runtime/same_path.h"

#include <filesystem>
#include <system_error>

#include "runtime/cp1252.h"

namespace kv {

namespace fs = std::filesystem;

bool SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    // A path that cannot be resolved counts as different; nothing is raised.
    return !ea && !eb && ca == cb;
}

bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
    if (SamePath(a, b)) return true;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    // A path that cannot be resolved is compared as written, so it can still match but for case.
    return LowerCp1252Letters(ea ? a : ca.string()) == LowerCp1252Letters(eb ? b : cb.string());
}

}  // namespace kv
