#include "rules/bet_operations.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "ports/ports.h"
#include "rules/atm.h"
#include "rules/auto_adjust.h"
#include "rules/bet_groups.h"
#include "rules/bet_limits.h"
#include "rules/change_bet.h"
#include "rules/change_bet_checks.h"
#include "rules/change_bet_shortcuts.h"
#include "rules/working_bets.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/scoped_value.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

bool HyperDrive() { return gs().HyperDriveActive != 0; }

// The seat whose Lay stacks lie next to the seat's on the layout (0 for none).
int LayPartner(int seat) {
    switch (seat) {
        case 1:
            return 4;
        case 4:
            return 1;
        case 2:
            return 3;
        case 3:
            return 2;
        case 5:
            return 8;
        case 8:
            return 5;
        case 6:
            return 7;
        case 7:
            return 6;
        default:
            return 0;
    }
}

void RestackAround(int seat, int bet) {
    if (IsLayBet(bet)) {
        const int partner = LayPartner(seat);
        if (partner == 0) return;
        RestackBet(std::min(seat, partner), bet);
        RestackBet(std::max(seat, partner), bet);
    } else if (bet == kDontPass || bet == kDontPassOdds) {
        RestackBet(seat, kDontPass);
        RestackBet(seat, kDontPassOdds);
    } else {
        RestackBet(seat, bet);
    }
}

// The odds bet that belongs to a changed bet, with the seat's automatic option; 0
// when there is none.
int OddsOf(const GameState& g, int seat, int bet, bool& automatic) {
    if (bet < kDontCome4 || bet > kDontPass) return 0;
    if (bet == kPassLine && g.Point != 0) {
        automatic = g.AutoTakeFullOdds(seat) != 0;
        return 44;
    }
    if (bet == kDontPass && g.Point != 0) {
        automatic = g.AutoLayFullOdds(seat) != 0;
        return 47;
    }
    if (IsComeOnNumber(bet)) {
        automatic = g.AutoTakeFullOdds(seat) != 0;
        return bet + 6;
    }
    if (IsDontComeOnNumber(bet)) {
        automatic = g.AutoLayFullOdds(seat) != 0;
        return bet + 6;
    }
    return 0;
}

// The odds bet held within its maximum (left in MaxAllowedAmount), or raised to it where
// the seat takes or lays full odds (`automatic`).
[[gnu::always_inline]] inline void FollowOddsWithin(GameState& g, int seat, int odds,
                                                    bool automatic) {
    if (automatic || std::as_const(g).BetAmount(seat, odds) > g.MaxAllowedAmount)
        SetBetToMaximum(seat, odds);
}

// The odds bet of a bet that has one, followed.
[[gnu::noinline]] void FollowWithOddsBet(GameState& g, int seat, int bet) {
    if (ValidSeat(seat)) {
        bool automatic = false;
        const int odds = OddsOf(g, seat, bet, automatic);
        if (odds != 0) {
            MaxBetAllowed(g, seat, odds);
            FollowOddsWithin(g, seat, odds, automatic);
        }
    }
}

// What placing a bet does last: its odds bet followed (most bets have none, and return at
// once), and the table's click mode cleared.
inline void FollowWithOdds(GameState& g, int seat, int bet) {
    if (HasOddsBet(bet)) FollowWithOddsBet(g, seat, bet);
    g.TableClickMode = 0;
}

// A stored box position as a whole number; a value that is not one gives 0.
int BoxPosition(float v) {
    return std::isfinite(v) && std::fabs(v) < 1e9f ? static_cast<int>(v) : 0;
}

}  // namespace

BetTableSeams& betTableSeams() {
    static BetTableSeams seams;
    return seams;
}

void RestackBet(int seat, int bet) {
    CallHook(hooks().DrawBetChips, seat, bet);
    gs().ArrangeChecksNow = 0;
}

void PlayListedSound(const std::vector<std::string>& files, int choice, bool wait) {
    GameState& g = gs();
    if (files.empty() || choice < 1) return;
    const double listed = Val(files[0]);
    const int count = static_cast<int>(
        std::min<double>(std::max(listed, 0.0), static_cast<double>(files.size() - 1)));
    if (count < 1) return;
    int pick = choice;
    if (pick > count) {
        static std::mt19937 random{std::random_device{}()};
        pick = std::uniform_int_distribution<int>(1, count)(random);
    }
    g.SoundFileName = g.ProgramFolder + files[static_cast<std::size_t>(pick)];
    SoundPort& sound = ports().Sound();
    sound.StopAll();
    if (wait)
        sound.PlaySync(g.SoundFileName);
    else
        sound.PlayAsync(g.SoundFileName);
}

namespace {

// What placing a bet shows outside Hyper-Drive: the sound of the checks, and the checks
// restacked or drawn where they were dropped. Out of line, so that a bet placed under
// Hyper-Drive saves no registers for it.
[[gnu::noinline]] void ShowPlacedBet(GameState& g, int seat, int bet, int x, int y) {
    if (g.AutoBetsRunning == 0 && g.DisableAllSound == 0 && !g.AcceptedChange.IsZero() &&
        g.CheckSound > 0)
        PlayListedSound(g.CheckSoundFiles, g.CheckSound, false);
    if (g.AutoBetsRunning != 0 || g.MainWindow.EnterBetVisible != 0 || g.InputAmount < Money() ||
        g.AcceptedChange != g.InputAmount || bet > 94 || g.SelectedTool > 5 ||
        g.DragBetAmount > Money() || (bet >= kLay4 && bet <= kBuyBets.last())) {
        g.ArrangeChecksNow = -1;
    }
    if (g.AutoArrangeChips != 0 || g.ArrangeChecksNow != 0) {
        RestackAround(seat, bet);
    } else if (g.AcceptedChange > Money()) {
        AddBetChange(seat, bet, x, y);
        if (g.MainWindow.mnuDisplayBetAmounts == 0) {
            CallHook(betTableSeams().DrawCheckAtSpot, g.SelectedTool, x, y);
            CallHook(betTableSeams().DrawAllPlayersBets);
        }
    }
    g.GameChanged = -1;
}

// PlaceBet outside Hyper-Drive, or of a bet with an odds bet to follow.
[[gnu::noinline]] void PlaceBetInFull(GameState& g, int seat, int bet, int x, int y) {
    ChangeBet(seat, bet);
    if (g.HyperDriveActive == 0) ShowPlacedBet(g, seat, bet, x, y);
    FollowWithOdds(g, seat, bet);
}

}  // namespace

void PlaceBet(int seat, int bet, int x, int y) {
    GameState& g = gs();
    if (g.HyperDriveActive == 0 || HasOddsBet(bet)) return PlaceBetInFull(g, seat, bet, x, y);
    // Under Hyper-Drive (which the change leaves as it is) a bet with no odds bet to
    // follow is changed and the click mode cleared, with nothing held across the change.
    ChangeBet(seat, bet);
    gs().TableClickMode = 0;
}

void RemoveBet(int seat, int bet) {
    GameState& g = gs();
    if (!ValidSeat(seat) || bet < 1 || bet > 199) return;
    if (std::as_const(g).BetAmount(seat, bet).IsZero()) return;  // a read leaves the row unmarked
    g.InputAmount = -g.BetAmount(seat, bet);
    PlaceBet(seat, bet, g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet));
}

namespace {

// A come bet moved by taking it down and placing it on the number through the change
// routine, where the whole move does not apply.
[[gnu::noinline]] void MoveBetThroughChanges(GameState& g, int seat, int fromBet, int toBet,
                                             Money amount) {
    g.InputAmount = -amount;
    ChangeBet(seat, fromBet);
    if (!HyperDrive()) RestackBet(seat, fromBet);
    Restore<Flag> moving(g.MovingComeBet, -1);
    g.InputAmount = amount;
    PlaceBet(seat, toBet, g.ChipSpotX(seat, toBet), g.ChipSpotY(seat, toBet));
}

[[gnu::noinline]] void WriteBetMoved(const GameState& g, int seat, int fromBet, int toBet) {
    WriteEventsLogParts("    ", g.PlayerNames(seat), "'s ", g.BetNames(fromBet), " bet moved to ",
                        g.BetNames(toBet));
}

// The Come odds maximum of the last come bet one move of the come bets brought to its
// number (odds 0 for none). Until the next such bet of the same move only the whole
// moves' own stores are made (bet rows, working states and the change's results) and
// events-log lines written, so the same odds bet over the same flat amount has the same
// maximum and multiple; any other work in between (a change through the change routine,
// an odds bet raised, bets taken down) forgets it.
struct KeptComeOdds {
    int odds = 0;
    Money flat, multiple, maximum;
};

// The odds maximum of the bet moved whole, left in MaxAllowedAmount as MaxBetAllowed leaves
// it; the move left the maximum of the number's row, the table's maximum floored to the
// unit, in MaxAllowedAmount.
// The seat (1 to 8) and the number's row (7 to 12 or 19 to 24) lie inside the table.
[[gnu::always_inline]] inline void MovedOddsMaximum(GameState& g, int seat, int fromBet, int toBet,
                                                    KeptComeOdds& kept) {
    const int odds = toBet + 6;
    const Money flat = std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat),
                                                     static_cast<std::size_t>(toBet));
    if (kept.odds == odds && kept.flat == flat) {
        g.OddsMultiple = kept.multiple;
        g.MaxAllowedAmount = kept.maximum;
    } else if (fromBet == kCome && detail::KeptComeOddsMaximum(g, seat, odds)) {
        kept = KeptComeOdds{odds, flat, g.OddsMultiple, g.MaxAllowedAmount};
    } else {
        kept.odds = 0;
        MaxBetAllowedWithin(g, seat, odds, g.MaxAllowedAmount, g.ChipDenomination.v[1]);
    }
}

// MoveBetToNumber with the odds maximum of the move before it in `kept`.
[[gnu::always_inline]] inline void MoveBetToNumberIn(GameState& g, int seat, int fromBet, int toBet,
                                                     KeptComeOdds& kept) {
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    if (!ValidSeat(seat) || !(reads.BetAmount(seat, fromBet) > Money())) return;
    // The move plays no sound, and the bet placed on the number is a moving come bet:
    // both flags are set around the calls that read them (the whole move sets the moving
    // flag itself). The odds maximum reads neither.
    const Money amount = reads.BetAmount(seat, fromBet);
    if (MoveCheckedBetWhole(g, seat, fromBet, toBet)) {
        // Both changes are made; placing the bet goes on as in Hyper-Drive, with the odds
        // bet of the number (taken on a Come bet, laid on a Don't Come bet) followed.
        g.InputAmount = amount;
        MovedOddsMaximum(g, seat, fromBet, toBet, kept);
        const int odds = toBet + 6;
        const auto s = static_cast<std::size_t>(seat);
        if ((fromBet == kCome ? g.AutoTakeFullOdds.v[s] : g.AutoLayFullOdds.v[s]) != 0 ||
            reads.BetAmount.At(s, static_cast<std::size_t>(odds)) > g.MaxAllowedAmount) {
            kept.odds = 0;
            Restore<Flag> silent(g.DisableAllSound, -1);
            Restore<Flag> moving(g.MovingComeBet, -1);
            SetBetToMaximum(seat, odds);
        }
        g.TableClickMode = 0;
    } else {
        kept.odds = 0;
        Restore<Flag> silent(g.DisableAllSound, -1);
        MoveBetThroughChanges(g, seat, fromBet, toBet, amount);
    }
    g.ContractBetAmount(seat, toBet) = amount;
    if (IsComeOnNumber(toBet)) {
        g.ComeBetMoved(seat, kComeBets.Place(toBet)) = amount;
        if (g.AutoDownPlaceBets(seat) != 0) {
            kept.odds = 0;
            Restore<Flag> silent(g.DisableAllSound, -1);
            RemoveBet(seat, toBet + 12);
            RemoveBet(seat, toBet + 18);
        }
    }
    if (g.RecordEvents != 0 && g.RecordBetChanges != 0) {
        // The line changes no setting the odds maximum reads (under Hyper-Drive a full
        // log only switches recording off), so the kept maximum stays.
        Restore<Flag> silent(g.DisableAllSound, -1);
        WriteBetMoved(g, seat, fromBet, toBet);
    }
}

}  // namespace

void MoveBetToNumber(int seat, int fromBet, int toBet) {
    KeptComeOdds none;
    MoveBetToNumberIn(gs(), seat, fromBet, toBet, none);
}

void MoveComeBetsToNumbers(int comeNumber, int dontComeNumber) {
    GameState& g = gs();
    KeptComeOdds kept;
    for (int seat = 1; seat <= 8; ++seat) {
        // The Come bet, then the Don't Come bet: one copy of the move serves both.
#pragma GCC unroll 1
        for (int fromBet = kCome; fromBet <= kDontCome; fromBet += kDontCome - kCome) {
            // Reads leave the rows unmarked; the seat lies inside the table.
            if (std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat),
                                              static_cast<std::size_t>(fromBet)) > Money())
                MoveBetToNumberIn(g, seat, fromBet, fromBet == kCome ? comeNumber : dontComeNumber,
                                  kept);
        }
    }
}

void RecheckPlayerBets(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    Restore<std::int32_t> quiet(g.NotifyFlags, 0);
    for (int bet = 1; bet <= 93; ++bet) {
        if (!(std::as_const(g).BetAmount(seat, bet) > Money()))
            continue;  // reads leave empty rows unmarked
        g.InputAmount = Money();
        ChangeBet(seat, bet);
        if (!HyperDrive() && !g.AcceptedChange.IsZero()) RestackBet(seat, bet);
    }
}

void BuyPlaceBet(int seat, int bet) {
    GameState& g = gs();
    if (!ValidSeat(seat) || bet < 1 || bet > 199) return;
    if (g.BetAmount(seat, bet).IsZero() || IsBuyBet(bet)) return;
    if (IsPlaceBet(bet)) {
        const int state = g.BetWorkingState(seat, bet);
        if (state == 2 || state == -1) g.BetWorkingState(seat, bet + 6) = state;
        const Money amount = g.BetAmount(seat, bet);
        RemoveBet(seat, bet);
        if (Val(g.MainWindow.EnterBetTag) == bet)
            g.MainWindow.EnterBetTag = std::to_string(bet + 6);
        g.InputAmount = amount;
        PlaceBet(seat, bet + 6, g.ChipSpotX(seat, bet + 6), g.ChipSpotY(seat, bet + 6));
        g.GameChanged = -1;
        return;
    }
    ShowBetMessage(kNotifyActions, "You may only buy Place bets.", "Action not allowed", 225,
                   66049);
}

void SetBetToMaximum(int seat, int bet) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    Restore<std::int32_t> quiet(g.NotifyFlags, 0);
    g.InputAmount = -std::as_const(g).BetAmount(seat, bet);
    ChangeBet(seat, bet);
    g.InputAmount = Money::FromWhole(9999999);
    ChangeBet(seat, bet);
    if (!HyperDrive()) RestackBet(seat, bet);
}

void TakeFullOdds(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    const GameState& reads = g;  // reads leave empty rows unmarked
    if (reads.BetAmount(seat, kPassLine) > Money() && g.Point != 0)
        SetBetToMaximum(seat, kPassLineOdds);
    for (int bet = kComeBets.first; bet <= kComeBets.last(); ++bet) {
        if (reads.BetAmount(seat, bet) > Money()) SetBetToMaximum(seat, bet + 6);
    }
}

void LayFullOdds(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    const GameState& reads = g;  // reads leave empty rows unmarked
    if (reads.BetAmount(seat, kDontPass) > Money() && g.Point != 0) {
        if (!HyperDrive()) RestackBet(seat, kDontPass);
        SetBetToMaximum(seat, kDontPassOdds);
    }
    for (int bet = kDontComeBets.first; bet <= kDontComeBets.last(); ++bet) {
        if (reads.BetAmount(seat, bet) > Money()) SetBetToMaximum(seat, bet + 6);
    }
}

void ApplyKeyedInBet() {
    GameState& g = gs();
    g.MsgText.clear();
    const double tag = Val(g.MainWindow.EnterBetTag);
    const int seat = g.SelectedPlayer;
    if (!(tag >= 1 && tag <= 199) || !ValidSeat(seat)) return;
    const int bet = static_cast<int>(tag);
    if ((bet > 93 && bet < 100) || !betTableSeams().KeyInBoxText) return;
    const Money amount = CurrencyConversion(betTableSeams().KeyInBoxText());
    if (amount == g.BetAmount(seat, bet)) return;
    if (bet <= 93)
        ClearForNewAmount(g, static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    g.InputAmount = amount;
    PlaceBet(seat, bet, BoxPosition(g.MainWindow.EnterBetLeft),
             BoxPosition(g.MainWindow.EnterBetTop));
    CallHook(betTableSeams().SetKeyInBoxText, NumberText(g.BetAmount(seat, bet)));
    CallHook(hooks().ShowTable);
}

}  // namespace kv
