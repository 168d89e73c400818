// frmSettleBet: the modal window in which a player settles a decided bet by hand.
// It shows the state kept by core (rules/settle_dialog.h), lays it out, and hands the
// chosen button back to core; the roll waits in the window's nested event loop.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "ports/window_registry.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class frmSettleBet : public QDialog, public OpenWindow {
public:
    explicit frmSettleBet(QWidget* parent = nullptr);

    // Form_Load: captions by language, fonts, colours and the fixed layout.
    void Form_Load();
    // Shows the state for the seat modally; returns once a button has been chosen and
    // its option has run.
    void ShowModal(int seat);
    // The button Enter presses now.
    int DefaultButton() const { return defaultButton_; }

    void ReloadWindow() override { Form_Load(); }

    QLabel* lblTitle = nullptr;
    QFrame* picSettleBet = nullptr;
    std::array<QLabel*, 5> lblBet{};
    std::array<QLabel*, 5> lblAmount{};
    std::array<QPushButton*, 7> cmdHandle{};
    QPushButton* cmdMathOperator = nullptr;
    std::array<QLineEdit*, 2> txtModifyAmount{};  // (5) and (6)
    std::array<QPushButton*, 2> cmdUnits{};       // (5) and (6)

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void FromState();
    void Arrange();
    void Activate();
    void Choose(int index);
    void AskToStop();
    void FitLabel(QLabel* label, double startSize, double maxWidth);
    void FitAmountBox(int i);
    void FitUnitsButton(int i);
    void PlaceGridLabel(QLabel* label, int index);
    void StoreAmountBoxes();

    int defaultButton_ = 0;
    int margin_ = 20;
    bool choosing_ = false;
    std::uint32_t back2_ = 0;  // the grid's background, as loaded
    WindowRegistry::Registration registration_;
};

// Makes the settlement show this window (created on first use) over the main window.
void InstallSettleBetWindow(QWidget* mainWindow);
// The window, once created (for tests and the reload of open windows).
frmSettleBet* SettleBetWindow();

}  // namespace kv
