/*
 * Checks, frame by frame, where NextThrowFrame puts the two dice and which faces they show, with
 * the shooter, die size and final faces set in the game state and the random draws scripted, so
 * that each expected number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <deque>

#include "state_fixture.h"
#include "table/dice_throw.h"

namespace kv {
namespace {

// Gives the numbers of a list, then 0.5 for ever.
class ListSource : public UniformSource {
public:
    explicit ListSource(std::deque<double> values) : values_(std::move(values)) {}
    double Next() override {
        // The fallback keeps redraws supplied once the list runs out; an empty list makes every
        // draw 0.5.
        if (values_.empty()) return 0.5;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<double> values_;
};

class DiceThrow : public test::FreshGame {};

TEST_F(DiceThrow, NormalThrowGoesToTheFarHalfAndKeepsTheDiceApart) {
    GameState& g = gs();
    g.DiceAction = 0;
    g.DieSize = 40;
    g.Shooter = 3;
    g.Die1 = 6;
    g.Die2 = 4;
    // Die 1 at (750 + 0, 50 + 0); die 2 first lands on die 1, then at (750 + 202, 50 + 175).
    ListSource effects({0.0, 0.0, 0.01, 0.01, 0.5, 0.5, 0.99, 0.0});
    const ThrowFrame f = NextThrowFrame(1, {}, {}, effects);
    EXPECT_EQ(f.points.x1, 750);
    EXPECT_EQ(f.points.y1, 50);
    EXPECT_EQ(f.points.x2, 952);
    EXPECT_EQ(f.points.y2, 225);
    EXPECT_EQ(f.face1, 5);  // Int(5 * 0.99) + 1: never a six before the last frame
    EXPECT_EQ(f.face2, 1);
    // The list is used up by now, yet frame 5 shows Die1 and Die2 from the state: a draw of 0.5
    // would give Int(2.5) + 1 = 3.
    const ThrowFrame last = NextThrowFrame(5, {}, {}, effects);
    EXPECT_EQ(last.face1, 6);
    EXPECT_EQ(last.face2, 4);
    g.Shooter = 6;
    EXPECT_LT(NextThrowFrame(2, {}, {}, effects).points.x1, 505);
}

TEST_F(DiceThrow, KeyInBoxIsAvoidedAndACrowdedTableNeverStalls) {
    GameState& g = gs();
    g.DiceAction = 0;
    g.DieSize = 2000;  // every point is too close: the last draw stands
    g.Shooter = 1;
    ListSource effects({});
    const ThrowFrame f = NextThrowFrame(1, {}, {true, 952, 225}, effects);
    EXPECT_EQ(f.points.x1, 952);
    EXPECT_EQ(f.points.y1, 225);
}

TEST_F(DiceThrow, OtherActionsTumbleInPlace) {
    GameState& g = gs();
    g.DiceAction = 1;
    ListSource effects({});
    const ThrowFrame f = NextThrowFrame(3, {601, 97, 647, 97}, {}, effects);
    // Each die moves by +2 and -2 from its last point.
    EXPECT_EQ(f.points.x1, 603);
    EXPECT_EQ(f.points.y1, 95);
    EXPECT_EQ(f.points.x2, 649);
    EXPECT_EQ(f.points.y2, 95);
}

}  // namespace
}  // namespace kv
