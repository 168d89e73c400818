// frmCheckStacks: one seat's hundred check stacks as a grid of number, value and name,
// edited in place by a box that lies over one cell; the Edit menu on the desktop
// clipboard with undo and redo, the zero values and grid font options, the panel that
// chooses the four stacks shown at the rail, and the printout. Several at once.
#pragma once

#include <QImage>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "stats/check_stacks_editor.h"
#include "stats/stats_controls.h"
#include "stats/stats_window.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kv {

class AmountEdit;

// The in-place editor: the window sees its keys first.
class CheckStackEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CheckStackEdit(QWidget* parent);
    // A key of the editor's own table (moves); true when it consumed the key.
    std::function<bool(QKeyEvent*)> keyDown;
    // A character key; false when the filter refuses it.
    std::function<bool(QKeyEvent*)> keyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

class frmCheckStacks : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmCheckStacks(QWidget* owner = nullptr);

    int LineHeight = 0;
    int CSPlayer = 0;
    int CSFontSize = 0;
    std::int32_t CSItalic = 0, CSBold = 0, CSShowZero = 0;  // -1 true, 0 false
    bool CSLoading = false;
    bool LoadingCell = false;
    bool KeyTyped = false;
    CheckStacksUndo Undo;

    void Form_Load();
    // OpenWindow: after a roll or a stack change the grid is drawn again; a change of
    // language, colours or game reloads.
    void ReloadWindow() override;
    void ExchangeSeats(int a, int b) override;

    // Draws the grid from the game state, puts the editor box on its row and reloads it.
    void ShowCheckStacks();
    // The next ShowCheckStacks draws every row again.
    void ForgetDrawnGrid();
    // Loads the edited cell into the editor box.
    void LoadTxtCheckStack();
    void SaveUndo(bool init);

    // The stack under the editor box (its tag).
    int EditStack() const;
    bool EditingName() const;
    // Chooses the cell at a point of the grid (the mouse, and the keys that move).
    void ChooseCell(int x, int y);
    // The first stack shown.
    int FirstStack() const;

    // Commands.
    void PlayerClick();
    void UndoCommand();
    void RedoCommand();
    void CutCommand();
    void CopyCommand();
    void PasteCommand();
    void DeleteCommand();
    void DeleteAllCommand(CheckStacksDeleteKind kind);
    void DisplayZeroCommand();
    void FontStyleCommand(bool italic);
    void FontSizeCommand(int index);
    void OpenSetStacks();
    void AcceptSetStacks();
    void CancelSetStacks();
    void PrintCommand();
    // Enables the Edit menu's items as the player and the undo history allow.
    void EnableEditItems();

    QComboBox* cmbPlayer;
    QLabel *lblNum, *lblValue, *lblName;
    StatsSurface* picCheckStacks;
    QScrollBar* vsbCheckStacks;
    CheckStackEdit* txtCheckStack;
    QFrame* picSetStacks;
    std::array<QLabel*, 5> lblSetCheckstacks{};
    std::array<AmountEdit*, 4> txtStackNum{};
    QPushButton *cmdOK, *cmdCancel;
    QMenu *mnuEdit, *mnuOptions, *mnuFont;
    QAction *mnuNew, *mnuUndo, *mnuRedo, *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuDeleteAll,
        *mnuDeleteAllValues, *mnuDeleteAllNames, *mnuDisplayZero, *mnuSetStacks, *mnuFontItalic,
        *mnuFontBold, *mnuPrint, *mnuHelp;
    std::array<QAction*, 3> mnuFontSize{};
    // The grid's place in the window and its font.
    QRect buildRect;
    QFont buildFont;

protected:
    void ShowNewState() override { ShowCheckStacks(); }
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadCaptions();
    void LayoutSetStacksPanel();
    void CentreSetStacksPanel();
    void TextChanged();
    // Lets pending events run once; false when the window went meanwhile.
    bool YieldOnce();
    bool EditorKeyDown(QKeyEvent* event);
    bool EditorKeyPress(QKeyEvent* event);
    bool FontKey(const QKeyEvent* event);
    void RestoreShown();
    void SetFirstStack(int first);
    void ApplyBuildFont();
    // Every open check stacks window drawn again.
    static void ShowAllCheckStacks();
    int ValueLeft() const;
    int NameLeft() const;
    // The grid's texts, measured and laid out once: every key redraws every window.
    TextCache gridTexts_;
    // What the grid picture shows: its frame and the rows drawn.
    struct GridFrame {
        int width = 0, height = 0, lineHeight = 0, valueLeft = 0, nameLeft = 0, numberWidth = 0,
            seat = -1, first = -1;
        std::int32_t negative = 0;
        QString font;
        friend bool operator==(const GridFrame&, const GridFrame&) = default;
    };
    GridFrame drawnFrame_;
    std::vector<CheckStackRow> drawnRows_;
};

}  // namespace kv
