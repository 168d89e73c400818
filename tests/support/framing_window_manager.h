// A window manager for the offscreen platform, which frames no window: each window that
// appears gets a title bar and borders a moment later (as a real window manager frames a
// window after it is mapped), around its inside where the inside stands. The windows'
// helpers read the frames from it (SetFrameSource); FrameOf and OuterOf tell a test what
// the user sees.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <vector>

#include "ui/window_helpers_qt.h"

// A rectangle in a failure message: "x,y wxh".
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace kv::test {

class FramingWindowManager : public QObject {
public:
    // Left 1, top 20, right 1, bottom 1: a title bar and one-pixel borders.
    explicit FramingWindowManager(QMargins frame = QMargins(1, 20, 1, 1), int delayMs = 30)
        : frame_(frame), delayMs_(delayMs) {
        qApp->installEventFilter(this);
        SetFrameSource([this](const QWidget& w) { return FrameOf(w); });
    }
    ~FramingWindowManager() override {
        SetFrameSource({});
        qApp->removeEventFilter(this);
    }

    // The frame the window has been given: none before it is framed.
    QMargins FrameOf(const QWidget& w) const {
        for (const QPointer<QWidget>& f : framed_)
            if (f == &w) return frame_;
        return {};
    }
    bool Framed(const QWidget& w) const { return !FrameOf(w).isNull(); }
    // The window's outer rectangle on the screen, as the user sees it.
    QRect OuterOf(const QWidget& w) const { return w.geometry().marginsAdded(FrameOf(w)); }

    // Until every shown window is framed and has settled on its place.
    void Settle() {
        QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && Framable(*w) && !Framed(*w)) return false;
                return true;
            },
            2000);
        QTest::qWait(40);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (Framable(*w) && !Framed(*w)) {
                QPointer<QWidget> guard(w);
                QTimer::singleShot(delayMs_, this, [this, guard] {
                    std::erase_if(framed_, [](const QPointer<QWidget>& f) { return f.isNull(); });
                    if (guard && guard->isVisible() && !Framed(*guard)) framed_.push_back(guard);
                });
            }
        }
        return false;
    }

private:
    static bool Framable(const QWidget& w) {
        return w.isWindow() && w.windowType() != Qt::Popup && w.windowType() != Qt::ToolTip &&
               w.windowType() != Qt::Desktop && (w.windowFlags() & Qt::FramelessWindowHint) == 0;
    }

    QMargins frame_;
    int delayMs_;
    std::vector<QPointer<QWidget>> framed_;
};

}  // namespace kv::test
