#include <gtest/gtest.h>

#include <algorithm>

#include "state_fixture.h"
#include "table/bet_positions.h"
#include "table/layout_texts.h"
#include "table/table_colours.h"
#include "table/table_view.h"

namespace kv {
namespace {

class LayoutTexts : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        SetSpot90Positions();
        SetBetPositions();
    }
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
    EXPECT_EQ(PayoffText(Money::FromWhole(30), Money::FromWhole(-1), Money::FromWhole(1)), "30 to 1");
    EXPECT_EQ(PayoffText(Money::FromWhole(30), Money::FromWhole(0), Money::FromWhole(1)), "31 for 1");
    EXPECT_EQ(PayoffText(Money::FromDouble(7.5), Money::FromWhole(-1), Money::FromWhole(1)), "7.5 to 1");
    EXPECT_EQ(PayoffText(Money::FromWhole(9), Money::FromWhole(-1), Money::FromWhole(5)), "9 to 5");
    EXPECT_EQ(PayoffText(Money::FromWhole(0), Money::FromWhole(-1), Money::FromWhole(1)), "0 to 1");
    EXPECT_EQ(PayoffText(Money::FromDouble(-0.0625), Money::FromWhole(-1), Money::FromWhole(12345)),
              "-0.0625 to 12345");
    EXPECT_THROW(PayoffText(Money::Max(), Money(), Money::FromWhole(1)), RunTimeError);
}

TEST_F(LayoutTexts, EscapementAddsTheOffsetAndReducesOnceAbove360) {
    struct Case {
        int angle, offset, escapement;
    };
    for (const Case c : {Case{0, 90, 900}, Case{0, 270, 2700}, Case{0, 13, 130}, Case{300, 90, 300},
                         Case{300, 270, 2100}, Case{300, 13, 3130}, Case{300, 315, 2550},
                         Case{270, 90, 3600}}) {
        SetTableAngle(c.angle);
        EXPECT_EQ(LabelEscapement(c.offset), c.escapement) << c.angle << "+" << c.offset;
    }
    SetTableAngle(2147483000);  // from a bad game file: raised, not wrapped
    EXPECT_THROW(LabelEscapement(315), RunTimeError);
}

TEST_F(LayoutTexts, LineBetLabelsFollowTheCornerOption) {
    auto find = [](const std::vector<LayoutLabel>& labels, const std::string& text) {
        return std::count_if(labels.begin(), labels.end(),
                             [&](const LayoutLabel& l) { return l.text == text; });
    };
    gs().UseBig68 = -1;
    gs().UseMidwayBet = 0;
    auto left = LineBetLabels(false);
    EXPECT_EQ(left.size(), 25u);  // rows 1 to 22 and 25 to 27
    EXPECT_EQ(find(left, "Midway"), 0);
    const auto field = std::find_if(left.begin(), left.end(), [](auto& l) { return l.text == "FIELD"; });
    EXPECT_EQ(field->x, 311);
    auto right = LineBetLabels(true);
    EXPECT_EQ(right[1].angleOffset, 90);
    EXPECT_EQ(left[1].angleOffset, 270);

    gs().UseBig68 = 0;
    gs().UseMidwayBet = -1;
    left = LineBetLabels(false);
    EXPECT_EQ(find(left, "Midway"), 1);
    EXPECT_EQ(find(left, "6 7 8"), 1);

    gs().UseMidwayBet = 0;
    left = LineBetLabels(false);
    EXPECT_EQ(left.size(), 23u);
    EXPECT_EQ(left.back().text, "Don't Pass Bar");
    EXPECT_EQ(left.back().height, 22);
    EXPECT_EQ(left.back().x, 170);
}

TEST_F(LayoutTexts, PropositionTextsOfLayoutOne) {
    gs().PropBetsLayout = 1;
    gs().UseFireBet = 0;
    const auto texts = PropositionTexts();
    EXPECT_EQ(texts.front().text, "Seven");
    // Hard 4's payoff stands 13 below seat 1's check position, centred on 593.
    const auto hard4 = std::find_if(texts.begin(), texts.end(), [](auto& l) { return l.centred; });
    ASSERT_NE(hard4, texts.end());
    EXPECT_EQ(hard4->text, PayoffTextOfRow(52));
    EXPECT_EQ(hard4->x, 593);
    EXPECT_EQ(hard4->y, 283);
    EXPECT_TRUE(hard4->widthLimit);
    const auto seven = std::find_if(texts.begin(), texts.end(),
                                    [](auto& l) { return l.centred && l.x == 624; });
    EXPECT_FALSE(seven->widthLimit);
    gs().UseFireBet = -1;
    EXPECT_EQ(PropositionTexts().front().text, "4");
}

TEST_F(LayoutTexts, PropositionTextsOfTheOtherLayouts) {
    gs().PropBetsLayout = 0;
    EXPECT_TRUE(PropositionTexts().empty());
    gs().PropBetsLayout = 5;
    EXPECT_TRUE(PropositionTexts().empty());

    gs().PropBetsLayout = 2;
    gs().UseBig68 = -1;
    gs().UseMidwayBet = 0;
    auto texts = PropositionTexts();
    EXPECT_EQ(texts.front().text, "Over 7");
    EXPECT_EQ(texts[2].text, "Hop 13");
    EXPECT_EQ(texts[2].colour, 44);
    EXPECT_FALSE(texts[2].widthLimit);
    EXPECT_EQ(texts[2].x, 575 + 22);
    EXPECT_EQ(texts[2].y, 218 - 12);
    EXPECT_EQ(texts[19].text, "World");
    EXPECT_EQ(texts.size(), 2u + 17 + 1 + 19);

    gs().PropBetsLayout = 3;
    texts = PropositionTexts();
    ASSERT_GE(texts.size(), 2u);
    const LayoutLabel& comeOut = texts[texts.size() - 2];
    const LayoutLabel& pointSeven = texts.back();
    EXPECT_EQ(comeOut.x, 593);
    EXPECT_EQ(pointSeven.x, 656);
    EXPECT_EQ(comeOut.y, pointSeven.y);
    EXPECT_EQ(comeOut.y, gs().ChipSpotY(4, 89) - 3);

    gs().PropBetsLayout = 4;
    EXPECT_EQ(PropositionTexts().size(), 2u);
    EXPECT_EQ(SwitchLabel().text, "Prop Bets");
    EXPECT_TRUE(SwitchLabel().arial);
}

TEST_F(LayoutTexts, CentringDropsTheRemainderOfHalfTheRoundedWidth) {
    EXPECT_EQ(CentredAnchorX(593, 33.4), 593 - 16);
    EXPECT_EQ(CentredAnchorX(593, 32.5), 593 - 16);
    EXPECT_EQ(CentredAnchorX(593, 35.5), 593 - 18);
}

TEST_F(LayoutTexts, FieldNumbersOfTheDefaultPayoffs) {
    gs().UseBig68 = -1;
    auto marks = Texts(FieldNumberMarks());
    using M = std::pair<std::string, std::pair<double, double>>;
    const std::vector<M> leftEnd = {
        {"2", {236, 322}},   {"Double", {216, 297}}, {"(ring)", {243, 335}}, {"3", {271, 311}},
        {"4", {306, 304}},   {"9", {341, 302}},      {"10", {370, 304}},     {"11", {409, 310}},
        {"12", {446, 322}},  {"Double", {435, 297}}, {"(ring)", {462, 335}}};
    ASSERT_EQ(marks.size(), 22u);
    EXPECT_EQ(std::vector<M>(marks.begin(), marks.begin() + 11), leftEnd);
    EXPECT_EQ(marks[11], (M{"2", {782, 322}}));
    EXPECT_TRUE(LastErrorText().empty());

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
    SetFieldRow(4, 4, 2);
    marks = FieldNumberMarks();
    EXPECT_TRUE(has("4"));

    // Eight paying numbers: spacing 31 and no words.
    SetFieldRow(5, 1, 1);
    marks = FieldNumberMarks();
    EXPECT_FALSE(has("Double"));
    EXPECT_FALSE(has("Triple"));
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.ring; }), 0);
}

TEST_F(LayoutTexts, NoPayingFieldNumberIsRecordedAndDrawsNothing) {
    for (int row = 1; row <= 21; ++row) SetFieldRow(row, -1, 1);
    EXPECT_TRUE(FieldNumberMarks().empty());
    EXPECT_NE(LastErrorText().find("Division by zero"), std::string::npos);
    EXPECT_NE(LastErrorText().find("occurred at: DrawTable"), std::string::npos);
}

TEST_F(LayoutTexts, AZeroFieldStakeCountsAsNotPayingAndIsRecorded) {
    SetFieldRow(1, 2, 0);  // the 2, from a bad file
    const auto marks = FieldNumberMarks();
    EXPECT_FALSE(LastErrorText().empty());
    // Six paying numbers now: no "Double" over the 12 either, and no "2".
    EXPECT_FALSE(std::any_of(marks.begin(), marks.end(), [](auto& m) { return m.text == "2"; }));
    EXPECT_FALSE(std::any_of(marks.begin(), marks.end(), [](auto& m) { return m.ring; }));
}

TEST_F(LayoutTexts, CheckPositions) {
    const GameState& g = gs();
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
    SetSpot90Positions();
    EXPECT_EQ(g.ChipSpotX(1, 90), 609);
    gs().UseBig68 = 0;
    SetSpot90Positions();
    EXPECT_EQ(g.ChipSpotX(1, 90), 158);
    EXPECT_EQ(g.ChipSpotY(1, 90), 324);

    for (int slot = 1; slot <= 4; ++slot) gs().RailStacks(1, slot) = 100 + slot;
    SetRailPositions(1);
    EXPECT_EQ(g.ChipSpotX(1, 101), 132);
    EXPECT_EQ(g.ChipSpotY(1, 104), 189);
    gs().RailStacks(1, 2) = 107;
    SetRailPositions(1);
    EXPECT_EQ(g.ChipSpotX(1, 107), 68);
    EXPECT_EQ(g.ChipSpotY(1, 107), 55);
    const auto before = g.ChipSpotX;
    SetRailPositions(0);
    SetRailPositions(9);
    EXPECT_EQ(g.ChipSpotX, before);
    gs().RailStacks(2, 1) = 250;  // from a bad file: refused, nothing written out of range
    EXPECT_THROW(SetRailPositions(2), RunTimeError);
}

TEST_F(LayoutTexts, BlueJeansKeepsTheWindowBackgrounds) {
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
