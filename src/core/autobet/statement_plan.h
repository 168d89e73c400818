// Statement plans: each statement of the program walked once, its reduction kept as a
// short list of steps over numbered slots, so that the run after each roll computes the
// statement's values without copying, scanning and shifting its tokens again.
//
// A plan replays exactly what the token walk does (the same routines on the same values in
// the same order, stopping where the walk stops on an error) and leaves the same reduced
// statement in the work area for the action that follows. A statement that holds what a
// plan does not replay (a function, a list with a condition in it, a list on the left of a
// comparison) keeps the token walk. The plans are kept for one program: when the program
// was written since they were built, it is compared with the one they were built for, and
// the plans start afresh when it changed.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "autobet/auto_bet_token.h"
#include "autobet/program_tokens.h"

namespace kv::autobet {

struct AutoBetRunState;

// The sum, difference or product of two numbers, as the full routine computes it; not a
// number for any other operation.
inline double PlainArithmetic(double left, std::int32_t op, double right) {
    switch (op) {
        case LogicCode::Plus:
            return left + right;
        case LogicCode::Minus:
            return left - right;
        case LogicCode::Multiply:
            return left * right;
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

// Whether a number equals one of the whole numbers from 0 to 31 whose bits `literals` holds
// (a fraction, a NaN or any other number equals none of them).
inline bool IsLiteralMember(double value, std::uint32_t literals) {
    return value >= 0 && value <= 31 &&
           static_cast<double>(static_cast<std::int32_t>(value)) == value &&
           ((literals >> static_cast<std::int32_t>(value)) & 1u) != 0;
}

struct StatementPlan {
    enum class Way : std::uint8_t {
        Tokens,   // copy the tokens into the work area and walk them
        Control,  // copy the tokens into the work area for the control statement
        Steps,    // replay the recorded steps
    };
    std::int32_t Begin = 0;   // the statement's first token
    std::int32_t End = 0;     // the separator that ends it, or the program's size
    std::uint32_t Kinds = 0;  // StatementKindBit of every token
    Way How = Way::Tokens;
    // A Steps plan whose reduced statement sets one variable (a literal target, its
    // qualifiers, the operator and the value): as an action it goes straight to Assign.
    bool Assigns = false;
    std::int32_t AssignedSlot = -1;  // and the slot of the value it sets
    // One that sets a bet or check stack (BetCode 1 to 199) of a seat named by its number
    // (BetSeat 1 to 8); 0 for any other.
    std::int32_t BetSeat = 0, BetCode = 0;
    // One of no step that sets the name of a check stack (NameCode 0 to 99) of a seat named
    // by its number (NameSeat 1 to 8) to a text of the program (NameText, its index in the
    // program's strings); 0 for any other.
    std::int32_t NameSeat = 0, NameCode = 0, NameText = 0;
    // A set that the statement loop may make at once from the plan where nothing on the way
    // can call out or fail (quiet_sets.h): a check stack set by a bet or check stack with a
    // literal number (SetsBetByLiteral, BetCode 100 to 199), or a check stack's name.
    enum class AtOnce : std::uint8_t { No, CheckStack, CheckStackName };
    AtOnce SetAtOnce = AtOnce::No;
    std::int32_t FirstStep = 0, StepCount = 0;
    std::int32_t FirstResult = 0, ResultCount = 0;  // slots of the reduced statement
    std::int32_t ResultSlot = -1;  // the slot of the reduced statement's first token
    // A Control plan: the kind of its first token; for a jump (Then, Else, ElseIf, Goto,
    // Gosub, Loop, Exit Do) the token it lands on in the program the plan was built for
    // (-1 when that lies outside the program) and whether that token is an ElseIf.
    std::int32_t ControlKind = 0;
    std::int32_t JumpTarget = -1;
    bool LandsOnElseIf = false;
    bool LandsBeforeEmpty = false;  // and whether a separator follows it (an empty statement)
    // A Then: whether an If begins the statement after it (the statement a true condition
    // goes on with), and the statement after its landing (past the empty statement there).
    bool EndsBeforeIf = false, LandsBeforeIf = false;
    // What a Control plan does while the run shows no steps, when that needs no more than
    // the plan: No (the full routine), If, Then, Mark (End If, Do, a label: nothing), Jump
    // (Else, ElseIf, Goto, Loop, Exit Do), Gosub (a jump that keeps where the run stands),
    // Return or Seat (the seat marker of a whole number, MarkedSeat).
    enum class Quietly : std::uint8_t { No, If, Then, Mark, Jump, Gosub, Return, Seat };
    Quietly Quiet = Quietly::No;
    std::int32_t MarkedSeat = 0;
    // A Steps plan of one step that reads a seat's bet or a plain table variable, and
    // relates it to a literal number (AloneOp, AloneLiteral) or not: the step's values, so
    // that a condition of that step alone is worked out without the step loop.
    // TableVariableMember: a plain table variable compared for equality with any of a list
    // of literal whole numbers from 0 to 31 (AloneMembers), as `dice total = any(4, 5, 6)`.
    // RollEventCountRelate, RollsSinceEventRelate: a plan of three steps, a statistic
    // function of a literal event that a count of a roll event or the rolls since it
    // (RollEventCount) reads in a column known when the plan was built, related to a
    // literal number, as `# rolls(7) > 10`: AloneSeat holds the column, AloneCode the event.
    enum class Single : std::uint8_t {
        No,
        SeatBetRelate,
        TableVariableRelate,
        TableVariable,
        TableVariableMember,
        RollEventCountRelate,
        RollsSinceEventRelate
    };
    Single Alone = Single::No;
    // AloneSeat: the bet's seat, or the table variable's field (TableVariableField).
    std::int32_t AloneSeat = 0, AloneCode = 0, AloneOp = 0;
    double AloneLiteral = 0;
    std::uint32_t AloneMembers = 0;
    // A Steps plan of three steps: two reads such as the one above, each a whole number (a
    // truth, or a table variable read from its field), joined by And, Or or Xor
    // (PairLogic), as `passline > 0 and passlineodds = 0`: the Alone values are the first
    // operand's read, these the second's, and the condition is worked out without the
    // step loop too. PairWith is No for any other plan.
    Single PairWith = Single::No;
    std::int32_t PairSeat = 0, PairCode = 0, PairOp = 0, PairLogic = 0;
    double PairLiteral = 0;
    // A Steps plan followed straight away by a Mark (End If, Do, a label): where that
    // Mark ends; 0 when something else follows.
    std::int32_t MarkAfterEnd = 0;
    // An If (or a Then that lands on an ElseIf) followed by a condition that a plan
    // replays and then by a Then: the numbers of those two plans (-1 for any other
    // statement), so that they run together.
    std::int32_t ConditionPlan = -1, ThenPlan = -1;
    const StatementPlan* ConditionAt = nullptr;  // and those plans themselves
    const StatementPlan* ThenAt = nullptr;
    // A plan that sets a bet or check stack of a seat (BetSeat) to a bet or check stack of
    // a seat (ReadSeat, ReadCode) plus, minus or times (ReadOp) a literal number
    // (ReadLiteral), as `cs1 = cs1 + 1`: the value is worked out without the step loop,
    // into ValueSlot, the reduced statement's last token.
    bool SetsBetByLiteral = false;
    std::int32_t ReadSeat = 0, ReadCode = 0, ReadOp = 0, ValueSlot = -1;
    double ReadLiteral = 0;
    // A plan that sets a bet or check stack of a seat (BetSeat) to sums, differences and
    // products of bets or check stacks of seats named by number and literal numbers, as
    // `cs4 = cs1 * 2 + cs2 - cs3`: its steps are worked out as numbers, without the step
    // loop's checks.
    bool SumsSeatBets = false;
    // A plan of no step whose action puts a literal number on (`bet 10 on passline`) or
    // clears (`clear place6, place8`) bets or check stacks of seats named by their numbers,
    // and nothing else: the ActsOn targets (at most kMostActionTargets), each a seat
    // (ActSeat, 1 to 8) and a bet or check stack (ActCode, 1 to 199), set to ActAmount.
    static constexpr std::int32_t kMostActionTargets = 4;
    std::int32_t ActsOn = 0;
    std::int32_t ActSeat[kMostActionTargets] = {}, ActCode[kMostActionTargets] = {};
    double ActAmount = 0;
};

class StatementPlans {
public:
    // Keeps the plans when `program` is the one they were built for, and drops them when not.
    void Prepare(const std::vector<AutoBetToken>& program);
    // The same for the interpreter's program, compared only when it was written since.
    void Prepare(const ProgramTokens& program) {
        if (program.Writes() == writes_ && writesKnown_) [[likely]]
            return;
        Prepare(program.Tokens());
        writes_ = program.Writes();
        writesKnown_ = true;
    }
    // The plan of the statement that begins at `begin` (1 to the program's size - 1) of the
    // prepared program, built on first use.
    const StatementPlan& At(const std::vector<AutoBetToken>& program, std::int32_t begin) {
        if (index_.size() != program.size()) Prepare(program);
        return AtPrepared(program, begin);
    }
    // The same when `program` is the one Prepare was last given, unchanged since.
    const StatementPlan& AtPrepared(const std::vector<AutoBetToken>& program, std::int32_t begin) {
        const std::int32_t number = index_[static_cast<std::size_t>(begin)];
        if (number >= 0) return plans_[static_cast<std::size_t>(number)];
        return Build(program, begin);
    }
    // The plan of each first token (null: none built yet): valid until a plan is built or
    // the plans are prepared.
    const StatementPlan* const* PlanAtData() const { return at_.data(); }
    // Replays a Steps plan. True: the reduced statement stands in the work area. False: a
    // step failed and left its code in run.AutoBetErrorCode (`run` is AutoBetRun()).
    // The reduced statement is left in the work area for an action that does not Assign;
    // a condition's result is read with FirstResult.
    bool Evaluate(const StatementPlan& plan, AutoBetRunState& run);
    // The reduced statement's first token of a plan of one step (`Alone`), as that step
    // leaves it.
    void SetAloneResult(const StatementPlan& plan, double value) {
        slots_[static_cast<std::size_t>(plan.ResultSlot)] = {AutoBetTokenKind::Number, value};
    }
    // The value an evaluated plan that SetsBetByLiteral assigns, as its steps leave it.
    void SetAssignedValue(const StatementPlan& plan, double value) {
        slots_[static_cast<std::size_t>(plan.ValueSlot)] = {AutoBetTokenKind::Number, value};
    }
    // The first token of the reduced statement of the plan last evaluated.
    AutoBetToken FirstResult(const StatementPlan& plan) const {
        if (plan.ResultSlot < 0) return AutoBetToken{};
        return slots_[static_cast<std::size_t>(plan.ResultSlot)];
    }
    // The action of an evaluated plan that Assigns, as PerformAction takes it.
    void Assign(const StatementPlan& plan);
    // The action of a plan that ActsOn targets, as PerformAction takes it from the reduced
    // statement: every target set, the first failure's code left in run.AutoBetErrorCode.
    static void Act(const StatementPlan& plan, AutoBetRunState& run);
    // The steps of a plan that SumsSeatBets, as Evaluate replays them. False when a value
    // does not stay finite: Evaluate then replays the plan again, and raises the overflow.
    bool EvaluateSums(const StatementPlan& plan);
    // The value an evaluated plan that Assigns sets.
    AutoBetToken AssignedValue(const StatementPlan& plan) const {
        return slots_[static_cast<std::size_t>(plan.AssignedSlot)];
    }
    void Clear();

    // What a step does; the slots it reads and writes are in `Step`.
    enum class Op : std::uint8_t {
        Variable,  // any variable, looked up by its code and modifiers
        // The same for the count of a roll event (Code 4504) or the rolls since it (4505),
        // with the seat word (in Literals) and the period (Right) literal numbers, and the
        // set of events none or the totals
        RollEventCount,
        // a plain table variable (IsPlainTableVariable) of code Code, its field (as
        // TableVariableField gives it) in Left
        TableVariable,
        // SeatBet and TableVariable related (operator First) to the literal number in slot
        // Right: the truth of the relation
        SeatBetRelate,
        TableVariableRelate,
        SeatBet,  // the amount of bet or check stack Code of seat Left
        // A statistic function: the number of Right into the qualifier slot Left; Result
        // holds the variable it becomes
        StatisticFunction,
        Arithmetic,
        Negate,
        Concatenate,
        Relate,
        RelateToList,
        List,
        Not,
        Logic,
        GroupDone
    };
    struct Step {
        Op What = Op::GroupDone;
        std::int32_t Code = 0;    // the operator
        std::int32_t Result = 0;  // slot written
        std::int32_t Left = 0;    // slot read (a variable's own token; the list token)
        std::int32_t Right = 0;   // slot read
        std::int32_t First = 0;   // list elements or a variable's four modifiers, in links_
        std::int32_t Count = 0;
        // A RelateToList that asks whether a value equals any of a list of literal whole
        // numbers from 0 to 31: bit n set for each n the list holds; 0 for any other step.
        std::uint32_t Literals = 0;
    };

private:
    friend class PlanRecorder;
    const StatementPlan& Build(const std::vector<AutoBetToken>& program, std::int32_t begin);
    void LinkCondition(const std::vector<AutoBetToken>& program, StatementPlan& plan,
                       std::int32_t condition);
    // A linked plan's ConditionAt and ThenAt, from its numbers.
    void LinkPlans(StatementPlan& plan);
    void SetAlone(StatementPlan& plan) const;
    void SetPair(StatementPlan& plan) const;
    void SetMember(StatementPlan& plan) const;
    void SetRollEventAlone(StatementPlan& plan) const;
    void SetBetByLiteral(StatementPlan& plan) const;
    void SetNameAtOnce(StatementPlan& plan, const class PlanRecorder& recorder) const;
    void SetActsOn(StatementPlan& plan) const;
    void SetSums(StatementPlan& plan) const;

    std::vector<std::int32_t> index_;       // plan number by first token, -1 none yet
    std::vector<const StatementPlan*> at_;  // the plan itself by first token, null none yet
    std::vector<StatementPlan> plans_;
    std::vector<Step> steps_;
    std::vector<AutoBetToken> slots_;    // literal tokens, and the values the steps compute
    std::vector<std::int32_t> links_;    // slot numbers: results and step operands
    std::vector<AutoBetToken> program_;  // the program the plans were built for
    std::uint64_t writes_ = 0;           // and its count of writes, when writesKnown_
    bool writesKnown_ = false;
    int linkDepth_ = 0;  // plans being linked to the condition that follows them
};

// The plans of the interpreter's program.
StatementPlans& RunPlans();

}  // namespace kv::autobet
