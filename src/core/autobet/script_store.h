// Each seat's auto-bet script store (its lines, line depths and colour bands) and the
// editor's view of it.
#pragma once

namespace kv {

// Empties the seat's script, its file names and its editor view. When the seat is
// the one in the editor, the editor's working copy is emptied too.
void ClearAutoBetScript(int seat);

// Writes the seat's script to its auto-bet file (AutoBetFileName) as plain text, one
// script line a line, replacing the file whole. Raises on failure (the old file then
// stays as it was).
void SaveAutoBetFile(int seat);

}  // namespace kv
