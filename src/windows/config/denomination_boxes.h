// The five check denomination boxes of the Checks/Dice tab, smallest first in a zigzag
// under the row of check pictures, and the restore of the standard values.
#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace kv {

class AmountEdit;
class ConfigureHost;

class DenominationBoxes : public QWidget {
public:
    DenominationBoxes(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: each value as a plain number.
    void Fill();
    // "&Restore default denominations": asks first, then writes the standard values into
    // the boxes (each box stores its value and redraws the checks).
    void RestoreDefaults();

    std::array<AmountEdit*, 5> txtDenomination{};
    QLabel* lblDenominations = nullptr;

private:
    void Changed(int index);

    ConfigureHost& host_;
};

}  // namespace kv
