// frmAutoPlay: the Auto-Play window. It edits the automatic play settings of every
// player chosen in its player list, shows the first chosen player's settings and marks
// in colour the settings in which the chosen players differ. It holds no settings of
// its own: every command writes the game state at once.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/autoplay_layout.h"
#include "autoplay/autoplay_rules.h"
#include "autoplay/autoplay_view.h"
#include "ports/window_registry.h"
#include "ui/paced_refresh.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv {

// A check box whose caption wraps onto a second line inside the box, as the window's
// two-line switches need.
class AutoPlaySwitchBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    // The caption's room and whether the wrapped caption fits in it.
    QRect CaptionRect() const;
    bool CaptionFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A bias box: asks before its list drops down.
class AutoPlayBiasBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> beforeDropDown;  // false keeps the list closed
    void showPopup() override;
};

class frmAutoPlay : public QMainWindow, public OpenWindow {
public:
    explicit frmAutoPlay(QWidget* owner = nullptr);
    ~frmAutoPlay() override;

    // The public operations of the window.
    void SetSelectedPlayersLabel();
    void cmdMathOperator_Click(int index);  // 9 or 10
    void cmdUnits_Click(int index);         // 9 or 10
    void lstPlayer_MouseUp();
    void Form_Load();
    // ShowAutoPlayData on this window: every control in line with the chosen players.
    void ShowAutoPlayData();
    void ShowMathOperatorCaption(int index);
    void ShowUnitsCaption(int index);
    void SetTxtModifyColor(int index);  // 9 to 12

    // OpenWindow: the refresh after a roll (ShowAutoPlayData, at the screen's next frame
    // while Hyper-Drive rolls), the load by name.
    void RefreshWindow() override { refresh_.Refresh(); }
    void ComposeWindow() override { refresh_.ComposeNow(); }
    void ReloadWindow() override { Form_Load(); }

    // The seats of the chosen entries of the player list, from the top.
    std::vector<int> ChosenSeats() const;
    // The code an operator or units button holds (its tag).
    int OperatorTag(int index) const { return operatorTag_[Row(index)]; }
    int UnitsTag(int index) const { return unitsTag_[Row(index)]; }
    const AutoPlayLayout& Layout() const { return layout_; }
    QWidget* Client() const { return client_; }

    QLabel* lblPlayer = nullptr;
    QListWidget* lstPlayer = nullptr;
    std::array<AutoPlaySwitchBox*, kAutoPlaySwitches> chkSwitch{};  // take, lay, down, pass
    QLabel* lblHandleWin = nullptr;
    QLabel* lblHandleLose = nullptr;
    QLabel* lblWOC = nullptr;
    QLabel* lblAdjust = nullptr;
    QFrame* picHandleWinningBets = nullptr;
    QFrame* picHandleLosingBets = nullptr;
    QFrame* picWorkOnComeout = nullptr;
    QFrame* picAutoAdjust = nullptr;
    std::array<QRadioButton*, 8> optHandleWinningBets{};
    std::array<QRadioButton*, 8> optHandleLosingBets{};
    std::array<QRadioButton*, 3> optAutoAdjustBetAmounts{};
    std::array<QPushButton*, 2> cmdMathOperator{};            // rows 9 and 10
    std::array<QPushButton*, 2> cmdUnits{};                   // rows 9 and 10
    std::array<QLineEdit*, 4> txtModifyAmount{};              // rows 9 to 12
    std::array<AutoPlayBiasBox*, kAutoPlayBiases> cmbBias{};  // Lay, Place, Do, Don't
    QListWidget* lstWorkOnComeOut = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdDefault = nullptr;
    QAction* mnuHelp = nullptr;

    // The option group of a code: its option buttons.
    std::vector<QRadioButton*> Options(AutoPlayGroup group) const;

    // Stores the window's place (the deactivation, and the unload first).
    void Form_Deactivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static std::size_t Row(int index) { return index == 10 || index == 12 ? 1 : 0; }
    void Build();
    void LoadCaptions();
    void ApplyColours();
    void ApplyFonts();
    void ApplyLayout(bool firstLoad, int playerEntries);
    void FillBiasBoxes();
    void FillWorkingList();
    void FillPlayerList();
    void PlaceOnScreen();

    // The commands.
    bool Interlocks();
    void SwitchCommand(int which);
    void OptionCommand(AutoPlayGroup group, int code);
    bool OptionEvent(AutoPlayGroup group, int code, QEvent* event);
    void BiasCommand(int which, int index);
    void AmountCommand(int index);
    void WorkingCommand(WorkingChange change);
    void WorkingDoubleClick();
    void WorkingClosingSteps();
    std::vector<int> ChosenWorkingBets() const;
    // Sets the text of a working-list entry and keeps it beside the list.
    void SetWorkingText(int row, std::string text);

    // The refresh's steps.
    void ShowRow(int row, const AutoPlayView::Row& view);
    void ShowAmount(int row, const AutoPlayView::Row& view);

    QWidget* client_ = nullptr;
    AutoPlayLayout layout_;
    AutoPlayView view_;
    std::vector<std::string> workingTexts_;  // the working list's texts, in its order
    std::array<int, 2> operatorTag_{};
    std::array<int, 2> unitsTag_{};
    bool loading_ = false;     // a load runs (it lets events run once)
    bool refreshing_ = false;  // the refresh runs; a command it sets off does not refresh again
    bool closed_ = false;
    PacedRefresh refresh_{[this] { ShowAutoPlayData(); }};
    WindowRegistry::Registration registration_;
};

// The open Auto-Play window, or null.
frmAutoPlay* AutoPlayWindow();
// The Action menu's Auto-Play command (F3): opens the window, or restores it when it
// is minimised and brings it forward; with `owned` it is kept in front of `owner` (the
// table window).
frmAutoPlay* ShowAutoPlayWindow(QWidget* owner, bool owned);

}  // namespace kv
