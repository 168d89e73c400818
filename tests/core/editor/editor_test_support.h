// The editing model over a fresh game: a host that records what the model asked of the
// window and keeps the scroll bars' values, and a clipboard in memory.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "autobet/editor/editor_model.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::editor {

// A selection as the anchor and the caret, line:column.
inline void PrintTo(const EditorSelection& s, std::ostream* os) {
    *os << "{" << s.SelStartY << ":" << s.SelStartX << " to " << s.SelEndY << ":" << s.SelEndX
        << "}";
}

}  // namespace kv::editor

namespace kv::test {

// Requests that would just act on a window add one to a counter, so a test can tell how often the
// model asked. Scroll bar values are kept as given, with no clamping, which lets a test see
// exactly what the model set.
class RecordingEditorHost : public editor::EditorHost {
public:
    void DisplayAllLoggedLines() override { ++displays; }
    void ScrollinView() override { ++scrolls; }
    void SetHsbScriptMax() override { ++hsbMaxSets; }
    void ColorArrangeLines() override { ++arranges; }
    void FocusScriptArea() override { ++focuses; }
    std::int32_t VsbValue() const override { return vsbValue; }
    void SetVsbValue(std::int32_t v) override { vsbValue = v; }
    std::int32_t VsbMax() const override { return vsbMax; }
    void SetVsbMax(std::int32_t v) override { vsbMax = v; }
    std::int32_t VsbPage() const override { return page; }
    std::int32_t HsbValue() const override { return 0; }
    void FormMouseDown() override { ++formMouseDowns; }
    bool PhrasePending() const override { return !phrase.empty(); }
    // Clearing the phrase makes PhrasePending false from here on, so the model does not find the
    // same phrase pending twice.
    void EndPendingPhrase() override {
        phrase.clear();
        ++pendingEnded;
    }
    std::string PendingPhrase() const override { return phrase; }
    void ShowEditMenuPopup() override { ++popups; }
    // The window's store-back: the working copy into the shown seat's script.
    void StoreEditorScript() override {
        // Counted before the copy, so stores staying 0 proves that the model never asked. Lines,
        // depths and bands go to the seat in AutoBetEditPlayer and must travel together, since all
        // three are indexed by line number.
        ++stores;
        GameState& g = gs();
        g.ScriptLines(g.AutoBetEditPlayer) = g.EditorLines;
        g.ScriptLineDepth(g.AutoBetEditPlayer) = g.EditorLineDepth;
        g.ScriptLineBand(g.AutoBetEditPlayer) = g.EditorLineBand;
    }
    // A number without its own case still gives a distinct text, so a test can compare a message
    // with EditorText(n).
    std::string EditorText(int number) const override {
        switch (number) {
            case 1:
                return "empty script";
            case 2:
                return "Your script is properly structured.";
            case 3:
                // Reads the selection at the moment of the call: the model must have selected the
                // faulty lines before it asks for text 3 or 4, and the model pointer must be set.
                return "Auto-bet script error in line " + std::to_string(model->Sel().SelStartY);
            case 4:
                return "Auto-bet script error in lines " + std::to_string(model->Sel().SelStartY) +
                       " thru " + std::to_string(model->Sel().SelEndY);
            case 8:
                return "You can't edit a script while auto-betting is processing.\r\r"
                       "Do you want to stop auto-betting?";
            case 11:
                return "All text has been searched.";
            case 12:
                return "Search Results";
            case 13:
                return "No players are available to use a script.";
            default:
                return "text " + std::to_string(number);
        }
    }

    editor::EditorModel* model = nullptr;
    int displays = 0, scrolls = 0, hsbMaxSets = 0, arranges = 0, focuses = 0, formMouseDowns = 0,
        pendingEnded = 0, popups = 0, stores = 0;
    std::int32_t vsbValue = 1, vsbMax = 1, page = 10;
    std::string phrase;
};

class MemoryClipboard : public editor::ClipboardPort {
public:
    std::string PlainText() const override { return plain; }
    std::string RichText() const override { return rtf; }
    // New plain text drops the rich text, so an old rtf cannot be pasted in place of what was just
    // copied. Tests that assign plain or rtf directly do not raise writes.
    void SetPlainText(const std::string& text) override {
        plain = text;
        rtf.clear();
        ++writes;
    }
    std::string plain, rtf;
    int writes = 0;
};

// A game with one seated player whose script the editor shows.
class EditorFixture : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        host.model = &model;
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.AutoBetEditPlayer = 1;
        g.AutoBetFormOpen = -1;
        Load({""});
    }

    // Gives the editor a new script (lines from 1), the caret at line 1, column 0.
    void Load(const std::vector<std::string>& lines) {
        GameState& g = gs();
        // Entry 0 is a filler that keeps line numbers equal to indexes: two lines give three
        // entries here and in the depths and bands, but an EditorLineCount of 2.
        g.EditorLines.assign(1, "");
        g.EditorLines.insert(g.EditorLines.end(), lines.begin(), lines.end());
        g.EditorLineCount = std::int32_t(lines.size());
        g.EditorLineDepth.assign(lines.size() + 1, 0);
        g.EditorLineBand.assign(lines.size() + 1, 0);
        model.Sel() = editor::EditorSelection{};
        // Leaves one step in the history, even on a second Load, so tests expect a count of 2
        // after one edit.
        model.SaveUndo(true);
    }

    // The script's lines from 1.
    static std::vector<std::string> Text() {
        // Needs the filler entry 0, which it skips; the result is a copy that later edits do not
        // touch.
        const auto& l = gs().EditorLines;
        return std::vector<std::string>(l.begin() + 1, l.end());
    }

    void Select(std::int32_t startLine, std::int32_t startCol, std::int32_t endLine,
                std::int32_t endCol) {
        // Arguments come line first, but EditorSelection holds the column first: Select(2, 3, 4,
        // 0) becomes {3, 2, 0, 4}. A start after the end makes a backward selection, with the
        // caret at the end given.
        model.Sel() = editor::EditorSelection{startCol, startLine, endCol, endLine};
    }
    void Caret(std::int32_t line, std::int32_t col) { Select(line, col, line, col); }
    editor::TextPos CaretPos() const { return {model.Sel().SelEndY, model.Sel().SelEndX}; }

    void Type(const std::string& text) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        for (const char c : text) model.KeyPress(static_cast<unsigned char>(c));
    }

    // The host and the clipboard are declared before the model because members are built in this
    // order and the model is handed both.
    RecordingEditorHost host;
    MemoryClipboard clipboard;
    editor::EditorModel model{host, &clipboard};
};

}  // namespace kv::test
