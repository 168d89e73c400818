// Each slot's auto-bet script store (its lines, line depths and colour bands) and the
// editor's view of it. Slot 0 holds the script of the hot key being run, slots 1 to 8
// the seats' scripts. Line vectors keep the script's numbering: element 0 is no line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv {

// Empties the slot (0 to 8) and resets its file names, modified flag and view. Slot 0
// keeps its lines. When the slot is the one in the editor, the editor's working copy
// becomes one empty line.
void ClearAutoBetScript(int slot);

// The slot's editor view at its start: line 1 at the top, column 0, the caret at line 1,
// column 0 with no selection.
void ResetScriptView(int slot);

// Writes the seat's script (seats 1 to 8) to its auto-bet file (AutoBetFileName) as
// Windows-1252 text, CR LF after every line, replacing the file whole through a
// temporary file. When the editor shows the seat, the editor's lines are taken first.
// Raises on failure, the old file then staying as it was; a line holding a character
// the code page lacks is refused (naming the line) and nothing is written.
void SaveAutoBetFile(int seat);

// The text of a script file, the lines of the script (element 0 is no line) as
// Windows-1252 bytes with CR LF after each. Raises when a line cannot be encoded.
std::vector<unsigned char> EncodeScriptFile(const std::vector<std::string>& lines);

// ---- SEAM: the auto-bet script editor window fills these (the windows sit above every
// caller: the compiler and the table's hot keys); while they are empty the editor is
// never open and nothing is called.
struct AutoBetEditorCalls {
    // StoreEditorScript: the editor's working lines back into its seat's script.
    std::function<void()> StoreEditorScript;
    // The editor shows its player's script again (its player list's Click).
    std::function<void()> ShowEditorPlayer;
};
AutoBetEditorCalls& autoBetEditorCalls();

}  // namespace kv
