/*
 * Checks the file dialog: how a typed name becomes a path, how filters match, what OK does for
 * each operation, what the delete key does, and the texts in each language. Most tests go through
 * FileDialogOk, which takes an operation by its caption, may show messages, and returns Accepted,
 * Declined or Refused. The results are then read from three places: the messages recorded in
 * shown, the file names in the shared game state, and the files in a test folder. Where a question
 * is expected, Reply gives its answer before the call, 6 for yes and 7 for no.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "roll/dice_roll_file.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"
#include "ui/file_dialog.h"

namespace kv {
namespace {

// The default extension is added only if the last part of the name has no dot. In
// "/home/my.dir/table" the dot belongs to a folder, so ".crp" is still added, and "/tmp/x/" has an
// empty last part, which leaves ".crp" alone. A name that contains "/" ignores the folder, even a
// relative one such as "sub/table". Spaces around the name are cut off.
TEST(FileDialogPath, BuildsTheFullPath) {
    const struct {
        const char* name;
        const char* folder;
        const char* path;
    } cases[] = {
        {"table", "/home/ann/games", "/home/ann/games/table.crp"},
        {"  table  ", "/home/ann/games/", "/home/ann/games/table.crp"},
        {"table.old", "/home/ann/games", "/home/ann/games/table.old"},
        {"d:table", "/home/ann/games", "/home/ann/games/d:table.crp"},  // ":" is a character
        {"sub/table", "/home/ann/games", "sub/table.crp"},              // a path is taken as it is
        {"table", "/", "/table.crp"},                                   // no second "/" in the root
        {"/home/my.dir/table", "/tmp", "/home/my.dir/table.crp"},
        {"/tmp/x/", "/home", "/tmp/x/.crp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildDialogPath(c.name, c.folder, ".crp"), c.path) << c.name;
}

TEST(FileDialogFilters, PatternAndDefaultExtension) {
    // The pattern is what stands between the brackets. Without an opening one the text is taken
    // from its start, and the closing one is still dropped.
    EXPECT_EQ(FilterPattern("Session files (*.crp)"), "*.crp");
    EXPECT_EQ(FilterPattern("Auto-bet & text files (*.bet;*.txt)"), "*.bet;*.txt");
    EXPECT_EQ(FilterPattern("*.txt)"), "*.txt");
    EXPECT_EQ(DefaultExtensionOf("Session files (*.crp)"), ".crp");
    // The extension is the pattern without its star, so "*.*" gives ".*" and an empty filter gives
    // an empty extension.
    EXPECT_EQ(DefaultExtensionOf("All files (*.*)"), ".*");
    EXPECT_EQ(DefaultExtensionOf(""), "");
    // Letter case does not matter, ";" separates alternatives, and the pattern has to cover the
    // whole name, so "game.crp.bak" fails. "*.*" also takes names without a dot, such as "README".
    EXPECT_TRUE(MatchesPattern("game.crp", "*.crp"));
    EXPECT_TRUE(MatchesPattern("GAME.CRP", "*.crp"));
    EXPECT_TRUE(MatchesPattern("notes.txt", "*.bet;*.txt"));
    EXPECT_FALSE(MatchesPattern("game.crp.bak", "*.crp"));
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
}

// Adds helpers to the fixture for files in the test folder and for pressing OK there. The class
// has the same name as the function it tests, so inside it the function has to be written
// kv::FileDialogOk.
class FileDialogOk : public test::FreshGame {
public:
    // Writes the file, replacing one that is already there, and returns its full path, so a test
    // can create a file and store its name in one step. The stream is a temporary that closes at
    // the end of its statement, so the content is written out before the return.
    std::string Make(const std::string& name, const std::string& content = "x") {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }
    // A missing file reads as an empty string, so a test that cares whether a file exists has to
    // check that separately. Binary mode keeps line ends as they are.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The extension stands for the default one of the chosen filter; it matters only for names
    // typed without their own.
    FileDialogOutcome Ok(const std::string& op, const std::string& name,
                         const std::string& ext = ".crp") {
        return kv::FileDialogOk(op, name, folder.string(), ext);
    }
};

TEST_F(FileDialogOk, EmptyNameAsksForOne) {
    // A name of spaces alone counts as empty, so it is refused before a path is built from it.
    EXPECT_EQ(Ok("Open session file", "   "), FileDialogOutcome::Refused);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Please enter a file name.");
    EXPECT_EQ(shown[0].title, "Missing Filename");
    EXPECT_EQ(shown[0].options, 0x201);
}

TEST_F(FileDialogOk, OpenNeedsAnExistingFile) {
    EXPECT_EQ(Ok("Open session file", "missing"), FileDialogOutcome::Refused);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "File not found.\r\rCheck path and file name.");
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[0].options, 0x4000201);
    // A missing file is also recorded as the last error, along with the place it came from, and
    // not only shown as a message.
    EXPECT_NE(LastErrorText().find(" occurred at: Form File Command OK"), std::string::npos);

    Make("table.crp");
    EXPECT_EQ(Ok("Open session file", "table"), FileDialogOutcome::Accepted);
    // An accepted name is left for the caller as a full path in FileDialogPath, with MsgResult 1.
    EXPECT_EQ(gs().FileDialogPath, Path("table.crp"));
    EXPECT_EQ(gs().MsgResult, 1);
}

TEST_F(FileDialogOk, SaveAsAsksBeforeOverwriting) {
    gs().GameFileName = "old";
    EXPECT_EQ(Ok("Save session file as", "new"), FileDialogOutcome::Accepted);
    // No file of that name exists, so there is no question, and the session takes the new path at
    // once.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gs().GameFileName, Path("new.crp"));

    // "&" marks an access key in captions and message texts, so the question shows it doubled as
    // "b&&w.crp". The path that is stored later keeps the single "&".
    Make("b&w.crp");
    gs().GameFileName = "old";
    Reply(7);
    EXPECT_EQ(Ok("Save session file as", "b&w"), FileDialogOutcome::Declined);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              Path("b&&w.crp") + "\ris already on file.\r\rDo you want to overwrite it?");
    EXPECT_EQ(shown[0].title, "Save Session File As");
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(shown[0].helpId, 105);
    // After No the session must keep its old name, since nothing was saved under the new one.
    EXPECT_EQ(gs().GameFileName, "old");

    Reply(6);
    EXPECT_EQ(Ok("Save session file as", "b&w"), FileDialogOutcome::Accepted);
    EXPECT_EQ(gs().GameFileName, Path("b&w.crp"));
}

TEST_F(FileDialogOk, AMissingFolderIsAPathError) {
    // The name is a full path, so the dialog's folder plays no part. For a save, the missing file
    // is normal, but the missing folder above it is an error.
    EXPECT_EQ(Ok("Save session file as", (folder / "nowhere" / "x").string()),
              FileDialogOutcome::Refused);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Path, file, or device error.\r\rCheck path and file name");
}

TEST_F(FileDialogOk, RollFileRowsRefuseTheOpenFileAndMissingFiles) {
    // open.rol is not created here, so a test for existence could not be what refuses the name;
    // the comparison with the open file's name does.
    gs().DiceRollFileName = Path("open.rol");
    // The open file itself is refused before any other check.
    EXPECT_EQ(Ok("Copy to dice roll file", "open", ".rol"), FileDialogOutcome::Refused);
    EXPECT_EQ(shown.back().title, "Copy to Dice Roll File");
    // The first 39 characters run up to the space after the closing quote, which shows that the
    // command's title was put into the message.
    EXPECT_EQ(shown.back().text.substr(0, 39), "Can't use the \"Copy to Dice Roll File\" ");
    // Pasting needs a file that is there.
    for (const char* op : {"Paste from ascii/text file", "Paste from dice roll file"}) {
        EXPECT_EQ(Ok(op, "x", ".rol"), FileDialogOutcome::Refused) << op;
    }
}

// Copying rolls onto the open dice roll file is refused whatever the letter case of the
// name chosen, for both kinds of copy; another name is written.
TEST_F(FileDialogOk, TheOpenRollFileIsRefusedInAnyLetterCase) {
    gs().DiceRollFileName = Make("Rolls.rol", "x");  // one roll: a 6 and a 3
    // On a file system that tells the letter cases apart: a copy would replace it.
    Make("ROLLS.ROL", "y");
    const struct {
        const char* op;
        const char* name;
        const char* title;
    } refused[] = {
        {"Copy to dice roll file", "Rolls.rol", "Copy to Dice Roll File"},
        {"Copy to dice roll file", "rolls.rol", "Copy to Dice Roll File"},
        {"Copy to dice roll file", "ROLLS.ROL", "Copy to Dice Roll File"},
        {"Copy dice rolls to text file", "Rolls.rol", "Copy Dice Rolls To Text File"},
        {"Copy dice rolls to text file", "ROLLS.ROL", "Copy Dice Rolls To Text File"},
    };
    for (const auto& c : refused) {
        shown.clear();
        EXPECT_EQ(Ok(c.op, c.name, ".rol"), FileDialogOutcome::Refused) << c.op << " " << c.name;
        EXPECT_EQ(shown.size(), 1u) << c.op << " " << c.name;
        // Without a message, shown[0] below would read past the end of an empty vector. The count
        // check has already reported the failure, so the loop goes on with the next row.
        if (shown.empty()) continue;
        EXPECT_EQ(shown[0].title, c.title) << c.op << " " << c.name;
        EXPECT_NE(shown[0].text.find("open and in use"), std::string::npos)
            << c.op << " " << c.name;
    }
    // The refusal has to come before a write: ROLLS.ROL still holds what the test put there.
    EXPECT_EQ(Read("ROLLS.ROL"), "y");
    // A name that only begins like the open file's is a different file, and the copy creates it.
    EXPECT_EQ(Ok("Copy to dice roll file", "Rolls2.rol", ".rol"), FileDialogOutcome::Accepted);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("Rolls2.rol")));
}

TEST_F(FileDialogOk, PasteFromTextPastesTheCheckedFile) {
    gs().DiceRollFileName = Make("open.rol", "");
    // Pasting starts at this roll number, so the first pair read from the text lands in record 1.
    gs().RollFileNextRoll = 1;
    Make("rolls.txt", "1 2\r\n3 4 5");
    EXPECT_EQ(Ok("Paste from ascii/text file", "rolls.txt", ".txt"), FileDialogOutcome::Accepted);
    // The face pairs of the text went into the open dice roll file, (1, 2) first.
    ASSERT_GT(DiceRollFileLength(), 0);
    EXPECT_EQ(ReadDiceRollRecord(1), DiceRollByte(1, 2));
    EXPECT_EQ(Ok("Paste from ascii/text file", "missing.txt", ".txt"), FileDialogOutcome::Refused);
}

// Goes through one seat's log in order: a refused open, a save as, a rename and an open. Each step
// uses the name or file left by the one before, so the order matters.
TEST_F(FileDialogOk, SessionsLogs) {
    gs().SessionsPlayer = 2;
    Make("game.crp", "not a log");
    EXPECT_EQ(Ok("Open sessions log", "game.crp", ".slg"), FileDialogOutcome::Refused);
    EXPECT_NE(shown.back().text.find("is not a true Kestrova Sessions Log."), std::string::npos);
    // A file that fails the content check must not become the seat's log.
    EXPECT_TRUE(gs().SessionsLogFileName(2).empty());

    // Save as while the seat's log does not exist yet: no error, the path is kept.
    gs().SessionsLogFileName(2) = Path("none.slg");
    EXPECT_EQ(Ok("Save sessions log as", "copy", ".slg"), FileDialogOutcome::Accepted);
    EXPECT_EQ(gs().SessionsLogFileName(2), Path("copy.slg"));

    // Rename moves the log.
    gs().SelectedPlayer = 2;
    // The save as stored only the name, as there was no log to copy. The file has to be created
    // here for the rename to have something to move.
    Make("copy.slg", "Data Format 5.0");
    EXPECT_EQ(Ok("Rename sessions log", "moved", ".slg"), FileDialogOutcome::Accepted);
    EXPECT_FALSE(std::filesystem::exists(Path("copy.slg")));
    EXPECT_TRUE(std::filesystem::exists(Path("moved.slg")));
    // The moved file still opens, because its content starts with the text expected of a log,
    // unlike game.crp above.
    EXPECT_EQ(Ok("Open sessions log", "moved", ".slg"), FileDialogOutcome::Accepted);
}

// Save as copies the seat's log and keeps the old one; a file that stood under the new
// name goes after the overwrite question, also when the seat has no log yet.
TEST_F(FileDialogOk, SaveSessionsLogAsCopiesTheLogOverAnOldFile) {
    GameState& g = gs();
    g.SessionsPlayer = 4;
    g.SessionsLogFileName(4) = Make("ann.slg", "Data Format 5.0 the log");
    Make("kept.slg", "an older file");
    Reply(6);  // overwrite
    EXPECT_EQ(Ok("Save sessions log as", "kept", ".slg"), FileDialogOutcome::Accepted);
    // Both files hold the log afterwards: it was copied, not moved, and the seat now points to the
    // copy.
    EXPECT_EQ(Read("ann.slg"), "Data Format 5.0 the log");
    EXPECT_EQ(Read("kept.slg"), "Data Format 5.0 the log");
    EXPECT_EQ(g.SessionsLogFileName(4), Path("kept.slg"));

    g.SessionsLogFileName(4) = Path("not yet.slg");
    Make("stale.slg", "an older file");
    Reply(6);
    EXPECT_EQ(Ok("Save sessions log as", "stale", ".slg"), FileDialogOutcome::Accepted);
    // With no log to copy, the old file is removed rather than left under the name the seat now
    // uses. Otherwise its content would pass for this seat's log.
    EXPECT_FALSE(std::filesystem::exists(Path("stale.slg")));
    EXPECT_EQ(g.SessionsLogFileName(4), Path("stale.slg"));
}

// The rows that write an auto-bet or probability file ask before replacing one, under
// their own titles; No leaves the dialog open and the file as it was.
TEST_F(FileDialogOk, TheOverwriteQuestionOfEachScriptAndProbabilityRow) {
    const struct {
        const char* op;
        const char* ext;
        const char* title;
    } rows[] = {
        {"Save auto-bet file as", ".bet", "Save Auto-Bet File As"},
        {"Copy auto-bets to file", ".bet", "Copy To Auto-Bet File"},
        {"Copy to auto-bet file", ".bet", "Copy To Auto-Bet File"},
        {"Save probability file as", ".prb", "Save Probability File As"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.op);
        // Three rows share ".bet" and so the same file; it is written anew for each row, which
        // keeps the rows independent.
        Make(std::string("there") + row.ext, "kept");
        shown.clear();
        // The answer is given again for every row, just before the call that asks the question.
        Reply(7);
        EXPECT_EQ(Ok(row.op, "there", row.ext), FileDialogOutcome::Declined);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, Path(std::string("there") + row.ext) +
                                     "\ris already on file.\r\rDo you want to overwrite it?");
        EXPECT_EQ(shown[0].title, row.title);
        // These rows share one help topic, which differs from the 105 of the session file
        // question.
        EXPECT_EQ(shown[0].helpId, 600);
        EXPECT_EQ(shown[0].options, 0x2406);
        EXPECT_EQ(Read(std::string("there") + row.ext), "kept");
    }
}

// A pipe or a folder is never taken for a file: every operation refuses it at once
// (a pipe without a writer never blocks the dialog), with the message for a path,
// file or device error, and nothing is done with it.
TEST_F(FileDialogOk, APipeOrAFolderIsRefusedAtOnceByEveryOperation) {
    // Opening a pipe for reading waits until someone opens it for writing, so an operation that
    // simply opened it would hang the test. If the pipe can't be made, the test stops, because the
    // operations would then meet a missing file instead.
    ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.txt"));
    // Gives the operations on rolls, sessions and events the open files and the seat they work
    // with, so that a refusal comes from the chosen path and not from missing state.
    gs().DiceRollFileName = Make("open.rol", "x");  // nothing may reach it
    gs().SessionsPlayer = gs().SelectedPlayer = 1;
    gs().EventsLogFileName = Make("Events Log.txt", "log\r\n");
    for (const char* op : {"Open session file",
                           "Open auto-bet file",
                           "Paste from auto-bet file",
                           "Select auto-bet file for hot-key",
                           "Save session file as",
                           "Open pop-up roll file",
                           "Save auto-bet file as",
                           "Copy auto-bets to file",
                           "Copy to auto-bet file",
                           "Open sessions log",
                           "Save sessions log as",
                           "Rename sessions log",
                           "Open events log",
                           "Save events log as",
                           "Open probability file",
                           "Save probability file as",
                           "New/open dice roll file",
                           "Copy to dice roll file",
                           "Copy dice rolls to text file",
                           "Paste from dice roll file",
                           "Paste from ascii/text file"}) {
        for (const char* name : {"pipe.txt", "folder.txt"}) {
            SCOPED_TRACE(std::string(op) + " " + name);
            shown.clear();
            // The name is passed as a full path with its own extension, so neither the folder nor
            // the default extension changes it.
            EXPECT_EQ(Ok(op, Path(name), ".txt"), FileDialogOutcome::Refused);
            // Exactly one message, the path error, also means that the save and copy rows did not
            // ask the overwrite question first.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "Path, file, or device error.\r\rCheck path and file name");
            EXPECT_EQ(LastErrorText(),
                      "Path/File access error, Error #75\r occurred at: Form File Command OK");
        }
    }
    // After 21 operations on two names each, the state set up before the loop has to be untouched:
    // the rolls, both file names and the seat's empty log name.
    UpdateDiceRollFile();
    EXPECT_EQ(Read("open.rol"), "x");
    EXPECT_EQ(gs().DiceRollFileName, Path("open.rol"));
    EXPECT_EQ(gs().EventsLogFileName, Path("Events Log.txt"));
    EXPECT_TRUE(gs().SessionsLogFileName(1).empty());
}

TEST_F(FileDialogOk, SaveEventsLogAsMovesTheLog) {
    int closes = 0;
    // Counts the requests to close the log. The file is in use by the events log, so moving it has
    // to go through this hook, and only once.
    hooks().CloseEventsLog = [&] { ++closes; };
    gs().EventsLogFileName = Make("Events Log.txt", "log");
    EXPECT_EQ(Ok("Save events log as", "kept", ".txt"), FileDialogOutcome::Accepted);
    EXPECT_EQ(closes, 1);
    // A move, unlike the save as of a sessions log: the old file is gone, and the state follows
    // the log to its new path.
    EXPECT_FALSE(std::filesystem::exists(Path("Events Log.txt")));
    EXPECT_TRUE(std::filesystem::exists(Path("kept.txt")));
    EXPECT_EQ(gs().EventsLogFileName, Path("kept.txt"));
}

TEST_F(FileDialogOk, AnUnknownOperationTakesThePathAsBuilt) {
    // The file does not exist, and still no error comes: an operation that is not in the list gets
    // no checks on the file, just the built path.
    EXPECT_EQ(Ok("Something else", "anything"), FileDialogOutcome::Accepted);
    EXPECT_EQ(gs().FileDialogPath, Path("anything.crp"));
    EXPECT_EQ(gs().MsgResult, 1);
}

TEST_F(FileDialogOk, DeleteKeyLetsGoOfTheFileInUse) {
    // The kind decides which file name in the state is compared with the deleted file. For a
    // sessions log, the seat comes from SessionsPlayer.
    gs().FileDialogKind = "Sessions log file";
    gs().SessionsPlayer = 1;
    // The default log name is made from the player's name, so this one tries to step out of the
    // folder with "/../".
    gs().PlayerNames(1) = "Ann/../X";
    gs().SessionsLogFileName(1) = Make("ann.slg");
    Reply(7);
    // No at the question returns false and leaves the file alone.
    EXPECT_FALSE(FileDialogDeleteFile(folder.string(), "ann.slg"));
    EXPECT_EQ(shown.back().text, "Are you sure you want to delete:\rann.slg");
    EXPECT_EQ(shown.back().title, "Delete File");
    EXPECT_TRUE(std::filesystem::exists(Path("ann.slg")));
    Reply(6);
    EXPECT_TRUE(FileDialogDeleteFile(folder.string(), "ann.slg"));
    EXPECT_FALSE(std::filesystem::exists(Path("ann.slg")));
    // The new name is the safe one, inside the program folder.
    EXPECT_EQ(gs().SessionsLogFileName(1).rfind(gs().ProgramFolder, 0), 0u);
    EXPECT_EQ(gs().SessionsLogFileName(1).find("/..", gs().ProgramFolder.size()),
              std::string::npos);

    gs().FileDialogKind = "Roll file";
    gs().DiceRollFileName = Make("dice.rol");
    Reply(6);
    EXPECT_TRUE(FileDialogDeleteFile(folder.string(), "dice.rol"));
    EXPECT_FALSE(std::filesystem::exists(Path("dice.rol")));
    // An open roll file that is deleted leaves no file name behind, while a sessions log gets a
    // new default name.
    EXPECT_TRUE(gs().DiceRollFileName.empty());
}

// Each of the six kinds remembers its own folder; any other kind none.
TEST_F(FileDialogOk, EachKindHasItsOwnRememberedFolder) {
    GameState& g = gs();
    // The table holds the addresses of the state's own strings. RememberedFolder must return a
    // pointer to the same string, so that a caller can both read the folder and store a new one.
    const std::pair<const char*, std::string*> kinds[] = {
        {"Session file", &g.GameFileFolder},        {"Auto-bet file", &g.AutoBetFileFolder},
        {"Roll file", &g.RollFileFolder},           {"Prob file", &g.ProbFileFolder},
        {"Sessions log file", &g.SessionsLogFolder}, {"Events log file", &g.EventsLogFolder},
    };
    for (const auto& [kind, folder] : kinds) EXPECT_EQ(RememberedFolder(kind), folder) << kind;
    // Kinds are compared exactly: "session file" with a small "s" gives null, as an empty or
    // unknown kind does. A caller has to check for null before using the pointer.
    for (const char* other : {"", "session file", "Hot-key file"})
        EXPECT_EQ(RememberedFolder(other), nullptr) << other;
}

// Deleting the file in use of the dialog's kind lets go of it: the probability table
// becomes untitled and changed, the editor's script loses its file and counts as changed,
// the sessions log takes the player's default name as a new file.
TEST_F(FileDialogOk, DeletingTheFileInUseOfEachKind) {
    GameState& g = gs();
    int scriptCaptions = 0;
    std::vector<bool> logUpdates;
    // Both seams hold references to locals of this test, so they have to be cleared before it
    // ends. The checks below are all EXPECT ones, which go on after a failure and so still reach
    // that last line.
    fileDialogSeams().AutoBetFileDeleted = [&scriptCaptions] { ++scriptCaptions; };
    fileDialogSeams().UpdateSessionsLog = [&logUpdates](bool newFile) {
        logUpdates.push_back(newFile);
    };

    g.FileDialogKind = "Prob file";
    g.ProbFileName = Make("loaded.prb");
    // Starts as unchanged, so the -1 below can come only from the deletion. The script's flag is
    // set up the same way.
    g.ProbChanged = 0;
    Reply(6);
    EXPECT_TRUE(FileDialogDeleteFile(folder.string(), "loaded.prb"));
    EXPECT_EQ(g.ProbFileName, "");
    EXPECT_EQ(g.ProbChanged, -1);

    g.FileDialogKind = "Auto-bet file";
    // The script belongs to the seat being edited, so that seat's name and flag change, and the
    // seam is called once to refresh the caption.
    g.AutoBetEditPlayer = 2;
    g.AutoBetFileName(2) = Make("mine.bet");
    g.AutoBetModified(2) = 0;
    Reply(6);
    EXPECT_TRUE(FileDialogDeleteFile(folder.string(), "mine.bet"));
    EXPECT_EQ(g.AutoBetFileName(2), "");
    EXPECT_EQ(g.AutoBetModified(2), -1);
    EXPECT_EQ(scriptCaptions, 1);

    g.FileDialogKind = "Sessions log file";
    g.SessionsPlayer = 3;
    g.PlayerNames(3) = "cy";
    g.SessionsLogFileName(3) = Make("old.slg");
    Reply(6);
    EXPECT_TRUE(FileDialogDeleteFile(folder.string(), "old.slg"));
    // The name is joined directly to the program folder, which therefore has to end with its
    // separator.
    EXPECT_EQ(g.SessionsLogFileName(3), g.ProgramFolder + "cy.slg");
    // One call, with true for a new file.
    EXPECT_EQ(logUpdates, std::vector<bool>{true});

    fileDialogSeams() = FileDialogSeams{};
}

TEST(FileDialogTexts, EveryLanguageHasEveryMessage) {
    for (LanguageId l = 0; l < kLanguageCount; ++l) {
        for (int n = 1; n <= 8; ++n) EXPECT_FALSE(FileDialogText(l, n, "X").empty()) << l << n;
        // 3 and 4: a sentence, two line breaks and an advice, the same advice in both
        // but in English, where 4 lacks the final period.
        const std::string three = FileDialogText(l, 3), four = FileDialogText(l, 4);
        // Must stop the test: if the breaks were missing, find would give npos, and npos + 2 wraps
        // round to 1, so the comparison below would use the wrong text without any error.
        ASSERT_NE(three.find("\r\r"), std::string::npos) << l;
        ASSERT_NE(four.find("\r\r"), std::string::npos) << l;
        const std::string advice3 = three.substr(three.find("\r\r") + 2);
        const std::string advice4 = four.substr(four.find("\r\r") + 2);
        EXPECT_EQ(advice4, l == kEnglish ? advice3.substr(0, advice3.size() - 1) : advice3) << l;
    }
    // An unknown message number or language gives an empty text; there is no fallback to English
    // here, unlike the captions.
    for (int n : {0, 9, -1}) EXPECT_TRUE(FileDialogText(kEnglish, n).empty()) << n;
    for (LanguageId l : {-1, 6}) EXPECT_TRUE(FileDialogText(l, 1).empty()) << l;
}

// The texts given for the dialog, by language and number; message 8 names the command
// "Q" taken from MsgTitle.
TEST(FileDialogTexts, GivenTextsAreExact) {
    // The whole text is compared, so line breaks and final punctuation count. Message 5 begins in
    // small letters because the question puts the path and a line break in front of it.
    const struct {
        LanguageId language;
        int number;
        const char* text;
    } cases[] = {
        {0, 1, "Please enter a file name."},
        {0, 2, "Missing Filename"},
        {0, 3, "File not found.\r\rCheck path and file name."},
        {0, 4, "Path, file, or device error.\r\rCheck path and file name"},
        {0, 5, "is already on file.\r\rDo you want to overwrite it?"},
        {0, 6,
         "is either from an earlier version, has been corrupted, or is not a true Kestrova "
         "dice roll file."},
        {0, 7, "Copy to Dice Roll File"},
        {0, 8,
         "Can't use the \"Q\" command to copy rolls to a file that's open and in use.\r\r"
         "Please select another file name or use the \"Copy\" and \"Paste\" commands to "
         "modify the open file."},
        {4, 5, "zaten dosyada.\r\rÜzerine yazmak ister misin?"},
        {1, 7, "Copiar en Archivo de Rollo de Dados"},
        {2, 7, "In Würfelrollendatei kopieren"},
        {3, 7, "Copier Dans un Fichier de Dés"},
        {4, 7, "Zar Rulo Dosyasina Kopyala"},
        {5, 7, "Copia nel File dei Dadi"},
        {1, 8,
         "No se puede usar el comando Q para copiar rollos en un archivo que está abierto y "
         "en uso\r\r"},
        {2, 8,
         "Der befehl Q kann nicht zum kopieren von Rollen in eine geöffnete und verwendete "
         "datei verwendet werden.\r\r"},
        {3, 8,
         "Impossible d'utiliser la commande Q pour copier des rouleaux dans un fichier "
         "ouvert et en cours d'utilisation.\r\r"},
        {4, 8,
         "Rulolari açik ve kullanimda olan bir dosyaya kopyalamak için Q komutunu "
         "kullanamazsiniz.\r\r"},
        {5, 8,
         "Non è possibile utilizzare il comando Q per copiare i roll in un file aperto e in "
         "uso.\r\rSeleziona un altro nome di file o utilizza i comandi \"Copia\" e "
         "\"Incolla\" per modificare il file aperto."},
    };
    for (const auto& c : cases) {
        // Q is passed to every message, though only number 8 has a place for it; the other texts
        // must come out unchanged.
        EXPECT_EQ(FileDialogText(c.language, c.number, "Q"), c.text)
            << "language " << c.language << ", message " << c.number;
    }
    // The advice that 3 and 4 share in Spanish and German.
    EXPECT_EQ(FileDialogText(1, 3).substr(FileDialogText(1, 3).find("\r\r") + 2),
              "Verifique la ruta y el nombre del archivo.");
    EXPECT_EQ(FileDialogText(2, 4).substr(FileDialogText(2, 4).find("\r\r") + 2),
              "Überprüfen sie den pfad und den dateinamen.");
}

// The captions of the labels and buttons in every language; English for another value.
TEST(FileDialogTexts, CaptionsInEveryLanguage) {
    // The rows fill FileDialogCaptions by position, so the order of its fields matters: with two
    // swapped, the texts would be checked against the wrong labels. Language 9 is the row for an
    // unknown value.
    const struct {
        LanguageId language;
        FileDialogCaptions captions;  // folder, drive, file name, file type, OK, Help, Cancel
    } cases[] = {
        {0, {"&Folder", "&Drive", "File &name", "List files of &type", "&OK", "&Help", "&Cancel"}},
        {1,
         {"&Carpeta", "&Disco", "&Nombre de archivo", "Lista de archivos de &tipo", "&OK", "&Ayuda",
          "Canc&elar"}},
        {2,
         {"&Ordner", "&Laufwerk", "&Dateiname", "Listen Dateien vom &Typ", "&OK", "&Hilfe",
          "&Abbrechen"}},
        {3,
         {"&Dossier", "D&isque", "&Nom du fichier", "Liste des fichiers de &type", "&OK", "&Aide",
          "A&nnuler"}},
        {4,
         {"&Klasör", "&Disk", "Dosya &adi", "Dosya türü &listesi", "&Tamam", "&Yardim", "&Iptal"}},
        {5,
         {"&Cartella", "&Disco", "&Nome del file", "&Elenca i file di tipo", "&OK", "&Aiuto",
          "Ann&ulla"}},
        {9, {"&Folder", "&Drive", "File &name", "List files of &type", "&OK", "&Help", "&Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const FileDialogCaptions actual = FileDialogCaptionsFor(c.language);
        EXPECT_EQ(actual.folder, c.captions.folder);
        EXPECT_EQ(actual.drive, c.captions.drive);
        EXPECT_EQ(actual.fileName, c.captions.fileName);
        EXPECT_EQ(actual.fileType, c.captions.fileType);
        EXPECT_EQ(actual.ok, c.captions.ok);
        EXPECT_EQ(actual.help, c.captions.help);
        EXPECT_EQ(actual.cancel, c.captions.cancel);
    }
}

// Adds nothing to the shared fixture; it gives the test its own suite name. The helpers of the
// class above are not available here, so the file is written by hand and the function is called
// directly.
class RollFileRows : public test::FreshGame {};

TEST_F(RollFileRows, ABadRollFileKeepsTheOpenDiceRollFile) {
    std::ofstream(Path("bad.rol")) << "not rolls";  // 'n' has bit 1 set: no roll
    // The name alone is set, as the check is that a failed open does not replace it.
    gs().DiceRollFileName = Path("old.rol");
    EXPECT_EQ(kv::FileDialogOk("New/open dice roll file", "bad", folder.string(), ".rol"),
              FileDialogOutcome::Refused);
    EXPECT_EQ(gs().DiceRollFileName, Path("old.rol"));
    // The message is the full path, a line break and then text 6, which has no subject of its own
    // and reads on from the path.
    EXPECT_EQ(shown.back().text, Path("bad.rol") + "\r" + FileDialogText(0, 6));
    EXPECT_EQ(shown.back().title, "Unable to Open File");
}

}  // namespace
}  // namespace kv
