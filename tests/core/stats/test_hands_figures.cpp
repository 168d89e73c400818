// The hands window's figures: the ten figures per hand and the come-out table, as counts
// and as percentages.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/hands_figures.h"

namespace kv::test {
namespace {

// Period 2 reads the columns from 18 on: 18 holds the whole table and 18 plus the seat holds one
// player, so Ann is column 19. Period 1 starts at column 9 instead.
constexpr int kHandsSession = 2;
// Seat 1 is the bit of value 2 and seat 2 the bit of value 4; a mask of 0 means that nobody is
// chosen.
constexpr std::int32_t HandsBit(int seat) { return 1 << seat; }

class HandsFiguresTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        gs().PlayerNames(1) = "Ann";
        gs().PlayerNames(2) = "Bob";
    }
    // Come-out rolls, passes and misses of a total in a column.
    static void ComeOut(int column, int total, int rolls, int passes, int misses) {
        GameState& g = gs();
        g.PointStats(column, total, 1) = rolls;
        g.PointStats(column, total, 2) = passes;
        g.PointStats(column, total, 3) = misses;
    }
    static void Hands(int column, int hands, int rolls, int most) {
        GameState& g = gs();
        g.HandsPlayed(column) = hands;
        g.RollEventCounts(column, 0) = rolls;
        g.MostRollsInHand(column) = most;
    }
    // Each call fills a new view, so no text survives from an earlier call; a test that needs a
    // text already in the view calls ShowHandsFigures itself.
    static HandsView Show(std::int32_t players, bool percent = false, int period = kHandsSession) {
        HandsView view;
        ShowHandsFigures(view, period, players, percent);
        return view;
    }
};

TEST_F(HandsFiguresTest, MostIsTheLargestAndAveragesDivideTheSums) {
    Hands(1 + 18, 2, 20, 12);
    Hands(2 + 18, 2, 4, 9);
    // Rolls add up to 20 + 4 = 24 and hands to 2 + 2 = 4 before the division gives 6. The most
    // rolls in a hand is the larger of 12 and 9, since their sum would describe no hand that was
    // shot.
    const HandsView v = Show(HandsBit(1) | HandsBit(2));
    EXPECT_EQ(v.general[0], "4");
    EXPECT_EQ(v.general[1], "24");
    EXPECT_EQ(v.general[2], "12") << "not 21";
    EXPECT_EQ(v.general[3], "6");
}

TEST_F(HandsFiguresTest, AveragesPerHand) {
    struct Case {
        int rolls, hands;
        const char* text;
    } cases[] = {{12, 4, "3"}, {10, 4, "2.5"},      {1, 3, "0.33"},
                 {5, 0, "0"},  {2000, 3, "666.67"}, {4000, 1, "4,000"}};
    // Averages show at most two decimals without trailing zeros: 10 / 4 is 2.5 and 2000 / 3 is
    // 666.67. With no hands the figure is 0, so a divisor of 0 needs its own case.
    for (const auto& c : cases) {
        Hands(18, c.hands, c.rolls, 0);
        EXPECT_EQ(Show(0).general[3], c.text) << c.rolls << " / " << c.hands;
    }
}

TEST_F(HandsFiguresTest, NobodyChosenShowsTheTableAndHandPeriodsShowRolls) {
    Hands(18, 3, 30, 15);
    Hands(9, 1, 8, 0);
    Hands(1 + 18, 1, 5, 5);
    EXPECT_EQ(Show(0).general[0], "3");
    EXPECT_EQ(Show(0).general[2], "15");
    EXPECT_EQ(Show(HandsBit(1)).general[0], "1");
    EXPECT_EQ(Show(0, false, 1).general[0], "8") << "the last hand's rolls";
    // Bob has a name, so his bit counts as a choice although his column 20 is empty; the result is
    // his own 0 and not the table's 30.
    EXPECT_EQ(Show(HandsBit(2)).general[1], "0") << "a chosen seat that started no hand";
}

TEST_F(HandsFiguresTest, ComeOutTableInCountsAndPercentages) {
    // 50 come-out rolls: five 7s that passed, 2 craps twos, 43 fours of which 3 passed.
    ComeOut(18, 7, 5, 5, 0);
    ComeOut(18, 2, 2, 0, 2);
    ComeOut(18, 4, 43, 3, 1);
    Hands(18, 10, 100, 20);
    const HandsView counts = Show(0);
    EXPECT_EQ(counts.comeOut[7][kComeOutRolls], "5");
    EXPECT_EQ(counts.comeOut[7][kComeOutMisses], "--");
    EXPECT_EQ(counts.comeOut[2][kComeOutPasses], "--");
    EXPECT_EQ(counts.comeOut[12][kComeOutRolls], "0");
    EXPECT_EQ(counts.comeOut[kComeOutTotalRow][kComeOutRolls], "50");
    EXPECT_EQ(counts.comeOut[kComeOutNaturalsRow][kComeOutRolls], "7") << "2, 3, 7, 11 and 12";
    EXPECT_EQ(counts.comeOut[kComeOutNaturalsRow][kComeOutPasses], "5");
    EXPECT_EQ(counts.comeOut[kComeOutNaturalsRow][kComeOutMisses], "2");
    EXPECT_EQ(counts.comeOut[kComeOutPointsRow][kComeOutRolls], "43");
    EXPECT_EQ(counts.general[5], "5") << "50 come-out rolls in 10 hands";
    // The passes are 5 + 0 + 3 = 8, and 8 over 10 hands is 0.8.
    EXPECT_EQ(counts.general[7], "0.8");
    const HandsView pct = Show(0, true);
    EXPECT_EQ(pct.comeOut[7][kComeOutRolls], "10.00");
    // Percentages are taken of all 50 come-out rolls, not of the row's own: the five 7s that
    // passed are 5 / 50 = 10.00 and not 100, and all passes are 8 / 50 = 16.00. A count of 0 stays
    // a plain 0.
    EXPECT_EQ(pct.comeOut[7][kComeOutPasses], "10.00");
    EXPECT_EQ(pct.comeOut[kComeOutTotalRow][kComeOutRolls], "100.00");
    EXPECT_EQ(pct.comeOut[kComeOutTotalRow][kComeOutPasses], "16.00");
    EXPECT_EQ(pct.comeOut[12][kComeOutRolls], "0");
    EXPECT_EQ(pct.comeOut[7][kComeOutMisses], "--");
    EXPECT_EQ(pct.comeOut[1][kComeOutRolls], "Come-out rolls");
}

// One come-out roll of each total 2 to 12 alone: its row, "Total" and its summary row
// ("Naturals" for 2, 3, 7, 11 and 12, "Points" for the others) count it; as percentages of
// the one come-out roll each shows 100.00.
TEST_F(HandsFiguresTest, EachTotalAloneFillsItsRowAndItsSums) {
    for (int total = 2; total <= 12; ++total) {
        SCOPED_TRACE(total);
        // The game is set up once per test, not per pass of this loop, so the total of the pass
        // before must be cleared or the sums would count it too.
        for (int t = 2; t <= 12; ++t) ComeOut(18, t, 0, 0, 0);
        const bool natural = total == 2 || total == 3 || total == 7 || total == 11 || total == 12;
        const bool craps = total == 2 || total == 3 || total == 12;
        ComeOut(18, total, 1, craps ? 0 : 1, craps ? 1 : 0);
        const int summary = natural ? kComeOutNaturalsRow : kComeOutPointsRow;
        const int other = natural ? kComeOutPointsRow : kComeOutNaturalsRow;
        for (const bool pct : {false, true}) {
            const HandsView v = Show(0, pct);
            const std::string one = pct ? "100.00" : "1";
            for (const int row : {total, static_cast<int>(kComeOutTotalRow), summary})
                EXPECT_EQ(v.comeOut[row][kComeOutRolls], one) << row << " " << pct;
            EXPECT_EQ(v.comeOut[other][kComeOutRolls], "0") << pct;
            // The pass (7, 11 and the points) or the miss (2, 3, 12) in the total's own row.
            EXPECT_EQ(v.comeOut[total][craps ? kComeOutMisses : kComeOutPasses], one) << pct;
            EXPECT_EQ(v.comeOut[kComeOutTotalRow][craps ? kComeOutMisses : kComeOutPasses], one)
                << pct;
            EXPECT_EQ(v.comeOut[kComeOutTotalRow][craps ? kComeOutPasses : kComeOutMisses], "0")
                << pct;
            for (int t = 2; t <= 12; ++t)
                if (t != total) {
                    EXPECT_EQ(v.comeOut[t][kComeOutRolls], "0") << t << " " << pct;
                }
        }
    }
}

TEST(HandsRowTitlesTest, TheComeOutTableTitlesAndNoneOutsideIt) {
    const char* const titles[16] = {"",  "#", "2",  "3",  "4",  "5",     "6",        "7",
                                    "8", "9", "10", "11", "12", "Total", "Naturals", "Points"};
    for (int row = 0; row < 16; ++row) EXPECT_STREQ(ComeOutRowTitle(row), titles[row]) << row;
    for (const int row : {-1, 16, 17, -100, 1000}) EXPECT_STREQ(ComeOutRowTitle(row), "") << row;
}

TEST_F(HandsFiguresTest, OneComeOutRollInFourHundredShowsWithoutALeadingZero) {
    // 1 of 399 + 1 = 400 rolls is 0.25 percent, shown as .25, while an average per hand such as
    // 0.33 keeps its zero.
    ComeOut(18, 6, 399, 0, 0);
    ComeOut(18, 11, 1, 1, 0);
    EXPECT_EQ(Show(0, true).comeOut[11][kComeOutRolls], ".25");
}

TEST_F(HandsFiguresTest, APeriodWithoutComeOutRollsShowsZerosNotPercentZeros) {
    for (const bool pct : {false, true}) {
        const HandsView v = Show(0, pct);
        for (int row = 2; row <= kComeOutPointsRow; ++row)
            for (int col = 0; col < 3; ++col) {
                // A 2, 3 or 12 cannot pass on the come-out and a 7 or 11 cannot miss, so those
                // cells hold -- in both modes; the three sum rows have no such cell.
                const bool never = (col == kComeOutPasses && (row == 2 || row == 3 || row == 12)) ||
                                   (col == kComeOutMisses && (row == 7 || row == 11));
                EXPECT_EQ(v.comeOut[row][col], never ? "--" : "0")
                    << row << "/" << col << " " << pct;
            }
        for (int r = 0; r < 10; ++r) EXPECT_EQ(v.general[r], "0") << r;
    }
}

TEST_F(HandsFiguresTest, WhenEveryChosenPlayerLeftTheTableShows) {
    Hands(18, 3, 30, 15);
    Hands(1 + 18, 1, 5, 5);
    gs().PlayerNames(1).clear();
    // Ann's bit is still set, but an empty name takes her seat out of the choice; with no chosen
    // seat left, the table's column gives 30 rolls, not her 5.
    EXPECT_EQ(Show(HandsBit(1)).general[1], "30");
}

TEST_F(HandsFiguresTest, HandPeriodsWriteTheHandCreditText) {
    GameState& g = gs();
    g.PlayerRolls(9) = 4;
    g.LastShooter = 0;
    HandsView v;
    v.explain = "kept";
    // The session period leaves the text alone. It has to be shown first, because period 1 then
    // overwrites the text in the same view.
    ShowHandsFigures(v, kHandsSession, 0, false);
    EXPECT_EQ(v.explain, "kept");
    ShowHandsFigures(v, 1, 0, false);
    EXPECT_EQ(v.explain, "The last hand was shot by a player who is no longer at the table.");
}

}  // namespace
}  // namespace kv::test
