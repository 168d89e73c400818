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

// The label cell of a row is blue with its label in white.
TEST_F(AdvantagePageTest, LabelsAreWhiteOnBlue) {
    Open(kTabAdvantage);
    const QImage image = Picture();
    const int rh = window->PayoffRowHeight();
    // The first visible row and the last, LC rows below it.
    for (const int row : {0, page().vsbAdvantage->pageStep()}) {
        SCOPED_TRACE(row);
        const int top = page().vsbAdvantage->y() + row * rh;
        std::set<QRgb> colours;
        for (int y = top; y < top + rh - 2; ++y)
            for (int x = page().lblAdvTitle[0]->x() + 2; x < page().lblAdvTitle[1]->x() - 1; ++x)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        EXPECT_TRUE(colours.count(0x0000FF));
        EXPECT_TRUE(colours.count(0xFFFFFF));
        EXPECT_FALSE(colours.count(0x000000));
    }
}

// The row and column rules are drawn in the text colour of the second background.
TEST_F(AdvantagePageTest, RulesTakeTheTextColourOfTheSecondBackground) {
    gs().Back2TextColor = 0x00FF00;
    Open(kTabAdvantage);
    const QImage image = Picture();
    const int top = page().vsbAdvantage->y();
    const int rh = window->PayoffRowHeight();
    const QPoint points[] = {{page().lblAdvTitle[0]->x() + 20, top + rh - 1},
                             {page().lblAdvTitle[1]->x() + 5, top + 2 * rh - 1},
                             {page().lblAdvTitle[2]->x(), top + 3},
                             {page().lblAdvTitle[5]->x(), top + rh + 3}};
    for (const QPoint& p : points)
        EXPECT_EQ(image.pixel(p) & 0xFFFFFF, 0x00FF00u) << p.x() << ", " << p.y() - top;
}

// In the misc mode each column shows its own figure, centred under its title. Lay 4 with
// true dice is decided on 9 of 36 rolls: 4.00 rolls a decision, and at 120 rolls an hour
// a decision takes 2 minutes.
TEST_F(AdvantagePageTest, MiscColumnsShowTheirOwnFigures) {
    gs().RollsPerHour = Money::FromWhole(120);
    gs().ProbMatrixActive = 0;
    Open(kTabAdvantage);
    page().mnuShowMiscData->trigger();
    const QImage image = Picture();
    const QFontMetrics metrics(page().font());
    const int top = page().vsbAdvantage->y();
    const struct {
        int column;
        QString text;
    } cells[] = {{1, QStringLiteral("4.00")}, {5, QStringLiteral("0:02:00.0")}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.column);
        const QLabel* title = page().lblAdvTitle[static_cast<std::size_t>(cell.column)];
        const int right = cell.column < 5
                              ? page().lblAdvTitle[static_cast<std::size_t>(cell.column) + 1]->x()
                              : page().vsbAdvantage->x();
        int first = right, last = -1;
        for (int y = top; y < top + window->PayoffRowHeight() - 2; ++y)
            for (int x = title->x() + 2; x < right - 1; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, first);
        const int width = metrics.horizontalAdvance(cell.text);
        EXPECT_NEAR(last - first + 1, width, 3);
        EXPECT_NEAR((first + last) / 2.0, title->x() + title->width() / 2, 3);
    }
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
