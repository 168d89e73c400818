#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../core/rules/bet_fixture.h"
#include "line_edit_keys.h"
#include "ports/recording_ports.h"
#include "rules/resolve_bet.h"
#include "rules/settle_bet_window.h"
#include "rules/settle_bets.h"
#include "rules/settle_dialog.h"
#include "state/game_state.h"
#include "state/reload_open_forms.h"
#include "table/table_marks.h"

namespace kv::test {
namespace {

class SettleWindow : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        SetContrastColors();  // as the start-up leaves them for the window backgrounds
        InstallSettleBetWindow(nullptr);
    }
    void TearDown() override {
        SetSettleBetDialogShower(nullptr);
        BetTable::TearDown();
    }
    // How often the stop question of this title was asked (answered OK: nothing stops).
    int Asked(const std::string& title) const {
        int asked = 0;
        for (const test::ShownMessage& m : shown) asked += m.title == title ? 1 : 0;
        return asked;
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
            if (SettleBetWindow() && SettleBetWindow()->isVisible())
                SettleBetWindow()->cmdHandle[0]->click();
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
    static void Dice(int d1, int d2) {
        gs().Die1 = d1;
        gs().Die2 = d2;
        gs().DiceTotal = d1 + d2;
    }
    // Runs `act` on the shown window once it has settled on the screen (its place set
    // again once shown, the pointer moved).
    static void WhenSettled(std::function<void(frmSettleBet&)> act) {
        WhenShown([act](frmSettleBet&) {
            QTimer::singleShot(0, qApp, [act] {
                QTimer::singleShot(0, qApp, [act] {
                    QTimer::singleShot(0, qApp, [act] { act(*SettleBetWindow()); });
                });
            });
        });
    }
    // A winning Field bet of 10 for seat 1, paid 10: two rows.
    static void WinningFieldBet() {
        GameState& g = gs();
        Put(1, 49, M(10));
        g.DecidedBet = 49;
        g.BetAmountAtRoll(1, 49) = M(10);
        g.PayoffRounded = g.PayoffExact = M(10);
    }
    // A mouse press and release on a widget at a point of its own.
    static void Press(QWidget* w, QPoint at, Qt::MouseButton button) {
        const QPointF local(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    static void Key(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
    }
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
    EXPECT_EQ(bets, (std::vector<std::string>{"Buy 4 bet:", "Loss at -1 to 1:", "-5% vig:",
                                              "Net loss: ", "Remainder: "}));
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

// The amount boxes refuse the line edit's own editing keys with the key filter.
TEST_F(SettleWindow, AmountBoxesRefuseTheLineEditsOwnKeys) {
    WinningFieldBet();
    int swept = 0;
    WhenShown([&](frmSettleBet& w) {
        for (QLineEdit* box : w.txtModifyAmount) {
            if (!box->isEnabled()) continue;
            test::ExpectLineEditOwnKeysRefused(box);
            ++swept;
        }
        w.cmdHandle[0]->click();
    });
    SettleWinningBet(1);
    EXPECT_GE(swept, 1);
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
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(Asked("Auto-Roll Active"), 1);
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

// Below a grid brightness of 170 (0.35 red + 0.55 green + 0.10 blue) every grid text,
// the red deductions included, takes the grid's contrast text colour; at 170 or above
// the rows keep their own colours. The title takes the window background's contrast
// colour. A long bet name shrinks its label's font.
TEST_F(SettleWindow, GridTextsTakeTheContrastColourOnADarkGridAndLongNamesShrink) {
    GameState& g = gs();
    g.BetNames(49) = "A Field bet with a very long name indeed, longer than any column could hold";
    struct Case {
        std::int32_t back1, back2;
        const char *title, *row, *deduction;
    };
    const Case cases[] = {
        {0x202020, 0x202020, "#ffffff", "#ffffff", "#ffffff"},  // dark: white text everywhere
        // Orange at brightness 172: the rows keep blue and dark red; black on light blue.
        {0xFFB67A, 0x0096FF, "#000000", "#0000ff", "#c00000"},
    };
    for (const Case& c : cases) {
        g.ColorTable(46) = c.back1;
        g.ColorTable(47) = c.back2;
        SetContrastColors();
        if (SettleBetWindow())
            ports().Windows().ReloadAll();  // a change of colours reloads the open windows
        Put(1, 49, M(10));
        g.DecidedBet = 49;
        g.BetAmountAtRoll(1, 49) = M(10);
        Dice(3, 3);
        ComputePayoff(1, 49, 1, M(10));  // the Field loses on 3-3
        QString title, row, deduction;
        double nameSize = 0, amountSize = 0;
        WhenShown([&](frmSettleBet& w) {
            title = w.lblTitle->styleSheet();
            row = w.lblAmount[0]->styleSheet();
            deduction = w.lblAmount[1]->styleSheet();
            nameSize = w.lblBet[0]->font().pointSizeF();
            amountSize = w.lblAmount[0]->font().pointSizeF();
            w.grab().save(QStringLiteral("/tmp/kv_settle_dark.png"));
            w.cmdHandle[0]->click();
        });
        SettleLosingBet(1);
        EXPECT_TRUE(title.contains(QStringLiteral("color: ") + c.title)) << title.toStdString();
        EXPECT_TRUE(row.contains(QStringLiteral("color: ") + c.row)) << row.toStdString();
        EXPECT_TRUE(deduction.contains(QStringLiteral("color: ") + c.deduction))
            << deduction.toStdString();
        EXPECT_GE(nameSize, 4.0);
        EXPECT_LT(nameSize, amountSize);
    }
}

// The layout from the width of "XXXTake Bet and WinningsXXX" in the window's font (W):
// buttons 0 to 4 W, W + 40, ... centred in a client area W + 160 + 79 wide, the grid
// W + 160 + 32 wide split 6 to 4, the modifier rows from a third of W + 200; the grid is
// cut below the last tagged row, the buttons follow 20 below it, 10 apart, and the window
// ends 16 below the last button shown.
TEST_F(SettleWindow, TheLayoutFollowsTheWidestCaption) {
    GameState& g = gs();
    struct Case {
        const char* what;
        std::function<void()> fill;
        std::function<void()> settle;
        int lastRow, lastButton;
    };
    const Case cases[] = {
        {"a winning Field bet", WinningFieldBet, [] { SettleWinningBet(1); }, 1, 6},
        {"a losing Buy bet", LosingBuyBet, [] { SettleLosingBet(1); }, 4, 6},
        {"a bet that must come down",
         [&g] {
             WinningFieldBet();
             g.TakeBetDown = -1;
         },
         [] { SettleWinningBet(1); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        WhenShown([&](frmSettleBet& w) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(g.BaseFontSize);
            font.setBold(true);
            const QFontMetricsF metrics(font);
            const int W = static_cast<int>(std::lround(
                metrics.horizontalAdvance(QStringLiteral("XXXTake Bet and WinningsXXX"))));
            const int client = W + 160 + 79;
            EXPECT_EQ(w.width(), client);
            const int buttonHeight = static_cast<int>(std::lround(1.5 * metrics.height()));
            for (int i = 0; i <= 4; ++i) {
                QPushButton* b = w.cmdHandle[static_cast<std::size_t>(i)];
                EXPECT_EQ(b->width(), W + 40 * i) << i;
                EXPECT_EQ(b->x(), static_cast<int>(std::nearbyint((client - (W + 40 * i)) * 0.5)))
                    << i;
                EXPECT_EQ(b->height(), buttonHeight) << i;
            }
            const int w6 = (W + 160 + 40) / 3;
            EXPECT_EQ(w.cmdHandle[6]->width(), w6);
            EXPECT_EQ(w.cmdHandle[6]->x(), 16);
            EXPECT_EQ(w.cmdHandle[5]->x(), 16);
            EXPECT_EQ(w.cmdMathOperator->width(), buttonHeight);
            EXPECT_EQ(w.cmdMathOperator->height(), buttonHeight);
            EXPECT_EQ(w.cmdHandle[5]->width(), w6 - buttonHeight);
            EXPECT_EQ(w.cmdMathOperator->x(), 16 + w6 - buttonHeight);
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(w.cmdUnits[i]->width(), w6);
                EXPECT_EQ(w.txtModifyAmount[i]->width(), W + 160 + 40 - 2 * w6);
                EXPECT_EQ(w.txtModifyAmount[i]->x(), 16 + w6 - 1);
                EXPECT_EQ(w.cmdUnits[i]->x(), 16 + w6 - 1 + W + 160 + 40 - 2 * w6);
                EXPECT_EQ(w.txtModifyAmount[i]->y(), w.cmdHandle[i + 5]->y());
                EXPECT_EQ(w.cmdUnits[i]->y(), w.cmdHandle[i + 5]->y());
            }
            // The grid: 288 twips from the left, 10 below the title (10 from the top).
            const int pictureWidth = W + 160 + 32;
            EXPECT_EQ(w.picSettleBet->x(), 19);
            EXPECT_EQ(w.picSettleBet->width(), pictureWidth);
            EXPECT_EQ(w.lblTitle->y(), 10);
            EXPECT_EQ(w.picSettleBet->y(), 10 + w.lblTitle->height() + 10);
            EXPECT_EQ(w.lblTitle->x(), (client - w.lblTitle->width()) / 2);
            const int betWidth = static_cast<int>(std::nearbyint((pictureWidth - 10) * 0.6));
            for (std::size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(w.lblBet[i]->x(), 5) << i;
                EXPECT_EQ(w.lblBet[i]->width(), betWidth) << i;
                EXPECT_EQ(w.lblAmount[i]->x(), 5 + betWidth) << i;
                EXPECT_EQ(w.lblAmount[i]->width(), pictureWidth - 10 - betWidth) << i;
            }
            const QLabel* last = w.lblBet[static_cast<std::size_t>(c.lastRow)];
            const int gridHeight = static_cast<int>(
                std::nearbyint(last->y() + last->height() + 1.5 * w.lblBet[0]->y()));
            EXPECT_EQ(w.picSettleBet->height(), gridHeight);
            const int gridBottom = w.picSettleBet->y() + gridHeight;
            EXPECT_EQ(w.property("Tag").toString().toStdString(), std::to_string(gridBottom));
            for (int i = 0; i <= 6; ++i)
                EXPECT_EQ(w.cmdHandle[static_cast<std::size_t>(i)]->y(),
                          gridBottom + 20 + (buttonHeight + 10) * i)
                    << i;
            EXPECT_EQ(w.height(),
                      w.cmdHandle[static_cast<std::size_t>(c.lastButton)]->y() + buttonHeight + 16);
            w.cmdHandle[0]->click();
        });
        c.settle();
    }
}

// What asks to stop Auto-Roll (or Hyper-Drive, when it runs): a press on the window's
// background or on a grid label, a right press on a choice button, F2, and Esc (Auto-Roll
// only); each asks once. A press on the grid's frame between labels, or a right press on
// the operator button, asks nothing.
TEST_F(SettleWindow, WhatAsksToStopTheRollsAndHowOften) {
    GameState& g = gs();
    struct Case {
        const char* what;
        std::function<void(frmSettleBet&)> act;
        bool hyper;  // Hyper-Drive runs (else Auto-Roll)
        int autoRollAsks, hyperDriveAsks;
    };
    const Case cases[] = {
        {"the background",
         [](frmSettleBet& w) {
             Press(&w, {2, 2}, Qt::LeftButton);
         },
         false, 1, 0},
        {"a bet label",
         [](frmSettleBet& w) {
             Press(w.lblBet[0], {3, 3}, Qt::LeftButton);
         },
         false, 1, 0},
        {"an amount label",
         [](frmSettleBet& w) {
             Press(w.lblAmount[1], {3, 3}, Qt::LeftButton);
         },
         false, 1, 0},
        {"a right press on a choice",
         [](frmSettleBet& w) {
             Press(w.cmdHandle[3], {3, 3}, Qt::RightButton);
         },
         false, 1, 0},
        {"the grid between its labels",
         [](frmSettleBet& w) {
             Press(w.picSettleBet, {1, 1}, Qt::LeftButton);
         },
         false, 0, 0},
        {"a right press on the operator",
         [](frmSettleBet& w) {
             Press(w.cmdMathOperator, {3, 3}, Qt::RightButton);
         },
         false, 0, 0},
        {"F2", [](frmSettleBet& w) { Key(&w, Qt::Key_F2); }, false, 1, 0},
        {"Esc", [](frmSettleBet& w) { Key(&w, Qt::Key_Escape); }, false, 1, 0},
        {"a bet label in Hyper-Drive",
         [](frmSettleBet& w) {
             Press(w.lblBet[1], {3, 3}, Qt::LeftButton);
         },
         true, 0, 1},
        {"Esc in Hyper-Drive", [](frmSettleBet& w) { Key(&w, Qt::Key_Escape); }, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        WinningFieldBet();
        g.AutoRollActive = -1;
        bool stillShown = false;
        WhenShown([&](frmSettleBet& w) {
            // Hyper-Drive never shows the window: it is switched on once the window is up.
            if (c.hyper) {
                g.AutoRollActive = 0;
                g.HyperDriveActive = -1;
            }
            c.act(w);
            stillShown = w.isVisible();
            g.HyperDriveActive = 0;
            w.cmdHandle[1]->click();
        });
        SettleWinningBet(1);
        EXPECT_TRUE(stillShown);
        EXPECT_EQ(Asked("Auto-Roll Active"), c.autoRollAsks);
        EXPECT_EQ(Asked("Hyper-Drive Active"), c.hyperDriveAsks);
    }
    g.AutoRollActive = 0;
}

// The two modifier buttons show their captions in each language, and the pointer goes to
// the default button when SnapMouse is on.
// The window stays loaded, hidden, between decisions; a change of language reaches it
// through the reload of the open windows.
TEST_F(SettleWindow, TheReloadOfTheOpenWindowsPutsTheHiddenWindowIntoTheNewLanguage) {
    GameState& g = gs();
    WinningFieldBet();
    WhenSettled([](frmSettleBet& w) { w.cmdHandle[1]->click(); });
    SettleWinningBet(1);
    ASSERT_NE(SettleBetWindow(), nullptr);
    ASSERT_FALSE(SettleBetWindow()->isVisible());
    g.Language = 2;
    ReloadOpenForms();
    EXPECT_EQ(SettleBetWindow()->cmdHandle[5]->text().toStdString(), "&Gleiche Wette");
    EXPECT_EQ(SettleBetWindow()->cmdHandle[6]->text().toStdString(), "&Wette");
    g.Language = 0;
    ReloadOpenForms();
}

TEST_F(SettleWindow, ModifierCaptionsInEveryLanguageAndThePointerOnTheDefault) {
    GameState& g = gs();
    auto input = std::make_unique<RecordingInputPort>();
    RecordingInputPort* pointer = input.get();
    ports().SetInput(std::move(input));
    g.SnapMouse = -1;
    g.LastWinSettleChoice(1) = 2;
    // clang-format off
    const std::pair<const char*, const char*> captions[6] = {
        {"Sa&me Bet", "&Bet"},     {"&Misma Apuesta", "&Apuesta"}, {"&Gleiche Wette", "&Wette"},
        {"&Même Pari", "&Pari"}, {"Sa&me Bet", "&Bet"},          {"St&essa", "&Scommessa"}};
    // clang-format on
    for (int language = 0; language <= 5; ++language) {
        g.Language = language;
        if (SettleBetWindow()) ports().Windows().ReloadAll();
        WinningFieldBet();
        std::string five, six;
        QPointF expected;
        WhenSettled([&](frmSettleBet& w) {
            five = w.cmdHandle[5]->text().toStdString();
            six = w.cmdHandle[6]->text().toStdString();
            // The button's middle, less the frame's left edge, plus its bottom edge: the
            // window's outer corner stands for its client area's.
            const QPushButton* b = w.cmdHandle[2];
            const QRect outer = w.frameGeometry(), inner = w.geometry();
            expected =
                QPointF(outer.x() + b->x() + b->width() / 2.0,
                        outer.y() + (outer.height() - inner.height()) + b->y() + b->height() / 2.0);
            w.cmdHandle[2]->click();  // the same choice again
        });
        SettleWinningBet(1);
        EXPECT_EQ(five, captions[language].first) << language;
        EXPECT_EQ(six, captions[language].second) << language;
        ASSERT_FALSE(pointer->CursorMoves().empty());
        EXPECT_NEAR(pointer->CursorMoves().back().x, expected.x(), 0.5) << language;
        EXPECT_NEAR(pointer->CursorMoves().back().y, expected.y(), 0.5) << language;
    }
    g.Language = 0;
    ports().SetInput(nullptr);
}

}  // namespace
}  // namespace kv::test
