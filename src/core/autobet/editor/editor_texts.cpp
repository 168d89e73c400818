/*
 * Holds the editor's captions and messages as constant tables and builds the finished strings from
 * them. Each row carries its texts in one fixed language order, English, Spanish, German, French,
 * Turkish, Italian, and the language id is used directly as the index into it. Captions go out as
 * whole tables, for the caller to match by control name and index, while messages are fetched one
 * at a time by number. Texts that contain line numbers or a follow-up question are joined at the
 * moment of the call. An unknown language or number gives an empty string instead of an error.
 */
#include "autobet/editor/editor_texts.h"

#include <array>
#include <string_view>

namespace kv::editor {
namespace {

// The second field tells rows with the same control name apart: the three mnuFontSize rows have 0,
// 1 and 2, and names that occur once have -1. An ampersand stands before the access key letter, as
// is usual in Windows captions, so "C&ut" answers to U; a text without one has no such key. The
// mnuFontSize rows leave out the shortcut, which FontSizeCaption adds. Changing that control name
// or its indexes here makes FontSizeCaption return an empty string.
constexpr EditorCaption kCaptions[] = {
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
    {"mnuFontItalic", -1, {"&Italic", "&Itálico", "K&ursiv", "&Italique", "&Italik", "&Italico"}},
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

// Built like kCaptions, with the same language order and the same use of -1. The two optDirection
// rows share a name and differ by index, 0 for up and 1 for down, so a lookup by name alone would
// find only the first.
constexpr EditorCaption kFindCaptions[] = {
    {"frmFindReplace",
     -1,
     {"Find/Replace", "Encontrar/Reemplazar", "Finden/Ersetzen", "Trouver/Remplacer",
      "Bulmak/Degistirmek", "Find/Replace"}},
    {"lblFind",
     -1,
     {"Find what", "Encontrar que", "Finde was", "Trouver quoi", "Ne buldun", "Find what"}},
    {"lblReplace",
     -1,
     {"Replace with", "Reemplazar con", "Ersetzen mit", "Remplacer par", "Ile degistirin",
      "Replace with"}},
    {"chkMatchCase",
     -1,
     {"&Match case", "&Capitalización exacta", "&Genaue Großschreibung", "&Capitalisation exacte",
      "&Tam büyük harf", "&Match case"}},
    {"frameDirection", -1, {"Direction", "Dirección", "Richtung", "Direction", "Yön", "Direction"}},
    {"optDirection", 0, {"&Up", "&Arriba", "&Oben", "&Monter", "Y&ukari", "&Up"}},
    {"optDirection", 1, {"&Down", "A&bajo", "N&ieder", "&Descendre", "&Asagi", "&Down"}},
    {"cmdFindNext",
     -1,
     {"&Find Next", "&Encontrar Siguiente", "&Nächstes finden", "Trouver &Suivant", "&Sonraki Bul",
      "&Find Next"}},
    {"cmdReplace",
     -1,
     {"&Replace", "&Reemplazar", "&Ersetzen", "&Remplacer", "&Degistirmek", "&Replace"}},
    {"cmdReplaceAll",
     -1,
     {"Replace &All", "Reemplaza &todo", "&Alles ersetzen", "Remplace &tout", "&Hepsini degistir",
      "Replace &All"}},
    {"cmdHelp", -1, {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
};

// Indexed by the same 0, 1, 2 as the mnuFontSize rows and as StepScriptFontSize: smaller, base
// size, larger. All three places have to keep this order, or an item would show the key of
// another. The keys are the same in every language.
constexpr const char* kFontSizeKeys[3] = {"Ctrl -", "Ctrl 0", "Ctrl +"};

using Texts = std::array<const char*, kLanguageCount>;

// Texts without a number in them; 3, 4, 6 and 8 are joined in EditorText.
constexpr Texts kPlainTexts[] = {
    {"This feature checks to see if your auto-bet script is properly structured, but presently "
     "your script is empty.",
     "Esta función verifica si su script de apuesta automática está estructurado correctamente, "
     "pero actualmente su script está vacío.",
     "Diese Funktion prüft, ob Ihr auto-wette-sript ordnungsgemäß strukturiert ist, Ihr Skript "
     "jedoch derzeit leer ist.",
     "Cette fonctionnalité vérifie si votre script de pari automatique est correctement structuré, "
     "mais actuellement votre script est vide.",
     "Bu özellik, otomatik bahis komutunuzun düzgün bir sekilde yapilandirilip "
     "yapilandirilmadigini kontrol eder, ancak su anda betiginiz bos.",
     "Questa funzione controlla se il tuo script di scommessa automatica è strutturato "
     "correttamente, ma al momento lo script è vuoto."},
    {"Your script is properly structured.", "Su guión está estructurado correctamente.",
     "Ihr Skript ist richtig strukturiert.", "Votre script est correctement structuré.",
     "Komut dosyaniz düzgün bir sekilde yapilandirilmistir.",
     "Il tuo script è strutturato correttamente."},
};

// Five of these are beginnings that end in a space, ready for the line number. The Turkish one is
// an ending that starts with a full stop, since there the number comes first. EditorText relies on
// this difference, so a text changed from one form to the other needs its branch changed too.
constexpr Texts kLineError = {"Auto-bet script error in line ",
                              "Error de secuencia de comandos en la línea ",
                              "Auto-wette-skriptfehler in zeile ",
                              "Erreur de script de pari automatique à la ligne ",
                              ". satirda otomatik bahis komut dosyasi hatasi",
                              "Errore di script di scommessa automatica nella riga "};
// The counterpart of kLineError for a range, again with the Turkish text as an ending. The Italian
// text already closes with "da", which pairs with the " a " in kLinesThru to read "da 3 a 7".
constexpr Texts kLinesError = {"Auto-bet script error in lines ",
                               "Error de secuencia de comandos en las líneas ",
                               "Auto-wette-skriptfehler in den Zeilen ",
                               "Erreur de script de pari automatique dans les lignes ",
                               ". satirlarda otomatik bahis komut dosyasi hatasi",
                               "Errore di script di scommessa automatica nelle righe da "};
// Goes between the two numbers and brings its own spaces, because EditorText adds none. The
// Turkish entry also carries the full stop that belongs to the first number, while the one for the
// second number comes from kLinesError.
constexpr Texts kLinesThru = {" thru ", " a ", " bis ", " à ", ". ve ", " a "};

// This text contains its own question after two carriage returns, so EditorText returns it as it
// stands. Compare kCantActivate and kCantEdit, whose question is passed in by the caller.
constexpr Texts kUnsaved = {
    "Your current script has not been saved.\r\rDo you want to save it now?",
    "Su secuencia de comandos actual no se ha guardado.\r\r¿Quieres guardarlo ahora?",
    "Ihr aktuelles skript wurde nicht gespeichert.\r\rMöchten sie es jetzt speichern?",
    "Votre script actuel n'a pas été enregistré.\r\rVoulez-vous l'enregistrer maintenant?",
    "Mevcut komut dosyaniz kaydedilmedi.\r\rSimdi kaydetmek ister misin?",
    "Il tuo script attuale non è stato salvato.\r\rVuoi salvarlo adesso?"};
// Holds the statement only. EditorText puts two carriage returns and the caller's question behind
// it, so a question added here would appear together with that one.
constexpr Texts kCantActivate = {
    "You can't activate or deactivate scripts while auto-betting is processing.",
    "No puede activar scripts mientras se procesan las apuestas automáticas.",
    "Sie können keine skripte aktivieren, während das auto-wetten verarbeitet wird.",
    "Vous ne pouvez pas activer de scripts pendant le traitement des paris automatiques.",
    "Otomatik bahis islenirken komut dosyalarini etkinlestiremezsiniz.",
    "Non puoi attivare gli script durante l'elaborazione delle scommesse automatiche."};
constexpr Texts kCopyToCaption = {"Copy Auto-Bets To File",
                                  "Copiar apuestas automáticas al archivo",
                                  "Kopieren Sie auto-wette in eine Datei",
                                  "Copier les paris automatiques dans un fichier",
                                  "Otomatik Bahisleri Dosyaya Kopyala",
                                  "Copia scommesse automatiche su file"};
// Joined with the caller's question in the same way as kCantActivate, so it too has to end after
// the statement.
constexpr Texts kCantEdit = {
    "You can't edit a script while auto-betting is processing.",
    "No puede editar un guión mientras se procesan las apuestas automáticas.",
    "Sie können ein Skript nicht bearbeiten, während das auto-wetten verarbeitet wird.",
    "Vous ne pouvez pas modifier un script pendant le traitement des paris automatiques.",
    "Otomatik bahis islenirken bir komut dosyasini düzenleyemezsiniz.",
    "Non puoi modificare uno script durante l'elaborazione delle scommesse automatiche."};
constexpr Texts kOpenCaption = {"Open Auto-Bet File",
                                "Abrir archivo de auto-apuesta",
                                "Öffnen sie die auto-wette-datei",
                                "Ouvrir le fichier de auto-pari",
                                "Otomatik Bahis Dosyasini Aç",
                                "Apri il file di auto-scommessa"};
constexpr Texts kPasteFromCaption = {"Paste From Auto-Bet File",
                                     "Pegar desde archivo de auto-apuesta",
                                     "Einfügen aus auto-wettdatei",
                                     "Coller à partir du fichier de auto-paris",
                                     "Otomatik Bahis Dosyasindan Yapistir",
                                     "Incolla dal file di auto-scommessa"};
constexpr Texts kSearched = {"All text has been searched.",
                             "Se ha buscado todo el texto.",
                             "Der gesamte Text wurde durchsucht.",
                             "Tout le texte a été recherché.",
                             "Tüm metin arandi.",
                             "Tutto il testo è stato cercato."};
// Laid out two to a row, but the order is still the common one, read from left to right: English,
// Spanish, German, French, Turkish, Italian.
constexpr Texts kSearchTitle = {"Search Results",  "Resultados de la Búsqueda",
                                "Suchergebnisse",  "Résultats de Recherche",
                                "Arama Sonuçlari", "Risultati di Ricerca"};
// Long texts are split into adjacent literals, which the compiler joins, so only a comma ends a
// language's text. A comma left out merges two languages, moves the later ones up one place and
// leaves a null pointer at the end, from which no std::string may be built.
constexpr Texts kNoPlayers = {
    "No players are available to use a script.\r\rPlease enter a player on the game table.",
    "No hay jugadores disponibles para usar un guión.\r\rPor favor ingrese a un jugador en la mesa "
    "de juego.",
    "Es sind keine spieler verfügbar, um ein skript zu verwenden.\r\rBitte geben sie einen spieler "
    "am spieltisch ein.",
    "Aucun joueur n'est disponible pour utiliser un script.\r\rVeuillez inscrire un joueur sur la "
    "table de jeu.",
    "Komut dosyasi kullanabilecek hiçbir oyuncu yok.\r\rLütfen oyun masasina bir oyuncu girin.",
    "Nessun giocatore è disponibile per utilizzare uno script.\r\rInserisci un giocatore sul "
    "tavolo da gioco."};

}  // namespace

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep it without copying.
std::span<const EditorCaption> EditorCaptions() { return kCaptions; }
std::span<const EditorCaption> FindReplaceCaptions() { return kFindCaptions; }

// Joins the caption and its shortcut with a tab, the usual mark in Windows menus for setting the
// key apart at the right. English with index 2 gives "&Larger", a tab and "Ctrl +".
std::string FontSizeCaption(LanguageId language, int index) {
    // Both values are used as array indexes below, the index for kFontSizeKeys and the language
    // for the row's texts, so they are checked before the search.
    if (!IsLanguageId(language) || index < 0 || index > 2) return {};
    for (const EditorCaption& caption : kCaptions) {
        // Wrapping the name in a string_view compares the characters; two plain char pointers
        // would be compared by address. The index has to match as well, since three rows have this
        // name.
        if (std::string_view(caption.control) == "mnuFontSize" && caption.index == index)
            return std::string(caption.text[language]) + "\t" + kFontSizeKeys[index];
    }
    return {};
}

// The two line numbers matter only for texts 3 and 4, and stopQuestion only for 6 and 8; other
// numbers ignore them, so callers can pass anything there. Line numbers are printed as given,
// without any shift.
std::string EditorText(LanguageId language, std::int32_t number, std::int32_t selStartY,
                       std::int32_t selEndY, const std::string& stopQuestion) {
    // Has to come before the cast: a negative id would turn into a huge index.
    if (!IsLanguageId(language)) return {};
    const auto l = static_cast<std::size_t>(language);
    const std::string start = std::to_string(selStartY);
    const std::string end = std::to_string(selEndY);
    switch (number) {
        case 1:
        case 2:
            // Message numbers start at 1 and the table at 0, so number 2 reads kPlainTexts[1]. A
            // row added to the table stays out of reach until a case leads to it.
            return kPlainTexts[number - 1][l];
        case 3:
            return language == kTurkish ? start + kLineError[l] : kLineError[l] + start;
        case 4:
            return language == kTurkish ? start + kLinesThru[l] + end + kLinesError[l]
                                        : kLinesError[l] + start + kLinesThru[l] + end;
        case 5:
            return kUnsaved[l];
        case 6:
            // The std::string has to come first, because a char pointer and a literal cannot be
            // added to each other. With an empty stopQuestion the result still ends in the two
            // carriage returns.
            return std::string(kCantActivate[l]) + "\r\r" + stopQuestion;
        case 7:
            return kCopyToCaption[l];
        case 8:
            return std::string(kCantEdit[l]) + "\r\r" + stopQuestion;
        case 9:
            return kOpenCaption[l];
        case 10:
            return kPasteFromCaption[l];
        case 11:
            return kSearched[l];
        case 12:
            return kSearchTitle[l];
        case 13:
            return kNoPlayers[l];
        default:
            // Numbers outside 1 to 13 end here, so a caller that gets an empty string has either a
            // wrong number or a wrong language.
            return {};
    }
}

}  // namespace kv::editor
