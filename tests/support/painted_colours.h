// Reading the colours a shown window really paints: the background and the text of a
// control, found in a picture of its window.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kv::test {

// The place of a widget in the picture of its window.
inline QRect PlaceInWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The colour most pixels of an area have, leaving out the areas in `skip`.
inline QColor MostCommonColour(const QImage& image, const QRect& area,
                               const std::vector<QRect>& skip = {}) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool skipped = false;
            for (const QRect& r : skip) skipped = skipped || r.contains(x, y);
            if (!skipped) ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts) {
        if (n > most) best = rgb, most = n;
    }
    return QColor::fromRgb(best);
}

// How many pixels of an area have one colour, each channel within `slack` of it (a
// smoothed glyph without a straight stem covers no pixel whole).
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour,
                       int slack = 0) {
    const QRect inside = area.intersected(image.rect());
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - colour.red()) <= slack &&
                 std::abs(qGreen(p) - colour.green()) <= slack &&
                 std::abs(qBlue(p) - colour.blue()) <= slack;
        }
    }
    return n;
}

// The part of a control (in its window) where its caption is drawn: a check box's or
// option button's right of its indicator, a label's contents, anything else whole.
inline QRect TextAreaInWindow(const QWidget* widget) {
    QRect area = PlaceInWindow(widget);
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const bool check = qobject_cast<const QCheckBox*>(widget) != nullptr;
        QStyle* style = widget->style();
        const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                       : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, widget) +
                              style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                       : QStyle::PM_RadioButtonLabelSpacing,
                                                 nullptr, widget);
        area.setLeft(area.left() + indicator + 1);
    } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
        area = QRect(label->mapTo(label->window(), label->contentsRect().topLeft()),
                     label->contentsRect().size());
    }
    return area;
}

// The places of the controls that paint over a widget: its visible children, and the
// children of those that draw nothing of their own.
inline void PaintingChildren(const QWidget* widget, std::vector<QRect>& places) {
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        const bool bare = std::string(child->metaObject()->className()) == "QWidget" &&
                          !child->autoFillBackground();
        if (bare)
            PaintingChildren(child, places);
        else
            places.push_back(PlaceInWindow(child));
    }
}

// The background a widget shows: a control's most common colour; for a box or page with
// controls on it, the colour most pixels have on a ring just inside its edge where none
// of its controls lie (what it draws in its middle, such as a grid, left out).
inline QColor BackgroundAsPainted(const QImage& image, const QWidget* widget) {
    const QRect place = PlaceInWindow(widget);
    std::vector<QRect> skip;
    PaintingChildren(widget, skip);
    // A check box or option button shows it around its indicator, a label over most of
    // its area.
    if (skip.empty()) {
        if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            const int indicator = TextAreaInWindow(widget).left() - place.left();
            skip.push_back(QRect(place.left(), place.top() + (place.height() - indicator) / 2,
                                 indicator, indicator));
        }
        return MostCommonColour(image, place, skip);
    }
    const int inset = std::min(3, std::min(place.width(), place.height()) / 4);
    const QRect ring = place.adjusted(inset, inset, -inset, -inset);
    // Everything inside the ring is left out with the controls.
    skip.push_back(ring.adjusted(1, 1, -1, -1));
    return MostCommonColour(image, ring, skip);
}

// The caption a control shows, empty for one without.
inline QString CaptionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

// How far a text pixel may lie from its colour: a quarter of the way to any background
// the tests use, so that a caption in another colour never passes.
inline constexpr int kTextSlack = 24;

inline std::string ColourText(const QColor& c) {
    return "(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

// What differs between a control as painted and the colours it should show: its
// background (the colour most of it has) and a pixel of its text colour in its caption's
// area. An invalid colour is not checked. Empty when both are right.
inline std::string PaintedColoursDiffer(const QImage& shot, const QWidget* control,
                                        const QColor& back, const QColor& text) {
    std::string wrong;
    // A check box or option button without a caption is its indicator alone.
    const bool bare =
        (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) &&
        CaptionOf(control).isEmpty();
    if (back.isValid() && !bare) {
        const QColor painted = BackgroundAsPainted(shot, control);
        if (painted.rgb() != back.rgb())
            wrong += " background " + ColourText(painted) + " instead of " + ColourText(back) + ";";
    }
    if (text.isValid() && !CaptionOf(control).trimmed().isEmpty() &&
        CountColour(shot, TextAreaInWindow(control), text, kTextSlack) == 0) {
        wrong += " no text pixel of " + ColourText(text) +
                 " (most: " + ColourText(MostCommonColour(shot, TextAreaInWindow(control))) + ");";
    }
    return wrong;
}

// The first arrow button of every scroll bar shown in a window, as painted in the
// picture `shot` of that window, inside the button's rounded corners (which show the
// window behind).
inline std::vector<QImage> ScrollBarArrowsAsPainted(const QImage& shot, const QWidget* window) {
    std::vector<QImage> parts;
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (!bar->isVisible()) continue;
        const int side = bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
        const QRect part = QRect(0, 0, side, side).adjusted(2, 2, -2, -2);
        parts.push_back(shot.copy(part.translated(bar->mapTo(window, QPoint(0, 0)))));
    }
    return parts;
}

}  // namespace kv::test
