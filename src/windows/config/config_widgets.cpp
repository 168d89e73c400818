/*
 * Shared building blocks for the settings pages: placing controls given in twips, colouring them,
 * running load steps and choosing list rows or options with a range check. DropPanel is a header
 * that opens by growing taller and shows or hides the controls it has adopted; clicks, keys and
 * focus changes all lead to Toggle(). BetFlagListBox shows a BetFlagList as rows, passes the
 * selected bet numbers to it when a button is pressed, and then rereads the row texts.
 */
#include "config/config_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "color.h"
#include "config/bet_flag_lists.h"
#include "runtime/run_time_error.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kHeaderTwips = 708;
constexpr const char* kLoadWhere = "Form Configure Form_Load";

}  // namespace

// Rounds to the nearest pixel at 15 twips each: 708 gives 715 / 15 = 47. This holds from zero up,
// since integer division truncates toward zero.
int TwipsToPx(int twips) { return (twips + 7) / 15; }

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

// The size comes from the widget's current text and font, so both must be set before the call.
void MoveTwips(QWidget* widget, int left, int top) {
    widget->adjustSize();
    widget->move(TwipsToPx(left), TwipsToPx(top));
}

void DrawBoxLines(QPainter& painter, int x1, int y1, int x2, int y2) {
    const QPoint first(std::min(x1, x2), std::min(y1, y2)),
        last(std::max(x1, x2), std::max(y1, y2));
    painter.setBrush(Qt::NoBrush);
    // With no extent one way, the shortened rectangle below would have zero width or height, so a
    // plain line is drawn instead.
    if (first.x() == last.x() || first.y() == last.y()) {
        painter.drawLine(first, last);
        return;
    }
    // A stroked rectangle covers one pixel more than its size across and down.
    painter.drawRect(QRect(first, last - QPoint(1, 1)));
}

// Starts from the widget's present palette so that its other roles are kept. With fill false the
// colours are set but the background isn't filled.
void SetWidgetColours(QWidget* widget, std::int32_t back, std::int32_t text, bool fill) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, GameColour(back));
    p.setColor(QPalette::WindowText, GameColour(text));
    widget->setPalette(p);
    // A check box or option button fills from its button colour unless told otherwise;
    // the command buttons, lists and boxes inside keep their own colours.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(fill);
}

void RunLoadSteps(std::initializer_list<std::function<void()>> steps) {
    for (const std::function<void()>& step : steps) GuardedStep(kLoadWhere, step);
}

void SelectListItem(QComboBox* list, int index) {
    // -1 is allowed and leaves the combo box with no selection; a list of three accepts -1 to 2.
    if (index < -1 || index >= list->count()) Raise(ErrorNumber::InvalidPropertyValue);
    list->setCurrentIndex(index);
}

void TurnOnOption(std::span<QRadioButton* const> options, int index) {
    // The negative test must come before the cast, which would turn -1 into a huge number. Nothing
    // is checked or unchecked when this throws.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        throw RunTimeError(ErrorNumber::ControlArrayElementMissing,
                           "Control array element '" + std::to_string(index) + "' doesn't exist");
    }
    options[static_cast<std::size_t>(index)]->setChecked(true);
}

// Starts closed, at exactly the header's height. The tag names the panel's group of controls, and
// Inside() relies on it, so two panels in a window need different tags.
DropPanel::DropPanel(QWidget* parent, const QString& caption, const char* tag)
    : QFrame(parent), tag_(tag), headerHeight_(TwipsToPx(kHeaderTwips)) {
    setProperty("tag", tag);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    caption_ = new QLabel(caption, this);
    caption_->setAlignment(Qt::AlignCenter);
    PlaceTwips(caption_, 0, 210, 3135, 225);
    caption_->installEventFilter(this);
    arrow_ = new QToolButton(this);
    arrow_->setArrowType(Qt::DownArrow);
    arrow_->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(arrow_, 3132, 0, 264, 690);
    arrow_->installEventFilter(this);
    resize(TwipsToPx(3408), headerHeight_);
    // Only a move of the focus inside the window closes it: a message box over the
    // window (a refused vig change) leaves it open for the box the user was editing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // When the whole application loses focus, now is null and the panel stays open. IsOpen()
        // is tested first, so Toggle() can only close here.
        if (IsOpen() && Inside(old) && now && now->window() == window() && !Inside(now)) Toggle();
    });
}

// Adopted controls need not be children of the panel, so they are also recognised by their tag.
bool DropPanel::Inside(const QWidget* widget) const {
    if (!widget) return false;
    return widget == this || isAncestorOf(widget) ||
           widget->property("tag").toString() == QLatin1String(tag_);
}

// The control takes on the panel's present state at once. It stays in body_ and Toggle() uses it
// without a check, so it must exist for as long as the panel can be toggled.
void DropPanel::Adopt(QWidget* control) {
    control->setProperty("tag", tag_);
    control->setVisible(IsOpen());
    body_.push_back(control);
}

// The height is the state itself; there is no separate flag. With a header of 47 pixels, 47 is
// closed and 48 is open.
bool DropPanel::IsOpen() const { return height() > headerHeight_; }

// OpenHeight() must exceed the header's height, or the panel would still count as closed. The
// handler runs last and so sees the new state.
void DropPanel::Toggle() {
    const bool open = !IsOpen();
    resize(width(), open ? OpenHeight() : headerHeight_);
    for (QWidget* w : body_) w->setVisible(open);
    if (open) raise();
    update();
    if (onToggled_) onToggled_();
}

void DropPanel::HeaderPress(int) { Toggle(); }

void DropPanel::mousePressEvent(QMouseEvent* event) {
    HeaderPress(static_cast<int>(event->position().y()));
    QFrame::mousePressEvent(event);
}

void DropPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The modifiers must be Alt alone: Alt+Shift+Down goes on to QFrame. Up and Down both toggle,
    // whichever way the panel stands.
    const bool altOnly = event->modifiers() == Qt::AltModifier;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
        ((key == Qt::Key_Up || key == Qt::Key_Down) && altOnly)) {
        Toggle();
        return;
    }
    QFrame::keyPressEvent(event);
}

void DropPanel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    if (onFocusIn_) onFocusIn_();
    update();
}

void DropPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void DropPanel::SetBackColour(std::int32_t back) {
    // Taken from the application's palette, not the panel's own, so a colour set by an earlier
    // call isn't carried over.
    const QColor text = QApplication::palette(this).color(QPalette::WindowText);
    SetWidgetColours(this, back, static_cast<std::int32_t>(ColorRefFromQColor(text)));
}

void DropPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // From (8, 8) to (inner width - arrow - 8, header - 10), both corners drawn.
    painter.drawRect(
        QRect(QPoint(8, 8), QPoint(width() - arrow_->width() - 9, headerHeight_ - 11)));
}

// Presses on the caption and arrow are consumed here. Passed on, a caption press could reach the
// panel's own mousePressEvent() and toggle it a second time.
bool DropPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == caption_) {
            setFocus(Qt::MouseFocusReason);
            HeaderPress(0);
            return true;
        }
        if (watched == arrow_) {
            HeaderPress(0);
            setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

BetFlagListBox::BetFlagListBox(QWidget* parent, BetFlagList& list,
                               const std::array<QString, 4>& captions)
    : QWidget(parent), list_(list) {
    lst = new QListWidget(this);
    lst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setBold(true);
    lst->setFont(font);
    for (std::size_t i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(captions[i], this);
        // Keeps Enter in a dialog from pressing one of these buttons just because it has the focus
        // or comes first.
        cmd[i]->setAutoDefault(false);
    }
    connect(cmd[0], &QPushButton::clicked, this,
            [this] { Act([this](const auto& b) { list_.SetYes(b, true); }); });
    connect(cmd[1], &QPushButton::clicked, this,
            [this] { Act([this](const auto& b) { list_.SetYes(b, false); }); });
    connect(cmd[2], &QPushButton::clicked, this, [this] {
        lst->selectAll();
        lst->setFocus();
    });
    connect(cmd[3], &QPushButton::clicked, this,
            [this] { Act([this](const auto& b) { list_.SetDefault(b); }); });
    // Acts on the whole selection, as the buttons do, not on the double-clicked row by itself.
    connect(lst, &QListWidget::itemDoubleClicked, this,
            [this] { Act([this](const auto& b) { list_.Toggle(b); }); });
}

void BetFlagListBox::Fill() {
    lst->clear();
    for (int bet : list_.Bets()) {
        auto* item = new QListWidgetItem(QString::fromStdString(list_.ItemText(bet)), lst);
        // The bet number travels with the row, so later steps never have to work it out from the
        // text or position.
        item->setData(Qt::UserRole, bet);
    }
}

void BetFlagListBox::ArrangeTwips(int listWidth, int listHeight, int buttonTop, int buttonWidth,
                                  int rightLeft, int buttonHeight) {
    PlaceTwips(lst, 0, 0, listWidth, listHeight);
    for (int i = 0; i < 4; ++i) {
        // Two columns, with rows 360 twips apart. For a buttonTop of 3690 and a rightLeft of 1740,
        // cmd[3] lands at 1740, 4050 twips, which is pixel 116, 270.
        PlaceTwips(cmd[static_cast<std::size_t>(i)], i % 2 == 0 ? 0 : rightLeft,
                   buttonTop + 360 * (i / 2), buttonWidth, buttonHeight);
    }
}

std::vector<int> BetFlagListBox::SelectedBets() const {
    std::vector<int> bets;
    for (int i = 0; i < lst->count(); ++i) {
        if (lst->item(i)->isSelected()) bets.push_back(lst->item(i)->data(Qt::UserRole).toInt());
    }
    return bets;
}

// With nothing selected the action still runs, on an empty list.
void BetFlagListBox::Act(const std::function<void(const std::vector<int>&)>& action) {
    action(SelectedBets());
    Refresh();
    lst->setFocus();
}

// Changes the texts in place; calling Fill() instead would rebuild the rows and lose the user's
// selection.
void BetFlagListBox::Refresh() {
    for (int i = 0; i < lst->count(); ++i) {
        QListWidgetItem* item = lst->item(i);
        item->setText(QString::fromStdString(list_.ItemText(item->data(Qt::UserRole).toInt())));
    }
}

}  // namespace kv
