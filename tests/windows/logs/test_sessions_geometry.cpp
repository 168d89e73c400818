// The sessions log window as shown: the rows of the data view by the pixel (cells,
// grid lines, the texts on the rows' tops), the mean pointer's wedge, and the controls
// whose sizes the layout leaves as they are.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "log_window_fixture.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "logs/sessions_window.h"

namespace kv {
namespace {

class SessionsGeometryTest : public test::LogWindowGame<frmSessions> {
protected:
    void SetUp() override {
        LogWindowGame::SetUp();
        GameState& g = gs();
        sessionsView() = SessionsView{};
        dir_ = std::filesystem::temp_directory_path() /
               ("kv_sessions_geometry_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        g.PlayerNames(3) = "Ann";
        g.SessionsLogFileName(3) = (dir_ / "ann.slg").string();
        g.PlayerCount = 1;
        g.SessionsStat = 8;
        InstallSessionsWindow();
        WriteNets({10, -5, 20, 7});
    }
    void TearDown() override {
        LogWindowGame::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void WriteNets(const std::vector<std::int64_t>& nets) {
        test::WriteSessionsLog(gs().SessionsLogFileName(3), nets);
    }
    frmSessions* OpenShown(int width, int height) {
        frmSessions* w = ShowSessionsLog(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->resize(width, height);
        QCoreApplication::processEvents();
        w->Form_Resize();
        QCoreApplication::processEvents();
        return w;
    }
    std::filesystem::path dir_;
};

// Row j: the number cell blue from (0, Pj) to (W0 - 3, Pj + h - 3), the value cell from
// W0 - 1 to the list's right edge, a grey line under each row and after the number
// column; the number's text has its top on the row's top.
TEST_F(SessionsGeometryTest, DataRowsByThePixel) {
    gs().SessionsInclude = 7 + 8;  // every class, the data view
    frmSessions* w = OpenShown(900, 640);
    ASSERT_TRUE(w->picRaw->isVisible());
    const QImage shot = w->picRaw->grab().toImage();
    w->grab().save(QDir::tempPath() + "/kv_sessions_data_rows.png");
    const int h = w->Label1[0]->height(), P = h - 1;
    const int W0 = w->lblRaw[0]->width();
    const QColor blue(0, 0, 255), grey(100, 100, 100);
    const QColor valueCell = shot.pixelColor(W0 + 2, 1);
    const QFontMetrics fm(w->font());
    const char* numbers[] = {"1", "2", "3", "4"};
    for (int j : {0, 1, 2, 3, 10}) {
        SCOPED_TRACE(j);
        const int top = P * j, bottom = P * j + h - 3;
        EXPECT_EQ(shot.pixelColor(0, top), blue);
        EXPECT_EQ(shot.pixelColor(W0 - 3, bottom), blue);
        EXPECT_EQ(shot.pixelColor(W0 - 2, top + 1), grey);
        EXPECT_EQ(shot.pixelColor(W0 - 1, top), valueCell);
        EXPECT_EQ(shot.pixelColor(W0 - 1, bottom), valueCell);
        EXPECT_EQ(shot.pixelColor(1, bottom + 1), grey);
        EXPECT_EQ(shot.pixelColor(W0 + 2, bottom + 1), grey);
        // The value cell reaches the list's right edge, beyond the scroll bar.
        EXPECT_EQ(shot.pixelColor(shot.width() - 1, top + 1), valueCell);
        if (j >= 4) continue;
        // The first row of ink of the number: its top on the row's top.
        int ink = -1;
        for (int y = top; y <= bottom && ink < 0; ++y)
            for (int x = 0; x <= W0 - 3; ++x)
                if (shot.pixelColor(x, y) != blue) {
                    ink = y;
                    break;
                }
        const QRect tight = fm.tightBoundingRect(QString::fromLatin1(numbers[j]));
        EXPECT_NEAR(ink, top + fm.ascent() + tight.top(), 1);
        // Its left edge at (W0 - text width) / 2 - 2.
        int left = -1;
        for (int x = 0; x <= W0 - 3 && left < 0; ++x)
            for (int y = top; y <= bottom; ++y)
                if (shot.pixelColor(x, y) != blue) {
                    left = x;
                    break;
                }
        const int advance = fm.horizontalAdvance(QString::fromLatin1(numbers[j]));
        EXPECT_NEAR(left, (W0 - advance) / 2 - 2 + tight.left(), 1);
    }
}

// The outcome table's rows overlap by a pixel, its three columns likewise; the headings
// stand 6 pixels above it and the histogram 2h + 25 below it, the mean pointer 2 above
// the histogram.
TEST_F(SessionsGeometryTest, TheOutcomeTableAndTheHistogramByTheirRules) {
    for (const int size : {8, 9, 12}) {
        SCOPED_TRACE(size);
        gs().BaseFontSize = size;
        frmSessions* w = OpenShown(900, 640);
        const int h = QFontMetrics(w->font()).height(), R = h + 6;
        const int width = w->Label1[0]->width();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const auto row = static_cast<std::size_t>(i);
            const QRect label = w->Label1[row]->geometry();
            EXPECT_EQ(label.height(), R);
            if (i > 0) EXPECT_EQ(label.y(), w->Label1[row - 1]->y() + R - 1);
            EXPECT_EQ(w->lblSessions[row]->geometry(),
                      QRect(label.x() + width - 1, label.y(), width, R));
            EXPECT_EQ(w->lblSessionsPct[row]->geometry(),
                      QRect(label.x() + 2 * (width - 1), label.y(), width, R));
        }
        EXPECT_EQ(w->lblRaw[3]->y(), w->Label1[0]->y() - h - 6);
        for (const int heading : {2, 4, 5}) EXPECT_EQ(w->lblRaw[heading]->y(), w->lblRaw[3]->y());
        const int tableBottom = w->Label1[3]->y() + R;
        EXPECT_EQ(w->picHistogram->y(), tableBottom + 2 * h + 25);
        EXPECT_EQ(w->picMeanPointer->y(),
                  w->picHistogram->y() - w->picMeanPointer->height() - 2);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The range between the sliders is painted black over the texture; with the first slider
// right of the second, the two outer tails are black instead and the middle keeps it.
TEST_F(SessionsGeometryTest, TheSlidersRangeIsBlackOverTheTexture) {
    gs().SessionsInclude = 7;  // the histogram view
    frmSessions* w = OpenShown(900, 640);
    ASSERT_TRUE(w->picHistogram->isVisible());
    SessionsView& view = sessionsView();
    const double k = view.SessionsColumnScale;
    // Texture pixels are the red ground dimmed by the tile: red without green or blue.
    const auto textured = [](const QImage& shot, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = x0; x <= x1; ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 0 && c.green() == 0 && c.blue() == 0) ++n;
            }
        return n;
    };
    struct Case {
        float s0, s1;
        bool leftTail, middle, rightTail;  // textured?
    };
    const Case cases[] = {
        {400.0f, 100.0f, false, true, false},
        {100.0f, 400.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s0);
        view.SessionsSliders = {c.s0, c.s1};
        w->DrawSessionsHistogram();
        const QImage shot = w->picHistogram->grab().toImage();
        const int a = static_cast<int>(100 * k), b = static_cast<int>(400 * k);
        EXPECT_EQ(textured(shot, 0, a - 2) > 0, c.leftTail);
        EXPECT_EQ(textured(shot, a + 2, b - 2) > 0, c.middle);
        EXPECT_EQ(textured(shot, b + 2, shot.width() - 1) > 0, c.rightTail);
    }
}

// The wedge over the mean: row i from the bottom spans c - d + 1 to c + d + 1, with
// c = mean column x scale + 5 and d = i \ 3.
TEST_F(SessionsGeometryTest, MeanWedgeStandsOverTheMean) {
    GameState& g = gs();
    g.SessionsInclude = 7;  // the histogram view
    g.Back1Brightness = 100;
    g.Back1TextColor = 0x00FFFF;  // the pointer in yellow
    frmSessions* w = OpenShown(900, 640);
    ASSERT_TRUE(w->picMeanPointer->isVisible());
    const QImage strip = w->picMeanPointer->grab().toImage();
    w->picMeanPointer->grab().save(QDir::tempPath() + "/kv_sessions_wedge.png");
    const SessionsView& view = sessionsView();
    const int c = static_cast<int>(view.SessionsMeanColumn * view.SessionsColumnScale) + 5;
    const int H = strip.height();
    const QColor yellow(255, 255, 0);
    for (int i : {0, 1, 2, 3, 5, 6, 14, 15}) {
        SCOPED_TRACE(i);
        const int d = i / 3, y = H - i - 1;
        EXPECT_NE(strip.pixelColor(c - d, y), yellow);
        for (int x = c - d + 1; x <= c + d + 1; ++x) EXPECT_EQ(strip.pixelColor(x, y), yellow) << x;
        EXPECT_NE(strip.pixelColor(c + d + 2, y), yellow);
    }
    EXPECT_NE(strip.pixelColor(c + 1, H - 17), yellow);  // 16 rows high
}

// The lists keep their own height; the bounds' count and share keep the width of the
// statistics' figures, whatever the window's size.
TEST_F(SessionsGeometryTest, ListsAndBoundsFiguresKeepTheirSizes) {
    const struct { int width, height; } sizes[] = {{900, 640}, {1200, 800}, {300, 200}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.width);
        frmSessions* w = OpenShown(s.width, s.height);
        EXPECT_EQ(w->cmbStat->height(), w->cmbStat->sizeHint().height());
        EXPECT_EQ(w->cmbPlayer->height(), w->cmbPlayer->sizeHint().height());
        const int comboWidth = QFontMetrics(w->font()).horizontalAdvance(
            QStringLiteral("XX$ Bets Decided (Handle)XX"));
        EXPECT_EQ(w->cmbPlayer->width(), comboWidth);
        for (int i : {0, 14, 15, 16}) EXPECT_EQ(w->lblCurrent[i]->width(), comboWidth) << i;
        EXPECT_EQ(w->lblCurrent[15]->x(), 16);
        EXPECT_EQ(w->lblCurrent[16]->x(), 16);
    }
}

// The include boxes are 10 pixels square, 10 left of the middle of "Include" and centred
// on their rows, their indicators drawn within them; the view options are each as wide
// as their caption with "XXX" and a line high, at t and 2t in their group, which ends 5
// pixels after the Histogram option.
TEST_F(SessionsGeometryTest, IncludeBoxesAndViewOptionsByTheirFigures) {
    gs().SessionsInclude = 7;
    frmSessions* w = OpenShown(900, 640);
    const QFontMetrics fm(w->font());
    const int h = fm.height(), R = w->Label1[0]->height();
    const QImage shot = w->centralWidget()->grab().toImage();
    w->centralWidget()->grab().save(QDir::tempPath() + "/kv_sessions_include.png");
    const QColor back = shot.pixelColor(2, 2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRect box = w->chkInclude[i]->geometry();
        EXPECT_EQ(box.size(), QSize(10, 10));
        EXPECT_EQ(box.x(), w->lblRaw[4]->x() + w->lblRaw[4]->width() / 2 - 10);
        EXPECT_EQ(box.y(), w->Label1[i]->y() + (R - 10) / 2);
        // The indicator's edge on the box's edge, the background right beside it.
        EXPECT_NE(shot.pixelColor(box.x(), box.y() + 5), back);
        EXPECT_NE(shot.pixelColor(box.right(), box.y() + 5), back);
        EXPECT_EQ(shot.pixelColor(box.right() + 1, box.y() + 5), back);
        EXPECT_EQ(shot.pixelColor(box.x() - 1, box.y() + 5), back);
    }
    const int t = (w->Label1[3]->y() + R - w->Label1[0]->y()) / 3 - 3;
    const struct { int index, top; } options[] = {{1, t}, {0, 2 * t}};
    for (const auto& o : options) {
        SCOPED_TRACE(o.index);
        const QRadioButton* option = w->optDisplay[o.index];
        EXPECT_EQ(option->geometry(),
                  QRect(8, o.top, fm.horizontalAdvance(option->text() + "XXX"), h));
    }
    EXPECT_EQ(w->Frame1->width(), 8 + w->optDisplay[0]->width() + 5);
}

// Never sized, the window opens at the least size its layout needs and the frame; with
// another window of the program on the screen the frame is known before it appears, so
// the inside keeps that least size once the window is framed.
TEST_F(SessionsGeometryTest, DefaultSizeIsTheLeastLayoutAndTheFrame) {
    QWidget other;
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QSize frame = other.frameGeometry().size() - other.size();
    GameState& g = gs();
    g.SessionsFormWidth = g.SessionsFormHeight = 0;
    frmSessions* w = ShowSessionsLog(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const int R = w->Label1[0]->height();
    const int wmin = w->Frame1->x() + w->Frame1->width() + w->cmbPlayer->width() + 2 * 16;
    const int hmin = w->lblCurrent[14]->y() + R + 2 * w->txtValueCount[0]->height() + 2 * 16 + 8;
    EXPECT_EQ(w->centralWidget()->width(), wmin);
    EXPECT_EQ(w->centralWidget()->height(), hmin);
    EXPECT_EQ(w->frameGeometry().size() - w->size(), frame);
    EXPECT_EQ(g.SessionsFormWidth, static_cast<float>((wmin + frame.width()) * 15));
    // The deviation boxes end 16 pixels above the inside's bottom edge.
    EXPECT_EQ(w->txtSDCount[0]->y() + w->txtSDCount[0]->height(),
              w->centralWidget()->height() - 16);
}

}  // namespace
}  // namespace kv
