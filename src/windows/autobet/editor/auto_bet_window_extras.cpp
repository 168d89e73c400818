// The editor window's File menu, syntax lists and permissions command. Until they are
// built, their commands are disabled and the syntax lists stay empty.
#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include "autobet/editor/auto_bet_window.h"
#include "state/game_state.h"

namespace kv {

void frmAutoBet::BuildExtras() {
    // SEAM: the file commands, the syntax lists and the permissions window come later.
    for (QAction* a : {mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuPrint, mnuCopyTo, mnuPasteFrom, mnuPermissions})
        a->setEnabled(false);
    for (QPushButton* b : cmdSyntax) b->setEnabled(false);
}

void frmAutoBet::mnuFile_Click() {}
void frmAutoBet::mnuNew_Click() {}
void frmAutoBet::mnuOpen_Click() {}
void frmAutoBet::mnuSave_Click() {}
void frmAutoBet::mnuSaveAs_Click() {}
void frmAutoBet::mnuPrint_Click() {}
void frmAutoBet::mnuCopyTo_Click() {}
void frmAutoBet::mnuPasteFrom_Click() {}
void frmAutoBet::mnuPermissions_Click() {}

void frmAutoBet::FillSyntaxLists() {}
void frmAutoBet::SetListLogicHeight() {}
void frmAutoBet::SetlistVariablesHeight() {}
void frmAutoBet::SetlistModifiersHeight() {}
void frmAutoBet::SetlistFunctionsHeight() {}
void frmAutoBet::SetListActionHeight() {}

void frmAutoBet::ShowSyntaxListsVisibility() {
    const bool shown = gs().ShowSyntaxLists != 0;
    for (std::size_t i = 0; i < editor::kSyntaxLists; ++i) {
        cmdSyntax[i]->setVisible(shown);
        picSyntax[i]->setVisible(shown);
    }
}

void frmAutoBet::HideSyntaxLists() {
    for (QListWidget* list : listSyntax) list->hide();
}

void frmAutoBet::Form_MouseDown() { HideSyntaxLists(); }

void frmAutoBet::cmdSyntax_Click(int) {}

bool frmAutoBet::FileCommandsBuilt() const { return false; }
bool frmAutoBet::PhrasePending() const { return false; }
void frmAutoBet::EndPendingPhrase() {}
std::string frmAutoBet::PendingPhrase() const { return {}; }

}  // namespace kv
