// The editor's file commands: New, Open, Save and Save as of the File menu, Copy to
// file and Paste from file of the Edit menu, and which File items the menu enables.
// They work on the shown seat (AutoBetEditPlayer) and its working copy through the
// editing model; the script files themselves are read and written by the script store.
//
// A save that fails keeps the script marked as changed, says so, and stops a New or an
// Open that asked for it. Save as takes the new name only once the file is written.
// Paste from file reads the file before it touches the selection, so a file that cannot
// be read changes nothing; the file then goes into the seat's store at the caret, and the
// undo history starts again with the result.
#pragma once

#include <string>
#include <utility>

#include "autobet/editor/editor_model.h"

namespace kv::editor {

// What a command asks of the file dialog.
struct ScriptFileDialogRequest {
    std::string operation;  // the dialog's operation ("Open auto-bet file", ...)
    std::string caption;
    std::string proposedName;
    int helpTopic = 0;  // 0: the dialog's own
};

// The four file types of every script file dialog, the first selected: a language text
// and its pattern.
inline constexpr std::pair<int, const char*> kScriptFileTypes[] = {
    {128, "*.bet"}, {144, "*.bet;*.txt"}, {130, "*.txt"}, {138, "*.*"}};

// What the commands ask of the editor window besides the model's host.
class ScriptFileWindow {
public:
    virtual ~ScriptFileWindow() = default;
    // Shows the file dialog modally (kind "Auto-bet file", the four file types). True
    // when the user chose a file: FileDialogPath holds it and MsgResult is 1; otherwise
    // MsgResult is 2.
    virtual bool ChooseScriptFile(const ScriptFileDialogRequest& request) = 0;
    virtual void SetCaption(const std::string& /*caption*/) {}
    // The horizontal scroll bar's value (first visible column).
    virtual void SetHsbValue(std::int32_t /*value*/) {}
};

// The File items the menu enables.
struct FileMenuState {
    bool New = false, Open = false, Print = false, Save = false, SaveAs = false;
};

// The window caption by the caption rule: the caption word alone, or followed by
// " (", the file's name and ")" when the seat has a file. `word` is the caption word.
std::string ScriptCaption(const std::string& word, std::string path);

class ScriptFileCommands {
public:
    ScriptFileCommands(EditorModel& model, EditorHost& host, ScriptFileWindow& window)
        : model_(model), host_(host), window_(window) {}

    // Opening the File menu. False when it asked to stop running scripts: the items then
    // keep their state. Otherwise closes the syntax lists and fills `state`.
    bool OpenFileMenu(FileMenuState& state);

    void New();
    void Open();
    // True when the script went to its file. False after a cancelled dialog or a
    // failure (told; the script stays marked changed); MsgResult is then 2.
    bool Save();
    bool SaveAs();
    // True when the selected text was written.
    bool CopyToFile();
    // True when a file was inserted.
    bool PasteFromFile();

private:
    // The unsaved-script question of New and Open. False when the command is to stop.
    bool AskUnsaved(bool forOpen);
    bool WriteSeatFile(const char* where);
    // After New or Open: caret and view at the top, a fresh undo history, the caption.
    void ShowReplacedScript(const std::string& caption);
    ScriptFileDialogRequest Request(const char* operation, std::string caption, bool proposeName,
                                    int helpTopic) const;

    EditorModel& model_;
    EditorHost& host_;
    ScriptFileWindow& window_;
};

}  // namespace kv::editor
