/*
 * Shows a player's bankroll as a graph with scale labels, totals, reference-line pickers, menus
 * and printing. The constructor builds the controls and lists them in laidOut_, the table that
 * later drives fonts, sizes, colours and visibility. Form_Load fills them from the game state and
 * ends in Form_Resize, which lays the window out, sizes the two images and has the graph drawn.
 * Rolls, commands and picker moves go through Graph and drawing_, and ShowNewState paints what
 * drawing_ has left to show. While loading_ or LayoutPending is set, the player list and the
 * pickers ignore their signals.
 */
#include "stats/bankroll_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <optional>

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "roll/auto_roll.h"
#include "runtime/run_time_error.h"
#include "state/show_message.h"
#include "stats/bankroll_captions.h"
#include "stats/bankroll_graph_saved.h"
#include "stats/bankroll_printout.h"
#include "stats/stats_controls.h"
#include "ui/message_box.h"
#include "ui/palette_window.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kResizeWhere = "Bankroll Form_Resize";

// The object name is a key: SetCaptions finds a control by it, so it must match the control name
// in the caption row.
QLabel* NewLabel(QWidget* parent, const char* name, const char* text,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(align);
    return label;
}

// The ten colour presets: background, plot, reference lines 1 and 2, above and below.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// Each row lists its colours in the order ColourPreset copies them, and the row number is that of
// the colour menu item, so rows and menu items must be reordered together. Rgb puts red in the low
// byte: Rgb(255, 0, 0) is 0x0000FF and Rgb(0, 0, 255) is 0xFF0000.
constexpr std::array<std::array<std::int32_t, 6>, 10> kPresets = {{
    {Rgb(0, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 128, 128),
     Rgb(128, 0, 128)},
    {Rgb(0, 255, 255), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 0, 255), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 128, 128), Rgb(128, 0, 128), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255),
     Rgb(0, 0, 0)},
    {Rgb(0, 255, 128), Rgb(0, 0, 128), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 255, 80), Rgb(0, 0, 0), Rgb(0, 128, 0), Rgb(255, 0, 0), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 255),
     Rgb(0, 0, 0)},
    {Rgb(128, 128, 128), Rgb(255, 255, 255), Rgb(0, 0, 255), Rgb(128, 0, 0), Rgb(0, 128, 128),
     Rgb(0, 0, 0)},
    {Rgb(200, 180, 119), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 128, 128), Rgb(128, 128, 0),
     Rgb(0, 0, 0)},
    {Rgb(138, 91, 56), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(185, 159, 83),
     Rgb(0, 0, 0)},
}};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The fonts of the laid-out controls at the window's font size.
QFont BoldFace(double fs) { return WindowFont(fs, true); }
QFont RegularFace(double fs) { return WindowFont(fs, false); }
QFont AxisFace(double fs) { return WindowFont(fs + 1, true); }
// The slow and fast captions stop growing at size 8, as their box from DesignedSize does not grow
// with the font. A window font of 12 gives 8, one of 6 stays 6.
QFont SmallFace(double fs) { return WindowFont(fs > 8 ? 8 : fs, false); }

// When the controls shown only with a choice are shown.
bool WithRefLines(const frmBankroll& w) { return w.Graph.ShowRefLines; }
bool WithoutRefLines(const frmBankroll& w) { return !w.Graph.ShowRefLines; }
bool WithAverage(const frmBankroll& w) { return w.Graph.ShowAverage; }
bool WithAutoPrint(const frmBankroll& w) { return w.AutoPrint; }

// The sizes of the laid-out controls; an arrow's is that of its pictures.
using Measures = BankrollLayoutMeasures;
QSize ScaleLabelSize(const Measures& m) { return {m.scaleWidth, m.line}; }
QSize PanelNameSize(const Measures& m) { return {m.panelNameWidth, m.line}; }
QSize AmountSize(const Measures& m) { return {m.amountWidth, m.line}; }
QSize RollsNameSize(const Measures& m) { return {m.rollsNameWidth, m.line}; }
QSize CountSize(const Measures& m) { return {m.countWidth, m.line}; }
QSize PanelSize(const Measures& m) { return {m.panelWidth, 4 * m.line}; }
QSize PlayerSize(const Measures& m) { return {m.panelWidth, m.playerHeight}; }
QSize StartButtonSize(const Measures& m) { return {m.panelWidth, m.line + 10}; }
QSize ThrottleSize(const Measures& m) { return {m.panelWidth, static_cast<int>(2 * m.fontSize)}; }
QSize ScaleButtonSize(const Measures& m) { return {m.scaleButtonWidth, m.playerHeight}; }
QSize TagSize(const Measures& m) { return {m.scaleButtonWidth, m.line}; }
QSize BoxSize(const Measures& m) { return {m.scaleWidth + 4, m.line + 4}; }
// The roll box, countWidth wide, is centred over its picker, so the extra 40 pixels leave 20 at
// each end for the scroll bar's arrows.
QSize PickerSize(const Measures& m) { return {m.countWidth + 40, m.line}; }
QSize ArrowSize(const Measures& m) { return {m.line + 4, m.line + 4}; }
// A default QSize is invalid, which SizeControls takes as the sign to let the label fit its own
// text.
QSize CaptionSize(const Measures&) { return {}; }
// Whole-number division makes this 32 by 16 pixels, whatever the window font.
QSize DesignedSize(const Measures&) { return {492 / 15, 252 / 15}; }

}  // namespace

// ---- GraphPicture

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBankrollGraph"));
    // Without tracking, Qt reports moves only while a button is held. GraphMouse also needs the
    // plain moves, to stamp the time during an auto-roll.
    setMouseTracking(true);
}
void GraphPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image.isNull()) p.drawImage(0, 0, image);
}
void GraphPicture::mousePressEvent(QMouseEvent* e) {
    // The first argument tells GraphMouse the kind: 0 press, 1 move, 2 release. Press and release
    // carry the one button that changed, a move carries the set of buttons held.
    emit mouse(0, static_cast<int>(e->position().x()), e->button());
}
void GraphPicture::mouseMoveEvent(QMouseEvent* e) {
    emit mouse(1, static_cast<int>(e->position().x()), e->buttons());
}
void GraphPicture::mouseReleaseEvent(QMouseEvent* e) {
    emit mouse(2, static_cast<int>(e->position().x()), e->button());
}

// ---- frmBankroll

const StatsWindow::Kind& frmBankroll::WindowKindOf() {
    // Built at the first call and shared by later windows, so it must hold nothing that belongs to
    // a single window.
    static const Kind kind{StatWindowKeepOf(StatWindowId::Bankroll), Follows::RollsAndReloads, 310,
                           CreateLoaded<frmBankroll>};
    return kind;
}

frmBankroll::frmBankroll(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    cmbPlayer = new QComboBox(s);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmdScale = new QPushButton(QStringLiteral("- Scale +"), s);
    cmdScale->setObjectName(QStringLiteral("cmdScale"));
    // The button has a minus half and a plus half. The filter sees where the mouse is released,
    // which the clicked signal would not tell.
    cmdScale->installEventFilter(this);
    picUpScaleUp = new ShiftButton(true, "picUpScaleUp", "imgUpScaleUp", "imgUpScaleDown", s);
    picDownScaleUp =
        new ShiftButton(false, "picDownScaleUp", "imgDownScaleUp", "imgDownScaleDown", s);
    cmdHyperDriveActive = new QPushButton(s);
    cmdHyperDriveActive->setObjectName(QStringLiteral("cmdHyperDriveActive"));
    hsbThrottle = new QScrollBar(Qt::Horizontal, s);
    hsbThrottle->setObjectName(QStringLiteral("hsbThrottle"));
    hsbThrottle->setRange(0, 12);
    hsbThrottle->setPageStep(2);
    ReverseScrollBar(hsbThrottle);  // slow (12) at the left
    lblSlow = NewLabel(s, "lblSlow", "slow");
    lblFast = NewLabel(s, "lblFast", "fast", Qt::AlignRight | Qt::AlignVCenter);
    lblAutoPrint = NewLabel(s, "lblAutoPrint", "Auto-Print", Qt::AlignCenter);
    lblMovingAverage = NewLabel(s, "lblMovingAverage", "", Qt::AlignCenter);
    lblVertAxis = NewLabel(s, "lblVertAxis", "", Qt::AlignCenter);
    lblHAxis = NewLabel(s, "lblHAxis", "Rolls", Qt::AlignCenter);
    lblRollsLeft = NewLabel(s, "lblRollsLeft", "1");
    lblRollsRight = NewLabel(s, "lblRollsRight", "525", Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t k = 0; k < lblScale.size(); ++k)
        lblScale[k] = NewLabel(s, ("lblScale" + std::to_string(k)).c_str(), "",
                               Qt::AlignRight | Qt::AlignVCenter);
    picRolls = new QWidget(s);
    picRolls->setObjectName(QStringLiteral("picRolls"));
    picBankroll = new QWidget(s);
    picBankroll->setObjectName(QStringLiteral("picBankroll"));
    // Labels inside the two panels have the panel as their parent, so ArrangeControls places them
    // in panel coordinates and they move along when the panel is scrolled.
    Label1 = NewLabel(picRolls, "Label1", "Total rolls");
    Label2 = NewLabel(picRolls, "Label2", "Rolls / hr");
    Label3 = NewLabel(picRolls, "Label3", "Sim hrs");
    lblNumRolls = NewLabel(picRolls, "lblNumRolls", "0", Qt::AlignRight | Qt::AlignVCenter);
    lblRollsPerHr = NewLabel(picRolls, "lblRollsPerHr", "0", Qt::AlignRight | Qt::AlignVCenter);
    lblSimHrs = NewLabel(picRolls, "lblSimHrs", "0", Qt::AlignRight | Qt::AlignVCenter);
    lblHigh = NewLabel(picBankroll, "lblHigh", "High");
    lblCurrent = NewLabel(picBankroll, "lblCurrent", "Current");
    lblLow = NewLabel(picBankroll, "lblLow", "Low");
    lblHighBankroll =
        NewLabel(picBankroll, "lblHighBankroll", "0", Qt::AlignRight | Qt::AlignVCenter);
    lblCurrentBankroll =
        NewLabel(picBankroll, "lblCurrentBankroll", "0", Qt::AlignRight | Qt::AlignVCenter);
    lblLowBankroll =
        NewLabel(picBankroll, "lblLowBankroll", "0", Qt::AlignRight | Qt::AlignVCenter);
    picBankrollGraph = new GraphPicture(s);
    hsbRefRolls1 = new QScrollBar(Qt::Horizontal, s);
    hsbRefRolls1->setObjectName(QStringLiteral("hsbRefRolls1"));
    hsbRefRolls2 = new QScrollBar(Qt::Horizontal, s);
    hsbRefRolls2->setObjectName(QStringLiteral("hsbRefRolls2"));
    for (QScrollBar* bar : {hsbRefRolls1, hsbRefRolls2}) {
        // Picker values are roll positions on the page counted from 0, so the last is one less
        // than the page length.
        bar->setRange(0, kGraphPage - 1);
        bar->setPageStep(25);
    }
    // Created after the pickers, so that Qt stacks the roll boxes above the scroll bars they are
    // placed on.
    picRolls1 = NewLabel(s, "picRolls1", "", Qt::AlignCenter);
    picRolls2 = NewLabel(s, "picRolls2", "", Qt::AlignCenter);
    lblRefBR1 = NewLabel(s, "lblRefBR1", "", Qt::AlignCenter);
    lblRefBR2 = NewLabel(s, "lblRefBR2", "", Qt::AlignCenter);
    lblRollsDif = NewLabel(s, "lblRollsDif", "", Qt::AlignCenter);
    lblBankrollDif = NewLabel(s, "lblBankrollDif", "", Qt::AlignCenter);
    for (QLabel* l : {picRolls1, picRolls2, lblRefBR1, lblRefBR2, lblRollsDif, lblBankrollDif})
        l->setFrameShape(QFrame::Box);
    for (QLabel* l : {picRolls1, picRolls2}) {
        // A QLabel takes no keyboard focus by default; click focus lets the arrow keys reach
        // eventFilter once the box has been clicked.
        l->setFocusPolicy(Qt::ClickFocus);
        l->installEventFilter(this);
    }
    // Both calls need the controls made above, since the table stores their pointers. The captions
    // set at the end of the constructor need the menus too, because they look items up by name.
    ListLaidOutControls();
    BuildMenus();

    // The activated signal comes from a user's choice, not from setCurrentIndex, so refilling the
    // list in Form_Load does not land here. The seat is read from the item's data because list
    // positions skip seats without a name. Averages are loaded for the new seat before the graph
    // is reset.
    connect(cmbPlayer, &QComboBox::activated, this, [this] {
        if (LayoutPending || loading_ || gs().PlayerCount == 0) return;
        Graph.GraphPlayer = cmbPlayer->currentData().toInt();
        LoadAverages();
        ResetBankrollGraph(true);
    });
    connect(picUpScaleUp, &ShiftButton::released, this,
            [this](bool onPicture) { ShiftGraph(true, onPicture); });
    connect(picDownScaleUp, &ShiftButton::released, this,
            [this](bool onPicture) { ShiftGraph(false, onPicture); });
    connect(cmdHyperDriveActive, &QPushButton::clicked, this, [] { ToggleAutoRoll(); });
    connect(hsbThrottle, &QScrollBar::valueChanged, this, [this](int v) { ThrottleChanged(v); });
    connect(hsbRefRolls1, &QScrollBar::valueChanged, this, [this] { RefScrollChanged(1); });
    connect(hsbRefRolls2, &QScrollBar::valueChanged, this, [this] { RefScrollChanged(2); });
    connect(picBankrollGraph, &GraphPicture::mouse, this,
            [this](int kind, int x, Qt::MouseButtons b) { GraphMouse(kind, x, b); });
    // Mouse movement during an auto-roll renews AutoRollTimeStamp. GraphMouse does the same for
    // moves over the graph picture, which is a widget of its own.
    connect(Surface(), &StatsSurface::mouseMoved, this, [](int, int, Qt::MouseButtons) {
        GameState& g = gs();
        if (g.AutoRollActive != 0) g.AutoRollTimeStamp = ports().Clock().Milliseconds();
    });
    Surface()->paintOver = [this](QPainter& painter) { PaintConnectors(painter); };
    // The built-in texts go in first, so a caption row with no text in the chosen language still
    // leaves its control with a caption.
    SetCaptions(true);
    resize(760, 560);
}

// Each row gives a control, its font, when it is shown, its colouring and its size, and a null
// entry leaves that property alone. The graph picture has no size here because Form_Resize works
// it out. Labels with figures have C::None, since PaintData colours them by value, and the
// reference boxes get theirs from ApplyGraphColors. A new control needs a row here to follow the
// window's font and size.
void frmBankroll::ListLaidOutControls() {
    using C = Colouring;
    // Panels before the labels in them, so that a panel's colours never reach its labels'.
    laidOut_ = {
        {cmdScale, BoldFace, nullptr, C::None, ScaleButtonSize},
        {cmbPlayer, BoldFace, nullptr, C::None, PlayerSize},
        {cmdHyperDriveActive, BoldFace, nullptr, C::None, StartButtonSize},
        {hsbThrottle, nullptr, nullptr, C::None, ThrottleSize},
        {lblSlow, SmallFace, nullptr, C::Back1Text, DesignedSize},
        {lblFast, SmallFace, nullptr, C::Back1Text, DesignedSize},
        {lblAutoPrint, BoldFace, WithAutoPrint, C::Back1Highlight, TagSize},
        {lblMovingAverage, RegularFace, WithAverage, C::Back1Highlight, TagSize},
        {lblVertAxis, AxisFace, WithoutRefLines, C::Back1Text, CaptionSize},
        {lblHAxis, AxisFace, nullptr, C::Back1Text, CaptionSize},
        {lblRollsLeft, RegularFace, nullptr, C::Back1Text, CountSize},
        {lblRollsRight, RegularFace, nullptr, C::Back1Text, CountSize},
        {picUpScaleUp, nullptr, nullptr, C::Arrow, ArrowSize},
        {picDownScaleUp, nullptr, nullptr, C::Arrow, ArrowSize},
        {picRolls, nullptr, nullptr, C::Back2, PanelSize},
        {picBankroll, nullptr, nullptr, C::Back2, PanelSize},
        {Label1, BoldFace, nullptr, C::Back2, RollsNameSize},
        {Label2, BoldFace, nullptr, C::Back2, RollsNameSize},
        {Label3, BoldFace, nullptr, C::Back2, RollsNameSize},
        {lblNumRolls, BoldFace, nullptr, C::None, CountSize},
        {lblRollsPerHr, BoldFace, nullptr, C::None, CountSize},
        {lblSimHrs, BoldFace, nullptr, C::None, CountSize},
        {lblHigh, BoldFace, nullptr, C::Back2, PanelNameSize},
        {lblCurrent, BoldFace, nullptr, C::Back2, PanelNameSize},
        {lblLow, BoldFace, nullptr, C::Back2, PanelNameSize},
        {lblHighBankroll, BoldFace, nullptr, C::None, AmountSize},
        {lblCurrentBankroll, BoldFace, nullptr, C::None, AmountSize},
        {lblLowBankroll, BoldFace, nullptr, C::None, AmountSize},
        {picBankrollGraph, nullptr, nullptr, C::None, nullptr},
        {hsbRefRolls1, nullptr, WithRefLines, C::None, PickerSize},
        {hsbRefRolls2, nullptr, WithRefLines, C::None, PickerSize},
        {picRolls1, RegularFace, WithRefLines, C::None, CountSize},
        {picRolls2, RegularFace, WithRefLines, C::None, CountSize},
        {lblRefBR1, RegularFace, WithRefLines, C::None, BoxSize},
        {lblRefBR2, RegularFace, WithRefLines, C::None, BoxSize},
        {lblRollsDif, RegularFace, WithRefLines, C::None, BoxSize},
        {lblBankrollDif, RegularFace, WithRefLines, C::None, BoxSize},
    };
    for (QLabel* l : lblScale)
        laidOut_.push_back({l, RegularFace, nullptr, C::Back1Text, ScaleLabelSize});
}

void frmBankroll::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuNew = bar->addAction(QStringLiteral("&New"));
    mnuPrint = bar->addMenu(QStringLiteral("&Print"));
    mnuAutoPrint = mnuPrint->addAction(QStringLiteral("&Auto-print"));
    mnuAutoPrint->setCheckable(true);
    mnuPrintNow = mnuPrint->addAction(QStringLiteral("&Print now"));
    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuAutoPrint->setObjectName(QStringLiteral("mnuAutoPrint"));
    mnuPrintNow->setObjectName(QStringLiteral("mnuPrintNow"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // Qt flips a checkable action by itself before triggered is sent. The commands therefore
    // change the stored choice and call CheckMenus, which sets the marks from that choice again.
    const auto checkable = [](QMenu* menu, const char* text) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setCheckable(true);
        return a;
    };
    QMenu* plots = mnuGraphPlots = mnuOptions->addMenu(QStringLiteral("&Graph plot"));
    plots->setObjectName(QStringLiteral("mnuGraphPlots"));
    // The place in these arrays is the number stored in Graph and passed to the Choose methods: 0
    // is page and 1 is scroll.
    mnuGraphPlotType = {checkable(plots, "&Page"), checkable(plots, "&Scroll")};
    plots->addSeparator();
    // Indexed by the thickness itself. There is no item for 4, so loops over this array must name
    // 1, 2, 3 and 5 and not run straight through.
    mnuPlotThickness[1] = checkable(plots, "&Fine");
    mnuPlotThickness[2] = checkable(plots, "&Medium");
    mnuPlotThickness[3] = checkable(plots, "&Wide");
    mnuPlotThickness[5] = checkable(plots, "&Extra wide");
    QMenu* adjust = mnuGraphAdjustments = mnuOptions->addMenu(QStringLiteral("G&raph adjustments"));
    adjust->setObjectName(QStringLiteral("mnuGraphAdjustments"));
    mnuGraphAdjustType = {checkable(adjust, "&Manual"), checkable(adjust, "Auto-&shift"),
                          checkable(adjust, "Auto-shift with &expanding scale"),
                          checkable(adjust, "Auto-shift with s&nap-back scale")};
    QMenu* style = mnuSetGraphStyle = mnuOptions->addMenu(QStringLiteral("Graph &style"));
    style->setObjectName(QStringLiteral("mnuSetGraphStyle"));
    mnuGraphStyle = {checkable(style, "&Plain"), checkable(style, "&Striped"),
                     checkable(style, "S&olid")};
    QMenu* colour = mnuSetGraphColor = mnuOptions->addMenu(QStringLiteral("Graph &color"));
    colour->setObjectName(QStringLiteral("mnuSetGraphColor"));
    // clang-format off
    static constexpr const char* kColours[] = {"&Black", "&Cyan",  "&White", "&Red",  "&Green",            "&Yellow",
                                               "Bl&ue",  "Gr&ay", "&Tan",   "Br&own", "C&ustom colors ..."};
    // clang-format on
    for (int i = 0; i < 11; ++i) {
        // Items 0 to 9 pick the preset of the same number, and item 10 opens the palette. The
        // index is captured by value because the loop variable is gone by the time an item is
        // chosen.
        mnuSetColor[static_cast<std::size_t>(i)] =
            colour->addAction(QString::fromLatin1(kColours[i]));
        connect(mnuSetColor[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ColourPreset(i); });
    }
    mnuDisplayGridLines = checkable(mnuOptions, "Display gr&id lines");
    mnuDisplayRefLines = checkable(mnuOptions, "Display &reference lines");
    mnuDisplayAverage = checkable(mnuOptions, "Display &moving average");
    mnuSetAverage = mnuOptions->addAction(QStringLiteral("Set m&oving average ..."));
    mnuSetTimeDelay = mnuOptions->addAction(QStringLiteral("Set auto-roll &time delay ..."));
    mnuSetAutoStop = mnuOptions->addAction(QStringLiteral("Set &auto-stop ..."));
    mnuShowLoggedMessages = checkable(mnuOptions, "Show a&uto-bet messages");
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    // SetCaptions finds the items by these names, so a changed name would cut an item off from its
    // caption row.
    const auto name = [](QAction* a, const QString& n) { a->setObjectName(n); };
    for (int i = 0; i < 2; ++i)
        name(mnuGraphPlotType[static_cast<std::size_t>(i)],
             QStringLiteral("mnuGraphPlotType%1").arg(i));
    for (int i : {1, 2, 3, 5})
        name(mnuPlotThickness[static_cast<std::size_t>(i)],
             QStringLiteral("mnuPlotThickness%1").arg(i));
    for (int i = 0; i < 4; ++i)
        name(mnuGraphAdjustType[static_cast<std::size_t>(i)],
             QStringLiteral("mnuGraphAdjustType%1").arg(i));
    for (int i = 0; i < 3; ++i)
        name(mnuGraphStyle[static_cast<std::size_t>(i)], QStringLiteral("mnuGraphStyle%1").arg(i));
    for (int i = 0; i < 11; ++i)
        name(mnuSetColor[static_cast<std::size_t>(i)], QStringLiteral("mnuSetColor%1").arg(i));
    name(mnuDisplayGridLines, QStringLiteral("mnuDisplayGridLines"));
    name(mnuDisplayRefLines, QStringLiteral("mnuDisplayRefLines"));
    name(mnuDisplayAverage, QStringLiteral("mnuDisplayAverage"));
    name(mnuSetAverage, QStringLiteral("mnuSetAverage"));
    name(mnuSetTimeDelay, QStringLiteral("mnuSetTimeDelay"));
    name(mnuSetAutoStop, QStringLiteral("mnuSetAutoStop"));
    name(mnuShowLoggedMessages, QStringLiteral("mnuShowLoggedMessages"));
    name(mnuHelp, QStringLiteral("mnuHelp"));

    connect(mnuNew, &QAction::triggered, this, [this] { NewCommand(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpCommand(); });
    // Opening the print menu while rolls or bets run by themselves asks to stop them. The order
    // decides when more than one flag is set: hyperdrive first, then auto-roll, then auto-bets,
    // with one question at a time.
    connect(mnuPrint, &QMenu::aboutToShow, this, [] {
        const GameState& g = gs();
        if (g.HyperDriveActive != 0)
            AskStopHyperDrive();
        else if (g.AutoRollActive != 0)
            AskStopAutoRoll();
        else if (g.AutoBetsRunning != 0)
            AskStopAutoBet();
    });
    connect(mnuAutoPrint, &QAction::triggered, this, [this] { AutoPrintCommand(); });
    connect(mnuPrintNow, &QAction::triggered, this, [this] { PrintNowCommand(); });
    for (int i = 0; i < 2; ++i)
        connect(mnuGraphPlotType[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChoosePlotType(i); });
    for (int i : {1, 2, 3, 5})
        connect(mnuPlotThickness[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChooseThickness(i); });
    for (int i = 0; i < 4; ++i)
        connect(mnuGraphAdjustType[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChooseAdjustType(i); });
    for (int i = 0; i < 3; ++i)
        connect(mnuGraphStyle[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { ChooseStyle(i); });
    connect(mnuDisplayGridLines, &QAction::triggered, this, [this] { ToggleGridLines(); });
    connect(mnuDisplayRefLines, &QAction::triggered, this, [this] { ToggleRefLines(); });
    connect(mnuDisplayAverage, &QAction::triggered, this, [this] { ToggleAverage(); });
    connect(mnuSetAverage, &QAction::triggered, this, [this] { SetAverageCommand(); });
    connect(mnuSetTimeDelay, &QAction::triggered, this, [] { SetAutoRollDelay(); });
    connect(mnuSetAutoStop, &QAction::triggered, this, [] { SetAutoStopRolls(); });
    connect(mnuShowLoggedMessages, &QAction::triggered, this, [this] { ToggleLoggedMessages(); });
}

// Sets the texts of menus, items, labels and buttons by object name. With design set it uses the
// built-in texts; otherwise it takes the text of the current language, and a row without one keeps
// what the control already shows. The row named title goes to title_, where it waits until
// Form_Load puts the numbered caption on the window.
void frmBankroll::SetCaptions(bool design) {
    const int lang = gs().Language;
    for (const BankrollCaptionRow& row : BankrollCaptionRows()) {
        const std::optional<std::string> text =
            design ? std::optional<std::string>(row.design) : BankrollCaption(row, lang);
        if (!text) continue;
        const QString name = QString::fromLatin1(row.control);
        if (name == QLatin1String("title")) {
            title_ = *text;
            continue;
        }
        QString caption = QString::fromStdString(*text);
        // The vertical caption stands one letter a line, whether its text breaks the lines or
        // spaces the letters.
        if (name == QLatin1String("lblVertAxis"))
            caption.replace(QLatin1Char('\r'), QLatin1Char('\n'))
                .replace(QLatin1Char(' '), QLatin1Char('\n'));
        // findChild searches all descendants, so labels inside the panels are found too. A row
        // whose name fits none of the four kinds is passed over without a message.
        if (auto* menu = findChild<QMenu*>(name))
            menu->setTitle(caption);
        else if (auto* action = findChild<QAction*>(name))
            action->setText(caption);
        else if (auto* label = findChild<QLabel*>(name))
            label->setText(caption);
        else if (auto* button = findChild<QAbstractButton*>(name))
            button->setText(caption);
    }
}

// Loads the window the first time and again on a reload. FormNum tells them apart: while it is 0
// the window still has to be numbered and given its saved graph, view and colours; later loads
// keep those and renew captions, players, averages and tints. Both flags go up first so that
// filling the controls starts no drawing, and Form_Resize clears them once the window is visible.
void frmBankroll::Form_Load() {
    GameState& g = gs();
    loading_ = true;
    LayoutPending = true;
    SetCaptions();
    if (FormNum == 0) {
        NumberAndPlace();
        TakeSavedGraph(Graph, Colours, AutoPrint);
        {
            // Blocked so that restoring the saved positions does not count as the user moving a
            // picker.
            const QSignalBlocker q1(hsbRefRolls1), q2(hsbRefRolls2);
            hsbRefRolls1->setValue(Graph.RefRolls1);
            hsbRefRolls2->setValue(Graph.RefRolls2);
        }
        RestoreSavedView(g.BankrollViewWidth, g.BankrollViewHeight, g.BankrollHScroll,
                         g.BankrollVScroll);
        // loading_ is still set, so this tints the reference boxes without drawing; on a first
        // load the images have not been given a size yet.
        ApplyGraphColors();
        g.GameChanged = -1;
    }
    {
        const QSignalBlocker quiet(cmbPlayer);
        cmbPlayer->clear();
        int chosen = 0;
        // Keeps the graphed seat if it still has a name, else falls back to the first named one.
        // With seats 2, 5 and 7 named and GraphPlayer 5, chosen becomes 1; if seat 5 has lost its
        // name, chosen stays 0, which is seat 2.
        for (int seat = 1; seat <= 8; ++seat) {
            if (g.PlayerNames(seat).empty()) continue;
            if (seat == Graph.GraphPlayer) chosen = cmbPlayer->count();
            cmbPlayer->addItem(QString::fromStdString(g.PlayerNames(seat)), seat);
        }
        // With no named seat the list is empty and has no current item to read a seat from, so
        // GraphPlayer becomes 0.
        if (cmbPlayer->count() == 0) {
            Graph.GraphPlayer = 0;
        } else {
            cmbPlayer->setCurrentIndex(chosen);
            Graph.GraphPlayer = cmbPlayer->currentData().toInt();
        }
    }
    CheckMenus();
    if (Graph.ShowAverage)
        LoadAverages();
    else
        Graph.FigureNewGraphHiLow();
    SetStartButtonCaption(StartButtonCaption());
    SetThrottleValue(ThrottleAtLoad());
    // Colour table entry 46 is the background of the window surface, and 47 that of the two data
    // panels.
    const std::int32_t back1 = g.ColorTable(46), back2 = g.ColorTable(47);
    Tint(Surface(), back1, g.Back1TextColor);
    for (const LaidOut& row : laidOut_) {
        auto* arrow = qobject_cast<ShiftButton*>(row.control);
        // An arrow gets its colours through its own fields and then needs an explicit update; the
        // other coloured rows go through Tint.
        if (row.colouring == Colouring::Arrow && arrow) {
            arrow->backColour = back1;
            arrow->focusColour = g.Back1TextColor;
            arrow->update();
        } else if (row.colouring == Colouring::Back1Text) {
            Tint(row.control, back1, g.Back1TextColor);
        } else if (row.colouring == Colouring::Back1Highlight) {
            Tint(row.control, back1, g.Back1HighlightColor);
        } else if (row.colouring == Colouring::Back2) {
            Tint(row.control, back2, g.Back2TextColor);
        }
    }
    SetNumberedCaption(title_);
    // Comes last because the layout measures what was set above: the captions for the name widths,
    // the player list for its height and ShowRefLines for the room below the graph.
    Form_Resize();
}

// Sets the marks from the stored choices, whatever Qt has done to them. When the plot type already
// in use is chosen again, Qt has just cleared its mark, and i == b.PlotType puts it back.
// setChecked does not send triggered, so no command runs from here.
void frmBankroll::CheckMenus() {
    const BankrollGraph& b = Graph;
    for (int i = 0; i < 2; ++i)
        mnuGraphPlotType[static_cast<std::size_t>(i)]->setChecked(i == b.PlotType);
    for (int i = 0; i < 4; ++i)
        mnuGraphAdjustType[static_cast<std::size_t>(i)]->setChecked(i == b.AdjustType);
    for (int i = 0; i < 3; ++i)
        mnuGraphStyle[static_cast<std::size_t>(i)]->setChecked(i == b.GraphStyle);
    for (int i : {1, 2, 3, 5})
        mnuPlotThickness[static_cast<std::size_t>(i)]->setChecked(i == b.PlotThickness);
    mnuDisplayGridLines->setChecked(b.ShowGridLines);
    mnuDisplayAverage->setChecked(b.ShowAverage);
    mnuDisplayRefLines->setChecked(b.ShowRefLines);
    mnuAutoPrint->setChecked(AutoPrint);
    mnuShowLoggedMessages->setChecked(HyperDriveScriptMessagesShown());
    // The tags and the reference controls go with the choices checked.
    ShowControls();
}

void frmBankroll::ShowControls() {
    for (const LaidOut& row : laidOut_)
        if (row.shown) row.control->setVisible(row.shown(*this));
}

// The counterpart of the first-load branch in Form_Load: TakeSavedGraph and RestoreSavedView bring
// back what is stored here, so a new setting needs both sides. The reference positions are taken
// from the pickers and not from Graph.
void frmBankroll::SaveSettings() {
    SaveGraph(Graph, Colours, AutoPrint, hsbRefRolls1->value(), hsbRefRolls2->value());
    GameState& g = gs();
    g.BankrollViewWidth = ViewWidth;
    g.BankrollViewHeight = ViewHeight;
    g.BankrollHScroll = hsb->value();
    g.BankrollVScroll = vsb->value();
}

// The window follows its player to the new seat: with seats 2 and 5 exchanged, a window on 2 goes
// to 5 and one on 5 goes to 2. The else matters, as without it 2 would become 5 and then 2 again.
// Nothing is redrawn here.
void frmBankroll::ExchangeSeats(int a, int b) {
    if (Graph.GraphPlayer == a)
        Graph.GraphPlayer = b;
    else if (Graph.GraphPlayer == b)
        Graph.GraphPlayer = a;
}

// ---- layout

void frmBankroll::Form_Resize() {
    // A minimized window has no client size worth laying out. The pending flag makes Scrolled and
    // the pickers hold still until a later resize does the work.
    if (isMinimized()) {
        LayoutPending = true;
        return;
    }
    GuardedStep(kResizeWhere, [this] {
        // A hidden window keeps the view size it was given, for example the saved one. The floors
        // of 355 and 250 then stop the width and height sums below from shrinking any further.
        if (isVisible()) FollowClientSize();
        ViewWidth = std::max(ViewWidth, 355);
        ViewHeight = std::max(ViewHeight, 250);
    });
    GuardedStep(kResizeWhere, [this] {
        // Looks for the largest font, from 17 down in halves, whose line takes at most 4% of the
        // view's height and whose W takes at most 1.8% of its width. A view 700 wide and 500 high
        // allows a 20-pixel line and a 12.6-pixel W. The test for 1 comes before the fit, so the
        // search ends even if nothing fits, and steps of a half reach 1 exactly.
        double fs = 17;
        for (;;) {
            const QFontMetrics& fm = StatsMetrics(fs, true);
            if (fs == 1) break;
            if (fm.height() <= 0.04f * ViewHeight &&
                fm.horizontalAdvance(QStringLiteral("W")) <= 0.018f * ViewWidth)
                break;
            fs -= 0.5;
        }
        fontSize_ = fs;
        SetFonts(fs);
    });
    GuardedStep(kResizeWhere, [this] {
        // Widths are measured on sample figures and not on the current values, so the layout stays
        // put while the bankroll changes. The font is the one the step before has chosen.
        const QFontMetrics& fm = StatsMetrics(fontSize_, true);
        const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
        const int m = Margin;
        BankrollLayoutMeasures measures;
        measures.line = fm.height();
        measures.fontSize = fontSize_;
        measures.scaleWidth = tw(QStringLiteral("-99,999,999"));
        measures.countWidth = tw(QStringLiteral("99,999,999,999"));
        measures.amountWidth = tw(QStringLiteral("-99,999,999.99"));
        measures.panelNameWidth = tw(lblCurrent->text() + "X");
        measures.rollsNameWidth = tw(Label1->text() + "X");
        measures.scaleButtonWidth = measures.scaleWidth + 10;
        measures.playerHeight = cmbPlayer->sizeHint().height();
        // The graph gets what the scale column and three margins leave, and the two data panels
        // and the player list share its width in thirds. With a view of 700, a scale column of 90
        // and a margin of 10, the graph is 580 wide and (580 - 20) / 3 gives panels of 186.
        const int graphWidth = std::max(ViewWidth - measures.scaleButtonWidth - 3 * m, 108);
        measures.panelWidth = (graphWidth - 2 * m) / 3;
        // Has to come before the graph's height, which subtracts the control heights set here.
        SizeControls(measures);
        // With reference lines, the room below the graph holds the pickers and the difference
        // boxes; without them it holds the axis caption, and the graph can be taller.
        const int graphHeight =
            Graph.ShowRefLines
                ? ViewHeight - picRolls->height() - hsbRefRolls1->height() - lblRollsDif->height() -
                      4 * m
                : static_cast<int>(ViewHeight - picRolls->height() - lblHAxis->height() - 3.5 * m);
        picBankrollGraph->resize(graphWidth, std::max(graphHeight, 30));
        // The first image is where a whole picture is built, the second is the one paintEvent
        // shows. A new QImage has undefined pixels, so the reset at the end of this method has to
        // paint them before they are seen.
        picBankrollGraphBuild = QImage(picBankrollGraph->size(), QImage::Format_RGB32);
        picBankrollGraph->image = QImage(picBankrollGraph->size(), QImage::Format_RGB32);
        // A page is 525 rolls wide and 300 units high: a picture of 1050 by 450 gives 2 pixels a
        // roll and 1.5 pixels a unit.
        Graph.PixelsPerRoll = picBankrollGraph->width() / 525.0;
        Graph.PixelsPerUnit = picBankrollGraph->height() / 300.0;
    });
    GuardedStep(kResizeWhere, [this] {
        hsb->setMaximum(ViewWidth);
        vsb->setMaximum(ViewHeight);
    });
    // For a hidden window the sizes are ready but the flags stay as they are, so nothing is
    // arranged or drawn until a resize finds it visible.
    if (!isVisible()) return;
    // Cleared before the reset, because View passes !loading_ on to drawing_ as loaded.
    LayoutPending = false;
    loading_ = false;
    ArrangeControls();
    ResetBankrollGraph(true);
    Surface()->update();
}

// The window's own font goes first, since Qt hands it down to child controls; the fonts set by the
// rows then replace it where a row names one.
void frmBankroll::SetFonts(double fontSize) {
    setFont(BoldFace(fontSize));
    for (const LaidOut& row : laidOut_)
        if (row.face) row.control->setFont(row.face(fontSize));
}

// An arrow takes one side length for its picture, an invalid size lets a caption fit its text, and
// other controls are resized as given. Fonts and captions have to be set before this, because
// adjustSize measures them.
void frmBankroll::SizeControls(const BankrollLayoutMeasures& m) {
    for (const LaidOut& row : laidOut_) {
        if (!row.size) continue;
        const QSize size = row.size(m);
        if (auto* arrow = qobject_cast<ShiftButton*>(row.control))
            arrow->SetPictureSize(size.width());
        else if (!size.isValid())
            row.control->adjustSize();
        else
            row.control->resize(size);
    }
}

// Until the layout is done, the sizes that ArrangeControls adds up are not settled, so scrolling
// waits for Form_Resize.
void frmBankroll::Scrolled() {
    if (isVisible() && !LayoutPending) ArrangeControls();
}

// Moves the controls without resizing them, which lets Scrolled use it as well. cmdScale takes
// both scroll offsets, and later controls are placed from it or from one already moved, so the
// order of the moves matters.
void frmBankroll::ArrangeControls() {
    GuardedStep("frmBankroll Form_Paint", [this] {
        const int m = Margin, hs = hsb->value(), vs = vsb->value();
        cmdScale->move(m - hs, m - vs);
        const int left = cmdScale->x();
        const int scaleLeft = left + m;
        QWidget* graph = picBankrollGraph;
        const int graphLeft = scaleLeft + lblScale[0]->width() + 10;
        picRolls->move(graphLeft, cmdScale->y());
        picBankroll->move(graphLeft + graph->width() - picBankroll->width(), cmdScale->y());
        const int rollsRight = picRolls->x() + picRolls->width();
        cmbPlayer->move(rollsRight + (picBankroll->x() - rollsRight - cmbPlayer->width()) / 2,
                        cmdScale->y());
        // The throttle stands on the panels' lower edge and the start button just above it,
        // overlapping by one pixel so that the two share a border.
        hsbThrottle->move(cmbPlayer->x(),
                          picRolls->y() + picRolls->height() - hsbThrottle->height());
        cmdHyperDriveActive->move(cmbPlayer->x(),
                                  hsbThrottle->y() - cmdHyperDriveActive->height() + 1);
        // A player list taller than the room above the button lies over the button's top
        // edge: the list stays whole, the button's caption below it.
        cmbPlayer->raise();
        lblSlow->move(cmbPlayer->x(), hsbThrottle->y() + hsbThrottle->height());
        lblFast->move(cmbPlayer->x() + cmbPlayer->width() - lblFast->width(), lblSlow->y());
        lblMovingAverage->move(left,
                               picRolls->y() + picRolls->height() - lblMovingAverage->height());
        // Halfway between the scale button's lower edge and the moving average tag, which stands
        // at the foot of the panel's height.
        lblAutoPrint->move(
            left, cmdScale->y() + cmdScale->height() +
                      (picRolls->height() - cmdScale->height() - lblMovingAverage->height()) / 2 -
                      lblAutoPrint->height() / 2);
        const int inner = picRolls->height();
        // The rows share the panel's spare height evenly. A line of 16 makes a panel of 64, with
        // row tops at 4, 24 and 44 and gaps of 4 between and around them.
        const int rows[3] = {inner / 4 - 3 * Label1->height() / 4, (inner - Label2->height()) / 2,
                             3 * inner / 4 - Label3->height() / 4};
        QLabel* names[2][3] = {{Label1, Label2, Label3}, {lblHigh, lblCurrent, lblLow}};
        QLabel* values[2][3] = {{lblNumRolls, lblRollsPerHr, lblSimHrs},
                                {lblHighBankroll, lblCurrentBankroll, lblLowBankroll}};
        for (int r = 0; r < 3; ++r) {
            names[0][r]->move(0, rows[r]);
            names[1][r]->move(0, rows[r]);
            values[0][r]->move(picRolls->width() - lblNumRolls->width() - 10, rows[r]);
            values[1][r]->move(picBankroll->width() - lblHighBankroll->width() - 10, rows[r]);
        }
        graph->move(graphLeft, picRolls->y() + picRolls->height() + m);
        // Label 0 is centred near the picture's top edge and the others follow at sixths of its
        // height, in line with the grid: a picture 300 high puts them 50 apart.
        lblScale[0]->move(scaleLeft, graph->y() - lblScale[0]->height() / 2 + 1);
        for (int k = 1; k <= 6; ++k)
            lblScale[static_cast<std::size_t>(k)]->move(scaleLeft,
                                                        lblScale[0]->y() + graph->height() * k / 6);
        // Worked out from widths alone and not from a control already placed, so the scroll offset
        // has to be taken off here.
        const int arrowLeft = (lblScale[0]->width() + 2 * m + 10 - picUpScaleUp->width()) / 2 - hs;
        picUpScaleUp->move(arrowLeft,
                           lblScale[0]->y() + (lblScale[1]->y() - lblScale[0]->y()) / 2 - 4);
        picDownScaleUp->move(arrowLeft,
                             lblScale[5]->y() + (lblScale[6]->y() - lblScale[5]->y()) / 2 - 4);
        lblRefBR1->move(scaleLeft - 2,
                        lblScale[1]->y() + (lblScale[2]->y() - lblScale[1]->y()) / 2 - 2);
        lblRefBR2->move(scaleLeft - 2,
                        lblScale[4]->y() + (lblScale[5]->y() - lblScale[4]->y()) / 2 - 2);
        // Centred on the graph as a column of eight lines of the axis caption's height.
        lblVertAxis->move(left, graph->y() + (graph->height() - 8 * lblHAxis->height()) / 2);
        const int belowGraph = graph->y() + graph->height() + m / 2 + 2;
        lblRollsLeft->move(graphLeft, belowGraph - 4);
        lblRollsRight->move(graphLeft + graph->width() - lblRollsRight->width(), belowGraph - 4);
        lblHAxis->move(graphLeft + (graph->width() - lblHAxis->width()) / 2,
                       belowGraph + (hsbRefRolls1->height() - lblHAxis->height()) / 2);
        lblRollsDif->move(graphLeft + (graph->width() - lblRollsDif->width()) / 2,
                          belowGraph + hsbRefRolls1->height() + m / 2);
        lblBankrollDif->move(scaleLeft - 2, lblRollsDif->y());
        // Each picker is centred in the gap between the axis caption and the roll number at its
        // end of the graph.
        const int a = lblRollsLeft->x() + lblRollsLeft->width();
        hsbRefRolls1->move(a + (lblHAxis->x() - a - hsbRefRolls1->width()) / 2, belowGraph);
        const int b = lblHAxis->x() + lblHAxis->width();
        hsbRefRolls2->move(b + (lblRollsRight->x() - b - hsbRefRolls2->width()) / 2, belowGraph);
        // Each roll box stands on its picker, between the picker's two arrows.
        picRolls1->move(hsbRefRolls1->x() + (hsbRefRolls1->width() - picRolls1->width()) / 2,
                        belowGraph);
        picRolls2->move(hsbRefRolls2->x() + (hsbRefRolls2->width() - picRolls2->width()) / 2,
                        belowGraph);
    });
    ArrangeScrollBars();
    // The connector lines are painted from the controls' positions, so they have to be painted
    // again after the controls move.
    Surface()->update();
}

void frmBankroll::PaintConnectors(QPainter& painter) {
    DrawFormBorder(painter, *Surface());
    if (!Graph.ShowRefLines) return;
    const GameState& g = gs();
    QPen pen(GameColour(g.Back1TextColor));
    pen.setWidth(3);
    painter.setPen(pen);
    // The line runs from the middle of each picker down to the height of the roll difference box
    // and straight across. The box is a child control, painted above the surface, so it hides the
    // part of the line behind it.
    const int x1 = hsbRefRolls1->x() + hsbRefRolls1->width() / 2;
    const int x2 = hsbRefRolls2->x() + hsbRefRolls2->width() / 2;
    const int yD = lblRollsDif->y() + lblRollsDif->height() / 2;
    painter.drawLine(x1, hsbRefRolls1->y() + hsbRefRolls1->height() + 2, x1, yD);
    painter.drawLine(x1, yD, x2, yD);
    painter.drawLine(x2, yD, x2, hsbRefRolls2->y() + hsbRefRolls2->height());
    // A like bracket at the left joins the two bankroll boxes to the box with their difference.
    // The line from y1 down to yB passes y2, so the second box needs just its short stub.
    const int x0 = cmdScale->x();
    const int y1 = lblRefBR1->y() + lblRefBR1->height() / 2,
              y2 = lblRefBR2->y() + lblRefBR2->height() / 2;
    const int yB = lblBankrollDif->y() + lblBankrollDif->height() / 2;
    painter.drawLine(lblRefBR1->x(), y1, x0, y1);
    painter.drawLine(x0, y1, x0, yB);
    painter.drawLine(x0, yB, lblBankrollDif->x(), yB);
    painter.drawLine(lblRefBR2->x(), y2, x0, y2);
    const int depth = ViewHeight > 360 ? 2 : 1;
    for (QScrollBar* b : {hsbRefRolls1, hsbRefRolls2})
        DrawBevelFrame(painter, false, depth, b->x(), b->width(), b->y(), b->height());
}

// ---- the graph

GraphWindowView frmBankroll::View() const {
    // Gathers what drawing_ needs to know of the controls, so that it gets plain values and not
    // the window. canBuild and painted are false while the images are null, as they are before the
    // first layout.
    GraphWindowView view;
    view.pictureRows = picBankrollGraph->height();
    view.refPosition1 = hsbRefRolls1->value();
    view.refPosition2 = hsbRefRolls2->value();
    view.colours = Colours;
    view.loaded = !loading_;
    view.canBuild = !picBankrollGraphBuild.isNull();
    view.painted = !picBankrollGraph->image.isNull();
    return view;
}

// The call on drawing_ leaves its results there, and ShowNewState puts them on screen. A new
// command that changes the graph needs both calls, in this order.
void frmBankroll::ResetBankrollGraph(bool centerGraph) {
    drawing_.Reset(Graph, centerGraph, View());
    ShowNewState();
}

void frmBankroll::PaintScaleLabels() {
    // The seven labels go down from GraphTop in steps of 50 units. With GraphTop 1500 and
    // GraphScale 10 they read 1500, 1000 and so on down to -1500.
    for (int k = 0; k <= 6; ++k)
        lblScale[static_cast<std::size_t>(k)]->setText(
            QText(GraphNumber(Graph.GraphTop - Graph.GraphScale * (50 * k))));
    lblRollsLeft->setText(QText(GraphNumber(static_cast<long long>(Graph.FirstRollOnPage))));
    // The page's last roll is 524 after its first: a page that starts at 1 ends at 525.
    lblRollsRight->setText(QText(GraphNumber(static_cast<long long>(Graph.FirstRollOnPage) + 524)));
}

void frmBankroll::PaintData() {
    const GameState& g = gs();
    const BankrollData d = ShowBankrollData(Graph.GraphPlayer);
    lblNumRolls->setText(QText(d.rolls));
    lblRollsPerHr->setText(QText(d.rollsPerHour));
    lblSimHrs->setText(QText(d.simHours));
    // Small hour figures take a font one below BaseFontSize. The font is set at each call because
    // the label would otherwise keep the smaller one after smallHours turns false.
    lblSimHrs->setFont(WindowFont(d.smallHours ? g.BaseFontSize - 1 : fontSize_, true));
    lblHighBankroll->setText(QText(d.high));
    lblCurrentBankroll->setText(QText(d.current));
    lblLowBankroll->setText(QText(d.low));
    // Figures are coloured by value on a light panel, with a brightness of 170 or more; on a
    // darker one they take the panel's text colour.
    const bool light = g.Back2Brightness >= 170;
    const std::int32_t back2 = g.ColorTable(47);
    // In the byte order of Rgb above, 0xFF0000 is blue: gains show blue, losses take NegativeColor
    // and zero is black.
    const auto sign = [&](Money v) {
        return v > Money() ? 0xFF0000 : v < Money() ? g.NegativeColor : 0;
    };
    for (QLabel* l : {lblNumRolls, lblRollsPerHr, lblSimHrs})
        Tint(l, back2, light ? 0xFF0000 : g.Back2TextColor);
    const int seat = Graph.GraphPlayer;
    Tint(lblHighBankroll, back2,
         light ? sign(g.HighBankroll(Column(seat, kCurrentSession))) : g.Back2TextColor);
    Tint(lblCurrentBankroll, back2, light ? sign(g.Bankroll(seat)) : g.Back2TextColor);
    Tint(lblLowBankroll, back2,
         light ? sign(g.LowBankroll(Column(seat, kCurrentSession))) : g.Back2TextColor);
}

// Used where a choice changes how the graph looks. Choices that may move the page or its scale go
// through ResetBankrollGraph.
void frmBankroll::DrawBRGraph() {
    drawing_.Picture(Graph, View());
    ShowNewState();
}

// Draws from the values recorded in the picture and not from Graph, which may have moved on since
// the picture was asked for. lastStripeX_ is kept so that segments added later continue the
// stripes.
void frmBankroll::PaintWholePicture(const GraphPictureShot& picture) {
    lastStripeX_ =
        DrawGraphPicture(picBankrollGraphBuild, picture.graph, picture.colours, picture.shown);
    const BankrollGraph& b = picture.graph;
    if (b.ShowRefLines) {
        const ReferenceLineTexts one =
            DrawReferenceLine(picBankrollGraphBuild, b, 1, picture.colours.ref1, picture.mark1);
        const ReferenceLineTexts two =
            DrawReferenceLine(picBankrollGraphBuild, b, 2, picture.colours.ref2, picture.mark2);
        lblRefBR1->setText(QText(one.value));
        lblRefBR2->setText(QText(two.value));
        picRolls1->setText(QText(one.roll));
        picRolls2->setText(QText(two.roll));
        // The roll difference is a plain count, so positions 300 and 120 give 180. The bankroll
        // difference stays blank until both rolls have been made, since one amount is missing
        // before that.
        lblRollsDif->setText(QString::number(std::abs(b.RefRolls1 - b.RefRolls2)));
        lblBankrollDif->setText(one.made && two.made
                                    ? QText(GraphNumber(Money::FromDouble(
                                          std::fabs((one.amount - two.amount).ToDouble()))))
                                    : QString());
    }
    // The shown image gets pixels of its own, and ShowNewState adds new segments to it alone.
    picBankrollGraph->image = picBankrollGraphBuild.copy();
}

void frmBankroll::RefreshWindow() {
    // The roll is handed to drawing_ before the base class goes on with the refresh, so its
    // results are there by then.
    drawing_.Roll(Graph, View());
    StatsWindow::RefreshWindow();
}

// Paints what drawing_ has marked as new, labels and figures first and the plot after them, and
// clears the marks so that the next call does not paint the same things again.
void frmBankroll::ShowNewState() {
    GraphDrawing& d = drawing_;
    if (d.scaleLabels) GuardedStep(kGraphResetWhere, [this] { PaintScaleLabels(); });
    if (d.figures) GuardedStep(kGraphShowWhere, [this] { PaintData(); });
    d.scaleLabels = d.figures = false;
    if (!d.HasPlot()) return;
    GuardedStep(kGraphShowWhere, [this, &d] {
        // The whole picture comes first because it replaces the shown image; segments painted
        // before it would be lost.
        if (d.picture) PaintWholePicture(d.whole);
        for (const GraphSegment& segment : d.segments)
            DrawGraphSegment(picBankrollGraph->image, segment, lastStripeX_);
        picBankrollGraph->update();
    });
    d.picture = false;
    d.segments.clear();
}

void frmBankroll::LoadAverages() {
    GuardedStep(kGraphShowWhere,
                [this] { lblMovingAverage->setText(QText(Graph.LoadAverages())); });
}

void frmBankroll::ApplyGraphColors() {
    const std::int32_t back = Colours.back;
    Tint(lblRefBR1, back, Colours.ref1);
    Tint(picRolls1, back, Colours.ref1);
    Tint(lblRefBR2, back, Colours.ref2);
    Tint(picRolls2, back, Colours.ref2);
    const std::int32_t contrast = ContrastColor(back);
    Tint(lblRollsDif, back, contrast);
    Tint(lblBankrollDif, back, contrast);
    if (!loading_) DrawBRGraph();
}

std::array<std::int32_t, 6> frmBankroll::PaletteColours(int) const {
    return {Colours.back, Colours.plot, Colours.ref1, Colours.ref2, Colours.ref3, Colours.ref4};
}

void frmBankroll::ApplyPaletteColours(int, const std::array<std::int32_t, 6>& s, int) {
    Colours = {s[0], s[1], s[2], s[3], s[4], s[5]};
    ApplyGraphColors();
}

// ---- commands

void frmBankroll::ChoosePlotType(int index) {
    Graph.PlotType = index;
    CheckMenus();
    Graph.FigureNewGraphHiLow();
    ResetBankrollGraph(true);
}

void frmBankroll::ChooseAdjustType(int index) {
    Graph.AdjustType = index;
    CheckMenus();
    // Manual adjustment, index 0, leaves the page where it is; the automatic kinds start from a
    // centred graph.
    if (index > 0) ResetBankrollGraph(true);
}

void frmBankroll::ChooseStyle(int index) {
    Graph.GraphStyle = index;
    CheckMenus();
    DrawBRGraph();
}

void frmBankroll::ChooseThickness(int index) {
    Graph.PlotThickness = index;
    CheckMenus();
    DrawBRGraph();
}

void frmBankroll::ToggleGridLines() {
    Graph.ShowGridLines = !Graph.ShowGridLines;
    CheckMenus();
    DrawBRGraph();
}

void frmBankroll::ToggleRefLines() {
    Graph.ShowRefLines = !Graph.ShowRefLines;
    CheckMenus();
    // The graph's height depends on this choice, so a redraw is not enough. The layout is done
    // again, and for a visible window it resets the graph itself.
    Form_Resize();
}

void frmBankroll::ToggleAverage() {
    Graph.ShowAverage = !Graph.ShowAverage;
    CheckMenus();
    if (Graph.ShowAverage)
        LoadAverages();
    else
        Graph.FigureNewGraphHiLow();
    // The graph is not centred again here: the player is the same and the choice concerns the
    // reference it is compared with.
    ResetBankrollGraph(false);
}

void frmBankroll::SetAverageCommand() {
    GameState& g = gs();
    // The current length is offered as the preset answer. Cancelling leaves it unchanged. With the
    // average hidden a new length is just stored, and ToggleAverage loads the averages when they
    // are next shown.
    g.MsgPresetInput = std::to_string(Graph.AverageRolls);
    ShowMessage(
        "Enter the number of rolls (max 525) that you'd like to include in the bankroll moving "
        "average (a value "
        "of 0 will display an average of all rolls since the beginning of the session):",
        "Set Bankroll Moving Average", 310, MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput);
    if (g.MsgResult != static_cast<int>(MsgAnswer::OK)) return;
    Graph.TakeAverageLength(g.InputAmount);
    if (Graph.ShowAverage) {
        LoadAverages();
        ResetBankrollGraph(false);
    }
}

void frmBankroll::ColourPreset(int index) {
    // The palette is given this window to work on and its colours come back through
    // ApplyPaletteColours, so nothing is applied before returning.
    if (index == 10) {
        gs().ColorPalMode = 5;
        paletteSeams().WorkForm = this;
        ShowColorPalette(this);
        return;
    }
    if (index >= 0 && index < 10) {
        const auto& p = kPresets[static_cast<std::size_t>(index)];
        Colours = {p[0], p[1], p[2], p[3], p[4], p[5]};
    }
    ApplyGraphColors();
}

void frmBankroll::AutoPrintCommand() {
    // Turning auto-print on is confirmed, turning it off is not. After a refusal CheckMenus takes
    // back the mark that Qt has already set on the item.
    if (!AutoPrint) {
        ShowMessage("Confirm ready to activate auto-print?", "Print Bankroll Graph", 310,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultYes |
                        MsgFlags::PrinterList | MsgFlags::Centred);
        if (gs().MsgResult != static_cast<int>(MsgAnswer::Yes)) {
            CheckMenus();
            return;
        }
    }
    AutoPrint = !AutoPrint;
    CheckMenus();
}

void frmBankroll::PrintNowCommand() {
    GameState& g = gs();
    g.MsgHelpId = 310;
    if (!ConfirmPrint()) return;
    PrintGraph(true);
    // GraphsOnPage counts the graphs on a page not yet finished. At 0 none is waiting, so the
    // question is left out.
    if (g.GraphsOnPage <= 0) return;
    ShowMessage(std::to_string(g.GraphsPerPage) +
                    " graphs will fit on a page.\rSo far you've sent " +
                    std::to_string(g.GraphsOnPage) +
                    " to the current page.\r\rWould you like to finish printing now?",
                "Bankroll Graph", 310,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return;
    // A notice with no options set. DoEvents gives it a chance to be painted before EndDoc runs,
    // and UnloadMessageBox removes it afterwards. GraphsOnPage goes back to 0 because the next
    // graph starts a new page.
    g.MsgText = "Sending output to printer.";
    g.MsgTitle = "Bankroll Graph";
    g.MsgHelpId = 310;
    g.MsgOptions = 0;
    ShowMessage(0);
    ports().Clock().DoEvents();
    GuardedStep("Print Bankroll Graph", [] { ports().Printing().Printer().EndDoc(); });
    g.GraphsOnPage = 0;
    UnloadMessageBox();
}

void frmBankroll::ToggleLoggedMessages() {
    const bool on = mnuShowLoggedMessages->isChecked();  // the action has flipped already
    // The messages are switched for all bankroll windows at once, so the mark is repeated in each
    // open one. setChecked sends no triggered, so the other windows do not answer back.
    ports().Windows().ForEachOf<frmBankroll>(
        "frmBankroll", [on](frmBankroll& w) { w.mnuShowLoggedMessages->setChecked(on); });
    ShowHyperDriveScriptMessages(on);
}

void frmBankroll::ScaleClick(bool up) {
    drawing_.StepScale(Graph, up, View());
    ShowNewState();
}

void frmBankroll::ShiftGraph(bool up, bool byPicture) {
    drawing_.Shift(Graph, up, byPicture, View());
    ShowNewState();
}

void frmBankroll::RefScrollChanged(int line) {
    if (loading_ || LayoutPending || refSyncing_) return;
    // Graph decides from the line and the keys held whether the other picker must follow. Setting
    // that picker sends valueChanged and would enter this method again, so refSyncing_ turns the
    // call away and one redraw covers both lines.
    if (Graph.ReferencePickerMoved(line, ports().Input().KeyDown(Key::Control),
                                   ports().Input().KeyDown(Key::Shift))) {
        refSyncing_ = true;
        (line == 1 ? hsbRefRolls2 : hsbRefRolls1)
            ->setValue((line == 1 ? hsbRefRolls1 : hsbRefRolls2)->value());
        refSyncing_ = false;
    }
    DrawBRGraph();
}

void frmBankroll::GraphMouse(int kind, int x, Qt::MouseButtons buttons) {
    GameState& g = gs();
    if (kind == 1 && g.AutoRollActive != 0) g.AutoRollTimeStamp = ports().Clock().Milliseconds();
    if (!Graph.ShowRefLines) return;
    // Letting a button go gives the keyboard to that line's picker, so the arrow keys can go on
    // from where the mouse left it.
    if (kind == 2) {
        if (buttons & Qt::LeftButton)
            hsbRefRolls1->setFocus();
        else if (buttons & Qt::RightButton)
            hsbRefRolls2->setFocus();
        return;
    }
    // Rounds to the nearest roll: at 2 pixels a roll, x = 101 gives floor(50.5 + 0.5) = 51. The
    // clamp is needed because a drag goes on sending positions after the pointer has left the
    // picture.
    const int position =
        Clamp(static_cast<int>(std::floor(x / Graph.PixelsPerRoll + 0.5)), 0, kGraphPage - 1);
    const auto move = [this, position](QScrollBar* bar, int line) {
        // A scroll bar sends no signal when its value stays the same, so RefScrollChanged is
        // called directly then; the keys held may still ask for the other line to follow.
        if (bar->value() != position)
            bar->setValue(position);
        else
            RefScrollChanged(line);
    };
    // The button pressed, or the buttons held while moving: the left alone moves line 1,
    // the right alone line 2, any other set of buttons nothing.
    if (buttons == Qt::MouseButtons(Qt::LeftButton))
        move(hsbRefRolls1, 1);
    else if (buttons == Qt::MouseButtons(Qt::RightButton))
        move(hsbRefRolls2, 2);
}

void frmBankroll::ThrottleChanged(int value) {
    if (loading_) return;
    ChangeRollThrottle(value, ThrottleSource::BankrollGraph);
    gs().GameChanged = -1;
}

void frmBankroll::SetStartButtonCaption(const std::string& caption) {
    cmdHyperDriveActive->setText(QText(caption));
}

void frmBankroll::SetThrottleValue(int value) {
    // Blocked because this shows a throttle already decided elsewhere; the signal would send it
    // back through ThrottleChanged as a new change.
    const QSignalBlocker quiet(hsbThrottle);
    hsbThrottle->setValue(value);
}

// ---- printing

void frmBankroll::PrintGraph(bool asDisplayed) {
    // A window closed during the printout's yield is deleted once the printout is done.
    printing_ = true;
    // With delete-on-close off, a close during the printout leaves this object alive for the lines
    // that follow. closedWhilePrinting_ remembers it, and deleteLater then does what the attribute
    // would have done.
    setAttribute(Qt::WA_DeleteOnClose, false);
    kv::PrintGraph(Graph, asDisplayed);
    printing_ = false;
    setAttribute(Qt::WA_DeleteOnClose, true);
    if (closedWhilePrinting_) deleteLater();
}

void frmBankroll::changeEvent(QEvent* event) {
    // ActivationChange comes on losing activation as well as on gaining it, so isActiveWindow
    // picks out the gain. A held button may mean a click or drag in progress, which moving the
    // pointer would disturb.
    StatsWindow::changeEvent(event);
    // Activated with no mouse button held: the pointer moves onto the start button.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        QApplication::mouseButtons() == Qt::NoButton)
        SnapMouseTo(cmdHyperDriveActive);
}

void frmBankroll::closeEvent(QCloseEvent* event) {
    StatsWindow::closeEvent(event);
    // Read by PrintGraph once the printout returns. Outside a printout WA_DeleteOnClose takes care
    // of the deletion.
    if (printing_) closedWhilePrinting_ = true;
}

bool frmBankroll::eventFilter(QObject* watched, QEvent* event) {
    // The roll pickers: arrows move a line one roll, a click puts it under the pointer.
    if (watched == picRolls1 || watched == picRolls2) {
        QScrollBar* bar = watched == picRolls1 ? hsbRefRolls1 : hsbRefRolls2;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Left && bar->value() > 1)
                bar->setValue(bar->value() - 1);
            else if (key == Qt::Key_Right && bar->value() < kGraphPage - 1)
                bar->setValue(bar->value() + 1);
            // The two arrow keys are consumed even when the line cannot move further; other keys
            // go on to the label as usual.
            return key == Qt::Key_Left || key == Qt::Key_Right;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* label = static_cast<QLabel*>(watched);
            // Spreads one page over the label's inner width. The last pixel, x = inner - 1, gives
            // kGraphPage, one past the last position, which is why the result is capped below. The
            // floor of 1 keeps the division from meeting 0 in a label with no room.
            const double x = static_cast<QMouseEvent*>(event)->position().x();
            const double inner = std::max(label->contentsRect().width(), 1);
            const double at = (x + 1) * kGraphPage / inner;
            const int position = watched == picRolls1 ? static_cast<int>(std::floor(at))
                                                      : static_cast<int>(std::nearbyint(at));
            bar->setValue(std::min(position, kGraphPage - 1));
            return true;
        }
    }
    if (watched == cmdScale && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The left half is minus and the right half plus: on a button 90 wide, a release at 60
        // passes true for up and one at 30 passes false.
        ScaleClick(mouse->position().x() > cmdScale->width() / 2.0);
        return true;
    }
    return StatsWindow::eventFilter(watched, event);
}

}  // namespace kv
