// The editing keys that a line edit brings of its own: the word and line deletions
// (Ctrl+Backspace, Ctrl+Delete, Ctrl+K, Ctrl+U), undo and redo (Ctrl+Z, Ctrl+Shift+Z,
// Ctrl+Y) and cut (Ctrl+X). A text box whose typed keys pass a key filter never gets
// them: on the platform of the design they arrive as control characters, which the
// filter refuses, so the box keeps its text.
#pragma once

class QKeyEvent;
class QLineEdit;

namespace kv {

bool IsLineEditOwnKey(const QKeyEvent& event);

// Makes the box drop those keys.
void RefuseLineEditOwnKeys(QLineEdit& box);

}  // namespace kv
