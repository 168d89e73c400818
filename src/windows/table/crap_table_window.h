// frmCrapTable: the main table window.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "table/table_mouse.h"

class QAction;
class QMenu;
class QSessionManager;

namespace kv {

class TableControls;
struct TablePictures;
struct TableView;

// picTable: shows the visible table picture and the status boxes over it, and hands its
// mouse events to the window.
class TablePictureWidget : public QWidget {
    Q_OBJECT
public:
    TablePictureWidget(TableView& view, QWidget* parent);

signals:
    void mouseMoved(double x, double y);
    void mousePressed(int button, int shift, double x, double y);
    void mouseReleased(double x, double y);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TableView& view_;
};

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
    ~frmCrapTable() override;

    // picTableBuild, picTableHotspots, picTable and the hidden sprite pictures.
    TablePictures& tablePictures() { return *tablePictures_; }
    TableView& tableView() { return *view_; }
    TablePictureWidget* picTable() { return picTable_; }
    const TableMouseState& mouseState() const { return mouse_; }
    // picTip, txtEnterBet, picRecorder, the status boxes' mouse and the drags.
    TableControls& controls() { return *controls_; }
    // A menu item by its control name (and element of a control array); null if none.
    QAction* menuItem(const std::string& name, int index = -1) const;
    // The menu captions in a language.
    void SetMenuCaptions(int language);
    // tmrResize_Timer: sizes the pictures, sets the caption, fits and draws the table and
    // arranges the status boxes; after Open they keep the places the game file gave them.
    void Relayout(bool arrangeStatusBoxes = true);
    // The window's resize handling: the game has changed when the window has left its
    // place or size, and the re-layout is put off until 200 ms after the last resize.
    void FormResize();
    // The exit sequence: stops a run, runs the save prompts and the closing steps. False
    // when the program goes on (a No to stopping the run, Cancel at a prompt).
    bool QueryUnload(bool interactive = true);

    // The status-box placement (0 to 4) and size (0 to 3) items of the Players menu.
    void mnuStatusView_Click(int Index);
    void mnuStatusboxSize_Click(int Index);
    // The keyboard handler of the table window and its tool windows: a virtual key code
    // and the modifier set (1 Shift, 2 Ctrl, 4 Alt); arrow keys may come back turned.
    void Form_KeyDown(int& keyCode, int& shift);
    // A Qt key for the handler; source is the window it was pressed in (a KeyWindow).
    void QtKeyDown(int qtKey, Qt::KeyboardModifiers modifiers, int source);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildPlayersMenu();  // crap_table_players.cpp
    void ShowStatusChecks();  // the status-box items' check marks from the game state
    void InstallRollServices();
    void RollCommand();
    void MenuClick(const std::string& item, int index);
    void InstallKeyboard();
    void RemoveKeyboard();
    // The life cycle (crap_table_life.cpp): the Game menu's file commands, activation,
    // the end of the desktop session and the unloading of the program's windows.
    void InstallLifeCycle();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void SessionEnding(QSessionManager& manager);
    void UnloadOtherWindows();
    // The window step of opening a game (the default game puts the windows back).
    void RestoreWindows(bool defaultGame);

    std::unique_ptr<TablePictures> tablePictures_;
    std::unique_ptr<TableView> view_;
    TablePictureWidget* picTable_ = nullptr;
    TableMouseState mouse_;
    QTimer tmrResize_;
    QTimer tmrCheckRing_;
    std::map<std::pair<std::string, int>, QAction*> items_;
    int keySource_ = -1;  // the window of the key being handled; -1 the active window
    std::unique_ptr<TableControls> controls_;
    bool exiting_ = false;    // the exit sequence runs
    bool unloading_ = false;  // the exit sequence has completed: the window closes
};

}  // namespace kv
