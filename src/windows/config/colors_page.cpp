/*
 * Edits the game's colour table, the table textures and the spotlight. The checked option sets
 * selected_, and the sliders, the palette, a press on a sample and the texture strip all act on
 * that item, then redraw the page and the table. RenderSamples paints the samples into surface_,
 * which paintEvent only copies and from which a press on a die reads its colour back. Sliders set
 * by code are kept apart from the user's moves by loadingSliders_, and the spotlight options by
 * the host's SettingControls state.
 */
#include "config/colors_page.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "color.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/sample_pictures.h"
#include "config/table_presets.h"
#include "ports/ports.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "table/table_textures.h"
#include "ui/color_palette.h"
#include "ui/palette_picture.h"
#include "ui/plain_frame.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// The position is the item number and also the index into ColorTable. The code below uses these
// numbers directly, for example 5 to 8 for the two dice and their pips and 48 for the inner felt,
// so an entry cannot be moved or inserted alone.
const char* const kItemCaptions[49] = {
    "Felt (ext)",    "Lines",    "Rail (int)",   "Rail (ext)",   "Floor",      "Die 1",
    "Pips",          "Die 2",    "Pips",         "Hardway dice", "Pips",       "Prop dice",
    "Pips",          "Passline", "Come",         "Don't Pass",   "Don't Come", "Point 4",
    "Point 5",       "Point 6",  "Point 8",      "Point 9",      "Point 10",   "Field",
    "Midway",        "Seven",    "Any craps",    "C (craps)",    "E (eleven)", "World",
    "Horn",          "Big 6",    "Big 8",        "Over 7",       "Under 7",    "All Small",
    "All Tall",      "Make All", "4 Rolls No 7", "7 Point 7",    "Point 7",    "Sharp Shooter",
    "Ride The Line", "Fire",     "Hop bets",     "Prop payoffs", "Forms bg1",  "Forms bg2",
    "Felt (int)"};

const char* const kPresetCaptions[8] = {"Set traditional &green table", "Set b&urgundy table",
                                        "Set hot &chocolate table",     "Set &oak table",
                                        "Set &sunrise table",           "Set blue &velvet table",
                                        "Set blue &jeans table",        "Set &black-light table"};
// Runs parallel to kPresetCaptions: the same index gives the caption, the object name and the
// number passed to SetTablePreset.
const char* const kPresetNames[8] = {"mnuSetTableTraditionalGreen", "mnuSetTableBurgundy",
                                     "mnuSetTableHotChocolate",     "mnuSetTableOak",
                                     "mnuSetTableSunrise",          "mnuSetTableBlueVelvet",
                                     "mnuSetTableBlueJeans",        "mnuSetTableBlackLight"};

constexpr int kSliderHeight = 12;  // 180 twips
constexpr int kStripHeight = 65;   // 972 twips
constexpr int kPaletteTop = 19;    // 288 twips
constexpr int kTextureBarHeight = 14;
constexpr int kSpotlightOptionHeight = 25;  // 375 twips

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
// Red sits in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0.
int Red(std::int32_t c) { return c & 0xFF; }
int Green(std::int32_t c) { return (c >> 8) & 0xFF; }
int Blue(std::int32_t c) { return (c >> 16) & 0xFF; }

// A 1-pixel frame on the box from (x1, y1) to (x2, y2), both corners included.
void Frame(Picture& p, int x1, int y1, int x2, int y2, ColorRef frame) {
    // FillRect leaves out its right and bottom edges, so each + 1 takes in the last pixel: from x1
    // = 10 to x2 = 29 the frame covers 20 columns.
    p.FillRect(x1, y1, x2 + 1, y1 + 1, frame);
    p.FillRect(x1, y2, x2 + 1, y2 + 1, frame);
    p.FillRect(x1, y1, x1 + 1, y2 + 1, frame);
    p.FillRect(x2, y1, x2 + 1, y2 + 1, frame);
}

// The box filled and framed.
void FramedBox(Picture& p, int x1, int y1, int x2, int y2, ColorRef fill, ColorRef frame) {
    p.FillRect(x1, y1, x2 + 1, y2 + 1, fill);
    Frame(p, x1, y1, x2, y2, frame);
}

// A die sample drawn by hand: a framed box with pips in their own colour.
void DrawPlainDie(Picture& p, int x, int y, ColorRef body, ColorRef pip,
                  const std::vector<QRect>& pips) {
    FramedBox(p, x, y, x + 31, y + 31, body, 0);
    p.SelectPen(CreatePen(PS_SOLID, 1, pip));
    p.SelectBrush(CreateSolidBrush(pip));
    for (const QRect& r : pips) p.Ellipse(x + r.left(), y + r.top(), x + r.right(), y + r.bottom());
    // Puts back a black pen and an empty brush, so that later drawing on the same picture does not
    // take on the pip colour.
    p.SelectPen(CreatePen(PS_SOLID, 1, 0));
    p.SelectBrush(NullBrush());
}

// Built from two corners, because QRect's form with width and height would return a right() of
// left + width - 1.
QRect Pip(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r, b));
}  // right and bottom kept as given

}  // namespace

ColorsPage::ColorsPage(QWidget* parent, ConfigureHost& host)
    : QWidget(parent), host_(host), samples_(std::make_unique<SamplePictures>()) {
    NameControl(this, "picColors");
    items_ = new QButtonGroup(this);
    for (int i = 0; i < kColorItems; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kItemCaptions[i]), this);
        NameControl(option, "optTableColors", i);
        items_->addButton(option, i);
        optTableColors[static_cast<std::size_t>(i)] = option;
    }
    // The option going off is reported as well; acting on it would select the old item again.
    connect(items_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) SelectItem(id);
    });
    for (int k = 0; k < 3; ++k) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        // A dragged thumb reports its moves as scrolls and its release as one change.
        bar->setTracking(false);
        NameControl(bar, "hsbColor", k);
        hsbColor[static_cast<std::size_t>(k)] = bar;
        // valueChanged counts as a finished change and sliderMoved as a passing one; SliderMoved
        // redraws the table and reloads windows only for the first.
        connect(bar, &QScrollBar::valueChanged, this, [this, k] { SliderMoved(k, true); });
        connect(bar, &QScrollBar::sliderMoved, this, [this, k] { SliderMoved(k, false); });
    }
    lblRGB = new QLabel(this);
    lblRGB->setAlignment(Qt::AlignCenter);
    NameControl(lblRGB, "lblRGB");
    picColorpal = new PalettePicture(this);
    // Presses on the palette and on the texture strip, and the painting of the strip, are handled
    // in eventFilter.
    picColorpal->installEventFilter(this);
    NameControl(picColorpal, "picColorpal");
    picTextures = new QWidget(this);
    picTextures->installEventFilter(this);
    NameControl(picTextures, "picTextures");
    hsbTextures = new QScrollBar(Qt::Horizontal, picTextures);
    hsbTextures->setRange(0, kTextureTiles - 1);
    NameControl(hsbTextures, "hsbTextures");
    // Scrolling only previews another tile on the strip. The tile is applied to the selected item
    // by a press on the strip itself.
    connect(hsbTextures, &QScrollBar::valueChanged, picTextures, [this] { picTextures->update(); });
    connect(hsbTextures, &QScrollBar::sliderMoved, picTextures, [this] { picTextures->update(); });
    frameSpotlight = new PlainFrame(QStringLiteral("Spotlight"), this);
    NameControl(frameSpotlight, "frameSpotlight");
    spotlight_ = new QButtonGroup(this);
    const char* levels[4] = {"Off", "Low", "Med", "Hi"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(levels[i]), frameSpotlight);
        NameControl(option, "optSpotlight", i);
        spotlight_->addButton(option, i);
        optSpotlight[static_cast<std::size_t>(i)] = option;
    }
    connect(spotlight_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) SpotlightClicked(id);
    });
    mnuOptionsColors = new QMenu(QStringLiteral("&Options"), this);
    mnuOptionsColors->setObjectName(QStringLiteral("mnuOptionsColors"));
    for (int p = 0; p < kTablePresets; ++p) {
        QAction* action = mnuOptionsColors->addAction(QString::fromUtf8(kPresetCaptions[p]));
        action->setObjectName(QString::fromLatin1(kPresetNames[p]));
        mnuSetTable[static_cast<std::size_t>(p)] = action;
        connect(action, &QAction::triggered, this, [this, p] { SetTablePreset(p); });
    }
    // A first layout for an assumed width of 600, repeated by resizeEvent. It ends in RefreshPage,
    // which uses the options, the strip and samples_, so all of them must exist by now.
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), 600));
}

ColorsPage::~ColorsPage() = default;

void ColorsPage::Fill() {
    SettingControlsScope scope(host_);
    RunLoadSteps({
        [this] {
            // Built before the selection, because SelectItem leads to RenderSamples, which draws
            // from these pictures.
            samples_->Build(14);
            // setChecked on an option that is already on signals nothing, so in that case the item
            // is selected by a direct call.
            if (optTableColors[48]->isChecked())
                SelectItem(48);
            else
                optTableColors[48]->setChecked(true);
        },
        // Unchecked: a level outside the four leaves the options and the setting.
        [this] { TurnOnOption(optSpotlight, gs().Spotlight); },
        [this] { LoadColorSliders(); },
    });
}

void ColorsPage::Shown() {
    ShowTextureOfSelection();
    RefreshPage();
}

void ColorsPage::ShowTextureOfSelection() {
    const int entry = TextureEntryOf(selected_);
    // An item without a texture has a negative entry, and the bar then stays where it was.
    if (entry >= 0) hsbTextures->setValue(gs().Textures(entry));
}

void ColorsPage::SelectItem(int item) {
    if (item < 0 || item >= kColorItems) return;
    // Stored before the calls below, since each of them reads selected_.
    selected_ = item;
    LoadColorSliders();
    ShowTextureOfSelection();
    RefreshPage();
}

void ColorsPage::LoadColorSliders() {
    const std::int32_t colour = gs().ColorTable(selected_);
    // Each setValue signals SliderMoved. Without the flag, loading (200, 100, 50) over bars at
    // (10, 20, 30) would store the mixed colour (200, 20, 30) after the first bar.
    loadingSliders_ = true;
    const int values[3] = {Red(colour), Green(colour), Blue(colour)};
    for (int k = 0; k < 3; ++k) hsbColor[static_cast<std::size_t>(k)]->setValue(values[k]);
    lblRGB->setText(
        QString::fromStdString(RgbBarsLabel(gs().Language, {values[0], values[1], values[2]}, 3)));
    loadingSliders_ = false;
    // The starting point for the next move with Ctrl held, so it has to match what the bars now
    // show.
    lastHandled_ = {values[0], values[1], values[2]};
}

void ColorsPage::SliderMoved(int bar, bool change) {
    if (change && loadingSliders_) return;
    std::array<int, 3> values{};
    // sliderPosition() follows the thumb during a drag, while value() waits for the release
    // because tracking is off.
    for (int k = 0; k < 3; ++k)
        values[static_cast<std::size_t>(k)] =
            hsbColor[static_cast<std::size_t>(k)]->sliderPosition();
    // With Ctrl held the other two bars move along, worked out from lastHandled_ and this bar's
    // new position. The flag stops their setValue calls from entering this method again as
    // changes.
    if (ports().Input().KeyDown(Key::Control)) {
        loadingSliders_ = true;
        values = LinkedBars(values, lastHandled_, bar, values[static_cast<std::size_t>(bar)], true);
        // (bar + k) % 3 runs through the two other bars: for bar 1 these are 2 and 0.
        for (int k = 1; k <= 2; ++k) {
            const int other = (bar + k) % 3;
            hsbColor[static_cast<std::size_t>(other)]->setValue(
                values[static_cast<std::size_t>(other)]);
        }
        loadingSliders_ = false;
    }
    GameState& g = gs();
    g.ColorTable(selected_) = Rgb(values[0], values[1], values[2]);
    lastHandled_ = values;
    lblRGB->setText(QString::fromStdString(RgbBarsLabel(g.Language, values, 3)));
    // During a drag the colour is already stored at every step, but the table redraw and the
    // window reload wait for the finished change.
    if (change) CallHook(hooks().DrawTable);
    // The colours of the two dice are worked into the pictures held by samples_, so these items
    // need a new build before RefreshPage draws them.
    if (selected_ >= 5 && selected_ <= 8) samples_->Build(14);
    if (change && selected_ > 42) ReloadWindows();
    RefreshPage();
}

void ColorsPage::ReloadWindows() {
    CallHook(hooks().SetContrastColors);
    ReloadOpenForms();
    if (onWindowColours_) onWindowColours_();
}

// The common end of a pick from the palette or a sample. The caller has already written
// ColorTable(selected_), from which the sliders are loaded here.
void ColorsPage::ColourTaken(bool reloadWindows) {
    LoadColorSliders();
    CallHook(hooks().DrawTable);
    if (reloadWindows) ReloadWindows();
    if (selected_ >= 5 && selected_ <= 8) samples_->Build(14);
    RefreshPage();
}

void ColorsPage::SetTablePreset(int preset) {
    // A preset that could not be applied leaves the page and the table as they are.
    if (!ApplyTablePreset(preset)) return;
    ShowTextureOfSelection();
    LoadColorSliders();
    {
        // Makes SpotlightClicked return at once, so the level just read is not stored again and
        // the table is drawn only once, below.
        SettingControlsScope scope(host_);
        const int level = gs().Spotlight;
        // A level outside 0 to 3 has no option and would index past the array.
        if (level >= 0 && level <= 3)
            optSpotlight[static_cast<std::size_t>(level)]->setChecked(true);
    }
    CallHook(hooks().DrawTable);
    samples_->Build(14);
    RefreshPage();
}

void ColorsPage::SpotlightClicked(int level) {
    if (host_.SettingControls()) return;
    gs().Spotlight = level;
    CallHook(hooks().DrawTable);
}

void ColorsPage::RefreshPage() {
    // The strip shows for items 0, 2, 3, 4 and 48 only.
    const bool strip = !(selected_ == 1 || (selected_ > 4 && selected_ != 48));
    picTextures->setVisible(strip);
    const bool fixedDice = gs().DiceStyle == 1;
    for (int i = 5; i <= 8; ++i)
        optTableColors[static_cast<std::size_t>(i)]->setEnabled(!fixedDice);
    // Dice style 1 does not let its colours be edited, so a selected die item gives way to item 0.
    // Checking that option runs SelectItem and with it a nested RefreshPage, which finds selected_
    // at 0, sets the strip's visibility for it and goes no deeper; this call then carries on with
    // the new selection.
    if (fixedDice && selected_ >= 5 && selected_ <= 8)
        optTableColors[0]->setChecked(true);  // selects "Felt (ext)"
    RenderSamples();
    update();
    picTextures->update();
}

// RenderSamples and mousePressEvent both work from these boxes, which keeps the place where a
// sample is drawn and the place where it is hit together.
ColorOptionBoxes ColorsPage::OptionBoxes() const {
    ColorOptionBoxes boxes{};
    for (int i = 0; i < kColorItems; ++i) {
        const QRect r = optTableColors[static_cast<std::size_t>(i)]->geometry();
        boxes[static_cast<std::size_t>(i)] = {r.left(), r.top(), r.height()};
    }
    return boxes;
}

void ColorsPage::RenderSamples() {
    const GameState& g = gs();
    const QColor back = palette().color(QPalette::Window);
    // The lower limit of 1 keeps the picture from being empty when the page has no size yet.
    surface_ = Picture(std::max(1, width()), std::max(1, height()),
                       RGB(back.red(), back.green(), back.blue()));
    const ColorOptionBoxes o = OptionBoxes();
    const ColorRef frame = g.Back1TextColor;
    const Picture& tiles = samples_->Textures();
    const int bigH = o[0].height + 5;
    for (int i : {0, 1, 2, 3, 4, 48}) {
        const ColorOptionBox& b = o[static_cast<std::size_t>(i)];
        // An option at (100, 40) with a height of 18 gets bigH = 23 and a sample from (39, 37) to
        // (94, 60), both corners included.
        const int x1 = b.left - 61, y1 = b.top - 3, x2 = b.left - 6, y2 = b.top - 3 + bigH;
        surface_.FillRect(x1, y1, x2 + 1, y2 + 1, g.ColorTable(i));
        // The inner felt, item 48, has a colour of its own but shares the texture of item 0.
        const int tile = g.Textures(i == 48 ? 0 : i);
        // Tile 0 leaves the plain colour. The tiles lie below one another in one picture, so tile
        // 3 starts at row 3 * kTextureTile. SRCAND keeps the colour where the tile is white and
        // turns it black where the tile is black.
        if (tile >= 1 && tile < kTextureTiles)
            surface_.BitBlt(x1, y1, kTextureTile, bigH, tiles, 0, kTextureTile * tile, SRCAND);
        Frame(surface_, x1, y1, x2, y2, frame);
    }
    const int smallH = o[13].height - 3;
    for (int i = 13; i <= 47; ++i) {
        const ColorOptionBox& b = o[static_cast<std::size_t>(i)];
        // An option at (100, 40) with a height of 18 gives smallH = 15 and a box from (75, 42) to
        // (94, 55).
        FramedBox(surface_, b.left - 25, b.top + 2, b.left - 6, b.top + smallH, g.ColorTable(i),
                  frame);
    }
    const int style = g.DiceStyle;
    const SamplePoint die1 = DieSampleCorner(o, 5);
    const SamplePoint die2 = DieSampleCorner(o, 7);
    // These two dice follow the chosen dice style, while the hardway and prop dice below are drawn
    // by hand from items 9 to 12 whatever the style is.
    samples_->DrawDie(surface_, die1.x, die1.y, 3, style);
    samples_->DrawDie(surface_, die2.x, die2.y, 4, style);
    const SamplePoint hard = DieSampleCorner(o, 9);
    DrawPlainDie(surface_, hard.x, hard.y, g.ColorTable(9), g.ColorTable(10),
                 {Pip(3, 3, 11, 11), Pip(3, 21, 11, 29), Pip(12, 12, 20, 20), Pip(21, 3, 29, 11),
                  Pip(21, 21, 29, 29)});
    const SamplePoint prop = DieSampleCorner(o, 11);
    DrawPlainDie(surface_, prop.x, prop.y, g.ColorTable(11), g.ColorTable(12),
                 {Pip(3, 3, 11, 11), Pip(3, 12, 11, 20), Pip(3, 21, 11, 29), Pip(21, 3, 29, 11),
                  Pip(21, 12, 29, 20), Pip(21, 21, 29, 29)});
}

void ColorsPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (surface_.Width() != width() || surface_.Height() != height()) RenderSamples();
    QPainter painter(this);
    // Only the sample areas: the rest of the surface is the page's own background.
    painter.drawImage(0, 0, surface_.Image());
}

void ColorsPage::PaintTextureStrip(QPainter& painter) {
    const int tile = hsbTextures->sliderPosition();
    // The picture starts out filled with the selected item's colour and the tile is combined with
    // it by SRCAND, so the strip shows the two together as they will look on the table.
    Picture strip(std::max(1, picTextures->width()), std::max(1, picTextures->height()),
                  gs().ColorTable(selected_));
    for (int x = 0; x <= strip.Width(); x += kTextureTile)
        strip.BitBlt(x, 0, kTextureTile, kTextureTile, samples_->Textures(), 0, kTextureTile * tile,
                     SRCAND);
    painter.drawImage(0, 0, strip.Image());
}

bool ColorsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picColorpal) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The colour of the pixel the box shows under the pointer.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            if (const auto colour = picColorpal->ColourAt(at)) {
                gs().ColorTable(selected_) = *colour;
                ColourTaken(selected_ > 42);
            }
            // The press is used up even when ColourAt gives no colour.
            return true;
        }
    } else if (watched == picTextures) {
        if (event->type() == QEvent::Paint) {
            // A painter on a widget works only during that widget's own paint event, which is why
            // the strip is drawn here. Returning true replaces the widget's normal painting.
            QPainter painter(picTextures);
            PaintTextureStrip(painter);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            ApplyTextureTile(selected_, hsbTextures->value());
            RefreshPage();
            CallHook(hooks().DrawTable);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ColorsPage::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // A press on a sample copies its colour to the selected item; it does not select the item that
    // was hit.
    const ColorSampleHit hit = ColorSampleAt(at.x(), at.y(), OptionBoxes());
    if (hit.kind == ColorSampleKind::None) return;
    GameState& g = gs();
    if (hit.kind == ColorSampleKind::Die) {
        // The colour the page shows at the point: a pip, the body or the frame.
        const ColorRef shown = surface_.GetPixel(Round(at.x()), Round(at.y()));
        // GetPixel answers CLR_INVALID for a point outside the picture.
        if (shown == CLR_INVALID) return;
        g.ColorTable(selected_) = static_cast<std::int32_t>(shown);
    } else {
        g.ColorTable(selected_) = g.ColorTable(hit.item);
    }
    ColourTaken(selected_ == 46 || selected_ == 47);
}

void ColorsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The samples stand on the page's background: a new background draws them again.
    if (event->type() == QEvent::PaletteChange) {
        RenderSamples();
        update();
    }
}

void ColorsPage::resizeEvent(QResizeEvent*) {
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), width()));
}

// Sizes come first, because the column width is taken from an option's measured width; then the
// options are placed, then the palette side. RefreshPage has to come last, since the samples are
// drawn beside the options' final positions.
void ColorsPage::SetSizes(const PageMetrics& m) {
    const QFont regular = WindowFont(m.fontPoints, false);
    const QFont bold = WindowFont(m.fontPoints, true);
    setFont(bold);
    // The options show their captions in the regular face and are measured in the
    // window's bold one, as every control of the window is.
    auto measured = [&bold](const QAbstractButton* option, const char* suffix) {
        return Round(TextWidth(bold, option->text() + QLatin1String(suffix)));
    };
    for (QRadioButton* option : optTableColors) {
        option->setFont(regular);
        option->resize(measured(option, "XXX"), m.rowHeight);
    }
    frameSpotlight->setFont(bold);
    for (QRadioButton* option : optSpotlight) {
        option->setFont(regular);
        option->resize(measured(option, "XXX"), kSpotlightOptionHeight);
    }
    lblRGB->setFont(regular);
    const int paletteWidth =
        Round(TextWidth(bold, QStringLiteral("Red 255    Green 255    Blue 255")));
    // Item 41 sets the width of all three columns; the 25 extra pixels hold the small sample,
    // which starts 25 pixels left of its option.
    const int c = Round(optTableColors[41]->width() + 25);
    // Five equal gaps: before each column, before the palette and after it. A width of 900, a
    // palette of 200 and c = 130 give 310 / 5 = 62, with columns at 87, 279 and 471 and the
    // palette from 638 to 838.
    const int gap = std::max(0, (width() - paletteWidth - 3 * c) / 5);
    const int p = m.rowHeight + 4;
    // The page has 19 rows of p pixels, and 76 is the 4 extra pixels of each. With a rowHeight of
    // 18 and a height of 500 the first row starts at (500 - 342 - 76) / 2 = 41.
    const int top0 = std::max(0, (height() - 19 * m.rowHeight - 76) / 2);
    const int col1 = gap + 25, col2 = c + 2 * gap + 25, col3 = 2 * c + 3 * gap + 25;
    auto place = [&](int item, int left, int top) {
        optTableColors[static_cast<std::size_t>(item)]->move(left, top);
    };
    for (int i = 5; i <= 12; ++i) place(i, col3, top0 + (i - 5) * p);
    // Eleven rows in three columns: items 13 to 23, 24 to 34 and 35 to 45.
    for (int r = 8; r <= 18; ++r) {
        place(13 + r - 8, col1, top0 + r * p);
        place(24 + r - 8, col2, top0 + r * p);
        place(35 + r - 8, col3, top0 + r * p);
    }
    place(46, col2, top0 + 6 * p);
    place(47, col2, top0 + 7 * p);
    // The large samples reach 61 pixels left of their options, so these stand further in than the
    // rest of the first column.
    place(48, gap + 61, top0);
    // Items 48 and 0 to 4 share the eight rows above item 13 in six equal steps: with p = 22 that
    // is 176 / 6 = 29 pixels each.
    const int s = (optTableColors[13]->y() - top0) / 6;
    for (int k = 0; k <= 4; ++k) place(k, gap + 61, top0 + (k + 1) * s);
    // The spotlight frame in the upper part of the second column, as wide as its caption
    // or its widest option from the option's left edge.
    int frameWidth = Round(TextWidth(bold, frameSpotlight->title() + QStringLiteral("XX")));
    for (QRadioButton* option : optSpotlight)
        frameWidth = std::max(frameWidth,
                              Round(TextWidth(bold, option->text() + QStringLiteral("XXXX")) + 25));
    frameSpotlight->setGeometry(2 * gap + c, top0, frameWidth, static_cast<int>(5.5 * p));
    // With a rowHeight of 18 and p = 22 the options start at 19, 41, 63 and 85; the last ends at
    // 110, inside the frame's height of 121.
    const int firstTop = static_cast<int>(std::floor(1.1 * m.rowHeight));
    for (int i = 0; i < 4; ++i)
        optSpotlight[static_cast<std::size_t>(i)]->move(25, firstTop + p * i);
    // The palette, its label, the sliders and the texture strip on the right.
    const int paletteLeft = 3 * c + 4 * gap;
    const int th = Round(TextHeight(bold, QStringLiteral(" ")));
    picColorpal->setGeometry(paletteLeft, kPaletteTop, paletteWidth, height() / 2);
    const int paletteBottom = picColorpal->y() + picColorpal->height();
    lblRGB->setGeometry(paletteLeft, paletteBottom + th / 2, paletteWidth, th);
    for (int k = 0; k < 3; ++k)
        hsbColor[static_cast<std::size_t>(k)]->setGeometry(
            paletteLeft, paletteBottom + 2 * th + k * kSliderHeight, paletteWidth, kSliderHeight);
    // Item 45 is the last option of the third column, so the strip ends level with the options.
    const int lastRowBottom = optTableColors[45]->y() + optTableColors[45]->height();
    picTextures->setGeometry(paletteLeft, lastRowBottom - kStripHeight, paletteWidth, kStripHeight);
    // The bar covers the lowest 14 of the strip's 65 pixels and leaves 51 for the preview and for
    // presses.
    hsbTextures->setGeometry(0, kStripHeight - kTextureBarHeight, paletteWidth, kTextureBarHeight);
    RefreshPage();
}

}  // namespace kv
