// Feeds arbitrary bytes to the auto-bet file reader, replacing a seat's script or
// inserting at a caret taken from the input, as text or (behind an old header) as old
// records to convert. A refused file (an old one that does not convert, or one holding a
// NUL byte) changes nothing; an accepted one gives the lines of the text with no element
// but 0 left over, or at most two lines per old record.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "autobet/old_script_file.h"
#include "autobet/script_file.h"
#include "fuzz_fresh_game.h"
#include "fuzz_temp_path.h"
#include "state/game_state.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

const std::string& FilePath() {
    static const std::string path = kv::fuzz::TempPath("script", ".bet");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    kv::fuzz::FreshGameState();
    kv::GameState& g = kv::gs();
    const bool insert = (data[0] & 1) != 0;
    kv::ScriptCaret caret{static_cast<int>(data[1]) - 8, static_cast<int>(data[2]) - 8};
    const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
    std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;

    const std::vector<std::string> before{"", "Roll", "abcdefgh", ""};
    g.ScriptLines(2) = before;
    g.AutoBetFileName(2) = "kept.bet";
    g.AutoBetEditPlayer = 2;
    g.EditorLines = before;
    const bool read = kv::OpenAutoBets(2, FilePath(), insert ? &caret : nullptr);
    if (!read) {
        Check(g.ScriptLines(2) == before && g.EditorLines == before);
        Check(g.AutoBetFileName(2) == "kept.bet");
        // Only an old file that does not convert, or a file that is not text, is refused.
        Check(kv::IsOldAutoBetFile(bytes) || bytes.find('\0') != std::string::npos);
        return 0;
    }
    const std::vector<std::string>& lines = g.ScriptLines(2);
    Check(!lines.empty() && lines[0].empty());
    Check(g.ScriptLineDepth(2).size() == lines.size() &&
          g.ScriptLineBand(2).size() == lines.size());
    Check(g.EditorLines == lines && g.EditorLineCount == static_cast<int>(lines.size()) - 1);
    if (kv::IsOldAutoBetFile(bytes)) {
        // A condition record gives its line and the " EndIf" that closes it.
        const std::size_t most = 2 * kv::autobet::ReadOldAutoBetRecords(bytes).size();
        if (!insert) {
            Check(lines.size() <= most + 1 && g.AutoBetFileName(2) == FilePath());
        } else {
            Check(caret.line >= 1 && caret.line < static_cast<int>(lines.size()));
            Check(lines.size() <= before.size() + most && g.AutoBetFileName(2) == "kept.bet");
        }
        return 0;
    }
    Check(bytes.find('\0') == std::string::npos);
    const std::vector<std::string> file = kv::DecodeScriptFile(bytes);
    if (!insert) {
        Check(lines.size() == file.size() + 1 && g.AutoBetFileName(2) == FilePath());
    } else {
        Check(caret.line >= 1 && caret.line < static_cast<int>(lines.size()));
        Check(lines.size() == before.size() + (file.empty() ? 0 : file.size() - 1));
        Check(g.AutoBetFileName(2) == "kept.bet");
    }
    return 0;
}
