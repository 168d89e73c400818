// What the roll engine asks of the other parts of the program: the table window's
// drawing, the roll pad, the auto-bet scripts and the dice roll files window. The
// program installs the auto-bet, dice roll file and roll pad routines as it starts; the
// table window installs its own while it is open and takes them back as it closes. An
// empty routine does nothing (the roll engine runs headless either way).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

// One frame of the throw animation: where the dice lie (table design points) and the
// faces they show.
struct DiceThrowFrame {
    int number = 0;  // 1 to 5
    std::int32_t die1X = 0, die1Y = 0, die2X = 0, die2Y = 0;
    std::int32_t face1 = 0, face2 = 0;
};

struct RollServices {
    // ---- Table window and its drawing (its caption and redraw are in the game hooks).
    // Moves the key-in amount box over its bet spot.
    std::function<void()> PositionBetEntryBox;
    // Draws one frame of the throw (erasing the dice of the frame before) and waits its
    // tenth of a second without handling events.
    std::function<void(const DiceThrowFrame& frame)> ShowDiceFrame;
    // Draws the dice with their faces at the shooter's resting place.
    std::function<void()> DrawDiceAtShooter;
    // Switches the table window's check-ring and info-tip timers on or off.
    std::function<void(bool on)> EnableTableTimers;
    // Copies the prebuilt layout picture onto the visible table (Hyper-Drive starts).
    std::function<void()> CopyLayoutToTable;
    // Draws one check of denomination 1 to 5 at a table design point onto the visible
    // table and shows it at once (the chip shower of a broken bankroll limit).
    std::function<void(int x, int y, int check)> DrawShowerCheck;
    // Sets the caption of the start buttons (roll pad and bankroll graph windows).
    std::function<void(const std::string& caption)> SetStartButtonCaptions;

    // ---- Roll pad.
    std::function<void()> DrawRYONButtons;

    // ---- Auto-bet scripts.
    std::function<void()> CompileALLAutobets;
    std::function<void()> RunAutoBets;

    // ---- Dice roll files window.
    std::function<void()> StopRollFileActivity;
    std::function<void()> ReloadDiceRollFilesWindow;
};

// Inline: the roll reaches these once per decision, so a use costs a load, not a call.
inline RollServices& rollServices() {
    static RollServices services;
    return services;
}

}  // namespace kv
