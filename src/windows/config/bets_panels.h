// The two drop-down panels of the Bets tab: the vig settings of Lay and Buy bets, and
// the house standard of the bets that work on the come-out roll.
#pragma once

#include <QLine>

#include <array>

#include "config/bet_flag_lists.h"
#include "config/config_widgets.h"
#include "config/vig_settings.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace kv {

class AmountEdit;
class ConfigureHost;

// The vig panel: a sub-panel each for Lay and Buy bets with the rate in percent, the
// rounding and whether every bet or only winning bets are charged.
class VigPanel : public DropPanel {
public:
    VigPanel(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: the settings into the controls.
    void Fill();
    void ApplyColours();

    struct Side {
        QFrame* pic = nullptr;  // picLayVig, picBuyVig
        QLabel* title = nullptr;
        AmountEdit* txtPct = nullptr;
        QLabel* lblPct = nullptr;
        QComboBox* cmbRound = nullptr;
        std::array<QRadioButton*, 2> opt{};  // charge all bets, winning bets only
        QButtonGroup* group = nullptr;
    };
    Side lay, buy;

protected:
    int OpenHeight() const override;

private:
    void Build(Side& side, VigKind kind, int top, const QString& title, const QString& all,
               const QString& winning);
    Side& SideOf(VigKind kind) { return kind == VigKind::Lay ? lay : buy; }
    void RateChanged(VigKind kind);
    void RoundingChanged(VigKind kind, int index);
    void UpFrontChosen(VigKind kind, int index);

    ConfigureHost& host_;
};

// The come-out working panel: the house standard per bet, with Yes, No, Select All and
// Default.
class WorkOnComeOutPanel : public DropPanel {
public:
    WorkOnComeOutPanel(QWidget* parent, int openHeight);

    void Fill() { list->Fill(); }
    // A press below the header of an open panel keeps it open; any other press toggles.
    void HeaderPress(int y) override;

    BetFlagListBox* list = nullptr;
    // The height of the open panel, set by the layout.
    void SetOpenHeight(int height) { openHeight_ = height; }
    // The line under the header, across the panel, in its window-text colour: the
    // window's load puts it 2 pixels above the closed panel's bottom, the layout sets
    // its right end.
    QLine LineWOCO;

protected:
    int OpenHeight() const override { return openHeight_; }
    void paintEvent(QPaintEvent* event) override;

private:
    WorkingOnComeOutList flags_;
    int openHeight_;
};

}  // namespace kv
