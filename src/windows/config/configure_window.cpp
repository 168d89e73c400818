/*
 * Builds the modal configuration dialog: ten page widgets stacked on one drawing surface, with one
 * of them shown at a time, and a menu bar whose entries follow the page. The current page number
 * lives in the game state, not in the window; a tab click or Alt with a letter changes it after
 * the settings check has passed, and ShowTab then brings panels, menus, focus and strip into line
 * with it. The strip is painted from that same number, so changing it without ShowTab leaves
 * picture and page out of step. Closing goes through the check too, and then carries the settings
 * over once.
 */
#include "config/configure_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "config/advantage_page.h"
#include "config/amount_edit.h"
#include "config/bankroll_page.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/configure_captions.h"
#include "config/configure_closing.h"
#include "config/configure_print.h"
#include "config/configure_tabs.h"
#include "config/denomination_boxes.h"
#include "config/misc_page.h"
#include "config/page_metrics.h"
#include "config/payoffs_page.h"
#include "config/probability_page.h"
#include "config/sound_page.h"
#include "dialog_keys.h"
#include "picture.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "ui/window_helpers_qt.h"

namespace kv {

namespace {

// The window now open, or null. The constructor sets it near its end and the destructor clears it;
// ShowConfigure, Open and the ConfigureWindowActive hook read it.
frmConfigure* g_open = nullptr;

// clang-format off
constexpr const char* kPanelNames[10] = {"picLayout", "picColors",   "picComps",       "picSound",
                                         "picMisc",   "picBankroll", "picBets",        "picPayoffs",
                                         "picProbability", "picAdvantage"};
// clang-format on

// The outline colour: black, or nearly black on a black window.
ColorRef OutlineColour() { return gs().ColorTable(46) == 0 ? RGB(1, 0, 0) : RGB(0, 0, 0); }

// Draws connected lines in the pen selected at the time, so SelectPen comes first. Needs at least
// one point: the first is read before the loop tests for the end.
void Polyline(Picture& p, std::initializer_list<QPoint> points) {
    auto it = points.begin();
    p.MoveTo(it->x(), it->y());
    for (++it; it != points.end(); ++it) p.LineTo(it->x(), it->y());
}

// A line that includes its end pixel (a box of no height or width).
void Box(Picture& p, int x0, int y0, int x1, int y1, ColorRef colour) {
    // The right and bottom edges given to FillRect are one past the last pixel, hence the + 1.
    // Sorting the corners lets a caller give them in either order: rows 32 to 13 become a fill
    // from 13 up to, but not including, 33.
    p.FillRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1,
               colour);
}

}  // namespace

// The window's own client area below the menu bar: the tab strip, the page frame and
// the surround are drawn on it, and the ten page panels lie on it.
class ConfigureSurface : public QWidget {
public:
    // The surface is a child of the window, so it goes when the window goes and the reference
    // stays valid for as long as events can arrive.
    ConfigureSurface(frmConfigure& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("frmConfigureSurface"));
    }

protected:
    // Redraws the whole strip whatever part was exposed; the flood fill in PaintStrip needs
    // complete outlines.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.PaintStrip(painter);
    }
    // The mouse button is not looked at, so a right click changes the page just as a left click
    // does.
    void mousePressEvent(QMouseEvent* event) override {
        window_.SurfaceMouseDown(event->position());
    }

private:
    frmConfigure& window_;
};

// The order here matters: the surface comes before the pages that lie on it, the pages before the
// menus made from their actions, and the hook and the key filter last, when there is a whole
// window for them to work on.
frmConfigure::frmConfigure(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configure"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    surface_ = new ConfigureSurface(*this);
    layout->addWidget(surface_, 1);

    // The pages belong to the surface as its children, so Qt deletes them and the pointers kept
    // here own nothing. They are not created in tab order; panels_ below sets that.
    payoffs = new PayoffsPage(surface_, *this);
    probability = new ProbabilityPage(surface_, *this);
    comps = new CompsPage(surface_, *this);
    bankroll = new BankrollPage(surface_, *this);
    bets = new BetsPage(surface_, *this);
    advantage = new AdvantagePage(surface_, *this);
    checksDice = new ChecksDicePage(surface_, *this);
    colors = new ColorsPage(surface_, *this);
    sound = new SoundPage(surface_, *this);
    misc = new MiscPage(surface_, *this);
    // The repaint follows SetColors because the strip takes its background and label colours from
    // the game state at paint time.
    colors->OnWindowColoursChanged([this] {
        SetColors();
        surface_->update();
    });
    misc->OnFontSizeChanged([this] { SetSizes(); });
    // The place in this array is the tab number, 0 for checks and dice up to 9 for advantage. It
    // has to agree with kPanelNames, and the first five and last five form the two rows of the
    // strip.
    panels_ = {checksDice, colors, comps,   sound,       misc,
               bankroll,   bets,   payoffs, probability, advantage};
    // The pages start hidden; ShowTab later shows the one that is current.
    for (int tab = 0; tab < 10; ++tab) {
        panels_[static_cast<std::size_t>(tab)]->setObjectName(
            QString::fromLatin1(kPanelNames[tab]));
        panels_[static_cast<std::size_t>(tab)]->hide();
    }
    BuildMenus();
    NameControls();
    // Left only by its close box: Esc neither closes it nor runs the closing checks.
    UseFormKeys(*this);
    g_open = this;
    // The hook reads g_open instead of capturing this window, so it holds no pointer of its own
    // that could outlive it.
    hooks().ConfigureWindowActive = [] { return g_open != nullptr; };
    // The filter sits on the application because keys go to whichever control has the focus, not
    // to the window. eventFilter narrows them down to this window's widgets.
    qApp->installEventFilter(this);
}

frmConfigure::~frmConfigure() {
    qApp->removeEventFilter(this);
    // Clears the pointer and the hook just when they stand for this window, so the end of one
    // instance does not unregister another.
    if (g_open == this) {
        g_open = nullptr;
        hooks().ConfigureWindowActive = nullptr;
    }
}

frmConfigure* frmConfigure::Open() { return g_open; }

QWidget* frmConfigure::Surface() const { return surface_; }

void frmConfigure::ShowConfigure(QWidget* parent) {
    // A second call while the window is open does nothing, the reload at the end included.
    if (g_open != nullptr) return;
    {
        // The inner block destroys the window before the reload. Without it, g_open and the hook
        // would still report an open configuration window while the other windows reload.
        frmConfigure window(parent);
        window.Load();
        window.exec();
    }
    ReloadOpenForms();
}

// Puts the menus of all pages on one bar in their final order; ShowTab then hides those that do
// not suit the page. It finds them by object name, so a name changed here must be changed there
// too, or that entry keeps its old visibility.
void frmConfigure::BuildMenus() {
    mnuFile = probability->mnuFile;
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    menuBar_->addMenu(mnuFile);
    // Print, like Help below, is a plain action on the bar and runs at once, without a menu
    // opening.
    mnuPrintAdvPay = menuBar_->addAction(QStringLiteral("&Print"));
    mnuPrintAdvPay->setObjectName(QStringLiteral("mnuPrintAdvPay"));
    connect(mnuPrintAdvPay, &QAction::triggered, this, [] { PrintAdvPayClick(); });
    menuBar_->addMenu(payoffs->mnuOptionsPayoffs);
    mnuOptions = menuBar_->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->addAction(probability->mnuAxes);
    mnuRestoreDefaultDenoms =
        mnuOptions->addAction(QStringLiteral("&Restore default denominations"));
    mnuRestoreDefaultDenoms->setObjectName(QStringLiteral("mnuRestoreDefaultDenoms"));
    connect(mnuRestoreDefaultDenoms, &QAction::triggered, this,
            [this] { checksDice->RestoreDefaultDenominations(); });
    // A second menu with the title Options. ShowTab shows it on the advantage page and the first
    // one on the checks and probability pages, so the two do not appear together.
    QMenu* advantageMenu = menuBar_->addMenu(QStringLiteral("&Options"));
    advantageMenu->setObjectName(QStringLiteral("mnuOptionsAdvantage"));
    advantageMenu->addAction(advantage->mnuIncludeZeroOutcomes);
    advantageMenu->addAction(advantage->mnuShowMiscData);
    colors->mnuOptionsColors->setObjectName(QStringLiteral("mnuOptionsColors"));
    menuBar_->addMenu(colors->mnuOptionsColors);
    mnuHelp = menuBar_->addAction(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(130); });
}

double frmConfigure::BaseFontPoints() const {
    // A size of zero or less, as before one has been set, gives 9 points.
    return gs().BaseFontSize > 0 ? gs().BaseFontSize : 9;
}

// ---- Showing a page and drawing the strip

void frmConfigure::ShowTab() {
    GameState& g = gs();
    // The checked number is written back, so that an unusable stored tab is corrected for later
    // readers as well.
    g.ConfigureTab = ValidConfigureTab(g.ConfigureTab);
    const int tab = g.ConfigureTab;
    // An entry made from a menu has its name on the menu, a plain action on itself, so both are
    // compared. With no match the result is null and showMenu leaves the bar alone.
    auto menu = [this](const char* name) -> QAction* {
        for (QAction* action : menuBar_->actions()) {
            if (action->objectName() == QLatin1String(name) ||
                (action->menu() != nullptr && action->menu()->objectName() == QLatin1String(name)))
                return action;
        }
        return nullptr;
    };
    auto showMenu = [&menu](const char* name, bool shown) {
        if (QAction* action = menu(name)) {
            if (action->isVisible() != shown) action->setVisible(shown);
        }
    };
    showMenu("mnuFile", tab == kTabProbability);
    showMenu("mnuOptions", tab == kTabChecksDice || tab == kTabProbability);
    showMenu("mnuOptionsPayoffs", tab == kTabPayoffs);
    showMenu("mnuOptionsAdvantage", tab == kTabAdvantage);
    showMenu("mnuOptionsColors", tab == kTabColors);
    showMenu("mnuPrintAdvPay", tab == kTabPayoffs || tab == kTabAdvantage);
    // The checks and probability pages share the first Options menu; these two tests leave in it
    // just the command of the page shown.
    if (probability->mnuAxes->isVisible() != (tab == kTabProbability))
        probability->mnuAxes->setVisible(tab == kTabProbability);
    if (mnuRestoreDefaultDenoms->isVisible() != (tab == kTabChecksDice))
        mnuRestoreDefaultDenoms->setVisible(tab == kTabChecksDice);
    // Only the panels that change are shown or hidden, so the focus a check has just
    // put into a control stays there.
    for (int i = 0; i < 10; ++i) {
        QWidget* panel = panels_[static_cast<std::size_t>(i)];
        // isVisibleTo answers for the panel as if the window were on screen. isVisible would be
        // false for every panel before the window is shown, and the comparison would go wrong
        // during the load.
        if (panel->isVisibleTo(this) != (i == tab)) panel->setVisible(i == tab);
    }
    // A control of a page just hidden gives the focus up to the first one of the page
    // shown (or to the window), so that no key goes on to a page nobody sees.
    if (QWidget* focus = QApplication::focusWidget();
        focus != nullptr && focus->window() == this && !focus->isVisibleTo(this)) {
        QWidget* shown = panels_[static_cast<std::size_t>(tab)];
        QWidget* next = nullptr;
        // The focus chain is a ring through the whole window, so the walk ends on coming back to
        // the page, and controls of other pages are passed over. The first one that is visible,
        // enabled and reachable by Tab is taken.
        for (QWidget* w = shown->nextInFocusChain(); w != shown && w != nullptr;
             w = w->nextInFocusChain()) {
            if (shown->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) != 0) {
                next = w;
                break;
            }
        }
        if (next != nullptr) {
            next->setFocus(Qt::OtherFocusReason);
        } else {
            setFocus(Qt::OtherFocusReason);
        }
    }
    if (tab == kTabChecksDice) checksDice->DrawSelectedDice();
    if (tab == kTabColors) colors->Shown();
    if (tab == kTabPayoffs) {
        payoffs->update();
        payoffs->DrawBetPayoffs();
        payoffs->DrawFieldPayoffs();
    }
    // While the window sets its own controls, the strip is not redrawn. The counter counts
    // requests; Qt may merge several of them into one paint.
    if (!IgnoreEvents) {
        ++stripDraws;
        surface_->update();
    }
}

// Draws into an off-screen picture and copies it to the surface at the end. The steps build on
// each other: border, back row, front row, frame, labels, and last the grey surround, which is
// filled up to the outlines already drawn.
void frmConfigure::PaintStrip(QPainter& painter) {
    const GameState& g = gs();
    const int width = surface_->width(), height = surface_->height();
    if (width <= 0 || height <= 0) return;
    // The mask keeps the three colour bytes and drops the top one.
    const ColorRef back = static_cast<ColorRef>(g.ColorTable(46)) & 0xFFFFFF;
    Picture p(width, height, back);
    // The raised border.
    p.SelectPen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    Polyline(p, {{0, height - 1}, {0, 0}, {width - 1, 0}});
    p.SelectPen(CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
    Polyline(p, {{width - 1, 0}, {width - 1, height - 1}, {0, height - 1}});
    // Taken before a tab is drawn, this is the plain background colour that the flood fill at the
    // end replaces.
    const ColorRef surround = p.GetPixel(3, 3);
    // The outlines stop that fill, so they must differ from the background; on a black window they
    // are therefore one step off black.
    const ColorRef k = OutlineColour();
    const ColorRef white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
    const int W = TabWidth, H = TabHeight;
    const int current = ValidConfigureTab(g.ConfigureTab);
    struct Label {
        QRect box;
        int tab;
        bool bold;
    };
    std::vector<Label> labels;
    // The back row is drawn first so that the front row covers its lower edge. The row holding the
    // current tab becomes the front one: with tab 7 current, tabs 0 to 4 stand behind and 5 to 9
    // in front.
    for (int row = 0; row < 2; ++row) {
        const bool back_row = row == 0;
        const int left = back_row ? 19 : 11;
        const int top = back_row ? TabStripTop : TabStripTop + H;
        const bool currentFirst = current <= 4;
        const int first = back_row ? (currentFirst ? 5 : 0) : (currentFirst ? 0 : 5);
        for (int j = 0; j < 5; ++j) {
            // With the starting sizes (width 120, height 23, strip top 10), the third tab of the
            // front row runs from x 251 to 371 and from y 33 to 56, where the frame begins.
            const int x0 = left + j * W, x1 = x0 + W, B = top + H, t = top;
            const int tab = first + j;
            p.SelectPen(CreatePen(PS_SOLID, 1, k));
            Polyline(p, {{x0, B}, {x0, t + 5}, {x0 + 5, t}, {x1 - 5, t}, {x1, t + 5}, {x1, B}});
            p.SelectPen(CreatePen(PS_SOLID, 1, white));
            Polyline(p, {{x0 + 1, B + 1}, {x0 + 1, t + 5}, {x0 + 5, t + 1}, {x1 - 5, t + 1}});
            p.SelectPen(CreatePen(PS_SOLID, 1, grey));
            Polyline(p, {{x1 - 5, t + 1}, {x1 - 1, t + 5}, {x1 - 1, B + 1}});
            const bool isCurrent = tab == current;
            // Clears the three rows under the current tab, so that it runs into its page without a
            // line between them.
            if (isCurrent) Box(p, x0 + 3, B, x1 - 3, B + 2, back);
            // The corners come bottom first here; Box puts them in order.
            Box(p, x0 + 5, B - 1, x1 - 5, t + 3, back);
            labels.push_back({QRect(QPoint(x0, t), QPoint(x1, B)), tab, isCurrent});
            // The current tab gets a second light and a second dark line one pixel further in,
            // which makes it look higher than the rest.
            if (isCurrent) {
                p.SelectPen(CreatePen(PS_SOLID, 1, white));
                Polyline(p, {{x0 + 2, B + 1}, {x0 + 2, t + 5}, {x0 + 5, t + 2}, {x1 - 5, t + 2}});
                p.SelectPen(CreatePen(PS_SOLID, 1, grey));
                Polyline(p, {{x1 - 5, t + 2}, {x1 - 2, t + 5}, {x1 - 2, B + 2}});
            }
        }
    }
    const int L = 11, R = 11 + 5 * W, T = FrameTop, Bm = FrameBottom;
    p.SelectPen(CreatePen(PS_SOLID, 1, k));
    // Draws the left, bottom and right sides. The top is left for later because it needs a gap
    // under the current tab.
    Polyline(p, {{L, T}, {L, Bm}, {R, Bm}, {R, T - 1}});
    p.SelectPen(CreatePen(PS_SOLID, 1, white));
    Polyline(p, {{L + 1, T + 1}, {L + 1, Bm - 1}});
    Box(p, L + 1, Bm - 1, R - 1, Bm - 1, grey);
    p.SelectPen(CreatePen(PS_SOLID, 1, grey));
    Polyline(p, {{R - 1, Bm - 1}, {R - 1, T - 1}});
    p.SelectPen(CreatePen(PS_SOLID, 1, white));
    Polyline(p, {{L + 2, T + 1}, {L + 2, Bm - 2}});
    Box(p, L + 2, Bm - 2, R - 2, Bm - 2, grey);
    p.SelectPen(CreatePen(PS_SOLID, 1, grey));
    Polyline(p, {{R - 2, Bm - 2}, {R - 2, T - 1}});
    // The side of the page behind.
    Box(p, R + 1, Bm - H, R + 8, Bm - H, k);
    p.SelectPen(CreatePen(PS_SOLID, 1, k));
    // The page behind sticks out 8 pixels to the right, as the back row does: that row starts at
    // 19 instead of 11 and so also ends at R + 8.
    Polyline(p, {{R + 8, Bm - H}, {R + 8, H + 9}});
    Box(p, R + 1, Bm - H - 1, R + 7, Bm - H - 1, grey);
    p.SelectPen(CreatePen(PS_SOLID, 1, grey));
    Polyline(p, {{R + 7, Bm - H - 1}, {R + 7, H + 9}});
    // The top edge, open under the current tab.
    const int c = current % 5, xc0 = L + c * W, xc1 = xc0 + W;
    p.SelectPen(CreatePen(PS_SOLID, 1, k));
    Polyline(p, {{L, T}, {xc0 + 1, T}});
    Polyline(p, {{xc1, T}, {R, T}});
    p.SelectPen(CreatePen(PS_SOLID, 1, white));
    Polyline(p, {{L + 1, T + 1}, {xc0 + 3, T + 1}});
    Polyline(p, {{L + 1, T + 2}, {xc0 + 3, T + 2}});
    // Tabs 4 and 9 are last in their row and end at the frame's right side, so there is no light
    // edge to draw beyond them.
    if (current != 4 && current != 9) {
        Polyline(p, {{xc1, T + 1}, {R - 1, T + 1}});
        Polyline(p, {{xc1 - 1, T + 2}, {R - 2, T + 2}});
    }
    // The labels, the underlined letter with a pixel of room on each side.
    QImage image = p.Image();
    {
        QPainter text(&image);
        text.setPen(GameColour(g.Back1TextColor));
        for (const Label& label : labels) {
            const QFont font = WindowFont(BaseFontPoints(), label.bold);
            QFont underlined = font;
            underlined.setUnderline(true);
            const QFontMetricsF m(font);
            // The letter's position counts from 1: position 3 puts two characters before it,
            // position 1 none. A position of 0 also gives an empty first part instead of a
            // negative length.
            const QString before = tabNames_[static_cast<std::size_t>(label.tab)].left(
                std::max(0, altPos_[static_cast<std::size_t>(label.tab)] - 1));
            const QString letter = altLetters_[static_cast<std::size_t>(label.tab)];
            const QString after =
                tabNames_[static_cast<std::size_t>(label.tab)].mid(before.size() + letter.size());
            const double whole =
                m.horizontalAdvance(tabNames_[static_cast<std::size_t>(label.tab)]);
            double x = label.box.left() + W / 2.0 - whole / 2.0;
            const double baseline = label.box.top() + 3 + m.ascent();
            text.setFont(font);
            text.drawText(QPointF(x, baseline), before);
            x += m.horizontalAdvance(before) + 1;
            text.setFont(underlined);
            text.drawText(QPointF(x, baseline), letter);
            x += m.horizontalAdvance(letter) + 1;
            text.setFont(font);
            text.drawText(QPointF(x, baseline), after);
        }
    }
    p.SetImage(image);
    p.SelectBrush(CreateSolidBrush(RGB(102, 102, 102)));
    // Replaces the background colour outward from a point just inside the border until it meets
    // another colour. The tabs and the page are closed off by their outlines, so they keep their
    // own background.
    p.ExtFloodFill(3, 3, surround, FLOODFILLSURFACE);
    painter.drawImage(0, 0, p.Image());
}

// ---- Changing the page

int frmConfigure::TabAt(QPointF at) const {
    // The current tab is passed along because the two rows change places with it: the same point
    // can mean tab 2 or tab 7.
    return ConfigureTabAt(at.x(), at.y(), TabWidth, TabHeight,
                          ValidConfigureTab(gs().ConfigureTab));
}

void frmConfigure::SurfaceMouseDown(QPointF at) {
    GuardedStep("FormConfigMouseDown", [this, at] {
        bets->picWorkOnComeout->Collapse();
        // The vigorish panel stays open while a control inside it has the focus; the come-out
        // panel above closes regardless.
        if (bets->picVigorish->IsOpen()) {
            const QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || !bets->picVigorish->isAncestorOf(focus))
                bets->picVigorish->Collapse();
        }
        // The check runs for a click beside the tabs too. If it fails, the page stays as it is.
        if (!ValidateSettings(false, *this, SavedWorksOnComeOut)) return;
        const int tab = TabAt(at);
        if (tab >= 0 && tab != gs().ConfigureTab) {
            gs().ConfigureTab = tab;
            ShowTab();
        }
    });
}

// Takes a tab from 0 to 9, as AltTabOfKey delivers it, without testing the range. The check runs
// even when that tab is already current.
void frmConfigure::AltKeyClick(int tab) {
    GuardedStep("Form Config Key Down", [this, tab] {
        if (!ValidateSettings(false, *this, SavedWorksOnComeOut)) return;
        if (tab != gs().ConfigureTab) {
            gs().ConfigureTab = tab;
            ShowTab();
        }
    });
}

int frmConfigure::AltTabOfKey(const QKeyEvent& key) const {
    // Alt has to be held without Ctrl or Meta, which also leaves out AltGr where it is reported as
    // Ctrl and Alt. Shift makes no difference.
    if ((key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) !=
        Qt::AltModifier)
        return -1;
    QString typed = key.text();
    // With Alt held, the key may arrive without text. The codes of Key_A to Key_Z equal the
    // capital letters, so the letter can be made from the code.
    if (typed.isEmpty() && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        typed = QString(QChar(static_cast<char16_t>(key.key())));
    // An empty text would match a tab that has no letter yet, as the letters start out empty.
    if (typed.isEmpty()) return -1;
    for (int tab = 0; tab < 10; ++tab) {
        // If two tabs share a letter, the lower tab number wins.
        if (QString::compare(altLetters_[static_cast<std::size_t>(tab)], typed,
                             Qt::CaseInsensitive) == 0)
            return tab;
    }
    return -1;
}

bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
    // Alt with a tab's letter selects the tab, before any menu with the same letter.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            const int tab = AltTabOfKey(*static_cast<QKeyEvent*>(event));
            if (tab >= 0) {
                // Accepting the ShortcutOverride tells Qt that the key is wanted here, so it comes
                // back as a KeyPress and does not open a menu. The page changes at the KeyPress
                // alone; acting on both would run the check twice.
                event->accept();
                if (event->type() == QEvent::KeyPress) AltKeyClick(tab);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmConfigure::event(QEvent* event) {
    // Coming back to the window refreshes the page and its menus, except while the window is still
    // filling its controls.
    if (event->type() == QEvent::WindowActivate && !IgnoreEvents) ShowTab();
    return QDialog::event(event);
}

// ---- Closing

bool frmConfigure::RunClosing() {
    // Passing true asks for the fuller check made at closing; changing pages passes false. The
    // carry-over must wait for it, so that a failed check leaves nothing half applied.
    if (!ValidateSettings(true, *this, SavedWorksOnComeOut)) return false;
    CarryOverConfiguration(misc->NoticeFlagsShown());
    return true;
}

void frmConfigure::closeEvent(QCloseEvent* event) {
    if (!closed_ && !RunClosing()) {
        event->ignore();
        return;
    }
    // Set before the base call because QDialog's closeEvent calls reject on a visible dialog.
    // Without the flag, reject would check and carry over a second time.
    closed_ = true;
    QDialog::closeEvent(event);
}

// Also reached without a close event, so it makes the same check itself. The flag is not reset,
// which suits a window that is built anew for each opening.
void frmConfigure::reject() {
    if (!closed_ && !RunClosing()) return;
    closed_ = true;
    QDialog::reject();
}

// ---- What the pages ask of the window

void frmConfigure::DrawSelectedChecks() { checksDice->DrawSelectedChecks(); }

bool frmConfigure::RollRateChanged() { return checksDice->RollRateChanged(); }

bool frmConfigure::ValidateRollRate() { return checksDice->ApplyRollRate(); }

// Looks for the control in steps: the names with a known page member first, then an object called
// name(index), such as "name(3)" for index 3, then the bare name, and last the Bets page's own
// lookup. A negative index skips the second step. If nothing is found, the focus stays where it
// is.
void frmConfigure::FocusControl(const std::string& name, int index) {
    QWidget* control = nullptr;
    if (name == "txtRollsPerHour")
        control = checksDice->txtRollsPerHour;
    else if (name == "txtDenomination" && index >= 0 && index < 5)
        control = checksDice->txtDenomination[static_cast<std::size_t>(index)];
    else if (name == "txtPayoffs")
        control = payoffs->txtPayoffs;
    if (control == nullptr && index >= 0)
        control =
            findChild<QWidget*>(QString::fromStdString(name + "(" + std::to_string(index) + ")"));
    if (control == nullptr) control = findChild<QWidget*>(QString::fromStdString(name));
    if (control == nullptr) control = bets->Control(name);
    if (control != nullptr) control->setFocus(Qt::OtherFocusReason);
}

void frmConfigure::CommitPayoffEntry() { payoffs->CommitEntry(); }

void frmConfigure::SelectPayoffCell(bool fieldGrid, int scroll, int row) {
    payoffs->SelectCell(fieldGrid, scroll, row);
}

}  // namespace kv
