// The sessions log file: its bytes, AddSessionToLog, the readers' count rule and the
// deletes of the sessions log window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "file_size_cap.h"
#include "log_test_files.h"
#include "logs/sessions_log.h"
#include "state_fixture.h"

namespace kv {
namespace {

using test::Slurp;
using test::Spit;

// A hand-made log: the header with count, then one record per value (field 0 = value,
// field 8 = value too), then extra whole records of 0x77.
std::string HandMadeLog(std::int32_t count, const std::vector<std::int64_t>& values,
                        int extra = 0) {
    // The header takes the first 256 bytes: text in bytes 0 to 91, the count in bytes 92 to 95,
    // and the rest zero unless set below.
    std::string bytes(256, '\0');
    const std::string text = "Kestrova Sessions Log, Data Format 5.0";
    // The blanks go in first because the text covers just 38 of the 92 bytes; filling afterwards
    // would wipe it out.
    std::memset(bytes.data(), ' ', 92);
    std::memcpy(bytes.data(), text.data(), text.size());
    // The count is stored lowest byte first. The cast to unsigned lets the tests write impossible
    // counts too: -1 becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i)
        bytes[92 + i] = static_cast<char>((static_cast<std::uint32_t>(count) >> (8 * i)) & 0xFF);
    bytes[200] = 'S';  // a spare byte that must survive
    for (const std::int64_t v : values) {
        std::string record(256, '\0');
        // Amounts are held in ten-thousandths, so 11 is stored as 110000, whose bytes begin B0 AD
        // 01. A field takes 8 bytes, which puts field 8 at byte 64 of the record.
        const std::int64_t raw = v * 10000;
        for (int f : {0, 8})
            for (int i = 0; i < 8; ++i)
                record[8 * f + i] =
                    static_cast<char>((static_cast<std::uint64_t>(raw) >> (8 * i)) & 0xFF);
        bytes += record;
    }
    // These records lie past the count unless the caller passes a count that includes them. Their
    // 0x77 filling makes them easy to tell from real sessions if a reader or a writer strays into
    // them.
    bytes += std::string(256 * static_cast<std::size_t>(extra), '\x77');
    return bytes;
}

// Decodes the count from the raw bytes without SessionsLogReader, so a reader that corrects a bad
// count cannot hide what the file really says. The step through unsigned char keeps bytes above
// 0x7F from being sign-extended over the higher ones.
std::int32_t CountIn(const std::string& bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[92 + i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// Goes through SessionsLogReader, so the result holds just the sessions the reader counts, in file
// order, and leaves out stale records behind them. The division drops fractions, which suits the
// whole amounts used here.
std::vector<std::int64_t> FirstFields(const std::string& path) {
    SessionsLogReader reader(path);
    std::vector<std::int64_t> out;
    reader.ForEach(
        [&](std::int64_t, const CurrencyRecord& r) { out.push_back(r.Get(0).Raw() / 10000); });
    return out;
}

// Prepares seat 3 as "Ann" with ten rolls, enough for AddSessionToLog(3) to write a session. Both
// roll counts are 10, and the tests recognise the added session by the 10 in its field 0.
class SessionsLogFileTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(3) = "Ann";
        g.RollEventCounts(18, 0) = 10;
        g.PlayerRolls(Column(3, kCurrentSession)) = 10;
    }
    std::string AnnLog() const { return Path("ann.slg"); }
};

// A log is known by "Data Format 5.0" within the first 200 characters of its header.
TEST_F(SessionsLogFileTest, TheFormatMarkIsLookedForInTheFirst200Characters) {
    // The mark is 15 characters long. Placed at 185 it fills 185 to 199 and is found; placed at
    // 186 its last character is the 201st, and the file counts as foreign.
    const std::string mark = "Data Format 5.0";
    struct Case {
        std::size_t at;
        SessionsLogKind kind;
    } cases[] = {
        {0, SessionsLogKind::Sound},
        {200 - mark.size(), SessionsLogKind::Sound},  // its last character is the 200th
        {201 - mark.size(), SessionsLogKind::Foreign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::string bytes(256, ' ');
        // Left as blanks, these four bytes would read as the count 0x20202020 with no records
        // behind it, and the case would no longer test the mark alone. None of the three positions
        // overlaps them.
        for (int i = 92; i < 96; ++i) bytes[static_cast<std::size_t>(i)] = '\0';  // 0 sessions
        bytes.replace(c.at, mark.size(), mark);
        Spit(AnnLog(), bytes);
        EXPECT_EQ(ClassifySessionsLog(AnnLog()), c.kind);
    }
}

// Sessions are read by their numbers 1 to the count; 0 and any number past the count are
// bad record numbers. A log of its header alone holds no session and is sound.
TEST_F(SessionsLogFileTest, RecordNumbersRunFromOneToTheCount) {
    // The extra record means that number 4 exists in the file although the count is 3, so the
    // refusal below must come from the count and not from reaching the end of the file.
    Spit(AnnLog(), HandMadeLog(3, {11, 22, 33}, 1));
    SessionsLogReader reader(AnnLog());
    ASSERT_EQ(reader.Count(), 3);
    CurrencyRecord r;
    reader.Read(1, r);
    EXPECT_EQ(r.Get(0), Money::FromWhole(11));
    reader.Read(3, r);
    EXPECT_EQ(r.Get(0), Money::FromWhole(33));
    for (std::int64_t k : {0, 4, -1}) {
        SCOPED_TRACE(k);
        try {
            reader.Read(k, r);
            ADD_FAILURE() << "read";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::BadRecordNumber);
        }
    }

    Spit(AnnLog(), HandMadeLog(0, {}));
    EXPECT_EQ(ClassifySessionsLog(AnnLog()), SessionsLogKind::Sound);
    SessionsLogReader empty(AnnLog());
    EXPECT_EQ(empty.Count(), 0);
    int visited = 0;
    empty.ForEach([&](std::int64_t, const CurrencyRecord&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

// The seat has no log name at first; adding a session creates the file and stores its path in the
// game state. The second call finds that path and extends the same log.
TEST_F(SessionsLogFileTest, FirstSessionMakesA512ByteLog) {
    AddSessionToLog(3);
    EXPECT_EQ(gs().SessionsLogFileName(3), AnnLog());
    const std::string bytes = Slurp(AnnLog());
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes.substr(0, 92),
              std::string("Kestrova Sessions Log, Data Format 5.0") + std::string(54, ' '));
    EXPECT_EQ(CountIn(bytes), 1);
    // Text, count and these 160 zero bytes make up the 256-byte header (92 + 4 + 160), so session
    // 1 starts at byte 256 and two sessions give 768 bytes.
    EXPECT_EQ(bytes.substr(96, 160), std::string(160, '\0'));
    CurrencyRecord r;
    std::memcpy(r.bytes.data(), bytes.data() + 256, 256);
    EXPECT_EQ(r.Get(0), Money::FromWhole(10));
    AddSessionToLog(3);
    EXPECT_EQ(CountIn(Slurp(AnnLog())), 2);
    EXPECT_EQ(Slurp(AnnLog()).size(), 768u);
}

// Sums run over the bets, with last index 1 feeding fields 1 to 4 and last index 2 feeding fields
// 5 to 8. Field 1 is 3 + 1 = 4, field 4 is 1 - 2 = -1 and field 8 is 10 - 20 = -10. Field 9 is the
// net as a percentage of the decided amount: 100 x -10 / 40 = -25.
TEST_F(SessionsLogFileTest, FieldsOfASession) {
    GameState& g = gs();
    const int c = Column(3, kCurrentSession);
    g.BetDecidedStats(c, 4, 1) = Money::FromWhole(3);
    g.BetDecidedStats(c, 93, 1) = Money::FromWhole(1);
    g.BetWonStats(c, 4, 1) = Money::FromWhole(1);
    g.BetLostStats(c, 93, 1) = Money::FromWhole(2);
    g.BetDecidedStats(c, 4, 2) = Money::FromWhole(40);
    g.BetWonStats(c, 4, 2) = Money::FromWhole(10);
    g.BetLostStats(c, 4, 2) = Money::FromWhole(20);
    g.BetDecidedStats(c, 94, 2) = Money::FromWhole(1000);  // beyond bet 93: not counted
    g.InvestedBankroll(3) = Money::FromWhole(500);
    g.Bankroll(3) = Money::FromWhole(490);
    g.BetAmount(3, 119) = Money::FromWhole(7);
    const CurrencyRecord r = SessionRecordOf(3);
    const std::int64_t expected[] = {10, 4, 1, 2, -1, 40, 10, 20, -10, -25, 500, 490};
    for (int f = 0; f < 12; ++f)
        EXPECT_EQ(r.Get(f), Money::FromWhole(expected[f])) << "field " << f;
    EXPECT_EQ(r.Get(31), Money::FromWhole(7));
    // With nothing decided there is no amount to divide by, and field 9 must come out as 0
    // although the net is still -10.
    g.BetDecidedStats(c, 4, 2) = Money();
    g.BetDecidedStats(c, 94, 2) = Money();
    EXPECT_EQ(SessionRecordOf(3).Get(9), Money());
}

TEST_F(SessionsLogFileTest, NoRollAtTheTableWritesNothing) {
    gs().RollEventCounts(18, 0) = 0;
    AddSessionToLog(3);
    EXPECT_TRUE(gs().SessionsLogFileName(3).empty());
    EXPECT_FALSE(std::filesystem::exists(AnnLog()));
}

// The new session belongs right after the counted ones, over the stale 0x77 record. Were it put at
// the end of the file instead, session 3 would read back as 0x77 bytes and not as 10.
TEST_F(SessionsLogFileTest, ContinuesAHandMadeLogKeepingItsSpareBytes) {
    Spit(AnnLog(), HandMadeLog(2, {5, 6}, 1));
    gs().SessionsLogFileName(3) = AnnLog();
    AddSessionToLog(3);
    const std::string bytes = Slurp(AnnLog());
    EXPECT_EQ(CountIn(bytes), 3);
    EXPECT_EQ(bytes[200], 'S');
    EXPECT_EQ(FirstFields(AnnLog()), (std::vector<std::int64_t>{5, 6, 10}));
}

// Another kind of file at a seat's path, or a log whose count cannot be right, is
// reported and left as it was.
TEST_F(SessionsLogFileTest, OtherFilesAreKept) {
    // One file without the format mark, one whose count of 5 exceeds its two records, and one with
    // a negative count.
    const std::string cases[] = {"just some notes\n", HandMadeLog(5, {1, 2}), HandMadeLog(-1, {1})};
    for (const std::string& bytes : cases) {
        Spit(AnnLog(), bytes);
        gs().SessionsLogFileName(3) = AnnLog();
        shown.clear();
        AddSessionToLog(3);
        EXPECT_EQ(Slurp(AnnLog()), bytes);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Sessions Log");
    }
    std::filesystem::remove(AnnLog());
    // The link points to a file that does not exist. Writing through it would create that file,
    // which is what the check below looks for.
    std::filesystem::create_symlink(Path("elsewhere.slg"), AnnLog());
    AddSessionToLog(3);
    EXPECT_FALSE(std::filesystem::exists(Path("elsewhere.slg")));
}

TEST_F(SessionsLogFileTest, ReadersUseTheRecordsPresent) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int64_t count;
        bool corrected;
    };
    // The number of whole records is (size - 256) / 256, rounded down. A count of 2^31-1 in 512
    // bytes becomes 1, and 868 bytes give 2, the last 100 being no whole record. A count below the
    // records present stands, as in the first case. A file too short for a header has 0 sessions
    // and is not reported as corrected.
    const Case cases[] = {
        {"sound", HandMadeLog(2, {1, 2}, 3), 2, false},
        {"count 2^31-1 in 512 bytes", HandMadeLog(INT32_MAX, {4}), 1, true},
        {"negative", HandMadeLog(-5, {1, 2}), 2, true},
        {"truncated", HandMadeLog(3, {1, 2}) + std::string(100, 'x'), 2, true},
        {"short header", std::string(100, 'x'), 0, false},
        {"empty", "", 0, false},
    };
    for (const Case& c : cases) {
        Spit(Path("x.slg"), c.bytes);
        SessionsLogReader reader(Path("x.slg"));
        EXPECT_EQ(reader.Count(), c.count) << c.name;
        EXPECT_EQ(reader.CountCorrected(), c.corrected) << c.name;
    }
    SessionsLogReader missing(Path("none.slg"));
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("none.slg")));
    EXPECT_EQ(SessionsLogReader(Path("gone/none.slg")).Count(), 0);
    // A pipe is refused without waiting for a writer.
    ASSERT_EQ(::mkfifo(Path("pipe.slg").c_str(), 0600), 0);
    try {
        SessionsLogReader pipe(Path("pipe.slg"));
        ADD_FAILURE() << "a pipe was read";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
    }
}

TEST_F(SessionsLogFileTest, CorrectedCountIsToldOnce) {
    Spit(Path("x.slg"), HandMadeLog(9, {1}));
    // Both readers find the same wrong count, so the single message shows that the telling is
    // remembered by something that outlives the reader.
    for (int i = 0; i < 2; ++i) {
        SessionsLogReader reader(Path("x.slg"));
        TellCorrectedCountOnce(Path("x.slg"), reader);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("says it holds 9 sessions, but 1 are present"), std::string::npos);
}

// For the range 3 to 7, session 8 moves into record 3 and the count drops from 8 to 3, while the
// file keeps its length.
TEST_F(SessionsLogFileTest, DeletingARangeMovesLaterSessionsDown) {
    struct Case {
        std::int64_t low, high;
        std::vector<std::int64_t> left;
    };
    const Case cases[] = {
        {5, 5, {1, 2, 3, 4, 6, 7, 8}},
        {3, 7, {1, 2, 8}},
        {8, 8, {1, 2, 3, 4, 5, 6, 7}},
        {1, 8, {}},
    };
    for (const Case& c : cases) {
        const std::string before = HandMadeLog(8, {1, 2, 3, 4, 5, 6, 7, 8});
        Spit(Path("d.slg"), before);
        ASSERT_TRUE(DeleteSessions(Path("d.slg"), c.low, c.high));
        const std::string after = Slurp(Path("d.slg"));
        EXPECT_EQ(after.size(), before.size());  // not shortened
        EXPECT_EQ(after[200], 'S');
        EXPECT_EQ(FirstFields(Path("d.slg")), c.left);
        // The records behind the new count are the old ones, as they were.
        const std::size_t kept = 256 * (c.left.size() + 1);
        const std::size_t stale =
            before.size() - 256 * static_cast<std::size_t>(c.high - c.low + 1);
        // For 3 to 7 both offsets are 1024: the header and three kept records, or 2304 - 5 x 256.
        // From there on the bytes must be unchanged, so the old copy of session 8 is still in
        // record 8.
        EXPECT_EQ(after.substr(stale), before.substr(stale));
        EXPECT_LE(kept, stale);
    }
}

TEST_F(SessionsLogFileTest, RangesOutsideTheLogChangeNothing) {
    const std::string before = HandMadeLog(3, {1, 2, 3});
    Spit(Path("d.slg"), before);
    for (const auto& [low, high] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {-1, 2}, {2, 4}, {3, 2}}) {
        // A range that starts below 1, ends past the count or is reversed gives false, not an
        // error, and is not trimmed to fit.
        EXPECT_FALSE(DeleteSessions(Path("d.slg"), low, high));
        EXPECT_EQ(Slurp(Path("d.slg")), before);
    }
}

TEST_F(SessionsLogFileTest, AFailedWriteDuringADeleteLosesNothing) {
    const std::string before = HandMadeLog(5, {1, 2, 3, 4, 5});
    Spit(Path("d.slg"), before);
    {
        // The log is 1536 bytes long and a delete does not shorten it, so a rewritten copy cannot
        // fit in 1000 bytes.
        const test::FileSizeCap cap(1000);
        EXPECT_THROW(DeleteSessions(Path("d.slg"), 2, 2), RunTimeError);
    }
    EXPECT_EQ(Slurp(Path("d.slg")), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);  // no temporary left behind
}

// A sessions log that cannot take the session: the caller goes on, the error is
// recorded, the user is told once for that log, and the log keeps its whole records.
TEST_F(SessionsLogFileTest, AFailedAppendIsToldOnceAndLeavesTheLogWhole) {
    struct Case {
        const char* name;
        std::string log;
        std::string before;  // the log's bytes beforehand ("" for none)
        std::uint64_t cap;   // the file size allowed, 0 for none
        const char* error;
    };
    const Case cases[] = {
        {"in a folder that does not exist", Path("gone/ann.slg"), "", 0,
         "Path not found, Error #76\r occurred at: AddSessionToLog"},
        {"on a full disk", Path("full.slg"), HandMadeLog(1, {4}), 600,
         "Disk full, Error #61\r occurred at: AddSessionToLog"},
    };
    for (const Case& c : cases) {
        GameState& g = gs();
        if (!c.before.empty()) Spit(c.log, c.before);
        g.SessionsLogFileName(3) = c.log;
        shown.clear();
        {
            // Optional because the missing-folder case needs no limit. The limit ends with this
            // block, so the later append can succeed.
            std::optional<test::FileSizeCap> cap;
            if (c.cap != 0) cap.emplace(c.cap);
            AddSessionToLog(3);
            EXPECT_EQ(LastErrorText(), c.error) << c.name;
            AddSessionToLog(3);  // the next session: tried again, not told again
        }
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].title, "Sessions Log") << c.name;
        // Finding the text at position 0 means the message starts with it; what follows is not
        // compared.
        EXPECT_EQ(
            shown[0].text.rfind(
                "This session could not be added to Ann's sessions log:\r" + c.log + "\r\r", 0),
            0u)
            << c.name;
        if (!c.before.empty()) {
            // The log has 512 bytes and the next session would need 768, so a limit of 600 leaves
            // room for part of a record. No such part may remain.
            EXPECT_EQ(Slurp(c.log), c.before) << c.name;
        }
        // Once the log takes a session again, a later failure is told again.
        if (c.cap != 0) {
            AddSessionToLog(3);
            EXPECT_EQ(CountIn(Slurp(c.log)), 2) << c.name;
            // The limit equals the current size, 768 bytes, so not one more byte fits and the next
            // append must fail.
            const test::FileSizeCap full(Slurp(c.log).size());
            AddSessionToLog(3);
            EXPECT_EQ(shown.size(), 2u) << c.name;
        }
    }
}

TEST_F(SessionsLogFileTest, EmptyLogAndRemovalOnlyForSessionsLogs) {
    Spit(Path("d.slg"), HandMadeLog(2, {1, 2}));
    // Unlike a delete of every session, this cuts the file down to its header, from 768 bytes to
    // 256.
    ASSERT_TRUE(WriteEmptySessionsLog(Path("d.slg")));
    const std::string bytes = Slurp(Path("d.slg"));
    EXPECT_EQ(bytes.size(), 256u);
    EXPECT_EQ(CountIn(bytes), 0);
    EXPECT_TRUE(RemoveSessionsLog(Path("d.slg")));
    EXPECT_FALSE(std::filesystem::exists(Path("d.slg")));
    // The name ends in .slg but the content lacks the format mark, and it is the content that
    // decides: both calls refuse and leave the notes as they were.
    Spit(Path("notes.slg"), "my notes");
    EXPECT_FALSE(RemoveSessionsLog(Path("notes.slg")));
    EXPECT_FALSE(WriteEmptySessionsLog(Path("notes.slg")));
    EXPECT_EQ(Slurp(Path("notes.slg")), "my notes");
}

}  // namespace
}  // namespace kv
