// The events log window driven offscreen: pages, colours, scrolling, fonts, Find,
// recording switches and New.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../ui/ui_test_support.h"
#include "log_window_fixture.h"
#include "logs/events_log_window.h"
#include "ports/lang_text.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "ui/file_window.h"

namespace kv {
namespace {

class EventsLogWindowTest : public test::LogWindowGame<frmEventsLog> {
protected:
    void SetUp() override {
        LogWindowGame::SetUp();
        gs().EventsLogFileName = Path("Events Log.txt");
        InstallEventsLogWindow();
    }
    frmEventsLog* Open() {
        frmEventsLog* w = ShowEventsLog(nullptr);
        w->resize(640, 480);
        QCoreApplication::processEvents();
        w->Form_Resize();
        return w;
    }
    static void WriteLines(int from, int to) {
        for (int i = from; i <= to; ++i)
            WriteEventsLog(i % 3 == 0 ? " Roll #" + std::to_string(i) + ":  7 (3.4) from RNG #1"
                                      : "    line " + std::to_string(i));
    }
    // The lines a page moves: the whole lines of the log's font that fit in the vertical
    // bar's height, less one, and one when two lines or fewer fit.
    static int PageFigure(const frmEventsLog* w) {
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(gs().EventsLogFontSize);
        const int fit = w->vsbEventsLog->height() / QFontMetrics(font).height();
        return fit <= 2 ? 1 : fit - 1;
    }
    static int CountColour(const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(EventsLogWindowTest, ShowsThePageFromTheTopLineWithRollTotalsBoxed) {
    WriteLines(1, 200);
    gs().EventsLogTopLine = 100;
    frmEventsLog* w = Open();
    EXPECT_EQ(w->LogLineCount(), 200);
    EXPECT_EQ(w->vsbEventsLog->value(), 100);
    const QImage& page = w->PagePicture();
    EXPECT_GT(CountColour(page, qRgb(0, 255, 255)), 0);  // the box behind a total
    EXPECT_GT(CountColour(page, qRgb(0, 0, 255)), 0);    // blue roll lines
    w->grab().save("/tmp/kv_events_log_window.png");
    EXPECT_EQ(gs().EventsLogFormOpen, -1);
}

TEST_F(EventsLogWindowTest, EmptyOrMissingLogShowsNothing) {
    frmEventsLog* w = Open();
    EXPECT_EQ(w->LogLineCount(), 0);
    EXPECT_EQ(CountColour(w->PagePicture(), qRgb(255, 255, 255)),
              w->PagePicture().width() * w->PagePicture().height());
}

TEST_F(EventsLogWindowTest, ArrowsMoveOneLineAboveThirtyThousandLines) {
    {
        std::string text;
        for (int i = 1; i <= 30001; ++i) text += "line " + std::to_string(i) + "\r\n";
        FILE* f = std::fopen(gs().EventsLogFileName.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    gs().EventsLogTopLine = 15000;
    frmEventsLog* w = Open();
    EXPECT_EQ(w->vsbEventsLog->maximum(), 30000);
    w->vsbEventsLog->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(gs().EventsLogTopLine, 15001);
    w->vsbEventsLog->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(gs().EventsLogTopLine, 15001 - PageFigure(w));
}

// A page moves by the whole lines that fit beside the vertical bar, less one, and by one
// line when only two lines or fewer fit; worked from the bar's height and the height of a
// line of the log's font, whatever the window's size or the font's size.
TEST_F(EventsLogWindowTest, APageMovesTheLinesThatFitLessOne) {
    WriteLines(1, 400);
    struct Case {
        int height;
        int fontSize;
    };
    const Case cases[] = {{480, 9}, {480, 14}, {300, 9}, {700, 20}, {60, 9}};
    for (const Case& c : cases) {
        gs().EventsLogFontSize = c.fontSize;
        gs().EventsLogTopLine = 100;
        frmEventsLog* w = Open();
        w->resize(640, c.height);
        QCoreApplication::processEvents();
        w->Form_Resize();
        const int page = PageFigure(w);
        SCOPED_TRACE(testing::Message() << c.height << " pixels, " << c.fontSize << " points, "
                                        << page << " lines a page");
        w->vsbEventsLog->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(gs().EventsLogTopLine, 100 + page);
        w->vsbEventsLog->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(gs().EventsLogTopLine, 100);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EventsLogWindowTest, FontKeysAndFind) {
    WriteLines(1, 50);
    frmEventsLog* w = Open();
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, "+");
    QCoreApplication::sendEvent(w, &plus);
    EXPECT_EQ(gs().EventsLogFontSize, 10);
    EXPECT_TRUE(w->mnuFontSize[2]->isChecked());
    QKeyEvent keypadPlus(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier,
                         "+");
    QCoreApplication::sendEvent(w, &keypadPlus);
    EXPECT_EQ(gs().EventsLogFontSize, 10);
    for (int i = 0; i < 20; ++i) w->mnuFontSize_Click(0);
    EXPECT_EQ(gs().EventsLogFontSize, 2);
    w->mnuFontSize_Click(1);
    EXPECT_EQ(gs().EventsLogFontSize, 9);

    gs().EventsLogTopLine = 1;
    Reply(1, "ROLL #30:");
    w->mnuFind_Click();
    EXPECT_EQ(gs().EventsLogTopLine, 30);
    Reply(1, "no such text");
    w->mnuFind_Click();
    EXPECT_EQ(gs().EventsLogTopLine, 30);
    EXPECT_EQ(shown.back().text, "Text not found.");
}

// Find reads the log in its code page: a name beyond ASCII, typed in either case, finds
// the line the writer wrote it in.
TEST_F(EventsLogWindowTest, FindsNamesBeyondAsciiInAnyCase) {
    WriteLines(1, 20);
    WriteEventsLog(
        "    Zo\xC3\xAB a rejoint le jeu \xC3\xA0 b\xC3\xA2ton 2-droite avec $100");  // line 21
    WriteLines(22, 30);
    WriteEventsLog("    \xC3\x89LODIE joined the game at stick 1-right with $5");  // line 31
    frmEventsLog* w = Open();
    struct Case {
        const char* typed;
        std::int32_t found;
    };
    const Case cases[] = {{"zo\xC3\xAB", 21},
                          {"ZO\xC3\x8B", 21},
                          {"\xC3\x80 B\xC3\x82TON", 21},
                          {"\xC3\xA9lodie", 31},
                          {"\xC3\x89lodie", 31}};
    for (const Case& c : cases) {
        gs().EventsLogTopLine = 1;
        Reply(1, c.typed);
        w->mnuFind_Click();
        EXPECT_EQ(gs().EventsLogTopLine, c.found) << c.typed;
    }
}

// The window shows a name beyond ASCII as it was typed: its page is the one drawn from
// the typed text itself, and not the one of its UTF-8 bytes read one by one.
TEST_F(EventsLogWindowTest, ShowsNamesBeyondAsciiAsTyped) {
    const QString typed = QString::fromUtf8(
        "    Zo\xC3\xAB a rejoint le jeu \xC3\xA0 b\xC3\xA2ton 2-droite avec $100");
    WriteEventsLog(typed.toStdString());
    frmEventsLog* w = Open();
    ASSERT_EQ(w->LogLineCount(), 1);
    const QImage& page = w->PagePicture();
    const QFontMetrics metrics(w->LogFont());
    const auto drawn = [&](const QString& text) {
        QImage image(page.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(w->LogFont());
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
        return image;
    };
    EXPECT_EQ(page, drawn(typed));
    EXPECT_NE(page, drawn(QString::fromLatin1(typed.toUtf8())));
}

TEST_F(EventsLogWindowTest, RecordingSwitchesAndClasses) {
    frmEventsLog* w = Open();
    EXPECT_EQ(w->cmdRecordEvents->text(), "In&active");
    w->cmdRecordEvents->click();
    EXPECT_EQ(gs().RecordEvents, -1);
    EXPECT_EQ(w->cmdRecordEvents->text(), "&Active");
    w->mnuRecordAll->trigger();
    EXPECT_EQ(gs().RecordRolls, -1);
    EXPECT_EQ(gs().RecordBankrollChanges, -1);
    w->mnuDeselectAllEvents->trigger();
    EXPECT_EQ(gs().RecordShooterChanges, 0);
    EXPECT_EQ(gs().RecordEvents, -1);
    w->mnuRecordClass[0]->trigger();
    EXPECT_EQ(gs().RecordRolls, -1);
    w->mnuKeepLatestRollOnTop->trigger();
    EXPECT_EQ(gs().NewRollsOnTop, -1);
}

// Recording switched off by the writer, when the log could not take a line, shows on
// the button at the window's next refresh.
TEST_F(EventsLogWindowTest, RecordingSwitchedOffByAFailedWriteShowsInactive) {
    frmEventsLog* w = Open();
    w->cmdRecordEvents->click();
    ASSERT_EQ(w->cmdRecordEvents->text(), "&Active");
    gs().EventsLogFileName = Path("gone/Events Log.txt");
    WriteEventsLog("a line");
    ASSERT_EQ(gs().RecordEvents, 0);
    CallHook(hooks().RefreshEventsLog);
    EXPECT_EQ(w->cmdRecordEvents->text(), "In&active");
}

TEST_F(EventsLogWindowTest, NewOnTheDefaultLogAsksAndNoDeletesIt) {
    WriteLines(1, 5);
    frmEventsLog* w = Open();
    Reply(7);  // No: do not rename it
    w->mnuNew_Click();
    EXPECT_EQ(shown.back().title, "Save Events Log?");
    EXPECT_FALSE(std::filesystem::exists(Path("Events Log.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("Events Log.ref")));
    EXPECT_EQ(gs().EventsLogTopLine, 1);
    // Another log's name: no question, that file stays.
    gs().EventsLogFileName = Path("Session12.txt");
    WriteLines(1, 2);
    shown.clear();
    w->mnuNew_Click();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(std::filesystem::exists(Path("Session12.txt")));
    EXPECT_EQ(gs().EventsLogFileName, Path("Events Log.txt"));
}

// Open on a log whose index would replace a file of another kind: refused with the
// program's message, that file keeps its bytes and the window stays on the log in use.
TEST_F(EventsLogWindowTest, OpenRefusesALogWhoseIndexWouldReplaceAnotherFile) {
    WriteLines(1, 3);
    std::ofstream(Path("notes.txt"), std::ios::binary) << "my log\r\n";
    std::ofstream(Path("notes.ref"), std::ios::binary) << "my notes";
    frmEventsLog* w = Open();
    test::WhenModalShows<frmFile>([this](frmFile& dialog) {
        dialog.txtFileName->setText(QString::fromStdString(Path("notes.txt")));
        dialog.cmdOK->click();
        dialog.reject();
    });
    w->mnuOpen->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Unable to Open File");
    EXPECT_EQ(shown[0].text.rfind(Path("notes.ref") + "\ris already on file", 0), 0u)
        << shown[0].text;
    EXPECT_EQ(gs().EventsLogFileName, Path("Events Log.txt"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Events Log"));
    EXPECT_EQ(w->LogLineCount(), 3);
    std::ifstream in(Path("notes.ref"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my notes");
}

TEST_F(EventsLogWindowTest, ReloadInGermanAndAnotherLogsName) {
    gs().EventsLogFileName = Path("Session12.txt");
    frmEventsLog* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Events Log (Session12.txt)"));
    gs().Language = 2;
    w->ReloadWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ereignisprotokoll (Session12.txt)"));
    EXPECT_EQ(w->cmdRecordEvents->text(), QString::fromStdString(LangText(2, 158, {})));
    EXPECT_EQ(w->mnuFindNext->text(), QStringLiteral("Finde den nächsten"));
}

// The window's texts in each of the six languages, as a reload sets them: the caption,
// Find next, the font sizes with their keys, the passes item (English everywhere), and
// the recording switch in both states.
// Each class item switches its own class; Select all and Deselect all switch all eight
// and leave recording as it is.
TEST_F(EventsLogWindowTest, EveryClassItemSwitchesItsOwnClass) {
    GameState& g = gs();
    g.Language = kEnglish;
    frmEventsLog* w = Open();
    struct Item {
        const char* caption;
        Flag* flag;
    };
    const Item items[8] = {
        {"&Rolls", &g.RecordRolls},
        {"&Bets made/changed", &g.RecordBetChanges},
        {"Bets &won", &g.RecordBetsWon},
        {"Bets &lost", &g.RecordBetsLost},
        {"&CheckStacks changed", &g.RecordCheckStackChanges},
        {"&Passes/Misses/Points", &g.RecordPassesMisses},
        {"&Shooter changes", &g.RecordShooterChanges},
        {"B&ankroll changes", &g.RecordBankrollChanges},
    };
    g.RecordEvents = -1;
    w->mnuDeselectAllEvents->trigger();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(items[i].caption);
        QAction* item = w->mnuRecordClass[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->text().toStdString(), items[i].caption);
        EXPECT_EQ(*items[i].flag, 0);
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        for (int j = 0; j < 8; ++j) EXPECT_EQ(*items[j].flag != 0, j == i) << j;
        item->trigger();
        EXPECT_EQ(*items[i].flag, 0);
    }
    w->mnuRecordAll->trigger();
    for (const Item& it : items) {
        EXPECT_EQ(*it.flag, -1) << it.caption;
    }
    for (QAction* item : w->mnuRecordClass) EXPECT_TRUE(item->isChecked());
    w->mnuDeselectAllEvents->trigger();
    for (const Item& it : items) EXPECT_EQ(*it.flag, 0) << it.caption;
    for (QAction* item : w->mnuRecordClass) EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(g.RecordEvents, -1);
}

TEST_F(EventsLogWindowTest, TextsInEveryLanguage) {
    struct Row {
        const char* caption;
        const char* findNext;
        const char* smaller;
        const char* active;
        const char* inactive;
    };
    const Row rows[6] = {
        {"Events Log", "Find &next", "&Smaller", "&Active", "In&active"},
        {"Registro de Eventos", "Encontrar siguiente", "Más &pequeño", "&Activo", "In&activo"},
        {"Ereignisprotokoll", "Finde den nächsten", "&Kleiner", "&Aktiv", "In&aktiv"},
        {"Journal des Événements", "Trouver le prochain", "Plus &petit", "&Actif", "In&actif"},
        {"Olaylar Günlügü", "Sonraki bul", "&Daha küçük", "&Aktif", "&Etkisiz"},
        {"Registro degli Eventi", "Trova pr&ossimo", "&Più piccoli", "&Attivo", "Non &attivo"},
    };
    frmEventsLog* w = Open();
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        const Row& row = rows[language];
        gs().Language = language;
        gs().RecordEvents = 0;
        w->ReloadWindow();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(w->mnuFindNext->text(), QString::fromUtf8(row.findNext));
        EXPECT_EQ(w->mnuFontSize[0]->text(),
                  QString::fromUtf8(row.smaller) + QStringLiteral("\tCtrl -"));
        EXPECT_TRUE(w->mnuFontSize[1]->text().endsWith(QStringLiteral("\tCtrl 0")));
        EXPECT_TRUE(w->mnuFontSize[2]->text().endsWith(QStringLiteral("\tCtrl +")));
        EXPECT_EQ(w->mnuRecordClass[5]->text(), QStringLiteral("&Passes/Misses/Points"));
        EXPECT_EQ(w->cmdRecordEvents->text(), QString::fromUtf8(row.inactive));
        w->cmdRecordEvents->click();
        EXPECT_EQ(w->cmdRecordEvents->text(), QString::fromUtf8(row.active));
        EXPECT_EQ(gs().RecordEvents, -1);
    }
    // Italian keeps the English File and Font menus and class items, but for Rolls.
    const char* const classes[8] = {
        "&Rotoli",          "&Bets made/changed",   "Bets &won",
        "Bets &lost",       "&CheckStacks changed", "&Passes/Misses/Points",
        "&Shooter changes", "B&ankroll changes"};
    EXPECT_EQ(w->mnuFile->title(), QStringLiteral("&File"));
    EXPECT_EQ(w->mnuFont->title(), QStringLiteral("F&ont"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->mnuRecordClass[i]->text(), QString::fromUtf8(classes[i])) << i;
}

TEST_F(EventsLogWindowTest, RefreshAfterWritesPicksUpNewLines) {
    WriteLines(1, 3);
    frmEventsLog* w = Open();
    EXPECT_EQ(w->LogLineCount(), 3);
    WriteLines(4, 9);
    CallHook(hooks().RefreshEventsLog);
    EXPECT_EQ(w->LogLineCount(), 9);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EventsLogWindow(), nullptr);
    EXPECT_EQ(gs().EventsLogFormOpen, 0);
}

}  // namespace
}  // namespace kv
