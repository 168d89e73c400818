/*
 * Paints a scrolling table of bets straight onto the page; only the column titles and the scroll
 * bar are widgets. SetSizes places those from the host's row height, and FitRows turns the bar's
 * height into a row count, which the bar's page step carries to paintEvent. The painter reads its
 * columns and rows back from the placed titles and the bar, so painting and scrolling agree only
 * after the layout has run. The scroll position, the figure mode and the zero-outcome choice live
 * in the game state: the signal handlers write them and Fill puts them back into the controls.
 */
#include "config/advantage_page.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/payoffs_page.h"
#include "rules/advantage_table.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kMargin = 8;
const QColor kLabelBlue(0, 0, 255);

}  // namespace

AdvantagePage::AdvantagePage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    for (std::size_t i = 0; i < 7; ++i) {
        lblAdvTitle[i] = new QLabel(this);
        lblAdvTitle[i]->setAlignment(Qt::AlignCenter);
    }
    // Titles 0 and 6 keep these texts; titles 1 to 5 depend on the mode and come from ShowTitles.
    lblAdvTitle[0]->setText(QStringLiteral("Bet"));
    lblAdvTitle[6]->setText(QStringLiteral("All figures shown in percentage"));
    vsbAdvantage = new QScrollBar(Qt::Vertical, this);
    // The range is set before the signal is connected: it moves the bar from 0 to 1, and a
    // connected handler would write that 1 over the stored scroll position.
    vsbAdvantage->setRange(1, 1);
    connect(vsbAdvantage, &QScrollBar::valueChanged, this, [this](int value) {
        gs().AdvantageScroll = value;
        update();
    });
    mnuShowMiscData = new QAction(QStringLiteral("Show misc. roll, dec, and time data"), this);
    mnuShowMiscData->setCheckable(true);
    connect(mnuShowMiscData, &QAction::toggled, this, [this](bool on) { ShowMiscDataClicked(on); });
    mnuIncludeZeroOutcomes = new QAction(QStringLiteral("Count &zero outcomes as decisions"), this);
    mnuIncludeZeroOutcomes->setCheckable(true);
    connect(mnuIncludeZeroOutcomes, &QAction::toggled, this, [this](bool on) {
        // A repaint is enough here, because paintEvent figures the visible rows again from the
        // game state.
        gs().CountZeroOutcomes = on ? -1 : 0;
        update();
    });
    ShowTitles(false);
}

void AdvantagePage::SetSizes() {
    const double points = host_.BaseFontPoints();
    const QFont font = WindowFont(points, false);
    setFont(font);
    for (QLabel* title : lblAdvTitle) title->setFont(WindowFont(points, false));
    const int rh = std::max(1, host_.PayoffRowHeight());
    const QFontMetricsF metrics(font);
    // The "Bet" column is as wide as the payoff grid's first column.
    const int labelWidth = PayoffBetColumnWidth(points);
    const int barWidth = TwipsToPx(255);  // the scroll bar's design width
    const int barHeight = 21 * rh - 1;
    const int top = static_cast<int>((height() - barHeight) / 2.0);
    // The five figure columns share what is left after the label column, the bar and a margin of
    // one row height on either side. With a width of 700, a label of 150, a bar of 17 and rows of
    // 20 this gives 493 / 5, cut to 98.
    const int columnWidth = std::max(20, (width() - labelWidth - barWidth - 2 * rh) / 5);
    const int titleTop = static_cast<int>(top - metrics.height() - 6);
    lblAdvTitle[0]->setGeometry(rh, titleTop, labelWidth, rh);
    for (int i = 1; i <= 5; ++i)
        lblAdvTitle[static_cast<std::size_t>(i)]->setGeometry(
            rh + labelWidth + (i - 1) * columnWidth, titleTop, columnWidth, rh);
    vsbAdvantage->setGeometry(rh + labelWidth + 5 * columnWidth, top, barWidth, barHeight);
    QLabel* note = lblAdvTitle[6];
    const int noteWidth = std::min(width(), note->sizeHint().width());
    // The footnote is centred under the middle figure column, title 3, and so needs that title
    // placed first.
    note->setGeometry(lblAdvTitle[3]->x() + (lblAdvTitle[3]->width() - noteWidth) / 2,
                      top + barHeight + 6, noteWidth, rh);
    FitRows();
}

// Rows are rounded to the nearest whole number. With 20-pixel rows SetSizes makes the bar 419
// high, 419 / 20 = 20.95 gives 21 rows, the page step is 20 and the maximum 73, so the last
// position shows bets 73 to 93. The lower limit of 2 keeps the page step at 1 or more.
void AdvantagePage::FitRows() {
    const int rh = std::max(1, host_.PayoffRowHeight());
    const int rows = std::clamp(
        static_cast<int>(std::nearbyint(static_cast<double>(vsbAdvantage->height()) / rh)), 2, 93);
    vsbAdvantage->resize(vsbAdvantage->width(), rows * rh - 1);
    const int largeChange = rows - 1;
    vsbAdvantage->setPageStep(largeChange);
    vsbAdvantage->setSingleStep(1);
    // If the new maximum lies below the current position, Qt lowers the value, and the
    // valueChanged handler then stores the lowered position in the game state.
    vsbAdvantage->setRange(1, std::max(1, 93 - largeChange));
}

void AdvantagePage::Fill() {
    GameState& g = gs();
    // The range has to be fitted first, because the next step measures the stored scroll position
    // against the bar's maximum.
    RunLoadSteps({
        [this] { FitRows(); },
        // A stored scroll beyond the bar's range is not applied: the setting keeps it and
        // the failure is recorded.
        [this, &g] {
            if (g.AdvantageScroll <= 0) return;
            // The check comes before setValue because Qt would clamp instead: with a maximum of
            // 73, a stored 80 would become 73 and the handler would store that.
            if (g.AdvantageScroll > vsbAdvantage->maximum())
                Raise(ErrorNumber::InvalidPropertyValue);
            vsbAdvantage->setValue(g.AdvantageScroll);
        },
        [this, &g] { mnuIncludeZeroOutcomes->setChecked(g.CountZeroOutcomes != 0); },
        [this, &g] {
            {
                // Without the blocker the inverted check would reach ShowMiscDataClicked and be
                // stored as the mode before the trigger below runs.
                const QSignalBlocker quiet(mnuShowMiscData);
                // Checked for anything but -1; the click below inverts it and stores the mark.
                mnuShowMiscData->setChecked(g.ShowMiscData != -1);
            }
            // Triggering makes the toggled signal fire even when the stored mode equals the one
            // already shown, so the titles are set in either case. A stored -1 goes from unchecked
            // to checked and stays -1; other values go from checked to unchecked and end as 0.
            mnuShowMiscData->trigger();  // toggles back to the stored mode with its titles
        },
    });
    update();
}

// Runs for the user's menu choice and for the trigger in Fill alike, as both arrive through the
// toggled signal.
void AdvantagePage::ShowMiscDataClicked(bool checked) {
    gs().ShowMiscData = checked ? -1 : 0;
    ShowTitles(checked);
}

void AdvantagePage::ShowTitles(bool checked) {
    const auto& titles = AdvantageTitles(checked);
    for (std::size_t i = 0; i < 5; ++i) lblAdvTitle[i + 1]->setText(QString::fromUtf8(titles[i]));
    lblAdvTitle[6]->setVisible(!checked);
    update();
}

void AdvantagePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetSizes();
}

// The number of rows is the page step plus one, as FitRows left it, and the column edges are the
// left edges of the titles.
void AdvantagePage::paintEvent(QPaintEvent*) {
    const GameState& g = gs();
    QPainter p(this);
    p.setFont(font());
    const int rh = std::max(1, host_.PayoffRowHeight());
    const int top = vsbAdvantage->y();
    const int left = lblAdvTitle[0]->x();
    const int barRight = vsbAdvantage->x() + vsbAdvantage->width();
    const int value = vsbAdvantage->value();
    const int lc = vsbAdvantage->pageStep();
    const int bottom = top + (lc + 1) * rh;
    const QColor lines = GameColour(g.Back2TextColor);
    const QColor back2 = GameColour(g.ColorTable(47));

    // Frame and bevel.
    p.setPen(Qt::black);
    // The outline runs on (left, top - 1) to (barRight, bottom - 1), both corners drawn.
    p.drawRect(QRect(QPoint(left, top - 1), QPoint(barRight - 1, bottom - 2)));
    DrawBevelBox(p, false, 2, left, barRight + 1 - left, top - 1, vsbAdvantage->height() + 2);
    // Row and column rules.
    p.setPen(lines);
    for (int i = 1; i <= lc; ++i)
        p.drawLine(left, top + i * rh - 1, vsbAdvantage->x() - 1, top + i * rh - 1);
    for (int i = 1; i <= 5; ++i) {
        const int x = lblAdvTitle[static_cast<std::size_t>(i)]->x();
        p.drawLine(x, top - 1, x, bottom - 2);
    }

    const bool misc = g.ShowMiscData != 0;
    const QFontMetrics metrics(font());
    // The topmost row is the bar's value, so bet numbers start at 1 like the bar's range; the
    // upper bound stops the loop at the last bet.
    for (int bet = value; bet <= std::min(value + lc, kAdvantageRows); ++bet) {
        const int y = top + (bet - value) * rh;
        const AdvantageRow row = FigureAdvantageRow(bet, 1);
        p.fillRect(QRect(QPoint(left + 1, y), QPoint(lblAdvTitle[1]->x() - 1, y + rh - 2)),
                   kLabelBlue);
        p.setPen(Qt::white);
        p.drawText(QPoint(std::max(rh + 6, left + 4), y + metrics.ascent()),
                   QString::fromStdString(row.label));
        for (int column = 1; column <= 5; ++column) {
            const QLabel* title = lblAdvTitle[static_cast<std::size_t>(column)];
            // A cell ends one pixel before the next column's rule, and the fifth ends beside the
            // scroll bar. Both corners given to QRect are included in the fill.
            const int right = column < 5
                                  ? lblAdvTitle[static_cast<std::size_t>(column) + 1]->x() - 1
                                  : vsbAdvantage->x() - 1;
            p.fillRect(QRect(QPoint(title->x() + 1, y), QPoint(right, y + rh - 2)), back2);
            // Both modes share one row of texts and signs: entries 0 to 4 are the advantage
            // figures and 5 to 9 the misc ones. Column 1 thus reads entry 0 or 5, and column 5
            // reads entry 4 or 9.
            const std::size_t k = static_cast<std::size_t>(misc ? column + 4 : column - 1);
            const QString text = QString::fromStdString(row.text[k]);
            p.setPen(GameColour(AdvantageScreenColour(row.sign[k])));
            // drawText takes the baseline, hence the ascent added to the row's top; half the
            // text's width is taken off the column's middle to centre it.
            p.drawText(QPoint(title->x() + title->width() / 2 - metrics.horizontalAdvance(text) / 2,
                              y + metrics.ascent()),
                       text);
        }
    }
}

}  // namespace kv
