/*
 * Turns start-up lists, with a count in element 0 and names from element 1, into list items and
 * files to play. Item 0 means none, items 1 to n match the elements, and n + 1 is the random item,
 * so a stored choice serves as an index in both directions.
 */
#include "config/sound_choices.h"

#include <algorithm>
#include <cmath>

#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace kv {

int ListedCount(const std::vector<std::string>& list) {
    if (list.empty()) return 0;
    double counted = 0;
    try {
        counted = Val(list[0]);
    } catch (const RunTimeError&) {
        return 0;
    }
    // Refuses NaN too; a count of 2.7 becomes 2.
    if (!(counted >= 1)) return 0;
    return static_cast<int>(
        std::min<double>(std::floor(counted), static_cast<double>(list.size() - 1)));
}

std::vector<std::string> SoundListItems(const std::vector<std::string>& list, bool voices) {
    std::vector<std::string> items{"< none >"};
    const int n = ListedCount(list);
    for (int k = 1; k <= n; ++k) {
        const std::string& entry = list[static_cast<std::size_t>(k)];
        // A name without a dot is kept whole, since substr then runs to the end.
        items.push_back(voices ? entry : entry.substr(0, entry.find('.')));
    }
    if (!voices && n > 1) items.emplace_back("< random >");
    return items;
}

int SoundListSelection(int choice, int itemCount) {
    return choice >= 0 && choice < itemCount ? choice : 0;
}

std::optional<std::string> ListedSoundFile(const std::vector<std::string>& list, int choice,
                                           const std::function<double()>& uniform) {
    const int n = ListedCount(list);
    if (n <= 0 || choice <= 0 || choice > n + 1) return std::nullopt;
    int file = choice;
    if (choice == n + 1) {
        const double r = uniform();
        // With three files and a draw of 0.5, floor(1.5) + 1 picks file 2. The clamp keeps a draw
        // of 1 inside the list.
        file = static_cast<int>(std::clamp(std::floor(r * n), 0.0, static_cast<double>(n - 1))) + 1;
    }
    return list[static_cast<std::size_t>(file)];
}

std::optional<std::string> StickPersonTestFile(const std::vector<std::string>& voices, int voice) {
    if (voice < 1 || voice > ListedCount(voices)) return std::nullopt;
    return voices[static_cast<std::size_t>(voice)] + "13.stk";
}

}  // namespace kv
