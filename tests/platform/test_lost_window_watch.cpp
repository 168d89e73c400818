// A window whose native window another program destroyed: the watch hands it the close
// request its close box would send, and a window that stays open gets a native window
// again, so a modal dialog left open never blocks the program unseen.
#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>

#include "lost_window_watch.h"

namespace kv::lost_window_test {

// An X11 DestroyNotify event as the xcb platform hands it to the native filters.
struct DestroyNotify {
    std::uint8_t responseType = 17;
    std::uint8_t pad = 0;
    std::uint16_t sequence = 0;
    std::uint32_t event = 0;
    std::uint32_t window = 0;
    std::uint8_t rest[20] = {};
};

class Dialog : public QDialog {
public:
    bool refuse = false;
    bool hideOnRefusal = false;  // ends itself without taking the close
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        if (refuse) {
            event->ignore();
            if (hideOnRefusal) done(QDialog::Accepted);
        } else
            QDialog::closeEvent(event);
    }
};

// The event as the event dispatcher hands it to the application's native filters.
void Destroyed(QWidget& w, std::uint8_t type = 17, WId id = 0) {
    DestroyNotify e;
    e.responseType = type;
    e.window = e.event = static_cast<std::uint32_t>(id != 0 ? id : w.windowHandle()->winId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &result);
}

bool WaitDeleted(const QPointer<Dialog>& w) {
    for (int i = 0; i < 50 && !w.isNull(); ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return w.isNull();
}

// Runs `act` once the event loop turns inside the dialog's own loop.
void Soon(std::function<void()> act) { QTimer::singleShot(0, qApp, std::move(act)); }

// The close request ends a dialog that accepts it, with the answer of its close box.
TEST(LostWindowWatch, ADialogThatTakesTheCloseRequestEnds) {
    LostWindowWatch watch;
    Dialog dialog;
    Soon([&] { Destroyed(dialog); });
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(99); });  // never hangs
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.closeRequests, 1);
    EXPECT_FALSE(dialog.isVisible());
}

// A window that goes when closed (deleted on close, as the message box's notices) is
// simply gone.
TEST(LostWindowWatch, AWindowDeletedByItsCloseIsGone) {
    LostWindowWatch watch;
    QPointer<Dialog> notice = new Dialog;
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
    Destroyed(*notice);
    EXPECT_TRUE(WaitDeleted(notice));
}

// A dialog that refuses stays up, on a new native window, in its own modal loop, and
// ends as the user ends it.
TEST(LostWindowWatch, ADialogThatRefusesComesBackOnANewNativeWindow) {
    LostWindowWatch watch;
    Dialog dialog;
    dialog.refuse = true;
    WId before = 0, after = 0;
    bool shownAgain = false;
    Soon([&] {
        before = dialog.windowHandle()->winId();
        Destroyed(dialog);
        Soon([&] {
            shownAgain = dialog.isVisible();
            after = dialog.windowHandle()->winId();
            dialog.accept();
        });
    });
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(99); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.closeRequests, 1);
    EXPECT_TRUE(shownAgain);
    EXPECT_NE(after, before);
}

// A dialog that ends itself without taking the close request is shown on a native
// window of its own the next time, not on the one that is gone.
TEST(LostWindowWatch, ADialogThatEndsWithoutTakingTheCloseShowsOnANewNativeWindowNextTime) {
    LostWindowWatch watch;
    Dialog dialog;
    dialog.refuse = dialog.hideOnRefusal = true;
    WId lost = 0, next = 0;
    Soon([&] {
        lost = dialog.windowHandle()->winId();
        Destroyed(dialog);
    });
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(99); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.closeRequests, 1);
    Soon([&] {
        next = dialog.windowHandle()->winId();
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_NE(next, lost);
}

// A window under a modal dialog gets no close request (its close box could not reach it
// either) but is shown again; the dialog goes on.
TEST(LostWindowWatch, AWindowBlockedByAModalDialogIsOnlyShownAgain) {
    LostWindowWatch watch;
    Dialog main;
    main.show();
    Dialog modal;
    bool mainShown = false, modalShown = false;
    Soon([&] {
        Destroyed(main);
        Soon([&] {
            mainShown = main.isVisible();
            modalShown = modal.isVisible();
            modal.accept();
        });
    });
    QTimer::singleShot(3000, &modal, [&modal] { modal.done(99); });
    EXPECT_EQ(modal.exec(), QDialog::Accepted);
    EXPECT_EQ(main.closeRequests, 0);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(modalShown);
}

// Other events, other windows and a DestroyNotify sent by another client change nothing.
TEST(LostWindowWatch, OtherEventsAndWindowsAreLeftAlone) {
    LostWindowWatch watch;
    Dialog dialog;
    dialog.show();
    const WId id = dialog.windowHandle()->winId();
    Destroyed(dialog, 18);          // UnmapNotify
    Destroyed(dialog, 17 | 0x80);   // sent, not destroyed
    Destroyed(dialog, 17, id + 1);  // someone else's window
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.closeRequests, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowHandle()->winId(), id);
    DestroyNotify e;
    e.window = e.event = static_cast<std::uint32_t>(id);
    watch.nativeEventFilter("windows_generic_MSG", &e, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.closeRequests, 0);
}

}  // namespace kv::lost_window_test
