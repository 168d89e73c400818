// The robot that answers the installer's modal windows in the tests: a window that its
// step leaves on top ends the run with what it shows, rather than waiting for ever.
#include <gtest/gtest.h>
#include <QApplication>

#include "installer_state.h"
#include "installer_test_helpers.h"
#include "message_window.h"

namespace {

using kvi::Installer;
using kvi_test::ModalRobot;

// A copy failed and its message is up, but the queue still expects the shortcut
// question: the step does nothing to the message, which is closed after the deadline,
// reported with its text, and the steps left are dropped.
TEST(ModalRobotTest, AWindowItsStepLeavesOnTopIsReportedAndClosedAtTheDeadline) {
    kvi::ResetInstaller();
    Installer().MsgText = "File, folder, or device error.\r\rCheck drive and path.";
    Installer().MsgTitle = "Error";
    Installer().MsgOptions = 0x201;
    ModalRobot robot(300);
    robot.Then([](QWidget&) {});  // the shortcut question's answer, which this window lacks
    robot.Then([](QWidget&) {});
    kvi::frmMsg box;
    box.LayOut();
    box.exec();
    ASSERT_EQ(robot.stuck.size(), 1);
    EXPECT_EQ(robot.stuck[0].toStdString(),
              "frmMsg: Error: File, folder, or device error.\n\nCheck drive and path. / [OK] (1 "
              "steps dropped)");
    EXPECT_TRUE(robot.Done());
    robot.stuck.clear();
}

}  // namespace
