/*
 * Judges a spot code by its value alone, without reading the map or any state.
 */
#include "table/spot_codes.h"

namespace kv {

bool IsPaintedSpotCode(std::int64_t code) {
    if (code == kSpotNone) return true;
    if (code >= 1 && code <= 93) {
        return !(code >= 7 && code <= 12) && !(code >= 37 && code <= 42) && code != 47;
    }
    if (code >= kSpotBuyTool && code <= kSpotCallOnTool) return true;
    if (code == kSpotTableBorder || code == kSpotStickperson || code == kSpotCentreSwitch)
        return true;
    if (code >= 1000 && code <= 8014) {
        // The remainder is the part of the seat area: 3012 gives 12 and passes, 3006 and 3015
        // fail.
        const std::int64_t part = code % 1000;
        return part <= 14 && part != 6;
    }
    return false;
}

}  // namespace kv
