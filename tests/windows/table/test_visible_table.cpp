#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "table/sprite_seams.h"
#include "table/status_box_layout.h"
#include "table/visible_table.h"
#include "table_drawing_fixture.h"

namespace kv {
namespace {

class VisibleTable : public test::TableDrawing {
public:
    void SetUp() override {
        TableDrawing::SetUp();
        spriteSeams() = SpriteSeams{};
        test::InstallDiscSprites();
        InstallTableView(view);
        view.refreshTable = [this] { ++refreshes; };
        gs().PropBetsLayout = 1;
    }
    void TearDown() override {
        spriteSeams() = SpriteSeams{};
        TableDrawing::TearDown();
    }
    // The whole table at 1248 pixels, unturned, in a 1400 x 700 picture.
    void DrawView() {
        view.pictures.SetTableSize(1400, 700);
        GameState& g = gs();
        g.TableDrawWidth = 1248;
        SetTableAngle(0);
        SetTableScaleProducts();
        CenterTable(TableWindowArea{1400, 700, 0, 0, 0}, 0);
        DrawTable(view.pictures);
    }
    void AddCheck(int seat, int bet, int check, int x, int y) {
        GameState& g = gs();
        ++g.ChipListCount;
        g.ChipList(g.ChipListCount) = ChipDisplayEntry{seat, bet, check, x, y};
        if (bet < 100) g.BetAmount(seat, bet) += Money::FromWhole(5);
    }
    // Pixels of the visible table that differ from the layout within a layout box.
    long long Changed(double x0, double y0, double x1, double y1) const {
        const PixelPoint a = LayoutPixel(x0, y0);
        const PixelPoint b = LayoutPixel(x1, y1);
        long long n = 0;
        for (int y = a.y; y <= b.y; ++y) {
            for (int x = a.x; x <= b.x; ++x) {
                if (view.pictures.table.GetPixel(x, y) != view.pictures.build.GetPixel(x, y)) ++n;
            }
        }
        return n;
    }
    bool CheckAt(int x, int y) const { return Changed(x, y, x, y) > 0; }

    TableView view{pictures};
    int refreshes = 0;
};

TEST_F(VisibleTable, NothingIsComposedInHyperDriveOrWhileStopped) {
    DrawView();
    view.pictures.table.Clear(RGB(1, 2, 3));
    const int boxes = view.status.refreshCount;
    for (int which = 0; which < 2; ++which) {
        gs().HyperDriveActive = which == 0 ? -1 : 0;
        gs().StoppedByPlayer = which == 1 ? 3 : 0;
        ShowTable(view);
        EXPECT_EQ(view.pictures.table.GetPixel(700, 350), RGB(1, 2, 3));
        EXPECT_EQ(view.status.refreshCount, boxes);
    }
    gs().StoppedByPlayer = 0;
    ShowTable(view);
    EXPECT_EQ(view.pictures.table.GetPixel(700, 350), view.pictures.build.GetPixel(700, 350));
    EXPECT_EQ(view.status.refreshCount, boxes + 8);
}

TEST_F(VisibleTable, ChecksByTheRulesOfTheListAndTheLayout) {
    GameState& g = gs();
    g.PlayerNames(2) = "Ann";
    g.PlayerNames(3) = "Bob";
    g.PlayerCount = 2;
    AddCheck(2, 43, 1, 127, 290);    // Pass Line: drawn
    AddCheck(2, 0, 1, 425, 273);     // an emptied row: a gap
    AddCheck(3, 84, 2, 609, 191);    // All Small: layout 3 only
    AddCheck(3, 62, 2, 527, 357);    // C and E: every layout
    AddCheck(3, 33, 3, 299, 221);    // Place 6 under a Buy 6
    g.BetAmount(3, 39) = Money::FromWhole(10);
    AddCheck(2, 101, 4, 16, 267);    // a rail stack of seat 2
    DrawView();
    EXPECT_TRUE(CheckAt(127, 290));
    EXPECT_FALSE(CheckAt(425, 273));
    EXPECT_FALSE(CheckAt(609, 191));
    EXPECT_TRUE(CheckAt(527, 357));
    EXPECT_FALSE(CheckAt(299, 221));
    EXPECT_TRUE(CheckAt(16, 267));
    g.PropBetsLayout = 3;
    ShowTable(view);
    EXPECT_TRUE(CheckAt(609, 191));

    // Flashing hides the selected player's bets, not the rail stacks.
    g.SelectedPlayer = 2;
    view.flashBets = true;
    view.flashPhase = -1;
    ShowTable(view);
    EXPECT_FALSE(CheckAt(127, 290));
    EXPECT_TRUE(CheckAt(16, 267));
    EXPECT_TRUE(CheckAt(527, 357));
    view.flashPhase = 0;
    ShowTable(view);
    EXPECT_TRUE(CheckAt(127, 290));
}

TEST_F(VisibleTable, BetsAsNumbersDrawNoChecksAndNoLammers) {
    GameState& g = gs();
    AddCheck(1, 43, 1, 127, 160);
    g.BetAmount(1, 37) = Money::FromWhole(10);
    int amounts = 0, lammers = 0;
    spriteSeams().DrawBetAmounts = [&](TablePictures&, bool) { ++amounts; };
    spriteSeams().DrawBuyLammer = [&](TablePictures&, int, int) { ++lammers; };
    g.MainWindow.mnuDisplayBetAmounts = -1;
    DrawView();
    EXPECT_EQ(amounts, 1);
    EXPECT_EQ(lammers, 0);
    EXPECT_FALSE(CheckAt(127, 160));
    g.MainWindow.mnuDisplayBetAmounts = 0;
    ShowTable(view);
    EXPECT_EQ(amounts, 1);
    EXPECT_EQ(lammers, 1);
    EXPECT_TRUE(CheckAt(127, 160));
}

TEST_F(VisibleTable, LammersOfEverySeat) {
    GameState& g = gs();
    std::vector<std::string> calls;
    SpriteSeams& s = spriteSeams();
    s.DrawBuyLammer = [&](TablePictures&, int seat, int bet) {
        calls.push_back("buy " + std::to_string(seat) + "/" + std::to_string(bet));
    };
    s.DrawLayLammer = [&](TablePictures&, int seat, int bet) {
        calls.push_back("lay " + std::to_string(seat) + "/" + std::to_string(bet));
    };
    s.DrawOnOffLammer = [&](TablePictures&, int seat, int bet) {
        calls.push_back("onoff " + std::to_string(seat) + "/" + std::to_string(bet));
    };
    s.ShowsOnOffLammer = [](int, int bet) { return bet != 43; };
    g.BetAmount(2, 38) = Money::FromWhole(5);
    g.BetAmount(2, 3) = Money::FromWhole(5);
    g.BetAmount(5, 43) = Money::FromWhole(5);
    g.BetAmount(5, 90) = Money::FromWhole(5);
    g.BetAmount(5, 70) = Money::FromWhole(5);
    g.BetAmount(6, 52) = Money::FromWhole(5);
    g.UseBig68 = -1;
    g.PropBetsLayout = 1;
    DrawAllPlayersBets(view);
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 2/38", "lay 2/3", "onoff 2/3", "onoff 2/38", "onoff 6/52"}));
    calls.clear();
    g.PropBetsLayout = 2;
    g.SelectedPlayer = 2;
    view.flashBets = true;
    view.flashPhase = -1;
    DrawAllPlayersBets(view);
    EXPECT_EQ(calls, (std::vector<std::string>{"onoff 5/90", "onoff 5/70"}));
}

TEST_F(VisibleTable, DontComeGridsProgressMarksPromptsAndTheToolInHand) {
    GameState& g = gs();
    DrawView();
    EXPECT_EQ(Changed(220, 25, 1030, 85), 0);
    g.BetAmount(2, 9) = Money::FromWhole(5);
    g.BetAmount(3, 10) = Money::FromWhole(5);
    ShowTable(view);
    EXPECT_GT(Changed(220, 25, 560, 85), 100);
    EXPECT_EQ(Changed(690, 25, 1030, 85), 0);

    g.UseFireBet = -1;
    g.FirePointsMade = 1 | 8;
    ShowTable(view);
    EXPECT_GT(Changed(560, 131, 582, 153), 0);  // the 4
    EXPECT_EQ(Changed(584, 134, 600, 150), 0);  // the 5 not made
    EXPECT_GT(Changed(623, 131, 645, 153), 0);  // the 8

    EXPECT_EQ(Changed(400, 240, 850, 320), 0);
    g.TableClickMode = 4;
    ShowTable(view);
    EXPECT_GT(Changed(400, 240, 850, 320), 100);
    g.TableClickMode = 0;

    g.SelectedPlayer = 3;
    g.SelectedTool = 1;
    g.ChipRingX = 7;
    ShowTable(view);
    EXPECT_EQ(g.ChipRingX, 7);
    g.SelectedTool = 991;
    ShowTable(view);
    EXPECT_EQ(g.ChipRingX, 110);
    EXPECT_EQ(g.ChipRingY, 468);
    EXPECT_TRUE(CheckAt(110, 468));
}

TEST_F(VisibleTable, KeyInBoxFollowsItsBet) {
    GameState& g = gs();
    g.PlayerNames(4) = "Ann";
    g.SelectedPlayer = 4;
    g.MainWindow.EnterBetTag = "37";
    int selections = 0;
    view.selectKeyInText = [&] { ++selections; };
    DrawView();
    EXPECT_EQ(g.MainWindow.EnterBetTag, "31");
    const double left = LayoutX(267, 221) - std::nearbyint(view.pictures.keyIn.width / 2.0);
    EXPECT_FLOAT_EQ(g.MainWindow.EnterBetLeft, static_cast<float>(left));
    EXPECT_EQ(view.pictures.keyIn.text, "0");
    EXPECT_EQ(selections, 0);
    g.MainWindow.EnterBetVisible = -1;
    g.BetAmount(4, 31) = Money::FromDouble(12.5);
    ShowTable(view);
    EXPECT_EQ(view.pictures.keyIn.text, "12.5");
    EXPECT_EQ(view.helpTopic, 31);
    EXPECT_EQ(selections, 1);
    // A Tag that names no bet row is recorded and the box is left where it was.
    g.MainWindow.EnterBetTag = "999";
    ShowTable(view);
    EXPECT_NE(LastErrorText().find("occurred at: PositionBetEntryBox"), std::string::npos);
    EXPECT_EQ(view.pictures.keyIn.text, "12.5");
}

TEST_F(VisibleTable, BadIndexesAreRecordedNeverFollowed) {
    GameState& g = gs();
    g.ChipListCount = 5000;
    DrawView();
    EXPECT_NE(LastErrorText().find("occurred at: ShowTable"), std::string::npos);
    LastErrorText().clear();
    g.ChipListCount = 0;
    AddCheck(1, 43, 1, 127, 160);
    g.ChipList(1).seat = 40;  // a row whose seat is no seat
    g.ChipList(1).bet = 33;
    ShowTable(view);
    EXPECT_NE(LastErrorText().find("occurred at: ShowTable"), std::string::npos);
    LastErrorText().clear();
    g.SelectedPlayer = 12;
    g.SelectedTool = 990;
    g.TableClickMode = 11;
    g.Shooter = -3;
    ShowTable(view);
    EXPECT_NE(LastErrorText().find("occurred at: PositionBetEntryBox"), std::string::npos);
}

TEST_F(VisibleTable, CheckRingTimerFlipsTheFlashEveryFourthTick) {
    int blinks = 0;
    spriteSeams().BlinkChipRing = [&](TablePictures&) { ++blinks; };
    view.pictures.SetTableSize(50, 50);
    view.flashBets = true;
    for (int tick = 1; tick <= 4; ++tick) CheckRingTick(view);
    EXPECT_EQ(view.flashPhase, 0);
    CheckRingTick(view);
    EXPECT_EQ(view.flashPhase, -1);
    EXPECT_EQ(view.chipRingTick, 1);
    for (int tick = 1; tick <= 4; ++tick) CheckRingTick(view);
    EXPECT_EQ(view.flashPhase, 0);
    EXPECT_EQ(blinks, 9);
}

TEST_F(VisibleTable, TableMessageIsBlackOnAGreyShadow) {
    view.pictures.SetTableSize(600, 300);
    view.pictures.table.Clear(RGB(255, 255, 255));
    PrintTableMessage(view.pictures, "Auto-Betting");
    int black = 0, grey = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            const ColorRef c = view.pictures.table.GetPixel(x, y);
            if (c == 0) ++black;
            if (c == RGB(128, 128, 128)) ++grey;
        }
    }
    EXPECT_GT(black, 200);
    EXPECT_GT(grey, 20);
    EXPECT_EQ(view.pictures.table.GetPixel(5, 5), RGB(255, 255, 255));
}

TEST_F(VisibleTable, StatusBoxSizeCommandFitsDrawsAndArranges) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.PlayerCount = 1;
    g.StatusBoxLayout = 95;
    g.MainWindow.mnuAutoSize = -1;
    view.clientWidth = 1000;
    view.clientHeight = 600;
    view.pictures.SetTableSize(1000, 600);
    hooks().StatusBoxSizeClick(0);
    EXPECT_EQ(g.StatusBoxSizeIndex, 0);
    EXPECT_EQ(view.status.box[1].Width(), 135 - 2 * kStatusBoxBorder);
    EXPECT_EQ(g.TableDrawWidth, 950);
    EXPECT_EQ(g.MainWindow.StatusLeft(1), 432);  // rnd((1000 - 135) / 2)
    EXPECT_EQ(g.MainWindow.StatusTop(1), 600 - 62);
    EXPECT_NE(view.pictures.table.GetPixel(500, 300), 0u);  // drawn
}

// Writes the visible table with checks of several seats into KV_TABLE_RENDERS.
TEST_F(VisibleTable, RendersForReview) {
    const char* folder = std::getenv("KV_TABLE_RENDERS");
    if (folder == nullptr) GTEST_SKIP() << "set KV_TABLE_RENDERS to a folder to get the renders";
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : {43, 44, 33, 62, 49}) AddCheck(seat, bet, 1 + (seat + bet) % 5, g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet));
    }
    g.BetAmount(2, 9) = Money::FromWhole(5);
    g.SelectedPlayer = 3;
    g.SelectedTool = 992;
    g.TableClickMode = 1;
    DrawView();
    EXPECT_TRUE(view.pictures.table.Image().save(QString::fromUtf8(folder) + QStringLiteral("/visible_table.png")));
}

}  // namespace
}  // namespace kv
