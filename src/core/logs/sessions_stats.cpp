/*
 * Computes the statistics of one field of a sessions log, reading the log from disk several times
 * instead of holding its values. The first read gives classes, sums and extremes; the second needs
 * those for the variance and histogram; the third needs mean and deviation for the higher moments
 * and the finished bound boxes for the in-range count. The median starts from the histogram and
 * goes on through finer tables. Histogram, markers and sliders land in the shared view, texts in
 * the returned result; the view's break-even limits and bar width must be set before the call.
 */
#include "logs/sessions_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "logs/sessions_log.h"
#include "ports/lang_text.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr int kLastColumn = kHistogramColumns - 1;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kGrey = 0x808080;

// Half way between two amounts, half a ten-thousandth going to the even one.
Money Midpoint(Money a, Money b) {
    // Halved as doubles, so two large raw amounts cannot overflow a 64-bit sum. Raw 1 and 4 give
    // 2.5, which rounds to 2; raw 3 and 4 give 3.5, which rounds to 4.
    const double half = static_cast<double>(a.Raw()) / 2.0 + static_cast<double>(b.Raw()) / 2.0;
    return Money::FromRaw(static_cast<std::int64_t>(std::nearbyint(half)));
}

using Row = std::array<Money, kHistogramColumns + 2>;
// One finer histogram for the median. Its two extra columns, 525 and 526, take the values below
// and above the narrowed range; Scan never looks at them.
struct Table {
    Row count{}, low{}, high{};
    void Clear() { count.fill({}), low.fill({}), high.fill({}); }
    void Enter(int k, Money v) {
        // A zero count marks an empty column, whose zero low and high mean nothing, so the count
        // must be raised last.
        if (count[k].IsZero() || v < low[k]) low[k] = v;
        if (count[k].IsZero() || v > high[k]) high[k] = v;
        count[k] += Money::FromWhole(1);
    }
};

// Scan state of the median: the running count and the last high value below it.
struct MedianScan {
    double rank = 0;
    Money c, h;
    bool found = false, between = false, narrowed = false;
    Money median, lo, hi;

    // One scan of columns 0 to 524 of a table (the histogram or the refinement table).
    void Scan(const Money* count, const Money* low, const Money* high) {
        narrowed = false;
        for (int k = 0; k <= kLastColumn; ++k) {
            // The count carries over from one scan to the next: it then holds the values below the
            // narrowed range, so ranks stay those of the whole log.
            c += count[k];
            const double cd = static_cast<double>(c.Raw()) / Money::kScale;
            const double nk = static_cast<double>(count[k].Raw()) / Money::kScale;
            if (cd < rank) {
                if (nk > 0) h = high[k];
                continue;
            }
            // The column covers ranks cd - nk + 1 to cd. With 6 values the rank is 3.5; counts 3
            // and 3 give ranks 4 to 6 for the second column, so the median falls between the two
            // columns.
            if (cd - nk + 1 <= rank || cd <= rank) {
                if (low[k] == high[k]) {
                    median = low[k];
                    found = true;
                } else {
                    lo = low[k];
                    hi = high[k];
                    // Takes the column back out, since the next scan counts its values again in
                    // finer columns.
                    c -= count[k];
                    narrowed = true;
                }
                return;
            }
            median = Midpoint(low[k], h);
            found = true;
            between = true;
            return;
        }
    }
};

// Prints eight decimals and trims: 1.50000000 becomes 1.5 and 2.00000000 becomes 2. A tiny
// negative would end as -0, so it is turned into 0.
std::string SdText(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

Money ToMoney(double value) { return Money::FromDouble(value); }

std::string Figure(Money value) { return FormatRounded(value.ToDouble(), 4); }

}  // namespace

SessionsView& sessionsView() {
    static SessionsView view;
    return view;
}

int SafeBarWidth(int width) { return width == 1 || width == 25 || width == 105 ? width : 5; }

int HistogramColumn(Money v, Money lo, Money hi) {
    // Equal ends would divide by zero below; a log of one repeated value goes to the middle
    // column, half of 524.
    if (lo == hi) return 262;
    if (v == lo) return 0;
    if (v == hi) return kLastColumn;
    // With lo 0 and hi 100, 25 lands at 0.25 * 524 = 131 and 1 at 5.24, so column 5. The clamp
    // keeps the result a valid index even for a v outside the range.
    const double ratio = std::fabs((v - lo).ToDouble() / (hi - lo).ToDouble()) * kLastColumn;
    return static_cast<int>(
        std::clamp(std::nearbyint(ratio), 0.0, static_cast<double>(kLastColumn)));
}

// Both limits belong to broke-even: with limits -5 and 5, a net of 5 is class 1 and 5.01 is class
// 0.
int OutcomeClass(Money net, Money breakEvenLow, Money breakEvenHigh) {
    if (net < breakEvenLow) return 2;
    if (net <= breakEvenHigh) return 1;
    return 0;
}

std::string PlainAmount(Money value) {
    const std::int64_t raw = value.Raw();
    const bool negative = raw < 0;
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    const std::uint64_t magnitude =
        negative ? 0ull - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / Money::kScale);
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        char digits[8];
        // Leading zeros matter: raw 10050 leaves fraction 50, printed 0050 and trimmed to 005, so
        // the text is 1.005.
        std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(fraction));
        std::string f = digits;
        while (f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return text;
}

SessionsStatsResult ComputeSessionsStats(const SessionsStatsInput& in) {
    SessionsView& view = sessionsView();
    SessionsStatsResult out;
    out.valueText = in.valueText;
    out.sdText = in.sdText;
    for (auto& row : view.SessionsHistogram) row.fill({});
    auto& hist = view.SessionsHistogram;
    try {
        SessionsLogReader reader(in.path);
        out.countCorrected = reader.CountCorrected();
        out.headerCount = reader.HeaderCount();
        out.recordsPresent = reader.RecordsPresent();
        // The shown count is the header's, unless it cannot be right.
        view.SessionCount =
            Money::FromWhole(reader.CountCorrected() ? reader.Count() : reader.HeaderCount());
        view.SessionsIncluded = Money();
        if (reader.Count() > 30000 && in.standby) in.standby();
        if (in.stat < 0 || in.stat > 31) Raise(ErrorNumber::SubscriptOutOfRange);
        const int field = in.stat;
        // Copied once, after standby may have let events run, so that all passes class sessions by
        // the same limits.
        const Money lowBand = view.BreakEvenLow, highBand = view.BreakEvenHigh;

        // Pass 1: classes, sums, extremes.
        std::array<std::int64_t, 3> classes{};
        Money handle, net, sum, low, high;
        std::int64_t n = 0;
        auto included = [&](const CurrencyRecord& r, int& cls) {
            // Field 8 is the net result: it decides the class whichever field is shown.
            cls = OutcomeClass(r.Get(8), lowBand, highBand);
            return in.include[static_cast<std::size_t>(cls)];
        };
        reader.ForEach([&](std::int64_t, const CurrencyRecord& r) {
            int cls = 0;
            const bool take = included(r, cls);
            // Counted before the filter, so the outcome table also shows classes left out of the
            // figures.
            ++classes[static_cast<std::size_t>(cls)];
            if (!take) return;
            handle += r.Get(5);
            net += r.Get(8);
            const Money v = r.Get(field);
            sum += v;
            // The first included session sets both extremes; a starting low of 0 would otherwise
            // stick when all values are positive.
            if (n == 0 || v > high) high = v;
            if (n == 0 || v < low) low = v;
            ++n;
        });
        view.SessionsIncluded = Money::FromWhole(n);
        const Money range = high - low;

        // Pass 2: variance and histogram.
        Money mean, sd;
        double variance = 0;
        if (n > 0) {
            // The mean is brought to Money first, and deviations are measured from that value.
            // Dividing by n gives the population variance: 2 and 4 have mean 3, squares 2,
            // variance 1.
            mean = ToMoney(sum.ToDouble() / static_cast<double>(n));
            double squares = 0;
            reader.ForEach([&](std::int64_t, const CurrencyRecord& r) {
                int cls = 0;
                if (!included(r, cls)) return;
                const Money v = r.Get(field);
                const double d = (v - mean).ToDouble();
                squares += d * d;
                const int k = HistogramColumn(v, low, high);
                if (hist[0][k].IsZero() || v < hist[1][k]) hist[1][k] = v;
                if (hist[0][k].IsZero() || v > hist[2][k]) hist[2][k] = v;
                hist[0][k] += Money::FromWhole(1);
            });
            variance = squares / static_cast<double>(n);
            sd = ToMoney(std::sqrt(variance));
        }

        // Bound boxes.
        auto& t = out.valueText;
        auto& s = out.sdText;
        auto sdOf = [&](const std::string& text) {
            if (sd <= Money()) return std::string("0");
            return SdText((ToMoney(Val(text)) - mean).ToDouble() / sd.ToDouble());
        };
        if (t[0].empty() && s[0].empty()) t[0] = PlainAmount(low);
        if (t[1].empty() && s[1].empty()) t[1] = PlainAmount(high);
        // A box with only a deviation gets its amount from it: mean 10, sd 2 and 1.5 give 13. This
        // must come before the next loop, which fills missing deviations from the amounts.
        for (int i = 0; i < 2; ++i)
            if (t[i].empty()) t[i] = PlainAmount(mean + ToMoney(sd.ToDouble() * Val(s[i])));
        for (int i = 0; i < 2; ++i)
            if (s[i].empty()) s[i] = sdOf(t[i]);
        // Bounds outside the data move to its nearest end, and their deviation is worked out
        // afresh; with high 320, a bound of 500 becomes 320.
        for (int i = 0; i < 2; ++i) {
            if (Val(t[i]) < low.ToDouble()) {
                t[i] = PlainAmount(low);
                s[i] = sdOf(t[i]);
            }
            if (Val(t[i]) > high.ToDouble()) {
                t[i] = PlainAmount(high);
                s[i] = sdOf(t[i]);
            }
        }

        // Median from the histogram.
        MedianScan median;
        // The middle rank: 3 for 5 sessions, 3.5 for 6, half way between the third and fourth.
        median.rank = static_cast<double>(n + 1) / 2.0;
        if (n > 0) median.Scan(hist[0].data(), hist[1].data(), hist[2].data());

        // Pass 3: higher moments, in-range count, first narrowing of the median.
        Money skewSum, kurtSum, skew, kurt;
        std::int64_t inRange = 0;
        Table refine;
        const double b0 = Val(t[0]), b1 = Val(t[1]);
        if (n > 0) {
            reader.ForEach([&](std::int64_t, const CurrencyRecord& r) {
                int cls = 0;
                if (!included(r, cls)) return;
                const Money v = r.Get(field);
                if (sd > Money()) {
                    const double z = (v - mean).ToDouble() / sd.ToDouble();
                    skewSum += ToMoney(z * z * z);
                    kurtSum += ToMoney(z * z * z * z);
                }
                const double vd = v.ToDouble();
                // Bounds in reverse order select the outside: with 50 and -20, values from 50 up
                // or from -20 down count.
                if (b1 >= b0 ? (b0 <= vd && vd <= b1) : (vd >= b0 || vd <= b1)) ++inRange;
                // The third pass also fills the first finer table, which saves a read.
                if (!median.found && median.narrowed) {
                    const int k = v < median.lo   ? kHistogramColumns
                                  : v > median.hi ? kHistogramColumns + 1
                                                  : HistogramColumn(v, median.lo, median.hi);
                    refine.Enter(k, v);
                }
            });
            if (sd > Money()) {
                skew = ToMoney(skewSum.ToDouble() / static_cast<double>(n));
                // Taking off 3 makes a normal distribution come out as 0.
                kurt = ToMoney(kurtSum.ToDouble() / static_cast<double>(n) - 3.0);
            }
            // Further narrowing, one read each, until the middle rank is found. A scan that
            // neither finds nor narrows (the log changed meanwhile) ends it.
            for (int round = 0; !median.found && median.narrowed && round < 200; ++round) {
                const Money lo = median.lo, hi = median.hi;
                median.Scan(refine.count.data(), refine.low.data(), refine.high.data());
                if (median.found || !median.narrowed) break;
                if (median.lo == lo && median.hi == hi) break;
                refine.Clear();
                reader.ForEach([&](std::int64_t, const CurrencyRecord& r) {
                    int cls = 0;
                    if (!included(r, cls)) return;
                    const Money v = r.Get(field);
                    const int k = v < median.lo   ? kHistogramColumns
                                  : v > median.hi ? kHistogramColumns + 1
                                                  : HistogramColumn(v, median.lo, median.hi);
                    refine.Enter(k, v);
                });
            }
        }
        out.inRange = inRange;

        // Bars and mode.
        const int w = SafeBarWidth(view.SessionsBarWidth);
        Money maxBar, modeLow, modeHigh;
        // The widths 1, 5, 25 and 105 all divide 525, so no bar is cut short.
        for (int b = 0; b <= kLastColumn; b += w) {
            Money count, barLow, barHigh;
            bool any = false;
            for (int k = b; k < b + w && k <= kLastColumn; ++k) {
                if (hist[0][k].IsZero()) continue;
                count += hist[0][k];
                if (!any || hist[1][k] < barLow) barLow = hist[1][k];
                if (!any || hist[2][k] > barHigh) barHigh = hist[2][k];
                any = true;
            }
            // A tie keeps the leftmost bar; the mode is the span of values found in it, not the
            // bar's edges.
            if (count > maxBar) {
                maxBar = count;
                modeLow = barLow;
                modeHigh = barHigh;
            }
        }
        out.highGames = PlainAmount(maxBar);

        // Sliders.
        if (range <= Money()) {
            view.SessionsSliders = {0.0f, 524.0f};
        } else {
            for (int i = 0; i < 2; ++i)
                view.SessionsSliders[static_cast<std::size_t>(i)] = static_cast<float>(
                    std::fabs((ToMoney(Val(t[i])) - low).ToDouble() / range.ToDouble()) *
                    kLastColumn);
        }

        // Markers.
        if (n > 0) {
            view.SessionsMeanColumn = HistogramColumn(mean, low, high);
            const GameState& g = gs();
            hist[3][view.SessionsMeanColumn] = Money::FromRaw(mean > Money()   ? kBlue
                                                              : mean < Money() ? g.NegativeColor
                                                                               : kGrey);
            if (sd > Money()) {
                // Marks go right and then left in whole deviations until they leave the columns:
                // low 0, high 100, mean 50 and sd 20 mark 70 at column 367 and 90 at 472.
                for (std::int64_t j = 1;; ++j) {
                    const double k =
                        std::nearbyint((mean + Money::FromWhole(j) * sd - low).ToDouble() /
                                       range.ToDouble() * kLastColumn);
                    if (!(k < kHistogramColumns)) break;
                    if (k >= 0) hist[3][static_cast<int>(k)] = Money::FromRaw(kGrey);
                }
                for (std::int64_t j = 1;; ++j) {
                    const double k =
                        std::nearbyint((mean - Money::FromWhole(j) * sd - low).ToDouble() /
                                       range.ToDouble() * kLastColumn);
                    if (!(k >= 0)) break;
                    if (k < kHistogramColumns) hist[3][static_cast<int>(k)] = Money::FromRaw(kGrey);
                }
            }
        }

        // Outcome table.
        const std::int64_t total = reader.CountCorrected() ? reader.Count() : reader.HeaderCount();
        for (int i = 0; i < 3; ++i)
            out.sessions[static_cast<std::size_t>(i)] =
                FormatNumber(Money::FromWhole(classes[static_cast<std::size_t>(i)]), "#,#;-#,#;0");
        out.sessions[3] = FormatNumber(Money::FromWhole(total), "#,#;-#,#;0");
        if (total <= 0) {
            out.sessionsPct = {"0", "0", "0", "0"};
        } else {
            for (int i = 0; i < 3; ++i)
                out.sessionsPct[static_cast<std::size_t>(i)] = FormatRounded(
                    100.0 * static_cast<double>(classes[static_cast<std::size_t>(i)]) /
                        static_cast<double>(total),
                    2);
            out.sessionsPct[3] = "100";
        }

        // Figures.
        const Money mid = Midpoint(low, high);
        // Net as a percentage of handle over the included sessions: -14 on 1000 gives -1.4. A zero
        // handle gives 0.
        const Money advantage =
            handle.IsZero() ? Money() : ToMoney(100.0 * net.ToDouble() / handle.ToDouble());
        auto& c = out.current;
        c[0] = Figure(sum);
        c[1] = Figure(mean);
        c[2] = Figure(median.found ? median.median : Money());
        c[3] = Figure(modeLow);
        if (modeHigh != modeLow) c[3] += " to " + Figure(modeHigh);
        c[4] = Figure(high);
        c[5] = Figure(mid);
        c[6] = Figure(low);
        c[7] = Figure(range);
        c[8] = FormatRounded(variance, 4);
        c[9] = Figure(sd);
        c[10] = Figure(skew);
        c[11] = Figure(kurt);
        c[12] = Figure(net);
        c[13] = Figure(handle);
        c[14] = Figure(advantage);
        const auto language = static_cast<LanguageId>(in.language);
        c[15] = FormatRounded(static_cast<double>(inRange), 0) + " " +
                LangText(language, inRange == 1 ? 159 : 160, {});
        c[16] = n <= 0 ? "0%"
                       : FormatRounded(
                             static_cast<double>(inRange) * 100.0 / static_cast<double>(n), 0) +
                             "%";
        // The asterisk tells that the median is a midpoint between two sessions' values.
        if (median.found)
            out.medianCaption = LangText(language, 162, {}) + (median.between ? " *" : "");
    } catch (const RunTimeError& e) {
        RecordError(e, "UpdateSessionsLog");
        // A pass may have stopped half way, so the partial columns are wiped.
        for (auto& row : hist) row.fill({});
        out.ok = false;
    } catch (const std::exception& e) {
        RecordError(e, "UpdateSessionsLog");
        for (auto& row : hist) row.fill({});
        out.ok = false;
    }
    return out;
}

}  // namespace kv
