#include "lost_window_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdint>

namespace kv {
namespace {

// The head of an X11 event as the xcb platform hands it over, and the layout of a
// DestroyNotify event (core protocol, event code 17).
struct X11DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
// A DestroyNotify another client sent (the high bit set) destroyed nothing.
constexpr std::uint8_t kDestroyNotify = 17;

// The toolkit's own rule: a modal window blocks every window but itself and those it
// is the transient parent of, directly or not.
bool BlockedByModal(const QWindow& window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal == nullptr) return false;
    for (const QWindow* w = &window; w != nullptr; w = w->transientParent())
        if (w == modal) return false;
    return true;
}

}  // namespace

LostWindowWatch::LostWindowWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

LostWindowWatch::~LostWindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const X11DestroyNotify*>(message);
    if (event->responseType != kDestroyNotify) return false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Only a window that still has its native window: the toolkit's own destruction
        // drops it first. (winId() of a window without one would make one.)
        if (window->handle() == nullptr || window->winId() != static_cast<WId>(event->window))
            continue;
        // From the event loop: the close may ask its questions in a loop of its own.
        QTimer::singleShot(0, window, [window] { CloseLostWindow(*window); });
    }
    return false;
}

bool CloseLostWindow(QWindow& window) {
    QPointer<QWindow> guard(&window);
    const QPlatformWindow* const lost = window.handle();
    // QWindow::close hands the platform's close request to the window, as its close box.
    const bool closed = !window.isVisible() || (!BlockedByModal(window) && window.close());
    // A window the close destroyed, or that has a new native window already, is done.
    if (guard.isNull() || lost == nullptr || guard->handle() != lost) return closed;
    // The toolkit still holds the native window that is gone: a window that hid itself
    // without taking the close would be shown on it next time, unseen; one still open
    // is unseen now. Either drops it, and one still open gets a new one at once.
    const bool open = guard->isVisible();
    guard->destroy();
    if (open) guard->setVisible(true);
    return !open;
}

}  // namespace kv
