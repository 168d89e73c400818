// The roll's shortcuts against the plain routine. One long seeded game, eight seats with
// every way of handling a decided bet, the table's settings changing between rolls and
// some bankrolls too small for their bets, is played three times: with the shortcuts on
// (with AVX2 where this processor has it), with them on as a processor without AVX2 runs
// them, and with them off. All must leave the same game file, the same files in the
// program folder (events log and index, sessions logs), the same statistics and, roll by
// roll, the same bets and the same values the bet routines leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fast_path_digest.h"
#include "game/game_file.h"
#include "logs/sessions_log.h"
#include "roll/new_session.h"
#include "roll_fixture.h"
#include "rules/atm.h"
#include "rules/bet_limits.h"
#include "rules/bet_operations.h"
#include "rules/change_bet.h"
#include "rules/settle_bets.h"
#include "rules/working_bets.h"
#include "runtime/roll_fast_paths.h"
#include "state/events_log.h"

namespace kv::test {
namespace {

// The game's length (also under the sanitizers, where it takes about two minutes).
constexpr int kFastPathRolls = 200'000;
// Every this many rolls two are played outside Hyper-Drive, where messages show.
constexpr int kFastPathShownTerm = 1'000;
// Settings change every this many rolls; the seats' handling rules every kFastPathRuleTerm.
constexpr int kFastPathSettingTerm = 97;
constexpr int kFastPathRuleTerm = 1'999;

// A bet a seat keeps up: placed again (through the bet rules) whenever it is down.
struct FastPathKeptBet {
    int bet;
    int amount;
};

// Line and come bets with odds, don't bets with lay odds, Buy and Lay bets (vig), Place
// bets, the Field, Big 6, hardways, one-roll and multi-roll propositions and the special
// bets, spread over the seats; some amounts are not whole payoff units, which automatic
// adjusting rounds. Seats 7 and 8 play with small bankrolls.
const std::vector<FastPathKeptBet>& FastPathPlan(int seat) {
    static const std::vector<FastPathKeptBet> kPlans[9] = {
        {},
        {{43, 10}, {45, 10}, {33, 12}, {34, 12}, {49, 5}, {53, 5}},
        {{46, 10}, {48, 10}, {4, 40}, {1, 41}, {49, 7}},
        {{37, 20}, {42, 20}, {43, 15}, {50, 10}, {58, 5}, {35, 10}},
        {{31, 10}, {32, 7}, {33, 10}, {34, 13}, {36, 10}, {62, 4}, {59, 3}},
        {{43, 10}, {45, 15}, {84, 5}, {85, 5}, {86, 5}, {93, 5}, {87, 5}},
        {{46, 25}, {52, 5}, {54, 5}, {55, 5}, {63, 4}, {64, 5}, {70, 2}},
        {{43, 25}, {45, 25}, {33, 30}, {34, 30}, {49, 25}, {39, 25}},
        {{43, 10}, {65, 5}, {66, 5}, {89, 5}, {90, 5}, {91, 5}, {92, 5}, {48, 10}},
    };
    return kPlans[seat];
}

// A file of the program folder, by its size and a digest of its bytes: a play's events
// log runs to some 200 MB, too much to keep three of in the temporary folder that every
// test shares.
struct FastPathFile {
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;
    bool operator==(const FastPathFile&) const = default;
};

// Everything one play of the game leaves.
struct FastPathOutcome {
    std::vector<unsigned char> gameFile;
    std::map<std::string, FastPathFile> files;  // the program folder's, by name
    std::vector<std::uint64_t> rollDigests;  // after the decisions of each roll
    std::string lastError;
    std::vector<std::string> messages;  // text and title of each message shown
    decltype(GameState::BetDecidedStats) decided;
    decltype(GameState::BetWonStats) won;
    decltype(GameState::BetLostStats) lost;
    decltype(GameState::ComeBetMovedTotal) comeMoved;
    decltype(GameState::RollEventCounts) rollEvents;
    decltype(GameState::PointStats) points;
    decltype(GameState::RollEventGaps) gaps;
    decltype(GameState::HandsPlayed) hands, playerRolls, mostRolls, mostComeOut, mostPasses,
        mostMisses;
    decltype(GameState::Bankroll) bankroll, beginning, high, low;
    decltype(GameState::BRHistory) history, averageHistory;
    decltype(GameState::BetTrend) trends;
};

// The size and the 64-bit FNV-1a digest of a file's bytes, read a block at a time.
FastPathFile FastPathFileOf(const std::filesystem::path& path) {
    FastPathFile file;
    file.digest = 14695981039346656037ull;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            file.digest ^= static_cast<unsigned char>(block[static_cast<std::size_t>(i)]);
            file.digest *= 1099511628211ull;
        }
        file.size += static_cast<std::uintmax_t>(got);
    }
    return file;
}

class RollFastPathsTest : public RollGame {
public:
    void TearDown() override {
        SetRollFastPaths(true);
        SetRollAvx2(true);
        sessionsLogCalls() = SessionsLogCalls{};
        RollGame::TearDown();
    }

    // Plays the whole game with the shortcuts on or off, and with or without the AVX2
    // routines, in a program folder of its own at the same path each time (the game file
    // keeps paths), which is removed again once its files are read.
    FastPathOutcome Play(bool fastPaths, bool avx2) {
        SetRollFastPaths(fastPaths);
        SetRollAvx2(avx2);
        EXPECT_EQ(RollFastPathsOn(), fastPaths);  // the plays differ in what they run
        EXPECT_EQ(RollAvx2On(), fastPaths && avx2 && processorHasAvx2);
        recorders.clock.Advance(-recorders.clock.Milliseconds());
        shown.clear();
        ResetGameState();
        SetDefaults();
        LastErrorText().clear();
        rollServices() = RollServices{};
        InstallRollEngine();
        const std::filesystem::path programFolder = folder / "game";
        std::filesystem::remove_all(programFolder);
        std::filesystem::create_directories(programFolder);
        GameState& g = gs();
        g.ProgramFolder = programFolder.string() + "/";
        g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
        SeedGenerators(1, 20261217);
        g.BetNeededToShoot = 0;  // every seat may shoot, with or without a line bet
        for (int seat = 1; seat <= 8; ++seat) {
            Seat(seat, "Player" + std::to_string(seat), seat >= 7 ? 400 : 200'000);
        }
        g.AutoTakeFullOdds(1) = g.AutoTakeFullOdds(5) = -1;
        g.AutoLayFullOdds(2) = g.AutoLayFullOdds(6) = -1;
        g.AllowNegBankroll(8) = -1;
        g.AutoAdjustBetAmounts(4) = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            for (int option = 9; option <= 12; ++option) {
                g.SettleOperator(seat, option) = (seat + option) % 4;
                g.SettleAmount(seat, option) = Money::FromWhole((seat * option) % 3);
                g.SettleUnits(seat, option) = Money::FromWhole((seat + 2 * option) % 4);
            }
            SetHandlingRules(seat, 0);
        }
        g.RecordEvents = -1;
        g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses = g.RecordBankrollChanges =
            g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost =
                g.RecordCheckStackChanges = -1;
        g.HyperDriveActive = -1;  // one roll a call, drawn as in Hyper-Drive (mostly)

        FastPathOutcome out;
        out.rollDigests.reserve(kFastPathRolls);
        AfterDecisionsHook() = [&out] {
            out.rollDigests.push_back(FastPathDigest());
            KeepBets();
        };
        std::mt19937 settings(424242);
        {
            const EventsLogRunScope run;  // the log stays open as in Hyper-Drive
            KeepBets();
            for (int roll = 1; roll <= kFastPathRolls; ++roll) {
                g.HyperDriveActive = roll % kFastPathShownTerm < 2 ? 0 : -1;
                RollDice();
                if (g.StoppedByPlayer != 0) break;
                // A seat allowed to go below zero stops being allowed well before the
                // bankroll limit would stop the table.
                for (int seat = 7; seat <= 8; ++seat)
                    if (g.Bankroll(seat) < Money::FromWhole(-20'000)) g.AllowNegBankroll(seat) = 0;
                if (roll % kFastPathSettingTerm == 0) {
                    ChangeASetting(settings, roll);
                    // The small bankrolls get money from the ATM when they run out, to
                    // about what their bets need: they stay short of covering them all.
                    for (int seat = 7; seat <= 8; ++seat)
                        if (g.Bankroll(seat) < Money::FromWhole(100))
                            AtmTransaction(
                                seat, 0,
                                Money::FromWhole(150) - std::min(g.Bankroll(seat), Money()));
                }
                if (roll % kFastPathRuleTerm == 0)
                    for (int seat = 1; seat <= 8; ++seat)
                        SetHandlingRules(seat, roll / kFastPathRuleTerm);
                if (roll == kFastPathRolls / 2) StartNewSession(-1, -1, -1, 0);
            }
        }
        AfterDecisionsHook() = nullptr;
        EXPECT_EQ(g.StoppedByPlayer, 0) << g.StopReason;
        EXPECT_EQ(static_cast<int>(out.rollDigests.size()), kFastPathRolls);

        // The game file first: whatever the statistics keep aside is in their tables then.
        // It stamps the files it names with their times, which are made the same for
        // both plays.
        for (const auto& entry : std::filesystem::directory_iterator(programFolder))
            std::filesystem::last_write_time(entry.path(), fileStamp_);
        out.gameFile = GameFileBytes();
        out.lastError = LastErrorText();
        for (const ShownMessage& m : shown) out.messages.push_back(m.title + "|" + m.text);
        out.decided = g.BetDecidedStats;
        out.won = g.BetWonStats;
        out.lost = g.BetLostStats;
        out.comeMoved = g.ComeBetMovedTotal;
        out.rollEvents = g.RollEventCounts;
        out.points = g.PointStats;
        out.gaps = g.RollEventGaps;
        out.hands = g.HandsPlayed;
        out.playerRolls = g.PlayerRolls;
        out.mostRolls = g.MostRollsInHand;
        out.mostComeOut = g.MostComeOutRollsInHand;
        out.mostPasses = g.MostPassesInHand;
        out.mostMisses = g.MostMissesInHand;
        out.bankroll = g.Bankroll;
        out.beginning = g.BeginningBankroll;
        out.high = g.HighBankroll;
        out.low = g.LowBankroll;
        out.history = g.BRHistory;
        out.averageHistory = g.BRAverageHistory;
        out.trends = g.BetTrend;
        for (const auto& entry : std::filesystem::directory_iterator(programFolder))
            out.files[entry.path().filename().string()] = FastPathFileOf(entry.path());
        std::filesystem::remove_all(programFolder);
        return out;
    }

private:
    const std::filesystem::file_time_type fileStamp_ =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);

    // The winning and losing rules 0 to 7 (0, by hand, takes the bet down in Hyper-Drive)
    // differ from seat to seat and move on each term.
    static void SetHandlingRules(int seat, int term) {
        GameState& g = gs();
        g.HandleWinningBets(seat) = (seat + term) % 8;
        g.HandleLosingBets(seat) = (3 * seat + 5 * term + 2) % 8;
    }

    static void KeepBets() {
        GameState& g = gs();
        for (int seat = 1; seat <= 8; ++seat) {
            for (const FastPathKeptBet& kept : FastPathPlan(seat)) {
                if (!std::as_const(g).BetAmount(seat, kept.bet).IsZero()) continue;
                if ((kept.bet == 45 || kept.bet == 48) && g.Point == 0) continue;  // refused
                g.InputAmount = Money::FromWhole(kept.amount);
                PlaceBet(seat, kept.bet, 0, 0);
            }
            if (g.Point != 0 && std::as_const(g).BetAmount(seat, 44).IsZero() && seat % 2 == 1)
                TakeFullOdds(seat);
            if (g.Point != 0 && std::as_const(g).BetAmount(seat, 47).IsZero() && seat % 2 == 0)
                LayFullOdds(seat);
        }
    }

    // One change of the table's rules or of a seat's settings, as the configuration
    // screen, the ATM or a click on a bet makes between rolls.
    static void ChangeASetting(std::mt19937& random, int roll) {
        GameState& g = gs();
        const auto pick = [&random](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        const int seat = 1 + pick(8);
        switch (pick(17)) {
            case 0: {
                static constexpr int kMaxima[] = {1000, 300, 2000, 60, 1000};
                g.MaxPlacardBet = Money::FromWhole(kMaxima[pick(5)]);
                break;
            }
            case 1:
                g.MinPlacardBet = Money::FromWhole(1 + 4 * pick(3));
                g.MinPlacardPropBet = Money::FromWhole(1 + pick(3));
                break;
            case 2: {
                static constexpr int kOdds[][3] = {
                    {3, 4, 5}, {1, 1, 1}, {2, 2, 2}, {10, 10, 10}, {3, 4, 5}};
                const int k = pick(5);
                g.OddsAllowed410 = Money::FromWhole(kOdds[k][0]);
                g.OddsAllowed59 = Money::FromWhole(kOdds[k][1]);
                g.OddsAllowed68 = Money::FromWhole(kOdds[k][2]);
                if (pick(4) == 0) g.OddsAllowed68 = Money::FromRaw(25'000);  // 2.5 times
                break;
            }
            case 3:
                g.BuyVigRate = Money::FromRaw(pick(3) == 0 ? 0 : 400 + 100 * pick(2));
                g.LayVigRate = Money::FromRaw(pick(3) == 0 ? 0 : 500);
                g.BuyVigUpFront = pick(2) != 0 ? -1 : 0;
                g.LayVigUpFront = pick(2) != 0 ? -1 : 0;
                g.RoundBuyVig = pick(3);
                g.RoundLayVig = pick(3);
                break;
            case 4:
                g.MaxOddsBet = Money::FromWhole(pick(2) == 0 ? 3000 : 50 + 25 * pick(4));
                break;
            case 5:
                g.AllowPutBets = pick(2) != 0 ? -1 : 0;
                break;
            case 6: {
                // As the Auto-Play screen does, turning adjusting on rechecks the bets.
                // Seat 4 bets amounts that are not whole units while adjusting is off.
                const int adjusted = pick(2) == 0 ? 4 : seat;
                g.AutoAdjustBetAmounts(adjusted) = pick(3);
                if (g.AutoAdjustBetAmounts(adjusted) > 0) RecheckPlayerBets(adjusted);
                break;
            }
            case 15: {
                // Money taken to the ATM leaves half of what is on the table covered; the
                // recheck then cuts bets, contract bets on a point too, and after the
                // money comes back the next recheck restores them.
                static constexpr int kComeSeats[] = {1, 5, 7};
                const int short_ = kComeSeats[pick(3)];
                const Flag negative = g.AllowNegBankroll(short_);
                const Money taken =
                    g.Bankroll(short_) - Money::FromRaw(g.TotalOnTable(short_).Raw() / 2);
                if (!(taken > Money())) break;
                g.AllowNegBankroll(short_) = -1;  // the ATM takes money that is bet
                AtmTransaction(short_, 1, taken);
                g.AllowNegBankroll(short_) = 0;
                RecheckPlayerBets(short_);
                AtmTransaction(short_, 0, taken);
                RecheckPlayerBets(short_);
                g.AllowNegBankroll(short_) = negative;
                break;
            }
            case 7:
                g.LayBias(seat) = pick(3);
                g.PlaceBias(seat) = pick(3);
                g.DoBias(seat) = pick(3);
                g.DontBias(seat) = pick(3);
                break;
            case 8:
                g.AllowNegBankroll(seat) = seat >= 7 && pick(2) == 0 ? -1 : 0;
                break;
            case 9:
            case 10: {
                // A bet called on or off (or back to its standard).
                static constexpr int kCallable[] = {31, 32, 33, 34, 35, 36, 37,
                                                    42, 49, 50, 53, 4,  1};
                const int bet = kCallable[pick(13)];
                CallBetOnOff(seat, bet, pick(2) == 0 ? kToolCallOn : kToolCallOff);
                break;
            }
            case 11:
                g.AutoTakeFullOdds(seat) = pick(2) != 0 ? -1 : 0;
                g.AutoLayFullOdds(seat) = pick(2) != 0 ? -1 : 0;
                g.AutoDownPlaceBets(seat) = pick(2) != 0 ? -1 : 0;
                break;
            case 12:
                g.MaxPropBetPayoff = Money::FromWhole(pick(2) == 0 ? 3000 : 200);
                g.MaxFireBet = Money::FromWhole(5 + 5 * pick(2));
                break;
            case 13:
                g.OddsCalcMethod = pick(6);
                break;
            case 14:
                // The table's smallest check, and the bet units that follow it.
                g.ChipDenomination(1) = pick(3) == 0 ? Money::FromRaw(5'000) : Money::FromWhole(1);
                ComputeBetUnits();
                break;
            default:
                // Money from the ATM for a large bankroll that runs low.
                if (seat <= 6 && g.Bankroll(seat) < Money::FromWhole(20'000))
                    AtmTransaction(seat, 0, Money::FromWhole(50'000));
                break;
        }
        (void)roll;
    }
};

// Everything `fast` left is what `plain` left.
void ExpectSameOutcome(const FastPathOutcome& fast, const FastPathOutcome& plain) {
    // The first roll where the two differ, for a readable failure.
    ASSERT_EQ(fast.rollDigests.size(), plain.rollDigests.size());
    for (std::size_t i = 0; i < fast.rollDigests.size(); ++i)
        ASSERT_EQ(fast.rollDigests[i], plain.rollDigests[i])
            << "first difference after roll " << i + 1;

    EXPECT_TRUE(fast.gameFile == plain.gameFile);
    for (const auto& [name, file] : plain.files)
        EXPECT_EQ(fast.files.count(name), 1u) << name << " is missing";
    for (const auto& [name, file] : fast.files) {
        const auto other = plain.files.find(name);
        if (other == plain.files.end())
            ADD_FAILURE() << name << " is left only with the shortcuts";
        else
            EXPECT_TRUE(file == other->second)
                << name << " differs: " << file.size << " bytes against " << other->second.size;
    }
    ASSERT_EQ(fast.files.count("Events Log.txt"), 1u);
    EXPECT_GT(fast.files.at("Events Log.txt").size, 1'000'000u);
    EXPECT_EQ(fast.files.count("Events Log.ref"), 1u);
    EXPECT_EQ(fast.files.count("player8.slg"), 1u);  // the session closed midway
    EXPECT_EQ(fast.lastError, plain.lastError);
    EXPECT_FALSE(fast.messages.empty());
    EXPECT_TRUE(fast.messages == plain.messages);
    EXPECT_TRUE(fast.decided == plain.decided);
    EXPECT_TRUE(fast.won == plain.won);
    EXPECT_TRUE(fast.lost == plain.lost);
    EXPECT_TRUE(fast.comeMoved == plain.comeMoved);
    EXPECT_TRUE(fast.rollEvents == plain.rollEvents);
    EXPECT_TRUE(fast.points == plain.points);
    EXPECT_TRUE(fast.gaps == plain.gaps);
    EXPECT_TRUE(fast.hands == plain.hands && fast.playerRolls == plain.playerRolls &&
                fast.mostRolls == plain.mostRolls && fast.mostComeOut == plain.mostComeOut &&
                fast.mostPasses == plain.mostPasses && fast.mostMisses == plain.mostMisses);
    EXPECT_TRUE(fast.bankroll == plain.bankroll && fast.beginning == plain.beginning &&
                fast.high == plain.high && fast.low == plain.low);
    EXPECT_TRUE(fast.history == plain.history && fast.averageHistory == plain.averageHistory);
    EXPECT_TRUE(fast.trends == plain.trends);
}

TEST_F(RollFastPathsTest, ShortcutsLeaveEverythingAsThePlainRoutineDoes) {
    const FastPathOutcome fast = Play(true, true);
    const FastPathOutcome plain = Play(false, true);
    {
        SCOPED_TRACE("shortcuts on, with AVX2 where the processor has it");
        ExpectSameOutcome(fast, plain);
    }
    {
        SCOPED_TRACE("shortcuts on, without AVX2");
        ExpectSameOutcome(Play(true, false), plain);
    }
}

}  // namespace
}  // namespace kv::test
