/*
 * Fills the game state with its start-up values: settings, payoffs, colours, bet names, the chip
 * drawing order and the first window places. SetDefaults runs three stages one after the other,
 * and the first two also call the modules that own the probabilities, payoffs, bet units and bet
 * positions. The small functions at the top can be called alone, which lets the Bets page and the
 * game file reader put back the same check values a first start gets.
 */
#include "state/defaults.h"

#include <array>

#include "config/table_colours.h"
#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "rules/bet_limits.h"
#include "rules/payoffs.h"
#include "runtime/rounding.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/probability_file.h"
#include "table/bet_positions.h"

namespace kv {
namespace {

Money Whole(long long units) { return Money::FromWhole(units); }

// One list for several settings: SetDefaultsFirstRun copies these six, in this order, into the
// roll totals colours, the RYON colours and the first row of RollTotalColors.
constexpr std::array<int, 6> kGraphColours = {Rgb(255, 0, 255),  Rgb(0, 255, 0),   Rgb(255, 255, 0),
                                              Rgb(85, 255, 255), Rgb(0, 121, 221), Rgb(255, 0, 0)};

}  // namespace

// The index must be 0 to 5. Anything else makes at() throw std::out_of_range; a negative number
// becomes a huge index through the cast and throws as well.
int DefaultGraphColour(int colour) { return kGraphColours.at(static_cast<std::size_t>(colour)); }

// Writes row 0 of the table, which belongs to no seat, as seats are 1 to 8. Come odds (25 to 30),
// Place (31 to 36) and Buy bets (37 to 42) start as off, and so do 44, 45, 47 and 48. On is stored
// here as 1, not as the -1 that the switches use.
void SetDefaultWorking(int bet) {
    const bool off = (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
    gs().WorksOnComeOut(0, bet) = off ? 0 : 1;
}

// Replaces all five values together, so the set keeps rising from 1 to 500 and old and new values
// never mix.
void SetCheckDenominations() {
    GameState& g = gs();
    g.ChipDenomination(1) = Whole(1);
    g.ChipDenomination(2) = Whole(5);
    g.ChipDenomination(3) = Whole(25);
    g.ChipDenomination(4) = Whole(100);
    g.ChipDenomination(5) = Whole(500);
}

// Odds bets start without comps: the Don't Come odds (13 to 18), the Come odds (25 to 30) and the
// two line odds (44 and 47) give 0, the rest -1. Bet 19, Come 4, gives -1, while bet 25, its odds,
// gives 0.
int DefaultCompBet(int bet) {
    const bool odds =
        (bet >= 13 && bet <= 18) || (bet >= 25 && bet <= 30) || bet == 44 || bet == 47;
    return odds ? 0 : -1;
}

void InitBetFlags() {
    GameState& g = gs();
    for (int bet = 1; bet <= 93; ++bet) g.CompBets(bet) = DefaultCompBet(bet);
}

// Sets only the fields named here. A field that is not listed keeps the value it has, so calling
// this on a game in progress is not a complete reset of the state.
void SetDefaultsFirstRun() {
    GameState& g = gs();
    // 1. Notices and interface.
    g.ReseedNewSessions = 0;
    g.NotifyFlags = 15;
    g.InfoTips = 1;
    g.SnapMouse = -1;
    g.BaseFontSize = 11;
    // 2. Probabilities and the editor's selected cell.
    SetFairProbabilities();
    // Two dice have 36 equally likely outcomes, which goes with the fair probabilities set just
    // before.
    g.ProbRollsOutOf = 36;
    g.ProbMatrix.Flags(1, 0) = 1;
    g.ProbMatrix.Flags(2, 0) = 6;
    // 3. Table rules, limits, odds and vig.
    g.AtmAmount = Whole(500);
    g.MinPlacardBet = Whole(1);
    g.MinPlacardPropBet = Whole(1);
    g.MaxPlacardBet = Whole(1000);
    g.MaxPropBetPayoff = Whole(3000);
    g.MaxOddsBet = Whole(3000);
    g.MaxFireBet = Whole(5);
    // Read as multiples of the flat bet, 3, 4 and 5 go with true odds of 2 to 1, 3 to 2 and 6 to
    // 5: 3 x 2, 4 x 3/2 and 5 x 6/5 each win 6 times the flat bet.
    g.OddsAllowed410 = Whole(3);
    g.OddsAllowed59 = Whole(4);
    g.OddsAllowed68 = Whole(5);
    g.OddsCalcMethod = 0;
    g.BarNumber = 12;
    g.LayVigRate = Money::FromRaw(500);
    g.LayVigUpFront = -1;
    g.BuyVigRate = Money::FromRaw(500);
    g.BuyVigUpFront = -1;
    g.BetNeededToShoot = 1;
    g.AllowPutBets = -1;
    g.UseBig68 = -1;
    g.UseMidwayBet = -1;
    g.UseSpecialPropBets = -1;
    g.UseFireBet = -1;
    g.PropBetsLayout = 1;
    // 4. Working on the come-out.
    for (int bet = 1; bet <= 93; ++bet) SetDefaultWorking(bet);
    // 5. Checks and dice.
    g.CheckStyle = 2;
    g.DiceStyle = 1;
    g.Die1 = 3;
    g.Die2 = 4;
    // Has to be the sum of the two dice above. The game file holds only the dice, and ReadGame
    // adds them up again.
    g.DiceTotal = 7;
    g.UseCentsSymbol = -1;
    g.RollsPerHour = Whole(120);
    g.AutoArrangeChips = -1;
    // 6. Denominations and comps.
    SetCheckDenominations();
    g.CompRate = Whole(30);
    InitBetFlags();
    g.CompsUseTrueProbs = -1;
    // 7. Sounds and the payoff editor.
    g.DisableAllSound = 0;
    g.DisableAutoBetSounds = 0;
    g.PayoffEditRow = 1;
    // 8. Payoffs and bet units.
    RestoreDefaultPayoffs();
    // The units are figured from the payoffs, so the default payoffs must be in place first.
    ComputeBetUnits();
    // 9. Colours.
    SetTableBlueJeans();
    // The table look leaves items 46 and 47, the window backgrounds, alone, so they need values of
    // their own here.
    g.ColorTable(46) = Rgb(122, 182, 255);
    g.ColorTable(47) = Rgb(221, 221, 221);
    g.NegativeColor = Rgb(212, 0, 50);
    g.PrintPositiveColor = 9;
    g.PrintNegativeColor = 12;
    g.PrintHighlightColor = 13;
    // Comes after the two backgrounds, because the window text colours are chosen to stand out
    // against them.
    CallHook(hooks().SetContrastColors);
    // 10. Statistics windows.
    g.SummaryHandChoice = 2;
    g.HandsHandChoice = 2;
    g.LastRollTotalsHand = 2;
    g.LastBetResultsHand = 2;
    g.LastRollTotalsSplit = 0.36f;
    g.LastRTBGColor = 0;
    for (int c = 0; c <= 5; ++c) g.RollTotalsColors(c, 0) = DefaultGraphColour(c);
    g.LastDisplayItems = 43;
    for (int c = 0; c <= 5; ++c) {
        g.RYONColors(c) = DefaultGraphColour(c);
        g.RollTotalColors(0, c) = DefaultGraphColour(c);
        // The two rows go in pairs: row 0 holds a group's colour and row 1 the contrast colour
        // figured from it, so both must change together.
        g.RollTotalColors(1, c) = ContrastColor(DefaultGraphColour(c));
    }
    // 11. Roll pad and dice roll files.
    g.RYONOptions = 4;
    g.RollEntryMode = 1;
    g.RollPrintTemplate = "Roll# (Die1.Die2) Total";
    g.RollListColumns = 1;
    g.RollListDisplay = 31;
    g.RollListAutoScroll = 2;
    g.MainWindow.RecorderHeight = 26;
    g.MainWindow.RecorderWidth = 51;
    // 12. Rail stacks.
    for (int seat = 1; seat <= 8; ++seat)
        for (int slot = 1; slot <= 4; ++slot) g.RailStacks(seat, slot) = 100 + slot;
    // 13. Bankroll graph and Auto-Roll.
    g.LastBRGraphScale = Whole(1);
    g.LastBRGraphBaseScale = Whole(1);
    g.LastBRGraphTop = Whole(150);
    g.LastBRGraphAdjustType = 3;
    g.LastBRGraphThickness = 2;
    g.BRHistoryPos = 0;
    // The page height is asked for only when a printer is installed; without one GraphsPerPage
    // keeps its value. The height is rounded to a whole number first and the division then drops
    // the rest: 15000 gives 14300 / 4700 = 3 graphs.
    if (!ports().Printing().Printers().empty())
        g.GraphsPerPage = CLng(ports().Printing().Printer().ScaleHeight() - 700) / 4700;
    g.LastBRGraphStyle = 1;
    g.LastBRGraphGridLines = -1;
    g.LastBRGraphRefRolls1 = 174;
    g.LastBRGraphRefRolls2 = 349;
    g.LastBRGraphAverageRolls = 120;
    g.LastBRGraphShowAverage = -1;
    g.AutoRollDelay = Whole(1);
    g.LastBRGbackColor = 0;
    g.LastBRGplotColor = Rgb(0, 255, 0);
    g.LastRefColor1 = Rgb(255, 0, 0);
    g.LastRefColor2 = Rgb(255, 255, 0);
    g.LastRefColor3 = Rgb(0, 128, 128);
    g.LastRefColor4 = Rgb(128, 0, 128);
    // 14. Sessions statistics.
    g.SessionsInclude = 7;
    // 15. Script editor.
    g.EditorLines.assign(2, "");
    // The depth and band lists get the same two entries as EditorLines, so one index fits all
    // three.
    g.EditorLineDepth.assign(2, 0);
    g.EditorLineBand.assign(2, 0);
    g.AutoIndent = -1;
    g.HighlightScript = -1;
    g.ShowSyntaxLists = -1;
    g.FindDirection = 1;
}

// The place in the list is the bet number used all over the program, and entry 0 is blank so that
// no offset is needed. A name inserted in the middle would shift all the later ones away from
// their bets.
void SetBetNames() {
    static const char* const kNames[94] = {"",
                                           "Lay 4",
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
    GameState& g = gs();
    // Clearing up to 104 first leaves 0 and 94 to 100 empty, as neither loop below writes them.
    for (int bet = 0; bet <= 104; ++bet) g.BetNames(bet).clear();
    for (int bet = 1; bet <= 93; ++bet) g.BetNames(bet) = kNames[bet];
    // The four rail stacks take numbers 101 to 104, the same numbers RailStacks starts with.
    for (int slot = 1; slot <= 4; ++slot)
        g.BetNames(100 + slot) = "CheckStack #" + std::to_string(slot);
}

// Gives each seat and bet pair a running rank, starting at 1, in the order of the put calls below.
// Moving or adding a step therefore shifts the rank of everything after it.
void SetChipDrawOrder() {
    GameState& g = gs();
    // Pairs that no step ranks keep 0, for example bets 62, 91 and 92 at any seat.
    g.ChipDrawOrder.Fill(0);
    int rank = 0;
    // The first step alone uses 8 seats x 101 rows = 808 ranks, so the first line bet, 44 at seat
    // 1, gets 809. A pair put twice would keep its later rank.
    auto put = [&](int seat, int bet) { g.ChipDrawOrder(seat, bet) = ++rank; };
    using Seats = std::array<int, 8>;
    auto eachSeat = [&](int bet, const Seats& seats) {
        for (int seat : seats) put(seat, bet);
    };
    // 1. The rows 100 to 200 of every seat.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 100; bet <= 200; ++bet) put(seat, bet);
    // 2. The line bets.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet : {44, 43, 47, 46}) put(seat, bet);
    // 3. Big 6 and Big 8.
    for (int seat : {2, 1, 3, 4}) put(seat, 50);
    // Big 8 is ranked between the two halves of Big 6: seats 1 to 4 have their Big 6 before it,
    // seats 5 to 8 after it.
    for (int seat : {2, 1, 3, 4, 7, 8, 6, 5}) put(seat, 51);
    for (int seat : {7, 8, 6, 5}) put(seat, 50);
    // 4. The centre bets, each for its eight seats in the order of its row.
    struct Row {
        // The list only refers to its numbers, which live as long as the local array below. A Row
        // copied out of this function would be left without them.
        std::initializer_list<int> bets;
        Seats seats;
    };
    // Bets on one line share a seat order, and one bet goes round all eight seats before the next
    // begins: 90 for seats 1, 2, 3, 4, 8, 7, 6, 5, then 93 for the same seats.
    const Row rows[] = {
        {{90, 93, 58, 61, 84}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{63, 88}, {3, 4, 2, 1, 6, 5, 7, 8}},
        {{64}, {3, 4, 5, 6, 2, 1, 8, 7}},
        {{78, 75, 80, 77, 66, 69, 76, 73, 70, 74}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{82, 83, 81, 65, 67, 71, 68, 72, 79}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{89, 87}, {3, 4, 2, 1, 6, 5, 7, 8}},
        {{59, 57}, {3, 2, 4, 1, 5, 8, 6, 7}},
        {{60, 56}, {6, 7, 5, 8, 4, 1, 3, 2}},
        {{85}, {2, 3, 1, 4, 8, 5, 7, 6}},
        {{86, 55, 52}, {3, 2, 4, 1, 5, 8, 6, 7}},
        {{53, 54}, {6, 7, 5, 8, 4, 1, 3, 2}},
        {{48}, {2, 1, 3, 4, 7, 8, 6, 5}},
    };
    for (const Row& row : rows)
        for (int bet : row.bets) eachSeat(bet, row.seats);
    // 5. Field and Come.
    for (int seat = 1; seat <= 8; ++seat) {
        put(seat, 49);
        put(seat, 45);
    }
    // 6. The number blocks.
    auto block = [&](const std::array<int, 4>& s, int k) {
        // k from 0 to 5 stands for the numbers 4, 5, 6, 8, 9 and 10 and is added to the first bet
        // of each kind. With k = 2 the bets are 9 and 15 (Don't Come 6 and its odds), 3 (Lay 6),
        // 33 and 39 (Place and Buy 6), then 21 and 27 (Come 6 and its odds).
        for (int seat : s) {
            put(seat, 7 + k);
            put(seat, 13 + k);
        }
        for (int seat : s) put(seat, 1 + k);
        // The first two seats of the list get Place and Buy before the Come bets, the last two
        // after them. For the list 2, 1, 3, 4 that means seats 2 and 1 before, 3 and 4 after.
        for (int i = 0; i < 2; ++i) {
            put(s[i], 31 + k);
            put(s[i], 37 + k);
        }
        for (int seat : s) {
            put(seat, 19 + k);
            put(seat, 25 + k);
        }
        for (int i = 2; i < 4; ++i) {
            put(s[i], 31 + k);
            put(s[i], 37 + k);
        }
    };
    for (int k = 0; k <= 5; ++k) block({2, 1, 3, 4}, k);
    // Seats 5 to 8 run through the numbers backwards, from 10 down to 4, after seats 1 to 4 have
    // gone upwards.
    for (int k = 5; k >= 0; --k) block({7, 8, 6, 5}, k);
}

void SetDefaultsSecondRun() {
    GameState& g = gs();
    g.KeyInReturnBet = 31;
    g.KeyInReturnBet2 = 1;
    g.KeyInRowBet = 1;
    // Index 0 is not a seat. The loops over players start at 1, so this name is never counted as a
    // player.
    g.PlayerNames(0) = "House";
    SetBetNames();
    CallHook(hooks().SetSpot90Positions);
    SetBetPositions();
    SetChipDrawOrder();
}

void SetDefaultsThirdRun() {
    GameState& g = gs();
    // One of the layout numbers 94 to 98, which the game file reader turns into the ticks of the
    // status view menu.
    g.StatusBoxLayout = 95;
    g.StatusBoxSizeIndex = 2;
    g.MoveFormLeft = 90;
    g.MoveFormTop = 810;
    g.RYONFormLeft = 90;
    g.RYONFormTop = 810;
}

void SetDefaults() {
    SetDefaultsFirstRun();
    SetDefaultsSecondRun();
    SetDefaultsThirdRun();
}

}  // namespace kv
