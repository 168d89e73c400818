// The script actions one by one: stopping continuous rolling, steps, passing the dice,
// the dice roll file commands, seeding, sounds, the ATM and swapping two variables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "roll/roll_services.h"
#include "run_test_support.h"

namespace kv::autobet {
namespace {

class ScriptActionsTest : public test::ActionsFixture {
protected:
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
};

// "Stop AutoRolling/HyperDrive": the stop reason only under Hyper-Drive; both stop; with
// neither running nothing happens. No permission is needed.
TEST_F(ScriptActionsTest, StopEndsAutoRollAndHyperDrive) {
    GameState& g = gs();
    struct Case {
        int hyper, autoRoll;
        const char* reason;
    };
    for (const Case& c :
         {Case{-1, -1, "Stopped by Auto-Bet command."}, Case{0, -1, ""}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.hyper * 10 + c.autoRoll);
        g.AllowReset(1) = g.AllowActProb(1) = g.AllowAct4Others(1) = 0;
        g.HyperDriveActive = c.hyper;
        g.AutoRollActive = c.autoRoll;
        g.StopReason.clear();
        shown.clear();
        EXPECT_EQ(Do("stop autoroll/hyperdrive"), 0);
        // Hyper-Drive's end shows the reason (and then clears it).
        const bool told =
            !shown.empty() &&
            shown.back().text.find("Stopped by Auto-Bet command.") != std::string::npos;
        EXPECT_EQ(told, *c.reason != '\0');
        EXPECT_EQ(g.AutoRollActive, 0);
        EXPECT_EQ(g.HyperDriveActive, 0);
    }
}

// "Show steps" switches steps mode on, ticks the editor's menu entry while the editor is
// loaded and switches the editor to the running seat when it shows another.
TEST_F(ScriptActionsTest, ShowStepsTicksTheMenuAndShowsTheRunningSeat) {
    GameState& g = gs();
    struct Case {
        int formOpen, editPlayer;
        bool ticked;
        int selected;  // the seat the editor is switched to, 0 for none
    };
    for (const Case& c : {Case{0, 0, false, 1}, Case{-1, 2, true, 1}, Case{-1, 1, true, 0}}) {
        SCOPED_TRACE(c.formOpen * 10 + c.editPlayer);
        bool ticked = false;
        int selected = 0;
        autoBetStepSeams().CheckShowStepsMenu = [&] { ticked = true; };
        autoBetStepSeams().EditorSelectSeat = [&](std::int32_t seat) { selected = seat; };
        // Steps are not shown: the statement is the last one.
        autoBetStepSeams().ShowStepsWindow = [](const std::string&, const std::string&) {};
        g.ShowAutoBetSteps = 0;
        g.AutoBetFormOpen = c.formOpen;
        g.AutoBetEditPlayer = c.editPlayer;
        EXPECT_EQ(Do("show steps"), 0);
        EXPECT_EQ(g.ShowAutoBetSteps, -1);
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(selected, c.selected);
    }
}

// "Pass the dice": the shooter needs no permission; another seat needs the permission to
// act for other players. The dice go to the next seat counting down from the shooter.
TEST_F(ScriptActionsTest, PassTheDiceByTheShooterOrWithThePermission) {
    GameState& g = gs();
    Seat(5, "Cy");
    struct Case {
        int seat, act4Others;
        std::int32_t error;
        int shooter;
    };
    const Case cases[] = {{5, 0, 0, 2}, {1, 0, 855, 5}, {1, -1, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat * 10 + c.act4Others);
        g.Shooter = 5;
        g.AllowAct4Others(c.seat) = c.act4Others;
        g.AllowActProb(c.seat) = 0;
        EXPECT_EQ(Do("pass the dice", c.seat), c.error);
        EXPECT_EQ(g.Shooter, c.shooter);
    }
}

// "Deactivate dice roll file": 1003 without a file; with the recorder on it turns it off
// and keeps the file, and the open dice roll files window and the recorder badge show it;
// with the recorder off it does nothing.
TEST_F(ScriptActionsTest, DeactivatingTheDiceRollFileTurnsTheRecorderOffOnly) {
    GameState& g = gs();
    EXPECT_EQ(Do("deactivate dice roll file"), 1003);
    WriteFile("a.rol", std::string("\x04\x08\x0c", 3));
    const auto reloads = std::make_shared<int>(0), badges = std::make_shared<int>(0);
    g.DiceRollFilesFormOpen = -1;
    for (const int mode : {2, 1, 0}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(Do("playback dice roll file \"a.rol\" from roll 2"), 0);
        g.RecorderMode = mode;
        *reloads = *badges = 0;
        rollServices().ReloadDiceRollFilesWindow = [reloads] { ++*reloads; };
        hooks().DrawRecorderState = [badges] { ++*badges; };
        EXPECT_EQ(Do("deactivate dice roll file"), 0);
        rollServices().ReloadDiceRollFilesWindow = nullptr;
        hooks().DrawRecorderState = nullptr;
        EXPECT_EQ(g.RecorderMode, 0);
        EXPECT_EQ(g.DiceRollFileName, Path("a.rol"));
        EXPECT_EQ(g.RollFileNextRoll, 2);
        EXPECT_EQ(*reloads, mode != 0 ? 1 : 0);
        EXPECT_EQ(*badges, mode != 0 ? 1 : 0);
    }
    g.DiceRollFilesFormOpen = 0;
}

// "Seed RNG" makes a seed from the clock; "Seed RNG with X" takes X: 0 is refused before
// seeding, a seed beyond the generator's limit by the seeding (generator 3: 999,999,
// the others 2,147,483,647).
TEST_F(ScriptActionsTest, SeedsWithinEachGeneratorsLimits) {
    GameState& g = gs();
    struct Case {
        int rng;
        const char* seed;
        std::int32_t error;
        std::int32_t lastSeed;  // 0: the seed stays as it was (7)
    };
    // clang-format off
    const Case cases[] = {
        {3, "0", 905, 0},       {3, "1000000", 905, 0},       {3, "999999", 0, 999999},
        {3, "1", 0, 1},         {4, "2147483647", 0, 2147483647}, {4, "2147483648", 905, 0},
        {4, "-5", 905, 0},      {5, "\"12345\"", 0, 12345},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rng) + " " + c.seed);
        g.RngType = c.rng;
        g.LastSeed = 7;
        EXPECT_EQ(Do(std::string("seed rng with ") + c.seed), c.error);
        EXPECT_EQ(g.LastSeed, c.lastSeed == 0 ? 7 : c.lastSeed);
    }
    g.RngType = 3;
    g.LastSeed = 0;
    EXPECT_EQ(Do("seed rng"), 0);
    EXPECT_GE(g.LastSeed, 1);
    EXPECT_LE(g.LastSeed, 999999);
}

// "Play sound": nothing under Hyper-Drive (even with sounds off); 992 with sounds off;
// otherwise the sound playing stops and the named file starts, and nothing is reported
// whether or not it can be played.
TEST_F(ScriptActionsTest, PlaySoundStopsTheLastSoundAndReportsNothing) {
    GameState& g = gs();
    WriteFile("ding.wav", "RIFF");
    std::filesystem::create_directory(Path("sounds"));
    using Kind = RecordingSoundPort::Event::Kind;
    struct Case {
        const char* argument;
        int hyper, autoBetSounds, allSounds;
        std::int32_t error;
        std::vector<Kind> events;
        std::string played;     // the path started, empty for none
        std::string soundName;  // SoundFileName afterwards
    };
    const Case cases[] = {
        {"\"ding.wav\"", -1, -1, -1, 0, {}, "", "before"},
        {"\"ding.wav\"", 0, -1, 0, 992, {}, "", "before"},
        {"\"ding.wav\"", 0, 0, -1, 992, {}, "", "before"},
        // The name as written, trimmed, not completed to a path.
        {"\"  ding.wav \"", 0, 0, 0, 0, {Kind::Stop, Kind::Async}, Path("ding.wav"), "ding.wav"},
        {"\"missing.wav\"", 0, 0, 0, 0, {Kind::Stop}, "", "missing.wav"},
        {"\"sounds\"", 0, 0, 0, 0, {Kind::Stop}, "", "sounds"},
        {"\"\"", 0, 0, 0, 0, {Kind::Stop}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.argument) + std::to_string(c.hyper));
        auto port = std::make_unique<RecordingSoundPort>();
        RecordingSoundPort* sound = port.get();
        ports().SetSound(std::move(port));
        g.HyperDriveActive = c.hyper;
        g.DisableAutoBetSounds = c.autoBetSounds;
        g.DisableAllSound = c.allSounds;
        g.SoundFileName = "before";
        EXPECT_EQ(Do(std::string("play sound ") + c.argument), c.error);
        std::vector<Kind> kinds;
        for (const auto& e : sound->Events()) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.events);
        if (!c.played.empty()) {
            EXPECT_EQ(sound->Events().back().path, c.played);
        }
        EXPECT_EQ(g.SoundFileName, c.soundName);
    }
    ports().SetSound(nullptr);
}

// "ATM deposit" takes the amount out of the bankroll, "ATM withdraw" adds it.
TEST_F(ScriptActionsTest, AtmDepositsTakeOutAndWithdrawalsAddTo) {
    GameState& g = gs();
    struct Case {
        const char* statement;
        double bankroll;
    };
    for (const Case& c : {Case{"atm deposit 250", 750}, Case{"atm withdraw 100", 1100},
                          Case{"atm deposit \"40.5\"", 959.5}}) {
        SCOPED_TRACE(c.statement);
        SetPlayerBankroll(1, Money::FromWhole(1000));
        EXPECT_EQ(Do(c.statement), 0);
        EXPECT_EQ(g.Bankroll(1), Money::FromDouble(c.bankroll));
    }
}

// "Swap" finds its second variable after the first one's modifiers, whatever the kind of
// the first: a bet (four modifiers), a check stack (one), a player figure (two) or a
// table setting (none).
TEST_F(ScriptActionsTest, SwapFindsTheSecondVariableAfterTheFirstsModifiers) {
    GameState& g = gs();
    struct Case {
        const char* statement;
        const char* firstAfter;
        const char* secondAfter;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"swap place6, cs1", "place6", "cs1", "6", "12"},
        {"swap cs1, place6", "cs1", "place6", "12", "6"},
        {"swap bankroll, cs1", "bankroll", "cs1", "1000", "12"},
        {"swap rolls per hr, cs1", "rolls per hr", "cs1", "100", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        SetPlayerBankroll(1, Money::FromWhole(1000));
        g.RollsPerHour = Money::FromWhole(100);
        ASSERT_EQ(Do("place6 = 6 : cs1 = 12"), 0);
        EXPECT_EQ(Do(c.statement), 0);
        EXPECT_EQ(Eval(c.firstAfter), c.second);
        EXPECT_EQ(Eval(c.secondAfter), c.first);
        g.BetAmount(1, 33) = g.BetAmount(1, 101) = Money();
    }
}

// "Playback dice roll file": every form of the statement.
TEST_F(ScriptActionsTest, PlaybackByEveryFormOfTheStatement) {
    GameState& g = gs();
    WriteFile("a.rol", std::string("\x04\x08\x0c\x10\x14", 5));
    WriteFile("b.rol", std::string("\x18\x1c\x20", 3));
    struct Case {
        const char* statement;
        std::string open;  // the file open before, empty for none
        std::int32_t error;
        std::string file;
        std::int32_t next, last, anchor, recorder;
    };
    const std::string a = Path("a.rol"), b = Path("b.rol");
    const Case cases[] = {
        {"playback dice roll file", "", 1003, "", 0, 0, 0, 0},
        {"playback dice roll file", a, 0, a, 3, 2, 5, 2},
        {"playback dice roll file \"\"", "", 1003, "", 0, 0, 0, 0},
        {"playback dice roll file \"\"", a, 0, a, 3, 2, 3, 2},
        {"playback dice roll file \"a.rol\"", a, 0, a, 3, 2, 3, 2},
        {"playback dice roll file \"b.rol\"", a, 0, b, 1, 0, 1, 2},
        {"playback dice roll file from roll 4", "", 1003, "", 0, 0, 0, 0},
        {"playback dice roll file from roll 4", a, 0, a, 4, 2, 4, 2},
        {"playback dice roll file from roll 0", a, 0, a, 1, 2, 1, 2},
        {"playback dice roll file from roll 2.5", a, 0, a, 2, 2, 2, 2},
        {"playback dice roll file from roll 99", a, 0, a, 6, 2, 6, 2},
        {"playback dice roll file \"\" from roll 4", "", 1003, "", 0, 0, 0, 0},
        {"playback dice roll file \"\" from roll 4", a, 0, a, 4, 2, 4, 2},
        {"playback dice roll file \"a.rol\" from roll 5", a, 0, a, 5, 2, 5, 2},
        {"playback dice roll file \"b.rol\" from roll 2", a, 0, b, 2, 0, 2, 2},
        {"playback dice roll file \"b.rol\" from roll 9", a, 0, b, 4, 0, 4, 2},
        {"playback dice roll file \"b.rol\" from roll 0", "", 0, b, 1, 0, 1, 2},
        {"playback dice roll file \"b.rol\" from roll 2", "", 0, b, 2, 0, 2, 2},
        {"playback dice roll file \"b.rol\"", "", 0, b, 1, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement + (" / " + c.open));
        g.DiceRollFileName = c.open;
        g.RollFileNextRoll = c.open.empty() ? 0 : 3;
        g.RollFileLastRoll = c.open.empty() ? 0 : 2;
        g.RollFileAnchor = c.open.empty() ? 0 : 5;
        g.RecorderMode = 0;
        EXPECT_EQ(Do(c.statement), c.error);
        EXPECT_EQ(g.DiceRollFileName, c.file);
        EXPECT_EQ(g.RollFileNextRoll, c.next);
        EXPECT_EQ(g.RollFileLastRoll, c.last);
        EXPECT_EQ(g.RollFileAnchor, c.anchor);
        EXPECT_EQ(g.RecorderMode, c.recorder);
    }
}

// Another file: a missing one keeps the open file playing; one that is not a dice roll
// file (a byte with either of its two lowest bits set), or no regular file, gives it up
// and leaves no file open.
TEST_F(ScriptActionsTest, PlayingAnotherFileThatFailsLeavesNoFileOpen) {
    GameState& g = gs();
    WriteFile("a.rol", std::string("\x04\x08\x0c", 3));
    WriteFile("bad.rol", std::string("\x04\x08\x0d", 3));
    WriteFile("odd.rol", std::string("\x04\x06", 2));
    std::filesystem::create_directory(Path("folder.rol"));
    struct Case {
        const char* name;
        std::int32_t error;
        bool keepsTheOpenFile;
    };
    const Case cases[] = {
        {"missing.rol", 1005, true},
        {"bad.rol", 1007, false},
        {"odd.rol", 1007, false},
        {"folder.rol", 1006, false},
    };
    for (const Case& c : cases) {
        for (const char* from : {"", " from roll 2"}) {
            SCOPED_TRACE(std::string(c.name) + from);
            ASSERT_EQ(Do("playback dice roll file \"a.rol\" from roll 3"), 0);
            ASSERT_EQ(g.RecorderMode, 2);
            EXPECT_EQ(Do(std::string("playback dice roll file \"") + c.name + "\"" + from),
                      c.error);
            EXPECT_EQ(g.DiceRollFileName, c.keepsTheOpenFile ? Path("a.rol") : "");
            EXPECT_EQ(g.RecorderMode, c.keepsTheOpenFile ? 2 : 0);
            if (c.keepsTheOpenFile) {
                EXPECT_EQ(g.RollFileNextRoll, 3);
            }
            // Without a file the next playback has nothing to play.
            if (!c.keepsTheOpenFile) {
                EXPECT_EQ(Do("playback dice roll file"), 1003);
            }
        }
    }
}

// A failure inside an action is caught there: its description, number and place in the
// last-error text and code 10000; a bad path or file name gives 1006 instead, and for the
// output-file actions the seat's output file name is cleared.
TEST_F(ScriptActionsTest, FailuresInsideAnActionAreCaughtThere) {
    GameState& g = gs();
    LastErrorText().clear();
    EXPECT_EQ(Do("activate probability file \"missing.prb\""), RunError::Unexpected);
    EXPECT_EQ(LastErrorText(), "File not found, Error #53\r occurred at: Auto-bet TakeAction");
    struct Case {
        const char* statement;
        const char* before;  // the seat's output file name before and after
        const char* after;
    };
    for (const Case& c : {Case{"open/append file for output \"none/x.txt\"", "kept.txt", ""},
                          Case{"open/clear file for output \"\"", "kept.txt", ""},
                          Case{"output to file 5", "none/x.txt", "none/x.txt"}}) {
        SCOPED_TRACE(c.statement);
        g.AutoBetOutputFileName(1) = c.before;
        EXPECT_EQ(Do(c.statement), 1006);
        EXPECT_EQ(g.AutoBetOutputFileName(1), c.after);
    }
}

}  // namespace
}  // namespace kv::autobet
