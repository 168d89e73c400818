#include "config/sound_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

SoundPage::SoundPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    NameControl(this, "picSound");
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        NameControl(b, name);
        return b;
    };
    cmdTestStickPerson = button("cmdTestStickPerson", "StickPerson");
    cmdTestDice = button("cmdTestDice", "Dice");
    cmdTestChecks = button("cmdTestChecks", "Checks");
    cmdTestWin = button("cmdTestWin", "Win");
    auto list = [this](const char* name) {
        auto* c = new QComboBox(this);
        NameControl(c, name);
        return c;
    };
    cmbStickPerson = list("cmbStickPerson");
    cmbDiceSound = list("cmbDiceSound");
    cmbCheckSound = list("cmbCheckSound");
    cmbWinSound = list("cmbWinSound");
    chkAutoBetSounds = new QCheckBox(QStringLiteral("Disable auto-bet sounds"), this);
    NameControl(chkAutoBetSounds, "chkAutoBetSounds");
    chkDisableAllSound = new QCheckBox(QStringLiteral("Disable all game sounds"), this);
    NameControl(chkDisableAllSound, "chkDisableAllSound");
    vsbVolume = new QSlider(Qt::Vertical, this);
    NameControl(vsbVolume, "vsbVolume");
    vsbVolume->setRange(0, 255);
    vsbVolume->setSingleStep(10);
    vsbVolume->setPageStep(50);
    lblVolume = new QLabel(QStringLiteral("V\nO\nL\nU\nM\nE"), this);
    NameControl(lblVolume, "lblVolume");
    lblMax = new QLabel(QStringLiteral("max"), this);
    NameControl(lblMax, "lblMax");
    lblMin = new QLabel(QStringLiteral("min"), this);
    NameControl(lblMin, "lblMin");
}

void SoundPage::Fill() {
    // Unfinished: the lists, switches and volume are filled in a later step.
}

void SoundPage::SetSizes(const PageMetrics& metrics) { (void)metrics; }

void SoundPage::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace kv
