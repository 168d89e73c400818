// The dice roll whatever becomes of the events log: a log that cannot be written changes
// no decision and no payment, recording goes off and the user hears of it once.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "betting_table.h"
#include "file_size_cap.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

using Bankrolls = std::array<Money, 8>;

class RollLogFailures : public RollGame {
public:
    // Eight seats keep the betting table's bets up over `rolls` single rolls of a seeded
    // game, every record option on (or recording off); the bankrolls after each roll.
    // `beforeRolls` runs once the table is set.
    std::vector<Bankrolls> Play(bool recording, int rolls,
                                const std::function<void()>& beforeRolls = {}) {
        ResetGameState();
        GameState& g = gs();
        SetDefaults();
        g.ProgramFolder = folder.string() + "/";
        g.EventsLogFileName = Path("Events Log.txt");
        g.RollThrottle = 12;
        InstallRollEngine();
        g.BetNeededToShoot = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            Seat(seat, "P" + std::to_string(seat), 100000);
            g.HandleWinningBets(seat) = 2;
            g.HandleLosingBets(seat) = 2;
        }
        g.RecordEvents = recording ? -1 : 0;
        g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses = g.RecordBankrollChanges =
            g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost =
                g.RecordCheckStackChanges = -1;
        SeedGenerators(1, 20261218);
        AfterDecisionsHook() = KeepTableBetsUp;
        KeepTableBetsUp();
        if (beforeRolls) beforeRolls();
        std::vector<Bankrolls> after;
        for (int roll = 0; roll < rolls; ++roll) {
            RollDice();
            Bankrolls now{};
            for (int seat = 1; seat <= 8; ++seat)
                now[static_cast<std::size_t>(seat - 1)] = g.Bankroll(seat);
            after.push_back(now);
        }
        AfterDecisionsHook() = nullptr;
        return after;
    }
};

TEST_F(RollLogFailures, AnUnwritableLogPaysEverySeatAsWithTheLogOffAndTellsOnce) {
    constexpr int kRolls = 12;
    const std::vector<Bankrolls> logOff = Play(false, kRolls);
    ASSERT_NE(logOff.back(), logOff.front());  // the bets were decided and paid
    const std::size_t messagesLogOff = shown.size();

    const std::string notes = Path("Events Log.ref");
    struct Case {
        const char* name;
        std::function<void()> spoil;  // makes the log unwritable
        bool capped;                  // every file kept at 0 bytes
    };
    const Case cases[] = {
        {"in a folder that does not exist",
         [this] { gs().EventsLogFileName = Path("gone/Events Log.txt"); }, false},
        {"a folder", [this] { std::filesystem::create_directory(Path("Events Log.txt")); }, false},
        {"on a full disk", [] {}, true},
        {"its index blocked by a file of another kind",
         [&notes] { std::ofstream(notes, std::ios::binary) << "my notes"; }, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        shown.clear();
        LastErrorText().clear();
        std::vector<Bankrolls> logOn;
        {
            std::optional<FileSizeCap> cap;
            if (c.capped) cap.emplace(0);
            logOn = Play(true, kRolls, c.spoil);
        }
        EXPECT_EQ(logOn, logOff) << c.name;
        EXPECT_EQ(gs().RecordEvents, 0) << c.name;
        int told = 0;
        for (const ShownMessage& m : shown) told += m.title == "Events Log" ? 1 : 0;
        EXPECT_EQ(told, 1) << c.name;
        EXPECT_EQ(shown.size(), messagesLogOff + 1) << c.name;
        EXPECT_NE(LastErrorText().find(" occurred at: sub WriteEventsLog"), std::string::npos)
            << c.name;
    }
    std::ifstream in(notes, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my notes");
}

}  // namespace
}  // namespace kv::test
