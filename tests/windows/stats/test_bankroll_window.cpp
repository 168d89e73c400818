#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "ports/language.h"
#include "ports/recording_ports.h"
#include "stats/bankroll_captions.h"
#include "stats/bankroll_printout.h"
#include "stats/bankroll_window.h"
#include "stats_window_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class BankrollGraphWindowTest : public test::StatsWindowFixture {
public:
    void SetUp() override {
        StatsWindowFixture::SetUp();
        Seat(1, "Ann");
        GameState& g = gs();
        g.Bankroll(1) = Money::FromWhole(1000);
        g.InvestedBankroll(1) = Money::FromWhole(1000);
        g.BankrollSum(1) = Money::FromWhole(1000);
        g.BeginningBankroll(1 + 18) = Money::FromWhole(1000);
        g.HighBankroll(1 + 18) = g.LowBankroll(1 + 18) = Money::FromWhole(1000);
        g.LastBankrollPlayer = 1;
    }
    // One roll as the roll routine leaves it for the graph: the ring, the counts, the
    // sums; then the refresh of the open windows, and the automatic printing of a filled
    // span.
    static void Roll(double bankroll) {
        GameState& g = gs();
        const Money b = Money::FromDouble(bankroll);
        g.Bankroll(1) = b;
        g.BRHistoryPos = g.BRHistoryPos == kGraphRing ? 1 : g.BRHistoryPos + 1;
        g.BRHistory(1, g.BRHistoryPos) = b;
        g.RollEventCounts(18, 0) += 1;
        g.PlayerRolls(1 + 18) += 1;
        g.BankrollSum(1) += b;
        if (b > g.HighBankroll(1 + 18)) g.HighBankroll(1 + 18) = b;
        if (b < g.LowBankroll(1 + 18)) g.LowBankroll(1 + 18) = b;
        RefreshStatWindows();
        if (g.BRHistoryPos == 525 || g.BRHistoryPos == 1050) AutoPrintBankrollGraphs();
    }
    static double Walk(int r) { return 1000 + 300 * std::sin(r / 40.0) + (r % 17) * 4 - r * 0.2; }
};

// The player list stands whole above the Hyper-Drive button, which starts below its top
// (the list is taller than the room the panels leave it): every point of the list is the
// list's, in English and French, at a small, the designed and a large size.
TEST_F(BankrollGraphWindowTest, ThePlayerListIsNotUnderTheHyperDriveButton) {
    Seat(1, "Ann");
    for (const int language : {kEnglish, kFrench}) {
        gs().Language = language;
        for (const QSize inner : {QSize(420, 300), QSize(756, 556), QSize(1200, 900)}) {
            SCOPED_TRACE(std::to_string(language) + " at " + std::to_string(inner.width()));
            auto* w = Open<frmBankroll>(inner.width(), inner.height());
            const QRect list(w->cmbPlayer->mapTo(w, QPoint(0, 0)), w->cmbPlayer->size());
            for (const QPoint at : {list.topLeft(), list.center(), list.bottomLeft(),
                                    list.bottomRight(), QPoint(list.center().x(), list.bottom())}) {
                QWidget* hit = w->childAt(at);
                EXPECT_TRUE(hit == w->cmbPlayer || w->cmbPlayer->isAncestorOf(hit))
                    << at.x() << "," << at.y();
            }
            // Where the button reaches below the list, it goes on right under it.
            const QRect button(w->cmdHyperDriveActive->mapTo(w, QPoint(0, 0)),
                               w->cmdHyperDriveActive->size());
            if (button.top() <= list.bottom() + 1 && button.bottom() > list.bottom() + 2)
                EXPECT_EQ(w->childAt(QPoint(list.center().x(), list.bottom() + 2)),
                          w->cmdHyperDriveActive);
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(BankrollGraphWindowTest, NobodySeatedShowsNoPlayer) {
    gs().PlayerNames(1).clear();
    gs().PlayerCount = 0;
    auto* w = Open<frmBankroll>(800, 560);
    EXPECT_EQ(w->cmbPlayer->count(), 0);
    EXPECT_EQ(w->Graph.GraphPlayer, 0);
    EXPECT_EQ(w->windowTitle(), "Bankroll");
}

TEST_F(BankrollGraphWindowTest, DamagedRememberedValuesTakeDefaults) {
    GameState& g = gs();
    g.LastBRGraphThickness = 4;
    g.LastBRGraphRefRolls1 = 600;
    g.LastBRGraphRefRolls2 = -1;
    g.BankrollPlotType = 7;
    g.LastBRGraphAdjustType = 9;
    g.LastBRGraphStyle = -2;
    g.LastBRGraphScale = Money::FromWhole(3);
    auto* w = Open<frmBankroll>(800, 560);
    EXPECT_EQ(w->Graph.PlotThickness, 1);
    EXPECT_EQ(g.LastBRGraphThickness, 1);
    EXPECT_EQ(w->hsbRefRolls1->value(), 174);
    EXPECT_EQ(w->hsbRefRolls2->value(), 349);
    EXPECT_EQ(w->Graph.PlotType, 0);
    EXPECT_EQ(w->Graph.AdjustType, 3);
    EXPECT_EQ(w->Graph.GraphStyle, 1);
    EXPECT_EQ(w->Graph.GraphScale, Money::FromWhole(1));
    // The Hyper-Drive button at the slow end reads Auto-Roll.
    g.RollThrottle = 12;
    w->Form_Load();
    EXPECT_EQ(w->cmdHyperDriveActive->text(), "Start &Auto-Roll");
}

TEST_F(BankrollGraphWindowTest, ScaleButtonMiddleStepsDown) {
    auto* w = Open<frmBankroll>(800, 560);
    const Money before = w->Graph.GraphScale;
    const QPointF middle(w->cmdScale->width() / 2.0, 3);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, middle, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w->cmdScale, &release);
    EXPECT_EQ(w->Graph.GraphScale, ScaleStepDown(before));
    const QPointF right(w->cmdScale->width() - 2.0, 3);
    QMouseEvent up(QEvent::MouseButtonRelease, right, right, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w->cmdScale, &up);
    EXPECT_EQ(w->Graph.GraphScale, before);
    EXPECT_EQ(w->Graph.BaseScale, before);
}

TEST_F(BankrollGraphWindowTest, FollowsRollsInEveryStyleAndPictures) {
    gs().LastBRGraphRefLines = -1;
    auto* w = Open<frmBankroll>(1000, 640);
    for (int r = 1; r <= 400; ++r) Roll(Walk(r));
    EXPECT_EQ(w->lblNumRolls->text(), "400");
    EXPECT_EQ(w->Graph.FirstRollOnPage, 1);
    EXPECT_FALSE(w->lblRefBR1->text().isEmpty());  // roll 175 has been made
    const QString dir = PictureFolder();
    for (int style = 0; style < 3; ++style) {
        w->ChooseStyle(style);
        EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/bankroll_style%1.png").arg(style)));
    }
    // Past two pages: the ring wraps; Scroll shows the 525 rolls ending at the latest.
    for (int r = 401; r <= 1200; ++r) Roll(Walk(r));
    EXPECT_EQ(gs().BRHistoryPos, 150);
    w->ChoosePlotType(1);
    EXPECT_EQ(w->Graph.FirstRollOnPage, 676);
    EXPECT_EQ(w->lblRollsLeft->text(), "676");
    EXPECT_TRUE(w->grab().save(dir + "/bankroll_scroll_wrapped.png"));
    w->ChoosePlotType(0);
    EXPECT_EQ(w->Graph.FirstRollOnPage, 1051);
}

TEST_F(BankrollGraphWindowTest, AutoPrintFillsPagesAndTheExitPrintsTheRest) {
    GameState& g = gs();
    g.GraphsPerPage = 3;
    g.BankrollAutoPrint = -1;
    auto* w = Open<frmBankroll>(800, 560);
    ASSERT_TRUE(w->BRGraphAutoPrint());
    RecordingPrintDevice& device = printing->Device();
    for (int r = 1; r <= 1700; ++r) Roll(Walk(r));
    // Blocks after rolls 525, 1,050 and 1,575: the third sends the page.
    EXPECT_EQ(device.DocumentsEnded(), 1);
    EXPECT_EQ(g.GraphsOnPage, 0);
    EXPECT_EQ(g.LastAutoPrintRoll, 1575);
    int titles = 0;
    for (const std::string& t : device.Texts()) titles += t == "Kestrova Bankroll" ? 1 : 0;
    EXPECT_EQ(titles, 1);
    EndPrintJob();
    EXPECT_EQ(device.DocumentsEnded(), 2);
    EXPECT_EQ(g.LastAutoPrintRoll, 1700);
    EXPECT_NE(device.FindText("1,576"), nullptr);
    EXPECT_NE(device.FindText("2,100"), nullptr);
    titles = 0;
    for (const std::string& t : device.Texts()) titles += t == "Kestrova Bankroll" ? 1 : 0;
    EXPECT_EQ(titles, 2);
    // Nothing rolled since: the exit only ends the page.
    EndPrintJob();
    EXPECT_EQ(device.DocumentsEnded(), 2);
}

// The ten colour presets, as (red, green, blue): background, bankroll line, reference
// lines 1 and 2, fill above and fill below.
TEST_F(BankrollGraphWindowTest, EveryColourPresetSetsItsSixColours) {
    struct Rgb {
        int r, g, b;
    };
    const Rgb presets[10][6] = {
        {{0, 0, 0}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {0, 128, 128}, {128, 0, 128}},
        {{0, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 0, 255}, {0, 0, 255}, {255, 0, 0}},
        {{255, 255, 255}, {0, 0, 0}, {0, 128, 128}, {128, 0, 128}, {0, 0, 255}, {255, 0, 0}},
        {{255, 0, 0}, {255, 255, 255}, {0, 255, 255}, {255, 255, 0}, {0, 0, 255}, {0, 0, 0}},
        {{0, 255, 128}, {0, 0, 128}, {0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 0, 0}},
        {{255, 255, 80}, {0, 0, 0}, {0, 128, 0}, {255, 0, 0}, {0, 0, 255}, {255, 0, 0}},
        {{0, 0, 255}, {255, 255, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 255}, {0, 0, 0}},
        {{128, 128, 128}, {255, 255, 255}, {0, 0, 255}, {128, 0, 0}, {0, 128, 128}, {0, 0, 0}},
        {{200, 180, 119}, {255, 255, 255}, {255, 0, 0}, {0, 128, 128}, {128, 128, 0}, {0, 0, 0}},
        {{138, 91, 56}, {255, 255, 255}, {255, 0, 0}, {255, 255, 0}, {185, 159, 83}, {0, 0, 0}},
    };
    auto* w = Open<frmBankroll>(800, 560);
    auto* other = Open<frmBankroll>(800, 560);
    const GraphColours before = other->Colours;
    for (int index = 9; index >= 0; --index) {
        SCOPED_TRACE(index);
        w->ColourPreset(index);
        const std::int32_t got[6] = {w->Colours.back, w->Colours.plot, w->Colours.ref1,
                                     w->Colours.ref2, w->Colours.ref3, w->Colours.ref4};
        for (int c = 0; c < 6; ++c) {
            const Rgb& e = presets[index][c];
            // Colours are held as the platform's colour type: red in the low byte.
            EXPECT_EQ(got[c], e.r | (e.g << 8) | (e.b << 16)) << "colour " << c;
        }
    }
    // A preset changes its own window alone.
    EXPECT_EQ(other->Colours.back, before.back);
    EXPECT_EQ(other->Colours.plot, before.plot);
}

// The moving average's length as typed: limited to 0 to 525 and rounded, halves to the
// even neighbour; a text that is no number counts as 0, the average of all rolls.
TEST_F(BankrollGraphWindowTest, SetMovingAverageTakesTheTypedLengthWithinItsRange) {
    struct Case {
        const char* typed;
        int stored;
        const char* label;
    };
    const Case cases[] = {
        {"600", 525, "525 roll avg"}, {"-3", 0, "All rolls avg"}, {"abc", 0, "All rolls avg"},
        {"0", 0, "All rolls avg"},    {"2.5", 2, "2 roll avg"},   {"3.5", 4, "4 roll avg"},
        {"525", 525, "525 roll avg"}, {"60", 60, "60 roll avg"},
    };
    auto* w = Open<frmBankroll>(800, 560);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Reply(static_cast<int>(MsgAnswer::OK), c.typed);
        w->SetAverageCommand();
        EXPECT_EQ(w->Graph.AverageRolls, c.stored);
        EXPECT_EQ(w->lblMovingAverage->text().toStdString(), c.label);
    }
    // Cancel keeps the length.
    Reply(static_cast<int>(MsgAnswer::Cancel), "7");
    w->SetAverageCommand();
    EXPECT_EQ(w->Graph.AverageRolls, 60);
}

// Manual adjustment leaves a shifted view where it is; each auto-shift choice recentres
// at once, back to the view the same rolls centre on.
TEST_F(BankrollGraphWindowTest, OnlyTheAutoShiftChoicesRecentreTheView) {
    auto* w = Open<frmBankroll>(800, 560);
    for (int r = 1; r <= 30; ++r) Roll(Walk(r));
    w->mnuGraphAdjustType[1]->trigger();
    const Money centred = w->Graph.GraphTop;
    const Money step = w->Graph.GraphScale * 50;
    w->ShiftGraph(true, true);
    ASSERT_EQ(w->Graph.GraphTop, centred + step);
    w->mnuGraphAdjustType[0]->trigger();
    EXPECT_EQ(w->Graph.AdjustType, 0);
    EXPECT_EQ(w->Graph.GraphTop, centred + step);
    for (const int index : {1, 2, 3}) {
        SCOPED_TRACE(index);
        w->ShiftGraph(true, true);
        w->mnuGraphAdjustType[static_cast<std::size_t>(index)]->trigger();
        EXPECT_EQ(w->Graph.AdjustType, index);
        EXPECT_EQ(w->Graph.GraphTop, centred);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w->mnuGraphAdjustType[i]->isChecked(), static_cast<int>(i) == index);
    }
}

// Showing the average again loads it with the length set while it was hidden: the label
// and the ring's averages follow the new length.
TEST_F(BankrollGraphWindowTest, ShowingTheAverageLoadsTheLengthSetWhileHidden) {
    auto* w = Open<frmBankroll>(800, 560);
    Roll(1000);
    Roll(1100);
    Roll(1300);
    w->mnuDisplayAverage->trigger();
    ASSERT_FALSE(w->Graph.ShowAverage);
    EXPECT_FALSE(w->lblMovingAverage->isVisibleTo(w));
    Reply(static_cast<int>(MsgAnswer::OK), "2");
    w->SetAverageCommand();
    EXPECT_EQ(w->Graph.AverageRolls, 2);
    EXPECT_EQ(w->lblMovingAverage->text().toStdString(), "120 roll avg");
    w->mnuDisplayAverage->trigger();
    EXPECT_TRUE(w->Graph.ShowAverage);
    EXPECT_TRUE(w->lblMovingAverage->isVisibleTo(w));
    EXPECT_EQ(w->lblMovingAverage->text().toStdString(), "2 roll avg");
    EXPECT_EQ(gs().BRAverageHistory(1, 2), Money::FromWhole(1050));
    EXPECT_EQ(gs().BRAverageHistory(1, 3), Money::FromWhole(1200));
}

// Show auto-bet messages ticks or unticks the item in every bankroll window and sets or
// clears the Hyper-Drive messages flag once, keeping the other notices.
TEST_F(BankrollGraphWindowTest, AutoBetMessagesSwitchActsInEveryGraphWindow) {
    auto* one = Open<frmBankroll>(800, 560);
    auto* two = Open<frmBankroll>(800, 560);
    ASSERT_NE(one, two);
    GameState& g = gs();
    g.NotifyFlags = 1 | 4 | 8;
    one->mnuShowLoggedMessages->setChecked(false);
    two->mnuShowLoggedMessages->setChecked(false);
    two->mnuShowLoggedMessages->trigger();
    EXPECT_TRUE(one->mnuShowLoggedMessages->isChecked());
    EXPECT_TRUE(two->mnuShowLoggedMessages->isChecked());
    EXPECT_EQ(g.NotifyFlags, 1 | 4 | 8 | 16);
    one->mnuShowLoggedMessages->trigger();
    EXPECT_FALSE(one->mnuShowLoggedMessages->isChecked());
    EXPECT_FALSE(two->mnuShowLoggedMessages->isChecked());
    EXPECT_EQ(g.NotifyFlags, 1 | 4 | 8);
}

TEST_F(BankrollGraphWindowTest, PrintNowAsksWhetherToFinishThePage) {
    GameState& g = gs();
    g.GraphsPerPage = 3;
    auto* w = Open<frmBankroll>(800, 560);
    for (int r = 1; r <= 60; ++r) Roll(Walk(r));
    Reply(static_cast<int>(MsgAnswer::Yes));  // print
    Reply(static_cast<int>(MsgAnswer::No));   // keep the page open
    w->PrintNowCommand();
    EXPECT_EQ(g.GraphsOnPage, 1);
    bool asked = false;
    for (const auto& m : shown)
        asked = asked ||
                m.text.find(
                    "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.") == 0;
    EXPECT_TRUE(asked);
    EXPECT_NE(printing->Device().FindText("60 rolls @ 120 rolls/hr = .5 sim hrs"), nullptr);
    // RollsPerHour 0 (a damaged file) prints 0 hours.
    g.RollsPerHour = Money();
    Reply(static_cast<int>(MsgAnswer::Yes));
    Reply(static_cast<int>(MsgAnswer::Yes));  // finish now
    w->PrintNowCommand();
    EXPECT_NE(printing->Device().FindText("60 rolls @ 0 rolls/hr = 0 sim hrs"), nullptr);
    EXPECT_EQ(g.GraphsOnPage, 0);
    EXPECT_EQ(printing->Device().DocumentsEnded(), 1);
    // A block to PDF, for looking at.
    PrintToPdf();
    g.RollsPerHour = Money::FromWhole(120);
    g.GraphsPerPage = 1;
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintNowCommand();
    EXPECT_EQ(pdfsWritten.size(), 1);
}

TEST_F(BankrollGraphWindowTest, ReferenceLinesFollowPickersAndTheMouse) {
    gs().LastBRGraphRefLines = -1;
    auto* w = Open<frmBankroll>(1000, 640);
    for (int r = 1; r <= 300; ++r) Roll(Walk(r));
    const auto key = [](QWidget* target, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    };
    w->hsbRefRolls1->setValue(524);
    key(w->picRolls1, Qt::Key_Right);
    EXPECT_EQ(w->hsbRefRolls1->value(), 524);
    w->hsbRefRolls1->setValue(1);
    key(w->picRolls1, Qt::Key_Left);
    EXPECT_EQ(w->hsbRefRolls1->value(), 1);
    const QPointF right(w->picRolls2->contentsRect().right(), 2);
    QMouseEvent click(QEvent::MouseButtonPress, right, right, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w->picRolls2, &click);
    EXPECT_EQ(w->hsbRefRolls2->value(), 524);
    // Ctrl with the left button where line 1 stands: it reads the average, unmoved.
    w->hsbRefRolls1->setValue(100);
    input->Press(Key::Control);
    w->GraphMouse(0, static_cast<int>(std::lround(100 * w->Graph.PixelsPerRoll)), Qt::LeftButton);
    input->Release(Key::Control);
    EXPECT_EQ(w->hsbRefRolls1->value(), 100);
    EXPECT_TRUE(w->Graph.RefUsesAverage1);
    // Shift brings line 2 to the same roll reading the other quantity.
    input->Press(Key::Shift);
    w->GraphMouse(1, static_cast<int>(std::lround(200 * w->Graph.PixelsPerRoll)), Qt::LeftButton);
    input->Release(Key::Shift);
    EXPECT_EQ(w->hsbRefRolls1->value(), 200);
    EXPECT_EQ(w->hsbRefRolls2->value(), 200);
    EXPECT_FALSE(w->Graph.RefUsesAverage1);
    EXPECT_TRUE(w->Graph.RefUsesAverage2);
    EXPECT_EQ(w->lblRollsDif->text(), "0");
}

// The mouse on the graph moves line 1 by the left button alone and line 2 by the right
// alone: a right press while the left is held moves line 2, and moving with both held
// moves neither.
TEST_F(BankrollGraphWindowTest, EachButtonMovesItsOwnLine) {
    gs().LastBRGraphRefLines = -1;
    auto* w = Open<frmBankroll>(1000, 640);
    for (int r = 1; r <= 300; ++r) Roll(Walk(r));
    QWidget* graph = w->picBankrollGraph;
    const auto at = [w](int roll) {
        return QPointF(std::lround(roll * w->Graph.PixelsPerRoll), 20);
    };
    const auto send = [graph](QEvent::Type type, QPointF p, Qt::MouseButton button,
                              Qt::MouseButtons held) {
        QMouseEvent e(type, p, graph->mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &e);
    };
    w->hsbRefRolls1->setValue(50);
    w->hsbRefRolls2->setValue(60);
    send(QEvent::MouseButtonPress, at(100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w->hsbRefRolls1->value(), 100);
    send(QEvent::MouseButtonPress, at(250), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(w->hsbRefRolls1->value(), 100);
    EXPECT_EQ(w->hsbRefRolls2->value(), 250);
    send(QEvent::MouseMove, at(400), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(w->hsbRefRolls1->value(), 100);
    EXPECT_EQ(w->hsbRefRolls2->value(), 250);
    send(QEvent::MouseButtonRelease, at(400), Qt::RightButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(150), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w->hsbRefRolls1->value(), 150);
    EXPECT_EQ(w->hsbRefRolls2->value(), 250);
    send(QEvent::MouseButtonRelease, at(150), Qt::LeftButton, Qt::NoButton);
}

// A graph's throttle reaches the other graphs only through the roll pad: with the pad
// closed the other keeps its place.
TEST_F(BankrollGraphWindowTest, AGraphsThrottleLeavesTheOtherGraphsWithoutThePad) {
    gs().RollThrottle = 12;
    auto* first = Open<frmBankroll>(800, 560);
    auto* second = Open<frmBankroll>(800, 560);
    ASSERT_EQ(gs().RYONFormOpen, 0);
    first->hsbThrottle->setValue(6);
    EXPECT_EQ(gs().RollThrottle, 6);
    EXPECT_EQ(second->hsbThrottle->value(), 12);
}

// The places of the layout, with the reference lines shown and hidden and with the window
// scrolled: each control where the layout's tables put it, from the sizes it gave them.
TEST_F(BankrollGraphWindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    struct Case {
        int width, height, hs, vs;
        bool refLines;
    };
    const Case cases[] = {
        {1000, 640, 0, 0, true}, {1000, 640, 0, 0, false}, {700, 420, 30, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.refLines ? " with reference lines" : ""));
        gs().LastBRGraphRefLines = c.refLines ? -1 : 0;
        auto* w = Open<frmBankroll>(c.width, c.height);
        if (c.hs != 0 || c.vs != 0) {
            input->Press(Key::Control);  // the content keeps its size: the window scrolls over it
            Size(w, c.width - 200, c.height - 150);
            input->Release(Key::Control);
            w->hsb->setValue(c.hs);
            w->vsb->setValue(c.vs);
        }
        const int m = 20, hs = w->hsb->value(), vs = w->vsb->value();
        const QWidget* graph = w->picBankrollGraph;
        const auto bottom = [](const QWidget* x) { return x->y() + x->height(); };
        const auto rightEdge = [](const QWidget* x) { return x->x() + x->width(); };
        EXPECT_EQ(w->cmdScale->pos(), QPoint(m - hs, m - vs));
        for (const QWidget* x :
             {static_cast<QWidget*>(w->lblAutoPrint), static_cast<QWidget*>(w->lblMovingAverage),
              static_cast<QWidget*>(w->lblVertAxis)})
            EXPECT_EQ(x->x(), w->cmdScale->x()) << x->objectName().toStdString();
        for (const QLabel* l : w->lblScale) EXPECT_EQ(l->x(), w->cmdScale->x() + m);
        for (const QLabel* l : {w->lblRefBR1, w->lblRefBR2, w->lblBankrollDif})
            EXPECT_EQ(l->x(), w->lblScale[0]->x() - 2);
        EXPECT_EQ(graph->x(), rightEdge(w->lblScale[0]) + 10);
        EXPECT_EQ(rightEdge(graph), w->ViewWidth - m - hs);
        EXPECT_EQ(w->picRolls->x(), graph->x());
        EXPECT_EQ(rightEdge(w->picBankroll), rightEdge(graph));
        for (const QWidget* x :
             {static_cast<QWidget*>(w->picRolls), static_cast<QWidget*>(w->cmbPlayer),
              static_cast<QWidget*>(w->picBankroll)})
            EXPECT_EQ(x->y(), w->cmdScale->y());
        EXPECT_EQ(w->hsbThrottle->y(), bottom(w->picRolls) - w->hsbThrottle->height());
        EXPECT_EQ(w->cmdHyperDriveActive->y(),
                  w->hsbThrottle->y() - w->cmdHyperDriveActive->height() + 1);
        EXPECT_EQ(w->lblSlow->y(), bottom(w->hsbThrottle));
        EXPECT_EQ(rightEdge(w->lblFast), rightEdge(w->cmbPlayer));
        EXPECT_EQ(graph->y(), bottom(w->picRolls) + m);
        EXPECT_EQ(w->lblScale[0]->y(), graph->y() - w->lblScale[0]->height() / 2 + 1);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(w->lblScale[static_cast<std::size_t>(k)]->y(),
                      w->lblScale[0]->y() + graph->height() * k / 6)
                << k;
        EXPECT_EQ(w->lblRefBR1->y(),
                  w->lblScale[1]->y() + (w->lblScale[2]->y() - w->lblScale[1]->y()) / 2 - 2);
        EXPECT_EQ(w->lblRefBR2->y(),
                  w->lblScale[4]->y() + (w->lblScale[5]->y() - w->lblScale[4]->y()) / 2 - 2);
        // The vertical caption: centred on the graph as eight lines of the axis caption's height.
        EXPECT_EQ(w->lblVertAxis->y(),
                  graph->y() + (graph->height() - 8 * w->lblHAxis->height()) / 2);
        // The roll pickers and their roll boxes on one row, m / 2 + 2 below the graph; each
        // box centred on its picker.
        const int pickers = bottom(graph) + m / 2 + 2;
        for (const QWidget* x :
             {static_cast<QWidget*>(w->hsbRefRolls1), static_cast<QWidget*>(w->hsbRefRolls2),
              static_cast<QWidget*>(w->picRolls1), static_cast<QWidget*>(w->picRolls2)})
            EXPECT_EQ(x->y(), pickers) << x->objectName().toStdString();
        EXPECT_EQ(w->picRolls1->x(),
                  w->hsbRefRolls1->x() + (w->hsbRefRolls1->width() - w->picRolls1->width()) / 2);
        EXPECT_EQ(w->picRolls2->x(),
                  w->hsbRefRolls2->x() + (w->hsbRefRolls2->width() - w->picRolls2->width()) / 2);
        EXPECT_EQ(w->lblHAxis->y(),
                  pickers + (w->hsbRefRolls1->height() - w->lblHAxis->height()) / 2);
        EXPECT_EQ(w->lblRollsLeft->y(), pickers - 4);
        EXPECT_EQ(w->lblRollsDif->y(), bottom(w->hsbRefRolls1) + m / 2);
        EXPECT_EQ(w->lblBankrollDif->y(), w->lblRollsDif->y());
        // The graph's height leaves room for the rows below it.
        const int below = c.refLines ? w->hsbRefRolls1->height() + w->lblRollsDif->height() + 4 * m
                                     : static_cast<int>(w->lblHAxis->height() + 3.5 * m);
        EXPECT_EQ(graph->height(), w->ViewHeight - w->picRolls->height() - below);
        w->close();
        QCoreApplication::processEvents();
    }
}

// A remembered moving-average length is taken as it is: 600 averages over 525 rolls but
// keeps its number.
TEST_F(BankrollGraphWindowTest, ARememberedAverageLengthIsTakenAsItIs) {
    gs().LastBRGraphAverageRolls = 600;
    auto* w = Open<frmBankroll>(800, 560);
    EXPECT_EQ(w->Graph.AverageRolls, 600);
    EXPECT_EQ(w->lblMovingAverage->text(), "600 roll avg");
    w->Form_Deactivate();
    EXPECT_EQ(gs().LastBRGraphAverageRolls, 600);
}

// The caption table in each language: a language that sets no text for a row keeps the
// design text in a fresh window.
struct BankrollCaptionCase {
    int language;
    const char *title, *options, *autoPrint, *graphPlots, *page, *adjustShift, *label1,
        *vertAxisStart;
};

TEST_F(BankrollGraphWindowTest, CaptionsInEveryLanguage) {
    static const BankrollCaptionCase kCases[] = {
        {0, "Bankroll", "&Options", "&Auto-print", "&Graph plot", "&Page", "Auto-&shift",
         "Total rolls", "B\nA\nN"},
        {1, "Financiar", "&Opciones", "&Impresión automática", "&Diagrama de gráfico", "&Página",
         "Cambio &automático", "Rollos totales", "F\ni\nn"},
        {2, "Bankroll", "&Optionen", "&Auto-Druck", "Diagrama de gráfico", "&Página",
         "Auto-&shift ", "Total rolls:", "B\na\nn"},
        {3, "Bankroll", "&Options", "&Impression automatique", "Graph &plot", "Page",
         "Auto-&shift ", "Total rolls:", "B\na\nn"},
        {4, "Eller", "&Seçenekleri", "&Otomatik baski", "Graph &plot", "Page", "Auto-&shift ",
         "Total rolls:", "B\na\nn"},
        {5, "Bankroll", "&Opzioni", "&Auto-print", "&Graph plot", "&Page", "Auto-&shift",
         "Total rolls", "B\nA\nN"},
    };
    for (const BankrollCaptionCase& c : kCases) {
        SCOPED_TRACE(c.language);
        gs().Language = c.language;
        auto* w = Open<frmBankroll>(800, 560);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w->mnuOptions->title(), QString::fromUtf8(c.options));
        EXPECT_EQ(w->mnuAutoPrint->text(), QString::fromUtf8(c.autoPrint));
        EXPECT_EQ(w->mnuGraphPlots->title(), QString::fromUtf8(c.graphPlots));
        EXPECT_EQ(w->mnuGraphPlotType[0]->text(), QString::fromUtf8(c.page));
        EXPECT_EQ(w->mnuGraphAdjustType[1]->text(), QString::fromUtf8(c.adjustShift));
        EXPECT_EQ(w->Label1->text(), QString::fromUtf8(c.label1));
        EXPECT_TRUE(w->lblVertAxis->text().startsWith(QString::fromUtf8(c.vertAxisStart)));
        // The custom colours item reads the same in every language.
        EXPECT_EQ(w->mnuSetColor[10]->text(), "C&ustom colors ...");
        EXPECT_TRUE(w->grab().save(PictureFolder() +
                                   QStringLiteral("/bankroll_language%1.png").arg(c.language)));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every row of the caption table reaches its control: in Spanish, which sets every row
// but the custom colours item, each control reads its row's Spanish text (the vertical
// caption one letter a line), the custom colours item its design text.
TEST_F(BankrollGraphWindowTest, EveryCaptionRowReachesItsControl) {
    gs().Language = kSpanish;
    auto* w = Open<frmBankroll>(800, 560);
    for (const BankrollCaptionRow& row : BankrollCaptionRows()) {
        const QString control = QString::fromLatin1(row.control);
        SCOPED_TRACE(row.control);
        const std::optional<std::string> spanish = BankrollCaption(row, kSpanish);
        QString expected = QString::fromStdString(spanish ? *spanish : std::string(row.design));
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QString shown;
        if (control == QLatin1String("title"))
            shown = w->windowTitle();
        else if (auto* menu = w->findChild<QMenu*>(control))
            shown = menu->title();
        else if (auto* action = w->findChild<QAction*>(control))
            shown = action->text();
        else if (auto* label = w->findChild<QLabel*>(control))
            shown = label->text();
        else if (auto* button = w->findChild<QPushButton*>(control))
            shown = button->text();
        else
            ADD_FAILURE() << "no control";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(BankrollGraphWindowTest, GermanKeepsTheTextsItDoesNotSet) {
    gs().Language = 1;
    auto* spanish = Open<frmBankroll>(800, 560);
    gs().Language = 2;
    spanish->Form_Load();
    EXPECT_EQ(spanish->mnuGraphAdjustments->title(), QString::fromUtf8("&Ajustes de gráficos"));
    EXPECT_EQ(spanish->lblHigh->text(), "Alto");
    EXPECT_EQ(spanish->mnuHelp->text(), "&Hilfe");
    auto* fresh = Open<frmBankroll>(800, 560);
    EXPECT_EQ(fresh->mnuGraphAdjustments->title(), "Graph &adjustments");
    EXPECT_EQ(fresh->lblHigh->text(), "High:");
    EXPECT_EQ(fresh->mnuPrintNow->text(), "&Jetzt drucken");
    EXPECT_EQ(fresh->windowTitle(), "Bankroll 2");
}

// The throttle drawn with "slow" (12) at the left: its arrows and the clicks beside
// its handle move it the way they point.
TEST_F(BankrollGraphWindowTest, ThrottleClicksMoveTheWayTheyPoint) {
    GameState& g = gs();
    g.RollThrottle = 0;
    auto* w = Open<frmBankroll>(800, 560);
    QScrollBar* t = w->hsbThrottle;
    const auto click = [t](int x) {
        const QPointF at(x, t->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, t->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, t->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t, &release);
    };
    click(3);  // the left arrow
    EXPECT_EQ(g.RollThrottle, 1);
    EXPECT_EQ(t->value(), 1);
    click(t->width() / 4);  // left of the handle
    EXPECT_EQ(g.RollThrottle, 3);
    click(t->width() - 3);  // the right arrow
    EXPECT_EQ(g.RollThrottle, 2);
    for (int i = 0; i < 10; ++i) click(3);
    EXPECT_EQ(g.RollThrottle, 12);
    EXPECT_EQ(w->cmdHyperDriveActive->text(), "Start &Auto-Roll");
}

// The shift buttons: the pressed picture from the press to the release; a release on the
// picture keeps the view the user chose, a release elsewhere on the box (or Space or
// Enter let go) lets auto-shift bring the current bankroll back into the view.
class BankrollShiftButtonTest : public BankrollGraphWindowTest {
public:
    frmBankroll* w = nullptr;
    void SetUp() override {
        BankrollGraphWindowTest::SetUp();
        gs().LastBRGraphAdjustType = 1;  // auto-shift
        w = Open<frmBankroll>(900, 600);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        for (int r = 1; r <= 40; ++r) Roll(Walk(r));
    }
    Money Step() const { return w->Graph.GraphScale * 50; }
    static void Mouse(QWidget* target, QEvent::Type type, QPointF at) {
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    static void Key(QWidget* target, QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(target, &e);
    }
};

TEST_F(BankrollShiftButtonTest, ReleaseOnThePictureKeepsTheView) {
    ShiftButton* up = w->picUpScaleUp;
    const Money top = w->Graph.GraphTop;
    const QString label0 = w->lblScale[0]->text();
    Mouse(up->raised, QEvent::MouseButtonPress, QPointF(3, 3));
    EXPECT_TRUE(up->pressed->isVisible());
    EXPECT_EQ(up->pressed->geometry(), up->raised->geometry());
    EXPECT_TRUE(up->hasFocus());
    Mouse(up->raised, QEvent::MouseButtonRelease, QPointF(3, 3));
    EXPECT_FALSE(up->pressed->isVisible());
    // Auto-shift does not act: the view stays one interval up.
    EXPECT_EQ(w->Graph.GraphTop, top + Step());
    EXPECT_NE(w->lblScale[0]->text(), label0);
    ShiftButton* down = w->picDownScaleUp;
    Mouse(down->raised, QEvent::MouseButtonPress, QPointF(3, 3));
    Mouse(down->raised, QEvent::MouseButtonRelease, QPointF(3, 3));
    Mouse(down->raised, QEvent::MouseButtonPress, QPointF(3, 3));
    Mouse(down->raised, QEvent::MouseButtonRelease, QPointF(3, 3));
    EXPECT_EQ(w->Graph.GraphTop, top - Step());
    EXPECT_TRUE(down->hasFocus());
    EXPECT_FALSE(up->hasFocus());
}

TEST_F(BankrollShiftButtonTest, ReleaseOnTheBoxOrByKeyReadjusts) {
    ShiftButton* up = w->picUpScaleUp;
    // Far enough up that the current bankroll leaves the view: auto-shift brings it back.
    const Money top = w->Graph.GraphTop;
    for (int i = 0; i < 8; ++i) {
        Mouse(up->raised, QEvent::MouseButtonPress, QPointF(3, 3));
        Mouse(up->raised, QEvent::MouseButtonRelease, QPointF(3, 3));
    }
    ASSERT_EQ(w->Graph.GraphTop, top + Step() * 8);
    Mouse(up, QEvent::MouseButtonPress, QPointF(0, 0));  // the box's edge, outside the picture
    EXPECT_TRUE(up->pressed->isVisible());
    Mouse(up, QEvent::MouseButtonRelease, QPointF(0, 0));
    EXPECT_FALSE(up->pressed->isVisible());
    const Money now = gs().Bankroll(1);
    EXPECT_LT(w->Graph.GraphTop - Step() * 6, now);
    EXPECT_GT(w->Graph.GraphTop, now);
    EXPECT_LT(w->Graph.GraphTop, top + Step() * 8);

    // Space and Enter press and release while the box has the focus; other keys do nothing.
    w->ChooseAdjustType(0);  // manual: every shift stays
    const Money manualTop = w->Graph.GraphTop;
    up->setFocus();
    for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        Key(up, QEvent::KeyPress, key);
        EXPECT_TRUE(up->pressed->isVisible());
        Key(up, QEvent::KeyRelease, key, true);  // held: the auto-repeat does not shift
        Key(up, QEvent::KeyPress, key, true);
        Key(up, QEvent::KeyRelease, key);
        EXPECT_FALSE(up->pressed->isVisible());
    }
    EXPECT_EQ(w->Graph.GraphTop, manualTop + Step() * 3);
    Key(up, QEvent::KeyPress, Qt::Key_A);
    Key(up, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_FALSE(up->pressed->isVisible());
    EXPECT_EQ(w->Graph.GraphTop, manualTop + Step() * 3);
}

TEST_F(BankrollShiftButtonTest, FocusColoursTheBox) {
    const GameState& g = gs();
    ShiftButton* down = w->picDownScaleUp;
    down->setFocus();
    ASSERT_TRUE(down->hasFocus());
    EXPECT_EQ(down->grab().toImage().pixelColor(0, 0), GameColour(g.Back1TextColor));
    w->cmdScale->setFocus();
    EXPECT_EQ(down->grab().toImage().pixelColor(0, 0), GameColour(g.ColorTable(46)));
    Mouse(down->raised, QEvent::MouseButtonPress, QPointF(3, 3));
    EXPECT_TRUE(down->grab().save(PictureFolder() + "/bankroll_shift_pressed.png"));
    Mouse(down->raised, QEvent::MouseButtonRelease, QPointF(3, 3));
    EXPECT_TRUE(down->grab().save(PictureFolder() + "/bankroll_shift_raised.png"));
}

// While Auto-Roll runs, the mouse moving over the window or over its graph marks the time,
// so that the next roll waits its whole delay from the last movement; at rest, nothing.
TEST_F(BankrollGraphWindowTest, AMouseMoveWhileAutoRollRunsMarksTheTime) {
    auto* w = Open<frmBankroll>(800, 560);
    auto owned = std::make_unique<FakeClock>();
    FakeClock* clock = owned.get();
    ports().SetClock(std::move(owned));
    GameState& g = gs();
    auto moveOver = [](QWidget* target) {
        const QPointF at(5, 5);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    const struct {
        const char* where;
        QWidget* target;
    } places[] = {{"window", w->Surface()}, {"graph", w->picBankrollGraph}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        g.AutoRollTimeStamp = 17;
        g.AutoRollActive = 0;
        clock->Advance(1000);
        moveOver(place.target);
        EXPECT_EQ(g.AutoRollTimeStamp, 17) << "no Auto-Roll, no mark";
        g.AutoRollActive = -1;
        clock->Advance(250);
        moveOver(place.target);
        EXPECT_EQ(g.AutoRollTimeStamp, clock->Milliseconds());
    }
    g.AutoRollActive = 0;
    ports().SetClock(nullptr);
}

}  // namespace
}  // namespace kv
