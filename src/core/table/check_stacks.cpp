/*
 * Turns the amount of one seat's bet into a pile of checks and merges the pile into the display
 * list in the game state. A redraw marks the old rows of that seat and bet, takes the step between
 * checks from the lean tables, breaks the amount into denominations and splices the new rows in by
 * draw rank. The flat bet 46 and its lay odds 47 are tied together: their amounts decide which
 * ranks higher and how the odds are split into piles.
 */
#include "table/check_stacks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

// The cap is tested after adding a check, so twelve is the tallest pile drawn check by check.
constexpr int kMaxStackChecks = 13;  // a stack that needs this many shows one "$" check
constexpr int kDollarCheck = 6;

bool SideSeat(int seat) { return seat >= 3 && seat <= 6; }

// Outer bets: (dx, dy) per seat 1 to 8.
struct OuterLean {
    int bet;
    float lean[8][2];
};
// The pair is the step from one check to the next: for bet 43 at seat 1 the third check stands
// (-4, -1) from the first.
constexpr OuterLean kOuterLeans[] = {
    {43,
     {{-2, -0.5f}, {-2, 0}, {-2, 1.25f}, {-2, 1.25f}, {2, 1.25f}, {2, 1.25f}, {2, 0}, {2, -0.5f}}},
    {44, {{-2, -0.5f}, {-2, 0}, {-2, 1.5f}, {-2, 1.5f}, {2, 1.5f}, {2, 1.5f}, {2, 0}, {2, -0.5f}}},
    {45, {{-2, -0.25f}, {-2, 0}, {-2, 0}, {-2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, -0.25f}}},
    {46,
     {{-2, -0.5f}, {-2, 0}, {-2, 0.75f}, {-2, 0.75f}, {2, 0.75f}, {2, 0.75f}, {2, 0}, {2, -0.5f}}},
    {47,
     {{-2, -0.5f}, {-2, 0}, {-2, 0.75f}, {-2, 0.75f}, {2, 0.75f}, {2, 0.75f}, {2, 0}, {2, -0.5f}}},
    {48,
     {{-1, -0.75f},
      {-1, -0.75f},
      {-1, -0.5f},
      {-1, -0.5f},
      {1, -0.5f},
      {1, -0.5f},
      {1, -0.75f},
      {1, -0.75f}}},
    {49,
     {{-2, 0.25f},
      {-2, 0.5f},
      {-2, 0.5f},
      {-2, 0.5f},
      {2, 0.5f},
      {2, 0.5f},
      {2, 0.5f},
      {2, 0.25f}}},
    {50,
     {{-2, 0.25f},
      {-2, 0.25f},
      {-2, 0.5f},
      {-2, 0.5f},
      {2, 0.75f},
      {2, 0.75f},
      {2, 0.75f},
      {2, 0.75f}}},
    {51,
     {{-2, 0.75f},
      {-2, 0.75f},
      {-2, 0.75f},
      {-2, 0.75f},
      {2, 0.5f},
      {2, 0.5f},
      {2, 0.5f},
      {2, 0.25f}}},
    {62,
     {{-2, 0},
      {-2, 0.25f},
      {-2, 0.75f},
      {-1.75f, 1.5f},
      {1.75f, 1.5f},
      {2, 0.75f},
      {2, 0.25f},
      {2, 0}}},
    // The Midway bet while the Big 6 and 8 are off the layout (its corner places).
    {90,
     {{-2, 0.25f},
      {-2, 0.25f},
      {-2, 0.75f},
      {-2, 0.75f},
      {2, 0.75f},
      {2, 0.75f},
      {2, 0.25f},
      {2, 0.25f}}},
};

// Wide centre cells: dy for end seats and side seats; dx by seat is shared.
struct WideLean {
    int bet;
    float endDy, sideDy;
};
// clang-format off
constexpr WideLean kWideLeans[] = {
    {58, -0.75f, -0.75f}, {61, -0.5f, -0.25f}, {63, 1.25f, 1.5f},  {84, -0.75f, -0.75f},
    {85, -0.5f, -0.25f},  {86, 0, 0.25f},      {87, 0.5f, 0.75f},  {88, 1.25f, 1.5f},
    {89, 0.75f, 1},       {90, -1, -1},        {91, -0.75f, 0.25f}, {92, 0.5f, 1.5f},
    {93, -0.75f, -0.75f},
};
// clang-format on
constexpr float kWideDx[8] = {-0.25f, -0.5f, -0.5f, -0.25f, 0.25f, 0.5f, 0.5f, 0.25f};

// Centre column bets: whether the bet lies in the left column, and its dy.
struct ColumnLean {
    int bet;
    bool left;
    float dy;
    bool sideExtra;  // a quarter more for the side seats
};
// clang-format off
constexpr ColumnLean kColumnLeans[] = {
    {52, true, 0, true},      {53, false, 0, true},     {54, false, 0.25f, true},
    {55, true, 0.25f, true},  {56, false, 0.5f, true},  {57, true, 0.5f, true},
    {59, true, 0.75f, true},  {60, false, 0.75f, true}, {64, true, 1, false},
    {65, true, -1, false},    {66, false, -1, false},   {67, true, -0.75f, false},
    {68, true, -0.25f, false}, {69, false, -0.75f, false}, {70, false, 0, false},
    {71, true, -0.5f, false}, {72, true, 0, false},     {73, false, -0.25f, false},
    {74, false, 0, false},    {75, false, 0.75f, false}, {76, false, -0.5f, false},
    {77, false, 0.25f, false}, {78, false, 1, false},   {79, true, 0, false},
    {80, false, 0.5f, false}, {81, true, 0.25f, false}, {82, true, 0.75f, false},
    {83, true, 0.5f, false},
};
// clang-format on

// Rail stacks: (dx, dy) per seat for rows 101, 102, 103 and every other row.
constexpr float kRailLeans[8][4][2] = {
    {{-2, -1.25f}, {-2, -1}, {-2, -0.5f}, {-2, -0.25f}},
    {{-2, 0}, {-2, 0.25f}, {-2, 0.75f}, {-2, 1}},
    {{-1.75f, 2}, {-1.25f, 2}, {-1, 2}, {-1, 2}},
    {{-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}},
    {{1, 2}, {1, 2}, {1, 2}, {1, 2}},
    {{1, 2}, {1, 2}, {1.25f, 2}, {1.75f, 2}},
    {{2, 1}, {2, 0.75f}, {2, 0.25f}, {2, 0}},
    {{2, -0.25f}, {2, -0.5f}, {2, -1}, {2, -1.25f}},
};

struct BuiltCheck {
    // A denomination index from 1 to 5, or kDollarCheck.
    int check;
    int x, y;
};

// Whole-number rounding of the run time (half to even) of an amount that must fit 32 bits.
std::int64_t WholeOf(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) Raise(ErrorNumber::Overflow);
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Whether the lay odds of the seat's Don't Pass would win exactly its flat bet.
bool LayOddsMatched(int player) {
    const GameState& g = gs();
    // Lay odds of 30 paying 1 for 2 win 15 and match a flat bet of 15. The division drops the
    // fraction, so odds of 31 match 15 as well.
    const std::int64_t won =
        WholeOf((g.BetAmount(player, 47) * g.Payoffs(WonAmount, 47)).ToDouble());
    const std::int64_t per = WholeOf(g.Payoffs(StakeAmount, 47).ToDouble());
    if (per == 0) Raise(ErrorNumber::DivisionByZero);
    return Money::FromWhole(won / per) == g.BetAmount(player, 46);
}

void OrderDontPassStacks(int player) {
    GameState& g = gs();
    const bool matched = LayOddsMatched(player);
    // References into the game state, so the swap lasts. Matched odds end up with the higher rank
    // and go after the flat bet; unmatched odds get the lower one.
    std::int32_t& odds = g.ChipDrawOrder(player, 47);
    std::int32_t& flat = g.ChipDrawOrder(player, 46);
    if ((matched && odds < flat) || (!matched && odds > flat)) std::swap(odds, flat);
}

// The sideways jump of matched lay odds after the part equal to the flat bet.
void MatchedOddsJump(int player, float& ox, float& oy) {
    switch (player) {
        case 1:
            oy += 14;
            break;
        case 2:
            oy += 13;
            break;
        case 3:
        case 4:
            ox += 15;
            break;
        default:
            ox -= 15;
            break;
    }
}

// The move of unmatched lay odds after their first check.
void UnmatchedOddsMove(int player, float& ox, float& oy) {
    switch (player) {
        case 3:
        case 4:
            ox -= 12;
            break;
        case 5:
        case 6:
            ox += 12;
            break;
        default:
            oy -= 12;
            break;
    }
}

std::vector<BuiltCheck> BuildStack(int player, int bet, StackLean lean) {
    const GameState& g = gs();
    const Money amount = g.BetAmount(player, bet);
    const double spotX = g.ChipSpotX(player, bet);
    const double spotY = g.ChipSpotY(player, bet);
    std::vector<BuiltCheck> built;
    Money remaining = amount;
    // Takes the largest check that still fits, from index 5 down, which relies on denominations
    // rising with the index. A zero amount skips the loops and gives an empty pile.
    int k = 5;
    float ox = 0;
    float oy = 0;
    bool matched = false;
    Money flat;
    if (bet == 47) {
        matched = LayOddsMatched(player);
        flat = g.BetAmount(player, 46);
        if (matched) {
            k = 1;
            // Matched odds start with the largest check not above the flat bet, so that their
            // first part can come out at exactly that amount.
            for (int i = 5; i >= 1; --i) {
                if (g.ChipDenomination(i) <= flat) {
                    k = i;
                    break;
                }
            }
        }
    }
    bool full = false;
    while (remaining > Money() && !full) {
        while (remaining / g.ChipDenomination(k) >= 1) {
            // The fractions stay in ox and oy and only the drawn position is rounded down: from
            // 100 with a step of -0.75 the checks stand at 100, 99, 98, 97, 97.
            built.push_back({k, static_cast<int>(std::floor(spotX + ox)),
                             static_cast<int>(std::floor(spotY + oy))});
            remaining -= g.ChipDenomination(k);
            if (bet == 47) {
                if (matched) {
                    // Take 1 and 5 as the lowest checks, a flat bet of 7 and odds of 14. After one
                    // 5 another would pass 7, so k drops to the 1 check and two of those complete
                    // the part. Then k returns to index 5 and the remaining 7 goes into a second
                    // pile.
                    const Money placed = amount - remaining;
                    if (placed == flat) {
                        k = 5;
                        MatchedOddsJump(player, ox, oy);
                    }
                    while (placed < flat && k > 1 && placed + g.ChipDenomination(k) > flat) --k;
                } else if (ox == 0) {
                    // ox is 0 only before the first check, because bet 47 leans 2 sideways at
                    // every seat.
                    UnmatchedOddsMove(player, ox, oy);
                }
            }
            ox += lean.dx;
            oy += lean.dy;
            if (static_cast<int>(built.size()) == kMaxStackChecks) {
                full = true;
                break;
            }
        }
        if (full || k == 1) break;
        --k;
    }
    // A leftover smaller than the lowest check cannot be shown, so 2.50 with a lowest check of 1
    // also becomes the single "$" check.
    if (remaining != Money() || static_cast<int>(built.size()) == kMaxStackChecks) {
        built.assign(1, {kDollarCheck, g.ChipSpotX(player, bet), g.ChipSpotY(player, bet)});
    }
    return built;
}

}  // namespace

StackLean CheckStackLean(int seat, int bet) {
    if (!ValidSeat(seat)) Raise(ErrorNumber::SubscriptOutOfRange);
    const GameState& g = gs();
    const int s = seat - 1;
    if (bet >= 100) {
        const int column = (bet >= 101 && bet <= 103) ? bet - 101 : 3;
        return {kRailLeans[s][column][0], kRailLeans[s][column][1]};
    }
    if (bet >= 1 && bet <= 42) return {seat <= 4 ? -1.0f : 1.0f, -0.75f};
    // Bet 90 stands in both tables. The outer one is searched first, so it must be skipped while
    // the wide place applies.
    const bool wideMidway = bet == 90 && g.UseBig68 != 0;
    if (!wideMidway) {
        for (const OuterLean& o : kOuterLeans) {
            if (o.bet == bet) return {o.lean[s][0], o.lean[s][1]};
        }
    }
    for (const WideLean& w : kWideLeans) {
        if (w.bet == bet) return {kWideDx[s], SideSeat(seat) ? w.sideDy : w.endDy};
    }
    for (const ColumnLean& c : kColumnLeans) {
        if (c.bet != bet) continue;
        const float dx = c.left ? (seat <= 4 ? -0.5f : -0.25f) : (seat <= 4 ? 0.25f : 0.5f);
        const float dy = c.dy + (c.sideExtra && SideSeat(seat) ? 0.25f : 0.0f);
        return {dx, dy};
    }
    // Bets in no table, such as 0 or 94 to 99, get no lean: their checks all land on one spot.
    return {};
}

void DrawBetChips(int player, int bet) {
    GameState& g = gs();
    g.ArrangeChecksNow = 0;
    if (player < 0 || player >= kSeats || bet < 0 || bet >= kBetRows) {
        Raise(ErrorNumber::SubscriptOutOfRange);
    }
    const int count = std::clamp(g.ChipListCount, 0, kChipListRows);
    for (int row = 1; row <= count; ++row) {
        ChipDisplayEntry& e = g.ChipList(row);
        if (e.seat == player && e.bet == bet) e.bet = 0;
    }
    // A rail row that none of the seat's slots names just loses its checks. The return comes
    // before the merge, so its rows, marked with bet 0, stay in the list and its count until a
    // later draw drops them.
    if (bet >= 100) {
        bool onRail = false;
        for (int slot = 1; slot <= 4; ++slot) onRail = onRail || g.RailStacks(player, slot) == bet;
        if (!onRail) return;
    }
    const StackLean lean = CheckStackLean(player, bet);
    // May swap the ranks of 46 and 47, so it has to run before rank is read. Rows of 47 already
    // listed keep their place until 47 itself is drawn.
    if (bet == 46) OrderDontPassStacks(player);
    const std::vector<BuiltCheck> built = BuildStack(player, bet, lean);

    // Merge in one pass: kept rows stay in order; the new checks go in before the first
    // kept row of a higher rank.
    std::vector<ChipDisplayEntry> kept;
    kept.reserve(static_cast<std::size_t>(count));
    for (int row = 1; row <= count; ++row) {
        if (g.ChipList(row).bet != 0) kept.push_back(g.ChipList(row));
    }
    const bool fits = kept.size() + built.size() <= static_cast<std::size_t>(kChipListRows);
    const std::int32_t rank = g.ChipDrawOrder(player, bet);
    int written = 0;
    // Starting as true suppresses the insertion: a pile that does not fit is left out whole and
    // the kept rows survive.
    bool inserted = !fits || built.empty();
    auto insertNew = [&] {
        for (const BuiltCheck& c : built) {
            g.ChipList(++written) = ChipDisplayEntry{player, bet, c.check, c.x, c.y};
        }
        inserted = true;
    };
    for (const ChipDisplayEntry& e : kept) {
        // The strict comparison puts new rows behind those of equal rank: rank 5 joins 3, 5, 8
        // just before the 8.
        if (!inserted && g.ChipDrawOrder(e.seat, e.bet) > rank) insertNew();
        g.ChipList(++written) = e;
    }
    if (!inserted) insertNew();
    g.ChipListCount = written;
    if (!fits) {
        // Recorded, not raised, so the caller carries on with the list that was kept.
        RecordError(RunTimeError(ErrorNumber::SubscriptOutOfRange), "DrawBetChips");
    }
}

void InstallCheckStackHooks() {
    hooks().DrawBetChips = [](int seat, int bet) { DrawBetChips(seat, bet); };
}

}  // namespace kv
