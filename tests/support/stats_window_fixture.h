// A fresh game for the tests of the statistics windows: recording input and printing
// ports, the statistics windows installed, and helpers to open, size and seat.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/stat_windows.h"
#include "state_fixture.h"
#include "stats/stats_window.h"
#include "stats/stats_windows_install.h"
#include "table/seat_commands.h"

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
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<StatsWindow*>(w) != nullptr) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ports().SetInput(nullptr);
        ports().SetPrinting(nullptr);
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
    // The window's font at each of the sizes is the largest of 17, 16.5, 16 ... points
    // that `fits` the cells the layout gave it.
    template <class W>
    void ExpectTheLargestFittingHalfPoint(
        std::initializer_list<std::pair<int, int>> sizes,
        const std::function<bool(const W&, double points)>& fits) {
        for (const auto& [width, height] : sizes) {
            W* w = Open<W>(width, height);
            const double points = w->font().pointSizeF();
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ": " +
                         std::to_string(points));
            EXPECT_TRUE(points == 1 || fits(*w, points));
            EXPECT_TRUE(points == 17 || !fits(*w, points + 0.5));
            w->close();
            QCoreApplication::processEvents();
        }
    }
    static void Seat(int seat, const char* name) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
    }
    // From now on the printer writes PDF files into the picture folder; the list collects
    // the files written.
    void PrintToPdf() {
        auto port = std::make_unique<PdfPrintingPort>();
        QtPrintDevice& pdf = port->device;
        pdf.SetPrinterName(QString());
        pdf.SetPdfFolder(PictureFolder());
        pdf.OnPdfWritten([this](const QString& file) { pdfsWritten << file; });
        ports().SetPrinting(std::move(port));
        printing = nullptr;
    }
    QStringList pdfsWritten;

    // Where pictures for looking at go: KV_STATS_PICTURES, else the test's folder.
    QString PictureFolder() const {
        const char* keep = std::getenv("KV_STATS_PICTURES");
        const QString dir = keep != nullptr ? QString::fromLocal8Bit(keep)
                                            : QString::fromStdString(folder.string());
        QDir().mkpath(dir);
        return dir;
    }
    // A window's Print command: nothing on No (the help topic set), one page titled
    // `title` naming `name` on Yes, and a failing printer's document abandoned with the
    // error shown and the pointer restored.
    void CheckPrintCommand(const std::function<void()>& print, int helpTopic, const char* title,
                           const char* name) {
        RecordingPrintDevice& device = printing->Device();
        const int ended = device.DocumentsEnded();
        Reply(static_cast<int>(MsgAnswer::No));
        print();
        EXPECT_EQ(device.DocumentsEnded(), ended);
        EXPECT_EQ(shown.back().helpId, helpTopic);
        Reply(static_cast<int>(MsgAnswer::Yes));
        print();
        EXPECT_EQ(device.DocumentsEnded(), ended + 1);
        EXPECT_NE(device.FindText(title), nullptr);
        EXPECT_NE(device.FindText(name), nullptr);
        device.FailNextDocument();
        Reply(static_cast<int>(MsgAnswer::Yes));
        print();
        EXPECT_EQ(device.DocumentsEnded(), ended + 1);
        EXPECT_NE(shown.back().text.find("could not be printed"), std::string::npos);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The window as a picture and its page as a PDF file, to look at: `name`.png beside
    // the PDF in PictureFolder. Gives the count of PDF files written.
    int SavePictureAndPdf(QWidget* window, const char* name, const std::function<void()>& print) {
        const QString dir = PictureFolder();
        EXPECT_TRUE(window->grab().save(dir + "/" + QString::fromLatin1(name) + ".png"));
        return static_cast<int>(PrintToPdf(dir, [&print, this] {
                                    Reply(static_cast<int>(MsgAnswer::Yes));
                                    print();
                                }).size());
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
