/*
 * Fills the captions of the summary and hands windows from tables with one entry for each of six
 * languages. Both setters test the language before they index a table or call SetMenus.
 * SetCompBasisNames writes English texts over three comp names whatever the language, so whichever
 * of it and SetSummaryCaptions runs last decides those names in English and Italian.
 */
#include "stats/summary_captions.h"

#include "ports/lang_text.h"

namespace kv {
namespace {

// The three menus both windows have, by language.
template <typename Captions>
void SetMenus(Captions& c, int language) {
    struct Menus {
        const char *mnuNew, *mnuPrint, *mnuHelp;
    };
    // clang-format off
    static constexpr Menus kMenus[6] = {
        {"&New", "&Print", "&Help"},       {"&Nuevo", "&Imprimir", "&Ayuda"},
        {"&Neu", "&Drucken", "&Hilfe"},    {"&Nouveau", "&Imprimer", "&Aide"},
        {"&Yeni", "&Baski", "&Yardim"},    {"&Nuovo", "&Stampare", "&Aiuto"},
    };
    // clang-format on
    const Menus& m = kMenus[language];
    // The language has been used as a subscript unchecked, so a caller must have made sure that it
    // lies in 0 to 5.
    c.mnuNew = m.mnuNew;
    c.mnuPrint = m.mnuPrint;
    c.mnuHelp = m.mnuHelp;
}

}  // namespace

void SetSummaryCaptions(SummaryCaptions& c, int language) {
    static constexpr const char* kTitles[6] = {"Summary", "Resumen", "Zusammenfassung",
                                               "Résumé",  "Özet",    "Sommario"};
    if (language < 0 || language > 5) return;
    c.title = kTitles[language];
    SetMenus(c, language);
    // Languages 1 to 4 take neither branch, so their labels stay as the last call left them:
    // Italian after a switch from 5, English after a switch from 0.
    if (language == 0) {
        // A fresh structure brings back every English default, replacing labels left from Italian
        // and dropping any "* " mark on a comp name. The title and menus set just above get the
        // same English texts again.
        c = SummaryCaptions{};
    } else if (language == 5) {
        c.tableTitle = "Tavolo";
        c.playerTitle = "Giocatore";
        // clang-format off
        c.summary = {"Rotoli totali",  "Rotoli / ora", "Ore simulate",   "Mani totali",
                     "Fondi iniziali", "Fondi elevati", "Fondi bassi",   "Fondi medi",
                     "Fondi correnti", "Risoluto",      "Totale #",      "Totale $"};
        // clang-format on
        // clang-format off
        c.compNames = {"Azione totale gratuita $", "Totale # scommesse gratuite",
                       "Media azione gratuita $",  "Azione media x tempo $",
                       "Vigore teorico $",         "Tariffa gratuita %",
                       "Valore totale gratuito $"};
        // clang-format on
        c.resolvedHeadings = {"Scommesse", "Vittorie", "Perdite", "Netto", "Netto %"};
    }
}

// All three names are written on each call, so the mark leaves the old basis when it moves to a
// new one. Basis 0 marks name 4, basis 1 name 0 and basis 2 name 3; any other value leaves all
// three unmarked.
void SetCompBasisNames(SummaryCaptions& c, int compsBasis) {
    c.compNames[4] = compsBasis == 0 ? "* Theoretical vig $" : "Theoretical vig $";
    c.compNames[0] = compsBasis == 1 ? "* Total comp action $" : "Total comp action $";
    c.compNames[3] = compsBasis == 2 ? "* Avg action x time $" : "Avg action x time $";
}

}  // namespace kv

namespace kv {

void SetHandsCaptions(HandsCaptions& c, int language) {
    struct Texts {
        const char *title, *rolls, *most, *average;
    };
    static constexpr Texts kTexts[6] = {
        {"Hands", "Total rolls", "Most rolls in a hand", "Avg rolls per hand"},
        {"Manos", "Rollos totales", "La mayoría rollos en una mano", "Rollos promedio por mano"},
        {"Hände", "Gesamtrollen", "Meisten rollen in einer hand",
         "Durchschnittliche rollen pro hand"},
        {"Mains", "Total des rouleaux", "Most rolls in a hand", "Rouleaux moyens par main"},
        {"Hazir Para", "Toplam rulo", "Bir eldeki çogu rulo", "El basina ortalama rulo"},
        {"Mani", "Rotoli totali", "Most rolls in a hand", "Avg rolls per hand"},
    };
    if (language < 0 || language > 5) return;
    const Texts& t = kTexts[language];
    c.title = t.title;
    SetMenus(c, language);
    // Row 0 is left alone because its text depends on the period, which HandsFirstRowTitle takes
    // into account. Every language writes the same three rows, so a switch back to English needs
    // no reset of the whole structure.
    c.rows[1] = t.rolls;
    c.rows[2] = t.most;
    c.rows[3] = t.average;
}

// Periods 0 and 1 are the hand periods and take message 167; from 2 up, the sessions take 166.
std::string HandsFirstRowTitle(int language, int period) {
    return LangText(static_cast<LanguageId>(language), period >= 2 ? 166 : 167, {});
}

}  // namespace kv
