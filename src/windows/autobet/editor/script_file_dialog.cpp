/*
 * Passes an auto-bet file request on to the game's file dialog, with the types from
 * kScriptFileTypes, and puts captions on the parent window.
 */
#include "autobet/editor/script_file_dialog.h"

#include <QWidget>

#include "table/save_prompts.h"

namespace kv {

bool ScriptFileDialogs::ChooseScriptFile(const editor::ScriptFileDialogRequest& request) {
    FileDialogRequest dialog;
    dialog.kind = "Auto-bet file";
    dialog.name = request.proposedName;
    dialog.operation = request.operation.c_str();
    dialog.captionText = request.caption;
    for (const auto& [number, pattern] : editor::kScriptFileTypes)
        dialog.types.emplace_back(number, pattern);
    dialog.helpTopic = request.helpTopic;
    return RunFileDialog(parent_, dialog);
}

void ScriptFileDialogs::SetCaption(const std::string& caption) {
    // Without a parent window the caption is dropped.
    if (parent_ != nullptr) parent_->setWindowTitle(QString::fromStdString(caption));
}

}  // namespace kv
