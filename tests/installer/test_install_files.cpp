// Copying one of the game's files into the install folder, as a kill finds it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>

#include "install_files.h"
#include "runtime/replace_file.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

QStringList NamesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class InstallCopyTest : public ::testing::Test {
protected:
    void TearDown() override { kv::AllowUnnamedTemporaries(true); }
    QTemporaryDir root_;
};

// An install killed at a random moment of its copying, over and over: the file in the
// folder is always one whole version of the game's file, with its mode, and whatever
// temporary a killed copy left is gone once the file is copied again, so that in the end
// the folder holds the file alone. Where the file system has unnamed files a kill leaves
// at most the one named in the moment before its rename.
TEST_F(InstallCopyTest, KilledCopiesLeaveOnlyTheWholeFile) {
    constexpr int kSize = 1 << 20;
    constexpr int kKills = 10;
    const QString first = root_.path() + "/first", second = root_.path() + "/second";
    const QFile::Permissions executable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    WriteFile(first, QByteArray(kSize, 'a'), executable);
    WriteFile(second, QByteArray(kSize, 'b'), executable);
    std::mt19937 random{std::random_device{}()};
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
        kv::AllowUnnamedTemporaries(unnamed);
        const QString folder = root_.path() + (unnamed ? "/unnamed/" : "/named/");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + "kestrovapro24d";
        for (int kill = 0; kill < kKills; ++kill) {
            int copied[2];
            ASSERT_EQ(::pipe(copied), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(copied[0]);
                if (!kvi::CopyFileInto(first, folder, "kestrovapro24d", nullptr)) ::_exit(1);
                const char done = 1;
                (void)!::write(copied[1], &done, 1);
                for (int n = 0;; ++n)
                    if (!kvi::CopyFileInto(n % 2 == 0 ? second : first, folder, "kestrovapro24d",
                                           nullptr))
                        ::_exit(1);
            }
            ::close(copied[1]);
            pollfd wait{copied[0], POLLIN, 0};
            const bool ready = ::poll(&wait, 1, 20'000) == 1;
            char done = 0;
            const bool firstCopied = ready && ::read(copied[0], &done, 1) == 1;
            ::close(copied[0]);
            if (firstCopied) ::usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ASSERT_TRUE(firstCopied) << "kill " << kill;
            const QByteArray bytes = ReadAll(target);
            ASSERT_EQ(bytes.size(), kSize) << "kill " << kill;
            EXPECT_EQ(bytes.count(bytes[0]), kSize) << "kill " << kill;
            EXPECT_EQ(QFile::permissions(target),
                      executable | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
            // Its first copy removed what the killed one before it left: a temporary now
            // is the killed child's own.
            const QString its = "kestrovapro24d.~kv" + QString::number(child) + "-";
            int temporaries = 0;
            for (const QString& name : NamesIn(folder)) {
                if (name == "kestrovapro24d") continue;
                EXPECT_TRUE(name.startsWith(its)) << name.toStdString();
                ++temporaries;
            }
            EXPECT_LE(temporaries, 1) << "kill " << kill;
        }
        ASSERT_TRUE(kvi::CopyFileInto(second, folder, "kestrovapro24d", nullptr));
        EXPECT_EQ(NamesIn(folder), QStringList{"kestrovapro24d"});
        EXPECT_TRUE(ReadAll(target) == QByteArray(kSize, 'b'));
    }
}

// A failed copy names the run-time error (its description and number) and leaves the
// folder as it was.
TEST_F(InstallCopyTest, AFailedCopyGivesTheRunTimeErrorAndLeavesNothing) {
    const QString source = root_.path() + "/game";
    WriteFile(source, QByteArray(4096, 'g'), QFile::ReadOwner | QFile::WriteOwner);
    const QString folder = root_.path() + "/folder/";
    ASSERT_TRUE(QDir().mkpath(folder + "taken/inside"));
    struct Case {
        const char* what;
        QString source, name;
        int number;
    } const cases[] = {
        {"a folder where the file goes", source, "taken", 75},
        {"a missing source", root_.path() + "/missing", "game", 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kvi::InstallError error;
        EXPECT_FALSE(kvi::CopyFileInto(c.source, folder, c.name, &error));
        EXPECT_EQ(error.number, c.number) << error.description.toStdString();
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_EQ(NamesIn(folder), QStringList{"taken"});
    }
}

}  // namespace
