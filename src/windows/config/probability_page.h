// The Probability tab (picProbability): the loaded-dice table as a grid of totals,
// combinations and die faces in four display modes, the cell editor txtPercent with its
// locks and arrow keys, Unlock All, the Active switch, the dice mode and file name
// labels, the shooter's-effectiveness panels, and the File menu (New, Open, Save,
// Save As, Print).
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <string>

#include "config/cell_editor.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kv {

class AmountEdit;
class ConfigureHost;
struct PageMetrics;

class ProbabilityPage : public QWidget {
public:
    ProbabilityPage(QWidget* parent, ConfigureHost& host);
    ~ProbabilityPage() override;

    // The layout for the base font size: the grid's geometry, the controls, the axis
    // panels, then the headings, the cells and the selected cell again.
    void SetSizes(const PageMetrics& metrics);
    // The window's load: the file name, the dice mode, N, the Active button, the mode.
    void Fill();
    void DrawProbabilityHeadings();
    void DrawProbabilityCells();
    void DrawProbabilityCell(int column, int row);
    void LoadProbabilityEditor(int column, int row);
    // Hit-tests a point of the page and selects that cell (button 2 also toggles its lock).
    void SelectProbabilityCell(int button, double x, double y);
    // Selects a cell as a press one pixel inside its value part does.
    void PressCell(int column, int row, int button = 0);
    // The editor's keys: "L", the arrows (true when handled), and typed keys (true when
    // consumed).
    bool EditorKeyDown(int key);
    bool EditorKeyPress(int key);
    // Commits the typed entry to the selected cell.
    void CommitEntry();
    void ToggleLock();
    void UnlockAllClick();
    void ActiveClick();
    void DisplayModeClick(int index);
    void RollsOutOfEnter();
    // The File menu and the axis command.
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    void PrintClick();
    void AxesClick();
    void AxisAcceptClick();
    // The file name label shows the file name part of a path.
    void SetFileNameCaption(const std::string& path);
    void ShowDiceMode();

    // Geometry of the grid, pixels.
    int ProbCellHeight = 14, ProbCellWidth = 60, ProbLabelWidth = 20, ProbGridTop = 30,
        ProbDieRowsTop = 300;
    int GridLeft() const;
    int CellLeft(int column) const { return GridLeft() + (ProbCellWidth + 2) * (column - 1); }
    int RowTop(int row) const;

    QImage image;
    CellEditor* txtPercent = nullptr;
    std::array<QRadioButton*, 4> optProbability{};
    AmountEdit* txtRollsOutOf = nullptr;
    QPushButton* cmdUnLock = nullptr;
    QPushButton* cmdProbabilityActive = nullptr;
    QLabel* lblPercentageDice = nullptr;
    QLabel* lblPrbFileName = nullptr;
    QMenu* mnuFile = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr,
            *mnuPrint = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuAxes = nullptr;
    QWidget *picAxisDie1 = nullptr, *picAxis = nullptr, *picAxisDie2 = nullptr;
    AmountEdit *txtDie1SE = nullptr, *txtDie2SE = nullptr;
    std::array<QRadioButton*, 3> optDie1Axis{}, optDie2Axis{};
    QPushButton *cmdAxisOK = nullptr, *cmdAxisCancel = nullptr;
    bool loading = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A new background clears the kept picture to it, as setting a picture's
    // background does; whoever changed it draws the grid again.
    void changeEvent(QEvent* event) override;

private:
    QColor imageBack_;  // the colour the kept picture was cleared to
    void LayOutAxisPanels(const PageMetrics& metrics);
    QWidget* AxisPanel(const QString& die, AmountEdit*& box, std::array<QRadioButton*, 3>& axes);
    bool Selected() const;
    bool dontDraw_ = false;
    double fontPoints_ = 11;  // the base font size the layout was made for
    ConfigureHost& host_;
};

}  // namespace kv
