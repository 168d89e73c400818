// frmCrapTable: the main table window.
#pragma once

#include <QMainWindow>

namespace kv {

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
};

}  // namespace kv
