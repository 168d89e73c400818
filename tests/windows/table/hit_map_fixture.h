// The hit-test map drawn alone at a view, and what a test reads back from it.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <set>

#include "table/hit_map.h"
#include "table_drawing_fixture.h"

namespace kv::test {

class HitMapTest : public TableDrawing {
public:
    // The map of a table `width` pixels wide at `angle`, centred in a picture large enough
    // for the whole table (only the map is sized and painted).
    void DrawMap(int width, int angle);

    // The code at a layout point, through the view transform.
    std::int64_t CodeAt(double lx, double ly) const;

    // Every code in the map with its pixel count; `illegal` counts the pixels whose value
    // no code paints.
    std::map<std::int64_t, long long> CodeCounts(long long& illegal) const;

    // The codes the current options and seating paint.
    static std::set<std::int64_t> ExpectedCodes();

    // The map in false colours (a distinct colour per code, lines white, black for 0).
    QImage FalseColour() const;
};

}  // namespace kv::test
