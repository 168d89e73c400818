// The icons of the table tool window's nine buttons and the program's window icon, drawn
// by our own code at any size.
#pragma once

#include <QIcon>
#include <QImage>

namespace kv {

// The table tool window's nine buttons (its commands), in the order of its 3 x 3 grid.
enum class TableToolCommand {
    ZoomIn,
    MoveUp,
    ZoomOut,
    MoveLeft,
    Center,
    MoveRight,
    RotateCCW,
    MoveDown,
    RotateCW,
};

// The button's picture, `size` pixels square, on the tool window's background colour.
QImage MakeTableToolIcon(TableToolCommand which, int size);

// A die leaning on a check, on a transparent background.
QImage MakeWindowIconImage(int size);
QIcon MakeWindowIcon();

}  // namespace kv
