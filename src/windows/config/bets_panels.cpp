/*
 * Implements two drop-down panels, one for the commission on lay and buy bets and one for the list
 * of bets working on the come-out roll. In the vig panel both sides are built by the same code,
 * and a user's edit is passed to a rule function that may refuse it, after which the control is
 * returned to the stored setting. Loading and restoring run under SettingControlsScope, which
 * stops the handlers from submitting those changes again. The come-out panel holds a flag list,
 * draws a line under its header and decides which presses toggle it.
 */
#include "config/bets_panels.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/configure_messages.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr char kVigTag[] = "Vigorish";
constexpr char kWorkTag[] = "WorkOnComeOut";

// A rate as the percentage its box shows; 0 for a rate too large to show.
Money Percent(Money rate) {
    Money pct;
    // A rate of 0.05 gives 5. When the product does not fit in Money, the conversion reports
    // failure and the empty amount is returned.
    return Money::TryFromDouble(rate.ToDouble() * 100.0, pct) ? pct : Money();
}

}  // namespace

VigPanel::VigPanel(QWidget* parent, ConfigureHost& host)
    : DropPanel(parent, QStringLiteral("Vigorish"), kVigTag), host_(host) {
    // The lay frame ends at 684 + 1572 = 2256 twips and the buy frame starts at 2244, so they
    // overlap slightly and share a border.
    Build(lay, VigKind::Lay, 684, QStringLiteral("Lay bets"), QStringLiteral("Charge all Lay bets"),
          QStringLiteral("Charge winning Lay bets only"));
    Build(buy, VigKind::Buy, 2244, QStringLiteral("Buy bets"),
          QStringLiteral("Charge all Buy bets"), QStringLiteral("Charge winning Buy bets only"));
}

// Creates one side's controls and binds its handlers to kind, so the same three handlers serve
// both sides. The connections come last: filling the combo box selects its first entry, which
// would otherwise be submitted as a new rounding.
void VigPanel::Build(Side& side, VigKind kind, int top, const QString& title, const QString& all,
                     const QString& winning) {
    side.pic = new QFrame(this);
    // A press on the sub-panel (its labels included) is no press on the panel's header.
    side.pic->setAttribute(Qt::WA_NoMousePropagation);
    PlaceTwips(side.pic, 0, top, 3405, 1572);
    side.title = new QLabel(title, side.pic);
    PlaceTwips(side.title, 240, 60, 2895, 255);
    side.txtPct = new AmountEdit(side.pic, 2, false, 3);
    PlaceTwips(side.txtPct, 240, 360, 445, 360);
    side.lblPct = new QLabel(QStringLiteral("%"), side.pic);
    PlaceTwips(side.lblPct, 720, 420, 300, 255);
    side.cmbRound = new QComboBox(side.pic);
    side.cmbRound->addItems({QStringLiteral("Rounded normally"), QStringLiteral("Rounded down"),
                             QStringLiteral("Rounded up")});
    PlaceTwips(side.cmbRound, 1200, 360, 1935, 345);
    side.group = new QButtonGroup(side.pic);
    side.opt[0] = new QRadioButton(all, side.pic);
    side.opt[1] = new QRadioButton(winning, side.pic);
    MoveTwips(side.opt[0], 240, 900);
    MoveTwips(side.opt[1], 240, 1200);
    // The ids carry meaning: 0 is the charge on all bets, which UpFrontChosen turns into true, and
    // 1 is the charge on winning bets.
    side.group->addButton(side.opt[0], 0);
    side.group->addButton(side.opt[1], 1);
    for (QWidget* w : {static_cast<QWidget*>(side.txtPct), static_cast<QWidget*>(side.cmbRound),
                       static_cast<QWidget*>(side.opt[0]), static_cast<QWidget*>(side.opt[1])})
        w->setProperty("tag", kVigTag);
    Adopt(side.pic);

    side.txtPct->OnChange([this, kind] { RateChanged(kind); });
    connect(side.cmbRound, &QComboBox::currentIndexChanged, this,
            [this, kind](int i) { RoundingChanged(kind, i); });
    connect(side.group, &QButtonGroup::idToggled, this, [this, kind](int id, bool on) {
        // A change of option reports both buttons; the one switched off is ignored so the choice
        // is submitted once.
        if (on) UpFrontChosen(kind, id);
    });
}

int VigPanel::OpenHeight() const {
    // Read from the frames as they are now, so it follows a new layout by SetSizes. Frames of 150
    // each with a header of 47 give 345.
    return buy.pic->height() + HeaderHeight() + lay.pic->height() - 2;
}

void VigPanel::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    auto fill = [this, &g](VigKind kind) {
        Side& side = SideOf(kind);
        const bool isLay = kind == VigKind::Lay;
        side.txtPct->SetAmount(Percent(isLay ? g.LayVigRate : g.BuyVigRate));
        const int rounding = isLay ? g.RoundLayVig : g.RoundBuyVig;
        // A rounding outside 0 to 2 shows as the first entry, but the stored value stays, because
        // RoundingChanged returns while controls are being set.
        side.cmbRound->setCurrentIndex(rounding >= 0 && rounding <= 2 ? rounding : 0);
        // Just -1 counts as charging up front; any other value selects the winning-bets option.
        side.opt[(isLay ? g.LayVigUpFront : g.BuyVigUpFront) == -1 ? 0 : 1]->setChecked(true);
    };
    RunLoadSteps({[&fill] { fill(VigKind::Lay); }, [&fill] { fill(VigKind::Buy); }});
}

void VigPanel::ApplyColours() {
    const GameState& g = gs();
    SetBackColour(g.ColorTable(47));
    for (QWidget* w : {static_cast<QWidget*>(lay.pic), static_cast<QWidget*>(buy.pic)})
        SetWidgetColours(w, g.ColorTable(47), g.Back2TextColor);
    for (Side* side : {&lay, &buy}) {
        for (QWidget* w :
             {static_cast<QWidget*>(side->title), static_cast<QWidget*>(side->lblPct),
              static_cast<QWidget*>(side->opt[0]), static_cast<QWidget*>(side->opt[1])})
            SetWidgetColours(w, g.ColorTable(47), g.Back2TextColor);
    }
    SetWidgetColours(Caption(), g.ColorTable(47), g.Back2TextColor);
}

// Submits the typed percentage as a rate. The colour is updated before the guard, so it also
// follows amounts set by the program.
void VigPanel::RateChanged(VigKind kind) {
    Side& side = SideOf(kind);
    side.txtPct->ColorBySign();
    if (host_.SettingControls()) return;
    // The old percentage is taken before the change is tried, so it can be shown again after a
    // refusal.
    const Money old = Percent(kind == VigKind::Lay ? gs().LayVigRate : gs().BuyVigRate);
    if (ChangeVigRate(kind, VigRateFromPercentText(side.txtPct->text().toStdString()))) return;
    {
        SettingControlsScope scope(host_);
        side.txtPct->SetAmount(old);
    }
    // The restored amount may differ in sign from the refused one, so it is coloured again, and
    // selecting it lets the next keystroke replace it.
    side.txtPct->ColorBySign();
    side.txtPct->selectAll();
}

void VigPanel::RoundingChanged(VigKind kind, int index) {
    if (host_.SettingControls()) return;
    const int old = kind == VigKind::Lay ? gs().RoundLayVig : gs().RoundBuyVig;
    if (ChangeVigRounding(kind, index)) return;
    SettingControlsScope scope(host_);
    // The scope keeps this restoring selection from being submitted as another change; an old
    // value outside the list shows as entry 0.
    SideOf(kind).cmbRound->setCurrentIndex(old >= 0 && old <= 2 ? old : 0);
}

void VigPanel::UpFrontChosen(VigKind kind, int index) {
    if (host_.SettingControls()) return;
    if (ChangeVigUpFront(kind, index == 0)) return;
    // Refused: the setting in force stays, and so does its option.
    SettingControlsScope scope(host_);
    const std::int32_t upFront = kind == VigKind::Lay ? gs().LayVigUpFront : gs().BuyVigUpFront;
    // Checking this option toggles both buttons and calls this method again, where the guard ends
    // it.
    SideOf(kind).opt[upFront == -1 ? 0 : 1]->setChecked(true);
}

WorkOnComeOutPanel::WorkOnComeOutPanel(QWidget* parent, int openHeight)
    : DropPanel(parent, QStringLiteral("Working on the come-out roll"), kWorkTag),
      openHeight_(openHeight) {
    list = new BetFlagListBox(this, flags_,
                              {QStringLiteral("&Yes"), QStringLiteral("&No"),
                               QStringLiteral("S&elect All"), QStringLiteral("De&fault")});
    PlaceTwips(list, 120, 840, 3135, 3600);
    list->ArrangeTwips(3135, 3096, 3204, 1455, 1680, 255);
    list->lst->setProperty("tag", kWorkTag);
    for (QPushButton* b : list->cmd) b->setProperty("tag", kWorkTag);
    Adopt(list);
    // A first position from the initial width; BetsPage sets the height again on load and the
    // right end on layout.
    LineWOCO = QLine(0, HeaderHeight() - 2, width(), HeaderHeight() - 2);
}

void WorkOnComeOutPanel::paintEvent(QPaintEvent* event) {
    DropPanel::paintEvent(event);
    // A line whose two ends coincide is null and is not drawn. The base class paints first so that
    // the line stays on top.
    if (LineWOCO.isNull()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(LineWOCO);
}

void WorkOnComeOutPanel::HeaderPress(int y) {
    // With a header of 47, a press at 60 leaves an open panel open and one at 20 closes it. A
    // closed panel opens whatever y is.
    if (IsOpen() && y >= HeaderHeight()) return;  // inside the open panel: stays open
    Toggle();
}

}  // namespace kv
