/*
 * Runs the syntax lists beside the script: a button, a label box with the chosen phrase and a
 * drop-down list for each kind. The constructor puts one event filter on all these widgets, and
 * eventFilter turns their mouse, key and focus events into calls. A press on the label box drops
 * the list, and Choose copies the current row into the label. A press on the button arms the
 * label's phrase, which a release over the script area hands to insertAt. Form_MouseDown is the
 * common way back to rest, and both dropping and arming begin with it.
 */
#include "autobet/editor/syntax_lists_panel.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/game_state.h"

namespace kv {
namespace {

using editor::SyntaxList;

struct ListNames {
    const char* word;     // Logic, Variables, ...
    const char* caption;  // the button's design caption
};
// Indexed by the SyntaxList value, so the rows must keep the enum's order. The letter after & is
// the button's Alt key, and no two captions share one.
constexpr std::array<ListNames, editor::kSyntaxLists> kNames = {{
    {"Logic", "&Logic"},
    {"Variables", "&Variables"},
    {"Modifiers", "&Modifiers"},
    {"Functions", "F&unctions"},
    {"Action", "A&ctions"},
}};

// Which widget of a list an event came from. The list's viewport has its own entry because Qt
// delivers mouse events there, while keys and focus go to the list itself.
enum Part { kButton, kLabelBox, kLabel, kList, kListView };

}  // namespace

// Creates the widgets, owned by `form` through Qt's parent links, and names them by kind, such as
// cmdLogic, picLogic, lblLogic and listLogic. Places and event handling are left to others.
SyntaxListsPanel::ControlSet SyntaxListsPanel::MakeControls(QWidget* form) {
    ControlSet set{};
    for (SyntaxList list : editor::kAllSyntaxLists) {
        Controls& c = set[static_cast<std::size_t>(list)];
        const QString word = QString::fromLatin1(kNames[static_cast<std::size_t>(list)].word);
        c.cmd = new QPushButton(QString::fromLatin1(kNames[static_cast<std::size_t>(list)].caption),
                                form);
        c.cmd->setObjectName(QStringLiteral("cmd") + word);
        c.pic = new QFrame(form);
        c.pic->setObjectName(QStringLiteral("pic") + word);
        c.pic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        c.lbl = new QLabel(c.pic);
        c.lbl->setObjectName(QStringLiteral("lbl") + word);
        auto* fill = new QVBoxLayout(c.pic);
        fill->setContentsMargins(2, 2, 2, 2);
        fill->addWidget(c.lbl);
        // A child of the form and not of the label box, which would clip the dropped list to its
        // own small area.
        c.list = new QListWidget(form);
        c.list->setObjectName(QStringLiteral("list") + word);
    }
    return set;
}

SyntaxListsPanel::SyntaxListsPanel(QWidget* form, QWidget* scriptArea, const ControlSet& controls)
    : QObject(form), form_(form), scriptArea_(scriptArea), controls_(controls) {
    for (SyntaxList list : editor::kAllSyntaxLists) {
        Controls& c = Of(list);
        c.cmd->setFocusPolicy(Qt::StrongFocus);
        // A click drops or closes the list itself; the label box takes the focus only
        // from the keyboard, so that a click first sees the list as it was.
        c.pic->setFocusPolicy(Qt::TabFocus);
        // Without this the label would not paint the background that Colour sets.
        c.lbl->setAutoFillBackground(true);
        // Keeps a phrase with < or > in it from being read as markup.
        c.lbl->setTextFormat(Qt::PlainText);
        c.list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Rows wider than the list are cut at its edge, as they stand (no ellipsis).
        c.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.list->setTextElideMode(Qt::ElideNone);
        // Yellow rows in black; the scroll bar keeps the standard colours.
        QPalette yellow = QApplication::palette(c.list);
        yellow.setColor(QPalette::Base, QColor(255, 255, 0));
        yellow.setColor(QPalette::Text, QColor(0, 0, 0));
        c.list->setPalette(yellow);
        c.list->hide();
        // The viewport is kept: the filter still sees its events while the list is being
        // destroyed, when the list can no longer be asked for it.
        listViewports_[static_cast<std::size_t>(list)] = c.list->viewport();
        for (QObject* o : {static_cast<QObject*>(c.cmd), static_cast<QObject*>(c.pic),
                           static_cast<QObject*>(c.lbl), static_cast<QObject*>(c.list),
                           listViewports_[static_cast<std::size_t>(list)]})
            o->installEventFilter(this);
        Colour(list, LabelState::Rest);
    }
}

// The focus moves first because the box's FocusIn paints the label in the focus colour; Arm then
// paints the pending colour over it.
void SyntaxListsPanel::ButtonClick(SyntaxList list) {
    Controls& c = Of(list);
    if (c.pic->isVisible()) c.pic->setFocus(Qt::OtherFocusReason);
    Arm(list);
}

// Can be run again, since each list is cleared first. In a visible form Choose also moves the
// focus to the label box.
void SyntaxListsPanel::Fill() {
    // Logic, Variables, Actions, Modifiers, Functions: each list's rows, row 0 chosen.
    for (SyntaxList list : {SyntaxList::kLogic, SyntaxList::kVariables, SyntaxList::kAction,
                            SyntaxList::kModifiers, SyntaxList::kFunctions}) {
        Controls& c = Of(list);
        c.list->clear();
        for (const std::string& row : editor::SyntaxListRows(list))
            c.list->addItem(QString::fromStdString(row));
        c.list->setCurrentRow(0);
        Choose(list);
    }
}

// Paints the label and stores no state, so the last call wins. That is why callers colour after
// any step that moves the focus or resets the labels.
void SyntaxListsPanel::Colour(SyntaxList list, LabelState state) {
    QLabel* label = Of(list).lbl;
    QPalette palette = label->palette();
    const QColor back = state == LabelState::Rest    ? QColor(255, 255, 255)
                        : state == LabelState::Focus ? QColor(0, 0, 128)
                                                     : QColor(128, 0, 0);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText,
                     state == LabelState::Rest ? QColor(0, 0, 0) : QColor(255, 255, 255));
    label->setPalette(palette);
}

void SyntaxListsPanel::ResetSyntaxLabelColors() {
    for (SyntaxList list : {SyntaxList::kLogic, SyntaxList::kFunctions, SyntaxList::kVariables,
                            SyntaxList::kModifiers, SyntaxList::kAction})
        Colour(list, LabelState::Rest);
}

void SyntaxListsPanel::HideSyntaxLists() {
    for (Controls& c : controls_) {
        if (!c.list->isVisible()) continue;
        c.list->hide();
        form_->update();
    }
}

// The form's cursor is just unset, but the script area was given an up arrow of its own by Arm and
// needs its I-beam set again.
void SyntaxListsPanel::EndPendingPhrase() {
    phrase_.End();
    ResetSyntaxLabelColors();
    form_->unsetCursor();
    if (scriptArea_ != nullptr) scriptArea_->setCursor(Qt::IBeamCursor);
}

// Closes any dropped list and drops a pending phrase. DropOrClose and Arm call it first, so a
// second list or phrase replaces the earlier one.
void SyntaxListsPanel::Form_MouseDown() {
    HideSyntaxLists();
    if (PhrasePending()) EndPendingPhrase();
}

// The setting is read at the moment of the call, so a change to it shows after the next call.
void SyntaxListsPanel::ShowSyntaxListsVisibility() {
    const bool shown = gs().ShowSyntaxLists != 0;
    for (Controls& c : controls_) {
        c.cmd->setVisible(shown);
        c.pic->setVisible(shown);
    }
}

// The height depends on the number of rows, so the list must be filled first. Left edge and width
// follow the button, while the top is worked out from the label box.
void SyntaxListsPanel::SetListHeight(SyntaxList list) {
    Controls& c = Of(list);
    c.list->setFont(c.pic->font());
    const int row = QFontMetrics(c.pic->font()).height();
    const editor::DroppedListPlace place =
        editor::PlaceDroppedList(c.list->count(), row, c.pic->y());
    c.list->setGeometry(c.cmd->x(), place.top, c.cmd->width(), place.height);
}

void SyntaxListsPanel::SetAllListHeights() {
    for (SyntaxList list : {SyntaxList::kLogic, SyntaxList::kFunctions, SyntaxList::kVariables,
                            SyntaxList::kAction, SyntaxList::kModifiers})
        SetListHeight(list);
}

void SyntaxListsPanel::DropOrClose(SyntaxList list) {
    Controls& c = Of(list);
    if (c.list->isVisible()) {
        // The list hides itself as it loses the focus.
        c.pic->setFocus(Qt::OtherFocusReason);
        // Still visible when no FocusOut reached the list, for instance because it did not have
        // the focus; it is then closed by hand.
        if (c.list->isVisible()) {
            c.list->hide();
            Colour(list, LabelState::Rest);
        }
        return;
    }
    // Has to come before the list is shown, as it hides all lists and may reset the label colours.
    Form_MouseDown();
    SetListHeight(list);
    c.list->show();
    // The list shares the form with other controls and has to lie above them.
    c.list->raise();
    c.list->setFocus(Qt::OtherFocusReason);
    Colour(list, LabelState::Focus);
}

// Takes the current row into the label. With no current row, or one that is not choosable, nothing
// changes and a dropped list stays open.
void SyntaxListsPanel::Choose(SyntaxList list) {
    Controls& c = Of(list);
    const QListWidgetItem* item = c.list->currentItem();
    if (item == nullptr) return;
    const std::string row = item->text().toStdString();
    if (!editor::IsChoosableRow(list, row)) return;
    c.lbl->setText(QString::fromStdString(editor::ChosenPhrase(list, row)));
    if (c.pic->isVisible() && form_->isVisible()) {
        // Taking the focus from the list makes the filter hide it; the next line covers a list
        // that did not have the focus.
        c.pic->setFocus(Qt::OtherFocusReason);
        if (c.list->isVisible()) c.list->hide();
    }
}

// Form_MouseDown comes first because it ends an earlier phrase and resets the labels and cursors,
// which would undo the steps below. The phrase is the label's text at this moment.
void SyntaxListsPanel::Arm(SyntaxList list) {
    Form_MouseDown();
    phrase_.Arm(list, Of(list).lbl->text().toStdString(), clipboard);
    Colour(list, LabelState::Pending);
    form_->setCursor(Qt::UpArrowCursor);
    if (scriptArea_ != nullptr) scriptArea_->setCursor(Qt::UpArrowCursor);
}

// Ends a drag from the button. `at` is relative to the button, while both rectangles are in the
// form's coordinates. If the release is outside the script area, nothing is inserted and the
// phrase stays pending.
void SyntaxListsPanel::ButtonReleased(SyntaxList list, QPoint at) {
    if (scriptArea_ == nullptr || !PhrasePending()) return;
    const QRect b = Of(list).cmd->geometry();
    const QRect area(scriptArea_->mapTo(form_, QPoint(0, 0)), scriptArea_->size());
    const auto inArea = editor::ReleaseInScriptArea(
        {b.x(), b.y(), b.width(), b.height()}, {area.x(), area.y(), area.width(), area.height()},
        at.x(), at.y());
    if (inArea && insertAt) insertAt(QPoint(inArea->x, inArea->y));
}

// `list` and `part` mean something only when the result is true: `list` is overwritten while
// searching.
bool SyntaxListsPanel::Find(QObject* watched, SyntaxList& list, int& part) const {
    for (SyntaxList l : editor::kAllSyntaxLists) {
        const Controls& c = Of(l);
        list = l;
        if (watched == c.cmd)
            part = kButton;
        else if (watched == c.pic)
            part = kLabelBox;
        else if (watched == c.lbl)
            part = kLabel;
        else if (watched == c.list)
            part = kList;
        else if (watched == listViewports_[static_cast<std::size_t>(l)])
            part = kListView;
        else
            continue;
        return true;
    }
    return false;
}

// Returning true swallows the event; false lets the widget handle it as usual, so a button still
// shows its press after Arm.
bool SyntaxListsPanel::eventFilter(QObject* watched, QEvent* event) {
    SyntaxList list = SyntaxList::kLogic;
    int part = 0;
    if (!Find(watched, list, part)) return false;
    Controls& c = Of(list);
    const QEvent::Type type = event->type();
    // A character key, as a key press reports it (not Tab, which moves the focus, nor
    // the window's Ctrl and Alt keys).
    auto keyText = [event] {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
            return QString();
        return key->text();
    };
    switch (part) {
        case kButton:
            if (type == QEvent::MouseButtonPress) {
                Arm(list);
            } else if (type == QEvent::MouseButtonRelease) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                // Qt sends the release to the widget that was pressed, even when the pointer has
                // left it, so a point outside the button means a drag.
                if (!c.cmd->rect().contains(at)) ButtonReleased(list, at);
            } else if (list == SyntaxList::kModifiers && type == QEvent::KeyPress &&
                       !keyText().isEmpty() && keyText() != QStringLiteral(" ") &&
                       keyText() != QStringLiteral("\r")) {
                DropOrClose(list);
                return true;
            } else if (list == SyntaxList::kModifiers && type == QEvent::FocusOut) {
                Colour(list, LabelState::Rest);
            }
            return false;
        case kLabel:
        case kLabelBox:
            if (type == QEvent::MouseButtonPress) {
                DropOrClose(list);
                // Swallowed so that a press on the label does not travel on to its parent box,
                // where a second DropOrClose would close the list again.
                return true;
            }
            if (part == kLabelBox && type == QEvent::KeyPress && !keyText().isEmpty()) {
                DropOrClose(list);
                return true;
            }
            if (part == kLabelBox && type == QEvent::FocusIn) Colour(list, LabelState::Focus);
            if (part == kLabelBox && type == QEvent::FocusOut) Colour(list, LabelState::Rest);
            return false;
        case kList:
            if (type == QEvent::FocusIn) Colour(list, LabelState::Focus);
            if (type == QEvent::FocusOut) {
                // DropOrClose and Choose rely on this to close the list when they move the focus
                // to the label box.
                c.list->hide();
                Colour(list, LabelState::Rest);
            }
            if (type == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Other keys go on to the list, so the arrows still move the current row.
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    Choose(list);
                    return true;
                }
            }
            return false;
        case kListView:
            // The press has already made the clicked row current, so the release can choose it.
            if (type == QEvent::MouseButtonRelease) Choose(list);
            return false;
        default:
            return false;
    }
}

}  // namespace kv
