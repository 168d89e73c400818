/*
 * Draws the list of files in use into an off-screen image, which the picture widget copies to the
 * screen. Moving a scroll bar or resizing the window calls DrawPicPath, which renders and asks for
 * a repaint; the picture's paint event renders again before copying, so the screen shows the state
 * at that moment. Render has LayoutPathPicture turn the sections into positioned items for the
 * current scroll values, keeps them in drawn_ and paints them in order.
 */
#include "table/path_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "dialog_keys.h"
#include "ports/ports.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

namespace {

constexpr int kMargin = 8;  // picpath's distance from the window's left and top edges
constexpr float kDesignWidthTwips = 9408, kDesignHeightTwips = 6732;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PathPicture::PathPicture(frmPath& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("picpath"));
    // Qt does not clear the background of such a widget, so each paint must cover it fully; Render
    // does this by keeping the image at the widget's size and filling it white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PathPicture::paintEvent(QPaintEvent*) {
    // The image is empty until the first Render. Calling DrawPicPath here instead would request a
    // new paint from within every paint.
    form_.Render();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

frmPath::frmPath(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPath"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setSizeGripEnabled(false);
    UseFormKeys(*this);  // it only shows: Esc and Enter leave it open, the close box closes
    // The picture comes first because it is the parent of both bars; all three must exist before a
    // resize event arrives.
    picpath = new PathPicture(*this, this);
    vsbPath = new QScrollBar(Qt::Vertical, picpath);
    vsbPath->setObjectName(QStringLiteral("vsbPath"));
    vsbPath->setRange(0, 50);
    vsbPath->setPageStep(17);
    hsbPath = new QScrollBar(Qt::Horizontal, picpath);
    hsbPath->setObjectName(QStringLiteral("hsbPath"));
    hsbPath->setRange(0, 50);
    hsbPath->setPageStep(10);
    // Both bars share one handler, which ignores the new value because Render reads both positions
    // itself.
    for (QScrollBar* bar : {vsbPath, hsbPath})
        connect(bar, &QScrollBar::valueChanged, this, [this] { DrawPicPath(); });

    // Load: the caption in the language, centred over the table window at the design size.
    const GameState& g = gs();
    setWindowTitle(Q(PathWindowCaption(static_cast<LanguageId>(g.Language))));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    setPalette(pal);
    setAutoFillBackground(true);
    const int tx = ports().Screen().TwipsPerPixelX(), ty = ports().Screen().TwipsPerPixelY();
    // Twips become whole pixels, rounded down: at 15 twips per pixel, 9408 x 6732 gives 627 x 448.
    resize(static_cast<int>(kDesignWidthTwips / static_cast<float>(tx)),
           static_cast<int>(kDesignHeightTwips / static_cast<float>(ty)));
    FormRect place{0, 0, kDesignWidthTwips, kDesignHeightTwips};
    PlaceFormOnScreen(*this, CentreOnWindow, TableWindow(), place);
}

void frmPath::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const PixelRect box = PathPictureBox(width(), height(), kMargin, kMargin);
    picpath->setGeometry(box.left, box.top, box.width, box.height);
    const int barWidth = vsbPath->sizeHint().width();
    const int barHeight = hsbPath->sizeHint().height();
    // The extra 1 pushes each bar one pixel past the picture's edge, where it is clipped: in a
    // picture 600 wide, a 17 pixel bar starts at 584 and its last column, 600, falls outside.
    const int vsbLeft = box.width - barWidth + 1;
    const int hsbTop = box.height - barHeight + 1;
    // Each bar stops where the other begins, leaving the corner free; the lower limit of 0 keeps
    // lengths from going negative in a tiny window.
    vsbPath->setGeometry(vsbLeft, 0, barWidth, std::max(0, hsbTop));
    hsbPath->setGeometry(0, hsbTop, std::max(0, vsbLeft), barHeight);
    DrawPicPath();
}

void frmPath::DrawPicPath() {
    // Rendering at once makes DrawnItems current on return, while update only queues the repaint.
    Render();
    picpath->update();
}

void frmPath::Render() {
    const GameState& g = gs();
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    const QFont headingFont = WindowFont(base + 2, true);
    const QFont valueFont = WindowFont(base, false);
    const QFont nameFont = WindowFont(base, true);
    const QFontMetricsF headingMetrics(headingFont);

    PathPictureMetrics m;
    m.lineHeight = static_cast<int>(std::nearbyint(headingMetrics.height()));
    // Measured at the fixed size 9, so this width does not follow BaseFontSize as the fonts above
    // do.
    m.wWidth = QFontMetricsF(WindowFont(9, false)).horizontalAdvance(QChar('W'));
    m.pictureWidth = picpath->width();
    m.headingWidth = [&headingMetrics](const std::string& text) {
        return static_cast<int>(std::nearbyint(headingMetrics.horizontalAdvance(Q(text))));
    };
    drawn_ = LayoutPathPicture(FilesInUseSections(), m, hsbPath->value(), vsbPath->value());

    QImage& image = picpath->image_;
    // At least one pixel each way, since a QImage with a zero side is null and cannot be painted
    // on.
    const QSize size(std::max(1, picpath->width()), std::max(1, picpath->height()));
    if (image.size() != size) image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    auto text = [&p](const QFont& font, const QColor& colour, int x, int y, const std::string& s) {
        p.setFont(font);
        p.setPen(colour);
        // Items give the top of the text but drawText wants the baseline, hence the ascent: top 20
        // with ascent 11 draws at 31.
        p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), Q(s));
    };
    using Kind = PathDrawItem::Kind;
    for (const PathDrawItem& item : drawn_) {
        switch (item.kind) {
            case Kind::HeadingBox:
                // A QRect made from two points includes both corners, so x 4 to 10 fills 7 pixels.
                p.fillRect(QRect(QPoint(item.x, item.y), QPoint(item.x2, item.y2)),
                           QColor(0, 0, 255));
                break;
            case Kind::Heading:
                text(headingFont, Qt::white, item.x, item.y, item.text);
                break;
            case Kind::Name:
                text(nameFont, Qt::black, item.x, item.y, item.text);
                break;
            case Kind::Value:
                text(valueFont, Qt::black, item.x, item.y, item.text);
                break;
            case Kind::Rule:
                p.setPen(Qt::black);
                p.drawLine(item.x, item.y, item.x2, item.y2);
                break;
        }
    }
}

void frmPath::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // The frame lies around the picture, so the dialog draws it, using the picture's position
    // within the window.
    DrawBevelFrame(p, true, 2, picpath->x(), picpath->width(), picpath->y(), picpath->height());
    DrawFormBorder(p, *this);
}

void ShowPathWindow(QWidget* parent) {
    frmPath window(parent);
    window.exec();
}

}  // namespace kv
