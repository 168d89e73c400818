// A drop-down picker of looks drawn by hand: the closed box (which keeps its drawing, a
// sample of the current look), the arrow image beside it and the list of every look,
// each row a sample, with a dotted box around the current one. Mouse, Space, Enter, Up
// and Down work as on a drop-down list; the look changes at once, in either state.
#pragma once

#include <QWidget>

#include <functional>

#include "picture.h"

namespace kv {

class StylePicker;

// The list under the closed box: its samples are drawn once per opening into a
// background that a clear brings back; the paint adds the highlight.
class StyleList : public QWidget {
public:
    StyleList(QWidget* page, StylePicker& picker);

    Picture& Background() { return background_; }
    // The gap between rows and the row of a point (1 to the count).
    int RowGap() const;
    int RowAt(double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    StylePicker& picker_;
    Picture background_;
};

// The arrow image: a raised button face with a down arrow over a short bar.
class PickerArrow : public QWidget {
public:
    PickerArrow(QWidget* page, StylePicker& picker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    StylePicker& picker_;
};

class StylePicker : public QWidget {
public:
    struct Looks {
        int count = 0;       // 7 check styles or 5 dice styles
        int sampleSize = 0;  // 28 (checks) or 32 (dice) pixels high
        int boxLeft = 0;     // the highlight box's margins in the list
        int boxRight = 0;
        std::function<int()> current;      // the look in use
        std::function<void(int)> choose;   // stores a look
        std::function<void()> drawSample;  // draws the closed box's sample (and what follows it)
        std::function<void(Picture&, int gap)> drawRows;  // every look into the list
        std::function<QRect(const QSize&)> focusBox;      // the focus rectangle in the closed box
    };
    StylePicker(QWidget* page, Looks looks);

    Picture& Sample() { return sample_; }
    const Looks& looks() const { return looks_; }
    // Opens the list, or closes it when it is shown.
    void Toggle();
    // A press on the closed box or its arrow: the box takes the focus, and the list opens,
    // or closes when it is shown.
    void Press();
    void CloseList();
    // Up (-1) or Down (+1): the look before or after the current one, wrapping round.
    void Step(int direction);
    // Places the box, the arrow beside it and the list under it (list one pixel up).
    void Place(int left, int top, int width, int height, int arrowWidth, int listHeight);

    PickerArrow* arrow = nullptr;
    StyleList* list = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class StyleList;
    Looks looks_;
    Picture sample_;
};

// A dotted rectangle from (left, top) to (right, bottom), both corners included.
void DrawDottedBox(QPainter& painter, int left, int top, int right, int bottom,
                   const QColor& colour);

}  // namespace kv
