// kestrovapro24d: the game program.
#include <QApplication>

#include "qt_ports.h"
#include "table/crap_table_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::InstallQtPorts();
    kv::frmCrapTable table;
    table.show();
    return app.exec();
}
