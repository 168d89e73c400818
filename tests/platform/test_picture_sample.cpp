// A sample picture with every kind of drawing, for looking at: set KV_PICTURE_SAMPLE to a
// file name to have it written as PNG.
#include "picture.h"
#include "picture_test_util.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Draws one fixed scene with paths, lines, a curve, fills, turned text and a masked sprite, and
// hands the picture back by value. The selected pen, brush, font and current position persist
// between calls, so the order of the statements decides how each shape looks. The test draws it
// without smoothing and checks the number of colours and the opacity. Only when the environment
// variable is set does it also save that picture and a smoothed second drawing.
Picture DrawSample(bool antialias) {
    Picture pic(480, 320, RGB(0, 90, 40));
    pic.SetAntialiasing(antialias);
    // A rounded table-like outline, stroked and filled in one path.
    pic.SelectPen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    pic.SelectBrush(CreateSolidBrush(RGB(20, 120, 60)));
    pic.SetArcDirection(AD_CLOCKWISE);
    pic.BeginPath();
    pic.MoveTo(80, 20);
    // ArcTo joins the current point to the arc's start by a straight line, here (80, 20) to (400,
    // 20), so the outline's edges need no LineTo.
    pic.ArcTo(340, 20, 461, 141, 400, 20, 460, 80);
    pic.ArcTo(340, 160, 461, 281, 460, 220, 400, 280);
    // Running counterclockwise from (280, 280) to (200, 280) takes the arc over the top of its
    // box, a notch into the shape; clockwise it would bulge out below.
    pic.SetArcDirection(AD_COUNTERCLOCKWISE);
    pic.ArcTo(200, 240, 281, 321, 280, 280, 200, 280);
    pic.SetArcDirection(AD_CLOCKWISE);
    pic.ArcTo(20, 160, 141, 281, 80, 280, 20, 220);
    pic.ArcTo(20, 20, 141, 141, 20, 80, 80, 20);
    pic.CloseFigure();
    pic.EndPath();
    pic.StrokeAndFillPath();
    // Lines: one pixel, dotted, wide.
    pic.MoveTo(60, 100);
    pic.LineTo(420, 100);
    pic.SelectPen(CreatePen(PS_DOT, 1, RGB(255, 255, 0)));
    pic.MoveTo(60, 110);
    pic.LineTo(420, 110);
    pic.SelectPen(CreatePen(PS_SOLID, 5, RGB(200, 30, 30)));
    pic.MoveTo(60, 130);
    pic.LineTo(200, 200);
    // Continues from (200, 200), where the last line ended, which makes a V.
    pic.LineTo(260, 130);
    // A Bezier curve and an ellipse.
    pic.SelectPen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    pic.MoveTo(280, 200);
    pic.PolyBezierTo({QPoint(300, 120), QPoint(400, 260), QPoint(420, 150)});
    pic.SelectBrush(CreateSolidBrush(RGB(250, 230, 200)));
    pic.Ellipse(300, 30, 361, 81);
    // A closed box flooded from inside.
    pic.SelectBrush(NullBrush());
    // With the null brush only the outline is drawn. It uses the white pen still selected from the
    // curve, and that white is the border at which the flood fill stops.
    pic.Rectangle(100, 40, 181, 81);
    pic.SelectBrush(CreateSolidBrush(RGB(60, 60, 200)));
    pic.FloodFill(140, 60, RGB(255, 255, 255));
    // Texts: upright and turned.
    pic.SetTextColor(RGB(255, 255, 255));
    pic.SelectFont(CreateFontA(26, 0, FW_NORMAL, false, false, false, QStringLiteral("Arial")));
    pic.TextOut(150, 140, QStringLiteral("PASS LINE"));
    pic.SelectFont(
        CreateFontA(22, 900, FW_NORMAL, false, false, false, QStringLiteral("Times New Roman")));
    pic.TextOut(40, 260, QStringLiteral("DON'T PASS"));
    pic.SelectFont(CreateFontA(20, 450, FW_BOLD, false, false, false, QStringLiteral("Arial")));
    pic.TextOut(200, 290, QStringLiteral("Big 6"));
    pic.SelectFont(
        CreateFontA(18, 2700, FW_NORMAL, true, false, false, QStringLiteral("Courier New")));
    pic.TextOut(450, 60, QStringLiteral("FIELD"));
    // A sprite: mask ANDed, image XORed.
    Picture sprite(40, 20, RGB(255, 255, 255));
    sprite.SelectPen(CreatePen(PS_SOLID, 1, 0));
    sprite.SelectBrush(CreateSolidBrush(0));
    sprite.Ellipse(0, 0, 20, 20);
    // The right half needs a black ground, because XOR with black leaves the target unchanged
    // around the disc.
    sprite.FillRect(20, 0, 40, 20, 0);
    sprite.SelectPen(CreatePen(PS_SOLID, 1, RGB(250, 250, 250)));
    sprite.SelectBrush(CreateSolidBrush(RGB(220, 20, 20)));
    sprite.Ellipse(20, 0, 40, 20);
    // The AND must come first: it clears a black disc for the XOR to colour. In the other order
    // the mask would wipe out the image.
    pic.BitBlt(370, 180, 20, 20, sprite, 0, 0, SRCAND);
    pic.BitBlt(370, 180, 20, 20, sprite, 20, 0, SRCINVERT);
    return pic;
}

TEST(PictureSample, DrawsEverythingWithoutSmoothingColours) {
    const Picture pic = DrawSample(false);
    // The scene puts nine colours on the picture, so 12 leaves a little room, while blended edges
    // would add many more.
    EXPECT_LE(test::ColorsOf(pic).size(), 12u);
    EXPECT_TRUE(test::AllOpaque(pic));
    const QByteArray path = qgetenv("KV_PICTURE_SAMPLE");
    if (!path.isEmpty()) {
        EXPECT_TRUE(pic.Image().save(QString::fromLocal8Bit(path)));
        const Picture smooth = DrawSample(true);
        EXPECT_TRUE(
            smooth.Image().save(QString::fromLocal8Bit(path) + QStringLiteral(".smooth.png")));
    }
}

}  // namespace
}  // namespace kv
