// The Misc tab (picMisc): the notices, the table's info tips, the base font size, the
// random number generator with its seeding, colour printing and the mouse snap.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kv {

class ConfigureHost;
struct PageMetrics;

class MiscPage : public QWidget {
public:
    MiscPage(QWidget* parent, ConfigureHost& host);

    // Its share of the window's load (message 42 may show here, once).
    void Fill();
    void SetSizes(const PageMetrics& metrics);
    // The notices as the five boxes show them (the closing stores them in NotifyFlags).
    std::int32_t NoticeFlagsShown() const;
    // Runs after a font size was chosen and stored: the window lays itself out again.
    void OnFontSizeChanged(std::function<void()> handler) { onFontSize_ = std::move(handler); }

    QLabel* lblNotices = nullptr;
    QFrame* picNotices = nullptr;
    std::array<QCheckBox*, 5> chkNotify{};
    QLabel* lblInfoTips = nullptr;
    QComboBox* cmbInfoTips = nullptr;
    QLabel* lblBasicFontSize = nullptr;
    QFrame* picFontsize = nullptr;
    std::array<QRadioButton*, 3> optFontSize{};
    QLabel* lblRNG = nullptr;
    QFrame* picRNG = nullptr;
    QComboBox* cmbRNG = nullptr;
    std::array<QRadioButton*, 2> optSeedRNG{};
    QPushButton* cmdSeedRNG = nullptr;
    QCheckBox* chkReSeed = nullptr;
    QLabel* lblEnteredSeed = nullptr;
    QLabel* lblLastSeed = nullptr;
    QCheckBox* chkColorPrint = nullptr;
    QCheckBox* chkSnapMouse = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The generator of list entry `index`: made the one in use, or refused with a message
    // and the list put back on the generator in use.
    void ChooseGenerator(int index);
    // "Seed RNG now".
    void SeedNow();

    ConfigureHost& host_;
    QButtonGroup* fontSize_ = nullptr;
    QButtonGroup* seed_ = nullptr;
    std::function<void()> onFontSize_;
    bool choosingGenerator_ = false;
};

}  // namespace kv
