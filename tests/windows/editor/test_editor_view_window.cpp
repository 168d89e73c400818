#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <fstream>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ui/ui_test_support.h"
#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/editor/script_area_view.h"
#include "autobet/script_store.h"
#include "editor_script.h"
#include "painted_colours.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "script_picture_rows.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"
#include "table/save_prompts.h"
#include "table/seat_commands.h"
#include "table/table_keyboard.h"
#include "ui/file_dialog.h"
#include "ui/file_window.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

constexpr int kYesAnswer = 6, kNoAnswer = 7;

// The editor window over a fresh game with players seated at chosen seats.
class EditorViewWindowTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        InstallAutoBetEditor();
        UseEditorViewOptions();
    }
    void TearDown() override {
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        autobet::autoBetStepSeams() = autobet::AutoBetStepSeams{};
        autoBetEditorCalls() = AutoBetEditorCalls{};
        AutoBetEditorCaptionSeam() = nullptr;
        fileDialogSeams().AutoBetFileDeleted = nullptr;
        FreshGame::TearDown();
    }
    static void Seat(int seat, const std::string& name, std::vector<std::string> lines) {
        SeatWithScript(seat, name, std::move(lines));
    }
    frmAutoBet* Open() {
        frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
        w->resize(900, 520);
        QCoreApplication::processEvents();
        return w;
    }
    // The editor of a seated player, with its find dialog opened, under a window
    // background and its text colour.
    frmAutoBet* OpenFindUnder(std::int32_t back, std::int32_t text) {
        gs().ColorTable(46) = back;
        gs().Back1TextColor = text;
        Seat(1, "Ann", {"a = 1"});
        frmAutoBet* w = Open();
        w->mnuFind_Click();
        QCoreApplication::processEvents();
        return w;
    }
    static void Choose(frmAutoBet* w, int entry) {
        w->cmbPlayer->setCurrentIndex(entry);
        emit w->cmbPlayer->activated(entry);
    }
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
    static void Type(frmAutoBet* w, const std::string& text) {
        for (char c : text) Key(w->picLoggedBets, 0, Qt::NoModifier, QString(QChar(c)));
    }
};

// The script area's scroll bars keep the system's colours: their arrow buttons look the
// same on a dark window as on a light one.
TEST_F(EditorViewWindowTest, TheScrollBarsKeepTheSystemColoursUnderADarkWindow) {
    Seat(1, "Ann", {"Bet $5 on the Field"});
    GameState& g = gs();
    auto arrows = [this, &g](std::int32_t back, std::int32_t text) {
        g.ColorTable(46) = back;
        g.Back1TextColor = text;
        frmAutoBet* w = Open();
        const QImage shot = w->grab().toImage();
        std::vector<QImage> parts = ScrollBarArrowsAsPainted(shot, w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return parts;
    };
    const std::vector<QImage> light = arrows(Rgb(122, 182, 255), Rgb(0, 0, 0));
    const std::vector<QImage> dark = arrows(Rgb(0, 0, 0), Rgb(255, 255, 255));
    ASSERT_FALSE(light.empty());
    ASSERT_EQ(light.size(), dark.size());
    for (std::size_t i = 0; i < light.size(); ++i)
        EXPECT_TRUE(light[i] == dark[i]) << "scroll bar " << i;
}

TEST_F(EditorViewWindowTest, NobodySeatedShowsOneEmptyLineAndDisablesTheSeatCommands) {
    frmAutoBet* w = Open();
    EXPECT_EQ(w->cmbPlayer->count(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Bet"));
    EXPECT_FALSE(w->cmdAutobetsActive->isEnabled());
    EXPECT_FALSE(w->cmdCheckScript->isEnabled());
    EXPECT_FALSE(w->mnuActivateAllScripts->isEnabled());
    EXPECT_FALSE(w->mnuDeactivateAllScripts->isEnabled());
    EXPECT_EQ(gs().AutoBetFormOpen, -1);
    EXPECT_EQ(gs().EditorLineCount, 1);
    // A key in the script area is refused with the no-seat message.
    Key(w->picLoggedBets, Qt::Key_Shift);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(
        shown.back().text,
        "No players are available to use a script.\r\rPlease enter a player on the game table.");
}

TEST_F(EditorViewWindowTest, EachSeatKeepsItsTextAndSelectionAcrossASwitch) {
    Seat(2, "Ann", {"x = 1", "y = 2"});
    Seat(5, "Bob", {"z = 3"});
    frmAutoBet* w = Open();
    ASSERT_EQ(w->cmbPlayer->count(), 2);
    EXPECT_EQ(gs().AutoBetEditPlayer, 2);
    w->picLoggedBets->setFocus();
    Key(w->picLoggedBets, Qt::Key_Down);
    Key(w->picLoggedBets, Qt::Key_End);
    EXPECT_EQ(w->SelEndY, 2);
    EXPECT_EQ(w->SelEndX, 5);
    Choose(w, 1);
    EXPECT_EQ(gs().AutoBetEditPlayer, 5);
    EXPECT_EQ(gs().EditorLines[1], "z = 3");
    EXPECT_EQ(w->SelEndY, 1);
    EXPECT_EQ(gs().ScriptSelEndY(2), 2);  // Ann's view went back to her store
    Choose(w, 0);
    EXPECT_EQ(gs().EditorLines[2], "y = 2");
    EXPECT_EQ(w->SelEndY, 2);
    EXPECT_EQ(w->SelEndX, 5);
}

// A stored scroll value that its bar does not take is refused and recorded: the bar keeps
// its value and the rest of the switch goes on.
TEST_F(EditorViewWindowTest, AStoredScrollValueBeyondItsBarIsRefusedAndRecorded) {
    Seat(2, "Ann", {"x = 1", "y = 2", "z = 3"});
    Seat(5, "Bob", {"Bet 5 on Field"});
    gs().ScriptTopLine(5) = 50;
    gs().ScriptLeftCol(5) = 99;
    gs().ScriptSelEndX(5) = 3;
    frmAutoBet* w = Open();
    w->vsbScript->setValue(1);
    Choose(w, 1);
    EXPECT_EQ(gs().AutoBetEditPlayer, 5);
    EXPECT_EQ(w->vsbScript->value(), 1);
    EXPECT_EQ(w->hsbScript->value(), 0);
    EXPECT_EQ(w->SelEndX, 3);
    EXPECT_EQ(LastErrorText(),
              "Invalid property value, Error #380\r occurred at: AutoBet cmbPlayer_click");
}

// With no entry in the seat list a click leaves the working copy and takes the view the
// store keeps for the seat shown.
TEST_F(EditorViewWindowTest, ASeatListClickWithNoEntryKeepsTheWorkingCopy) {
    frmAutoBet* w = Open();
    ASSERT_EQ(w->cmbPlayer->count(), 0);
    gs().ScriptSelEndX(0) = 4;
    w->cmbPlayer_Click();
    EXPECT_EQ(gs().AutoBetEditPlayer, 0);
    EXPECT_EQ(gs().EditorLineCount, 1);
    EXPECT_EQ(w->SelEndX, 4);
}

TEST_F(EditorViewWindowTest, CashOutMoveAndReload) {
    Seat(2, "Ann", {"x = 1"});
    Seat(5, "Bob", {"z = 3"});
    frmAutoBet* w = Open();
    // Bob moves: the editor follows him to his new seat.
    Choose(w, 1);
    MovePlayer(5, 7);
    EXPECT_EQ(gs().AutoBetEditPlayer, 7);
    EXPECT_EQ(w->cmbPlayer->currentData().toInt(), 7);
    EXPECT_EQ(gs().EditorLines[1], "z = 3");
    // A reload in Turkish keeps the seat, the text and the selection.
    w->SetSelection({1, 1, 3, 1});
    gs().Language = 4;
    ReloadOpenForms();
    EXPECT_EQ(w->mnuFile->title(), QStringLiteral("Dosya"));
    EXPECT_EQ(gs().AutoBetEditPlayer, 7);
    EXPECT_EQ(w->SelEndX, 3);
    EXPECT_EQ(w->windowTitle().toStdString(), LangText(kTurkish, 156, {}));
    gs().Language = 0;
    // Bob cashes out: the editor shows Ann, Bob's store takes the emptied copy.
    RemovePlayer(7);
    ReloadOpenForms();
    EXPECT_EQ(gs().AutoBetEditPlayer, 2);
    EXPECT_EQ(gs().EditorLines[1], "x = 1");
    EXPECT_EQ(gs().ScriptLines(7).size(), 2u);
    EXPECT_EQ(gs().ScriptLines(7)[1], "");
    // The last player cashes out: the no-seat state, without a question.
    const std::size_t before = shown.size();
    RemovePlayer(2);
    ReloadOpenForms();
    EXPECT_EQ(gs().AutoBetEditPlayer, 0);
    EXPECT_EQ(w->cmbPlayer->count(), 0);
    EXPECT_FALSE(w->cmdCheckScript->isEnabled());
    EXPECT_EQ(shown.size(), before);
}

TEST_F(EditorViewWindowTest, ActiveButtonTurnsGreenAndOffersTheInitialisation) {
    Seat(3, "Cy", {"x = 1"});
    frmAutoBet* w = Open();
    gs().GameChanged = 0;
    gs().AutoBetsCompiled = -1;
    Reply(kNoAnswer);  // not now
    w->cmdAutobetsActive->click();
    EXPECT_EQ(gs().AutoBetActive(3), -1);
    EXPECT_EQ(gs().AutoBetActive(0), -1);
    EXPECT_EQ(w->cmdAutobetsActive->text(), QStringLiteral("&Active"));
    EXPECT_EQ(w->cmdAutobetsActive->property("kvBack").value<QColor>(), QColor(0, 255, 0));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().helpId, 640);
    w->cmdAutobetsActive->click();
    EXPECT_EQ(gs().AutoBetActive(3), 0);
    EXPECT_EQ(w->cmdAutobetsActive->text(), QStringLiteral("In&active"));
    EXPECT_EQ(w->cmdAutobetsActive->property("kvBack").value<QColor>(), QColor(235, 235, 235));
    EXPECT_EQ(gs().GameChanged, -1);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
}

TEST_F(EditorViewWindowTest, ActivateAllWhileScriptsRunAsksFirst) {
    Seat(1, "Ann", {"x = 1"});
    Seat(4, "Dee", {"y = 1"});
    frmAutoBet* w = Open();
    gs().AutoBetsRunning = -1;
    Reply(kNoAnswer);
    w->mnuActivateAllScripts->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "You can't activate or deactivate scripts while auto-betting is processing.\r\r"
              "Do you want to stop auto-betting?");
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(gs().AutoBetActive(1), 0);
    EXPECT_EQ(gs().AutoBetsRunning, -1);
    Reply(kYesAnswer);
    Reply(kNoAnswer);  // the initialisation offer
    w->mnuActivateAllScripts->trigger();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text.rfind("All players' auto-bet scripts have been activated.", 0), 0u);
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(gs().AutoBetActive(1), -1);
    EXPECT_EQ(gs().AutoBetActive(4), -1);
    EXPECT_EQ(w->cmdAutobetsActive->text(), QStringLiteral("&Active"));
    w->mnuDeactivateAllScripts->trigger();
    EXPECT_EQ(gs().AutoBetActive(0), 0);
    EXPECT_EQ(gs().AutoBetActive(4), 0);
}

TEST_F(EditorViewWindowTest, CtrlKeysSizeTheFontAndF4Closes) {
    Seat(1, "Ann", {"x = 1"});
    frmAutoBet* w = Open();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        std::int32_t size;
    };
    for (const Case& c :
         {Case{Qt::Key_Minus, Qt::ControlModifier, 10},
          Case{Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, 10},
          Case{Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 10},
          Case{Qt::Key_Equal, Qt::ControlModifier, 11},
          Case{Qt::Key_Equal, Qt::ControlModifier, 12}, Case{Qt::Key_0, Qt::ControlModifier, 11},
          Case{Qt::Key_0, Qt::AltModifier | Qt::ControlModifier, 11}}) {
        w->cmbPlayer->setFocus();
        Key(w->cmbPlayer, c.key, c.mods);
        EXPECT_EQ(gs().ScriptFontSize, c.size) << c.key << " " << c.mods;
    }
    EXPECT_TRUE(w->mnuFontSize[1]->isChecked());
    gs().EditorLines[1] = "x = 2";
    w->picLoggedBets->setFocus();
    Key(w->picLoggedBets, Qt::Key_F4, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(AutoBetWindow(), nullptr);
    EXPECT_EQ(gs().AutoBetFormOpen, 0);
    EXPECT_EQ(gs().ScriptLines(1)[1], "x = 2");  // stored back on closing
    EXPECT_GT(gs().AutoBetFormWidth, 0);
    EXPECT_GT(gs().AutoBetFormHeight, 0);
}

// In the script area a key held with Ctrl or Alt types nothing: no character, no undo
// step, no changed script. The same characters typed alone go in.
TEST_F(EditorViewWindowTest, CtrlAndAltKeysTypeNothingInTheScriptArea) {
    Seat(1, "Ann", {"x"});
    frmAutoBet* w = Open();
    GameState& g = gs();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        const char* line;  // the line afterwards
    };
    const Case cases[] = {
        {Qt::Key_Equal, Qt::ControlModifier, "=", "x"}, {Qt::Key_0, Qt::ControlModifier, "0", "x"},
        {Qt::Key_Minus, Qt::ControlModifier, "-", "x"}, {Qt::Key_Q, Qt::AltModifier, "q", "x"},
        {Qt::Key_Equal, Qt::AltModifier, "=", "x"},     {Qt::Key_Q, Qt::ShiftModifier, "Q", "Qx"},
        {Qt::Key_Equal, Qt::NoModifier, "=", "=x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g.EditorLines[1] = "x";
        g.AutoBetModified(1) = 0;
        w->SaveUndo(true);
        w->SetSelection({0, 1, 0, 1});
        w->picLoggedBets->setFocus();
        Key(w->picLoggedBets, c.key, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(g.EditorLines[1], c.line);
        const bool typed = std::string(c.line) != "x";
        EXPECT_EQ(g.AutoBetModified(1), typed ? -1 : 0);
        EXPECT_EQ(w->model.History().Count(), typed ? 2 : 1);
    }
}

TEST_F(EditorViewWindowTest, OptionCommandsSetTheirSettings) {
    Seat(1, "Ann", {"x = 1"});
    GameState& g = gs();
    g.NotifyFlags = 31;
    frmAutoBet* w = Open();
    struct Case {
        QAction* item;
        std::int32_t* setting;
        bool marksGame;
    };
    for (const Case& c : {Case{w->mnuAutoIndent, &g.AutoIndent, true},
                          Case{w->mnuHighlight, &g.HighlightScript, true},
                          Case{w->mnuShowLineNumbers, &g.ShowScriptLineNumbers, true},
                          Case{w->mnuShowSteps, &g.ShowAutoBetSteps, true},
                          Case{w->mnuShowSyntaxLists, &g.ShowSyntaxLists, false},
                          Case{w->mnuFontBold, &g.ScriptFontBold, true},
                          Case{w->mnuFontItalic, &g.ScriptFontItalic, true}}) {
        const std::int32_t before = *c.setting;
        g.GameChanged = 0;
        c.item->trigger();
        EXPECT_EQ(*c.setting, before == 0 ? -1 : 0) << c.item->objectName().toStdString();
        EXPECT_EQ(g.GameChanged, c.marksGame ? -1 : 0) << c.item->objectName().toStdString();
        EXPECT_EQ(c.item->isChecked(), *c.setting != 0);
    }
    w->mnuShowLoggedMessagesNormal->trigger();
    EXPECT_EQ(g.NotifyFlags, 23);
    w->mnuShowLoggedMessagesHyper->trigger();
    EXPECT_EQ(g.NotifyFlags, 7);
    // Hidden syntax lists give their room to the script area.
    EXPECT_FALSE(w->cmdSyntax[0]->isVisible());
}

TEST_F(EditorViewWindowTest, RowsShowKeywordsCommentsLabelsAndTheTypedLineAsTyped) {
    Seat(1, "Ann", {"if x = 1 then", "' a note", ": 10 : x = 2", "endif", "", "x = \"if then\""});
    frmAutoBet* w = Open();
    w->picLoggedBets->setFocus();
    w->SetSelection({0, 5, 0, 5});  // the caret on the empty fifth line
    Type(w, "if a then");
    const int lh = w->LineHeight();
    QImage shown = w->picLoggedBets->Shown();
    EXPECT_EQ(gs().EditorLines[1], "If x = 1 Then");
    EXPECT_TRUE(RowHas(shown, 0, lh, QColor(0, 0, 255)));       // If, Then
    EXPECT_TRUE(RowHas(shown, lh, lh, QColor(0, 128, 0)));      // the comment
    EXPECT_TRUE(RowHas(shown, 2 * lh, lh, QColor(0, 255, 0)));  // the label's box
    EXPECT_FALSE(RowHas(shown, 2 * lh, lh, QColor(0, 0, 255), 12));

    // A keyword inside quotes stays black.
    EXPECT_FALSE(RowHas(shown, 5 * lh, lh, QColor(0, 0, 255)));
    EXPECT_EQ(gs().EditorLines[6], "x = \"if then\"");
    // The line being typed: as typed, black, not tidied.
    EXPECT_EQ(gs().EditorLines[5], "if a then");
    // (the caret's blue column stands after the text)
    EXPECT_FALSE(
        RowHas(shown, 4 * lh, lh, QColor(0, 0, 255), 12, w->picLoggedBets->Caret().caretX));
    // Once the caret leaves it, it is stored tidied and drawn blue.
    Key(w->picLoggedBets, Qt::Key_Up);
    shown = w->picLoggedBets->Shown();
    EXPECT_EQ(gs().EditorLines[5], "If a Then");
    EXPECT_TRUE(RowHas(shown, 4 * lh, lh, QColor(0, 0, 255), 12));
    // With a selection over two lines only the caret's line is left as typed; the
    // anchor's line is tidied like any other.
    gs().EditorLines[5] = "if b then";
    gs().EditorLines[6] = "endif";
    w->SetSelection({0, 5, 3, 6});
    w->DisplayAllLoggedLines();
    EXPECT_EQ(gs().EditorLines[5], "If b Then");
    EXPECT_EQ(gs().EditorLines[6], "endif");
}

// A script coloured as soon as it is shown: opening the window on a seat (as the game's
// reopening does) and reading a file into the shown seat tidy and colour every line at
// once, except the caret's line, which stays as stored until the caret leaves it.
TEST_F(EditorViewWindowTest, AnOpenedScriptShowsItsKeywordsBlueAtOnceButOnTheCaretsLine) {
    const std::vector<std::string> script = {"if x = 1 then", "x = 2", "endif", "do", "loop"};
    {
        std::ofstream file(Path("opened.bet"), std::ios::binary);
        for (const std::string& line : script) file << line << "\r\n";
    }
    struct Case {
        const char* how;
        bool readFile;
        int caretLine;
    };
    for (const Case& c :
         {Case{"the window opens on the seat", false, 4}, Case{"File, Open ...", true, 1}}) {
        SCOPED_TRACE(c.how);
        Seat(1, "Ann", c.readFile ? std::vector<std::string>{"x = 0"} : script);
        gs().ScriptSelStartY(1) = gs().ScriptSelEndY(1) = c.caretLine;
        frmAutoBet* w = Open();
        if (c.readFile) {
            gs().AutoBetFileFolder = folder.string() + "/";
            WhenModalShows<frmFile>([](frmFile& dialog) {
                dialog.txtFileName->setText(QStringLiteral("opened.bet"));
                dialog.cmdOK->click();
            });
            w->mnuOpen_Click();
            ASSERT_EQ(gs().AutoBetFileName(1), Path("opened.bet"));
        }
        QCoreApplication::processEvents();
        const int lh = w->LineHeight();
        const QImage shown = w->picLoggedBets->Shown();
        const char* stored[] = {"If x = 1 Then", "x = 2", "EndIf", "Do", "Loop"};
        for (int line = 1; line <= 5; ++line) {
            SCOPED_TRACE(line);
            const bool caretLine = line == c.caretLine;
            const bool keyword = line != 2;
            EXPECT_EQ(gs().EditorLines[static_cast<std::size_t>(line)],
                      caretLine ? script[static_cast<std::size_t>(line - 1)] : stored[line - 1]);
            EXPECT_EQ(RowHas(shown, (line - 1) * lh, lh, QColor(0, 0, 255), 12),
                      keyword && !caretLine);
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorViewWindowTest, BandsAndTheOnePixelCaret) {
    Seat(1, "Ann", {"x = 1", "If a Then", "y = 1", "EndIf"});
    GameState& g = gs();
    g.ScriptLineDepth(1) = {0, 0, 1, 1, 1};
    g.ScriptLineBand(1) = {0, 0, 0, 0, 0};
    frmAutoBet* w = Open();
    w->ColorArrangeLines();
    EXPECT_EQ(std::vector<std::int32_t>(g.EditorLineBand.begin() + 1, g.EditorLineBand.end()),
              (std::vector<std::int32_t>{1, 2, 2, 2}));
    w->picLoggedBets->setFocus();
    w->DisplayAllLoggedLines();
    const int lh = w->LineHeight();
    const QImage shown = w->picLoggedBets->Shown();
    const int right = w->picLoggedBets->width() - 30;
    EXPECT_EQ(shown.pixelColor(right, 1), QColor(255, 255, 255));       // band 1, level 0
    EXPECT_EQ(shown.pixelColor(right, lh + 1), QColor(128, 255, 255));  // band 2, level 0
    EXPECT_EQ(shown.pixelColor(right, 2 * lh + 1), QColor(128, 255, 255));
    // The caret at line 1, column 0: one blue pixel column when shown, none when hidden.
    const CaretColumns& caret = w->picLoggedBets->Caret();
    EXPECT_EQ(caret.caretY, 0);
    EXPECT_EQ(caret.on.pixelColor(0, 2), QColor(0, 0, 255));
    EXPECT_NE(caret.off.pixelColor(0, 2), QColor(0, 0, 255));
    EXPECT_NE(shown.pixelColor(caret.caretX + 1, 2), QColor(0, 0, 255));
    // The blink copies the saved columns: off, then on again, every tick.
    ASSERT_EQ(w->picLoggedBets->blinkTag, QStringLiteral("0"));
    w->picLoggedBets->Blink();
    EXPECT_NE(w->picLoggedBets->Shown().pixelColor(caret.caretX, 2), QColor(0, 0, 255));
    w->picLoggedBets->Blink();
    EXPECT_EQ(w->picLoggedBets->Shown().pixelColor(caret.caretX, 2), QColor(0, 0, 255));
    EXPECT_EQ(w->tmrCursor->interval(), 500);
    // Highlight off: plain white rows.
    w->mnuHighlight->trigger();
    EXPECT_EQ(w->picLoggedBets->Shown().pixelColor(right, lh + 1), QColor(255, 255, 255));
}

// The find dialog's colours as painted, in a light and a dark set: its labels, check box,
// frame and options on the window's background, in its text colour.
TEST_F(EditorViewWindowTest, TheFindDialogShowsTheWindowColours) {
    struct Set {
        std::int32_t back, text;
    };
    for (const Set set :
         {Set{Rgb(255, 255, 192), Rgb(128, 0, 128)}, Set{Rgb(0, 0, 96), Rgb(255, 255, 0)}}) {
        frmAutoBet* w = OpenFindUnder(set.back, set.text);
        frmFindReplace* dialog = FindReplaceWindow();
        ASSERT_NE(dialog, nullptr);
        const QImage shot = dialog->grab().toImage();
        const QColor back = GameColour(set.back), text = GameColour(set.text);
        for (QWidget* control :
             {static_cast<QWidget*>(dialog->lblFind), static_cast<QWidget*>(dialog->lblReplace),
              static_cast<QWidget*>(dialog->chkMatchCase),
              static_cast<QWidget*>(dialog->optDirection[0]),
              static_cast<QWidget*>(dialog->optDirection[1])}) {
            const std::string wrong = test::PaintedColoursDiffer(shot, control, back, text);
            EXPECT_TRUE(wrong.empty()) << control->objectName().toStdString() << " "
                                       << test::CaptionOf(control).toStdString() << ":" << wrong;
        }
        EXPECT_EQ(test::BackgroundAsPainted(shot, dialog->frameDirection).rgb(), back.rgb());
        const QRect caption(
            test::PlaceInWindow(dialog->frameDirection).topLeft(),
            QSize(dialog->frameDirection->width(), dialog->frameDirection->fontMetrics().height()));
        EXPECT_GT(test::CountColour(shot, caption, text, test::kTextSlack), 0);
        dialog->close();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The find dialog's check box and options, checked and unchecked, show their state
// under a light, a dark and a black set.
TEST_F(EditorViewWindowTest, TheFindDialogsBoxesShowTheirStateUnderEverySet) {
    struct Set {
        const char* name;
        std::int32_t back, text;
    };
    for (const Set set : {Set{"light", Rgb(255, 255, 192), Rgb(128, 0, 128)},
                          Set{"dark", Rgb(0, 0, 96), Rgb(255, 255, 0)},
                          Set{"black", Rgb(0, 0, 0), Rgb(255, 255, 255)}}) {
        frmAutoBet* w = OpenFindUnder(set.back, set.text);
        frmFindReplace* dialog = FindReplaceWindow();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->chkMatchCase->isVisible());
        for (const std::string& wrong : test::IndicatorsDiffer(dialog))
            ADD_FAILURE() << set.name << " set: " << wrong;
        dialog->close();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorViewWindowTest, FindNextWrapsAndTheHistoryOutlivesTheDialog) {
    Seat(1, "Ann", {"a = 1", "b = 2", "a = 3"});
    frmAutoBet* w = Open();
    w->SetSelection({0, 2, 0, 2});
    w->mnuFind_Click();
    frmFindReplace* dialog = FindReplaceWindow();
    ASSERT_NE(dialog, nullptr);
    dialog->SetFindText("a =");
    dialog->cmdFindNext->click();
    EXPECT_EQ(w->SelStartY, 3);
    EXPECT_EQ(w->SelEndX, 3);
    EXPECT_EQ(dialog->FindText(), "a =");
    w->mnuFindNext_Click();  // wraps to line 1
    EXPECT_EQ(w->SelStartY, 1);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindReplaceWindow(), nullptr);
    ASSERT_FALSE(editor::findHistories().lstFind.empty());
    EXPECT_EQ(editor::findHistories().lstFind.back(), "a =");
    // F3 after closing loads the dialog hidden and searches its stored text.
    w->SetSelection({5, 3, 5, 3});
    EXPECT_EQ(w->mnuFindNext->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(w->model.MenuState().FindNext);
    w->mnuFindNext->trigger();
    ASSERT_NE(FindReplaceWindow(), nullptr);
    EXPECT_EQ(FindReplaceWindow()->FindText(), "a =");
    EXPECT_EQ(w->SelStartY, 1);
    ASSERT_NE(FindReplaceWindow(), nullptr);
    EXPECT_FALSE(FindReplaceWindow()->isVisible());
}

// The selection is drawn while the script area is the editor's active control, also when
// another window of the program is active: Find Next shows its match behind the dialog.
TEST_F(EditorViewWindowTest, TheSelectionShowsWhileTheFindWindowIsActive) {
    Seat(1, "Ann", {"a = 1", "bb = 2", "a = 3"});
    frmAutoBet* w = Open();
    w->activateWindow();
    w->picLoggedBets->setFocus();
    w->SetSelection({0, 1, 0, 1});
    w->DisplayAllLoggedLines();
    QCoreApplication::processEvents();
    w->mnuFind_Click();
    frmFindReplace* dialog = FindReplaceWindow();
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != dialog)
        GTEST_SKIP() << "this platform does not activate windows";
    dialog->SetFindText("bb =");
    dialog->cmdFindNext->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(w->CurrentSelection(), (editor::EditorSelection{0, 2, 4, 2}));
    // The match, line 2 from column 0 to 4, is a blue box.
    const QImage shown = w->picLoggedBets->Shown();
    const int lh = w->LineHeight();
    const double s = w->picLoggedBets->Metrics().charWidth;
    EXPECT_TRUE(RowHas(shown, lh, lh, QColor(0, 0, 255), static_cast<int>(4 + 2 * s),
                       static_cast<int>(4 + 3 * s)));
    // Another control of the editor taking the focus hides it.
    w->activateWindow();
    QCoreApplication::processEvents();
    w->cmbPlayer->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(RowHas(w->picLoggedBets->Shown(), lh, lh, QColor(0, 0, 255),
                        static_cast<int>(4 + 2 * s), static_cast<int>(4 + 3 * s)));
}

TEST_F(EditorViewWindowTest, LayoutFollowsTheWindowSize) {
    Seat(1, "Ann", {"x = 1"});
    frmAutoBet* w = Open();
    w->resize(60, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picLoggedBets->width(), w->vsbScript->width());
    w->resize(900, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picLoggedBets->height(), w->hsbScript->height() + w->LineHeight() + 2);
    EXPECT_EQ(w->vsbScript->pageStep(), 1);
}

// The load routine sizes the controls from sample texts in the window's font, each text
// measured as it stands (an access-key "&" of a caption included).
TEST_F(EditorViewWindowTest, ControlsTakeTheWidthsOfTheirSampleTexts) {
    Seat(1, "Ann", {"x = 1"});
    for (const int language : {0, 2}) {
        gs().Language = language;
        frmAutoBet* w = Open();
        // Wide enough for the five syntax lists in one row.
        w->resize(1300, 520);
        QCoreApplication::processEvents();
        w->Form_Load();
        const QFontMetrics fm(WindowFont(11));
        const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
        const int h = w->cmbPlayer->height();
        const int blank = fm.height();
        struct Case {
            const char* name;
            QWidget* control;
            int width, height;
        };
        const auto cmd = [w](const char* name) {
            return w->Client()->findChild<QWidget*>(QLatin1String(name));
        };
        const int logic = tw(QStringLiteral("If/Then/Else/EndIFXX"));
        const int variables = tw(QStringLiteral("A point is decided FOR Or AGAINST XXX"));
        const int modifiers = tw(QStringLiteral("Current session <def>XX"));
        const Case cases[] = {
            {"cmbPlayer", w->cmbPlayer, tw(QStringLiteral("XXNo players selectedXX")), h},
            {"cmdAutobetsActive", w->cmdAutobetsActive, tw(w->cmdAutobetsActive->text() + "XX"), h},
            {"cmdCheckScript", w->cmdCheckScript, tw(w->cmdCheckScript->text() + "XX"), h},
            {"cmdLogic", cmd("cmdLogic"), logic, h},
            {"picLogic", cmd("picLogic"), logic, h},
            {"lblLogic", cmd("lblLogic"), logic - 10, blank},
            {"cmdVariables", cmd("cmdVariables"), variables, h},
            {"picVariables", cmd("picVariables"), variables + 1, h},
            {"lblVariables", cmd("lblVariables"), variables - 10, blank},
            {"cmdModifiers", cmd("cmdModifiers"), modifiers, h},
            {"picModifiers", cmd("picModifiers"), modifiers + 1, h},
            {"lblModifiers", cmd("lblModifiers"), modifiers - 10, blank},
            {"cmdFunctions", cmd("cmdFunctions"), logic, h},
            {"picFunctions", cmd("picFunctions"), logic + 1, h},  // one row: one pixel wider
            {"lblFunctions", cmd("lblFunctions"), logic - 10, blank},
            {"cmdAction", cmd("cmdAction"), variables, h},
            {"picAction", cmd("picAction"), variables + 1, h},
            {"lblAction", cmd("lblAction"), variables - 10, blank},
        };
        for (const Case& c : cases) {
            ASSERT_NE(c.control, nullptr) << c.name;
            EXPECT_EQ(c.control->width(), c.width) << c.name << " in language " << language;
            EXPECT_EQ(c.control->height(), c.height) << c.name << " in language " << language;
        }
        for (const char* list :
             {"listLogic", "listVariables", "listModifiers", "listFunctions", "listAction"}) {
            const QString name = QLatin1String(list);
            EXPECT_EQ(cmd(list)->width(),
                      cmd(("cmd" + name.mid(4)).toLatin1().constData())->width())
                << list;
        }
        EXPECT_EQ(w->picLoggedBets->y(), 2 * w->cmbPlayer->y() + h + 1);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorViewWindowTest, ClosingDuringAStepByStepRunAsksFirst) {
    Seat(1, "Ann", {"x = 1"});
    frmAutoBet* w = Open();
    GameState& g = gs();
    g.AutoBetsRunning = -1;
    g.ShowAutoBetSteps = -1;
    gs().EditorLines[1] = "x = 9";
    Reply(kNoAnswer);
    w->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(AutoBetWindow(), w);
    EXPECT_EQ(g.AutoBetFormOpen, -1);
    EXPECT_EQ(g.ScriptLines(1)[1], "x = 1");  // nothing stored
    EXPECT_EQ(shown.back().text, "Do you want to stop auto-betting?");
    Reply(kYesAnswer);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoBetWindow(), nullptr);
    EXPECT_EQ(g.AutoBetsRunning, 0);
    EXPECT_EQ(g.ScriptLines(1)[1], "x = 9");
}

// Inside a run the button still switches; only the offer to initialize, which would
// compile and run the scripts, waits for the run to be stopped.
TEST_F(EditorViewWindowTest, TheActiveButtonSwitchesInsideARunButInitializesOnlyOnceItIsStopped) {
    Seat(2, "Bea", {"x = 1"});
    frmAutoBet* w = Open();
    gs().AutoBetsRunning = -1;
    Reply(kNoAnswer);
    w->cmdAutobetsActive->click();
    EXPECT_EQ(gs().AutoBetActive(2), -1);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    EXPECT_EQ(gs().AutoBetsRunning, -1);
    ASSERT_EQ(shown.size(), 1u);  // the stop question, and no offer
    EXPECT_EQ(shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-betting?");
    // Switching off asks nothing.
    w->cmdAutobetsActive->click();
    EXPECT_EQ(gs().AutoBetActive(2), 0);
    EXPECT_EQ(shown.size(), 1u);
    // Yes stops the run, and the offer follows.
    Reply(kYesAnswer);
    Reply(kNoAnswer);
    w->cmdAutobetsActive->click();
    EXPECT_EQ(gs().AutoBetActive(2), -1);
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].title, "Auto-Bet");
    EXPECT_EQ(shown[2].helpId, 640);
}

TEST_F(EditorViewWindowTest, EditShortcutsFollowTheMenuRule) {
    Seat(1, "Ann", {"abc"});
    frmAutoBet* w = Open();
    // Nothing selected: Cut and Delete have nothing to remove through the shortcut either.
    w->SetSelection({1, 1, 1, 1});
    EXPECT_FALSE(w->model.MenuState().Cut);
    w->mnuCut->trigger();
    EXPECT_EQ(gs().EditorLines[1], "abc");
    w->SetSelection({0, 1, 2, 1});
    w->mnuCut->trigger();
    EXPECT_EQ(gs().EditorLines[1], "c");
    w->mnuUndo->trigger();
    EXPECT_EQ(gs().EditorLines[1], "abc");
}

TEST_F(EditorViewWindowTest, LineNumbersRunDownToTheLastHalfVisibleRow) {
    Seat(1, "Ann", {"x = 1"});
    gs().ShowScriptLineNumbers = -1;
    frmAutoBet* w = Open();
    const QImage client = w->Client()->grab().toImage();
    const QRect area = w->picLoggedBets->geometry();
    const QColor back = client.pixelColor(5, area.y() + 2);
    // Digits stand in the strip left of the area on rows far below the script's one line.
    const int row = 10 * w->LineHeight();
    bool digits = false;
    for (int y = area.y() + row; y < area.y() + row + w->LineHeight(); ++y)
        for (int x = 2; x < area.x() - 3; ++x)
            if (client.pixelColor(x, y) != back) digits = true;
    EXPECT_TRUE(digits);

    // With room above the horizontal scroll bar for five rows and the upper half of a
    // sixth, six rows are numbered and the seventh is not.
    const int lh = w->LineHeight();
    w->picLoggedBets->resize(area.width(), 5 * lh + lh / 2 + w->hsbScript->height());
    const QImage cut = w->Client()->grab().toImage();
    const auto rowHasDigits = [&](int r) {
        for (int y = area.y() + r * lh; y < area.y() + (r + 1) * lh; ++y)
            for (int x = 2; x < area.x() - 3; ++x)
                if (cut.pixelColor(x, y) != back) return true;
        return false;
    };
    EXPECT_TRUE(rowHasDigits(5));
    EXPECT_FALSE(rowHasDigits(6));
}

TEST_F(EditorViewWindowTest, TheStoredPlaceComesBackAndLeavingStoresIt) {
    Seat(1, "Ann", {"x = 1"});
    GameState& g = gs();
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    QCoreApplication::processEvents();
    // The first opening fits the width to the row of syntax buttons, and the window takes it.
    int buttons = 2 * w->cmdSyntax[0]->x();
    for (QPushButton* b : w->cmdSyntax) buttons += b->width();
    EXPECT_NEAR(g.AutoBetFormWidth, static_cast<float>(buttons * 15), 15 * 40);
    EXPECT_EQ(FormGeometry(*w).width, g.AutoBetFormWidth);
    EXPECT_EQ(w->Layout().ButtonRows(), 1);
    g.GameChanged = 0;
    w->move(40, 30);
    w->Form_Deactivate();
    EXPECT_EQ(g.GameChanged, -1);
    const FormRect place = FormGeometry(*w);
    EXPECT_EQ(g.AutoBetFormLeft, place.left);
    EXPECT_EQ(g.AutoBetFormTop, place.top);
    // The same place changes nothing; another size marks the game changed and is stored.
    g.GameChanged = 0;
    w->Form_Deactivate();
    EXPECT_EQ(g.GameChanged, 0);
    w->resize(w->width() + 30, w->height() + 20);
    w->Form_Deactivate();
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(g.AutoBetFormWidth, FormGeometry(*w).width);
    EXPECT_EQ(g.AutoBetFormHeight, FormGeometry(*w).height);
}

// Any one of the four place values, changed alone, marks the game changed when the
// window loses activation.
TEST_F(EditorViewWindowTest, EachPlaceValueChangedAloneMarksTheGame) {
    Seat(1, "Ann", {"x = 1"});
    GameState& g = gs();
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    QCoreApplication::processEvents();
    w->Form_Deactivate();
    struct Change {
        const char* what;
        int dx, dy, dw, dh;
    };
    for (const Change& c : {Change{"left", 12, 0, 0, 0}, Change{"top", 0, 12, 0, 0},
                            Change{"width", 0, 0, 30, 0}, Change{"height", 0, 0, 0, 20}}) {
        SCOPED_TRACE(c.what);
        g.GameChanged = 0;
        w->move(w->x() + c.dx, w->y() + c.dy);
        w->resize(w->width() + c.dw, w->height() + c.dh);
        QCoreApplication::processEvents();
        w->Form_Deactivate();
        EXPECT_EQ(g.GameChanged, -1);
    }
}

// A caret right of the view is scrolled in to stand the number of whole columns in
// view right of the first visible one: the area less the vertical scroll bar and 10
// pixels, divided by a column's whole width.
TEST_F(EditorViewWindowTest, ACaretRightOfTheViewEndsAWholeViewIn) {
    Seat(1, "Ann", {std::string(200, 'x')});
    frmAutoBet* w = Open();
    w->SetSelection({150, 1, 150, 1});
    w->ScrollinView();
    const int column = static_cast<int>(std::lround(w->picLoggedBets->Metrics().charWidth));
    const int k = (w->picLoggedBets->width() - w->vsbScript->width() - 10) / column;
    EXPECT_EQ(w->hsbScript->value(), 150 - k);
}

// The script area and each row of syntax buttons sit sunk in the window: two lines just
// outside each, grey on the top and left edges, white on the bottom and right edges.
TEST_F(EditorViewWindowTest, TheScriptAreaAndTheSyntaxButtonsLookSunk) {
    Seat(1, "Ann", {"x = 1"});
    frmAutoBet* w = Open();
    const QImage client = w->Client()->grab().toImage();
    const QColor grey(128, 128, 128), white(255, 255, 255);
    const auto sunk = [&](const QRect& r, const char* what) {
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(client.pixelColor(r.left() + r.width() / 2, r.top() - i), grey)
                << what << " top " << i;
            EXPECT_EQ(client.pixelColor(r.left() - i, r.top() + r.height() / 2), grey)
                << what << " left " << i;
            EXPECT_EQ(client.pixelColor(r.left() + r.width() / 2, r.top() + r.height() + i - 1),
                      white)
                << what << " bottom " << i;
            EXPECT_EQ(client.pixelColor(r.left() + r.width() + i - 1, r.top() + r.height() / 2),
                      white)
                << what << " right " << i;
        }
        EXPECT_NE(client.pixelColor(r.left() + r.width() / 2, r.top() - 3), grey)
            << what << " only two lines";
    };
    sunk(w->picLoggedBets->geometry(), "script area");
    // One row of buttons: from Logic's left to Actions' right, Logic's button and label box high.
    const QRect logic = w->cmdSyntax[editor::kLogic]->geometry();
    const QRect action = w->cmdSyntax[editor::kAction]->geometry();
    ASSERT_EQ(w->Layout().ButtonRows(), 1);
    sunk(QRect(logic.x(), logic.y(), action.x() + action.width() - logic.x(),
               logic.height() + w->picSyntax[editor::kLogic]->height() - 1),
         "syntax row");
}

TEST_F(EditorViewWindowTest, HelpDeletedFileAndAMinimisedReload) {
    Seat(1, "Ann", {"x = 1"});
    gs().AutoBetFileName(1) = "/tmp/scripts/press.bet";
    frmAutoBet* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Bet (press.bet)"));
    // The file dialog deleted the shown seat's file: "Auto-Bet" in every language.
    CallHook(fileDialogSeams().AutoBetFileDeleted);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Bet"));
    gs().Language = 3;
    w->SetScriptCaption("before");
    CallHook(fileDialogSeams().AutoBetFileDeleted);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Bet"));
    gs().Language = 0;
    auto help = std::make_unique<RecordingHelpPort>();
    RecordingHelpPort* topics = help.get();
    ports().SetHelp(std::move(help));
    w->mnuHelp->trigger();
    ASSERT_EQ(topics->Topics().size(), 1u);
    EXPECT_EQ(topics->Topics()[0], 220);
    ports().SetHelp(nullptr);
    // A reload of a minimised window leaves it minimised.
    w->showMinimized();
    QCoreApplication::processEvents();
    if (!w->isMinimized()) GTEST_SKIP() << "this platform does not minimise";
    ReloadOpenForms();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isMinimized());
    EXPECT_EQ(gs().AutoBetFormOpen, -1);
}

}  // namespace
}  // namespace kv::test
