#include "rules/multi_roll_odds.h"

#include <algorithm>
#include <cmath>

#include "rules/odds_math.h"
#include "runtime/rounding.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Calls f(members) for every choice of k of the positions 0 to n - 1 (n at most 10),
// the members chosen in increasing position.
template <typename F>
void ForEachCombination(int n, int k, F&& f) {
    std::array<int, 10> member{};
    for (int i = 0; i < k; ++i) member[i] = i;
    while (true) {
        f(member.data());
        int i = k - 1;
        while (i >= 0 && member[i] == n - k + i) --i;
        if (i < 0) return;
        ++member[i];
        for (int j = i + 1; j < k; ++j) member[j] = member[j - 1] + 1;
    }
}

// Calls f(members, size) for every non-empty subset of the positions 0 to n - 1, the
// subsets taken by size and each chosen in increasing position.
template <typename F>
void ForEachSubsetBySize(int n, F&& f) {
    for (int k = 1; k <= n; ++k) ForEachCombination(n, k, [&](const int* member) { f(member, k); });
}

// The sum of P over the chosen members of a list of totals.
double SumOver(const std::array<double, 13>& P, const int* totals, const int* member, int size) {
    double sum = 0;
    for (int i = 0; i < size; ++i) sum += P[totals[member[i]]];
    return sum;
}

// The "all" bets over the totals of their set, in the order their subsets are summed.
void FigureAllOdds(const int* totals, int count, double& WinProbability, double& LoseProbability,
                   double& RollsPerDecision) {
    const std::array<double, 13> P = MultiRollTotalProbabilities();
    WinProbability = 0;
    LoseProbability = 0;
    RollsPerDecision = 0;
    const double seven = P[7];
    if (seven != 0) {
        // Inclusion and exclusion over the totals still missing when the seven comes.
        double lose = 0;
        ForEachSubsetBySize(count, [&](const int* member, int size) {
            const double term = Quotient(seven, seven + SumOver(P, totals, member, size));
            lose += size % 2 == 1 ? term : -term;
        });
        LoseProbability = lose;
        WinProbability = Round(1 - lose, 10);
        RollsPerDecision = Quotient(lose, seven);
        return;
    }
    // No seven: the bet wins once every total has come, unless one of them never can.
    std::array<int, 10> ascending{};
    std::copy(totals, totals + count, ascending.begin());
    std::sort(ascending.begin(), ascending.begin() + count);
    for (int i = 0; i < count; ++i) {
        if (P[ascending[i]] == 0) return;
    }
    WinProbability = 1;
    LoseProbability = 0;
    double rolls = 0;
    for (int i = 0; i < count; ++i) {
        // notAllLowerFirst: the chance that some lower total of the set has not come
        // by the first roll of this one.
        const double here = P[ascending[i]];
        double notAllLowerFirst = 0;
        ForEachSubsetBySize(i, [&](const int* member, int size) {
            const double term = Quotient(here, here + SumOver(P, ascending.data(), member, size));
            notAllLowerFirst += size % 2 == 1 ? term : -term;
        });
        rolls += Quotient(1, here) * (1 - notAllLowerFirst);
    }
    RollsPerDecision = rolls;
}

// The length of a shooter's hand in rolls, from one pass-line decision's expected rolls
// and its chance of ending in a seven-out.
double HandLength(const std::array<double, 13>& P) {
    const double seven = P[7];
    double lineRolls = P[2] + P[3] + seven + P[11] + P[12];
    for (int point : kPoints) lineRolls += P[point] * (1 + Quotient(1, seven + P[point]));
    double sevenOut = 0;
    for (int point : kPoints) sevenOut += Quotient(seven * P[point], seven + P[point]);
    return Quotient(lineRolls, sevenOut);
}

double PointChanceOf(const std::array<double, 13>& P) {
    double chance = 0;
    for (int point : kPoints) chance += P[point];
    return chance;
}

// D(k) = share^k x (1 - share) for k below last, D(last) = share^last: how many times
// something with chance share repeats before it fails.
template <std::size_t N>
std::array<double, N> RepeatDistribution(double share) {
    std::array<double, N> D{};
    for (std::size_t k = 0; k + 1 < N; ++k) {
        D[k] = std::pow(share, static_cast<double>(k)) * (1 - share);
    }
    D[N - 1] = std::pow(share, static_cast<double>(N - 1));
    return D;
}

// The five figures of a bet that pays by payoff row: D[k] is the chance that a decided
// bet ends in row firstRow + k; a decision takes RollsPerDecision rolls.
template <std::size_t Rows, std::size_t N>
void FiguresFromDistribution(const PayoffTable<Rows>& table, int firstRow,
                             const std::array<double, N>& D, double RollsPerDecision,
                             double& EVPerRoll, double& EVPerDecision, double& SDPerRoll,
                             double& SDPerDecision) {
    std::array<double, N> ratio{};
    double perDecision = 0;
    for (std::size_t k = 0; k < N; ++k) {
        ratio[k] = PayoffRatio(table, firstRow + static_cast<int>(k));
        perDecision += D[k] * ratio[k];
    }
    double variancePerDecision = 0;
    for (std::size_t k = 0; k < N; ++k) {
        variancePerDecision += D[k] * (ratio[k] - perDecision) * (ratio[k] - perDecision);
    }
    double perRoll = 0;
    double variancePerRoll = 0;
    if (RollsPerDecision != 0) {
        perRoll = Quotient(perDecision, RollsPerDecision);
        variancePerRoll = Quotient(variancePerDecision, RollsPerDecision);
    }
    if (gs().CountZeroOutcomes != 0) {
        perDecision = perRoll;
        variancePerDecision = variancePerRoll;
    }
    EVPerRoll = perRoll;
    EVPerDecision = perDecision;
    SDPerDecision = Root(variancePerDecision);
    SDPerRoll = Root(variancePerRoll);
}

}  // namespace

std::array<double, 13> MultiRollTotalProbabilities() {
    const GameState& g = gs();
    std::array<double, 13> P{};
    for (int total = 2; total <= 12; ++total) {
        if (g.ProbMatrixActive == 0) {
            P[total] = PairCount(total) / 36.0;
            continue;
        }
        double sum = 0;
        for (int column = 2; column <= PairCount(total) + 1; ++column) {
            sum += WeightProbability(g.ProbMatrix.Weight(total - 1, column));
        }
        P[total] = sum;
    }
    return P;
}

void FigureAllSmallOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision) {
    static constexpr int kTotals[] = {2, 3, 4, 5, 6};
    FigureAllOdds(kTotals, 5, WinProbability, LoseProbability, RollsPerDecision);
}

void FigureAllTallOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision) {
    static constexpr int kTotals[] = {8, 9, 10, 11, 12};
    FigureAllOdds(kTotals, 5, WinProbability, LoseProbability, RollsPerDecision);
}

void FigureMakeAllOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision) {
    static constexpr int kTotals[] = {12, 2, 11, 3, 10, 4, 9, 5, 8, 6};
    FigureAllOdds(kTotals, 10, WinProbability, LoseProbability, RollsPerDecision);
}

void FigureSharpShooterOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                            double& SDPerRoll, double& SDPerDecision) {
    const std::array<double, 13> P = MultiRollTotalProbabilities();
    const double handLength = HandLength(P);
    const double pointChance = PointChanceOf(P);
    // The chance that an established point is made; every point made counts.
    double made = 0;
    for (int point : kPoints) {
        made += Quotient(P[point], pointChance) * Quotient(P[point], P[point] + P[7]);
    }
    RollsPerDecision = handLength;
    FiguresFromDistribution(gs().SharpShooterPayoffs, 1, RepeatDistribution<11>(made),
                            RollsPerDecision, EVPerRoll, EVPerDecision, SDPerRoll, SDPerDecision);
}

void FigureRideTheLineOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                           double& SDPerRoll, double& SDPerDecision) {
    const std::array<double, 13> P = MultiRollTotalProbabilities();
    const double handLength = HandLength(P);
    // A come-out 2, 3 or 12 neither passes nor ends the bet: only 4 to 11 count.
    double counted = 0;
    for (int total = 4; total <= 11; ++total) counted += P[total];
    std::array<double, 13> share{};
    for (int total = 4; total <= 11; ++total) share[total] = Quotient(P[total], counted);
    double pass = share[7] + share[11];
    for (int point : kPoints) {
        pass += Quotient(share[point] * share[point], share[point] + share[7]);
    }
    RollsPerDecision = handLength;
    FiguresFromDistribution(gs().RideTheLinePayoffs, 1, RepeatDistribution<12>(pass),
                            RollsPerDecision, EVPerRoll, EVPerDecision, SDPerRoll, SDPerDecision);
}

bool FireDistribution(std::array<double, 7>& F) {
    // made[i]: the chance that one point cycle sets point i and makes it; sevenOut the
    // chance that it ends the hand.
    std::array<double, 6> made{};
    if (gs().ProbMatrixActive == 0) {
        const double four = (3.0 / 24.0) * (3.0 / 9.0);
        const double five = (4.0 / 24.0) * (4.0 / 10.0);
        const double six = (5.0 / 24.0) * (5.0 / 11.0);
        made = {four, five, six, six, five, four};
    } else {
        const std::array<double, 13> P = MultiRollTotalProbabilities();
        const double pointChance = PointChanceOf(P);
        if (pointChance == 0) return false;
        for (std::size_t i = 0; i < kPoints.size(); ++i) {
            const double p = P[kPoints[i]];
            made[i] = Quotient(p, pointChance) * Quotient(p, p + P[7]);
        }
    }
    double madeSum = 0;
    for (double a : made) madeSum += a;
    const double sevenOut = 1 - madeSum;
    if (gs().ProbMatrixActive != 0 && sevenOut == 0) return false;

    std::array<double, 7> result{};
    result[0] = sevenOut;
    for (int n = 1; n <= 5; ++n) {
        // Exactly the set T made: inclusion and exclusion over the subsets U of T of the
        // chance that at least n cycles make points of U before the seven-out.
        double sum = 0;
        ForEachCombination(6, n, [&](const int* set) {
            ForEachSubsetBySize(n, [&](const int* member, int size) {
                double share = 0;
                for (int i = 0; i < size; ++i) share += made[set[member[i]]];
                const double power = std::pow(share, static_cast<double>(n));
                if (size == n) {
                    sum += power - power * Quotient(1 - share - sevenOut, 1 - share);
                } else {
                    const double term = sevenOut * Quotient(power, 1 - share);
                    sum += (n - size) % 2 == 0 ? term : -term;
                }
            });
        });
        result[n] = Finite(sum);
    }
    result[6] = 1 - (result[0] + result[1] + result[2] + result[3] + result[4] + result[5]);
    F = result;
    return true;
}

void FigureFireOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                    double& SDPerRoll, double& SDPerDecision) {
    std::array<double, 7> F{};
    if (!FireDistribution(F)) return;
    RollsPerDecision = HandLength(MultiRollTotalProbabilities());
    EVPerRoll = 0;
    EVPerDecision = 0;
    SDPerRoll = 0;
    SDPerDecision = 0;
    // FirePayoffs row k is k different points made.
    if (RollsPerDecision > 0) {
        FiguresFromDistribution(gs().FirePayoffs, 0, F, RollsPerDecision, EVPerRoll, EVPerDecision,
                                SDPerRoll, SDPerDecision);
    }
}

}  // namespace kv
