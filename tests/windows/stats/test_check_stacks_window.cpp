/*
 * Drives the check stacks window as a user would and compares the result with the game state, the
 * drawn grid, the questions asked and the recorded print output. A test seats its players, opens
 * the window, chooses a cell with a click and then types into the one editor box or triggers menu
 * commands. Stack n has its amount in BetAmount(player, 100 + n) and its name in
 * CheckStackNames(player, n), so an edit can be checked in the data as well as in the box. Answers
 * to message boxes are queued before the command that asks, since the command takes them while it
 * runs. Windows on one seat share the stacks through the game state, while each keeps its own undo
 * history.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/amount_edit.h"
#include "line_edit_keys.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "ports/recording_print_device.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"
#include "stats/check_stacks_window.h"
#include "stats/stats_windows_install.h"
#include "stats_window_fixture.h"
#include "table/seat_commands.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Takes a double so that the tests can write fractions such as -2.5 in the same way as whole
// amounts.
Money M(double units) { return Money::FromDouble(units); }

// Adds to the shared window fixture a record of the table redraws an edit causes, and helpers that
// send input straight to the window's controls.
class CheckStacksWindowTest : public test::StatsWindowFixture {
public:
    // The bet argument of each DrawBetChips call, in call order; the player argument is dropped.
    std::vector<int> drawnChips;
    int tablesShown = 0;

    // The base set-up comes first, so that these two hooks are put in last and stay in force. Both
    // capture this fixture, so they must not be called once it is gone.
    void SetUp() override {
        StatsWindowFixture::SetUp();
        hooks().DrawBetChips = [this](int, int bet) { drawnChips.push_back(bet); };
        hooks().ShowTable = [this] { ++tablesShown; };
    }

    // Hides the base class's template of the same name, hence the qualified call. The default size
    // leaves the grid far too low for 100 rows, which the scrolling tests rely on.
    frmCheckStacks* Open(int width = 640, int height = 420) {
        return StatsWindowFixture::Open<frmCheckStacks>(width, height);
    }
    // Looks a window up by FormNum and returns null if no open window has that number, so callers
    // that expect one assert on the result first. The window stays owned by the application.
    static frmCheckStacks* Numbered(int number) {
        frmCheckStacks* found = nullptr;
        ports().Windows().ForEachOf<frmCheckStacks>("frmCheckStacks", [&](frmCheckStacks& w) {
            if (w.FormNum == number) found = &w;
        });
        return found;
    }
    // sendEvent delivers at once and to the given widget whether or not it has the focus, so the
    // effect can be checked on the next line. The events live on the stack because sendEvent,
    // unlike postEvent, takes no ownership. Without a text argument the key carries no character,
    // as is right for arrows and Ctrl combinations.
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
    // Sends one press and release per character, so the window stores the cell and takes an undo
    // snapshot after each one, not once for the whole string. The character code doubles as the
    // key code, which is not Qt's code for a lower-case letter; the text argument is what carries
    // the character.
    static void Type(frmCheckStacks* w, const QString& text) {
        for (const QChar c : text) Key(w->txtCheckStack, c.unicode(), Qt::NoModifier, QString(c));
    }
    // Clicks the cell of the visible row (0 for the first shown) in a column.
    static void Click(frmCheckStacks* w, bool name, int row) {
        // ChooseCell counts from the grid's own left edge while the headings are placed in the
        // window, so the grid's x is taken off first. The 20 and 5 pixels put the point clearly
        // inside the column.
        const int x = name ? w->lblName->x() - w->picCheckStacks->x() + 20
                           : w->lblValue->x() - w->picCheckStacks->x() + 5;
        // Aims at the middle of the row: with a line height of 16, row 3 is hit at 3 * 16 + 8 =
        // 56. The row counts from the first one shown, so the stack chosen is FirstStack() + row.
        w->ChooseCell(x, row * w->LineHeight + w->LineHeight / 2);
    }
};

// EditStack() is 0 here although nothing is being edited, so 0 alone does not tell stack 0 from no
// editor; the hidden box and the empty undo history do.
TEST_F(CheckStacksWindowTest, NoPlayerMeansAnEmptyListAndNoEditor) {
    frmCheckStacks* w = Open();
    EXPECT_EQ(w->cmbPlayer->count(), 0);
    EXPECT_EQ(w->CSPlayer, 0);
    EXPECT_TRUE(w->txtCheckStack->isHidden());
    EXPECT_FALSE(w->mnuCut->isEnabled());
    EXPECT_EQ(w->Undo.Count(), 0);
    // The grid shows numbers in white on blue and nothing else; a click does nothing.
    const QImage& image = w->picCheckStacks->image;
    ASSERT_FALSE(image.isNull());
    // The point (3, 3) lies inside the raised edge of stack 0's number cell and before its digits,
    // so it shows the plain face colour.
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 255));
    w->ChooseCell(300, 5);
    EXPECT_EQ(w->EditStack(), 0);
    // Called directly, so the command itself has to hold back without a player; a disabled menu
    // item would not stop this call.
    w->DeleteAllCommand(CheckStacksDeleteKind::All);
    EXPECT_TRUE(shown.empty()) << "no question without a player";
}

// A new window takes the lowest free number. With 1, 2 and 3 open, closing 2 frees that number and
// the next window becomes 2 again, not 4, while the count of open windows goes back to 3. Only the
// first window has no number in its title.
TEST_F(CheckStacksWindowTest, InstancesAreNumberedAndCascade) {
    GameState& g = gs();
    frmCheckStacks* one = Open();
    EXPECT_EQ(one->windowTitle(), "CheckStacks");
    one->NewCommand();
    QCoreApplication::processEvents();
    frmCheckStacks* two = Numbered(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->windowTitle(), "CheckStacks 2");
    two->NewCommand();
    QCoreApplication::processEvents();
    ASSERT_NE(Numbered(3), nullptr);
    two->close();
    QCoreApplication::processEvents();
    // This goes through the fixture instead of NewCommand: the number comes from the window's own
    // opening, whichever way it was opened.
    frmCheckStacks* again = Open();
    EXPECT_EQ(again->FormNum, 2);
    EXPECT_EQ(again->windowTitle(), "CheckStacks 2");
    EXPECT_EQ(g.CheckStacksFormCount, 3);
}

// Stored settings are corrected when the window opens: a scroll position of 150 lies beyond stack
// 99 and becomes 0, a font size of 0 becomes the base size, and an italic flag that is neither 0
// nor -1 counts as off.
TEST_F(CheckStacksWindowTest, SavedSettingsOutOfRangeAreCorrected) {
    GameState& g = gs();
    Seat(2, "Bea");
    Seat(6, "Fay");
    g.LastCSPlayer = 4;  // an empty seat: the first listed one
    g.CheckStacksScroll = 150;
    g.CheckStacksFontSize = 0;
    g.CheckStacksItalic = 5;
    frmCheckStacks* w = Open();
    EXPECT_EQ(w->CSPlayer, 2);
    EXPECT_EQ(w->cmbPlayer->currentText(), "Bea");
    EXPECT_EQ(w->FirstStack(), 0);
    EXPECT_EQ(w->CSFontSize, g.BaseFontSize);
    EXPECT_TRUE(w->mnuFontSize[1]->isChecked());
    EXPECT_FALSE(w->mnuFontSize[0]->isChecked());
    EXPECT_EQ(w->CSItalic, 0);
    EXPECT_FALSE(w->mnuFontItalic->isChecked());
    // A stored size above what the grid takes stops at the largest one.
    g.CheckStacksFontSize = 200;
    // Opened beside the first window, which keeps the size it started with. It is closed again
    // before the first one, because closing writes a window's settings to the game and the last
    // one to close decides what stays there.
    frmCheckStacks* large = Open();
    EXPECT_EQ(large->CSFontSize, kCheckStacksLargestFont);
    EXPECT_TRUE(large->mnuFontSize[2]->isChecked());
    large->close();
    QCoreApplication::processEvents();
    // What the window shows is saved when it closes.
    w->cmbPlayer->setCurrentIndex(1);
    // Index 1 is the second player listed, not seat 1: the list holds Bea and Fay, so this is seat
    // 6. The selection was made by code, so the handler for a user's choice is called by hand.
    w->PlayerClick();
    w->vsbCheckStacks->setValue(30);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.LastCSPlayer, 6);
    EXPECT_EQ(g.CheckStacksScroll, 30);
    EXPECT_EQ(g.CheckStacksFormCount, 0);
}

// The value column gets the client width less its own left edge, the grid's margin and the scroll
// bar. Once too little is left its heading is hidden instead of being squeezed further.
TEST_F(CheckStacksWindowTest, ANarrowWindowHidesTheValueHeading) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open(640, 400);
    EXPECT_TRUE(w->lblValue->isVisible());
    EXPECT_TRUE(w->lblName->isVisible());
    const int wide = w->lblValue->width();
    // Slightly narrower than the full value column: it shrinks to the room there is.
    const int frame = w->width() - w->ClientWidth();
    const int m = w->picCheckStacks->x();
    const int bar = w->vsbCheckStacks->width();
    // Builds the width from the layout's own sum, less 30 pixels: taking the frame, bar, margin
    // and left edge away again leaves exactly wide - 30 for the value heading.
    w->resize(w->lblValue->x() + wide - 30 + m + bar + frame, w->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lblValue->width(), wide - 30);
    EXPECT_TRUE(w->lblValue->isVisible());
    // Counted from the heading's left edge only 60 pixels are left, and the frame, the margin and
    // the scroll bar still come off them.
    w->resize(w->lblValue->x() + 60, w->height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->lblValue->isVisible());
}

// One window stays open throughout and is given its captions again by ReloadOpenForms, so the test
// covers the change of language in an open window and not just the captions at opening.
TEST_F(CheckStacksWindowTest, CaptionsFollowTheLanguage) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    // Every text of the window in the six languages, as the window's design gives them.
    struct Texts {
        const char* window;
        const char* newItem;
        const char* edit;
        const char* cut;
        const char* copy;
        const char* paste;
        const char* del;
        const char* deleteAll;
        const char* deleteAllValues;
        const char* deleteAllNames;
        const char* options;
        const char* displayZero;
        const char* setStacks;
        const char* font;
        const char* italic;
        const char* bold;
        const char* sizes[3];
        const char* print;
        const char* help;
        const char* value;
        const char* name;
        // The explanation at the top of the panel, then the captions of its four rows, in the
        // order of lblSetCheckstacks.
        const char* panel[5];
    };
    // Shared by the languages whose panel rows stay in English, which is all but the last. The
    // explanation is translated in the second and the last language only.
    const char* const kRowsInEnglish[4] = {"Set 1st checkstack # to", "Set 2nd checkstack # to",
                                           "Set 3rd checkstack # to", "Set 4th checkstack # to"};
    const char* const kExplainInEnglish =
        "The checkstack #'s entered here will appear on the rail in counter clockwise order.";
    // Indexed by GameState::Language, so the order of the entries matters: English, Spanish,
    // German, French, Turkish, Italian. The texts are compared exactly, with the ampersand that
    // marks each menu key and with letters written as the window shows them.
    const Texts languages[6] = {
        {"CheckStacks",
         "&New",
         "&Edit",
         "C&ut",
         "&Copy",
         "&Paste",
         "&Delete",
         "Delete &All",
         "Delete all val&ues",
         "Delete all &names",
         "&Options",
         "Display &zero values",
         "&Set visible checkstacks",
         "&Font",
         "&Italic",
         "&Bold",
         {"&Smaller", "&Normal", "&Larger"},
         "&Print",
         "&Help",
         "Value",
         "Name",
         {kExplainInEnglish, kRowsInEnglish[0], kRowsInEnglish[1], kRowsInEnglish[2],
          kRowsInEnglish[3]}},
        {"Pilas de Cheques",
         "&Nuevo",
         "&Editar",
         "C&ortar",
         "&Copiar",
         "&Insertar",
         "&Borrar",
         "Borrar &todos",
         "Borra todos los &valores",
         "Borrar todos los &nombres",
         "&Opciones",
         "Mostrar valores &cero",
         "&Establecer las pilas visibles de cheques",
         "&Fuente",
         "&Itálico",
         "&Negrita",
         {"Más &pequeño", "&Normal", "Más &grande"},
         "&Imprimir",
         "&Ayuda",
         "Valor",
         "Nombre",
         {"Los números de la pila de cheques ingresados aquí aparecerán en la barra en sentido "
          "antihorario.",
          kRowsInEnglish[0], kRowsInEnglish[1], kRowsInEnglish[2], kRowsInEnglish[3]}},
        {"Scheckstapel",
         "&Neu",
         "&Editieren",
         "&Schnitt",
         "&Kopie",
         "&Einfügen",
         "&Löschen",
         "&Alles löschen",
         "Löschen alle &werte",
         "Löschen alle &namen",
         "&Optionen",
         "&Nullwerte anzeigen",
         "Weisen Sie &sichtbare scheckstapel",
         "&Schriftart",
         "K&ursiv",
         "&Fettdruck",
         {"&Kleiner", "&Normal", "&Größer"},
         "&Drucken",
         "&Hilfe",
         "Wert",
         "Name",
         {kExplainInEnglish, kRowsInEnglish[0], kRowsInEnglish[1], kRowsInEnglish[2],
          kRowsInEnglish[3]}},
        {"Piles de Chèques",
         "&Nouveau",
         "&Modifier",
         "Co&uper",
         "&Copie",
         "&Insérer",
         "&Supprimer",
         "Supprimer &tout",
         "Supprimer toutes les &valeurs",
         "Supprimer tous les &noms",
         "&Options",
         "&Afficher les valeurs nulles",
         "&Définir les piles de chèques visibles",
         "&Fonte",
         "&Italique",
         "&Hardi",
         {"Plus &petit", "&Ordinaire", "Plus &grand"},
         "&Imprimer",
         "&Aide",
         "Valeur",
         "Nom",
         {kExplainInEnglish, kRowsInEnglish[0], kRowsInEnglish[1], kRowsInEnglish[2],
          kRowsInEnglish[3]}},
        {"Çek Yiginlari",
         "&Yeni",
         "&Düzenle",
         "K&esmek",
         "&Kopya",
         "&Ekle",
         "&Silmek",
         "&Hepsini sil",
         "Tüm &degerleri sil",
         "Tüm &isimleri sil",
         "&Seçenekleri",
         "&Sifir degerlerini görüntüle",
         "&Görünür çek yiginlari ayarla",
         "&Yazi tipi",
         "&Italik",
         "&Cesur",
         {"&Daha küçük", "&Normal", "&Büyük"},
         "&Baski",
         "&Yardim",
         "Deger",
         "Isim",
         {kExplainInEnglish, kRowsInEnglish[0], kRowsInEnglish[1], kRowsInEnglish[2],
          kRowsInEnglish[3]}},
        {"Pile di Assegni",
         "&Nuovo",
         "&Modificare",
         "&Taglio",
         "&Copia",
         "&Incolla",
         "&Elimina",
         "E&limina tutti",
         "Elimina tutti i &valori",
         "Elimina tutti i &nomi",
         "&Opzioni",
         "Visualizza i valori &zero",
         "&Set visible checkstacks",
         "&Font",
         "&Corsivo",
         "&Grassetto",
         {"Più &piccole", "&Normale", "Più &grandi"},
         "&Stampare",
         "&Aiuto",
         "Valore",
         "Nome",
         {"I numeri di stack immessi qui verranno visualizzati sulla tabella in ordine antiorario.",
          "Impostare il primo stack # su", "Impostare il secondo stack # su",
          "Impostare il terzo stack # su", "Impostare il quarto stack # su"}},
    };
    // The size items carry their keys in the caption: Qt shows the part of an action's text after
    // a tab in the menu's shortcut column. This part is the same in each language and is joined to
    // the translated one below.
    const char* const keys[3] = {"\tCtrl -", "\tCtrl 0", "\tCtrl +"};
    // The captions hold letters outside ASCII, so they are decoded as UTF-8 on both sides of a
    // join.
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    for (int language = 0; language < 6; ++language) {
        const Texts& t = languages[language];
        g.Language = language;
        ReloadOpenForms();
        SCOPED_TRACE(language);
        EXPECT_EQ(w->windowTitle(), q(t.window));
        EXPECT_EQ(w->mnuNew->text(), q(t.newItem));
        EXPECT_EQ(w->mnuEdit->title(), q(t.edit));
        EXPECT_EQ(w->mnuCut->text(), q(t.cut));
        EXPECT_EQ(w->mnuCopy->text(), q(t.copy));
        EXPECT_EQ(w->mnuPaste->text(), q(t.paste));
        EXPECT_EQ(w->mnuDelete->text(), q(t.del));
        EXPECT_EQ(w->mnuDeleteAll->text(), q(t.deleteAll));
        EXPECT_EQ(w->mnuDeleteAllValues->text(), q(t.deleteAllValues));
        EXPECT_EQ(w->mnuDeleteAllNames->text(), q(t.deleteAllNames));
        EXPECT_EQ(w->mnuOptions->title(), q(t.options));
        EXPECT_EQ(w->mnuDisplayZero->text(), q(t.displayZero));
        EXPECT_EQ(w->mnuSetStacks->text(), q(t.setStacks));
        EXPECT_EQ(w->mnuFont->title(), q(t.font));
        EXPECT_EQ(w->mnuFontItalic->text(), q(t.italic));
        EXPECT_EQ(w->mnuFontBold->text(), q(t.bold));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(w->mnuFontSize[i]->text(), q(t.sizes[i]) + q(keys[i]));
        EXPECT_EQ(w->mnuPrint->text(), q(t.print));
        EXPECT_EQ(w->mnuHelp->text(), q(t.help));
        EXPECT_EQ(w->lblValue->text(), q(t.value));
        EXPECT_EQ(w->lblName->text(), q(t.name));
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(w->lblSetCheckstacks[i]->text(), q(t.panel[i]));
        // The same in every language.
        EXPECT_EQ(w->mnuUndo->text(), "&Undo");
        EXPECT_EQ(w->mnuRedo->text(), "&Redo");
        EXPECT_EQ(w->lblNum->text(), "#");
        EXPECT_EQ(w->cmdOK->text(), "&Accept");
        EXPECT_EQ(w->cmdCancel->text(), "&Cancel");
    }
    // An unknown language changes no caption.
    g.Language = 9;
    ReloadOpenForms();
    // Checked against Italian, the last language of the loop: the captions of the language before
    // stay, and there is no return to English.
    EXPECT_EQ(w->mnuNew->text(), "&Nuovo");
}

// Expected positions are worked out from the metrics of the window's own font and not written as
// pixel counts, so the test holds on machines whose fonts measure differently. Three base sizes
// show that the layout follows the font.
TEST_F(CheckStacksWindowTest, TheGridAndTheRailStacksPanelFollowTheWindowFont) {
    GameState& g = gs();
    Seat(1, "Ann");
    for (const int base : {9, 11, 13}) {
        SCOPED_TRACE(base);
        g.BaseFontSize = base;
        frmCheckStacks* w = Open();
        ASSERT_EQ(w->font().pointSize(), base);
        // The widths below are measured with this font, and a bold face is wider than a regular
        // one, so a window that was not bold would make the comparisons meaningless.
        ASSERT_TRUE(w->font().bold());
        const QFontMetrics fm(w->font());
        const int line = fm.height();
        const auto tw = [&fm](const char* text) {
            return fm.horizontalAdvance(QString::fromLatin1(text));
        };
        // The header: the list as wide as its sample, the headers a line high 10 pixels under
        // it, the grid 6 pixels under them and the scroll bar over the grid's right end,
        // one pixel lower.
        EXPECT_EQ(w->cmbPlayer->width(), tw("XXNo players selectedXX"));
        EXPECT_EQ(w->lblNum->y(), w->cmbPlayer->y() + w->cmbPlayer->height() + 10);
        for (QLabel* header : {w->lblNum, w->lblValue, w->lblName}) {
            EXPECT_EQ(header->y(), w->lblNum->y());
            EXPECT_EQ(header->height(), line);
        }
        const QRect grid = w->picCheckStacks->geometry();
        EXPECT_EQ(grid.y(), w->lblNum->y() + line + 6);
        const QScrollBar* bar = w->vsbCheckStacks;
        EXPECT_EQ(bar->y(), grid.y() + 1);
        EXPECT_EQ(bar->height(), grid.height());
        // The bar's right edge lies one pixel beyond the grid's, just as its top is one pixel
        // lower.
        EXPECT_EQ(bar->x(), grid.x() + grid.width() - bar->width() + 1);

        // The panel: row labels as wide as their sample, the boxes after them, a line high
        // and four nines wide, each one pixel over the one before; equal gaps beside the
        // buttons; the panel centred.
        w->OpenSetStacks();
        // The panel has a frame, and its layout counts from inside it. Positions of its controls
        // are moved by the frame's offset in the same way before they are compared.
        const QRect inner = w->picSetStacks->contentsRect();
        const auto at = [&inner](const QWidget* c) {
            return c->geometry().translated(-inner.topLeft());
        };
        const int t = 8, labelLeft = 16;
        const int labelWidth = tw("Set 2nd checkstack to #XX");
        const int boxWidth = tw("9999");
        const int innerWidth = labelLeft + labelWidth + boxWidth + labelLeft;
        EXPECT_EQ(inner.width(), innerWidth);
        EXPECT_EQ(at(w->lblSetCheckstacks[0]), QRect(t, t, innerWidth - 2 * t, 4 * line));
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const QRect box = at(w->txtStackNum[static_cast<std::size_t>(k)]);
            // Each box starts line - 1 pixels below the one before, so that neighbours share a
            // border. With a line of 15 the boxes stand at 8 + 4 * 15 = 68, then 82, 96 and 110.
            EXPECT_EQ(box,
                      QRect(labelLeft + labelWidth, t + 4 * line + k * (line - 1), boxWidth, line));
            EXPECT_EQ(at(w->lblSetCheckstacks[static_cast<std::size_t>(k) + 1]),
                      QRect(labelLeft, box.y(), labelWidth, line));
        }
        // The top of the last box plus its height; with a line of 15 that is 8 + 60 + 42 + 15 =
        // 125, which puts the buttons at 125 + 16 + 2 = 143.
        const int box4Bottom = t + 4 * line + 3 * (line - 1) + line;
        // Three gaps of 8 are taken off: left, middle and right. The division drops a half, and
        // since the right button is placed from the right edge, the odd pixel goes to the middle
        // gap: a width of 201 gives buttons of 88 and a middle gap of 9.
        const int buttonWidth = (innerWidth - 3 * 8) / 2;
        const QRect ok = at(w->cmdOK), cancel = at(w->cmdCancel);
        EXPECT_EQ(ok.topLeft(), QPoint(8, box4Bottom + 2 * t + 2));
        EXPECT_EQ(ok.width(), buttonWidth);
        EXPECT_EQ(cancel.topLeft(), QPoint(innerWidth - buttonWidth - 8, ok.y()));
        EXPECT_EQ(cancel.width(), buttonWidth);
        EXPECT_EQ(inner.height(), ok.y() + ok.height() + t + 2);
        // The halves are taken one by one, as the window does it. For a client width of 640 and a
        // panel of 201 this gives 320 - 100 = 220, while half of the difference would be 219.
        EXPECT_EQ(w->picSetStacks->x(), w->ClientWidth() / 2 - inner.width() / 2);
        EXPECT_EQ(w->picSetStacks->y(), w->ClientHeight() / 2 - inner.height() / 2);
        // The next pass sets another base size, and a fresh window has to start from it.
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(CheckStacksWindowTest, ClicksChooseTheCellAndBringItIntoView) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open(640, 420);
    // Whole rows only; the division drops the cut-off row at the bottom, whose stack is therefore
    // FirstStack() + rows.
    const int rows = w->picCheckStacks->height() / w->LineHeight;
    ASSERT_GT(rows, 4);
    // The number column edits the value cell of its row.
    w->ChooseCell(3, 2 * w->LineHeight + 1);
    EXPECT_EQ(w->EditStack(), 2);
    EXPECT_FALSE(w->EditingName());
    Click(w, true, 3);
    EXPECT_EQ(w->EditStack(), 3);
    EXPECT_TRUE(w->EditingName());
    // The partly visible bottom row scrolls the grid by one row.
    w->ChooseCell(10, rows * w->LineHeight + 1);
    EXPECT_EQ(w->EditStack(), rows);
    EXPECT_EQ(w->FirstStack(), 1);
    EXPECT_EQ(w->txtCheckStack->y(), (rows - 1) * w->LineHeight);
    // Below stack 99: stack 99.
    w->vsbCheckStacks->setValue(w->vsbCheckStacks->maximum());
    // The grid is at its end here, and a point far below it is held to the last stack instead of
    // giving a number past 99.
    w->ChooseCell(10, 5000);
    EXPECT_EQ(w->EditStack(), 99);
}

// Keys are sent to the editor box itself, because moving between cells is handled there. At the
// edges of the list, and at the outer columns, a move is ignored and does not wrap round.
TEST_F(CheckStacksWindowTest, KeysMoveTheEditorBetweenCells) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open(640, 420);
    // The large step: the whole rows of the grid, as high as its scroll bar, less one.
    const int large = w->vsbCheckStacks->height() / w->LineHeight - 1;
    Click(w, false, 0);
    QLineEdit* box = w->txtCheckStack;
    Key(box, Qt::Key_Up);
    EXPECT_EQ(w->EditStack(), 0) << "Up on stack 0 does nothing";
    Key(box, Qt::Key_Left);
    EXPECT_FALSE(w->EditingName()) << "Left in a value cell does nothing";
    Key(box, Qt::Key_Right);
    EXPECT_TRUE(w->EditingName());
    Key(box, Qt::Key_Right);
    EXPECT_TRUE(w->EditingName());
    Key(box, Qt::Key_Left);
    EXPECT_FALSE(w->EditingName());
    Key(box, Qt::Key_Down);
    EXPECT_EQ(w->EditStack(), 1);
    // The keys act whatever shift keys are held.
    Key(box, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(w->EditStack(), 2);
    Key(box, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w->EditStack(), 1);
    Key(box, Qt::Key_PageDown);
    EXPECT_EQ(w->EditStack(), 1 + large);
    Key(box, Qt::Key_PageUp);
    // The first Page Up returns to stack 1. The second would go below 0 and is held at stack 0.
    Key(box, Qt::Key_PageUp);
    EXPECT_EQ(w->EditStack(), 0);
    // Down past the last whole row scrolls by one.
    const int rows = w->picCheckStacks->height() / w->LineHeight;
    for (int i = 0; i < rows + 3; ++i) Key(box, Qt::Key_Down);
    EXPECT_EQ(w->EditStack(), rows + 3);
    EXPECT_GT(w->FirstStack(), 0);
    EXPECT_GE(w->txtCheckStack->y(), 0);
    // Comes down to the box's top lying above the grid's bottom: with the check before it, the
    // editor has been kept in view while the grid scrolled.
    EXPECT_LT(w->txtCheckStack->y() + w->LineHeight, w->picCheckStacks->height() + w->LineHeight);
    // Page Down near the end stops at 99.
    w->vsbCheckStacks->setValue(w->vsbCheckStacks->maximum());
    // Click counts visible rows, so the first stack shown is taken off to reach stack 95. A page
    // from there would pass the end of the list.
    Click(w, false, 95 - w->FirstStack());
    Key(box, Qt::Key_PageDown);
    EXPECT_EQ(w->EditStack(), 99);
    Key(box, Qt::Key_Down);
    EXPECT_EQ(w->EditStack(), 99) << "Down on stack 99 does nothing";
}

// The line edit's own editing keys change neither the editor, in either column, nor the
// stack number boxes; Ctrl+Z, Ctrl+X and Ctrl+U are the Edit menu's commands.
TEST_F(CheckStacksWindowTest, TheBoxesRefuseTheLineEditsOwnKeys) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    // Value and name cells share one line edit but let different characters through, so the
    // refusal is tried in both.
    for (const bool name : {false, true}) {
        SCOPED_TRACE(name ? "name" : "value");
        Click(w, name, 4);
        ASSERT_EQ(w->EditingName(), name);
        test::ExpectLineEditOwnKeysRefused(w->txtCheckStack, "1", "2",
                                           {"Ctrl+Z", "Ctrl+X", "Ctrl+U"});
    }
    for (AmountEdit* box : w->txtStackNum) test::ExpectLineEditOwnKeysRefused(box, "1", "2");
}

// Each key that passes the filter stores the whole text again. A lone minus is no number yet and
// stores 0, but the box is not rewritten, or the user could never get on to "-2.50".
TEST_F(CheckStacksWindowTest, TypingStoresValuesThroughTheAmountFilter) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    // Cleared after opening, so that the check at the end sees only what the edits do.
    g.GameChanged = 0;
    Click(w, false, 4);
    Type(w, "-");
    EXPECT_EQ(g.BetAmount(1, 104), Money());
    EXPECT_EQ(w->txtCheckStack->text(), "-") << "the typed text stays until the box is reloaded";
    Type(w, "x2.50");  // letters do not pass
    EXPECT_EQ(w->txtCheckStack->text(), "-2.50");
    EXPECT_EQ(g.BetAmount(1, 104), M(-2.5));
    EXPECT_FALSE(drawnChips.empty());
    EXPECT_GT(tablesShown, 0);
    // The grid shows the value in the negative colour.
    Click(w, false, 5);
    // A stored 0 is shown as an empty box while the display of zero values is off.
    EXPECT_EQ(w->txtCheckStack->text(), "");
    Key(w->txtCheckStack, Qt::Key_Up);
    // Leaving the cell and coming back loads the box from the stored amount, so the final zero of
    // the typed "-2.50" is gone.
    EXPECT_EQ(w->txtCheckStack->text(), "-2.5");
    // Names take any character.
    Key(w->txtCheckStack, Qt::Key_Right);
    Type(w, "Rent #1");
    // Names are indexed by the stack number itself, 4, while the amount of the same stack is kept
    // under 104.
    EXPECT_EQ(g.CheckStackNames(1, 4), "Rent #1");
    EXPECT_EQ(g.GameChanged, 0) << "stack edits leave the game unchanged for the save prompt";
}

// Refreshing draws only rows whose contents differ from what was drawn last. The test compares
// that picture with one drawn from nothing: a change left out of the comparison of rows would
// leave an old row behind and show up here.
TEST_F(CheckStacksWindowTest, RedrawingChangedRowsGivesTheWholeGridsPicture) {
    GameState& g = gs();
    Seat(1, "Ann");
    g.CheckStackNames(1, 8) = "long name of stack eight";
    frmCheckStacks* w = Open();
    Click(w, false, 3);
    Type(w, "-45.5");
    Key(w->txtCheckStack, Qt::Key_Right);
    Type(w, "a name");
    g.BetAmount(1, 108) = M(3);  // changed behind the window's back, as a script does
    // 105 is stack 5. Its number changes colour although neither its value nor its name has
    // changed, so standing at the rail has to count as part of a row's contents.
    g.RailStacks(1, 1) = 105;
    w->RefreshWindow();
    // A deep copy, so that the second drawing cannot change the picture held for the comparison.
    const QImage rowsOnly = w->picCheckStacks->image.copy();
    // Without this the next call would find no row changed and draw nothing, and the two pictures
    // would be equal whatever they showed.
    w->ForgetDrawnGrid();
    w->ShowCheckStacks();
    EXPECT_TRUE(rowsOnly == w->picCheckStacks->image);
}

// Scrolling by the bar moves the editor box with its row, even out of sight, and leaves the edited
// cell as it is. The next typed key scrolls back until that row is the top one, then goes into the
// cell.
TEST_F(CheckStacksWindowTest, TypingIntoACellScrolledAwayBringsItBack) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    Click(w, false, 10);
    w->vsbCheckStacks->setValue(20);
    EXPECT_LT(w->txtCheckStack->y(), 0) << "the editor box went out of sight with its row";
    Type(w, "7");
    EXPECT_EQ(w->FirstStack(), 10);
    EXPECT_EQ(w->txtCheckStack->y(), 0);
    EXPECT_EQ(gs().BetAmount(1, 110), M(7));
}

// The history holds whole states, and Undo and Redo step through them. Typing 125 leaves four: the
// start, 1, 12 and 125, so three steps back reach the empty cell and three forward the full
// number.
TEST_F(CheckStacksWindowTest, UndoAndRedoFollowTheTypedKeys) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    Click(w, false, 0);
    Type(w, "125");
    EXPECT_EQ(w->Undo.Count(), 4);
    EXPECT_TRUE(w->mnuUndo->isEnabled());
    for (const double v : {12.0, 1.0, 0.0}) {
        w->mnuUndo->trigger();
        EXPECT_EQ(g.BetAmount(1, 100), M(v));
    }
    EXPECT_EQ(w->txtCheckStack->text(), "");
    for (const double v : {1.0, 12.0, 125.0}) {
        w->mnuRedo->trigger();
        EXPECT_EQ(g.BetAmount(1, 100), M(v));
    }
    EXPECT_EQ(w->txtCheckStack->text(), "125");
    // Del takes two equal snapshots: the change's and the command's.
    w->txtCheckStack->setCursorPosition(0);
    // With the cursor before the 1, Del leaves 25. As this took two equal snapshots, the first
    // Undo seems to do nothing and only the second brings back 125.
    w->mnuDelete->trigger();
    EXPECT_EQ(g.BetAmount(1, 100), M(25));
    w->mnuUndo->trigger();
    EXPECT_EQ(g.BetAmount(1, 100), M(25));
    w->mnuUndo->trigger();
    EXPECT_EQ(g.BetAmount(1, 100), M(125));
    // Del at the end removes nothing but still snapshots.
    const int count = w->Undo.Pos();
    w->txtCheckStack->setCursorPosition(3);
    w->mnuDelete->trigger();
    EXPECT_EQ(w->Undo.Pos(), count + 1);
    // Another player empties the history.
    Seat(5, "Eve");
    ReloadOpenForms();
    // Eve is never chosen in the list: a change of who is seated followed by a reload is enough to
    // empty the history.
    EXPECT_FALSE(w->mnuUndo->isEnabled());
    EXPECT_FALSE(w->mnuRedo->isEnabled());
}

// Every handled keystroke and every Undo and Redo let pending events run once, with the
// stacks already written.
TEST_F(CheckStacksWindowTest, EditsAndRestoresLetPendingEventsRunOnce) {
    GameState& g = gs();
    Seat(1, "Ann");
    struct OwnClock {
        FakeClock* clock;
        // The clock goes to the ports, which own it from then on; the plain pointer is kept to set
        // its callback. The destructor takes it out again even if the test ends early.
        OwnClock() {
            auto owned = std::make_unique<FakeClock>();
            clock = owned.get();
            ports().SetClock(std::move(owned));
        }
        ~OwnClock() { ports().SetClock(nullptr); }
    } own;
    frmCheckStacks* w = Open();
    Click(w, false, 0);
    std::vector<Money> seenAtYield;
    own.clock->OnYield([&] { seenAtYield.push_back(g.BetAmount(1, 100)); });
    Type(w, "12");
    // Both points are checked at once: the number of entries shows one yield per key, and the
    // amounts show that each was stored before the yield. A yield before the store would have seen
    // 0 and 1.
    EXPECT_EQ(seenAtYield, (std::vector<Money>{M(1), M(12)}));
    w->mnuUndo->trigger();
    w->mnuRedo->trigger();
    EXPECT_EQ(seenAtYield, (std::vector<Money>{M(1), M(12), M(1), M(12)}));
    // The callback refers to variables of this test, which end before the clock does, so it is
    // taken out here.
    own.clock->OnYield({});
}

// Cut, Copy and Paste take their text from the editor box, and the stored cell follows by its own
// rules, so box and data are checked separately.
TEST_F(CheckStacksWindowTest, ClipboardCommandsWorkOnTheEditorsSelection) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    Click(w, true, 2);
    Type(w, "Savings");
    QLineEdit* box = w->txtCheckStack;
    box->setSelection(0, 4);
    const int before = w->Undo.Pos();
    w->mnuCut->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Savi");
    EXPECT_EQ(box->text(), "ngs") << "the rest stays in the box";
    EXPECT_EQ(g.CheckStackNames(1, 2), "") << "the cell is cleared in the data";
    // As with Del, the change and the command each take a snapshot.
    EXPECT_EQ(w->Undo.Pos(), before + 2);
    // Paste into a value cell: text that is no number stores 0.
    Click(w, false, 3);
    w->mnuPaste->trigger();
    // The box shows what was pasted even though the value cell cannot store it as an amount.
    EXPECT_EQ(box->text(), "Savi");
    EXPECT_EQ(g.BetAmount(1, 103), Money());
    box->selectAll();
    // Put in by code only to have a number to copy; the check that counts is made after the paste
    // into stack 6.
    box->insert("42");
    box->selectAll();
    w->mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    Click(w, false, 6);
    w->mnuPaste->trigger();
    EXPECT_EQ(g.BetAmount(1, 106), M(42));
    // Cut with nothing selected changes nothing and takes a snapshot.
    box->deselect();
    const int pos = w->Undo.Pos();
    w->mnuCut->trigger();
    EXPECT_EQ(g.BetAmount(1, 106), M(42));
    EXPECT_EQ(w->Undo.Pos(), pos + 1);
    // Only while the editor box is the active control.
    w->cmbPlayer->setFocus();
    w->mnuCut->trigger();
    // Still the position after the cut before: with the focus on the player list the command does
    // not even take a snapshot.
    EXPECT_EQ(w->Undo.Pos(), pos + 1);
}

// Stack 50 is given both an amount, under 150, and a name, under 50, so that each of the commands
// can be seen to clear its own part and leave the other.
TEST_F(CheckStacksWindowTest, DeleteAllAsksFirst) {
    GameState& g = gs();
    Seat(1, "Ann");
    g.BetAmount(1, 150) = M(9);
    g.CheckStackNames(1, 50) = "kept";
    frmCheckStacks* w = Open();
    const int pos = w->Undo.Pos();
    Reply(static_cast<int>(MsgAnswer::No));
    w->mnuDeleteAll->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Delete All");
    EXPECT_EQ(shown[0].text,
              "Are you sure you want to delete ALL the CheckStack values and names for Ann?");
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(shown[0].helpId, 105);
    EXPECT_EQ(g.BetAmount(1, 150), M(9));
    // Refusing leaves the undo history alone as well; a snapshot taken before the question would
    // show up as a step that does nothing.
    EXPECT_EQ(w->Undo.Pos(), pos);
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->mnuDeleteAllValues->trigger();
    EXPECT_EQ(g.BetAmount(1, 150), Money());
    EXPECT_EQ(g.CheckStackNames(1, 50), "kept");
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->mnuDeleteAll->trigger();
    EXPECT_EQ(g.CheckStackNames(1, 50), "");
    w->mnuUndo->trigger();
    EXPECT_EQ(g.CheckStackNames(1, 50), "kept") << "undone in one step";
}

// Undo restores the amounts as one window remembered them and does not take back a single edit.
// Typing 5 in the first window and 0 after it in the second gives 50; the first window knows only
// the states 0 and 5, so its Undo goes to 0 and the other window's edit is lost with it.
TEST_F(CheckStacksWindowTest, TwoWindowsOnOneSeatShareTheDataNotTheHistory) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* one = Open();
    one->NewCommand();
    QCoreApplication::processEvents();
    frmCheckStacks* two = Numbered(2);
    ASSERT_NE(two, nullptr);
    two->resize(one->size());
    QCoreApplication::processEvents();
    Click(one, false, 0);
    Type(one, "5");
    Click(two, false, 0);
    EXPECT_EQ(two->txtCheckStack->text(), "5") << "an edit redraws every window";
    two->txtCheckStack->setCursorPosition(1);
    Type(two, "0");
    EXPECT_EQ(g.BetAmount(1, 100), M(50));
    // The start and the 5. The second window's key has added nothing here.
    EXPECT_EQ(one->Undo.Count(), 2);
    one->mnuUndo->trigger();
    EXPECT_EQ(g.BetAmount(1, 100), Money()) << "undo in one window overwrites the other's edit";
    EXPECT_EQ(two->txtCheckStack->text(), "");
}

TEST_F(CheckStacksWindowTest, SetVisibleCheckstacksRefusesEqualNumbers) {
    GameState& g = gs();
    Seat(3, "Cat");
    frmCheckStacks* w = Open();
    w->OpenSetStacks();
    EXPECT_TRUE(w->picSetStacks->isVisible());
    EXPECT_EQ(w->txtStackNum[0]->text(), "1");
    const struct {
        const char* numbers[4];
        // The index, from 0, of the box that gets the focus: the later one of the equal pair. For
        // 3, 8, 8, 1 that is box 2. Two empty boxes count as equal too, so the third case stops at
        // box 1.
        int focusBox;
    } refused[] = {{{"5", "5", "7", "9"}, 1}, {{"3", "8", "8", "1"}, 2}, {{"", "", "7", "9"}, 1}};
    for (const auto& r : refused) {
        shown.clear();
        for (int k = 0; k < 4; ++k)
            w->txtStackNum[static_cast<std::size_t>(k)]->setText(r.numbers[k]);
        w->cmdOK->click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Each CheckStack entry should be a different number.");
        EXPECT_EQ(shown[0].title, "Set Visible CheckStacks");
        EXPECT_EQ(w->focusWidget(), w->txtStackNum[static_cast<std::size_t>(r.focusBox)]);
        EXPECT_TRUE(w->picSetStacks->isVisible());
        // The rail keeps 100 plus the stack number, so 101 is stack 1, the one shown when the
        // panel opened. A refused panel stores none of its numbers.
        EXPECT_EQ(g.RailStacks(3, 1), 101);
    }
    // The boxes take two digits only.
    w->txtStackNum[0]->setText("");
    w->txtStackNum[0]->setFocus();
    // The minus and the letter are refused by the filter and the 3 by the length, which leaves
    // "12".
    for (const char* c : {"1", "-", "a", "2", "3"}) Key(w->txtStackNum[0], c[0], Qt::NoModifier, c);
    EXPECT_EQ(w->txtStackNum[0]->text(), "12");
    for (int k = 1; k < 4; ++k)
        w->txtStackNum[static_cast<std::size_t>(k)]->setText(QString::number(20 + k));
    w->cmdOK->click();
    EXPECT_FALSE(w->picSetStacks->isVisible());
    EXPECT_EQ(g.RailStacks(3, 1), 112);
    // The name kept under 101 belongs to the first place at the rail and follows the stack put
    // there; it does not stay with stack 1.
    EXPECT_EQ(g.BetNames(101), "CheckStack # 12");
    // Cancel changes nothing; opening again shows the stored stacks.
    w->OpenSetStacks();
    w->txtStackNum[0]->setText("77");
    w->cmdCancel->click();
    EXPECT_EQ(g.RailStacks(3, 1), 112);
    w->OpenSetStacks();
    EXPECT_EQ(w->txtStackNum[0]->text(), "12");
}

// The font keys work from the editor box and from the player list. The size moves one point at a
// time between 2 and kCheckStacksLargestFont, and the check marks tell whether it is below, at or
// above the base size.
TEST_F(CheckStacksWindowTest, FontKeysAndCommands) {
    GameState& g = gs();
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    const int base = g.BaseFontSize;
    const int line = w->LineHeight;
    Click(w, false, 0);
    Key(w->txtCheckStack, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w->CSFontSize, base - 1);
    EXPECT_TRUE(w->mnuFontSize[0]->isChecked());
    EXPECT_LE(w->LineHeight, line);
    Key(w->txtCheckStack, Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    Key(w->txtCheckStack, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w->CSFontSize, base - 1) << "with Shift, or on the keypad, nothing happens";
    // More presses than there are sizes below: from a base of 9 the window stands at 8 here,
    // reaches 2 after six presses and ignores the rest.
    for (int i = 0; i < 20; ++i) Key(w->cmbPlayer, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w->CSFontSize, 2);
    Key(w->txtCheckStack, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w->CSFontSize, base);
    EXPECT_TRUE(w->mnuFontSize[1]->isChecked());
    for (int i = 0; i < 80; ++i) w->mnuFontSize[2]->trigger();
    EXPECT_EQ(w->CSFontSize, kCheckStacksLargestFont);
    EXPECT_TRUE(w->mnuFontSize[2]->isChecked());
    // At the largest font only few rows fit, and the scroll range still has to be a valid one.
    EXPECT_GE(w->vsbCheckStacks->maximum(), 0);
    w->mnuFontBold->trigger();
    // Flags of this window are 0 for off and -1 for on.
    EXPECT_EQ(w->CSBold, -1);
    EXPECT_TRUE(w->buildFont.bold());
    EXPECT_TRUE(w->txtCheckStack->font().bold());
}

TEST_F(CheckStacksWindowTest, MenuKeysReachTheMenusBeforeTheEditorBox) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    Click(w, false, 0);
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool menus;
        // clang-format off
    } cases[] = {{Qt::Key_Z, Qt::ControlModifier, true},  {Qt::Key_U, Qt::ControlModifier, true},
                 {Qt::Key_C, Qt::ControlModifier, true},  {Qt::Key_Delete, Qt::NoModifier, true},
                 {Qt::Key_Delete, Qt::ShiftModifier, true}, {Qt::Key_Home, Qt::NoModifier, false},
                 {Qt::Key_A, Qt::ControlModifier, false}};
    // clang-format on
    for (const auto& c : cases) {
        // Qt offers a key to the focused widget as a ShortcutOverride before it looks for a
        // shortcut. A widget that accepts it gets the key as plain input and the menu command does
        // not run. A line edit does so for its own editing keys, so the editor box has to leave
        // the menu's keys unaccepted.
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.mods);
        // Qt creates events as accepted, so the flag is cleared first; otherwise an event nobody
        // touched would look like one that was taken.
        override.setAccepted(false);
        QApplication::sendEvent(w->txtCheckStack, &override);
        if (c.menus) {
            EXPECT_FALSE(override.isAccepted()) << c.key;
        }
    }
    // The rail-stack boxes keep their own Del.
    QKeyEvent del(QEvent::ShortcutOverride, Qt::Key_Delete, Qt::NoModifier);
    del.setAccepted(false);
    QApplication::sendEvent(w->txtStackNum[0], &del);
    EXPECT_TRUE(del.isAccepted());
    // Each command carries its key.
    EXPECT_EQ(w->mnuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(w->mnuRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(w->mnuDeleteAll->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(w->mnuSetStacks->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w->mnuDisplayZero->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
}

// When all 100 stacks fit, the rows beyond the list would make the scroll range negative, so it is
// held at 0. The grid then never moves, neither for a click on the last stack nor for a page key.
TEST_F(CheckStacksWindowTest, ATinyFontInATallWindowKeepsTheScrollBarAtZero) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open(640, 1400);
    for (int i = 0; i < 20; ++i) w->FontSizeCommand(0);
    EXPECT_EQ(w->CSFontSize, 2);
    EXPECT_EQ(w->vsbCheckStacks->maximum(), 0);
    EXPECT_EQ(w->FirstStack(), 0);
    w->ChooseCell(10, 99 * w->LineHeight + 1);
    EXPECT_EQ(w->EditStack(), 99);
    EXPECT_EQ(w->FirstStack(), 0);
    // At least 100 whole rows fit, so the large step is at least 99 and one Page Up goes from
    // stack 99 to stack 0.
    Key(w->txtCheckStack, Qt::Key_PageUp);
    EXPECT_EQ(w->EditStack(), 0);
    EXPECT_EQ(w->FirstStack(), 0);
    EXPECT_EQ(w->txtCheckStack->y(), 0);
}

TEST_F(CheckStacksWindowTest, DisplayZeroValuesShowsTheZeros) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    Click(w, false, 7);
    EXPECT_EQ(w->txtCheckStack->text(), "");
    w->mnuDisplayZero->trigger();
    EXPECT_EQ(w->CSShowZero, -1);
    // The box that is already open is reloaded by the command, without a new click on the cell.
    EXPECT_EQ(w->txtCheckStack->text(), "0");
    w->mnuDisplayZero->trigger();
    EXPECT_EQ(w->txtCheckStack->text(), "");
}

// Deactivating hands every view setting of the window to the game, so that the next
// window starts from them.
TEST_F(CheckStacksWindowTest, DeactivatingSavesEveryViewSetting) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    frmCheckStacks* w = Open(640, 300);
    GameState& g = gs();
    // The game's settings are first given values other than the window's, so each check below can
    // pass only if that setting was really handed over.
    g.LastCSPlayer = 1;
    g.CheckStacksFontSize = 9;
    g.CheckStacksItalic = g.CheckStacksBold = g.CheckStacksShowZero = 0;
    g.CheckStacksScroll = 0;
    w->CSPlayer = 2;
    w->CSFontSize = 14;
    w->CSItalic = -1;
    w->CSBold = -1;
    w->CSShowZero = -1;
    // The scroll bar limits what it is given to its range; with a smaller maximum the 5 would be
    // cut down before it could be saved.
    ASSERT_GE(w->vsbCheckStacks->maximum(), 5);
    w->vsbCheckStacks->setValue(5);
    // Called directly, so the test does not depend on how the platform passes window activation
    // around.
    w->Form_Deactivate();
    EXPECT_EQ(g.LastCSPlayer, 2);
    EXPECT_EQ(g.CheckStacksFontSize, 14);
    EXPECT_EQ(g.CheckStacksItalic, -1);
    EXPECT_EQ(g.CheckStacksBold, -1);
    EXPECT_EQ(g.CheckStacksShowZero, -1);
    EXPECT_EQ(g.CheckStacksScroll, 5);
}

// The number column is as wide as "99" in the grid font and 20 more; the value column
// starts where it ends.
TEST_F(CheckStacksWindowTest, TheNumberColumnFitsTwoDigitsAndAMargin) {
    Seat(1, "Ann");
    frmCheckStacks* w = Open();
    for (const int size : {8, 12, 18}) {
        SCOPED_TRACE(size);
        w->CSFontSize = size;
        // Adding the font size gives each pass another width: 608, 612 and 618. Setting CSFontSize
        // alone lays nothing out, and a resize to the size a window already has would not either.
        Size(w, 600 + size, 420);  // a new size lays the window out again
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(size);
        const int expected = QFontMetrics(arial).horizontalAdvance(QStringLiteral("99")) + 20;
        EXPECT_EQ(w->lblNum->width(), expected);
        EXPECT_EQ(w->lblValue->x(), w->lblNum->x() + expected);
    }
}

TEST_F(CheckStacksWindowTest, APlayerMoveKeepsTheWindowOnItsPlayer) {
    GameState& g = gs();
    Seat(2, "Bea");
    Seat(6, "Fay");
    g.LastCSPlayer = 6;
    frmCheckStacks* w = Open();
    ASSERT_EQ(w->CSPlayer, 6);
    g.CheckStackNames(6, 0) = "Fay's";
    // MovePlayer returns -1 when the move was made. The stack names move with the player, so the
    // window finds them under seat 4.
    ASSERT_EQ(MovePlayer(6, 4), -1);
    EXPECT_EQ(w->CSPlayer, 4);
    EXPECT_EQ(w->cmbPlayer->currentText(), "Fay");
    Click(w, true, 0);
    EXPECT_EQ(w->txtCheckStack->text(), "Fay's");
}

// Check stacks are notes kept beside the real money, though both live in BetAmount: bets are
// numbered up to 93 here and stacks from 100. The test runs through the window's editing,
// clearing, rail and print commands and checks that nothing outside the stacks has moved.
TEST_F(CheckStacksWindowTest, NoWindowCommandChangesTheMoney) {
    GameState& g = gs();
    Seat(1, "Ann");
    g.Bankroll(1 + 36) = M(300);
    g.TotalOnTable(1) = M(40);
    g.BetAmount(1, 6) = M(40);
    g.BetAmount(1, 100) = M(3);
    frmCheckStacks* w = Open();
    Click(w, false, 0);
    Type(w, "77");
    Key(w->txtCheckStack, Qt::Key_Right);
    Type(w, "n");
    w->txtCheckStack->selectAll();
    w->mnuCut->trigger();
    Key(w->txtCheckStack, Qt::Key_Left);
    w->mnuPaste->trigger();
    w->mnuDelete->trigger();
    w->mnuUndo->trigger();
    w->mnuRedo->trigger();
    for (const CheckStacksDeleteKind kind :
         {CheckStacksDeleteKind::All, CheckStacksDeleteKind::Values,
          CheckStacksDeleteKind::Names}) {
        Reply(static_cast<int>(MsgAnswer::Yes));
        w->DeleteAllCommand(kind);
    }
    w->OpenSetStacks();
    w->txtStackNum[0]->setText("30");
    w->AcceptSetStacks();
    Reply(static_cast<int>(MsgAnswer::OK), "0");
    w->PrintCommand();
    EXPECT_EQ(g.Bankroll(1 + 36), M(300));
    EXPECT_EQ(g.TotalOnTable(1), M(40));
    EXPECT_EQ(g.BetAmount(1, 6), M(40));
    // Bet 6 carries the 40 that is on the table and was checked above; each other bet has to be 0
    // still.
    for (int bet = 1; bet <= 93; ++bet)
        if (bet != 6) {
            EXPECT_EQ(g.BetAmount(1, bet), Money()) << bet;
        }
}

// Two questions come one after the other, first the range and then whether to print. Cancelling
// the first or refusing the second must leave the device without a single operation.
TEST_F(CheckStacksWindowTest, PrintAsksForTheRangeThenPrints) {
    GameState& g = gs();
    Seat(1, "Ann");
    g.BetAmount(1, 101) = M(5);
    frmCheckStacks* w = Open();
    RecordingPrintDevice& device = printing->Device();
    Reply(static_cast<int>(MsgAnswer::Cancel));
    w->PrintCommand();
    EXPECT_EQ(shown.back().title, "Print Range");
    EXPECT_EQ(shown.back().options, 0xE9);
    EXPECT_EQ(shown.back().text,
              "Enter the beginning and ending checkstacks\rthat you'd like to print\r");
    EXPECT_TRUE(device.Ops().empty());
    // A range of -5 to 150 prints all the stacks; No to the print question prints nothing.
    MessageReply range;
    range.result = MsgAnswer::OK;
    range.input1 = "-5";
    range.input2 = "150";
    // The queue is used up in order, so the range has to go in before the answer to the print
    // question.
    replies.push_back(range);
    Reply(static_cast<int>(MsgAnswer::No));
    w->PrintCommand();
    EXPECT_TRUE(device.Ops().empty());
    replies.push_back(range);
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 1);
    EXPECT_NE(device.FindText("Game file:  untitled"), nullptr);
    EXPECT_NE(device.FindText("Player:  Ann"), nullptr);
    EXPECT_NE(device.FindText("0"), nullptr);
    EXPECT_NE(device.FindText("99"), nullptr);
    // A printed amount has a place for the sign in front and a space behind. This is what tells
    // the value 5 of stack 1 from the row number 5.
    EXPECT_NE(device.FindText(" 5 "), nullptr);
}

TEST_F(CheckStacksWindowTest, GridPictureAndPdf) {
    GameState& g = gs();
    Seat(1, "Ann");
    for (int n = 0; n < 100; ++n) {
        // The remainder runs from 0 to 6, so the amounts repeat from -37.5 to 37.5 in steps of
        // 12.5. The picture thus holds negative, zero and positive values; stack 0 has -37.5 and
        // stack 3 has 0.
        g.BetAmount(1, 100 + n) = M((n % 7 - 3) * 12.5);
        if (n % 3 == 0) g.CheckStackNames(1, n) = "Stack named " + std::to_string(n);
    }
    g.RailStacks(1, 3) = 110;
    frmCheckStacks* w = Open(640, 420);
    Click(w, true, 4);
    const QImage grid = w->picCheckStacks->image;
    ASSERT_FALSE(grid.isNull());
    // Stack 0's number cell is a blue key, the value cell white; the rail's numbers green.
    const int v = w->lblValue->x() - w->picCheckStacks->x();
    // Only the blue part is compared, because the middle of the cell may fall on a digit: blue
    // face and white digit both have 255 there.
    EXPECT_EQ(grid.pixelColor(v / 2, w->LineHeight / 2 + 1).blue(), 255);
    EXPECT_EQ(grid.pixelColor(v + 2, 1), QColor(Qt::white));
    bool green = false;
    // Where the digits fall depends on the font, so row 10 of the number column is searched for
    // one pixel of pure green. Rail place 3 was set to 110, which is stack 10.
    for (int x = 1; x < v - 2; ++x)
        for (int y = 10 * w->LineHeight; y < 11 * w->LineHeight; ++y)
            green = green || grid.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(green) << "stack 10 stands at the rail";
    const QString dir = PictureFolder();
    EXPECT_TRUE(w->grab().save(dir + "/check_stacks_window.png"));
    MessageReply range;
    range.result = MsgAnswer::OK;
    range.input1 = "0";
    range.input2 = "99";
    // The answers are queued inside the callback, right before the command that uses them.
    const QStringList written = PrintToPdf(dir, [&] {
        replies.push_back(range);
        Reply(static_cast<int>(MsgAnswer::Yes));
        w->PrintCommand();
    });
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(QFile::exists(written[0]));
}

}  // namespace
}  // namespace kv
