/*
 * Keeps the dice probability table consistent when one cell changes. Totals, the 36 combinations
 * and the faces of both dice share one matrix of weights. RebalanceProbabilityCell works on a
 * copy: it locks the cell, marks combinations held by locked sums, lets Rebalance share the
 * remainder among free cells, recalculates unlocked sums and only then copies the result back.
 * DiceMode tells whether the combinations are products of the two dice (0) or weighted on their
 * own (-1). Other functions turn weights into cell text, move between cells and set up whole
 * tables.
 */
#include "config/probability_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/number_format.h"
#include "runtime/text_convert.h"
#include "state/probability_file.h"

namespace kv {
namespace {

// Holds are separate bits, since one combination can lie in a locked total and on locked faces at
// once. They exist only in the working copy during a change.
constexpr std::int32_t kHeldByDie1 = 1;
constexpr std::int32_t kHeldByDie2 = 2;
constexpr std::int32_t kHeldByTotal = 4;
constexpr double kCertain = 100000;
// How far a bound may fall short of the value because each share was rounded on its own.
constexpr double kRoundingSlack = 18;

// A rounded weight: ties to even, never below 0 and never beyond the 32-bit range.
std::int32_t Weight(double v) {
    // Written as !(v > 0) so that NaN also becomes 0. The upper test must precede the cast,
    // because converting a double outside the 32-bit range is undefined.
    if (!(v > 0)) return 0;
    if (v > 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(std::nearbyint(v));
}
double AtLeastZero(double v) { return v > 0 ? v : 0; }

struct Comb {
    int column, row, die1, die2;
};
// The 36 combinations in matrix order, built on the first call and shared afterwards. Each is one
// ordered pair of dice, so 1-2 and 2-1 are separate entries.
const std::vector<Comb>& Combinations() {
    static const std::vector<Comb> all = [] {
        std::vector<Comb> v;
        for (int r = 1; r <= 11; ++r)
            for (int c = 2; c <= 1 + CombinationCount(r); ++c)
                v.push_back({c, r, CombinationDie1(c, r), CombinationDie2(c, r)});
        return v;
    }();
    return all;
}

// How many of 36 fair rolls the cell covers: 6 for a die face, 1 for a combination, and 6 for the
// total 7 in row 6.
int FairCount(int column, int row) {
    if (row >= kDie1Row) return 6;
    return column == 1 ? CombinationCount(row) : 1;
}

// The rebalancing of one entry, on a working copy.
class Rebalance {
public:
    Rebalance(ProbabilityMatrix& m, int column, int row) : m_(m), column_(column), row_(row) {}

    // False when the change is refused.
    bool Run(double& v) {
        // Expects the edited cell to be locked with weight 0 and the holds to be set. Each branch
        // may lower or raise v to what the fixed cells permit, and the caller stores the final v.
        // On false the working copy may be half changed and has to be dropped.
        if (column_ == 1) return Total(v);
        if (row_ >= kDie1Row) return PercentageDiceAllowed(m_) ? PercentageFace(v) : FreeFace(v);
        return Combination(v);
    }

private:
    std::int32_t& F(const Comb& c) { return m_.Flags(c.row, c.column); }
    std::int32_t& W(const Comb& c) { return m_.Weight(c.row, c.column); }
    bool ShowsFace(const Comb& c, int dieRow, int face) const {
        return (dieRow == kDie1Row ? c.die1 : c.die2) == face;
    }

    // What the fixed cells outside (so) leave, 0 when 1 or less; v is cut to it, and
    // raised to the fixed cells inside (si).
    static double Bounded(double& v, double so, double si) {
        double a = kCertain - so;
        if (a <= 1) a = 0;
        if (v > a) v = a;
        // Raising comes last, so the fixed cells inside win when the two limits conflict.
        if (v < si) v = si;
        return a;
    }

    // Sets a total by spreading v over its free combinations and the remainder over the free ones
    // elsewhere. With nothing else locked, 20000 for the total 7 gives its six combinations 3333
    // each and the other thirty 80000 / 30 = 2667. Without a free cell on both sides there is
    // nowhere to put one of the shares, so the change is refused.
    bool Total(double& v) {
        DiceMode(m_) = -1;
        const int n = CombinationCount(row_);
        int ko = 0, ki = 0;
        double so = 0, si = 0;
        for (const Comb& c : Combinations()) {
            if (F(c) <= 0) continue;
            if (c.row != row_)
                ++ko, so += W(c);
            else if (F(c) != kHeldByTotal)
                ++ki, si += W(c);
        }
        const int fi = n - ki, fo = 36 - n - ko;
        if (fi == 0 || fo == 0) return false;
        const double a = Bounded(v, so, si);
        for (const Comb& c : Combinations())
            if (c.row == row_ && (F(c) == 0 || F(c) == kHeldByTotal)) W(c) = Weight((v - si) / fi);
        double b = std::nearbyint(a - v);
        if (b <= 1) b = 0;
        for (const Comb& c : Combinations())
            if (c.row != row_ && F(c) == 0) W(c) = Weight(b / fo);
        return true;
    }

    // Sets a face while the dice are independent: the free faces of the same die share what is
    // left, then all combinations are recalculated as products. With no other lock, 25000 for one
    // face leaves 15000 for each of the other five; against a face of 16667 on the other die it
    // gives 25000 * 16667 * 0.00001 = 4167.
    bool PercentageFace(double& v) {
        DiceMode(m_) = 0;
        int k = 0;
        double s = 0;
        for (int col = 2; col <= 7; ++col)
            if (m_.Flags(row_, col) > 0) ++k, s += m_.Weight(row_, col);
        const int f = 6 - k;
        if (f == 0) return false;
        double a = kCertain - s;
        if (a <= 1) a = 0;
        if (v > a) v = a;
        // Stored here already, because the products below read the edited face; the caller's store
        // comes too late for them.
        m_.Weight(row_, column_) = Weight(v);
        for (int col = 2; col <= 7; ++col)
            if (m_.Flags(row_, col) == 0) m_.Weight(row_, col) = Weight((kCertain - v - s) / f);
        for (const Comb& c : Combinations())
            W(c) = Weight(static_cast<double>(m_.Weight(kDie1Row, c.die1 + 1)) *
                          m_.Weight(kDie2Row, c.die2 + 1) * 0.00001);
        return true;
    }

    // Sets a face when a locked total or combination rules out products. It shares as Total does,
    // but over the 6 combinations showing the face and the 30 that do not.
    bool FreeFace(double& v) {
        DiceMode(m_) = -1;
        const int face = column_ - 1;
        const std::int32_t hold = row_ == kDie1Row ? kHeldByDie1 : kHeldByDie2;
        int ko = 0, ki = 0;
        double so = 0, si = 0;
        for (const Comb& c : Combinations()) {
            if (F(c) <= 0) continue;
            if (!ShowsFace(c, row_, face))
                ++ko, so += W(c);
            else if (F(c) != hold)
                ++ki, si += W(c);
        }
        const int fi = 6 - ki, fo = 30 - ko;
        if (fi == 0 || fo == 0) return false;
        Bounded(v, so, si);
        for (const Comb& c : Combinations())
            if (ShowsFace(c, row_, face) && (F(c) == 0 || F(c) == hold))
                W(c) = Weight((v - si) / fi);
        double b = std::nearbyint(kCertain - so - v);
        if (b <= 1) b = 0;
        for (const Comb& c : Combinations())
            if (!ShowsFace(c, row_, face) && F(c) == 0) W(c) = Weight(b / fo);
        return true;
    }

    // A locked sum the cell belongs to: the fixed members (other than those held only by
    // it) are counted; the cell may take at most what they leave.
    struct Bound {
        bool locked = false;
        int free = 0;
        double sum = 0, value = 0;
    };
    template <typename Member>
    Bound Within(bool locked, double value, std::int32_t hold, Member member) {
        // Members carrying any mark besides this sum's own hold are fixed. The edited cell is
        // locked, so it is counted too, adding 0 to the sum; free is thus the number of other
        // cells that can take the remainder.
        Bound b;
        if (!locked) return b;
        b.locked = true;
        b.value = value;
        int k = 0;
        for (const Comb& c : Combinations())
            if (member(c) && F(c) > 0 && F(c) != hold) ++k, b.sum += W(c);
        b.free = 6 - k;
        return b;
    }

    // Sets one combination within up to three locked sums: its total and its two faces. Say the
    // total 7 is locked at 18000 and 1-6 is set to 5000: the other five in the row get 13000 / 5 =
    // 2600 each, and the thirty cells outside share 100000 - 13000 - 5000 = 82000, or 2733 each.
    bool Combination(double& v) {
        DiceMode(m_) = -1;
        const Comb self{column_, row_, CombinationDie1(column_, row_),
                        CombinationDie2(column_, row_)};
        const bool totalLocked = m_.Flags(row_, 1) > 0;
        const bool die1Locked = m_.Flags(kDie1Row, self.die1 + 1) > 0;
        const bool die2Locked = m_.Flags(kDie2Row, self.die2 + 1) > 0;
        auto inRow = [this](const Comb& c) { return c.row == row_; };
        auto onDie1 = [&self](const Comb& c) { return c.die1 == self.die1; };
        auto onDie2 = [&self](const Comb& c) { return c.die2 == self.die2; };
        Bound t = Within(totalLocked, m_.Weight(row_, 1), kHeldByTotal, inRow);
        if (t.locked) t.free -= 6 - CombinationCount(row_);  // a row has n(row) members, not 6
        Bound d1 = Within(die1Locked, m_.Weight(kDie1Row, self.die1 + 1), kHeldByDie1, onDie1);
        Bound d2 = Within(die2Locked, m_.Weight(kDie2Row, self.die2 + 1), kHeldByDie2, onDie2);
        // All three limits are applied to v before any weight is written, so the shares below use
        // the same final v.
        for (const Bound* b : {&t, &d1, &d2}) {
            if (!b->locked) continue;
            if (b->free == 0) return false;
            const double room = AtLeastZero(b->value - b->sum);
            if (room < v) v = room;
        }
        // The three refills do not disturb each other: a cell held by two locked sums has two bits
        // set, matches none of the equality tests and keeps its weight.
        if (t.locked)
            for (const Comb& c : Combinations())
                if (inRow(c) && (F(c) == 0 || F(c) == kHeldByTotal))
                    W(c) = Weight((t.value - v - t.sum) / t.free);
        if (d1.locked)
            for (const Comb& c : Combinations())
                if (onDie1(c) && (F(c) == 0 || F(c) == kHeldByDie1))
                    W(c) = Weight((d1.value - v - d1.sum) / d1.free);
        if (d2.locked)
            for (const Comb& c : Combinations())
                if (onDie2(c) && (F(c) == 0 || F(c) == kHeldByDie2))
                    W(c) = Weight((d2.value - v - d2.sum) / d2.free);
        // Counted after the refills, so s includes their new weights; the edited cell still counts
        // as 0, and left is what it and the free cells may share.
        int k = 0;
        double s = 0;
        for (const Comb& c : Combinations())
            if (F(c) > 0) ++k, s += W(c);
        const int f = 36 - k;
        const double left = kCertain - s;
        const double a = AtLeastZero(left);
        // The slack tested below equals 36 cells times the 0.5 that rounding can shift each one.
        const bool anyLocked = t.locked || d1.locked || d2.locked;
        // With a locked total or face the other cells are already shared out: the rest can
        // neither be placed nor the value cut (nor the fixed cells exceed the whole)
        // without breaking that sum.
        if (anyLocked && (f == 0 || v - left > kRoundingSlack)) return false;
        if (f == 0) {
            v = a;  // the one value that keeps the sum
            return true;
        }
        if (v > a) v = a;
        for (const Comb& c : Combinations())
            if (F(c) == 0) W(c) = Weight((a - v) / f);
        return true;
    }

    ProbabilityMatrix& m_;
    int column_, row_;
};

void ClearProbabilityHolds(ProbabilityMatrix& m) {
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c)
            m.Flags(r, c) = (m.Flags(r, c) & kCellLocked) ? kCellLocked : 0;
}

}  // namespace

// Row r stands for the total r + 1: row 1 has one combination, row 6 has six, row 11 one again.
int CombinationCount(int row) { return row >= 1 && row <= 11 ? 6 - std::abs(6 - row) : 0; }

bool ProbCellExists(int column, int row) {
    if (row >= 1 && row <= 11) return column >= 1 && column <= 1 + CombinationCount(row);
    if (row == kDie1Row || row == kDie2Row) return column >= 2 && column <= 7;
    return false;
}

// Column 2 holds the lowest first die of a row, and each step right adds one to it. Row 6, column
// 2 is 1-6; in row 8 the first die starts at 8 + 2 - 7 = 3, giving 3-6. The dice add up to row +
// 1.
int CombinationDie1(int column, int row) { return row <= 6 ? column - 1 : row + column - 7; }
int CombinationDie2(int column, int row) { return row <= 6 ? row + 2 - column : 8 - column; }

// These three values live in row 0 and column 0 of the flags, outside the table's cells. They are
// copied along with the matrix, and loops that clear flags start at 1 to spare them.
std::int32_t& DiceMode(ProbabilityMatrix& m) { return m.Flags(0, 0); }
std::int32_t& ProbEditColumn(ProbabilityMatrix& m) { return m.Flags(1, 0); }
std::int32_t& ProbEditRow(ProbabilityMatrix& m) { return m.Flags(2, 0); }

ProbCellView ProbabilityCellText(const ProbabilityMatrix& m, int column, int row, int displayMode,
                                 double rollsOutOf) {
    ProbCellView view;
    if (!ProbCellExists(column, row)) return view;
    const double v = m.Weight(row, column);
    const double k = FairCount(column, row);
    const double n = rollsOutOf;
    double shown = 0;
    bool signed_ = false;
    // Modes 1 and 3 subtract the fair share. A total 7 of 20000 shows 20.000 percent, or 20 -
    // 16.667 = +3.333 in mode 1; with 360 rolls it shows 72 in mode 2 and +12 in mode 3.
    switch (displayMode) {
        case 1:
            shown = v / 1000 - k * 100 / 36;
            signed_ = true;
            break;
        case 2:
            shown = v * n / 100000;
            break;
        case 3:
            shown = v * n / 100000 - k * n / 36;
            signed_ = true;
            break;
        default:
            shown = v / 1000;
            break;
    }
    if (!std::isfinite(shown)) shown = 0;
    view.text = FormatNumber(shown, signed_ ? "+#,0.000;-#,0.000;#,0.000" : "#,0.000");
    // The colour follows the value as rounded for display, so a difference of 0.0003 counts as
    // zero and stays black.
    const double rounded = ProbabilityEntryValue(FormatNumber(shown, "#,0.000;-#,0.000;#,0.000"));
    view.textColor = rounded > 0 ? 9 : rounded < 0 ? 12 : 0;
    view.backColor = m.Flags(row, column) > 0 ? 14 : 15;
    return view;
}

double ProbabilityEntryValue(const std::string& text) {
    std::string plain;
    // Thousands separators are removed before Val, so that 1,234.5 reads as 1234.5.
    for (char ch : text)
        if (ch != ',') plain += ch;
    return Val(plain);
}

// Left (37) and right (39) wrap within the row. Up (38) and down (40) run through the rows where
// the column exists, column - 1 to 13 - column, then through the two die rows and round again;
// column 4 covers rows 3 to 9. Column 1 has no die cells and circles through the eleven totals.
ProbCell ProbArrowTarget(int column, int row, int keyCode) {
    ProbCell t{column, row};
    if (!ProbCellExists(column, row)) return t;
    const bool dieRow = row >= kDie1Row;
    const int last = dieRow ? 7 : 1 + CombinationCount(row);
    const int first = dieRow ? 2 : 1;
    switch (keyCode) {
        case 37:
            t.column = column == first ? last : column - 1;
            break;
        case 39:
            t.column = column == last ? first : column + 1;
            break;
        case 38:
            if (dieRow)
                t.row = row == kDie2Row ? kDie1Row : 13 - column;
            else if (column == 1)
                t.row = row == 1 ? 11 : row - 1;
            else
                t.row = row == column - 1 ? kDie2Row : row - 1;
            break;
        case 40:
            if (dieRow)
                t.row = row == kDie1Row ? kDie2Row : column - 1;
            else if (column == 1)
                t.row = row == 11 ? 1 : row + 1;
            else
                t.row = row == 13 - column ? kDie1Row : row + 1;
            break;
        default:
            break;
    }
    return t;
}

// Products would overwrite a locked total or combination, so one such lock rules them out. Only
// the lock bit is tested, because holds from locked faces are already set when Rebalance asks.
bool PercentageDiceAllowed(const ProbabilityMatrix& m) {
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 1 + CombinationCount(r); ++c)
            if (m.Flags(r, c) & kCellLocked) return false;
    return true;
}

ProbEntryResult RebalanceProbabilityCell(ProbabilityMatrix& target, int column, int row,
                                         double value, bool raw, int displayMode,
                                         double rollsOutOf) {
    if (!ProbCellExists(column, row) || !std::isfinite(value)) return ProbEntryResult::Unchanged;
    double v = value;
    if (!raw) {
        const double k = FairCount(column, row);
        if ((displayMode == 2 || displayMode == 3) &&
            !(rollsOutOf != 0 && std::isfinite(rollsOutOf)))
            return ProbEntryResult::Unchanged;
        // An entry is in thousandths of the displayed unit. In mode 2 with 36 rolls, 6 rolls
        // arrive as 6000 and become 6000 * 100 / 36 = 16667. The zero test above protects this
        // division.
        switch (displayMode) {
            case 1:
                v = value + k * kCertain / 36;
                break;
            case 2:
                v = value * 100 / rollsOutOf;
                break;
            case 3:
                v = value * 100 / rollsOutOf + k * kCertain / 36;
                break;
            default:
                break;
        }
    }
    if (std::isnan(v)) return ProbEntryResult::Unchanged;
    // A difference below the true share can lead under zero, such as -20 percent for a total 7; it
    // is taken as 0.
    if (v < 0) v = 0;

    ProbabilityMatrix m = target;
    m.Flags(row, column) = kCellLocked;
    // The old weight must go, or the sums of fixed cells would count it next to the new value.
    m.Weight(row, column) = 0;
    // Runs after the edited cell is locked, so that editing a total or a face also marks its own
    // combinations as held.
    for (const Comb& c : Combinations()) {
        std::int32_t& f = m.Flags(c.row, c.column);
        if (m.Flags(c.row, 1) > 0) f |= kHeldByTotal;
        if (m.Flags(kDie1Row, c.die1 + 1) > 0) f |= kHeldByDie1;
        if (m.Flags(kDie2Row, c.die2 + 1) > 0) f |= kHeldByDie2;
    }
    Rebalance step(m, column, row);
    if (!step.Run(v)) {
        // Nothing moves: the cell is only locked, and the dice mode is the branch's.
        const std::int32_t mode = DiceMode(m);
        target.Flags(row, column) = kCellLocked;
        DiceMode(target) = mode;
        return ProbEntryResult::Refused;
    }
    m.Weight(row, column) = Weight(v);
    for (int r = 1; r <= 11; ++r) {
        // A locked total keeps its entered value, not the sum of rounded shares: six times 3333 is
        // only 19998 for an entry of 20000. Columns the row lacks are added too and must hold 0.
        if (m.Flags(r, 1) & kCellLocked) continue;
        std::int64_t sum = 0;
        for (int c = 2; c <= 7; ++c) sum += m.Weight(r, c);
        m.Weight(r, 1) = static_cast<std::int32_t>(sum);
    }
    // In mode 0 the faces are the source of the combinations, and summing the rounded products
    // back would shift them.
    if (DiceMode(m) == -1) {
        for (int face = 1; face <= 6; ++face) {
            std::int64_t sum1 = 0, sum2 = 0;
            for (const Comb& c : Combinations()) {
                if (c.die1 == face) sum1 += m.Weight(c.row, c.column);
                if (c.die2 == face) sum2 += m.Weight(c.row, c.column);
            }
            if (!(m.Flags(kDie1Row, face + 1) & kCellLocked))
                m.Weight(kDie1Row, face + 1) = static_cast<std::int32_t>(sum1);
            if (!(m.Flags(kDie2Row, face + 1) & kCellLocked))
                m.Weight(kDie2Row, face + 1) = static_cast<std::int32_t>(sum2);
        }
    }
    ClearProbabilityHolds(m);
    target = m;
    return ProbEntryResult::Taken;
}

ProbEntryResult SetProbabilityCell(int column, int row, double value, bool raw, double rollsOutOf) {
    GameState& g = gs();
    const ProbEntryResult r = RebalanceProbabilityCell(g.ProbMatrix, column, row, value, raw,
                                                       g.ProbDisplayMode, rollsOutOf);
    if (r == ProbEntryResult::Taken) g.ProbChanged = -1;
    return r;
}

void UnlockAllProbabilityCells(ProbabilityMatrix& m) {
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) m.Flags(r, c) = 0;
}

// An effectiveness of 0 gives the fair 16667, 40 gives 0.6 / 6 * 100000 = 10000, and 100 gives 0.
std::int32_t AxisFaceWeight(double effectiveness) {
    const float s = static_cast<float>(effectiveness / 100);
    return Weight((1 - static_cast<double>(s)) / 6 * kCertain);
}

// Gives two opposite faces of each die the reduced weight and leaves the rest to the other four.
// At 40 percent the pair gets 10000 each and the others 80000 / 4 = 20000. Clearing the locks
// first is what lets both dice be set as independent ones.
void ApplyShooterAxes(double effectiveness1, int axis1, double effectiveness2, int axis2) {
    GameState& g = gs();
    UnlockAllProbabilityCells(g.ProbMatrix);
    const double se[2] = {std::min(effectiveness1, 100.0), std::min(effectiveness2, 100.0)};
    const int axis[2] = {axis1, axis2};
    for (int d = 0; d < 2; ++d) {
        const int row = kDie1Row + d;
        const int lower = std::clamp(axis[d], 0, 2) + 2;  // face 1, 2 or 3
        const std::int32_t w = AxisFaceWeight(se[d]);
        // The first face is written and locked directly, so that the call below counts it as fixed
        // and shares only among the remaining four.
        g.ProbMatrix.Weight(row, lower) = w;
        g.ProbMatrix.Flags(row, lower) = kCellLocked;
        // Opposite faces add up to 7 and a face sits in column face + 1, hence 9 - lower. The
        // value is raw, so the display mode does not convert it. The second die's pass
        // recalculates the combinations with both dice in place.
        SetProbabilityCell(9 - lower, row, w, true, g.ProbRollsOutOf);
    }
}

void NewProbabilityTable() {
    GameState& g = gs();
    UnlockAllProbabilityCells(g.ProbMatrix);
    SetFairProbabilities();
    // Set explicitly, since unlocking the cells leaves the dice mode untouched.
    DiceMode(g.ProbMatrix) = 0;
    g.ProbFileName.clear();
    g.ProbChanged = 0;
}

}  // namespace kv
