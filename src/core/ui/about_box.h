// The About box's logic: its captions by language, the language list, the turning
// die's speed and direction, and the language choice.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ports/language.h"

namespace kv {

struct AboutCaptions {
    std::string title, version, ok;
};
// The captions of a language; none for a language outside 0 to 5 (nothing changes).
std::optional<AboutCaptions> AboutCaptionsFor(LanguageId language);

// The version text the version label is centred by.
inline constexpr std::string_view kAboutVersionText = "Pro version 2.4d";

// The publisher's lines of the box.
struct AboutPublisherLines {
    std::string_view web, mail, copyright, rights;
};
AboutPublisherLines AboutPublisher();

// The language list, in its order: the name in its own language and the language.
struct AboutLanguage {
    std::string_view name;
    LanguageId language;
};
const std::array<AboutLanguage, 6>& AboutLanguages();

// The turning die: the next frame, the direction and the timer interval (ms).
struct DieSpin {
    int frame = 0;
    int direction = 1;
    int interval = 80;
};
// A click at (x, y) on the window: the left zone pushes the die towards turning
// backward, the right zone towards forward. Returns true when it was on a zone.
bool ClickDie(DieSpin& spin, int x, int y);
// After a frame is drawn: the next frame, 0 after 15 and 15 before 0.
void StepDie(DieSpin& spin);

// Ctrl+Alt+E (Shift not held) with a last-error text shows it.
bool ShowsLastError(int key, bool ctrl, bool alt, bool shift, const std::string& lastError);

// A choice in the language list (its entry 0 to 5): sets Language and reloads the open
// windows. Returns false for an entry outside the list.
bool ChooseAboutLanguage(int entry);

// ---- SEAM filled by the main table window: SetMenuCaptions puts its menu captions
// (menu_captions.h) into a language. Until the window's menus exist it is empty.
std::function<void(LanguageId)>& SetMenuCaptionsSeam();

}  // namespace kv
