/*
 * Brings the program from nothing to a playable table, and saves the game to default.crp so that a
 * later start can pick it up. StartUp runs the work as a fixed sequence of guarded steps that
 * share the global game state: folders first, then defaults, generators and sound lists, then a
 * game file, and last the windows and checks. The order matters, because later steps build paths
 * from ProgramFolder and an opened game replaces the defaults set before it. The sound lists keep
 * their count as text in entry 0, so a selection of 0 means no sound and real entries start at 1.
 */
#include "state/startup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "autobet/compiler_game_link.h"
#include "autobet/hot_key_file.h"
#include "game/game_file.h"
#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/game_seeding.h"
#include "roll/roll_effects.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/records.h"
#include "state/reload_open_forms.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Changes only the ASCII letters A to Z; other bytes, such as those of accented letters, pass
// through as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The names of the program folder's files with the extension (letter case ignored),
// sorted by name as the file list shows them.
std::vector<std::string> ListFiles(const std::string& extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that can't be opened yields an empty list instead of an
    // exception.
    fs::directory_iterator it(gs().ProgramFolder, ec);
    if (ec) return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code e2;
        if (!entry.is_regular_file(e2)) continue;
        const std::string name = entry.path().filename().string();
        if (EndsWith(Lower(name), extension)) names.push_back(name);
    }
    // Names that differ only in letter case fall back to the exact comparison, so their order
    // doesn't depend on how the folder was read.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// Entry 0 receives the number of files as text and the names follow from 1, which is why callers
// take size() - 1 as the count. Two files give "2", first, second.
void FillSoundList(std::vector<std::string>& list, const std::vector<std::string>& files) {
    list.assign(1, std::to_string(files.size()));
    list.insert(list.end(), files.begin(), files.end());
}

bool LibraryPresent(GeneratorLibrary library) {
    return ProgramGenerators().LibraryPresent(library);
}

// Leaves ProgramFolder ending in a slash, since file names are joined to it directly everywhere
// below.
void SetFolders(const StartupEnvironment& env) {
    GameState& g = gs();
    g.ProgramFolder = env.programFolder;
    if (g.ProgramFolder.empty() || g.ProgramFolder.back() != '/') g.ProgramFolder += '/';
    for (std::string* folder : {&g.GameFileFolder, &g.AutoBetFileFolder, &g.RollFileFolder,
                                &g.ProbFileFolder, &g.SessionsLogFolder, &g.EventsLogFolder})
        *folder = g.ProgramFolder;
    g.HelpFileName = g.ProgramFolder + "kestrova.chm";
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    g.Language = 0;
    g.CommandLine = env.commandLine;
}

// Counts how many clock readings fit into 100 ms and divides by 10: 5,000,000 loops give 500,000
// per 10 ms. The cap on loops ends the wait even if the clock stands still. Without a clock the
// result stays 0.
void CalibrateSpeed(const StartupEnvironment& env) {
    GameState& g = gs();
    g.LoopsPer10Ms = 0;
    if (env.clockMs == nullptr) return;
    const long long t0 = env.clockMs();
    long long loops = 0;
    constexpr long long kMaxLoops = 1LL << 31;
    while (loops < kMaxLoops) {
        ++loops;
        if (env.clockMs() - t0 >= 100) break;
    }
    g.LoopsPer10Ms = static_cast<std::int32_t>(std::min<long long>(loops / 10, INT32_MAX));
}

// Doesn't stop at the first success: every generator that can be selected (result 0) is also
// seeded, with InputAmount cleared beforehand, and one that can't be selected is passed over.
void TryGenerators() {
    for (int generator : {3, 4, 5, 2, 1}) {
        if (SelectGameGenerator(generator) == 0) {
            gs().InputAmount = Money();
            SeedGameGenerators(0);
        }
    }
}

// The absolute value catches a bankroll too far below zero as well as one too far above. Only the
// first seat beyond the limit is reported; a bankroll exactly at the limit passes.
void CheckBankrollLimits() {
    const GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        if (std::fabs(g.Bankroll(seat).ToDouble()) > kBankLimit) {
            BankrollLimitReached(seat);
            return;
        }
    }
}

}  // namespace

// Builds the 18 clip paths from the chosen voice and a two-digit number, so voice "Joe" and clip 7
// give "Joe07.stk" in the program folder. A selection outside the list, including 0 for no voice,
// empties the paths. Whether the clips exist isn't checked here.
void SetStickCallSounds() {
    GameState& g = gs();
    const int voices = static_cast<int>(g.StickPersonVoices.size()) - 1;
    for (int k = 1; k <= 18; ++k) {
        if (g.StickPersonVoice >= 1 && g.StickPersonVoice <= voices) {
            char clip[16];
            std::snprintf(clip, sizeof clip, "%02d.stk", k);
            g.StickCallFiles(k) = g.ProgramFolder + g.StickPersonVoices[g.StickPersonVoice] + clip;
        } else {
            g.StickCallFiles(k).clear();
        }
    }
}

void ListSoundFiles() {
    GameState& g = gs();
    g.StickPersonVoices.assign(1, "0");
    for (const std::string& file : ListFiles(".stk")) {
        // The name less its clip number and ".stk"; a name too short to hold them names
        // no voice.
        if (file.size() < 6) continue;
        // Six characters are two digits plus ".stk", so "Joe01.stk" to "Joe18.stk" all give "Joe",
        // which is listed once.
        const std::string voice = file.substr(0, file.size() - 6);
        // The search starts after entry 0, or a voice named "0" would match the count placeholder
        // and be lost.
        if (std::find(g.StickPersonVoices.begin() + 1, g.StickPersonVoices.end(), voice) ==
            g.StickPersonVoices.end())
            g.StickPersonVoices.push_back(voice);
    }
    const int voices = static_cast<int>(g.StickPersonVoices.size()) - 1;
    g.StickPersonVoices[0] = std::to_string(voices);
    g.StickPersonVoice = voices > 0 ? 1 : 0;
    // Must follow the choice of voice, because the clip paths are derived from it.
    SetStickCallSounds();

    FillSoundList(g.DiceSoundFiles, ListFiles(".dce"));
    const int dice = static_cast<int>(g.DiceSoundFiles.size()) - 1;
    // Prefers soft.dce in any letter case, then the first file, and stays 0 when there are none.
    g.DiceSound = 0;
    for (int i = 1; i <= dice; ++i)
        if (Lower(g.DiceSoundFiles[i]) == "soft.dce") g.DiceSound = i;
    if (dice > 0 && g.DiceSound == 0) g.DiceSound = 1;

    FillSoundList(g.WinSoundFiles, ListFiles(".win"));
    const int wins = static_cast<int>(g.WinSoundFiles.size()) - 1;
    // The second sound if there are at least two, the only one if there is one, otherwise 0.
    g.WinSound = wins > 0 ? (wins > 1 ? 2 : 1) : 0;

    FillSoundList(g.CheckSoundFiles, ListFiles(".chp"));
    const int checks = static_cast<int>(g.CheckSoundFiles.size()) - 1;
    // The fourth sound needs at least four files; with one to three the first is taken.
    g.CheckSound = checks > 0 ? (checks > 3 ? 4 : 1) : 0;
}

// MissingDllFlags adds 1 for the first library and 2 for the second, so 3 means both are absent.
// The message grows in step with it, and nothing is shown while it is 0.
void CheckSupportLibraries() {
    GameState& g = gs();
    g.MsgText.clear();
    g.MissingDllFlags = 0;
    if (!LibraryPresent(GeneratorLibrary::First)) {
        g.MissingDllFlags = 1;
        g.MsgText =
            "Unable to locate a support file called MT19937AR.DLL\r"
            "This file is needed to operate random number generators #1, #6, and #8.";
    }
    if (!LibraryPresent(GeneratorLibrary::Second)) {
        g.MissingDllFlags += 2;
        // The blank line is needed only when the first library's paragraph is already there.
        if (!g.MsgText.empty()) g.MsgText += "\r\r";
        g.MsgText +=
            "Unable to locate a support file called COKUS.DLL\r"
            "This file is needed to operate random number generators #2 and #7.";
    }
    if (g.MissingDllFlags > 0) {
        g.MsgText +=
            "\r\rThis problem usually happens when a user drags Kestrova' main game file out of "
            "its "
            "installed location and drops it on the desktop to create a shortcut.\r\r"
            "Don't worry, you can still play the game with one of the remaining random number "
            "generators.  However, if the main game file remains isolated then it'll be unable "
            "to access other support files such as sound files.\r\r"
            "A better solution is to return the main game file to its originally installed "
            "location together with all the other installed files.  If you're unable to locate "
            "the original files then you can just run the installation program kestrova.exe "
            "again (download from https://kestrova.example/download if necessary.)";
        g.MsgTitle = "Missing Support File";
        g.MsgHelpId = 0;
        g.MsgOptions = MsgFlags::OK;
        ShowMessage(1);
    }
}

// Tries the command line's file, then default.crp, and returns at the first that opens. A refused
// OpenGame leaves the current game untouched, so if neither opens, the defaults already set remain
// and the window and forms are refreshed here instead.
void OpenStartupGameFile() {
    GameState& g = gs();
    // Kept as received for the message below, while the working copy loses its outer blanks and
    // one pair of quotes.
    const std::string received = g.CommandLine;
    std::string line = Trim(received);
    const std::string defaultGame = g.ProgramFolder + "default.crp";
    if (!line.empty()) {
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = Trim(line.substr(1, line.size() - 2));
        std::string copy = line;
        const std::string name = FileNameFromPath(copy);
        // OpenGame is reached only when both name tests pass, and they heed letter case. The
        // message below therefore covers a wrong name as well as a file that OpenGame refused.
        if (name.find(".crp") != std::string::npos && EndsWith(line, ".crp") && OpenGame(line))
            return;
        g.MsgText = received + "\r\rThis is not a recognized Kestrova game file.";
        if (FileExists(defaultGame))
            g.MsgText += "\rThe last default game file will be opened instead.";
        g.MsgTitle = GameLangText(55);
        g.MsgHelpId = 105;
        g.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
        ShowMessage(1);
    }
    if (FileExists(defaultGame) && OpenGame(defaultGame)) return;
    CallHook(hooks().SpreadMainWindow);
    ReloadOpenForms();
}

// Turns a failed save into a false result: the error is recorded, and its description is handed
// over if the caller passed a place for it. The path is a local variable because SaveGame trims
// the one it is given.
bool SaveGameAtExit(std::string* reason) {
    std::string path = gs().ProgramFolder + "default.crp";
    try {
        SaveGame(path);
        return true;
    } catch (const std::exception& e) {
        RecordError(e, "Crap Table Unload");
        if (reason) *reason = AsRunTimeError(e).description();
        return false;
    }
}

bool StartUp(const StartupEnvironment& env) {
    GameState& g = gs();
    // Each step runs under the start-up's error handler: a failure asks whether to go
    // on; No ends the start-up (and the program) at once, saving nothing.
    bool goOn = true;
    autobet::InstallCompilerHooks();
    // A failed step is not retried, and whatever it had left to do is skipped. Any answer but No
    // goes on with the next step; after No, the remaining calls return at once.
    auto step = [&](const std::function<void()>& action) {
        if (!goOn) return;
        try {
            action();
        } catch (const std::exception& e) {
            RecordError(e, "Sub Main", ErrorForm::NoLineBreak);
            g.MsgText = "The following error occurred while initilizing Kestrova.\r\r" +
                        LastErrorText() + "\r\rWould you like to continue initialization?\r";
            g.MsgTitle = "Notice";
            g.MsgOptions = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconStop;
            ShowMessage(1);
            if (g.MsgResult == static_cast<int>(MsgAnswer::No)) goOn = false;
        }
    };
    step([&] { SetFolders(env); });
    // What saves killed in an earlier run left beside their files.
    step([&] { RemoveStaleTemporaries(g.ProgramFolder); });
    step([&] { g.TableFontName = env.tableFontLoaded ? "CheapProFonts Serif Pro" : "Arial"; });
    step([&] {
        g.TwipsPerPixelX = env.twipsPerPixelX;
        g.TwipsPerPixelY = env.twipsPerPixelY;
        g.TableCos = std::cos(0.0);
        g.TableSin = std::sin(0.0);
    });
    step([&] { CalibrateSpeed(env); });
    step(SetDefaultsFirstRun);
    step(TryGenerators);
    step(SetDefaultsSecondRun);
    step(ListSoundFiles);
    step([&] {
        if (FileExists(g.ProgramFolder + "HotKeys.dta")) LoadHotKeys(HotKeyFilePath());
    });
    step(SetDefaultsThirdRun);
    step(OpenStartupGameFile);
    // Capturing the loop variable by reference works because step runs the action before it
    // returns.
    for (int seat = 1; seat <= 8; ++seat) step([&] { CallHook(hooks().SetRailPositions, seat); });
    step([&] { PacedWait(ports().Clock(), 300); });
    step([&] {
        CallHook(hooks().ShowMainWindow);
        // Cleared after the window is shown, so that changes made while starting up don't count as
        // the player's. If showing the window fails, this line is skipped too.
        g.GameChanged = 0;
    });
    step([&] { CallHook(hooks().ShowAboutBox); });
    // Comes after the game file is opened, because that file may bring in bankrolls of its own.
    step(CheckBankrollLimits);
    step([&] { ports().Clock().DoEvents(); });
    step(CheckSupportLibraries);
    step([&] {
        if (g.Shooter > 0 && g.Point == 0) PlayStickCallComingOut();
    });
    // True also when steps failed and the user chose to continue; false only after a No.
    return goOn;
}

}  // namespace kv
