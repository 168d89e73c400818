// The Probability tab's layout in the configuration window at the three font sizes:
// every control inside the page, its caption shown whole, no control over another or
// over a cell of the grid, the grid's geometry from the font, the axis panels, and the
// cell editor put back on its cell when the font size changes.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <memory>
#include <vector>

#include "caption_fit.h"
#include "config/amount_edit.h"
#include "config/cell_editor.h"
#include "config/configure_tabs.h"
#include "config/configure_window.h"
#include "config/misc_page.h"
#include "config/probability_page.h"
#include "config/probability_table.h"
#include "configure_at_size_fixture.h"
#include "ports/language.h"

#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class ProbabilityLayoutTest : public test::ConfigureAtSizeTest {
public:
    void OpenProbabilityAt(int points, int language = kEnglish) {
        OpenTabAt(kTabProbability, points, language);
    }
    ProbabilityPage& page() { return *window->probability; }
};

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

// The visible controls directly inside `box`, in `box`'s coordinates.
std::vector<QWidget*> ProbabilityControlsIn(QWidget* box) {
    std::vector<QWidget*> out;
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(box) && !control->objectName().isEmpty()) out.push_back(control);
    return out;
}

// The part of a control that shows something: an option's or a check box's circle or
// box and caption from its left edge (the rest of its width is measuring slack).
QRect ProbabilityOccupied(const QWidget* control) {
    const QString text = CaptionOf(control);
    if (!text.isEmpty() &&
        (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control)))
        return {control->pos(), QSize(test::CaptionNeeds(*control, text), control->height())};
    return control->geometry();
}

// Within `box` every control lies inside it, shows its caption whole (in width and
// height) and stays clear of every other control.
void ExpectProbabilityControlsClear(QWidget* box, const std::string& where) {
    const std::vector<QWidget*> controls = ProbabilityControlsIn(box);
    ASSERT_FALSE(controls.empty()) << where;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        const std::string name = a->objectName().toStdString();
        EXPECT_TRUE(box->rect().contains(a->geometry())) << name << " past its box, " << where;
        const QString text = CaptionOf(a);
        if (!text.isEmpty()) {
            EXPECT_LE(test::CaptionNeeds(*a, text), a->width()) << name << " cut, " << where;
            EXPECT_GE(a->height(), QFontMetrics(a->font()).height())
                << name << " too low, " << where;
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(ProbabilityOccupied(a).intersects(ProbabilityOccupied(controls[j])))
                << name << " over " << controls[j]->objectName().toStdString() << ", " << where;
    }
}

TEST_F(ProbabilityLayoutTest, NoControlIsCutOrOverAnotherAtAnySize) {
    for (int language : {kEnglish, kSpanish, kGerman, kItalian}) {
        for (int points : {9, 11, 13}) {
            const std::string where =
                "language " + std::to_string(language) + " at " + std::to_string(points);
            OpenProbabilityAt(points, language);
            ProbabilityPage& p = page();
            ExpectProbabilityControlsClear(&p, where);
            // Nothing but the cell editor stands over a cell of the grid.
            for (QWidget* control : ProbabilityControlsIn(&p)) {
                if (control == p.txtPercent) continue;
                for (int r = 1; r <= 13; ++r)
                    for (int c = 1; c <= 7; ++c) {
                        if (!ProbCellExists(c, r) && !(c == 1 && r >= 12)) continue;
                        const QRect cell(p.CellLeft(c), p.RowTop(r), p.ProbCellWidth,
                                         p.ProbCellHeight);
                        EXPECT_FALSE(control->geometry().intersects(cell))
                            << control->objectName().toStdString() << " over cell " << c << "," << r
                            << ", " << where;
                    }
            }
            // The axis panels, opened, hold their controls whole.
            p.mnuAxes->trigger();
            for (QWidget* panel : {p.picAxisDie1, p.picAxis, p.picAxisDie2}) {
                ASSERT_TRUE(panel->isVisible());
                EXPECT_TRUE(p.rect().contains(panel->geometry())) << where;
                ExpectProbabilityControlsClear(panel,
                                               where + " in " + panel->objectName().toStdString());
            }
            // The effectiveness boxes show their largest entry whole.
            for (AmountEdit* box : {p.txtDie1SE, p.txtDie2SE}) {
                box->setText(QStringLiteral("100.00"));
                EXPECT_GE(box->contentsRect().width() - 4,
                          QFontMetrics(box->font()).horizontalAdvance(box->text()))
                    << where;
            }
            // Side by side, sharing their edge lines.
            EXPECT_EQ(p.picAxisDie1->geometry().intersected(p.picAxis->geometry()).width(), 1)
                << where;
            EXPECT_EQ(p.picAxis->geometry().intersected(p.picAxisDie2->geometry()).width(), 1)
                << where;
            if (language == kEnglish && points != 11)
                SaveWindowShot(QStringLiteral("configure_probability_axes_%1pt").arg(points));
            p.mnuAxes->trigger();
            window.reset();
        }
    }
}

TEST_F(ProbabilityLayoutTest, TheGridFollowsTheFontSize) {
    int lastCellHeight = 0;
    for (int points : {9, 11, 13}) {
        OpenProbabilityAt(points);
        ProbabilityPage& p = page();
        const int h = p.ProbCellHeight, w = p.ProbCellWidth;
        EXPECT_GT(h, lastCellHeight) << points;
        lastCellHeight = h;
        EXPECT_EQ(p.ProbGridTop, static_cast<int>(1.5 * window->TabHeight)) << points;
        // Seven columns fill the page between its margins.
        EXPECT_LE(p.CellLeft(7) + w, p.width() - p.lblPrbFileName->x()) << points;
        EXPECT_GT(p.CellLeft(7) + w + 7, p.width() - p.lblPrbFileName->x()) << points;
        // "Active" over the seventh column, "Unlock All Cells" one row under the totals,
        // the die rows one row under the button.
        EXPECT_EQ(p.cmdProbabilityActive->geometry(),
                  QRect(p.CellLeft(7), p.ProbGridTop, w + 1, p.cmdUnLock->height()));
        EXPECT_EQ(p.cmdUnLock->y(), p.RowTop(11) + 2 * h) << points;
        EXPECT_EQ(p.RowTop(12), p.cmdUnLock->geometry().bottom() + 1 + h) << points;
        // The rolls-out-of box ends one pixel past the grid, level with option 2; the
        // options stand one above the other, the last ending 6 pixels under the button.
        EXPECT_EQ(p.txtRollsOutOf->geometry().right(), p.CellLeft(7) + w) << points;
        const QRect two = p.optProbability[2]->geometry();
        EXPECT_LE(std::abs(p.txtRollsOutOf->geometry().center().y() - two.center().y()), 1)
            << points;
        // Option 2 reaches half an "X" into the box, its caption standing clear of it.
        const double halfLetter =
            std::nearbyint(
                QFontMetricsF(WindowFont(points, true)).horizontalAdvance(QStringLiteral("X"))) /
            2.0;
        EXPECT_EQ(two.x(), static_cast<int>(p.txtRollsOutOf->x() - two.width() + halfLetter))
            << points;
        EXPECT_LE(two.x() + test::CaptionNeeds(*p.optProbability[2], p.optProbability[2]->text()),
                  p.txtRollsOutOf->x())
            << points;
        EXPECT_EQ(p.optProbability[3]->geometry().bottom() + 1,
                  p.cmdUnLock->geometry().bottom() + 1 + 6)
            << points;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p.optProbability[static_cast<std::size_t>(i)]->x(), two.x());
            EXPECT_EQ(p.optProbability[static_cast<std::size_t>(i)]->geometry().bottom() + 1,
                      p.optProbability[static_cast<std::size_t>(i + 1)]->y());
        }
        // The axis options of each die one under the other, a tab and a half apart.
        for (const auto* options : {&p.optDie1Axis, &p.optDie2Axis}) {
            for (std::size_t i = 1; i < 3; ++i) {
                EXPECT_EQ((*options)[i]->x(), (*options)[0]->x()) << points;
                EXPECT_EQ((*options)[i]->y(),
                          (*options)[i - 1]->y() + static_cast<int>(1.5 * window->TabHeight))
                    << points;
            }
        }
        // The dice mode stands between the button and the options.
        EXPECT_GT(p.lblPercentageDice->x(), p.cmdUnLock->geometry().right()) << points;
        EXPECT_LT(p.lblPercentageDice->geometry().right(), two.x()) << points;
        window.reset();
    }
}

TEST_F(ProbabilityLayoutTest, TheEditorStaysOnItsDieCellWhenTheFontSizeChanges) {
    OpenProbabilityAt(9);
    page().PressCell(4, 12);
    auto editorOnCell = [this](int column, int row) {
        ProbabilityPage& p = page();
        return p.txtPercent->isVisible() &&
               p.txtPercent->pos() ==
                   QPoint(p.CellLeft(column) + p.ProbLabelWidth + 4, p.RowTop(row) + 3) &&
               p.txtPercent->size() ==
                   QSize(p.ProbCellWidth - p.ProbLabelWidth - 4, p.ProbCellHeight - 3);
    };
    EXPECT_TRUE(editorOnCell(4, 12));
    EXPECT_GT(page().txtPercent->y(), page().cmdUnLock->geometry().bottom());
    const int cellWidth = page().ProbCellWidth;
    window->AltKeyClick(kTabMisc);
    window->misc->optFontSize[2]->click();
    window->AltKeyClick(kTabProbability);
    EXPECT_GT(page().ProbCellWidth, cellWidth);
    EXPECT_TRUE(editorOnCell(4, 12));
    EXPECT_GT(page().txtPercent->y(), page().cmdUnLock->geometry().bottom());
}

}  // namespace
}  // namespace kv
