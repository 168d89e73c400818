// Shared pieces of the tests of the shared windows: a fresh game with recording ports
// and the game's own message box, waiting for a modal window, typing, and pictures.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "table/rotating_dice.h"
#include "ui/message_window.h"

namespace kv::test {

class UiWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        LastErrorText().clear();
        SetDefaults();
        rec = std::make_unique<ScopedRecordingPorts>();
        ports().SetMessage(std::make_unique<GameMessagePort>());
    }
    void TearDown() override {
        rec.reset();
        hooks() = GameHooks{};
    }
    std::unique_ptr<ScopedRecordingPorts> rec;
};

// Runs `act` on the first modal window of type T once it is up (polling the event loop).
// Only the pending timer holds the poll, so it is freed once it has acted or given up; it
// gives up when the test that armed it has ended, so it never acts in a later test.
template <class T>
void WhenModalShows(std::function<void(T&)> act) {
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = poll;
    auto tries = std::make_shared<int>(0);
    const ::testing::TestInfo* armedIn = ::testing::UnitTest::GetInstance()->current_test_info();
    *poll = [act, self, tries, armedIn] {
        if (::testing::UnitTest::GetInstance()->current_test_info() != armedIn) return;
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            act(*w);
        } else if (++*tries < 400) {
            if (auto again = self.lock()) QTimer::singleShot(5, [again] { (*again)(); });
        }
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

// The table window's rotating-dice strips in place for one test, as after start-up.
struct ScopedRotatingDice {
    ScopedRotatingDice() { InstallRotatingDiceStrips(); }
    ~ScopedRotatingDice() { RemoveRotatingDiceStrips(); }
    ScopedRotatingDice(const ScopedRotatingDice&) = delete;
    ScopedRotatingDice& operator=(const ScopedRotatingDice&) = delete;
};

// Lets the event loop run (timers fire) until `done` holds, for at most `ms` milliseconds.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The pixels of `image` that differ from `colour`.
inline int PixelsOtherThan(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != colour;
    return n;
}

inline void SendKey(QWidget* target, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Types each character into `target` as a key press.
inline void TypeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        int key = c.toUpper().unicode();
        if (c == '.') key = Qt::Key_Period;
        if (c == '-') key = Qt::Key_Minus;
        SendKey(target, key, QString(c));
    }
}

// Saves the window's picture as <name>.png in the screenshot folder
// (KV_SCREENSHOT_DIR, else the temporary folder's kv_screenshots).
inline QString SaveScreenshot(QWidget& w, const QString& name) {
    QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/kv_screenshots";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    w.grab().save(path);
    return path;
}

}  // namespace kv::test
