// The events log writer, its line index, the reading of pages through the index, the
// search and the scroll mapping of the events log window.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_size_cap.h"
#include "game/game_file.h"
#include "log_test_files.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state_fixture.h"
#include "ui/file_dialog.h"

namespace kv {
namespace {

using test::Slurp;
using test::Spit;

std::vector<std::int32_t> Records(const std::string& path) {
    const std::string bytes = Slurp(path);
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
        out.push_back(static_cast<std::int32_t>(v));
    }
    return out;
}

std::string RecordBytesOf(std::vector<std::int32_t> values) {
    std::string out;
    for (const auto v : values)
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
    return out;
}

class EventsLogWriterTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        gs().EventsLogFileName = Path("Events Log.txt");
    }
    std::string Log() const { return Path("Events Log.txt"); }
    std::string Index() const { return Path("Events Log.ref"); }
};

TEST_F(EventsLogWriterTest, FirstLineCreatesBothFiles) {
    WriteEventsLog("hello");
    EXPECT_EQ(Slurp(Log()), "hello\r\n");
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(EventsLogIndexCurrent(Log()));
}

TEST_F(EventsLogWriterTest, RecordsHoldEachLineStart) {
    for (const char* line : {"a", "bc", " Roll #1:  7 (3.4) from RNG #1"}) WriteEventsLog(line);
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1, 4, 8}));
    EXPECT_EQ(EventsLogLineCount(Log()), 3);
    EXPECT_EQ(ReadEventsLogLines(Log(), 2, 5),
              (std::vector<std::string>{"bc", " Roll #1:  7 (3.4) from RNG #1"}));
}

TEST_F(EventsLogWriterTest, ControlCharactersAreDropped) {
    WriteEventsLog("Bob\r\n\tjoined");
    WriteEventsLog(
        std::string("\x01"
                    "Ann\x7F"
                    " left\x1F",
                    11));
    WriteEventsLog(std::string("\0\t", 2));
    // Long lines, with a letter beyond ASCII (in the log's code page), a control
    // character past the first eight bytes and none at all.
    WriteEventsLog(
        "      Ren\xC3\xA9"
        "e won $12.5 on Pass Line\x7F, then\tmore");
    WriteEventsLog(
        "      Ren\xC3\xA9"
        "e won $12.5 on Pass Line, all clean!");
    EXPECT_EQ(Slurp(Log()),
              "Bobjoined\r\nAnn left\r\n\r\n"
              "      Ren\xE9"
              "e won $12.5 on Pass Line, thenmore\r\n"
              "      Ren\xE9"
              "e won $12.5 on Pass Line, all clean!\r\n");
}

// Each character one byte of Windows-1252, as the window, Find and the printout read
// the log: letters beyond ASCII converted, a character that the code page lacks as "?",
// bytes that are not UTF-8 as they are.
TEST_F(EventsLogWriterTest, LinesAreWrittenInWindows1252) {
    struct Case {
        const char* given;
        std::string written;
    };
    const Case cases[] = {
        {"    Zo\xC3\xAB joined the game at stick 4-left with $100",
         "    Zo\xEB joined the game at stick 4-left with $100"},
        {"    Zo\xC3\xAB a rejoint le jeu \xC3\xA0 b\xC3\xA2ton 2-droite avec $100",
         "    Zo\xEB a rejoint le jeu \xE0 b\xE2ton 2-droite avec $100"},
        {"    \xC3\x87\xC4\xB1nar est parti avec $5 (\xE2\x82\xAC, \xC5\x92, \xC5\xB8)",
         "    \xC7?nar est parti avec $5 (\x80, \x8C, \x9F)"},
        {"\xC5\x81ukasz \xF0\x9F\x8E\xB2", "?ukasz ?"},
        {"Ann\xFF \xE9t\xE9", "Ann\xFF \xE9t\xE9"},
    };
    std::string expected;
    for (const Case& c : cases) {
        WriteEventsLog(c.given);
        expected += c.written + "\r\n";
    }
    EXPECT_EQ(Slurp(Log()), expected);
    std::vector<std::int32_t> starts{1};
    for (const Case& c : cases)
        starts.push_back(starts.back() + static_cast<std::int32_t>(c.written.size()) + 2);
    starts.pop_back();
    EXPECT_EQ(Records(Index()), starts);
}

// Names given as parts of a line, in a run and outside one, are written in the code
// page as they read when the line is written: a name changed in place, and many names
// in turn, each come out as they now read.
TEST_F(EventsLogWriterTest, NamePartsAreWrittenInWindows1252AsTheyReadNow) {
    GameState& g = gs();
    std::string expected;
    const auto line = [&](int seat, const std::string& name, const std::string& written) {
        g.PlayerNames(seat) = name;
        WriteEventsLogParts("      ", g.PlayerNames(seat), " won $", Money::FromWhole(seat),
                            " on Field");
        expected += "      " + written + " won $" + std::to_string(seat) + " on Field\r\n";
    };
    for (const bool inRun : {false, true}) {
        std::optional<EventsLogRunScope> run;
        if (inRun) run.emplace();
        line(1, "Zo\xC3\xAB", "Zo\xEB");
        line(1, "Zo\xC3\xA9", "Zo\xE9");
        line(2, "Zo\xC3\xAB\t", "Zo\xEB");
        for (int k = 1; k <= 24; ++k)
            line(1 + k % 8, "J\xC3\xBCrgen #" + std::to_string(k),
                 "J\xFCrgen #" + std::to_string(k));
        line(1, "Zo\xC3\xAB", "Zo\xEB");
    }
    EXPECT_EQ(Slurp(Log()), expected);
}

TEST_F(EventsLogWriterTest, TopLineFollowsRollLinesOnly) {
    struct Case {
        const char* line;
        bool moves;
    };
    const Case cases[] = {{" Roll #3:  7 (3.4) from RNG #1", true},
                          {"    Rolling", true},
                          {"roll call", false},
                          {"    Bankroll:", false},
                          {"Roll", true},
                          {"   ", false},
                          {"\tRoll #2", false},
                          {"Rol  ", false}};
    for (const Case& c : cases) {
        gs().NewRollsOnTop = -1;
        gs().EventsLogTopLine = 99;
        WriteEventsLog(c.line);
        const std::int32_t written = static_cast<std::int32_t>(Records(Index()).size());
        EXPECT_EQ(gs().EventsLogTopLine, c.moves ? written : 99) << c.line;
    }
    gs().NewRollsOnTop = 0;
    gs().EventsLogTopLine = 5;
    WriteEventsLog(" Roll #4:  6 (3.3) from RNG #1");
    EXPECT_EQ(gs().EventsLogTopLine, 5);
}

// An index that does not describe its log is rebuilt before the writer appends to it.
TEST_F(EventsLogWriterTest, MismatchedIndexIsRebuiltBeforeAppending) {
    struct Case {
        const char* name;
        std::string index;
    };
    const Case cases[] = {
        {"missing", ""},
        {"bad record", RecordBytesOf({1, 999})},
        {"one behind", RecordBytesOf({1})},
        {"from a longer log", RecordBytesOf({1, 4, 8, 12})},
    };
    for (const Case& c : cases) {
        Spit(Log(), "one\r\ntwo\r\n");
        std::filesystem::remove(Index());
        if (!c.index.empty()) Spit(Index(), c.index);
        WriteEventsLog("three");
        EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1, 6, 11})) << c.name;
        EXPECT_EQ(Slurp(Log()), "one\r\ntwo\r\nthree\r\n") << c.name;
    }
}

TEST_F(EventsLogWriterTest, ALastLineWithoutItsEndIsEndedFirst) {
    Spit(Log(), "one\r\ntwo");
    WriteEventsLog("three");
    EXPECT_EQ(Slurp(Log()), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1, 6, 11}));
}

TEST_F(EventsLogWriterTest, SymbolicLinkAtTheIndexIsReplacedNotWrittenThrough) {
    const std::string victim = Path("victim.bin");
    Spit(victim, "keep me");
    std::filesystem::create_symlink(victim, Index());
    WriteEventsLog("line");
    EXPECT_EQ(Slurp(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(Index()));
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1}));
}

TEST_F(EventsLogWriterTest, SymbolicLinkAsTheLogIsRefused) {
    const std::string victim = Path("victim.txt");
    Spit(victim, "keep me");
    std::filesystem::create_symlink(victim, Log());
    gs().RecordEvents = -1;
    WriteEventsLog("line");
    EXPECT_EQ(Slurp(victim), "keep me");
    EXPECT_EQ(gs().RecordEvents, 0);
    EXPECT_EQ(LastErrorText(),
              "Path/File access error, Error #75\r occurred at: sub WriteEventsLog");
}

// A log that cannot take a line: nothing reaches the caller; the error is recorded once,
// recording goes off as the user would switch it off, and the user is told once. The
// lines already in the log stay whole.
TEST_F(EventsLogWriterTest, AFailedWriteSwitchesRecordingOffAndTellsOnce) {
    struct Case {
        const char* name;
        std::string log;
        std::uint64_t cap;  // the file size allowed, 0 for none
        const char* error;
    };
    const std::uint64_t unlimited = 0;
    const Case cases[] = {
        {"a folder that does not exist", Path("gone/Events Log.txt"), unlimited,
         "Path not found, Error #76\r occurred at: sub WriteEventsLog"},
        {"a folder", Path("a folder"), unlimited,
         "Path/File access error, Error #75\r occurred at: sub WriteEventsLog"},
        {"a full disk", Path("capped.txt"), 12,
         "Disk full, Error #61\r occurred at: sub WriteEventsLog"},
    };
    std::filesystem::create_directory(Path("a folder"));
    for (const Case& c : cases) {
        GameState& g = gs();
        g.EventsLogFileName = c.log;
        g.RecordEvents = -1;
        g.GameChanged = 0;
        shown.clear();
        LastErrorText().clear();
        WriteEventsLog("one");  // 5 bytes: within the cap
        {
            std::optional<test::FileSizeCap> cap;
            if (c.cap != unlimited) cap.emplace(c.cap);
            WriteEventsLog("a line too long for the room left");
        }
        EXPECT_EQ(LastErrorText(), c.error) << c.name;
        LastErrorText().clear();
        WriteEventsLog("a writer that tested the switch before");
        WriteEventsLogParts("      ", std::string("Ann"), " won $", Money::FromWhole(5), " on ",
                            std::string("Field"));
        EXPECT_EQ(LastErrorText(), "") << c.name;  // recorded once
        EXPECT_EQ(g.RecordEvents, 0) << c.name;
        EXPECT_EQ(g.GameChanged, -1) << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].title, "Events Log") << c.name;
        EXPECT_EQ(shown[0].helpId, 303) << c.name;
        EXPECT_EQ(shown[0].options, 0x201) << c.name;
        EXPECT_NE(shown[0].text.find(c.log), std::string::npos) << c.name;
        EXPECT_NE(shown[0].text.find("switched off"), std::string::npos) << c.name;
        if (c.cap != unlimited) {
            EXPECT_EQ(Slurp(c.log), "one\r\n") << c.name;  // no part of the line that failed
            EXPECT_EQ(Records(EventsLogIndexFor(c.log)), (std::vector<std::int32_t>{1})) << c.name;
        }
        // Switched on again, the log is written again.
        g.EventsLogFileName = Log();
        g.RecordEvents = -1;
        WriteEventsLog("two");
        EXPECT_EQ(Slurp(Log()).substr(Slurp(Log()).size() - 5), "two\r\n") << c.name;
        EXPECT_EQ(shown.size(), 1u) << c.name;
    }
}

// A file of another kind where the log's index goes keeps its bytes: the log is not
// written, not read through it and not cleared, and the user is told which file is in
// the way.
TEST_F(EventsLogWriterTest, AFileOfAnotherKindWhereTheIndexGoesKeepsItsBytes) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"the user's notes", "my own notes\r\n"},
        {"cut short", RecordBytesOf({1}).substr(0, 2)},
        {"records not from 1", RecordBytesOf({2, 9})},
        {"records not ascending", RecordBytesOf({1, 9, 9})},
    };
    for (const Case& c : cases) {
        GameState& g = gs();
        const std::string log = Path("notes.txt"), index = Path("notes.ref");
        Spit(log, "one\r\n");
        Spit(index, c.bytes);
        g.EventsLogFileName = log;
        g.RecordEvents = -1;
        shown.clear();
        EXPECT_TRUE(EventsLogIndexInTheWay(log)) << c.name;
        WriteEventsLog("two");
        EXPECT_EQ(g.RecordEvents, 0) << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_NE(shown[0].text.find(index + "\ris already on file"), std::string::npos) << c.name;
        EXPECT_THROW(EventsLogLineCount(log), RunTimeError) << c.name;
        EXPECT_THROW(BuildEventsLogRef(log), RunTimeError) << c.name;
        ClearEventsLog();
        EXPECT_EQ(Slurp(index), c.bytes) << c.name;
        EXPECT_EQ(Slurp(log), "one\r\n") << c.name;
    }
    // A folder there is in the way too; an index of another log, or an empty file, is not.
    std::filesystem::remove(Path("notes.ref"));
    std::filesystem::create_directory(Path("notes.ref"));
    EXPECT_TRUE(EventsLogIndexInTheWay(Path("notes.txt")));
    std::filesystem::remove(Path("notes.ref"));
    for (const std::string& bytes : {std::string(), RecordBytesOf({1, 40, 41})}) {
        Spit(Path("notes.ref"), bytes);
        EXPECT_FALSE(EventsLogIndexInTheWay(Path("notes.txt")));
    }
}

TEST_F(EventsLogWriterTest, LogBeyondTwoGigabytesStopsRecordingOnce) {
    { std::ofstream touch(Log(), std::ios::binary); }
    ASSERT_EQ(::truncate(Log().c_str(), INT32_MAX), 0);  // sparse
    gs().RecordEvents = -1;
    WriteEventsLog("too far");
    EXPECT_EQ(gs().RecordEvents, 0);
    EXPECT_EQ(std::filesystem::file_size(Log()), static_cast<std::uintmax_t>(INT32_MAX));
    EXPECT_FALSE(std::filesystem::exists(Index()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Events Log");

    shown.clear();
    gs().HyperDriveActive = -1;
    gs().RecordEvents = -1;
    WriteEventsLog("too far");
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(gs().StopReason.find("switched off"), std::string::npos);
}

// Lines gathered during a run, composed from parts or given whole, meet the same limit.
TEST_F(EventsLogWriterTest, AFullLogRefusesTheLinesOfARunToo) {
    { std::ofstream touch(Log(), std::ios::binary); }
    ASSERT_EQ(::truncate(Log().c_str(), INT32_MAX), 0);  // sparse
    gs().RecordEvents = -1;
    gs().HyperDriveActive = -1;
    {
        const EventsLogRunScope run;
        WriteEventsLog("too far");
        WriteEventsLogParts("      ", std::string("Ann"), " bet $", Money::FromWhole(5), " on ",
                            std::string("Field"));
    }
    EXPECT_EQ(gs().RecordEvents, 0);
    EXPECT_EQ(std::filesystem::file_size(Log()), static_cast<std::uintmax_t>(INT32_MAX));
    EXPECT_FALSE(std::filesystem::exists(Index()));
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(gs().StopReason.find("switched off"), std::string::npos);
}

// Choosing a log whose index would replace a file of another kind is refused, however
// the log is chosen: the user is told which file is in the way, the log in use stays and
// that file keeps its bytes.
TEST_F(EventsLogWriterTest, ChoosingALogWhoseIndexWouldReplaceAnotherFileIsRefused) {
    GameState& g = gs();
    const std::string notes = Path("notes.txt"), notesIndex = Path("notes.ref");
    Spit(notes, "my log\r\n");
    Spit(notesIndex, "my notes");
    WriteEventsLog("in use");
    std::string game = Path("notes.crp");
    g.EventsLogFileName = notes;
    SaveGame(game);
    g.EventsLogFileName = Log();
    const auto dialog = [this](const char* operation) {
        return FileDialogOk(operation, "notes", folder.string(), ".txt");
    };
    struct Way {
        const char* name;
        std::function<void()> choose;
        const char* title;
    };
    const Way ways[] = {
        {"Open", [&] { EXPECT_EQ(dialog("Open events log"), FileDialogOutcome::Refused); },
         "Unable to Open File"},
        {"Save As", [&] { EXPECT_EQ(dialog("Save events log as"), FileDialogOutcome::Refused); },
         "Save Events Log As"},
        {"a game file that names it", [&] { EXPECT_TRUE(OpenGame(game)); }, "Unable to Open File"},
    };
    for (const Way& way : ways) {
        shown.clear();
        way.choose();
        EXPECT_EQ(g.EventsLogFileName, Log()) << way.name;
        ASSERT_EQ(shown.size(), 1u) << way.name;
        EXPECT_EQ(shown[0].title, way.title) << way.name;
        EXPECT_NE(
            shown[0].text.find(notesIndex +
                               "\ris already on file and is not the line index of an events log."),
            std::string::npos)
            << way.name;
        EXPECT_EQ(Slurp(notesIndex), "my notes") << way.name;
        EXPECT_EQ(Slurp(notes), "my log\r\n") << way.name;
        EXPECT_EQ(Slurp(Log()), "in use\r\n") << way.name;
    }
}

TEST_F(EventsLogWriterTest, ClearingDeletesTheLogAndItsIndex) {
    WriteEventsLog("x");
    gs().EventsLogTopLine = 7;
    ClearEventsLog();
    EXPECT_FALSE(std::filesystem::exists(Log()));
    EXPECT_FALSE(std::filesystem::exists(Index()));
    EXPECT_EQ(gs().EventsLogTopLine, 1);
}

TEST_F(EventsLogWriterTest, ClearingKeepsAFileThatIsNotAnEventsLog) {
    gs().EventsLogFileName = Path("notes.txt");
    Spit(Path("notes.txt"), "my notes");
    ClearEventsLog();
    EXPECT_EQ(Slurp(Path("notes.txt")), "my notes");
    WriteEventsLog("now a log");  // writing gives it its index
    ClearEventsLog();
    EXPECT_FALSE(std::filesystem::exists(Path("notes.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("notes.ref")));
}

TEST(EventsLogIndexPathTest, IndexLiesBesideItsLog) {
    EXPECT_EQ(EventsLogIndexFor("/p/Events Log.txt"), "/p/Events Log.ref");
    EXPECT_EQ(EventsLogIndexFor("/q/Session12.txt"), "/q/Session12.ref");
    EXPECT_EQ(EventsLogIndexFor("/q/notes"), "/q/notes.ref");
    EXPECT_EQ(EventsLogIndexFor("/q/.hidden"), "/q/.hidden.ref");
    EXPECT_EQ(EventsLogIndexFor("/q/a.d/log"), "/q/a.d/log.ref");
    EXPECT_EQ(EventsLogIndexFor("/q/x.REF"), "/q/x.REF.ref");
}

class EventsLogReadingTest : public EventsLogWriterTest {};

TEST_F(EventsLogReadingTest, RebuildLeavesTheLogAloneAndTakesItsTime) {
    Spit(Log(), "a\nbb\r\n\r\nccc");
    struct timespec old[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Log().c_str(), old, 0), 0);
    BuildEventsLogRef(Log());
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1, 3, 7, 9}));
    EXPECT_EQ(Slurp(Log()), "a\nbb\r\n\r\nccc");
    EXPECT_EQ(std::filesystem::last_write_time(Log()), std::filesystem::last_write_time(Index()));
    EXPECT_TRUE(EventsLogIndexCurrent(Log()));
    EXPECT_EQ(ReadEventsLogLines(Log(), 1, 10), (std::vector<std::string>{"a", "bb", "", "ccc"}));
}

TEST_F(EventsLogReadingTest, StaleIndexIsRebuiltOnRead) {
    for (int i = 1; i <= 5; ++i) WriteEventsLog("line " + std::to_string(i));
    // A stale index of the same time: records that do not start lines.
    const auto time = std::filesystem::last_write_time(Log());
    Spit(Index(), RecordBytesOf({1, 3, 5, 7, 9}));
    std::filesystem::last_write_time(Index(), time);
    EXPECT_EQ(ReadEventsLogLines(Log(), 3, 2), (std::vector<std::string>{"line 3", "line 4"}));
    EXPECT_EQ(Records(Index()), (std::vector<std::int32_t>{1, 9, 17, 25, 33}));
    // A short index of the same time: its last record does not start the last line.
    Spit(Index(), RecordBytesOf({1, 9}));
    std::filesystem::last_write_time(Index(), std::filesystem::last_write_time(Log()));
    EXPECT_FALSE(EventsLogIndexCurrent(Log()));
    EXPECT_EQ(EventsLogLineCount(Log()), 5);
    // Deleted index: rebuilt once, then current.
    std::filesystem::remove(Index());
    EXPECT_EQ(EventsLogLineCount(Log()), 5);
    EXPECT_TRUE(EventsLogIndexCurrent(Log()));
}

TEST_F(EventsLogReadingTest, PagesFromAnyTopLine) {
    for (int i = 1; i <= 100; ++i) WriteEventsLog("line " + std::to_string(i));
    EXPECT_EQ(ReadEventsLogLines(Log(), 1, 2), (std::vector<std::string>{"line 1", "line 2"}));
    EXPECT_EQ(ReadEventsLogLines(Log(), 100, 30), (std::vector<std::string>{"line 100"}));
    EXPECT_TRUE(ReadEventsLogLines(Log(), 101, 30).empty());
    EXPECT_TRUE(ReadEventsLogLines(Path("none.txt"), 1, 30).empty());
}

TEST_F(EventsLogReadingTest, LongLinesAreCut) {
    WriteEventsLog(std::string(100000, 'x'));
    WriteEventsLog("next");
    const auto lines = ReadEventsLogLines(Log(), 1, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), kMaxEventsLogLine);
    EXPECT_EQ(lines[1], "next");
}

TEST_F(EventsLogReadingTest, FindWrapsAndTestsTheTopLineLast) {
    for (const char* line : {" New session started", "    Miss (Seven-out)", "    Pass (natural)",
                             "    Miss (seven-out)"})
        WriteEventsLog(line);
    EXPECT_EQ(FindInEventsLog(Log(), 4, 2, +1, "seven"), 4);
    EXPECT_EQ(FindInEventsLog(Log(), 4, 4, +1, "seven"), 2);
    EXPECT_EQ(FindInEventsLog(Log(), 4, 2, -1, "seven"), 4);
    EXPECT_EQ(FindInEventsLog(Log(), 4, 1, +1, "new session"), 1);  // only the top line
    EXPECT_EQ(FindInEventsLog(Log(), 4, 1, +1, "absent"), 0);
    EXPECT_EQ(FindInEventsLog(Log(), 4, 1, +1, " pass"), 3);
}

TEST(EventsLogLineTest, KindsAndRollTotal) {
    EXPECT_EQ(ClassifyEventsLogLine(" New session started 1/2/2026"),
              EventsLogLineKind::NewSession);
    EXPECT_EQ(ClassifyEventsLogLine(" Roll #12:  7 (3.4) from RNG #1"), EventsLogLineKind::Roll);
    EXPECT_EQ(ClassifyEventsLogLine("    Pass (natural)"), EventsLogLineKind::Plain);
    std::size_t start = 0, length = 0;
    ASSERT_TRUE(RollTotalSpan(" Roll #12:  7 (3.4) from RNG #1", start, length));
    EXPECT_EQ(start, 12u);
    EXPECT_EQ(length, 1u);
    ASSERT_TRUE(RollTotalSpan(" Roll #5:  11", start, length));
    EXPECT_EQ(length, 2u);
    EXPECT_FALSE(RollTotalSpan(" Roll #5", start, length));
}

TEST(EventsLogScrollTest, MapsTopLinesToTheBar) {
    EXPECT_EQ(EventsLogScrollValue(17, 30000), 17);
    EXPECT_EQ(EventsLogTopAfterChange(18, 17, 17, 30000), 18);
    // Above 30000 lines: first and last positions belong to the first and last lines.
    EXPECT_EQ(EventsLogScrollValue(1, 30001), 1);
    EXPECT_EQ(EventsLogScrollValue(2, 30001), 2);
    EXPECT_EQ(EventsLogScrollValue(30001, 30001), 30000);
    EXPECT_EQ(EventsLogScrollValue(30000, 30001), 29999);
    // A million lines: 1 / 1,000,000 of the bar rounds to 0 and n - 1 lines to the end, yet
    // only the first and last lines take the first and last positions.
    EXPECT_EQ(EventsLogScrollValue(1, 1000000), 1);
    EXPECT_EQ(EventsLogScrollValue(2, 1000000), 2);
    EXPECT_EQ(EventsLogScrollValue(999999, 1000000), 29999);
    EXPECT_EQ(EventsLogScrollValue(1000000, 1000000), 30000);
    // An arrow moves one line, a page LargeChange lines, whatever the size.
    const std::int32_t n = 1000000, top = 500000;
    const std::int32_t tag = EventsLogScrollValue(top, n);
    EXPECT_EQ(EventsLogTopAfterChange(tag + 1, tag, top, n), top + 1);
    EXPECT_EQ(EventsLogTopAfterChange(tag - 17, tag, top, n), top - 17);
    EXPECT_EQ(EventsLogTopAfterChange(1, 30000, 5, n), 1);
    EXPECT_EQ(EventsLogTopAfterDrag(1, n), 1);
    EXPECT_EQ(EventsLogTopAfterDrag(15000, n), 500000);
    EXPECT_EQ(EventsLogTopAfterDrag(30000, n), n);
}

}  // namespace
}  // namespace kv
