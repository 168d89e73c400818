// frmAutoBet: the auto-bet script editor. It shows one seated player's script at a time
// (the working copy in the game state), hands it back to the seat's store when another
// seat is shown or the window closes, switches scripts active, and carries the view
// options of the script area. The script area is drawn by ScriptArea; the text is edited
// through the editor's model.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/editor_layout.h"
#include "autobet/editor/editor_model.h"
#include "autobet/editor/editor_seats.h"
#include "autobet/editor/system_clipboard.h"
#include "ports/window_registry.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kv {

class ScriptArea;
class frmFindReplace;

// The editor's clipboard (plain text, and Rich Text Format as "text/rtf").
using EditorClipboard = SystemClipboard;

class frmAutoBet : public QMainWindow, public OpenWindow, public editor::EditorHost {
    SystemClipboard clipboard_;

public:
    explicit frmAutoBet(QWidget* owner = nullptr);
    ~frmAutoBet() override;

    // The editing model: selection, keys, undo, clipboard, Check Script, find.
    editor::EditorModel model;

    // ---- The selection (the model's): lines from 1, columns from 0; the caret is the
    // End pair.
    std::int32_t& SelStartX;
    std::int32_t& SelStartY;
    std::int32_t& SelEndX;
    std::int32_t& SelEndY;
    editor::EditorSelection CurrentSelection() const { return model.Sel(); }
    void SetSelection(const editor::EditorSelection& s) { model.Sel() = s; }

    // ---- Public operations.
    void Form_Load();
    void cmbPlayer_Click();
    void SetCmdAutobetsActive();
    void cmdAutobetsActive_Click();
    void mnuActivateAllScripts_Click();
    void mnuDeactivateAllScripts_Click();
    void ColorArrangeLines() override;
    void DisplayAllLoggedLines() override;
    void SetHsbScriptMax() override;
    void ScrollinView() override;
    void DrawLineNumbers();
    void Form_Resize();
    void mnuFontSize_Click(int index);
    void mnuFontBold_Click();
    void mnuFontItalic_Click();
    void mnuAutoIndent_Click();
    void mnuHighlight_Click();
    void mnuShowLineNumbers_Click();
    void mnuShowSyntaxLists_Click();
    void mnuShowSteps_Click();
    void mnuShowLoggedMessagesNormal_Click();
    void mnuShowLoggedMessagesHyper_Click();
    void mnuHelp_Click();
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuFindPrevious_Click();
    // The working copy and view back into the shown seat's store.
    void StoreEditorScript() override;
    // The view of the shown seat as the store keeps it.
    editor::EditorView CurrentView() const;
    // The window caption for the shown seat's script file (LangText 156 alone, or with
    // the file's name in parentheses).
    void SetScriptCaption(const std::string& caption);

    // The editor's own text by number in the current language (texts 3 and 4 name the
    // selection's lines).
    std::string EditorText(int number) const override;
    // The undo history: a snapshot after a change, or a new history (init).
    void SaveUndo(bool init) { model.SaveUndo(init); }
    void cmdCheckScript_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    // The find dialog's settings (Match case, direction).
    editor::FindOptions FindSettings() const;

    // ---- What the model asks of the window.
    void FocusScriptArea() override;
    std::int32_t VsbValue() const override;
    void SetVsbValue(std::int32_t value) override;
    std::int32_t VsbMax() const override;
    void SetVsbMax(std::int32_t value) override;
    std::int32_t VsbPage() const override;
    std::int32_t HsbValue() const override;
    void FormMouseDown() override { Form_MouseDown(); }
    void ShowEditMenuPopup() override;
    // The pending phrase of the syntax lists (their own file).
    bool PhrasePending() const override;
    void EndPendingPhrase() override;
    std::string PendingPhrase() const override;
    // The Edit menu opens: its items' enabling.
    void mnuEdit_Click();

    // ---- The script area's events (keys as virtual key codes, Shift 1, Ctrl 2, Alt 4;
    // buttons 1 left, 2 right, 4 middle; the point in the area's pixels).
    void picLoggedBets_KeyDown(int& keyCode, int shift);
    void picLoggedBets_KeyPress(int& keyAscii);
    void picLoggedBets_KeyUp(int keyCode, int shift);
    void picLoggedBets_MouseDown(int button, int shift, double x, double y);
    void picLoggedBets_MouseMove(int button, int shift, double x, double y);
    void picLoggedBets_DblClick();
    void picLoggedBets_GotFocus();
    void picLoggedBets_LostFocus();
    // Paints the window's frames, border and line numbers.
    void PaintClient(QPainter& painter);

    // OpenWindow: reload by name.
    void ReloadWindow() override { Form_Load(); }

    // Stores the place (deactivation, and the unload first).
    void Form_Deactivate();

    // ---- File menu, syntax lists and permissions: their commands live in a file of
    // their own (auto_bet_window_extras.cpp).
    void mnuFile_Click();  // the File menu opens: its items' enabling
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuCopyTo_Click();
    void mnuPasteFrom_Click();
    void mnuPermissions_Click();
    // The five syntax lists: filled on the first load, heights set by the layout, shown or
    // hidden with the option, closed by a click on the window.
    void FillSyntaxLists();
    void SetListLogicHeight();
    void SetlistVariablesHeight();
    void SetlistModifiersHeight();
    void SetlistFunctionsHeight();
    void SetListActionHeight();
    void ShowSyntaxListsVisibility();
    void HideSyntaxLists();
    void Form_MouseDown();
    void cmdSyntax_Click(int list);  // editor::SyntaxList
    // Wires the extras' controls once the window is built.
    void BuildExtras();

    // ---- Controls.
    QComboBox* cmbPlayer = nullptr;
    QPushButton* cmdAutobetsActive = nullptr;
    QPushButton* cmdCheckScript = nullptr;
    ScriptArea* picLoggedBets = nullptr;
    QScrollBar* vsbScript = nullptr;
    QScrollBar* hsbScript = nullptr;
    QTimer* tmrCursor = nullptr;
    // The syntax lists, in editor::SyntaxList order (Logic, Variables, Modifiers,
    // Functions, Action).
    std::array<QPushButton*, editor::kSyntaxLists> cmdSyntax{};
    std::array<QFrame*, editor::kSyntaxLists> picSyntax{};
    std::array<QLabel*, editor::kSyntaxLists> lblSyntax{};
    std::array<QListWidget*, editor::kSyntaxLists> listSyntax{};

    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuSelectAll = nullptr;
    QAction* mnuCopyTo = nullptr;
    QAction* mnuPasteFrom = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuShowSteps = nullptr;
    QAction* mnuShowLoggedMessagesNormal = nullptr;
    QAction* mnuShowLoggedMessagesHyper = nullptr;
    QAction* mnuShowLineNumbers = nullptr;
    QAction* mnuShowSyntaxLists = nullptr;
    QMenu* mnuFont = nullptr;
    QAction* mnuFontItalic = nullptr;
    QAction* mnuFontBold = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    QAction* mnuAutoIndent = nullptr;
    QAction* mnuHighlight = nullptr;
    QAction* mnuPermissions = nullptr;
    QAction* mnuActivateAllScripts = nullptr;
    QAction* mnuDeactivateAllScripts = nullptr;
    QAction* mnuHelp = nullptr;

    // A menu item or control by its name (tests and the caption table).
    QAction* MenuItem(const std::string& name, int index = -1) const;
    QWidget* Client() const { return client_; }
    std::int32_t LineHeight() const { return lineHeight_; }
    const editor::EditorLayout& Layout() const { return layout_; }
    // The seats of the seat list, in list order.
    std::vector<std::int32_t> ListedSeats() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildMenus();
    void ConnectEditCommands();
    void ScriptFontStyleChanged();
    void SetEditorCaptions();
    void ApplyFontsAndSizes();
    void PlaceIfNeverPlaced();
    void FillSeatList();
    void SelectSeatOrNone(int entry);
    void ReadLayout();
    void ApplyLayout();
    // Form_KeyDown: true when the key was a window key.
    bool WindowKey(int key, Qt::KeyboardModifiers modifiers, bool keypad);

    QWidget* client_ = nullptr;
    editor::EditorLayout layout_;
    std::int32_t lineHeight_ = 1;
    bool loading_ = false;
    bool closed_ = false;
    bool fillingSeats_ = false;
    bool inScrollinView_ = false;
    int fitInnerWidth_ = 0;  // the inner width a first opening fits to the syntax buttons
    WindowRegistry::Registration registration_;
    friend class ScriptArea;
};

// The open editor window, or null.
frmAutoBet* AutoBetWindow();
// The editor window, loaded without being shown when it is not open.
frmAutoBet* LoadAutoBetWindow();
// The table's "Auto-Bet ..." command (F4) and a reopened game: opens the editor, or
// restores it when minimised, and brings it forward; with `owned` it stays in front of
// `owner` (the table window).
frmAutoBet* ShowAutoBetWindow(QWidget* owner, bool owned);

// Points the script store, the table's hot keys, the interpreter's step display and the
// file dialog at the editor window.
void InstallAutoBetEditor();

}  // namespace kv
