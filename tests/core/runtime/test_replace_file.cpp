// Every whole-file write of the program goes through one replace routine: a temporary
// with a name of its own beside the target, created without following links, put in
// place by a rename, and removed on any failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "autobet/hot_key_file.h"
#include "autobet/script_store.h"
#include "file_size_cap.h"
#include "game/game_file.h"
#include "rollfiles/roll_block_moves.h"
#include "runtime/log_files.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "state/probability_file.h"
#include "state_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names in a folder.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// One way the program writes a file whole: it writes `target` with contents of its own.
struct Writer {
    const char* name;
    std::function<void(const std::string& target)> write;
};

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"bytes",
         [](const std::string& t) {
             WriteFileReplacing(t, {'n', 'e', 'w'});
         }},
        {"fill",
         [](const std::string& t) {
             ReplaceFile(t, [](const FileHandle& f) { WriteAll(f, "new", 3); });
         }},
        {"game file",
         [](const std::string& t) {
             std::string path = t;
             SaveGame(path);
         }},
        {"probability file", [](const std::string& t) { SaveProbabilityFile(t); }},
        {"hot-key file", [](const std::string& t) { SaveHotKeys(t); }},
        {"auto-bet file",
         [](const std::string& t) {
             gs().AutoBetFileName(1) = t;
             gs().ScriptLines(1) = {"", "Bet 10 on Pass Line"};
             SaveAutoBetFile(1);
         }},
        {"dice roll file",
         [](const std::string& t) {
             WholeFileWriter out(t);
             out.Write(std::string_view("\x11\x23"));
             out.Commit();
         }},
    };
    return writers;
}

// Temporary names the test knows: target + ".t<attempt>".
std::string KnownName(const std::string& target, int attempt) {
    return target + ".t" + std::to_string(attempt);
}

class ReplaceFileTest : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        target = (folder / "target.dat").string();
        victim = folder / "victim.txt";
    }
    void TearDown() override {
        SetTemporaryNamer(nullptr);
        AllowUnnamedTemporaries(true);
        FreshGame::TearDown();
    }
    // An empty folder but for the target ("old") and links to the victim at the names of
    // the given attempts and at a fixed temporary name beside the target; the names in it.
    std::set<std::string> PlantLinks(int attempts) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        SetTemporaryNamer(KnownName);
        PutText(victim, "the user's own file");
        fs::create_symlink(victim, target + ".kvtmp");
        for (int attempt = 0; attempt < attempts; ++attempt)
            fs::create_symlink(victim, KnownName(target, attempt));
        PutText(target, "old");
        return NamesIn(folder);
    }
    std::string target;
    fs::path victim;
};

// Links at all but the last name a save may try, and at a fixed temporary name: every
// writer passes them by, writes the target through the last name and leaves the links
// and the file they point to as they were.
TEST_F(ReplaceFileTest, APlantedLinkAtATemporaryNameIsNeverWrittenThrough) {
    for (const Writer& writer : Writers())
        for (const bool unnamed : {true, false}) {
            SCOPED_TRACE(std::string(writer.name) +
                         (unnamed ? ", unnamed temporary" : ", named temporary"));
            AllowUnnamedTemporaries(unnamed);
            const std::set<std::string> before = PlantLinks(kTemporaryNameAttempts - 1);
            ASSERT_NO_THROW(writer.write(target));
            EXPECT_TRUE(FileText(victim) == "the user's own file") << "written through a link";
            EXPECT_NE(FileText(target), "old");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(NamesIn(folder), before);  // the links stay, no temporary is left
            for (int attempt = 0; attempt < kTemporaryNameAttempts - 1; ++attempt)
                EXPECT_TRUE(fs::is_symlink(KnownName(target, attempt))) << attempt;
        }
}

// With a link at every name a save may try, the save fails with "File already exists"
// and nothing is written anywhere.
TEST_F(ReplaceFileTest, LinksAtEveryTemporaryNameFailTheSaveAndWriteNothing) {
    for (const Writer& writer : Writers())
        for (const bool unnamed : {true, false}) {
            SCOPED_TRACE(std::string(writer.name) +
                         (unnamed ? ", unnamed temporary" : ", named temporary"));
            AllowUnnamedTemporaries(unnamed);
            const std::set<std::string> before = PlantLinks(kTemporaryNameAttempts);
            try {
                writer.write(target);
                ADD_FAILURE() << "the save went through";
            } catch (const RunTimeError& e) {
                EXPECT_EQ(e.number(), ErrorNumber::FileAlreadyExists);
            }
            EXPECT_TRUE(FileText(victim) == "the user's own file") << "written through a link";
            EXPECT_EQ(FileText(target), "old");
            EXPECT_EQ(NamesIn(folder), before);
        }
}

// A write that fails half way, a fill that gives up, a copy from a short file and a
// target that is a folder: the error is raised, the target keeps its bytes and no temporary is left
// beside it.
TEST_F(ReplaceFileTest, AFailedWriteLeavesTheTargetAndNoTemporary) {
    const std::string old(1000, 'o');
    const std::vector<unsigned char> longer(5000, 'n');
    struct Case {
        const char* name;
        std::function<void(const std::string&)> write;
        ErrorNumber error;
    } cases[] = {
        {"file size limit",
         [&longer](const std::string& t) {
             test::FileSizeCap cap(2000);
             WriteFileReplacing(t, longer);
         },
         ErrorNumber::DiskFull},
        {"game file past the size limit",
         [](const std::string& t) {
             test::FileSizeCap cap(2000);
             std::string path = t;
             SaveGame(path);
         },
         ErrorNumber::DiskFull},
        {"fill gives up",
         [](const std::string& t) {
             ReplaceFile(t, [](const FileHandle& f) {
                 WriteAll(f, "half", 4);
                 Raise(ErrorNumber::DeviceIoError);
             });
         },
         ErrorNumber::DeviceIoError},
        {"dice roll file copy from a short file",
         [&](const std::string& t) {
             WholeFileWriter out(t);
             out.CopyRun({target, 0, 2000});
             out.Commit();
         },
         ErrorNumber::InputPastEndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutText(target, old);
        const std::set<std::string> before = NamesIn(folder);
        try {
            c.write(target);
            ADD_FAILURE() << "no error";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_EQ(FileText(target), old);
        EXPECT_EQ(NamesIn(folder), before);
    }
    fs::create_directory(folder / "sub");
    try {
        WriteFileReplacing((folder / "sub").string(), {'x'});
        ADD_FAILURE() << "a folder was replaced";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
    }
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

// Two writers of one target at once (two copies of the program) each write a whole
// temporary of their own; the last rename wins, and nothing is left beside the target.
TEST_F(ReplaceFileTest, TwoWritersOfOneTargetNeverShareATemporary) {
    PutText(target, "old");
    {
        FileReplacement first(target);
        first.Write("first", 5);
        WriteFileReplacing(target, {'s', 'e', 'c', 'o', 'n', 'd'});
        EXPECT_EQ(FileText(target), "second");
        first.Commit();
    }
    EXPECT_EQ(FileText(target), "first");
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"target.dat"});
}

// A replaced file keeps its permissions; a new one gets those of any new file.
TEST_F(ReplaceFileTest, AReplacedFileKeepsItsPermissions) {
    PutText(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileReplacing(target, {'n'});
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = (folder / "fresh.dat").string();
    WriteFileReplacing(fresh, {'n'});
    EXPECT_EQ(static_cast<unsigned>(fs::status(fresh).permissions()),
              0666u & ~static_cast<unsigned>(mask));
}

// A read-only target (its mode gives the owner no write permission) is refused by every
// writer with "... is read-only", as the system the files come from refuses it, and
// keeps its bytes; the program checks the mode itself, so that root is refused too.
TEST_F(ReplaceFileTest, AReadOnlyTargetIsRefusedAndKept) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        PutText(target, "old");
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
        try {
            writer.write(target);
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
            EXPECT_EQ(e.description(), target + " is read-only");
        }
        EXPECT_EQ(FileText(target), "old");
        EXPECT_EQ(NamesIn(folder), std::set<std::string>{"target.dat"});
        fs::permissions(target, fs::perms::owner_all);
        fs::remove(target);
    }
}

// A target that is a symbolic link keeps its link: the file it points to (in another
// folder, through a relative link and a chain of two) is replaced, its temporary beside
// it. A dangling link gets the file it names.
TEST_F(ReplaceFileTest, ALinkAtTheTargetKeepsItsLinkAndItsFileIsReplaced) {
    fs::create_directories(folder / "elsewhere");
    const fs::path real = folder / "elsewhere" / "real.dat";
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "elsewhere");
        PutText(real, "old");
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
        fs::create_symlink("elsewhere/real.dat", folder / "middle.lnk");
        fs::create_symlink("middle.lnk", target);
        ASSERT_NO_THROW(writer.write(target));
        EXPECT_TRUE(fs::is_symlink(target));
        EXPECT_EQ(fs::read_symlink(target), "middle.lnk");
        EXPECT_NE(FileText(real), "old");
        EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(NamesIn(folder / "elsewhere"), std::set<std::string>{"real.dat"});
        EXPECT_EQ(NamesIn(folder),
                  (std::set<std::string>{"elsewhere", "middle.lnk", "target.dat"}));

        fs::remove(real);
        ASSERT_NO_THROW(writer.write(target));
        EXPECT_TRUE(fs::is_symlink(target));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
    }
}

// The logs' own files are never written through a link: the link itself is replaced.
TEST_F(ReplaceFileTest, ALogsOwnFileReplacesALinkAtItsName) {
    PutText(victim, "the user's own file");
    fs::create_symlink(victim, target);
    ReplaceFile(
        target, [](const FileHandle& f) { WriteAll(f, "new", 3); }, {}, LinkAtTarget::Replace);
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(FileText(target), "new");
    EXPECT_EQ(FileText(victim), "the user's own file");
}

// One way of opening a file from outside: a pipe, a folder or a device is refused at
// once with "Path/File access error" (a pipe without a writer would hold a blocking
// open for ever); a missing file is "File not found", in a missing folder "Path not
// found".
TEST_F(ReplaceFileTest, OnlyARegularFileOpensForReading) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "sub");
    PutText(folder / "plain.txt", "text");
    struct Case {
        std::string path;
        std::optional<ErrorNumber> error;
    } cases[] = {
        {(folder / "plain.txt").string(), std::nullopt},
        {(folder / "pipe").string(), ErrorNumber::PathFileAccessError},
        {(folder / "sub").string(), ErrorNumber::PathFileAccessError},
        {"/dev/null", ErrorNumber::PathFileAccessError},
        {(folder / "missing.txt").string(), ErrorNumber::FileNotFound},
        {(folder / "gone" / "missing.txt").string(), ErrorNumber::PathNotFound},
        {"", ErrorNumber::BadFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            const FileStream in = OpenFileStreamForReading(c.path);
            EXPECT_FALSE(c.error.has_value());
            EXPECT_EQ(std::fgetc(in.get()), 't');
        } catch (const RunTimeError& e) {
            ASSERT_TRUE(c.error.has_value()) << e.description();
            EXPECT_EQ(e.number(), *c.error);
        }
    }
}

// A process id that no process has: that of a child that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save killed at a random moment, over and over (the program killed by the system or
// the user): the target is always one whole version, and what a killed save left is
// gone once the target is saved again, so that in the end the folder holds the target
// alone. With unnamed temporaries a kill leaves at most the one named in the moment
// before its rename.
TEST_F(ReplaceFileTest, KilledSavesLeaveOnlyTheWholeTarget) {
    constexpr std::size_t kSize = 4096;
    constexpr int kKills = 10;
    std::mt19937 random{std::random_device{}()};
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
        AllowUnnamedTemporaries(unnamed);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFileReplacing(target, std::vector<unsigned char>(kSize, 'a'));
        for (int kill = 0; kill < kKills; ++kill) {
            int saved[2];
            ASSERT_EQ(::pipe(saved), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                WriteFileReplacing(target, std::vector<unsigned char>(kSize, 'b'));
                const char done = 1;
                (void)!::write(saved[1], &done, 1);
                for (unsigned char version = 'c';; version = version == 'y' ? 'b' : version + 1)
                    WriteFileReplacing(target, std::vector<unsigned char>(kSize, version));
            }
            ::close(saved[1]);
            char done = 0;
            ASSERT_EQ(::read(saved[0], &done, 1), 1);  // its first save is made
            ::close(saved[0]);
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string bytes = FileText(target);
            ASSERT_EQ(bytes.size(), kSize) << "kill " << kill;
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), bytes[0]), static_cast<long>(kSize));
            // Its first save removed what the killed one before it left: a temporary now
            // is the killed child's own.
            const std::string its = "target.dat.~kv" + std::to_string(child) + "-";
            int temporaries = 0;
            for (const std::string& name : NamesIn(folder)) {
                if (name == "target.dat") continue;
                EXPECT_EQ(name.compare(0, its.size(), its), 0) << name;
                ++temporaries;
            }
            EXPECT_LE(temporaries, 1) << "kill " << kill;
        }
        WriteFileReplacing(target, std::vector<unsigned char>(kSize, 'z'));
        EXPECT_EQ(NamesIn(folder), std::set<std::string>{"target.dat"});
        EXPECT_EQ(FileText(target), std::string(kSize, 'z'));
    }
}

// What a killed save left is removed by the next save of its target, and by the clean-up
// of the folder (at start-up) whatever its target; only a file of the user's own whose
// writer no longer runs and that no one holds locked. Every other file stays, whatever
// its name: one that only looks like a temporary, a link (its file untouched), a folder,
// another user's file, a running writer's or a locked one.
TEST_F(ReplaceFileTest, OnlyTemporariesOfEndedSavesOfTheUsersOwnAreRemoved) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    const std::string hex = "-0123456789ab";
    PutText(victim, "the user's own file");
    std::vector<FileHandle> locks;
    enum class Stays { Never, UntilFolderCleanUp, Always };
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
        Stays stays;
    };
    const auto file = [](const fs::path& p) { PutText(p, "left behind"); };
    const std::vector<Case> cases = {
        {"target.dat.~kv" + ended + hex, file, Stays::Never},
        {"target.dat.~kv" + ended + "-ffffffffffff", file, Stays::Never},
        {"other.dat.~kv" + ended + hex, file, Stays::UntilFolderCleanUp},
        {"target.dat.~kv" + running + hex, file, Stays::Always},
        {"target.dat.~kv1" + hex, file, Stays::Always},
        {"target.dat.~kv" + ended + "-0123456789a", file, Stays::Always},
        {"target.dat.~kv" + ended + "-0123456789AB", file, Stays::Always},
        {"target.dat.~kv" + ended + "-0123456789abc", file, Stays::Always},
        {"target.dat.~kvx" + hex, file, Stays::Always},
        {"target.dat.~kv0123456789ab", file, Stays::Always},
        {"target.dat.~kv-" + ended + hex, file, Stays::Always},
        {".~kv" + ended + hex, file, Stays::Always},
        {"target.dat.~kv" + ended + "-000000000001",
         [this](const fs::path& p) { fs::create_symlink(victim, p); }, Stays::Always},
        {"target.dat.~kv" + ended + "-000000000002",
         [](const fs::path& p) { fs::create_directory(p); }, Stays::Always},
        {"target.dat.~kv" + ended + "-000000000003",
         [&locks](const fs::path& p) {
             PutText(p, "still written");
             FileHandle held(::open(p.c_str(), O_WRONLY | O_CLOEXEC));
             struct flock lock {};
             lock.l_type = F_WRLCK;
             lock.l_whence = SEEK_SET;
             EXPECT_EQ(::fcntl(held.get(), F_OFD_SETLK, &lock), 0);
             locks.push_back(std::move(held));
         },
         Stays::Always},
    };
    for (const Case& c : cases) c.make(folder / c.name);
    // Another user's file (only root can give it away).
    const std::string foreign = "target.dat.~kv" + ended + "-000000000004";
    if (::geteuid() == 0) {
        PutText(folder / foreign, "someone else's");
        ASSERT_EQ(::chown((folder / foreign).c_str(), 4321, 4321), 0);
    }
    const auto expectStays = [&](Stays least) {
        for (const Case& c : cases)
            EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), c.stays >= least) << c.name;
        if (::geteuid() == 0) {
            EXPECT_TRUE(fs::exists(folder / foreign));
        }
        EXPECT_EQ(FileText(victim), "the user's own file");
    };
    WriteFileReplacing(target, {'n', 'e', 'w'});
    EXPECT_EQ(FileText(target), "new");
    expectStays(Stays::UntilFolderCleanUp);
    RemoveStaleTemporaries(folder.string());
    expectStays(Stays::Always);
    // A missing folder is passed by.
    EXPECT_NO_THROW(RemoveStaleTemporaries((folder / "missing").string()));
}

}  // namespace
}  // namespace kv
