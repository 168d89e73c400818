#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "roll/roll_counting.h"
#include "roll/roll_effects.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

// The roll events by their names, as the roll frequencies window lists them.
const std::map<int, std::string>& EventNames() {
    static const std::map<int, std::string> names = {
        {2, "Number 2 (1.1)"},
        {3, "Number 3 (1.2) or (2.1)"},
        {4, "Any 4"},
        {5, "Any 5"},
        {6, "Any 6"},
        {7, "Any 7"},
        {8, "Any 8"},
        {9, "Any 9"},
        {10, "Any 10"},
        {11, "Number 11 (5.6) or (6.5)"},
        {12, "Number 12 (6.6)"},
        {13, "Hard 4 (2.2)"},
        {14, "Hard 6 (3.3)"},
        {15, "Hard 8 (4.4)"},
        {16, "Hard 10 (5.5)"},
        {17, "Numbers 4,5,6,8,9,10"},
        {18, "Numbers 5,6,8,9"},
        {19, "Numbers 4,5,9,10"},
        {20, "Numbers 2,3,12"},
        {21, "Numbers 2,3,4,9,10,11,12"},
        {22, "Number 3 (1.2)"},
        {23, "Number 3 (2.1)"},
        {24, "Number 4 (1.3)"},
        {25, "Number 4 (3.1)"},
        {26, "Number 4 (1.3) or (3.1)"},
        {27, "Number 5 (1.4)"},
        {28, "Number 5 (4.1)"},
        {29, "Number 5 (2.3)"},
        {30, "Number 5 (3.2)"},
        {31, "Number 5 (1.4) or (4.1)"},
        {32, "Number 5 (2.3) or (3.2)"},
        {33, "Number 6 (1.5)"},
        {34, "Number 6 (5.1)"},
        {35, "Number 6 (2.4)"},
        {36, "Number 6 (4.2)"},
        {37, "Number 6 (1.5) or (5.1)"},
        {38, "Number 6 (2.4) or (4.2)"},
        {39, "Number 7 (1.6)"},
        {40, "Number 7 (6.1)"},
        {41, "Number 7 (2.5)"},
        {42, "Number 7 (5.2)"},
        {43, "Number 7 (3.4)"},
        {44, "Number 7 (4.3)"},
        {45, "Number 7 (1.6) or (6.1)"},
        {46, "Number 7 (2.5) or (5.2)"},
        {47, "Number 7 (3.4) or (4.3)"},
        {48, "Number 8 (2.6)"},
        {49, "Number 8 (6.2)"},
        {50, "Number 8 (3.5)"},
        {51, "Number 8 (5.3)"},
        {52, "Number 8 (2.6) or (6.2)"},
        {53, "Number 8 (3.5) or (5.3)"},
        {54, "Number 9 (3.6)"},
        {55, "Number 9 (6.3)"},
        {56, "Number 9 (4.5)"},
        {57, "Number 9 (5.4)"},
        {58, "Number 9 (3.6) or (6.3)"},
        {59, "Number 9 (4.5) or (5.4)"},
        {60, "Number 10 (4.6)"},
        {61, "Number 10 (6.4)"},
        {62, "Number 10 (4.6) or (6.4)"},
        {63, "Number 11 (5.6)"},
        {64, "Number 11 (6.5)"},
        {65, "Numbers 2,3,7,11,12"},
        {66, "Numbers 2,3,11,12"},
        {67, "Numbers 4,5,6"},
        {68, "Numbers 8,9,10"},
        {69, "Numbers 2,12"},
        {70, "Numbers 3,11"},
        {71, "Numbers 4,10"},
        {72, "Numbers 5,9"},
        {73, "Numbers 6,8"},
        {74, "Numbers 2,3"},
        {75, "Numbers 3,12"},
        {76, "Numbers 7,11"},
        {77, "Numbers 11,12"},
        {78, "Die 1, face 1"},
        {79, "Die 1, face 2"},
        {80, "Die 1, face 3"},
        {81, "Die 1, face 4"},
        {82, "Die 1, face 5"},
        {83, "Die 1, face 6"},
        {84, "Die 2, face 1"},
        {85, "Die 2, face 2"},
        {86, "Die 2, face 3"},
        {87, "Die 2, face 4"},
        {88, "Die 2, face 5"},
        {89, "Die 2, face 6"},
    };
    return names;
}

// Whether an event's name fits the dice, read from the name itself.
bool NameFits(const std::string& name, int a, int b) {
    const int total = a + b;
    if (name.rfind("Any ", 0) == 0) return std::stoi(name.substr(4)) == total;
    if (name.rfind("Die ", 0) == 0) {
        const int die = name[4] - '0';
        const int face = name.back() - '0';
        return (die == 1 ? a : b) == face;
    }
    if (name.rfind("Numbers ", 0) == 0) {
        std::stringstream list(name.substr(8));
        for (std::string n; std::getline(list, n, ',');)
            if (std::stoi(n) == total) return true;
        return false;
    }
    // "Number t (a.b)", "Number t (a.b) or (b.a)", "Hard t (a.a)": the listed pairs.
    for (std::size_t at = name.find('('); at != std::string::npos; at = name.find('(', at + 1)) {
        const int x = name[at + 1] - '0';
        const int y = name[at + 3] - '0';
        if (x == a && y == b) return true;
    }
    return false;
}

TEST(RollEventCodes, EveryPairCountsExactlyTheEventsWhoseNameFitsIt) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
            const RollEventList& list = RollEventCodes(a, b);
            std::set<int> counted;
            for (int i = 0; i < list.count; ++i)
                counted.insert(list.codes[static_cast<std::size_t>(i)]);
            EXPECT_EQ(counted.size(), static_cast<std::size_t>(list.count))
                << "a code counted twice";
            std::set<int> expected;
            for (const auto& [code, name] : EventNames())
                if (NameFits(name, a, b)) expected.insert(code);
            EXPECT_EQ(counted, expected);
        }
    }
}

TEST(RollEventCodes, HardFourEasyFourAndTwelve) {
    const auto codes = [](int a, int b) {
        const RollEventList& l = RollEventCodes(a, b);
        std::set<int> s;
        for (int i = 0; i < l.count; ++i) s.insert(l.codes[static_cast<std::size_t>(i)]);
        return s;
    };
    EXPECT_EQ(codes(2, 2), (std::set<int>{4, 13, 17, 19, 21, 67, 71, 79, 85}));
    EXPECT_EQ(codes(1, 3), (std::set<int>{4, 24, 26, 17, 19, 21, 67, 71, 78, 86}));
    EXPECT_EQ(codes(6, 6), (std::set<int>{12, 20, 21, 65, 66, 69, 75, 77, 83, 89}));
}

class Counting : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        gs().BetNeededToShoot = 0;
        gs().StickPersonVoice = 1;
        for (int k = 1; k <= 18; ++k) gs().StickCallFiles(k) = "clip" + std::to_string(k);
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const auto& e : recorders.sound.Events())
            if (e.kind == RecordingSoundPort::Event::Kind::Sync) clips.push_back(e.path);
        return clips;
    }
};

TEST_F(Counting, FirstRollOfASessionStartsAHand) {
    Seat(3, "Cy", 100);
    GameState& g = gs();
    RollPad(2, 2);
    EXPECT_EQ(g.HandsPlayed(0), 1);
    EXPECT_EQ(g.HandsPlayed(18), 1);
    EXPECT_EQ(g.HandsPlayed(36), 1);
    EXPECT_EQ(g.HandsPlayed(3), 1);
    EXPECT_EQ(g.HandsPlayed(21), 1);
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(g.RollEventCounts(3, 13), 1);
    EXPECT_EQ(g.RollEventCounts(39, 13), 1);
    EXPECT_EQ(g.RollEventCounts(0, 26), 0);
    for (int s = 0; s <= 8; ++s) EXPECT_EQ(g.PlayerRolls(s + 18), 1);
    EXPECT_EQ(g.Point, 4);
    EXPECT_EQ(g.PointStats(0, 4, 1), 1);
    EXPECT_EQ(g.HandComeOutRolls, 1);
    // Hard 4 on the come-out: the total, then the hard way.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"clip4", "clip16"}));
}

TEST_F(Counting, GapsBetweenOccurrences) {
    GameState& g = gs();
    RollPad(1, 1);
    RollPad(3, 4);
    RollPad(3, 4);
    RollPad(1, 1);
    // The rolls since an event grow before the roll's events are counted: the first 2
    // comes at a gap of 1, the second three rolls later.
    EXPECT_EQ(g.RollEventGaps(2, 1), 1);
    EXPECT_EQ(g.RollEventGaps(2, 3), 1);
    EXPECT_EQ(g.RollsSinceEvent(2), 0);
    EXPECT_EQ(g.RollsSinceEvent(43), 1);
}

TEST_F(Counting, ComeOutTwelveBarredIsAMissWithTheBarredCall) {
    GameState& g = gs();
    g.BarNumber = 12;
    g.RecordEvents = -1;
    g.RecordPassesMisses = -1;
    RollPad(6, 6);
    EXPECT_EQ(g.HandMisses, 1);
    EXPECT_EQ(g.PointStats(0, 12, 3), 1);
    EXPECT_EQ(g.PointStats(0, 12, 1), 1);
    // The total, the barred call, and at the end of the roll the coming-out call.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"clip12", "clip15", "clip17"}));
    EXPECT_EQ(LogLines().back(), "    Miss (craps natural)");
}

// The calls of a come-out roll by its total and the barred number: the total (and the
// hard way of a pair other than 1-1 and 6-6), then the pass, the miss, or for the barred
// craps number the barred call; then, the point being off, the coming-out call.
TEST_F(Counting, ComeOutCallsByTotalAndBarredNumber) {
    struct Case {
        int d1, d2, bar;
        std::vector<std::string> clips;
    } cases[] = {
        {1, 1, 12, {"clip2", "clip14", "clip17"}},
        {1, 1, 2, {"clip2", "clip15", "clip17"}},
        {1, 2, 12, {"clip3", "clip14", "clip17"}},
        {1, 2, 2, {"clip3", "clip14", "clip17"}},
        {6, 6, 12, {"clip12", "clip15", "clip17"}},
        {6, 6, 2, {"clip12", "clip14", "clip17"}},
        {3, 4, 12, {"clip7", "clip13", "clip17"}},
        {5, 6, 2, {"clip11", "clip13", "clip17"}},
        {3, 3, 12, {"clip6", "clip16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " bar " << c.bar);
        GameState& g = gs();
        g.Point = 0;
        g.BarNumber = c.bar;
        g.RollEventCounts(0, 0) = 5;  // the hand has rolls: no new-hand call
        const std::size_t before = Clips().size();
        RollPad(c.d1, c.d2);
        const std::vector<std::string> all = Clips();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.clips);
    }
}

TEST_F(Counting, PointMadeAndSevenOut) {
    GameState& g = gs();
    g.RecordEvents = -1;
    g.RecordPassesMisses = -1;
    Seat(1, "Ann", 100);
    Seat(2, "Bob", 100);
    RollPad(5, 3);  // point 8
    EXPECT_EQ(LogLines().back(), "    Point established");
    RollPad(2, 6);  // point made
    EXPECT_EQ(g.PointStats(0, 8, 2), 1);
    EXPECT_EQ(g.PointStats(1, 8, 2), 1);
    EXPECT_EQ(g.LastPoint, 8);
    EXPECT_EQ(g.Point, 0);
    EXPECT_EQ(LogLines().back(), "    Pass (point rolled)");
    RollPad(1, 4);  // point 5
    g.Shooter = 2;  // the dice were passed during the hand
    RollPad(3, 4);  // seven-out
    EXPECT_EQ(LogLines().back(), "    Miss (seven-out)");
    EXPECT_EQ(g.LastPoint, 5) << "the point sevened out is the last point";
    EXPECT_EQ(g.Point, 0);
    // The miss counts for the player who started the hand, in the last-hand column now.
    EXPECT_EQ(g.PointStats(1 + 18, 5, 3), 1);
    EXPECT_EQ(g.MostMissesInHand(1 + 18), 1);
    EXPECT_EQ(g.MostPassesInHand(18), 1);
    // The one who took over keeps the dice and starts the next hand.
    EXPECT_EQ(g.OriginalShooter, 2);
    EXPECT_EQ(g.LastShooter, 1);
}

TEST_F(Counting, HyperDriveCountsButPlaysNothing) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    RollPad(3, 3);
    EXPECT_EQ(g.RollEventCounts(18, 14), 1);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(Counting, ComingOutCallFirstRollOfAHand) {
    Seat(1, "Ann", 100);
    PlayStickCallComingOut();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"clip18", "clip17"}));
    // After a seven-out the next hand has no roll yet, though the session has.
    RollPad(2, 2);
    RollPad(3, 4);
    ASSERT_EQ(gs().RollEventCounts(0, 0), 0);
    ASSERT_EQ(gs().RollEventCounts(18, 0), 2);
    const std::vector<std::string> all = Clips();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"clip18", "clip17"}));
    // A hand under way: the coming-out call alone.
    RollPad(1, 1);
    EXPECT_EQ(Clips().back(), "clip17");
    EXPECT_EQ(Clips()[Clips().size() - 2], "clip14");
}

TEST_F(Counting, NoComingOutCallWithNobodySeatedWhenABetIsRequired) {
    gs().BetNeededToShoot = 1;
    PlayStickCallComingOut();
    EXPECT_TRUE(Clips().empty());
}

TEST(CountRollEvent, CodeAboveNinetyIsARunTimeError) {
    ResetGameState();
    EXPECT_THROW(CountRollEvent(91), RunTimeError);
}

}  // namespace
}  // namespace kv::test
