// The texts of the dice roll files window: every English caption and message, and the
// rows that are fixed in all six languages (English, Spanish, German, French, Turkish,
// Italian).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rollfiles/dice_roll_files_text.h"
#include "runtime/utf8.h"

namespace kv {
namespace {

using Six = std::array<const char*, 6>;

// Holds each English caption to its exact text, including the ampersand that marks the access
// letter. The table is keyed by control name because a caption can serve two controls: "&Roll file
// ..." belongs to both mnuCopyToRollFile and mnuPasteFromRollFile. The same rows drive the check
// that the other five languages leave no caption empty, so a control added here is checked in all
// six.
TEST(DiceRollFilesTexts, EveryEnglishCaption) {
    const std::pair<const char*, const char*> rows[] = {
        {"mnuFile", "&File"},
        {"mnuNewOpen", "&New/Open ..."},
        {"mnuPopup", "New/Open pop-up ..."},
        {"mnuClose", "&Close"},
        {"mnuEdit", "&Edit"},
        {"mnuCut", "C&ut"},
        {"mnuCopy", "&Copy"},
        {"mnuPaste", "&Paste"},
        {"mnuDelete", "&Delete"},
        {"mnuSelectAll", "&Select All"},
        {"mnuCopyTo", "C&opy To"},
        {"mnuCopyToRollFile", "&Roll file ..."},
        {"mnuCopyToTextFile", "&Text file ..."},
        {"mnuPasteFrom", "P&aste From"},
        {"mnuPasteFromRollFile", "&Roll file ..."},
        {"mnuPasteFromTextFile", "&Text file ..."},
        {"mnuDisplay", "&Display"},
        {"mnuBasic", "&Basic"},
        {"mnuMultiColumn", "&Multi-column"},
        {"mnuDisplayRollNums", "&Roll numbers"},
        {"mnuDisplayIndividualDice", "&Individual dice"},
        {"mnuDisplayDiceTotal", "Dice &total"},
        {"mnuHideNextRolls", "&Hide next rolls"},
        {"mnuRollListFont", "&Font"},
        {"mnuFontSize(0)", "&Smaller"},
        {"mnuFontSize(1)", "&Normal"},
        {"mnuFontSize(2)", "&Larger"},
        {"mnuAutoScr", "Auto-&scroll"},
        {"mnuAutoScroll(0)", "&Off"},
        {"mnuAutoScroll(1)", "&Top"},
        {"mnuAutoScroll(2)", "&Mid"},
        {"mnuAutoScroll(3)", "&Bottom"},
        {"mnuHighlight", "H&ighlight"},
        {"mnuColors", "&Colors ..."},
        {"mnuClearAll", "Cl&ear all"},
        {"mnuHighliteAll", "&All"},
        {"mnuDiceTotal", "&Dice total"},
        {"mnuHelp", "&Help"},
        {"lblTitle(0)", "Roll #"},
        {"frameRolls", "Rolls"},
        {"lblTotalNum", "Total"},
        {"lblSelected", "Selected"},
        {"lblLastRoll", "Last roll was roll #"},
        {"lblNextRoll", "Next roll is roll #"},
        {"frameRecorder", "Recorder status during game play"},
        {"cmdAltKeys(0)", "&OFF"},
        {"cmdAltKeys(1)", "&RECORD"},
        {"cmdAltKeys(2)", "&PLAY"},
        {"frameRecordRolls", "Record rolls"},
        {"cmdRandomNum", "Ran&dom"},
        {"optInsertRolls(0)", "&Insert"},
        {"optInsertRolls(1)", "Repl&ace"},
        {"frameOutput", "Output options"},
        {"lblFormat", "Format"},
        {"cmdPrint", "Pri&nt"},
        {"lblFontSize", "Font size"},
    };
    for (const auto& [control, caption] : rows)
        EXPECT_EQ(DiceRollFilesCaption(0, control), caption) << control;
    // Every control has a caption in every language.
    for (int language = 1; language < 6; ++language)
        for (const auto& [control, caption] : rows)
            EXPECT_FALSE(DiceRollFilesCaption(language, control).empty())
                << control << " " << language;
    // Languages run from 0 to 5, so 6 is the first past the end; it gives an empty caption and
    // raises no error.
    EXPECT_EQ(DiceRollFilesCaption(6, "mnuFile"), "");
    EXPECT_EQ(DiceRollFilesCaption(0, "lblTitle(1)"), "");  // "Die 1" is the design caption
}

TEST(DiceRollFilesTexts, CaptionsGivenInSixLanguages) {
    // A null entry means that the text is not fixed here for that language; EveryEnglishCaption
    // still requires it to be non-empty. The English column repeats captions of that test, so a
    // changed English caption must be changed in both places.
    const std::pair<const char*, Six> rows[] = {
        {"mnuFile", {"&File", "Ar&chivo", "&Datei", "&Fil", "&Dosya", "&File"}},
        {"cmdAltKeys(0)", {"&OFF", "&APAGADO", "&AUS", "&ARRÊTE", "K&APALI", "&SPEGNI"}},
        {"cmdAltKeys(1)", {"&RECORD", "&GRABAR", "&REKORD", "&RECORD", "&KAYIT", "&REGISTRA"}},
        {"cmdAltKeys(2)", {"&PLAY", "&JUEGA", "&ABSPIELEN", "&LECTURE", "&PLAYBACK", "&GIOCARE"}},
        {"lblLastRoll",
         {"Last roll was roll #", "Último rollo fue rollo #", "Letzte rolle war rolle #",
          "Dernier rouleau était #", "Son rulo yuvarlandi", "Ultimo tiro era #"}},
        {"lblNextRoll",
         {"Next roll is roll #", "Próximo rollo es rollo #", "Nächste rolle ist rolle #",
          "Prochain rouleau est  #", "Sonraki rulo #", "Prossimo tiro è #"}},
        {"lblTotalNum", {"Total", "Total", "Total", "Total", "Toplam", "Total"}},
        {"cmdPrint", {"Pri&nt", "Impre&sión", "Dr&ucken", "I&mprimer", "&Baski", "S&tampare"}},
        {"mnuCopyTo", {"C&opy To", "Copiar a", nullptr, nullptr, nullptr, nullptr}},
        {"mnuAutoScr", {"Auto-&scroll", nullptr, nullptr, nullptr, "Otomatik kaydirma", nullptr}},
    };
    // Null entries have to be passed over before the comparison, because comparing a string with a
    // null character pointer is undefined.
    for (const auto& [control, texts] : rows)
        for (int language = 0; language < 6; ++language)
            if (texts[static_cast<std::size_t>(language)]) {
                EXPECT_EQ(DiceRollFilesCaption(language, control),
                          texts[static_cast<std::size_t>(language)])
                    << control << " in language " << language;
            }
}

TEST(DiceRollFilesTexts, EveryEnglishMessage) {
    // Entry n - 1 holds text n, so the order here is the numbering: "You need to open a file
    // first." is the eleventh entry and text 11. Neighbouring literals with no comma between them
    // join into one entry, so a comma lost or added shifts the texts after it.
    const char* texts[] = {
        "Pop-up Roll File",
        "Would you like to close the pop-up roll file?",
        "Print Dice Rolls",
        "Would you like to print all rolls?\r\rIf not, then only selected rolls will be printed.",
        "There are no dice rolls to print.",
        "You must include one or more pieces of dice roll information in your output format, such "
        "as:\r\r"
        "    Roll#, Die1, Die2, or Total",
        "The rolls you've selected do not begin with roll #1.  Would you like to renumber them in "
        "the output "
        "starting with #1?",
        "Number of rolls to be printed: 250\r\rBased on the options you've selected, this should "
        "result in ",
        " page(s).",
        "An error has occurred which prevents printing.",
        "You need to open a file first.",
        "Dice Roll Files",
        "Copy To Dice Roll File",
        "Roll files",
        "Copy Dice Rolls To Text File",
        "This file is already open as a pop-up roll file.\r\rWould you like to close it as a "
        "pop-up roll file and "
        "reopen it normally?",
        "Open Dice Roll File or Enter Name For A New File",
        "Open Pop-up Roll File",
        "Paste From Dice Roll File",
        "Paste From Ascii/Text File",
        "You can't use this file as a pop-up roll file because it's already opened as normal dice "
        "roll file.\r\r"
        "Would you like to close it and reopen it as a pop-up roll file?",
        "Rolls displayed here can't be played while a pop-up roll file is open.\r\rWould you like "
        "to close the "
        "pop-up roll file?",
        "There are no rolls to play.",
        " columns",
        "This file contains data which will be lost if you use it as a pop-up roll file.\r\rWould "
        "you like to "
        "continue?",
    };
    // The "250" goes to all 25 texts, but in English only text 8 shows it.
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(DiceRollFilesText(0, n, "250"), texts[n - 1]) << n;
    // Any other number, or a language outside 0 to 5, gives an empty text.
    for (int n : {0, 26, -1}) EXPECT_EQ(DiceRollFilesText(0, n), "") << n;
    for (int language : {-1, 6}) EXPECT_EQ(DiceRollFilesText(language, 12), "") << language;
    // These languages are only held to having some text; MessagesGivenInSixLanguages fixes the
    // wording of four messages.
    for (int language = 1; language < 6; ++language)
        for (int n = 1; n <= 25; ++n)
            EXPECT_FALSE(DiceRollFilesText(language, n).empty()) << language << " " << n;
}

TEST(DiceRollFilesTexts, MessagesGivenInSixLanguages) {
    // The first member is the number passed to DiceRollFilesText, so the rows may stand in any
    // order. The English column repeats texts 9, 11, 12 and 23 of EveryEnglishMessage, and the two
    // must change together.
    const std::pair<int, Six> rows[] = {
        {12,
         {"Dice Roll Files", "Archivos de Rollo de Dados", "Würfel Roll Dateien",
          "Fichiers de Jet de Dés", "Zar Rulo Dosyalari", "Files di Dadi"}},
        {11,
         {"You need to open a file first.", "Primero debe abrir un archivo.",
          "Sie müssen zuerst eine datei öffnen.", "Vous devez d'abord ouvrir un fichier.",
          "Önce bir dosya açmalisin.", "Devi prima aprire un file."}},
        {23,
         {"There are no rolls to play.", "No hay rollos para jugar.",
          "Es gibt keine Rollen zu spielen.", "Il n'y a pas de rouleaux à jouer.",
          "Oynanacak rulo yok.", "Non ci sono rotoli da giocare."}},
        {9, {" page(s).", " página(s)", " seite(n)", " page(s)", " sayfa(lar)", " pagina(e)"}},
    };
    // Each row here is filled for all six languages, so there is no null check as in
    // CaptionsGivenInSixLanguages; a null entry would need one.
    for (const auto& [number, texts] : rows)
        for (int language = 0; language < 6; ++language)
            EXPECT_EQ(DiceRollFilesText(language, number),
                      texts[static_cast<std::size_t>(language)])
                << number << " in language " << language;
    // Text 8 carries the message box's text in every language.
    for (int language = 0; language < 6; ++language)
        EXPECT_NE(DiceRollFilesText(language, 8, "4321").find("4321\r\r"), std::string::npos)
            << language;
}

// The access letter of a caption, upper-cased (0 when it has none).
char32_t AccessLetter(const std::string& caption) {
    // Testing at + 1 leaves at least one byte after the ampersand for the decoder. An ampersand at
    // the very end gives no letter, and an empty caption skips the loop, where size() - 1 would
    // wrap round.
    for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        char32_t letter = 0;
        // Captions are UTF-8, so a letter beyond ASCII takes more than one byte and has to be
        // decoded whole. A 0 from the decoder counts as no access letter.
        if (DecodeUtf8(caption, at + 1, letter) == 0) return 0;
        // Small letters in both ranges stand 32 above their capitals: the n of "Pri&nt" is 110 and
        // becomes 78, the code of N. Without this step "&Display" and "Ran&dom" would seem to have
        // different letters.
        if ((letter >= U'a' && letter <= U'z') || (letter >= U'\u00E0' && letter <= U'\u00FE'))
            letter -= 32;
        return letter;
    }
    return 0;
}

// The window's Alt letters reach its recorder keys in every language: no menu title,
// button or option of the window shares a key's letter (German's two keys share the A
// the texts give them), and O, R and P, which the window keeps for OFF, RECORD and PLAY
// in every language, are no other control's letter beyond English.
TEST(DiceRollFilesTexts, AccessLettersLeaveTheRecorderKeysTheirOwn) {
    // Five menu titles, two buttons and two options. Items inside the menus are left out, so their
    // letters may repeat these: "&Font" has the F of "&File".
    const char* topLevel[] = {"mnuFile",           "mnuEdit",           "mnuDisplay",
                              "mnuHighlight",      "mnuHelp",           "cmdRandomNum",
                              "optInsertRolls(0)", "optInsertRolls(1)", "cmdPrint"};
    for (int language = 0; language < 6; ++language) {
        std::vector<char32_t> keys, others;
        for (int i = 0; i < 3; ++i)
            keys.push_back(AccessLetter(
                DiceRollFilesCaption(language, "cmdAltKeys(" + std::to_string(i) + ")")));
        for (const char* control : topLevel)
            others.push_back(AccessLetter(DiceRollFilesCaption(language, control)));
        for (int i = 0; i < 3; ++i) {
            // A missing letter comes back as 0 and could pass the count below unnoticed, so it is
            // ruled out first.
            EXPECT_NE(keys[static_cast<std::size_t>(i)], 0u) << language << " key " << i;
            EXPECT_EQ(std::count(others.begin(), others.end(), keys[static_cast<std::size_t>(i)]),
                      0)
                << language << " key " << i;
        }
        const bool german = language == 2;
        // This works both ways: German must share the letter, as "&AUS" and "&ABSPIELEN" both give
        // A, and no other language may.
        EXPECT_EQ(keys[0] == keys[2], german) << language;
        // English stops here because its controls do share letters among themselves: "&Display"
        // and "Ran&dom" both give D, "H&ighlight" and "&Insert" both give I.
        if (language == 0) continue;
        for (std::size_t c = 0; c < others.size(); ++c) {
            // The three letters are barred even where the language's own keys use others, as in
            // Spanish, whose captions give A, G and J.
            for (char32_t kept : {U'O', U'R', U'P'})
                EXPECT_NE(others[c], kept) << language << " " << topLevel[c];
            // The count includes the control itself, so 1 means that no other control has its
            // letter. A missing letter counts as 0 like any other value, so one control may lack a
            // letter but two may not.
            EXPECT_EQ(std::count(others.begin(), others.end(), others[c]), 1)
                << language << " " << topLevel[c];
        }
    }
}

}  // namespace
}  // namespace kv
