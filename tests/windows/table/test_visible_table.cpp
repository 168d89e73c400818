/*
 * Checks what ends up on the visible table picture by comparing its pixels with the layout picture
 * beneath, or by logging the sprite calls made on the way. The usual path is to set game state,
 * call DrawView to build the layout and show it, then change the state and call ShowTable, which
 * composes the picture afresh. `view.pictures.build` holds the bare layout and
 * `view.pictures.table` the composed result, so a pixel that differs between them was drawn on
 * top. Game state, sprite seams and the installed view are shared beyond one test, so the fixture
 * prepares them before each test. Places are given in layout units and turned into pixels by
 * LayoutPixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
        // The seams are shared by the tests, so each one starts from a default set and installs
        // its own callbacks on top.
        spriteSeams() = SpriteSeams{};
        test::InstallDiscSprites();
        InstallTableView(view);
        view.refreshTable = [this] { ++refreshes; };
        gs().PropBetsLayout = 1;
    }
    void TearDown() override {
        // Several tests install lambdas that capture their locals by reference. Those locals are
        // gone once the test body ends, so the seams are emptied before anything else can call
        // them.
        spriteSeams() = SpriteSeams{};
        TableDrawing::TearDown();
    }
    // The whole table at 1248 pixels, unturned, in a 1400 x 700 picture.
    void DrawView() {
        // The picture gets its size first, then width and angle are set before
        // SetTableScaleProducts and the centring, and DrawTable comes last. At 1248 pixels one
        // layout unit is one pixel, which lets the tests probe single pixels and thin lines.
        // DrawTable also composes the visible table: tests look for checks right after DrawView.
        view.pictures.SetTableSize(1400, 700);
        GameState& g = gs();
        g.TableDrawWidth = 1248;
        SetTableAngle(0);
        SetTableScaleProducts();
        CenterTable(TableWindowArea{1400, 700, 0, 0, 0}, 0);
        DrawTable(view.pictures);
    }
    // Appends a row to the one-based check list, so the count goes up before the row is written.
    // For bet codes below 100 it also puts 5 on the seat's bet, which keeps the list and the bet
    // amounts in step; a rail stack such as code 101 is no bet and gets no amount. Amounts add up
    // over calls, so loops that reuse a seat clear them afterwards.
    void AddCheck(int seat, int bet, int check, int x, int y) {
        GameState& g = gs();
        ++g.ChipListCount;
        g.ChipList(g.ChipListCount) = ChipDisplayEntry{seat, bet, check, x, y};
        if (bet < 100) g.BetAmount(seat, bet) += Money::FromWhole(5);
    }
    // Pixels of the visible table that differ from the layout within a layout box.
    long long Changed(double x0, double y0, double x1, double y1) const {
        // Both corners are included. The scan needs the first corner to map above and left of the
        // second, which holds for the unturned table of DrawView; on a half-turned table the loops
        // would not run and the result would be 0.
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
    // A box of one point, so this looks at a single pixel. It tells a check from bare layout
    // because the check's colour there differs from the layout's.
    bool CheckAt(int x, int y) const { return Changed(x, y, x, y) > 0; }

    TableView view{pictures};
    int refreshes = 0;
};

// The table is filled with a marker colour that a composing ShowTable would overwrite, so its
// survival shows that nothing was drawn.
TEST_F(VisibleTable, NothingIsComposedInHyperDriveOrWhileStopped) {
    DrawView();
    view.pictures.table.Clear(RGB(1, 2, 3));
    const int boxes = view.status.refreshCount;
    // Each pass sets one of the two conditions and clears the other, which proves that either is
    // enough by itself.
    for (int which = 0; which < 2; ++which) {
        gs().HyperDriveActive = which == 0 ? -1 : 0;
        gs().StoppedByPlayer = which == 1 ? 3 : 0;
        ShowTable(view);
        EXPECT_EQ(view.pictures.table.GetPixel(700, 350), RGB(1, 2, 3));
        EXPECT_EQ(view.status.refreshCount, boxes);
    }
    // The second pass already left HyperDriveActive at 0, so clearing the stop removes the last
    // obstacle. The one call that follows refreshes all eight status boxes, hence the count plus
    // 8.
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
    AddCheck(2, 43, 1, 127, 290);  // Pass Line: drawn
    AddCheck(2, 0, 1, 425, 273);   // an emptied row: a gap
    AddCheck(3, 84, 2, 609, 191);  // All Small: layout 3 only
    AddCheck(3, 62, 2, 527, 357);  // C and E: every layout
    AddCheck(3, 33, 3, 299, 221);  // Place 6 under a Buy 6
    // The Buy bet of a number has the Place bet's code plus 6: 33 + 6 = 39. With this amount on
    // seat 3 the Place check at (299, 221) must stay hidden although its row is in the list.
    g.BetAmount(3, 39) = Money::FromWhole(10);
    AddCheck(2, 101, 4, 16, 267);  // a rail stack of seat 2
    DrawView();
    EXPECT_TRUE(CheckAt(127, 290));
    EXPECT_FALSE(CheckAt(425, 273));
    EXPECT_FALSE(CheckAt(609, 191));
    EXPECT_TRUE(CheckAt(527, 357));
    EXPECT_FALSE(CheckAt(299, 221));
    EXPECT_TRUE(CheckAt(16, 267));
    // The All Small row was in the list all along; the layout number alone decides whether it is
    // drawn, so a new ShowTable is enough to bring it up.
    g.PropBetsLayout = 3;
    ShowTable(view);
    EXPECT_TRUE(CheckAt(609, 191));

    // Flashing hides the selected player's bets, not the rail stacks.
    g.SelectedPlayer = 2;
    // Bets are hidden while flashBets is on and the phase is -1. Seat 2 is selected, so its Pass
    // Line check goes while seat 3's check at (527, 357) stays; phase 0 brings the hidden one back
    // with flashBets still on.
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
    // The seams count calls instead of drawing. DrawView composes once, so the amounts are drawn
    // once; after the menu flag is cleared, the second composition adds no amounts call but one
    // Buy lammer, for seat 1's bet 37.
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
    // The calls are logged as text in the order they come, so the comparisons below check the
    // order of the lammers as well as their choice.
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
    // Bet 43 is refused here, so seat 5's Pass Line gets no ON/OFF lammer although it has money on
    // it.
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
    // The Buy and Lay lammers come before the ON/OFF ones. Seat 5's bets 70 and 90 are missing
    // because they belong to centre layout 2 while layout 1 is up and the Big 6 and 8 are in use;
    // bet 52 belongs to layout 1 and shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 2/38", "lay 2/3", "onoff 2/3", "onoff 2/38",
                                               "onoff 6/52"}));
    calls.clear();
    g.PropBetsLayout = 2;
    g.SelectedPlayer = 2;
    view.flashBets = true;
    view.flashPhase = -1;
    DrawAllPlayersBets(view);
    // With layout 2 the two centre bets of seat 5 appear and seat 6's bet 52 drops out. Seat 2 is
    // in its hidden flash phase, so its Buy, Lay and ON/OFF lammers are all left out.
    EXPECT_EQ(calls, (std::vector<std::string>{"onoff 5/90", "onoff 5/70"}));
}

TEST_F(VisibleTable, DontComeGridsProgressMarksPromptsAndTheToolInHand) {
    GameState& g = gs();
    DrawView();
    EXPECT_EQ(Changed(220, 25, 1030, 85), 0);
    // Seats 2 and 3 both belong to the left box, so the right one must stay untouched.
    g.BetAmount(2, 9) = Money::FromWhole(5);
    g.BetAmount(3, 10) = Money::FromWhole(5);
    ShowTable(view);
    EXPECT_GT(Changed(220, 25, 560, 85), 100);
    EXPECT_EQ(Changed(690, 25, 1030, 85), 0);

    g.UseFireBet = -1;
    // One bit per point in the order 4, 5, 6, 8, 9, 10: 1 is the 4 and 8, the fourth bit, is the
    // 8. The marks stand 21 units apart from x 571, which puts the 8 at 571 + 3 * 21 = 634, the
    // middle of the box checked below.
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
    // 7 is a marker. Tool 1 is not one of the lammers held in hand, so the ring's place must be
    // left alone; tool 991 then moves it to seat 3's tool mark.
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
    // The tag moves from 37 to 31, which is the Place row of the same number as Buy row 37; seat 4
    // has no money on either at this point.
    EXPECT_EQ(g.MainWindow.EnterBetTag, "31");
    // The box is centred on layout point (267, 221), so half its width is taken off. nearbyint
    // rounds a half to the even number in the default mode: a width of 45 gives 22.5 and so 22.
    const double left = LayoutX(267, 221) - std::nearbyint(view.pictures.keyIn.width / 2.0);
    EXPECT_FLOAT_EQ(g.MainWindow.EnterBetLeft, static_cast<float>(left));
    EXPECT_EQ(view.pictures.keyIn.text, "0");
    EXPECT_EQ(selections, 0);
    // While the box was hidden its text was set but not selected; once it is visible, ShowTable
    // selects the text and sets the help topic to the bet's row.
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
    // A count far beyond the list must end in a recorded error and not in a walk past its rows.
    g.ChipListCount = 5000;
    DrawView();
    EXPECT_NE(LastErrorText().find("occurred at: ShowTable"), std::string::npos);
    // The recorded text stays until cleared, so without this the next check could pass on the
    // earlier error.
    LastErrorText().clear();
    // With the count back at 0, AddCheck writes row 1, whose seat is then spoiled in place.
    g.ChipListCount = 0;
    AddCheck(1, 43, 1, 127, 160);
    g.ChipList(1).seat = 40;  // a row whose seat is no seat
    g.ChipList(1).bet = 33;
    ShowTable(view);
    EXPECT_NE(LastErrorText().find("occurred at: ShowTable"), std::string::npos);
    LastErrorText().clear();
    // Several bad values are set together and the bad row is still in the list. The test asks that
    // the call returns and that the entry box placement has recorded its error.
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
    // The counter runs to 4 and the next tick flips the phase and restarts it at 1. So the flips
    // come on ticks 5 and 9, and the ring blinks on every one of the 9 ticks.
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
    // The grey copy stands 3 pixels right of and 1 below the black one (a pixel less
    // where the centred place has a half pixel, which each print rounds), and the two
    // together are centred on the picture.
    const Picture& t = view.pictures.table;
    // Each extreme starts on the far side of the range so that the first pixel found replaces it.
    // If a colour were missing, its start values would remain and the distance checks below would
    // fail.
    int blackLeft = 600, blackRight = -1, blackBottom = -1, greyRight = -1, greyBottom = -1;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            const ColorRef c = t.GetPixel(x, y);
            if (c == 0) {
                blackLeft = std::min(blackLeft, x);
                blackRight = std::max(blackRight, x);
                blackBottom = std::max(blackBottom, y);
            } else if (c == RGB(128, 128, 128)) {
                greyRight = std::max(greyRight, x);
                greyBottom = std::max(greyBottom, y);
            }
        }
    }
    EXPECT_GE(greyRight - blackRight, 2);
    EXPECT_LE(greyRight - blackRight, 3);
    EXPECT_GE(greyBottom - blackBottom, 0);
    EXPECT_LE(greyBottom - blackBottom, 1);
    // Grey lies to the right of black, so the pair spans from black's left edge to grey's right
    // edge. Black from 200 and grey up to 400, for example, have their middle at 300, half of the
    // 600 pixel picture.
    EXPECT_NEAR((blackLeft + greyRight) / 2.0, 300, 4);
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
    // One call has to do all the work checked below: set the index, size the boxes, fit the
    // table's width, place the status box and draw.
    hooks().StatusBoxSizeClick(0);
    EXPECT_EQ(g.StatusBoxSizeIndex, 0);
    EXPECT_EQ(view.status.box[1].Width(), 135 - 2 * kStatusBoxBorder);
    EXPECT_EQ(g.TableDrawWidth, 950);
    // The exact value is 432.5, and the half goes to the even number; rounding halves up would
    // give 433.
    EXPECT_EQ(g.MainWindow.StatusLeft(1), 432);  // rnd((1000 - 135) / 2)
    EXPECT_EQ(g.MainWindow.StatusTop(1), 600 - 62);
    EXPECT_NE(view.pictures.table.GetPixel(500, 300), 0u);  // drawn
}

// The tool in the selected player's hand lies at the seat's tool mark as its lammer:
// BUY for 990, OFF for 991, ON for 992 (the disc sheet's cells 3, 2 and 1), and the mark
// becomes the ring's centre.
TEST_F(VisibleTable, ToolInHandAtTheToolMarkOfEverySeat) {
    GameState& g = gs();
    DrawView();
    struct Mark {
        int x, y;
    };
    // Indexed by seat - 1, in layout units.
    const Mark marks[8] = {{134, 48},  {44, 255},  {110, 468},  {338, 493},
                           {739, 493}, {966, 493}, {1180, 424}, {1203, 193}};
    struct Tool {
        int code;
        ColorRef cell;
    };
    const Tool tools[3] = {
        {990, RGB(255, 200, 0)}, {991, RGB(20, 20, 20)}, {992, RGB(250, 250, 250)}};
    for (int seat = 1; seat <= 8; ++seat) {
        for (const Tool& tool : tools) {
            g.SelectedPlayer = seat;
            g.SelectedTool = tool.code;
            ShowTable(view);
            const Mark& m = marks[seat - 1];
            EXPECT_EQ(g.ChipRingX, m.x) << seat;
            EXPECT_EQ(g.ChipRingY, m.y) << seat;
            const PixelPoint at = LayoutPixel(m.x, m.y);
            EXPECT_EQ(view.pictures.table.GetPixel(at.x, at.y), tool.cell)
                << seat << " " << tool.code;
            // The lammer's square is centred on the mark: its disc reaches as far up as
            // down and as far left as right (the centre lies between pixels).
            const int r = g.LammerRadius;
            // The extremes start outside the scanned range of 2 * r either way. If no pixel had
            // the cell's colour, top + bottom would stay 2 * at.y and miss the expected value by
            // one, so a missing lammer fails too.
            int top = at.y + 3 * r, bottom = at.y - 3 * r, left = at.x + 3 * r,
                right = at.x - 3 * r;
            for (int d = -2 * r; d <= 2 * r; ++d) {
                if (view.pictures.table.GetPixel(at.x, at.y + d) == tool.cell) {
                    top = std::min(top, at.y + d);
                    bottom = std::max(bottom, at.y + d);
                }
                if (view.pictures.table.GetPixel(at.x + d, at.y) == tool.cell) {
                    left = std::min(left, at.x + d);
                    right = std::max(right, at.x + d);
                }
            }
            // A square of even side 2 * r has no middle pixel: it runs from at.y - r to at.y + r -
            // 1. With r = 10 and at.y = 468 that is 458 to 477, whose sum 935 is 2 * 468 - 1.
            EXPECT_EQ(top + bottom, 2 * at.y - 1) << seat << " " << tool.code;
            EXPECT_EQ(left + right, 2 * at.x - 1) << seat << " " << tool.code;
        }
    }
}

// A check of every centre bet shows only with its centre layout; C and E always, and
// Midway always while the Big 6 and 8 are off the layout.
TEST_F(VisibleTable, CentreBetsShowWithTheirLayout) {
    GameState& g = gs();
    DrawView();
    // The expected rule, with the bets that do not depend on the layout first. Layout 5 has no
    // bets of its own, so it shows bet 62, and bet 90 when the Big 6 and 8 are off.
    auto shownIn = [](int bet, int layout, bool big68) {
        if (bet == 62 || (bet == 90 && !big68)) return true;
        switch (layout) {
            case 1:
                return (bet >= 52 && bet <= 63) || bet == 93;
            case 2:
                return (bet >= 64 && bet <= 83) || bet == 90;
            case 3:
                return bet >= 84 && bet <= 89;
            case 4:
                return bet == 91 || bet == 92;
            default:
                return false;
        }
    };
    for (int layout = 1; layout <= 5; ++layout) {
        for (bool big68 : {true, false}) {
            g.PropBetsLayout = layout;
            g.UseBig68 = big68 ? -1 : 0;
            for (int bet = 52; bet <= 93; ++bet) {
                // Setting the count to 0 lets AddCheck reuse row 1, so the list holds just the bet
                // under test.
                g.ChipListCount = 0;
                AddCheck(1, bet, 1, 700, 300);
                // DrawChecks is called directly and draws over what is there, so the bare layout
                // is copied in first; otherwise the check of an earlier pass would still be seen.
                view.pictures.table.BitBlt(0, 0, 1400, 700, view.pictures.build, 0, 0, SRCCOPY);
                DrawChecks(view);
                EXPECT_EQ(CheckAt(700, 300), shownIn(bet, layout, big68))
                    << "layout " << layout << (big68 ? " big68" : "") << " bet " << bet;
                // AddCheck put money on this bet; it is taken off so that later passes, and the
                // Place and Buy cases below, start without it.
                g.BetAmount(1, bet) = Money();
            }
        }
    }
    // A Place bet stands under its number's Buy bet: only the Buy checks show.
    g.PropBetsLayout = 1;
    for (int place = 31; place <= 36; ++place) {
        for (bool buy : {false, true}) {
            g.ChipListCount = 0;
            AddCheck(5, place, 1, 700, 300);
            // Place codes 31 to 36 pair with Buy codes 37 to 42. The same check is tried with and
            // without the Buy amount, so the difference can come from that amount alone.
            g.BetAmount(5, place + 6) = buy ? Money::FromWhole(10) : Money();
            view.pictures.table.BitBlt(0, 0, 1400, 700, view.pictures.build, 0, 0, SRCCOPY);
            DrawChecks(view);
            EXPECT_EQ(CheckAt(700, 300), !buy) << place;
        }
        g.BetAmount(5, place) = Money();
        g.BetAmount(5, place + 6) = Money();
    }
}

// The dotted grids of the Don't Come boxes: rows at y 32 and 78, cross lines every 54
// units from x 226 (seats 1 to 4) or 697 (seats 5 to 8), one pixel wide at full size.
TEST_F(VisibleTable, DontComeGridsLieOnTheBoxEdges) {
    GameState& g = gs();
    DrawView();
    // One seat for each box: seat 3 for the left, seat 6 for the right.
    for (int seat : {3, 6}) {
        // Gives bet 10 for seat 3 and bet 7 for seat 6. No check row is added, so what changes in
        // the box is not a check.
        g.BetAmount(seat, 7 + seat % 6) = Money::FromWhole(5);
        ShowTable(view);
        const int x0 = seat <= 4 ? 226 : 697;
        for (int y : {32, 78}) {
            EXPECT_GT(Changed(x0 + 5, y, x0 + 319, y), 100) << seat << " y " << y;
            // The row just beyond each edge, 31 above 32 and 79 below 78, must stay bare, which
            // pins the grid to the edge exactly.
            const int outside = y == 32 ? 31 : 79;
            EXPECT_EQ(Changed(x0 - 2, outside, x0 + 326, outside), 0) << seat << " y " << y;
        }
        // Seven cross lines bound six columns: from x0 226 they run to 226 + 6 * 54 = 550. The
        // probes run from y 36 to 74 to keep clear of the rows at 32 and 78, and the middle of
        // each column, 27 units on, must be bare.
        for (int k = 0; k <= 6; ++k) {
            EXPECT_GT(Changed(x0 + 54 * k, 36, x0 + 54 * k, 74), 10) << seat << " k " << k;
            if (k < 6) {
                EXPECT_EQ(Changed(x0 + 54 * k + 27, 36, x0 + 54 * k + 27, 74), 0)
                    << seat << " k " << k;
            }
        }
        g.BetAmount(seat, 7 + seat % 6) = Money();
    }
}

// Progress marks of the multi-roll bets: outlined circles of radius 10 (2 for the rolls
// without a seven) in the lines' colour at their places, texts starting at their places.
TEST_F(VisibleTable, ProgressMarksOfTheMultiRollBets) {
    GameState& g = gs();
    DrawView();
    const ColorRef lines = RGB(3, 250, 7);
    g.ColorTable(1) = lines;  // the marks' colour; the layout keeps its white lines
    // Pixels of a colour within a layout box.
    auto count = [&](ColorRef colour, double x0, double y0, double x1, double y1) {
        const PixelPoint a = LayoutPixel(x0, y0);
        const PixelPoint b = LayoutPixel(x1, y1);
        long long n = 0;
        for (int y = a.y; y <= b.y; ++y) {
            for (int x = a.x; x <= b.x; ++x) n += view.pictures.table.GetPixel(x, y) == colour;
        }
        return n;
    };
    // A circle of radius `r` about (x, y) in the lines' colour: its top and bottom, not
    // its inside.
    auto circle = [&](double x, double y, double r) {
        return count(lines, x - 1, y - r - 1, x + 1, y - r + 1) > 0 &&
               count(lines, x - 1, y + r - 1, x + 1, y + r + 1) > 0 &&
               count(lines, x - r + 2, y - 0.5, x + r - 2, y + 0.5) == 0;
    };
    g.UseFireBet = -1;
    g.PropBetsLayout = 1;
    // Sets one point's bit at a time and looks at all six places, so a mark at the wrong place
    // fails as surely as a missing one.
    for (int k = 0; k <= 5; ++k) {
        g.FirePointsMade = 1 << k;
        ShowTable(view);
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(circle(571 + 21 * j, 142, 10), j == k) << k << " " << j;
    }
    // The last point's bit is still set, so it is the switched-off bet alone that must remove the
    // marks.
    g.UseFireBet = 0;
    ShowTable(view);
    EXPECT_EQ(count(lines, 555, 125, 700, 160), 0);

    g.PropBetsLayout = 3;
    g.FirePointsMade = 0;
    // 7 belongs to neither row and is left out.
    for (int t : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
        g.SmallTallRolled = 1 << t;
        ShowTable(view);
        // The small numbers stand at y 144 from x 573 for the 2 to 673 for the 6, the tall ones at
        // y 214 from 573.5 for the 8 to 673.5 for the 12.
        const double x = t <= 6 ? 523 + 25 * t : 373.5 + 25 * t;
        const double y = t <= 6 ? 144 : 214;
        EXPECT_TRUE(circle(x, y, 10)) << t;
        // Taking the ring's own box from the whole panel must leave nothing, so no other number is
        // marked.
        EXPECT_EQ(count(lines, 560, 125, 690, 340) - count(lines, x - 11, y - 11, x + 11, y + 11),
                  0)
            << t;
    }
    g.SmallTallRolled = 0;
    for (int rolls = 0; rolls <= 4; ++rolls) {
        g.RollsWithoutSeven = rolls;
        ShowTable(view);
        for (int k = 1; k <= 4; ++k) {
            // The rings fill from the left, at x 590, 623, 656 and 689; with 2 rolls the first two
            // show and the others do not.
            EXPECT_EQ(count(lines, 557 + 33 * k - 3, 319, 557 + 33 * k + 3, 325) > 0, k <= rolls)
                << rolls << " " << k;
        }
    }

    g.PropBetsLayout = 4;
    g.ColorTable(41) = RGB(250, 2, 1);
    g.ColorTable(42) = RGB(1, 2, 250);
    // The leftmost pixel of a text in its colour, in layout x.
    auto textStart = [&](ColorRef colour, double y0, double y1) {
        const PixelPoint a = LayoutPixel(540, y0);
        const PixelPoint b = LayoutPixel(710, y1);
        // Columns are scanned from the left, so the first hit is the text's leftmost pixel. With
        // no hit the result is -1, which fails the lower bounds below.
        for (int x = a.x; x <= b.x; ++x) {
            for (int y = a.y; y <= b.y; ++y) {
                if (view.pictures.table.GetPixel(x, y) == colour) return PixelToLayout(x, y).x;
            }
        }
        return -1;
    };
    // 9 and 10 are the step from one digit to two, where the start moves left: from 583 to 578 and
    // from 593 to 589.
    for (int count : {9, 10}) {
        g.SharpShooterPoints = count;
        g.RideTheLinePasses = count;
        ShowTable(view);
        const int points = textStart(RGB(250, 2, 1), 250, 275);
        const int passes = textStart(RGB(1, 2, 250), 385, 410);
        const int pointsX = count > 9 ? 578 : 583;
        const int passesX = count > 9 ? 589 : 593;
        EXPECT_GE(points, pointsX) << count;
        // The first inked pixel may lie a little right of where the text starts, so up to 3 units
        // are allowed.
        EXPECT_LE(points, pointsX + 3) << count;
        EXPECT_GE(passes, passesX) << count;
        EXPECT_LE(passes, passesX + 3) << count;
    }
    // All the progress values are set at once: 63 is the six fire points, and 0x1F7C has bits 2 to
    // 6 and 8 to 12. Layout 2 has no place for these marks, so none may appear.
    g.PropBetsLayout = 2;
    g.UseFireBet = -1;
    g.FirePointsMade = 63;
    g.SmallTallRolled = 0x1F7C;
    g.RollsWithoutSeven = 4;
    ShowTable(view);
    EXPECT_EQ(count(lines, 555, 125, 700, 420), 0);
}

// The rolls without a seven are rings of radius 2 units about (557 + 33k, 322), drawn at
// twice the size at every quarter turn: their pixels lie within 5 pixels of the centre
// and reach at least 3 from it, the centre itself clear.
TEST_F(VisibleTable, RollsWithoutASevenAreSmallRingsAtEveryQuarterTurn) {
    GameState& g = gs();
    view.pictures.SetTableSize(1400, 700);
    g.PropBetsLayout = 3;
    g.RollsWithoutSeven = 4;
    for (int angle : {0, 90, 180, 270}) {
        // The pass before left the marks' colour in this entry. It must be white again before
        // DrawTable, or the layout's own lines would be counted as marks.
        g.ColorTable(1) = RGB(255, 255, 255);
        // Twice 1248, so a layout unit is two pixels: the radius of 2 units becomes 4 and
        // neighbouring rings stand 66 pixels apart, well outside the scan of 9 about each centre.
        g.TableDrawWidth = 2496;
        SetTableAngle(angle);
        SetTableScaleProducts();
        CenterTable(TableWindowArea{1400, 700, 0, 0, 0}, 0);
        DrawTable(view.pictures);
        g.ColorTable(1) = RGB(3, 250, 7);  // the marks' colour; the layout keeps white lines
        ShowTable(view);
        for (int k = 1; k <= 4; ++k) {
            const PixelPoint c = LayoutPixel(557 + 33 * k, 322);
            int near = 0, far = 0;
            for (int dy = -9; dy <= 9; ++dy) {
                for (int dx = -9; dx <= 9; ++dx) {
                    if (view.pictures.table.GetPixel(c.x + dx, c.y + dy) != RGB(3, 250, 7))
                        continue;
                    // Distance is the larger of the two offsets, so (3, -4) counts as 4. A ring of
                    // radius 4 has to show between 3 and 5, one pixel of play either way, and have
                    // nothing at 6 or beyond.
                    const int d = std::max(std::abs(dx), std::abs(dy));
                    if (d >= 6) ++far;
                    if (d >= 3 && d <= 5) ++near;
                }
            }
            EXPECT_GT(near, 0) << angle << " " << k;
            EXPECT_EQ(far, 0) << angle << " " << k;
            EXPECT_NE(view.pictures.table.GetPixel(c.x, c.y), RGB(3, 250, 7)) << angle << " " << k;
        }
    }
}

// The prompts of the click modes, printed as the table message: the four tools' prompts
// in English in every language, the move prompt in the table's language with the name.
TEST_F(VisibleTable, ClickModePromptsInEveryLanguage) {
    GameState& g = gs();
    g.PlayerNames(3) = "Zoë";
    g.SelectedPlayer = 3;
    DrawView();
    // Indexed by the LanguageId value, 0 to 5. Each text ends in a space because the player's name
    // is put straight after it.
    const char* move[6] = {"Click the rail where you want to put ",
                           "Clic en el raíl donde desea colocar ",
                           "Klicken auf den gewünschten ort für ",
                           "Cliquez sur le rail où vous voulez mettre ",
                           "Koymak istediginiz yere tiklayin ",
                           "Fare clic sulla guida in cui si desidera inserire "};
    // Indexed by click mode; the empty entry fills place 0 so that modes 1 to 4 match their index.
    const char* tools[5] = {"", "Click the bet to call ON", "Click the bet to call OFF",
                            "Click the bet to buy", "Click the bet to remove"};
    for (int language = 0; language <= 5; ++language) {
        g.Language = static_cast<LanguageId>(language);
        for (int mode : {1, 2, 3, 4, 13}) {
            // Mode 0 composes the table without a prompt. That picture, with the expected message
            // printed on it, is what the real prompt must give.
            g.TableClickMode = 0;
            ShowTable(view);
            Picture expected = view.pictures.table;
            // The expected message is printed into a separate set of pictures, whose table is the
            // one composed without a prompt.
            TablePictures shown(view.pictures);
            shown.table = expected;
            PrintTableMessage(shown,
                              mode == 13 ? std::string(move[language]) + "Zoë" : tools[mode]);
            g.TableClickMode = mode;
            ShowTable(view);
            // Whole images are compared, so a wrong word, a wrong place or any other change that
            // comes with the click mode fails.
            EXPECT_EQ(view.pictures.table.Image(), shown.table.Image())
                << "language " << language << " mode " << mode;
        }
    }
}

}  // namespace
}  // namespace kv
