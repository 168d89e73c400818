/*
 * Shows the five check values and takes edits to them. Every change of a box runs through Changed,
 * which stores the amount in the game state and has the host redraw the checks, so there is no
 * separate save step. Fill and RestoreDefaults work the other way, from the stored values to the
 * boxes.
 */
#include "config/denomination_boxes.h"

#include <QLabel>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/table_rules.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {

DenominationBoxes::DenominationBoxes(QWidget* parent, ConfigureHost& host)
    : QWidget(parent), host_(host) {
    static constexpr int kPlaces[5][2] = {
        {900, 2040}, {1500, 2520}, {2100, 2040}, {2700, 2520}, {3300, 2040}};
    for (std::size_t i = 0; i < 5; ++i) {
        txtDenomination[i] = new AmountEdit(this, 2, false, 7);
        PlaceTwips(txtDenomination[i], kPlaces[i][0], kPlaces[i][1], 852, 360);
        txtDenomination[i]->setAlignment(Qt::AlignCenter);
        const int index = static_cast<int>(i);
        txtDenomination[i]->OnChange([this, index] { Changed(index); });
    }
    lblDenominations = new QLabel(QStringLiteral("Check Denominations"), this);
    lblDenominations->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblDenominations, 840, 3120, 3375, 255);
}

void DenominationBoxes::Fill() {
    SettingControlsScope scope(host_);
    for (std::size_t i = 0; i < 5; ++i)
        txtDenomination[i]->SetAmount(gs().ChipDenomination(static_cast<long long>(i) + 1));
}

void DenominationBoxes::RestoreDefaults() {
    // On false nothing has been restored, so the boxes keep their amounts.
    if (!RestoreDefaultDenominations()) return;
    for (std::size_t i = 0; i < 5; ++i)
        txtDenomination[i]->SetAmount(gs().ChipDenomination(static_cast<long long>(i) + 1));
}

void DenominationBoxes::Changed(int index) {
    AmountEdit* box = txtDenomination[static_cast<std::size_t>(index)];
    // Only trimmed text is stored. After a correction the nested run has done the storing and
    // redrawing, so the outer one must stop.
    const QString trimmed = QString::fromStdString(Trim(box->text().toStdString()));
    if (trimmed != box->text()) {
        box->setText(trimmed);  // runs this handler again with the trimmed text
        return;
    }
    // Boxes count from 0, stored denominations from 1.
    gs().ChipDenomination(index + 1) = box->Amount();
    box->ColorBySign();
    host_.DrawSelectedChecks();
}

}  // namespace kv
