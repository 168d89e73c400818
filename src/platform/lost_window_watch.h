// Windows whose native window another program destroyed. Some tools and window managers
// end a window by destroying it instead of asking it to close; the toolkit is not told,
// so a modal dialog ended that way would go on blocking every other window, unseen, and
// a main window would vanish without its closing questions. The watch treats such a
// loss as the window's close box: the window's own close handling decides, and a window
// that stays open (it refused, or a modal window blocks it) gets a new native window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>

class QWindow;

namespace kv {

class LostWindowWatch : public QAbstractNativeEventFilter {
public:
    // Needs the application object; watches until destroyed.
    LostWindowWatch();
    ~LostWindowWatch() override;
    LostWindowWatch(const LostWindowWatch&) = delete;
    LostWindowWatch& operator=(const LostWindowWatch&) = delete;

    // Takes note of an X11 window's destruction; never takes the event away from the
    // toolkit.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// What happens to a shown top-level window whose native window is gone: a close request
// as its close box sends (refused while a modal window blocks it); then the lost native
// window is dropped if the toolkit still holds it, and a window still open gets a new
// one. True when the window closed.
bool CloseLostWindow(QWindow& window);

}  // namespace kv
