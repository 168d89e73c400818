// One statement reduced in place: brackets innermost first, then fifteen passes of
// operator classes in the order of their precedence; then an action or assignment is
// carried out on each of its targets.
#include <cmath>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/statement_passes.h"
#include "rules/bet_operations.h"
#include "rules/working_bets.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

// Hands out a reference into the run state, so a code set by any routine called here is seen at
// once, and clearing it clears the run's own code.
std::int32_t& ErrorCode() { return AutoBetRun().AutoBetErrorCode; }
std::int32_t Count() { return detail::CompileState().StatementTokenCount; }

bool IsValue(const AutoBetToken& t) { return IsValueKind(t.Kind); }

// The statement work area of the run: each step computes its value in place.
class RunWork {
public:
    std::int32_t Count() const { return autobet::Count(); }
    AutoBetToken Token(std::int32_t p) const { return StatementToken(p); }
    void Delete(std::int32_t p, std::int32_t n) { DeleteStatementTokens(p, n); }
    bool Failed() const { return code_ != 0; }
    std::uint32_t Kinds() const { return AutoBetRun().StatementKinds; }
    // Rewrites the function's token in place and returns how many tokens after p it used up; the
    // walk deletes those. The function pass runs before the variable pass, so a function that
    // turns into a variable is still read.
    std::int32_t Function(std::int32_t p) {
        AutoBetToken& t = StatementTokenRef(p);
        std::int32_t at = p;
        return AssignFunction(t.Kind, t.Value, at);
    }
    std::int32_t Variable(std::int32_t p) {
        AutoBetToken& t = StatementTokenRef(p);
        return AssignVariable(t.Kind, t.Value, p);
    }
    // Only the left operand's token is overwritten; the operator and right operand stay until the
    // walk deletes two tokens at p. For 2 + 3 in positions 1 to 3, position 1 becomes 5 and
    // positions 2 and 3 go.
    void Arithmetic(std::int32_t p, std::int32_t op) {
        AutoBetToken& left = StatementTokenRef(p - 1);
        const AutoBetToken right = StatementToken(p + 1);
        ComputeArithmetic(left.Kind, left.Value, op, right.Kind, right.Value);
    }
    void Negate(std::int32_t p) {
        AutoBetToken& t = StatementTokenRef(p);
        const AutoBetToken operand = StatementToken(p + 1);
        // Clearing the operator's own value makes it the left operand, so minus 5 is worked out as
        // 0 - 5.
        t.Value = 0;
        ComputeArithmetic(t.Kind, t.Value, LogicCode::Minus, operand.Kind, operand.Value);
    }
    void Concatenate(std::int32_t p) {
        AutoBetToken& left = StatementTokenRef(p - 1);
        const AutoBetToken right = StatementToken(p + 1);
        std::string text = ValueToText(left.Kind, left.Value);
        text += ValueToText(right.Kind, right.Value);
        left = {K::String, static_cast<double>(AppendRunString(std::move(text)))};
    }
    void Relate(std::int32_t l, std::int32_t op, std::int32_t r) {
        const AutoBetToken left = StatementToken(l);
        const AutoBetToken right = StatementToken(r);
        StatementTokenRef(l) = {
            K::Number,
            static_cast<double>(CompareValues(left.Kind, left.Value, op, right.Kind, right.Value))};
    }
    void RelateToList(std::int32_t op, std::int32_t l, std::int32_t r) {
        StatementTokenRef(l) = {K::Number, static_cast<double>(CompareToList(op, l, r))};
    }
    void ListRelates(std::int32_t b, std::int32_t l, std::int32_t op, std::int32_t r) {
        const AutoBetToken right = StatementToken(r);
        const bool all = StatementToken(b).Value == 3;
        // Each start value is neutral for its operator: -1 has all bits set for the AND, 0 has
        // none for the OR. A list with no elements, or with all of them filtered out, therefore
        // gives -1 for all and 0 otherwise.
        std::int32_t result = all ? -1 : 0;
        std::int32_t qualifier = 0;
        AutoBetToken operand;
        for (std::int32_t i = b + 1; i < l; ++i) {
            const AutoBetToken t = StatementToken(i);
            // A relational token inside the list opens a filter on the elements that follow, until
            // another one replaces it. The extra step past its operand keeps that operand from
            // being taken for an element.
            if (IsRelational(t.Kind)) {
                qualifier = t.Kind;
                operand = StatementToken(++i);
                continue;
            }
            if (!IsValue(t)) continue;
            if (qualifier != 0 &&
                CompareValues(t.Kind, t.Value, qualifier, operand.Kind, operand.Value) == 0)
                continue;
            const std::int32_t c =
                right.Kind == K::List ? CompareToList(op, i, r)
                                      : CompareValues(t.Kind, t.Value, op, right.Kind, right.Value);
            result = all ? (result & c) : (result | c);
            // Truths are -1 and 0, so one 0 settles the all form and one -1 settles the other;
            // later elements can't change the result.
            if (all ? result == 0 : result == -1) break;
        }
        StatementTokenRef(b) = {K::Number, static_cast<double>(result)};
    }
    void List(std::int32_t p) {
        // The list is evaluated before its first token is overwritten, since that token still says
        // what kind of list it is.
        const std::int32_t result = EvaluateList(p);
        StatementTokenRef(p) = {K::Number, static_cast<double>(result)};
    }
    void Not(std::int32_t p) {
        const AutoBetToken operand = StatementToken(p + 1);
        StatementTokenRef(p) = {
            K::Number, static_cast<double>(CompareValues(K::Number, 0, LogicCode::Not, operand.Kind,
                                                         operand.Value))};
    }
    void Logic(std::int32_t p, std::int32_t op) {
        AutoBetToken& left = StatementTokenRef(p - 1);
        const AutoBetToken right = StatementToken(p + 1);
        // The kind changes only after the value is computed, because the computation needs the
        // operand's original kind.
        left.Value = ComputeLogic(left.Kind, left.Value, op, right.Kind, right.Value);
        left.Kind = K::Number;
    }
    // Nothing to do at run time: the walk tests Failed() itself right after each group. A
    // recording work area needs the call to place that test in its steps.
    void GroupDone() {}

private:
    // A reference, not a copy: Failed() must see errors raised by steps that run after this object
    // was built.
    const std::int32_t& code_ = ErrorCode();
};

}  // namespace

// Both bounds are exclusive, and e shrinks with each deletion so the caller can still find the
// end. With 2 + 3 in positions 1 to 3, s = 0 and e = 4 become one token and e = 2.
void EvaluateTokens(std::int32_t s, std::int32_t& e) {
    RunWork work;
    passes::ReduceTokens(work, s, e);
}

// Leaves the reduced statement in the work area from position 1 on, where PerformAction reads it.
// After a failure the tokens may be only partly reduced, so check the error code before using
// them.
void EvaluateStatement() {
    RunWork work;
    passes::ReduceStatement(work);
}

namespace {

// Applies the evaluated statement (its first token `first`) to the target at t, the
// token `target`; `code` is the run's error code.
void ApplyToTarget(std::int32_t& t, const AutoBetToken first, const AutoBetToken target,
                   std::int32_t& code) {
    const double targetCode = target.Value;
    // An assignment: the value has been reduced to the single last token, and it is the same for
    // every target.
    if (first.Kind == K::VariableTarget || first.Kind == K::List) {
        const AutoBetToken value = StatementToken(Count());
        TakeActionSetVar(targetCode, value.Kind, value.Value, true, t);
        return;
    }
    const AutoBetToken amount = StatementToken(2);
    const std::int32_t action = first.Kind == K::Action ? WholeNumber(first.Value) : 0;
    // Reads the target's present value into a separate token, so the target's code stays available
    // for the store that follows.
    const auto current = [&](AutoBetToken& out) {
        out = target;
        AssignVariable(out.Kind, out.Value, t);
    };
    GameState& g = gs();
    switch (action) {
        case 481:
            TakeActionSetVar(targetCode, amount.Kind, amount.Value, true, t);
            return;
        case 482:
        case 483: {
            AutoBetToken now;
            current(now);
            // A failed read must not reach the arithmetic, nor a failed computation the store; the
            // target then keeps its value.
            if (code != 0) return;
            ComputeArithmetic(now.Kind, now.Value,
                              action == 482 ? LogicCode::Multiply : LogicCode::Divide, amount.Kind,
                              amount.Value);
            if (code != 0) return;
            TakeActionSetVar(targetCode, amount.Kind, now.Value, true, t);
            return;
        }
        case 484:
            TakeActionSetVar(targetCode, amount.Kind, amount.Value, false, t);
            return;
        case 485: {
            // Minus the amount as a number (a text amount read as one, which may fail).
            const double number = NumericValue(amount.Kind, amount.Value);
            if (code != 0) return;
            TakeActionSetVar(targetCode, K::Number, -number, false, t);
            return;
        }
        // Rounds the target to a multiple of the amount: 487 to the nearest with halves going up,
        // 488 down, 489 up. For 12 and a unit of 5 the quotient is 2.4, giving 10, 10 and 15.
        case 487:
        case 488:
        case 489: {
            const double unit = NumericValue(amount.Kind, amount.Value);
            if (unit == 0) return;
            AutoBetToken now;
            current(now);
            const Money q = Money::FromDouble(now.Value / unit);
            // An exact multiple is left alone. Action 489 depends on this, as its floor plus 1
            // would turn 15 with a unit of 5 into 20.
            if (q.IsWhole()) return;
            const double whole =
                std::floor(q.ToDouble() + (action == 487 ? 0.5 : 0.0)) + (action == 489 ? 1 : 0);
            const Money rounded = Money::FromDouble(whole * unit);
            TakeActionSetVar(targetCode, amount.Kind, rounded.ToDouble(), true, t);
            return;
        }
        case 460:
            // Target codes from 800 up are reset with a text value, lower ones with the number 0.
            if (targetCode < 800)
                TakeActionSetVar(targetCode, K::Number, 0, true, t);
            else
                TakeActionSetVar(targetCode, K::String, 0, true, t);
            return;
        case 450: {
            const std::int32_t bet = WholeNumber(targetCode);
            // Only codes 31 to 36 are accepted; another code raises an error for this target, and
            // PerformAction still goes on to the next.
            if (bet >= 31 && bet <= 36) {
                BuyPlaceBet(g.AutoBettor, bet);
            } else {
                code = RunError::InappropriatePlace;
                ReportStatementError();
            }
            return;
        }
        case 451:
            CallBetOnOff(g.AutoBettor, WholeNumber(targetCode), 991);
            return;
        case 452:
            CallBetOnOff(g.AutoBettor, WholeNumber(targetCode), 992);
            return;
        case 453:
            RestoreBetWorking(g.AutoBettor, WholeNumber(targetCode));
            return;
        default: {
            // An action without an amount reads position 0, the empty token.
            TakeActionSetVar(targetCode, K::Empty, 0, true, t);
            return;
        }
    }
}

}  // namespace

// Expects a statement already reduced by EvaluateStatement. The first token decides where the
// targets lie; each one that passes the filter in force goes to ApplyToTarget.
void PerformAction() {
    std::int32_t& code = ErrorCode();
    const AutoBetToken first = StatementToken(1);
    std::int32_t t = 1;
    std::int32_t end = 0;  // targets lie before this position
    if (first.Kind == K::Action) {
        const double c = first.Value;
        if (c < 450 || c > 499) {
            TakeAction();
            return;
        }
        // Actions 481 to 489 carry an amount in position 2 and one more token before the targets,
        // which start at 4. The other actions in this range have targets straight after the
        // action.
        t = (c >= 481 && c <= 489) ? 4 : 2;
        end = Count() + 1;
    } else {
        t = first.Kind == K::List ? 2 : 1;
        // Leaves out the value and the token before it: with 5 tokens, end is 4 and the last
        // position looked at is 3.
        end = Count() - 1;
    }
    std::int32_t failed = 0;
    std::int32_t qualifier = 0, operandPos = 0;
    for (; t < end; ++t) {
        const AutoBetToken target = StatementToken(t);
        // A relational token sets a filter for the targets after it. Its operand is skipped here,
        // or it could be taken for a target itself.
        if (IsRelational(target.Kind)) {
            qualifier = target.Kind;
            operandPos = t + 1;
            ++t;
            continue;
        }
        bool apply = false;
        if (target.Kind == K::VariableTarget) {
            if (qualifier == 0) {
                apply = true;
            } else {
                // A variable target is filtered by its current value, read into a copy because
                // ApplyToTarget still needs the original token.
                AutoBetToken now = target;
                AssignVariable(now.Kind, now.Value, t);
                const AutoBetToken operand = StatementToken(operandPos);
                apply = CompareValues(now.Kind, now.Value, qualifier, operand.Kind,
                                      operand.Value) == -1;
            }
        } else if (IsValue(target)) {
            // A plain value is filtered by the value itself. Without a filter operandPos is 0,
            // which reads as an empty token and is never compared.
            const AutoBetToken operand = StatementToken(operandPos);
            apply = qualifier == 0 || CompareValues(target.Kind, target.Value, qualifier,
                                                    operand.Kind, operand.Value) == -1;
        }
        if (apply) ApplyToTarget(t, first, target, code);
        // A stop while a refused target was shown ends the run at once.
        if (AutoBetRun().EndedInStep) return;
        // A failing target does not stop the others (each starts with no code set); the
        // last failure's code is the statement's.
        if (code != 0) {
            failed = code;
            code = 0;
        }
    }
    if (failed != 0) code = failed;
}

}  // namespace kv::autobet
