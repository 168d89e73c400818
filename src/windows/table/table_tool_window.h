// frmMove, the small "Table" tool window: nine buttons in a 3 x 3 grid that zoom, move,
// rotate and centre the table. Shift and Ctrl held at the click choose the command's mode
// (1 with Shift, plus 2 with Ctrl); every key pressed in the window goes on to the table.
#pragma once

#include <QWidget>

#include <array>

#include "table/table_view.h"
#include "table/tool_icons.h"

class QToolButton;

namespace kv {

// What the tool window needs of the main window.
class TableToolHost {
public:
    virtual ~TableToolHost() = default;
    // The client area and the docked status boxes, for the view commands.
    virtual TableWindowArea ViewArea() const = 0;
    // "&Auto-size/center" and "&Zoom/rotate/move" checks.
    virtual void SetAutoSizeChecked(bool checked) = 0;
    virtual void SetMoveMenuChecked(bool checked) = 0;
    // DrawTable.
    virtual void RedrawTable() = 0;
    // Form_KeyDown of the table: the key and the shift state (1 Shift, 2 Ctrl, 4 Alt).
    virtual void TableKeyDown(int key, int shift) = 0;
    // Gives the focus back to the main window.
    virtual void FocusTable() = 0;
};

// A button's command with the click's mode, by the tool window's rules: while the table
// is stopped only the bankroll-limit message; else "&Auto-size/center" unchecked, the
// view command, the table redrawn and the game marked changed (zooming past a width
// limit with mode 0 changes, redraws and marks nothing more).
void RunTableToolCommand(TableToolHost& host, TableToolCommand command, int mode);

class frmMove : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 26;

    explicit frmMove(TableToolHost& host, QWidget* owner = nullptr);
    ~frmMove() override;

    QToolButton* button(TableToolCommand command) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StorePlace();

    TableToolHost& host_;
    std::array<QToolButton*, 9> buttons_{};
    Qt::KeyboardModifiers clickModifiers_;
    bool unloaded_ = false;
};

}  // namespace kv
