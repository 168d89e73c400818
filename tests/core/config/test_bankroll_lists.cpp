// The Bankroll page's figures, the negative-bankroll switch and the ATM; the two
// Yes/No bet lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config_fixture.h"

#include "config/bankroll_settings.h"
#include "config/bet_flag_lists.h"
#include "config/vig_settings.h"
#include "state/defaults.h"

namespace kv::test {
namespace {

// Ann sits in seat 2 with 500 invested, and ConfigurePlayer points there, so the page functions
// under test act on her seat without being told which.
class BankrollPageTest : public FreshGame {
public:
    void SetUp() override {
        // The base set-up runs first, so the seat, the colours and the hook are laid over the game
        // it prepares.
        FreshGame::SetUp();
        SeatPlayer(2, "Ann", 500);
        gs().ConfigurePlayer = 2;
        gs().Back2Brightness = 200;
        gs().Back2TextColor = 0;
        // The hook writes to a member of the fixture; googletest builds a new fixture for each
        // test, so the count starts at 0 in each.
        hooks().DrawStatusBoxes = [this] { ++statusDraws; };
    }
    int statusDraws = 0;
};

TEST_F(BankrollPageTest, FiguresCaptionsAndColours) {
    struct Case {
        double bankroll;
        const char* net;
        const char* caption;
        std::int32_t colour;
    };
    // The even row expects colour 0, which is the Back2TextColor the fixture set, not a colour for
    // winning or losing.
    const Case cases[] = {{620, "120.00", "Won:", 0xFF0000},
                          {500, "0.00", "Won/Lost:", 0},
                          {450, "-50.00", "Lost:", gs().NegativeColor}};
    for (const Case& c : cases) {
        gs().Bankroll(2) = Cash(c.bankroll);
        const BankrollFigures f = FiguresOfSeat(2);
        EXPECT_EQ(f.investedText, "500.00");
        EXPECT_EQ(f.netText, c.net);
        EXPECT_EQ(f.wonLostCaption, c.caption);
        EXPECT_EQ(f.netColour, c.colour);
    }
    // The label keeps four decimals and groups the thousands, unlike the two-decimal figures
    // above.
    EXPECT_EQ(BankrollLabelText(Cash(1234.5678)), "1,234.5678");
    // The loop leaves the bankroll at 450, a loss. With brightness 100 the loss takes the page's
    // text colour instead of NegativeColor.
    gs().Back2Brightness = 100;
    gs().Back2TextColor = 0xFFFFFF;
    EXPECT_EQ(FiguresOfSeat(2).netColour, 0xFFFFFF);
}

// Argument 1 pays AtmAmount into the machine: 500 invested becomes 400 and 620 becomes 520. Both
// fall alike, so the net stays 120.00. Argument 0 takes the 100 out again.
TEST_F(BankrollPageTest, DepositMovesBothFigures) {
    gs().Bankroll(2) = Cash(620);
    gs().AtmAmount = Cash(100);
    AtmFromPage(1);
    const BankrollFigures f = FiguresOfSeat(2);
    EXPECT_EQ(f.investedText, "400.00");
    EXPECT_EQ(f.currentText, "520.00");
    EXPECT_EQ(f.netText, "120.00");
    EXPECT_EQ(statusDraws, 1);
    AtmFromPage(0);
    EXPECT_EQ(FiguresOfSeat(2).currentText, "620.00");
}

TEST_F(BankrollPageTest, WithoutPlayersEveryControlRefuses) {
    gs().ConfigurePlayer = 0;
    EXPECT_FALSE(SetAllowNegativeBankroll(true));
    AtmFromPage(0);
    // One message comes from the switch and one from the ATM, and the refused ATM call redraws no
    // status boxes.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Missing Players");
    EXPECT_EQ(shown[0].helpId, 180);
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_EQ(statusDraws, 0);
}

// The return value is the state the box must show, so a refused clearing gives true. Only a change
// that is taken writes the flag.
TEST_F(BankrollPageTest, ClearingNegativeBankrollIsRefusedWhileShort) {
    gs().AllowNegBankroll(2) = -1;
    gs().Bankroll(2) = Cash(-5);
    EXPECT_TRUE(SetAllowNegativeBankroll(false));
    // rfind with position 0 finds the words only at the very start, so 0 means the message begins
    // with them.
    EXPECT_EQ(shown.back().text.rfind(
                  "You can't uncheck this box because Ann currently has a negative", 0),
              0u);
    EXPECT_EQ(shown.back().title, "Bankroll");
    EXPECT_EQ(shown.back().options, 513);
    gs().Bankroll(2) = Cash(10);
    PutBet(2, 43, 20);
    EXPECT_TRUE(SetAllowNegativeBankroll(false));
    EXPECT_NE(shown.back().text.find("Ann's current bets exceed current bankroll."),
              std::string::npos);
    EXPECT_EQ(gs().AllowNegBankroll(2), -1);
    // The bet now equals the bankroll, 10 against 10, and clearing is accepted: bets must exceed
    // the bankroll to block it.
    PutBet(2, 43, 10);
    EXPECT_FALSE(SetAllowNegativeBankroll(false));
    EXPECT_EQ(gs().AllowNegBankroll(2), 0);
}

// Every refusal of the switch puts the box back before its message, so that the message
// stands over the box as it stays: a tick without a player (26), clearing it while the
// bankroll is below 0 (27) or below the bets (28).
TEST_F(BankrollPageTest, RefusalsPutTheBoxBackBeforeTheirMessage) {
    struct Case {
        const char* name;
        int player;
        double bankroll, onTable;
        bool ticked;
        // The state the box is put back to, the opposite of the click. Within a row it is a
        // different thing from the fixture's list of messages, also named shown.
        bool shown;
        const char* title;
    };
    const Case cases[] = {{"no player", 0, 500, 0, true, false, "Missing Players"},
                          {"a seat without a player", 5, 500, 0, true, false, "Missing Players"},
                          {"negative bankroll", 2, -5, 0, false, true, "Bankroll"},
                          {"bets beyond the bankroll", 2, 10, 20, false, true, "Bankroll"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        gs().ConfigurePlayer = c.player;
        // The rows share one game, so the flag is set again each time; the check for -1 at the end
        // then proves that this refusal left it alone.
        gs().AllowNegBankroll(2) = -1;
        gs().Bankroll(2) = Cash(c.bankroll);
        PutBet(2, 43, c.onTable);
        std::vector<std::pair<bool, std::size_t>> putBack;  // the state, messages shown by then
        EXPECT_EQ(SetAllowNegativeBankroll(
                      c.ticked, [&](bool state) { putBack.emplace_back(state, shown.size()); }),
                  c.shown);
        ASSERT_EQ(putBack.size(), 1u);
        EXPECT_EQ(putBack[0].first, c.shown);
        // A count of 0 proves that the box was put back before the message came up.
        EXPECT_EQ(putBack[0].second, 0u);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(gs().AllowNegBankroll(2), -1);
    }
    // A change that is taken puts nothing back: the box shows what was chosen and the
    // seat's flag follows it.
    gs().ConfigurePlayer = 2;
    gs().Bankroll(2) = Cash(500);
    PutBet(2, 43, 0);
    shown.clear();
    // The refusals left the flag at -1, so starting with false makes each of the three steps a
    // real change.
    for (bool ticked : {false, true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "cleared");
        bool called = false;
        EXPECT_EQ(SetAllowNegativeBankroll(ticked, [&](bool) { called = true; }), ticked);
        EXPECT_FALSE(called);
        EXPECT_EQ(gs().AllowNegBankroll(2), ticked ? -1 : 0);
    }
    EXPECT_TRUE(shown.empty());
}

// The vig of 1 is part of the total only while BuyVigUpFront is -1: 20 without it, 21 with it.
TEST_F(BankrollPageTest, TotalUpBetsWithBuyVig) {
    PutBet(2, 37, 20);
    gs().BuyBetVig(2, 1) = Cash(1);
    gs().BuyVigUpFront = 0;
    TotalUpBets(2);
    EXPECT_EQ(gs().TotalOnTable(2), Cash(20));
    gs().BuyVigUpFront = -1;
    TotalUpBets(2);
    EXPECT_EQ(gs().TotalOnTable(2), Cash(21));
}

class BetFlagListTest : public FreshGame {};

TEST_F(BetFlagListTest, WorkingListItemsAndButtons) {
    WorkingOnComeOutList list;
    const std::vector<int> bets = list.Bets();
    EXPECT_EQ(bets.size(), 6u + 6u + 18u + 35u + 1u);
    EXPECT_EQ(std::count(bets.begin(), bets.end(), 43), 0);  // never the line bets
    EXPECT_EQ(std::count(bets.begin(), bets.end(), 46), 0);
    EXPECT_EQ(list.ItemText(1), "Lay 4 - Yes");
    list.SetYes({33, 39}, false);
    EXPECT_EQ(list.ItemText(33), "Place 6 - No");
    EXPECT_EQ(list.ItemText(39), "Buy 6 - No");
    EXPECT_EQ(list.ItemText(34), "Place 8 - No");  // off by default
    EXPECT_EQ(list.ItemText(49), "Field - Yes");
    // Both entries are set against their defaults, so SetDefault has to change each of them, one
    // to Yes and one to No.
    gs().WorksOnComeOut(0, 1) = 0;
    gs().WorksOnComeOut(0, 25) = 1;
    list.SetDefault({1, 25});
    EXPECT_EQ(list.ItemText(1), "Lay 4 - Yes");
    EXPECT_EQ(list.ItemText(25), "Come 4 Odds - No");
    list.Toggle({1, 25});
    // This list stores Yes as 1, while the comps list stores it as -1.
    EXPECT_EQ(gs().WorksOnComeOut(0, 1), 0);
    EXPECT_EQ(gs().WorksOnComeOut(0, 25), 1);
}

TEST_F(BetFlagListTest, WorkingChangesReachTheBetsOnTheComeOut) {
    SeatPlayer(1, "Ann", 100);
    gs().WorksOnComeOut(1, 31) = 0;
    // SetYes changes the house entry in row 0, then works out BetWorkingState again from each
    // player's own row.
    WorkingOnComeOutList().SetYes({31}, true);
    EXPECT_EQ(gs().BetWorkingState(1, 31), 0);  // the player's own flag rules his bets
    gs().WorksOnComeOut(1, 31) = 1;
    WorkingOnComeOutList().SetYes({}, true);  // no selection still brings the states up to date
    EXPECT_EQ(gs().BetWorkingState(1, 31), 1);
}

TEST_F(BetFlagListTest, CompsDefaultGivesTheStartUpFlags) {
    CompBetsList list;
    const std::vector<int> all = list.Bets();
    ASSERT_EQ(all.size(), 93u);
    list.SetYes(all, false);
    EXPECT_EQ(gs().CompBets(43), 0);
    list.SetDefault(all);
    // This has to be a copy: InitBetFlags writes the same array, and a reference would compare it
    // with itself.
    const auto flags = gs().CompBets;
    InitBetFlags();
    EXPECT_EQ(flags, gs().CompBets);
    EXPECT_EQ(list.ItemText(44), "Pass Line Odds - No");
    list.Toggle({43, 44, 45});
    EXPECT_EQ(list.ItemText(43), "Pass Line - No");
    EXPECT_EQ(list.ItemText(44), "Pass Line Odds - Yes");
    EXPECT_EQ(gs().CompBets(44), -1);
}

}  // namespace
}  // namespace kv::test
