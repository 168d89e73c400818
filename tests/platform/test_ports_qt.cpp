// The Qt implementations of the ports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "clock_qt.h"
#include "fonts_qt.h"
#include "help_qt.h"
#include "input_qt.h"
#include "paths.h"
#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "qt_ports.h"
#include "shortcuts_desktop.h"
#include "sound_qt.h"

namespace kv {
namespace {

// Runs the Qt-backed ports for shortcuts, help, sound, clock, input and fonts, along with the
// folder functions, against real files in temporary folders. Outside effects are replaced where a
// test must watch them: messages go to recording ports and the browser to a callback. Settings
// that outlast a call, such as the data folder's environment variable and the installed ports, are
// put back at the end of the test that changes them. Checks that depend on the machine, such as
// audio output or an installed font, adapt or are skipped.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure too, so a test does not go on with half a file.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// --- desktop shortcuts -------------------------------------------------------------

TEST(DesktopShortcut, EscapesEveryValue) {
    ShortcutInfo shortcut;
    shortcut.name = "Kestrova\nExec=rm -rf ~";  // a line break must not start a new key
    shortcut.target = "/opt/Kestrova 2/kestrovapro24d";
    // The whole string becomes one quoted argument in spite of its spaces. Its single backslash
    // ends up as four in the file: doubled by the quoting, then doubled again as a string value.
    shortcut.arguments = "my \"game\" $HOME `x` 100% C:\\games.crp";
    shortcut.workingFolder = "/opt/Kestrova 2";
    shortcut.comment = " Craps table";
    const std::optional<QString> text = DesktopEntryText(shortcut);
    ASSERT_TRUE(text.has_value());
    const QStringList lines = text->split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    // The anchor matters, because the escaped name also contains "Exec=" in the middle of its
    // line.
    EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")).size(), 1);
    EXPECT_TRUE(lines.contains("Name=Kestrova\\nExec=rm -rf ~"));
    // A leading space is written as \s, since a reader of the file would otherwise drop it.
    EXPECT_TRUE(lines.contains("Comment=\\sCraps table"));
    EXPECT_TRUE(lines.contains("Path=/opt/Kestrova 2"));
    // Quoted arguments with ", `, $ and \ escaped, % doubled, and then every backslash
    // escaped once more as in any string value.
    EXPECT_TRUE(
        lines.contains("Exec=\"/opt/Kestrova 2/kestrovapro24d\" "
                       "\"my \\\\\"game\\\\\" \\\\$HOME \\\\`x\\\\` 100%% C:\\\\\\\\games.crp\""))
        << text->toStdString();

    // A line break in the name is escaped, but in the target it makes the whole entry fail, as an
    // empty target does.
    shortcut.target = "/bin/evil\n";
    EXPECT_FALSE(DesktopEntryText(shortcut).has_value());
    shortcut.target = "";
    EXPECT_FALSE(DesktopEntryText(shortcut).has_value());
}

TEST(DesktopShortcut, FileNameStaysOneSafeComponent) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Kestrova Pro", "Kestrova Pro.desktop"},
        {"../../etc/evil", "_.._etc_evil.desktop"},
        {"..", "shortcut.desktop"},
        {"a/b\\c:d", "a_b_c_d.desktop"},
        {"", "shortcut.desktop"},
    };
    // Separators and the colon become underscores and leading dots go: "../../etc/evil" turns into
    // ".._.._etc_evil" and then "_.._etc_evil". A name with nothing left, such as "..", falls back
    // to "shortcut".
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopEntryFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.file))
            << c.name;
    }
}

TEST(DesktopShortcut, WritesTheEntryIntoTheGivenFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopShortcutPort port;
    ShortcutInfo shortcut;
    shortcut.folder = dir.path().toStdString();
    shortcut.name = "Kestrova";
    shortcut.target = "/opt/kestrova/kestrovapro24d";
    ASSERT_TRUE(port.CreateShortcut(shortcut));
    const QString path = dir.filePath("Kestrova.desktop");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold exactly the text the function returns, so the escaping checked above
    // applies to what is written as well.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), *DesktopEntryText(shortcut));
    // Many desktops start an entry outside the standard folders only if it is marked executable.
    EXPECT_TRUE(QFileInfo(path).isExecutable());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left

    // A missing folder is not created; the call reports failure instead.
    shortcut.folder = dir.filePath("missing").toStdString();
    EXPECT_FALSE(port.CreateShortcut(shortcut));
}

// --- help ----------------------------------------------------------------------------

TEST(QtHelp, WithoutHelpPagesSaysHelpIsNotInstalled) {
    // Takes the place of the message port while it lives, so the modal message is noted here and
    // needs no user to close it.
    ScopedRecordingPorts rec;
    QTemporaryDir dir;
    std::vector<QUrl> opened;
    // The callback stands in for the browser. It would report success, so the empty list shows
    // that it was not even called.
    QtHelpPort help(dir.path() + "/", [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    help.ShowTopic(105);
    help.ShowContents();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(rec.message.Requests().size(), 2u);
    EXPECT_EQ(rec.message.Requests()[0].text, "Help is not installed.");
    EXPECT_EQ(rec.message.Requests()[0].title, "Help");
    EXPECT_TRUE(rec.message.Requests()[0].modal);
}

TEST(QtHelp, TheMessageTakesTheTitleOfTheProgramsLanguage) {
    ScopedRecordingPorts rec;
    QTemporaryDir dir;
    std::string word = "Ayuda";
    // The title comes from a function that reads the word by reference. Changing the word between
    // the two calls shows that the title is asked for at each message; one read at construction
    // would give "Ayuda" twice.
    QtHelpPort help(
        dir.path() + "/", [](const QUrl&) { return true; }, [&word] { return word; });
    help.ShowTopic(105);
    word = "Hilfe";
    help.ShowContents();
    ASSERT_EQ(rec.message.Requests().size(), 2u);
    EXPECT_EQ(rec.message.Requests()[0].title, "Ayuda");
    EXPECT_EQ(rec.message.Requests()[1].title, "Hilfe");
}

TEST(QtHelp, OpensTheTopicPageOrTheContents) {
    ScopedRecordingPorts rec;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("help"));
    // A topic's page is looked up by its number in the help folder below the given path, and
    // index.html serves as the contents.
    ASSERT_TRUE(WriteFile(dir.filePath("help/105.html"), "<p>Table</p>"));
    ASSERT_TRUE(WriteFile(dir.filePath("help/index.html"), "<p>Contents</p>"));
    std::vector<QString> opened;
    // Captured by reference, so setting it to false later makes the same port meet a failing
    // opener.
    bool openerWorks = true;
    QtHelpPort help(dir.path() + "/", [&](const QUrl& url) {
        opened.push_back(url.toLocalFile());
        return openerWorks;
    });
    help.ShowTopic(105);
    help.ShowTopic(999);  // no page of its own: the contents
    help.ShowContents();
    EXPECT_EQ(opened,
              (std::vector<QString>{dir.filePath("help/105.html"), dir.filePath("help/index.html"),
                                    dir.filePath("help/index.html")}));
    // Nothing has been reported so far, so the single request counted at the end comes from the
    // failed opening.
    EXPECT_TRUE(rec.message.Requests().empty());
    openerWorks = false;  // no browser on the machine
    help.ShowTopic(105);
    ASSERT_EQ(rec.message.Requests().size(), 1u);
    EXPECT_EQ(rec.message.Requests()[0].text, "The help page could not be opened.");
}

// --- sound ---------------------------------------------------------------------------

QByteArray WaveFile(quint32 sampleRate, quint32 dataBytes, quint32 claimedDataBytes) {
    // Wave headers store numbers with the lowest byte first: 8000, or 0x1F40, becomes 40 1F 00 00.
    auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        b[0] = static_cast<char>(v & 0xFF);
        b[1] = static_cast<char>(v >> 8);
        return b;
    };
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    QByteArray w = "RIFF" + u32(36 + dataBytes) + "WAVE";
    // PCM, one channel, 8 bits: a sample is one byte, so the byte rate equals the sample rate and
    // the block size is 1.
    w += "fmt " + u32(16) + u16(1) + u16(1) + u32(sampleRate) + u32(sampleRate) + u16(1) + u16(8);
    // The claimed length is separate from the real one so that a test can build a cut-off file.
    // The samples are 0x80, the silent middle of unsigned 8-bit sound.
    w += "data" + u32(claimedDataBytes) + QByteArray(static_cast<int>(dataBytes), '\x80');
    return w;
}

TEST(QtSound, WaveLengthFromTheHeader) {
    QTemporaryDir dir;
    const QString good = dir.filePath("soft.dce");
    const QString truncated = dir.filePath("cut.stk");
    const QString text = dir.filePath("notes.win");
    // At 8000 bytes a second, 4000 bytes last 500 ms, and the 800 bytes of the next file 100 ms
    // whatever its header claims. The file endings play no part in this.
    ASSERT_TRUE(WriteFile(good, WaveFile(8000, 4000, 4000)));
    ASSERT_TRUE(WriteFile(truncated, WaveFile(8000, 800, 0x7FFFFFF0)));
    ASSERT_TRUE(WriteFile(text, "not a wave file"));
    EXPECT_EQ(WaveDurationMs(good), 500);
    EXPECT_EQ(WaveDurationMs(truncated), 100);  // counts what the file holds
    EXPECT_FALSE(WaveDurationMs(text).has_value());
    EXPECT_FALSE(WaveDurationMs(dir.filePath("missing.wav")).has_value());
}

TEST(QtSound, MissingOrBadFilesAreSilent) {
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.chp");
    ASSERT_TRUE(WriteFile(bad, "RIFF garbage"));
    // Asks a default port whether the machine has an output, so the test fits both kinds of
    // machine, and keeps the level in the temporary folder.
    QtSoundPort sound(dir.filePath("volume"), QtSoundPort().HasAudioOutput());
    // The play calls have no result to check; they pass by returning without a crash or a hang.
    sound.PlaySync(dir.filePath("missing.stk").toStdString());
    sound.PlaySync(bad.toStdString());
    sound.PlayAsync(bad.toStdString());
    sound.PlayLooped(dir.filePath("missing.stk").toStdString());
    sound.StopAll();
    if (!sound.HasAudioOutput()) {
        EXPECT_FALSE(sound.Volume().has_value());
    } else {
        sound.SetVolume(70000);
        EXPECT_EQ(sound.Volume(), 0xFFFF);
    }
}

// The output level stands in for a device's, which stays from one run to the next: a
// port made later on the same file starts at the level set last; a file missing, unread
// or out of range gives full volume; a level beyond 0 to 65535 is held there.
TEST(QtSound, TheLevelIsKeptFromOneRunToTheNext) {
    QTemporaryDir dir;
    // The Kestrova folder does not exist yet, so storing the level has to create it.
    const QString kept = dir.filePath("Kestrova/volume");
    {
        // The block destroys this port before the next one reads the file, as between two runs.
        // The unnamed ports further down end with their statement for the same reason.
        QtSoundPort first(kept, true);
        EXPECT_EQ(first.Volume(), 0xFFFF);
        first.SetVolume(100 * 257);
    }
    EXPECT_EQ(QtSoundPort(kept, true).Volume(), 100 * 257);
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The level is stored as plain decimal text with a line end.
    EXPECT_EQ(file.readAll(), QByteArray("25700\n"));
    file.close();
    QtSoundPort(kept, true).SetVolume(70000);
    EXPECT_EQ(QtSoundPort(kept, true).Volume(), 0xFFFF);
    QtSoundPort(kept, true).SetVolume(-5);
    EXPECT_EQ(QtSoundPort(kept, true).Volume(), 0);
    // A bad file is not treated like a bad argument: "-1" in the file gives full volume, while
    // setting -5 above gave 0.
    for (const char* bad : {"", "loud\n", "65536\n", "-1\n", "12 34\n"}) {
        ASSERT_TRUE(WriteFile(kept, bad));
        EXPECT_EQ(QtSoundPort(kept, true).Volume(), 0xFFFF) << bad;
    }
    // Blanks around the number are accepted, but "12 34" above is not, since it is no single
    // number.
    ASSERT_TRUE(WriteFile(kept, " 4096 \n"));
    EXPECT_EQ(QtSoundPort(kept, true).Volume(), 4096);
    // Without an output there is no level to read, kept or not.
    EXPECT_FALSE(QtSoundPort(kept, false).Volume().has_value());
    // Not kept: every port starts at full volume.
    QtSoundPort(QString(), true).SetVolume(10);
    EXPECT_EQ(QtSoundPort(QString(), true).Volume(), 0xFFFF);
}

// The level is kept in the per-user configuration folder.
TEST(QtSound, TheLevelIsKeptInTheConfigurationFolder) {
    // Looks only at the path and writes nothing, so the user's own kept level stays as it is.
    EXPECT_TRUE(KeptVolumeFile().endsWith(QStringLiteral("/Kestrova/volume")));
    EXPECT_TRUE(KeptVolumeFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/"));
}

TEST(QtSound, SyncPlayReturnsAfterTheClip) {
    QTemporaryDir dir;
    const QString clip = dir.filePath("1.stk");
    ASSERT_TRUE(WriteFile(clip, WaveFile(8000, 800, 800)));  // 100 ms
    QtSoundPort sound;
    QtClockPort clock;
    const std::int64_t start = clock.Milliseconds();
    sound.PlaySync(clip.toStdString());
    // Bounded by the clip's length plus a margin; with no audio output it returns at once.
    EXPECT_LT(clock.Milliseconds() - start, 5000);
}

// --- clock, input, fonts, folders ---------------------------------------------------

TEST(QtClock, PacedWaitKeepsTheEventLoopRunning) {
    QtClockPort clock;
    bool timerRan = false;
    // The timer can fire only if events are handled during the 40 ms wait; a plain sleep would
    // leave the flag false.
    QTimer::singleShot(5, [&] { timerRan = true; });
    const std::int64_t start = clock.Milliseconds();
    EXPECT_TRUE(PacedWait(clock, 40));
    EXPECT_GE(clock.Milliseconds() - start, 40);
    EXPECT_TRUE(timerRan);
    const LocalDateTime now = clock.Now();
    EXPECT_GE(now.year, 2024);
}

// The yield of a loop that yields at every pass lets events run at its first call, then
// not again until a millisecond has passed since the last turn of the event loop; the
// plain yield always lets them run.
TEST(QtClock, ThrottledYieldSkipsTurnsWithinAMillisecond) {
    QtClockPort clock;
    int ran = 0;
    QObject receiver;
    // A queued call runs only when the receiver's thread handles events, so the counter tells how
    // often a yield really let them run.
    const auto post = [&] {
        QMetaObject::invokeMethod(
            &receiver, [&ran] { ++ran; }, Qt::QueuedConnection);
    };
    QElapsedTimer since;
    // Started before the first yield, so the time measured includes the whole gap between the
    // first and second turns and must be at least a millisecond.
    since.start();
    post();
    clock.DoEventsThrottled();
    EXPECT_EQ(ran, 1);
    post();
    while (ran == 1) clock.DoEventsThrottled();
    EXPECT_GE(since.nsecsElapsed(), 1'000'000);
    // Posted straight after a turn of the loop, when the throttled yield might skip; the plain one
    // has to run it at once.
    post();
    clock.DoEvents();
    EXPECT_EQ(ran, 3);
}

TEST(QtInput, FollowsHeldKeys) {
    // The port must exist before the keys are sent. It is never told about the widget, so it has
    // to see key events wherever they go.
    QtInputPort input;
    QWidget target;
    EXPECT_FALSE(input.KeyDown(Key::F5));
    // The event can live on the stack, because sendEvent delivers it at once and does not take
    // ownership.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_TRUE(input.KeyDown(Key::F5));
    EXPECT_FALSE(input.KeyDown(Key::Delete));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    EXPECT_FALSE(input.KeyDown(Key::F5));
}

TEST(QtFonts, LoadsAFontFileAndRefusesOthers) {
    QtFontPort fonts;
    QTemporaryDir dir;
    // The name looks like a real font file, so the refusal has to come from the contents.
    const QString notAFont = dir.filePath("CPF Serif Pro-Bold.otf");
    ASSERT_TRUE(WriteFile(notAFont, "not a font"));
    EXPECT_FALSE(fonts.LoadPrivateFont(notAFont.toStdString()));
    EXPECT_FALSE(fonts.LoadPrivateFont(dir.filePath("missing.otf").toStdString()));
    const QString real = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";
    // By now the refusals have been checked; only the successful load depends on this font being
    // installed.
    if (!QFileInfo::exists(real)) GTEST_SKIP() << "no font file to load";
    EXPECT_TRUE(fonts.LoadPrivateFont(real.toStdString()));
}

TEST(QtPorts, InstallsEveryPort) {
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Set before the ports are installed, because the data folder is worked out from this
    // variable.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    InstallQtPorts();
    // A dynamic_cast of a pointer gives null for another type, so this tells which implementation
    // is installed without changing it.
    EXPECT_NE(dynamic_cast<QtClockPort*>(&ports().Clock()), nullptr);
    EXPECT_NE(dynamic_cast<QtHelpPort*>(&ports().Help()), nullptr);
    EXPECT_NE(dynamic_cast<QtPrintingPort*>(&ports().Printing()), nullptr);
    EXPECT_EQ(ports().folders().program, ProgramFolder().toStdString());
    EXPECT_EQ(ports().folders().data, (dir.path() + "/Kestrova/").toStdString());
    // Takes the Qt ports out again, so that later tests in the same process do not use them.
    ports().Reset();
    EXPECT_EQ(dynamic_cast<QtClockPort*>(&ports().Clock()), nullptr);
    // An unset variable also reads as empty, so it is removed and not set to an empty value. The
    // checks above are EXPECTs, which carry on after a failure, so this restoring is still
    // reached.
    if (saved.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", saved);
    }
}

TEST(Paths, ProgramAndDataFolders) {
    // The final slash lets a file name be appended directly.
    EXPECT_TRUE(ProgramFolder().endsWith('/'));
    EXPECT_TRUE(QFileInfo(ProgramFolder()).isDir());
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString data = DataFolder();
    EXPECT_EQ(data, dir.path() + "/Kestrova/");
    // The temporary folder started out empty, so DataFolder itself must have created this one.
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_TRUE(FolderWritable(data));
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(FolderWritable(dir.filePath("missing")));
    const Folders folders = ProgramFolders();
    EXPECT_EQ(folders.data, data.toStdString());
    if (saved.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", saved);
    }
}

}  // namespace
}  // namespace kv
