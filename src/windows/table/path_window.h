// frmPath: the files-in-use window. It lists the program folder and every file the game
// uses at the moment, read anew each time it draws; nothing in it can be changed.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <vector>

#include "table/files_in_use.h"

class QScrollBar;

namespace kv {

class frmPath;

// picpath: the white picture the window draws its text into, with the scroll bars.
class PathPicture : public QWidget {
    Q_OBJECT
public:
    explicit PathPicture(frmPath& form, QWidget* parent);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class frmPath;
    frmPath& form_;
    QImage image_;
};

class frmPath : public QDialog {
    Q_OBJECT
public:
    explicit frmPath(QWidget* parent = nullptr);

    PathPicture* picpath = nullptr;
    QScrollBar* vsbPath = nullptr;
    QScrollBar* hsbPath = nullptr;

    // Draws the whole contents of picpath anew from the game state.
    void DrawPicPath();
    // What the last drawing put into picpath.
    const std::vector<PathDrawItem>& DrawnItems() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PathPicture;
    void Render();

    std::vector<PathDrawItem> drawn_;
};

// Shows the files-in-use window modally over `parent`.
void ShowPathWindow(QWidget* parent);

}  // namespace kv
