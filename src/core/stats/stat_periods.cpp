#include "stats/stat_periods.h"

#include <string>

namespace kv {

std::optional<std::array<std::string_view, kStatPeriods>> HandRangeTexts(LanguageId language) {
    static constexpr std::array<std::array<std::string_view, kStatPeriods>, kLanguageCount> kTexts = {{
        {"Current hand", "Last hand", "Current session", "Last session", "All sessions"},
        {"Mano actual", "Mano previa", "Sesión actual", "Sesión previa", "Todas sesiones"},
        {"Aktuelle hand", "Letzte hand", "Aktuelle sitzung", "Letzte sitzung", "Alle sitzungen"},
        {"Main courante", "Dernière main", "Session actuelle", "Dernière session", "Toutes sessions"},
        {"Mevcut el", "Son el", "Mevcut oturum", "Son seans", "Tüm oturumlar"},
        {"Mano corrente", "Ultima mano", "Sessione corrente", "Ultima sessione", "Tutte le sessioni"},
    }};
    if (!IsLanguageId(language)) return std::nullopt;
    return kTexts[static_cast<std::size_t>(language)];
}

int CheckedStatPeriod(int period, int count) {
    return period < 0 || period >= count ? kDefaultStatPeriod : period;
}

std::string SelectedPlayersCaption(int playerCount, int selected) {
    if (playerCount == 0) return "No players present";
    if (selected == 0) return "No players selected";
    if (selected == 1) return "1 player selected";
    if (selected == playerCount) return "All players selected";
    return std::to_string(selected) + " players selected";
}

}  // namespace kv
