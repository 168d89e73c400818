// The Hot-Keys window driven offscreen: the grid, the pending add, selection by mouse,
// dragging rows, the edit commands, a change of language and printing to a PDF file.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>
#include <memory>
#include <string>

#include "autobet/hot_key_grid.h"
#include "autobet/hot_keys_window.h"
#include "ports/ports.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv {
namespace {

// Opens the Hot-Keys window on a fresh game and drives it with mouse events sent straight to its
// widgets or with direct calls to its handlers, then checks the widgets, painted pixels, the
// clipboard and the stored rows. The rows live in gs().HotKeys and the selection is read through
// HotKeySelected, so both can be checked apart from what the window shows. Tests that need rows
// call SetRows before Open. Row numbers in the state and FocusRow count from 1, while the
// positions given to RowPoint and Click count visible rows from 0.
class HotKeysWindowTest : public test::FreshGame {
protected:
    // The base set-up comes first because it resets the game state and would undo the figures set
    // here. hotKeyShared() is reached apart from gs(), so it is assigned anew to keep one test's
    // leftovers from the next.
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.BaseFontSize = 9;
        hotKeyShared() = HotKeyShared{};
    }
    // A test may leave its window open or have closed it already, hence the null check. The
    // deferred deletes are flushed by hand because no event loop runs here to do it, and the
    // window has to be gone before the base class clears the hooks and removes the folder.
    void TearDown() override {
        if (frmHotKeys* w = HotKeysWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
    // Writes the rows straight into the state, one for each letter, with element 0 left as an
    // empty placeholder. "AB" makes a list of three elements with HotKeyCount 2, and HotKeys[2]
    // becomes {"", "B", "/bets/B.bet", "run B", ""}: column 1 is the key, 2 the path and 3 the
    // description.
    static void SetRows(const std::string& letters) {
        GameState& g = gs();
        g.HotKeys.assign(letters.size() + 1, {});
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string l(1, letters[i]);
            g.HotKeys[i + 1] = {"", l, "/bets/" + l + ".bet", "run " + l, ""};
        }
        g.HotKeyCount = static_cast<std::int32_t>(letters.size());
    }
    // Joins the key column from row 1 to HotKeyCount, so a test can state the stored order as one
    // word: "BAC" after B was moved above A.
    static std::string Letters() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r)
            s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
    // Gives the letters of the selected rows in row order, whatever the order in which they were
    // clicked.
    static std::string Selected() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r)
            if (HotKeySelected(r)) s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
    // A width of 0 keeps the window's own size, and the height is then ignored. Events are
    // processed once for the showing and again for the resize. Form_Resize is then called
    // directly, so the layout is current even when no resize event came.
    frmHotKeys* Open(int width = 0, int height = 0) {
        frmHotKeys* w = ShowHotKeys(nullptr);
        QCoreApplication::processEvents();
        if (width > 0) w->resize(width, height);
        QCoreApplication::processEvents();
        w->Form_Resize();
        return w;
    }
    // The middle of a visible grid row (0 the first visible).
    static QPointF RowPoint(frmHotKeys* w, int position) {
        // The y is the middle of the row, away from both its edges: with rows 20 pixels high,
        // position 1 gives 20 + 10 = 30. The position counts from the top of the grid, so in a
        // scrolled list it is not the row number less one.
        return QPointF(30, position * w->RowHeight() + w->RowHeight() / 2.0);
    }
    // sendEvent runs the handler before it returns, so a test can check the result on the next
    // line. `button` is the one that caused the event and `buttons` those still held after it: a
    // drag's move passes NoButton with LeftButton held, and a release passes LeftButton with none
    // held. The target gets the event even when the point lies outside it.
    static void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, mods);
        QCoreApplication::sendEvent(target, &e);
    }
    // Press and release fall on the same point with no move between them, so a click can't turn
    // into a drag.
    static void Click(frmHotKeys* w, int position, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF at = RowPoint(w, position);
        Mouse(w->picHotKeys, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
        Mouse(w->picHotKeys, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    }
    // grab() paints the grid anew for the picture, so the colour shows the present state without
    // waiting for a paint event.
    static QColor GridPixel(frmHotKeys* w, int x, int y) {
        return w->picHotKeys->grab().toImage().pixelColor(x, y);
    }
    // Pictures are kept when KV_SCREENSHOTS names a folder; otherwise nothing is written. The
    // result of the save is not checked, so a picture that can't be written doesn't fail the test.
    static void Save(QWidget* w, const char* name) {
        if (const char* dir = std::getenv("KV_SCREENSHOTS"))
            w->grab().save(QString::fromLatin1(dir) + "/" + name);
    }
};

TEST_F(HotKeysWindowTest, EmptyGridThenAddAndAClickAppendsRowOne) {
    frmHotKeys* w = Open();
    EXPECT_EQ(gs().HotKeysFormOpen, -1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hot-Keys"));
    EXPECT_EQ(w->lblTitle[0]->text(), QStringLiteral("Hot-Key"));
    EXPECT_EQ(w->cmbKey->count(), 26);
    EXPECT_EQ(w->cmbKey->currentText(), QStringLiteral(" Ctrl A"));
    EXPECT_EQ(GridPixel(w, 40, w->picHotKeys->height() / 2), QColor(Qt::white));
    // The list starts at " Ctrl A" with index 0, so index 1 is the B expected in the new row.
    w->cmbKey->setCurrentIndex(1);
    w->txtAutoBetFile->setText(QStringLiteral("/home/ann/bets/press.bet"));
    w->txtDescription->setText(QStringLiteral("Press the place bets"));
    // The button doesn't store a row; it makes the add pending, and the next click in the grid
    // picks the place. That is why the count is still 0 after it.
    w->cmdAddHotKey->click();
    EXPECT_TRUE(w->AddPending());
    EXPECT_EQ(w->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(gs().HotKeyCount, 0);
    // Position 5 lies well below the end of an empty list, yet the row becomes row 1: the list
    // gets no gap.
    Click(w, 5);  // anywhere in the empty grid
    EXPECT_FALSE(w->AddPending());
    ASSERT_EQ(gs().HotKeyCount, 1);
    EXPECT_EQ(gs().HotKeys[1][1], "B");
    EXPECT_EQ(gs().HotKeys[1][2], "/home/ann/bets/press.bet");
    EXPECT_EQ(gs().HotKeys[1][3], "Press the place bets");
    EXPECT_EQ(w->txtAutoBetFile->text(),
              QStringLiteral("/home/ann/bets/press.bet"));  // the entry row keeps its texts
    Save(w, "hot_keys_one_row.png");
}

TEST_F(HotKeysWindowTest, ABlankFileNameIsRefusedAndAPressOnAnEntryBoxCancelsTheAdd) {
    frmHotKeys* w = Open();
    w->txtDescription->setText(QStringLiteral("no file"));
    // Blanks alone count as no file name.
    w->txtAutoBetFile->setText(QStringLiteral("   "));
    w->cmdAddHotKey->click();
    // This must stop the test on failure, as the lines below read shown[0].
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Please enter an Auto-Bet filename to define this Hot-Key.");
    EXPECT_EQ(shown[0].title, "Hot-Key");
    EXPECT_EQ(shown[0].helpId, 110);
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_FALSE(w->AddPending());
    EXPECT_EQ(gs().HotKeyCount, 0);
    w->txtAutoBetFile->setText(QStringLiteral("/a.bet"));
    w->cmdAddHotKey->click();
    ASSERT_TRUE(w->AddPending());
    // The press goes to the entry box itself, not to the grid, and is enough to drop the pending
    // add.
    Mouse(w->txtDescription, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
          Qt::LeftButton);
    EXPECT_FALSE(w->AddPending());
    // A grid click that would have completed the add now stores nothing, which proves that the add
    // was really cancelled.
    Click(w, 0);
    EXPECT_EQ(gs().HotKeyCount, 0);
}

TEST_F(HotKeysWindowTest, ShiftAndCtrlClicksSelectRows) {
    SetRows("ABCDEF");
    frmHotKeys* w = Open();
    // The plain click on position 1 (B) sets the anchor. The Shift click on position 4 (E) extends
    // it to BCDE, and the Ctrl click on position 3 takes D out again, leaving BCE.
    Click(w, 1);
    Click(w, 4, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), "BCDE");
    Click(w, 3, Qt::ControlModifier);
    EXPECT_EQ(Selected(), "BCE");
    // A selected row is dark blue, the others white.
    const int h = w->RowHeight();
    // Two pixels past the width of the key column's title, at half the row's height. Position 1 is
    // B, still selected; position 3 is D, so its white also shows that the Ctrl click was painted.
    const int x = w->lblTitle[0]->width() + 2;
    EXPECT_EQ(GridPixel(w, x, 1 * h + h / 2), QColor(0, 0, 128));
    EXPECT_EQ(GridPixel(w, x, 3 * h + h / 2), QColor(Qt::white));
    Save(w, "hot_keys_selection.png");
}

TEST_F(HotKeysWindowTest, DraggingBOntoRowOneGivesBAC) {
    SetRows("ABC");
    frmHotKeys* w = Open();
    // A known text goes on the clipboard first, so that the check at the end proves the drag
    // replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    const QPointF b = RowPoint(w, 1), first = RowPoint(w, 0);
    Mouse(w->picHotKeys, QEvent::MouseButtonPress, b, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Selected(), "B");
    // Leaving the pressed row with the button held is what starts the drag.
    Mouse(w->picHotKeys, QEvent::MouseMove, first, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(w->Dragging());
    Mouse(w->picHotKeys, QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w->Dragging());
    EXPECT_EQ(Letters(), "BAC");
    EXPECT_EQ(Selected(), "B");
    // The focus goes with the moved row: B now stands in row 1.
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
    // The dragged row is left on the clipboard as text, its columns three blanks apart and its
    // line ended by CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Ctrl B   /bets/B.bet   run B\r\n"));
}

// Rows dragged onto a row that is itself selected land before the first row below it
// that was not moved: a block stays where it was; of B and D, dropped on B, D follows B,
// and dropped on D (the row the drag started from), B goes before D.
TEST_F(HotKeysWindowTest, DraggingOntoASelectedRowPutsTheRowsBeforeTheNextUnmovedOne) {
    // dropPosition counts from 0 like RowPoint; focus is a row number counted from 1.
    struct Case {
        Qt::KeyboardModifier second;  // held at the press on D, where the drag starts
        int dropPosition;
        const char* letters;
        const char* selected;
        int focus;
    };
    // In the first case Shift selects B, C and D; the next unmoved row below the drop on C is E,
    // so nothing changes. With Ctrl, B and D dropped on B go before C, giving ABDCE, and dropped
    // on D they go before E, giving ACBDE. The focus ends on the first moved row, B: row 2, 2 and
    // 3.
    for (const Case& c : {Case{Qt::ShiftModifier, 2, "ABCDE", "BCD", 2},
                          Case{Qt::ControlModifier, 1, "ABDCE", "BD", 2},
                          Case{Qt::ControlModifier, 3, "ACBDE", "BD", 3}}) {
        SCOPED_TRACE(c.dropPosition);
        SetRows("ABCDE");
        frmHotKeys* w = Open();
        Click(w, 1);
        // No release follows, because the same press has to select the second row and then carry
        // the drag.
        Mouse(w->picHotKeys, QEvent::MouseButtonPress, RowPoint(w, 3), Qt::LeftButton,
              Qt::LeftButton, c.second);
        // The drag starts once the pointer leaves the row pressed (for E, below it).
        Mouse(w->picHotKeys, QEvent::MouseMove, RowPoint(w, 4), Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(w->Dragging());
        const QPointF drop = RowPoint(w, c.dropPosition);
        Mouse(w->picHotKeys, QEvent::MouseMove, drop, Qt::NoButton, Qt::LeftButton);
        Mouse(w->picHotKeys, QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(HotKeyGrid::FocusRow(), c.focus);
        // Each case gets a window of its own: the flush below carries out the delete that closing
        // may leave queued, before the rows are set again.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Painting the rows trims the stored paths of the file's padding, so a row loaded into
// the entry row, or copied, holds its path without it; the description keeps its blanks.
TEST_F(HotKeysWindowTest, PaintedRowsHoldTheirPathsWithoutThePadding) {
    SetRows("AB");
    // The padding brings each text to 100 characters: the path "/bets/A.bet" has 11 and gets 89,
    // the description "run A" has 5 and gets 95.
    for (std::size_t r = 1; r <= 2; ++r) {
        gs().HotKeys[r][2] += std::string(89, ' ');
        gs().HotKeys[r][3] += std::string(95, ' ');
    }
    frmHotKeys* w = Open();
    // The trimming happens while the rows are painted, so a paint is forced before the state is
    // checked.
    w->picHotKeys->grab();
    EXPECT_EQ(gs().HotKeys[1][2], "/bets/A.bet");
    EXPECT_EQ(gs().HotKeys[2][2], "/bets/B.bet");
    Click(w, 1);
    w->GridDoubleClick();
    EXPECT_EQ(w->txtAutoBetFile->text(), QStringLiteral("/bets/B.bet"));
    EXPECT_EQ(w->txtDescription->text(), QStringLiteral("run B") + QString(95, QLatin1Char(' ')));
    // Both boxes show their texts from the start.
    EXPECT_EQ(w->txtAutoBetFile->cursorPosition(), 0);
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long padded text out
    // of view; position 0 keeps its beginning visible.
    EXPECT_EQ(w->txtDescription->cursorPosition(), 0);
}

TEST_F(HotKeysWindowTest, ARowDroppedOnTheEntryRowLoadsIt) {
    SetRows("ABC");
    frmHotKeys* w = Open();
    Mouse(w->picHotKeys, QEvent::MouseButtonPress, RowPoint(w, 2), Qt::LeftButton, Qt::LeftButton);
    // The file box lies outside the grid, but Qt goes on sending the moves of a drag to the widget
    // that was pressed. The point is therefore turned from the box's coordinates into the window's
    // and then into the grid's.
    const QPointF onFile = w->picHotKeys->mapFrom(w, w->txtAutoBetFile->mapTo(w, QPoint(10, 5)));
    Mouse(w->picHotKeys, QEvent::MouseMove, onFile, Qt::NoButton, Qt::LeftButton);
    Mouse(w->picHotKeys, QEvent::MouseButtonRelease, onFile, Qt::LeftButton, Qt::NoButton);
    // Dropping on the entry row copies the row's values there and leaves the list as it was.
    EXPECT_EQ(Letters(), "ABC");
    EXPECT_EQ(w->cmbKey->currentText(), QStringLiteral(" Ctrl C"));
    EXPECT_EQ(w->txtAutoBetFile->text(), QStringLiteral("/bets/C.bet"));
    EXPECT_EQ(w->txtDescription->text(), QStringLiteral("run C"));
}

TEST_F(HotKeysWindowTest, CuttingAllRowsOfAScrolledListLeavesAnEmptyGridAtTheTop) {
    // Thirty rows, more than the 26 keys, so A to D occur twice. The small window makes the list
    // scroll.
    SetRows("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    frmHotKeys* w = Open(600, 300);
    ASSERT_GT(w->vsbHotKeys->maximum(), 10);
    w->vsbHotKeys->setValue(12);
    // The edit commands act on the control that has the focus, so the grid must have it before
    // Select All.
    w->picHotKeys->setFocus();
    w->EditCommand(frmHotKeys::EditOp::SelectAll);
    EXPECT_EQ(Selected().size(), 30u);
    w->EditCommand(frmHotKeys::EditOp::Cut);
    EXPECT_EQ(gs().HotKeyCount, 0);
    // The bar's value counts rows from 1, so an empty list stands at 1 with a maximum of 1.
    // Without that reset the grid would still be scrolled to row 12 of a list that is gone.
    EXPECT_EQ(w->vsbHotKeys->value(), 1);
    EXPECT_EQ(w->vsbHotKeys->maximum(), 1);
    EXPECT_EQ(GridPixel(w, w->lblTitle[0]->width() + 4, w->RowHeight() / 2), QColor(Qt::white));
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 30);
    // Paste puts them back, selected, at the focus row.
    w->EditCommand(frmHotKeys::EditOp::Paste);
    EXPECT_EQ(gs().HotKeyCount, 30);
    EXPECT_EQ(w->vsbHotKeys->maximum(), 30);
    Save(w, "hot_keys_pasted.png");
}

TEST_F(HotKeysWindowTest, TheEditMenuFollowsTheGridAndTextBoxesGetTheirOwnCommands) {
    SetRows("AB");
    frmHotKeys* w = Open();
    w->picHotKeys->setFocus();
    // The menu items are enabled or disabled when the menu is about to show, so the signal is
    // emitted by hand after each change instead of opening the menu.
    emit w->mnuEdit->aboutToShow();
    // No row is selected or copied yet, so Cut and Paste are off, while Select All needs nothing
    // but rows.
    EXPECT_FALSE(w->mnuCut->isEnabled());
    EXPECT_FALSE(w->mnuPaste->isEnabled());
    EXPECT_TRUE(w->mnuSelectAll->isEnabled());
    Click(w, 0);
    w->EditCommand(frmHotKeys::EditOp::Copy);
    emit w->mnuEdit->aboutToShow();
    EXPECT_TRUE(w->mnuCut->isEnabled());
    EXPECT_TRUE(w->mnuPaste->isEnabled());
    w->EditCommand(frmHotKeys::EditOp::Delete);
    EXPECT_EQ(Letters(), "B");
    w->txtDescription->setText(QStringLiteral("hello world"));
    // With the focus in a text box the same Cut takes its five selected characters, "hello", and
    // leaves the remaining row B alone.
    w->txtDescription->setFocus();
    w->txtDescription->setSelection(0, 5);
    w->EditCommand(frmHotKeys::EditOp::Cut);
    EXPECT_EQ(w->txtDescription->text(), QStringLiteral(" world"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    EXPECT_EQ(Letters(), "B");
}

TEST_F(HotKeysWindowTest, KeysMoveTheFocusAndEnterCompletesAPendingAdd) {
    SetRows("AB");
    frmHotKeys* w = Open();
    Click(w, 1);
    // From the last row, 2, Down goes to row 3, one past the end, which is where a new row can be
    // appended.
    w->GridKeyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(HotKeyGrid::FocusRow(), 3);
    w->txtAutoBetFile->setText(QStringLiteral("/z.bet"));
    w->cmbKey->setCurrentIndex(25);
    w->cmdAddHotKey->click();
    // Enter stands in for the grid click and puts the pending row at the focus row, so Z follows A
    // and B.
    w->GridKeyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(Letters(), "ABZ");
}

TEST_F(HotKeysWindowTest, ALanguageChangeRelabelsAndKeepsTheTwentySixKeys) {
    frmHotKeys* w = Open();
    const QRect place = w->geometry();
    w->cmbKey->setCurrentIndex(4);
    gs().Language = 2;
    // Reaches the window through the registry of open windows, the way a change made elsewhere in
    // the program would.
    ports().Windows().ReloadAll();
    EXPECT_EQ(w->mnuEdit->title(), QStringLiteral("&Editieren"));
    // The heading has no control to move to: its mark is not shown.
    EXPECT_EQ(w->lblTitle[1]->text(), QStringLiteral("Auto-Wette Datei"));
    EXPECT_EQ(w->lblTitle[0]->text(), QStringLiteral("Hot-Key"));
    EXPECT_EQ(w->cmdAddHotKey->text(), QStringLiteral("&Addieren"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hot-Keys"));
    EXPECT_EQ(w->cmbKey->count(), 26);
    EXPECT_EQ(w->geometry(), place);
    gs().Language = 9;  // no such language: the captions stay
    // Called directly to load the captions again; with an unknown language number the German ones
    // from before remain.
    w->Form_Load();
    EXPECT_EQ(w->mnuEdit->title(), QStringLiteral("&Editieren"));
}

// The captions in each language; the window's caption and the key column's title are the
// same in all of them.
TEST_F(HotKeysWindowTest, CaptionsInEveryLanguage) {
    struct Texts {
        const char* edit;
        const char* cut;
        const char* copy;
        const char* paste;
        const char* del;
        const char* selectAll;
        const char* print;
        const char* help;
        const char* file;
        const char* description;
        const char* add;
        const char* select;
    };
    // The index is the value of gs().Language: English, Spanish, German, French, Turkish, Italian.
    // A new language needs its row here in the same place, and the loop's bound raised with it.
    const Texts texts[] = {
        {"&Edit", "C&ut", "&Copy", "&Paste", "&Delete", "&Select All", "&Print", "&Help",
         "Auto-Bet File", "Short Description", "&Add", "&Select Auto-Bet File"},
        {"&Editar", "C&ortar", "&Copiar", "&Insertar", "&Borrar", "&Selecto todo", "&Imprimir",
         "&Ayuda", "Archivo de Apuesta Automática", "Breve Descripción", "&Añadir",
         "Seleccionar Archivo de Apuesta Automática"},
        {"&Editieren", "&Schnitt", "&Kopie", "&Einfügen", "&Löschen", "&Alle auswählen", "&Drucken",
         "&Hilfe", "Auto-&Wette Datei", "Kurzbeschreibung", "&Addieren",
         "Auswählen Auto-&Wette Datei"},
        {"&Modifier", "Co&uper", "&Copie", "&Insérer", "&Supprimer", "Sélectionner &tout",
         "&Imprimer", "&Aide", "Fichier de Mise Automatique", "Brève Description", "&Ajouter",
         "Sélectionnez le &Fichier de Mise Automatique"},
        {"&Düzenle", "K&esmek", "&Kopya", "&Ekle", "&Silmek", "&Hepsini seç", "&Baski", "&Yardim",
         "Otomatik Bahis Dosyasi", "Kisa Açiklama", "&Eklemek", "&Otomatik Bahis Dosyasini Seç"},
        {"&Modificare", "&Taglio", "&Copia", "&Incolla", "&Elimina", "&Seleziona tutto",
         "&Stampare", "&Aiuto", "File di scommessa automatica", "Breve descrizione", "&Inserisci",
         "&Seleziona il file di scommessa automatica"},
    };
    frmHotKeys* w = Open();
    // Headings are shown without the mark, so "Auto-&Wette Datei" is expected as "Auto-Wette
    // Datei". Menu items and buttons are compared with the mark in place.
    const auto label = [](const char* text) {
        return QString::fromUtf8(text).remove(QLatin1Char('&'));
    };
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        const Texts& t = texts[language];
        gs().Language = language;
        // The same window is relabelled in each round, so a caption that was passed over would
        // still show the language before and fail.
        w->Form_Load();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Hot-Keys"));
        EXPECT_EQ(w->lblTitle[0]->text(), QStringLiteral("Hot-Key"));
        EXPECT_EQ(w->mnuEdit->title(), QString::fromUtf8(t.edit));
        EXPECT_EQ(w->mnuCut->text(), QString::fromUtf8(t.cut));
        EXPECT_EQ(w->mnuCopy->text(), QString::fromUtf8(t.copy));
        EXPECT_EQ(w->mnuPaste->text(), QString::fromUtf8(t.paste));
        EXPECT_EQ(w->mnuDelete->text(), QString::fromUtf8(t.del));
        EXPECT_EQ(w->mnuSelectAll->text(), QString::fromUtf8(t.selectAll));
        EXPECT_EQ(w->mnuPrint->text(), QString::fromUtf8(t.print));
        EXPECT_EQ(w->mnuHelp->text(), QString::fromUtf8(t.help));
        EXPECT_EQ(w->lblTitle[1]->text(), label(t.file));
        EXPECT_EQ(w->lblTitle[2]->text(), label(t.description));
        EXPECT_EQ(w->cmdAddHotKey->text(), QString::fromUtf8(t.add));
        EXPECT_EQ(w->cmdSelectAutoBetFile->text(), QString::fromUtf8(t.select));
        EXPECT_EQ(w->cmbKey->count(), 26);
        EXPECT_EQ(w->cmbKey->itemText(25), QStringLiteral(" Ctrl Z"));
        Save(w, ("hot_keys_language_" + std::to_string(language) + ".png").c_str());
    }
}

TEST_F(HotKeysWindowTest, ClosingStoresThePlaceAndClearsTheOpenFlag) {
    frmHotKeys* w = Open();
    // Cleared first, so that the -1 found afterwards can come from nothing but the closing. These
    // flags hold -1 for true and 0 for false.
    gs().GameChanged = 0;
    w->close();
    EXPECT_EQ(gs().HotKeysFormOpen, 0);
    EXPECT_EQ(gs().GameChanged, -1);
    EXPECT_GT(gs().HotKeysFormWidth, 0);
}

TEST_F(HotKeysWindowTest, PrintsTheListToAPdfFile) {
    const QString folder = QString::fromStdString(Path("pdf"));
    QDir().mkpath(folder);
    auto port = std::make_unique<QtPrintingPort>(folder);
    // The printer is chosen while the test still owns the port, as the pointer is empty after the
    // move below.
    port->SetCurrentPrinter(port->PdfPrinterName());
    ports().SetPrinting(std::move(port));
    SetRows("BPLD");
    // Row 2 (P) gets a long description and row 3 (L) a long path with 40 blanks of padding, so
    // the page holds more than short texts.
    gs().HotKeys[2][3] = "Press every place bet one unit after a hit";
    gs().HotKeys[3][2] = "/home/ann/Kestrova/bets/lay the four and ten.bet" + std::string(40, ' ');
    gs().GameFileName = "/home/ann/Kestrova/ann.crp";
    frmHotKeys* w = Open();
    // The answer must be queued before the command runs, because the message box takes it from the
    // queue during trigger().
    Reply(6);
    w->mnuPrint->trigger();
    const QStringList files = QDir(folder).entryList({"*.pdf"});
    ASSERT_EQ(files.size(), 1);
    // QFile::copy refuses to overwrite, so the copy of an earlier run is removed first. The copy
    // is kept outside the test's folder, which is deleted at the end.
    QFile::remove(QStringLiteral("/tmp/kv_hot_keys_list.pdf"));
    QFile::copy(folder + "/" + files.first(), QStringLiteral("/tmp/kv_hot_keys_list.pdf"));
    // The base fixture puts back the message port but not the printing port, so the test removes
    // its own.
    ports().SetPrinting(nullptr);
}

// While an add is pending the three entry controls show dark red with white text; after
// it they take their usual colours again.
TEST_F(HotKeysWindowTest, APendingAddPaintsTheEntryRowDarkRed) {
    frmHotKeys* w = Open();
    w->txtAutoBetFile->setText(QStringLiteral("/x.bet"));
    w->txtDescription->setText(QStringLiteral("x"));
    // Reads a pixel six from the right edge at half height, where the short texts set above don't
    // reach, so it shows the background.
    const auto ground = [](QWidget* c) {
        const QImage shot = c->grab().toImage();
        return shot.pixelColor(shot.width() - 6, shot.height() / 2);
    };
    w->cmdAddHotKey->click();
    ASSERT_TRUE(w->AddPending());
    EXPECT_EQ(ground(w->txtAutoBetFile), QColor(128, 0, 0));
    EXPECT_EQ(ground(w->txtDescription), QColor(128, 0, 0));
    // The text colour is taken from the palette, since smoothed letters needn't contain a pixel of
    // pure white.
    EXPECT_EQ(w->txtDescription->palette().color(QPalette::Text), QColor(Qt::white));
    Click(w, 5);
    ASSERT_FALSE(w->AddPending());
    EXPECT_NE(ground(w->txtAutoBetFile), QColor(128, 0, 0));
}

}  // namespace
}  // namespace kv
