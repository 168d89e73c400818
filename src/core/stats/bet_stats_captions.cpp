#include "stats/bet_stats_captions.h"

#include <array>

namespace kv {
namespace {

constexpr std::array<std::string_view, 6> kPrint = {"&Print",    "&Imprimir", "&Drucken",
                                                    "&Imprimer", "&Baski",    "&Stampare"};
constexpr std::array<std::string_view, 6> kHelp = {"&Help", "&Ayuda",  "&Hilfe",
                                                   "&Aide", "&Yardim", "&Aiuto"};

std::optional<BetWindowCaptions> Captions(LanguageId language,
                                          const std::array<std::string_view, 6>& titles) {
    if (language < 0 || language > 5) return std::nullopt;
    const auto i = static_cast<std::size_t>(language);
    return BetWindowCaptions{titles[i], kPrint[i], kHelp[i]};
}

}  // namespace

std::optional<BetWindowCaptions> BetResultsCaptionsFor(LanguageId language) {
    static constexpr std::array<std::string_view, 6> kTitles = {
        "Bet Results",       "Resultados de Apuestas", "Wetten Ergebnisse",
        "Résultats du Pari", "Bahis Sonuçlari",        "Risultati Scommesse"};
    return Captions(language, kTitles);
}

std::optional<BetWindowCaptions> BetTrendsCaptionsFor(LanguageId language) {
    static constexpr std::array<std::string_view, 6> kTitles = {
        "Bet Trends",        "Tendencias de Apuestas", "Wetten Trends",
        "Tendances du Pari", "Bahis Egilimleri",       "Tendenze di Scommessa"};
    return Captions(language, kTitles);
}

}  // namespace kv
