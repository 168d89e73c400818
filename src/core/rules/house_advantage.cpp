#include "rules/house_advantage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include "rules/bet_groups.h"
#include "rules/multi_roll_odds.h"
#include "rules/odds_math.h"
#include "rules/resolve_bet.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

// The figures before the square roots: expected values, rolls per decision and variances.
struct Working {
    double perRoll = 0;
    double perDecision = 0;
    double rollsPerDecision = 0;
    double variancePerRoll = 0;
    double variancePerDecision = 0;
};

double Ratio(int bet) { return PayoffRatio(gs().Payoffs, bet); }

// One row for each total 2 to 12: the total's chance, and for each ordered pair of
// dice that makes it (first die rising) the pair's chance and the bet's net result.
class OutcomeGrid {
public:
    explicit OutcomeGrid(const GameState& g) {
        for (int total = 2; total <= 12; ++total) {
            if (g.ProbMatrixActive == 0) {
                total_[total] = PairCount(total) / 36.0;
                for (int i = 0; i < PairCount(total); ++i) chance_[total][i] = 1.0 / 36.0;
            } else {
                total_[total] = WeightProbability(g.ProbMatrix.Weight(total - 1, 1));
                for (int i = 0; i < PairCount(total); ++i) {
                    chance_[total][i] = WeightProbability(g.ProbMatrix.Weight(total - 1, 2 + i));
                }
            }
        }
    }

    double Total(int total) const { return total_[total]; }

    void SetPair(int die1, int die2, double result) {
        result_[die1 + die2][die1 - FirstDieOf(die1 + die2)] = result;
    }
    // Both orders of a pair.
    void SetEitherOrder(int die1, int die2, double result) {
        SetPair(die1, die2, result);
        SetPair(die2, die1, result);
    }
    void SetTotal(int total, double result) {
        for (int i = 0; i < PairCount(total); ++i) result_[total][i] = result;
    }
    void SetAll(double result) {
        for (int total = 2; total <= 12; ++total) SetTotal(total, result);
    }

    // Every roll whose result is not 0 decides the bet; with countZero every roll does.
    Working Evaluate(bool countZero) const {
        Working w;
        double decided = 0;
        ForEachCell([&](double chance, double result) {
            if (result == 0) return;
            w.perRoll += result * chance;
            decided += chance;
        });
        if (countZero) decided = 1;
        if (decided != 0) {
            w.perDecision = Quotient(w.perRoll, decided);
            w.rollsPerDecision = Round(Quotient(1, decided), 2);
        }
        ForEachCell([&](double chance, double result) {
            w.variancePerRoll += (result - w.perRoll) * (result - w.perRoll) * chance;
        });
        if (decided != 0) {
            ForEachCell([&](double chance, double result) {
                if (result == 0 && !countZero) return;
                const double spread = (result - w.perDecision) * (result - w.perDecision);
                w.variancePerDecision += Quotient(spread * chance, decided);
            });
        }
        return w;
    }

private:
    template <typename F>
    void ForEachCell(F&& f) const {
        for (int total = 2; total <= 12; ++total) {
            for (int i = 0; i < PairCount(total); ++i) f(chance_[total][i], result_[total][i]);
        }
    }

    std::array<double, 13> total_{};
    std::array<std::array<double, 6>, 13> chance_{};
    std::array<std::array<double, 6>, 13> result_{};
};

// A decision cycle: its chances of a win and a loss, its expected net result and rolls,
// and its outcomes (net result, weight) for the variances.
class Cycle {
public:
    double win = 0, lose = 0, value = 0, rolls = 0;

    // A roll that decides the bet at once: a loss, or a win at ratio r.
    void LoseOn(double chance) {
        lose += chance;
        value -= chance;
        rolls += chance;
        Outcome(-1, chance);
    }
    void WinOn(double r, double chance) {
        win += chance;
        value += r * chance;
        rolls += chance;
        Outcome(r, chance);
    }
    // A point that wins at ratio r with chance wins and loses with chance loses,
    // taking rollsTaken rolls on average.
    void Point(double r, double wins, double loses, double rollsTaken) {
        win += wins;
        lose += loses;
        value += r * wins - loses;
        rolls += rollsTaken;
        Outcome(r, wins);
        Outcome(-1, loses);
    }
    void ScaleWeights(double factor) {
        for (int i = 0; i < count_; ++i) outcomes_[i].weight *= factor;
    }
    // A push counts as a decision when countZero is set.
    Working Figures(bool countZero) const {
        Working w;
        if (countZero) {
            w.perDecision = value;
            w.rollsPerDecision = rolls;
        } else {
            w.perDecision = Quotient(value, win + lose);
            w.rollsPerDecision = Quotient(rolls, win + lose);
        }
        w.perRoll = Quotient(value, rolls);
        double perRollSum = 0;
        for (int i = 0; i < count_; ++i) {
            const auto [x, weight] = outcomes_[i];
            w.variancePerDecision += weight * (x - w.perDecision) * (x - w.perDecision);
            perRollSum += weight * (x - w.perRoll) * (x - w.perRoll);
        }
        w.variancePerRoll = Quotient(perRollSum, rolls);
        return w;
    }

private:
    struct Entry {
        double result = 0;
        double weight = 0;
    };
    void Outcome(double result, double weight) {
        outcomes_.at(count_) = {result, weight};
        ++count_;
    }
    std::array<Entry, 20> outcomes_{};
    int count_ = 0;
};

// ---- Line bets and their odds.

Working PassLine(const OutcomeGrid& grid, bool countZero) {
    Cycle c;
    for (int total : {2, 3, 12}) c.LoseOn(grid.Total(total));
    const double natural = Ratio(kCome);
    for (int total : {7, 11}) c.WinOn(natural, grid.Total(total));
    const double seven = grid.Total(7);
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        const double p = grid.Total(kPoints[i]);
        const double q = p + seven;
        if (q == 0) continue;
        c.Point(Ratio(kCome4 + static_cast<int>(i)), Quotient(p * p, q), Quotient(p * seven, q),
                (1 + Quotient(1, q)) * p);
    }
    return c.Figures(countZero);
}

Working DontPass(const OutcomeGrid& grid, bool countZero, int barNumber) {
    Cycle c;
    const double craps = Ratio(kDontCome);
    for (int total : {2, 3, 12}) {
        const bool barred = (total == 2 && barNumber == 2) || (total == 12 && barNumber == 12);
        if (barred) {
            c.rolls += grid.Total(total);
        } else {
            c.WinOn(craps, grid.Total(total));
        }
    }
    for (int total : {7, 11}) c.LoseOn(grid.Total(total));
    const double seven = grid.Total(7);
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        const double p = grid.Total(kPoints[i]);
        const double q = p + seven;
        if (q == 0) continue;
        c.Point(Ratio(kDontCome4 + static_cast<int>(i)), Quotient(p * seven, q), Quotient(p * p, q),
                (1 + Quotient(1, q)) * p);
    }
    // Without countZero the spread is that of a decided bet: the push takes no weight.
    if (!countZero) c.ScaleWeights(Quotient(1, c.win + c.lose));
    return c.Figures(countZero);
}

// The odds behind a point, per unit of odds bet; the come-out roll is not counted.
Working LineOdds(const OutcomeGrid& grid, bool countZero, bool dontSide) {
    Cycle c;
    const double seven = grid.Total(7);
    double pointChance = 0;
    for (int point : kPoints) pointChance += grid.Total(point);
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        const double p = grid.Total(kPoints[i]);
        const double q = p + seven;
        if (q == 0) continue;
        const double share = Quotient(p, pointChance);
        const double made = share * Quotient(p, q);
        const double sevenFirst = share * Quotient(seven, q);
        const int offset = static_cast<int>(i);
        if (dontSide) {
            c.Point(Ratio(kDontCome4Odds + offset), sevenFirst, made, Quotient(share, q));
        } else {
            c.Point(Ratio(kCome4Odds + offset), made, sevenFirst, Quotient(share, q));
        }
    }
    return c.Figures(countZero);
}

// ---- Special propositions.

Working AllBet(int bet) {
    double win = 0, lose = 0;
    Working w;
    if (bet == kAllSmall) FigureAllSmallOdds(win, lose, w.rollsPerDecision);
    if (bet == kAllTall) FigureAllTallOdds(win, lose, w.rollsPerDecision);
    if (bet == kMakeAll) FigureMakeAllOdds(win, lose, w.rollsPerDecision);
    const double r = Ratio(bet);
    w.perDecision = r * win - lose;
    if (w.rollsPerDecision != 0) {
        w.perRoll = Quotient(w.perDecision, w.rollsPerDecision);
        const double spread =
            (r - w.perRoll) * (r - w.perRoll) * win + (-1 - w.perRoll) * (-1 - w.perRoll) * lose;
        w.variancePerRoll = Quotient(spread, w.rollsPerDecision);
    }
    w.variancePerDecision = (r - w.perDecision) * (r - w.perDecision) * win +
                            (-1 - w.perDecision) * (-1 - w.perDecision) * lose;
    return w;
}

Working FourRollsNoSeven(const OutcomeGrid& grid) {
    const double seven = grid.Total(7);
    const double q = 1 - seven;
    const double r = Ratio(kFourRollsNo7);
    const double survive = std::pow(q, 4.0);
    Working w;
    w.perDecision = r * survive - (1 - survive);
    w.rollsPerDecision = seven + 2 * q * seven + 3 * q * q * seven + 4 * q * q * q;
    w.perRoll = Quotient(w.perDecision, w.rollsPerDecision);
    // The win after four rolls, and a loss on each roll a seven can end the bet.
    w.variancePerDecision = (r - w.perDecision) * (r - w.perDecision) * survive;
    w.variancePerRoll = Quotient((r - w.perRoll) * (r - w.perRoll) * survive, w.rollsPerDecision);
    for (int k = 0; k <= 3; ++k) {
        const double sevenOnRoll = std::pow(q, static_cast<double>(k)) * seven;
        w.variancePerDecision += (-1 - w.perDecision) * (-1 - w.perDecision) * sevenOnRoll;
        w.variancePerRoll +=
            Quotient((-1 - w.perRoll) * (-1 - w.perRoll) * sevenOnRoll, w.rollsPerDecision);
    }
    return w;
}

// Point 7 and 7 Point 7: after a point is set the very next roll decides. A come-out
// seven wins at comeOutSeven when that bet pays it, and loses otherwise.
Working PointThenSeven(const OutcomeGrid& grid, bool countZero, bool comeOutSevenWins,
                       double comeOutSeven, double pointSeven) {
    Cycle c;
    for (int total : {2, 3, 7, 11, 12}) {
        if (total != 7 || !comeOutSevenWins) c.LoseOn(grid.Total(total));
    }
    const double seven = grid.Total(7);
    if (comeOutSevenWins) c.WinOn(comeOutSeven, seven);
    for (int point : kPoints) {
        const double p = grid.Total(point);
        c.Point(pointSeven, p * seven, p * (1 - seven), 2 * p);
    }
    return c.Figures(countZero);
}

// ---- Results of the bets figured on the outcome grid.

// The net win per unit put down for a buy bet, with the vig.
double BuyWin(const GameState& g, int bet) {
    const double r = Ratio(bet);
    if (g.Payoffs(WonAmount, bet) <= Money()) return r;
    if (g.BuyVigUpFront != 0) {
        // The bet and its vig are put down together; a win keeps nothing of the vig.
        const double x = Quotient(1, (Money::FromWhole(1) + g.BuyVigRate).ToDouble());
        return x * r - (1 - x);
    }
    return (Money::FromDouble(r) - g.BuyVigRate).ToDouble();
}

// The net win per unit put down for a lay bet; its vig is a share of the win.
double LayWin(const GameState& g, int bet) {
    const double r = Ratio(bet);
    if (g.Payoffs(WonAmount, bet) <= Money()) return r;
    const double vig = g.LayVigRate.ToDouble() * r;
    if (g.LayVigUpFront != 0) {
        const double x = Quotient(1, 1 + vig);
        return x * r - (1 - x);
    }
    return r - vig;
}

// A split bet: the stake is divided evenly into its parts; the part on the total rolled
// wins at the ratio of its single bet and the other parts are lost.
void SetSplitBet(OutcomeGrid& grid, const SplitBet& split) {
    const double share = 1.0 / split.parts;
    for (int total = 2; total <= 12; ++total) {
        const int part = split.partOnTotal[static_cast<std::size_t>(total)];
        if (part != 0) grid.SetTotal(total, share * Ratio(part) - (1 - share));
    }
}

// Every roll decides these bets: each cell starts lost and the winning cells are set.
void SetOneRollResults(int bet, OutcomeGrid& grid, const GameState& g) {
    grid.SetAll(-1);
    switch (bet) {
        case kTwo:
            grid.SetPair(1, 1, Ratio(kTwo));
            return;
        case kThree:
            grid.SetTotal(3, Ratio(kThree));
            return;
        case kSeven:
            grid.SetTotal(7, Ratio(kSeven));
            return;
        case kEleven:
            grid.SetTotal(11, Ratio(kEleven));
            return;
        case kTwelve:
            grid.SetPair(6, 6, Ratio(kTwelve));
            return;
        case kCraps:
            for (int total : {2, 3, 12}) grid.SetTotal(total, Ratio(kCraps));
            return;
        case kCAndE:
        case kHorn:
        case kWorld:
            SetSplitBet(grid, SplitBetOf(bet));
            return;
        case kOver7:
            for (int total = 8; total <= 12; ++total) grid.SetTotal(total, Ratio(kOver7));
            return;
        case kUnder7:
            for (int total = 2; total <= 6; ++total) grid.SetTotal(total, Ratio(kUnder7));
            return;
        case kMidway:
            grid.SetTotal(6, PayoffRatio(g.MidwayPayoffs, 2));
            grid.SetPair(3, 3, PayoffRatio(g.MidwayPayoffs, 1));
            grid.SetTotal(7, PayoffRatio(g.MidwayPayoffs, 3));
            grid.SetTotal(8, PayoffRatio(g.MidwayPayoffs, 4));
            grid.SetPair(4, 4, PayoffRatio(g.MidwayPayoffs, 5));
            return;
        default:
            if (bet >= kHop13 && bet <= kHop55) {
                const HopFaces faces = FacesOfHop(bet);
                grid.SetEitherOrder(faces.low, faces.high, Ratio(bet));
            }
            // Bet numbers 94 to 100 are no bets: every roll loses.
            return;
    }
}

// Sets the results of a bet figured on the outcome grid; cells not set stay 0, no
// decision.
void SetGridResults(int bet, OutcomeGrid& grid, const GameState& g) {
    if (bet >= kLay4 && bet < kDontCome4) {
        const int number = kPoints[bet - kLay4];
        grid.SetTotal(number, -1);
        grid.SetTotal(7, LayWin(g, bet));
    } else if (bet >= kDontCome4 && bet < kCome4) {
        // Don't Come and Don't Come Odds standing on a number.
        grid.SetTotal(kPoints[(bet - kDontCome4) % 6], -1);
        grid.SetTotal(7, Ratio(bet));
    } else if (bet >= kCome4 && bet < kPlace4) {
        // Come and Come Odds standing on a number.
        grid.SetTotal(kPoints[(bet - kCome4) % 6], Ratio(bet));
        grid.SetTotal(7, -1);
    } else if (bet >= kPlace4 && bet < kBuy4) {
        grid.SetTotal(kPoints[bet - kPlace4], Ratio(bet));
        grid.SetTotal(7, -1);
    } else if (bet >= kBuy4 && bet < kPassLine) {
        grid.SetTotal(kPoints[bet - kBuy4], BuyWin(g, bet));
        grid.SetTotal(7, -1);
    } else if (bet == kCome) {
        // The first roll only; a point moves the bet to its number.
        for (int total : {7, 11}) grid.SetTotal(total, Ratio(kCome));
        for (int total : {2, 3, 12}) grid.SetTotal(total, -1);
    } else if (bet == kDontCome) {
        for (int total : {7, 11}) grid.SetTotal(total, -1);
        grid.SetTotal(3, Ratio(kDontCome));
        grid.SetTotal(g.BarNumber == 2 ? 12 : 2, Ratio(kDontCome));
    } else if (bet == kField) {
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                grid.SetPair(die1, die2, PayoffRatio(g.FieldPayoffs, FieldRow(die1, die2)));
            }
        }
    } else if (bet == kBig6 || bet == kBig8) {
        grid.SetTotal(bet == kBig6 ? 6 : 8, Ratio(bet));
        grid.SetTotal(7, -1);
    } else if (bet >= kHard4 && bet <= kHard10) {
        const int half = bet - kHard4 + 2;
        grid.SetTotal(2 * half, -1);
        grid.SetPair(half, half, Ratio(bet));
        grid.SetTotal(7, -1);
    } else if (bet >= kTwo) {
        SetOneRollResults(bet, grid, g);
    }
    // Bet 0 sets nothing.
}

Working FigureBet(int bet, const GameState& g) {
    const bool countZero = g.CountZeroOutcomes != 0;
    OutcomeGrid grid(g);
    switch (bet) {
        case kPassLine:
            return PassLine(grid, countZero);
        case kPassLineOdds:
            return LineOdds(grid, countZero, false);
        case kDontPass:
            return DontPass(grid, countZero, g.BarNumber);
        case kDontPassOdds:
            return LineOdds(grid, countZero, true);
        case kAllSmall:
        case kAllTall:
        case kMakeAll:
            return AllBet(bet);
        case kFourRollsNo7:
            return FourRollsNoSeven(grid);
        case kPoint7:
            return PointThenSeven(grid, countZero, false, 0, Ratio(kPoint7));
        case kSevenPointSeven:
            return PointThenSeven(grid, countZero, true, PayoffRatio(g.SevenPointSevenPayoffs, 1),
                                  PayoffRatio(g.SevenPointSevenPayoffs, 2));
        default:
            SetGridResults(bet, grid, g);
            return grid.Evaluate(countZero);
    }
}

// Six decimal places; a figure that rounds to zero is 0, never -0.
double RoundFigure(double value) {
    const double rounded = Round(Finite(value), 6);
    return rounded == 0 ? 0.0 : rounded;
}

}  // namespace

void FigureAdvantage(int Bet, double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                     double& SDPerRoll, double& SDPerDecision) {
    EVPerRoll = 0;
    EVPerDecision = 0;
    RollsPerDecision = 0;
    SDPerRoll = 0;
    SDPerDecision = 0;
    try {
        if (Bet < 0 || Bet > 100) Raise(ErrorNumber::SubscriptOutOfRange);
        if (Bet == kSharpShooter) {
            FigureSharpShooterOdds(EVPerRoll, EVPerDecision, RollsPerDecision, SDPerRoll,
                                   SDPerDecision);
        } else if (Bet == kRideTheLine) {
            FigureRideTheLineOdds(EVPerRoll, EVPerDecision, RollsPerDecision, SDPerRoll,
                                  SDPerDecision);
        } else if (Bet == kFire) {
            FigureFireOdds(EVPerRoll, EVPerDecision, RollsPerDecision, SDPerRoll, SDPerDecision);
        } else {
            const Working w = FigureBet(Bet, gs());
            EVPerRoll = w.perRoll;
            EVPerDecision = w.perDecision;
            RollsPerDecision = w.rollsPerDecision;
            SDPerRoll = Root(w.variancePerRoll);
            SDPerDecision = Root(w.variancePerDecision);
        }
        EVPerRoll = RoundFigure(EVPerRoll);
        EVPerDecision = RoundFigure(EVPerDecision);
        RollsPerDecision = Finite(RollsPerDecision);
        SDPerRoll = RoundFigure(SDPerRoll);
        SDPerDecision = RoundFigure(SDPerDecision);
    } catch (const RunTimeError& error) {
        EVPerRoll = EVPerDecision = RollsPerDecision = SDPerRoll = SDPerDecision = 0;
        RecordError(error, "Figure Advantage");
    } catch (const std::exception& error) {
        EVPerRoll = EVPerDecision = RollsPerDecision = SDPerRoll = SDPerDecision = 0;
        RecordError(error, "Figure Advantage");
    }
}

BetFigures FigureAdvantage(int Bet) {
    BetFigures f;
    FigureAdvantage(Bet, f.EVPerRoll, f.EVPerDecision, f.RollsPerDecision, f.SDPerRoll,
                    f.SDPerDecision);
    return f;
}

}  // namespace kv
