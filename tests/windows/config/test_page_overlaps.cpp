// The Colors and Misc tabs in every language at the three font sizes: no caption stands
// over another control, and the generator box holds its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QRadioButton>

#include <string>
#include <vector>

#include "caption_fit.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/configure_tabs.h"
#include "config/misc_page.h"
#include "configure_at_size_fixture.h"

namespace kv {
namespace {

class PageOverlapsTest : public test::ConfigureAtSizeTest {};

// What a control shows: an option's or a check box's circle or box and its caption
// from the left edge; any other control, its whole place.
QRect OverlapsShownPart(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control))
            return {control->pos(), QSize(test::CaptionNeeds(*control, button->text()), control->height())};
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
                << controls[i]->objectName().toStdString() << " over " << controls[j]->objectName().toStdString()
                << ", " << where;
}

TEST_F(PageOverlapsTest, ColorsAndMiscCaptionsStandClearInEveryLanguage) {
    for (int points : {9, 11, 13}) {
        for (int language = 0; language < 6; ++language) {
            const std::string where = "language " + std::to_string(language) + " at " + std::to_string(points);
            OpenTabAt(kTabColors, points, language);
            ExpectOverlapsClear(window->Panel(kTabColors), "Colors, " + where);
            window->AltKeyClick(kTabMisc);
            MiscPage& misc = *window->misc;
            for (QWidget* control : misc.picRNG->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(&misc)) continue;
                // Inside its two-pixel bevelled edge.
                EXPECT_TRUE(misc.picRNG->rect().adjusted(2, 2, -2, -2).contains(OverlapsShownPart(control)))
                    << control->objectName().toStdString() << " past the generator box, " << where;
            }
            EXPECT_FALSE(misc.picRNG->geometry().intersects(misc.picNotices->geometry())) << where;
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
                EXPECT_LE(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width(),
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
