// frmSteps, the "Auto-Bet Steps" window of steps mode: a red strip that sits on the top
// edge of the script editor's script area, says what the statement the run just marked
// did, and waits for Next. While it is loaded the editor's player list and command
// buttons are locked. The user's close ends steps mode; its hidden menu (a right click)
// stops the run.
//
// The run reaches it through the interpreter's step seams (autobet/auto_bet_run.h), which
// InstallStepsWindow fills. The window stands on the editor only through StepsEditorParts.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace kv {

// What the Steps window uses of the open script editor.
struct StepsEditorParts {
    QPointer<QWidget> editor;      // frmAutoBet: the owner, kept under the Steps window
    QPointer<QWidget> scriptArea;  // picLoggedBets: the window sits on its top edge
    // cmbPlayer, cmdAutobetsActive, cmdCheckScript, cmdLogic, cmdVariables, cmdModifiers,
    // cmdFunctions and cmdAction: disabled while the window is loaded.
    std::vector<QPointer<QWidget>> lockedControls;
    // Unticks the editor's "Show steps during play" entry (mnuShowSteps).
    std::function<void()> uncheckShowSteps;
};

class frmSteps : public QWidget {
    Q_OBJECT
public:
    explicit frmSteps(StepsEditorParts parts);
    ~frmSteps() override;

    // Shows a step: the caption and lblStatus's text, the window modeless over the editor.
    void ShowStep(const QString& caption, const QString& text);
    // Unloads the window as the program does (steps mode stays as it is).
    void Unload();

    QLabel* lblStatus = nullptr;
    QPushButton* cmdNextAutoBet = nullptr;
    QPushButton* cmdHelp = nullptr;
    QMenu* mnuHidden = nullptr;
    QAction* mnuStopAutobetting = nullptr;
    QAction* mnuHelp = nullptr;

    void cmdNextAutoBet_Click();
    void mnuStopAutobetting_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Form_Load();
    void SetStepsCaptions();
    void Form_Resize();
    void PlaceOverScriptArea();
    void LockEditor(bool locked);

    StepsEditorParts parts_;
    bool programUnload_ = false;
    bool unloaded_ = false;
};

// The loaded Steps window, or null.
frmSteps* StepsWindow();

// Points the interpreter's step seams (show, loaded, unload) at the Steps window. `editor`
// gives the open script editor's parts when a step is to be shown; with no editor open
// (a null editor) no step waits.
void InstallStepsWindow(std::function<StepsEditorParts()> editor);

}  // namespace kv
