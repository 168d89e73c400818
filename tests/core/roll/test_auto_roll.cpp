#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/new_session.h"
#include "roll/roll_effects.h"
#include "roll/stop_questions.h"
#include "roll_fixture.h"
#include "rules/settle_dialog.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv::test {
namespace {

constexpr int kYes = 6, kNo = 7, kCancel = 2, kOK = 1;

class Switches : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        GameState& g = gs();
        g.BetNeededToShoot = 0;
        g.AutoRollDelay = Money();
        rollServices().SetStartButtonCaptions = [this](const std::string& c) {
            captions.push_back(c);
        };
        hooks().PrintTableMessage = [this](const std::string& t) { tableMessages.push_back(t); };
        hooks().ShowTable = [this] { ++tablesShown; };
        Seat(1, "Ann", 1000);
    }
    void TearDown() override {
        MessageBoxOpen() = nullptr;
        RollGame::TearDown();
    }
    // Runs `act` once, at the yield that follows roll number `roll` of the session.
    void AtRoll(int roll, std::function<void()> act) {
        recorders.clock.OnYield([this, roll, act, done = false]() mutable {
            if (!done && gs().RollEventCounts(18, 0) >= roll) {
                done = true;
                act();
            }
        });
    }
    int CountTitled(const std::string& title) const {
        int n = 0;
        for (const auto& m : shown) n += m.title == title ? 1 : 0;
        return n;
    }

    std::vector<std::string> captions, tableMessages;
    int tablesShown = 0;
};

TEST_F(Switches, AutoRollStartsAtThrottle12AndTheButtonStopsIt) {
    GameState& g = gs();
    std::vector<int> seenFlags;
    AtRoll(3, [&] {
        seenFlags = {g.AutoRollActive, g.HyperDriveActive, g.RollInProgress};
        ToggleAutoRoll();  // the start/stop button, pressed during the pause
    });
    ToggleAutoRoll();
    EXPECT_EQ(seenFlags, (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(g.RollEventCounts(18, 0), 3);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
    EXPECT_EQ(g.RollInProgress, 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Stop &Auto-Roll", "Start &Auto-Roll"}));
    EXPECT_TRUE(shown.empty());  // stopping Auto-Roll shows nothing
    EXPECT_TRUE(tableMessages.empty());
}

TEST_F(Switches, HyperDriveStartsBelow12AndTheQuestionStopsItOnYes) {
    GameState& g = gs();
    g.RollThrottle = 0;
    int drawnChecks = 0;
    hooks().DrawBetChips = [&](int, int) { ++drawnChecks; };
    AtRoll(50, [&] {
        EXPECT_EQ(g.HyperDriveActive, -1);
        EXPECT_EQ(g.AutoRollActive, -1);
        Reply(kNo);
        AskStopHyperDrive();  // No: nothing stops
        EXPECT_EQ(g.HyperDriveActive, -1);
        AtRoll(60, [&] {
            Reply(kYes);
            EXPECT_TRUE(AskStopIfRunning(kCheckAll));
        });
    });
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 60);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(shown[0].title, "Hyper-Drive Active");
    EXPECT_EQ(shown[0].helpId, 540);
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(tableMessages, (std::vector<std::string>{"Hyper-Drive Active"}));
    EXPECT_EQ(captions.front(), "Stop &Hyper-Drive");
    EXPECT_EQ(captions.back(), "Start &Hyper-Drive");
    EXPECT_EQ(drawnChecks, 8 * (93 + 100));  // every check stack drawn again
    EXPECT_GE(tablesShown, 1);
}

TEST_F(Switches, StoppedTableAndScriptRunAndRollInProgressStartNothing) {
    GameState& g = gs();
    // A table stopped by a bankroll limit: the limit message again, nothing starts.
    g.StoppedByPlayer = 1;
    ToggleAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("Ann broke the max bankroll limit"), std::string::npos);
    g.StoppedByPlayer = 0;
    // A script run: the auto-bet question; Yes stops the script, rolling stays off.
    g.AutoBetsRunning = -1;
    g.AutoBettor = 1;
    Reply(kYes);
    ToggleAutoRoll();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Ann's script processing.\r\rDo you want to stop auto-betting?");
    EXPECT_EQ(shown[1].title, "Auto-Bet Active");
    EXPECT_EQ(shown[1].helpId, 640);
    EXPECT_EQ(shown[1].options, 0x2406);
    EXPECT_EQ(g.AutoBetsRunning, 0);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    // A roll in progress (the settle-bet dialog is up): nothing.
    g.RollInProgress = -1;
    ToggleAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    g.RollInProgress = 0;
}

TEST_F(Switches, StopChecksAskTheFirstRunningThingInOrder) {
    GameState& g = gs();
    struct Case {
        int hyper, autoRoll, script, checks;
        const char* expectedTitle;  // nullptr: nothing asked
    };
    const Case cases[] = {
        {0, 0, 0, kCheckAll, nullptr},
        {-1, -1, -1, kCheckAll, "Hyper-Drive Active"},
        {0, -1, -1, kCheckAll, "Auto-Roll Active"},
        {0, -1, -1, kCheckHyperDrive | kCheckAutoBet, "Auto-Bet Active"},  // the table's keys
        {0, 0, -1, kCheckHyperDrive | kCheckAutoRoll, nullptr},            // the settle-bet dialog
        {-1, -1, 0, kCheckAutoRoll, "Auto-Roll Active"},  // Esc of the settle-bet dialog
    };
    for (const Case& c : cases) {
        shown.clear();
        g.HyperDriveActive = c.hyper;
        g.AutoRollActive = c.autoRoll;
        g.AutoBetsRunning = c.script;
        Reply(kNo);
        EXPECT_EQ(AskStopIfRunning(c.checks), c.expectedTitle != nullptr);
        if (c.expectedTitle) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, c.expectedTitle);
        } else {
            EXPECT_TRUE(shown.empty());
            replies.clear();
        }
    }
    // Closing the table goes on after a Yes, not after a No.
    g.HyperDriveActive = 0;
    g.AutoRollActive = 0;
    g.AutoBetsRunning = -1;
    Reply(kNo);
    EXPECT_FALSE(StopBeforeClosingTable());
    EXPECT_EQ(g.AutoBetsRunning, -1);
    Reply(kYes);
    EXPECT_TRUE(StopBeforeClosingTable());
    EXPECT_EQ(g.AutoBetsRunning, 0);
    EXPECT_TRUE(StopBeforeClosingTable());
}

TEST_F(Switches, WithTheOwnBoxUpTheQuestionIsThePlatformsPlainBoxOnce) {
    GameState& g = gs();
    auto port = std::make_unique<RecordingMessagePort>();
    RecordingMessagePort& recording = *port;
    ports().SetMessage(std::move(port));
    MessageBoxOpen() = [] { return true; };
    g.AutoRollActive = -1;
    recording.QueueYesNo(MsgAnswer::No);
    AskStopAutoRoll();
    EXPECT_EQ(g.MsgResult, kNo);
    EXPECT_EQ(g.AutoRollActive, -1);
    recording.QueueYesNo(MsgAnswer::Yes);
    AskStopAutoRoll();
    EXPECT_EQ(g.MsgResult, kYes);
    EXPECT_EQ(g.AutoRollActive, 0);
    ASSERT_EQ(recording.Questions().size(), 2u);
    EXPECT_EQ(recording.Questions()[0],
              std::make_pair(std::string("Do you want to stop auto-rolling?"),
                             std::string("Auto-Roll Active")));
    EXPECT_TRUE(recording.Requests().empty());  // the game's own box was not used
}

TEST_F(Switches, AYesToTheAutoRollQuestionStopsAutoRoll) {
    GameState& g = gs();
    g.AutoRollActive = -1;
    Reply(kYes);
    AskStopAutoRoll();
    EXPECT_EQ(g.AutoRollActive, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-rolling?");
}

TEST_F(Switches, AutoStopBoxStoresWholeRollsAndCancelKeepsTheOldValue) {
    GameState& g = gs();
    struct Case {
        int answer;
        const char* input;
        std::int64_t expected;
    };
    g.AutoStopRolls = Money::FromWhole(7);
    const Case cases[] = {{kOK, "250", 250}, {kOK, "12.7", 12}, {kCancel, "99", 12},
                          {kOK, "-5", 0},    {kOK, "0", 0},     {kOK, "1", 1}};
    for (const Case& c : cases) {
        Reply(c.answer, c.input);
        SetAutoStopRolls();
        EXPECT_EQ(g.AutoStopRolls, Money::FromWhole(c.expected)) << c.input;
    }
    // Each box opens on the value it would change.
    const char* presets[] = {"7", "250", "12", "12", "0", "0"};
    for (std::size_t i = 0; i < std::size(presets); ++i)
        EXPECT_EQ(shown[i].preset, presets[i]) << i;
    EXPECT_EQ(shown[0].title, "Set Auto-Roll / Hyper-Drive Auto-Stop");
    EXPECT_EQ(shown[0].options, 0x800469);
    EXPECT_EQ(shown[0].helpId, 540);
    EXPECT_EQ(shown[0].text,
              "How often (number of rolls) would you like Auto-Roll / Hyper-Drive to automatically "
              "stop?  \r\r(This is "
              "in addition to any auto-stops commanded through auto-betting.  Enter 0 for no "
              "automatic stopping.)\r");
    EXPECT_EQ(g.GameChanged, 0);
}

TEST_F(Switches, DelayBoxClampsTo0Through300AndKeepsFractions) {
    GameState& g = gs();
    g.GameChanged = 0;
    g.AutoRollDelay = Money::FromWhole(1);
    struct Case {
        int answer;
        const char* input;
        Money expected;
    };
    const Case cases[] = {{kOK, "301", Money::FromWhole(300)},
                          {kOK, "0.25", Money::FromRaw(2500)},
                          {kCancel, "5", Money::FromRaw(2500)},
                          {kOK, "-3", Money()}};
    for (const Case& c : cases) {
        Reply(c.answer, c.input);
        SetAutoRollDelay();
        EXPECT_EQ(g.AutoRollDelay, c.expected) << c.input;
    }
    const char* presets[] = {"1", "300", ".25", ".25"};  // the run time's text of a number
    for (std::size_t i = 0; i < std::size(presets); ++i)
        EXPECT_EQ(shown[i].preset, presets[i]) << i;
    EXPECT_EQ(shown[0].title, "Set Auto-Roll Time Delay");
    EXPECT_EQ(shown[0].text,
              "How many seconds would you like between rolls?\r\r(min 0, max 300, fractional "
              "amounts allowed)");
    EXPECT_EQ(shown[0].options, 0xC00479);
    EXPECT_EQ(g.GameChanged, 0);
}

// Stopping Hyper-Drive shows the reason and leaves it: the roll routine's exit clears it
// while the table window is not minimised; a minimised window keeps it for its restore,
// which shows it once more and clears it. A limit stop ends the routine without that exit.
TEST_F(Switches, StoppingHyperDriveShowsTheReasonAndLeavesItForTheExitOrTheRestore) {
    GameState& g = gs();
    const std::string limitText =
        "Stopped by breaking the max bankroll limit of $9,999,999\r\rSelect \"New\" from the "
        "\"Game\" menu to "
        "reset the table.";
    struct Case {
        int windowState;
        bool limit;  // a bankroll beyond the limit at roll 20, else the automatic stop
        const char* keptReason;
    } cases[] = {
        {0, false, ""},
        {1, false, "Stopped by Auto-Stop."},
        {0, true, limitText.c_str()},
        {1, true, limitText.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "window state " << c.windowState << " limit " << c.limit);
        StartNewSession(-1, 0, -1, 0);
        shown.clear();
        g.RollThrottle = 0;
        g.MainWindow.WindowState = c.windowState;
        g.MainWindow.Caption = "Kestrova";
        g.AutoStopRolls = c.limit ? Money() : Money::FromWhole(20);
        AfterDecisionsHook() = [limit = c.limit] {
            if (limit && gs().RollEventCounts(18, 0) == 20)
                gs().Bankroll(1) = kBankrollLimit + Money::FromRaw(1);
        };
        ToggleAutoRoll();
        AfterDecisionsHook() = nullptr;
        EXPECT_EQ(g.RollEventCounts(18, 0), 20);
        EXPECT_EQ(g.StoppedByPlayer, c.limit ? 1 : 0);
        ASSERT_EQ(CountTitled("Hyper-Drive Stopped"), 1);
        EXPECT_EQ(shown.back().text, c.limit ? limitText : "Stopped by Auto-Stop.");
        EXPECT_EQ(g.StopReason, c.keptReason);
        EXPECT_EQ(g.MainWindow.Caption,
                  c.windowState == 1 ? "Kestrova Hyper-Drive Stopped" : "Kestrova");
        TableWindowRestored();
        EXPECT_EQ(CountTitled("Hyper-Drive Stopped"), *c.keptReason != '\0' ? 2 : 1);
        EXPECT_TRUE(g.StopReason.empty());
    }
}

// Stopping Hyper-Drive redraws the roll pad's buttons while the pad is open, and brings
// the status box of the shooter to the front for every shooter 1 to 8 (none without one).
TEST_F(Switches, StoppingHyperDriveRedrawsAnOpenPadAndFrontsTheShootersBox) {
    GameState& g = gs();
    int padDrawn = 0;
    std::vector<int> fronted;
    rollServices().DrawRYONButtons = [&padDrawn] { ++padDrawn; };
    hooks().BringStatusBoxToFront = [&fronted](int seat) { fronted.push_back(seat); };
    for (int shooter = 0; shooter <= 8; ++shooter) {
        for (const int padOpen : {0, -1}) {
            SCOPED_TRACE(testing::Message() << "shooter " << shooter << " pad " << padOpen);
            padDrawn = 0;
            fronted.clear();
            g.Shooter = shooter;
            g.RYONFormOpen = padOpen;
            g.AutoRollActive = -1;
            g.HyperDriveActive = -1;
            g.StopReason.clear();
            ToggleAutoRoll();
            EXPECT_EQ(g.HyperDriveActive, 0);
            EXPECT_EQ(padDrawn, padOpen != 0 ? 1 : 0);
            EXPECT_EQ(fronted, shooter >= 1 ? std::vector<int>{shooter} : std::vector<int>{});
        }
    }
    g.RYONFormOpen = 0;
    rollServices().DrawRYONButtons = nullptr;
    hooks().BringStatusBoxToFront = nullptr;
}

// The end of a played-back dice roll file under Hyper-Drive: with the table window
// minimised the roll file stop is not called and the reason stays for the restore.
TEST_F(Switches, EndOfTheRollFileWhileMinimisedKeepsItsReason) {
    GameState& g = gs();
    g.DiceRollFileName = Path("rolls.rll");
    std::ofstream(g.DiceRollFileName, std::ios::binary)
        << std::string(3, static_cast<char>(DiceRollByte(2, 3)));
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    int stops = 0;
    rollServices().StopRollFileActivity = [&stops] { ++stops; };
    g.RollThrottle = 0;
    g.MainWindow.WindowState = 1;
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 3);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(g.StopReason, "Stopped due to end of Dice Roll File reached.");
    EXPECT_EQ(CountTitled("Hyper-Drive Stopped"), 1);
}

TEST_F(Switches, TableRightClickAsksOnlyWhileAutoRollRunsAndARestoreShowsAKeptReasonOnce) {
    GameState& g = gs();
    EXPECT_FALSE(AskStopAutoRollingFromTable());
    EXPECT_TRUE(shown.empty());
    g.AutoRollActive = -1;
    Reply(kYes);
    EXPECT_TRUE(AskStopAutoRollingFromTable());
    EXPECT_EQ(shown.back().text, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(shown.back().title, "Auto-Roll Active");
    EXPECT_EQ(shown.back().options, 0x2406);
    EXPECT_EQ(g.AutoRollActive, 0);
    // A reason kept while the window was minimised (a refusal, say) shows once.
    g.StopReason = "No players are available to bet.";
    TableWindowRestored();
    TableWindowRestored();
    EXPECT_EQ(CountTitled("Hyper-Drive Stopped"), 1);
    EXPECT_TRUE(g.StopReason.empty());
}

TEST_F(Switches, ThrottlePausesItsSquareTimesTenMillisecondsOnTheClockAndYields) {
    GameState& g = gs();
    for (const int throttle : {0, 3, 11}) {
        SCOPED_TRACE(throttle);
        g.RollThrottle = throttle;
        g.AutoStopRolls = Money::FromWhole(10);
        const std::int64_t waited = recorders.clock.TimeWaited();
        const int yields = recorders.clock.Yields();
        ToggleAutoRoll();
        EXPECT_EQ(g.RollEventCounts(18, 0) % 10, 0);
        // Nine pauses: the tenth roll stops before its pause.
        EXPECT_EQ(recorders.clock.TimeWaited() - waited, 9 * throttle * throttle * 10);
        EXPECT_GE(recorders.clock.Yields() - yields, 10);
    }
}

TEST_F(Switches, AutoStopEveryNRollsInBothModesAndZeroNeverStops) {
    GameState& g = gs();
    g.AutoStopRolls = Money::FromWhole(4);
    g.RollThrottle = 5;
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 4);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Stopped by Auto-Stop.");
    EXPECT_EQ(shown[0].title, "Hyper-Drive Stopped");
    g.RollThrottle = 12;
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 8);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Stopped by Auto-Stop");
    EXPECT_EQ(shown[1].title, "Auto-Roll Stopped");
    // 0: the run goes on until stopped by hand.
    g.AutoStopRolls = Money();
    AtRoll(30, [] { ToggleAutoRoll(); });
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 30);
    EXPECT_EQ(shown.size(), 2u);
}

// Auto-Roll calls "coming out" after a roll only while no point is on, and once more at
// its end; Hyper-Drive calls nothing until it stops.
TEST_F(Switches, AutoRollCallsComingOutOnlyBeforeAComeOutRoll) {
    GameState& g = gs();
    g.StickPersonVoice = 1;
    for (int k = 1; k <= 18; ++k) g.StickCallFiles(k) = "clip" + std::to_string(k);
    // 3-3 sets the point, 2-2 leaves it on, 3-3 makes it, 5-6 is a natural.
    g.DiceRollFileName = Path("calls.rll");
    std::ofstream(g.DiceRollFileName, std::ios::binary) << std::string{
        static_cast<char>(DiceRollByte(3, 3)), static_cast<char>(DiceRollByte(2, 2)),
        static_cast<char>(DiceRollByte(3, 3)), static_cast<char>(DiceRollByte(5, 6))};
    for (const int throttle : {12, 0}) {
        SCOPED_TRACE(throttle);
        g.RecorderMode = 2;
        g.RollFileNextRoll = 1;
        g.RollEventCounts(0, 0) = 1;  // a hand under way: no new-hand call
        g.RollEventCounts(18, 0) = 0;
        g.Point = 0;
        g.AutoStopRolls = Money::FromWhole(4);
        g.RollThrottle = throttle;
        const std::size_t before = recorders.sound.Events().size();
        std::vector<std::string> clips;
        ToggleAutoRoll();
        for (std::size_t i = before; i < recorders.sound.Events().size(); ++i)
            if (recorders.sound.Events()[i].kind == RecordingSoundPort::Event::Kind::Sync)
                clips.push_back(recorders.sound.Events()[i].path);
        EXPECT_EQ(g.RollEventCounts(18, 0), 4);
        if (throttle == 12)
            EXPECT_EQ(clips, (std::vector<std::string>{"clip6", "clip16", "clip4", "clip16",
                                                       "clip6", "clip16", "clip13", "clip17",
                                                       "clip11", "clip13", "clip17"}));
        else
            EXPECT_EQ(clips, (std::vector<std::string>{"clip17"}));
        CloseDiceRollFile();
    }
}

TEST_F(Switches, ThrottleSwitchesARunningRollBetweenAutoRollAndHyperDrive) {
    GameState& g = gs();
    std::vector<std::pair<int, int>> modes;
    AfterDecisionsHook() = [&] {
        modes.emplace_back(g.AutoRollActive, g.HyperDriveActive);
        const int roll = g.RollEventCounts(18, 0);
        if (roll == 2) ChangeRollThrottle(5);
        if (roll == 4) ChangeRollThrottle(12);
        if (roll == 6) ToggleAutoRoll();
    };
    ToggleAutoRoll();
    EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{
                         {-1, 0}, {-1, 0}, {-1, -1}, {-1, -1}, {-1, 0}, {-1, 0}}));
    EXPECT_EQ(g.RollThrottle, 12);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_TRUE(shown.empty());  // Hyper-Drive never stopped: it went on as Auto-Roll
    // While idle the throttle starts nothing; the captions follow it.
    captions.clear();
    ChangeRollThrottle(5);
    EXPECT_EQ(g.HyperDriveActive, 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Start &Hyper-Drive"}));
    EXPECT_EQ(StartButtonCaption(), "Start &Hyper-Drive");
    ChangeRollThrottle(12);
    EXPECT_EQ(StartButtonCaption(), "Start &Auto-Roll");
    EXPECT_EQ(g.GameChanged, -1);
}

// A bankroll graph window as the switches see it: a start button and a throttle.
class AutoRollGraphWindow : public OpenWindow, public ContinuousRollControls {
public:
    void SetStartButtonCaption(const std::string& c) override { caption = c; }
    void SetThrottleValue(int v) override { throttle = v; }
    std::string caption;
    int throttle = -1;
};

TEST_F(Switches, EveryOpenBankrollGraphFollowsTheThrottleAndTheCaptions) {
    GameState& g = gs();
    AutoRollGraphWindow first, second;
    auto r1 = ports().Windows().Register(first, kBankrollWindowName, Follows::RollsAndReloads);
    auto r2 = ports().Windows().Register(second, kBankrollWindowName, Follows::RollsAndReloads);
    g.BankrollFormCount = 2;
    ChangeRollThrottle(7);
    EXPECT_EQ(first.throttle, 7);
    EXPECT_EQ(second.throttle, 7);
    EXPECT_EQ(second.caption, "Start &Hyper-Drive");
    g.AutoStopRolls = Money::FromWhole(3);
    ToggleAutoRoll();
    EXPECT_EQ(first.caption, "Start &Hyper-Drive");  // "Stop" while it ran, "Start" again
    // A closed window is not asked again.
    r2.Release();
    g.BankrollFormCount = 1;
    ChangeRollThrottle(12);
    EXPECT_EQ(first.throttle, 12);
    EXPECT_EQ(second.throttle, 7);
    EXPECT_EQ(first.caption, "Start &Auto-Roll");
}

// A bankroll graph's own throttle moves the other graphs' only through the roll pad: with
// the pad closed they keep their value, with it open the pad and every graph follow.
TEST_F(Switches, ABankrollGraphsThrottleReachesTheOthersThroughTheRollPad) {
    GameState& g = gs();
    AutoRollGraphWindow graph, pad;
    auto r1 = ports().Windows().Register(graph, kBankrollWindowName, Follows::RollsAndReloads);
    auto r2 = ports().Windows().Register(pad, kRollPadWindowName, Follows::Reloads);
    g.BankrollFormCount = 2;  // the graph moved and this one
    g.RYONFormOpen = 0;
    ChangeRollThrottle(7, ThrottleSource::BankrollGraph);
    EXPECT_EQ(g.RollThrottle, 7);
    EXPECT_EQ(graph.throttle, -1);
    EXPECT_EQ(pad.throttle, -1);
    g.RYONFormOpen = -1;
    ChangeRollThrottle(4, ThrottleSource::BankrollGraph);
    EXPECT_EQ(pad.throttle, 4);
    EXPECT_EQ(graph.throttle, 4);
    g.RYONFormOpen = 0;
    ChangeRollThrottle(12, ThrottleSource::RollPad);
    EXPECT_EQ(graph.throttle, 12);
}

// A message box that runs a test's action while it is up.
class ActingMessagePort : public MessagePort {
public:
    std::function<void()> whileShown;
    int shownCount = 0;
    MessageReply Show(const MessageRequest&) override {
        ++shownCount;
        if (whileShown) {
            auto act = std::move(whileShown);
            whileShown = nullptr;
            act();
        }
        MessageReply r;
        r.result = MsgAnswer::OK;
        return r;
    }
};

TEST_F(Switches, ASecondPressWhileTheStopReportIsUpChangesNothing) {
    GameState& g = gs();
    auto port = std::make_unique<ActingMessagePort>();
    ActingMessagePort& acting = *port;
    ports().SetMessage(std::move(port));
    g.RollThrottle = 0;
    g.AutoStopRolls = Money::FromWhole(5);
    acting.whileShown = [&] {
        ToggleAutoRoll();  // pressed again while "Hyper-Drive Stopped" is shown
        ToggleAutoRoll();
        EXPECT_EQ(g.AutoRollActive, 0);
        EXPECT_EQ(g.HyperDriveActive, 0);
    };
    ToggleAutoRoll();
    EXPECT_EQ(acting.shownCount, 1);
    EXPECT_EQ(g.RollEventCounts(18, 0), 5);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.RollInProgress, 0);
}

// Moving the throttle below 12 while continuous rolling is on turns the table's timers off,
// copies its layout and shows the Hyper-Drive notice; back at 12 the table is shown and
// its timers run again.
TEST_F(Switches, TheThrottleSwitchesTheTableBetweenHyperDriveAndShown) {
    GameState& g = gs();
    std::vector<std::string> steps;
    rollServices().EnableTableTimers = [&steps](bool on) {
        steps.push_back(on ? "timers on" : "timers off");
    };
    rollServices().CopyLayoutToTable = [&steps] { steps.push_back("layout"); };
    hooks().ShowTable = [&steps] { steps.push_back("shown"); };
    hooks().PrintTableMessage = [&steps](const std::string& t) { steps.push_back(t); };
    g.AutoRollActive = -1;
    ChangeRollThrottle(5, ThrottleSource::RollPad);
    EXPECT_EQ(g.HyperDriveActive, -1);
    EXPECT_EQ(steps, (std::vector<std::string>{"timers off", "layout", "Hyper-Drive Active"}));
    steps.clear();
    ChangeRollThrottle(12, ThrottleSource::RollPad);
    EXPECT_EQ(g.HyperDriveActive, 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"shown", "timers on"}));
    g.AutoRollActive = 0;
}

using RollEngineHooks = RollGame;

// The roll engine fills the message box's stop of continuous rolling and its stop reason;
// the stick call of a come-out and a broken bankroll limit are the roll's own.
TEST_F(RollEngineHooks, TheHooksReachTheRoll) {
    GameState& g = gs();
    Seat(3, "Cy", 100);
    ASSERT_TRUE(messageBoxSeams().SetStopReason);
    messageBoxSeams().SetStopReason("Stopped here.");
    EXPECT_EQ(g.StopReason, "Stopped here.");
    g.AutoRollActive = -1;
    ASSERT_TRUE(messageBoxSeams().StopContinuousRolling);
    messageBoxSeams().StopContinuousRolling();
    EXPECT_EQ(g.AutoRollActive, 0);

    g.StickPersonVoice = 1;
    g.StickCallFiles(17) = Path("coming out.stk");
    g.StickCallFiles(18) = Path("new hand.stk");
    PlayStickCallComingOut();
    std::vector<std::string> played;
    for (const auto& e : recorders.sound.Events())
        if (e.kind == RecordingSoundPort::Event::Kind::Sync) played.push_back(e.path);
    EXPECT_EQ(played, (std::vector<std::string>{Path("new hand.stk"), Path("coming out.stk")}));

    g.HyperDriveActive = -1;
    BankrollLimitReached(3);
    EXPECT_EQ(g.StopReason.rfind("Stopped by breaking the max bankroll limit of $", 0), 0u)
        << g.StopReason;
    EXPECT_EQ(g.StoppedByPlayer, 3);
}

// The start button runs Auto-Roll only at the slowest throttle, 12; at every other it
// runs Hyper-Drive; each shows Stop while automatic rolling is on.
TEST_F(Switches, TheStartButtonsCaptionFollowsTheThrottle) {
    GameState& g = gs();
    for (int throttle = 0; throttle <= 12; ++throttle)
        for (const bool running : {false, true}) {
            SCOPED_TRACE(::testing::Message() << throttle << (running ? " running" : ""));
            g.RollThrottle = throttle;
            g.AutoRollActive = running ? -1 : 0;
            const std::string what = throttle == 12 ? "&Auto-Roll" : "&Hyper-Drive";
            EXPECT_EQ(StartButtonCaption(), (running ? "Stop " : "Start ") + what);
        }
    g.AutoRollActive = 0;
}

}  // namespace
}  // namespace kv::test
