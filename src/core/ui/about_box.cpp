/*
 * Supplies the texts of the box and runs its turning die. The caller owns the DieSpin: ClickDie
 * changes its direction or its interval, and StepDie moves the frame on after a drawing. A
 * language choice goes from a place in the list through the game state to ReloadOpenForms. The
 * captions are looked up by LanguageId instead, so the two tables have different orders.
 */
#include "ui/about_box.h"

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"

namespace kv {

std::optional<AboutCaptions> AboutCaptionsFor(LanguageId language) {
    // Indexed by LanguageId, so a row must stay at the place of its language's value.
    static const AboutCaptions kCaptions[kLanguageCount] = {
        {"About Kestrova", "Pro version 2.4d", "&OK"},
        {"Acerca de Kestrova", "Pro versión 2.4d", "&Jugar"},
        {"Über Kestrova", "Pro version 2.4d", "&OK"},
        {"À Propos de Kestrova", "Pro version 2.4d", "&OK"},
        {"Kestrova Hakkinda", "Pro versiyon 2.4d", "&Tamam"},
        {"Informazioni su Kestrova", "Versione Pro 2.4d", "&Giocare"},
    };
    if (!IsLanguageId(language)) return std::nullopt;
    return kCaptions[language];
}

AboutPublisherLines AboutPublisher() {
    return {"Kestrova craps table simulator", "For practice, study and fun",
            "Copyright the Kestrova authors", "All rights reserved."};
}

const std::array<AboutLanguage, 6>& AboutLanguages() {
    static const std::array<AboutLanguage, 6> kList = {{{"English", kEnglish},
                                                        {"Español", kSpanish},
                                                        {"Deutsch", kGerman},
                                                        {"Français", kFrench},
                                                        {"Italiano", kItalian},
                                                        {"Türk", kTurkish}}};
    return kList;
}

namespace {

// Pushes the die towards turning in `towards`: faster when it already turns that way
// (30 ms at the least), else slower until it turns round at 100 ms or more.
void Push(DieSpin& spin, int towards) {
    if (spin.direction == towards) {
        spin.interval = spin.interval <= 30 ? 30 : spin.interval - 30;
    } else if (spin.interval >= 100) {
        // Turning round keeps the interval: from 80 ms forward, a first backward push gives 110 ms
        // and the second only changes the direction to -1.
        spin.direction = towards;
    } else {
        spin.interval += 30;
    }
}

}  // namespace

bool ClickDie(DieSpin& spin, int x, int y) {
    if (!(y > 19 && y < 62)) return false;
    if (x > 31 && x < 54) {
        Push(spin, -1);
        return true;
    }
    if (x > 53 && x < 74) {
        Push(spin, 1);
        return true;
    }
    return false;
}

void StepDie(DieSpin& spin) {
    spin.frame += spin.direction;
    // One wrap is enough because the direction is 1 or -1.
    if (spin.frame > 15) spin.frame = 0;
    if (spin.frame < 0) spin.frame = 15;
}

bool ShowsLastError(int key, bool ctrl, bool alt, bool shift, const std::string& lastError) {
    return (key == 'E' || key == 'e') && ctrl && alt && !shift && !lastError.empty();
}

bool ChooseAboutLanguage(int entry) {
    // The entry is a place in the list, not a LanguageId: entry 4 is Italian, while row 4 of the
    // captions is Turkish.
    if (entry < 0 || entry >= static_cast<int>(AboutLanguages().size())) return false;
    gs().Language = AboutLanguages()[static_cast<std::size_t>(entry)].language;
    // Must follow the change of Language, or the windows would reload in the old one.
    ReloadOpenForms();
    return true;
}

std::function<void(LanguageId)>& SetMenuCaptionsSeam() {
    static std::function<void(LanguageId)> seam;
    return seam;
}

}  // namespace kv
