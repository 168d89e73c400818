// The installer's main window: welcome, the two shortcut questions and the final
// screen, with the rotating dice.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>

class QLabel;
class QPushButton;

namespace kvi {

// What a click at (x, y) of the window does to the dice: speeds them up, slows them
// down or turns them. Returns false when the click misses them.
bool ClickDice(int x, int y, int& interval, int& direction);

class frmInstall : public QDialog {
public:
    explicit frmInstall(QWidget* parent = nullptr);

    // The progress of the copy: a light cyan box over the panel, from its left to
    // done / count of its width, drawn at once.
    void ShowCopyProgress(int done, int count);
    // One tick of the dice timer: the next frame is shown.
    void TimerTick();

    QLabel* imgKestrova = nullptr;
    QLabel* lblTM = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWWW = nullptr;
    QLabel* lblEmailAddress = nullptr;
    QWidget* picWelcome = nullptr;
    std::array<QLabel*, 5> Label5{};
    QPushButton* cmdInstall = nullptr;
    QPushButton* cmdExit = nullptr;
    QTimer Timer1;

    int DiceFrame = 0;
    int DiceDirection = 1;

    static constexpr int kInnerWidth = 313;
    static constexpr int kInnerHeight = 362;
    static constexpr int kDiceLeft = 30;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FormLoad();
    void FormActivate();
    bool FormKeyDown(QKeyEvent& key);
    void InstallClick();
    void ExitClick();

    QImage strip_;
    int shownFrame_ = -1;
    QWidget* bar_ = nullptr;
};

}  // namespace kvi
