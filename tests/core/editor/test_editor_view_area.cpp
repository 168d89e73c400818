#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv::editor
