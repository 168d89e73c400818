// The events log during continuous rolling: the pair stays open and the lines gather in
// memory, and what reaches the disk (log and index, byte for byte) is what the writer
// that opens the files for every line leaves; every reader sees all lines written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "betting_table.h"
#include "file_size_cap.h"
#include "log_test_files.h"
#include "roll/auto_roll.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state/show_message.h"
#include "state_fixture.h"

namespace kv {
namespace {

using test::Slurp;

// Eight seats keep a line bet with odds, a come bet, place bets, the Field and a hardway
// up, with every recording option on.
void KeepBetsUp() {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const auto keep = [&](int bet, int amount) {
            if (g.BetAmount(seat, bet).IsZero()) g.BetAmount(seat, bet) = Money::FromWhole(amount);
        };
        keep(43, 10);
        if (g.Point != 0) keep(44, 20);
        keep(45, 10);
        keep(33, 12);
        keep(34, 12);
        keep(49, 5);
        keep(53, 5);
    }
}

class EventsLogRunTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        InstallRollEngine();
    }
    void TearDown() override {
        AfterDecisionsHook() = nullptr;
        SetEventsLogRunBuffering(true);
        FreshGame::TearDown();
    }

    // A seeded table writing to log `name`; the same seed gives the same rolls.
    void SetUpTable(const std::string& name) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        g.EventsLogFileName = Path(name);
        test::SeatEightPlayers(Money::FromWhole(100000), 20261217);
        g.RecordEvents = g.NewRollsOnTop = -1;
        g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses = g.RecordBankrollChanges =
            g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost =
                g.RecordCheckStackChanges = -1;
        AfterDecisionsHook() = KeepBetsUp;
        KeepBetsUp();
    }

    // Hyper-Drive until Auto-Stop ends it after `rolls` rolls.
    void HyperDrive(int rolls) {
        GameState& g = gs();
        g.RollThrottle = 0;
        g.AutoStopRolls = Money::FromWhole(rolls);
        ToggleAutoRoll();
        ASSERT_EQ(g.AutoRollActive, 0);
        ASSERT_EQ(g.RollEventCounts(18, 0), rolls);
    }

    std::string LogOf(const std::string& name) { return Slurp(Path(name + ".txt")); }
    std::string IndexOf(const std::string& name) { return Slurp(Path(name + ".ref")); }
};

TEST_F(EventsLogRunTest, HyperDriveLeavesTheBytesOfTheLineByLineWriter) {
    SetEventsLogRunBuffering(false);
    SetUpTable("lines.txt");
    HyperDrive(1500);
    const std::int32_t topLine = gs().EventsLogTopLine;

    SetEventsLogRunBuffering(true);
    SetUpTable("run.txt");
    HyperDrive(1500);

    const std::string log = LogOf("lines");
    ASSERT_GT(log.size(), 600'000u);  // several flushes of the gathered lines
    EXPECT_TRUE(log == LogOf("run"));
    EXPECT_TRUE(IndexOf("lines") == IndexOf("run"));
    EXPECT_EQ(gs().EventsLogTopLine, topLine);
    EXPECT_TRUE(EventsLogIndexCurrent(Path("run.txt")));
}

// A disk that fills up during a Hyper-Drive run: the run stops at the end of the pass
// whose lines could not be written, as a failing dice source stops it, and the stop
// gives the log's notice as its reason. The rolls played are decided and paid as with
// the log off; the log keeps whole lines only.
TEST_F(EventsLogRunTest, AFlushFailingMidRunStopsHyperDriveWithTheNoticeAsItsReason) {
    constexpr int kRolls = 1500;
    SetUpTable("full.txt");
    shown.clear();
    GameState& g = gs();
    {
        const test::FileSizeCap cap(300'000);  // the first gathered lines fit, the next do not
        g.RollThrottle = 0;
        g.AutoStopRolls = Money::FromWhole(kRolls);
        ToggleAutoRoll();
    }
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.HyperDriveActive, 0);
    EXPECT_EQ(g.RecordEvents, 0);
    const int played = g.RollEventCounts(18, 0);
    EXPECT_GT(played, 0);
    EXPECT_LT(played, kRolls);
    std::vector<Money> logFailed;
    for (int seat = 1; seat <= 8; ++seat) logFailed.push_back(g.Bankroll(seat));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hyper-Drive Stopped");
    EXPECT_EQ(shown[0].text.rfind("The events log could not be written (", 0), 0u) << shown[0].text;
    EXPECT_EQ(shown[0].text.find("Auto-Stop"), std::string::npos) << shown[0].text;
    const std::string log = LogOf("full");
    ASSERT_GT(log.size(), 200'000u);
    EXPECT_LE(log.size(), 300'000u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    EXPECT_EQ(IndexOf("full").size() / 4,
              static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')));

    // The same rolls with the log off: each decided and paid alike.
    SetUpTable("off.txt");
    gs().RecordEvents = 0;
    HyperDrive(played);
    std::vector<Money> logOff;
    for (int seat = 1; seat <= 8; ++seat) logOff.push_back(gs().Bankroll(seat));
    EXPECT_EQ(logFailed, logOff);

    // The run stopped with the pass whose lines could not be written: the second batch
    // of gathered lines, which starts where the capped log ends, reached its flush size
    // in that pass, whose lines run from after the roll line of the pass before (the
    // bets changed meanwhile come first) to before the roll line of the next. The log of
    // the same rolls without a cap tells where that was.
    SetUpTable("whole.txt");
    HyperDrive(played + 3);
    const std::string whole = LogOf("whole");
    const std::size_t failedAt = log.size() + events_log_detail::kFlushAt;
    const auto rollLine = [&whole](int roll) {
        return whole.find(" Roll #" + std::to_string(roll) + ":");
    };
    ASSERT_NE(rollLine(played + 1), std::string::npos);
    EXPECT_LT(rollLine(played - 1), failedAt) << "the run stopped before the failure";
    EXPECT_GE(rollLine(played + 1), failedAt) << "the run went on past the failed pass";
}

// Auto-Roll tells the failure after the pass, once, and rolls on to its Auto-Stop.
TEST_F(EventsLogRunTest, AFlushFailingUnderAutoRollIsToldOnceAndTheRunGoesOn) {
    constexpr int kRolls = 400;  // the second flush, which fails, comes at about roll 230
    SetUpTable("full.txt");
    shown.clear();
    GameState& g = gs();
    {
        const test::FileSizeCap cap(300'000);
        g.RollThrottle = 12;
        g.AutoRollDelay = Money();
        g.AutoStopRolls = Money::FromWhole(kRolls);
        ToggleAutoRoll();
    }
    EXPECT_EQ(g.AutoRollActive, 0);
    EXPECT_EQ(g.RollEventCounts(18, 0), kRolls);
    EXPECT_EQ(g.RecordEvents, 0);
    int told = 0;
    for (const test::ShownMessage& m : shown)
        told += m.text.rfind("The events log could not be written (", 0) == 0 ? 1 : 0;
    EXPECT_EQ(told, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Auto-Roll Stopped");
}

TEST_F(EventsLogRunTest, ReadersAndWaitsSeeEveryLineMidRun) {
    SetUpTable("run.txt");
    const std::string log = Path("run.txt");
    std::vector<std::string> seen;
    std::int32_t countMidRun = 0;
    AfterDecisionsHook() = [&] {
        KeepBetsUp();
        if (gs().RollEventCounts(18, 0) == 40) {
            countMidRun = EventsLogLineCount(log);
            seen = ReadEventsLogLines(log, countMidRun, 1);
        }
        if (gs().RollEventCounts(18, 0) == 60) {
            ShowMessage("a notice", "Notice", 0, 0);
            // The message box is where the user may look at the file: it is whole.
            const std::string bytes = Slurp(log);
            ASSERT_FALSE(bytes.empty());
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
            EXPECT_EQ(static_cast<std::int64_t>(Slurp(Path("run.ref")).size()) / 4,
                      static_cast<std::int64_t>(std::count(bytes.begin(), bytes.end(), '\n')));
        }
    };
    HyperDrive(100);
    ASSERT_GT(countMidRun, 40);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].empty());
    // The line read mid-run is the one at that place in the finished log.
    EXPECT_EQ(ReadEventsLogLines(log, countMidRun, 1), seen);
}

TEST_F(EventsLogRunTest, ARunEndedByAnErrorStillWritesItsLines) {
    SetUpTable("run.txt");
    try {
        const EventsLogRunScope run;
        WriteEventsLog("first");
        WriteEventsLog("second");
        EXPECT_EQ(Slurp(Path("run.txt")), "");  // gathered, not yet written
        throw std::runtime_error("a later step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Slurp(Path("run.txt")), "first\r\nsecond\r\n");
    EXPECT_EQ(EventsLogLineCount(Path("run.txt")), 2);
}

TEST_F(EventsLogRunTest, ClearingOrSwitchingTheLogMidRunKeepsEachLineInItsFile) {
    SetUpTable("a.txt");
    {
        const EventsLogRunScope run;
        WriteEventsLog("old");
        ClearEventsLog();  // a new session that clears the log
        WriteEventsLog("new");
        gs().EventsLogFileName = Path("b.txt");
        WriteEventsLog("other");
    }
    EXPECT_EQ(Slurp(Path("a.txt")), "new\r\n");
    EXPECT_EQ(Slurp(Path("b.txt")), "other\r\n");
    EXPECT_TRUE(EventsLogIndexCurrent(Path("a.txt")));
    EXPECT_TRUE(EventsLogIndexCurrent(Path("b.txt")));
}

// Writes the same lines, each from its parts, to the log `name`: composed straight into
// the run's buffer when `inRun`, else composed apart and written line by line.
void WritePartsLines(const std::string& path, bool inRun) {
    GameState& g = gs();
    g.EventsLogFileName = path;
    g.NewRollsOnTop = -1;
    // Names of every length up to 20, some with control characters at the edges of the
    // 8-byte words, with 0x7F, and with letters beyond ASCII.
    std::vector<std::string> names;
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string name(length, 'n');
        for (std::size_t i = 0; i < length; ++i) name[i] = static_cast<char>('a' + i);
        names.push_back(name);
        if (length == 0) continue;
        for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
            std::string odd = name;
            odd[at] = at % 2 == 0 ? '\t' : '\x7F';
            names.push_back(odd);
        }
        names.push_back(name + "\xC3\xA9\xFF");
    }
    // A line that begins with "Roll" only once its control characters are gone is no
    // roll line.
    names.push_back("\x01");
    names.push_back("  \x02");
    const Money amounts[] = {Money(),
                             Money::FromRaw(1),
                             Money::FromRaw(-125000),
                             Money::FromWhole(1000005),
                             Money::FromRaw(99999),
                             Money::Min(),
                             Money::Max()};
    std::string line;
    std::optional<EventsLogRunScope> run;
    if (inRun) run.emplace();
    int i = 0;
    for (const std::string& name : names) {
        const Money amount = amounts[i++ % std::size(amounts)];
        const char mark = i % 5 == 0 ? '\x1F' : '.';
        if (inRun) {
            WriteEventsLogParts("      ", name, " bet $", amount, " on ", name, mark, i);
            WriteEventsLogParts(name, " Roll #", i);
        } else {
            WriteEventsLog(
                ComposeInto(line, "      ", name, " bet $", amount, " on ", name, mark, i));
            WriteEventsLog(ComposeInto(line, name, " Roll #", i));
        }
    }
}

TEST_F(EventsLogRunTest, LinesComposedFromPartsInARunAreTheLinesWrittenOneByOne) {
    SetEventsLogRunBuffering(false);
    WritePartsLines(Path("lines.txt"), false);
    const std::int32_t topLine = gs().EventsLogTopLine;
    SetEventsLogRunBuffering(true);
    WritePartsLines(Path("run.txt"), true);
    const std::string log = LogOf("lines");
    for (const char* text : {" bet $-12.5 on ", " bet $0 on ", " bet $922337203685477.5807 on ",
                             " bet $-922337203685477.5808 on ", "\r\n Roll #1\r\n"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    EXPECT_TRUE(log == LogOf("run"));
    EXPECT_TRUE(IndexOf("lines") == IndexOf("run"));
    EXPECT_EQ(gs().EventsLogTopLine, topLine);
}

// More texts beyond ASCII than the run keeps converted, each coming back after the others
// (also texts that pick the same place: the same length, first and last bytes): every
// line of the run is the line the line-by-line writer writes.
TEST_F(EventsLogRunTest, ManyAccentedTextsInARunAreWrittenAsLineByLine) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("Zo\xC3\xAB" + std::string(1, static_cast<char>('a' + i % 20)) +
                        std::string(static_cast<std::size_t>(i / 20), 'x') + "\xC3\xA9");
    for (int i = 0; i < 6; ++i)
        names.push_back("Z" + std::string(1, static_cast<char>('a' + i)) + "\xC3\xA9");
    const auto write = [&](const std::string& name, bool inRun) {
        SetUpTable(name);
        std::string line;
        std::optional<EventsLogRunScope> run;
        if (inRun) run.emplace();
        for (int pass = 0; pass < 3; ++pass)
            for (const std::string& text : names) {
                if (inRun)
                    WriteEventsLogParts("      ", text, " won on ", text);
                else
                    WriteEventsLog(ComposeInto(line, "      ", text, " won on ", text));
            }
    };
    SetEventsLogRunBuffering(false);
    write("lines.txt", false);
    SetEventsLogRunBuffering(true);
    write("run.txt", true);
    const std::string log = LogOf("lines");
    EXPECT_NE(log.find("      Zo\xEB"
                       "a\xE9 won on Zo\xEB"
                       "a\xE9\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("      Zo\xEB"
                       "tx\xE9 won on Zo\xEB"
                       "tx\xE9\r\n"),
              std::string::npos);
    EXPECT_TRUE(log == LogOf("run"));
}

// The scan for bytes a line cannot keep as they stand looks at the n bytes it is given and
// no others: a flagged byte at any place of a line of any length up to three words is
// found, and flagged bytes right after the line's end (in the line's CR LF room and past
// it) are not, for lines shorter than a word, of whole words and of a word and a part.
TEST(EventsLogByteScan, FindsAFlaggedByteAnywhereInTheLineAndNoneAfterIt) {
    struct Flagged {
        char byte;
        bool control;  // a control character, which both scans flag; else only beyond ASCII
    };
    const Flagged kFlagged[] = {{'\x01', true},  {'\x1F', true},  {'\t', true},   {'\x7F', true},
                                {'\x80', false}, {'\xC3', false}, {'\xFF', false}};
    for (std::size_t n = 0; n <= 24; ++n) {
        for (const Flagged& f : kFlagged) {
            // The line's bytes, then 16 flagged bytes after its end.
            std::string buffer(n, 'a');
            for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<char>('A' + i % 26);
            buffer.append(16, f.byte);
            SCOPED_TRACE("length " + std::to_string(n) + ", byte " +
                         std::to_string(static_cast<unsigned char>(f.byte)));
            EXPECT_FALSE(events_log_detail::HoldsControlByte(buffer.data(), n));
            EXPECT_FALSE(events_log_detail::HoldsSpecialByte(buffer.data(), n));
            for (std::size_t at = 0; at < n; ++at) {
                std::string line = buffer;
                line[at] = f.byte;
                EXPECT_EQ(events_log_detail::HoldsControlByte(line.data(), n), f.control)
                    << "at " << at;
                EXPECT_TRUE(events_log_detail::HoldsSpecialByte(line.data(), n)) << "at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace kv
