/*
 * Supplies the texts of the period list, replaces a remembered period that no longer fits, and
 * words the number of players selected. Period texts come from a table in the code, caption texts
 * from LangText by message number.
 */
#include "stats/stat_periods.h"

#include <string>

#include "ports/lang_text.h"

namespace kv {

std::optional<std::array<std::string_view, kStatPeriods>> HandRangeTexts(LanguageId language) {
    static constexpr std::array<std::array<std::string_view, kStatPeriods>, kLanguageCount> kTexts =
        {{
            {"Current hand", "Last hand", "Current session", "Last session", "All sessions"},
            {"Mano actual", "Mano previa", "Sesión actual", "Sesión previa", "Todas sesiones"},
            {"Aktuelle hand", "Letzte hand", "Aktuelle sitzung", "Letzte sitzung",
             "Alle sitzungen"},
            {"Main courante", "Dernière main", "Session actuelle", "Dernière session",
             "Toutes sessions"},
            {"Mevcut el", "Son el", "Mevcut oturum", "Son seans", "Tüm oturumlar"},
            {"Mano corrente", "Ultima mano", "Sessione corrente", "Ultima sessione",
             "Tutte le sessioni"},
        }};
    // Has to come before the lookup, because the language is used as a subscript.
    if (!IsLanguageId(language)) return std::nullopt;
    return kTexts[static_cast<std::size_t>(language)];
}

// With a count of 5, periods 0 to 4 pass while -1 and 5 become 2. The default itself is not
// checked against the count, so a list needs at least three items for the result to be an index of
// it.
int CheckedStatPeriod(int period, int count) {
    return period < 0 || period >= count ? kDefaultStatPeriod : period;
}

// The order of the tests matters: with one player seated and selected, the test for 1 comes before
// the test for everybody, so the caption is "1 " and message 102, not message 104.
std::string SelectedPlayersCaption(LanguageId language, int playerCount, int selected) {
    const auto text = [language](int number) { return LangText(language, number, {}); };
    if (playerCount == 0) return text(100);
    if (selected == 0) return text(101);
    if (selected == 1) return "1 " + text(102);
    if (selected == playerCount) return text(104);
    return std::to_string(selected) + " " + text(103);
}

std::string SelectedPlayersCaption(int playerCount, int selected) {
    return SelectedPlayersCaption(kEnglish, playerCount, selected);
}

}  // namespace kv
