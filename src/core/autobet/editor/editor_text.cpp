// Columns over the UTF-8 script lines, the clipboard's text for Paste, and the find and
// replace histories.
#include <algorithm>

#include "autobet/editor/editor_model.h"
#include "state/game_text.h"

namespace kv::editor {

// Counts the bytes that begin a character. UTF-8 continuation bytes look like 10xxxxxx, so the
// mask gives 0x80 for them: "é" is C3 A9 and counts once.
std::int32_t CharLength(std::string_view line) {
    std::int32_t n = 0;
    for (const char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Columns count characters from 0. In "aéb" column 2 is byte 3, because é fills bytes 1 and 2. A
// column past the end gives the line's size.
std::size_t ByteOffset(std::string_view line, std::int32_t column) {
    if (column <= 0) return 0;
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            if (seen == column) return i;
            ++seen;
        }
    }
    return line.size();
}

// Lines decide first and columns only on the same line, so a selection dragged upwards comes back
// with its ends swapped.
OrderedSelection Ordered(const EditorSelection& sel) {
    const TextPos a{sel.SelStartY, sel.SelStartX};
    const TextPos b{sel.SelEndY, sel.SelEndX};
    const bool aFirst = a.Line < b.Line || (a.Line == b.Line && a.Col <= b.Col);
    return aFirst ? OrderedSelection{a, b} : OrderedSelection{b, a};
}

std::string PasteTooLargeText() {
    return "The text is larger than 4 MB and cannot be pasted into a script.";
}

std::string PasteTooLargeTitle() { return GameLangText(156); }

std::string StripRtf(std::string_view rtf) {
    std::string text;
    text.reserve(rtf.size());
    // Each "\line" becomes one carriage return first.
    for (std::size_t i = 0; i < rtf.size();) {
        // This has to come before the second pass, which would drop "\line" like any other control
        // word.
        if (rtf.compare(i, 5, "\\line") == 0) {
            text += '\r';
            i += 5;
        } else {
            text += rtf[i++];
        }
    }
    std::string out;
    int depth = 0;
    bool controlWord = false;
    for (const char c : text) {
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Text counts at depth 0 or 1 only; nested groups are skipped whole. "{\rtf1{\fonttbl
            // x}\f0 Hi}" gives "Hi": the group at depth 2 is dropped, and the space after \f0 ends
            // that control word and goes with it.
            --depth;
        } else if (depth >= 2) {
        } else if (c == '\\') {
            controlWord = true;
        } else if (controlWord) {
            if (c == ' ') controlWord = false;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ClipboardTextForPaste(const ClipboardPort& clipboard) {
    const std::string rtf = clipboard.RichText();
    if (!rtf.empty() && rtf.find("\\line") != std::string::npos) return StripRtf(rtf);
    return clipboard.PlainText();
}

FindHistories& findHistories() {
    static FindHistories histories;
    return histories;
}

// A known text keeps its place and is not moved to the front: adding "a" to {"b", "a"} changes
// nothing, adding "c" gives {"c", "b", "a"}.
void AddToHistory(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.insert(list.begin(), text);
}

std::vector<std::string> StoreHistory(const std::vector<std::string>& list,
                                      const std::string& boxText) {
    std::vector<std::string> stored;
    for (const std::string& entry : list)
        if (entry.find_first_not_of(' ') != std::string::npos) stored.push_back(entry);
    // The box text goes last even when blank, because RestoreHistory takes the last element as the
    // box text. The result therefore has at least one element.
    stored.push_back(boxText);
    return stored;
}

void RestoreHistory(const std::vector<std::string>& stored, std::vector<std::string>& list,
                    std::string& boxText) {
    // The list is cleared before `stored` is read, so the two must not be the same vector.
    list.clear();
    boxText.clear();
    if (stored.empty()) return;
    list.assign(stored.begin(), stored.end() - 1);
    boxText = stored.back();
}

std::string EditorHost::EditorText(int) const { return {}; }

}  // namespace kv::editor
