// The Colors tab driven offscreen: the Ctrl-linked sliders and their one table draw at
// the end of a drag, the palette, the samples, the texture strip, the spotlight and the
// eight looks of its menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "config/colors_page.h"
#include "config/colors_page_math.h"
#include "config/table_colours.h"
#include "config/table_presets.h"
#include "config_window_fixture.h"
#include "ports/recording_ports.h"
#include "state/defaults.h"
#include "ui/color_palette.h"

namespace kv::test {
namespace {

class ColorsPageTest : public ConfigWindowTest {
protected:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        auto input = std::make_unique<RecordingInputPort>();
        keys = input.get();
        ports().SetInput(std::move(input));
        hooks().DrawTable = [this] { ++tableDraws; };
        SetTableBlueJeans();
        Open(kTabColors);
        page = window->colors;
        tableDraws = 0;
    }
    void TearDown() override {
        ports().SetInput(nullptr);
        ConfigWindowTest::TearDown();
    }
    // Drags slider k's thumb through the positions and lets it go.
    void Drag(int k, std::initializer_list<int> positions) {
        QScrollBar* bar = page->hsbColor[static_cast<std::size_t>(k)];
        bar->setSliderDown(true);
        for (int p : positions) bar->setSliderPosition(p);
        bar->setSliderDown(false);
    }
    std::array<int, 3> Sliders() const {
        return {page->hsbColor[0]->value(), page->hsbColor[1]->value(), page->hsbColor[2]->value()};
    }
    QPoint Centre(const QWidget* w) const { return w->geometry().center(); }

    RecordingInputPort* keys = nullptr;
    ColorsPage* page = nullptr;
    int tableDraws = 0;
};

TEST_F(ColorsPageTest, OpeningSelectsFeltInsideAndDrawsNoTable) {
    EXPECT_EQ(page->SelectedColorItem(), 48);
    EXPECT_TRUE(page->optTableColors[48]->isChecked());
    const std::int32_t felt = gs().ColorTable(48);
    EXPECT_EQ(Sliders(),
              (std::array<int, 3>{felt & 0xFF, (felt >> 8) & 0xFF, (felt >> 16) & 0xFF}));
    EXPECT_EQ(page->lblRGB->text(), QStringLiteral("Red 0   Green 56   Blue 128"));
    EXPECT_TRUE(page->optSpotlight[static_cast<std::size_t>(gs().Spotlight)]->isChecked());
    // Selecting another item loads the sliders without writing a colour or drawing.
    page->optTableColors[13]->click();
    EXPECT_EQ(tableDraws, 0);
    EXPECT_EQ(gs().ColorTable(48), felt);
}

TEST_F(ColorsPageTest, ACtrlDragMovesAllThreeAndDrawsTheTableOnceAtRelease) {
    gs().ColorTable(13) = Rgb(240, 100, 10);
    page->optTableColors[13]->click();
    keys->Press(Key::Control);
    QScrollBar* green = page->hsbColor[1];
    green->setSliderDown(true);
    for (int p = 101; p <= 130; ++p) green->setSliderPosition(p);
    EXPECT_EQ(tableDraws, 0) << "no table while the thumb is dragged";
    EXPECT_EQ(gs().ColorTable(13), Rgb(255, 130, 40)) << "the page follows the thumb";
    green->setSliderDown(false);
    EXPECT_EQ(tableDraws, 1);
    EXPECT_EQ(Sliders(), (std::array<int, 3>{255, 130, 40}));
    EXPECT_EQ(gs().ColorTable(13), Rgb(255, 130, 40));
    EXPECT_EQ(page->lblRGB->text(), QStringLiteral("Red 255   Green 130   Blue 40"));
}

TEST_F(ColorsPageTest, ACtrlDragUpAndBackLosesWhatAChannelStoppedAtTheTop) {
    gs().ColorTable(13) = Rgb(240, 100, 10);
    page->optTableColors[13]->click();
    keys->Press(Key::Control);
    Drag(1, {110, 120, 130});
    Drag(1, {120, 110, 100});
    EXPECT_EQ(Sliders(), (std::array<int, 3>{225, 100, 10}));
    EXPECT_EQ(tableDraws, 2);
}

TEST_F(ColorsPageTest, AStepWithoutCtrlMovesOneChannelAndDrawsAtOnce) {
    gs().ColorTable(14) = Rgb(240, 100, 10);
    page->optTableColors[14]->click();
    page->hsbColor[2]->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(gs().ColorTable(14), Rgb(240, 100, 20));
    EXPECT_EQ(tableDraws, 1);
}

TEST_F(ColorsPageTest, AWindowBackgroundReloadsTheWindowsOnlyAtRelease) {
    test::ReloadCounter counter;
    int& reloads = counter.reloads;
    int recolours = 0;
    page->OnWindowColoursChanged([&] { ++recolours; });
    page->optTableColors[46]->click();
    QScrollBar* red = page->hsbColor[0];
    red->setSliderDown(true);
    red->setSliderPosition(10);
    red->setSliderPosition(20);
    EXPECT_EQ(reloads, 0);
    red->setSliderDown(false);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(recolours, 1);
    EXPECT_EQ(gs().ColorTable(46) & 0xFF, 20);
}

// For every colour item: a slider change and a palette click reload the other windows and
// recolour this one for the items above 42 (Fire, hop bets, prop payoffs, both window
// backgrounds, felt inside); a sample click does so for the two window backgrounds only.
// Each of the three draws the table once.
TEST_F(ColorsPageTest, WhichItemsReloadTheWindowsByEveryWayOfTakingAColour) {
    gs().DiceStyle = 2;  // the die items can be chosen
    page->Shown();
    test::ReloadCounter counter;
    int& reloads = counter.reloads;
    int recolours = 0;
    page->OnWindowColoursChanged([&] { ++recolours; });
    const QRadioButton* passline = page->optTableColors[13];
    const QPoint sample(passline->x() - 15, passline->y() + passline->height() / 2);
    QWidget* palette = page->picColorpal;
    const std::function<void()> ways[3] = {
        [&] { page->hsbColor[1]->triggerAction(QAbstractSlider::SliderSingleStepSub); },
        [&] { Press(palette, QPoint(palette->width() / 2, palette->height() / 3)); },
        [&] { Press(page, sample); },
    };
    const char* names[3] = {"slider", "palette", "sample"};
    for (int item = 0; item <= 48; ++item) {
        page->optTableColors[static_cast<std::size_t>(item)]->click();
        ASSERT_EQ(page->SelectedColorItem(), item);
        gs().ColorTable(item) = Rgb(90, 90, 90);  // a slider step has room either way
        page->LoadColorSliders();
        for (int way = 0; way < 3; ++way) {
            reloads = recolours = tableDraws = 0;
            ways[way]();
            const bool expected = way == 2 ? item == 46 || item == 47 : item > 42;
            EXPECT_EQ(reloads, expected ? 1 : 0) << names[way] << " on item " << item;
            EXPECT_EQ(recolours, expected ? 1 : 0) << names[way] << " on item " << item;
            EXPECT_EQ(tableDraws, 1) << names[way] << " on item " << item;
        }
    }
}

// The real mouse on the shown palette takes the colour the page paints under it: every
// pixel along three rows and three columns of the box, so that every edge between two
// cells of the picture, stretched over the box, is crossed on both axes.
TEST_F(ColorsPageTest, ThePaletteGivesTheColourPaintedUnderThePointer) {
    page->optTableColors[20]->click();
    QWidget* box = page->picColorpal;
    const QImage shown = page->grab().toImage();
    const QPoint origin = box->mapTo(page, QPoint(0, 0));
    // The part of the box the page shows.
    const QRect seen = QRect(origin, box->size()).intersected(shown.rect()).translated(-origin);
    ASSERT_GT(seen.width(), 100);
    ASSERT_GT(seen.height(), 100);
    std::vector<QPoint> points;
    for (const int y : {1, seen.height() / 2, seen.bottom()})
        for (int x = 0; x <= seen.right(); ++x) points.emplace_back(x, y);
    for (const int x : {1, seen.width() / 2, seen.right()})
        for (int y = 1; y <= seen.bottom(); ++y) points.emplace_back(x, y);
    int wrong = 0;
    for (const QPoint at : points) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
        const QRgb painted = shown.pixel(origin + at) | 0xFF000000u;
        const std::int32_t set = gs().ColorTable(20);
        const QRgb taken = qRgb(set & 0xFF, (set >> 8) & 0xFF, (set >> 16) & 0xFF);
        if (taken != painted && ++wrong <= 5)
            ADD_FAILURE() << "(" << at.x() << ", " << at.y() << ") shows " << std::hex << painted
                          << ", set " << taken;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(tableDraws, static_cast<int>(points.size()));
    EXPECT_EQ(page->hsbColor[0]->value(), gs().ColorTable(20) & 0xFF);
}

TEST_F(ColorsPageTest, ASampleGivesItsColourToTheSelectedItem) {
    page->optTableColors[20]->click();
    const QRadioButton* passline = page->optTableColors[13];
    Press(page, QPoint(passline->x() - 15, passline->y() + passline->height() / 2));
    EXPECT_EQ(gs().ColorTable(20), gs().ColorTable(13));
    EXPECT_EQ(tableDraws, 1);
    // A click between samples changes nothing and draws nothing.
    const std::int32_t before = gs().ColorTable(20);
    Press(page, QPoint(page->picColorpal->x() - 3, page->height() - 3));
    EXPECT_EQ(gs().ColorTable(20), before);
    EXPECT_EQ(tableDraws, 1);
}

TEST_F(ColorsPageTest, DieSamplesGiveTheColourThePageShowsThere) {
    gs().DiceStyle = 2;
    page->Shown();
    page->optTableColors[30]->click();
    const ColorOptionBoxes boxes = page->OptionBoxes();
    const SamplePoint hard = DieSampleCorner(boxes, 9);
    // The frame of the hardway die is black, its body the hardway colour, a pip its pip colour.
    Press(page, QPoint(hard.x, hard.y + 10));
    EXPECT_EQ(gs().ColorTable(30), 0);
    Press(page, QPoint(hard.x + 16, hard.y + 4));
    EXPECT_EQ(gs().ColorTable(30), gs().ColorTable(9));
    Press(page, QPoint(hard.x + 16, hard.y + 16));
    EXPECT_EQ(gs().ColorTable(30), gs().ColorTable(10));
    // Die 1 and die 2 stand in their 32-pixel squares on the page as shown.
    const QImage shownPage = page->grab().toImage();
    const QRgb background = page->palette().color(QPalette::Window).rgb();
    for (int item : {5, 7}) {
        const SamplePoint corner = DieSampleCorner(boxes, item);
        int plain = 0;
        for (int y = corner.y; y < corner.y + 32; ++y)
            for (int x = corner.x; x < corner.x + 32; ++x)
                plain += shownPage.pixel(x, y) == background ? 1 : 0;
        EXPECT_LT(plain, 32 * 32 / 4) << "die sample of item " << item;
    }
    // Die 1: whatever the page's own drawing shows at the point.
    const SamplePoint die1 = DieSampleCorner(boxes, 5);
    for (QPoint at : {QPoint(die1.x + 16, die1.y + 16), QPoint(die1.x + 5, die1.y + 16)}) {
        const ColorRef shown = page->Surface().GetPixel(at.x(), at.y());
        Press(page, at);
        EXPECT_EQ(gs().ColorTable(30), static_cast<std::int32_t>(shown));
    }
}

TEST_F(ColorsPageTest, TheTextureStripPreviewsAndAClickAppliesTheTile) {
    page->optTableColors[2]->click();  // Rail (int)
    EXPECT_TRUE(page->picTextures->isVisible());
    const int before = gs().Textures(2);
    page->hsbTextures->setValue(9);
    EXPECT_EQ(gs().Textures(2), before) << "moving the bar only previews";
    EXPECT_EQ(tableDraws, 0);
    Press(page->picTextures, QPoint(5, 5));
    EXPECT_EQ(gs().Textures(2), 9);
    EXPECT_EQ(gs().Textures(3), 9);
    EXPECT_EQ(tableDraws, 1);
    // The strip shows the tile as the large sample beside the item shows it, from the
    // strip's top left corner and again every tile width.
    const QImage strip = page->picTextures->grab().toImage();
    const QImage shown = page->grab().toImage();
    const QRadioButton* rail = page->optTableColors[2];
    const int x1 = rail->x() - 61, y1 = rail->y() - 3, h = rail->height() + 5;
    int differing = 0;
    for (int dy = 1; dy < h - 1; ++dy) {
        for (int dx = 1; dx < 55; ++dx) {
            const QRgb sample = shown.pixel(x1 + dx, y1 + dy);
            differing += strip.pixel(dx, dy) != sample ? 1 : 0;
            differing += strip.pixel(dx + 56, dy) != sample ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    page->optTableColors[1]->click();  // Lines: no texture
    EXPECT_FALSE(page->picTextures->isVisible());
    page->optTableColors[48]->click();
    EXPECT_TRUE(page->picTextures->isVisible());
    EXPECT_EQ(page->hsbTextures->value(), gs().Textures(0));
}

TEST_F(ColorsPageTest, FixedPictureDiceDisableTheirColourItems) {
    gs().DiceStyle = 2;
    page->Shown();
    page->optTableColors[6]->click();
    EXPECT_EQ(page->SelectedColorItem(), 6);
    gs().DiceStyle = 1;
    page->Shown();
    for (int i = 5; i <= 8; ++i)
        EXPECT_FALSE(page->optTableColors[static_cast<std::size_t>(i)]->isEnabled()) << i;
    EXPECT_EQ(page->SelectedColorItem(), 0);
}

TEST_F(ColorsPageTest, TheSpotlightDrawsTheTableUnlessTheWindowSetsIt) {
    page->optSpotlight[3]->click();
    EXPECT_EQ(gs().Spotlight, 3);
    EXPECT_EQ(tableDraws, 1);
}

TEST_F(ColorsPageTest, EveryLookDrawsTheTableOnceAndLeavesTheWindowColours) {
    page->optTableColors[2]->click();
    GameState& g = gs();
    g.ColorTable(46) = Rgb(1, 2, 3);
    g.ColorTable(47) = Rgb(4, 5, 6);
    for (int preset = 0; preset < 8; ++preset) {
        SCOPED_TRACE(preset);
        tableDraws = 0;
        page->mnuSetTable[static_cast<std::size_t>(preset)]->trigger();
        EXPECT_EQ(tableDraws, 1);
        EXPECT_EQ(g.ColorTable(46), Rgb(1, 2, 3));
        EXPECT_EQ(g.ColorTable(47), Rgb(4, 5, 6));
        EXPECT_TRUE(page->optSpotlight[static_cast<std::size_t>(g.Spotlight)]->isChecked());
        EXPECT_EQ(page->hsbTextures->value(), g.Textures(2));
        EXPECT_EQ(page->hsbColor[0]->value(), g.ColorTable(2) & 0xFF);
        EXPECT_EQ(page->hsbColor[1]->value(), (g.ColorTable(2) >> 8) & 0xFF);
    }
    // Blue jeans gives the start-up look again.
    std::array<std::int32_t, 49> startUp{};
    SetTableBlueJeans();
    for (int i = 0; i <= 48; ++i) startUp[static_cast<std::size_t>(i)] = g.ColorTable(i);
    page->mnuSetTable[0]->trigger();
    page->mnuSetTable[kPresetBlueJeans]->trigger();
    for (int i = 0; i <= 48; ++i)
        EXPECT_EQ(g.ColorTable(i), startUp[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(g.Spotlight, 1);
}

}  // namespace
}  // namespace kv::test
