// The run of the compiled auto-bet program: the statement loop, the control statements,
// the busy flag, the steps shown in the editor, the closing pause and the offer to run
// freshly activated scripts once.
#include "autobet/auto_bet_run.h"
#include "autobet/script_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "autobet/auto_bet_compiler.h"
#include "autobet/compiler_game_link.h"
#include "autobet/editor/editor_model.h"
#include "autobet/quiet_sets.h"
#include "autobet/statement_plan.h"
#include "ports/ports.h"
#include "roll/roll_services.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "state/stat_windows.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

// A GOSUB deeper than this ends the run as out of memory.
constexpr std::int32_t kMaxGosubDepth = 100'000;
// The closing pause outside Hyper-Drive keeps "Auto-Betting" readable.
constexpr double kMinimumRunSeconds = 0.3;
// The run lets the event loop run at most this often (milliseconds), looking at the
// clock once every kYieldCheckStatements statements.
constexpr std::int64_t kYieldMilliseconds = 5;
constexpr std::int32_t kYieldCheckStatements = 64;

double SteadySeconds() { return static_cast<double>(ports().Clock().Milliseconds()) / 1000.0; }

[[gnu::always_inline]] inline bool StepsShown() {
    const GameState& g = gs();
    return g.HyperDriveActive == 0 && g.ShowAutoBetSteps != 0;
}

// The state of the run, made before any other static object (it needs no code to make),
// at a fixed place that the statement loop reaches without a load.
constinit AutoBetRunState gRunState;

// How a statement or step left the run.
enum class Flow { Next, End };

struct RunLocals {
    std::int64_t lastYield = 0;
    std::int32_t sinceYieldCheck = 0;
};

// Lets the event loop run when kYieldMilliseconds passed since it last did.
void LetEventsIn(RunLocals& locals) {
    ClockPort& clock = ports().Clock();
    const std::int64_t now = clock.Milliseconds();
    if (now - locals.lastYield < kYieldMilliseconds) return;
    clock.DoEvents();
    locals.lastYield = clock.Milliseconds();
}

void YieldToEvents(RunLocals& locals) {
    if (++locals.sinceYieldCheck < kYieldCheckStatements) return;
    locals.sinceYieldCheck = 0;
    LetEventsIn(locals);
}

// The positions after the first of a program the plans were prepared for (0 for a program
// of none).
std::uint32_t PlannedAfterFirst(const ProgramTokens& program) {
    return static_cast<std::uint32_t>(
        std::max<std::int32_t>(static_cast<std::int32_t>(program.size()), 1) - 1);
}

// What the planned loop keeps of the plans made ready for a program: the plans by first
// token (read again only after a plan was built or the plans were prepared afresh), the
// program's writes they were prepared at, and the number of positions after the first of
// that program.
struct PlanTables {
    const StatementPlan* const* at = nullptr;
    std::uint64_t writes = 0;
    std::uint32_t plannedAfterFirst = 0;
};

// What the planned statement loop keeps where no other routine reaches it (so that it stays
// in registers across the loop's stores): the plans' tables, the count towards letting
// events in, and the last position of the program when the run began.
struct PlannedLoop : PlanTables {
    std::int32_t sinceYieldCheck = 0;
    std::int32_t last = 0;
};

// Shows the step text in the editor and the Steps window and waits for Next.
[[gnu::noinline]] Flow ShowStep(const std::string& text) {
    GameState& g = gs();
    AutoBetStepSeams& seams = autoBetStepSeams();
    g.MsgText = text;
    if (g.AutoBetFormOpen == 0) return Flow::Next;
    // A minimised editor comes back also when it shows another seat's script.
    CallHook(seams.RestoreEditor);
    const std::int32_t shown = seams.EditorShownSeat ? seams.EditorShownSeat() : 0;
    if (shown != g.AutoBettor) return Flow::Next;
    static StatementMark mark;
    mark = MarkStatement(AutoBetCompile().AutoBetProgram, AutoBetRun().ProgramCounter,
                         g.EditorLines, g.EditorLineCount, mark);
    CallHook(seams.EditorMarkStatement, mark.StartX, mark.StartY, mark.EndX, mark.EndY);
    const std::string caption = ValidSeat(g.AutoBettor)
                                    ? "Auto-Bet Steps (" + g.PlayerNames(g.AutoBettor) + ")"
                                    : "Auto-Bet Steps";
    AutoBetRunState& run = AutoBetRun();
    run.StepPending = true;
    CallHook(seams.ShowStepsWindow, caption, text);
    CallHook(hooks().ShowTable);
    ClockPort& clock = ports().Clock();
    for (;;) {
        clock.WaitEvents(10);
        if (g.AutoBetsRunning == 0) {
            run.EndedInStep = true;
            return Flow::End;
        }
        if (!run.StepPending) return Flow::Next;
    }
}

[[gnu::always_inline]] inline Flow Step(const char* text) {
    if (!StepsShown()) [[likely]]
        return Flow::Next;
    return ShowStep(text);
}

// The text of the step at the token a jump reached.
const char* LandingText(std::int32_t kind) {
    switch (kind) {
        case LogicCode::Else:
            return "Beginning of last action block.";
        case LogicCode::ElseIf:
            return "Beginning of condition block.";
        case LogicCode::EndIf:
            return "End of If/Then structure.";
        case K::Label:
            return "Label.";
        default:
            return nullptr;
    }
}

void ReachSeat(std::int32_t seat);

[[gnu::always_inline]] inline double AloneValue(const StatementPlan& plan);

class Runner {
public:
    Flow Run();

private:
    Flow RunPlanned(std::int32_t size);
    Flow Execute(const StatementPlan* plan = nullptr);
    Flow ExecuteControl(const StatementPlan& plan, std::int32_t pc, PlannedLoop& loop);
    Flow QuietThen(const StatementPlan& plan, PlannedLoop& loop);
    void PassMark(const StatementPlan& plan, PlannedLoop& loop);
    double EvaluateAlone(const StatementPlan& plan);
    void EvaluateBetByLiteral(const StatementPlan& plan);
    void Land(const StatementPlan& plan, PlannedLoop& loop);
    static bool Between(PlannedLoop& loop);
    [[gnu::always_inline]] void ReadTables(PlannedLoop& loop) const {
        loop.at = plans_.PlanAtData();
    }
    // The plans made ready for the program as it stands, and what the loop keeps of them.
    [[gnu::noinline]] PlanTables Replan();
    [[gnu::always_inline]] static void TakeTables(PlannedLoop& loop, const PlanTables& tables) {
        static_cast<PlanTables&>(loop) = tables;
    }
    // After anything that called out (a compile in a step that let events in may have
    // written the program): the plans made ready again where the program was written.
    [[gnu::always_inline]] void Replanned(PlannedLoop& loop) {
        if (program_.Writes() != loop.writes) [[unlikely]]
            TakeTables(loop, Replan());
    }
    // `quiet`: true on entry; left true where nothing was called out and an If may follow.
    Flow IfThen(const StatementPlan& plan, PlannedLoop& loop, bool& quiet);
    Flow QuietIfs(const StatementPlan& plan, PlannedLoop& loop);
    const StatementPlan* NextQuietIf(PlannedLoop& loop);
    Flow Control(const AutoBetToken* tokens, std::int32_t count);
    [[gnu::noinline]] Flow ControlInFull(std::int32_t pc, std::int32_t count);
    [[gnu::noinline]] Flow ExecuteInWorkArea();
    Flow ControlFlow(const AutoBetToken* tokens, std::int32_t count);
    Flow Jump(double target, const char* before, const char* after);
    Flow Statement();
    Flow Evaluated(const StatementPlan* plan = nullptr);
    Flow Acted();
    bool SetAtOnce(const StatementPlan& plan);
    bool CopyStatement(std::int32_t pc);
    void Place(const StatementPlan& plan);

    AutoBetCompileState& st_ = AutoBetCompile();
    const ProgramTokens& program_ = st_.AutoBetProgram;
    static constexpr AutoBetRunState& run_ = gRunState;
    StatementPlans& plans_ = RunPlans();
    RunLocals locals_;
};

Flow Runner::Jump(double target, const char* before, const char* after) {
    if (before != nullptr && Step(before) == Flow::End) return Flow::End;
    const auto upper = static_cast<double>(program_.size()) - 1;
    if (!(target >= 1 && target <= upper)) return Flow::End;  // a jump outside the program
    run_.ProgramCounter = static_cast<std::int32_t>(target);
    if (after != nullptr) return Step(after);
    return Flow::Next;
}

constexpr const char* kConditionsTrueText =
    "End of condition block and beginning of action block.\r"
    "Conditions were true, so next action block will be performed.";

// The control statement of `count` tokens (at least one) at `tokens`. The statements that
// only mark where the run stands are taken here, the others by ControlFlow.
[[gnu::always_inline]] inline Flow Runner::Control(const AutoBetToken* tokens, std::int32_t count) {
    switch (tokens[0].Kind) {
        case LogicCode::If:
            run_.InCondition = true;
            run_.ConditionsTrue = false;
            return Step("Beginning of condition block.");
        case LogicCode::Then:
            if (!run_.ConditionsTrue) break;
            run_.InCondition = false;
            return Step(kConditionsTrueText);
        case LogicCode::EndIf:
            return Step("End of If/Then structure.");
        case LogicCode::Do:
            return Step("Beginning of DO/LOOP structure.");
        case K::Label:
            return Step("Label.");
        default:
            break;
    }
    return ControlFlow(tokens, count);
}

// Then, the jumps and the seat marker.
Flow Runner::ControlFlow(const AutoBetToken* tokens, std::int32_t count) {
    AutoBetCompileState& st = st_;
    // Copies: a compile in a step that lets events in may move the program.
    const AutoBetToken first = tokens[0];
    const double second = count >= 2 ? tokens[1].Value : 0.0;  // a jump's label
    switch (first.Kind) {
        case LogicCode::Then: {
            run_.InCondition = false;
            if (run_.ConditionsTrue) return Step(kConditionsTrueText);
            if (Step("End of condition block and beginning of action block.\r"
                     "Conditions were false, so next action block will be skipped.") == Flow::End)
                return Flow::End;
            if (Jump(first.Value, nullptr, nullptr) == Flow::End) return Flow::End;
            const std::int32_t landed =
                program_[static_cast<std::size_t>(run_.ProgramCounter)].Kind;
            if (landed == LogicCode::ElseIf) run_.InCondition = true;
            if (const char* text = LandingText(landed)) return Step(text);
            return Flow::Next;
        }
        case LogicCode::Else:
        case LogicCode::ElseIf:
            return Jump(first.Value, "End of action block.", "End of If/Then structure.");
        case LogicCode::Goto:
            return Jump(second, "A jump will be made to the designated label.", "Label.");
        case LogicCode::Gosub: {
            std::vector<std::int32_t>& stack = st.GosubStack;
            if (stack.empty()) stack.resize(21);
            if (stack[0] >= kMaxGosubDepth) {
                RecordError(RunTimeError(ErrorNumber::OutOfMemory), "Run auto-bet");
                run_.AutoBetErrorCode = RunError::Unexpected;
                ReportStatementError();
                return Flow::End;
            }
            stack[0] += 1;
            if (static_cast<std::size_t>(stack[0]) >= stack.size()) stack.resize(stack.size() + 20);
            stack[static_cast<std::size_t>(stack[0])] = run_.ProgramCounter;
            return Jump(second, "A jump will be made to the designated subroutine.", "Label.");
        }
        case LogicCode::Return: {
            std::vector<std::int32_t>& stack = st.GosubStack;
            if (stack.empty() || stack[0] <= 0) return Flow::Next;
            if (Step("Return to place where subroutine was initiated.") == Flow::End)
                return Flow::End;
            run_.ProgramCounter = stack[static_cast<std::size_t>(stack[0])];
            stack[0] -= 1;
            return Flow::Next;
        }
        case LogicCode::Loop:
            return Jump(first.Value,
                        "End of DO/LOOP structure.\rA jump will be made back to the associated DO "
                        "statement.",
                        nullptr);
        case LogicCode::ExitDo:
            return Jump(first.Value, "Exit from DO/LOOP structure.", nullptr);
        default:  // the seat marker
            ReachSeat(WholeNumber(first.Value));
            return Flow::Next;
    }
}

// The seat marker of `seat` (0: the selected player's script).
void ReachSeat(std::int32_t seat) {
    GameState& g = gs();
    g.AutoBettor = seat;
    if (g.AutoBettor == 0) {
        g.AutoBettor = g.SelectedPlayer;
    } else if (g.ShowAutoBetSteps != 0 && g.AutoBetFormOpen != 0 &&
               g.AutoBettor != g.AutoBetEditPlayer) {
        CallHook(autoBetStepSeams().EditorSelectSeat, g.AutoBettor);
    }
}

// A condition, action or assignment.
Flow Runner::Statement() {
    EvaluateStatement();
    return Evaluated();
}

// The evaluated statement: a condition's result, or the action taken. With its plan given,
// a condition's result and an assignment are read from the plan.
[[gnu::always_inline]] inline Flow Runner::Evaluated(const StatementPlan* plan) {
    AutoBetRunState& run = run_;
    if (run.AutoBetErrorCode != 0) {
        ReportStatementError();
        return gs().AutoBetsRunning != 0 ? Flow::Next : Flow::End;
    }
    if (run.InCondition) {
        const AutoBetToken result = plan != nullptr ? plans_.FirstResult(*plan) : StatementToken(1);
        bool isTrue = false;
        if (result.Kind == K::Number) {
            isTrue = result.Value != 0;
        } else {
            const std::string text = ValueToText(result.Kind, result.Value);
            isTrue = text.find_first_not_of(' ') != std::string::npos;
        }
        if (isTrue) run.ConditionsTrue = true;
        return Step(isTrue ? "Condition is true." : "Condition is false.");
    }
    if (plan != nullptr && plan->Assigns) {
        if (plan->BetSeat != 0) {
            const AutoBetToken value = plans_.AssignedValue(*plan);
            TakeActionSetSeatBet(plan->BetSeat, plan->BetCode, value.Kind, value.Value);
        } else {
            plans_.Assign(*plan);
        }
    } else {
        PerformAction();
        if (run.EndedInStep) return Flow::End;
    }
    if (run.AutoBetErrorCode != 0) {
        ReportStatementError();
        return Flow::Next;
    }
    return Acted();
}

// After an action that left no error: the step shown, and a reset table starting over.
[[gnu::always_inline]] inline Flow Runner::Acted() {
    AutoBetRunState& run = run_;
    const bool restart = run.RestartRun;
    if (Step(restart ? "The table has been reset and the script will now start over."
                     : "Action taken.") == Flow::End)
        return Flow::End;
    if (restart) {
        run.ProgramCounter = 0;
        run.RestartRun = false;
    }
    return Flow::Next;
}

// The statement in the work area, or the one whose plan replays its evaluation.
[[gnu::always_inline]] inline Flow Runner::Execute(const StatementPlan* plan) {
    run_.AutoBetErrorCode = 0;
    run_.StatementsExecuted += 1;
    if (gs().AutoBetsRunning == 0) return Flow::End;
    try {
        if (plan != nullptr) {
            if (plan->SetAtOnce != StatementPlan::AtOnce::No && !run_.InCondition &&
                SetAtOnce(*plan)) [[likely]] {
                // A check stack is set at once under Hyper-Drive only, where no step is
                // shown, and no set starts the run over.
                if (plan->SetAtOnce == StatementPlan::AtOnce::CheckStack) return Flow::Next;
                return Acted();
            }
            if (plan->ActsOn > 0 && !run_.InCondition) {
                // Literal targets and amount: nothing to evaluate and no work area to read.
                StatementPlans::Act(*plan, run_);
                if (run_.AutoBetErrorCode != 0) {
                    ReportStatementError();
                    return Flow::Next;
                }
                return Acted();
            }
            if (plan->Alone != StatementPlan::Single::No && run_.InCondition)
                EvaluateAlone(*plan);
            else if (plan->SetsBetByLiteral && !run_.InCondition)
                EvaluateBetByLiteral(*plan);
            else if (plan->SumsSeatBets && !run_.InCondition) {
                if (!plans_.EvaluateSums(*plan)) plans_.Evaluate(*plan, run_);
            }
            // A plan of no step leaves its literals as they are: only an action reads them
            // from the work area.
            else if (plan->StepCount > 0 || !(plan->Assigns || run_.InCondition))
                plans_.Evaluate(*plan, run_);
            return Evaluated(plan);
        }
        if (IsControlKind(StatementToken(1).Kind))
            return Control(st_.StatementTokens.data() + 1, st_.StatementTokenCount);
        return Statement();
    } catch (const std::exception& e) {
        RecordError(e, "Run auto-bet");
        run_.AutoBetErrorCode = RunError::Unexpected;
        ReportStatementError();
        return Flow::Next;
    }
}

// A set that the plan says may be made at once (StatementPlan::SetAtOnce): true when it was
// made, and the run stands as the full routine would leave it, with no error. False,
// having written nothing, when the statement must take its full routine.
[[gnu::always_inline]] inline bool Runner::SetAtOnce(const StatementPlan& plan) {
    GameState& g = gs();
    if (plan.SetAtOnce == StatementPlan::AtOnce::CheckStack) {
        // A value that does not stay finite is no whole number of ten-thousandths: the
        // full routine raises the overflow.
        const double amount = g.BetAmount
                                  .At(static_cast<std::size_t>(plan.ReadSeat),
                                      static_cast<std::size_t>(plan.ReadCode))
                                  .ToDouble();
        return SetCheckStackAtOnce(g, plan.BetSeat, plan.BetCode,
                                   PlainArithmetic(amount, plan.ReadOp, plan.ReadLiteral));
    }
    return SetCheckStackNameAtOnce(g, plan.NameSeat, plan.NameCode, plan.NameText);
}

// The value of a read of a condition of its own (StatementPlan::Single).
[[gnu::always_inline]] inline double ReadAloneValue(const GameState& g, StatementPlan::Single how,
                                                    std::int32_t seat, std::int32_t code,
                                                    std::int32_t op, double literal) {
    using S = StatementPlan::Single;
    if (how == S::SeatBetRelate) {
        const double amount =
            g.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(code))
                .ToDouble();
        return RelateValues(amount, op, literal);
    }
    if (how == S::TableVariableRelate)
        return RelateValues(TableVariableValue(g, seat, code), op, literal);
    if (how == S::RollEventCountRelate) {
        const double count =
            g.RollEventCounts.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(code));
        return RelateValues(count, op, literal);
    }
    if (how == S::RollsSinceEventRelate)
        return RelateValues(
            static_cast<double>(g.RollsSinceEvent.v[static_cast<std::size_t>(code)]), op, literal);
    return TableVariableValue(g, seat, code);
}

// The same as a whole number, for a read of a pair (StatementPlan::PairWith), which is
// whole: a truth, or a table variable read from its field.
[[gnu::always_inline]] inline std::int32_t ReadPairWhole(const GameState& g,
                                                         StatementPlan::Single how,
                                                         std::int32_t seat, std::int32_t code,
                                                         std::int32_t op, double literal) {
    using S = StatementPlan::Single;
    if (how == S::SeatBetRelate) {
        const double amount =
            g.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(code))
                .ToDouble();
        return RelateValues(amount, op, literal);
    }
    if (how == S::TableVariableRelate)
        return RelateValues(TableVariableValue(g, seat, code), op, literal);
    return static_cast<std::int32_t>(TableVariableValue(g, seat, code));
}

// A condition whose plan is one step alone, or two reads joined by a logical operator
// (StatementPlan::Alone): the value its steps leave, worked out here, left where the
// steps leave it and returned.
[[gnu::always_inline]] inline double Runner::EvaluateAlone(const StatementPlan& plan) {
    const double value = AloneValue(plan);
    plans_.SetAloneResult(plan, value);
    return value;
}

// The same value only: for a condition whose result nothing reads but its If.
[[gnu::always_inline]] inline double AloneValue(const StatementPlan& plan) {
    const GameState& g = gs();
    double value = 0;
    if (plan.Alone == StatementPlan::Single::TableVariableMember) {
        value = IsLiteralMember(TableVariableValue(g, plan.AloneSeat, plan.AloneCode),
                                plan.AloneMembers)
                    ? -1.0
                    : 0.0;
    } else if (plan.PairWith != StatementPlan::Single::No) {
        // Whole numbers: the logical operator takes them as they are.
        const std::int32_t first = ReadPairWhole(g, plan.Alone, plan.AloneSeat, plan.AloneCode,
                                                 plan.AloneOp, plan.AloneLiteral);
        const std::int32_t second = ReadPairWhole(g, plan.PairWith, plan.PairSeat, plan.PairCode,
                                                  plan.PairOp, plan.PairLiteral);
        const std::int32_t bits = plan.PairLogic == LogicCode::And  ? first & second
                                  : plan.PairLogic == LogicCode::Or ? first | second
                                                                    : first ^ second;  // Xor
        value = static_cast<double>(bits);
    } else {
        value = ReadAloneValue(g, plan.Alone, plan.AloneSeat, plan.AloneCode, plan.AloneOp,
                               plan.AloneLiteral);
    }
    return value;
}

// An assignment of a bet or check stack worked out from one with a literal number
// (StatementPlan::SetsBetByLiteral); a value that does not stay finite takes the steps.
[[gnu::always_inline]] inline void Runner::EvaluateBetByLiteral(const StatementPlan& plan) {
    const GameState& g = gs();  // a read marks no row as written
    const double amount =
        g.BetAmount
            .At(static_cast<std::size_t>(plan.ReadSeat), static_cast<std::size_t>(plan.ReadCode))
            .ToDouble();
    const double value = PlainArithmetic(amount, plan.ReadOp, plan.ReadLiteral);
    if (std::isfinite(value)) [[likely]]
        plans_.SetAssignedValue(plan, value);
    else
        plans_.Evaluate(plan, run_);
}

// A Then while no step is shown.
[[gnu::always_inline]] inline Flow Runner::QuietThen(const StatementPlan& plan, PlannedLoop& loop) {
    run_.InCondition = false;
    if (run_.ConditionsTrue) return Flow::Next;
    if (plan.JumpTarget < 0) return Flow::End;
    Land(plan, loop);
    if (plan.LandsOnElseIf) run_.InCondition = true;
    return Flow::Next;
}

// A quiet jump to its target. Where no statement stands between the target and the next
// separator, the loop would take that empty statement next: it is passed over here.
[[gnu::always_inline]] inline void Runner::Land(const StatementPlan& plan, PlannedLoop& loop) {
    run_.ProgramCounter = plan.JumpTarget;
    if (plan.LandsBeforeEmpty && Between(loop)) {
        run_.ProgramCounter += 1;
        st_.StatementTokenCount = 0;
    }
}

// The statement loop's work between two statements that follow each other (the If, its
// condition and its Then) when nothing ran between them but a condition: the count towards
// letting events in, and whether the run has ended. Events are let in at the next
// statement the loop takes: a count past kYieldCheckStatements - 1 looks at the clock
// there as the highest count below it does.
[[gnu::always_inline]] inline bool Runner::Between(PlannedLoop& loop) {
    loop.sinceYieldCheck += 1;
    return run_.ProgramCounter < loop.last;
}

// After a planned statement that a Mark follows, the Mark taken quietly as the statement
// loop would take it next, where the statement changed nothing the loop looks at.
[[gnu::always_inline]] inline void Runner::PassMark(const StatementPlan& plan, PlannedLoop& loop) {
    if (program_.Writes() != loop.writes || gs().AutoBetsRunning == 0 || StepsShown() ||
        run_.ProgramCounter != plan.End || !Between(loop))
        return;
    run_.ProgramCounter = plan.MarkAfterEnd;
    run_.AutoBetErrorCode = 0;
    run_.StatementsExecuted += 1;
}

// An If taken quietly, its condition and its Then run together as the statement loop
// would run them one after the other; the loop goes on where anything changed the run.
// A Then whose condition was false and that lands on an ElseIf goes on in the same way,
// for a few blocks at most: then the statement loop takes over, and lets events in
// whatever way the program's jumps go.
[[gnu::always_inline]] inline Flow Runner::IfThen(const StatementPlan& first, PlannedLoop& loop,
                                                  bool& quiet) {
    constexpr int kMostBlocks = 8;
    int blocks = 0;
    for (const StatementPlan* plan = &first;;) {
        if (!Between(loop)) return Flow::Next;
        // No plan is built on the way: the plans stay where they are.
        const StatementPlan& condition = *plan->ConditionAt;
        run_.ProgramCounter = condition.End;
        run_.StatementKinds = condition.Kinds;
        if (condition.Alone != StatementPlan::Single::No) [[likely]] {
            // Reads alone: they cannot fail, let events in, write the program, end the run or
            // show a step, so the run stands as the If (or the Then before) left it: going,
            // with no step shown. The condition's result is a number.
            run_.AutoBetErrorCode = 0;
            run_.StatementsExecuted += 1;
            if (AloneValue(condition) != 0) run_.ConditionsTrue = true;
            if (!Between(loop)) return Flow::Next;
        } else {
            quiet = false;
            if (Execute(&condition) == Flow::End) return Flow::End;
            // The condition may have failed, let events in or written the program: the loop sees.
            if (program_.Writes() != loop.writes || run_.AutoBetErrorCode != 0 ||
                gs().AutoBetsRunning == 0 || StepsShown() || run_.ProgramCounter != condition.End ||
                !Between(loop)) {
                Replanned(loop);
                return Flow::Next;
            }
        }
        const StatementPlan& then = *plan->ThenAt;
        run_.ProgramCounter = then.End;
        run_.AutoBetErrorCode = 0;
        run_.StatementsExecuted += 1;
        // The Then, as QuietThen takes it; an If may follow where it leaves the run.
        run_.InCondition = false;
        if (run_.ConditionsTrue) {
            quiet = quiet && then.EndsBeforeIf;
            return Flow::Next;
        }
        if (then.JumpTarget < 0) return Flow::End;
        Land(then, loop);
        if (!then.LandsOnElseIf) {
            quiet = quiet && then.LandsBeforeIf;
            return Flow::Next;
        }
        run_.InCondition = true;
        if (then.ConditionPlan < 0 || ++blocks >= kMostBlocks) {
            quiet = false;
            return Flow::Next;
        }
        plan = &then;
    }
}

// The If of `first` taken quietly, and the Ifs that follow it: where an If, its condition
// and its Then called nothing out (so the program, the busy flag and the steps stay as the
// statement loop last saw them) and the next statement the loop would take begins with an
// If, it is taken here as the loop would take it.
[[gnu::always_inline]] inline Flow Runner::QuietIfs(const StatementPlan& first, PlannedLoop& loop) {
    for (const StatementPlan* plan = &first;;) {
        run_.InCondition = true;
        run_.ConditionsTrue = false;
        if (plan->ConditionPlan < 0) return Flow::Next;
        bool quiet = true;
        const Flow flow = IfThen(*plan, loop, quiet);
        if (flow != Flow::Next || !quiet) return flow;
        plan = NextQuietIf(loop);
        if (plan == nullptr) return Flow::Next;
        run_.AutoBetErrorCode = 0;
        run_.StatementsExecuted += 1;
    }
}

// The statement loop's step to the next statement and its start, when that statement is
// a quiet If whose plan is built and no events are due: the If's plan, with the run
// standing where the loop leaves it before executing it. Null, having changed nothing,
// for anything else.
[[gnu::always_inline]] inline const StatementPlan* Runner::NextQuietIf(PlannedLoop& loop) {
    if (loop.sinceYieldCheck + 1 >= kYieldCheckStatements) return nullptr;
    const std::int32_t pc = run_.ProgramCounter;
    if (pc >= loop.last || static_cast<std::uint32_t>(pc) >= loop.plannedAfterFirst) return nullptr;
    const StatementPlan* const found = loop.at[pc + 1];
    if (found == nullptr) return nullptr;
    const StatementPlan& plan = *found;
    if (plan.Quiet != StatementPlan::Quietly::If) return nullptr;
    loop.sinceYieldCheck += 1;
    run_.ProgramCounter = plan.End;
    return &plan;
}

// A planned control statement, which begins at `pc` of the program. While no
// step is shown, the marks and the jumps the plan worked out are taken straight from it.
[[gnu::always_inline]] inline Flow Runner::ExecuteControl(const StatementPlan& plan,
                                                          std::int32_t pc, PlannedLoop& loop) {
    run_.AutoBetErrorCode = 0;
    run_.StatementsExecuted += 1;
    if (gs().AutoBetsRunning == 0) return Flow::End;
    if (!StepsShown()) [[likely]] {
        using Q = StatementPlan::Quietly;
        if (plan.Quiet == Q::If) return QuietIfs(plan, loop);  // the commonest, without the table
        switch (plan.Quiet) {
            case Q::Then: {
                const Flow flow = QuietThen(plan, loop);
                // Landed on an ElseIf: its condition and Then follow.
                bool quiet = true;
                if (flow == Flow::Next && plan.ConditionPlan >= 0 && run_.InCondition)
                    return IfThen(plan, loop, quiet);
                return flow;
            }
            case Q::Mark:
                return Flow::Next;
            case Q::Jump:
                if (plan.JumpTarget < 0) return Flow::End;
                Land(plan, loop);
                return Flow::Next;
            case Q::Gosub: {
                // A stack not made yet, full or too deep takes the full routine.
                std::vector<std::int32_t>& stack = st_.GosubStack;
                if (stack.empty() || stack[0] >= kMaxGosubDepth ||
                    static_cast<std::size_t>(stack[0]) + 1 >= stack.size())
                    break;
                stack[0] += 1;
                stack[static_cast<std::size_t>(stack[0])] = run_.ProgramCounter;
                if (plan.JumpTarget < 0) return Flow::End;
                Land(plan, loop);
                return Flow::Next;
            }
            case Q::Return: {
                std::vector<std::int32_t>& stack = st_.GosubStack;
                if (stack.empty() || stack[0] <= 0) return Flow::Next;
                run_.ProgramCounter = stack[static_cast<std::size_t>(stack[0])];
                stack[0] -= 1;
                return Flow::Next;
            }
            case Q::Seat:
                ReachSeat(plan.MarkedSeat);
                Replanned(loop);
                return Flow::Next;
            case Q::If:  // taken above
            case Q::No:
                break;
        }
    }
    const Flow flow = ControlInFull(pc, plan.End - pc);
    Replanned(loop);
    return flow;
}

// A control statement by its full routine (steps shown, or what no plan takes quietly).
Flow Runner::ControlInFull(std::int32_t pc, std::int32_t count) {
    try {
        return Control(program_.data() + pc, count);
    } catch (const std::exception& e) {
        RecordError(e, "Run auto-bet");
        run_.AutoBetErrorCode = RunError::Unexpected;
        ReportStatementError();
        return Flow::Next;
    }
}

// A statement that stands in the work area.
Flow Runner::ExecuteInWorkArea() { return Execute(); }

// The tokens of a planned statement into the work area.
void Runner::Place(const StatementPlan& plan) {
    AutoBetCompileState& st = detail::CompileState();
    const std::int32_t count = plan.End - plan.Begin;
    if (static_cast<std::int32_t>(st.StatementTokens.size()) <= count)
        st.StatementTokens.resize(static_cast<std::size_t>(count) + 100);
    std::copy(program_.begin() + plan.Begin, program_.begin() + plan.End,
              st.StatementTokens.begin() + 1);
    st.StatementTokenCount = count;
}

// The tokens of the statement that begins at pc into the work area (ProgramCounter then
// at its end); false when it holds none.
bool Runner::CopyStatement(std::int32_t pc) {
    AutoBetCompileState& st = detail::CompileState();
    const auto size = static_cast<std::int32_t>(program_.size());
    // In locals, so that nothing waits on memory written the step before.
    std::uint32_t kinds = 0;
    std::int32_t count = 0;
    const AutoBetToken* program = program_.data();
    AutoBetToken* tokens = st.StatementTokens.data();
    auto room = static_cast<std::int32_t>(st.StatementTokens.size());
    while (pc < size && !IsSeparator(program[pc].Kind)) {
        if (++count >= room) {
            st.StatementTokens.resize(st.StatementTokens.size() + 100);
            tokens = st.StatementTokens.data();
            room = static_cast<std::int32_t>(st.StatementTokens.size());
        }
        kinds |= StatementKindBit(program[pc].Kind);
        tokens[count] = program[pc];
        ++pc;
    }
    run_.ProgramCounter = pc;
    st.StatementTokenCount = count;
    run_.StatementKinds = kinds;
    return count > 0;
}

Flow Runner::Run() {
    run_.ProgramCounter = 1;
    const auto size = static_cast<std::int32_t>(program_.size());
    if (size < 2) return Flow::End;
    // The plans replay each statement's evaluation; with the shortcuts off every
    // statement walks its tokens.
    if (RollFastPathsOn()) return RunPlanned(size);
    for (;;) {
        if (CopyStatement(run_.ProgramCounter) && Execute() == Flow::End) return Flow::End;
        YieldToEvents(locals_);
        if (run_.ProgramCounter >= size - 1) return Flow::End;
        run_.ProgramCounter += 1;
    }
}

PlanTables Runner::Replan() {
    plans_.Prepare(program_);
    // The program keeps its size and the plans their table until a compile writes it.
    return {plans_.PlanAtData(), program_.Writes(), PlannedAfterFirst(program_)};
}

// The run by the plans; `size` is the program's size when the run began.
Flow Runner::RunPlanned(const std::int32_t size) {
    const ProgramTokens& program = program_;
    PlannedLoop loop;
    loop.last = size - 1;
    TakeTables(loop, Replan());
    for (;;) {
        const std::int32_t pc = run_.ProgramCounter;
        // 1 <= pc < the planned program's size, in one comparison.
        if (static_cast<std::uint32_t>(pc) - 1u < loop.plannedAfterFirst) [[likely]] {
            const StatementPlan* found = loop.at[pc];
            if (found == nullptr) [[unlikely]] {
                found = &plans_.AtPrepared(program, pc);
                ReadTables(loop);
            }
            const StatementPlan& plan = *found;
            run_.ProgramCounter = plan.End;
            // The operator classes matter to an evaluation only: a control statement
            // evaluates nothing.
            if (plan.How == StatementPlan::Way::Steps) {
                run_.StatementKinds = plan.Kinds;
                if (Execute(&plan) == Flow::End) return Flow::End;
                if (plan.MarkAfterEnd > 0) PassMark(plan, loop);
                Replanned(loop);
            } else if (plan.How == StatementPlan::Way::Control) {
                // Nothing but the statement itself reads its tokens: they stay in the program.
                if (ExecuteControl(plan, pc, loop) == Flow::End) return Flow::End;
            } else if (plan.End > pc) {
                run_.StatementKinds = plan.Kinds;
                Place(plan);
                if (ExecuteInWorkArea() == Flow::End) return Flow::End;
                Replanned(loop);
            } else {
                st_.StatementTokenCount = 0;
            }
        } else if (CopyStatement(pc)) {
            if (ExecuteInWorkArea() == Flow::End) return Flow::End;
            Replanned(loop);
        }
        if (++loop.sinceYieldCheck >= kYieldCheckStatements) [[unlikely]] {
            loop.sinceYieldCheck = 0;
            LetEventsIn(locals_);
            Replanned(loop);
        }
        if (run_.ProgramCounter >= loop.last) return Flow::End;
        run_.ProgramCounter += 1;
    }
}

}  // namespace

AutoBetRunState& AutoBetRun() { return gRunState; }

AutoBetStepSeams& autoBetStepSeams() {
    static AutoBetStepSeams seams;
    return seams;
}

void ReportStatementError() {
    AutoBetRunState& run = AutoBetRun();
    if (!StepsShown()) return;
    // A failing condition leaves the block's result as it was, as outside steps mode.
    const std::string text =
        std::string(run.InCondition ? "Unable to evaluate." : "No action taken.") + "\r" +
        RunTimeErrorText(run.AutoBetErrorCode);
    ShowStep(text);
}

StatementMark MarkStatement(const std::vector<AutoBetToken>& program, std::int32_t programCounter,
                            const std::vector<std::string>& lines, std::int32_t lineCount,
                            StatementMark mark) {
    const auto size = static_cast<std::int32_t>(program.size());
    if (lineCount < 1 || lineCount >= static_cast<std::int32_t>(lines.size()) + 1)
        lineCount = static_cast<std::int32_t>(lines.size()) - 1;
    const auto line = [&](std::int32_t y) -> const std::string& {
        static const std::string empty;
        return y >= 1 && y <= lineCount ? lines[static_cast<std::size_t>(y)] : empty;
    };
    const auto length = [&](std::int32_t y) { return static_cast<std::int32_t>(line(y).size()); };
    // The program's columns count characters; the scan below walks the line's bytes.
    const auto byteColumn = [&](std::int32_t y, double column) {
        if (!(column > 0)) return 0;
        const double bounded = std::min(column, static_cast<double>(INT32_MAX));
        if (y < 1 || y > lineCount) return static_cast<std::int32_t>(bounded);
        return static_cast<std::int32_t>(
            editor::ByteOffset(line(y), static_cast<std::int32_t>(bounded)));
    };
    for (std::int32_t i = std::max(programCounter, 1); i < size; ++i) {
        if (IsSeparator(program[static_cast<std::size_t>(i)].Kind)) {
            mark.EndY = SeparatorLine(program[static_cast<std::size_t>(i)].Kind);
            mark.EndX = byteColumn(mark.EndY, program[static_cast<std::size_t>(i)].Value);
            break;
        }
    }
    std::int32_t startIndex = 0;
    for (std::int32_t i = std::min(programCounter - 1, size - 1); i >= 1; --i) {
        if (IsSeparator(program[static_cast<std::size_t>(i)].Kind)) {
            mark.StartY = SeparatorLine(program[static_cast<std::size_t>(i)].Kind);
            mark.StartX = byteColumn(mark.StartY, program[static_cast<std::size_t>(i)].Value);
            startIndex = i;
            break;
        }
    }
    // Keep the mark within the editor's lines.
    mark.StartY = std::clamp(mark.StartY, 0, std::max(lineCount, 0));
    mark.StartX = std::clamp(mark.StartX, 0, length(mark.StartY));
    while (mark.StartX < length(mark.StartY) &&
           line(mark.StartY)[static_cast<std::size_t>(mark.StartX)] == ' ')
        mark.StartX += 1;
    if (mark.EndY == 0) {
        mark.EndY = mark.StartY;
    } else if (mark.EndY > lineCount) {
        mark.EndY = lineCount;
        mark.EndX = length(mark.EndY);
    }
    mark.EndY = std::max(mark.EndY, 0);
    mark.EndX = std::clamp(mark.EndX, 0, length(mark.EndY));
    const std::int32_t firstKind =
        startIndex + 1 < size ? program[static_cast<std::size_t>(startIndex + 1)].Kind : 0;
    bool rescanned = false;
    for (;;) {
        if (mark.EndX == 0) {
            if (mark.EndY > mark.StartY) {
                mark.EndY = (firstKind >= 1 && firstKind <= 19) ? mark.StartY : mark.EndY - 1;
            } else if (rescanned) {
                break;  // the statement's first line holds only blanks and colons: stop here
            } else {
                rescanned = true;
            }
            mark.EndX = length(mark.EndY);
            continue;
        }
        const char c = line(mark.EndY)[static_cast<std::size_t>(mark.EndX - 1)];
        if (c != ' ' && c != ':') break;
        mark.EndX -= 1;
    }
    // The editor takes its columns in characters.
    mark.StartX = editor::CharLength(
        std::string_view(line(mark.StartY)).substr(0, static_cast<std::size_t>(mark.StartX)));
    mark.EndX = editor::CharLength(
        std::string_view(line(mark.EndY)).substr(0, static_cast<std::size_t>(mark.EndX)));
    return mark;
}

void RunAutoBets() {
    GameState& g = gs();
    AutoBetRunState& run = AutoBetRun();
    AutoBetCompileState& st = AutoBetCompile();
    if (g.AutoBetsRunning != 0) return;  // never inside a run
    if (st.GosubStack.empty()) st.GosubStack.resize(21);
    st.GosubStack[0] = 0;
    g.AutoBetsRunning = -1;
    if (g.HyperDriveActive == 0)
        CallHook(hooks().PrintTableMessage,
                 std::string(g.HotKeyRunning != 0 ? "Hot-Key" : "Auto-Betting"));
    run.AutoBetStartTime = SteadySeconds();
    g.MsgResult = 1;
    const std::size_t strings = st.AutoBetStrings.size();
    run.StringBytes = 0;
    run.InCondition = false;
    run.ConditionsTrue = false;
    run.RestartRun = false;
    run.Restarted = false;
    run.EndedInStep = false;
    try {
        Runner().Run();
    } catch (const std::exception& e) {
        RecordError(e, "Run auto-bet");
    }
    // Strings the run added, and any entries past the program's own.
    if (st.AutoBetStrings.size() > strings) st.AutoBetStrings.resize(strings);
    run.StatementKinds = ~0u;  // an evaluation outside a run passes over nothing
    if (g.HyperDriveActive != 0) {
        g.AutoBetsRunning = 0;
        return;
    }
    AutoBetStepSeams& seams = autoBetStepSeams();
    if (g.ShowAutoBetSteps != 0) {
        if (g.AutoBetsRunning != 0) {
            // The editor's selection goes to the end of the script.
            const std::int32_t last = g.EditorLineCount;
            const std::int32_t x =
                last >= 0 && static_cast<std::size_t>(last) < g.EditorLines.size()
                    ? editor::CharLength(g.EditorLines[static_cast<std::size_t>(last)])
                    : 0;
            CallHook(seams.EditorSetSelection, x, last, x, last);
        }
        if (seams.StepsWindowLoaded && seams.StepsWindowLoaded()) CallHook(seams.UnloadStepsWindow);
    }
    const double waited = SteadySeconds() - run.AutoBetStartTime;
    if (waited < kMinimumRunSeconds) {
        const auto ms = static_cast<std::int64_t>((kMinimumRunSeconds - waited) * 1000.0 + 0.5);
        if (seams.Pause)
            seams.Pause(ms);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    g.AutoBetsRunning = 0;
    CallHook(hooks().ShowTable);
}

void InitializeAutoBets(std::int32_t Player) {
    GameState& g = gs();
    std::string text;
    const std::string name = ValidSeat(Player) ? g.PlayerNames(Player) : std::string();
    if (ValidSeat(Player))
        text = name +
               "'s auto-bet script has been activated.\r\rYou have an opportunity now to run " +
               name + "'s script for one cycle BEFORE ";
    else
        text =
            "All players' auto-bet scripts have been activated.\r\rYou have an opportunity now to "
            "run each "
            "script for one cycle BEFORE ";
    text +=
        "the dice roll in order to check and set any initial conditions.  This is called "
        "initializing. \r\r"
        "If you're not ready yet, then just recheck the active checkbox later or note that all "
        "players' "
        "active auto-bets are automatically initialized whenever NEW is selected from the GAME "
        "menu.\r\r";
    text += ValidSeat(Player)
                ? "Would you like to initialize " + name + "'s auto-bet script now?"
                : std::string("Would you like to initialize all auto-bet scripts now?");
    ShowMessage(text, "Auto-Bet", 640,
                static_cast<int>(MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion |
                                 MsgFlags::DefaultYes));
    if (g.MsgResult == static_cast<int>(MsgAnswer::Yes)) {
        const bool single = ValidSeat(Player);
        Array1<Flag, kSeats> saved = g.AutoBetActive;
        if (single) {
            for (int seat = 1; seat <= 8; ++seat) g.AutoBetActive(seat) = 0;
            g.AutoBetActive(Player) = -1;
        }
        GuardedStep("Initialize auto-bets", [&g] {
            CompileALLAutobetsForGame();
            if (g.AutoBetsCompiled != 0) {
                g.InitializingScripts = -1;
                RunAutoBets();
                g.InitializingScripts = 0;
            }
        });
        g.InitializingScripts = 0;
        if (single)
            for (int seat = 1; seat <= 8; ++seat) g.AutoBetActive(seat) = saved(seat);
        GuardedStep("Initialize auto-bets", [] { RefreshStatWindows(); });
    }
    ports().Clock().DoEvents();
}

void InstallInterpreter() {
    rollServices().RunAutoBets = [] { RunAutoBets(); };
    rollServices().CompileALLAutobets = [] { CompileALLAutobetsForGame(); };
    messageBoxSeams().AutoBettor = [] { return gs().AutoBettor; };
    // Closing a message box cancels the closing pause of the run (on the steady clock,
    // whatever time of day the box gives).
    messageBoxSeams().SetAutoBetStartTime = [](double) { CancelClosingPause(); };
}

void CancelClosingPause() { AutoBetRun().AutoBetStartTime = SteadySeconds() - 0.6; }

}  // namespace kv::autobet
