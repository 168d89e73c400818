// The walk that reduces one statement in place: bracket groups innermost first, then
// fifteen passes of operator classes in the order of their precedence. Which token is
// reduced, and in which order, follows from the kinds of the tokens alone; what a step does
// with the values is the work area's. The run's work area computes the values; the
// statement plan's records the steps once so that the run can replay them without
// walking the tokens again.
//
// A work area W provides:
//   std::int32_t Count();  AutoBetToken Token(std::int32_t p);  (an empty token outside 1..Count)
//   void Delete(std::int32_t p, std::int32_t n);   (as DeleteStatementTokens)
//   bool Failed();  std::uint32_t Kinds();         (the error code is set; the statement's kinds)
//   std::int32_t Function(std::int32_t p);          the function at p; the tokens it used after p
//   std::int32_t Variable(std::int32_t p);          the variable at p; the modifiers after p
//   void Arithmetic(std::int32_t p, std::int32_t op);   p-1 op p+1 into p-1
//   void Negate(std::int32_t p);                    the minus at p of p+1, into p
//   void Concatenate(std::int32_t p);               p-1 & p+1 into p-1
//   void Relate(std::int32_t l, std::int32_t op, std::int32_t r);        into l
//   void RelateToList(std::int32_t op, std::int32_t l, std::int32_t r);  into l
//   void ListRelates(std::int32_t b, std::int32_t l, std::int32_t op, std::int32_t r);
//        the list from b to its end at l compared with r; into b
//   void List(std::int32_t p);                      a list standing by itself, into p
//   void Not(std::int32_t p);                       not p+1, into p
//   void Logic(std::int32_t p, std::int32_t op);    p-1 op p+1 into p-1
//   void GroupDone();                               a bracket group has been reduced
#pragma once

#include <cstdint>
#include <initializer_list>

#include "autobet/auto_bet_run.h"
#include "autobet/auto_bet_token.h"

namespace kv::autobet::passes {

namespace K = AutoBetTokenKind;

// The first token of kind Empty after position p (the end of a list), or 0.
template <typename W>
std::int32_t ListEnd(W& w, std::int32_t p) {
    for (std::int32_t z = p + 1; z <= w.Count(); ++z)
        if (w.Token(z).Kind == K::Empty) return z;
    return 0;
}

template <typename W>
bool HoldsTarget(W& w, std::int32_t from, std::int32_t to) {
    for (std::int32_t i = from; i <= to; ++i)
        if (w.Token(i).Kind == K::VariableTarget) return true;
    return false;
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

// Pass 10 at p; true when the pass stays at p (which a list on the left moves back).
template <typename W>
bool Compare(W& w, std::int32_t& p, std::int32_t& e) {
    const std::int32_t op = w.Token(p).Kind;
    const std::int32_t l = p - 1, r = p + 1;
    const std::int32_t left = w.Token(l).Kind;
    const std::int32_t right = w.Token(r).Kind;
    if (IsValueKind(left)) {
        if (IsValueKind(right)) {
            w.Relate(l, op, r);
            w.Delete(p, 2);
            e -= 2;
            return true;
        }
        if (right == K::List) {
            const std::int32_t z = ListEnd(w, r);
            if (z == 0) return false;
            w.RelateToList(op, l, r);
            w.Delete(l + 1, z - l);
            e -= z - l;
            return true;
        }
        return false;
    }
    if (left != K::Empty || l < 1) return false;
    std::int32_t b = l - 1;
    while (b >= 1 && w.Token(b).Kind != K::List) --b;
    if (b < 1 || HoldsTarget(w, b, l)) return false;
    w.ListRelates(b, l, op, r);
    std::int32_t z = r;
    if (right == K::List) {
        z = ListEnd(w, r);
        if (z == 0) z = r;
    }
    w.Delete(b + 1, z - b);
    e -= z - b;
    p = b + 1;
    return true;
}

// The fifteen passes over the tokens after s up to e (exclusive); e falls with every
// deletion.
template <typename W>
void ReduceTokens(W& w, std::int32_t s, std::int32_t& e) {
    const std::uint32_t kinds = w.Kinds();
    const auto holds = [kinds](std::uint32_t kind) { return (kinds & kind) != 0; };
    namespace S = StatementKind;
    // 1. Functions.
    if (holds(S::Function))
        Pass(s, e, 1, 2, [&](std::int32_t& p) {
            if (w.Failed()) return false;
            const std::int32_t kind = w.Token(p).Kind;
            if (kind != K::Function && kind != K::FunctionTarget) return false;
            const std::int32_t n = w.Function(p);
            if (w.Failed()) return false;
            const std::int32_t before = w.Count();
            w.Delete(p + 1, n);
            e -= before - w.Count();
            return false;
        });
    if (w.Failed()) return;
    // 2. Variables.
    if (holds(S::Variable))
        Pass(s, e, 1, 1, [&](std::int32_t& p) {
            if (w.Failed()) return false;
            if (w.Token(p).Kind != K::Variable) return false;
            const std::int32_t before = w.Count();
            const std::int32_t n = w.Variable(p);
            w.Delete(p + 1, n);
            e -= before - w.Count();
            return false;
        });
    if (w.Failed()) return;
    const auto binary = [&](std::int32_t p, std::int32_t op) {
        w.Arithmetic(p, op);
        w.Delete(p, 2);
        e -= 2;
    };
    // 3. Power.
    if (holds(S::Power))
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (w.Token(p).Kind != LogicCode::Power) return false;
            binary(p, LogicCode::Power);
            return true;
        });
    // 4. Negation.
    if (holds(S::Minus))
        Pass(s, e, 1, 2, [&](std::int32_t& p) {
            if (w.Token(p).Kind != LogicCode::Minus || IsValueKind(w.Token(p - 1).Kind))
                return false;
            w.Negate(p);
            w.Delete(p + 1, 1);
            e -= 1;
            return false;
        });
    // 5 to 8. Multiplication and division, integer division, modulo, addition and subtraction.
    const auto arithmeticPass = [&](std::int32_t op1, std::int32_t op2) {
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (w.Failed()) return false;
            const std::int32_t op = w.Token(p).Kind;
            if (op != op1 && op != op2) return false;
            binary(p, op);
            return !w.Failed();
        });
    };
    if (holds(S::MultiplyDivide)) arithmeticPass(LogicCode::Multiply, LogicCode::Divide);
    if (w.Failed()) return;
    if (holds(S::IntegerDivide)) arithmeticPass(LogicCode::IntegerDivide, LogicCode::IntegerDivide);
    if (w.Failed()) return;
    if (holds(S::Modulo)) arithmeticPass(LogicCode::Modulo, LogicCode::Modulo);
    if (w.Failed()) return;
    if (holds(S::Plus)) arithmeticPass(LogicCode::Plus, LogicCode::Minus);
    if (w.Failed()) return;
    // 9. Concatenation.
    if (holds(S::Concatenate))
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (w.Token(p).Kind != LogicCode::Concatenate) return false;
            w.Concatenate(p);
            w.Delete(p, 2);
            e -= 2;
            return true;
        });
    // 10. Comparison.
    if (holds(S::Relational))
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (!IsRelational(w.Token(p).Kind)) return false;
            return Compare(w, p, e);
        });
    // 11. Lists standing by themselves.
    if (holds(S::List))
        Pass(s, e, 1, 1, [&](std::int32_t& p) {
            if (w.Token(p).Kind != K::List) return false;
            const std::int32_t z = ListEnd(w, p);
            if (z == 0 || HoldsTarget(w, p + 1, z)) return false;
            w.List(p);
            w.Delete(p + 1, z - p);
            e -= z - p;
            return false;
        });
    // 12. NOT.
    if (holds(S::Not))
        Pass(s, e, 1, 2, [&](std::int32_t& p) {
            if (w.Token(p).Kind != LogicCode::Not) return false;
            w.Not(p);
            w.Delete(p + 1, 1);
            e -= 1;
            return true;
        });
    // 13 to 15. AND, OR, XOR.
    for (const std::int32_t op : {LogicCode::And, LogicCode::Or, LogicCode::Xor}) {
        if (!holds(StatementKindBit(op))) continue;
        Pass(s, e, 2, 2, [&](std::int32_t& p) {
            if (w.Token(p).Kind != op) return false;
            w.Logic(p, op);
            w.Delete(p, 2);
            e -= 2;
            return true;
        });
    }
}

// The whole statement: its bracket groups innermost first, then what remains.
template <typename W>
void ReduceStatement(W& w) {
    while ((w.Kinds() & StatementKind::Bracket) != 0) {
        std::int32_t o = 0, c = 0;
        for (std::int32_t p = 1; p <= w.Count(); ++p) {
            const std::int32_t kind = w.Token(p).Kind;
            if (kind == LogicCode::OpenBracket) o = p;
            if (kind == LogicCode::CloseBracket) {
                c = p;
                break;
            }
        }
        if (c == 0 || o == 0 || c < o) break;
        ReduceTokens(w, o, c);
        w.GroupDone();
        if (w.Failed()) return;
        w.Delete(c, 1);
        w.Delete(o, 1);
    }
    std::int32_t e = w.Count() + 1;
    ReduceTokens(w, 0, e);
}

}  // namespace kv::autobet::passes
