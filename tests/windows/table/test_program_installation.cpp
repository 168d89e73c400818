// The program's own installation: every routine the game calls through a seam is one
// the program put there, and the windows' parts of the game work through them.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include <csignal>
#include <filesystem>
#include <map>
#include <typeinfo>
#include <vector>

#include <sys/resource.h>

#include "installed_game.h"
#include "ports/recording_ports.h"
#include "table/crap_table_menus.h"
#include "table/save_prompts.h"
#include "table/table_controls.h"
#include "table/table_tool_window.h"
#include "table/visible_table.h"
#include "table_window_fixture.h"

namespace kv::test {
namespace {

// One slot of a seam: its name, its size (to tell that no slot is left out of a list)
// and whether the program filled it.
struct SeamSlot {
    std::string name;
    // Stays 0 for a seam that stands alone, since there is no struct whose size it could be added
    // up to.
    std::size_t size = 0;
    bool filled = false;
};
// Builds the name from the spelling of the arguments, so hooks() and DrawTable give
// "hooks().DrawTable". The keys of OptionalSlots() must be spelled the same way, including a
// namespace such as autobet::. A slot counts as filled when it converts to true.
#define KV_SLOT(Seams, seams, member) \
    SeamSlot { #seams "." #member, sizeof(Seams::member), static_cast < bool>((seams).member) }

struct SeamList {
    // Used only as a label in the failure messages.
    const char* seams;
    std::size_t size;  // sizeof the whole seam
    std::vector<SeamSlot> members;
};

// Reads the seams at the moment of the call, so it has to be called after the program has started;
// a list made earlier would show the slots as they were then. When a seam gains a member, add a
// line for it here, or the size check in the test fails.
std::vector<SeamList> EverySeam() {
    using Steps = autobet::AutoBetStepSeams;
    // The sizes of the listed members must add up to the size of their struct. If a struct had
    // three slots of 32 bytes and only two were listed, the sum would be 64 against 96. Padding
    // between members would show up as a difference too.
    return {
        {"hooks()",
         sizeof(GameHooks),
         {KV_SLOT(GameHooks, hooks(), DrawTable),
          KV_SLOT(GameHooks, hooks(), ShowTable),
          KV_SLOT(GameHooks, hooks(), PrintTableMessage),
          KV_SLOT(GameHooks, hooks(), DrawStatusBoxes),
          KV_SLOT(GameHooks, hooks(), ArrangeStatusBoxes),
          KV_SLOT(GameHooks, hooks(), AutoSizeTable),
          KV_SLOT(GameHooks, hooks(), SetSpot90Positions),
          KV_SLOT(GameHooks, hooks(), SetContrastColors),
          KV_SLOT(GameHooks, hooks(), DrawRecorderState),
          KV_SLOT(GameHooks, hooks(), SetRailPositions),
          KV_SLOT(GameHooks, hooks(), DrawBetChips),
          KV_SLOT(GameHooks, hooks(), DrawOnOffLammer),
          KV_SLOT(GameHooks, hooks(), BringStatusBoxToFront),
          KV_SLOT(GameHooks, hooks(), StatusBoxSizeClick),
          KV_SLOT(GameHooks, hooks(), SpreadMainWindow),
          KV_SLOT(GameHooks, hooks(), RedrawHandWindows),
          KV_SLOT(GameHooks, hooks(), ResetBankrollGraphs),
          KV_SLOT(GameHooks, hooks(), ExchangeSeatsInOpenWindows),
          KV_SLOT(GameHooks, hooks(), EndPrintJob),
          KV_SLOT(GameHooks, hooks(), RestoreWindows),
          KV_SLOT(GameHooks, hooks(), ShowTableCaption),
          KV_SLOT(GameHooks, hooks(), ConfigureWindowActive),
          KV_SLOT(GameHooks, hooks(), ShowMainWindow),
          KV_SLOT(GameHooks, hooks(), ShowAboutBox),
          KV_SLOT(GameHooks, hooks(), RefreshEventsLog),
          KV_SLOT(GameHooks, hooks(), CloseEventsLog),
          KV_SLOT(GameHooks, hooks(), ClearAutoBetEditor),
          KV_SLOT(GameHooks, hooks(), CheckReservedWord)}},
        {"rollServices()",
         sizeof(RollServices),
         {KV_SLOT(RollServices, rollServices(), PositionBetEntryBox),
          KV_SLOT(RollServices, rollServices(), ShowDiceFrame),
          KV_SLOT(RollServices, rollServices(), DrawDiceAtShooter),
          KV_SLOT(RollServices, rollServices(), EnableTableTimers),
          KV_SLOT(RollServices, rollServices(), CopyLayoutToTable),
          KV_SLOT(RollServices, rollServices(), DrawShowerCheck),
          KV_SLOT(RollServices, rollServices(), SetStartButtonCaptions),
          KV_SLOT(RollServices, rollServices(), DrawRYONButtons),
          KV_SLOT(RollServices, rollServices(), CompileALLAutobets),
          KV_SLOT(RollServices, rollServices(), RunAutoBets),
          KV_SLOT(RollServices, rollServices(), StopRollFileActivity),
          KV_SLOT(RollServices, rollServices(), ReloadDiceRollFilesWindow)}},
        {"messageBoxSeams()",
         sizeof(MessageBoxSeams),
         {KV_SLOT(MessageBoxSeams, messageBoxSeams(), StopContinuousRolling),
          KV_SLOT(MessageBoxSeams, messageBoxSeams(), SetStopReason),
          KV_SLOT(MessageBoxSeams, messageBoxSeams(), AutoBettor),
          KV_SLOT(MessageBoxSeams, messageBoxSeams(), SetAutoBetStartTime)}},
        {"paletteSeams()",
         sizeof(PaletteSeams),
         {KV_SLOT(PaletteSeams, paletteSeams(), DrawRollPadButtons),
          KV_SLOT(PaletteSeams, paletteSeams(), DrawDiceRollFiles),
          KV_SLOT(PaletteSeams, paletteSeams(), WorkForm)}},
        {"fileDialogSeams()",
         sizeof(FileDialogSeams),
         {KV_SLOT(FileDialogSeams, fileDialogSeams(), UpdateSessionsLog),
          KV_SLOT(FileDialogSeams, fileDialogSeams(), AutoBetFileDeleted)}},
        {"betTableSeams()",
         sizeof(BetTableSeams),
         {KV_SLOT(BetTableSeams, betTableSeams(), DrawCheckAtSpot),
          KV_SLOT(BetTableSeams, betTableSeams(), DrawAllPlayersBets),
          KV_SLOT(BetTableSeams, betTableSeams(), KeyInBoxText),
          KV_SLOT(BetTableSeams, betTableSeams(), SetKeyInBoxText)}},
        {"sessionsLogCalls()",
         sizeof(SessionsLogCalls),
         {KV_SLOT(SessionsLogCalls, sessionsLogCalls(), UpdateSessionsLog)}},
        {"autoBetStepSeams()",
         sizeof(Steps),
         {KV_SLOT(Steps, autobet::autoBetStepSeams(), EditorShownSeat),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), EditorSelectSeat),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), RestoreEditor),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), EditorMarkStatement),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), EditorSetSelection),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), CheckShowStepsMenu),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), ShowStepsWindow),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), StepsWindowLoaded),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), UnloadStepsWindow),
          KV_SLOT(Steps, autobet::autoBetStepSeams(), Pause)}},
        {"diceRollFilesWindow()",
         sizeof(DiceRollFilesWindowCalls),
         {KV_SLOT(DiceRollFilesWindowCalls, diceRollFilesWindow(), ShowView),
          KV_SLOT(DiceRollFilesWindowCalls, diceRollFilesWindow(), DrawRecorderKeys),
          KV_SLOT(DiceRollFilesWindowCalls, diceRollFilesWindow(), Reload),
          KV_SLOT(DiceRollFilesWindowCalls, diceRollFilesWindow(), ShowPopupButton)}},
        {"playersMenuSeams()",
         sizeof(PlayersMenuSeams),
         {KV_SLOT(PlayersMenuSeams, playersMenuSeams(), AskSaveAutoBetScript),
          KV_SLOT(PlayersMenuSeams, playersMenuSeams(), RenameSessionsLog)}},
        {"autoBetEditorCalls()",
         sizeof(AutoBetEditorCalls),
         {KV_SLOT(AutoBetEditorCalls, autoBetEditorCalls(), StoreEditorScript),
          KV_SLOT(AutoBetEditorCalls, autoBetEditorCalls(), ShowEditorPlayer)}},
        {"rollPadWindowCalls()",
         sizeof(RollPadWindowCalls),
         {KV_SLOT(RollPadWindowCalls, rollPadWindowCalls(), TableKeyDown),
          KV_SLOT(RollPadWindowCalls, rollPadWindowCalls(), CheckRollYourOwnNumbers)}},
        {"spriteSeams()",
         sizeof(SpriteSeams),
         {KV_SLOT(SpriteSeams, spriteSeams(), DrawPuck),
          KV_SLOT(SpriteSeams, spriteSeams(), DrawBetAmounts),
          KV_SLOT(SpriteSeams, spriteSeams(), DrawDiceAtShooter),
          KV_SLOT(SpriteSeams, spriteSeams(), DrawBuyLammer),
          KV_SLOT(SpriteSeams, spriteSeams(), DrawLayLammer),
          KV_SLOT(SpriteSeams, spriteSeams(), DrawOnOffLammer),
          KV_SLOT(SpriteSeams, spriteSeams(), ShowsOnOffLammer),
          KV_SLOT(SpriteSeams, spriteSeams(), BlinkChipRing)}},
        {"tableDrawSeams()",
         sizeof(TableDrawSeams),
         {KV_SLOT(TableDrawSeams, tableDrawSeams(), DrawChecksNDice),
          KV_SLOT(TableDrawSeams, tableDrawSeams(), DrawTableSpotlight),
          KV_SLOT(TableDrawSeams, tableDrawSeams(), DrawTableHotspots),
          KV_SLOT(TableDrawSeams, tableDrawSeams(), PlaceStatusBoxesNearPlayers),
          KV_SLOT(TableDrawSeams, tableDrawSeams(), PositionBetEntryBox),
          KV_SLOT(TableDrawSeams, tableDrawSeams(), ShowTable)}},
        {"single seams",
         0,
         {{"SetMenuCaptionsSeam()", 0, static_cast<bool>(SetMenuCaptionsSeam())},
          {"MessageBoxOpen()", 0, static_cast<bool>(MessageBoxOpen())},
          {"AfterDecisionsHook()", 0, static_cast<bool>(AfterDecisionsHook())},
          {"TableDiceStrips()", 0, TableDiceStrips().valid()},
          {"AutoBetEditorCaptionSeam()", 0, static_cast<bool>(AutoBetEditorCaptionSeam())},
          {"InstalledSettleBetDialogShower()", 0,
           static_cast<bool>(InstalledSettleBetDialogShower())}}},
    };
}
#undef KV_SLOT

// The slots the program leaves empty on purpose, and why.
const std::map<std::string, std::string>& OptionalSlots() {
    // Keyed by the slot's name as EverySeam() spells it. An entry allows a slot to be empty but
    // does not demand it, so a slot that is filled passes as well. The reasons are for the reader;
    // the test only looks up the key.
    static const std::map<std::string, std::string> optional = {
        {"rollServices().SetStartButtonCaptions",
         "only an observer: the roll pad and the bankroll graphs take their captions through the "
         "window registry"},
        {"hooks().ConfigureWindowActive",
         "the configuration window fills it while it is open; empty, no such window is active"},
        {"autobet::autoBetStepSeams().Pause",
         "the closing wait of a script run sleeps without the event loop when it is empty"},
        {"paletteSeams().WorkForm",
         "no routine: a statistics window puts itself there when it opens the palette"},
        {"MessageBoxOpen()",
         "when empty the message port answers, and the port is the game's message box"},
        {"AfterDecisionsHook()",
         "a place for tests and benchmarks to act after each roll's decisions"},
    };
    return optional;
}

class ProgramInstallation : public InstalledGame {};

TEST_F(ProgramInstallation, EverySeamTheGameCallsIsFilledByTheProgram) {
    // Slots are filled during the start, so the lists may be made only after it.
    StartUp();
    for (const SeamList& seams : EverySeam()) {
        std::size_t listed = 0;
        for (const SeamSlot& slot : seams.members) {
            // Added before the filled slots are skipped, because the sum has to cover every listed
            // member, filled or not.
            listed += slot.size;
            if (slot.filled) continue;
            const auto why = OptionalSlots().find(slot.name);
            // An expectation and not an assertion, so that one run reports all the empty slots
            // together.
            EXPECT_TRUE(why != OptionalSlots().end())
                << seams.seams << ": " << slot.name
                << " is called by the game, but nothing in the program fills it";
        }
        // A slot added to a seam and not listed above would go unchecked.
        if (seams.size != 0) {
            EXPECT_EQ(listed, seams.size) << seams.seams << " has a slot that is not listed here";
        }
    }
    // The ports are the platform's, not the silent defaults.
    Ports& p = ports();
    // Applied to a reference to a polymorphic object, typeid gives the type of the object itself.
    // A port that was never replaced would therefore compare equal to its base class here.
    EXPECT_NE(typeid(p.Message()), typeid(MessagePort));
    EXPECT_NE(typeid(p.Sound()), typeid(SoundPort));
    EXPECT_NE(typeid(p.Help()), typeid(HelpPort));
    EXPECT_NE(typeid(p.Clock()), typeid(ClockPort));
    EXPECT_NE(typeid(p.Input()), typeid(InputPort));
    EXPECT_NE(typeid(p.Screen()), typeid(ScreenPort));
    EXPECT_NE(typeid(p.Fonts()), typeid(FontPort));
    EXPECT_NE(typeid(p.Shortcuts()), typeid(ShortcutPort));
    EXPECT_NE(typeid(p.Printing()), typeid(PrintingPort));
}

// Under a file-size limit a save fails as on a full disk ("Disk full", as ENOSPC gives):
// the program, installed as main() installs it from a fresh process's signal handling,
// is not ended by the signal the limit sends (the sound system's shared memory meets
// the limit first), and no temporary is left.
TEST_F(ProgramInstallation, AFileSizeLimitMakesTheExitSaveFailAsAFullDisk) {
    // Puts the signal handling and the limit back when the test ends, also when an assertion
    // leaves it early. Otherwise the cap of 3000 bytes would hold for every later test in the same
    // process.
    struct Restore {
        // std::signal returns the handler it replaces, so this one line both saves the old handler
        // and sets the default. As a member initializer it runs before the constructor's body.
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_DFL);  // as a fresh process has it
        rlimit before{};
        Restore() { ::getrlimit(RLIMIT_FSIZE, &before); }
        ~Restore() {
            ::setrlimit(RLIMIT_FSIZE, &before);
            // The limit is lifted first, so no write can exceed it once the earlier handler is
            // back.
            std::signal(SIGXFSZ, handler);
        }
    } restore;
    // The fixture's installation was made before the signal was set to its default. It is taken
    // down and made again, so that the test shows what the installation itself does about the
    // signal. The reset comes first, so that the old one is gone before the new one is built.
    installation.reset();
    installation = std::make_unique<GameInstallation>();
    StartUp();
    gs().PlayerNames(1) = "Ann";
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the process raise
    // the soft one again afterwards.
    rlimit capped = restore.before;
    capped.rlim_cur = 3000;  // a game file is far longer
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    std::string reason;
    // The save is called directly, without closing the table, so that its result and its reason
    // can be checked. The limit is lifted straight after it, before the checks write any output of
    // their own.
    EXPECT_FALSE(SaveGameAtExit(&reason));
    ::setrlimit(RLIMIT_FSIZE, &restore.before);
    EXPECT_EQ(reason, "Disk full");
    // The last error keeps the longer text, with the number and the place, while the reason holds
    // only the short message.
    EXPECT_EQ(LastErrorText(), "Disk full, Error #61\r occurred at: Crap Table Unload");
    // The name is searched for as a part, so this finds a half-written default.crp as well as a
    // temporary whose name contains it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("default.crp"), std::string::npos)
            << entry.path();
}

TEST_F(ProgramInstallation, AFirstRunSpreadsTheTableWindowOverTheWorkArea) {
    StartUp();  // no game file in the program folder
    // Lets the pending window events take effect before the geometry is read.
    QCoreApplication::processEvents();
    const ScreenRect work = ports().Screen().WorkArea();
    // The outer frame is compared, so a title bar and borders have to fit inside the work area
    // too.
    EXPECT_EQ(Table().frameGeometry(), QRect(work.left, work.top, work.width, work.height));
}

// Finds the window among the application's top-level widgets, or gives null when none is open. A
// hidden one is passed over, since a closed window can still exist until its deletion is carried
// out.
frmMove* OpenMoveWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* move = qobject_cast<frmMove*>(w);
        if (move != nullptr && move->isVisible()) return move;
    }
    return nullptr;
}

TEST_F(ProgramInstallation, TheMoveWindowComesBackAfterARestart) {
    StartUp();
    // Opened through the menu, as a player would do it, so that the game has an open Move window
    // to save at the exit.
    Table().menuItem("mnuTableMove")->trigger();
    ASSERT_NE(OpenMoveWindow(), nullptr);
    {
        // Answers the dialogs that closing brings up, which would otherwise wait for a user. It
        // lives only in this block, so the restart runs without it.
        ModalResponder answers(AnswerLikeAPlayer);
        Table().close();  // the exit saves the default game
    }
    // Without the saved game the restart would be a first run, and a missing Move window would say
    // nothing about the restore.
    ASSERT_TRUE(std::filesystem::exists(folder / "default.crp"));
    Restart();
    // Searched for again, because the restart makes new windows and nothing found before it may be
    // used.
    frmMove* move = OpenMoveWindow();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->parentWidget(), &Table());
    // The menu item has to agree with the restored window.
    EXPECT_TRUE(Table().menuItem("mnuTableMove")->isChecked());
}

// The restore opens the Move window whatever else the table window holds: the window it
// opens joins the table's children, which the search for the table's commands must not
// be walking then.
TEST_F(ProgramInstallation, TheRestoreOpensTheMoveWindowWhateverTheTableHolds) {
    StartUp();
    // Each round leaves one more child on the table, so the Move window joins a list of a
    // different length every time, from 1 extra object up to 64. A fault that depends on when the
    // list's storage has to grow would not show at a single length.
    for (int extra = 0; extra < 64; ++extra) {
        // The table is the parent and deletes the object with itself, so nothing is freed here.
        new QObject(&Table());
        ShowTableMoveWindow(Table());
        frmMove* move = OpenMoveWindow();
        ASSERT_NE(move, nullptr) << extra;
        move->close();
        // Deferred deletions wait for an event loop, which this test does not run. Delivering them
        // here clears away the closed window, so that the next round starts without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(OpenMoveWindow(), nullptr) << extra;
    }
}

// F1 pressed where the keys arrive (the table picture, or the key-in box while it is
// shown) opens the help topic of what is under the mouse or of the key-in box's bet.
TEST_F(ProgramInstallation, F1AsksForTheHelpTopicOfWhatIsUnderTheMouseOrTheKeyInBox) {
    StartUp();
    Seat(1, "Ann", 1000);
    // The spots must have their places on the picture before one of them is looked up below.
    Table().Relayout();
    auto help = std::make_unique<RecordingHelpPort>();
    // The port's ownership moves to the game in the next line. The reference stays good as long as
    // this port remains installed.
    const RecordingHelpPort& asked = *help;
    ports().SetHelp(std::move(help));
    // The event goes straight to the widget given, so the test does not depend on which window has
    // the focus.
    auto pressF1 = [](QWidget* at) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(at, &f1);
    };
    const QPoint passLine = PixelOfSpot(Table(), 43);
    // The point (-1, -1) stands for a spot that was not found; a mouse move there would make the
    // topic check meaningless.
    ASSERT_NE(passLine, QPoint(-1, -1));
    QWidget* picture = Table().picTable();
    // A plain move with no button pressed. It has to reach the picture before F1 does, since the
    // topic depends on where the mouse was last seen.
    QMouseEvent move(QEvent::MouseMove, QPointF(passLine), picture->mapToGlobal(QPointF(passLine)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    pressF1(picture);
    // The topic has the same number as the spot under the mouse, 43.
    EXPECT_EQ(asked.Topics(), std::vector<std::int32_t>{43});
    // The key-in box opens on Place 6 and takes the topic of its bet.
    gs().MainWindow.EnterBetTag = "33";
    Table().menuItem("mnuKeyInBetAmounts")->trigger();
    QLineEdit* box = Table().controls().txtEnterBet;
    // If the box had stayed hidden, the key would be sent to a widget that gets no keys in the
    // game.
    ASSERT_TRUE(box->isVisible());
    pressF1(box);
    // The port collects the topics in order, so 43 from the first press is still there. The mouse
    // has not left its spot, yet the second press gives 33: in the box, its own bet decides.
    EXPECT_EQ(asked.Topics(), (std::vector<std::int32_t>{43, 33}));
}

}  // namespace
}  // namespace kv::test
