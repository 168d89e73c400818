// The small controls of the main table window over its table picture and what the mouse
// does with them: the bet info tip (picTip), the key-in bet box (txtEnterBet), the
// recorder badge (picRecorder), the status boxes' clicks and the drags of the table, of a
// bet picked up with Alt and of a status box. picTable hands its mouse events here; the
// game logic is in table/table_mouse.h, table/table_drops.h and table/info_tip.h.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "table/info_tip.h"
#include "table/table_mouse.h"

namespace kv {

class frmCrapTable;
class TablePictureWidget;
struct TableView;

// picTip: a yellow label that takes no mouse input, so the table beneath gets the clicks
// and moves over it.
class InfoTipLabel : public QWidget {
public:
    explicit InfoTipLabel(QWidget* parent);
    // Sizes, places and shows the tip (the first line after one space).
    void ShowTip(const InfoTipContent& tip);
    const QStringList& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};

// picRecorder: shows the recorder badge picture; a left click stops the roll file
// activity.
class RecorderBadge : public QWidget {
public:
    explicit RecorderBadge(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class TableControls : public QObject {
    Q_OBJECT
public:
    TableControls(frmCrapTable& window, TablePictureWidget& picTable, TableView& view,
                  TableMouseState& mouse);
    ~TableControls() override;

    QLineEdit* txtEnterBet = nullptr;
    InfoTipLabel* picTip = nullptr;
    RecorderBadge* picRecorder = nullptr;
    QTimer tmrInfoTip;  // 50 ms, running from the start

    // picTable's mouse (picture pixels), routed to the status box under it or the table.
    void MouseMove(double x, double y);
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(double x, double y);

    void tmrInfoTip_Timer();
    // Selects the key-in box's whole text.
    void txtEnterBet_GotFocus();
    // Gives the key-in box the focus (when it is shown) and selects its text.
    void FocusKeyInBox();
    // The key-in box and the recorder badge follow the game (after the table is composed).
    void SyncControls();
    // The seat of the status box shown on top at a picture point; 0 for none.
    int StatusBoxAt(double x, double y) const;
    // Whether a drag (of the table, a bet or a status box) waits for its drop.
    bool Dragging() const { return drag_ != Drag::None; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Table, Bet, StatusBox };

    void Hover(double x, double y);
    void StatusBoxDown(int seat, int button, double x, double y);
    void BeginDrag(Drag kind);
    void EndDrag();
    bool KeyInBoxKey(QKeyEvent* event);
    void FitKeyInBox();
    void SyncMenuChecks();

    frmCrapTable& window_;
    TablePictureWidget& picTable_;
    TableView& view_;
    TableMouseState& mouse_;
    Drag drag_ = Drag::None;
    int draggedBox_ = 0;  // picStatus(1).Tag: the seat of the status box being dragged
    // The point of the last hover: a press elsewhere (the pointer moved while a modal
    // window or a menu had the mouse) reads the map there first.
    bool hovered_ = false;
    double hoverX_ = 0, hoverY_ = 0;
};

}  // namespace kv
