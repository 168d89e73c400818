/*
 * Drives the table window's Players menu through its actions and checks the results in the game
 * state, in the check marks and enabled items, and in the messages shown. The fixture seats two
 * players in a real window. Answers to message boxes are queued with Reply before an action is
 * triggered, because the questions are asked while the trigger is still running, and they are used
 * up in that order. Emitting aboutToShow stands in for opening a menu.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "../ui/ui_test_support.h"
#include "autobet/compiler_game_link.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/players.h"
#include "table/crap_table_window.h"
#include "table/hit_map.h"
#include "table/players_menu.h"
#include "table/seat_commands.h"
#include "table/table_pictures.h"
#include "table/table_view.h"
#include "table/visible_table.h"
#include "table_window_fixture.h"
#include "ui/file_window.h"

namespace kv {
namespace {

// The real window with Ann at seat 2 (selected, the shooter) and Bob at seat 6.
class PlayersMenuWindow : public test::TableWindowBase {
public:
    void SetUp() override {
        playersMenuSeams() = PlayersMenuSeams{};  // before the window installs its own
        TableWindowBase::SetUp();
        GameState& g = gs();
        for (auto [seat, name] : {std::pair{2, "Ann"}, std::pair{6, "Bob"}}) {
            Seat(seat, name, 100);
            g.SessionsLogFileName(seat) = g.ProgramFolder + (seat == 2 ? "ann.slg" : "bob.slg");
            // -1 is the true value of these flags; cashing out is later expected to turn it into
            // 0.
            g.MainWindow.StatusVisible(seat) = -1;
        }
        // Ann holds both the dice and the selection, so cashing her out has to hand on both.
        g.Shooter = g.OriginalShooter = 2;
        g.SelectedPlayer = 2;
        g.SelectedTool = 1;
        // The base class has already made the window, before these seats were filled, so it is
        // laid out again.
        table->Relayout();
    }
    void TearDown() override {
        // The base teardown goes first, so whatever it runs still finds the seams set; the reset
        // then keeps them from reaching the next test.
        TableWindowBase::TearDown();
        playersMenuSeams() = PlayersMenuSeams{};
    }

    QMenu* Menu(const char* name) const { return table->menuItem(name)->menu(); }
    bool Enabled(const char* name) const { return table->menuItem(name)->isEnabled(); }

    // A pixel of the visible table whose map code is `code`, on either half.
    QPoint PixelOf(int code) const {
        const TablePictures& p = table->tablePictures();
        // Goes row by row from the top, so the result is the topmost matching pixel, and the
        // leftmost one in that row.
        for (int y = 0; y < p.hotspots.Height(); ++y)
            for (int x = 0; x < p.hotspots.Width(); ++x)
                if (SpotAt(p, x, y) == code) return {x, y};
        // No pixel carries the code; callers check for a coordinate below 0 before they click.
        return {-1, -1};
    }
    void Click(QPoint at) { Press(at, Qt::LeftButton); }
};

TEST_F(PlayersMenuWindow, TheMenuHoldsItsItemsAndTheStatusBoxSubmenus) {
    const QList<QAction*> items = Menu("mnuPlayers")->actions();
    // The separator counts as an action, so the submenu after it has index 5.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Add (buy-in)"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Re&name"));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5]->text(), QStringLiteral("&Status boxes"));
    const QList<QAction*> status = Menu("mnuStatus")->actions();
    ASSERT_EQ(status.size(), 6);
    EXPECT_EQ(status[4]->text(), QStringLiteral("Place &near individual players"));
    EXPECT_EQ(status[5]->text(), QStringLiteral("&Size"));
    EXPECT_EQ(Menu("mnuSizeStatusbox")->actions().size(), 4);
    EXPECT_EQ(table->menuItem("mnuStatusboxSize", 3)->text(), QStringLiteral("&Large"));
    // The boxes start aligned at the bottom in the medium size.
    EXPECT_TRUE(table->menuItem("mnuStatusView", 1)->isChecked());
    EXPECT_TRUE(table->menuItem("mnuStatusboxSize", 2)->isChecked());
}

TEST_F(PlayersMenuWindow, OpeningEnablesTheItemsByTheSeatsTaken) {
    emit Menu("mnuPlayers")->aboutToShow();
    EXPECT_TRUE(Enabled("mnuPlayerAdd"));
    EXPECT_TRUE(Enabled("mnuPlayerDelete"));
    // Only the six free seats get a made-up name; Ann and Bob keep theirs. The names are written
    // directly, so PlayerCount has to be set by hand to agree with them.
    for (int seat = 1; seat <= 8; ++seat) {
        if (gs().PlayerNames(seat).empty()) gs().PlayerNames(seat) = "P" + std::to_string(seat);
    }
    gs().PlayerCount = 8;
    emit Menu("mnuPlayers")->aboutToShow();
    EXPECT_FALSE(Enabled("mnuPlayerAdd"));
    // A full table rules out adding a player, but not moving one.
    EXPECT_TRUE(Enabled("mnuPlayerMove"));
    for (int seat = 1; seat <= 8; ++seat) gs().PlayerNames(seat).clear();
    gs().PlayerCount = 0;
    emit Menu("mnuPlayers")->aboutToShow();
    EXPECT_TRUE(Enabled("mnuPlayerAdd"));
    for (const char* item : {"mnuPlayerDelete", "mnuPlayerMove", "mnuPlayerRename"})
        EXPECT_FALSE(Enabled(item)) << item;
}

TEST_F(PlayersMenuWindow, WhileAutoRollRunsOpeningAsksAndChangesNoItem) {
    GameState& g = gs();
    g.AutoRollActive = -1;  // the question is answered No: it keeps running
    // With both seats emptied, a refresh of the items would disable Delete. That it stays enabled
    // below shows the handler left the items alone.
    for (int seat : {2, 6}) g.PlayerNames(seat).clear();
    g.PlayerCount = 0;
    emit Menu("mnuPlayers")->aboutToShow();
    EXPECT_TRUE(Enabled("mnuPlayerDelete"));
    EXPECT_NE(g.AutoRollActive, 0);
    // The same empty seats now do disable Delete, so it was the running auto roll that held the
    // refresh back.
    g.AutoRollActive = 0;
    emit Menu("mnuPlayers")->aboutToShow();
    EXPECT_FALSE(Enabled("mnuPlayerDelete"));
}

TEST_F(PlayersMenuWindow, RenameRefusesATakenNameAndAReservedWord) {
    autobet::InstallCompilerHooks();
    // Each refusal asks again, so one trigger uses all four replies: "bob" clashes with Bob
    // although the case differs, "Shooter" is reserved, "Ada" is accepted, and 7 (No) declines the
    // sessions log question.
    Reply(1, "bob");
    Reply(1, "Shooter");
    Reply(1, "Ada");
    Reply(7);
    table->menuItem("mnuPlayerRename")->trigger();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].text, "There's already a player named Bob.\r\rEnter a new name for Ann.");
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(shown[2].text.rfind("\"Shooter\" contains a word, phrase, or symbol", 0), 0u);
    EXPECT_EQ(shown[2].options, 0x249);
    EXPECT_EQ(gs().PlayerNames(2), "Ada");
}

TEST_F(PlayersMenuWindow, YesToTheSessionsLogQuestionOpensTheRenameDialog) {
    Reply(1, "Ada");
    Reply(6);
    QString caption;
    // Must be set up before the trigger, which does not return until the modal dialog is closed.
    test::WhenModalShows<frmFile>([&caption](frmFile& dialog) {
        caption = dialog.windowTitle();
        dialog.reject();
    });
    table->menuItem("mnuPlayerRename")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Rename Sessions Log"));
    EXPECT_EQ(gs().PlayerNames(2), "Ada");
    EXPECT_EQ(gs().SessionsLogFileName(2), gs().ProgramFolder + "ann.slg");  // cancelled: kept
}

TEST_F(PlayersMenuWindow, CashOutClearsTheSeatAndHidesItsBoxCancelKeepsThePlayer) {
    GameState& g = gs();
    // 7 is No and 6 is Yes, so the first attempt leaves Ann seated and the second cashes her out.
    Reply(7);
    table->menuItem("mnuPlayerDelete")->trigger();
    EXPECT_EQ(g.PlayerNames(2), "Ann");
    Reply(6);
    table->menuItem("mnuPlayerDelete")->trigger();
    EXPECT_TRUE(g.PlayerNames(2).empty());
    EXPECT_EQ(g.MainWindow.StatusVisible(2), 0);
    // Bob is the only player left, so both the selection and the dice pass to seat 6.
    EXPECT_EQ(g.SelectedPlayer, 6);
    EXPECT_EQ(g.Shooter, 6);
    EXPECT_EQ(g.PlayerCount, 1);
}

TEST_F(PlayersMenuWindow, MoveThenAClickOnAnOpenSeatMovesThePlayerThere) {
    GameState& g = gs();
    // A bet on the table shows whether the move carries the player's bets along with the name.
    g.BetAmount(2, 48) = Money::FromWhole(5);
    table->menuItem("mnuPlayerMove")->trigger();
    // Mode 12 makes the next table click choose the target seat; a completed move sets it back to
    // 0.
    EXPECT_EQ(g.TableClickMode, 12);
    // The open seat 4 has the code 4000 in the hit map.
    const QPoint seat4 = PixelOf(4000);
    ASSERT_GE(seat4.x(), 0);
    Click(seat4);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.PlayerNames(4), "Ann");
    EXPECT_TRUE(g.PlayerNames(2).empty());
    EXPECT_EQ(g.BetAmount(4, 48), Money::FromWhole(5));
    EXPECT_EQ(g.SelectedPlayer, 4);
    EXPECT_TRUE(shown.empty());  // no question: the seat was taken over, not bought into
}

TEST_F(PlayersMenuWindow, SizeItemsResizeTheBoxesEvenWithNobodySeated) {
    GameState& g = gs();
    for (int seat : {2, 6}) {
        ClearPlayer(seat);
        g.PlayerNames(seat).clear();
    }
    g.PlayerCount = 0;
    table->menuItem("mnuStatusboxSize", 0)->trigger();
    EXPECT_EQ(g.StatusBoxSizeIndex, 0);
    // The size is read from the view rather than from a player's box, so it can be checked with
    // both seats empty.
    EXPECT_EQ(table->tableView().status.width, 135);
    EXPECT_EQ(table->tableView().status.height, 62);
    EXPECT_TRUE(table->menuItem("mnuStatusboxSize", 0)->isChecked());
    EXPECT_FALSE(table->menuItem("mnuStatusboxSize", 2)->isChecked());
    // Calling the handler directly has to move the check mark just as triggering the item does.
    table->mnuStatusboxSize_Click(3);
    EXPECT_EQ(table->tableView().status.width, 297);
    EXPECT_TRUE(table->menuItem("mnuStatusboxSize", 3)->isChecked());
    EXPECT_FALSE(table->menuItem("mnuStatusboxSize", 0)->isChecked());
}

TEST_F(PlayersMenuWindow, PlacementItemsArrangeTheBoxesAndTheCheckedOneFreesThem) {
    GameState& g = gs();
    table->menuItem("mnuStatusView", 0)->trigger();
    // The layout value follows the item's index: 94 for item 0 and 95 for item 1.
    EXPECT_EQ(g.StatusBoxLayout, 94);
    EXPECT_TRUE(table->menuItem("mnuStatusView", 0)->isChecked());
    EXPECT_FALSE(table->menuItem("mnuStatusView", 1)->isChecked());
    const float top = g.MainWindow.StatusTop(2);
    table->menuItem("mnuStatusView", 1)->trigger();
    EXPECT_EQ(g.StatusBoxLayout, 95);
    EXPECT_GT(g.MainWindow.StatusTop(2), top);  // moved from the top edge to the bottom
    const float bottom = g.MainWindow.StatusTop(2);
    // Choosing the item that is already checked switches the arrangement off, giving layout 0,
    // instead of applying it again.
    table->menuItem("mnuStatusView", 1)->trigger();
    EXPECT_EQ(g.StatusBoxLayout, 0);
    EXPECT_FALSE(table->menuItem("mnuStatusView", 1)->isChecked());
    EXPECT_EQ(g.MainWindow.StatusTop(2), bottom);  // the boxes stay where they are
}

}  // namespace
}  // namespace kv
