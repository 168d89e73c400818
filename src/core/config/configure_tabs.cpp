/*
 * Holds the captions of the configuration tabs by language and answers two questions about them:
 * how a name splits around its Alt letter, and which tab lies under a point. Captions are found
 * through one lookup that replaces a language or tab out of range, and the splitting builds on it.
 * The hit test works on geometry alone and needs the current tab, because that decides which group
 * of five stands in front.
 */
#include "config/configure_tabs.h"

#include <array>

namespace kv {
namespace {

using Row = std::array<TabCaption, kConfigureTabCount>;

// By language: English, Spanish, German, French, Turkish, Italian.
const std::array<Row, 6> kTabs = {{
    {{{"Checks/Dice", 8},
      {"Colors", 1},
      {"Comps", 2},
      {"Sound", 1},
      {"Misc", 1},
      {"Bankroll", 3},
      {"Bets", 1},
      {"Payoffs", 1},
      {"Probability", 2},
      {"Advantage", 1}}},
    {{{"Cheques/Dados", 9},
      {"Colores", 1},
      {"Comps", 2},
      {"Sonar", 1},
      {"Misc", 1},
      {"Bankroll", 1},
      {"Apuestas", 1},
      {"Pagos", 1},
      {"Probabilidad", 2},
      {"Ventaja", 1}}},
    {{{"Schecks/Würfel", 2},
      {"Farben", 1},
      {"Gratis", 1},
      {"Klingen", 1},
      {"Sonstiges", 1},
      {"Gelder", 2},
      {"Wetten", 1},
      {"Auszahlungen", 1},
      {"Wahrscheinlichkeit", 3},
      {"Vorteil", 1}}},
    {{{"Chèques/Dés", 9},
      {"Couleurs", 1},
      {"Gratuit", 4},
      {"Son", 1},
      {"Divers", 3},
      {"Financer", 1},
      {"Paris", 1},
      {"Gains", 1},
      {"Probabilité", 2},
      {"Advantage", 1}}},
    {{{"Checks/Dice", 8},
      {"Colors", 1},
      {"Comps", 2},
      {"Sound", 1},
      {"Çesitli", 2},
      {"Bankroll", 3},
      {"Bets", 1},
      {"Payoffs", 1},
      {"Probability", 2},
      {"Advantage", 1}}},
    {{{"Chèques/Dados", 9},
      {"Colori", 1},
      {"Comps", 2},
      {"Suono", 2},
      {"Misc", 1},
      {"Bankroll", 1},
      {"Scommesse", 1},
      {"Pagare", 1},
      {"Probabilità", 2},
      {"Vantaggio", 1}}},
}};

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t CharLength(unsigned char lead) {
    // The high bits of the first byte tell the length: "è" starts with 0xC3, and 0xC3 & 0xE0 is
    // 0xC0, so it takes 2 bytes. The argument must be the first byte of a character, since a byte
    // from the middle of one would fall through to 4.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

}  // namespace

const TabCaption& ConfigureTabCaption(int language, int tab) {
    // The 6 has to match the number of rows in kTabs. The returned reference points into that
    // constant table, so it stays valid.
    const int lang = language >= 0 && language < 6 ? language : 0;
    return kTabs[static_cast<std::size_t>(lang)][static_cast<std::size_t>(ValidConfigureTab(tab))];
}

// Counts characters while stepping through bytes, because altKeyPos counts characters. For the
// French "Chèques/Dés" with position 9, "è" takes two bytes, so the ninth character starts at byte
// offset 9 and the parts are "Chèques/", "D" and "és".
TabNameParts SplitTabName(int language, int tab) {
    const TabCaption& caption = ConfigureTabCaption(language, tab);
    const std::string name = caption.name;
    TabNameParts parts;
    std::size_t at = 0;
    for (int position = 1; at < name.size(); ++position) {
        const std::size_t length = CharLength(static_cast<unsigned char>(name[at]));
        if (position == caption.altKeyPos) {
            parts.before = name.substr(0, at);
            parts.letter = name.substr(at, length);
            parts.after = name.substr(at + length);
            return parts;
        }
        at += length;
    }
    // Reached when the position lies outside the name: the letter stays empty, and the three parts
    // joined still give the whole name.
    parts.before = name;
    return parts;
}

std::string TabAltLetter(int language, int tab) { return SplitTabName(language, tab).letter; }

int ConfigureTabAt(double x, double y, int tabWidth, int tabHeight, int currentTab) {
    const double top = 10;
    if (tabWidth <= 0 || tabHeight <= 0 || y < top || y > 2.0 * tabHeight + top) return -1;
    const bool backRow = y < tabHeight + top;
    const double across = backRow ? x - 8 : x;
    int column = -1;
    for (int k = 0; k < 5; ++k) {
        // Neighbouring ranges overlap by one pixel, and the lower column wins. With a width of 80,
        // column 0 takes 10 to 91 and column 1 takes 90 to 171, ends excluded.
        if (k * tabWidth + 10 < across && across < (k + 1) * tabWidth + 11) {
            column = k;
            break;
        }
    }
    if (column < 0) return -1;
    const bool currentInFirstGroup = currentTab >= 0 && currentTab <= 4;
    // With current tab 2, a hit in column 1 of the back row gives tab 6 and one in the front row
    // gives tab 1; with current tab 7 the two are swapped.
    const bool otherGroup = backRow == currentInFirstGroup;
    // The back row holds the group without the current tab: tabs 5 to 9 while it is
    // 0 to 4, else 0 to 4.
    return otherGroup ? column + 5 : column;
}

}  // namespace kv
