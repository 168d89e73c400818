/*
 * Checks the menu captions that MenuCaptions lists for a language and MenuCaptionOf looks up one
 * at a time. The English table is expanded into the full list and serves as the model for order,
 * item names, access keys, key hints and " ..." endings in the other languages. Captions listed in
 * kGivenCaptions are compared word for word and excused from most of these rules, with FindGiven
 * telling which ones they are. Further tests check that access keys do not clash within a menu,
 * that unknown input gives nothing, and that a language change overwrites the captions in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text_rules.h"
#include "ui/menu_captions.h"

namespace kv {
namespace {

using test::CharacterFault;
using test::HasAccessKey;
using test::kTranslated;

// One row of the English menus. The two view families, mnuSaveView and mnuRestoreView, take a
// single row each, which ExpandedEnglish turns into ten items.
struct ExpectedCaption {
    std::string_view item;
    // -1 for an item that stands alone, 0 and up for the members of a group such as mnuStatusView.
    // The view families also have -1 here but get the indexes 0 to 9 when expanded.
    int index;
    std::string_view caption;  // for the view families: the word before the digit
};

// A translated caption that must appear exactly as written, even where it departs from the English
// pattern. For a view family the one row with index -1 stands for all its views.
struct GivenCaption {
    LanguageId language;
    std::string_view item;
    int index;
    std::string_view caption;
};

// English caption of every menu item in menu order; views as the word before the digit.
const ExpectedCaption kEnglishCaptions[] = {
    {"mnuGame", -1, "&Game"},
    {"mnuNew", -1, "&New"},
    {"mnuOpen", -1, "&Open ..."},
    {"mnuSave", -1, "&Save"},
    {"mnuSaveAs", -1, "Save &As ..."},
    {"mnuShowPath", -1, "Show &Path ..."},
    {"mnuHotKeys", -1, "&Hot-Keys ..."},
    {"mnuTablePosition", -1, "&Table Position"},
    {"mnuAutoSize", -1, "&Auto-size/center"},
    {"mnuTableMove", -1, "&Zoom/rotate/move\tZ"},
    {"mnuSaveTableView", -1, "&Save"},
    {"mnuSaveView", -1, "View &"},
    {"mnuRestoreTableView", -1, "&Restore"},
    {"mnuRestoreView", -1, "View &"},
    {"mnuConfigure", -1, "&Configure ..."},
    {"mnuExit", -1, "E&xit"},
    {"mnuPlayers", -1, "&Players"},
    {"mnuPlayerAdd", -1, "&Add (buy-in)"},
    {"mnuPlayerDelete", -1, "&Remove (cash-out)"},
    {"mnuPlayerMove", -1, "&Move"},
    {"mnuPlayerRename", -1, "Re&name"},
    {"mnuStatus", -1, "&Status boxes"},
    {"mnuStatusView", 0, "Align at &top of window"},
    {"mnuStatusView", 1, "Align at &bottom of window"},
    {"mnuStatusView", 2, "Align at &left-side of window"},
    {"mnuStatusView", 3, "Align at &right-side of window"},
    {"mnuStatusView", 4, "Place &near individual players"},
    {"mnuSizeStatusbox", -1, "&Size"},
    {"mnuStatusboxSize", 0, "&Extra small"},
    {"mnuStatusboxSize", 1, "&Small"},
    {"mnuStatusboxSize", 2, "&Medium"},
    {"mnuStatusboxSize", 3, "&Large"},
    {"mnuAction", -1, "&Action"},
    {"mnuRollDice", -1, "&Roll the dice (right mouse button)"},
    {"mnuPassDice", -1, "Pa&ss the dice\tP"},
    {"mnuDiceRollFiles", -1, "&Dice Roll Files ..."},
    {"mnuAutoPlay", -1, "Auto-&Play ..."},
    {"mnuAutoBet", -1, "Auto-&Bet ..."},
    {"mnuBuyPlaceBet", -1, "B&uy the Place bet"},
    {"mnuCallBetOn", -1, "Call bet O&N"},
    {"mnuCallAllBetsOn", -1, "Call &all bets ON"},
    {"mnuCallBetOff", -1, "Call bet O&FF"},
    {"mnuCallAllBetsOff", -1, "Call a&ll bets OFF"},
    {"mnuRemoveBet", -1, "Re&move bet"},
    {"mnuRemoveAllBets", -1, "Remo&ve all bets"},
    {"mnuFlashBets", -1, "Flas&h bets\tSpace bar"},
    {"mnuKeyInBetAmounts", -1, "&Key-in bet amounts"},
    {"mnuDisplayBetAmounts", -1, "D&isplay bets as numbers"},
    {"mnuRollYourOwnNumbers", -1, "Roll your o&wn numbers"},
    {"mnuDisplayPropBets", -1, "Display &center prop bets\tC"},
    {"mnuStatistics", -1, "&Statistics"},
    {"mnuSessionsLog", -1, "&Sessions Log ..."},
    {"mnuEventsLog", -1, "E&vents Log ..."},
    {"mnuSummary", -1, "S&ummary ..."},
    {"mnuHands", -1, "&Hands ..."},
    {"mnuBankroll", -1, "&Bankroll ..."},
    {"mnuRollTotals", -1, "Roll &Totals ..."},
    {"mnuRollFreqs", -1, "Roll &Frequencies ..."},
    {"mnuBetResults", -1, "Bet R&esults ..."},
    {"mnuBetTrends", -1, "Bet T&rends ..."},
    {"mnuCheckStacks", -1, "&CheckStacks ..."},
    {"mnuHelp", -1, "&Help"},
    {"mnuContents", -1, "&Contents ..."},
    {"mnuAboutCraps", -1, "&About Kestrova ..."},
};

// Captions given for the other languages.
const GivenCaption kGivenCaptions[] = {
    {1, "mnuGame", -1, "&Juego"},
    {2, "mnuGame", -1, "&Spiel"},
    {3, "mnuGame", -1, "&Jeu"},
    {4, "mnuGame", -1, "&Oyun"},
    {5, "mnuGame", -1, "&Gioco"},
    {1, "mnuHotKeys", -1, "&Hot-Keys (teclas de acceso rápido) ..."},
    {2, "mnuHotKeys", -1, "&Hot-Keys ..."},
    {3, "mnuHotKeys", -1, "&Hot-Keys (touches d'accès rapide) ..."},
    {4, "mnuHotKeys", -1, "&Hot-Keys (k&isayol tuslari) ..."},
    {5, "mnuHotKeys", -1, "&Hot-Keys ..."},
    {1, "mnuSaveView", -1, "Ver &"},
    {2, "mnuSaveView", -1, "Aussicht &"},
    {3, "mnuSaveView", -1, "Découvre &"},
    {4, "mnuSaveView", -1, "Görünüm &"},
    {5, "mnuSaveView", -1, "Vista &"},
    {1, "mnuPlayerAdd", -1, "&Añadir"},
    {2, "mnuPlayerAdd", -1, "&Hinzufügen (buy-in)"},
    {3, "mnuPlayerAdd", -1, "&Ajouter (acheter en)"},
    {4, "mnuPlayerAdd", -1, "&Eklemek"},
    {5, "mnuPlayerAdd", -1, "&Aggiungi (buy-in)"},
    {1, "mnuStatusView", 0, "Alinear en la parte &superior de la ventana"},
    {2, "mnuStatusView", 0, "Richten am &oben fenster aus"},
    {3, "mnuStatusView", 0, "Aligner en haut de la fenêtre"},
    {4, "mnuStatusView", 0, "Pencerenin &üstündeki hizala"},
    {5, "mnuStatusView", 0, "Allineare in &cima alla finestra"},
    {1, "mnuRollDice", -1, "&Tira los dados (botón derecho del mouse)"},
    {2, "mnuRollDice", -1, "&Rollen die würfel (rechte maustaste)"},
    {3, "mnuRollDice", -1, "&Lancer les dés (bouton droit de la souris)"},
    {4, "mnuRollDice", -1, "&Zar atmak (sag fare tusu)"},
    {5, "mnuRollDice", -1, "&Tira i dadi (tasto destro del mouse)"},
    {1, "mnuCallBetOn", -1, "Llame a la apuesta O&N"},
    {2, "mnuCallBetOn", -1, "Rufen die wette O&N"},
    {3, "mnuCallBetOn", -1, "Appel Bet ON"},
    {4, "mnuCallBetOn", -1, "Bahis her zaman çalisir"},
    {5, "mnuCallBetOn", -1, "Chiama scommessa &ON"},
    {1, "mnuFlashBets", -1, "Destelle las apuestas\tSpace bar"},
    {2, "mnuFlashBets", -1, "&Blitz wetten\tSpace bar"},
    {3, "mnuFlashBets", -1, "&Flash les paris\tSpace bar"},
    {4, "mnuFlashBets", -1, "&Yanip sönen bahisler\tSpace bar"},
    {5, "mnuFlashBets", -1, "Scommesse  lampeggiare\tBarra spaziatrice"},
    {1, "mnuBankroll", -1, "&Bankroll ..."},
    {2, "mnuBankroll", -1, "&Bankroll ..."},
    {3, "mnuBankroll", -1, "&Bankroll ..."},
    {4, "mnuBankroll", -1, "&Hazir Para ..."},
    {5, "mnuBankroll", -1, "&Bankroll ..."},
    {1, "mnuAboutCraps", -1, "&Acerca de Kestrova ..."},
    {2, "mnuAboutCraps", -1, "&Über Kestrova ..."},
    {3, "mnuAboutCraps", -1, "&À propos de Kestrova ..."},
    {4, "mnuAboutCraps", -1, "&Kestrova hakkinda ..."},
    {5, "mnuAboutCraps", -1, "Info su &Kestrova ..."},
    {1, "mnuAutoPlay", -1, "Auto-&Juego"},
};

// Returns the start of the key hint for a view family. The empty result for other items doubles as
// the test of whether an item is a view family at all, which ExpandedEnglish, FindGiven and
// GivenTranslationsAreExact rely on.
std::string_view ViewHint(std::string_view item) {
    if (item == "mnuSaveView") return "Shift+";
    if (item == "mnuRestoreView") return "Ctrl+";
    return {};
}

// The English list with the view families written out, as the menus get it.
std::vector<std::pair<std::pair<std::string_view, int>, std::string>> ExpandedEnglish() {
    // Written out by hand without calling ViewCaption, so the English comparison does not depend
    // on the function it helps to check. The 64 rows become 82 entries: 62 single items and two
    // families of ten.
    std::vector<std::pair<std::pair<std::string_view, int>, std::string>> list;
    for (const ExpectedCaption& row : kEnglishCaptions) {
        const std::string_view hint = ViewHint(row.item);
        if (hint.empty()) {
            list.push_back({{row.item, row.index}, std::string(row.caption)});
            continue;
        }
        for (int i = 0; i <= 9; ++i) {  // views 0 to 9
            const std::string digit(1, static_cast<char>('0' + i));
            // The digit is used twice, as access key and in the hint: "View &" with digit 3 and
            // "Ctrl+" becomes "View &3", a TAB and "Ctrl+3".
            list.push_back({{row.item, i},
                            std::string(row.caption) + digit + "\t" + std::string(hint) + digit});
        }
    }
    return list;
}

// Returns a pointer into kGivenCaptions, or nullptr when the caption is not given and must follow
// the rules. English has no rows there, so it always gets nullptr.
const GivenCaption* FindGiven(LanguageId language, std::string_view item, int index) {
    for (const GivenCaption& given : kGivenCaptions) {
        // A view family matches on language and name alone, because its row has index -1 while
        // callers ask for views 0 to 9. Other items must match the index too, so a row for
        // mnuStatusView 0 does not excuse mnuStatusView 1.
        if (given.language == language && given.item == item &&
            (given.index == index || ViewHint(item) != "")) {
            return &given;
        }
    }
    return nullptr;
}

// The key hint after a TAB, "" when there is none.
std::string_view KeyHint(std::string_view caption) {
    // The result is a view into the caption passed in, so that string must outlive it. "Flas&h
    // bets" with its TAB and "Space bar" gives "Space bar".
    const std::size_t tab = caption.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : caption.substr(tab + 1);
}

TEST(MenuCaptions, EnglishCaptionsInMenuOrder) {
    const auto expected = ExpandedEnglish();
    const std::vector<MenuCaption> actual = MenuCaptions(kEnglish);
    // Has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].item, expected[i].first.first);
        EXPECT_EQ(actual[i].index, expected[i].first.second);
        EXPECT_EQ(actual[i].caption, expected[i].second);
        // The lookup of a single item must agree with the list, because both are ways to the same
        // caption.
        EXPECT_EQ(MenuCaptionOf(kEnglish, actual[i].item, actual[i].index), expected[i].second);
    }
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuRestoreView", 3), "View &3\tCtrl+3");
}

TEST(MenuCaptions, GivenTranslationsAreExact) {
    for (const GivenCaption& given : kGivenCaptions) {
        const std::string_view hint = ViewHint(given.item);
        if (hint.empty()) {
            EXPECT_EQ(MenuCaptionOf(given.language, given.item, given.index), given.caption)
                << given.language << " " << given.item;
        } else {
            for (int i = 0; i < kViewCount; ++i) {
                // The given word is turned into a full caption by ViewCaption, so this proves that
                // the right word and hint are used. The exact form of the result is fixed by the
                // literal captions in the English and Turkish view tests.
                EXPECT_EQ(MenuCaptionOf(given.language, given.item, i),
                          ViewCaption(given.caption, i, hint));
            }
        }
    }
}

// Every item in every translated language has a caption that keeps the rules of the
// English one; captions given as they stand are checked above instead.
TEST(MenuCaptions, TranslationsKeepTheRules) {
    const auto english = ExpandedEnglish();
    for (LanguageId language : kTranslated) {
        const std::vector<MenuCaption> captions = MenuCaptions(language);
        ASSERT_EQ(captions.size(), english.size()) << language;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const MenuCaption& c = captions[i];
            const std::string& en = english[i].second;
            SCOPED_TRACE("language " + std::to_string(language) + ", " + std::string(c.item) + "(" +
                         std::to_string(c.index) + "): " + c.caption);
            // A translated list must have the same items in the same order as the English one. The
            // comparisons below depend on it, as they pair the captions by position.
            EXPECT_EQ(c.item, english[i].first.first);
            EXPECT_EQ(c.index, english[i].first.second);
            EXPECT_EQ(CharacterFault(c.caption, language == kTurkish), "");
            EXPECT_EQ(MenuCaptionOf(language, c.item, c.index), c.caption);
            // Given captions leave here, after the checks on order, characters and lookup but
            // before the rules on form. Some would break those: French "Appel Bet ON" has no
            // access key, Spanish "Auto-&Juego" lacks the " ..." ending, and the Italian caption
            // of mnuFlashBets translates the key hint.
            if (FindGiven(language, c.item, c.index) != nullptr) continue;
            EXPECT_FALSE(c.caption.empty());
            EXPECT_EQ(HasAccessKey(c.caption), HasAccessKey(en));
            // Compares the number of marks as well, since HasAccessKey alone would not tell one
            // mark from two.
            EXPECT_EQ(std::count(c.caption.begin(), c.caption.end(), '&'),
                      std::count(en.begin(), en.end(), '&'));
            // The key names after the TAB stay as they are in English, so "Space bar" or "Ctrl+3"
            // must not be translated in these captions.
            EXPECT_EQ(KeyHint(c.caption), KeyHint(en));
            EXPECT_EQ(c.caption.find("  "), std::string::npos);
            EXPECT_EQ(c.caption.front() != ' ' && c.caption.back() != ' ', true);
            // The blank before the dots belongs to the ending. The check works both ways: a
            // translation may neither lose the dots nor add them.
            const bool dots = en.ends_with(" ...");
            EXPECT_EQ(c.caption.ends_with(" ..."), dots);
        }
    }
}

// The items of each menu and submenu, which must not share an access key.
struct Submenu {
    // Appears only in the failure message. It is not looked up as an item, which is why the top
    // level can be called "menu bar".
    std::string_view menu;
    std::vector<std::pair<std::string_view, int>> items;
};

const std::vector<Submenu>& Submenus() {
    // Built on the first call and kept, so the returned reference stays valid. An item that opens
    // a submenu is listed in its parent menu and also names its own entry, like mnuTablePosition,
    // because its key competes with its neighbours and not with its children.
    static const std::vector<Submenu> submenus = {
        {"menu bar",
         {{"mnuGame", -1},
          {"mnuPlayers", -1},
          {"mnuAction", -1},
          {"mnuStatistics", -1},
          {"mnuHelp", -1}}},
        {"mnuGame",
         {{"mnuNew", -1},
          {"mnuOpen", -1},
          {"mnuSave", -1},
          {"mnuSaveAs", -1},
          {"mnuShowPath", -1},
          {"mnuHotKeys", -1},
          {"mnuTablePosition", -1},
          {"mnuConfigure", -1},
          {"mnuExit", -1}}},
        {"mnuTablePosition",
         {{"mnuAutoSize", -1},
          {"mnuTableMove", -1},
          {"mnuSaveTableView", -1},
          {"mnuRestoreTableView", -1}}},
        {"mnuPlayers",
         {{"mnuPlayerAdd", -1},
          {"mnuPlayerDelete", -1},
          {"mnuPlayerMove", -1},
          {"mnuPlayerRename", -1},
          {"mnuStatus", -1}}},
        {"mnuStatus",
         {{"mnuStatusView", 0},
          {"mnuStatusView", 1},
          {"mnuStatusView", 2},
          {"mnuStatusView", 3},
          {"mnuStatusView", 4},
          {"mnuSizeStatusbox", -1}}},
        {"mnuSizeStatusbox",
         {{"mnuStatusboxSize", 0},
          {"mnuStatusboxSize", 1},
          {"mnuStatusboxSize", 2},
          {"mnuStatusboxSize", 3}}},
        {"mnuAction",
         {{"mnuRollDice", -1},
          {"mnuPassDice", -1},
          {"mnuDiceRollFiles", -1},
          {"mnuAutoPlay", -1},
          {"mnuAutoBet", -1},
          {"mnuBuyPlaceBet", -1},
          {"mnuCallBetOn", -1},
          {"mnuCallAllBetsOn", -1},
          {"mnuCallBetOff", -1},
          {"mnuCallAllBetsOff", -1},
          {"mnuRemoveBet", -1},
          {"mnuRemoveAllBets", -1},
          {"mnuFlashBets", -1},
          {"mnuKeyInBetAmounts", -1},
          {"mnuDisplayBetAmounts", -1},
          {"mnuRollYourOwnNumbers", -1},
          {"mnuDisplayPropBets", -1}}},
        {"mnuStatistics",
         {{"mnuSessionsLog", -1},
          {"mnuEventsLog", -1},
          {"mnuSummary", -1},
          {"mnuHands", -1},
          {"mnuBankroll", -1},
          {"mnuRollTotals", -1},
          {"mnuRollFreqs", -1},
          {"mnuBetResults", -1},
          {"mnuBetTrends", -1},
          {"mnuCheckStacks", -1}}},
        {"mnuHelp", {{"mnuContents", -1}, {"mnuAboutCraps", -1}}},
    };
    return submenus;
}

// The character after the first access key mark, ASCII letters in lower case; "" when
// the caption has none.
std::string AccessKey(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    // A mark at the very end has no character after it and counts as no key, which also keeps the
    // read of the next byte inside the caption.
    if (amp == std::string_view::npos || amp + 1 >= caption.size()) return {};
    // Made unsigned because plain char may be signed, and a byte such as 0xC3 would then be
    // negative and fail the comparisons below.
    const auto lead = static_cast<unsigned char>(caption[amp + 1]);
    std::size_t length = 1;
    // The first byte of a UTF-8 character tells its length, tested from the longest down. In
    // "&Über" the byte after the mark is 0xC3, so two bytes are taken and the key is the whole
    // "Ü". Taking one byte would make different accented letters look like the same key.
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    std::string key(caption.substr(amp + 1, length));
    // Adding 32 turns an ASCII capital into its small letter, 'A' (65) into 'a' (97), so "&Save"
    // and "&size" would count as a clash.
    if (length == 1 && key[0] >= 'A' && key[0] <= 'Z') key[0] = static_cast<char>(key[0] + 32);
    return key;
}

// No two items of one menu share an access key, unless both captions are given as
// they stand.
TEST(MenuCaptions, AccessKeysDifferWithinEachMenu) {
    // Submenus leaves the view families out, so their 20 items are added here. The lists hold 62
    // items, and 20 + 62 = 82 must equal the length of the English list; a new menu item that is
    // not entered in Submenus fails this check instead of going untested.
    std::size_t listed = 2 * 10;  // the two families of views 0 to 9 have their digits as keys
    for (const Submenu& submenu : Submenus()) listed += submenu.items.size();
    ASSERT_EQ(listed, MenuCaptions(kEnglish).size());
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        for (const Submenu& submenu : Submenus()) {
            // Starts empty for each menu, so the same key may be used in two different menus, as
            // "&Save" is in mnuGame and mnuTablePosition.
            std::map<std::string, std::pair<std::string_view, int>> seen;
            for (const auto& [item, index] : submenu.items) {
                const std::string caption = MenuCaptionOf(language, item, index);
                // MenuCaptionOf gives "" for an item it does not know, so a misspelt name in
                // Submenus stops the test here.
                ASSERT_FALSE(caption.empty()) << item;
                const std::string key = AccessKey(caption);
                // Captions without a mark must be skipped, or two of them would meet under the
                // empty key and be reported as a clash.
                if (key.empty()) continue;
                // When the key is already present, insert leaves the map unchanged and returns the
                // earlier entry, so it names the item that had the key first. The failure message
                // and the check below both use that item.
                const auto [it, fresh] = seen.insert({key, {item, index}});
                if (fresh) continue;
                const bool both_given =
                    FindGiven(language, item, index) != nullptr &&
                    FindGiven(language, it->second.first, it->second.second) != nullptr;
                EXPECT_TRUE(both_given)
                    << "language " << language << ", " << submenu.menu << ": " << it->second.first
                    << " and " << item << " share '" << key << "'";
            }
        }
    }
}

TEST(MenuCaptions, TurkishViewsCarryTheDigitAndKeyHint) {
    EXPECT_EQ(MenuCaptionOf(kTurkish, "mnuGame"), "&Oyun");
    EXPECT_EQ(MenuCaptionOf(kTurkish, "mnuSaveView", 7), "Görünüm &7\tShift+7");
}

// Covers languages outside the list, then names and indexes that do not exist. An index has to fit
// the item: mnuGame has none, so 0 finds nothing; mnuStatusView has 0 to 4, so 5 and -1 fail; the
// views run from 0 to 9, so 10 and -1 fail.
TEST(MenuCaptions, OtherLanguagesAndUnknownItemsGiveNothing) {
    for (LanguageId language : {-1, 6, 9, INT32_MIN, INT32_MAX}) {
        EXPECT_TRUE(MenuCaptions(language).empty()) << language;
        EXPECT_EQ(MenuCaptionOf(language, "mnuGame"), "");
    }
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuNothing"), "");
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuGame", 0), "");
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuStatusView", 5), "");
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuStatusView", -1), "");
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuSaveView", 10), "");
    EXPECT_EQ(MenuCaptionOf(kEnglish, "mnuSaveView", -1), "");
    // ViewCaption refuses the index itself, so a two-digit view cannot produce a caption such as
    // "View &10".
    EXPECT_EQ(ViewCaption("View &", 10, "Ctrl+"), "");
}

// The main window applies the list item by item; a stand-in menu shows what a
// language change, a repeat and a language outside 0..5 leave on the menus.
TEST(MenuCaptions, LanguageChangeAppliedToMenus) {
    std::map<std::pair<std::string, int>, std::string> menus;
    auto apply = [&menus](LanguageId language) {
        for (const MenuCaption& c : MenuCaptions(language)) {
            // The key holds its own copy of the name, so it does not depend on the list, which is
            // gone after the loop.
            menus[{std::string(c.item), c.index}] = c.caption;
        }
    };
    apply(kTurkish);
    const auto turkish = menus;
    // As many entries as list items means that no two items share a name and index, which would
    // make one caption overwrite another.
    EXPECT_EQ(turkish.size(), ExpandedEnglish().size());
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    EXPECT_EQ((menus[{"mnuGame", -1}]), "&Oyun");
    apply(kTurkish);
    EXPECT_EQ(menus, turkish);
    // The list for language 9 is empty, so nothing is written and the menus stay in Turkish.
    apply(9);
    EXPECT_EQ(menus, turkish);
    apply(kEnglish);
    for (const auto& [key, caption] : ExpandedEnglish()) {
        EXPECT_EQ((menus[{std::string(key.first), key.second}]), caption);
    }
    // Looking up a missing key with [] would add an entry, so the unchanged size shows that
    // English wrote and found exactly the keys Turkish had used.
    EXPECT_EQ(menus.size(), turkish.size());
}

}  // namespace
}  // namespace kv
