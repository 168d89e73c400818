// The script editor's editing model, without any window: the selection, caret keys and
// typing, the undo history, the clipboard commands, Check Script and the find engine.
//
// The model edits the game state's working copy of the shown seat's script (EditorLines,
// EditorLineCount, EditorLineDepth, EditorLineBand, AutoBetEditPlayer) and keeps the
// selection. What it needs of the window (redrawing, scrolling, the scroll bars' values,
// the syntax lists, the editor's texts) it reaches through EditorHost, which the window
// implements; the system clipboard through ClipboardPort.
//
// Positions: lines count from 1, a column is the number of characters (not bytes) of the
// line before the position. The anchor is (SelStartY, SelStartX), the caret
// (SelEndY, SelEndX); the anchor may lie after the caret, equal pairs select nothing, and
// after vertical moves the caret's column may lie beyond the end of its line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kv::editor {

// The selection, as the window's four public variables.
struct EditorSelection {
    std::int32_t SelStartX = 0;
    std::int32_t SelStartY = 1;
    std::int32_t SelEndX = 0;
    std::int32_t SelEndY = 1;

    bool Empty() const { return SelStartX == SelEndX && SelStartY == SelEndY; }
    bool operator==(const EditorSelection&) const = default;
};

// A position in the script.
struct TextPos {
    std::int32_t Line = 1;
    std::int32_t Col = 0;
    bool operator==(const TextPos&) const = default;
};

// The selection's ends in text order.
struct OrderedSelection {
    TextPos First;
    TextPos Last;
};
OrderedSelection Ordered(const EditorSelection& sel);

// Modifier bits of keys and clicks; mouse buttons.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// Key codes the script area handles.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// Pasted text (the clipboard, a file pasted in) is refused above this size.
inline constexpr std::size_t kMaxPasteBytes = 4u * 1024u * 1024u;
// The refusal's text and title.
std::string PasteTooLargeText();
std::string PasteTooLargeTitle();

// The undo history's memory budget; the oldest steps are dropped beyond it.
inline constexpr std::size_t kUndoBudgetBytes = 32u * 1024u * 1024u;

// What the model asks of the editor window. Every member has a harmless default, so a
// headless host (tests, benchmarks) overrides only what it watches.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Drawing and scrolling.
    virtual void DisplayAllLoggedLines() {}
    virtual void ScrollinView() {}
    virtual void SetHsbScriptMax() {}
    virtual void ColorArrangeLines() {}
    // Gives the keyboard focus to the script area.
    virtual void FocusScriptArea() {}

    // The scroll bars: vsbScript (first visible line, from 1; its maximum; its page size,
    // LargeChange) and hsbScript (first visible column, from 0; its maximum).
    virtual std::int32_t VsbValue() const { return 1; }
    virtual void SetVsbValue(std::int32_t) {}
    virtual std::int32_t VsbMax() const { return 1; }
    virtual void SetVsbMax(std::int32_t) {}
    virtual std::int32_t VsbPage() const { return 1; }
    virtual std::int32_t HsbValue() const { return 0; }

    // The syntax lists: Form_MouseDown closes a dropped-down list and cancels a pending
    // phrase; HideSyntaxLists only closes the list.
    virtual void FormMouseDown() {}
    virtual bool PhrasePending() const { return false; }
    // Ends the pending state (labels back to black, default pointers).
    virtual void EndPendingPhrase() {}
    // The phrase waiting to be inserted (the editor's own copy, not the clipboard's).
    virtual std::string PendingPhrase() const { return {}; }
    // Shows the Edit menu as a pop-up at the pointer.
    virtual void ShowEditMenuPopup() {}

    // The window's stored copy of its view state back into the seat's store.
    virtual void StoreEditorScript() {}

    // The editor's own texts (1 to 13) in the current language; the window supplies
    // them (the default is an empty text).
    virtual std::string EditorText(int number) const;
};

// The system clipboard.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual std::string PlainText() const = 0;
    // Rich Text Format data, or empty when the clipboard holds none.
    virtual std::string RichText() const = 0;
    virtual void SetPlainText(const std::string& text) = 0;
};

// The clipboard's text as Paste reads it: the RTF data when it holds "\line" (each
// "\line" one CR, the markup stripped), otherwise the plain text.
std::string ClipboardTextForPaste(const ClipboardPort& clipboard);
// The RTF text with each "\line" as CR and the markup stripped.
std::string StripRtf(std::string_view rtf);

// Which Edit menu items are available.
struct EditMenuState {
    bool Undo = false, Redo = false, Cut = false, Copy = false, Paste = false, Delete = false,
         SelectAll = false, CopyTo = false, PasteFrom = false, Find = false, FindNext = false,
         FindPrevious = false;
};

// The Find/Replace dialog's settings as the engine reads them.
struct FindOptions {
    bool MatchCase = false;
    std::int32_t Direction = 1;  // 0 Up, 1 Down
};

// The find and replace histories, kept for the run of the program (the main window's
// hidden lists): each holds the dialog box's list entries followed by the box's text.
struct FindHistories {
    std::vector<std::string> lstFind;
    std::vector<std::string> lstReplace;
};
FindHistories& findHistories();

// A text added to a box's history list: put at the top unless an identical entry exists.
void AddToHistory(std::vector<std::string>& list, const std::string& text);
// The stored form of a box on closing: its non-blank entries, then its text.
std::vector<std::string> StoreHistory(const std::vector<std::string>& list,
                                      const std::string& boxText);
// A box filled from the stored form: all entries but the last are its list, the last its
// text.
void RestoreHistory(const std::vector<std::string>& stored, std::vector<std::string>& list,
                    std::string& boxText);

// The undo history: each step holds only the lines, depths and bands it changed, so that
// undo and redo restore exactly the full script as it stood after each recorded change.
class UndoHistory {
public:
    // Records the current working copy (Init: starts a new history with it).
    void Save(bool init, const std::vector<std::string>& lines,
              const std::vector<std::int32_t>& depths, const std::vector<std::int32_t>& bands);
    // Moves one step back or forward and writes that state into the three arrays.
    bool Undo(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
              std::vector<std::int32_t>& bands);
    bool Redo(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
              std::vector<std::int32_t>& bands);

    // The index of the state in the editor (1 after a fresh start, 0 before any record)
    // and the number of states held.
    std::int32_t Position() const { return position_; }
    std::int32_t Count() const { return position_ == 0 ? 0 : std::int32_t(steps_.size()) + 1; }
    bool CanUndo() const { return position_ > 1; }
    bool CanRedo() const { return position_ < Count(); }
    // Bytes held by the history (steps and the copy of the current state).
    std::size_t MemoryBytes() const;
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t Budget() const { return budget_; }

private:
    template <class T>
    struct Patch {
        std::size_t First = 0;  // first element that differs
        std::vector<T> Before;  // the elements from First in the older state
        std::vector<T> After;   // the elements from First in the newer state
    };
    struct Step {
        Patch<std::string> Lines;
        Patch<std::int32_t> Depths;
        Patch<std::int32_t> Bands;
        std::size_t Bytes = 0;
    };
    void Apply(bool forward, const Step& step);
    void Restore(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
                 std::vector<std::int32_t>& bands) const;
    std::size_t CurrentBytes() const;

    std::deque<Step> steps_;  // step k leads from state k to state k + 1
    std::vector<std::string> lines_;
    std::vector<std::int32_t> depths_, bands_;
    std::int32_t position_ = 0;
    std::size_t stepBytes_ = 0;
    std::size_t budget_ = kUndoBudgetBytes;
};

// The editing model of the editor window.
class EditorModel {
public:
    explicit EditorModel(EditorHost& host, ClipboardPort* clipboard = nullptr);

    EditorSelection& Sel() { return sel_; }
    const EditorSelection& Sel() const { return sel_; }
    void SetClipboard(ClipboardPort* clipboard) { clipboard_ = clipboard; }

    // ---- The script area's events. KeyDown returns the key code left for the control
    // (0 when the key was dropped by a refusal: the window then sends no KeyPress for it).
    // Keys that are menu shortcuts (Del, Ctrl+Z, ...) go to the menu commands, not here.
    int KeyDown(int keyCode, int shift);
    void KeyPress(int charCode);
    void KeyUp(int keyCode, int shift);
    // A button pressed at a line and column of the view (line = row + first visible line,
    // col = pixel column / char width + first visible column; either may lie outside the
    // text). Button 0 is a syntax list dropping its phrase.
    void MouseDown(int button, int shift, std::int32_t line, std::int32_t col);
    // Dragging with the left button: the window scrolls first, then passes the position.
    void MouseDrag(int button, std::int32_t line, std::int32_t col);
    void DoubleClick();

    // ---- The Edit menu.
    // Opening the menu: closes the syntax lists, asks the stop question while scripts
    // run (false: the items keep their state), else fills `state`.
    bool OpenEditMenu(EditMenuState& state);
    // The availability of the items without asking anything (for shortcut keys).
    EditMenuState MenuState() const;
    void Undo();
    void Redo();
    void Copy();
    void Cut();
    void Delete();
    void Paste();
    // Paste of a given text (an armed syntax phrase) instead of the clipboard's.
    void PasteText(const std::string& text);
    void SelectAll();

    // ---- The undo history.
    void SaveUndo(bool init);
    const UndoHistory& History() const { return undo_; }
    UndoHistory& History() { return undo_; }
    bool InnerDelete() const { return innerDelete_; }
    void SetInnerDelete(bool on) { innerDelete_ = on; }

    // ---- Check Script.
    void CheckScript();

    // ---- Find and replace. The texts are those of the dialog's boxes; the histories
    // are the boxes' drop-down lists.
    // Ctrl+F: the text the Find box takes from the selection; false keeps the box's text.
    bool FindTextFromSelection(std::string& findText) const;
    // F3 / Shift+F3 (true: found and selected).
    bool FindNext(const std::string& findText, const FindOptions& options);
    bool FindPrevious(const std::string& findText, const FindOptions& options);
    // The dialog's buttons.
    bool FindNextButton(const std::string& findText, const FindOptions& options,
                        std::vector<std::string>& findList);
    void Replace(const std::string& findText, const std::string& replaceText,
                 const FindOptions& options, std::vector<std::string>& findList,
                 std::vector<std::string>& replaceList);
    // Returns the number of replacements, or -1 when refused.
    std::int32_t ReplaceAll(const std::string& findText, const std::string& replaceText,
                            const FindOptions& options, std::vector<std::string>& findList,
                            std::vector<std::string>& replaceList);

    // ---- Helpers shared with the window.
    // Brings the selection inside the text: lines 1 to EditorLineCount, columns no larger
    // than their line's length (keepCaretColumn leaves the caret's virtual column).
    void ClampSelection(bool keepCaretColumn = false);
    // Makes sure line 1 exists.
    void EnsureLine();
    // The stop question while scripts run (text: the question's full text; the title
    // "Auto-Bet Active" in the current language unless given). True when nothing runs any
    // more (it was not running, or the user said Yes).
    bool AskStopWhileRunning(const std::string& text);
    bool AskStopWhileRunning(const std::string& text, const std::string& title);
    // Marks the shown seat's script changed and not compiled.
    void MarkChanged();

private:
    bool Guards(bool isKey);
    void KeepSelectionOnLines();
    // The script as an undo or redo step left it: counts, selection, scroll ranges, redraw.
    void ShowHistoryStep();
    bool RefuseNoSeat();
    void MoveCaretKey(int keyCode, int shift);
    void Backspace(int shift);
    void Tab(int shift);
    void Enter(int shift);
    void DeleteSelectionFor(bool inner);
    void InsertPasteText(const std::string& text);
    void SelectMatch(std::int32_t line, std::int32_t position, const std::string& text);
    void NothingFound();

    EditorHost& host_;
    ClipboardPort* clipboard_ = nullptr;
    EditorSelection sel_;
    UndoHistory undo_;
    bool innerDelete_ = false;
};

// A point of the script area (pixels from its top left corner) as the line and column the
// mouse handling takes: each coordinate taken to a whole pixel (halves to even), divided
// by the character width or the line height (cut toward zero), plus the first visible
// column or line. The column is at least 0; the line may lie outside the text.
TextPos PointToPosition(double x, double y, std::int32_t charWidth, std::int32_t lineHeight,
                        std::int32_t firstLine, std::int32_t firstColumn);

// One step of a drag's auto-scroll: the first visible line and column after a mouse move
// at (x, y) over an area of the given size (scroll bars included).
struct ScrollValues {
    std::int32_t Line = 1;    // vsbScript's value
    std::int32_t Column = 0;  // hsbScript's value
};
ScrollValues DragAutoScroll(double x, double y, std::int32_t areaWidth, std::int32_t areaHeight,
                            ScrollValues now, std::int32_t vsbMax, std::int32_t hsbMax);

// Check Script's selection of a fault: the compiler's span (lines from 1, columns from 0)
// narrowed to the code it covers, on the editor's lines.
EditorSelection NarrowFault(std::int32_t startLine, std::int32_t endLine, std::int32_t startCol,
                            std::int32_t endCol);

// Character helpers over the UTF-8 lines: the number of characters, and the byte offset
// of a column (the end of the line for a column beyond it).
std::int32_t CharLength(std::string_view line);
std::size_t ByteOffset(std::string_view line, std::int32_t column);

}  // namespace kv::editor
