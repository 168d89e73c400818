/*
 * Holds the single GameHooks, constructed on the first hooks() call.
 */
#include "state/hooks.h"

namespace kv {

GameHooks& hooks() {
    static GameHooks h;
    return h;
}

}  // namespace kv
