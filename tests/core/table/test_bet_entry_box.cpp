#include <gtest/gtest.h>

#include "state_fixture.h"
#include "table/bet_entry_box.h"
#include "table/bet_positions.h"
#include "table/spot_codes.h"
#include "table/table_view.h"

namespace kv {
namespace {

class BetEntryBox : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        SetSpot90Positions();
        SetBetPositions();
        GameState& g = gs();
        g.TableDrawWidth = 1248;
        g.TableOriginX = 10;
        g.TableOriginY = 20;
        SetTableAngle(0);
        SetTableScaleProducts();
        g.SelectedPlayer = 3;
    }
    static std::string& Tag() { return gs().MainWindow.EnterBetTag; }
};

TEST_F(BetEntryBox, CentresOnTheCheckPositionWithTheAmount) {
    GameState& g = gs();
    Tag() = "43";
    g.BetAmount(3, 43) = Money::FromDouble(12.5);
    const BetEntryBoxPlace place = PlaceBetEntryBox(55, 9);
    EXPECT_EQ(place.bet, 43);
    // (245, 410) of seat 3, less rnd(27.5) = 28 and rnd(4.5) = 4.
    EXPECT_DOUBLE_EQ(place.left, 10 + 245 - 28);
    EXPECT_DOUBLE_EQ(place.top, 20 + 410 - 4);
    EXPECT_EQ(place.text, "12.5");
    g.BetAmount(3, 43) = Money();
    EXPECT_EQ(PlaceBetEntryBox(55, 9).text, "0");
    g.BetAmount(3, 43) = Money::FromDouble(0.25);
    EXPECT_EQ(PlaceBetEntryBox(55, 9).text, "0.25");
    // A check stack may stand below 0: the digit before the point stays after the sign.
    Tag() = "150";
    g.BetAmount(3, 150) = Money::FromDouble(-0.25);
    EXPECT_EQ(PlaceBetEntryBox(55, 9).text, "-0.25");
}

TEST_F(BetEntryBox, TwinSpotsSwitchTheTag) {
    GameState& g = gs();
    struct Case {
        const char* tag;
        double place6, buy6, buy4;
        int layout;
        bool big68;
        const char* after;
    };
    const Case cases[] = {
        {"33", 0, 5, 0, 1, true, "39"},  // Place 6 with a Buy 6 bet: the Buy bet
        {"33", 5, 0, 0, 1, true, "33"},  // without: stays
        {"39", 5, 0, 0, 1, true, "33"},  // Buy 6 taken down: back to Place 6
        {"37", 0, 0, 0, 1, true, "31"},  // Buy 4 without a bet: Place 4, no bet there either
        {"39", 0, 5, 0, 1, true, "39"},
        {"90", 0, 0, 0, 1, true, "51"},   // Midway not on view: Big 8
        {"90", 0, 0, 0, 2, true, "90"},   // layout 2 shows it
        {"90", 0, 0, 0, 1, false, "90"},  // in the corners
        {"51", 0, 0, 0, 2, true, "51"},   // and stays on Big 8
        {"104", 0, 0, 0, 1, true, "104"},
    };
    for (const Case& c : cases) {
        Tag() = c.tag;
        g.BetAmount(3, 33) = Money::FromDouble(c.place6);
        g.BetAmount(3, 39) = Money::FromDouble(c.buy6);
        g.BetAmount(3, 37) = Money::FromDouble(c.buy4);
        g.PropBetsLayout = c.layout;
        g.UseBig68 = c.big68 ? -1 : 0;
        const BetEntryBoxPlace place = PlaceBetEntryBox(20, 4);
        EXPECT_EQ(Tag(), c.after) << c.tag;
        EXPECT_EQ(std::to_string(place.bet), c.after) << c.tag;
    }
    // Every number: a Place bet's tag follows a Buy bet there, a Buy tag without a bet
    // falls back to the Place bet.
    g.PropBetsLayout = 1;
    for (int place = 31; place <= 36; ++place) {
        for (int bet = 31; bet <= 42; ++bet) g.BetAmount(3, bet) = Money();
        g.BetAmount(3, place + 6) = Money::FromDouble(5);
        Tag() = std::to_string(place);
        EXPECT_EQ(PlaceBetEntryBox(20, 4).bet, place + 6) << place;
        EXPECT_EQ(Tag(), std::to_string(place + 6)) << place;
        g.BetAmount(3, place + 6) = Money();
        Tag() = std::to_string(place + 6);
        EXPECT_EQ(PlaceBetEntryBox(20, 4).bet, place) << place;
        EXPECT_EQ(Tag(), std::to_string(place)) << place;
    }
    // The Buy bet's amount shows on the shared spot.
    Tag() = "33";
    g.BetAmount(3, 39) = Money::FromDouble(30);
    EXPECT_EQ(PlaceBetEntryBox(20, 4).text, "30");
}

TEST_F(BetEntryBox, ABadTagOrSeatIsRefusedAndLeftAlone) {
    GameState& g = gs();
    for (const char* bad : {"201", "-1", "1e9"}) {
        Tag() = bad;
        try {
            PlaceBetEntryBox(20, 4);
            ADD_FAILURE() << bad;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        }
        EXPECT_EQ(Tag(), bad);
    }
    Tag() = "43";
    g.SelectedPlayer = 9;
    EXPECT_THROW(PlaceBetEntryBox(20, 4), RunTimeError);
}

TEST(SpotCodes, ColoursAndLegalCodes) {
    EXPECT_EQ(SpotColour(999), 231u + 3u * 256u);
    EXPECT_EQ(SpotFromColour(SpotColour(8014)), 8014);
    EXPECT_EQ(SpotFromColour(0xFFFFFF), 0);
    for (int code :
         {0, 1, 6, 13, 36, 43, 46, 48, 93, 990, 992, 996, 998, 999, 1000, 1005, 1007, 8014}) {
        EXPECT_TRUE(IsPaintedSpotCode(code)) << code;
    }
    for (int code : {7, 12, 37, 42, 47, 94, 101, 104, 989, 993, 997, 1006, 1015, 9000, 0xFFFFFF}) {
        EXPECT_FALSE(IsPaintedSpotCode(code)) << code;
    }
}

// What a key typed into the box leaves: the box's text with the caret at the end.
int Typed(const std::string& text, char key) {
    AmountBox box;
    box.text = text;
    box.selectionStart = static_cast<int>(text.size());
    return KeyInBoxKeyPress(box, key);
}

TEST_F(BetEntryBox, TypedKeysKeepTheAmountShapeOfTheBetInTheBox) {
    struct Case {
        const char* tag;
        const char* text;
        char key;
        bool taken;
    };
    const Case cases[] = {
        {"43", "", '-', false},                                    // no sign for a table bet
        {"43", "12.5", '0', true},   {"43", "12.50", '1', false},  // a third decimal
        {"43", "12", '.', true},     {"43", "", '\b', true},
        {"105", "", '-', true},    // a check stack may go below zero, sign in front
        {"105", "-", '-', false},  // once
        {"105", "3", '-', false},  // and only in front
        {"105", "0.002", '5', true}, {"105", "0.0025", '1', false},  // a fifth decimal
        {"105", "1", 'a', false},
    };
    for (const Case& c : cases) {
        Tag() = c.tag;
        EXPECT_EQ(Typed(c.text, c.key) != 0, c.taken) << c.tag << " '" << c.text << "' + " << c.key;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(BetEntryBox, TypingWhileTheGameCannotTakeBetsAsksInsteadAndDropsTheKey) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    EXPECT_EQ(Typed("1", '2'), 0);
    ASSERT_EQ(shown.size(), 1u);
    g.HyperDriveActive = 0;
    g.AutoBetsRunning = -1;
    EXPECT_EQ(Typed("1", '2'), 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].text, shown[0].text);
    g.AutoBetsRunning = 0;

    // Typing postpones the next automatic roll.
    g.AutoRollActive = -1;
    g.AutoRollTimeStamp = -1;
    EXPECT_EQ(Typed("1", '2'), '2');
    EXPECT_NE(g.AutoRollTimeStamp, -1);
    EXPECT_EQ(shown.size(), 2u);
    // Without Auto-Roll there is nothing to postpone.
    g.AutoRollActive = 0;
    g.AutoRollTimeStamp = -1;
    EXPECT_EQ(Typed("1", '2'), '2');
    EXPECT_EQ(g.AutoRollTimeStamp, -1);
}

TEST_F(BetEntryBox, TypeSizeShrinksByHalfPointsUntilTheTextFits) {
    std::vector<double> tried;
    // Text 10 pixels wide per point: fits a box of 100 below 8.8 points.
    auto width = [&](double size, bool) {
        tried.push_back(size);
        return size * 10;
    };
    KeyInFont font = FitKeyInFont(12, 100, width);
    EXPECT_EQ(tried, (std::vector<double>{10, 9.5, 9, 8.5}));
    EXPECT_DOUBLE_EQ(font.size, 8.5);
    EXPECT_TRUE(font.bold);
    // At a small zoom the box starts at 4 points, not bold, and stays there.
    tried.clear();
    font = FitKeyInFont(5, 10, width);
    EXPECT_EQ(tried, (std::vector<double>{4}));
    EXPECT_DOUBLE_EQ(font.size, 4);
    EXPECT_FALSE(font.bold);
    font = FitKeyInFont(9, 100, [](double size, bool) { return size > 7 ? 200.0 : 1.0; });
    EXPECT_DOUBLE_EQ(font.size, 7);
    EXPECT_FALSE(font.bold);
}

TEST_F(BetEntryBox, AmountColourFollowsItsSign) {
    gs().NegativeColor = 0x0000C0;
    EXPECT_EQ(KeyInTextColour("-3"), 0x0000C0);
    EXPECT_EQ(KeyInTextColour("0"), 0);
    EXPECT_EQ(KeyInTextColour(""), 0);
    EXPECT_EQ(KeyInTextColour("2.5"), 0xFF0000);
}

}  // namespace
}  // namespace kv
