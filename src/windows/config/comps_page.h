// The Comps tab: which bets count for comps, what comps are based on, the comp rate and
// whether comps are always figured with true dice.
#pragma once

#include <QWidget>

#include <array>

#include "config/bet_flag_lists.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace kv {

class AmountEdit;
class BetFlagListBox;
class ConfigureHost;
struct PageMetrics;

class CompsPage : public QWidget {
public:
    CompsPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: the rate, the list, the basis and the dice switch.
    void Fill();
    // The layout for the base font size and the page's size.
    void SetSizes(const PageMetrics& metrics);

    QFrame* picCompList = nullptr;
    QLabel* lblComps = nullptr;
    BetFlagListBox* lstCompBets = nullptr;  // with cmdYes, cmdNo, cmdSelectAll, cmdDefault
    QLabel* lblFigureComps = nullptr;
    std::array<QRadioButton*, 3> optBaseComps{};
    QCheckBox* chkCompsUseTrueProbs = nullptr;
    QLabel* lblCompRate = nullptr;
    AmountEdit* txtCompRate = nullptr;
    QLabel* lblPct = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ConfigureHost& host_;
    CompBetsList flags_;
    QButtonGroup* basis_ = nullptr;
};

}  // namespace kv
