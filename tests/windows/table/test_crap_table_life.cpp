// The table window's life cycle on the real window: the save prompts in their order
// with Cancel, the Game menu's file commands, the exit sequence, moves, resizes,
// minimising and losing activation.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../ui/ui_test_support.h"
#include "game/game_file.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/roll_pad_window.h"
#include "roll/roll_services.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/records.h"
#include "table/crap_table_window.h"
#include "table/new_session_window.h"
#include "table/table_tool_window.h"
#include "table_window_fixture.h"
#include "ui/file_window.h"

namespace kv {
namespace {

constexpr int kYes = 6, kNo = 7, kCancel = 2;

// The real window on a fresh, unchanged game whose files go to the test's folder.
class TableLifeWindow : public test::TableWindowGame {
public:
    void SetUp() override {
        TableWindowGame::SetUp();
        gs().GameChanged = 0;
        gs().ProbChanged = 0;
    }

    // Seats a player whose script has changes not saved to `file` ("" for none).
    void UnsavedScript(int seat, const std::string& name, const std::string& file) {
        GameState& g = gs();
        g.PlayerNames(seat) = name;
        g.ScriptLines(seat) = {"", "Bet 5 on Pass Line", "Roll"};
        g.AutoBetFileName(seat) = file;
        g.AutoBetModified(seat) = -1;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const test::ShownMessage& m : shown) titles.push_back(m.title);
        return titles;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
};

// Cancel at the second seat's script prompt asks nothing more and opens nothing.
TEST_F(TableLifeWindow, CancelAtAScriptPromptStopsOpenBeforeTheOtherPrompts) {
    UnsavedScript(1, "Ann", Path("ann.bet"));
    UnsavedScript(2, "Bob", Path("bob.bet"));
    gs().ProbChanged = -1;
    gs().GameChanged = -1;
    Reply(kNo);
    Reply(kCancel);
    table->menuItem("mnuOpen")->trigger();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Auto-Bets?", "Save Auto-Bets?"}));
    EXPECT_EQ(shown[0].text,
              "Ann's Auto-Bet script has not been saved.\r\rDo you want to save it now?");
    EXPECT_EQ(shown[0].options, 0x140E);
    EXPECT_EQ(shown[0].helpId, 600);
    EXPECT_NE(shown[1].text.find("Bob's"), std::string::npos);
    EXPECT_EQ(gs().MsgResult, kCancel);
    EXPECT_FALSE(Exists("ann.bet"));
    EXPECT_EQ(gs().AutoBetModified(1), -1);
}

// No at every prompt: the scripts, then the probabilities, then the game are asked
// about, the program ends, and the default game and the hot-key file are written.
TEST_F(TableLifeWindow, NoAtEveryPromptStillWritesTheDefaultGameAndTheHotKeys) {
    UnsavedScript(3, "Cy", Path("cy.bet"));
    gs().ProbChanged = -1;
    gs().GameChanged = -1;
    for (int i = 0; i < 3; ++i) Reply(kNo);
    table->menuItem("mnuExit")->trigger();
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Save Auto-Bets?", "Save Probabilities?", "Save Session"}));
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(Exists("default.crp"));
    EXPECT_TRUE(Exists("HotKeys.dta"));
    EXPECT_FALSE(Exists("cy.bet"));
    EXPECT_EQ(gs().AutoBetModified(3), -1);
}

// Cancel at the third player's prompt keeps the program running with the first two
// scripts as answered.
TEST_F(TableLifeWindow, CancelAtTheThirdScriptKeepsTheProgramRunning) {
    UnsavedScript(1, "Ann", Path("ann.bet"));
    UnsavedScript(2, "Bob", Path("bob.bet"));
    UnsavedScript(3, "Cy", Path("cy.bet"));
    gs().GameChanged = -1;
    Reply(kYes);
    Reply(kNo);
    Reply(kCancel);
    table->close();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(Read("ann.bet"), "Bet 5 on Pass Line\r\nRoll\r\n");
    EXPECT_EQ(gs().AutoBetModified(1), 0);
    EXPECT_EQ(gs().AutoBetModified(2), -1);
    EXPECT_FALSE(Exists("bob.bet"));
    EXPECT_FALSE(Exists("default.crp"));
    EXPECT_EQ(gs().GameChanged, -1);
}

TEST_F(TableLifeWindow, NoToStoppingHyperDriveKeepsEverythingRunning) {
    gs().HyperDriveActive = -1;
    gs().AutoRollActive = -1;
    Reply(kNo);
    table->close();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hyper-Drive Active"}));
    EXPECT_NE(gs().HyperDriveActive, 0);
    EXPECT_FALSE(Exists("default.crp"));
}

// The closing steps run past one that fails, and the other windows go with the table. A
// hot-key file that cannot be written is told, once.
TEST_F(TableLifeWindow, LeavingGoesOnPastAFailingStepAndUnloadsTheOtherWindows) {
    std::ofstream(Path("rollcopyfile.rll")) << "x";
    int printJobs = 0;
    // A folder where the hot-key file goes: the hot keys cannot be written.
    std::filesystem::create_directories(Path("HotKeys.dta"));
    hooks().EndPrintJob = [&printJobs] { ++printJobs; };
    QWidget other;
    other.show();
    table->close();
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(Exists("default.crp"));
    EXPECT_EQ(printJobs, 1);
    EXPECT_FALSE(Exists("rollcopyfile.rll"));
    EXPECT_NE(LastErrorText().find("Crap Table Unload"), std::string::npos);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hot-Keys"}));
}

// A game that cannot be saved at exit (its default file read-only) is not lost without a
// word: the message gives the path and the reason and asks; No keeps the program running
// with nothing else of the exit done, and Save As saves the game; Yes exits without it.
TEST_F(TableLifeWindow, AFailedExitSaveIsToldAndNoKeepsTheProgramRunning) {
    const std::string defaultGame = Path("default.crp");
    std::ofstream(defaultGame) << "the game saved before";
    std::filesystem::permissions(defaultGame, std::filesystem::perms::owner_read);
    Reply(kNo);
    table->menuItem("mnuExit")->trigger();
    EXPECT_TRUE(table->isVisible());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Save Game");
    EXPECT_EQ(shown[0].text,
              "The game could not be saved as " + defaultGame + ":\r\r" + defaultGame +
                  " is read-only.\r\rDo you want to exit anyway? What was played since the "
                  "game was last saved will be lost.\r\rChoose No to go back to the table, "
                  "where Save As can save the game elsewhere.");
    EXPECT_EQ(shown[0].options, 0x2806);
    EXPECT_EQ(shown[0].helpId, 105);  // the topic of saving the game
    EXPECT_FALSE(Exists("HotKeys.dta"));
    EXPECT_EQ(Read("default.crp"), "the game saved before");
    EXPECT_NE(LastErrorText().find("occurred at: Crap Table Unload"), std::string::npos);

    const std::string mine = Path("mine.crp");
    test::WhenModalShows<frmFile>([&mine](frmFile& dialog) {
        dialog.txtFileName->setText(QString::fromStdString(mine));
        dialog.cmdOK_Click();
    });
    table->menuItem("mnuSaveAs")->trigger();
    EXPECT_EQ(gs().GameFileName, mine);
    EXPECT_NE(Read("mine.crp").find("Kestrova Pro Game File"), std::string::npos);

    Reply(kYes);
    table->close();
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Exists("HotKeys.dta"));
    EXPECT_EQ(Read("default.crp"), "the game saved before");
}

// A script without a file: Yes asks for a file; Cancel there ends the command and the
// script stays unsaved. A file name that names no file is asked about without changes.
TEST_F(TableLifeWindow, CancelInTheScriptsFileDialogEndsTheCommand) {
    UnsavedScript(1, "Ann", "");
    gs().PlayerNames(2) = "Bob";
    gs().AutoBetFileName(2) = Path("gone.bet");  // no such file, no changes
    gs().GameChanged = -1;
    Reply(kYes);
    QString caption;
    test::WhenModalShows<frmFile>([&caption](frmFile& dialog) {
        caption = dialog.windowTitle();
        dialog.cmdCancel->click();
    });
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Save Auto-Bet File As"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Auto-Bets?"}));
    EXPECT_EQ(gs().MsgResult, kCancel);
    EXPECT_EQ(gs().AutoBetModified(1), -1);
    EXPECT_TRUE(gs().AutoBetFileName(1).empty());
    EXPECT_EQ(gs().GameChanged, -1);  // no new session

    // Seat 2's file is missing: its prompt comes although nothing changed.
    shown.clear();
    gs().AutoBetModified(1) = 0;
    Reply(kNo);
    test::WhenModalShows<frmFile>([&caption](frmFile& dialog) {
        caption = dialog.windowTitle();
        dialog.cmdCancel->click();
    });
    table->menuItem("mnuSave")->trigger();  // untitled: Save As, which runs the prompts
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Save Auto-Bets?"}));
    EXPECT_NE(shown[0].text.find("Bob's"), std::string::npos);
    EXPECT_EQ(caption, QStringLiteral("Save Session File As"));
}

TEST_F(TableLifeWindow, YesSavesAScriptIntoTheFileChosenForIt) {
    UnsavedScript(4, "Dee", "");
    Reply(kYes);
    const std::string path = Path("dee.bet");
    test::WhenModalShows<frmFile>([&path](frmFile& dialog) {
        dialog.txtFileName->setText(QString::fromStdString(path));
        dialog.cmdOK_Click();
        // The game's own dialog follows the script's: Cancel it.
        test::WhenModalShows<frmFile>([](frmFile& next) { next.cmdCancel->click(); });
    });
    table->menuItem("mnuSaveAs")->trigger();
    EXPECT_EQ(gs().AutoBetFileName(4), path);
    EXPECT_EQ(Read("dee.bet"), "Bet 5 on Pass Line\r\nRoll\r\n");
    EXPECT_EQ(gs().AutoBetModified(4), 0);
}

// Probabilities last saved as the start-up default are saved through the dialog; a
// file of their own is written at once.
TEST_F(TableLifeWindow, TheDefaultProbabilityFileIsNeverWrittenAgain) {
    GameState& g = gs();
    g.ProbChanged = -1;
    g.ProbFileName = Path("DEFAULT.PRB");
    Reply(kYes);
    QString caption, proposed = QStringLiteral("not shown");
    test::WhenModalShows<frmFile>([&caption, &proposed](frmFile& dialog) {
        caption = dialog.windowTitle();
        proposed = dialog.txtFileName->text();
        dialog.cmdCancel->click();
    });
    g.GameFileName = Path("mine.crp");
    table->menuItem("mnuSave")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Save Probability File As"));
    EXPECT_EQ(proposed, QString()) << "OK would write the default file again";
    EXPECT_EQ(g.ProbChanged, -1);
    EXPECT_FALSE(Exists("DEFAULT.PRB"));
    EXPECT_FALSE(Exists("mine.crp"));

    g.ProbFileName = Path("loaded.prb");
    Reply(kYes);
    table->menuItem("mnuSave")->trigger();
    EXPECT_EQ(g.ProbChanged, 0);
    EXPECT_TRUE(Exists("loaded.prb"));
    EXPECT_TRUE(Exists("mine.crp"));
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova (mine.crp)"));
}

// A game prompt whose save fails is shown, counts as not saved and keeps the game.
TEST_F(TableLifeWindow, AFailedSaveAtTheGamePromptKeepsTheGameFromNew) {
    GameState& g = gs();
    g.GameChanged = -1;
    g.GameFileName = Path("no such folder/mine.crp");
    Reply(kYes);
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Session", "Save Game"}));
    EXPECT_EQ(g.GameFileName, Path("no such folder/mine.crp"));
    EXPECT_EQ(g.GameChanged, -1);
}

TEST_F(TableLifeWindow, SaveAsNamesTheGameAndACancelledDialogKeepsTheOldName) {
    GameState& g = gs();
    g.GameFileName = Path("first.crp");
    test::WhenModalShows<frmFile>([](frmFile& dialog) { dialog.cmdCancel->click(); });
    table->menuItem("mnuSaveAs")->trigger();
    EXPECT_EQ(g.GameFileName, Path("first.crp"));
    EXPECT_FALSE(Exists("first.crp"));

    const std::string path = Path("second.crp");
    test::WhenModalShows<frmFile>([&path](frmFile& dialog) {
        EXPECT_EQ(dialog.txtFileName->text(), QStringLiteral("first.crp"));  // proposed
        dialog.txtFileName->setText(QString::fromStdString(path));
        dialog.cmdOK_Click();
    });
    table->menuItem("mnuSaveAs")->trigger();
    EXPECT_EQ(g.GameFileName, path);
    EXPECT_TRUE(Exists("second.crp"));
    EXPECT_EQ(g.GameChanged, 0);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova (second.crp)"));
}

// A cash-out offers the player's unsaved script; Cancel there keeps the player seated.
TEST_F(TableLifeWindow, CashingOutOffersTheScriptForSaving) {
    UnsavedScript(1, "Ann", Path("ann.bet"));
    Reply(kYes);     // cash out
    Reply(kCancel);  // the script's prompt
    table->menuItem("mnuPlayerDelete")->trigger();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Save Auto-Bets?");
    EXPECT_EQ(gs().PlayerNames(1), "Ann");
}

// Open ends the automatic printing before it reads the chosen game.
TEST_F(TableLifeWindow, OpenFinishesThePrintJobAndReadsTheChosenGame) {
    GameState& g = gs();
    std::string other = Path("other.crp");
    SaveGame(other);
    g.GameFileName.clear();
    g.PlayerNames(5) = "Eve";  // not in the file
    int printJobs = 0;
    hooks().EndPrintJob = [&printJobs] { ++printJobs; };
    test::WhenModalShows<frmFile>([&other](frmFile& dialog) {
        dialog.txtFileName->setText(QString::fromStdString(other));
        dialog.cmdOK_Click();
    });
    table->menuItem("mnuOpen")->trigger();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(g.GameFileName, other);
    EXPECT_TRUE(g.PlayerNames(5).empty());
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova (other.crp)"));
    for (const std::string& title : Titles()) EXPECT_NE(title, "Save Session");  // nothing unsaved
}

// A game opened from the menu puts the status boxes where its file has them, freed or
// aligned at any edge, and they stay there when the window is laid out afresh after the
// Open. (Boxes near the players are placed by every drawing of the table instead.)
TEST_F(TableLifeWindow, OpenKeepsTheStatusBoxPlacesTheFileHolds) {
    GameState& g = gs();
    g.PlayerNames(2) = "Ann";
    g.PlayerNames(6) = "Bob";
    g.PlayerCount = 2;
    std::string other = Path("other.crp");
    for (int layout : {0, 94, 95, 96, 97}) {
        g.StatusBoxLayout = layout;
        g.MainWindow.StatusLeft(2) = 17;
        g.MainWindow.StatusTop(2) = 23;
        g.MainWindow.StatusLeft(6) = 301;
        g.MainWindow.StatusTop(6) = 44;
        SaveGame(other);
        g.MainWindow.StatusLeft(2) = 0;
        g.MainWindow.StatusTop(6) = 0;
        test::WhenModalShows<frmFile>([&other](frmFile& dialog) {
            dialog.txtFileName->setText(QString::fromStdString(other));
            dialog.cmdOK_Click();
        });
        table->menuItem("mnuOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(g.GameFileName, other) << layout;
        EXPECT_EQ(g.StatusBoxLayout, layout);
        EXPECT_EQ(g.MainWindow.StatusLeft(2), 17) << layout;
        EXPECT_EQ(g.MainWindow.StatusTop(2), 23) << layout;
        EXPECT_EQ(g.MainWindow.StatusLeft(6), 301) << layout;
        EXPECT_EQ(g.MainWindow.StatusTop(6), 44) << layout;
    }
}

TEST_F(TableLifeWindow, NewLeavesAnUntitledUnchangedGame) {
    GameState& g = gs();
    g.GameFileName = Path("mine.crp");
    table->Relayout();
    ASSERT_EQ(table->windowTitle(), QStringLiteral("Kestrova (mine.crp)"));
    // Cancel in the dialog keeps the game, its name and its caption.
    test::WhenModalShows<frmNew>([](frmNew& dialog) { dialog.cmdCancel->click(); });
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(g.GameFileName, Path("mine.crp"));
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova (mine.crp)"));
    test::WhenModalShows<frmNew>([](frmNew& dialog) { dialog.cmdOK->click(); });
    table->menuItem("mnuNew")->trigger();
    EXPECT_TRUE(g.GameFileName.empty());
    EXPECT_EQ(g.GameChanged, 0);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova"));
}

TEST_F(TableLifeWindow, ResizingMarksTheGameChangedAndKeepsThePlace) {
    GameState& g = gs();
    table->resize(900, 640);
    QApplication::processEvents();
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_GT(g.MainWindow.Width, 900 * 15 - 1);
    g.GameChanged = 0;
    table->move(table->pos() + QPoint(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(g.GameChanged, 0);  // a move alone is no resize
    EXPECT_EQ(g.MainWindow.Left, static_cast<float>(table->frameGeometry().x() * 15));
}

TEST_F(TableLifeWindow, TheMinimisedWindowTellsOfHyperDrive) {
    gs().HyperDriveActive = -1;
    table->setWindowState(Qt::WindowMinimized);
    table->Relayout();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova Hyper-Drive Active"));
    EXPECT_EQ(gs().MainWindow.WindowState, 1);
    gs().HyperDriveActive = 0;
    gs().StopReason = "Stopped by Auto-Stop";
    table->setWindowState(Qt::WindowNoState);
    table->Relayout();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hyper-Drive Stopped"}));
    EXPECT_TRUE(gs().StopReason.empty());
}

TEST_F(TableLifeWindow, TheMinimisedWindowTellsWhenHyperDriveStops) {
    gs().HyperDriveActive = -1;
    gs().AutoRollActive = -1;
    table->setWindowState(Qt::WindowMinimized);
    table->Relayout();
    ToggleAutoRoll();  // stops Hyper-Drive
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Kestrova Hyper-Drive Stopped"));
}

// The default game puts the table window and the roll pad back where they were; any other
// game leaves the windows as they are.
TEST_F(TableLifeWindow, OnlyTheDefaultGameMovesTheWindows) {
    GameState& g = gs();
    table->setGeometry(100, 80, 700, 500);
    QApplication::processEvents();
    const QRect savedPlace = table->frameGeometry();
    g.RYONFormOpen = 0;
    std::string saved = Path("default.crp");
    SaveGame(saved);

    table->setGeometry(10, 10, 640, 480);
    QApplication::processEvents();
    std::string other = Path("other.crp");
    SaveGame(other);
    table->setGeometry(200, 150, 600, 420);
    QApplication::processEvents();
    const QRect userPlace = table->frameGeometry();
    ASSERT_TRUE(OpenGame(other));
    QApplication::processEvents();
    EXPECT_EQ(table->frameGeometry(), userPlace);

    ASSERT_TRUE(OpenGame(saved));
    QApplication::processEvents();
    EXPECT_EQ(table->frameGeometry(), savedPlace);
    EXPECT_EQ(RollPadWindow(), nullptr);
}

// The default game reopens one window of each kind that was open, in the order the
// table of restored windows gives; the status boxes keep the places the file holds.
TEST_F(TableLifeWindow, TheDefaultGameReopensItsWindowsInTheirOrder) {
    GameState& g = gs();
    for (std::int32_t* open :
         {&g.DiceRollFilesFormOpen, &g.AutoPlayFormOpen, &g.AutoBetFormOpen, &g.RYONFormOpen,
          &g.SessionsFormOpen, &g.EventsLogFormOpen, &g.HotKeysFormOpen, &g.MoveFormOpen})
        *open = -1;
    for (std::int32_t* count : {&g.SummaryFormCount, &g.BankrollFormCount, &g.RollTotalsFormCount,
                                &g.RollFreqsFormCount, &g.BetResultsFormCount,
                                &g.BetTrendsFormCount, &g.CheckStacksFormCount, &g.HandsFormCount})
        *count = 2;
    g.StatusBoxLayout = 95;
    g.MainWindow.StatusLeft(1) = 17;
    g.MainWindow.StatusTop(1) = 23;
    std::string saved = Path("default.crp");
    SaveGame(saved);
    g.MainWindow.StatusLeft(1) = 0;
    ASSERT_TRUE(OpenGame(saved));
    QApplication::processEvents();
    EXPECT_EQ(g.MainWindow.StatusLeft(1), 17)
        << "the place in the file, after the boxes were arranged";
    EXPECT_EQ(g.MainWindow.StatusTop(1), 23);
    std::vector<std::string> names;
    ports().Windows().ForEachNamed([&names](std::string_view name, OpenWindow&) {
        if (name != "frmCrapTable") names.emplace_back(name);
    });
    // clang-format off
    const std::vector<std::string> order = {
        "frmDiceRollFiles", "frmAutoPlay", "frmAutoBet",    "frmRYON",      "frmSessions",   "frmEventsLog",
        "frmSummary",       "frmBankroll", "frmRollTotals", "frmRollFreqs", "frmBetResults", "frmBetTrends",
        "frmCheckStacks",   "frmHands",    "frmHotKeys"};
    // clang-format on
    EXPECT_EQ(names, order);
    // What each of them follows: the refresh after a roll, the reload.
    // clang-format off
    const std::map<std::string, std::pair<bool, bool>> follows = {
        {"frmDiceRollFiles", {true, true}}, {"frmAutoPlay", {true, true}},    {"frmAutoBet", {false, true}},
        {"frmRYON", {false, true}},         {"frmSessions", {false, true}},   {"frmEventsLog", {true, true}},
        {"frmSummary", {true, true}},       {"frmBankroll", {true, true}},    {"frmRollTotals", {true, true}},
        {"frmRollFreqs", {true, true}},     {"frmBetResults", {true, true}},  {"frmBetTrends", {true, true}},
        {"frmCheckStacks", {true, true}},   {"frmHands", {true, true}},       {"frmHotKeys", {false, true}}};
    // clang-format on
    std::set<const OpenWindow*> rolls, reloads;
    ports().Windows().ForEachFollowing(Follows::Rolls,
                                       [&rolls](OpenWindow& w) { rolls.insert(&w); });
    ports().Windows().ForEachFollowing(Follows::Reloads,
                                       [&reloads](OpenWindow& w) { reloads.insert(&w); });
    ports().Windows().ForEachNamed([&](std::string_view name, OpenWindow& w) {
        if (name == "frmCrapTable") return;
        SCOPED_TRACE(std::string(name));
        ASSERT_EQ(follows.count(std::string(name)), 1u);
        EXPECT_EQ(rolls.count(&w) == 1, follows.at(std::string(name)).first);
        EXPECT_EQ(reloads.count(&w) == 1, follows.at(std::string(name)).second);
    });
    // The move window, last, is not among the windows found by name.
    bool moveShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmMove*>(w) != nullptr && w->isVisible()) moveShown = true;
    EXPECT_TRUE(moveShown);
    // The windows go with the test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != table.get() && w->isVisible()) w->close();
    QApplication::processEvents();
    names.clear();
    ports().Windows().ForEachNamed([&names](std::string_view name, OpenWindow&) {
        if (name != "frmCrapTable") names.emplace_back(name);
    });
    EXPECT_TRUE(names.empty());
}

// Each window reopens from its own open slot of the default game and from no other; the
// windows open before the game is opened close first.
TEST_F(TableLifeWindow, TheDefaultGameReopensOnlyTheWindowsItsFileHasOpen) {
    GameState& g = gs();
    struct Case {
        const char* name;
        std::int32_t GameState::*slot;
    };
    const Case cases[] = {
        {"frmDiceRollFiles", &GameState::DiceRollFilesFormOpen},
        {"frmAutoPlay", &GameState::AutoPlayFormOpen},
        {"frmAutoBet", &GameState::AutoBetFormOpen},
        {"frmRYON", &GameState::RYONFormOpen},
        {"frmSessions", &GameState::SessionsFormOpen},
        {"frmEventsLog", &GameState::EventsLogFormOpen},
        {"frmSummary", &GameState::SummaryFormCount},
        {"frmBankroll", &GameState::BankrollFormCount},
        {"frmRollTotals", &GameState::RollTotalsFormCount},
        {"frmRollFreqs", &GameState::RollFreqsFormCount},
        {"frmBetResults", &GameState::BetResultsFormCount},
        {"frmBetTrends", &GameState::BetTrendsFormCount},
        {"frmCheckStacks", &GameState::CheckStacksFormCount},
        {"frmHands", &GameState::HandsFormCount},
        {"frmHotKeys", &GameState::HotKeysFormOpen},
        {"frmMove", &GameState::MoveFormOpen},
    };
    const auto moveShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMove*>(w) != nullptr && w->isVisible()) return true;
        return false;
    };
    std::string saved = Path("default.crp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the case before stays open.
        for (const Case& each : cases) g.*each.slot = 0;
        g.*c.slot = -1;
        SaveGame(saved);
        ASSERT_TRUE(OpenGame(saved));
        QApplication::processEvents();
        std::vector<std::string> names;
        ports().Windows().ForEachNamed([&names](std::string_view name, OpenWindow&) {
            if (name != "frmCrapTable") names.emplace_back(name);
        });
        const bool move = std::string(c.name) == "frmMove";
        EXPECT_EQ(names, move ? std::vector<std::string>{} : std::vector<std::string>{c.name});
        EXPECT_EQ(moveShown(), move);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != table.get() && w->isVisible()) w->close();
    QApplication::processEvents();
}

// A default game saved with the table window off the screen reopens it on the work area
// (above its top edge: at the top; beyond its right edge: 400 twips of it left in sight),
// and the corrected place stays in the game's place variables.
TEST_F(TableLifeWindow, TheDefaultGamePutsTheTableWindowBackOnTheScreen) {
    GameState& g = gs();
    const ScreenRect work = ports().Screen().WorkArea();
    const int tx = ports().Screen().TwipsPerPixelX(), ty = ports().Screen().TwipsPerPixelY();
    table->setGeometry(work.left + 10, work.top + 10, 640, 480);
    QApplication::processEvents();
    std::string saved = Path("default.crp");
    SaveGame(saved);
    // Record 2, slots 1 (top) and 2 (left), in twips.
    std::vector<unsigned char> bytes = ReadFileBytes(saved);
    SinglesRecord r;
    RecordFileReader(bytes).Read(2, r);
    r.Set(1, static_cast<float>((work.top - 200) * ty));
    r.Set(2, static_cast<float>((work.left + work.width + 300) * tx));
    std::copy(r.bytes.begin(), r.bytes.end(), bytes.begin() + 256);
    {
        std::ofstream out(saved, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(OpenGame(saved));
    QApplication::processEvents();
    EXPECT_EQ(g.CrapTableFormTop, static_cast<float>(work.top * ty));
    EXPECT_EQ(g.CrapTableFormLeft, static_cast<float>((work.left + work.width) * tx - 400));
    EXPECT_EQ(table->frameGeometry().top(), work.top);
}

TEST_F(TableLifeWindow, LosingActivationTakesBackAPendingClickMode) {
    gs().TableClickMode = 3;
    QEvent deactivate(QEvent::ActivationChange);
    QApplication::sendEvent(table.get(), &deactivate);
    EXPECT_EQ(gs().TableClickMode, 0);
}

TEST_F(TableLifeWindow, TheGameMenuAsksToStopAutoRollAndStaysShut) {
    QMenu* game = table->menuItem("mnuGame")->menu();
    ASSERT_NE(game, nullptr);
    gs().AutoRollActive = -1;
    Reply(kNo);
    emit game->aboutToShow();
    QApplication::processEvents();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Auto-Roll Active"}));
    gs().AutoRollActive = 0;
    gs().TableClickMode = 2;
    emit game->aboutToShow();
    EXPECT_EQ(gs().TableClickMode, 0);
    EXPECT_EQ(shown.size(), 1u);
}

// Open and Save As prepare the session file dialog: its caption, operation, file types,
// and proposed name.
TEST_F(TableLifeWindow, OpenAndSaveAsPrepareTheSessionFileDialog) {
    GameState& g = gs();
    g.GameFileName = Path("friday.crp");
    struct Seen {
        QString title, tag, proposed;
        QStringList types;
    };
    const auto watch = [](Seen& seen) {
        test::WhenModalShows<frmFile>([&seen](frmFile& dialog) {
            seen.title = dialog.windowTitle();
            seen.tag = dialog.Tag;
            seen.proposed = dialog.txtFileName->text();
            for (int i = 0; i < dialog.cmbFileTypes->count(); ++i)
                seen.types << dialog.cmbFileTypes->itemText(i);
            dialog.cmdCancel->click();
        });
    };
    const QStringList types = {QStringLiteral("Session files (*.crp)"),
                               QStringLiteral("All files (*.*)")};
    const struct {
        const char* item;
        const char* title;
        const char* tag;
    } commands[] = {{"mnuOpen", "Open Session File", "Open session file"},
                    {"mnuSaveAs", "Save Session File As", "Save session file as"}};
    for (const auto& c : commands) {
        Seen seen;
        watch(seen);
        table->menuItem(c.item)->trigger();
        EXPECT_EQ(seen.title, QString::fromLatin1(c.title)) << c.item;
        EXPECT_EQ(seen.tag, QString::fromLatin1(c.tag)) << c.item;
        EXPECT_EQ(seen.proposed, QStringLiteral("friday.crp")) << c.item;
        EXPECT_EQ(seen.types, types) << c.item;
    }
    EXPECT_EQ(g.GameFileName, Path("friday.crp"));
}

// Every seat's unsaved script is asked about, the eighth as the first; No goes on to the
// next seat and leaves the script unsaved.
TEST_F(TableLifeWindow, EverySeatsUnsavedScriptIsAskedAboutInSeatOrder) {
    for (int seat = 1; seat <= 8; ++seat) UnsavedScript(seat, "P" + std::to_string(seat), "");
    for (int seat = 1; seat <= 8; ++seat) Reply(kNo);
    test::WhenModalShows<frmFile>([](frmFile& dialog) { dialog.cmdCancel->click(); });
    table->menuItem("mnuSaveAs")->trigger();
    ASSERT_EQ(shown.size(), 8u);
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_EQ(shown[static_cast<std::size_t>(seat - 1)].text,
                  "P" + std::to_string(seat) +
                      "'s Auto-Bet script has not been saved.\r\rDo you want to save it now?");
        EXPECT_EQ(gs().AutoBetModified(seat), -1) << seat;
    }
}

// Yes for a script without a file offers the auto-bet file types, the first chosen.
TEST_F(TableLifeWindow, AScriptWithoutAFileIsSavedThroughTheAutoBetFileTypes) {
    UnsavedScript(3, "Cy", "");
    Reply(kYes);
    QStringList types;
    int chosen = -1;
    test::WhenModalShows<frmFile>([&types, &chosen](frmFile& dialog) {
        for (int i = 0; i < dialog.cmbFileTypes->count(); ++i)
            types << dialog.cmbFileTypes->itemText(i);
        chosen = dialog.cmbFileTypes->currentIndex();
        dialog.cmdCancel->click();
    });
    table->menuItem("mnuNew")->trigger();
    EXPECT_EQ(types, (QStringList{QStringLiteral("Auto-bet files (*.bet)"),
                                  QStringLiteral("Auto-bet & text files (*.bet;*.txt)"),
                                  QStringLiteral("Text files (*.txt)"),
                                  QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(chosen, 0);
}

}  // namespace
}  // namespace kv
