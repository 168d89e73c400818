#include "roll/change_log.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "rules/bet_groups.h"
#include "runtime/roll_fast_paths.h"
#include "state/events_log.h"
#include "state/game_state.h"

namespace kv {
namespace {

bool PointNumber(int total) {
    return total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10;
}

// The lines of one section, each composed from its parts straight into the log; the
// first comes under the section's heading. Nothing but the section's lines is written
// between them.
class Section {
public:
    explicit Section(const char* heading) : heading_(heading) { gs().EventsLogHeading.clear(); }
    template <typename... Parts>
    void Line(const Parts&... parts) {
        if (!headed_) {
            lines_.Write(heading_);
            gs().EventsLogHeading = heading_;
            headed_ = true;
        }
        lines_.Write(parts...);
    }

private:
    std::string_view heading_;
    bool headed_ = false;
    EventsLogLineSeries lines_;
};

void AutoBetsSection() {
    GameState& g = gs();
    Section section("    AutoBets:");
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.AutoBetActive(seat) == g.AutoBetActiveLogged(seat)) continue;
        const std::string& name = g.PlayerNames(seat);
        if (g.AutoBetActive(seat) != 0) {
            if (!g.AutoBetFileName(seat).empty())
                section.Line("      ", name, " activated script (", g.AutoBetFileName(seat), ")");
            else
                section.Line("      ", name, " activated untitled script");
        } else {
            section.Line("      ", name, " deactivated script");
        }
    }
}

void BankrollSection() {
    GameState& g = gs();
    Section section("    Bankroll:");
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = g.Bankroll(seat);
        const Money then = g.LastRollBankroll(seat);
        const std::string& name = g.PlayerNames(seat);
        if (now > then)
            section.Line("      ", name, " increased to $", now, " ($", now - then,
                         " ATM withdrawal)");
        else if (now < then)
            section.Line("      ", name, " decreased to $", now, " ($", then - now,
                         " ATM deposit)");
    }
}

// Seat 1 to 8 and bet 1 to 93 lie inside every table read below, so the reads skip the
// index checks.
void OnOffLines(Section& section, int seat, int bet, bool newBet) {
    const GameState& g = gs();
    const auto s = static_cast<std::size_t>(seat), row = static_cast<std::size_t>(bet);
    const int state = g.BetWorkingState.At(s, row);
    if (!newBet && state == g.BetWorkingAfterRoll.At(s, row)) return;
    const std::string& name = g.PlayerNames(seat);
    const std::string& b = g.BetNames(bet);
    if (state == -1)
        section.Line("      ", name, " called OFF ", b, " bet");
    else if (state == 2)
        section.Line("      ", name, " called ON ", b, " bet");
    else if (!newBet)
        section.Line("      ", name, " called ", b, " bet working normally again");
}

// A shortcut of the walk below: true when it would write no line for the bet row, as
// every seat holds now what it held at the roll (nothing, or a bet that was not lost and
// whose working state is unchanged). Not for the come and don't come bets or numbers,
// whose lines compare other rows.
bool QuietBetRow(const GameState& g, std::size_t row, Money sessionRolls) {
    // Seats 1 to 8 lie side by side in each table: two amounts, or four working states,
    // to a lane group (SSE2 on x86-64).
    using AmountLanes = std::int64_t __attribute__((vector_size(16)));
    using StateLanes = std::int32_t __attribute__((vector_size(16)));
    const Money* now = &g.BetAmount.At(1, row);
    const Money* then = &g.BetAmountAtRoll.At(1, row);
    AmountLanes differ{}, held{};
#pragma GCC unroll 4
    for (std::size_t seat = 0; seat < 8; seat += 2) {
        AmountLanes a, b;
        std::memcpy(&a, now + seat, sizeof a);
        std::memcpy(&b, then + seat, sizeof b);
        differ |= a ^ b;
        held |= a;
    }
    if ((differ[0] | differ[1]) != 0) return false;
    if ((held[0] | held[1]) == 0) return true;  // no seat holds the bet, nor held it at the roll
    const std::int32_t* state = &g.BetWorkingState.At(1, row);
    const std::int32_t* afterRoll = &g.BetWorkingAfterRoll.At(1, row);
    StateLanes s0, s1, a0, a1;
    std::memcpy(&s0, state, sizeof s0);
    std::memcpy(&s1, state + 4, sizeof s1);
    std::memcpy(&a0, afterRoll, sizeof a0);
    std::memcpy(&a1, afterRoll + 4, sizeof a1);
    const auto changed =
        reinterpret_cast<AmountLanes>((s0 ^ a0) | (s1 ^ a1));  // the same bits as two halves
    if ((changed[0] | changed[1]) != 0) return false;
    for (std::size_t seat = 1; seat <= 8; ++seat) {
        const std::int64_t amount = now[seat - 1].Raw();
        if (amount < 0 || (amount > 0 && g.BetLostStats.At(Column(seat, kCurrentSession), row, 5) ==
                                             sessionRolls))
            return false;
    }
    return true;
}

// Reads through a const state: walking every bet must not mark every row of the bet
// tables (see MarkedGrid).
void BetsSection() {
    const GameState& g = gs();
    Section section("    Bets:");
    const Money sessionRolls = Money::FromWhole(g.SessionRolls());
    const int total = g.DiceTotal;
    const int comeNumber = PointNumber(total) ? ComeNumberBet(total) : 0;
    const int dontComeNumber = PointNumber(total) ? DontComeNumberBet(total) : 0;
    const bool skipQuietRows = RollFastPathsOn();
    // The bets that can give a line: the Don't Come number, and each bet that a seat
    // holds now or held at the roll (a row unmarked in both tables holds none).
    std::array<int, 93> bets;
    std::size_t betCount = 0;
    // Rows 1 to 93 that are marked in either table, and the Don't Come number, by their
    // bits in the two words of marks.
    std::uint64_t candidates[2] = {g.BetAmount.MarkWord(0) | g.BetAmountAtRoll.MarkWord(0),
                                   g.BetAmount.MarkWord(1) | g.BetAmountAtRoll.MarkWord(1)};
    candidates[0] &= ~std::uint64_t{1};
    candidates[1] &= (std::uint64_t{1} << (94 - 64)) - 1;
    if (dontComeNumber != 0)
        candidates[dontComeNumber / 64] |= std::uint64_t{1} << (dontComeNumber % 64);
    for (std::size_t word = 0; word < 2; ++word) {
        for (std::uint64_t bits = candidates[word]; bits != 0; bits &= bits - 1) {
            const int bet = static_cast<int>(64 * word) + std::countr_zero(bits);
            const auto row = static_cast<std::size_t>(bet);
            if (bet != dontComeNumber) {
                if (skipQuietRows && bet != kCome && bet != kDontCome && bet != comeNumber) {
                    if (QuietBetRow(g, row, sessionRolls)) continue;
                } else {
                    std::int64_t held = 0;
                    for (std::size_t seat = 1; seat <= 8; ++seat)
                        held |=
                            g.BetAmount.At(seat, row).Raw() | g.BetAmountAtRoll.At(seat, row).Raw();
                    if (held == 0) continue;
                }
            }
            bets[betCount++] = bet;
        }
    }
    for (int seat = 1; seat <= 8; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        const std::string& name = g.PlayerNames(seat);
        const Money comeThen = g.BetAmountAtRoll.At(s, kCome);
        const Money dontComeThen = g.BetAmountAtRoll.At(s, kDontCome);
        for (std::size_t listed = 0; listed < betCount; ++listed) {
            const int bet = bets[listed];
            const auto row = static_cast<std::size_t>(bet);
            const Money now = g.BetAmount.At(s, row);
            const Money then = g.BetAmountAtRoll.At(s, row);
            // Cheap test first: most cells hold no bet now and held none then.
            if (now.IsZero() && then.IsZero() && bet != dontComeNumber) continue;
            const std::string& b = g.BetNames(bet);
            // Lost at this roll (read only where it decides).
            const auto lost = [&] {
                return g.BetLostStats.At(Column(seat, kCurrentSession), row, 5) == sessionRolls;
            };
            if (now.IsZero()) {
                if (lost()) continue;
                if ((bet == kCome || bet == kDontCome) && then > Money()) continue;
                if (then > Money()) {
                    section.Line("      ", name, " removed $", then, " bet on ", b);
                } else if (bet == dontComeNumber && dontComeThen > Money()) {
                    section.Line("      ", name, " removed $", dontComeThen, " bet on ", b);
                }
                continue;
            }
            if ((bet == kCome || bet == kDontCome) && then > Money()) {
                section.Line("      ", name, " bet $", now, " on ", b);
            } else if (bet == dontComeNumber && dontComeThen > Money()) {
                if (now < dontComeThen)
                    section.Line("      ", name, " decreased ", b, " to $", now);
            } else if (bet == comeNumber && comeThen > Money()) {
                if (now > comeThen) section.Line("      ", name, " increased ", b, " to $", now);
            } else if (then.IsZero() || lost()) {
                section.Line("      ", name, " bet $", now, " on ", b);
            } else if (now > then) {
                section.Line("      ", name, " increased ", b, " to $", now);
            } else if (now < then) {
                section.Line("      ", name, " decreased ", b, " to $", now);
            }
            if (now > Money()) OnOffLines(section, seat, bet, then.IsZero());
        }
    }
}

void CheckStacksSection() {
    const GameState& g = gs();
    Section section("    CheckStacks:");
    // A row unmarked in both tables holds no check stack now and held none at the roll.
    std::array<int, 100> rows;
    std::size_t rowCount = 0;
    for (int row = 100; row <= 199; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (g.BetAmount.Marked(r) || g.BetAmountAtRoll.Marked(r)) rows[rowCount++] = row;
    }
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.PlayerNames(seat);
        for (std::size_t listed = 0; listed < rowCount; ++listed) {
            const int row = rows[listed];
            const Money now = g.BetAmount(seat, row);
            const Money then = g.BetAmountAtRoll(seat, row);
            const int k = row - 100;
            if (now > then)
                section.Line("      ", name, " increased CheckStack", k, " to ", now);
            else if (now < then)
                section.Line("      ", name, " decreased CheckStack", k, " to ", now);
        }
    }
}

}  // namespace

int ComeNumberBet(int total) { return total + 15 - total / 7; }
int DontComeNumberBet(int total) { return total + 3 - total / 7; }

void WriteChangeLog() {
    GameState& g = gs();
    if (g.RecordEvents == 0) return;
    AutoBetsSection();
    if (g.RecordBankrollChanges != 0) BankrollSection();
    if (g.RecordBetChanges != 0) BetsSection();
    if (g.RecordCheckStackChanges != 0) CheckStacksSection();
    g.EventsLogHeading.clear();
}

}  // namespace kv
