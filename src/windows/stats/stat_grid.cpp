/*
 * Paints a cell grid into an off-screen image and gives it to the picture control when the painter
 * is destroyed. Until then the control keeps its former image, so the painter must go out of scope
 * before the grid shows, and the control must outlive it.
 */
#include "stats/stat_grid.h"

#include <algorithm>

#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

StatGridPainter::StatGridPainter(StatsPicture& picture, double points)
    : picture_(picture),
      image_(std::max(picture.InnerWidth(), 1), std::max(picture.InnerHeight(), 1),
             QImage::Format_RGB32),
      metrics_(StatsMetrics(points, true)),
      w_(image_.width()),
      h_(image_.height()) {
    image_.fill(GameColour(gs().ColorTable(47)));
    painter_.begin(&image_);
    painter_.setFont(WindowFont(points, true));
}

StatGridPainter::~StatGridPainter() {
    // Painting has to end before the image it works on is moved away.
    painter_.end();
    picture_.image = std::move(image_);
    picture_.update();
}

void StatGridPainter::Band(int x1, int y1, int x2, int y2) { Fill(x1, y1, x2, y2, 0xFF0000); }

void StatGridPainter::Fill(int x1, int y1, int x2, int y2, std::int32_t colour) {
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), GameColour(colour));
}

void StatGridPainter::VLine(int x) {
    painter_.setPen(GameColour(gs().Back2TextColor));
    painter_.drawLine(x, 0, x, h_);
}

void StatGridPainter::HLine(int y) {
    painter_.setPen(GameColour(gs().Back2TextColor));
    painter_.drawLine(0, y, w_, y);
}

void StatGridPainter::Text(int row, int cellHeight, int left, int width, const QString& text,
                           std::int32_t colour) {
    painter_.setPen(GameColour(colour));
    // Example: row 2 of height 20, left 100, width 60 and a text 40 by 14 give x = 110 and y = 43,
    // the top of the text.
    const int x = left + (width - metrics_.horizontalAdvance(text)) / 2;
    const int y = row * cellHeight + (cellHeight - metrics_.height()) / 2;
    DrawTextAt(painter_, metrics_, x, y, text);
}

}  // namespace kv
