/*
 * Reads and writes the automatic play settings in the shared game state reached through gs(). The
 * getters accept seats 0 to 8 and give 0 for others, while the setters skip seats outside 1 to 8,
 * so seat 0 can be read as a reference but is not changed here. Switches, groups and biases are
 * found through pointer helpers that getter and setter share. Where a setter also acts on the
 * bets, it stores the setting first. The remaining functions step the button codes, caption them
 * and convert amounts from and to text.
 */
#include "autoplay/autoplay_rules.h"

#include <cstdlib>
#include <utility>

#include "rules/bet_operations.h"
#include "rules/working_bets.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Four blocks of six bets are left out, and 90 - 24 = 66 has to equal kAutoPlayWorkingBetCount.
// With one bet too many the write past the array stops the compilation.
constexpr std::array<int, kAutoPlayWorkingBetCount> MakeWorkingBets() {
    std::array<int, kAutoPlayWorkingBetCount> bets{};
    std::size_t n = 0;
    for (int bet = 1; bet <= 90; ++bet) {
        const bool hidden = (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) ||
                            (bet >= 43 && bet <= 48) || (bet >= 84 && bet <= 89);
        if (!hidden) bets[n++] = bet;
    }
    return bets;
}
constexpr std::array<int, kAutoPlayWorkingBetCount> kWorkingBets = MakeWorkingBets();
// A list that came out too short would end in a 0, which this check catches.
static_assert(kWorkingBets.back() == 90, "the working list ends with Midway");

bool ValidRow(int row) { return row >= kFirstAutoPlayRow && row <= kLastAutoPlayRow; }

// The pointer leads into the game state, so writing through it changes the setting itself. The
// seat is not checked here; callers do that first, and test for the nullptr that a value outside
// the enumeration gives.
Flag* SwitchFlag(GameState& g, int seat, AutoPlaySwitch which) {
    switch (which) {
        case AutoPlaySwitch::TakeFullOdds:
            return &g.AutoTakeFullOdds(seat);
        case AutoPlaySwitch::LayFullOdds:
            return &g.AutoLayFullOdds(seat);
        case AutoPlaySwitch::DownPlaceBets:
            return &g.AutoDownPlaceBets(seat);
        case AutoPlaySwitch::PassDice:
            return &g.AutoPassDice(seat);
    }
    return nullptr;
}

std::int32_t* GroupCode(GameState& g, int seat, AutoPlayGroup group) {
    switch (group) {
        case AutoPlayGroup::HandleWinning:
            return &g.HandleWinningBets(seat);
        case AutoPlayGroup::HandleLosing:
            return &g.HandleLosingBets(seat);
        case AutoPlayGroup::AutoAdjust:
            return &g.AutoAdjustBetAmounts(seat);
    }
    return nullptr;
}

std::int32_t* BiasCode(GameState& g, int seat, AutoPlayBias bias) {
    switch (bias) {
        case AutoPlayBias::Lay:
            return &g.LayBias(seat);
        case AutoPlayBias::Place:
            return &g.PlaceBias(seat);
        case AutoPlayBias::Do:
            return &g.DoBias(seat);
        case AutoPlayBias::Dont:
            return &g.DontBias(seat);
    }
    return nullptr;
}

// Place bets on the seat's Come numbers, then the Place bet on the point behind his
// Pass Line; Buy bets stay.
void DownPlaceBets(int seat) {
    GameState& g = gs();
    // Come bets 19 to 24 and Place bets 31 to 36 run in step: a Come bet 21 (i = 2) takes down
    // Place bet 33.
    for (int i = 0; i < 6; ++i) {
        if (std::as_const(g).BetAmount(seat, 19 + i) > Money()) RemoveBet(seat, 31 + i);
    }
    const int point = g.Point;
    // The Place bets have no number for 7, so point / 7 closes the gap: 6 gives 6 - 0 + 27 = 33
    // and 8 gives 8 - 1 + 27 = 34. The range test keeps points such as 0 or 7 from selecting an
    // unrelated bet.
    if (g.BetAmount(seat, 43) > Money() && point >= 4 && point <= 10 && point != 7)
        RemoveBet(seat, point - point / 7 + 27);
}

// A stored code held as Money (the units) as a whole number; a code far outside any
// range reads as -1.
std::int32_t WholeCode(Money code) {
    // The division drops a fraction, so 1.5 reads as 1. The range is tested in 64 bits before the
    // cast, so that a huge amount cannot wrap round into a valid code.
    const std::int64_t whole = code.Raw() / Money::kScale;
    return whole >= -1000 && whole <= 1000 ? static_cast<std::int32_t>(whole) : -1;
}

}  // namespace

int AutoPlayGroupCodes(AutoPlayGroup group) { return group == AutoPlayGroup::AutoAdjust ? 3 : 8; }

std::span<const int> AutoPlayWorkingBets() { return kWorkingBets; }

std::vector<int> SeatsOfBits(std::int32_t bits) {
    std::vector<int> seats;
    // Bits of 10 (2 + 8) give seats 1 and 3; bit 0 is not looked at.
    for (int seat = 1; seat <= 8; ++seat)
        if ((bits & (1 << seat)) != 0) seats.push_back(seat);
    return seats;
}

std::int32_t BitsOfSeats(std::span<const int> seats) {
    // Order and repeats do not matter with OR: seats 3, 1, 3 give 8 + 2 = 10.
    std::int32_t bits = 0;
    for (const int seat : seats)
        if (ValidSeat(seat)) bits |= 1 << seat;
    return bits;
}

std::int32_t AutoPlaySwitchValue(int seat, AutoPlaySwitch which) {
    if (seat < 0 || seat > 8) return 0;
    const Flag* flag = SwitchFlag(gs(), seat, which);
    return flag != nullptr ? *flag : 0;
}

std::int32_t AutoPlayGroupValue(int seat, AutoPlayGroup group) {
    if (seat < 0 || seat > 8) return 0;
    const std::int32_t* code = GroupCode(gs(), seat, group);
    return code != nullptr ? *code : 0;
}

std::int32_t AutoPlayBiasValue(int seat, AutoPlayBias bias) {
    if (seat < 0 || seat > 8) return 0;
    const std::int32_t* code = BiasCode(gs(), seat, bias);
    return code != nullptr ? *code : 0;
}

std::int32_t SettleOperatorCode(int seat, int row) {
    return seat >= 0 && seat <= 8 && ValidRow(row) ? gs().SettleOperator(seat, row) : 0;
}

std::int32_t SettleUnitsCode(int seat, int row) {
    return seat >= 0 && seat <= 8 && ValidRow(row) ? WholeCode(gs().SettleUnits(seat, row)) : 0;
}

Money SettleAmountOf(int seat, int row) {
    return seat >= 0 && seat <= 8 && ValidRow(row) ? gs().SettleAmount(seat, row) : Money();
}

std::int32_t WorkingFlag(int seat, int bet) {
    return seat >= 0 && seat <= 8 && bet >= 0 && bet < kWorkBets ? gs().WorksOnComeOut(seat, bet)
                                                                 : 0;
}

void SetAutoPlaySwitch(std::span<const int> seats, AutoPlaySwitch which, bool on) {
    GameState& g = gs();
    for (const int seat : seats) {
        if (!ValidSeat(seat)) continue;
        Flag* flag = SwitchFlag(g, seat, which);
        if (flag == nullptr) return;
        *flag = on ? -1 : 0;
        // Switching off only clears the flag; bets placed or taken down earlier are left alone.
        if (!on) continue;
        switch (which) {
            case AutoPlaySwitch::TakeFullOdds:
                TakeFullOdds(seat);
                break;
            case AutoPlaySwitch::LayFullOdds:
                LayFullOdds(seat);
                break;
            case AutoPlaySwitch::DownPlaceBets:
                DownPlaceBets(seat);
                break;
            case AutoPlaySwitch::PassDice:
                break;
        }
    }
}

void SetAutoPlayGroup(std::span<const int> seats, AutoPlayGroup group, int code) {
    GameState& g = gs();
    for (const int seat : seats) {
        if (!ValidSeat(seat)) continue;
        std::int32_t* stored = GroupCode(g, seat, group);
        if (stored == nullptr) return;
        *stored = code;
        // The recheck comes after the store, so it runs with the new code in place. Code 0 asks
        // for none.
        if (group == AutoPlayGroup::AutoAdjust && code > 0) RecheckPlayerBets(seat);
    }
}

bool SetAutoPlayBias(std::span<const int> seats, AutoPlayBias bias, int code) {
    GameState& g = gs();
    bool changed = false;
    for (const int seat : seats) {
        if (!ValidSeat(seat)) continue;
        std::int32_t* stored = BiasCode(g, seat, bias);
        if (stored == nullptr) break;
        // Each seat is compared before it is overwritten. With no valid seat the result stays
        // false.
        if (*stored != code) changed = true;
        *stored = code;
    }
    return changed;
}

void SetSettleOperator(std::span<const int> seats, int row, int code) {
    if (!ValidRow(row)) return;
    for (const int seat : seats)
        if (ValidSeat(seat)) gs().SettleOperator(seat, row) = code;
}

void SetSettleUnits(std::span<const int> seats, int row, int code) {
    // Units are stored as Money, unlike the operator code, so SettleUnitsCode turns them back with
    // WholeCode.
    if (!ValidRow(row)) return;
    for (const int seat : seats)
        if (ValidSeat(seat)) gs().SettleUnits(seat, row) = Money::FromWhole(code);
}

void SetSettleAmount(std::span<const int> seats, int row, Money amount) {
    if (!ValidRow(row)) return;
    for (const int seat : seats)
        if (ValidSeat(seat)) gs().SettleAmount(seat, row) = amount;
}

void SetWorkingFlags(std::span<const int> seats, std::span<const int> bets, WorkingChange change) {
    GameState& g = gs();
    for (const int seat : seats) {
        if (!ValidSeat(seat)) continue;
        for (const int bet : bets) {
            if (bet < 1 || bet > 93) continue;
            // The house default is the flag of seat 0. That seat is never written in this loop, so
            // each player copies the same value.
            g.WorksOnComeOut(seat, bet) = change == WorkingChange::Yes  ? 1
                                          : change == WorkingChange::No ? 0
                                                                        : g.WorksOnComeOut(0, bet);
        }
    }
    ResetBetWorkingStates();
}

std::vector<int> FlipWorkingFlags(std::span<const int> seats, std::span<const int> bets,
                                  int referenceSeat) {
    GameState& g = gs();
    std::vector<int> flags;
    for (const int bet : bets) {
        if (bet < 1 || bet > 93) {
            // A skipped bet still gets an entry, so that flags[i] keeps belonging to bets[i].
            flags.push_back(0);
            continue;
        }
        // Worked out once per bet, before the seats are written, because the reference seat may be
        // among them. Seats that differed before end up alike.
        const int flag = WorkingFlag(referenceSeat, bet) != 0 ? 0 : 1;
        flags.push_back(flag);
        for (const int seat : seats)
            if (ValidSeat(seat)) g.WorksOnComeOut(seat, bet) = flag;
    }
    ResetBetWorkingStates();
    return flags;
}

// The codes go 0, 1, 2, 3 and back to 0; a stored -1 or 7 also leads to 0.
int NextOperatorCode(int code) { return code >= 0 && code < kOperatorCodes - 1 ? code + 1 : 0; }
int NextUnitsCode(int code) { return code >= 0 && code < kUnitsCodes - 1 ? code + 1 : 0; }

std::string_view OperatorCaption(int code) {
    static constexpr std::string_view kCaptions[kOperatorCodes] = {"+", "-", "x", "/"};
    return code >= 0 && code < kOperatorCodes ? kCaptions[code] : std::string_view();
}

std::string_view UnitsCaption(int code) { return code != 0 ? "%" : "$"; }

Money AmountAtStart(std::string_view text) {
    // Two failures end in 0: a RunTimeError raised while reading the text, and a number that
    // TryFromDouble refuses.
    try {
        Money amount;
        return Money::TryFromDouble(Val(text), amount) ? amount : Money();
    } catch (const RunTimeError&) {
        return Money();
    }
}

std::string PlainAmountText(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so that the smallest amount has one too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const auto scale = static_cast<std::uint64_t>(Money::kScale);
    // The sign is written on its own, since the whole part of -0.25 is 0 and would lose it.
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        // Leading zeros must be restored before trailing ones are cut: 1.05 leaves a remainder of
        // 500, which becomes "0500" and then "05". Without the padding it would read 1.5.
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

}  // namespace kv
