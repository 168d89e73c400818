/*
 * Turns hovering and clicking on the table into bets, seat and tool choices, drags and rolls. A
 * hover passes the map code through NormaliseSpot and keeps the result in the mouse state; a later
 * press acts on that kept spot, while its own coordinates serve for the bet's layout point and the
 * start of a drag. LayoutMouseDown lets pending stops and a keyed-in bet go first, then rolls the
 * dice or hands over to LeftClick, which sorts the spot by its range. The helpers pass their input
 * on through the shared game state, such as SelectedPlayer, SelectedTool and InputAmount.
 */
#include "table/table_mouse.h"

#include <cmath>
#include <string>
#include <utility>

#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_effects.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rules/bet_operations.h"
#include "rules/settle_dialog.h"
#include "rules/working_bets.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/show_message.h"
#include "table/seat_commands.h"
#include "table/spot_codes.h"
#include "table/table_commands.h"
#include "table/table_view.h"

namespace kv {

namespace {

// A seat or row out of range counts as no bet, so a row read from a rail stack needs no test
// before it is passed in.
Money Amount(int seat, int row) {
    if (seat < 0 || seat > 8 || row < 0 || row >= kBetRows) return Money();
    return std::as_const(gs()).BetAmount(seat, row);
}

bool IsBetSpot(int spot) { return (spot >= 1 && spot <= 93) || (spot >= 101 && spot <= 104); }

void ComposeTable() { CallHook(hooks().ShowTable); }

// Tools 0 to 5 are worth one check of that denomination. Tools 7 to 10 are worth the whole stack
// in rail slots 1 to 4, so tool 8 gives the amount in slot 2. Other tools give zero.
Money ToolAmount(int seat, int tool) {
    const GameState& g = gs();
    if (tool >= 0 && tool <= 5) return g.ChipDenomination(tool);
    if (tool >= 7 && tool <= 10) return Amount(seat, g.RailStacks(seat, tool - 6));
    return Money();
}

void NoBettorMessage() {
    GameState& g = gs();
    if (g.PlayerCount > 0) {
        g.MsgText = "If you'd like to make a bet, please select a player.";
        g.MsgTitle = "Bettor Not Selected";
    } else {
        g.MsgText =
            "If you'd like to make a bet, please click an\nopen position on the rail to add a "
            "player.";
        g.MsgTitle = "No Players Present";
    }
    g.MsgHelpId = 130;
    g.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
    ShowMessage(1);
}

void BetClick(TableMouseState& mouse, int shift, double x, double y) {
    GameState& g = gs();
    const int p = g.SelectedPlayer;
    int spot = mouse.SpotUnderMouse;
    if (!ValidSeat(p)) {
        NoBettorMessage();
        return;
    }
    // The tag is stored before the hook runs. If the entry box is open afterwards, the click ends
    // here and no check is placed.
    g.MainWindow.EnterBetTag = std::to_string(SpotRow(p, spot));
    CallHook(rollServices().PositionBetEntryBox);
    if (g.MainWindow.EnterBetVisible != 0) return;
    const PixelPoint l = PixelToLayout(x, y);
    // Seats up to 4 bet at layout x up to 688, seats from 5 at x from 559, so the strip between
    // 559 and 688 serves both groups. A click beyond a seat's reach is dropped without a message.
    if ((p <= 4 && l.x > 688) || (p >= 5 && l.x < 559)) return;

    // Modifiers held together count as none: Shift with Ctrl arrives as 3, gives 0 here and places
    // a plain bet.
    const int alone = (shift == kShiftKey || shift == kCtrlKey || shift == kAltKey) ? shift : 0;
    if (alone == kShiftKey || alone == kAltKey) spot = TakeDownSpot(p, spot);
    const int tool = g.SelectedTool;
    if (tool == kSpotBuyTool) {
        BuyPlaceBet(p, SpotRow(p, spot));
        ComposeTable();
        return;
    }
    if (tool == kSpotCallOffTool || tool == kSpotCallOnTool) {
        CallBetOnOff(p, SpotRow(p, spot), tool);
        ComposeTable();
        return;
    }
    // Ctrl is remapped only after the tool branches, unlike Shift and Alt, so with Ctrl held the
    // buy and call tools act on the spot just as it was hovered.
    if (alone == kCtrlKey) spot = TakeDownSpot(p, spot);
    const int row = SpotRow(p, spot);
    // A negative InputAmount takes money down: Shift and Alt ask for the whole bet, Ctrl for one
    // tool's worth. Alt also notes the amount in DragBetAmount, which is cleared again below if
    // the bet did not change.
    switch (alone) {
        case kShiftKey:
            g.InputAmount = -Amount(p, row);
            break;
        case kAltKey:
            g.InputAmount = -Amount(p, row);
            g.DragBetAmount = Amount(p, row);
            break;
        case kCtrlKey:
            g.InputAmount = -ToolAmount(p, tool);
            break;
        default:
            g.InputAmount = ToolAmount(p, tool);
            break;
    }
    PlaceBet(p, row, l.x, l.y);
    ComposeTable();
    // An Alt-click whose take-down changed nothing carries nothing.
    if (alone == kAltKey && g.DragBetAmount == Amount(p, row)) g.DragBetAmount = Money();
}

void SeatClick(int spot) {
    GameState& g = gs();
    const int before = g.SelectedPlayer;
    // Spot 3008 splits into seat 3 and part 8, which selects tool 8 and so the check stack in rail
    // slot 2.
    const int seat = spot / 1000;
    const int k = spot % 1000;
    if (!ValidSeat(seat)) return;
    g.SelectedPlayer = seat;
    if (g.PlayerNames(seat).empty()) {
        g.SelectedTool = 3;
        ComposeTable();
        CallHook(rollServices().EnableTableTimers, true);
        // The seat was selected before it had a player; if nobody sits down, the earlier selection
        // comes back. The tool then follows it: 1 with a player selected, 0 without.
        if (SeatNewPlayer(seat) == 0) g.SelectedPlayer = before;
        g.SelectedTool = g.SelectedPlayer != 0 ? 1 : 0;
        ComposeTable();
        return;
    }
    // Parts above 10 do not select a seat that is already taken, so the change made above is
    // undone.
    if (k > 10) {
        g.SelectedPlayer = before;
        return;
    }
    if (k >= 1 && k <= 10) g.SelectedTool = k;
    if (k >= 7 && k <= 10) {
        g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(seat, k - 6));
    } else {
        // A tag above 99 names a check stack, and stacks belong to a seat. The tag keeps its row
        // if the new seat has it in slots 1 to 3, and otherwise moves to the row in that seat's
        // slot 4.
        const int row = std::atoi(g.MainWindow.EnterBetTag.c_str());
        if (row > 99)
            g.MainWindow.EnterBetTag =
                std::to_string(g.RailStacks(seat, RailSlotHolding(seat, row)));
    }
    if (g.SelectedTool == 0) g.SelectedTool = 1;
    ComposeTable();
}

void ModeClick(int spot) {
    GameState& g = gs();
    const int mode = g.TableClickMode;
    const int p = g.SelectedPlayer;
    // The mode is cleared before anything else, so it lasts for one click even when that click
    // lands on an unsuitable spot and returns early.
    g.TableClickMode = 0;
    switch (mode) {
        case 1:
            CallBetOnOff(p, SpotRow(p, spot), kSpotCallOnTool);
            break;
        case 2:
            CallBetOnOff(p, SpotRow(p, spot), kSpotCallOffTool);
            break;
        case 3:
            if (spot >= 201) return;
            BuyPlaceBet(p, SpotRow(p, spot));
            break;
        case 4:
            if (!IsBetSpot(spot)) return;
            // As with Delete held: empty odds stand for the bet beneath (a Don't Come bet on
            // a number is reached only through its odds area).
            RemoveBet(p, SpotRow(p, TakeDownSpot(p, spot)));
            break;
        default:
            // Modes above 10 carry the seat to move: mode 13 with a click on spot 5000 asks for
            // seat 3 to move to seat 5.
            if (mode > 10 && spot >= 1000) MovePlayer(mode - 10, spot / 1000);
            break;
    }
    ComposeTable();
}

void LeftClick(TableMouseState& mouse, int shift, double x, double y) {
    GameState& g = gs();
    const int spot = mouse.SpotUnderMouse;
    if (g.TableClickMode > 0) {
        ModeClick(spot);
        return;
    }
    if (spot == kSpotCentreSwitch) {
        DisplayNextPropBets();
    } else if (spot == kSpotStickperson) {
        if (StickPersonSpeaks()) {
            ports().Sound().StopAll();
            g.SoundFileName = g.StickCallFiles(1);
            if (!g.SoundFileName.empty()) ports().Sound().PlayAsync(g.SoundFileName);
        }
    } else if (spot == kSpotTableBorder) {
        // Remembers where the drag began; DropTableDrag in table_view.cpp later moves the origin
        // by the distance from this point.
        g.TableDragX = PixelRound(x);
        g.TableDragY = PixelRound(y);
    } else if (spot >= kSpotBuyTool && spot <= kSpotCallOnTool) {
        if (g.SelectedPlayer != 0) {
            g.SelectedTool = spot;
            ComposeTable();
        }
    } else if (IsBetSpot(spot)) {
        BetClick(mouse, shift, x, y);
    } else if (spot >= 1000) {
        SeatClick(spot);
    }
}

}  // namespace

std::int32_t NormaliseSpot(std::int64_t code) {
    const GameState& g = gs();
    const int p = ValidSeat(g.SelectedPlayer) ? g.SelectedPlayer : 0;
    // White and codes that do not fit a positive int are turned away before the cast below.
    if (code == 0xFFFFFF || code < 0 || code > 0x7FFFFFFF) return 0;
    int spot = static_cast<int>(code);
    // Only when both the odds and the bet beneath are empty does 13 become 7, and so on up to 18
    // and 12. With either one standing, the spot stays the odds.
    if (spot >= 13 && spot <= 18 && Amount(p, spot) == Money() && Amount(p, spot - 6) == Money()) {
        return spot - 6;
    }
    if (spot == 46 && Amount(p, 46) > Money() && g.Point > 0) return 47;
    if (spot >= 31 && spot <= 36 && Amount(p, spot + 6) > Money()) return spot + 6;
    // For selected seat 3, code 3012 becomes 102, the second rail stack. With nobody selected p is
    // 0, which no code from 1000 up can match.
    if (spot >= 1000 && spot / 1000 == p && spot % 1000 >= 11 && spot % 1000 <= 14) {
        return 100 + spot % 1000 - 10;
    }
    return spot;
}

int TakeDownSpot(int seat, int spot) {
    // Undoes the step from 46 to 47 in NormaliseSpot, which looks at the bet and the point but not
    // at whether odds are there.
    if (spot == 47 && Amount(seat, 47) == Money()) return 46;
    if (spot >= 13 && spot <= 18 && Amount(seat, spot) == Money()) return spot - 6;
    return spot;
}

int SpotRow(int seat, int spot) {
    if (spot >= 101 && spot <= 104 && ValidSeat(seat)) return gs().RailStacks(seat, spot - 100);
    return spot;
}

int RailSlotHolding(int seat, int row) {
    if (seat < 0 || seat > 8) return 4;
    for (int slot = 1; slot <= 3; ++slot) {
        if (gs().RailStacks(seat, slot) == row) return slot;
    }
    return 4;
}

void LayoutMouseMove(TableMouseState& mouse, double x, double y, std::int64_t code) {
    GameState& g = gs();
    if (g.HyperDriveActive != 0) return;
    try {
        if (g.AutoRollActive != 0) g.AutoRollTimeStamp = ports().Clock().Milliseconds();
        mouse.SpotUnderMouse = NormaliseSpot(code);
        // Moving to another spot drops the tip of the old one; movement within the same spot
        // leaves it alone.
        if (Money::FromDouble(mouse.SpotUnderMouse) != mouse.TipSpot) {
            mouse.TipSpot = Money();
            mouse.tipHidden = true;
        }
        if (g.MainWindow.EnterBetVisible != 0) return;
        const double puckReach = 21 * g.TableScaleX;
        // The puck positions are compared as pixels, while the dice positions are layout units and
        // are converted in onDie. Both tests need the scale of the view now shown.
        auto near = [&](int px, int py) { return std::hypot(x - px, y - py) <= puckReach; };
        auto onDie = [&](double lx, double ly) {
            const double half = g.DieSize / 2.0;
            const double left = PixelRound(LayoutX(lx, ly) - half);
            const double top = PixelRound(LayoutY(lx, ly) - half);
            return x > left && x < left + g.DieSize && y > top && y < top + g.DieSize;
        };
        const int spot = mouse.SpotUnderMouse;
        // Pucks and dice are tested before the spot they lie on. A puck changes just the help
        // topic, so a click still reaches the bet beneath it; a die also clears the spot.
        if (near(g.Puck1X, g.Puck1Y) || near(g.Puck2X, g.Puck2Y)) {
            mouse.helpTopic = 95;
        } else if (g.Die1X > 0 && (onDie(g.Die1X, g.Die1Y) || onDie(g.Die2X, g.Die2Y))) {
            mouse.helpTopic = 205;
            mouse.SpotUnderMouse = 0;
        } else if (spot >= 1000 && spot <= 8999) {
            mouse.helpTopic = 996;
        } else if (spot > 8999) {
        } else if (spot >= 101 && spot <= 104) {
            mouse.helpTopic = 996;
        } else if (spot >= 0) {
            mouse.helpTopic = spot;
        }
    } catch (const std::exception& e) {
        RecordError(e, "LayoutMouseMove");
    }
}

void LayoutMouseDown(TableMouseState& mouse, int button, int shift, double x, double y) {
    GameState& g = gs();
    try {
        // The order matters: a bankroll stop, then Hyper-Drive, then running auto bets each use up
        // the press, so no bet or roll can start while one of them is pending.
        if (g.StoppedByPlayer != 0) {
            BankrollLimitReached(g.StoppedByPlayer);
            return;
        }
        if (g.HyperDriveActive != 0) {
            AskStopHyperDrive();
            return;
        }
        if (g.AutoBetsRunning != 0) {
            AskStopAutoBet();
            return;
        }
        if (g.MainWindow.EnterBetVisible != 0) {
            ApplyKeyedInBet();
            // A message text left by the keyed-in bet ends the press here, so the same click does
            // not also bet or roll.
            if (!g.MsgText.empty()) return;
        }
        if (button == kRightButton) {
            // Cancelling a click mode does not use up the right button: the press goes on to the
            // roll or the auto-roll question.
            if (g.TableClickMode > 0) {
                g.TableClickMode = 0;
                ComposeTable();
            }
            if (g.AutoRollActive != 0) {
                ShowMessage(
                    "Do you want to stop Auto-Rolling?", "Auto-Roll Active", 540,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
                if (g.MsgResult == static_cast<int>(MsgAnswer::Yes)) ToggleAutoRoll();
            } else if (g.RollInProgress == 0) {
                RollDice();
            }
            return;
        }
        // Any button other than the right one is handled as a left click.
        LeftClick(mouse, shift, x, y);
    } catch (const std::exception& e) {
        RecordError(e, "LayoutMouseDown");
    }
}

}  // namespace kv
