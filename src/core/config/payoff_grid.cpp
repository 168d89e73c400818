/*
 * Connects the payoff grids with the payoff tables in the game state. A grid row carries a bet and
 * a sub-row, which lead to a line in one of the tables; cell text is read through that line, and
 * edits are written straight back through it. Won amounts are stored net of the stake, so a "for"
 * payoff adds the stake when shown and takes it off when entered. Presets fill the field table in
 * two stages, a base value for each row and then the exceptions.
 */
#include "config/payoff_grid.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "config/configure_messages.h"
#include "runtime/number_format.h"
#include "runtime/rounding.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

const char* const kNumbers[6] = {"4", "5", "6", "8", "9", "10"};
// clang-format off
const char* const kFieldPairs[21] = {
    "(1.1)",       "(1.2) (2.1)", "(1.3) (3.1)", "(2.2)",       "(1.4) (4.1)", "(2.3) (3.2)",
    "(1.5) (5.1)", "(2.4) (4.2)", "(3.3)",       "(1.6) (6.1)", "(2.5) (5.2)", "(3.4) (4.3)",
    "(2.6) (6.2)", "(3.5) (5.3)", "(4.4)",       "(3.6) (6.3)", "(4.5) (5.4)", "(4.6) (6.4)",
    "(5.5)",       "(5.6) (6.5)", "(6.6)"};
// clang-format on
constexpr int kFieldTotals[21] = {2, 3, 4, 4, 5, 5, 6,  6,  6,  7, 7,
                                  7, 8, 8, 8, 9, 9, 10, 10, 11, 12};
const std::string kIndent = "      ";

// The result is used as an array over the columns: [1] is the amount won, [2] the factor and [3]
// the stake. This relies on the columns of one line lying next to each other in memory.
template <std::size_t N>
Money* LineOf(PayoffTable<N>& table, int line) {
    return &table(0, line);
}

// Writes amount won and stake of a line as a "to" payoff.
void SetTo(int row, long long won, long long stake) {
    PayoffTable<22>& t = gs().FieldPayoffs;
    t(WonAmount, row) = Money::FromWhole(won);
    t(ToForm, row) = Money::FromWhole(-1);
    t(StakeAmount, row) = Money::FromWhole(stake);
}

// Unlike SetTo it lets the caller choose the factor: 0 makes a "for" payoff, where won is still
// the net gain.
void SetTriple(int row, long long won, long long factor, long long stake) {
    PayoffTable<22>& t = gs().FieldPayoffs;
    t(WonAmount, row) = Money::FromWhole(won);
    t(ToForm, row) = Money::FromWhole(factor);
    t(StakeAmount, row) = Money::FromWhole(stake);
}

// Changes the amount won alone; the factor and stake stay as Base or an earlier call left them.
void SetWon(std::initializer_list<int> rows, long long won) {
    for (int row : rows) gs().FieldPayoffs(WonAmount, row) = Money::FromWhole(won);
}
void SetStake(std::initializer_list<int> rows, long long stake) {
    for (int row : rows) gs().FieldPayoffs(StakeAmount, row) = Money::FromWhole(stake);
}
void Base(long long won, long long stake) {
    for (int row = 1; row <= kFieldRowCount; ++row) SetTo(row, won, stake);
}

// Copies the columns just stored into the partner line: only those, so that a partner
// that differs in another column keeps it.
void CopyToPartner(const PayoffLine& p, std::initializer_list<int> columns) {
    // Only the rows for bets 43 and 46 have a partner.
    if (!p.partner) return;
    for (int c : columns) p.partner[c] = p.line[c];
}

}  // namespace

// Slot 0 stays a default row, so that grid row numbers can serve as indexes. The calls below fill
// slots 1 to 122 without checking the index, so kPayoffGridRowCount must change together with
// them. Labels take the bet names as they are at the time of the call.
std::vector<PayoffGridRow> BuildPayoffGridRows() {
    GameState& g = gs();
    std::vector<PayoffGridRow> rows(kPayoffGridRowCount + 1);
    int r = 1;
    auto add = [&rows, &r](std::string label, int bet, int subRow) {
        rows[static_cast<std::size_t>(r++)] = PayoffGridRow{std::move(label), bet, subRow};
    };
    for (int bet = 1; bet <= 6; ++bet) add(g.BetNames(bet), bet, 0);
    for (int i = 0; i < 6; ++i) add(std::string("DP/DC ") + kNumbers[i], 7 + i, 0);
    for (int i = 0; i < 6; ++i) add(std::string("DP/DC ") + kNumbers[i] + " Odds", 13 + i, 0);
    for (int i = 0; i < 6; ++i) add(std::string("Pass/Come ") + kNumbers[i], 19 + i, 0);
    for (int i = 0; i < 6; ++i) add(std::string("Pass/Come ") + kNumbers[i] + " Odds", 25 + i, 0);
    for (int bet = 31; bet <= 42; ++bet) add(g.BetNames(bet), bet, 0);
    // Bets 45 and 48 get no row of their own; BetGridLine reaches them as the partners of 43 and
    // 46.
    add("Passline/Come (c.o.)", 43, 0);
    add("Don't Pass/Come (c.o.)", 46, 0);
    for (int bet = 50; bet <= 61; ++bet) add(g.BetNames(bet), bet, 0);
    for (int bet = 65; bet <= 88; ++bet) add(g.BetNames(bet), bet, 0);
    add(g.BetNames(89), 89, 0);
    add(kIndent + "Comeout 7", 89, 1);
    add(kIndent + "Point 7", 89, 2);
    add(g.BetNames(90), 90, 0);
    const char* const midway[5] = {"Hard 6", "Easy 6", "7", "Easy 8", "Hard 8"};
    for (int i = 0; i < 5; ++i) add(kIndent + midway[i], 90, i + 1);
    // For bets 91 to 93 the sub-row is the count plus one, because sub-row 0 marks the title: "0
    // points" is 1 and "10+ points" is 11.
    add(g.BetNames(91), 91, 0);
    add(kIndent + "0 points", 91, 1);
    add(kIndent + "1 point", 91, 2);
    for (int n = 2; n <= 9; ++n) add(kIndent + std::to_string(n) + " points", 91, n + 1);
    add(kIndent + "10+ points", 91, 11);
    add(g.BetNames(92), 92, 0);
    add(kIndent + "0 passes", 92, 1);
    add(kIndent + "1 pass", 92, 2);
    for (int n = 2; n <= 10; ++n) add(kIndent + std::to_string(n) + " passes", 92, n + 1);
    add(kIndent + "11+ passes", 92, 12);
    add(g.BetNames(93), 93, 0);
    add(kIndent + "0 points", 93, 1);
    add(kIndent + "1 point", 93, 2);
    for (int n = 2; n <= 6; ++n) add(kIndent + std::to_string(n) + " points", 93, n + 1);
    return rows;
}

// Title rows carry only a heading. BetGridLine gives them an empty line, so they show no text and
// take no edits.
bool IsTitleRow(const PayoffGridRow& row) {
    return row.SubRow == 0 && row.Bet >= 89 && row.Bet <= 93;
}

std::string FieldGridLabel(int row) {
    if (row < 1 || row > kFieldRowCount) return {};
    const int total = kFieldTotals[row - 1];
    return std::to_string(total) + (total < 10 ? "     " : "   ") + kFieldPairs[row - 1];
}

std::string FieldPrintLabel(int row) {
    if (row < 1 || row > kFieldRowCount) return {};
    // Pads the total to five characters so that the dice pairs start in the same column: "4" gets
    // four spaces and "10" gets three.
    std::string total = std::to_string(kFieldTotals[row - 1]);
    total.resize(5, ' ');
    return total + kFieldPairs[row - 1];
}

PayoffLine BetGridLine(const PayoffGridRow& row) {
    GameState& g = gs();
    if (IsTitleRow(row)) return {};
    switch (row.Bet) {
        case 89:
            return {LineOf(g.SevenPointSevenPayoffs, row.SubRow), nullptr};
        case 90:
            return {LineOf(g.MidwayPayoffs, row.SubRow), nullptr};
        case 91:
            return {LineOf(g.SharpShooterPayoffs, row.SubRow), nullptr};
        case 92:
            return {LineOf(g.RideTheLinePayoffs, row.SubRow), nullptr};
        case 93:
            return {LineOf(g.FirePayoffs, row.SubRow - 1), nullptr};
        case 43:
            return {LineOf(g.Payoffs, 43), LineOf(g.Payoffs, 45)};
        case 46:
            return {LineOf(g.Payoffs, 46), LineOf(g.Payoffs, 48)};
        default:
            break;
    }
    if (row.Bet < 1 || row.Bet > 93) return {};
    return {LineOf(g.Payoffs, row.Bet), nullptr};
}

PayoffLine FieldGridLine(int row) {
    if (row < 1 || row > kFieldRowCount) return {};
    return {LineOf(gs().FieldPayoffs, row), nullptr};
}

std::string PayoffCellText(const PayoffLine& line, int cell) {
    if (!line) return {};
    switch (cell) {
        case kAmountCell:
            return PlainNumber(line.Shown());
        case kWordCell:
            return line.IsTo() ? "to" : "for";
        case kStakeCell:
            return PlainNumber(line.Stake());
        default:
            return {};
    }
}

PayoffKeyRule PayoffNumberRule(int cell, bool fieldGrid, int bet) {
    if (cell == kStakeCell) return {0, false};
    return {2, fieldGrid || (bet >= 91 && bet <= 93)};
}

// Switches a payoff between "to" (factor -1) and "for" (factor 0), and returns false when nothing
// was changed. The line is a pointer into the table, so the change is stored at once although p is
// passed by value.
bool PayoffWordKey(PayoffLine p, int key) {
    if (!p) return false;
    Money factor;
    if (key == 't' || key == 'T') {
        if (p.Factor() == Money::FromWhole(-1)) return false;
        factor = Money::FromWhole(-1);
    } else if (key == 'f' || key == 'F') {
        if (p.Factor().IsZero()) return false;
        factor = Money();
    } else if (key == ' ') {
        // The bitwise complement of the factor's whole-number value: -1 and 0 swap, and a
        // factor from a file such as 1 becomes -2, still "to".
        factor = Money::FromWhole(~static_cast<std::int64_t>(CLng(p.Factor().ToDouble())));
    } else {
        return false;
    }
    // Has to be read before the factor is overwritten, as the amount is adjusted only when the
    // wording really changes.
    const bool wasTo = p.IsTo();
    p.line[2] = factor;
    // The first number shown stays: "to" shows the amount won, "for" won plus stake.
    if (p.IsTo() && !wasTo) p.line[1] = p.Won() + p.Stake();
    // 7 to 1 is stored as won 7, stake 1; turned into "for" it becomes won 6, which shows as 6 + 1
    // = 7 for 1.
    if (!p.IsTo() && wasTo) p.line[1] = p.Won() - p.Stake();
    CopyToPartner(p, {1, 2});
    return true;
}

// Returns false only for a stake that is not above zero, and then the line is left untouched. A
// missing line or another cell counts as accepted, with nothing stored.
bool CommitPayoffCell(PayoffLine p, int cell, const std::string& text) {
    if (!p || (cell != kAmountCell && cell != kStakeCell)) return true;
    if (cell == kAmountCell) {
        Money won = CurrencyConversion(text);
        // A "for" amount includes the stake: 30 typed with a stake of 1 is stored as won 29.
        if (!p.IsTo()) won = won - p.Stake();
        p.line[1] = won;
        CopyToPartner(p, {1});
        return true;
    }
    if (!(Val(text) > 0)) return false;
    const Money stake = CurrencyConversion(text);
    // The converted amount is tested too, since it is the value that gets stored and it must be
    // above zero itself.
    if (!(stake > Money())) return false;
    // Keeps the amount shown in a "for" payoff, and needs the old stake, so it comes before the
    // stake is stored. 7 for 1 (won 6) with a new stake of 2 gives won 6 + 1 - 2 = 5, shown again
    // as 7.
    if (!p.IsTo()) p.line[1] = p.Won() + p.Stake() - stake;
    p.line[3] = stake;
    CopyToPartner(p, {1, 3});
    return true;
}

// The position in this list is the preset number that ApplyFieldPreset switches on, so both must
// keep the same order. The ampersand marks the Alt letter.
const char* FieldPresetCaption(int preset) {
    static const char* const kCaptions[kFieldPresetCount] = {"&Field w/ 2x on Two and Twelve",
                                                             "&Pass Line",
                                                             "&Don't Pass (bar 12)",
                                                             "Place &6",
                                                             "Place to &Lose 8",
                                                             "Buy &10 (5 % vig)",
                                                             "Lay &4 (5% vig on win only)",
                                                             "H&ard 8",
                                                             "&Horn",
                                                             "&World",
                                                             "H&op 13",
                                                             "&Midway",
                                                             "&Crapless Craps Pass Line"};
    return preset >= 0 && preset < kFieldPresetCount ? kCaptions[preset] : "";
}

// Base rewrites all field rows first, so nothing of an earlier preset remains, and later calls
// override earlier ones. Rows are dice combinations, not totals: 7 to 9 make six, 10 to 12 seven
// and 13 to 15 eight. An unknown preset leaves the table alone.
void ApplyFieldPreset(int preset) {
    switch (preset) {
        case 0:  // Field with double on two and twelve
            Base(1, 1);
            SetWon({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, -1);
            SetWon({1, 21}, 2);
            break;
        case 1:  // Pass Line
            // Point numbers hold the average result once the point is set. A six wins 5 times in
            // 11 and loses 6, hence -1 to 11; a four wins 1 in 3, hence -1 to 3; a five wins 2 in
            // 5, hence -1 to 5.
            Base(-1, 11);
            SetStake({1, 2, 21}, 1);
            SetStake({3, 4, 18, 19}, 3);
            SetStake({5, 6, 16, 17}, 5);
            SetWon({10, 11, 12, 20}, 1);
            SetStake({10, 11, 12, 20}, 1);
            break;
        case 2:  // Don't Pass, bar 12
            Base(1, 11);
            SetStake({1, 2}, 1);
            SetStake({3, 4, 18, 19}, 3);
            SetStake({5, 6, 16, 17}, 5);
            SetWon({10, 11, 12, 20}, -1);
            SetStake({10, 11, 12, 20}, 1);
            // Twelve neither wins nor loses.
            SetWon({21}, 0);
            SetStake({21}, 1);
            break;
        case 3:  // Place 6
            Base(0, 1);
            SetWon({7, 8, 9}, 7);
            SetStake({7, 8, 9}, 6);
            SetWon({10, 11, 12}, -1);
            break;
        case 4:  // Place to lose 8
            Base(0, 1);
            SetWon({10, 11, 12}, 4);
            SetStake({10, 11, 12}, 5);
            SetWon({13, 14, 15}, -5);
            SetStake({13, 14, 15}, 5);
            break;
        case 5:  // Buy 10
            Base(0, 1);
            SetWon({10, 11, 12}, -1);
            // A 20 bet at 2 to 1 wins 40; less the vig of 1 that is 39, against 21 paid in.
            SetWon({18, 19}, 39);
            SetStake({18, 19}, 21);
            break;
        case 6:  // Lay 4, vig on wins
            Base(0, 1);
            SetWon({3, 4}, -1);
            // Laying 40 wins 20, less 5% of the win, which leaves 19.
            SetWon({10, 11, 12}, 19);
            SetStake({10, 11, 12}, 40);
            break;
        case 7:  // Hard 8
            Base(0, 1);
            SetWon({10, 11, 12, 13, 14}, -1);
            SetWon({15}, 9);
            break;
        case 8:  // Horn
            Base(-1, 1);
            // Four units, one on each number: 30 to 1 less the three lost units is 27, shown as 31
            // for 4. Three and eleven give 15 - 3 = 12.
            for (int row : {1, 21}) SetTriple(row, 27, 0, 4);
            for (int row : {2, 20}) SetTriple(row, 12, 0, 4);
            break;
        case 9:  // World
            Base(-1, 1);
            // A fifth unit on seven lowers each win by one, to 26 and 11. On seven its gain of 4
            // covers the four units lost, so the net is 0.
            for (int row : {1, 21}) SetTriple(row, 26, 0, 5);
            for (int row : {2, 20}) SetTriple(row, 11, 0, 5);
            for (int row : {10, 11, 12}) SetTriple(row, 0, 0, 5);
            break;
        case 10:  // Hop 13
            Base(-1, 1);
            // Row 3 is the roll of 1 and 3 in either order, not a total of 13.
            SetWon({3}, 15);
            break;
        case 11:  // Midway
            Base(-1, 1);
            SetWon({7, 8, 10, 11, 12, 13, 14}, 1);
            SetWon({9, 15}, 2);
            break;
        case 12:  // Crapless pass line
            Base(-1, 11);
            // Two and twelve are points here, won 1 time in 7 and lost 6, hence -5 to 7. Three and
            // eleven win 1 in 4, which is -1 to 2.
            SetWon({1, 21}, -5);
            SetStake({1, 21}, 7);
            SetStake({2, 20}, 2);
            SetStake({3, 4, 18, 19}, 3);
            SetStake({5, 6, 16, 17}, 5);
            SetWon({10, 11, 12}, 1);
            SetStake({10, 11, 12}, 1);
            break;
        default:
            break;
    }
}

}  // namespace kv
