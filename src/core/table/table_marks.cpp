/*
 * Works out where marks, dice, rings and labels stand on the table picture and which colours they
 * take, leaving the drawing to the callers. Positions come from fixed tables or from the chip
 * spots in gs(); seat, bet, tool and point choose among them. The ring and tool lookups return
 * false for a seat, tool or copy they do not know and then leave x and y alone. Only
 * SetContrastColors writes to the game state, and it is reached through the hook installed at the
 * end.
 */
#include "table/table_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

constexpr std::uint32_t Rgb(int r, int g, int b) {
    // Red is the low byte and blue the high one, so Rgb(255, 158, 0) is 0x009EFF. ColorDistance
    // and the red tests in SetContrastColors rely on this order.
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kCyan = Rgb(0, 255, 255);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);
constexpr std::uint32_t kOrange = Rgb(255, 158, 0);

int Whole(double v) {
    // Tested before the cast, because converting a double outside the int range is undefined.
    // Halves go to the even number in the default rounding mode: 2.5 gives 2.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) Raise(ErrorNumber::Overflow);
    return static_cast<int>(std::nearbyint(v));
}

struct Point2 {
    int x, y;
};

// clang-format off
constexpr Point2 kDiceRest[9][2] = {
    {{601, 97}, {647, 97}},    {{140, 91}, {100, 123}},   {{84, 340}, {94, 386}},
    {{154, 443}, {200, 453}},  {{470, 453}, {516, 453}},  {{732, 453}, {778, 453}},
    {{1048, 453}, {1094, 443}}, {{1154, 386}, {1164, 340}}, {{1149, 123}, {1109, 91}},
};
// clang-format on

// Ring centres of rack checks (tools 1 to 5) and rail stacks (7 to 10), by seat.
constexpr Point2 kCheckRings[9][8] = {
    {{98, 66},
     {44, 290},
     {145, 485},
     {375, 493},
     {773, 493},
     {1003, 493},
     {1197, 390},
     {1203, 151}},
    {{79, 83},
     {44, 315},
     {170, 491},
     {400, 493},
     {798, 493},
     {1028, 493},
     {1202, 365},
     {1196, 126}},
    {{63, 103},
     {44, 340},
     {195, 493},
     {425, 493},
     {823, 493},
     {1053, 493},
     {1204, 340},
     {1185, 103}},
    {{52, 126},
     {45, 365},
     {220, 493},
     {450, 493},
     {848, 493},
     {1078, 491},
     {1204, 315},
     {1169, 83}},
    {{45, 151},
     {51, 390},
     {245, 493},
     {475, 493},
     {873, 493},
     {1103, 485},
     {1204, 290},
     {1149, 66}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},  // tool 6: none
    {{157, 17}, {16, 242}, {78, 479}, {324, 521}, {722, 521}, {952, 521}, {1189, 459}, {1232, 213}},
    {{88, 40},
     {16, 303},
     {128, 509},
     {380, 521},
     {778, 521},
     {1014, 521},
     {1221, 407},
     {1229, 141}},
    {{37, 93}, {17, 366}, {195, 521}, {436, 521}, {834, 521}, {1076, 520}, {1232, 345}, {1200, 75}},
};
// Tool 10 has its own table because the rows of kCheckRings are tool - 1 for tools 1 to 9; the
// zero row for tool 6 keeps that indexing straight.
constexpr Point2 kCheckRings10[8] = {{16, 164},  {36, 426},   {256, 521},  {492, 521},
                                     {890, 521}, {1135, 502}, {1232, 282}, {1141, 29}};
constexpr Point2 kToolMarks[8] = {{134, 48},  {44, 255},  {110, 468},  {338, 493},
                                  {739, 493}, {966, 493}, {1180, 424}, {1203, 193}};

}  // namespace

bool ShowsOnOffLammer(int seat, int bet) {
    const GameState& g = gs();
    const std::int32_t state = g.BetWorkingState(seat, bet);
    // States 2 and -1 show at any point. Other states show only while Point is 0 and they differ
    // from the setting in element 0: state 1 against a setting of 0 shows at Point 0 but not at
    // Point 6.
    if (state == 2 || state == -1) return true;
    return g.Point == 0 && state != g.WorksOnComeOut(0, bet);
}

LammerSpot BuyLammerSpot(int seat, int bet) {
    const GameState& g = gs();
    const double sx = g.ChipSpotX(seat, bet);
    // Moves 7 to the right when an on/off lammer shows. OnOffLammerSpot moves 7 to the left for
    // bets 1 to 6 and 37 to 42, so there the two stand 14 apart.
    return {3, ShowsOnOffLammer(seat, bet) ? sx + 7 : sx, g.ChipSpotY(seat, bet) + 2.0};
}

LammerSpot LayLammerSpot(int seat, int bet) {
    LammerSpot s = BuyLammerSpot(seat, bet);
    s.cell = 4;
    return s;
}

LammerSpot OnOffLammerSpot(int seat, int bet) {
    const GameState& g = gs();
    // States 1 and 2 take cell 1; 0 and -1 take cell 2.
    const int cell = g.BetWorkingState(seat, bet) >= 1 ? 1 : 2;
    const double sx = g.ChipSpotX(seat, bet);
    const bool beside = (bet >= 1 && bet <= 6) || (bet >= 37 && bet <= 42);
    return {cell, beside ? sx - 7 : sx, g.ChipSpotY(seat, bet) + 2.0};
}

PuckPlace PuckPlacement(int point) {
    PuckPlace p;
    if (point == 0) {
        p.x[0] = 199;
        p.y[0] = 165;
        p.textX[0] = 184;
        p.textY[0] = 155;
        p.x[1] = 1048;
        p.y[1] = 165;
        p.textX[1] = 1033;
        p.textY[1] = 155;
        return p;
    }
    p.on = true;
    // Closes the gap at 7: the integer division takes off 0 for 4 to 6 and 1 for 8 to 10, so the
    // columns run 4 to 9. Point 6 gives x 361 and point 8 gives 415, one column of 54 further. The
    // second puck stands 471 to the right of the first.
    const int c = point - point / 7;
    p.x[0] = 54.0 * c + 37;
    p.y[0] = 179;
    p.textX[0] = 54.0 * c + 24;
    p.textY[0] = 169;
    p.x[1] = 54.0 * c + 508;
    p.y[1] = 179;
    p.textX[1] = 54.0 * c + 495;
    p.textY[1] = 169;
    return p;
}

DicePoints DiceRestPoints(int shooter, int diceAction) {
    // Row 0 serves when there is no valid shooter or diceAction is 2, which also keeps the index
    // inside the table.
    const int row = (ValidSeat(shooter) && diceAction != 2) ? shooter : 0;
    return {kDiceRest[row][0].x, kDiceRest[row][0].y, kDiceRest[row][1].x, kDiceRest[row][1].y};
}

DieGeometry DieGeometryFor(int chipRadius, int diceStyle) {
    DieGeometry d;
    if (diceStyle == 2) {
        // Built up from whole pips and rims, so the size may differ from the scaled one: radius 14
        // gives d0 38, pip radius 5, rim 1 and size 39.
        const int d0 = Whole(chipRadius * 2.7);
        d.pipRadius = std::max(2, (d0 - 8) / 6);
        d.rim = std::min(2, d0 / 32);
        d.size = 6 * d.pipRadius + 4 * d.rim + 5;
    } else {
        // Rounded down to a multiple of 8 and at least 16: radius 14 gives 40, radius 5 gives 16.
        d.size = std::max(16, ((3 * chipRadius) / 8) * 8);
    }
    return d;
}

bool CheckRingCentre(int tool, int seat, int& x, int& y) {
    if (!ValidSeat(seat)) return false;
    Point2 p{};
    if (tool >= 1 && tool <= 9 && tool != 6) {
        p = kCheckRings[tool - 1][seat - 1];
    } else if (tool == 10) {
        p = kCheckRings10[seat - 1];
    } else {
        return false;
    }
    x = p.x;
    y = p.y;
    return true;
}

bool ToolCopyCentre(int tool, int copy, int& x, int& y) {
    int first = 0;
    switch (tool) {
        case 990:
            first = 408;
            break;
        case 991:
            first = 388;
            break;
        case 992:
            first = 368;
            break;
        default:
            return false;
    }
    if (copy < 0 || copy > 1) return false;
    // The second copy stands 471 to the right, as with the pucks: tool 991 is at 388 and 859.
    x = first + 471 * copy;
    y = 16;
    return true;
}

bool ToolMarkCentre(int seat, int& x, int& y) {
    if (!ValidSeat(seat)) return false;
    x = kToolMarks[seat - 1].x;
    y = kToolMarks[seat - 1].y;
    return true;
}

int BetAmountFontSize(int chipRadius, Money amount) {
    // The sign is dropped so that a negative amount is sized by its magnitude.
    const Money size = amount < Money() ? -amount : amount;
    int less = 8;
    // The limits are whole amounts, so 999.50 already takes the next step down. For radius 16,
    // 12345 gives size 10; small radii stop at 4.
    if (size <= Money::FromWhole(999)) {
        less = 2;
    } else if (size <= Money::FromWhole(9999)) {
        less = 4;
    } else if (size <= Money::FromWhole(99999)) {
        less = 6;
    }
    return std::max(4, chipRadius - less);
}

bool BetAmountInView(int seat, int bet) {
    const GameState& g = gs();
    // Bets 31 to 36 give way to the bet six numbers higher: 33 is hidden while 39 holds money.
    if (bet >= 31 && bet <= 36 && g.BetAmount(seat, bet + 6) > Money()) return false;
    // Must stand before the ranges below, which also contain 62 and 90 and would tie them to one
    // layout.
    if (bet == 62 || (bet == 90 && g.UseBig68 == 0)) return true;
    const int layout = g.PropBetsLayout;
    if ((bet >= 52 && bet <= 63) || bet == 93) return layout == 1;
    if ((bet >= 64 && bet <= 83) || bet == 90) return layout == 2;
    if (bet >= 84 && bet <= 89) return layout == 3;
    if (bet == 91 || bet == 92) return layout == 4;
    return true;
}

std::uint32_t BetAmountBorderColour(int seat, int bet) {
    const GameState& g = gs();
    const std::int32_t state = g.BetWorkingState(seat, bet);
    if (state == 2) return kGreen;
    if (state == -1) return kRed;
    // The same conditions as in ShowsOnOffLammer, so a border colour appears for exactly the bets
    // that show the lammer; the rest get 0.
    if (state != g.WorksOnComeOut(0, bet) && g.Point == 0) return state == 0 ? kRed : kGreen;
    return 0;
}

std::string CheckLabelText(int check) {
    // Returns before the denomination lookup, so that table is not read for check 6 and up.
    if (check >= 6) return "$";
    const GameState& g = gs();
    const Money v = g.ChipDenomination(check);
    // An amount below 1 is turned into cents, 0.25 into 25 with the cent sign; without the symbol
    // it keeps two decimals.
    if (g.UseCentsSymbol != 0 && v < Money::FromWhole(1)) {
        return FormatNumber(v * 100, "") + "\u00A2";
    }
    return v.IsWhole() ? FormatNumber(v, "") : FormatNumber(v, "#,#.00");
}

int ColorDistance(std::uint32_t a, std::uint32_t b) {
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    const double dg = std::abs(channel(a, 8) - channel(b, 8));
    const double dr = std::abs(channel(a, 0) - channel(b, 0));
    const double db = std::abs(channel(a, 16) - channel(b, 16));
    // The weights add up to 1, so the distance runs from 0 to 255; pure red against pure blue
    // gives 114.75, rounded to 115.
    return Whole(dg * 0.55 + dr * 0.35 + db * 0.10);
}

void SetContrastColors() {
    GameState& g = gs();
    const std::uint32_t back1 = static_cast<std::uint32_t>(g.ColorTable(46)) & 0xFFFFFF;
    const std::uint32_t back2 = static_cast<std::uint32_t>(g.ColorTable(47)) & 0xFFFFFF;
    // A background of middle brightness (66 to 144) with a red part above 128 gets orange negative
    // amounts, because red ones would sink into it.
    auto reddish = [](std::uint32_t c, int b) { return b > 65 && b < 145 && (c & 0xFF) > 128; };
    const int b1 = ColorBrightness(back1);
    const int b2 = ColorBrightness(back2);
    g.Back1Brightness = b1;
    g.Back1TextColor = static_cast<Colour>(ContrastColor(back1));
    // The first background otherwise takes the game's NegativeColor, while the second falls back
    // to a fixed red.
    g.Back1NegativeColor = reddish(back1, b1) ? static_cast<Colour>(kOrange) : g.NegativeColor;
    g.Back2Brightness = b2;
    g.Back2TextColor = static_cast<Colour>(ContrastColor(back2));
    g.Back2NegativeColor = static_cast<Colour>(reddish(back2, b2) ? kOrange : Rgb(230, 0, 0));
    auto highlight = [](std::uint32_t back, double brightness, int limit) {
        // Cyan needs a background that is not bright, not strongly red and further than limit from
        // cyan itself; otherwise blue is used. Black lies 166 from cyan and so gets cyan.
        if (brightness <= 140 && (back & 0xFF) <= 210) {
            return ColorDistance(back, kCyan) > limit ? kCyan : kBlue;
        }
        return kBlue;
    };
    // Reads the brightness stored above, so it must follow those assignments. The second
    // background has the stricter limit, 70 against 50.
    g.Back1HighlightColor = static_cast<Colour>(highlight(back1, g.Back1Brightness, 50));
    g.Back2HighlightColor = static_cast<Colour>(highlight(back2, g.Back2Brightness, 70));
}

void InstallContrastColourHooks() {
    hooks().SetContrastColors = [] { SetContrastColors(); };
}

}  // namespace kv
