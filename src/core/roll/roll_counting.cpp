#include "roll/roll_counting.h"

#include <climits>
#include <cstring>
#include <initializer_list>
#include <string>

#include "roll/roll_effects.h"
#include "runtime/run_time_error.h"
#include "state/events_log.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Adds to a 32-bit counter, raising Overflow instead of wrapping.
void Add(std::int32_t& counter, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
    if (sum > INT32_MAX || sum < INT32_MIN) Raise(ErrorNumber::Overflow);
    counter = static_cast<std::int32_t>(sum);
}

[[gnu::cold, gnu::noinline, noreturn]] void RaiseFullCounter() { Raise(ErrorNumber::Overflow); }

// Add(counter, 1): a full counter is left as it is.
[[gnu::always_inline]] inline void Increment(std::int32_t& counter) {
    std::int32_t next;
    if (__builtin_add_overflow(counter, 1, &next)) [[unlikely]]
        RaiseFullCounter();
    counter = next;
}

// The code of an ordered pair other than a pair of equal faces 1 or 6, else 0.
constexpr int OrderedPairCode(int a, int b) {
    constexpr int kCodes[7][7] = {
        {0, 0, 0, 0, 0, 0, 0},       {0, 0, 22, 24, 27, 33, 39},  // die 1 shows 1
        {0, 23, 13, 29, 35, 41, 48},                              // 2
        {0, 25, 30, 14, 43, 50, 54},                              // 3
        {0, 28, 36, 44, 15, 56, 60},                              // 4
        {0, 34, 42, 51, 57, 16, 63},                              // 5
        {0, 40, 49, 55, 61, 64, 0},                               // 6
    };
    return kCodes[a][b];
}

// The code of the two faces in either order, where the total has more than one such code.
constexpr int EitherOrderCode(int a, int b) {
    constexpr int kCodes[7][7] = {
        {0, 0, 0, 0, 0, 0, 0},      {0, 0, 0, 26, 31, 37, 45},  {0, 0, 0, 32, 38, 46, 52},
        {0, 26, 32, 0, 47, 53, 58}, {0, 31, 38, 47, 0, 59, 62}, {0, 37, 46, 53, 59, 0, 0},
        {0, 45, 52, 58, 62, 0, 0},
    };
    return kCodes[a < b ? a : b][a < b ? b : a];
}

// A set of dice totals, one bit per total.
template <typename... Totals>
constexpr std::uint32_t TotalsSet(Totals... totals) {
    return ((std::uint32_t{1} << totals) | ...);
}

struct TotalsCode {
    int code;
    std::uint32_t totals;  // TotalsSet of the totals the code counts
};

constexpr TotalsCode kTotalsCodes[] = {
    {17, TotalsSet(4, 5, 6, 8, 9, 10)},
    {18, TotalsSet(5, 6, 8, 9)},
    {19, TotalsSet(4, 5, 9, 10)},
    {20, TotalsSet(2, 3, 12)},
    {21, TotalsSet(2, 3, 4, 9, 10, 11, 12)},
    {65, TotalsSet(2, 3, 7, 11, 12)},
    {66, TotalsSet(2, 3, 11, 12)},
    {67, TotalsSet(4, 5, 6)},
    {68, TotalsSet(8, 9, 10)},
    {69, TotalsSet(2, 12)},
    {70, TotalsSet(3, 11)},
    {71, TotalsSet(4, 10)},
    {72, TotalsSet(5, 9)},
    {73, TotalsSet(6, 8)},
    {74, TotalsSet(2, 3)},
    {75, TotalsSet(3, 12)},
    {76, TotalsSet(7, 11)},
    {77, TotalsSet(11, 12)},
};

constexpr std::array<RollEventList, 49> BuildCodes() {
    std::array<RollEventList, 49> lists{};
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            RollEventList& list = lists[static_cast<std::size_t>(a * 7 + b)];
            const auto push = [&list](int code) {
                if (code > 0)
                    list.codes[static_cast<std::size_t>(list.count++)] =
                        static_cast<std::int8_t>(code);
            };
            const int total = a + b;
            push(a + 77);
            push(b + 83);
            push(OrderedPairCode(a, b));
            push(total);  // codes 2 to 12: the total itself
            push(EitherOrderCode(a, b));
            for (const TotalsCode& t : kTotalsCodes)
                if ((t.totals >> total) & 1) push(t.code);
        }
    }
    return lists;
}

// Built by the compiler: reading it needs no check of a first use.
constexpr std::array<RollEventList, 49> kRollEventLists = BuildCodes();

constexpr bool AllCodesCountable() {
    for (const RollEventList& list : kRollEventLists)
        for (int i = 0; i < list.count; ++i)
            if (list.codes[static_cast<std::size_t>(i)] < 0 ||
                list.codes[static_cast<std::size_t>(i)] > 90)
                return false;
    return true;
}
// The roll's own codes need no range test when counted.
static_assert(AllCodesCountable());
constexpr RollEventList kNoRollEvents{};

// RollEventCodes, inline for the roll.
[[gnu::always_inline]] inline const RollEventList& EventCodesOf(int die1, int die2) {
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return kNoRollEvents;
    return kRollEventLists[static_cast<std::size_t>(die1 * 7 + die2)];
}

void ForTallyColumns(int seat, const auto& fn) {
    for (const int c : {0, Column(0, kCurrentSession), Column(0, kAllSessions)}) fn(c);
    if (ValidSeat(seat))
        for (const int c : {seat, Column(seat, kCurrentSession), Column(seat, kAllSessions)}) fn(c);
}

void RaiseMost(std::int32_t& most, std::int32_t value) {
    if (value > most) most = value;
}

void Tally(bool pass, int clip) {
    GameState& g = gs();
    std::int32_t& hand = pass ? g.HandPasses : g.HandMisses;
    Increment(hand);
    const int total = g.Point > 0 ? g.Point : g.DiceTotal;
    const int kind = pass ? 2 : 3;
    ForTallyColumns(g.OriginalShooter, [&](int c) {
        RaiseMost(pass ? g.MostPassesInHand(c) : g.MostMissesInHand(c), hand);
    });
    ForTallyColumns(g.OriginalShooter, [&](int c) { Increment(g.PointStats(c, total, kind)); });
    if (g.HyperDriveActive == 0 && StickPersonSpeaks()) PlayStickClip(clip);
}

void OutcomeLine(const char* line) {
    const GameState& g = gs();
    if (g.RecordEvents != 0 && g.RecordPassesMisses != 0) WriteEventsLog(line);
}

}  // namespace

const RollEventList& RollEventCodes(int die1, int die2) { return EventCodesOf(die1, die2); }

namespace {

// The periods a roll still counts in: the current hand, the current session and all
// sessions (columns 0, 18 and 36 of the table, with the hand starter's beside them).
// A period whose table roll count is full counts nothing more, as a whole: that count
// bounds every other count of the period, and the gap and since counters go with the
// session. The full period is recorded as an overflow; the others go on.
struct OpenPeriods {
    bool open[3] = {true, true, true};
    bool Any() const { return open[0] || open[1] || open[2]; }
};

[[gnu::always_inline]] inline OpenPeriods PeriodsToCount() {
    const GameState& g = gs();
    OpenPeriods periods;
    bool full = false;
    for (int p = 0; p < 3; ++p) {
        periods.open[p] = g.RollEventCounts(18 * p, 0) < INT32_MAX;
        full |= !periods.open[p];
    }
    if (full) RecordError(RunTimeError(ErrorNumber::Overflow), "sub Roll Dice");
    return periods;
}

// The columns one roll counts its events in, in counting order (each open period's
// table column, then the hand starter's), worked out once for all the roll's events.
struct EventColumns {
    std::array<std::size_t, 6> column{};
    int count = 0;
    bool gaps = false;  // the session is open: the gaps and since counters count

    explicit EventColumns(const OpenPeriods& periods) {
        const int s = gs().OriginalShooter;
        if (periods.open[0] && periods.open[1] && periods.open[2] && ValidSeat(s)) {
            // Every period open and a hand starter at the table, the usual case.
            const auto c = static_cast<std::size_t>(s);
            constexpr std::size_t session = Column(0, kCurrentSession),
                                  game = Column(0, kAllSessions);
            column = {0, c, session, session + c, game, game + c};
            count = 6;
            gaps = true;
            return;
        }
        for (std::size_t p = 0; p < 3; ++p) {
            if (!periods.open[p]) continue;
            column[static_cast<std::size_t>(count++)] = 18 * p;
            if (ValidSeat(s))
                column[static_cast<std::size_t>(count++)] = static_cast<std::size_t>(s) + 18 * p;
        }
        gaps = periods.open[1];
    }
};

// `usual`: every period open and a hand starter at the table (six columns, gaps counted),
// known by the caller for all the roll's events, each of them one of the roll's own codes.
template <bool usual = false>
[[gnu::always_inline]] inline void CountEventIn(int eventCode, const EventColumns& columns) {
    GameState& g = gs();
    if (!usual && (eventCode < 0 || eventCode > 90)) Raise(ErrorNumber::SubscriptOutOfRange);
    const auto event = static_cast<std::size_t>(eventCode);
    std::int32_t* const counts = &g.RollEventCounts.At(0, event);  // the event's columns
    const int count = columns.count;
    if (usual || count == 6) {
        // Every period open and a hand starter at the table, the usual case.
        const std::size_t s = columns.column[1];
        Increment(counts[0]);
        Increment(counts[s]);
        constexpr std::size_t session = Column(0, kCurrentSession), game = Column(0, kAllSessions);
        Increment(counts[session]);
        Increment(counts[session + s]);
        Increment(counts[game]);
        Increment(counts[game + s]);
    } else {
        for (int i = 0; i < count; ++i)
            Increment(counts[columns.column[static_cast<std::size_t>(i)]]);
    }
    if (!usual && !columns.gaps) return;
    std::int32_t& since = g.RollsSinceEvent.v[event];
    const std::int32_t gap = since;
    if (gap >= 0 && gap < 200) {
        Increment(g.RollEventGaps.At(event, static_cast<std::size_t>(gap)));
    } else {
        Increment(g.RollEventGaps.At(event, 200));
        Add(g.RollEventGaps.At(event, 0), gap);
    }
    since = 0;
}

// Increment() of each of `count` counters in turn, four counters at a time; where one of
// them was already full, the counters are put back and counted one by one, which raises
// the overflow at the full one as the plain count would.
using CounterLanes = std::uint32_t __attribute__((vector_size(16)));
using CounterParts = std::uint64_t __attribute__((vector_size(16)));

template <std::size_t count>
[[gnu::always_inline]] inline void IncrementEach(std::int32_t* counters) {
    constexpr std::size_t kLanes = 4;
    CounterLanes full{};
    std::size_t i = 0;
#pragma GCC unroll 24
    for (; i + kLanes <= count; i += kLanes) {
        CounterLanes v;
        std::memcpy(&v, counters + i, sizeof v);
        full |= v == static_cast<std::uint32_t>(INT32_MAX);
        v += 1;
        std::memcpy(counters + i, &v, sizeof v);
    }
    // The lanes of marks read as two 64-bit parts.
    const auto parts = reinterpret_cast<CounterParts>(full);
    const std::uint64_t marks = parts[0] | parts[1];
    bool anyFull = marks != 0;
    for (std::size_t rest = i; rest < count; ++rest) anyFull |= counters[rest] == INT32_MAX;
    if (!anyFull) {
        for (; i < count; ++i) ++counters[i];
        return;
    }
    for (std::size_t back = 0; back < i; ++back)
        counters[back] = static_cast<std::int32_t>(static_cast<std::uint32_t>(counters[back]) - 1);
    for (std::size_t each = 0; each < count; ++each) Increment(counters[each]);
}

constexpr std::size_t kSinceCounters = decltype(GameState::RollsSinceEvent)::size();

}  // namespace

void CountRollEvent(int eventCode) {
    if (eventCode < 0 || eventCode > 90) Raise(ErrorNumber::SubscriptOutOfRange);
    CountEventIn(eventCode, EventColumns(PeriodsToCount()));
}

void CountRoll() {
    GameState& g = gs();
    const int s = g.OriginalShooter > 8 ? 0 : g.OriginalShooter;
    const OpenPeriods periods = PeriodsToCount();
    if (!periods.Any()) return;
    if (g.RollEventCounts(0, 0) == 0 && periods.open[0]) {
        g.HandsPlayed(0) = 1;
        if (s > 0) g.HandsPlayed(s) = 1;
        for (int p = 1; p < 3; ++p) {
            if (!periods.open[p]) continue;
            Increment(g.HandsPlayed(18 * p));
            if (s > 0) Increment(g.HandsPlayed(s + 18 * p));
        }
    }
    for (int p = 0; p < 3; ++p) {
        if (!periods.open[p]) continue;
        Increment(g.RollEventCounts(18 * p, 0));
        if (s > 0) Increment(g.RollEventCounts(s + 18 * p, 0));
        IncrementEach<9>(&g.PlayerRolls.v[static_cast<std::size_t>(18 * p)]);  // seats 0 to 8
        if (p > 0) {
            RaiseMost(g.MostRollsInHand(18 * p), g.RollEventCounts(0, 0));
            if (s > 0) RaiseMost(g.MostRollsInHand(s + 18 * p), g.RollEventCounts(s, 0));
        }
    }
    // One more roll since every event (the session's counters).
    if (periods.open[1]) IncrementEach<kSinceCounters>(g.RollsSinceEvent.v.data());
    const RollEventList& list = EventCodesOf(g.Die1, g.Die2);
    const EventColumns columns(periods);
    if (columns.count == 6 && columns.gaps) {
        for (int i = 0; i < list.count; ++i)
            CountEventIn<true>(list.codes[static_cast<std::size_t>(i)], columns);
        return;
    }
    for (int i = 0; i < list.count; ++i)
        CountEventIn(list.codes[static_cast<std::size_t>(i)], columns);
}

void SettleLineOutcome() {
    GameState& g = gs();
    const int total = g.DiceTotal;
    if (g.Point != 0 && total == g.Point) {
        Tally(true, kClipPass);
        g.LastPoint = g.Point;
        g.Point = 0;
        OutcomeLine("    Pass (point rolled)");
        return;
    }
    if (g.Point == 0) {
        switch (total) {
            case 7:
            case 11:
                Tally(true, kClipPass);
                OutcomeLine("    Pass (natural)");
                break;
            case 4:
            case 5:
            case 6:
            case 8:
            case 9:
            case 10:
                g.Point = total;
                OutcomeLine("    Point established");
                break;
            case 3:
                Tally(false, kClipMiss);
                OutcomeLine("    Miss (craps natural)");
                break;
            case 2:
                Tally(false, g.BarNumber == 12 ? kClipMiss : kClipBarred);
                OutcomeLine("    Miss (craps natural)");
                break;
            case 12:
                Tally(false, g.BarNumber == 2 ? kClipMiss : kClipBarred);
                OutcomeLine("    Miss (craps natural)");
                break;
            default:
                break;
        }
        Increment(g.HandComeOutRolls);
        ForTallyColumns(g.OriginalShooter, [&](int c) {
            if (total >= 2 && total <= 12) Increment(g.PointStats(c, total, 1));
            RaiseMost(g.MostComeOutRollsInHand(c), g.HandComeOutRolls);
        });
        return;
    }
    if (total == 7) {
        Tally(false, kClipMiss);
        g.LastPoint = g.Point;
        g.Point = 0;
        OutcomeLine("    Miss (seven-out)");
    }
}

}  // namespace kv
