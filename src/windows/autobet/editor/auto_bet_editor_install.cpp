// Points the script store, the table's hot keys, the interpreter's step display, the save
// prompts and the file dialog at the open editor window.
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/script_store.h"
#include "autobet/steps_window.h"
#include "ports/lang_text.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/save_prompts.h"
#include "table/table_keyboard.h"
#include "ui/file_dialog.h"

namespace kv {
namespace {

std::string CaptionWord() {
    return LangText(static_cast<LanguageId>(gs().Language), 156, LangTextShared{});
}

// The script store cleared the shown seat: the view starts again at the top.
void ScriptCleared(frmAutoBet& w, int seat) {
    GameState& g = gs();
    const QSignalBlocker blockV(w.vsbScript);
    const QSignalBlocker blockH(w.hsbScript);
    w.vsbScript->setMaximum(1);
    w.hsbScript->setMaximum(0);
    w.vsbScript->setValue(g.ScriptTopLine(seat));
    w.hsbScript->setValue(g.ScriptLeftCol(seat));
    w.SetSelection({g.ScriptSelStartX(seat), g.ScriptSelStartY(seat), g.ScriptSelEndX(seat),
                    g.ScriptSelEndY(seat)});
    w.DisplayAllLoggedLines();
    w.SaveUndo(true);
    w.SetScriptCaption(CaptionWord());
}

// The interpreter selects a seat's entry (switching the editor to its script).
void SelectSeat(frmAutoBet& w, std::int32_t seat) {
    const int entry = w.cmbPlayer->findData(seat);
    if (entry < 0) return;
    {
        const QSignalBlocker block(w.cmbPlayer);
        w.cmbPlayer->setCurrentIndex(entry);
    }
    w.cmbPlayer_Click();
}

// The run's selection in the editor (a mark that starts on line 0, before the first
// line, starts on line 1).
void SetRunSelection(frmAutoBet& w, std::int32_t startX, std::int32_t startY, std::int32_t endX,
                     std::int32_t endY) {
    w.SetSelection({startX, std::max(startY, 1), endX, std::max(endY, 1)});
}

// The statement being run, marked in the editor.
void MarkStatement(frmAutoBet& w, std::int32_t startX, std::int32_t startY, std::int32_t endX,
                   std::int32_t endY) {
    SetRunSelection(w, startX, startY, endX, endY);
    w.picLoggedBets->setFocus();
    w.ScrollinView();
    w.show();
}

// What the Steps window stands on: the open editor, its script area and the controls
// locked while a step waits.
StepsEditorParts StepsParts() {
    StepsEditorParts parts;
    frmAutoBet* w = AutoBetWindow();
    if (w == nullptr) return parts;
    parts.editor = w;
    parts.scriptArea = w->picLoggedBets;
    parts.lockedControls = {w->cmbPlayer, w->cmdAutobetsActive, w->cmdCheckScript};
    for (const char* name :
         {"cmdLogic", "cmdVariables", "cmdModifiers", "cmdFunctions", "cmdAction"})
        if (auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name)))
            parts.lockedControls.emplace_back(button);
    parts.uncheckShowSteps = [editor = QPointer<frmAutoBet>(w)] {
        if (editor) editor->mnuShowSteps->setChecked(false);
    };
    return parts;
}

}  // namespace

void InstallAutoBetEditor() {
    InstallStepsWindow(StepsParts);
    hooks().ClearAutoBetEditor = [](int seat) {
        if (frmAutoBet* w = AutoBetWindow()) ScriptCleared(*w, seat);
    };
    autoBetEditorCalls().StoreEditorScript = [] {
        if (frmAutoBet* w = AutoBetWindow()) w->StoreEditorScript();
    };
    autoBetEditorCalls().ShowEditorPlayer = [] {
        if (frmAutoBet* w = AutoBetWindow()) w->cmbPlayer_Click();
    };
    autobet::AutoBetStepSeams& steps = autobet::autoBetStepSeams();
    steps.EditorShownSeat = []() -> std::int32_t {
        frmAutoBet* w = AutoBetWindow();
        if (w == nullptr || w->cmbPlayer->currentIndex() < 0) return 0;
        return w->cmbPlayer->currentData().toInt();
    };
    steps.EditorSelectSeat = [](std::int32_t seat) {
        frmAutoBet* w = AutoBetWindow();
        if (w == nullptr) w = LoadAutoBetWindow();
        SelectSeat(*w, seat);
    };
    steps.RestoreEditor = [] {
        if (frmAutoBet* w = AutoBetWindow(); w != nullptr && w->isMinimized()) w->showNormal();
    };
    steps.EditorMarkStatement = [](std::int32_t sx, std::int32_t sy, std::int32_t ex,
                                   std::int32_t ey) {
        if (frmAutoBet* w = AutoBetWindow()) MarkStatement(*w, sx, sy, ex, ey);
    };
    steps.EditorSetSelection = [](std::int32_t sx, std::int32_t sy, std::int32_t ex,
                                  std::int32_t ey) {
        if (frmAutoBet* w = AutoBetWindow()) SetRunSelection(*w, sx, sy, ex, ey);
    };
    steps.CheckShowStepsMenu = [] {
        if (frmAutoBet* w = AutoBetWindow()) w->mnuShowSteps->setChecked(true);
    };
    AutoBetEditorCaptionSeam() = [](const std::string& caption) {
        if (frmAutoBet* w = AutoBetWindow()) w->SetScriptCaption(caption);
    };
    // The file dialog deleted the shown seat's file: the caption is the English caption
    // word, in every language.
    fileDialogSeams().AutoBetFileDeleted = [] {
        if (frmAutoBet* w = AutoBetWindow()) w->SetScriptCaption("Auto-Bet");
    };
}

}  // namespace kv
