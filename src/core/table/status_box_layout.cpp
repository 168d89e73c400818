/*
 * Computes the places of the status boxes from the table's state and writes them to the main
 * window's state; it draws nothing itself. ArrangeStatusBoxes picks the method by StatusBoxLayout:
 * rows and columns get a start and a step from Spread, the stack follows the selected box, and the
 * places at the rail come from fixed anchors turned and scaled with the table. The anchor's turned
 * direction then selects how far the box is shifted, so that it stands outside the rail at any
 * angle the table of shifts covers.
 */
#include "table/status_box_layout.h"

#include <cmath>

#include "state/game_state.h"

namespace kv {

namespace {

// Halves go to the even neighbour in the default rounding mode: 132.5 becomes 132.
double Rnd(double x) { return std::nearbyint(x); }

// A point in the unscaled, unturned layout, with its direction in degrees counterclockwise from
// the right, so 270 lies below the table.
struct Anchor {
    double x, y;
    int direction;
};
constexpr Anchor kAnchors[8] = {{26, 76, 150},    {-12, 356, 190}, {160, 550, 260},
                                {425, 550, 270},  {823, 550, 270}, {1088, 550, 280},
                                {1260, 356, 350}, {1222, 76, 30}};

// Shares of the box's width and height added to the anchor to get the box's left and top: {-0.5,
// -1} centres the box above the point, {0, -0.5} puts it to the right at half height.
struct Offset {
    double kx, ky;
};
// Rows by sector of the turned direction (first row 350 to 10), columns seats 1 to 8.
constexpr Offset kSectors[16][8] = {
    {{0.05, -0.5}, {0, -0.5}, {0, -0.5}, {0, -0.5}, {0, -0.5}, {0, -0.5}, {0, -0.5}, {0.05, -0.5}},
    {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0.05, -0.5}, {0, -1}},
    {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0.1, -0.7}, {0, -1}},
    {{-0.2, -1.2},
     {-0.4, -1.2},
     {-0.2, -1.2},
     {-0.2, -1.2},
     {-0.2, -1.2},
     {-0.4, -1.1},
     {-0.2, -1.2},
     {-0.4, -1.2}},
    {{-0.5, -1.05},
     {-0.5, -1},
     {-0.5, -1},
     {-0.5, -1},
     {-0.5, -1},
     {-0.5, -1},
     {-0.4, -1},
     {-0.5, -1}},
    {{-0.6, -1.2},
     {-0.7, -1.3},
     {-0.5, -1.1},
     {-0.7, -1.3},
     {-0.7, -1.3},
     {-0.7, -1.3},
     {-0.55, -1.2},
     {-0.65, -1.3}},
    {{-0.9, -1.1},
     {-0.9, -1.1},
     {-0.9, -1.1},
     {-0.9, -1.1},
     {-0.9, -1.1},
     {-0.9, -1.1},
     {-0.95, -1.1},
     {-0.9, -1.1}},
    {{-1, -1}, {-1.05, -0.5}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -0.6}, {-1, -1}, {-1, -1}},
    {{-1.05, -0.5},
     {-1, -0.5},
     {-1, -0.5},
     {-1, -0.5},
     {-1, -0.5},
     {-1, -0.5},
     {-1, -0.5},
     {-1, -0.5}},
    {{-1.05, -0.4},
     {-1.05, -0.1},
     {-1.02, -0.3},
     {-1.05, -0.1},
     {-1.05, -0.1},
     {-1.05, -0.1},
     {-1.05, -0.5},
     {-1.1, -0.3}},
    {{-1, 0}, {-0.9, 0.3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
    {{-0.65, 0.3},
     {-0.5, 0.15},
     {-0.7, 0.4},
     {-0.7, 0.4},
     {-0.7, 0.4},
     {-0.55, 0.15},
     {-0.7, 0.4},
     {-0.7, 0.3}},
    {{-0.5, 0.1}, {-0.4, 0}, {-0.5, 0}, {-0.5, 0}, {-0.5, 0}, {-0.5, 0}, {-0.5, 0}, {-0.5, 0.1}},
    {{-0.2, 0.25},
     {-0.2, 0.25},
     {-0.4, 0.15},
     {-0.2, 0.25},
     {-0.2, 0.25},
     {-0.2, 0.25},
     {-0.4, 0.15},
     {-0.2, 0.25}},
    {{0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1},
     {0.05, -0.1}},
    {{0.1, -0.3},
     {0.05, -0.3},
     {0.1, -0.3},
     {0.1, -0.3},
     {0.1, -0.3},
     {0.05, -0.3},
     {0.1, -0.3},
     {0.1, -0.3}},
};
// The first direction of rows 1 to 15 (row 0 holds everything else: 1 to 10, 350 to 360).
constexpr int kSectorStarts[16] = {0,   11,  35,  56,  80,  101, 125, 146,
                                   170, 191, 215, 236, 260, 281, 305, 326};

// Finds the row of kSectors for a direction in degrees; 240 gives row 11, which covers 236 to 259.
// The sector round 0 is tested first because it wraps past 360.
int SectorRow(int d) {
    if (d < 11 || d > 349) return 0;
    int row = 1;
    while (row < 15 && d >= kSectorStarts[row + 1]) ++row;
    return row;
}

// A row of n boxes of `size` centred in `client`, neighbours sharing their border line;
// when they do not fit, spread from 0 over the whole length, overlapping.
void Spread(double client, double size, int n, double& start, double& step) {
    // For 3 boxes of 245 in 1000 pixels the start is 132 and the step 244. For 5 boxes the start
    // would be negative, so it becomes 0 and the step 189.
    start = Rnd((client - size * n) / 2);
    if (start <= 0) {
        start = 0;
        // Divides by n - 1, so the caller must pass at least two boxes.
        step = Rnd((client - size) / (n - 1));
    } else {
        step = Rnd(size - 1);
    }
}

void MoveBox(int seat, double left, double top) {
    MainWindowState& w = gs().MainWindow;
    w.StatusLeft(seat) = static_cast<float>(left);
    w.StatusTop(seat) = static_cast<float>(top);
}

}  // namespace

StatusBoxDimensions StatusBoxSize(int sizeIndex) {
    switch (sizeIndex) {
        case 0:
            return {135, 62};
        case 1:
            return {187, 89};
        case 3:
            return {297, 140};
        default:
            return {245, 116};
    }
}

void ArrangeStatusBoxes(double clientWidth, double clientHeight) {
    GameState& g = gs();
    // Leaves the stored places as they are when nobody is seated.
    if (g.PlayerCount <= 0) return;
    const StatusBoxDimensions size = StatusBoxSize(g.StatusBoxSizeIndex);
    const double w = size.width;
    const double h = size.height;
    const int n = g.PlayerCount;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    // A single box is centred here because Spread cannot take n = 1; its steps stay 0.
    if (n == 1) {
        x0 = Rnd((clientWidth - w) / 2);
        y0 = Rnd((clientHeight - h) / 2);
    } else {
        Spread(clientWidth, w, n, x0, dx);
        Spread(clientHeight, h, n, y0, dy);
    }
    const int layout = g.StatusBoxLayout;
    if (layout >= 94 && layout <= 97) {
        int k = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            // k counts occupied seats, so empty ones leave no gap: with seats 2 and 5 taken, they
            // get places 0 and 1. The spacing relies on PlayerCount agreeing with the number of
            // names.
            if (g.PlayerNames(seat).empty()) continue;
            switch (layout) {
                case 94:
                    MoveBox(seat, x0 + dx * k, 0);
                    break;
                case 95:
                    MoveBox(seat, x0 + dx * k, Rnd(clientHeight - h));
                    break;
                case 96:
                    MoveBox(seat, 0, y0 + dy * k);
                    break;
                default:
                    MoveBox(seat, Rnd(clientWidth - w), y0 + dy * k);
                    break;
            }
            ++k;
        }
    } else if (layout == 98) {
        PlaceStatusBoxesNearPlayers();
    } else if (layout == 99) {
        const int selected = g.SelectedPlayer;
        // The loop below ends when i comes back to the selected seat; with 0 it would go round 1
        // to 8 for ever.
        if (!ValidSeat(selected)) return;
        const MainWindowState& win = g.MainWindow;
        const double left = win.StatusLeft(selected);
        double y = Rnd(win.StatusTop(selected));
        // Goes round from the seat after the selected one: for seat 6 the order is 7, 8, 1, 2, 3,
        // 4, 5. Names are not looked at, so an empty seat takes a place in the stack too.
        for (int i = selected % 8 + 1; i != selected; i = i % 8 + 1) {
            y = Rnd(h + y);
            MoveBox(i, left, y);
        }
    }
}

void PlaceStatusBoxesNearPlayers() {
    GameState& g = gs();
    const StatusBoxDimensions size = StatusBoxSize(g.StatusBoxSizeIndex);
    for (int seat = 1; seat <= 8; ++seat) {
        const Anchor& a = kAnchors[seat - 1];
        // Turns and scales the anchor in one step, then shifts it by the table's origin. The
        // opposite signs of the sine terms here and in the next line make the turn
        // counterclockwise on a screen whose y grows downwards.
        const double x = Rnd(a.x * g.TableScaleCosX + a.y * g.TableScaleSinX + g.TableOriginX);
        const double y = Rnd(a.y * g.TableScaleCosX - a.x * g.TableScaleSinX + g.TableOriginY);
        int d = a.direction + g.TableAngle;
        // One subtraction is enough while TableAngle lies in 0 to 360. Seat 7 at angle 30 gives
        // 380, so 20, which is row 1 with the shift {0.05, -0.5}.
        if (d > 360) d -= 360;
        const Offset& k = kSectors[SectorRow(d)][seat - 1];
        MoveBox(seat, Rnd(x + k.kx * size.width), Rnd(y + k.ky * size.height));
    }
}

}  // namespace kv
