// Syntax check pass: every statement, copied into the work array, is checked for form and
// its expressions are reduced; the token list itself is not changed.
#include <cmath>

#include "autobet/compile_pass.h"
#include "autobet/expression_reduction.h"

namespace kv::autobet {

namespace {

namespace Kind = AutoBetTokenKind;
using K = std::int32_t;

// Run catches this and adds the statement's start and end, so the checks need only supply the
// message.
[[noreturn]] void Refuse(std::string message) { throw StatementFailure{std::move(message)}; }

const char* const kImproper = "Improper assignment or expression.";

// Reducing a statement moves its tail once per reduced element, so its work grows with the
// square of its length: some 2 seconds at this length on a desktop machine (the compiler's
// benchmark measures it). Longer statements (hundreds of groups such as "bets" or "css" in
// one statement) are refused instead of keeping the program busy.
constexpr std::int32_t kMaxStatementTokens = 200000;

// None means an IF, ELSEIF or THEN has passed with no condition since; Seen means a condition was
// reduced to one value. THEN refuses None, which catches an IF with nothing before its THEN.
enum class ConditionState { Unset, None, Seen };

// Copies each statement into the work array, then checks and reduces it there. Only the condition
// fields carry over from one statement to the next.
class Checker {
public:
    explicit Checker(CompileJob& job) : job_(job), st_(job.state), w_(job.state) {}

    void Run() {
        const std::vector<AutoBetToken>& tokens = st_.CompileTokens;
        // Element 0 stays idle, so this holds 200 tokens; longer statements grow it by 100 at a
        // time. It is not cleared between statements, so tokens past StatementTokenCount are
        // leftovers.
        st_.StatementTokens.assign(201, AutoBetToken{});
        SeparatorPlace start;
        SeparatorPlace end;
        std::int64_t i = 1;
        while (true) {
            std::int32_t count = 0;
            // No end test is needed here because the list closes with a separator.
            while (At(tokens, i).Kind < kSeparatorBase) {
                ++count;
                while (static_cast<std::int64_t>(st_.StatementTokens.size()) - 1 < count)
                    st_.StatementTokens.resize(st_.StatementTokens.size() + 100);
                st_.StatementTokens[static_cast<std::size_t>(count)] =
                    tokens[static_cast<std::size_t>(i)];
                ++i;
            }
            st_.StatementTokenCount = count;
            if (count > 0) {
                const AutoBetToken& separator = tokens[static_cast<std::size_t>(i)];
                end = {SeparatorLine(separator.Kind), WholeValue(std::nearbyint(separator.Value))};
                try {
                    // Tested inside the try so that the refusal is reported at this statement's
                    // place.
                    if (count > kMaxStatementTokens)
                        Refuse(
                            "This statement is too long to be checked.\r\rPlease split it into "
                            "shorter statements.");
                    CheckStatement();
                } catch (const StatementFailure& failure) {
                    FailPass(job_, failure.message, start.line, start.col, end.line, end.col);
                }
            }
            if (i >= UBound(tokens)) return;
            start = end;
            ++i;
        }
    }

private:
    void CheckStatement() {
        const AutoBetToken first = w_[1];
        const K kind = first.Kind;
        // IF, its condition and THEN are separate statements, so IF only announces that a
        // condition is due.
        if (kind == LogicCode::If || kind == LogicCode::ElseIf) {
            conditionExpected_ = true;
            conditionState_ = ConditionState::None;
            return;
        }
        if (kind == LogicCode::Then) {
            conditionExpected_ = false;
            if (conditionState_ == ConditionState::None)
                Refuse("Missing expression between IF and THEN.");
            conditionState_ = ConditionState::None;
            return;
        }
        if (kind == Kind::Label) return;
        if (kind == LogicCode::Goto) {
            if (w_.Count() == 2 && w_.IsValue(2)) return;
            Refuse(
                "Unable to resolve elements.\r\rThe GoTo command must be followed by the name of a "
                "single label. For example:\r\r      GoTo \"Make bets\"");
        }
        // Has to follow the IF, THEN and GOTO tests, whose codes also lie in this range. The other
        // control codes and the seat marker are not reduced.
        if ((kind >= 1 && kind <= 19) || kind == Kind::SeatMarker) return;

        ReduceBrackets();
        std::int64_t c = w_.Count() + 1;
        // The bounds lie just outside the range, as the two brackets do for a group, so the whole
        // statement runs from 0 to count + 1.
        ReduceRange(w_, job_.context, 0, c);

        if (conditionExpected_) {
            // A condition must come down to a single token that is a value; leftovers mean that
            // some operator or operand found no partner.
            if (w_.Count() != 1) Refuse("Unable to resolve expression.");
            if (!w_.IsValue(1)) Refuse("Result not true or false.");
            conditionState_ = ConditionState::Seen;
            return;
        }
        if (w_.KindAt(1) == Kind::Action)
            CheckAction();
        else
            TargetCheck();
    }

    void ReduceBrackets() {
        std::int64_t open = 0;
        for (std::int64_t j = 1; j <= w_.Count(); ++j) {
            const K kind = w_.KindAt(j);
            // The latest opening bracket wins, so the first closing bracket met ends an innermost
            // group. In 2 * (3 + (4 - 1)) the inner group becomes 3 first, then the scan restarts
            // and reduces (3 + 3).
            if (kind == LogicCode::OpenBracket) open = j;
            if (kind == LogicCode::CloseBracket && open > 0) {
                std::int64_t close = j;
                ReduceRange(w_, job_.context, open, close);
                // The closing bracket goes first; deleting the opening one first would shift it.
                // Setting j to 0 makes the loop restart at 1, as the positions have moved.
                w_.Delete(close, 1);
                w_.Delete(open, 1);
                open = 0;
                j = 0;
            }
        }
    }

    // The action code decides the form: 100 to 199 stand alone, 200 to 299 take one argument (213
    // may go without), and 450 to 499 name targets. Arguments are already reduced, so an
    // expression counts as one token.
    void CheckAction() {
        const double a = w_[1].Value;
        const std::int64_t count = w_.Count();
        if (a >= 100 && a < 200) {
            if (count > 1) Refuse("Unable to resolve elements.");
        } else if (a >= 200 && a < 300) {
            if (count == 1) {
                if (a != 213) Refuse("Missing argument.");
                return;
            }
            if (count > 2) Refuse("Unable to resolve elements.");
            const K operand = w_.KindAt(2);
            if (a == 212 || a == 213 || a == 220 || a == 221) {
                if (operand != Kind::String) Refuse("Improper argument.");
            } else if (a == 210 || a == 211 || a == 223 || a == 225 || a == 226 || a == 230) {
                if (!IsValueKind(operand)) Refuse("Improper argument.");
            }
        } else if (a == 300) {
            int targets = 0;
            for (std::int64_t p = 2; p <= count; ++p) {
                if (w_.KindAt(p) == Kind::Action) Refuse("Unable to resolve elements.");
                // Counted by kind because each variable brings its modifier tokens along, so the
                // token count says nothing about the number of variables.
                if (w_.KindAt(p) == Kind::VariableTarget) ++targets;
            }
            if (targets != 2)
                Refuse(
                    "Missing or improper arguments.\rThe swap command only works with two "
                    "variables at a time.");
        } else if (a == 310) {
            CheckPlayback();
        } else if (a >= 450 && a < 500) {
            TargetCheck();
        }
    }

    bool IsFromRoll(std::int64_t p) {
        return w_.KindAt(p) == Kind::String && w_[p].Value == AutoBetStringValue::FromRoll;
    }

    void CheckPlayback() {
        // The count includes the action itself. The accepted forms are the action alone, with a
        // string, with the from-roll mark and a value, or with a string, the mark and a value.
        switch (w_.Count()) {
            case 1:
                return;
            case 2:
                if (w_.KindAt(2) != Kind::String) Refuse("Improper argument.");
                return;
            case 3:
                if (!IsFromRoll(2)) Refuse(std::string("Improper argument.") + kCR);
                if (!w_.IsValue(3)) Refuse("Improper argument.");
                return;
            case 4:
                if (w_.KindAt(2) != Kind::String || !IsFromRoll(3)) Refuse("Improper argument.");
                if (!w_.IsValue(4)) Refuse("Improper argument.");
                return;
            default:
                Refuse("Unable to resolve elements.");
        }
    }

    // The first token's value picks one of three layouts: action, value, "on", targets (481 to
    // 489); action, targets (the rest of 450 to 499); or targets, "=", value. The loop then walks
    // the target range alone.
    void TargetCheck() {
        const std::int64_t count = w_.Count();
        const double shape = w_[1].Value;
        const bool action = w_.KindAt(1) == Kind::Action;
        std::int64_t from = 0;
        std::int64_t to = count;
        std::int64_t valueAt = 0;
        if (shape >= 481 && shape <= 489) {
            if (count < 4) Refuse(kImproper);
            const K word = w_.KindAt(3);
            if (!(word == LogicCode::On || (shape == 485 && word == LogicCode::From)))
                Refuse(kImproper);
            from = 4;
            valueAt = 2;
        } else if ((shape >= 450 && shape <= 480) || (shape >= 490 && shape <= 499)) {
            from = 2;
        } else {
            if (count < 3 || w_.KindAt(count - 1) != LogicCode::Equal) Refuse(kImproper);
            from = 1;
            to = count - 2;
            valueAt = count;
        }
        // Zero means that the layout holds no value.
        if (valueAt > 0 && !w_.IsValue(valueAt)) Refuse(kImproper);
        // Zero for a plain assignment, so the rules for actions 450 to 453 cannot apply to it.
        const double actionCode = action ? shape : 0;
        const std::string placeMessage =
            std::string(kImproper) +
            "\r\rEnter only names (and optional qualifiers)\rof Place bets to buy. For example:\r\r"
            "Buy the Place bet on Place10\rBuy the Place bet on Place4, Place(cs1)\rBuy the Place "
            "bet on > 10, Place bets";
        for (std::int64_t p = from; p <= to; ++p) {
            const K kind = w_.KindAt(p);
            if (kind == Kind::List) {
                if (w_[p].Value == 2)
                    Refuse(
                        "Improper use of list.\r\rLists defined by the keyword \"Any\"\rcannot be "
                        "used "
                        "to set or modify variables.");
            } else if (IsRelational(kind)) {
                // A comparison such as "> 10" may stand as a target only at the start of an item
                // or after a list word, and its value is skipped along with it.
                const K before = w_.KindAt(p - 1);
                if (!(p == from || before == LogicCode::Comma || before == Kind::List))
                    Refuse(kImproper);
                if (p + 1 > count || !w_.IsValue(p + 1)) Refuse(kImproper);
                ++p;
            } else if (kind == Kind::VariableTarget) {
                const double v = w_[p].Value;
                if (actionCode == 450 && !(v >= 31 && v <= 36)) Refuse(placeMessage);
                if (actionCode >= 451 && actionCode <= 453 && !(v >= 1 && v <= 93))
                    Refuse(kImproper);
                // Skips the variable's modifiers, which would be refused as targets. With variable
                // 100 at 1, its one modifier at 2, "=" at 3 and a value at 4, the range ends at 2
                // and p moves from 1 to 2.
                p += ModifierCount(v);
            } else if (kind == LogicCode::Comma || kind == Kind::Empty) {
            } else {
                Refuse(actionCode == 450 ? placeMessage : std::string(kImproper));
            }
        }
    }

    CompileJob& job_;
    AutoBetCompileState& st_;
    StatementWork w_;
    // Kept between statements, since a condition is checked after its IF and before its THEN.
    bool conditionExpected_ = false;
    ConditionState conditionState_ = ConditionState::Unset;
};

}  // namespace

void CompileCheck(CompileJob& job) {
    try {
        Checker(job).Run();
    } catch (const StatementFailure& failure) {
        // Serves a failure raised outside the check of a single statement, where no place is
        // known.
        FailPassAtLine(job, failure.message, 1);
    }
}

}  // namespace kv::autobet
