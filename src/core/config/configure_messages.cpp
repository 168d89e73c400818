/*
 * Turns a message number into the text to show, in the language the game state currently holds.
 * GetConfigureMessage picks one function per language; the English table lives here, and Italian
 * borrows some of its entries. The lookup takes only the number, so the caller fills MsgText or
 * ConfigurePlayer beforehand and reads MsgTitle afterwards, because titled messages hand back
 * their title there. The small helpers at the end list multiples of the table unit, test for a
 * whole multiple and build Yes/No items.
 */
#include "config/configure_messages.h"

#include <cstdlib>

#include "config/configure_messages_lang.h"
#include "ports/lang_text.h"
#include "ports/language.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {

namespace {

// The numbers 3, 7, 13, 32, 39 and 41 have no case and fall to the empty default. Texts that end
// in a space, such as 8, 19 and 25, are left open for a value to follow, so the space must stay.
std::string EnglishMessage(int number) {
    GameState& g = gs();
    const std::string& inserted = g.MsgText;
    // Stores the title as a side effect and passes the text through. Messages that do not come
    // through here leave the earlier title standing: if 31 is fetched right after 27, MsgTitle
    // still says "Bankroll".
    auto titled = [&g](const char* title, std::string text) {
        g.MsgTitle = title;
        return text;
    };
    switch (number) {
        case 1:
            return "Percentage Dice";
        case 2:
            return "Free Form Dice";
        case 4:
            return "Check values must be greater than zero.";
        case 5:
            return "Checks must be listed in ascending order with the lowest value check in the "
                   "leftmost position.";
        case 6:
            return "All checks must be wholly divisible by the smallest check.";
        case 8:
            return "The minimum bet cannot be less than the smallest check denomination of ";
        case 9:
            return "The minimum bet must be a multiple of the smallest check denomination, such "
                   "as ";
        case 10:
            return "The minimum prop bet cannot be less than the smallest check denomination of ";
        case 11:
            return "The minimum prop bet must be a multiple of the smallest check denomination, "
                   "such as ";
        case 12:
            return "The maximum bet must be greater than or equal to the minimum bet.";
        case 14:
            return "The payoff on " + inserted + " must be positive.";
        case 15:
            return "The payoffs on " + inserted + " must be positive.";
        case 16:
            return "Any loss on the " + inserted + " bet cannot exceed the amount wagered.";
        case 17:
            return "At least one of the " + inserted + " bet payoffs must be positive.";
        case 18:
            return "The max " + g.BetNames(93) + " bet cannot be less than the minimum prop bet.";
        case 19:
            return "Based on the selected payoffs, the maximum " + inserted + " bet is ";
        // Reads on from 19, which names the highest bet the payoffs allow. One CR ends a line and
        // two leave a blank line; the last option stays open after "on " for the payoffs
        // concerned.
        case 20:
            return "This is less than the minimum prop bet and must be adjusted.\r\r"
                   "Please do one or more of the following:\r\r"
                   "-- lower the minimum prop bet\r"
                   "-- raise the maximum prob bet payoff\r"
                   "-- raise the maximum bet, or\r"
                   "-- raise the individual payoff(s) on ";
        case 21:
            return "Work On Come-out Roll";
        case 22:
            return "You've changed the house standard for bets that work on the come-out roll.\r\r"
                   "New players will be initialized to the new house standard when they buy-in, "
                   "but players who are already present will retain their personal settings "
                   "unless you change them on the Auto-play screen (at any time) or here now.\r\r"
                   "Would you like to make any of the present players' settings match the new "
                   "house standard now?";
        // Puts the question of 22 for one player, whose name must already be in MsgText; 27 and 28
        // look the name up themselves.
        case 23:
            return "Would you like to make " + inserted + "'s settings match the house standard?";
        case 26:
            return titled("Missing Players",
                          "You need to add one or more players before you can set bankroll "
                          "parameters.\r\rTo add a player return to the main table and click on "
                          "the Players menu.");
        case 27:
        case 28: {
            // A ConfigurePlayer that is no valid seat falls back to name entry 0, so PlayerNames
            // is not asked for that seat. Both numbers share this lookup and differ in the reason
            // and the options they give.
            const int seat = ValidSeat(g.ConfigurePlayer) ? g.ConfigurePlayer : 0;
            const std::string name = g.PlayerNames(seat);
            if (number == 27) {
                return titled("Bankroll", "You can't uncheck this box because " + name +
                                              " currently has a negative bankroll.\r\r"
                                              "Some options:\r\r"
                                              " -- Win some more money\r"
                                              " -- Withdraw some money from the ATM\r"
                                              " -- Start a new session");
            }
            return titled("Bankroll", "You can't uncheck this box because " + name +
                                          "'s current bets exceed current bankroll.\r\r"
                                          "Some options:\r\r"
                                          " -- Reduce the amount of current bets\r"
                                          " -- Win some more money\r"
                                          " -- Withdraw some money from the ATM\r"
                                          " -- Start a new session");
        }
        case 29:
            return titled("Remove Bets",
                          "There are currently one or more special prop bets which will be "
                          "removed if you continue with this operation.\r\r"
                          "Would you like to continue?");
        case 30:
            return titled(
                "Remove Bets",
                "You can't uncheck special prop bets now because there are currently "
                "one or more wagers on " +
                    inserted +
                    " which is a contract bet and can't be removed it until it resolves.");
        case 24:
            return "The simulated roll rate must be greater than zero.";
        case 25:
            return "The maximum simulated " + inserted + " rate is ";
        case 31:
            return "You're not allowed to change this setting at this time because one or more "
                   "players doesn't have enough bankroll remaining to pay the added up-front vig "
                   "that would be required.\r\r"
                   "This can be remedied by doing one or more of the following:\r\r"
                   " -- Make a withdrawal from the ATM\r"
                   " -- Reduce the amount on current bets\r"
                   " -- Check \"Allow negative bankroll\"";
        case 33:
            return titled(
                "Save Probabilities?",
                "These probabilities have not been saved.\r\rDo you want to save them now?");
        case 34:
            return "untitled";
        case 35:
            return "Open Probability File";
        case 36:
            return "An error has occurred which prevents printing.";
        case 37:
            return titled("Restore Default Denominations",
                          "Do you want to restore all checks to their original Kestrova values?");
        case 38:
            return titled("Restore Default Payoffs",
                          "Do you want to restore all payoffs to their original Kestrova values?");
        // The generator number comes from RngType, while 42 takes its number from MsgText and so
        // can name a generator other than the current one.
        case 40:
            return titled("Random Number Generator",
                          "RNG #" + std::to_string(g.RngType) + " has now been seeded.");
        case 42:
            return titled("Random Number Generator",
                          "Unfortunately, RNG #" + inserted + " is currently unavailable.");
        case 157:
            return "Active";
        case 158:
            return "Inactive";
        default:
            return {};
    }
}

}  // namespace

// Language is read on each call, so a change of language shows from the next message on; texts
// already returned stay as they are.
std::string GetConfigureMessage(int number) {
    switch (gs().Language) {
        case kEnglish:
            return EnglishMessage(number);
        case kSpanish:
            return SpanishConfigureMessage(number);
        case kGerman:
            return GermanConfigureMessage(number);
        case kFrench:
            return FrenchConfigureMessage(number);
        case kTurkish:
            return TurkishConfigureMessage(number);
        case kItalian: {
            // Italian keeps the English texts of these.
            for (const int english : {16, 18, 19, 20, 23, 27, 28}) {
                // Number 16 returns the English text here, while 17 fails all seven comparisons
                // and goes on to the Italian function. 19 and 20 read as a pair and both stay
                // English; 27 and 28 also get their title from the English code.
                if (number == english) return EnglishMessage(number);
            }
            return ItalianConfigureMessage(number);
        }
        default:
            return {};
    }
}

std::string UnitMultipleList() {
    const Money unit = gs().ChipDenomination(1);
    std::string text = PlainNumber(unit);
    // A unit so large that its multiples leave the range lists itself alone.
    try {
        // The whole right side is computed before anything is appended. If doubling works but
        // tripling throws, the text still holds the unit alone, with no half-finished list.
        text += ",  " + PlainNumber(unit * std::int64_t{2}) + ",  " +
                PlainNumber(unit * std::int64_t{3});
    } catch (const RunTimeError&) {
    }
    return text + " ...";
}

// Works on the stored integers, where the common scale cancels out: 0.75 by 0.25 leaves no
// remainder, 0.30 by 0.25 does. An amount of 0 counts as a multiple of a non-zero unit, so a
// caller that needs a positive bet must test for that separately.
bool IsWholeMultiple(Money amount, Money unit) {
    // The remainder by zero is undefined in C++, so this test has to come first.
    if (unit.IsZero()) return false;
    return amount.Raw() % unit.Raw() == 0;
}

// 33 and 34 are LangText numbers for Yes and No and are unrelated to messages 33 and 34 of this
// window.
std::string YesNoItemText(int bet, bool yes) {
    GameState& g = gs();
    return g.BetNames(bet) + " - " + LangText(g.Language, yes ? 33 : 34, {});
}

}  // namespace kv
