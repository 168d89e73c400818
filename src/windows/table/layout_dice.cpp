/*
 * Draws the small dice printed on the layout into the table picture. DrawLayoutDice picks faces
 * and points from the barred number, the corner bets and the proposition layout, and a DieKind
 * holds the size and colours of one sort of die. A face goes through three steps in order: it is
 * drawn upright in diceBuild, turned into diceRotate and diceMask, and stamped onto the build
 * picture. These three work pictures are shared by all kinds, so a face must be stamped before the
 * next one is drawn.
 */
#include "table/layout_dice.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "state/game_state.h"
#include "table/table_shapes.h"
#include "table/table_view.h"

namespace kv {

// `q` is the pip size in pixels. Up to 8 the gaps and margins are one pixel, above that two. A
// plain die with q = 4 has side 16 and pips starting at 1, 6 and 11, the last ending at 14 with
// one pixel left over; with q = 9 the side is 35 and the pips start at 2, 13 and 24.
LayoutDieSquare LayoutDieGeometry(int q, bool outlined) {
    // Outlined dice have a one-pixel edge, so everything sits one pixel further in.
    const bool small = q <= 8;
    const int edge = outlined ? 1 : 0;
    LayoutDieSquare d;
    d.side = 3 * q + (small ? 4 : 8) + 2 * edge;
    const int first = 1 + edge + (small ? 0 : 1);
    const int step = small ? 1 : 2;
    for (int k = 0; k < 3; ++k) {
        d.slot[k] = k * q + first + k * step;
        d.pixel[k] = 1 + edge + 2 * k;
    }
    return d;
}

void RotateDiceBitmap(TablePictures& pictures, int& offsetX, int& offsetY, int side) {
    const GameState& g = gs();
    Picture& rotate = pictures.diceRotate;
    Picture& mask = pictures.diceMask;
    // Both pictures must start clean, because colours are added to what `rotate` holds and the
    // mask is only ever set to black.
    rotate.Clear(0);
    mask.Clear(RGB(255, 255, 255));
    const int h = side / 2;
    // Places the square so that its centre lands on (43, 43), the middle of the 86 x 86 area that
    // Stamp copies. With side 18 and no rotation both offsets are 43 - 9 = 34; after a quarter
    // turn with sine 1 they are 34 and 52.
    offsetX = PixelRound(43 - (h * g.TableSin + h * g.TableCos));
    offsetY = PixelRound(43 - (h * g.TableCos - h * g.TableSin));
    // Only the part of the square inside picDiceBuild holds a die.
    const int used = std::min({side, pictures.diceBuild.Width(), pictures.diceBuild.Height()});
    for (int i = 0; i < used; ++i) {
        for (int j = 0; j < used; ++j) {
            const double u = offsetX + i * g.TableCos + j * g.TableSin;
            const double v = offsetY - i * g.TableSin + j * g.TableCos;
            // Rounding down, also below zero, keeps fx and fy between 0 and 1, as the weights
            // need.
            const int x = static_cast<int>(std::floor(u));
            const int y = static_cast<int>(std::floor(v));
            const double fx = u - x;
            const double fy = v - y;
            const ColorRef source = pictures.diceBuild.GetPixel(i, j);
            // Adds a share of the source pixel to one target pixel and marks that pixel as die in
            // the mask. Targets outside the picture are dropped.
            auto spread = [&](int px, int py, double weight) {
                const ColorRef present = rotate.GetPixel(px, py);
                if (present == CLR_INVALID) return;
                auto channel = [&](int shift) {
                    const double sum =
                        ((present >> shift) & 0xFF) + ((source >> shift) & 0xFF) * weight;
                    const int value = static_cast<int>(std::nearbyint(sum));
                    // Rounding at each step can push a full channel past 255: four quarter shares
                    // of 255 add up as 64, 128, 192, 256. Without the cap the extra bit would
                    // spill into the next channel.
                    return static_cast<ColorRef>(value > 255 ? 255 : value) << shift;
                };
                rotate.SetPixelV(px, py, channel(0) | channel(8) | channel(16));
                mask.SetPixelV(px, py, 0);
            };
            // Each source pixel is shared among the four pixels it overlaps, by area. At (10.25,
            // 20.5) the shares are 0.375, 0.125, 0.375 and 0.125. Tiny shares are skipped so that
            // an unrotated die touches one target per pixel; otherwise the mask would gain a black
            // row and column beyond its edge.
            if (1 - fx > 0.01 && 1 - fy > 0.01) spread(x, y, (1 - fx) * (1 - fy));
            if (fx > 0.01) spread(x + 1, y, fx * (1 - fy));
            if (fy > 0.01) spread(x, y + 1, (1 - fx) * fy);
            if (fx > 0.01 && fy > 0.01) spread(x + 1, y + 1, fx * fy);
        }
    }
}

namespace {

using Pip = std::pair<int, int>;  // column, row, 1 to 3

// One kind of layout die: its quotient, geometry and colours, drawing faces into
// picDiceBuild and stamping them.
class DieKind {
public:
    // q_ is a whole-number quotient: a draw width of 1300 with divisor 400 gives 3. Members are
    // initialised in the order they are declared, so q_ must stay ahead of geometry_, which is
    // worked out from it.
    DieKind(TablePictures& pictures, int divisor, bool outlined, ColorRef body, ColorRef pips)
        : pictures_(pictures),
          q_(gs().TableDrawWidth / divisor),
          geometry_(LayoutDieGeometry(q_, outlined)),
          outlined_(outlined),
          body_(body),
          pips_(pips),
          oldPen_(pictures.diceBuild.CurrentPen()),
          oldBrush_(pictures.diceBuild.CurrentBrush()) {}
    // Gives diceBuild back the pen and brush it had, so kinds that follow each other each find the
    // original ones.
    ~DieKind() {
        pictures_.diceBuild.SelectPen(oldPen_);
        pictures_.diceBuild.SelectBrush(oldBrush_);
    }
    DieKind(const DieKind&) = delete;
    DieKind& operator=(const DieKind&) = delete;

    // A fresh body with the given pips.
    void Fresh(std::initializer_list<Pip> pips) {
        Picture& p = pictures_.diceBuild;
        // An outlined die is black on white whatever body_ says; body_ counts only for plain dice.
        if (outlined_) {
            p.SelectPen(CreatePen(PS_SOLID, 1, 0));
            p.SelectBrush(CreateSolidBrush(RGB(255, 255, 255)));
        } else {
            p.SelectPen(CreatePen(PS_SOLID, 1, body_));
            p.SelectBrush(CreateSolidBrush(body_));
        }
        p.Rectangle(0, 0, geometry_.side, geometry_.side);
        Add(pips);
    }

    // Pips added to the face in picDiceBuild; the face is then turned.
    void Add(std::initializer_list<Pip> pips) {
        // Pips already on the face stay, which lets callers grow one face into another: two
        // opposite corners, then the centre for a three, then the other corners for a five.
        Picture& p = pictures_.diceBuild;
        p.SelectPen(CreatePen(PS_SOLID, 1, pips_));
        p.SelectBrush(CreateSolidBrush(pips_));
        for (const Pip& pip : pips) {
            const int col = pip.first - 1;
            const int row = pip.second - 1;
            // Pips of one pixel or less are single points, those of 2 or 3 pixels squares, and
            // larger ones circles.
            if (q_ <= 1) {
                p.SetPixelV(geometry_.pixel[col], geometry_.pixel[row], pips_);
                continue;
            }
            const int a = geometry_.slot[col];
            const int b = geometry_.slot[row];
            if (q_ <= 3) {
                p.Rectangle(a, b, a + q_, b + q_);
            } else {
                p.Ellipse(a, b, a + q_, b + q_);
            }
        }
        // The whole face is turned again, since the rotated copy does not follow changes in
        // diceBuild.
        Turn();
    }

    void Turn() { RotateDiceBitmap(pictures_, offsetX_, offsetY_, geometry_.side); }

    // Uses the bitmaps and offsets of the last Turn, so a face must have been made first. The
    // points are where the die's top-left corner goes, not its centre.
    void Stamp(std::initializer_list<Pip> points) {
        const GameState& g = gs();
        for (const Pip& pt : points) {
            const double lx = pt.first;
            const double ly = pt.second;
            // Taking off the offset puts that corner on the mapped point: with a mapped x of 200
            // and an offset of 34, the copy starts at 166.
            const int x = PixelRound(g.TableOriginX + lx * g.TableScaleCosX +
                                     ly * g.TableScaleSinY - offsetX_);
            const int y = PixelRound(g.TableOriginY + ly * g.TableScaleCosY -
                                     lx * g.TableScaleSinX - offsetY_);
            // The AND blackens the die's shape and leaves its surroundings; the XOR then sets the
            // colours on that black. In the other order the die would come out black.
            pictures_.build.BitBlt(x, y, 86, 86, pictures_.diceMask, 0, 0, SRCAND);
            pictures_.build.BitBlt(x, y, 86, 86, pictures_.diceRotate, 0, 0, SRCINVERT);
        }
    }

private:
    TablePictures& pictures_;
    int q_;
    LayoutDieSquare geometry_;
    bool outlined_;
    ColorRef body_;
    ColorRef pips_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    Pen oldPen_;
    Brush oldBrush_;
};

constexpr ColorRef kWhite = RGB(255, 255, 255);

}  // namespace

void DrawLayoutDice(TablePictures& pictures) {
    const GameState& g = gs();
    // Either corner bet moves the barred dice to a second set of points.
    const bool corner = (g.UseBig68 | g.UseMidwayBet) != 0;
    {
        DieKind bar(pictures, 400, true, kWhite, 0);
        if (g.BarNumber == 2) {
            bar.Fresh({{2, 2}});
        } else {
            bar.Fresh({{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}});
        }
        bar.Stamp({{186, 193}, {200, 193}, {1036, 193}, {1050, 193}});
        if (corner) {
            bar.Stamp({{440, 374}, {454, 374}, {960, 374}, {974, 374}});
        } else {
            bar.Stamp({{406, 374}, {420, 374}, {985, 374}, {999, 374}});
        }
        // These pairs stand one above the other. A one looks the same after a quarter turn, but a
        // six does not, so for 12 it is drawn again with its pips in rows instead of columns.
        if (g.BarNumber == 12) {
            bar.Fresh({{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}});
        } else {
            bar.Turn();
        }
        if (corner) {
            bar.Stamp({{1084, 135}, {1084, 121}, {152, 280}, {152, 294}});
        } else {
            bar.Stamp({{152, 316}, {152, 330}, {1084, 162}, {1084, 148}});
        }
    }
    if (g.PropBetsLayout == 2) {
        // The faces are built in the order 1, 3, 2, 4, 5, 6, so that several need only a few added
        // pips.
        DieKind world(pictures, 800, true, kWhite, 0);
        world.Fresh({{2, 2}});
        world.Stamp({{570, 408}, {579, 408}, {565, 433}, {577, 433}});
        world.Add({{1, 3}, {3, 1}});
        world.Stamp({{601, 433}});
        world.Fresh({{1, 1}, {3, 3}});
        world.Stamp({{565, 442}, {589, 433}});
        world.Add({{1, 3}, {3, 1}});
        world.Stamp({{601, 442}});
        world.Add({{2, 2}});
        world.Stamp({{589, 442}, {613, 433}});
        world.Fresh({{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}});
        world.Stamp({{599, 408}, {608, 408}, {577, 442}, {613, 442}});
    } else if (g.PropBetsLayout == 1) {
        {
            DieKind hard(pictures, 280, false, TableColour(9), TableColour(10));
            hard.Fresh({{1, 1}, {3, 3}});
            hard.Stamp({{573, 264}, {596, 264}});
            hard.Add({{2, 2}});
            hard.Stamp({{636, 264}, {659, 264}});
            hard.Add({{1, 3}, {3, 1}});
            hard.Stamp({{573, 303}, {596, 303}});
            hard.Fresh({{1, 1}, {3, 1}, {1, 3}, {3, 3}});
            hard.Stamp({{636, 303}, {659, 303}});
        }
        {
            // Together these stamps make the pairs 1-2 and 1-1 in the upper row, and 5-6 and 6-6
            // in the lower.
            DieKind prop(pictures, 280, false, TableColour(11), TableColour(12));
            prop.Fresh({{2, 2}});
            prop.Stamp({{573, 342}, {636, 342}, {659, 342}});
            prop.Add({{1, 1}, {3, 1}, {1, 3}, {3, 3}});
            prop.Stamp({{573, 381}});
            prop.Fresh({{1, 1}, {3, 3}});
            prop.Stamp({{596, 342}});
            prop.Add({{1, 2}, {1, 3}, {3, 1}, {3, 2}});
            prop.Stamp({{596, 381}, {636, 381}, {659, 381}});
        }
        // The same four pairs as above, as smaller outlined dice.
        DieKind horn(pictures, 500, true, kWhite, 0);
        horn.Fresh({{2, 2}});
        horn.Stamp({{565, 419}, {657, 419}, {671, 419}});
        horn.Fresh({{1, 1}, {3, 3}});
        horn.Stamp({{579, 419}});
        horn.Add({{2, 2}, {1, 3}, {3, 1}});
        horn.Stamp({{565, 436}});
        horn.Fresh({{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}});
        horn.Stamp({{579, 436}, {657, 436}, {671, 436}});
    }
}

}  // namespace kv
