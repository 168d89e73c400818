/*
 * Checks the dice pad from its cell arithmetic up to a roll started by a click. HitText turns a
 * cell lookup into short text, so that lookups compare with plain strings and with the labels
 * drawn on the buttons. The tests of cells, grids, drawing and captions call free functions and
 * need no game. The PadClicks tests send pixel positions through ClickRollPad, whose picks last
 * from click to click until a pair is complete and the dice land in the shared game state. Columns
 * and rows count from 1, button vectors and languages from 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "roll/roll_pad.h"
#include "roll/stop_questions.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

std::string Pair(int d1, int d2) { return std::to_string(d1) + "." + std::to_string(d2); }

// The prefixes keep the kinds apart: total 7 reads "t7", face 5 of die 2 reads "d2f5". A pair such
// as "3.4" has no prefix because that is already the label on its button. Whatever else the lookup
// returns reads "-", which the tests take as no button here.
std::string HitText(const PadHit& h) {
    switch (h.kind) {
        case PadHit::Kind::Total:
            return "t" + std::to_string(h.total);
        case PadHit::Kind::Pair:
            return Pair(h.die1, h.die2);
        case PadHit::Kind::Face:
            return "d" + std::to_string(h.die) + "f" + std::to_string(h.face);
        default:
            return "-";
    }
}

// In the across triangle, column c holds the combinations of total c + 1, and die 1 goes down by
// one with each row. Column 6 is total 7, the longest with six cells: row 1 is 6.1 and row 3 is
// 4.3. Columns 7 to 11 start at 6.2 to 6.6, since die 1 cannot pass 6.
TEST(RollPadCells, TriangleEdgeRowAndLongestColumnReadAsDesigned) {
    std::vector<std::string> edge, seven;
    for (int c = 1; c <= 11; ++c)
        edge.push_back(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, c, 1)));
    for (int r = 1; r <= 6; ++r)
        seven.push_back(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, 6, r)));
    EXPECT_EQ(edge, (std::vector<std::string>{"1.1", "2.1", "3.1", "4.1", "5.1", "6.1", "6.2",
                                              "6.3", "6.4", "6.5", "6.6"}));
    EXPECT_EQ(seven, (std::vector<std::string>{"6.1", "5.2", "4.3", "3.4", "2.5", "1.6"}));
    // Empty cells and cells beyond the grid.
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, 1, 2)), "-");
    // Column 11 is total 12, which has the single combination 6.6 in row 1, so row 2 is already
    // empty.
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, 11, 2)), "-");
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, 12, 1)), "-");
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Triangle, kPadAcross, 6, 7)), "-");
    // Down: rows and columns exchanged.
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Triangle, kPadDown, 3, 6)), "4.3");
}

// Checks lookup and drawing against each other: the first loop walks the cells and collects what
// they hit, the second takes the drawn buttons and looks up the cell each one claims.
TEST(RollPadCells, EveryLayoutCoversEachResultOnceAndDrawsItWhereAClickFindsIt) {
    struct Case {
        PadLayout layout;
        int orientation, columns, rows;
        std::size_t results;
    };
    // clang-format off
    const Case cases[] = {
        {PadLayout::Totals, kPadAcross, 11, 1, 11},  {PadLayout::Totals, kPadDown, 1, 11, 11},
        {PadLayout::Totals, kPadThreeRows, 5, 3, 11}, {PadLayout::Triangle, kPadAcross, 11, 6, 36},
        {PadLayout::Triangle, kPadDown, 6, 11, 36},   {PadLayout::Box, kPadAcross, 6, 6, 36},
        {PadLayout::Faces, kPadAcross, 6, 2, 12},     {PadLayout::Faces, kPadDown, 2, 6, 12},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout) * 10 + c.orientation);
        std::map<std::string, int> found;
        // The walk goes one column and one row past the grid, so a lookup that still hits out
        // there fails the two bounds checks below.
        for (int col = 1; col <= c.columns + 1; ++col)
            for (int row = 1; row <= c.rows + 1; ++row) {
                const std::string hit = HitText(PadCellAt(c.layout, c.orientation, col, row));
                if (hit == "-") continue;
                EXPECT_LE(col, c.columns);
                EXPECT_LE(row, c.rows);
                found[hit] += 1;
            }
        // In three rows the 7 fills the whole middle row, so its five cells all answer "t7", while
        // 2 to 6 lie above it and 8 to 12 below. In the other layouts the number of different hits
        // must equal the expected results: 36 pairs, or 2 x 6 = 12 faces.
        if (c.layout == PadLayout::Totals)
            EXPECT_EQ(found["t7"], c.orientation == kPadThreeRows ? 5 : 1);
        else
            EXPECT_EQ(found.size(), c.results);
        // Each drawn button lies in a cell that clicks to its own label.
        for (const PadButton& b : PadButtons(c.layout, c.orientation, {})) {
            const PadHit hit = PadCellAt(c.layout, c.orientation, b.column, b.row);
            // A pair's label equals its hit text as it stands. A total or a face is drawn as a
            // bare number, so the prefix is added before comparing; the die number is not in the
            // label and comes from the hit.
            std::string expected = b.label;
            if (hit.kind == PadHit::Kind::Total) expected = "t" + b.label;
            if (hit.kind == PadHit::Kind::Face)
                expected = "d" + std::to_string(hit.die) + "f" + b.label;
            EXPECT_EQ(HitText(hit), expected);
        }
    }
    // In the box the row gives die 1 and the column die 2, so column 2, row 5 is 5.2 and not 2.5.
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Box, kPadAcross, 2, 5)), "5.2");
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Totals, kPadThreeRows, 3, 2)), "t7");
    EXPECT_EQ(HitText(PadCellAt(PadLayout::Totals, kPadThreeRows, 3, 3)), "t10");
}

// SplitTotal maps a number u from 0 up to but not including 1 onto the combinations of a total,
// giving each an equal share of the range.
TEST(RollPadCells, TotalsSplitEvenlyOverTheirCombinations) {
    for (int total = 2; total <= 12; ++total) {
        std::map<std::pair<int, int>, int> counts;
        const int steps = 6000;
        // 6000 divides evenly by every possible number of combinations, 1 to 6, so the counts can
        // be compared exactly. Adding 0.5 puts u in the middle of its step, never on the border
        // between two combinations, where rounding could move a count.
        for (int i = 0; i < steps; ++i) counts[SplitTotal(total, (i + 0.5) / steps)] += 1;
        // The number of combinations is 6 less the distance from 7: total 4 gives 6 - 3 = 3,
        // namely 1.3, 2.2 and 3.1, each hit 2000 times.
        const int n = 6 - std::abs(total - 7);
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(n)) << total;
        for (const auto& [pair, count] : counts) {
            EXPECT_EQ(pair.first + pair.second, total);
            EXPECT_EQ(count, steps / n) << total;
        }
    }
    // A u just below 1 must still give the last combination, not step past it to a die of 7.
    EXPECT_EQ(SplitTotal(7, 0.999999), std::make_pair(6, 1));
}

TEST(RollPadGrid, ChoosesTheGridByTheAreaShape) {
    struct Case {
        PadLayout layout;
        int w, h;
        int orientation, rows, columns, width;
        bool snap;
    };
    // The width is the area's width divided by the columns, rounded down: 500 / 11 gives 45 and
    // 200 / 6 gives 33. Faces go across as soon as the area is wider than high, the triangle only
    // when it is more than twice as wide. The rows that expect no snapping are the totals in a
    // single column.
    const Case cases[] = {
        {PadLayout::Totals, 500, 100, kPadAcross, 1, 11, 45, true},
        {PadLayout::Totals, 200, 200, kPadThreeRows, 3, 5, 40, true},
        {PadLayout::Totals, 50, 300, kPadDown, 11, 1, 50, false},
        {PadLayout::Triangle, 330, 120, kPadAcross, 6, 11, 30, true},
        {PadLayout::Triangle, 180, 330, kPadDown, 11, 6, 30, true},
        {PadLayout::Box, 200, 10, kPadDown, 6, 6, 33, true},
        {PadLayout::Faces, 300, 100, kPadAcross, 2, 6, 50, true},
        {PadLayout::Faces, 100, 100, kPadDown, 6, 2, 50, true},
        // The edges: twice the height equal to the width is not across; twice the width
        // equal to the height still gives the three rows.
        {PadLayout::Totals, 220, 110, kPadThreeRows, 3, 5, 44, true},
        {PadLayout::Totals, 221, 110, kPadAcross, 1, 11, 20, true},
        {PadLayout::Totals, 100, 200, kPadThreeRows, 3, 5, 20, true},
        {PadLayout::Totals, 100, 201, kPadDown, 11, 1, 100, false},
        {PadLayout::Triangle, 240, 120, kPadDown, 11, 6, 40, true},
        {PadLayout::Faces, 101, 100, kPadAcross, 2, 6, 16, true},
    };
    for (const Case& c : cases) {
        // The last argument is kPadDown for every case, yet many cases expect another orientation,
        // so the area decides there. The box looks the same both ways and expects kPadDown even in
        // an area of 200 by 10.
        const PadGrid g = ChoosePadGrid(c.layout, c.w, c.h, kPadDown);
        EXPECT_EQ(g.orientation, c.orientation) << c.w << "x" << c.h;
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.buttonWidth, c.width);
        EXPECT_EQ(g.snapWidth, c.snap);
    }
    EXPECT_EQ(PadButtonHeight(100, 1), 100);
    // A negative height gives 0 and not a negative button height; the click tests below show that
    // a pad with height 0 ignores clicks.
    EXPECT_EQ(PadButtonHeight(-5, 6), 0);
}

// The layout bits are tested in the order 1, 2, 4, 8: the first set wins.
TEST(RollPadGrid, TheFirstLayoutBitOfTheOptionsWins) {
    const std::pair<std::int32_t, PadLayout> cases[] = {
        {1 + 2 + 4 + 8, PadLayout::Totals}, {2 + 4 + 8, PadLayout::Triangle},
        {4 + 8 + 64, PadLayout::Box},       {8 + 32, PadLayout::Faces},
        {2 + 16, PadLayout::Triangle},
    };
    for (const auto& [bits, layout] : cases) {
        // The function takes the options by reference and may rewrite them, so it gets a copy and
        // the original bits stay for the comparison.
        std::int32_t options = bits;
        EXPECT_EQ(PadLayoutFromOptions(options), layout) << bits;
        EXPECT_EQ(options, bits) << "a word with a layout is kept";
    }
}

TEST(RollPadGrid, OptionsWithoutALayoutGiveTheTriangle) {
    // Bit 16 alone names no layout: the triangle is the fallback and the word is cleared to 0.
    // Next to a layout bit the same 16 survives, as 4 + 8 + 16 = 28 shows.
    std::int32_t options = 16;
    EXPECT_EQ(PadLayoutFromOptions(options), PadLayout::Triangle);
    EXPECT_EQ(options, 0);
    options = 4 + 8 + 16;
    EXPECT_EQ(PadLayoutFromOptions(options), PadLayout::Box);
    EXPECT_EQ(options, 28);
}

TEST(RollPadDrawing, LabelSizeSearchStartsAtOneAndAHalfTimesTheHeight) {
    // A face whose text is as wide as its size and as high as its size + 2.
    std::vector<int> tried;
    // Stands in for real font measuring and records the sizes asked for, so that the start of the
    // search can be checked along with its result.
    const auto measure = [&tried](int points) {
        tried.push_back(points);
        return std::make_pair(points, points + 2);
    };
    // The search starts at 1.5 x 20 = 30. Size 15 would measure 17 high, which is not below 17, so
    // 14 is the largest that fits.
    EXPECT_EQ(FitPadLabelSize(40, 20, measure), 14);  // < 32 wide and < 17 high
    EXPECT_EQ(tried.front(), 30);
    tried.clear();
    // 1.5 x 2 = 3 lies below the smallest size, so the search starts at 4 and also returns it,
    // although a text 4 wide and 6 high does not fit.
    EXPECT_EQ(FitPadLabelSize(3, 2, measure), 4);  // nothing fits: 4
    EXPECT_EQ(tried.front(), 4);
    tried.clear();
    FitPadLabelSize(10, 5, measure);
    EXPECT_EQ(tried.front(), 8);  // 7.5 rounds half to even
}

TEST(RollPadDrawing, MarksTheLastRollOrThePicks) {
    // Lists the marked buttons as "row:label". The row is what tells the dice apart in the faces
    // layout, where both rows carry the labels 1 to 6.
    const auto marked = [](PadLayout layout, PadMarks marks) {
        std::vector<std::string> labels;
        for (const PadButton& b : PadButtons(layout, kPadAcross, marks))
            if (b.marked) labels.push_back(std::to_string(b.row) + ":" + b.label);
        return labels;
    };
    // The first two numbers are the last roll, the last two the faces picked for die 1 and die 2,
    // with 0 for no pick.
    const PadMarks roll34{3, 4, 0, 0};
    EXPECT_EQ(marked(PadLayout::Totals, roll34), (std::vector<std::string>{"1:7"}));
    EXPECT_EQ(marked(PadLayout::Triangle, roll34), (std::vector<std::string>{"4:3.4"}));
    EXPECT_EQ(marked(PadLayout::Box, roll34), (std::vector<std::string>{"3:3.4"}));
    EXPECT_EQ(marked(PadLayout::Faces, roll34), (std::vector<std::string>{"1:3", "2:4"}));
    // One pick is enough to drop the marks of the last roll: the 4 of die 2 is no longer marked
    // although die 2 has no pick yet.
    EXPECT_EQ(marked(PadLayout::Faces, PadMarks{3, 4, 5, 0}), (std::vector<std::string>{"1:5"}));
    // A face picked for die 2 alone also takes the marks from the last roll.
    EXPECT_EQ(marked(PadLayout::Faces, PadMarks{3, 4, 0, 2}), (std::vector<std::string>{"2:2"}));
    // Colours by total and by face.
    const auto buttons = PadButtons(PadLayout::Totals, kPadThreeRows, {});
    // Button i stands for total i + 2, and the colour index is one less than the number of
    // combinations: 2 and 12 have one and get 0, while 7 has six and gets 5.
    EXPECT_EQ(buttons[0].colorIndex, 0);  // 2
    EXPECT_EQ(buttons[5].colorIndex, 5);  // 7
    EXPECT_EQ(buttons[5].span, 5);
    EXPECT_EQ(buttons[10].colorIndex, 0);  // 12
    EXPECT_EQ(PadButtons(PadLayout::Faces, kPadAcross, {})[3].colorIndex, 3);
}

// Every caption of the pad in the six languages, as the pad's table gives them; any other
// language number has none.
TEST(RollPadCaptions, SixLanguagesAndNoneBeyond) {
    // window, Hide, the four layouts, counter, start/stop button, Random button, delay,
    // auto-stop, button colour, Random Roll.
    const std::vector<std::vector<std::string>> expected = {
        {"Dice Rolls", "&Hide", "&11 basic numbers", "&36 combos (triangle)", "3&6 combos (box)",
         "&Individual dice faces", "Roll &counter", "&Auto-roll / hyper-drive button",
         "&Random button", "Auto-roll &time delay ...", "Auto-&stop ...", "&Button color ...",
         "&Random Roll"},
        {"Rollos de Dados", "&Ocultar", "&11 números básicos", "&36 combinaciones (triángulo)",
         "3&6 combinaciones (caja)", "Caras de dados &individuales", "Contador de &rollos",
         "Botón de rollo &automático / hiperimpulsor", "&Botón aleatorio",
         "Retardo de &tiempo automático del rollo", "&Parada automática ...",
         "&Color del boton ...", "&Rollo Aleatorio"},
        {"Würfel Rollen", "&Ausblenden", "&11 grundnummern", "&36 kombinationen (dreieck)",
         "3&6 kombinationen (box)", "&Individuelle würfel gesichter", "&Rollenzähler",
         "&Automatische rolle / hyperantrieb taste", "&Zufällige taste",
         "A&utomatische rollzeitverzögerung ...", "Automatischer &stopp ...", "Taste &farben ...",
         "&Zufällige Rolle"},
        {"Rouleaux de dés", "&Cacher", "&11 nombres de base", "&36 combinaisons (triangle)",
         "3&6 combinaisons (box)", "&Faces de dés individuelles", "&Compteur de roulis",
         "&Bouton rouleau automatique / hyper-drive", "Bouton &aléatoire",
         "&Retard de temps de rouleau automatique ...", "Arrêt a&utomatique ...",
         "C&ouleur du boutons ...", "Rouleau &Aléatoire"},
        {"Zar Rulolari", "&Gizle", "&11 temel sayi", "&36 kombinasyon (üçgen)",
         "3&6 kombinasyon (kutu)", "&Bireysel zar yüzler", "&Rulo sayaci",
         "&Otomatik rulo / hipersürücüyü dügmesi", "R&astgele dügme",
         "Otomatik rulo gecikme &süresi ...", "Otomatik &dur ...", "&Dügme rengi ...",
         "&Rastgele Rulo"},
        {"Rotoli di Dadi", "&Nascondere", "&11 numeri di base", "&36 combinazioni (triangolo)",
         "3&6 combinazioni (scatola)", "&Volti di dadi individuali", "&Contatore rotolo",
         "&Pulsante rotolo automatico / hyper-drive", "&Pulsante casuale",
         "Ritardo automatico del rotolo ...", "&Arresto automatico ...", "&Colore pulsante ...",
         "&Rotolo casuale"},
    };
    // The row number in the table is the language number. The captions collected below must stay
    // in the order of the table's columns, because the two vectors are compared position by
    // position.
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        const auto c = RollPadCaptionsFor(language);
        ASSERT_TRUE(c.has_value());
        // clang-format off
        const std::vector<std::string> got = {c->window,      c->hide,       c->layouts[0], c->layouts[1], c->layouts[2],
                                              c->layouts[3], c->counter,    c->startButton, c->randomButton, c->delay,
                                              c->autoStop,   c->buttonColor, c->randomRoll};
        // clang-format on
        EXPECT_EQ(got, expected[static_cast<std::size_t>(language)]);
    }
    EXPECT_FALSE(RollPadCaptionsFor(6).has_value());
    EXPECT_FALSE(RollPadCaptionsFor(-1).has_value());
}

// Puts one player at a table that needs no bet, so that a click which completes a choice rolls at
// once. The picks live here and not in the pad, which lets a test send several clicks that build
// on each other.
class PadClicks : public RollGame {
public:
    void SetUp() override {
        // The override replaces the fixture's own SetUp, so that has to be called explicitly.
        RollGame::SetUp();
        gs().BetNeededToShoot = 0;
        Seat(1, "Ann", 1000);
    }
    // The numbers are the height of the counter strip above the buttons, then button width and
    // height. A click at x = 65, y = 25 falls in column 65 / 30 + 1 = 3 and row (25 - 20) / 25 + 1
    // = 1.
    PadGeometry pad{PadLayout::Faces, kPadAcross, 20, 30, 25};
    RollPadPicks picks;
    int redraws = 0;
    // In these tests the result is true when the click rolled the dice and false when it only
    // picked a face, asked a question or hit nothing.
    bool Click(int x, int y) {
        return ClickRollPad(pad, x, y, picks, [this] { ++redraws; });
    }
};

TEST_F(PadClicks, FacesPickedOneByOneRollThePair) {
    GameState& g = gs();
    EXPECT_FALSE(Click(2 * 30 + 5, 25));  // face 3 of die 1
    EXPECT_FALSE(Click(4 * 30 + 5, 25));  // face 5 of die 1 replaces it
    EXPECT_EQ(picks.die1, 5);
    EXPECT_TRUE(Click(1 * 30 + 5, 20 + 30));  // face 2 of die 2: the roll
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(5, 2));
    EXPECT_EQ(g.RYONRollPending, 0);
    // Entry (18, 0) counts the rolls of the current session; the tests use it to tell a real roll
    // from a refused one.
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
    EXPECT_EQ(picks.die1 + picks.die2, 0);
    // The two clicks that only picked a face asked for a redraw each; the one that rolled did not
    // call back here.
    EXPECT_EQ(redraws, 2);
}

TEST_F(PadClicks, ClicksOutsideTheButtonsOrOnATooSmallPadDoNothing) {
    GameState& g = gs();
    pad = {PadLayout::Triangle, kPadAcross, 20, 30, 25};
    EXPECT_FALSE(Click(5, 10));            // the counter strip
    EXPECT_FALSE(Click(5, 20 + 25 + 3));   // an empty cell under 1.1
    EXPECT_FALSE(Click(11 * 30 + 1, 21));  // beyond the last column
    // Without a height or a width no row or column can be worked out, so the same click is ignored
    // in both cases.
    pad.buttonHeight = 0;
    EXPECT_FALSE(Click(5, 30));
    pad.buttonHeight = 25;
    pad.buttonWidth = 0;
    EXPECT_FALSE(Click(5, 30));
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    pad.buttonWidth = 30;
    // Tests both borders of a cell: x = 179 is the last pixel of column 6, and y = 95 is the first
    // pixel of row 4, since (95 - 20) / 25 = 3.
    EXPECT_TRUE(Click(6 * 30 - 1, 20 + 3 * 25));  // column 6, row 4: 3.4
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(3, 4));
}

TEST_F(PadClicks, TotalClicksSpreadOverEveryCombination) {
    GameState& g = gs();
    pad = {PadLayout::Totals, kPadAcross, 0, 30, 25};
    std::set<std::pair<int, int>> eights;
    // x = 182 is column 7, total 8, with five combinations. If they are equally likely, the chance
    // that 200 rolls miss one is far too small to matter, so no seed is needed.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Click(6 * 30 + 2, 3));  // the 8
        eights.emplace(g.Die1, g.Die2);
    }
    EXPECT_EQ(eights, (std::set<std::pair<int, int>>{{2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}}));
    Click(2, 3);
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(1, 1));
    Click(10 * 30 + 2, 3);
    EXPECT_EQ(std::make_pair(g.Die1, g.Die2), std::make_pair(6, 6));
}

TEST_F(PadClicks, WhileSomethingRunsAClickOnlyAsks) {
    GameState& g = gs();
    // The flags use -1 for on. Both are set here, and the question names the Hyper-Drive.
    g.HyperDriveActive = -1;
    g.AutoRollActive = -1;
    Reply(7);
    EXPECT_FALSE(Click(5, 25));
    EXPECT_FALSE(ClickRandomRoll());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    g.HyperDriveActive = 0;
    g.AutoRollActive = 0;
    // A roll in progress alone is also enough to refuse both kinds of click. Once it is cleared,
    // the same random roll goes through and is the first to be counted.
    g.RollInProgress = -1;
    EXPECT_FALSE(Click(5, 25));
    EXPECT_FALSE(ClickRandomRoll());
    g.RollInProgress = 0;
    EXPECT_TRUE(ClickRandomRoll());
    EXPECT_EQ(g.RollEventCounts(18, 0), 1);
}

}  // namespace
}  // namespace kv::test
