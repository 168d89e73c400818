// frmCrapTable: the main table window.
#pragma once

#include <QMainWindow>

#include <memory>

namespace kv {

struct TablePictures;

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
    ~frmCrapTable() override;

    // picTableBuild, picTableHotspots, picTable and the hidden sprite pictures.
    TablePictures& tablePictures() { return *tablePictures_; }

private:
    std::unique_ptr<TablePictures> tablePictures_;
};

}  // namespace kv
