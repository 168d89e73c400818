/*
 * Packs Shift and Ctrl into one code; both held give 3.
 */
#include "ports/input_port.h"

namespace kv {

int ShiftCtrlCode(const InputPort& input) {
    return (input.KeyDown(Key::Shift) ? 1 : 0) + (input.KeyDown(Key::Control) ? 2 : 0);
}

}  // namespace kv
