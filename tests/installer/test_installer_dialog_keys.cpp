// Esc and Enter in each of the installer's windows, sent to a button that is neither the
// default nor the cancel one while it holds the focus: Enter still presses the default
// button and Esc the cancel button (or nothing where the window has none).
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include "folder_window.h"
#include "install_window.h"
#include "installer_state.h"
#include "installer_test_helpers.h"
#include "message_window.h"

namespace {

using kvi::Installer;
using kvi_test::ModalRobot;

struct InstallerKeyCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* focus;  // the object name of the button given the focus
    int key;
    bool staysOpen;
    int msgResult;             // MsgResult afterwards
    const char* message = "";  // the title of the message box that the key brings up
};

void PrintTo(const InstallerKeyCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<QDialog> Question() {
    // The main window asking a question: Yes in Install's place, No in Exit's.
    auto w = std::make_unique<kvi::frmInstall>();
    w->cmdInstall->setText("&Yes");
    w->cmdExit->setText("&No");
    return w;
}

std::unique_ptr<QDialog> Folder() {
    auto d = std::make_unique<kvi::frmFile>();
    d->txtInstallFolder->clear();
    return d;
}

std::unique_ptr<QDialog> YesNoBox() {
    // Yes and No, question icon, No the default button.
    Installer().MsgText = "Replace the file?";
    Installer().MsgTitle = "Title";
    Installer().MsgOptions = 0x2406;
    auto box = std::make_unique<kvi::frmMsg>();
    box->LayOut();
    return box;
}

const InstallerKeyCase kInstallerKeyCases[] = {
    {"QuestionEnterOnYes", Question, "cmdInstall", Qt::Key_Return, false, 7},
    {"QuestionEscOnYes", Question, "cmdInstall", Qt::Key_Escape, false, 6},
    // Install ran on the empty folder name: its message answered OK (1), not Cancel (2).
    {"FolderEnterOnCancel", Folder, "cmdCancel", Qt::Key_Return, true, 1, "Missing folder name"},
    {"FolderEscOnInstall", Folder, "cmdOK", Qt::Key_Escape, false, 2},
    {"MessageEnterOnYes", YesNoBox, "cmdButton1", Qt::Key_Return, false, 7},
    {"MessageEscOnYes", YesNoBox, "cmdButton1", Qt::Key_Escape, true, 0},
};

class InstallerDialogKeys : public ::testing::TestWithParam<InstallerKeyCase> {
protected:
    void SetUp() override { kvi::ResetInstaller(); }
};

TEST_P(InstallerDialogKeys, TheDefaultAndCancelButtonsTakeTheKeys) {
    const InstallerKeyCase& c = GetParam();
    std::unique_ptr<QDialog> d = c.open();
    d->show();
    QApplication::processEvents();
    auto* button = d->findChild<QPushButton*>(QString::fromLatin1(c.focus));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    ASSERT_EQ(d->focusWidget(), button);
    Installer().MsgResult = 0;
    {
        ModalRobot robot;  // any other window coming up is unexpected
        if (*c.message != '\0')
            robot.Then(kvi_test::AnswerMessage(QString::fromLatin1(c.message), 0));
        kvi_test::PressKey(d->focusWidget(), c.key);
        QApplication::processEvents();
        EXPECT_TRUE(robot.Done());
        EXPECT_TRUE(robot.unexpected.isEmpty()) << robot.unexpected.join(", ").toStdString();
    }
    EXPECT_EQ(d->isVisible(), c.staysOpen);
    EXPECT_EQ(Installer().MsgResult, c.msgResult);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, InstallerDialogKeys, ::testing::ValuesIn(kInstallerKeyCases),
                         [](const ::testing::TestParamInfo<InstallerKeyCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
