// kestrovapro24d: the game program.
#include <QApplication>

#include "table/crap_table_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::frmCrapTable table;
    table.show();
    return app.exec();
}
