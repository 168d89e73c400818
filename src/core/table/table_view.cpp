/*
 * Keeps the table's place in the window and converts between layout units and window pixels. The
 * view is a drawn width, an angle and an origin in the shared game state, and the commands that
 * centre, size, move, turn, zoom or drag the table change just these and the values derived from
 * them. SetTableScaleProducts has to run after a change of width or angle, since LayoutX, LayoutY
 * and TableExtent read its products. The public commands at the end run their working versions
 * through Guarded, which puts the view back when the arithmetic fails.
 */
#include "table/table_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {

std::int32_t PixelRound(double value) { return CLng(value); }

// Scales, turns and then shifts the point. Window y grows downwards, so a positive angle turns the
// table counterclockwise: at 90 degrees layout point (100, 0) lands straight above the origin.
double LayoutX(double lx, double ly) {
    const GameState& g = gs();
    return g.TableOriginX + lx * g.TableScaleCosX + ly * g.TableScaleSinY;
}

double LayoutY(double lx, double ly) {
    const GameState& g = gs();
    return g.TableOriginY + ly * g.TableScaleCosY - lx * g.TableScaleSinX;
}

PixelPoint LayoutPixel(double lx, double ly) {
    return PixelPoint{PixelRound(LayoutX(lx, ly)), PixelRound(LayoutY(lx, ly))};
}

// The inverse of LayoutPixel, up to rounding. It turns back with the plain sine and cosine and
// then divides by the scale, so it raises an error while the scale is still 0.
PixelPoint PixelToLayout(double x, double y) {
    const GameState& g = gs();
    const double dx = x - g.TableOriginX;
    const double dy = y - g.TableOriginY;
    if (g.TableScaleX == 0) Raise(ErrorNumber::DivisionByZero);
    return PixelPoint{PixelRound((dx * g.TableCos - dy * g.TableSin) / g.TableScaleX),
                      PixelRound((dx * g.TableSin + dy * g.TableCos) / g.TableScaleX)};
}

// Takes degrees and keeps the sine and cosine in step with the angle. The scale products still
// hold the old angle until SetTableScaleProducts runs.
void SetTableAngle(std::int32_t angle) {
    GameState& g = gs();
    g.TableAngle = angle;
    g.TableCos = std::cos(angle * kDegreesToRadians);
    g.TableSin = std::sin(angle * kDegreesToRadians);
}

void SetTableScaleProducts() {
    GameState& g = gs();
    g.TableScaleX = g.TableDrawWidth / static_cast<double>(kLayoutWidth);
    // One scale serves both directions, so the table is never stretched.
    g.TableScaleY = g.TableScaleX;
    g.TableScaleCosX = g.TableScaleX * g.TableCos;
    g.TableScaleSinX = g.TableScaleX * g.TableSin;
    g.TableScaleCosY = g.TableScaleY * g.TableCos;
    g.TableScaleSinY = g.TableScaleY * g.TableSin;
}

void SetSpriteSizes() {
    GameState& g = gs();
    // A check has a radius of 11 layout units, capped at 50 pixels. At scale 2 that gives 22 and a
    // lammer radius of 17; at scale 5 the cap turns 55 into 50 and the lammer gets 39.
    g.ChipRadius = PixelRound(g.TableScaleX * 11);
    if (g.ChipRadius > 50) g.ChipRadius = 50;
    g.LammerRadius = PixelRound(g.ChipRadius * 0.78);
}

// Gives the layout y of the upper arc of a circle of radius 300 centred at y 607, one circle for
// each end of the table. With either corner bet in use the centres move 18 units inwards. For x
// 505 without them, d is 180, the root of 57600 is 240 and the result is 367.
std::int32_t EndArcY(std::int32_t x) {
    const GameState& g = gs();
    const bool corner = (g.UseBig68 | g.UseMidwayBet) != 0;
    const std::int64_t centre = x <= 623 ? (corner ? 343 : 325) : (corner ? 889 : 907);
    const std::int64_t d = std::llabs(static_cast<std::int64_t>(x) - centre);
    // d and d * d are 32-bit values in the original arithmetic.
    if (d > 46340) Raise(ErrorNumber::Overflow);
    // Squared radius less squared distance: an x more than 300 units from its centre has no point
    // on the arc and raises an error.
    const std::int64_t rest = 90000 - d * d;
    if (rest < 0) Raise(ErrorNumber::InvalidProcedureCall);
    return 607 - PixelRound(std::sqrt(static_cast<double>(rest)));
}

namespace {

// The width and height of the free part of the window (the status boxes' strip taken off
// where they are docked at a side).
double FreeWidth(const TableWindowArea& a) {
    return (a.statusBoxLayout == 96 || a.statusBoxLayout == 97) ? a.width - a.boxWidth : a.width;
}
double FreeHeight(const TableWindowArea& a) {
    return (a.statusBoxLayout == 94 || a.statusBoxLayout == 95) ? a.height - a.boxHeight : a.height;
}

void FitWidth(double width, const TableWindowArea& area) {
    GameState& g = gs();
    // The width at which the table would just fill the free height. The smaller of this and the
    // wanted width is used, but the minimum width wins over both, so in a very small window the
    // table can be larger than the free area.
    const std::int32_t heightLimit = PixelRound(FreeHeight(area) / kLayoutAspect);
    g.TableDrawWidth =
        std::clamp(std::min(PixelRound(width), heightLimit), kMinTableWidth, kMaxTableWidth);
    // CentreOrigin reads the scale straight after this, so it is renewed here without waiting for
    // SetTableScaleProducts.
    g.TableScaleX = g.TableDrawWidth / static_cast<double>(kLayoutWidth);
    g.TableScaleY = g.TableScaleX;
}

// Steps 3 and 4 of centring: the unrotated origin in the free area, then turned so that
// layout point (624, 257) lands on the free area's centre.
void CentreOrigin(const TableWindowArea& a) {
    GameState& g = gs();
    const double d = g.TableDrawWidth;
    const double halfHeight = d * kLayoutAspect / 2;
    g.TableOriginX = PixelRound(a.width / 2 - d / 2);
    g.TableOriginY = PixelRound(a.height / 2 - halfHeight);
    // Boxes docked at the top (94) or left (96) push the centre down or right by half their size;
    // those at the bottom (95) or right (97) pull it up or left. Any other layout uses the middle
    // of the window.
    switch (a.statusBoxLayout) {
        case 94:
            g.TableOriginY = PixelRound(a.boxHeight / 2 + a.height / 2 - halfHeight);
            break;
        case 95:
            g.TableOriginY = PixelRound((a.height - a.boxHeight) / 2 - halfHeight);
            break;
        case 96:
            g.TableOriginX = PixelRound((a.width + a.boxWidth) / 2 - d / 2);
            break;
        case 97:
            g.TableOriginX = PixelRound((a.width - a.boxWidth) / 2 - d / 2);
            break;
        default:
            break;
    }
    // Makes up for the turn about layout point (624, 257). At 0 degrees the correction is nil; at
    // 180 the cosine is -1 and the origin moves 1248 units right and 514 down, all times the
    // scale.
    g.TableOriginX =
        PixelRound((624 - (g.TableSin * 257 + g.TableCos * 624)) * g.TableScaleX + g.TableOriginX);
    g.TableOriginY =
        PixelRound((257 - (g.TableCos * 257 - g.TableSin * 624)) * g.TableScaleY + g.TableOriginY);
    // 23 layout units is also how far TableExtent takes the raised edge to reach above the
    // layout's top.
    g.TableOriginY = PixelRound(g.TableScaleY * 23 + g.TableOriginY);
}

// Extremes of the table relative to its origin: the four corner circles, and with
// `raisedEdge` the two top corners of the raised edge.
struct Extent {
    // The limits start at the wrong ends, so the first point measured replaces all four.
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t right = std::numeric_limits<std::int32_t>::min();
    std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
};

Extent TableExtent(bool raisedEdge) {
    const GameState& g = gs();
    struct Circle {
        double cx, cy, r;
    };
    // Centre and radius of each rounded corner. Unturned, they span x from 0 to 1247 and y from 0
    // to 536.
    static constexpr Circle kCorners[] = {
        {169, 169, 169}, {1078, 169, 169}, {192, 344, 192}, {1055, 344, 192}};
    Extent e;
    // A circle is equally wide at every angle, so turning its centre and adding the radius gives
    // the true extremes of a rounded corner. The results are distances from the origin, not window
    // positions.
    for (const Circle& c : kCorners) {
        const double ox = c.cx * g.TableScaleCosX + c.cy * g.TableScaleSinY;
        const double oy = c.cy * g.TableScaleCosY - c.cx * g.TableScaleSinX;
        const double r = c.r * g.TableScaleX;
        e.left = std::min(e.left, PixelRound(ox - r));
        e.right = std::max(e.right, PixelRound(ox + r));
        e.top = std::min(e.top, PixelRound(oy - r));
        e.bottom = std::max(e.bottom, PixelRound(oy + r));
    }
    if (raisedEdge) {
        for (double lx : {448.0, 799.0}) {
            const std::int32_t ox = PixelRound(lx * g.TableScaleCosX - 23 * g.TableScaleSinY);
            const std::int32_t oy = PixelRound(-23 * g.TableScaleCosY - lx * g.TableScaleSinX);
            e.left = std::min(e.left, ox);
            e.right = std::max(e.right, ox);
            e.top = std::min(e.top, oy);
            e.bottom = std::max(e.bottom, oy);
        }
    }
    return e;
}

// Keeps whatever lies at the middle of the window in place. With the middle at 500, the origin at
// 100 and a width of 800, the share is 0.5; growing to 1000 moves the origin by 200 * 0.5 to 0,
// and the middle is again half a width away. This holds at any angle, as all distances grow with
// the width.
void ZoomTo(const TableWindowArea& area, std::int32_t newWidth) {
    GameState& g = gs();
    const std::int32_t d0 = g.TableDrawWidth;
    const std::int32_t d1 = std::clamp(newWidth, kMinTableWidth, kMaxTableWidth);
    g.TableDrawWidth = d1;
    if (d0 == 0) return;  // no view yet: nothing to keep in place
    const double gx = (area.width / 2 - g.TableOriginX) / d0;
    const double gy = (area.height / 2 - g.TableOriginY) / d0;
    const double change = static_cast<double>(d1) - d0;
    g.TableOriginX = PixelRound(g.TableOriginX - change * gx);
    g.TableOriginY = PixelRound(g.TableOriginY - change * gy);
}

// Modes 1 and 2 fit the free height or width and ignore the direction; mode 3 goes to the limit.
// Other modes step by 100 pixels below a width of 1000 and by a factor from there on: 1200 becomes
// 1320 or 1092. ZoomTo clamps the result.
std::int32_t ZoomModeWidth(const TableWindowArea& area, int mode, bool in) {
    const std::int32_t d0 = gs().TableDrawWidth;
    switch (mode) {
        case 3:
            return in ? kMaxTableWidth : kMinTableWidth;
        case 2:
            return PixelRound(FreeWidth(area));
        case 1:
            return PixelRound(FreeHeight(area) / kLayoutAspect);
        default:
            if (d0 < 1000) {
                const std::int64_t width = std::int64_t{d0} + (in ? 100 : -100);
                return static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(width, kMinTableWidth, kMaxTableWidth));
            }
            return PixelRound(d0 * (in ? 1.1 : 0.91));
    }
}

}  // namespace

// The mode is a set of bits: 1 fits the width, 2 sets the table straight, 3 does both and 0 just
// centres. Centring comes last because it uses the new scale and angle.
static void CenterTableUnguarded(const TableWindowArea& area, int mode) {
    if ((mode & 1) != 0) FitWidth(FreeWidth(area), area);
    if ((mode & 2) != 0) SetTableAngle(0);
    CentreOrigin(area);
}

// Leaves 50 pixels of the width free, and for layout 98 takes off the box width twice. The angle
// is kept.
static void AutoSizeTableUnguarded(const TableWindowArea& area) {
    double width = area.width - 50;
    if (area.statusBoxLayout == 96 || area.statusBoxLayout == 97) {
        width = area.width - area.boxWidth - 50;
    } else if (area.statusBoxLayout == 98) {
        width = area.width - 2 * area.boxWidth - 50;
    }
    FitWidth(width, area);
    CentreOrigin(area);
}

static void MoveTableLeftUnguarded(const TableWindowArea& /*area*/, int mode) {
    GameState& g = gs();
    if (mode == 0) {
        // Moving the view left shifts the table itself 50 pixels to the right.
        g.TableOriginX = PixelRound(g.TableOriginX + 50.0);
        return;
    }
    // The extent is measured from the origin, so its negative puts the leftmost point at pixel 0.
    // Mode 2 counts the raised edge as well.
    g.TableOriginX = PixelRound(-static_cast<double>(TableExtent(mode == 2).left));
}

static void MoveTableRightUnguarded(const TableWindowArea& area, int mode) {
    GameState& g = gs();
    if (mode == 0) {
        g.TableOriginX = PixelRound(g.TableOriginX - 50.0);
        return;
    }
    // The rightmost point lands on the last pixel: with a width of 1000 and an extent of 900 the
    // origin becomes 99, and 99 + 900 is 999.
    g.TableOriginX = PixelRound(area.width - TableExtent(mode == 2).right - 1);
}

static void MoveTableUpUnguarded(const TableWindowArea& /*area*/, int mode) {
    GameState& g = gs();
    if (mode == 0) {
        g.TableOriginY = PixelRound(g.TableOriginY + 50.0);
        return;
    }
    g.TableOriginY = PixelRound(-static_cast<double>(TableExtent(mode == 2).top));
}

static void MoveTableDownUnguarded(const TableWindowArea& area, int mode) {
    GameState& g = gs();
    if (mode == 0) {
        g.TableOriginY = PixelRound(g.TableOriginY - 50.0);
        return;
    }
    g.TableOriginY = PixelRound(area.height - TableExtent(mode == 2).bottom - 1);
}

static void RotateTableUnguarded(const TableWindowArea& area, int step) {
    GameState& g = gs();
    // Brings the angle into 0 to 359 for negative steps too: 0 with a step of -15 gives -15, then
    // 345. The sum is made in 64 bits so that it cannot overflow.
    SetTableAngle(
        static_cast<std::int32_t>(((std::int64_t{g.TableAngle} + step) % 360 + 360) % 360));
    // The pivot is the middle of the area the status boxes leave free, found in the same way as in
    // CentreOrigin.
    double cx = PixelRound(area.width / 2);
    double cy = PixelRound(area.height / 2);
    switch (area.statusBoxLayout) {
        case 94:
            cy = PixelRound((area.boxHeight + area.height) / 2);
            break;
        case 95:
            cy = PixelRound((area.height - area.boxHeight) / 2);
            break;
        case 96:
            cx = PixelRound((area.width + area.boxWidth) / 2);
            break;
        case 97:
            cx = PixelRound((area.width - area.boxWidth) / 2);
            break;
        default:
            break;
    }
    const double turn = step * kDegreesToRadians;
    // Both new coordinates need both old ones, so the origin is copied before the first assignment
    // overwrites it.
    const double ox = g.TableOriginX;
    const double oy = g.TableOriginY;
    g.TableOriginX = PixelRound((oy - cy) * std::sin(turn) + (ox - cx) * std::cos(turn) + cx);
    g.TableOriginY = PixelRound((oy - cy) * std::cos(turn) - (ox - cx) * std::sin(turn) + cy);
}

static void ZoomTableInUnguarded(const TableWindowArea& area, int mode) {
    ZoomTo(area, ZoomModeWidth(area, mode, true));
}

static void ZoomTableOutUnguarded(const TableWindowArea& area, int mode) {
    ZoomTo(area, ZoomModeWidth(area, mode, false));
}

// The columns are width, angle, origin x and origin y, the order RestoreTableView relies on. A
// view number out of range is ignored.
void SaveTableView(int view) {
    GameState& g = gs();
    if (view < 0 || view >= kSavedViews) return;
    g.SavedViews(view, 0) = g.TableDrawWidth;
    g.SavedViews(view, 1) = g.TableAngle;
    g.SavedViews(view, 2) = g.TableOriginX;
    g.SavedViews(view, 3) = g.TableOriginY;
}

bool RestoreTableView(int view) {
    GameState& g = gs();
    // A width below the minimum marks a slot without a usable view; the current view is then left
    // untouched.
    if (view < 0 || view >= kSavedViews || g.SavedViews(view, 0) < kMinTableWidth) return false;
    g.TableDrawWidth = g.SavedViews(view, 0);
    g.TableOriginX = g.SavedViews(view, 2);
    g.TableOriginY = g.SavedViews(view, 3);
    // Goes through SetTableAngle so that the sine and cosine match the restored angle.
    SetTableAngle(g.SavedViews(view, 1));
    return true;
}

static void DropTableDragUnguarded(double x, double y) {
    GameState& g = gs();
    // Moves the origin by as much as the mouse has moved since the press: pressed at 200 and
    // dropped at 260, the table shifts 60 pixels. The drag start is then reset to 0.
    g.TableOriginX = PixelRound(x + g.TableOriginX - g.TableDragX);
    g.TableOriginY = PixelRound(y + g.TableOriginY - g.TableDragY);
    g.TableDragX = 0;
    g.TableDragY = 0;
}

namespace {

// The view state a command may change, kept so that a command that fails leaves the view
// as it was.
struct ViewSnapshot {
    std::int32_t width, angle, originX, originY, dragX, dragY;
    double cosine, sine, scale;
    ViewSnapshot() {
        const GameState& g = gs();
        width = g.TableDrawWidth;
        angle = g.TableAngle;
        originX = g.TableOriginX;
        originY = g.TableOriginY;
        dragX = g.TableDragX;
        dragY = g.TableDragY;
        cosine = g.TableCos;
        sine = g.TableSin;
        scale = g.TableScaleX;
    }
    void Restore() const {
        GameState& g = gs();
        g.TableDrawWidth = width;
        g.TableAngle = angle;
        g.TableOriginX = originX;
        g.TableOriginY = originY;
        g.TableDragX = dragX;
        g.TableDragY = dragY;
        g.TableCos = cosine;
        g.TableSin = sine;
        // One saved scale is enough for both directions. The products are not saved because no
        // guarded command changes them.
        g.TableScaleX = scale;
        g.TableScaleY = scale;
    }
};

// A view command runs from a click or a key: one whose arithmetic fails (a view from a bad
// game file far outside the window) records the error and leaves the view unchanged.
template <typename F>
void Guarded(const char* name, F command) {
    // Taken before the command runs, because a command may already have changed the width or angle
    // when a later rounding fails. Errors other than RunTimeError pass through without a restore.
    const ViewSnapshot before;
    try {
        command();
    } catch (const RunTimeError& e) {
        before.Restore();
        RecordError(e, name);
    }
}

}  // namespace

// The text given to Guarded is the name under which a failure is recorded.
void CenterTable(const TableWindowArea& area, int mode) {
    Guarded("CenterTable", [&] { CenterTableUnguarded(area, mode); });
}

void AutoSizeTable(const TableWindowArea& area) {
    Guarded("AutoSizeTable", [&] { AutoSizeTableUnguarded(area); });
}

void MoveTableLeft(const TableWindowArea& area, int mode) {
    Guarded("MoveTableLeft", [&] { MoveTableLeftUnguarded(area, mode); });
}

void MoveTableRight(const TableWindowArea& area, int mode) {
    Guarded("MoveTableRight", [&] { MoveTableRightUnguarded(area, mode); });
}

void MoveTableUp(const TableWindowArea& area, int mode) {
    Guarded("MoveTableUp", [&] { MoveTableUpUnguarded(area, mode); });
}

void MoveTableDown(const TableWindowArea& area, int mode) {
    Guarded("MoveTableDown", [&] { MoveTableDownUnguarded(area, mode); });
}

// The step is in degrees and is added to the current angle; a positive one turns the table
// counterclockwise.
void RotateTable(const TableWindowArea& area, int step) {
    Guarded("RotateTable", [&] { RotateTableUnguarded(area, step); });
}

// In modes 1 and 2 this does the same as ZoomTableOut, since the fitted width does not depend on
// the direction.
void ZoomTableIn(const TableWindowArea& area, int mode) {
    Guarded("ZoomTableIn", [&] { ZoomTableInUnguarded(area, mode); });
}

void ZoomTableOut(const TableWindowArea& area, int mode) {
    Guarded("ZoomTableOut", [&] { ZoomTableOutUnguarded(area, mode); });
}

// Expects the pixel where the mouse was released, in the same coordinates as the press that
// LeftClick stored.
void DropTableDrag(double x, double y) {
    Guarded("DropTableDrag", [&] { DropTableDragUnguarded(x, y); });
}

}  // namespace kv
