// The Sound tab (picSound): the stickperson's voice and the dice, check and win sounds
// with a test button each, the two switches that silence sounds, and the volume of the
// sound output.
#pragma once

#include <QLabel>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollBar;

namespace kv {

class ConfigureHost;
struct PageMetrics;

// A label as narrow as a column of letters: a line that does not fit its width breaks
// between two characters, so a caption in one word reads downwards as well as one
// written a letter to a line.
class NarrowLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The width of the caption's widest character, pixels.
    int WidestCharacter() const;
    // The height the caption's lines take at a width.
    int HeightAt(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class SoundPage : public QWidget {
public:
    SoundPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load: the lists from the start-up file lists, the
    // switches and the volume read from the device.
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
    QScrollBar* vsbVolume = nullptr;
    NarrowLabel* lblVolume = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* lblMin = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ConfigureHost& host_;
};

}  // namespace kv
