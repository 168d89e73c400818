// A fresh game with the configuration pages in the plain host window, the message box
// answering from a script, and small helpers for typing and clicking.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

#include "config_host_window.h"
#include "state_fixture.h"

namespace kv::test {

class ConfigWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        window = std::make_unique<ConfigHostWindow>();
    }
    void TearDown() override {
        window.reset();
        FreshGame::TearDown();
    }
    // Fills the pages and shows the window on a tab.
    void Open(int tab) {
        gs().ConfigureTab = tab;
        window->Load();
        window->show();
        window->activateWindow();
        for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    static void Key(QWidget* target, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
    // Types text key by key, as the user would.
    static void Type(QWidget* target, const QString& text) {
        for (QChar c : text)
            Key(target, c.unicode() == '.' ? int(Qt::Key_Period) : int(c.unicode()), QString(c));
    }
    static void Press(QWidget* target, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    std::unique_ptr<ConfigHostWindow> window;
};

}  // namespace kv::test
