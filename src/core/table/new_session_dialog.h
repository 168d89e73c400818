// The "New Session" dialog's logic: its captions by language, the options it starts
// with, the dice roll file mode its choices give, what its OK button does, and the
// layout of its controls from the measures of their captions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/language.h"
#include "ui/message_box.h"

namespace kv {

struct NewSessionCaptions {
    std::string window, checkstacks, prevSessions, sessionsLogs, autoBets, diceRollFile, rewind, ok,
        cancel, help;
};
// The captions of a language; English for a language outside 0 to 5.
NewSessionCaptions NewSessionCaptionsFor(LanguageId language);

// The message number of the second dice roll file option's caption for the recorder's
// mode: 133 while playing back, 134 while recording, 135 when the recorder is off.
std::int32_t ContinueOptionText(std::int32_t recorderMode);

// What the user chose in the dialog.
struct NewSessionChoice {
    bool preserveCheckstacks = false;
    bool preservePrevSessions = true;
    bool preserveSessionsLogs = true;
    bool preserveAutoBets = true;
    bool preserveDiceRollFile = true;  // always false when no dice roll file is open
    bool rewind = true;                // "rewind and playback" chosen, else the other option
};

// The options the dialog starts with for the open dice roll file ("" = none) and the
// recorder's mode.
NewSessionChoice DefaultNewSessionChoice(const std::string& diceRollFileName,
                                         std::int32_t recorderMode);

// RollFileMode of StartNewSession: 0 when the dice roll file is not kept, 1 to rewind
// and play it back, 2 to keep file and recorder as they are.
std::int32_t NewSessionRollFileMode(const NewSessionChoice& choice);

// StartNewSession's signature: PreservePrevSessions, PreserveCheckstacks,
// PreserveSessionsLogs (-1 true, 0 false) and RollFileMode.
using StartNewSessionCall = std::function<void(int, int, int, int)>;

// The dialog's OK after it is hidden: ends the automatic printing of bankroll graphs,
// clears and switches off every seat's script unless they are kept, and starts the new
// session through `start`.
void StartChosenNewSession(const NewSessionChoice& choice, const StartNewSessionCall& start);

// The measures of the captions in the dialog's font, in pixels.
struct NewSessionMeasures {
    // Text width of each check box's caption followed by "XXX", in the order
    // checkstacks, previous sessions, sessions logs, auto-bet scripts, dice roll file.
    std::array<int, 5> checkWidths{};
    int xxxWidth = 0;         // text width of "XXX"
    int blankHeight = 0;      // text height of one blank
    int buttonTextWidth = 0;  // text width of the Cancel caption followed by "XX"
};

// Where the controls go, in the window's pixels; the window's inner size.
struct NewSessionLayout {
    std::array<PixelRect, 5> check;  // in the order of NewSessionMeasures::checkWidths
    std::array<PixelRect, 2> option;
    PixelRect ok, cancel, help;
    bool diceRollShown = false;  // the dice roll file box and both options are shown
    int width = 0, height = 0;   // inner size
};

NewSessionLayout LayoutNewSessionDialog(const NewSessionMeasures& m, bool diceRollFileOpen);

}  // namespace kv
