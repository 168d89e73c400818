/*
 * Checks the logic behind the about box: the spinning die, the key chord that brings up the last
 * error, the language list and the captions. The die tests hand one DieSpin to ClickDie or StepDie
 * and read its fields back, so each click builds on the state left by the one before. The test
 * that chooses languages works on the shared game state and hooks; it resets both first and clears
 * the hooks again at its end.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"
#include "ui/about_box.h"

namespace kv {
namespace {

// A new die has interval 80 and direction 1. The first left click adds 30, the second only flips
// the direction at 110, and the next three take 30 off each time, down to 20. A click at 20 gives
// 30, and a further one leaves it at 30.
TEST(AboutDie, LeftZoneClicksFromTheStart) {
    DieSpin spin;
    const struct {
        int interval, direction;
    } expected[] = {{110, 1}, {110, -1}, {80, -1}, {50, -1}, {20, -1}, {30, -1}, {30, -1}};
    for (const auto& e : expected) {
        EXPECT_TRUE(ClickDie(spin, 40, 40));
        EXPECT_EQ(spin.interval, e.interval);
        EXPECT_EQ(spin.direction, e.direction);
    }
    // The right zone pushes it back towards forward.
    EXPECT_TRUE(ClickDie(spin, 60, 40));
    // 30 + 30 = 60: while the die runs backwards, a right click lengthens the interval and keeps
    // the direction.
    EXPECT_EQ(spin.interval, 60);
    EXPECT_EQ(spin.direction, -1);
}

TEST(AboutDie, ClicksOnTheEdgesChangeNothing) {
    for (const auto& [x, y] : {std::pair{40, 19}, {40, 62}, {31, 40}, {74, 40}, {100, 40}}) {
        // A new die for each point, so that a change made by one click could not hide behind
        // another.
        DieSpin spin;
        EXPECT_FALSE(ClickDie(spin, x, y)) << x << "," << y;
        EXPECT_EQ(spin.interval, 80);
        EXPECT_EQ(spin.direction, 1);
    }
    DieSpin spin;
    EXPECT_TRUE(ClickDie(spin, 53, 40));  // 53 is still the left zone
    EXPECT_EQ(spin.interval, 110);
}

TEST(AboutDie, FramesWrapBothWays) {
    // The frames run from 0 to 15, and the step follows the sign of direction: 15 goes to 0
    // forwards, 0 to 15 backwards.
    DieSpin spin;
    spin.frame = 15;
    StepDie(spin);
    EXPECT_EQ(spin.frame, 0);
    spin.direction = -1;
    StepDie(spin);
    EXPECT_EQ(spin.frame, 15);
}

TEST(AboutKeys, OnlyCtrlAltEWithAnError) {
    // The flags after the key are Ctrl, Alt and Shift, in that order. The last argument is the
    // error text, and an empty one means there is nothing to show.
    EXPECT_TRUE(ShowsLastError('E', true, true, false, "x"));
    EXPECT_FALSE(ShowsLastError('E', true, true, true, "x"));    // Ctrl+Shift+Alt+E
    EXPECT_FALSE(ShowsLastError('E', false, true, false, "x"));  // Alt+E
    EXPECT_FALSE(ShowsLastError('E', true, true, false, ""));
}

TEST(AboutLanguages, ListMapsToLanguageNumbers) {
    ResetGameState();
    hooks() = GameHooks{};
    test::ReloadCounter counter;
    int& reloads = counter.reloads;
    const auto& list = AboutLanguages();
    const struct {
        const char* name;
        int language;
    } entries[] = {{"English", 0},  {"Español", 1},  {"Deutsch", 2},
                   {"Français", 3}, {"Italiano", 5}, {"Türk", 4}};
    for (int entry = 0; entry < 6; ++entry) {
        SCOPED_TRACE(entry);
        // Entry 0 is language 0, so it starts from 3; the others start from 0. Each choice is thus
        // a real change.
        gs().Language = entry == 0 ? 3 : 0;  // another language than the entry's
        EXPECT_EQ(list[static_cast<std::size_t>(entry)].name, entries[entry].name);
        EXPECT_TRUE(ChooseAboutLanguage(entry));
        EXPECT_EQ(gs().Language, entries[entry].language);
    }
    // One reload for each of the six choices. A change of language does not mark the game as
    // changed.
    EXPECT_EQ(reloads, 6);
    EXPECT_EQ(gs().GameChanged, 0);
    // Entries just outside the list are refused, and the language stays at 4, set by the last
    // entry, "Türk".
    for (int entry : {-1, 6}) {
        EXPECT_FALSE(ChooseAboutLanguage(entry));
        EXPECT_EQ(gs().Language, 4);
    }
    hooks() = GameHooks{};
}

TEST(AboutCaptions, ByLanguage) {
    const struct {
        LanguageId language;
        const char* title;
        const char* version;
        const char* ok;
    } cases[] = {
        {0, "About Kestrova", "Pro version 2.4d", "&OK"},
        {1, "Acerca de Kestrova", "Pro versión 2.4d", "&Jugar"},
        {2, "Über Kestrova", "Pro version 2.4d", "&OK"},
        {3, "À Propos de Kestrova", "Pro version 2.4d", "&OK"},
        {4, "Kestrova Hakkinda", "Pro versiyon 2.4d", "&Tamam"},
        {5, "Informazioni su Kestrova", "Versione Pro 2.4d", "&Giocare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const std::optional<AboutCaptions> captions = AboutCaptionsFor(c.language);
        ASSERT_TRUE(captions.has_value());
        EXPECT_EQ(captions->title, c.title);
        EXPECT_EQ(captions->version, c.version);
        EXPECT_EQ(captions->ok, c.ok);
    }
    for (LanguageId language : {-1, 6, 9}) EXPECT_FALSE(AboutCaptionsFor(language).has_value());
    EXPECT_EQ(kAboutVersionText, "Pro version 2.4d");
}

// The list in its order, each name in its own language with its language number.
TEST(AboutCaptions, LanguageList) {
    const struct {
        const char* name;
        LanguageId language;
    } expected[] = {{"English", 0},  {"Español", 1},  {"Deutsch", 2},
                    {"Français", 3}, {"Italiano", 5}, {"Türk", 4}};
    const auto& list = AboutLanguages();
    // Must stop the test on a mismatch, since the loop indexes expected by the size of list.
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].name, expected[i].name) << i;
        EXPECT_EQ(list[i].language, expected[i].language) << i;
    }
}

}  // namespace
}  // namespace kv
