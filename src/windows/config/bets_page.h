// The Bets tab (picBets): limits, odds and how they are figured, the Don't bar, the
// bet a shooter needs, Put and abandoned bets, the optional bets of the layout with
// the Fire maximum, and the vig and come-out working panels.
#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace kv {

class AmountEdit;
class ConfigureHost;
struct PageMetrics;
class VigPanel;
class WorkOnComeOutPanel;

class BetsPage : public QWidget {
public:
    BetsPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load, with SettingControls set.
    void Fill();
    // Its share of the colour routine: the second background on the boxes and panels.
    void ApplyColours();
    // The layout for the base font size: the limits and Don't bar boxes at the left,
    // the two drop panels, the shooter's list and the optional bets at the right.
    void SetSizes(const PageMetrics& metrics);
    // The control a check names ("txtMinPlacardBet", ...), or null.
    QWidget* Control(const std::string& name);

    QLabel* lblLimitsTitle = nullptr;
    QFrame* picMinMax = nullptr;
    AmountEdit* txtMinPlacardBet = nullptr;
    AmountEdit* txtMaxPlacardBet = nullptr;
    AmountEdit* txtMinPlacardPropBet = nullptr;
    AmountEdit* txtMaxPropBetPayoff = nullptr;
    AmountEdit* txtMaxOddsBet = nullptr;
    AmountEdit* txtOddsAllowed410 = nullptr;
    AmountEdit* txtOddsAllowed59 = nullptr;
    AmountEdit* txtOddsAllowed68 = nullptr;
    QComboBox* cmbOddsCalcMethod = nullptr;
    QLabel* lblDontBar = nullptr;
    QFrame* picBar212 = nullptr;
    std::array<QRadioButton*, 2> optBarDont{};
    WorkOnComeOutPanel* picWorkOnComeout = nullptr;
    VigPanel* picVigorish = nullptr;
    QComboBox* cmbBetNeededToShoot = nullptr;
    QCheckBox* chkAllowPutBets = nullptr;
    QCheckBox* chkReturnAbandonedBets = nullptr;
    QCheckBox* chkUseBig68 = nullptr;
    QCheckBox* chkUseMidwayBet = nullptr;
    QCheckBox* chkUseSpecialPropBets = nullptr;
    QCheckBox* chkUseFireBet = nullptr;
    QLabel* lblMaxFireBet = nullptr;
    AmountEdit* txtMaxFireBet = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AmountEdit* LimitBox(const char* caption, int labelTop, int left, int top, int width,
                         int height, int limit, Money GameState::*setting);
    QCheckBox* OptionalBox(const char* caption, int top, int which);

    ConfigureHost& host_;
    std::vector<QLabel*> limitLabels_;
};

}  // namespace kv
