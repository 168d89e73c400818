/*
 * Carries a statistics window from construction through numbering, placing, showing and scrolling
 * to closing, while the derived class supplies the layout and the contents. The constructor
 * registers the window and wires its signals; the first load then calls NumberAndPlace, and once
 * the window is visible Form_Resize gets past SizingAllowed and lays it out. The saved place and
 * the count of a kind live in the shared game state, reached through the member pointers in
 * kind_.keep. Windows of one kind therefore overwrite each other's saved place, and the last to
 * write it wins.
 */
#include "stats/stats_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <vector>

#include "ports/ports.h"
#include "ui/color_palette.h"
#include "ui/window_helpers_qt.h"

namespace kv {

// ---- StatsSurface

StatsSurface::StatsSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("surface"));
    // Without tracking, Qt reports moves only while a button is down, and mouseMoved would stay
    // silent while the pointer just passes over.
    setMouseTracking(true);
}

// Paints in layers: the window colour first, since the image may be smaller than the surface, then
// the image, then paintOver on top of both.
void StatsSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!image.isNull()) painter.drawImage(0, 0, image);
    if (paintOver) paintOver(painter);
}

void StatsSurface::resizeEvent(QResizeEvent*) { emit resized(); }

void StatsSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()), event->buttons());
}

void StatsSurface::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(static_cast<int>(event->position().x()),
                      static_cast<int>(event->position().y()));
}

// ---- StatsWindow

StatsWindow::StatsWindow(const Kind& kind, QWidget* owner)
    : QMainWindow(owner, Qt::Window), kind_(kind), surface_(new StatsSurface(this)) {
    setObjectName(QString::fromLatin1(kind.keep.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(surface_);
    hsb = new QScrollBar(Qt::Horizontal, surface_);
    hsb->setObjectName(QStringLiteral("hsb"));
    vsb = new QScrollBar(Qt::Vertical, surface_);
    vsb->setObjectName(QStringLiteral("vsb"));
    for (QScrollBar* bar : {hsb, vsb}) {
        bar->setPageStep(20);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
    }
    // A new scroll bar stands at 0, which both ranges contain, so setting them emits no
    // valueChanged. Scrolled is pure virtual here and must not be reached before the derived class
    // is built. RestoreView checks saved offsets against the ranges in force.
    hsb->setRange(0, 660);
    vsb->setRange(0, 400);
    connect(surface_, &StatsSurface::resized, this, [this] { Form_Resize(); });
    registration_ = ports().Windows().Register(*this, kind.keep.name, kind.follows);
}

// Covers a window destroyed without a close event, for example along with its owner.
StatsWindow::~StatsWindow() { registration_.Release(); }

int StatsWindow::ClientWidth() const { return surface_->width(); }
int StatsWindow::ClientHeight() const { return surface_->height(); }

void StatsWindow::NumberAndPlace() {
    GameState& g = gs();
    std::int32_t& count = g.*kind_.keep.count;
    count = count < 1 ? 1 : count + 1;
    // The registry has held this window since its constructor, so it is left out of the numbers
    // taken. With windows 1 and 3 open, the count goes from 2 to 3, the search finds 2 free and
    // FormNum becomes 2. With 1 and 2 open nothing below 3 is free, and FormNum stays at the
    // count.
    std::vector<int> taken;
    ports().Windows().ForEachOf<StatsWindow>(kind_.keep.name, [this, &taken](StatsWindow& w) {
        if (&w != this) taken.push_back(w.FormNum);
    });
    FormNum = count;
    for (int n = 1; n < count; ++n) {
        if (std::find(taken.begin(), taken.end(), n) == taken.end()) {
            FormNum = n;
            break;
        }
    }
    // A further window starts 300 units right of and below the saved place. The place goes back
    // into the state after PlaceFormOnScreen, so the next window cascades from there.
    if (count > 1) {
        g.*kind_.keep.left += 300;
        g.*kind_.keep.top += 300;
    }
    FormRect place{g.*kind_.keep.left, g.*kind_.keep.top, g.*kind_.keep.width,
                   g.*kind_.keep.height};
    PlaceFormOnScreen(*this, KeepOnScreen, this, place);
    g.*kind_.keep.left = place.left;
    g.*kind_.keep.top = place.top;
    g.*kind_.keep.width = place.width;
    g.*kind_.keep.height = place.height;
}

void StatsWindow::SetNumberedCaption(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    if (FormNum > 1) text += QStringLiteral(" %1").arg(FormNum);
    setWindowTitle(text);
}

// A minimised window leaves the saved place as it was, but the derived class's settings are saved
// either way. GameChanged is set here only when the place differs, so merely switching between
// windows does not mark the game as changed.
void StatsWindow::Form_Deactivate() {
    GameState& g = gs();
    if (!isMinimized()) {
        const FormRect now = FormGeometry(*this);
        const FormRect saved{g.*kind_.keep.left, g.*kind_.keep.top, g.*kind_.keep.width,
                             g.*kind_.keep.height};
        if (!(now == saved)) g.GameChanged = -1;
        g.*kind_.keep.left = now.left;
        g.*kind_.keep.top = now.top;
        g.*kind_.keep.width = now.width;
        g.*kind_.keep.height = now.height;
    }
    SaveSettings();
}

// Saves first because the new window's load reads the saved set: it cascades from this window's
// place and can take over its choices.
void StatsWindow::NewCommand() {
    Form_Deactivate();
    OpenNew(kind_, ports().Input().KeyDown(Key::Control));
}

void StatsWindow::HelpCommand() { ports().Help().ShowTopic(kind_.helpTopic); }

void StatsWindow::ShowWindow(StatsWindow* window, bool owned) {
    if (window == nullptr) return;
    QWidget* table = TableWindow();
    if (owned && table != nullptr && table != window && window->parentWidget() != table) {
        // Owned: a transient window of the table window, kept above it.
        const bool wasVisible = window->isVisible();
        // Qt hides a widget when its parent changes, hence the visibility noted before and the
        // show after. Qt::Window keeps it a window of its own instead of a child drawn inside the
        // table window.
        window->setParent(table, window->windowFlags() | Qt::Window);
        if (wasVisible) window->show();
    }
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// With CreateLoaded the load runs before the window is visible, so a Form_Resize called there
// stops at SizingAllowed; showEvent brings the layout.
StatsWindow* StatsWindow::OpenNew(const Kind& kind, bool owned) {
    StatsWindow* window = kind.create(nullptr);
    ShowWindow(window, owned);
    return window;
}

void StatsWindow::MenuCommand(const Kind& kind) {
    const InputPort& input = ports().Input();
    const bool owned = input.KeyDown(Key::Control);
    if (ports().Windows().Count(kind.keep.name) == 0 || input.KeyDown(Key::Shift)) {
        OpenNew(kind, owned);
        return;
    }
    // Collects the windows before showing them, so that the events this sets off do not run in the
    // middle of the registry's walk.
    std::vector<StatsWindow*> open;
    ports().Windows().ForEachOf<StatsWindow>(kind.keep.name,
                                             [&open](StatsWindow& w) { open.push_back(&w); });
    for (StatsWindow* w : open) ShowWindow(w, owned);
}

bool StatsWindow::SizingAllowed() {
    if (isMinimized()) {
        LayoutPending = true;
        return false;
    }
    return isVisible();
}

StatsWindow::StandardMenus StatsWindow::AddStandardMenus(const std::function<void()>& print) {
    QMenuBar* bar = menuBar();
    const StandardMenus menus{bar->addAction(QStringLiteral("&New")),
                              bar->addAction(QStringLiteral("&Print")),
                              bar->addAction(QStringLiteral("&Help"))};
    connect(menus.newWindow, &QAction::triggered, this, [this] { NewCommand(); });
    connect(menus.print, &QAction::triggered, this, print);
    connect(menus.help, &QAction::triggered, this, [this] { HelpCommand(); });
    return menus;
}

// An inner width of 800 scrolled by 50 gives a ViewWidth of 850: the part scrolled off at the left
// counts towards the drawn area.
void StatsWindow::FollowClientSize() {
    if (LayoutPending || ports().Input().KeyDown(Key::Control)) return;
    ViewWidth = ClientWidth() + hsb->value();
    ViewHeight = ClientHeight() + vsb->value();
}

// A bar that is scrolled stays visible even when the area fits, so that the user can scroll back.
// When both show, each is shortened to leave the corner free: with h at 600 and hHeight at 17 the
// vertical bar is 583 high.
void StatsWindow::ArrangeScrollBars() {
    const int w = ClientWidth();
    const int h = ClientHeight();
    const bool hShown = hsb->value() > 0 || w < ViewWidth;
    const bool vShown = vsb->value() > 0 || h < ViewHeight;
    const int hHeight = hsb->sizeHint().height();
    const int vWidth = vsb->sizeHint().width();
    hsb->setVisible(hShown);
    vsb->setVisible(vShown);
    const int vHeight = hShown ? h - hHeight : h;
    vsb->setGeometry(w - vWidth, 0, vWidth, std::max(vHeight, 0));
    hsb->setGeometry(0, h - hHeight, std::max(vShown ? w - vWidth : w, 0), hHeight);
    hsb->raise();
    vsb->raise();
}

// The view size is stored before the bars move, because setValue emits valueChanged and so runs
// Scrolled at once. A saved width of 0 or 40000 becomes the client width; an offset of 700 on a
// bar that ends at 660 becomes 0, not 660.
StatsWindow::SavedView StatsWindow::RestoreView(SavedView saved) {
    const auto size = [](int value, int client) {
        return value < 1 || value > 32767 ? client : value;
    };
    saved.width = size(saved.width, ClientWidth());
    saved.height = size(saved.height, ClientHeight());
    const auto scroll = [](int value, const QScrollBar* bar) {
        return value < bar->minimum() || value > bar->maximum() ? 0 : value;
    };
    saved.hScroll = scroll(saved.hScroll, hsb);
    saved.vScroll = scroll(saved.vScroll, vsb);
    ViewWidth = saved.width;
    ViewHeight = saved.height;
    hsb->setValue(saved.hScroll);
    vsb->setValue(saved.vScroll);
    return saved;
}

void StatsWindow::RestoreSavedView(std::int32_t& width, std::int32_t& height, std::int32_t& hScroll,
                                   std::int32_t& vScroll) {
    const SavedView view = RestoreView({width, height, hScroll, vScroll});
    width = view.width;
    height = view.height;
    hScroll = view.hScroll;
    vScroll = view.vScroll;
}

// Tries the sizes from the top, so the first that fits is the largest. `step` must be above 0, or
// the loop would not end.
double StatsWindow::FitFontSize(double start, double step, double lowest,
                                const std::function<bool(double)>& fits) {
    for (double size = start; size >= lowest; size -= step)
        if (fits(size)) return size;
    return lowest;
}

// Relies on the registration being released first, or this window would count itself as still
// open. The registry decides which window is the last; the stored count is then forced to 0, so a
// count that has drifted from the real number does not carry over.
bool StatsWindow::CountDownOnClose(std::int32_t& count) {
    count = std::max(count - 1, 0);
    if (ports().Windows().Count(kind_.keep.name) != 0) return false;
    count = 0;
    return true;
}

// A window whose FormNum is 0 has not been placed yet, so its deactivation must not overwrite the
// saved place.
void StatsWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (closing_) return;
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && FormNum > 0) {
        Form_Deactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            LayoutPending = true;
        else
            Form_Resize();
    }
}

void StatsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The scroll bars keep the system's colours under any window colour (a light text
    // colour would paint their arrows light on their light faces); set once, a later
    // colour of the window leaves them alone.
    for (QScrollBar* bar : findChildren<QScrollBar*>()) KeepSystemColours(bar);
    Form_Resize();
}

void StatsWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // Set before the rest, so that losing the focus while closing does not save again through
    // changeEvent, and a second close event does not lower the count twice.
    closing_ = true;
    Form_Deactivate();
    GameState& g = gs();
    registration_.Release();
    if (CountDownOnClose(g.*kind_.keep.count)) {
        LastWindowClosed();
        if (QWidget* table = TableWindow()) table->activateWindow();
    }
    g.GameChanged = -1;
    PaletteSeams& palette = paletteSeams();
    // WA_DeleteOnClose frees this window after the close, so the palette must not keep pointing at
    // it.
    if (palette.WorkForm != nullptr && dynamic_cast<QObject*>(palette.WorkForm) == this)
        palette.WorkForm = nullptr;
    event->accept();
}

}  // namespace kv
