/*
 * Supplies the window's wording in a requested language and the label that counts the chosen
 * players. Most captions come from a constant table with one entry per language, the others from
 * numbered messages. AutoPlayCaptionsFor joins both kinds into one set of strings that the caller
 * owns. Its player labels and SelectedPlayersText draw on the same messages, 100 to 104, and have
 * to stay in step, because the layout sizes the player column from the former. The bias items are
 * separate and do not depend on the language.
 */
#include "autoplay/autoplay_texts.h"

#include "ports/lang_text.h"
#include "state/game_text.h"

namespace kv {
namespace {

// One column of the caption table; Yes and No of the other languages come from the
// numbered messages.
struct CaptionColumn {
    // In these captions an & stands before the letter that serves as the control's access key and
    // is not itself shown. A new or changed caption should not reuse a letter already taken in its
    // language.
    const char* window;
    const char* switches[4];
    const char* handleWin;
    // The eight places match the eight codes AutoPlayGroupCodes gives for this group, so the order
    // must not change. "Same bet" can occur twice because places 2 and 6 are different options.
    const char* winning[8];
    const char* handleLose;
    const char* losing[8];
    const char* working;
    const char* selectAll;
    const char* houseDefault;
    const char* adjust;
    // Three places for the three codes of the adjust group, in code order.
    const char* adjustOptions[3];
    const char* help;
};

// The language number is the index, so the entries must keep the order of LanguageId. A language
// added to the count without an entry here would leave null pointers, which must not be assigned
// to a std::string.
constexpr CaptionColumn kColumns[kLanguageCount] = {
    {"Auto-Play",
     {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
      "Auto-&Pass the Dice"},
     "Handle Winning &Bets",
     {"Manual", "Take bet and winnings", "Same bet/Take winnings", "Press 1 unit", "Press double",
      "Parlay", "Same bet", "Bet"},
     "Handle Los&ing Bets",
     {"Manual", "No bet/Take remainder (if any)", "Same bet", "Bet remainder (if any)",
      "Same bet plus 1 Unit", "Double bet", "Same bet", "Bet"},
     "&Working on the Come-out Roll",
     "S&elect All",
     "De&fault",
     "&Adjust Bet Amounts",
     {"Manual", "Auto w/ minor correction", "Auto w/ color correction"},
     "&Help"},
    {"Juego Automático",
     {"&Toma completo odds", "&Lay completo odds", "&Eliminar apuestas Place", "Pase los &dados"},
     "Manejar Apuestas &Ganadoras",
     {"Manual", "Toma apuesta y ganancias", "Misma apuesta / Toma ganancias",
      "Misma apuesta más 1 unidad", "Apuesta doble", "Misma apuesta mas todas ganancias",
      "Misma apuesta", "Apuesta"},
     "Manejar Apuestas &Perdidas",
     {"Manual", "Sin apuesta / Toma el resto (si hay)", "Misma apuesta",
      "Apuesta el resto (si hay)", "Misma apuesta más 1 unidad", "Apuesta doble", "Misma apuesta",
      "Apuesta"},
     "Tra&bajando en el rollo de salida",
     "Select&o todo",
     "De&fecto",
     "&Ajustar Cantidades Apuesta",
     {"Manual", "Automático (mínimo)", "Automático (normal)"},
     "Ay&uda"},
    {"Automatisches Abspielen",
     {"&Take Full Odds", "&Lay Full Odds", "&Down Place Bets", "Übergeben die &Würfel"},
     "Handle Winning &Bets",
     {"Manuelle", "Nehmen wette und gewinne", "Gleiche wette/Nehmen gewinne",
      "Gleiche wette plus 1 einheit", "Doppelte wette", "Parlay", "Gleiche wette", "Wette"},
     "Handle Los&ing Bets",
     {"Manuelle", "Keine wette/Nehmen rest", "Gleiche wette", "Wette Rest",
      "Gleiche wette plus 1 einheit", "Doppelte wette", "Gleiche wette", "Wette"},
     "&Working on the Come-out Roll",
     "S&elect All",
     "De&fault",
     "&Adjust Bet Amounts",
     {"Manuelle", "Automatisch (minimum)", "Automatisch (normal)"},
     "&Hilfe"},
    {"Jeu Automatique",
     {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
      "Auto-&Pass the Dice"},
     "Auto-Handle Winning &Bets",
     {"Manuel", "Prenez le pari et les gains", " Same Bet/Take Winnings", " Press 1 Unit",
      "Pari double", "Parlay", "Même pari", "Pari"},
     "Auto-Handle Los&ing Bets",
     {"Manuel", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
      " Same Bet Plus 1 Unit", "Pari double", "Même pari", "Pari"},
     "&Working on the Come-out Roll",
     "S&elect All",
     "De&fault",
     "Auto-&Adjust Bet Amounts",
     {"Manuel", " Auto w/ minor correction", " Auto w/ color correction"},
     "&Aide"},
    {"Otomatik Oynatma",
     {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
      "Zarlari otomatik olarak geçir"},
     "Auto-Handle Winning &Bets",
     {"Manuel", " Take Bet and Winnings", " Same Bet/Take Winnings", "1 birim artir",
      "Iki kat bahis", " Parlay", " Same Bet", " Bet"},
     "Auto-Handle Los&ing Bets",
     {"Manuel", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
      " Same Bet Plus 1 Unit", "Iki kat bahis", " Same Bet", " Bet"},
     "&Working on the Come-out Roll",
     "S&elect All",
     "De&fault",
     "Auto-&Adjust Bet Amounts",
     {"Manuel", " Auto w/ minor correction", " Auto w/ color correction"},
     "Yardim"},
    {"Gioco Automatico",
     {"Pr&endere pieno odds", "P&osare odds completo", "&Rimuovi scommesse posto",
      "Passare i &dadi"},
     "Gestisci Scommesse &Vincenti",
     {"Manuale", "Accetta scommesse e vincite", "Stessa scommessa/prendi vincite",
      "Stessa scommessa più 1 unità", "Scommessa doppio", "Parlay", "Stessa scommessa",
      "Scommessa"},
     "Gestisci Scommesse &Perdenti",
     {"Manuale", "Nessuna scommessa/prendere resto (se esiste)", "Stessa scommessa",
      "Scommessa resto (se esiste)", "Stessa scommessa più 1 unità", "Scommessa doppio",
      "Stessa scommessa", "Scommessa"},
     "&Lavorando sul Vieni-Fuori Rotolo",
     "Seleziona &tutto",
     "Prede&finito",
     "Aggi&ustare Importi Scommesse",
     {"Manuale", "Automatico (minimo)", "Automatico (normale)"},
     "&Aiuto"},
};

}  // namespace

std::optional<AutoPlayCaptions> AutoPlayCaptionsFor(LanguageId language) {
    // This test has to come before the table is indexed; a number that is no language gives no
    // captions at all, not the English ones.
    if (!IsLanguageId(language)) return std::nullopt;
    const CaptionColumn& c = kColumns[language];
    AutoPlayCaptions out;
    out.window = c.window;
    for (std::size_t i = 0; i < 4; ++i) out.switches[i] = c.switches[i];
    out.handleWin = c.handleWin;
    out.handleLose = c.handleLose;
    out.working = c.working;
    out.adjust = c.adjust;
    // One loop serves both lists, since the winning and the losing options have the same length.
    for (std::size_t i = 0; i < 8; ++i) {
        out.winning[i] = c.winning[i];
        out.losing[i] = c.losing[i];
    }
    for (std::size_t i = 0; i < 3; ++i) out.adjustOptions[i] = c.adjustOptions[i];
    // English has its two captions written out; for the other languages the message gets an & in
    // front, which makes its first letter the access key.
    if (language == kEnglish) {
        out.yes = "&Yes";
        out.no = "&No";
    } else {
        out.yes = "&" + LangText(language, 33, {});
        out.no = "&" + LangText(language, 34, {});
    }
    out.selectAll = c.selectAll;
    out.houseDefault = c.houseDefault;
    out.help = c.help;
    // These are samples for measuring, one for each branch of SelectedPlayersText. The count 8
    // stands for "some players chosen", where the real label shows the actual number.
    out.playerLabels = {LangText(language, 100, {}), LangText(language, 101, {}),
                        "1 " + LangText(language, 102, {}), "8 " + LangText(language, 103, {}),
                        LangText(language, 104, {})};
    return out;
}

std::array<std::string, kBiasCodes> BiasItems(AutoPlayBias bias) {
    static constexpr const char* kHeads[kAutoPlayBiases] = {
        "Lay bets bias: ", "Place bets bias: ", "\"Do\" odds bias: ", "\"Don't\" odds bias: "};
    // The bias indexes kHeads directly, so it must be one of the four. Making the head a
    // std::string lets + join the texts below.
    const std::string head = kHeads[static_cast<int>(bias)];
    // The place in the array is the bias code: 0 nearest, 1 increase, 2 decrease.
    return {head + "nearest", head + "increase", head + "decrease"};
}

std::string SelectedPlayersText(int chosen, int seated) {
    // Tested first, so that an empty table reads as having no players whatever the chosen count
    // is.
    if (seated == 0) return GameLangText(100);
    if (chosen == 0) return GameLangText(101);
    // This test must precede the one for all players: 1 chosen of 1 seated gives "1 " with message
    // 102, not the text for everyone. By contrast, 5 of 5 gives message 104, and 3 of 5 gives "3 "
    // with message 103.
    if (chosen == 1) return "1 " + GameLangText(102);
    if (chosen == seated) return GameLangText(104);
    return std::to_string(chosen) + " " + GameLangText(103);
}

}  // namespace kv
