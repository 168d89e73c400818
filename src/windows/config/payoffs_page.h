// The Payoffs tab (picPayoffs): the bet payoff grid (122 rows, 21 in view, scrolled by
// vsbPayoffs) and the Field grid side by side, the one editor box txtPayoffs that stands
// over the chosen cell, the arrow and page keys that move it, and the page's Options
// menu with the default payoffs and the thirteen Field presets.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

#include "config/cell_editor.h"
#include "config/payoff_grid.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;

namespace kv {

class ConfigureHost;
class PayoffsPage;

// The first column of both payoff grids at a font size, pixels: " Don't Pass/Come (c.o.) "
// in the grids' bold font. The advantage table's "Bet" column is as wide.
int PayoffBetColumnWidth(double points);

// A grid picture with its persistent image; presses and keys go to the page.
class PayoffGridPicture : public QWidget {
public:
    PayoffGridPicture(PayoffsPage& page, QWidget* parent);
    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PayoffsPage& page_;
};

class PayoffsPage : public QWidget {
public:
    PayoffsPage(QWidget* parent, ConfigureHost& host);
    ~PayoffsPage() override;

    // The layout: row height, column edges, the grids, labels and the editor's place.
    void SetSizes();
    // The window's load: the row table, the scroll position and the editor's cell.
    void Fill();
    // Draws the visible rows of the bet grid, and the Field grid.
    void DrawBetPayoffs();
    void DrawFieldPayoffs();
    // Puts the edited cell's value into the editor, and moves the editor onto its cell.
    void LoadPayoffEditor();
    void PlacePayoffEditor();
    // Chooses the cell under a point of the page (pixels), committing the old entry.
    void MouseDownAt(double x, double y);
    // The arrow and page keys; true when the key was one of them.
    bool EditorKeyDown(int key);
    // A key typed into the editor (Enter commits); true when it is consumed.
    bool EditorKeyPress(int key);
    // Commits the editor's entry (as Enter does).
    void CommitEntry();
    // Scrolls the bet grid (ignored for the Field grid) and opens the editor on the
    // amount cell of `row`, as a click would.
    void SelectCell(bool fieldGrid, int scroll, int row);
    // The Options menu's commands.
    void RestoreDefaultPayoffsClick();
    void FieldPresetClick(int preset);

    // The row the editor's tag names.
    int TagRow() const;
    // The line the editor's cell belongs to.
    PayoffLine EditedLine() const;
    // The editing column's cell (1 amount, 2 word, 3 stake).
    static int CellOf(int column) { return (column - 1) % 3 + 1; }

    std::vector<PayoffGridRow> PayoffGridRows;
    PayoffGridPicture* picBetPayoffs = nullptr;
    PayoffGridPicture* picFieldPayoffs = nullptr;
    QScrollBar* vsbPayoffs = nullptr;
    CellEditor* txtPayoffs = nullptr;
    QLabel *lblBet = nullptr, *lblBetPayoff = nullptr, *lblField = nullptr,
           *lblFieldPayoff = nullptr;
    QMenu* mnuOptionsPayoffs = nullptr;
    QAction* mnuRestoreDefaultPayoffs = nullptr;
    std::array<QAction*, kFieldPresetCount> mnuSetSuperField{};
    std::array<int, 4> PayoffColumnEdges{};  // 1 to 3
    std::array<int, 7> PayoffColumnLeft{};   // 1 to 6
    int RowHeight = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The load's step for the editor's cell: the stored column and row made valid, and
    // the editor's tag set to the row it edits.
    void TakeEditedCell();
    // EditorKeyPress without its guard.
    bool KeyPress(int key);
    void DrawGrid(PayoffGridPicture& grid, int firstRow, bool fieldGrid);
    void ScrollChanged(int value);
    void ColourEditor();
    // Presses on the cell of `column` at visible row `visibleRow` (1 to 21).
    void PressCell(int column, int visibleRow);

    ConfigureHost& host_;
    int shownScroll_ = 1;     // the bar's value, as last shown
    double fontPoints_ = 11;  // the base font size the layout was made for
    bool unshown_ = false;    // the editor's cell holds an amount it could not show
};

}  // namespace kv
