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
#include <QStyleOptionButton>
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

// ---- Check boxes and option buttons: the indicator as painted, checked or not.

// How far apart two colours are: the sum of the three channels' differences.
inline int ColourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// A mark that the eye tells from what lies around it: a third of the way from black to
// white (a light grey dot on white is not).
inline constexpr int kMarkContrast = 255;
// An indicator's frame or fill that shows on its background: a grey outline on a light
// background is enough.
inline constexpr int kIndicatorContrast = 96;

// The place of a check box's or option button's indicator in the picture of its window.
inline QRect IndicatorInWindow(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QRect r = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
    return r.translated(button->mapTo(button->window(), QPoint(0, 0)));
}

// What is wrong with the indicator of a check box or option button as painted in `shot`:
// it must stand out from `back`, the background it is shown on; checked, its middle must
// hold a mark that stands out from the indicator's own fill; unchecked, no mark. Empty
// when all is right.
inline std::string IndicatorDiffers(const QImage& shot, const QAbstractButton* button,
                                    const QColor& back) {
    std::string wrong;
    const QRect box = IndicatorInWindow(button).intersected(shot.rect());
    if (box.width() < 9 || box.height() < 9) return " indicator not in the picture;";
    int standsOut = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            standsOut += ColourDistance(shot.pixel(x, y), back.rgb()) >= kIndicatorContrast;
    if (standsOut == 0) wrong += " indicator not seen on " + ColourText(back) + ";";
    // The fill: what most pixels of a ring inside the indicator's frame show; the mark:
    // pixels of the middle far from it.
    const QRect ring = box.adjusted(2, 2, -2, -2);
    const QColor fill = MostCommonColour(shot, ring, {ring.adjusted(2, 2, -2, -2)});
    const QRect middle = box.adjusted(box.width() / 3, box.height() / 3, -box.width() / 3,
                                      -box.height() / 3);
    // A disabled box shows its mark greyed, as every disabled control does.
    const int contrast = button->isEnabled() ? kMarkContrast : kIndicatorContrast;
    int mark = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            mark += ColourDistance(shot.pixel(x, y), fill.rgb()) >= contrast;
    const bool checked = button->isChecked();
    if (checked && mark == 0) {
        wrong += " checked, but no mark seen on its fill " + ColourText(fill) + " (middle " +
                 ColourText(MostCommonColour(shot, middle)) + ");";
    }
    if (!checked && mark != 0) wrong += " unchecked, but a mark shows;";
    return wrong;
}

// Sets every check box and option button shown in `within` checked or unchecked
// without their handlers running (no signal, option groups let go meanwhile), and back.
class IndicatorStates {
public:
    explicit IndicatorStates(QWidget* within) {
        for (QAbstractButton* b : within->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() ||
                (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)))
                continue;
            buttons_.push_back({b, b->isChecked(), b->autoExclusive()});
        }
    }
    ~IndicatorStates() {
        for (const Kept& k : buttons_) {
            const QSignalBlocker block(k.button);
            k.button->setChecked(k.checked);
            k.button->setAutoExclusive(k.exclusive);
        }
    }
    IndicatorStates(const IndicatorStates&) = delete;
    IndicatorStates& operator=(const IndicatorStates&) = delete;

    void SetAll(bool checked) {
        for (const Kept& k : buttons_) {
            const QSignalBlocker block(k.button);
            k.button->setAutoExclusive(false);
            k.button->setChecked(checked);
        }
    }
    std::vector<QAbstractButton*> Buttons() const {
        std::vector<QAbstractButton*> all;
        for (const Kept& k : buttons_) all.push_back(k.button);
        return all;
    }

private:
    struct Kept {
        QAbstractButton* button;
        bool checked, exclusive;
    };
    std::vector<Kept> buttons_;
};

// Every check box and option button shown in `window` (or only those in `within`, a
// part of it that lies over the others), checked and then unchecked, as the window
// paints it: what is wrong with each indicator (see IndicatorDiffers) on the background
// painted around it, each line naming the button.
inline std::vector<std::string> IndicatorsDiffer(QWidget* window, QWidget* within = nullptr) {
    std::vector<std::string> wrong;
    IndicatorStates states(within != nullptr ? within : window);
    for (const bool checked : {true, false}) {
        states.SetAll(checked);
        const QImage shot = window->grab().toImage();
        for (QAbstractButton* b : states.Buttons()) {
            const std::string w = IndicatorDiffers(shot, b, BackgroundAsPainted(shot, b));
            if (!w.empty())
                wrong.push_back(b->objectName().toStdString() + " \"" +
                                b->text().toStdString() + "\"" + w);
        }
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
