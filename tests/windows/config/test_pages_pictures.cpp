// The Checks/Dice, Colors, Sound and Misc tabs rendered to pictures at the small and
// large font sizes (kept in the temporary folder to be looked at), with the checks that
// hold at every size: every control inside its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRadioButton>

#include <map>
#include <string>

#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/misc_page.h"
#include "config/style_picker.h"
#include "config/table_colours.h"
#include "config_window_fixture.h"

namespace kv::test {
namespace {

class PagesPicturesTest : public ConfigWindowTest,
                          public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PagesPicturesTest, EveryControlStaysOnItsPage) {
    const auto [tab, points] = GetParam();
    SetTableBlueJeans();
    gs().ColorTable(46) = Rgb(122, 182, 255);
    gs().ColorTable(47) = Rgb(221, 221, 221);
    gs().BaseFontSize = points;
    gs().DiceStyle = 3;
    gs().CheckStyle = 4;
    gs().RollsPerHour = Money::FromWhole(120);
    window->resize(static_cast<int>(9672 / 15.0 * points / 9.0),
                   static_cast<int>(points * 2.1 * 25 + 120));
    Open(tab);
    QApplication::processEvents();
    EXPECT_EQ(LastErrorText(), "");
    QWidget* page = window->stack->currentWidget();
    for (QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(page) || control->objectName().isEmpty()) continue;
        const QRect r = control->geometry();
        EXPECT_TRUE(page->rect().contains(r))
            << control->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
            << r.width() << "x" << r.height() << " outside " << page->width() << "x"
            << page->height();
    }
    if (tab == kTabColors) {
        // The texture strip ends level with the last row of colour items.
        const QRect strip = window->colors->picTextures->geometry();
        const QRect last = window->colors->optTableColors[45]->geometry();
        EXPECT_EQ(strip.y() + strip.height(), last.y() + last.height());
    }
    if (tab == kTabComps) {
        // The right-hand controls keep their design heights; the list its measured width.
        EXPECT_EQ(window->comps->lblFigureComps->y(), 88);
        EXPECT_EQ(window->comps->chkCompsUseTrueProbs->y(), 232);
        EXPECT_EQ(window->comps->txtCompRate->y(), 264);
    }
    const QString folder = QDir::tempPath() + QStringLiteral("/kv_config_pictures");
    QDir().mkpath(folder);
    EXPECT_TRUE(
        window->grab().save(folder + QStringLiteral("/page%1_%2pt.png").arg(tab).arg(points)));
    if (tab == kTabChecksDice) {
        // Both lists open, each over the controls under it.
        window->checksDice->picChecksSelected->Toggle();
        EXPECT_TRUE(
            window->grab().save(folder + QStringLiteral("/page0_checklist_%1pt.png").arg(points)));
        window->checksDice->picDiceSelected->Toggle();
        EXPECT_TRUE(
            window->grab().save(folder + QStringLiteral("/page0_dicelist_%1pt.png").arg(points)));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesPicturesTest,
                         ::testing::Combine(::testing::Values(kTabChecksDice, kTabColors, kTabSound,
                                                              kTabMisc, kTabComps),
                                            ::testing::Values(9, 13)));

class PagesRelayoutTest : public ConfigWindowTest {
protected:
    // Every named control of the five pages with its place.
    std::map<std::string, QRect> Places() {
        std::map<std::string, QRect> places;
        for (QWidget* page : std::initializer_list<QWidget*>{
                 window->checksDice, window->colors, window->comps, window->sound, window->misc}) {
            for (QWidget* control : page->findChildren<QWidget*>()) {
                if (!control->objectName().isEmpty())
                    places[control->objectName().toStdString()] = control->geometry();
            }
        }
        return places;
    }
};

TEST_F(PagesRelayoutTest, ChoosingLargeLaysThePagesOutAsOpeningAtLarge) {
    gs().BaseFontSize = 13;
    Open(kTabMisc);
    const auto atLarge = Places();
    window->misc->optFontSize[0]->click();
    EXPECT_EQ(gs().BaseFontSize, 9);
    ASSERT_NE(Places(), atLarge);
    window->misc->optFontSize[2]->click();
    EXPECT_EQ(gs().BaseFontSize, 13);
    const auto after = Places();
    for (const auto& [name, place] : atLarge) {
        const QRect now = after.at(name);
        EXPECT_EQ(now, place) << name << ": " << now.x() << "," << now.y() << " " << now.width()
                              << "x" << now.height() << " against " << place.x() << "," << place.y()
                              << " " << place.width() << "x" << place.height();
    }
}

class PagesStoredValuesTest : public ConfigWindowTest {};

// Values a game file does not check: the pages open, show what they can and keep
// the settings they do not correct.
TEST_F(PagesStoredValuesTest, OutOfRangeSettingsOpenEveryPage) {
    GameState& g = gs();
    g.CheckStyle = 0;
    g.DiceStyle = 9;
    g.DiceAction = 5;
    g.Spotlight = 7;
    g.InfoTips = 9;
    g.RollsPerHour = Money::FromWhole(-3);
    g.StickPersonVoice = -4;
    g.DiceSoundFiles = {"many", "a.dce"};
    g.DiceSound = 99;
    for (int tab : {kTabChecksDice, kTabColors, kTabSound, kTabMisc}) {
        gs().ConfigureTab = tab;
        window->ShowTab();
    }
    Open(kTabColors);
    window->colors->mnuSetTable[3]->trigger();
    EXPECT_EQ(g.DiceAction, 5);
    EXPECT_EQ(g.InfoTips, 9);
    EXPECT_EQ(g.DiceSound, 0);
    EXPECT_EQ(g.StickPersonVoice, 0);
    EXPECT_EQ(g.RollsPerHour, Money::FromWhole(-3));
    EXPECT_EQ(window->checksDice->txtRollsPerHour->text(), "");
    EXPECT_EQ(window->misc->cmbInfoTips->currentIndex(), -1);
    for (QRadioButton* option : window->checksDice->optDiceAction)
        EXPECT_FALSE(option->isChecked());
}

}  // namespace
}  // namespace kv::test
