/*
 * Works out a seat's bankroll graph from the history ring in the game state: the slots a page
 * shows, the scale and top edge, the average line and the window's figures. After a roll,
 * GraphDrawing::Roll lets AdvanceRoll update high, low and average, then records one segment or,
 * through Reset and Picture, a whole picture. Row reads GraphTop and PixelsPerDollar, so a change
 * of scale has to go through AdjustScaleAndTop or Recentre before drawing.
 */
#include "stats/bankroll_graph.h"

#include <algorithm>
#include <cmath>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

// A 128-bit integer, wide enough for a grid step times a count of steps.
__extension__ typedef __int128 GridWide;

constexpr std::int64_t kUnit = Money::kScale;  // raw count of one unit

// 10^n units as a raw amount, n from -2 to 5.
std::int64_t PowerRaw(int n) {
    std::int64_t raw = 1;
    for (int i = 0; i < n + 4; ++i) raw *= 10;
    return raw;
}

// Moves `top` by whole grid steps so that it lies above `value` (value < top); the
// number of steps by division, so that a far value costs no more than a near one.
Money RaiseAbove(Money top, Money value, Money step) {
    if (value < top) return top;
    // The added 1 carries the top past the value even when the two are equal: top 300, value 420
    // and step 50 give k = 3 and a top of 450.
    const GridWide k = (static_cast<GridWide>(value.Raw()) - top.Raw()) / step.Raw() + 1;
    const GridWide raw = top.Raw() + k * step.Raw();
    if (raw > INT64_MAX) Raise(ErrorNumber::Overflow);
    return Money::FromRaw(static_cast<std::int64_t>(raw));
}
// Moves `top` down by whole grid steps until `value` lies above the bottom edge, six
// steps below the top.
Money LowerBelow(Money top, Money value, Money step) {
    const GridWide bottom =
        static_cast<GridWide>(top.Raw()) - 6 * static_cast<GridWide>(step.Raw());
    if (value.Raw() > bottom) return top;
    // Top 300 and step 50 put the bottom at 0, so a value of -20 gives k = 1 and a top of 250. A
    // value on the edge moves the top too.
    const GridWide k = (bottom - value.Raw()) / step.Raw() + 1;
    const GridWide raw = top.Raw() - k * step.Raw();
    if (raw < INT64_MIN) Raise(ErrorNumber::Overflow);
    return Money::FromRaw(static_cast<std::int64_t>(raw));
}

}  // namespace

// Sums exact amounts and uses floating point only for the division. A length or ring index of zero
// or below, or an index past the ring, gives the all-rolls average.
Money BankrollMovingAverage(int player, int ringIndex, int rolls) {
    const GameState& g = gs();
    if (rolls > kGraphPage) rolls = kGraphPage;
    if (rolls > 0 && ringIndex > 0 && ringIndex <= kGraphRing) {
        const bool wraps = gs().SessionRolls() >= kGraphPage + 1;
        Money sum;
        int count = 0;
        int slot = ringIndex;
        while (count < rolls) {
            sum += g.BRHistory(player, slot);
            ++count;
            if (--slot < 1) {
                // Until the ring has gone round there is nothing to read beyond slot 1, so the sum
                // is divided by the slots really walked, not by `rolls`.
                if (!wraps) break;
                slot = kGraphRing;
            }
        }
        return Money::FromDouble(static_cast<double>(sum.Raw()) / count / kUnit);
    }
    const std::int32_t seen = g.PlayerRolls(Column(player, kCurrentSession));
    if (seen != 0)
        return Money::FromDouble(g.BankrollSum(player).ToDouble() /
                                 (static_cast<double>(seen) + 1));
    return g.BankrollSum(player);
}

// Climbs the series 1, 2, 4, 10 through the powers of ten: 0.4 becomes 1, and 40000 becomes
// 100000. The largest scale and an amount off the series come back unchanged.
Money ScaleStepUp(Money scale) {
    const std::int64_t s = scale.Raw();
    for (int n = 4; n >= -2; --n) {
        const std::int64_t p = PowerRaw(n);
        if (s == 4 * p) return Money::FromRaw(10 * p);
        if (s == 2 * p) return Money::FromRaw(4 * p);
        if (s == p) return Money::FromRaw(2 * p);
    }
    return scale;
}

Money ScaleStepDown(Money scale) {
    const std::int64_t s = scale.Raw();
    for (int n = -2; n <= 5; ++n) {
        const std::int64_t p = PowerRaw(n);
        if (s == 4 * p) return Money::FromRaw(2 * p);
        // From 0.02 there is no step down, so it comes back unchanged.
        if (n > -2 && s == 2 * p) return Money::FromRaw(p);
        if (n > -2 && s == p) return Money::FromRaw(4 * p / 10);
    }
    return scale;
}

bool ScaleOnSeries(Money scale) {
    for (Money s = Money::FromRaw(200); s.Raw() <= PowerRaw(5); s = ScaleStepUp(s)) {
        if (s == scale) return true;
        // ScaleStepUp returns the largest scale unchanged, so without this break the loop would
        // not end.
        if (s.Raw() == PowerRaw(5)) break;
    }
    return false;
}

// Rounds the middle of the range to the nearest grid line and sets the top three steps above it,
// half of the six shown. High 1100, low 1000 and scale 1 give 21 steps of 50 and a top of 1200.
Money CentredTop(Money high, Money low, Money scale) {
    const Money mid = Money::FromDouble((high.ToDouble() + low.ToDouble()) * 0.5);
    const Money step = scale * 50;
    const double steps = std::floor(std::fabs(mid.ToDouble()) / step.ToDouble() + 0.5);
    // The negated comparison also refuses a NaN, which must not reach the cast to an integer
    // below.
    if (!(steps < 9.0e15)) Raise(ErrorNumber::Overflow);
    const std::int64_t g = static_cast<std::int64_t>(steps) * (mid < Money() ? -1 : 1) + 3;
    return step * g;
}

// PlotType 0 shows fixed pages; otherwise the page slides and ends at the newest slot. With a page
// of 525, position 10 after a wrap starts at 536: 515 slots to the ring's end and 10 from its
// beginning. The sum holds only for a ring of two pages.
int BankrollGraph::FirstSlot() const {
    const int pos = gs().BRHistoryPos;
    if (PlotType == 0) return pos <= kGraphPage ? 1 : kGraphPage + 1;
    if (pos > kGraphPage - 1) return pos - (kGraphPage - 1);
    return gs().SessionRolls() >= kGraphPage + 1 ? pos + kGraphPage + 1 : 1;
}

int BankrollGraph::SlotAtPageX(int x) const {
    const int pos = gs().BRHistoryPos;
    if (PlotType == 0) return pos > kGraphPage ? x + kGraphPage + 1 : x + 1;
    if (gs().SessionRolls() > kGraphPage) {
        int slot = pos - (kGraphPage - 1) + x;
        if (slot < 1) slot += kGraphRing;
        return slot;
    }
    return x + 1;
}

int BankrollGraph::RollsOnPage() const {
    const int pos = gs().BRHistoryPos;
    if (PlotType == 0) return pos > kGraphPage ? pos - kGraphPage : pos;
    return gs().SessionRolls() > kGraphPage ? kGraphPage : pos;
}

// Rows count downwards from GraphTop, so an amount above it gives a negative row. The result stays
// a double because a far amount could exceed an int.
double BankrollGraph::Row(Money value) const {
    return std::nearbyint((GraphTop.ToDouble() - value.ToDouble()) * PixelsPerDollar + 0.5);
}

// Hides the free function Column inside the class, which is why LoadAverages writes kv::Column.
double BankrollGraph::Column(int i) const { return std::floor(i * PixelsPerRoll); }

Money BankrollGraph::Reference(int slot) const {
    const GameState& g = gs();
    return ShowAverage ? g.BRAverageHistory(GraphPlayer, slot) : g.InvestedBankroll(GraphPlayer);
}

void BankrollGraph::SetDisplayPtr() {
    const int pos = gs().BRHistoryPos;
    DisplayPtr = pos - 1;
    if (gs().SessionRolls() >= kGraphPage + 1 && pos > kGraphPage)
        DisplayPtr = pos - (kGraphPage + 1);
}

// Chooses the least drawing that shows the new roll. With ShowAverage, BRHistory must already hold
// the roll at BRHistoryPos, because the average is taken from there.
GraphRoll BankrollGraph::AdvanceRoll(int pictureRows, int refPosition1, int refPosition2) {
    GameState& g = gs();
    const int seat = GraphPlayer;
    const Money now = g.Bankroll(seat);
    const int pos = g.BRHistoryPos;
    if (g.SessionRolls() == 0 || pos == 0) {
        GraphHigh = GraphLow = now;
        return {false, GraphRollDraw::ResetCentred};
    }
    if (now > GraphHigh) GraphHigh = now;
    if (now < GraphLow) GraphLow = now;
    if (ShowAverage) g.BRAverageHistory(seat, pos) = BankrollMovingAverage(seat, pos, AverageRolls);
    // A sliding page can drop its highest or lowest roll, so the range is found again from the
    // slots shown.
    if (PlotType == 1) {
        FigureNewGraphHiLow();
        return {false, GraphRollDraw::Reset};
    }
    if (pos == 1 || pos == kGraphPage + 1) {
        GraphHigh = GraphLow = now;
        return {false, GraphRollDraw::ResetCentred};
    }
    SetDisplayPtr();
    const double row = Row(now);
    if (AdjustType != 0 && (row < 0 || row >= pictureRows)) return {true, GraphRollDraw::Reset};
    // The roll has reached a reference line's position, which had no value until now, so its mark
    // needs the whole picture.
    if (ShowRefLines && (DisplayPtr == refPosition1 || DisplayPtr == refPosition2))
        return {true, GraphRollDraw::Picture};
    return {true, GraphRollDraw::Segment};
}

void BankrollGraph::FigureNewGraphHiLow() {
    const GameState& g = gs();
    GraphHigh = GraphLow = g.Bankroll(GraphPlayer);
    const int pos = g.BRHistoryPos;
    if (pos <= 0) return;
    const auto widen = [this, &g](int slot) {
        const Money v = g.BRHistory(GraphPlayer, slot);
        if (v > GraphHigh) GraphHigh = v;
        if (v < GraphLow) GraphLow = v;
    };
    if (PlotType == 0) {
        for (int slot = pos > kGraphPage ? kGraphPage + 1 : 1; slot <= pos; ++slot) widen(slot);
        return;
    }
    const std::int64_t shown = std::min<std::int64_t>(gs().SessionRolls(), kGraphPage);
    int slot = pos;
    for (std::int64_t i = 0; i < shown; ++i) {
        widen(slot);
        if (--slot < 1) slot = kGraphRing;
    }
}

// ScaleStepUp leaves a scale off the series unchanged, which would keep the loop in
// AdjustScaleAndTop from ending; such a scale therefore becomes 1.
void BankrollGraph::CheckScale() {
    if (!ScaleOnSeries(GraphScale)) GraphScale = Money::FromWhole(1);
    if (!ScaleOnSeries(BaseScale)) BaseScale = Money::FromWhole(1);
}

void BankrollGraph::ShiftTop(bool up) {
    const Money step = GraphScale * 50;
    GraphTop = up ? GraphTop + step : GraphTop - step;
}

// Ctrl makes the moved line read the average instead of the bankroll. Shift gives the other line
// the opposite choice, and the result tells whether that was done.
bool BankrollGraph::ReferencePickerMoved(int line, bool ctrl, bool shift) {
    bool& mine = line == 1 ? RefUsesAverage1 : RefUsesAverage2;
    bool& other = line == 1 ? RefUsesAverage2 : RefUsesAverage1;
    mine = ctrl;
    if (shift) other = !mine;
    return shift;
}

// Zero is a valid length: LoadAverages takes it as the average over all rolls. Halves round to
// even in the default rounding mode, so 2.5 gives 2.
void BankrollGraph::TakeAverageLength(Money typed) {
    const double n = std::clamp(typed.ToDouble(), 0.0, static_cast<double>(kGraphPage));
    AverageRolls = static_cast<int>(std::nearbyint(n));
}

// AdjustType 1 moves only the top to follow the bankroll; 2 also enlarges the scale until the
// range fits; 3 does the same but starts from BaseScale each time, so it can shrink again. With
// other values the top moves only when centring is asked for.
void BankrollGraph::AdjustScaleAndTop(bool centerGraph) {
    const GameState& g = gs();
    CheckScale();
    if (AdjustType == 3) GraphScale = BaseScale;
    if (centerGraph) {
        SetDisplayPtr();
        GraphTop = CentredTop(GraphHigh, GraphLow, GraphScale);
    }
    const Money bankroll = g.Bankroll(GraphPlayer);
    if (AdjustType == 1) {
        GraphTop = RaiseAbove(GraphTop, bankroll, GraphScale * 50);
        GraphTop = LowerBelow(GraphTop, bankroll, GraphScale * 50);
    } else if (AdjustType == 2 || AdjustType == 3) {
        // The range must fit into 250 of the 300 units; past the largest scale it is
        // centred and clipped.
        const double range = GraphHigh.ToDouble() - GraphLow.ToDouble();
        // A range of 1000 at scale 1 steps through 2 to 4, where 250 * 4 just holds it.
        while (range > 250 * GraphScale.ToDouble() && GraphScale.Raw() < PowerRaw(5))
            GraphScale = ScaleStepUp(GraphScale);
        GraphTop = CentredTop(GraphHigh, GraphLow, GraphScale);
        // Rounding in CentredTop can leave an end of the range on an edge. The low end is handled
        // last, so it wins when both cannot fit.
        GraphTop = RaiseAbove(GraphTop, GraphHigh, GraphScale * 50);
        GraphTop = LowerBelow(GraphTop, GraphLow, GraphScale * 50);
    }
    LoadGraphLabels();
    PixelsPerDollar = PixelsPerUnit / GraphScale.ToDouble();
}

void BankrollGraph::Recentre() {
    GraphTop = CentredTop(GraphHigh, GraphLow, GraphScale);
    const Money bankroll = gs().Bankroll(GraphPlayer);
    GraphTop = RaiseAbove(GraphTop, bankroll, GraphScale * 50);
    GraphTop = LowerBelow(GraphTop, bankroll, GraphScale * 50);
    // AdjustType 3 returns to this scale from now on.
    BaseScale = GraphScale;
    LoadGraphLabels();
    PixelsPerDollar = PixelsPerUnit / GraphScale.ToDouble();
}

void BankrollGraph::IncreaseGraphScale() {
    CheckScale();
    GraphScale = ScaleStepUp(GraphScale);
    Recentre();
}

void BankrollGraph::DecreaseGraphScale() {
    CheckScale();
    GraphScale = ScaleStepDown(GraphScale);
    Recentre();
}

std::string BankrollGraph::LoadAverages() {
    GameState& g = gs();
    const int p = GraphPlayer;
    const int n = AverageRolls;
    std::string caption;
    if (n != 0) {
        caption = std::to_string(n) + " roll avg";
        for (int s = 1; s <= kGraphRing; ++s)
            g.BRAverageHistory(p, s) = BankrollMovingAverage(p, s, n);
    } else {
        caption = "All rolls avg";
        Money sum = g.BankrollSum(p);
        std::int64_t count =
            static_cast<std::int64_t>(g.PlayerRolls(kv::Column(p, kCurrentSession))) + 1;
        // Goes back from the newest slot, taking each roll out of the sum after its average is
        // stored. A sum of 330 over 3 amounts gives 110; without the newest amount of 120 the slot
        // before gets 210 / 2 = 105.
        for (int s = g.BRHistoryPos; s >= 1; --s) {
            // A player seated during the session has fewer rolls than the ring: the slots
            // before the seating hold the starting bankroll.
            if (count <= 0) {
                g.BRAverageHistory(p, s) = g.BeginningBankroll(kv::Column(p, kCurrentSession));
                continue;
            }
            g.BRAverageHistory(p, s) =
                Money::FromDouble(sum.ToDouble() / static_cast<double>(count));
            sum -= g.BRHistory(p, s);
            --count;
        }
    }
    FigureNewGraphHiLow();
    return caption;
}

void BankrollGraph::LoadGraphLabels() {
    const std::int64_t n = gs().SessionRolls();
    if (PlotType == 1) {
        FirstRollOnPage = static_cast<int>(n < kGraphPage ? 1 : n - (kGraphPage - 1));
    } else {
        // Rounds up to whole pages: with a page of 525, 600 rolls make page 2, which begins at
        // roll 526.
        std::int64_t p = (n + kGraphPage - 1) / kGraphPage;
        if (p < 1) p = 1;
        FirstRollOnPage = static_cast<int>(kGraphPage * p - (kGraphPage - 1));
    }
}

Money BankrollGraph::GetRefY(int refX, bool getAvg) const {
    const GameState& g = gs();
    // refX counts from 1 on the page, while ReferenceValue takes a position from 0. A slot outside
    // the ring becomes slot 0.
    int slot = refX + (g.BRHistoryPos > kGraphPage ? kGraphPage : 0);
    if (slot < 0 || slot > kGraphRing) slot = 0;
    if (getAvg)
        return ShowAverage ? g.BRAverageHistory(GraphPlayer, slot)
                           : g.InvestedBankroll(GraphPlayer);
    return g.BRHistory(GraphPlayer, slot);
}

bool BankrollGraph::ReferenceValue(int position, bool usesAverage, Money& value) const {
    if (position + 1 > RollsOnPage()) return false;
    const int slot = SlotAtPageX(position);
    value = usesAverage ? Reference(slot) : gs().BRHistory(GraphPlayer, slot);
    return true;
}

ShownSlots ShownSlotsNow(const BankrollGraph& graph) {
    const GameState& g = gs();
    ShownSlots shown;
    shown.last = g.BRHistoryPos;
    shown.invested = g.InvestedBankroll(graph.GraphPlayer);
    if (shown.last <= 0) return shown;
    shown.first = graph.FirstSlot();
    shown.lastReference = graph.Reference(shown.last);
    return shown;
}

ReferenceMark ReferenceMarkNow(const BankrollGraph& graph, int line) {
    ReferenceMark mark;
    const int position = line == 1 ? graph.RefRolls1 : graph.RefRolls2;
    mark.made = graph.ReferenceValue(
        position, line == 1 ? graph.RefUsesAverage1 : graph.RefUsesAverage2, mark.amount);
    return mark;
}

GraphSegment SegmentNow(const BankrollGraph& graph, const GraphColours& colours) {
    const GameState& g = gs();
    const int pos = g.BRHistoryPos;
    const int seat = graph.GraphPlayer;
    const int before = pos == 1 ? kGraphRing : pos - 1;
    GraphSegment s;
    // DisplayPtr must already belong to the newest roll; AdvanceRoll sets it before it answers
    // with a segment.
    s.fromX = graph.Column(graph.DisplayPtr - 1);
    s.fromPy = graph.Row(g.BRHistory(seat, before));
    s.fromRy = graph.Row(graph.Reference(before));
    s.px = graph.Column(graph.DisplayPtr);
    s.py = graph.Row(g.Bankroll(seat));
    s.ry = graph.Row(graph.Reference(pos));
    s.style = graph.GraphStyle;
    s.thickness = graph.PlotThickness;
    s.colours = colours;
    return s;
}

void GraphDrawing::Roll(BankrollGraph& graph, const GraphWindowView& view) {
    GuardedStep(kGraphShowWhere, [this, &graph, &view] {
        const GraphRoll roll =
            graph.AdvanceRoll(view.pictureRows, view.refPosition1, view.refPosition2);
        if (roll.figures) figures = true;
        switch (roll.draw) {
            case GraphRollDraw::ResetCentred:
            case GraphRollDraw::Reset:
                Reset(graph, roll.draw == GraphRollDraw::ResetCentred, view);
                return;
            case GraphRollDraw::Picture:
                Picture(graph, view);
                return;
            case GraphRollDraw::Segment:
                break;
        }
        // A segment only continues a line, so the window must have been painted or a picture be
        // held here already.
        if (!view.loaded || (!view.painted && !picture) || gs().BRHistoryPos <= 0) return;
        RecordSegment(SegmentNow(graph, view.colours));
    });
}

void GraphDrawing::Reset(BankrollGraph& graph, bool centerGraph, const GraphWindowView& view) {
    GuardedStep(kGraphResetWhere, [&graph, centerGraph] {
        try {
            graph.AdjustScaleAndTop(centerGraph);
        } catch (const RunTimeError& e) {
            // Leaves a usable scale for the next attempt, then passes the error on to GuardedStep.
            if (e.number() == ErrorNumber::DivisionByZero) graph.GraphScale = Money::FromWhole(1);
            throw;
        }
    });
    scaleLabels = true;
    figures = true;
    GuardedStep(kGraphResetWhere, [this, &graph, &view] { Picture(graph, view); });
}

void GraphDrawing::Picture(BankrollGraph& graph, const GraphWindowView& view) {
    if (!view.loaded || !view.canBuild) return;
    GraphPictureShot shot;
    if (graph.ShowRefLines) {
        graph.RefRolls1 = view.refPosition1;
        graph.RefRolls2 = view.refPosition2;
        shot.mark1 = ReferenceMarkNow(graph, 1);
        shot.mark2 = ReferenceMarkNow(graph, 2);
        graph.RefValue1 = shot.mark1.amount;
        graph.RefValue2 = shot.mark2.amount;
    }
    // Follows the reference fields above, so that the shot carries this picture's positions and
    // values.
    shot.graph = graph;
    shot.colours = view.colours;
    shot.shown = ShownSlotsNow(graph);
    RecordPicture(shot);
}

void GraphDrawing::StepScale(BankrollGraph& graph, bool up, const GraphWindowView& view) {
    GuardedStep(kGraphResetWhere, [&graph, up] {
        if (up)
            graph.IncreaseGraphScale();
        else
            graph.DecreaseGraphScale();
    });
    scaleLabels = true;
    Picture(graph, view);
}

void GraphDrawing::Shift(BankrollGraph& graph, bool up, bool byPicture,
                         const GraphWindowView& view) {
    // With byPicture, Reset is left out because AdjustScaleAndTop could pull the top straight back
    // to the bankroll.
    GuardedStep(kGraphResetWhere, [&graph, up] { graph.ShiftTop(up); });
    if (!byPicture) {
        Reset(graph, false, view);
        return;
    }
    graph.LoadGraphLabels();
    scaleLabels = true;
    Picture(graph, view);
}

BankrollData ShowBankrollData(int plyr) {
    const GameState& g = gs();
    BankrollData d;
    const std::int64_t n = gs().SessionRolls();
    const double hours =
        g.RollsPerHour > Money() ? static_cast<double>(n) / g.RollsPerHour.ToDouble() : 0;
    d.rolls = FormatNumber(static_cast<double>(n), "#,#;0;0");
    d.rollsPerHour =
        FormatNumber(g.RollsPerHour, g.RollsPerHour.IsWhole() ? "#,#;-#,#;0" : "#,#.0###;-#,#;0");
    if (hours == std::floor(hours)) {
        d.simHours = FormatNumber(hours, "#,#;-#,#;0");
    } else {
        // The longer the time, the fewer decimals: 12.5 hours take the pattern with up to three,
        // 150.25 the one with two.
        const char* pattern = hours > 999  ? "#,#.0;-#,#;0"
                              : hours > 99 ? "#,#.0#;-#,#;0"
                              : hours > 9  ? "#,#.0##;-#,#;0"
                                           : "#,0.0###;-#,#;0";
        d.simHours = FormatNumber(hours, pattern);
        // A time that rounds to nothing at four decimals shows as below the last decimal
        // (the pattern keeps one decimal, so its text alone never reads "0").
        if (d.simHours == "0" || std::round(hours * 10000) == 0) d.simHours = "< 0.0001";
    }
    d.smallHours = hours > 9999999999.0;
    const Money high = g.HighBankroll(Column(plyr, kCurrentSession)),
                low = g.LowBankroll(Column(plyr, kCurrentSession)), now = g.Bankroll(plyr);
    // The three amounts share one pattern, so a fraction in one of them, or in the chip, gives all
    // of them decimals.
    const bool whole =
        g.ChipDenomination(1).IsWhole() && high.IsWhole() && low.IsWhole() && now.IsWhole();
    const char* money = whole ? "#,#;-#,#;0" : "#,#.00;-#,#.00;0.00";
    d.high = FormatNumber(high, money);
    d.current = FormatNumber(now, money);
    d.low = FormatNumber(low, money);
    return d;
}

std::string GraphNumber(Money value) { return FormatNumber(value, "#,#;-#,#;0"); }
std::string GraphNumber(long long value) {
    return FormatNumber(static_cast<double>(value), "#,#;-#,#;0");
}

// Amounts up to 1000 either way are rounded to two decimals; larger ones are shown whole.
std::string ReferenceValueText(Money value) {
    if (std::fabs(value.ToDouble()) <= 1000) return FormatRounded(value.ToDouble(), 2);
    return GraphNumber(value);
}

}  // namespace kv
