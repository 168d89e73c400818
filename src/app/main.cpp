// kestrovapro24d: the game program.
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include "game_installation.h"
#include "state/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::GameInstallation installation;

    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    // The user may choose to end the start-up: nothing is saved then.
    if (!kv::StartUp(kv::ProgramEnvironment(arguments))) return 0;

    // Closing the table window saves the game ("default.crp") before the windows go.
    return app.exec();
}
