// kestrovapro24d: the game program.
#include <QApplication>
#include <memory>

#include "qt_ports.h"
#include "ports/ports.h"
#include "table/crap_table_window.h"
#include "state/hooks.h"
#include "ui/about_window.h"
#include "ui/message_window.h"
#include "ui/reload_open_forms.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::InstallQtPorts();
    kv::ports().SetMessage(std::make_unique<kv::GameMessagePort>());
    kv::InstallUiHooks();
    kv::hooks().ShowAboutBox = kv::ShowAboutBox;
    kv::frmCrapTable table;
    table.show();
    return app.exec();
}
