// Routines of the windows and of the table's layout that the game calls from below them:
// the settlement, the roll, the statistics and the configuration all draw the table and
// tell the open windows, and none of them may include what draws or shows. Each routine
// is filled by the part named beside it as the program starts; while it is empty the call
// does nothing, so the game runs headless. A routine whose callers all sit above its
// filler is no hook: they call it.
//
// Every call goes through CallHook below, which skips an empty routine.
#pragma once

#include <functional>
#include <string>

namespace kv {

struct GameHooks {
    // ---- Filled by the table window (frmCrapTable).
    std::function<void()> DrawTable;
    std::function<void()> ShowTable;
    // Prints a shadowed caption centred on the visible table (the next ShowTable removes it).
    std::function<void(const std::string& text)> PrintTableMessage;
    std::function<void()> DrawStatusBoxes;
    std::function<void()> ArrangeStatusBoxes;
    std::function<void()> AutoSizeTable;
    std::function<void(int seat, int bet)> DrawOnOffLammer;
    std::function<void(int seat)> BringStatusBoxToFront;
    // mnuStatusboxSize_Click of the main window: sizes, draws and arranges the boxes.
    std::function<void(int sizeIndex)> StatusBoxSizeClick;
    // PlaceFormOnScreen mode 3 on the main window (spread over the work area).
    std::function<void()> SpreadMainWindow;
    // The window step of opening a game: defaultGame tells the default game apart.
    std::function<void(bool defaultGame)> RestoreWindows;
    // The table window shows the caption the game state holds for it (MainWindow.Caption).
    std::function<void()> ShowTableCaption;
    // The recorder badge and keys (the table window's controls).
    std::function<void()> DrawRecorderState;

    // ---- Filled by the table's layout (InstallTableLayoutHooks, InstallCheckStackHooks,
    // InstallContrastColourHooks) for the configuration, the rules, the roll and the check
    // stacks editor below it.
    std::function<void()> SetSpot90Positions;
    std::function<void(int seat)> SetRailPositions;
    std::function<void(int seat, int bet)> DrawBetChips;
    std::function<void()> SetContrastColors;

    // ---- Filled by the statistics windows: redraw the windows that show the hand
    // credit; reset every open bankroll graph; swap a seat in open windows.
    std::function<void()> RedrawHandWindows;
    std::function<void()> ResetBankrollGraphs;
    std::function<void(int a, int b)> ExchangeSeatsInOpenWindows;
    // EndPrintJob of the bankroll graphs: prints the pending page of the graphs that print
    // automatically and ends the print job.
    std::function<void()> EndPrintJob;

    // ---- Filled by the configuration window while it is open: it is the active window
    // ("frmConfigure" in its Tag).
    std::function<bool()> ConfigureWindowActive;

    // ---- Filled by the program (app/): the start-up's window steps, show the main window
    // and the About box as a modal splash.
    std::function<void()> ShowMainWindow;
    std::function<void()> ShowAboutBox;

    // ---- Filled by the events log window.
    std::function<void()> RefreshEventsLog;
    std::function<void()> CloseEventsLog;

    // ---- Filled by the script editor window: it lets go of a seat's script.
    std::function<void(int seat)> ClearAutoBetEditor;

    // ---- Filled by the auto-bet compiler for the seating of a player below it: the
    // reserved-word check of a player's name leaves the word as it is, or sets MsgText and
    // MsgOptions and gives back ">>>reserved word<<<".
    std::function<void(std::string& word)> CheckReservedWord;
};

GameHooks& hooks();

template <typename F, typename... A>
void CallHook(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

}  // namespace kv
