#include "table/crap_table_window.h"

namespace kv {

frmCrapTable::frmCrapTable(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmCrapTable"));
    setWindowTitle(QStringLiteral("Kestrova"));
    resize(1024, 720);
}

}  // namespace kv
