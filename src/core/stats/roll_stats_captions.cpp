/*
 * Looks up the fixed texts of the two statistics windows by language number. Both functions work
 * alike: the language is tested, then used as the index into a table built at compile time, and
 * the row is returned by value. The string views in it point at literals, so they stay valid for
 * the whole run of the program.
 */
#include "stats/roll_stats_captions.h"

#include <array>

namespace kv {

std::optional<RollFreqsCaptions> RollFreqsCaptionsFor(LanguageId language) {
    // Rows follow the numbers of LanguageId and texts the member order of RollFreqsCaptions;
    // position alone ties them together, so a swapped pair still compiles. A row left out at the
    // end would yield empty texts rather than an error. An ampersand marks the letter after it as
    // the access key.
    static constexpr std::array<RollFreqsCaptions, kLanguageCount> kCaptions = {{
        {"Roll Frequencies", "&Print", "&Help",
         "Roll frequencies for:", "Total session rolls:", "Total rolls this selection:",
         "# rolls since last rolled:", "Actual % rolled:", "Average # of rolls:"},
        {"Frecuencias de Rollos", "&Imprimir", "&Ayuda",
         "Frecuencias de rollo para:", "Total rollos de sesión:", "Total rollos esta selección:",
         "# rollos desde el último rollo:", "% real rodados:", "Número medio de rollos:"},
        {"Rollen Frequenzen", "&Drucken", "&Hilfe",
         "Frequenzen für:", "Gesamt sitzung rollt:", "Total rollt diese auswahl:",
         "# rolls seit zuletzt gerollt:", "Tatsächliche % gerollt:", "Durchschnitt # der rollen:"},
        {"Fréquences de Rouleaux", "&Imprimer", "&Aide",
         "Fréquences pour:", "Total des rouleaux de session:", "Total rouleaux cette sélection:",
         "# rolls depuis le dernier rouleau:", "% réel laminé:", "Nombre moyen de rouleaux:"},
        {"Zar Frekanslari", "&Baski", "&Yardim",
         "Frekanslar için:", "Toplam oturum rulolari:", "Toplam rulo bu seçim:",
         "# rolls son haddelenmis beri:", "Fiili% haddelenmis:", "Ortalama rulo sayisi:"},
        {"Rotolo Frequenze", "&Stampare", "&Aiuto",
         "Rotolo frequenze per:", "Rotoli di sessione totali:", "Totale rotoli questa selezione:",
         "# rotoli dall'ultimo rotolato:", "Effettivo % rotolato:", "# medio di rotoli:"},
    }};
    // Must come before the indexing, which has no range check of its own.
    if (!IsLanguageId(language)) return std::nullopt;
    return kCaptions[static_cast<std::size_t>(language)];
}

std::optional<RollTotalsCaptions> RollTotalsCaptionsFor(LanguageId language) {
    static constexpr std::array<RollTotalsCaptions, kLanguageCount> kCaptions = {{
        {"Roll Totals", "&New", "&Display", "&Print", "&Help"},
        {"Total de rollos", "&Nuevo", "&Visualización", "&Imprimir", "&Ayuda"},
        {"Rollen Gesamt", "&Neu", "&Anzeige", "&Drucken", "&Hilfe"},
        {"Totaux des Rouleaux", "&Nouveau", "&Etalage", "&Imprimer", "&Aide"},
        {"Zar Toplamlari", "&Yeni", "&Görüntüle", "&Baski", "&Yardim"},
        {"Rotolo Totali", "&Nuovo", "&Display", "&Stampare", "&Aiuto"},
    }};
    if (!IsLanguageId(language)) return std::nullopt;
    return kCaptions[static_cast<std::size_t>(language)];
}

}  // namespace kv
