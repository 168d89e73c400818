/*
 * Compares the editor's wording with what is expected in six languages: numbered messages, window
 * captions, font size items and the captions of the find dialog. EditorText picks a message by
 * language and number and fills in the selection's lines and the stop question it is handed;
 * single cases cover its limits, and a full table covers numbers 1 to 13. Captions come as lists
 * of rows with a control, an index and one text per language. A language id serves directly as an
 * index into the texts, so the columns of each table must follow the order of the ids.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "autobet/editor/editor_texts.h"
#include "editor_caption_rows.h"

namespace kv::editor {
namespace {

// Handed to every case, although only messages 6 and 8 end with it; the other cases thus show that
// it is not added elsewhere.
const std::string kStop = "Do you want to stop auto-betting?";

struct TextCase {
    LanguageId language;
    int number;
    // First and last line of the selection. Message 3 uses only the start, message 4 both, and the
    // others neither.
    int startY, endY;
    std::string expected;
};

class EditorViewTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(EditorViewTextsTest, NumberedText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(EditorText(c.language, c.number, c.startY, c.endY, kStop), c.expected);
}

// Besides sample messages, the last four cases probe the limits: numbers 0 and 14 lie just outside
// 1 to 13, and languages 6 and -1 just outside 0 to 5. Each of them gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Lines, EditorViewTextsTest,
    ::testing::Values(
        TextCase{kTurkish, 3, 12, 12, "12. satirda otomatik bahis komut dosyasi hatasi"},
        TextCase{kTurkish, 4, 3, 7, "3. ve 7. satirlarda otomatik bahis komut dosyasi hatasi"},
        TextCase{kEnglish, 4, 3, 7, "Auto-bet script error in lines 3 thru 7"},
        TextCase{kEnglish, 3, 12, 12, "Auto-bet script error in line 12"},
        TextCase{kItalian, 4, 1, 10,
                 "Errore di script di scommessa automatica nelle righe da 1 a 10"},
        TextCase{
            kGerman, 6, 1, 1,
            "Sie können keine skripte aktivieren, während das auto-wetten verarbeitet wird.\r\r" +
                kStop},
        TextCase{kEnglish, 13, 1, 1,
                 "No players are available to use a script.\r\rPlease enter a player on the game "
                 "table."},
        TextCase{kEnglish, 0, 1, 1, ""}, TextCase{kEnglish, 14, 1, 1, ""}, TextCase{6, 2, 1, 1, ""},
        TextCase{-1, 2, 1, 1, ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        // Test names may hold only letters, digits and underscores, so language -1 cannot appear
        // with its minus sign and is written as 9, giving Language9Text2. Names must also be
        // unique: a second case with the same language and number would clash.
        return "Language" + std::to_string(info.param.language < 0 ? 9 : info.param.language) +
               "Text" + std::to_string(info.param.number);
    });

// Every editor text in every language as the editor's text table gives it; {S} and {E}
// stand for the selection's lines (12 and 345 here), {Q} for the stop question.
TEST(EditorViewTexts, EveryTextInEveryLanguage) {
    struct Row {
        int number;
        // Indexed by language id, in the order English, Spanish, German, French, Turkish, Italian.
        // A text in the wrong column would be expected of the wrong language.
        const char* text[kLanguageCount];
    };
    // Compared byte for byte, so accents, capitals and the doubled carriage returns count. A
    // change of wording in the editor has to be made here as well, in the same column.
    const Row rows[] = {
        {1,
         {"This feature checks to see if your auto-bet script is properly structured, but "
          "presently your script is empty.",
          "Esta función verifica si su script de apuesta automática está estructurado "
          "correctamente, pero actualmente su script está vacío.",
          "Diese Funktion prüft, ob Ihr auto-wette-sript ordnungsgemäß strukturiert ist, Ihr "
          "Skript jedoch derzeit leer ist.",
          "Cette fonctionnalité vérifie si votre script de pari automatique est correctement "
          "structuré, mais actuellement votre script est vide.",
          "Bu özellik, otomatik bahis komutunuzun düzgün bir sekilde yapilandirilip "
          "yapilandirilmadigini kontrol eder, ancak su anda betiginiz bos.",
          "Questa funzione controlla se il tuo script di scommessa automatica è strutturato "
          "correttamente, ma al momento lo script è vuoto."}},
        {2,
         {"Your script is properly structured.", "Su guión está estructurado correctamente.",
          "Ihr Skript ist richtig strukturiert.", "Votre script est correctement structuré.",
          "Komut dosyaniz düzgün bir sekilde yapilandirilmistir.",
          "Il tuo script è strutturato correttamente."}},
        {3,
         {"Auto-bet script error in line {S}", "Error de secuencia de comandos en la línea {S}",
          "Auto-wette-skriptfehler in zeile {S}",
          "Erreur de script de pari automatique à la ligne {S}",
          "{S}. satirda otomatik bahis komut dosyasi hatasi",
          "Errore di script di scommessa automatica nella riga {S}"}},
        {4,
         {"Auto-bet script error in lines {S} thru {E}",
          "Error de secuencia de comandos en las líneas {S} a {E}",
          "Auto-wette-skriptfehler in den Zeilen {S} bis {E}",
          "Erreur de script de pari automatique dans les lignes {S} à {E}",
          "{S}. ve {E}. satirlarda otomatik bahis komut dosyasi hatasi",
          "Errore di script di scommessa automatica nelle righe da {S} a {E}"}},
        {5,
         {"Your current script has not been saved.\r\rDo you want to save it now?",
          "Su secuencia de comandos actual no se ha guardado.\r\r¿Quieres guardarlo ahora?",
          "Ihr aktuelles skript wurde nicht gespeichert.\r\rMöchten sie es jetzt speichern?",
          "Votre script actuel n'a pas été enregistré.\r\rVoulez-vous l'enregistrer maintenant?",
          "Mevcut komut dosyaniz kaydedilmedi.\r\rSimdi kaydetmek ister misin?",
          "Il tuo script attuale non è stato salvato.\r\rVuoi salvarlo adesso?"}},
        {6,
         {"You can't activate or deactivate scripts while auto-betting is processing.\r\r{Q}",
          "No puede activar scripts mientras se procesan las apuestas automáticas.\r\r{Q}",
          "Sie können keine skripte aktivieren, während das auto-wetten verarbeitet wird.\r\r{Q}",
          "Vous ne pouvez pas activer de scripts pendant le traitement des paris "
          "automatiques.\r\r{Q}",
          "Otomatik bahis islenirken komut dosyalarini etkinlestiremezsiniz.\r\r{Q}",
          "Non puoi attivare gli script durante l'elaborazione delle scommesse "
          "automatiche.\r\r{Q}"}},
        {7,
         {"Copy Auto-Bets To File", "Copiar apuestas automáticas al archivo",
          "Kopieren Sie auto-wette in eine Datei", "Copier les paris automatiques dans un fichier",
          "Otomatik Bahisleri Dosyaya Kopyala", "Copia scommesse automatiche su file"}},
        {8,
         {"You can't edit a script while auto-betting is processing.\r\r{Q}",
          "No puede editar un guión mientras se procesan las apuestas automáticas.\r\r{Q}",
          "Sie können ein Skript nicht bearbeiten, während das auto-wetten verarbeitet "
          "wird.\r\r{Q}",
          "Vous ne pouvez pas modifier un script pendant le traitement des paris "
          "automatiques.\r\r{Q}",
          "Otomatik bahis islenirken bir komut dosyasini düzenleyemezsiniz.\r\r{Q}",
          "Non puoi modificare uno script durante l'elaborazione delle scommesse "
          "automatiche.\r\r{Q}"}},
        {9,
         {"Open Auto-Bet File", "Abrir archivo de auto-apuesta", "Öffnen sie die auto-wette-datei",
          "Ouvrir le fichier de auto-pari", "Otomatik Bahis Dosyasini Aç",
          "Apri il file di auto-scommessa"}},
        {10,
         {"Paste From Auto-Bet File", "Pegar desde archivo de auto-apuesta",
          "Einfügen aus auto-wettdatei", "Coller à partir du fichier de auto-paris",
          "Otomatik Bahis Dosyasindan Yapistir", "Incolla dal file di auto-scommessa"}},
        {11,
         {"All text has been searched.", "Se ha buscado todo el texto.",
          "Der gesamte Text wurde durchsucht.", "Tout le texte a été recherché.",
          "Tüm metin arandi.", "Tutto il testo è stato cercato."}},
        {12,
         {"Search Results", "Resultados de la Búsqueda", "Suchergebnisse", "Résultats de Recherche",
          "Arama Sonuçlari", "Risultati di Ricerca"}},
        {13,
         {"No players are available to use a script.\r\rPlease enter a player on the game table.",
          "No hay jugadores disponibles para usar un guión.\r\rPor favor ingrese a un jugador en "
          "la mesa de juego.",
          "Es sind keine spieler verfügbar, um ein skript zu verwenden.\r\rBitte geben sie einen "
          "spieler am spieltisch ein.",
          "Aucun joueur n'est disponible pour utiliser un script.\r\rVeuillez inscrire un joueur "
          "sur la table de jeu.",
          "Komut dosyasi kullanabilecek hiçbir oyuncu yok.\r\rLütfen oyun masasina bir oyuncu "
          "girin.",
          "Nessun giocatore è disponibile per utilizzare uno script.\r\rInserisci un giocatore sul "
          "tavolo da gioco."}},
    };
    const auto expand = [](std::string s) {
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{S}", "12"},
                                          {"{E}", "345"},
                                          {"{Q}", "<stop question>"}}) {
            // Searches from the beginning after each replacement until the mark is gone. This ends
            // only because no value contains its own mark; a stop question with {Q} in it would
            // loop for ever.
            for (std::size_t at; (at = s.find(mark)) != std::string::npos;)
                s.replace(at, mark.size(), value);
        }
        return s;
    };
    // A row lost from the table would otherwise only make the check smaller, without a failure.
    ASSERT_EQ(std::size(rows), 13u);
    for (const Row& row : rows) {
        for (LanguageId language = 0; language < kLanguageCount; ++language)
            EXPECT_EQ(EditorText(language, row.number, 12, 345, "<stop question>"),
                      expand(row.text[language]))
                << "text " << row.number << " language " << language;
    }
}

TEST(EditorViewCaptions, FortyOneCaptionsInSixLanguages) {
    const auto captions = EditorCaptions();
    ASSERT_EQ(captions.size(), 41u);
    std::set<std::pair<std::string, int>> names;
    for (const EditorCaption& c : captions) {
        // Name and index together identify a control, so one name may return with another index.
        // The set drops repeated pairs, and its size equals the list's only when there are none.
        names.insert({c.control, c.index});
        for (const char* text : c.text) EXPECT_FALSE(std::string(text).empty()) << c.control;
    }
    EXPECT_EQ(names.size(), 41u);                 // no control twice
    EXPECT_EQ(names.count({"mnuUndo", -1}), 0u);  // Undo and Redo keep their design captions
    // Wrapping in std::string compares the characters, where comparing the bare pointers would
    // compare addresses. The & stands before the access key's letter.
    EXPECT_EQ(std::string(captions.front().control), "mnuFile");
    EXPECT_EQ(std::string(captions.back().text[kTurkish]), "E&ylemler");
}

// Every caption, in the order they are set, with its control, index and six texts.
TEST(EditorViewCaptions, EveryCaptionInEveryLanguage) {
    const auto& expected = test::kEditorCaptionRows;
    const auto captions = EditorCaptions();
    // Must stop the test on unequal lengths, since the loop uses one i for both lists and could
    // otherwise run past the end of the expected rows.
    ASSERT_EQ(captions.size(), std::size(expected));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(expected[i].control);
        EXPECT_STREQ(captions[i].control, expected[i].control);
        EXPECT_EQ(captions[i].index, expected[i].index);
        for (LanguageId language = 0; language < kLanguageCount; ++language)
            EXPECT_STREQ(captions[i].text[language], expected[i].text[language]) << language;
    }
}

TEST(EditorViewCaptions, FontSizeItemsCarryTheirKeys) {
    // Item 0 is smaller, 1 the ordinary size and 2 larger. The tab parts the caption from the key,
    // which a menu shows in a column of its own.
    EXPECT_EQ(FontSizeCaption(kEnglish, 0), "&Smaller\tCtrl -");
    EXPECT_EQ(FontSizeCaption(kFrench, 1), "&Ordinaire\tCtrl 0");
    EXPECT_EQ(FontSizeCaption(kItalian, 2), "&Più &grandi\tCtrl +");  // two access marks, as stored
    // There are items 0 to 2 only, and 7 is no language id; both give an empty text, as EditorText
    // does.
    EXPECT_EQ(FontSizeCaption(kEnglish, 3), "");
    EXPECT_EQ(FontSizeCaption(7, 0), "");
}

TEST(EditorViewCaptions, FindDialogItalianUsesEnglishButHelp) {
    const auto captions = FindReplaceCaptions();
    ASSERT_EQ(captions.size(), 11u);
    // Italian is held against the same row's English text instead of a list of its own, so a
    // changed English caption must be changed in the Italian column too. The help button is the
    // exception and has a branch of its own.
    for (const EditorCaption& c : captions) {
        if (std::string(c.control) == "cmdHelp")
            EXPECT_STREQ(c.text[kItalian], "&Aiuto");
        else
            EXPECT_STREQ(c.text[kItalian], c.text[kEnglish]) << c.control;
    }
}

}  // namespace
}  // namespace kv::editor
