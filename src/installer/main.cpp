// kvinstall: copies the game into a folder of the user's choice and adds its
// desktop and programs-menu entries.
#include <QApplication>

#include "install_run.h"
#include "lost_window_watch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A window destroyed from outside counts as closed by its close box.
    kv::LostWindowWatch lostWindows;
    return kvi::Main(QCoreApplication::applicationDirPath());
}
