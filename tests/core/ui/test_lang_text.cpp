/*
 * Pins down what LangText returns for a language, a message number and a LangTextShared holding
 * the values to join in. The expected texts are stored cut at the place where the value goes;
 * Joined rebuilds them around a sample value, and Sample makes the matching LangText call.
 * Messages with a listed translation are compared in full, and the translated messages are also
 * held to the blanks, line breaks, access keys and '$' endings of the English ones. The later
 * tests cover numbers and languages without a text, the messages that write through output
 * pointers, and sentences built from several messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ports/lang_text.h"
#include "text_rules.h"

namespace kv {
namespace {

using test::CharacterFault;
using test::HasAccessKey;
using test::kTranslated;
using test::LeadingBlanks;
using test::LineShape;
using test::TrailingBlanks;

// One English message, cut in two where LangText joins a value. A message that joins nothing has
// its whole text in before and leaves after empty.
struct ExpectedRow {
    std::int32_t number;
    std::string_view before;
    // Counts only for numbers that have a case in SampleValueFor, such as 9 or 41. For other
    // numbers Joined drops it, so text put here would not be compared with anything.
    std::string_view after;
};

// One translated message, cut like ExpectedRow but with its own cut, because the value may move
// within the sentence: message 41 is "Qmsg bet" in English and "Apuesta de Qmsg" in Spanish. A
// message without such a row is still checked against the rules in TranslationsKeepThePieceRules.
struct ExpectedTranslation {
    // Runs from 1 to 5 in kGivenRows; the English texts, language 0, stand in kEnglishRows.
    LanguageId language;
    std::int32_t number;
    std::string_view before;
    std::string_view after;
};

// Message 155 has a type of its own because LangText returns "" for it and hands over two strings
// instead, through msgTextOut and msgTitleOut. The table has a row for each language from 0 to 5,
// so this message is compared in full in all of them.
struct DelayPrompt {
    LanguageId language;
    std::string_view text;
    std::string_view title;
};

// English texts of every message, as pieces around the joined value.
const ExpectedRow kEnglishRows[] = {
    {1, "Click an open position on the rail to add a player.", ""},
    {2, "Add a Player", ""},
    {3, "Would you like to add a player here?", ""},
    {4, "What's the new player's name?", ""},
    {5, "Add New Player", ""},
    {6, "There's already a player named ", ""},
    {7, "A player's name can't be all numeric because it can't be used in auto-betting.", ""},
    {8,
     " contains a word, phrase, or symbol used in auto-betting and therefore can't be used as a "
     "player's name.",
     ""},
    {9, "How much would ", " like to buy-in for?"},
    {10, "The maximum player bankroll is ", ""},
    {11, "The minimum player bankroll is ", ""},
    {12, "Click the rail where you want to put ", ""},
    {13, "Enter a new name for ", ""},
    {14, "Rename Player", ""},
    {15, " joined the game at stick ", "-left with $"},
    {16, " joined the game at stick ", "-right with $"},
    {17, "", "'s name changed to "},
    {18, "Would you like to remove ", ""},
    {19, " still has ", ""},
    {20, "an active ", " bet "},
    {21, "and ", ""},
    {22, "an active ", " bet "},
    {23, " active ", " bets "},
    {24, "that can't be removed and will be abandoned.", ""},
    {25, "Total to be abandoned: $", ""},
    {26, "Remove Player", ""},
    {27, " cashed out with $", ""},
    {28, " loss", ""},
    {29, " win", ""},
    {30, "broke even", ""},
    {31, " after $", ""},
    {32, " abandoned)", ""},
    {33, "Yes", ""},
    {34, "No", ""},
    {35, "Won", ""},
    {36, "Lost", ""},
    {37, "Error", ""},
    {39, "Please enter a whole number between 1 and ", " to seed the random number generator:"},
    {40, "Your seed value is out of limits.", ""},
    {41, "", " bet"},
    {42, "increased by $", ""},
    {43, "decreased by $", ""},
    {44, "remains the same.", ""},
    {45, "Bet", ""},
    {46, "units", ""},
    {47, "Bet remainder", ""},
    {48, "lost", ""},
    {49, "Payoff at ", ""},
    {50, "&Take bet", ""},
    {51, "&Same bet", ""},
    {52, "Press &1 unit", ""},
    {53, "Press &double", ""},
    {54, "&Parlay", ""},
    {55, "Unable to Open File", ""},
    {56, "File not found.", ""},
    {97, "Die", ""},
    {98, "Player", ""},
    {99, "Players", ""},
    {100, "No players present", ""},
    {101, "No players selected", ""},
    {102, "player selected", ""},
    {103, "players selected", ""},
    {104, "All players selected", ""},
    {105, "No players available", ""},
    {110,
     "No players are available to bet.\r\rPlease enter a player or change the requirement to make "
     "a bet on the 'Bets tab' of the configuration screen.",
     ""},
    {111, "Bet Required", ""},
    {112, "Start &Hyper-Drive", ""},
    {113, "Stop &Hyper-Drive", ""},
    {114, "Hyper-Drive Active", ""},
    {115, "Start &Auto-Roll", ""},
    {116, "Stop &Auto-Roll", ""},
    {117, "Auto-Roll Active", ""},
    {118, "Do you want to stop the Hyper-Drive?", ""},
    {119, "Do you want to stop auto-rolling?", ""},
    {120, "Save Auto-Bets?", ""},
    {121, "Auto-Bet Active", ""},
    {122, "Auto-bet file", ""},
    {123, "Kestrova location", ""},
    {124, "Game file", ""},
    {125, "Events log file", ""},
    {126, "Dice roll file", ""},
    {127, "Probability file", ""},
    {128, "Auto-bet files", ""},
    {129, "Sessions log files", ""},
    {130, "Text files", ""},
    {131, "Path", ""},
    {132, "Jump to Kestrova' home folder?", ""},
    {133, "continue playback as is", ""},
    {134, "continue recording as is", ""},
    {135, "continue inactive", ""},
    {136, "Open Session File", ""},
    {137, "Session files", ""},
    {138, "All files", ""},
    {139, "Save Session", ""},
    {140, "Save Session File As", ""},
    {141, "Your current session has not been saved.\r\rDo you want to save it now?", ""},
    {142, "Confirm ready to print?", ""},
    {143, "Print", ""},
    {144, "Auto-bet & text files", ""},
    {145, "Do you want to stop auto-betting?", ""},
    {146, "Copy To Auto-Bet File", ""},
    {147, "Save Auto-Bet File As", ""},
    {148, "Save Probability File As", ""},
    {149, "Probability files", ""},
    {152, "Red", ""},
    {153, "Green", ""},
    {154, "Blue", ""},
    {155, "", ""},
    {156, "Auto-Bet", ""},
    {157, "&Active", ""},
    {158, "In&active", ""},
    {159, "session", ""},
    {160, "sessions", ""},
    {161, "Mean", ""},
    {162, "Median", ""},
    {163, "Events Log", ""},
    {164, "True % probable:", ""},
    {165, "Skewed % probable:", ""},
    {166, "Total hands", ""},
    {167, "Total rolls", ""},
};

// Every text given for the other languages, row by row in the order Spanish, German,
// French, Turkish, Italian.
const ExpectedTranslation kGivenRows[] = {
    {1, 9, "¿Cuál es el bankroll inicial de ", "?"},
    {2, 9, "Was ist die erste bankroll für ", "?"},
    {3, 9, "Quel est le bankroll initial de ", "?"},
    {4, 9, "", "'nun ilk parasi nedir?"},
    {5, 9, "Quanto vorrebbe comprare ", " per?"},
    {1, 12, "Clic en el raíl donde desea colocar ", ""},
    {2, 12, "Klicken auf den gewünschten ort für ", ""},
    {3, 12, "Cliquez sur le rail où vous voulez mettre ", ""},
    {4, 12, "Koymak istediginiz yere tiklayin ", ""},
    {5, 12, "Fare clic sulla guida in cui si desidera inserire ", ""},
    {1, 15, " se unió al juego en el palo ", "-izquierda con $"},
    {2, 15, " trat dem spiel bei stick ", "-links mit $"},
    {3, 15, " a rejoint le jeu à bâton ", "-gauche avec $"},
    {4, 15, " oyuna katildi, sopa ", "-sol, ile $"},
    {5, 15, " aderito al gioco al bastone ", "-sinistra con $"},
    {1, 16, " se unió al juego en el palo ", "-derecho con $"},
    {2, 16, " trat dem spiel bei stick ", "-recht mit $"},
    {3, 16, " a rejoint le jeu à bâton ", "-droite avec $"},
    {4, 16, " oyuna katildi, sopa ", "-sag, ile $"},
    {5, 16, " aderito al gioco al bastone ", "-destra con $"},
    {1, 17, "El nombre de ", " cambió a "},
    {2, 17, "", " name änderte sich zu "},
    {3, 17, "Le nom de ", " a changé pour "},
    {4, 17, "", "'in ismi ya degisti "},
    {5, 17, "Il nome di ", " è cambiato in "},
    {1, 20, "una apuesta de ", " activa "},
    {2, 20, "eine aktive ", " wette "},
    {3, 20, "un pari ", " actif "},
    {4, 20, "aktif bir ", " bahsi "},
    {5, 20, "una scommessa ", " attiva "},
    {1, 22, "una apuesta ", " activa "},
    {2, 22, "eine aktive ", " wette "},
    {3, 22, "un pari actif ", " "},
    {4, 22, "aktif bir ", " bahis "},
    {5, 22, "una scommessa ", " attiva "},
    {1, 33, "Sí", ""},
    {2, 33, "Ja", ""},
    {3, 33, "Oui", ""},
    {4, 33, "Evet", ""},
    {5, 33, "Sì", ""},
    {1, 34, "No", ""},
    {2, 34, "Nein", ""},
    {3, 34, "Non", ""},
    {4, 34, "Yok hayir", ""},
    {5, 34, "No", ""},
    {1, 37, "Error", ""},
    {2, 37, "Error", ""},
    {3, 37, "Erreur", ""},
    {4, 37, "Hata", ""},
    {5, 37, "Errore", ""},
    {1, 41, "Apuesta de ", ""},
    {2, 41, "", " wette"},
    {3, 41, "", " pari"},
    {4, 41, "", " bahis"},
    {5, 41, "Scommessa ", ""},
    {1, 54, "&Parlay", ""},
    {2, 54, "&Parlay", ""},
    {3, 54, "&Parlay", ""},
    {4, 54, "&Istismar", ""},
    {5, 54, "&Parlay", ""},
    {1, 97, "Dado", ""},
    {2, 97, "Würfel", ""},
    {3, 97, "Dés", ""},
    {4, 97, "Zar", ""},
    {5, 97, "Dado", ""},
    {1, 98, "Jugador", ""},
    {2, 98, "Spieler", ""},
    {3, 98, "Joueur", ""},
    {4, 98, "Oyuncu", ""},
    {5, 98, "Giocatore", ""},
    {1, 99, "Jugadores", ""},
    {2, 99, "Spieler", ""},
    {3, 99, "Joueurs", ""},
    {4, 99, "Oyuncular", ""},
    {5, 99, "Giocatori", ""},
    {1, 100, "Jugadores no presentes", ""},
    {2, 100, "Keine Spieler anwesend", ""},
    {3, 100, "Aucun joueur présent", ""},
    {4, 100, "Oyuncu yok", ""},
    {5, 100, "Nessun giocatore presente", ""},
    {1, 101, "Jugadores no seleccionados", ""},
    {2, 101, "Keine spieler ausgewählt", ""},
    {3, 101, "Aucun joueur sélectionné", ""},
    {4, 101, "Oyuncular seçilmedi", ""},
    {5, 101, "Nessun giocatore selezionato", ""},
    {1, 102, "jugador seleccionado", ""},
    {2, 102, "spieler ausgewählt", ""},
    {3, 102, "joueur sélectionné", ""},
    {4, 102, "oyuncu seçildi", ""},
    {5, 102, "giocatore selezionato", ""},
    {1, 103, "jugadores seleccionados", ""},
    {2, 103, "spieler ausgewählt", ""},
    {3, 103, "joueurs sélectionnés", ""},
    {4, 103, "oyuncular seçildi", ""},
    {5, 103, "giocatori selezionati", ""},
    {1, 104, "Todos seleccionados jugadores", ""},
    {2, 104, "Alle Spieler ausgewählt", ""},
    {3, 104, "Tous joueurs sélectionnés", ""},
    {4, 104, "Tüm oyuncular seçildi", ""},
    {5, 104, "Tutti i giocatori selezionati", ""},
    {1, 110,
     "No hay jugadores disponibles para apostar.\r\rPor favor, ingrese un jugador o cambie el "
     "requisito para hacer una apuesta en la 'Pestaña Apuestas' de la pantalla de configuración.",
     ""},
    {2, 110,
     "Es sind keine Spieler zum Wetten verfügbar.\r\rBitte geben Sie einen Spieler ein oder ändern "
     "Sie die Anforderung, einen Einsatz auf der 'Registerkarte Wetten' des Konfigurations "
     "Bildschirms vorzunehmen.",
     ""},
    {3, 110,
     "Aucun joueur n'est disponible pour parier.\r\rVeuillez entrer un joueur ou modifier "
     "l'exigence de faire un pari sur l'onglet Paris de l'écran de configuration.",
     ""},
    {4, 110,
     "Bahis yapacak oyuncu yok.\r\rLütfen bir oyuncu girin ya da yapilandirma ekraninin 'Bahisler "
     "sekmesinde' bahis oynamak için sartlari degistirin.",
     ""},
    {5, 110,
     "Nessun giocatore è disponibile per scommettere.\r\rPer favore, inserisci un giocatore o "
     "cambia il requisito per fare una scommessa nella scheda 'Scommesse' della schermata di "
     "configurazione.",
     ""},
    {1, 112, "Iniciar &Hiperimpulsor", ""},
    {2, 112, "Starten &Hyperantrieb", ""},
    {3, 112, "Commencer &Hyper-Drive", ""},
    {4, 112, "Basla &Hiper Sürücüyü", ""},
    {5, 112, "Avvia &Hyper-Drive", ""},
    {1, 113, "Detener &Hiperimpulsor", ""},
    {2, 113, "Stoppen &Hyperantrieb", ""},
    {3, 113, "Arrêter &Hyper-Drive", ""},
    {4, 113, "Durmak &Hiper Sürücüyü", ""},
    {5, 113, "Arresta &Hyper-Drive", ""},
    {1, 115, "Iniciar &Auto-Rollo", ""},
    {2, 115, "Starten &Auto-Rolle", ""},
    {3, 115, "Commencer &Auto-Roll", ""},
    {4, 115, "Basla &Otomatik Rulo", ""},
    {5, 115, "Avvia &Auto-Roll", ""},
    {1, 116, "Detener Rollo &Automático", ""},
    {2, 116, "Stoppen &Automatische Rolle", ""},
    {3, 116, "Arrêter &Auto-Roll", ""},
    {4, 116, "Durmak &Otomatik Rulo", ""},
    {5, 116, "Arresta &Auto-Roll", ""},
    {3, 117, "Auto-Roll Active", ""},
    {1, 142, "¿Confirmar listo para imprimir?", ""},
    {2, 142, "Bestätigen Sie den Druck fertig?", ""},
    {3, 142, "Confirmer prêt à imprimer?", ""},
    {4, 142, "Yazdirmaya hazir misiniz?", ""},
    {5, 142, "Conferma pronto per stampare?", ""},
    {1, 156, "Auto-Apuesta", ""},
    {2, 156, "Auto-Wette", ""},
    {3, 156, "Auto-Pari", ""},
    {4, 156, "Otomatik-Bahis", ""},
    {5, 156, "Auto-Scommessa", ""},
    {1, 157, "&Activo", ""},
    {2, 157, "&Aktiv", ""},
    {3, 157, "&Actif", ""},
    {4, 157, "&Aktif", ""},
    {5, 157, "&Attivo", ""},
    {1, 158, "In&activo", ""},
    {2, 158, "In&aktiv", ""},
    {3, 158, "In&actif", ""},
    {4, 158, "&Etkisiz", ""},
    {5, 158, "Non &attivo", ""},
    {1, 159, "sesión", ""},
    {2, 159, "sitzung", ""},
    {3, 159, "session", ""},
    {4, 159, "oturum", ""},
    {5, 159, "sessione", ""},
    {1, 160, "sesiones", ""},
    {2, 160, "sitzungen", ""},
    {3, 160, "sessions", ""},
    {4, 160, "oturumlari", ""},
    {5, 160, "sessioni", ""},
    {1, 161, "Media", ""},
    {2, 161, "Mittelwert", ""},
    {3, 161, "Moyenne", ""},
    {4, 161, "Ortalama", ""},
    {5, 161, "Media", ""},
    {1, 162, "Mediana", ""},
    {2, 162, "Median", ""},
    {3, 162, "Médian", ""},
    {4, 162, "Medyan", ""},
    {5, 162, "Mediano", ""},
    {1, 163, "Registro de Eventos", ""},
    {2, 163, "Ereignisprotokoll", ""},
    {3, 163, "Journal des Événements", ""},
    {4, 163, "Olaylar Günlügü", ""},
    {5, 163, "Registro degli Eventi", ""},
    {1, 164, "Verdadero probable %:", ""},
    {2, 164, "True wahrscheinliche %:", ""},
    {3, 164, "Vrai % probable:", ""},
    {4, 164, "Gerçek olasi %:", ""},
    {5, 164, "Vero % probabile:", ""},
    {1, 165, "Sesgado probable %:", ""},
    {2, 165, "Verzerrte wahrscheinliche %:", ""},
    {3, 165, "% probable biaisé:", ""},
    {4, 165, "Olasi % çarpik:", ""},
    {5, 165, "Distorta % probabile:", ""},
    {1, 166, "Manos totales", ""},
    {2, 166, "Total hände", ""},
    {3, 166, "Total des mains", ""},
    {4, 166, "Toplam eller", ""},
    {5, 166, "Mani totali", ""},
    {1, 167, "Rollos totales", ""},
    {2, 167, "Gesamtrollen", ""},
    {3, 167, "Total des rouleaux", ""},
    {4, 167, "Toplam rulo", ""},
    {5, 167, "Rotoli totali", ""},
};

// The Auto-Roll delay prompt (message 155): text and title per language.
const DelayPrompt kGivenDelayPrompts[] = {
    {0,
     "How many seconds would you like between rolls?\r\r(min 0, max 300, fractional amounts "
     "allowed)",
     "Set Auto-Roll Time Delay"},
    {1,
     "¿Cuántos segundos quieres entre rollos?\r\r(mínimo 0, máximo 300, cantidades fraccionarias "
     "permitidas)",
     "Establecer el retardo de tiempo automático del rollo"},
    {2,
     "Wie viele Sekunden möchten Sie zwischen den Rollen?\r\r(min 0, max 300, teilbeträge erlaubt)",
     "Legen Sie Die Automatische Rollzeitverzögerung Fest"},
    {3,
     "Combien de secondes voulez-vous entre les rouleaux?\r\r(min 0, max 300, montants fractionnés "
     "autorisés)",
     "Définir le Délai de Roll Automatique"},
    {4,
     "Rulolar arasinda kaç saniye istersiniz?\r\r(en az 0, en fazla 300, kesirli miktarlar izin "
     "verilir)",
     "Otomatik Rulo Zaman Gecikmesini Ayarla"},
    {5,
     "Quanti secondi vorresti tra un rotolo e l'altro?\r\r(minimo 0, massimo 300, importi "
     "frazionari consentiti)",
     "Imposta il Ritardo Automatico del Rotolo"},
};

// The sample values differ from one another, so a message that joins the wrong field fails the
// comparison. They must not be empty, since an empty view from SampleValueFor means that nothing
// is joined, and they hold no blank, '&' or '$', which would upset the checks on the joined text.
constexpr std::string_view kIn = "Qin";
constexpr std::string_view kMsg = "Qmsg";
constexpr std::string_view kSel = "Qsel";
constexpr std::string_view kPass = "Qpass";
constexpr std::string_view kCome = "Qcome";

// Fills all five value fields at once, so one object serves every message and a message that picks
// the wrong field shows it in its text. The two output pointers keep their defaults, so messages
// 39 and 155 are also called without a place for a title or text.
LangTextShared SampleValues() {
    LangTextShared shared;
    shared.inputText = kIn;
    shared.msgText = kMsg;
    shared.selectedPlayerName = kSel;
    shared.passLineBetName = kPass;
    shared.comeBetName = kCome;
    return shared;
}

// The value a message joins in, "" for a message without one.
std::string_view SampleValueFor(std::int32_t number) {
    // This table and SampleValues must agree: message 9 takes inputText, 15, 16, 39 and 41 take
    // msgText, 17 takes selectedPlayerName, 20 takes passLineBetName, and 22 and 23 take
    // comeBetName. A new message that joins a value needs a case here, or its expected text ends
    // after the first piece.
    switch (number) {
        case 9:
            return kIn;
        case 15:
        case 16:
        case 39:
        case 41:
            return kMsg;
        case 17:
            return kSel;
        case 20:
            return kPass;
        case 22:
        case 23:
            return kCome;
        default:
            return {};
    }
}

// Builds the expected text from its pieces. For 16, " joined the game at stick " and "-right with
// $" become " joined the game at stick Qmsg-right with $"; for 2, which joins nothing, the result
// is just "Add a Player".
std::string Joined(std::int32_t number, std::string_view before, std::string_view after) {
    std::string text(before);
    const std::string_view value = SampleValueFor(number);
    // The second piece is added only together with a value. Rows without a value have an empty
    // second piece, so nothing is lost for them.
    if (!value.empty()) {
        text.append(value);
        text.append(after);
    }
    return text;
}

// Counterpart of Joined: the same number passed to both must give the same text when LangText is
// right.
std::string Sample(LanguageId language, std::int32_t number) {
    return LangText(language, number, SampleValues());
}

TEST(LangText, EveryEnglishTextIsExact) {
    // Collects the numbers in table order, so that the list can be compared with LangTextNumbers
    // after the loop.
    std::vector<std::int32_t> numbers;
    for (const ExpectedRow& row : kEnglishRows) {
        numbers.push_back(row.number);
        EXPECT_EQ(Sample(kEnglish, row.number), Joined(row.number, row.before, row.after))
            << "message " << row.number;
    }
    // Compares content and order, so a message added to LangText without a row in kEnglishRows
    // fails here, and so does a row whose number LangTextNumbers does not list. Without this, the
    // loop above would test only the messages it already knows.
    const auto actual = LangTextNumbers();
    EXPECT_EQ(std::vector<std::int32_t>(actual.begin(), actual.end()), numbers);
    // The numbers have gaps: 1 to 37, 39 to 56, 97 to 105, 110 to 149 and 152 to 167, which makes
    // 37 + 18 + 9 + 40 + 16 = 120. Adding or removing a message means changing this count as well
    // as the table.
    EXPECT_EQ(numbers.size(), 120u);
}

TEST(LangText, GivenTranslationsAreExact) {
    for (const ExpectedTranslation& row : kGivenRows) {
        // Rows are compared with the sample value in place, so the cut matters too: Turkish
        // message 9 has an empty first piece and must come out as "Qin'nun ilk parasi nedir?".
        EXPECT_EQ(Sample(row.language, row.number), Joined(row.number, row.before, row.after))
            << "language " << row.language << ", message " << row.number;
    }
}

// Every message in every translated language keeps the rules of its English text.
TEST(LangText, TranslationsKeepThePieceRules) {
    for (LanguageId language : kTranslated) {
        for (const ExpectedRow& english_row : kEnglishRows) {
            const std::int32_t n = english_row.number;
            SCOPED_TRACE("language " + std::to_string(language) + ", message " + std::to_string(n));
            // English serves as the model for the checks below. It is built from the table and not
            // fetched from LangText, so a wrong English text cannot loosen the rules for the
            // translations.
            const std::string english = Joined(n, english_row.before, english_row.after);
            const std::string text = Sample(language, n);

            // Message 155 is the one with an empty English text, so its translations must return
            // "" as well. All others must return something.
            EXPECT_EQ(text.empty(), english.empty());
            // Turkish is checked with a flag of its own. An empty result means that no fault was
            // found; otherwise the failure message shows what CharacterFault reported.
            EXPECT_EQ(CharacterFault(text, language == kTurkish), "");
            // Turkish message 8 is the one exception to the rule on leading blanks: it starts with
            // a comma directly after the name. The comma is cut off before counting, so the blank
            // behind it is compared with the one that opens " contains a word, ...".
            if (language == kTurkish && n == 8) {
                EXPECT_EQ(text.substr(0, 2), ", ");
                EXPECT_EQ(LeadingBlanks(text.substr(1)), LeadingBlanks(english));
            } else {
                EXPECT_EQ(LeadingBlanks(text), LeadingBlanks(english));
            }
            // Blanks at the ends are part of the text, because callers join messages directly.
            // Message 20 ends in a blank so that message 21, "and ", can follow it; a translation
            // that lost the blank would run two words together.
            EXPECT_EQ(TrailingBlanks(text), TrailingBlanks(english));
            // The text is searched with its value joined, so a blank doubled at the cut, one in
            // the piece and one beside the value, is found too.
            EXPECT_EQ(text.find("  "), std::string::npos);
            EXPECT_EQ(LineShape(text), LineShape(english));
            // Messages such as 15, 27 and 42 end in '$' so that an amount can follow directly. A
            // translation must not put a word or a blank after the sign.
            if (!english.empty() && english.back() == '$') {
                EXPECT_EQ(text.back(), '$');
            }
            // Looks for the bare character only, so it also covers message 144, where '&' stands
            // between two words. The next check compares what HasAccessKey makes of both texts,
            // which concerns button captions such as "&Take bet".
            EXPECT_EQ(text.find('&') != std::string::npos, english.find('&') != std::string::npos);
            EXPECT_EQ(HasAccessKey(text), HasAccessKey(english));
            const std::string_view value = SampleValueFor(n);
            if (!value.empty()) {
                // Catches a translation that drops the value altogether, for messages that have no
                // row in kGivenRows to compare with.
                EXPECT_NE(text.find(value), std::string::npos);
            }
        }
    }
}

TEST(LangText, UnknownNumbersAndLanguagesGiveNothing) {
    // Holds numbers inside the gaps and at their edges, such as 38, 57, 96, 106, 109, 150 and 151,
    // the neighbours 0 and 168 of the whole range, and the extremes of the type. A message given
    // one of these numbers must also remove it from this list.
    const std::int32_t no_row[] = {0,   -1,  38,  57,  80,   96,        106,
                                   109, 150, 151, 168, 1000, INT32_MIN, INT32_MAX};
    // Goes one step past the valid languages at both ends, so a bad number together with a bad
    // language is tried as well.
    for (LanguageId language = -1; language <= kLanguageCount; ++language) {
        for (std::int32_t n : no_row) {
            EXPECT_EQ(Sample(language, n), "") << language << " " << n;
        }
    }
    // The reverse case: the numbers are known but the language is not. The result must be "" and
    // not the English text, so there is no fallback language.
    for (LanguageId language : {-1, 6, 7, 100, INT32_MIN, INT32_MAX}) {
        for (std::int32_t n : LangTextNumbers()) {
            EXPECT_EQ(Sample(language, n), "") << language << " " << n;
        }
    }
    // A message that joins nothing needs no values, so a default LangTextShared is enough.
    EXPECT_EQ(LangText(kEnglish, 1, {}), "Click an open position on the rail to add a player.");
}

TEST(LangText, SeedPromptSetsTheTitle) {
    // The old content shows whether LangText wrote the title: it must be replaced for a known
    // language and kept for an unknown one.
    std::string title = "old";
    LangTextShared shared;
    shared.msgText = "4,294,967,295";
    shared.msgTitleOut = &title;
    // Message 39 has two results: the returned prompt with msgText joined in unchanged, separators
    // included, and the title written through msgTitleOut.
    EXPECT_EQ(LangText(kEnglish, 39, shared),
              "Please enter a whole number between 1 and 4,294,967,295 to seed the random "
              "number generator:");
    EXPECT_EQ(title, "Random Number Generator");
    for (LanguageId language : kTranslated) {
        // Emptied before each call, so that a title left over from the previous language cannot
        // pass for a new one.
        title.clear();
        EXPECT_NE(LangText(language, 39, shared).find("4,294,967,295"), std::string::npos);
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(CharacterFault(title, language == kTurkish), "");
    }
    title = "old";
    // With an unknown language the call must neither return a prompt nor touch the title. A caller
    // that ignores the empty result therefore keeps its old title.
    EXPECT_EQ(LangText(6, 39, shared), "");
    EXPECT_EQ(title, "old");
}

TEST(LangText, DelayPromptFillsTheMessageBox) {
    for (const DelayPrompt& prompt : kGivenDelayPrompts) {
        // Both strings start with old content, so the exact comparisons below prove that LangText
        // replaces it and does not append to it.
        std::string text = "old text";
        std::string title = "old title";
        LangTextShared shared;
        shared.msgTextOut = &text;
        shared.msgTitleOut = &title;
        // The returned text is empty even though the message exists. Callers must read the two
        // outputs for 155 and cannot take "" as a sign that nothing was found.
        EXPECT_EQ(LangText(prompt.language, 155, shared), "");
        EXPECT_EQ(text, prompt.text);
        EXPECT_EQ(title, prompt.title);
    }
    std::string text = "old text";
    std::string title = "old title";
    LangTextShared shared;
    shared.msgTextOut = &text;
    shared.msgTitleOut = &title;
    // Language 7 gives the same empty return as a good call, so the untouched strings are the only
    // visible difference between the two.
    EXPECT_EQ(LangText(7, 155, shared), "");
    EXPECT_EQ(text, "old text");
    EXPECT_EQ(title, "old title");
}

TEST(LangText, ValuesAreJoinedWhereTheLanguagePutsThem) {
    LangTextShared shared;
    // Uses plain words in place of the sample values, so the expected lines can be read as the
    // player sees them. Each message must pick its own field and ignore the others that are set.
    shared.inputText = "Ann";
    shared.comeBetName = "Come";
    EXPECT_EQ(LangText(kEnglish, 9, shared), "How much would Ann like to buy-in for?");
    EXPECT_EQ(LangText(kTurkish, 9, shared), "Ann'nun ilk parasi nedir?");
    EXPECT_EQ(LangText(kEnglish, 23, shared), " active Come bets ");
    // Set only now, because messages 9 and 23 above take nothing from msgText. Message 16 then
    // reads it while inputText and comeBetName still hold their values.
    shared.msgText = "3";
    EXPECT_EQ(LangText(kEnglish, 16, shared), " joined the game at stick 3-right with $");
}

// The removal question joined from its pieces has single blanks between all words.
TEST(LangText, RemovalPiecesJoinWithSingleBlanks) {
    // English comes first, then the translated languages, so the English pieces have to meet the
    // same joining rules.
    std::vector<LanguageId> languages = {kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    LangTextShared shared;
    shared.passLineBetName = "Pass Line";
    shared.comeBetName = "Come";
    for (LanguageId language : languages) {
        const std::string name = "Ann";
        // Joins the pieces in sentence order. In English this gives "Would you like to remove
        // Ann?", two line breaks, then "Ann still has an active Pass Line bet and an active Come
        // bet that can't be removed and will be abandoned."
        std::string text = LangText(language, 18, shared) + name + "?\r\r" + name;
        for (std::int32_t n : {19, 20, 21, 22, 24}) text += LangText(language, n, shared);
        // The variant with more than one Come bet puts a number before message 23, which for that
        // reason starts with a blank, " active Come bets ", while message 22 starts with a word.
        // In English it reads "Ann still has an active Pass Line bet and 2 active Come bets that
        // can't be removed and will be abandoned."
        std::string two_come = name + LangText(language, 19, shared) +
                               LangText(language, 20, shared) + LangText(language, 21, shared) +
                               "2" + LangText(language, 23, shared) +
                               LangText(language, 24, shared);
        for (const std::string& joined : {text, two_come}) {
            // A doubled blank means that two neighbouring pieces both bring one, so the fix
            // belongs in one of the two messages around that place and has to suit the other
            // sentence as well.
            EXPECT_EQ(joined.find("  "), std::string::npos) << language << ": " << joined;
            // The first sentence opens with message 18 and both close with message 24, so 18 must
            // not start with a blank and 24 must not end with one.
            EXPECT_EQ(LeadingBlanks(joined), 0u) << language;
            EXPECT_EQ(TrailingBlanks(joined), 0u) << language;
        }
    }
}

}  // namespace
}  // namespace kv
