// Reading and writing whole files byte for byte in the script-file tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kv::test {

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace kv::test
