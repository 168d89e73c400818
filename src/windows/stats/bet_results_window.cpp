/*
 * Turns the choice of players, period and bets into two painted tables, one of tendered and one of
 * resolved bets. A change in a list or the combo box updates its stored copy and leads to
 * ShowBetResults, which builds a query from the controls, computes the figures, writes their texts
 * into texts_ and draws both tables as images. Loading fills the controls from the game state and
 * then runs the resize code, which derives the cell size, the font and the control sizes in that
 * order before placing them. LayoutPending holds back scrolling and period changes until that
 * layout is done. The printout reuses the texts of the last drawing.
 */
#include "stats/bet_results_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "stats/bet_stats_captions.h"
#include "stats/bet_stats_printouts.h"
#include "stats/stat_periods.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kResizeWhere = "Bet Results Form_Resize";
constexpr const char* kShowWhere = "Show Bet Results";
// Length of the bet list and the cap on the saved selection string. List row n stands for bet n +
// 1, so rows 0 to 92 are bets 1 to 93.
constexpr int kBets = 93;
// Colour numbers hold red in the lowest byte and blue in the highest, so 0xFF0000 is blue here,
// not red.
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kCyan = 0xFFFF00;  // RGB(0, 255, 255)
constexpr std::int32_t kWhite = 0xFFFFFF;

// nearbyint follows the current rounding mode, which by default takes halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

const StatsWindow::Kind& frmBetResults::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::BetResults), Follows::RollsAndReloads,
                           322, CreateLoaded<frmBetResults>};
    return kind;
}

frmBetResults::frmBetResults(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    players = new PlayerList(s);
    players->lstPlayer->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    // The bits are stored before anything else so that Form_Load and SaveSettings work from the
    // same choice as the list shows.
    players->selectionChanged = [this] {
        BetResultsPlayer = players->SelectedBits();
        SetSelectedPlayersLabel();
        GuardedStep(kShowWhere, [this] { ShowBetResults(); });
    };
    cmbHand = new PeriodCombo(s);
    lblBets = new QLabel(QStringLiteral("No bets selected"), s);
    lblBets->setObjectName(QStringLiteral("lblBets"));
    lblBets->setAlignment(Qt::AlignCenter);
    lblBets->setFrameShape(QFrame::Box);
    lblBets->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(0, 0, 255); }"));
    // A plain label has no double-click signal, so the double-click that selects the whole list is
    // caught in eventFilter.
    lblBets->installEventFilter(this);
    lstBets = new QListWidget(s);
    lstBets->setObjectName(QStringLiteral("lstBets"));
    lstBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstBets->installEventFilter(this);
    // After the list has taken the click or key (a click on a selected item narrows the
    // selection only when the button is let go).
    connect(lstBets, &QListWidget::itemSelectionChanged, this, [this] { BetsChanged(); });
    picTendered = new StatsPicture(s, "picTendered");
    picResolve = new StatsPicture(s, "picResolve");
    for (StatsPicture* pic : {picTendered, picResolve}) pic->setFrameStyle(QFrame::NoFrame);
    QMenuBar* bar = menuBar();
    mnuNew = bar->addAction(QStringLiteral("&New"));
    mnuPrint = bar->addAction(QStringLiteral("&Print"));
    // Options the window carries but never shows; their commands do nothing.
    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptions->addAction(QStringLiteral("Use thousands separator"));
    QMenu* font = mnuOptions->addMenu(QStringLiteral("&Font"));
    font->addAction(QStringLiteral("&Italic"));
    font->addAction(QStringLiteral("&Bold"));
    mnuOptions->menuAction()->setVisible(false);
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    connect(mnuNew, &QAction::triggered, this, [this] { NewCommand(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintCommand(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpCommand(); });
    // QComboBox::activated fires for the user's choice and not for setCurrentIndex, so the index
    // that Form_Load sets does not cause an extra computation here.
    connect(cmbHand, &QComboBox::activated, this, [this](int index) {
        if (LayoutPending) return;
        handChoice_ = index;
        GuardedStep(kShowWhere, [this] { ShowBetResults(); });
    });
    Surface()->paintOver = [this](QPainter& painter) { PaintRule(painter); };
    SetBetResultsCaptions(texts_);
    resize(640, 520);
}

// Refills the period combo first, so it has entries even when the language has no captions; in
// that case the window and menus keep the texts they had. The refill loses the current index,
// which Form_Load sets again from handChoice_.
void frmBetResults::SetCaptions() {
    FillHandRangeCombo(*cmbHand);
    const auto captions = BetResultsCaptionsFor(gs().Language);
    if (!captions) return;
    setWindowTitle(QText(captions->window));
    mnuPrint->setText(QText(captions->print));
    mnuHelp->setText(QText(captions->help));
}

// Serves both the first load and later reloads. While FormNum is 0 the choices come from the game
// state; on a reload the window keeps its own period, players and bets and just refills and
// repaints its controls.
void frmBetResults::Form_Load() {
    GameState& g = gs();
    // Stays set until Form_Resize runs to its end. If sizing is not allowed yet, it remains set
    // after this method returns, and a later resize clears it.
    LayoutPending = true;
    SetCaptions();
    Tint(Surface(), g.ColorTable(46), g.Back1TextColor);
    if (FormNum == 0) {
        NumberAndPlace();
        // Needs the combo filled by SetCaptions above, because the saved period is checked against
        // the number of entries.
        handChoice_ = CheckedStatPeriod(g.LastBetResultsHand, cmbHand->count());
        {
            const QSignalBlocker quiet(lstBets);
            lstBets->clear();
            for (int b = 1; b <= kBets; ++b)
                lstBets->addItem(QString::fromStdString(g.BetNames(b)));
        }
        BetResultsPlayer = g.LastBetResultsPlayer;
        // Characters past the last bet (only a damaged game file holds them) are dropped.
        betResultsBets_ = g.LastBetResultsBets.substr(
            0, std::min<std::size_t>(g.LastBetResultsBets.size(), kBets));
        RestoreView({g.LastBetResultsViewWidth, g.LastBetResultsViewHeight, g.LastBetResultsHScroll,
                     g.LastBetResultsVScroll});
        g.GameChanged = -1;
    }
    // Runs on reloads too, since names or seats may differ from those the list was filled with;
    // the stored bits decide which entries are selected again.
    players->Fill(BetResultsPlayer);
    SetSelectedPlayersLabel();
    {
        // Without the blocker the first setSelected would run BetsChanged, which rewrites
        // betResultsBets_ from the half-restored list. With "SS" saved, selecting row 0 would turn
        // the string into "S0..." before row 1 is read. Rows beyond the end of the string are
        // deselected.
        const QSignalBlocker quiet(lstBets);
        for (int n = 0; n < lstBets->count(); ++n)
            lstBets->item(n)->setSelected(static_cast<std::size_t>(n) < betResultsBets_.size() &&
                                          betResultsBets_[static_cast<std::size_t>(n)] == 'S');
    }
    // Called by hand because the blocked signals kept BetsChanged from updating the count.
    SetSelectedBetsLabel();
    cmbHand->setCurrentIndex(handChoice_);
    if (const auto captions = BetResultsCaptionsFor(g.Language))
        SetNumberedCaption(std::string(captions->window));
    else
        SetNumberedCaption(windowTitle().toStdString());
    Form_Resize();
}

void frmBetResults::ShowNewState() {
    GuardedStep(kShowWhere, [this] { ShowBetResults(); });
}

// Changes the stored bits and leaves the list alone; the list picks them up when Form_Load next
// fills it. With one bit per seat, a choice of seat 2 alone (4) traded with seat 5 becomes 32.
void frmBetResults::ExchangeSeats(int a, int b) {
    BetResultsPlayer = PlayerList::SwapSeatBits(BetResultsPlayer, a, b);
}

void frmBetResults::SetSelectedPlayersLabel() { players->SetSelectedPlayersLabel(); }

void frmBetResults::SetSelectedBetsLabel() {
    int selected = 0;
    for (int n = 0; n < lstBets->count(); ++n) selected += lstBets->item(n)->isSelected() ? 1 : 0;
    lblBets->setText(QString::fromStdString(SelectedBetsCaption(selected, lstBets->count())));
}

// Rebuilds the selection string from the whole list, one character a row, rather than patching it.
// With bets 1 and 3 chosen it starts "S0S0". This is the form that SaveSettings stores and
// Form_Load reads back.
void frmBetResults::BetsChanged() {
    SetSelectedBetsLabel();
    betResultsBets_.clear();
    for (int n = 0; n < lstBets->count(); ++n)
        betResultsBets_ += lstBets->item(n)->isSelected() ? 'S' : '0';
    GuardedStep(kShowWhere, [this] { ShowBetResults(); });
}

bool frmBetResults::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == lstBets && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+A goes on to the list. Returning true
        // keeps the list from handling the key a second time; selectAll itself reaches BetsChanged
        // through the selection signal.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            lstBets->selectAll();
            return true;
        }
    } else if (watched == lblBets && type == QEvent::MouseButtonDblClick) {
        lstBets->selectAll();
    }
    return StatsWindow::eventFilter(watched, event);
}

// Writes the fields that Form_Load reads while FormNum is 0. There is one set of them for all
// windows of this kind, so the window that saves last decides how the next one opens.
void frmBetResults::SaveSettings() {
    GameState& g = gs();
    g.LastBetResultsHand = cmbHand->currentIndex();
    g.LastBetResultsPlayer = BetResultsPlayer;
    g.LastBetResultsBets = betResultsBets_;
    g.LastBetResultsViewWidth = ViewWidth;
    g.LastBetResultsViewHeight = ViewHeight;
    g.LastBetResultsHScroll = hsb->value();
    g.LastBetResultsVScroll = vsb->value();
}

void frmBetResults::Scrolled() {
    if (!LayoutPending) GuardedStep(kResizeWhere, [this] { ArrangeControls(); });
}

// The steps build on each other: view size, cell size, font, control sizes, scroll ranges,
// positions. Reordering them would size controls with the font or cells of the previous layout.
void frmBetResults::Form_Resize() {
    if (!SizingAllowed()) return;
    GuardedStep(kResizeWhere, [this] { FollowClientSize(); });
    GuardedStep(kResizeWhere, [this] {
        // Six columns between two margins, and 23 rows among four margins. A view of 640 by 520
        // gives (640 - 40) / 6 = 100 and (520 - 80) / 23 = 19.1, so cells of 100 by 19.
        CellWidth = RoundHalfEven((ViewWidth - 2.0 * Margin) / 6);
        CellHeight = RoundHalfEven((ViewHeight - 4.0 * Margin) / 23);
        // Below the smallest cell the view grows instead of the cells shrinking: the width stops
        // at 400 and, in the next test, the height at 264. The scroll bars then have to reach what
        // the client area cannot show.
        if (CellWidth < 60) {
            CellWidth = 60;
            ViewWidth = 6 * 60 + 2 * Margin;
        }
        if (CellHeight < 8) {
            CellHeight = 8;
            ViewHeight = 23 * 8 + 4 * Margin;
        }
    });
    GuardedStep(kResizeWhere, [this] {
        // Tries 17 and goes down by halves until a text line fits the cell height and the longest
        // sample label fits the cell width. Halves are exact in binary, so the size really meets 1
        // and the != test ends the loop even when nothing fits.
        double size = 17;
        while (size != 1 &&
               (StatsMetrics(size, true).height() > CellHeight ||
                StatsMetrics(size, true).horizontalAdvance(QStringLiteral(" Expected value $")) >
                    CellWidth))
            size -= 0.5;
        fontSize_ = size;
        const QFont font = WindowFont(size, true);
        setFont(font);
        for (QWidget* w :
             {static_cast<QWidget*>(players->lblPlayer), static_cast<QWidget*>(players->lstPlayer),
              static_cast<QWidget*>(cmbHand), static_cast<QWidget*>(lblBets),
              static_cast<QWidget*>(lstBets), static_cast<QWidget*>(picTendered)})
            w->setFont(font);
        cache_.SetFont(font);
    });
    GuardedStep(kResizeWhere, [this] {
        const int width = RoundHalfEven(1.5 * CellWidth);
        const int blank = StatsMetrics(fontSize_, true).height();
        // The combo comes first because its height sets that of both header labels. The list
        // height below comes from its row count, so the whole player list shows without scrolling.
        cmbHand->resize(width, cmbHand->sizeHint().height());
        players->lblPlayer->resize(width, cmbHand->height() - 4);
        players->lstPlayer->resize(width, blank * players->lstPlayer->count() + 4);
        lblBets->resize(width, players->lblPlayer->height());
        lstBets->resize(width, 9 * CellHeight);
        // Two columns by five rows here and six by thirteen for the resolved table, with a few
        // pixels of adjustment. DrawTables uses the same counts, so they must change together.
        picTendered->resize(2 * CellWidth + 1, 5 * CellHeight + 3);
        picResolve->resize(6 * CellWidth - 5, 13 * CellHeight + 3);
        picResolveBuild = QImage(picResolve->size(), QImage::Format_RGB32);
    });
    GuardedStep(kResizeWhere, [this] {
        // Qt pulls a scroll value back into a smaller range, so the ranges are set before
        // ArrangeControls reads the values.
        hsb->setMaximum(ViewWidth);
        vsb->setMaximum(ViewHeight);
    });
    GuardedStep(kResizeWhere, [this] { ArrangeControls(); });
    Surface()->update();
    LayoutPending = false;
}

// Places the controls from the margin less the scroll values, then recomputes and redraws. The
// order of the moves matters: the bets label is aligned to the resolved table's right edge, the
// bet list to the label, and the tendered table to the bottom of the bet list. The sizes must
// already be those of the current layout.
void frmBetResults::ArrangeControls() {
    const int x0 = Margin - hsb->value();
    const int y0 = Margin - vsb->value();
    QLabel* lblPlayer = players->lblPlayer;
    QListWidget* lstPlayer = players->lstPlayer;
    lblPlayer->move(x0, y0);
    lstPlayer->move(x0, lblPlayer->y() + lblPlayer->height() + Margin);
    cmbHand->move(x0 + 3 * CellWidth - cmbHand->width() / 2, y0 - 2);
    picResolve->move(x0, lstPlayer->y() + 9 * CellHeight + Margin);
    lblBets->move(picResolve->x() + picResolve->width() - lblBets->width(), y0);
    lstBets->move(lblBets->x(), lstPlayer->y());
    picTendered->move(x0 + 2 * CellWidth + 1,
                      lstBets->y() + lstBets->height() - picTendered->height());
    ArrangeScrollBars();
    Surface()->update();
    ShowBetResults();
}

// Reads the controls rather than the stored copies. The stored period stands in while the combo
// has no current entry (index -1), and list rows become bet numbers by adding 1.
BetResultsQuery frmBetResults::Query() const {
    BetResultsQuery query;
    query.period = cmbHand->currentIndex() >= 0 ? cmbHand->currentIndex() : handChoice_;
    query.seats = players->SelectedSeats();
    for (int n = 0; n < lstBets->count(); ++n)
        if (lstBets->item(n)->isSelected()) query.bets.push_back(n + 1);
    return query;
}

// The texts are written before drawing because DrawTables takes the labels from texts_, and they
// stay there for PrintCommand. Both therefore show the same computation.
void frmBetResults::ShowBetResults() {
    const BetResultsFigures figures = ComputeBetResults(Query());
    WriteBetResultsTexts(figures, texts_);
    DrawTables(figures);
}

void frmBetResults::DrawTables(const BetResultsFigures& figures) {
    const GameState& g = gs();
    const QColor back = GameColour(g.ColorTable(47));
    const QColor lines = GameColour(g.Back2TextColor);
    const QColor blue = GameColour(kBlue);
    cache_.SetFont(WindowFont(fontSize_, true));
    const int blank = cache_.Height();
    // Centres the text in cell (r, c), counted from 0. In a cell 100 wide, a text of 40 starts 30
    // pixels in.
    const auto cell = [this, blank](QPainter& p, int r, int c, const QString& text,
                                    std::int32_t colour) {
        p.setPen(GameColour(colour));
        const int x = c * CellWidth + (CellWidth - cache_.Width(text)) / 2;
        const int y = r * CellHeight + (CellHeight - blank) / 2;
        cache_.Draw(p, x, y, text);
    };
    // Paints the background, then the blue heading row and first column, then the rules. Each rule
    // lies on the last pixel of its cell, at k * size - 1, so the rules must come after the fills
    // or the blue would cover them.
    const auto frame = [&](QImage& image, int columns, int rows) {
        image.fill(back);
        QPainter p(&image);
        const int w = image.width();
        const int h = image.height();
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, CellHeight - 1)), blue);
        p.fillRect(QRect(QPoint(0, 0), QPoint(CellWidth - 1, h)), blue);
        p.setPen(lines);
        for (int k = 1; k < columns; ++k) p.drawLine(k * CellWidth - 1, 0, k * CellWidth - 1, h);
        for (int k = 1; k < rows; ++k) p.drawLine(0, k * CellHeight - 1, w, k * CellHeight - 1);
    };
    const auto text = [this](const char* label, int index) {
        return QText(texts_.Get(label, index));
    };

    // The tendered table, drawn in place.
    QImage tendered(std::max(picTendered->InnerWidth(), 1), std::max(picTendered->InnerHeight(), 1),
                    QImage::Format_RGB32);
    // The image is at least 1 by 1, as a QImage without area is null and cannot be painted on.
    frame(tendered, 2, 5);
    {
        QPainter p(&tendered);
        cell(p, 0, 0, text("lblTendered", 13), kCyan);
        cell(p, 0, 1, text("lblWagers", 13), kWhite);
        // The captions of this table start at index 13: the heading uses 13 and rows 1 to 4 use 14
        // to 17. The figures count from 0, hence r - 1.
        for (int r = 1; r <= 4; ++r) {
            cell(p, r, 0, text("lblTendered", 13 + r), kWhite);
            const BetResultsCell& figure = figures.tendered[static_cast<std::size_t>(r - 1)];
            cell(p, r, 1, QText(figure.text), figure.colour);
        }
    }
    picTendered->image = tendered;
    picTendered->update();

    // The resolved table, built off screen and copied in one piece.
    if (picResolveBuild.size() != picResolve->size())
        picResolveBuild = QImage(std::max(picResolve->width(), 1),
                                 std::max(picResolve->height(), 1), QImage::Format_RGB32);
    frame(picResolveBuild, 6, 13);
    {
        QPainter p(&picResolveBuild);
        cell(p, 0, 0, text("lblResolved", 0), kCyan);
        for (int k = 0; k < kBRColumns; ++k)
            cell(p, 0, k + 1, text(kBetResultsColumnLabels[static_cast<std::size_t>(k)], 0),
                 kWhite);
        // Row r takes caption r but figure r - 1, and figure column k goes to cell k + 1, because
        // row 0 and column 0 hold the headings.
        for (int r = 1; r <= 12; ++r) {
            cell(p, r, 0, text("lblResolved", r), kWhite);
            for (int k = 0; k < kBRColumns; ++k) {
                const BetResultsCell& figure =
                    figures.resolved[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
                cell(p, r, k + 1, QText(figure.text), figure.colour);
            }
        }
    }
    // QImage shares its pixels until one side is written to, so the next drawing into
    // picResolveBuild detaches and leaves the picture on show intact until it is replaced.
    picResolve->image = picResolveBuild;
    picResolve->update();
}

// Draws a three-pixel groove level with the middle of the player label: dark grey above, light
// grey, white below. It runs in two pieces, from the label to the period combo and from there to
// the bets label. The positions come from the controls, so the groove moves with them when
// scrolled.
void frmBetResults::PaintRule(QPainter& painter) {
    DrawFormBorder(painter, *Surface());
    const QLabel* lblPlayer = players->lblPlayer;
    const int y = RoundHalfEven(lblPlayer->y() + lblPlayer->height() / 2.0);
    const int x1 = lblPlayer->x() + lblPlayer->width();
    const int x2 = cmbHand->x() - 1;
    const int x3 = cmbHand->x() + cmbHand->width();
    const int x4 = lblBets->x();
    const QColor colours[3] = {Qt::white, QColor(192, 192, 192), QColor(128, 128, 128)};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(colours[i]);
        const int line = y + 1 - i;
        painter.drawLine(x1, line, x2, line);
        painter.drawLine(x3, line, x4, line);
    }
}

void frmBetResults::PrintCommand() {
    const GameState& g = gs();
    BetResultsPage page;
    page.period = cmbHand->currentText().toStdString();
    page.playersCaption = players->lblPlayer->text().toStdString();
    for (const int seat : players->SelectedSeats()) page.playerNames.push_back(g.PlayerNames(seat));
    page.betsCaption = lblBets->text().toStdString();
    for (int n = 0; n < lstBets->count(); ++n)
        if (lstBets->item(n)->isSelected()) page.betNames.push_back(g.BetNames(n + 1));
    page.texts = texts_;
    // The callback holds the page by reference, so it may run only while this method is still
    // active.
    PrintStatsPage(322, [&page](PrintDevice& printer) {
        PrintBetResultsPage(printer, page, CurrentPrintHeading());
    });
}

}  // namespace kv
