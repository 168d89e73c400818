/*
 * Holds the logic behind the new-session dialog without any window code: captions by language,
 * default choices, the start itself and the pixel layout. A choice starts from
 * DefaultNewSessionChoice, and StartChosenNewSession turns it into flags and a roll file mode for
 * the start call it is given. The layout is computed purely from measured text sizes and from
 * whether a dice roll file is open.
 */
#include "table/new_session_dialog.h"

#include <algorithm>

#include "autobet/script_store.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

namespace {

// The rows are indexed by the value of LanguageId, so their order must follow it.
// NewSessionCaptionsFor falls back to the first row for a value outside 0 to 5, a bound that has
// to grow with the table.
const NewSessionCaptions kCaptions[] = {
    {"New Session", "Preserve checkstacks", "Preserve previous sessions data",
     "Preserve sessions logs", "Preserve auto-bet scripts", "Preserve dice roll file",
     "rewind and playback", "&OK", "&Cancel", "&Help"},
    {"Nueva sesión", "Preserve pilas de &cheques", "Preserve datos de &sesiones anteriores",
     "Preserve &registros de sesiones", "Preserve scripts de apuesta automática",
     "Preserve el archivo de dados rollos", "rebobinado y reproducción", "&OK", "&Cancelar",
     "&Ayuda"},
    {"Neue Sitzung", "Scheckstapel beibehalten", "Vorherige sitzungsdaten beibehalten",
     "Sitzungsprotokolle beibehalten", "Auto-wette skripte beibehalten",
     "Würfelrollen-datei beibehalten", "rücklauf und wiedergabe", "&OK", "&Abbrechen", "&Hilfe"},
    {"Nouvelle session", "Conserver les piles de chèques",
     "Conserver les données des sessions précédentes", "Conserver les journaux de sessions",
     "Conserver les scripts de mise automatique", "Conserver le fichier de rouleau de dés",
     "rembobinage et lecture", "&OK", "&Annuler", "&Aide"},
    {"Yeni Oturum", "Çek yiginlari koru", "Önceki oturumlar verilerini koru",
     "Oturumlari koru günlükleri", "Otomatik bahis scriptleri koru", "Zar rulo dosyalari koru",
     "geri sarma ve oynatma", "&Tamam", "&Iptal", "&Yardim"},
    {"Nuova Sessione", "Conserva cheques-pile", "Conserva dati delle sessioni precedenti",
     "Conserva registri delle sessioni", "Conserva script di auto-scommessa",
     "Conserva file dei dadi", "riavvolgimento e riproduzione", "&OK", "&Annulla", "&Aiuto"},
};

// Also serves as the margin to the right of Help and below the buttons.
constexpr int kFirstLeft = 32;  // left edge of the first check box and of OK
constexpr int kFirstTop = 24;   // top of the first check box

}  // namespace

NewSessionCaptions NewSessionCaptionsFor(LanguageId language) {
    const int i = static_cast<int>(language);
    return kCaptions[i >= 0 && i <= 5 ? i : 0];
}

std::int32_t ContinueOptionText(std::int32_t recorderMode) {
    switch (recorderMode) {
        case 2:
            return 133;
        case 1:
            return 134;
        default:
            return 135;
    }
}

// Modes 1 and 2 preselect rewinding, the same two that get a text of their own in
// ContinueOptionText.
NewSessionChoice DefaultNewSessionChoice(const std::string& diceRollFileName,
                                         std::int32_t recorderMode) {
    NewSessionChoice choice;
    if (diceRollFileName.empty()) {
        choice.preserveDiceRollFile = false;
        return choice;
    }
    // With the recorder off there is nothing to rewind: the file stays as it is.
    choice.rewind = recorderMode == 1 || recorderMode == 2;
    return choice;
}

// Gives 0 when the file is not preserved, 1 to rewind it and 2 to leave it where it stands. The
// rewind choice has no effect unless the file is preserved.
std::int32_t NewSessionRollFileMode(const NewSessionChoice& choice) {
    if (!choice.preserveDiceRollFile) return 0;
    return choice.rewind ? 1 : 2;
}

// The print job is ended first, and the scripts are cleared before the start call so that the new
// session begins without them. Clearing happens even when start is empty. Element 0 of
// AutoBetActive is reset along with the eight seats.
void StartChosenNewSession(const NewSessionChoice& choice, const StartNewSessionCall& start) {
    CallHook(hooks().EndPrintJob);
    const std::int32_t rollFileMode = NewSessionRollFileMode(choice);
    if (!choice.preserveAutoBets) {
        GameState& g = gs();
        for (int seat = 1; seat <= 8; ++seat) {
            ClearAutoBetScript(seat);
            g.AutoBetActive(seat) = 0;
        }
        g.AutoBetActive(0) = 0;
    }
    auto flag = [](bool b) { return b ? -1 : 0; };
    if (start) {
        // Previous sessions come before checkstacks here, the reverse of the caption order. The
        // first three arguments are all ints, so swapping them would still compile.
        start(flag(choice.preservePrevSessions), flag(choice.preserveCheckstacks),
              flag(choice.preserveSessionsLogs), rollFileMode);
    }
}

// With a blankHeight of 13, h is 21 and the check boxes step by 31: 24, 55, 86, 117, 148. The
// options follow at 169 and 190, and the buttons at 232, or at 159 without a dice roll file, when
// they move up under the fourth box. The fifth box and the options get positions either way;
// diceRollShown tells whether they count.
NewSessionLayout LayoutNewSessionDialog(const NewSessionMeasures& m, bool diceRollFileOpen) {
    NewSessionLayout l;
    const int h = m.blankHeight + 8;
    int top = kFirstTop;
    for (std::size_t i = 0; i < l.check.size(); ++i) {
        if (i > 0) top += (3 * h) / 2;  // the whole part of 1.5 times the height
        l.check[i] = {kFirstLeft, top, m.checkWidths[i], h};
    }
    const PixelRect& dice = l.check[4];
    const int optionLeft = dice.left + m.xxxWidth;
    l.option[0] = {optionLeft, dice.top + h, 0, h};
    l.option[1] = {optionLeft, l.option[0].top + h, 0, h};

    const int buttonWidth = m.buttonTextWidth;
    l.width = std::max(2 * l.check[1].left + l.check[1].width, 3 * buttonWidth + 3 * kFirstLeft);
    // Done only now because the options stretch to the dialog's width, which was not known when
    // they were placed.
    for (PixelRect& o : l.option) o.width = std::max(0, l.width - 2 - o.left);

    l.diceRollShown = diceRollFileOpen;
    const int buttonTop = diceRollFileOpen ? l.option[1].top + 2 * h : l.check[3].top + 2 * h;
    l.ok = {kFirstLeft, buttonTop, buttonWidth, h};
    l.help = {l.width - kFirstLeft - buttonWidth, buttonTop, buttonWidth, h};
    // The midpoint of the outer left edges leaves equal gaps, as all three buttons are equally
    // wide. With buttons of 60 and a width of 276, OK is at 32, Help at 184 and Cancel at 108,
    // with 16 pixels on each side.
    const int cancelLeft = (l.help.left + l.ok.left) / 2;  // both are positive
    l.cancel = {cancelLeft, buttonTop, buttonWidth, h};
    l.height = buttonTop + h + kFirstLeft;
    return l;
}

}  // namespace kv
