// The Colors tab (picColors): an option for each of the 49 table and window colours
// with its sample, the palette, the red, green and blue sliders (linked with Ctrl), the
// texture strip, the spotlight, and the eight ready-made table looks of its menu.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "config/colors_page_math.h"
#include "picture.h"
#include "ui/palette_picture.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;

namespace kv {

class ConfigureHost;
class SamplePictures;
struct PageMetrics;

class ColorsPage : public QWidget {
public:
    ColorsPage(QWidget* parent, ConfigureHost& host);
    ~ColorsPage() override;

    // Its share of the window's load: "Felt (int)" selected, the spotlight, the sliders.
    void Fill();
    void SetSizes(const PageMetrics& metrics);
    // What showing the tab does: the texture bar takes the selected item's tile.
    void Shown();
    // Runs after a window background changed (the window recolours itself and redraws
    // its tab strip; the other windows have been reloaded).
    void OnWindowColoursChanged(std::function<void()> handler) {
        onWindowColours_ = std::move(handler);
    }

    // One of the eight looks of the menu, 0 traditional green to 7 black-light.
    void SetTablePreset(int preset);
    // Selects colour item i (the option's click).
    void SelectItem(int item);
    // Loads the sliders and their label from the selected item.
    void LoadColorSliders();
    int SelectedColorItem() const { return selected_; }

    std::array<QRadioButton*, 49> optTableColors{};
    std::array<QScrollBar*, 3> hsbColor{};
    QLabel* lblRGB = nullptr;
    PalettePicture* picColorpal = nullptr;
    QWidget* picTextures = nullptr;
    QScrollBar* hsbTextures = nullptr;
    QGroupBox* frameSpotlight = nullptr;
    std::array<QRadioButton*, 4> optSpotlight{};
    QMenu* mnuOptionsColors = nullptr;
    std::array<QAction*, 8> mnuSetTable{};

    // The page's own rendering of its samples (what a click on a die sample reads).
    const Picture& Surface() const { return surface_; }
    // The option geometry the samples stand by.
    ColorOptionBoxes OptionBoxes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A slider's change (at rest, or at the end of a drag) or scroll (during a drag).
    void SliderMoved(int bar, bool change);
    // After a colour was taken: the table, the windows for window items, the page.
    void ColourTaken(bool reloadWindows);
    void ReloadWindows();
    // Texture strip visibility and the die options (disabled for the fixed dice), then paint.
    void RefreshPage();
    void RenderSamples();
    void PaintTextureStrip(QPainter& painter);
    void ShowTextureOfSelection();
    void SpotlightClicked(int level);

    ConfigureHost& host_;
    std::unique_ptr<SamplePictures> samples_;
    QButtonGroup* items_ = nullptr;
    QButtonGroup* spotlight_ = nullptr;
    int selected_ = 48;
    bool loadingSliders_ = false;
    std::array<int, 3> lastHandled_{};
    std::function<void()> onWindowColours_;
    Picture surface_;
};

}  // namespace kv
