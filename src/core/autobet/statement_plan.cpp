#include "autobet/statement_plan.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/statement_passes.h"
#include "runtime/roll_fast_paths.h"
#include "state/game_state.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

// A statement the plans do not replay.
struct NotReplayed {};

// The kinds of statement that only mark where the run stands.
constexpr bool IsMarkKind(std::int32_t kind) {
    return kind == LogicCode::EndIf || kind == LogicCode::Do || kind == K::Label;
}

// The sum, difference or product of two numbers (a minus sign counts as 0 on the left),
// as the full routine computes it; not a number for any other operation.
double SimpleArithmetic(const AutoBetToken& left, std::int32_t op, const AutoBetToken& right) {
    if (right.Kind != K::Number) return std::numeric_limits<double>::quiet_NaN();
    const double a = left.Kind == K::String ? std::numeric_limits<double>::quiet_NaN() : left.Value;
    return PlainArithmetic(a, op, right.Value);
}

}  // namespace

// The work area the walk reduces while a plan is built: each position holds the slot of
// its token; a step writes a fresh slot, so a literal's slot is never written.
class PlanRecorder {
public:
    PlanRecorder(StatementPlans& plans, std::uint32_t kinds) : plans_(plans), kinds_(kinds) {}

    void Add(const AutoBetToken& token) {
        positions_.push_back(NewSlot(token));
        firstResult_ = static_cast<std::int32_t>(plans_.slots_.size());
    }
    const std::vector<std::int32_t>& Positions() const { return positions_; }

    std::int32_t Count() const { return static_cast<std::int32_t>(positions_.size()) - 1; }
    AutoBetToken Token(std::int32_t p) const {
        if (p < 1 || p > Count()) return AutoBetToken{};
        return plans_.slots_[static_cast<std::size_t>(positions_[static_cast<std::size_t>(p)])];
    }
    void Delete(std::int32_t p, std::int32_t n) {
        const std::int32_t count = Count();
        if (n <= 0 || p < 1 || p > count) return;
        if (n > count - p + 1) n = count - p + 1;
        positions_.erase(positions_.begin() + p, positions_.begin() + p + n);
    }
    bool Failed() const { return false; }
    std::uint32_t Kinds() const { return kinds_; }

    // A statistic function of a literal code is replayed; any other function is not.
    std::int32_t Function(std::int32_t p) {
        std::int32_t code = 0;
        if (!LiteralWhole(p, code)) throw NotReplayed{};
        const std::int32_t variable = StatisticFunctionVariable(code);
        if (variable == 0) throw NotReplayed{};
        std::int32_t q = p + StatisticQualifierOffset(code);
        while (q <= Count() && Token(q).Kind != K::StatQualifier) ++q;
        if (q > Count()) throw NotReplayed{};
        const std::int32_t argument = Slot(p + 1);
        // The qualifier the function sets is a slot of its own: the literal stays as it is.
        const std::int32_t qualifier = NewSlot({K::StatQualifier, 0});
        positions_[static_cast<std::size_t>(q)] = qualifier;
        const bool target = Token(p).Kind == K::FunctionTarget;
        Record({StatementPlans::Op::StatisticFunction, code, 0, qualifier, argument}, p);
        // The variable it becomes depends on the code alone.
        plans_.slots_[static_cast<std::size_t>(positions_[static_cast<std::size_t>(p)])] = {
            target ? K::VariableTarget : K::Variable, static_cast<double>(variable)};
        return 1;
    }
    std::int32_t Variable(std::int32_t p) {
        const double value = Token(p).Value;
        if (!IsWhole(value)) throw NotReplayed{};
        const auto code = static_cast<std::int32_t>(value);
        if (const std::int32_t seat = SeatBetOf(code, p); seat != 0) {
            Record({StatementPlans::Op::SeatBet, code, 0, seat}, p);
        } else if (IsPlainTableVariable(code)) {
            Record({StatementPlans::Op::TableVariable, code, 0, TableVariableField(code)}, p);
        } else {
            const auto first = static_cast<std::int32_t>(plans_.links_.size());
            for (std::int32_t i = 1; i <= 4; ++i) plans_.links_.push_back(Slot(p + i));
            StatementPlans::Step step{StatementPlans::Op::Variable, 0, 0, Slot(p), 0, first, 4};
            // A roll event's count or rolls since it, of a literal seat word, period and
            // set of events (none, or the totals).
            std::int32_t word = 0, period = 0, set = 0;
            if ((code == 4504 || code == 4505) && LiteralWhole(p + 1, word) && word >= 0 &&
                LiteralWhole(p + 2, period) && period >= -1000 && period <= 1000 &&
                LiteralWhole(p + 3, set) && (set == 0 || set == 30)) {
                step.What = StatementPlans::Op::RollEventCount;
                step.Code = code;
                step.Right = period;
                step.Literals = static_cast<std::uint32_t>(word);
            }
            Record(step, p);
        }
        return VariableModifierCount(code);
    }
    void Arithmetic(std::int32_t p, std::int32_t op) {
        Binary(StatementPlans::Op::Arithmetic, p, op);
    }
    void Negate(std::int32_t p) {
        Inside(p);
        Record({StatementPlans::Op::Negate, LogicCode::Minus, 0, Slot(p), Slot(p + 1)}, p);
    }
    void Concatenate(std::int32_t p) {
        Binary(StatementPlans::Op::Concatenate, p, LogicCode::Concatenate);
    }
    void Relate(std::int32_t l, std::int32_t op, std::int32_t r) {
        Inside(l);
        if (RelateRead(l, op, r)) return;
        Record({StatementPlans::Op::Relate, op, 0, Slot(l), Slot(r)}, l);
    }
    void RelateToList(std::int32_t op, std::int32_t l, std::int32_t r) {
        Inside(l);
        const auto [first, count] = Elements(r);
        Record({StatementPlans::Op::RelateToList, op, 0, Slot(l), Slot(r), first, count}, l);
    }
    void ListRelates(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
        throw NotReplayed{};
    }
    void List(std::int32_t p) {
        Inside(p);
        const auto [first, count] = Elements(p);
        Record({StatementPlans::Op::List, 0, 0, 0, Slot(p), first, count}, p);
    }
    void Not(std::int32_t p) {
        Inside(p);
        Record({StatementPlans::Op::Not, LogicCode::Not, 0, 0, Slot(p + 1)}, p);
    }
    void Logic(std::int32_t p, std::int32_t op) { Binary(StatementPlans::Op::Logic, p, op); }
    void GroupDone() { plans_.steps_.push_back({StatementPlans::Op::GroupDone}); }

    // The reduced statement is a literal variable target, the qualifiers it takes, one more
    // token and the value: PerformAction sets that one target and nothing else.
    bool SetsOneVariable() const {
        const AutoBetToken first = Token(1);
        std::int32_t code = 0;
        if (first.Kind != K::VariableTarget || !LiteralWhole(1, code)) return false;
        return Count() == SetVariableQualifierCount(code) + 3;
    }
    // For a statement that sets one variable: the seat when the target is a bet or check
    // stack of a seat named by number, with its code; 0 when not.
    std::int32_t SetsSeatBet(std::int32_t& code) const {
        std::int32_t seat = 0;
        if (!LiteralWhole(1, code) || code < 1 || code > 199) return 0;
        if (!LiteralWhole(2, seat) || !ValidSeat(seat)) return 0;
        return seat;
    }
    // The same for the name of a check stack: the seat, with the name's number (0 to 99).
    std::int32_t SetsSeatName(std::int32_t& name) const {
        std::int32_t code = 0, seat = 0;
        if (!LiteralWhole(1, code) || code < 800 || code > 899) return 0;
        if (!LiteralWhole(2, seat) || !ValidSeat(seat)) return 0;
        name = code - 800;
        return seat;
    }

private:
    static bool IsWhole(double value) {
        return value >= -2147483648.0 && value <= 2147483647.0 &&
               static_cast<double>(static_cast<std::int32_t>(value)) == value;
    }
    // The literal whole number at position p, when it is one.
    bool LiteralWhole(std::int32_t p, std::int32_t& whole) const {
        if (p < 1 || p > Count() || positions_[static_cast<std::size_t>(p)] >= firstResult_)
            return false;
        const double value = Token(p).Value;
        if (!IsWhole(value)) return false;
        whole = static_cast<std::int32_t>(value);
        return true;
    }
    // The seat (1 to 8) when the variable at p is the amount of a bet (codes 1 to 93, with
    // a decided or no wager and the amount statistic) or of a check stack (100 to 199) of a
    // seat named by number; 0 for any other variable.
    std::int32_t SeatBetOf(std::int32_t code, std::int32_t p) const {
        std::int32_t seat = 0, period = 0, wager = 0, statistic = 0;
        if (!LiteralWhole(p + 1, seat) || !ValidSeat(seat)) return 0;
        if (code >= 100 && code <= 199) return seat;
        if (code < 1 || code > 93) return 0;
        if (!LiteralWhole(p + 2, period) || !LiteralWhole(p + 3, wager) ||
            !LiteralWhole(p + 4, statistic))
            return 0;
        const bool decided = wager == 0 || wager == 1 || wager == 10;
        return decided && statistic == 20 + 14 ? seat : 0;
    }
    std::int32_t NewSlot(const AutoBetToken& token) {
        plans_.slots_.push_back(token);
        return static_cast<std::int32_t>(plans_.slots_.size()) - 1;
    }
    // The slot of position p; a position outside the statement reads as an empty token.
    std::int32_t Slot(std::int32_t p) {
        if (p >= 1 && p <= Count()) return positions_[static_cast<std::size_t>(p)];
        if (empty_ < 0) empty_ = NewSlot(AutoBetToken{});
        return empty_;
    }
    // A position a step writes to (the walk writes only inside the statement).
    void Inside(std::int32_t p) const {
        if (p < 1 || p > Count()) throw NotReplayed{};
    }
    // The step writes a value into a fresh slot, which position p then holds. Every step
    // leaves a number or a text there; which of the two is known when the step runs.
    void Record(StatementPlans::Step step, std::int32_t p) {
        step.Result = NewSlot(AutoBetToken{K::Number, 0});
        plans_.steps_.push_back(step);
        positions_[static_cast<std::size_t>(p)] = step.Result;
    }
    void Binary(StatementPlans::Op what, std::int32_t p, std::int32_t op) {
        Inside(p - 1);
        Record({what, op, 0, Slot(p - 1), Slot(p + 1)}, p - 1);
    }
    // The values of the list at position `list`, up to its end; a condition inside the
    // list is not replayed.
    std::pair<std::int32_t, std::int32_t> Elements(std::int32_t list) {
        const auto first = static_cast<std::int32_t>(plans_.links_.size());
        for (std::int32_t p = list + 1; p <= Count(); ++p) {
            const std::int32_t kind = Token(p).Kind;
            if (kind == K::Empty) break;
            if (IsRelational(kind)) throw NotReplayed{};
            if (IsValueKind(kind)) plans_.links_.push_back(Slot(p));
        }
        return {first, static_cast<std::int32_t>(plans_.links_.size()) - first};
    }

    // A bet or table variable that the last step read, related to a literal number: that
    // step computes the relation instead, in the slot the value would have taken (which
    // nothing else reads: only position l holds it).
    bool RelateRead(std::int32_t l, std::int32_t op, std::int32_t r) {
        if (plans_.steps_.empty() || r < 1 || r > Count()) return false;
        StatementPlans::Step& last = plans_.steps_.back();
        if (last.Result != positions_[static_cast<std::size_t>(l)]) return false;
        if (positions_[static_cast<std::size_t>(r)] >= firstResult_ || Token(r).Kind != K::Number)
            return false;
        if (last.What == StatementPlans::Op::SeatBet)
            last.What = StatementPlans::Op::SeatBetRelate;
        else if (last.What == StatementPlans::Op::TableVariable)
            last.What = StatementPlans::Op::TableVariableRelate;
        else
            return false;
        last.First = op;
        last.Right = positions_[static_cast<std::size_t>(r)];
        return true;
    }

public:
    // Each relation of a bet or table variable that an earlier step read to a literal
    // number (where the reads were made before the relations, as in `a > 0 and b = 0`):
    // the read computes the relation, in the relation's slot, and the relation step goes.
    // Reading a bet or a plain table variable has no effect and never fails, so the
    // relation may be worked out where the value is read; the value's own slot is then
    // never written, and nothing else reads it. `first` is the plan's first step.
    void FuseReads(std::size_t first, std::size_t firstLink) {
        using Op = StatementPlans::Op;
        std::vector<StatementPlans::Step>& steps = plans_.steps_;
        for (std::size_t j = first; j < steps.size(); ++j) {
            const StatementPlans::Step relate = steps[j];
            if (relate.What != Op::Relate || relate.Right >= firstResult_ ||
                plans_.slots_[static_cast<std::size_t>(relate.Right)].Kind != K::Number)
                continue;
            std::size_t i = first;
            while (i < j && steps[i].Result != relate.Left) ++i;
            if (i == j || (steps[i].What != Op::SeatBet && steps[i].What != Op::TableVariable))
                continue;
            if (ReadElsewhere(relate.Left, first, j, firstLink)) continue;
            StatementPlans::Step& read = steps[i];
            read.What = read.What == Op::SeatBet ? Op::SeatBetRelate : Op::TableVariableRelate;
            read.First = relate.Code;
            read.Right = relate.Right;
            read.Result = relate.Result;
            steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(j));
            --j;
        }
    }

    // Each list of literal whole numbers from 0 to 31 that a value is compared with for
    // equality to any of them: the numbers as bits of the step, so that a number's
    // membership is one test. `first` is the plan's first step.
    void MarkLiteralLists(std::size_t first) {
        for (std::size_t j = first; j < plans_.steps_.size(); ++j) {
            StatementPlans::Step& step = plans_.steps_[j];
            if (step.What != StatementPlans::Op::RelateToList || step.Code != LogicCode::Equal ||
                step.Count < 1 || step.Right >= firstResult_ ||
                plans_.slots_[static_cast<std::size_t>(step.Right)].Value == 3)
                continue;
            std::uint32_t bits = 0;
            for (std::int32_t i = 0; i < step.Count && bits != ~0u; ++i) {
                const std::int32_t element =
                    plans_.links_[static_cast<std::size_t>(step.First + i)];
                const AutoBetToken token = plans_.slots_[static_cast<std::size_t>(element)];
                if (element >= firstResult_ || token.Kind != K::Number ||
                    !(token.Value >= 0 && token.Value <= 31) || !IsWhole(token.Value))
                    bits = ~0u;
                else
                    bits |= 1u << static_cast<std::int32_t>(token.Value);
            }
            if (bits != ~0u) step.Literals = bits;
        }
    }

private:
    // Whether slot `value` is read by a step of the plan other than step `except`, by a
    // link recorded for it, or by the reduced statement.
    bool ReadElsewhere(std::int32_t value, std::size_t first, std::size_t except,
                       std::size_t firstLink) const {
        const std::vector<StatementPlans::Step>& steps = plans_.steps_;
        using Op = StatementPlans::Op;
        for (std::size_t k = first; k < steps.size(); ++k) {
            const StatementPlans::Step& step = steps[k];
            // A read's Left is a seat or a field, not a slot.
            const bool leftIsSlot = step.What != Op::SeatBet && step.What != Op::SeatBetRelate &&
                                    step.What != Op::TableVariable &&
                                    step.What != Op::TableVariableRelate;
            if (k != except && ((leftIsSlot && step.Left == value) || step.Right == value))
                return true;
        }
        for (std::size_t k = firstLink; k < plans_.links_.size(); ++k)
            if (plans_.links_[k] == value) return true;
        for (std::size_t p = 1; p < positions_.size(); ++p)
            if (positions_[p] == value) return true;
        return false;
    }

    StatementPlans& plans_;
    std::uint32_t kinds_;
    std::vector<std::int32_t> positions_{-1};
    std::int32_t empty_ = -1;
    std::int32_t firstResult_ = 0;  // slots from here on are written by steps
};

StatementPlans& RunPlans() {
    static StatementPlans plans;
    return plans;
}

void StatementPlans::Clear() {
    index_.clear();
    at_.clear();
    plans_.clear();
    steps_.clear();
    slots_.clear();
    links_.clear();
    program_.clear();
    writesKnown_ = false;
}

void StatementPlans::Prepare(const std::vector<AutoBetToken>& program) {
    // The tokens are compared byte for byte (a copy keeps its padding too): equal bytes are
    // equal tokens, and tokens that differ only where no value lies just cost a new start.
    if (program.size() == program_.size() &&
        std::memcmp(program.data(), program_.data(), program.size() * sizeof(AutoBetToken)) == 0)
        return;
    Clear();
    program_ = program;
    index_.assign(program.size(), -1);
    at_.assign(program.size(), nullptr);
}

const StatementPlan& StatementPlans::Build(const std::vector<AutoBetToken>& program,
                                           std::int32_t begin) {
    const auto size = static_cast<std::int32_t>(program.size());
    StatementPlan plan;
    plan.Begin = begin;
    plan.End = begin;
    while (plan.End < size && !IsSeparator(program[static_cast<std::size_t>(plan.End)].Kind)) {
        plan.Kinds |= StatementKindBit(program[static_cast<std::size_t>(plan.End)].Kind);
        ++plan.End;
    }
    if (plan.End > begin && IsControlKind(program[static_cast<std::size_t>(begin)].Kind)) {
        plan.How = StatementPlan::Way::Control;
        const AutoBetToken first = program[static_cast<std::size_t>(begin)];
        plan.ControlKind = first.Kind;
        // Where the jump lands, as the run works it out from the tokens.
        const bool byLabel = first.Kind == LogicCode::Goto || first.Kind == LogicCode::Gosub;
        const double target =
            byLabel
                ? (plan.End - begin >= 2 ? program[static_cast<std::size_t>(begin) + 1].Value : 0.0)
                : first.Value;
        if (target >= 1 && target <= static_cast<double>(size) - 1) {
            plan.JumpTarget = static_cast<std::int32_t>(target);
            plan.LandsOnElseIf =
                program[static_cast<std::size_t>(plan.JumpTarget)].Kind == LogicCode::ElseIf;
            plan.LandsBeforeEmpty =
                plan.JumpTarget + 1 < size &&
                IsSeparator(program[static_cast<std::size_t>(plan.JumpTarget) + 1].Kind);
        }
        const auto beginsIf = [&](std::int32_t at) {
            return at >= 1 && at < size &&
                   program[static_cast<std::size_t>(at)].Kind == LogicCode::If;
        };
        if (first.Kind == LogicCode::Then) {
            plan.EndsBeforeIf = beginsIf(plan.End + 1);
            plan.LandsBeforeIf = plan.JumpTarget >= 0 &&
                                 beginsIf(plan.JumpTarget + (plan.LandsBeforeEmpty ? 1 : 0) + 1);
        }
        using Q = StatementPlan::Quietly;
        switch (first.Kind) {
            case LogicCode::If:
                plan.Quiet = Q::If;
                break;
            case LogicCode::Then:
                plan.Quiet = Q::Then;
                break;
            case LogicCode::EndIf:
            case LogicCode::Do:
            case K::Label:
                plan.Quiet = Q::Mark;
                break;  // IsMarkKind
            case LogicCode::Else:
            case LogicCode::ElseIf:
            case LogicCode::Goto:
            case LogicCode::Loop:
            case LogicCode::ExitDo:
                plan.Quiet = Q::Jump;
                break;
            case LogicCode::Gosub:
                plan.Quiet = Q::Gosub;
                break;
            case LogicCode::Return:
                plan.Quiet = Q::Return;
                break;
            default:  // the seat marker
                if (first.Value >= -2147483648.0 && first.Value <= 2147483647.0 &&
                    static_cast<double>(static_cast<std::int32_t>(first.Value)) == first.Value) {
                    plan.Quiet = Q::Seat;
                    plan.MarkedSeat = static_cast<std::int32_t>(first.Value);
                }
                break;
        }
        if (plan.Quiet == Q::If)
            LinkCondition(program, plan, plan.End + 1);
        else if (plan.Quiet == Q::Then &&
                 plan.LandsOnElseIf)  // past the empty statement a landing passes
            LinkCondition(program, plan, plan.JumpTarget + (plan.LandsBeforeEmpty ? 2 : 1));
    } else if (plan.End > begin) {
        const std::size_t steps = steps_.size(), slots = slots_.size(), links = links_.size();
        try {
            PlanRecorder recorder(*this, plan.Kinds);
            for (std::int32_t i = begin; i < plan.End; ++i)
                recorder.Add(program[static_cast<std::size_t>(i)]);
            passes::ReduceStatement(recorder);
            recorder.FuseReads(steps, links);
            recorder.MarkLiteralLists(steps);
            plan.FirstStep = static_cast<std::int32_t>(steps);
            plan.StepCount = static_cast<std::int32_t>(steps_.size() - steps);
            plan.FirstResult = static_cast<std::int32_t>(links_.size());
            plan.ResultCount = recorder.Count();
            if (plan.ResultCount >= 1) plan.ResultSlot = recorder.Positions()[1];
            if (plan.StepCount == 1 && plan.ResultCount == 1) SetAlone(plan);
            if (plan.StepCount == 3 && plan.ResultCount == 1) SetPair(plan);
            if (plan.ResultCount == 1 && plan.Alone == StatementPlan::Single::No)
                SetRollEventAlone(plan);
            if (plan.Alone == StatementPlan::Single::No && plan.ResultCount == 1) SetMember(plan);
            const std::int32_t next = plan.End + 1;
            if (next < size && IsMarkKind(program[static_cast<std::size_t>(next)].Kind)) {
                std::int32_t end = next;
                while (end < size && !IsSeparator(program[static_cast<std::size_t>(end)].Kind))
                    ++end;
                plan.MarkAfterEnd = end;
            }
            links_.insert(links_.end(), recorder.Positions().begin() + 1,
                          recorder.Positions().end());
            plan.How = StatementPlan::Way::Steps;
            plan.Assigns = recorder.SetsOneVariable();
            if (plan.Assigns)
                plan.AssignedSlot =
                    links_[static_cast<std::size_t>(plan.FirstResult + plan.ResultCount - 1)];
            if (plan.Assigns) plan.BetSeat = recorder.SetsSeatBet(plan.BetCode);
            if (plan.BetSeat != 0) SetBetByLiteral(plan);
            if (plan.BetSeat != 0 && !plan.SetsBetByLiteral) SetSums(plan);
            if (plan.Assigns && plan.BetSeat == 0 && plan.StepCount == 0)
                SetNameAtOnce(plan, recorder);
            if (plan.SetsBetByLiteral && plan.BetCode >= 100)
                plan.SetAtOnce = StatementPlan::AtOnce::CheckStack;
            if (!plan.Assigns && plan.StepCount == 0) SetActsOn(plan);
        } catch (const NotReplayed&) {
            steps_.resize(steps);
            slots_.resize(slots);
            links_.resize(links);
        }
    }
    index_[static_cast<std::size_t>(begin)] = static_cast<std::int32_t>(plans_.size());
    const StatementPlan* const before = plans_.data();
    plans_.push_back(plan);
    if (plans_.data() == before) {
        at_[static_cast<std::size_t>(begin)] = &plans_.back();
    } else {  // the plans moved
        for (std::size_t at = 0; at < index_.size(); ++at)
            at_[at] = index_[at] >= 0 ? &plans_[static_cast<std::size_t>(index_[at])] : nullptr;
        for (StatementPlan& linked : plans_) LinkPlans(linked);
    }
    return plans_.back();
}

void StatementPlans::SetAlone(StatementPlan& plan) const {
    const Step& step = steps_[static_cast<std::size_t>(plan.FirstStep)];
    if (step.Result != plan.ResultSlot) return;
    using S = StatementPlan::Single;
    switch (step.What) {
        case Op::SeatBetRelate:
            plan.Alone = S::SeatBetRelate;
            break;
        case Op::TableVariableRelate:
            plan.Alone = S::TableVariableRelate;
            break;
        case Op::TableVariable:
            plan.Alone = S::TableVariable;
            break;
        default:
            return;
    }
    plan.AloneSeat = step.Left;
    plan.AloneCode = step.Code;
    plan.AloneOp = step.First;
    if (plan.Alone != S::TableVariable)
        plan.AloneLiteral = slots_[static_cast<std::size_t>(step.Right)].Value;
}

void StatementPlans::SetRollEventAlone(StatementPlan& plan) const {
    // The steps but the checks that a group left no error: the statistic function of a
    // literal number, the only step that could fail, cannot.
    std::array<const Step*, 3> steps{};
    std::size_t count = 0;
    for (std::int32_t i = 0; i < plan.StepCount; ++i) {
        const Step& step = steps_[static_cast<std::size_t>(plan.FirstStep + i)];
        if (step.What == Op::GroupDone) continue;
        if (count == steps.size()) return;
        steps[count++] = &step;
    }
    if (count != steps.size()) return;
    const Step &function = *steps[0], &read = *steps[1], &relate = *steps[2];
    if (function.What != Op::StatisticFunction || read.What != Op::RollEventCount ||
        relate.What != Op::Relate)
        return;
    if (relate.Result != plan.ResultSlot || relate.Left != read.Result ||
        function.Left != links_[static_cast<std::size_t>(read.First + 3)])
        return;
    // The function's argument and the number the count is related to are literals: no
    // step writes them.
    for (const Step* step : steps)
        if (step->Result == function.Right || step->Result == relate.Right) return;
    const AutoBetToken argument = slots_[static_cast<std::size_t>(function.Right)];
    const AutoBetToken literal = slots_[static_cast<std::size_t>(relate.Right)];
    if (argument.Kind != K::Number || literal.Kind != K::Number) return;
    const double event = argument.Value;
    if (!(event >= 2 && event <= 12) ||
        static_cast<double>(static_cast<std::int32_t>(event)) != event)
        return;
    // A seat word for a seat known only at the run (the shooter, the running seat...) is
    // left to the step.
    const auto word = static_cast<std::int32_t>(read.Literals);
    if (word >= 10 && word <= 14) return;
    const std::int64_t column = PlayerSeat(word) + 9LL * (read.Right - 1);
    if (column < 0 || column >= kColumns) return;
    plan.Alone = read.Code == 4504 ? StatementPlan::Single::RollEventCountRelate
                                   : StatementPlan::Single::RollsSinceEventRelate;
    plan.AloneSeat = static_cast<std::int32_t>(column);
    plan.AloneCode = static_cast<std::int32_t>(event);
    plan.AloneOp = relate.Code;
    plan.AloneLiteral = literal.Value;
}

namespace {

// The way a condition of its own works out the value of a read step (a bet or a table
// variable, related or not to a literal number); No for any other step.
StatementPlan::Single ReadAlone(StatementPlans::Op what) {
    using S = StatementPlan::Single;
    using Op = StatementPlans::Op;
    switch (what) {
        case Op::SeatBetRelate:
            return S::SeatBetRelate;
        case Op::TableVariableRelate:
            return S::TableVariableRelate;
        case Op::TableVariable:
            return S::TableVariable;
        default:
            return S::No;
    }
}

}  // namespace

void StatementPlans::SetPair(StatementPlan& plan) const {
    const Step* steps = steps_.data() + plan.FirstStep;
    const Step& logic = steps[2];
    if (logic.What != Op::Logic || logic.Result != plan.ResultSlot) return;
    if (logic.Code != LogicCode::And && logic.Code != LogicCode::Or && logic.Code != LogicCode::Xor)
        return;
    // Reads never fail and change nothing: the operands may be read in either order.
    const Step* left = nullptr;
    const Step* right = nullptr;
    if (logic.Left == steps[0].Result && logic.Right == steps[1].Result) {
        left = &steps[0];
        right = &steps[1];
    } else if (logic.Left == steps[1].Result && logic.Right == steps[0].Result) {
        left = &steps[1];
        right = &steps[0];
    } else {
        return;
    }
    const StatementPlan::Single first = ReadAlone(left->What), second = ReadAlone(right->What);
    if (first == StatementPlan::Single::No || second == StatementPlan::Single::No) return;
    // Each operand whole: a truth, or a table variable read from its field (Left).
    if ((left->What == Op::TableVariable && left->Left == 0) ||
        (right->What == Op::TableVariable && right->Left == 0))
        return;
    const auto literal = [&](const Step& read) {
        return read.What == Op::TableVariable ? 0.0
                                              : slots_[static_cast<std::size_t>(read.Right)].Value;
    };
    plan.Alone = first;
    plan.AloneSeat = left->Left;
    plan.AloneCode = left->Code;
    plan.AloneOp = left->First;
    plan.AloneLiteral = literal(*left);
    plan.PairWith = second;
    plan.PairSeat = right->Left;
    plan.PairCode = right->Code;
    plan.PairOp = right->First;
    plan.PairLiteral = literal(*right);
    plan.PairLogic = logic.Code;
}

void StatementPlans::SetMember(StatementPlan& plan) const {
    const Step* step = steps_.data() + plan.FirstStep;
    const Step* const end = step + plan.StepCount;
    // A group closed before any step ran finds no failure to stop at.
    while (step != end && step->What == Op::GroupDone) ++step;
    if (end - step != 2) return;
    const Step& read = step[0];
    const Step& list = step[1];
    if (read.What != Op::TableVariable || list.What != Op::RelateToList || list.Literals == 0 ||
        list.Left != read.Result || list.Result != plan.ResultSlot)
        return;
    plan.Alone = StatementPlan::Single::TableVariableMember;
    plan.AloneSeat = read.Left;
    plan.AloneCode = read.Code;
    plan.AloneMembers = list.Literals;
}

void StatementPlans::SetNameAtOnce(StatementPlan& plan, const PlanRecorder& recorder) const {
    const std::int32_t seat = recorder.SetsSeatName(plan.NameCode);
    const AutoBetToken text = slots_[static_cast<std::size_t>(plan.AssignedSlot)];
    if (seat == 0 || text.Kind != K::String || !(text.Value >= 1 && text.Value <= 2147483647.0) ||
        static_cast<double>(static_cast<std::int32_t>(text.Value)) != text.Value)
        return;
    plan.NameSeat = seat;
    plan.NameText = static_cast<std::int32_t>(text.Value);
    plan.SetAtOnce = StatementPlan::AtOnce::CheckStackName;
}

void StatementPlans::SetBetByLiteral(StatementPlan& plan) const {
    if (plan.StepCount != 2 || plan.ResultCount < 1) return;
    const Step& read = steps_[static_cast<std::size_t>(plan.FirstStep)];
    const Step& sum = steps_[static_cast<std::size_t>(plan.FirstStep) + 1];
    if (read.What != Op::SeatBet || sum.What != Op::Arithmetic || sum.Left != read.Result) return;
    if (sum.Code != LogicCode::Plus && sum.Code != LogicCode::Minus &&
        sum.Code != LogicCode::Multiply)
        return;
    // The right operand is neither step's result: a literal of the statement.
    if (sum.Right == read.Result || sum.Right == sum.Result) return;
    const AutoBetToken literal = slots_[static_cast<std::size_t>(sum.Right)];
    if (literal.Kind != K::Number) return;
    if (links_[static_cast<std::size_t>(plan.FirstResult + plan.ResultCount - 1)] != sum.Result)
        return;
    plan.SetsBetByLiteral = true;
    plan.ReadSeat = read.Left;
    plan.ReadCode = read.Code;
    plan.ReadOp = sum.Code;
    plan.ReadLiteral = literal.Value;
    plan.ValueSlot = sum.Result;
}

void StatementPlans::SetSums(StatementPlan& plan) const {
    if (plan.StepCount < 2 || plan.ResultCount < 1) return;
    const Step* first = steps_.data() + plan.FirstStep;
    const Step* end = first + plan.StepCount;
    // An operand is a number: a literal one, or what an earlier step of the plan wrote.
    const auto isNumber = [&](std::int32_t slot, const Step* before) {
        for (const Step* s = first; s != before; ++s)
            if (s->Result == slot) return true;
        return slots_[static_cast<std::size_t>(slot)].Kind == K::Number;
    };
    for (const Step* s = first; s != end; ++s) {
        if (s->What == Op::SeatBet) continue;
        if (s->What != Op::Arithmetic) return;
        if (s->Code != LogicCode::Plus && s->Code != LogicCode::Minus &&
            s->Code != LogicCode::Multiply)
            return;
        if (!isNumber(s->Left, s) || !isNumber(s->Right, s)) return;
    }
    if (links_[static_cast<std::size_t>(plan.FirstResult + plan.ResultCount - 1)] !=
        (end - 1)->Result)
        return;
    plan.SumsSeatBets = true;
}

bool StatementPlans::EvaluateSums(const StatementPlan& plan) {
    const GameState& g = gs();  // a read marks no row as written
    AutoBetToken* slot = slots_.data();
    const Step* step = steps_.data() + plan.FirstStep;
    for (const Step* end = step + plan.StepCount; step != end; ++step) {
        const Step& s = *step;
        double value = 0;
        if (s.What == Op::SeatBet) {
            // The seat (1 to 8) and the bet or check stack (1 to 199) were checked when the
            // plan was built.
            value =
                g.BetAmount.At(static_cast<std::size_t>(s.Left), static_cast<std::size_t>(s.Code))
                    .ToDouble();
        } else {
            value = PlainArithmetic(slot[s.Left].Value, s.Code, slot[s.Right].Value);
            if (!std::isfinite(value)) [[unlikely]]
                return false;
        }
        slot[s.Result] = {K::Number, value};
    }
    return true;
}

void StatementPlans::LinkCondition(const std::vector<AutoBetToken>& program, StatementPlan& plan,
                                   std::int32_t condition) {
    const auto size = static_cast<std::int32_t>(program.size());
    // Linking builds the next plans, which link in turn (a Then that lands on an ElseIf):
    // a few levels are enough, and keep a long chain of ElseIf blocks off the stack.
    constexpr int kLinkDepth = 8;
    if (condition >= size || linkDepth_ >= kLinkDepth) return;
    struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(d) { ++depth; }
        ~Deeper() { --depth; }
    } deeper{linkDepth_};
    const StatementPlan& evaluated = AtPrepared(program, condition);
    if (evaluated.How != StatementPlan::Way::Steps || evaluated.Assigns ||
        evaluated.End + 1 >= size)
        return;
    const std::int32_t then =
        evaluated.End + 1;  // `evaluated` may move once the next plan is built
    if (AtPrepared(program, then).Quiet != StatementPlan::Quietly::Then) return;
    plan.ConditionPlan = index_[static_cast<std::size_t>(condition)];
    plan.ThenPlan = index_[static_cast<std::size_t>(then)];
    LinkPlans(plan);
}

void StatementPlans::LinkPlans(StatementPlan& plan) {
    if (plan.ConditionPlan < 0) return;
    plan.ConditionAt = &plans_[static_cast<std::size_t>(plan.ConditionPlan)];
    plan.ThenAt = &plans_[static_cast<std::size_t>(plan.ThenPlan)];
}

bool StatementPlans::Evaluate(const StatementPlan& plan, AutoBetRunState& run) {
    std::int32_t& code = run.AutoBetErrorCode;
    const GameState& g = gs();
    AutoBetToken* slot = slots_.data();
    const std::int32_t* link = links_.data();
    // Any (-1 when one element is true) or All (-1 when every one is), decided as soon as
    // an element settles it.
    const auto overList = [&](const Step& s, auto&& element) {
        const bool all = slot[s.Right].Value == 3;
        std::int32_t result = all ? -1 : 0;
        for (std::int32_t i = 0; i < s.Count; ++i) {
            const std::int32_t r = element(slot[link[s.First + i]]);
            result = all ? (result & r) : (result | r);
            if (all ? result == 0 : result == -1) break;
        }
        return AutoBetToken{K::Number, static_cast<double>(result)};
    };
    const Step* step = steps_.data() + plan.FirstStep;
    for (const Step* end = step + plan.StepCount; step != end; ++step) {
        const Step& s = *step;
        switch (s.What) {
            case Op::RollEventCount: {
                // A whole number of dice from 2 to 12 is its own event, in either set;
                // anything else, or a column outside the table, takes the full lookup.
                const double event = slot[link[s.First + 3]].Value;
                const auto word = static_cast<std::int32_t>(s.Literals);
                const std::int64_t seat = word >= 10 ? PlayerSeat(word) : word;
                const std::int64_t column = seat + 9LL * (s.Right - 1);
                if (RollFastPathsOn() && event >= 2 && event <= 12 &&
                    static_cast<double>(static_cast<std::int32_t>(event)) == event && column >= 0 &&
                    column < kColumns) [[likely]] {
                    const auto e = static_cast<std::size_t>(event);
                    slot[s.Result] = {K::Number,
                                      static_cast<double>(
                                          s.Code == 4504 ? g.RollEventCounts.At(
                                                               static_cast<std::size_t>(column), e)
                                                         : g.RollsSinceEvent.v[e])};
                    break;
                }
                [[fallthrough]];
            }
            case Op::Variable: {
                AutoBetToken v = slot[s.Left];
                const std::int32_t* m = link + s.First;
                const VariableModifiers modifiers{
                    {slot[m[0]].Value, slot[m[1]].Value, slot[m[2]].Value, slot[m[3]].Value}};
                AssignVariableWith(v.Kind, v.Value, modifiers);
                slot[s.Result] = v;
                if (code != 0) return false;
                break;
            }
            case Op::TableVariable:
                slot[s.Result] = {K::Number, TableVariableValue(g, s.Left, s.Code)};
                break;
            case Op::SeatBetRelate: {
                const double amount =
                    g.BetAmount
                        .At(static_cast<std::size_t>(s.Left), static_cast<std::size_t>(s.Code))
                        .ToDouble();
                slot[s.Result] = {K::Number, static_cast<double>(RelateValues(
                                                 amount, s.First, slot[s.Right].Value))};
                break;
            }
            case Op::TableVariableRelate:
                slot[s.Result] = {K::Number, static_cast<double>(
                                                 RelateValues(TableVariableValue(g, s.Left, s.Code),
                                                              s.First, slot[s.Right].Value))};
                break;
            case Op::StatisticFunction: {
                // Any value but a text is its own number, and reading it cannot fail.
                const AutoBetToken argument = slot[s.Right];
                double x = argument.Value;
                if (argument.Kind == K::String && !StatisticFunctionArgument(argument, x))
                    return false;
                slot[s.Left].Value = x;
                break;
            }
            case Op::SeatBet:
                // The seat (1 to 8) and the bet or check stack (1 to 199) were checked
                // when the plan was built.
                slot[s.Result] = {K::Number, g.BetAmount
                                                 .At(static_cast<std::size_t>(s.Left),
                                                     static_cast<std::size_t>(s.Code))
                                                 .ToDouble()};
                break;
            case Op::Arithmetic:
            case Op::Negate: {
                AutoBetToken left = slot[s.Left];
                if (s.What == Op::Negate) left.Value = 0;
                const AutoBetToken right = slot[s.Right];
                // Sums, differences and products of numbers that stay finite need no more;
                // anything else takes the full routine (which raises an overflow).
                if (const double sum = SimpleArithmetic(left, s.Code, right); std::isfinite(sum)) {
                    slot[s.Result] = {K::Number, sum};
                    break;
                }
                ComputeArithmetic(left.Kind, left.Value, s.Code, right.Kind, right.Value);
                slot[s.Result] = left;
                if (code != 0) return false;
                break;
            }
            case Op::Concatenate: {
                const AutoBetToken left = slot[s.Left], right = slot[s.Right];
                std::string text = ValueToText(left.Kind, left.Value);
                text += ValueToText(right.Kind, right.Value);
                slot[s.Result] = {K::String, static_cast<double>(AppendRunString(std::move(text)))};
                break;
            }
            case Op::Relate: {
                const AutoBetToken left = slot[s.Left], right = slot[s.Right];
                const std::int32_t truth =
                    left.Kind == K::Number && right.Kind == K::Number
                        ? RelateValues(left.Value, s.Code, right.Value)
                        : CompareValues(left.Kind, left.Value, s.Code, right.Kind, right.Value);
                slot[s.Result] = {K::Number, static_cast<double>(truth)};
                break;
            }
            case Op::RelateToList: {
                const AutoBetToken left = slot[s.Left];
                if (s.Literals != 0 && left.Kind == K::Number) {
                    slot[s.Result] = {K::Number,
                                      IsLiteralMember(left.Value, s.Literals) ? -1.0 : 0.0};
                    break;
                }
                const bool numbers = left.Kind == K::Number && IsRelational(s.Code);
                slot[s.Result] = overList(s, [&](const AutoBetToken& e) {
                    if (numbers && e.Kind == K::Number)
                        return RelateValues(left.Value, s.Code, e.Value);
                    return CompareValues(left.Kind, left.Value, s.Code, e.Kind, e.Value);
                });
                break;
            }
            case Op::List:
                slot[s.Result] = overList(s, [](const AutoBetToken& e) {
                    return CompareValues(e.Kind, e.Value, LogicCode::NotEqual, e.Kind, 0);
                });
                break;
            case Op::Not: {
                const AutoBetToken operand = slot[s.Right];
                slot[s.Result] = {K::Number,
                                  static_cast<double>(CompareValues(K::Number, 0, LogicCode::Not,
                                                                    operand.Kind, operand.Value))};
                break;
            }
            case Op::Logic: {
                const AutoBetToken left = slot[s.Left], right = slot[s.Right];
                const std::int32_t bits =
                    left.Kind == K::Number && right.Kind == K::Number
                        ? BitwiseNumbers(s.Code, left.Value, right.Value)
                        : ComputeLogic(left.Kind, left.Value, s.Code, right.Kind, right.Value);
                slot[s.Result] = {K::Number, static_cast<double>(bits)};
                break;
            }
            case Op::GroupDone:
                if (code != 0) return false;
                break;
        }
    }
    // The reduced statement into the work area, for the action.
    if (plan.Assigns || run.InCondition) return true;
    AutoBetCompileState& st = detail::CompileState();
    if (st.StatementTokens.size() <= static_cast<std::size_t>(plan.ResultCount))
        st.StatementTokens.resize(static_cast<std::size_t>(plan.ResultCount) + 100);
    AutoBetToken* tokens = st.StatementTokens.data();
    for (std::int32_t i = 0; i < plan.ResultCount; ++i)
        tokens[i + 1] = slot[link[plan.FirstResult + i]];
    st.StatementTokenCount = plan.ResultCount;
    return true;
}

void StatementPlans::SetActsOn(StatementPlan& plan) const {
    const auto token = [&](std::int32_t p) {
        return slots_[static_cast<std::size_t>(
            links_[static_cast<std::size_t>(plan.FirstResult + p - 1)])];
    };
    const auto whole = [](double value, std::int32_t low, std::int32_t high) {
        return value >= low && value <= high &&
               static_cast<double>(static_cast<std::int32_t>(value)) == value;
    };
    const std::int32_t count = plan.ResultCount;
    if (count < 1 || token(1).Kind != K::Action) return;
    const double action = token(1).Value;
    std::int32_t p = 2;
    double amount = 0;
    if (action == 481) {
        // The amount, "on", then the targets.
        if (count < 4 || token(2).Kind != K::Number || token(3).Kind != LogicCode::On) return;
        amount = token(2).Value;
        p = 4;
    } else if (action != 460) {
        return;
    }
    StatementPlan acts = plan;
    acts.ActsOn = 0;
    for (;;) {
        // A target: the bet or check stack, its seat by number, and its other qualifiers.
        if (p > count || acts.ActsOn >= StatementPlan::kMostActionTargets) return;
        const AutoBetToken target = token(p);
        if (target.Kind != K::VariableTarget || !whole(target.Value, 1, 199)) return;
        const std::int32_t qualifiers = SetVariableQualifierCount(target.Value);
        if (p + qualifiers > count || token(p + 1).Kind != K::Player ||
            !whole(token(p + 1).Value, 1, 8))
            return;
        for (std::int32_t q = 2; q <= qualifiers; ++q)
            if (!IsModifierKind(token(p + q).Kind)) return;
        acts.ActSeat[acts.ActsOn] = static_cast<std::int32_t>(token(p + 1).Value);
        acts.ActCode[acts.ActsOn] = static_cast<std::int32_t>(target.Value);
        acts.ActsOn += 1;
        p += qualifiers + 1;
        if (p > count) break;
        // More targets follow a comma.
        if (token(p).Kind != LogicCode::Comma) return;
        p += 1;
    }
    acts.ActAmount = amount;
    plan = acts;
}

void StatementPlans::Act(const StatementPlan& plan, AutoBetRunState& run) {
    std::int32_t& code = run.AutoBetErrorCode;
    std::int32_t failed = 0;
    for (std::int32_t i = 0; i < plan.ActsOn; ++i) {
        TakeActionSetSeatBet(plan.ActSeat[i], plan.ActCode[i], K::Number, plan.ActAmount);
        // A failing target does not stop the others; the last failure's code is the
        // statement's.
        if (code != 0) {
            failed = code;
            code = 0;
        }
    }
    if (failed != 0) code = failed;
}

void StatementPlans::Assign(const StatementPlan& plan) {
    const AutoBetToken* slot = slots_.data();
    const std::int32_t* result = links_.data() + plan.FirstResult;
    const AutoBetToken value = AssignedValue(plan);
    if (plan.BetSeat != 0)
        return TakeActionSetSeatBet(plan.BetSeat, plan.BetCode, value.Kind, value.Value);
    TakeActionSetVarWithSeat(slot[result[0]].Value, value.Kind, value.Value, slot[result[1]].Value);
}

}  // namespace kv::autobet
