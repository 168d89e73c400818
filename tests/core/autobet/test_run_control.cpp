// The run of the program: control statements, seat markers, the busy flag, a stop by the
// user, the closing pause, start-over after a new session and the marking of statements.
#include <gtest/gtest.h>

#include "autobet/auto_bet_run.h"
#include "ports/ports.h"
#include "run_test_support.h"
#include "ui/message_box.h"

namespace kv::autobet {
namespace {

// A clock that moves 1 ms each time it is read and counts the passes of the event loop;
// after `stopAfter` passes it clears the busy flag as a user answering Yes would.
class StepClock final : public ClockPort {
public:
    std::int64_t Milliseconds() const override { return ++now_; }
    void DoEvents() override {
        ++passes;
        if (stopAfter > 0 && passes >= stopAfter) gs().AutoBetsRunning = 0;
    }
    void WaitEvents(std::int64_t ms) override {
        now_ += ms;
        DoEvents();
    }
    int passes = 0;
    int stopAfter = 0;

private:
    mutable std::int64_t now_ = 1000;
};

class RunControlTest : public test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        auto clock = std::make_unique<StepClock>();
        clock_ = clock.get();
        ports().SetClock(std::move(clock));
        Seat(1, "Ann");
    }
    void TearDown() override {
        ports().SetClock(nullptr);
        RunFixture::TearDown();
    }
    std::string Name(int stack, int seat = 1) { return gs().CheckStackNames(seat, stack); }
    // Steps mode with the editor open on seat 1: seat 1's script runs, Next is pressed at
    // every step; the step texts shown.
    std::vector<std::string> StepTexts(std::initializer_list<std::string> lines) {
        GameState& g = gs();
        g.ShowAutoBetSteps = -1;
        g.AutoBetFormOpen = -1;
        g.AutoBetEditPlayer = 1;
        std::vector<std::string> steps;
        AutoBetStepSeams& seams = autoBetStepSeams();
        seams.EditorShownSeat = [] { return 1; };
        seams.ShowStepsWindow = [&steps](const std::string&, const std::string& text) {
            steps.push_back(text);
            AutoBetRun().StepPending = false;
        };
        Script(1, lines);
        EXPECT_TRUE(Run());
        seams.ShowStepsWindow = nullptr;
        return steps;
    }
    StepClock* clock_ = nullptr;
};

constexpr const char* kTrueThen =
    "End of condition block and beginning of action block.\rConditions were true, so next action "
    "block will be performed.";
constexpr const char* kFalseThen =
    "End of condition block and beginning of action block.\rConditions were false, so next action "
    "block will be skipped.";

TEST_F(RunControlTest, ElseIfChainsRunTheFirstTrueBlock) {
    struct Case {
        int value;
        const char* taken;
    };
    for (const Case c : {Case{1, "one"}, Case{2, "two"}, Case{3, "three"}, Case{9, "other"}}) {
        gs().CheckStackNames(1, 0) = std::to_string(c.value);
        Script(1,
               {"if csn0 = 1 then", "csn1 = \"one\"", "elseif csn0 = 2 then", "csn1 = \"two\"",
                "elseif csn0 = 3 then", "csn1 = \"three\"", "else", "csn1 = \"other\"", "endif"});
        ASSERT_TRUE(Run());
        EXPECT_EQ(Name(1), c.taken) << c.value;
    }
}

TEST_F(RunControlTest, AnyTrueConditionOfABlockMakesItTrue) {
    Script(1, {"if 1 = 1 :", "1 = 0 then", "csn1 = \"yes\"", "else", "csn1 = \"no\"", "endif"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1), "yes");
    // A failing condition counts as false; a true one of the same block still counts.
    Script(1, {"if 1 = 1 :", "1 / 0 = 1 then", "csn2 = \"yes\"", "else", "csn2 = \"no\"", "endif"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(2), "yes");
    // Blanks alone are false, a text is true.
    gs().CheckStackNames(1, 0) = "  ";
    Script(1, {"if csn0 then", "csn3 = \"yes\"", "else", "csn3 = \"no\"", "endif"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(3), "no");
}

TEST_F(RunControlTest, TwentyOneNestedGosubsComeBackInOrder) {
    std::vector<std::string> lines = {
        "csn1 = \"\" :", "gosub 1 :", "csn1 = csn1 & \"end\" :", "goto 99 :"};
    for (int level = 1; level <= 21; ++level) {
        lines.push_back(std::to_string(level) + " :");
        lines.push_back("csn1 = csn1 & \"<" + std::to_string(level) + "\" :");
        if (level < 21) lines.push_back("gosub " + std::to_string(level + 1) + " :");
        lines.push_back("csn1 = csn1 & \">" + std::to_string(level) + "\" :");
        lines.push_back("return :");
    }
    lines.push_back("99 :");
    lines.push_back("return");  // without a pending GOSUB: ignored
    GameState& g = gs();
    g.ScriptLines(1).assign(1, std::string());
    g.ScriptLines(1).insert(g.ScriptLines(1).end(), lines.begin(), lines.end());
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    ASSERT_TRUE(Run());
    std::string expected;
    for (int level = 1; level <= 21; ++level) expected += "<" + std::to_string(level);
    for (int level = 21; level >= 1; --level) expected += ">" + std::to_string(level);
    EXPECT_EQ(Name(1), expected + "end");
    EXPECT_GE(AutoBetCompile().GosubStack.size(), 41u);
}

TEST_F(RunControlTest, EndlessRecursionEndsTheRunOutOfMemory) {
    Seat(2, "Bo");
    Script(1, {"10 :", "gosub 10"});
    Script(2, {"csn1 = \"ran\""});
    ASSERT_TRUE(Run());
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::Unexpected);
    EXPECT_NE(LastErrorText().find("Out of memory"), std::string::npos);
    EXPECT_EQ(Name(1, 2), "");  // the run ended there
    EXPECT_EQ(gs().AutoBetsRunning, 0);
}

TEST_F(RunControlTest, DoLoopWithExitDo) {
    Script(1,
           {"csn1 = 0 :", "do :", "csn1 = csn1 + 1 :", "if csn1 >= 5 then exitdo endif :", "loop"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1), "5");
}

TEST_F(RunControlTest, AStopInsideAnEndlessLoopEndsTheRun) {
    clock_->stopAfter = 3;
    Script(1, {"csn1 = 0 :", "do :", "csn1 = csn1 + 1 :", "loop"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(clock_->passes, 3);
    EXPECT_GT(std::stoi(Name(1)), 3);
}

TEST_F(RunControlTest, SeatsRunInOrderAndTheMarkerSetsTheRunningSeat) {
    Seat(3, "Cy");
    Seat(5, "Eve");
    Script(1, {"csn1 = autobettor"});
    Script(5, {"csn1 = autobettor"});
    Script(3, {"csn1 = autobettor"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1, 1), "1");
    EXPECT_EQ(Name(1, 3), "3");
    EXPECT_EQ(Name(1, 5), "5");
    EXPECT_EQ(gs().AutoBettor, 5);
    EXPECT_EQ(gs().AutoBetsRunning, 0);
}

TEST_F(RunControlTest, ANewSessionInSeatFiveStartsTheProgramOverOnce) {
    Seat(5, "Eve");
    GameState& g = gs();
    Script(1, {"csn1 = csn1 & \"a\""});
    Script(
        5,
        {"csn1 = csn1 & \"b\" :", "start new session(preserve checkstacks) :", "csn2 = \"after\""});
    g.CheckStackNames(1, 1) = "";
    g.CheckStackNames(5, 1) = "";
    ASSERT_TRUE(Run());
    // Seat 1 ran twice, seat 5 twice; the second new session in the run did nothing.
    EXPECT_EQ(Name(1, 1), "aa");
    EXPECT_EQ(Name(1, 5), "bb");
    EXPECT_EQ(Name(2, 5), "after");
}

TEST_F(RunControlTest, HotKeyScriptRunsForTheSelectedPlayer) {
    Seat(4, "Dee");
    GameState& g = gs();
    g.SelectedPlayer = 4;
    g.ScriptLines(0) = {"", "csn1 = autobettor & \",\" & initializing script"};
    std::vector<std::string> printed;
    hooks().PrintTableMessage = [&](const std::string& text) { printed.push_back(text); };
    g.HotKeyRunning = -1;
    ASSERT_TRUE(CompileHotKeyScriptForGame());
    RunAutoBets();
    g.HotKeyRunning = 0;
    EXPECT_EQ(Name(1, 4), "4,-1");
    EXPECT_EQ(printed, std::vector<std::string>{"Hot-Key"});
}

TEST_F(RunControlTest, OutsideHyperDriveARunLastsThreeTenthsOfASecond) {
    std::vector<std::string> printed;
    hooks().PrintTableMessage = [&](const std::string& text) { printed.push_back(text); };
    int redraws = 0;
    hooks().ShowTable = [&] { ++redraws; };
    Script(1, {"csn1 = 1"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(printed, std::vector<std::string>{"Auto-Betting"});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_GT(pauses[0], 250);
    EXPECT_LE(pauses[0], 300);
    EXPECT_EQ(redraws, 1);
    // A message box closed during the run cancels the pause.
    pauses.clear();
    Script(1, {"yes/no question \"ok?\""});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(pauses.empty());
    // Hyper-Drive: nothing printed, no pause, no redraw.
    printed.clear();
    redraws = 0;
    gs().HyperDriveActive = -1;
    Script(1, {"csn1 = 2"});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(redraws, 0);
}

TEST_F(RunControlTest, StringsAddedByARunAreDroppedAtItsEnd) {
    Script(1, {"csn1 = \"a\" & \"b\" & \"c\""});
    CompileALLAutobetsForGame();
    const std::size_t before = AutoBetCompile().AutoBetStrings.size();
    RunAutoBets();
    EXPECT_EQ(Name(1), "abc");
    EXPECT_EQ(AutoBetCompile().AutoBetStrings.size(), before);
}

TEST_F(RunControlTest, TextsBeyondTheirBoundFailTheStatement) {
    Script(1, {"csn1 = space$(1048577) :", "csn2 = \"next\""});
    gs().CheckStackNames(1, 1) = "<unset>";
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1), "<unset>");
    EXPECT_EQ(Name(2), "next");
    EXPECT_NE(LastErrorText().find("Out of string space"), std::string::npos);
}

TEST_F(RunControlTest, AStatementLongerThanTheWorkAreaIsCopiedWhole) {
    std::string sum = "csn1 = 0";
    for (int i = 0; i < 150; ++i) sum += " + 1";
    Script(1, {sum});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1), "150");
}

TEST_F(RunControlTest, MarkingAStatementStaysWithinTheEditorsLines) {
    // Program: marker, end on line 0, "cs1 = 5" ending at line 2 column 9.
    const std::vector<AutoBetToken> program = {{},       {AutoBetTokenKind::SeatMarker, 1},
                                               {100, 0}, {AutoBetTokenKind::VariableTarget, 101},
                                               {102, 9}, {103, 0}};
    const std::vector<std::string> lines = {"", "  ", "  cs1 = 5 : ", " : :"};
    StatementMark mark = MarkStatement(program, 4, lines, 3, {});
    EXPECT_EQ(mark, (StatementMark{0, 0, 9, 2}));
    // A statement whose end lies on a line of blanks and colons stops there.
    const std::vector<AutoBetToken> colons = {{},
                                              {AutoBetTokenKind::SeatMarker, 1},
                                              {100, 0},
                                              {AutoBetTokenKind::VariableTarget, 101},
                                              {103, 0}};
    mark = MarkStatement(colons, 4, lines, 3, {});
    EXPECT_LE(mark.EndY, 3);
    EXPECT_GE(mark.EndX, 0);
    // A statement beyond the editor's lines is kept within them.
    const std::vector<AutoBetToken> far = {{},
                                           {AutoBetTokenKind::SeatMarker, 1},
                                           {140, 3},
                                           {AutoBetTokenKind::VariableTarget, 101},
                                           {150, 4}};
    mark = MarkStatement(far, 4, lines, 3, {});
    EXPECT_LE(mark.StartY, 3);
    EXPECT_LE(mark.EndY, 3);
    // An end on line 0 is taken on the start line, whose text is then marked from its end
    // back to the last character that is neither a blank nor a colon.
    const std::vector<AutoBetToken> endOnLineZero = {{},
                                                     {AutoBetTokenKind::SeatMarker, 1},
                                                     {102, 2},
                                                     {AutoBetTokenKind::VariableTarget, 101},
                                                     {100, 0}};
    EXPECT_EQ(MarkStatement(endOnLineZero, 4, lines, 3, {}), (StatementMark{2, 2, 9, 2}));
}

TEST_F(RunControlTest, StepsAreShownOnlyWhileTheEditorShowsTheRunningSeat) {
    GameState& g = gs();
    g.ShowAutoBetSteps = -1;
    g.AutoBetFormOpen = -1;
    g.EditorLines = {"", "csn1 = 1 :", "csn2 = 1 / 0"};
    std::vector<std::string> steps;
    AutoBetStepSeams& seams = autoBetStepSeams();
    seams.EditorShownSeat = [] { return 1; };
    seams.ShowStepsWindow = [&](const std::string&, const std::string& text) {
        steps.push_back(text);
        AutoBetRun().StepPending = false;  // Next pressed at once
    };
    Script(1, {"csn1 = 1 :", "csn2 = 1 / 0"});
    ASSERT_TRUE(Run());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], "Action taken.");
    EXPECT_EQ(steps[1], "No action taken.\rDivision by zero.");
    // The editor shows another seat: no step.
    steps.clear();
    seams.EditorShownSeat = [] { return 2; };
    ASSERT_TRUE(Run());
    EXPECT_TRUE(steps.empty());
}

// The step texts of every control statement, of conditions and of actions, shown before
// a jump (marking the statement) and after it (marking where it landed).
TEST_F(RunControlTest, StepTextsFollowTheBlocks) {
    struct Case {
        std::initializer_list<std::string> lines;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {{"if 1 = 0 then", "csn1 = 1", "else", "csn1 = 2", "endif"},
         {"Beginning of condition block.", "Condition is false.", kFalseThen,
          "Beginning of last action block.", "Action taken.", "End of If/Then structure."}},
        // A performed block ends at its Else, which jumps to the End If.
        {{"if 1 = 1 then", "csn1 = 1", "else", "csn1 = 2", "endif"},
         {"Beginning of condition block.", "Condition is true.", kTrueThen, "Action taken.",
          "End of action block.", "End of If/Then structure."}},
        {{"if 1 = 0 then", "csn1 = 1", "elseif 1 = 1 then", "csn1 = 2", "endif"},
         {"Beginning of condition block.", "Condition is false.", kFalseThen,
          "Beginning of condition block.", "Condition is true.", kTrueThen, "Action taken.",
          "End of If/Then structure."}},
        {{"if 1 / 0 = 1 then", "csn1 = 1", "endif"},
         {"Beginning of condition block.", "Unable to evaluate.\rDivision by zero.", kFalseThen,
          "End of If/Then structure."}},
        {{"goto 10 :", "csn1 = 1 :", "10 :", "csn2 = 2"},
         {"A jump will be made to the designated label.", "Label.", "Action taken."}},
        // A Return with no Gosub pending shows nothing.
        {{"gosub 10 :", "csn1 = 1 :", "goto 20 :", "10 :", "return :", "20 :", "return"},
         {"A jump will be made to the designated subroutine.", "Label.",
          "Return to place where subroutine was initiated.", "Action taken.",
          "A jump will be made to the designated label.", "Label."}},
        {{"do :", "if csn1 = \"x\" then exitdo endif :", "csn1 = \"x\" :", "loop"},
         {"Beginning of DO/LOOP structure.", "Beginning of condition block.", "Condition is false.",
          kFalseThen, "End of If/Then structure.", "Action taken.",
          "End of DO/LOOP structure.\rA jump will be made back to the associated DO statement.",
          "Beginning of condition block.", "Condition is true.", kTrueThen,
          "Exit from DO/LOOP structure."}},
        {{"csn1 = 1 / 0"}, {"No action taken.\rDivision by zero."}},
        // The run starts over once after a new session.
        {{"start new session(preserve checkstacks)"},
         {"The table has been reset and the script will now start over.", "Action taken."}},
    };
    for (const Case& c : cases) {
        gs().CheckStackNames(1, 1) = "";
        EXPECT_EQ(StepTexts(c.lines), c.steps) << *c.lines.begin();
    }
}

TEST_F(RunControlTest, AStepIsCaptionedWithTheRunningPlayer) {
    std::vector<std::string> captions;
    autoBetStepSeams().ShowStepsWindow = [&](const std::string& caption, const std::string&) {
        captions.push_back(caption);
        AutoBetRun().StepPending = false;
    };
    GameState& g = gs();
    g.ShowAutoBetSteps = g.AutoBetFormOpen = -1;
    autoBetStepSeams().EditorShownSeat = [] { return 1; };
    Script(1, {"csn1 = 1"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(captions, std::vector<std::string>{"Auto-Bet Steps (Ann)"});
    EXPECT_EQ(g.MsgText, "Action taken.");
}

// Steps mode with the editor shown another seat's script, or closed: no step waits, but
// the step's text is the message text all the same, and a minimised editor is restored.
TEST_F(RunControlTest, AStepForAnotherSeatRestoresTheEditorAndDoesNotWait) {
    GameState& g = gs();
    g.ShowAutoBetSteps = g.AutoBetFormOpen = -1;
    int restored = 0, shownSteps = 0;
    AutoBetStepSeams& seams = autoBetStepSeams();
    seams.EditorShownSeat = [] { return 2; };
    seams.RestoreEditor = [&] { ++restored; };
    seams.ShowStepsWindow = [&](const std::string&, const std::string&) { ++shownSteps; };
    Script(1, {"csn1 = 1 :", "csn2 = 2"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(shownSteps, 0);
    g.AutoBetFormOpen = 0;
    g.MsgText.clear();
    Script(1, {"csn1 = 1 / 0"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(g.MsgText, "No action taken.\rDivision by zero.");
}

// The statement is marked in the editor's characters over a line with two-byte letters, and a
// run that ends in steps mode leaves the selection at the end of the script without
// showing, scrolling or focusing the editor.
TEST_F(RunControlTest, StepsMarkStatementsByCharactersAndTheRunEndsAtTheScriptsEnd) {
    GameState& g = gs();
    const std::string line = "csn1 = \"\xc3\xa9\xc3\xa9\" : csn2 = 1";  // 22 characters, 24 bytes
    g.EditorLines = {"", line};
    g.EditorLineCount = 1;
    std::vector<StatementMark> marks;
    std::vector<StatementMark> selections;
    AutoBetStepSeams& seams = autoBetStepSeams();
    seams.EditorMarkStatement = [&](std::int32_t sx, std::int32_t sy, std::int32_t ex,
                                    std::int32_t ey) {
        marks.push_back({sx, sy, ex, ey});
    };
    seams.EditorSetSelection = [&](std::int32_t sx, std::int32_t sy, std::int32_t ex,
                                   std::int32_t ey) {
        selections.push_back({sx, sy, ex, ey});
    };
    EXPECT_EQ(StepTexts({line}), (std::vector<std::string>{"Action taken.", "Action taken."}));
    // csn1 = "éé" up to its closing quote, character 11; csn2 = 1 from character 14 to the
    // end of the line.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].StartX, 0);
    EXPECT_EQ(marks[0].EndX, 11);
    EXPECT_EQ(marks[0].EndY, 1);
    EXPECT_EQ(marks[1], (StatementMark{14, 1, 22, 1}));
    EXPECT_EQ(selections, (std::vector<StatementMark>{{22, 1, 22, 1}}));
    // A run stopped by the user leaves the selection on the last marked statement.
    selections.clear();
    clock_->stopAfter = clock_->passes + 1;
    seams.ShowStepsWindow = [](const std::string&, const std::string&) {};
    ASSERT_TRUE(Run());
    EXPECT_TRUE(selections.empty());
}

TEST_F(RunControlTest, UnderHyperDriveSeatMarkersStillSwitchTheEditor) {
    GameState& g = gs();
    Seat(2, "Bo");
    g.HyperDriveActive = -1;
    g.ShowAutoBetSteps = -1;
    g.AutoBetFormOpen = -1;
    g.AutoBetEditPlayer = 1;
    std::vector<int> switched;
    int steps = 0;
    autoBetStepSeams().EditorSelectSeat = [&](std::int32_t seat) { switched.push_back(seat); };
    autoBetStepSeams().ShowStepsWindow = [&](const std::string&, const std::string&) { ++steps; };
    Script(1, {"csn1 = 1"});
    Script(2, {"csn1 = 2"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(switched, std::vector<int>{2});
    EXPECT_EQ(steps, 0);
}

TEST_F(RunControlTest, StepsModeLeavesAFailingConditionsBlockAlone) {
    GameState& g = gs();
    g.ShowAutoBetSteps = -1;
    g.AutoBetFormOpen = -1;
    autoBetStepSeams().EditorShownSeat = [] { return 1; };
    autoBetStepSeams().ShowStepsWindow = [](const std::string&, const std::string&) {
        AutoBetRun().StepPending = false;
    };
    Script(1, {"if 1 = 1 :", "1 / 0 = 1 then", "csn2 = \"yes\"", "else", "csn2 = \"no\"", "endif"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(2), "yes");
}

TEST_F(RunControlTest, AStopDuringAStepWaitEndsTheRunAtOnce) {
    GameState& g = gs();
    g.ShowAutoBetSteps = -1;
    g.AutoBetFormOpen = -1;
    autoBetStepSeams().EditorShownSeat = [] { return 1; };
    int unloaded = 0;
    autoBetStepSeams().StepsWindowLoaded = [] { return true; };
    autoBetStepSeams().UnloadStepsWindow = [&] { ++unloaded; };
    clock_->stopAfter = 2;  // the user stops while the first step waits
    Script(1, {"csn1 = 1 :", "csn2 = 2"});
    g.CheckStackNames(1, 2) = "<unset>";
    ASSERT_TRUE(Run());
    EXPECT_EQ(Name(1), "1");
    EXPECT_EQ(Name(2), "<unset>");
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(g.AutoBetsRunning, 0);
}

// A stop while a target's refusal is shown ends the run at once: the statement's other
// targets are left as they are.
TEST_F(RunControlTest, AStopDuringARefusedTargetsStepLeavesTheOtherTargets) {
    GameState& g = gs();
    g.ShowAutoBetSteps = g.AutoBetFormOpen = -1;
    g.BetAmount(1, 33) = Money::FromWhole(12);  // Place 6
    std::vector<std::string> steps;
    AutoBetStepSeams& seams = autoBetStepSeams();
    seams.EditorShownSeat = [] { return 1; };
    seams.ShowStepsWindow = [&](const std::string&, const std::string& text) {
        steps.push_back(text);
        gs().AutoBetsRunning = 0;  // the user stops the run while the step waits
    };
    // Buy the Place bet on the Field (refused, error 12) and on Place 6.
    RunStatement({{{AutoBetTokenKind::Action, 450}}, BetTarget(49), Comma(), BetTarget(33)});
    EXPECT_EQ(steps, std::vector<std::string>{
                         "No action taken.\rInappropriate reference to Place bet.\r"
                         "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"});
    EXPECT_EQ(g.BetAmount(1, 33), Money::FromWhole(12));
    EXPECT_EQ(g.BetAmount(1, 39), Money());
    EXPECT_EQ(g.AutoBetsRunning, 0);
}

// The offer to run freshly activated scripts once, for one seat and for all.
TEST_F(RunControlTest, InitializeOffersTheRunInTheWordsOfTheActivation) {
    Seat(3, "Cy");
    const std::string middle =
        "the dice roll in order to check and set any initial conditions.  This is called "
        "initializing. \r\r"
        "If you're not ready yet, then just recheck the active checkbox later or note that all "
        "players' active "
        "auto-bets are automatically initialized whenever NEW is selected from the GAME menu.\r\r";
    struct Case {
        int player;
        std::string text;
    };
    const Case cases[] = {
        {3,
         "Cy's auto-bet script has been activated.\r\rYou have an opportunity now to run Cy's "
         "script for one cycle "
         "BEFORE " +
             middle + "Would you like to initialize Cy's auto-bet script now?"},
        {0,
         "All players' auto-bet scripts have been activated.\r\rYou have an opportunity now to run "
         "each script for "
         "one cycle BEFORE " +
             middle + "Would you like to initialize all auto-bet scripts now?"},
    };
    for (const Case& c : cases) {
        shown.clear();
        Reply(7);
        const int passes = clock_->passes;
        InitializeAutoBets(c.player);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].title, "Auto-Bet");
        EXPECT_EQ(shown[0].helpId, 640);
        EXPECT_EQ(shown[0].options,
                  0x2 | 0x4 | 0x400 | 0x1000);  // Yes, No, question, Yes the default
        EXPECT_EQ(clock_->passes, passes + 1);  // one pass of the event loop
    }
}

TEST_F(RunControlTest, InitializeAnsweredNoRunsNothing) {
    Script(3, {"csn1 = \"ran\""});
    Seat(3, "Cy");
    Reply(7);
    InitializeAutoBets(3);
    EXPECT_EQ(Name(1, 3), "");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Auto-Bet");
    EXPECT_NE(shown.back().text.find("Would you like to initialize Cy's auto-bet script now?"),
              std::string::npos);
    // Yes: only seat 3 runs; the active flags come back.
    Script(1, {"csn1 = \"ran\""});
    Reply(6);
    InitializeAutoBets(3);
    EXPECT_EQ(Name(1, 3), "ran");
    EXPECT_EQ(Name(1, 1), "");
    EXPECT_EQ(gs().AutoBetActive(1), -1);
    EXPECT_EQ(gs().InitializingScripts, 0);
}

}  // namespace
}  // namespace kv::autobet
