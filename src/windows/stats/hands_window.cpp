/*
 * Lays out and paints two sets of figures for the players whose bits are set in HandsPlayer: a
 * column of general figures and a come-out table of fifteen rows. Form_Load sets texts, colours
 * and choices, Form_Resize derives the cell size, font and control sizes, ArrangeHands places the
 * controls, and ShowHands computes view_ and paints it, each step ending in the next. A new period
 * or scroll position enters at ArrangeHands, a change of players or units at ShowHands.
 * LayoutPending holds those two back until the sizes are known.
 */
#include "stats/hands_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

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

constexpr const char* kWhere = "Hands Form_Resize";
constexpr int kHelpTopic = 307;
constexpr std::int32_t kWhite = 0xFFFFFF;
// Colours keep red in the lowest byte and blue in the third, so 0xFF0000 is blue here and not red.
constexpr std::int32_t kBlue = 0xFF0000;  // RGB(0, 0, 255)

// The colour of the figures on background 2: blue on a light one, its text colour on a
// dark one.
std::int32_t FigureColour() {
    const GameState& g = gs();
    // The bound belongs to the light side: a brightness of 170 gives blue, 169 gives the text
    // colour.
    return g.Back2Brightness >= 170 ? kBlue : g.Back2TextColor;
}

}  // namespace

const StatsWindow::Kind& frmHands::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::Hands), Follows::RollsAndReloads,
                           kHelpTopic, CreateLoaded<frmHands>};
    return kind;
}

// Builds the controls and connects them; texts, colours and the saved choices come later, with
// Form_Load. The selection handler stores the new bits first, because both calls after it work
// from the changed selection.
frmHands::frmHands(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    players = new PlayerList(s);
    players->selectionChanged = [this] {
        HandsPlayer = players->SelectedBits();
        SetSelectedPlayersLabel();
        ShowHands();
    };
    cmbHand = new PeriodCombo(s);
    lblExplain = StatsLabel(s, "lblExplain", Qt::AlignLeft | Qt::AlignTop);
    lblExplain->setWordWrap(true);
    lblExplain->hide();
    picGenStatsLbls = new StatsPicture(s, "picGenStatsLbls");
    picGenStatsLbls->setFrameStyle(QFrame::NoFrame);
    picGenStats = new StatsPicture(s, "picGenStats");
    picHandStats = new StatsPicture(s, "picHandStats");
    // A child of the picture and not of the surface, so it moves with the table when ArrangeHands
    // scrolls, and its geometry is in the picture's coordinates.
    cmdUnits = new QPushButton(picHandStats);
    cmdUnits->setObjectName(QStringLiteral("cmdUnits"));
    cmdUnits->setFlat(true);
    Tint(cmdUnits, kBlue, kWhite);
    // The button face: white on the blue of the heading cell it lies on.
    QPalette face = cmdUnits->palette();
    face.setColor(QPalette::Button, GameColour(kBlue));
    face.setColor(QPalette::ButtonText, GameColour(kWhite));
    cmdUnits->setPalette(face);
    const StandardMenus menus = AddStandardMenus([this] { PrintCommand(); });
    mnuNew = menus.newWindow;
    mnuPrint = menus.print;
    mnuHelp = menus.help;
    connect(cmbHand, &QComboBox::currentIndexChanged, this,
            [this](int index) { ChoosePeriod(index); });
    connect(cmdUnits, &QPushButton::clicked, this, [this] { UnitsClick(); });
    Surface()->paintOver = [this](QPainter& painter) { PaintRule(painter); };
    // The designed size, 7788 by 9156 twips, frame included.
    ResizeOuter(*this, 519, 610);
}

void frmHands::SetCaptions() {
    const GameState& g = gs();
    FillHandRangeCombo(*cmbHand);
    SetHandsCaptions(captions_, g.Language);
    setWindowTitle(QText(captions_.title));
    mnuNew->setText(QText(captions_.mnuNew));
    mnuPrint->setText(QText(captions_.mnuPrint));
    mnuHelp->setText(QText(captions_.mnuHelp));
}

// Runs for a new window and again for every ReloadWindow. LayoutPending is set first, so index
// changes and scrolling caused by the steps below draw nothing; Form_Resize clears it once the
// sizes are set.
void frmHands::Form_Load() {
    GameState& g = gs();
    LayoutPending = true;
    SetCaptions();
    const std::int32_t back = g.ColorTable(46);
    Tint(Surface(), back, g.Back1TextColor);
    Tint(picGenStatsLbls, back, g.Back1TextColor);
    Tint(picGenStats, g.ColorTable(47), g.Back2TextColor);
    Tint(lblExplain, back, g.Back1TextColor);
    if (FormNum == 0) {
        // Done only while FormNum is zero: a reload of a numbered window keeps its own players,
        // period and units instead of taking the saved ones.
        NumberAndPlace();
        g.HandsHandChoice = CheckedStatPeriod(g.HandsHandChoice, kStatPeriods);
        handChoice_ = g.HandsHandChoice;
        HandsPlayer = g.LastHandsPlayer;
        UnitsTag = g.HandsUnits;
        RestoreSavedView(g.HandsViewWidth, g.HandsViewHeight, g.HandsHScroll, g.HandsVScroll);
        g.GameChanged = -1;
    }
    // The list shows the seated players, those of the chosen seats selected; the chosen
    // seats themselves stay as they are (a seat that is empty now stays chosen).
    players->Fill(HandsPlayer);
    SetSelectedPlayersLabel();
    {
        // An index change while SetCaptions fills the combo is refused by ChoosePeriod, so
        // handChoice_ still holds the period to put back.
        const QSignalBlocker quiet(cmbHand);
        cmbHand->setCurrentIndex(handChoice_);
    }
    // Must follow SetCaptions, which sets the plain title.
    SetNumberedCaption(captions_.title);
    Form_Resize();
}

void frmHands::ChoosePeriod(int index) {
    // Index -1, which a combo reports when nothing is current, must not replace the last real
    // choice: ShowHands and SaveSettings fall back on handChoice_.
    if (LayoutPending || index < 0) return;
    handChoice_ = index;
    ArrangeHands();
}

void frmHands::SetSelectedPlayersLabel() { players->SetSelectedPlayersLabel(gs().Language); }

void frmHands::ExchangeSeats(int a, int b) {
    // Changes the bits alone; nothing is redrawn here.
    HandsPlayer = PlayerList::SwapSeatBits(HandsPlayer, a, b);
}

void frmHands::SetCmdUnitsCaption() {
    cmdUnits->setText(UnitsTag != 0 ? QStringLiteral("%") : QStringLiteral("#"));
}

void frmHands::UnitsClick() {
    // Any number other than 0 counts as percentages, so it goes back to 0, and 0 becomes 1.
    UnitsTag = UnitsTag == 0 ? 1 : 0;
    SetCmdUnitsCaption();
    ShowHands();
}

void frmHands::SaveSettings() {
    GameState& g = gs();
    g.LastHandsPlayer = HandsPlayer;
    g.HandsHandChoice = cmbHand->currentIndex() >= 0 ? cmbHand->currentIndex() : handChoice_;
    g.HandsViewWidth = ViewWidth;
    g.HandsViewHeight = ViewHeight;
    g.HandsHScroll = hsb->value();
    g.HandsVScroll = vsb->value();
    g.HandsUnits = UnitsTag;
}

void frmHands::Scrolled() {
    // ArrangeHands tests LayoutPending itself, so visibility is the one check needed here.
    if (isVisible()) ArrangeHands();
}

// Turns the client size into cells and sizes the controls from them. FitCells may change the view
// size too, so ViewWidth and ViewHeight are taken back from its result before anything below uses
// them.
void frmHands::Form_Resize() {
    if (!SizingAllowed()) return;
    GuardedStep(kWhere, [this] { FollowClientSize(); });
    const CellGrid grid = FitCells(ViewWidth, ViewHeight, kHandsCells);
    CellWidth = grid.cellWidth;
    CellHeight = grid.cellHeight;
    ViewWidth = grid.viewWidth;
    ViewHeight = grid.viewHeight;
    const QString widest = QStringLiteral("XXNo players selectedXX");
    // Tries sizes from 17 downwards in half points. A line must leave one pixel of the cell height
    // free for the rule, and the sample text must fit in one and a half cells, the width of the
    // names' picture: 90 pixels for a cell of 60.
    fontSize_ = FitFontSize(17, 0.5, 1, [this, &widest](double size) {
        const QFontMetrics& fm = StatsMetrics(size, true);
        return fm.height() <= CellHeight - 1 && fm.horizontalAdvance(widest) <= 1.5 * CellWidth;
    });
    const QFont font = WindowFont(fontSize_, true);
    setFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{players->lblPlayer, players->lstPlayer,
                                                      cmbHand, picGenStatsLbls, picGenStats,
                                                      picHandStats, lblExplain, cmdUnits})
        w->setFont(font);
    SetCmdUnitsCaption();
    const int cw = CellWidth;
    const int ch = CellHeight;
    const int th = StatsMetrics(fontSize_, true).height();
    const int playerWidth = static_cast<int>(1.4 * cw);
    const int comboHeight = cmbHand->sizeHint().height();
    players->lblPlayer->resize(playerWidth, comboHeight - 4);
    cmbHand->resize(playerWidth, comboHeight);
    // One text line for each player listed and 4 pixels over: five players at 14 pixels a line
    // make 74.
    players->lstPlayer->resize(playerWidth, th * players->lstPlayer->count() + 4);
    picGenStatsLbls->resize(static_cast<int>(1.5 * cw), picGenStatsLbls->height());
    picGenStats->resize(cw + 3, picGenStats->height());
    picHandStats->resize(4 * cw + 3, 15 * ch + 3);
    // One pixel short of the cell both ways, so that the rules ShowHands draws at cw - 1 and ch -
    // 1 stay uncovered.
    cmdUnits->setGeometry(picHandStats->contentsRect().x(), picHandStats->contentsRect().y(),
                          cw - 1, ch - 1);
    // Eight lines of the figures' names high.
    lblExplain->resize(ViewWidth / 2 - Margin, 8 * 18);
    GuardedStep(kWhere, [this] {
        // Qt lowers a value that lies above a new maximum, so the ranges are set before
        // ArrangeHands reads the values.
        hsb->setMaximum(ViewWidth);
        vsb->setMaximum(ViewHeight);
    });
    // Has to be cleared before the call below, since ArrangeHands and ShowHands return at once
    // while it is set.
    LayoutPending = false;
    GuardedStep(kWhere, [this] { ArrangeHands(); });
}

// Positions are the unscrolled ones less the scroll values. ShowHands comes last because the
// pictures may have changed height and must be painted at the new one.
void frmHands::ArrangeHands() {
    if (LayoutPending) return;
    const int cw = CellWidth;
    const int ch = CellHeight;
    // Periods 0 and 1 show a single row of general figures with the explanation below it; the
    // later ones show ten rows and no explanation.
    const bool handPeriod = cmbHand->currentIndex() < 2;
    captions_.rows[0] = HandsFirstRowTitle(gs().Language, handPeriod ? 0 : 2);
    lblExplain->setVisible(handPeriod);
    const int rowsHeight = handPeriod ? ch : 10 * ch;
    picGenStatsLbls->resize(picGenStatsLbls->width(), rowsHeight);
    picGenStats->resize(picGenStats->width(), rowsHeight + 3);
    const int left = Margin - hsb->value();
    const int top = Margin - vsb->value();
    QLabel* lblPlayer = players->lblPlayer;
    lblPlayer->move(left, top);
    players->lstPlayer->move(left, lblPlayer->y() + lblPlayer->height() + Margin);
    // Ends at left + 4 * cw + 3, the right edge that the general figures and the come-out table
    // share.
    cmbHand->move(left + 4 * cw + 3 - cmbHand->width(), top);
    picGenStats->move(left + 3 * cw, players->lstPlayer->y());
    picGenStatsLbls->move(picGenStats->x() - picGenStatsLbls->width(), picGenStats->y() + 2);
    lblExplain->move(picGenStats->x() + picGenStats->width() - lblExplain->width(),
                     picGenStats->y() + picGenStats->height() + 10);
    // The table sits at the bottom of the view, but never higher than below ten rows of general
    // figures, even when one is shown, so it doesn't jump with the period. Adding the scroll value
    // undoes the scrolling in y. With ch 20, an unscrolled y of 100 and a view height of 700 the
    // choice is between 700 - 303 - 20 = 377 and 100 + 203 + 20 = 323, so 377.
    const int below = std::max(ViewHeight - picHandStats->height() - Margin,
                               picGenStats->y() + vsb->value() + 10 * ch + 3 + Margin);
    picHandStats->move(left, below - vsb->value());
    ArrangeScrollBars();
    Surface()->update();
    ShowHands();
}

void frmHands::PaintRule(QPainter& painter) {
    DrawFormBorder(painter, *Surface());
    DrawEngravedRule(painter, *players->lblPlayer, *cmbHand);
}

// Computes view_ afresh on each call, so a change of players, period or units needs no other step
// than this one.
void frmHands::ShowHands() {
    if (LayoutPending) return;
    const int period = cmbHand->currentIndex() >= 0 ? cmbHand->currentIndex() : handChoice_;
    ShowHandsFigures(view_, period, HandsPlayer, UnitsTag != 0);
    if (period < 2) lblExplain->setText(QText(view_.explain));
    const int cw = CellWidth;
    const int ch = CellHeight;
    const std::int32_t figure = FigureColour();
    const auto text = [](const std::string& t) { return QText(t); };
    {
        // The names, right-aligned ten pixels from the edge, on the window's background.
        StatsPicture& pic = *picGenStatsLbls;
        // At least one pixel each way: a QImage of no size is null and can't be painted on.
        QImage image(std::max(pic.InnerWidth(), 1), std::max(pic.InnerHeight(), 1),
                     QImage::Format_RGB32);
        image.fill(GameColour(gs().ColorTable(46)));
        QPainter p(&image);
        p.setFont(WindowFont(fontSize_, true));
        p.setPen(GameColour(gs().Back1TextColor));
        const QFontMetrics& fm = StatsMetrics(fontSize_, true);
        // Goes through all the names in every period; with a picture one row high, those after the
        // first fall outside it.
        for (std::size_t r = 0; r < captions_.rows.size(); ++r) {
            const QString name = text(captions_.rows[r]);
            DrawTextAt(p, fm, image.width() - fm.horizontalAdvance(name) - 10,
                       static_cast<int>(r) * ch + (ch - fm.height()) / 2, name);
        }
        // The painter must let go of the image before it is moved away.
        p.end();
        pic.image = std::move(image);
        pic.update();
    }
    {
        StatGridPainter p(*picGenStats, fontSize_);
        for (int r = 1; r <= 9; ++r) p.HLine(r * ch - 1);
        for (std::size_t r = 0; r < view_.general.size(); ++r)
            p.Text(static_cast<int>(r), ch, 0, cw, text(view_.general[r]), figure);
    }
    {
        StatGridPainter p(*picHandStats, fontSize_);
        // The bands go down first, then the rules, then the text, as each would cover what was
        // drawn before it.
        p.Band(0, 0, p.Width(), ch - 1);
        p.Band(0, 12 * ch, p.Width(), 13 * ch - 1);
        p.Band(0, 0, cw - 1, p.Height());
        for (int k = 1; k <= 3; ++k) p.VLine(k * cw - 1);
        for (int k = 1; k <= 14; ++k) p.HLine(k * ch - 1);
        // v counts from 1 and the drawn row from 0, so v = 13 lands at 12 * ch, on the second
        // band. Entry 0 of comeOut is not read.
        for (int v = 1; v <= 15; ++v) {
            const int row = v - 1;
            const auto& cells = view_.comeOut[static_cast<std::size_t>(v)];
            const std::int32_t colour = v == 1 || v == kComeOutTotalRow ? kWhite : figure;
            p.Text(row, ch, 0, cw, QString::fromLatin1(ComeOutRowTitle(v)), kWhite);
            p.Text(row, ch, cw, cw, text(cells[kComeOutRolls]), colour);
            // The fill comes before its figure, which it would hide, and ends one pixel before the
            // rules: with cw 60, ch 20 and v 4 it stops at 178 and 78, the rules being at 179 and
            // 79.
            if (IsPointRow(v))
                p.Fill(2 * cw, row * ch, 3 * cw - 2, v * ch - 2, 0xFFBE78);  // RGB(120, 190, 255)
            p.Text(row, ch, 2 * cw, cw, text(cells[kComeOutPasses]), colour);
            if (IsPointRow(v))
                p.Fill(3 * cw, row * ch, p.Width(), v * ch - 2, 0x9696FF);  // RGB(255, 150, 150)
            p.Text(row, ch, 3 * cw, cw, text(cells[kComeOutMisses]), colour);
        }
    }
}

// Prints what ShowHands last computed, without computing again. The callback holds page by
// reference, so it has to run before this method returns.
void frmHands::PrintCommand() {
    HandsPage page;
    page.figures = view_;
    page.playerCaption = players->lblPlayer->text().toStdString();
    page.playerNames = ChosenPlayerNames(HandsPlayer);
    page.period = cmbHand->currentText().toStdString();
    page.periodIndex = cmbHand->currentIndex() >= 0 ? cmbHand->currentIndex() : handChoice_;
    page.percentages = UnitsTag != 0;
    PrintStatsPage(kHelpTopic, [&page](PrintDevice& printer) {
        PrintPageHeading(printer, "Kestrova Hands", CurrentPrintHeading(),
                         {.wholeDifference = true});
        PrintHandsBody(printer, page, CurrentStatPrintColours());
        printer.EndDoc();
    });
}

}  // namespace kv
