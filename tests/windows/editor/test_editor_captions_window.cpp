// The captions of the script editor, its find and replace dialog and the permissions
// window in each of the six languages, read from the real controls after each reload.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/permissions_window.h"
#include "editor_caption_rows.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

// The languages are numbered 0 to 5, and the caption tables have one column for each in that
// order. The tests set the language in the game state, load the window again or build a new one,
// and read the captions back from its controls. Numbers outside the range are tried after the
// loops, where the editor and the find dialog keep showing what the last pass left.
constexpr int kLanguages = 6;

// Puts the editor in place over a fresh game with one named player, and takes its window down
// before the game state goes.
class EditorCaptionsWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        InstallAutoBetEditor();
        gs().PlayerNames(1) = "Ann";
    }
    void TearDown() override {
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        // Objects given to deleteLater wait for an event loop, which the test does not run, so
        // their deletion is forced here, before the base class takes down its state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
};

// What a control of the editor shows: a menu's title, an item's or a button's text.
QString EditorCaption(frmAutoBet* w, const std::string& control, int index) {
    // This asks whether the name begins with "cmd". Such names are looked up as push buttons,
    // where the index plays no part, and the button must exist because the result is used
    // unchecked.
    if (control.rfind("cmd", 0) == 0)
        return w->Client()->findChild<QPushButton*>(QString::fromStdString(control))->text();
    QAction* item = w->MenuItem(control, index);
    return item == nullptr ? QStringLiteral("<none>") : item->text();
}

TEST_F(EditorCaptionsWindowTest, EveryEditorCaptionInEveryLanguage) {
    const auto& rows = test::kEditorCaptionRows;
    // The font size items show their key after a tab, the same in every language.
    const char* keys[3] = {"\tCtrl -", "\tCtrl 0", "\tCtrl +"};
    // One window serves all the languages, so each load must overwrite the captions of the
    // language before it.
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        w->Form_Load();
        // The fixed count makes a row lost from the table fail the test instead of quietly
        // narrowing it.
        ASSERT_EQ(std::size(rows), 41u);
        for (const test::EditorCaptionRow& row : rows) {
            const std::string control = row.control;
            std::string expected = row.text[language];
            // The row's index picks the key and must be 0 to 2: index 1 adds a tab and "Ctrl 0" to
            // the translated text.
            if (control == "mnuFontSize") expected += keys[row.index];
            EXPECT_EQ(EditorCaption(w, control, row.index).toStdString(), expected)
                << control << "(" << row.index << ") in language " << language;
        }
        // Undo and Redo keep their design captions.
        EXPECT_EQ(w->mnuUndo->text(), QStringLiteral("&Undo")) << language;
        EXPECT_EQ(w->mnuRedo->text(), QStringLiteral("&Redo")) << language;
    }
    // A language outside the six changes no caption.
    gs().Language = 6;
    w->Form_Load();
    EXPECT_EQ(w->mnuFile->title(), QStringLiteral("&File"));
    // This is the caption that the loop's last pass, language 5, left on the button.
    EXPECT_EQ(w->cmdCheckScript->text(), QStringLiteral("&Controlla Script"));
}

TEST_F(EditorCaptionsWindowTest, EveryFindReplaceCaptionInEveryLanguage) {
    struct Row {
        const char* control;
        const char* text[kLanguages];
    };
    // In the last column only the Help button has its own word; the other captions are the English
    // ones. As language 5 is loaded right after language 4, the load has to write the English
    // texts back over the Turkish ones.
    const Row rows[] = {
        {"dialog caption",
         {"Find/Replace", "Encontrar/Reemplazar", "Finden/Ersetzen", "Trouver/Remplacer",
          "Bulmak/Degistirmek", "Find/Replace"}},
        {"lblFind",
         {"Find what", "Encontrar que", "Finde was", "Trouver quoi", "Ne buldun", "Find what"}},
        {"lblReplace",
         {"Replace with", "Reemplazar con", "Ersetzen mit", "Remplacer par", "Ile degistirin",
          "Replace with"}},
        {"chkMatchCase",
         {"&Match case", "&Capitalización exacta", "&Genaue Großschreibung",
          "&Capitalisation exacte", "&Tam büyük harf", "&Match case"}},
        {"frameDirection", {"Direction", "Dirección", "Richtung", "Direction", "Yön", "Direction"}},
        {"optDirection(0)", {"&Up", "&Arriba", "&Oben", "&Monter", "Y&ukari", "&Up"}},
        {"optDirection(1)", {"&Down", "A&bajo", "N&ieder", "&Descendre", "&Asagi", "&Down"}},
        {"cmdFindNext",
         {"&Find Next", "&Encontrar Siguiente", "&Nächstes finden", "Trouver &Suivant",
          "&Sonraki Bul", "&Find Next"}},
        {"cmdReplace",
         {"&Replace", "&Reemplazar", "&Ersetzen", "&Remplacer", "&Degistirmek", "&Replace"}},
        {"cmdReplaceAll",
         {"Replace &All", "Reemplaza &todo", "&Alles ersetzen", "Remplace &tout",
          "&Hepsini degistir", "Replace &All"}},
        {"cmdHelp", {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
    };
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    frmFindReplace* d = LoadFindReplace(*w);
    const auto shown = [d](const std::string& control) -> QString {
        if (control == "dialog caption") return d->windowTitle();
        if (control == "lblFind") return d->lblFind->text();
        if (control == "lblReplace") return d->lblReplace->text();
        if (control == "chkMatchCase") return d->chkMatchCase->text();
        if (control == "frameDirection") return d->frameDirection->title();
        if (control == "optDirection(0)") return d->optDirection[0]->text();
        if (control == "optDirection(1)") return d->optDirection[1]->text();
        if (control == "cmdFindNext") return d->cmdFindNext->text();
        if (control == "cmdReplace") return d->cmdReplace->text();
        if (control == "cmdReplaceAll") return d->cmdReplaceAll->text();
        if (control == "cmdHelp") return d->cmdHelp->text();
        return QStringLiteral("<none>");
    };
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        d->Form_Load();
        for (const Row& row : rows)
            EXPECT_EQ(shown(row.control).toStdString(), row.text[language])
                << row.control << " in language " << language;
    }
    // The loop ended on language 5, and a load with a number below the range must still show that
    // language's Help caption.
    gs().Language = -1;
    d->Form_Load();
    EXPECT_EQ(d->cmdHelp->text(), QStringLiteral("&Aiuto"));
}

// The find dialog sizes its controls from its captions in its own font (each caption
// measured as it stands) and places them by its layout rules, in every language.
TEST_F(EditorCaptionsWindowTest, TheFindDialogIsLaidOutFromItsCaptions) {
    // The scale is fixed before the dialog loads, because the option positions below are worked
    // out with 15 twips to the pixel.
    gs().TwipsPerPixelX = gs().TwipsPerPixelY = 15;
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    frmFindReplace* d = LoadFindReplace(*w);
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        d->Form_Load();
        // The metrics are taken after the load, so they belong to the font the dialog has ended up
        // with. The ampersand in a caption is measured like any other character.
        const QFontMetrics fm(d->font());
        const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
        const int th = fm.height();
        SCOPED_TRACE(language);
        EXPECT_EQ(d->font().pointSize(), 11);
        EXPECT_EQ(d->chkMatchCase->width(), tw("XXX" + d->chkMatchCase->text()));
        EXPECT_EQ(d->chkMatchCase->height(), th);
        // The widest of three captions sets the width for all four buttons; Help takes that width
        // without being measured.
        const int buttons =
            std::max({tw(d->cmdFindNext->text() + "X"), tw(d->cmdReplaceAll->text() + "X"),
                      tw(d->cmdReplace->text() + "X")});
        for (QPushButton* b : {d->cmdFindNext, d->cmdReplace, d->cmdReplaceAll, d->cmdHelp}) {
            EXPECT_EQ(b->width(), buttons) << b->objectName().toStdString();
            EXPECT_EQ(b->height(), d->cmbFind->height()) << b->objectName().toStdString();
            // The gap between the boxes and the buttons equals the left margin, the x of lblFind.
            EXPECT_EQ(b->x(), d->cmbFind->x() + d->cmbFind->width() + d->lblFind->x());
        }
        // The product is cut off, not rounded: a label 86 pixels wide gives 240.8 and so a box of
        // 240.
        EXPECT_EQ(d->cmbFind->width(), static_cast<int>(2.8 * d->lblReplace->width()));
        EXPECT_EQ(d->cmbReplace->width(), d->cmbFind->width());
        EXPECT_EQ(d->cmbFind->x(), d->lblReplace->x() + d->lblReplace->width() + 10);
        EXPECT_EQ(d->cmbReplace->x(), d->cmbFind->x());
        EXPECT_EQ(d->lblFind->x(), 16);
        EXPECT_EQ(d->cmbFind->y(), 16);
        EXPECT_EQ(d->cmdFindNext->y(), 16);
        // Both options take the width of the wider one.
        const int option =
            std::max(tw("XX" + d->optDirection[0]->text()), tw("XX" + d->optDirection[1]->text()));
        for (QRadioButton* o : d->optDirection) {
            EXPECT_EQ(o->width(), option);
            EXPECT_EQ(o->height(), th);
            EXPECT_EQ(o->x(), tw("X"));
        }
        // The frame ends flush with the right edge of the boxes above it.
        EXPECT_EQ(d->frameDirection->x() + d->frameDirection->width(),
                  d->cmbReplace->x() + d->cmbReplace->width());
        // Only a lower bound is checked here: the title must fit with two more characters beside
        // it.
        EXPECT_GE(d->frameDirection->width(), tw("XX" + d->frameDirection->title()));
        // The top margin is used again between the boxes: with y 16 and a height of 24, the second
        // box starts at 56.
        EXPECT_EQ(d->cmbReplace->y(), 2 * d->cmbFind->y() + d->cmbFind->height());
        // Labels are centred on their boxes with whole-number division: a label 17 high beside a
        // box 24 high starts 3 pixels lower.
        EXPECT_EQ(d->lblFind->y(),
                  d->cmbFind->y() + (d->cmbFind->height() - d->lblFind->height()) / 2);
        EXPECT_EQ(d->lblReplace->y(),
                  d->cmbReplace->y() + (d->cmbReplace->height() - d->lblReplace->height()) / 2);
        // The top margin m is also the space between buttons. With m 16 and buttons 24 high, the
        // tops are 16, 56, 96 and 136, and Help ends at 160. Replace therefore stands level with
        // its box.
        const int m = d->cmdFindNext->y();
        EXPECT_EQ(d->cmdReplace->y(), 2 * m + d->cmdFindNext->height());
        EXPECT_EQ(d->cmdReplaceAll->y(), d->cmdReplace->y() + d->cmdReplace->height() + m);
        EXPECT_EQ(d->cmdHelp->y(), d->cmdReplaceAll->y() + d->cmdReplaceAll->height() + m);
        const int helpBottom = d->cmdHelp->y() + d->cmdHelp->height();
        // The check box is placed from the bottom up, so that it ends level with Help.
        EXPECT_EQ(d->chkMatchCase->y() + d->chkMatchCase->height(), helpBottom);
        // The frame starts a fifth of the text height above Replace All and is taller by the same
        // amount, so its bottom stays level with Help. With text 17 high, dd is 3, and in the
        // example above the frame starts at 93 and is 67 high.
        const int dd = th / 5;
        EXPECT_EQ(d->frameDirection->y(), d->cmdReplaceAll->y() - dd);
        EXPECT_EQ(d->frameDirection->height(), helpBottom - d->cmdReplaceAll->y() + dd);
        // The options' tops inside the frame, worked in twips (15 a pixel).
        const double optionTop = (d->frameDirection->height() - th) * 15 * 0.4;
        // Positions are rounded to the nearest pixel here. In the same example optionTop is 50 *
        // 15 * 0.4 = 300 twips, so the first option is at 20; the second is at 580.5 twips, 38.7
        // pixels, and so at 39.
        EXPECT_EQ(d->optDirection[0]->y(), static_cast<int>(std::lround(optionTop / 15)));
        EXPECT_EQ(d->optDirection[1]->y(),
                  static_cast<int>(std::lround((optionTop + 1.1 * th * 15) / 15)));
        // Margins right and bottom as left and top.
        EXPECT_EQ(d->width(), d->cmdFindNext->x() + d->cmdFindNext->width() + d->lblFind->x());
        EXPECT_EQ(d->height(), helpBottom + m);
    }
}

// The find dialog and the permissions window have no Cancel button: Escape, wherever the
// focus stands in them, leaves them open.
TEST_F(EditorCaptionsWindowTest, EscapeDoesNotCloseTheDialogs) {
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    frmFindReplace* d = LoadFindReplace(*w);
    frmPermissions p;
    // The casts give both windows one type, as the braced list needs.
    for (QDialog* dialog : {static_cast<QDialog*>(d), static_cast<QDialog*>(&p)}) {
        dialog->show();
        // Pending events are handled first, so that the focus is settled before focusWidget is
        // read; it may still be null, which the loop skips.
        QCoreApplication::processEvents();
        for (QWidget* target : {static_cast<QWidget*>(dialog), dialog->focusWidget()}) {
            if (target == nullptr) continue;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // A plain QDialog answers Escape by rejecting itself, which hides it. The event is
            // delivered before sendEvent returns, so the visibility can be read at once. Sending
            // it to the focused control as well covers a key that the control passes up to its
            // dialog.
            QApplication::sendEvent(target, &press);
            EXPECT_TRUE(dialog->isVisible()) << dialog->metaObject()->className();
        }
    }
    // The find dialog must also still be the registered one, not merely visible.
    EXPECT_EQ(FindReplaceWindow(), d);
}

TEST_F(EditorCaptionsWindowTest, EveryPermissionsCaptionInEveryLanguage) {
    // The window caption, then the headings lblTitle(0) to lblTitle(3).
    const char* rows[kLanguages][5] = {
        {"Auto-bet Permissions", "Player", "Allowed to start new sessions",
         "Allowed to activate probability and roll files",
         "Allowed to perform actions for other players"},
        {"Permisos de Apuestas Automáticas", "Jugador", "Se permite iniciar nuevas sesiones",
         "Se permite activar probabilidad y rodar archivos",
         "Permite realizar acciones para otros jugadores"},
        {"Auto-Bet-Berechtigungen", "Spieler", "Erlaubt neue Sessions zu starten",
         "Erlaubt, Wahrscheinlichkeits- und Rolldateien zu aktivieren",
         "Darf Aktionen für andere Spieler ausführen"},
        {"Autorisations de Pari Automatique", "Joueur", "Autorisé à démarrer de nouvelles sessions",
         "Autorisé à activer les probabilités et les fichiers de roulement",
         "Autorisé à effectuer des actions pour d'autres joueurs"},
        {"Otomatik Bahis Izinleri", "Oyuncu", "Yeni oturum baslatmaya izin verildi",
         "Olasiligin etkinlestirilmesine ve dosyalarinin silinmesine izin verildi",
         "Diger oyuncular için islem yapma izni verildi"},
        {"Autorizzazioni di Scommessa Automatica", "Giocatore",
         "Autorizzato ad iniziare nuove sessioni",
         "Autorizzato ad attivare la probabilità e tirare i file",
         "Autorizzato ad eseguire azioni per altri giocatori"},
    };
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        // The window is built anew for each language, after the language is set, because its
        // captions are read without any further load.
        frmPermissions w;
        EXPECT_EQ(w.windowTitle().toStdString(), rows[language][0]) << language;
        // Column 0 holds the window caption, so heading k is found in column k + 1.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(w.lblTitle[k]->text().toStdString(), rows[language][k + 1]) << language;
    }
    // Outside the six languages the design captions stay.
    gs().Language = 7;
    // A new window has no earlier language to keep, so it shows its design captions. The title
    // tells them from language 0: "Auto-Bet" here, "Auto-bet" there.
    frmPermissions w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Auto-Bet Permissions"));
    EXPECT_EQ(w.lblTitle[3]->text(),
              QStringLiteral("Allowed to perform actions for other players"));
}

}  // namespace
}  // namespace kv::test
