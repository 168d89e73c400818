/*
 * Hands every caller the same table of functions, built on first use.
 */
#include "roll/roll_services.h"

namespace kv {

RollServices& rollServices() {
    static RollServices services;
    return services;
}

BetEngineCalls& betEngine() {
    static BetEngineCalls calls;
    return calls;
}

}  // namespace kv
