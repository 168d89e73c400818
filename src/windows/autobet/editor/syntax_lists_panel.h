// The five syntax lists of the script editor window: for each list a button, a label
// box showing the phrase chosen last, and a list that drops down above the label box.
// Pressing a button arms its phrase (dark red label, up-arrow pointers); a click in the
// script area, or releasing the pressed button over it, inserts the phrase there.
//
// The panel owns the controls (children of the editor window) and the pending state;
// the window places the buttons and label boxes, and inserts through its script area.
#pragma once

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <string>

#include "autobet/editor/syntax_phrase.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace kv {

class SyntaxListsPanel : public QObject {
public:
    struct Controls {
        QPushButton* cmd = nullptr;   // cmdLogic, cmdVariables, ...
        QFrame* pic = nullptr;        // the label box (takes the focus)
        QLabel* lbl = nullptr;        // the label inside it
        QListWidget* list = nullptr;  // hidden until dropped
    };

    using ControlSet = std::array<Controls, editor::kSyntaxLists>;

    // `form` is the editor window's surface the controls live on; `scriptArea` the
    // script area, whose pointer follows the pending state. The controls are the
    // window's own, in list order; the panel gives them their behaviour.
    SyntaxListsPanel(QWidget* form, QWidget* scriptArea, const ControlSet& controls);
    // Controls for a window that has none of its own: each list's button (with its
    // design caption), label box with its label, and hidden list, on `form`.
    static ControlSet MakeControls(QWidget* form);

    Controls& Of(editor::SyntaxList list) { return controls_[static_cast<std::size_t>(list)]; }
    const Controls& Of(editor::SyntaxList list) const {
        return controls_[static_cast<std::size_t>(list)];
    }

    // The first load of the window: every list's rows, row 0 chosen in each.
    void Fill();

    // Closes every dropped list and cancels a pending phrase (the window's mouse-down).
    void Form_MouseDown();
    void HideSyntaxLists();
    void ResetSyntaxLabelColors();
    // Buttons and label boxes shown or hidden by ShowSyntaxLists.
    void ShowSyntaxListsVisibility();
    // Places a list's drop-down above its label box, as wide as its button.
    void SetListHeight(editor::SyntaxList list);
    void SetAllListHeights();

    // The pending phrase, as the editing model asks for it.
    bool PhrasePending() const { return phrase_.Pending(); }
    std::string PendingText() const { return phrase_.Text(); }
    void EndPendingPhrase();

    // Drops the list down, or closes it when it is down.
    void DropOrClose(editor::SyntaxList list);
    // A click on the list's button (mouse or keyboard): the focus to its label box, then
    // the phrase armed.
    void ButtonClick(editor::SyntaxList list);
    // Takes the list's selected row as its choice (not a separator or heading).
    void Choose(editor::SyntaxList list);
    // Arms the list's phrase.
    void Arm(editor::SyntaxList list);

    // The script area's press at a point of its own (the release of a pressed button over
    // it): the window passes it to its mouse-down handling with no button and no shift.
    std::function<void(QPoint)> insertAt;
    // Where the armed text goes besides the panel's own copy (the system clipboard).
    editor::ClipboardPort* clipboard = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class LabelState { Rest, Focus, Pending };
    void Colour(editor::SyntaxList list, LabelState state);
    bool Find(QObject* watched, editor::SyntaxList& list, int& part) const;
    void ButtonReleased(editor::SyntaxList list, QPoint at);

    QWidget* form_;
    QWidget* scriptArea_;
    ControlSet controls_{};
    std::array<QObject*, editor::kSyntaxLists> listViewports_{};
    editor::PendingPhrase phrase_;
};

}  // namespace kv
