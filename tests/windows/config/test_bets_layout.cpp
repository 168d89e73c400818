// The Bets tab's layout in the configuration window at the three font sizes: the drop
// panels' headers (caption, arrow and the line under the working list's header) and
// the limits box's captions clear of each other in every language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <memory>
#include <string>

#include "caption_fit.h"
#include "configure_at_size_fixture.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/configure_tabs.h"
#include "config/configure_window.h"
#include "ui/language.h"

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
            EXPECT_EQ(BetsLinePixels(picture, y, arrowLeft, ink), arrowLeft) << points << " open " << open;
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

// The Fire maximum: its "Max" caption keeps its design width of 732 twips at the right of
// the Fire check box, the box of 900 twips 5 pixels further, level with both.
TEST_F(BetsLayoutTest, TheFireMaximumStandsRightOfItsCheckBoxAtEverySize) {
    for (int points : {9, 11, 13}) {
        OpenBetsAt(points, kSpanish);
        const QWidget& box = *page().chkUseFireBet;
        const QWidget& caption = *page().lblMaxFireBet;
        const QWidget& amount = *page().txtMaxFireBet;
        EXPECT_EQ(caption.x(), box.x() + box.width()) << points;
        EXPECT_EQ(caption.y(), box.y()) << points;
        EXPECT_EQ(caption.width(), 49) << points;
        EXPECT_EQ(caption.height(), window->RowHeight) << points;
        EXPECT_EQ(amount.x(), caption.x() + caption.width() + 5) << points;
        EXPECT_EQ(amount.width(), 60) << points;
        EXPECT_EQ(amount.y(), caption.y()) << points;
        window.reset();
    }
}

TEST_F(BetsLayoutTest, OddsAllowedStaysClearOfTheOddsRowsInEveryLanguage) {
    for (int points : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            OpenBetsAt(points, language);
            auto* allowed = page().picMinMax->findChild<QLabel*>(QStringLiteral("lblOddsAllowed"));
            ASSERT_NE(allowed, nullptr);
            const std::string where = "language " + std::to_string(language) + " at " + std::to_string(points);
            for (QWidget* other : page().picMinMax->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
