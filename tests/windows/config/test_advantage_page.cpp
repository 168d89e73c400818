// The Advantage tab: rows scrolled by the bar, the two modes, the zero-outcomes switch,
// colours on a dark background, and a picture of the page to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <set>

#include "config_window_fixture.h"
#include "rules/advantage_table.h"

namespace kv::test {
namespace {

class AdvantagePageTest : public ConfigWindowTest {
public:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        gs().ColorTable(47) = 0xC0C0C0;
        gs().Back2Brightness = 192;
        gs().Back2TextColor = 0;
    }
    AdvantagePage& page() { return *window->advantage; }
    QImage Picture() {
        QImage image(page().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        page().render(&image);
        return image;
    }
    // The pixel colours inside the value cells of the first visible row.
    std::set<QRgb> FirstRowColours(const QImage& image) {
        std::set<QRgb> colours;
        const int top = page().vsbAdvantage->y();
        const int rh = window->PayoffRowHeight();
        const int left = page().lblAdvTitle[1]->x() + 2;
        const int right = page().vsbAdvantage->x() - 2;
        for (int y = top; y < top + rh - 2; ++y)
            for (int x = left; x < right; ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    }
};

TEST_F(AdvantagePageTest, ScrollsFromLayFourToFire) {
    Open(kTabAdvantage);
    QScrollBar* bar = page().vsbAdvantage;
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum() + bar->pageStep(), 93);  // the last row shown is bet 93
    EXPECT_EQ(bar->height() + 1, (bar->pageStep() + 1) * window->PayoffRowHeight());
    EXPECT_EQ(bar->value(), 1);
    bar->setValue(bar->maximum());
    EXPECT_EQ(gs().AdvantageScroll, bar->maximum());
    EXPECT_EQ(AdvantageRowLabel(bar->value() + bar->pageStep()), "Fire");
    // The scroll position comes back when the window opens again.
    window->Load();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(AdvantagePageTest, ModesSwitchTitlesAndNote) {
    Open(kTabAdvantage);
    EXPECT_EQ(page().lblAdvTitle[1]->text(), "EV/Roll");
    EXPECT_FALSE(page().lblAdvTitle[6]->isHidden());
    page().mnuShowMiscData->trigger();
    EXPECT_EQ(gs().ShowMiscData, -1);
    EXPECT_EQ(page().lblAdvTitle[5]->text(), "Time/Dec");
    EXPECT_TRUE(page().lblAdvTitle[6]->isHidden());
    window->Load();  // the stored mode comes back
    EXPECT_TRUE(page().mnuShowMiscData->isChecked());
    EXPECT_EQ(page().lblAdvTitle[1]->text(), "Rolls/Dec");
    page().mnuShowMiscData->trigger();
    EXPECT_FALSE(page().lblAdvTitle[6]->isHidden());
    page().mnuIncludeZeroOutcomes->trigger();
    EXPECT_EQ(gs().CountZeroOutcomes, -1);
}

TEST_F(AdvantagePageTest, ValuesColouredBySignOrContrastOnDark) {
    Open(kTabAdvantage);
    const std::set<QRgb> light = FirstRowColours(Picture());  // Lay 4 loses: negative colour
    EXPECT_TRUE(light.count(0xC0C0C0));
    EXPECT_TRUE(light.count(GameColour(gs().NegativeColor).rgb() & 0xFFFFFF) ||
                std::any_of(light.begin(), light.end(),
                            [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 60; }));
    gs().ColorTable(47) = 0x202020;
    gs().Back2Brightness = 32;
    gs().Back2TextColor = 0xFFFFFF;
    const std::set<QRgb> dark = FirstRowColours(Picture());
    for (QRgb c : dark) EXPECT_FALSE(qRed(c) > 150 && qGreen(c) < 60) << std::hex << c;
    EXPECT_TRUE(dark.count(0xFFFFFF));
}

// The table's frame at its pixels: a black outline from (left of the "Bet" title, top - 1)
// to (the bar's right edge, top + (LC + 1) x RH - 1), both corners included, and a
// sunken bevel two pixels deep right outside it.
TEST_F(AdvantagePageTest, FrameAndBevelAtTheirPixels) {
    Open(kTabAdvantage);
    const QImage image = Picture();
    const int top = page().vsbAdvantage->y();
    const int left = page().lblAdvTitle[0]->x();
    const int right = page().vsbAdvantage->x() + page().vsbAdvantage->width();
    const int bottom = top + (page().vsbAdvantage->pageStep() + 1) * window->PayoffRowHeight() - 1;
    const int midX = left + 30, midY = top + 5;
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    // clang-format off
    const Pixel pixels[] = {
        {left, midY, 0x000000},      {right, midY, 0x000000},      {midX, top - 1, 0x000000},
        {midX, bottom, 0x000000},    {left - 1, midY, 0x808080},   {left - 2, midY, 0x808080},
        {midX, top - 2, 0x808080},   {midX, top - 3, 0x808080},    {right + 1, midY, 0xFFFFFF},
        {right + 2, midY, 0xFFFFFF}, {midX, bottom + 1, 0xFFFFFF}, {midX, bottom + 2, 0xFFFFFF},
        {right, bottom, 0x000000},   {left, top - 1, 0x000000}};
    // clang-format on
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y) & 0xFFFFFF, p.colour) << p.x - left << ", " << p.y - top;
}

TEST_F(AdvantagePageTest, PictureOfThePage) {
    Open(kTabAdvantage);
    const QString folder = QDir::tempPath() + QStringLiteral("/kv_config_pictures");
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/advantage.png")));
    page().mnuShowMiscData->trigger();
    page().vsbAdvantage->setValue(page().vsbAdvantage->maximum());
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/advantage_misc_end.png")));
    for (int tab : {kTabBets, kTabBankroll, kTabComps, kTabChecksDice}) {
        gs().ConfigureTab = tab;
        window->ShowTab();
        if (tab == kTabBets) window->bets->picVigorish->Toggle();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/tab%1.png").arg(tab)));
    }
}

}  // namespace
}  // namespace kv::test
