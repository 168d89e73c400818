// The Sound tab (picSound): the stickperson's voice and the dice, check and win sounds
// with a test button each, the two switches that silence sounds, and the program's own
// sound volume.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kv {

class ConfigureHost;
struct PageMetrics;

class SoundPage : public QWidget {
public:
    SoundPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: the lists from the start-up file lists, the
    // switches and the volume (read, never written).
    void Fill();
    void SetSizes(const PageMetrics& metrics);

    QPushButton* cmdTestStickPerson = nullptr;
    QPushButton* cmdTestDice = nullptr;
    QPushButton* cmdTestChecks = nullptr;
    QPushButton* cmdTestWin = nullptr;
    QComboBox* cmbStickPerson = nullptr;
    QComboBox* cmbDiceSound = nullptr;
    QComboBox* cmbCheckSound = nullptr;
    QComboBox* cmbWinSound = nullptr;
    QCheckBox* chkAutoBetSounds = nullptr;
    QCheckBox* chkDisableAllSound = nullptr;
    QSlider* vsbVolume = nullptr;
    QLabel* lblVolume = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* lblMin = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ConfigureHost& host_;
};

}  // namespace kv
