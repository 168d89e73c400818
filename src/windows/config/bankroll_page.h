// The Bankroll tab: one seated player at a time with the money brought to the table,
// won or lost and the current bankroll; the ATM; "Allow negative bankroll"; and how the
// bankroll starts each new session.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace kv {

class AmountEdit;
class ConfigureHost;
struct PageMetrics;

class BankrollPage : public QWidget {
public:
    BankrollPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: the player list, the ATM amount, the player shown.
    void Fill();
    // Its share of the colour routine (the three figures' colours).
    void ApplyColours();
    // The layout for the base font size: the player list, the status and ATM boxes side
    // by side, the negative-bankroll switch and the box of the new session's bankroll,
    // centred on the page.
    void SetSizes(const PageMetrics& metrics);

    QComboBox* cmbPlayer = nullptr;
    QFrame* picBankrollStatus = nullptr;
    QLabel* lblAmountInv = nullptr;
    QLabel* lblInvestedBankroll = nullptr;
    QLabel* lblWonLost = nullptr;
    QLabel* lblNet = nullptr;
    QLabel* lblCurrentBR = nullptr;
    QLabel* lblCurrentBankroll = nullptr;
    QFrame* picATM = nullptr;
    QLabel* lblATM = nullptr;
    AmountEdit* txtAddSub = nullptr;
    std::array<QPushButton*, 2> cmdAddSub{};  // Withdraw, Deposit
    QFrame* Line1 = nullptr;
    QCheckBox* chkAllowNegBankroll = nullptr;
    QLabel* lblForEvery = nullptr;
    QFrame* picBankrollNew = nullptr;
    std::array<QRadioButton*, 3> optBankrollInitType{};
    AmountEdit* txtBankrollInitAmount = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowPlayer();
    void ShowFigures();
    // A caption label of the status box sized to its caption, ending at the box's middle.
    void PlaceCaption(QLabel* label);
    void InitTypeClicked(int index);
    void InitAmountChanged();
    void AllowNegativeToggled(bool on);

    ConfigureHost& host_;
    QButtonGroup* initGroup_ = nullptr;
};

}  // namespace kv
