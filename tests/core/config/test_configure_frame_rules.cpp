// The configuration window's rules that need no window: where a click on the tabs
// lands, the tabs' Alt letters, the closing's carry-over, and the window's messages and
// captions in the six languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "config/configure_captions.h"
#include "config/configure_closing.h"
#include "config/configure_messages.h"
#include "config/configure_tabs.h"
#include "config_fixture.h"
#include "state/players.h"
#include "ui/language.h"

namespace kv {
namespace {

using test::Cash;

// Tabs 120 wide and 23 high: back row 10..32, front row 33..56.
constexpr int kW = 120, kH = 23;

TEST(ConfigureFrameTabHit, EdgesOfRowsAndColumns) {
    struct Case {
        double x, y;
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

TEST(ConfigureFrameTabHit, NoTabsBeforeTheLayout) {
    EXPECT_EQ(ConfigureTabAt(100, 20, 0, kH, 0), -1);
    EXPECT_EQ(ConfigureTabAt(100, 20, kW, 0, 0), -1);
}

TEST(ConfigureFrameTabs, StoredTabOutsideTheTenOpensTheFirst) {
    EXPECT_EQ(ValidConfigureTab(-1), 0);
    EXPECT_EQ(ValidConfigureTab(10), 0);
    EXPECT_EQ(ValidConfigureTab(9), 9);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(ConfigureFrameTabs, AltLettersDifferInEveryLanguage) {
    for (int language = 0; language < 6; ++language) {
        std::set<std::string> letters;
        for (int tab = 0; tab < 10; ++tab) {
            const std::string letter = TabAltLetter(language, tab);
            ASSERT_FALSE(letter.empty()) << language << " " << tab;
            letters.insert(Lower(letter));
        }
        EXPECT_EQ(letters.size(), 10u) << "language " << language;
    }
}

TEST(ConfigureFrameTabs, AltLettersOfTheNames) {
    std::string english;
    for (int tab = 0; tab < 10; ++tab) english += TabAltLetter(0, tab);
    EXPECT_EQ(english, "DCoSMnBPrA");
    EXPECT_EQ(TabAltLetter(2, 0), "c");  // "Schecks/Würfel"
    EXPECT_EQ(TabAltLetter(2, 8), "h");  // "Wahrscheinlichkeit"
    EXPECT_EQ(TabAltLetter(4, 4), "e");  // "Çesitli"
    EXPECT_EQ(TabAltLetter(3, 0), "D");  // "Chèques/Dés": counted in letters, not bytes
    EXPECT_EQ(std::string(ConfigureTabCaption(3, 9).name), "Advantage");
    const TabNameParts parts = SplitTabName(2, 0);
    EXPECT_EQ(parts.before, "S");
    EXPECT_EQ(parts.after, "hecks/Würfel");
    EXPECT_EQ(std::string(ConfigureTabCaption(9, 1).name), "Colors");  // an unknown language is English
}

// Every tab's name and its Alt letter (with its position in the name) in the six
// languages: English, Spanish, German, French, Turkish, Italian.
struct TabInLanguage {
    const char* name;
    int position;
    const char* letter;
};

TEST(ConfigureFrameTabs, NamesAndAltLettersOfEveryTabInEveryLanguage) {
    const TabInLanguage table[10][6] = {
        {{"Checks/Dice", 8, "D"}, {"Cheques/Dados", 9, "D"}, {"Schecks/Würfel", 2, "c"},
         {"Chèques/Dés", 9, "D"}, {"Checks/Dice", 8, "D"}, {"Chèques/Dados", 9, "D"}},
        {{"Colors", 1, "C"}, {"Colores", 1, "C"}, {"Farben", 1, "F"},
         {"Couleurs", 1, "C"}, {"Colors", 1, "C"}, {"Colori", 1, "C"}},
        {{"Comps", 2, "o"}, {"Comps", 2, "o"}, {"Gratis", 1, "G"},
         {"Gratuit", 4, "t"}, {"Comps", 2, "o"}, {"Comps", 2, "o"}},
        {{"Sound", 1, "S"}, {"Sonar", 1, "S"}, {"Klingen", 1, "K"},
         {"Son", 1, "S"}, {"Sound", 1, "S"}, {"Suono", 2, "u"}},
        {{"Misc", 1, "M"}, {"Misc", 1, "M"}, {"Sonstiges", 1, "S"},
         {"Divers", 3, "v"}, {"Çesitli", 2, "e"}, {"Misc", 1, "M"}},
        {{"Bankroll", 3, "n"}, {"Bankroll", 1, "B"}, {"Gelder", 2, "e"},
         {"Financer", 1, "F"}, {"Bankroll", 3, "n"}, {"Bankroll", 1, "B"}},
        {{"Bets", 1, "B"}, {"Apuestas", 1, "A"}, {"Wetten", 1, "W"},
         {"Paris", 1, "P"}, {"Bets", 1, "B"}, {"Scommesse", 1, "S"}},
        {{"Payoffs", 1, "P"}, {"Pagos", 1, "P"}, {"Auszahlungen", 1, "A"},
         {"Gains", 1, "G"}, {"Payoffs", 1, "P"}, {"Pagare", 1, "P"}},
        {{"Probability", 2, "r"}, {"Probabilidad", 2, "r"}, {"Wahrscheinlichkeit", 3, "h"},
         {"Probabilité", 2, "r"}, {"Probability", 2, "r"}, {"Probabilità", 2, "r"}},
        {{"Advantage", 1, "A"}, {"Ventaja", 1, "V"}, {"Vorteil", 1, "V"},
         {"Advantage", 1, "A"}, {"Advantage", 1, "A"}, {"Vantaggio", 1, "V"}},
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

class ConfigureFrameClosingTest : public test::FreshGame {};

TEST_F(ConfigureFrameClosingTest, FieldStakeBasisOfTheWinningRows) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // (won, stake) of rows 1.. ; the rest win nothing
        int basis;
    };
    const Case cases[] = {
        {{{1, 2}, {2, 2}, {3, 2}}, 2},
        {{{1, 2}, {1, 3}}, 1},
        {{}, 0},
        {{{0, 0}, {1, 0}, {1, 4}}, 4},  // a winning row with stake 0 first is passed over
        {{{1, 4}, {1, 0}}, 1},          // but one after gives 1
    };
    for (const Case& c : cases) {
        GameState& g = gs();
        for (int row = 1; row <= 21; ++row) {
            g.FieldPayoffs(WonAmount, row) = Money();
            g.FieldPayoffs(StakeAmount, row) = Money::FromWhole(1);
        }
        int row = 1;
        for (const auto& [won, stake] : c.rows) {
            g.FieldPayoffs(WonAmount, row) = Money::FromWhole(won);
            g.FieldPayoffs(StakeAmount, row) = Money::FromWhole(stake);
            ++row;
        }
        CarryOverConfiguration(gs().NotifyFlags);
        EXPECT_EQ(g.Payoffs(StakeAmount, 49), Money::FromWhole(c.basis));
    }
}

TEST_F(ConfigureFrameClosingTest, MarksAtTheStartOfASessionOfAKeptGame) {
    GameState& g = gs();
    test::SeatPlayer(1, "Ann", 300);
    for (int column : {1, 19, 37}) {
        g.HighBankroll(column) = Cash(900);
        g.LowBankroll(column) = Cash(50);
    }
    g.RollEventCounts(18, 0) = 0;
    g.RollEventCounts(36, 0) = 120;
    CarryOverConfiguration(15);
    EXPECT_EQ(g.HighBankroll(1), Cash(300));
    EXPECT_EQ(g.LowBankroll(19), Cash(300));
    // The all-time marks are kept: they only stretch to the bankroll.
    EXPECT_EQ(g.HighBankroll(37), Cash(900));
    EXPECT_EQ(g.LowBankroll(37), Cash(50));
}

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

    g.RollEventCounts(18, 0) = 5;
    g.RollEventCounts(36, 0) = 5;
    g.Bankroll(2) = Cash(350);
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

TEST_F(ConfigureFrameClosingTest, EveryStackRebuiltTableDrawnOnceAndTheGameMarked) {
    GameState& g = gs();
    test::SeatPlayer(3, "Cy", 500);
    test::PutBet(3, 43, 10);
    test::PutBet(3, 31, 6);
    g.BetAmount(3, 101) = Cash(25);
    g.BetAmount(3, 150) = Cash(-5);  // a stack row that is not 0 counts
    std::vector<std::pair<int, int>> stacks;
    int draws = 0;
    hooks().DrawBetChips = [&stacks](int seat, int bet) { stacks.emplace_back(seat, bet); };
    hooks().DrawTable = [&draws] { ++draws; };
    g.GameChanged = 0;
    g.AutoBetsCompiled = -1;
    CarryOverConfiguration(9);
    EXPECT_EQ(stacks, (std::vector<std::pair<int, int>>{{3, 31}, {3, 43}, {3, 101}, {3, 150}}));
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(g.NotifyFlags, 9);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
}

TEST_F(ConfigureFrameClosingTest, AFailingStepLeavesTheLastStepsDone) {
    GameState& g = gs();
    test::SeatPlayer(1, "Ann", 100);
    test::PutBet(1, 43, 5);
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
    EXPECT_NE(LastErrorText().find("Form Configure Form_Unload"), std::string::npos);
}

// ---- Messages and captions

class ConfigureFrameMessagesTest : public test::FreshGame {};

constexpr int kNumbered[] = {1,  2,  4,  5,  6,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,  19,
                             20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36,
                             37, 38, 40, 42, 157, 158};

TEST_F(ConfigureFrameMessagesTest, EveryNumberHasATextInEveryLanguage) {
    GameState& g = gs();
    g.MsgText = "Fire";
    g.PlayerNames(1) = "Ann";
    g.ConfigurePlayer = 1;
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        for (int number : kNumbered) EXPECT_FALSE(GetConfigureMessage(number).empty()) << language << " " << number;
        for (int number : {8, 9, 10, 11, 19, 20, 25}) {
            const std::string text = GetConfigureMessage(number);
            EXPECT_EQ(text.back(), ' ') << "language " << language << " message " << number;
        }
        EXPECT_EQ(GetConfigureMessage(15).find('\n'), std::string::npos);
    }
}

TEST_F(ConfigureFrameMessagesTest, NumbersWithoutTextAndUnknownLanguages) {
    GameState& g = gs();
    g.MsgTitle = "kept";
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        for (int number : {0, 3, 7, 13, 32, 41, 43, 156, 159}) EXPECT_EQ(GetConfigureMessage(number), "");
    }
    g.Language = 6;
    for (int number : kNumbered) EXPECT_EQ(GetConfigureMessage(number), "");
    EXPECT_EQ(g.MsgTitle, "kept");
}

TEST_F(ConfigureFrameMessagesTest, SharedAndBorrowedTexts) {
    GameState& g = gs();
    g.MsgText = "Sharp Shooter";
    g.Language = kItalian;
    std::string italian;
    for (int number : {16, 18, 19, 20, 23, 27, 28}) italian += GetConfigureMessage(number);
    g.Language = kEnglish;
    std::string english;
    for (int number : {16, 18, 19, 20, 23, 27, 28}) english += GetConfigureMessage(number);
    EXPECT_EQ(italian, english);
    g.Language = kSpanish;
    EXPECT_EQ(GetConfigureMessage(9), GetConfigureMessage(8));
    EXPECT_EQ(GetConfigureMessage(11), GetConfigureMessage(10));
    for (int language : {kGerman, kFrench, kTurkish}) {
        g.Language = language;
        for (int number : {9, 10, 11}) EXPECT_EQ(GetConfigureMessage(number), GetConfigureMessage(8));
    }
    g.Language = kItalian;  // Italian has texts of its own for these
    EXPECT_NE(GetConfigureMessage(9), GetConfigureMessage(8));
    EXPECT_NE(GetConfigureMessage(22), "");
}

TEST_F(ConfigureFrameMessagesTest, InsertedValuesAndTitles) {
    GameState& g = gs();
    g.RngType = 3;
    g.MsgText = "Roll / hr";
    struct Case {
        int language, number;
        const char* text;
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
    g.MsgText = "4";
    g.Language = kTurkish;
    EXPECT_EQ(GetConfigureMessage(42), "Maalesef, RNG #4 su anda kullanilamiyor");
    g.MsgText = "Ride The Line";
    EXPECT_EQ(GetConfigureMessage(16).rfind("Ride The Line", 0), 0u);  // Turkish begins with it
    g.Language = kGerman;
    EXPECT_NE(GetConfigureMessage(17).find("Ride The Line-wetten"), std::string::npos);
    g.PlayerNames(2) = "Bo";
    g.ConfigurePlayer = 2;
    for (int language = 0; language < 6; ++language) {
        g.Language = language;
        g.MsgTitle.clear();
        EXPECT_NE(GetConfigureMessage(27).find("Bo"), std::string::npos);
        EXPECT_EQ(g.MsgTitle, "Bankroll");
    }
    g.Language = kEnglish;
    const std::string m26 = GetConfigureMessage(26);
    EXPECT_NE(m26.find("parameters.\r\rTo add"), std::string::npos);
}

TEST_F(ConfigureFrameMessagesTest, CaptionsByLanguage) {
    auto caption = [](int language, const char* control) { return ConfigureCaption(language, control); };
    EXPECT_EQ(caption(kEnglish, "frmConfigure"), "Configure");
    EXPECT_EQ(caption(kTurkish, "frmConfigure"), "Yapilandir");
    EXPECT_EQ(caption(kSpanish, "mnuHelp"), "Ayu&da");
    EXPECT_EQ(caption(kGerman, "optFontSize(2)"), "Groß");
    EXPECT_EQ(caption(kEnglish, "lblVolume"), "V\rO\rL\rU\rM\rE");
    EXPECT_EQ(caption(kSpanish, "lblVolume"), "V\rO\rL\rU\rM\rE\rN");
    EXPECT_EQ(caption(kEnglish, "lblOddsAllowed"), "Odds\rallowed");
    EXPECT_EQ(caption(kFrench, "lblOddsAllowed"), "");  // stays "Odds allowed:" on one line
    EXPECT_EQ(caption(kGerman, "lblDenominations"), "Werte überprüfen");
    EXPECT_EQ(caption(kGerman, "mnuSetSuperField"), "Setzen die Field-Auszahlungen auf");
    EXPECT_EQ(caption(kGerman, "mnuSFField"), "");  // the thirteen items stay English
    EXPECT_EQ(caption(kSpanish, "chkUseBig68"), "Usa apuestas \"Big 6/8\"");
    EXPECT_EQ(caption(kItalian, "chkUseBig68"), "Usa scommesse Big 6/8");
    EXPECT_EQ(caption(kSpanish, "mnuSFField"), "&Field con 2x en dos y doce");
    EXPECT_EQ(caption(kItalian, "mnuSFField"), "Field con 2x su due e dodici");
    EXPECT_EQ(caption(kSpanish, "lblDontBar"), "Don't Pass / Don't Come");
    EXPECT_EQ(caption(kItalian, "mnuOptionsColors"), caption(kItalian, "mnuOptions"));
    EXPECT_EQ(caption(kTurkish, "chkUseCentsSymbol"), "");
}

TEST_F(ConfigureFrameMessagesTest, TheSixListsInEveryLanguage) {
    const std::pair<ConfigureList, std::size_t> lists[] = {
        {ConfigureList::RollsPerTime, 6u},   {ConfigureList::OddsCalcMethod, 6u},
        {ConfigureList::RoundLayVig, 3u},    {ConfigureList::RoundBuyVig, 3u},
        {ConfigureList::BetNeededToShoot, 3u}, {ConfigureList::InfoTips, 5u}};
    for (int language = 0; language < 6; ++language) {
        for (const auto& [list, count] : lists) EXPECT_EQ(ConfigureListItems(language, list).size(), count);
    }
    EXPECT_EQ(ConfigureListItems(kGerman, ConfigureList::InfoTips), ConfigureListItems(kEnglish, ConfigureList::InfoTips));
    EXPECT_EQ(ConfigureListItems(kSpanish, ConfigureList::RollsPerTime)[2], "Rollos / seg");
    EXPECT_EQ(RollsPerTimeItemData(4), 60);
    EXPECT_EQ(RollsPerTimeItemData(2), 3600);
}

}  // namespace
}  // namespace kv
