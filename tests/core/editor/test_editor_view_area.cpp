#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "autobet/editor/script_area_view.h"

namespace kv::editor {
namespace {

std::string Ink(const DrawnLine& d) {
    // Each run as colour letter and text: K keyword, C comment, T text.
    std::string out;
    for (const InkRun& r : d.runs) {
        out += r.colour == kKeywordBlue ? 'K' : r.colour == kCommentGreen ? 'C' : 'T';
        out += std::to_string(r.column) + "[" + r.text + "]";
    }
    return out;
}

TEST(EditorViewNormalise, KeywordsTakeTheirCapitalsAndTurnBlue) {
    std::string line = "if cs1 = 5 then";
    const DrawnLine d = NormaliseDrawnLine(line);
    EXPECT_EQ(line, "If cs1 = 5 Then");
    EXPECT_EQ(Ink(d), "K0[If]T3[cs1 = 5]K11[Then]");
}

// Every keyword, typed in small letters alone on a line, takes its capitals and turns blue.
TEST(EditorViewNormalise, EveryKeyword) {
    for (const char* keyword : {"If", "Then", "ElseIf", "Else", "GoTo", "GoSub", "EndIf", "Return",
                                "And", "Xor", "Or", "Do", "Loop", "ExitDo"}) {
        std::string line = keyword;
        for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const DrawnLine d = NormaliseDrawnLine(line);
        EXPECT_EQ(line, keyword);
        EXPECT_EQ(Ink(d), std::string("K0[") + keyword + "]");
    }
}

TEST(EditorViewNormalise, QuotesAndComments) {
    std::string quoted = "x = \"if 'a\" or y";
    const DrawnLine q = NormaliseDrawnLine(quoted);
    EXPECT_EQ(quoted, "x = \"if 'a\" Or y");  // inside quotes nothing changes or starts a comment
    EXPECT_EQ(Ink(q), "T0[x = \"if 'a\"]K12[Or]T15[y]");

    std::string comment = "do 'then loop";
    const DrawnLine c = NormaliseDrawnLine(comment);
    EXPECT_EQ(comment, "Do 'then loop");
    EXPECT_EQ(Ink(c), "K0[Do]C3['then loop]");
}

TEST(EditorViewNormalise, ExitDoAsOneWordAndAsTwo) {
    std::string one = "exitdo";
    NormaliseDrawnLine(one);
    EXPECT_EQ(one, "ExitDo");
    std::string two = "exit do";
    NormaliseDrawnLine(two);
    EXPECT_EQ(two, "exit Do");
}

TEST(EditorViewNormalise, LabelsBetweenColonsAreMarked) {
    std::string number = ": 10 : bet 5 on field";
    const DrawnLine n = NormaliseDrawnLine(number);
    ASSERT_EQ(n.labels.size(), 1u);
    EXPECT_EQ(n.labels[0].fromColumn, 2);  // behind "10"
    EXPECT_EQ(n.labels[0].toColumn, 4);    // to the blank before the closing colon

    std::string name = ": \"start\" : x = 1";
    const DrawnLine q = NormaliseDrawnLine(name);
    ASSERT_EQ(q.labels.size(), 1u);
    EXPECT_EQ(q.labels[0].fromColumn, 2);

    std::string word = ": start : x = 1";
    EXPECT_TRUE(NormaliseDrawnLine(word).labels.empty());  // an unquoted name is no label
}

TEST(EditorViewBands, TwoBlocksBetweenStatements) {
    // clang-format off
    const std::vector<std::string> lines = {"",           "x = 1",      "If a Then", "y = 1", "EndIf",
                                            "If b Then", "y = 2",      "EndIf",     "z = 1"};
    // clang-format on
    std::vector<std::int32_t> depth = {0, 0, 1, 1, 1, 1, 1, 1, 0};
    std::vector<std::int32_t> band;
    ColorArrangeLines(lines, depth, band, 8);
    EXPECT_EQ(std::vector<std::int32_t>(band.begin() + 1, band.end()),
              (std::vector<std::int32_t>{1, 2, 2, 2, 1, 1, 1, 2}));
}

TEST(EditorViewBands, ADepthOneLineOpensABlockOnlyWhenThenEndsIt) {
    const std::vector<std::string> lines = {"", "If a Then", "EndIf", "If b Then x = 1",
                                            "If c Then  "};
    std::vector<std::int32_t> depth = {0, 1, 1, 1, 1};
    std::vector<std::int32_t> band;
    ColorArrangeLines(lines, depth, band, 4);
    EXPECT_EQ(band[3], band[2]);  // text after Then: the band stays
    EXPECT_NE(band[4], band[3]);  // Then ends the line: a new block
}

// Each form of the band rule on a line i after line i - 1 (band 1): the band changes
// after a top-level block, when a top-level block opens, and when a depth-one line opens
// a new block right after another, in its If form and its Do form; the comparisons keep
// the case.
TEST(EditorViewBands, EveryFormOfTheBandChange) {
    struct Case {
        std::int32_t before, depth;  // depth of line i - 1 and of line i
        const char* line;            // line i
        std::int32_t band;           // the band line i takes
    };
    const Case cases[] = {
        {1, 0, "x = 1", 2},            // the first line after a top-level block
        {0, 1, "If a Then", 2},        // a top-level block opens
        {0, 0, "x = 1", 1},            // top-level lines keep their band
        {1, 1, "x = 1", 1},            // inside a block
        {1, 2, "If a Then", 1},        // a nested block keeps its block's band
        {2, 0, "x = 1", 1},            // only depth one closing to depth zero counts
        {1, 1, "If a Then", 2},        // If form: Then ends the line
        {2, 1, "If a Then", 2},        // ... also after a nested block's end
        {1, 1, "If a", 2},             // ... a line with no Then
        {1, 1, "If a Then  ", 2},      // ... trailing blanks aside
        {1, 1, "   If a Then", 2},     // ... leading blanks removed
        {1, 1, "If", 2},               // ... "If" alone, with the blank appended
        {1, 1, "If a Then x = 1", 1},  // ... text after Then: a one-line If
        {1, 1, "If Thenx Then", 1},    // ... the first Then is the one that counts
        {1, 1, "if a Then", 1},        // ... case matters
        {1, 1, "Ifx Then", 1},         // ... "If" must be followed by a blank
        {1, 1, "Do", 2},               // Do form: "Do" alone
        {1, 1, "Do While a", 2},       // ... a line with no Loop
        {1, 1, "  Do Until a", 2},     // ... leading blanks removed
        {1, 1, "Do x = 1 Loop", 2},    // ... Loop ends the line
        {1, 1, "Do x = 1 Loop ", 2},   // ... trailing blanks aside
        {1, 1, "Do x = 1 Loop y", 1},  // ... text after Loop: a one-line Do
        {1, 1, "Do Loopy Loop", 1},    // ... the first Loop is the one that counts
        {1, 1, "do While a", 1},       // ... case matters
        {1, 1, "Done = 1", 1},         // ... "Do" must be followed by a blank
        {1, 1, "Loop", 1},             // a block's closing line keeps its band
        {1, 1, "EndIf", 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = {"", "x = 0", c.line};
        std::vector<std::int32_t> depth = {0, c.before, c.depth};
        std::vector<std::int32_t> band;
        ColorArrangeLines(lines, depth, band, 2);
        EXPECT_EQ(band[1], 1) << c.line;
        EXPECT_EQ(band[2], c.band) << c.before << " to " << c.depth << ": " << c.line;
    }
}

// Consecutive top-level Do blocks alternate as If blocks do.
TEST(EditorViewBands, DoBlocksAlternateLikeIfBlocks) {
    // clang-format off
    const std::vector<std::string> lines = {"", "Do While a", "x = 1", "Loop",
                                            "Do", "y = 1", "Loop Until b", "z = 1"};
    // clang-format on
    std::vector<std::int32_t> depth = {0, 1, 1, 1, 1, 1, 1, 0};
    std::vector<std::int32_t> band;
    ColorArrangeLines(lines, depth, band, 7);
    EXPECT_EQ(std::vector<std::int32_t>(band.begin() + 1, band.end()),
              (std::vector<std::int32_t>{1, 1, 1, 2, 2, 2, 1}));
}

// The five shades of each band, as 0x00BBGGRR: band 1 white to grey, band 2 light cyan
// to white.
TEST(EditorViewBands, TheTenBandColours) {
    const std::int32_t band1[5] = {0xFFFFFF, 0xFFFFFF, 0xE1E1E1, 0xC8C8C8, 0xB4B4B4};
    const std::int32_t band2[5] = {0xFFFF80, 0xFFFF80, 0xFFFFAB, 0xFFFFD3, 0xFFFFFF};
    for (std::int32_t shade = 0; shade < 5; ++shade) {
        EXPECT_EQ(BandColour(1, shade), band1[shade]) << shade;
        EXPECT_EQ(BandColour(2, shade), band2[shade]) << shade;
    }
}

TEST(EditorViewScroll, HorizontalRangeFromTheLongestLine) {
    EXPECT_EQ(HsbScriptMax({"", "ab"}, 1), 2);
    EXPECT_EQ(HsbScriptMax({"", std::string(50, 'x'), "y"}, 2), 48);
    EXPECT_EQ(HsbScriptMax({"", "äöüß"}, 1), 2);  // characters, not bytes
}

TEST(EditorViewScroll, PageOfOneGoesToTheAnchorThenAboveTheCaret) {
    const ViewScroll v = ScrollinViewValues({0, 10, 0, 14}, {1, 0}, 1, 50, {1, 100}, {0, 0});
    EXPECT_EQ(v.top, 13);
    // A view of one page goes to the anchor's line even when that lies below its top; a
    // larger view only brings the caret's line in as its last whole row.
    EXPECT_EQ(ScrollinViewValues({0, 8, 0, 8}, {5, 0}, 1, 50, {1, 100}, {0, 0}).top, 8);
    EXPECT_EQ(ScrollinViewValues({0, 8, 0, 8}, {5, 0}, 2, 50, {1, 100}, {0, 0}).top, 6);
}

TEST(EditorViewScroll, CaretRightOfTheViewStandsKColumnsIn) {
    const ViewScroll v = ScrollinViewValues({70, 1, 70, 1}, {1, 0}, 10, 65, {1, 1}, {0, 200});
    EXPECT_EQ(v.left, 5);
    // The scroll bars hold their ranges: no value past the horizontal maximum.
    EXPECT_EQ(ScrollinViewValues({900, 1, 900, 1}, {1, 0}, 10, 65, {1, 1}, {0, 200}).left, 200);
}

TEST(EditorViewRows, BackgroundStepsByDepth) {
    // Plain white without highlighting or without a band.
    EXPECT_EQ(RowBackground(1, 2, false, true, 24, 0, 0).size(), 1u);
    EXPECT_EQ(RowBackground(0, 2, true, true, 24, 0, 0)[0].colour, kAreaWhite);
    const std::vector<BandBox> steps = RowBackground(1, 2, true, true, 24, 0, 0);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].left, -24);
    EXPECT_EQ(steps[2].left, 24);
    EXPECT_EQ(steps[2].colour, BandColour(1, 2));
    // Without auto-indent: a depth of -1 takes shade 4 from the line's indentation.
    const std::vector<BandBox> flat = RowBackground(2, -1, true, false, 24, 30, 5);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[1].left, 25);
    EXPECT_EQ(flat[1].colour, BandColour(2, 4));
}

// With auto-indent every level j from 0 to the depth starts its box at (j - 1) levels of
// indentation less the pixels scrolled off, in shade 0 for level 0, then 1, 2, 3, 4, 1;
// without it the indentation box takes the depth's shade modulo five.
TEST(EditorViewRows, EveryLevelAndDepthTakesItsShade) {
    const std::vector<BandBox> levels = RowBackground(2, 5, true, true, 21, 0, 4);
    const std::int32_t band2[5] = {0xFFFF80, 0xFFFF80, 0xFFFFAB, 0xFFFFD3, 0xFFFFFF};
    const std::int32_t shades[6] = {0, 1, 2, 3, 4, 1};
    ASSERT_EQ(levels.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(levels[j].left, (static_cast<std::int32_t>(j) - 1) * 21 - 4) << j;
        EXPECT_EQ(levels[j].colour, band2[shades[j]]) << j;
    }
    // A line whose depth is not set still gets its level 0.
    const std::vector<BandBox> unset = RowBackground(1, -1, true, true, 21, 0, 0);
    ASSERT_EQ(unset.size(), 1u);
    EXPECT_EQ(unset[0].left, -21);
    EXPECT_EQ(unset[0].colour, 0xFFFFFF);

    const std::int32_t band1[5] = {0xFFFFFF, 0xFFFFFF, 0xE1E1E1, 0xC8C8C8, 0xB4B4B4};
    struct Flat {
        std::int32_t depth, shade;
    };
    for (const Flat f :
         {Flat{0, 0}, Flat{1, 1}, Flat{3, 3}, Flat{4, 4}, Flat{5, 0}, Flat{7, 2}, Flat{-1, 4}}) {
        const std::vector<BandBox> flat = RowBackground(1, f.depth, true, false, 21, 30, 4);
        ASSERT_EQ(flat.size(), 2u) << f.depth;
        EXPECT_EQ(flat[0].left, 0) << f.depth;
        EXPECT_EQ(flat[0].colour, band1[1]) << f.depth;
        EXPECT_EQ(flat[1].left, 26) << f.depth;
        EXPECT_EQ(flat[1].colour, band1[f.shade]) << f.depth;
    }
}

}  // namespace
}  // namespace kv::editor
