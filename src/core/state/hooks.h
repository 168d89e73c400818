// Routines of other parts of the game that the game state calls: drawing the table,
// the status boxes and the checks, the events log, the windows, the random generators,
// the auto-bet files. Each part installs its routine here; while a routine is empty the
// call does nothing (or, where noted, the least the game state needs).
//
// Every call goes through the Call* helpers below, which skip an empty routine.
#pragma once

#include <functional>
#include <string>

namespace kv {

struct GameHooks {
    // Table view, checks and the main window.
    std::function<void()> DrawTable;
    std::function<void()> ShowTable;
    // Prints a shadowed caption centred on the visible table (the next ShowTable removes it).
    std::function<void(const std::string& text)> PrintTableMessage;
    std::function<void()> DrawStatusBoxes;
    std::function<void()> ArrangeStatusBoxes;
    std::function<void()> AutoSizeTable;
    std::function<void()> SetBetPositions;
    std::function<void()> SetSpot90Positions;
    std::function<void()> SetTableBlueJeans;
    std::function<void()> SetContrastColors;
    std::function<void()> DrawRecorderState;
    std::function<void(int seat)> SetRailPositions;
    std::function<void(int seat, int bet)> DrawBetChips;
    std::function<void(int seat, int bet)> DrawOnOffLammer;
    std::function<void(int seat)> BringStatusBoxToFront;
    // mnuStatusboxSize_Click of the main window: sizes, draws and arranges the boxes.
    std::function<void(int sizeIndex)> StatusBoxSizeClick;
    // PlaceFormOnScreen mode 3 on the main window (spread over the work area).
    std::function<void()> SpreadMainWindow;
    // Windows: reload every open window; redraw the statistics windows that show the
    // hand credit; reset every open bankroll graph; swap a seat in open windows.
    std::function<void()> ReloadOpenForms;
    std::function<void()> RedrawHandWindows;
    std::function<void()> ResetBankrollGraphs;
    std::function<void(int a, int b)> ExchangeSeatsInOpenWindows;
    // EndPrintJob of the bankroll graphs: prints the pending page of the graphs that print
    // automatically and ends the print job.
    std::function<void()> EndPrintJob;
    // The window step of opening a game: defaultGame tells the default game apart.
    std::function<void(bool defaultGame)> RestoreWindows;
    // The table window shows the caption the game state holds for it (MainWindow.Caption).
    std::function<void()> ShowTableCaption;
    // The active window is the configuration window ("frmConfigure" in its Tag).
    std::function<bool()> ConfigureWindowActive;

    // Start-up window steps: show the main window and the About box as a modal splash.
    std::function<void()> ShowMainWindow;
    std::function<void()> ShowAboutBox;

    // Events log.
    std::function<void(const std::string& line)> WriteEventsLog;
    std::function<void()> RefreshEventsLog;
    std::function<void()> CloseEventsLog;

    // Dice, roll files, sounds.
    std::function<void()> CloseDiceRollFile;
    std::function<void()> PlayStickCallComingOut;
    std::function<void(int seat)> BankrollLimitReached;

    // Auto-bet scripts and hot keys.
    std::function<bool(int seat, const std::string& path)> OpenAutoBets;
    std::function<void(int seat)> ClearAutoBetEditor;
    std::function<void()> LoadHotKeys;
    // Writes "HotKeys.dta" in the program folder from the hot-key table (at exit).
    std::function<void()> SaveHotKeys;
    // The reserved-word check of a player's name: leaves the word as it is, or sets
    // MsgText and MsgOptions and gives back ">>>reserved word<<<".
    std::function<void(std::string& word)> CheckReservedWord;
};

GameHooks& hooks();

template <typename F, typename... A>
void CallHook(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// White text on dark colours, black on light ones (ContrastColor of the window helpers).
int ContrastColorOf(int colour);

}  // namespace kv
