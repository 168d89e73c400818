// The save prompts of the table window: before the game is replaced, written or left,
// each player's unsaved auto-bet script, the unsaved loaded-dice probabilities and the
// unsaved game are offered for saving, always in that order. Each prompt leaves its
// outcome in MsgResult: 2 stops the whole command (Cancel in the question or in its
// file dialog, or a save that failed and was shown), anything else lets it go on.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace kv {

// The game's file dialog, modal over `parent`: the kind whose remembered folder it opens,
// the proposed name, the operation OK carries out, the caption (a language text), the
// file types (a language text and its pattern, the first selected) and the help topic
// (0: the dialog's own). True when the user chose a file (MsgResult 1, FileDialogPath).
struct FileDialogRequest {
    const char* kind = "";
    std::string name;
    const char* operation = "";
    int caption = 0;
    std::string captionText;  // a caption of the caller's own, in place of `caption`
    std::string typeText;     // the label of a type whose text number is 0
    std::vector<std::pair<int, const char*>> types;
    int helpTopic = 0;
};
bool RunFileDialog(QWidget* parent, const FileDialogRequest& request);

// The game file dialog (kind "Session file", the current file's name proposed, session
// files and all files).
bool AskGameFile(QWidget* parent, const char* operation, int captionText, int helpTopic);

// Saves the game to path. A failure is recorded under `where`, shown, and counts as not
// saved: the old file stays whole and the game keeps its file name and its changes.
bool SaveGameOrSay(std::string path, const char* where = "Save Game");

// Save As: the game file dialog, then the game saved under the chosen name. True when
// saved; after a Cancel or a failure the game keeps its file name.
bool SaveGameAs(QWidget* parent, const char* where);

// The prompts. AskSaveAutoBetScript asks about seat 1 to 8 when its script has unsaved
// changes or its file name names no existing file.
void AskSaveAutoBetScript(QWidget* parent, int seat);
// The table's prompt: a Save As dialog it opens proposes no name.
void AskSaveProbabilities(QWidget* parent);
// The same prompt with the caller's text and title; Yes saves as SaveProbabilities does.
void AskSaveProbabilities(QWidget* parent, const std::string& text, const std::string& title,
                          const char* where, bool proposeCurrentName);

// Saves the probabilities to their file, which is replaced only when it is a probability
// file; untitled or "default.prb" goes through the Save As dialog instead, proposing
// the current file's name or none. A failed write is recorded under `where` and told
// (MsgResult 2). True when saved.
bool SaveProbabilities(QWidget* parent, const char* where, bool proposeCurrentName);
// The probability Save As dialog, which writes the file on OK, proposing the current
// file's name or none. True when saved.
bool SaveProbabilitiesAs(QWidget* parent, bool proposeCurrentName);
void AskSaveGame(QWidget* parent);

// The prompts in their fixed order: the scripts of seats 1 to 8, the probabilities and,
// with `game`, the game. False (MsgResult 2) as soon as one stops the command. A prompt
// that fails unexpectedly is recorded in LastErrorText and stops the command, or, with
// `goOnAfterError` (leaving the program), lets the next prompt ask.
bool RunSavePrompts(QWidget* parent, bool game, bool goOnAfterError = false);

// ---- SEAM (script editor): gives the open editor the caption of the file it now shows
// ("Auto-Bet (" + name + ")"). Empty while no editor window has installed it.
std::function<void(const std::string& caption)>& AutoBetEditorCaptionSeam();

}  // namespace kv
