/*
 * Turns pointer, key and scroll input on the sessions log window into slider columns, read-outs,
 * list positions and rows. The histogram part works on the shared sessionsView(): an arrow key
 * becomes a column handed to the pointer routine, which moves the sliders, writes their read-outs
 * and then counts the sessions between them. The list part opens the log on each call and filters
 * its records by the view's break-even limits, so those must be set before rows are listed or
 * searched.
 */
#include "logs/sessions_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "ports/lang_text.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace kv {
namespace {

constexpr int kLast = kHistogramColumns - 1;

// Cuts trailing zeros: 1.50000000 gives 1.5, and 10.00000000 stops at the point and gives 10. A
// tiny negative value rounds to -0.00000000 and is told as 0.
std::string Deviations(double value) {
    if (!std::isfinite(value)) return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// p must be a column from 0 to kLast. The value starts as low plus p/kLast of the range: low 100,
// range 1048 and column 262 give 624. A column that holds sessions takes the view's own figure
// instead, row 1 for the low side and row 2 for the high.
void ReadOut(int side, int p, const PointerCaptions& captions, PointerOutcome& out) {
    const SessionsView& view = sessionsView();
    const Money low = CurrencyConversion(captions.low);
    const Money range = CurrencyConversion(captions.range);
    Money value;
    if (!Money::TryFromDouble(range.ToDouble() * p / kLast, value)) value = Money();
    value = low + value;
    if (view.SessionsHistogram[0][p] > Money())
        value = view.SessionsHistogram[side == 0 ? 1 : 2][p];
    const std::string text = PlainAmount(value);
    out.valueText[static_cast<std::size_t>(side)] = text;
    const double sd = CurrencyConversion(captions.sd).ToDouble();
    const double mean = CurrencyConversion(captions.mean).ToDouble();
    // Worked from the text just written, so the two read-outs agree: mean 100, sd 40 and value 160
    // give 1.5.
    out.sdText[static_cast<std::size_t>(side)] =
        sd <= 0 ? "0" : Deviations((Val(text) - mean) / sd);
}

// The class depends on field 8, the net amount, whatever field is shown.
bool Included(const CurrencyRecord& r, const SessionsFilter& filter) {
    const SessionsView& view = sessionsView();
    return filter.include[static_cast<std::size_t>(
        OutcomeClass(r.Get(8), view.BreakEvenLow, view.BreakEvenHigh))];
}

void CheckStat(const SessionsFilter& filter) {
    if (filter.stat < 0 || filter.stat > 31) Raise(ErrorNumber::SubscriptOutOfRange);
}

}  // namespace

std::int64_t SessionsInSliderRange() {
    const SessionsView& view = sessionsView();
    // Non-finite positions become column 0 and the rest are clamped before the cast, since casting
    // an out-of-range double to int is undefined.
    auto column = [](float s) {
        if (!std::isfinite(s)) return 0;
        return static_cast<int>(
            std::clamp(std::nearbyint(static_cast<double>(s)), 0.0, static_cast<double>(kLast)));
    };
    const int a = column(view.SessionsSliders[0]);
    const int b = column(view.SessionsSliders[1]);
    std::int64_t n = 0;
    auto add = [&](int from, int to) {
        for (int k = from; k <= to; ++k) n += view.SessionsHistogram[0][k].Raw() / Money::kScale;
    };
    // With the low slider at 500 and the high one at 20, columns 500 to 524 and 0 to 20 are
    // counted.
    if (view.SessionsSliders[0] <= view.SessionsSliders[1]) {
        add(a, b);
    } else {
        add(a, kLast);
        add(0, b);
    }
    return n;
}

// Take bar width 10 and column 23. A plain click puts its slider at 23; with Ctrl the left button
// gives 20 and the right 29. Shift sets both, 20 and 29. Shift with Ctrl sets 30 and 19, so the
// range wraps round everything but that bar.
PointerOutcome HistogramPointer(int button, int shift, double x, bool keyboard, double innerWidth,
                                const PointerCaptions& captions, int& activeSlider) {
    SessionsView& view = sessionsView();
    PointerOutcome out;
    if (button == 0 && (shift == 0 || shift == 2)) return out;
    // With no sessions included the share below would divide by zero.
    if (view.SessionsIncluded <= Money()) return out;
    int c = 0;
    if (keyboard) {
        c = static_cast<int>(std::clamp(std::floor(x), 0.0, static_cast<double>(kLast)));
    } else {
        if (!(innerWidth > 0)) return out;
        const double clamped = std::clamp(x, 0.0, innerWidth);
        c = std::clamp(static_cast<int>(std::floor(clamped * kLast / innerWidth)), 0, kLast);
    }
    const int w = SafeBarWidth(view.SessionsBarWidth);
    if (button == 1) activeSlider = 0;
    if (shift == 1 || shift == 3 || button == 1) {
        int l = c;
        if (shift >= 1) l = (c / w) * w;
        if (shift == 3) l = std::min(l + w, kLast);
        view.SessionsSliders[0] = static_cast<float>(l);
        ReadOut(0, l, captions, out);
    }
    if (button == 2) activeSlider = 1;
    if (shift == 1 || shift == 3 || button == 2) {
        int h = c;
        if (shift >= 1) h = std::min((c / w) * w + w - 1, kLast);
        if (shift == 3) h = std::max(h - w, 0);
        view.SessionsSliders[1] = static_cast<float>(h);
        ReadOut(1, h, captions, out);
    }
    const std::int64_t n = SessionsInSliderRange();
    const auto language = static_cast<LanguageId>(captions.language);
    out.inRangeCount = FormatNumber(static_cast<double>(n), "#,###;-#,###;0") + " " +
                       LangText(language, n == 1 ? 159 : 160, {});
    const double included = view.SessionsIncluded.ToDouble();
    out.inRangeShare =
        FormatNumber(static_cast<double>(n) * 100.0 / included, "#,##0.0#;-#,##0.0#;0") + "%";
    out.acted = true;
    return out;
}

PointerOutcome HistogramArrow(bool left, int shift, const PointerCaptions& captions,
                              int& activeSlider) {
    const SessionsView& view = sessionsView();
    const int step = shift != 0 ? SafeBarWidth(view.SessionsBarWidth) : 1;
    // The sliders stand just outside the bar left out. With 20 to 29 left out they are at 30 and
    // 19, so Right leaves out 30 to 39 next and Left 10 to 19.
    if (shift == 3) {
        const double x = left ? view.SessionsSliders[1] : view.SessionsSliders[0];
        return HistogramPointer(0, 3, x, true, 0, captions, activeSlider);
    }
    const int side = activeSlider == 1 ? 1 : 0;
    const double from = view.SessionsSliders[static_cast<std::size_t>(side)];
    const double x = left ? from - step : from + step;
    // The button sent matches the active slider, which therefore stays active; a step past either
    // end is clamped there.
    return HistogramPointer(side == 0 ? 1 : 2, shift, x, true, 0, captions, activeSlider);
}

// Session 51 of 101 gives 15000. A position of 0 is returned as 1, the value SessionsTopAfterDrag
// takes as session 1.
std::int32_t SessionsThumb(std::int64_t top, std::int64_t count) {
    std::int32_t p = 0;
    if (count > 1)
        p = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(top - 1) /
                                                     static_cast<double>(count - 1) * 30000.0));
    p = std::clamp(p, 0, 30000);
    return p == 0 ? 1 : p;
}

std::int64_t SessionsTopAfterDrag(std::int32_t value, std::int64_t count) {
    if (value == 1) return 1;
    const auto top = static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(value) * static_cast<double>(count) / 30000.0));
    return std::max<std::int64_t>(top, 1);
}

// A difference of exactly one arrow or page step moves top by that many sessions, not in
// proportion to the bar. Any other difference only applies the limits.
std::int64_t SessionsTopAfterChange(std::int32_t p, std::int32_t v, std::int32_t smallChange,
                                    std::int32_t largeChange, std::int64_t top,
                                    std::int64_t count) {
    if (p == v - smallChange)
        top += smallChange;
    else if (p == v + smallChange)
        top -= smallChange;
    else if (p == v - largeChange)
        top += largeChange;
    else if (p == v + largeChange)
        top -= largeChange;
    // In this order an empty log ends at 1, not 0.
    if (top > count) top = count;
    if (top < 1) top = 1;
    return top;
}

void VisitSessionsRows(const std::string& path, std::int64_t top, int rows,
                       const SessionsFilter& filter,
                       const std::function<void(int row, const SessionsRow&)>& row) {
    CheckStat(filter);
    SessionsLogReader reader(path);
    CurrencyRecord r;
    int found = 0;
    for (std::int64_t s = std::max<std::int64_t>(top, 1); s <= reader.Count() && found < rows;
         ++s) {
        reader.Read(s, r);
        if (Included(r, filter)) row(found++, {s, r.Get(filter.stat)});
    }
}

std::vector<SessionsRow> SessionsRows(const std::string& path, std::int64_t top, int rows,
                                      const SessionsFilter& filter) {
    std::vector<SessionsRow> out;
    VisitSessionsRows(path, top, rows, filter,
                      [&out](int, const SessionsRow& r) { out.push_back(r); });
    return out;
}

// Each step moves before it reads: from session 3 of 5 forward the order is 4, 5, 1, 2, 3. An
// empty log skips the loop and gives 0.
std::int64_t FindSession(const std::string& path, std::int64_t top, int direction,
                         const std::string& searchText, const SessionsFilter& filter) {
    CheckStat(filter);
    SessionsLogReader reader(path);
    const std::int64_t count = reader.Count();
    const double wanted = Val(searchText);
    std::int64_t b = top;
    CurrencyRecord r;
    for (std::int64_t i = 0; i < count; ++i) {
        b += direction < 0 ? -1 : 1;
        if (b > count) b = 1;
        if (b < 1) b = count;
        reader.Read(b, r);
        if (!Included(r, filter)) continue;
        if (Val(PlainAmount(r.Get(filter.stat))) == wanted) return b;
    }
    return 0;
}

}  // namespace kv
