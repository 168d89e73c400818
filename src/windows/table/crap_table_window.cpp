#include "table/crap_table_window.h"

#include "state/hooks.h"
#include "table/bet_positions.h"
#include "table/table_drawing.h"
#include "table/table_pictures.h"
#include "table/tool_icons.h"

namespace kv {

frmCrapTable::frmCrapTable(QWidget* parent)
    : QMainWindow(parent), tablePictures_(std::make_unique<TablePictures>()) {
    setObjectName(QStringLiteral("frmCrapTable"));
    setWindowTitle(QStringLiteral("Kestrova"));
    setWindowIcon(MakeWindowIcon());
    resize(1024, 720);
    // The window exists before the game starts up, so the table's routines are in place
    // when the defaults and the first game are set.
    InstallTableLayoutHooks();
    hooks().DrawTable = [this] { DrawTable(*tablePictures_); };
}

frmCrapTable::~frmCrapTable() {
    hooks().DrawTable = nullptr;
}

}  // namespace kv
