#include "autobet/script_file.h"

#include <algorithm>
#include <filesystem>

#include "autobet/hot_key_file.h"
#include "autobet/old_script_file.h"
#include "autobet/script_store.h"
#include "runtime/cp1252.h"
#include "runtime/run_time_error.h"
#include "runtime/utf8.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/records.h"

namespace kv {

namespace {

constexpr std::string_view kWhere = "OpenAutoBets";

// True when the text is well-formed UTF-8 with at least one non-ASCII character.
bool IsUtf8WithNonAscii(std::string_view bytes) {
    bool nonAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(bytes, pos, cp);
        if (length == 0) return false;
        nonAscii = true;
        pos += length;
    }
    return nonAscii;
}

// The number of bytes taken by the first `count` characters of a UTF-8 text.
std::size_t CharsToBytes(std::string_view text, int count) {
    std::size_t pos = 0;
    for (int n = 0; n < count && pos < text.size(); ++n) pos += Utf8CharLength(text, pos);
    return pos;
}

int CharCount(std::string_view text) { return static_cast<int>(Utf8CharCount(text)); }

ScriptFileText ReadScriptFileLines(const std::string& path) {
    const std::vector<unsigned char> data = ReadFileBytes(path, kMaxScriptFileBytes + 1);
    if (data.size() > kMaxScriptFileBytes)
        throw RunTimeError(ErrorNumber::ApplicationDefined,
                           "The file is too large to be an Auto-Bet file");
    return ScriptFileLines(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// The rest of an old file's conversion, once its lines stand at `first` of the new
// script: the line rewriting (which may merge lines, and looks at the lines above), then
// the obsolete commands commented out. Returns the number of converted lines left.
std::size_t FinishOldConversion(std::vector<std::string>& lines, std::size_t first,
                                std::size_t count) {
    autobet::RewriteOldScriptLines(lines, first, count);
    for (std::size_t i = first; i < first + count; ++i)
        autobet::ApplyObsoleteCommandPairs(lines[i]);
    return count;
}

}  // namespace

std::vector<std::string> DecodeScriptFile(std::string_view bytes) {
    const bool utf8 = IsUtf8WithNonAscii(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    auto take = [&](std::size_t end) {
        const std::string_view raw = bytes.substr(start, end - start);
        lines.push_back(utf8 ? std::string(raw) : Cp1252ToUtf8(raw));
    };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        if (c == '\r' || c == '\n') {
            take(pos);
            pos += (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < bytes.size()) take(bytes.size());
    return lines;
}

ScriptFileText ScriptFileLines(std::string_view bytes) {
    if (IsOldAutoBetFile(bytes))
        return {autobet::ConvertOldAutoBetRecords(autobet::ReadOldAutoBetRecords(bytes)), true};
    // No text holds a NUL byte: such a file (a picture, a program, a game file) is refused
    // rather than shown as lines of junk.
    if (bytes.find('\0') != std::string_view::npos)
        throw RunTimeError(ErrorNumber::ApplicationDefined,
                           "The file is not a text file, so it is not an Auto-Bet file");
    return {DecodeScriptFile(bytes), false};
}

void InsertScriptLines(std::vector<std::string>& script, const ScriptFileText& file,
                       ScriptCaret& caret) {
    // Built on a copy: an old file's conversion can fail, which must change nothing.
    std::vector<std::string> lines = script;
    if (lines.empty()) lines.emplace_back();
    if (lines.size() < 2) lines.emplace_back();  // the editor shows one empty line
    const int lineCount = static_cast<int>(lines.size()) - 1;
    const int y = std::clamp(caret.line, 1, lineCount);
    const std::string whole = lines[static_cast<std::size_t>(y)];
    const int x = std::clamp(caret.column, 0, CharCount(whole));
    ScriptCaret moved{y, x};
    std::size_t count = file.lines.size();
    if (count > 0) {
        // The file's lines take the caret line's place; its text before the caret goes
        // before the first of them, its rest after the last.
        const std::size_t cut = CharsToBytes(whole, x);
        const auto first = static_cast<std::size_t>(y);
        lines.erase(lines.begin() + y);
        lines.insert(lines.begin() + y, file.lines.begin(), file.lines.end());
        if (file.old) count = FinishOldConversion(lines, first, count);
        if (count == 0) {
            // Every converted line was merged into the line above the caret: the caret
            // line stays as it was, with the caret.
            lines.insert(lines.begin() + y, whole);
        } else {
            const std::size_t last = first + count - 1;
            lines[first].insert(0, whole.substr(0, cut));
            moved = {static_cast<int>(last), CharCount(lines[last])};
            lines[last] += whole.substr(cut);
        }
    }
    script = std::move(lines);
    caret = moved;
}

bool IsOldAutoBetFile(std::string_view bytes) {
    static constexpr std::string_view kHeaders[] = {
        "Kestrova AutoBets, Data Format 3.9",
        "Kestrova AutoBets, Data Format 5.0",
        "Morrowgate AutoBets, Data Format 5.0",
    };
    return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                       [&](std::string_view h) { return bytes.substr(0, h.size()) == h; });
}

bool OpenAutoBets(int slot, const std::string& path, ScriptCaret* insertAt) {
    GameState& g = gs();
    if (slot < 0 || slot > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;

    std::vector<std::string> lines;
    ScriptCaret caret;
    try {
        const ScriptFileText file = ReadScriptFileLines(path);
        if (insertAt == nullptr) {
            const std::size_t count = file.lines.size();
            lines.reserve(count + 1);
            lines.emplace_back();
            lines.insert(lines.end(), file.lines.begin(), file.lines.end());
            if (file.old) FinishOldConversion(lines, 1, count);
        } else {
            lines = g.ScriptLines(slot);
            caret = *insertAt;
            InsertScriptLines(lines, file, caret);
        }
    } catch (const RunTimeError& e) {
        RecordError(e, kWhere);
        return false;
    } catch (const std::exception& e) {
        RecordError(e, kWhere);
        return false;
    }

    // Store the script: nothing above has changed the game's state.
    const std::size_t size = lines.size();
    g.ScriptLines(slot) = std::move(lines);
    g.ScriptLineDepth(slot).assign(size, 0);
    g.ScriptLineBand(slot).assign(size, 0);
    if (slot >= 1) {
        ResetScriptView(slot);
        g.AutoBetOutputFileName(slot).clear();
        g.AutoBetModified(slot) = 0;
    }
    if (slot == g.AutoBetEditPlayer) {
        g.EditorLines = g.ScriptLines(slot);
        g.EditorLineDepth.assign(size, 0);
        g.EditorLineBand.assign(size, 0);
        g.EditorLineCount = static_cast<std::int32_t>(size) - 1;
    }
    if (insertAt == nullptr && g.HotKeyRunning != -1) g.AutoBetFileName(slot) = path;
    if (insertAt != nullptr) *insertAt = caret;
    return true;
}

}  // namespace kv
