// Keyboard and mouse state on Qt. The modifier keys come from the window system; the
// other keys are followed by a filter on the application's key events.
#pragma once

#include <QObject>
#include <QSet>

#include "ports/input_port.h"

namespace kv {

class QtInputPort : public QObject, public InputPort {
public:
    QtInputPort();
    ~QtInputPort() override;
    bool KeyDown(Key key) const override;
    ScreenPoint CursorPos() const override;
    void SetCursorPos(ScreenPoint p) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> held_;  // Qt key codes held down
};

}  // namespace kv
