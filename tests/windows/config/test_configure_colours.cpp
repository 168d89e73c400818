// The configuration window's colours as painted: every control that takes the window's
// colours shows them on screen, on all ten pages, in a light and a dark set, opened with
// the colours and after they change while the window is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "config/bets_page.h"
#include "config/colors_page.h"
#include "config/config_widgets.h"
#include "config/configure_window.h"
#include "config/probability_page.h"
#include "configure_at_size_fixture.h"
#include "painted_colours.h"
#include "state/hooks.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

enum class Back { None, F1, F2 };
enum class Fore { None, T1, T2, Atm };

// A group of controls on one page and the colours they take. "name(a..b)" stands for
// the controls name(a) to name(b).
struct ColourRow {
    int tab;
    std::vector<const char*> names;
    Back back;
    Fore fore;
};

const std::vector<ColourRow>& ColourRows() {
    static const std::vector<ColourRow> rows = {
        {kTabChecksDice, {"picLayout"}, Back::F1, Fore::None},
        {kTabChecksDice,
         {"chkUseCentsSymbol", "chkAutoArrangeChips", "optDiceAction(0..2)", "lblDiceAction",
          "lblSimRollRate"},
         Back::F1,
         Fore::T1},
        {kTabChecksDice, {"lblDenominations"}, Back::None, Fore::T1},
        {kTabColors, {"picColors"}, Back::F1, Fore::None},
        {kTabColors,
         {"optTableColors(0..48)", "frameSpotlight", "optSpotlight(0..3)"},
         Back::F1,
         Fore::T1},
        {kTabColors, {"lblRGB"}, Back::None, Fore::T1},
        {kTabBets, {"picBets"}, Back::F1, Fore::None},
        {kTabBets, {"lblLimitsTitle", "lblDontBar", "lblMaxFireBet"}, Back::None, Fore::T1},
        {kTabBets,
         {"chkAllowPutBets", "chkReturnAbandonedBets", "chkUseBig68", "chkUseMidwayBet",
          "chkUseSpecialPropBets", "chkUseFireBet"},
         Back::F1,
         Fore::T1},
        {kTabBets,
         {"lblMinBet", "lblMaxBet", "lblMinPropBet", "lblOddsAllowed", "Label4",
          "lblOddsCalcMethod", "lblLayBets", "Label17", "Label18", "lblBuyBets", "lbl4and10",
          "lbl5and9", "lbl6and8", "Label23", "Label24", "lblMaxPropBet", "lblMaxOddsBet"},
         Back::None,
         Fore::T2},
        {kTabBets,
         {"picMinMax", "picBar212", "picWorkOnComeout", "picVigorish", "picLayVig", "picBuyVig"},
         Back::F2,
         Fore::None},
        {kTabBets, {"lblWorkingOnComeout", "lblVigorish"}, Back::None, Fore::T2},
        {kTabBets, {"optBarDont(0..1)", "optBuyVig(0..1)", "optLayVig(0..1)"}, Back::F2, Fore::T2},
        {kTabProbability, {"picProbability"}, Back::F1, Fore::None},
        {kTabProbability, {"lblPercentageDice", "lblPrbFileName"}, Back::None, Fore::T1},
        {kTabProbability, {"optProbability(0..3)"}, Back::F1, Fore::T1},
        {kTabProbability, {"picAxis", "picAxisDie1", "picAxisDie2"}, Back::F2, Fore::None},
        {kTabProbability, {"optDie1Axis(0..2)", "optDie2Axis(0..2)"}, Back::F2, Fore::T2},
        {kTabProbability,
         {"lblSE1", "Label42", "lblDie1", "lblSE2", "Label45", "lblDie2"},
         Back::None,
         Fore::T2},
        {kTabBankroll, {"picBankroll"}, Back::F1, Fore::None},
        {kTabBankroll, {"picBankrollStatus", "picATM", "picBankrollNew"}, Back::F2, Fore::None},
        {kTabBankroll, {"chkAllowNegBankroll"}, Back::F1, Fore::T1},
        {kTabBankroll, {"lblForEvery"}, Back::None, Fore::T1},
        {kTabBankroll, {"Line1"}, Back::None, Fore::T2},
        // The amounts themselves take the colour of their sign afterwards.
        {kTabBankroll, {"lblAmountInv", "lblCurrentBR", "lblWonLost"}, Back::None, Fore::T2},
        {kTabBankroll, {"lblATM"}, Back::None, Fore::Atm},
        {kTabBankroll, {"optBankrollInitType(0..2)"}, Back::F2, Fore::T2},
        {kTabComps, {"picComps"}, Back::F1, Fore::None},
        {kTabComps, {"optBaseComps(0..2)", "chkCompsUseTrueProbs"}, Back::F1, Fore::T1},
        {kTabComps, {"lblFigureComps", "lblCompRate", "lblPct"}, Back::None, Fore::T1},
        {kTabComps, {"picCompList"}, Back::F2, Fore::None},
        {kTabComps, {"lblComps"}, Back::None, Fore::T2},
        {kTabAdvantage, {"picAdvantage"}, Back::F1, Fore::None},
        {kTabAdvantage, {"lblAdvTitle(0..6)"}, Back::None, Fore::T1},
        {kTabPayoffs, {"picPayoffs"}, Back::F1, Fore::None},
        {kTabPayoffs,
         {"lblBet", "lblBetPayoff", "lblField", "lblFieldPayoff"},
         Back::None,
         Fore::T1},
        {kTabMisc, {"picMisc"}, Back::F1, Fore::None},
        {kTabMisc,
         {"lblNotices", "lblInfoTips", "lblBasicFontSize", "lblRNG"},
         Back::None,
         Fore::T1},
        {kTabMisc, {"picNotices", "picFontsize", "picRNG"}, Back::F2, Fore::None},
        {kTabMisc,
         {"chkNotify(0..4)", "optFontSize(0..2)", "optSeedRNG(0..1)", "chkReSeed"},
         Back::F2,
         Fore::T2},
        {kTabMisc, {"lblEnteredSeed", "lblLastSeed"}, Back::None, Fore::T2},
        {kTabMisc, {"chkColorPrint", "chkSnapMouse"}, Back::F1, Fore::T1},
        {kTabSound, {"picSound"}, Back::F1, Fore::None},
        {kTabSound, {"chkAutoBetSounds", "chkDisableAllSound"}, Back::F2, Fore::T2},
        {kTabSound, {"lblVolume", "lblMax", "lblMin"}, Back::None, Fore::T2},
    };
    return rows;
}

// The object names a row stands for.
std::vector<QString> Expand(const char* pattern) {
    const QString name = QString::fromLatin1(pattern);
    const int open = name.indexOf(QLatin1String("("));
    if (open < 0) return {name};
    const QString base = name.left(open);
    const QStringList range =
        name.mid(open + 1, name.size() - open - 2).split(QStringLiteral(".."));
    std::vector<QString> names;
    for (int i = range[0].toInt(); i <= range[1].toInt(); ++i)
        names.push_back(QStringLiteral("%1(%2)").arg(base).arg(i));
    return names;
}

struct ColourSet {
    const char* name;
    std::int32_t f1, f2, t1, t2;
    int back2Brightness;
};

// Text colours set apart from every design colour, so that only the routine gives them.
const ColourSet kLight{"light",          Rgb(255, 255, 192), Rgb(192, 255, 192),
                       Rgb(128, 0, 128), Rgb(0, 96, 0),      230};
const ColourSet kDark{"dark", Rgb(0, 0, 96), Rgb(96, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 0),
                      40};

class ConfigureColoursTest : public test::ConfigureAtSizeTest {
protected:
    static void Take(const ColourSet& set) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.ColorTable(47) = set.f2;
        g.Back1TextColor = set.t1;
        g.Back2TextColor = set.t2;
        g.Back2Brightness = set.back2Brightness;
    }
    void ShowPage(int tab) {
        gs().ConfigureTab = tab;
        window->ShowTab();
        QApplication::processEvents();
        pageShot = window->grab().toImage();
    }
    // Every control of the table on every page against the colour set.
    void ExpectPainted(const ColourSet& set, const std::string& when) {
        for (int tab = 0; tab < 10; ++tab) {
            ShowPage(tab);
            QString shot = QStringLiteral("%1_%2_%3")
                               .arg(QString::fromStdString(when))
                               .arg(QLatin1String(set.name));
            SaveWindowShot(shot.arg(tab).replace(QLatin1Char(' '), QLatin1Char('_')));
            for (const ColourRow& row : ColourRows()) {
                if (row.tab != tab) continue;
                for (const char* pattern : row.names) {
                    for (const QString& name : Expand(pattern)) ExpectControl(set, row, name, when);
                }
            }
        }
    }
    void ExpectControl(const ColourSet& set, const ColourRow& row, const QString& name,
                       const std::string& when) {
        const std::string where = when + ", " + set.name + " set, " + name.toStdString();
        QWidget* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << where;
        // A control in a closed drop-down panel shows when its panel opens.
        DropPanel* panel = nullptr;
        QAction* axes = nullptr;
        if (!control->isVisible()) {
            for (QWidget* up = control->parentWidget(); up && !panel; up = up->parentWidget())
                panel = dynamic_cast<DropPanel*>(up);
            if (panel == nullptr) panel = OwningPanel(control);
            if (panel) panel->Toggle();
            // The axis panels of the Probability page show in axis mode.
            else if (row.tab == kTabProbability)
                axes = window->probability->mnuAxes;
            if (axes) axes->trigger();
            QApplication::processEvents();
        }
        ASSERT_TRUE(control->isVisible()) << where;
        const QImage shot = panel || axes ? window->grab().toImage() : pageShot;
        const QColor f1 = GameColour(set.f1), f2 = GameColour(set.f2);
        const QColor t1 = GameColour(set.t1), t2 = GameColour(set.t2);
        QColor back, text;
        switch (row.back) {
            case Back::F1:
                back = f1;
                break;
            case Back::F2:
                back = f2;
                break;
            case Back::None:
                break;
        }
        switch (row.fore) {
            case Fore::T1:
                text = t1;
                break;
            case Fore::T2:
                text = t2;
                break;
            case Fore::Atm:
                text = set.back2Brightness >= 170 ? QColor(0, 0, 255) : t2;
                break;
            case Fore::None:
                break;
        }
        // A transparent label shows the background its text colour is chosen for.
        if (row.back == Back::None) back = row.fore == Fore::T1 ? f1 : f2;
        if (!control->isEnabled()) text = QColor();  // a disabled caption is drawn grey
        const std::string wrong = test::PaintedColoursDiffer(shot, control, back, text);
        EXPECT_TRUE(wrong.empty()) << where << ":" << wrong;
        if (panel) panel->Collapse();
        if (axes) axes->trigger();
    }
    // The drop-down panel of the Bets page that holds a control by its tag.
    DropPanel* OwningPanel(QWidget* control) const {
        const QString tag = control->property("tag").toString();
        if (tag.isEmpty()) return nullptr;
        for (DropPanel* panel : window->findChildren<DropPanel*>())
            if (QString::fromLatin1(panel->Tag()) == tag) return panel;
        return nullptr;
    }
    QImage pageShot;  // the page as shown, its drop-down panels closed
};

TEST_F(ConfigureColoursTest, OpenedInASetEveryControlOfTheTableShowsIt) {
    for (const ColourSet* set : {&kLight, &kDark}) {
        Take(*set);
        OpenTabAt(kTabChecksDice, 9);
        ExpectPainted(*set, "opened");
        window.reset();
    }
}

// The "ATM" title is pure blue from a background-2 brightness of 170 up, and takes the
// background-2 text colour below it, as painted.
TEST_F(ConfigureColoursTest, TheAtmTitleTurnsBlueAtBrightness170) {
    const struct {
        int brightness;
        bool blue;
    } cases[] = {{169, false}, {170, true}, {171, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("brightness " + std::to_string(c.brightness));
        Take(kLight);
        gs().Back2Brightness = c.brightness;
        OpenTabAt(kTabBankroll, 9);
        auto* atm = window->findChild<QLabel*>(QStringLiteral("lblATM"));
        ASSERT_NE(atm, nullptr);
        const QImage shot = atm->grab().toImage();
        int blue = 0, text = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb pixel = shot.pixel(x, y) & 0xFFFFFF;
                if (pixel == 0x0000FF) ++blue;
                if (pixel == 0x006000) ++text;  // kLight's second text colour
            }
        }
        EXPECT_EQ(blue > 0, c.blue);
        EXPECT_EQ(text > 0, !c.blue);
    }
}

TEST_F(ConfigureColoursTest, RecolouredWhileOpenEveryControlOfTheTableShowsTheNewSet) {
    const ColourSet* sets[2][2] = {{&kLight, &kDark}, {&kDark, &kLight}};
    for (const auto& pair : sets) {
        Take(*pair[0]);
        OpenTabAt(kTabChecksDice, 9);
        for (int tab = 0; tab < 10; ++tab) ShowPage(tab);  // every page drawn once in the first set
        Take(*pair[1]);
        window->SetColors();
        ExpectPainted(*pair[1], std::string("after ") + pair[0]->name);
        window.reset();
    }
}

// Every option button and check box on every page, checked and unchecked, shows its
// state under the light and the dark set and under a black one (Forms bg1 black, bg2
// RGB(0, 0, 54)): the ones in the vig panel and the axis panels with those open.
TEST_F(ConfigureColoursTest, EveryOptionAndCheckBoxShowsItsStateUnderEverySet) {
    const ColourSet black{"black", Rgb(0, 0, 0), Rgb(0, 0, 54), Rgb(255, 255, 255),
                          Rgb(255, 255, 255), 12};
    for (const ColourSet* set : {&kLight, &kDark, &black}) {
        Take(*set);
        OpenTabAt(kTabChecksDice, 9);
        auto expect = [&](const std::string& where, QWidget* within = nullptr) {
            for (const std::string& wrong : test::IndicatorsDiffer(window.get(), within))
                ADD_FAILURE() << set->name << " set, " << where << ": " << wrong;
        };
        for (int tab = 0; tab < 10; ++tab) {
            ShowPage(tab);
            expect("tab " + std::to_string(tab));
        }
        ShowPage(kTabBets);
        window->bets->picVigorish->Toggle();
        QApplication::processEvents();
        expect("the vig panel open", window->bets->picVigorish);
        window->bets->picVigorish->Collapse();
        ShowPage(kTabProbability);
        window->probability->mnuAxes->trigger();
        QApplication::processEvents();
        for (const char* axes : {"picAxisDie1", "picAxisDie2"})
            expect(std::string("the axis panel ") + axes,
                   window->findChild<QWidget*>(QLatin1String(axes)));
        window->probability->mnuAxes->trigger();
        window.reset();
    }
}

// The drop-down panels' focus cue is drawn in the system's window-text colour, not in
// the text colour of the second background, under every set.
TEST_F(ConfigureColoursTest, TheDropDownPanelsFocusCueIsInTheSystemTextColour) {
    for (const ColourSet* set : {&kLight, &kDark}) {
        Take(*set);
        OpenTabAt(kTabBets, 9);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        for (DropPanel* panel : {static_cast<DropPanel*>(window->bets->picWorkOnComeout),
                                 static_cast<DropPanel*>(window->bets->picVigorish)}) {
            const std::string where = std::string(set->name) + " set, " + panel->Tag();
            panel->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(panel->hasFocus()) << where;
            const QImage shot = window->grab().toImage();
            const QColor system = QApplication::palette(panel).color(QPalette::WindowText);
            // The cue's left edge: the column x = 8 from y = 8 to the header's height - 10.
            const QPoint origin = panel->mapTo(window.get(), QPoint(0, 0));
            const QRect edge(origin + QPoint(8, 10), QSize(1, panel->HeaderHeight() - 22));
            EXPECT_GT(test::CountColour(shot, edge, system), 0) << where;
            EXPECT_EQ(test::CountColour(shot, edge, GameColour(set->t2)), 0) << where;
        }
        window.reset();
    }
}

// The Bankroll page's three figures: by their sign on a light second background, in its
// text colour on a dark one, opened so and recoloured while open.
TEST_F(ConfigureColoursTest, TheBankrollFiguresTakeTheirSignOrTheTextColour) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.PlayerCount = 1;
    g.InvestedBankroll(1) = Money::FromWhole(2000);
    g.Bankroll(1) = Money::FromWhole(1500);
    g.NegativeColor = Rgb(212, 0, 50);
    g.ConfigurePlayer = 1;
    auto expect = [this, &g](const ColourSet& set, const std::string& when) {
        const QImage shot = window->grab().toImage();
        const bool light = set.back2Brightness >= 170;
        struct Figure {
            const char* name;
            QColor onLight;
        };
        for (const Figure f : {Figure{"lblInvestedBankroll", QColor(0, 0, 255)},
                               Figure{"lblCurrentBankroll", QColor(0, 0, 255)},
                               Figure{"lblNet", GameColour(g.NegativeColor)}}) {
            QWidget* label = window->findChild<QWidget*>(QLatin1String(f.name));
            ASSERT_NE(label, nullptr) << f.name;
            ASSERT_TRUE(label->isVisible()) << f.name;
            const QColor text = light ? f.onLight : GameColour(set.t2);
            const std::string wrong = test::PaintedColoursDiffer(shot, label, QColor(), text);
            EXPECT_TRUE(wrong.empty())
                << when << ", " << set.name << " set, " << f.name << ":" << wrong;
        }
    };
    for (const ColourSet* set : {&kLight, &kDark}) {
        Take(*set);
        OpenTabAt(kTabBankroll, 9);
        expect(*set, "opened");
        const ColourSet& other = set == &kLight ? kDark : kLight;
        Take(other);
        window->SetColors();
        QApplication::processEvents();
        expect(other, "recoloured");
        window.reset();
    }
}

// The menu bar keeps the system's colours under every set.
TEST_F(ConfigureColoursTest, TheMenuBarKeepsTheSystemColours) {
    for (const ColourSet* set : {&kLight, &kDark}) {
        Take(*set);
        OpenTabAt(kTabColors, 9);
        QMenuBar* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QImage shot = window->grab().toImage();
        const QColor system = QApplication::palette(bar).color(QPalette::Window);
        EXPECT_EQ(test::BackgroundAsPainted(shot, bar).rgb(), system.rgb()) << set->name;
        window.reset();
    }
}

// The scroll bars and the drop-down panels' arrows keep the colours of their design: their
// arrow buttons look the same under a dark set as under a light one.
TEST_F(ConfigureColoursTest, TheScrollBarsAndDropDownArrowsKeepTheirDesignColours) {
    // The arrow buttons of every control shown on a page, as painted in the window.
    auto arrows = [this](int tab) {
        OpenTabAt(tab, 9);
        const QImage shot = window->grab().toImage();
        std::vector<QImage> parts;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            QRect part;
            if (auto* bar = qobject_cast<QScrollBar*>(control)) {
                const int side =
                    bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
                part = QRect(0, 0, side, side);  // the first arrow button
            } else if (qobject_cast<QToolButton*>(control) != nullptr) {
                part = control->rect();
            } else {
                continue;
            }
            // Inside the rounded corners, which show the window behind.
            part = part.adjusted(2, 2, -2, -2);
            parts.push_back(shot.copy(part.translated(control->mapTo(window.get(), QPoint(0, 0)))));
        }
        window.reset();
        return parts;
    };
    for (const int tab : {kTabColors, kTabBets, kTabPayoffs, kTabAdvantage}) {
        Take(kLight);
        const std::vector<QImage> light = arrows(tab);
        Take(kDark);
        const std::vector<QImage> dark = arrows(tab);
        ASSERT_FALSE(light.empty()) << "tab " << tab;
        ASSERT_EQ(light.size(), dark.size()) << "tab " << tab;
        for (std::size_t i = 0; i < light.size(); ++i)
            EXPECT_TRUE(light[i] == dark[i]) << "tab " << tab << ", control " << i;
    }
}

// The user's way: Forms bg1 moved to (0, 0, 96) on the Colors page repaints every page,
// the Probability page's grid picture among them.
TEST_F(ConfigureColoursTest, FormsBackgroundOneFromTheColorsPageRepaintsEveryPage) {
    hooks().SetContrastColors = [] {};
    OpenTabAt(kTabProbability, 9);
    ShowPage(kTabColors);
    ColorsPage* page = window->colors;
    page->optTableColors[46]->click();
    const int target[3] = {0, 0, 96};
    for (int k = 0; k < 3; ++k) {
        QScrollBar* bar = page->hsbColor[static_cast<std::size_t>(k)];
        bar->setSliderDown(true);
        bar->setSliderPosition(target[k]);
        bar->setSliderDown(false);
    }
    ASSERT_EQ(gs().ColorTable(46), Rgb(0, 0, 96));
    const QColor f1(0, 0, 96);
    for (int tab = 0; tab < 10; ++tab) {
        ShowPage(tab);
        const QImage shot = window->grab().toImage();
        QWidget* panel = window->findChild<QWidget*>(QString::fromLatin1(std::array{
            "picLayout", "picColors", "picComps", "picSound", "picMisc", "picBankroll", "picBets",
            "picPayoffs", "picProbability", "picAdvantage"}[static_cast<std::size_t>(tab)]));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(test::BackgroundAsPainted(shot, panel).rgb(), f1.rgb()) << "tab " << tab;
    }
}

}  // namespace
}  // namespace kv
