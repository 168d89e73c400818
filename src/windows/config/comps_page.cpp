#include "config/comps_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

CompsPage::CompsPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    picCompList = new QFrame(this);
    PlaceTwips(picCompList, 600, 360, 3600, 4800);
    SetWidgetColours(picCompList, 0xC0C0C0, 0);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(7.8);
    bold.setBold(true);
    picCompList->setFont(bold);
    lblComps = new QLabel(QStringLiteral("Bets figured in comps"), picCompList);
    lblComps->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblComps, 120, 60, 3360, 255);
    lstCompBets = new BetFlagListBox(picCompList, flags_,
                                     {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Select All"),
                                      QStringLiteral("Default")});
    PlaceTwips(lstCompBets, 120, 360, 3360, 4380);
    lstCompBets->ArrangeTwips(3360, 3600, 3690, 1620, 1740, 300);

    lblFigureComps = new QLabel(QStringLiteral("Figure comps based on:"), this);
    lblFigureComps->setFont(WindowFont(12, true));
    MoveTwips(lblFigureComps, 4800, 360);
    basis_ = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("Theoretical house vig"), QStringLiteral("Total comp action"),
                                 QStringLiteral("Average comp action and time")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        MoveTwips(option, 5040, 840 + 360 * i);
        basis_->addButton(option, i);
        optBaseComps[static_cast<std::size_t>(i)] = option;
    }
    connect(basis_, &QButtonGroup::idToggled, this, [](int id, bool on) {
        if (on) gs().CompsBasis = id;
    });
    chkCompsUseTrueProbs = new QCheckBox(QStringLiteral("Always figure with true dice probabilities"), this);
    MoveTwips(chkCompsUseTrueProbs, 4800, 2160);
    connect(chkCompsUseTrueProbs, &QCheckBox::toggled, this, [](bool on) { gs().CompsUseTrueProbs = on ? -1 : 0; });
    lblCompRate = new QLabel(QStringLiteral("Comp rate:"), this);
    MoveTwips(lblCompRate, 4800, 2760);
    txtCompRate = new AmountEdit(this, 2, false, 5);
    PlaceTwips(txtCompRate, 6000, 2700, 900, 360);
    lblPct = new QLabel(QStringLiteral("%"), this);
    MoveTwips(lblPct, 6960, 2760);
    txtCompRate->OnChange([this] {
        gs().CompRate = txtCompRate->Amount();
        txtCompRate->ColorBySign();
    });
}

void CompsPage::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    txtCompRate->SetAmount(g.CompRate);
    lstCompBets->Fill();
    const int basis = g.CompsBasis;
    if (basis >= 0 && basis <= 2) optBaseComps[static_cast<std::size_t>(basis)]->setChecked(true);
    chkCompsUseTrueProbs->setChecked(g.CompsUseTrueProbs != 0);
}

void CompsPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QRect r = picCompList->geometry();
    DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
}

}  // namespace kv
