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

// Everything one play of the game leaves.
struct FastPathOutcome {
    std::vector<unsigned char> gameFile;
    std::filesystem::path folder;  // the program folder, kept under another name
    std::map<std::string, std::uintmax_t> fileSizes;
    std::vector<std::uint64_t> rollDigests;     // after the decisions of each roll
    std::string lastError;
    std::vector<std::string> messages;  // text and title of each message shown
    decltype(GameState::BetDecidedStats) decided;
    decltype(GameState::BetWonStats) won;
    decltype(GameState::BetLostStats) lost;
    decltype(GameState::ComeBetMovedTotal) comeMoved;
    decltype(GameState::RollEventCounts) rollEvents;
    decltype(GameState::PointStats) points;
    decltype(GameState::RollEventGaps) gaps;
    decltype(GameState::HandsPlayed) hands, playerRolls, mostRolls, mostComeOut, mostPasses, mostMisses;
    decltype(GameState::Bankroll) bankroll, beginning, high, low;
    decltype(GameState::BRHistory) history, averageHistory;
    decltype(GameState::BetTrend) trends;
};

// Whether two files hold the same bytes, read a block at a time (the events log of a
// long game is large).
bool FastPathSameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> bx(1 << 16), by(1 << 16);
    while (x && y) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() ||
            !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin()))
            return false;
    }
    return !x && !y;
}

template <typename Table>
std::uint64_t FastPathHashRows(const Table& t, std::size_t firstRow, std::size_t lastRow) {
    const auto* data = t.values().data() + t.dim0() * firstRow;
    const std::size_t bytes = sizeof(*data) * t.dim0() * (lastRow - firstRow + 1);
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), bytes));
}

template <typename Table>
std::uint64_t FastPathHashAll(const Table& t) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(t.v.data()), sizeof(t.v[0]) * t.v.size()));
}

// The bets, their working states and vig, the bankrolls, and the values the bet routines
// leave in the game state for whoever reads them next.
std::uint64_t FastPathDigest() {
    const GameState& g = gs();
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ULL + (h >> 23); };
    mix(FastPathHashRows(g.BetAmount, 1, 93));
    mix(FastPathHashRows(g.ContractBetAmount, 1, 93));
    mix(FastPathHashRows(g.BetWorkingState, 0, g.BetWorkingState.dim1() - 1));
    mix(FastPathHashAll(g.LayBetVig));
    mix(FastPathHashAll(g.BuyBetVig));
    mix(FastPathHashAll(g.ComeBetMoved));
    mix(FastPathHashAll(g.TotalOnTable));
    mix(FastPathHashAll(g.Bankroll));
    for (const Money m : {g.AcceptedChange, g.InputAmount, g.MinAllowedAmount, g.MaxAllowedAmount,
                          g.BuyVigAmount, g.LayVigAmount, g.OddsMultiple, g.PressUnit, g.PayoffExact,
                          g.PayoffRounded})
        mix(static_cast<std::uint64_t>(m.Raw()));
    mix(static_cast<std::uint64_t>(g.TakeBetDown));
    mix(std::hash<std::string>{}(g.MsgText));
    mix(std::hash<std::string>{}(LastErrorText()));
    return h;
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
    // keeps paths).
    FastPathOutcome Play(bool fastPaths, bool avx2, const std::string& keepAs) {
        SetRollFastPaths(fastPaths);
        SetRollAvx2(avx2);
        recorders.clock.Advance(-recorders.clock.Milliseconds());
        shown.clear();
        ResetGameState();
        SetDefaults();
        LastErrorText().clear();
        rollServices() = RollServices{};
        InstallRollEngine();
        EXPECT_TRUE(InstallBetEngine());
        sessionsLogCalls().AddSessionToLog = [](int seat) { AddSessionToLog(seat); };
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
            g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost = g.RecordCheckStackChanges = -1;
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
                            AtmTransaction(seat, 0, Money::FromWhole(150) - std::min(g.Bankroll(seat), Money()));
                }
                if (roll % kFastPathRuleTerm == 0)
                    for (int seat = 1; seat <= 8; ++seat) SetHandlingRules(seat, roll / kFastPathRuleTerm);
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
        out.folder = folder / keepAs;
        std::filesystem::rename(programFolder, out.folder);
        for (const auto& entry : std::filesystem::directory_iterator(out.folder))
            out.fileSizes[entry.path().filename().string()] = entry.file_size();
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
            if (g.Point != 0 && std::as_const(g).BetAmount(seat, 44).IsZero() && seat % 2 == 1) TakeFullOdds(seat);
            if (g.Point != 0 && std::as_const(g).BetAmount(seat, 47).IsZero() && seat % 2 == 0) LayFullOdds(seat);
        }
    }

    // One change of the table's rules or of a seat's settings, as the configuration
    // screen, the ATM or a click on a bet makes between rolls.
    static void ChangeASetting(std::mt19937& random, int roll) {
        GameState& g = gs();
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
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
                static constexpr int kOdds[][3] = {{3, 4, 5}, {1, 1, 1}, {2, 2, 2}, {10, 10, 10}, {3, 4, 5}};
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
            case 4: g.MaxOddsBet = Money::FromWhole(pick(2) == 0 ? 3000 : 50 + 25 * pick(4)); break;
            case 5: g.AllowPutBets = pick(2) != 0 ? -1 : 0; break;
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
                const Money taken = g.Bankroll(short_) - Money::FromRaw(g.TotalOnTable(short_).Raw() / 2);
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
            case 8: g.AllowNegBankroll(seat) = seat >= 7 && pick(2) == 0 ? -1 : 0; break;
            case 9:
            case 10: {
                // A bet called on or off (or back to its standard).
                static constexpr int kCallable[] = {31, 32, 33, 34, 35, 36, 37, 42, 49, 50, 53, 4, 1};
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
            case 13: g.OddsCalcMethod = pick(6); break;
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
        ASSERT_EQ(fast.rollDigests[i], plain.rollDigests[i]) << "first difference after roll " << i + 1;

    EXPECT_TRUE(fast.gameFile == plain.gameFile);
    EXPECT_TRUE(fast.fileSizes == plain.fileSizes);
    for (const auto& [name, size] : fast.fileSizes)
        EXPECT_TRUE(FastPathSameBytes(fast.folder / name, plain.folder / name)) << name << " differs";
    ASSERT_EQ(fast.fileSizes.count("Events Log.txt"), 1u);
    EXPECT_GT(fast.fileSizes.at("Events Log.txt"), 1'000'000u);
    EXPECT_EQ(fast.fileSizes.count("Events Log.ref"), 1u);
    EXPECT_EQ(fast.fileSizes.count("player8.slg"), 1u);  // the session closed midway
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
    const FastPathOutcome fast = Play(true, true, "fast");
    const FastPathOutcome plain = Play(false, true, "plain");
    {
        SCOPED_TRACE("shortcuts on, with AVX2 where the processor has it");
        ExpectSameOutcome(fast, plain);
    }
    {
        SCOPED_TRACE("shortcuts on, without AVX2");
        ExpectSameOutcome(Play(true, false, "fast without AVX2"), plain);
    }
}

// Seat 1 alone at a table with the point on under Hyper-Drive, with values earlier bet
// changes left behind, which a change of one bet writes over.
GameState& SetSingleSeatBetTable() {
    ResetGameState();
    SetDefaults();
    LastErrorText().clear();
    GameState& g = gs();
    RollGame::Seat(1, "Ann", 1000);
    g.Point = 8;
    g.HyperDriveActive = -1;
    for (Money* left : {&g.BuyVigAmount, &g.LayVigAmount, &g.MinAllowedAmount, &g.MaxAllowedAmount,
                        &g.AcceptedChange, &g.OddsMultiple})
        *left = Money::FromWhole(3);
    return g;
}

// Plays `play` with the roll's shortcuts on and then off; both must leave the same state.
void ExpectSameStateBothWays(const std::function<void()>& play) {
    std::uint64_t digests[2] = {};
    for (const bool fast : {true, false}) {
        SetRollFastPaths(fast);
        play();
        digests[fast ? 0 : 1] = FastPathDigest();
    }
    SetRollFastPaths(true);
    EXPECT_EQ(digests[0], digests[1]);
}

// A come or don't come bet moved to its number, with what decides whether it moves whole:
// the table's units and limits, the bankroll, the payoff unit, the odds that follow, the
// row it lands on and Hyper-Drive.
struct MoveWholeCase {
    const char* name;
    int fromBet, toBet;
    double amount;
    std::function<void(GameState&)> setUp;
    bool whole;  // moved by the shortcut
};

const std::vector<MoveWholeCase>& MoveWholeCases() {
    static const std::vector<MoveWholeCase> kCases = {
        {"come bet", 45, 21, 10, [](GameState&) {}, true},
        {"don't come bet", 48, 9, 10, [](GameState&) {}, true},
        {"number's row already holds a bet", 45, 21, 10,
         [](GameState& g) {
             g.BetAmount(1, 21) = Money::FromWhole(5);
             g.TotalOnTable(1) += Money::FromWhole(5);
         },
         true},
        {"come-out roll", 45, 23, 10, [](GameState& g) { g.Point = 0; }, true},
        {"full odds taken", 45, 21, 10, [](GameState& g) { g.AutoTakeFullOdds(1) = -1; }, true},
        {"full odds laid", 48, 9, 10, [](GameState& g) { g.AutoLayFullOdds(1) = -1; }, true},
        {"odds held to a lower maximum", 45, 21, 10,
         [](GameState& g) {
             g.BetAmount(1, 27) = Money::FromWhole(200);
             g.TotalOnTable(1) += Money::FromWhole(200);
         },
         true},
        {"place bets taken down", 45, 21, 10,
         [](GameState& g) {
             g.AutoDownPlaceBets(1) = -1;
             g.BetAmount(1, 33) = Money::FromWhole(12);
             g.TotalOnTable(1) += Money::FromWhole(12);
         },
         true},
        {"negative bankroll allowed", 45, 21, 10,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(4);
             g.AllowNegBankroll(1) = -1;
         },
         true},
        {"bankroll short of the table", 45, 21, 10, [](GameState& g) { g.Bankroll(1) = Money::FromWhole(4); }, false},
        {"above the table's maximum", 45, 21, 10, [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(8); }, false},
        {"row and bet above the maximum", 45, 21, 10,
         [](GameState& g) {
             g.MaxPlacardBet = Money::FromWhole(12);
             g.BetAmount(1, 21) = Money::FromWhole(5);
             g.TotalOnTable(1) += Money::FromWhole(5);
         },
         false},
        {"below the table's minimum", 48, 9, 10, [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }, false},
        {"amount not in units", 45, 21, 10.5, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 0; }, false},
        {"half units", 45, 21, 10.5,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 0;
             g.ChipDenomination(1) = Money::FromRaw(5'000);
         },
         true},
        {"payoff unit not met", 45, 21, 10,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 1;
             g.Payoffs(MinimumUnit, 21) = Money::FromWhole(4);
         },
         false},
        {"outside Hyper-Drive", 45, 21, 10, [](GameState& g) { g.HyperDriveActive = 0; }, false},
    };
    return kCases;
}

TEST_F(RollFastPathsTest, ComeBetsMoveAsThePlainRoutineMovesThem) {
    // The table of one case: seat 1 with the bet to move, its working state off so that
    // taking it down shows, values of earlier changes left behind, and the point on.
    const auto setTable = [](const MoveWholeCase& c) {
        GameState& g = SetSingleSeatBetTable();
        const Money amount = Money::FromDouble(c.amount);
        g.BetAmount(1, c.fromBet) = amount;
        g.ContractBetAmount(1, c.fromBet) = amount;
        g.TotalOnTable(1) += amount;
        g.BetWorkingState(1, c.fromBet) = 0;
        c.setUp(g);
    };
    for (const MoveWholeCase& c : MoveWholeCases()) {
        SCOPED_TRACE(c.name);
        setTable(c);
        EXPECT_EQ(MoveBetWhole(1, c.fromBet, c.toBet), c.whole);
        ExpectSameStateBothWays([&] {
            setTable(c);
            MoveBetToNumber(1, c.fromBet, c.toBet);
            EXPECT_EQ(gs().BetAmount(1, c.fromBet), Money());
        });
    }
}

// Four seats' come bets moved to the 6 in one move of the come bets, where each seat's odds
// maximum depends on its own flat amount and on what the seats before it left: seat 3's
// come bet is half the others', and its odds stand at the maximum of the others'.
struct MoveSeveralCase {
    const char* name;
    std::function<void(GameState&)> setUp;
    double seat3Odds, seat4Odds;  // seats 3 and 4's Come odds on the 6 after the move
};

void PutMoveSeveralBet(GameState& g, int seat, int bet, int amount) {
    g.BetAmount(seat, bet) = Money::FromWhole(amount);
    g.ContractBetAmount(seat, bet) = Money::FromWhole(amount);
    g.TotalOnTable(seat) += Money::FromWhole(amount);
}

const std::vector<MoveSeveralCase>& MoveSeveralCases() {
    static const std::vector<MoveSeveralCase> kCases = {
        {"come bets alone", [](GameState&) {}, 25, 50},
        {"full odds taken by seat 2", [](GameState& g) { g.AutoTakeFullOdds(2) = -1; }, 25, 50},
        {"don't come bet of seat 2", [](GameState& g) { PutMoveSeveralBet(g, 2, 48, 10); }, 25, 50},
        {"place bets of seat 2 taken down",
         [](GameState& g) {
             g.AutoDownPlaceBets(2) = -1;
             PutMoveSeveralBet(g, 2, 33, 12);
         },
         25, 50},
        {"odds maximum of the table below every seat's", [](GameState& g) { g.MaxOddsBet = Money::FromWhole(20); },
         20, 20},
        {"seat 3 adding to a bet on the 6", [](GameState& g) { PutMoveSeveralBet(g, 3, 21, 5); }, 50, 50},
    };
    return kCases;
}

TEST_F(RollFastPathsTest, SeveralComeBetsMoveAsThePlainRoutineMovesThem) {
    const auto setTable = [](const MoveSeveralCase& c) {
        GameState& g = SetSingleSeatBetTable();
        RollGame::Seat(2, "Bob", 1000);
        RollGame::Seat(3, "Cy", 1000);
        RollGame::Seat(4, "Di", 1000);
        g.Point = 8;  // the 6 is a come point, with 5 times odds (the defaults)
        for (const auto& [seat, come, odds] : {std::tuple{1, 10, 0}, {2, 10, 0}, {3, 5, 50}, {4, 10, 50}}) {
            PutMoveSeveralBet(g, seat, 45, come);
            if (odds > 0) PutMoveSeveralBet(g, seat, 27, odds);
        }
        c.setUp(g);
    };
    for (const MoveSeveralCase& c : MoveSeveralCases()) {
        SCOPED_TRACE(c.name);
        ExpectSameStateBothWays([&] {
            setTable(c);
            MoveComeBetsToNumbers(21, 9);
            EXPECT_EQ(gs().BetAmount(3, 27), Money::FromDouble(c.seat3Odds));
            EXPECT_EQ(gs().BetAmount(4, 27), Money::FromDouble(c.seat4Odds));
        });
    }
}

// A script clearing a bet (a zero request through the bet rules) on a bet that is already
// down, and next to it a bet put back at what it holds, with what decides whether the
// routine changes anything: the contract amount, the table's maximum, the bankroll, a Buy
// bet's vig and Hyper-Drive.
struct ClearDownBetCase {
    const char* name;
    int bet;
    double held;  // the bet's amount before the request
    std::function<void(GameState&)> setUp;
};

const std::vector<ClearDownBetCase>& ClearDownBetCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet already down", 33, 0, [](GameState&) {}},
        {"proposition already down", 53, 0, [](GameState&) {}},
        {"come-out roll", 34, 0, [](GameState& g) { g.Point = 0; }},
        {"minimum above nothing", 33, 0, [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"payoff unit with adjusting", 33, 0,
         [](GameState& g) {
             g.AutoAdjustBetAmounts(1) = 1;
             g.Payoffs(MinimumUnit, 33) = Money::FromWhole(6);
         }},
        {"negative bankroll allowed", 33, 0,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(-4);
             g.AllowNegBankroll(1) = -1;
         }},
        {"bankroll short of the table", 33, 0,
         [](GameState& g) {
             g.BetAmount(1, 49) = Money::FromWhole(50);
             g.TotalOnTable(1) += Money::FromWhole(50);
             g.Bankroll(1) = Money::FromWhole(20);
         }},
        {"contract bet still owed", 21, 0, [](GameState& g) { g.ContractBetAmount(1, 21) = Money::FromWhole(10); }},
        {"contract owed on the come-out", 21, 0,
         [](GameState& g) {
             g.Point = 0;
             g.ContractBetAmount(1, 21) = Money::FromWhole(10);
         }},
        {"proposition maximum below nothing", 53, 0, [](GameState& g) { g.MaxPropBetPayoff = Money::FromWhole(-100); }},
        {"table maximum below nothing", 33, 0, [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(-5); }},
        {"row of the table's maximum with the proposition minimum", 90, 0,
         [](GameState& g) { g.MinPlacardPropBet = g.MinPlacardBet + Money::FromWhole(2); }},
        {"buy bet already down", 38, 0, [](GameState& g) { g.BuyVigUpFront = -1; }},
        {"lay bet already down", 4, 0, [](GameState& g) { g.LayVigUpFront = -1; }},
        {"outside Hyper-Drive", 33, 0, [](GameState& g) { g.HyperDriveActive = 0; }},
        {"place bet held", 33, 12, [](GameState&) {}},
        {"place bet held below the minimum", 33, 12, [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"buy bet held with its vig up front", 38, 20,
         [](GameState& g) {
             g.BuyVigUpFront = -1;
             g.BuyBetVig(1, 2) = Money::FromWhole(2);
         }},
        {"lay bet held with its vig up front", 4, 40,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.LayBetVig(1, 4) = Money::FromWhole(2);
         }},
        {"lay bet held, its vig charged on a win", 4, 40, [](GameState&) {}},
    };
    return kCases;
}

// Each case's change of its bet (the request that `request` gives for the amount held)
// made with the shortcuts on and off: both must leave the same state. Each case is played
// with the seat adjusting its bets and without (the bets the table's maximum alone holds
// take shortcuts of their own then), unless the case sets adjusting itself.
void ExpectSingleBetChangesMatch(const std::vector<ClearDownBetCase>& cases, const std::function<Money(Money)>& request) {
    // Seat 1 with the bet at its amount, its working state off so that restoring it shows,
    // values of earlier changes left behind, and the point on.
    const auto setTable = [&request](const ClearDownBetCase& c, int adjusting) {
        GameState& g = SetSingleSeatBetTable();
        g.AutoAdjustBetAmounts(1) = adjusting;
        const Money held = Money::FromDouble(c.held);
        g.BetAmount(1, c.bet) = held;
        g.TotalOnTable(1) += held;
        g.BetWorkingState(1, c.bet) = 0;
        c.setUp(g);
        g.InputAmount = request(held);
    };
    for (const ClearDownBetCase& c : cases) {
        for (const int adjusting : {2, 0}) {
            SCOPED_TRACE(std::string(c.name) + (adjusting != 0 ? ", adjusting" : ", not adjusting"));
            ExpectSameStateBothWays([&] {
                setTable(c, adjusting);
                ChangeBet(1, c.bet);
            });
        }
    }
}

TEST_F(RollFastPathsTest, ClearingABetThatIsDownMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(ClearDownBetCases(), [](Money) { return Money(); });
}

// A bet taken down whole (a request of minus its amount, as a decided bet that comes down
// makes), with what decides whether the routine takes it down as asked: the contract
// rules, the bet's maximum, the bankroll, adjusting, units, the vig and Hyper-Drive.
const std::vector<ClearDownBetCase>& TakeDownCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet", 33, 12, [](GameState&) {}},
        {"proposition", 53, 5, [](GameState&) {}},
        {"pass line odds", 44, 20, [](GameState& g) { g.BetAmount(1, 43) = Money::FromWhole(10); }},
        {"pass line with a point", 43, 10, [](GameState&) {}},
        {"pass line on the come-out", 43, 10, [](GameState& g) { g.Point = 0; }},
        {"pass line below its contract", 43, 10, [](GameState& g) { g.ContractBetAmount(1, 43) = Money::FromWhole(15); }},
        {"come bet on its number", 21, 10, [](GameState& g) { g.ContractBetAmount(1, 21) = Money::FromWhole(10); }},
        {"come bet on its number, no contract", 21, 10, [](GameState&) {}},
        {"maximum below nothing", 33, 12, [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(-5); }},
        {"proposition maximum with a divisor of 0", 53, 5, [](GameState& g) { g.Payoffs(StakeAmount, 53) = Money(); }},
        {"bankroll short of what stays", 33, 12,
         [](GameState& g) {
             g.BetAmount(1, 49) = Money::FromWhole(50);
             g.TotalOnTable(1) += Money::FromWhole(50);
             g.Bankroll(1) = Money::FromWhole(20);
         }},
        {"negative bankroll allowed", 33, 12,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(-40);
             g.AllowNegBankroll(1) = -1;
         }},
        {"adjusting on", 34, 13, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"amount not in units", 34, 12.5, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 0; }},
        {"buy bet with its vig held", 38, 20,
         [](GameState& g) {
             g.BuyVigUpFront = -1;
             g.BuyBetVig(1, 2) = Money::FromWhole(1);
         }},
        {"lay bet with its vig held", 4, 40,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.LayBetVig(1, 4) = Money::FromWhole(2);
         }},
        {"outside Hyper-Drive", 33, 12, [](GameState& g) { g.HyperDriveActive = 0; }},
    };
    return kCases;
}

TEST_F(RollFastPathsTest, TakingABetDownWholeMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(TakeDownCases(), [](Money held) { return -held; });
}

// A bet raised by 10 (from 0 unless held), with what decides whether the routine raises it
// as asked: the rules of craps, the bet's minimum and maximum, units, adjusting, the
// bankroll, the vig and Hyper-Drive.
const std::vector<ClearDownBetCase>& RaiseCases() {
    static const std::vector<ClearDownBetCase> kCases = {
        {"place bet", 33, 0, [](GameState&) {}},
        {"place bet raised", 33, 12, [](GameState&) {}},
        {"proposition", 53, 0, [](GameState&) {}},
        {"pass line odds within the maximum", 44, 0, [](GameState& g) { g.BetAmount(1, 43) = Money::FromWhole(10); }},
        {"pass line odds above the maximum", 44, 0,
         [](GameState& g) {
             g.BetAmount(1, 43) = Money::FromWhole(1);
             g.OddsAllowed68 = Money::FromWhole(1);
         }},
        {"pass line odds without a pass line bet", 44, 0, [](GameState&) {}},
        {"pass line with a point", 43, 0, [](GameState&) {}},
        {"pass line on the come-out", 43, 0, [](GameState& g) { g.Point = 0; }},
        {"come bet on the come-out", 45, 0, [](GameState& g) { g.Point = 0; }},
        {"come bet directly on a number", 21, 0, [](GameState&) {}},
        {"below the minimum", 33, 0, [](GameState& g) { g.MinPlacardBet = Money::FromWhole(15); }},
        {"above the maximum", 33, 0, [](GameState& g) { g.MaxPlacardBet = Money::FromWhole(8); }},
        {"payoff unit not met with adjusting", 33, 0, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"payoff unit met with adjusting", 34, 2, [](GameState& g) { g.AutoAdjustBetAmounts(1) = 2; }},
        {"request not in units", 33, 0, [](GameState& g) { g.ChipDenomination(1) = Money::FromWhole(3); }},
        {"bankroll short", 33, 0, [](GameState& g) { g.Bankroll(1) = Money::FromWhole(5); }},
        {"negative bankroll allowed", 33, 0,
         [](GameState& g) {
             g.Bankroll(1) = Money::FromWhole(5);
             g.AllowNegBankroll(1) = -1;
         }},
        {"buy bet", 38, 0, [](GameState& g) { g.BuyVigUpFront = -1; }},
        {"buy bet raised, its vig charged on a win", 38, 20, [](GameState&) {}},
        {"lay bet with its vig up front", 4, 0, [](GameState& g) { g.LayVigUpFront = -1; }},
        {"lay bet with its vig up front, bankroll short of it", 4, 0,
         [](GameState& g) {
             g.LayVigUpFront = -1;
             g.Bankroll(1) = Money::FromWhole(10);
         }},
        {"outside Hyper-Drive", 33, 0, [](GameState& g) { g.HyperDriveActive = 0; }},
    };
    return kCases;
}

TEST_F(RollFastPathsTest, RaisingABetMatchesThePlainRoutine) {
    ExpectSingleBetChangesMatch(RaiseCases(), [](Money) { return Money::FromWhole(10); });
}

// The contract bets put back at what they hold (a zero request): the Pass Line, the Come
// bets on their numbers and the 7 Point 7, which a put-back brings up to their contract
// amount while a point is on, and the Don't Pass and Don't Come bets on their numbers,
// which adjusting rounds toward their contract. Each bet is held at, below or above its
// contract of 10, with what decides whether the put-back goes through unchanged: the
// point, the bankroll, adjusting and Hyper-Drive.
struct ContractHolding {
    const char* name;
    double held;
    std::function<void(GameState&, int seat)> setUp;
    double doSide, dontSide;  // the bet afterwards: Pass Line, Come and 7 Point 7; the don'ts
};

const std::vector<ContractHolding>& ContractHoldings() {
    // Every row the contract bets take their payoff unit from pays in units of 4.
    const auto unitsOfFour = [](GameState& g, int seat) {
        g.AutoAdjustBetAmounts(seat) = 1;
        for (int row : {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 43, 45, 46, 48, 89})
            g.Payoffs(MinimumUnit, row) = Money::FromWhole(4);
    };
    static const std::vector<ContractHolding> kHoldings = {
        {"at its contract", 10, [](GameState&, int) {}, 10, 10},
        {"below its contract", 5, [](GameState&, int) {}, 10, 5},
        {"below its contract on the come-out", 5, [](GameState& g, int) { g.Point = 0; }, 5, 5},
        {"above its contract", 15, [](GameState&, int) {}, 15, 15},
        // Back up to the contract only as far as the bankroll goes: 7 of the 10.
        {"below its contract, bankroll short", 5,
         [](GameState& g, int seat) {
             for (int period : {0, 2, 4}) g.Bankroll(seat + 9 * period) = Money::FromWhole(7);
         },
         7, 5},
        // Up to 10, then to 12 (8 would be below the contract); the don'ts round 5 to the
        // nearer 4.
        {"below its contract, adjusting", 5, unitsOfFour, 12, 4},
        // 15 rounds to the nearer 16; the don'ts round down to 12, as 16 is above the
        // contract.
        {"above its contract, adjusting", 15, unitsOfFour, 16, 12},
        {"below its contract, outside Hyper-Drive", 5, [](GameState& g, int) { g.HyperDriveActive = 0; }, 10, 5},
    };
    return kHoldings;
}

TEST_F(RollFastPathsTest, ContractBetsPutBackAsThePlainRoutinePutsThemBack) {
    // The ways a bet is put back: the change routine asked for no change (a script, a
    // click), Same Bet after a decision, and a recheck of the seat's bets.
    enum class PutBack { ChangeBet, SameBet, Recheck };
    const std::pair<PutBack, const char*> ways[] = {
        {PutBack::ChangeBet, "change routine"}, {PutBack::SameBet, "same bet"}, {PutBack::Recheck, "recheck"}};
    const int doBets[] = {43, 19, 20, 21, 22, 23, 24, 89};
    const int dontBets[] = {46, 7, 8, 9, 10, 11, 12};
    std::vector<std::pair<int, bool>> bets;  // the bet, and whether it is a don't bet
    for (int bet : doBets) bets.emplace_back(bet, false);
    for (int bet : dontBets) bets.emplace_back(bet, true);
    int turn = 0;
    for (const auto& [bet, dont] : bets) {
        for (const ContractHolding& h : ContractHoldings()) {
            // The seats take turns, so that every seat puts back every kind of holding.
            const int seat = 1 + turn++ % 8;
            // The seat alone with the bet at the table, the point on (8), the bet's
            // working state off so that restoring it shows, and values of earlier bet
            // changes left behind.
            const auto setTable = [&, bet = bet] {
                GameState& g = SetSingleSeatBetTable();
                if (seat != 1) {
                    ClearPlayer(1);
                    RollGame::Seat(seat, "Bea", 1000);
                }
                const Money held = Money::FromDouble(h.held);
                g.BetAmount(seat, bet) = held;
                g.TotalOnTable(seat) += held;
                g.ContractBetAmount(seat, bet) = Money::FromWhole(10);
                g.BetWorkingState(seat, bet) = 0;
                g.DecidedBet = bet;
                h.setUp(g, seat);
            };
            for (const auto& [way, wayName] : ways) {
                SCOPED_TRACE(std::string(gs().BetNames(bet)) + ", " + h.name + ", seat " + std::to_string(seat) +
                             ", " + wayName);
                ExpectSameStateBothWays([&, bet = bet, dont = dont, way = way] {
                    setTable();
                    GameState& g = gs();
                    switch (way) {
                        case PutBack::ChangeBet:
                            g.InputAmount = Money();
                            ChangeBet(seat, bet);
                            break;
                        case PutBack::SameBet: SettleSameBet(seat); break;
                        case PutBack::Recheck: RecheckPlayerBets(seat); break;
                    }
                    EXPECT_EQ(g.BetAmount(seat, bet), Money::FromDouble(dont ? h.dontSide : h.doSide));
                    EXPECT_EQ(g.TotalOnTable(seat), g.BetAmount(seat, bet));
                });
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
