// Action conversion pass: the references a statement writes to become assignment targets,
// and targets that cannot be written are refused.
#include "autobet/compile_pass.h"
#include "autobet/script_line_spacing.h"

namespace kv::autobet {

namespace {

namespace Kind = AutoBetTokenKind;

// Lists the writable codes outside 1 to 93; those are bets, whose qualifiers decide. A code
// missing here is refused as read-only.
bool IsWritableVariable(double v) {
    return (v >= 100 && v <= 199) || v == 603 || v == 5655 || v == 5691 || v == 670 || v == 671 ||
           v == 5672 || (v >= 700 && v <= 704) || (v >= 800 && v <= 999) || v == 1300 ||
           v == 1301 || (v >= 5612 && v <= 5617) || v == 5006 || v == 5603;
}

// Index of the token after the bracketed group that opens at index open.
std::int64_t AfterBrackets(const std::vector<AutoBetToken>& tokens, std::int64_t open) {
    // Nested groups are counted, so a group at 5 to 8 gives 9 whatever it holds. Running out of
    // tokens before the count returns to zero raises an error.
    int count = 0;
    for (std::int64_t i = open; i <= UBound(tokens); ++i) {
        const std::int32_t kind = tokens[static_cast<std::size_t>(i)].Kind;
        if (kind == LogicCode::OpenBracket) ++count;
        if (kind == LogicCode::CloseBracket) --count;
        if (count == 0) return i + 1;
    }
    Raise(ErrorNumber::SubscriptOutOfRange);
}

}  // namespace

// One walk from left to right, in which the flags tell whether a reference stands where it is
// written to or merely read. Only token kinds change; values and positions stay.
void CompileConvertToAction(CompileJob& job) {
    std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    std::int32_t& line = job.state.CompileLine;
    // Not reset at separators, because IF, the condition and THEN are separate statements.
    bool outsideCondition = true;
    // Set once the rest of the statement is only read, as after "=".
    bool restIsValue = false;
    bool seekObject = false;
    // Set once the current item has its target; a comma clears it for the next item.
    bool done = false;
    int depth = 0;
    for (std::int64_t i = 1; i <= UBound(tokens); ++i) {
        AutoBetToken& t = tokens[static_cast<std::size_t>(i)];
        const std::int32_t kind = t.Kind;
        if (IsSeparator(kind)) {
            line = SeparatorLine(kind);
            restIsValue = seekObject = done = false;
            depth = 0;  // brackets never carry over into the next statement
            continue;
        }
        // For actions 481 to 489, passes over the amount up to "on", "thru" or "from", so
        // variables in it remain reads. It comes before the other tests so that nothing in the
        // amount sets a flag.
        if (seekObject) {
            if (kind >= LogicCode::On && kind <= LogicCode::From) seekObject = false;
            continue;
        }
        // Only an "=" outside brackets ends the targets; one inside belongs to the bracketed
        // group.
        if (kind == LogicCode::Equal && depth == 0) {
            restIsValue = true;
            continue;
        }
        // Comes before the skip below, so a label after "=" in a condition is still caught.
        if (kind == Kind::Label && !outsideCondition)
            FailPassAtLine(job,
                           "Improper placement of label.\rLabels cannot appear within condition "
                           "statements (between If and Then).",
                           line);
        if (kind == Kind::List || restIsValue) continue;
        if (kind == LogicCode::If || kind == LogicCode::ElseIf) {
            outsideCondition = false;
            continue;
        }
        if (kind == LogicCode::Then) {
            outsideCondition = true;
            continue;
        }
        if (kind == Kind::Action) {
            // Actions 450 to 480 and 300 set no flag, so the references right after them can
            // become targets.
            if (t.Value >= 481 && t.Value <= 489)
                seekObject = true;
            else if (!(t.Value >= 450 && t.Value <= 480) && t.Value != 300)
                restIsValue = true;
            continue;
        }
        if (kind >= 1 && kind <= 19) continue;
        if (kind == LogicCode::OpenBracket) {
            ++depth;
            continue;
        }
        if (kind == LogicCode::CloseBracket) {
            --depth;
            continue;
        }
        // References in a condition are only read. THEN must be handled above this line, or the
        // condition would never end.
        if (!outsideCondition) continue;
        if (kind == LogicCode::Comma) {
            done = false;
            continue;
        }
        if (IsRelational(kind)) {
            done = true;
            continue;
        }
        if (done) continue;
        if (kind == Kind::Function) {
            done = true;
            if (t.Value >= 100 && t.Value != 800)
                FailPassAtLine(job,
                               FunctionDisplayName(WholeValue(t.Value)) +
                                   " is a read-only function and cannot be assigned a value.",
                               line);
            t.Kind = Kind::FunctionTarget;
            // Lands on the closing bracket, and the loop steps past it. The arguments are thereby
            // skipped and remain reads: with brackets at 4 to 7, i becomes 7 and the walk goes on
            // at 8.
            i = AfterBrackets(tokens, i + 1) - 1;
            continue;
        }
        if (kind == Kind::Variable) {
            done = true;
            const double v = t.Value;
            if (v >= 1 && v <= 93) {
                std::int64_t at = i + 1;
                // The player is either one token or a token followed by a bracketed group. With
                // the bet at 10 and a plain player at 11, the period is at 12; with a group at 12
                // to 14 it is at 15.
                at = At(tokens, at).Kind == Kind::Player ? at + 1 : AfterBrackets(tokens, at + 1);
                const double period = At(tokens, at).Value;
                const double wager = At(tokens, at + 1).Value;
                const double stat = At(tokens, at + 2).Value;
                // The three qualifiers follow in fixed order: period, wager, statistic. All must
                // point at a current amount before the bet can be written.
                if (period != 1 && period != 3)
                    FailPassAtLine(job,
                                   "Unable to set the value of a bet that is not in the current "
                                   "hand or session.",
                                   line);
                if (wager != 0 && wager != 1)
                    FailPassAtLine(job, "Only able to set the value of current wagers.", line);
                if (stat != 34)
                    FailPassAtLine(job, "Only able to set the current $ value of a bet.", line);
                // The qualifiers stay behind the target; done makes the walk pass over them.
                tokens[static_cast<std::size_t>(i)].Kind = Kind::VariableTarget;
            } else if (IsWritableVariable(v)) {
                t.Kind = Kind::VariableTarget;
            } else {
                FailPassAtLine(job,
                               VariableDisplayName(WholeValue(v), job.context.BetName) +
                                   " is a read-only variable and cannot be assigned a value.",
                               line);
            }
        }
    }
}

}  // namespace kv::autobet
