// Reading auto-bet script files into the script store.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The largest script file read (a path from a game file or a hot key is outside input).
inline constexpr std::size_t kMaxScriptFileBytes = 16u * 1024u * 1024u;

// A caret in a script: `line` from 1, `column` the characters before it on its line.
struct ScriptCaret {
    int line = 1;
    int column = 0;
};

// The lines of a script file's text (no element 0). A text that is valid UTF-8 holding
// non-ASCII bytes is read as UTF-8, any other as Windows-1252; CR LF, LF and CR each
// end a line, and a last line without an end counts. An empty text has no lines.
std::vector<std::string> DecodeScriptFile(std::string_view bytes);

// The lines of a script file's bytes as OpenAutoBets reads them. The lines of a file of
// the old record format have had their phrases replaced; the rest of their conversion
// needs the script they go into, and happens as they are placed there. Raises when the
// file cannot be converted, and for any other file that holds a NUL byte (not text).
struct ScriptFileText {
    std::vector<std::string> lines;
    bool old = false;
};
ScriptFileText ScriptFileLines(std::string_view bytes);

// Inserts a file's lines into a script's lines (element 0 is no line) at the caret: the
// first file line joins the text before the caret, further lines follow as lines of
// their own, and the text after the caret joins the end of the last one. The caret is
// brought inside the script first and moves just after the inserted text. A file of
// no lines inserts nothing. An old file's conversion is finished in place (it may merge
// its lines into those above); when it fails, this raises and nothing changes.
void InsertScriptLines(std::vector<std::string>& lines, const ScriptFileText& file,
                       ScriptCaret& caret);

// True when the bytes start with one of the headers of the old record format.
bool IsOldAutoBetFile(std::string_view bytes);

// Reads the file at `path` into slot `slot` (0 the hot-key slot, 1 to 8 the seats).
// A file that starts with a header of the old record format is converted to lines of
// the current script language (a conversion that fails fails the read); any other file
// is read as text.
// With `insertAt` null the file replaces the script and, unless a hot key runs, its path
// becomes the slot's file name. With `insertAt` the file's lines are inserted at that
// caret of the slot's script, and on success `insertAt` moves just after the inserted
// text. True when the file was read and stored. False when there is no regular file at
// `path` (nothing recorded), or when it cannot be read (LastErrorText says why); the
// store is then left exactly as it was.
bool OpenAutoBets(int slot, const std::string& path, ScriptCaret* insertAt = nullptr);

}  // namespace kv
