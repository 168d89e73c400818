// One statement reduced in place: brackets innermost first, then fifteen passes of
// operator classes in the order of their precedence; then an action or assignment is
// carried out on each of its targets.
#include <cmath>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "rules/bet_operations.h"
#include "rules/working_bets.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

std::int32_t& ErrorCode() { return AutoBetRun().AutoBetErrorCode; }
std::int32_t Count() { return detail::CompileState().StatementTokenCount; }

bool IsValue(const AutoBetToken& t) { return IsValueKind(t.Kind); }

// A binary operator at p: the result replaces the left operand, the operator and the right
// operand are deleted.
template <typename F>
void Binary(std::int32_t p, std::int32_t& e, F&& apply) {
    AutoBetToken& left = StatementTokenRef(p - 1);
    const AutoBetToken right = StatementToken(p + 1);
    apply(left, right);
    DeleteStatementTokens(p, 2);
    e -= 2;
}

void Arithmetic(std::int32_t p, std::int32_t& e, std::int32_t op) {
    Binary(p, e, [op](AutoBetToken& left, const AutoBetToken& right) {
        ComputeArithmetic(left.Kind, left.Value, op, right.Kind, right.Value);
    });
}

void Logic(std::int32_t p, std::int32_t& e, std::int32_t op) {
    Binary(p, e, [op](AutoBetToken& left, const AutoBetToken& right) {
        left.Value = ComputeLogic(left.Kind, left.Value, op, right.Kind, right.Value);
        left.Kind = K::Number;
    });
}

// The first token of kind Empty after position p (the end of a list), or 0.
std::int32_t ListEnd(std::int32_t p) {
    for (std::int32_t z = p + 1; z <= Count(); ++z)
        if (StatementToken(z).Kind == K::Empty) return z;
    return 0;
}

bool HoldsTarget(std::int32_t from, std::int32_t to) {
    for (std::int32_t i = from; i <= to; ++i)
        if (StatementToken(i).Kind == K::VariableTarget) return true;
    return false;
}

// Pass 10 at p; true when the pass stays at p (which a list on the left moves back).
bool Compare(std::int32_t& p, std::int32_t& e) {
    const std::int32_t op = StatementToken(p).Kind;
    const std::int32_t l = p - 1, r = p + 1;
    const AutoBetToken left = StatementToken(l);
    const AutoBetToken right = StatementToken(r);
    if (IsValue(left)) {
        if (IsValue(right)) {
            StatementTokenRef(l) = {K::Number, static_cast<double>(CompareValues(left.Kind, left.Value, op,
                                                                                 right.Kind, right.Value))};
            DeleteStatementTokens(p, 2);
            e -= 2;
            return true;
        }
        if (right.Kind == K::List) {
            const std::int32_t z = ListEnd(r);
            if (z == 0) return false;
            StatementTokenRef(l) = {K::Number, static_cast<double>(CompareToList(op, l, r))};
            DeleteStatementTokens(l + 1, z - l);
            e -= z - l;
            return true;
        }
        return false;
    }
    if (left.Kind != K::Empty || l < 1) return false;
    std::int32_t b = l - 1;
    while (b >= 1 && StatementToken(b).Kind != K::List) --b;
    if (b < 1 || HoldsTarget(b, l)) return false;
    const bool all = StatementToken(b).Value == 3;
    std::int32_t result = all ? -1 : 0;
    std::int32_t qualifier = 0;
    AutoBetToken operand;
    for (std::int32_t i = b + 1; i < l; ++i) {
        const AutoBetToken t = StatementToken(i);
        if (IsRelational(t.Kind)) {
            qualifier = t.Kind;
            operand = StatementToken(++i);
            continue;
        }
        if (!IsValue(t)) continue;
        if (qualifier != 0 && CompareValues(t.Kind, t.Value, qualifier, operand.Kind, operand.Value) == 0)
            continue;
        const std::int32_t c = right.Kind == K::List ? CompareToList(op, i, r)
                                                     : CompareValues(t.Kind, t.Value, op, right.Kind, right.Value);
        result = all ? (result & c) : (result | c);
        if (all ? result == 0 : result == -1) break;
    }
    std::int32_t z = r;
    if (right.Kind == K::List) {
        z = ListEnd(r);
        if (z == 0) z = r;
    }
    StatementTokenRef(b) = {K::Number, static_cast<double>(result)};
    DeleteStatementTokens(b + 1, z - b);
    e -= z - b;
    p = b + 1;
    return true;
}

// Runs one pass: `reduce` at each p from s + first to e - last returns whether it
// reduced something and the pass stays at p.
template <typename F>
void Pass(std::int32_t s, std::int32_t& e, std::int32_t first, std::int32_t last, F&& reduce) {
    std::int32_t p = s + first;
    while (p <= e - last) {
        if (!reduce(p)) ++p;
    }
}

}  // namespace

void EvaluateTokens(std::int32_t s, std::int32_t& e) {
    std::int32_t& code = ErrorCode();
    const std::uint32_t kinds = AutoBetRun().StatementKinds;
    const auto holds = [kinds](std::uint32_t kind) { return (kinds & kind) != 0; };
    namespace S = StatementKind;
    // 1. Functions.
    if (holds(S::Function)) Pass(s, e, 1, 2, [&](std::int32_t& p) {
        if (code != 0) return false;
        AutoBetToken& t = StatementTokenRef(p);
        if (t.Kind != K::Function && t.Kind != K::FunctionTarget) return false;
        std::int32_t at = p;
        const std::int32_t n = AssignFunction(t.Kind, t.Value, at);
        if (code != 0) return false;
        const std::int32_t before = Count();
        DeleteStatementTokens(p + 1, n);
        e -= before - Count();
        return false;
    });
    if (code != 0) return;
    // 2. Variables.
    if (holds(S::Variable)) Pass(s, e, 1, 1, [&](std::int32_t& p) {
        if (code != 0) return false;
        AutoBetToken& t = StatementTokenRef(p);
        if (t.Kind != K::Variable) return false;
        const std::int32_t before = Count();
        const std::int32_t n = AssignVariable(t.Kind, t.Value, p);
        DeleteStatementTokens(p + 1, n);
        e -= before - Count();
        return false;
    });
    if (code != 0) return;
    // 3. Power.
    if (holds(S::Power)) Pass(s, e, 2, 2, [&](std::int32_t& p) {
        if (StatementToken(p).Kind != LogicCode::Power) return false;
        Arithmetic(p, e, LogicCode::Power);
        return true;
    });
    // 4. Negation.
    if (holds(S::Minus)) Pass(s, e, 1, 2, [&](std::int32_t& p) {
        if (StatementToken(p).Kind != LogicCode::Minus || IsValue(StatementToken(p - 1))) return false;
        AutoBetToken& t = StatementTokenRef(p);
        const AutoBetToken operand = StatementToken(p + 1);
        t.Value = 0;
        ComputeArithmetic(t.Kind, t.Value, LogicCode::Minus, operand.Kind, operand.Value);
        DeleteStatementTokens(p + 1, 1);
        e -= 1;
        return false;
    });
    // 5 to 8. Multiplication and division, integer division, modulo, addition and subtraction.
    const auto arithmeticPass = [&](std::int32_t op1, std::int32_t op2) {
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (code != 0) return false;
            const std::int32_t op = StatementToken(p).Kind;
            if (op != op1 && op != op2) return false;
            Arithmetic(p, e, op);
            return code == 0;
        });
    };
    if (holds(S::MultiplyDivide)) arithmeticPass(LogicCode::Multiply, LogicCode::Divide);
    if (code != 0) return;
    if (holds(S::IntegerDivide)) arithmeticPass(LogicCode::IntegerDivide, LogicCode::IntegerDivide);
    if (code != 0) return;
    if (holds(S::Modulo)) arithmeticPass(LogicCode::Modulo, LogicCode::Modulo);
    if (code != 0) return;
    if (holds(S::Plus)) arithmeticPass(LogicCode::Plus, LogicCode::Minus);
    if (code != 0) return;
    // 9. Concatenation.
    if (holds(S::Concatenate)) Pass(s, e, 2, 2, [&](std::int32_t& p) {
        if (StatementToken(p).Kind != LogicCode::Concatenate) return false;
        Binary(p, e, [](AutoBetToken& left, const AutoBetToken& right) {
            std::string text = ValueToText(left.Kind, left.Value);
            text += ValueToText(right.Kind, right.Value);
            left = {K::String, static_cast<double>(AppendRunString(std::move(text)))};
        });
        return true;
    });
    // 10. Comparison.
    if (holds(S::Relational)) Pass(s, e, 2, 2, [&](std::int32_t& p) {
        if (!IsRelational(StatementToken(p).Kind)) return false;
        return Compare(p, e);
    });
    // 11. Lists standing by themselves.
    if (holds(S::List)) Pass(s, e, 1, 1, [&](std::int32_t& p) {
        if (StatementToken(p).Kind != K::List) return false;
        const std::int32_t z = ListEnd(p);
        if (z == 0 || HoldsTarget(p + 1, z)) return false;
        const std::int32_t result = EvaluateList(p);
        StatementTokenRef(p) = {K::Number, static_cast<double>(result)};
        DeleteStatementTokens(p + 1, z - p);
        e -= z - p;
        return false;
    });
    // 12. NOT.
    if (holds(S::Not)) Pass(s, e, 1, 2, [&](std::int32_t& p) {
        if (StatementToken(p).Kind != LogicCode::Not) return false;
        const AutoBetToken operand = StatementToken(p + 1);
        StatementTokenRef(p) = {K::Number, static_cast<double>(CompareValues(K::Number, 0, LogicCode::Not,
                                                                             operand.Kind, operand.Value))};
        DeleteStatementTokens(p + 1, 1);
        e -= 1;
        return true;
    });
    // 13 to 15. AND, OR, XOR.
    for (const std::int32_t op : {LogicCode::And, LogicCode::Or, LogicCode::Xor}) {
        if (!holds(StatementKindBit(op))) continue;
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (StatementToken(p).Kind != op) return false;
            Logic(p, e, op);
            return true;
        });
    }
}

void EvaluateStatement() {
    std::int32_t& code = ErrorCode();
    AutoBetCompileState& st = detail::CompileState();
    // Brackets, innermost first.
    while ((AutoBetRun().StatementKinds & StatementKind::Bracket) != 0) {
        std::int32_t o = 0, c = 0;
        for (std::int32_t p = 1; p <= st.StatementTokenCount; ++p) {
            const std::int32_t kind = st.StatementTokens[static_cast<std::size_t>(p)].Kind;
            if (kind == LogicCode::OpenBracket) o = p;
            if (kind == LogicCode::CloseBracket) {
                c = p;
                break;
            }
        }
        if (c == 0 || o == 0 || c < o) break;
        EvaluateTokens(o, c);
        if (code != 0) return;
        DeleteStatementTokens(c, 1);
        DeleteStatementTokens(o, 1);
    }
    std::int32_t e = st.StatementTokenCount + 1;
    EvaluateTokens(0, e);
}

namespace {

// Applies the evaluated statement to the target at t.
void ApplyToTarget(std::int32_t& t) {
    std::int32_t& code = ErrorCode();
    const AutoBetToken first = StatementToken(1);
    const AutoBetToken target = StatementToken(t);
    const AutoBetToken amount = StatementToken(2);
    const double targetCode = target.Value;
    if (first.Kind == K::VariableTarget || first.Kind == K::List) {
        const AutoBetToken value = StatementToken(Count());
        TakeActionSetVar(targetCode, value.Kind, value.Value, true, t);
        return;
    }
    const std::int32_t action = first.Kind == K::Action ? WholeNumber(first.Value) : 0;
    const auto current = [&](AutoBetToken& out) {
        out = target;
        AssignVariable(out.Kind, out.Value, t);
    };
    GameState& g = gs();
    switch (action) {
        case 481: TakeActionSetVar(targetCode, amount.Kind, amount.Value, true, t); return;
        case 482:
        case 483: {
            AutoBetToken now;
            current(now);
            if (code != 0) return;
            ComputeArithmetic(now.Kind, now.Value, action == 482 ? LogicCode::Multiply : LogicCode::Divide,
                              amount.Kind, amount.Value);
            if (code != 0) return;
            TakeActionSetVar(targetCode, amount.Kind, now.Value, true, t);
            return;
        }
        case 484: TakeActionSetVar(targetCode, amount.Kind, amount.Value, false, t); return;
        case 485: TakeActionSetVar(targetCode, amount.Kind, -NumericValue(amount.Kind, amount.Value), false, t); return;
        case 487:
        case 488:
        case 489: {
            const double unit = NumericValue(amount.Kind, amount.Value);
            if (unit == 0) return;
            AutoBetToken now;
            current(now);
            const Money q = Money::FromDouble(now.Value / unit);
            if (q.IsWhole()) return;
            const double whole = std::floor(q.ToDouble() + (action == 487 ? 0.5 : 0.0)) + (action == 489 ? 1 : 0);
            const Money rounded = Money::FromDouble(whole * unit);
            TakeActionSetVar(targetCode, amount.Kind, rounded.ToDouble(), true, t);
            return;
        }
        case 460:
            if (targetCode < 800) TakeActionSetVar(targetCode, K::Number, 0, true, t);
            else TakeActionSetVar(targetCode, K::String, 0, true, t);
            return;
        case 450: {
            const std::int32_t bet = WholeNumber(targetCode);
            if (bet >= 31 && bet <= 36) {
                BuyPlaceBet(g.AutoBettor, bet);
            } else {
                code = RunError::InappropriatePlace;
                ReportStatementError();
            }
            return;
        }
        case 451: CallBetOnOff(g.AutoBettor, WholeNumber(targetCode), 991); return;
        case 452: CallBetOnOff(g.AutoBettor, WholeNumber(targetCode), 992); return;
        case 453: RestoreBetWorking(g.AutoBettor, WholeNumber(targetCode)); return;
        default: {
            // An action without an amount reads position 0, the empty token.
            TakeActionSetVar(targetCode, K::Empty, 0, true, t);
            return;
        }
    }
}

}  // namespace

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
        t = (c >= 481 && c <= 489) ? 4 : 2;
        end = Count() + 1;
    } else {
        t = first.Kind == K::List ? 2 : 1;
        end = Count() - 1;
    }
    std::int32_t failed = 0;
    std::int32_t qualifier = 0, operandPos = 0;
    for (; t < end; ++t) {
        const AutoBetToken target = StatementToken(t);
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
                AutoBetToken now = target;
                AssignVariable(now.Kind, now.Value, t);
                const AutoBetToken operand = StatementToken(operandPos);
                apply = CompareValues(now.Kind, now.Value, qualifier, operand.Kind, operand.Value) == -1;
            }
        } else if (IsValue(target)) {
            const AutoBetToken operand = StatementToken(operandPos);
            apply = qualifier == 0 ||
                    CompareValues(target.Kind, target.Value, qualifier, operand.Kind, operand.Value) == -1;
        }
        if (apply) ApplyToTarget(t);
        // A failing target does not stop the others; its code is the statement's.
        if (code != 0) {
            if (failed == 0) failed = code;
            code = 0;
        }
    }
    if (failed != 0) code = failed;
}

}  // namespace kv::autobet
