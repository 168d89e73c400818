/*
 * Supplies the texts of the permissions window and keeps the granted rights in the shared game
 * state. A click goes through SetPermission, which checks the seat and then writes through the
 * reference that PermissionEntry returns, so the values live in the state's own tables and no copy
 * is held here. The caption lookup stands apart and touches no game state.
 */
#include "autobet/editor/permissions.h"

#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv::editor {

PermissionsCaptions PermissionsCaptionsFor(std::int32_t language) {
    static const std::array<PermissionsCaptions, 6> kCaptions = {{
        {"Auto-bet Permissions",
         {"Player", "Allowed to start new sessions",
          "Allowed to activate probability and roll files",
          "Allowed to perform actions for other players"}},
        {"Permisos de Apuestas Automáticas",
         {"Jugador", "Se permite iniciar nuevas sesiones",
          "Se permite activar probabilidad y rodar archivos",
          "Permite realizar acciones para otros jugadores"}},
        {"Auto-Bet-Berechtigungen",
         {"Spieler", "Erlaubt neue Sessions zu starten",
          "Erlaubt, Wahrscheinlichkeits- und Rolldateien zu aktivieren",
          "Darf Aktionen für andere Spieler ausführen"}},
        {"Autorisations de Pari Automatique",
         {"Joueur", "Autorisé à démarrer de nouvelles sessions",
          "Autorisé à activer les probabilités et les fichiers de roulement",
          "Autorisé à effectuer des actions pour d'autres joueurs"}},
        {"Otomatik Bahis Izinleri",
         {"Oyuncu", "Yeni oturum baslatmaya izin verildi",
          "Olasiligin etkinlestirilmesine ve dosyalarinin silinmesine izin verildi",
          "Diger oyuncular için islem yapma izni verildi"}},
        {"Autorizzazioni di Scommessa Automatica",
         {"Giocatore", "Autorizzato ad iniziare nuove sessioni",
          "Autorizzato ad attivare la probabilità e tirare i file",
          "Autorizzato ad eseguire azioni per altri giocatori"}},
    }};
    // The range is tested before the cast, since a negative number would turn into a huge index.
    // Language 6 or -1 gets the English headings with the title spelt "Auto-Bet" instead of
    // "Auto-bet"; the title is changed in a copy, so the table keeps its text.
    if (language >= 0 && language < 6) return kCaptions[static_cast<std::size_t>(language)];
    PermissionsCaptions design = kCaptions[0];
    design.window = "Auto-Bet Permissions";
    return design;
}

std::int32_t& PermissionEntry(Permission permission, int seat) {
    if (seat < 0 || seat > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    GameState& g = gs();
    switch (permission) {
        case Permission::ActProb:
            return g.AllowActProb(seat);
        case Permission::Act4Others:
            return g.AllowAct4Others(seat);
        case Permission::Reset:
            break;
    }
    return g.AllowReset(seat);
}

void SetPermission(Permission permission, int seat, bool checked) {
    GameState& g = gs();
    // The seat is tested first, so the name is looked up for a valid seat only.
    if (!ValidSeat(seat) || g.PlayerNames(seat).empty()) return;
    PermissionEntry(permission, seat) = checked ? -1 : 0;
    g.GameChanged = -1;
}

}  // namespace kv::editor
