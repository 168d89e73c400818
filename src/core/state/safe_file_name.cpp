/*
 * Turns a player name into a log path that stays in its folder. SessionsLogPath cleans the name,
 * joins it to the folder as given, and checks the result by text alone, without touching the disk.
 */
#include "state/safe_file_name.h"

#include <filesystem>

#include "runtime/cp1252.h"

namespace kv {

std::string SafeFileNameComponent(std::string_view name) {
    std::string out;
    for (const char ch : LowerCp1252Letters(name)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '/' || ch == '\\' || ch == '<' || ch == '>' ||
            ch == ':' || ch == '"' || ch == '|' || ch == '?' || ch == '*') {
            out += '_';
        } else {
            out += ch;
        }
    }
    // Searches afresh after each replacement: "..." becomes "_." and "...." becomes "__".
    for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.replace(at, 2, "_");
    if (!out.empty() && out.front() == '.') out.front() = '_';
    if (out.size() > kMaxFileNameComponent) {
        // Steps back over UTF-8 continuation bytes: if a two-byte letter fills bytes 99 and 100,
        // the cut moves from 100 to 99.
        std::size_t cut = kMaxFileNameComponent;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    if (out.empty()) out = "_";
    return out;
}

bool PathInsideFolder(const std::string& path, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(path).lexically_normal();
    fs::path dir = fs::path(folder).lexically_normal();
    // "logs/" has an empty last part, which must go before it can equal a file's parent "logs".
    if (!dir.empty() && dir.filename().empty()) dir = dir.parent_path();
    return file.has_filename() && file.parent_path() == dir;
}

std::string SessionsLogPath(const std::string& folder, std::string_view playerName) {
    std::string path = folder + SafeFileNameComponent(playerName) + ".slg";
    if (!PathInsideFolder(path, folder)) path = folder + "_.slg";
    return path;
}

}  // namespace kv
