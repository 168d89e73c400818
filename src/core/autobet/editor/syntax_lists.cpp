/*
 * Builds the phrase rows of the five lists and turns a chosen row into the text it inserts.
 * SyntaxListRows picks a row function, which fills a RowBuilder and hands over the finished
 * vector; nothing is cached, so a call builds its list anew. IsChoosableRow, ChosenPhrase and
 * InsertionText then judge a row by its list and its wording: leading hyphens, leading blanks, a
 * "<" or the exact name of a skeleton. The wording of the tables is therefore part of the logic,
 * trailing blanks included.
 */
#include "autobet/editor/syntax_lists.h"

#include <initializer_list>

#include "state/game_state.h"

namespace kv::editor {
namespace {

// Marks a separator in the row tables below.
constexpr std::string_view kSep = "---";

// Collects the rows of one list in display order. The separator is fixed at construction from the
// list's kind, so the tables can write the short marker and still get a run of hyphens of the
// right length. The adding methods return the builder itself, which lets a table be written as one
// chain.
class RowBuilder {
public:
    explicit RowBuilder(SyntaxList list) : separator_(SyntaxSeparator(list)) {}

    // Copies the rows in the order given. A row equal to the marker is replaced by the full
    // separator; other rows are kept character for character.
    RowBuilder& Add(std::initializer_list<std::string_view> rows) {
        for (std::string_view row : rows)
            rows_.emplace_back(row == kSep ? separator_ : std::string(row));
        return *this;
    }
    RowBuilder& Separator() {
        rows_.push_back(separator_);
        return *this;
    }
    // "Lay bets ", "Inside Lay bets ", "Outside Lay bets ", "Lay4 " ... "Lay10 ",
    // "Lay( ) ": the numbered rows skip 7.
    RowBuilder& BetGroup(const std::string& word) {
        rows_.push_back(word + " bets ");
        rows_.push_back("Inside " + word + " bets ");
        rows_.push_back("Outside " + word + " bets ");
        // For "Lay" this gives Lay4, Lay5, Lay6, Lay8, Lay9 and Lay10. With the three rows before
        // the loop, the "( )" row and the closing separator, a group takes 11 rows.
        for (int n = 4; n <= 10; ++n)
            if (n != 7) rows_.push_back(word + std::to_string(n) + " ");
        rows_.push_back(word + "( ) ");
        // The group closes itself with a separator, so whatever is added next must not begin with
        // one, or two would stand together.
        return Separator();
    }
    RowBuilder& Row(std::string row) {
        rows_.push_back(std::move(row));
        return *this;
    }
    // Moves the rows out, so the builder is finished with after this call.
    std::vector<std::string> Take() { return std::move(rows_); }

private:
    std::string separator_;
    std::vector<std::string> rows_;
};

// The rows "If/Then/EndIf" and "If/Then/Else/EndIf" must stay spelled exactly as InsertionText
// compares them, without a trailing blank. Otherwise the row's own text would be inserted instead
// of the statement skeleton.
std::vector<std::string> LogicRows() {
    return RowBuilder(SyntaxList::kLogic)
        .Add({"If ", "Then ", "Else ", "ElseIf ", "EndIf ", "If/Then/EndIf", "If/Then/Else/EndIf",
              kSep, "And ", "Or ", "Xor ", "Not ", kSep, "Do ", "Loop ", "ExitDo ", "GoTo ",
              "GoSub ", "Return "})
        .Take();
}

// The one list that is not a fixed table: some of its rows are generated in loops, and some take
// their wording from the game state's bet names. The pieces are added from top to bottom, so the
// order of the statements is the order on the screen.
std::vector<std::string> VariablesRows() {
    const GameState& g = gs();
    RowBuilder b(SyntaxList::kVariables);
    b.Add({"Initializing script ",
           "Beginning new session ",
           "Beginning new hand ",
           "New shooter",
           kSep,
           "Dice total ",
           "Dice combo ",
           "Die1 ",
           "Die2 ",
           "Die( ) ",
           "Next roll is a comeout roll ",
           "Next roll is NOT a comeout roll ",
           "Last roll was a comeout roll ",
           "Last roll was NOT a comeout roll ",
           "Rolls per hour ",
           "# of rolls ",
           "# of rolls since last",
           "# of rolls probable ",
           "% of rolls ",
           "% of rolls probable ",
           "Chisquare ",
           "Pvalue ",
           kSep,
           "Point ",
           "Last Point ",
           "A point is established ",
           "A point is NOT established ",
           "A point is established on X ",
           "A point is NOT established on X ",
           "A point is decided ",
           "A point is decided FOR X ",
           "A point is decided AGAINST X ",
           "A point is decided FOR or AGAINST X ",
           "Shooter passes ",
           "Shooter misses ",
           "Seven out ",
           "# of seven outs ",
           kSep,
           "# of hands ",
           "# of hands completed ",
           "Most rolls in a hand ",
           "Avg rolls per hand ",
           "Most comeout rolls in a hand ",
           "Avg comeout rolls per hand ",
           "Most passes in a hand ",
           "Avg passes per hand ",
           "Most misses in a hand ",
           "Avg misses per hand ",
           "# of comeout rolls ",
           "# of passes ",
           "# of misses ",
           "# of points ",
           "% of comeout rolls ",
           "% of passes ",
           "% of misses ",
           "% of points ",
           kSep,
           "Bankroll ",
           "High bankroll ",
           "Low bankroll ",
           "Average bankroll( ) ",
           "Available bankroll ",
           "Beginning bankroll ",
           kSep,
           "Rnd ",
           "Date$ ",
           "Time$ ",
           "Timer ",
           "Simulated hours ",
           "Answer ",
           "Comps ",
           "Comp rate ",
           "RNG ",
           "Seed ",
           "Minimum bet ",
           "Maximum bet ",
           "Odds allowed factorX ",
           "Odds allowed factor( ) ",
           "Bar ",
           kSep,
           "AutoHandle Winning Bets ",
           "AutoHandle Losing Bets ",
           "AutoTake Full Odds ",
           "AutoLay Full Odds ",
           "AutoDown Place Bets ",
           "AutoPass the Dice ",
           kSep,
           "Dice roll file next roll # ",
           "Dice roll file length ",
           "Dice roll file end reached ",
           kSep,
           "CheckStackX ",
           "CheckStack( ) ",
           "CSX ",
           "CS( ) ",
           "CheckStackNameX ",
           "CheckStackName( ) ",
           "CSNX ",
           "CSN( ) ",
           kSep,
           "Bets ",
           kSep});
    // The table above already ends with a separator and each group adds its own, so the groups
    // follow one another with a single separator between them.
    for (const char* word : {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"})
        b.BetGroup(word);
    b.Add({"PassLine ", "PassLineOdds ", "Come ", "DontPass ", "DontPassOdds ", "DontCome ",
           "Field ", kSep, "Big bets ", "Big6 ", "Big8 ", "Big( ) ", kSep, "Hardway bets "});
    // Steps by two, since the rows wanted are Hard4, Hard6, Hard8 and Hard10.
    for (int n = 4; n <= 10; n += 2) b.Row("Hard" + std::to_string(n) + " ");
    b.Add({"Hard( ) ", kSep});
    // Two, Three, Seven, Eleven, Twelve, Craps by their bet names.
    for (int bet = 56; bet <= 61; ++bet) b.Row(g.BetNames(bet) + " ");
    b.Add({"CandE ", "Horn ", "World ", "Over7 ", "Under7 ", "AllSmall", "AllTall", "MakeAll",
           "4RollsNo7", "Point7", "7Point7", "Midway ", "Sharpshooter ", "RideTheLine ", "Fire ",
           kSep, "Hop bets "});
    // "Hop 13" gives "Hop13".
    for (int bet = 67; bet <= 83; ++bet) {
        const std::string& name = g.BetNames(bet);
        // Keeps the last two characters of the name. The length test is needed because size() - 2
        // would wrap around for a shorter name and substr would throw; such a name is used whole.
        b.Row("Hop" + (name.size() >= 2 ? name.substr(name.size() - 2) : name));
    }
    b.Row("Hop( ) ");
    return b.Take();
}

// Rows with leading blanks are group headings, which IsChoosableRow refuses. "<def>" is shown in
// the list but cut off by ChosenPhrase. Some texts occur in more than one group, such as "total
// <def> " under Hands, Points and Rolls, so a row's text alone does not tell which group it came
// from.
std::vector<std::string> ModifiersRows() {
    return RowBuilder(SyntaxList::kModifiers)
        .Add({"playerX ",
              "player( ) ",
              "player name( ) ",
              "autobettor <def> ",
              "bettor ",
              "shooter ",
              "last shooter ",
              "original shooter ",
              kSep,
              "current hand ",
              "last hand ",
              "current session <def> ",
              "last session ",
              "all sessions ",
              kSep,
              "        Bets",
              kSep,
              "current # ",
              "current $ <def> ",
              "prior roll # ",
              "prior roll $ ",
              "total # ",
              "total $ ",
              "high $ ",
              "low $ ",
              "avg $ ",
              "last $ ",
              "# rolls since last ",
              "last roll # ",
              "last roll $ <def> ",
              "avg # / hr ",
              "avg $ / hr ",
              "expected value ",
              kSep,
              "wagers <def> ",
              "wins ",
              "losses ",
              "net ",
              "net % ",
              kSep,
              "resolves ",
              "working ",
              "called on ",
              "called off ",
              "vig ",
              kSep,
              "        Hands",
              kSep,
              "2 thru 12 ",
              "total <def> ",
              "naturals ",
              "points ",
              kSep,
              "        Points",
              kSep,
              "established <def> ",
              "passed ",
              "missed ",
              kSep,
              "4,5,6,8,9,10 ",
              "total <def> ",
              kSep,
              "        Rolls",
              kSep,
              "11 basic numbers <def> ",
              "21 combinations ",
              "36 combinations ",
              "Die1 faces ",
              "Die2 faces ",
              kSep,
              "2 thru 12 ",
              "1.1 thru 6.6 ",
              "DieX faceX ",
              "total <def> "})
        .Take();
}

// A single separator divides the list: the names below it carry a "$", those above it do not.
// Input and Highest, for instance, stand in both halves and differ in that sign.
std::vector<std::string> FunctionsRows() {
    return RowBuilder(SyntaxList::kFunctions)
        .Add({"Highest( ) ",
              "Lowest( ) ",
              "Average( ) ",
              "Sum( ) ",
              "Count( ) ",
              "StdDev( ) ",
              "Round(#,#,#) ",
              "Pvalue(#,#) ",
              "Abs(#) ",
              "Int(#) ",
              "Sqr(#) ",
              "Asc(s) ",
              "Val(s) ",
              "Len(s) ",
              "Instr(#,ss,sf) ",
              "Input( ) ",
              kSep,
              "Highest$( ) ",
              "Lowest$( ) ",
              "Input$( ) ",
              "Chr$(#) ",
              "Str$(#) ",
              "Space$(#) ",
              "Left$(s,#) ",
              "Right$(s,#) ",
              "Mid$(s,#s,#c) ",
              "Insert$(ss,#,si) ",
              "RemoveLeft$(s,#) ",
              "RemoveRight$(s,#) ",
              "RemoveMid$(s,#s,#c) "})
        .Take();
}

// Letters such as X and Y and the quoted file names are plain text here. InsertionText does not
// fill them in, so they arrive in the script as written for the user to replace.
std::vector<std::string> ActionRows() {
    return RowBuilder(SyntaxList::kAction)
        .Add({"Bet X on Y ",
              "Add X to Y ",
              "Subtract X from Y ",
              "Multiply by X on Y ",
              "Divide by X on Y ",
              "Name CheckStackX as Y",
              "Clear X ",
              "Remove X ",
              "Take down X ",
              "Swap X,Y ",
              "Round up to the nearest X on Y ",
              "Round down to the nearest X on Y ",
              "Round to the nearest X on Y ",
              "Buy the Place bet on X ",
              "Call OFF X ",
              "Call ON X ",
              "Remove ON/OFF button from X ",
              kSep,
              "Yes/No question X ",
              "Show message X ",
              "Stop AutoRolling/HyperDrive ",
              "Pass the dice ",
              "Play sound \"filename.wav\" ",
              "Show steps ",
              kSep,
              "Activate probability file \"filename.prb\" ",
              "Deactivate probability file ",
              kSep,
              "Playback dice roll file \"filename.rol\" from roll # X ",
              "Deactivate dice roll file ",
              kSep,
              "ATM withdraw X ",
              "ATM deposit X ",
              kSep,
              "Select RNG X ",
              "Seed RNG ",
              "Seed RNG with X ",
              kSep,
              "Open/clear file for output \"filename.txt\" ",
              "Open/append file for output \"filename.txt\" ",
              "Output to file X ",
              kSep,
              "Start new session ",
              "Start new session(preserve checkstacks) ",
              "Start new session(preserve dice roll file) ",
              "Start new session(preserve checkstacks, dice roll file) "})
        .Take();
}

}  // namespace

// Each run must begin with at least three hyphens, because that is how IsChoosableRow recognises a
// separator. Logic and Functions leave the switch and share the length of 47 at the end.
std::string SyntaxSeparator(SyntaxList list) {
    switch (list) {
        case SyntaxList::kVariables:
        case SyntaxList::kAction:
            return std::string(61, '-');
        case SyntaxList::kModifiers:
            return std::string(46, '-');
        case SyntaxList::kLogic:
        case SyntaxList::kFunctions:
            break;
    }
    return std::string(47, '-');
}

std::vector<std::string> SyntaxListRows(SyntaxList list) {
    switch (list) {
        case SyntaxList::kLogic:
            return LogicRows();
        case SyntaxList::kVariables:
            return VariablesRows();
        case SyntaxList::kModifiers:
            return ModifiersRows();
        case SyntaxList::kFunctions:
            return FunctionsRows();
        case SyntaxList::kAction:
            return ActionRows();
    }
    // Reached only by a value that is none of the five lists; the result is then an empty list.
    return {};
}

bool IsChoosableRow(SyntaxList list, std::string_view row) {
    // substr(0, 3) of a shorter row yields what there is and does not throw, so an empty row
    // passes both tests and counts as choosable.
    if (row.substr(0, 3) == "---") return false;
    // Leading blanks matter in the Modifiers list alone; in another list such a row could be
    // chosen.
    return !(list == SyntaxList::kModifiers && row.substr(0, 3) == "   ");
}

std::string ChosenPhrase(SyntaxList list, std::string_view row) {
    if (list == SyntaxList::kModifiers) {
        // The cut falls at the "<" itself, so the blank before it stays and everything after it
        // goes: "total <def> " becomes "total " with one trailing blank. A row without the mark
        // falls through and is returned whole.
        const std::size_t mark = row.find('<');
        if (mark != std::string_view::npos) return std::string(row.substr(0, mark));
    }
    return std::string(row);
}

std::string InsertionText(std::string_view phrase) {
    // Ends every part with CR LF, the last one too, so that text behind the insertion starts on a
    // line of its own.
    auto lines = [](std::initializer_list<std::string_view> parts) {
        std::string text;
        for (std::string_view part : parts) {
            text += part;
            text += "\r\n";
        }
        return text;
    };
    // The comparison is exact. The result is "If", a blank line, "Then", a blank line and "EndIf",
    // where each blank line holds one space: 23 characters with the line ends.
    if (phrase == "If/Then/EndIf") return lines({"If", " ", "Then", " ", "EndIf"});
    if (phrase == "If/Then/Else/EndIf")
        return lines({"If", " ", "Then", " ", "Else", " ", "EndIf"});
    return std::string(phrase);
}

}  // namespace kv::editor
