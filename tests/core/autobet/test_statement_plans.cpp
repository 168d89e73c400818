// The statement plans replay what the token walk does: the same values, texts, error codes
// and error texts, statement by statement and over a long seeded game of eight scripted
// seats, compared with the same run with the shortcuts turned off.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autobet/statement_plan.h"
#include "game/game_file.h"
#include "ports/ports.h"
#include "roll/random_generators.h"
#include "roll/roll_routine.h"
#include "run_test_support.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"

namespace kv::autobet {
namespace {

// Turns the shortcuts back on whatever a test does.
struct PlansSwitch {
    explicit PlansSwitch(bool on) { SetRollFastPaths(on); }
    ~PlansSwitch() { SetRollFastPaths(true); }
};

// Every operator class, brackets, unary minus, texts, lists alone and compared, a list on
// the left and a function (both left to the token walk), division by zero, an overflow, a
// loop left by Exit Do and a chain of ElseIf blocks.
const std::vector<std::string> kPlanCoverageScript = {
    "",
    "csn2 = \"roll \" & dice total :",
    "if csn2 = \"roll 7\" or csn2 = \"roll 11\" then",
    "   cs10 = cs10 + 1 :",
    "endif",
    "cs11 = cs11 + 1 / cs12 :",
    "cs13 = -(cs1 + 2) * -3 + 2 ^ 3 ^ 2 - -cs10 :",
    "cs14 = (cs1 mod 7) \\ 2 + (5 xor cs10) :",
    "if not (point = 6) and all(cs1 > 0, cs10 >= 0) then",
    "   cs15 = cs15 + 1 :",
    "endif",
    "if any(cs1, cs10) = 3 then",
    "   cs16 = cs16 + 1 :",
    "endif",
    "if dice total = all(7, 11) or any(cs13, 0) then",
    "   cs17 = cs17 + 1 :",
    "endif",
    "csn3 = csn2 & \"/\" & csn3 :",
    "cs18 = (1 / cs12) + 1 :",
    "cs19 = 10 ^ (cs1 + 400) :",
    "cs20 = # rolls(7) + cs20 :",
    "if (cs1 > 2 and (cs10 < 3 or cs11 = 0)) xor cs14 > 4 then",
    "   cs21 = cs21 + 2 * (cs1 - cs10) :",
    "endif",
    "cs22 = 0 :",
    "do",
    "   cs22 = cs22 + 1 :",
    "   if cs22 >= cs1 mod 4 then",
    "      exitdo",
    "   endif",
    "loop",
    "if cs22 = 1 then",
    "   cs23 = cs23 + 1 :",
    "elseif cs22 = 2 then",
    "   cs23 = cs23 + 2 :",
    "elseif cs22 = 3 then",
    "   cs23 = cs23 + 4 :",
    "else",
    "   cs23 = cs23 + 8 :",
    "endif",
    "cs1 = cs1 + 1",
};

std::vector<std::string> PlanFixtureScript(const std::string& name) {
    std::ifstream in(std::string(KV_TEST_FIXTURES) + "/autobet/" + name);
    std::vector<std::string> lines{""};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A clock that moves 5 ms each time it is read (so that every look at it lets events in)
// and counts the passes of the event loop: the run looks at it after the same statements
// whichever way it takes them.
class PlansPassClock final : public ClockPort {
public:
    explicit PlansPassClock(int& passes) : passes_(passes) {}
    std::int64_t Milliseconds() const override { return now_ += 5; }
    void DoEvents() override { ++passes_; }
    void WaitEvents(std::int64_t ms) override {
        now_ += ms;
        DoEvents();
    }

private:
    int& passes_;
    mutable std::int64_t now_ = 1000;
};

// A clock that lets events in at every look (it moves 5 ms each time it is read); the
// first pass of the event loop runs `onEvents`.
class PlansEventsClock final : public ClockPort {
public:
    explicit PlansEventsClock(std::function<void()> onEvents) : onEvents_(std::move(onEvents)) {}
    std::int64_t Milliseconds() const override { return now_ += 5; }
    void DoEvents() override {
        const std::function<void()> run = std::move(onEvents_);
        onEvents_ = nullptr;
        if (run) run();
    }
    void WaitEvents(std::int64_t ms) override {
        now_ += ms;
        DoEvents();
    }

private:
    std::function<void()> onEvents_;
    mutable std::int64_t now_ = 1000;
};

// What a seeded game leaves: the saved game, the last error text, the statements run and
// the passes of the event loop.
struct PlannedGameOutcome {
    std::vector<unsigned char> gameFile;
    std::string lastError;
    std::uint64_t statements = 0;
    std::vector<std::string> stackNames;
    int eventPasses = 0;
    friend bool operator==(const PlannedGameOutcome&, const PlannedGameOutcome&) = default;
};

class StatementPlansTest : public test::RunFixture {
protected:
    // Eight seats taking turns: the strategy (the first shooter), the coverage script and
    // the long-standing seat script.
    PlannedGameOutcome PlaySeeded(bool plans, int rolls) {
        const PlansSwitch planSwitch(plans);
        ResetGameState();
        SetDefaults();
        AutoBetCompile() = AutoBetCompileState{};
        AutoBetRun() = AutoBetRunState{};
        LastErrorText().clear();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        const std::vector<std::string> scripts[] = {PlanFixtureScript("strategy_script.txt"),
                                                    kPlanCoverageScript,
                                                    PlanFixtureScript("seat_script.txt")};
        for (int seat = 1; seat <= 8; ++seat) {
            Seat(seat, "Plan" + std::to_string(seat), 500'000);
            g.HandleWinningBets(seat) = seat % 3;
            g.HandleLosingBets(seat) = seat % 2;
            g.AllowAct4Others(seat) = -1;
            g.ScriptLines(seat) = scripts[(seat + 2) % 3];
            g.AutoBetActive(seat) = -1;
        }
        g.AutoBetActive(0) = -1;
        // The coverage seats make no line bet, and shoot all the same.
        g.BetNeededToShoot = 0;
        g.RngType = 1;
        ApplySeed(ProgramGenerators(), 1, 4242, g.LcgSeed);
        g.HyperDriveActive = -1;
        CompileALLAutobetsForGame();
        EXPECT_NE(g.AutoBetsCompiled, 0) << g.MsgText;
        int passes = 0;
        ports().SetClock(std::make_unique<PlansPassClock>(passes));
        RunAutoBets();
        for (int roll = 0; roll < rolls && g.StoppedByPlayer == 0; ++roll) RollDice();
        ports().SetClock(nullptr);
        PlannedGameOutcome outcome{
            GameFileBytes(), LastErrorText(), AutoBetRun().StatementsExecuted, {}, passes};
        for (int seat = 1; seat <= 8; ++seat)
            for (int stack = 1; stack <= 3; ++stack)
                outcome.stackNames.push_back(g.CheckStackNames(seat, stack));
        return outcome;
    }

    // Seat 1's script, active, with its check stacks 1 and 2 at nothing.
    static void ActivateSeatOne(const std::vector<std::string>& lines) {
        GameState& g = gs();
        g.BetAmount(1, 101) = Money();
        g.BetAmount(1, 102) = Money();
        g.ScriptLines(1) = lines;
        g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    }

    // An expression's text and the run's error code.
    std::pair<std::string, std::int32_t> EvalWith(bool plans, const std::string& expression) {
        const PlansSwitch planSwitch(plans);
        LastErrorText().clear();
        const std::string text = Eval(expression);
        return {text + " | " + LastErrorText(), AutoBetRun().AutoBetErrorCode};
    }
};

TEST_F(StatementPlansTest, ExpressionsGiveTheSameValuesErrorsAndTexts) {
    Seat(1, "Ann");
    gs().Point = 6;
    gs().DiceTotal = 8;
    gs().LastPoint = 9;
    gs().PointBeforeRoll = 6;
    gs().Die1 = 3;
    gs().Die2 = 5;
    gs().BarNumber = 12;
    gs().RngType = 2;
    gs().Shooter = 1;
    gs().BetAmount(1, 101) = Money::FromWhole(3);
    gs().CheckStackNames(1, 2) = "twelve";
    // Roll event counts and rolls since each event that tell every column and event apart.
    for (int column = 0; column < kColumns; ++column)
        for (int event = 0; event < kRollEvents; ++event)
            gs().RollEventCounts(column, event) = column * 100 + event;
    for (int event = 0; event < kRollEvents; ++event) gs().RollsSinceEvent(event) = 7 * event + 1;
    const char* const kExpressions[] = {
        "1 + 2 * 3 - 4 / 8",
        "2 ^ 3 ^ 2",
        "-2 ^ 2 + -cs1 * -3",
        "17 \\ 5 + 17 mod 5 * 2",
        "-17 \\ 5 + -17 mod 5 + cs1 / 4",
        "7.5 \\ 2 + 8.5 mod 3 + 2.5 mod 1.5",
        "2147483647 \\ -1 + 5 mod 0",
        "4294967296 mod 7",
        "(1 + (2 * (3 - cs1))) * 4",
        "cs1 = 3 and point > 4 or dice total < 2",
        "not (cs1 = 3) xor 6",
        "5 > 3 > 0",
        "\"a\" & cs1 & csn2 & \"b\"",
        "csn2 = \"twelve\"",
        "dice total = any(2, 8, 12)",
        "point = all(6, 6) and any(0, 0, cs1)",
        "any(cs1, 4) = 3",
        // Lists of whole numbers from 0 to 31 tested by membership, and lists that are not.
        "cs1 = any(0, 3, 31) and cs1 * 10 + 1 = any(31, 30) and cs1 - 3 = any(0)",
        "cs1 + 0.5 = any(3, 4) or -cs1 = any(3, 0) or cs1 * 11 = any(2, 33)",
        "cs1 / 2 = any(1, 1.5)",
        "cs1 = all(3, 3)",
        "cs1 = any(3, 32)",
        "csn2 = any(1, 2)",
        "1 / 0 = any(0, 1)",
        "cs1 <> any(3, 4)",
        "1 / 0 + 5",
        "1 / 0 * 10 ^ 300 * 10 ^ 300",
        "(7 mod (cs1 - 3)) + 1",
        "10 ^ 400",
        "# rolls(7) + 1",
        "# rolls(cs1 + 4) * 2 + # points(6)",
        "# rolls(\"8\") + % of rolls(csn2)",
        "# comeout rolls(1) + # passes(0)",
        "# rolls(2) + # rolls(12) * 1000 + # rolls since(7) * 10 ^ 6",
        "# rolls(cs1 + 5) + # rolls since(cs1 * 4)",
        "# rolls(7.5)",
        "# rolls(1)",
        "# rolls(0) + # rolls since(0)",
        "# rolls(13) + # rolls(78)",
        "# rolls since(-7)",
        "# rolls(10 ^ 400)",
        "place6 + passline * 2",
        // Reads made before the relations that take them.
        "point = 6 or point = 8",
        "place6 = 0 and cs1 >= 3",
        "cs1 < 2 xor dice total <> 8 or cs1 = cs1",
        "(point > 4 and cs1 = 3) + dice total",
        "point = 6 or point = 8 + cs1",
        // Table variables read straight from the table's state.
        "point + last point * 2 - dice total",
        "die1 * 10 + die2 + bar * 100 + rng * 1000",
        "dice total > 7",
        "rng",
    };
    for (const char* expression : kExpressions) {
        const auto walked = EvalWith(false, expression);
        const auto planned = EvalWith(true, expression);
        EXPECT_EQ(planned, walked) << expression;
    }
    // The plans did replay what they could: a plain sum and a statistic function are
    // planned, any other function is not.
    Eval("1 + cs1");
    const auto& program = AutoBetCompile().AutoBetProgram;
    EXPECT_EQ(RunPlans().At(program, 3).How, StatementPlan::Way::Steps);
    Eval("# rolls(7)");
    EXPECT_EQ(RunPlans().At(AutoBetCompile().AutoBetProgram, 3).How, StatementPlan::Way::Steps);
    // Each read that a relation to a literal follows works the relation out itself.
    Eval("point = 6 or point = 8");
    EXPECT_EQ(RunPlans().At(AutoBetCompile().AutoBetProgram, 3).StepCount, 3);
    Eval("abs(cs1)");
    EXPECT_EQ(RunPlans().At(AutoBetCompile().AutoBetProgram, 3).How, StatementPlan::Way::Tokens);
}

// A condition of two reads joined by a logical operator, or of a table variable compared
// with a list of small whole numbers, decides as the steps do, whatever the table holds:
// truths and plain values (a point of 6 taken as a whole number), either operand a bet or a
// table variable.
TEST_F(StatementPlansTest, ConditionsOfReadsDecideAsTheStepsDo) {
    Seat(1, "Ann");
    GameState& g = gs();
    const char* const kPairedConditions[] = {
        "passline > 0 and passlineodds = 0",
        "point = 6 or point = 8",
        "place6 = 0 xor point > 4",
        "point and place6 > 10",
        "place6 >= 12 and point is established",
        "dice total <> 8 or place6 = 12",
        "point is not established or seven out",
        "point xor dice total",
        "dice total = any(4, 5, 6, 8, 9, 10)",
        "point = any(0, 31)",
        "# rolls(7) > 5",
        "# rolls since(8) <= 5",
    };
    // Point, dice total, Pass Line, its odds, Place 6; the count of sevens in every column
    // is the Pass Line's, the rolls since an eight Place 6's.
    const std::int32_t kPairedTables[][5] = {
        {6, 8, 10, 0, 12}, {0, 7, 0, 20, 0}, {8, 7, 10, 20, 5}, {4, 4, 0, 0, 13}};
    for (const char* condition : kPairedConditions) {
        for (const auto& table : kPairedTables) {
            std::string decided[2];
            for (const bool plans : {false, true}) {
                const PlansSwitch planSwitch(plans);
                g.Point = table[0];
                g.DiceTotal = table[1];
                g.BetAmount(1, 43) = Money::FromWhole(table[2]);
                g.BetAmount(1, 44) = Money::FromWhole(table[3]);
                g.BetAmount(1, 33) = Money::FromWhole(table[4]);
                for (int column = 0; column < kColumns; ++column)
                    g.RollEventCounts(column, 7) = table[2];
                g.RollsSinceEvent(8) = table[4];
                g.CheckStackNames(1, 1) = "<unset>";
                Script(1, {std::string("if ") + condition + " then", "csn1 = \"yes\"", "else",
                           "csn1 = \"no\"", "endif"});
                Run();
                decided[plans ? 1 : 0] = g.CheckStackNames(1, 1) + " | " + LastErrorText();
            }
            EXPECT_EQ(decided[1], decided[0]) << condition << " with the point " << table[0];
            EXPECT_EQ(decided[1].find("<unset>"), std::string::npos) << condition;
        }
        // The condition is worked out without the step loop.
        const auto& program = AutoBetCompile().AutoBetProgram;
        std::int32_t conditionBegin = 1;
        while (conditionBegin < static_cast<std::int32_t>(program.size()) &&
               program[static_cast<std::size_t>(conditionBegin)].Kind != LogicCode::If)
            ++conditionBegin;
        EXPECT_NE(RunPlans().At(program, conditionBegin + 2).Alone, StatementPlan::Single::No)
            << condition;
    }
}

// Subroutines nested deep, a return with none open, a label followed by an empty statement
// and a subroutine that calls itself until the run runs out of room: the same counts, the
// same error and the same statements run either way.
TEST_F(StatementPlansTest, SubroutinesRunTheSameWithTheShortcutsOff) {
    Seat(1, "Ann");
    GameState& g = gs();
    std::string outcomes[2];
    for (const bool plans : {false, true}) {
        const PlansSwitch planSwitch(plans);
        for (int stack = 101; stack <= 103; ++stack) g.BetAmount(1, stack) = Money();
        LastErrorText().clear();
        AutoBetRun().StatementsExecuted = 0;
        Script(1, {"return :", "gosub 100 :", "goto 300 :", "100 :", "cs1 = cs1 + 1 :",
                   "if cs1 < 60 then", "   gosub 100", "endif", "cs2 = cs2 + 1 :", "return :",
                   "300 : :", "gosub 400 :", "cs3 = 1 :", "400 :", "cs3 = cs3 + 1 :", "gosub 400"});
        Run();
        std::string& outcome = outcomes[plans ? 1 : 0];
        for (int stack = 101; stack <= 103; ++stack)
            outcome += std::to_string(g.BetAmount(1, stack).ToDouble()) + " ";
        outcome += std::to_string(AutoBetRun().StatementsExecuted) + " | " + LastErrorText();
    }
    EXPECT_EQ(outcomes[1], outcomes[0]);
    EXPECT_EQ(outcomes[1].rfind("60.000000 60.000000 ", 0), 0u) << outcomes[1];
    EXPECT_NE(outcomes[1].find("Run auto-bet"), std::string::npos) << outcomes[1];
}

// Every table variable read straight from its field reads what the full routine reads.
TEST_F(StatementPlansTest, TableVariablesReadFromTheirFieldsAsTheFullRoutineReadsThem) {
    GameState& g = gs();
    // Distinct values, then the come-out roll, then a seven-out and a seven on the come-out.
    const std::int32_t kFieldStates[][4] = {{6, 9, 6, 8}, {0, 9, 0, 8}, {0, 4, 4, 7}, {0, 4, 0, 7}};
    for (const auto& state : kFieldStates) {
        std::int32_t value = 100;
        for (std::int32_t* field :
             {&g.Shooter, &g.LastShooter, &g.OriginalShooter, &g.SelectedPlayer, &g.AutoBettor,
              &g.Die1, &g.Die2, &g.BarNumber, &g.RngType})
            *field = ++value;
        g.Point = state[0];
        g.LastPoint = state[1];
        g.PointBeforeRoll = state[2];
        g.DiceTotal = state[3];
        int fields = 0;
        for (std::int32_t code = 5000; code <= 5999; ++code) {
            const std::int32_t field = TableVariableField(code);
            if (field == 0) continue;
            ++fields;
            EXPECT_TRUE(IsPlainTableVariable(code)) << code;
            EXPECT_EQ(TableVariableValue(g, field, code), PlainTableVariable(code))
                << code << " " << state[0];
        }
        EXPECT_EQ(fields, 19);
    }
}

// What one assignment leaves: its error code and text, the bets and settings it may set.
struct PlannedAssignmentOutcome {
    std::int32_t code = 0;
    std::string lastError;
    std::vector<Money> amounts;
    Money rollsPerHour;
    std::string name;
    friend bool operator==(const PlannedAssignmentOutcome&,
                           const PlannedAssignmentOutcome&) = default;
};

TEST_F(StatementPlansTest, AssignmentsSetTheSameAndFailTheSame) {
    Seat(1, "Ann");
    Seat(2, "Bo");
    GameState& g = gs();
    g.HyperDriveActive = -1;
    // clang-format off
    const char* const kAssignments[] = {
        "cs1 = cs1 + 2",  "passline = 10",          "place6 = 12 * 2",     "player2 cs1 = 5",
        "player5 cs1 = 5", "cs2 = \"abc\"",       "cs2 = \"7\" & \"5\"", "rolls per hr = 0",
        "rolls per hr = 500", "csn3 = cs1 & \"x\"", "cs1 = 10 ^ 400",     "cs1, cs2 = 4",
        // A bet or check stack from one with a literal number.
        "cs2 = cs1 * 4", "cs1 = cs1 - 5", "place6 = cs1 * 4", "cs2 = cs1 + 2.5", "cs1 = 2 - cs1",
    };
    // clang-format on
    const auto assign = [&](bool plans, const std::string& statement) {
        const PlansSwitch planSwitch(plans);
        for (int seat = 1; seat <= 2; ++seat) {
            SetPlayerBankroll(seat, Money::FromWhole(1000));
            for (const int bet : {8, 33, 101, 102}) g.BetAmount(seat, bet) = Money();
            g.TotalOnTable(seat) = Money();
        }
        g.BetAmount(1, 101) = Money::FromWhole(3);
        g.AllowAct4Others(1) = 0;
        g.RollsPerHour = Money::FromWhole(100);
        g.CheckStackNames(1, 3).clear();
        LastErrorText().clear();
        Script(1, {statement});
        Run();
        PlannedAssignmentOutcome outcome{AutoBetRun().AutoBetErrorCode,
                                         LastErrorText(),
                                         {},
                                         g.RollsPerHour,
                                         g.CheckStackNames(1, 3)};
        for (int seat = 1; seat <= 2; ++seat)
            for (const int bet : {8, 33, 101, 102})
                outcome.amounts.push_back(g.BetAmount(seat, bet));
        return outcome;
    };
    for (const char* statement : kAssignments) {
        const PlannedAssignmentOutcome walked = assign(false, statement);
        const PlannedAssignmentOutcome planned = assign(true, statement);
        EXPECT_TRUE(planned == walked)
            << statement << ": " << planned.code << " vs " << walked.code;
    }
    // A check stack from one with a literal is worked out without the step loop.
    assign(true, "cs2 = cs1 * 4");
    EXPECT_TRUE(RunPlans().At(AutoBetCompile().AutoBetProgram, 3).SetsBetByLiteral);
    // A single target goes straight to the assignment; two targets take the full action.
    assign(true, "cs1 = cs1 + 2");
    const StatementPlan& stackPlan = RunPlans().At(AutoBetCompile().AutoBetProgram, 3);
    EXPECT_TRUE(stackPlan.Assigns);
    // A check stack of a seat named by number is set without working out its seat again.
    EXPECT_EQ(stackPlan.BetSeat, 1);
    EXPECT_EQ(stackPlan.BetCode, 101);
    assign(true, "cs1, cs2 = 4");
    EXPECT_FALSE(RunPlans().At(AutoBetCompile().AutoBetProgram, 3).Assigns);
}

// A chain of ElseIf blocks longer than the plans link ahead: every block is taken in turn,
// the same with the shortcuts on and off.
TEST_F(StatementPlansTest, ALongChainOfElseIfBlocksRunsTheSameWithTheShortcutsOff) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.HyperDriveActive = -1;
    std::vector<std::string> lines{"", "if cs1 = 0 then", "   cs2 = 100 :"};
    constexpr int kElseIfBlocks = 20;
    for (int k = 1; k <= kElseIfBlocks; ++k) {
        lines.push_back("elseif cs1 = " + std::to_string(k) + " then");
        lines.push_back("   cs2 = cs2 + " + std::to_string(k) + " :");
    }
    lines.insert(lines.end(), {"else", "   cs2 = 7 :", "endif", "cs1 = cs1 + 1"});
    const auto play = [&](bool plans) {
        const PlansSwitch planSwitch(plans);
        ActivateSeatOne(lines);
        g.AutoBetsCompiled = 0;
        const std::uint64_t before = AutoBetRun().StatementsExecuted;
        std::vector<Money> stacks;
        for (int run = 0; run < kElseIfBlocks + 3; ++run) {
            if (run == 0)
                EXPECT_TRUE(Run());
            else
                RunAutoBets();
            stacks.push_back(g.BetAmount(1, 102));
        }
        stacks.push_back(
            Money::FromWhole(static_cast<std::int64_t>(AutoBetRun().StatementsExecuted - before)));
        return stacks;
    };
    const std::vector<Money> walked = play(false);
    EXPECT_EQ(play(true), walked);
    EXPECT_EQ(walked[kElseIfBlocks],
              Money::FromWhole(100 + kElseIfBlocks * (kElseIfBlocks + 1) / 2));
}

TEST_F(StatementPlansTest, AProgramWrittenInPlaceIsPlannedAfresh) {
    Seat(1, "Ann");
    gs().HyperDriveActive = -1;
    Eval("cs1 + 1");
    ProgramTokens& program = AutoBetCompile().AutoBetProgram;
    const std::uint64_t writesBefore = program.Writes();
    // The same statement with another number, in the same place and at the same size.
    program.Write([](std::vector<AutoBetToken>& tokens) {
        for (AutoBetToken& token : tokens)
            if (token.Kind == AutoBetTokenKind::Number && token.Value == 1) token.Value = 40;
    });
    EXPECT_EQ(program.Writes(), writesBefore + 1);
    RunAutoBets();
    EXPECT_EQ(gs().CheckStackNames(1, 1), "40");
    // A write that leaves the tokens as they were runs the same statement again.
    program.Write([](std::vector<AutoBetToken>&) {});
    gs().CheckStackNames(1, 1).clear();
    RunAutoBets();
    EXPECT_EQ(gs().CheckStackNames(1, 1), "40");
}

// A program written while the run lets events in (a compile from the event loop) is the
// one the run goes on with, from the statement after the last one it took, though every
// statement was planned by an earlier run.
TEST_F(StatementPlansTest, AProgramWrittenWhileTheRunLetsEventsInIsPlannedAfresh) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.HyperDriveActive = -1;
    constexpr int kCounts = 100;  // well past the run's first look at the clock
    std::vector<std::string> lines(kCounts, "cs1 = cs1 + 1 :");
    lines.insert(lines.begin(), "");
    lines.push_back("cs2 = cs1");
    const auto play = [&](bool plans) {
        const PlansSwitch planSwitch(plans);
        ActivateSeatOne(lines);
        CompileALLAutobetsForGame();
        EXPECT_NE(g.AutoBetsCompiled, 0);
        RunAutoBets();
        g.BetAmount(1, 101) = Money();
        g.BetAmount(1, 102) = Money();
        ports().SetClock(std::make_unique<PlansEventsClock>([] {
            AutoBetCompile().AutoBetProgram.Write([](std::vector<AutoBetToken>& tokens) {
                for (AutoBetToken& token : tokens)
                    if (token.Kind == AutoBetTokenKind::Number && token.Value == 1)
                        token.Value = 40;
            });
        }));
        RunAutoBets();
        ports().SetClock(nullptr);
        return std::make_pair(g.BetAmount(1, 101), g.BetAmount(1, 102));
    };
    const auto walked = play(false);
    EXPECT_EQ(play(true), walked);
    // The counts before the write added 1 each, the ones after it 40.
    EXPECT_GT(walked.first, Money::FromWhole(kCounts));
    EXPECT_LT(walked.first, Money::FromWhole(40 * kCounts));
    EXPECT_EQ(walked.second, walked.first);
}

// A fresh compile state (as a new game or a test takes) is a write of the program: its
// count goes on rising, so it can never come back to the count the plans were made at.
TEST_F(StatementPlansTest, AFreshCompileStateIsPlannedAfresh) {
    Seat(1, "Ann");
    gs().HyperDriveActive = -1;
    Eval("cs1 + 1");
    const std::uint64_t planned = AutoBetCompile().AutoBetProgram.Writes();
    AutoBetCompile() = AutoBetCompileState{};
    EXPECT_GT(AutoBetCompile().AutoBetProgram.Writes(), planned);
    EXPECT_EQ(AutoBetCompile().AutoBetProgram.size(), 1u);
    EXPECT_EQ(Eval("cs1 + 3"), "3");
}

TEST_F(StatementPlansTest, ASeededGameWithScriptsEndsTheSameWithTheShortcutsOff) {
    constexpr int kPlannedGameRolls = 3000;
    const PlannedGameOutcome planned = PlaySeeded(true, kPlannedGameRolls);
    ASSERT_EQ(gs().StoppedByPlayer, 0);
    EXPECT_EQ(gs().RollEventCounts(36, 0), kPlannedGameRolls) << gs().StopReason;
    const PlannedGameOutcome walked = PlaySeeded(false, kPlannedGameRolls);
    EXPECT_EQ(planned.statements, walked.statements);
    // The plans count the statements towards letting events in much as the walk does (a
    // block taken at once looks at the clock at the next statement the loop takes): the
    // passes stay within a hundredth of each other.
    EXPECT_GT(planned.eventPasses, 0);
    EXPECT_NEAR(planned.eventPasses, walked.eventPasses, walked.eventPasses / 100);
    EXPECT_EQ(planned.lastError, walked.lastError);
    EXPECT_EQ(planned.stackNames, walked.stackNames);
    EXPECT_TRUE(planned.gameFile == walked.gameFile);
    // The scripts did their work: the coverage seats counted and failed as they should.
    EXPECT_GT(gs().BetAmount(2, 101), Money());
    EXPECT_GT(gs().BetAmount(2, 123), Money());
    EXPECT_NE(planned.lastError.find("Run auto-bet"), std::string::npos) << planned.lastError;
}

}  // namespace
}  // namespace kv::autobet
