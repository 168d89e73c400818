// The message box in the program as main() builds it: its stop questions reach the
// program's continuous rolling.
#include <QMessageBox>
#include <QMouseEvent>

#include <vector>

#include "installed_game.h"
#include "logs/log_windows.h"
#include "logs/sessions_stats.h"
#include "logs/sessions_window.h"
#include "roll/auto_roll.h"
#include "roll/random_generators.h"
#include "state/show_message.h"
#include "stats/bankroll_window.h"
#include "stats/check_stacks_window.h"
#include "stats/stats_windows_install.h"

namespace kv::test {
namespace {

class MessageBoxInProgram : public InstalledGame {
public:
    // Ann at seat 1, the shooter, without a bet needed to roll; the generator seeded.
    void SeatAnn() {
        Seat(1, "Ann", 1000);
        GameState& g = gs();
        g.Shooter = g.OriginalShooter = 1;
        g.BetNeededToShoot = 0;
        ApplySeed(ProgramGenerators(), g.RngType, 12345, g.LcgSeed);
    }
};

// A left press on `at`, a part of the box (or the box itself).
void ClickOn(QWidget& at) {
    const QPointF point(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, point, at.mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&at, &press);
}

// A script shows a message on every roll of a Hyper-Drive run; from the third roll on a
// click on the part of it that `target` names asks, once, whether to stop, and Yes stops
// the run there.
void ExpectYesOnTheMessageStopsHyperDrive(const std::function<QWidget&(frmMsg&)>& target) {
    GameState& g = gs();
    g.NotifyFlags |= 16;  // auto-bet messages in Hyper-Drive are shown
    g.ScriptLines(1) = {"", "show message \"Still rolling\""};
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    g.RollThrottle = 0;
    g.AutoStopRolls = Money::FromWhole(40);  // a run that does not stop ends here
    std::vector<std::string> questions;
    std::int32_t rollsAtYes = -1;
    bool clicked = false;
    ModalResponder answers([&](QWidget& modal) {
        if (auto* question = qobject_cast<QMessageBox*>(&modal)) {
            questions.push_back(question->windowTitle().toStdString() + ": " +
                                question->text().toStdString());
            if (rollsAtYes < 0) rollsAtYes = g.RollEventCounts(18, 0);
            question->button(QMessageBox::Yes)->click();
        } else if (auto* box = qobject_cast<frmMsg*>(&modal)) {
            if (!clicked && g.RollEventCounts(18, 0) >= 3 &&
                box->windowTitle() == "Auto-Bet (Ann)") {
                clicked = true;
                ClickOn(target(*box));
            } else {
                ClickFirstShown(*box, {0, 2});
            }
        }
    });
    ToggleAutoRoll();  // the start button, at a throttle below 12
    EXPECT_EQ(questions,
              std::vector<std::string>{"Hyper-Drive Active: Do you want to stop Hyper-Drive?"});
    EXPECT_EQ(rollsAtYes, 3);
    EXPECT_EQ(g.RollEventCounts(18, 0), 3);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
}

TEST_F(MessageBoxInProgram, YesToStoppingHyperDriveOnAScriptsMessageStopsTheRun) {
    StartUp();
    SeatAnn();
    ExpectYesOnTheMessageStopsHyperDrive([](frmMsg& box) -> QWidget& { return box; });
}

// The message's text passes the click on to nothing else: one click, one question.
TEST_F(MessageBoxInProgram, AClickOnTheMessagesTextAsksOnce) {
    StartUp();
    SeatAnn();
    ExpectYesOnTheMessageStopsHyperDrive([](frmMsg& box) -> QWidget& { return *box.lblMsg; });
}

// Yes to an "Auto-Bet Active" question during Hyper-Drive ends the script and the run,
// and the run's end says why.
TEST_F(MessageBoxInProgram, YesToStoppingAScriptDuringHyperDriveStopsTheRunAndSaysWhy) {
    StartUp();
    SeatAnn();
    GameState& g = gs();
    g.AutoRollActive = g.HyperDriveActive = -1;
    g.AutoBetsRunning = -1;
    std::vector<std::string> boxes;
    ModalResponder answers([&](QWidget& modal) {
        if (auto* box = qobject_cast<frmMsg*>(&modal)) {
            boxes.push_back(box->windowTitle().toStdString() + ": " +
                            box->lblMsg->text().toStdString());
            ClickFirstShown(*box, {1, 0});
        }
    });
    ShowMessage("Ann's script processing.\r\rDo you want to stop auto-betting?", "Auto-Bet Active",
                640, 0x2406);
    EXPECT_EQ(g.AutoBetsRunning, 0);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Hyper-Drive Stopped: Auto-betting interrupted.");
}

// The open window of kind W, or nullptr.
template <class W>
W* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<W*>(w); window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

// The boxes of the windows that ask for a value open holding it, in both fields where
// they have two (the roll pad's boxes are tried with the pad).
TEST_F(MessageBoxInProgram, BoxesOfTheWindowsOpenHoldingTheValueTheyChange) {
    StartUp();
    Seat(1, "Ann", 1000);
    QWidget* table = &Table();
    BankrollMenuCommand();
    CheckStacksMenuCommand();
    OpenSessionsLogWindow(table);
    auto* bankroll = OpenWindow<frmBankroll>();
    auto* stacks = OpenWindow<frmCheckStacks>();
    auto* sessions = OpenWindow<frmSessions>();
    ASSERT_NE(bankroll, nullptr);
    ASSERT_NE(stacks, nullptr);
    ASSERT_NE(sessions, nullptr);
    const struct {
        const char* box;
        std::function<void()> ask;
        const char* first;
        const char* second;  // nullptr: one field
    } boxes[] = {
        {"Rename Player", [this] { Table().menuItem("mnuPlayerRename")->trigger(); }, "Ann",
         nullptr},
        {"Set Bankroll Moving Average",
         [bankroll] {
             bankroll->Graph.AverageRolls = 37;
             bankroll->mnuSetAverage->trigger();
         },
         "37", nullptr},
        {"Print Range", [stacks] { stacks->mnuPrint->trigger(); }, "0", "99"},
        {"Delete Sessions", [sessions] { sessions->mnuDelete->trigger(); }, "0", "0"},
        {"Set Break-point",
         [sessions] {
             sessionsView().BreakEvenLow = Money::FromDouble(-25.5);
             sessionsView().BreakEvenHigh = Money::FromWhole(40);
             sessions->mnuSetBreakPoint->trigger();
         },
         "-25.5", "40"},
    };
    for (const auto& b : boxes) {
        std::string title = "(no box)", first, second;
        {
            ModalResponder answers([&](QWidget& modal) {
                auto* box = qobject_cast<frmMsg*>(&modal);
                ASSERT_NE(box, nullptr) << modal.metaObject()->className();
                title = box->windowTitle().toStdString();
                auto field = [](const QLineEdit* f) {
                    return f->isVisible() ? f->text().toStdString() : std::string("(no field)");
                };
                first = field(box->txtInput[0]);
                second = field(box->txtInput[1]);
                box->cmdButton[3]->click();  // Cancel
            });
            b.ask();
        }
        EXPECT_EQ(title, b.box);
        EXPECT_EQ(first, b.first) << b.box;
        EXPECT_EQ(second, b.second != nullptr ? b.second : "(no field)") << b.box;
    }
    // Cancel changed nothing.
    EXPECT_EQ(gs().PlayerNames(1), "Ann");
    EXPECT_EQ(bankroll->Graph.AverageRolls, 37);
    EXPECT_EQ(sessionsView().BreakEvenLow, Money::FromDouble(-25.5));
}

}  // namespace
}  // namespace kv::test
