// kvinstall: copies the game into a folder of the user's choice and adds its
// desktop and programs-menu entries.
#include <QApplication>

#include "install_run.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return kvi::Main(QCoreApplication::applicationDirPath());
}
