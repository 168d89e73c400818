// The configuration window's rules that need no window: where a click on the tabs
// lands, the tabs' Alt letters, the closing's carry-over, and the window's messages and
// captions in the six languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <stdexcept>

#include "config/configure_captions.h"
#include "config/configure_closing.h"
#include "config/configure_messages.h"
#include "config/configure_tabs.h"
#include "config_fixture.h"
#include "ports/language.h"
#include "state/players.h"

namespace kv {
namespace {

using test::Cash;

// Tabs 120 wide and 23 high: back row 10..32, front row 33..56.
constexpr int kW = 120, kH = 23;

// The ten tabs stand in two rows of five, and the group holding the current tab is in front. With
// tab 0 current, x 259 in the back row is (259 - 19) / 120 = 2 columns in, so tab 5 + 2 = 7; one
// pixel to the left is still tab 6. Both edges of a row or column are tried, since an error of one
// pixel would show only there.
TEST(ConfigureFrameTabHit, EdgesOfRowsAndColumns) {
    struct Case {
        double x, y;
        // The current tab decides which group is in front, so the same point can give different
        // tabs; an expected tab of -1 means that the point hits none.
        int current, tab;
    };
    const Case cases[] = {
        // Rows: Y = 9 and Y = 2H + 11 are outside; H + 9 is the back row, H + 10 the front.
        {100, 9, 0, -1},
        {100, 2 * kH + 11, 0, -1},
        {100, 10, 0, 5},
        {100, kH + 9, 0, 5},
        {100, kH + 10, 0, 0},
        {100, 2 * kH + 10, 0, 0},
        // Columns of the back row start at 19 + k W; of the front row at 11 + k W.
        {19 + 2 * kW, 20, 0, 7},
        {19 + 2 * kW - 1, 20, 0, 6},
        {11 + 2 * kW, 40, 0, 2},
        {11 + 2 * kW - 1, 40, 0, 1},
        {11 + kW + kW - 1, 40, 0, 1},
        // The left edge and the right end.
        {10, 40, 0, -1},
        {11, 40, 0, 0},
        {11 + 5 * kW - 1, 40, 0, 4},
        {11 + 5 * kW, 40, 0, -1},
        {18, 20, 0, -1},
        {19, 20, 0, 5},
        // With a current tab of the second group the rows swap.
        {100, 20, 7, 0},
        {100, 40, 7, 5},
        {19 + 3 * kW, 20, 2, 8},
        {11 + 3 * kW, 40, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigureTabAt(c.x, c.y, kW, kH, c.current), c.tab)
            << "x " << c.x << " y " << c.y << " current " << c.current;
    }
}

// Columns begin at multiples of the width, so with a width or height of 0 no point can be assigned
// to a tab. The function must answer -1 instead of working with the zero.
TEST(ConfigureFrameTabHit, NoTabsBeforeTheLayout) {
    EXPECT_EQ(ConfigureTabAt(100, 20, 0, kH, 0), -1);
    EXPECT_EQ(ConfigureTabAt(100, 20, kW, 0, 0), -1);
}

// Both neighbours of the range 0 to 9 are tried, and 9 itself, which must be kept and not fall
// back to 0.
TEST(ConfigureFrameTabs, StoredTabOutsideTheTenOpensTheFirst) {
    EXPECT_EQ(ValidConfigureTab(-1), 0);
    EXPECT_EQ(ValidConfigureTab(10), 0);
    EXPECT_EQ(ValidConfigureTab(9), 9);
}

// Works byte by byte on its own copy of the string. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which the bytes of accented letters can have
// where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Ten letters go into a set, which drops duplicates, so a size of 10 proves that no two tabs of a
// language share a key. Two tabs with the same letter would leave 9.
TEST(ConfigureFrameTabs, AltLettersDifferInEveryLanguage) {
    for (int language = 0; language < 6; ++language) {
        std::set<std::string> letters;
        for (int tab = 0; tab < 10; ++tab) {
            const std::string letter = TabAltLetter(language, tab);
            // An empty letter would still count as one member of the set and could hide a tab
            // without a key, so it is ruled out before the insertion.
            ASSERT_FALSE(letter.empty()) << language << " " << tab;
            // Alt with a small or a capital letter is the same key, so "c" and "C" have to collide
            // in the set.
            letters.insert(Lower(letter));
        }
        EXPECT_EQ(letters.size(), 10u) << "language " << language;
    }
}

// The English letters are joined in tab order, so one comparison covers all ten: D from
// Checks/Dice, C from Colors, o from Comps and so on to A from Advantage. The other lines pick
// names whose letter is not the first one or which contain accented letters.
TEST(ConfigureFrameTabs, AltLettersOfTheNames) {
    std::string english;
    for (int tab = 0; tab < 10; ++tab) english += TabAltLetter(0, tab);
    EXPECT_EQ(english, "DCoSMnBPrA");
    EXPECT_EQ(TabAltLetter(2, 0), "c");  // "Schecks/Würfel"
    EXPECT_EQ(TabAltLetter(2, 8), "h");  // "Wahrscheinlichkeit"
    EXPECT_EQ(TabAltLetter(4, 4), "e");  // "Çesitli"
    EXPECT_EQ(TabAltLetter(3, 0), "D");  // "Chèques/Dés": counted in letters, not bytes
    EXPECT_EQ(std::string(ConfigureTabCaption(3, 9).name), "Advantage");
    // The name is cut around its Alt letter. In "Schecks/Würfel" that is the second letter, c,
    // which belongs to neither part: "S" stands before it and "hecks/Würfel" after it.
    const TabNameParts parts = SplitTabName(2, 0);
    EXPECT_EQ(parts.before, "S");
    EXPECT_EQ(parts.after, "hecks/Würfel");
    EXPECT_EQ(std::string(ConfigureTabCaption(9, 1).name),
              "Colors");  // an unknown language is English
}

// Every tab's name and its Alt letter (with its position in the name) in the six
// languages: English, Spanish, German, French, Turkish, Italian.
struct TabInLanguage {
    const char* name;
    // Counted from 1 and in letters. In "Chèques/Dés" the D is the ninth letter, although it is
    // the tenth byte in UTF-8, where è takes two.
    int position;
    // Spelled out beside the position, so a name and a position that no longer fit each other show
    // up as a wrong letter. It keeps the case it has in the name.
    const char* letter;
};

TEST(ConfigureFrameTabs, NamesAndAltLettersOfEveryTabInEveryLanguage) {
    // The first index is the tab number and the second the language number, so the order of the
    // rows and of the entries in them is part of the expectation. A new tab or language needs its
    // place here and in the loop bounds below.
    const TabInLanguage table[10][6] = {
        {{"Checks/Dice", 8, "D"},
         {"Cheques/Dados", 9, "D"},
         {"Schecks/Würfel", 2, "c"},
         {"Chèques/Dés", 9, "D"},
         {"Checks/Dice", 8, "D"},
         {"Chèques/Dados", 9, "D"}},
        {{"Colors", 1, "C"},
         {"Colores", 1, "C"},
         {"Farben", 1, "F"},
         {"Couleurs", 1, "C"},
         {"Colors", 1, "C"},
         {"Colori", 1, "C"}},
        {{"Comps", 2, "o"},
         {"Comps", 2, "o"},
         {"Gratis", 1, "G"},
         {"Gratuit", 4, "t"},
         {"Comps", 2, "o"},
         {"Comps", 2, "o"}},
        {{"Sound", 1, "S"},
         {"Sonar", 1, "S"},
         {"Klingen", 1, "K"},
         {"Son", 1, "S"},
         {"Sound", 1, "S"},
         {"Suono", 2, "u"}},
        {{"Misc", 1, "M"},
         {"Misc", 1, "M"},
         {"Sonstiges", 1, "S"},
         {"Divers", 3, "v"},
         {"Çesitli", 2, "e"},
         {"Misc", 1, "M"}},
        {{"Bankroll", 3, "n"},
         {"Bankroll", 1, "B"},
         {"Gelder", 2, "e"},
         {"Financer", 1, "F"},
         {"Bankroll", 3, "n"},
         {"Bankroll", 1, "B"}},
        {{"Bets", 1, "B"},
         {"Apuestas", 1, "A"},
         {"Wetten", 1, "W"},
         {"Paris", 1, "P"},
         {"Bets", 1, "B"},
         {"Scommesse", 1, "S"}},
        {{"Payoffs", 1, "P"},
         {"Pagos", 1, "P"},
         {"Auszahlungen", 1, "A"},
         {"Gains", 1, "G"},
         {"Payoffs", 1, "P"},
         {"Pagare", 1, "P"}},
        {{"Probability", 2, "r"},
         {"Probabilidad", 2, "r"},
         {"Wahrscheinlichkeit", 3, "h"},
         {"Probabilité", 2, "r"},
         {"Probability", 2, "r"},
         {"Probabilità", 2, "r"}},
        {{"Advantage", 1, "A"},
         {"Ventaja", 1, "V"},
         {"Vorteil", 1, "V"},
         {"Advantage", 1, "A"},
         {"Advantage", 1, "A"},
         {"Vantaggio", 1, "V"}},
    };
    for (int tab = 0; tab < 10; ++tab) {
        for (int language = 0; language < 6; ++language) {
            SCOPED_TRACE("tab " + std::to_string(tab) + " language " + std::to_string(language));
            const TabInLanguage& expected = table[tab][language];
            const TabCaption& caption = ConfigureTabCaption(language, tab);
            EXPECT_EQ(std::string(caption.name), expected.name);
            EXPECT_EQ(caption.altKeyPos, expected.position);
            EXPECT_EQ(TabAltLetter(language, tab), expected.letter);
        }
    }
}

// The closing reads and writes the shared game state and calls the hooks, so each test starts from
// the fresh game of this fixture and sets up just the seats, marks or payoffs it checks.
class ConfigureFrameClosingTest : public test::FreshGame {};

// `count` rows of the Field grid alike, then one more.
std::vector<std::pair<int, int>> FieldRows(int count, std::pair<int, int> each,
                                           std::pair<int, int> last) {
    // With a count of 20 the result has 21 rows, the full length of the Field grid, so the last
    // pair lands in row 21. That reaches the end of the grid without writing out the rows.
    std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(count), each);
    rows.push_back(last);
    return rows;
}

// The closing gives bet 49, the Field, one stake drawn from the rows of its payoff grid. Winning
// rows that share a stake pass it on, differing stakes give 1, and a grid without a winning row
// gives 0.
TEST_F(ConfigureFrameClosingTest, FieldStakeBasisOfTheWinningRows) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // (won, stake) of rows 1.. ; the rest win nothing
        int basis;
    };
    // Stakes 2, 2 and 2 agree and give 2, while 2 and 3 differ and give 1. The amounts won play no
    // part beyond being above zero: 1, 2 and 3 in the first case still give 2.
    const Case cases[] = {
        {{{1, 2}, {2, 2}, {3, 2}}, 2},
        {{{1, 2}, {1, 3}}, 1},
        {{}, 0},
        {{{0, 0}, {1, 0}, {1, 4}}, 4},  // a winning row with stake 0 first is passed over
        {{{1, 4}, {1, 0}}, 1},          // but one after gives 1
        // The last row counts too: alone, or differing from the 20 above it.
        {FieldRows(20, {0, 0}, {1, 3}), 3},
        {FieldRows(20, {1, 2}, {1, 3}), 1},
        {FieldRows(20, {1, 2}, {1, 2}), 2},
    };
    for (const Case& c : cases) {
        GameState& g = gs();
        // All 21 rows are reset for each case, so nothing is left from the one before. The losing
        // rows get stake 1, not 0: if they were counted, the first case would come out as 1
        // instead of 2.
        for (int row = 1; row <= 21; ++row) {
            g.FieldPayoffs(WonAmount, row) = Money();
            g.FieldPayoffs(StakeAmount, row) = Money::FromWhole(1);
        }
        // Grid rows are numbered from 1, while the pairs of a case come in plain order; the
        // longest cases have 21 pairs and just fill the grid.
        int row = 1;
        for (const auto& [won, stake] : c.rows) {
            g.FieldPayoffs(WonAmount, row) = Money::FromWhole(won);
            g.FieldPayoffs(StakeAmount, row) = Money::FromWhole(stake);
            ++row;
        }
        // The closing stores its argument in NotifyFlags, so passing the value already there
        // leaves the flags unchanged while the basis is tested.
        CarryOverConfiguration(gs().NotifyFlags);
        EXPECT_EQ(g.Payoffs(StakeAmount, 49), Money::FromWhole(c.basis));
    }
}

// Each seat has three pairs of marks, 18 columns apart: 1, 19 and 37 for seat 1. At the start of a
// session in a game that has been played before, the first two pairs begin again at the bankroll,
// while the third pair is kept.
TEST_F(ConfigureFrameClosingTest, MarksAtTheStartOfASessionOfAKeptGame) {
    GameState& g = gs();
    test::SeatPlayer(1, "Ann", 300);
    for (int column : {1, 19, 37}) {
        // The marks 900 and 50 lie on either side of the bankroll of 300, so a mark that starts
        // again reads 300 and a mark that is kept still reads its old value.
        g.HighBankroll(column) = Cash(900);
        g.LowBankroll(column) = Cash(50);
    }
    // The two counts choose the case: none under 18 means that the session has no roll yet, and
    // 120 under 36 means that the game has had some. With both at 0 the all-time marks would start
    // again as well.
    g.RollEventCounts(18, 0) = 0;
    g.RollEventCounts(36, 0) = 120;
    CarryOverConfiguration(15);
    EXPECT_EQ(g.HighBankroll(1), Cash(300));
    EXPECT_EQ(g.LowBankroll(19), Cash(300));
    // The all-time marks are kept: they only stretch to the bankroll.
    EXPECT_EQ(g.HighBankroll(37), Cash(900));
    EXPECT_EQ(g.LowBankroll(37), Cash(50));
}

// Three closings run on one seat and each builds on the marks the last one left. First everything
// starts again at 300, then the marks stretch to a changed bankroll, and finally a bankroll equal
// to a mark must move nothing.
TEST_F(ConfigureFrameClosingTest, MarksOfANewGameAndDuringASession) {
    GameState& g = gs();
    test::SeatPlayer(2, "Bo", 300);
    for (int column : {2, 20, 38}) {
        g.HighBankroll(column) = Cash(900);
        g.LowBankroll(column) = Cash(50);
    }
    CarryOverConfiguration(15);  // no roll in this game yet: every mark starts again
    EXPECT_EQ(g.HighBankroll(38), Cash(300));
    EXPECT_EQ(g.LowBankroll(38), Cash(300));

    // With both counts above zero no mark starts again; from here on the closing may only widen
    // the range between low and high.
    g.RollEventCounts(18, 0) = 5;
    g.RollEventCounts(36, 0) = 5;
    g.Bankroll(2) = Cash(350);
    // This mark is placed below the new bankroll by hand. With 350 the high marks rise from 300 to
    // 350, the low mark here stays at 200, and the low mark in column 2 stays at 300, since 350 is
    // not below it.
    g.LowBankroll(20) = Cash(200);
    CarryOverConfiguration(15);
    EXPECT_EQ(g.HighBankroll(2), Cash(350));
    EXPECT_EQ(g.HighBankroll(20), Cash(350));
    EXPECT_EQ(g.LowBankroll(20), Cash(200));
    EXPECT_EQ(g.LowBankroll(2), Cash(300));
    g.Bankroll(2) = Cash(300);  // equal to a mark: unchanged
    CarryOverConfiguration(15);
    EXPECT_EQ(g.LowBankroll(2), Cash(300));
    EXPECT_EQ(g.HighBankroll(2), Cash(350));
}

// The closing goes through the seats in order and, within a seat, through rows 1 to 93 and 100 to
// 199, and redraws the stack of each row that is not 0. The table follows once, however many
// stacks there were.
TEST_F(ConfigureFrameClosingTest, EveryStackRebuiltTableDrawnOnceAndTheGameMarked) {
    GameState& g = gs();
    test::SeatPlayer(3, "Cy", 500);
    test::PutBet(3, 43, 10);
    test::PutBet(3, 31, 6);
    // Bet 43 was placed before bet 31, yet 31 is expected first below: the order drawn is the
    // order of the rows, not that in which the bets were made.
    g.BetAmount(3, 101) = Cash(25);
    g.BetAmount(3, 150) = Cash(-5);  // a stack row that is not 0 counts
    // The ends of both ranges, at the last seat.
    test::SeatPlayer(8, "Di", 500);
    // Rows 1 and 93 are the ends of the layout bets, 100 and 199 the ends of the check stacks. A
    // loop that stops one row or one seat early would lose one of these four.
    for (int bet : {1, 93, 100, 199}) g.BetAmount(8, bet) = Cash(5);
    std::vector<std::pair<int, int>> stacks;
    int draws = 0;
    // The hooks hold references to locals of this test, so the recording works only while the test
    // body runs, which is when the closing is called.
    hooks().DrawBetChips = [&stacks](int seat, int bet) { stacks.emplace_back(seat, bet); };
    hooks().DrawTable = [&draws] { ++draws; };
    // Both flags start opposite to what the closing has to leave, -1 for GameChanged and 0 for
    // AutoBetsCompiled. Otherwise a closing that did not touch them would pass.
    g.GameChanged = 0;
    g.AutoBetsCompiled = -1;
    CarryOverConfiguration(9);
    EXPECT_EQ(stacks,
              (std::vector<std::pair<int, int>>{
                  {3, 31}, {3, 43}, {3, 101}, {3, 150}, {8, 1}, {8, 93}, {8, 100}, {8, 199}}));
    // Eight stacks were rebuilt, but the table must be drawn a single time and not once per stack.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(g.NotifyFlags, 9);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
}

// An exception from a hook must not leave CarryOverConfiguration, or the test itself would fail on
// it. It is recorded in the last error text, and the steps after the stacks still run: the table,
// the notice flags and the two game flags.
TEST_F(ConfigureFrameClosingTest, AFailingStepLeavesTheLastStepsDone) {
    GameState& g = gs();
    test::SeatPlayer(1, "Ann", 100);
    test::PutBet(1, 43, 5);
    // A plain standard exception is thrown here, while the next test throws a RunTimeError, so the
    // closing has to catch both kinds.
    hooks().DrawBetChips = [](int, int) { throw std::runtime_error("no sprites"); };
    int draws = 0;
    hooks().DrawTable = [&draws] { ++draws; };
    g.GameChanged = 0;
    g.AutoBetsCompiled = -1;
    CarryOverConfiguration(3);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(g.NotifyFlags, 3);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    EXPECT_EQ(g.GameChanged, -1);
    // The text is searched, not compared whole, so only the name of the place is pinned and the
    // rest of the wording may change.
    EXPECT_NE(LastErrorText().find("Form Configure Form_Unload"), std::string::npos);
}

// A stack that fails to draw is recorded, and every stack after it, of the same seat and
// of the next seats, is still drawn before the later steps run.
TEST_F(ConfigureFrameClosingTest, AFailingStackLeavesTheOtherStacksDrawn) {
    GameState& g = gs();
    test::SeatPlayer(1, "Ann", 100);
    test::SeatPlayer(2, "Bob", 100);
    test::PutBet(1, 31, 5);
    test::PutBet(1, 43, 5);
    // The rows are chosen so that something follows the failing stack in each direction: bet 43 in
    // the same range, row 120 in the second range of the same seat, and bet 43 at the next seat.
    g.BetAmount(1, 120) = Cash(10);
    test::PutBet(2, 43, 5);
    std::vector<std::pair<int, int>> stacks;
    hooks().DrawBetChips = [&stacks](int seat, int bet) {
        // The throw comes before the recording, so the failed stack is missing from the list and
        // what remains shows which stacks were drawn after it.
        if (seat == 1 && bet == 31) throw RunTimeError(ErrorNumber::OutOfMemory);
        stacks.emplace_back(seat, bet);
    };
    int draws = 0;
    hooks().DrawTable = [&draws] { ++draws; };
    CarryOverConfiguration(0);
    EXPECT_EQ(stacks, (std::vector<std::pair<int, int>>{{1, 43}, {1, 120}, {2, 43}}));
    // The failure does not suppress the table, and it does not cause a second drawing either.
    EXPECT_EQ(draws, 1);
    EXPECT_NE(LastErrorText().find("occurred at: Form Configure Form_Unload"), std::string::npos);
}

// Closing runs over all eight seats: every seat's marks follow its own bankroll, in the
// current hand, the current session and all sessions.
TEST_F(ConfigureFrameClosingTest, EverySeatsMarksFollowItsBankroll) {
    GameState& g = gs();
    // Both counts are above zero, so no mark may simply start again. Each one has to reach the
    // bankroll by being stretched, which is the path tested here.
    g.RollEventCounts(18, 0) = 4;
    g.RollEventCounts(36, 0) = 4;
    for (int seat = 1; seat <= 8; ++seat) {
        test::SeatPlayer(seat, "P" + std::to_string(seat), 100 * seat);
        for (int column : {seat, seat + 18, seat + 36}) {
            // The marks start the wrong way round: 50 is below the smallest bankroll of 100 and
            // 5000 above the largest of 800. So each high mark has to rise and each low mark has
            // to fall, at every seat.
            g.HighBankroll(column) = Cash(50);
            g.LowBankroll(column) = Cash(5000);
        }
    }
    CarryOverConfiguration(0);
    for (int seat = 1; seat <= 8; ++seat) {
        // For seat 3 the columns are 3, 21 and 39, and all six marks there must read 300. A column
        // taken from a neighbouring seat would show another multiple of 100.
        for (int column : {seat, seat + 18, seat + 36}) {
            SCOPED_TRACE("seat " + std::to_string(seat) + " column " + std::to_string(column));
            EXPECT_EQ(g.HighBankroll(column), Cash(100 * seat));
            EXPECT_EQ(g.LowBankroll(column), Cash(100 * seat));
        }
    }
}

// The first and last bet of the layout and the first and last check-stack row are all
// stacked again, for the first and the last seat.
TEST_F(ConfigureFrameClosingTest, StacksAtTheEndsOfTheRowsAreDrawnAgain) {
    GameState& g = gs();
    // The two outer seats are enough to show that the loop over the seats begins at 1 and runs
    // through 8.
    for (int seat : {1, 8}) {
        test::SeatPlayer(seat, "P" + std::to_string(seat), 500);
        for (int row : {1, 93, 100, 199}) g.BetAmount(seat, row) = Cash(5);
    }
    std::vector<std::pair<int, int>> stacks;
    hooks().DrawBetChips = [&stacks](int seat, int bet) { stacks.emplace_back(seat, bet); };
    CarryOverConfiguration(0);
    // The order counts as well as the content: the four rows of seat 1 come first, ascending, and
    // then the same four of seat 8.
    EXPECT_EQ(stacks,
              (std::vector<std::pair<int, int>>{
                  {1, 1}, {1, 93}, {1, 100}, {1, 199}, {8, 1}, {8, 93}, {8, 100}, {8, 199}}));
}

// The stick calls take the clips of the voice chosen on the Sound page.
TEST_F(ConfigureFrameClosingTest, TheStickCallsTakeTheVoiceNowChosen) {
    GameState& g = gs();
    // Entry 0 is not a voice: it holds "2", the number of names after it, so a voice number can be
    // used directly as the index and voice 2 is "Joe".
    g.StickPersonVoices = {"2", "Mary", "Joe"};
    g.StickPersonVoice = 2;
    CarryOverConfiguration(0);
    // The file name is the program folder, the voice's name, the number of the call in two digits
    // and the ending, so call 1 becomes Joe01.stk. The leading zero matters; call 18 shows the
    // form without one.
    EXPECT_EQ(g.StickCallFiles(1), g.ProgramFolder + "Joe01.stk");
    EXPECT_EQ(g.StickCallFiles(18), g.ProgramFolder + "Joe18.stk");
    g.StickPersonVoice = 0;  // "< none >"
    // The first closing filled the files with Joe's clips, so this second one also proves that old
    // names are cleared when no voice is chosen, not just left as they were.
    CarryOverConfiguration(0);
    EXPECT_EQ(g.StickCallFiles(1), "");
}

// ---- Messages and captions

class ConfigureFrameMessagesTest : public test::FreshGame {};

// The message numbers that have a text. One test requires a text for each of them in all six
// languages, another requires none for an unknown language. A new message needs its number here to
// be covered by either.
constexpr int kNumbered[] = {1,  2,  4,  5,  6,  8,  9,  10, 11, 12, 14,  15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,  28, 29,
                             30, 31, 33, 34, 35, 36, 37, 38, 40, 42, 157, 158};

TEST_F(ConfigureFrameMessagesTest, EveryNumberHasATextInEveryLanguage) {
    GameState& g = gs();
    // The values that some messages insert are set first: MsgText for a bet's name, and
    // ConfigurePlayer with PlayerNames for the player.
    g.MsgText = "Fire";
    g.PlayerNames(1) = "Ann";
    g.ConfigurePlayer = 1;
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        for (int number : kNumbered)
            EXPECT_FALSE(GetConfigureMessage(number).empty()) << language << " " << number;
        // These texts end in the middle of a sentence, with the value still to follow, as in "the
        // maximum bet is ". Without the space at the end the value would run into the last word,
        // and translations lose it easily.
        for (int number : {8, 9, 10, 11, 19, 20, 25}) {
            const std::string text = GetConfigureMessage(number);
            EXPECT_EQ(text.back(), ' ') << "language " << language << " message " << number;
        }
        EXPECT_EQ(GetConfigureMessage(15).find('\n'), std::string::npos);
    }
}

// Every message in English with its inserted value, and the texts and titles the other
// languages give, as the window's table of messages has them. MsgText holds "<v>", the
// Fire bet is "Fire", the Bankroll page shows "Ann" and the generator in use is 7.
TEST_F(ConfigureFrameMessagesTest, EveryMessageAndTitleInEveryLanguage) {
    GameState& g = gs();
    g.PlayerNames(3) = "Ann";
    g.ConfigurePlayer = 3;
    // Message 40 takes its number from here, whereas message 42 takes its number from MsgText.
    // With 7 here and "<v>" there, a mix-up of the two sources shows at once.
    g.RngType = 7;
    // Line breaks in the messages are single carriage returns. It is a std::string because two
    // plain literals cannot be joined with +; each sum below needs one string object in it to
    // work.
    const std::string cr = "\r";
    // The table serves twice: for the English texts, compared character for character, and further
    // down as the list of numbers whose titles are checked in each language. A message missing
    // here would escape both checks.
    const std::pair<int, std::string> english[] = {
        {1, "Percentage Dice"},
        {2, "Free Form Dice"},
        {4, "Check values must be greater than zero."},
        {5,
         "Checks must be listed in ascending order with the lowest value check in the leftmost "
         "position."},
        {6, "All checks must be wholly divisible by the smallest check."},
        {8, "The minimum bet cannot be less than the smallest check denomination of "},
        {9, "The minimum bet must be a multiple of the smallest check denomination, such as "},
        {10, "The minimum prop bet cannot be less than the smallest check denomination of "},
        {11,
         "The minimum prop bet must be a multiple of the smallest check denomination, such as "},
        {12, "The maximum bet must be greater than or equal to the minimum bet."},
        {14, "The payoff on <v> must be positive."},
        {15, "The payoffs on <v> must be positive."},
        {16, "Any loss on the <v> bet cannot exceed the amount wagered."},
        {17, "At least one of the <v> bet payoffs must be positive."},
        {18, "The max Fire bet cannot be less than the minimum prop bet."},
        {19, "Based on the selected payoffs, the maximum <v> bet is "},
        {20, "This is less than the minimum prop bet and must be adjusted." + cr + cr +
                 "Please do one or more of the following:" + cr + cr +
                 "-- lower the minimum prop bet" + cr + "-- raise the maximum prob bet payoff" +
                 cr + "-- raise the maximum bet, or" + cr +
                 "-- raise the individual payoff(s) on "},
        {21, "Work On Come-out Roll"},
        {22, "You've changed the house standard for bets that work on the come-out roll." + cr +
                 cr +
                 "New players will be initialized to the new house standard when they buy-in, but "
                 "players "
                 "who are already present will retain their personal settings unless you change "
                 "them on the "
                 "Auto-play screen (at any time) or here now." +
                 cr + cr +
                 "Would you like to make any of the present players' settings match the new house "
                 "standard now?"},
        {23, "Would you like to make <v>'s settings match the house standard?"},
        {24, "The simulated roll rate must be greater than zero."},
        {25, "The maximum simulated <v> rate is "},
        {26, "You need to add one or more players before you can set bankroll parameters." + cr +
                 cr + "To add a player return to the main table and click on the Players menu."},
        {27, "You can't uncheck this box because Ann currently has a negative bankroll." + cr + cr +
                 "Some options:" + cr + cr + " -- Win some more money" + cr +
                 " -- Withdraw some money from the ATM" + cr + " -- Start a new session"},
        {28, "You can't uncheck this box because Ann's current bets exceed current bankroll." + cr +
                 cr + "Some options:" + cr + cr + " -- Reduce the amount of current bets" + cr +
                 " -- Win some more money" + cr + " -- Withdraw some money from the ATM" + cr +
                 " -- Start a new session"},
        {29,
         "There are currently one or more special prop bets which will be removed if you continue "
         "with this "
         "operation." +
             cr + cr + "Would you like to continue?"},
        {30,
         "You can't uncheck special prop bets now because there are currently one or more wagers "
         "on <v> which "
         "is a contract bet and can't be removed it until it resolves."},
        {31,
         "You're not allowed to change this setting at this time because one or more players "
         "doesn't have "
         "enough bankroll remaining to pay the added up-front vig that would be required." +
             cr + cr + "This can be remedied by doing one or more of the following:" + cr + cr +
             " -- Make a withdrawal from the ATM" + cr + " -- Reduce the amount on current bets" +
             cr + " -- Check \"Allow negative bankroll\""},
        {33,
         "These probabilities have not been saved." + cr + cr + "Do you want to save them now?"},
        {34, "untitled"},
        {35, "Open Probability File"},
        {36, "An error has occurred which prevents printing."},
        {37, "Do you want to restore all checks to their original Kestrova values?"},
        {38, "Do you want to restore all payoffs to their original Kestrova values?"},
        {40, "RNG #7 has now been seeded."},
        {42, "Unfortunately, RNG #<v> is currently unavailable."},
        {157, "Active"},
        {158, "Inactive"},
    };
    g.Language = kEnglish;
    for (const auto& [number, text] : english) {
        // MsgText is set anew before each call and compared after it, because a message may read
        // the inserted value but must not change it. The caller's text has to survive.
        g.MsgText = "<v>";
        EXPECT_EQ(GetConfigureMessage(number), text) << "message " << number;
        EXPECT_EQ(g.MsgText, "<v>") << "message " << number;
    }
    // The texts given in all six languages: English, Spanish, German, French, Turkish, Italian.
    struct Texts {
        int number;
        // The index is the language number, so the order is the same as in the other tables:
        // English, Spanish, German, French, Turkish, Italian. The same type holds texts and
        // titles.
        std::array<const char*, 6> text;
    };
    const Texts texts[] = {
        {1,
         {"Percentage Dice", "Porcentaje Dados", "Prozent Würfel", "Pourcentage Dés", "Yüzde Zar",
          "Dadi Percentuali"}},
        {2,
         {"Free Form Dice", "Forma Libre Dados", "Freiform-Würfel", "Forme Libre Dés",
          "Serbest Form Zar", "Dadi Forma Libera"}},
        {21,
         {"Work On Come-out Roll", "Trabajar en el rodillo de Come-out",
          "Arbeiten Sie an der Come-out-Rolle", "Travailler sur le Rouleau de Come-out",
          "Come-out Rulo Çalismasi", "Lavorando sul Vieni-Fuori Rotolo"}},
        {34, {"untitled", "sin título", "ohne titel", "sans titre", "basliksiz", "senza titolo"}},
        {35,
         {"Open Probability File", "Abrir Archivo de Probabilidad",
          "Öffnen Wahrscheinlichkeits Datei", "Fichier de Probabilité Ouvert",
          "Olasilik Dosyasini Aç", "Apri File Probabilità"}},
        {157, {"Active", "Activo", "Aktiv", "Actif", "Aktif", "Attivo"}},
        {158, {"Inactive", "Inactivo", "Inaktiv", "Inactif", "Etkisiz", "Non attivo"}},
        {24,
         {"The simulated roll rate must be greater than zero.",
          "La velocidad de rollo simulada debe ser mayor que cero.",
          "Die simulierte Rollrate muss größer als Null sein.",
          "Le taux de roulement simulé doit être supérieur à zéro.",
          "Simüle edilmis yuvarlanma hizi sifirdan büyük olmalidir.",
          "Il tasso di rotazione simulata deve essere maggiore di zero."}},
        {25,
         {"The maximum simulated <v> rate is ", "La tasa máxima de <v> simulada es de ",
          "Die maximale simulierte <v> Rate beträgt ", "Le taux maximal simulé <v> est de ",
          "Simüle edilen maksimum <v> orani ", "Il massimo simulato <v> il tasso è "}},
        {40,
         {"RNG #7 has now been seeded.", "RNG #7 ahora ha sido sembrado.",
          "RNG #7 wurde jetzt ausgesät.", "Le RNG n ° 7 a maintenant été semé.",
          "RNG #7 simdi ekilmistir.", "L'RNG #7 è stato ora seminato."}},
        {42,
         {"Unfortunately, RNG #<v> is currently unavailable.",
          "Desafortunadamente, RNG #<v> no está disponible actualmente.",
          "Leider ist RNG #<v> derzeit nicht verfügbar.",
          "Malheureusement, RNG #<v> est actuellement indisponible.",
          "Maalesef, RNG #<v> su anda kullanilamiyor",
          "Sfortunatamente, RNG #<v> non è al momento disponibile."}},
    };
    // The titles the messages set; every other number leaves MsgTitle as it was.
    const Texts titles[] = {
        {26,
         {"Missing Players", "Jugadores Desaparecidos", "Fehlende Spieler", "Joueurs Manquants",
          "Kayip Oyuncular", "Giocatori Mancanti"}},
        {27, {"Bankroll", "Bankroll", "Bankroll", "Bankroll", "Bankroll", "Bankroll"}},
        {28, {"Bankroll", "Bankroll", "Bankroll", "Bankroll", "Bankroll", "Bankroll"}},
        {29,
         {"Remove Bets", "Eliminar Apuestas", "Wetten Entfernen", "Supprimer les Paris",
          "Bahisleri Kaldir", "Rimuovi le Scommesse"}},
        {30,
         {"Remove Bets", "Eliminar Apuestas", "Wetten Entfernen", "Supprimer les Paris",
          "Bahisleri Kaldir", "Rimuovi le Scommesse"}},
        {33,
         {"Save Probabilities?", "¿Guardar Probabilidades?", "Wahrscheinlichkeiten Speichern?",
          "Enregistrer probabilités?", "Olasiliklari Koru?", "Salvare Probabilità?"}},
        {37,
         {"Restore Default Denominations", "Restaurar Denominaciones Predeterminadas",
          "Standardwerte Wiederherstellen", "Restaurer Dénominations par Défaut",
          "Varsayilan Isaretleri Geri Yükle", "Ripristina Denominazioni Predefinite"}},
        {38,
         {"Restore Default Payoffs", "Restaurar Pagos Predeterminados",
          "Standardauszahlungen Wiederherstellen", "Restaurer Paiements par Défaut",
          "Varsayilan Ödemeleri Geri Yükle", "Ripristina Pagamenti Predefiniti"}},
        {40,
         {"Random Number Generator", "Generador de Números Aleatorios", "Zufallszahlengenerator",
          "Générateur de Nombres Aléatoires", "Rasgele Numara Üreticisi",
          "Generatore di Numeri Casuali"}},
        {42,
         {"Random Number Generator", "Generador de Números Aleatorios", "Zufallszahlengenerator",
          "Générateur de Nombres Aléatoires", "Rasgele Numara Üreticisi",
          "Generatore di Numeri Casuali"}},
    };
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        for (const Texts& t : texts) {
            // The inserted value is a marker that appears in no text by itself, so its place in a
            // translation is plain to see and a translation that drops it fails.
            g.MsgText = "<v>";
            EXPECT_EQ(GetConfigureMessage(t.number), t.text[static_cast<std::size_t>(language)])
                << "message " << t.number << " in language " << language;
        }
        for (const auto& [number, text] : english) {
            g.MsgText = "<v>";
            // The marker shows whether a message touched the title at all. Without it, a title
            // left by the message before could pass for one set by this call.
            g.MsgTitle = "before";
            // Called only for its effect on MsgTitle; the text it returns is checked elsewhere.
            GetConfigureMessage(number);
            // The marker is also what is expected unless the table of titles lists the number. So
            // the loop fails both when a title is missing and when a message sets one that it
            // should leave alone.
            const char* title = "before";
            for (const Texts& t : titles)
                if (t.number == number) title = t.text[static_cast<std::size_t>(language)];
            EXPECT_EQ(g.MsgTitle, title) << "message " << number << " in language " << language;
        }
    }
    // Italian gives the English text of these; French and Turkish open 28 with 27's first
    // sentence; Turkish puts the inserted value first in 14 to 17 and 23.
    for (int number : {16, 18, 19, 20, 23, 27, 28}) {
        g.MsgText = "<v>";
        g.Language = kItalian;
        // Kept as a string before the language changes, since the text depends on the language in
        // force at the moment of the call.
        const std::string italian = GetConfigureMessage(number);
        g.Language = kEnglish;
        EXPECT_EQ(italian, GetConfigureMessage(number)) << number;
    }
    for (int language : {kFrench, kTurkish}) {
        g.Language = language;
        // The first sentence ends at the first carriage return. Message 28 has to open with it,
        // followed by a blank line, and still differ from message 27 as a whole, so that its list
        // of options is not simply the other one's.
        const std::string first =
            GetConfigureMessage(27).substr(0, GetConfigureMessage(27).find('\r'));
        EXPECT_EQ(GetConfigureMessage(28).rfind(first + "\r\r", 0), 0u) << language;
        EXPECT_NE(GetConfigureMessage(28), GetConfigureMessage(27)) << language;
    }
    g.Language = kTurkish;
    for (int number : {14, 15, 16, 17, 23}) {
        g.MsgText = "<v>";
        // Position 0 in rfind limits the search to the start of the text, so this holds only if
        // the inserted value comes first.
        EXPECT_EQ(GetConfigureMessage(number).rfind("<v>", 0), 0u) << number;
    }
    g.Language = kGerman;
    g.MsgText = "<v>";
    // German joins the inserted value to its noun with a hyphen, so the marker stands inside a
    // compound word. Searching for that piece checks the join without pinning the rest of the
    // sentence.
    EXPECT_NE(
        GetConfigureMessage(16).find("<v>-wette kann den gesetzten betrag nicht überschreiten."),
        std::string::npos);
    EXPECT_NE(GetConfigureMessage(17).find("<v>-wetten muss positiv sein."), std::string::npos);
}

// A number without a text gives an empty string in each language and leaves the title alone. An
// unknown language does the same for messages, unlike the tab names and captions, which turn to
// English.
TEST_F(ConfigureFrameMessagesTest, NumbersWithoutTextAndUnknownLanguages) {
    GameState& g = gs();
    g.MsgTitle = "kept";
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        // The numbers are gaps within the list (3, 7, 13, 32, 41) and neighbours of its ends: 0
        // before the first, 43 and 156 on both sides of the jump to 157, and 159 after the last.
        for (int number : {0, 3, 7, 13, 32, 41, 43, 156, 159})
            EXPECT_EQ(GetConfigureMessage(number), "");
    }
    // The languages are numbered 0 to 5, so 6 is the first number outside them.
    g.Language = 6;
    for (int number : kNumbered) EXPECT_EQ(GetConfigureMessage(number), "");
    EXPECT_EQ(g.MsgTitle, "kept");
}

TEST_F(ConfigureFrameMessagesTest, SharedAndBorrowedTexts) {
    GameState& g = gs();
    g.MsgText = "Sharp Shooter";
    g.Language = kItalian;
    std::string italian;
    // The seven texts are joined in the same order for both languages, so one comparison covers
    // them all. A change to either text alone would break it.
    for (int number : {16, 18, 19, 20, 23, 27, 28}) italian += GetConfigureMessage(number);
    g.Language = kEnglish;
    std::string english;
    for (int number : {16, 18, 19, 20, 23, 27, 28}) english += GetConfigureMessage(number);
    EXPECT_EQ(italian, english);
    g.Language = kSpanish;
    // Spanish has one text for both rules on a minimum, that it may not be below the smallest
    // check and that it must be a multiple of it: 8 and 9 for bets, 10 and 11 for prop bets.
    EXPECT_EQ(GetConfigureMessage(9), GetConfigureMessage(8));
    EXPECT_EQ(GetConfigureMessage(11), GetConfigureMessage(10));
    // These three languages go further and use a single text for 8 to 11, so bets and prop bets
    // read alike as well.
    for (int language : {kGerman, kFrench, kTurkish}) {
        g.Language = language;
        for (int number : {9, 10, 11})
            EXPECT_EQ(GetConfigureMessage(number), GetConfigureMessage(8));
    }
    g.Language = kItalian;  // Italian has texts of its own for these
    EXPECT_NE(GetConfigureMessage(9), GetConfigureMessage(8));
    EXPECT_NE(GetConfigureMessage(22), "");
}

// The same functions as above, with values as they occur in play instead of a marker. It covers
// where an inserted value comes from, which messages set a title, and whose name the bankroll
// messages show.
TEST_F(ConfigureFrameMessagesTest, InsertedValuesAndTitles) {
    GameState& g = gs();
    g.RngType = 3;
    g.MsgText = "Roll / hr";
    struct Case {
        int language, number;
        const char* text;
        // Null stands for a message that sets no title; the text placed in MsgTitle before the
        // call must then still be there.
        const char* title;
    };
    const Case cases[] = {
        {kEnglish, 40, "RNG #3 has now been seeded.", "Random Number Generator"},
        {kGerman, 40, "RNG #3 wurde jetzt ausgesät.", "Zufallszahlengenerator"},
        {kFrench, 40, "Le RNG n ° 3 a maintenant été semé.", "Générateur de Nombres Aléatoires"},
        {kEnglish, 25, "The maximum simulated Roll / hr rate is ", nullptr},
        {kSpanish, 24, "La velocidad de rollo simulada debe ser mayor que cero.", nullptr},
        {kItalian, 157, "Attivo", nullptr},
        {kTurkish, 158, "Etkisiz", nullptr},
    };
    for (const Case& c : cases) {
        g.Language = c.language;
        g.MsgTitle = "before";
        EXPECT_EQ(GetConfigureMessage(c.number), c.text);
        EXPECT_EQ(g.MsgTitle, c.title != nullptr ? c.title : "before");
    }
    // RngType is still 3, but the message has to read 4: it names the generator that cannot be
    // used, given in MsgText, not the one in use.
    g.MsgText = "4";
    g.Language = kTurkish;
    EXPECT_EQ(GetConfigureMessage(42), "Maalesef, RNG #4 su anda kullanilamiyor");
    g.MsgText = "Ride The Line";
    EXPECT_EQ(GetConfigureMessage(16).rfind("Ride The Line", 0), 0u);  // Turkish begins with it
    g.Language = kGerman;
    EXPECT_NE(GetConfigureMessage(17).find("Ride The Line-wetten"), std::string::npos);
    // Messages 27 and 28 name the player shown, whichever seat 1 to 8 it is, in every
    // language; a seat number outside them names nobody.
    const char* names[9] = {"", "Zak", "Quy", "Xia", "Yves", "Wen", "Vik", "Uma", "Tove"};
    // Entry 0 is an empty filler, so the seat number is the index. The names must be neither part
    // of one another nor of a message in any language, because the search below finds them
    // anywhere in a text.
    for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat) = names[seat];
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        for (int number : {27, 28}) {
            for (int seat = 1; seat <= 8; ++seat) {
                SCOPED_TRACE("language " + std::to_string(language) + " message " +
                             std::to_string(number) + " seat " + std::to_string(seat));
                g.ConfigurePlayer = seat;
                const std::string text = GetConfigureMessage(number);
                EXPECT_NE(text.find(names[seat]), std::string::npos);
                // Finding the right name is not enough: a message that listed all the players
                // would pass that. So the seven others must be absent too.
                for (int other = 1; other <= 8; ++other) {
                    if (other != seat) {
                        EXPECT_EQ(text.find(names[other]), std::string::npos) << names[other];
                    }
                }
            }
            // The numbers on both sides of the eight seats, and a negative one. The message must
            // still come back without an exception.
            for (int seat : {-1, 0, 9}) {
                SCOPED_TRACE("language " + std::to_string(language) + " seat " +
                             std::to_string(seat));
                g.ConfigurePlayer = seat;
                // Declared outside the macro, since the assignment happens inside the statement
                // that the macro guards and the text is needed after it.
                std::string text;
                EXPECT_NO_THROW(text = GetConfigureMessage(number));
                for (int other = 1; other <= 8; ++other)
                    EXPECT_EQ(text.find(names[other]), std::string::npos);
            }
        }
    }
    g.PlayerNames(2) = "Bo";
    g.ConfigurePlayer = 2;
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        // Cleared in each round, so that the title has to be set again in each language and cannot
        // be left over from the one before.
        g.MsgTitle.clear();
        EXPECT_NE(GetConfigureMessage(27).find("Bo"), std::string::npos);
        EXPECT_EQ(g.MsgTitle, "Bankroll");
    }
    g.Language = kEnglish;
    const std::string m26 = GetConfigureMessage(26);
    // Two carriage returns in a row make the blank line between the paragraphs, with no line feed
    // among them.
    EXPECT_NE(m26.find("parameters.\r\rTo add"), std::string::npos);
}

// Every caption the captions routine sets, by control, in English, Spanish, German,
// French, Turkish and Italian. nullptr: the language sets none, so the design's English
// caption stays; kOwn: Spanish and Italian put a text of their own there.
constexpr const char* kOwn = "(own text)";
struct CaptionRow {
    // The control's name, with the index in parentheses where several controls share a name, as in
    // optFontSize(0). The lookup takes exactly this spelling.
    const char* control;
    // Indexed by language number. An entry may be a caption to match exactly, kOwn for any text
    // that is not empty, or null for no caption at all.
    std::array<const char*, 6> text;
};
// For controls that no language sets. Listing them is an expectation too: a caption that appears
// for one of them fails the test.
constexpr std::array<const char*, 6> kNone = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Only entries 1 and 5, Spanish and Italian, hold a text; the four nulls demand that English,
// German, French and Turkish set nothing.
constexpr std::array<const char*, 6> kSpanishItalianOwn = {nullptr, kOwn,    nullptr,
                                                           nullptr, nullptr, kOwn};
// The same with German added, in entry 2.
constexpr std::array<const char*, 6> kSpanishGermanItalianOwn = {nullptr, kOwn,    kOwn,
                                                                 nullptr, nullptr, kOwn};

// The table has to name each control that any language gives a caption, because the test below
// rejects a caption whose control is not listed. A new caption therefore needs a row here, even if
// its wording is left open with kOwn.
const CaptionRow kCaptionRows[] = {
    // Every language.
    {"frmConfigure",
     {"Configure", "Configurar", "Konfigurieren", "Configurer", "Yapilandir", "Configurazione"}},
    {"mnuFile", {"&File", "&Archivo", "&Datei", "&Fichier", "&Dosya", "&File"}},
    {"mnuNew", {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"}},
    {"mnuOpen",
     {"&Open ...", "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "&Açik ...", "&Aperto ..."}},
    {"mnuSave", {"&Save", "&Guardar", "&Sparen", "&Enregistrer", "&Kayit etmek", "&Salvare"}},
    {"mnuSaveAs",
     {"Save &As ...", "Guardar &como ...", "Speichern &Als ...", "Enregistrer sous ...",
      "&Farkli kaydet ...", "Salva &come ..."}},
    {"mnuPrint", {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
    {"mnuPrintAdvPay", {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
    {"mnuOptions", {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
    {"mnuHelp", {"&Help", "Ayu&da", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
    {"optFontSize(0)", {"Small", "Pequeño", "Klein", "Petit", "Küçük", "Piccolo"}},
    {"optFontSize(1)", {"Medium", "Medio", "Mittel", "Moyen", "Orta", "Medio"}},
    {"optFontSize(2)", {"Large", "Grande", "Groß", "Grande", "Büyük", "Grande"}},
    // English's two labels, and the composed texts.
    {"lblOddsAllowed",
     {"Odds\rallowed", "Odds\rpermitidas", nullptr, nullptr, nullptr, "Odds\rconsentito"}},
    {"lblVolume",
     {"V\rO\rL\rU\rM\rE", "V\rO\rL\rU\rM\rE\rN", nullptr, nullptr, nullptr, "V\rO\rL\rU\rM\rE"}},
    {"lblDontBar",
     {nullptr, "Don't Pass / Don't Come", nullptr, nullptr, nullptr, "Don't Pass / Don't Come"}},
    {"lblField", {nullptr, "Field", nullptr, nullptr, nullptr, "Field"}},
    {"lblDie1", {nullptr, "Dado 1", nullptr, nullptr, nullptr, "Dado 1"}},
    {"lblDie2", {nullptr, "Dado 2", nullptr, nullptr, nullptr, "Dado 2"}},
    {"cmdYes", {nullptr, "Sí", nullptr, nullptr, nullptr, "Sì"}},
    {"cmdWorkingYes", {nullptr, "Sí", nullptr, nullptr, nullptr, "Sì"}},
    {"cmdNo", {nullptr, "No", nullptr, nullptr, nullptr, "No"}},
    {"cmdWorkingNo", {nullptr, "No", nullptr, nullptr, nullptr, "No"}},
    {"chkAllowPutBets",
     {nullptr, "Permitir apuestas \"Put\"", nullptr, nullptr, nullptr,
      "Consenti scommesse \"Put\""}},
    {"chkUseBig68",
     {nullptr, "Usa apuestas \"Big 6/8\"", nullptr, nullptr, nullptr, "Usa scommesse Big 6/8"}},
    {"chkUseMidwayBet",
     {nullptr, "Usa apuesta \"Midway\"", nullptr, nullptr, nullptr, "Usa scommessa Midway"}},
    {"chkUseFireBet",
     {nullptr, "Usa apuesta \"Fire\"", nullptr, nullptr, nullptr, "Usa scommessa Fire"}},
    {"mnuSetSuperField",
     {nullptr, "&Establecer los pagos de Field a", "Setzen die Field-Auszahlungen auf", nullptr,
      nullptr, "&Imposta i pagamenti Field su"}},
    {"mnuSFField",
     {nullptr, "&Field con 2x en dos y doce", nullptr, nullptr, nullptr,
      "Field con 2x su due e dodici"}},
    {"mnuSFPass", {nullptr, "&Pass Line", nullptr, nullptr, nullptr, "&Pass Line"}},
    // The other menu items of the Field submenu keep their English bet names and keys.
    {"mnuSFDontPass",
     {nullptr, "&Don't Pass (bar 12)", nullptr, nullptr, nullptr, "&Don't Pass (bar 12)"}},
    {"mnuSFPlace6", {nullptr, "Place &6", nullptr, nullptr, nullptr, "Place &6"}},
    {"mnuSFPlaceLose8",
     {nullptr, "Place to &Lose 8", nullptr, nullptr, nullptr, "Place to &Lose 8"}},
    {"mnuSFBuy10",
     {nullptr, "Buy &10 (5% vig)", nullptr, nullptr, nullptr, "Buy &10 (5% vigorish)"}},
    {"mnuSFLay4",
     {nullptr, "Lay &4 (5% vig solo en ganar)", nullptr, nullptr, nullptr,
      "Lay &4 (5% di vigorish solo su vittoria)"}},
    {"mnuSFHard8", {nullptr, "H&ard 8", nullptr, nullptr, nullptr, "H&ard 8"}},
    {"mnuSFHorn", {nullptr, "&Horn", nullptr, nullptr, nullptr, "&Horn"}},
    {"mnuSFWorld", {nullptr, "&World", nullptr, nullptr, nullptr, "&World"}},
    {"mnuSFHop13", {nullptr, "H&op 13", nullptr, nullptr, nullptr, "H&op 13"}},
    {"mnuSFMidway", {nullptr, "&Midway", nullptr, nullptr, nullptr, "&Midway"}},
    {"mnuSFCrapless",
     {nullptr, "&Crapless Craps Pass Line", nullptr, nullptr, nullptr,
      "&Crapless Craps Pass Line"}},
    // The three other Options menus read as mnuOptions wherever they are set.
    {"mnuOptionsPayoffs", {nullptr, "&Opciones", "&Optionen", nullptr, nullptr, "&Opzioni"}},
    {"mnuOptionsAdvantage", {nullptr, "&Opciones", "&Optionen", nullptr, nullptr, "&Opzioni"}},
    {"mnuOptionsColors", {nullptr, "&Opciones", "&Optionen", nullptr, nullptr, "&Opzioni"}},
    // The quoted plain translations.
    {"lblDenominations", {nullptr, kOwn, "Werte überprüfen", nullptr, nullptr, kOwn}},
    {"cmdAxisOK", {nullptr, "Aceptar", nullptr, nullptr, nullptr, "Acc&ettare"}},
    {"cmdAxisCancel", {nullptr, "Cancelar", nullptr, nullptr, nullptr, "Ann&ulla"}},
    {"cmdAddSub(0)", {nullptr, "Retirar", nullptr, nullptr, nullptr, "Prelevare"}},
    {"cmdAddSub(1)", {nullptr, "Depositar", nullptr, nullptr, nullptr, "Depositare"}},
    {"chkUseCentsSymbol",
     {nullptr, "Utilice el símbolo ¢ para cheques <1", nullptr, nullptr, nullptr,
      "Utilizzare il simbolo ¢ per chèques <1"}},
    // The menus Spanish, German and Italian put in their own words.
    {"mnuRestoreDefaultPayoffs", kSpanishGermanItalianOwn},
    {"mnuAxes", kSpanishGermanItalianOwn},
    {"mnuRestoreDefaultDenoms", kSpanishGermanItalianOwn},
    {"mnuIncludeZeroOutcomes", kSpanishGermanItalianOwn},
    {"mnuShowMiscData", kSpanishGermanItalianOwn},
    {"mnuSetTableTraditionalGreen", kSpanishGermanItalianOwn},
    {"mnuSetTableBurgundy", kSpanishGermanItalianOwn},
    {"mnuSetTableHotChocolate", kSpanishGermanItalianOwn},
    {"mnuSetTableOak", kSpanishGermanItalianOwn},
    {"mnuSetTableSunrise", kSpanishGermanItalianOwn},
    {"mnuSetTableBlueVelvet", kSpanishGermanItalianOwn},
    {"mnuSetTableBlueJeans", kSpanishGermanItalianOwn},
    {"mnuSetTableBlackLight", kSpanishGermanItalianOwn},
    // The page controls Spanish and Italian translate.
    {"chkAutoArrangeChips", kSpanishItalianOwn},
    {"lblDiceAction", kSpanishItalianOwn},
    {"optDiceAction(0)", kSpanishItalianOwn},
    {"optDiceAction(1)", kSpanishItalianOwn},
    {"optDiceAction(2)", kSpanishItalianOwn},
    {"lblSimRollRate", kSpanishItalianOwn},
    {"frameSpotlight", kSpanishItalianOwn},
    {"optSpotlight(0)", kSpanishItalianOwn},
    {"optSpotlight(1)", kSpanishItalianOwn},
    {"optSpotlight(2)", kSpanishItalianOwn},
    {"optSpotlight(3)", kSpanishItalianOwn},
    {"optTableColors(0)", kSpanishItalianOwn},
    {"optTableColors(1)", kSpanishItalianOwn},
    {"optTableColors(2)", kSpanishItalianOwn},
    {"optTableColors(3)", kSpanishItalianOwn},
    {"optTableColors(4)", kSpanishItalianOwn},
    {"optTableColors(5)", kSpanishItalianOwn},
    {"optTableColors(6)", kSpanishItalianOwn},
    {"optTableColors(7)", kSpanishItalianOwn},
    {"optTableColors(8)", kSpanishItalianOwn},
    {"optTableColors(9)", kSpanishItalianOwn},
    {"optTableColors(10)", kSpanishItalianOwn},
    {"optTableColors(11)", kSpanishItalianOwn},
    {"optTableColors(12)", kSpanishItalianOwn},
    {"optTableColors(48)", kSpanishItalianOwn},
    {"lblComps", kSpanishItalianOwn},
    {"cmdSelectAll", kSpanishItalianOwn},
    {"cmdDefault", kSpanishItalianOwn},
    {"lblFigureComps", kSpanishItalianOwn},
    {"optBaseComps(0)", kSpanishItalianOwn},
    {"optBaseComps(1)", kSpanishItalianOwn},
    {"optBaseComps(2)", kSpanishItalianOwn},
    {"chkCompsUseTrueProbs", kSpanishItalianOwn},
    {"lblCompRate", kSpanishItalianOwn},
    {"cmdTestStickPerson", kSpanishItalianOwn},
    {"cmdTestDice", kSpanishItalianOwn},
    {"cmdTestChecks", kSpanishItalianOwn},
    {"cmdTestWin", kSpanishItalianOwn},
    {"chkAutoBetSounds", kSpanishItalianOwn},
    {"chkDisableAllSound", kSpanishItalianOwn},
    {"lblNotices", kSpanishItalianOwn},
    {"chkNotify(0)", kSpanishItalianOwn},
    {"chkNotify(1)", kSpanishItalianOwn},
    {"chkNotify(2)", kSpanishItalianOwn},
    {"chkNotify(3)", kSpanishItalianOwn},
    {"chkNotify(4)", kSpanishItalianOwn},
    {"lblBasicFontSize", kSpanishItalianOwn},
    {"lblRNG", kSpanishItalianOwn},
    {"optSeedRNG(0)", kSpanishItalianOwn},
    {"optSeedRNG(1)", kSpanishItalianOwn},
    {"cmdSeedRNG", kSpanishItalianOwn},
    {"chkReSeed", kSpanishItalianOwn},
    {"lblEnteredSeed", kSpanishItalianOwn},
    {"chkColorPrint", kSpanishItalianOwn},
    {"chkSnapMouse", kSpanishItalianOwn},
    {"lblAmountInv", kSpanishItalianOwn},
    {"lblCurrentBR", kSpanishItalianOwn},
    {"lblATM", kSpanishItalianOwn},
    {"chkAllowNegBankroll", kSpanishItalianOwn},
    {"lblForEvery", kSpanishItalianOwn},
    {"optBankrollInitType(0)", kSpanishItalianOwn},
    {"optBankrollInitType(1)", kSpanishItalianOwn},
    {"optBankrollInitType(2)", kSpanishItalianOwn},
    {"lblLimitsTitle", kSpanishItalianOwn},
    {"lblMinBet", kSpanishItalianOwn},
    {"lblMaxBet", kSpanishItalianOwn},
    {"lblMinPropBet", kSpanishItalianOwn},
    {"lblMaxPropBet", kSpanishItalianOwn},
    {"lblMaxOddsBet", kSpanishItalianOwn},
    {"lbl4and10", kSpanishItalianOwn},
    {"lbl5and9", kSpanishItalianOwn},
    {"lbl6and8", kSpanishItalianOwn},
    {"lblOddsCalcMethod", kSpanishItalianOwn},
    {"lblWorkingOnComeout", kSpanishItalianOwn},
    {"cmdWorkingSelectAll", kSpanishItalianOwn},
    {"cmdWorkingDefault", kSpanishItalianOwn},
    {"lblVigorish", kSpanishItalianOwn},
    {"lblLayBets", kSpanishItalianOwn},
    {"lblBuyBets", kSpanishItalianOwn},
    {"optLayVig(0)", kSpanishItalianOwn},
    {"optLayVig(1)", kSpanishItalianOwn},
    {"optBuyVig(0)", kSpanishItalianOwn},
    {"optBuyVig(1)", kSpanishItalianOwn},
    {"chkReturnAbandonedBets", kSpanishItalianOwn},
    {"chkUseSpecialPropBets", kSpanishItalianOwn},
    {"lblBet", kSpanishItalianOwn},
    {"lblBetPayoff", kSpanishItalianOwn},
    {"lblFieldPayoff", kSpanishItalianOwn},
    {"optProbability(0)", kSpanishItalianOwn},
    {"optProbability(1)", kSpanishItalianOwn},
    {"optProbability(2)", kSpanishItalianOwn},
    {"optProbability(3)", kSpanishItalianOwn},
    {"cmdUnLock", kSpanishItalianOwn},
    {"lblSE1", kSpanishItalianOwn},
    {"lblSE2", kSpanishItalianOwn},
    {"optDie1Axis(0)", kSpanishItalianOwn},
    {"optDie1Axis(1)", kSpanishItalianOwn},
    {"optDie1Axis(2)", kSpanishItalianOwn},
    {"optDie2Axis(0)", kSpanishItalianOwn},
    {"optDie2Axis(1)", kSpanishItalianOwn},
    {"optDie2Axis(2)", kSpanishItalianOwn},
    {"lblAdvTitle(0)", kSpanishItalianOwn},
    {"lblAdvTitle(6)", kSpanishItalianOwn},
    // English in every language, or written by their page while the window is open.
    {"optTableColors(13)", kNone},
    {"optTableColors(30)", kNone},
    {"optTableColors(47)", kNone},
    {"lblPct", kNone},
    {"lblMax", kNone},
    {"lblMin", kNone},
    {"lblInfoTips", kNone},
    {"Label4", kNone},
    {"Label23", kNone},
    {"Label24", kNone},
    {"optBarDont(0)", kNone},
    {"optBarDont(1)", kNone},
    {"Label17", kNone},
    {"Label18", kNone},
    {"lblMaxFireBet", kNone},
    {"Label42", kNone},
    {"Label45", kNone},
    {"lblRGB", kNone},
    {"lblLastSeed", kNone},
    {"lblWonLost", kNone},
    {"lblInvestedBankroll", kNone},
    {"lblNet", kNone},
    {"lblCurrentBankroll", kNone},
    {"lblPrbFileName", kNone},
    {"cmdProbabilityActive", kNone},
    {"lblPercentageDice", kNone},
    {"lblAdvTitle(1)", kNone},
    {"lblAdvTitle(5)", kNone},
};

// The check runs both ways. Each row of the table is looked up by its control, which finds wrong
// or missing captions; then each caption the language sets is looked for in the table, which finds
// those that were not expected.
TEST_F(ConfigureFrameMessagesTest, EveryCaptionInEveryLanguage) {
    for (int language = 0; language < 6; ++language) {
        const std::vector<ControlCaption> set = ConfigureCaptions(language);
        std::set<std::string> named;
        for (const CaptionRow& row : kCaptionRows) {
            named.insert(row.control);
            const char* expected = row.text[static_cast<std::size_t>(language)];
            const std::string shown = ConfigureCaption(language, row.control);
            const std::string where =
                std::string(row.control) + " in language " + std::to_string(language);
            // Null has to be sorted out first, as a string cannot be compared with a null pointer.
            // The next test compares addresses, not letters: it works because the rows use kOwn
            // itself, and the same words typed into a row need not match it.
            if (expected == nullptr)
                EXPECT_EQ(shown, "") << where;
            else if (expected == kOwn)
                EXPECT_FALSE(shown.empty()) << where;
            else
                EXPECT_EQ(shown, expected) << where;
        }
        // Nothing is set beyond the table: German, French and Turkish leave every other
        // page control English.
        for (const ControlCaption& c : set)
            EXPECT_TRUE(named.count(c.control) == 1) << c.control << " in language " << language;
    }
    // A language number outside the six (a damaged game file) gives the English texts.
    for (int language : {-1, 6, 7}) {
        // Numbers on both sides of the valid range. The result must equal the English column, so a
        // control without an English caption still gives an empty string here.
        SCOPED_TRACE("language " + std::to_string(language));
        for (const CaptionRow& row : kCaptionRows) {
            const char* english = row.text[0];
            EXPECT_EQ(ConfigureCaption(language, row.control), english != nullptr ? english : "")
                << row.control;
        }
    }
}

// The six lists, every item in English, Spanish and Italian (German, French and Turkish
// get the English items), and the roll-rate units' item data.
TEST_F(ConfigureFrameMessagesTest, EveryItemOfTheSixListsInEveryLanguage) {
    struct ListItems {
        ConfigureList list;
        // Three columns are enough for six languages, since German, French and Turkish show the
        // English items. The order of the items counts, because an item is known by its position
        // in the list.
        std::vector<const char*> en, es, it;
    };
    const ListItems lists[] = {
        {ConfigureList::RollsPerTime,
         {"Roll / hr", "Roll / min", "Roll / sec", "Hrs / roll", "Mins / roll", "Secs / roll"},
         {"Rollos / hr", "Rollos / min", "Rollos / seg", "Hrs / rollo", "Mins / rollo",
          "Segs / rollo"},
         {"Rotoli / ora", "Rotoli / min", "Rotoli / sec", "Ore / rotolo", "Min / rotolo",
          "Sec / rotolo"}},
        {ConfigureList::OddsCalcMethod,
         {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push", "X Flat w/ Color Push",
          "X Flat - Single Odds", "Flat - Single Odds X"},
         {"Automático", "X plana - sin empujar", "X plana con empuje menor",
          "X plana con empuje de color", "X plana - 1 vez odds", "Plana - 1 vez odds X"},
         {"Automatico", "X piatto - nessuna spinta", "X piatto con spinta minore",
          "X piatto - con spinta di colore", "X piatto - singole odds", "Plana - singole odds X"}},
        {ConfigureList::RoundLayVig,
         {"Rounded normally", "Rounded down", "Rounded up"},
         {"Redondeado normal", "Redondeado abajo", "Redondeado arriba"},
         {"Arrotondare normalmente", "Arrotondare per difetto", "Arrotondare per eccesso"}},
        {ConfigureList::RoundBuyVig,
         {"Rounded normally", "Rounded down", "Rounded up"},
         {"Redondeado normal", "Redondeado abajo", "Redondeado arriba"},
         {"Arrotondare normalmente", "Arrotondare per difetto", "Arrotondare per eccesso"}},
        {ConfigureList::BetNeededToShoot,
         {"No bets required to shoot", "Line bet required to shoot", "Any bet required to shoot"},
         {"No se requieren apuestas para tirar", "Apuesta de línea necesaria para tirar",
          "Cualquier apuesta necesaria para tirar"},
         {"Non sono richieste scommesse per tirare", "Scommessa di linea richiesta per tirare",
          "Qualsiasi scommessa richiesta per tirare"}},
        {ConfigureList::InfoTips,
         {"Don't show any info", "Show amounts only", "Show names only",
          "Show names and amounts only", "Show all info"},
         {"No mostrar ninguna información", "Mostrar solo cantidades", "Mostrar solo nombres",
          "Mostrar solo nombres y cantidades", "Mostrar toda la información"},
         {"Non mostrare alcuna informazione", "Mostra solo importi", "Mostra solo nomi",
          "Mostra solo nomi e importi", "Mostra tutte le informazioni"}},
    };
    // Turns the pointers into strings, so that the comparison below goes by the letters and not by
    // addresses.
    auto texts = [](const std::vector<const char*>& items) {
        return std::vector<std::string>(items.begin(), items.end());
    };
    for (const ListItems& l : lists) {
        const std::vector<std::string> english = texts(l.en);
        // Placed by language number: the English list stands at 0, 2, 3 and 4, the Spanish one at
        // 1 and the Italian one at 5.
        const std::vector<std::string> byLanguage[6] = {english, texts(l.es), english,
                                                        english, english,     texts(l.it)};
        for (int language = 0; language < 6; ++language)
            EXPECT_EQ(ConfigureListItems(language, l.list), byLanguage[language])
                << "list " << static_cast<int>(l.list) << " in language " << language;
    }
    // The number of the item's time units in an hour, the same for rolls per unit and units per
    // roll. Two rolls a minute make 2 * 60 = 120 an hour, and 30 seconds a roll make 3600 / 30 =
    // 120 as well. The order has to follow that of the RollsPerTime items.
    const int data[6] = {1, 60, 3600, 1, 60, 3600};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(RollsPerTimeItemData(i), data[i]) << i;
}

}  // namespace
}  // namespace kv
