// frmHotKeys: the list of hot keys. A grid of three columns (key, auto-bet file, short
// description) drawn by the window itself, over an entry row in which a new hot key is put
// together and then inserted at the row the user clicks (the pending add). Rows are
// selected like list lines, dragged to a new place, and cut, copied, pasted, deleted and
// printed through the menus. The editing rules live in core (autobet/hot_key_grid.h).
#pragma once

#include <QPointer>

#include <array>

#include "autobet/hot_key_grid.h"
#include "logs/log_window_base.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kv {

class HotKeyGridWidget;

class frmHotKeys : public LogWindowBase {
    Q_OBJECT
public:
    explicit frmHotKeys(QWidget* owner = nullptr);
    ~frmHotKeys() override;

    // Builds the window's texts, key list, fonts and layout; run again on the open window
    // after a change of language or colours.
    void Form_Load();
    void Form_Resize() override;
    void ReloadWindow() override { Form_Load(); }
    // Repaints the focus row without its box.
    void RemoveHKFocusBox();

    // Controls, by their names.
    QWidget* picHotKeys = nullptr;  // the grid surface (a HotKeyGridWidget)
    QScrollBar* vsbHotKeys = nullptr;
    std::array<QLabel*, 3> lblTitle{};
    QComboBox* cmbKey = nullptr;
    QLineEdit* txtAutoBetFile = nullptr;
    QLineEdit* txtDescription = nullptr;
    QPushButton* cmdAddHotKey = nullptr;
    QPushButton* cmdSelectAutoBetFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr,
            *mnuSelectAll = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuHelp = nullptr;

    // The commands.
    void cmdAddHotKey_Click();
    void SelectAutoBetFile(bool fixedFirstType);
    enum class EditOp { Cut, Copy, Paste, Delete, SelectAll };
    void EditCommand(EditOp op);
    void mnuEdit_Open();
    void mnuPrint_Click();
    void mnuHelp_Click();

    // The grid's events.
    void GridMouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void GridMouseMove(QPointF at, Qt::MouseButtons buttons);
    void GridMouseUp(QPointF at);
    void GridKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void GridDoubleClick();
    void GridFocusChanged(bool in);
    void PaintGrid(QPainter& painter);

    bool AddPending() const { return addPending_; }
    bool Dragging() const { return dragging_; }
    void CancelAdd();
    const HotKeyGrid& Grid() const { return grid_; }
    int RowHeight() const { return rowHeight_; }
    // The grid's inner width without the scroll bar.
    int GridRowWidth() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetCaptions();
    void ShowEntryRow(bool pending);
    void SetScroll(const HotKeyScroll& scroll);
    HotKeyScroll Scroll() const;
    void AfterRemoval();
    void PutOnClipboard(const std::string& text);
    void LoadFocusRowIntoEntry();
    void ScrollWhileDragging(QPointF at);
    void DrawHotKeyRow(QPainter& painter, int position);
    bool GridActive() const;
    QWidget* ActiveControl() const;

    HotKeyGrid grid_;
    int rowHeight_ = 15;
    bool addPending_ = false;
    bool dragging_ = false;
    bool pressed_ = false;
    QPointF lastDragPoint_;
    QTimer* dragScroll_ = nullptr;
};

// The open window, or null.
frmHotKeys* HotKeysWindow();
// Opens the window (or brings the open one forward, restoring it when minimised).
frmHotKeys* ShowHotKeys(QWidget* owner);

}  // namespace kv
