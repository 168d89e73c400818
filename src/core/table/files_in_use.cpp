/*
 * Gathers the paths the game works with and turns them into a list of things to draw.
 * FilesInUseSections reads the game state into headed sections, and LayoutPathPicture walks those
 * with a running y to place their headings, names, values and rules. Nothing is drawn here: text
 * sizes come in through PathPictureMetrics, and the items go back to the caller.
 */
#include "table/files_in_use.h"

#include <cmath>

#include "ports/lang_text.h"
#include "state/game_state.h"

namespace kv {

std::vector<FilesInUseSection> FilesInUseSections() {
    const GameState& g = gs();
    const auto language = static_cast<LanguageId>(g.Language);
    auto heading = [language](int number) { return LangText(language, number, {}); };
    std::vector<FilesInUseSection> sections = {
        {heading(123), false, {{"", g.ProgramFolder}}},
        {heading(124), false, {{"", g.GameFileName}}},
        {heading(125), false, {{"", g.EventsLogFileName}}},
        {heading(126), false, {{"", g.DiceRollFileName}}},
        {heading(127), false, {{"", g.ProbFileName}}},
    };
    // With no one seated, just the five single-value sections are returned.
    if (g.PlayerCount < 1) return sections;
    FilesInUseSection autoBets{heading(128), true, {}};
    FilesInUseSection sessionsLogs{heading(129), true, {}};
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.PlayerNames(seat);
        if (name.empty()) continue;
        if (!g.AutoBetFileName(seat).empty())
            autoBets.entries.push_back({name, g.AutoBetFileName(seat)});
        if (!g.SessionsLogFileName(seat).empty())
            sessionsLogs.entries.push_back({name, g.SessionsLogFileName(seat)});
    }
    // Both sections are added even when no seat has such a file; their headings then stand over an
    // empty list.
    sections.push_back(std::move(autoBets));
    sections.push_back(std::move(sessionsLogs));
    return sections;
}

std::string PathWindowCaption(LanguageId language) {
    static const char* const kCaptions[] = {"Path", "Ruta", "Pfad", "Chemin", "Yolu", "Percorsi"};
    return IsLanguageId(language) ? kCaptions[language] : "Path";
}

PixelRect PathPictureBox(int innerWidth, int innerHeight, int marginLeft, int marginTop) {
    // The width never falls below four margins: with marginLeft 10, an inner width of 100 gives
    // 80, while 60 or less gives 40. The height follows the same rule.
    const int width = 6 * marginLeft >= innerWidth ? 4 * marginLeft : innerWidth - 2 * marginLeft;
    const int height = 6 * marginTop >= innerHeight ? 4 * marginTop : innerHeight - 2 * marginTop;
    return {marginLeft, marginTop, width, height};
}

std::vector<PathDrawItem> LayoutPathPicture(const std::vector<FilesInUseSection>& sections,
                                            const PathPictureMetrics& m, int hScroll, int vScroll) {
    using Kind = PathDrawItem::Kind;
    std::vector<PathDrawItem> items;
    // Horizontal scrolling shifts the values alone, one "W" width a step; headings and names keep
    // their x.
    const int valueX = static_cast<int>(std::nearbyint(30 - hScroll * m.wWidth));
    const int line = m.lineHeight;
    int y = 4 - line * vScroll;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const FilesInUseSection& section = sections[s];
        const int headingWidth = m.headingWidth ? m.headingWidth(section.heading) : 0;
        items.push_back({Kind::HeadingBox, 4, y, headingWidth + 7, y + line, {}});
        items.push_back({Kind::Heading, 6, y, 0, 0, section.heading});
        y += line;
        if (!section.perPlayer) {
            items.push_back({Kind::Value, valueX, y, 0, 0,
                             section.entries.empty() ? std::string() : section.entries[0].path});
            y += line;
        } else if (section.entries.empty()) {
            // An empty list still takes up one blank line under its heading.
            y += line;
        } else {
            for (const FilesInUseEntry& e : section.entries) {
                items.push_back({Kind::Name, 6, y, 0, 0, e.name + ":"});
                y += line;
                items.push_back({Kind::Value, valueX, y, 0, 0, e.path});
                y += line;
            }
        }
        items.push_back({Kind::Rule, 0, y + 4, m.pictureWidth, y + 4, {}});
        // The rule lies 4 pixels below the text and the next heading 5 below the rule.
        if (s + 1 < sections.size()) y += 4 + 5;
    }
    return items;
}

}  // namespace kv
