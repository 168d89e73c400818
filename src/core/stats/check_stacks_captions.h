// The texts of the check stacks window in the six languages.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kv {

struct CheckStacksCaptions {
    std::string_view window, newWindow, edit, cut, copy, paste, del, deleteAll, deleteAllValues,
        deleteAllNames, options, displayZero, setStacks, font, italic, bold;
    std::array<std::string_view, 3> fontSize;  // Smaller, Normal, Larger (the key text follows)
    std::string_view print, help, value, name;
    std::array<std::string_view, 5> setCheckstacks;  // the rail panel's explanation and row labels
};

// The captions of a language 0 to 5; none for another.
std::optional<CheckStacksCaptions> CheckStacksCaptionsFor(int language);

// The key texts after the three font-size items.
inline constexpr std::array<std::string_view, 3> kCheckStacksFontKeys = {"Ctrl -", "Ctrl 0",
                                                                         "Ctrl +"};

}  // namespace kv
