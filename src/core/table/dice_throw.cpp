/*
 * Computes where the two dice lie and which faces they show for one frame of the throw, keeping
 * nothing between calls, so the points to tumble from must be passed in.
 */
#include "table/dice_throw.h"

#include <cmath>
#include <cstdlib>

#include "state/game_state.h"

namespace kv {
namespace {

constexpr int kMaxDraws = 1000;

int Draw(UniformSource& effects, int span) {
    return static_cast<int>(std::floor(span * effects.Next()));
}

bool Near(double x1, double y1, double x2, double y2, int size) {
    return std::fabs(x1 - x2) < size && std::fabs(y1 - y2) < size;
}

}  // namespace

ThrowFrame NextThrowFrame(int frame, const DicePoints& start, const KeyInBoxPlace& keyIn,
                          UniformSource& effects) {
    const GameState& g = gs();
    ThrowFrame f;
    if (g.DiceAction <= 0) {
        // With Next() below 1, x lands in 750 to 1154 for shooters below 5 and in 100 to 504 for
        // the others; y lands in 50 to 399.
        const int base = g.Shooter < 5 ? 750 : 100;
        const int size = g.DieSize;
        auto place = [&](std::int32_t& x, std::int32_t& y, auto tooClose) {
            for (int i = 0; i < kMaxDraws; ++i) {
                x = Draw(effects, 405) + base;
                y = Draw(effects, 350) + 50;
                if (!tooClose(x, y)) break;
            }
        };
        auto nearBox = [&](int x, int y) {
            return keyIn.visible && Near(x, y, keyIn.left, keyIn.top, size);
        };
        place(f.points.x1, f.points.y1, nearBox);
        // Die 1 must be placed first, because die 2 is tested against its final point.
        place(f.points.x2, f.points.y2, [&](int x, int y) {
            return Near(x, y, f.points.x1, f.points.y1, size) || nearBox(x, y);
        });
    } else {
        f.points = {start.x1 + 2, start.y1 - 2, start.x2 + 2, start.y2 - 2};
    }
    if (frame < kThrowFrames) {
        f.face1 = Draw(effects, 5) + 1;
        f.face2 = Draw(effects, 5) + 1;
    } else {
        f.face1 = g.Die1;
        f.face2 = g.Die2;
    }
    return f;
}

}  // namespace kv
