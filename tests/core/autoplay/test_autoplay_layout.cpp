#include <gtest/gtest.h>

#include <string>

#include "autoplay/autoplay_layout.h"
#include "autoplay/autoplay_texts.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

// A font of fixed-width characters.
AutoPlayMetrics Metrics(int lineHeight, int charWidth, int twips = 15) {
    AutoPlayMetrics m;
    m.lineHeight = lineHeight;
    m.textWidth = [charWidth](std::string_view text) { return static_cast<int>(text.size()) * charWidth; };
    m.twipsPerPixelX = m.twipsPerPixelY = twips;
    m.comboHeight = lineHeight + 6;
    m.panelBorder = 2;
    m.playerEntries = 3;
    return m;
}

bool Inside(const LayoutBox& inner, int width, int height) {
    return inner.left >= 0 && inner.top >= 0 && inner.right() <= width && inner.bottom() <= height;
}

class AutoPlayLayoutTest : public FreshGame {};

TEST_F(AutoPlayLayoutTest, TheDesignedMarginsStayAndEverythingElseFollowsTheFont) {
    const AutoPlayCaptions captions = *AutoPlayCaptionsFor(kEnglish);
    for (const int lh : {14, 17, 20}) {
        const AutoPlayMetrics m = Metrics(lh, lh / 2);
        const AutoPlayLayout l = LayOutAutoPlay(captions, m);
        EXPECT_EQ(l.lblPlayer.left, 16);
        EXPECT_EQ(l.lblPlayer.top, 32);
        EXPECT_EQ(l.lstPlayer.top, 72);
        EXPECT_EQ(l.lstPlayer.height, 3 * lh + 4);
        EXPECT_EQ(l.winning[0].top, 8);
        EXPECT_EQ(l.winning[1].top, 8 + lh + 8);
        EXPECT_EQ(l.lstWork.top, 12);
        for (const LayoutBox& b : {l.operators[0], l.operators[1], l.units[0], l.units[1]}) EXPECT_EQ(b.width, 21);
        // The units button overlaps its box by a pixel; the boxes sit on their option rows.
        EXPECT_EQ(l.units[1].left, l.amounts[1].right() - 1);
        EXPECT_EQ(l.amounts[1].top, l.losing[6].top);
        EXPECT_EQ(l.amounts[3].top, l.losing[7].top);
        EXPECT_EQ(l.operators[0].left, l.winning[6].right());
        // Columns one left margin apart, rows one top margin apart, titles 2 px above.
        EXPECT_EQ(l.panels[kLosingPanel].left, l.lblPlayer.right() + 16);
        EXPECT_EQ(l.panels[kAdjustPanel].left, l.panels[kLosingPanel].right() + 16);
        EXPECT_EQ(l.panels[kLosingPanel].top, l.panels[kWinningPanel].bottom() + 32);
        EXPECT_EQ(l.titles[kWorkingPanel].bottom(), l.panels[kWorkingPanel].top - 2);
        EXPECT_EQ(l.innerWidth, l.panels[kAdjustPanel].right() + 16);
        EXPECT_EQ(l.innerHeight, l.panels[kAdjustPanel].bottom() + 32);
        EXPECT_EQ(l.switches[0].top, l.panels[kLosingPanel].top);
        EXPECT_EQ(l.switches[1].top, l.switches[0].bottom() + lh);
        // Two rows of two buttons, 10 px above the panel's inner bottom.
        const int innerHeight = PanelInnerHeight(l.panels[kWorkingPanel], m);
        EXPECT_EQ(l.cmdSelectAll.bottom(), innerHeight - 10);
        EXPECT_EQ(l.cmdYes.bottom(), l.cmdSelectAll.top);
        EXPECT_EQ(l.cmdNo.left, l.cmdYes.right());
        EXPECT_EQ(l.lstWork.bottom(), l.cmdYes.top - 10);
        EXPECT_EQ(l.biases[3].bottom(), PanelInnerHeight(l.panels[kAdjustPanel], m) - 8);
        EXPECT_EQ(l.biases[2].bottom(), l.biases[3].top - 5);
    }
}

TEST_F(AutoPlayLayoutTest, AReloadEndsTheWorkingList5PixelsAboveItsButtons) {
    AutoPlayMetrics m = Metrics(16, 8);
    m.firstLoad = false;
    const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(kEnglish), m);
    EXPECT_EQ(l.lstWork.bottom(), l.cmdYes.top - 5);
}

TEST_F(AutoPlayLayoutTest, DesignedValuesScaleWithTheScreensTwips) {
    const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(kEnglish), Metrics(16, 8, 12));
    EXPECT_EQ(l.lblPlayer.left, 20);
    EXPECT_EQ(l.lblPlayer.top, 40);
    EXPECT_EQ(l.operators[0].width, 26);
}

TEST_F(AutoPlayLayoutTest, EveryOptionStaysInsideItsPanelInEveryLanguage) {
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        const AutoPlayMetrics m = Metrics(16, 8);
        const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(language), m);
        const int w = PanelInnerWidth(l.panels[kWinningPanel], m), h = PanelInnerHeight(l.panels[kWinningPanel], m);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_TRUE(Inside(l.winning[i], w, h)) << language << " win " << i;
            EXPECT_TRUE(Inside(l.losing[i], w, h)) << language << " lose " << i;
        }
        for (const LayoutBox& b : {l.units[0], l.units[1], l.amounts[2], l.amounts[3]})
            EXPECT_TRUE(Inside(b, w, h)) << language;
        const int aw = PanelInnerWidth(l.panels[kAdjustPanel], m), ah = PanelInnerHeight(l.panels[kAdjustPanel], m);
        for (const LayoutBox& b : l.adjustOptions) EXPECT_TRUE(Inside(b, aw, ah)) << language;
        for (const LayoutBox& b : l.biases) EXPECT_TRUE(Inside(b, aw, ah)) << language;
        EXPECT_LT(l.adjustOptions[2].bottom(), l.biases[0].top) << language;
    }
}

TEST_F(AutoPlayLayoutTest, CaptionsInSixLanguages) {
    const AutoPlayCaptions en = *AutoPlayCaptionsFor(kEnglish);
    EXPECT_EQ(en.window, "Auto-Play");
    EXPECT_EQ(en.yes, "&Yes");
    EXPECT_EQ(en.losing[1], "No bet/Take remainder (if any)");
    struct YesNo {
        LanguageId language;
        const char* yes;
        const char* no;
    };
    for (const YesNo c : {YesNo{kSpanish, "&Sí", "&No"}, YesNo{kGerman, "&Ja", "&Nein"}, YesNo{kFrench, "&Oui", "&Non"},
                          YesNo{kTurkish, "&Evet", "&Yok hayir"}, YesNo{kItalian, "&Sì", "&No"}}) {
        const AutoPlayCaptions c2 = *AutoPlayCaptionsFor(c.language);
        EXPECT_EQ(c2.yes, c.yes);
        EXPECT_EQ(c2.no, c.no);
    }
    EXPECT_EQ(AutoPlayCaptionsFor(kFrench)->winning[2], " Same Bet/Take Winnings");
    EXPECT_EQ(AutoPlayCaptionsFor(kTurkish)->help, "Yardim");
    EXPECT_EQ(AutoPlayCaptionsFor(kItalian)->working, "&Lavorando sul Vieni-Fuori Rotolo");
    EXPECT_FALSE(AutoPlayCaptionsFor(6).has_value());
    EXPECT_FALSE(AutoPlayCaptionsFor(-1).has_value());
    EXPECT_EQ(BiasItems(AutoPlayBias::Do)[0], "\"Do\" odds bias: nearest");
    EXPECT_EQ(BiasItems(AutoPlayBias::Dont)[2], "\"Don't\" odds bias: decrease");
    EXPECT_EQ(BiasItems(AutoPlayBias::Lay)[1], "Lay bets bias: increase");
}

TEST_F(AutoPlayLayoutTest, ThePlayerLabel) {
    struct Case {
        int chosen, seated;
        const char* text;
    };
    for (const Case c : {Case{0, 0, "No players present"}, Case{0, 3, "No players selected"},
                         Case{1, 1, "1 player selected"}, Case{1, 3, "1 player selected"},
                         Case{3, 3, "All players selected"}, Case{2, 3, "2 players selected"}})
        EXPECT_EQ(SelectedPlayersText(c.chosen, c.seated), c.text) << c.chosen << "/" << c.seated;
}

}  // namespace
}  // namespace kv::test
