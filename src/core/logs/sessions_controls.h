// The view controls of the sessions log window that compute: the histogram pointer and
// arrow keys with their read-outs, the data list's scroll mapping, Find and the rows
// of the data list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/money.h"

namespace kv {

// What the pointer reads of the window: the captions of Low, Range, Mean and Std Dev.
struct PointerCaptions {
    std::string low, range, mean, sd;
    int language = 0;
};

struct PointerOutcome {
    bool acted = false;
    std::array<std::optional<std::string>, 2> valueText, sdText;  // set for a moved side
    std::string inRangeCount, inRangeShare;                       // lblCurrent(15), (16)
};

// The histogram pointer: button 0 none, 1 left, 2 right; shift 1 Shift, 2 Ctrl, 3 both;
// x a pixel of a histogram of inner width innerWidth, or a column when keyboard is set.
// Moves sessionsView().SessionsSliders and the active slider.
PointerOutcome HistogramPointer(int button, int shift, double x, bool keyboard, double innerWidth,
                                const PointerCaptions& captions, int& activeSlider);
// The Left (left true) or Right arrow on the histogram.
PointerOutcome HistogramArrow(bool left, int shift, const PointerCaptions& captions,
                              int& activeSlider);

// Sessions in the slider range: the histogram's counts over the columns from the low to
// the high slider, wrapping when the low slider lies right of the high one; columns are
// clamped to 0 to 524.
std::int64_t SessionsInSliderRange();

// The data list's scroll bar (0 to 30000).
std::int32_t SessionsThumb(std::int64_t top, std::int64_t count);
std::int64_t SessionsTopAfterDrag(std::int32_t value, std::int64_t count);
// A change from the position in the Tag (p) to v: arrows and pages move by sessions.
std::int64_t SessionsTopAfterChange(std::int32_t p, std::int32_t v, std::int32_t smallChange,
                                    std::int32_t largeChange, std::int64_t top, std::int64_t count);

// The sessions filter: the field shown and the included outcome classes.
struct SessionsFilter {
    int stat = 0;
    std::array<bool, 3> include{true, true, true};
};

// One row of the data list: the session's number and its value.
struct SessionsRow {
    std::int64_t session = 0;
    Money value;
};
// Up to rows included sessions from session top on, each given to `row` with its row
// number (from 0) as soon as it is read. Raises on a file error or a stat outside 0 to 31;
// the rows given before stay given.
void VisitSessionsRows(const std::string& path, std::int64_t top, int rows,
                       const SessionsFilter& filter,
                       const std::function<void(int row, const SessionsRow&)>& row);
// The same rows, collected.
std::vector<SessionsRow> SessionsRows(const std::string& path, std::int64_t top, int rows,
                                      const SessionsFilter& filter);

// Searches from top in direction +1 / -1, wrapping, for an included session whose
// value reads as the search text's number; top's own session is tested last. 0 when
// none matches.
std::int64_t FindSession(const std::string& path, std::int64_t top, int direction,
                         const std::string& searchText, const SessionsFilter& filter);

}  // namespace kv
