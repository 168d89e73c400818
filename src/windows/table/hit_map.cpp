/*
 * Paints a picture in which bet spots, seat areas and tools are flat patches of colour standing
 * for spot codes, and turns a pixel of it back into its code. DrawTableHotspots clears the map to
 * black, draws the borders and lines of the table, then pours colours into the black regions they
 * enclose. Bets come first, then the seats, and last the stickperson and the tools: a bet fill
 * takes only what is still black, while a disc covers whatever lies under it. Seeds are in layout
 * units and go through the current view, so a changed view or option needs a new map before SpotAt
 * reads it.
 */
#include "table/hit_map.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/layout_pen.h"
#include "table/spot_codes.h"
#include "table/table_shapes.h"
#include "table/table_view.h"

namespace kv {

namespace {

constexpr const char* kWhere = "DrawTableHotspots";
constexpr ColorRef kWhite = RGB(255, 255, 255);

// In layout units, before the zoom, rotation and origin of the table are applied.
struct LayoutPoint {
    double x, y;
};

// A surface fill of the black (or `over`) region that holds the mapped seed, in the
// colour of `code`. A seed outside the picture or on another colour paints nothing.
void Fill(Picture& map, int code, double lx, double ly, ColorRef over = 0) {
    // The fill spreads only over pixels that are exactly `over`, so lines and regions already
    // coloured stop it. Of two codes seeded in one black region, the one painted first keeps it.
    GuardedStep(kWhere, [&] {
        const PixelPoint p = LayoutPixel(lx, ly);
        map.SelectBrush(CreateSolidBrush(SpotColour(code)));
        map.ExtFloodFill(p.x, p.y, over, FLOODFILLSURFACE);
    });
}

// Several seeds for one region do no harm: the first that lands on black fills it, and the others
// then meet the code's own colour and paint nothing. A code whose area is cut into separate
// regions needs a seed in each.
void FillAll(Picture& map, int code, std::initializer_list<LayoutPoint> seeds) {
    for (const LayoutPoint& s : seeds) Fill(map, code, s.x, s.y);
}

// The seed is the point the game state gives for this seat's check on the bet, so the region that
// gets the code is the one where that check lies.
void FillAtCheckPosition(Picture& map, int seat, int bet) {
    const GameState& g = gs();
    Fill(map, bet, g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet));
}

// A one-pixel line between two layout points in the colour of `colour`, its ends
// unrounded until the picture draws it. The end pixel, which a line leaves out, is set
// too: these lines close regions against the lines they end on, and at small widths and
// slanted angles the left-out pixel is the one that touches.
void Line(Picture& map, ColorRef colour, LayoutPoint a, LayoutPoint b) {
    GuardedStep(kWhere, [&] {
        LayoutPen pen(map);
        pen.Pen(1, colour);
        const double x2 = LayoutX(b.x, b.y);
        const double y2 = LayoutY(b.x, b.y);
        map.LineF(LayoutX(a.x, a.y), LayoutY(a.x, a.y), x2, y2);
        map.SetPixelV(PixelRound(x2), PixelRound(y2), colour);
    });
}

// A disc of `radius` pixels about a layout point: rim and inside in the code's colour.
void Disc(Picture& map, LayoutPoint centre, double radius, int code) {
    // Unlike Fill, this draws over any colour, so a disc must come after the fills of the area it
    // sits in. A disc drawn earlier would stand as an obstacle to them.
    GuardedStep(kWhere, [&] {
        LayoutPen pen(map);
        pen.Pen(1, SpotColour(code));
        pen.Brush(SpotColour(code));
        map.CircleF(LayoutX(centre.x, centre.y), LayoutY(centre.x, centre.y), radius);
    });
}

// ---- The bet spots.

void PaintLineBets(Picture& map) {
    const GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : {43, 44, 46, 48, 45, 49}) FillAtCheckPosition(map, seat, bet);
        // Big 6 and 8 win over Midway here. With both options on, code 90 is left to the centre of
        // layout 2, in PaintCentreLayout2.
        if (g.UseBig68 != 0) {
            FillAtCheckPosition(map, seat, 50);
            FillAtCheckPosition(map, seat, 51);
        } else if (g.UseMidwayBet != 0) {
            FillAll(map, 90, {{144, 314}, {1086, 380}});
            // At the smallest widths both fixed seeds can fall on lines; the seat's own
            // Midway position (in the corner while Big 6 and 8 are off) still lands inside.
            FillAtCheckPosition(map, seat, 90);
        }
    }
}

// Bets 1 to 6 are laid down for all seats before bets 13 to 36, so a region that both loops reach
// keeps its code from the first. Codes 7 to 12 get no seed here.
void PaintNumbersRow(Picture& map) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 1; bet <= 6; ++bet) FillAtCheckPosition(map, seat, bet);
    }
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 13; bet <= 36; ++bet) FillAtCheckPosition(map, seat, bet);
    }
}

// One code covers many separate regions, hence the long list. The right half mirrors the left
// about x = 623: 515 pairs with 731, and 538 with 708.
void PaintCAndE(Picture& map) {
    FillAll(map, 62,
            {{515, 251},
             {513, 304},
             {513, 359},
             {515, 414},
             {538, 265},
             {539, 311},
             {539, 354},
             {538, 400},
             {731, 251},
             {733, 304},
             {733, 359},
             {731, 414},
             {708, 265},
             {707, 311},
             {707, 354},
             {708, 400}});
}

// The wide boxes are seeded near their four corners and in the middle, the half-width ones near
// two opposite corners and in the middle. For code 58 the corners run from (563, 182) to (684,
// 217) and the middle is (623, 200). One seed on black is enough, so the others cover for a seed
// that falls on a line at a small zoom.
void PaintCentreLayout1(Picture& map) {
    if (gs().UseFireBet != 0)
        FillAll(map, 93, {{563, 134}, {684, 134}, {563, 178}, {684, 178}, {623, 156}});
    FillAll(map, 58, {{563, 182}, {684, 182}, {563, 217}, {684, 217}, {623, 200}});
    FillAll(map, 61, {{563, 221}, {684, 221}, {563, 256}, {684, 256}, {623, 238}});
    FillAll(map, 52, {{563, 260}, {621, 295}, {590, 277}});
    FillAll(map, 53, {{626, 260}, {684, 295}, {655, 277}});
    FillAll(map, 55, {{563, 299}, {621, 334}, {590, 316}});
    FillAll(map, 54, {{626, 299}, {684, 334}, {655, 316}});
    FillAll(map, 57, {{563, 338}, {621, 373}, {590, 355}});
    FillAll(map, 56, {{626, 338}, {684, 373}, {655, 355}});
    FillAll(map, 59, {{563, 377}, {621, 412}, {590, 394}});
    FillAll(map, 60, {{626, 377}, {684, 412}, {655, 394}});
    FillAll(map, 63, {{564, 416}, {683, 416}, {564, 449}, {683, 449}, {623, 433}});
}

void PaintCentreLayout2(Picture& map) {
    const GameState& g = gs();
    // The check positions of seat 4 stand for all seats here, as each of these boxes has a single
    // code whoever bets on it.
    for (int bet = 64; bet <= 83; ++bet) FillAtCheckPosition(map, 4, bet);
    if (g.UseMidwayBet != 0 && g.UseBig68 != 0)
        FillAll(map, 90, {{563, 134}, {684, 179}, {623, 156}});
    struct Single {
        int code;
        LayoutPoint seed;
    };
    // A second seed for each of codes 64 to 83, near the top left of its box: two columns at x =
    // 563 and 626, ten rows 25 units apart from y = 182 to 407. It works only where the check
    // position above missed, since a filled box is no longer black.
    static constexpr Single kSingles[] = {
        {65, {563, 182}}, {66, {626, 182}}, {67, {563, 207}}, {69, {626, 207}}, {71, {563, 232}},
        {76, {626, 232}}, {68, {563, 257}}, {73, {626, 257}}, {72, {563, 282}}, {70, {626, 282}},
        {79, {563, 307}}, {74, {626, 307}}, {81, {563, 332}}, {77, {626, 332}}, {83, {563, 357}},
        {80, {626, 357}}, {82, {563, 382}}, {75, {626, 382}}, {64, {563, 407}}, {78, {626, 407}}};
    for (const Single& s : kSingles) Fill(map, s.code, s.seed.x, s.seed.y);
}

// Six boxes from top to bottom, with the codes out of order at the end: 89 lies above 88.
void PaintCentreLayout3(Picture& map) {
    FillAll(map, 84, {{563, 134}, {563, 200}, {684, 134}, {684, 200}, {623, 166}});
    FillAll(map, 85, {{563, 204}, {563, 270}, {684, 204}, {684, 270}, {623, 238}});
    FillAll(map, 86, {{563, 274}, {563, 315}, {684, 274}, {684, 315}, {623, 294}});
    FillAll(map, 87, {{563, 319}, {563, 360}, {684, 319}, {684, 360}, {623, 339}});
    FillAll(map, 89, {{563, 364}, {563, 405}, {684, 364}, {684, 405}, {623, 385}});
    FillAll(map, 88, {{563, 409}, {563, 450}, {684, 409}, {684, 450}, {623, 431}});
}

// These two boxes take the same seeds as codes 58 and 63 of layout 1, but carry codes of their
// own.
void PaintCentreLayout4(Picture& map) {
    FillAll(map, 91, {{563, 182}, {684, 182}, {563, 217}, {684, 217}, {623, 200}});
    FillAll(map, 92, {{564, 416}, {683, 416}, {564, 449}, {683, 449}, {623, 433}});
}

// Any other layout number leaves the centre without bet codes.
void PaintCentre(Picture& map) {
    switch (gs().PropBetsLayout) {
        case 1:
            PaintCentreLayout1(map);
            break;
        case 2:
            PaintCentreLayout2(map);
            break;
        case 3:
            PaintCentreLayout3(map);
            break;
        case 4:
            PaintCentreLayout4(map);
            break;
        default:
            break;
    }
}

// ---- The seats, the stickperson and the tools.

struct Strip {
    // Each cut is a line across the seat's band, and the strip is what lies between its two cuts.
    // Strip 4 has only the first cut and runs on to the end of the band.
    LayoutPoint cut1a, cut1b;
    LayoutPoint cut2a, cut2b;  // strip 4 has none: both ends 0, 0
    LayoutPoint seed;
};

struct SeatSpots {
    std::vector<LayoutPoint> seeds;  // of the seat area, in painting order
    LayoutPoint discs[10];           // rack checks 1 to 5 at [1..5], tools 7 to 10 at [6..9]
    Strip strips[4];
};

// `seat` must be 1 to 8, as nothing checks it before the table is indexed. The points are in
// layout units, the table is built on the first call, and the reference stays good for the life of
// the program.
const SeatSpots& Seat(int seat) {
    static const SeatSpots kSeats[8] = {
        {{{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}},
         {{0, 0},
          {98, 66},
          {79, 83},
          {63, 103},
          {52, 126},
          {45, 151},
          {157, 17},
          {88, 40},
          {37, 93},
          {16, 164}},
         {{{142, 4}, {145, 31}, {94, 20}, {107, 44}, {120, 22}},
          {{68, 35}, {85, 59}, {32, 72}, {56, 88}, {58, 62}},
          {{17, 98}, {42, 111}, {3, 148}, {31, 149}, {22, 124}},
          {{3, 177}, {29, 177}, {0, 0}, {0, 0}, {16, 204}}}},
        {{{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}},
         {{0, 0},
          {44, 290},
          {44, 315},
          {44, 340},
          {45, 365},
          {51, 390},
          {16, 242},
          {16, 303},
          {17, 366},
          {36, 426}},
         {{{3, 255}, {29, 255}, {3, 287}, {29, 287}, {17, 270}},
          {{3, 316}, {29, 316}, {3, 352}, {29, 350}, {18, 333}},
          {{7, 383}, {33, 375}, {17, 419}, {42, 407}, {25, 395}},
          {{31, 445}, {55, 429}, {0, 0}, {0, 0}, {54, 452}}}},
        {{{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}},
         {{0, 0},
          {144, 485},
          {169, 491},
          {194, 493},
          {219, 493},
          {243, 493},
          {78, 479},
          {128, 509},
          {195, 521},
          {256, 521}},
         {{{79, 499}, {97, 475}, {109, 516}, {122, 490}, {102, 494}},
          {{136, 527}, {145, 499}, {181, 533}, {182, 506}, {161, 517}},
          {{208, 533}, {208, 507}, {242, 533}, {242, 507}, {227, 520}},
          {{269, 533}, {269, 507}, {0, 0}, {0, 0}, {291, 520}}}},
        {{{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}},
         {{0, 0},
          {374, 493},
          {399, 493},
          {424, 493},
          {449, 493},
          {474, 493},
          {324, 521},
          {380, 521},
          {436, 521},
          {492, 521}},
         {{{337, 533}, {337, 507}, {365, 533}, {365, 507}, {354, 520}},
          {{393, 533}, {393, 507}, {423, 533}, {423, 507}, {409, 520}},
          {{449, 533}, {449, 507}, {478, 533}, {478, 507}, {464, 520}},
          {{505, 533}, {505, 507}, {0, 0}, {0, 0}, {522, 520}}}},
        {{{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}},
         {{0, 0},
          {773, 493},
          {798, 493},
          {823, 493},
          {848, 493},
          {873, 493},
          {722, 521},
          {778, 521},
          {834, 521},
          {890, 521}},
         {{{735, 533}, {735, 507}, {764, 533}, {764, 507}, {750, 520}},
          {{791, 533}, {791, 507}, {820, 533}, {820, 507}, {806, 520}},
          {{847, 533}, {847, 507}, {876, 533}, {876, 507}, {861, 520}},
          {{903, 533}, {903, 507}, {0, 0}, {0, 0}, {926, 520}}}},
        {{{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}},
         {{0, 0},
          {1003, 493},
          {1028, 493},
          {1051, 493},
          {1078, 491},
          {1103, 485},
          {952, 521},
          {1014, 521},
          {1076, 520},
          {1135, 502}},
         {{{965, 533}, {965, 507}, {1000, 533}, {1000, 507}, {984, 520}},
          {{1027, 533}, {1027, 507}, {1062, 533}, {1062, 506}, {1045, 520}},
          {{1092, 530}, {1085, 502}, {1127, 518}, {1116, 493}, {1106, 512}},
          {{1154, 505}, {1139, 481}, {0, 0}, {0, 0}, {1163, 483}}}},
        {{{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}},
         {{0, 0},
          {1197, 390},
          {1202, 365},
          {1204, 340},
          {1204, 315},
          {1204, 290},
          {1189, 459},
          {1221, 407},
          {1232, 345},
          {1232, 282}},
         {{{1208, 456}, {1186, 439}, {1227, 425}, {1202, 412}, {1206, 434}},
          {{1237, 397}, {1211, 388}, {1244, 359}, {1217, 358}, {1228, 375}},
          {{1219, 331}, {1245, 331}, {1219, 296}, {1245, 296}, {1232, 312}},
          {{1219, 269}, {1245, 269}, {0, 0}, {0, 0}, {1232, 248}}}},
        {{{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}},
         {{0, 0},
          {1203, 151},
          {1196, 126},
          {1185, 103},
          {1169, 83},
          {1149, 66},
          {1232, 213},
          {1229, 141},
          {1200, 75},
          {1141, 29}},
         {{{1219, 200}, {1245, 200}, {1218, 156}, {1244, 152}, {1232, 175}},
          {{1213, 130}, {1239, 124}, {1196, 94}, {1219, 78}, {1218, 106}},
          {{1180, 74}, {1201, 55}, {1146, 47}, {1161, 22}, {1172, 47}},
          {{1124, 36}, {1134, 10}, {0, 0}, {0, 0}, {1103, 16}}}},
    };
    return kSeats[seat - 1];
}

// The seat's area has to be filled first, because the strips are then cut out of its colour and
// not out of black.
void PaintSeat(Picture& map, int seat) {
    const GameState& g = gs();
    const SeatSpots& spots = Seat(seat);
    for (const LayoutPoint& s : spots.seeds) Fill(map, SeatSpot(seat), s.x, s.y);
    // A seat without a player keeps only its area code; its rack, tools and strips are not
    // painted.
    if (g.PlayerNames(seat).empty()) return;
    const double radius = 10.5 * g.TableScaleX;
    // Part 6 does not exist, so the parts above it move down one place: part 5 reads discs[5],
    // part 7 reads discs[6] and part 10 reads discs[9]. Entry 0 is never used. Parts 7 to 10 lie
    // in the gaps just before strips 1 to 4.
    for (int part : {1, 2, 3, 4, 5, 7, 8, 9, 10}) {
        Disc(map, spots.discs[part <= 5 ? part : part - 1], radius, SeatSpot(seat, part));
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const Strip& strip = spots.strips[slot - 1];
        const int code = SeatSpot(seat, 10 + slot);
        // The cuts must be in place before the fill, or the strip's colour would run along the
        // whole band. They are drawn in the strip's own colour, so they belong to it and leave no
        // dead pixels between strip and seat area.
        Line(map, SpotColour(code), strip.cut1a, strip.cut1b);
        // Strip 4 has no second cut; drawing its zero points would leave a coloured pixel at the
        // layout origin.
        if (slot < 4) Line(map, SpotColour(code), strip.cut2a, strip.cut2b);
        Fill(map, code, strip.seed.x, strip.seed.y, SpotColour(SeatSpot(seat)));
    }
}

// Two rows of fifteen discs, with centres from x = 456 to 792 at y = -3 and y = 21. The centres
// are 24 units apart and the discs 21 across, so the map underneath still shows through between
// them.
void PaintStickperson(Picture& map) {
    const double radius = 10.5 * gs().TableScaleX;
    for (int row = 1; row <= 2; ++row) {
        for (int j = 0; j <= 14; ++j)
            Disc(map, {456.0 + 24 * j, 24.0 * row - 27}, radius, kSpotStickperson);
    }
    const ColorRef colour = SpotColour(kSpotStickperson);
    GuardedStep(kWhere, [&] {
        LayoutPen pen(map);
        pen.Pen(1, colour);
        // The outline ends where it began. It has to be closed, because the fill in the next step
        // stops at nothing but this colour.
        map.LineF(LayoutX(599, 53), LayoutY(599, 53), LayoutX(648, 53), LayoutY(648, 53));
        map.LineToF(LayoutX(648, 63), LayoutY(648, 63));
        map.LineToF(LayoutX(599, 63), LayoutY(599, 63));
        map.LineToF(LayoutX(599, 53), LayoutY(599, 53));
    });
    GuardedStep(kWhere, [&] {
        const PixelPoint p = LayoutPixel(620, 58);
        LayoutPen pen(map);
        pen.Brush(colour);
        // This fill runs up to a border colour instead of over a surface colour, so it covers
        // whatever the box holds, lines included.
        map.FloodFill(p.x, p.y, colour);
    });
}

// Codes count down from kSpotCallOnTool towards the centre on the left (x = 368, 388, 408) and up
// from kSpotBuyTool towards the centre on the right (x = 879, 859, 839). Each group of three codes
// must therefore stay consecutive.
void PaintTools(Picture& map) {
    const double radius = gs().LammerRadius;
    for (int i = 0; i <= 2; ++i) {
        Disc(map, {368.0 + 20 * i, 16}, radius, kSpotCallOnTool - i);
        Disc(map, {879.0 - 20 * i, 16}, radius, kSpotBuyTool + i);
    }
}

}  // namespace

void DrawTableHotspots(TablePictures& pictures) {
    Picture& map = pictures.hotspots;
    // Black marks a region as unclaimed. Anything left from the previous map would stop the fills.
    GuardedStep(kWhere, [&] { map.Clear(0); });
    GuardedStep(kWhere, [&] {
        DrawTableOutline(pictures, kOutlineOnHitMap, SpotColour(kSpotTableBorder));
    });
    GuardedStep(kWhere,
                [&] { DrawTableRail(pictures, kRailHitMap, SpotColour(kSpotTableBorder)); });
    GuardedStep(kWhere, [&] { DrawLayoutAreas(pictures, kGroovesHitMap); });
    GuardedStep(kWhere, [&] { DrawLayoutLines(pictures, kStrokeHitMap, kWhite); });
    // The lines that close the two Pass Line Odds areas.
    Line(map, kWhite, {496, 423}, {496, 478});
    Line(map, kWhite, {751, 423}, {751, 478});
    // Like the two lines before, these must be drawn ahead of the fills, which would otherwise
    // leak through the openings.
    Line(map, kWhite, {140, 127}, {140, 62});
    Line(map, kWhite, {1107, 127}, {1107, 62});

    PaintLineBets(map);
    PaintNumbersRow(map);
    PaintCAndE(map);
    PaintCentre(map);
    Fill(map, kSpotCentreSwitch, 623, 460);

    for (int seat = 1; seat <= 8; ++seat) PaintSeat(map, seat);
    PaintStickperson(map);
    PaintTools(map);
}

std::int64_t SpotAt(const TablePictures& pictures, double x, double y) {
    // Converting a NaN or a number beyond the range of int is undefined, so such points are turned
    // away first; 1e9 still fits.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9 || std::fabs(y) > 1e9)
        return 0;
    const ColorRef colour = pictures.hotspots.GetPixel(static_cast<int>(std::nearbyint(x)),
                                                       static_cast<int>(std::nearbyint(y)));
    // Outside the picture GetPixel gives CLR_INVALID, which is no colour and must not reach the
    // decoder.
    if (colour == CLR_INVALID) return 0;
    return SpotFromColour(colour);
}

}  // namespace kv
