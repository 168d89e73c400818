// The start-up of the game program (the part that is not about windows) and the two
// routines of it that run again later.
// Defined in game/startup.cpp, above the generators and the compiler it starts.
#pragma once

#include <string>

namespace kv {

// What the start-up takes from the machine.
struct StartupEnvironment {
    std::string programFolder;  // the executable's folder (a "/" is appended when missing)
    std::string commandLine;    // the whole command line after the program name
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    // Millisecond clock for the speed calibration; without one the calibration is skipped.
    long long (*clockMs)() = nullptr;
    // Whether the private table font loaded.
    bool tableFontLoaded = false;
};

// Runs the start-up: paths, defaults, random generators, sound lists, hot keys, the
// start-up game file, then the window steps through the hooks and the checks at the
// end. A failure of a step records it and asks whether to continue; No returns false
// and the program ends without saving.
bool StartUp(const StartupEnvironment& environment);

// At exit: saves the game to "default.crp" in the program folder. A failure is
// recorded in LastErrorText, and its description given in `reason`; false then.
bool SaveGameAtExit(std::string* reason = nullptr);

// Opens the game file of the command line, else "default.crp" in the program folder,
// else spreads the main window over the screen and reloads the open windows.
void OpenStartupGameFile();

// Rebuilds StickCallFiles from StickPersonVoice.
void SetStickCallSounds();

// The sound lists found in the program folder (voices, dice, win and check sounds).
void ListSoundFiles();

// The missing-library notice of the end of the start-up (shown when a support
// library is missing).
void CheckSupportLibraries();

}  // namespace kv
