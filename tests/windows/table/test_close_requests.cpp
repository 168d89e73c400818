// Every window the table opens, closed by the platform's close request (what the title
// bar's close box sends), leaves the table answering real input: a click on a bet spot
// and F2 still reach it. The table window's own close request always runs the exit with
// its questions and leaves no window behind.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "autobet/editor/permissions_window.h"
#include "ports/ports.h"
#include "roll/roll_routine.h"
#include "rules/settle_bet_window.h"
#include "rules/settle_bets.h"
#include "rules/settle_dialog.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "table/crap_table_window.h"
#include "table_window_fixture.h"
#include "ui/message_window.h"
#include "ui/palette_window.h"

// Named, not anonymous: the folder's tests compile as one unit.
namespace kv::close_requests_test {

constexpr int kNo = 7, kCancel = 2;

std::set<QWidget*> ShownWindows() {
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// A real left click on `target` at its point `at`, through the window system: a window
// blocked by a modal one never gets it.
void ClickThroughWindow(QWidget& target, QPoint at) {
    QWidget* top = target.window();
    const QPoint inWindow = target.mapTo(top, at);
    QTest::mouseMove(top->windowHandle(), inWindow);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

struct Opening {
    const char* window;
    std::function<void(frmCrapTable&)> open;
    // The window refuses the close request and is left by a click on its first button.
    bool refuses = false;
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.window; }

class TableCloseRequests : public test::TableWindowGame,
                           public ::testing::WithParamInterface<Opening> {
public:
    // What the close request found: the window it was sent to, and whether it stayed.
    struct Closed {
        bool found = false;
        QPointer<QWidget> window;
        bool stayed = false;
    };

    // Sends the close request to the first window that shows up after `before`, from
    // inside whatever loop shows it; a refused window is left by a real click on its
    // first button (the program's message box has no close box).
    static void CloseWhenShown(std::set<QWidget*> before, bool refuses,
                               std::shared_ptr<Closed> closed) {
        auto poll = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> self = poll;
        auto tries = std::make_shared<int>(0);
        *poll = [before, refuses, closed, self, tries] {
            QWidget* window = nullptr;
            for (QWidget* w : ShownWindows())
                if (!before.count(w) && w->windowHandle() != nullptr) window = w;
            if (window == nullptr) {
                if (++*tries < 400)
                    if (auto again = self.lock()) QTimer::singleShot(5, [again] { (*again)(); });
                return;
            }
            closed->found = true;
            closed->window = window;
            window->windowHandle()->close();
            closed->stayed = closed->window && closed->window->isVisible();
            if (!closed->stayed) return;
            if (auto* box = qobject_cast<frmMsg*>(window); box && refuses) {
                ClickThroughWindow(*box->cmdButton[0], box->cmdButton[0]->rect().center());
            } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
                dialog->done(QDialog::Rejected);  // a refusal the test then reports
            } else {
                window->hide();
            }
        };
        QTimer::singleShot(0, [poll] { (*poll)(); });
    }

    // The click and the key a user gives the table next: one check on the Pass Line,
    // then F2 rolls once.
    void ExpectTableAnswers() {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        table->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(table->windowHandle(), 1000));
        const QPoint pass = PixelOf(43);
        ASSERT_GE(pass.x(), 0);
        ClickThroughWindow(*table->picTable(), pass);
        EXPECT_EQ(gs().BetAmount(1, 43), gs().ChipDenomination(1));
        int rolls = 0;
        AfterDecisionsHook() = [&rolls] { ++rolls; };
        QTest::keyClick(table->windowHandle(), Qt::Key_F2);
        AfterDecisionsHook() = nullptr;
        EXPECT_EQ(rolls, 1) << LastErrorText();
    }
};

void Trigger(frmCrapTable& t, const char* item) { t.menuItem(item)->trigger(); }

std::vector<Opening> Openings() {
    auto menu = [](const char* item) { return [item](frmCrapTable& t) { Trigger(t, item); }; };
    return {
        // Modal windows: each opening returns once its window has gone.
        {"About", menu("mnuAboutCraps")},
        {"Configure", menu("mnuConfigure")},
        {"Open game file", menu("mnuOpen")},
        {"Save game as", menu("mnuSaveAs")},
        {"New session", menu("mnuNew")},
        {"Dice path", menu("mnuShowPath")},
        {"Message box",
         [](frmCrapTable&) {
             ports().SetMessage(std::make_unique<GameMessagePort>());
             ShowMessage("A notice.", "Notice", 0, 0x1);
         },
         true},
        {"Colour palette",
         [](frmCrapTable& t) {
             gs().ColorPalMode = 1;
             ShowColorPalette(&t);
         }},
        {"Auto-bet permissions", [](frmCrapTable& t) { ShowPermissionsWindow(&t); }},
        // A winning Field bet of 10 that asks how to settle: the close runs the default
        // choice, and the table then answers.
        {"Settle bet",
         [](frmCrapTable& t) {
             InstallSettleBetWindow(&t);
             GameState& g = gs();
             const Money ten = Money::FromWhole(10);
             g.TotalOnTable(1) += ten;
             g.BetAmount(1, 49) = g.BetAmountAtRoll(1, 49) = ten;
             g.DecidedBet = 49;
             g.PayoffRounded = g.PayoffExact = ten;
             SettleWinningBet(1);
             SetSettleBetDialogShower(nullptr);
         }},
        // Modeless windows.
        {"Dice roll files", menu("mnuDiceRollFiles")},
        {"Hot-keys", menu("mnuHotKeys")},
        {"Sessions log", menu("mnuSessionsLog")},
        {"Events log", menu("mnuEventsLog")},
        {"Roll your own numbers", menu("mnuRollYourOwnNumbers")},
        {"Roll totals", menu("mnuRollTotals")},
        {"Roll frequencies", menu("mnuRollFreqs")},
        {"Summary", menu("mnuSummary")},
        {"Hands", menu("mnuHands")},
        {"Auto-play", menu("mnuAutoPlay")},
        {"Auto-bet editor", menu("mnuAutoBet")},
        {"Check stacks", menu("mnuCheckStacks")},
        {"Bet results", menu("mnuBetResults")},
        {"Bankroll", menu("mnuBankroll")},
        {"Bet trends", menu("mnuBetTrends")},
        {"Table move", menu("mnuTableMove")},
    };
}

TEST_P(TableCloseRequests, AWindowClosedByItsCloseBoxLeavesTheTableAnswering) {
    const Opening& o = GetParam();
    auto closed = std::make_shared<Closed>();
    CloseWhenShown(ShownWindows(), o.refuses, closed);
    o.open(*table);
    ASSERT_TRUE(test::WaitUntil([&closed] {
        return closed->found && (closed->window.isNull() || !closed->window->isVisible());
    })) << "no window showed";
    EXPECT_EQ(closed->stayed, o.refuses);
    ports().SetMessage(std::make_unique<test::ScriptedMessagePort>(shown, replies));
    ExpectTableAnswers();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TableCloseRequests, ::testing::ValuesIn(Openings()),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.window))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// The table window's close request runs the exit with its save question whatever was
// opened and closed before: No ends the program with no window left; Cancel keeps the
// table, which still answers.
TEST_F(TableCloseRequests, TheTableWindowsCloseBoxAlwaysAsksAndEndsTheProgram) {
    struct Case {
        const char* before;  // a menu command run first ("" for none)
        int answer;          // to "Save Session"
        bool ends;
    };
    const Case cases[] = {
        {"", kNo, true},
        {"mnuAboutCraps", kNo, true},  // the About box closed by its close box first
        {"mnuSummary", kNo, true},     // a statistics window left open
        {"mnuEventsLog", kCancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        if (!table->isVisible()) table->show();
        if (*c.before != 0) {
            auto closed = std::make_shared<Closed>();
            const bool modal = std::string(c.before) == "mnuAboutCraps";
            if (modal) CloseWhenShown(ShownWindows(), false, closed);
            Trigger(*table, c.before);
            if (modal) {
                EXPECT_TRUE(test::WaitUntil([&closed] { return closed->found; }));
            }
        }
        shown.clear();
        gs().GameChanged = -1;
        Reply(c.answer);
        const bool accepted = table->windowHandle()->close();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Save Session");
        EXPECT_EQ(accepted, c.ends);
        if (c.ends) {
            EXPECT_TRUE(ShownWindows().empty());
        } else {
            EXPECT_TRUE(table->isVisible());
            ExpectTableAnswers();
            gs().BetAmount(1, 43) = Money();
        }
    }
}

}  // namespace kv::close_requests_test
