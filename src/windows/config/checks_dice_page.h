// The Checks/Dice tab (picLayout): the check-style and dice-style pickers with their
// samples, the five denomination boxes under the check samples, the cent and
// auto-arrange switches, the dice action and the simulated roll rate.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kv {

class AmountEdit;
class ConfigureHost;
class DenominationBoxes;
class SamplePictures;
class StylePicker;
struct PageMetrics;

class ChecksDicePage : public QWidget {
public:
    ChecksDicePage(QWidget* parent, ConfigureHost& host);
    ~ChecksDicePage() override;

    // Its share of the window's load: denominations, the two switches, the check
    // sample, the dice action and the roll rate shown per hour.
    void Fill();
    // The layout for the base font size and the page's size.
    void SetSizes(const PageMetrics& metrics);
    // Draws the check samples over the denomination boxes and redraws the table.
    void DrawSelectedChecks();
    // Draws the dice sample (each time the tab is shown).
    void DrawSelectedDice();

    // The roll rate: the box holds a typed value not yet stored ("changed").
    bool RollRateChanged() const;
    // Checks the typed rate in the chosen unit and stores it; false after a message.
    bool ApplyRollRate();
    // Shows the stored rate in the chosen unit.
    void ShowRollRate();

    // "&Restore default denominations" of the tab's Options menu.
    void RestoreDefaultDenominations();

    DenominationBoxes* denominations = nullptr;  // owns the handlers of the five boxes
    std::array<AmountEdit*, 5> txtDenomination{};
    QLabel* lblDenominations = nullptr;
    StylePicker* picChecksSelected = nullptr;  // with imgChipsDnArw and the list picChecks
    StylePicker* picDiceSelected = nullptr;    // with imgDiceDnArw and the list picDice
    QCheckBox* chkUseCentsSymbol = nullptr;
    QCheckBox* chkAutoArrangeChips = nullptr;
    QLabel* lblDiceAction = nullptr;
    std::array<QRadioButton*, 3> optDiceAction{};
    QLabel* lblSimRollRate = nullptr;
    QComboBox* cmbRollsPerTime = nullptr;
    QLineEdit* txtRollsPerHour = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The centre x of check sample k (1 to 5) over its denomination box.
    int CheckSampleX(int k) const;
    // The check samples alone, the table left as it is.
    void DrawCheckSample();
    void CentsClicked(bool on);
    void AutoArrangeClicked(bool on);

    ConfigureHost& host_;
    std::unique_ptr<SamplePictures> samples_;
    QButtonGroup* diceAction_ = nullptr;
    bool rollRatePending_ = false;
};

}  // namespace kv
