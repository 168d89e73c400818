/*
 * Checks the texts written on the craps table before anything is drawn: their wording, place,
 * size, colour and turn. Each test sets payoffs, options or table angle in the shared game state
 * behind gs(), calls a function that returns labels, marks or a number, and compares the result
 * with values written out by hand. The lists are compared in drawing order, so a label in the
 * wrong place in the sequence fails as much as a wrong text. Failures inside the drawing code are
 * looked for in LastErrorText, while the smaller helpers are expected to throw. The last tests
 * cover the check positions that many labels are placed from, and a colour scheme.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/table_colours.h"
#include "state_fixture.h"
#include "table/bet_positions.h"
#include "table/layout_texts.h"
#include "table/table_view.h"

namespace kv {
namespace {

// Starts each test from a fresh game with the check positions filled in, because the proposition
// payoff texts take their places from ChipSpotX and ChipSpotY.
class LayoutTexts : public test::FreshGame {
public:
    // The base class resets the game first, and the positions are computed afterwards from that
    // state. A test that changes UseBig68 later has to call SetSpot90Positions again before it
    // reads spot 90.
    void SetUp() override {
        FreshGame::SetUp();
        SetSpot90Positions();
        SetBetPositions();
    }
    // Field rows are dice combinations ordered by total: row 1 is 1-1, rows 3 and 4 are 1-3 and
    // 2-2, rows 5 and 6 make the 5, rows 7 to 9 the 6, rows 18 and 19 the 10, and row 21 is 6-6. A
    // negative amount won makes the row a losing one. Column 2 keeps what it had.
    static void SetFieldRow(int row, double won, double stake) {
        gs().FieldPayoffs(1, row) = Money::FromDouble(won);
        gs().FieldPayoffs(3, row) = Money::FromDouble(stake);
    }
    static std::vector<std::pair<std::string, std::pair<double, double>>> Texts(
        const std::vector<FieldMark>& marks) {
        std::vector<std::pair<std::string, std::pair<double, double>>> out;
        for (const FieldMark& m : marks) {
            out.push_back({m.ring ? "(ring)" : m.text, {m.x, m.y}});
        }
        return out;
    }
};

TEST_F(LayoutTexts, PayoffTextsFromThePayoffs) {
    EXPECT_EQ(PayoffText(Money::FromWhole(30), Money::FromWhole(-1), Money::FromWhole(1)),
              "30 to 1");
    // A second amount of 0 selects the "for" wording, in which the stake is counted into the
    // payout: 30 won plus 1 staked reads 31 for 1. With -1 the amount won stands alone, as in 30
    // to 1.
    EXPECT_EQ(PayoffText(Money::FromWhole(30), Money::FromWhole(0), Money::FromWhole(1)),
              "31 for 1");
    EXPECT_EQ(PayoffText(Money::FromDouble(7.5), Money::FromWhole(-1), Money::FromWhole(1)),
              "7.5 to 1");
    EXPECT_EQ(PayoffText(Money::FromWhole(9), Money::FromWhole(-1), Money::FromWhole(5)), "9 to 5");
    EXPECT_EQ(PayoffText(Money::FromWhole(0), Money::FromWhole(-1), Money::FromWhole(1)), "0 to 1");
    EXPECT_EQ(PayoffText(Money::FromDouble(-0.0625), Money::FromWhole(-1), Money::FromWhole(12345)),
              "-0.0625 to 12345");
    // The "for" wording has to add the stake to the largest Money there is, so the sum overflows
    // and the error reaches the caller.
    EXPECT_THROW(PayoffText(Money::Max(), Money(), Money::FromWhole(1)), RunTimeError);
}

TEST_F(LayoutTexts, EscapementAddsTheOffsetAndReducesOnceAbove360) {
    struct Case {
        int angle, offset, escapement;
    };
    // The result is in tenths of a degree. 300 + 90 = 390 is above 360 and drops to 30, giving
    // 300, while 270 + 90 is exactly 360 and stays, giving 3600.
    for (const Case c :
         {Case{0, 90, 900}, Case{0, 270, 2700}, Case{0, 13, 130}, Case{300, 90, 300},
          Case{300, 270, 2100}, Case{300, 13, 3130}, Case{300, 315, 2550}, Case{270, 90, 3600}}) {
        SetTableAngle(c.angle);
        EXPECT_EQ(LabelEscapement(c.offset), c.escapement) << c.angle << "+" << c.offset;
    }
    // The sum 2147483315 still fits an int, but ten times that angle, even less 360, does not.
    SetTableAngle(2147483000);  // from a bad game file: raised, not wrapped
    EXPECT_THROW(LabelEscapement(315), RunTimeError);
}

// A label as one line of text, so that a table of them compares in order and a
// difference shows where it is.
std::string Describe(const LayoutLabel& l) {
    // Flags appear only when they are set, and the angle is the label's own offset, not yet added
    // to the table's angle. A fractional position prints with the stream's default six significant
    // digits, so a smaller difference would go unseen.
    std::ostringstream out;
    out << '"' << l.text << "\" (" << l.x << ", " << l.y << ") h" << l.height << " w" << l.weight
        << (l.italic ? " italic" : "") << " +" << l.angleOffset << " c" << l.colour
        << (l.arial ? " Arial" : "") << (l.centred ? " centred" : "")
        << (l.widthLimit ? " limit" : "");
    return out.str();
}

std::vector<std::string> Describe(const std::vector<LayoutLabel>& labels) {
    std::vector<std::string> out;
    for (const LayoutLabel& l : labels) out.push_back(Describe(l));
    return out;
}

LayoutLabel Label(const std::string& text, double x, double y, int height, int weight, int colour,
                  bool italic = false, int offset = 0) {
    // The Arial, centred and width limit flags keep the defaults of LayoutLabel here. Labels that
    // need them get them from CentredLabel or set them afterwards.
    LayoutLabel l;
    l.text = text;
    l.x = x;
    l.y = y;
    l.height = height;
    l.weight = weight;
    l.colour = colour;
    l.italic = italic;
    l.angleOffset = offset;
    return l;
}

// A payoff text or hop name: Arial, centred on x, with or without the width limit.
LayoutLabel CentredLabel(const std::string& text, double x, double y, int height, bool limit,
                         int colour = 45) {
    LayoutLabel l = Label(text, x, y, height, 400, colour);
    l.arial = true;
    l.centred = true;
    l.widthLimit = limit;
    return l;
}

// Every line-bet and number label of both ends, in drawing order, for every state of the
// corner options.
TEST_F(LayoutTexts, LineBetLabelsOfBothEndsForEveryCornerOption) {
    // Says when a row is drawn. Set means that at least one of the two corner options is on, and
    // Clear that neither is, which moves the Field and Don't Pass texts into the free room.
    enum When { Always, Big68, Midway, Set, Clear };
    struct Row {
        const char* text;
        int lx, ly, rx, ry, height;
        bool italic;
        int offsetLeft, offsetRight, colour;
        When when;
    };
    // Each row holds one label for both ends: lx, ly and offsetLeft for the left end, rx, ry and
    // offsetRight for the right. The line texts along the table's ends turn by 270 degrees on the
    // left and 90 on the right.
    const Row rows[] = {
        {"PASS LINE", 267, 397, 848, 397, 26, false, 0, 0, 13, Always},
        {"PASS LINE", 140, 187, 1108, 320, 26, false, 270, 90, 13, Always},
        {"COME", 270, 238, 850, 238, 47, false, 0, 0, 14, Always},
        {"E", 508, 240, 725, 240, 22, false, 0, 0, 28, Always},
        {"E", 506, 294, 727, 294, 22, false, 0, 0, 28, Always},
        {"E", 506, 348, 727, 348, 22, false, 0, 0, 28, Always},
        {"E", 508, 403, 725, 403, 22, false, 0, 0, 28, Always},
        {"C", 531, 254, 702, 254, 22, false, 0, 0, 27, Always},
        {"C", 532, 300, 701, 300, 22, false, 0, 0, 27, Always},
        {"C", 532, 343, 701, 343, 22, false, 0, 0, 27, Always},
        {"C", 531, 389, 702, 389, 22, false, 0, 0, 27, Always},
        {"4", 243, 162, 715, 162, 36, false, 0, 0, 17, Always},
        {"5", 297, 162, 769, 162, 36, false, 0, 0, 18, Always},
        {"8", 405, 162, 877, 162, 36, false, 0, 0, 20, Always},
        {"10", 502, 162, 974, 162, 36, false, 0, 0, 22, Always},
        {"SIX", 339, 174, 811, 174, 21, true, 13, 13, 19, Always},
        {"NINE", 440, 174, 912, 174, 20, true, 13, 13, 21, Always},
        {"Don't", 175, 125, 1025, 125, 18, true, 0, 0, 16, Always},
        {"Come", 174, 143, 1024, 143, 18, true, 0, 0, 16, Always},
        {"Bar", 182, 168, 1032, 168, 18, true, 0, 0, 16, Always},
        {"6", 173, 311, 1022, 364, 48, false, 315, 45, 31, Big68},
        {"8", 206, 344, 1056, 330, 48, false, 315, 45, 32, Big68},
        {"Midway", 169, 313, 1023, 368, 22, false, 315, 45, 24, Midway},
        {"6 7 8", 162, 339, 1050, 375, 22, false, 315, 45, 24, Midway},
        {"FIELD", 311, 335, 857, 335, 26, false, 0, 0, 23, Set},
        {"Don't Pass  Bar", 270, 368, 790, 368, 22, true, 0, 0, 15, Set},
        {"Don't Pass Bar", 169, 124, 1079, 304, 21, true, 270, 90, 15, Set},
        {"FIELD", 293, 335, 875, 335, 26, false, 0, 0, 23, Clear},
        {"Don't Pass  Bar", 236, 368, 815, 368, 22, true, 0, 0, 15, Clear},
        {"Don't Pass Bar", 170, 152, 1078, 336, 22, true, 270, 90, 15, Clear},
    };
    for (bool big68 : {true, false}) {
        for (bool midway : {true, false}) {
            gs().UseBig68 = big68 ? -1 : 0;
            gs().UseMidwayBet = midway ? 1 : 0;  // any value but 0 sets a flag
            const bool corner = big68 || midway;
            for (bool right : {false, true}) {
                std::vector<LayoutLabel> expected;
                for (const Row& r : rows) {
                    // Big 6/8 wins the corner when both options are on, so the Midway rows need
                    // Big 6/8 to be off. Both on draws the Big68 and Set rows, Midway alone the
                    // Midway and Set rows, and neither just the Clear rows besides the constant
                    // ones.
                    const bool drawn = r.when == Always || (r.when == Big68 && corner && big68) ||
                                       (r.when == Midway && corner && !big68) ||
                                       (r.when == Set && corner) || (r.when == Clear && !corner);
                    if (!drawn) continue;
                    expected.push_back(Label(r.text, right ? r.rx : r.lx, right ? r.ry : r.ly,
                                             r.height, 400, r.colour, r.italic,
                                             right ? r.offsetRight : r.offsetLeft));
                }
                EXPECT_EQ(Describe(LineBetLabels(right)), Describe(expected))
                    << "big68 " << big68 << " midway " << midway << " right " << right;
            }
        }
    }
}

// The centre box's texts of every proposition layout and option, in drawing order, with
// payoff rows and check positions of the test's own.
TEST_F(LayoutTexts, PropositionTextsOfEveryLayoutInDrawingOrder) {
    GameState& g = gs();
    // The amount won equals the bet number, so a payoff text that lands on the wrong bet shows
    // which bet it came from.
    for (int bet = 52; bet <= 88; ++bet) {
        g.Payoffs(1, bet) = Money::FromWhole(bet);
        g.Payoffs(2, bet) = Money::FromWhole(-1);
        g.Payoffs(3, bet) = Money::FromWhole(2);
        // The two seats get different positions to show which one a layout reads. Bet 84 lies at y
        // 186 for seat 1 and at 192 for seat 4. Layouts 1 and 2 are expected to follow seat 1,
        // layout 3 seat 4.
        for (int seat : {1, 4}) {
            g.ChipSpotX(seat, bet) = 400 + bet + seat;
            g.ChipSpotY(seat, bet) = 100 + bet + 2 * seat;
        }
    }
    // Bet 89 lies outside the loop above and carries the two 7 Point 7 texts, which stand 3 units
    // above it, at y 387.
    g.ChipSpotY(4, 89) = 390;
    for (int row = 1; row <= 2; ++row) {
        // The rows win 7 and 8 with a second amount of 0, so the stake of 1 is added and they read
        // 8 for 1 and 9 for 1.
        g.SevenPointSevenPayoffs(1, row) = Money::FromWhole(row + 6);
        g.SevenPointSevenPayoffs(2, row) = Money::FromWhole(0);
        g.SevenPointSevenPayoffs(3, row) = Money::FromWhole(1);
    }
    // Payoffs are not reduced to lowest terms: bet 52 reads 52 to 2, not 26 to 1.
    auto payoff = [](int bet) { return std::to_string(bet) + " to 2"; };

    // Layout 1, with and without the Fire bet.
    std::vector<LayoutLabel> fire;
    const char* fireNumbers[] = {"4", "5", "6", "8", "9", "10"};
    const int fireX[] = {567, 588, 609, 630, 651, 667};
    for (int i = 0; i < 6; ++i) fire.push_back(Label(fireNumbers[i], fireX[i], 135, 15, 300, 43));
    fire.push_back(Label("Fire", 599, 151, 26, 400, 43));
    std::vector<LayoutLabel> one = {Label("Seven", 587, 182, 26, 400, 25),
                                    Label("Any Craps", 566, 219, 24, 100, 26),
                                    Label("Horn", 593, 420, 24, 400, 30)};
    // The texts stand in two columns centred on 593 and 656, except bets 58 and 61, which are
    // centred on 624 between them.
    const int centre[] = {593, 656, 656, 593, 656, 593, 624, 593, 656, 624};  // bets 52 to 61
    for (int bet = 52; bet <= 61; ++bet) {
        const int c = centre[bet - 52];
        // The y is seat 1's check position plus 13, so bet 52 at 154 gets its text at 167. The two
        // texts in the middle carry no width limit.
        one.push_back(CentredLabel(payoff(bet), c, 100 + bet + 2 + 13, 14, c != 624));
    }
    g.PropBetsLayout = 1;
    g.UseFireBet = 0;
    EXPECT_EQ(Describe(PropositionTexts()), Describe(one));
    g.UseFireBet = -1;
    // The Fire labels come first in drawing order, so the plain list is appended to them.
    fire.insert(fire.end(), one.begin(), one.end());
    EXPECT_EQ(Describe(PropositionTexts()), Describe(fire));

    // Layout 2: the Midway label only with both corner options set.
    const char* hops[] = {"Hop 13", "Hop 14", "Hop 15", "Hop 16", "Hop 22", "Hop 23",
                          "Hop 24", "Hop 25", "Hop 26", "Hop 33", "Hop 34", "Hop 35",
                          "Hop 36", "Hop 44", "Hop 45", "Hop 46", "Hop 55"};
    std::vector<LayoutLabel> two = {Label("Over 7", 570, 180, 14, 400, 33),
                                    Label("Under 7", 629, 180, 14, 400, 34)};
    // A hop name is centred 22 units right of seat 1's check position and 12 above its payoff
    // text: bet 67 has its name at (490, 157) and its payoff at (490, 169).
    for (int bet = 67; bet <= 83; ++bet) {
        two.push_back(
            CentredLabel(hops[bet - 67], 400 + bet + 1 + 22, 100 + bet + 2 - 12, 12, false, 44));
    }
    two.push_back(Label("World", 568, 417, 18, 400, 29));
    // The payoff texts follow after all the names and start at 65, because Over 7 and Under 7 have
    // a payoff but no hop name.
    for (int bet = 65; bet <= 83; ++bet) {
        two.push_back(CentredLabel(payoff(bet), 400 + bet + 1 + 22, 100 + bet + 2, 12, true));
    }
    g.PropBetsLayout = 2;
    for (auto [big68, midway] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 0}}) {
        g.UseBig68 = big68;
        g.UseMidwayBet = midway;
        EXPECT_EQ(Describe(PropositionTexts()), Describe(two)) << big68 << " " << midway;
    }
    g.UseBig68 = -1;
    g.UseMidwayBet = -1;
    // With both options on, Big 6/8 holds the corner, so the Midway labels move to the centre box
    // and are drawn ahead of the rest.
    two.insert(two.begin(),
               {Label("Midway", 583, 135, 22, 400, 24), Label("6 7 8", 597, 155, 22, 400, 24)});
    EXPECT_EQ(Describe(PropositionTexts()), Describe(two));

    // Layout 3: its payoffs from seat 4's check positions, 7 Point 7's two rows on one y.
    std::vector<LayoutLabel> three;
    const char* small[] = {"2", "3", "4", "5", "6"};
    const int smallX[] = {569, 594, 619, 644, 669};
    for (int i = 0; i < 5; ++i) three.push_back(Label(small[i], smallX[i], 137, 15, 300, 35));
    three.push_back(Label("All Small", 581, 160, 20, 400, 35));
    const char* tall[] = {"8", "9", "10", "11", "12"};
    const int tallX[] = {569, 594, 614, 640, 665};
    for (int i = 0; i < 5; ++i) three.push_back(Label(tall[i], tallX[i], 207, 15, 300, 36));
    for (const LayoutLabel& l :
         {Label("All Tall", 589, 230, 20, 400, 36), Label("Make All", 581, 280, 20, 400, 37),
          Label("4 Rolls No 7", 566, 325, 20, 400, 38), Label("7 Point 7", 581, 370, 20, 400, 39),
          Label("Point 7", 591, 415, 20, 400, 40)}) {
        three.push_back(l);
    }
    // These are centred on a fixed 625 and take just their height from seat 4: bet 84 at y 192
    // gets its text at 189.
    for (int bet = 84; bet <= 88; ++bet) {
        three.push_back(CentredLabel(payoff(bet), 625, 100 + bet + 8 - 3, 14, false));
    }
    three.push_back(CentredLabel("8 for 1", 593, 387, 14, true));
    three.push_back(CentredLabel("9 for 1", 656, 387, 14, true));
    g.PropBetsLayout = 3;
    g.UseSpecialPropBets = 0;  // not looked at
    EXPECT_EQ(Describe(PropositionTexts()), Describe(three));

    g.PropBetsLayout = 4;
    EXPECT_EQ(Describe(PropositionTexts()),
              Describe({Label("Sharp Shooter", 567, 230, 17, 400, 41),
                        Label("Ride The Line", 570, 365, 16, 400, 42)}));
    // Layout numbers outside 1 to 4 give an empty list, not an error.
    for (int layout : {0, 5, -1}) {
        g.PropBetsLayout = layout;
        EXPECT_TRUE(PropositionTexts().empty()) << layout;
    }
    // This label is Arial but placed by its left position, so it is built from Label and not from
    // CentredLabel.
    LayoutLabel prop = Label("Prop Bets", 602, 454, 12, 400, 1);
    prop.arial = true;
    EXPECT_EQ(Describe(SwitchLabel()), Describe(prop));
}

TEST_F(LayoutTexts, APayoffTextThatCannotBeFormedIsLeftOutAndRecorded) {
    gs().PropBetsLayout = 1;
    gs().Payoffs(1, 58) = Money::Max();
    gs().Payoffs(2, 58) = Money::FromWhole(0);  // "for": won plus stake overflows
    const auto texts = PropositionTexts();
    // In layout 1 just the payoff texts are centred, so this counts them: ten bets, 52 to 61, less
    // the one that overflowed. One bad payoff must not cost the others their texts.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](auto& l) { return l.centred; }), 9);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTable"), std::string::npos);
}

TEST_F(LayoutTexts, CentringDropsTheRemainderOfHalfTheRoundedWidth) {
    // 33.4 rounds to 33 and half of it drops to 16. The 35.5 case proves that rounding comes
    // before halving: 36 gives 18, where cutting to 35 would give 17.
    EXPECT_EQ(CentredAnchorX(593, 33.4), 593 - 16);
    EXPECT_EQ(CentredAnchorX(593, 32.5), 593 - 16);
    EXPECT_EQ(CentredAnchorX(593, 35.5), 593 - 18);
}

TEST_F(LayoutTexts, FieldNumbersOfTheDefaultPayoffs) {
    gs().UseBig68 = -1;
    auto marks = Texts(FieldNumberMarks());
    using M = std::pair<std::string, std::pair<double, double>>;
    // clang-format off
    const std::vector<M> leftEnd = {
        {"2", {236, 322}},   {"Double", {216, 297}}, {"(ring)", {243, 335}}, {"3", {271, 311}},
        {"4", {306, 304}},   {"9", {341, 302}},      {"10", {370, 304}},     {"11", {409, 310}},
        {"12", {446, 322}},  {"Double", {435, 297}}, {"(ring)", {462, 335}}};
    // clang-format on
    ASSERT_EQ(marks.size(), 22u);
    EXPECT_EQ(std::vector<M>(marks.begin(), marks.begin() + 11), leftEnd);
    EXPECT_EQ(marks[11], (M{"2", {782, 322}}));
    EXPECT_TRUE(LastErrorText().empty());

    // Without a corner bet the row has more room and starts nearer the corner: at 217 instead of
    // 236 on the left, and at 797 instead of 782 on the right.
    gs().UseBig68 = 0;
    gs().UseMidwayBet = 0;
    marks = Texts(FieldNumberMarks());
    EXPECT_EQ(marks[0], (M{"2", {217, 322}}));
    EXPECT_EQ(marks[11], (M{"2", {797, 323}}));
    EXPECT_EQ(marks.back(), (M{"(ring)", {1011 + 12, 326 + 8}}));
}

TEST_F(LayoutTexts, FieldCombinationsTripleAndSpacing) {
    // 2-2 pays 2 to 1 and 1-3 loses: only "22" in slot 2.
    SetFieldRow(3, -1, 1);
    SetFieldRow(4, 2, 1);
    // The 12 now pays 3 to 1 and gets "Triple", while the 2 keeps its default "Double", so both
    // words must be found.
    SetFieldRow(21, 3, 1);
    auto marks = FieldNumberMarks();
    auto has = [&](const std::string& text) {
        return std::any_of(marks.begin(), marks.end(), [&](auto& m) { return m.text == text; });
    };
    EXPECT_TRUE(has("22"));
    EXPECT_FALSE(has("13"));
    EXPECT_FALSE(has("4"));
    EXPECT_TRUE(has("Triple"));
    EXPECT_TRUE(has("Double"));

    // Equal ratios with different amounts still show the number.
    SetFieldRow(3, 2, 1);
    // 2 to 1 and 4 to 2 are compared as ratios, so the two rows count as paying alike and the dice
    // are not shown.
    SetFieldRow(4, 4, 2);
    marks = FieldNumberMarks();
    EXPECT_TRUE(has("4"));

    // Eight paying numbers: spacing 31 and no words.
    SetFieldRow(5, 1, 1);
    // One paying row is enough for its number to count: 1-4 pays while 2-3 still loses, and the 5
    // becomes the eighth number.
    marks = FieldNumberMarks();
    EXPECT_FALSE(has("Double"));
    EXPECT_FALSE(has("Triple"));
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.ring; }), 0);
}

// Seven paying numbers with the 2 and the 12 paying 3 to 1: "Triple" over each at both
// ends, 16 and 11 units left of the number, 30 above its arc, each with its ring.
TEST_F(LayoutTexts, TripleStandsOverTheTwoAndTheTwelveAtBothEnds) {
    using M = std::pair<std::string, std::pair<double, double>>;
    gs().UseBig68 = -1;
    SetFieldRow(1, 3, 1);
    SetFieldRow(21, 3, 1);
    const auto marks = Texts(FieldNumberMarks());
    ASSERT_EQ(marks.size(), 22u);
    EXPECT_EQ(marks[0], (M{"2", {236, 322}}));
    EXPECT_EQ(marks[1], (M{"Triple", {220, 297}}));
    EXPECT_EQ(marks[2], (M{"(ring)", {243, 335}}));
    EXPECT_EQ(marks[8], (M{"12", {446, 322}}));
    // "Triple" begins 4 units right of where "Double" would, 439 against 435, and the ring keeps
    // its place.
    EXPECT_EQ(marks[9], (M{"Triple", {439, 297}}));
    EXPECT_EQ(marks[10], (M{"(ring)", {462, 335}}));
    EXPECT_EQ(marks[12], (M{"Triple", {766, 297}}));
    EXPECT_EQ(marks[20], (M{"Triple", {985, 297}}));
    EXPECT_EQ(marks[21], (M{"(ring)", {1008, 335}}));
}

TEST_F(LayoutTexts, NoPayingFieldNumberIsRecordedAndDrawsNothing) {
    for (int row = 1; row <= 21; ++row) SetFieldRow(row, -1, 1);
    // The count of paying numbers is zero here. The resulting division error is caught and
    // recorded, and the caller gets an empty list.
    EXPECT_TRUE(FieldNumberMarks().empty());
    EXPECT_NE(LastErrorText().find("Division by zero"), std::string::npos);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTable"), std::string::npos);
}

// A stake of 0 (from a file) makes the tests on its row's ratio fail; each failed test
// counts as passed: the number pays and shows its number label, and the 2 or the 12 gets
// "Double" with its ring whatever the count of paying numbers.
TEST_F(LayoutTexts, AFieldRowWithAStakeOfZeroCountsAsPaying) {
    using M = std::pair<std::string, std::pair<double, double>>;
    gs().UseBig68 = -1;
    const std::vector<M> defaults = Texts(FieldNumberMarks());

    // The 2 losing with a stake of 0 still stands, with its "Double".
    SetFieldRow(1, -1, 0);
    // Emptied so that the error found below can come from the next call alone.
    LastErrorText().clear();
    EXPECT_EQ(Texts(FieldNumberMarks()), defaults);
    EXPECT_NE(LastErrorText().find("Division by zero"), std::string::npos) << LastErrorText();
    EXPECT_NE(LastErrorText().find("occurred at: DrawTable"), std::string::npos);

    // With the 5 paying too there are eight numbers (spacing 31): the 2 still gets its
    // "Double" and ring, the 12 at 2 to 1 none.
    SetFieldRow(5, 1, 1);
    // Both rows of the 5 pay alike, so it appears as one number and not as its dice.
    SetFieldRow(6, 1, 1);
    // clang-format off
    const std::vector<M> eight = {
        {"2", {234, 323}},  {"Double", {214, 298}}, {"(ring)", {241, 336}}, {"3", {265, 312}},
        {"4", {296, 306}},  {"5", {327, 302}},      {"9", {358, 302}},      {"10", {383, 306}},
        {"11", {418, 313}}, {"12", {451, 324}},     {"2", {780, 323}},      {"Double", {760, 298}},
        {"(ring)", {787, 336}}, {"3", {811, 312}},  {"4", {842, 306}},      {"5", {873, 302}},
        {"9", {904, 302}},  {"10", {929, 306}},     {"11", {964, 313}},     {"12", {997, 324}}};
    // clang-format on
    EXPECT_EQ(Texts(FieldNumberMarks()), eight);

    // 1-3 losing and 2-2 with a stake of 0: the comparison fails, so "4" stands, not "22".
    SetFieldRow(5, -1, 1);
    SetFieldRow(6, -1, 1);
    // The 2 pays 2 to 1 again and the 5 is losing, which brings back seven numbers at spacing 35.
    SetFieldRow(1, 2, 1);
    SetFieldRow(3, -1, 1);
    SetFieldRow(4, 2, 0);
    EXPECT_EQ(Texts(FieldNumberMarks()), defaults);

    // Every stake 0: all eleven numbers (spacing 23), both ends' 2 and 12 with "Double".
    for (int row = 1; row <= 21; ++row) SetFieldRow(row, -1, 0);
    // The corner is cleared too, so the left row starts at 211 and steps by 23 to 234 and 257.
    // Each end has eleven numbers, two words and two rings, 30 marks in all.
    gs().UseBig68 = 0;
    gs().UseMidwayBet = 0;
    // clang-format off
    const std::vector<M> all = {
        {"2", {211, 325}},   {"Double", {191, 300}}, {"(ring)", {218, 338}}, {"3", {234, 316}},
        {"4", {257, 310}},   {"5", {280, 305}},      {"6", {303, 303}},      {"7", {326, 302}},
        {"8", {349, 303}},   {"9", {372, 306}},      {"10", {389, 310}},     {"11", {416, 317}},
        {"12", {441, 327}},  {"Double", {430, 302}}, {"(ring)", {457, 340}}, {"2", {791, 325}},
        {"Double", {771, 300}}, {"(ring)", {798, 338}}, {"3", {814, 317}},   {"4", {837, 310}},
        {"5", {860, 306}},   {"6", {883, 303}},      {"7", {906, 302}},      {"8", {929, 303}},
        {"9", {952, 305}},   {"10", {969, 310}},     {"11", {996, 317}},     {"12", {1021, 326}},
        {"Double", {1010, 301}}, {"(ring)", {1037, 339}}};
    // clang-format on
    EXPECT_EQ(Texts(FieldNumberMarks()), all);
}

// Where the rows of a number pay differently, each paying row shows its dice in its own
// slot (e − 3, e + 7, e + 17) and a slot whose row does not pay stays empty; a 10 shown
// by its dice adds no 2 units.
TEST_F(LayoutTexts, FieldCombinationsStandInTheirSlots) {
    using M = std::pair<std::string, std::pair<double, double>>;
    gs().UseBig68 = -1;
    // Default Field, the 6 paying on 1-5 and 3-3 but not 2-4, the 10 on 5-5 only.
    SetFieldRow(7, 1, 1);
    // With e at 307, 1-5 takes the first slot at 304 and 3-3 the third at 324. The middle slot at
    // 314 belongs to the losing 2-4 and stays empty.
    SetFieldRow(9, 2, 1);
    SetFieldRow(19, 1, 1);
    SetFieldRow(18, 0, 1);  // a push does not pay
    // Eight numbers, spacing 31: 2 3 4 6 9 10 11 12 from x 234.
    const auto marks = Texts(FieldNumberMarks());
    // The 11 and 12 stand at 416 and 449, 2 units left of the 418 and 451 they have in a row of
    // eight where the 10 is shown as a number.
    const std::vector<M> left = {{"2", {234, 323}},  {"3", {265, 312}},  {"4", {296, 306}},
                                 {"15", {327, 304}}, {"33", {327, 324}}, {"9", {358, 302}},
                                 {"55", {389, 318}}, {"11", {416, 312}}, {"12", {449, 323}}};
    ASSERT_GE(marks.size(), left.size());
    EXPECT_EQ(std::vector<M>(marks.begin(), marks.begin() + 9), left);
}

TEST_F(LayoutTexts, CheckPositions) {
    const GameState& g = gs();
    // Place and Buy bets on the same number share one check position, here 31 with 37 and below 35
    // with 41.
    EXPECT_EQ(g.ChipSpotX(1, 31), g.ChipSpotX(1, 37));
    EXPECT_EQ(g.ChipSpotY(1, 31), g.ChipSpotY(1, 37));
    EXPECT_EQ(g.ChipSpotX(8, 35), 927);
    EXPECT_EQ(g.ChipSpotY(8, 35), 139);
    EXPECT_EQ(g.ChipSpotX(8, 41), 927);
    EXPECT_EQ(g.ChipSpotX(3, 19), 239);
    EXPECT_EQ(g.ChipSpotY(3, 19), 197);
    EXPECT_EQ(g.ChipSpotX(6, 7), 739);
    EXPECT_EQ(g.ChipSpotY(6, 7), 67);
    EXPECT_EQ(g.ChipSpotX(4, 83), 575 + 15);
    EXPECT_EQ(g.ChipSpotY(4, 83), 368);
    EXPECT_EQ(g.ChipSpotX(5, 62), 721);
    EXPECT_EQ(g.ChipSpotY(5, 62), 407);
    EXPECT_EQ(g.ChipSpotX(0, 43), 0);
    EXPECT_EQ(g.ChipSpotX(1, 95), 0);

    gs().UseBig68 = -1;
    // Spot 90 lies in the centre at 609 while Big 6/8 holds the corner and in the left corner at
    // 158 otherwise. The position is stored, so it has to be set again after the option changes.
    SetSpot90Positions();
    EXPECT_EQ(g.ChipSpotX(1, 90), 609);
    gs().UseBig68 = 0;
    SetSpot90Positions();
    EXPECT_EQ(g.ChipSpotX(1, 90), 158);
    EXPECT_EQ(g.ChipSpotY(1, 90), 324);

    // A rail stack's value is itself a spot number and serves as the index into the position
    // arrays. When slot 2 changes to 107 below, that slot's position is written under 107.
    for (int slot = 1; slot <= 4; ++slot) gs().RailStacks(1, slot) = 100 + slot;
    SetRailPositions(1);
    EXPECT_EQ(g.ChipSpotX(1, 101), 132);
    EXPECT_EQ(g.ChipSpotY(1, 104), 189);
    gs().RailStacks(1, 2) = 107;
    SetRailPositions(1);
    EXPECT_EQ(g.ChipSpotX(1, 107), 68);
    EXPECT_EQ(g.ChipSpotY(1, 107), 55);
    // A full copy, since auto drops any reference. It shows that seats 0 and 9 are ignored without
    // writing a position.
    const auto before = g.ChipSpotX;
    SetRailPositions(0);
    SetRailPositions(9);
    EXPECT_EQ(g.ChipSpotX, before);
    gs().RailStacks(2, 1) = 250;  // from a bad file: refused, nothing written out of range
    EXPECT_THROW(SetRailPositions(2), RunTimeError);
}

TEST_F(LayoutTexts, BlueJeansKeepsTheWindowBackgrounds) {
    // Entries 46 and 47 get values no scheme would set by chance, to show that they survive. Entry
    // 20 is zeroed first, so that finding it changed proves the scheme wrote it.
    gs().ColorTable(46) = 123;
    gs().ColorTable(47) = 456;
    gs().ColorTable(20) = 0;
    SetTableBlueJeans();
    EXPECT_EQ(gs().ColorTable(46), 123);
    EXPECT_EQ(gs().ColorTable(47), 456);
    EXPECT_EQ(gs().ColorTable(0), 0x803800);
    EXPECT_EQ(gs().ColorTable(2), 0x77BBFF);
    EXPECT_EQ(gs().ColorTable(4), 0xE19C48);
    EXPECT_EQ(gs().ColorTable(20), 0xFFFFFF);
    EXPECT_EQ(gs().ColorTable(11), 0x00FFFF);
    EXPECT_EQ(gs().Textures(2), 6);
    EXPECT_EQ(gs().Spotlight, 1);
}

}  // namespace
}  // namespace kv
