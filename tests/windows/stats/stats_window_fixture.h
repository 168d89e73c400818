// What the tests of the statistics windows share: a fresh game with recording input and
// printing ports, the windows installed, and helpers to size windows and seat players.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <memory>

#include <QDir>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "roll/stat_windows.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "stats/stats_window.h"
#include "stats/stats_windows_install.h"
#include "ui/reload_open_forms.h"

namespace kv::test {

// A printing port whose printer writes PDF files.
class PdfPrintingPort : public PrintingPort {
public:
    PrintDevice& Printer() override { return device; }
    QtPrintDevice device;
};

class StatsWindowFixture : public FreshGame {
public:
    RecordingInputPort* input = nullptr;
    RecordingPrintingPort* printing = nullptr;

    void SetUp() override {
        FreshGame::SetUp();
        auto in = std::make_unique<RecordingInputPort>();
        input = in.get();
        ports().SetInput(std::move(in));
        auto pr = std::make_unique<RecordingPrintingPort>();
        printing = pr.get();
        ports().SetPrinting(std::move(pr));
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        InstallStatisticsWindows();
        hooks().ReloadOpenForms = ReloadOpenForms;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<StatsWindow*>(w) != nullptr) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ports().SetInput(nullptr);
        ports().SetPrinting(nullptr);
        RefreshStatWindowsSeam() = nullptr;
        FreshGame::TearDown();
    }

    template <class W>
    W* Open(int width = 0, int height = 0) {
        auto* w = static_cast<W*>(StatsWindow::OpenNew(W::WindowKindOf(), false));
        QCoreApplication::processEvents();
        if (width > 0) Size(w, width, height);
        return w;
    }
    // Sizes the window so that its inner area is width x height pixels.
    static void Size(StatsWindow* w, int width, int height) {
        const int extra = w->height() - w->ClientHeight();
        w->resize(width, height + extra);
        QCoreApplication::processEvents();
    }
    static void Seat(int seat, const char* name) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
    }
    // Where pictures for looking at go: KV_STATS_PICTURES, else the test's folder.
    QString PictureFolder() const {
        const char* keep = std::getenv("KV_STATS_PICTURES");
        const QString dir = keep != nullptr ? QString::fromLocal8Bit(keep) : QString::fromStdString(folder.string());
        QDir().mkpath(dir);
        return dir;
    }
    // Prints a page to a PDF file in `dir` through `print`; gives the files written.
    QStringList PrintToPdf(const QString& dir, const std::function<void()>& print) {
        auto port = std::make_unique<PdfPrintingPort>();
        QtPrintDevice& pdf = port->device;
        pdf.SetPrinterName(QString());
        pdf.SetPdfFolder(dir);
        QStringList written;
        pdf.OnPdfWritten([&written](const QString& file) { written << file; });
        ports().SetPrinting(std::move(port));
        printing = nullptr;
        print();
        return written;
    }
};

}  // namespace kv::test
