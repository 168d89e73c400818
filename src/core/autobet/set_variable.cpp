// Setting a variable from a script: bets and check stacks through the bet rules, a
// seat's Auto-Play options, check-stack names and bankroll, the dice roll file's
// position and the table settings that scripts may change.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/quiet_sets.h"
#include "roll/dice_roll_file.h"
#include "roll/game_seeding.h"
#include "roll/roll_services.h"
#include "rollfiles/roll_file_commands.h"
#include "rules/bet_operations.h"
#include "rules/change_bet.h"
#include "rules/change_bet_checks.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"

namespace kv::autobet {

namespace {

std::int32_t& ErrorCode() { return AutoBetRun().AutoBetErrorCode; }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rest of an Auto-Play handling text after `skip` characters: leading blanks and a
// leading "$" removed.
std::string HandlingRest(const std::string& text, std::size_t skip) {
    std::string rest = skip < text.size() ? text.substr(skip) : std::string();
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size()
                                                                   : rest.find_first_not_of(' '));
    if (rest.starts_with('$')) rest.erase(0, 1);
    return rest;
}

struct HandlingWords {
    std::initializer_list<std::pair<const char*, int>> exact;
    int modifiedOption;  // settle option of the modified same bet
    int amountOption;    // settle option of the bet amount
    int error;
};

const HandlingWords kWinning{{{"manual", 1},
                              {"take bet and winnings", 2},
                              {"same bet/take winnings", 3},
                              {"same bet / take winnings", 3},
                              {"same bet", 3},
                              {"press 1 unit", 4},
                              {"press double", 5},
                              {"parlay", 6}},
                             9,
                             11,
                             860};
const HandlingWords kLosing{{{"manual", 1},
                             {"no bet/take remainder (if any)", 2},
                             {"no bet / take remainder (if any)", 2},
                             {"no bet", 2},
                             {"no bet/take remainder", 2},
                             {"no bet / take remainder", 2},
                             {"same bet", 3},
                             {"bet remainder (if any)", 4},
                             {"bet remainder", 4},
                             {"same bet plus 1 unit", 5},
                             {"double bet", 6}},
                            10,
                            12,
                            861};

// Auto-Play handling of winning (670) or losing (671) bets.
void SetHandling(std::int64_t seat, std::int32_t kind, double value, const HandlingWords& words,
                 Array1<std::int32_t, kSeats>& handling) {
    GameState& g = gs();
    double option = 0;
    if (kind == AutoBetTokenKind::String) {
        const std::string text = Lower(TrimBlanks(ValueToText(kind, value)));
        bool found = false;
        for (const auto& [word, number] : words.exact) {
            if (text == word) {
                option = number;
                found = true;
                break;
            }
        }
        if (!found && text.starts_with("same bet")) {
            option = 7;
            static const std::pair<const char*, int> kOperators[] = {{"same bet +", 0},
                                                                     {"same bet -", 1},
                                                                     {"same bet x", 2},
                                                                     {"same bet *", 2},
                                                                     {"same bet /", 3}};
            int op = -1;
            for (const auto& [prefix, number] : kOperators)
                if (text.starts_with(prefix)) op = number;
            if (op < 0) {
                option = 0;
            } else {
                const std::string rest = HandlingRest(text, 10);
                const auto dollar = rest.find('$');
                const auto percent = rest.find('%');
                g.SettleOperator(seat, words.modifiedOption) = op;
                if (rest.empty() || (dollar != std::string::npos && dollar + 1 == rest.size()))
                    g.SettleUnits(seat, words.modifiedOption) = Money();
                else if (percent != std::string::npos && percent + 1 == rest.size())
                    g.SettleUnits(seat, words.modifiedOption) = Money::FromWhole(1);
                g.SettleAmount(seat, words.modifiedOption) = Money::FromDouble(Val(rest));
            }
            found = true;
        }
        if (!found && text.starts_with("bet")) {
            option = 8;
            g.SettleAmount(seat, words.amountOption) =
                Money::FromDouble(Val(HandlingRest(text, 3)));
            found = true;
        }
        if (!found) option = Val(text);
    } else {
        option = NumericValue(kind, value);
    }
    if (option >= 1 && option <= 8)
        handling(seat) = WholeNumber(option - 1);
    else
        ErrorCode() = words.error;
}

// Places the value on a bet or check stack through the bet rules. `seat` is 1 to 8 and
// `code` 1 to 199 (the callers checked both), so the tables are indexed directly. With
// the roll's shortcuts on, a request that is a whole count of ten-thousandths is taken
// without rounding it.
[[gnu::always_inline]] inline void SetBetByRules(GameState& g, std::int64_t seat, std::int32_t code,
                                                 double amount, bool replace) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 199 &&
                  decltype(g.ChipSpotX)::dim1() > 99 && decltype(g.ChipSpotY)::dim1() > 99);
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(code);
    // Under Hyper-Drive (which the change leaves as it is) a bet with no odds bet to follow
    // is changed and the click mode cleared, as PlaceBet does, without the checks made here.
    const bool quiet = code <= 93 && g.HyperDriveActive != 0 && !HasOddsBet(code);
    std::int64_t raw = 0;
    if (quiet && replace && RollFastPathsOn() && WholeTenThousandths(amount, raw)) {
        ReplaceCheckedBet(static_cast<int>(seat), code, Money::FromRaw(raw));
        g.TableClickMode = 0;
        return;
    }
    if (replace) ClearForNewAmount(g, s, k);
    g.InputAmount = RollFastPathsOn() && WholeTenThousandths(amount, raw)
                        ? Money::FromRaw(raw)
                        : Money::FromDouble(amount);
    if (quiet) {
        ChangeCheckedBet(static_cast<int>(seat), code);
        g.TableClickMode = 0;
        return;
    }
    const bool bet = code <= 99;
    PlaceBet(static_cast<int>(seat), code, bet ? g.ChipSpotX.At(s, k) : 0,
             bet ? g.ChipSpotY.At(s, k) : 0);
}

// The same, a check stack set under Hyper-Drive written directly. `seat` is 1 to 8 (the
// callers checked it with SeatMaySet) and `code` 1 to 199.
[[gnu::always_inline]] inline void SetBet(std::int64_t seat, std::int32_t code, double amount,
                                          bool replace) {
    GameState& g = gs();
    if (code >= 100 && replace && g.HyperDriveActive != 0 && RollFastPathsOn() &&
        SetCheckStackQuietly(g, seat, code, amount))
        return;
    SetBetByRules(g, seat, code, amount, replace);
}

// Whether the running script may set a variable of `seat` (named by a qualifier's player
// word); when not, the error code says why.
[[gnu::always_inline]] inline bool SeatMaySet(std::int64_t seat) {
    const GameState& g = gs();
    if (seat < 0 || seat > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    // A seat word that names nobody (no shooter, no selected player) is no seat.
    if (seat == 0 || g.PlayerNames(seat).empty()) {
        ErrorCode() = RunError::NoPlayer;
        return false;
    }
    if (seat != g.AutoBettor && g.AllowAct4Others(g.AutoBettor) == 0) {
        ErrorCode() = RunError::NotForOthers;
        return false;
    }
    return true;
}

// The value as a number for bets and bankrolls into `out`: false when a text that cannot
// be read stops the setting.
[[gnu::always_inline]] inline bool StrictNumber(std::int32_t Kind, double Value, double& out) {
    if (Kind == AutoBetTokenKind::Number) {
        out = Value;
        return true;
    }
    out = NumericValue(Kind, Value);
    return Kind == AutoBetTokenKind::Number || ErrorCode() == 0;
}

// The value's text into `target`: a text of the program's or the run's own is copied
// straight into it.
[[gnu::always_inline]] inline void SetText(std::string& target, std::int32_t Kind, double Value) {
    if (Kind == AutoBetTokenKind::String && Value >= 1) {
        const auto& strings = detail::CompileState().AutoBetStrings;
        const std::int32_t index = WholeNumber(Value);
        if (static_cast<std::size_t>(index) < strings.size()) {
            // A name set to what it holds (a script setting it on every roll) is left as it is.
            const std::string& text = strings[static_cast<std::size_t>(index)].Text;
            if (target != text) target.assign(text);
            return;
        }
    }
    target = ValueToText(Kind, Value);
}

// `seatToken` gives the token after the variable, its player word.
template <typename SeatToken>
void SetVariable(double Code, std::int32_t Kind, double Value, bool Replace, std::int32_t& Position,
                 SeatToken&& seatToken) {
    GameState& g = gs();
    const std::int32_t qualifiers = SetVariableQualifierCount(Code);
    const std::int32_t seatWord = qualifiers > 0 ? WholeNumber(seatToken()) : 0;
    Position += qualifiers;
    const std::int32_t variable = WholeNumber(Code);
    std::int64_t seat = 0;
    if (qualifiers > 0) {
        seat = PlayerSeat(seatWord);
        if (!SeatMaySet(seat)) return;
    }
    const auto number = [&]() { return NumericValue(Kind, Value); };
    const auto strictNumber = [&](double& out) { return StrictNumber(Kind, Value, out); };
    if (variable >= 1 && variable <= 199) {
        double amount = 0;
        if (!strictNumber(amount)) return;
        SetBet(seat, variable, amount, Replace);
        return;
    }
    if (variable >= 800 && variable <= 899)
        return SetText(g.CheckStackNames(seat, variable - 800), Kind, Value);
    switch (variable) {
        case 670:
            SetHandling(seat, Kind, Value, kWinning, g.HandleWinningBets);
            return;
        case 671:
            SetHandling(seat, Kind, Value, kLosing, g.HandleLosingBets);
            return;
        case 700:
        case 701:
        case 702:
        case 703: {
            const Flag on = number() != 0 ? -1 : 0;
            if (variable == 700) {
                g.AutoTakeFullOdds(seat) = on;
                if (on) TakeFullOdds(static_cast<int>(seat));
            } else if (variable == 701) {
                g.AutoLayFullOdds(seat) = on;
                if (on) LayFullOdds(static_cast<int>(seat));
            } else if (variable == 702) {
                g.AutoDownPlaceBets(seat) = on;
                if (!on) return;
                for (int i = 0; i < 6; ++i)
                    if (g.BetAmount(seat, kComeBets.At(i)) > Money())
                        RemoveBet(static_cast<int>(seat), kPlaceBets.At(i));
                if (g.BetAmount(seat, kPassLine) > Money() && g.Point > 0)
                    RemoveBet(static_cast<int>(seat), g.Point + 27 - g.Point / 7);
            } else {
                g.AutoPassDice(seat) = on;
            }
            return;
        }
        case 1300:
        case 1301: {
            if (g.SessionRolls() > 0) {
                ErrorCode() = 870;
                return;
            }
            double amount = 0;
            if (!strictNumber(amount)) return;
            const Money before = g.Bankroll(seat);
            SetPlayerBankroll(static_cast<int>(seat), Money::FromDouble(amount));
            g.LastRollBankroll(seat) = before;
            return;
        }
        case 5006: {
            if (g.DiceRollFileName.empty()) {
                if (g.HyperDriveActive != -1 && g.ShowAutoBetSteps != 0) ErrorCode() = 1003;
                return;
            }
            std::int64_t roll = WholeNumber(number());
            if (roll < 1) roll = 1;
            // The rolls of the open file, those recorded but not yet written included.
            const std::int64_t length = DiceRollFileLength();
            if (roll > length) roll = length + 1;
            if (roll > INT32_MAX) Raise(ErrorNumber::Overflow);
            g.RollFileNextRoll = static_cast<std::int32_t>(roll);
            g.RollFileAnchor = static_cast<std::int32_t>(roll);
            if (g.DiceRollFilesFormOpen != 0) UpdateDiceRollFilesView();
            return;
        }
        case 5603: {
            const double v = number();
            if (v >= 0.0001 && v <= 36'000'000)
                g.RollsPerHour = Money::FromDouble(v);
            else
                ErrorCode() = 900;
            return;
        }
        case 5612:
        case 5613:
        case 5614:
        case 5615:
        case 5616:
        case 5617: {
            const double v = number();
            if (!(v >= 0 && v <= 9999)) {
                ErrorCode() = 914;
                return;
            }
            Money& factor = (variable == 5612 || variable == 5617)   ? g.OddsAllowed410
                            : (variable == 5613 || variable == 5616) ? g.OddsAllowed59
                                                                     : g.OddsAllowed68;
            factor = Money::FromDouble(v);
            return;
        }
        case 5655: {
            const double v = number();
            g.InputAmount = Money::FromDouble(v);
            if (g.InputAmount < Money::FromWhole(1)) {
                ErrorCode() = 905;
                return;
            }
            SeedGameGenerators(-1);
            if (g.InputAmount.IsZero()) ErrorCode() = 905;
            return;
        }
        case 5672: {
            const std::int32_t result = SelectGameGenerator(WholeNumber(number()));
            ErrorCode() = result == 0 ? 0 : result == -1 ? 910 : 911;
            return;
        }
        case 5691: {
            const double v = number();
            if (v < 0)
                ErrorCode() = 912;
            else
                g.CompRate = Money::FromDouble(v * 100);
            return;
        }
        default:
            return;
    }
}

}  // namespace

std::int32_t SetVariableQualifierCount(double code) {
    if (code <= 93) return 4;
    if (code <= 999) return 1;
    if (code <= 1999) return 2;
    if (code <= 2999) return 3;
    return 0;
}

namespace {

template <typename Set>
void GuardedSet(Set&& set) {
    try {
        set();
    } catch (const std::exception& e) {
        RecordError(e, "Auto-bet TakeActionSetVar");
        AutoBetRun().AutoBetErrorCode = RunError::Unexpected;
    }
}

}  // namespace

void TakeActionSetVar(double Code, std::int32_t Kind, double Value, bool Replace,
                      std::int32_t& Position) {
    GuardedSet([&] {
        SetVariable(Code, Kind, Value, Replace, Position,
                    [&Position] { return StatementToken(Position + 1).Value; });
    });
}

void TakeActionSetVarWithSeat(double Code, std::int32_t Kind, double Value, double SeatWord) {
    std::int32_t position = 1;
    GuardedSet(
        [&] { SetVariable(Code, Kind, Value, true, position, [SeatWord] { return SeatWord; }); });
}

namespace {

[[gnu::noinline]] void SetSeatBetGuarded(std::int32_t Seat, std::int32_t Code, std::int32_t Kind,
                                         double Value) {
    GuardedSet([&] {
        double amount = 0;
        if (!SeatMaySet(Seat) || !StrictNumber(Kind, Value, amount)) return;
        if (Code < 1 || Code > 199) Raise(ErrorNumber::SubscriptOutOfRange);
        SetBet(Seat, Code, amount, true);
    });
}

// A bet set anew under Hyper-Drive to a whole number of ten-thousandths, by a seat that may
// set it, with no odds bet to follow: what SetSeatBetGuarded does then, in a short frame.
[[gnu::noinline]] void ReplaceBetGuarded(std::int32_t Seat, std::int32_t Code, Money request) {
    GuardedSet([&] {
        ReplaceCheckedBet(Seat, Code, request);
        gs().TableClickMode = 0;
    });
}

}  // namespace

void TakeActionSetSeatBet(std::int32_t Seat, std::int32_t Code, std::int32_t Kind, double Value) {
    // A number put on a check stack under Hyper-Drive by a seat that may set it needs no
    // frame of its own: nothing on that way calls out or fails.
    GameState& g = gs();
    if (Code >= 100 && Code <= 199 && Kind == AutoBetTokenKind::Number &&
        SetCheckStackAtOnce(g, Seat, Code, Value))
        return;
    std::int64_t raw = 0;
    if (Code >= 1 && Code <= 93 && Kind == AutoBetTokenKind::Number && g.HyperDriveActive != 0 &&
        !HasOddsBet(Code) && RollFastPathsOn() && SeatPlainlyMaySet(g, Seat) &&
        WholeTenThousandths(Value, raw))
        return ReplaceBetGuarded(Seat, Code, Money::FromRaw(raw));
    SetSeatBetGuarded(Seat, Code, Kind, Value);
}

}  // namespace kv::autobet
