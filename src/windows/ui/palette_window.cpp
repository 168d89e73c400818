/*
 * Runs the modal dialog that edits colours through a ColorPalette. A picked pixel, a moved bar, a
 * clicked swatch or option and the defaults button each go to that object first; ShowBars then
 * reads bars, label and preview back from it, and update() repaints the swatches, which the dialog
 * paints itself. The constructor makes the controls, then FormLoad lays them out from the font's
 * measures and places the window. SlotsShown decides between two faces: the slots with their
 * swatches, or a single preview box.
 */
#include "palette_window.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "dialog_keys.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "ui/palette_picture.h"
#include "window_helpers_qt.h"

namespace kv {

namespace {

// A box filled with one colour.
class ColourBox : public QWidget {
public:
    using QWidget::QWidget;
    // Asked anew at each paint, so a new colour needs only an update() of the box; while unset the
    // box is black.
    std::function<QColor()> colour;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), colour ? colour() : Qt::black);
    }
};

}  // namespace

frmColorPal::frmColorPal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColorPal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Color Pallette"));
    // Must exist before FormLoad, which takes captions, target and bar values from it.
    palette_ = std::make_unique<ColorPalette>(gs().ColorPalMode);
    picColorpal = new PalettePicture(this);
    picColorpal->setCursor(Qt::CrossCursor);
    // Presses on the picture come to eventFilter here, since PalettePicture has no mouse handling
    // of its own.
    picColorpal->installEventFilter(this);
    lblRGB = new QLabel(this);
    lblRGB->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        hsbColor[i] = new QScrollBar(Qt::Horizontal, this);
        hsbColor[i]->setRange(0, 255);
        hsbColor[i]->setPageStep(10);
        hsbColor[i]->setSingleStep(1);
        connect(hsbColor[i], &QScrollBar::valueChanged, this, [this, i](int value) {
            // Control counts when either the input port or Qt reports it held.
            const bool ctrl = ports().Input().KeyDown(Key::Control) ||
                              (QApplication::keyboardModifiers() & Qt::ControlModifier);
            if (palette_->BarChanged(i, value, ctrl)) {
                ShowBars();
                update();
            }
        });
    }
    auto* preview = new ColourBox(this);
    preview->colour = [this] { return GameColour(palette_->Preview()); };
    picColorSelect = preview;
    picColorSelect->hide();
    for (int i = 0; i < 7; ++i) {
        optColor[i] = new QRadioButton(this);
        // clicked, unlike toggled, is not sent by setChecked, so the preselection in FormLoad does
        // not call SelectSlot.
        connect(optColor[i], &QRadioButton::clicked, this, [this, i] {
            palette_->SelectSlot(i);
            ShowBars();
        });
    }
    cmdLoadDefaults = new QPushButton(this);
    connect(cmdLoadDefaults, &QPushButton::clicked, this, [this] {
        palette_->LoadDefaults();
        ShowBars();
        update();
    });
    cmdOK = new QPushButton(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    UseFormKeys(*this);  // neither a cancel nor a default button: OK or the close box closes
    // Comes last because it sets texts, fonts and places on all the controls made above.
    FormLoad();
}

frmColorPal::~frmColorPal() = default;

void frmColorPal::FormLoad() {
    const GameState& g = gs();
    if (const std::optional<PaletteCaptions> c = PaletteCaptionsFor(g.Language)) {
        optColor[6]->setText(QString::fromStdString(c->setAll));
        cmdLoadDefaults->setText(QString::fromStdString(c->defaults));
        cmdOK->setText(QString::fromStdString(c->ok));
    }
    const QFont font = WindowFont(g.BaseFontSize);
    setFont(font);
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
    const QFontMetrics fm(font);
    const int blank = fm.height();
    const int optionHeight = blank + 8;
    const int optionWidth = fm.horizontalAdvance(QStringLiteral("XXXXbackground"));

    const int left = 16, top = 16, paletteHeight = 187, barHeight = 12;
    const QString measure = QStringLiteral("W") +
                            QString::fromStdString(LangText(g.Language, 152, {})) + " 255    " +
                            QString::fromStdString(LangText(g.Language, 153, {})) + " 255    " +
                            QString::fromStdString(LangText(g.Language, 154, {})) + " 255";
    // Measured with 255 for each of the three values, and at least 216 pixels. Picture, label and
    // bars share this width, and the window is 32 pixels wider: 248 at the least.
    const int labelWidth = std::max(fm.horizontalAdvance(measure), 216);
    lblRGB->setGeometry(left, top + paletteHeight + blank / 2, labelWidth, blank);
    picColorpal->setGeometry(left, top, labelWidth, paletteHeight);
    for (int i = 0; i < 3; ++i)
        hsbColor[i]->setGeometry(left, top + paletteHeight + 2 * blank + i * barHeight, labelWidth,
                                 barHeight);
    // Everything below hangs on the font height. With blank 14 the bars start at 231, 243 and 255,
    // so the preview and the first slot start at 255 + 12 + 16 = 283.
    const int previewTop = hsbColor[2]->y() + barHeight + top;
    picColorSelect->setGeometry(left, previewTop, 77, 33);
    int optionTop = previewTop;
    for (int i = 0; i < 6; ++i) {
        // Rows are blank + 10 apart and options blank + 8 high, which leaves two pixels between
        // neighbours.
        if (i > 0) optionTop += blank + 10;
        optColor[i]->setGeometry(48, optionTop, optionWidth, optionHeight);
    }
    // The right column is built upwards from this height. With blank 14 the last slot starts at
    // 403, the height is 403 + 22 + 16 = 441, OK starts at 400 and the defaults button at 359.
    const int innerHeight = optColor[5]->y() + optionHeight + top;
    const int innerWidth = 2 * left + labelWidth;
    const int buttonWidth = fm.horizontalAdvance(QStringLiteral("XXDefaultXX"));
    const int buttonLeft = innerWidth - buttonWidth - left;
    const int buttonHeight = 25;  // as designed, 372 twips
    cmdOK->setGeometry(buttonLeft, innerHeight - buttonHeight - top, buttonWidth, buttonHeight);
    cmdLoadDefaults->setGeometry(buttonLeft, cmdOK->y() - buttonHeight - top, buttonWidth,
                                 buttonHeight);
    optColor[6]->setGeometry(buttonLeft, optColor[2]->y(), optionWidth, optionHeight);
    // Where a wide slot option reaches into the right column, these three stay on top and get the
    // click.
    for (QWidget* w : {static_cast<QWidget*>(optColor[6]), static_cast<QWidget*>(cmdLoadDefaults),
                       static_cast<QWidget*>(cmdOK)})
        w->raise();
    // The size has to be set before FormGeometry is read below, as the placing works from it.
    setFixedSize(innerWidth, innerHeight);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    pal.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    setPalette(pal);
    setAutoFillBackground(true);

    const std::array<std::string, 6> captions = palette_->SlotCaptions();
    for (int i = 0; i < 6; ++i) optColor[i]->setText(QString::fromStdString(captions[i]));
    // Hides or shows all seven options together; the preview takes the opposite state because it
    // shares the first slot's place.
    for (QRadioButton* o : optColor) o->setVisible(palette_->SlotsShown());
    picColorSelect->setVisible(!palette_->SlotsShown());
    optColor[0]->setChecked(true);

    // Targets 0 and 1 centre on the table, others on the owner. With no reference
    // PlaceFormOnScreen tries the table itself, then the work area.
    QWidget* reference = palette_->Target() <= 1 ? TableWindow() : parentWidget();
    FormRect place{0, 0, static_cast<float>(FormGeometry(*this).width),
                   static_cast<float>(FormGeometry(*this).height)};
    PlaceFormOnScreen(*this, CentreOnWindow, reference, place);
    ShowBars();
}

void frmColorPal::ShowBars() {
    const std::array<int, 3> bars = palette_->Bars();
    for (int i = 0; i < 3; ++i) {
        // Without the blocker setValue would send valueChanged, and BarChanged would run while the
        // later bars still hold old values.
        const QSignalBlocker block(hsbColor[i]);
        hsbColor[i]->setValue(bars[i]);
    }
    lblRGB->setText(QString::fromStdString(palette_->RgbLabel(gs().Language)));
    // Repaints the preview only; callers that may have changed a swatch also call update() on the
    // dialog.
    picColorSelect->update();
}

QRect frmColorPal::SwatchRect(int slot) const {
    const QRadioButton* o = optColor[static_cast<std::size_t>(slot)];
    // Both corners are inclusive. For an option at x 48, y 283 and 22 high, with the picture at x
    // 16, the swatch covers columns 16 to 38 and rows 285 to 302.
    return QRect(QPoint(picColorpal->x(), o->y() + 2),
                 QPoint(o->x() - 10, o->y() + o->height() - 3));
}

void frmColorPal::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawFormBorder(p, *this);
    if (!palette_->SlotsShown()) return;
    const QColor outline = GameColour(gs().Back1TextColor);
    for (int i = 0; i < 6; ++i) {
        const QRect r = SwatchRect(i);
        p.fillRect(r, GameColour(palette_->Slots()[static_cast<std::size_t>(i)]));
        p.setPen(outline);
        // drawRect reaches one pixel beyond the given width and height, so the shrunken rectangle
        // puts the outline on the swatch's own edge pixels.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void frmColorPal::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    // Without slots no swatches are painted, so there is nothing to hit.
    if (!palette_->SlotsShown()) return;
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < 6; ++i) {
        const QRadioButton* o = optColor[static_cast<std::size_t>(i)];
        // Same columns as SwatchRect, but the last row is left out: rows 285 to 301 in the example
        // there.
        if (at.x() >= picColorpal->x() && at.x() <= o->x() - 10 && at.y() >= o->y() + 2 &&
            at.y() <= o->y() + o->height() - 4) {
            palette_->SwatchClicked(i);
            ShowBars();
            update();
            return;
        }
    }
}

bool frmColorPal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picColorpal && event->type() == QEvent::MouseButtonPress) {
        // The colour of the pixel the box shows under the pointer.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        if (const std::optional<std::int32_t> colour = picColorpal->ColourAt(at)) {
            palette_->PickColour(*colour);
            ShowBars();
            update();
        }
        // The press ends here whether or not it gave a colour, and goes no further to the picture.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowColorPalette(QWidget* owner) {
    GameState& g = gs();
    // Checked before the dialog is built; the message fields must be filled before ShowMessage is
    // called.
    if (!PaletteTargetAvailable(g.ColorPalMode)) {
        g.MsgText = "These colours cannot be chosen yet.";
        g.MsgTitle = "Color Pallette";
        g.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
        ShowMessage(1);
        return;
    }
    frmColorPal palette(owner);
    // Blocks until the dialog closes. The result is not used, so OK and the close box end it
    // alike.
    palette.exec();
}

}  // namespace kv
