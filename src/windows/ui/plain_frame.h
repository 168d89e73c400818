// A frame with a caption that shows its own background: the etched outline and the
// caption drawn over the background it fills (the style's frame would tint it).
#pragma once

#include <QGroupBox>

namespace kv {

class PlainFrame : public QGroupBox {
public:
    explicit PlainFrame(QWidget* parent = nullptr) : QGroupBox(parent) {}
    PlainFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv
