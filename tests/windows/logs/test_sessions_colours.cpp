// The log windows' colours as painted: the sessions log window in a light and a dark set
// (the window's background behind its frame, options, check boxes and axis labels, the
// second background behind the figures, each text in its colour), and both log windows
// recoloured while open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <vector>

#include "log_window_fixture.h"
#include "logs/events_log_window.h"
#include "logs/sessions_window.h"
#include "painted_colours.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

struct SessionsColourSet {
    const char* name;
    std::int32_t f1, f2, t1, t2;
    int back2Brightness;
    std::int32_t figures;  // the text of a figure of 0 (or none) on the second background
};

// clang-format off
const SessionsColourSet kSessionsLight{"light",        Rgb(255, 255, 192), Rgb(192, 255, 192), Rgb(128, 0, 128),
                                       Rgb(0, 96, 0), 230,                Rgb(0, 0, 0)};
const SessionsColourSet kSessionsDark{"dark",           Rgb(0, 0, 96), Rgb(96, 0, 0), Rgb(255, 255, 255),
                                      Rgb(255, 255, 0), 40,            Rgb(255, 255, 0)};
// clang-format on

enum class On { F1, F2 };
enum class Ink { None, T1, Figures };

struct SessionsRow {
    const char* what;
    std::function<std::vector<QWidget*>(frmSessions&)> controls;
    On back;
    Ink text;
};

class SessionsColoursTest : public test::LogWindowGame<frmSessions> {
protected:
    void SetUp() override {
        LogWindowGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(3) = "Ann";
        g.SessionsLogFileName(3) = (folder / "ann.slg").string();
        g.PlayerCount = 1;
        InstallSessionsWindow();
    }
    // The window shown at 900 x 640 under the set's window colours.
    static frmSessions* ShowIn(const SessionsColourSet& set) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.ColorTable(47) = set.f2;
        g.Back1TextColor = set.t1;
        g.Back2TextColor = set.t2;
        g.Back2Brightness = set.back2Brightness;
        frmSessions* w = ShowSessionsLog(nullptr);
        w->resize(900, 640);
        QCoreApplication::processEvents();
        return w;
    }
};

template <class T, std::size_t N>
std::vector<QWidget*> Span(const std::array<T*, N>& all, std::size_t from, std::size_t to) {
    std::vector<QWidget*> some;
    for (std::size_t i = from; i <= to; ++i) some.push_back(all[i]);
    return some;
}

TEST_F(SessionsColoursTest, EveryColouredControlShowsItsColours) {
    const std::vector<SessionsRow> rows = {
        {"Frame1", [](frmSessions& w) { return std::vector<QWidget*>{w.Frame1}; }, On::F1,
         Ink::None},
        {"optDisplay", [](frmSessions& w) { return Span(w.optDisplay, 0, 1); }, On::F1, Ink::T1},
        {"chkInclude", [](frmSessions& w) { return Span(w.chkInclude, 0, 2); }, On::F1, Ink::None},
        {"axis labels",
         [](frmSessions& w) {
             return std::vector<QWidget*>{w.lblHighGames,   w.lblZero,        w.lblVertAxis,
                                          w.lblCurrent[15], w.lblCurrent[16], w.lblRaw[9],
                                          w.lblRaw[10]};
         },
         On::F1, Ink::T1},
        {"lblRaw(0..5)", [](frmSessions& w) { return Span(w.lblRaw, 0, 5); }, On::F1, Ink::T1},
        {"pictures",
         [](frmSessions& w) {
             return std::vector<QWidget*>{w.picMeanPointer, w.picSliders};
         },
         On::F1, Ink::None},
        {"lblSessions", [](frmSessions& w) { return Span(w.lblSessions, 0, 3); }, On::F2,
         Ink::Figures},
        {"lblSessionsPct", [](frmSessions& w) { return Span(w.lblSessionsPct, 0, 3); }, On::F2,
         Ink::Figures},
        {"lblCurrent(0..14)", [](frmSessions& w) { return Span(w.lblCurrent, 0, 14); }, On::F2,
         Ink::Figures},
    };
    for (const SessionsColourSet* set : {&kSessionsLight, &kSessionsDark}) {
        frmSessions* w = ShowIn(*set);
        w->Form_Resize();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        const QString pictures = qEnvironmentVariable("KV_LOG_PICTURES");
        if (!pictures.isEmpty())
            shot.save(pictures + QStringLiteral("/sessions_%1.png").arg(QLatin1String(set->name)));
        for (const SessionsRow& row : rows) {
            int index = 0;
            for (QWidget* control : row.controls(*w)) {
                const std::string where =
                    std::string(set->name) + " set, " + row.what + " " + std::to_string(index++);
                if (!control->isVisible()) continue;  // shown in the other view
                const QColor back = GameColour(row.back == On::F1 ? set->f1 : set->f2);
                QColor text;
                if (row.text == Ink::T1) text = GameColour(set->t1);
                if (row.text == Ink::Figures) text = GameColour(set->figures);
                const std::string wrong = test::PaintedColoursDiffer(shot, control, back, text);
                EXPECT_TRUE(wrong.empty()) << where << ":" << wrong;
            }
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every option button and check box of the window, checked and unchecked, shows its
// state under the light and the dark set, and under the dark set the issue's own (Forms
// bg1 black, bg2 RGB(0, 0, 54)).
TEST_F(SessionsColoursTest, EveryOptionAndCheckBoxShowsItsStateUnderEverySet) {
    const SessionsColourSet kBlack{
        "black", Rgb(0, 0, 0),      Rgb(0, 0, 54), Rgb(255, 255, 255), Rgb(255, 255, 255),
        12,      Rgb(255, 255, 255)};
    for (const SessionsColourSet* set : {&kSessionsLight, &kSessionsDark, &kBlack}) {
        frmSessions* w = ShowIn(*set);
        for (const std::string& wrong : test::IndicatorsDiffer(w))
            ADD_FAILURE() << set->name << " set: " << wrong;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Both log windows recoloured while open (the colours changed, the open windows reloaded)
// keep nothing of the old backgrounds in their kept pictures.
TEST_F(SessionsColoursTest, AReloadAfterNewColoursLeavesNoOldBackgroundInEitherLogWindow) {
    GameState& g = gs();
    const std::int32_t oldBack1 = Rgb(255, 255, 192), oldBack2 = Rgb(192, 255, 192);
    g.ColorTable(46) = oldBack1;
    g.ColorTable(47) = oldBack2;
    g.EventsLogFileName = (folder / "Events Log.txt").string();
    InstallEventsLogWindow();
    std::vector<QWidget*> windows = {ShowSessionsLog(nullptr), ShowEventsLog(nullptr)};
    for (QWidget* w : windows) w->resize(800, 600);
    QCoreApplication::processEvents();
    for (QWidget* w : windows)
        ASSERT_GT(test::CountColour(w->grab().toImage(), w->rect(), GameColour(oldBack1)), 0);
    g.ColorTable(46) = Rgb(0, 0, 96);
    g.ColorTable(47) = Rgb(96, 0, 0);
    hooks().SetContrastColors = [] {};
    ReloadOpenForms();
    QCoreApplication::processEvents();
    for (QWidget* w : windows) {
        const QImage shot = w->grab().toImage();
        const std::string name = w->metaObject()->className();
        EXPECT_EQ(test::CountColour(shot, shot.rect(), GameColour(oldBack1)), 0) << name;
        EXPECT_EQ(test::CountColour(shot, shot.rect(), GameColour(oldBack2)), 0) << name;
        EXPECT_GT(test::CountColour(shot, shot.rect(), QColor(0, 0, 96)), 0) << name;
    }
    if (auto* events = SingleInstance<frmEventsLog>().data()) events->close();
}

}  // namespace
}  // namespace kv
