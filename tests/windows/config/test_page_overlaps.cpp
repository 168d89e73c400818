// The first five tabs laid out in the configuration window: each page's controls where its
// layout puts them at the three font sizes, and on the Colors and Misc tabs, in every
// language, no caption over another control and the generator box holding its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>
#include <string>
#include <vector>

#include "caption_fit.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/config_widgets.h"
#include "config/configure_tabs.h"
#include "config/misc_page.h"
#include "config/sound_page.h"
#include "config/style_picker.h"
#include "configure_at_size_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class PageOverlapsTest : public test::ConfigureAtSizeTest {};

// What a control shows: an option's or a check box's circle or box and its caption
// from the left edge; any other control, its whole place.
QRect OverlapsShownPart(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control))
            return {control->pos(),
                    QSize(test::CaptionNeeds(*control, button->text()), control->height())};
    return control->geometry();
}

// The visible controls directly inside `box` show no part over one another.
void ExpectOverlapsClear(QWidget* box, const std::string& where) {
    std::vector<QWidget*> controls;
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(box)) controls.push_back(control);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(OverlapsShownPart(controls[i]).intersects(OverlapsShownPart(controls[j])))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString() << ", " << where;
}

TEST_F(PageOverlapsTest, ColorsAndMiscCaptionsStandClearInEveryLanguage) {
    for (int points : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            const std::string where =
                "language " + std::to_string(language) + " at " + std::to_string(points);
            OpenTabAt(kTabColors, points, language);
            ExpectOverlapsClear(window->Panel(kTabColors), "Colors, " + where);
            window->AltKeyClick(kTabMisc);
            MiscPage& misc = *window->misc;
            for (QWidget* control :
                 misc.picRNG->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(&misc)) continue;
                // Inside its two-pixel bevelled edge.
                EXPECT_TRUE(
                    misc.picRNG->rect().adjusted(2, 2, -2, -2).contains(OverlapsShownPart(control)))
                    << control->objectName().toStdString() << " past the generator box, " << where;
            }
            EXPECT_FALSE(misc.picRNG->geometry().intersects(misc.picNotices->geometry())) << where;
            window.reset();
        }
    }
}

// The Colors page by its column width c, the width of the "Sharp Shooter" option plus 25:
// every option as wide as its caption with "XXX" in the window's bold font, three columns
// and the palette spread by the gaps, the spotlight frame at 2 gaps + c, its options 25
// pixels in and 25 high, and 19 rows centred down the page.
void ExpectColorsLayout(frmConfigure* window, int points, const std::string& where) {
    ColorsPage& page = *window->colors;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const QString& text) {
        return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
    };
    const int rh = window->RowHeight;
    for (int i = 0; i < 49; ++i) {
        const QRadioButton* option = page.optTableColors[static_cast<std::size_t>(i)];
        EXPECT_EQ(option->width(), tw(option->text() + QStringLiteral("XXX")))
            << i << ", " << where;
        EXPECT_EQ(option->height(), rh) << i << ", " << where;
    }
    const int c = static_cast<int>(std::nearbyint(page.optTableColors[41]->width() + 25));
    const int paletteWidth = tw(QStringLiteral("Red 255    Green 255    Blue 255"));
    const int gap = (page.width() - paletteWidth - 3 * c) / 5;
    const int top0 = (page.height() - 19 * rh - 76) / 2, p = rh + 4;
    auto left = [&page](int item) {
        return page.optTableColors[static_cast<std::size_t>(item)]->x();
    };
    auto top = [&page](int item) {
        return page.optTableColors[static_cast<std::size_t>(item)]->y();
    };
    for (int i : {48, 0, 1, 2, 3, 4}) EXPECT_EQ(left(i), gap + 61) << i << ", " << where;
    for (int i = 13; i <= 23; ++i) EXPECT_EQ(left(i), gap + 25) << i << ", " << where;
    for (int i : {24, 30, 34, 46, 47}) EXPECT_EQ(left(i), c + 2 * gap + 25) << i << ", " << where;
    for (int i : {5, 12, 35, 45}) EXPECT_EQ(left(i), 2 * c + 3 * gap + 25) << i << ", " << where;
    for (int r = 0; r < 19; ++r)
        EXPECT_EQ(top(r >= 8 ? 13 + r - 8 : 5 + r), top0 + r * p) << r << ", " << where;
    EXPECT_EQ(top(46), top0 + 6 * p) << where;
    EXPECT_EQ(top(48), top0) << where;
    // Felt outside to floor spread over the eight rows above Passline: steps of 8 rows \ 6.
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(top(k), top0 + (k + 1) * (8 * p / 6)) << k << ", " << where;
    EXPECT_EQ(page.picColorpal->x(), 3 * c + 4 * gap) << where;
    EXPECT_EQ(page.picColorpal->width(), paletteWidth) << where;
    EXPECT_EQ(page.frameSpotlight->x(), 2 * gap + c) << where;
    EXPECT_EQ(page.frameSpotlight->y(), top0) << where;
    int frameWidth = tw(page.frameSpotlight->title() + QStringLiteral("XX"));
    for (const QRadioButton* option : page.optSpotlight) {
        frameWidth = std::max(
            frameWidth, static_cast<int>(std::nearbyint(
                            bold.horizontalAdvance(option->text() + QStringLiteral("XXXX")) + 25)));
        EXPECT_EQ(option->x(), 25) << where;
        EXPECT_EQ(option->height(), 25) << where;
        EXPECT_EQ(option->width(), tw(option->text() + QStringLiteral("XXX"))) << where;
    }
    EXPECT_EQ(page.frameSpotlight->width(), frameWidth) << where;
}

// The Misc page's boxes keep the widths of their fixed measuring texts whatever the language;
// the notices are as wide as their box, and the user seed option and the re-seed box keep
// their design height of 17 pixels.
void ExpectMiscBoxWidths(frmConfigure* window, int points, const std::string& where) {
    MiscPage& page = *window->misc;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const char* text) {
        return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
    };
    EXPECT_EQ(page.picRNG->width(), tw("XXRandom Number GeneratorXX")) << where;
    EXPECT_EQ(page.picNotices->width(), 4 * 16 + tw("XXXXAuto-bet messages normal play")) << where;
    for (const QCheckBox* box : page.chkNotify)
        EXPECT_EQ(box->width(), page.picNotices->width()) << where;
    EXPECT_EQ(page.optSeedRNG[1]->height(), 17) << where;
    EXPECT_EQ(page.chkReSeed->height(), 17) << where;
}

// The Checks/Dice page: the two pickers 46 pixels high side by side, the dice column with
// its caption, options and roll rate under the dice picker, the five denomination boxes in
// two staggered rows under the check picker, and the check samples over their boxes.
void ExpectChecksDiceLayout(frmConfigure* window, int points, const std::string& where) {
    ChecksDicePage& page = *window->checksDice;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const QString& text) {
        return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
    };
    const int rh = window->RowHeight, th = window->TabHeight;
    auto bottom = [](const QWidget* w) { return w->y() + w->height(); };
    const QWidget* checks = page.picChecksSelected;
    const QWidget* dice = page.picDiceSelected;
    EXPECT_EQ(checks->size(), QSize(281, 46)) << where;
    EXPECT_EQ(dice->size(), QSize(window->TabWidth - 17, 46)) << where;
    const int gap = (page.width() - 281 - dice->width() - 2 * 17) / 3;
    const int top = (page.height() - 46 - 11 * th) / 2;
    EXPECT_EQ(checks->pos(), QPoint(gap, top)) << where;
    EXPECT_EQ(page.picChecksSelected->arrow->geometry(), QRect(gap + 281, top, 17, 46)) << where;
    EXPECT_EQ(dice->pos(), QPoint(gap + 281 + 17 + gap, top)) << where;
    EXPECT_EQ(page.picDiceSelected->arrow->geometry(),
              QRect(dice->x() + dice->width(), top, 17, 46))
        << where;
    EXPECT_EQ(page.picChecksSelected->list->geometry(), QRect(gap, top + 45, 281, 249)) << where;
    EXPECT_EQ(page.picDiceSelected->list->geometry(),
              QRect(dice->x(), top + 45, dice->width(), 210))
        << where;
    // The dice column.
    EXPECT_EQ(page.lblDiceAction->geometry(),
              QRect(dice->x() + 10, bottom(dice) + th, tw(page.lblDiceAction->text()), rh))
        << where;
    for (int i = 0; i < 3; ++i) {
        const QRadioButton* option = page.optDiceAction[static_cast<std::size_t>(i)];
        EXPECT_EQ(option->geometry(),
                  QRect(dice->x() + 20, bottom(page.lblDiceAction) + 10 + i * th,
                        tw(option->text() + QStringLiteral("XXX")), rh))
            << i << ", " << where;
    }
    EXPECT_EQ(page.lblSimRollRate->geometry(),
              QRect(dice->x() + 10, bottom(page.optDiceAction[2]) + th + 14,
                    tw(page.lblSimRollRate->text()), th))
        << where;
    EXPECT_EQ(page.cmbRollsPerTime->pos(), QPoint(dice->x() + 20, bottom(page.lblSimRollRate) + 5))
        << where;
    EXPECT_GE(page.cmbRollsPerTime->width(), dice->width() + 17 - 40) << where;
    if (points > 9) {
        EXPECT_EQ(page.cmbRollsPerTime->width(), dice->width() + 17 - 40) << where;
    }
    EXPECT_EQ(
        page.txtRollsPerHour->geometry(),
        QRect(dice->x() + 20, bottom(page.cmbRollsPerTime) + 10, page.cmbRollsPerTime->width(), rh))
        << where;
    // The checks column.
    for (int i = 0; i < 5; ++i) {
        const QWidget* box = page.txtDenomination[static_cast<std::size_t>(i)];
        const int boxTop = i % 2 == 0 ? bottom(checks) + th : bottom(checks) + 2 * th + rh / 2;
        EXPECT_EQ(box->geometry(), QRect(gap + 5 + 50 * i, boxTop, 71, th)) << i << ", " << where;
    }
    EXPECT_EQ(page.lblDenominations->geometry(),
              QRect(gap, bottom(page.txtDenomination[1]) + rh, 281, rh))
        << where;
    EXPECT_EQ(page.chkUseCentsSymbol->pos(), QPoint(gap, page.cmbRollsPerTime->y())) << where;
    EXPECT_EQ(page.chkAutoArrangeChips->pos(), QPoint(gap, page.txtRollsPerHour->y())) << where;
    // Check k, 14 pixels in radius, centred 40 + 50 (k - 1) across and 22 down the sample:
    // mostly coloured within 12 pixels of its centre, white 16 pixels away, and edge to
    // edge 28 pixels across its middle row.
    const QImage sample = page.picChecksSelected->Sample().Image();
    const QRgb white = qRgb(255, 255, 255);
    for (int k = 1; k <= 5; ++k) {
        const int cx = 40 + 50 * (k - 1), cy = 22;
        int inside = 0, coloured = 0;
        for (int y = cy - 12; y <= cy + 12; ++y)
            for (int x = cx - 12; x <= cx + 12; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 144) {
                    ++inside;
                    coloured += sample.pixel(x, y) != white ? 1 : 0;
                }
        EXPECT_GT(2 * coloured, inside) << k << ", " << where;
        // Across its middle row the check covers x from cx - 14 to cx + 13.
        EXPECT_EQ(sample.pixel(cx - 15, cy), white) << k << ", " << where;
        EXPECT_NE(sample.pixel(cx - 14, cy), white) << k << ", " << where;
        EXPECT_NE(sample.pixel(cx + 13, cy), white) << k << ", " << where;
        EXPECT_EQ(sample.pixel(cx + 14, cy), white) << k << ", " << where;
        for (const QPoint out :
             {QPoint(cx - 16, cy), QPoint(cx + 16, cy), QPoint(cx, cy - 16), QPoint(cx, cy + 16)})
            EXPECT_EQ(sample.pixel(out), white) << k << ", " << where;
    }
}

// The Sound page: four test buttons and their lists in a centred block, the two switches
// under them, the volume slider at the block's right with its labels at its left.
void ExpectSoundLayout(frmConfigure* window, int points, const std::string& where) {
    SoundPage& page = *window->sound;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const QString& text) { return bold.horizontalAdvance(text); };
    int w = static_cast<int>(
        std::nearbyint(2 * tw(page.cmdTestStickPerson->text() + QStringLiteral("XXXX"))));
    for (const QCheckBox* box : {page.chkAutoBetSounds, page.chkDisableAllSound})
        w = std::max(w, static_cast<int>(std::nearbyint(tw(box->text() + QStringLiteral("XXX")))));
    const int block = 3 * 17 + w, left = (page.width() - block) / 2;
    const int bh = page.cmbStickPerson->height();
    const int top = static_cast<int>(std::floor(page.height() / 2 - 4.5 * bh));
    const QPushButton* buttons[4] = {page.cmdTestStickPerson, page.cmdTestDice, page.cmdTestChecks,
                                     page.cmdTestWin};
    const QComboBox* lists[4] = {page.cmbStickPerson, page.cmbDiceSound, page.cmbCheckSound,
                                 page.cmbWinSound};
    for (int i = 0; i < 4; ++i) {
        const int y = top + static_cast<int>(std::nearbyint(1.5 * bh * i));
        EXPECT_EQ(buttons[i]->geometry(), QRect(left, y, w / 2, bh)) << i << ", " << where;
        EXPECT_EQ(lists[i]->pos(), QPoint(left + w / 2, y)) << i << ", " << where;
        EXPECT_EQ(lists[i]->height(), bh) << i << ", " << where;
    }
    EXPECT_EQ(page.chkAutoBetSounds->geometry(), QRect(left, page.cmdTestWin->y() + 2 * bh, w, 20))
        << where;
    EXPECT_EQ(page.chkDisableAllSound->geometry(),
              QRect(left, page.chkAutoBetSounds->y() + bh, w, 20))
        << where;
    const int bottom = page.chkDisableAllSound->y() + 20;
    EXPECT_EQ(page.vsbVolume->geometry(), QRect(left + block, top, 17, bottom - top)) << where;
    EXPECT_EQ(page.lblMax->pos(), QPoint(left + block - page.lblMax->width() - 4, top)) << where;
    EXPECT_EQ(page.lblMin->pos(),
              QPoint(left + block - page.lblMin->width() - 4, bottom - page.lblMin->height()))
        << where;
}

// The Misc page: the notices, the info tips list and the font size box spread down the left,
// the generator box beside the notices, and the printer and mouse boxes under it.
void ExpectMiscLayout(frmConfigure* window, int points, const std::string& where) {
    MiscPage& page = *window->misc;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const QString& text) {
        return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
    };
    const int rh = window->RowHeight, th = window->TabHeight;
    const int space = static_cast<int>(std::nearbyint(bold.height()));
    auto bottom = [](const QWidget* w) { return w->y() + w->height(); };
    const int notices = page.picNotices->width(), rng = page.picRNG->width();
    const int gap = (page.width() - notices - rng) / 3;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page.chkNotify[static_cast<std::size_t>(i)]->geometry(),
                  QRect(16, th / 2 + i * static_cast<int>(1.5 * th), notices, space))
            << i << ", " << where;
    EXPECT_EQ(page.picNotices->height(), bottom(page.chkNotify[4]) + th / 2) << where;
    const int v = (page.height() - page.picNotices->height() - page.cmbInfoTips->height() - 89) / 4;
    EXPECT_EQ(page.picNotices->pos(), QPoint(gap, v)) << where;
    EXPECT_EQ(page.cmbInfoTips->geometry(),
              QRect(gap, bottom(page.picNotices) + v, notices, page.cmbInfoTips->height()))
        << where;
    EXPECT_EQ(page.picFontsize->geometry(), QRect(gap, bottom(page.cmbInfoTips) + v, notices, 89))
        << where;
    const std::pair<const QWidget*, const QWidget*> headings[4] = {
        {page.lblNotices, page.picNotices},
        {page.lblInfoTips, page.cmbInfoTips},
        {page.lblBasicFontSize, page.picFontsize},
        {page.lblRNG, page.picRNG}};
    for (const auto& [heading, box] : headings)
        EXPECT_EQ(heading->geometry(), QRect(box->x(), box->y() - rh - 3, box->width(), rh))
            << heading->objectName().toStdString() << ", " << where;
    const int sizes[3] = {9, 11, 13}, tops[3] = {8, 32, 56};
    for (int i = 0; i < 3; ++i) {
        const QRadioButton* option = page.optFontSize[static_cast<std::size_t>(i)];
        const int width = static_cast<int>(
            std::nearbyint(QFontMetricsF(WindowFont(sizes[i], true))
                               .horizontalAdvance(option->text() + QStringLiteral("XXX"))));
        EXPECT_EQ(option->pos(), QPoint(16, tops[i])) << i << ", " << where;
        EXPECT_EQ(option->width(), width) << i << ", " << where;
    }
    EXPECT_EQ(page.picRNG->pos(), QPoint(2 * gap + notices, v)) << where;
    EXPECT_EQ(page.cmbRNG->geometry(), QRect(16, th / 2, rng - 32, page.cmbRNG->height())) << where;
    const int seed[2] = {tw(page.optSeedRNG[0]->text() + QStringLiteral("XXX")),
                         tw(page.optSeedRNG[1]->text() + QStringLiteral("XXX"))};
    const int seedLeft = (rng - std::max(seed[0], seed[1])) / 2;
    EXPECT_EQ(page.optSeedRNG[0]->geometry(),
              QRect(seedLeft, bottom(page.cmbRNG) + th / 2, seed[0], space))
        << where;
    EXPECT_EQ(page.optSeedRNG[1]->geometry(),
              QRect(seedLeft, page.optSeedRNG[0]->y() + th, seed[1], 17))
        << where;
    EXPECT_EQ(page.cmdSeedRNG->geometry(),
              QRect(16, bottom(page.optSeedRNG[1]) + th / 2, rng - 32, space + 10))
        << where;
    const int reseed = tw(page.chkReSeed->text() + QStringLiteral("XXX"));
    EXPECT_EQ(page.chkReSeed->geometry(),
              QRect((rng - reseed) / 2, bottom(page.cmdSeedRNG) + th / 2, reseed, 17))
        << where;
    EXPECT_EQ(page.lblEnteredSeed->geometry(),
              QRect(16, bottom(page.chkReSeed) + th / 2, rng - 32, space))
        << where;
    EXPECT_EQ(page.lblLastSeed->geometry(),
              QRect(16, bottom(page.lblEnteredSeed) + th / 2, rng - 32, space))
        << where;
    EXPECT_EQ(page.picRNG->height(), bottom(page.lblLastSeed) + th / 2) << where;
    const int print = bottom(page.picRNG) + static_cast<int>(1.5 * th);
    EXPECT_EQ(page.chkColorPrint->geometry(),
              QRect(page.picRNG->x() + 17, print,
                    tw(page.chkColorPrint->text() + QStringLiteral("XXX")), space))
        << where;
    EXPECT_EQ(page.chkSnapMouse->geometry(),
              QRect(page.picRNG->x() + 17, print + static_cast<int>(1.5 * th),
                    tw(page.chkSnapMouse->text() + QStringLiteral("XXX")), space))
        << where;
}

// The Comps page: the list of bets in its box, as wide as a fixed text, with its four
// buttons under it; the basis, the dice switch and the rate at their design heights right
// of the box.
void ExpectCompsLayout(frmConfigure* window, int points, const std::string& where) {
    CompsPage& page = *window->comps;
    const QFontMetricsF bold(WindowFont(points, true));
    auto tw = [&bold](const QString& text) {
        return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
    };
    const int rh = window->RowHeight, th = window->TabHeight;
    const int listWidth = tw(QStringLiteral("Don't Come 10 Odds - YesXXXX"));
    const int boxWidth = 2 * 8 + listWidth + 2, boxHeight = page.height() - 2 * th;
    const int chk = tw(page.chkCompsUseTrueProbs->text() + QStringLiteral("XXX"));
    const int gap = (page.width() - boxWidth - chk - 2 * th) / 2;
    EXPECT_EQ(page.picCompList->geometry(), QRect(gap, th, boxWidth, boxHeight)) << where;
    EXPECT_EQ(page.lblComps->y(), 8) << where;
    EXPECT_EQ(page.lblComps->size(), QSize(boxWidth, th)) << where;
    const BetFlagListBox& list = *page.lstCompBets;
    const int lowerTop = boxHeight - th - 8, half = listWidth / 2;
    const QPushButton* const* cmd = list.cmd.data();
    EXPECT_EQ(cmd[2]->geometry(), QRect(8, lowerTop, half, th)) << where;              // Select All
    EXPECT_EQ(cmd[3]->geometry(), QRect(8 + half, lowerTop, half, th)) << where;       // Default
    EXPECT_EQ(cmd[0]->geometry(), QRect(8, lowerTop - th, half, th)) << where;         // Yes
    EXPECT_EQ(cmd[1]->geometry(), QRect(8 + half, lowerTop - th, half, th)) << where;  // No
    EXPECT_EQ(list.lst->geometry(), QRect(8, 8 + th, listWidth, lowerTop - th - (8 + th) - 8))
        << where;
    const int right = gap + boxWidth + 2 * th;
    EXPECT_EQ(page.lblFigureComps->geometry(),
              QRect(right, 88, tw(page.lblFigureComps->text() + QStringLiteral("XX")), rh))
        << where;
    const int tops[3] = {120, 144, 168};
    for (int i = 0; i < 3; ++i) {
        const QRadioButton* option = page.optBaseComps[static_cast<std::size_t>(i)];
        EXPECT_EQ(option->geometry(),
                  QRect(right + th, tops[i], tw(option->text() + QStringLiteral("XXXX")), rh))
            << i << ", " << where;
    }
    EXPECT_EQ(page.chkCompsUseTrueProbs->geometry(), QRect(right, 232, chk, rh)) << where;
    EXPECT_EQ(page.lblCompRate->pos(), QPoint(right, 267)) << where;
    EXPECT_EQ(page.txtCompRate->geometry(),
              QRect(right + page.lblCompRate->width() + 4, 264, 48, rh))
        << where;
    EXPECT_EQ(page.lblPct->pos(), QPoint(page.txtCompRate->x() + 48 + 5, 267)) << where;
}

// The first five pages, laid out once per font size and language (English, and Spanish
// and Italian with their longer captions), each by its own layout.
TEST_F(PageOverlapsTest, TheFirstFivePagesStandByTheirLayoutAtEverySize) {
    for (int points : {9, 11, 13}) {
        for (int language : {kEnglish, kSpanish, kItalian}) {
            const std::string where =
                "language " + std::to_string(language) + " at " + std::to_string(points);
            OpenTabAt(kTabChecksDice, points, language);
            ExpectChecksDiceLayout(window.get(), points, where);
            ExpectColorsLayout(window.get(), points, where);
            ExpectCompsLayout(window.get(), points, where);
            ExpectSoundLayout(window.get(), points, where);
            ExpectMiscLayout(window.get(), points, where);
            ExpectMiscBoxWidths(window.get(), points, where);
            window.reset();
        }
    }
}

// The roll-rate list shows each of its items whole in every language.
TEST_F(PageOverlapsTest, TheRollRateListHoldsItsItemsInEveryLanguage) {
    for (int points : {9, 13}) {
        for (int language = 0; language < 6; ++language) {
            OpenTabAt(kTabChecksDice, points, language);
            QComboBox* list = window->checksDice->cmbRollsPerTime;
            const QFontMetrics metrics(list->font());
            QStyleOptionComboBox option;
            option.initFrom(list);
            for (int i = 0; i < list->count(); ++i) {
                const QSize text(metrics.horizontalAdvance(list->itemText(i)), metrics.height());
                EXPECT_LE(list->style()
                              ->sizeFromContents(QStyle::CT_ComboBox, &option, text, list)
                              .width(),
                          list->width())
                    << list->itemText(i).toStdString() << " at " << points;
            }
            EXPECT_EQ(window->checksDice->txtRollsPerHour->width(), list->width());
            EXPECT_TRUE(window->Panel(kTabChecksDice)->rect().contains(list->geometry()));
            window.reset();
        }
    }
}

}  // namespace
}  // namespace kv
