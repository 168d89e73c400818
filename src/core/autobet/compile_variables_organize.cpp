// Variable organisation pass: every variable reference becomes one group written in the
// order variable, player, period, wager qualifier, statistic qualifier, with the
// modifiers its class takes and their defaults.
#include <cmath>
#include <optional>

#include "autobet/compile_pass.h"
#include "autobet/script_line_spacing.h"

namespace kv::autobet {

namespace {

using K = std::int32_t;
namespace Kind = AutoBetTokenKind;

// Without a full stop, so that a detail can be appended after line breaks; kE2 is the closed
// sentence.
const char* const kE1 = "Ambiguous variable references";
const char* const kE2 = "Ambiguous variable references.";

// Infinity equals its own truncation, so it has to be excluded separately.
bool IsWhole(double v) { return std::isfinite(v) && v == std::trunc(v); }
// Both ends are included and fractions pass, so 2.5 lies in 2 to 12. Callers that need a whole
// number must also ask IsWhole.
bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }
bool IsBet(const AutoBetToken& t) { return t.Kind == Kind::Variable && InRange(t.Value, 1, 93); }

// The modifier class of a variable or function token that stands for a variable; -1 for a
// function that joins no group.
int ClassOf(const AutoBetToken& t) {
    // The class tells Write what follows the variable: 0 nothing, 1 a player, 2 player and period,
    // 3 also a statistic qualifier, 4 also a wager qualifier before the statistic. Variable 150 is
    // class 1, 1501 class 2, 2005 class 3. Class 4 is what remains, 1 to 93 and 3000 to 4999.
    const double v = t.Value;
    if (t.Kind == Kind::Variable) {
        if (v >= 5000) return 0;
        if (v < 1 || InRange(v, 94, 999)) return 1;
        if (v < 2000 && v >= 1000) return 2;
        if (v < 3000 && v >= 2000) return 3;
        return 4;
    }
    if (InRange(v, 1, 20) || InRange(v, 25, 34) || v == 46 || v == 47) return 4;
    if (InRange(v, 40, 45)) return 3;
    if (v == 21 || v == 22 || v == 800) return 1;
    // The whole codes from 1 to 49 that get this far are 23, 24, 35 to 39, 48 and 49; they take no
    // modifiers.
    if (v < 50) return 0;
    return -1;
}

// One variable reference while it is being collected. Its parts may come in any order, each at
// most once, and Write puts them into the fixed order. The parts are copies, so they stay valid
// when the token list moves.
struct Group {
    std::vector<AutoBetToken> variable;  // the V token, or F with its bracketed argument
    int cls = 0;
    std::vector<AutoBetToken> player;  // the P token, or F50 with its bracketed argument
    std::optional<AutoBetToken> period, wager, stat;
    // Where the qualifier stands in the token list, so that CheckClass can change it there too. If
    // RollsSinceLast made the qualifier, this is the place of the 4505 token.
    std::optional<std::int64_t> statPosition;
    // A bare number beside a variable. For some variables CheckClass turns it into the statistic
    // qualifier; for others it is an error.
    std::optional<double> number;
    std::optional<std::int64_t> start;
    std::int64_t variablePosition = 0;

    bool HasVariable() const { return !variable.empty(); }
    bool HasPlayer() const { return !player.empty(); }
    bool Open() const { return start.has_value(); }
    // Keeps the first position, because Write replaces tokens from there on.
    void Join(std::int64_t at) {
        if (!start) start = at;
    }
};

// Organises the token list in place, innermost brackets first and the top level last. By the time
// a function is reached, its argument is already in final form and can be moved as one block.
// Insertions shift every later index, so each caller must add the returned growth to the positions
// it holds.
class Organizer {
public:
    explicit Organizer(CompileJob& job) : job_(job), tokens_(job.state.CompileTokens) {
        // For player 0 the selected player stands in as the seat given to references that name no
        // player.
        seat_ = job.Player == 0 ? job.context.SelectedPlayer : job.Player;
    }

    void Run() {
        std::vector<std::int64_t> openers;
        // Skips the seat marker and the first separator. The upper bound is read anew each time
        // because the list grows during the loop.
        for (std::int64_t i = 2; i <= UBound(tokens_); ++i) {
            const AutoBetToken& t = tokens_[static_cast<std::size_t>(i)];
            if (IsSeparator(t.Kind)) {
                statement_ = {SeparatorLine(t.Kind), WholeValue(t.Value)};
            } else if (t.Kind == LogicCode::OpenBracket && t.Value == 0) {
                openers.push_back(i);
            } else if (t.Kind == LogicCode::CloseBracket && t.Value == 0 && !openers.empty()) {
                // A closing bracket belongs to the latest opener, so an inner pair is finished
                // before the pair around it. From here on t must not be read, since OrganizeRange
                // may insert tokens and move the list.
                const std::int64_t open = openers.back();
                openers.pop_back();
                std::int64_t close = i;
                OrganizeRange(open + 1, close - 1, &close);
                tokens_[static_cast<std::size_t>(open)].Value = 1;
                tokens_[static_cast<std::size_t>(close)].Value = 1;
                // Goes on after the bracket's new place. If it stood at 8 and two defaults were
                // inserted, close is 10 and the loop continues at 11.
                i = close;
            }
        }
        // The bracket round left this at the last statement, while the top-level round starts
        // again from the first and updates it as it goes.
        statement_ = {1, 0};
        std::int64_t end = UBound(tokens_);
        OrganizeRange(2, end, nullptr);
    }

private:
    // Marks the text from the start of the current statement to the next separator after at, so
    // statement_ must be up to date when this is called.
    [[noreturn]] void Fail(std::string message, std::int64_t at) {
        const SeparatorPlace end = NextSeparator(tokens_, at);
        FailPass(job_, std::move(message), statement_.line, statement_.col, end.line, end.col);
    }

    // Expects the index of the opening bracket. If another token stands there, the depth is still
    // 0 and that one token is taken as the whole argument. A bracket that is never closed raises
    // an error.
    std::int64_t MatchingClose(std::int64_t open) {
        int depth = 0;
        for (std::int64_t i = open; i <= UBound(tokens_); ++i) {
            const K kind = tokens_[static_cast<std::size_t>(i)].Kind;
            if (kind == LogicCode::OpenBracket) ++depth;
            if (kind == LogicCode::CloseBracket && --depth == 0) return i;
            if (depth == 0) return i;
        }
        Raise(ErrorNumber::SubscriptOutOfRange);
    }

    std::vector<AutoBetToken> Span(std::int64_t from, std::int64_t to) {
        return {tokens_.begin() + from, tokens_.begin() + to + 1};
    }

    // Organises tokens first..last; *closeAt (when given) is the range's closing bracket
    // and moves up with every insertion.
    void OrganizeRange(std::int64_t first, std::int64_t last, std::int64_t* closeAt) {
        // Collects neighbouring parts into g until a token of another kind, such as an operator or
        // separator, ends the reference. A second part of the same sort is an error.
        Group g;
        int depth = 0;
        for (std::int64_t p = first; p <= last; ++p) {
            // A copy, because Resolve may insert tokens and a reference into the list would then
            // be invalid.
            const AutoBetToken t = At(tokens_, p);
            if (t.Kind == LogicCode::OpenBracket) {
                ++depth;
                continue;
            }
            if (t.Kind == LogicCode::CloseBracket) {
                --depth;
                continue;
            }
            // Bracketed content was organised when Run met its closing bracket, so it must not
            // join a group here.
            if (depth > 0) continue;
            switch (t.Kind) {
                case Kind::Variable:
                    // Has to come before the duplicate check: it may take up this token, or clear
                    // the variable held so far so that this one can take its place.
                    if (RollsSinceLast(g, t, p)) continue;
                    if (g.HasVariable()) Fail(kE1, p);
                    g.variable = {t};
                    g.cls = ClassOf(t);
                    g.variablePosition = p;
                    g.Join(p);
                    continue;
                case Kind::Player:
                    if (g.HasPlayer()) Fail("Ambiguous player references", p);
                    g.player = {t};
                    g.Join(p);
                    continue;
                case Kind::Period:
                    if (g.period) Fail("Ambiguous hand references", p);
                    g.period = t;
                    g.Join(p);
                    continue;
                case Kind::WagerQualifier:
                    if (g.wager) Fail("Ambiguous variable modifiers", p);
                    g.wager = t;
                    g.Join(p);
                    continue;
                case Kind::StatQualifier:
                    if (g.stat) Fail(kE1, p);
                    g.stat = t;
                    g.statPosition = p;
                    g.Join(p);
                    continue;
                case Kind::Number:
                    if (g.number) Fail(kE1, p);
                    g.number = t.Value;
                    g.Join(p);
                    continue;
                case Kind::Function: {
                    if (RollsSinceLast(g, t, p)) continue;
                    const double code = t.Value;
                    // Functions below 50 and function 800 stand for a variable, and function 50
                    // stands for a player. Any other function joins no group.
                    const bool joinsAsVariable = code < 50 || code == 800;
                    if (!joinsAsVariable && code != 50) continue;  // passed over
                    if (joinsAsVariable && g.HasVariable()) Fail(std::string(kE1) + kCR, p);
                    if (code == 50 && g.HasPlayer())
                        Fail(std::string("Ambiguous player references") + kCR, p);
                    const std::int64_t close = MatchingClose(p + 1);
                    if (code == 50) {
                        g.player = Span(p, close);
                    } else {
                        g.variable = Span(p, close);
                        g.cls = ClassOf(t);
                        g.variablePosition = p;
                    }
                    g.Join(p);
                    // Jumps to the end of the argument, which is now part of the group.
                    p = close;
                    continue;
                }
                default:
                    break;
            }
            if (g.Open()) {
                const std::int64_t grown = Resolve(g, p);
                // The defaults were inserted before the ending token, so it has moved up by as
                // many places. The range's end and the closing bracket move with it.
                p += grown;
                last += grown;
                if (closeAt) *closeAt += grown;
                g = Group{};
            }
            // Done after Resolve, so that an error in a group ended by this separator is still
            // reported for the statement the group belongs to.
            if (IsSeparator(t.Kind)) statement_ = {SeparatorLine(t.Kind), WholeValue(t.Value)};
        }
        if (g.Open()) {
            // The group runs up to the end of the range, so the closing bracket, or the place
            // after the last token, counts as the token that ends it.
            const std::int64_t endAt = closeAt ? *closeAt : last + 1;
            const std::int64_t grown = Resolve(g, endAt);
            if (closeAt) *closeAt += grown;
        }
    }

    // The rule that turns "# rolls since last" next to a bet into its statistic
    // qualifier 27. True when the arriving token was taken up by the rule.
    bool RollsSinceLast(Group& g, const AutoBetToken& t, std::int64_t p) {
        // Works in both orders and applies when no statistic qualifier is present yet. For a bet
        // followed by 4505, the 4505 becomes the qualifier and is used up. For 4505 followed by a
        // bet, the held 4505 becomes the qualifier, and false is returned so that the caller
        // stores the bet as the variable. Both give the same group.
        if (!g.HasVariable() || g.stat) return false;
        const AutoBetToken& v = g.variable.front();
        const bool vIsBetLike = IsBet(v) || (v.Kind == Kind::Function && v.Value < 21);
        const bool tIsBetLike = IsBet(t) || (t.Kind == Kind::Function && t.Value < 21);
        if (t.Kind == Kind::Variable && t.Value == 4505 && vIsBetLike) {
            g.stat = AutoBetToken{Kind::StatQualifier, 27};
            g.statPosition = p;
            return true;
        }
        if (v.Kind == Kind::Variable && v.Value == 4505 && tIsBetLike) {
            g.stat = AutoBetToken{Kind::StatQualifier, 27};
            g.statPosition = g.variablePosition;
            g.variable.clear();
        }
        return false;
    }

    // Resolves the open group ended by the token at endAt; returns how many tokens the
    // list grew by.
    std::int64_t Resolve(Group& g, std::int64_t endAt) {
        const bool onlyNumber =
            g.number && !g.HasVariable() && !g.HasPlayer() && !g.period && !g.wager && !g.stat;
        const bool onlyStat =
            g.stat && !g.HasVariable() && !g.HasPlayer() && !g.period && !g.wager && !g.number;
        // A number or statistic qualifier on its own refers to no variable and stays as it is.
        if (onlyNumber || onlyStat) return 0;
        if (g.HasPlayer() && !g.HasVariable() && !g.period && !g.wager && !g.stat && !g.number) {
            // A player standing alone is a value, not a modifier. P12 becomes variable 5202, which
            // is class 0 and takes no modifiers, and P3 becomes the number 3. The token is changed
            // in place, so the list does not grow.
            AutoBetToken& first = At(tokens_, *g.start);
            const double v = g.player.front().Value;
            if (first.Kind == Kind::Player && v >= 10 && v <= 14)
                first = {Kind::Variable, 5200 + (v - 10)};
            else
                first = {Kind::Number, first.Kind == Kind::Function ? 50.0 : v};
            return 0;
        }
        if (!g.HasVariable()) Fail(kE1, endAt);
        // Must run before Write, because it not only checks the group but also turns numbers into
        // statistic qualifiers.
        CheckClass(g, endAt);
        return Write(g, endAt);
    }

    void CheckClass(Group& g, std::int64_t at) {
        const AutoBetToken& var = g.variable.front();
        const bool isFunction = var.Kind == Kind::Function;
        const double code = var.Value;
        // A missing period counts as 3, the same default that Write inserts. Judging by the
        // messages below, 1 is the current hand, 3 the current session and 5 all sessions.
        const double period = g.period ? g.period->Value : 3;
        switch (g.cls) {
            case 0:
                if (g.HasPlayer() || g.period || g.wager || g.stat || g.number) Fail(kE1, at);
                return;
            case 1:
                if (g.period || g.wager || g.stat || g.number) Fail(kE1, at);
                return;
            case 2:
                if (g.wager || g.stat || g.number) Fail(kE1, at);
                if (!isFunction && InRange(code, 1501, 1508) && g.period &&
                    (period == 1 || period == 2))
                    Fail(std::string(kE1) + "\r\r" +
                             VariableDisplayName(WholeValue(code), job_.context.BetName) +
                             " only applies to\rcurrent session, last session, or all sessions.",
                         at);
                return;
            case 3:
                if (g.wager) Fail(kE1, at);
                if (isFunction) {
                    if (g.stat || g.number) Fail(kE1, at);
                    return;
                }
                if (g.stat) {
                    const double y = g.stat->Value;
                    if (y != 0 && y != 14 && y != 15) Fail(kE1, at);
                } else if (g.number) {
                    // A whole number from 2 to 12 is a short form of the statistic qualifier, so 7
                    // becomes qualifier 7. It replaces the number one for one, which keeps the
                    // token count in Write right.
                    if (!IsWhole(*g.number) || !InRange(*g.number, 2, 12)) Fail(kE1, at);
                    g.stat = AutoBetToken{Kind::StatQualifier, *g.number};
                    g.number.reset();
                }
                return;
            default:
                break;
        }
        // class 4
        if (isFunction) {
            // Functions 46 and 47 accept wager qualifiers 6 to 8 and no statistic. The remaining
            // class 4 functions get no further checks here.
            if (code == 46 || code == 47) {
                if (g.wager && !InRange(g.wager->Value, 6, 8)) Fail(kE1, at);
                if (g.stat || g.number) Fail(kE1, at);
            }
            return;
        }
        // A single bet refuses a bare number; its qualifiers are not checked, so the 27 set by
        // RollsSinceLast passes.
        if (InRange(code, 1, 93)) {
            if (g.number) Fail(kE1, at);
            return;
        }
        if (code == 4606 || code == 4607) {
            if (g.stat && g.stat->Value != 0) Fail(kE2, at);
            if (!g.stat && g.number) {
                // Allowed are 4, 5, 6, 8, 9 and 10. The number then becomes the statistic
                // qualifier.
                const double n = *g.number;
                if (!IsWhole(n) || !InRange(n, 4, 10) || n == 7) Fail(kE1, at);
                g.stat = AutoBetToken{Kind::StatQualifier, n};
            }
            if (g.wager && (!IsWhole(g.wager->Value) || !InRange(g.wager->Value, 6, 8)))
                Fail(kE1, at);
            return;
        }
        if (InRange(code, 4501, 4510)) {
            // Variable 4505 makes sense for the current session or all sessions, so periods 1, 2
            // and 4 are refused.
            if (code == 4505 && g.period && period != 3 && period != 5)
                Fail(std::string(kE1) + "\r\r" +
                         VariableDisplayName(WholeValue(code), job_.context.BetName) +
                         " only applies to\rcurrent session or all sessions.",
                     at);
            if (g.wager && (!IsWhole(g.wager->Value) || !InRange(g.wager->Value, 30, 34)))
                Fail(kE1, at);
            if (g.stat) {
                const double y = g.stat->Value;
                if (!(y == 0 || InRange(y, 2, 12)) || g.number) Fail(kE1, at);
            } else if (g.number) {
                // What the number may be depends on the wager qualifier; -1 tells CheckRollNumber
                // that none was given.
                CheckRollNumber(*g.number, g.wager ? g.wager->Value : -1, at);
                g.stat = AutoBetToken{Kind::StatQualifier, *g.number};
            }
            return;
        }
        if (code == 4511 || code == 4512) {
            if (g.wager && (!IsWhole(g.wager->Value) || !InRange(g.wager->Value, 30, 34)))
                Fail(kE1, at);
            if (g.stat || g.number) Fail(kE1, at);
            return;
        }
        // the bet groups and the other variables of class 4
        if (g.stat && g.stat->Value == 0) {
            // Changed before the checks below, which would refuse 0. The list is given the same
            // value as the group.
            g.stat->Value = 22;
            At(tokens_, *g.statPosition).Value = 22;
        }
        if (g.stat) {
            const double y = g.stat->Value;
            // Without a wager qualifier 1 is assumed, as in Write, except for statistic 32, which
            // gets 5 there.
            const double x = g.wager ? g.wager->Value : 1;
            const bool currentPeriod = period == 1 || period == 3 || period == 5;
            const std::string head = std::string(kE1) + "\r\r";
            if (InRange(y, 21, 25) && y == std::trunc(y)) {
                if (!InRange(x, 1, 5)) {
                    const char* word = y <= 22   ? "'Total'"
                                       : y == 23 ? "'High'"
                                       : y == 24 ? "'Low'"
                                                 : "'Average'";
                    Fail(head + word + " only applies to resolved wagers.", at);
                }
            } else if (y == 32) {
                // Tested only when a wager qualifier was written: the assumed 1 would fail here,
                // although Write will supply a valid 5.
                if (g.wager && x != 4 && x != 5)
                    Fail(head + "'Expected value'\ronly available as net or net %", at);
            } else if (y == 33 || y == 34) {
                if (x != 0 && x != 1) Fail(head + "'Current' only applies to tendered wagers.", at);
                if (!currentPeriod)
                    Fail(head +
                             "'Current' only applies to\rcurrent hand, current session, or all "
                             "sessions.",
                         at);
            } else if (y == 35 || y == 36) {
                if (x != 0 && x != 1) Fail(head + "'Prior' only applies to tendered wagers.", at);
                if (!currentPeriod)
                    Fail(head +
                             "'Prior' only applies to current hand, current session, or all "
                             "sessions.",
                         at);
            } else if (InRange(y, 37, 40) && y == std::trunc(y)) {
                if (x != 1) Fail(kE1, at);
                // Narrower than for 33 to 36: all sessions, period 5, is refused as well.
                if (period != 1 && period != 3) {
                    const char* word = y == 37   ? "'Working'"
                                       : y == 38 ? "'Called on'"
                                       : y == 39 ? "'Called off'"
                                                 : "'Vig'";
                    Fail(std::string(kE2) + "\r\r" + word +
                             " only applies to current hand or session.",
                         at);
                }
            } else if (y == 26 || (InRange(y, 28, 31) && y == std::trunc(y))) {
            } else {
                // Reached by 27, by fractions and by any code not listed above. Statistic 27
                // therefore goes with single bets and functions but not with bet groups.
                Fail(kE2, at);
            }
        }
        if (g.wager) {
            const double x = g.wager->Value;
            if (!((IsWhole(x) && InRange(x, 0, 5)) || x == 10)) Fail(kE1, at);
        }
    }

    // A roll is given either as a total or as two dice written with a decimal point, so 3.5 means
    // a 3 and a 5. Without a wager qualifier both forms are accepted, 30 takes totals from 2 to
    // 12, 31 and 32 take the two dice, and 33 and 34 take a value from 1 to 6.
    void CheckRollNumber(double n, double wager, std::int64_t at) {
        const std::string m8 = std::string(kE1) + "\rReference to rolls out of limits.";
        const auto checkCombination = [&] {
            const double d = std::trunc(n);
            if (!InRange(d, 1, 6)) Fail(m8 + "\r", at);
            const double e = 10 * n - 10 * d;
            // tenths of a double are not exact: 1.1 gives 1.0000000000000018
            const double eWhole = std::nearbyint(e);
            // For 3.5 the second die is 35 - 30 = 5. The tolerance accepts rounding noise but
            // still refuses 3.55, which gives 5.5, and 3.0 fails because its second die would be
            // 0.
            if (std::fabs(e - eWhole) > 1e-9 || !InRange(eWhole, 1, 6)) Fail(m8, at);
        };
        if (wager < 0) {
            if (!(IsWhole(n) && InRange(n, 1, 12))) checkCombination();
        } else if (wager == 30) {
            if (!(IsWhole(n) && InRange(n, 2, 12))) Fail(m8, at);
        } else if (wager == 31 || wager == 32) {
            checkCombination();
        } else if (wager == 33 || wager == 34) {
            if (!InRange(n, 1, 6)) Fail(m8, at);
        }
    }

    // Replaces the tokens of the group by the full ordered form and returns the growth, which
    // equals the number of defaults added. For P3 V5 the result is V5 P3 H3 X1 Y34: two tokens are
    // replaced by five, so the list grows by three.
    std::int64_t Write(Group& g, std::int64_t endAt) {
        const AutoBetToken& var = g.variable.front();
        const bool isFunction = var.Kind == Kind::Function;
        const double code = var.Value;
        std::vector<AutoBetToken> written = g.variable;
        std::int64_t defaults = 0;
        // Counts the defaults, because these are the tokens that had no place in the list before.
        const auto put = [&](const std::optional<AutoBetToken>& have, AutoBetToken fallback) {
            if (have) {
                written.push_back(*have);
            } else {
                written.push_back(fallback);
                ++defaults;
            }
        };
        if (g.cls >= 1) {
            if (g.HasPlayer()) {
                written.insert(written.end(), g.player.begin(), g.player.end());
            } else {
                // These variables and functions get player 0 when none is named; the others get
                // the job's own seat.
                const bool noSeat =
                    (isFunction && InRange(code, 25, 47)) ||
                    (!isFunction && (code == 1200 || InRange(code, 1501, 1508) || g.cls == 3 ||
                                     InRange(code, 4501, 4512) || code == 4606 || code == 4607));
                written.push_back({Kind::Player, noSeat ? 0.0 : static_cast<double>(seat_)});
                ++defaults;
            }
        }
        if (g.cls >= 2) put(g.period, {Kind::Period, 3});
        if (g.cls == 3) put(g.stat, {Kind::StatQualifier, 0});
        if (g.cls == 4) {
            const bool pointStat =
                code == 46 || code == 47 || (!isFunction && (code == 4606 || code == 4607));
            const bool rollStat =
                (isFunction && InRange(code, 25, 34)) || (!isFunction && InRange(code, 4501, 4512));
            double x = pointStat ? 6 : rollStat ? 0 : 1;
            // Expected value is accepted as net or net % alone, qualifiers 4 and 5, so the usual
            // default of 1 would not fit.
            if (g.stat && g.stat->Value == 32) x = 5;
            put(g.wager, {Kind::WagerQualifier, x});
            // Reads back the wager qualifier just added, so the statistic default follows it
            // whether it was written or assumed. With 0 or 1 it is 34, with others such as 3 it is
            // 29, and totals get 0.
            const double wager = written.back().Value;
            const bool totalStat = pointStat || (!isFunction && InRange(code, 4501, 4512));
            const double y = totalStat ? 0 : (wager == 0 || wager == 1) ? 34 : 29;
            put(g.stat, {Kind::StatQualifier, y});
        }
        const std::int64_t start = *g.start;
        const std::int64_t overwritten = static_cast<std::int64_t>(written.size()) - defaults;
        // The group's own tokens must all lie before the token that ended it; otherwise the erase
        // below would remove tokens of the next reference.
        if (start + overwritten > endAt) Raise(ErrorNumber::SubscriptOutOfRange);
        EraseTokens(tokens_, start, overwritten);
        tokens_.insert(tokens_.begin() + start, written.begin(), written.end());
        return defaults;
    }

    CompileJob& job_;
    std::vector<AutoBetToken>& tokens_;
    std::int32_t seat_ = 0;
    // Start of the statement being read, kept for the place given in error messages.
    SeparatorPlace statement_;
};

}  // namespace

// Does not catch a stopped pass, unlike CompileTranslateJob, so that exception goes on to the
// caller.
void CompileVariablesOrganize(CompileJob& job) { Organizer(job).Run(); }

}  // namespace kv::autobet
