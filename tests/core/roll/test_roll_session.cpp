#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <fstream>
#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/new_session.h"
#include "roll/roll_effects.h"
#include "roll_fixture.h"
#include "state/hooks.h"
#include "state/safe_file_name.h"
#include "state/stat_windows.h"

namespace kv::test {
namespace {

// The whole units of a statistics entry.
std::int64_t Whole(std::int32_t v) { return v; }
std::int64_t Whole(const Money& m) { return m.Raw() / Money::kScale; }

class Session : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        gs().BetNeededToShoot = 0;
    }
};

// The dice of every roll, as the roll sees them after its decisions.
std::vector<std::pair<int, int>> g_dice;

void CaptureDice() {
    g_dice.clear();
    AfterDecisionsHook() = [] { g_dice.emplace_back(gs().Die1, gs().Die2); };
}

TEST_F(Session, SeededSessionGivesTheSameDiceWithAnimationAndInHyperDrive) {
    for (int seat = 1; seat <= 8; ++seat) Seat(seat, "P" + std::to_string(seat), 1000);
    for (const int rng : {1, 5, 6}) {
        SCOPED_TRACE(rng);
        // One by one, nothing drawn.
        CaptureDice();
        SeedGenerators(rng, 4242);
        for (int i = 0; i < 300; ++i) RollDice();
        const auto plain = g_dice;
        ASSERT_EQ(plain.size(), 300u);
        // One by one with the throw animation, the dice sound chosen at random and a voice.
        GameState& g = gs();
        StartNewSession(0, 0, -1, 0);
        CaptureDice();
        SeedGenerators(rng, 4242);
        int frames = 0;
        rollServices().ShowDiceFrame = [&frames](const DiceThrowFrame& f) {
            ++frames;
            EXPECT_GE(f.face1, 1);
            EXPECT_LE(f.face1, f.number < 5 ? 5 : 6);
        };
        g.DiceSoundFiles = {"2", "a.dce", "b.dce"};
        g.DiceSound = 3;
        g.StickPersonVoice = 1;
        g.StickCallFiles(7) = "seven.stk";
        for (int i = 0; i < 300; ++i) RollDice();
        EXPECT_EQ(frames, 1500);
        EXPECT_EQ(g_dice, plain);
        // Hyper-Drive, stopped by the automatic stop after as many rolls.
        StartNewSession(0, 0, -1, 0);
        CaptureDice();
        SeedGenerators(rng, 4242);
        g.RollThrottle = 0;
        g.AutoStopRolls = Money::FromWhole(300);
        ToggleAutoRoll();
        EXPECT_EQ(g.AutoRollActive, 0);
        EXPECT_EQ(g_dice, plain);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().text, "Stopped by Auto-Stop.");
        EXPECT_EQ(shown.back().title, "Hyper-Drive Stopped");
        g.RollThrottle = 12;
        g.AutoStopRolls = Money();
        rollServices().ShowDiceFrame = nullptr;
        StartNewSession(0, 0, -1, 0);
    }
    AfterDecisionsHook() = nullptr;
}

// The throw: five frames, the dice tumbling over the half of the table away from the
// shooter (seats 1 to 4 sit on one side, 5 to 8 on the other) with faces 1 to 5, the last
// frame showing the roll; die 2 never within DieSize of die 1 in both directions. With a
// stationary throw the dice shake by (+2, -2) at their resting place.
TEST_F(Session, TheThrowTumblesAwayFromEveryShooterSeat) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) Seat(seat, "P" + std::to_string(seat), 100);
    g.DieSize = 30;
    std::vector<DiceThrowFrame> frames;
    rollServices().ShowDiceFrame = [&frames](const DiceThrowFrame& f) { frames.push_back(f); };
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        g.Shooter = seat;
        g.DiceAction = 0;
        frames.clear();
        for (int roll = 0; roll < 40; ++roll) RollPad(3, 5);
        ASSERT_EQ(frames.size(), 200u);
        const int low = seat <= 4 ? 750 : 100;
        for (const DiceThrowFrame& f : frames) {
            for (const auto& [x, y] : {std::pair{f.die1X, f.die1Y}, std::pair{f.die2X, f.die2Y}}) {
                ASSERT_GE(x, low);
                ASSERT_LE(x, low + 404);
                ASSERT_GE(y, 50);
                ASSERT_LE(y, 399);
            }
            ASSERT_FALSE(std::abs(f.die2X - f.die1X) < 30 && std::abs(f.die2Y - f.die1Y) < 30);
            if (f.number < 5) {
                ASSERT_GE(std::min(f.face1, f.face2), 1);
                ASSERT_LE(std::max(f.face1, f.face2), 5);
            } else {
                ASSERT_EQ(std::make_pair(f.face1, f.face2), std::make_pair(3, 5));
            }
        }
        // Stationary: the same shaken place in every frame.
        g.DiceAction = 1;
        g.Die1X = 200, g.Die1Y = 150, g.Die2X = 260, g.Die2Y = 170;
        rollServices().DrawDiceAtShooter = [] {};
        frames.clear();
        RollPad(1, 2);
        rollServices().DrawDiceAtShooter = nullptr;
        ASSERT_EQ(frames.size(), 5u);
        for (const DiceThrowFrame& f : frames)
            EXPECT_EQ(std::vector<int>({f.die1X, f.die1Y, f.die2X, f.die2Y}),
                      std::vector<int>({202, 148, 262, 168}));
    }
    rollServices().ShowDiceFrame = nullptr;
}

// A frame of the throw waits 0.1 s on the timer from its start, or ends when the timer
// goes back past midnight.
TEST(ThrowFrame, LastsATenthOfASecondOrUntilMidnight) {
    const struct {
        float started, now;
        bool over;
        // clang-format off
    } cases[] = {
        {100.0f, 100.0f, false},      {100.0f, 100.0625f, false}, {100.0f, 100.125f, true},
        {100.0f, 101.0f, true},       {86399.9f, 86399.95f, false}, {86399.95f, 0.01f, true},
        {0.0f, 0.09375f, false},      {0.0f, 0.125f, true},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ThrowFrameOver(c.started, c.now), c.over) << c.started << " " << c.now;
}

TEST_F(Session, AutoRollPausesItsDelayAndStopsEveryNRolls) {
    GameState& g = gs();
    g.AutoRollDelay = Money::FromWhole(1);
    g.AutoStopRolls = Money::FromWhole(3);
    const std::int64_t start = recorders.clock.Milliseconds();
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 3);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(recorders.clock.Milliseconds() - start, 2000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Stopped by Auto-Stop");
    EXPECT_EQ(shown[0].title, "Auto-Roll Stopped");
    EXPECT_EQ(g.RollInProgress, 0);
}

TEST_F(Session, AUserStopDuringTheAutoRollPauseEndsTheRun) {
    GameState& g = gs();
    g.AutoRollDelay = Money::FromWhole(5);
    int yields = 0;
    recorders.clock.OnYield([&] {
        if (++yields == 20) ToggleAutoRoll();
    });
    ToggleAutoRoll();
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.RollInProgress, 0);
}

TEST_F(Session, ExactLimitIsAllowedAndOneTenThousandthBeyondStops) {
    Seat(1, "Ann", 100);
    Seat(2, "Bob", 100);
    GameState& g = gs();
    g.Bankroll(1) = kBankrollLimit;
    g.Bankroll(2) = -kBankrollLimit;
    RollDice();
    EXPECT_EQ(g.StoppedByPlayer, 0);
    EXPECT_TRUE(shown.empty());
    g.Bankroll(1) = kBankrollLimit + Money::FromRaw(1);
    g.Bankroll(2) = -kBankrollLimit - Money::FromRaw(1);
    RollDice();
    EXPECT_EQ(g.StoppedByPlayer, 1);  // the lower seat only
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Congratulations!\r\rAnn broke the max bankroll limit of $9,999,999\r\rSelect "
              "\"New\" from the "
              "\"Game\" menu to reset the table.");
    // A roll on the stopped table repeats the message and rolls nothing.
    const std::int32_t rolls = g.RollEventCounts(18, 0);
    RollDice();
    EXPECT_EQ(g.RollEventCounts(18, 0), rolls);
    EXPECT_EQ(shown.size(), 2u);
    // A new session lifts the stop.
    StartNewSession(-1, 0, -1, 0);
    EXPECT_EQ(g.StoppedByPlayer, 0);
}

TEST_F(Session, NegativeLimitUnderHyperDriveReportsThroughTheStop) {
    Seat(1, "Ann", 100);
    GameState& g = gs();
    g.Bankroll(1) = -kBankrollLimit - Money::FromRaw(1);
    g.RollThrottle = 0;
    ToggleAutoRoll();
    EXPECT_EQ(g.StoppedByPlayer, 1);
    EXPECT_EQ(g.AutoRollActive, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hyper-Drive Stopped");
    EXPECT_EQ(shown[0].text,
              "Stopped by exceeding the negative bankroll limit of -$9,999,999\r\rSelect \"New\" "
              "from the "
              "\"Game\" menu to reset the table.");
}

// An effects stream that gives one value every time.
class SteadyEffects final : public UniformSource {
public:
    explicit SteadyEffects(double u) : u_(u) {}
    double Next() override { return u_; }

private:
    double u_;
};

// The effects stream giving three numbers in turn, again and again.
class ThreeEffects final : public UniformSource {
public:
    ThreeEffects(double a, double b, double c) : u_{a, b, c} {}
    double Next() override { return u_[next_++ % 3]; }

private:
    std::array<double, 3> u_;
    std::size_t next_ = 0;
};

// The dice sound of a roll: the file of the chosen number, the first and the last too; a
// number above the count plays file Int(count x u) + 1 for the effects value u; 0 or all
// sound off plays nothing.
TEST_F(Session, TheDiceSoundIsTheChosenFileOrAboveTheCountOneByTheEffectsStream) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    g.DiceSoundFiles = {"3", "a.dce", "b.dce", "c.dce"};
    struct Case {
        int choice;
        double effects;
        int disableAllSound;
        const char* file;  // nullptr: nothing plays
    } cases[] = {
        {1, 0.5, 0, "a.dce"}, {2, 0.5, 0, "b.dce"}, {3, 0.5, 0, "c.dce"},
        {4, 0.0, 0, "a.dce"}, {4, 0.5, 0, "b.dce"}, {4, 0.999, 0, "c.dce"},
        {9, 0.7, 0, "c.dce"}, {0, 0.5, 0, nullptr}, {2, 0.5, -1, nullptr},
    };
    using Kind = RecordingSoundPort::Event::Kind;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.choice << " " << c.effects << " " << c.disableAllSound);
        g.DiceSound = c.choice;
        g.DisableAllSound = c.disableAllSound;
        ProgramGenerators().Streams().Replace(RandomStream::Effects,
                                              std::make_unique<SteadyEffects>(c.effects));
        const std::size_t before = recorders.sound.Events().size();
        RollPad(2, 4);
        std::vector<std::string> played;
        for (std::size_t i = before; i < recorders.sound.Events().size(); ++i)
            if (recorders.sound.Events()[i].kind == Kind::Async)
                played.push_back(recorders.sound.Events()[i].path);
        if (c.file) {
            EXPECT_EQ(played, std::vector<std::string>{g.ProgramFolder + c.file});
        } else {
            EXPECT_TRUE(played.empty());
        }
    }
    ProgramGenerators().Streams().Restore(RandomStream::Effects);
    g.DisableAllSound = 0;
}

// Each check of the shower takes its place from the first two numbers and its
// denomination Int(5 x r3) + 1 from the third, every denomination 1 to 5.
TEST_F(Session, TheShowersChecksTakeEveryDenominationFromTheirThirdNumber) {
    GameState& g = gs();
    Seat(2, "Bob", 100);
    struct Case {
        double u;
        int x, y, check;
    } cases[] = {{0.0, 105, 86, 1},  {0.2, 312, 155, 2}, {0.4, 520, 223, 3},
                 {0.6, 727, 292, 4}, {0.8, 935, 360, 5}, {0.9999, 1142, 429, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        StartNewSession(-1, 0, -1, 0);
        Seat(2, "Bob", 100);
        std::vector<std::array<int, 3>> checks;
        rollServices().DrawShowerCheck = [&checks](int x, int y, int check) {
            checks.push_back({x, y, check});
        };
        ProgramGenerators().Streams().Replace(RandomStream::Effects,
                                              std::make_unique<SteadyEffects>(c.u));
        g.Bankroll(2) = kBankrollLimit + Money::FromRaw(1);
        BankrollLimitReached(2);
        ProgramGenerators().Streams().Restore(RandomStream::Effects);
        rollServices().DrawShowerCheck = nullptr;
        ASSERT_EQ(checks.size(), 1000u);
        EXPECT_EQ(checks.front(), (std::array<int, 3>{c.x, c.y, c.check}));
        EXPECT_EQ(checks.back(), checks.front());
    }
}

// The limit message by the bankroll's sign, outside Hyper-Drive: the first time the
// maximum is broken, the win sound "Chips.win" loops (when a win sound is chosen and sound
// is on) and 1000 checks rain over the layout before the message; the sound stops after
// it. A blocked action repeats the message alone. The negative limit has no celebration.
// Each check of the shower takes its x from the first of its three numbers, its y from
// the second and its denomination from the third.
TEST_F(Session, EachShowerCheckTakesXYAndDenominationFromItsOwnNumber) {
    GameState& g = gs();
    Seat(2, "Bob", 100);
    std::vector<std::array<int, 3>> checks;
    rollServices().DrawShowerCheck = [&checks](int x, int y, int check) {
        checks.push_back({x, y, check});
    };
    ProgramGenerators().Streams().Replace(RandomStream::Effects,
                                          std::make_unique<ThreeEffects>(0.2, 0.6, 0.4));
    g.Bankroll(2) = kBankrollLimit + Money::FromRaw(1);
    BankrollLimitReached(2);
    ProgramGenerators().Streams().Restore(RandomStream::Effects);
    rollServices().DrawShowerCheck = nullptr;
    ASSERT_EQ(checks.size(), 1000u);
    // x = 0.2 x 1037 + 105 = 312.4, y = 0.6 x 343 + 86 = 291.8, check Int(0.4 x 5) + 1.
    EXPECT_EQ(checks.front(), (std::array<int, 3>{312, 292, 3}));
}

// The limit is looked for at every seat: a bankroll beyond it at any one seat stops the
// table for that seat.
TEST_F(Session, ABankrollBeyondTheLimitIsFoundAtEverySeat) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int other = 1; other <= 8; ++other) g.Bankroll(other) = Money::FromWhole(100);
        g.Bankroll(seat) = seat % 2 == 0 ? kBankrollLimit + Money::FromRaw(1)
                                         : -kBankrollLimit - Money::FromRaw(1);
        EXPECT_EQ(FirstSeatBeyondLimit(), seat);
    }
    for (int other = 1; other <= 8; ++other) g.Bankroll(other) = Money::FromWhole(100);
    EXPECT_EQ(FirstSeatBeyondLimit(), 0);
}

TEST_F(Session, BankrollLimitMessageBySignWithTheCelebrationOnlyTheFirstTime) {
    GameState& g = gs();
    const std::string closing = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";
    using Kind = RecordingSoundPort::Event::Kind;
    struct Case {
        bool maximum;
        int winSound, disableAllSound;
        bool sound, shower;
    } cases[] = {
        {true, 1, 0, true, true},
        {true, 0, 0, false, true},
        {true, 2, -1, false, true},
        {false, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.maximum << " " << c.winSound << " " << c.disableAllSound);
        StartNewSession(-1, 0, -1, 0);
        shown.clear();
        Seat(2, "Bob", 100);
        g.WinSound = c.winSound;
        g.DisableAllSound = c.disableAllSound;
        std::vector<std::array<int, 3>> checks;
        rollServices().DrawShowerCheck = [&checks](int x, int y, int check) {
            checks.push_back({x, y, check});
        };
        const std::size_t soundsBefore = recorders.sound.Events().size();
        g.Bankroll(2) =
            c.maximum ? kBankrollLimit + Money::FromRaw(1) : -kBankrollLimit - Money::FromRaw(1);
        BankrollLimitReached(2);
        EXPECT_EQ(g.StoppedByPlayer, 2);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(
            shown[0].text,
            c.maximum
                ? "Congratulations!\r\rBob broke the max bankroll limit of $9,999,999" + closing
                : "Sorry ... \r\rBob has exceeded the negative bankroll limit of -$9,999,999" +
                      closing);
        EXPECT_EQ(shown[0].title, "Kestrova");
        EXPECT_EQ(shown[0].helpId, 130);
        EXPECT_EQ(shown[0].options, 1);
        EXPECT_EQ(checks.size(), c.shower ? 1000u : 0u);
        for (const auto& check : checks) {
            ASSERT_GE(check[0], 105);
            ASSERT_LE(check[0], 1142);
            ASSERT_GE(check[1], 86);
            ASSERT_LE(check[1], 429);
            ASSERT_GE(check[2], 1);
            ASSERT_LE(check[2], 5);
        }
        std::vector<Kind> kinds;
        std::string looped;
        for (std::size_t i = soundsBefore; i < recorders.sound.Events().size(); ++i) {
            kinds.push_back(recorders.sound.Events()[i].kind);
            if (kinds.back() == Kind::Looped) looped = recorders.sound.Events()[i].path;
        }
        if (c.sound) {
            EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Stop, Kind::Looped, Kind::Stop}));
            EXPECT_EQ(looped, g.ProgramFolder + "Chips.win");
        } else {
            EXPECT_EQ(kinds, c.maximum ? std::vector<Kind>{Kind::Stop} : std::vector<Kind>{});
        }
        // Blocked again: the same message, nothing else.
        checks.clear();
        BankrollLimitReached(2);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, shown[0].text);
        EXPECT_TRUE(checks.empty());
        rollServices().DrawShowerCheck = nullptr;
    }
}

class SessionGraphWindow : public BankrollGraphWindow {
public:
    explicit SessionGraphWindow(bool autoPrint) : autoPrint_(autoPrint) {}
    void RefreshWindow() override { ++refreshes; }
    bool BRGraphAutoPrint() const override { return autoPrint_; }
    void PrintGraph(bool asDisplayed) override {
        EXPECT_FALSE(asDisplayed);
        printedAt.push_back(gs().RollEventCounts(18, 0));
    }
    int refreshes = 0;
    std::vector<int> printedAt;

private:
    bool autoPrint_;
};

TEST_F(Session, BankrollHistoryRingAndAutomaticPrinting) {
    Seat(1, "Ann", 100);
    GameState& g = gs();
    SessionGraphWindow printing(true), quiet(false);
    auto r1 = ports().Windows().Register(printing, "frmBankroll", Follows::RollsAndReloads);
    auto r2 = ports().Windows().Register(quiet, "frmBankroll", Follows::RollsAndReloads);
    EXPECT_EQ(g.BRHistoryPos, 0);
    for (int roll = 1; roll <= 1051; ++roll) {
        g.Bankroll(1) = Money::FromWhole(roll);
        RollDice();
        if (roll == 1) {
            EXPECT_EQ(g.BRHistoryPos, 1);
        }
    }
    EXPECT_EQ(g.BRHistoryPos, 1);
    EXPECT_EQ(g.BRHistory(1, 1), Money::FromWhole(1051));
    EXPECT_EQ(g.BRHistory(1, 1050), Money::FromWhole(1050));
    EXPECT_EQ(printing.printedAt, (std::vector<int>{525, 1050}));
    EXPECT_TRUE(quiet.printedAt.empty());
    EXPECT_EQ(printing.refreshes, 1051);
    StartNewSession(-1, 0, -1, 0);
    EXPECT_EQ(g.BRHistoryPos, 0);
    EXPECT_EQ(g.BRHistory(1, 1), Money());
}

class NamedWindow : public OpenWindow {
public:
    NamedWindow(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void RefreshWindow() override { log_.push_back(tag_); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST_F(Session, RefreshAsksTheWindowsThatFollowTheRollsInOpeningOrder) {
    std::vector<std::string> log;
    NamedWindow totals1(log, "totals1"), table(log, "table"), summary(log, "summary"),
        totals2(log, "totals2"), pad(log, "pad"), events(log, "events");
    auto a = ports().Windows().Register(totals1, "frmRollTotals", Follows::RollsAndReloads);
    auto b = ports().Windows().Register(table, "frmCrapTable", Follows::Nothing);
    auto c = ports().Windows().Register(summary, "frmSummary", Follows::RollsAndReloads);
    auto d = ports().Windows().Register(totals2, "frmRollTotals", Follows::RollsAndReloads);
    auto e = ports().Windows().Register(pad, "frmRYON", Follows::Reloads);
    auto f = ports().Windows().Register(events, "frmEventsLog", Follows::RollsAndReloads);
    int statusBoxes = 0;
    hooks().DrawStatusBoxes = [&statusBoxes] { ++statusBoxes; };
    RefreshStatWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"totals1", "summary", "totals2", "events"}));
    EXPECT_EQ(statusBoxes, 1);
    gs().HyperDriveActive = -1;
    RefreshStatWindows();
    EXPECT_EQ(log.size(), 8u);
    EXPECT_EQ(statusBoxes, 1);
}

TEST_F(Session, RefreshGoesByWhatAWindowFollowsNotByItsName) {
    // Each answer twice, under one name and under a name another answer uses, so that
    // the walk's order shows and a name alone refreshes nothing.
    const struct {
        Follows follows;
        bool refreshed;
    } kAnswers[] = {
        {Follows::Rolls, true},
        {Follows::RollsAndReloads, true},
        {Follows::Reloads, false},
        {Follows::Nothing, false},
    };
    const std::vector<std::string> names = {"frmBankroll", "frmCrapTable", "frmSummary", "frmRYON",
                                            ""};
    std::vector<std::string> log;
    std::vector<std::unique_ptr<NamedWindow>> windows;
    std::vector<WindowRegistry::Registration> open;
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
            const std::string tag = std::to_string(i) + "#" + std::to_string(round);
            windows.push_back(std::make_unique<NamedWindow>(log, tag));
            open.push_back(ports().Windows().Register(
                *windows.back(), names[(i + round) % names.size()], kAnswers[i].follows));
            if (kAnswers[i].refreshed) expected.push_back(tag);
        }
    }
    int statusBoxes = 0;
    hooks().DrawStatusBoxes = [&statusBoxes] { ++statusBoxes; };
    RefreshStatWindows();
    EXPECT_EQ(log, expected);
    EXPECT_EQ(statusBoxes, 1);
}

TEST_F(Session, NewSessionLosesAbandonedContractBetsInPositionOrder) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    g.Point = 6;
    std::vector<RulesCall> decided;
    WatchRulesCalls([&decided](const RulesCall& call) { decided.push_back(call); });
    StartNewSession(-1, 0, -1, 0);
    // The Pass Line and 7 Point 7 seat by seat, then each Come bet on a number for every seat.
    std::vector<RulesCall> lost = {{RulesCall::Kind::DecidePair, 43, -1, 89, -1}};
    for (int bet = 19; bet <= 24; ++bet) lost.push_back({RulesCall::Kind::DecideRow, bet, -1});
    EXPECT_EQ(decided, lost);
    EXPECT_EQ(g.Point, 0);
    decided.clear();
    g.ReturnAbandonedBets = -1;
    g.Point = 6;
    StartNewSession(-1, 0, -1, 0);
    EXPECT_TRUE(decided.empty());
}

TEST_F(Session, NewSessionResetsAndCarriesBankrolls) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    Seat(5, "Eve", 200);
    g.BankrollInitType(1) = 0;
    g.BankrollInitAmount(1) = Money::FromWhole(300);
    g.BankrollInitType(5) = 2;
    for (int i = 0; i < 20; ++i) RollDice();
    g.Bankroll(5) = Money::FromWhole(250);
    g.BetAmount(1, 33) = Money::FromWhole(12);
    g.BetAmount(1, 105) = Money::FromWhole(40);
    g.CheckStackNames(1, 5) = "rent";
    const std::int32_t allRolls = g.RollEventCounts(36, 0);
    StartNewSession(-1, 0, -1, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    EXPECT_EQ(g.RollEventCounts(27, 0), 20);  // the last session
    EXPECT_EQ(g.RollEventCounts(36, 0), allRolls);
    EXPECT_EQ(g.Bankroll(1), Money::FromWhole(300));
    EXPECT_EQ(g.Bankroll(5), Money::FromWhole(250));
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 105), Money());
    EXPECT_EQ(g.CheckStackNames(1, 5), "");
    EXPECT_EQ(g.OriginalShooter, g.Shooter);
    // Not preserving previous sessions erases every period.
    for (int i = 0; i < 5; ++i) RollDice();
    g.BetAmount(1, 105) = Money::FromWhole(40);
    StartNewSession(0, -1, -1, 0);
    EXPECT_EQ(g.RollEventCounts(36, 0), 0);
    EXPECT_EQ(g.RollEventCounts(27, 0), 0);
    EXPECT_EQ(g.BetAmount(1, 105), Money::FromWhole(40));  // check stacks kept
}

// Keeping the previous sessions copies every current-session statistic of the house and
// the eight seats into the last session, entry by entry, and empties the current hand and
// session;
// the all-sessions columns are left alone. The bankrolls of the current periods start
// again by each seat's rule, so only their copies are looked at here.
TEST_F(Session, NewSessionCopiesEverySessionStatisticToTheLastSession) {
    GameState& g = gs();
    using Column = std::int32_t;
    // Every statistics entry of column c that the new session copies, handed to f.
    const auto forEachEntry = [&g](Column c, const auto& f) {
        for (int total = 2; total <= 12; ++total)
            for (int kind = 1; kind <= 3; ++kind) f("PointStats", g.PointStats(c, total, kind));
        for (auto* t : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand,
                        &g.MostComeOutRollsInHand, &g.MostPassesInHand, &g.MostMissesInHand})
            f("hand statistics", (*t)(c));
        for (auto* t : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
            f("bankroll", (*t)(c));
        for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats})
            for (int bet = 1; bet <= 93; ++bet)
                for (int section = 1; section <= 6; ++section)
                    f("bet statistics", (*t)(c, bet, section));
        for (int event = 0; event < kRollEvents; ++event)
            f("RollEventCounts", g.RollEventCounts(c, event));
        for (int k = 1; k <= 6; ++k) f("ComeBetMovedTotal", g.ComeBetMovedTotal(c, k));
    };
    struct Fill {
        std::int64_t n;
        void operator()(const char*, std::int32_t& v) const { v = static_cast<std::int32_t>(n); }
        void operator()(const char*, Money& m) const { m = Money::FromWhole(n); }
    };
    const auto value = [](Column c, int k) { return 1000 * c + k; };
    for (Column c : {0, 18, 27, 36}) {
        for (Column seat = 0; seat <= 8; ++seat) {
            int k = 0;
            forEachEntry(c + seat, [&](const char* name, auto& entry) {
                Fill{value(c + seat, ++k)}(name, entry);
            });
        }
    }
    g.RollEventCounts(0, 0) = 0;  // no roll in the current hand: no hand to roll over
    StartNewSession(-1, 0, -1, 0);
    for (Column seat = 0; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        int k = 0;
        forEachEntry(27 + seat, [&](const char* name, const auto& entry) {
            ++k;
            EXPECT_EQ(Whole(entry), value(18 + seat, k)) << name << " " << k;
        });
        k = 0;
        forEachEntry(36 + seat, [&](const char* name, const auto& entry) {
            ++k;
            if (std::string(name) != "bankroll")  // restarted below, as the seat's rule says
                EXPECT_EQ(Whole(entry), value(36 + seat, k)) << name << " " << k;
        });
        k = 0;
        for (Column current : {seat, 18 + seat}) {
            k = 0;
            forEachEntry(current, [&](const char* name, const auto& entry) {
                ++k;
                if (std::string(name) != "bankroll")
                    EXPECT_EQ(Whole(entry), 0) << current << " " << name << " " << k;
            });
        }
    }
}

// Every seat 1 to 8 starts the new session with its own beginning bankroll: the set
// amount (type 0) at the even seats, the carried one (type 2) at the odd seats.
TEST_F(Session, NewSessionStartsTheBankrollOfEverySeat) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        Seat(seat, "P" + std::to_string(seat), 100);
        g.BankrollInitType(seat) = seat % 2 == 0 ? 0 : 2;
        g.BankrollInitAmount(seat) = Money::FromWhole(300 + seat);
    }
    RollDice();
    for (int seat = 1; seat <= 8; ++seat) g.Bankroll(seat) = Money::FromWhole(500 + seat);
    StartNewSession(-1, 0, -1, 0);
    for (int seat = 1; seat <= 8; ++seat)
        EXPECT_EQ(g.Bankroll(seat), Money::FromWhole(seat % 2 == 0 ? 300 + seat : 500 + seat))
            << seat;
}

TEST_F(Session, NewSessionHeaderInTheEventsLog) {
    GameState& g = gs();
    g.RecordEvents = -1;
    g.RecordShooterChanges = -1;
    Seat(1, "Ann", 100);
    Seat(8, "Hal", 250);
    g.BankrollInitType(1) = g.BankrollInitType(8) = 2;  // carried forward
    recorders.clock.SetStart({2026, 12, 17, 14, 5, 9, 0});
    WriteEventsLog("old line");
    StartNewSession(-1, 0, -1, 0);
    const auto lines = LogLines();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "old line",
                         std::string(44, '='),
                         " New session started 12/17/2026 @ 2:05:09 PM",
                         "    Players:",
                         "      Ann at stick 4-left with $100",
                         "      Hal at stick 4-right with $250",
                         "----New shooter (Ann) coming out----------",
                     }));
    g.ClearLogOnNewSession = -1;
    StartNewSession(-1, 0, -1, 0);
    EXPECT_EQ(LogLines().front(), " New session started 12/17/2026 @ 2:05:09 PM");
}

// The rest of the header, after a re-seed asked of the user: the playback of a rewound
// dice roll file, every active script under one "AutoBets:" heading (not logged again at
// the next roll), and the come-out line of a table without a shooter, written whatever
// the shooter-change switch says.
TEST_F(Session, NewSessionHeaderAfterTheSeedNamesPlaybackScriptsAndTheHand) {
    GameState& g = gs();
    g.RecordEvents = -1;
    g.RecordShooterChanges = 0;
    g.ReseedNewSessions = -1;
    g.UseUserSeed = -1;
    g.DiceRollFileName = Path("game.rll");
    g.AutoBetActive(2) = g.AutoBetActive(6) = g.AutoBetActive(0) = -1;
    g.AutoBetFileName(2) = "C:\\bets\\press.bet";
    g.PlayerNames(2) = "Bo";
    g.PlayerNames(6) = "Flo";
    g.ClearLogOnNewSession = -1;
    Reply(1, "4242");
    StartNewSession(-1, 0, -1, 1);
    std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    lines.erase(lines.begin());  // the date and time
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "    RNG #1 seeded: 4242",
                         "    Dice roll file playback actived (" + Path("game.rll") + ")",
                         "    AutoBets:",
                         "      Bo activated script (C:\\bets\\press.bet)",
                         "      Flo activated untitled script",
                         "----New hand, come-out roll----------",
                     }));
    EXPECT_EQ(g.AutoBetActiveLogged(2), -1);
    EXPECT_EQ(g.AutoBetActiveLogged(6), -1);
}

// A seat that asks for its beginning bankroll: the box opens on the seat's amount, and the
// amount typed becomes both the seat's amount and its bankroll.
TEST_F(Session, NewSessionAsksForABeginningBankroll) {
    GameState& g = gs();
    Seat(3, "Cy", 100);
    g.BankrollInitType(3) = 1;
    g.BankrollInitAmount(3) = Money::FromWhole(250);
    Reply(1, "375");
    StartNewSession(-1, 0, -1, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Enter Cy's beginning bankroll:");
    EXPECT_EQ(shown[0].title, "Beginning Bankroll");
    EXPECT_EQ(shown[0].helpId, 310);
    EXPECT_EQ(shown[0].options, 0x61);
    EXPECT_EQ(shown[0].preset, "250");
    EXPECT_EQ(g.BankrollInitAmount(3), Money::FromWhole(375));
    EXPECT_EQ(g.Bankroll(3), Money::FromWhole(375));
    EXPECT_EQ(g.BeginningBankroll(3), Money::FromWhole(375));
}

// A new session puts every seat's bets 1 to 93 back to their come-out working state.
TEST_F(Session, NewSessionPutsEveryBetBackToItsComeOutWorkingState) {
    GameState& g = gs();
    for (int seat : {1, 8})
        for (int bet : {1, 44, 93}) {
            g.WorksOnComeOut(seat, bet) = bet == 44 ? 0 : 1;
            g.BetWorkingState(seat, bet) = g.BetWorkingAfterRoll(seat, bet) = bet == 44 ? 1 : 0;
        }
    StartNewSession(-1, 0, -1, 0);
    for (int seat : {1, 8})
        for (int bet : {1, 44, 93}) {
            SCOPED_TRACE(::testing::Message() << seat << " " << bet);
            const int expected = bet == 44 ? 0 : 1;
            EXPECT_EQ(static_cast<int>(g.BetWorkingState(seat, bet)), expected);
            EXPECT_EQ(static_cast<int>(g.BetWorkingAfterRoll(seat, bet)), expected);
        }
}

// A new session that does not keep the sessions logs deletes the log of every seated
// player, the first and the last seat's too; other files,
// and every log when they are kept, stay.
TEST_F(Session, NewSessionDeletesTheSeatedPlayersLogsAndKeepsTheRest) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    Seat(8, "Hal", 100);
    const std::vector<std::string> logs = {Path("ann.slg"), Path("hal.slg")};
    const std::vector<std::string> others = {Path("bob.slg"), Path("notes.txt")};
    for (const std::string& path : logs) std::ofstream(path) << "log";
    for (const std::string& path : others) std::ofstream(path) << "other";
    StartNewSession(-1, 0, -1, 0);
    for (const std::string& path : logs) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    StartNewSession(-1, 0, 0, 0);
    for (const std::string& path : logs) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const std::string& path : others) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(g.SessionsLogFileName(1), Path("ann.slg"));
    EXPECT_EQ(g.SessionsLogFileName(8), Path("hal.slg"));
}

TEST_F(Session, NewSessionDeletesSessionsLogsOnlyInsideTheProgramFolder) {
    GameState& g = gs();
    Seat(1, "../Ann", 100);
    const std::string outside = folder.parent_path().string() + "/ann.slg";
    { std::ofstream(outside) << "keep"; }
    StartNewSession(-1, 0, 0, 0);
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(PathInsideFolder(g.SessionsLogFileName(1), g.ProgramFolder));
    std::filesystem::remove(outside);
}

TEST_F(Session, NewSessionRewindsOrClosesTheRollFile) {
    GameState& g = gs();
    g.DiceRollFileName = Path("r.rll");
    g.RecorderMode = 1;
    g.RollFileNextRoll = 7;
    StartNewSession(-1, 0, -1, 1);
    EXPECT_EQ(g.RecorderMode, 2);
    EXPECT_EQ(g.RollFileNextRoll, 1);
    StartNewSession(-1, 0, -1, 2);
    EXPECT_EQ(g.RecorderMode, 2);
    StartNewSession(-1, 0, -1, 0);
    EXPECT_EQ(g.RecorderMode, 0);
    EXPECT_EQ(g.DiceRollFileName, "");
}

TEST_F(Session, ActivityDuringTheAutoRollPauseStartsItAnew) {
    GameState& g = gs();
    g.AutoRollDelay = Money::FromWhole(1);
    g.AutoStopRolls = Money::FromWhole(2);
    bool moved = false;
    recorders.clock.OnYield([&] {
        // Half way through the first pause the mouse moves over the table.
        if (!moved && g.RollEventCounts(18, 0) == 1 && recorders.clock.Milliseconds() >= 500) {
            moved = true;
            g.AutoRollTimeStamp = recorders.clock.Milliseconds();
        }
    });
    ToggleAutoRoll();
    EXPECT_TRUE(moved);
    EXPECT_EQ(g.RollEventCounts(18, 0), 2);
    EXPECT_GE(recorders.clock.Milliseconds(), 1500);
}

TEST_F(Session, StartOfRollCopiesOnlyOnceThePassHasItsDice) {
    GameState& g = gs();
    Seat(3, "Cy", 100);
    g.BetTrend(3, 33, 1) = 4;
    g.BetTrend(8, 93, 1) = -2;
    g.BetAmount(3, 33) = Money::FromWhole(12);
    g.BetAmount(8, 150) = Money::FromWhole(7);
    g.Point = 6;
    RollPad(1, 2);
    EXPECT_EQ(g.BetTrend(3, 33, 0), 4);
    EXPECT_EQ(g.BetTrend(8, 93, 0), -2);
    EXPECT_EQ(g.BetAmountAtRoll(3, 33), Money::FromWhole(12));
    EXPECT_EQ(g.BetAmountAtRoll(8, 150), Money::FromWhole(7));
    EXPECT_EQ(g.ContractBetAmount(3, 33), Money::FromWhole(12));
    EXPECT_EQ(g.PointBeforeRoll, 6);
    // A pass without dice (no generator) keeps the contract amounts and the point history.
    g.RngType = 0;
    g.BetAmount(3, 33) = Money::FromWhole(18);
    g.PriorRollPoint = 9;
    RollDice();
    EXPECT_EQ(g.ContractBetAmount(3, 33), Money::FromWhole(12));
    EXPECT_EQ(g.PriorRollPoint, 9);
    EXPECT_EQ(g.PointBeforeRoll, 6);
}

// A pass that ends without dice (here at the end of a played-back dice roll file) leaves
// the point history alone: the next roll is still the first after the point was set, so
// the Point 7 and 7 Point 7 bets are decided on it.
// Each pass takes every seat's bankroll less what it has on the table before the dice
// decide anything: the money the seat has left to bet.
TEST_F(Session, EachPassTakesTheAvailableBankrollBeforeTheDice) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    Seat(2, "Bob", 50);
    g.TotalOnTable(1) = Money::FromWhole(12);
    g.TotalOnTable(2) = Money::FromDouble(7.5);
    RollPad(3, 4);
    EXPECT_EQ(g.LastAvailableBankroll(1), Money::FromWhole(88));
    EXPECT_EQ(g.LastAvailableBankroll(2), Money::FromDouble(42.5));
}

TEST_F(Session, APassWithoutDiceKeepsTheFirstRollAfterThePoint) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    g.UseSpecialPropBets = -1;
    RollPad(2, 4);  // the come-out 6 sets the point
    ASSERT_EQ(g.Point, 6);
    g.BetAmount(1, 88) = Money::FromWhole(5);
    g.BetAmount(1, 89) = Money::FromWhole(5);
    g.DiceRollFileName = Path("empty.rll");
    { std::ofstream(g.DiceRollFileName, std::ios::binary); }
    g.RecorderMode = 2;
    g.RollFileNextRoll = 1;
    RollDice();
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    g.RecorderMode = 0;
    std::vector<std::pair<int, int>> decided;  // (outcome, bet) of seat 1
    WatchRulesCalls(RowsTo([&decided](int bet, int outcome) {
        if (bet == 88 || bet == 89) decided.emplace_back(outcome, bet);
    }));
    RollPad(3, 4);
    EXPECT_EQ(decided, (std::vector<std::pair<int, int>>{{1, 88}, {2, 89}}));
}

// The copies a roll keeps of the trends and the working states catch up with any write
// made between two rolls, to either side of the copy.
TEST_F(Session, RollCopiesCatchUpWithWritesBetweenRolls) {
    GameState& g = gs();
    Seat(2, "Bo", 100);
    RollPad(2, 2);
    RollPad(3, 3);
    g.BetTrend(2, 40, 0) = 7;          // the copy itself, as a loaded game writes it
    g.BetTrend(5, 12, 1) = 3;          // the table copied from
    g.BetWorkingAfterRoll(4, 30) = 2;  // likewise for the working states
    g.BetWorkingState(6, 93) = -1;
    RollPad(1, 2);
    for (int bet = 1; bet <= 93; ++bet)
        for (int seat = 1; seat <= 8; ++seat) {
            EXPECT_EQ(g.BetTrend(seat, bet, 0), g.BetTrend(seat, bet, 1)) << seat << "," << bet;
            EXPECT_EQ(g.BetWorkingAfterRoll(seat, bet), g.BetWorkingState(seat, bet))
                << seat << "," << bet;
        }
    EXPECT_EQ(g.BetTrend(5, 12, 0), 3);
    EXPECT_EQ(g.BetWorkingAfterRoll(6, 93), -1);
}

}  // namespace
}  // namespace kv::test
