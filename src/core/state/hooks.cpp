#include "state/hooks.h"

#include "ports/window_helpers.h"

namespace kv {

GameHooks& hooks() {
    static GameHooks h;
    return h;
}

int ContrastColorOf(int colour) { return ContrastColor(colour); }

}  // namespace kv
