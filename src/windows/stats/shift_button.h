// The bankroll graph's shift buttons: a box holding an arrow picture, whose pressed twin
// lies exactly over it from the press to the release. A release on the picture and a
// release elsewhere on the box (or Space or Enter let go while the box has the focus)
// are told apart, since the graph follows them differently.
#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;

namespace kv {

class ShiftButton : public QWidget {
    Q_OBJECT
public:
    ShiftButton(bool up, const char* name, const char* raisedName, const char* pressedName,
                QWidget* parent);

    QLabel* raised;   // imgUpScaleUp / imgDownScaleUp
    QLabel* pressed;  // imgUpScaleDown / imgDownScaleDown, hidden when not pressed
    std::int32_t backColour = 0xC0C0C0;
    std::int32_t focusColour = 0;

    // Sizes the pictures side x side, 2 pixels in from the box's corner, and the box 4
    // pixels larger.
    void SetPictureSize(int side);

signals:
    void released(bool onPicture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release(bool onPicture);
    bool up_;
};

}  // namespace kv
