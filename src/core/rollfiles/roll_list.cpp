/*
 * Turns scroll bar changes, keys, clicks, the next-roll box and auto-scroll into a top roll and a
 * cursor for the list. ScrollChange and ScrollThumb write to the view they are given; the other
 * functions that take a view only read it and return a result for the caller to apply. Rolls count
 * from 1, and total + 1 is the empty slot after the last one. The page step of LargeChange is
 * shared by all of these except the click, so changing it shifts them together.
 */
#include "rollfiles/roll_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {
namespace {

std::int64_t Nearest(double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

}  // namespace

RollListView& rollListView() {
    static RollListView view;
    return view;
}

// Both ends count when both are rolls: with total 10, 8 to 10 gives 2 + 1 = 3. An end on the empty
// slot adds nothing, so 8 to 11 also gives 3.
std::int64_t CountSelectedDiceRolls(std::int64_t next, std::int64_t anchor, std::int64_t total) {
    const std::int64_t d = std::llabs(next - anchor);
    if (next != 0 && anchor != 0 && next <= total && anchor <= total) return d + 1;
    return d;
}

void ScrollChange(RollListView& v, std::int64_t p) {
    const std::int64_t q = v.previousPos;
    const std::int64_t columns = std::max<std::int64_t>(v.columns, 1);
    // A distance of exactly one SmallChange is a row step, any other a page step. With previousPos
    // 0, or p equal to it, the top takes no step and only the limits and position are worked out
    // again.
    if (q > 0 && p > q) v.top += (p - v.SmallChange() == q) ? v.SmallChange() : v.LargeChange();
    if (q > 0 && p < q) v.top -= (p + v.SmallChange() == q) ? v.SmallChange() : v.LargeChange();
    if (v.top > v.total + 1) v.top = v.total + 1;
    v.top = columns * ((v.top - 1) / columns) + 1;
    if (v.top < 1) v.top = 1;
    std::int64_t pos = 0;
    if (v.total > 1)
        pos =
            Nearest(static_cast<double>(v.top) / static_cast<double>(v.total + 1) * kRollScrollMax);
    if (v.top == 1 || pos <= 0) pos = 1;
    if (pos > kRollScrollMax) pos = kRollScrollMax;
    // The end positions are kept for the true ends of the list; anywhere between them the bar
    // still has room to report a step either way.
    if (pos == 1 && v.top > 1) pos = 2;
    if (pos == kRollScrollMax && v.top < v.total + 1) pos = kRollScrollMax - 1;
    v.scrollPos = pos;
    v.previousPos = pos;
}

void ScrollThumb(RollListView& v, std::int64_t p) {
    const std::int64_t columns = std::max<std::int64_t>(v.columns, 1);
    if (p <= 1) {
        v.top = 1;
    } else {
        // With total 99, 5 columns and p at 30000, b is 100 and the top 101, past slot 100, so it
        // falls back to 5 * (99 / 5) + 1 = 96.
        const std::int64_t b =
            Nearest(static_cast<double>(v.total + 1) * static_cast<double>(p) / kRollScrollMax);
        v.top = std::max<std::int64_t>(columns * (b / columns) + 1, 1);
        // The thumb at the very end shows the empty slot after the last roll.
        if (v.top > v.total + 1) v.top = columns * (v.total / columns) + 1;
    }
    v.scrollPos = p;
    v.previousPos = p;
}

std::int64_t AutoScrollTop(const RollListView& v, std::int32_t mode, std::int64_t next) {
    const std::int64_t page = v.LargeChange();
    const std::int64_t columns = std::max<std::int64_t>(v.columns, 1);
    // A list of one row keeps the next roll on top whatever the mode, Off included.
    if (mode == 1 || v.rows <= 1) return next;
    // Half a page above the start of the row of next: 5 columns, a page of 50 and next 63 give 60
    // - 25 + 1 = 36. Near the start of the list the result can be below 1.
    if (mode == 2) return columns * ((next - 1) / columns) - page / 2 + 1;
    if (mode == 3) return next - page;
    return v.top;
}

std::int64_t AutoScrollMenuTop(const RollListView& v, std::int32_t mode, std::int64_t next) {
    const std::int64_t page = v.LargeChange();
    if (mode == 1 || v.rows <= 1) return next;
    if (mode == 2) return next - page / 2;
    if (mode == 3) return next - page;
    return v.top;
}

// Reports the target and the scroll without touching the view. Up, Left and Right return with
// moved false at their end of the list; Down, PageUp and PageDown stop at the end and still report
// a move.
RollListMove MoveByKey(const RollListView& v, RollListKey key, std::int64_t n) {
    RollListMove m;
    const std::int64_t c = v.columns, page = v.LargeChange(), total = v.total;
    switch (key) {
        case RollListKey::Up:
            if (n <= c) return m;
            m.next = n - c;
            if (m.next < v.top) m.scroll = -v.SmallChange();
            break;
        case RollListKey::Down:
            m.next = n + c <= total + 1 ? n + c : total + 1;
            if (m.next - v.top > page) m.scroll = v.SmallChange();
            break;
        case RollListKey::Left:
            if (n < 2) return m;
            m.next = n - 1;
            if (m.next < v.top) m.scroll = -v.SmallChange();
            break;
        case RollListKey::Right:
            if (n > total) return m;
            m.next = n + 1;
            if (m.next - v.top > page) m.scroll = v.SmallChange();
            break;
        case RollListKey::PageUp:
            m.next = page < n ? n - page : 1;
            if (m.next < v.top) m.scroll = -page;
            break;
        case RollListKey::PageDown:
            m.next = n <= total - page ? n + page : total + 1;
            if (m.next - v.top >= page) m.scroll = page;
            break;
    }
    m.moved = true;
    return m;
}

std::int64_t RollAtPoint(const RollListView& v, const RollListGeometry& g, double x, double y) {
    const std::int64_t columns = std::max<std::int64_t>(v.columns, 1);
    const std::int64_t row = Nearest(y) / std::max<std::int64_t>(g.lineHeight, 1);
    std::int64_t offset = row * columns;
    // A click on the roll number, or in the basic list, takes the first roll of the row.
    // Otherwise, with numberWidth 60 and columnWidth 40, x 150 gives 90 / 40 = 2, the third
    // column.
    if (!g.basic && !(g.numbers && x <= static_cast<double>(g.numberWidth))) {
        const double from = g.numbers ? x - static_cast<double>(g.numberWidth) : x;
        const double width = static_cast<double>(std::max<std::int64_t>(g.columnWidth, 1));
        if (from > width * static_cast<double>(columns))
            offset += columns - 1;
        else
            offset += std::max<std::int64_t>(Nearest(from), 0) / static_cast<std::int64_t>(width);
    }
    const std::int64_t r = v.top + offset;
    return r > v.total ? v.total + 1 : r;
}

NextRollEntry EnterNextRoll(const RollListView& v, std::int64_t entered) {
    NextRollEntry e;
    e.next = entered > v.total ? v.total + 1 : std::max<std::int64_t>(entered, 1);
    e.top = v.top;
    const std::int64_t page = v.LargeChange();
    // A roll out of reach is brought to mid-page: page 9 and next 50 give 45.5, which rounds to
    // the even 46.
    if (e.next < v.top || e.next > v.top + page)
        e.top = std::max<std::int64_t>(
            Nearest(static_cast<double>(e.next) - static_cast<double>(page) / 2.0), 1);
    return e;
}

}  // namespace kv
