// The editor window's script area events, Edit menu and find commands, handed to the
// editing model.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/script_area.h"
#include "state/game_state.h"

namespace kv {
namespace {

std::int32_t Whole(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

// ---- What the model asks of the window.

void frmAutoBet::FocusScriptArea() { picLoggedBets->setFocus(); }
std::int32_t frmAutoBet::VsbValue() const { return vsbScript->value(); }
void frmAutoBet::SetVsbValue(std::int32_t value) { vsbScript->setValue(value); }
std::int32_t frmAutoBet::VsbMax() const { return vsbScript->maximum(); }
// The maximum is held at 1 or more, so a request for 0 still leaves the bar a range to move in.
void frmAutoBet::SetVsbMax(std::int32_t value) { vsbScript->setMaximum(std::max(value, 1)); }
std::int32_t frmAutoBet::VsbPage() const { return vsbScript->pageStep(); }
std::int32_t frmAutoBet::HsbValue() const { return hsbScript->value(); }

void frmAutoBet::ShowEditMenuPopup() { mnuEdit->popup(QCursor::pos()); }

void frmAutoBet::cmdCheckScript_Click() {
    // The click goes to the syntax lists panel first, as a press on the form would, and only then
    // is the script checked.
    Form_MouseDown();
    model.CheckScript();
}

// ---- The Edit menu. Opening it sets the items from the model; shortcut keys ask the
// model's enabling rule each time, so the items stay enabled while the menu is closed.

void frmAutoBet::mnuEdit_Click() {
    editor::EditMenuState state;
    // When the model returns false the items keep the enabled states they had.
    if (!model.OpenEditMenu(state)) return;
    mnuUndo->setEnabled(state.Undo);
    mnuRedo->setEnabled(state.Redo);
    mnuCut->setEnabled(state.Cut);
    mnuCopy->setEnabled(state.Copy);
    mnuPaste->setEnabled(state.Paste);
    mnuDelete->setEnabled(state.Delete);
    mnuSelectAll->setEnabled(state.SelectAll);
    mnuCopyTo->setEnabled(state.CopyTo);
    mnuPasteFrom->setEnabled(state.PasteFrom);
    mnuFind->setEnabled(state.Find);
    mnuFindNext->setEnabled(state.FindNext);
    mnuFindPrevious->setEnabled(state.FindPrevious);
}

// Ties each command to the flag that allows it. A disabled QAction ignores its shortcut, so the
// items are left enabled while the menu is closed and the test is made when the command fires.
void frmAutoBet::ConnectEditCommands() {
    // The flag and the handler are member pointers, so one lambda serves all the commands; each
    // connection keeps its own copies of the two.
    const auto command = [this](QAction* a, bool editor::EditMenuState::*allowed,
                                void (frmAutoBet::*run)()) {
        connect(a, &QAction::triggered, this, [this, allowed, run] {
            // The state is read afresh at each trigger, because the selection or the text may have
            // changed since the menu last set its items.
            if (!(model.MenuState().*allowed)) return;
            (this->*run)();
        });
    };
    command(mnuUndo, &editor::EditMenuState::Undo, &frmAutoBet::mnuUndo_Click);
    command(mnuRedo, &editor::EditMenuState::Redo, &frmAutoBet::mnuRedo_Click);
    command(mnuCut, &editor::EditMenuState::Cut, &frmAutoBet::mnuCut_Click);
    command(mnuCopy, &editor::EditMenuState::Copy, &frmAutoBet::mnuCopy_Click);
    command(mnuPaste, &editor::EditMenuState::Paste, &frmAutoBet::mnuPaste_Click);
    command(mnuDelete, &editor::EditMenuState::Delete, &frmAutoBet::mnuDelete_Click);
    command(mnuSelectAll, &editor::EditMenuState::SelectAll, &frmAutoBet::mnuSelectAll_Click);
    command(mnuFind, &editor::EditMenuState::Find, &frmAutoBet::mnuFind_Click);
    command(mnuFindNext, &editor::EditMenuState::FindNext, &frmAutoBet::mnuFindNext_Click);
    command(mnuFindPrevious, &editor::EditMenuState::FindPrevious,
            &frmAutoBet::mnuFindPrevious_Click);
    // Undoes the greying done by mnuEdit_Click. An item left disabled here would keep its shortcut
    // dead until the menu was opened again.
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] {
        for (QAction* a : {mnuUndo, mnuRedo, mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll,
                           mnuFind, mnuFindNext, mnuFindPrevious})
            a->setEnabled(true);
    });
}

void frmAutoBet::mnuUndo_Click() { model.Undo(); }
void frmAutoBet::mnuRedo_Click() { model.Redo(); }
void frmAutoBet::mnuCut_Click() { model.Cut(); }
void frmAutoBet::mnuCopy_Click() { model.Copy(); }
void frmAutoBet::mnuPaste_Click() { model.Paste(); }
void frmAutoBet::mnuDelete_Click() { model.Delete(); }
void frmAutoBet::mnuSelectAll_Click() { model.SelectAll(); }

// ---- The script area.

void frmAutoBet::picLoggedBets_KeyDown(int& keyCode, int shift) {
    // The model's answer replaces the caller's key code through the reference, so the caller sees
    // what the model made of the key.
    keyCode = model.KeyDown(keyCode, shift);
}
void frmAutoBet::picLoggedBets_KeyPress(int& keyAscii) { model.KeyPress(keyAscii); }
void frmAutoBet::picLoggedBets_KeyUp(int keyCode, int shift) { model.KeyUp(keyCode, shift); }

// The editor extras also call this with button 0 and shift 0 to drop a pending phrase at a point,
// so it must accept calls that no mouse press caused.
void frmAutoBet::picLoggedBets_MouseDown(int button, int shift, double x, double y) {
    // Turns pixels into a line and column from the cell size and both scroll values. The cell
    // sizes are held at 1 or more, so a metric that is still zero is never passed on as a cell
    // size.
    const editor::TextPos at =
        editor::PointToPosition(x, y, std::max(1, Whole(picLoggedBets->Metrics().charWidth)),
                                std::max(1, lineHeight_), vsbScript->value(), hsbScript->value());
    model.MouseDown(button, shift, at.Line, at.Col);
}

void frmAutoBet::picLoggedBets_MouseMove(int button, int, double x, double y) {
    // Only a drag with the left button selects, and a pending phrase from the syntax lists stops
    // it from doing so.
    if (button != editor::kLeftButton || PhrasePending()) return;
    // One scroll step for each move outside the area (its scroll bars included).
    const editor::ScrollValues scroll = editor::DragAutoScroll(
        x, y, picLoggedBets->width(), picLoggedBets->height(),
        {vsbScript->value(), hsbScript->value()}, vsbScript->maximum(), hsbScript->maximum());
    // Both bars move before the position is worked out, because the conversion below reads them
    // back. Done the other way round, the selection would end on the text shown before the scroll.
    hsbScript->setValue(scroll.Column);
    vsbScript->setValue(scroll.Line);
    const editor::TextPos at =
        editor::PointToPosition(x, y, std::max(1, Whole(picLoggedBets->Metrics().charWidth)),
                                std::max(1, lineHeight_), vsbScript->value(), hsbScript->value());
    model.MouseDrag(button, at.Line, at.Col);
}

void frmAutoBet::picLoggedBets_DblClick() { model.DoubleClick(); }

void frmAutoBet::picLoggedBets_GotFocus() {
    HideSyntaxLists();
    // Both focus handlers set the tag first and redraw second, so the redraw runs with the new tag
    // in place.
    picLoggedBets->blinkTag = QStringLiteral("0");
    DisplayAllLoggedLines();
}

void frmAutoBet::picLoggedBets_LostFocus() {
    picLoggedBets->blinkTag = QStringLiteral("3");
    DisplayAllLoggedLines();
}

// ---- Find and replace.

editor::FindOptions frmAutoBet::FindSettings() const {
    // These settings live in the game state, not in the dialog, so they hold while it is closed.
    // Any nonzero MatchCase counts as on (the dialog stores -1), and FindDirection is 0 for up and
    // 1 for down.
    const GameState& g = gs();
    return {g.MatchCase != 0, g.FindDirection};
}

void frmAutoBet::mnuFind_Click() {
    std::string text;
    const bool fromSelection = model.FindTextFromSelection(text);
    frmFindReplace* dialog = LoadFindReplace(*this);
    // This has to follow the load, which fills the box from the history and would overwrite the
    // text. Without a text from the selection, the box keeps what it has.
    if (fromSelection) dialog->SetFindText(text);
    dialog->show();
    // An open dialog may lie behind another window, and show() alone would not bring it forward.
    dialog->raise();
    dialog->activateWindow();
}

void frmAutoBet::mnuFindNext_Click() {
    // The Find text is the dialog's; reading it loads the dialog (hidden) when closed.
    const std::string text = LoadFindReplace(*this)->FindText();
    model.FindNext(text, FindSettings());
}

void frmAutoBet::mnuFindPrevious_Click() {
    // A dialog loaded for this stays hidden but loaded, so later finds and mnuFind_Click use the
    // same one. Its text is the one restored from the history.
    const std::string text = LoadFindReplace(*this)->FindText();
    model.FindPrevious(text, FindSettings());
}

}  // namespace kv
