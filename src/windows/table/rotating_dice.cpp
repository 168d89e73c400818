#include "table/rotating_dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "table/sprite_sheets.h"
#include "ui/message_window.h"

namespace kv {

namespace {

struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Normalized(Vec a) { return (1 / std::sqrt(Dot(a, a))) * a; }
double Component(Vec a, int axis) { return axis == 0 ? a.x : axis == 1 ? a.y : a.z; }

// The die's turn in frame k: a turn of k sixteenths about its upright axis, then tipped
// towards the viewer. Object space: the die is the cube -1..1 on every axis; view space:
// x to the right, y up, z towards the viewer.
struct Turn {
    std::array<std::array<double, 3>, 3> m{};

    static Turn OfFrame(int frame) {
        constexpr double kTip = 0.42;  // radians: the top face shows
        const double spin = 2 * std::numbers::pi * frame / kRotatingDiceFrames;
        const double cs = std::cos(spin), ss = std::sin(spin);
        const double ct = std::cos(kTip), st = std::sin(kTip);
        // Tip (about x) after the spin (about y).
        Turn t;
        t.m = {{{cs, 0, ss}, {st * ss, ct, -st * cs}, {-ct * ss, st, ct * cs}}};
        return t;
    }
    Vec Apply(Vec v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vec ApplyInverse(Vec v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
};

// A face of the die: its outward axis, its number and the directions in which its pip
// columns and rows run, seen from outside. Opposite faces add up to seven.
struct Face {
    int number;
    Vec normal;
    Vec across;
    Vec down;
};
constexpr std::array<Face, 6> kFaces{{
    {2, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {5, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {3, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {4, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {1, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {6, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
}};
const Face& FaceOf(int axis, bool positive) {
    return kFaces[static_cast<std::size_t>(2 * axis + (positive ? 0 : 1))];
}

constexpr double kPipSpread = 0.52;  // pip slots at -0.52, 0 and 0.52 of the half side
constexpr double kPipRadius = 0.19;
constexpr double kEdge = 0.76;  // beyond this the face rounds off into the edge

bool OnPip(int number, double across, double down) {
    const PipSlots& pips = FacePips(number);
    for (int i = 0; i < pips.count; ++i) {
        const double dx = across - (pips.slot[i][0] - 2) * kPipSpread;
        const double dy = down - (pips.slot[i][1] - 2) * kPipSpread;
        if (dx * dx + dy * dy <= kPipRadius * kPipRadius) return true;
    }
    return false;
}

// How far the normal bends towards the neighbouring face near an edge.
double Bend(double c) {
    const double beyond = (std::abs(c) - kEdge) / (1 - kEdge);
    return beyond <= 0 ? 0 : std::copysign(0.9 * beyond, c);
}

// What a ray straight into the picture at view point (x, y) sees of the die.
struct Sample {
    bool hit = false;
    bool pip = false;
    double light = 0;  // ambient and diffuse, 0 to 1
    double shine = 0;  // the highlight, 0 to 1
};

Sample Look(const Turn& turn, double x, double y) {
    const Vec origin = turn.ApplyInverse({x, y, 10});
    const Vec dir = turn.ApplyInverse({0, 0, -1});
    double tNear = -1e9, tFar = 1e9;
    int axis = -1;
    for (int a = 0; a < 3; ++a) {
        const double o = Component(origin, a), d = Component(dir, a);
        if (std::abs(d) < 1e-12) {
            if (std::abs(o) > 1) return {};
            continue;
        }
        const double t1 = (-1 - o) / d, t2 = (1 - o) / d;
        if (std::min(t1, t2) > tNear) {
            tNear = std::min(t1, t2);
            axis = a;
        }
        tFar = std::min(tFar, std::max(t1, t2));
    }
    if (axis < 0 || tNear > tFar) return {};
    const Face& face = FaceOf(axis, Component(dir, axis) < 0);
    const Vec at = origin + tNear * dir;
    const double across = Dot(at, face.across), down = Dot(at, face.down);

    Sample s;
    s.hit = true;
    s.pip = OnPip(face.number, across, down);
    const Vec normal =
        turn.Apply(Normalized(face.normal + Bend(across) * face.across + Bend(down) * face.down));
    static const Vec light = Normalized({-0.35, 0.45, 0.82});
    static const Vec half = Normalized(light + Vec{0, 0, 1});
    const double diffuse = std::max(0.0, Dot(normal, light));
    s.light = s.pip ? 0.6 + 0.4 * diffuse : 0.32 + 0.68 * diffuse;  // the pips stay white
    s.shine = std::pow(std::max(0.0, Dot(normal, half)), 24) * 0.35;
    return s;
}

struct Shade {
    double r = 0, g = 0, b = 0;
    void Add(const Sample& s, const std::array<double, 3>& body) {
        static constexpr std::array<double, 3> kPip{246, 244, 236};
        const std::array<double, 3>& c = s.pip ? kPip : body;
        r += c[0] * s.light + 255 * s.shine;
        g += c[1] * s.light + 255 * s.shine;
        b += c[2] * s.light + 255 * s.shine;
    }
    ColorRef Mean(int n) const {
        auto level = [n](double v) {
            return std::clamp(static_cast<int>(std::lround(v / n)), 1, 255);
        };
        return RGB(level(r), level(g), level(b));
    }
};

// Pixels per half side: the largest die that stays one pixel inside the frame in every
// frame of the turn.
double Scale() {
    double wide = 0, high = 0;
    for (int k = 0; k < kRotatingDiceFrames; ++k) {
        const Turn turn = Turn::OfFrame(k);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec v = turn.Apply(
                {corner & 1 ? 1.0 : -1.0, corner & 2 ? 1.0 : -1.0, corner & 4 ? 1.0 : -1.0});
            wide = std::max(wide, std::abs(v.x));
            high = std::max(high, std::abs(v.y));
        }
    }
    return std::min((kRotatingDiceWidth / 2.0 - 1) / wide, (kRotatingDiceHeight / 2.0 - 1) / high);
}

}  // namespace

RotatingDicePictures MakeRotatingDiceStrips() {
    constexpr int kWidth = kRotatingDiceFrames * kRotatingDiceWidth;
    constexpr ColorRef kBlack = 0;
    constexpr ColorRef kWhite = RGB(255, 255, 255);
    RotatingDicePictures p{Picture(kWidth, kRotatingDiceHeight, kBlack),
                           Picture(kWidth, kRotatingDiceHeight, kBlack),
                           Picture(kWidth, kRotatingDiceHeight, kWhite)};
    static constexpr std::array<double, 3> kRed{200, 16, 24};
    static constexpr std::array<double, 3> kBlue{24, 56, 200};
    constexpr int kGrid = 4;  // samples per pixel: kGrid x kGrid
    const double scale = Scale();
    for (int k = 0; k < kRotatingDiceFrames; ++k) {
        const Turn turn = Turn::OfFrame(k);
        for (int py = 0; py < kRotatingDiceHeight; ++py) {
            for (int px = 0; px < kRotatingDiceWidth; ++px) {
                Shade red, blue;
                int hits = 0;
                for (int sy = 0; sy < kGrid; ++sy) {
                    for (int sx = 0; sx < kGrid; ++sx) {
                        const double x =
                            (px + (sx + 0.5) / kGrid - kRotatingDiceWidth / 2.0) / scale;
                        const double y =
                            (kRotatingDiceHeight / 2.0 - py - (sy + 0.5) / kGrid) / scale;
                        const Sample s = Look(turn, x, y);
                        if (!s.hit) continue;
                        ++hits;
                        red.Add(s, kRed);
                        blue.Add(s, kBlue);
                    }
                }
                // A pixel belongs to the die when at least half of it does; its colour is
                // the die's own there (no fringe of the black around it).
                if (2 * hits < kGrid * kGrid) continue;
                const int x = k * kRotatingDiceWidth + px;
                p.picRotatingDice.SetPixelV(x, py, red.Mean(hits));
                p.picRotatingDiceBlue.SetPixelV(x, py, blue.Mean(hits));
                p.picRotatingDiceMask.SetPixelV(x, py, kBlack);
            }
        }
    }
    return p;
}

const RotatingDicePictures& rotatingDicePictures() {
    static const RotatingDicePictures pictures = MakeRotatingDiceStrips();
    return pictures;
}

void InstallRotatingDiceStrips() {
    const RotatingDicePictures& p = rotatingDicePictures();
    TableDiceStrips() =
        RotatingDiceStrips{&p.picRotatingDice, &p.picRotatingDiceBlue, &p.picRotatingDiceMask};
}

void RemoveRotatingDiceStrips() { TableDiceStrips() = RotatingDiceStrips{}; }

}  // namespace kv
