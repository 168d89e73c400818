/*
 * Adds one statistics column's comp bets to running totals and turns those totals into a comp
 * value on one of three bases. The shorter ComputeComps makes a fresh cache of expected values and
 * hands on to the longer one. That one holds the dice setting steady across its loop, so each
 * value it newly figures goes into the cache under that setting. The totals are added to in place,
 * so whatever the caller left in them counts in the result.
 */
#include "rules/comps.h"

#include "rules/house_advantage.h"
#include "rules/odds_math.h"
#include "runtime/rounding.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Switches the loaded-dice table off for its lifetime when asked to, and puts the
// setting back however the scope is left.
class TrueDiceScope {
public:
    // Saved even when nothing is switched off, so the destructor can restore it without a test.
    explicit TrueDiceScope(bool trueDice) : saved_(gs().ProbMatrixActive) {
        if (trueDice) gs().ProbMatrixActive = 0;
    }
    ~TrueDiceScope() { gs().ProbMatrixActive = saved_; }
    TrueDiceScope(const TrueDiceScope&) = delete;
    TrueDiceScope& operator=(const TrueDiceScope&) = delete;

private:
    Flag saved_;
};

constexpr int kCompBasisTotalAction = 1;
constexpr int kCompBasisActionAndTime = 2;

}  // namespace

double CompExpectedValues::PerDecision(int bet) {
    const auto i = static_cast<std::size_t>(bet);
    if (!known_[i]) {
        double EVPerRoll = 0, RollsPerDecision = 0, SDPerRoll = 0, SDPerDecision = 0;
        FigureAdvantage(bet, EVPerRoll, values_[i], RollsPerDecision, SDPerRoll, SDPerDecision);
        // Set after FigureAdvantage returns, so a call that throws leaves the bet to be figured
        // again.
        known_[i] = true;
    }
    return values_[i];
}

void ComputeComps(double& CompValue, Money& Wagered, std::int64_t& Decisions, std::int64_t& Rolls,
                  double& TheoreticalResult, Money& AverageActionTime, int Column) {
    CompExpectedValues values;
    ComputeComps(CompValue, Wagered, Decisions, Rolls, TheoreticalResult, AverageActionTime, Column,
                 values);
}

void ComputeComps(double& CompValue, Money& Wagered, std::int64_t& Decisions, std::int64_t& Rolls,
                  double& TheoreticalResult, Money& AverageActionTime, int Column,
                  CompExpectedValues& values) {
    GameState& g = gs();
    const TrueDiceScope scope(g.CompsUseTrueProbs != 0);

    for (int bet = 1; bet <= 93; ++bet) {
        const Money amount = g.BetDecidedStats(Column, bet, 2);
        // Skipped before PerDecision is asked, so a bet that adds nothing costs no figuring.
        if (g.CompBets(bet) == 0 || amount <= Money()) continue;
        Wagered += amount;
        const Money count = Money::FromWhole(Decisions) + g.BetDecidedStats(Column, bet, 1);
        Decisions = CLngLng(count.ToDouble());
        TheoreticalResult += amount.ToDouble() * values.PerDecision(bet);
    }
    Rolls += g.PlayerRolls(Column);

    AverageActionTime = Money();
    // Without a decision the average stays 0, which avoids dividing by zero. Example: 1,000
    // wagered over 100 decisions and 200 rolls, at 100 rolls an hour, gives 1,000 * 2 / 100 = 20.
    if (Decisions >= 1) {
        const double hours = Quotient(static_cast<double>(Rolls), g.RollsPerHour.ToDouble());
        AverageActionTime =
            Money::FromDouble(Wagered.ToDouble() * hours / static_cast<double>(Decisions));
    }

    switch (g.CompsBasis) {
        case kCompBasisTotalAction:
            CompValue = (Wagered * g.CompRate).ToDouble() * 0.01;
            break;
        case kCompBasisActionAndTime:
            CompValue = (AverageActionTime * g.CompRate).ToDouble() * 0.01;
            break;
        default:
            // A theoretical loss is negative, so the sign is turned: -50 at a rate of 20 gives 10,
            // while a positive result gives a negative comp.
            CompValue = -TheoreticalResult * g.CompRate.ToDouble() * 0.01;
            break;
    }
}

}  // namespace kv
