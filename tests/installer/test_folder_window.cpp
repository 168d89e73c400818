// The folder dialog: the typed folder, its checks and the dialog's keys and layout.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "folder_window.h"
#include "installer_state.h"
#include "installer_test_helpers.h"

namespace {

using kvi::frmFile;
using kvi::Installer;
using kvi_test::ModalRobot;

// Each test starts with a fresh temporary home and a reset installer state. home_ is a member, so
// the environment already points into it when SetUp runs. The source folder lies beside the home,
// not in it, so that the refusals of the two can be told apart.
class FolderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvi::ResetInstaller();
        source_ = home_.root() + "/source/";
        QDir().mkpath(source_);
        Installer().SourceFolder = source_;
    }
    // Types the text, presses Install and answers the one message expected (if any)
    // with OK; returns the message's title and text.
    std::pair<QString, QString> Submit(frmFile& dialog, const QString& typed, bool message) {
        dialog.txtInstallFolder->setText(typed);
        QString title, text;
        // The click below blocks while a message is open, so the step has to be queued first. The
        // robot is declared after the strings its step writes to and is destroyed before them.
        // When no message is expected, one that comes up is closed and fails the test; when an
        // expected one stays away, the strings return empty and the caller's comparison fails.
        ModalRobot robot;
        if (message)
            robot.Then([&](QWidget& box) {
                title = box.windowTitle();
                text = kvi_test::MessageText(box);
                kvi_test::ClickButton(box, "cmdButton0");
            });
        dialog.cmdOK->click();
        return {title, text};
    }
    kvi_test::TempHome home_;
    QString source_;
};

// With no Kestrova folder yet, the list opens on the home while the box already proposes the
// folder to be made. The list's path ends in a slash and the box's text does not.
TEST_F(FolderWindowTest, OpensOnTheHomeFolderWithTheDefaultFolderInTheBox) {
    frmFile dialog;
    EXPECT_EQ(dialog.windowTitle(), "Select folder to install Kestrova");
    EXPECT_EQ(dialog.FolderListPath(), home_.home() + "/");
    EXPECT_EQ(dialog.txtInstallFolder->text(), home_.home() + "/Kestrova");
    EXPECT_EQ(dialog.drvDrive->currentText(), home_.home() + "/");
    // A dialog just opened already holds 2, the cancelled result; taking a folder changes it to 1.
    EXPECT_EQ(Installer().MsgResult, 2);
    // An earlier install's folder is opened instead.
    QDir().mkpath(home_.home() + "/Kestrova");
    frmFile again;
    EXPECT_EQ(again.FolderListPath(), home_.home() + "/Kestrova/");
    EXPECT_EQ(again.txtInstallFolder->text(), home_.home() + "/Kestrova");
}

TEST_F(FolderWindowTest, TypedFolderIsTrimmedGetsItsSlashAndIsMadeOneLevel) {
    struct Case {
        QString typed;
        QString folder;
    };
    // Each parent exists, so one new level is enough. The results end in a slash, blanks inside a
    // name survive while those around it go, and the .. is resolved: source/../elsewhere becomes
    // elsewhere/ beside source.
    const Case cases[] = {
        {"  " + home_.home() + "/Games  ", home_.home() + "/Games/"},
        {home_.home() + "/With blanks inside/", home_.home() + "/With blanks inside/"},
        {"~/Tilde", home_.home() + "/Tilde/"},
        {home_.root() + "/source/../elsewhere", home_.root() + "/elsewhere/"},
    };
    for (const Case& c : cases) {
        frmFile dialog;
        Submit(dialog, c.typed, false);
        EXPECT_EQ(Installer().MsgResult, 1) << c.typed.toStdString();
        EXPECT_EQ(Installer().InstallFolder, c.folder);
        EXPECT_TRUE(QFileInfo(c.folder).isDir());
    }
    // An existing folder is simply taken.
    frmFile dialog;
    // Games was made by the first case above, so this goes through the path where nothing needs
    // creating.
    Submit(dialog, home_.home() + "/Games", false);
    EXPECT_EQ(Installer().MsgResult, 1);
}

// Covers an empty name and a folder that cannot be made, either because its parent is missing or
// because a file has the name. In each case the dialog stays visible and InstallFolder stays
// empty, so the user can try again.
TEST_F(FolderWindowTest, BadFoldersKeepTheDialogOpen) {
    QFile file(home_.home() + "/afile");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString typed;
        QString title;
        QString says;
    };
    const Case cases[] = {
        {"", "Missing folder name", "Please select or enter a folder name."},
        {"    ", "Missing folder name", "Please select or enter a folder name."},
        {home_.home() + "/missing/child", "Folder error", "Unable to create the folder entered."},
        {home_.home() + "/afile", "Folder error", "Unable to create the folder entered."},
    };
    for (const Case& c : cases) {
        // The installer state is shared by all the cases, so an error text left by one would
        // satisfy the check of the next.
        Installer().LastErrorText.clear();
        frmFile dialog;
        dialog.show();
        const auto [title, text] = Submit(dialog, c.typed, true);
        EXPECT_EQ(title, c.title) << c.typed.toStdString();
        EXPECT_TRUE(text.startsWith(c.says)) << text.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Installer().InstallFolder.isEmpty());
        // Only a failed creation records an error; a missing name is just a message. The part of
        // the message between its first sentence and the closing line is left unchecked.
        if (c.title == "Folder error") {
            EXPECT_TRUE(text.endsWith("\nPlease choose another."));
            EXPECT_TRUE(Installer().LastErrorText.endsWith(" occurred, at: cmdOK frmFile\r"));
        }
    }
    // The parent must not be left behind by the failed attempt at missing/child.
    EXPECT_FALSE(QFileInfo::exists(home_.home() + "/missing"));
}

// A refusal is judged by where a path leads and not by how it is written: links/to-usr/kestrova
// lies in the temporary folder by name but in /usr/share by target. The reason is matched as a
// fragment of the message, which shows that the right rule refused the folder.
TEST_F(FolderWindowTest, RefusedTargetsAlsoThroughLinks) {
    const QString links = home_.root() + "/links";
    QDir().mkpath(links);
    QFile::link(home_.home(), links + "/to-home");
    QFile::link(source_, links + "/to-source");
    QFile::link("/usr/share", links + "/to-usr");
    struct Case {
        QString typed;
        QString reason;
    };
    // The system folders are refused at any depth shown here, whereas the home is refused only as
    // itself, since folders inside it are accepted by the other tests. Only a plain ~ stands for
    // the home; ~someone is treated like a relative path.
    const Case cases[] = {
        {"/", "root folder"},
        {"/usr", "system folder"},
        {"/usr/local/games/kestrova", "system folder"},
        {"/etc/kestrova", "system folder"},
        {"/lib64/kestrova", "system folder"},
        {"/var/tmp/kestrova", "system folder"},
        {links + "/to-usr/kestrova", "system folder"},
        {"~", "home folder itself"},
        {home_.home() + "/", "home folder itself"},
        {links + "/to-home", "home folder itself"},
        {source_, "installed from"},
        {links + "/to-source", "installed from"},
        {"games/kestrova", "full path"},
        {"~someone/kestrova", "full path"},
    };
    for (const Case& c : cases) {
        frmFile dialog;
        // Taken after the dialog is built and before the click, so a difference can come only from
        // the submission. A refused folder must leave nothing new under the temporary root.
        const auto before = kvi_test::TreeSnapshot(home_.root());
        const auto [title, text] = Submit(dialog, c.typed, true);
        EXPECT_EQ(title, "Folder error") << c.typed.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << c.typed.toStdString() << ": " << text.toStdString();
        EXPECT_TRUE(Installer().InstallFolder.isEmpty());
        EXPECT_EQ(kvi_test::TreeSnapshot(home_.root()), before);
    }
}

TEST_F(FolderWindowTest, CancelAndEscapeLeaveTwo) {
    for (const bool escape : {false, true}) {
        frmFile dialog;
        dialog.show();
        // Opening the dialog leaves 2 already, so it is overwritten to prove that the cancel
        // itself sets the 2 checked below.
        Installer().MsgResult = 0;
        if (escape)
            kvi_test::PressKey(dialog.txtInstallFolder, Qt::Key_Escape);
        else
            dialog.cmdCancel->click();
        EXPECT_EQ(Installer().MsgResult, 2);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(Installer().InstallFolder.isEmpty());
    }
}

TEST_F(FolderWindowTest, AltKeysMoveTheFocus) {
    frmFile dialog;
    dialog.show();
    // Qt reports a focus widget only for the active window, so the dialog is activated and the
    // events are handled before the first key.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QWidget* focus;
    };
    // The order matters, as each key is sent from where the last one left the focus. The final
    // case adds Ctrl to Alt+D and must do nothing, so the focus is still on the folder box that
    // Alt+N chose.
    const Case cases[] = {
        {Qt::Key_D, Qt::AltModifier, dialog.dirDirectory},
        {Qt::Key_V, Qt::AltModifier, dialog.drvDrive},
        {Qt::Key_N, Qt::AltModifier, dialog.txtInstallFolder},
        {Qt::Key_D, Qt::AltModifier | Qt::ControlModifier, dialog.txtInstallFolder}};
    for (const Case& c : cases) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
        kvi_test::PressKey(from, c.key, c.mods);
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.key;
    }
}

// At 480 x 340, below 490 x 360, nothing moves. At 700 x 500 the button goes to x = 524, the lists
// become 493 wide, the box sits at y = 461 and its label at 444, and the folder list ends at 434.
TEST_F(FolderWindowTest, ResizingMovesTheControlsOnlyAboveTheDesignedSize) {
    frmFile dialog;
    dialog.show();
    const QRect okBefore = dialog.cmdOK->geometry();
    dialog.resize(480, 340);
    QApplication::processEvents();
    EXPECT_EQ(dialog.cmdOK->geometry(), okBefore);
    dialog.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(dialog.cmdOK->x(), 700 - 161 - 15);
    EXPECT_EQ(dialog.cmdCancel->x(), dialog.cmdOK->x());
    EXPECT_EQ(dialog.picInstructions->x(), 700 - 161 - 15);
    EXPECT_EQ(dialog.dirDirectory->width(), dialog.picInstructions->x() - 16 - 15);
    EXPECT_EQ(dialog.drvDrive->width(), dialog.dirDirectory->width());
    EXPECT_EQ(dialog.txtInstallFolder->width(), 700 - 16 - 15);
    EXPECT_EQ(dialog.txtInstallFolder->y(), 500 - 24 - 15);
    EXPECT_EQ(dialog.Label1->y(), dialog.txtInstallFolder->y() - 17);
    EXPECT_EQ(dialog.dirDirectory->y() + dialog.dirDirectory->height(), dialog.Label1->y() - 10);
    dialog.grab().save(QDir::tempPath() + "/kvinstall-folder-dialog.png");
}

// Each direction follows its own size: only an inner width above 490 moves the right-hand
// controls and widens the lists, labels and box; only a height above 360 moves the box
// down and lengthens the folder list.
TEST_F(FolderWindowTest, EachDirectionFollowsOnlyAboveItsOwnThreshold) {
    // The sizes stand on each threshold and one pixel past it, then far past one while below the
    // other, so a check that mixed up width and height would show. At 491 x 360, for example, the
    // button goes to x = 315 and the lists become 284 wide, while the heights stay.
    const struct {
        int width, height;
        bool across, down;
    } sizes[] = {{490, 360, false, false}, {491, 360, true, false}, {490, 361, false, true},
                 {700, 340, true, false},  {480, 500, false, true}, {640, 420, true, true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        frmFile dialog;
        dialog.show();
        QApplication::processEvents();
        // Recorded before the resize, as the reference for the direction that must not change.
        // Each size gets a new dialog, so no earlier resize affects it.
        const QRect ok = dialog.cmdOK->geometry(), box = dialog.txtInstallFolder->geometry();
        const QRect list = dialog.dirDirectory->geometry(), label1 = dialog.Label1->geometry();
        dialog.resize(size.width, size.height);
        QApplication::processEvents();
        if (size.across) {
            // The button 161 wide and the panel 161 wide at 15 from the edge; the list at 16.
            const int right = size.width - 161 - 15, lists = right - 16 - 15;
            EXPECT_EQ(dialog.cmdOK->x(), right);
            EXPECT_EQ(dialog.cmdCancel->x(), right);
            EXPECT_EQ(dialog.picInstructions->x(), right);
            for (const QWidget* c : {static_cast<QWidget*>(dialog.dirDirectory),
                                     static_cast<QWidget*>(dialog.Label4),
                                     static_cast<QWidget*>(dialog.Label3),
                                     static_cast<QWidget*>(dialog.drvDrive)})
                EXPECT_EQ(c->width(), lists) << c->objectName().toStdString();
            EXPECT_EQ(dialog.txtInstallFolder->width(), size.width - 16 - 15);
        } else {
            EXPECT_EQ(dialog.cmdOK->x(), ok.x());
            EXPECT_EQ(dialog.dirDirectory->width(), list.width());
            EXPECT_EQ(dialog.txtInstallFolder->width(), box.width());
        }
        // Worked from the bottom edge up: box, label, then the end of the folder list. At a height
        // of 361 these are 322, 305 and 295.
        if (size.down) {
            EXPECT_EQ(dialog.txtInstallFolder->y(), size.height - 24 - 15);
            EXPECT_EQ(dialog.Label1->y(), size.height - 24 - 15 - 17);
            EXPECT_EQ(dialog.dirDirectory->y() + dialog.dirDirectory->height(),
                      size.height - 24 - 15 - 17 - 10);
        } else {
            EXPECT_EQ(dialog.txtInstallFolder->y(), box.y());
            EXPECT_EQ(dialog.Label1->y(), label1.y());
            EXPECT_EQ(dialog.dirDirectory->height(), list.height());
        }
    }
}

// The folder box, the drive list and the folder list are flat, each sunk into the dialog
// by a frame two pixels deep: grey on its left and top, white on its right and bottom.
TEST_F(FolderWindowTest, EachFlatBoxIsSunkByATwoPixelFrame) {
    frmFile dialog;
    dialog.resize(640, 420);
    dialog.show();
    QApplication::processEvents();
    // The geometry of the controls is used directly as image coordinates, which holds for direct
    // children of the dialog drawn at a scale of 1.
    const QImage shown = dialog.grab().toImage();
    const QColor grey(128, 128, 128), white(255, 255, 255);
    for (const QWidget* c : {static_cast<QWidget*>(dialog.txtInstallFolder),
                             static_cast<QWidget*>(dialog.drvDrive),
                             static_cast<QWidget*>(dialog.dirDirectory)}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const QRect r = c->geometry();
        // The probes sit halfway along a side, clear of the corners where grey and white meet.
        const int midY = r.y() + r.height() / 2, midX = r.x() + r.width() / 2;
        // Ring 0 is the pixel next to the control and ring 1 the one outside it. On the left they
        // are at x - 1 and x - 2, on the right at x + width and x + width + 1.
        for (int ring = 0; ring < 2; ++ring) {
            EXPECT_EQ(shown.pixelColor(r.x() - ring - 1, midY), grey) << "left, ring " << ring;
            EXPECT_EQ(shown.pixelColor(r.x() + r.width() + ring, midY), white)
                << "right, ring " << ring;
            EXPECT_EQ(shown.pixelColor(midX, r.y() + r.height() + ring), white)
                << "bottom, ring " << ring;
        }
    }
}

TEST_F(FolderWindowTest, FolderListAndDriveListFillTheBox) {
    // Made before the dialog, so that the folder is there when the list is first filled.
    QDir().mkpath(home_.home() + "/Sub");
    frmFile dialog;
    dialog.show();
    QListWidgetItem* sub = nullptr;
    // Entries are compared trimmed, so blanks around a name in the list do not matter.
    for (int i = 0; i < dialog.dirDirectory->count(); ++i)
        if (dialog.dirDirectory->item(i)->text().trimmed() == "Sub")
            sub = dialog.dirDirectory->item(i);
    ASSERT_NE(sub, nullptr);
    // Emitted by hand, so the test does not depend on which click or key the platform's style
    // takes as activation.
    emit dialog.dirDirectory->itemActivated(sub);
    EXPECT_EQ(dialog.txtInstallFolder->text(), home_.home() + "/Sub");
    EXPECT_EQ(dialog.FolderListPath(), home_.home() + "/Sub/");
    dialog.drvDrive->setCurrentIndex(0);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is emitted separately. The first entry is the root, whose path is "/" both in the
    // box and in the list.
    emit dialog.drvDrive->activated(0);
    EXPECT_EQ(dialog.txtInstallFolder->text(), "/");
    EXPECT_EQ(dialog.FolderListPath(), "/");
}

// Enter in the folder list or the drive list is the Install button's: the folder in the
// box is taken as it stands, and the highlighted folder is not opened.
TEST_F(FolderWindowTest, EnterInTheListsInstallsIntoTheFolderInTheBox) {
    for (const bool folderList : {true, false}) {
        SCOPED_TRACE(folderList ? "folder list" : "drive list");
        // Without the reset, the result and folder left by the first round would let the second
        // one pass whatever Enter did.
        kvi::ResetInstaller();
        Installer().SourceFolder = source_;
        frmFile dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Recorded, not written out, because it differs between the rounds: the first opens on the
        // home, and the second on the Kestrova folder that the first one made.
        const QString opened = dialog.FolderListPath();
        dialog.dirDirectory->setCurrentRow(0);  // the root highlighted
        // If the list stood on the root already, opening the highlighted row would change nothing
        // and the check of the path after Enter would prove nothing.
        ASSERT_NE(opened, "/");
        QWidget* list = folderList ? static_cast<QWidget*>(dialog.dirDirectory)
                                   : static_cast<QWidget*>(dialog.drvDrive);
        list->setFocus();
        QApplication::processEvents();
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Installer().MsgResult, 1);
        EXPECT_EQ(Installer().InstallFolder, home_.home() + "/Kestrova/");
        // An unchanged path shows that Enter did not also open the highlighted root on its way to
        // the Install button.
        EXPECT_EQ(dialog.FolderListPath(), opened);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
