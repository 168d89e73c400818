#include "state/hooks.h"

#include "ui/window_helpers.h"

namespace kv {

GameHooks& hooks() {
    static GameHooks h;
    return h;
}

int ContrastColorOf(int colour) { return ContrastColor(colour); }

}  // namespace kv
