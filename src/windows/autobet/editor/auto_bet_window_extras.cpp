// The editor window's File menu, syntax lists and permissions command: the file and
// print commands over the script store, the syntax lists' controls and their pending
// phrase, and the permissions window.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/permissions_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/editor/script_file_commands.h"
#include "autobet/editor/script_file_dialog.h"
#include "autobet/editor/script_print.h"
#include "autobet/editor/syntax_lists_panel.h"
#include "state/game_state.h"

namespace kv {
namespace {

using editor::SyntaxList;

// What the window holds for these commands: a child object found by its name.
class EditorExtras : public QObject {
public:
    // The window is the parent and so deletes this object. The syntax controls, the script area
    // and the client widget must exist by now, because their pointers are copied here.
    explicit EditorExtras(frmAutoBet* w) : QObject(w), dialogs(w), commands(w->model, *w, dialogs) {
        // ExtrasOf finds the object by this exact name; the two must change together.
        setObjectName(QStringLiteral("kvEditorExtras"));
        // The enum value is the index both here and in the window's four control arrays, so their
        // order must agree with SyntaxList.
        SyntaxListsPanel::ControlSet controls{};
        for (SyntaxList list : editor::kAllSyntaxLists) {
            const auto k = static_cast<std::size_t>(list);
            controls[k] = {w->cmdSyntax[k], w->picSyntax[k], w->lblSyntax[k], w->listSyntax[k]};
        }
        panel = new SyntaxListsPanel(w->Client(), w->picLoggedBets, controls);
        // The panel gets the address of this object's member, so it must not use the clipboard
        // after the extras are gone.
        panel->clipboard = &clipboard;
        // A button released over the script area drops its phrase at that point.
        panel->insertAt = [w](QPoint at) { w->picLoggedBets_MouseDown(0, 0, at.x(), at.y()); };
        dialogs.setHsbValue = [w](std::int32_t value) { w->hsbScript->setValue(value); };
    }

    EditorClipboard clipboard;
    // Members are built in the order they are declared, and commands is given dialogs in its
    // constructor, so dialogs must stay above it.
    ScriptFileDialogs dialogs;
    editor::ScriptFileCommands commands;
    SyntaxListsPanel* panel = nullptr;
};

// The class has no Q_OBJECT, so it is looked up as a plain QObject by name and then cast without a
// check. No other direct child of the window may bear this name.
EditorExtras* ExtrasOf(const frmAutoBet* w) {
    return static_cast<EditorExtras*>(
        w->findChild<QObject*>(QStringLiteral("kvEditorExtras"), Qt::FindDirectChildrenOnly));
}

// The extras exist from the end of the window's build on; before that (a resize while
// the window is being built) there is nothing to do.
template <typename F>
void WithExtras(const frmAutoBet* w, F&& f) {
    // The function runs at once or not at all, so callers may capture locals by reference, and
    // must give those locals a value that fits the case where it is skipped.
    if (EditorExtras* extras = ExtrasOf(w)) f(*extras);
}
template <typename F>
void WithPanel(const frmAutoBet* w, F&& f) {
    WithExtras(w, [&](EditorExtras& e) { f(*e.panel); });
}

}  // namespace

// The pointer isn't kept, since the parent owns the object and ExtrasOf finds it again. Call it
// once, after the controls are built.
void frmAutoBet::BuildExtras() { new EditorExtras(this); }

void frmAutoBet::mnuFile_Click() {
    editor::FileMenuState state;
    // Starts as false so that missing extras act like a refusal from OpenFileMenu: the items stay
    // as they are.
    bool open = false;
    WithExtras(this, [&](EditorExtras& e) { open = e.commands.OpenFileMenu(state); });
    if (!open) return;
    mnuNew->setEnabled(state.New);
    mnuOpen->setEnabled(state.Open);
    mnuPrint->setEnabled(state.Print);
    mnuSave->setEnabled(state.Save);
    mnuSaveAs->setEnabled(state.SaveAs);
}

void frmAutoBet::mnuNew_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.New(); });
}
void frmAutoBet::mnuOpen_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.Open(); });
}
void frmAutoBet::mnuSave_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.Save(); });
}
void frmAutoBet::mnuSaveAs_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.SaveAs(); });
}
// This and mnuPasteFrom_Click belong to the Edit menu, where mnuEdit_Click enables them, but they
// run through the file commands because they work with files.
void frmAutoBet::mnuCopyTo_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.CopyToFile(); });
}
void frmAutoBet::mnuPasteFrom_Click() {
    WithExtras(this, [](EditorExtras& e) { e.commands.PasteFromFile(); });
}
void frmAutoBet::mnuPrint_Click() { editor::PrintScriptCommand(); }
// Returns only when the permissions window has been closed, since that window runs its own event
// loop.
void frmAutoBet::mnuPermissions_Click() { ShowPermissionsWindow(this); }

void frmAutoBet::FillSyntaxLists() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.Fill(); });
}
// The five height methods differ only in the list they name; the panel does the sizing for all of
// them.
void frmAutoBet::SetListLogicHeight() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.SetListHeight(SyntaxList::kLogic); });
}
void frmAutoBet::SetlistVariablesHeight() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.SetListHeight(SyntaxList::kVariables); });
}
void frmAutoBet::SetlistModifiersHeight() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.SetListHeight(SyntaxList::kModifiers); });
}
void frmAutoBet::SetlistFunctionsHeight() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.SetListHeight(SyntaxList::kFunctions); });
}
void frmAutoBet::SetListActionHeight() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.SetListHeight(SyntaxList::kAction); });
}
void frmAutoBet::ShowSyntaxListsVisibility() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.ShowSyntaxListsVisibility(); });
}
// Also runs each time the script area gets the focus, so going back to the text closes the lists.
void frmAutoBet::HideSyntaxLists() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.HideSyntaxLists(); });
}
void frmAutoBet::Form_MouseDown() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.Form_MouseDown(); });
}
// The number is cast without a range check, so it must be a SyntaxList value, the same index that
// picks the button in cmdSyntax.
void frmAutoBet::cmdSyntax_Click(int list) {
    WithPanel(this, [list](SyntaxListsPanel& p) { p.ButtonClick(static_cast<SyntaxList>(list)); });
}

// Without extras the answer is false, so picLoggedBets_MouseMove treats the move as an ordinary
// drag.
bool frmAutoBet::PhrasePending() const {
    bool pending = false;
    WithPanel(this, [&](SyntaxListsPanel& p) { pending = p.PhrasePending(); });
    return pending;
}
void frmAutoBet::EndPendingPhrase() {
    WithPanel(this, [](SyntaxListsPanel& p) { p.EndPendingPhrase(); });
}
// Gives an empty string when the extras don't exist yet; otherwise the panel's text is copied out
// through the captured local.
std::string frmAutoBet::PendingPhrase() const {
    std::string text;
    WithPanel(this, [&](SyntaxListsPanel& p) { text = p.PendingText(); });
    return text;
}

}  // namespace kv
