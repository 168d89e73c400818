/*
 * Checks the path window by reading back what it drew, both as its list of drawn items and as
 * pixels of its picture. The fixture puts known file names into the game state, and each test then
 * opens a window, changes the state, a scroll bar or the size, and looks again. State that affects
 * the first drawing has to be set before the window is shown, while a later change needs another
 * drawing. The last tests open the window through the table's menu and scan the whole picture for
 * its colours.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "roll/roll_services.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/path_window.h"

namespace kv {
namespace {

using Kind = PathDrawItem::Kind;

// Seats 2 and 5 are taken, with a gap between them, and only seat 5 has an auto-bet file. The two
// player sections therefore differ in length: one line for auto-bets, two for sessions logs.
class PathWindow : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.GameFileName = Path("saturday.crp");
        g.EventsLogFileName = Path("Events Log.txt");
        g.DiceRollFileName.clear();
        g.ProbFileName.clear();
        g.PlayerNames(2) = "Ann";
        g.PlayerNames(5) = "Bo";
        g.PlayerCount = 2;
        g.AutoBetFileName(5) = Path("press.bet");
        g.SessionsLogFileName(2) = Path("ann.slg");
        g.SessionsLogFileName(5) = Path("bo.slg");
    }
    // Keeps the drawing order and includes empty texts, so an index into the result stands for a
    // fixed line of the window.
    static std::vector<std::string> Texts(const frmPath& w, Kind kind) {
        std::vector<std::string> out;
        for (const PathDrawItem& i : w.DrawnItems())
            if (i.kind == kind) out.push_back(i.text);
        return out;
    }
    // Gives the first item with this text, or null. "Bo:" is drawn twice, so a search for it finds
    // the one under the auto-bet files. The pointer leads into the window's list, so a test that
    // compares across a redraw copies the item first.
    static const PathDrawItem* Find(const frmPath& w, const std::string& text) {
        for (const PathDrawItem& i : w.DrawnItems())
            if (i.text == text) return &i;
        return nullptr;
    }
};

TEST_F(PathWindow, ListsTheFoldersAndFilesInUse) {
    frmPath w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Path");
    EXPECT_EQ(Texts(w, Kind::Heading),
              (std::vector<std::string>{"Kestrova location", "Game file", "Events log file",
                                        "Dice roll file", "Probability file", "Auto-bet files",
                                        "Sessions log files"}));
    // Seven headings give eight values: five single ones, of which the two unset files are empty
    // lines, then one auto-bet file and two sessions logs.
    EXPECT_EQ(
        Texts(w, Kind::Value),
        (std::vector<std::string>{gs().ProgramFolder, Path("saturday.crp"), Path("Events Log.txt"),
                                  "", "", Path("press.bet"), Path("ann.slg"), Path("bo.slg")}));
    // Ann has no auto-bet file and is listed only under the sessions logs.
    EXPECT_EQ(Texts(w, Kind::Name), (std::vector<std::string>{"Bo:", "Ann:", "Bo:"}));
    test::SaveScreenshot(w, "files_in_use");

    // The picture shows the blue heading band with white text on white ground.
    const QImage& image = w.picpath->Image();
    ASSERT_FALSE(image.isNull());
    const PathDrawItem* box = nullptr;
    for (const PathDrawItem& i : w.DrawnItems())
        if (i.kind == Kind::HeadingBox && !box) box = &i;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(image.pixelColor(box->x + 1, box->y + 1), QColor(0, 0, 255));
    // Three pixels past the band's right edge the ground is white again, so the band ends there
    // and does not run across the picture.
    EXPECT_EQ(image.pixelColor(box->x2 + 3, box->y + 1), QColor(Qt::white));
}

TEST_F(PathWindow, EachDrawingReadsTheNamesAnew) {
    frmPath w;
    w.show();
    gs().GameFileName.clear();
    gs().DiceRollFileName = Path("rolls.rol");
    w.DrawPicPath();
    const auto values = Texts(w, Kind::Value);
    // Values follow the headings: 0 is the program folder, 1 the game file, 2 the events log and 3
    // the dice roll file.
    EXPECT_EQ(values[1], "");
    EXPECT_EQ(values[3], Path("rolls.rol"));
}

TEST_F(PathWindow, ScrollBarsMoveValuesSidewaysAndEverythingByLines) {
    frmPath w;
    w.show();
    EXPECT_EQ(w.vsbPath->maximum(), 50);
    EXPECT_EQ(w.hsbPath->maximum(), 50);
    EXPECT_EQ(w.vsbPath->pageStep(), 17);
    EXPECT_EQ(w.hsbPath->pageStep(), 10);
    // These are copies, because moving a scroll bar draws the items anew.
    const PathDrawItem heading = *Find(w, "Game file");
    const PathDrawItem value = *Find(w, Path("saturday.crp"));
    const PathDrawItem name = *Find(w, "Bo:");

    w.hsbPath->setValue(4);
    EXPECT_LT(Find(w, Path("saturday.crp"))->x, value.x);
    EXPECT_EQ(Find(w, "Game file")->x, heading.x);
    EXPECT_EQ(Find(w, "Bo:")->x, name.x);

    // Back to the left edge, so that the x compared at the end can only differ through the
    // vertical bar.
    w.hsbPath->setValue(0);
    w.vsbPath->setValue(2);
    // A value stands one line below its heading, so their distance is the line height. With a line
    // of 15 pixels, a scroll of 2 must lift everything by 30.
    const int line = Find(w, Path("saturday.crp"))->y - Find(w, "Game file")->y;
    // With a height of zero the next two checks would pass although nothing had moved.
    ASSERT_GT(line, 0);
    EXPECT_EQ(Find(w, "Game file")->y, heading.y - 2 * line);
    EXPECT_EQ(Find(w, Path("saturday.crp"))->y, value.y - 2 * line);
    EXPECT_EQ(Find(w, "Bo:")->x, name.x);
}

TEST_F(PathWindow, GermanCaptionAndHeadings) {
    gs().Language = kGerman;
    frmPath w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Pfad");
    EXPECT_EQ(Texts(w, Kind::Heading).front(), "Speicherort von Kestrova");
}

TEST_F(PathWindow, WithoutPlayersThePlayerSectionsAreLeftOut) {
    gs().PlayerCount = 0;
    gs().PlayerNames(2).clear();
    gs().PlayerNames(5).clear();
    frmPath w;
    w.show();
    // Seven sections less the two that list players.
    EXPECT_EQ(Texts(w, Kind::Heading).size(), 5u);
    EXPECT_TRUE(Texts(w, Kind::Name).empty());
}

TEST_F(PathWindow, PictureFillsTheWindowUntilItIsTooNarrow) {
    frmPath w;
    w.show();
    w.resize(500, 300);
    const int margin = w.picpath->x();
    EXPECT_EQ(w.picpath->width(), 500 - 2 * margin);
    EXPECT_EQ(w.picpath->height(), 300 - 2 * margin);
    EXPECT_EQ(w.vsbPath->x() + w.vsbPath->width() - 1, w.picpath->width());
    EXPECT_EQ(w.hsbPath->width(), w.vsbPath->x());
    EXPECT_EQ(w.vsbPath->height(), w.hsbPath->y());
    // The same rule at a small width: six margins less one on each side leave four.
    w.resize(6 * margin, 300);
    EXPECT_EQ(w.picpath->width(), 4 * margin);
}

TEST_F(PathWindow, ShowPathOfTheGameMenuOpensItModally) {
    rollServices() = RollServices{};
    auto table = std::make_unique<frmCrapTable>();
    table->show();
    QAction* item = table->menuItem("mnuShowPath");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    std::string shownGameFile;
    // The responder has to be in place before the trigger, which returns only once the modal
    // window is closed. The text is copied out because the window is gone by the time it is
    // checked.
    test::WhenModalShows<frmPath>([&shownGameFile](frmPath& w) {
        for (const PathDrawItem& i : w.DrawnItems())
            if (i.kind == Kind::Value && i.text.ends_with(".crp")) shownGameFile = i.text;
        w.close();
    });
    item->trigger();
    EXPECT_EQ(shownGameFile, Path("saturday.crp"));
    // The table goes first, and only then are the services emptied for the next test.
    table.reset();
    rollServices() = RollServices{};
}

// The picture's colours: headings in white on their blue bands; names, values and the
// rules between the sections in black on white.
TEST_F(PathWindow, HeadingsWhiteOnBlueAndEverythingElseBlackOnWhite) {
    frmPath w;
    w.show();
    const QImage& image = w.picpath->Image();
    ASSERT_FALSE(image.isNull());
    std::vector<QRect> bands;
    for (const PathDrawItem& i : w.DrawnItems())
        if (i.kind == Kind::HeadingBox) bands.emplace_back(QPoint(i.x, i.y), QPoint(i.x2, i.y2));
    ASSERT_EQ(bands.size(), 7u);
    std::vector<int> whiteInBand(bands.size(), 0);
    int notGrey = 0, notBlueWhite = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The number of bands serves as the mark for a pixel outside all of them.
            std::size_t band = bands.size();
            for (std::size_t b = 0; b < bands.size(); ++b)
                if (bands[b].contains(x, y)) band = b;
            if (band == bands.size()) {
                // Black text smoothed on white gives only greys, whose three parts are equal, so
                // any coloured pixel here is an error.
                notGrey += (c.red() != c.green() || c.green() != c.blue()) ? 1 : 0;
            } else {
                // White text anti-aliased on pure blue keeps blue at 255 and red = green.
                notBlueWhite += (c.blue() != 255 || c.red() != c.green()) ? 1 : 0;
                // The bare band has a red part of 0, so a value above 200 can only come from the
                // heading's white text.
                whiteInBand[band] += c.red() > 200 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(notGrey, 0) << "names, values and rules are black on white";
    EXPECT_EQ(notBlueWhite, 0) << "headings are white on blue";
    for (std::size_t b = 0; b < bands.size(); ++b) EXPECT_GT(whiteInBand[b], 0) << b;
    // Each section's rule is a black line across the picture; each name and value is
    // written in black.
    for (const PathDrawItem& i : w.DrawnItems()) {
        if (i.kind == Kind::Rule) {
            EXPECT_EQ(image.pixelColor(image.width() / 2, i.y), QColor(Qt::black)) << i.y;
        } else if ((i.kind == Kind::Name || i.kind == Kind::Value) && !i.text.empty()) {
            // One dark pixel in the first 40 columns and 14 rows of the text is enough. Empty
            // values are left out, as they draw nothing to find.
            int dark = 0;
            for (int y = i.y; y < i.y + 14 && y < image.height(); ++y)
                for (int x = i.x; x < i.x + 40 && x < image.width(); ++x)
                    dark += image.pixelColor(x, y).red() < 100 ? 1 : 0;
            EXPECT_GT(dark, 0) << i.text;
        }
    }
}

}  // namespace
}  // namespace kv
