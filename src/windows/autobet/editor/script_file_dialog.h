// The script editor's file dialog and window calls of the file commands on Qt: the
// game's own file dialog for auto-bet files, and what the window shows afterwards.
#pragma once

#include <functional>
#include <string>

#include "autobet/editor/script_file_commands.h"

class QWidget;

namespace kv {

class ScriptFileDialogs : public editor::ScriptFileWindow {
public:
    explicit ScriptFileDialogs(QWidget* parent) : parent_(parent) {}

    bool ChooseScriptFile(const editor::ScriptFileDialogRequest& request) override;
    void SetCaption(const std::string& caption) override;
    void SetHsbValue(std::int32_t value) override {
        if (setHsbValue) setHsbValue(value);
    }

    std::function<void(std::int32_t)> setHsbValue;

private:
    QWidget* parent_;
};

}  // namespace kv
