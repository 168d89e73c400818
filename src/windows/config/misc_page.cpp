#include "config/misc_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

MiscPage::MiscPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    NameControl(this, "picMisc");
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        NameControl(l, name);
        return l;
    };
    auto group = [this](const char* name) {
        auto* f = new QFrame(this);
        NameControl(f, name);
        f->setAutoFillBackground(true);
        return f;
    };
    lblNotices = label("lblNotices", "Notices");
    picNotices = group("picNotices");
    const char* notices[5] = {"Actions not allowed", "Betting limits reached", "Charges and/or change",
                              "Auto-bet messages normal play", "Auto-bet messages hyper-drive"};
    for (int i = 0; i < 5; ++i) {
        chkNotify[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(notices[i]), picNotices);
        NameControl(chkNotify[static_cast<std::size_t>(i)], "chkNotify", i);
    }
    lblInfoTips = label("lblInfoTips", "InfoTips");
    cmbInfoTips = new QComboBox(this);
    NameControl(cmbInfoTips, "cmbInfoTips");
    lblBasicFontSize = label("lblBasicFontSize", "Basic Font Size");
    picFontsize = group("picFontsize");
    fontSize_ = new QButtonGroup(this);
    const char* sizes[3] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(sizes[i]), picFontsize);
        NameControl(option, "optFontSize", i);
        fontSize_->addButton(option, i);
        optFontSize[static_cast<std::size_t>(i)] = option;
    }
    lblRNG = label("lblRNG", "Random Number Generator");
    picRNG = group("picRNG");
    cmbRNG = new QComboBox(picRNG);
    NameControl(cmbRNG, "cmbRNG");
    seed_ = new QButtonGroup(this);
    const char* seeds[2] = {"Seed normally", "User seed"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(seeds[i]), picRNG);
        NameControl(option, "optSeedRNG", i);
        seed_->addButton(option, i);
        optSeedRNG[static_cast<std::size_t>(i)] = option;
    }
    cmdSeedRNG = new QPushButton(QStringLiteral("Seed RNG now"), picRNG);
    NameControl(cmdSeedRNG, "cmdSeedRNG");
    chkReSeed = new QCheckBox(QStringLiteral("Re-seed new sessions"), picRNG);
    NameControl(chkReSeed, "chkReSeed");
    lblEnteredSeed = new QLabel(QStringLiteral("Last entered seed:"), picRNG);
    NameControl(lblEnteredSeed, "lblEnteredSeed");
    lblLastSeed = new QLabel(picRNG);
    NameControl(lblLastSeed, "lblLastSeed");
    chkColorPrint = new QCheckBox(QStringLiteral("Color printer"), this);
    NameControl(chkColorPrint, "chkColorPrint");
    chkSnapMouse = new QCheckBox(QStringLiteral("Snap mouse-pointer"), this);
    NameControl(chkSnapMouse, "chkSnapMouse");
}

void MiscPage::Fill() {
    // Unfinished: the settings are shown in a later step.
}

void MiscPage::SetSizes(const PageMetrics& metrics) { (void)metrics; }

std::int32_t MiscPage::NoticeFlagsShown() const {
    std::int32_t flags = 0;
    for (int i = 0; i < 5; ++i) {
        if (chkNotify[static_cast<std::size_t>(i)]->checkState() == Qt::Checked) flags |= 1 << i;
    }
    return flags;
}

void MiscPage::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace kv
