// A fresh game for the log window tests: 15 twips a pixel, a 9-point base font, and the
// window of class W closed and deleted after each test.
#pragma once

#include <QApplication>

#include "logs/log_window_base.h"
#include "state_fixture.h"

namespace kv::test {

template <class W>
class LogWindowGame : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.BaseFontSize = 9;
    }
    void TearDown() override {
        if (W* w = SingleInstance<W>().data()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshGame::TearDown();
    }
};

}  // namespace kv::test
