/*
 * Turns the compact caption tables into finished menu captions. Both lookups check the language,
 * pick its table and ask for the item's key hint: an empty hint means the row is used as it
 * stands, any other means it stands for ten numbered view items.
 */
#include "ui/menu_captions.h"

#include <array>
#include <span>

#include "ui/menu_caption_table.h"

namespace kv {
namespace {

// Indexed by the language number, so the order here must match LanguageId.
const std::array<const std::span<const MenuCaptionRow>*, kLanguageCount> kLanguages = {
    &kMenuCaptionsEnglish, &kMenuCaptionsSpanish, &kMenuCaptionsGerman,
    &kMenuCaptionsFrench,  &kMenuCaptionsTurkish, &kMenuCaptionsItalian};

// The key hint of a view family, or "" for any other item.
std::string_view ViewKeyHint(std::string_view item) {
    if (item == "mnuSaveView") return "Shift+";
    if (item == "mnuRestoreView") return "Ctrl+";
    return {};
}

}  // namespace

// The digit is made by adding to '0', which holds only while kViewCount is at most 10.
std::string ViewCaption(std::string_view word, int view, std::string_view keyHint) {
    if (view < 0 || view >= kViewCount) return {};
    const char digit = static_cast<char>('0' + view);
    std::string caption(word);
    caption += digit;
    caption += '\t';
    caption.append(keyHint);
    caption += digit;
    return caption;
}

std::vector<MenuCaption> MenuCaptions(LanguageId language) {
    std::vector<MenuCaption> captions;
    if (!IsLanguageId(language)) return captions;
    for (const MenuCaptionRow& row : *kLanguages[static_cast<std::size_t>(language)]) {
        const std::string_view hint = ViewKeyHint(row.item);
        if (hint.empty()) {
            // The item name stays a view of the table row; only the caption is copied.
            captions.push_back({row.item, row.index, std::string(row.caption)});
            continue;
        }
        for (int view = 0; view < kViewCount; ++view) {
            captions.push_back({row.item, view, ViewCaption(row.caption, view, hint)});
        }
    }
    return captions;
}

std::string MenuCaptionOf(LanguageId language, std::string_view item, int index) {
    if (!IsLanguageId(language)) return {};
    const std::string_view hint = ViewKeyHint(item);
    for (const MenuCaptionRow& row : *kLanguages[static_cast<std::size_t>(language)]) {
        if (row.item != item) continue;
        if (!hint.empty()) {
            // A view family's row index is ignored, so the range is checked here; the default
            // index -1 gives "".
            if (index < 0 || index >= kViewCount) return {};
            return ViewCaption(row.caption, index, hint);
        }
        if (row.index == index) return std::string(row.caption);
    }
    return {};
}

}  // namespace kv
