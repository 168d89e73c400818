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
#include "state/game_state.h"
#include "state_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

constexpr int kLanguages = 6;

class EditorCaptionsWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        InstallAutoBetEditor();
        gs().PlayerNames(1) = "Ann";
    }
    void TearDown() override {
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
};

// What a control of the editor shows: a menu's title, an item's or a button's text.
QString EditorCaption(frmAutoBet* w, const std::string& control, int index) {
    if (control.rfind("cmd", 0) == 0)
        return w->Client()->findChild<QPushButton*>(QString::fromStdString(control))->text();
    QAction* item = w->MenuItem(control, index);
    return item == nullptr ? QStringLiteral("<none>") : item->text();
}

TEST_F(EditorCaptionsWindowTest, EveryEditorCaptionInEveryLanguage) {
    struct Row {
        const char* control;
        int index;
        const char* text[kLanguages];
    };
    const Row rows[] = {
        {"mnuFile", -1, {"&File", "&Archivo", "&Datei", "&Fil", "Dosya", "&File"}},
        {"mnuNew", -1, {"&New", "&Nuevo", "&Neu", "&Nouveau", "Yeni", "&Nuovo"}},
        {"mnuOpen",
         -1,
         {"&Open ...", "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "Açik ...", "&Aperto ..."}},
        {"mnuSave", -1, {"&Save", "&Guardar", "&Sparen", "&Enregistrer", "Kayit etmek", "&Salva"}},
        {"mnuSaveAs",
         -1,
         {"Save &As ...", "Guardar &como ...", "Speichern &als ...", "Enregistrer sous ...",
          "Farkli kaydet ...", "Salva &Come ..."}},
        {"mnuPrint", -1, {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
        {"mnuEdit", -1, {"&Edit", "&Editar", "&Editieren", "&Modifier", "&Düzenle", "&Modificare"}},
        {"mnuCut", -1, {"C&ut", "C&ortar", "&Schnitt", "Co&uper", "K&esmek", "&Taglio"}},
        {"mnuCopy", -1, {"&Copy", "&Copiar", "&Kopie", "&Copie", "&Kopya", "&Copia"}},
        {"mnuPaste", -1, {"&Paste", "&Insertar", "&Einfügen", "&Insérer", "&Ekle", "&Incolla"}},
        {"mnuDelete", -1, {"&Delete", "&Borrar", "&Löschen", "&Supprimer", "&Silmek", "&Elimina"}},
        {"mnuSelectAll",
         -1,
         {"&Select All", "&Selecto todo", "&Alle auswählen", "Sélectionner &tout", "&Hepsini seç",
          "&Seleziona tutto"}},
        {"mnuCopyTo",
         -1,
         {"C&opy to file ...", "Copiar al &archivo ...", "In datei kopieren ...",
          "Copier dans fichier ...", "Dosyaya kopyala ...", "Copia su file ..."}},
        {"mnuPasteFrom",
         -1,
         {"P&aste from file ...", "Insertar &desde archivo ...", "Aus datei einfügen ...",
          "Coller du fichier ...", "Dosyadan yapistir ...", "Incolla dal file ..."}},
        {"mnuFind",
         -1,
         {"&Find/Replace ...", "&Encontrar/Reemplazar ...", "&Finden/Ersetzen ...",
          "&Trouver/Remplacer ...", "&Bulmak/Degistirmek ...", "&Trova/Sostituisci ..."}},
        {"mnuFindNext",
         -1,
         {"Find &next", "Encontrar siguiente", "Finde den nächsten", "Trouver le prochain",
          "Sonraki bul", "Trova prossimo"}},
        {"mnuFindPrevious",
         -1,
         {"Find pre&vious", "Encontrar anterior", "Finde den vorherigen", "Trouver le précédent",
          "Önceki bul", "Trova precedente"}},
        {"mnuOptions",
         -1,
         {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
        {"mnuShowSteps",
         -1,
         {"Show &steps during play", "Mostrar pasos durante el juego",
          "Zeige schritte während des spiels", "Afficher les étapes pendant le jeu",
          "Oyun sirasinda adimlari göster", "Mostra e passaggi durante il gioco"}},
        {"mnuShowLoggedMessagesNormal",
         -1,
         {"Show logged &messages during normal play",
          "Mostrar mensajes de apuestas automáticas durante el juego normal",
          "Zeige protokollierter nachrichten während normalen spiels",
          "Afficher des messages scriptés pendant le jeu normal",
          "Oyun sirasinda otomatik bahis mesajlarini göster",
          "Mostra registrati messaggi durante normale gioco"}},
        {"mnuShowLoggedMessagesHyper",
         -1,
         {"Show logged messages during h&yper-drive",
          "Mostrar mensajes de apuestas automáticas durante el hiperimpulsor",
          "Zeige protokollierten meldungen während hyperantrieb",
          "Afficher des messages scriptés pendant h&yper-drive",
          "Hiper sürücü sirasinda otomatik bahis mesajlarini göster",
          "Mostra registrati messaggi durante hyper-drive"}},
        {"mnuShowLineNumbers",
         -1,
         {"Show &line numbers", "Mostrar números de línea", "Zeilennummern anzeigen",
          "Afficher les numéros de ligne", "Satir numaralarini göster", "Mostra numeri di riga"}},
        {"mnuShowSyntaxLists",
         -1,
         {"Show synta&x lists", "Mostrar listas de sintaxis", "Zeige syntaxlisten",
          "Afficher les listes de syntaxe", "Sözdizimi listelerini göster",
          "Mostra gli elenchi di sintassi"}},
        {"mnuFont", -1, {"&Font", "&Fuente", "&Schriftart", "&Fonte", "&Yazi tipi", "&Font"}},
        {"mnuFontItalic",
         -1,
         {"&Italic", "&Itálico", "K&ursiv", "&Italique", "&Italik", "&Italico"}},
        {"mnuFontBold", -1, {"&Bold", "&Negrita", "&Fettdruck", "&Hardi", "&Cesur", "&Baldo"}},
        {"mnuFontSize",
         0,
         {"&Smaller", "Más &pequeño", "&Kleiner", "Plus &petit", "&Daha küçük", "&Più piccoli"}},
        {"mnuFontSize", 1, {"&Normal", "&Normal", "&Normal", "&Ordinaire", "&Normal", "&Normale"}},
        {"mnuFontSize",
         2,
         {"&Larger", "Más &grande", "&Größer", "Plus &grand", "&Büyük", "&Più &grandi"}},
        {"mnuAutoIndent",
         -1,
         {"Auto-&Indent", "Indentación automática", "Automatisch einrückung",
          "Indenter automatiquement", "Otomatik girinti", "&Rientro automatico"}},
        {"mnuHighlight",
         -1,
         {"&Highlight", "&Realce", "&Markieren", "Surligner", "&Vurgulamak", "&Evidenziare"}},
        {"mnuPermissions",
         -1,
         {"&Permissions ...", "&Permisos ...", "&Berechtigungen ...", "Autorisations ...",
          "&Izinler ...", "&Permessi ..."}},
        {"mnuActivateAllScripts",
         -1,
         {"&Activate all players' scripts", "&Activar todos los guiones de los jugadores",
          "&Aktiviere die skripte aller spieler", "&Activer les scripts de tous les joueurs",
          "&Tüm oyuncularin komut dosyalarini aktive et", "&Attiva gli script di tutti giocatori"}},
        {"mnuDeactivateAllScripts",
         -1,
         {"&Deactivate all players' scripts", "&Desactivar todos los guiones de los jugadores",
          "&Deaktiviere die skripte aller spieler", "&Désactiver les scripts de tous les joueurs",
          "&Tüm oyuncularin komut dosyalarini devre disi birak",
          "&Disattiva gli script di tutti giocatori"}},
        {"mnuHelp", -1, {"&Help", "&Ayuda", "&Hilfe", "Ai&de", "&Yardim", "&Aiuto"}},
        {"cmdCheckScript",
         -1,
         {"Check &Script", "Verificar &Guia", "Überprüfen &Skript", "Vérifier le &Script",
          "Kodu &Dogrula", "&Controlla Script"}},
        {"cmdLogic", -1, {"&Logic", "&Lógica", "&Logik", "&Logique", "&Mantik", "&Logica"}},
        {"cmdVariables",
         -1,
         {"&Variables", "&Variables", "&Variablen", "&Variables", "&Degiskenler", "&Variabili"}},
        {"cmdModifiers",
         -1,
         {"&Modifiers", "&Modificadores", "&Modifikatoren", "&Modificateurs", "&Düzenleyiciler",
          "Mo&dificatori"}},
        {"cmdFunctions",
         -1,
         {"F&unctions", "F&unciones", "F&unktionen", "F&onctions", "F&onksiyonlar", "F&unzioni"}},
        {"cmdAction", -1, {"A&ctions", "A&cciones", "A&ktionen", "A&ctes", "E&ylemler", "A&zioni"}},
    };
    // The font size items show their key after a tab, the same in every language.
    const char* keys[3] = {"\tCtrl -", "\tCtrl 0", "\tCtrl +"};
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        w->Form_Load();
        ASSERT_EQ(std::size(rows), 41u);
        for (const Row& row : rows) {
            const std::string control = row.control;
            std::string expected = row.text[language];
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
    EXPECT_EQ(w->cmdCheckScript->text(), QStringLiteral("&Controlla Script"));
}

TEST_F(EditorCaptionsWindowTest, EveryFindReplaceCaptionInEveryLanguage) {
    struct Row {
        const char* control;
        const char* text[kLanguages];
    };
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
    gs().Language = -1;
    d->Form_Load();
    EXPECT_EQ(d->cmdHelp->text(), QStringLiteral("&Aiuto"));
}

// The find dialog sizes its controls from its captions in its own font (each caption
// measured as it stands) and places them by its layout rules, in every language.
TEST_F(EditorCaptionsWindowTest, TheFindDialogIsLaidOutFromItsCaptions) {
    gs().TwipsPerPixelX = gs().TwipsPerPixelY = 15;
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    frmFindReplace* d = LoadFindReplace(*w);
    for (int language = 0; language < kLanguages; ++language) {
        gs().Language = language;
        d->Form_Load();
        const QFontMetrics fm(d->font());
        const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
        const int th = fm.height();
        SCOPED_TRACE(language);
        EXPECT_EQ(d->font().pointSize(), 11);
        EXPECT_EQ(d->chkMatchCase->width(), tw("XXX" + d->chkMatchCase->text()));
        EXPECT_EQ(d->chkMatchCase->height(), th);
        const int buttons =
            std::max({tw(d->cmdFindNext->text() + "X"), tw(d->cmdReplaceAll->text() + "X"),
                      tw(d->cmdReplace->text() + "X")});
        for (QPushButton* b : {d->cmdFindNext, d->cmdReplace, d->cmdReplaceAll, d->cmdHelp}) {
            EXPECT_EQ(b->width(), buttons) << b->objectName().toStdString();
            EXPECT_EQ(b->height(), d->cmbFind->height()) << b->objectName().toStdString();
            EXPECT_EQ(b->x(), d->cmbFind->x() + d->cmbFind->width() + d->lblFind->x());
        }
        EXPECT_EQ(d->cmbFind->width(), static_cast<int>(2.8 * d->lblReplace->width()));
        EXPECT_EQ(d->cmbReplace->width(), d->cmbFind->width());
        EXPECT_EQ(d->cmbFind->x(), d->lblReplace->x() + d->lblReplace->width() + 10);
        EXPECT_EQ(d->cmbReplace->x(), d->cmbFind->x());
        EXPECT_EQ(d->lblFind->x(), 16);
        EXPECT_EQ(d->cmbFind->y(), 16);
        EXPECT_EQ(d->cmdFindNext->y(), 16);
        const int option =
            std::max(tw("XX" + d->optDirection[0]->text()), tw("XX" + d->optDirection[1]->text()));
        for (QRadioButton* o : d->optDirection) {
            EXPECT_EQ(o->width(), option);
            EXPECT_EQ(o->height(), th);
            EXPECT_EQ(o->x(), tw("X"));
        }
        EXPECT_EQ(d->frameDirection->x() + d->frameDirection->width(),
                  d->cmbReplace->x() + d->cmbReplace->width());
        EXPECT_GE(d->frameDirection->width(), tw("XX" + d->frameDirection->title()));
        EXPECT_EQ(d->cmbReplace->y(), 2 * d->cmbFind->y() + d->cmbFind->height());
        EXPECT_EQ(d->lblFind->y(),
                  d->cmbFind->y() + (d->cmbFind->height() - d->lblFind->height()) / 2);
        EXPECT_EQ(d->lblReplace->y(),
                  d->cmbReplace->y() + (d->cmbReplace->height() - d->lblReplace->height()) / 2);
        const int m = d->cmdFindNext->y();
        EXPECT_EQ(d->cmdReplace->y(), 2 * m + d->cmdFindNext->height());
        EXPECT_EQ(d->cmdReplaceAll->y(), d->cmdReplace->y() + d->cmdReplace->height() + m);
        EXPECT_EQ(d->cmdHelp->y(), d->cmdReplaceAll->y() + d->cmdReplaceAll->height() + m);
        const int helpBottom = d->cmdHelp->y() + d->cmdHelp->height();
        EXPECT_EQ(d->chkMatchCase->y() + d->chkMatchCase->height(), helpBottom);
        const int dd = th / 5;
        EXPECT_EQ(d->frameDirection->y(), d->cmdReplaceAll->y() - dd);
        EXPECT_EQ(d->frameDirection->height(), helpBottom - d->cmdReplaceAll->y() + dd);
        // The options' tops inside the frame, worked in twips (15 a pixel).
        const double optionTop = (d->frameDirection->height() - th) * 15 * 0.4;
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
    for (QDialog* dialog : {static_cast<QDialog*>(d), static_cast<QDialog*>(&p)}) {
        dialog->show();
        QCoreApplication::processEvents();
        for (QWidget* target : {static_cast<QWidget*>(dialog), dialog->focusWidget()}) {
            if (target == nullptr) continue;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            EXPECT_TRUE(dialog->isVisible()) << dialog->metaObject()->className();
        }
    }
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
        frmPermissions w;
        EXPECT_EQ(w.windowTitle().toStdString(), rows[language][0]) << language;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(w.lblTitle[k]->text().toStdString(), rows[language][k + 1]) << language;
    }
    // Outside the six languages the design captions stay.
    gs().Language = 7;
    frmPermissions w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Auto-Bet Permissions"));
    EXPECT_EQ(w.lblTitle[3]->text(),
              QStringLiteral("Allowed to perform actions for other players"));
}

}  // namespace
}  // namespace kv::test
