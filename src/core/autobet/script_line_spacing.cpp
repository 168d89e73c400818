/*
 * Rewrites a script line into its standard spacing and turns function and variable codes into
 * quoted names for messages. A line goes through three steps in a fixed order: the first spreads
 * operators, brackets and quotes apart with spaces, the second rewrites the words that are
 * numbers, and the third joins what belongs together and trims the end. Each step tracks strings
 * and comments for itself, so operators and numbers inside them are left alone, and the later
 * steps rely on the spacing left by the one before. The name lookups are separate and keep no
 * state.
 */
#include "autobet/script_line_spacing.h"

#include <string_view>
#include <vector>

#include "autobet/auto_bet_vocabulary.h"
#include "runtime/text_convert.h"

namespace kv::autobet {

namespace {

// True for an empty text as well, so a false result also guarantees that back() may be called on
// it.
bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool OneOf(char ch, std::string_view set) { return set.find(ch) != std::string_view::npos; }

// Dollar, semicolon and comma get a space after them but none before. The colon is missing too,
// since SpaceCharacters has a branch of its own for it.
constexpr std::string_view kSpacedBefore = "()=^*/\\+-<>&";
constexpr std::string_view kSpacedAfter = "$:;,()=^*/\\+-<>&";

// Pass 1: spacing by characters.
std::string SpaceCharacters(const std::string& line) {
    std::string out;
    bool inString = false;
    bool inComment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // A space already in the line is copied on the next turn, so adding one as well would
        // double it.
        const bool nextIsSpace = i + 1 < line.size() && line[i + 1] == ' ';
        if (inComment) {
            out += ch;
            continue;
        }
        if (inString) {
            out += ch;
            if (ch == '"') {
                inString = false;
                if (!nextIsSpace) out += ' ';
            }
            continue;
        }
        if (ch == '"') {
            // The space puts the opening quote at the start of a word, which PlainNumbers counts
            // on when it splits the line at spaces.
            if (!IsBlankText(out) && out.back() != ' ') out += ' ';
            out += ch;
            inString = true;
            continue;
        }
        if (ch == '\'') {
            // PlainNumbers knows a comment only by a word that begins with the apostrophe, so
            // x'note has to become x 'note here.
            if (!IsBlankText(out) && out.back() != ' ') out += ' ';
            out += ch;
            inComment = true;
            continue;
        }
        if (ch == ':') {
            if (!out.empty()) {
                const std::size_t last = out.find_last_not_of(' ');
                // Colons in a row shrink to one, with or without spaces between them: a::b and a:
                // :b both give a : b.
                if (last != std::string::npos && out[last] == ':') continue;  // a doubled colon
                if (out.back() != ' ') out += ' ';
            }
            out += ch;
            if (!nextIsSpace) out += ' ';
            continue;
        }
        // While only spaces have been written they are the indentation, which is kept as typed.
        // After the first other character a run of spaces shrinks to one.
        if (!IsBlankText(out)) {
            if (ch == ' ' && out.back() == ' ') continue;
            if (OneOf(ch, kSpacedBefore) && out.back() != ' ') out += ' ';
        }
        out += ch;
        // Splitting off the $ makes the 5 of $5 a word of its own that PlainNumbers can read;
        // JoinTokens puts the two together again.
        if (OneOf(ch, kSpacedAfter) && !nextIsSpace) out += ' ';
    }
    // A string still open at the end of the line is closed, so "abc becomes "abc".
    if (inString) out += '"';
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += ' ';
    return out;
}

// Pass 2: numbers in their plain form.
std::string PlainNumbers(const std::string& line) {
    // Splitting at every single space yields empty words for repeated spaces, so joining with one
    // space after each word restores the runs in strings, comments and the indentation.
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(line.substr(start));
            break;
        }
        words.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    bool inString = false;
    bool inComment = false;
    std::string out;
    for (std::string& word : words) {
        if (!inComment && !inString && !word.empty() && word.front() == '\'') inComment = true;
        if (!inComment) {
            // A word that holds a quote or lies between two quotes is text: in "pay 05 now" the 05
            // stays as typed.
            if (!inString && word.find('"') == std::string::npos && !word.empty()) {
                if (IsNumeric(word)) {
                    word = NumberText(Val(word));
                } else if (word.size() > 1 && word.back() == ',' &&
                           IsNumeric(std::string_view(word).substr(0, word.size() - 1))) {
                    // SpaceCharacters leaves a comma attached to the number before it, so the
                    // digits are converted without the comma and it is put back.
                    word = NumberText(Val(std::string_view(word).substr(0, word.size() - 1))) + ",";
                }
            }
            // Quotes are counted after the word has been handled. A word such as "a" opens and
            // closes a string and leaves the state as it was.
            for (char ch : word)
                if (ch == '"') inString = !inString;
        }
        out += word;
        out += ' ';
    }
    return out;
}

// Decides whether the bracket about to be written keeps the space before it. It does after a
// listed keyword or an operator, as in if (a or x = (a, while Len ( becomes Len(.
bool SpaceBeforeBracketStays(const std::string& out) {
    // out ends with a space.
    static constexpr std::string_view kWords[] = {"do",   "or",   "if",   "and",   "xor",   "wend",
                                                  "else", "then", "when", "while", "elseif"};
    const std::string lower = LowerCase(out);
    for (std::string_view word : kWords) {
        // The keyword has to be all of out or follow a space, so a name that merely ends in the
        // same letters, such as floor with or, does not match.
        const std::string alone = std::string(word) + " ";
        if (lower == alone || EndsWith(lower, " " + alone)) return true;
    }
    return out.size() >= 2 && OneOf(out[out.size() - 2], "=:^*/\\+-<>&");
}

// Pass 3: joining.
std::string JoinTokens(const std::string& line) {
    // Places where a minus is a sign and not a subtraction. The space after it is dropped, so x =
    // - 5 becomes x = -5 while a - 5 keeps its space.
    static constexpr std::string_view kUnaryMinus[] = {"= -", "  -", " (-",  "( -", "^ -",
                                                       "* -", "/ -", "\\ -", "& -"};
    // After these a plus sign changes nothing and is left out: a * + 5 becomes a * 5.
    static constexpr std::string_view kPlusDropped[] = {"< ", "= ",  "> ", "^ ", "* ",
                                                        "/ ", "\\ ", "+ ", "- "};
    std::string out;
    bool inString = false;
    bool inComment = false;
    for (char ch : line) {
        if (inComment) {
            out += ch;
            continue;
        }
        if (inString) {
            out += ch;
            if (ch == '"') inString = false;
            continue;
        }
        if (ch == '"') {
            out += ch;
            inString = true;
            continue;
        }
        if (ch == '\'') {
            out += ch;
            inComment = true;
            continue;
        }
        // Indentation and the first character after it are copied as they are; below this point
        // out holds something other than spaces and back() is valid.
        if (IsBlankText(out)) {
            out += ch;
            continue;
        }
        bool handled = false;
        if (ch == ' ' && out.back() == '-') {
            // The start of a line has no earlier operator for the tails to match, so a minus there
            // is tested against the whole text.
            bool drop = out.size() == 1 || out == "(-" || out == " -";
            for (std::string_view tail : kUnaryMinus) drop = drop || EndsWith(out, tail);
            if (drop) continue;
        }
        if (out.size() > 1) {
            // Two signs in a row become one: a - - 5 turns into a + 5, and a + - 5 into a - 5.
            if (ch == '-' && EndsWith(out, "- ")) {
                out.resize(out.size() - 2);
                out += '+';
                handled = true;
            } else if (ch == '-' && EndsWith(out, "+ ")) {
                out.resize(out.size() - 2);
                out += '-';
                handled = true;
            } else if (ch == '+' && [&] {
                           for (std::string_view tail : kPlusDropped)
                               if (EndsWith(out, tail)) return true;
                           return false;
                       }()) {
                // The plus is not written and the space before it is removed; the space that
                // follows the plus in the line then takes its place.
                out.pop_back();
                handled = true;
            } else if ((EndsWith(out, "$ ") && ch >= '0' && ch <= '9') ||
                       (EndsWith(out, "< ") && ch == '=') || (EndsWith(out, "> ") && ch == '=') ||
                       (EndsWith(out, "= ") && ch == '>') || (EndsWith(out, "< ") && ch == '>') ||
                       (EndsWith(out, "= ") && ch == '<')) {
                // The character overwrites the space, which gives $5, <=, >=, =>, <> and =<.
                out.back() = ch;
                handled = true;
            } else if (EndsWith(out, "> ") && ch == '<') {
                // The reversed form >< is rewritten as <>.
                out.resize(out.size() - 2);
                out += "<>";
                handled = true;
            } else if (ch == '(' && out.back() == ' ') {
                if (!SpaceBeforeBracketStays(out)) out.pop_back();
                out += ch;
                handled = true;
            }
        }
        if (!handled) {
            // Brackets hold no space at their inner edges and separators none before them: ( a , b
            // ) becomes (a, b).
            if (ch == ' ' && out.back() == '(') continue;
            if (OneOf(ch, ")(;,") && out.back() == ' ') out.pop_back();
            out += ch;
        }
        // The test runs after each character outside strings and comments, so the two words are
        // joined as soon as the last letter is written. In both cases n - 3 is the space between
        // them, and the letters keep their case: Go To gives GoTo.
        const std::size_t n = out.size();
        if (n >= 5 && (out[n - 1] == 'o' || out[n - 1] == 'O')) {
            if (LowerCase(std::string_view(out).substr(n - 5, 4)) == "go t")
                out.erase(n - 3, 1);  // "go to" becomes "goto"
        } else if (n >= 6 && (out[n - 1] == 'f' || out[n - 1] == 'F')) {
            if (LowerCase(std::string_view(out).substr(n - 6, 5)) == "end i")
                out.erase(n - 3, 1);  // "end if" becomes "endif"
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

// Numbers have to stand alone as words before PlainNumbers sees them, and joining has to come
// last. For example, x=$5*-2 is spread to x = $ 5 * - 2 and then joined to x = $5 * -2.
void SpaceScriptLine(std::string& Line) { Line = JoinTokens(PlainNumbers(SpaceCharacters(Line))); }

std::string FunctionDisplayName(std::int32_t FunctionCode) {
    struct Name {
        std::int32_t code;
        const char* name;
    };
    // The search does not depend on the order of the entries, and one name may serve two codes, as
    // Die does for 11 and 190.
    static constexpr Name kNames[] = {
        {1, "Lay"},
        {2, "DontCome"},
        {3, "DontComeOdds"},
        {4, "Come"},
        {5, "ComeOdds"},
        {6, "Place"},
        {7, "Buy"},
        {8, "Big"},
        {9, "Hardway"},
        {10, "Hop"},
        {11, "Die"},
        {21, "Checkstack"},
        {22, "Average bankroll"},
        {25, "% of rolls probable"},
        {26, "# of rolls probable"},
        {27, "% of rolls"},
        {28, "# of rolls"},
        {29, "# of rolls since last"},
        {30, "% of rolls probable true"},
        {31, "# of rolls probable true"},
        {32, "# of rolls probable skew"},
        {33, "% of rolls probable skew"},
        {34, "chisquare"},
        {40, "# comeout rolls"},
        {41, "% comeout rolls"},
        {42, "# passes"},
        {43, "% passes"},
        {44, "# misses"},
        {45, "% misses"},
        {46, "# of points"},
        {47, "% of points"},
        {50, "Player"},
        {100, "Sqr"},
        {101, "Int"},
        {102, "Abs"},
        {104, "Asc"},
        {110, "Average Bankroll"},
        {117, "Val"},
        {118, "Len"},
        {125, "Input"},
        {126, "Highest"},
        {127, "Lowest"},
        {128, "Average"},
        {129, "StdDev"},
        {130, "Sum"},
        {131, "Count"},
        {132, "Highest$"},
        {133, "Lowest$"},
        {137, "Pvalue"},
        {139, "Round"},
        {190, "Die"},
        {191, "Odds allowed factor"},
        {203, "Instr"},
        {800, "Checkstack Name"},
        {801, "Left$"},
        {802, "Right$"},
        {803, "RemoveLeft$"},
        {804, "RemoveRight$"},
        {805, "Mid$"},
        {806, "RemoveMid$"},
        {809, "Insert$"},
        {810, "Str$"},
        {811, "Chr$"},
        {812, "Space$"},
        {825, "Input$"},
        {850, "Playername"},
    };
    // The first match is returned, so a second entry with the same code would not be reached.
    for (const Name& entry : kNames)
        if (entry.code == FunctionCode) return std::string("\"") + entry.name + "\"";
    return "";
}

std::string VariableDisplayName(std::int32_t VariableCode,
                                const std::function<std::string(int)>& betName) {
    struct Name {
        std::int32_t code;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {651, "Available bankroll"},
        {670, "Autohandle winning bets"},
        {671, "Autohandle losing bets"},
        {700, "Autotake full odds"},
        {701, "Autolay full odds"},
        {702, "Autodown place bets"},
        {703, "Autopass the dice"},
        {1100, "Comps"},
        {1200, "Simulated hours"},
        {1301, "Bankroll"},
        {1302, "High bankroll"},
        {1303, "Low bankroll"},
        {1500, "# of hands"},
        {1501, "Most rolls in a hand"},
        {1502, "Avg rolls per hand"},
        {1503, "Most comeout rolls in a hand"},
        {1504, "Avg comeout rolls per hand"},
        {1505, "Most passes in a hand"},
        {1506, "Avg passes per hand"},
        {1507, "Most misses in a hand"},
        {1508, "Avg misses per hand"},
        {2600, "# of comeout rolls"},
        {2601, "% of comeout rolls"},
        {2602, "# of passes"},
        {2603, "% of passes"},
        {2604, "# of misses"},
        {2605, "% of misses"},
        {4501, "% of rolls probable"},
        {4502, "# of rolls probable"},
        {4503, "% of rolls"},
        {4504, "# of rolls"},
        {4505, "# of rolls since last"},
        {4506, "% of rolls probable true"},
        {4507, "# of rolls probable true"},
        {4508, "# of rolls probable skew"},
        {4509, "% of rolls probable skew"},
        {4510, "chisquare"},
        {4511, "pvalue"},
        {4512, "degrees of freedom"},
        {4606, "# of points"},
        {4607, "% of points"},
        {5000, "Initializing script"},
        {5001, "Beginning new session"},
        {5002, "Beginning new hand (new shooter)"},
        {5005, "Dice roll file end reached"},
        {5006, "Dice roll file next roll #"},
        {5007, "Dice roll file length"},
        {5200, "Shooter"},
        {5201, "Last shooter"},
        {5203, "Bettor"},
        {5300, "Shooter passes"},
        {5301, "Shooter misses"},
        {5500, "Point"},
        {5501, "Last point"},
        {5510, "Dice total"},
        {5511, "Dice combo"},
        {5512, "Die1"},
        {5513, "Die2"},
        {5603, "Rolls per hour"},
        {5610, "Minimum bet"},
        {5611, "Maximum bet"},
        {5612, "Odds allowed factor4"},
        {5613, "Odds allowed factor5"},
        {5614, "Odds allowed factor6"},
        {5615, "Odds allowed factor8"},
        {5616, "Odds allowed factor9"},
        {5617, "Odds allowed factor10"},
        {5655, "Seed"},
        {5672, "RNG"},
        {5691, "Comp rate"},
        {5693, "Date/Time"},
        {5694, "Date"},
        {5695, "Time"},
        {5697, "Answer"},
        {5698, "Rnd"},
        {5704, "Next roll is a comeout roll"},
        {5705, "Next roll is not a comeout roll"},
        {5706, "Last roll was a comeout roll"},
        {5707, "Last roll was not a comeout roll"},
        {5708, "Seven out"},
    };
    std::string name;
    // An empty betName is allowed and leaves nothing between the quotes; calling it unchecked
    // would throw std::bad_function_call.
    if (VariableCode >= 1 && VariableCode <= 93) {
        name = betName ? betName(VariableCode) : std::string();
    } else if (VariableCode >= 100 && VariableCode <= 199) {
        // The number shown is the distance from the start of the range: 105 gives Checkstack5, and
        // 812 in the next branch gives Checkstackname12.
        name = "Checkstack" + std::to_string(VariableCode - 100);
    } else if (VariableCode >= 800 && VariableCode <= 899) {
        name = "Checkstackname" + std::to_string(VariableCode - 800);
    } else {
        name = "Variable";
        // The scan does not stop at a match, so if a code stood in the table twice the later entry
        // would win.
        for (const Name& entry : kNames)
            if (entry.code == VariableCode) name = entry.name;
    }
    return "\"" + name + "\"";
}

}  // namespace kv::autobet
