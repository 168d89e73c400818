#include <gtest/gtest.h>

#include <string>

#include "roll/roll_services.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "table/bet_entry_box.h"
#include "table/keyin_navigation.h"

namespace kv {
namespace {

constexpr int L = kKeyLeft, U = kKeyUp, R = kKeyRight, D = kKeyDown;

KeyInSurroundings Seat(int seat) {
    KeyInSurroundings a;
    a.seat = seat;
    a.propLayout = 1;
    a.fire = true;
    a.big68 = true;
    a.midway = true;
    a.rail = {0, 100 + 10 * seat + 1, 100 + 10 * seat + 2, 100 + 10 * seat + 3,
              100 + 10 * seat + 4};
    return a;
}

TEST(KeyInArrowTurn, FollowsTheRotationBands) {
    struct Case {
        int angle;
        int left, up, right, down;  // what each key acts as
    };
    // clang-format off
    const Case cases[] = {
        {0, L, U, R, D},    {45, L, U, R, D},   {46, U, R, D, L},  {90, U, R, D, L},
        {134, U, R, D, L},  {135, L, U, R, D},  {136, R, D, L, U}, {180, R, D, L, U},
        {224, R, D, L, U},  {225, L, U, R, D},  {226, D, L, U, R}, {270, D, L, U, R},
        {314, D, L, U, R},  {315, L, U, R, D},  {359, L, U, R, D},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(TurnArrowKey(L, c.angle), c.left) << c.angle;
        EXPECT_EQ(TurnArrowKey(U, c.angle), c.up) << c.angle;
        EXPECT_EQ(TurnArrowKey(R, c.angle), c.right) << c.angle;
        EXPECT_EQ(TurnArrowKey(D, c.angle), c.down) << c.angle;
    }
    EXPECT_EQ(TurnArrowKey(9, 90), 9);  // not an arrow key
}

TEST(KeyInMoves, TheComeBoxRemembersWhereTheBoxCameFrom) {
    KeyInMemories m;
    // Seat 3 stands along the side: Place sits right above the Come box.
    EXPECT_EQ(KeyInMove(33, D, Seat(3), m), 45);
    EXPECT_EQ(m.returnBet, 33);
    EXPECT_EQ(KeyInMove(45, U, Seat(3), m), 33);
    // Seat 1 stands at the end: Come Odds sits above it.
    EXPECT_EQ(KeyInMove(28, D, Seat(1), m), 45);
    EXPECT_EQ(m.returnBet, 28);
    EXPECT_EQ(KeyInMove(45, U, Seat(1), m), 28);
    // Don't Come left downward: seat 1 comes back six boxes lower, seat 4 to Don't Come.
    EXPECT_EQ(KeyInMove(48, D, Seat(1), m), 45);
    EXPECT_EQ(m.returnBet, 48);
    EXPECT_EQ(KeyInMove(45, U, Seat(1), m), 42);
    EXPECT_EQ(KeyInMove(45, U, Seat(4), m), 48);
}

TEST(KeyInMoves, LeavingARowSidewaysAndComingBack) {
    KeyInMemories m;
    // Seat 6, prop layout 1 with the Fire bet.
    EXPECT_EQ(KeyInMove(1, L, Seat(6), m), 93);
    EXPECT_EQ(m.rowBet, 1);
    EXPECT_EQ(KeyInMove(93, R, Seat(6), m), 1);
    // Seat 2: Buy 4 out to Don't Come and back.
    EXPECT_EQ(KeyInMove(37, L, Seat(2), m), 48);
    EXPECT_EQ(m.rowBet, 37);
    EXPECT_EQ(KeyInMove(48, R, Seat(2), m), 37);
    // Seat 6: Buy 10 out to Don't Come remembers the row by its 4 box.
    m.rowBet = 1;
    EXPECT_EQ(KeyInMove(42, R, Seat(6), m), 48);
    EXPECT_EQ(m.rowBet, 37);
    EXPECT_EQ(KeyInMove(48, L, Seat(6), m), 42);
    // Seat 2 from Lay 10 into the props, which lead back to the row's 10 box.
    KeyInSurroundings noFire = Seat(2);
    noFire.fire = false;
    EXPECT_EQ(KeyInMove(6, R, noFire, m), 58);
    EXPECT_EQ(m.rowBet, 1);
    EXPECT_EQ(KeyInMove(58, L, noFire, m), 6);
    // The prop entry by layout, from the 4 box (seats 5-8) and the 10 box (seats 1-4).
    const int fourBox[] = {0, 93, 66, 84, 91};
    const int tenBox[] = {0, 93, 65, 84, 91};
    for (int layout = 1; layout <= 4; ++layout) {
        KeyInSurroundings high = Seat(7), low = Seat(3);
        high.propLayout = low.propLayout = layout;
        EXPECT_EQ(KeyInMove(25, L, high, m), fourBox[layout]) << layout;
        EXPECT_EQ(KeyInMove(30, R, low, m), tenBox[layout]) << layout;
    }
}

TEST(KeyInMoves, EdgesOfTheDontComeRowsStay) {
    KeyInMemories m;
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_EQ(KeyInMove(7, L, Seat(seat), m), 7);
        EXPECT_EQ(KeyInMove(18, R, Seat(seat), m), 18);
        for (int spot = 13; spot <= 18; ++spot) EXPECT_EQ(KeyInMove(spot, U, Seat(seat), m), spot);
    }
    EXPECT_EQ(m.rowBet, 1);  // no row was left
}

TEST(KeyInMoves, TheRail) {
    KeyInMemories m;
    const KeyInSurroundings s5 = Seat(5);
    EXPECT_EQ(KeyInMove(s5.rail[1], L, s5, m), s5.rail[4]);
    EXPECT_EQ(m.railStack, s5.rail[1]);
    EXPECT_EQ(KeyInMove(s5.rail[1], U, s5, m), 44);
    EXPECT_EQ(KeyInMove(44, D, s5, m), s5.rail[1]);
    // Standing still on the rail still remembers the stack.
    EXPECT_EQ(KeyInMove(s5.rail[3], D, s5, m), s5.rail[3]);
    EXPECT_EQ(m.railStack, s5.rail[3]);
    // Before any rail stack was visited, Pass Line Odds leads to rail slot 2.
    KeyInMemories fresh;
    const KeyInSurroundings s4 = Seat(4);
    EXPECT_EQ(KeyInMove(44, D, s4, fresh), s4.rail[2]);
    // The ends of the table walk the rail up and down, wrapping.
    EXPECT_EQ(KeyInMove(Seat(1).rail[1], U, Seat(1), m), Seat(1).rail[4]);
    EXPECT_EQ(KeyInMove(Seat(8).rail[4], U, Seat(8), m), Seat(8).rail[1]);
    EXPECT_EQ(KeyInMove(Seat(8).rail[2], L, Seat(8), m), 44);
    EXPECT_EQ(KeyInMove(Seat(1).rail[2], R, Seat(1), m), 44);
    // A spot that is no slot of the seat steps by one sideways only.
    EXPECT_EQ(KeyInMove(150, L, s5, m), 149);
    EXPECT_EQ(KeyInMove(150, U, s5, m), 150);
    EXPECT_EQ(KeyInMove(0, R, s5, m), 1);
}

TEST(KeyInMoves, LineBetsFollowTheSeatAndThePoint) {
    KeyInMemories m;
    KeyInSurroundings a = Seat(1);
    EXPECT_EQ(KeyInMove(43, R, a, m), 46);
    a.point = 6;
    EXPECT_EQ(KeyInMove(43, R, a, m), 47);
    EXPECT_EQ(KeyInMove(46, L, Seat(7), m), 45);
    EXPECT_EQ(KeyInMove(46, L, Seat(8), m), 48);
    // Don't Pass down: Big 6/8, else Midway, else stays.
    a = Seat(2);
    EXPECT_EQ(KeyInMove(46, D, a, m), 50);
    a.big68 = false;
    EXPECT_EQ(KeyInMove(46, D, a, m), 90);
    a.midway = false;
    EXPECT_EQ(KeyInMove(46, D, a, m), 46);
    // C and E leads by seat and layout into the props and to the line bets.
    a = Seat(4);
    a.propLayout = 2;
    EXPECT_EQ(KeyInMove(62, R, a, m), 64);
    EXPECT_EQ(KeyInMove(62, L, a, m), 43);
    EXPECT_EQ(KeyInMove(62, U, a, m), 36);
    EXPECT_EQ(KeyInMove(62, U, Seat(5), m), 31);
}

// C and E (62) by seat and prop layout: Left and Right into the prop grid or to the line
// bets, Up to Place 10 or Place 4, Down stays.
TEST(KeyInMoves, CAndELeadsBySeatAndLayout) {
    struct Row {
        int left[4], right[4], up;
    };
    const Row seats[8] = {
        {{45, 45, 45, 45}, {52, 68, 85, 91}, 36}, {{49, 49, 49, 49}, {55, 79, 86, 91}, 36},
        {{49, 49, 49, 49}, {57, 83, 87, 92}, 36}, {{43, 43, 43, 43}, {63, 64, 88, 92}, 36},
        {{63, 78, 88, 92}, {43, 43, 43, 43}, 31}, {{56, 80, 87, 92}, {49, 49, 49, 49}, 31},
        {{54, 74, 86, 91}, {49, 49, 49, 49}, 31}, {{53, 73, 85, 91}, {45, 45, 45, 45}, 31},
    };
    for (int seat = 1; seat <= 8; ++seat) {
        const Row& row = seats[seat - 1];
        for (int layout = 1; layout <= 4; ++layout) {
            SCOPED_TRACE("seat " + std::to_string(seat) + " layout " + std::to_string(layout));
            KeyInMemories m;
            KeyInSurroundings a = Seat(seat);
            a.propLayout = layout;
            EXPECT_EQ(KeyInMove(62, L, a, m), row.left[layout - 1]);
            EXPECT_EQ(KeyInMove(62, R, a, m), row.right[layout - 1]);
            EXPECT_EQ(KeyInMove(62, U, a, m), row.up);
            EXPECT_EQ(KeyInMove(62, D, a, m), 62);
        }
    }
}

// Every arrow key from every spot, for every seat and layout option, lands on a bet
// spot or on the seat's own rail: the graph never leads off the layout.
TEST(KeyInMoves, EveryMoveLandsOnTheLayoutOrTheRail) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (int layout = 1; layout <= 4; ++layout) {
            for (int options = 0; options < 16; ++options) {
                KeyInSurroundings a = Seat(seat);
                a.propLayout = layout;
                a.fire = (options & 1) != 0;
                a.big68 = (options & 2) != 0;
                a.midway = (options & 4) != 0;
                a.point = (options & 8) != 0 ? 8 : 0;
                for (int spot = 1; spot <= 93; ++spot) {
                    for (int key = L; key <= D; ++key) {
                        KeyInMemories m;
                        const int to = KeyInMove(spot, key, a, m);
                        const bool onRail = to == a.rail[1] || to == a.rail[2] || to == a.rail[3] ||
                                            to == a.rail[4];
                        EXPECT_TRUE((to >= 1 && to <= 93) || onRail)
                            << "seat " << seat << " spot " << spot << " key " << key << " -> "
                            << to;
                    }
                }
            }
        }
    }
}

TEST(KeyInMoves, NumberRowsStepBothWays) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (int first = 1; first <= 37; first += 6) {
            for (int n = 0; n < 5; ++n) {
                KeyInMemories m;
                EXPECT_EQ(KeyInMove(KeyInMove(first + n, R, Seat(seat), m), L, Seat(seat), m),
                          first + n);
            }
        }
        // Up and back down between the rows above the Come box.
        for (int spot = 1; spot <= 30; ++spot) {
            if (spot >= 13 && spot <= 18) continue;  // the top row
            KeyInMemories m;
            EXPECT_EQ(KeyInMove(KeyInMove(spot, U, Seat(seat), m), D, Seat(seat), m), spot)
                << "seat " << seat << " spot " << spot;
        }
    }
}

// The box in the game: the key is turned, the Tag and memories move, and the box is
// placed every time, Place turning into Buy where a Buy bet stands.
class KeyInBoxGame : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        rollServices().PositionBetEntryBox = [this] {
            ++placed;
            PlaceBetEntryBox(20, 10);
        };
        GameState& g = gs();
        g.PlayerNames(3) = "Cy";
        g.SelectedPlayer = 3;
        g.TableAngle = 0;
    }
    void TearDown() override {
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }
    int Key(int key) {
        MoveKeyInBox(key);
        return std::stoi(gs().MainWindow.EnterBetTag);
    }
    int placed = 0;
};

TEST_F(KeyInBoxGame, StartsFromTheProgramsMemories) {
    EXPECT_EQ(gs().KeyInRowBet, 1);
    EXPECT_EQ(gs().KeyInReturnBet, 31);
    EXPECT_EQ(gs().KeyInRailStack, 0);
}

TEST_F(KeyInBoxGame, PlaceComesBackAsBuyWhereABuyBetStands) {
    GameState& g = gs();
    g.MainWindow.EnterBetTag = "33";
    EXPECT_EQ(Key(kKeyDown), 45);
    EXPECT_EQ(g.KeyInReturnBet, 33);
    g.BetAmount(3, 39) = Money::FromWhole(10);
    EXPECT_EQ(Key(kKeyUp), 39);
    EXPECT_EQ(placed, 2);
}

TEST_F(KeyInBoxGame, AKeyThatStaysStillPlacesTheBox) {
    GameState& g = gs();
    g.MainWindow.EnterBetTag = "13";
    EXPECT_EQ(Key(kKeyUp), 13);
    EXPECT_EQ(placed, 1);
    // Midway stays under Up for seat 3, and is placed as Big 8 once Big 6/8 is on the
    // layout (outside prop layout 2).
    g.UseBig68 = -1;
    g.UseMidwayBet = -1;
    g.PropBetsLayout = 1;
    g.MainWindow.EnterBetTag = "90";
    EXPECT_EQ(Key(kKeyUp), 51);
    EXPECT_EQ(placed, 2);
}

TEST_F(KeyInBoxGame, TheKeysTurnWithTheTable) {
    GameState& g = gs();
    g.MainWindow.EnterBetTag = "8";
    g.TableAngle = 90;
    int key = kKeyLeft;
    MoveKeyInBox(key);
    EXPECT_EQ(key, kKeyUp);  // written back turned
    EXPECT_EQ(g.MainWindow.EnterBetTag, "14");
    g.TableAngle = 135;
    key = kKeyLeft;
    MoveKeyInBox(key);
    EXPECT_EQ(key, kKeyLeft);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "13");
}

TEST_F(KeyInBoxGame, TheRailStackIsRememberedInTheGame) {
    GameState& g = gs();
    g.PlayerNames(5) = "Eve";
    g.SelectedPlayer = 5;
    const int slot1 = g.RailStacks(5, 1);
    ASSERT_GT(slot1, 99);
    g.MainWindow.EnterBetTag = std::to_string(slot1);
    EXPECT_EQ(Key(kKeyLeft), g.RailStacks(5, 4));
    EXPECT_EQ(g.KeyInRailStack, slot1);
    g.MainWindow.EnterBetTag = std::to_string(slot1);
    EXPECT_EQ(Key(kKeyUp), 44);
    EXPECT_EQ(Key(kKeyDown), slot1);
}

// At every seat the arrows step along the seat's own rail from slot 2 to its neighbours:
// up and down on the left end (seats 1 and 2, slot 1 uppermost) and on the right end
// (seats 7 and 8, slot 1 lowest), left and right along the bottom (seats 3 to 6).
TEST_F(KeyInBoxGame, TheArrowsFollowTheRailAtEverySeat) {
    GameState& g = gs();
    struct Case {
        int seat;
        int towardSlot1, towardSlot3;
    };
    // clang-format off
    const Case cases[] = {
        {1, kKeyUp, kKeyDown},    {2, kKeyUp, kKeyDown},    {3, kKeyLeft, kKeyRight}, {4, kKeyLeft, kKeyRight},
        {5, kKeyLeft, kKeyRight}, {6, kKeyLeft, kKeyRight}, {7, kKeyDown, kKeyUp},    {8, kKeyDown, kKeyUp},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.PlayerNames(c.seat) = "Player";
        g.SelectedPlayer = c.seat;
        for (int k = 1; k <= 4; ++k) g.RailStacks(c.seat, k) = 100 + 10 * c.seat + k;
        g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(c.seat, 2));
        EXPECT_EQ(Key(c.towardSlot1), g.RailStacks(c.seat, 1)) << c.seat;
        g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(c.seat, 2));
        EXPECT_EQ(Key(c.towardSlot3), g.RailStacks(c.seat, 3)) << c.seat;
    }
}

// The box in the game reads the move's surroundings from the game: the point, the prop
// layout and the Fire, Big 6/8 and Midway options each decide a move.
TEST_F(KeyInBoxGame, TheGamesOptionsAndPointDecideTheMove) {
    struct Case {
        int seat, layout;
        bool fire, big68, midway;
        int point, from, key, to;
    };
    // clang-format off
    const Case cases[] = {
        {3, 1, false, false, false, 0, 43, kKeyUp,    46},  // no point: Don't Pass
        {3, 1, false, false, false, 6, 43, kKeyUp,    47},  // point: its odds
        {1, 1, false, false, true,  0, 46, kKeyDown,  90},  // Midway
        {1, 1, false, false, false, 0, 46, kKeyDown,  46},  // neither: stays
        {1, 1, false, true,  true,  0, 46, kKeyDown,  50},  // Big 6
        {3, 1, true,  false, false, 0, 58, kKeyUp,    93},  // Fire
        {3, 1, false, false, false, 0, 58, kKeyUp,    58},
        {1, 2, false, false, false, 0, 62, kKeyRight, 68},  // C and E by layout
        {1, 3, false, false, false, 0, 62, kKeyRight, 85},
        {1, 4, false, false, false, 0, 62, kKeyRight, 91},
    };
    // clang-format on
    GameState& g = gs();
    for (const Case& c : cases) {
        g.PlayerNames(c.seat) = "Player";
        g.SelectedPlayer = c.seat;
        g.PropBetsLayout = c.layout;
        g.UseFireBet = c.fire ? -1 : 0;
        g.UseBig68 = c.big68 ? -1 : 0;
        g.UseMidwayBet = c.midway ? -1 : 0;
        g.Point = c.point;
        g.MainWindow.EnterBetTag = std::to_string(c.from);
        EXPECT_EQ(Key(c.key), c.to) << "seat " << c.seat << " from " << c.from;
    }
}

}  // namespace
}  // namespace kv
