/*
 * Runs the installation from the welcome screen to the closing one. RunScreens prepares the
 * installer state and shows the windows; RunInstallation works inside an open install window,
 * copies the files and closes that window with Yes. Only that answer leads on to the shortcut
 * questions and the final screen. Questions and answers travel through the single MsgResult of the
 * shared state, so it must be reset before a question and read before the next one. Main turns an
 * exception that reaches it into a message with instructions for installing by hand.
 */
#include "install_run.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "folder_window.h"
#include "install_files.h"
#include "install_window.h"
#include "installer_state.h"
#include "message_window.h"
#include "screen_qt.h"
#include "shortcuts_desktop.h"

namespace kvi {

namespace {

const QString kInstallLabel = QStringLiteral("cmdInstall Click");

// The user sees the same general message for every failure; the actual description and number go
// into LastErrorText.
void InstallationFailed(const InstallError& error) {
    Installer().LastErrorText = ErrorText(error.description, error.number, kInstallLabel);
    InstallerMessage(QStringLiteral("File, folder, or device error.\r\rCheck drive and path.\r\r"),
                     QStringLiteral("Error"), kMsgOK | kMsgStopIcon);
}

// Asks once before files of the game already in the folder are replaced.
bool MayReplace(const QString& folder, int present) {
    InstallerState& s = Installer();
    // Clears the answer left by the folder dialog, so only a Yes given to this question counts.
    s.MsgResult = 0;
    s.MsgText =
        (present == 1
             ? QStringLiteral("1 of the game's files is already in the folder")
             : QStringLiteral("%1 of the game's files are already in the folder").arg(present)) +
        QChar('\r') + folder +
        (present == 1 ? QStringLiteral("\r\rDo you want to replace it?")
                      : QStringLiteral("\r\rDo you want to replace them?"));
    s.MsgTitle = QStringLiteral("Replace files");
    // No is the default button, so a hasty Enter leaves the existing files alone.
    s.MsgOptions = kMsgYes | kMsgNo | kMsgQuestionIcon | kMsgDefaultNo;
    ShowInstallerMessage(1);
    return s.MsgResult == kAnswerYes;
}

}  // namespace

// Needs SourceFolder to be set, with its closing slash. On a cancel, a No or a failure it returns
// without closing the window, so the user can start again from there.
void RunInstallation(frmInstall& window) {
    InstallerState& s = Installer();
    {
        // The block destroys the dialog before any copying starts. Its result is read from the
        // shared state, not from exec.
        frmFile dialog(&window);
        dialog.exec();
    }
    if (s.MsgResult == kAnswerCancel) return;
    // Gives the screen a chance to repaint where the dialog stood before the file work occupies
    // this thread.
    QApplication::processEvents();

    InstallError error;
    const std::optional<QStringList> names = ReadManifest(s.SourceFolder, &error);
    if (!names) {
        InstallationFailed(error);
        return;
    }
    // A game file the user made read-only stops the installation before anything is
    // copied.
    if (const std::optional<InstallError> readOnly = FindReadOnly(s.InstallFolder, *names)) {
        InstallationFailed(*readOnly);
        return;
    }
    // Asked once for the whole set and before the first copy, so a No leaves the folder unchanged.
    const int present = CountPresent(s.InstallFolder, *names);
    if (present > 0 && !MayReplace(s.InstallFolder, present)) return;

    const int count = static_cast<int>(names->size());
    int copied = 0;
    for (const QString& name : *names) {
        // A failure stops the loop but does not take back earlier copies. If the third of ten
        // files fails, two stay in the folder, and the next attempt finds them as present and asks
        // about replacing them.
        if (!CopyFileInto(s.SourceFolder + name, s.InstallFolder, name, &error)) {
            InstallationFailed(error);
            return;
        }
        ++copied;
        window.ShowCopyProgress(copied, count);
    }
    // Needed even after a Yes to replacing: when no file was present, that question was not asked
    // and MsgResult still holds the OK of the folder dialog.
    s.MsgResult = kAnswerYes;
    window.done(kAnswerYes);
}

// Any kind other than kShortcutDesktop means the programs menu. A failure is reported but does not
// stop the installation, as the files are already in place.
void CreateShortcut(int kind) {
    InstallerState& s = Installer();
    const bool desktop = kind == kShortcutDesktop;
    QString folder = desktop ? DesktopFolder() : ProgramsMenuFolder();
    bool made = false;
    // Either folder is made when missing (a fresh home has no desktop folder yet).
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        kv::ShortcutInfo entry;
        entry.folder = folder.toStdString();
        entry.name = "Kestrova Pro";
        entry.comment = "Kestrova Pro version 2.4d";
        // InstallFolder ends in "/", so the program name is appended directly.
        entry.target = (s.InstallFolder + QLatin1String(kGameProgram)).toStdString();
        entry.workingFolder = s.InstallFolder.toStdString();
        made = kv::DesktopShortcutPort().CreateShortcut(entry);
    }
    if (made) {
        // Counts successes only; RunScreens uses it to choose the closing text.
        ++s.ShortcutCount;
        return;
    }
    AppendLastError(desktop ? QStringLiteral("Desktop folder not found or not writable")
                            : QStringLiteral("Programs menu folder not writable"),
                    76, QStringLiteral("CreateShortcut"));
    InstallerMessage(
        desktop ? QStringLiteral("Unfortunately, the attempt to create a desktop shortcut failed."
                                 "\r\rHowever, you should be able to create one yourself.")
                : QStringLiteral("Unfortunately, the attempt to create a shortcut in the programs "
                                 "menu failed.\r\rHowever, you should be able to create one "
                                 "yourself."),
        QStringLiteral("Error"), kMsgOK | kMsgStopIcon);
}

// The paragraphs are separated by "\r", as in the installer's other messages. Main converts them
// for the standard message box.
QString InstallationErrorText() {
    return QStringLiteral(
        "Unfortunately, an error has occurred which prevents automatic installation of "
        "Kestrova.\r\r"
        "However, if you're attempting to install from a Kestrova CD, you can manually copy the "
        "game files and create shortcuts yourself.\r\r"
        "If you're attempting to install from a Kestrova self-extracting zip file such as "
        "Kestrova.tar.gz, you can extract the game files using any standard zip program and "
        "create shortcuts yourself.\r\r"
        "Place all game files in a single folder, then run the file kestrovapro24d to play "
        "Kestrova.");
}

namespace {

// Shows one shortcut question; true on Yes.
bool Ask(const QString& where) {
    InstallerState& s = Installer();
    // The install window serves as the question box, with its two buttons relabelled Yes and No.
    frmInstall window;
    window.Label5[0]->setText(QStringLiteral("Game files installed"));
    window.Label5[1]->setText(QString());
    window.Label5[2]->setText(QStringLiteral("Would you like to add a shortcut"));
    window.Label5[3]->setText(where);
    window.Label5[4]->setText(QString());
    window.cmdInstall->setText(QStringLiteral("&Yes"));
    window.cmdExit->setText(QStringLiteral("&No"));
    // MsgResult still holds the Yes of the finished installation. Without the reset, closing this
    // window unanswered would create a shortcut.
    s.MsgResult = 0;
    window.exec();
    return s.MsgResult == kAnswerYes;
}

void RunScreens(const QString& programFolder) {
    InstallerState& s = Installer();
    s.SourceFolder = programFolder;
    // RunInstallation joins file names straight onto SourceFolder and depends on this slash.
    if (!s.SourceFolder.endsWith(QChar('/'))) s.SourceFolder += QChar('/');
    const kv::QtScreenPort screen;
    // The scale and SnapMouse are stored before the first window is built, so each window below
    // finds them set.
    s.TwipsPerPixelX = screen.TwipsPerPixelX();
    s.TwipsPerPixelY = screen.TwipsPerPixelY();
    s.SnapMouse = true;

    {
        frmInstall welcome;
        welcome.exec();
    }
    // Without a completed installation there are no shortcut questions and no closing screen.
    if (s.MsgResult != kAnswerYes) return;
    if (Ask(QStringLiteral("to your desktop?"))) CreateShortcut(kShortcutDesktop);
    if (Ask(QStringLiteral("to your programs menu?"))) CreateShortcut(kShortcutProgramsMenu);

    frmInstall final;
    final.Label5[0]->setText(QStringLiteral("Installation complete"));
    // One shortcut is enough for the short text. With none, the user is told the folder and the
    // program to run.
    if (s.ShortcutCount != 0) {
        final.Label5[1]->setText(QString());
        final.Label5[2]->setText(QStringLiteral("Enjoy!"));
        final.Label5[3]->setText(QString());
        final.Label5[4]->setText(QString());
    } else {
        final.Label5[1]->setText(QStringLiteral("To play Kestrova navigate to "));
        final.Label5[2]->setText(s.InstallFolder);
        final.Label5[3]->setText(QStringLiteral("and run the file named ") +
                                 QLatin1String(kGameProgram));
        final.Label5[4]->setText(QStringLiteral("Enjoy!"));
    }
    final.cmdInstall->hide();
    // With the other button hidden, the exit button takes the whole row with equal margins: a left
    // edge of 20 in a window 300 wide gives a width of 260.
    const int left = final.cmdInstall->x();
    final.cmdExit->setGeometry(left, final.cmdExit->y(), final.width() - 2 * left,
                               final.cmdExit->height());
    final.exec();
}

}  // namespace

// Returns 0 after a failure too, so the exit status does not show whether the game was installed.
int Main(const QString& programFolder) {
    try {
        RunScreens(programFolder);
    } catch (const std::exception&) {
        QString text = InstallationErrorText();
        // QMessageBox breaks plain text at "\n".
        text.replace(QChar('\r'), QChar('\n'));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Installation error"), text,
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("InstallationErrorBox"));
        box.exec();
    }
    return 0;
}

}  // namespace kvi
