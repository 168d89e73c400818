// Drawing of the cell grids of the summary and hands windows: the picture cleared to the
// second window colour, blue bands, separator lines in that colour's text colour, and
// each text centred in its cell.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

#include "stats/stats_controls.h"

namespace kv {

class StatGridPainter {
public:
    // Starts a picture of w by h pixels, texts in the window font at `points`.
    StatGridPainter(StatsPicture& picture, double points);
    ~StatGridPainter();

    // A blue band, both corners inclusive.
    void Band(int x1, int y1, int x2, int y2);
    // A box in a game colour, both corners inclusive.
    void Fill(int x1, int y1, int x2, int y2, std::int32_t colour);
    void VLine(int x);
    void HLine(int y);
    // A text centred in the cell from `left`, `width` wide, of row `row` (rows `cellHeight`
    // high), in a game colour.
    void Text(int row, int cellHeight, int left, int width, const QString& text,
              std::int32_t colour);
    int Width() const { return w_; }
    int Height() const { return h_; }

private:
    StatsPicture& picture_;
    QImage image_;
    QPainter painter_;
    const QFontMetrics& metrics_;
    int w_, h_;
};

}  // namespace kv
