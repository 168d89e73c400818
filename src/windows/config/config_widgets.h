// The pieces the configuration pages share: places given in twips, the drop-down
// panels of the Bets tab, and the Yes/No bet list with its four buttons.
#pragma once

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QPainter;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv {

class BetFlagList;

// A length given in twips in pixels (15 to the pixel, to the nearest).
int TwipsToPx(int twips);
// Places a widget at a place given in twips (15 to the pixel).
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
// Moves a widget to a point given in twips, keeping its size hint.
void MoveTwips(QWidget* widget, int left, int top);
// The outline of the box from (x1, y1) to (x2, y2) in the painter's pen, both corner
// pixels included, as the pages' frames are drawn.
void DrawBoxLines(QPainter& painter, int x1, int y1, int x2, int y2);
// The background and text colours of a widget, as it paints them: its background
// (filled when `fill`) and the text of its caption and of the captions inside it.
void SetWidgetColours(QWidget* widget, std::int32_t back, std::int32_t text, bool fill = true);

// The steps of the window's load, each on its own: a step that fails is recorded in the
// last-error text and abandoned, and the load goes on with the next one.
void RunLoadSteps(std::initializer_list<std::function<void()>> steps);
// Selects item `index` of a list (-1: none), as a stored setting asks. An index with no
// item raises "Invalid property value" and leaves the list as it was.
void SelectListItem(QComboBox* list, int index);
// Turns option `index` of a group on. An index with no option raises "Control array
// element doesn't exist" and leaves the group as it was.
void TurnOnOption(std::span<QRadioButton* const> options, int index);

// A panel with a header (a caption and a drop-down arrow) that opens to show what lies
// below the header and closes again: a click on the header, Space or Enter, Alt+Up or
// Alt+Down; it closes when the focus moves to a control outside it. While it has the
// focus it shows a dotted focus box.
class DropPanel : public QFrame {
public:
    DropPanel(QWidget* parent, const QString& caption, const char* tag);

    bool IsOpen() const;
    // Opens or closes the panel.
    void Toggle();
    void Collapse() {
        if (IsOpen()) Toggle();
    }
    // A press at y on the panel; the base toggles.
    virtual void HeaderPress(int y);
    // Runs after every toggle (the Bets tab repaints its borders).
    void OnToggled(std::function<void()> handler) { onToggled_ = std::move(handler); }
    // Runs when the panel gets the focus.
    void OnFocusIn(std::function<void()> handler) { onFocusIn_ = std::move(handler); }
    // Marks a control inside the panel with the panel's tag.
    void Adopt(QWidget* control);
    int HeaderHeight() const { return headerHeight_; }
    QLabel* Caption() const { return caption_; }
    QToolButton* Arrow() const { return arrow_; }
    const char* Tag() const { return tag_; }
    // The panel's background; its own drawing (the focus cue, a line) stays in the
    // system's window-text colour under every colour set.
    void SetBackColour(std::int32_t back);

protected:
    // The height of the open panel.
    virtual int OpenHeight() const = 0;
    // The controls below the header.
    std::vector<QWidget*> body_;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(const QWidget* widget) const;

    QLabel* caption_;
    QToolButton* arrow_;
    const char* tag_;
    int headerHeight_;
    std::function<void()> onToggled_, onFocusIn_;
};

// A list of bets, each "name - Yes" or "name - No", with extended selection, and its
// Yes, No, Select All and Default buttons; a double click flips the selected bets.
class BetFlagListBox : public QWidget {
public:
    // `captions`: Yes, No, Select All, Default.
    BetFlagListBox(QWidget* parent, BetFlagList& list, const std::array<QString, 4>& captions);

    // Builds the items from the flags.
    void Fill();
    // Places the list at the top of the box and the four buttons in two rows under it,
    // Yes and No, then Select All and Default (twips; rows 360 apart).
    void ArrangeTwips(int listWidth, int listHeight, int buttonTop, int buttonWidth, int rightLeft,
                      int buttonHeight);
    // The selected bets in list order.
    std::vector<int> SelectedBets() const;

    QListWidget* lst = nullptr;
    std::array<QPushButton*, 4> cmd{};  // Yes, No, Select All, Default

private:
    void Act(const std::function<void(const std::vector<int>&)>& action);
    void Refresh();

    BetFlagList& list_;
};

}  // namespace kv
