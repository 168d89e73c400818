// frmColorPal: the colour palette. The caller sets ColorPalMode (and, for targets 3 to
// 5, paletteSeams().WorkForm to itself) and shows it modally; every change goes into
// the target at once.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "ui/color_palette.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kv {

class PalettePicture;

class frmColorPal : public QDialog {
    Q_OBJECT
public:
    explicit frmColorPal(QWidget* parent = nullptr);
    ~frmColorPal() override;

    const ColorPalette& Palette() const { return *palette_; }

    // Controls, by their names.
    PalettePicture* picColorpal = nullptr;
    QLabel* lblRGB = nullptr;
    std::array<QScrollBar*, 3> hsbColor{};
    QWidget* picColorSelect = nullptr;
    std::array<QRadioButton*, 7> optColor{};
    QPushButton* cmdLoadDefaults = nullptr;
    QPushButton* cmdOK = nullptr;

    // The swatch rectangle of slot i, in the window's pixels.
    QRect SwatchRect(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void ShowBars();

    std::unique_ptr<ColorPalette> palette_;
};

// Opens the palette for ColorPalMode; targets that are not available yet tell so.
void ShowColorPalette(QWidget* owner);

}  // namespace kv
