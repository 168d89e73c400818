#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"

namespace kv {
namespace {

// A work area of 1024 by 738 pixels at 15 twips each, with the task bar at the bottom.
const FormRect kWork = WorkAreaTwips({0, 0, 1024, 738}, 15, 15);

FormFacts Window(float width, float height) {
    FormFacts f;
    f.outerWidth = width;
    f.outerHeight = height;
    f.innerHeightPixels = static_cast<int>((height - 450) / 15);  // a 450-twip frame
    return f;
}

TEST(PlaceFormOnScreen, KeepOnScreenPullsASavedPlaceBack) {
    const FormFacts f = Window(6000, 4500);
    FormRect place{20000, 1000, 6000, 4500};  // far right of the screen
    ASSERT_TRUE(PlaceFormOnScreen(f, KeepOnScreen, kWork, 15, place));
    EXPECT_FLOAT_EQ(place.left, 1024 * 15 - 400);
    EXPECT_FLOAT_EQ(place.top, 1000);

    place = {-9000, 20000, 6000, 4500};  // left of and below the screen
    PlaceFormOnScreen(f, KeepOnScreen, kWork, 15, place);
    EXPECT_FLOAT_EQ(place.left, -6000 + 400);
    EXPECT_FLOAT_EQ(place.top, 738 * 15 - 450);  // the title bar ends at the bottom

    place = {};  // never placed: the present size at the top left
    PlaceFormOnScreen(Window(500, 4500), KeepOnScreen, kWork, 15, place);
    EXPECT_EQ(place, (FormRect{0, 0, 960, 4500}));
}

TEST(PlaceFormOnScreen, CentreModesAndFill) {
    const FormRect work = WorkAreaTwips({100, 30, 900, 700}, 15, 15);  // bars left and top
    FormFacts f = Window(3000, 2000);
    FormRect place{0, 0, 3000, 2000};
    PlaceFormOnScreen(f, CentreOnScreen, work, 15, place);
    EXPECT_FLOAT_EQ(place.left, 1500 + (13500 - 3000) / 2.0f);
    EXPECT_FLOAT_EQ(place.top, 450 + (10500 - 2000) / 2.0f);

    // Over a window near the right edge: the placed window touches the work area's right.
    f.reference = {14000, 3000, 3000, 3000};
    place = {0, 0, 3000, 2000};
    PlaceFormOnScreen(f, CentreOnWindow, work, 15, place);
    EXPECT_FLOAT_EQ(place.left, 15000 - 3000);
    EXPECT_FLOAT_EQ(place.top, 3500);

    // Over a window at the top left: it stays clear of the bars.
    f.reference = {0, 0, 1000, 1000};
    place = {0, 0, 3000, 2000};
    PlaceFormOnScreen(f, CentreOnWindow, work, 15, place);
    EXPECT_FLOAT_EQ(place.left, 1500);
    EXPECT_FLOAT_EQ(place.top, 450);

    // Larger than the work area: left and top edges on the work area.
    place = {0, 0, 20000, 20000};
    PlaceFormOnScreen(Window(20000, 20000), CentreOnWindow, work, 15, place);
    EXPECT_FLOAT_EQ(place.left, 1500);
    EXPECT_FLOAT_EQ(place.top, 450);

    place = {};
    PlaceFormOnScreen(f, FillWorkArea, work, 15, place);
    EXPECT_EQ(place, work);

    // Any other mode: the checked values come back unmoved.
    place = {700, 800, 3000, 2000};
    PlaceFormOnScreen(f, static_cast<PlacementMode>(9), work, 15, place);
    EXPECT_EQ(place, (FormRect{700, 800, 3000, 2000}));
}

TEST(PlaceFormOnScreen, AMinimisedWindowStaysAndKeepsTheValues) {
    FormFacts f = Window(3000, 2000);
    f.minimisedOrMaximised = true;
    FormRect place{};
    EXPECT_FALSE(PlaceFormOnScreen(f, FillWorkArea, kWork, 15, place));
    EXPECT_EQ(place, FormRect{});
}

// x = window left / tx + button left + button width / 2 + (W / tx - inner width) / 2,
// y = window top / ty + button top + (H / ty - inner height) + button height / 2, each
// rounded half to even.
TEST(ButtonSnap, CentreOfTheButtonCountingTheFrame) {
    const struct {
        FormRect window;
        int innerWidth, innerHeight, left, top, width, height;
        ScreenPoint expected;
    } cases[] = {
        // 300 by 200 outside, 296 by 170 inside: 2 pixels of frame at each side, 30 above.
        {{1500, 3000, 4500, 3000}, 296, 170, 100, 120, 61, 25, {232, 362}},
        {{1500, 3000, 4500, 3000}, 296, 170, 100, 120, 63, 27, {234, 364}},
        // No frame at all (a window without decorations).
        {{0, 0, 1500, 1500}, 100, 100, 10, 20, 40, 20, {30, 30}},
        // The frame's odd width is split in halves.
        {{150, 150, 1515, 1500}, 100, 96, 0, 0, 10, 10, {16, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.x);
        EXPECT_EQ(ButtonSnapPoint(c.window, c.innerWidth, c.innerHeight, c.left, c.top, c.width,
                                  c.height, 15, 15),
                  c.expected);
    }
}

TEST(Bevels, SunkenAndRaisedRings) {
    const std::vector<BevelLine> sunken = BevelLines(false, 2, 10, 20, 30, 40, false);
    ASSERT_EQ(sunken.size(), 8u);
    // Ring 0: bottom and right in white, top and left in dark grey.
    EXPECT_EQ(sunken[0], (BevelLine{10, 70, 30, 70, kBevelWhite}));
    EXPECT_EQ(sunken[1], (BevelLine{30, 70, 30, 29, kBevelWhite}));
    EXPECT_EQ(sunken[2], (BevelLine{30, 29, 9, 29, kBevelDarkGrey}));
    EXPECT_EQ(sunken[3], (BevelLine{9, 29, 9, 70, kBevelDarkGrey}));
    // Ring 1 one pixel further out.
    EXPECT_EQ(sunken[4], (BevelLine{9, 71, 31, 71, kBevelWhite}));
    EXPECT_EQ(BevelLines(true, 1, 10, 20, 30, 40, false)[0].colour, kBevelDarkGrey);
    // The window variant starts its bottom edges a pixel further left.
    EXPECT_EQ(BevelLines(true, 1, 10, 20, 30, 40, true)[0].x1, 9);
    EXPECT_TRUE(BevelLines(true, 0, 10, 20, 30, 40, false).empty());
    EXPECT_TRUE(BevelLines(true, -3, 10, 20, 30, 40, true).empty());

    // One connected line: up the left edge and along the top in white, down the right
    // edge and back along the bottom in dark grey.
    EXPECT_EQ(FormBorderLines(100, 50), (std::vector<BevelLine>{{0, 48, 0, 0, kBevelWhite},
                                                                {0, 0, 99, 0, kBevelWhite},
                                                                {99, 0, 99, 49, kBevelDarkGrey},
                                                                {99, 49, 0, 49, kBevelDarkGrey}}));
}

TEST(Colours, ContrastColorAtTheThreshold) {
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    EXPECT_EQ(ContrastColor(rgb(255, 0, 0)), 0xFFFFFF);  // 89
    EXPECT_EQ(ContrastColor(rgb(0, 255, 0)), 0);         // 140
    EXPECT_EQ(ContrastColor(rgb(0, 0, 255)), 0xFFFFFF);
    EXPECT_EQ(ContrastColor(rgb(255, 255, 255)), 0);
    EXPECT_EQ(ContrastColor(0), 0xFFFFFF);
    EXPECT_EQ(ColorBrightness(rgb(0, 251, 8)), 139);  // 138.05 + 0.8 = 138.85
    EXPECT_EQ(ContrastColor(rgb(0, 251, 8)), 0);
    EXPECT_EQ(ColorBrightness(rgb(0, 250, 5)), 138);  // 137.5 + 0.5 = 138
    EXPECT_EQ(ContrastColor(rgb(0, 250, 5)), 0xFFFFFF);
}

TEST(Captions, ShrinkInHalfPointsAndDropBoldAtSeven) {
    std::vector<std::pair<double, bool>> tried;
    const CaptionFont f = ShrinkCaptionFont(9, [&](double size, bool bold) {
        tried.emplace_back(size, bold);
        return size <= 6.5;
    });
    EXPECT_DOUBLE_EQ(f.size, 6.5);
    EXPECT_FALSE(f.bold);
    EXPECT_EQ(tried.front(), std::make_pair(9.0, true));
    EXPECT_EQ(tried[4], std::make_pair(7.0, false));
    // Nothing fits: it stops at 4 points.
    EXPECT_DOUBLE_EQ(ShrinkCaptionFont(9, [](double, bool) { return false; }).size, 4);
}

class NamedWindow : public OpenWindow {
public:
    NamedWindow(std::vector<std::string>& log, std::string name, Follows follows)
        : log_(log), name_(name) {
        reg_ = ports().Windows().Register(*this, name, follows);
    }
    void ReloadWindow() override { log_.push_back(name_); }

protected:
    std::vector<std::string>& log_;
    std::string name_;

private:
    WindowRegistry::Registration reg_;
};

// A window that also says when it shows the new state.
class RefreshedWindow : public NamedWindow {
public:
    using NamedWindow::NamedWindow;
    void RefreshWindow() override { log_.push_back(name_ + " refreshed"); }
};

class ReloadOpenFormsGame : public test::FreshGame {};

TEST_F(ReloadOpenFormsGame, ReloadsTheListedWindowsInOpeningOrder) {
    hooks() = GameHooks{};
    std::vector<std::string> log;
    hooks().SetContrastColors = [&] { log.push_back("contrast"); };
    // The refresh of the statistics windows ends in the status boxes.
    hooks().DrawStatusBoxes = [&] { log.push_back("refresh"); };
    {
        // Only the table window: the contrast colours and the refresh.
        NamedWindow table(log, "frmCrapTable", Follows::Nothing);
        ReloadOpenForms();
        EXPECT_EQ(log, (std::vector<std::string>{"contrast", "refresh"}));
    }
    log.clear();
    RefreshedWindow graph1(log, "frmBankroll", Follows::RollsAndReloads);
    RefreshedWindow configure(log, "frmConfigure", Follows::Nothing);
    RefreshedWindow box(log, "frmMsg", Follows::Reloads);
    RefreshedWindow graph2(log, "frmBankroll", Follows::RollsAndReloads);
    ReloadOpenForms();
    EXPECT_EQ(log, (std::vector<std::string>{"contrast", "frmBankroll", "frmMsg", "frmBankroll",
                                             "frmBankroll refreshed", "frmBankroll refreshed",
                                             "refresh"}));
    hooks() = GameHooks{};
}

// Every window that follows reloads is reloaded, in the order the windows were opened,
// whatever its name; no other window is.
TEST_F(ReloadOpenFormsGame, EveryWindowThatFollowsReloadsAndNoOther) {
    hooks() = GameHooks{};
    const struct {
        Follows follows;
        bool reloaded;
    } kAnswers[] = {
        {Follows::Reloads, true},
        {Follows::RollsAndReloads, true},
        {Follows::Rolls, false},
        {Follows::Nothing, false},
    };
    const std::vector<std::string> names = {"frmMsg", "frmCrapTable", "frmBankroll", "frmConfigure",
                                            ""};
    std::vector<std::string> log, expected;
    std::vector<std::unique_ptr<NamedWindow>> windows;
    // Each answer twice, under names another answer uses too.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
            const std::string name = names[(i + round) % names.size()];
            windows.push_back(std::make_unique<NamedWindow>(log, name, kAnswers[i].follows));
            if (kAnswers[i].reloaded) expected.push_back(name);
        }
    }
    ReloadOpenForms();
    EXPECT_EQ(log, expected);
    hooks() = GameHooks{};
}

}  // namespace
}  // namespace kv
