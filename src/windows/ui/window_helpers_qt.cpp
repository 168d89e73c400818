#include "window_helpers_qt.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include "color.h"
#include "ports/ports.h"
#include "state/game_state.h"

namespace kv {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Draws each line as the platform's line operation does: from its start up to, not
// including, its end point, which the next line of an outline starts from.
void DrawLines(QPainter& painter, const std::vector<BevelLine>& lines) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const BevelLine& l : lines) {
        if (l.x1 == l.x2 && l.y1 == l.y2) continue;
        painter.setPen(QPen(GameColour(static_cast<std::int32_t>(l.colour)), 1));
        painter.drawLine(l.x1, l.y1, l.x2 - Sign(l.x2 - l.x1), l.y2 - Sign(l.y2 - l.y1));
    }
    painter.restore();
}

FrameSource& frameSource() {
    static FrameSource source;
    return source;
}

bool Frameless(const QWidget& form) { return (form.windowFlags() & Qt::FramelessWindowHint) != 0; }

// The frame the platform has given the window itself; none before it is framed (a
// window that never had one may report an empty frame rectangle, as less than none).
QMargins OwnFrame(const QWidget& form) {
    if (frameSource()) return frameSource()(form);
    const QRect outer = form.frameGeometry(), inner = form.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

QSize SizeOf(QMargins m) { return {m.left() + m.right(), m.top() + m.bottom()}; }

// Moves a window to an outer rectangle in pixels: its inside takes the rectangle less
// the frame. With the window's own frame known the inside goes exactly there; before the
// window is framed the platform puts the frame's corner at the place, and the inside
// takes the size less the frame it is about to get (guessed).
void MoveOuter(QWidget& form, QRect outer, QMargins frame, bool own) {
    const QRect inner = outer.marginsRemoved(frame);
    const QSize size(std::max(1, inner.width()), std::max(1, inner.height()));
    if (own) {
        form.setGeometry(QRect(inner.topLeft(), size));
    } else {
        form.move(outer.topLeft());
        form.resize(size);
    }
}

// A place given to a window before the platform has framed it: the window takes it with
// a frame it can only guess (another window's, or none while no window has one). Once
// the window's own frame is known, as it appears or a moment after (while the window
// manager frames it), the place is set again with it, so that the outer size and place
// are the ones asked for; a size that the window's own layout made of the guessed inside
// is made again of the true one. Until then the place stands for the window's geometry.
// It is given up when the window is placed again, or when no frame comes (no window
// manager).
class PendingPlace : public QObject {
public:
    static constexpr const char* kName = "kvPendingPlace";
    static constexpr int kTickMs = 10;
    static constexpr int kTicks = 300;

    PendingPlace(QWidget& form, QRect outer) : QObject(&form), form_(form), outer_(outer) {
        setObjectName(QLatin1String(kName));
        timer_.setInterval(kTickMs);
        connect(&timer_, &QTimer::timeout, this, &PendingPlace::Tick);
        form.installEventFilter(this);
        if (form.isVisible()) Start();
    }

    static PendingPlace* Of(const QWidget& form) {
        return form.findChild<PendingPlace*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    }
    static void Drop(QWidget& form) {
        while (PendingPlace* earlier = Of(form)) earlier->Finish();
    }

    QRect Outer() const { return outer_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form_) return false;
        switch (event->type()) {
            case QEvent::Show:
                // A platform that frames the window as it appears has the frame now.
                if (!timer_.isActive()) Start();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // A window manager framing the window moves its inside.
                if (timer_.isActive()) QTimer::singleShot(0, this, &PendingPlace::Tick);
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Start() {
        timer_.start();
        QTimer::singleShot(0, this, &PendingPlace::Tick);
        Tick();
    }
    void Tick() {
        if (done_) return;
        const QMargins own = OwnFrame(form_);
        if (!own.isNull()) {
            const QRect outer = outer_;
            Finish();
            MoveOuter(form_, outer, own, true);
            return;
        }
        if (Frameless(form_) || ++ticks_ >= kTicks) Finish();
    }
    void Finish() {
        done_ = true;
        timer_.stop();
        form_.removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
    }

    QWidget& form_;
    QRect outer_;
    QTimer timer_;
    int ticks_ = 0;
    bool done_ = false;
};

// The window's outer rectangle in pixels.
QRect OuterPixels(const QWidget& form) {
    if (const PendingPlace* pending = PendingPlace::Of(form)) return pending->Outer();
    return form.geometry().marginsAdded(WindowFrameMargins(form));
}

}  // namespace

void SetFrameSource(FrameSource source) { frameSource() = std::move(source); }

QMargins WindowFrameMargins(const QWidget& form) {
    const QMargins own = OwnFrame(form);
    if (!own.isNull() || Frameless(form)) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &form || !other->isVisible() || other->windowType() == Qt::Popup ||
            other->windowType() == Qt::ToolTip || Frameless(*other))
            continue;
        const QMargins frame = OwnFrame(*other);
        if (!frame.isNull()) return frame;
    }
    return {};
}

QSize WindowFrameSize(const QWidget& form) { return SizeOf(WindowFrameMargins(form)); }

void ResizeOuter(QWidget& form, int width, int height) {
    const QSize frame = WindowFrameSize(form);
    form.resize(std::max(1, width - frame.width()), std::max(1, height - frame.height()));
}

void RestoreHiddenForLoad(QWidget& form) {
    form.showNormal();
    form.hide();
}

bool ShowMinimisedAgain(QWidget& form) {
    QPointer<QWidget> self(&form);
    form.show();
    QCoreApplication::processEvents();
    if (!self) return false;
    form.showMinimized();
    return true;
}

FormRect FormGeometry(const QWidget& form) {
    const ScreenPort& screen = ports().Screen();
    const QRect outer = OuterPixels(form);
    const float tx = static_cast<float>(screen.TwipsPerPixelX());
    const float ty = static_cast<float>(screen.TwipsPerPixelY());
    return {static_cast<float>(outer.x()) * tx, static_cast<float>(outer.y()) * ty,
            static_cast<float>(outer.width()) * tx, static_cast<float>(outer.height()) * ty};
}

void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference, FormRect& place) {
    const ScreenPort& screen = ports().Screen();
    const int tx = screen.TwipsPerPixelX(), ty = screen.TwipsPerPixelY();
    FormFacts facts;
    facts.minimisedOrMaximised = form.isMinimized() || form.isMaximized();
    const FormRect present = FormGeometry(form);
    facts.outerWidth = present.width;
    facts.outerHeight = present.height;
    facts.innerHeightPixels = form.height();
    if (!reference) reference = TableWindow();
    // Centred over nothing: centred on the work area.
    if (!reference && mode == CentreOnWindow) mode = CentreOnScreen;
    if (reference) facts.reference = FormGeometry(*reference);
    const FormRect work = WorkAreaTwips(screen.WorkArea(), tx, ty);
    if (!kv::PlaceFormOnScreen(facts, mode, work, ty, place)) return;
    // A mode outside the four moves nothing; the checked values are still written back.
    if (mode < KeepOnScreen || mode > FillWorkArea) return;
    const QRect outer(static_cast<int>(std::lround(place.left / tx)),
                      static_cast<int>(std::lround(place.top / ty)),
                      static_cast<int>(std::lround(place.width / tx)),
                      static_cast<int>(std::lround(place.height / ty)));
    // The last place set is the one the window takes.
    PendingPlace::Drop(form);
    const bool framed = !OwnFrame(form).isNull() || Frameless(form);
    MoveOuter(form, outer, WindowFrameMargins(form), framed);
    if (!framed) new PendingPlace(form, outer);
}

void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference, float& left,
                       float& top, float& width, float& height) {
    FormRect place{left, top, width, height};
    PlaceFormOnScreen(form, mode, reference, place);
    left = place.left;
    top = place.top;
    width = place.width;
    height = place.height;
}

void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference) {
    FormRect place = FormGeometry(form);
    place.left = place.top = 0;
    PlaceFormOnScreen(form, mode, reference, place);
}

void DrawFormBorder(QPainter& painter, const QWidget& form) {
    DrawLines(painter, FormBorderLines(form.width(), form.height()));
}

void DrawBevelBox(QPainter& painter, bool raised, int depth, int left, int width, int top,
                  int height) {
    DrawLines(painter, BevelLines(raised, depth, left, width, top, height, false));
}

void DrawBevelFrame(QPainter& painter, bool raised, int depth, int left, int width, int top,
                    int height) {
    DrawLines(painter, BevelLines(raised, depth, left, width, top, height, true));
}

namespace {

// Moves the pointer where `point` says once the control's window has settled: its
// place is set again when the frame is known, just after it appears.
void MovePointerWhenSettled(QWidget* control, std::function<ScreenPoint(QWidget&)> point) {
    if (!gs().SnapMouse || !control) return;
    QTimer::singleShot(0, control, [control, point] {
        QTimer::singleShot(0, control,
                           [control, point] { ports().Input().SetCursorPos(point(*control)); });
    });
}

}  // namespace

void SnapMouseWhenSettled(QWidget* control, std::function<ScreenPoint(QWidget&)> point) {
    MovePointerWhenSettled(control, std::move(point));
}

void SnapMouseTo(QWidget* control) {
    MovePointerWhenSettled(control, [](QWidget& c) {
        const QPoint centre = c.mapToGlobal(c.rect().center());
        return ScreenPoint{centre.x(), centre.y()};
    });
}

void SnapMouseToButton(QWidget* button) {
    MovePointerWhenSettled(button, [](QWidget& b) {
        const QWidget& form = *b.window();
        const QPoint at = b.mapTo(&form, QPoint(0, 0));
        const ScreenPort& screen = ports().Screen();
        return ButtonSnapPoint(FormGeometry(form), form.width(), form.height(), at.x(), at.y(),
                               b.width(), b.height(), screen.TwipsPerPixelX(),
                               screen.TwipsPerPixelY());
    });
}

ControlStyle::ControlStyle(QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(owner);
}

QString WithoutAccessMarks(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void SetLabelCaption(QLabel& label, const QString& caption) {
    label.setText(label.buddy() != nullptr ? caption : WithoutAccessMarks(caption));
}

void ReverseScrollBar(QScrollBar* bar) {
    bar->setInvertedAppearance(true);
    // The steps come as the bar's ordinary ones (the left arrow subtracting): turned round
    // before the value takes them.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        int step = 0;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                step = -bar->singleStep();
                break;
            case QAbstractSlider::SliderSingleStepSub:
                step = bar->singleStep();
                break;
            case QAbstractSlider::SliderPageStepAdd:
                step = -bar->pageStep();
                break;
            case QAbstractSlider::SliderPageStepSub:
                step = bar->pageStep();
                break;
            default:
                return;
        }
        bar->setSliderPosition(std::clamp(bar->value() + step, bar->minimum(), bar->maximum()));
    });
}

QWidget* TableWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("kv::frmCrapTable") && !w->isHidden()) return w;
    }
    return nullptr;
}

QWidget* DialogReferenceWindow() {
    QWidget* active = QApplication::activeWindow();
    if (!active || active->inherits("kv::frmRYON") || active->inherits("kv::frmMove"))
        return TableWindow();
    return active;
}

QColor GameColour(std::int32_t colour) { return QColorFromColorRef(static_cast<ColorRef>(colour)); }

void KeepSystemColours(QWidget* control) {
    QPalette system = QApplication::palette(control);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (r == QPalette::NoRole) continue;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            system.setColor(group, r, system.color(group, r));
    }
    control->setPalette(system);
}

QFont WindowFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points > 0 ? points : 9);
    font.setBold(bold);
    return font;
}

QString LinesOf(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace kv
