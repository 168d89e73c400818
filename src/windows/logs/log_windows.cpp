/*
 * Forwards the program's calls for the two log windows to the functions of each window, and on
 * restore reopens those whose saved flag isn't zero, sessions first.
 */
#include "logs/log_windows.h"

#include "logs/events_log_window.h"
#include "logs/sessions_window.h"
#include "state/game_state.h"

namespace kv {

void OpenEventsLogWindow(QWidget* owner) { ShowEventsLog(owner); }

void OpenSessionsLogWindow(QWidget* owner) { ShowSessionsLog(owner); }

void RestoreLogWindows(QWidget* owner) {
    const GameState& g = gs();
    if (g.SavedOpenWindows.Sessions != 0) ShowSessionsLog(owner);
    if (g.SavedOpenWindows.EventsLog != 0) ShowEventsLog(owner);
}

void InstallLogWindows() {
    InstallEventsLogWindow();
    InstallSessionsWindow();
}

}  // namespace kv
