#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "painted_colours.h"
#include "ui/window_helpers_qt.h"

#include <string>
#include <array>
#include <set>

#include "../../core/roll/roll_fixture.h"
#include "picture.h"
#include "roll/auto_roll.h"
#include "roll/roll_pad_window.h"
#include "roll/stop_questions.h"
#include "state/game_state.h"
#include "table/sprite_pictures.h"

namespace kv::test {
namespace {

class PadWindow : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        GameState& g = gs();
        g.BetNeededToShoot = 0;
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        Seat(1, "Ann", 1000);
        InstallRollPadWindow();
    }
    void TearDown() override {
        HideRollPad();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rollPadWindowCalls() = RollPadWindowCalls{};
        RollGame::TearDown();
    }
    // Opens the pad with a client area of w x h pixels.
    frmRYON* Open(int w, int h) {
        frmRYON* pad = ShowRollPad(nullptr);
        pad->resize(w, h);
        QCoreApplication::processEvents();
        pad->Form_Resize();
        return pad;
    }
    static void Click(frmRYON* pad, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), pad->mapToGlobal(QPointF(x, y)),
                          button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(pad, &press);
    }
    // The centre of cell (column, row).
    static QPoint Cell(const frmRYON* pad, int column, int row) {
        const PadGeometry g = pad->Geometry();
        return {(column - 1) * g.buttonWidth + g.buttonWidth / 2,
                g.buttonsTop + (row - 1) * g.buttonHeight + g.buttonHeight / 2};
    }
    // Chooses layout `index` from the pop-up menu and sizes the client area.
    static void Relayout(frmRYON* pad, int index, int w, int h) {
        pad->mnuRYONDisplay[index]->trigger();
        pad->resize(w, h);
        QCoreApplication::processEvents();
        pad->Form_Resize();
    }
    static void Save(const frmRYON* pad, const std::string& name) {
        pad->PadPicture().save(QString::fromStdString("/tmp/kv_roll_pad_" + name + ".png"));
    }
};

TEST_F(PadWindow, EachLayoutSnapsToWholeCellsAndClicksRollTheCellsDice) {
    GameState& g = gs();
    g.RYONOptions = kPadTotals;
    frmRYON* pad = Open(500, 100);
    EXPECT_EQ(g.RYONFormOpen, -1);
    // One row of 11 buttons 45 wide and 100 high, the width snapped to 495.
    EXPECT_EQ(pad->Geometry().buttonWidth, 45);
    EXPECT_EQ(pad->Geometry().buttonHeight, 100);
    EXPECT_EQ(pad->width(), 495);
    const QPoint twelve = Cell(pad, 11, 1);
    Click(pad, twelve.x(), twelve.y());
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(6, 6));
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(g.RYONRollPending, 0);
    Save(pad, "totals");

    // The triangle, across, from the pop-up menu.
    Relayout(pad, 1, 330, 150);
    EXPECT_EQ(pad->GridRows(), 6);
    EXPECT_EQ(pad->Geometry().orientation, kPadAcross);
    const QPoint c34 = Cell(pad, 6, 4);
    Click(pad, c34.x(), c34.y());
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(3, 4));
    pad->DrawButtons();
    Save(pad, "triangle");

    // The box over the triangle's picture.
    Relayout(pad, 2, 240, 180);
    EXPECT_EQ(pad->GridRows(), 6);
    const QPoint c52 = Cell(pad, 2, 5);
    Click(pad, c52.x(), c52.y());
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(5, 2));
    pad->DrawButtons();
    Save(pad, "box");

    // Dice faces: picks, then the roll.
    Relayout(pad, 3, 240, 80);
    EXPECT_EQ(pad->GridRows(), 2);
    const int rolls = g.RollEventCounts(18, 0);
    const QPoint f3 = Cell(pad, 3, 1), f5 = Cell(pad, 5, 1), f2 = Cell(pad, 2, 2);
    Click(pad, f3.x(), f3.y());
    Click(pad, f5.x(), f5.y());
    EXPECT_EQ(pad->Picks().die1, 5);
    Save(pad, "faces_picked");
    Click(pad, f2.x(), f2.y());
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(5, 2));
    EXPECT_EQ(g.RollEventCounts(18, 0), rolls + 1);
    pad->DrawButtons();
    Save(pad, "faces");
    // The deactivation stores the options.
    pad->Form_Deactivate();
    EXPECT_EQ(g.RYONOptions, kPadFaces);
}

TEST_F(PadWindow, ExtrasStackAboveTheGridAndTheThrottleDrivesTheMode) {
    GameState& g = gs();
    g.RYONOptions = kPadTriangle | kPadCounter | kPadStartButton | kPadRandomButton;
    g.RollThrottle = 12;
    frmRYON* pad = Open(330, 300);
    EXPECT_TRUE(pad->mnuRollCounter->isChecked());
    EXPECT_TRUE(pad->cmdHyperDrive->isVisible());
    EXPECT_TRUE(pad->hsbThrottle->isVisible());
    EXPECT_TRUE(pad->cmdRandomRoll->isVisible());
    EXPECT_EQ(pad->Geometry().buttonsTop, 4 * pad->CounterLineHeight() + 12);
    EXPECT_EQ(pad->cmdHyperDrive->text().toStdString(), "Start &Auto-Roll");
    EXPECT_EQ(pad->hsbThrottle->value(), 12);
    // A click on the counter or the extras' area rolls nothing.
    Click(pad, 10, 5);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    // Random Roll rolls from the usual sources.
    pad->cmdRandomRoll->click();
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    pad->DrawButtons();
    Save(pad, "extras");
    pad->grab().save("/tmp/kv_roll_pad_extras_window.png");
    // The throttle moved while idle: Hyper-Drive next, nothing starts.
    pad->hsbThrottle->setValue(5);
    EXPECT_EQ(g.RollThrottle, 5);
    // Its left arrow (toward "slow") raises it, as drawn.
    pad->hsbThrottle->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(g.RollThrottle, 6);
    pad->hsbThrottle->setValue(5);
    EXPECT_EQ(g.HyperDriveActive, 0);
    EXPECT_EQ(pad->cmdHyperDrive->text().toStdString(), "Start &Hyper-Drive");
    // The start button runs Hyper-Drive; a click on the grid during it only asks. The
    // buttons keep their picture while only the counter advances.
    g.AutoStopRolls = Money::FromWhole(25);
    const int top = pad->Geometry().buttonsTop;
    const QImage gridBefore = pad->PadPicture().copy(0, top, pad->width(), pad->height() - top);
    const QImage counterBefore = pad->PadPicture().copy(0, 0, 180, pad->CounterLineHeight());
    int asked = 0;
    recorders.clock.OnYield([&] {
        if (gs().RollEventCounts(18, 0) == 10 && asked == 0) {
            ++asked;
            EXPECT_EQ(pad->PadPicture().copy(0, top, pad->width(), pad->height() - top),
                      gridBefore);
            EXPECT_NE(pad->PadPicture().copy(0, 0, 180, pad->CounterLineHeight()), counterBefore);
            EXPECT_EQ(pad->cmdHyperDrive->text().toStdString(), "Stop &Hyper-Drive");
            Reply(7);
            const QPoint cell = Cell(pad, 6, 1);
            Click(pad, cell.x(), cell.y());
        }
    });
    pad->cmdHyperDrive->click();
    EXPECT_EQ(g.RollEventCounts(18, 0), 25);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pad->cmdHyperDrive->text().toStdString(), "Start &Hyper-Drive");
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Do you want to stop the Hyper-Drive?");
    // When Hyper-Drive stopped the whole pad was drawn again with the last roll marked.
    EXPECT_NE(pad->PadPicture().copy(0, top, pad->width(), pad->height() - top), gridBefore);
    g.RollEventCounts(18, 0) = 1234;
    pad->DrawButtons();
    Save(pad, "after_hyperdrive");
    // Deactivating without moving or sizing leaves the game unchanged.
    pad->Form_Deactivate();
    g.GameChanged = 0;
    pad->Form_Deactivate();
    EXPECT_EQ(g.GameChanged, 0);
}

// The counter prints the session's rolls at BaseFontSize + 2 points in whatever face the
// table window's tool picture has at that moment, and its strip is one blank of that font
// high plus 4.
TEST_F(PadWindow, CounterPrintsInTheFaceOfTheTablesToolPicture) {
    GameState& g = gs();
    Picture& tools = spritePictures().tools;
    const GdiFont kept = tools.CurrentFont();
    std::vector<QImage> counters;
    for (const char* face : {"Arial", "Times New Roman"}) {
        SCOPED_TRACE(face);
        GdiFont toolsFont = kept;
        toolsFont.faceName = QString::fromLatin1(face);
        tools.SelectFont(toolsFont);
        g.RYONOptions = kPadBox | kPadCounter;
        frmRYON* pad = Open(240, 260);
        GdiFont counterFont;
        counterFont.height = -CharHeightFromPoints(g.BaseFontSize + 2);
        counterFont.faceName = QString::fromLatin1(face);
        Picture expected(180, 1, RGB(0, 0, 0));
        expected.SelectFont(counterFont);
        const int lineHeight = expected.GetTextExtent(QStringLiteral(" ")).height() + 4;
        EXPECT_EQ(pad->CounterLineHeight(), lineHeight);
        for (const auto& [rolls, text] : {std::pair{0, "0"}, std::pair{1234, "1,234"}}) {
            expected = Picture(180, lineHeight, RGB(0, 0, 0));
            expected.SelectFont(counterFont);
            expected.SetTextColor(RGB(255, 255, 255));
            expected.TextOut(3, 2, QString::fromLatin1(text));
            g.RollEventCounts(18, 0) = rolls;
            pad->DrawButtons();
            EXPECT_EQ(pad->PadPicture().copy(0, 0, 180, lineHeight), expected.Image()) << text;
        }
        counters.push_back(pad->PadPicture().copy(0, 0, 180, lineHeight));
        HideRollPad();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    tools.SelectFont(kept);
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_NE(counters[0], counters[1]);
}

// Each button is filled with its colour and carries the raised frame of the window helpers
// two pixels inside its edge, depth 2: each ring its bottom edge (from one pixel left of
// the ring's left edge) and right edge in dark grey, then its top and left edges in white,
// as one connected line.
TEST_F(PadWindow, ButtonsCarryTheRaisedFrameOfTheWindowHelpers) {
    GameState& g = gs();
    g.RYONOptions = kPadBox;
    g.Die1 = g.Die2 = 6;  // only 6.6 is marked
    frmRYON* pad = Open(240, 180);
    const PadGeometry geometry = pad->Geometry();
    const int w = geometry.buttonWidth, h = geometry.buttonHeight, top = geometry.buttonsTop;
    ASSERT_GT(w, 8);
    ASSERT_GT(h, 8);
    const QImage& picture = pad->PadPicture();
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    const QRgb fill = qRgb(255, 0, 255);  // 1.1: the colour of the 2 and 12
    for (int ring = 0; ring < 2; ++ring) {
        SCOPED_TRACE(ring);
        const int l = ring, t = top + ring, r = w - 1 - ring, b = top + h - 1 - ring;
        for (int x = l; x <= r; ++x) {
            EXPECT_EQ(picture.pixel(x, t) & 0xFFFFFF, white & 0xFFFFFF) << x;
            EXPECT_EQ(picture.pixel(x, b) & 0xFFFFFF, grey & 0xFFFFFF) << x;
        }
        for (int y = t + 1; y < b; ++y) {
            EXPECT_EQ(picture.pixel(l, y) & 0xFFFFFF, white & 0xFFFFFF) << y;
            EXPECT_EQ(picture.pixel(r, y) & 0xFFFFFF, grey & 0xFFFFFF) << y;
        }
    }
    // Inside the frame, away from the label, the button's own colour.
    EXPECT_EQ(picture.pixel(3, top + 3) & 0xFFFFFF, fill & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(w - 4, top + h - 4) & 0xFFFFFF, fill & 0xFFFFFF);
}

// The mark of the last roll is a dotted ring one pixel inside its button: black dots on
// its top and left edges, white dots on its right and bottom edges; an unmarked button's
// ring there stays the raised frame's (white top and left, dark grey right and bottom).
TEST_F(PadWindow, TheMarkIsDottedBlackAboveAndLeftWhiteBelowAndRight) {
    GameState& g = gs();
    g.RYONOptions = kPadBox;
    g.Die1 = g.Die2 = 6;  // 6.6, the last cell of the box, is marked
    frmRYON* pad = Open(240, 180);
    const PadGeometry geometry = pad->Geometry();
    const int w = geometry.buttonWidth, h = geometry.buttonHeight;
    ASSERT_GT(w, 8);
    ASSERT_GT(h, 8);
    const QImage& picture = pad->PadPicture();
    const QRgb black = 0, white = 0xFFFFFF, grey = 0x808080;
    // The ring of the cell (column, row), one pixel inside its edges.
    const auto ring = [&](int column, int row) {
        const int x = (column - 1) * w, y = geometry.buttonsTop + (row - 1) * h;
        std::set<QRgb> top, left, right, bottom;
        for (int i = x + 2; i <= x + w - 3; ++i) {
            top.insert(picture.pixel(i, y + 1) & 0xFFFFFF);
            bottom.insert(picture.pixel(i, y + h - 2) & 0xFFFFFF);
        }
        for (int j = y + 2; j <= y + h - 3; ++j) {
            left.insert(picture.pixel(x + 1, j) & 0xFFFFFF);
            right.insert(picture.pixel(x + w - 2, j) & 0xFFFFFF);
        }
        return std::array<std::set<QRgb>, 4>{top, left, right, bottom};
    };
    const auto marked = ring(6, 6);
    EXPECT_EQ(marked[0], (std::set<QRgb>{black, white}));
    EXPECT_EQ(marked[1], (std::set<QRgb>{black, white}));
    EXPECT_EQ(marked[2], (std::set<QRgb>{white, grey}));
    EXPECT_EQ(marked[3], (std::set<QRgb>{white, grey}));
    const auto plain = ring(5, 6);
    EXPECT_EQ(plain[0], std::set<QRgb>{white});
    EXPECT_EQ(plain[1], std::set<QRgb>{white});
    EXPECT_EQ(plain[2], std::set<QRgb>{grey});
    EXPECT_EQ(plain[3], std::set<QRgb>{grey});
}

// The counter's strip is black beyond the counter's 180 pixels, also where buttons were
// drawn before the counter was switched on.
TEST_F(PadWindow, TheCounterStripIsBlackBeyondTheCounter) {
    GameState& g = gs();
    g.RYONOptions = kPadBox;
    frmRYON* pad = Open(300, 240);
    ASSERT_FALSE(pad->mnuRollCounter->isChecked());
    pad->mnuRollCounter->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pad->mnuRollCounter->isChecked());
    const QImage& picture = pad->PadPicture();
    const int lineHeight = pad->CounterLineHeight();
    ASSERT_GT(picture.width(), 200);
    int notBlack = 0;
    for (int y = 0; y < lineHeight; ++y)
        for (int x = 180; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) ++notBlack;
    EXPECT_EQ(notBlack, 0);
}

// With the default colours each total's button has its group's colour and a label in the
// contrasting colour: white on 2, 12, 6, 8 and 7, black on 3, 11, 4, 10, 5 and 9. The
// triangle drawn over the box leaves its empty half black.
// The shown pad paints each button in its group's colour with a label that stands out
// on it, for a light and a dark set of group colours, opened so and recoloured while open
// (the colour palette stores the colours and redraws the buttons).
TEST_F(PadWindow, TheShownPadPaintsEveryButtonInItsGroupColour) {
    GameState& g = gs();
    g.RYONOptions = kPadTotals;
    const std::array<std::int32_t, 6> light = {Rgb(255, 255, 192), Rgb(192, 255, 192),
                                               Rgb(255, 224, 255), Rgb(224, 224, 255),
                                               Rgb(255, 240, 200), Rgb(200, 255, 255)};
    const std::array<std::int32_t, 6> dark = {Rgb(0, 0, 96),  Rgb(96, 0, 0),   Rgb(0, 64, 0),
                                              Rgb(64, 0, 64), Rgb(40, 40, 40), Rgb(0, 48, 96)};
    auto take = [&g](const std::array<std::int32_t, 6>& colours) {
        for (int i = 0; i < 6; ++i) g.RYONColors(i) = colours[static_cast<std::size_t>(i)];
    };
    auto expect = [](frmRYON* pad, const std::array<std::int32_t, 6>& colours, bool lightSet) {
        QCoreApplication::processEvents();
        const QImage shown = pad->grab().toImage();
        const int w = pad->Geometry().buttonWidth, h = pad->Geometry().buttonHeight;
        const QRgb label = lightSet ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int t = 2; t <= 12; ++t) {
            const int x = (t - 2) * w;
            const QColor fill = GameColour(colours[static_cast<std::size_t>(5 - std::abs(t - 7))]);
            const QRect inner(x + 3, 3, w - 6, h - 6);
            EXPECT_EQ(test::MostCommonColour(shown, inner).rgb(), fill.rgb()) << "total " << t;
            EXPECT_GT(test::CountColour(shown, inner, QColor(label)), 0) << "total " << t;
        }
    };
    take(light);
    frmRYON* pad = Open(550, 60);
    ASSERT_EQ(pad->Geometry().orientation, kPadAcross);
    expect(pad, light, true);
    take(dark);
    pad->DrawButtons();
    expect(pad, dark, false);
}

TEST_F(PadWindow, DefaultColoursContrastingLabelsAndTheTrianglesEmptyHalf) {
    GameState& g = gs();
    g.RYONOptions = kPadTotals;
    frmRYON* pad = Open(550, 60);
    ASSERT_EQ(pad->Geometry().orientation, kPadAcross);
    const QRgb groups[6] = {qRgb(255, 0, 255),  qRgb(0, 255, 0),   qRgb(255, 255, 0),
                            qRgb(85, 255, 255), qRgb(0, 121, 221), qRgb(255, 0, 0)};
    const int w = pad->Geometry().buttonWidth, h = pad->Geometry().buttonHeight;
    for (int t = 2; t <= 12; ++t) {
        SCOPED_TRACE(t);
        const int x = (t - 2) * w;
        const QRgb fill = groups[5 - std::abs(t - 7)];
        const bool whiteLabel = t == 2 || t == 12 || t == 6 || t == 8 || t == 7;
        EXPECT_EQ(pad->PadPicture().pixel(x + 3, 3) & 0xFFFFFF, fill & 0xFFFFFF);
        bool white = false, black = false;
        for (int px = x + 3; px <= x + w - 4; ++px)
            for (int py = 3; py <= h - 4; ++py) {
                const QRgb c = pad->PadPicture().pixel(px, py) & 0xFFFFFF;
                white |= c == 0xFFFFFF;
                black |= c == 0;
            }
        EXPECT_EQ(white, whiteLabel);
        EXPECT_EQ(black, !whiteLabel);
    }
    // The box, then the triangle across over it.
    Relayout(pad, 2, 240, 180);
    Relayout(pad, 1, 330, 150);
    const PadGeometry tri = pad->Geometry();
    ASSERT_EQ(tri.orientation, kPadAcross);
    for (int column = 1; column <= 11; ++column) {
        const int buttons = 6 - std::abs(column + 1 - 7);
        for (int row = buttons + 1; row <= 6; ++row) {
            const QImage cell = pad->PadPicture().copy(
                (column - 1) * tri.buttonWidth, tri.buttonsTop + (row - 1) * tri.buttonHeight,
                tri.buttonWidth, tri.buttonHeight);
            QImage blackCell(cell.size(), cell.format());
            blackCell.fill(Qt::black);
            EXPECT_EQ(cell, blackCell) << "column " << column << " row " << row;
        }
    }
}

TEST_F(PadWindow, PopupMenuItemsAndCaptionsFollowTheLanguage) {
    GameState& g = gs();
    g.RYONOptions = kPadBox | kPadRandomButton;
    frmRYON* pad = Open(240, 200);
    std::vector<std::string> items;
    for (QAction* a : pad->mnuDisplay->actions())
        items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{
                         "&Hide\tF12", "&11 basic numbers", "&36 combos (triangle)",
                         "3&6 combos (box)", "&Individual dice faces", "-", "Roll &counter",
                         "&Auto-roll / hyper-drive button", "&Random button", "-",
                         "Auto-roll &time delay ...", "Auto-&stop ...", "&Button color ..."}));
    EXPECT_EQ(pad->windowTitle().toStdString(), "Dice Rolls");
    EXPECT_TRUE(pad->mnuRYONDisplay[2]->isChecked());
    g.Language = 2;
    pad->ReloadWindow();
    EXPECT_EQ(pad->windowTitle().toStdString(), "Würfel Rollen");
    EXPECT_EQ(pad->mnuRYONDisplay[3]->text().toStdString(), "&Individuelle würfel gesichter");
    EXPECT_EQ(pad->cmdRandomRoll->text().toStdString(), "&Zufällige Rolle");
    g.Language = 9;  // no such language: captions stay
    pad->ReloadWindow();
    EXPECT_EQ(pad->windowTitle().toStdString(), "Würfel Rollen");
    // Menu commands: an extra switched on and off, the auto-stop box.
    pad->mnuRollCounter->trigger();
    EXPECT_EQ(pad->Geometry().buttonsTop, pad->CounterLineHeight() + pad->CounterLineHeight() + 6);
    Reply(1, "40");
    pad->mnuSetAutoStop->trigger();
    EXPECT_EQ(g.AutoStopRolls, Money::FromWhole(40));
    // Hide closes the pad and stores its options.
    pad->mnuHide->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.RYONFormOpen, 0);
    EXPECT_EQ(g.RYONOptions, kPadBox | kPadCounter | kPadRandomButton);
    EXPECT_EQ(RollPadWindow(), nullptr);
}

TEST_F(PadWindow, ABadSavedThrottleOpensAtTheFastestHyperDrive) {
    GameState& g = gs();
    g.RollThrottle = 20;
    g.RYONOptions = kPadCounter;  // a counter and no layout: the triangle
    frmRYON* pad = Open(330, 150);
    EXPECT_EQ(g.RollThrottle, 0);
    EXPECT_EQ(pad->hsbThrottle->value(), 0);
    EXPECT_TRUE(pad->mnuRYONDisplay[1]->isChecked());
    EXPECT_FALSE(pad->mnuRollCounter->isChecked());
}

TEST_F(PadWindow, ClosedDuringHyperDriveFromItsOwnButtonIsNeverTouchedAgain) {
    GameState& g = gs();
    g.RYONOptions = kPadBox | kPadCounter | kPadStartButton;
    g.RollThrottle = 3;
    frmRYON* pad = Open(240, 260);
    QPointer<frmRYON> watch(pad);
    recorders.clock.OnYield([&] {
        const int rolls = gs().RollEventCounts(18, 0);
        if (rolls == 5 && RollPadWindow()) HideRollPad();  // F12 during the run
        if (rolls == 12 && gs().AutoRollActive != 0) ToggleAutoRoll();
    });
    pad->cmdHyperDrive->click();
    EXPECT_EQ(g.RollEventCounts(18, 0), 12);
    EXPECT_EQ(g.RYONFormOpen, 0);
    EXPECT_EQ(RollPadWindow(), nullptr);
    ASSERT_FALSE(watch.isNull());  // still alive until the button's click has returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    // The table's restore shows nothing more: the reason was shown once.
    EXPECT_TRUE(g.StopReason.empty());
    const std::size_t before = shown.size();
    TableWindowRestored();
    EXPECT_EQ(shown.size(), before);
}

}  // namespace
}  // namespace kv::test
