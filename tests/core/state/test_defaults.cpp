#include <set>

#include "rules/bet_limits.h"
#include "state_fixture.h"

namespace kv {
namespace {

using test::FreshGame;
using DefaultsTest = FreshGame;

using test::M;

TEST_F(DefaultsTest, TableRulesAndChecks) {
    const GameState& g = gs();
    EXPECT_EQ(g.NotifyFlags, 15);
    EXPECT_EQ(g.MaxPlacardBet, M(1000));
    EXPECT_EQ(g.LayVigRate, Money::FromDouble(0.05));
    EXPECT_EQ(g.BetNeededToShoot, 1);
    EXPECT_EQ(g.AllowPutBets, -1);
    EXPECT_EQ(g.BarNumber, 12);
    const long long checks[] = {1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.ChipDenomination(i), M(checks[i - 1]));
    EXPECT_EQ(g.ChipDenomination(0), Money());
    EXPECT_EQ(g.Die1 + g.Die2, g.DiceTotal);
    EXPECT_EQ(g.StatusBoxLayout, 95);
    EXPECT_EQ(g.RailStacks(8, 4), 104);
    EXPECT_EQ(g.RollPrintTemplate, "Roll# (Die1.Die2) Total");
}

TEST_F(DefaultsTest, WorkingOnTheComeOut) {
    GameState& g = gs();
    for (int bet = 1; bet <= 93; ++bet) {
        const bool off = (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
        EXPECT_EQ(g.WorksOnComeOut(0, bet), off ? 0 : 1) << bet;
    }
    g.WorksOnComeOut(3, 43) = 0;
    SetDefaultWorking(43);
    EXPECT_EQ(g.WorksOnComeOut(3, 43), 0) << "a seat column keeps its value";
}

TEST_F(DefaultsTest, BetNamesAndCompFlags) {
    const GameState& g = gs();
    EXPECT_EQ(g.BetNames(0), "");
    for (int bet = 94; bet <= 100; ++bet) EXPECT_EQ(g.BetNames(bet), "");
    EXPECT_EQ(g.BetNames(1), "Lay 4");
    EXPECT_EQ(g.BetNames(18), "Don't Come 10 Odds");
    EXPECT_EQ(g.BetNames(43), "Pass Line");
    EXPECT_EQ(g.BetNames(62), "C and E");
    EXPECT_EQ(g.BetNames(83), "Hop 55");
    EXPECT_EQ(g.BetNames(93), "Fire");
    EXPECT_EQ(g.BetNames(104), "CheckStack #4");
    EXPECT_EQ(g.PlayerNames(0), "House");
    EXPECT_EQ(g.CompBets(43), -1);
    EXPECT_EQ(g.CompBets(44), 0);
    EXPECT_EQ(g.CompBets(13), 0);
    EXPECT_EQ(g.CompBets(93), -1);
}

TEST_F(DefaultsTest, ChipDrawOrderUsesEveryRankOnce) {
    const GameState& g = gs();
    std::set<int> ranks;
    int count = 0;
    for (int seat = 0; seat <= 8; ++seat) {
        for (int bet = 0; bet <= 200; ++bet) {
            const int rank = g.ChipDrawOrder(seat, bet);
            if (rank == 0) continue;
            ++count;
            ranks.insert(rank);
        }
    }
    EXPECT_EQ(count, 1528);
    EXPECT_EQ(ranks.size(), 1528u);
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 1528);
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : {62, 91, 92}) EXPECT_EQ(g.ChipDrawOrder(seat, bet), 0);
        for (int bet = 1; bet <= 93; ++bet) {
            if (bet == 62 || bet == 91 || bet == 92) continue;
            EXPECT_GE(g.ChipDrawOrder(seat, bet), 809) << seat << "," << bet;
            EXPECT_LE(g.ChipDrawOrder(seat, bet), 1528);
        }
    }
    EXPECT_EQ(g.ChipDrawOrder(1, 100), 1);
    EXPECT_EQ(g.ChipDrawOrder(1, 44), 809);
    EXPECT_EQ(g.ChipDrawOrder(2, 50), 841);
    EXPECT_EQ(g.ChipDrawOrder(1, 90), 857);
    EXPECT_EQ(g.ChipDrawOrder(1, 49), 1177);
    EXPECT_EQ(g.ChipDrawOrder(2, 7), 1193);
    EXPECT_EQ(g.ChipDrawOrder(5, 31), 1527);  // last block: seat d = 5, Place 4 then Buy 4
    EXPECT_EQ(g.ChipDrawOrder(5, 37), 1528);
}

TEST_F(DefaultsTest, Colours) {
    const GameState& g = gs();
    EXPECT_EQ(g.RYONColors(5), Rgb(255, 0, 0));
    EXPECT_EQ(g.RollTotalColors(0, 5), Rgb(255, 0, 0));
    EXPECT_EQ(g.RollTotalColors(1, 5), ContrastColorOf(Rgb(255, 0, 0)));
    EXPECT_EQ(g.RollTotalsColors(0, 0), Rgb(255, 0, 255));
    EXPECT_EQ(g.ColorTable(46), Rgb(122, 182, 255));
    EXPECT_EQ(g.NegativeColor, Rgb(212, 0, 50));
    EXPECT_EQ(g.GraphsPerPage, 0) << "no printer installed";
}

class OnePrinter : public PrintingPort {
public:
    std::vector<std::string> Printers() const override { return {"desk"}; }
};

TEST_F(DefaultsTest, GraphsPerPageFromThePrinter) {
    ports().SetPrinting(std::make_unique<OnePrinter>());
    SetDefaultsFirstRun();
    ports().SetPrinting(nullptr);
    // The printable height of the default device, 15,120 twips: (15120 - 700) \ 4700.
    EXPECT_EQ(gs().GraphsPerPage, 3);
}

TEST_F(DefaultsTest, ProbabilityEditorCellAndBetUnits) {
    const GameState& g = gs();
    EXPECT_EQ(g.ProbMatrix.Flags(1, 0), 1);
    EXPECT_EQ(g.ProbMatrix.Flags(2, 0), 6);
    EXPECT_EQ(g.ProbRollsOutOf, 36);
    EXPECT_EQ(g.Payoffs(MinimumUnit, 33), M(6));   // Place 6 pays 7 to 6
    EXPECT_EQ(g.Payoffs(MinimumUnit, 26), M(2));   // 3 to 2
    EXPECT_EQ(g.Payoffs(MinimumUnit, 31), M(5));   // 9 to 5
    EXPECT_EQ(g.Payoffs(MinimumUnit, 62), M(2));   // C and E 1 to 2
    EXPECT_EQ(g.Payoffs(MinimumUnit, 64), M(5));   // World 1 to 5
    EXPECT_EQ(g.Payoffs(MinimumUnit, 86), M(1));   // 175 to 1
}

}  // namespace
}  // namespace kv
