#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../core/rules/bet_fixture.h"
#include "rules/resolve_bet.h"
#include "rules/settle_bet_window.h"
#include "rules/settle_bets.h"
#include "rules/settle_dialog.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

class SettleWindow : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        InstallSettleBetWindow(nullptr);
    }
    void TearDown() override {
        SetSettleBetDialogShower(nullptr);
        BetTable::TearDown();
    }
    // Runs `act` on the shown window from inside its nested event loop.
    static void WhenShown(std::function<void(frmSettleBet&)> act) {
        QTimer::singleShot(0, qApp, [act] {
            frmSettleBet* w = SettleBetWindow();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            act(*w);
        });
        // Guard against a window that never closes.
        QTimer::singleShot(5000, qApp, [] {
            if (SettleBetWindow() && SettleBetWindow()->isVisible()) SettleBetWindow()->cmdHandle[0]->click();
        });
    }
    static void LosingBuyBet() {
        GameState& g = gs();
        Ask(1, 37, M(25));
        g.BetAmountAtRoll(1, 37) = M(25);
        g.BetWorkingState(1, 37) = 1;
        g.DecidedBet = 37;
        ComputePayoff(1, 37, -1, M(25));
    }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
};

TEST_F(SettleWindow, LosingBuyBetShowsFiveRowsAndRemembersTheChoicePerSeat) {
    GameState& g = gs();
    LosingBuyBet();
    std::vector<std::string> bets, amounts;
    int visibleRows = 0;
    WhenShown([&](frmSettleBet& w) {
        EXPECT_EQ(Text(w.lblTitle), "Ann lost");
        for (std::size_t i = 0; i < 5; ++i) {
            bets.push_back(Text(w.lblBet[i]));
            amounts.push_back(Text(w.lblAmount[i]));
            if (w.lblBet[i]->isVisible()) ++visibleRows;
        }
        EXPECT_EQ(w.cmdHandle[2]->text().toStdString(), "Bet &Remainder");
        EXPECT_EQ(w.DefaultButton(), 0);
        EXPECT_TRUE(w.cmdHandle[0]->isDefault());
        w.grab().save(QStringLiteral("/tmp/kv_settle_losing_buy.png"));
        w.cmdHandle[2]->click();
    });
    SettleLosingBet(1);
    EXPECT_EQ(visibleRows, 5);
    EXPECT_EQ(bets, (std::vector<std::string>{"Buy 4 bet:", "Loss at -1 to 1:", "-5% vig:", "Net loss: ", "Remainder: "}));
    EXPECT_EQ(amounts, (std::vector<std::string>{"$25", "$-25", "$-1", "$-26", "$0"}));
    EXPECT_EQ(g.LastLossSettleChoice(1), 2);
    EXPECT_FALSE(SettleBetWindow()->isVisible());

    // The next loss of the seat offers the same button; Enter presses it.
    LosingBuyBet();
    int offered = -1;
    WhenShown([&](frmSettleBet& w) {
        offered = w.DefaultButton();
        EXPECT_TRUE(w.cmdHandle[2]->isDefault());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
    });
    SettleLosingBet(1);
    EXPECT_EQ(offered, 2);
    // A win of the same seat keeps its own default.
    Put(1, 49, M(10));
    g.DecidedBet = 49;
    g.BetAmountAtRoll(1, 49) = M(10);
    g.PayoffRounded = g.PayoffExact = M(10);
    WhenShown([&](frmSettleBet& w) {
        offered = w.DefaultButton();
        w.cmdHandle[1]->click();
    });
    SettleWinningBet(1);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(g.LastWinSettleChoice(1), 1);
    EXPECT_EQ(g.LastLossSettleChoice(1), 2);
    EXPECT_EQ(g.BetAmount(1, 49), M(10));
}

TEST_F(SettleWindow, ABetThatMustComeDownOffersOneButtonAndTheWindowEndsBelowIt) {
    GameState& g = gs();
    g.Point = 6;
    Put(1, 9, M(10));
    g.BetWorkingState(1, 9) = 1;
    g.BetAmountAtRoll(1, 9) = M(10);
    g.Die1 = 3;
    g.Die2 = 4;
    g.DiceTotal = 7;
    int shownButtons = 0, gap = 0;
    WhenShown([&](frmSettleBet& w) {
        for (QPushButton* b : w.cmdHandle) shownButtons += b->isVisible() ? 1 : 0;
        gap = w.height() - (w.cmdHandle[0]->y() + w.cmdHandle[0]->height());
        EXPECT_FALSE(w.txtModifyAmount[0]->isEnabled());
        EXPECT_EQ(Text(w.lblTitle), "Ann won");
        EXPECT_EQ(Text(w.lblBet[1]), "Payoff at 1 to 1:");
        w.grab().save(QStringLiteral("/tmp/kv_settle_take_down.png"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
    });
    ResolveBet(1, 1, 9);  // a Don't Come 6 on its number wins on the seven
    EXPECT_EQ(shownButtons, 1);
    EXPECT_EQ(gap, 16);
    EXPECT_EQ(g.BetAmount(1, 9), Money());
    EXPECT_EQ(g.TakeBetDown, 0);
    EXPECT_EQ(g.Bankroll(1), M(1010));
}

TEST_F(SettleWindow, EscapeKeepsTheWindowAndClosingItRunsTheDefaultOption) {
    GameState& g = gs();
    int askedToStop = 0;
    settleStopSeams().AskStopAutoRoll = [&askedToStop] { ++askedToStop; };
    g.AutoRollActive = -1;
    Put(1, 49, M(10));
    g.DecidedBet = 49;
    g.BetAmountAtRoll(1, 49) = M(10);
    g.PayoffRounded = g.PayoffExact = M(10);
    g.LastWinSettleChoice(1) = 1;  // same bet
    bool stillShown = false;
    WhenShown([&](frmSettleBet& w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &esc);
        stillShown = w.isVisible();
        w.close();
    });
    SettleWinningBet(1);
    settleStopSeams() = SettleStopSeams{};
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(askedToStop, 1);
    EXPECT_FALSE(SettleBetWindow()->isVisible());
    EXPECT_EQ(g.BetAmount(1, 49), M(10));  // the default: same bet
}

TEST_F(SettleWindow, TheModifierControlsAreStoredForTheSeat) {
    GameState& g = gs();
    Put(1, 49, M(10));
    g.DecidedBet = 49;
    g.BetAmountAtRoll(1, 49) = M(10);
    g.PayoffRounded = g.PayoffExact = M(10);
    std::string units6;
    WhenShown([&](frmSettleBet& w) {
        w.cmdMathOperator->click();  // "+" to "-"
        w.txtModifyAmount[0]->setText(QStringLiteral("4"));
        w.cmdUnits[1]->click();  // "$" straight to the first check unit
        units6 = w.cmdUnits[1]->text().toStdString();
        w.cmdHandle[5]->click();
    });
    SettleWinningBet(1);
    EXPECT_EQ(units6, "$1 Units");
    EXPECT_EQ(g.SettleOperator(1, 5), 1);
    EXPECT_EQ(g.SettleAmount(1, 5), M(4));
    EXPECT_EQ(g.SettleUnits(1, 6), M(2));
    EXPECT_EQ(g.BetAmount(1, 49), M(6));  // same bet minus $4
}

TEST_F(SettleWindow, DarkGridTakesTheContrastTextAndLongNamesShrink) {
    GameState& g = gs();
    g.ColorTable(47) = 0x202020;
    ports().Windows().ReloadAll();  // a change of colours reloads the open windows
    g.BetNames(49) = "A Field bet with a very long name indeed, longer than any column could hold";
    Put(1, 49, M(10));
    g.DecidedBet = 49;
    g.BetAmountAtRoll(1, 49) = M(10);
    ComputePayoff(1, 49, 1, M(10));  // the Field loses on the default dice
    QString deduction;
    double nameSize = 0, amountSize = 0;
    WhenShown([&](frmSettleBet& w) {
        deduction = w.lblAmount[1]->styleSheet();
        nameSize = w.lblBet[0]->font().pointSizeF();
        amountSize = w.lblAmount[0]->font().pointSizeF();
        w.grab().save(QStringLiteral("/tmp/kv_settle_dark.png"));
        w.cmdHandle[0]->click();
    });
    SettleLosingBet(1);
    EXPECT_TRUE(deduction.contains(QStringLiteral("#ffffff"))) << deduction.toStdString();
    EXPECT_GE(nameSize, 4.0);
    EXPECT_LT(nameSize, amountSize);
}

}  // namespace
}  // namespace kv::test
