/*
 * Works out lists of positioned texts for the table drawing from the game state; no list is kept
 * between calls, so a changed option shows in the next one. The two ends come from a fixed table
 * filtered by the corner options, the centre box is built by a switch on PropBetsLayout, and the
 * Field numbers are spread over each end by how many of them pay. Payoff rows become text through
 * PayoffText. A run-time error in one payoff text or Field number is recorded and the rest goes
 * on. Centred labels carry their centre in x, which CentredAnchorX turns into an anchor once the
 * text has been measured.
 */
#include "table/layout_texts.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/table_view.h"

namespace kv {

// The sum is taken in 64 bits so that an extreme TableAngle reaches the range check instead of
// wrapping. A TableAngle of 300 with an offset of 90 gives 390, then 30, and returns 300. A sum of
// exactly 360 is kept and gives 3600, and a negative sum is not lifted.
int LabelEscapement(int angleOffset) {
    std::int64_t angle = std::int64_t{gs().TableAngle} + angleOffset;
    if (angle > 360) angle -= 360;
    const std::int64_t escapement = angle * 10;
    if (escapement > INT32_MAX || escapement < INT32_MIN) Raise(ErrorNumber::Overflow);
    return static_cast<int>(escapement);
}

// The OR is bitwise, so any nonzero value counts as set. The answer moves the FIELD and Don't Pass
// labels and also the start of the Field numbers, which keeps the two in step.
bool CornerOption() { return (gs().UseBig68 | gs().UseMidwayBet) != 0; }

namespace {

enum class When { Always, Big68, Midway, CornerSet, CornerClear };

// One label with an anchor and an angle offset for each end, as the right end is not a plain shift
// of the left: the upright PASS LINE turns by 270 on the left and by 90 on the right. The order of
// the rows is the drawing order.
struct EndLabel {
    const char* text;
    int lx, ly, rx, ry;
    int height;
    bool italic;
    int offsetLeft, offsetRight;
    int colour;
    When when;
};

// Both ends in drawing order: rows 1 to 20 always, then the corner rows.
constexpr EndLabel kEndLabels[] = {
    {"PASS LINE", 267, 397, 848, 397, 26, false, 0, 0, 13, When::Always},
    {"PASS LINE", 140, 187, 1108, 320, 26, false, 270, 90, 13, When::Always},
    {"COME", 270, 238, 850, 238, 47, false, 0, 0, 14, When::Always},
    {"E", 508, 240, 725, 240, 22, false, 0, 0, 28, When::Always},
    {"E", 506, 294, 727, 294, 22, false, 0, 0, 28, When::Always},
    {"E", 506, 348, 727, 348, 22, false, 0, 0, 28, When::Always},
    {"E", 508, 403, 725, 403, 22, false, 0, 0, 28, When::Always},
    {"C", 531, 254, 702, 254, 22, false, 0, 0, 27, When::Always},
    {"C", 532, 300, 701, 300, 22, false, 0, 0, 27, When::Always},
    {"C", 532, 343, 701, 343, 22, false, 0, 0, 27, When::Always},
    {"C", 531, 389, 702, 389, 22, false, 0, 0, 27, When::Always},
    {"4", 243, 162, 715, 162, 36, false, 0, 0, 17, When::Always},
    {"5", 297, 162, 769, 162, 36, false, 0, 0, 18, When::Always},
    {"8", 405, 162, 877, 162, 36, false, 0, 0, 20, When::Always},
    {"10", 502, 162, 974, 162, 36, false, 0, 0, 22, When::Always},
    {"SIX", 339, 174, 811, 174, 21, true, 13, 13, 19, When::Always},
    {"NINE", 440, 174, 912, 174, 20, true, 13, 13, 21, When::Always},
    {"Don't", 175, 125, 1025, 125, 18, true, 0, 0, 16, When::Always},
    {"Come", 174, 143, 1024, 143, 18, true, 0, 0, 16, When::Always},
    {"Bar", 182, 168, 1032, 168, 18, true, 0, 0, 16, When::Always},
    {"6", 173, 311, 1022, 364, 48, false, 315, 45, 31, When::Big68},
    {"8", 206, 344, 1056, 330, 48, false, 315, 45, 32, When::Big68},
    {"Midway", 169, 313, 1023, 368, 22, false, 315, 45, 24, When::Midway},
    {"6 7 8", 162, 339, 1050, 375, 22, false, 315, 45, 24, When::Midway},
    {"FIELD", 311, 335, 857, 335, 26, false, 0, 0, 23, When::CornerSet},
    {"Don't Pass  Bar", 270, 368, 790, 368, 22, true, 0, 0, 15, When::CornerSet},
    {"Don't Pass Bar", 169, 124, 1079, 304, 21, true, 270, 90, 15, When::CornerSet},
    {"FIELD", 293, 335, 875, 335, 26, false, 0, 0, 23, When::CornerClear},
    {"Don't Pass  Bar", 236, 368, 815, 368, 22, true, 0, 0, 15, When::CornerClear},
    {"Don't Pass Bar", 170, 152, 1078, 336, 22, true, 270, 90, 15, When::CornerClear},
};

// Big 6 and 8 wins the corner when both options are set; the Midway rows hold only without it.
// PropositionTexts then prints Midway in the centre box if layout 2 is chosen. CornerSet and
// CornerClear exclude each other, so one set of FIELD and Don't Pass rows is used at a time.
bool Holds(When when) {
    const bool corner = CornerOption();
    switch (when) {
        case When::Always:
            return true;
        case When::Big68:
            return corner && gs().UseBig68 != 0;
        case When::Midway:
            return corner && gs().UseBig68 == 0;
        case When::CornerSet:
            return corner;
        case When::CornerClear:
            return !corner;
    }
    return false;
}

LayoutLabel Fixed(const char* text, double x, double y, int height, int weight, int colour) {
    LayoutLabel l;
    l.text = text;
    l.x = x;
    l.y = y;
    l.height = height;
    l.weight = weight;
    l.colour = colour;
    return l;
}

// Here x is the centre of the text and not its left edge, because the width is unknown until the
// text is measured.
LayoutLabel Centred(const std::string& text, double centreX, double y, int height, bool limit,
                    int colour = 45) {
    LayoutLabel l = Fixed(text.c_str(), centreX, y, height, 400, colour);
    l.arial = true;
    l.centred = true;
    l.widthLimit = limit;
    return l;
}

// Adds a centred payoff text; a text that cannot be formed is recorded and left out.
template <typename MakeText>
void AddPayoff(std::vector<LayoutLabel>& out, MakeText make, double centreX, double y, int height,
               bool limit) {
    // The text is made inside the try, so an error in the payoff lookup or in the Money sum is
    // caught here too. Nothing has been added to the list by then, and the caller goes on with its
    // next bet.
    try {
        out.push_back(Centred(make(), centreX, y, height, limit));
    } catch (const RunTimeError& e) {
        RecordError(e, "DrawTable");
    }
}

// Money's raw value counts ten-thousandths. Raw 12500 gives "1.25", and raw 500 has its fraction
// "500" padded to "0500" and stripped to give "0.05". The magnitude is negated as unsigned because
// the lowest 64-bit value has no positive counterpart. The stripping loop ends because a nonzero
// fraction holds a nonzero digit.
std::string GeneralNumber(Money m) {
    const std::int64_t raw = m.Raw();
    const bool negative = raw < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

}  // namespace

std::vector<LayoutLabel> LineBetLabels(bool rightEnd) {
    std::vector<LayoutLabel> out;
    for (const EndLabel& e : kEndLabels) {
        if (!Holds(e.when)) continue;
        LayoutLabel l;
        l.text = e.text;
        l.x = rightEnd ? e.rx : e.lx;
        l.y = rightEnd ? e.ry : e.ly;
        l.height = e.height;
        l.italic = e.italic;
        l.angleOffset = rightEnd ? e.offsetRight : e.offsetLeft;
        l.colour = e.colour;
        out.push_back(l);
    }
    return out;
}

// With 4 won on a stake of 1 the text is "5 for 1" when the loss factor is zero, since the stake
// is counted into the return, and "4 to 1" otherwise.
std::string PayoffText(Money won, Money lossFactor, Money stake) {
    if (lossFactor.IsZero()) return GeneralNumber(won + stake) + " for " + GeneralNumber(stake);
    return GeneralNumber(won) + " to " + GeneralNumber(stake);
}

std::string PayoffTextOfRow(int bet) {
    const GameState& g = gs();
    return PayoffText(g.Payoffs(1, bet), g.Payoffs(2, bet), g.Payoffs(3, bet));
}

std::vector<LayoutLabel> PropositionTexts() {
    const GameState& g = gs();
    std::vector<LayoutLabel> out;
    switch (g.PropBetsLayout) {
        case 1: {
            if (g.UseFireBet != 0) {
                const char* numbers[] = {"4", "5", "6", "8", "9", "10"};
                const int xs[] = {567, 588, 609, 630, 651, 667};
                for (int i = 0; i < 6; ++i)
                    out.push_back(Fixed(numbers[i], xs[i], 135, 15, 300, 43));
                out.push_back(Fixed("Fire", 599, 151, 26, 400, 43));
            }
            out.push_back(Fixed("Seven", 587, 182, 26, 400, 25));
            out.push_back(Fixed("Any Craps", 566, 219, 24, 100, 26));
            out.push_back(Fixed("Horn", 593, 420, 24, 400, 30));
            // The payoffs stand in two columns, 593 for bets 52, 55, 57 and 59 and 656 for 53, 54,
            // 56 and 60. Bets 58 and 61 are centred between them at 624 and have the room to go
            // without the width limit. The height follows the bet's chip spot, so moving a spot
            // moves its text.
            for (int bet = 52; bet <= 61; ++bet) {
                double centre = 656;
                bool limit = true;
                if (bet == 58 || bet == 61) {
                    centre = 624;
                    limit = false;
                } else if (bet == 52 || bet == 55 || bet == 57 || bet == 59) {
                    centre = 593;
                }
                AddPayoff(
                    out, [bet] { return PayoffTextOfRow(bet); }, centre, g.ChipSpotY(1, bet) + 13.0,
                    14, limit);
            }
            break;
        }
        case 2: {
            // Both options are needed here: with Big 6 and 8 set, the corner rows leave Midway
            // out, so this is where its label goes. The AND is bitwise and relies on flags that
            // share a bit, such as -1.
            if ((g.UseMidwayBet & g.UseBig68) != 0) {
                out.push_back(Fixed("Midway", 583, 135, 22, 400, 24));
                out.push_back(Fixed("6 7 8", 597, 155, 22, 400, 24));
            }
            out.push_back(Fixed("Over 7", 570, 180, 14, 400, 33));
            out.push_back(Fixed("Under 7", 629, 180, 14, 400, 34));
            for (int bet = 67; bet <= 83; ++bet) {
                out.push_back(Centred(g.BetNames(bet), g.ChipSpotX(1, bet) + 22.0,
                                      g.ChipSpotY(1, bet) - 12.0, 12, false, 44));
            }
            out.push_back(Fixed("World", 568, 417, 18, 400, 29));
            // Starts two bets before the loop of names: 65 and 66 get a payoff text but no name
            // from BetNames. Names sit 12 units above the payoff of the same bet.
            for (int bet = 65; bet <= 83; ++bet) {
                AddPayoff(
                    out, [bet] { return PayoffTextOfRow(bet); }, g.ChipSpotX(1, bet) + 22.0,
                    g.ChipSpotY(1, bet), 12, true);
            }
            break;
        }
        case 3: {
            const char* small[] = {"2", "3", "4", "5", "6"};
            const int smallX[] = {569, 594, 619, 644, 669};
            for (int i = 0; i < 5; ++i) out.push_back(Fixed(small[i], smallX[i], 137, 15, 300, 35));
            out.push_back(Fixed("All Small", 581, 160, 20, 400, 35));
            const char* tall[] = {"8", "9", "10", "11", "12"};
            const int tallX[] = {569, 594, 614, 640, 665};
            for (int i = 0; i < 5; ++i) out.push_back(Fixed(tall[i], tallX[i], 207, 15, 300, 36));
            out.push_back(Fixed("All Tall", 589, 230, 20, 400, 36));
            out.push_back(Fixed("Make All", 581, 280, 20, 400, 37));
            out.push_back(Fixed("4 Rolls No 7", 566, 325, 20, 400, 38));
            out.push_back(Fixed("7 Point 7", 581, 370, 20, 400, 39));
            out.push_back(Fixed("Point 7", 591, 415, 20, 400, 40));
            for (int bet = 84; bet <= 88; ++bet) {
                AddPayoff(
                    out, [bet] { return PayoffTextOfRow(bet); }, 625, g.ChipSpotY(4, bet) - 3.0, 14,
                    false);
            }
            // Two payoff rows share the height of chip spot 89 and stand side by side, so both
            // take the width limit. The first index picks won, loss factor and stake, as in
            // Payoffs.
            for (int row = 1; row <= 2; ++row) {
                AddPayoff(
                    out,
                    [row, &g] {
                        return PayoffText(g.SevenPointSevenPayoffs(1, row),
                                          g.SevenPointSevenPayoffs(2, row),
                                          g.SevenPointSevenPayoffs(3, row));
                    },
                    row == 1 ? 593 : 656, g.ChipSpotY(4, 89) - 3.0, 14, true);
            }
            break;
        }
        case 4:
            out.push_back(Fixed("Sharp Shooter", 567, 230, 17, 400, 41));
            out.push_back(Fixed("Ride The Line", 570, 365, 16, 400, 42));
            break;
        default:
            break;
    }
    return out;
}

LayoutLabel SwitchLabel() {
    LayoutLabel l = Fixed("Prop Bets", 602, 454, 12, 400, 1);
    l.arial = true;
    return l;
}

// The rounded width is halved as a whole number: a width of 35 on centre 593 moves the anchor by
// 17, to 576.
double CentredAnchorX(double centreX, double measuredWidth) {
    return centreX - PixelRound(measuredWidth) / 2;
}

namespace {

// Ties a Field number to its rows in FieldPayoffs, one row for each dice combination. The first
// rowCount entries of rows are valid. The combos run parallel to them and are null for numbers
// with a single row, which must therefore be drawn by their number label.
struct FieldNumber {
    int number;
    int rows[3];
    int rowCount;
    const char* combos[3];
};

constexpr FieldNumber kFieldNumbers[11] = {
    {2, {1, 0, 0}, 1, {}},
    {3, {2, 0, 0}, 1, {}},
    {4, {3, 4, 0}, 2, {"13", "22"}},
    {5, {5, 6, 0}, 2, {"14", "23"}},
    {6, {7, 8, 9}, 3, {"15", "24", "33"}},
    {7, {10, 11, 12}, 3, {"16", "25", "34"}},
    {8, {13, 14, 15}, 3, {"26", "35", "44"}},
    {9, {16, 17, 0}, 2, {"36", "45"}},
    {10, {18, 19, 0}, 2, {"46", "55"}},
    {11, {20, 0, 0}, 1, {}},
    {12, {21, 0, 0}, 1, {}},
};

// The ratio won / stake of a Field row; none (and the error recorded) for a stake of 0.
std::optional<double> FieldRatio(int row) {
    const GameState& g = gs();
    try {
        return g.FieldPayoffs(1, row) / g.FieldPayoffs(3, row);
    } catch (const RunTimeError& e) {
        RecordError(e, "DrawTable");
        return std::nullopt;
    }
}

// A test of a ratio that could not be computed counts as passed: the drawing goes on
// with what the test guards.
template <typename Test>
bool TestPasses(const std::optional<double>& ratio, Test test) {
    return !ratio || test(*ratio);
}

bool RowPays(const std::optional<double>& ratio) {
    return TestPasses(ratio, [](double r) { return r > 0; });
}

}  // namespace

// Runs in two passes, because the spacing depends on how many numbers pay and must be known before
// the first is placed. A number counts as paying when at least one of its rows does, and numbers
// that do not pay take up no room. The ratios are computed once up front, so a zero stake is
// recorded once per row and not again for each end.
std::vector<FieldMark> FieldNumberMarks() {
    std::vector<FieldMark> marks;
    std::optional<double> ratios[22];
    for (int row = 1; row <= 21; ++row) ratios[row] = FieldRatio(row);

    bool pays[11] = {};
    int count = 0;
    for (int i = 0; i < 11; ++i) {
        const FieldNumber& n = kFieldNumbers[i];
        for (int r = 0; r < n.rowCount; ++r) pays[i] = pays[i] || RowPays(ratios[n.rows[r]]);
        if (pays[i]) ++count;
    }
    // Returning here keeps the division by count below from meeting zero.
    if (count == 0) {
        RecordError(RunTimeError(ErrorNumber::DivisionByZero), "DrawTable");
        return marks;
    }
    const int spacing = PixelRound(248.0 / count);
    const bool corner = CornerOption();

    auto text = [&marks](std::string t, double x, double y, int height) {
        marks.push_back(FieldMark{std::move(t), x, y, height, false});
    };
    for (int end = 0; end < 2; ++end) {
        // The first number stands half a step in from the edge of the Field. With seven paying
        // numbers the spacing is 248 / 7 rounded, 35, so x starts at 17 + 200 = 217 on the left
        // without a corner option and at 17 + 219 = 236 with one.
        int x = spacing / 2 + (end == 0 ? (corner ? 219 : 200) : (corner ? 765 : 780));
        for (int i = 0; i < 11; ++i) {
            if (!pays[i]) continue;
            const FieldNumber& n = kFieldNumbers[i];
            bool labelDrawn = false;
            try {
                const int e = EndArcY(x);
                bool sameRatios = true;
                // One number label is enough when all rows pay alike. A missing ratio counts as
                // equal, so it cannot force the split by itself. For the 4, ratios 1 and 1 give a
                // single "4", while 1 and 0 split it and leave just "13".
                for (int r = 1; r < n.rowCount; ++r) {
                    const std::optional<double>& first = ratios[n.rows[0]];
                    const std::optional<double>& other = ratios[n.rows[r]];
                    sameRatios = sameRatios && (!first || !other || *other == *first);
                }
                if (n.rowCount == 1 || sameRatios) {
                    const int dx = n.number == 10 ? -6 : (n.number >= 11 ? -4 : 0);
                    text(std::to_string(n.number), x + dx, e - 5, 27);
                    labelDrawn = true;
                } else {
                    for (int r = 0; r < n.rowCount; ++r) {
                        // The line offset follows the row's place in the list and not the count of
                        // texts drawn, so a row that does not pay leaves its line blank.
                        if (RowPays(ratios[n.rows[r]])) text(n.combos[r], x, e - 3 + 10 * r, 15);
                    }
                }
                if (n.number == 2 || n.number == 12) {
                    const std::optional<double>& ratio = ratios[n.rows[0]];
                    const bool is2 = n.number == 2;
                    const char* word = nullptr;
                    double wordX = 0;
                    // An empty ratio passes this test, which is why the branch below may read
                    // *ratio without checking it.
                    if (TestPasses(ratio, [count](double r) { return count == 7 && r == 2; })) {
                        word = "Double";
                        wordX = is2 ? x - 20 : x - 15;
                    } else if (count == 7 && *ratio == 3) {
                        word = "Triple";
                        wordX = is2 ? x - 16 : x - 11;
                    }
                    if (word != nullptr) {
                        text(word, wordX, e - 30, 16);
                        marks.push_back(FieldMark{"", is2 ? x + 7.0 : x + 12.0, e + 8.0, 0, true});
                    }
                }
            } catch (const RunTimeError& err) {
                RecordError(err, "DrawTable");
            }
            // The step is taken outside the try, so a number that failed still keeps its place and
            // the later ones do not shift. The 11 stands two units further on only when the 10 was
            // drawn as a number label, not as combinations; the 12 always gets two extra. Nothing
            // follows the 12, so it takes no step.
            if (n.number <= 9) {
                x += spacing;
            } else if (n.number == 10) {
                x += (labelDrawn ? 2 : 0) + spacing;
            } else if (n.number == 11) {
                x += spacing + 2;
            }
        }
    }
    return marks;
}

}  // namespace kv
