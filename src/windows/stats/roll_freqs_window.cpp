/*
 * Shows how often each number of rolls lay between occurrences of one chosen event, as a grid of 8
 * columns by 25 rows, with totals and percentages above it. Form_Load fills the event list and
 * restores the saved choices, then Form_Resize sets the sizes, ArrangeRollFreqsView the places,
 * and ShowRollFreqs the figures. The picture is kept between calls: grid_ holds the bare grid, and
 * shownCounts_ records the counts painted over it, so a new roll repaints just the cells that
 * changed. The ideal percentage is refreshed apart from the rest, by ShowIdealPercent.
 */
#include "stats/roll_freqs_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "stats/roll_event_catalogue.h"
#include "stats/roll_freqs_figures.h"
#include "stats/roll_stats_captions.h"
#include "stats/roll_stats_printouts.h"
#include "stats/stats_controls.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kWhere = "Roll Freqs Form_Resize";
// The bound for a saved list position, which is an index into the catalogue and not an event code.
constexpr int kListPositions = kRollEventCatalogueSize;

QLabel* NewLabel(QWidget* parent, const char* name, bool right) {
    return right ? StatsLabel(parent, name, Qt::AlignRight | Qt::AlignVCenter)
                 : StatsLabel(parent, name);
}

}  // namespace

const StatsWindow::Kind& frmRollFreqs::WindowKindOf() {
    // 320 is the help topic, and PrintCommand passes the same number; keep the two alike.
    static const Kind kind{StatWindowKeepOf(StatWindowId::RollFreqs), Follows::RollsAndReloads, 320,
                           CreateLoaded<frmRollFreqs>};
    return kind;
}

frmRollFreqs::frmRollFreqs(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    lblDisplayFreqs = NewLabel(s, "lblDisplayFreqs", false);
    cmbFreqNum = new QComboBox(s);
    cmbFreqNum->setObjectName(QStringLiteral("cmbFreqNum"));
    Label2 = NewLabel(s, "Label2", true);
    Label3 = NewLabel(s, "Label3", true);
    Label4 = NewLabel(s, "Label4", true);
    lblTotalRollsAll = NewLabel(s, "lblTotalRollsAll", false);
    lblTotalRolls = NewLabel(s, "lblTotalRolls", false);
    lblLastRolled = NewLabel(s, "lblLastRolled", false);
    lblActual = NewLabel(s, "lblActual", true);
    lblProbable = NewLabel(s, "lblProbable", true);
    lblAvg = NewLabel(s, "lblAvg", true);
    lblActualPercent = NewLabel(s, "lblActualPercent", false);
    lblIdealPercent = NewLabel(s, "lblIdealPercent", false);
    lblAverage = NewLabel(s, "lblAverage", false);
    cmdProbable = new QPushButton(s);
    cmdProbable->setObjectName(QStringLiteral("cmdProbable"));
    // Hidden until Form_Load finds ProbMatrixActive set. It then lies over the right end of
    // lblProbable.
    cmdProbable->hide();
    picRollFreqs = new StatsPicture(s, "picRollFreqs");
    picRollFreqs->setFrameStyle(QFrame::Box | QFrame::Plain);
    picRollFreqs->setLineWidth(1);
    const StandardMenus menus = AddStandardMenus([this] { PrintCommand(); });
    mnuNew = menus.newWindow;
    mnuPrint = menus.print;
    mnuHelp = menus.help;
    // Both calls are needed for a new event, as ShowRollFreqs leaves the ideal percentage alone.
    connect(cmbFreqNum, &QComboBox::currentIndexChanged, this, [this] {
        ShowIdealPercent();
        ShowRollFreqs();
    });
    connect(cmdProbable, &QPushButton::clicked, this, [this] { ProbableClick(); });
    Surface()->paintOver = [this](QPainter& painter) { DrawFormBorder(painter, *Surface()); };
    resize(640, 560);
}

// Form_Resize gives its font to the labels listed here, so a new label has to be added or it keeps
// the old size.
std::vector<QLabel*> frmRollFreqs::Labels() const {
    // clang-format off
    return {lblDisplayFreqs, Label2,           Label3,        Label4,        lblTotalRollsAll,
            lblTotalRolls,   lblLastRolled,    lblActual,     lblProbable,   lblAvg,
            lblActualPercent, lblIdealPercent, lblAverage};
    // clang-format on
}

void frmRollFreqs::SetCaptions() {
    const GameState& g = gs();
    const auto captions = RollFreqsCaptionsFor(g.Language);
    // Without captions for the language the texts stay as they are, lblProbable included.
    if (!captions) return;
    setWindowTitle(QText(captions->window));
    mnuPrint->setText(QText(captions->print));
    mnuHelp->setText(QText(captions->help));
    lblDisplayFreqs->setText(QText(captions->displayFreqs));
    Label2->setText(QText(captions->sessionRolls));
    Label3->setText(QText(captions->selectionRolls));
    Label4->setText(QText(captions->sinceLast));
    lblActual->setText(QText(captions->actual));
    lblAvg->setText(QText(captions->average));
    lblProbable->setText(QString::fromStdString(LangText(g.Language, 164, {})));
}

void frmRollFreqs::SetColours() {
    const GameState& g = gs();
    const std::int32_t back = g.ColorTable(46);
    Tint(Surface(), back, g.Back1TextColor);
    for (QLabel* label : {lblDisplayFreqs, Label2, Label3, Label4, lblActual, lblProbable, lblAvg})
        Tint(label, back, g.Back1TextColor);
    for (QLabel* label : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                          lblIdealPercent, lblAverage})
        Tint(label, back, g.Back1HighlightColor);
}

// The texts must be set before Form_Resize, which measures Label4 and cmdProbable to size the
// controls. A reload skips the middle part and so keeps the event and the kind of probability
// chosen in this window.
void frmRollFreqs::Form_Load() {
    GameState& g = gs();
    LayoutPending = true;
    SetCaptions();
    SetColours();
    if (FormNum == 0) {
        NumberAndPlace();
        {
            // Silent while filling: the first item added becomes the current one and would draw
            // the grid before the saved event is chosen.
            const QSignalBlocker quiet(cmbFreqNum);
            cmbFreqNum->clear();
            for (const RollEventEntry& entry : RollEventCatalogue())
                cmbFreqNum->addItem(QText(entry.text), entry.code);
        }
        // SaveSettings stores the combo's index as it is, which can be -1; that and a position
        // past the end of the list become 0.
        if (g.LastRollFreqsOutcome < 0 || g.LastRollFreqsOutcome >= kListPositions)
            g.LastRollFreqsOutcome = 0;
        // Item 0 is already current after the filling, so choosing it again would signal nothing.
        // Going through -1 makes the second call a change for any saved position, and the handler
        // runs.
        cmbFreqNum->setCurrentIndex(-1);
        cmbFreqNum->setCurrentIndex(g.LastRollFreqsOutcome);
        DisplaySkewProbable = g.LastDisplaySkewProbable;
        RestoreView({g.LastRollFreqsViewWidth, g.LastRollFreqsViewHeight, g.LastRollFreqsHScroll,
                     g.LastRollFreqsVScroll});
        g.GameChanged = -1;
    }
    cmdProbable->setVisible(g.ProbMatrixActive != 0);
    // ProbableClick flips the setting, so it is flipped once beforehand and comes out as it was,
    // while the button's text and the ideal percentage are brought up to date. A 0 goes to -1 and
    // back to 0; a 1 goes to 0 and ends as -1.
    DisplaySkewProbable = DisplaySkewProbable != 0 ? 0 : -1;
    ProbableClick();
    if (const auto captions = RollFreqsCaptionsFor(g.Language))
        SetNumberedCaption(std::string(captions->window));
    Form_Resize();
}

void frmRollFreqs::ProbableClick() {
    const GameState& g = gs();
    DisplaySkewProbable = DisplaySkewProbable != 0 ? 0 : -1;
    // The setting counts only while ProbMatrixActive is set. Without it the text stays number 164,
    // the one lblProbable carries, whatever the setting says.
    const bool skewed = DisplaySkewProbable != 0 && g.ProbMatrixActive != 0;
    cmdProbable->setText(QString::fromStdString(LangText(g.Language, skewed ? 165 : 164, {})));
    const int width =
        cmdProbable->fontMetrics().horizontalAdvance(cmdProbable->text() + QStringLiteral("XX"));
    // The width follows the new text and the right edge stays on the label's: a label at 300 that
    // is 180 wide ends at 480, so a button of 120 starts at 360.
    const int right = lblProbable->x() + lblProbable->width();
    cmdProbable->setGeometry(right - width, lblProbable->y(), width, lblProbable->height());
    ShowIdealPercent();
}

void frmRollFreqs::SaveSettings() {
    GameState& g = gs();
    g.LastRollFreqsOutcome = cmbFreqNum->currentIndex();
    g.LastRollFreqsViewWidth = ViewWidth;
    g.LastRollFreqsViewHeight = ViewHeight;
    g.LastRollFreqsHScroll = hsb->value();
    g.LastRollFreqsVScroll = vsb->value();
    g.LastDisplaySkewProbable = DisplaySkewProbable;
}

void frmRollFreqs::Scrolled() {
    // ArrangeRollFreqsView doesn't test LayoutPending, so it is tested here.
    if (!LayoutPending && isVisible()) ArrangeRollFreqsView();
}

void frmRollFreqs::Form_Resize() {
    if (!SizingAllowed()) return;
    GuardedStep(kWhere, [this] { FollowClientSize(); });
    // Eight columns between two margins, the remainder of the division dropped. Under 45 pixels a
    // column the cell stops shrinking and the view is made 360 pixels plus the margins wide.
    CellWidth = (ViewWidth - 2 * Margin) / 8;
    if (CellWidth < 45) {
        CellWidth = 45;
        ViewWidth = 45 * 8 + 2 * Margin;
    }
    // The 28 rows are three of labels and 25 of the grid. The least height of 8 gives 224 pixels
    // plus three margins.
    CellHeight = (ViewHeight - 3 * Margin) / 28;
    if (CellHeight < 8) {
        CellHeight = 8;
        ViewHeight = 8 * 28 + 3 * Margin;
    }
    double size = 17;
    // Steps down from 17 until a line fits the cell height and a three-digit gap with a ten-digit
    // count fits the cell width. Halves are exact in a double, so after 32 steps size is exactly 1
    // and the comparison ends the loop even if nothing fits.
    for (;;) {
        const QFontMetrics fm(WindowFont(size, true));
        if (size == 1 || (fm.height() <= CellHeight &&
                          fm.horizontalAdvance(QStringLiteral("999 9999999999")) <= CellWidth))
            break;
        size -= 0.5;
    }
    fontSize_ = size;
    const QFont font = WindowFont(size, true);
    setFont(font);
    cmbFreqNum->setFont(font);
    cmdProbable->setFont(font);
    picRollFreqs->setFont(font);
    for (QLabel* label : Labels()) label->setFont(font);
    const QFontMetrics fm(font);
    const int lineHeight = fm.height() + 2;
    const auto width = [&fm](const QString& text) { return fm.horizontalAdvance(text); };
    const int vsbWidth = vsb->sizeHint().width();
    lblDisplayFreqs->resize(width(QStringLiteral("Display frequencies for:XXX")) + vsbWidth,
                            lineHeight);
    cmbFreqNum->resize(lblDisplayFreqs->width(), cmbFreqNum->sizeHint().height());
    // All three get the width of Label4's text, so one x position lines up both their left and
    // right edges.
    for (QLabel* label : {Label2, Label3, Label4})
        label->resize(width(Label4->text() + QStringLiteral("XX")), lineHeight);
    for (QLabel* label : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                          lblIdealPercent, lblAverage})
        label->resize(width(QStringLiteral("9,999,999,999")), lineHeight);
    for (QLabel* label : {lblActual, lblProbable, lblAvg})
        label->resize(width(QStringLiteral("Average # of rolls to achieve:X")), lineHeight);
    cmdProbable->resize(width(cmdProbable->text() + QStringLiteral("XX")), lineHeight);
    picRollFreqs->resize(8 * CellWidth + 2, 25 * CellHeight + 3);
    ArrangeRollFreqsView();
    Surface()->update();
    // Cleared after the arranging, so during a load a scroll bar that moves meanwhile doesn't
    // start a second one through Scrolled.
    LayoutPending = false;
}

// Subtracting the scroll values moves everything by the same amount. The order matters: the button
// and the grid take their places from labels that the loop has just moved.
void frmRollFreqs::ArrangeRollFreqsView() {
    const int x0 = Margin - hsb->value();
    const int y0 = Margin - vsb->value();
    lblDisplayFreqs->move(x0, y0);
    picRollFreqs->move(x0, 0);
    // The captions end 4 pixels past column 4 or 7 and their figures start 10 further on. With
    // 60-pixel columns that is x0 + 244 and x0 + 254 in the middle, x0 + 424 and x0 + 434 on the
    // right.
    const int middle = x0 + 4 * CellWidth - Label2->width() + 4;
    const int middleValues = middle + Label2->width() + 10;
    const int right = x0 + 7 * CellWidth - lblActual->width() + 4;
    const int rightValues = right + lblActual->width() + 10;
    const int rows[3] = {y0, y0 + CellHeight, y0 + 2 * CellHeight};
    const QLabel* captions[3][2] = {{Label2, lblActual}, {Label3, lblProbable}, {Label4, lblAvg}};
    QLabel* values[3][2] = {{lblTotalRollsAll, lblActualPercent},
                            {lblTotalRolls, lblIdealPercent},
                            {lblLastRolled, lblAverage}};
    for (int r = 0; r < 3; ++r) {
        const_cast<QLabel*>(captions[r][0])->move(middle, rows[r]);
        values[r][0]->move(middleValues, rows[r]);
        const_cast<QLabel*>(captions[r][1])->move(right, rows[r]);
        values[r][1]->move(rightValues, rows[r]);
    }
    cmdProbable->move(lblProbable->x() + lblProbable->width() - cmdProbable->width(), rows[1]);
    // Centred on the top of the third label row, which leaves the first row to the heading above
    // it.
    cmbFreqNum->move(x0, rows[2] - cmbFreqNum->height() / 2);
    picRollFreqs->move(x0, lblAvg->y() + lblAvg->height() + Margin);
    ArrangeScrollBars();
    ShowRollFreqs();
}

// The item's data is the event code, which need not equal its position in the list. With no
// current item the data is invalid and code 2 is used.
int frmRollFreqs::ChosenEvent() const {
    const QVariant data = cmbFreqNum->currentData();
    return data.isValid() ? data.toInt() : 2;
}

// Depends on the event and the kind of probability, not on the rolls, so whatever changes either
// of those has to call this.
void frmRollFreqs::ShowIdealPercent() {
    const GameState& g = gs();
    lblIdealPercent->setText(QString::fromStdString(
        IdealPercentText(ChosenEvent(), DisplaySkewProbable != 0 && g.ProbMatrixActive != 0)));
}

// Refreshes the figures, then the picture in up to three stages: the bare grid if its key changed,
// a fresh copy of it if the event or highlight colour changed, and last the counts that differ
// from those shown.
void frmRollFreqs::ShowRollFreqs() {
    const GameState& g = gs();
    const int code = ChosenEvent();
    const RollFreqsFigures f = ComputeRollFreqs(code);
    lblTotalRollsAll->setText(QString::fromStdString(f.sessionRolls));
    lblTotalRolls->setText(QString::fromStdString(f.occurrences));
    lblLastRolled->setText(QString::fromStdString(f.rollsSince));
    lblActualPercent->setText(QString::fromStdString(f.actualPercent));
    lblAverage->setText(QString::fromStdString(f.average));

    const int w = std::max(picRollFreqs->InnerWidth(), 1);
    const int h = std::max(picRollFreqs->InnerHeight(), 1);
    const QColor back = GameColour(g.ColorTable(47));
    const QFontMetrics& fm = StatsMetrics(fontSize_, true);
    const int textHeight = fm.height();
    const auto number = [](long long n) { return QString::fromStdString(PrintedNumber(n)); };
    // The gap numbers and column lines stay as they are until the size, the font or the
    // colours change: they are drawn once and kept.
    const GridKey key{w, h, CellWidth, CellHeight, fontSize_, g.ColorTable(47), g.Back2TextColor};
    const bool newGrid = !(key == gridKey_) || grid_.isNull();
    if (newGrid) {
        gridKey_ = key;
        grid_ = QImage(w, h, QImage::Format_RGB32);
        grid_.fill(back);
        QPainter p(&grid_);
        p.setFont(WindowFont(fontSize_, true));
        p.setPen(GameColour(g.Back2TextColor));
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 25; ++j) {
                const int n = GapOfCell(i, j);
                const int x = 3 + i * CellWidth;
                const int y = j * CellHeight + (CellHeight - textHeight) / 2;
                const QString label = number(n);
                DrawTextAt(p, fm, x, y, label);
                // The last gap reads 200+, the sign drawn 3 pixels closer than the text width
                // would put it.
                if (n == 200)
                    DrawTextAt(p, fm, x + fm.horizontalAdvance(label) - 3, y, QStringLiteral("+"));
            }
            if (i < 7) {
                // Two pixels wide, at (i + 1) * CellWidth and the pixel before it; the eighth
                // column needs none.
                p.drawLine((i + 1) * CellWidth, 0, (i + 1) * CellWidth, h);
                p.drawLine((i + 1) * CellWidth - 1, 0, (i + 1) * CellWidth - 1, h);
            }
        }
    }
    // A full picture when the grid, the event or the highlight colour changed; otherwise
    // only the cells whose counts changed since the last call are drawn again.
    const bool full = newGrid || code != shownCode_ || g.Back2HighlightColor != shownHighlight_ ||
                      picRollFreqs->image.size() != grid_.size();
    if (full) {
        // The copy carries no counts, so shownCounts_ has to go to zero in the same step. If the
        // two disagreed, the loop below would skip cells that are in fact blank.
        picRollFreqs->image = grid_.copy();
        shownCounts_.fill(0);
        shownCode_ = code;
        shownHighlight_ = g.Back2HighlightColor;
    }
    QImage& image = picRollFreqs->image;
    QPainter p(&image);
    p.setFont(WindowFont(fontSize_, true));
    p.setPen(GameColour(g.Back2HighlightColor));
    // Room for the gap number before the count: three digits' width for 42, four for 150, and five
    // for 200 with its plus sign.
    const int offsets[3] = {fm.horizontalAdvance(QStringLiteral("000")),
                            fm.horizontalAdvance(QStringLiteral("0000")),
                            fm.horizontalAdvance(QStringLiteral("00000"))};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 25; ++j) {
            const int n = GapOfCell(i, j);
            // A code outside 0 to 90 is not looked up and shows an empty grid.
            const std::int32_t count = code >= 0 && code <= 90 ? g.RollEventGaps(code, n) : 0;
            std::int32_t& shown = shownCounts_[static_cast<std::size_t>(n)];
            // Nothing is painted for a count of zero or less, so a change between two such values
            // needs no drawing either. A count that falls from 5 to 0 passes, is erased below and
            // is not drawn again.
            if (count == shown || (count <= 0 && shown <= 0)) continue;
            shown = count;
            const int y = j * CellHeight + (CellHeight - textHeight) / 2;
            const int x = 3 + i * CellWidth + offsets[n < 100 ? 0 : n < 200 ? 1 : 2];
            // Starts right of the gap number, which stays. QRect takes both corners as inside, so
            // with 60-pixel columns the first ends at 58, just before the line at 59 and 60, and
            // the bottom is the pixel above where the next row's text starts.
            p.fillRect(QRect(QPoint(x, y), QPoint((i + 1) * CellWidth - 2, y + CellHeight - 1)),
                       back);
            if (count > 0) DrawTextAt(p, fm, x, y, number(count));
        }
    }
    // Painting on the image must be over before the widget shows it.
    p.end();
    picRollFreqs->update();
}

void frmRollFreqs::PrintCommand() {
    RollFreqsPage page;
    const auto text = [](const QWidget* w) {
        // Takes labels and push buttons only: whatever is not a label is cast to a button
        // unchecked.
        if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text().toStdString();
        return static_cast<const QPushButton*>(w)->text().toStdString();
    };
    page.left = {text(lblDisplayFreqs), cmbFreqNum->currentText().toStdString(), ""};
    page.middleCaption = {text(Label2), text(Label3), text(Label4)};
    page.middleFigure = {text(lblTotalRollsAll), text(lblTotalRolls), text(lblLastRolled)};
    // Prints the button's text when it covers the label. isHidden tells whether the button itself
    // was hidden, where isVisible would also be false for a window not on screen.
    page.rightCaption = {text(lblActual),
                         !cmdProbable->isHidden() ? text(cmdProbable) : text(lblProbable),
                         text(lblAvg)};
    page.rightFigure = {text(lblActualPercent), text(lblIdealPercent), text(lblAverage)};
    page.code = ChosenEvent();
    // The callback refers to the local page, so it has to run before PrintStatsPage returns.
    PrintStatsPage(320, [&page](PrintDevice& printer) {
        PrintRollFreqsPage(printer, page, CurrentPrintHeading());
    });
}

}  // namespace kv
