#include "config/bets_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <string_view>
#include <utility>

#include "config/amount_edit.h"
#include "config/bets_panels.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/table_rules.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

int Px(int twips) { return (twips + 7) / 15; }

// The labels of the limit and odds boxes by their design captions.
void NameLimitLabel(QLabel* label, const char* caption) {
    constexpr std::pair<const char*, const char*> kNames[] = {
        {"Minimum bet", "lblMinBet"},     {"Maximum bet", "lblMaxBet"},         {"Min prop bet", "lblMinPropBet"},
        {"Max prop bet payoff", "lblMaxPropBet"}, {"Max odds bet", "lblMaxOddsBet"}, {"4 and 10", "lbl4and10"},
        {"5 and 9", "lbl5and9"},          {"6 and 8", "lbl6and8"}};
    for (const auto& [text, name] : kNames) {
        if (std::string_view(text) == caption) NameControl(label, name);
    }
}

// The box of an optional bet, by the order of the switches.
constexpr OptionalBet kOptional[4] = {OptionalBet::Big68, OptionalBet::Midway, OptionalBet::SpecialProps,
                                      OptionalBet::Fire};

// Flags show as the absolute value of the setting.
bool Ticked(Flag setting) { return setting != 0; }

}  // namespace

BetsPage::BetsPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    lblLimitsTitle = new QLabel(QStringLiteral("Limits"), this);
    lblLimitsTitle->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblLimitsTitle, 600, 84, 3375, 255);
    picMinMax = new QFrame(this);
    PlaceTwips(picMinMax, 600, 360, 3384, 3780);
    txtMinPlacardBet = LimitBox("Minimum bet", 150, 2280, 120, 900, 324, 7, &GameState::MinPlacardBet);
    txtMaxPlacardBet = LimitBox("Maximum bet", 462, 2280, 432, 900, 324, 7, &GameState::MaxPlacardBet);
    txtMinPlacardPropBet = LimitBox("Min prop bet", 774, 2280, 744, 900, 324, 7, &GameState::MinPlacardPropBet);
    txtMaxPropBetPayoff = LimitBox("Max prop bet payoff", 1086, 2280, 1056, 900, 324, 7, &GameState::MaxPropBetPayoff);
    txtMaxOddsBet = LimitBox("Max odds bet", 1398, 2280, 1368, 900, 324, 7, &GameState::MaxOddsBet);
    auto* odds = new QLabel(QStringLiteral("Odds allowed:"), picMinMax);
    NameControl(odds, "lblOddsAllowed");
    MoveTwips(odds, 240, 1740);
    limitLabels_.push_back(odds);
    txtOddsAllowed410 = LimitBox("4 and 10", 1920, 2385, 1890, 525, 330, 4, &GameState::OddsAllowed410);
    txtOddsAllowed59 = LimitBox("5 and 9", 2235, 2385, 2205, 525, 330, 4, &GameState::OddsAllowed59);
    txtOddsAllowed68 = LimitBox("6 and 8", 2550, 2385, 2520, 525, 330, 4, &GameState::OddsAllowed68);
    const char* const xNames[3] = {"Label4", "Label23", "Label24"};
    for (int top : {1920, 2235, 2550}) {
        auto* x = new QLabel(QStringLiteral("X"), picMinMax);
        NameControl(x, xNames[(top - 1920) / 315]);
        MoveTwips(x, 2960, top);
        limitLabels_.push_back(x);
    }
    auto* method = new QLabel(QStringLiteral("Odds calculation method:"), picMinMax);
    NameControl(method, "lblOddsCalcMethod");
    MoveTwips(method, 240, 2940);
    limitLabels_.push_back(method);
    cmbOddsCalcMethod = new QComboBox(picMinMax);
    cmbOddsCalcMethod->addItems({QStringLiteral("Auto select"), QStringLiteral("X Flat - No Push"),
                                 QStringLiteral("X Flat w/ Minor Push"), QStringLiteral("X Flat w/ Color Push"),
                                 QStringLiteral("X Flat - Single Odds"), QStringLiteral("Flat - Single Odds X")});
    PlaceTwips(cmbOddsCalcMethod, 240, 3240, 2895, 345);
    connect(cmbOddsCalcMethod, &QComboBox::currentIndexChanged, this, [](int i) { gs().OddsCalcMethod = i; });

    lblDontBar = new QLabel(QStringLiteral("Don't Pass / Don't Come"), this);
    lblDontBar->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblDontBar, 600, 4344, 3375, 255);
    picBar212 = new QFrame(this);
    PlaceTwips(picBar212, 600, 4620, 3384, 540);
    optBarDont[0] = new QRadioButton(QStringLiteral("Bar 2"), picBar212);
    optBarDont[1] = new QRadioButton(QStringLiteral("Bar 12"), picBar212);
    MoveTwips(optBarDont[0], 240, 120);
    MoveTwips(optBarDont[1], 1680, 120);
    for (int i = 0; i < 2; ++i) {
        connect(optBarDont[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !host_.SettingControls()) SetBarNumber(i == 1 ? 12 : 2);
        });
    }

    cmbBetNeededToShoot = new QComboBox(this);
    cmbBetNeededToShoot->addItems({QStringLiteral("No bets required to shoot"),
                                   QStringLiteral("Line bet required to shoot"),
                                   QStringLiteral("Any bet required to shoot")});
    PlaceTwips(cmbBetNeededToShoot, 4800, 2280, 3408, 312);
    connect(cmbBetNeededToShoot, &QComboBox::currentIndexChanged, this, [](int i) { gs().BetNeededToShoot = i; });
    chkAllowPutBets = new QCheckBox(QStringLiteral("Allow \"Put\" bets"), this);
    MoveTwips(chkAllowPutBets, 4800, 2844);
    connect(chkAllowPutBets, &QCheckBox::toggled, this, [](bool on) { gs().AllowPutBets = on ? -1 : 0; });
    chkReturnAbandonedBets = new QCheckBox(QStringLiteral("Return abandoned contract bets"), this);
    MoveTwips(chkReturnAbandonedBets, 4800, 3240);
    connect(chkReturnAbandonedBets, &QCheckBox::toggled, this, [](bool on) { gs().ReturnAbandonedBets = on ? -1 : 0; });
    chkUseBig68 = OptionalBox("Use Big 6 && 8 bets", 3648, 0);
    chkUseMidwayBet = OptionalBox("Use Midway bet", 4056, 1);
    chkUseSpecialPropBets = OptionalBox("Use special prop bets", 4464, 2);
    chkUseFireBet = OptionalBox("Use Fire bet", 4872, 3);
    lblMaxFireBet = new QLabel(QStringLiteral("Max"), this);
    MoveTwips(lblMaxFireBet, 6120, 4884);
    txtMaxFireBet = new AmountEdit(this, 2, false, 7);
    PlaceTwips(txtMaxFireBet, 6960, 4824, 900, 330);
    txtMaxFireBet->OnChange([this] {
        gs().MaxFireBet = txtMaxFireBet->Amount();
        txtMaxFireBet->ColorBySign();
    });

    // The panels last, so that an open panel lies over the controls below it.
    picVigorish = new VigPanel(this, host_);
    PlaceTwips(picVigorish, 4800, 1332, 3408, 708);
    picVigorish->resize(picVigorish->width(), picVigorish->HeaderHeight());
    picWorkOnComeout = new WorkOnComeOutPanel(this, Px(4824 + 330) - Px(360));
    PlaceTwips(picWorkOnComeout, 4800, 360, 3408, 708);
    picWorkOnComeout->resize(picWorkOnComeout->width(), picWorkOnComeout->HeaderHeight());
    picVigorish->OnFocusIn([this] { picWorkOnComeout->Collapse(); });
    picVigorish->OnToggled([this] { update(); });
    picWorkOnComeout->OnToggled([this] { update(); });
}

AmountEdit* BetsPage::LimitBox(const char* caption, int labelTop, int left, int top, int width, int height,
                               int limit, Money GameState::*setting) {
    auto* label = new QLabel(QString::fromUtf8(caption), picMinMax);
    NameLimitLabel(label, caption);
    MoveTwips(label, limit == 4 ? 1200 : 240, labelTop);
    limitLabels_.push_back(label);
    auto* box = new AmountEdit(picMinMax, 2, false, limit);
    PlaceTwips(box, left, top, width, height);
    box->OnChange([box, setting] {
        gs().*setting = box->Amount();
        box->ColorBySign();
    });
    return box;
}

QCheckBox* BetsPage::OptionalBox(const char* caption, int top, int which) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), this);
    MoveTwips(box, 4800, top);
    connect(box, &QCheckBox::toggled, this, [this, box, which](bool on) {
        if (host_.SettingControls()) return;
        const OptionalBet kind = kOptional[which];
        const bool shown = SwitchOptionalBet(kind, on);
        if (shown != on) {
            SettingControlsScope scope(host_);
            box->setChecked(shown);
        }
        if (kind == OptionalBet::Fire) {
            lblMaxFireBet->setVisible(shown);
            txtMaxFireBet->setVisible(shown);
        }
    });
    return box;
}

void BetsPage::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    txtMinPlacardBet->SetAmount(g.MinPlacardBet);
    txtMaxPlacardBet->SetAmount(g.MaxPlacardBet);
    txtMinPlacardPropBet->SetAmount(g.MinPlacardPropBet);
    txtMaxPropBetPayoff->SetAmount(g.MaxPropBetPayoff);
    txtMaxOddsBet->SetAmount(g.MaxOddsBet);
    txtOddsAllowed410->SetAmount(g.OddsAllowed410);
    txtOddsAllowed59->SetAmount(g.OddsAllowed59);
    txtOddsAllowed68->SetAmount(g.OddsAllowed68);
    txtMaxFireBet->SetAmount(g.MaxFireBet);
    const int method = g.OddsCalcMethod;
    cmbOddsCalcMethod->setCurrentIndex(method >= 0 && method <= 5 ? method : 0);
    g.OddsCalcMethod = cmbOddsCalcMethod->currentIndex();  // an unknown method is stored as Auto select
    const int shoot = g.BetNeededToShoot;
    cmbBetNeededToShoot->setCurrentIndex(shoot >= 0 && shoot <= 2 ? shoot : 0);
    g.BetNeededToShoot = cmbBetNeededToShoot->currentIndex();
    optBarDont[g.BarNumber == 2 ? 0 : 1]->setChecked(true);
    chkAllowPutBets->setChecked(Ticked(g.AllowPutBets));
    chkReturnAbandonedBets->setChecked(Ticked(g.ReturnAbandonedBets));
    chkUseBig68->setChecked(Ticked(g.UseBig68));
    chkUseMidwayBet->setChecked(Ticked(g.UseMidwayBet));
    chkUseSpecialPropBets->setChecked(Ticked(g.UseSpecialPropBets));
    chkUseFireBet->setChecked(Ticked(g.UseFireBet));
    lblMaxFireBet->setVisible(g.UseFireBet == -1);
    txtMaxFireBet->setVisible(g.UseFireBet == -1);
    picVigorish->Fill();
    picWorkOnComeout->Fill();
}

void BetsPage::ApplyColours() {
    const GameState& g = gs();
    for (QWidget* w : {static_cast<QWidget*>(picMinMax), static_cast<QWidget*>(picBar212),
                       static_cast<QWidget*>(picWorkOnComeout), static_cast<QWidget*>(optBarDont[0]),
                       static_cast<QWidget*>(optBarDont[1]), static_cast<QWidget*>(picWorkOnComeout->Caption())})
        SetWidgetColours(w, g.ColorTable(47), g.Back2TextColor);
    for (QLabel* label : limitLabels_) SetWidgetColours(label, g.ColorTable(47), g.Back2TextColor);
    picVigorish->ApplyColours();
}

QWidget* BetsPage::Control(const std::string& name) {
    if (name == "txtMinPlacardBet") return txtMinPlacardBet;
    if (name == "txtMaxPlacardBet") return txtMaxPlacardBet;
    if (name == "txtMinPlacardPropBet") return txtMinPlacardPropBet;
    if (name == "txtMaxFireBet") return txtMaxFireBet;
    return nullptr;
}

void BetsPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QWidget* w : {static_cast<const QWidget*>(picMinMax), static_cast<const QWidget*>(picBar212)}) {
        const QRect r = w->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
    }
    for (const DropPanel* panel : {static_cast<const DropPanel*>(picWorkOnComeout),
                                   static_cast<const DropPanel*>(picVigorish)}) {
        const QRect r = panel->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), panel->HeaderHeight());
    }
}

}  // namespace kv
