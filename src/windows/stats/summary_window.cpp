/*
 * Shows statistics of the chosen players and of the table for one period in four grids, and prints
 * them. The choices live in SummaryPlayer and handChoice_; ShowSummary turns them into view_,
 * DrawGrids paints view_ with the texts of captions_, and PrintCommand copies both into a page.
 * Form_Resize derives the cell size, the font and the control sizes from the view size, while
 * ArrangeControls places the controls and also serves scrolling. While LayoutPending is set,
 * ShowSummary and Scrolled return at once and ChoosePeriod stores no choice, so the load can fill
 * the controls undisturbed.
 */
#include "stats/summary_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <span>

#include "ports/lang_text.h"
#include "runtime/run_time_error.h"
#include "stats/stat_cells.h"
#include "stats/stat_grid.h"
#include "stats/stat_periods.h"
#include "stats/stat_selection.h"
#include "stats/stats_printout.h"
#include "stats/summary_hands_printouts.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kWhere = "Summary Form_Resize";
constexpr int kHelpTopic = 305;

}  // namespace

// The function-local static is built on the first call and lives until the program ends. It has
// to, because the base class keeps a reference to the kind and not a copy.
const StatsWindow::Kind& frmSummary::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::Summary), Follows::RollsAndReloads,
                           kHelpTopic, CreateLoaded<frmSummary>};
    return kind;
}

// The designed size converts at 15 twips to a pixel: 11784 / 15 = 785.6 gives 786, and 9156 / 15 =
// 610.4 gives 610.
frmSummary::frmSummary(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    players = new PlayerList(s);
    players->selectionChanged = [this] {
        // Stored before ShowSummary, which reads SummaryPlayer and not the list. Taking the bits
        // from the list also drops chosen seats that had been kept while empty.
        SummaryPlayer = players->SelectedBits();
        SetSelectedPlayersLabel();
        ShowSummary();
    };
    cmbHand = new PeriodCombo(s);
    lblExplain = StatsLabel(s, "lblExplain", Qt::AlignLeft | Qt::AlignTop);
    lblExplain->setWordWrap(true);
    lblExplain->hide();
    lblTableTitle = StatsLabel(s, "lblTableTitle", Qt::AlignCenter);
    lblPlayerTitle = StatsLabel(s, "lblPlayerTitle", Qt::AlignCenter);
    lblPercent = StatsLabel(s, "lblPercent", Qt::AlignCenter);
    lblPercent->setText(QStringLiteral("100%"));
    picGenStats = new StatsPicture(s, "picGenStats");
    picBankroll = new StatsPicture(s, "picBankroll");
    picComps = new StatsPicture(s, "picComps");
    picResolveBuild = new StatsPicture(s, "picResolveBuild");
    const StandardMenus menus = AddStandardMenus([this] { PrintCommand(); });
    mnuNew = menus.newWindow;
    mnuPrint = menus.print;
    mnuHelp = menus.help;
    // The signal also comes when code changes the index, not just the user, so the load has to
    // block it or have LayoutPending set.
    connect(cmbHand, &QComboBox::currentIndexChanged, this,
            [this](int index) { ChoosePeriod(index); });
    Surface()->paintOver = [this](QPainter& painter) { PaintRule(painter); };
    // The designed size, 11784 by 9156 twips, frame included.
    ResizeOuter(*this, 786, 610);
}

// Refilling the period list can change its current entry. A caller therefore sets LayoutPending
// before and selects the entry again afterwards, as Form_Load does.
void frmSummary::SetCaptions() {
    const GameState& g = gs();
    FillHandRangeCombo(*cmbHand);
    SetSummaryCaptions(captions_, g.Language);
    setWindowTitle(QText(captions_.title));
    mnuNew->setText(QText(captions_.mnuNew));
    mnuPrint->setText(QText(captions_.mnuPrint));
    mnuHelp->setText(QText(captions_.mnuHelp));
    lblTableTitle->setText(QText(captions_.tableTitle));
    lblPlayerTitle->setText(QText(captions_.playerTitle));
}

// Serves the first load and later reloads. The first, told by FormNum still being 0, takes the
// choices and the view from the game state; a reload keeps this window's own, so several summary
// windows can go on showing different players and periods.
void frmSummary::Form_Load() {
    GameState& g = gs();
    LayoutPending = true;
    SetCaptions();
    const std::int32_t back = g.ColorTable(46);
    Tint(Surface(), back, g.Back1TextColor);
    for (QLabel* label : {lblTableTitle, lblPlayerTitle, lblPercent, lblExplain})
        Tint(label, back, g.Back1TextColor);
    if (FormNum == 0) {
        NumberAndPlace();
        // The checked period goes back into the state as well, so the window and the state start
        // from the same value.
        g.SummaryHandChoice = CheckedStatPeriod(g.SummaryHandChoice, kStatPeriods);
        handChoice_ = g.SummaryHandChoice;
        SummaryPlayer = g.LastSummaryPlayer;
        RestoreSavedView(g.SummaryViewWidth, g.SummaryViewHeight, g.SummaryHScroll,
                         g.SummaryVScroll);
        g.GameChanged = -1;
    }
    // The list shows the seated players, those of the chosen seats selected; the chosen
    // seats themselves stay as they are (a seat that is empty now stays chosen).
    players->Fill(SummaryPlayer);
    SetSelectedPlayersLabel();
    {
        // Qt signals an index change only when the index really differs. Blocking the signal and
        // calling ChoosePeriod directly makes it run once in either case.
        const QSignalBlocker quiet(cmbHand);
        cmbHand->setCurrentIndex(handChoice_);
    }
    ChoosePeriod(cmbHand->currentIndex());
    SetCompBasisNames(captions_, g.CompsBasis);
    SetNumberedCaption(captions_.title);
    Form_Resize();
}

// Only periods 0 and 1 come with an explanation. An index of -1, which an empty list has, or a
// pending layout leaves handChoice_ alone, so refilling the list cannot replace the window's
// choice.
void frmSummary::ChoosePeriod(int index) {
    lblExplain->setVisible(index >= 0 && index < 2);
    if (LayoutPending || index < 0) return;
    handChoice_ = index;
    ShowSummary();
}

// Counts the seats selected in the list, not the bits of SummaryPlayer, which may include seats
// that are empty now. Two or more take text 99; one or none take text 98.
void frmSummary::SetSelectedPlayersLabel() {
    players->SetSelectedPlayersLabel(gs().Language);
    const int chosen = static_cast<int>(players->SelectedSeats().size());
    lblPlayerTitle->setText(
        QString::fromStdString(LangText(gs().Language, chosen > 1 ? 99 : 98, {})));
}

// For example the bits 36, seats 2 and 5 (4 + 32), become 40, seats 3 and 5 (8 + 32), when seats 2
// and 3 change places. The list itself is not refilled here.
void frmSummary::ExchangeSeats(int a, int b) {
    SummaryPlayer = PlayerList::SwapSeatBits(SummaryPlayer, a, b);
}

void frmSummary::SaveSettings() {
    GameState& g = gs();
    g.LastSummaryPlayer = SummaryPlayer;
    // Without a current entry the index is -1; the window's last choice is saved in its place.
    g.SummaryHandChoice = cmbHand->currentIndex() >= 0 ? cmbHand->currentIndex() : handChoice_;
    g.SummaryViewWidth = ViewWidth;
    g.SummaryViewHeight = ViewHeight;
    g.SummaryHScroll = hsb->value();
    g.SummaryVScroll = vsb->value();
}

void frmSummary::Scrolled() {
    if (LayoutPending) return;
    ArrangeControls();
    Surface()->update();
}

// Each step feeds the next: the view size gives the cells, the cells give the font, and both give
// the control sizes. FitCells returns a view size along with the cells, and it replaces the one
// just followed so that the two agree.
void frmSummary::Form_Resize() {
    if (!SizingAllowed()) return;
    GuardedStep(kWhere, [this] { FollowClientSize(); });
    const CellGrid grid = FitCells(ViewWidth, ViewHeight, kSummaryCells);
    CellWidth = grid.cellWidth;
    CellHeight = grid.cellHeight;
    ViewWidth = grid.viewWidth;
    ViewHeight = grid.viewHeight;
    // Serves as the measure of a cell's width: a size fits when this text in bold is no wider than
    // one cell and a line no higher. The sizes run 17, 16.5, 16 and so on down to 1, which is
    // taken even if it does not fit.
    const QString widest = QStringLiteral(" Expected value $");
    fontSize_ = FitFontSize(17, 0.5, 1, [this, &widest](double size) {
        const QFontMetrics& fm = StatsMetrics(size, true);
        return fm.height() <= CellHeight && fm.horizontalAdvance(widest) <= CellWidth;
    });
    const QFont font = WindowFont(fontSize_, true);
    setFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{
             players->lblPlayer, players->lstPlayer, cmbHand, lblExplain, lblTableTitle,
             lblPlayerTitle, picGenStats, picBankroll, picComps, picResolveBuild})
        w->setFont(font);
    lblPercent->setFont(WindowFont(fontSize_, false));
    textHeight_ = StatsMetrics(fontSize_, true).height();
    const int cw = CellWidth;
    const int ch = CellHeight;
    const int th = textHeight_;
    const int playerWidth = static_cast<int>(1.5 * cw);
    const int comboHeight = cmbHand->sizeHint().height();
    players->lblPlayer->resize(playerWidth, comboHeight - 4);
    cmbHand->resize(playerWidth, comboHeight);
    // One text line for each listed player and 4 pixels more, so the list's height follows the
    // number seated; ArrangeControls places the grids and the explanation from it.
    players->lstPlayer->resize(playerWidth, th * players->lstPlayer->count() + 4);
    lblExplain->resize(playerWidth, lblExplain->height());
    lblTableTitle->resize(cw, th);
    lblPlayerTitle->resize(cw, th);
    lblPercent->resize(cw / 2, th);
    // The widths add up the columns that DrawGrids paints. With cells 100 wide, picGenStats gets
    // 350 for value, name and value (100 + 150 + 100), the bankroll and comp grids get 250 for
    // name and value, and picResolveBuild gets 602 for six columns.
    picGenStats->resize(static_cast<int>(3.5 * cw), 4 * ch + 3);
    picBankroll->resize(static_cast<int>(2.5 * cw), 5 * ch + 3);
    picComps->resize(picBankroll->width(), 7 * ch + 3);
    picResolveBuild->resize(6 * cw + 2, 3 * ch + 3);
    // If a maximum drops below the current offset, the bar pulls its value back to it. The offsets
    // are therefore read afterwards, in ArrangeControls.
    GuardedStep(kWhere, [this] {
        hsb->setMaximum(ViewWidth);
        vsb->setMaximum(ViewHeight);
    });
    GuardedStep(kWhere, [this] { ArrangeControls(); });
    Surface()->update();
    LayoutPending = false;
}

// Scrolling moves the controls and not the surface: with a Margin of 8 and an offset of 50, `left`
// is -42. Positions build on those set before them, so the order matters: lstPlayer gives the top
// of picGenStats, which in turn gives the titles above it and the grids below it.
void frmSummary::ArrangeControls() {
    const int cw = CellWidth;
    const int left = Margin - hsb->value();
    const int top = Margin - vsb->value();
    QLabel* lblPlayer = players->lblPlayer;
    QListWidget* lstPlayer = players->lstPlayer;
    lblPlayer->move(left, top);
    lstPlayer->move(left, lblPlayer->y() + lblPlayer->height() + static_cast<int>(1.5 * Margin));
    lblExplain->move(left, lstPlayer->y() + lstPlayer->height() + Margin);
    cmbHand->move(left + 3 * cw, top);
    picGenStats->move(left + 2 * cw, lstPlayer->y());
    lblTableTitle->move(left + 2 * cw, picGenStats->y() - textHeight_ - 6);
    // The players' column starts 2.5 cells into picGenStats, which itself stands 2 cells from the
    // left, hence 4.5.
    lblPlayerTitle->move(static_cast<int>(4.5 * cw) + left, lblTableTitle->y());
    picBankroll->move(left + 3 * cw, picGenStats->y() + picGenStats->height() + Margin);
    picComps->move(picBankroll->x(), picBankroll->y() + picBankroll->height() + Margin);
    picResolveBuild->move(left, picComps->y() + picComps->height() + Margin);
    // Centred on the height of the first row: with cells 24 high and text 18 high it starts 3
    // pixels below the top of the picture.
    lblPercent->move(picGenStats->x() + picGenStats->width() + 2,
                     picGenStats->y() + (CellHeight - textHeight_) / 2);
    const int explainHeight =
        picResolveBuild->y() - lstPlayer->y() - lstPlayer->height() - 2 * lblPlayer->y();
    // The space left can come out negative, for instance with a long player list over small cells;
    // the height is then held at 0.
    lblExplain->resize(lblExplain->width(), std::max(explainHeight, 0));
    ArrangeScrollBars();
    ShowSummary();
}

// Runs as the surface's paintOver and takes the rule's place from the controls as they stand. That
// is why Scrolled asks for a repaint of the surface after moving them.
void frmSummary::PaintRule(QPainter& painter) {
    DrawFormBorder(painter, *Surface());
    DrawEngravedRule(painter, *players->lblPlayer, *cmbHand);
}

// Reads the stored choice and not cmbHand, so a list without a current entry does no harm here.
// Entry 8 of captions_.summary is no fixed text: it takes the name that belongs to the current
// figures, and has to be set before DrawGrids paints it as the last bankroll row.
void frmSummary::ShowSummary() {
    if (LayoutPending) return;
    const int period = handChoice_;
    ShowSummaryFigures(view_, period, SummaryPlayer);
    captions_.summary[8] = view_.bankrollRow4Name;
    lblPercent->setText(QText(view_.percent));
    if (period < 2) lblExplain->setText(QText(view_.explain));
    DrawGrids();
}

// The columns use the same multiples of the cell width as the picture sizes in Form_Resize, so the
// two must change together. A rule lies on the last pixel of its row or column: with cells 20
// high, the rules of the first grid stand at 19, 39 and 59.
void frmSummary::DrawGrids() {
    const int cw = CellWidth;
    const int ch = CellHeight;
    const int nameWidth = static_cast<int>(1.5 * cw);
    const std::int32_t white = 0xFFFFFF;
    const std::int32_t yellow = 0xFFFF00;  // RGB(0, 255, 255)
    const auto text = [](const std::string& t) { return QText(t); };
    {
        StatGridPainter p(*picGenStats, fontSize_);
        p.Band(cw, 0, static_cast<int>(2.5 * cw) - 1, p.Height());
        p.VLine(cw - 1);
        p.VLine(static_cast<int>(2.5 * cw) - 1);
        for (int k = 1; k <= 3; ++k) p.HLine(k * ch - 1);
        for (int k = 0; k < 4; ++k) {
            const auto i = static_cast<std::size_t>(k);
            p.Text(k, ch, 0, cw, text(view_.table[i].text), view_.table[i].colour);
            p.Text(k, ch, cw, nameWidth, text(captions_.summary[i]), white);
            p.Text(k, ch, static_cast<int>(2.5 * cw), cw, text(view_.players[i].text),
                   view_.players[i].colour);
        }
    }
    // The bankroll and comp grids: the row names on a band at the left, then the values.
    const auto nameValueGrid = [&](StatsPicture& picture, std::span<const std::string> names,
                                   std::span<const StatCell> values, int valueLeft,
                                   int valueWidth) {
        StatGridPainter p(picture, fontSize_);
        p.Band(0, 0, nameWidth - 1, p.Height());
        p.VLine(nameWidth - 1);
        // The names alone set the number of rows, so `values` must hold at least as many cells.
        const int rows = static_cast<int>(names.size());
        for (int k = 1; k < rows; ++k) p.HLine(k * ch - 1);
        for (int k = 0; k < rows; ++k) {
            const auto i = static_cast<std::size_t>(k);
            p.Text(k, ch, 0, nameWidth, text(names[i]), white);
            p.Text(k, ch, valueLeft, valueWidth, text(values[i].text), values[i].colour);
        }
    };
    // Entries 4 to 8 of the summary texts name the five bankroll rows.
    nameValueGrid(*picBankroll, std::span<const std::string>(captions_.summary).subspan(4, 5),
                  view_.bankroll, nameWidth, cw);
    // The comp values stand centred on two cells from the second.
    nameValueGrid(*picComps, captions_.compNames, view_.comps, cw, 2 * cw);
    {
        StatGridPainter p(*picResolveBuild, fontSize_);
        p.Band(0, 0, p.Width(), ch - 1);
        p.Band(0, 0, cw - 1, p.Height());
        for (int k = 1; k <= 6; ++k) p.VLine(k * cw - 1);
        for (int k = 1; k <= 2; ++k) p.HLine(k * ch - 1);
        p.Text(0, ch, 0, cw, text(captions_.summary[9]), yellow);
        for (std::size_t c = 0; c < kResolvedColumns; ++c)
            p.Text(0, ch, static_cast<int>(c + 1) * cw, cw, text(captions_.resolvedHeadings[c]),
                   white);
        // Row 0 and column 0 hold the names, so the figures stand one cell in: figure column c is
        // painted in column c + 1, and figure row k - 1 in row k. The row names for k = 1 and 2
        // are entries 10 and 11.
        for (int k = 1; k <= 2; ++k) {
            const auto row = static_cast<std::size_t>(k - 1);
            p.Text(k, ch, 0, cw, text(captions_.summary[static_cast<std::size_t>(k) + 9]), white);
            for (std::size_t c = 0; c < kResolvedColumns; ++c) {
                const StatCell& cell = view_.resolved[row][c];
                p.Text(k, ch, static_cast<int>(c + 1) * cw, cw, text(cell.text), cell.colour);
            }
        }
    }
}

// Prints the figures of the last ShowSummary without working them out again. `page` can be
// captured by reference because PrintStatsPage does the drawing before it returns.
void frmSummary::PrintCommand() {
    SummaryPage page;
    page.figures = view_;
    page.playerCaption = players->lblPlayer->text().toStdString();
    page.playerNames = ChosenPlayerNames(SummaryPlayer);
    page.period = cmbHand->currentText().toStdString();
    page.tableTitle = captions_.tableTitle;
    page.playerTitle = lblPlayerTitle->text().toStdString();
    // Entries 0 to 3 name the general rows and 4 to 7 the first four bankroll rows. The changing
    // name of the fifth is not copied here, but travels inside page.figures.
    for (std::size_t i = 0; i < 4; ++i) {
        page.generalNames[i] = captions_.summary[i];
        page.bankrollNames[i] = captions_.summary[i + 4];
    }
    page.vigName = captions_.compNames[4];
    page.resolvedHeader[0] = captions_.summary[9];
    for (std::size_t c = 0; c < 5; ++c) page.resolvedHeader[c + 1] = captions_.resolvedHeadings[c];
    page.resolvedRowNames = {captions_.summary[10], captions_.summary[11]};
    PrintStatsPage(kHelpTopic, [&page](PrintDevice& printer) {
        // The heading stands centred on the paper's width.
        PrintPageHeading(printer, "Kestrova Summary", CurrentPrintHeading(),
                         {.onPaperWidth = true, .wholeDifference = true});
        PrintSummaryBody(printer, page, CurrentStatPrintColours());
        printer.EndDoc();
    });
}

}  // namespace kv
