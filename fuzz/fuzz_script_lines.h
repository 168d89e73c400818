// Fuzz input as script lines: element 0 empty, then the text split at line feeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::fuzz {

inline std::vector<std::string> ScriptLines(std::string_view text) {
    std::vector<std::string> lines(1);
    std::string line;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace kv::fuzz
