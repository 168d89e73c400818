// frmDiceRollFiles: the dice roll files window. The list of the open file's rolls on the
// left (picDiceRolls with its scroll bar), and on the right the counters, the recorder
// keys, the roll pad and the output options, with the pop-up file button below them.
// The commands behind it live in core (rollfiles/); the window shows their state.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>

#include "ports/window_registry.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_list.h"
#include "ui/paced_refresh.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kv {

class RollListWidget;
class RecorderKeyWidget;
class SideArrowWidget;

class frmDiceRollFiles : public QMainWindow, public OpenWindow {
    Q_OBJECT
public:
    explicit frmDiceRollFiles(QWidget* owner = nullptr);
    ~frmDiceRollFiles() override;

    // The public members the rest of the program calls.
    void Form_Load();
    void Form_Resize();
    void DrawRecorderKeys();
    void picDiceRolls_Paint();
    void SetRollButtonColors();
    void mnuFontSize_Click(int index);
    void SetHiLite();
    // The counters and the list as the view says: at once, or while Hyper-Drive rolls at
    // the screen's next frame (the view itself follows every roll).
    void ShowView() { view_.Refresh(); }

    void RefreshWindow() override;
    void ComposeWindow() override { view_.ComposeNow(); }
    void ReloadWindow() override;

    // The list image as last drawn (tests look at it).
    const QImage& ListPicture() const { return listPicture_; }
    RollListGeometry ListGeometry() const;

    // Controls, by their names.
    QWidget* picDiceRolls = nullptr;  // the list surface (a RollListWidget)
    QScrollBar* vsbDiceRolls = nullptr;
    std::array<QLabel*, 4> lblTitle{};
    QGroupBox* frameRolls = nullptr;
    QLabel *lblTotalNum = nullptr, *lblTotalNumRolls = nullptr, *lblSelected = nullptr,
           *lblNumRollsSelected = nullptr, *lblLastRoll = nullptr, *lblLastRollNum = nullptr,
           *lblNextRoll = nullptr;
    QLineEdit* txtNextRollNum = nullptr;
    QGroupBox* frameRecorder = nullptr;
    std::array<RecorderKeyWidget*, 3> picRecorder{};
    std::array<QPushButton*, 3> cmdAltKeys{};
    QGroupBox* frameRecordRolls = nullptr;
    std::array<QPushButton*, 36> cmdRollNumbers{};
    QPushButton* cmdRandomNum = nullptr;
    std::array<QRadioButton*, 2> optInsertRolls{};
    QGroupBox* frameOutput = nullptr;
    QLabel *lblFormat = nullptr, *lblFontSize = nullptr;
    QLineEdit *txtDiceRollOutputFormat = nullptr, *txtPrintFontSize = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPopupFile = nullptr;
    std::array<SideArrowWidget*, 3> picSideArrow{};

    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuDisplay = nullptr, *mnuHighlight = nullptr;
    QAction *mnuNewOpen = nullptr, *mnuPopup = nullptr, *mnuClose = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr,
            *mnuSelectAll = nullptr;
    QMenu *mnuCopyTo = nullptr, *mnuPasteFrom = nullptr;
    QAction *mnuCopyToRollFile = nullptr, *mnuCopyToTextFile = nullptr,
            *mnuPasteFromRollFile = nullptr, *mnuPasteFromTextFile = nullptr;
    QAction *mnuBasic = nullptr, *mnuMultiColumn = nullptr, *mnuDisplayRollNums = nullptr,
            *mnuDisplayIndividualDice = nullptr, *mnuDisplayDiceTotal = nullptr,
            *mnuHideNextRolls = nullptr;
    QMenu *mnuRollListFont = nullptr, *mnuAutoScr = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    std::array<QAction*, 4> mnuAutoScroll{};
    QAction *mnuColors = nullptr, *mnuClearAll = nullptr, *mnuHighliteAll = nullptr;
    QMenu* mnuDiceTotal = nullptr;
    std::array<QAction*, 11> mnuAll{};
    std::array<QMenu*, 6> mnuDie1{};
    std::array<std::array<QAction*, 6>, 6> mnuPip{};  // [die 1 - 1][die 2 - 1]
    QAction* mnuHelp = nullptr;

    // The commands (also reached through their menu items and keys).
    void mnuNewOpen_Click();
    void mnuPopup_Click();
    void mnuEdit_Click();
    void RecorderKeyDown(int index);
    void ListKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ListMouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ConfirmNextRoll();
    void ShowDisplayChecks();
    void ShowHighlightChecks();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void SetCaptions();
    void LayoutPanels();
    void Form_Deactivate();
    // The window's own keys, seen before the control with the focus; true when used.
    bool WindowKey(QKeyEvent* event);
    // Keeps the window's own keys from the shortcuts of its controls and menus.
    static bool ClaimWindowKey(QEvent* event);
    void DrawList();
    // Shows the counters and draws the list.
    void ComposeView();
    void EditCommand(int which);
    // Enables the Edit menu's items as given, and keeps that as their last enabling.
    void EnableEditItems(const EditMenuState& enabling);
    void ExchangeCommand(int which);
    void Highlight(int d1, int d2, bool on);
    void ApplyListFont();

    QImage listPicture_;
    int lineHeight_ = 16;
    int columnWidth_ = 60;
    int numberWidth_ = 60;
    int titleWidth_[4] = {};
    int margin_ = 16;
    int th_ = 16;
    bool resizing_ = false;
    bool loading_ = false;
    bool scrolling_ = false;
    // What the Edit menu's items showed when it last opened (all enabled, as built, until
    // it first opens without a stop question).
    EditMenuState editEnabling_{true, true, true, true, true, true, true};
    PacedRefresh view_{[this] { ComposeView(); }};
    WindowRegistry::Registration registration_;
};

// The open window, or null.
frmDiceRollFiles* DiceRollFilesWindow();
// Opens the window (or brings the open one forward).
frmDiceRollFiles* ShowDiceRollFiles(QWidget* owner);
// Closes it (the F8 toggle of the table window).
void HideDiceRollFiles();
// Points the commands of dice roll files and their window calls at this window.
void InstallDiceRollFilesWindow();

}  // namespace kv
