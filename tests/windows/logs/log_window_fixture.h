// A fresh game for the log window tests: 15 twips a pixel, a 9-point base font, and the
// window of class W closed and deleted after each test.
#pragma once

#include <QApplication>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "logs/log_window_base.h"
#include "logs/sessions_log.h"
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

// A sessions log of the sessions' net results `nets`, field 0 the session's number and a
// time of 100 each.
inline void WriteSessionsLog(const std::string& path, const std::vector<std::int64_t>& nets) {
    const RecordBytes header = SessionsLogHeader(static_cast<std::int32_t>(nets.size()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
    for (std::size_t i = 0; i < nets.size(); ++i) {
        CurrencyRecord r;
        r.Set(0, Money::FromWhole(static_cast<std::int64_t>(i) + 1));
        r.Set(8, Money::FromWhole(nets[i]));
        r.Set(5, Money::FromWhole(100));
        out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
    }
}

}  // namespace kv::test
