#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/about_box.h"

namespace kv {
namespace {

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
    EXPECT_EQ(spin.interval, 60);
    EXPECT_EQ(spin.direction, -1);
}

TEST(AboutDie, ClicksOnTheEdgesChangeNothing) {
    for (const auto& [x, y] : {std::pair{40, 19}, {40, 62}, {31, 40}, {74, 40}, {100, 40}}) {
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
    DieSpin spin;
    spin.frame = 15;
    StepDie(spin);
    EXPECT_EQ(spin.frame, 0);
    spin.direction = -1;
    StepDie(spin);
    EXPECT_EQ(spin.frame, 15);
}

TEST(AboutKeys, OnlyCtrlAltEWithAnError) {
    EXPECT_TRUE(ShowsLastError('E', true, true, false, "x"));
    EXPECT_FALSE(ShowsLastError('E', true, true, true, "x"));    // Ctrl+Shift+Alt+E
    EXPECT_FALSE(ShowsLastError('E', false, true, false, "x"));  // Alt+E
    EXPECT_FALSE(ShowsLastError('E', true, true, false, ""));
}

TEST(AboutLanguages, ListMapsToLanguageNumbers) {
    ResetGameState();
    hooks() = GameHooks{};
    int reloads = 0;
    hooks().ReloadOpenForms = [&] { ++reloads; };
    const auto& list = AboutLanguages();
    EXPECT_EQ(list[4].name, "Italiano");
    EXPECT_EQ(list[5].name, "Türk");
    EXPECT_TRUE(ChooseAboutLanguage(4));
    EXPECT_EQ(gs().Language, 5);
    EXPECT_TRUE(ChooseAboutLanguage(5));
    EXPECT_EQ(gs().Language, 4);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_FALSE(ChooseAboutLanguage(6));
    EXPECT_EQ(gs().Language, 4);
    hooks() = GameHooks{};
}

TEST(AboutCaptions, ByLanguage) {
    EXPECT_EQ(AboutCaptionsFor(1)->ok, "&Jugar");
    EXPECT_EQ(AboutCaptionsFor(5)->version, "Versione Pro 2.4d");
    EXPECT_EQ(AboutCaptionsFor(4)->title, "Kestrova Hakkinda");
    EXPECT_FALSE(AboutCaptionsFor(6).has_value());
}

}  // namespace
}  // namespace kv
