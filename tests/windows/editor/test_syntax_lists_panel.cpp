// The syntax lists on a window driven offscreen: the filled lists and their first
// choices, dropping and closing a list, choosing rows, arming a phrase and dropping it
// on the script area by releasing its button there.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <vector>

#include "autobet/editor/editor_model.h"
#include "autobet/editor/syntax_lists_panel.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

using editor::SyntaxList;

// Sends the event straight to `widget`, with no hit test, so `at` (in the widget's own
// coordinates) may lie outside it. That is how a release far from a pressed button still reaches
// the button, as it does while Qt holds the mouse for it. `buttons` is the state after the event:
// left for a press, none for a release.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}
void Press(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
void Release(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
// Sends the key press alone, without a release, so what the tests see has to happen on the press.
void Key(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// A clipboard held in memory, which keeps the tests off the system's one. It never offers rich
// text, and `text` is public so that a test can read it or change it behind the panel's back.
class PanelClipboard : public editor::ClipboardPort {
public:
    std::string PlainText() const override { return text; }
    std::string RichText() const override { return {}; }
    void SetPlainText(const std::string& t) override { text = t; }
    std::string text;
};

// Builds a window with a script area above a row of buttons and label boxes, filled and shown
// before each test. The geometry set here is what the positions expected in the tests are worked
// out from.
class SyntaxListsPanelTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        gs().ShowSyntaxLists = -1;
        form = std::make_unique<QWidget>();
        form->resize(900, 600);
        area = new QWidget(form.get());
        area->setGeometry(10, 10, 700, 380);
        area->setFocusPolicy(Qt::StrongFocus);
        panel = new SyntaxListsPanel(form.get(), area, SyntaxListsPanel::MakeControls(form.get()));
        panel->clipboard = &clipboard;
        // Records the points instead of inserting text, so a test can check both whether and where
        // a phrase was dropped.
        panel->insertAt = [this](QPoint at) { inserted.push_back(at); };
        // Columns are 150 wide with a gap of 10 (x = 10, 170, 330 and so on). The buttons start at
        // y 420, below the script area, which ends at 390; the label boxes start at 450.
        int x = 10;
        for (SyntaxList list : editor::kAllSyntaxLists) {
            auto& c = panel->Of(list);
            c.cmd->setGeometry(x, 420, 150, 26);
            c.pic->setGeometry(x, 450, 150, 24);
            x += 160;
        }
        panel->Fill();
        panel->ShowSyntaxListsVisibility();
        form->show();
        form->activateWindow();
        // Lets the events of showing and activating the window run before the test sends its own,
        // since visibility and focus are checked later.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes before the base class's teardown and while `clipboard` and `inserted`,
        // which the panel points to, still exist. `area` is its child and is deleted with it.
        form.reset();
        FreshGame::TearDown();
    }
    // The label's background tells its state: white at rest, dark blue (0, 0, 128) while its list
    // is dropped, dark red (128, 0, 0) while its phrase is armed.
    QColor LabelBack(SyntaxList list) const {
        return panel->Of(list).lbl->palette().color(QPalette::Window);
    }
    // Clicks a row as a user would. The row is scrolled into view first because visualItemRect
    // gives viewport coordinates, and the events go to the viewport because that is where an item
    // view takes its mouse input.
    void PickRow(SyntaxList list, int row) {
        auto* l = panel->Of(list).list;
        l->setCurrentRow(row);
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        Press(l->viewport(), at);
        Release(l->viewport(), at);
    }

    std::unique_ptr<QWidget> form;
    QWidget* area = nullptr;
    SyntaxListsPanel* panel = nullptr;
    PanelClipboard clipboard;
    std::vector<QPoint> inserted;
};

TEST_F(SyntaxListsPanelTest, FilledListsShowRowZeroInEachLabel) {
    struct Case {
        SyntaxList list;
        int rows;
        const char* label;
    };
    for (const Case& c : {Case{SyntaxList::kLogic, 19, "If "},
                          Case{SyntaxList::kVariables, 240, "Initializing script "},
                          Case{SyntaxList::kModifiers, 74, "playerX "},
                          Case{SyntaxList::kFunctions, 30, "Highest( ) "},
                          Case{SyntaxList::kAction, 46, "Bet X on Y "}}) {
        EXPECT_EQ(panel->Of(c.list).list->count(), c.rows);
        EXPECT_EQ(panel->Of(c.list).lbl->text().toStdString(), c.label);
        EXPECT_FALSE(panel->Of(c.list).list->isVisible());
        EXPECT_EQ(LabelBack(c.list), QColor(255, 255, 255));
    }
    EXPECT_EQ(panel->Of(SyntaxList::kFunctions).cmd->text(), "F&unctions");
}

TEST_F(SyntaxListsPanelTest, PressingALabelDropsItsListAboveAndPressingAgainClosesIt) {
    auto& logic = panel->Of(SyntaxList::kLogic);
    Press(logic.lbl, {5, 5});
    ASSERT_TRUE(logic.list->isVisible());
    const int row = QFontMetrics(logic.pic->font()).height();
    EXPECT_EQ(logic.list->height(), 19 * row + 2);
    // QRect::bottom() is the last row inside the rectangle, so 450 is the label box's own top row.
    EXPECT_EQ(logic.list->geometry().bottom(), 450);  // one pixel into the label box
    EXPECT_EQ(logic.list->x(), logic.cmd->x());
    EXPECT_EQ(LabelBack(SyntaxList::kLogic), QColor(0, 0, 128));
    // The long list reaches the top of the window and scrolls.
    auto& variables = panel->Of(SyntaxList::kVariables);
    // Pressing the box round a label works like pressing the label, and dropping one list closes
    // the other. 240 rows do not fit above, so the list runs from y 1 for 450 pixels and ends on
    // the same row 450 as the short one.
    Press(variables.pic, {5, 5});
    EXPECT_FALSE(logic.list->isVisible());
    ASSERT_TRUE(variables.list->isVisible());
    EXPECT_EQ(variables.list->y(), 1);
    EXPECT_EQ(variables.list->height(), 450);
    Press(variables.lbl, {5, 5});
    EXPECT_FALSE(variables.list->isVisible());
}

TEST_F(SyntaxListsPanelTest, ChoosingTakesPhrasesButNotSeparatorsOrHeadings) {
    auto& modifiers = panel->Of(SyntaxList::kModifiers);
    Press(modifiers.lbl, {5, 5});
    // Neither pick may close the list or alter the label, which still shows row 0 until row 3 is
    // picked below.
    PickRow(SyntaxList::kModifiers, 8);   // a separator
    PickRow(SyntaxList::kModifiers, 15);  // a heading
    EXPECT_TRUE(modifiers.list->isVisible());
    // A row wider than the list (a separator) is cut at its edge, not shortened with "...".
    EXPECT_EQ(modifiers.list->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(modifiers.lbl->text(), "playerX ");
    PickRow(SyntaxList::kModifiers, 3);
    EXPECT_EQ(modifiers.lbl->text(), "autobettor ");
    EXPECT_FALSE(modifiers.list->isVisible());
    // Space in an open list chooses too; other keys only move.
    Press(modifiers.lbl, {5, 5});
    // Moves the current row without choosing it; only the Space below puts its text in the label
    // and closes the list.
    modifiers.list->setCurrentRow(11);
    Key(modifiers.list, Qt::Key_Escape);
    EXPECT_TRUE(modifiers.list->isVisible());
    Key(modifiers.list, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(modifiers.lbl->text(), "current session ");
}

TEST_F(SyntaxListsPanelTest,
       PressingAButtonArmsItsPhraseAndReleasingOverTheScriptAreaInsertsThere) {
    auto& action = panel->Of(SyntaxList::kAction);
    Press(action.cmd, {10, 10});
    // The press alone arms the phrase, before any release: it is kept as pending text, copied to
    // the clipboard and shown by the label's colour and both cursors.
    EXPECT_TRUE(panel->PhrasePending());
    EXPECT_EQ(panel->PendingText(), "Bet X on Y ");
    EXPECT_EQ(clipboard.text, "Bet X on Y ");
    EXPECT_EQ(LabelBack(SyntaxList::kAction), QColor(128, 0, 0));
    EXPECT_EQ(form->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(area->cursor().shape(), Qt::UpArrowCursor);
    // Released on the button: the phrase waits for a click.
    Release(action.cmd, {20, 5});
    EXPECT_TRUE(inserted.empty());
    // Released over the script area (relative to the button): inserted at that point.
    Press(action.cmd, {10, 10});
    Release(action.cmd, {-100, -200});
    ASSERT_EQ(inserted.size(), 1u);
    // The release point is turned from the button's coordinates into the window's by adding the
    // button's position, then into the script area's by taking off its origin (10, 10). For y that
    // is 420 - 200 - 10 = 210, inside the area's height of 380.
    EXPECT_EQ(inserted[0], QPoint(action.cmd->x() - 100 - 10, 420 - 200 - 10));
    // Released below everything: still pending, nothing inserted.
    Release(action.cmd, {10, 150});
    EXPECT_EQ(inserted.size(), 1u);
    EXPECT_TRUE(panel->PhrasePending());
    // The editor's copy stays what was armed, whatever the clipboard holds later.
    clipboard.text = "something else";
    EXPECT_EQ(panel->PendingText(), "Bet X on Y ");
    // The button's click (mouse or keyboard) leaves the label box focused, still armed.
    panel->ButtonClick(SyntaxList::kAction);
    EXPECT_TRUE(action.pic->hasFocus());
    EXPECT_TRUE(panel->PhrasePending());
    EXPECT_EQ(LabelBack(SyntaxList::kAction), QColor(128, 0, 0));
}

TEST_F(SyntaxListsPanelTest, TheWindowsMouseDownCancelsThePhraseAndDroppingAListDoesToo) {
    // Sets the row and calls Choose directly, with no list opened, so that a phrase of several
    // lines is the one armed.
    panel->Of(SyntaxList::kLogic).list->setCurrentRow(5);
    panel->Choose(SyntaxList::kLogic);
    panel->Arm(SyntaxList::kLogic);
    EXPECT_EQ(panel->PendingText(), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    panel->Form_MouseDown();
    EXPECT_FALSE(panel->PhrasePending());
    EXPECT_EQ(LabelBack(SyntaxList::kLogic), QColor(255, 255, 255));
    EXPECT_EQ(area->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    // Armed again because the mouse down has just cancelled it; this time pressing another list's
    // label has to drop the phrase.
    panel->Arm(SyntaxList::kLogic);
    Press(panel->Of(SyntaxList::kFunctions).lbl, {5, 5});
    EXPECT_FALSE(panel->PhrasePending());
}

TEST_F(SyntaxListsPanelTest, ListsCanBeHidden) {
    // SetUp has already shown the controls with the setting at -1, so it is the second call that
    // has to hide them.
    gs().ShowSyntaxLists = 0;
    panel->ShowSyntaxListsVisibility();
    for (SyntaxList list : editor::kAllSyntaxLists) {
        EXPECT_FALSE(panel->Of(list).cmd->isVisible());
        EXPECT_FALSE(panel->Of(list).pic->isVisible());
    }
}

}  // namespace
}  // namespace kv::test
