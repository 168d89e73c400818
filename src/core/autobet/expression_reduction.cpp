/*
 * Checks an expression by folding it, pass by pass, until each well-formed part has become a
 * single token. ReduceRange puts a Reducer on the shared work copy, and Run takes the passes in a
 * fixed order: calls and variables, then operators from arithmetic to XOR, and last the arguments
 * of a function standing before the range. Nothing is calculated: a folded token tells later
 * passes its kind, while the value left in it is no result. The passes share the bounds o_ and c_,
 * which lie just outside the range, and c_ falls with each deletion. The first broken rule throws.
 */
#include "autobet/expression_reduction.h"

#include "autobet/script_line_spacing.h"

namespace kv::autobet {

namespace {

namespace Kind = AutoBetTokenKind;
using K = std::int32_t;

// Broken statement rules leave through here with the text to show; Raise is used for token
// positions outside the work copy.
[[noreturn]] void Refuse(std::string message) { throw StatementFailure{std::move(message)}; }

const char* const kQualifierFormat =
    "Acceptable qualifier format:\r    =, <>, <, >, <=, or >= followed by an expression.\r\r"
    "For example:\r    > 5\r    = cs1 + 4";

class Reducer {
public:
    // c is held by reference, so the caller's variable follows the deletions. o can be a plain
    // copy because deletions happen only behind it.
    Reducer(StatementWork& work, const CompilerContext& context, std::int64_t o, std::int64_t& c)
        : w_(work), context_(context), o_(o), c_(c) {}

    // The order carries the precedence. Functions may produce Variable tokens, so Variables comes
    // next; UnaryMinus must run before Arithmetic, or the minus in "2 * -3" would be taken for a
    // misplaced operator. FunctionArguments counts tokens, so it needs each argument already
    // folded to one.
    void Run() {
        Functions();
        Variables();
        UnaryMinus();
        Arithmetic();
        Concatenation();
        ListItems();
        Relational();
        RemainingLists();
        Not();
        Logical(LogicCode::And, "AND");
        Logical(LogicCode::Or, "OR");
        Logical(LogicCode::Xor, "XOR");
        FunctionArguments();
    }

private:
    // Keeps c_ on the same closing token after a deletion. Passes must use this and not w_.Delete
    // directly, or their loops would run past the end of the range.
    void Delete(std::int64_t p, std::int64_t k) {
        w_.Delete(p, k);
        c_ -= k;
    }

    // Replaces a function token and its argument tokens by one token of the result's kind.
    // Arguments are not checked here; that is done by FunctionArguments when their own range is
    // reduced.
    void Functions() {
        for (std::int64_t p = o_ + 1; p <= c_ - 2; ++p) {
            AutoBetToken& t = w_[p];
            if (t.Kind != Kind::Function && t.Kind != Kind::FunctionTarget) continue;
            const bool target = t.Kind == Kind::FunctionTarget;
            const double f = t.Value;
            const K variable = target ? Kind::VariableTarget : Kind::Variable;
            std::int64_t swallow = 1;
            AutoBetToken result{Kind::Number, f};
            // These take a list of any length, so the deletion runs up to and including the next
            // empty token. With the function at 3 and the empty token at 8, swallow is 5 and
            // tokens 4 to 8 go.
            if (f >= 126 && f <= 133) {
                swallow = 0;
                for (std::int64_t q = p + 1;; ++q) {
                    if (q > w_.Count()) Raise(ErrorNumber::SubscriptOutOfRange);
                    ++swallow;
                    if (w_.KindAt(q) == Kind::Empty) break;
                }
                result.Kind = (f >= 132) ? Kind::String : Kind::Number;
            } else if (f == 203 || f == 139) {
                // Three arguments and the two commas between them; the branches with 3 hold two
                // arguments and one comma.
                swallow = 5;
            } else if (f == 137) {
                swallow = 3;
            } else if (f == 21) {
                result = {variable, 100};
            } else if (f == 22) {
                // Nothing is deleted here. What follows stays for Variables, which removes as many
                // tokens as ModifierCount gives for the new code.
                swallow = 0;
                result = {Kind::Variable, 1280};
            } else if (f >= 25 && f <= 34) {
                // The code is shifted into another range of variable codes: 25 becomes 4501 and 34
                // becomes 4510.
                result = {Kind::Variable, f + 4476};
            } else if (f >= 40 && f <= 45) {
                result = {Kind::Variable, f + 2560};
            } else if (f == 46 || f == 47) {
                result = {Kind::Variable, f + 4560};
            } else if (f == 800) {
                result = {variable, 800};
            } else if (f >= 801 && f <= 804) {
                swallow = 3;
                result = target ? AutoBetToken{variable, f} : AutoBetToken{Kind::String, f};
            } else if (f == 805 || f == 806 || f == 809) {
                swallow = 5;
                result = target ? AutoBetToken{variable, f} : AutoBetToken{Kind::String, f};
            } else if (f >= 807 && f <= 999) {
                // Code 809 also lies in this range but takes five tokens, so its branch has to
                // come before this one.
                result = target ? AutoBetToken{variable, f} : AutoBetToken{Kind::String, f};
            } else if (f == 50) {
                result = {Kind::Player, f};
            } else if (f == 6) {
                // The Place function names a Place bet whose number only the run knows: it
                // stands for a Place bet here, so that "buy the place bet on Place(cs1)" is
                // taken like Place4 (code 6 itself is the bet Lay 10).
                result = {variable, 31};
            } else if (f < 100) {
                // Must stay behind the branches for single codes below 100, such as 6, 21 and 50,
                // because it would match them too.
                result = {variable, f};
            }
            if (p + swallow > w_.Count()) Raise(ErrorNumber::SubscriptOutOfRange);
            w_[p] = result;
            Delete(p + 1, swallow);
        }
    }

    // Turns each variable that is read into a Number or String token and drops its modifiers. Bets
    // the table does not offer are refused first, for targets as well.
    void Variables() {
        for (std::int64_t p = o_ + 1; p <= c_ - 1; ++p) {
            AutoBetToken& t = w_[p];
            if (t.Kind != Kind::Variable && t.Kind != Kind::VariableTarget) continue;
            const double v = t.Value;
            // Each bet code depends on one setting. Code 90 lies inside 84 to 92 but follows
            // UseMidwayBet alone, hence its exclusion from the third test.
            const bool offered = !((v == 50 || v == 51) && !context_.UseBig68) &&
                                 !(v == 90 && !context_.UseMidwayBet) &&
                                 !(v >= 84 && v <= 92 && v != 90 && !context_.UseSpecialPropBets) &&
                                 !(v == 93 && !context_.UseFireBet);
            if (!offered)
                Refuse("Table not configured for " +
                       (context_.BetName ? context_.BetName(static_cast<int>(v)) : std::string()) +
                       " bets.\r\rCheck 'Bets' tab on Configuration screen.");
            // A target keeps its kind and its modifiers; ListItems, Relational and RemainingLists
            // recognise it later and leave it in place.
            if (t.Kind == Kind::VariableTarget) continue;
            const std::int64_t modifiers = ModifierCount(v);
            if (p + modifiers > w_.Count()) Raise(ErrorNumber::SubscriptOutOfRange);
            w_[p] = {v >= 800 && v <= 999 ? Kind::String : Kind::Number, v};
            Delete(p + 1, modifiers);
        }
    }

    // Folds a minus and its operand into one number when no Number stands before it. In "3 - 5"
    // the minus follows a Number and is left to Arithmetic; in "3 * - 5" it becomes "3 * 0", which
    // has the right shape.
    void UnaryMinus() {
        for (std::int64_t p = o_ + 1; p <= c_ - 2; ++p) {
            if (w_.KindAt(p) == LogicCode::Minus && w_.KindAt(p - 1) != Kind::Number &&
                w_.IsValue(p + 1)) {
                w_[p] = {Kind::Number, 0};
                Delete(p + 1, 1);
            }
        }
    }

    // Folds operand, operator and operand into the left operand. Since only the shape matters, all
    // arithmetic operators are taken in one sweep from left to right, without precedence among
    // them.
    void Arithmetic() {
        for (std::int64_t p = o_ + 1; p <= c_ - 1;) {
            const K kind = w_.KindAt(p);
            if (kind < LogicCode::Power || kind > LogicCode::Minus) {
                ++p;
                continue;
            }
            if (p == c_ - 1 || w_.KindAt(p - 1) > 0 || w_.KindAt(p + 1) > 0)
                Refuse("Improper use of arithmetic operator.");
            if (!w_.IsValue(p - 1) || !w_.IsValue(p + 1))
                Refuse("Unable to perform requested math.");
            // p is not advanced: the next operator of a chain has just moved to p. "1 + 2 * 3"
            // becomes "1 * 3" and then "1", with p the same throughout.
            Delete(p, 2);
        }
    }

    // The scan starts at o_ + 2 and stops at c_ - 2, so both neighbours lie inside the range. The
    // left operand becomes a String even when both sides were numbers.
    void Concatenation() {
        for (std::int64_t p = o_ + 2; p <= c_ - 2;) {
            if (w_.KindAt(p) != LogicCode::Concatenate) {
                ++p;
                continue;
            }
            if (!w_.IsValue(p - 1) || !w_.IsValue(p + 1)) Refuse("Unable to concatenate elements.");
            w_[p - 1].Kind = Kind::String;
            Delete(p, 2);
        }
    }

    // The position of the empty token that ends the list at position list (the count plus
    // one when there is none).
    std::int64_t ListEnd(std::int64_t list) {
        // Stops at the first empty token without counting inner lists. ListItems refuses a list
        // inside a list, so later passes can rely on this.
        std::int64_t q = list + 1;
        while (q <= w_.Count() && w_.KindAt(q) != Kind::Empty) ++q;
        return q;
    }

    bool FollowsListOrComma(std::int64_t p) {
        const K before = w_.KindAt(p - 1);
        return before == Kind::List || before == LogicCode::Comma;
    }

    // Checks the items while the lists are still whole; Relational and RemainingLists then delete
    // them without looking at their contents. An item is a value, a relational operator with a
    // value, or a target with its modifiers, and it must come first or after a comma.
    void ListItems() {
        for (std::int64_t list = o_ + 1; list <= c_ - 1; ++list) {
            if (w_.KindAt(list) != Kind::List) continue;
            const std::int64_t end = ListEnd(list);
            for (std::int64_t p = list + 1; p < end; ++p) {
                const K kind = w_.KindAt(p);
                if (IsRelational(kind)) {
                    if (!FollowsListOrComma(p) || p + 1 >= end || !w_.IsValue(p + 1))
                        Refuse(std::string("Improper qualifier in list.\r\r") + kQualifierFormat);
                    // Steps over the operand, which follows an operator and so would fail the
                    // comma test as an item of its own.
                    ++p;
                } else if (IsValueKind(kind)) {
                    if (!FollowsListOrComma(p)) Refuse("Inappropriate expression in list.");
                } else if (kind == Kind::VariableTarget) {
                    if (!FollowsListOrComma(p)) Refuse("Inappropriate expression in list.");
                    p += ModifierCount(w_[p].Value);
                } else if (kind != LogicCode::Comma) {
                    Refuse("Inappropriate expression in list.");
                }
            }
        }
    }

    bool ListHoldsTarget(std::int64_t list, std::int64_t end) {
        for (std::int64_t q = list + 1; q < end; ++q)
            if (w_.KindAt(q) == Kind::VariableTarget) return true;
        return false;
    }

    // Folds comparisons whose sides are values or whole lists into one Number. An operator that
    // opens the range, or follows a comma or the start of a list, is a qualifier and stays; so
    // does one behind a target.
    void Relational() {
        for (std::int64_t p = o_ + 1; p <= c_ - 1;) {
            if (!IsRelational(w_.KindAt(p))) {
                ++p;
                continue;
            }
            const std::int64_t left = p - 1;
            const std::int64_t right = p + 1;
            if (left == o_) {
                ++p;
                continue;
            }
            if (right >= c_) Refuse(std::string("Improper use of relational operator") + kCR);
            const K leftKind = w_.KindAt(left);
            const K rightKind = w_.KindAt(right);
            if (IsValueKind(leftKind)) {
                if (IsValueKind(rightKind)) {
                    w_[left].Kind = Kind::Number;
                    Delete(p, 2);
                    continue;
                }
                if (rightKind == Kind::List) {
                    w_[left].Kind = Kind::Number;
                    // Removes the operator and the whole right list. With p at 5 and the list's
                    // empty token at 9, k is 5 and tokens 5 to 9 go. If that empty token is
                    // absent, ListEnd gives the count plus one and Delete raises.
                    Delete(p, ListEnd(right) - p + 1);
                    continue;
                }
                ++p;
                continue;
            }
            if (leftKind == Kind::Empty) {
                // Walks back from the list's closing empty token to its List token. Each further
                // empty token met closes another list, whose start must be passed first; depth
                // counts these.
                std::int64_t list = left - 1;
                for (int depth = 0; list > o_; --list) {
                    const K kind = w_.KindAt(list);
                    if (kind == Kind::Empty) ++depth;
                    if (kind == Kind::List && depth-- == 0) break;
                }
                if (list <= o_ || ListHoldsTarget(list, left)) {
                    ++p;
                    continue;
                }
                if (rightKind == Kind::List) {
                    w_[list].Kind = Kind::Number;
                    // The left list, the operator and the right list shrink to the token at list.
                    // The scan goes on right behind it, since the old p now lies beyond tokens not
                    // yet seen.
                    Delete(list + 1, ListEnd(right) - list);
                    p = list + 1;
                    continue;
                }
                if (IsValueKind(rightKind)) {
                    w_[list].Kind = Kind::Number;
                    // With the list at 3, the operator at 7 and the value at 8, five tokens go, 4
                    // to 8.
                    Delete(list + 1, right - list);
                    p = list + 1;
                    continue;
                }
                ++p;
                continue;
            }
            if (IsModifierKind(leftKind)) {
                // Goes back over the modifiers to the token they belong to. Behind a target the
                // operator stays in place; behind anything else it is refused.
                std::int64_t q = left;
                while (q > o_ && IsModifierKind(w_.KindAt(q))) --q;
                if (w_.KindAt(q) == Kind::VariableTarget) {
                    ++p;
                    continue;
                }
                Refuse(std::string("Improper use of relational operator") + kCR);
            }
            ++p;
        }
    }

    // Folds the lists that no comparison consumed. One holding a target stays whole, as its tokens
    // are still needed to tell where it is.
    void RemainingLists() {
        for (std::int64_t p = o_ + 1; p <= c_ - 1; ++p) {
            if (w_.KindAt(p) != Kind::List) continue;
            const std::int64_t end = ListEnd(p);
            if (ListHoldsTarget(p, end)) continue;
            w_[p].Kind = Kind::Number;
            // Without a closing empty token, end is the count plus one; the bound then makes the
            // deletion stop at the last token.
            Delete(p + 1, std::min(end, w_.Count()) - p);
        }
    }

    // Runs after the comparisons, so that in "NOT a = b" the operand is the folded comparison and
    // not a alone.
    void Not() {
        for (std::int64_t p = o_ + 1; p <= c_ - 2;) {
            if (w_.KindAt(p) != LogicCode::Not) {
                ++p;
                continue;
            }
            if (!w_.IsValue(p + 1))
                Refuse(std::string("Improper argument for NOT operation.") + kCR);
            w_[p].Kind = Kind::Number;
            Delete(p + 1, 1);
        }
    }

    // One call handles one operator, so the order of the calls in Run makes AND bind before OR and
    // OR before XOR. The left operand stays as the result, and p stays put for the next operator
    // of a chain.
    void Logical(K op, const char* word) {
        const std::string quoted = std::string("\"") + word + "\"";
        for (std::int64_t p = o_ + 1; p <= c_ - 1;) {
            if (w_.KindAt(p) != op) {
                ++p;
                continue;
            }
            // The edge tests come first, because otherwise the tokens at o_ and c_, outside the
            // range, would be taken for operands.
            if (p == o_ + 1) Refuse("Missing expression before logical " + quoted);
            if (p == c_ - 1) Refuse("Missing expression after logical " + quoted);
            if (!w_.IsValue(p - 1))
                Refuse("Missing or inappropriate expression before logical " + quoted);
            if (!w_.IsValue(p + 1))
                Refuse("Missing or inappropriate expression after logical " + quoted);
            Delete(p, 2);
        }
    }

    // Applies when the token just before o_ is a function; the range is then its argument list.
    // Must run last, when every complete argument is one token.
    void FunctionArguments() {
        // The function would stand at o_ - 1, and statement tokens start at 1.
        if (o_ < 2) return;
        const AutoBetToken function = w_[o_ - 1];
        if (function.Kind != Kind::Function && function.Kind != Kind::FunctionTarget) return;
        const double f = function.Value;
        const std::string name = FunctionDisplayName(WholeValue(f));
        if (f >= 126 && f <= 133) {
            // The loop ends at the empty token and not at c_, so brackets met on the way are let
            // through. The number of items is free, hence the return before the count is tested.
            for (std::int64_t p = o_ + 1; p <= w_.Count() && w_.KindAt(p) != Kind::Empty; ++p) {
                const K kind = w_.KindAt(p);
                const bool first = p == o_ + 1;
                if (IsRelational(kind)) {
                    if (!first && w_.KindAt(p - 1) != LogicCode::Comma)
                        Refuse("Missing or improper qualifier in " + name +
                               " function.\r\rExpected qualifier format:\r>, <, or = followed by "
                               "number "
                               "or non-string variable\r" +
                               kQualifierFormat);
                    if (!w_.IsValue(p + 1))
                        Refuse("Missing or improper qualifier in " + name + " function.\r\r" +
                               kQualifierFormat);
                    ++p;
                } else if (IsValueKind(kind)) {
                    if (!first && w_.KindAt(p - 1) != LogicCode::Comma)
                        Refuse("Improper expression in " + name + " function.");
                } else if (kind != LogicCode::OpenBracket && kind != LogicCode::CloseBracket &&
                           kind != LogicCode::Comma) {
                    Refuse("Improper expression in " + name + " function.");
                }
            }
            return;
        }
        // The counts include commas and match what Functions swallows. With o_ at 4 and c_ at 10,
        // have is 5, which fits three arguments.
        std::int64_t wanted = 1;
        if (f == 203 || f == 805 || f == 806 || f == 809 || f == 139)
            wanted = 5;
        else if ((f >= 801 && f <= 804) || f == 137)
            wanted = 3;
        const std::int64_t have = c_ - o_ - 1;
        if (have < wanted) Refuse("Missing expression in " + name + " function.");
        if (have > wanted) Refuse("Too many expressions in " + name + " function.");
        bool shaped = true;
        for (std::int64_t k = 0; k < wanted; ++k) {
            const std::int64_t p = o_ + 1 + k;
            // Odd offsets must hold commas and even ones values, as in "a , b , c" with offsets 0
            // to 4.
            if (k % 2 == 1) {
                shaped = shaped && w_.KindAt(p) == LogicCode::Comma;
            } else if (wanted == 1 && f >= 25 && f <= 47 && w_.KindAt(p) == Kind::StatQualifier) {
                // For codes 25 to 47 a single StatQualifier may take the place of the value, but
                // only with 0, 14 or 15.
                const double y = w_[p].Value;
                shaped = shaped && (y == 0 || y == 14 || y == 15);
            } else {
                shaped = shaped && w_.IsValue(p);
            }
        }
        if (!shaped) Refuse("Inappropriate expression in " + name + " function.");
    }

    StatementWork& w_;
    const CompilerContext& context_;
    const std::int64_t o_;
    std::int64_t& c_;
};

}  // namespace

void StatementWork::Delete(std::int64_t p, std::int64_t k) {
    // Callers pass 0 for a function or variable with nothing to drop, so this is a normal case.
    if (k <= 0) return;
    std::int32_t& count = state_.StatementTokenCount;
    if (p < 1 || p + k - 1 > count) Raise(ErrorNumber::SubscriptOutOfRange);
    auto& tokens = state_.StatementTokens;
    // Copies upward from p, so a token is read before it is overwritten. With 10 tokens, p 4 and k
    // 3, tokens 7 to 10 move to 4 to 7 and the count becomes 7; the array keeps its size.
    for (std::int64_t i = p; i + k <= count; ++i)
        tokens[static_cast<std::size_t>(i)] = tokens[static_cast<std::size_t>(i + k)];
    count -= static_cast<std::int32_t>(k);
}

// On return c is the new position of the token that closed the range. After a throw the work copy
// stays partly folded, so it cannot be used as the original statement.
void ReduceRange(StatementWork& work, const CompilerContext& context, std::int64_t o,
                 std::int64_t& c) {
    Reducer(work, context, o, c).Run();
}

}  // namespace kv::autobet
