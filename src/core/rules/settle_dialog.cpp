/*
 * Builds the contents of the settle window from the game state and turns a button press into a
 * settle routine. One static state object is shared by all steps: the fillers write its title and
 * rows, FillSettleModifiers loads the modifier controls, and ArrangeSettleBetDialog notes the seat
 * and hands over to the installed shower or to the default button. ChooseSettleOption then stores
 * the modifiers, runs the routine and remembers the choice. Filling has to come before arranging,
 * because a finished choice hides rows 2 to 4 again.
 */
#include "rules/settle_dialog.h"

#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/settle_bets.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"

namespace kv {
namespace {

// A function-local static is built on the first call, so a shower can be installed even while
// other static objects are still being set up.
SettleBetDialogShower& Shower() {
    static SettleBetDialogShower shower;
    return shower;
}

SettleBetDialogState& State() {
    static SettleBetDialogState state;
    return state;
}

// The position is the operator code that ChooseSettleOption stores per seat, so reordering these
// would change the meaning of stored operators.
const char* const kOperatorCaptions[4] = {"+", "-", "x", "/"};

// A stored whole code (Money) as an int; a value outside int range gives 0.
int CodeOf(Money code) {
    // The division drops any fraction toward zero. The accepted range is -1000 to 1000, much
    // narrower than int, so a stored 1001 also gives 0.
    const std::int64_t whole = code.Raw() / Money::kScale;
    return whole >= -1000 && whole <= 1000 ? static_cast<int>(whole) : 0;
}

// The number at the start of a box's text as Money; 0 when there is none.
Money NumberAtStart(const std::string& text) {
    // There are two ways to fail: TryFromDouble refuses the number, or a RunTimeError is thrown.
    // Both end as zero, so odd text in a box does not stop a settlement.
    try {
        Money m;
        return Money::TryFromDouble(Val(text), m) ? m : Money();
    } catch (const RunTimeError&) {
        return Money();
    }
}

// Undoes what the fillers and ArrangeSettleBetDialog change for one use. The texts stay, and so
// does row 1's tag. Row 1's amount is shown again because a winner's count row hides it.
void ResetForNextUse(SettleBetDialogState& s) {
    s.rows[1].amountVisible = true;
    for (int i = 2; i <= 4; ++i) {
        s.rows[i].betVisible = false;
        s.rows[i].amountVisible = false;
        s.rows[i].tag.clear();
    }
    for (SettleGridRow& row : s.rows) {
        row.betColour = kSettleBlue;
        row.amountColour = kSettleBlue;
        row.betFontSize = 0;
    }
    // Starts at 1 because button 0 is never switched off here; settleBetDialog enables it once at
    // loading.
    for (int i = 1; i <= 6; ++i) {
        s.handleEnabled[i] = true;
        s.handleVisible[i] = true;
    }
    s.modifiersEnabled = true;
}

}  // namespace

// Window twips become whole pixels before the button's offset and half its size are added. With 15
// twips per pixel, top 3000, height 4500, client height 270, button top 50 and button height 30, y
// is 50 + 200 + 300 - 270 + 15 = 295.
ScreenPoint SettleBetSnapPoint(const FormRect& window, int clientHeight, int buttonLeft,
                               int buttonTop, int buttonWidth, int buttonHeight, int twipsPerPixelX,
                               int twipsPerPixelY) {
    const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    // A zero or negative scale falls back to 15, which also keeps the divisions below from
    // dividing by zero.
    const long long tx = twipsPerPixelX > 0 ? twipsPerPixelX : 15;
    const long long ty = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
    const double x = buttonLeft + static_cast<double>(whole(window.left) / tx) + buttonWidth / 2.0;
    const double y = buttonTop + static_cast<double>(whole(window.top) / ty) +
                     static_cast<double>(whole(window.height) / ty) - clientHeight +
                     buttonHeight / 2.0;
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

std::string DollarText(Money amount) { return "$" + FormatNumberWithCommas(amount); }

namespace {

// Fills grid row i with a caption and "$" + amount and shows it; `last` tags it as
// the last row filled.
void ShowSettleRow(int i, std::string bet, Money amount, bool last,
                   SettleColour colour = kSettleBlue) {
    if (i < 0 || i > 4) return;
    SettleGridRow& row = settleBetDialog().rows[static_cast<std::size_t>(i)];
    row.bet = std::move(bet);
    row.amount = DollarText(amount);
    row.amountColour = colour;
    row.betVisible = true;
    row.amountVisible = true;
    if (last) row.tag = "1";
}

// The payoff rate of row 0 of Payoffs: "7 to 6", or "13 for 6" in the "for" form.
std::string SettleRateText() {
    const GameState& g = gs();
    const Money won = g.Payoffs(WonAmount, 0), stake = g.Payoffs(StakeAmount, 0);
    // The "for" form counts the returned stake as part of the payment, hence the sum: 7 won on 6
    // is "7 to 6" or "13 for 6".
    if (!g.Payoffs(ToForm, 0).IsZero()) return NumberText(won) + " to " + NumberText(stake);
    return NumberText(won + stake) + " for " + NumberText(stake);
}

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Row 0 of a losing or returned bet: the bet and its amount.
void FillBetRow(int seat, int bet) {
    GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    g.MsgText = g.BetNames(bet);
    s.rows[0].bet = GameLangText(41) + ":";
    s.rows[0].amount = DollarText(std::as_const(g).BetAmount(seat, bet));
}

}  // namespace

void FillSettleWinnerRows(int seat, int bet) {
    GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    s.title = g.PlayerNames(seat) + " " + Lower(GameLangText(35));
    s.helpId = 500;
    const Money amount = g.BetAmount(seat, bet);
    g.MsgText = g.BetNames(bet);
    s.rows[0].bet = GameLangText(41) + ":";
    s.rows[0].amount = DollarText(amount);

    int payoffRow = 1;
    // These bets get an extra line saying how far they got, such as "(1 point won)". The opening
    // bracket is added below, the closing one is already in each ending.
    if (bet >= kSharpShooter && bet <= kFire) {
        std::string count;
        if (bet == kSharpShooter)
            count = std::to_string(g.SharpShooterPoints) +
                    (g.SharpShooterPoints == 1 ? " point won)" : " points won)");
        else if (bet == kRideTheLine)
            count = std::to_string(g.RideTheLinePasses) +
                    (g.RideTheLinePasses == 1 ? " pass made)" : " passes made)");
        else
            count = std::to_string(g.FirePointCount) +
                    (g.FirePointCount == 1 ? " point made)" : " points made)");
        // The count takes row 1 and has no amount, so the payoff moves down to row 2.
        SettleGridRow& row = s.rows[1];
        row.bet = "(" + count;
        row.betVisible = true;
        row.betColour = kSettleBlack;
        row.betFontSize = g.BaseFontSize;
        row.amountVisible = false;
        payoffRow = 2;
    }
    const std::string rate = SettleRateText();
    ShowSettleRow(payoffRow, GameLangText(49) + rate + ":", g.PayoffExact, true);
    const bool rounded = g.PayoffRounded != g.PayoffExact;
    // For lay, buy and split bets the branches below write over this row with their own breakdown.
    if (rounded) ShowSettleRow(payoffRow + 1, "Net payoff (rounded): ", g.PayoffRounded, true);
    const std::string net = rounded ? "Net payoff (rounded): " : "Net payoff: ";

    if (IsLayBet(bet) || IsBuyBet(bet)) {
        const Money vig =
            IsLayBet(bet) ? g.LayBetVig(seat, bet) : g.BuyBetVig(seat, kBuyBets.Place(bet));
        const Money rate100 =
            (IsLayBet(bet) ? g.LayVigRate : g.BuyVigRate) * Money::FromWhole(-100);
        // PayoffExact already has the vig taken off, so it is added back to show the gross payoff.
        // With an exact payoff of 19 and a vig of 1, the rows read 20, -1 and net 19.
        s.rows[1].amount = DollarText(g.PayoffExact + vig);
        ShowSettleRow(2, NumberText(rate100) + "% vig:", -vig, false, kSettleDeduction);
        ShowSettleRow(3, net, g.PayoffRounded, true);
    } else if (IsSplitBet(bet)) {
        // "1/2 of bet:" and "Less 1/2 of bet:" for C & E, "1/4" and "3/4" for the Horn,
        // "1/5" and "4/5" for the World.
        const int parts = SplitBetOf(bet).parts;
        const std::string of = "/" + std::to_string(parts) + " of bet:";
        // One part of the bet wins and the others lose. For 20 in 4 parts, part is 5 and rest is
        // 15; an exact payoff of 135 is shown as 150, less 15, net 135.
        const double b = amount.ToDouble();
        const Money part = Money::FromDouble(b / parts);
        const Money rest = Money::FromDouble(b * (parts - 1) / parts);
        s.rows[1].bet = "1" + of;
        s.rows[1].amount = DollarText(part);
        ShowSettleRow(2, "Payoff at " + rate + ":", g.PayoffExact + rest, false);
        ShowSettleRow(3, "Less " + std::to_string(parts - 1) + of, -rest, false, kSettleDeduction);
        ShowSettleRow(4, net, g.PayoffRounded, true);
    }
}

void FillSettleLoserRows(int seat, int bet) {
    GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    const Money amount = std::as_const(g).BetAmount(seat, bet);
    s.title = g.PlayerNames(seat) + " " + GameLangText(48);
    s.helpId = 501;
    FillBetRow(seat, bet);
    const Money won = g.Payoffs(WonAmount, 0), stake = g.Payoffs(StakeAmount, 0);
    // The zero test comes first so that the division is not reached with an empty stake. A
    // positive rate means part of the bet paid even though the seat lost overall.
    const bool pays = !stake.IsZero() && won / stake > 0;
    const std::string rate = SettleRateText() + ":";
    ShowSettleRow(1, (pays ? "Payoff at " : "Loss at ") + rate, g.PayoffExact, false,
                  pays ? kSettleBlue : kSettleDeduction);
    const bool rounded = g.PayoffRounded != g.PayoffExact;
    if (IsLayBet(bet) || IsBuyBet(bet)) {
        const bool lay = IsLayBet(bet);
        const Money vig = lay ? g.LayBetVig(seat, bet) : g.BuyBetVig(seat, kBuyBets.Place(bet));
        const Money rate100 = (lay ? g.LayVigRate : g.BuyVigRate) * Money::FromWhole(-100);
        s.rows[1].amount = DollarText(g.PayoffExact + vig);
        ShowSettleRow(2, NumberText(rate100) + "% vig:", -vig, false, kSettleDeduction);
        ShowSettleRow(3, rounded ? "Net loss (rounded): " : "Net loss: ", g.PayoffRounded, false,
                      kSettleDeduction);
        // PayoffRounded is negative here and includes the vig, which is added back. A bet of 40
        // with a payoff of -21 and a vig of 1 leaves 40 - 21 + 1 = 20.
        ShowSettleRow(4, "Remainder: ", amount + g.PayoffRounded + vig, true);
        // Leaving here keeps the plain remainder below from overwriting the vig rows.
        return;
    }
    // The remainder follows directly on row 2 unless a rounded loss needs that row. A bet of 20
    // with a payoff of -5 leaves 15.
    int next = 2;
    if (rounded) {
        ShowSettleRow(2, "Net loss (rounded): ", g.PayoffRounded, false);
        next = 3;
    }
    ShowSettleRow(next, "Remainder: ", amount + g.PayoffRounded, true);
}

void FillSettleReturnedRows(int seat, int bet) {
    SettleBetDialogState& s = settleBetDialog();
    s.title = gs().PlayerNames(seat);
    FillBetRow(seat, bet);
    s.rows[1].bet = "wasn't working!";
    // The amount of an earlier settlement would otherwise still stand beside this text.
    s.rows[1].amount.clear();
}

SettleBetDialogState& settleBetDialog() {
    SettleBetDialogState& s = State();
    // The first touch builds the whole state. Button 0 is enabled by the fill, since the reset
    // covers only buttons 1 to 6.
    if (!s.loaded) {
        s = SettleBetDialogState{};
        s.handleEnabled.fill(true);
        s.handleVisible.fill(true);
        ResetForNextUse(s);
        s.rows[1].tag = "1";
        LoadSettleBetDialog();
    }
    return s;
}

void LoadSettleBetDialog() {
    // clang-format off
    static const std::pair<const char*, const char*> kCaptions[6] = {
        {"Sa&me Bet", "&Bet"},     {"&Misma Apuesta", "&Apuesta"}, {"&Gleiche Wette", "&Wette"},
        {"&Même Pari", "&Pari"}, {"Sa&me Bet", "&Bet"},          {"St&essa", "&Scommessa"}};
    // clang-format on
    SettleBetDialogState& s = State();
    // Works on State() directly and sets the flag itself: going through settleBetDialog while the
    // flag is still false would call this function again without end.
    s.loaded = true;
    const int language = gs().Language;
    // A language outside 0 to 5 leaves the two captions as they were.
    if (language >= 0 && language <= 5) {
        s.handleCaption[5] = kCaptions[language].first;
        s.handleCaption[6] = kCaptions[language].second;
    }
}

void SetSettleBetDialogShower(SettleBetDialogShower shower) { Shower() = std::move(shower); }

const SettleBetDialogShower& InstalledSettleBetDialogShower() { return Shower(); }

void ArrangeSettleBetDialog(int seat) {
    SettleBetDialogState& s = settleBetDialog();
    // When the bet must come down, only button 0 remains on offer. ResetForNextUse switches the
    // rest back on after the choice.
    if (gs().TakeBetDown != 0) {
        for (int i = 1; i <= 6; ++i) {
            s.handleEnabled[i] = false;
            s.handleVisible[i] = false;
        }
        s.modifiersEnabled = false;
    }
    // Must be set before the window is shown, because SettleDefaultButton and ChooseSettleOption
    // both take the seat from here.
    s.seatTag = seat;
    if (Shower())
        Shower()(seat);
    else
        ChooseSettleOption(SettleDefaultButton());
}

int SettleDefaultButton() {
    const GameState& g = gs();
    const SettleBetDialogState& s = settleBetDialog();
    // Button 1 stands for buttons 1 to 6, which are switched on and off together.
    if (!s.handleEnabled[1]) return 0;
    const int seat = s.seatTag;
    if (seat < 0 || seat > 8) return 0;
    const int choice =
        g.PayoffRounded < Money() ? g.LastLossSettleChoice(seat) : g.LastWinSettleChoice(seat);
    // A remembered choice that is out of range or disabled falls back to button 0.
    if (choice < 0 || choice > 6 || !s.handleEnabled[static_cast<std::size_t>(choice)]) return 0;
    return choice;
}

void ChooseSettleOption(int index) {
    GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    const int seat = s.seatTag;
    // A bad index or seat stores nothing and also skips the reset at the end.
    if (index < 0 || index > 6 || !ValidSeat(seat)) return;
    // Read once before the routine runs, so the choice is remembered under the same outcome even
    // if the routine changes PayoffRounded. A payoff of zero counts as a win.
    const bool loss = g.PayoffRounded < Money();
    const int first = loss ? 7 : 5;
    const int second = first + 1;
    // The controls are stored before the switch because the modified options are told only which
    // slot to use: 5 and 6 after a win, 7 and 8 after a loss.
    g.SettleAmount(seat, first) = NumberAtStart(s.amountText[0]);
    g.SettleAmount(seat, second) = NumberAtStart(s.amountText[1]);
    g.SettleOperator(seat, first) = s.mathOperatorTag;
    g.SettleUnits(seat, first) = Money::FromWhole(s.unitsTag[0]);
    g.SettleUnits(seat, second) = Money::FromWhole(s.unitsTag[1]);
    switch (index) {
        case 0:
            SettleNoBet(seat);
            break;
        case 1:
            SettleSameBet(seat);
            break;
        case 2:
            // Buttons 2 to 4 depend on the outcome. A loss puts the remainder at 2 and moves press
            // one unit and press double down by one; parlay exists only after a win.
            loss ? SettleBetRemainder(seat) : SettlePressOneUnit(seat);
            break;
        case 3:
            loss ? SettlePressOneUnit(seat) : SettlePressDouble(seat);
            break;
        case 4:
            loss ? SettlePressDouble(seat) : SettleParlay(seat);
            break;
        case 5:
            SettleSameBetModified(seat, first);
            break;
        default:
            SettleBetAmount(seat, second);
            break;
    }
    if (loss)
        g.LastLossSettleChoice(seat) = index;
    else
        g.LastWinSettleChoice(seat) = index;
    ResetForNextUse(s);
}

void ClickMathOperator() {
    SettleBetDialogState& s = settleBetDialog();
    s.mathOperatorTag += 1;
    // Also catches values from FillSettleModifiers, which sets the tag one below the stored code
    // and then clicks.
    if (s.mathOperatorTag > 3 || s.mathOperatorTag < 0) s.mathOperatorTag = 0;
    s.mathOperatorCaption = kOperatorCaptions[s.mathOperatorTag];
}

void ClickUnits(int index) {
    if (index != 5 && index != 6) return;
    const GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    int& tag = s.unitsTag[static_cast<std::size_t>(index - 5)];
    tag += 1;
    if (tag > 6 || tag < 0) tag = 0;
    // The second box has no "%" choice, so its cycle goes from 0 straight to 2.
    if (index == 6 && tag == 1) tag = 2;
    std::string caption;
    if (tag == 0) {
        caption = "$";
    } else if (tag == 1) {
        caption = "%";
    } else {
        // A decided bet outside the table's range uses row 0 instead.
        const int bet = g.DecidedBet >= 0 && g.DecidedBet <= 100 ? g.DecidedBet : 0;
        const Money tableUnit = g.ChipDenomination(1);
        Money unit;
        // Scales the bet's minimum unit by the chip's size against the first chip. With a minimum
        // unit of 6, a chip of 25 and a first chip of 5, the caption is "$30 Units". Without a
        // positive first chip the unit stays zero.
        if (tableUnit > Money())
            Money::TryFromDouble(
                (g.Payoffs(MinimumUnit, bet) * g.ChipDenomination(tag - 1)) / tableUnit, unit);
        caption = "$" + NumberText(unit) + " Units";
    }
    s.unitsCaption[static_cast<std::size_t>(index - 5)] = caption;
}

SettleColour ModifyAmountColour(int index) {
    const SettleBetDialogState& s = settleBetDialog();
    if (index != 5 && index != 6) return kSettleBlack;
    if (NumberAtStart(s.amountText[static_cast<std::size_t>(index - 5)]).IsZero())
        return kSettleBlack;
    // Full red for an amount to be subtracted. The operator belongs to the first box only, so box
    // 6 never turns red.
    if (index == 5 && s.mathOperatorTag == 1) return 255;
    return kSettleBlue;
}

void FillSettleModifiers(int seat, int firstOption, int secondOption) {
    const GameState& g = gs();
    SettleBetDialogState& s = settleBetDialog();
    s.amountText[0] = NumberText(g.SettleAmount(seat, firstOption));
    s.amountText[1] = NumberText(g.SettleAmount(seat, secondOption));
    // Setting one less and clicking lets the click produce both tag and caption. A stored 2
    // becomes 1, and the click makes it 2 with "x"; a stored 0 becomes -1 and returns to 0 with
    // "+".
    s.mathOperatorTag = g.SettleOperator(seat, firstOption) - 1;
    ClickMathOperator();
    s.unitsTag[0] = CodeOf(g.SettleUnits(seat, firstOption)) - 1;
    ClickUnits(5);
    // The click's skip applies here too: a stored 1 becomes 0, then 1, and ends as 2.
    s.unitsTag[1] = CodeOf(g.SettleUnits(seat, secondOption)) - 1;
    ClickUnits(6);
}

}  // namespace kv
