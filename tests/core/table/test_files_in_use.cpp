/*
 * Checks the window that lists the files a game uses, in three stages: FilesInUseSections collects
 * headings and paths from the game state, PathPictureBox sizes the picture, and LayoutPathPicture
 * turns sections into placed draw items. The first stage reads shared state and so runs on a
 * fixture; the layout takes what it needs as arguments, so its tests build sections and font
 * measures by hand. PathWindowCaption supplies the caption for a language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state_fixture.h"
#include "table/files_in_use.h"

namespace kv {
namespace {

using Kind = PathDrawItem::Kind;

class FilesInUse : public test::FreshGame {};

std::vector<std::string> Headings(const std::vector<FilesInUseSection>& sections) {
    std::vector<std::string> out;
    for (const FilesInUseSection& s : sections) out.push_back(s.heading);
    return out;
}

TEST_F(FilesInUse, UntitledGameWithoutPlayersShowsEmptyValues) {
    GameState& g = gs();
    // With no players the two per-player sections are left out altogether, while an empty file
    // name still gives its section one entry with an empty path.
    g.PlayerCount = 0;
    g.GameFileName.clear();
    g.DiceRollFileName.clear();
    g.ProbFileName.clear();
    g.EventsLogFileName = Path("Events Log.txt");
    const auto sections = FilesInUseSections();
    EXPECT_EQ(Headings(sections),
              (std::vector<std::string>{"Kestrova location", "Game file", "Events log file",
                                        "Dice roll file", "Probability file"}));
    EXPECT_EQ(sections[0].entries, (std::vector<FilesInUseEntry>{{"", g.ProgramFolder}}));
    EXPECT_EQ(sections[1].entries, (std::vector<FilesInUseEntry>{{"", ""}}));
    EXPECT_EQ(sections[2].entries[0].path, Path("Events Log.txt"));
    EXPECT_EQ(sections[3].entries[0].path, "");
}

TEST_F(FilesInUse, PlayersListedOnlyWithTheirFiles) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.PlayerNames(4) = "Bo";
    // Seats may have gaps: two players sit at 1 and 4, so the list has to look at the seats and
    // not stop at PlayerCount.
    g.PlayerCount = 2;
    g.AutoBetFileName(4) = Path("press.bet");
    g.AutoBetFileName(6) = Path("left over.bet");  // no player at seat 6
    g.SessionsLogFileName(1) = Path("ann.slg");
    g.SessionsLogFileName(4) = Path("bo.slg");
    const auto sections = FilesInUseSections();
    // Five fixed sections come first, so the per-player ones start at index 5.
    ASSERT_EQ(sections.size(), 7u);
    EXPECT_EQ(sections[5].heading, "Auto-bet files");
    EXPECT_TRUE(sections[5].perPlayer);
    EXPECT_EQ(sections[5].entries, (std::vector<FilesInUseEntry>{{"Bo", Path("press.bet")}}));
    EXPECT_EQ(sections[6].heading, "Sessions log files");
    EXPECT_EQ(sections[6].entries,
              (std::vector<FilesInUseEntry>{{"Ann", Path("ann.slg")}, {"Bo", Path("bo.slg")}}));
}

TEST_F(FilesInUse, HeadingsAndCaptionFollowTheLanguage) {
    gs().Language = kGerman;
    gs().PlayerCount = 1;
    gs().PlayerNames(1) = "Ann";
    const auto sections = FilesInUseSections();
    EXPECT_EQ(sections[0].heading, "Speicherort von Kestrova");
    EXPECT_EQ(sections[6].heading, "Sitzungsprotokolldateien");
    EXPECT_EQ(PathWindowCaption(kGerman), "Pfad");
    EXPECT_EQ(PathWindowCaption(kItalian), "Percorsi");
    EXPECT_EQ(PathWindowCaption(7), "Path");
}

TEST(PathPictureBoxTest, FillsLessMarginsUntilTooNarrow) {
    // Width and height lose a margin on both sides: 619 - 16 = 603 and 418 - 16 = 402.
    EXPECT_EQ(PathPictureBox(619, 418, 8, 8), (PixelRect{8, 8, 603, 402}));
    EXPECT_EQ(PathPictureBox(48, 418, 8, 8), (PixelRect{8, 8, 32, 402}));  // 6 x 8 reaches 48
    // The height 40 would leave 24, so it takes the floor of four margins, 32; the width 49 is
    // past the limit and gives 49 - 16 = 33.
    EXPECT_EQ(PathPictureBox(49, 40, 8, 8), (PixelRect{8, 8, 33, 32}));
}

std::vector<FilesInUseSection> TwoSections(bool withPlayer) {
    FilesInUseSection folder{"Kestrova location", false, {{"", "/opt/kestrova/"}}};
    FilesInUseSection logs{"Sessions log files", true, {}};
    if (withPlayer) logs.entries.push_back({"Ann", "/opt/kestrova/ann.slg"});
    return {folder, logs};
}

PathPictureMetrics Metrics() {
    PathPictureMetrics m;
    m.lineHeight = 18;
    m.wWidth = 8.5;
    m.pictureWidth = 600;
    m.headingWidth = [](const std::string& s) { return static_cast<int>(s.size()) * 9; };
    return m;
}

// Keeps the draw order, so among the boxes and rules index 0 belongs to the first section and
// index 1 to the second.
std::vector<PathDrawItem> Of(const std::vector<PathDrawItem>& items, Kind kind) {
    std::vector<PathDrawItem> out;
    for (const PathDrawItem& i : items)
        if (i.kind == kind) out.push_back(i);
    return out;
}

TEST(PathPicture, SectionsStackWithRulesBetween) {
    const auto items = LayoutPathPicture(TwoSections(true), Metrics(), 0, 0);
    const auto boxes = Of(items, Kind::HeadingBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x, 4);
    EXPECT_EQ(boxes[0].y, 4);
    // 17 characters at 9 pixels, plus the left edge 4 and 3 more, make 160.
    EXPECT_EQ(boxes[0].x2, 17 * 9 + 7);
    EXPECT_EQ(boxes[0].y2, 4 + 18);
    const auto values = Of(items, Kind::Value);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].x, 30);
    EXPECT_EQ(values[0].y, 22);
    EXPECT_EQ(values[0].text, "/opt/kestrova/");
    const auto rules = Of(items, Kind::Rule);
    ASSERT_EQ(rules.size(), 2u);
    // The value line at 22 ends at 22 + 18 = 40, and the rule follows 4 pixels lower.
    EXPECT_EQ(rules[0].y, 40 + 4);
    EXPECT_EQ(rules[0].x2, 600);
    EXPECT_EQ(boxes[1].y, 40 + 9);  // 5 pixels after the rule
    const auto names = Of(items, Kind::Name);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "Ann:");
    EXPECT_EQ(names[0].x, 6);
    EXPECT_EQ(names[0].y, 49 + 18);
    EXPECT_EQ(values[1].y, 49 + 36);
    // The second section has three lines from 49, heading, name and value: 49 + 54 = 103, then 4
    // more to the rule at 107.
    EXPECT_EQ(rules[1].y, 49 + 54 + 4);
}

TEST(PathPicture, AnEmptyPlayerSectionKeepsOneEmptyLine) {
    const auto items = LayoutPathPicture(TwoSections(false), Metrics(), 0, 0);
    EXPECT_TRUE(Of(items, Kind::Name).empty());
    EXPECT_EQ(Of(items, Kind::Value).size(), 1u);
    // The heading and one blank value line take 36 pixels, so the rule stands at 89, one line
    // higher than with a player.
    EXPECT_EQ(Of(items, Kind::Rule)[1].y, 49 + 36 + 4);
}

TEST(PathPicture, ScrollBarsMoveValuesSidewaysAndEverythingByLines) {
    const auto still = LayoutPathPicture(TwoSections(true), Metrics(), 0, 0);
    const auto sideways = LayoutPathPicture(TwoSections(true), Metrics(), 3, 0);
    const auto down = LayoutPathPicture(TwoSections(true), Metrics(), 0, 2);
    // Scrolling moves items and drops none, so the lists can be compared index by index.
    ASSERT_EQ(still.size(), sideways.size());
    ASSERT_EQ(still.size(), down.size());
    for (std::size_t i = 0; i < still.size(); ++i) {
        const int dx = still[i].kind == Kind::Value ? -26 : 0;  // 3 x 8.5 = 25.5, to 26
        EXPECT_EQ(sideways[i].x, still[i].x + dx) << i;
        EXPECT_EQ(sideways[i].y, still[i].y) << i;
        EXPECT_EQ(down[i].x, still[i].x) << i;
        EXPECT_EQ(down[i].y, still[i].y - 36) << i;
    }
}

TEST(PathWindowCaptionTest, EveryLanguageAndOthersKeepTheDesignCaption) {
    const struct {
        int language;
        const char* caption;
    } cases[] = {{kEnglish, "Path"}, {kSpanish, "Ruta"},     {kGerman, "Pfad"}, {kFrench, "Chemin"},
                 {kTurkish, "Yolu"}, {kItalian, "Percorsi"}, {6, "Path"},       {-1, "Path"}};
    for (const auto& c : cases)
        EXPECT_EQ(PathWindowCaption(static_cast<LanguageId>(c.language)), c.caption) << c.language;
}

}  // namespace
}  // namespace kv
