/*
 * Traces the table's edge, rail, grooves and layout lines as GDI paths, in layout units through a
 * LayoutPen. The same geometry serves the static picture and the hotspots layer; a mode argument
 * picks the target or the colours and adds or drops lines. The two ends are nearly mirrored about
 * x 623.5. Pen, brush and arc direction carry over from one step to the next, so the order of
 * steps matters. DrawTableOutline on the hit map and DrawTableRail in felt mode wipe hotspots
 * first, so they must precede whatever is to stay there.
 */
#include "table/table_shapes.h"

#include "state/game_state.h"
#include "table/layout_pen.h"

namespace kv {

// A ColorRef keeps red, green and blue in its low 24 bits; the mask drops the high byte, so
// 0x01FF0000 becomes 0xFF0000.
ColorRef TableColour(int item) { return static_cast<ColorRef>(gs().ColorTable(item)) & 0xFFFFFFu; }

namespace {

// An arc of the circle of radius h about (cx, cy), as the outline, rail and grooves
// give them.
void Arc(LayoutPen& pen, double cx, double cy, double h, double r1x, double r1y, double r2x,
         double r2y) {
    // The circle's box is 2 * h + 1 units wide, 339 for h 169. The two points give start and end
    // as directions from the centre, so they may lie slightly off the circle.
    pen.ArcTo(cx, cy, h, 2 * h + 1, r1x, r1y, r2x, r2y);
}

void StrokeAndFill(LayoutPen& pen) {
    Picture& p = pen.picture();
    // CloseFigure works only while the path is open, so it comes before EndPath. StrokeAndFillPath
    // then uses up the path with the pen and brush selected at that moment.
    p.CloseFigure();
    p.EndPath();
    p.StrokeAndFillPath();
}

}  // namespace

void DrawTableOutline(TablePictures& pictures, int mode, ColorRef color) {
    if (mode != kOutlineOnBuild && mode != kOutlineOnHitMap) return;
    Picture& target = mode == kOutlineOnBuild ? pictures.build : pictures.hotspots;
    if (mode == kOutlineOnHitMap) target.Clear(0);
    LayoutPen pen(target);
    pen.Pen(1, color);
    pen.Brush(color);
    target.BeginPath();
    pen.MoveTo(169, 0);
    pen.LineTo(376, 0);
    pen.LineTo(388, -2);
    pen.LineTo(436, -21);
    pen.LineTo(448, -23);
    pen.LineTo(799, -23);
    pen.LineTo(811, -21);
    pen.LineTo(859, -2);
    pen.LineTo(871, 0);
    target.SetArcDirection(AD_CLOCKWISE);
    Arc(pen, 1078, 169, 169, 1078, 0, 1247, 169);
    // No LineTo stands between the arcs: ArcTo joins the current point to the arc's start, here
    // along the right side from (1247, 169) to (1247, 344), and next along the bottom edge.
    Arc(pen, 1055, 344, 192, 1247, 344, 1055, 536);
    Arc(pen, 192, 344, 192, 192, 536, 0, 342);
    Arc(pen, 169, 169, 169, 0, 169, 169, 0);
    StrokeAndFill(pen);
}

void DrawTableRail(TablePictures& pictures, int mode, ColorRef color) {
    Picture& target = pictures.hotspots;
    if (mode == kRailFeltLayer) target.Clear(0);
    LayoutPen pen(target);
    // Felt mode fills the inside with TableColour(0) on a cleared layer. Another mode fills it
    // with black over what hotspots already holds, so earlier painting survives only outside this
    // line.
    pen.Brush(mode == kRailFeltLayer ? TableColour(0) : 0);
    pen.Pen(1, color);
    target.BeginPath();
    pen.MoveTo(172, 31);
    pen.LineTo(418, 31);
    // Inward corners run counterclockwise and outward ones clockwise. The direction holds until it
    // is changed, so an arc moved past one of these calls would go the long way round its circle.
    target.SetArcDirection(AD_COUNTERCLOCKWISE);
    Arc(pen, 418, 7, 24, 425, 31, 442, 7);
    target.SetArcDirection(AD_CLOCKWISE);
    Arc(pen, 456, -3, 14, 442, -5, 456, -17);
    Arc(pen, 792, -3, 14, 792, -17, 806, -5);
    target.SetArcDirection(AD_COUNTERCLOCKWISE);
    Arc(pen, 830, 7, 24, 806, 7, 823, 31);
    pen.LineTo(830, 31);
    pen.LineTo(1075, 31);
    Arc(pen, 1103, 33, 28, 1075, 31, 1099, 61);
    target.SetArcDirection(AD_CLOCKWISE);
    Arc(pen, 1078, 169, 110, 1110, 59, 1188, 169);
    Arc(pen, 1055, 344, 133, 1188, 344, 1055, 477);
    target.SetArcDirection(AD_COUNTERCLOCKWISE);
    // These two arcs and the line that joins them open a bay in the bottom rail, from y 477 down
    // to 505 between x 541 and 706.
    Arc(pen, 734, 505, 28, 734, 477, 706, 505);
    Arc(pen, 513, 505, 28, 541, 505, 513, 477);
    target.SetArcDirection(AD_CLOCKWISE);
    Arc(pen, 192, 344, 133, 192, 477, 59, 344);
    Arc(pen, 169, 169, 110, 59, 169, 137, 59);
    target.SetArcDirection(AD_COUNTERCLOCKWISE);
    Arc(pen, 144, 33, 28, 148, 61, 172, 31);
    StrokeAndFill(pen);
}

void DrawLayoutAreas(TablePictures& pictures, int mode) {
    Picture& target = pictures.hotspots;
    const ColorRef edge = mode == kGroovesRailLayer ? TableColour(3) : kSpotRail;
    const ColorRef groove = mode == kGroovesRailLayer ? TableColour(2) : 0;
    {
        // The four grooves are figures of one path, stroked and filled by a single call. The block
        // ends this LayoutPen before the next one is made on the same picture.
        LayoutPen pen(target);
        pen.Pen(1, edge);
        pen.Brush(groove);
        target.BeginPath();
        // Left outer groove.
        pen.MoveTo(169, 28);
        // The figure follows the groove's edge nearer the felt and returns along the outer edge
        // with the direction reversed. Radii 141 and 166 about one centre make it 25 units wide, x
        // 3 to 28.
        target.SetArcDirection(AD_COUNTERCLOCKWISE);
        Arc(pen, 169, 169, 141, 169, 28, 28, 169);
        pen.LineTo(28, 169);
        pen.LineTo(28, 344);
        Arc(pen, 192, 344, 164, 28, 364, 172, 508);
        pen.LineTo(192, 508);
        pen.LineTo(538, 508);
        pen.LineTo(538, 533);
        pen.LineTo(192, 533);
        target.SetArcDirection(AD_CLOCKWISE);
        Arc(pen, 192, 344, 189, 172, 533, 3, 364);
        pen.LineTo(3, 344);
        pen.LineTo(3, 169);
        Arc(pen, 169, 169, 166, 3, 149, 169, 3);
        target.CloseFigure();
        // Left inner groove.
        pen.MoveTo(169, 31);
        target.SetArcDirection(AD_COUNTERCLOCKWISE);
        // The inner groove is 25 units wide too, x 31 to 56, which leaves a ridge of 3 units
        // between them.
        Arc(pen, 169, 169, 138, 169, 31, 31, 149);
        pen.LineTo(31, 169);
        pen.LineTo(31, 344);
        Arc(pen, 192, 344, 161, 31, 364, 172, 505);
        pen.LineTo(192, 505);
        pen.LineTo(538, 505);
        Arc(pen, 513, 505, 25, 538, 505, 513, 480);
        pen.LineTo(513, 480);
        pen.LineTo(192, 480);
        target.SetArcDirection(AD_CLOCKWISE);
        Arc(pen, 192, 344, 136, 172, 480, 56, 364);
        pen.LineTo(56, 344);
        pen.LineTo(56, 169);
        Arc(pen, 169, 169, 113, 56, 149, 137, 59);
        target.SetArcDirection(AD_COUNTERCLOCKWISE);
        Arc(pen, 144, 33, 25, 148, 61, 172, 31);
        target.CloseFigure();
        // Right outer groove.
        pen.MoveTo(1078, 3);
        target.SetArcDirection(AD_CLOCKWISE);
        Arc(pen, 1078, 169, 166, 1078, 3, 1244, 149);
        pen.LineTo(1244, 169);
        pen.LineTo(1244, 344);
        Arc(pen, 1055, 344, 189, 1244, 364, 1075, 533);
        pen.LineTo(1055, 533);
        pen.LineTo(709, 533);
        pen.LineTo(709, 508);
        pen.LineTo(1055, 508);
        target.SetArcDirection(AD_COUNTERCLOCKWISE);
        Arc(pen, 1055, 344, 164, 1075, 508, 1219, 364);
        pen.LineTo(1219, 344);
        pen.LineTo(1219, 169);
        Arc(pen, 1078, 169, 141, 1219, 149, 1078, 28);
        pen.LineTo(1078, 28);
        pen.LineTo(1078, 3);
        target.CloseFigure();
        // Right inner groove.
        pen.MoveTo(1078, 31);
        target.SetArcDirection(AD_CLOCKWISE);
        Arc(pen, 1078, 169, 138, 1078, 31, 1216, 149);
        pen.LineTo(1216, 169);
        pen.LineTo(1216, 344);
        Arc(pen, 1055, 344, 161, 1216, 364, 1075, 505);
        pen.LineTo(1055, 505);
        pen.LineTo(709, 505);
        Arc(pen, 734, 505, 25, 709, 505, 734, 480);
        pen.LineTo(734, 480);
        pen.LineTo(1055, 480);
        target.SetArcDirection(AD_COUNTERCLOCKWISE);
        Arc(pen, 1055, 344, 136, 1075, 480, 1191, 364);
        pen.LineTo(1191, 344);
        pen.LineTo(1191, 169);
        Arc(pen, 1078, 169, 113, 1191, 149, 1110, 59);
        target.SetArcDirection(AD_CLOCKWISE);
        Arc(pen, 1103, 33, 25, 1099, 61, 1075, 31);
        StrokeAndFill(pen);
    }
    LayoutPen pen(target);
    // Three bars at each end cut its grooves into four stretches. They come after the path,
    // because the groove fill would cover them.
    pen.Pen(4, edge);
    pen.Line(97, 440, 58, 479);
    pen.Line(1, 228, 58, 228);
    pen.Line(1189, 228, 1246, 228);
    pen.Line(1151, 440, 1190, 479);
    pen.Line(310, 478, 310, 535);
    pen.Line(938, 478, 938, 535);
}

namespace {

// The figures of one end of the layout. Left and right ends differ in places, so both
// are given in full; `r` picks the right end's value.
class EndLines {
public:
    EndLines(LayoutPen& pen, int mode, ColorRef color, bool right)
        : pen_(pen), pic_(pen.picture()), mode_(mode), color_(color), right_(right) {}

    // Pairs such as 171 and 1076 add up to 1247 and are exact mirrors; others, like 145 and 1103,
    // miss it by one unit, so the right value can't be worked out from the left.
    double X(double left, double right) const { return right_ ? right : left; }
    ArcDirection Direction() const { return right_ ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE; }

    // Uses the caller's width-3 pen, or its brush in mask mode. The path ends at (496, 228) on its
    // own first line, so the closing line that FillPath adds changes no area.
    void Outline() {  // step A
        pic_.BeginPath();
        pen_.MoveTo(X(171, 1076), 228);
        pen_.LineTo(X(550, 697), 228);
        if (mode_ == kStrokeHitMap) {
            pen_.LineTo(X(550, 697), 32);
            // The top of the Don't Come Bar box starts on the number box divider next to it
            // (226 and 1022, one unit further left at 180 degrees): one unit away, the box
            // would open into the felt above it at the largest widths.
            pen_.MoveTo(DividerBase() + (right_ ? 5 * 54 : 0), 101);
        } else {
            pen_.LineTo(X(550, 697), 101);
        }
        pen_.LineTo(X(171, 1076), 101);
        pen_.LineTo(X(113, 1134), 150);
        pen_.LineTo(X(113, 1134), 344);
        pic_.SetArcDirection(Direction());
        pen_.ArcTo(X(192, 1055), 344, 79, 159, X(113, 1134), 357, X(179, 1068), 423);
        pen_.LineTo(X(192, 1055), 423);
        pen_.LineTo(X(496, 751), 423);
        pen_.LineTo(X(496, 751), 228);
        pic_.EndPath();
        if (mode_ == kFillMask) {
            pic_.FillPath();
        } else {
            pic_.StrokePath();
        }
    }

    // Sets neither pen nor arc direction and relies on those left by Outline. The line stays 27
    // units inside the outline: 140 - 113 at the side, 423 - 396 at the bottom.
    void PassLineEdge() {  // step B
        pic_.BeginPath();
        pen_.MoveTo(X(140, 1107), 127);
        pen_.LineTo(X(140, 1107), 344);
        pen_.ArcTo(X(192, 1055), 344, 52, 105, X(140, 1107), 354, X(182, 1065), 396);
        pen_.LineTo(X(192, 1055), 396);
        pen_.LineTo(X(496, 751), 396);
        pic_.EndPath();
        pic_.StrokePath();
    }

    void DontPassBar() {  // step C
        const GameState& g = gs();
        pic_.BeginPath();
        pen_.MoveTo(X(171, 1076), 101);
        // Either flag replaces the rounded corner by a straight cut from (171, 310) to (226, 365).
        if ((g.UseBig68 | g.UseMidwayBet) != 0) {
            pen_.LineTo(X(171, 1076), 310);
            pen_.LineTo(X(226, 1021), 365);
            pen_.LineTo(X(496, 751), 365);
            pic_.EndPath();
            pic_.StrokePath();
            pen_.Line(X(140, 1076), 310, X(171, 1107), 310);
            pen_.Line(X(226, 1021), 365, X(226, 1021), 396);
            if (g.UseBig68 != 0) {
                if (right_) {
                    // Splits the corner from the middle of the cut: (1076 + 1021) / 2 is 1048.5
                    // and (310 + 365) / 2 is 337.5.
                    pen_.Line(1048.5, 337.5, 1092, 381);
                } else {
                    pen_.Line(155, 381, 198.3, 337.7);
                }
            }
            pen_.Line(X(496, 751), 294, X(222, 1025), 294);
            if (right_) pic_.SetArcDirection(AD_CLOCKWISE);
            pen_.ArcTo(X(240, 1007), 439, 146, 293, X(220, 1028), 294, X(171, 1076), X(309, 310));
            pen_.Pen(2, color_);
            pen_.Line(X(145, 1103), X(123, 124), X(145, 1103), 310);
            pen_.Line(X(496, 751), 392, X(226, 1021), 392);
        } else {
            pen_.LineTo(X(171, 1076), 344);
            // The left start point (113, 351) lies far outside the circle of radius 21 and only
            // gives a direction; the arc begins near (171, 346).
            pen_.ArcTo(X(192, 1055), 344, 21, 43, X(113, 1076), 351, X(185, 1062), 365);
            pen_.LineTo(X(192, 1055), 365);
            pen_.LineTo(X(496, 751), 365);
            pic_.EndPath();
            pic_.StrokePath();
            pen_.Line(X(171, 751), 294, X(496, 1076), 294);
            pen_.Pen(2, color_);
            pen_.Line(X(145, 1103), X(123, 124), X(145, 1103), 344);
            if (right_) pic_.SetArcDirection(AD_CLOCKWISE);
            pen_.ArcTo(X(192, 1055), 344, 47, 95, X(145, 1103), 354, X(182, 1065), 392);
            pen_.LineTo(X(192, 1055), 392);
            pen_.LineTo(X(496, 751), 392);
        }
    }

    int DividerBase() const {
        return gs().TableAngle == 180 ? (right_ ? 751 : 225) : (right_ ? 752 : 226);
    }

    void NumberDividers() {  // step D
        pen_.Pen(2, color_);
        // The left dividers stand at 226, 280, 334, 388, 442 and 496, and the sixth box ends at
        // the outline's x 550. In the hit-test map they reach up to 32, so the zones go on above
        // the boxes.
        const int base = DividerBase();
        const double top = mode_ == kStrokeHitMap ? 32 : 101;
        for (int k = 0; k <= 5; ++k) pen_.Line(base + 54 * k, top, base + 54 * k, 228);
    }

    void NumberRules() {  // step E
        // In the hit-test map the left end's rules start on its first divider (one unit
        // further out at 180 degrees), so that the zones of the 4 box stay apart from the
        // Don't Come Bar box at the largest widths; the drawn rules start at 226.
        const double left = mode_ == kStrokeHitMap ? X(DividerBase(), 697) : X(226, 697);
        pen_.Pen(3, color_);
        if (right_) {
            pen_.Line(1021.5, 131, 697, 131);
        } else {
            pen_.Line(left, 131, 550, 131);
        }
        pen_.Pen(1, color_);
        pen_.Line(left, 146, X(550, 1022), 146);
        pen_.Line(left, 213, X(550, 1022), 213);
        // Only the hit-test map gets the rows at 32, 78, 166 and 193, which give it more zones
        // than the picture shows.
        if (mode_ != kStrokeHitMap) return;
        pen_.Line(X(550, 696), 32, X(225, 1022), 32);
        pen_.Line(X(550, 696), 78, X(225, 1022), 78);
        pen_.Line(left, 166, X(550, 1022), 166);
        pen_.Line(left, 193, X(550, 1022), 193);
    }

    void FieldCircles() {  // step F
        static constexpr double kLeft[8][2] = {{515, 251}, {513, 304}, {513, 359}, {515, 414},
                                               {538, 265}, {539, 311}, {539, 354}, {538, 400}};
        pen_.Pen(1, color_);
        pic_.BeginPath();
        // The right end mirrors each centre: 515 becomes 732. The circles lie beside the outline,
        // below y 228, so the mask needs them filled separately.
        for (const auto& c : kLeft) pen_.Circle(right_ ? 1247 - c[0] : c[0], c[1], 11, 23);
        pic_.EndPath();
        if (mode_ == kFillMask) {
            pic_.FillPath();
        } else {
            pic_.StrokePath();
        }
    }

private:
    LayoutPen& pen_;
    Picture& pic_;
    int mode_;
    ColorRef color_;
    bool right_;
};

void CentreBox(LayoutPen& pen, int mode, ColorRef color) {  // step G
    const GameState& g = gs();
    Picture& pic = pen.picture();
    int top = 0;
    std::vector<double> rules;
    bool shortRule = false;      // (624, 430) to (687, 430)
    double divider[2] = {0, 0};  // the width-2 line at x 624, from y to y
    switch (g.PropBetsLayout) {
        case 1:
            top = g.UseFireBet != 0 ? 131 : 179;
            // Rows are 39 high. With UseFireBet the rules run from 180 to 414, without it from
            // 219. The divider halves the four rows between 258 and 414; the last row, down to
            // 453, stays whole.
            for (int k = g.UseFireBet != 0 ? 1 : 2; k <= 7; ++k) rules.push_back(141 + 39 * k);
            divider[0] = 258;
            divider[1] = 414;
            break;
        case 2: {
            const bool midway = (g.UseBig68 & g.UseMidwayBet) != 0;
            top = midway ? 131 : 179;
            // Rows are 25 high down to 405. Below that only the right half gets a rule, at 430, so
            // the left half keeps one tall box down to 453.
            for (int y = midway ? 180 : 205; y <= 405; y += 25) rules.push_back(y);
            shortRule = true;
            // In the hit-test map the divider meets the box's top edge when no Midway box
            // stands above it, so that Over 7 and Under 7 stay apart at the largest widths.
            divider[0] = midway || mode != kStrokeHitMap ? 180 : top;
            divider[1] = 453;
            break;
        }
        case 3:
            top = 131;
            rules = {202, 272, 317, 362, 407};
            break;
        case 4:
            top = 179;
            rules = {317};
            break;
        default:
            return;
    }
    pen.Pen(3, color);
    pic.BeginPath();
    pen.MoveTo(560, top);
    pen.LineTo(687, top);
    pen.LineTo(687, 453);
    pen.LineTo(560, 453);
    pic.CloseFigure();
    pic.EndPath();
    if (mode == kFillMask) {
        pic.FillPath();
    } else {
        pic.StrokePath();
    }
    pen.Pen(1, color);
    // In mask mode these lines have the fill's colour and vanish in the box.
    for (double y : rules) pen.Line(560, y, 687, y);
    if (shortRule) pen.Line(624, 430, 687, 430);
    // Layouts 3 and 4 leave divider[1] at 0, which means no divider.
    if (divider[1] > 0) {
        pen.Pen(2, color);
        pen.Line(624, divider[0], 624, divider[1]);
    }
}

void PropSwitchTab(LayoutPen& pen, int mode, ColorRef color) {  // step H
    Picture& pic = pen.picture();
    pen.Pen(1, mode == kStrokeBuild ? color : kSpotPropSwitch);
    pic.BeginPath();
    // The tab hangs from y 453, the lower edge of the centre box, and stays open at the top; in
    // mask mode FillPath closes it.
    pen.MoveTo(589, 453);
    pen.BezierTo(589, 465, 589, 465, 597, 466);
    pen.LineTo(650, 466);
    pen.BezierTo(658, 465, 658, 465, 658, 453);
    pic.EndPath();
    if (mode == kFillMask) {
        pic.FillPath();
    } else {
        pic.StrokePath();
    }
}

}  // namespace

void DrawLayoutLines(TablePictures& pictures, int mode, ColorRef color) {
    if (mode != kStrokeBuild && mode != kStrokeHitMap && mode != kFillMask) return;
    Picture& target = mode == kStrokeBuild ? pictures.build : pictures.hotspots;
    LayoutPen pen(target);
    if (mode == kFillMask) pen.Brush(color);
    for (bool right : {false, true}) {
        EndLines end(pen, mode, color, right);
        // The steps leave a thinner pen behind, so each end has to start again with width 3.
        pen.Pen(3, color);
        end.Outline();
        if (mode != kFillMask) {
            end.PassLineEdge();
            end.DontPassBar();
            end.NumberDividers();
            end.NumberRules();
        }
        end.FieldCircles();
        if (!right) {
            CentreBox(pen, mode, color);
            PropSwitchTab(pen, mode, color);
        }
    }
}

}  // namespace kv
