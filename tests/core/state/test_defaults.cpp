/*
 * Compares the state that a fresh game starts with against literal tables of expected values. The
 * tests read that state through gs() and walk tables or ranges of seats and bet numbers, adding
 * the entry to the failure message. Bet numbers tie the tables together: 43 is the same bet in the
 * names, the come-out flags, the comp flags and the draw ranks, so a renumbering has to be carried
 * through them all. Two tests run a part of the start-up again themselves, one after changing a
 * seat's value and one with a printer in place.
 */
#include <set>

#include "ports/window_helpers.h"
#include "rules/bet_limits.h"
#include "state_fixture.h"

namespace kv {
namespace {

using test::FreshGame;
using DefaultsTest = FreshGame;

using test::M;

// Every setting the start-up gives a value, as the settings tables list them.
TEST_F(DefaultsTest, EverySettingTakesItsDefault) {
    const GameState& g = gs();
    // Expected amounts are written as plain numbers and turned into Money by M at the comparison,
    // so that 0.05 and 1000 can stand in one column. A new row names its setting twice, as text
    // for the failure message and as the field, and the two have to match.
    struct Amount {
        const char* name;
        Money value;
        double expected;
    };
    const Amount amounts[] = {
        {"AtmAmount", g.AtmAmount, 500},
        {"MinPlacardBet", g.MinPlacardBet, 1},
        {"MinPlacardPropBet", g.MinPlacardPropBet, 1},
        {"MaxPlacardBet", g.MaxPlacardBet, 1000},
        {"MaxPropBetPayoff", g.MaxPropBetPayoff, 3000},
        {"MaxOddsBet", g.MaxOddsBet, 3000},
        {"MaxFireBet", g.MaxFireBet, 5},
        {"OddsAllowed410", g.OddsAllowed410, 3},
        {"OddsAllowed59", g.OddsAllowed59, 4},
        {"OddsAllowed68", g.OddsAllowed68, 5},
        {"LayVigRate", g.LayVigRate, 0.05},
        {"BuyVigRate", g.BuyVigRate, 0.05},
        {"RollsPerHour", g.RollsPerHour, 120},
        {"CompRate", g.CompRate, 30},
        {"LastBRGraphScale", g.LastBRGraphScale, 1},
        {"LastBRGraphBaseScale", g.LastBRGraphBaseScale, 1},
        {"LastBRGraphTop", g.LastBRGraphTop, 150},
        {"AutoRollDelay", g.AutoRollDelay, 1},
        {"AutoStopRolls", g.AutoStopRolls, 0},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run names all the settings that are
    // off and not just the first.
    for (const Amount& a : amounts) EXPECT_EQ(a.value, M(a.expected)) << a.name;

    struct Whole {
        const char* name;
        // Braced rows refuse a narrowing conversion, so a setting held as a float or in more than
        // 32 bits does not compile in this table. Fractional ones go with the amounts above or the
        // places below.
        std::int32_t value, expected;
    };
    // Switches that are on are expected as -1, not 1: UseBig68 would fail on 1, although both
    // count as true in a condition. Colours are red + 256 * green + 65536 * blue, so
    // ColorTable(46) is 122 + 46592 + 16711680 = 16758394.
    const Whole wholes[] = {
        {"OddsCalcMethod", g.OddsCalcMethod, 0},
        {"BarNumber", g.BarNumber, 12},
        {"LayVigUpFront", g.LayVigUpFront, -1},
        {"BuyVigUpFront", g.BuyVigUpFront, -1},
        {"BetNeededToShoot", g.BetNeededToShoot, 1},
        {"AllowPutBets", g.AllowPutBets, -1},
        {"UseBig68", g.UseBig68, -1},
        {"UseMidwayBet", g.UseMidwayBet, -1},
        {"UseSpecialPropBets", g.UseSpecialPropBets, -1},
        {"UseFireBet", g.UseFireBet, -1},
        {"PropBetsLayout", g.PropBetsLayout, 1},
        {"CheckStyle", g.CheckStyle, 2},
        {"DiceStyle", g.DiceStyle, 1},
        {"Die1", g.Die1, 3},
        {"Die2", g.Die2, 4},
        {"DiceTotal", g.DiceTotal, 7},
        {"UseCentsSymbol", g.UseCentsSymbol, -1},
        {"AutoArrangeChips", g.AutoArrangeChips, -1},
        {"CompsUseTrueProbs", g.CompsUseTrueProbs, -1},
        {"ReseedNewSessions", g.ReseedNewSessions, 0},
        {"NotifyFlags", g.NotifyFlags, 15},
        {"InfoTips", g.InfoTips, 1},
        {"SnapMouse", g.SnapMouse, -1},
        {"BaseFontSize", g.BaseFontSize, 11},
        {"DisableAllSound", g.DisableAllSound, 0},
        {"DisableAutoBetSounds", g.DisableAutoBetSounds, 0},
        {"PayoffEditRow", g.PayoffEditRow, 1},
        {"ColorTable(46)", g.ColorTable(46), 122 + 256 * 182 + 65536 * 255},
        {"ColorTable(47)", g.ColorTable(47), 221 + 256 * 221 + 65536 * 221},
        {"NegativeColor", g.NegativeColor, 212 + 65536 * 50},
        {"PrintPositiveColor", g.PrintPositiveColor, 9},
        {"PrintNegativeColor", g.PrintNegativeColor, 12},
        {"PrintHighlightColor", g.PrintHighlightColor, 13},
        {"SummaryHandChoice", g.SummaryHandChoice, 2},
        {"HandsHandChoice", g.HandsHandChoice, 2},
        {"LastRollTotalsHand", g.LastRollTotalsHand, 2},
        {"LastBetResultsHand", g.LastBetResultsHand, 2},
        {"LastRTBGColor", g.LastRTBGColor, 0},
        {"LastDisplayItems", g.LastDisplayItems, 43},
        {"SessionsInclude", g.SessionsInclude, 7},
        {"RYONOptions", g.RYONOptions, 4},
        {"RollEntryMode", g.RollEntryMode, 1},
        {"RollListColumns", g.RollListColumns, 1},
        {"RollListDisplay", g.RollListDisplay, 31},
        {"RollListAutoScroll", g.RollListAutoScroll, 2},
        {"picRecorder width", g.MainWindow.RecorderWidth, 51},
        {"picRecorder height", g.MainWindow.RecorderHeight, 26},
        {"LastBRGraphAdjustType", g.LastBRGraphAdjustType, 3},
        {"LastBRGraphThickness", g.LastBRGraphThickness, 2},
        {"BRHistoryPos", g.BRHistoryPos, 0},
        {"LastBRGraphStyle", g.LastBRGraphStyle, 1},
        {"LastBRGraphGridLines", g.LastBRGraphGridLines, -1},
        {"LastBRGraphRefRolls1", g.LastBRGraphRefRolls1, 174},
        {"LastBRGraphRefRolls2", g.LastBRGraphRefRolls2, 349},
        {"LastBRGraphAverageRolls", g.LastBRGraphAverageRolls, 120},
        {"LastBRGraphShowAverage", g.LastBRGraphShowAverage, -1},
        {"LastBRGbackColor", g.LastBRGbackColor, 0},
        {"LastBRGplotColor", g.LastBRGplotColor, 256 * 255},
        {"LastRefColor1", g.LastRefColor1, 255},
        {"LastRefColor2", g.LastRefColor2, 255 + 256 * 255},
        {"LastRefColor3", g.LastRefColor3, 256 * 128 + 65536 * 128},
        {"LastRefColor4", g.LastRefColor4, 128 + 65536 * 128},
        {"AutoIndent", g.AutoIndent, -1},
        {"HighlightScript", g.HighlightScript, -1},
        {"ShowSyntaxLists", g.ShowSyntaxLists, -1},
        {"FindDirection", g.FindDirection, 1},
        {"KeyInReturnBet", g.KeyInReturnBet, 31},
        {"KeyInReturnBet2", g.KeyInReturnBet2, 1},
        {"KeyInRowBet", g.KeyInRowBet, 1},
        {"StatusBoxLayout", g.StatusBoxLayout, 95},
        {"StatusBoxSizeIndex", g.StatusBoxSizeIndex, 2},
        // Left at zero by the start-up.
        {"RollThrottle", g.RollThrottle, 0},
        {"RoundBuyVig", g.RoundBuyVig, 0},
        {"RoundLayVig", g.RoundLayVig, 0},
        {"ReturnAbandonedBets", g.ReturnAbandonedBets, 0},
        {"DiceAction", g.DiceAction, 0},
        {"CompsBasis", g.CompsBasis, 0},
        {"UseUserSeed", g.UseUserSeed, 0},
        {"ProbMatrixActive", g.ProbMatrixActive, 0},
        {"ProbDisplayMode", g.ProbDisplayMode, 0},
        {"RecordEvents", g.RecordEvents, 0},
        {"LastBRGraphRefLines", g.LastBRGraphRefLines, 0},
    };
    for (const Whole& w : wholes) EXPECT_EQ(w.value, w.expected) << w.name;

    struct Place {
        const char* name;
        double value, expected;
    };
    // The split is written 0.36f because both sides are widened to double and compared exactly.
    // The float nearest 0.36 and the double nearest 0.36 are different numbers, so a plain 0.36
    // would not equal a stored float.
    const Place places[] = {
        {"LastRollTotalsSplit", g.LastRollTotalsSplit, 0.36f},
        {"ProbRollsOutOf", g.ProbRollsOutOf, 36},
        {"MoveFormLeft", g.MoveFormLeft, 90},
        {"MoveFormTop", g.MoveFormTop, 810},
        {"RYONFormLeft", g.RYONFormLeft, 90},
        {"RYONFormTop", g.RYONFormTop, 810},
    };
    for (const Place& p : places) EXPECT_EQ(p.value, p.expected) << p.name;

    EXPECT_EQ(g.PlayerNames(0), "House");
    EXPECT_EQ(g.RollPrintTemplate, "Roll# (Die1.Die2) Total");
    const long long checks[] = {1, 5, 25, 100, 500};
    // Denominations count from 1 and the array from 0, hence i - 1: denomination 4 is checks[3],
    // which is 100.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.ChipDenomination(i), M(checks[i - 1]));
    // Slot 0 is none of the five chips and has to stay at zero.
    EXPECT_EQ(g.ChipDenomination(0), Money());
    for (int seat = 1; seat <= 8; ++seat) {
        // The four rail slots of a seat hold the numbers 101 to 104, the ones that BetNames gives
        // as CheckStack #1 to #4: slot 3 holds 103. They lie above the 93 bets, so a stack and a
        // bet can be told apart by number alone.
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(g.RailStacks(seat, slot), 100 + slot) << seat;
        EXPECT_EQ(g.BankrollInitType(seat), 0) << seat;
        EXPECT_EQ(g.BankrollInitAmount(seat), Money()) << seat;
        EXPECT_EQ(g.AllowNegBankroll(seat), 0) << seat;
    }
    // The editor starts with two empty lines, not with none. Its depth and band lists hold one
    // entry for each line, so the three lengths have to agree.
    EXPECT_EQ(g.EditorLines, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(g.EditorLineDepth.size(), 2u);
    EXPECT_EQ(g.EditorLineBand.size(), 2u);
}

TEST_F(DefaultsTest, WorkingOnTheComeOut) {
    GameState& g = gs();
    // Index 0 in place of a seat holds the defaults. Off are 25 to 42 (come odds, place and buy
    // bets), 44 and 47 (the line odds), 45 (Come) and 48 (Don't Come). The come bets on a number,
    // 19 to 24, are on, so bet 24 is expected as 1 and bet 25 as 0.
    for (int bet = 1; bet <= 93; ++bet) {
        const bool off =
            (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
        EXPECT_EQ(g.WorksOnComeOut(0, bet), off ? 0 : 1) << bet;
    }
    // The default of bet 43 is 1, so the seat first gets the opposite. If SetDefaultWorking wrote
    // to the seat columns as well, this 0 would turn back into 1.
    g.WorksOnComeOut(3, 43) = 0;
    SetDefaultWorking(43);
    EXPECT_EQ(g.WorksOnComeOut(3, 43), 0) << "a seat column keeps its value";
}

TEST_F(DefaultsTest, BetNamesAndCompFlags) {
    const GameState& g = gs();
    // The position gives the bet number: names[0] is bet 1. Bets on a point number come in runs of
    // six in the order 4, 5, 6, 8, 9, 10, so a number follows from the start of its run: Place
    // starts at 31, and Place 6, the third, is 33. A name put in anywhere but at the end moves the
    // bets after it.
    const char* const names[] = {"Lay 4",
                                 "Lay 5",
                                 "Lay 6",
                                 "Lay 8",
                                 "Lay 9",
                                 "Lay 10",
                                 "Don't Come 4",
                                 "Don't Come 5",
                                 "Don't Come 6",
                                 "Don't Come 8",
                                 "Don't Come 9",
                                 "Don't Come 10",
                                 "Don't Come 4 Odds",
                                 "Don't Come 5 Odds",
                                 "Don't Come 6 Odds",
                                 "Don't Come 8 Odds",
                                 "Don't Come 9 Odds",
                                 "Don't Come 10 Odds",
                                 "Come 4",
                                 "Come 5",
                                 "Come 6",
                                 "Come 8",
                                 "Come 9",
                                 "Come 10",
                                 "Come 4 Odds",
                                 "Come 5 Odds",
                                 "Come 6 Odds",
                                 "Come 8 Odds",
                                 "Come 9 Odds",
                                 "Come 10 Odds",
                                 "Place 4",
                                 "Place 5",
                                 "Place 6",
                                 "Place 8",
                                 "Place 9",
                                 "Place 10",
                                 "Buy 4",
                                 "Buy 5",
                                 "Buy 6",
                                 "Buy 8",
                                 "Buy 9",
                                 "Buy 10",
                                 "Pass Line",
                                 "Pass Line Odds",
                                 "Come",
                                 "Don't Pass",
                                 "Don't Pass Odds",
                                 "Don't Come",
                                 "Field",
                                 "Big 6",
                                 "Big 8",
                                 "Hard 4",
                                 "Hard 6",
                                 "Hard 8",
                                 "Hard 10",
                                 "Two",
                                 "Three",
                                 "Seven",
                                 "Eleven",
                                 "Twelve",
                                 "Craps",
                                 "C and E",
                                 "Horn",
                                 "World",
                                 "Over 7",
                                 "Under 7",
                                 "Hop 13",
                                 "Hop 14",
                                 "Hop 15",
                                 "Hop 16",
                                 "Hop 22",
                                 "Hop 23",
                                 "Hop 24",
                                 "Hop 25",
                                 "Hop 26",
                                 "Hop 33",
                                 "Hop 34",
                                 "Hop 35",
                                 "Hop 36",
                                 "Hop 44",
                                 "Hop 45",
                                 "Hop 46",
                                 "Hop 55",
                                 "All Small",
                                 "All Tall",
                                 "Make All",
                                 "4 Rolls No 7",
                                 "Point 7",
                                 "7 Point 7",
                                 "Midway",
                                 "Sharp Shooter",
                                 "Ride The Line",
                                 "Fire"};
    // The array takes its length from the list, so a missing or extra name stops the compilation.
    // So does a lost comma, which would join two neighbouring names into one and shift the rest by
    // one.
    static_assert(std::size(names) == 93);
    EXPECT_EQ(g.BetNames(0), "");
    for (int bet = 1; bet <= 93; ++bet) EXPECT_EQ(g.BetNames(bet), names[bet - 1]) << bet;
    // 94 to 100 lie between the last bet and the first check stack, and a lookup there has to give
    // an empty name.
    for (int bet = 94; bet <= 100; ++bet) EXPECT_EQ(g.BetNames(bet), "") << bet;
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(g.BetNames(100 + slot), "CheckStack #" + std::to_string(slot));
    // Every bet counts for comps but the odds bets 13 to 18, 25 to 30, 44 and 47.
    for (int bet = 1; bet <= 93; ++bet) {
        const bool odds =
            (bet >= 13 && bet <= 18) || (bet >= 25 && bet <= 30) || bet == 44 || bet == 47;
        // On is -1 here too: Don't Come 4 Odds (13) gives 0 and Come 4 (19) gives -1.
        EXPECT_EQ(g.CompBets(bet), odds ? 0 : -1) << bet;
    }
}

// Four checks together show that the ranks are exactly 1 to 1528: that many entries, as many
// different values, the smallest 1 and the largest 1528. None can be dropped, since a doubled rank
// keeps the count and a gap can hide between the ends. The total is 8 seats times the 101 rows 100
// to 200, which is 808, plus 8 seats times 90 bets, which is 720.
TEST_F(DefaultsTest, ChipDrawOrderUsesEveryRankOnce) {
    const GameState& g = gs();
    std::set<int> ranks;
    int count = 0;
    for (int seat = 0; seat <= 8; ++seat) {
        for (int bet = 0; bet <= 200; ++bet) {
            const int rank = g.ChipDrawOrder(seat, bet);
            // Rank 0 means that the pair has no place in the order. Without this skip the set
            // would hold 0 and its smallest element could not be 1.
            if (rank == 0) continue;
            ++count;
            ranks.insert(rank);
        }
    }
    EXPECT_EQ(count, 1528);
    EXPECT_EQ(ranks.size(), 1528u);
    // A std::set is sorted, so its first and last elements are the smallest and the largest rank.
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 1528);
    for (int seat = 1; seat <= 8; ++seat) {
        // C and E (62), Sharp Shooter (91) and Ride The Line (92) have no rank at any seat, which
        // leaves 90 of the 93 bets.
        for (int bet : {62, 91, 92}) EXPECT_EQ(g.ChipDrawOrder(seat, bet), 0);
        for (int bet = 1; bet <= 93; ++bet) {
            if (bet == 62 || bet == 91 || bet == 92) continue;
            // The bets start right after the rows 100 to 200, which use up the ranks to 808.
            EXPECT_GE(g.ChipDrawOrder(seat, bet), 809) << seat << "," << bet;
            EXPECT_LE(g.ChipDrawOrder(seat, bet), 1528);
        }
    }
    // Ranks of the rule's entries: the first and last of each row of the rule, and whole
    // number blocks (seat, bet, rank).
    struct Rank {
        int seat, bet, rank;
    };
    // The ranks can be worked out by hand. In part 1 a seat takes 101 ranks, so seat 2 starts at
    // 101 + 1 = 102. In part 2 a seat takes four, so seat 8 ends at 808 + 8 * 4 = 840. In part 6 a
    // number block takes 28, four seats times seven bets: the sixth block, the 10, starts at 1193
    // + 5 * 28 = 1333, and the twelfth at 1193 + 11 * 28 = 1501, which ends on 1528.
    const Rank entries[] = {
        // 1. The rows 100 to 200 of seats 1 to 8.
        {1, 100, 1},
        {1, 200, 101},
        {2, 100, 102},
        {8, 200, 808},
        // 2. Pass Line Odds, Pass Line, Don't Pass Odds, Don't Pass, seat by seat.
        {1, 44, 809},
        {1, 43, 810},
        {1, 47, 811},
        {1, 46, 812},
        {2, 44, 813},
        {8, 46, 840},
        // 3. Big 6 for 2, 1, 3, 4; Big 8 for all; Big 6 for 7, 8, 6, 5.
        {2, 50, 841},
        {4, 50, 844},
        {2, 51, 845},
        {5, 51, 852},
        {7, 50, 853},
        {5, 50, 856},
        // 4. The centre bets by the rows of the table.
        {1, 90, 857},
        {5, 90, 864},
        {8, 93, 869},
        {5, 84, 896},
        {3, 63, 897},
        {8, 63, 904},
        {3, 88, 905},
        {3, 64, 913},
        {7, 64, 920},
        {8, 78, 921},
        {1, 78, 928},
        {8, 74, 993},
        {1, 74, 1000},
        {1, 82, 1001},
        {1, 79, 1065},
        {8, 79, 1072},
        {3, 89, 1073},
        {8, 87, 1088},
        {3, 59, 1089},
        {7, 57, 1104},
        {6, 60, 1105},
        {2, 56, 1120},
        {2, 85, 1121},
        {6, 85, 1128},
        {3, 86, 1129},
        {3, 55, 1137},
        {7, 52, 1152},
        {6, 53, 1153},
        {2, 54, 1168},
        {2, 48, 1169},
        {5, 48, 1176},
        // 5. Field then Come, seat by seat.
        {1, 49, 1177},
        {1, 45, 1178},
        {8, 45, 1192},
        // 6. The first block: seats a, b, c, d = 2, 1, 3, 4 on the 4.
        {2, 7, 1193},
        {2, 13, 1194},
        {1, 7, 1195},
        {1, 13, 1196},
        {3, 7, 1197},
        {3, 13, 1198},
        {4, 7, 1199},
        {4, 13, 1200},
        {2, 1, 1201},
        {1, 1, 1202},
        {3, 1, 1203},
        {4, 1, 1204},
        {2, 31, 1205},
        {2, 37, 1206},
        {1, 31, 1207},
        {1, 37, 1208},
        {2, 19, 1209},
        {2, 25, 1210},
        {1, 19, 1211},
        {1, 25, 1212},
        {3, 19, 1213},
        {3, 25, 1214},
        {4, 19, 1215},
        {4, 25, 1216},
        {3, 31, 1217},
        {3, 37, 1218},
        {4, 31, 1219},
        {4, 37, 1220},
        // The 10 ends the first six blocks and starts the last six (seats 7, 8, 6, 5).
        {2, 12, 1333},
        {4, 42, 1360},
        {7, 12, 1361},
        {7, 18, 1362},
        {8, 12, 1363},
        {5, 18, 1368},
        {7, 6, 1369},
        {5, 6, 1372},
        {7, 36, 1373},
        {7, 42, 1374},
        {8, 36, 1375},
        {8, 42, 1376},
        {7, 24, 1377},
        {7, 30, 1378},
        {5, 30, 1384},
        {6, 36, 1385},
        {6, 42, 1386},
        {5, 36, 1387},
        {5, 42, 1388},
        // The last block, on the 4.
        {7, 7, 1501},
        {5, 31, 1527},
        {5, 37, 1528},
    };
    for (const Rank& r : entries)
        EXPECT_EQ(g.ChipDrawOrder(r.seat, r.bet), r.rank) << r.seat << "," << r.bet;
}

TEST_F(DefaultsTest, Colours) {
    const GameState& g = gs();
    // The six graph colours, groups 0 (totals 2 and 12) to 5 (the total 7).
    const int graph[6] = {255 + 65536 * 255,       256 * 255,
                          255 + 256 * 255,         85 + 256 * 255 + 65536 * 255,
                          256 * 121 + 65536 * 221, 255};
    // One palette stands in three tables, and each has to agree with it. Row 1 of RollTotalColors
    // is derived: it holds the contrast colour of row 0 and has to be worked out again when the
    // palette changes.
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(g.RollTotalsColors(c, 0), graph[c]) << c;
        EXPECT_EQ(g.RYONColors(c), graph[c]) << c;
        EXPECT_EQ(g.RollTotalColors(0, c), graph[c]) << c;
        EXPECT_EQ(g.RollTotalColors(1, c), ContrastColor(graph[c])) << c;
    }
    // The loop compares with ContrastColor itself and so would pass whatever that function gives.
    // This literal pins one of its results.
    EXPECT_EQ(g.RollTotalColors(1, 5), 0xFFFFFF) << "white on the red of the 7";
    // These are the colours of the settings table again, this time through Rgb, which ties that
    // helper to the same packing with red in the lowest byte and blue in the highest.
    EXPECT_EQ(g.ColorTable(46), Rgb(122, 182, 255));
    EXPECT_EQ(g.NegativeColor, Rgb(212, 0, 50));
    EXPECT_EQ(g.GraphsPerPage, 0) << "no printer installed";
}

// Stands in for a system with one printer. It overrides just the list of names; the other answers,
// the page height among them, come from PrintingPort itself.
class OnePrinter : public PrintingPort {
public:
    std::vector<std::string> Printers() const override { return {"desk"}; }
};

TEST_F(DefaultsTest, GraphsPerPageFromThePrinter) {
    // The port has to be in place before the defaults are set, because GraphsPerPage is worked out
    // in that call. The fixture's own start-up ran without a printer and left 0, so a second run
    // is needed.
    ports().SetPrinting(std::make_unique<OnePrinter>());
    SetDefaultsFirstRun();
    // The result already lies in the state, so the printer can be taken out before it is checked.
    ports().SetPrinting(nullptr);
    // The printable height of the default device, 15,120 twips: (15120 - 700) \ 4700.
    EXPECT_EQ(gs().GraphsPerPage, 3);
}

TEST_F(DefaultsTest, ProbabilityEditorCellAndBetUnits) {
    const GameState& g = gs();
    EXPECT_EQ(g.ProbMatrix.Flags(1, 0), 1);
    EXPECT_EQ(g.ProbMatrix.Flags(2, 0), 6);
    EXPECT_EQ(g.ProbRollsOutOf, 36);
    // A unit is the smallest stake that pays a whole amount, which is the stake side of the odds
    // in lowest terms: 6 on Place 6 wins 7, while 5 would win 5.83. It also scales with the
    // smallest chip, which is 1 here. Odds of something to 1 need no rounding and give the unit 1.
    EXPECT_EQ(g.Payoffs(MinimumUnit, 33), M(6));  // Place 6 pays 7 to 6
    EXPECT_EQ(g.Payoffs(MinimumUnit, 26), M(2));  // 3 to 2
    EXPECT_EQ(g.Payoffs(MinimumUnit, 31), M(5));  // 9 to 5
    EXPECT_EQ(g.Payoffs(MinimumUnit, 62), M(2));  // C and E 1 to 2
    EXPECT_EQ(g.Payoffs(MinimumUnit, 64), M(5));  // World 1 to 5
    EXPECT_EQ(g.Payoffs(MinimumUnit, 86), M(1));  // 175 to 1
}

}  // namespace
}  // namespace kv
