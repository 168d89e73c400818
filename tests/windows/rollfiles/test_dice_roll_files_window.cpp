#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcutEvent>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "../../core/rollfiles/rollfiles_fixture.h"
#include "color.h"
#include "line_edit_keys.h"
#include "ports/ports.h"
#include "print_device_qt.h"
#include "roll/roll_effects.h"
#include "rollfiles/dice_roll_files_window.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

class DiceRollFilesWindowTest : public RollFilesGame {
public:
    void SetUp() override {
        RollFilesGame::SetUp();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        InstallDiceRollFilesWindow();
    }
    void TearDown() override {
        HideDiceRollFiles();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RollFilesGame::TearDown();
    }
    frmDiceRollFiles* Open(const std::vector<std::uint8_t>& rolls, int w = 0, int h = 0) {
        const std::string path = Path("rolls.rol");
        WriteBytes(path, rolls);
        gs().DiceRollFileName = path;
        gs().RollFileNextRoll = 1;
        frmDiceRollFiles* window = ShowDiceRollFiles(nullptr);
        QCoreApplication::processEvents();  // the saved place is applied once shown
        if (w > 0) window->resize(w, h);
        QCoreApplication::processEvents();
        window->Form_Resize();
        return window;
    }
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &press);
    }
    static void ClickList(frmDiceRollFiles* w, int x, int y,
                          Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y),
                          w->picDiceRolls->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          Qt::LeftButton, mods);
        QCoreApplication::sendEvent(w->picDiceRolls, &press);
    }
    // A control of the window by its name.
    static QWidget* Named(frmDiceRollFiles* w, const QString& name) {
        return w->findChild<QWidget*>(name);
    }
    static void Save(QWidget* w, const char* name) {
        if (const char* dir = std::getenv("KV_SCREENSHOTS"))
            w->grab().save(QString::fromLatin1(dir) + "/" + name);
    }
};

TEST_F(DiceRollFilesWindowTest, BasicListShowsTheRollsAndClicksSelect) {
    frmDiceRollFiles* w = Open(Rolls(40));
    EXPECT_EQ(gs().DiceRollFilesFormOpen, -1);
    EXPECT_EQ(w->lblTotalNumRolls->text(), "40");
    EXPECT_EQ(w->windowTitle(), "Dice Roll Files (rolls.rol)");
    EXPECT_EQ(w->lblTitle[3]->text(), "Total");
    const int h = static_cast<int>(w->ListGeometry().lineHeight);
    // Click roll 5, Shift+click roll 10, Shift+click roll 15: the selection is 10 to 15.
    ClickList(w, 10, 4 * h + 2);
    ClickList(w, 10, 9 * h + 2, Qt::ShiftModifier);
    ClickList(w, 10, 14 * h + 2, Qt::ShiftModifier);
    EXPECT_EQ(gs().RollFileAnchor, 10);
    EXPECT_EQ(gs().RollFileNextRoll, 15);
    EXPECT_EQ(w->lblNumRollsSelected->text(), "6");
    EXPECT_EQ(w->txtNextRollNum->text(), "15");
    // The next roll's row: blue number cell, white die cells.
    const QImage& list = w->ListPicture();
    EXPECT_EQ(list.pixelColor(2, 14 * h + 1), QColor(0, 0, 255));
    EXPECT_EQ(list.pixelColor(2, 20 * h + 1), QColor(0, 230, 255));
    Save(w, "basic.png");
    // Keys: Down moves the next roll and collapses the selection.
    Key(w->picDiceRolls, Qt::Key_Down);
    EXPECT_EQ(gs().RollFileNextRoll, 16);
    EXPECT_EQ(gs().RollFileAnchor, 16);
}

// The buttons behind the recorder keys carry the keys' captions with their access letters
// in every language, lie where the keys lie, act as a click on their key and give it the
// focus; the window's own keys are claimed before any access letter of a control.
TEST_F(DiceRollFilesWindowTest, RecorderKeyButtonsInEveryLanguage) {
    const std::array<std::array<const char*, 3>, 6> captions{{
        {"&OFF", "&RECORD", "&PLAY"},
        {"&APAGADO", "&GRABAR", "&JUEGA"},
        {"&AUS", "&REKORD", "&ABSPIELEN"},
        {"&ARRÊTE", "&RECORD", "&LECTURE"},
        {"K&APALI", "&KAYIT", "&PLAYBACK"},
        {"&SPEGNI", "&REGISTRA", "&GIOCARE"},
    }};
    frmDiceRollFiles* w = Open(Rolls(5));
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        gs().Language = language;
        w->Form_Load();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w->cmdAltKeys[i]->text(), QString::fromUtf8(captions[language][i])) << i;
            EXPECT_EQ(w->cmdAltKeys[i]->geometry(),
                      Named(w, QStringLiteral("picRecorder(%1)").arg(i))->geometry())
                << i;
        }
        for (int i : {1, 0}) {
            w->cmdAltKeys[i]->click();
            EXPECT_EQ(gs().RecorderMode, i);
            EXPECT_EQ(w->focusWidget(), Named(w, QStringLiteral("picRecorder(%1)").arg(i))) << i;
        }
    }
    // A letter two keys share (German's A of AUS and ABSPIELEN) gives the focus to a key
    // and switches nothing.
    gs().Language = 2;
    w->Form_Load();
    QShortcutEvent shared(QKeySequence(Qt::ALT | Qt::Key_A), 0, true);
    QCoreApplication::sendEvent(w->cmdAltKeys[2], &shared);
    EXPECT_EQ(gs().RecorderMode, 0);
    EXPECT_EQ(w->focusWidget(), Named(w, QStringLiteral("picRecorder(2)")));
    struct KeyCase {
        int key;
        Qt::KeyboardModifiers mods;
        bool claimed;
        // clang-format off
    } keys[] = {
        {Qt::Key_O, Qt::AltModifier, true},       {Qt::Key_R, Qt::AltModifier, true},
        {Qt::Key_P, Qt::AltModifier, true},       {Qt::Key_Left, Qt::AltModifier, true},
        {Qt::Key_Right, Qt::AltModifier, true},   {Qt::Key_Minus, Qt::ControlModifier, true},
        {Qt::Key_0, Qt::ControlModifier, true},   {Qt::Key_Equal, Qt::ControlModifier, true},
        {Qt::Key_F8, Qt::NoModifier, true},       {Qt::Key_F8, Qt::AltModifier, false},
        {Qt::Key_A, Qt::AltModifier, false},      {Qt::Key_G, Qt::AltModifier, false},
    };
    // clang-format on
    for (const KeyCase& k : keys) {
        QKeyEvent over(QEvent::ShortcutOverride, k.key, k.mods);
        over.ignore();
        QCoreApplication::sendEvent(w, &over);
        EXPECT_EQ(over.isAccepted(), k.claimed) << k.key << " " << k.mods;
    }
    gs().Language = 0;
}

// The side arrows are dark triangles on white, tinted to the window's background: ANDed
// with it on a bright background (above 128), inverted and ORed with it on a dark one
// (128 and below).
TEST_F(DiceRollFilesWindowTest, SideArrowsTakeTheBackground) {
    frmDiceRollFiles* w = Open(Rolls(5));
    const QRgb back = qRgb(0xC8, 0xB4, 0x64);
    gs().ColorTable(46) = 0x64B4C8;  // the same colour as a colour reference (blue, green, red)
    struct Case {
        std::int32_t brightness;
        QRgb ground, mark;
    } cases[] = {
        {200, back, qRgb(40 & 0xC8, 40 & 0xB4, 40 & 0x64)},
        {129, back, qRgb(40 & 0xC8, 40 & 0xB4, 40 & 0x64)},
        {128, back, qRgb(215 | 0xC8, 215 | 0xB4, 215 | 0x64)},
        {20, back, qRgb(215 | 0xC8, 215 | 0xB4, 215 | 0x64)},
    };
    for (const Case& c : cases) {
        gs().Back1Brightness = c.brightness;
        for (int i : {1, 2}) {
            const QImage picture =
                Named(w, QStringLiteral("picSideArrow(%1)").arg(i))->grab().toImage();
            ASSERT_EQ(picture.size(), QSize(16, 81));
            EXPECT_EQ(picture.pixel(8, 5), c.ground) << c.brightness << " " << i;
            EXPECT_EQ(picture.pixel(8, 75), c.ground) << c.brightness << " " << i;
            EXPECT_EQ(picture.pixel(i == 1 ? 5 : 10, 40), c.mark) << c.brightness << " " << i;
        }
    }
    gs().Back1Brightness = 200;
    Save(Named(w, QStringLiteral("picSideArrow(1)")), "arrow.png");
}

// The counters' labels are each as wide as their own caption and an X, every line of the
// Rolls and Output frames one text line high, and the Output frame ends one text line
// below the format box. In the basic layout the panels stand one margin right of the list,
// which is as wide as the scroll bar and its four headings, however wide the window.
TEST_F(DiceRollFilesWindowTest, PanelsAndBasicListFollowTheirCaptions) {
    for (int language : {0, 2}) {
        SCOPED_TRACE(language);
        gs().Language = language;
        frmDiceRollFiles* w = Open(Rolls(5), 1200, 600);
        const QFontMetrics fm(w->centralWidget()->font());
        const int th = fm.height();
        for (QLabel* label : {w->lblLastRoll, w->lblNextRoll, w->lblSelected}) {
            EXPECT_EQ(label->width(), fm.horizontalAdvance(label->text() + QLatin1Char('X')))
                << label->text().toStdString();
            EXPECT_EQ(label->height(), th);
        }
        EXPECT_EQ(w->lblTotalNum->width(), w->lblSelected->width());
        EXPECT_EQ(w->txtNextRollNum->height(), th);
        EXPECT_EQ(w->txtDiceRollOutputFormat->height(), th);
        EXPECT_EQ(w->txtPrintFontSize->height(), th);
        EXPECT_EQ(
            w->txtNextRollNum->x(),
            std::max(w->lblLastRoll->width(), w->lblNextRoll->width()) + w->lblLastRoll->x() - 2);
        EXPECT_EQ(w->frameOutput->height(),
                  w->txtDiceRollOutputFormat->y() + w->txtDiceRollOutputFormat->height() + th);
        EXPECT_EQ(w->optInsertRolls[0]->width(),
                  fm.horizontalAdvance("XXX" + w->optInsertRolls[0]->text()));
        EXPECT_EQ(w->cmdPrint->width(), w->optInsertRolls[1]->width());
        int listWidth = w->vsbDiceRolls->width() + 1;
        for (QLabel* heading : w->lblTitle) listWidth += heading->width();
        const int left = w->frameRolls->x();
        for (int width : {1200, 1500}) {
            w->resize(width, 600);
            QCoreApplication::processEvents();
            w->Form_Resize();
            EXPECT_EQ(w->picDiceRolls->width(), listWidth) << width;
            EXPECT_EQ(w->frameRolls->x(), w->picDiceRolls->x() + listWidth + w->picDiceRolls->x())
                << width;
            EXPECT_EQ(w->frameOutput->x(), left) << width;
        }
        HideDiceRollFiles();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    gs().Language = 0;
}

// Each pad button shows its pair in the window's font, centred, on the colours of its dice
// total group (5 - |7 - total|), cut to the button: a text line plus 4 pixels high at most.
// The list's headings, columns, arrows and least height by their rules, measured with the
// list font (Arial at the list's size) and the window's font: in the basic layout the
// headings stand side by side, T0, T1, T1, T0 wide; in the multi-column layout with the
// dice alone a column is as wide as "88.88", the list holds a whole number of them, and
// the heading names the count only above three; the side arrow stands 2 pixels right of
// the list; the list is never less than a line and a pixel high.
TEST_F(DiceRollFilesWindowTest, TheHeadingsColumnsAndArrowsFollowTheirRules) {
    GameState& g = gs();
    g.RollListDisplay = 1 | 2 | 4 | 8 | 16;
    frmDiceRollFiles* w = Open(Rolls(50), 1000, 600);
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSize(g.RollListFontSize);
    const QFontMetrics lf(listFont), wf(w->centralWidget()->font());
    const int t0 = std::max(lf.horizontalAdvance(QStringLiteral("9999999999")),
                            wf.horizontalAdvance(QStringLiteral("  Roll # ")));
    const int t1 = std::max(lf.horizontalAdvance(QStringLiteral("888")),
                            wf.horizontalAdvance(QStringLiteral(" Die 9")));
    const int m = w->picDiceRolls->x();
    const int lefts[4] = {m, m + t0, m + t0 + t1, m + t0 + 2 * t1};
    const int widths[4] = {t0, t1, t1, t0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w->lblTitle[k]->x(), lefts[k]) << k;
        EXPECT_EQ(w->lblTitle[k]->width(), widths[k]) << k;
    }

    g.RollListDisplay = 2 | 16;  // multi-column, the dice alone, the side panel shown
    const int column = lf.horizontalAdvance(QStringLiteral("88.88"));
    const int bar = w->vsbDiceRolls->width();
    std::set<std::int64_t> counts;
    for (int width = 420; width <= 1400; width += 9) {
        SCOPED_TRACE(width);
        w->resize(width, 600);
        QCoreApplication::processEvents();
        w->Form_Resize();
        const std::int64_t n = rollListView().columns;
        counts.insert(n);
        EXPECT_EQ(w->picDiceRolls->width(), bar + column * static_cast<int>(n) + 2);
        const QString heading = w->lblTitle[3]->text();
        EXPECT_TRUE(heading.startsWith(QStringLiteral(" Die1.Die2")));
        EXPECT_EQ(heading.contains(QStringLiteral(" (%1").arg(n)), n > 3) << heading.toStdString();
        EXPECT_EQ(Named(w, QStringLiteral("picSideArrow(1)"))->x(),
                  w->picDiceRolls->x() + w->picDiceRolls->width() + 2);
    }
    EXPECT_TRUE(counts.count(3) == 1 && counts.count(4) == 1) << "both sides of three";

    w->resize(600, 40);
    QCoreApplication::processEvents();
    w->Form_Resize();
    EXPECT_EQ(w->picDiceRolls->height(), lf.height() + 1 + 1);
    g.RollListDisplay = 31;
}

TEST_F(DiceRollFilesWindowTest, PadFacesShowThePairInTheWindowFont) {
    frmDiceRollFiles* w = Open(Rolls(5));
    const QFontMetrics fm(w->centralWidget()->font());
    struct Case {
        int d1, d2, group;
    };
    // Every pair, in the order of the buttons: die 1 by rows, die 2 by columns.
    std::vector<Case> cases;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) cases.push_back({d1, d2, 5 - std::abs(7 - d1 - d2)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d1) + "." + std::to_string(c.d2));
        QPushButton* b = w->cmdRollNumbers[static_cast<std::size_t>(6 * (c.d1 - 1) + c.d2 - 1)];
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(b->iconSize(), QSize(b->width() - 2, std::min(fm.height() + 4, b->height() - 2)));
        const QImage face = b->icon().pixmap(b->iconSize()).toImage();
        const QColor back = QColorFromColorRef(gs().RollTotalColors(0, c.group));
        EXPECT_EQ(face.pixelColor(0, 0), back);
        // The text's ink: as wide as the pair's in the window's font, centred to a pixel.
        int left = face.width(), right = -1;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixelColor(x, y) != back)
                    left = std::min(left, x), right = std::max(right, x);
        const QRect ink = fm.tightBoundingRect(QStringLiteral("%1.%2").arg(c.d1).arg(c.d2));
        EXPECT_NEAR(right - left + 1, ink.width(), 2);
        EXPECT_NEAR(left, face.width() - 1 - right, 3);
        // The text in the group's text colour.
        const QColor ink_ = QColorFromColorRef(gs().RollTotalColors(1, c.group));
        bool inked = false;
        for (int y = 0; y < face.height() && !inked; ++y)
            for (int x = 0; x < face.width() && !inked; ++x) inked = face.pixelColor(x, y) == ink_;
        EXPECT_TRUE(inked);
    }
    Save(w->frameRecordRolls, "pad.png");
}

// The next-roll box and the print font size box refuse the line edit's own editing keys
// with the key filter.
TEST_F(DiceRollFilesWindowTest, TheBoxesRefuseTheLineEditsOwnKeys) {
    frmDiceRollFiles* w = Open(Rolls(50));
    test::ExpectLineEditOwnKeysRefused(w->txtNextRollNum);
    test::ExpectLineEditOwnKeysRefused(w->txtPrintFontSize, "1", "2");
}

// Each of the 36 pad buttons writes its pair: button i is die 1 = i div 6 + 1 and die 2 =
// i mod 6 + 1, the byte die 1 x 4 + die 2 x 32; the rows given as examples are checked by
// their bytes as well.
TEST_F(DiceRollFilesWindowTest, EveryPadButtonWritesItsPair) {
    frmDiceRollFiles* w = Open({});
    for (int i = 0; i < 36; ++i) w->cmdRollNumbers[static_cast<std::size_t>(i)]->click();
    const std::vector<std::uint8_t> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 36u);
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            EXPECT_EQ(bytes[static_cast<std::size_t>(6 * (d1 - 1) + d2 - 1)], d1 * 4 + d2 * 32)
                << d1 << "." << d2;
    const std::pair<int, int> examples[] = {{0, 36},   {1, 68},   {5, 196}, {6, 40},
                                            {11, 200}, {14, 108}, {30, 56}, {35, 216}};
    for (const auto& [button, byte] : examples)
        EXPECT_EQ(bytes[static_cast<std::size_t>(button)], byte) << button;
    EXPECT_EQ(w->lblTotalNumRolls->text(), "36");
}

// The next-roll box: a typed character passes only as a digit or Backspace, and only with a
// file open; keys that type nothing (the caret) reach the box, and the box's own undo and
// deletion keys are refused with the control characters they type.
TEST_F(DiceRollFilesWindowTest, NextRollBoxTakesDigitsAndEditingKeys) {
    frmDiceRollFiles* w = Open(Rolls(50));
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text, after;
    } cases[] = {
        {Qt::Key_4, Qt::NoModifier, "4", "14"},
        {Qt::Key_X, Qt::NoModifier, "x", "14"},
        {Qt::Key_Minus, Qt::NoModifier, "-", "14"},
        {Qt::Key_Period, Qt::NoModifier, ".", "14"},
        {Qt::Key_Space, Qt::NoModifier, " ", "14"},
        {Qt::Key_Home, Qt::NoModifier, "", "14"},
        {Qt::Key_2, Qt::NoModifier, "2", "214"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "214"},  // no undo
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "14"},  // the 2 typed before
        {Qt::Key_End, Qt::NoModifier, "", "14"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "1"},
    };
    w->txtNextRollNum->setFocus();
    w->txtNextRollNum->setText("1");
    w->txtNextRollNum->end(false);
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.text);
        QCoreApplication::sendEvent(w->txtNextRollNum, &press);
        EXPECT_EQ(w->txtNextRollNum->text(), c.after) << c.key;
    }
    // With no file open nothing is typed, Backspace included.
    Key(w, Qt::Key_F8);
    QCoreApplication::processEvents();
    CloseDiceRollFile();
    gs().DiceRollFileName.clear();
    w = ShowDiceRollFiles(nullptr);
    QCoreApplication::processEvents();
    w->txtNextRollNum->setText("0");
    w->txtNextRollNum->end(false);
    for (const auto& [key, text] : {std::pair{int(Qt::Key_7), QString("7")},
                                    std::pair{int(Qt::Key_Backspace), QString("\b")}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w->txtNextRollNum, &press);
        EXPECT_EQ(w->txtNextRollNum->text(), "0") << key;
    }
}

// The window paints a raised one-pixel border (white top and left, dark grey right and
// bottom) and the list sunken two pixels deep in it.
TEST_F(DiceRollFilesWindowTest, RaisedBorderAndSunkenList) {
    frmDiceRollFiles* w = Open(Rolls(20));
    const QImage client = w->centralWidget()->grab().toImage();
    const int right = client.width() - 1, bottom = client.height() - 1;
    const QColor white(255, 255, 255), grey(128, 128, 128);
    EXPECT_EQ(client.pixelColor(0, client.height() / 2), white);
    EXPECT_EQ(client.pixelColor(client.width() / 2, 0), white);
    EXPECT_EQ(client.pixelColor(right, client.height() / 2), grey);
    EXPECT_EQ(client.pixelColor(client.width() / 2, bottom), grey);
    const QRect list = w->picDiceRolls->geometry();
    EXPECT_EQ(client.pixelColor(list.left() - 1, list.center().y()), grey);
    EXPECT_EQ(client.pixelColor(list.right() + 1, list.center().y()), white);
    Save(w, "frame.png");
}

// A layout asked for while the window is minimised waits for the window to be restored.
TEST_F(DiceRollFilesWindowTest, RestoringAMinimisedWindowLaysItOut) {
    frmDiceRollFiles* w = Open(Rolls(300), 1000, 500);
    ASSERT_EQ(gs().RollListColumns, 1);
    w->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    gs().RollListDisplay = (gs().RollListDisplay & ~8) | 16;  // multi-column, panel shown
    w->Form_Resize();
    EXPECT_EQ(gs().RollListColumns, 1);
    w->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_GT(gs().RollListColumns, 1);
}

// What the screen shows after the list narrows (the multi-column layout): the sunken frame
// follows the list, and none of the old frame stays where the wider list stood.
TEST_F(DiceRollFilesWindowTest, TheListFrameFollowsTheListOnTheScreen) {
    frmDiceRollFiles* w = Open(Rolls(5));
    const QRect wide = w->picDiceRolls->geometry();
    const QPoint offset = w->centralWidget()->mapTo(w, QPoint(0, 0));
    w->mnuMultiColumn->trigger();
    QCoreApplication::processEvents();
    const QRect narrow = w->picDiceRolls->geometry();
    ASSERT_LT(narrow.right() + 20, wide.right());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    const int y = offset.y() + wide.center().y();
    EXPECT_EQ(screen.pixelColor(offset.x() + narrow.right() + 1, y), QColor(255, 255, 255));
    EXPECT_EQ(screen.pixelColor(offset.x() + wide.right() + 1, y),
              QColorFromColorRef(gs().ColorTable(46)));
}

TEST_F(DiceRollFilesWindowTest, MultiColumnHighlightsAndCountsColumns) {
    frmDiceRollFiles* w = Open(Rolls(300), 1000, 500);
    w->mnuMultiColumn->trigger();
    QCoreApplication::processEvents();
    EXPECT_GT(gs().RollListColumns, 3);
    EXPECT_TRUE(w->lblTitle[3]->text().startsWith(" (Die1.Die2) Total ("));
    EXPECT_TRUE(w->lblTitle[3]->text().endsWith(" columns)"));
    w->mnuPip[2][3]->trigger();  // (3, 4)
    EXPECT_EQ(gs().RollHiLite(3, 4), -1);
    EXPECT_EQ(gs().RollHiLite(4, 3), 0);
    EXPECT_EQ(gs().RollHiLite(0, 0), -1);
    Save(w, "multicolumn.png");
    w->mnuClearAll->trigger();
    EXPECT_EQ(gs().RollHiLite(0, 0), 0);
    // Alt+Right hides the side panel.
    Key(w, Qt::Key_Right, Qt::AltModifier);
    EXPECT_FALSE(w->frameRolls->isVisible());
    EXPECT_EQ(gs().RollListDisplay & 16, 0);
}

// The Highlight menu: a total item sets or clears every pair of its total at once, a pair
// item its own ordered pair alone, and opening the menu checks a total only when all its
// pairs are set.
TEST_F(DiceRollFilesWindowTest, HighlightMenuByTotalAndByPair) {
    frmDiceRollFiles* w = Open(Rolls(40));
    GameState& g = gs();
    const auto pairsSet = [&g] {
        int n = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) n += g.RollHiLite(a, b) == -1 ? 1 : 0;
        return n;
    };
    const int pairsOfTotal[11] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};  // totals 2 to 12
    for (int t = 2; t <= 12; ++t) {
        SCOPED_TRACE(t);
        w->mnuAll[static_cast<std::size_t>(t - 2)]->trigger();
        EXPECT_EQ(pairsSet(), pairsOfTotal[t - 2]);
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                EXPECT_EQ(g.RollHiLite(a, b), a + b == t ? -1 : 0) << a << "." << b;
        EXPECT_EQ(g.RollHiLite(0, 0), -1);
        emit w->mnuHighlight->aboutToShow();
        for (int u = 2; u <= 12; ++u)
            EXPECT_EQ(w->mnuAll[static_cast<std::size_t>(u - 2)]->isChecked(), u == t) << u;
        w->mnuAll[static_cast<std::size_t>(t - 2)]->trigger();  // and off again
        EXPECT_EQ(pairsSet(), 0);
        EXPECT_EQ(g.RollHiLite(0, 0), 0);
    }
    // (3, 4) alone: not (4, 3), and 7 stays unchecked.
    w->mnuPip[2][3]->trigger();
    EXPECT_EQ(g.RollHiLite(3, 4), -1);
    EXPECT_EQ(g.RollHiLite(4, 3), 0);
    emit w->mnuHighlight->aboutToShow();
    EXPECT_TRUE(w->mnuPip[2][3]->isChecked());
    EXPECT_FALSE(w->mnuPip[3][2]->isChecked());
    EXPECT_FALSE(w->mnuAll[5]->isChecked());
    // (1, 2) set and (2, 1) clear: 3 unchecked; clicking it sets both, again clears both.
    w->mnuPip[0][1]->trigger();
    emit w->mnuHighlight->aboutToShow();
    EXPECT_FALSE(w->mnuAll[1]->isChecked());
    w->mnuAll[1]->trigger();
    EXPECT_EQ(g.RollHiLite(1, 2), -1);
    EXPECT_EQ(g.RollHiLite(2, 1), -1);
    w->mnuAll[1]->trigger();
    EXPECT_EQ(g.RollHiLite(1, 2), 0);
    EXPECT_EQ(g.RollHiLite(2, 1), 0);
    // All, then the menu checks every total; Clear all clears every pair.
    w->mnuHighliteAll->trigger();
    EXPECT_EQ(pairsSet(), 36);
    emit w->mnuHighlight->aboutToShow();
    for (int u = 2; u <= 12; ++u)
        EXPECT_TRUE(w->mnuAll[static_cast<std::size_t>(u - 2)]->isChecked()) << u;
    w->mnuClearAll->trigger();
    EXPECT_EQ(pairsSet(), 0);
    EXPECT_EQ(g.RollHiLite(0, 0), 0);
}

TEST_F(DiceRollFilesWindowTest, RecorderKeysPadAndFontKeys) {
    frmDiceRollFiles* w = Open({});
    Key(w, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(shown.back().text, "There are no rolls to play.");
    Key(w, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(gs().RecorderMode, 1);
    w->cmdRollNumbers[11]->click();
    EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{200}));
    EXPECT_EQ(w->lblTotalNumRolls->text(), "1");
    w->cmdRandomNum->click();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "2");
    const int size = gs().RollListFontSize;
    Key(w, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(gs().RollListFontSize, size + 1);
    Key(w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);  // the keypad does nothing
    EXPECT_EQ(gs().RollListFontSize, size + 1);
    Key(w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(gs().RollListFontSize, gs().BaseFontSize);
    // The next-roll box takes digits only and clamps on Enter.
    w->txtNextRollNum->setFocus();
    w->txtNextRollNum->setText("7890");
    Key(w->txtNextRollNum, Qt::Key_Return);
    EXPECT_EQ(gs().RollFileNextRoll, 3);
    // F8 closes the window; the file stays open.
    Key(w, Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(DiceRollFilesWindow(), nullptr);
    EXPECT_EQ(gs().DiceRollFilesFormOpen, 0);
    EXPECT_FALSE(gs().DiceRollFileName.empty());
}

TEST_F(DiceRollFilesWindowTest, EditMenuCutsAndPastesRollsButTextInABox) {
    frmDiceRollFiles* w = Open(Rolls(30));
    const auto before = Rolls(30);
    w->picDiceRolls->setFocus();
    Select(7, 3);
    w->mnuEdit->aboutToShow();
    EXPECT_TRUE(w->mnuCut->isEnabled());
    EXPECT_FALSE(w->mnuPaste->isEnabled());  // no clipboard file yet
    w->mnuCut->trigger();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "25");
    w->mnuEdit->aboutToShow();
    EXPECT_TRUE(w->mnuPaste->isEnabled());
    w->mnuPaste->trigger();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(w->lblNumRollsSelected->text(), "5");
    // With the focus in the format box the commands edit its text, not the rolls.
    w->txtDiceRollOutputFormat->setFocus();
    w->txtDiceRollOutputFormat->setCursorPosition(0);
    w->mnuDelete->trigger();
    EXPECT_EQ(gs().RollPrintTemplate, "oll# (Die1.Die2) Total");
    EXPECT_EQ(FileBytes(), before);
    // Emptying the box puts the default back.
    w->txtDiceRollOutputFormat->setText("   ");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->txtDiceRollOutputFormat->text(), "Roll# (Die1.Die2) Total");
}

// While the dice roll, opening the Edit menu asks the stop question and nothing more:
// the menu opens, its items as they were when it last opened (not as the rule would
// give them now), and no roll changes, whatever the answer.
TEST_F(DiceRollFilesWindowTest, AStopQuestionOpensTheEditMenuWithItsLastEnabling) {
    frmDiceRollFiles* w = Open(Rolls(30));
    const auto before = Rolls(30);
    w->show();
    w->activateWindow();
    QCoreApplication::processEvents();
    const QPoint at = w->mapToGlobal(QPoint(20, 20));
    const auto enabling = [w] {
        return std::array<bool, 5>{w->mnuCut->isEnabled(), w->mnuCopy->isEnabled(),
                                   w->mnuPaste->isEnabled(), w->mnuDelete->isEnabled(),
                                   w->mnuSelectAll->isEnabled()};
    };
    Select(7, 3);
    w->mnuEdit->popup(at);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->mnuEdit->isVisible());
    const std::array<bool, 5> noClipboardFile{true, true, false, true, true};
    EXPECT_EQ(enabling(), noClipboardFile);
    w->mnuEdit->close();
    QCoreApplication::processEvents();
    w->mnuCopy->trigger();  // the clipboard roll file now holds the 5 selected rolls
    Select(4, 4);
    for (const int answer : {7, 6}) {  // No, then Yes
        SCOPED_TRACE(answer);
        gs().AutoRollActive = -1;
        shown.clear();
        Reply(answer);
        w->mnuEdit->popup(at);
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Do you want to stop auto-rolling?");
        EXPECT_TRUE(w->mnuEdit->isVisible());
        EXPECT_EQ(enabling(), noClipboardFile);  // the rule now: Paste enabled, the rest too
        EXPECT_EQ(FileBytes(), before);
        w->mnuEdit->close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(gs().AutoRollActive, 0);  // Yes stopped it
    // Opened without a question, the rule holds again.
    w->mnuEdit->popup(at);
    QCoreApplication::processEvents();
    EXPECT_EQ(enabling(), (std::array<bool, 5>{true, true, true, true, true}));
    w->mnuEdit->close();
}

TEST_F(DiceRollFilesWindowTest, HiddenNextRollsAndHighlightColours) {
    std::vector<std::uint8_t> rolls(12, DiceRollByte(1, 1));
    rolls[1] = DiceRollByte(3, 4);
    rolls[10] = DiceRollByte(3, 4);
    frmDiceRollFiles* w = Open(rolls, 1000, 400);
    w->mnuMultiColumn->trigger();
    w->mnuPip[2][3]->trigger();
    Select(6, 6);
    w->mnuHideNextRolls->trigger();
    const int columns = gs().RollListColumns;
    const RollListGeometry geo = w->ListGeometry();
    auto cellColour = [&](int roll) {
        const int x =
            static_cast<int>(geo.numberWidth + geo.columnWidth * ((roll - 1) % columns) + 3);
        const int y = static_cast<int>(geo.lineHeight * ((roll - 1) / columns) + 2);
        return w->ListPicture().pixelColor(x, y);
    };
    EXPECT_EQ(cellColour(2), QColor::fromRgb(QColorFromColorRef(gs().RollTotalColors(0, 5)).rgb()));
    EXPECT_EQ(cellColour(3), QColor(180, 180, 180));   // some pair is highlighted: grey
    EXPECT_EQ(cellColour(6), QColor(255, 255, 255));   // the next roll
    EXPECT_EQ(cellColour(11), QColor(180, 180, 180));  // hidden: no highlight
    Save(w, "hidden.png");
}

// Under Hyper-Drive every roll's counters are kept at once, and the window is drawn at
// the screen's next frame, which the event loop brings.
TEST_F(DiceRollFilesWindowTest, UnderHyperDriveRollsAreCountedAndDrawnAtTheNextFrame) {
    frmDiceRollFiles* w = Open(Rolls(10));
    gs().AutoRollActive = gs().HyperDriveActive = -1;
    for (int roll = 11; roll <= 13; ++roll) {  // three recorded rolls, each refreshing
        gs().RollFileNextRoll = roll + 1;
        w->RefreshWindow();
    }
    EXPECT_EQ(rollListView().total, 13);
    EXPECT_EQ(w->lblTotalNumRolls->text(), "10");  // not drawn yet
    QElapsedTimer waited;
    waited.start();
    while (w->lblTotalNumRolls->text() == "10" && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "13");
    EXPECT_EQ(w->txtNextRollNum->text(), "14");
    gs().AutoRollActive = gs().HyperDriveActive = 0;
}

TEST_F(DiceRollFilesWindowTest, PrintButtonWritesAPdfFile) {
    frmDiceRollFiles* w = Open(Rolls(500));
    auto printing = std::make_unique<QtPrintingPort>(QString::fromStdString(folder.string()));
    QtPrintingPort* port = printing.get();
    port->SetCurrentPrinter(port->PdfPrinterName());
    ports().SetPrinting(std::move(printing));
    gs().RollHiLite(2, 5) = -1;
    gs().PrintPositiveColor = 9;
    w->txtPrintFontSize->setText("8");
    Reply(6);  // all rolls
    Reply(6);  // ready
    w->cmdPrint->click();
    const QString pdf = port->Device().LastPdfFile();
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_GT(std::filesystem::file_size(pdf.toStdString()), 1000u);
    if (const char* dir = std::getenv("KV_SCREENSHOTS"))
        std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/rolls.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    ports().SetPrinting(nullptr);
}

// A message box that, when it opens, lets the screen catch up (a real box runs the event
// loop) and looks at what is behind it.
class PeekingMessagePort : public MessagePort {
public:
    explicit PeekingMessagePort(std::function<void(const MessageRequest&)> peek)
        : peek_(std::move(peek)) {}
    MessageReply Show(const MessageRequest& request) override {
        QCoreApplication::processEvents();
        peek_(request);
        MessageReply reply;
        reply.result = MsgAnswer::OK;
        return reply;
    }

private:
    std::function<void(const MessageRequest&)> peek_;
};

// How many pixels of a recorder key show it lit (its caption green) on the screen.
int LitPixels(frmDiceRollFiles* w, int key) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    QWidget* k = w->findChild<QWidget*>(QStringLiteral("picRecorder(%1)").arg(key));
    const QRect r(k->mapTo(w, QPoint(0, 0)), k->size());
    int lit = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            lit += screen.pixelColor(x, y) == QColor(0, 255, 0);
    return lit;
}

// Hyper-Drive records into a file whose disk fills: the write of a full block of rolls
// reaches the disk only in part. When "The roll could not be written..." comes up, the
// window behind it already counts the rolls the file holds (not those dropped) and shows
// the recorder OFF, RECORD no longer lit.
TEST_F(DiceRollFilesWindowTest, BehindTheFailedWriteMessageTheWindowShowsWhatTheFileHolds) {
    frmDiceRollFiles* w = Open({});
    Key(w, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(gs().RecorderMode, 1);
    QCoreApplication::processEvents();
    EXPECT_GT(LitPixels(w, 1), 0);
    EXPECT_EQ(LitPixels(w, 0), 0);
    GameState& g = gs();
    g.AutoRollActive = g.HyperDriveActive = -1;
    constexpr int kBlockOfRolls = 65536, kOnDisk = kBlockOfRolls - 3;
    FailDiceRollWritesAfter(kOnDisk);
    struct Seen {
        std::string title;
        QString total, last, next;
        int recordLit = -1, offLit = -1;
    } seen;
    ports().SetMessage(std::make_unique<PeekingMessagePort>([&](const MessageRequest& request) {
        seen = {request.title,
                w->lblTotalNumRolls->text(),
                w->lblLastRollNum->text(),
                w->txtNextRollNum->text(),
                LitPixels(w, 1),
                LitPixels(w, 0)};
        Save(w, "behind_write_error.png");
    }));
    const std::vector<std::uint8_t> rolls = Rolls(kBlockOfRolls + 1, 4);
    for (std::size_t i = 0; i < rolls.size() && g.RecorderMode == 1; ++i) {
        g.Die1 = DiceRollByteDie1(rolls[i]);
        g.Die2 = DiceRollByteDie2(rolls[i]);
        RecordRoll();
        w->RefreshWindow();
    }
    EXPECT_EQ(seen.title, "Dice Roll File Error");
    EXPECT_EQ(seen.total, QString::number(kOnDisk));
    EXPECT_EQ(seen.last, QString::number(kOnDisk));
    EXPECT_EQ(seen.next, QString::number(kOnDisk + 1));
    EXPECT_EQ(seen.recordLit, 0);
    EXPECT_GT(seen.offLit, 0);
    EXPECT_EQ(g.RecorderMode, 0);
    g.AutoRollActive = g.HyperDriveActive = 0;
}

}  // namespace
}  // namespace kv::test
