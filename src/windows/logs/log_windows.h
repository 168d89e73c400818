// The log windows as the rest of the program reaches them.
#pragma once

class QWidget;

namespace kv {

// Opens the events log window, or brings the open one forward.
void OpenEventsLogWindow(QWidget* owner);
// Opens the sessions log window, or brings the open one forward.
void OpenSessionsLogWindow(QWidget* owner);
// Reopens the log windows that were open when the default game was saved.
void RestoreLogWindows(QWidget* owner);
// Puts the log windows' routines into the game's hooks and seams.
void InstallLogWindows();

}  // namespace kv
