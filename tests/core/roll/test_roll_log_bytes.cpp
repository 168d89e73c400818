// A long seeded game with every record option of the events log on: the log and its
// index come out byte for byte as they always have (their fingerprint is fixed here), so
// a change to how the lines are composed or written cannot change a single byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "betting_table.h"
#include "roll/roll_engine.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

// FNV-1a over a file's bytes, on from `hash`.
std::uint64_t LogBytesFingerprint(const std::string& path, std::uint64_t hash) {
    std::ifstream in(path, std::ios::binary);
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        hash ^= static_cast<unsigned char>(*it);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

// The betting table, with a check stack that grows by a quarter each roll.
void KeepLogBytesBetsUp() {
    KeepTableBetsUp();
    for (int seat = 1; seat <= 8; ++seat) gs().BetAmount(seat, 100 + seat) += Money::FromRaw(2500);
}

class RollLogBytesTest : public RollGame {};

TEST_F(RollLogBytesTest, ASeededGameWritesTheSameLogAndIndexBytes) {
    GameState& g = gs();
    g.BetNeededToShoot = 0;
    const char* const names[8] = {
        "Ann", "Bob", "A player with a rather long name", "D", "Eve", "Fay", "Gus", "Hal"};
    for (int seat = 1; seat <= 8; ++seat) {
        Seat(seat, names[seat - 1], 100000);
        g.HandleWinningBets(seat) = 1 + seat % 5;
        g.HandleLosingBets(seat) = 1 + (seat + 2) % 3;
    }
    g.RecordEvents = g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses =
        g.RecordBankrollChanges = g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost =
            g.RecordCheckStackChanges = -1;
    g.NewRollsOnTop = -1;
    g.HyperDriveActive = -1;
    SeedGenerators(1, 20240601);
    AfterDecisionsHook() = KeepLogBytesBetsUp;
    KeepLogBytesBetsUp();
    for (int roll = 0; roll < 3000; ++roll) RollDice();
    AfterDecisionsHook() = nullptr;
    FlushEventsLog();
    const std::uint64_t fingerprint = LogBytesFingerprint(
        EventsLogIndexPath(), LogBytesFingerprint(g.EventsLogFileName, 0xCBF29CE484222325ULL));
    EXPECT_EQ(LogLines().size(), 243577u);
    EXPECT_EQ(g.EventsLogTopLine, 243550);
    EXPECT_EQ(fingerprint, 0xE84E696F7664E43DULL) << std::hex << fingerprint;
}

}  // namespace
}  // namespace kv::test
