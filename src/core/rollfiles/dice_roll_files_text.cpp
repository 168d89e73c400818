/*
 * Holds the wording of the dice roll files window in constant tables and looks it up on request.
 * Both lookups share one column order, English, Spanish, German, French, Turkish and Italian for
 * languages 0 to 5, so a column moved in one table must move in the others too. Messages are found
 * by position and captions by a search on the control's name, which is why the order of rows
 * matters for the first and not for the second. The functions keep no state, need no set-up call
 * and hand back a string of the caller's own, so a caller may change the result without touching
 * the tables.
 */
#include "rollfiles/dice_roll_files_text.h"

#include <array>

namespace kv {
namespace {

using Six = std::array<const char*, 6>;

// One row of the caption table, joining a control's name to its six wordings. The name and the
// texts point at string literals, which live as long as the program, so a row owns nothing and
// nothing has to be freed. A name built at run time would not do here, because the view would
// outlive the string behind it.
struct Caption {
    // The name as the lookup compares it. A member of a control array carries its index in
    // brackets as part of the name, so "cmdAltKeys(0)" and "cmdAltKeys(1)" are two separate rows,
    // and "cmdAltKeys" alone matches neither.
    std::string_view control;
    // Indexed by language. All six places must be filled: a row with only five texts still
    // compiles, but the sixth becomes a null pointer, and building a std::string from null is
    // undefined behaviour.
    Six text;
};

// An ampersand marks the letter after it as the access key, by the Windows convention, so
// "Ar&chivo" answers to c. The mark belongs to the text and is returned with it; code that shows
// or compares a caption elsewhere has to allow for it. The label and frame captions carry none.
// Keys are chosen for each language separately, so a new entry needs its letter checked against
// its neighbours in all six columns. Rows may be added or reordered freely as long as each name
// stays unique, since the first match wins.
const Caption kCaptions[] = {
    {"mnuFile", {"&File", "Ar&chivo", "&Datei", "&Fil", "&Dosya", "&File"}},
    {"mnuNewOpen",
     {"&New/Open ...", "&Nuevo/Abrir ...", "&Neu/Öffnen ...", "&Nouveau/Ouvrir ...", "&Yeni/Aç ...",
      "&Nuovo/Apri ..."}},
    {"mnuPopup",
     {"New/Open pop-up ...", "Nuevo/Abrir emergente ...", "Neu/Öffnen Popup ...",
      "Nouveau/Ouvrir pop-up ...", "Yeni/Aç açilir ...", "Nuovo/Apri pop-up ..."}},
    {"mnuClose", {"&Close", "&Cerrar", "&Schließen", "&Fermer", "&Kapat", "&Chiudi"}},
    {"mnuEdit", {"&Edit", "&Editar", "&Bearbeiten", "&Edition", "D&üzen", "&Modifica"}},
    {"mnuCut", {"C&ut", "Cor&tar", "&Ausschneiden", "Co&uper", "&Kes", "&Taglia"}},
    {"mnuCopy", {"&Copy", "&Copiar", "&Kopieren", "&Copier", "K&opyala", "&Copia"}},
    {"mnuPaste", {"&Paste", "&Pegar", "&Einfügen", "C&oller", "&Yapistir", "&Incolla"}},
    {"mnuDelete", {"&Delete", "&Borrar", "&Löschen", "&Supprimer", "&Sil", "&Elimina"}},
    {"mnuSelectAll",
     {"&Select All", "&Seleccionar todo", "&Alles markieren", "&Tout sélectionner", "&Tümünü seç",
      "&Seleziona tutto"}},
    {"mnuCopyTo",
     {"C&opy To", "Copiar a", "Kopieren &nach", "Copier &vers", "&Kopyala", "Copia &in"}},
    {"mnuCopyToRollFile",
     {"&Roll file ...", "Archivo de &rollo ...", "&Rolldatei ...", "Fichier de &jet ...",
      "&Rulo dosyasi ...", "File di &tiri ..."}},
    {"mnuCopyToTextFile",
     {"&Text file ...", "Archivo de &texto ...", "&Textdatei ...", "Fichier &texte ...",
      "&Metin dosyasi ...", "File di t&esto ..."}},
    {"mnuPasteFrom",
     {"P&aste From", "Pe&gar de", "Einfügen &aus", "Coller &de", "Y&apistir", "Incolla &da"}},
    {"mnuPasteFromRollFile",
     {"&Roll file ...", "Archivo de &rollo ...", "&Rolldatei ...", "Fichier de &jet ...",
      "&Rulo dosyasi ...", "File di &tiri ..."}},
    {"mnuPasteFromTextFile",
     {"&Text file ...", "Archivo de &texto ...", "&Textdatei ...", "Fichier &texte ...",
      "&Metin dosyasi ...", "File di t&esto ..."}},
    {"mnuDisplay", {"&Display", "&Mostrar", "A&nzeige", "Afficha&ge", "&Görünüm", "&Visualizza"}},
    {"mnuBasic", {"&Basic", "&Básico", "&Einfach", "&Simple", "&Temel", "&Base"}},
    {"mnuMultiColumn",
     {"&Multi-column", "&Multicolumna", "&Mehrspaltig", "&Multi-colonne", "&Çok sütunlu",
      "&Multicolonna"}},
    {"mnuDisplayRollNums",
     {"&Roll numbers", "Números de &rollo", "&Rollnummern", "Numéros de &jet", "&Rulo numaralari",
      "Numeri dei &tiri"}},
    {"mnuDisplayIndividualDice",
     {"&Individual dice", "Dados &individuales", "&Einzelne Würfel", "Dés &individuels",
      "&Tek tek zarlar", "Dadi &singoli"}},
    {"mnuDisplayDiceTotal",
     {"Dice &total", "&Total de dados", "Würfel&summe", "&Total des dés", "Zar &toplami",
      "&Totale dadi"}},
    {"mnuHideNextRolls",
     {"&Hide next rolls", "&Ocultar próximos rollos", "Nächste Rollen &verbergen",
      "&Cacher les jets suivants", "Sonraki rulolari &gizle", "&Nascondi i prossimi tiri"}},
    {"mnuRollListFont", {"&Font", "&Fuente", "&Schrift", "&Police", "&Yazi tipi", "&Carattere"}},
    {"mnuFontSize(0)",
     {"&Smaller", "&Menor", "&Kleiner", "Plus &petite", "&Küçük", "Più &piccolo"}},
    {"mnuFontSize(1)", {"&Normal", "&Normal", "&Normal", "&Normale", "&Normal", "&Normale"}},
    {"mnuFontSize(2)", {"&Larger", "M&ayor", "&Größer", "Plus &grande", "&Büyük", "Più &grande"}},
    {"mnuAutoScr",
     {"Auto-&scroll", "Auto-&desplazamiento", "Auto-&Bildlauf", "Défilement &auto",
      "Otomatik kaydirma", "&Scorrimento auto"}},
    {"mnuAutoScroll(0)", {"&Off", "&Apagado", "&Aus", "&Arrêt", "&Kapali", "&Spento"}},
    {"mnuAutoScroll(1)", {"&Top", "A&rriba", "&Oben", "&Haut", "&Üst", "&Alto"}},
    {"mnuAutoScroll(2)", {"&Mid", "&Medio", "&Mitte", "&Milieu", "&Orta", "&Centro"}},
    {"mnuAutoScroll(3)", {"&Bottom", "A&bajo", "&Unten", "&Bas", "&Alt", "&Basso"}},
    {"mnuHighlight",
     {"H&ighlight", "Resal&tar", "Her&vorheben", "&Surligner", "&Vurgula", "&Evidenzia"}},
    {"mnuColors",
     {"&Colors ...", "&Colores ...", "&Farben ...", "&Couleurs ...", "&Renkler ...",
      "&Colori ..."}},
    {"mnuClearAll",
     {"Cl&ear all", "&Borrar todo", "Alle &löschen", "&Tout effacer", "Tümünü t&emizle",
      "&Cancella tutto"}},
    {"mnuHighliteAll", {"&All", "&Todo", "&Alle", "&Tout", "&Tümü", "&Tutti"}},
    {"mnuDiceTotal",
     {"&Dice total", "Total de &dados", "&Würfelsumme", "Total des &dés", "&Zar toplami",
      "Totale &dadi"}},
    {"mnuHelp", {"&Help", "A&yuda", "&Hilfe", "Ai&de", "&Yardim", "Gui&da"}},
    {"lblTitle(0)", {"Roll #", "Rollo #", "Rolle #", "Jet #", "Rulo #", "Tiro #"}},
    {"frameRolls", {"Rolls", "Rollos", "Rollen", "Jets", "Rulolar", "Tiri"}},
    {"lblTotalNum", {"Total", "Total", "Total", "Total", "Toplam", "Total"}},
    {"lblSelected",
     {"Selected", "Seleccionados", "Markiert", "Sélectionnés", "Seçili", "Selezionati"}},
    {"lblLastRoll",
     {"Last roll was roll #", "Último rollo fue rollo #", "Letzte rolle war rolle #",
      "Dernier rouleau était #", "Son rulo yuvarlandi", "Ultimo tiro era #"}},
    {"lblNextRoll",
     {"Next roll is roll #", "Próximo rollo es rollo #", "Nächste rolle ist rolle #",
      "Prochain rouleau est  #", "Sonraki rulo #", "Prossimo tiro è #"}},
    {"frameRecorder",
     {"Recorder status during game play", "Estado de la grabadora durante el juego",
      "Rekorderstatus während des Spiels", "État de l'enregistreur pendant le jeu",
      "Oyun sirasinda kaydedici durumu", "Stato del registratore durante il gioco"}},
    {"cmdAltKeys(0)", {"&OFF", "&APAGADO", "&AUS", "&ARRÊTE", "K&APALI", "&SPEGNI"}},
    {"cmdAltKeys(1)", {"&RECORD", "&GRABAR", "&REKORD", "&RECORD", "&KAYIT", "&REGISTRA"}},
    {"cmdAltKeys(2)", {"&PLAY", "&JUEGA", "&ABSPIELEN", "&LECTURE", "&PLAYBACK", "&GIOCARE"}},
    {"frameRecordRolls",
     {"Record rolls", "Grabar rollos", "Rollen aufnehmen", "Enregistrer les jets", "Rulo kaydet",
      "Registra tiri"}},
    {"cmdRandomNum", {"Ran&dom", "Al a&zar", "&Zufall", "&Hasard", "Ras&tgele", "&Casuale"}},
    {"optInsertRolls(0)", {"&Insert", "&Insertar", "&Einfügen", "&Insérer", "&Ekle", "&Inserisci"}},
    {"optInsertRolls(1)",
     {"Repl&ace", "Reemp&lazar", "Erse&tzen", "Rempla&cer", "Degi&stir", "Sostit&uisci"}},
    {"frameOutput",
     {"Output options", "Opciones de salida", "Ausgabeoptionen", "Options de sortie",
      "Çikti seçenekleri", "Opzioni di uscita"}},
    {"lblFormat", {"Format", "Formato", "Format", "Format", "Biçim", "Formato"}},
    {"cmdPrint", {"Pri&nt", "Impre&sión", "Dr&ucken", "I&mprimer", "&Baski", "S&tampare"}},
    {"lblFontSize", {"Font size", "Tamaño", "Schriftgröße", "Taille", "Boyut", "Dimensione"}},
};

// Message n stands at index n - 1, so a row inserted in the middle renumbers the ones after it for
// their callers. The size is fixed at 25: a missing row would compile and leave null pointers at
// the end, and a 26th needs the bound in DiceRollFilesText raised as well. Line breaks are bare
// carriage returns, two of them making a blank line, so code that splits a message must look for
// \r and not \n. The field words Roll#, Die1, Die2 and Total in text 6 are the same in every
// language.
const Six kTexts[25] = {
    {"Pop-up Roll File", "Archivo de Rollo Emergente", "Popup-Rolldatei", "Fichier de Jet Pop-up",
     "Açilir Rulo Dosyasi", "File di Tiri Pop-up"},
    {"Would you like to close the pop-up roll file?",
     "¿Desea cerrar el archivo de rollo emergente?", "Möchten Sie die Popup-Rolldatei schließen?",
     "Voulez-vous fermer le fichier de jet pop-up?",
     "Açilir rulo dosyasini kapatmak ister misiniz?", "Vuoi chiudere il file di tiri pop-up?"},
    {"Print Dice Rolls", "Imprimir Rollos de Dados", "Würfelrollen Drucken",
     "Imprimer les Jets de Dés", "Zar Rulolarini Yazdir", "Stampa Tiri di Dadi"},
    {"Would you like to print all rolls?\r\rIf not, then only selected rolls will be printed.",
     "¿Desea imprimir todos los rollos?\r\rSi no, sólo se imprimirán los rollos seleccionados.",
     "Möchten Sie alle Rollen drucken?\r\rWenn nicht, werden nur die markierten Rollen gedruckt.",
     "Voulez-vous imprimer tous les jets?\r\rSinon, seuls les jets sélectionnés seront imprimés.",
     "Tüm rulolari yazdirmak ister misiniz?\r\rHayirsa, yalnizca seçili rulolar yazdirilir.",
     "Vuoi stampare tutti i tiri?\r\rIn caso contrario verranno stampati solo i tiri selezionati."},
    {"There are no dice rolls to print.", "No hay rollos de dados para imprimir.",
     "Es gibt keine Würfelrollen zu drucken.", "Il n'y a pas de jets de dés à imprimer.",
     "Yazdirilacak zar rulosu yok.", "Non ci sono tiri di dadi da stampare."},
    {"You must include one or more pieces of dice roll information in your output format, such "
     "as:\r\r    Roll#, Die1, Die2, or Total",
     "Debe incluir uno o más datos del rollo de dados en su formato de salida, como:\r\r    Roll#, "
     "Die1, Die2, o Total",
     "Ihr Ausgabeformat muss eine oder mehrere Angaben der Würfelrolle enthalten, wie:\r\r    "
     "Roll#, Die1, Die2, oder Total",
     "Votre format de sortie doit contenir une ou plusieurs informations du jet de dés, comme:\r\r "
     "   Roll#, Die1, Die2, ou Total",
     "Çikti biçiminize bir veya daha fazla zar rulosu bilgisi eklemelisiniz, örnegin:\r\r    "
     "Roll#, Die1, Die2, veya Total",
     "Il formato di uscita deve contenere una o più informazioni del tiro di dadi, come:\r\r    "
     "Roll#, Die1, Die2, o Total"},
    {"The rolls you've selected do not begin with roll #1.  Would you like to renumber them in the "
     "output starting with #1?",
     "Los rollos seleccionados no empiezan con el rollo #1.  ¿Desea renumerarlos en la salida "
     "empezando con #1?",
     "Die markierten Rollen beginnen nicht mit Rolle #1.  Möchten Sie sie in der Ausgabe ab #1 neu "
     "nummerieren?",
     "Les jets sélectionnés ne commencent pas au jet #1.  Voulez-vous les renuméroter à partir de "
     "#1?",
     "Seçtiginiz rulolar #1 ile baslamiyor.  Çiktida #1'den baslayarak yeniden numaralandirmak "
     "ister misiniz?",
     "I tiri selezionati non iniziano dal tiro #1.  Vuoi rinumerarli nell'uscita partendo da #1?"},
    {"Number of rolls to be printed: ", "Número de rollos a imprimir: ",
     "Anzahl der zu druckenden Rollen: ", "Nombre de jets à imprimer: ",
     "Yazdirilacak rulo sayisi: ", "Numero di tiri da stampare: "},
    {" page(s).", " página(s)", " seite(n)", " page(s)", " sayfa(lar)", " pagina(e)"},
    {"An error has occurred which prevents printing.", "Ha ocurrido un error que impide imprimir.",
     "Ein Fehler verhindert das Drucken.", "Une erreur empêche l'impression.",
     "Yazdirmayi engelleyen bir hata olustu.",
     "Si è verificato un errore che impedisce la stampa."},
    {"You need to open a file first.", "Primero debe abrir un archivo.",
     "Sie müssen zuerst eine datei öffnen.", "Vous devez d'abord ouvrir un fichier.",
     "Önce bir dosya açmalisin.", "Devi prima aprire un file."},
    {"Dice Roll Files", "Archivos de Rollo de Dados", "Würfel Roll Dateien",
     "Fichiers de Jet de Dés", "Zar Rulo Dosyalari", "Files di Dadi"},
    {"Copy To Dice Roll File", "Copiar a Archivo de Rollo", "In Rolldatei Kopieren",
     "Copier vers Fichier de Jet", "Zar Rulo Dosyasina Kopyala", "Copia in File di Tiri"},
    {"Roll files", "Archivos de rollo", "Rolldateien", "Fichiers de jet", "Rulo dosyalari",
     "File di tiri"},
    {"Copy Dice Rolls To Text File", "Copiar Rollos a Archivo de Texto",
     "Würfelrollen in Textdatei Kopieren", "Copier les Jets vers Fichier Texte",
     "Zar Rulolarini Metin Dosyasina Kopyala", "Copia Tiri in File di Testo"},
    {"This file is already open as a pop-up roll file.\r\rWould you like to close it as a pop-up "
     "roll file and reopen it normally?",
     "Este archivo ya está abierto como archivo de rollo emergente.\r\r¿Desea cerrarlo como "
     "archivo emergente y abrirlo normalmente?",
     "Diese Datei ist bereits als Popup-Rolldatei geöffnet.\r\rMöchten Sie sie als Popup-Rolldatei "
     "schließen und normal öffnen?",
     "Ce fichier est déjà ouvert comme fichier de jet pop-up.\r\rVoulez-vous le fermer comme "
     "fichier pop-up et le rouvrir normalement?",
     "Bu dosya zaten açilir rulo dosyasi olarak açik.\r\rAçilir rulo dosyasi olarak kapatip normal "
     "olarak açmak ister misiniz?",
     "Questo file è già aperto come file di tiri pop-up.\r\rVuoi chiuderlo come file pop-up e "
     "riaprirlo normalmente?"},
    {"Open Dice Roll File or Enter Name For A New File",
     "Abrir Archivo de Rollo o Escribir Nombre Para Uno Nuevo",
     "Rolldatei Öffnen oder Namen Für Neue Datei Eingeben",
     "Ouvrir un Fichier de Jet ou Entrer le Nom d'un Nouveau",
     "Zar Rulo Dosyasi Aç veya Yeni Dosya Adi Gir",
     "Apri File di Tiri o Inserisci Nome Per Nuovo File"},
    {"Open Pop-up Roll File", "Abrir Archivo de Rollo Emergente", "Popup-Rolldatei Öffnen",
     "Ouvrir Fichier de Jet Pop-up", "Açilir Rulo Dosyasi Aç", "Apri File di Tiri Pop-up"},
    {"Paste From Dice Roll File", "Pegar de Archivo de Rollo", "Aus Rolldatei Einfügen",
     "Coller depuis Fichier de Jet", "Zar Rulo Dosyasindan Yapistir", "Incolla da File di Tiri"},
    {"Paste From Ascii/Text File", "Pegar de Archivo Ascii/Texto", "Aus Ascii/Textdatei Einfügen",
     "Coller depuis Fichier Ascii/Texte", "Ascii/Metin Dosyasindan Yapistir",
     "Incolla da File Ascii/Testo"},
    {"You can't use this file as a pop-up roll file because it's already opened as normal dice "
     "roll file.\r\rWould you like to close it and reopen it as a pop-up roll file?",
     "No puede usar este archivo como archivo emergente porque ya está abierto como archivo de "
     "rollo normal.\r\r¿Desea cerrarlo y abrirlo como archivo de rollo emergente?",
     "Diese Datei kann nicht als Popup-Rolldatei dienen, da sie bereits als normale Rolldatei "
     "geöffnet ist.\r\rMöchten Sie sie schließen und als Popup-Rolldatei öffnen?",
     "Ce fichier ne peut pas servir de fichier pop-up car il est déjà ouvert comme fichier de jet "
     "normal.\r\rVoulez-vous le fermer et le rouvrir comme fichier de jet pop-up?",
     "Bu dosya normal zar rulo dosyasi olarak açik oldugu için açilir rulo dosyasi olarak "
     "kullanilamaz.\r\rKapatip açilir rulo dosyasi olarak açmak ister misiniz?",
     "Non puoi usare questo file come file pop-up perché è già aperto come file di tiri "
     "normale.\r\rVuoi chiuderlo e riaprirlo come file di tiri pop-up?"},
    {"Rolls displayed here can't be played while a pop-up roll file is open.\r\rWould you like to "
     "close the pop-up roll file?",
     "Los rollos mostrados aquí no se pueden jugar mientras haya un archivo emergente "
     "abierto.\r\r¿Desea cerrar el archivo de rollo emergente?",
     "Die hier gezeigten Rollen können nicht gespielt werden, solange eine Popup-Rolldatei offen "
     "ist.\r\rMöchten Sie die Popup-Rolldatei schließen?",
     "Les jets affichés ici ne peuvent pas être joués tant qu'un fichier pop-up est "
     "ouvert.\r\rVoulez-vous fermer le fichier de jet pop-up?",
     "Açilir rulo dosyasi açikken buradaki rulolar oynanamaz.\r\rAçilir rulo dosyasini kapatmak "
     "ister misiniz?",
     "I tiri mostrati qui non possono essere giocati mentre un file pop-up è aperto.\r\rVuoi "
     "chiudere il file di tiri pop-up?"},
    {"There are no rolls to play.", "No hay rollos para jugar.", "Es gibt keine Rollen zu spielen.",
     "Il n'y a pas de rouleaux à jouer.", "Oynanacak rulo yok.", "Non ci sono rotoli da giocare."},
    {" columns", " columnas", " Spalten", " colonnes", " sütun", " colonne"},
    {"This file contains data which will be lost if you use it as a pop-up roll file.\r\rWould you "
     "like to continue?",
     "Este archivo contiene datos que se perderán si lo usa como archivo de rollo "
     "emergente.\r\r¿Desea continuar?",
     "Diese Datei enthält Daten, die verloren gehen, wenn Sie sie als Popup-Rolldatei "
     "verwenden.\r\rMöchten Sie fortfahren?",
     "Ce fichier contient des données qui seront perdues si vous l'utilisez comme fichier de jet "
     "pop-up.\r\rVoulez-vous continuer?",
     "Bu dosya, açilir rulo dosyasi olarak kullanirsaniz kaybolacak veriler içeriyor.\r\rDevam "
     "etmek ister misiniz?",
     "Questo file contiene dati che andranno persi se lo usi come file di tiri pop-up.\r\rVuoi "
     "continuare?"},
};

// The second half of text 8, after the number.
const Six kText8Tail = {"\r\rBased on the options you've selected, this should result in ",
                        "\r\rSegún las opciones seleccionadas, esto debería resultar en ",
                        "\r\rNach den gewählten Optionen ergibt dies ",
                        "\r\rSelon les options choisies, cela devrait donner ",
                        "\r\rSeçtiginiz seçeneklere göre bu sonuç ",
                        "\r\rIn base alle opzioni scelte, il risultato dovrebbe essere "};

}  // namespace

// Picks the message from kTexts by number and language and copies it into a new string. Text 8
// alone is put together from parts; for other numbers msgText is ignored. Texts 8 and 9 form one
// sentence around two numbers: text 8 ends where a page count belongs, and text 9, " page(s)." in
// English, starts with the space that separates it from that count. Text 24, " columns", starts
// with a space in the same way, so trimming these results would run the number and the word
// together.
std::string DiceRollFilesText(std::int32_t language, std::int32_t number,
                              std::string_view msgText) {
    // Both indexes are checked before either table is touched, since neither a plain array nor the
    // operator[] of std::array has to check its bounds. Number 0 must be refused here because it
    // would become index -1 below. No text in the table is empty, so an empty result means only
    // that the number or the language was out of range.
    if (language < 0 || language > 5 || number < 1 || number > 25) return {};
    // Converted after the range check on purpose: a negative language turned into std::size_t
    // first would become a huge index instead of a value that the test for less than 0 can catch.
    const auto l = static_cast<std::size_t>(language);
    // Number 25 reads index 24, the last row. The literal is copied into a string, so the addition
    // for text 8 changes only this copy.
    std::string text = kTexts[number - 1][l];
    // With msgText "120" in English the result is "Number of rolls to be printed: 120", a blank
    // line, and "Based on the options you've selected, this should result in ". The first half
    // ends with a space in each language and the tail opens with the line breaks, so msgText needs
    // no spacing of its own. Left at its default it adds nothing, and the tail follows the colon
    // and space directly. The view is made into a std::string first so that the tail, a plain C
    // string, can be joined to it with +.
    if (number == 8) text += std::string(msgText) + kText8Tail[l];
    return text;
}

// Finds the row whose name equals the given one and returns its text for the language, access key
// mark included. The comparison covers the whole name and heeds case: "mnuCopy" does not match the
// row "mnuCopyTo", and "mnufile" finds nothing. Names must therefore be passed exactly as the
// table spells them, as with "mnuHighliteAll" beside "mnuHighlight".
std::string DiceRollFilesCaption(std::int32_t language, std::string_view control) {
    // Tested before the search, so the index used inside the loop is known to lie in 0 to 5 and
    // needs no second check there.
    if (language < 0 || language > 5) return {};
    // A walk from the top, comparing names until one fits; the cost grows with the table, which
    // has a few dozen rows. The reference avoids copying a row of seven members at each step. For
    // "mnuFontSize(2)" in language 2 it stops at that row and returns "&Größer".
    for (const Caption& c : kCaptions)
        if (c.control == control) return c.text[static_cast<std::size_t>(language)];
    // Reached when no row has the name. No caption in the table is empty, so a caller can take an
    // empty result as nothing found, though it cannot tell an unknown control from a language out
    // of range.
    return {};
}

}  // namespace kv
