// frmSessions: one player's sessions log as a histogram or a data list of one chosen
// figure, with its statistics, the range sliders and bound boxes, and the log's file
// commands and reports.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <string>

#include "logs/log_window_base.h"
#include "logs/sessions_controls.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollBar;

namespace kv {

class frmSessions : public LogWindowBase {
    Q_OBJECT
public:
    explicit frmSessions(QWidget* owner = nullptr);
    ~frmSessions() override;

    void Form_Load();
    void Form_Resize() override;
    void GetNumSessionsSetScrollBar();
    void Find(int searchDirection);
    void PlaceSlider(int index, float x);
    void UpdateSessionsLog(bool clearCounts);
    void DrawSessionsHistogram();
    void ShowSessionsRawData();

    void RefreshWindow() override {}
    // The shown player's log path changed elsewhere (the file dialog): caption and figures anew.
    void ShownLogChanged();
    void ReloadWindow() override { Form_Load(); }

    // Controls, by their names.
    QComboBox* cmbPlayer = nullptr;
    QComboBox* cmbStat = nullptr;
    std::array<QLabel*, 4> Label1{}, lblSessions{}, lblSessionsPct{};
    std::array<QLabel*, 11> lblRaw{};
    std::array<QLabel*, 15> lblStatName{};
    std::array<QLabel*, 17> lblCurrent{};
    std::array<QCheckBox*, 3> chkInclude{};
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optDisplay{};
    QWidget* picHistogram = nullptr;
    QWidget* picMeanPointer = nullptr;
    QWidget* picSliders = nullptr;
    QLabel* lblHighGames = nullptr;
    QLabel* lblZero = nullptr;
    QLabel* lblVertAxis = nullptr;
    QWidget* picRaw = nullptr;
    QScrollBar* vsbRaw = nullptr;
    std::array<QLineEdit*, 2> txtValueCount{}, txtSDCount{};

    QMenu* mnuFile = nullptr;
    QAction *mnuNew = nullptr, *mnuNewAll = nullptr, *mnuOpen = nullptr, *mnuSaveAs = nullptr,
            *mnuPrint = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction *mnuSetBreakPoint = nullptr, *mnuDeleteAll = nullptr, *mnuDelete = nullptr,
            *mnuFind = nullptr, *mnuFindNext = nullptr, *mnuFindPrevious = nullptr;
    QMenu* mnuSetGraphBarWidth = nullptr;
    std::array<QAction*, 5> mnuGraphBarWidth{};  // 1 to 4
    QAction* mnuHelp = nullptr;

    // Commands.
    void mnuNew_Click();
    void mnuNewAll_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuDelete_Click();
    void mnuDeleteAll_Click();
    void mnuSetBreakPoint_Click();
    void mnuGraphBarWidth_Click(int index);
    void mnuFind_Click();
    void optDisplay_Click(int index);
    // The histogram pointer (mouse or keyboard) and the arrows.
    void HistogramPointer(int button, int shift, double x, bool keyboard);
    void HistogramArrow(bool left, int shift);

    const QImage& HistogramPicture() const { return histogram_; }
    const QImage& PointerPicture() const { return pointer_; }
    const QImage& SlidersPicture() const { return sliders_; }
    const QImage& RawPicture() const { return raw_; }
    int ActiveSlider() const { return activeSlider_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void LoadCaptions();
    void LayoutOnLoad();
    void ChoosePlayer();
    void ChooseStat();
    void IncludeClicked(int index);
    void ApplyColours();
    void ScrollChanged(int value);
    void BoundKey(QLineEdit* box, QLineEdit* partner);
    void ShowCaptionForSeat(int seat);
    bool SaveAsForSeat(int seat);
    bool FileCommandsWait() const;
    SessionsFilter Filter() const;
    PointerCaptions Captions() const;
    void ApplyPointer(const PointerOutcome& out);
    int RowPitch() const;

    QImage histogram_, pointer_, sliders_, raw_, background_;
    bool loading_ = false;
    bool scrollBusy_ = false;
    int activeSlider_ = 0;
    int focusedInclude_ = -1;  // the include box with the focus frame, -1 none
    std::string searchText_;
    int h_ = 15;  // the height of a blank in the window font
};

frmSessions* SessionsWindow();
frmSessions* ShowSessionsLog(QWidget* owner);
void InstallSessionsWindow();

}  // namespace kv
