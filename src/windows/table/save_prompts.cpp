/*
 * Offers to save auto-bet scripts, probabilities and the game, and carries the saving out. The
 * outcome travels in the shared MsgResult: each prompt sets it to 1, the message or file dialog
 * replaces it with the answer, and 2 tells the caller to stop. A failed save ends in SaveFailed,
 * which also leaves 2. RunSavePrompts chains the prompts and ends at the first 2, so code added to
 * a prompt must not disturb MsgResult after the answer.
 */
#include "table/save_prompts.h"

#include <QComboBox>
#include <QString>

#include <algorithm>
#include <cctype>
#include <exception>

#include "autobet/script_store.h"
#include "game/game_file.h"
#include "ports/lang_text.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/probability_file.h"
#include "state/records.h"
#include "state/show_message.h"
#include "table/table_life.h"
#include "ui/file_window.h"

namespace kv {
namespace {

constexpr int kCancel = 2, kYes = 6;
constexpr int kAskOptions =
    MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
    MsgFlags::DefaultYes;  // Yes, No, Cancel, question icon, Yes the default

// A save that failed: recorded under `where`, shown, and the command stops.
void SaveFailed(const std::exception& e, const std::string& path, const std::string& title,
                const char* where) {
    // Recorded before the message is built, so that LastErrorText describes this failure.
    RecordError(e, where);
    GameState& g = gs();
    ShowMessage("The file could not be saved as " + path + ".\r\r" + LastErrorText(), title, 0,
                MsgFlags::OK | MsgFlags::IconStop);
    // Set after the message, whose own answer would otherwise remain and let the command go on.
    g.MsgResult = kCancel;
}

std::string NamePart(std::string path) { return FileNameFromPath(path); }

}  // namespace

// One shared slot for the whole program. It is empty until something is assigned, so test it
// before calling.
std::function<void(const std::string&)>& AutoBetEditorCaptionSeam() {
    static std::function<void(const std::string&)> seam;
    return seam;
}

bool RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    GameState& g = gs();
    const auto language = static_cast<LanguageId>(g.Language);
    auto text = [language](int number) {
        return QString::fromStdString(LangText(language, number, {}));
    };
    // The request reaches the dialog through the game state, and the chosen path comes back the
    // same way in FileDialogPath.
    g.FileDialogKind = request.kind;
    g.FileDialogName = request.name;
    // Cleared so that an OK left from an earlier dialog cannot pass for this one's answer.
    g.MsgResult = 0;
    frmFile dialog(parent);
    dialog.Tag = QString::fromLatin1(request.operation);
    dialog.setWindowTitle(request.captionText.empty()
                              ? text(request.caption)
                              : QString::fromStdString(request.captionText));
    // Type number 0 takes typeText instead of a language text. An entry such as {137, "*.crp"}
    // shows text 137 followed by " (*.crp)".
    for (const auto& [number, pattern] : request.types)
        dialog.cmbFileTypes->addItem(
            (number != 0 ? text(number) : QString::fromStdString(request.typeText)) +
            QStringLiteral(" (") + QString::fromLatin1(pattern) + QStringLiteral(")"));
    dialog.cmbFileTypes->setCurrentIndex(0);
    if (request.helpTopic != 0) dialog.SetHelpContext(request.helpTopic);
    dialog.exec();
    // OK without a path counts as a cancel. All failures leave 2, so callers can simply return on
    // false and the command still stops.
    if (g.MsgResult == static_cast<int>(MsgAnswer::OK) && !g.FileDialogPath.empty()) return true;
    g.MsgResult = kCancel;
    return false;
}

bool AskGameFile(QWidget* parent, const char* operation, int captionText, int helpTopic) {
    FileDialogRequest request;
    request.kind = "Session file";
    request.name = NamePart(gs().GameFileName);
    request.operation = operation;
    request.caption = captionText;
    request.types = {{137, "*.crp"}, {138, "*.*"}};
    request.helpTopic = helpTopic;
    return RunFileDialog(parent, request);
}

// The path is taken by value: callers pass the game's own file name, and the error message must
// name the path that was tried even if the state changes during the save.
bool SaveGameOrSay(std::string path, const char* where) {
    try {
        SaveGame(path);
        return true;
    } catch (const std::exception& e) {
        SaveFailed(e, path, "Save Game", where);
        return false;
    }
}

void AskSaveAutoBetScript(QWidget* parent, int seat) {
    GameState& g = gs();
    g.MsgResult = 1;
    if (!ValidSeat(seat)) return;
    // A reference into the game state: assigning to it below changes the seat's file name at once,
    // which SaveAutoBetFile relies on, being given only the seat.
    std::string& file = g.AutoBetFileName(seat);
    // An unmodified script is skipped if it has no file or its file still exists. If the named
    // file is gone, the question comes even without changes.
    if ((file.empty() || FileExists(file)) && g.AutoBetModified(seat) == 0) return;
    ShowMessage(g.PlayerNames(seat) +
                    "'s Auto-Bet script has not been saved.\r\rDo you want to save it now?",
                "Save Auto-Bets?", 600, kAskOptions);
    if (g.MsgResult != kYes) return;
    const std::string previous = file;
    if (file.empty()) {
        FileDialogRequest request;
        request.kind = "Auto-bet file";
        request.operation = "Save auto-bet file as";
        request.caption = 147;
        request.types = {{128, "*.bet"}, {144, "*.bet;*.txt"}, {130, "*.txt"}, {138, "*.*"}};
        if (!RunFileDialog(parent, request)) return;
        file = g.FileDialogPath;
    }
    // A copy, because the name is put back before the error message reports where the save was
    // tried.
    const std::string target = file;
    try {
        SaveAutoBetFile(seat);
    } catch (const std::exception& e) {
        file = previous;  // the script keeps the file it had
        SaveFailed(e, target, "Save Auto-Bets?", "Crap Table AskSaveAutoBetScript");
        return;
    }
    // Cleared only after the save succeeded, so a failed or cancelled one is asked about again.
    g.AutoBetModified(seat) = 0;
    // The editor's caption changes only if the script had no file before, the editor is open on
    // this seat and a caption function is installed.
    if (previous.empty() && g.AutoBetFormOpen != 0 && g.AutoBetEditPlayer == seat &&
        AutoBetEditorCaptionSeam())
        AutoBetEditorCaptionSeam()("Auto-Bet (" + NamePart(file) + ")");
}

bool SaveProbabilitiesAs(QWidget* parent, bool proposeCurrentName) {
    // The dialog writes the file itself on OK.
    FileDialogRequest request;
    request.kind = "Prob file";
    if (proposeCurrentName) request.name = NamePart(gs().ProbFileName);
    request.operation = "Save probability file as";
    request.caption = 148;
    request.types = {{149, "*.prb"}, {138, "*.*"}};
    if (!RunFileDialog(parent, request)) return false;
    // True means the dialog was confirmed, so the probabilities no longer count as changed.
    gs().ProbChanged = 0;
    return true;
}

bool SaveProbabilities(QWidget* parent, const char* where, bool proposeCurrentName) {
    GameState& g = gs();
    // With no file name, or with the default file, the user must choose a file, so this path does
    // not write over the default.
    if (g.ProbFileName.empty() || IsDefaultProbabilityFile(g.ProbFileName))
        return SaveProbabilitiesAs(parent, proposeCurrentName);
    const std::string path = g.ProbFileName;
    try {
        // The file name may come from a game file: only a probability file is replaced.
        SaveProbabilityFile(path, true);
    } catch (const std::exception& e) {
        SaveFailed(e, path, "Save Probabilities?", where);
        return false;
    }
    g.ProbChanged = 0;
    // Replaces the Yes that led here with the value the prompts use when nothing needed saving.
    g.MsgResult = 1;
    return true;
}

void AskSaveProbabilities(QWidget* parent, const std::string& text, const std::string& title,
                          const char* where, bool proposeCurrentName) {
    GameState& g = gs();
    g.MsgResult = 1;
    if (g.ProbChanged == 0) return;
    ShowMessage(text, title, 600, kAskOptions);
    if (g.MsgResult != kYes) return;
    // The returned bool can be dropped because a cancel or failure has already left 2 in
    // MsgResult.
    SaveProbabilities(parent, where, proposeCurrentName);
}

void AskSaveProbabilities(QWidget* parent) {
    // The dialog proposes no name: OK there never writes the default file again.
    AskSaveProbabilities(
        parent,
        "Your current probabilities (listed on the configuration screen) have not been saved.\r\r"
        "Do you want to save them now?",
        "Save Probabilities?", "Crap Table AskSaveProbabilities", false);
}

bool SaveGameAs(QWidget* parent, const char* where) {
    GameState& g = gs();
    // Kept because the dialog changes the name before anything is written; after a failed save the
    // game goes back to the file it had.
    const std::string previous = g.GameFileName;
    // The dialog makes the chosen path the game's file name on OK.
    if (!AskGameFile(parent, "Save session file as", 140, 0)) return false;
    if (SaveGameOrSay(g.GameFileName, where)) return true;
    g.GameFileName = previous;
    return false;
}

void AskSaveGame(QWidget* parent) {
    GameState& g = gs();
    g.MsgResult = 1;
    if (g.GameChanged == 0) return;
    ShowMessage(GameLangText(141), GameLangText(139), 105,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                    MsgFlags::DefaultYes | MsgFlags::Centred);  // and the text centred
    // No returns here too. Its answer is not 2, so the command goes on without saving.
    if (g.MsgResult != kYes) return;
    constexpr const char* where = "Crap Table AskSaveGame";
    if (g.GameFileName.empty()) {
        SaveGameAs(parent, where);
    } else {
        SaveGameOrSay(g.GameFileName, where);
    }
}

bool RunSavePrompts(QWidget* parent, bool game, bool goOnAfterError) {
    GameState& g = gs();
    const auto ask = [&g, goOnAfterError](const std::function<void()>& prompt) {
        // goOnAfterError matters only when GuardedStep reports that the prompt itself failed. A
        // save error caught inside a prompt has already set 2 and stops the chain either way.
        if (!GuardedStep("Crap Table save prompt", prompt))
            g.MsgResult = goOnAfterError ? 1 : kCancel;
        return g.MsgResult != kCancel;
    };
    // Saves made before a cancel stay. Cancelling at seat 3 skips seats 4 to 8, the probabilities
    // and the game, but scripts saved for seats 1 and 2 remain saved.
    for (int seat = 1; seat <= 8; ++seat) {
        if (!ask([parent, seat] { AskSaveAutoBetScript(parent, seat); })) return false;
    }
    if (!ask([parent] { AskSaveProbabilities(parent); })) return false;
    // Without the game question, reaching this point is enough for true.
    return !game || ask([parent] { AskSaveGame(parent); });
}

}  // namespace kv
