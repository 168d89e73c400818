/*
 * Switches the optional bet groups of the table on and off, sets the bar number and restores the
 * standard check values. SwitchOptionalBet is the way in for the four groups; it hands the special
 * props to SwitchSpecialProps, and both go through TakeDownAfterAsking before a setting that is on
 * gets cleared. Settings are stored as -1 for on and 0 for off, and the table is drawn once the
 * new value is in place. Answers to questions come back through g.MsgResult in the shared game
 * state.
 */
#include "config/table_rules.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "config/configure_messages.h"
#include "ports/message_port.h"
#include "rules/bet_groups.h"
#include "rules/bet_operations.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

// The bets of each switch, in the order they are taken down at a seat.
std::vector<int> BetsOf(OptionalBet kind) {
    switch (kind) {
        case OptionalBet::Big68:
            return {50, 51};
        case OptionalBet::Midway:
            return {kMidway};
        case OptionalBet::Fire:
            return {kFire};
        case OptionalBet::SpecialProps:
            return {84, 86, 85, 87, 88, kSevenPointSeven, 91, 92};
    }
    // Reached only by a value outside the enumeration. The empty list makes AnySeatHas false, so
    // nothing is asked or taken down.
    return {};
}

// Gives a reference into the game state, so an assignment through it changes the live setting.
Flag& SettingOf(OptionalBet kind) {
    GameState& g = gs();
    switch (kind) {
        case OptionalBet::Big68:
            return g.UseBig68;
        case OptionalBet::Midway:
            return g.UseMidwayBet;
        case OptionalBet::Fire:
            return g.UseFireBet;
        case OptionalBet::SpecialProps:
            break;
    }
    return g.UseSpecialPropBets;
}

// The name put into MsgText before message 29 (its wording uses none of them).
std::string RemovalName(OptionalBet kind) {
    GameState& g = gs();
    switch (kind) {
        case OptionalBet::Big68:
            return g.BetNames(50) + "/8";
        case OptionalBet::Midway:
            return g.BetNames(kMidway);
        case OptionalBet::Fire:
            return g.BetNames(kFire);
        case OptionalBet::SpecialProps:
            break;
    }
    return "All Small, All Tall, Make All, Four Rolls No 7, 7 Point 7, Point 7, Sharpshooter, or "
           "Ride The Line";
}

// Stops at the first bet above zero at seats 1 to 8. The const view makes the loop read through
// the const form of BetAmount.
bool AnySeatHas(const std::vector<int>& bets) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : bets) {
            if (std::as_const(gs()).BetAmount(seat, bet) > Money()) return true;
        }
    }
    return false;
}

// Asks message 29 when a seat has a bet of the kind; on Yes takes them all down. False
// when the user declines.
bool TakeDownAfterAsking(OptionalBet kind) {
    GameState& g = gs();
    const std::vector<int> bets = BetsOf(kind);
    if (!AnySeatHas(bets)) return true;
    g.MsgText = RemovalName(kind);
    const std::string text = GetConfigureMessage(29);
    ShowMessage(text, g.MsgTitle, 130, MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion);
    // Any answer but Yes counts as declining, and no bet has been touched by then.
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return false;
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : bets) RemoveBet(seat, bet);
    }
    return true;
}

bool SwitchSpecialProps(bool on) {
    GameState& g = gs();
    if (!on && g.UseSpecialPropBets != 0) {
        // With a point set, a 7 Point 7 bet at one seat is enough to block switching off: the
        // message offers only OK, and true keeps the box ticked. With Point at 0 the same bet is
        // taken down with the others.
        if (g.Point > 0 && AnySeatHas({kSevenPointSeven})) {
            g.MsgText = g.BetNames(kSevenPointSeven);
            const std::string text = GetConfigureMessage(30);
            ShowMessage(text, g.MsgTitle, 130, MsgFlags::OK);
            return true;
        }
        if (!TakeDownAfterAsking(OptionalBet::SpecialProps)) return true;
        // Also reached when no seat had a special bet, because TakeDownAfterAsking gives true then
        // without asking.
        g.SmallTallRolled = 0;
    }
    g.UseSpecialPropBets = on ? -1 : 0;
    // Layouts above 2 fall back to 1 whichever way the switch went; 1 and 2 stay.
    if (g.PropBetsLayout > 2) g.PropBetsLayout = 1;
    CallHook(hooks().DrawTable);
    return on;
}

}  // namespace

bool SwitchOptionalBet(OptionalBet kind, bool on) {
    if (kind == OptionalBet::SpecialProps) return SwitchSpecialProps(on);
    GameState& g = gs();
    Flag& setting = SettingOf(kind);
    // Returns before the setting is written, so a declined question leaves both the bets and the
    // setting as they were.
    if (!on && setting != 0 && !TakeDownAfterAsking(kind)) return true;
    setting = on ? -1 : 0;
    if (kind != OptionalBet::Fire) {
        CallHook(hooks().SetSpot90Positions);
        // Midway chips already on the table are drawn at their new spots, so this has to follow
        // the hook that sets those spots.
        if (kind == OptionalBet::Big68 && g.UseMidwayBet != 0) {
            for (int seat = 1; seat <= 8; ++seat) {
                if (std::as_const(g).BetAmount(seat, kMidway) > Money())
                    CallHook(hooks().DrawBetChips, seat, kMidway);
            }
        }
    }
    CallHook(hooks().DrawTable);
    return on;
}

void SetBarNumber(int bar) {
    // Any number but 2 is stored as 12.
    gs().BarNumber = bar == 2 ? 2 : 12;
    CallHook(hooks().DrawTable);
}

bool RestoreDefaultDenominations() {
    GameState& g = gs();
    const std::string text = GetConfigureMessage(37);
    ShowMessage(text, g.MsgTitle, 0,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return false;
    SetCheckDenominations();
    return true;
}

}  // namespace kv
