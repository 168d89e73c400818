// The Bets tab's layout in the configuration window at the three font sizes: the drop
// panels' headers (caption, arrow and the line under the working list's header) and
// the limits box's captions clear of each other in every language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <string>

#include "caption_fit.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/configure_tabs.h"
#include "config/configure_window.h"
#include "configure_at_size_fixture.h"
#include "ports/language.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class BetsLayoutTest : public test::ConfigureAtSizeTest {
public:
    void OpenBetsAt(int points, int language = kEnglish) { OpenTabAt(kTabBets, points, language); }
    BetsPage& page() { return *window->bets; }
};

// How many pixels of row y of a panel's picture, left of its arrow, have the colour.
int BetsLinePixels(const QImage& picture, int y, int right, QRgb colour) {
    int count = 0;
    for (int x = 0; x < right; ++x) count += picture.pixel(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(BetsLayoutTest, TheWorkingListHeaderHasItsLineAtEverySize) {
    for (int points : {9, 11, 13}) {
        OpenBetsAt(points);
        WorkOnComeOutPanel& panel = *page().picWorkOnComeout;
        const int y = panel.HeaderHeight() - 2;
        const int arrowLeft = panel.Arrow()->x();
        const QRgb ink = panel.palette().color(QPalette::WindowText).rgb();
        ASSERT_NE(ink, panel.palette().color(QPalette::Window).rgb());
        // Closed and open, the line runs under the caption across to the arrow.
        for (bool open : {false, true}) {
            if (open) panel.Toggle();
            ASSERT_EQ(panel.IsOpen(), open);
            const QImage picture = panel.grab().toImage();
            EXPECT_EQ(BetsLinePixels(picture, y, arrowLeft, ink), arrowLeft)
                << points << " open " << open;
            EXPECT_LT(BetsLinePixels(picture, y - 2, arrowLeft, ink), arrowLeft / 2) << points;
            EXPECT_LE(panel.Caption()->geometry().bottom(), y - 1) << points;
        }
        panel.Toggle();
        window.reset();
    }
}

TEST_F(BetsLayoutTest, TheDropPanelHeadersFollowTheFontSize) {
    for (int points : {9, 11, 13}) {
        OpenBetsAt(points);
        for (DropPanel* panel : {static_cast<DropPanel*>(page().picWorkOnComeout),
                                 static_cast<DropPanel*>(page().picVigorish)}) {
            QLabel* caption = panel->Caption();
            EXPECT_EQ(caption->font().pointSizeF(), points);
            EXPECT_EQ(caption->height(), window->RowHeight) << points;
            EXPECT_GE(caption->height(), QFontMetrics(caption->font()).height()) << points;
            EXPECT_LE(test::CaptionNeeds(*caption, caption->text()), caption->width()) << points;
            // Closed, the panel is as high as its arrow, which the caption fits under.
            EXPECT_EQ(panel->height(), panel->HeaderHeight());
            EXPECT_LT(caption->geometry().bottom(), panel->HeaderHeight()) << points;
        }
        window.reset();
    }
}

// The Bets page's two columns: the limits box as wide as its fixed measuring text with
// its five limit boxes, the odds boxes and the method list, the Don't bar box under it;
// the drop panels, the shooter's list and the six check boxes at the right, and the Fire
// maximum's "Max" caption, 732 twips wide, at the Fire check box's right with its box of
// 900 twips 5 pixels further.
TEST_F(BetsLayoutTest, TheBetsPageStandsByTheLayoutAtEverySize) {
    const std::pair<int, int> cases[] = {
        {9, kEnglish}, {11, kEnglish}, {13, kEnglish}, {9, kItalian}, {13, kSpanish}};
    for (const auto& [points, language] : cases) {
        const std::string where =
            "language " + std::to_string(language) + " at " + std::to_string(points);
        OpenBetsAt(points, language);
        BetsPage& bets = page();
        const QFontMetricsF bold(WindowFont(points, true));
        auto tw = [&bold](const QString& text) {
            return static_cast<int>(std::nearbyint(bold.horizontalAdvance(text)));
        };
        const int rh = window->RowHeight, m = 16;
        auto bottom = [](const QWidget* w) { return w->y() + w->height(); };
        const int boxWidth = tw(QStringLiteral("Max prop bet payoff999999999")) + 3 * m;
        EXPECT_EQ(bets.picMinMax->width(), boxWidth) << where;
        const int limitWidth = tw(QStringLiteral("999999999"));
        const QWidget* limits[5] = {bets.txtMinPlacardBet, bets.txtMaxPlacardBet,
                                    bets.txtMinPlacardPropBet, bets.txtMaxPropBetPayoff,
                                    bets.txtMaxOddsBet};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(limits[i]->geometry(),
                      QRect(boxWidth - limitWidth - m, m + i * (rh - 1), limitWidth, rh))
                << i << ", " << where;
        const QWidget* odds[3] = {bets.txtOddsAllowed410, bets.txtOddsAllowed59,
                                  bets.txtOddsAllowed68};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(odds[i]->y(), bottom(bets.txtMaxOddsBet) + rh + i * (rh - 1))
                << i << ", " << where;
            EXPECT_EQ(odds[i]->size(), QSize(tw(QStringLiteral("99999")), rh))
                << i << ", " << where;
        }
        // The "X" of each odds box ends the box's row at the inner margin; the box stands 10
        // pixels left of it and the row captions 20 pixels left of the 4 and 10 box.
        const char* const xs[3] = {"Label4", "Label23", "Label24"};
        const char* const captions[3] = {"lbl4and10", "lbl5and9", "lbl6and8"};
        const QLabel* first = bets.findChild<QLabel*>(QLatin1String(captions[0]));
        ASSERT_NE(first, nullptr);
        for (int i = 0; i < 3; ++i) {
            const QLabel* x = bets.findChild<QLabel*>(QLatin1String(xs[i]));
            const QLabel* caption = bets.findChild<QLabel*>(QLatin1String(captions[i]));
            ASSERT_NE(x, nullptr);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(x->x(), boxWidth - x->width() - m) << i << ", " << where;
            EXPECT_EQ(odds[i]->x(), x->x() - odds[i]->width() - 10) << i << ", " << where;
            EXPECT_EQ(caption->x(), odds[0]->x() - first->width() - 20) << i << ", " << where;
        }
        EXPECT_EQ(bets.cmbOddsCalcMethod->geometry(),
                  QRect(m, bottom(bets.txtOddsAllowed68) + 2 * rh, boxWidth - 2 * m,
                        bets.cmbOddsCalcMethod->height()))
            << where;
        EXPECT_EQ(bets.picMinMax->height(), bottom(bets.cmbOddsCalcMethod) + m) << where;
        const int dropWidth = boxWidth + 4 * m;
        const int gap = (bets.width() - boxWidth - dropWidth) / 3;
        const int boxTop = static_cast<int>(
            std::nearbyint((bets.height() - bets.picMinMax->height() - 36 - 2 * rh) / 2.0));
        EXPECT_EQ(bets.picMinMax->pos(), QPoint(gap, boxTop)) << where;
        EXPECT_EQ(bets.picBar212->geometry(),
                  QRect(gap, bottom(bets.picMinMax) + 2 * rh, boxWidth, 36))
            << where;
        const int space = static_cast<int>(bold.height());
        EXPECT_EQ(bets.lblLimitsTitle->geometry(), QRect(gap, boxTop - space - 5, boxWidth, rh))
            << where;
        EXPECT_EQ(bets.lblDontBar->geometry(),
                  QRect(gap, bets.picBar212->y() - space - 5, boxWidth, rh))
            << where;
        const QWidget* working = bets.picWorkOnComeout;
        const QWidget* vig = bets.picVigorish;
        EXPECT_EQ(working->x(), 2 * gap + boxWidth) << where;
        EXPECT_EQ(working->width(), dropWidth) << where;
        EXPECT_LE(working->y(), boxTop) << where;
        EXPECT_EQ(vig->geometry(),
                  QRect(working->x(), bottom(working) + rh, dropWidth, vig->height()))
            << where;
        EXPECT_EQ(
            bets.cmbBetNeededToShoot->geometry(),
            QRect(working->x(), bottom(vig) + rh, dropWidth, bets.cmbBetNeededToShoot->height()))
            << where;
        const QWidget* above = bets.cmbBetNeededToShoot;
        for (const QCheckBox* box :
             {bets.chkAllowPutBets, bets.chkReturnAbandonedBets, bets.chkUseBig68,
              bets.chkUseMidwayBet, bets.chkUseSpecialPropBets, bets.chkUseFireBet}) {
            EXPECT_EQ(box->geometry(), QRect(working->x(), bottom(above) + rh,
                                             tw(box->text() + QStringLiteral("XXX")), rh))
                << box->objectName().toStdString() << ", " << where;
            above = box;
        }
        const QWidget& fire = *bets.chkUseFireBet;
        EXPECT_EQ(bets.lblMaxFireBet->geometry(), QRect(fire.x() + fire.width(), fire.y(), 49, rh))
            << where;
        EXPECT_EQ(bets.txtMaxFireBet->geometry(),
                  QRect(fire.x() + fire.width() + 49 + 5, fire.y(), 60, rh))
            << where;
        window.reset();
    }
}

TEST_F(BetsLayoutTest, OddsAllowedStaysClearOfTheOddsRowsInEveryLanguage) {
    for (int points : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            OpenBetsAt(points, language);
            auto* allowed = page().picMinMax->findChild<QLabel*>(QStringLiteral("lblOddsAllowed"));
            ASSERT_NE(allowed, nullptr);
            const std::string where =
                "language " + std::to_string(language) + " at " + std::to_string(points);
            for (QWidget* other :
                 page().picMinMax->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == allowed || !other->isVisible()) continue;
                EXPECT_FALSE(allowed->geometry().intersects(other->geometry()))
                    << other->objectName().toStdString() << ", " << where;
            }
            // Its whole caption shows, on one line or wrapped.
            const QFontMetrics metrics(allowed->font());
            const QRect needed = metrics.boundingRect(QRect(0, 0, allowed->width(), 10000),
                                                      Qt::TextWordWrap, allowed->text());
            EXPECT_LE(needed.width(), allowed->width()) << where;
            EXPECT_LE(needed.height(), allowed->height()) << where;
            window.reset();
        }
    }
}

}  // namespace
}  // namespace kv
