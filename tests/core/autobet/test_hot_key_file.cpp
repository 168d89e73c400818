#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "autobet/hot_key_file.h"
#include "autobet/script_file.h"
#include "roll/roll_engine.h"
#include "roll/roll_services.h"
#include "rollfiles/roll_file_commands.h"
#include "runtime/run_time_error.h"
#include "script_file_support.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"
#include "table/table_keyboard.h"
#include "table/table_life.h"

namespace kv {
namespace {

using Row = std::array<std::string, 3>;  // letter, path, description

class HotKeyFileTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        path = HotKeyFilePath();
    }
    void TearDown() override {
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }
    static void SetTable(const std::vector<Row>& rows) {
        GameState& g = gs();
        g.HotKeys.assign(rows.size() + 1, {});
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int f = 0; f < 3; ++f)
                g.HotKeys[i + 1][static_cast<std::size_t>(f) + 1] =
                    rows[i][static_cast<std::size_t>(f)];
        g.HotKeyCount = static_cast<std::int32_t>(rows.size());
    }
    static std::string Pad(const std::string& text, std::size_t width) {
        return (text + std::string(width, ' ')).substr(0, width);
    }
    // One 256-byte record: key, path and description fields and the padding.
    static std::string Record(const std::string& key, const std::string& b, const std::string& c) {
        return Pad(key, 1) + Pad(b, 100) + Pad(c, 100) + std::string(55, ' ');
    }
    std::string path;
};

// Saved tables as records: the header with its count, one record for each hot key.
TEST_F(HotKeyFileTest, SavesHeaderAndRecords) {
    const std::string longPath = "C:\\" + std::string(117, 'p');
    struct Case {
        std::vector<Row> rows;
        std::string expected;
    };
    const Case cases[] = {
        {{}, Record(" ", "Kestrova Hot-Key File", " 0")},
        {{{"A", "a.bet", "Alpha"}, {"B", longPath, "Caf\xC3\xA9"}, {"", "c.bet", ""}},
         Record(" ", "Kestrova Hot-Key File", " 3") + Record("A", "a.bet", "Alpha") +
             Record("B", longPath.substr(0, 100), "Caf\xE9") + Record(" ", "c.bet", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        std::filesystem::remove(path);
        SetTable(c.rows);
        SaveHotKeys(path);
        EXPECT_EQ(test::ReadWholeFile(path), c.expected);
        gs().HotKeys.assign(1, {});
        gs().HotKeyCount = 0;
        LoadHotKeys(path);
        ASSERT_EQ(gs().HotKeyCount, static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(gs().HotKeys[i + 1][2], Pad(c.rows[i][1].substr(0, 100), 100));
            EXPECT_EQ(gs().HotKeys[i + 1][4], "");
        }
    }
}

// Three hot keys saved over a file of five keep its records 5 and 6; reading gives three.
TEST_F(HotKeyFileTest, ShorterListKeepsTheOldRecordsAfterIt) {
    std::string five = Record(" ", "Kestrova Hot-Key File", " 5");
    for (const char* k : {"A", "B", "C", "D", "E"})
        five += Record(k, std::string(k) + ".bet", "old");
    test::WriteWholeFile(path, five);
    SetTable({{"X", "x.bet", ""}, {"Y", "y.bet", ""}, {"Z", "z.bet", ""}});
    SaveHotKeys(path);
    const std::string bytes = test::ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 6u * 256u);
    EXPECT_EQ(bytes.substr(4 * 256), five.substr(4 * 256));
    EXPECT_EQ(bytes.substr(3 * 256, 256), Record("Z", "z.bet", ""));
    LoadHotKeys(path);
    EXPECT_EQ(gs().HotKeyCount, 3);
}

// Counts read from the header, bounded by the records present.
TEST_F(HotKeyFileTest, ReadsTheCountTheFileCanHold) {
    struct Case {
        std::string count;
        int records, expected;
        bool raises;
    };
    const Case cases[] = {
        {" 2", 2, 2, false},   {" 5", 2, 2, false},     {"  2.5", 3, 2, false},
        {"none", 2, 0, false}, {" 1E+30", 1, 1, false}, {"-1", 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::string bytes = Record(" ", "Another header", c.count);
        for (int i = 0; i < c.records; ++i) bytes += Record("K", "k.bet", "d");
        bytes += "trailing part-record";
        test::WriteWholeFile(path, bytes);
        SetTable({{"Q", "q.bet", ""}});
        if (c.raises) {
            EXPECT_THROW(LoadHotKeys(path), RunTimeError);
        } else {
            LoadHotKeys(path);
        }
        EXPECT_EQ(gs().HotKeyCount, c.expected);
        EXPECT_EQ(gs().HotKeys.size(), static_cast<std::size_t>(c.expected) + 1);
    }
}

// A file may end after the 201 data bytes of its last record: that record is read, and
// the next save keeps it; a record cut inside its data is not.
TEST_F(HotKeyFileTest, ALastRecordWithoutItsPaddingIsKept) {
    struct Case {
        std::size_t lastRecordBytes;
        int expected;
    };
    for (const Case& c : {Case{256, 2}, Case{201, 2}, Case{200, 1}}) {
        SCOPED_TRACE(c.lastRecordBytes);
        const std::string bytes = Record(" ", "Kestrova Hot-Key File", " 2") +
                                  Record("A", "a.bet", "Alpha") +
                                  Record("B", "b.bet", "Beta").substr(0, c.lastRecordBytes);
        test::WriteWholeFile(path, bytes);
        LoadHotKeys(path);
        ASSERT_EQ(gs().HotKeyCount, c.expected);
        EXPECT_EQ(gs().HotKeys[static_cast<std::size_t>(c.expected)][1],
                  c.expected == 2 ? "B" : "A");
        SaveHotKeys(path);
        LoadHotKeys(path);
        EXPECT_EQ(gs().HotKeyCount, c.expected);
    }
}

// A failed write keeps the old file; a FIFO in the file's place is not waited on.
TEST_F(HotKeyFileTest, FailuresLoseNothing) {
    SetTable({{"A", "a.bet", ""}});
    EXPECT_THROW(SaveHotKeys(Path("missing/HotKeys.dta")), RunTimeError);
    const std::string fifo = Path("fifo.dta");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(LoadHotKeys(fifo), RunTimeError);
    EXPECT_EQ(gs().HotKeyCount, 1);
}

// Ctrl+letter runs the first row with that exact letter, its path without the padding.
TEST_F(HotKeyFileTest, KeyRunsTheFirstRowWithItsLetter) {
    rollServices().RunAutoBets = [] {};
    const std::string upper = test::WriteWholeFile(Path("upper.bet"), "Roll upper\r\n");
    const std::string lower = test::WriteWholeFile(Path("lower.bet"), "Roll lower\r\n");
    // Which file the key read into the hot-key slot.
    const auto read = [] {
        const std::vector<std::string>& lines = gs().ScriptLines(0);
        return lines.size() == 2 ? lines[1] : std::string("(none)");
    };
    std::string bytes = Record(" ", "Kestrova Hot-Key File", " 3") + Record("b", lower, "") +
                        Record("B", upper, "") + Record("B", lower, "");
    test::WriteWholeFile(path, bytes);
    LoadHotKeys(path);
    EXPECT_TRUE(RunHotKey('B'));
    EXPECT_NE(read().find("upper"), std::string::npos) << read();
    EXPECT_EQ(gs().HotKeyRunning, 0);
    EXPECT_EQ(gs().AutoBetFileName(0), "") << "a hot key's file is no slot's file";
    gs().ScriptLines(0) = {""};
    EXPECT_FALSE(RunHotKey('C'));
    EXPECT_EQ(read(), "(none)");
}

// The start-up and the exit read and write "HotKeys.dta" in the program folder.
TEST_F(HotKeyFileTest, TheHotKeyFileIsInTheProgramFolder) {
    SetTable({{"H", "h.bet", "Hedge"}});
    EXPECT_EQ(HotKeyFilePath(), Path("HotKeys.dta"));
    SaveHotKeys(HotKeyFilePath());
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("HotKeys.dta")));
    SetTable({});
    LoadHotKeys(HotKeyFilePath());
    ASSERT_EQ(gs().HotKeyCount, 1);
    EXPECT_EQ(gs().HotKeys[1][1], "H");
}

// A hot-key file that cannot be written at exit is told once, with its path and the
// reason, and the rest of the exit still happens: the game saved, the print job ended,
// the roll copy file deleted. The file itself is left as it was. When the exit may not
// ask anything (the session ends), the failure is only recorded.
TEST_F(HotKeyFileTest, AHotKeyFileThatCannotBeWrittenAtExitIsTold) {
    InstallRollEngine();
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string reason;
    };
    const std::string old = Record(" ", "Kestrova Hot-Key File", " 0");
    const Case cases[] = {
        {"read-only file",
         [&] {
             test::WriteWholeFile(path, old);
             ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
         },
         path + " is read-only"},
        {"a folder in its place", [&] { ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); },
         "Path/File access error"},
    };
    int printJobs = 0;
    hooks().EndPrintJob = [&printJobs] { ++printJobs; };
    for (const bool mayAsk : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mayAsk ? "" : ", session ending"));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            shown.clear();
            LastErrorText().clear();
            SetTable({{"H", "h.bet", "Hedge"}});
            c.spoil();
            const std::string copy = Path(kRollCopyFileName);
            test::WriteWholeFile(copy, "rolls");
            printJobs = 0;
            EXPECT_EQ(FinishExit(mayAsk), ExitSteps::SomeFailed);
            if (mayAsk) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].title, "Hot-Keys");
                EXPECT_EQ(shown[0].text,
                          "The hot keys could not be saved as " + path + ":\r\r" + c.reason +
                              ".\r\rThe changes made to them since the program started are lost.");
                EXPECT_EQ(shown[0].options, 0x201);  // OK, stop icon
            } else {
                EXPECT_TRUE(shown.empty());
            }
            EXPECT_NE(LastErrorText().find("Crap Table Unload"), std::string::npos);
            EXPECT_TRUE(std::filesystem::is_regular_file(Path("default.crp")));
            EXPECT_EQ(printJobs, 1);
            EXPECT_FALSE(std::filesystem::exists(copy));
            if (std::filesystem::is_regular_file(path)) {
                EXPECT_EQ(test::ReadWholeFile(path), old);
            }
            ::chmod(path.c_str(), 0644);
        }
    }
    // A file that can be written is written without a word.
    std::filesystem::remove_all(path);
    shown.clear();
    EXPECT_EQ(FinishExit(true), ExitSteps::AllDone);
    EXPECT_TRUE(shown.empty());
    LoadHotKeys(path);
    EXPECT_EQ(gs().HotKeyCount, 1);
}

}  // namespace
}  // namespace kv
