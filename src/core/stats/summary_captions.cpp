#include "stats/summary_captions.h"

namespace kv {

void SetSummaryCaptions(SummaryCaptions& c, int language) {
    struct Menus {
        const char *title, *mnuNew, *mnuPrint, *mnuHelp;
    };
    static constexpr Menus kMenus[6] = {
        {"Summary", "&New", "&Print", "&Help"},
        {"Resumen", "&Nuevo", "&Imprimir", "&Ayuda"},
        {"Zusammenfassung", "&Neu", "&Drucken", "&Hilfe"},
        {"Résumé", "&Nouveau", "&Imprimer", "&Aide"},
        {"Özet", "&Yeni", "&Baski", "&Yardim"},
        {"Sommario", "&Nuovo", "&Stampare", "&Aiuto"},
    };
    if (language < 0 || language > 5) return;
    const Menus& m = kMenus[language];
    c.title = m.title;
    c.mnuNew = m.mnuNew;
    c.mnuPrint = m.mnuPrint;
    c.mnuHelp = m.mnuHelp;
    if (language == 0) {
        c = SummaryCaptions{};
    } else if (language == 5) {
        c.tableTitle = "Tavolo";
        c.playerTitle = "Giocatore";
        c.summary = {"Rotoli totali",  "Rotoli / ora", "Ore simulate",   "Mani totali",
                     "Fondi iniziali", "Fondi elevati", "Fondi bassi",   "Fondi medi",
                     "Fondi correnti", "Risoluto",      "Totale #",      "Totale $"};
        c.compNames = {"Azione totale gratuita $", "Totale # scommesse gratuite",
                       "Media azione gratuita $",  "Azione media x tempo $",
                       "Vigore teorico $",         "Tariffa gratuita %",
                       "Valore totale gratuito $"};
        c.resolvedHeadings = {"Scommesse", "Vittorie", "Perdite", "Netto", "Netto %"};
    }
}

void SetCompBasisNames(SummaryCaptions& c, int compsBasis) {
    c.compNames[4] = compsBasis == 0 ? "* Theoretical vig $" : "Theoretical vig $";
    c.compNames[0] = compsBasis == 1 ? "* Total comp action $" : "Total comp action $";
    c.compNames[3] = compsBasis == 2 ? "* Avg action x time $" : "Avg action x time $";
}

}  // namespace kv
