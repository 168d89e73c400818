// The script editor window's syntax lists, File menu and Permissions command, driven
// offscreen on the real window: phrases inserted by a click, a Ctrl+click and a button
// released over the script area; the File items' enabling; Save as through the game's
// file dialog; the permissions window opening without changing the game.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <fstream>

#include "../ui/ui_test_support.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/permissions_window.h"
#include "autobet/editor/script_area.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"
#include "ui/file_window.h"

namespace kv::test {
namespace {

using editor::SyntaxList;

// Each test starts from seat 2, "Ann", as the one player, with the real editor window open on it.
// The fixture holds w as a plain pointer and never deletes it; TearDown closes the window instead.
class EditorExtrasWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        // The seat is cleared before it is named, so the name is what remains. All of this state
        // is in place before ShowAutoBetWindow opens the window on it.
        ClearPlayer(2);
        g.PlayerNames(2) = "Ann";
        g.PlayerCount = 1;
        g.ShowSyntaxLists = -1;
        // The trailing slash is part of the stored form: the Save as test expects the same string,
        // slash included, afterwards.
        g.AutoBetFileFolder = folder.string() + "/";
        w = ShowAutoBetWindow(nullptr, false);
        w->resize(1100, 600);
        // Delivers the pending show and resize events, so the tests that work out mouse positions
        // find the widgets laid out.
        QApplication::processEvents();
    }
    void TearDown() override {
        if (frmAutoBet* open = AutoBetWindow()) open->close();
        // Deferred deletions wait for an event loop that does not run here, so they are flushed by
        // hand before the base fixture takes the game state down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
    // EditorLines counts from 1 and its element 0 is skipped, so Lines()[0] is EditorLines[1]. The
    // vector must hold at least EditorLineCount + 1 elements.
    std::vector<std::string> Lines() const {
        const auto& l = gs().EditorLines;
        return std::vector<std::string>(l.begin() + 1, l.begin() + 1 + gs().EditorLineCount);
    }
    // Chooses a row of a list as a click in the dropped list does.
    void Choose(SyntaxList list, int row) {
        QListWidget* l = w->listSyntax[list];
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          QPointF(w->lblSyntax[list]->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The press on the label is what drops the list. The check after it leaves only Choose
        // when it fails, not the calling test.
        QApplication::sendEvent(w->lblSyntax[list], &press);
        ASSERT_TRUE(l->isVisible());
        l->setCurrentRow(row);
        // An item view takes its mouse events on the viewport, so the row's centre is worked out
        // in viewport coordinates and the release is sent there.
        const QPoint at = l->visualItemRect(l->item(row)).center();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at),
                            QPointF(l->viewport()->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &release);
    }

    frmAutoBet* w = nullptr;
};

TEST_F(EditorExtrasWindowTest, TheListsAreFilledAndASkeletonGoesInByAClick) {
    EXPECT_EQ(w->listSyntax[editor::kVariables]->count(), 240);
    EXPECT_EQ(w->lblSyntax[editor::kAction]->text(), "Bet X on Y ");
    Choose(editor::kLogic, 5);
    EXPECT_EQ(w->lblSyntax[editor::kLogic]->text(), "If/Then/EndIf");
    // Choosing a row only changes the label; the button makes the phrase pending, and the next
    // press on the script area inserts it.
    w->cmdSyntax[editor::kLogic]->click();
    EXPECT_TRUE(w->PhrasePending());
    EXPECT_EQ(w->picLoggedBets->cursor().shape(), Qt::UpArrowCursor);
    // The second argument is the modifier mask: 0 here, kCtrlMask where Ctrl is held.
    w->picLoggedBets_MouseDown(1, 0, 1, 1);
    EXPECT_FALSE(w->PhrasePending());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "If");
    EXPECT_EQ(lines[2], "Then");
    EXPECT_EQ(lines[4], "EndIf");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(w->CurrentSelection(), (editor::EditorSelection{0, 6, 0, 6}));
    EXPECT_EQ(gs().AutoBetModified(2), -1);
}

TEST_F(EditorExtrasWindowTest, CtrlClickKeepsThePhraseAndAPlainClickEndsIt) {
    Choose(editor::kModifiers, 3);
    w->cmdSyntax[editor::kModifiers]->click();
    w->picLoggedBets_MouseDown(1, editor::kCtrlMask, 1, 1);
    EXPECT_TRUE(w->PhrasePending());
    w->picLoggedBets_MouseDown(1, editor::kCtrlMask, 1, 1);
    EXPECT_TRUE(w->PhrasePending());
    w->picLoggedBets_MouseDown(1, 0, 1, 1);
    EXPECT_FALSE(w->PhrasePending());
    // The plain click inserts as well before it ends the phrase: two Ctrl+clicks and one plain
    // click give three copies.
    EXPECT_EQ(Lines()[0], "autobettor autobettor autobettor ");
}

// A double-click is one press and then the word selection: with Ctrl held it inserts the
// pending phrase once, not twice.
TEST_F(EditorExtrasWindowTest, ACtrlDoubleClickInsertsThePendingPhraseOnce) {
    w->cmdSyntax[editor::kLogic]->click();  // "If "
    ASSERT_TRUE(w->PhrasePending());
    QWidget* area = w->picLoggedBets;
    const QPointF at(3, 3);
    const QPointF global = area->mapToGlobal(at);
    // Qt sends a double-click as press, release, double-click, release: the second press arrives
    // as MouseButtonDblClick, so the area has to handle that type without inserting again.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::ControlModifier);
        QApplication::sendEvent(area, &event);
    }
    EXPECT_EQ(Lines()[0], "If ");
    EXPECT_TRUE(w->PhrasePending());
    // Drops the phrase that Ctrl kept pending; otherwise the plain press below would insert it
    // instead of leaving the word to be selected.
    w->Form_MouseDown();

    // Without a phrase the double-click selects the word under the pointer.
    gs().EditorLines[1] = "Bet 5 on Field";
    // The position is scaled by the measured character width, so it does not depend on the font in
    // use.
    const double s = w->picLoggedBets->Metrics().charWidth;
    const QPointF word(11.5 * s, 3);  // over the "i" of "Field"
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, word, area->mapToGlobal(word), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }
    // The end column is the one after the word: "Field" starts at column 9 and has 5 characters,
    // giving 14.
    EXPECT_EQ(w->CurrentSelection(), (editor::EditorSelection{9, 1, 14, 1}));
}

TEST_F(EditorExtrasWindowTest, AButtonReleasedOverTheScriptAreaDropsItsPhraseThere) {
    QPushButton* button = w->cmdSyntax[editor::kFunctions];
    const QPoint target = w->picLoggedBets->mapTo(w->Client(), QPoint(3, 3));
    // Turns the point in the script area into the button's own coordinates, which works because
    // button->pos() is relative to the same client widget.
    const QPoint at = target - button->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                      QPointF(button->mapToGlobal(QPoint(5, 5))), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The phrase is pending from the press alone, before any release or completed click.
    EXPECT_TRUE(w->PhrasePending());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(button->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Qt delivers a release to the widget that took the press, so the button gets it although the
    // position lies over the script area.
    QApplication::sendEvent(button, &release);
    EXPECT_FALSE(w->PhrasePending());
    EXPECT_EQ(Lines()[0], "Highest( ) ");
}

TEST_F(EditorExtrasWindowTest, FileMenuItemsFollowTheSeatAndSaveAsGoesThroughTheFileDialog) {
    w->mnuFile_Click();
    EXPECT_TRUE(w->mnuNew->isEnabled());
    EXPECT_TRUE(w->mnuSaveAs->isEnabled());
    EXPECT_TRUE(w->mnuPrint->isEnabled());
    gs().EditorLines[1] = "Bet 5 on Field";
    // Marked modified first, so the 0 expected after the save shows that saving cleared it.
    gs().AutoBetModified(2) = -1;
    const std::string path = Path("mine.bet");
    // Set up before the command, because a modal dialog holds mnuSaveAs_Click until it is closed.
    // The name is typed without an extension, and the stored path is expected to end in
    // "mine.bet".
    WhenModalShows<frmFile>([](frmFile& dialog) {
        dialog.txtFileName->setText(QStringLiteral("mine"));
        dialog.cmdOK->click();
    });
    w->mnuSaveAs_Click();
    EXPECT_EQ(gs().AutoBetFileName(2), path);
    EXPECT_EQ(w->windowTitle(), "Auto-Bet (mine.bet)");
    EXPECT_EQ(gs().AutoBetModified(2), 0);
    EXPECT_EQ(gs().AutoBetFileFolder, folder.string() + "/");
}

// Opening the File menu while scripts run only asks: a pending phrase stays pending,
// whatever the answer. Otherwise the opening cancels it.
TEST_F(EditorExtrasWindowTest, TheFileMenuInsideARunAsksAndLeavesAPendingPhrase) {
    gs().AutoBetsRunning = -1;
    // The order matters: the second pass is asked only if answer 7 left the scripts running, and
    // answer 6 then brings AutoBetsRunning to 0.
    for (const int answer : {7, 6}) {
        w->cmdSyntax_Click(SyntaxList::kLogic);
        ASSERT_TRUE(w->PhrasePending());
        Reply(answer);
        // Emitting the signal runs the menu's opening code without popping up a menu that would
        // wait for input.
        emit w->mnuFile->aboutToShow();
        EXPECT_TRUE(w->PhrasePending()) << answer;
        EXPECT_EQ(shown.back().text, "Do you want to stop auto-betting?");
    }
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    emit w->mnuFile->aboutToShow();
    EXPECT_FALSE(w->PhrasePending());
}

// Every script file dialog lists the same four file types, the first one chosen.
TEST_F(EditorExtrasWindowTest, TheScriptFileDialogsListFourFileTypes) {
    QStringList types;
    QString caption;
    // Starts at -1, so the 0 expected below can only come from the dialog's own combo box.
    int chosen = -1;
    WhenModalShows<frmFile>([&](frmFile& dialog) {
        for (int i = 0; i < dialog.cmbFileTypes->count(); ++i)
            types << dialog.cmbFileTypes->itemText(i);
        chosen = dialog.cmbFileTypes->currentIndex();
        caption = dialog.windowTitle();
        dialog.cmdCancel->click();
    });
    w->mnuOpen_Click();
    EXPECT_EQ(types, (QStringList{"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)",
                                  "Text files (*.txt)", "All files (*.*)"}));
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(caption, QStringLiteral("Open Auto-Bet File"));
}

TEST_F(EditorExtrasWindowTest, PasteFromFileThroughTheEditMenuStartsTheHistoryAgain) {
    GameState& g = gs();
    g.EditorLines[1] = "Bet 5 on Field";
    w->SaveUndo(true);
    w->SetSelection({4, 1, 5, 1});  // "5"
    w->mnuEdit_Click();
    EXPECT_TRUE(w->mnuCopyTo->isEnabled());
    // Triggering a disabled action does nothing, so the test stops here rather than fail later on
    // unchanged text.
    ASSERT_TRUE(w->mnuPasteFrom->isEnabled());
    { std::ofstream(Path("amount.bet"), std::ios::binary) << "10"; }
    WhenModalShows<frmFile>([](frmFile& dialog) {
        dialog.txtFileName->setText(QStringLiteral("amount.bet"));
        dialog.cmdOK->click();
    });
    w->mnuPasteFrom->trigger();
    EXPECT_EQ(Lines()[0], "Bet 10 on Field");
    // The caret ends behind the pasted text: column 4 plus the 2 characters of "10" is 6.
    EXPECT_EQ(w->CurrentSelection(), (editor::EditorSelection{6, 1, 6, 1}));
    // Undo has nothing earlier to return to, although SaveUndo was called before the paste, so
    // "Bet 5 on Field" does not come back.
    w->mnuUndo_Click();
    EXPECT_EQ(Lines()[0], "Bet 10 on Field");
}

TEST_F(EditorExtrasWindowTest, PermissionsOpenModallyOverTheEditorAndChangeNothingByOpening) {
    w->Form_Deactivate();  // the editor's place stored: deactivating it again changes nothing
    gs().GameChanged = 0;
    bool shown = false;
    // Accepts any QDialog and tests its type inside, so a wrong dialog is still closed and shows
    // up as a failed expectation.
    WhenModalShows<QDialog>([&shown](QDialog& dialog) {
        shown = dynamic_cast<frmPermissions*>(&dialog) != nullptr;
        dialog.close();
    });
    w->mnuPermissions->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gs().GameChanged, 0);
}

}  // namespace
}  // namespace kv::test
