/*
 * Carries out the editor's file commands for the seat whose script is shown: new, open, save, save
 * as, and copying or pasting text through a file. New and Open first ask through AskUnsaved, which
 * may run Save and, for a script without a file name, SaveAs. Dialogs and messages hand back their
 * results in shared game state, FileDialogPath and MsgResult, so a command reads these after the
 * call that fills them. The work on the text itself goes to the script store, the model and the
 * host.
 */
#include "autobet/editor/script_file_commands.h"

#include <algorithm>

#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "ports/ports.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/records.h"
#include "state/show_message.h"

namespace kv::editor {
namespace {

constexpr int kCancel = 2, kYes = 6, kNo = 7;
constexpr int kOkStop = MsgFlags::OK | MsgFlags::IconStop;
constexpr int kYesNoCancelCentred = MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel |
                                    MsgFlags::IconQuestion | MsgFlags::DefaultYes |
                                    MsgFlags::Centred;

// Seat 0 stands for no seat shown; the commands test for it before they touch a seat's script.
int ShownSeat() {
    const int seat = gs().AutoBetEditPlayer;
    return ValidSeat(seat) ? seat : 0;
}

bool HasNonBlankLine() {
    const GameState& g = gs();
    // Element 0 is no line, so the last index is size - 1; a count above that or below 0 is
    // brought into range before the loop.
    const auto last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(g.EditorLineCount, 0)),
                              g.EditorLines.empty() ? 0 : g.EditorLines.size() - 1);
    for (std::size_t i = 1; i <= last; ++i)
        if (!Trim(g.EditorLines[i]).empty()) return true;
    return false;
}

// A failure the user is told of: recorded under `where`, then shown with its reason.
void TellFailure(const std::string& what, const char* where, const std::exception& e) {
    // Recorded first, because the message reads the reason back through LastErrorText.
    RecordError(e, where);
    ShowMessage(what + "\r\r" + LastErrorText(), GameLangText(156), 0, kOkStop);
}

// The selected text, one script line per element from element 1, columns brought
// inside their lines.
std::vector<std::string> SelectedLines(const EditorSelection& sel) {
    const GameState& g = gs();
    const auto [first, last] = Ordered(sel);
    const std::int32_t count = std::min<std::int32_t>(
        g.EditorLineCount, static_cast<std::int32_t>(g.EditorLines.size()) - 1);
    std::vector<std::string> lines(1);
    for (std::int32_t i = std::max(first.Line, 1); i <= std::min(last.Line, count); ++i) {
        const std::string& line = g.EditorLines[static_cast<std::size_t>(i)];
        const std::size_t from = i == first.Line ? ByteOffset(line, first.Col) : 0;
        const std::size_t to = i == last.Line ? ByteOffset(line, last.Col) : line.size();
        lines.push_back(to > from ? line.substr(from, to - from) : std::string());
    }
    return lines;
}

}  // namespace

std::string ScriptCaption(const std::string& word, std::string path) {
    if (Trim(path).empty()) return word;
    return word + " (" + FileNameFromPath(path) + ")";
}

ScriptFileDialogRequest ScriptFileCommands::Request(const char* operation, std::string caption,
                                                    bool proposeName, int helpTopic) const {
    ScriptFileDialogRequest request;
    request.operation = operation;
    request.caption = std::move(caption);
    if (proposeName) {
        std::string path = gs().AutoBetFileName(ShownSeat());
        request.proposedName = FileNameFromPath(path);
    }
    request.helpTopic = helpTopic;
    return request;
}

bool ScriptFileCommands::OpenFileMenu(FileMenuState& state) {
    GameState& g = gs();
    if (g.AutoBetsRunning != 0) {
        // The menu stays closed whatever the answer is; after a stop it has to be opened again.
        model_.AskStopWhileRunning(GameLangText(145));
        return false;
    }
    host_.FormMouseDown();
    state = FileMenuState{};
    if (ShownSeat() == 0) return true;
    state.New = state.Open = true;
    if (g.EditorLineCount > 0) state.Print = state.Save = state.SaveAs = true;
    return true;
}

bool ScriptFileCommands::AskUnsaved(bool forOpen) {
    GameState& g = gs();
    const int seat = ShownSeat();
    // A modified script without any text leads to the question only before Open, and only if it
    // has a file name; New goes ahead without asking.
    const bool ask = g.AutoBetModified(seat) != 0 &&
                     (HasNonBlankLine() || (forOpen && !g.AutoBetFileName(seat).empty()));
    if (!ask) return true;
    ShowMessage(host_.EditorText(5), GameLangText(120), 600, kYesNoCancelCentred);
    if (g.MsgResult == kNo) return true;
    // An answer other than yes or no stops the command. After yes it goes on only if Save
    // succeeds, so cancelling the save dialog stops it too.
    if (g.MsgResult != kYes) return false;
    return Save();
}

void ScriptFileCommands::New() {
    GameState& g = gs();
    const int seat = ShownSeat();
    if (seat == 0 || !AskUnsaved(false)) return;
    model_.Sel() = EditorSelection{};
    // Worked out before the script is cleared, as afterwards the old text is gone. New on an empty
    // script thus does not mark the game as changed here.
    const bool empty = g.EditorLineCount <= 1 && !HasNonBlankLine();
    if (!empty) {
        g.GameChanged = -1;
        g.AutoBetsCompiled = 0;
    }
    ClearAutoBetScript(seat);
    ShowReplacedScript(GameLangText(156));
}

void ScriptFileCommands::ShowReplacedScript(const std::string& caption) {
    const GameState& g = gs();
    model_.Sel() = EditorSelection{};
    model_.SaveUndo(true);
    // An empty script still gets a maximum of 1, because line numbers start at 1.
    host_.SetVsbMax(std::max(1, g.EditorLineCount));
    host_.SetVsbValue(1);
    window_.SetHsbValue(0);
    host_.SetHsbScriptMax();
    window_.SetCaption(caption);
    host_.DisplayAllLoggedLines();
}

void ScriptFileCommands::Open() {
    GameState& g = gs();
    const int seat = ShownSeat();
    if (seat == 0 || !AskUnsaved(true)) return;
    if (!window_.ChooseScriptFile(Request("Open auto-bet file", host_.EditorText(9), true, 600)))
        return;
    ports().Clock().DoEvents();
    const std::string path = g.FileDialogPath;
    // Without a caret the file takes the place of the whole script; PasteFromFile passes a caret
    // to insert instead.
    if (OpenAutoBets(seat, path)) {
        // Opening a file names it after the English caption word, in every language.
        ShowReplacedScript(ScriptCaption("Auto-Bet", path));
        g.AutoBetsCompiled = 0;
        g.GameChanged = -1;
    } else {
        // The script, its file name and its flags stay as they were.
        ShowMessage("The file " + path + " could not be opened as an Auto-Bet script.\r\r" +
                        LastErrorText(),
                    GameLangText(156), 0, kOkStop);
    }
    host_.FocusScriptArea();
}

bool ScriptFileCommands::WriteSeatFile(const char* where) {
    GameState& g = gs();
    const int seat = ShownSeat();
    try {
        SaveAutoBetFile(seat);
        return true;
    } catch (const std::exception& e) {
        TellFailure("The script could not be saved as " + g.AutoBetFileName(seat) + ".", where, e);
        // Set after the message, because ShowMessage leaves its own answer in MsgResult. A failed
        // save then reads like a cancelled one.
        g.MsgResult = kCancel;
        return false;
    }
}

bool ScriptFileCommands::Save() {
    GameState& g = gs();
    const int seat = ShownSeat();
    if (seat == 0) return false;
    if (g.AutoBetFileName(seat).empty()) return SaveAs();
    if (!WriteSeatFile("Form Auto-Bet Menu Save")) return false;
    // The flag is cleared only after the write has succeeded, so a script that could not be saved
    // still counts as modified.
    g.AutoBetModified(seat) = 0;
    g.MsgResult = kYes;
    return true;
}

bool ScriptFileCommands::SaveAs() {
    GameState& g = gs();
    const int seat = ShownSeat();
    if (seat == 0) return false;
    if (!window_.ChooseScriptFile(Request("Save auto-bet file as", GameLangText(147), true, 0))) {
        g.MsgResult = kCancel;
        return false;
    }
    // The script takes the new name only once its file is written.
    std::string& name = g.AutoBetFileName(seat);
    const std::string previous = name;
    // SaveAutoBetFile is given only the seat, so the new name must be in place before the write.
    // The failure message inside WriteSeatFile still shows the new path; the old name is put back
    // after it.
    name = g.FileDialogPath;
    if (!WriteSeatFile("Form Auto-Bet Menu Save As")) {
        name = previous;
        return false;
    }
    g.AutoBetModified(seat) = 0;
    window_.SetCaption(ScriptCaption(GameLangText(156), name));
    g.MsgResult = 1;
    return true;
}

bool ScriptFileCommands::CopyToFile() {
    GameState& g = gs();
    if (ShownSeat() == 0 || model_.Sel().Empty()) return false;
    if (!window_.ChooseScriptFile(Request("Copy auto-bets to file", host_.EditorText(7), false, 0)))
        return false;
    const std::string path = g.FileDialogPath;
    ScreenPort& screen = ports().Screen();
    screen.SetMousePointer(MousePointer::Hourglass);
    try {
        // Only a copy of the text goes out: the seat's file name and modified flag are not
        // touched, unlike in SaveAs.
        WriteFileReplacing(path, EncodeScriptFile(SelectedLines(model_.Sel())));
    } catch (const std::exception& e) {
        // The pointer is reset before the message, so that the user does not answer it under an
        // hourglass.
        screen.SetMousePointer(MousePointer::Default);
        TellFailure("The selected text could not be copied to " + path + ".",
                    "Form Auto-Bet Menu Copy To", e);
        return false;
    }
    screen.SetMousePointer(MousePointer::Default);
    return true;
}

bool ScriptFileCommands::PasteFromFile() {
    GameState& g = gs();
    const int seat = ShownSeat();
    if (seat == 0) return false;
    if (!model_.AskStopWhileRunning(host_.EditorText(8))) return false;
    if (!window_.ChooseScriptFile(
            Request("Paste from auto-bet file", host_.EditorText(10), false, 600)))
        return false;
    const std::string path = g.FileDialogPath;

    // The file is read whole before anything changes.
    ScriptFileText file;
    bool tooLarge = false;
    try {
        // One byte more than the limit is asked for: a file of exactly kMaxPasteBytes passes, and
        // a longer one is known by the extra byte.
        const std::vector<unsigned char> bytes = ReadFileBytes(path, kMaxPasteBytes + 1);
        tooLarge = bytes.size() > kMaxPasteBytes;
        if (!tooLarge)
            file = ScriptFileLines(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& e) {
        TellFailure("The file " + path + " could not be read.", "Form Auto-Bet Menu Paste", e);
        return false;
    }
    if (tooLarge) {
        ShowMessage(PasteTooLargeText(), PasteTooLargeTitle(), 0, kOkStop);
        return false;
    }
    // A file without lines has nothing to put in the selection's place.
    if (file.lines.empty()) return false;

    model_.ClampSelection();
    if (file.old) {
        // The rest of an old file's conversion reads the lines above the selection: it is
        // tried on them first, so that a conversion that fails changes nothing.
        const EditorSelection& at = model_.Sel();
        const std::size_t top =
            static_cast<std::size_t>(std::max(1, std::min(at.SelStartY, at.SelEndY)));
        std::vector<std::string> trial(g.EditorLines.begin(),
                                       g.EditorLines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   top, g.EditorLines.size())));
        trial.emplace_back();
        ScriptCaret trialCaret{static_cast<int>(trial.size()) - 1, 0};
        try {
            InsertScriptLines(trial, file, trialCaret);
        } catch (const std::exception& e) {
            TellFailure("The file " + path + " could not be read.", "Form Auto-Bet Menu Paste", e);
            return false;
        }
    }
    if (!model_.Sel().Empty()) {
        // The inner delete flag is raised for this one call. The deletion comes after the checks
        // above, so a file refused by them leaves the selected text in place.
        model_.SetInnerDelete(true);
        model_.Delete();
        model_.SetInnerDelete(false);
    }
    // The seat's store takes the editor's lines and caret; the file goes into the store
    // at the caret, and from there into the editor.
    host_.StoreEditorScript();
    // Read after the deletion, since the earlier positions may lie in removed text. The caret is
    // passed by address, and after the call it gives the end of the inserted text.
    const EditorSelection at = model_.Sel();
    ScriptCaret caret{at.SelEndY, at.SelEndX};
    if (!OpenAutoBets(seat, path, &caret)) {
        // The file changed or went away since it was read.
        ShowMessage("The file " + path + " could not be read.", GameLangText(156), 0, kOkStop);
        return false;
    }
    // The editor shows the new script from its first column, the caret just after the
    // inserted text; its history starts again with it, and the insertion, a change of the
    // script, is one more step of that history.
    model_.Sel() = EditorSelection{caret.column, caret.line, caret.column, caret.line};
    model_.SaveUndo(true);
    // The scroll ranges are fitted to the longer text before ScrollinView runs, because a scroll
    // value is held within its range and the caret's line could otherwise lie beyond it.
    host_.SetVsbMax(std::max(1, g.EditorLineCount));
    window_.SetHsbValue(0);
    host_.SetHsbScriptMax();
    model_.MarkChanged();
    host_.ScrollinView();
    model_.SaveUndo(false);
    host_.FocusScriptArea();
    return true;
}

}  // namespace kv::editor
