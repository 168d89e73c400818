/*
 * Shows how often the results of two dice came up, as a bar graph beside a table of figures, for
 * the chosen seats and period. The work runs in three stages, each ending in the next: Form_Resize
 * sizes the panes and bars, DrawRollTotalsWindow places them and draws the labels, and
 * ShowRollTotals computes the figures and paints the panes. A change enters at the first stage it
 * touches, so a new seat or period needs just the last one. The stages share BarWidth, the two
 * build pictures, the row colours and the hidden state of the heading labels. Form_Load takes the
 * window's choices from the game state and SaveSettings puts them back.
 */
#include "stats/roll_totals_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <climits>
#include <cmath>

#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/dice_passing.h"
#include "stats/roll_event_catalogue.h"
#include "stats/roll_stats_captions.h"
#include "stats/roll_stats_printouts.h"
#include "stats/stat_periods.h"
#include "stats/stats_controls.h"
#include "ui/palette_window.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kResizeWhere = "Roll Totals Form_Resize";
constexpr const char* kShowWhere = "ShowRollTotals";

QLabel* Heading(QWidget* parent, const char* name, const char* caption, bool shown) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(WindowFont(9, false));
    label->setVisible(shown);
    return label;
}

// Text with its top left corner at (x, y).
void TextAt(QPainter& p, int x, int y, const QString& text) {
    DrawTextAt(p, p.fontMetrics(), x, y, text);
}

// Both helpers measure with a trial font, so that the size fits below can test a size without
// setting it on a widget.
int BlankHeight(double size, bool bold) { return StatsMetrics(size, bold).height(); }
int WidthOf(double size, bool bold, const QString& text) {
    return StatsMetrics(size, bold).horizontalAdvance(text);
}

}  // namespace

// Returned by reference because SaveSettings assigns through it. The value lives as long as the
// program and gives the next new window its starting scale.
double& LastBarHighest() {
    static double value = 0;
    return value;
}

// The record is built on the first call and the same object is handed out after that, so the
// reference stays valid.
const StatsWindow::Kind& frmRollTotals::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::RollTotals), Follows::RollsAndReloads,
                           315, CreateLoaded<frmRollTotals>};
    return kind;
}

// Builds the widgets with English texts; colours, saved choices and translated captions come in
// Form_Load. BuildMenus has to run before the first Form_Resize, which reads the check mark of
// mnuChiSquare.
frmRollTotals::frmRollTotals(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    cmbHand = new PeriodCombo(s);
    players = new PlayerList(s);
    // The seats change the figures but no sizes or positions, so the last stage is enough here.
    players->selectionChanged = [this] {
        RollTotalsPlayer = players->SelectedBits();
        SetSelectedPlayersLabel();
        ShowRollTotals();
    };
    lblExplain = new QLabel(s);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picRollGraph = new StatsPicture(s, "picRollGraph");
    picRollData = new StatsPicture(s, "picRollData");
    picRollGraphDie1 = new StatsPicture(s, "picRollGraphDie1");
    picRollDataDie1 = new StatsPicture(s, "picRollDataDie1");
    picTotalRolls = new StatsPicture(s, "picTotalRolls");
    lblProbPct = Heading(s, "lblProbPct", "% prob", true);
    lblProbRolls = Heading(s, "lblProbRolls", "# prob", false);
    lblActualPct = Heading(s, "lblActualPct", "% rolled", true);
    lblNumRolls = Heading(s, "lblNumRolls", "# of rolls", true);
    lblNumRollsSince = Heading(s, "lblNumRollsSince", "# of rolls since last", true);
    lblChi2 = Heading(s, "lblChi2", "chi-square", false);
    lblChi2Die1 = Heading(s, "lblChi2Die1", "chi-square die1", false);
    lblHAxisPct = new QLabel(QStringLiteral("PERCENT"), s);
    lblHAxisPct->setObjectName(QStringLiteral("lblHAxisPct"));
    lblHAxisPct->setFont(WindowFont(12, true));
    lblHAxisActual = new QLabel(QStringLiteral("actual"), s);
    lblHAxisActual->setObjectName(QStringLiteral("lblHAxisActual"));
    lblHAxisProb = new QLabel(QStringLiteral("Probable"), s);
    lblHAxisProb->setObjectName(QStringLiteral("lblHAxisProb"));
    for (QLabel* legend : {lblHAxisActual, lblHAxisProb}) {
        legend->setFont(WindowFont(8.4, false));
        legend->setAlignment(Qt::AlignCenter);
    }
    Tint(lblHAxisActual, 0xFF0000, 0xFFFFFF);
    // A QLabel has no click signal, so eventFilter watches these three and turns a click on them
    // into ToggleSkew.
    for (QLabel* label : {lblHAxisProb, lblProbPct, lblProbRolls}) label->installEventFilter(this);
    BuildMenus();
    // QComboBox::activated comes from the user's choice and not from setCurrentIndex, so Form_Load
    // can set the index without causing a second computation. A choice made while a layout is
    // pending is dropped.
    connect(cmbHand, &QComboBox::activated, this, [this](int index) {
        if (LayoutPending) return;
        selfHand_ = index;
        ShowRollTotals();
    });
    connect(Surface(), &StatsSurface::mouseMoved, this,
            [this](int x, int y, Qt::MouseButtons buttons) { SurfaceMouseMove(x, y, buttons); });
    // The frames are painted from the widgets' current positions and are not part of the surface
    // image.
    Surface()->paintOver = [this](QPainter& painter) { PaintFrames(painter); };
    // The designed size, 11784 by 9156 twips, frame included.
    ResizeOuter(*this, 786, 610);
}

frmRollTotals::~frmRollTotals() = default;

void frmRollTotals::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuNew = bar->addAction(QStringLiteral("&New"));
    mnuDisplay = bar->addMenu(QStringLiteral("&Display"));
    static constexpr const char* kModes[] = {"&11 basic numbers", "&21 distinguishable combos",
                                             "&36 unique combos", "&Dice faces"};
    // The index i is the mode itself: it is the value of RollTotalsDisplay, the place in
    // mnuDisplayTotals and the case in the switches of Form_Resize. Reordering the captions would
    // therefore change what they select.
    for (int i = 0; i < 4; ++i) {
        mnuDisplayTotals[static_cast<std::size_t>(i)] =
            mnuDisplay->addAction(QString::fromLatin1(kModes[i]));
        mnuDisplayTotals[static_cast<std::size_t>(i)]->setCheckable(true);
        connect(mnuDisplayTotals[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChooseMode(i); });
    }
    mnuDisplay->addSeparator();
    // Each of these entries stands for one bit of DisplayItems. The bit is the truth and the check
    // mark follows it through ApplyDisplayItems.
    const auto item = [this](const char* caption, int bit) {
        QAction* action = mnuDisplay->addAction(QString::fromLatin1(caption));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, bit] { ToggleItem(bit); });
        return action;
    };
    mnuProbBars = item("Probability &bars", kShowProbBars);
    mnuProbPct = item("% &prob", kShowProbPct);
    mnuProbRolls = item("# pr&ob", kShowProbRolls);
    mnuActualPct = item("% &rolled", kShowActualPct);
    mnuNumRollsSinceLast = item("# rolls since &last", kShowRollsSince);
    mnuChiSquare = item("&Chi square", kShowChiSquare);
    // The precision choices are kept hidden; choosing one only lays the window out again.
    mnuDisplay->addSeparator()->setVisible(false);
    QMenu* precision = mnuDisplay->addMenu(QStringLiteral("Pr&ecision"));
    precision->setObjectName(QStringLiteral("mnuSetPrecision"));
    for (const char* digits : {"&2", "&4", "&6"})
        connect(precision->addAction(QString::fromLatin1(digits)), &QAction::triggered, this,
                [this] { Relayout(); });
    precision->menuAction()->setVisible(false);
    mnuDisplay->addSeparator();
    mnuGraphBGColor = mnuDisplay->addAction(QStringLiteral("Graph &background color ..."));
    mnuGraphColor = mnuDisplay->addAction(QStringLiteral("&Graph bars color ..."));
    // Target 4 is the graph background and target 3 the bar colours; PaletteColours and
    // ApplyPaletteColours tell them apart by the 4.
    connect(mnuGraphBGColor, &QAction::triggered, this, [this] { OpenPalette(4); });
    connect(mnuGraphColor, &QAction::triggered, this, [this] { OpenPalette(3); });
    mnuPrint = bar->addAction(QStringLiteral("&Print"));
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    connect(mnuNew, &QAction::triggered, this, [this] { NewCommand(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintCommand(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpCommand(); });
}

// The order is a contract: the weights in Form_Resize and the shown flags in PrintCommand use the
// same indexes, and the headings are laid out from left to right in this order. Index 3 is the
// number of rolls, which has no menu entry to hide it.
std::array<QLabel*, 6> frmRollTotals::ColumnLabels() const {
    return {lblProbPct, lblProbRolls, lblActualPct, lblNumRolls, lblNumRollsSince, lblChi2};
}

int frmRollTotals::RollTotalsHand() const { return selfHand_; }

void frmRollTotals::SetRollTotalsCaptions() {
    // Filled before the captions are looked up, so the list has entries even for a language
    // without captions. In that case the early return leaves the present texts as they are.
    FillHandRangeCombo(*cmbHand);
    const auto captions = RollTotalsCaptionsFor(gs().Language);
    if (!captions) return;
    setWindowTitle(QText(captions->window));
    mnuNew->setText(QText(captions->newWindow));
    mnuDisplay->setTitle(QText(captions->display));
    mnuPrint->setText(QText(captions->print));
    mnuHelp->setText(QText(captions->help));
}

// Can run again on an open window. Saved settings are read only while FormNum is 0, so a later
// call renews captions and colours but keeps the seats, period, mode and split chosen in this
// window.
void frmRollTotals::Form_Load() {
    GameState& g = gs();
    // Stays set until the end of Form_Resize, so that the period list is ignored while the window
    // is half laid out.
    LayoutPending = true;
    SetRollTotalsCaptions();
    const std::int32_t back = g.ColorTable(46);
    Tint(Surface(), back, g.Back1TextColor);
    for (StatsPicture* pic : {picRollGraphDie1, picRollGraph, picRollDataDie1, picRollData})
        Tint(pic, RTBGColor, 0);
    for (QWidget* w : {static_cast<QWidget*>(lblProbPct), static_cast<QWidget*>(lblProbRolls),
                       static_cast<QWidget*>(lblActualPct), static_cast<QWidget*>(lblNumRolls),
                       static_cast<QWidget*>(lblNumRollsSince), static_cast<QWidget*>(lblChi2),
                       static_cast<QWidget*>(lblChi2Die1), static_cast<QWidget*>(lblHAxisPct),
                       static_cast<QWidget*>(picTotalRolls), static_cast<QWidget*>(lblExplain)})
        Tint(w, back, g.Back1TextColor);
    if (FormNum == 0) {
        NumberAndPlace();
        for (std::size_t slot = 0; slot < 6; ++slot)
            Colours[slot] = g.RollTotalsColors(static_cast<int>(slot), 0);
        // The combo box must already be filled here, because the saved period is checked against
        // its number of entries. The checked value is also written back to the game state.
        g.LastRollTotalsHand = CheckedStatPeriodFor(g.LastRollTotalsHand);
        selfHand_ = g.LastRollTotalsHand;
        RestoreSavedView(g.LastRollTotalsViewWidth, g.LastRollTotalsViewHeight,
                         g.LastRollTotalsHScroll, g.LastRollTotalsVScroll);
        RollTotalsPlayer = g.LastRollTotalsPlayer;
        // The mode must lie in 0 to 3, since it indexes the caption sizes in DrawRollTotalsWindow.
        // Anything else falls back to 0.
        RollTotalsDisplay = g.LastRollTotalsDisplay >= 0 && g.LastRollTotalsDisplay <= 3
                                ? g.LastRollTotalsDisplay
                                : 0;
        DisplayItems = g.LastDisplayItems;
        // A NaN would pass through std::clamp in Form_Resize unchanged, because its comparisons
        // are all false, and then be converted to a pane width. It is replaced here before it can
        // get that far.
        SplitFraction = std::isfinite(g.LastRollTotalsSplit) ? g.LastRollTotalsSplit : 0.36f;
        BarHighest = LastBarHighest();
        RTBGColor = g.LastRTBGColor;
        // Tinted a second time because RTBGColor has just been replaced by the saved colour.
        for (StatsPicture* pic : {picRollGraphDie1, picRollGraph, picRollDataDie1, picRollData})
            Tint(pic, RTBGColor, 0);
        lblNumRollsSince->setText(QStringLiteral("# of rolls\nsince last"));
        g.GameChanged = -1;
    }
    // The list shows the seated players, those of the chosen seats selected; the chosen
    // seats themselves stay as they are (a seat that is empty now stays chosen).
    players->Fill(RollTotalsPlayer);
    SetSelectedPlayersLabel();
    // Checked again for calls that skip the block above: the list has just been refilled, and the
    // period kept from before has to fit its present length.
    selfHand_ = CheckedStatPeriodFor(selfHand_);
    cmbHand->setCurrentIndex(selfHand_);
    for (int i = 0; i < 4; ++i)
        mnuDisplayTotals[static_cast<std::size_t>(i)]->setChecked(i == RollTotalsDisplay);
    ApplyDisplayItems();
    if (const auto captions = RollTotalsCaptionsFor(g.Language))
        SetNumberedCaption(std::string(captions->window));
    // Starts the chain of stages, which also draws the window and computes its figures.
    Form_Resize();
}

// An empty list gives no range to check against, so the period is then returned unchanged.
int frmRollTotals::CheckedStatPeriodFor(int period) const {
    return cmbHand->count() == 0 ? period : CheckedStatPeriod(period, cmbHand->count());
}

// Carries the bits of DisplayItems over to the check marks and the labels. The two bar legends
// share one bit. The chi-square captions are not shown here: Form_Resize does that from the check
// mark, because the die1 caption also depends on the mode.
void frmRollTotals::ApplyDisplayItems() {
    const auto on = [this](int bit) { return (DisplayItems & bit) != 0; };
    mnuProbBars->setChecked(on(kShowProbBars));
    lblHAxisProb->setVisible(on(kShowProbBars));
    lblHAxisActual->setVisible(on(kShowProbBars));
    mnuProbPct->setChecked(on(kShowProbPct));
    lblProbPct->setVisible(on(kShowProbPct));
    mnuProbRolls->setChecked(on(kShowProbRolls));
    lblProbRolls->setVisible(on(kShowProbRolls));
    mnuActualPct->setChecked(on(kShowActualPct));
    lblActualPct->setVisible(on(kShowActualPct));
    mnuNumRollsSinceLast->setChecked(on(kShowRollsSince));
    lblNumRollsSince->setVisible(on(kShowRollsSince));
    mnuChiSquare->setChecked(on(kShowChiSquare));
}

// Exchanges the two seats' bits, so the selection follows the players to their new places. Nothing
// is redrawn here.
void frmRollTotals::ExchangeSeats(int a, int b) {
    RollTotalsPlayer = PlayerList::SwapSeatBits(RollTotalsPlayer, a, b);
}

void frmRollTotals::SetSelectedPlayersLabel() { players->SetSelectedPlayersLabel(); }

// The counterpart of the FormNum 0 block in Form_Load: a setting added to one needs its partner in
// the other. With several windows open, the one that saves last decides what the next new window
// starts with.
void frmRollTotals::SaveSettings() {
    GameState& g = gs();
    g.LastRollTotalsHScroll = hsb->value();
    g.LastRollTotalsVScroll = vsb->value();
    g.LastRollTotalsViewWidth = ViewWidth;
    g.LastRollTotalsViewHeight = ViewHeight;
    g.LastRollTotalsPlayer = RollTotalsPlayer;
    g.LastRollTotalsHand = selfHand_;
    g.LastRollTotalsDisplay = RollTotalsDisplay;
    g.LastDisplayItems = DisplayItems;
    g.LastRollTotalsSplit = static_cast<float>(SplitFraction);
    LastBarHighest() = BarHighest;
    g.LastRTBGColor = RTBGColor;
    for (std::size_t slot = 0; slot < 6; ++slot)
        g.RollTotalsColors(static_cast<int>(slot), 0) = Colours[slot];
}

// Returns true just when the count lands on 0: 1 becomes 0 and gives true, while 0 becomes -1 and
// gives false. The count stops at INT32_MIN because one step further would be signed overflow.
bool frmRollTotals::CountDownOnClose(std::int32_t& count) {
    if (count > INT32_MIN) count -= 1;
    return count == 0;
}

// Both are built anew by the next DrawRollTotalsWindow, so dropping them loses nothing but memory
// use.
void frmRollTotals::LastWindowClosed() {
    figures_ = RollTotalsFigures{};
    rowColours_.clear();
}

// For changes that alter sizes, such as the mode, the split or the columns shown. It runs all
// three stages.
void frmRollTotals::Relayout() {
    LayoutPending = true;
    Form_Resize();
}

void frmRollTotals::ChooseMode(int mode) {
    RollTotalsDisplay = mode >= 0 && mode <= 3 ? mode : 0;
    // The four entries are separate checkable actions without a group. Choosing the current mode
    // again would make Qt clear its mark, so all four are set from RollTotalsDisplay.
    for (int i = 0; i < 4; ++i)
        mnuDisplayTotals[static_cast<std::size_t>(i)]->setChecked(i == RollTotalsDisplay);
    Relayout();
}

void frmRollTotals::ToggleItem(int bit) {
    DisplayItems ^= bit;
    // Must come before Relayout, because Form_Resize reads the labels' hidden state and the
    // chi-square check mark to divide the columns.
    ApplyDisplayItems();
    // Only hiding is done here; showing is left to Form_Resize, which knows whether the mode has a
    // die1 part.
    if (bit == kShowChiSquare && (DisplayItems & bit) == 0) {
        lblChi2->hide();
        lblChi2Die1->hide();
    }
    // The probable bars share the existing row height with the actual ones, so switching them
    // needs no new sizes. The other items add or remove a column.
    if (bit == kShowProbBars) {
        ShowRollTotals();
    } else {
        Relayout();
    }
}

// Does nothing without an active probability table. The flag switches between 0 and -1 in the game
// state, not in this window, and the redraw starts at DrawRollTotalsWindow because the true and
// skewed captions are set there.
void frmRollTotals::ToggleSkew() {
    GameState& g = gs();
    if (g.ProbMatrixActive == 0) return;
    g.RollTotalsSkew = g.RollTotalsSkew != 0 ? 0 : -1;
    DrawRollTotalsWindow();
}

// The % prob heading reacts when the button goes down, the other two when it is released, so one
// click switches once. The event is still passed on to the base class.
bool frmRollTotals::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((watched == lblProbPct && press) ||
        ((watched == lblHAxisProb || watched == lblProbRolls) && release))
        ToggleSkew();
    return StatsWindow::eventFilter(watched, event);
}

// Scroll changes that arrive before the window is shown are skipped, as the layout at the end of
// Form_Load draws with the current scroll values anyway.
void frmRollTotals::Scrolled() {
    if (isVisible()) DrawRollTotalsWindow();
}

// The palette works on six colours. For the background just the first is used and the rest are 0.
std::array<std::int32_t, 6> frmRollTotals::PaletteColours(int target) const {
    if (target == 4) return {RTBGColor, 0, 0, 0, 0, 0};
    return Colours;
}

void frmRollTotals::ApplyPaletteColours(int target, const std::array<std::int32_t, 6>& chosen,
                                        int) {
    if (target == 4) {
        RTBGColor = chosen[0];
        for (StatsPicture* pic : {picRollGraph, picRollData}) Tint(pic, RTBGColor, 0);
    } else {
        Colours = chosen;
    }
    // The row colours and ProbBarColor are derived in DrawRollTotalsWindow, so repainting the
    // panes alone would keep the old ones.
    DrawRollTotalsWindow();
    gs().GameChanged = -1;
}

void frmRollTotals::OpenPalette(int target) {
    // The target and the window to work for are set before the palette is shown.
    gs().ColorPalMode = target;
    paletteSeams().WorkForm = this;
    ShowColorPalette(this);
}

// ---- sizing

void frmRollTotals::Form_Resize() {
    // First stage: turns the view size into pane widths, BarWidth and heights. It sets sizes and,
    // for the player column, the y positions; the x positions depend on scrolling and follow in
    // DrawRollTotalsWindow. When sizing is not allowed it returns early, and LayoutPending keeps
    // its value.
    margin = 20;
    if (!SizingAllowed()) return;
    GameState& g = gs();
    GuardedStep(kResizeWhere, [this] { FollowClientSize(); });
    // A base size of 0 or less counts as not set, and 11 is used.
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 11;
    const QFont font = WindowFont(base, true);
    for (QWidget* w :
         {static_cast<QWidget*>(cmbHand), static_cast<QWidget*>(players->lblPlayer),
          static_cast<QWidget*>(players->lstPlayer), static_cast<QWidget*>(lblExplain)})
        w->setFont(font);
    setFont(font);
    const QFontMetrics fm(font);
    // The column is as wide as this phrase, with an XX on both sides as spare room, so it grows
    // with the font.
    const int playerWidth = fm.horizontalAdvance(QStringLiteral("XXNo players selectedXX"));
    for (QWidget* w :
         {static_cast<QWidget*>(cmbHand), static_cast<QWidget*>(players->lblPlayer),
          static_cast<QWidget*>(players->lstPlayer), static_cast<QWidget*>(lblExplain)})
        w->resize(playerWidth, w->height());
    // Dragging the splitter can give fractions below 0 or above 1. The limits leave the graph at
    // least 15 percent of the width and the data at least 10.
    SplitFraction = std::clamp(SplitFraction, 0.15, 0.9);
    // What the panes cannot use: the column, 75 pixels for the row labels and four margins.
    // DrawRollTotalsWindow starts the graph at the column width plus two margins plus 75; one more
    // margin lies between the panes and the last one right of the data.
    const int left = cmbHand->width() + 4 * margin + 75;
    // A view too narrow for any pane is widened to exactly that space, which leaves both panes 0
    // wide but never negative.
    int W = ViewWidth - left;
    if (W < 0) {
        W = 0;
        ViewWidth = left;
    }
    // The data pane gets the remainder and not a rounded share of its own, so both always add up
    // to W. With W = 600 and a split of 0.36 the graph gets 216 and the data 384.
    const int GW = static_cast<int>(std::nearbyint(SplitFraction * W));
    const bool chi = mnuChiSquare->isChecked();
    lblChi2->setVisible(chi);
    lblChi2Die1->setVisible(chi && RollTotalsDisplay == 3);
    // Heading heights: two lines of their font, three for the chi-square captions.
    for (QLabel* label : {lblProbPct, lblProbRolls, lblActualPct, lblNumRolls, lblNumRollsSince})
        label->resize(label->width(), 2 * QFontMetrics(label->font()).height());
    for (QLabel* label : {lblChi2, lblChi2Die1})
        label->resize(label->width(), 3 * QFontMetrics(label->font()).height());
    for (QLabel* label : {lblHAxisPct, lblHAxisProb, lblHAxisActual}) label->adjustSize();
    picRollGraph->resize(GW, picRollGraph->height());
    picRollGraphDie1->resize(GW, picRollGraphDie1->height());
    picRollData->resize(W - GW, picRollData->height());
    picRollDataDie1->resize(W - GW, picRollDataDie1->height());
    // Column widths by weight.
    static constexpr double kWeights[6] = {1, 1.3, 1, 1.3, 1.3, 1.3};
    double C = 0;
    const auto columns = ColumnLabels();
    // Hidden columns give their share to the others, but index 3 always counts, so C is never 0.
    // With the first, third, fourth and fifth shown C is 4.6, and 500 pixels give 108 for weight 1
    // and 141 for weight 1.3. isHidden is asked because isVisible is false for all children until
    // the window itself is shown.
    for (std::size_t i = 0; i < 6; ++i)
        if (!columns[i]->isHidden() || i == 3) C += kWeights[i];
    const int w = std::max(picRollData->InnerWidth(), 0);
    for (std::size_t i = 0; i < 6; ++i)
        columns[i]->resize(static_cast<int>(std::floor(w * kWeights[i] / C)), columns[i]->height());
    lblChi2Die1->resize(lblChi2->width(), lblChi2Die1->height());
    picTotalRolls->resize(lblNumRolls->width(), std::max(picTotalRolls->height(), 24));
    // Bars.
    const int H = ViewHeight - margin - 95;
    const int h = lblChi2Die1->height();
    int G = 0;
    // Finds the largest whole bar thickness that fits the height, then the picture height G that
    // belongs to it. A view too low for one pixel gets BarWidth 1 and a larger ViewHeight, so the
    // rest is reached by scrolling. In mode 0 a ViewHeight of 600 gives H = 485, BarWidth = 387 /
    // 22 = 17 and G = 474. That is 11 rows of 2 * 17 + 9 = 43 and one closing line.
    const auto bars = [&](int numerator, int divisor, int perBar, int extra, int lowest) {
        BarWidth = static_cast<int>(std::floor(static_cast<double>(numerator) / divisor));
        if (BarWidth < 1) {
            BarWidth = 1;
            ViewHeight = lowest;
        }
        G = perBar * BarWidth + extra;
    };
    switch (RollTotalsDisplay) {
        case 1:
            bars(H - 188, 42, 42, 190, margin + 327);
            break;
        case 2:
            bars(H - 323, 72, 72, 325, margin + 492);
            break;
        case 3:
            if (!lblChi2Die1->isHidden())
                bars(H - h - 119, 24, 24, 109, h + margin + 240);
            else
                bars(H - 137, 24, 24, 109, margin + 258);
            break;
        default:
            bars(H - 98, 22, 22, 100, margin + 217);
            break;
    }
    const bool faces = RollTotalsDisplay == 3;
    // Each face pane holds six rows and a closing line, while the build picture holds all twelve
    // rows in one piece. The panes share a line there, hence the -1: BarWidth 10 gives rows of 29,
    // panes of 175 and G = 349.
    if (faces) {
        const int pane = 12 * BarWidth + 55;
        for (StatsPicture* pic : {picRollGraph, picRollData, picRollGraphDie1, picRollDataDie1})
            pic->resize(pic->width(), pane);
        G = 2 * pane - 1;
    } else {
        picRollGraph->resize(picRollGraph->width(), G);
        picRollData->resize(picRollData->width(), G);
    }
    picRollGraphDie1->setVisible(faces);
    picRollDataDie1->setVisible(faces);
    // Sizes are kept at 1 or more because a QImage without width or height is null and cannot be
    // painted on. DrawRollTotalsWindow takes the row height from this picture, so it has to be
    // made before that call.
    graphBuild_ = QImage(std::max(picRollGraph->width(), 1), std::max(G, 1), QImage::Format_RGB32);
    dataBuild_ = QImage(std::max(picRollData->width(), 1), std::max(G, 1), QImage::Format_RGB32);
    // Player column.
    const int comboHeight = cmbHand->sizeHint().height();
    cmbHand->resize(cmbHand->width(), comboHeight);
    players->lblPlayer->resize(playerWidth, comboHeight - 4);
    // High enough for all its entries, so the parts below move with the number of players.
    players->lstPlayer->resize(playerWidth, fm.height() * players->lstPlayer->count() + 4);
    cmbHand->move(cmbHand->x(), margin);
    players->lblPlayer->move(players->lblPlayer->x(), comboHeight + 2 * margin);
    const int listTop = players->lblPlayer->y() + players->lblPlayer->height() + margin + 2;
    players->lstPlayer->move(players->lstPlayer->x(), listTop);
    const int explainTop = listTop + players->lstPlayer->height() + margin;
    // The explanation gets what is left down to the bottom edge, or height 0 when the list already
    // reaches past it.
    lblExplain->setGeometry(lblExplain->x(), explainTop, playerWidth,
                            std::max(ClientHeight() - explainTop - 1, 0));
    // Row label font, from the inner height of the graph's build picture (a picture of
    // the pane's kind, with the same sunken border).
    const int S = graphBuild_.height() - 2 * picRollGraph->frameWidth();
    int R = 0;
    switch (RollTotalsDisplay) {
        case 1:
            R = (S - 20) / 21;
            break;
        case 2:
            R = (S - 35) / 36;
            break;
        case 3:
            R = (S - 13) / 14;
            break;
        default:
            R = (S - 32) / 11;
            break;
    }
    // A size is accepted only if its line is lower than R, so neighbouring row labels cannot
    // touch.
    graphFontSize_ =
        FitFontSize(13, 0.5, 4, [R](double size) { return BlankHeight(size, true) < R; });
    GuardedStep(kResizeWhere, [this] {
        // Checked before either limit is set, so an oversized view does not change one scroll bar
        // and leave the other.
        if (ViewWidth > 32767 || ViewHeight > 32767) Raise(ErrorNumber::Overflow);
        hsb->setMaximum(ViewWidth);
        vsb->setMaximum(ViewHeight);
    });
    DrawRollTotalsWindow();
    // Cleared last, when sizes, positions and figures agree again.
    LayoutPending = false;
}

void frmRollTotals::SurfaceMouseMove(int x, int y, Qt::MouseButtons buttons) {
    QWidget* s = Surface();
    // The split cursor doubles as the drag state. It is not changed while the left button is held,
    // so a drag goes on even when the pointer leaves the gap between the panes.
    if (buttons == Qt::LeftButton && s->cursor().shape() == Qt::SplitHCursor) {
        SplitterDrag(x);
        return;
    }
    const auto within = [y](const QWidget* pic) {
        return !pic->isHidden() && y > pic->y() && y < pic->y() + pic->height();
    };
    // The upper and lower panes share their x positions, so measuring the lower pair is enough for
    // both.
    const bool gap = (within(picRollGraph) || within(picRollGraphDie1)) &&
                     x > picRollGraph->x() + picRollGraph->width() && x < picRollData->x();
    s->setCursor(gap ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void frmRollTotals::SplitterDrag(int x) {
    // Mouse moves that change just y would otherwise set off a full layout with the same result.
    if (x == LastDragX) return;
    LastDragX = x;
    const int panes = picRollGraph->width() + picRollData->width();
    // Both panes 0 wide: nothing to divide.
    if (panes <= 0) return;
    // The 10 is half the margin between the panes, which keeps the pointer in the middle of the
    // gap. With the graph at 300, 500 pixels of panes and the pointer at 510, the fraction is 0.4:
    // the graph then ends at 500 and the gap runs to 520. Form_Resize limits the result.
    SplitFraction = static_cast<double>(x - 10 - picRollGraph->x()) / panes;
    Relayout();
}

void frmRollTotals::PaintFrames(QPainter& painter) {
    DrawFormBorder(painter, *Surface());
    const auto frame = [&painter](const QWidget* w) {
        if (!w->isHidden())
            DrawBevelFrame(painter, false, 2, w->x(), w->width(), w->y(), w->height());
    };
    frame(players->lblPlayer);
    frame(players->lstPlayer);
    for (const QWidget* pic :
         {static_cast<QWidget*>(picRollGraphDie1), static_cast<QWidget*>(picRollDataDie1),
          static_cast<QWidget*>(picRollGraph), static_cast<QWidget*>(picRollData)})
        frame(pic);
}

// ---- layout

void frmRollTotals::DrawRollTotalsWindow() {
    // Second stage: moves the widgets to their scrolled places and draws the parts that lie on the
    // surface itself. It also sets the row colours, ProbBarColor and heading positions that
    // ShowRollTotals paints with. It needs the sizes from Form_Resize and changes none of the
    // panes'.
    const GameState& g = gs();
    const int H = hsb->value();
    const int V = vsb->value();
    QImage surface(std::max(ClientWidth(), 1), std::max(ClientHeight(), 1), QImage::Format_RGB32);
    surface.fill(GameColour(g.ColorTable(46)));
    QPainter p(&surface);
    p.setPen(GameColour(g.Back1TextColor));
    // The player column follows the horizontal scroll bar only; its y stays as Form_Resize set it.
    for (QWidget* w :
         {static_cast<QWidget*>(cmbHand), static_cast<QWidget*>(players->lblPlayer),
          static_cast<QWidget*>(players->lstPlayer), static_cast<QWidget*>(lblExplain)})
        w->move(margin - H, w->y());
    const int X = 2 * margin + cmbHand->width() + 75 - H;
    const int Y = margin + 2 - V;
    picRollGraph->move(X, picRollGraph->y());
    picRollGraphDie1->move(X, Y);
    const int dataLeft = X + picRollGraph->width() + margin;
    picRollDataDie1->move(dataLeft, Y);
    const bool faces = RollTotalsDisplay == 3;
    // With dice faces the second graph stands below the first, with room between them for the die1
    // chi-square caption when it is shown, or 30 pixels when not.
    int graphTop = Y;
    if (faces)
        graphTop = Y + picRollGraphDie1->height() +
                   (!lblChi2Die1->isHidden() ? lblChi2Die1->height() + 12 : 30);
    picRollGraph->move(X, graphTop);
    picRollData->move(dataLeft, graphTop);
    const auto rows = RollTotalsRows(RollTotalsDisplay);
    const int n = static_cast<int>(rows.size());
    // Gives the same row height as 2 * BarWidth + 9 in ShowRollTotals: the closing line is lost in
    // the integer division, as in 474 / 11 = 43 or 175 / 6 = 29. The two must stay equal, or the
    // labels drift away from their bars.
    const int R = faces ? picRollGraph->height() / 6 : graphBuild_.height() / std::max(n, 1);

    // Axis caption.
    static constexpr double kCaptionSizes[4] = {13, 12, 13, 12};
    p.setFont(WindowFont(kCaptionSizes[RollTotalsDisplay], true));
    const QFontMetrics fm(p.font());
    const int h = fm.height();
    const int rightEdge = picRollData->x() + picRollData->width() + 70;
    // Writes a word downwards, one letter to a line, each centred on the same x. Once the view is
    // scrolled more than 21 pixels sideways, it is repeated on the right of the data.
    const auto letters = [&](const QString& word, int top) {
        for (int k = 0; k < word.size(); ++k) {
            const QString letter = word.mid(k, 1);
            const int half = static_cast<int>(std::nearbyint(fm.horizontalAdvance(letter))) / 2;
            TextAt(p, X - 70 - half, top + k * h, letter);
            if (H > 21) TextAt(p, rightEdge - half, top + k * h, letter);
        }
    };
    if (faces) {
        // The middle of six rows is at 3 * R, and half of a four-letter word is two lines.
        letters(QStringLiteral("DIE1"), picRollGraphDie1->y() + 3 * R - 2 * h);
        letters(QStringLiteral("DIE2"), picRollGraph->y() + 3 * R - 2 * h);
    } else {
        const QString word =
            RollTotalsDisplay == 0 ? QStringLiteral("NUMBER") : QStringLiteral("COMBINATIONS");
        letters(word, Y + (picRollGraph->height() - static_cast<int>(word.size()) * h) / 2);
    }
    // Row labels and colours.
    p.setFont(WindowFont(graphFontSize_, true));
    const QFontMetrics rowMetrics(p.font());
    const int h2 = rowMetrics.height();
    // Rows whose code has no colour slot keep the 0 set here.
    rowColours_.assign(static_cast<std::size_t>(n), 0);
    for (int i = 1; i <= n; ++i) {
        const RollTotalsRow& row = rows[static_cast<std::size_t>(i - 1)];
        int T = Y;
        // With faces, rows 1 to 6 belong to the first die and 7 to 12 to the second, which starts
        // counting at 1 again in its own pane.
        int within = i;
        if (faces) {
            T = i <= 6 ? picRollGraphDie1->y() : picRollGraph->y();
            within = i <= 6 ? i : i - 6;
        }
        // Centres the label on its row: row 2 with R = 43 and a line of 20 starts 1.5 * 43 - 10 =
        // 54.5, cut to 54, below the pane's top.
        const int top = static_cast<int>(T + (within - 0.5) * R - h2 / 2.0);
        const QString label = QText(row.label);
        TextAt(p, X - 8 - rowMetrics.horizontalAdvance(label), top, label);
        if (H > 21) TextAt(p, picRollData->x() + picRollData->width() + 8, top, label);
        const int slot = RollTotalsColourSlot(row.code);
        if (slot >= 0)
            rowColours_[static_cast<std::size_t>(i - 1)] = Colours[static_cast<std::size_t>(slot)];
    }
    // The painter is ended before the image is handed over, since QImage copies share their pixels
    // and ShowRollTotals opens its own painter on the surface image.
    p.end();
    Surface()->image = surface;

    // Column headings under the data pane.
    int x = picRollData->x() + 1;
    const int y = picRollData->y() + picRollData->height() + 6;
    for (QLabel* label : {lblProbPct, lblProbRolls, lblActualPct, lblNumRolls, lblNumRollsSince}) {
        if (label->isHidden()) continue;
        label->move(x, y);
        x += label->width() + 1;
    }
    if (!lblChi2->isHidden()) {
        lblChi2->move(x, y);
        lblChi2Die1->move(x, picRollDataDie1->y() + picRollDataDie1->height() + 6);
    }
    // Legend.
    const int c = picRollGraph->x() + picRollGraph->width() / 2;
    lblHAxisPct->move(c - lblHAxisPct->width() / 2, y + lblHAxisPct->height() + 10);
    lblHAxisProb->move(c - lblHAxisProb->width(), lblHAxisPct->y() + lblHAxisPct->height() + 2);
    lblHAxisActual->move(c, lblHAxisProb->y());
    picTotalRolls->move(lblNumRolls->x() - (picTotalRolls->width() - lblNumRolls->width()) / 2,
                        lblHAxisPct->y() + 3);
    picTotalRolls->raise();
    // Colours that follow the graph background.
    ProbBarColor = ColorBrightness(RTBGColor) > 130 ? 0x585858 : 0xD2D2D2;
    Tint(lblHAxisProb, ProbBarColor, ContrastColor(ProbBarColor));
    // Captions that follow the loaded-dice table.
    if (g.ProbMatrixActive != 0) {
        const QString word =
            g.RollTotalsSkew != 0 ? QStringLiteral("skewed") : QStringLiteral("true");
        lblProbPct->setText(QStringLiteral("% prob\n") + word);
        lblProbRolls->setText(QStringLiteral("# prob\n") + word);
        lblHAxisProb->setText(g.RollTotalsSkew != 0 ? QStringLiteral("prob skew")
                                                    : QStringLiteral("prob true"));
    } else {
        lblProbPct->setText(QStringLiteral("% prob"));
        lblProbRolls->setText(QStringLiteral("# prob"));
        lblHAxisProb->setText(QStringLiteral("probable"));
    }
    // The new caption can have another width, so the label is moved again to keep its right edge
    // at the middle.
    lblHAxisProb->adjustSize();
    lblHAxisProb->move(c - lblHAxisProb->width(), lblHAxisProb->y());
    ArrangeScrollBars();
    Surface()->update();
    // Last, because it draws the scale labels into the new surface image and reads the heading
    // positions set above.
    ShowRollTotals();
}

// ---- contents

void frmRollTotals::ShowRollTotals() {
    // Third stage, also entered directly when just the seats, the period or the probable bars
    // change. It computes the figures, fits the fonts to them, and paints the panes by way of the
    // build pictures. Sizes and positions are taken as the earlier stages left them.
    const GameState& g = gs();
    GuardedStep(kShowWhere, [&] {
        const int period = selfHand_;
        if (period == 0 || period == 1)
            lblExplain->setText(QString::fromStdString(HandCreditMessage(period)));
        RollTotalsQuery query;
        query.mode = RollTotalsDisplay;
        query.period = period;
        query.seats = players->SelectedSeats();
        query.probBars = (DisplayItems & kShowProbBars) != 0;
        // Asked of the label and not of the bit, so the chi-square values are computed just when
        // their column has a place.
        query.chiSquare = !lblChi2->isHidden();
        // The skew flag can stay set while no table is active, so both are needed.
        query.skewed = g.ProbMatrixActive != 0 && g.RollTotalsSkew != 0;
        figures_ = ComputeRollTotals(query);
        // Kept in the window because the scale labels, the printed page and SaveSettings use it as
        // well.
        BarHighest = figures_.barHighest;
    });
    const int n = static_cast<int>(figures_.rows.size());
    const int R = 2 * BarWidth + 9;
    const QString total = QString::fromStdString(figures_.totalText);
    // The total box.
    GuardedStep(kShowWhere, [&] {
        const int iw = picTotalRolls->InnerWidth();
        const int ih = picTotalRolls->InnerHeight();
        // Measured with as many nines as the total has characters, so the size depends on the
        // length and does not change with each new digit.
        const QString nines(total.size(), QLatin1Char('9'));
        // The first number tells the four fits apart and the others are the measures the test
        // depends on. When a test starts to use another measure, that one belongs in its list too.
        const double size = fits_({0, iw, ih, total.size()}, [&] {
            return FitFontSize(13, 0.5, 4, [&](double s) {
                return BlankHeight(s, false) < ih - 2 && WidthOf(s, false, nines) < iw - 2;
            });
        });
        QImage box(std::max(iw, 1), std::max(ih, 1), QImage::Format_RGB32);
        box.fill(GameColour(RTBGColor));
        QPainter p(&box);
        p.setFont(WindowFont(size, false));
        p.setPen(GameColour(ContrastColor(RTBGColor)));
        const QFontMetrics fm(p.font());
        TextAt(p, (iw - fm.horizontalAdvance(total)) / 2, (ih - fm.height()) / 2 - 1, total);
        p.end();
        picTotalRolls->image = box;
        picTotalRolls->setProperty("tag", total);
        picTotalRolls->update();
    });
    // Fonts of the scale, the headings and the rows.
    const double scaleSize = scaleFontSize_ = fits_({1, graphBuild_.width()}, [this] {
        return FitFontSize(13, 0.5, 4, [this](double s) {
            return WidthOf(s, false, QStringLiteral("99.99")) < graphBuild_.width() / 4.0;
        });
    });
    const double headingSize = fits_({2, lblActualPct->width()}, [this] {
        return FitFontSize(13, 0.5, 4, [this](double s) {
            return WidthOf(s, true, QStringLiteral("% rolled ")) < lblActualPct->width();
        });
    });
    // One heading can speak for all seven because they always get their font together. An
    // unchanged size leaves them alone.
    if (headingSize != lblProbPct->font().pointSizeF())
        for (QLabel* label : {lblProbPct, lblProbRolls, lblActualPct, lblNumRolls, lblNumRollsSince,
                              lblChi2, lblChi2Die1})
            label->setFont(WindowFont(headingSize, false));
    const bool probRollsShown = !lblProbRolls->isHidden();
    // The probable rolls can have decimals, so the total written with two of them is the widest
    // text that column has to hold. The -1 below marks the column as hidden.
    const QString decimalTotal =
        QString::fromStdString(FormatNumber(static_cast<double>(figures_.rolls), "#,0.00;-#,#;0"));
    dataFontSize_ = fits_({3, BarWidth, lblActualPct->width(), lblNumRolls->width(), total.size(),
                           probRollsShown ? decimalTotal.size() : -1},
                          [&] {
                              return FitFontSize(13, 0.5, 4, [&](double s) {
                                  // The row is 2 * BarWidth + 9 high, so this leaves one pixel for
                                  // the grid line.
                                  return BlankHeight(s, false) <= 2 * BarWidth + 8 &&
                                         WidthOf(s, false, QStringLiteral("% rolled")) <
                                             lblActualPct->width() &&
                                         WidthOf(s, false, total) <= lblNumRolls->width() - 6 &&
                                         (!probRollsShown || WidthOf(s, false, decimalTotal) <=
                                                                 lblNumRolls->width() - 6);
                              });
                          });
    // Scale labels, copied under the graph.
    GuardedStep(kShowWhere, [&] {
        QImage& surface = Surface()->image;
        if (surface.isNull()) return;
        const QFont font = WindowFont(scaleSize, false);
        const QFontMetrics fm(font);
        // The strip starts 10 pixels left of the graph and is 31 wider, which gives the outer
        // labels room past the edges. Being filled first, it also wipes the previous labels when
        // this stage runs without a new surface.
        QImage axis(std::max(picRollGraph->width() + 31, 1), fm.height(), QImage::Format_RGB32);
        axis.fill(GameColour(g.ColorTable(46)));
        QPainter p(&axis);
        p.setFont(font);
        p.setPen(GameColour(g.Back1TextColor));
        const double q = picRollGraph->width() / 4.0;
        for (int k = 0; k <= 4; ++k) {
            // Label k is centred on its quarter line; the 10 makes up for the strip's earlier
            // start. On a graph 400 wide, label 2 has its middle at 210 in the strip, which is 200
            // in the pane.
            const QString label = QString::fromStdString(ScaleLabel(BarHighest, k));
            TextAt(p, static_cast<int>(q * k + 10 - fm.horizontalAdvance(label) / 2.0), 0, label);
        }
        p.end();
        QPainter s(&surface);
        s.drawImage(picRollGraph->x() - 10, picRollGraph->y() + picRollGraph->height() + 6, axis);
        s.end();
        Surface()->update();
    });
    // The graph and the data, drawn in the build pictures.
    const QColor back = GameColour(RTBGColor);
    const QColor gridColour = GameColour(ProbBarColor);
    // The build pictures hold either unset pixels after a resize or an older drawing after the
    // exchange at the end, so they are cleared completely.
    graphBuild_.fill(back);
    dataBuild_.fill(back);
    QPainter graph(&graphBuild_);
    QPainter data(&dataBuild_);
    graph.setPen(gridColour);
    data.setPen(gridColour);
    // The quarter lines stand at quarters of the build picture's outer width, like the
    // scale labels; the bars and the row lines span its inner area (the pane's).
    const double q = graphBuild_.width() / 4.0;
    const int gw = std::max(picRollGraph->InnerWidth(), 0);
    const int dw = std::max(picRollData->InnerWidth(), 0);
    const int innerHeight = graphBuild_.height() - 2 * picRollGraph->frameWidth();
    // Grid lines are one pixel wide and straight: filled as thin boxes.
    for (int k = 1; k <= 3; ++k)
        graph.fillRect(static_cast<int>(q * k), 0, 1, graphBuild_.height(), gridColour);
    const auto columns = ColumnLabels();
    // Starts at 1 because the lines separate columns, and the first one needs none on its left.
    for (std::size_t i = 1; i < 6; ++i) {
        if (columns[i]->isHidden()) continue;
        const int lx = columns[i]->x() - picRollData->x() - 2;
        data.fillRect(lx, 0, 1, dataBuild_.height(), gridColour);
    }
    // A line is the last pixel row of its table row: with R = 29 they lie at 28, 57 and so on.
    for (int y = R - 1; y <= innerHeight; y += R) {
        graph.fillRect(0, y, gw, 1, gridColour);
        data.fillRect(0, y, dw, 1, gridColour);
    }
    dataText_.SetFont(WindowFont(dataFontSize_, false));
    const int textHeight = dataText_.Height();
    const bool probBars = (DisplayItems & kShowProbBars) != 0;
    // Without a positive highest value the bars are scaled to 100, which avoids a division by
    // zero.
    const double scale = BarHighest > 0 ? BarHighest : 100;
    for (int i = 1; i <= n; ++i) {
        const RollTotalsRowFigures& row = figures_.rows[static_cast<std::size_t>(i - 1)];
        const QColor colour = GameColour(i - 1 < static_cast<int>(rowColours_.size())
                                             ? rowColours_[static_cast<std::size_t>(i - 1)]
                                             : 0);
        const int y0 = (i - 1) * R;
        // The probable bar takes the upper half of a row and the actual bar the lower, or the full
        // height when it is alone. With BarWidth 10 the first row has them at 4 to 13 and 14 to
        // 23, as both corners of the QRect belong to it. An actual value of 5 on a scale to 20
        // ends at x = 100 when gw is 400.
        if (row.actual > 0) {
            const int right = static_cast<int>(gw * row.actual / scale);
            const int top = probBars ? y0 + BarWidth + 4 : y0 + 4;
            graph.fillRect(QRect(QPoint(0, top), QPoint(right, y0 + 2 * BarWidth + 3)), colour);
        }
        if (probBars && row.probable > 0) {
            const int right = static_cast<int>(gw * row.probable / scale);
            graph.fillRect(QRect(QPoint(0, y0 + 4), QPoint(right, y0 + BarWidth + 3)), gridColour);
        }
        const int ty = static_cast<int>(y0 + R / 2.0 - textHeight / 2.0);
        // Centres a text under its heading's column. The first column is measured from the pane's
        // own left edge instead of the heading's position. A hidden heading leaves its column out.
        const auto cell = [&](const QLabel* label, const std::string& text, const QColor& pen,
                              bool first) {
            if (label->isHidden()) return;
            const QString t = QString::fromStdString(text);
            const int tw = dataText_.Width(t);
            const int x = first ? label->width() / 2 - tw / 2
                                : label->x() - picRollData->x() + label->width() / 2 - tw / 2;
            data.setPen(pen);
            dataText_.Draw(data, x, ty, t);
        };
        cell(lblProbPct, row.probPct, gridColour, true);
        cell(lblProbRolls, row.probRolls, gridColour, false);
        cell(lblActualPct, row.actualPct, colour, false);
        cell(lblNumRolls, row.rolls, colour, false);
        cell(lblNumRollsSince, row.since, colour, false);
        if (!row.chi.empty()) cell(lblChi2, row.chi, colour, false);
    }
    // Both painters must be finished before their pictures are copied or exchanged.
    graph.end();
    data.end();
    // Onto the visible panes.
    const auto copy = [](StatsPicture* pic, const QImage& build, int y) {
        pic->image = build.copy(0, y, build.width(), std::max(build.height() - y, 1));
        pic->update();
    };
    // The second die's copy starts at 6 * R, the seventh row. With R = 29 that is 174, and the
    // remaining 175 of 349 pixel rows are exactly one pane.
    if (RollTotalsDisplay == 3) {
        copy(picRollGraphDie1, graphBuild_, 0);
        copy(picRollDataDie1, dataBuild_, 0);
        copy(picRollGraph, graphBuild_, 6 * R);
        copy(picRollData, dataBuild_, 6 * R);
    } else {
        // The finished pictures change places with the shown ones in one step; the old
        // ones become the next build pictures.
        for (auto [pic, build] :
             {std::pair{picRollGraph, &graphBuild_}, std::pair{picRollData, &dataBuild_}}) {
            // After a resize the shown picture still has the old size. It is replaced before the
            // exchange, because the next run reads the width, height and row layout from the build
            // picture.
            if (pic->image.size() != build->size())
                pic->image = QImage(build->size(), QImage::Format_RGB32);
            std::swap(pic->image, *build);
            pic->update();
        }
    }
    lblChi2->setText(LinesOf(ChiSquareCaption("chisquare", figures_.main)));
    if (RollTotalsDisplay == 3)
        lblChi2Die1->setText(LinesOf(ChiSquareCaption("chi-square", figures_.die1)));
}

// ---- printing

void frmRollTotals::PrintCommand() {
    // Prints what the window shows: the rows, scale and captions come from the last ShowRollTotals
    // and the labels, and nothing is computed again.
    const GameState& g = gs();
    RollTotalsPage page;
    page.mode = RollTotalsDisplay;
    page.probBars = (DisplayItems & kShowProbBars) != 0;
    const auto columns = ColumnLabels();
    for (std::size_t i = 0; i < 6; ++i) page.shown[i] = !columns[i]->isHidden();
    // The number of rolls is printed whatever the label's state, matching its fixed share in
    // Form_Resize.
    page.shown[kColRolls] = true;
    page.chiDie1Shown = !lblChi2Die1->isHidden() && RollTotalsDisplay == 3;
    for (std::size_t i = 0; i < figures_.rows.size(); ++i) {
        const RollTotalsRowFigures& row = figures_.rows[i];
        page.rows.push_back(
            {row.code, row.label,
             i < rowColours_.size() ? static_cast<std::uint32_t>(rowColours_[i]) : 0u, row.probable,
             row.actual, row.count});
    }
    page.totalText = figures_.totalText.empty() ? "0" : figures_.totalText;
    page.barHighest = BarHighest;
    page.periodText = cmbHand->currentText().toStdString();
    page.playerCaption = players->lblPlayer->text().toStdString();
    page.anyPlayerBit = RollTotalsPlayer != 0;
    // Bit n stands for seat n, so seat 1 is the value 2 and bit 0 stands for no seat.
    for (int seat = 1; seat <= 8; ++seat)
        if ((RollTotalsPlayer & (1 << seat)) != 0) page.playerNames.push_back(g.PlayerNames(seat));
    page.probLegend = lblHAxisProb->text().toStdString();
    page.actualLegend = lblHAxisActual->text().toStdString();
    page.actualCaption = lblActualPct->text().toStdString();
    page.rollsCaption = lblNumRolls->text().toStdString();
    page.skewed = g.ProbMatrixActive != 0 && g.RollTotalsSkew != 0;
    // The page is captured by reference, so the lambda must not be kept or run after this method
    // returns.
    PrintStatsPage(315, [&page](PrintDevice& printer) {
        PrintRollTotalsPage(printer, page, CurrentPrintHeading());
    });
}

}  // namespace kv
