// The editor's file commands on the game state: the File menu's enabling, the
// unsaved-script question of New and Open, Save and Save as (and their failures), the
// bytes Copy to file writes, and Paste from file with its refusals and its undo step.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../autobet/script_file_support.h"
#include "autobet/editor/editor_model.h"
#include "autobet/editor/editor_seats.h"
#include "autobet/editor/script_file_commands.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

// A file of the old record format (256-byte records: 128 bytes of text filled with blanks,
// the kind as a 16-bit integer) whose lines cannot be converted: the rewriting of its
// lines finds no ")" to join a "Highest(" at.
std::string UnconvertibleOldFile() {
    // The result is 768 bytes: a header padded to one 256-byte record, then two script records.
    // The padding matters because the text, the kind and the next record are found by offset, not
    // by a separator.
    std::string bytes = "Morrowgate AutoBets, Data Format 5.0";
    bytes.resize(256, ' ');
    for (const auto& [kind, text] :
         {std::pair{0, "Highest(x"}, std::pair{99, "Highest(y) Highest(x"}}) {
        std::string record = text;
        record.resize(128, ' ');
        // The low byte of the kind goes first and a zero follows as the high byte, so this only
        // works for kinds that fit in one byte, as 0 and 99 do. They land at offsets 128 and 129
        // of the record, and the last resize fills the remaining 126 bytes with blanks.
        record += static_cast<char>(kind);
        record += '\0';
        record.resize(256, ' ');
        bytes += record;
    }
    return bytes;
}

using editor::EditorSelection;

// Answers the model's and the commands' calls with fixed texts and counters in place of a real
// window. The view it stores, 7 and 2, differs from the 1 and 0 the paste test expects in the
// seat's store, so a view merely left as stored here would fail that test.
class FileCommandsHost : public editor::EditorHost {
public:
    std::string EditorText(int number) const override {
        switch (number) {
            case 5:
                return "Your current script has not been saved.\r\rDo you want to save it now?";
            case 7:
                return "Copy Auto-Bets To File";
            case 8:
                return "You can't edit a script while auto-betting is processing.\r\rDo you want "
                       "to stop auto-betting?";
            case 9:
                return "Open Auto-Bet File";
            case 10:
                return "Paste From Auto-Bet File";
            // A number without a text yields an empty string. The caption "Save Auto-Bet File As"
            // is not among these texts, so the tests that expect it do not get it from here.
            default:
                return {};
        }
    }
    void FormMouseDown() override { ++listsClosed; }
    void FocusScriptArea() override { ++focused; }
    // As the window does: the working copy, and the view with the selection, into the store.
    void StoreEditorScript() override { editor::StoreEditorScript({7, 2, model->Sel()}); }
    int listsClosed = 0, focused = 0;
    // Null until the fixture's SetUp fills it in. StoreEditorScript dereferences it, so no command
    // may run before that.
    editor::EditorModel* model = nullptr;
};

// The file dialog answers from a queue of paths; an empty entry (or none) is Cancel.
class FileCommandsWindow : public editor::ScriptFileWindow {
public:
    // The request is recorded before the answer is looked at, so cancelled dialogs can be checked
    // too. Each call uses up one queued answer, including an empty one. Cancel sets MsgResult to 2
    // and leaves FileDialogPath as it was; a path sets it to 1.
    bool ChooseScriptFile(const editor::ScriptFileDialogRequest& request) override {
        requests.push_back(request);
        GameState& g = gs();
        std::optional<std::string> path;
        if (!answers.empty()) {
            path = answers.front();
            answers.pop_front();
        }
        if (!path || path->empty()) {
            g.MsgResult = 2;
            return false;
        }
        g.FileDialogPath = *path;
        g.MsgResult = 1;
        return true;
    }
    void SetCaption(const std::string& text) override { caption = text; }

    std::deque<std::string> answers;
    std::vector<editor::ScriptFileDialogRequest> requests;
    // Starts as a word no command writes, so a test can tell a caption that was never set from one
    // that was set.
    std::string caption = "unchanged";
};

// Puts a named player in seat 3, shows that seat in the editor and gives it a four-line script.
// Tests drive the commands through the queued dialog paths and queued message replies, then read
// the game state, the messages shown and the files written.
class ScriptFileCommandsTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(3) = "Ann";
        g.AutoBetEditPlayer = 3;
        g.AutoBetFormOpen = -1;
        // Flags hold -1 for true and 0 for false. These two start opposite to what a script change
        // leaves behind (GameChanged -1, AutoBetsCompiled 0), so a test can see whether a command
        // touched them.
        g.GameChanged = 0;
        g.AutoBetsCompiled = -1;
        // The model is built with a reference to the host, so the host can only learn the model's
        // address afterwards, here.
        host.model = &model;
        Script({"line one", "line two", "line three", "line four"});
    }
    // Lines count from 1 and entry 0 is an unused blank, so four lines make vectors of five
    // entries and a line count of 4. Depth and band must keep the same size as the lines. The
    // modified flag and the file name are left alone; tests set those themselves.
    void Script(const std::vector<std::string>& lines) {
        GameState& g = gs();
        g.EditorLines.assign(1, "");
        g.EditorLines.insert(g.EditorLines.end(), lines.begin(), lines.end());
        g.EditorLineDepth.assign(g.EditorLines.size(), 0);
        g.EditorLineBand.assign(g.EditorLines.size(), 0);
        g.EditorLineCount = static_cast<std::int32_t>(lines.size());
        // Records the new text as the history's starting point, which is why tests can expect
        // CanUndo to be false until something is edited.
        model.SaveUndo(true);
    }
    // Drops the blank entry 0 and trusts EditorLineCount rather than the vector's size, so a wrong
    // count shows up as a wrong script.
    std::vector<std::string> Lines() const {
        const auto& l = gs().EditorLines;
        return std::vector<std::string>(l.begin() + 1, l.begin() + 1 + gs().EditorLineCount);
    }
    // Takes the line before the column, while EditorSelection holds the column first: Select(1, 2,
    // 3, 5) becomes {2, 1, 5, 3}. Lines count from 1, and columns are offsets from 0.
    void Select(int startY, int startX, int endY, int endX) {
        model.Sel() = EditorSelection{startX, startY, endX, endY};
    }

    // The order of these members is the order of construction: the model takes the host, and the
    // commands take the model, the host and the window. Moving one above something it refers to
    // would hand out a reference to an object not yet built.
    FileCommandsHost host;
    FileCommandsWindow window;
    editor::EditorModel model{host};
    editor::ScriptFileCommands commands{model, host, window};
};

TEST_F(ScriptFileCommandsTest, FileMenuEnablesItsItemsOnlyWithASeat) {
    editor::FileMenuState state;
    // Set beforehand so that the check below proves the items are switched off, not just left at
    // their defaults.
    state.New = true;
    gs().AutoBetEditPlayer = 0;
    ASSERT_TRUE(commands.OpenFileMenu(state));
    EXPECT_FALSE(state.New || state.Open || state.Print || state.Save || state.SaveAs);
    gs().AutoBetEditPlayer = 3;
    // A script of one empty line still enables every item, Print and Save included: only the seat
    // decides.
    Script({""});
    ASSERT_TRUE(commands.OpenFileMenu(state));
    EXPECT_TRUE(state.New && state.Open && state.Print && state.Save && state.SaveAs);
    EXPECT_EQ(host.listsClosed, 2);
}

TEST_F(ScriptFileCommandsTest, FileMenuWhileScriptsRunAsksToStopAndKeepsTheItems) {
    gs().AutoBetsRunning = -1;
    editor::FileMenuState state;
    state.Save = true;
    // 7 is No and 6 is Yes. Either way the menu does not open, even when Yes has just stopped the
    // scripts, and the item states passed in stay untouched.
    Reply(7);
    EXPECT_FALSE(commands.OpenFileMenu(state));
    EXPECT_EQ(gs().AutoBetsRunning, -1);
    Reply(6);
    EXPECT_FALSE(commands.OpenFileMenu(state));
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_TRUE(state.Save);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Do you want to stop auto-betting?");
    EXPECT_EQ(shown[0].options, 0x2406);
}

// What each command asks of the file dialog (every one of them cancelled here).
TEST_F(ScriptFileCommandsTest, EachCommandSetsUpItsFileDialog) {
    // A full path, to show that Open and Save as propose only the name at its end, while Copy and
    // Paste propose none.
    gs().AutoBetFileName(3) = "/home/ann/scripts/current.bet";
    Select(1, 0, 1, 4);
    struct Case {
        const char* operation;
        const char* caption;
        const char* proposedName;
        int helpTopic;  // 0: the dialog's own
    };
    // The rows must stay in the order of the four calls below, because request k is compared with
    // row k.
    const Case cases[] = {
        {"Open auto-bet file", "Open Auto-Bet File", "current.bet", 600},
        {"Save auto-bet file as", "Save Auto-Bet File As", "current.bet", 0},
        {"Copy auto-bets to file", "Copy Auto-Bets To File", "", 0},
        {"Paste from auto-bet file", "Paste From Auto-Bet File", "", 600},
    };
    commands.Open();
    commands.SaveAs();
    commands.CopyToFile();
    commands.PasteFromFile();
    // Has to stop the test on a mismatch, since the loop indexes the requests by the number of
    // cases.
    ASSERT_EQ(window.requests.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const editor::ScriptFileDialogRequest& r = window.requests[k];
        EXPECT_EQ(r.operation, cases[k].operation);
        EXPECT_EQ(r.caption, cases[k].caption) << cases[k].operation;
        EXPECT_EQ(r.proposedName, cases[k].proposedName) << cases[k].operation;
        EXPECT_EQ(r.helpTopic, cases[k].helpTopic) << cases[k].operation;
    }
    EXPECT_EQ(Lines().size(), 4u);  // cancelled: nothing changed
}

TEST_F(ScriptFileCommandsTest, NewAsksOnlyAboutAChangedScriptWithText) {
    struct Case {
        std::vector<std::string> lines;
        bool modified;
        bool asks;
        bool gameChanged;
    };
    // The question needs both the modified flag and some text that is not blank. The game counts
    // as changed whenever there was something to clear: two blank lines do, a single blank line
    // does not, and neither does the flag alone.
    for (const Case& c :
         {Case{{"Bet 5 on Field"}, true, true, true}, Case{{"  ", ""}, true, false, true},
          Case{{"  "}, true, false, false}, Case{{"Bet 5 on Field"}, false, false, true}}) {
        shown.clear();
        gs().GameChanged = 0;
        gs().AutoBetsCompiled = -1;
        Script(c.lines);
        gs().AutoBetModified(3) = c.modified ? -1 : 0;
        gs().AutoBetFileName(3) = "";
        Reply(7);  // No: no save
        commands.New();
        EXPECT_EQ(shown.size(), c.asks ? 1u : 0u) << c.lines[0];
        EXPECT_EQ(gs().GameChanged, c.gameChanged ? -1 : 0) << c.lines[0];
        EXPECT_EQ(gs().AutoBetsCompiled, c.gameChanged ? 0 : -1) << c.lines[0];
        // An emptied script is one empty line, not zero lines.
        EXPECT_EQ(Lines(), std::vector<std::string>{""});
        EXPECT_EQ(gs().AutoBetModified(3), 0);
        EXPECT_EQ(window.caption, "Auto-Bet");
        // Two of the cases ask nothing because of blank text and one because it is unmodified, so
        // their No stays queued and would answer a later question.
        replies.clear();
    }
    // The question and its settings.
    Script({"x"});
    gs().AutoBetModified(3) = -1;
    Reply(2);  // Cancel keeps everything
    commands.New();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Save Auto-Bets?");
    EXPECT_EQ(shown[0].helpId, 600);
    EXPECT_EQ(shown[0].options, 0x400140E);
    EXPECT_EQ(Lines(), std::vector<std::string>{"x"});
}

TEST_F(ScriptFileCommandsTest, OpenAsksAboutAnEmptiedScriptThatHasAFileAndNewDoesNot) {
    // Both lines are blank, so only the file name can make Open ask. Emptying a script that has a
    // file is a change to that file worth saving, and New is then tried on the same script.
    Script({"", " "});
    gs().AutoBetModified(3) = -1;
    gs().AutoBetFileName(3) = Path("old.bet");
    window.answers = {""};  // the Open dialog is cancelled
    Reply(7);
    commands.Open();
    EXPECT_EQ(shown.size(), 1u);
    shown.clear();
    commands.New();
    EXPECT_TRUE(shown.empty());
}

TEST_F(ScriptFileCommandsTest, YesWithoutAFileGoesToSaveAsAndItsCancelStopsNew) {
    gs().AutoBetModified(3) = -1;
    Reply(6);
    // Seat 3 has no file name here, so Yes leads to the Save as dialog, and this empty answer
    // cancels it. The cancel has to reach New, or the unsaved script would be cleared.
    window.answers = {""};
    commands.New();
    ASSERT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(window.requests[0].operation, "Save auto-bet file as");
    EXPECT_EQ(window.requests[0].caption, "Save Auto-Bet File As");
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_EQ(gs().AutoBetModified(3), -1);
    EXPECT_EQ(gs().AutoBetFileName(3), "");
}

TEST_F(ScriptFileCommandsTest, SaveAsWritesTheScriptThenTakesTheNameAndCaption) {
    gs().AutoBetModified(3) = -1;
    window.answers = {Path("x.bet")};
    ASSERT_TRUE(commands.Save());  // no file yet: Save is Save as
    EXPECT_EQ(gs().AutoBetFileName(3), Path("x.bet"));
    EXPECT_EQ(window.caption, "Auto-Bet (x.bet)");
    EXPECT_EQ(gs().AutoBetModified(3), 0);
    // The last line gets a line end as well, and the caption above shows the file's name without
    // its folder.
    EXPECT_EQ(ReadWholeFile(Path("x.bet")), "line one\r\nline two\r\nline three\r\nline four\r\n");
    // Save writes to the known file, leaving caption and game alone.
    window.caption = "unchanged";
    gs().EditorLines[1] = "first";
    // The line was changed directly in the state, which sets no flag, so the flag is set by hand
    // to see Save clear it.
    gs().AutoBetModified(3) = -1;
    ASSERT_TRUE(commands.Save());
    // Still the one request from the first save: with a name known, Save asks for nothing.
    EXPECT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(ReadWholeFile(Path("x.bet")).substr(0, 7), "first\r\n");
    EXPECT_EQ(window.caption, "unchanged");
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_EQ(gs().AutoBetModified(3), 0);
    EXPECT_EQ(gs().AutoBetsCompiled, -1);
}

TEST_F(ScriptFileCommandsTest, FailedSaveKeepsTheChangeSaysSoAndStopsNew) {
    // The folder does not exist, so the write fails. A failed save must stop New just as a cancel
    // does, otherwise the only copy of the script would be lost.
    gs().AutoBetFileName(3) = Path("missing-folder/x.bet");
    gs().AutoBetModified(3) = -1;
    Reply(6);  // save it first
    commands.New();
    // The first message is the save question, the second the failure.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text.rfind("The script could not be saved as", 0), 0u);
    EXPECT_NE(LastErrorText().find("occurred at: Form Auto-Bet Menu Save"), std::string::npos);
    EXPECT_EQ(gs().AutoBetModified(3), -1);
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(ScriptFileCommandsTest, FailedSaveAsKeepsTheOldName) {
    gs().AutoBetFileName(3) = Path("old.bet");
    gs().AutoBetModified(3) = -1;
    window.answers = {Path("missing-folder/new.bet")};
    EXPECT_FALSE(commands.SaveAs());
    EXPECT_EQ(gs().AutoBetFileName(3), Path("old.bet"));
    EXPECT_EQ(gs().AutoBetModified(3), -1);
    EXPECT_EQ(window.caption, "unchanged");
    // The dialog had set 1 when it accepted the path, yet the result ends as 2: a failed save
    // leaves the same value as a cancelled one.
    EXPECT_EQ(gs().MsgResult, 2);
}

TEST_F(ScriptFileCommandsTest, CopyToFileWritesTheSelectionInTextOrderWithLineEnds) {
    struct Case {
        EditorSelection sel;
        const char* bytes;
    };
    const Case cases[] = {
        {{3, 2, 0, 4}, "e two\r\nline three\r\n\r\n"},
        {{0, 4, 3, 2}, "e two\r\nline three\r\n\r\n"},  // made backwards
        {{5, 1, 8, 1}, "one\r\n"},
        {{50, 1, 2, 2}, "\r\nli\r\n"},  // a column past the end stops at the end
    };
    for (const Case& c : cases) {
        model.Sel() = c.sel;
        // The cases share one file, so the short third result after the longer second one also
        // shows that the old contents are replaced.
        window.answers = {Path("copy.bet")};
        ASSERT_TRUE(commands.CopyToFile());
        EXPECT_EQ(ReadWholeFile(Path("copy.bet")), c.bytes);
    }
    EXPECT_EQ(window.requests.back().operation, "Copy auto-bets to file");
    EXPECT_EQ(window.requests.back().proposedName, "");
    EXPECT_EQ(gs().AutoBetModified(3), 0);
    // The column 50 is limited only for the copy; the selection itself keeps it.
    EXPECT_EQ(model.Sel(), (EditorSelection{50, 1, 2, 2}));
    EXPECT_FALSE(model.History().CanUndo());
}

TEST_F(ScriptFileCommandsTest, CopyToFileThatCannotBeWrittenIsToldAndLeavesNoFile) {
    Select(1, 0, 1, 4);
    window.answers = {Path("missing-folder/copy.bet")};
    EXPECT_FALSE(commands.CopyToFile());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("The selected text could not be copied", 0), 0u);
    // The folder is not created on the way to the failure either.
    EXPECT_FALSE(std::filesystem::exists(Path("missing-folder")));
}

// The file goes into the seat's store at the caret and from there into the editor, which
// starts its undo history again with the result.
TEST_F(ScriptFileCommandsTest, PasteFromFileInsertsAtTheCaretThroughTheSeatsStore) {
    GameState& g = gs();
    WriteWholeFile(Path("one.bet"), "AB\r\n");
    // Set so that the paste can be seen to clear it.
    g.AutoBetOutputFileName(3) = Path("out.txt");
    Select(2, 4, 2, 4);
    window.answers = {Path("one.bet")};
    ASSERT_TRUE(commands.PasteFromFile());
    // The file's closing line end does not split the line: "AB" goes in at column 4 and " two"
    // stays behind it. The caret moves by the two characters, from 4 to 6.
    EXPECT_EQ(Lines()[1], "lineAB two");
    EXPECT_EQ(model.Sel(), (EditorSelection{6, 2, 6, 2}));
    EXPECT_EQ(g.AutoBetModified(3), -1);
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    EXPECT_EQ(g.AutoBetFileName(3), "");
    EXPECT_EQ(g.AutoBetOutputFileName(3), "");
    EXPECT_EQ(g.ScriptLines(3), g.EditorLines);
    // The store's view of the seat starts at its top again.
    EXPECT_EQ(g.ScriptTopLine(3), 1);
    EXPECT_EQ(g.ScriptLeftCol(3), 0);
    EXPECT_EQ(g.ScriptSelEndY(3), 1);
    EXPECT_EQ(g.ScriptSelEndX(3), 0);
    EXPECT_EQ(host.focused, 1);
    // The history holds the result twice: Undo reaches nothing from before the paste.
    EXPECT_EQ(model.History().Count(), 2);
    model.Undo();
    EXPECT_EQ(Lines()[1], "lineAB two");
    EXPECT_FALSE(model.History().CanUndo());

    // A selection is replaced, the file's lines become lines.
    WriteWholeFile(Path("two.bet"), "X\r\nY\r\nZ");
    Select(3, 5, 1, 2);
    window.answers = {Path("two.bet")};
    ASSERT_TRUE(commands.PasteFromFile());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"liX", "Y", "Zthree", "line four"}));
    EXPECT_EQ(model.Sel(), (EditorSelection{1, 3, 1, 3}));
    EXPECT_EQ(g.ScriptLines(3), g.EditorLines);
}

TEST_F(ScriptFileCommandsTest, PasteFromFileThatFailsChangesNothingNotEvenTheSelection) {
    Select(1, 2, 3, 5);
    // Five attempts follow on the same script and selection, so a change made by any of them would
    // show in the checks at the end.
    const auto before = Lines();
    window.answers = {""};  // cancelled
    EXPECT_FALSE(commands.PasteFromFile());
    // A folder exists under that name, so this is a failed read and not a missing file.
    std::filesystem::create_directories(Path("a-folder.bet"));
    window.answers = {Path("a-folder.bet")};  // cannot be read
    EXPECT_FALSE(commands.PasteFromFile());
    WriteWholeFile(Path("old.bet"), UnconvertibleOldFile());
    window.answers = {Path("old.bet")};
    EXPECT_FALSE(commands.PasteFromFile());
    // One byte over the limit, the smallest size that must be refused.
    WriteWholeFile(Path("big.bet"), std::string(editor::kMaxPasteBytes + 1, 'a'));
    window.answers = {Path("big.bet")};
    EXPECT_FALSE(commands.PasteFromFile());
    // The length is given because the text holds a zero byte: without it the string would end
    // after "Bet 5" and be ordinary text. The 17 counts 5 characters, the zero, 9 more and the
    // line end.
    WriteWholeFile(Path("nul.bet"), std::string("Bet 5\0 on Field\r\n", 17));
    window.answers = {Path("nul.bet")};
    EXPECT_FALSE(commands.PasteFromFile());

    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(model.Sel(), (EditorSelection{2, 1, 5, 3}));
    EXPECT_EQ(gs().AutoBetModified(3), 0);
    EXPECT_FALSE(model.History().CanUndo());
    // One message fewer than attempts, as the cancelled dialog says nothing. The order is folder,
    // old format, too large, not text.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].text, editor::PasteTooLargeText());
    EXPECT_EQ(shown[3].text,
              "The file " + Path("nul.bet") +
                  " could not be read.\r\rThe file is not a text file, so it is not an "
                  "Auto-Bet file, Error #1000\r occurred at: Form Auto-Bet Menu Paste");
    EXPECT_EQ(window.requests[0].operation, "Paste from auto-bet file");
    EXPECT_EQ(window.requests[0].helpTopic, 600);
}

TEST_F(ScriptFileCommandsTest, PasteFromFileWhileScriptsRunAsksFirst) {
    gs().AutoBetsRunning = -1;
    Reply(7);
    EXPECT_FALSE(commands.PasteFromFile());
    // The question comes before the file dialog, so a No never gets to choosing a file.
    EXPECT_TRUE(window.requests.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("You can't edit a script", 0), 0u);
}

// Open works for the editor's seat whichever it is, the first and the last included.
TEST_F(ScriptFileCommandsTest, OpenGoesToTheShownSeatAtBothEnds) {
    WriteWholeFile(Path("press.bet"), "Bet 5 on Field\r\n");
    for (int seat : {1, 8}) {
        SCOPED_TRACE(seat);
        GameState& g = gs();
        g.PlayerNames(seat) = "Bo";
        g.AutoBetEditPlayer = seat;
        // Without a pending change Open goes straight to the dialog; otherwise the save question
        // would come first and no reply is queued for it.
        g.AutoBetModified(seat) = 0;
        window.answers = {Path("press.bet")};
        commands.Open();
        EXPECT_EQ(g.AutoBetFileName(seat), Path("press.bet"));
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Bet 5 on Field"}));
    }
}

TEST_F(ScriptFileCommandsTest, OpenReplacesTheScriptAndARefusedFileIsTold) {
    WriteWholeFile(Path("press.bet"), "Bet 5 on Field\r\nBet 6 on Place6\r\n");
    gs().AutoBetModified(3) = 0;
    gs().AutoBetFileName(3) = Path("before.bet");
    window.answers = {Path("press.bet")};
    commands.Open();
    EXPECT_EQ(window.requests[0].proposedName, "before.bet");
    EXPECT_EQ(window.requests[0].caption, "Open Auto-Bet File");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Bet 5 on Field", "Bet 6 on Place6"}));
    EXPECT_EQ(gs().AutoBetFileName(3), Path("press.bet"));
    EXPECT_EQ(window.caption, "Auto-Bet (press.bet)");
    EXPECT_EQ(gs().GameChanged, -1);
    // In every language the caption after Open carries the English caption word.
    gs().Language = 2;
    window.answers = {Path("press.bet")};
    commands.Open();
    EXPECT_EQ(window.caption, "Auto-Bet (press.bet)");
    gs().Language = 0;
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    EXPECT_FALSE(model.History().CanUndo());
    // One for each of the two successful opens.
    EXPECT_EQ(host.focused, 2);

    // An old file that does not convert, and a file that is not text.
    WriteWholeFile(Path("old.bet"), UnconvertibleOldFile());
    // This text also holds zero bytes, so its length of 16 is given explicitly; otherwise it would
    // be cut at the first of them.
    WriteWholeFile(Path("picture.bet"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // An empty reason means that only the opening sentence of the message is checked for that
    // file.
    const struct {
        const char* name;
        std::string reason;
    } refused[] = {
        {"old.bet", ""},
        {"picture.bet",
         "The file is not a text file, so it is not an Auto-Bet file, Error #1000\r occurred at: "
         "OpenAutoBets"},
    };
    for (const auto& file : refused) {
        SCOPED_TRACE(file.name);
        shown.clear();
        window.answers = {Path(file.name)};
        commands.Open();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.rfind("The file " + Path(file.name) +
                                          " could not be opened as an Auto-Bet script.\r\r",
                                      0),
                  0u);
        if (!file.reason.empty()) {
            // The reason is everything behind the first pair of carriage returns, which ends the
            // sentence naming the file.
            EXPECT_EQ(shown[0].text.substr(shown[0].text.find("\r\r") + 2), file.reason);
        }
        // Name, script and caption all still belong to the last file that opened, so a refusal
        // must come before any of them is replaced.
        EXPECT_EQ(gs().AutoBetFileName(3), Path("press.bet"));
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Bet 5 on Field", "Bet 6 on Place6"}));
        EXPECT_EQ(window.caption, "Auto-Bet (press.bet)");
    }
}

}  // namespace
}  // namespace kv::test
