/*
 * Finds a seat whose bankroll has passed the limit in either direction and stops the table for it.
 * Under Hyper-Drive the text goes into StopReason, which the stop itself shows; otherwise a
 * message box appears at once. Both ways end by stopping continuous rolling and setting
 * StoppedByPlayer, which makes ToggleAutoRoll come back here instead of rolling.
 */
#include "roll/bankroll_limit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/random_generators.h"
#include "roll/roll_services.h"
#include "runtime/number_format.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr int kShowerChecks = 1000;

std::string ClosingSentence() {
    return "Select \"New\" from the \"Game\" menu to reset the table.";
}

void ChipShower() {
    const auto& draw = rollServices().DrawShowerCheck;
    // Without a drawing hook, no numbers are taken from the effects stream.
    if (!draw) return;
    UniformSource& effects = ProgramGenerators().Streams().Stream(RandomStream::Effects);
    for (int i = 0; i < kShowerChecks; ++i) {
        const double r1 = effects.Next();
        const double r2 = effects.Next();
        const double r3 = effects.Next();
        // Halves round to the even neighbour in the default rounding mode: r1 = 0.5 gives 623.5,
        // so x is 624.
        const auto x = static_cast<int>(std::nearbyint(r1 * 1037 + 105));
        const auto y = static_cast<int>(std::nearbyint(r2 * 343 + 86));
        // r3 = 0.5 gives check 3; a draw of exactly 1 would give 6, so it is cut to 5.
        const int check = std::min(5, static_cast<int>(std::floor(r3 * 5)) + 1);
        draw(x, y, check < 1 ? 1 : check);
    }
}

void Tell(const std::string& text) { ShowMessage(text, "Kestrova", 130, MsgFlags::OK); }

}  // namespace

int FirstSeatBeyondLimit() {
    const GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const Money b = g.Bankroll(seat);
        if (b > kBankrollLimit || b < -kBankrollLimit) return seat;
    }
    return 0;
}

void BankrollLimitReached(int player) {
    GameState& g = gs();
    if (!ValidSeat(player)) return;
    const std::string limit = FormatNumberWithCommas(kBankrollLimit);
    const std::string& name = g.PlayerNames(player);
    // Only the sign is tested here, so a bankroll of zero would take the negative branch.
    if (g.Bankroll(player) > Money()) {
        if (g.HyperDriveActive != 0) {
            g.StopReason = "Stopped by breaking the max bankroll limit of $" + limit + "\r\r" +
                           ClosingSentence();
        } else {
            // StoppedByPlayer is set last, so a repeated call skips the sound and the shower.
            if (g.StoppedByPlayer == 0) {
                if (g.WinSound > 0 && g.DisableAllSound == 0) {
                    g.SoundFileName = g.ProgramFolder + "Chips.win";
                    ports().Sound().StopAll();
                    ports().Sound().PlayLooped(g.SoundFileName);
                }
                ChipShower();
            }
            Tell("Congratulations!\r\r" + name + " broke the max bankroll limit of $" + limit +
                 "\r\r" + ClosingSentence());
            ports().Sound().StopAll();
        }
    } else {
        if (g.HyperDriveActive != 0) {
            g.StopReason = "Stopped by exceeding the negative bankroll limit of -$" + limit +
                           "\r\r" + ClosingSentence();
        } else {
            Tell("Sorry ... \r\r" + name + " has exceeded the negative bankroll limit of -$" +
                 limit + "\r\r" + ClosingSentence());
        }
    }
    // Must follow the branches above: it clears HyperDriveActive, which they test, and shows the
    // StopReason they set.
    StopContinuousRolling();
    g.StoppedByPlayer = player;
}

}  // namespace kv
