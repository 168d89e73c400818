// Whole runs of the installer on the staged package, in a temporary home.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <map>

#include "install_files.h"
#include "install_run.h"
#include "install_window.h"
#include "installer_state.h"
#include "installer_test_helpers.h"

namespace {

using kvi::Installer;
using kvi_test::AnswerMessage;
using kvi_test::ChooseFolder;
using kvi_test::ModalRobot;
using kvi_test::Press;

// Plays whole installer runs against a copy of the staged package in a temporary home and checks
// what lands on disk. A test queues its steps on the robot in the order the windows will appear,
// then Run hands control to kvi::Main, whose windows are answered by those steps. Afterwards the
// test compares the target folder with the package, parses the desktop entries back and looks at
// the shared Installer() state. Since Run resets that state before the installer starts, what a
// test reads afterwards belongs to its latest run.
const QString kEntry = "Kestrova Pro.desktop";

// What the last window showed, copied out while it was still open. The defaults are what a run
// that never got there leaves: no lines, and installShown true, so that a check for a hidden
// Install button cannot pass by accident.
struct FinalScreen {
    QStringList lines;
    bool installShown = true;
    QRect exit;
};

class InstallRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvi::ResetInstaller();
        source_ = home_.root() + "/package/";
        ASSERT_TRUE(kvi_test::CopyPackage(source_));
        // A file in the package that the manifest does not list; ExpectInstalled checks that it is
        // not carried over.
        QFile stray(source_ + "stray.txt");
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        stray.write("not part of the game");
        stray.close();
        manifest_ = *kvi::ReadManifest(source_, nullptr);
        // Taken last, as the state against which AddedInHome measures; a test that alters the home
        // by hand afterwards will see its own changes there too.
        before_ = kvi_test::TreeSnapshot(home_.home());
    }
    // Runs the installer with the steps; the final screen's lines are kept.
    void Run() {
        kvi::ResetInstaller();
        kvi::Main(source_);
        EXPECT_TRUE(robot_->Done()) << robot_->seen.join(" | ").toStdString();
        robot_ = std::make_unique<ModalRobot>();
    }
    ModalRobot& Robot() { return *robot_; }
    // Queues a whole run: Install, the folder, Yes to a replace question when one is
    // expected, the two shortcut answers and the final screen.
    void QueueInstall(const QString& folder, bool replaceQuestion, bool shortcuts,
                      FinalScreen* final, QString* question = nullptr) {
        Robot().Then(Press("frmInstall", "cmdInstall"));
        Robot().Then(ChooseFolder(folder));
        if (replaceQuestion) Robot().Then(AnswerMessage("Replace files", 1, question));
        // In a shortcut question cmdInstall carries Yes and cmdExit No, and the same answer goes
        // to both questions, desktop first and programs menu second.
        const QString answer = shortcuts ? "cmdInstall" : "cmdExit";
        Robot().Then(Press("frmInstall", answer));
        Robot().Then(Press("frmInstall", answer));
        Robot().Then(Final(final));
    }
    // Builds the step that records the final window and then leaves it with cmdExit. It keeps only
    // the pointer and writes through it during Run, so screen must outlive that call; lines are
    // appended, so each run needs a FinalScreen of its own.
    ModalRobot::Step Final(FinalScreen* screen) {
        return [screen](QWidget& w) {
            auto& window = dynamic_cast<kvi::frmInstall&>(w);
            for (QLabel* l : window.Label5) screen->lines << l->text();
            screen->installShown = window.cmdInstall->isVisibleTo(&window);
            screen->exit = window.cmdExit->geometry();
            window.cmdExit->click();
        };
    }
    // Compares each manifest file in the folder with its source by bytes, type and permission
    // bits, then checks that names which must not be there are absent. A failed ASSERT leaves only
    // this helper, so the calling test goes on.
    void ExpectInstalled(const QString& folder) {
        for (const QString& name : manifest_) {
            QFile a(source_ + name), b(folder + name);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly))
                << name.toStdString();
            EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
            struct stat sa {
            }, sb{};
            ::lstat(QFile::encodeName(source_ + name).constData(), &sa);
            ::lstat(QFile::encodeName(folder + name).constData(), &sb);
            // lstat looks at the name itself, so a link to a file with the right bytes fails here
            // although the comparison above would accept it. sb starts zeroed, so a failed lstat
            // fails here too.
            EXPECT_TRUE(S_ISREG(sb.st_mode));
            EXPECT_EQ(sa.st_mode & 0777, sb.st_mode & 0777) << name.toStdString();
        }
        for (const QString& never : QStringList{"stray.txt", "kvinstall", "kvinstall.files"})
            EXPECT_FALSE(QFileInfo::exists(folder + never)) << never.toStdString();
        // Names of these two patterns would be temporaries left by the installer; QDir::Hidden is
        // needed because the first begins with a dot.
        EXPECT_TRUE(
            QDir(folder)
                .entryList(QStringList{".kvinstall-*", "*.~kv*"}, QDir::Hidden | QDir::Files)
                .isEmpty());
    }
    // The entry parsed back: its Exec starts the game in the folder.
    void ExpectEntry(const QString& path, const QString& folder) {
        // The entry is read back by a parser and not compared as text, so quoting may take any
        // form that decodes to the same values. at() throws when a key is missing, which fails the
        // test.
        const auto values = kvi_test::ReadDesktopEntry(path);
        ASSERT_FALSE(values.empty()) << path.toStdString();
        EXPECT_EQ(values.at("Type"), "Application");
        EXPECT_EQ(values.at("Name"), "Kestrova Pro");
        EXPECT_EQ(values.at("Comment"), "Kestrova Pro version 2.4d");
        // One argument exactly: a space in the folder that split the path would give a longer
        // list.
        EXPECT_EQ(kvi_test::ExecArguments(values.at("Exec")),
                  QStringList{folder + "kestrovapro24d"});
        EXPECT_EQ(values.at("Path"), folder);
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        // findExecutable gives an empty string when the program is not on the PATH. That fails the
        // test, so the validation is not skipped unnoticed.
        if (validate.isEmpty()) {
            ADD_FAILURE() << "desktop-file-validate is missing (desktop-file-utils)";
            return;
        }
        QProcess p;
        p.start(validate, {path});
        p.waitForFinished();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
    // The paths added under the home since SetUp.
    QStringList AddedInHome() const {
        // Compares two snapshots, path by path. A path that is new or whose recorded value differs
        // is listed as it is, and one that is gone gets a minus sign, so removing /Desktop/a would
        // give -/Desktop/a. An empty list means no difference from before_.
        const auto after = kvi_test::TreeSnapshot(home_.home());
        QStringList added;
        for (const auto& [path, what] : after) {
            const auto it = before_.find(path);
            if (it == before_.end() || it->second != what) added << path;
        }
        for (const auto& [path, what] : before_)
            if (!after.count(path)) added << "-" + path;
        return added;
    }

    kvi_test::TempHome home_;
    QString source_;
    QStringList manifest_;
    std::map<QString, QString> before_;
    std::unique_ptr<ModalRobot> robot_ = std::make_unique<ModalRobot>();
};

TEST_F(InstallRunTest, InstallToTheDefaultFolderWithBothShortcuts) {
    const QString folder = home_.home() + "/Kestrova/";
    FinalScreen final;
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then([](QWidget& w) { kvi_test::ClickButton(w, "cmdOK"); });  // the default folder
    Robot().Then(Press("frmInstall", "cmdInstall"));                      // Yes: desktop
    Robot().Then(Press("frmInstall", "cmdInstall"));                      // Yes: programs menu
    Robot().Then(Final(&final));
    Run();
    ExpectInstalled(folder);
    ExpectEntry(home_.home() + "/Desktop/" + kEntry, folder);
    ExpectEntry(home_.home() + "/.local/share/applications/" + kEntry, folder);
    EXPECT_EQ(Installer().ShortcutCount, 2);
    EXPECT_EQ(final.lines, (QStringList{"Installation complete", "", "Enjoy!", "", ""}));
    EXPECT_FALSE(final.installShown);
    // The Exit button fills the inner width but for 16 pixels on each side: x is 16 and the width
    // is 32 less.
    EXPECT_EQ(final.exit, QRect(16, 328, kvi::frmInstall::kInnerWidth - 32, 25));
    // Nothing else changed in the home.
    QStringList expected{"/Desktop/" + kEntry,
                         "/.local",
                         "/.local/share",
                         "/.local/share/applications",
                         "/.local/share/applications/" + kEntry,
                         "/Kestrova"};
    // The list so far leaves out /Desktop itself, as it is already in the home at SetUp; /.local
    // and the folders below it are made by the run.
    for (const QString& name : manifest_) expected << "/Kestrova/" + name;
    QStringList added = AddedInHome();
    added.sort();
    expected.sort();
    EXPECT_EQ(added, expected);
}

TEST_F(InstallRunTest, WelcomeExitEnterOrCloseEndsWithoutCopying) {
    const std::vector<ModalRobot::Step> ways = {
        Press("frmInstall", "cmdExit"),
        [](QWidget& w) {
            kvi_test::PressKey(w.findChild<QPushButton*>("cmdExit"), Qt::Key_Return);
        },
        [](QWidget& w) { w.close(); },
    };
    for (const auto& way : ways) {
        Robot().Then(way);
        Run();
        EXPECT_TRUE(AddedInHome().isEmpty());
        EXPECT_TRUE(Installer().LastErrorText.isEmpty());
    }
}

TEST_F(InstallRunTest, NoShortcutsNameTheFolderAndTheProgram) {
    const QString folder = home_.home() + "/Games/";
    FinalScreen final;
    // Escape starts the installation; Enter and the close box answer No.
    Robot().Then([](QWidget& w) {
        kvi_test::PressKey(w.findChild<QPushButton*>("cmdExit"), Qt::Key_Escape);
    });
    Robot().Then(ChooseFolder(folder));
    Robot().Then([](QWidget& w) {
        kvi_test::PressKey(w.findChild<QPushButton*>("cmdExit"), Qt::Key_Return);
    });
    Robot().Then([](QWidget& w) { w.close(); });
    Robot().Then(Final(&final));
    Run();
    ExpectInstalled(folder);
    EXPECT_EQ(Installer().ShortcutCount, 0);
    EXPECT_EQ(final.lines,
              (QStringList{"Installation complete", "To play Kestrova navigate to ", folder,
                           "and run the file named kestrovapro24d", "Enjoy!"}));
    EXPECT_FALSE(QFileInfo::exists(home_.home() + "/Desktop/" + kEntry));
    EXPECT_FALSE(QFileInfo::exists(home_.home() + "/.local"));
}

TEST_F(InstallRunTest, FolderWithAwkwardCharactersGivesEntriesThatStartIt) {
    // A space, double quotes, a dollar sign, backquotes, a backslash and a percent sign each mean
    // something in an Exec line. ExpectEntry passes only if they come back as one argument with
    // the folder's exact name.
    const QString folder = home_.home() + "/My \"Craps\" $HOME `x` back\\slash 100%/";
    FinalScreen final;
    QueueInstall(folder, false, true, &final);
    Run();
    ExpectInstalled(folder);
    ExpectEntry(home_.home() + "/Desktop/" + kEntry, folder);
    ExpectEntry(home_.home() + "/.local/share/applications/" + kEntry, folder);
}

TEST_F(InstallRunTest, CancelledFolderDialogKeepsTheWelcomeScreen) {
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then(Press("frmFile", "cmdCancel"));
    Robot().Then([](QWidget& w) {
        // The welcome screen is still up: Install may be pressed again.
        EXPECT_EQ(w.findChild<QPushButton*>("cmdInstall")->text(), "&Install");
        kvi_test::ClickButton(w, "cmdExit");
    });
    Run();
    EXPECT_TRUE(AddedInHome().isEmpty());
}

TEST_F(InstallRunTest, SecondRunAsksOnceAndReplacesWithoutMultiplyingEntries) {
    const QString folder = home_.home() + "/Kestrova/";
    for (int run = 0; run < 2; ++run) {
        QString question;
        FinalScreen final;
        // Only the second run finds files in the folder, so only then is a question queued; a step
        // too many would meet the wrong window and fail the run.
        QueueInstall(folder, run == 1, true, &final, &question);
        Run();
        ExpectInstalled(folder);
        if (run == 1) {
            EXPECT_EQ(question, QString("%1 of the game's files are already in the folder\n%2\n\n"
                                        "Do you want to replace them?")
                                    .arg(manifest_.size())
                                    .arg(folder));
        }
    }
    EXPECT_EQ(QDir(home_.home() + "/Desktop").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(home_.home() + "/.local/share/applications").entryList(QDir::Files).size(), 1);
}

TEST_F(InstallRunTest, NoToTheReplaceQuestionCopiesNothing) {
    const QString folder = home_.home() + "/Kestrova/";
    QDir().mkpath(folder);
    // One file under a name of the game's makes the question count 1 and use the singular.
    QFile mine(folder + "Bell.win");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("my own bell");
    mine.close();
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then(ChooseFolder(folder));
    QString question;
    Robot().Then(AnswerMessage("Replace files", 2, &question));
    Robot().Then(Press("frmInstall", "cmdExit"));  // the welcome screen stays
    Run();
    EXPECT_EQ(question, "1 of the game's files is already in the folder\n" + folder +
                            "\n\nDo you want to replace it?");
    QFile check(folder + "Bell.win");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "my own bell");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(InstallRunTest, LinkInTheTargetIsReplacedNotWrittenThrough) {
    const QString folder = home_.home() + "/Kestrova/";
    QDir().mkpath(folder);
    const QString outside = home_.root() + "/outside.txt";
    QFile out(outside);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("keep me");
    out.close();
    // The link counts as a file already there, so the replace question comes. Writing into it
    // would change outside.txt, so the copy has to take the link's place in the folder.
    ASSERT_TRUE(QFile::link(outside, folder + "Bell.win"));
    FinalScreen final;
    QueueInstall(folder, true, false, &final);
    Run();
    ExpectInstalled(folder);
    QFile check(outside);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "keep me");
}

TEST_F(InstallRunTest, CopyFailingMidwayKeepsWhatWasCopiedAndTheWelcomeScreen) {
    const QString folder = home_.home() + "/Kestrova/";
    // The last name fails, so that all the others have been copied by then. The folder put there
    // is not empty, so a rename cannot put a file in its place, and it still counts for the
    // replace question.
    const QString last = manifest_.last();
    QDir().mkpath(folder + last + "/inside");  // a folder where the last file should go
    QString text;
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then(ChooseFolder(folder));
    Robot().Then(AnswerMessage("Replace files", 1));
    Robot().Then(AnswerMessage("Error", 0, &text));
    Robot().Then(Press("frmInstall", "cmdExit"));
    Run();
    EXPECT_EQ(text, "File, folder, or device error.\n\nCheck drive and path.\n\n");
    EXPECT_TRUE(Installer().LastErrorText.endsWith("\r occurred, at: cmdInstall Click"));
    for (const QString& name : manifest_.mid(0, manifest_.size() - 1))
        EXPECT_TRUE(QFileInfo(folder + name).isFile()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + last + "/inside").isDir());
    EXPECT_TRUE(QDir(folder)
                    .entryList(QStringList{".kvinstall-*", "*.~kv*"}, QDir::Hidden | QDir::Files)
                    .isEmpty());
}

// Every entry of a folder with its mode and, for a file, its bytes.
std::map<QString, QString> ContentsOf(const QString& folder) {
    // Keys are file names, values the octal mode, a space and the bytes in hex: a regular file
    // with mode 0444 that holds "my" gives 100444 6d79. Comparing two such maps shows changed,
    // added and removed entries at once.
    std::map<QString, QString> out;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot)) {
        struct stat st {};
        ::lstat(QFile::encodeName(info.filePath()).constData(), &st);
        QFile file(info.filePath());
        const QByteArray bytes =
            info.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        out[info.fileName()] =
            QString::number(st.st_mode, 8) + " " + QString::fromLatin1(bytes.toHex());
    }
    return out;
}

// A game file the user made read-only in the folder (the only one there, or one of an
// earlier install's) stops the installation with the error message before anything is
// copied and before the replace question: every file there keeps its bytes and its
// mode, and the welcome screen stays.
TEST_F(InstallRunTest, AReadOnlyGameFileInTheFolderStopsTheCopyingBeforeAnything) {
    // The last name again, so a check made file by file during the copying would have put the
    // others down before it noticed.
    const QString protectedName = manifest_.last();
    for (const bool earlierInstall : {false, true}) {
        SCOPED_TRACE(earlierInstall ? "among an earlier install" : "alone");
        const QString folder = home_.home() + (earlierInstall ? "/Kestrova2/" : "/Kestrova1/");
        QDir().mkpath(folder);
        const QStringList present = earlierInstall ? manifest_ : QStringList{protectedName};
        for (const QString& name : present) {
            QFile file(folder + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name == protectedName ? "the user's own version" : "an older version");
        }
        // The file was closed at the end of its loop pass, so its bytes are already written; 0444
        // takes write permission from the owner too.
        ASSERT_EQ(::chmod(QFile::encodeName(folder + protectedName).constData(), 0444), 0);
        const std::map<QString, QString> before = ContentsOf(folder);
        QString text;
        Robot().Then(Press("frmInstall", "cmdInstall"));
        Robot().Then(ChooseFolder(folder));
        Robot().Then(AnswerMessage("Error", 0, &text));
        Robot().Then(Press("frmInstall", "cmdExit"));  // the welcome screen stays
        Run();
        EXPECT_EQ(text, "File, folder, or device error.\n\nCheck drive and path.\n\n");
        EXPECT_TRUE(Installer().LastErrorText.startsWith(folder + protectedName +
                                                         " is read-only, Error #75"))
            << Installer().LastErrorText.toStdString();
        EXPECT_EQ(ContentsOf(folder), before);
    }
}

// Records the copy bar's width, with the number of the game's files then in the
// folder, each time the bar is resized.
class CopyBarWatch : public QObject {
public:
    CopyBarWatch(QString folder, QStringList names)
        : folder_(std::move(folder)), names_(std::move(names)) {}
    struct Seen {
        int width;
        int filesInFolder;
    };
    std::vector<Seen> seen;

    // Counts the files at the moment of the event, which ties each width to the state of the disk.
    // The cast holds because the filter is installed only on widgets, and false lets the bar
    // handle its resize as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            int present = 0;
            for (const QString& name : names_)
                present += QFileInfo(folder_ + name).isFile() ? 1 : 0;
            seen.push_back({static_cast<QWidget*>(watched)->width(), present});
        }
        return false;
    }

private:
    QString folder_;
    QStringList names_;
};

// The copy bar, watched through a real copy: each file copied widens it to that share of
// the panel, and it covers the panel whole exactly when the last file is in the folder.
TEST_F(InstallRunTest, CopyBarIsFullExactlyWhenTheLastFileIsCopied) {
    const QString folder = home_.home() + "/Kestrova/";
    CopyBarWatch watch(folder, manifest_);
    int panel = 0;
    FinalScreen final;
    Robot().Then([&](QWidget& w) {
        auto& window = dynamic_cast<kvi::frmInstall&>(w);
        panel = window.picWelcome->width();
        // The bar is found as the direct child of the panel that is not a label. The filter goes
        // on before Install is clicked, so the first file's resize is seen too.
        for (QWidget* child : window.picWelcome->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLabel*>(child) == nullptr) child->installEventFilter(&watch);
        window.cmdInstall->click();
    });
    Robot().Then(ChooseFolder(folder));
    Robot().Then(Press("frmInstall", "cmdExit"));
    Robot().Then(Press("frmInstall", "cmdExit"));
    Robot().Then(Final(&final));
    Run();
    ExpectInstalled(folder);
    const int n = static_cast<int>(manifest_.size());
    ASSERT_GE(n, 2);
    // One resize for each file: a second resize, or one before the first copy, would shift the
    // pairs compared below.
    ASSERT_EQ(static_cast<int>(watch.seen.size()), n);
    for (int k = 1; k <= n; ++k) {
        const CopyBarWatch::Seen& seen = watch.seen[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(seen.filesInFolder, k);
        // For a panel of 300 pixels and 7 files, the third copy gives 300 * 3 / 7 = 128.57, so 128
        // and 129 both pass.
        EXPECT_NEAR(seen.width, static_cast<double>(panel) * k / n, 1.0) << k;
        // The tolerance alone would let the last but one width reach the panel's when there are
        // many files, so that is ruled out here.
        if (k < n) {
            EXPECT_LT(seen.width, panel) << k;
        }
    }
    EXPECT_EQ(watch.seen.back().width, panel);
}

TEST_F(InstallRunTest, BadOrMissingManifestCopiesNothing) {
    struct Case {
        const char* content;
    };
    // In order: no manifest, a path with two dots in it, the installer itself, a name that is not
    // in the package after two that are, a single dot, and blank lines only. In the fourth the
    // good names come first, yet nothing may be copied, so the whole list has to be checked before
    // the first copy.
    const Case cases[] = {{nullptr},
                          {"kestrovapro24d\n../package/kvinstall\n"},
                          {"kvinstall\n"},
                          {"kestrovapro24d\nstray.txt\nno-such-file\n"},
                          {"kestrovapro24d\n.\n"},
                          {"\n\n"}};
    for (const Case& c : cases) {
        QFile::remove(source_ + "kvinstall.files");
        if (c.content) {
            QFile m(source_ + "kvinstall.files");
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
            m.write(c.content);
        }
        QString text;
        Robot().Then(Press("frmInstall", "cmdInstall"));
        Robot().Then(ChooseFolder(home_.home() + "/Kestrova"));
        Robot().Then(AnswerMessage("Error", 0, &text));
        Robot().Then(Press("frmInstall", "cmdExit"));
        Run();
        EXPECT_TRUE(text.startsWith("File, folder, or device error."))
            << (c.content ? c.content : "none");
        // A folder that does not exist lists as empty too, so this holds whether or not the
        // installer made it.
        EXPECT_TRUE(
            QDir(home_.home() + "/Kestrova").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A fresh home has no desktop folder: the one user-dirs.dirs names (with $HOME
// expanded), else ~/Desktop, is made and the entry goes there.
TEST_F(InstallRunTest, AFreshHomeWithoutADesktopFolderGetsOneWithTheShortcut) {
    QDir(home_.home() + "/Desktop").removeRecursively();
    const QString elsewhere = home_.root() + "/config";
    // The order counts: the case without a user-dirs.dirs runs before the one that leaves such a
    // file in ~/.config. In the third that file is still there, so the result also shows that
    // XDG_CONFIG_HOME is preferred. Its desktop lies two folders deep and has a space in its name.
    struct Case {
        const char* name;
        QString configHome, dirsLine, desktop;
    } cases[] = {
        {"no user-dirs.dirs", home_.home() + "/.config", "", home_.home() + "/Desktop"},
        {"$HOME in user-dirs.dirs", home_.home() + "/.config",
         "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", home_.home() + "/Schreibtisch"},
        {"user-dirs.dirs in XDG_CONFIG_HOME", elsewhere,
         "XDG_DESKTOP_DIR=\"" + home_.root() + "/Bureau/Mon bureau\"\n",
         home_.root() + "/Bureau/Mon bureau"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("XDG_CONFIG_HOME", c.configHome.toUtf8());
        if (!c.dirsLine.isEmpty()) {
            QDir().mkpath(c.configHome);
            QFile dirs(c.configHome + "/user-dirs.dirs");
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            // The line that matters comes after a comment and another folder's line, so the reader
            // has to skip to the right key.
            dirs.write(
                ("# written by a test\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n" + c.dirsLine).toUtf8());
        }
        ASSERT_EQ(kvi::DesktopFolder(), c.desktop);
        ASSERT_FALSE(QFileInfo::exists(c.desktop));
        const QString folder = home_.home() + QString("/Kestrova%1/").arg(++run);
        FinalScreen final;
        QueueInstall(folder, false, true, &final);
        Run();
        EXPECT_EQ(Installer().ShortcutCount, 2);
        EXPECT_EQ(final.lines.value(2), "Enjoy!");  // empty when the run ended early
        EXPECT_TRUE(QFileInfo(c.desktop).isDir());
        ExpectEntry(c.desktop + "/" + kEntry, folder);
    }
}

// A desktop folder that cannot be made (a file holds its name): the desktop shortcut's
// message, and the programs-menu entry still comes.
TEST_F(InstallRunTest, ADesktopThatCannotBeMadeGivesItsMessageAndTheMenuEntryStillComes) {
    QDir(home_.home() + "/Desktop").removeRecursively();
    QFile blocker(home_.home() + "/Desktop");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("mine");
    blocker.close();
    before_ = kvi_test::TreeSnapshot(home_.home());
    QString text;
    FinalScreen final;
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then(ChooseFolder(home_.home() + "/Kestrova"));
    Robot().Then(Press("frmInstall", "cmdInstall"));
    // The message follows the Yes to the desktop shortcut and comes before the programs-menu
    // question, which is why it is queued between them.
    Robot().Then(AnswerMessage("Error", 0, &text));
    Robot().Then(Press("frmInstall", "cmdInstall"));
    Robot().Then(Final(&final));
    Run();
    EXPECT_EQ(text,
              "Unfortunately, the attempt to create a desktop shortcut failed.\n\n"
              "However, you should be able to create one yourself.");
    EXPECT_TRUE(Installer().LastErrorText.endsWith(" occurred, at: CreateShortcut\r"));
    EXPECT_EQ(Installer().ShortcutCount, 1);
    EXPECT_EQ(final.lines.value(2), "Enjoy!");  // empty when the run ended early
    QFile kept(home_.home() + "/Desktop");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
}

}  // namespace
