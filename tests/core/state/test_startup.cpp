/*
 * Runs the whole start-up against a temporary folder and checks the state, messages and sounds it
 * leaves behind. A test first prepares what StartUp reads: files in the folder, the command line
 * in env, hooks or libraries marked missing. StartUp then fills the game state behind gs(), lists
 * the sound files, chooses a random generator and opens the game of the command line or else
 * default.crp. Messages gather in shown, and answers to questions must be queued with Reply before
 * the call. Tests that save a game reset the state before StartUp, so that what they find
 * afterwards was read from the file.
 */
#include <fstream>

#include "game/game_file.h"
#include "ports/recording_ports.h"
#include "roll/random_generators.h"
#include "state/startup.h"
#include "state_fixture.h"

namespace kv {
namespace {

class StartupTest : public test::FreshGame {
public:
    void SetUp() override {
        test::FreshGame::SetUp();
        // Start-up has to fill the state itself, so nothing the base fixture set may remain.
        ResetGameState();
        env.programFolder = folder.string();
    }
    void TearDown() override {
        // The generators are shared by the whole program, so a library left marked missing would
        // change the tests that run later.
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, false);
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::Second, false);
        test::FreshGame::TearDown();
    }
    void Touch(const std::string& name) { std::ofstream(Path(name)) << "x"; }
    // Saves a game with the given buy-in at seat 1 as default.crp.
    void SaveDefaultGame() {
        SetDefaults();
        gs().ProgramFolder = folder.string() + "/";
        gs().PlayerNames(1) = "Ann";
        gs().PlayerCount = 1;
        gs().SessionsLogFileName(1) = Path("ann.slg");
        std::string path = Path("default.crp");
        SaveGame(path);
        // Clears the name from memory: a later test that finds Ann at seat 1 knows that the file
        // was opened.
        ResetGameState();
    }

    StartupEnvironment env;
};

TEST_F(StartupTest, FoldersAndDefaults) {
    env.programFolder = "/Some/Mixed/Case";
    ASSERT_TRUE(StartUp(env));
    const GameState& g = gs();
    EXPECT_EQ(g.ProgramFolder, "/Some/Mixed/Case/") << "case kept, one slash appended";
    EXPECT_EQ(g.ProbFileFolder, "/Some/Mixed/Case/");
    EXPECT_EQ(g.HelpFileName, "/Some/Mixed/Case/kestrova.chm");
    EXPECT_EQ(g.EventsLogFileName, "/Some/Mixed/Case/Events Log.txt");
    EXPECT_EQ(g.TableFontName, "Arial");
    EXPECT_EQ(g.RngType, 1) << "both generator libraries are built in";
    EXPECT_EQ(g.MissingDllFlags, 0);
    EXPECT_EQ(g.NotifyFlags, 15);
    EXPECT_EQ(g.BetNames(43), "Pass Line");
    EXPECT_EQ(g.StatusBoxLayout, 95);
    EXPECT_NE(g.LcgSeed, 0) << "generator 3 was seeded";
    // A folder that already ends in a slash must not get a second one, since file names are simply
    // appended to it.
    env.programFolder = "/already/";
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().ProgramFolder, "/already/");
}

TEST_F(StartupTest, SoundLists) {
    for (const char* name : {"Mary01.stk", "Mary02.stk", "Tom01.stk", "one.win", "a.chp", "b.chp",
                             "c.chp", "loud.dce", "SOFT.DCE"})
        Touch(name);
    ASSERT_TRUE(StartUp(env));
    const GameState& g = gs();
    ASSERT_EQ(g.StickPersonVoices.size(), 3u);
    // Element 0 holds the number of voices as text and the names follow from 1, so
    // StickPersonVoice can index the list directly. Mary01 and Mary02 make one voice, hence 2 and
    // not 3.
    EXPECT_EQ(g.StickPersonVoices[0], "2");
    EXPECT_EQ(g.StickPersonVoices[1], "Mary");
    EXPECT_EQ(g.StickPersonVoices[2], "Tom");
    EXPECT_EQ(g.StickPersonVoice, 1);
    EXPECT_EQ(g.StickCallFiles(1), g.ProgramFolder + "Mary01.stk");
    // Clip paths are composed from the voice name and a two-digit number without looking on the
    // disk: Mary18.stk was never created here.
    EXPECT_EQ(g.StickCallFiles(18), g.ProgramFolder + "Mary18.stk");
    for (int clip : {0, 19, 20}) EXPECT_EQ(g.StickCallFiles(clip), "") << "only clips 1 to 18";
    EXPECT_EQ(g.WinSound, 1);
    // This is not a plain count of the files: three .chp files give 1, while the four after d.chp
    // is added give 4.
    EXPECT_EQ(g.CheckSound, 1);
    EXPECT_EQ(g.DiceSound, 2) << "SOFT.DCE counts as soft.dce";
    Touch("two.win");
    Touch("d.chp");
    std::filesystem::remove(Path("SOFT.DCE"));
    // Reads the folder again without a new start-up, so files added or removed while the program
    // runs are noticed.
    ListSoundFiles();
    EXPECT_EQ(g.WinSound, 2);
    EXPECT_EQ(g.CheckSound, 4);
    EXPECT_EQ(g.DiceSound, 1);
}

// A voice is a file's name less its last six characters ("01.stk"): "01.stk" itself
// names the voice without a name; a name shorter than that names none.
TEST_F(StartupTest, VoiceNamesAreTheFileNamesLessTheirClipNumbers) {
    for (const char* name : {"01.stk", "02.stk", "a.stk", ".stk", "Tom01.stk"}) Touch(name);
    ASSERT_TRUE(StartUp(env));
    const GameState& g = gs();
    // The nameless voice counts like any other and keeps its place in the list, while a.stk and
    // .stk add nothing.
    EXPECT_EQ(g.StickPersonVoices, (std::vector<std::string>{"2", "", "Tom"}));
    EXPECT_EQ(g.StickPersonVoice, 1);
    EXPECT_EQ(g.StickCallFiles(1), g.ProgramFolder + "01.stk");
    EXPECT_EQ(g.StickCallFiles(17), g.ProgramFolder + "17.stk");
}

// The screen's twips per pixel, across and down, as the platform measures them.
TEST_F(StartupTest, ScreenMetricsComeFromThePlatform) {
    env.twipsPerPixelX = 12;
    env.twipsPerPixelY = 18;
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().TwipsPerPixelX, 12);
    EXPECT_EQ(gs().TwipsPerPixelY, 18);
}

TEST_F(StartupTest, NoSoundsAtAll) {
    ASSERT_TRUE(StartUp(env));
    const GameState& g = gs();
    // Even an empty list keeps its count element, so element 0 can be read without a check for
    // size.
    EXPECT_EQ(g.StickPersonVoices, std::vector<std::string>{"0"});
    EXPECT_EQ(g.StickPersonVoice, 0);
    EXPECT_EQ(g.StickCallFiles(1), "");
    EXPECT_EQ(g.DiceSound, 0);
}

TEST_F(StartupTest, MissingLibrariesAreReported) {
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, true);
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::Second, true);
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().MissingDllFlags, 3);
    EXPECT_EQ(gs().RngType, 5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Missing Support File");
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_NE(
        shown[0].text.find("#1, #6, and #8.\r\rUnable to locate a support file called COKUS.DLL"),
        std::string::npos);
}

TEST_F(StartupTest, QuotedCommandLineOpensTheGame) {
    SaveDefaultGame();
    // The rename leaves no default.crp to fall back on, so Ann can only come from the file named
    // on the command line. The blank in the name shows that the quotes hold it together.
    std::filesystem::rename(Path("default.crp"), Path("my game.crp"));
    env.commandLine = "  \"" + Path("my game.crp") + "\"  ";
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().PlayerNames(1), "Ann");
    EXPECT_EQ(gs().GameFileName, Path("my game.crp"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(StartupTest, TheExitSavesTheDefaultGameInTheProgramFolder) {
    SaveDefaultGame();
    std::filesystem::rename(Path("default.crp"), Path("mine.crp"));
    env.commandLine = Path("mine.crp");
    ASSERT_TRUE(StartUp(env));
    gs().PlayerNames(1) = "Changed";
    EXPECT_TRUE(SaveGameAtExit());
    // The default game was renamed away before the start-up, so this file can only come from the
    // exit. The exit saves under the default name and not back into mine.crp.
    ASSERT_TRUE(std::filesystem::exists(Path("default.crp")));
    EXPECT_EQ(gs().GameFileName, "");
    ResetGameState();
    SetDefaults();
    gs().ProgramFolder = folder.string() + "/";
    ASSERT_TRUE(OpenGame(Path("default.crp")));
    EXPECT_EQ(gs().PlayerNames(1), "Changed");
    // With a folder that does not exist the save fails; the exit reports this by its result and
    // the error text and lets no exception out.
    gs().ProgramFolder = Path("missing") + "/";
    EXPECT_FALSE(SaveGameAtExit());
    EXPECT_NE(LastErrorText().find("occurred at: Crap Table Unload"), std::string::npos);
}

TEST_F(StartupTest, UnrecognisedCommandLineFallsBackToTheDefaultGame) {
    SaveDefaultGame();
    env.commandLine = Path("GAME.CRP");
    ASSERT_TRUE(StartUp(env));
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Path("GAME.CRP") +
                                 "\r\rThis is not a recognized Kestrova game file.\r"
                                 "The last default game file will be opened instead.");
    EXPECT_EQ(shown[0].title, "Unable to Open File");
    EXPECT_EQ(shown[0].options, 513);
    EXPECT_EQ(gs().PlayerNames(1), "Ann");
    EXPECT_EQ(gs().GameChanged, 0);
}

TEST_F(StartupTest, NoGameAtAllSpreadsTheMainWindow) {
    Touch("notes.txt");
    env.commandLine = Path("notes.txt");
    int spread = 0;
    hooks().SpreadMainWindow = [&] { ++spread; };
    ASSERT_TRUE(StartUp(env));
    ASSERT_EQ(shown.size(), 1u);
    // With no default.crp in the folder the message leaves out the sentence about opening the last
    // default game, and the window is spread instead.
    EXPECT_EQ(shown[0].text,
              Path("notes.txt") + "\r\rThis is not a recognized Kestrova game file.");
    EXPECT_EQ(spread, 1);
}

TEST_F(StartupTest, BankrollLimitStopsTheFirstSeatBeyondIt) {
    SetDefaults();
    gs().ProgramFolder = folder.string() + "/";
    for (int seat : {2, 4, 6}) {
        gs().PlayerNames(seat) = "P" + std::to_string(seat);
        gs().PlayerCount += 1;
    }
    // The limit is 9999999 and only a bankroll above it counts: seat 2 is far below zero and
    // passes, seat 4 is over by a single raw unit, and seat 6 is over as well but comes later, so
    // seat 4 alone is reported.
    gs().Bankroll(2) = Money::FromWhole(-9999999);
    gs().Bankroll(4) = Money::FromWhole(9999999) + Money::FromRaw(1);
    gs().Bankroll(6) = Money::FromWhole(20000000);
    std::string path = Path("default.crp");
    SaveGame(path);
    ResetGameState();
    shown.clear();
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().StoppedByPlayer, 4);
    int told = 0;
    for (const test::ShownMessage& m : shown) {
        if (m.text.find("bankroll limit") == std::string::npos) continue;
        ++told;
        // A search from the end that may start no later than position 0 finds the text only at the
        // very beginning, so this checks how the message opens.
        EXPECT_EQ(m.text.rfind("Congratulations!\r\rP4 broke the max bankroll limit of $", 0), 0u)
            << m.text;
    }
    EXPECT_EQ(told, 1);
}

TEST_F(StartupTest, AnErrorAsksWhetherToGoOn) {
    int shownAbout = 0;
    // Raises an error in the middle of the start-up, while the About box comes later. Its counter
    // thus tells whether the start-up went on after the answer: 6 is Yes and 7 is No.
    hooks().ShowMainWindow = [] { Raise(ErrorNumber::Overflow); };
    hooks().ShowAboutBox = [&] { ++shownAbout; };
    Reply(6);
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(shownAbout, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Notice");
    EXPECT_EQ(shown[0].options, 518);
    EXPECT_EQ(shown[0].text,
              "The following error occurred while initilizing Kestrova.\r\r"
              "Overflow, Error #6 occurred at: Sub Main\r\r"
              "Would you like to continue initialization?\r");
    // The hooks are still in place, so the second start-up meets the same error; only the answer
    // differs.
    Reply(7);
    EXPECT_FALSE(StartUp(env));
    EXPECT_EQ(shownAbout, 1) << "No ends the start-up at once";
    EXPECT_FALSE(std::filesystem::exists(Path("default.crp")));
}

// Each library missing alone, and both: the flags, the generator left in use (the last
// of 3, 4, 5, 2 and 1 that could be chosen) and the message, whose paragraphs stand two
// line breaks apart with none before the first.
TEST_F(StartupTest, EachMissingLibraryHasItsParagraphAndItsGenerator) {
    const std::string first =
        "Unable to locate a support file called MT19937AR.DLL\r"
        "This file is needed to operate random number generators #1, #6, and #8.";
    const std::string second =
        "Unable to locate a support file called COKUS.DLL\r"
        "This file is needed to operate random number generators #2 and #7.";
    const std::string closing =
        "\r\rThis problem usually happens when a user drags Kestrova' main game file out of its "
        "installed location and drops it on the desktop to create a shortcut.\r\r";
    struct Case {
        bool firstMissing, secondMissing;
        int flags, rngType;
        std::string opening;
    };
    // The flags add 1 for the first library and 2 for the second. Generators are tried in the
    // order 3, 4, 5, 2, 1 and the last success stays: without the first library 1 fails and 2
    // remains, without the second 1 still succeeds, and without both 5 is left.
    const Case cases[] = {
        {true, false, 1, 2, first + closing},
        {false, true, 2, 1, second + closing},
        {true, true, 3, 5, first + "\r\r" + second + closing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ResetGameState();
        shown.clear();
        // Both marks are set in every case, so none is carried over from the case before.
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, c.firstMissing);
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::Second, c.secondMissing);
        ASSERT_TRUE(StartUp(env));
        EXPECT_EQ(gs().MissingDllFlags, c.flags);
        EXPECT_EQ(gs().RngType, c.rngType);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.substr(0, c.opening.size()), c.opening);
    }
}

// Blanks inside the quotes go too; the message of a name it cannot open shows the
// command line as it came, blanks and quotes included.
TEST_F(StartupTest, TheCommandLineIsTrimmedInsideItsQuotesButShownAsItCame) {
    SaveDefaultGame();
    std::filesystem::rename(Path("default.crp"), Path("blank.crp"));
    env.commandLine = "\"  " + Path("blank.crp") + "  \"";
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().GameFileName, Path("blank.crp"));
    EXPECT_TRUE(shown.empty());

    ResetGameState();
    Touch("notes.txt");
    // No default.crp is left after the rename, so the message ends without the sentence about the
    // default game.
    env.commandLine = "  \"" + Path("notes.txt") + "\" ";
    ASSERT_TRUE(StartUp(env));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "  \"" + Path("notes.txt") +
                                 "\" \r\rThis is not a recognized Kestrova game file.");
}

// Showing the table window draws and sizes it, which marks the game changed; the start-up
// counts the game unchanged after it.
TEST_F(StartupTest, ShowingTheTableLeavesTheGameUnchanged) {
    // Stands in for the drawing: if the start-up cleared the mark before showing the window, the
    // -1 would still be there at the end.
    hooks().ShowMainWindow = [] { gs().GameChanged = -1; };
    ASSERT_TRUE(StartUp(env));
    EXPECT_EQ(gs().GameChanged, 0);
}

// The stick person calls a shooter coming out at the end of the start-up, and says
// nothing while a point is on.
TEST_F(StartupTest, TheComingOutCallOnlyWithoutAPoint) {
    Touch("Mary01.stk");
    for (int point : {0, 6}) {
        SCOPED_TRACE(point);
        ResetGameState();
        SetDefaults();
        gs().ProgramFolder = folder.string() + "/";
        gs().StickPersonVoices = {"1", "Mary"};
        gs().StickPersonVoice = 1;
        gs().PlayerNames(1) = "Ann";
        gs().PlayerCount = 1;
        gs().Shooter = 1;
        gs().Point = point;
        gs().RollEventCounts(0, 0) = 5;  // not a new hand
        std::string path = Path("default.crp");
        // Each pass overwrites default.crp, so the start-up below opens the game with the point of
        // this pass.
        SaveGame(path);
        ResetGameState();
        auto sound = std::make_unique<RecordingSoundPort>();
        // The reference is taken before the pointer is moved away, as the port then belongs to
        // ports(). It must not be used after SetSound(nullptr) below, which is why the paths are
        // copied into played first.
        RecordingSoundPort& heard = *sound;
        ports().SetSound(std::move(sound));
        ASSERT_TRUE(StartUp(env));
        std::vector<std::string> played;
        for (const auto& e : heard.Events())
            if (e.kind == RecordingSoundPort::Event::Kind::Sync) played.push_back(e.path);
        ports().SetSound(nullptr);
        // Clip 17 is the coming-out call. Only Mary01.stk exists, but the recording port notes the
        // path it was given, so the missing file does not matter.
        EXPECT_EQ(played, point == 0 ? std::vector<std::string>{Path("Mary17.stk")}
                                     : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kv
