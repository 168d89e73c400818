/*
 * Runs the window that shows a dice roll file as a scrolling list, with panels for entering,
 * replaying and printing rolls and menus for editing, display and highlighting. What it works on
 * lies outside the window: settings and the next and anchor rolls in gs(), the scroll state in the
 * view behind View(). A click, key or menu item changes that state, then ScrollChange and ShowView
 * or a direct DrawList bring the screen into line. DrawList paints the whole list into an image,
 * which the list widget merely copies when painted. Form_Load must run before Form_Resize can do
 * anything, and the loading_, resizing_ and scrolling_ flags keep changes made by code from being
 * taken for the user's.
 */
#include "rollfiles/dice_roll_files_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "color.h"
#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "roll/dice_roll_file.h"
#include "roll/stop_questions.h"
#include "rollfiles/dice_roll_files_text.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_print.h"
#include "rollfiles/roll_template.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/show_message.h"
#include "text_box_keys.h"
#include "ui/color_palette.h"
#include "ui/file_dialog.h"
#include "ui/file_window.h"
#include "ui/palette_window.h"
#include "ui/plain_frame.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Serves both as the object name and as the name the window is registered under.
constexpr const char* kWindowName = "frmDiceRollFiles";
// Pixels at 15 twips each: 240 / 15 = 16. It doubles as the general margin (margin_) and as the
// inner left margin of the panels.
constexpr int kListLeft = 16;         // 240 twips
// The space above the list holds the column titles, which Form_Resize puts at kListTop - th_ - 6.
constexpr int kListTop = 36;          // 540 twips
// The pad's rows are laid 16 pixels apart, one less than this height, so neighbouring buttons
// share a border line.
constexpr int kPadButtonHeight = 17;  // 255 twips
constexpr int kArrowWidth = 16, kArrowHeight = 81;

// The single place that knows the open window. A QPointer turns null by itself when its object is
// destroyed, but a closed window is destroyed only later, so closeEvent clears the pointer at
// once.
QPointer<frmDiceRollFiles>& OpenWindowPtr() {
    static QPointer<frmDiceRollFiles> window;
    return window;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor C(std::uint32_t colour) { return QColorFromColorRef(colour); }

// Falls back to language 0 when the current language has no caption for the control, so a gap in a
// translation does not leave a button blank. Text() below has no such fallback.
std::string Caption(const char* control) {
    std::string text = DiceRollFilesCaption(gs().Language, control);
    if (text.empty()) text = DiceRollFilesCaption(0, control);
    return text;
}
std::string Text(int number) { return DiceRollFilesText(gs().Language, number); }

// Index of the colour group for a pair of dice: 5 for a total of 7, one less for each step away
// from it. So 6 and 8 give 4, while 2 and 12 give 0. For dice from 1 to 6 the result stays within
// 0 to 5, the second index of RollTotalColors.
int Group(int d1, int d2) { return 5 - std::abs(7 - d1 - d2); }

// Made anew on each call, so a changed RollListFontSize takes effect at the next layout or
// drawing. The lower limit of 1 is there because QFont does not accept a point size of 0 or less.
QFont ListFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(std::max(gs().RollListFontSize, 1));
    return font;
}

// Returns a reference, so that writing View().top or View().rows changes the view itself and not a
// copy.
RollListView& View() { return rollListView(); }

// The file dialog of the window's commands.
bool AskRollFile(QWidget* parent, const char* operation, const std::string& caption,
                 const std::vector<std::pair<std::string, const char*>>& types,
                 const std::string& name) {
    // The dialog and its caller talk through the game state: kind and suggested name go in before
    // it is built, the answer comes back in MsgResult and FileDialogPath.
    GameState& g = gs();
    g.FileDialogKind = "Roll file";
    g.FileDialogName = name;
    // Cleared first, so that an OK left over from an earlier message box cannot pass for the
    // answer to this dialog.
    g.MsgResult = 0;
    frmFile dialog(parent);
    dialog.Tag = QString::fromLatin1(operation);
    dialog.setWindowTitle(Q(caption));
    // An entry reads as its text followed by the pattern in brackets, for example "... (*.rol)".
    // The first entry of the list passed in is the one preselected.
    for (const auto& [text, pattern] : types)
        dialog.cmbFileTypes->addItem(Q(text) + QStringLiteral(" (") + QString::fromLatin1(pattern) +
                                     QStringLiteral(")"));
    dialog.cmbFileTypes->setCurrentIndex(0);
    dialog.SetHelpContext(210);
    dialog.exec();
    // OK alone is not enough: with an empty path the caller is told that nothing was chosen.
    return g.MsgResult == static_cast<int>(MsgAnswer::OK) && !g.FileDialogPath.empty();
}

// Built on each call and not kept, so the texts follow a change of language. The order matters,
// since AskRollFile preselects the first type.
std::vector<std::pair<std::string, const char*>> RollTypes() {
    return {{Text(14), "*.rol"}, {GameLangText(138), "*.*"}};
}
std::vector<std::pair<std::string, const char*>> TextTypes() {
    return {{GameLangText(130), "*.txt"}, {GameLangText(138), "*.*"}};
}

}  // namespace

// ---- Small controls ------------------------------------------------------------------

// picDiceRolls: shows the list picture; its keys and clicks go to the window.
class RollListWidget : public QWidget {
public:
    // The window is the parent only for a moment: BuildControls moves the widget into the central
    // widget. owner_ is a separate reference and keeps pointing to the window.
    explicit RollListWidget(frmDiceRollFiles& owner) : QWidget(&owner), owner_(owner) {
        setObjectName(QStringLiteral("picDiceRolls"));
        setFocusPolicy(Qt::StrongFocus);
        // Promises Qt that the paint event covers the whole widget, so the background is not
        // erased first and scrolling does not flicker. DrawList keeps the promise by making the
        // picture as large as the widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, owner_.ListPicture());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // With the focus here the arrow keys move the selection, and the next-roll box no longer
        // has it, so ComposeView is free to write the new number into that box.
        setFocus();
        owner_.ListMouseDown(e->position(), e->button(), e->modifiers());
    }
    // Nothing is passed to the base class, so keys that ListKeyDown does not use end here. The
    // window's own keys were already taken out by its event filter.
    void keyPressEvent(QKeyEvent* e) override { owner_.ListKeyDown(e->key(), e->modifiers()); }

private:
    frmDiceRollFiles& owner_;
};

// picRecorder(i): a recorder key, green caption while its state is on.
class RecorderKeyWidget : public QWidget {
public:
    // The index is both the key's place in the panel and the RecorderMode value at which its
    // caption turns green.
    RecorderKeyWidget(frmDiceRollFiles& owner, QWidget* parent, int index)
        : QWidget(parent), owner_(owner), index_(index) {
        setObjectName(QStringLiteral("picRecorder(%1)").arg(index));
        setFocusPolicy(Qt::StrongFocus);
    }
    // Holds the raw caption including the '&' that marks the access letter; paintEvent takes the
    // mark out and draws the underline itself.
    QString caption;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, QColor(90, 90, 90));
        face.setColorAt(1, QColor(20, 20, 20));
        p.fillRect(rect(), face);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPointSize(gs().BaseFontSize + 1);
        p.setFont(font);
        // Once the '&' at position amp is removed, the letter to underline stands at amp. For
        // "P&lay" amp is 1, the text becomes "Play" and its character 1, the "l", gets the line.
        const int amp = caption.indexOf('&');
        QString text = caption;
        if (amp >= 0) text.remove(amp, 1);
        const QFontMetrics fm(font);
        const int x = (width() - fm.horizontalAdvance(text)) / 2;
        const int top = (height() - fm.height()) / 2 - 1;
        const QColor colour =
            gs().RecorderMode == index_ ? QColor(0, 255, 0) : QColor(255, 255, 255);
        p.setPen(colour);
        p.drawText(x, top + fm.ascent(), text);
        // The upper test covers a caption ending in '&': amp then equals the length of the
        // remaining text, and there is no letter to underline.
        if (amp >= 0 && amp < text.size()) {
            const int ux = x + fm.horizontalAdvance(text.left(amp));
            p.drawLine(ux, top + fm.ascent() + 2, ux + fm.horizontalAdvance(text.at(amp)) - 1,
                       top + fm.ascent() + 2);
        }
        if (hasFocus()) {
            p.setPen(QPen(colour, 1, Qt::DotLine));
            p.drawRect(2, 2, width() - 5, height() - 5);
        }
    }
    void mousePressEvent(QMouseEvent*) override { owner_.RecorderKeyDown(index_); }
    // Space and Enter work like a click. For another key the stop question comes first, and the
    // key goes on to the base class only if AskStopIfRunning returns false.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            owner_.RecorderKeyDown(index_);
        else if (!AskStopIfRunning(kCheckAll))
            QWidget::keyPressEvent(e);
    }
    // The dotted focus frame is part of paintEvent, so gaining or losing the focus needs a
    // repaint.
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    frmDiceRollFiles& owner_;
    int index_;
};

// picSideArrow(1) and (2): a dark triangle pointing right (1) or left (2) on a white
// ground, tinted to the window's background: on a bright one (Back1Brightness above 128)
// the picture is ANDed with the background, which keeps the arrow dark; on a dark one it
// is inverted and then ORed with it, which makes the arrow light.
class SideArrowWidget : public QWidget {
public:
    // The arrow knows nothing of the window; what a click or key does is handed in as toggle.
    // Index 1 points right and is shown while the panels are visible, index 2 points left and is
    // shown while they are hidden.
    SideArrowWidget(QWidget* parent, int index, std::function<void()> toggle)
        : QWidget(parent), index_(index), toggle_(std::move(toggle)) {
        setObjectName(QStringLiteral("picSideArrow(%1)").arg(index));
        setFixedSize(kArrowWidth, kArrowHeight);
        setFocusPolicy(Qt::StrongFocus);
    }

    // Worked out afresh for each paint, so a new background colour shows without any cached
    // picture having to be thrown away.
    QImage Picture() const {
        QImage arrow(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
        arrow.fill(Qt::white);
        {
            // The painter sits in a block of its own so that it has finished with the image before
            // the pixels are read and changed through scanLine.
            QPainter p(&arrow);
            p.setBrush(QColor(40, 40, 40));
            p.setPen(Qt::NoPen);
            QPolygon tri;
            if (index_ == 1)
                tri << QPoint(3, 20) << QPoint(13, 40) << QPoint(3, 60);
            else
                tri << QPoint(13, 20) << QPoint(3, 40) << QPoint(13, 60);
            p.drawPolygon(tri);
        }
        const GameState& g = gs();
        // The top byte is masked off so that only the three colour bytes take part; the loop puts
        // full opacity back with 0xFF000000.
        const QRgb back = RgbFromColorRef(g.ColorTable(46)) & 0xFFFFFFu;
        const bool bright = g.Back1Brightness > 128;
        for (int y = 0; y < arrow.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(arrow.scanLine(y));
            for (int x = 0; x < arrow.width(); ++x) {
                const QRgb pixel = line[x] & 0xFFFFFFu;
                // White is neutral either way: white AND back gives back, and inverted white is 0,
                // so 0 OR back gives back too. The arrow's 40 per channel can only lose bits in
                // the AND and stays at 40 or less; inverted it is 215, and the OR can only raise
                // it.
                line[x] = 0xFF000000u | (bright ? pixel & back : (~pixel & 0xFFFFFFu) | back);
            }
        }
        return arrow;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, Picture());
        if (hasFocus()) {
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent*) override { toggle_(); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            toggle_();
        else
            QWidget::keyPressEvent(e);
    }

private:
    int index_;
    std::function<void()> toggle_;
};

// ---- The window ----------------------------------------------------------------------

frmDiceRollFiles* DiceRollFilesWindow() { return OpenWindowPtr().data(); }

// Controls and menus must both exist before Form_Load, which writes captions and check marks into
// them. The pointer to the open window is set before Form_Load too, so that calls made through
// DiceRollFilesWindow() during loading find this window.
frmDiceRollFiles::frmDiceRollFiles(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QString::fromLatin1(kWindowName));
    // The window deletes itself some time after closing, so other code should fetch it through
    // DiceRollFilesWindow() and not keep a plain pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    BuildMenus();
    registration_ = ports().Windows().Register(*this, kWindowName, Follows::RollsAndReloads);
    OpenWindowPtr() = this;
    Form_Load();
}

frmDiceRollFiles::~frmDiceRollFiles() {
    // The comparison matters because deletion comes later than closing: if a new window has been
    // opened in between, the pointer already belongs to that one and must not be cleared.
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
}

// Creates the controls and connects their signals, with most texts and positions still missing:
// SetCaptions, LayoutPanels and Form_Resize supply those. The loop at the end installs the event
// filter on the child widgets that exist at that moment, so a control added after it would miss
// the window's keys.
void frmDiceRollFiles::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    picDiceRolls = new RollListWidget(*this);
    // Inside the central widget the list shares its coordinates with the titles and panels, which
    // Form_Resize relies on when it lines them up.
    picDiceRolls->setParent(client);
    // A child of the list, not a neighbour: it covers the right edge of the picture, which is why
    // the drawing code subtracts its width.
    vsbDiceRolls = new QScrollBar(Qt::Vertical, picDiceRolls);
    vsbDiceRolls->setObjectName(QStringLiteral("vsbDiceRolls"));
    // The range does not follow the length of the file. The bar holds a position between 0 and
    // kRollScrollMax, and the view keeps the row at the top as a separate number.
    vsbDiceRolls->setRange(0, static_cast<int>(kRollScrollMax));
    vsbDiceRolls->setFocusPolicy(Qt::NoFocus);
    connect(vsbDiceRolls, &QScrollBar::valueChanged, this, [this](int value) {
        // ComposeView sets the bar's value itself; without this test that would come back here as
        // a scroll made by the user.
        if (scrolling_) return;
        // While the thumb is held only the list is redrawn. The full ScrollChange and ShowView
        // wait until sliderReleased.
        if (vsbDiceRolls->isSliderDown()) {
            ScrollThumb(View(), value);
            DrawList();
            return;
        }
        ScrollChange(View(), value);
        ShowView();
    });
    connect(vsbDiceRolls, &QScrollBar::sliderReleased, this, [this] {
        ScrollChange(View(), View().previousPos);
        ShowView();
    });
    // Title 0 gets a translated caption, titles 1 and 2 a fixed text, and title 3 is written by
    // Form_Resize because it depends on the display mode.
    for (int i = 0; i < 4; ++i) {
        lblTitle[i] = new QLabel(client);
        lblTitle[i]->setObjectName(QStringLiteral("lblTitle(%1)").arg(i));
    }
    lblTitle[1]->setText(QStringLiteral("Die 1"));
    lblTitle[2]->setText(QStringLiteral("Die 2"));

    auto label = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    frameRolls = new PlainFrame(client);
    frameRolls->setObjectName(QStringLiteral("frameRolls"));
    lblTotalNum = label(frameRolls, "lblTotalNum");
    lblTotalNumRolls = label(frameRolls, "lblTotalNumRolls");
    lblSelected = label(frameRolls, "lblSelected");
    lblNumRollsSelected = label(frameRolls, "lblNumRollsSelected");
    lblLastRoll = label(frameRolls, "lblLastRoll");
    lblLastRollNum = label(frameRolls, "lblLastRollNum");
    lblNextRoll = label(frameRolls, "lblNextRoll");
    txtNextRollNum = new QLineEdit(frameRolls);
    txtNextRollNum->setObjectName(QStringLiteral("txtNextRollNum"));
    txtNextRollNum->setMaxLength(14);
    RefuseLineEditOwnKeys(*txtNextRollNum);
    txtNextRollNum->installEventFilter(this);
    connect(txtNextRollNum, &QLineEdit::returnPressed, this, [this] { ConfirmNextRoll(); });

    frameRecorder = new PlainFrame(client);
    frameRecorder->setObjectName(QStringLiteral("frameRecorder"));
    // Behind each key a button with the key's caption, so that its access letter (Alt and
    // the underlined letter, in every language) reaches the key. A button that takes the
    // focus (two keys sharing a letter) passes it to its key.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(frameRecorder);
        b->setObjectName(QStringLiteral("cmdAltKeys(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        // This button lies under its recorder key, so a click arrives through the access letter
        // and not from the mouse. It takes the same path as a press on the key.
        connect(b, &QPushButton::clicked, this, [this, i] {
            RecorderKeyDown(i);
            picRecorder[i]->setFocus();
        });
        cmdAltKeys[i] = b;
    }
    for (int i = 0; i < 3; ++i) picRecorder[i] = new RecorderKeyWidget(*this, frameRecorder, i);

    frameRecordRolls = new PlainFrame(client);
    frameRecordRolls->setObjectName(QStringLiteral("frameRecordRolls"));
    for (int i = 0; i < 36; ++i) {
        auto* b = new QPushButton(frameRecordRolls);
        b->setObjectName(QStringLiteral("cmdRollNumbers(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        // The index counts row by row: i = 0 is 1.1, i = 8 is 8 / 6 + 1 = 2 and 8 % 6 + 1 = 3,
        // thus 2.3, and i = 35 is 6.6. SetRollButtonColors uses the reverse formula and must be
        // changed together with this one.
        connect(b, &QPushButton::clicked, this, [i] {
            if (AskStopIfRunning(kCheckAll)) return;
            EnterRoll(i / 6 + 1, i % 6 + 1);
        });
        cmdRollNumbers[i] = b;
    }
    cmdRandomNum = new QPushButton(frameRecordRolls);
    cmdRandomNum->setObjectName(QStringLiteral("cmdRandomNum"));
    connect(cmdRandomNum, &QPushButton::clicked, this, [] {
        if (AskStopIfRunning(kCheckAll)) return;
        // With no file open no random dice are drawn; the pair passed here merely lets EnterRoll
        // show its own message.
        if (gs().DiceRollFileName.empty()) {
            EnterRoll(1, 1);  // refuses with its message
            return;
        }
        const auto [d1, d2] = RandomDice();
        EnterRoll(d1, d2);
    });
    for (int i = 0; i < 2; ++i) {
        optInsertRolls[i] = new QRadioButton(frameRecordRolls);
        optInsertRolls[i]->setObjectName(QStringLiteral("optInsertRolls(%1)").arg(i));
        optInsertRolls[i]->installEventFilter(this);
        // When the choice changes both buttons emit toggled, one with false and one with true.
        // Only the one switched on writes its number, so the order of the two signals does not
        // matter.
        connect(optInsertRolls[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) gs().RollEntryMode = i;
        });
    }

    frameOutput = new PlainFrame(client);
    frameOutput->setObjectName(QStringLiteral("frameOutput"));
    lblFormat = label(frameOutput, "lblFormat");
    txtDiceRollOutputFormat = new QLineEdit(frameOutput);
    txtDiceRollOutputFormat->setObjectName(QStringLiteral("txtDiceRollOutputFormat"));
    txtDiceRollOutputFormat->setMaxLength(60);
    connect(txtDiceRollOutputFormat, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Form_Load writes the stored template into the box; that must not count as typing.
        if (loading_) return;
        // A blank box stands for the default template. The state gets it at once, but the box is
        // refilled from a zero timer, after the running textChanged signal has ended. That second
        // change arrives here again as ordinary text and stores the same template.
        if (text.trimmed().isEmpty()) {
            gs().RollPrintTemplate = kDefaultRollTemplate;
            QTimer::singleShot(
                0, this, [this] { txtDiceRollOutputFormat->setText(Q(kDefaultRollTemplate)); });
        } else {
            gs().RollPrintTemplate = text.toStdString();
        }
    });
    cmdPrint = new QPushButton(frameOutput);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        // Reads the box itself and clamps again, so printing does not depend on the size having
        // been stored in the state before.
        PrintDiceRolls(ClampRollPrintFontSize(txtPrintFontSize->text().toLongLong()));
    });
    lblFontSize = label(frameOutput, "lblFontSize");
    txtPrintFontSize = new QLineEdit(frameOutput);
    txtPrintFontSize->setObjectName(QStringLiteral("txtPrintFontSize"));
    txtPrintFontSize->setMaxLength(2);
    txtPrintFontSize->setText(QStringLiteral("6"));
    RefuseLineEditOwnKeys(*txtPrintFontSize);
    txtPrintFontSize->installEventFilter(this);
    // Return emits both returnPressed and editingFinished, so this can run twice for one key; the
    // second run meets a size that is already corrected.
    auto fixFontSize = [this] {
        const std::int32_t size = ClampRollPrintFontSize(txtPrintFontSize->text().toLongLong());
        txtPrintFontSize->setText(QString::number(size));
        gs().RollPrintFontSize = size;
        txtPrintFontSize->selectAll();
    };
    connect(txtPrintFontSize, &QLineEdit::returnPressed, this, fixFontSize);
    connect(txtPrintFontSize, &QLineEdit::editingFinished, this, fixFontSize);
    // Stores a size while it is being typed, but only from 6 to 20. On the way to 12 the first "1"
    // is ignored and "12" is stored. The text is left alone here; correcting it in the middle of
    // typing would make 12 impossible to enter.
    connect(txtPrintFontSize, &QLineEdit::textChanged, this, [](const QString& text) {
        const int v = text.toInt();
        if (v >= 6 && v <= 20) gs().RollPrintFontSize = v;
    });

    cmdPopupFile = new QPushButton(client);
    cmdPopupFile->setObjectName(QStringLiteral("cmdPopupFile"));
    cmdPopupFile->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 0); color: black;"));
    cmdPopupFile->hide();
    connect(cmdPopupFile, &QPushButton::clicked, this, [] { DropPopupRollFile(); });

    // Flips the bit for the side panels. The new layout hides the arrow that was used and shows
    // the other, so the focus moves there and a second press of Space undoes the first. The
    // visibility test covers a layout that shows no arrow.
    auto toggleSide = [this](int from) {
        gs().RollListDisplay ^= 16;
        Form_Resize();
        if (picSideArrow[from == 1 ? 2 : 1]->isVisible())
            picSideArrow[from == 1 ? 2 : 1]->setFocus();
    };
    // The arrows are numbered 1 and 2, so place 0 stays empty; loops over this array start at 1.
    picSideArrow[0] = nullptr;
    picSideArrow[1] = new SideArrowWidget(client, 1, [toggleSide] { toggleSide(1); });
    picSideArrow[2] = new SideArrowWidget(client, 2, [toggleSide] { toggleSide(2); });

    // The window sees every key first.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Most items are made with an empty text that SetCaptions fills in. The exceptions are the digits
// in the highlight menus, which are the same in any language.
void frmDiceRollFiles::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Wraps the action so that the checked flag of triggered is dropped; commands added this way
    // read their state from gs() instead.
    auto item = [this](QMenu* menu, const char* name, std::function<void()> act) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [act = std::move(act)] { act(); });
        return a;
    };
    mnuFile = bar->addMenu(QString());
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewOpen = item(mnuFile, "mnuNewOpen", [this] { mnuNewOpen_Click(); });
    mnuPopup = item(mnuFile, "mnuPopup", [this] { mnuPopup_Click(); });
    mnuClose = item(mnuFile, "mnuClose", [] { CloseDiceRollFileCommand(); });
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        // The menu is just about to open and cannot be closed from within this signal, so the
        // close is queued for the next turn of the event loop.
        if (AskStopIfRunning(kCheckAll)) {
            QTimer::singleShot(0, mnuFile, &QMenu::close);
            return;
        }
        mnuClose->setEnabled(!gs().DiceRollFileName.empty());
    });

    mnuEdit = bar->addMenu(QString());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    // The numbers select the branch in EditCommand: 0 cut, 1 copy, 2 paste, 3 delete, 4 select
    // all.
    mnuCut = item(mnuEdit, "mnuCut", [this] { EditCommand(0); });
    mnuCopy = item(mnuEdit, "mnuCopy", [this] { EditCommand(1); });
    mnuPaste = item(mnuEdit, "mnuPaste", [this] { EditCommand(2); });
    mnuDelete = item(mnuEdit, "mnuDelete", [this] { EditCommand(3); });
    mnuSelectAll = item(mnuEdit, "mnuSelectAll", [this] { EditCommand(4); });
    mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addMenu(QString());
    mnuCopyTo->setObjectName(QStringLiteral("mnuCopyTo"));
    // The numbers select the branch in ExchangeCommand: 0 and 1 copy out, 2 and 3 paste in; the
    // even ones deal with roll files, the odd ones with text files.
    mnuCopyToRollFile = item(mnuCopyTo, "mnuCopyToRollFile", [this] { ExchangeCommand(0); });
    mnuCopyToTextFile = item(mnuCopyTo, "mnuCopyToTextFile", [this] { ExchangeCommand(1); });
    mnuPasteFrom = mnuEdit->addMenu(QString());
    mnuPasteFrom->setObjectName(QStringLiteral("mnuPasteFrom"));
    mnuPasteFromRollFile =
        item(mnuPasteFrom, "mnuPasteFromRollFile", [this] { ExchangeCommand(2); });
    mnuPasteFromTextFile =
        item(mnuPasteFrom, "mnuPasteFromTextFile", [this] { ExchangeCommand(3); });
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    // Qt also ignores the shortcut of a disabled action, so items greyed for one opening of the
    // menu would block Ctrl+C and the others later, when they may well be allowed.
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] {
        // The shortcuts stay live; each command tests the menu rule again.
        for (QAction* a : {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll}) a->setEnabled(true);
    });

    mnuDisplay = bar->addMenu(QString());
    mnuDisplay->setObjectName(QStringLiteral("mnuDisplay"));
    // Bits of RollListDisplay: 1 roll numbers, 2 individual dice, 4 total, 8 basic list, 16 side
    // panels beside the multi-column list. The XOR flips one and keeps the rest: 7 ^ 2 = 5 takes
    // the individual dice away and leaves numbers and total.
    auto displayBit = [this](int bit) {
        gs().RollListDisplay ^= bit;
        ShowDisplayChecks();
        Form_Resize();
    };
    // Sets bit 8 alone. The bits for numbers, dice and total have no effect on the basic list but
    // are kept, so they are back when the multi-column list returns.
    mnuBasic = item(mnuDisplay, "mnuBasic", [this] {
        gs().RollListDisplay |= 8;
        ShowDisplayChecks();
        Form_Resize();
    });
    // Leaves the basic list and switches the side panels on with it: 11 (8 + 2 + 1) becomes 3 | 16
    // = 19.
    mnuMultiColumn = item(mnuDisplay, "mnuMultiColumn", [this] {
        gs().RollListDisplay = (gs().RollListDisplay & ~8) | 16;
        ShowDisplayChecks();
        Form_Resize();
    });
    mnuDisplay->addSeparator();
    mnuDisplayRollNums = item(mnuDisplay, "mnuDisplayRollNums", [displayBit] { displayBit(1); });
    mnuDisplayIndividualDice =
        item(mnuDisplay, "mnuDisplayIndividualDice", [displayBit] { displayBit(2); });
    mnuDisplayDiceTotal = item(mnuDisplay, "mnuDisplayDiceTotal", [displayBit] { displayBit(4); });
    mnuDisplay->addSeparator();
    // The flag is stored as -1 or 0. It changes what the cells say but not their width, so
    // redrawing is enough and no new layout is needed.
    mnuHideNextRolls = item(mnuDisplay, "mnuHideNextRolls", [this] {
        gs().HideNextRolls = gs().HideNextRolls != 0 ? 0 : -1;
        ShowDisplayChecks();
        DrawList();
    });
    mnuRollListFont = mnuDisplay->addMenu(QString());
    mnuRollListFont->setObjectName(QStringLiteral("mnuRollListFont"));
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[i] = item(mnuRollListFont, "mnuFontSize", [this, i] { mnuFontSize_Click(i); });
        mnuFontSize[i]->setCheckable(true);
    }
    mnuAutoScr = mnuDisplay->addMenu(QString());
    mnuAutoScr->setObjectName(QStringLiteral("mnuAutoScr"));
    for (int i = 0; i < 4; ++i) {
        // The new mode takes effect at once: the top row is worked out for it and stored in the
        // view before the list is refreshed.
        mnuAutoScroll[i] = item(mnuAutoScr, "mnuAutoScroll", [this, i] {
            gs().RollListAutoScroll = i;
            ShowDisplayChecks();
            View().top = AutoScrollMenuTop(View(), i, gs().RollFileNextRoll);
            ShowRollListChange();
        });
        mnuAutoScroll[i]->setCheckable(true);
    }
    for (QAction* a : {mnuBasic, mnuMultiColumn, mnuDisplayRollNums, mnuDisplayIndividualDice,
                       mnuDisplayDiceTotal, mnuHideNextRolls})
        a->setCheckable(true);
    // Refreshed at each opening because the display bits also change elsewhere, through the side
    // arrows and the Alt+Left and Alt+Right keys.
    connect(mnuDisplay, &QMenu::aboutToShow, this, [this] { ShowDisplayChecks(); });

    mnuHighlight = bar->addMenu(QString());
    mnuHighlight->setObjectName(QStringLiteral("mnuHighlight"));
    mnuColors = item(mnuHighlight, "mnuColors", [this] {
        // Set before the palette is opened, since ShowColorPalette is given nothing but its owner.
        gs().ColorPalMode = 2;
        ShowColorPalette(this);
    });
    mnuHighlight->addSeparator();
    mnuClearAll = item(mnuHighlight, "mnuClearAll", [this] { Highlight(0, 0, false); });
    mnuHighliteAll = item(mnuHighlight, "mnuHighliteAll", [this] { Highlight(0, 0, true); });
    mnuDiceTotal = mnuHighlight->addMenu(QString());
    mnuDiceTotal->setObjectName(QStringLiteral("mnuDiceTotal"));
    for (int i = 0; i < 11; ++i) {
        // Captions for the totals 2 to 12. Up to 9 the digit itself is the access letter; from i =
        // 8 on it is the second digit, i - 8, giving "1&0", "1&1" and "1&2". Totals 2 and 12
        // therefore share the letter 2.
        mnuAll[i] = mnuDiceTotal->addAction(i + 2 < 10 ? QStringLiteral("&%1").arg(i + 2)
                                                       : QStringLiteral("1&%1").arg(i - 8));
        mnuAll[i]->setCheckable(true);
        // Marks or clears the pairs that make one total. For i = 2 the total is 4: d1 = 1, 2, 3
        // gives 1.3, 2.2 and 3.1, while d1 = 4 to 6 would need a second die below 1 and is
        // skipped.
        connect(mnuAll[i], &QAction::triggered, this, [this, i](bool on) {
            for (int d1 = 1; d1 <= 6; ++d1) {
                const int d2 = i + 2 - d1;
                if (d2 >= 1 && d2 <= 6) gs().RollHiLite(d1, d2) = on ? -1 : 0;
            }
            SetHiLite();
        });
    }
    mnuHighlight->addSeparator();
    // One submenu per first die, with the second die inside. The order of the dice counts: 2.5 and
    // 5.2 are separate entries.
    for (int k = 0; k < 6; ++k) {
        mnuDie1[k] = mnuHighlight->addMenu(QStringLiteral("&%1").arg(k + 1));
        for (int p = 0; p < 6; ++p) {
            QAction* a = mnuDie1[k]->addAction(QStringLiteral("&%1").arg(p + 1));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, k, p](bool on) {
                gs().RollHiLite(k + 1, p + 1) = on ? -1 : 0;
                SetHiLite();
            });
            mnuPip[k][p] = a;
        }
    }
    // Marks can also be changed by whole totals or all at once, so the check marks are read back
    // from the state whenever the menu opens.
    connect(mnuHighlight, &QMenu::aboutToShow, this, [this] { ShowHighlightChecks(); });

    mnuHelp = bar->addAction(QString());
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(210); });
}

// Writes the texts of the current language. It runs again on each Form_Load and has to come before
// LayoutPanels, which measures these texts to find its column widths.
void frmDiceRollFiles::SetCaptions() {
    setWindowTitle(Q(Text(12)));
    const std::pair<QObject*, const char*> captions[] = {
        {mnuFile, "mnuFile"},
        {mnuNewOpen, "mnuNewOpen"},
        {mnuPopup, "mnuPopup"},
        {mnuClose, "mnuClose"},
        {mnuEdit, "mnuEdit"},
        {mnuCut, "mnuCut"},
        {mnuCopy, "mnuCopy"},
        {mnuPaste, "mnuPaste"},
        {mnuDelete, "mnuDelete"},
        {mnuSelectAll, "mnuSelectAll"},
        {mnuCopyTo, "mnuCopyTo"},
        {mnuCopyToRollFile, "mnuCopyToRollFile"},
        {mnuCopyToTextFile, "mnuCopyToTextFile"},
        {mnuPasteFrom, "mnuPasteFrom"},
        {mnuPasteFromRollFile, "mnuPasteFromRollFile"},
        {mnuPasteFromTextFile, "mnuPasteFromTextFile"},
        {mnuDisplay, "mnuDisplay"},
        {mnuBasic, "mnuBasic"},
        {mnuMultiColumn, "mnuMultiColumn"},
        {mnuDisplayRollNums, "mnuDisplayRollNums"},
        {mnuDisplayIndividualDice, "mnuDisplayIndividualDice"},
        {mnuDisplayDiceTotal, "mnuDisplayDiceTotal"},
        {mnuHideNextRolls, "mnuHideNextRolls"},
        {mnuRollListFont, "mnuRollListFont"},
        {mnuAutoScr, "mnuAutoScr"},
        {mnuAutoScroll[0], "mnuAutoScroll(0)"},
        {mnuAutoScroll[1], "mnuAutoScroll(1)"},
        {mnuAutoScroll[2], "mnuAutoScroll(2)"},
        {mnuAutoScroll[3], "mnuAutoScroll(3)"},
        {mnuHighlight, "mnuHighlight"},
        {mnuColors, "mnuColors"},
        {mnuClearAll, "mnuClearAll"},
        {mnuHighliteAll, "mnuHighliteAll"},
        {mnuDiceTotal, "mnuDiceTotal"},
        {mnuHelp, "mnuHelp"},
        {lblTitle[0], "lblTitle(0)"},
        {frameRolls, "frameRolls"},
        {lblTotalNum, "lblTotalNum"},
        {lblSelected, "lblSelected"},
        {lblLastRoll, "lblLastRoll"},
        {lblNextRoll, "lblNextRoll"},
        {frameRecorder, "frameRecorder"},
        {frameRecordRolls, "frameRecordRolls"},
        {cmdRandomNum, "cmdRandomNum"},
        {optInsertRolls[0], "optInsertRolls(0)"},
        {optInsertRolls[1], "optInsertRolls(1)"},
        {frameOutput, "frameOutput"},
        {lblFormat, "lblFormat"},
        {cmdPrint, "cmdPrint"},
        {lblFontSize, "lblFontSize"},
    };
    // The object's type decides how the text is set. An object that matches none of the casts gets
    // no text and no message, so a new kind of control in the table needs a branch here.
    for (const auto& [object, control] : captions) {
        const QString text = Q(Caption(control));
        if (auto* a = qobject_cast<QAction*>(object))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(object))
            m->setTitle(text);
        else if (auto* g = qobject_cast<QGroupBox*>(object))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(object))
            b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(object))
            l->setText(text);
    }
    // The part after the tab appears in the menu's shortcut column. It is only text: the keys
    // themselves are recognised by WindowKeyOf, not by a shortcut on the action.
    const char* keys[3] = {"Ctrl -", "Ctrl 0", "Ctrl +"};
    for (int i = 0; i < 3; ++i) {
        const std::string control = "mnuFontSize(" + std::to_string(i) + ")";
        mnuFontSize[i]->setText(Q(Caption(control.c_str())) + QLatin1Char('\t') +
                                QLatin1String(keys[i]));
    }
    // Button and key get the same caption, so the letter underlined on the key is the one that the
    // button behind it answers to.
    for (int i = 0; i < 3; ++i) {
        const std::string control = "cmdAltKeys(" + std::to_string(i) + ")";
        cmdAltKeys[i]->setText(Q(Caption(control.c_str())));
        picRecorder[i]->caption = cmdAltKeys[i]->text();
    }
}

// Fills the window from the state, both when it is built and when it is reloaded. The order
// counts: captions and font come before LayoutPanels, which measures them, and loading_ is cleared
// before the sizes are worked out, since Form_Resize returns at once while it is set.
void frmDiceRollFiles::Form_Load() {
    GameState& g = gs();
    loading_ = true;
    SetCaptions();
    LoadRollFileCounters();
    if (!g.DiceRollFileName.empty()) {
        std::string path = g.DiceRollFileName;
        setWindowTitle(Q(Text(12) + " (" + FileNameFromPath(path) + ")"));
    }
    // Treats anything but 0 as mode 1. Checking the button fires its toggled handler when the
    // choice changes, which stores the normalised value.
    optInsertRolls[g.RollEntryMode == 0 ? 0 : 1]->setChecked(true);
    txtDiceRollOutputFormat->setText(Q(g.RollPrintTemplate));
    if (g.RollListFontSize < 1) g.RollListFontSize = g.BaseFontSize;
    // Index 3 changes no size; it only puts the check mark in place and skips the layout, which is
    // not ready yet.
    mnuFontSize_Click(3);
    ShowDisplayChecks();
    ShowHighlightChecks();
    // Rebuilds the summary flag at (0, 0) as SetHiLite does, but without its repaint, because the
    // list has not been laid out yet.
    bool any = false;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) any = any || g.RollHiLite(a, b) != 0;
    g.RollHiLite(0, 0) = any ? -1 : 0;
    // A stored size outside 6 to 20 is replaced by what the box holds, which is "6" in a newly
    // built window.
    if (g.RollPrintFontSize < 6 || g.RollPrintFontSize > 20)
        g.RollPrintFontSize = txtPrintFontSize->text().toInt();
    else
        txtPrintFontSize->setText(QString::number(g.RollPrintFontSize));
    // Colours and fonts.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, C(g.ColorTable(46)));
    pal.setColor(QPalette::WindowText, C(g.Back1TextColor));
    centralWidget()->setPalette(pal);
    // Without this Qt would not fill the central widget with the palette colour just set.
    centralWidget()->setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSize(std::max(g.BaseFontSize, 1));
    centralWidget()->setFont(font);
    // Height of one text line in the panel font, the unit for nearly all vertical distances in
    // LayoutPanels and for the title row above the list.
    th_ = QFontMetrics(font).height();
    LayoutPanels();
    if (!g.PopupRollFileName.empty()) {
        cmdPopupFile->setText(Q(Text(1) + "\n\n" + g.PopupRollFileName));
        cmdPopupFile->show();
    }
    DrawRecorderKeys();
    loading_ = false;
    // Tells a first opening from a reload of a window that is already open (-1): a reload leaves
    // the window where the user has put it.
    const bool opening = g.DiceRollFilesFormOpen != -1;
    if (g.DiceRollFilesFormWidth <= 0 || g.DiceRollFilesFormHeight <= 0) {
        // No saved size: as wide as the list and the panels need, as high as the panels.
        resize(708, height());
        // A window that is not yet shown gets its resize event only on showing, so the layout is
        // run by hand here. The panel positions read next depend on it.
        Form_Resize();
        const int width = frameRolls->x() + frameRolls->width() + margin_;
        const int height =
            frameOutput->y() + frameOutput->height() + margin_ - 2 + menuBar()->sizeHint().height();
        // The basic list has a fixed width, so the window may be as narrow as its content. The
        // multi-column list uses what it is given and starts at 708 or wider.
        resize(std::max(width, (g.RollListDisplay & 8) != 0 ? 0 : 708), height);
        // Outer sizes: the frame (title bar and borders) comes on top of the inside.
        const int tx = std::max(g.TwipsPerPixelX, 1), ty = std::max(g.TwipsPerPixelY, 1);
        const QSize frame = WindowFrameSize(*this);
        // Saved sizes are in twips: at 15 twips per pixel an outer width of 716 pixels is stored
        // as 10740. The divisors were raised to at least 1 so that a missing value of 0 does not
        // store a size of 0.
        g.DiceRollFilesFormWidth = static_cast<float>((this->width() + frame.width()) * tx);
        g.DiceRollFilesFormHeight = static_cast<float>((this->height() + frame.height()) * ty);
    }
    if (opening) {
        PlaceFormOnScreen(*this, KeepOnScreen, nullptr, g.DiceRollFilesFormLeft,
                          g.DiceRollFilesFormTop, g.DiceRollFilesFormWidth,
                          g.DiceRollFilesFormHeight);
    }
    // The one layout that both paths share; on a reload it also picks up changed fonts and display
    // bits.
    Form_Resize();
    g.DiceRollFilesFormOpen = -1;
    g.GameChanged = -1;
}

// Stacks the panels from top to bottom, each one text line below the one before, with sizes taken
// from the current font and captions. The horizontal position is left as it is, because
// Form_Resize moves the panels as a block once the width of the list is known. Needs th_ and the
// captions to be set.
void frmDiceRollFiles::LayoutPanels() {
    const QFontMetrics fm(centralWidget()->font());
    const int th = th_;
    margin_ = kListLeft;
    auto w = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    for (int i = 0; i < 4; ++i) lblTitle[i]->setFixedHeight(th);
    // Rolls frame.
    const int col1 = w(lblSelected->text() + QLatin1Char('X'));
    // Ten digits give the number columns a fixed width, so the layout does not shift as the counts
    // grow.
    const int col2 = w(QStringLiteral("9999999999"));
    const int lastWidth = w(lblLastRoll->text() + QLatin1Char('X'));
    const int nextWidth = w(lblNextRoll->text() + QLatin1Char('X'));
    // With a text line of 16 pixels the first row is at 24 and the second at 24 + 16 + 5 = 45; the
    // frame ends two lines below, at 77.
    const int row1 = th * 3 / 2, row2 = row1 + th + 5;
    const int x1 = kListLeft, x2 = x1 + col1 + 5, x3 = x2 + col2 + 5,
              x4 = x3 + std::max(lastWidth, nextWidth);
    lblTotalNum->setGeometry(x1, row1, col1, th);
    lblSelected->setGeometry(x1, row2, col1, th);
    lblTotalNumRolls->setGeometry(x2, row1, col2, th);
    lblNumRollsSelected->setGeometry(x2, row2, col2, th);
    lblLastRoll->setGeometry(x3, row1, lastWidth, th);
    lblNextRoll->setGeometry(x3, row2, nextWidth, th);
    lblLastRollNum->setGeometry(x4, row1, col2, th);
    txtNextRollNum->setGeometry(x4 - 2, row2, col2, th);
    // Set by the rolls panel and then used for the other panels, so their right edges line up.
    // Adding x1 makes the right margin equal to the left.
    const int frameWidth = x4 - 2 + col2 + x1;
    const int framesLeft = frameRolls->x();
    frameRolls->setGeometry(framesLeft, kListTop - gs().BaseFontSize - 2, frameWidth,
                            row2 + th + th);
    // Recorder frame.
    int top = frameRolls->y() + frameRolls->height() + th;
    const int keyWidth = (frameWidth - 2 * kListLeft) / 3;
    const int keyHeight = 30;
    for (int i = 0; i < 3; ++i) {
        // Keys are placed one pixel less than their width apart, so the borders of neighbours fall
        // on the same line.
        picRecorder[i]->setGeometry(kListLeft + i * (keyWidth - 1), th * 3 / 2, keyWidth,
                                    keyHeight);
        // The button must stay visible for its access letter to work, so it is not hidden but
        // covered exactly by the key, which is raised above it.
        cmdAltKeys[i]->setGeometry(picRecorder[i]->geometry());
        picRecorder[i]->raise();
    }
    frameRecorder->setGeometry(framesLeft, top, frameWidth, th * 3 / 2 + keyHeight + th);
    // Record rolls frame: the pad, Random and the entry mode.
    top = frameRecorder->y() + frameRecorder->height() + th;
    const int insertWidth = w(QStringLiteral("XXX") + optInsertRolls[0]->text());
    const int replaceWidth = w(QStringLiteral("XXX") + optInsertRolls[1]->text());
    const int optLeft = frameWidth - replaceWidth - kListLeft;
    cmdRandomNum->setGeometry(optLeft, th * 3 / 2, replaceWidth, th + 8);
    const int padWidth = w(QStringLiteral("X6.6X"));
    for (int i = 0; i < 36; ++i) {
        // The same row-by-row order as the click handlers: i = 8 is row 1, column 2, the button
        // for 2.3.
        const int row = i / 6, col = i % 6;
        cmdRollNumbers[i]->setGeometry(kListLeft + col * padWidth,
                                       th * 3 / 2 + row * (kPadButtonHeight - 1), padWidth,
                                       kPadButtonHeight);
    }
    // Must follow the loop above, because the faces are cut to the size the buttons have just been
    // given.
    SetRollButtonColors();
    // The two entry modes are lined up from the bottom of the pad upwards, so they end level with
    // its last row.
    const int padBottom = cmdRollNumbers[35]->y() + kPadButtonHeight;
    optInsertRolls[1]->setGeometry(optLeft, padBottom - th, replaceWidth, th);
    optInsertRolls[0]->setGeometry(optLeft, padBottom - 2 * th - 5, insertWidth, th);
    frameRecordRolls->setGeometry(framesLeft, top, frameWidth, padBottom + th);
    // Output frame.
    top = frameRecordRolls->y() + frameRecordRolls->height() + th;
    lblFormat->setGeometry(kListLeft, th * 3 / 2, w(lblFormat->text()) + 4, th);
    // Takes the width and right edge of the Random button, so the two stand in one column.
    cmdPrint->setGeometry(frameWidth - kListLeft - replaceWidth, th * 3 / 2, replaceWidth, th + 8);
    txtPrintFontSize->setGeometry(frameWidth - kListLeft - 25,
                                  cmdPrint->y() + cmdPrint->height() + 5, 25, th);
    const int fsWidth = w(lblFontSize->text()) + 4;
    lblFontSize->setGeometry(txtPrintFontSize->x() - 3 - fsWidth, txtPrintFontSize->y(), fsWidth,
                             th);
    txtDiceRollOutputFormat->setGeometry(kListLeft, lblFormat->y() + th + 5, padWidth * 6, th);
    frameOutput->setGeometry(framesLeft, top, frameWidth, txtDiceRollOutputFormat->y() + th + th);
    cmdPopupFile->setGeometry(framesLeft, frameOutput->y() + frameOutput->height() + th, frameWidth,
                              5 * th);
}

void frmDiceRollFiles::Form_Resize() {
    // While loading, captions and fonts are incomplete; while minimised, the sizes mean nothing,
    // and changeEvent runs the layout on restoring. resizing_ stops a second run from starting
    // inside the first.
    if (resizing_ || loading_ || isMinimized()) return;
    resizing_ = true;
    GameState& g = gs();
    ApplyListFont();
    const QFontMetrics lf(ListFont());
    const QFontMetrics wf(centralWidget()->font());
    // One pixel more than the font for the line between rows. The minimum of 2 keeps the later
    // divisions valid and leaves a cell at least one pixel high.
    lineHeight_ = std::max(lf.height() + 1, 2);
    const int s = vsbDiceRolls->sizeHint().width();
    const int m = margin_;
    const bool basic = (g.RollListDisplay & 8) != 0;
    // The basic list comes with the side panels whatever bit 16 says; the multi-column list shows
    // them only when that bit is set.
    const bool panel = basic || (g.RollListDisplay & 16) != 0;
    for (QWidget* w : {static_cast<QWidget*>(frameRolls), static_cast<QWidget*>(frameRecorder),
                       static_cast<QWidget*>(frameRecordRolls), static_cast<QWidget*>(frameOutput)})
        w->setVisible(panel);
    cmdPopupFile->setVisible(panel && !g.PopupRollFileName.empty());
    // A running sum of what the layout needs: scroll bar, margin and panels first, then gaps,
    // arrow and columns as the mode requires.
    int width = s + m + frameRolls->width();
    if (panel && basic) {
        picSideArrow[1]->hide();
        picSideArrow[2]->hide();
        width += 2 * m;
    } else if (panel) {
        picSideArrow[1]->show();
        picSideArrow[2]->hide();
        width += m + kArrowWidth + 4;
    } else {
        picSideArrow[1]->hide();
        picSideArrow[2]->show();
        // Starts the sum again without the panels, since they are hidden in this mode.
        width = s + m + kArrowWidth + 4;
    }
    // A column must hold both its numbers, drawn in the list font, and its title in the panel
    // font, so the wider of the two counts.
    const int t0 = std::max(lf.horizontalAdvance(QStringLiteral("9999999999")),
                            wf.horizontalAdvance(QStringLiteral("  Roll # ")));
    const int t1 = std::max(lf.horizontalAdvance(QStringLiteral("888")),
                            wf.horizontalAdvance(QStringLiteral(" Die 9")));
    numberWidth_ = t0;
    QString title3;
    if (basic) {
        for (QLabel* l : lblTitle) l->show();
        lblTitle[3]->setAlignment(Qt::AlignCenter);
        lblTitle[0]->setGeometry(m, kListTop - th_ - 6, t0, th_);
        lblTitle[1]->setGeometry(m + t0, kListTop - th_ - 6, t1, th_);
        lblTitle[2]->setGeometry(m + t0 + t1, kListTop - th_ - 6, t1, th_);
        lblTitle[3]->setGeometry(m + t0 + 2 * t1, kListTop - th_ - 6, t0, th_);
        width += t0 + 2 * t1 + 1 + t0;
        title3 = QStringLiteral("Total");
        columnWidth_ = t0;
    } else {
        for (QLabel* l : lblTitle) l->hide();
        lblTitle[3]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const bool numbers = (g.RollListDisplay & 1) != 0;
        if (numbers) {
            lblTitle[0]->show();
            lblTitle[0]->setGeometry(m, kListTop - th_ - 6, t0, th_);
            width += t0;
        }
        // Bits 2 and 4 together decide what a cell shows, and the sample text for its width has
        // the same form as the cell drawn by DrawList. Change both together.
        const int dice = g.RollListDisplay & 6;
        if (dice == 6) {
            columnWidth_ = lf.horizontalAdvance(QStringLiteral("88(8.8) 8888"));
            title3 = QStringLiteral(" (Die1.Die2) Total");
        } else if (dice == 2) {
            columnWidth_ = lf.horizontalAdvance(QStringLiteral("88.88"));
            title3 = QStringLiteral(" Die1.Die2");
        } else if (dice == 4) {
            columnWidth_ = lf.horizontalAdvance(QStringLiteral("888"));
            title3 = QStringLiteral(" Total");
        } else {
            // Neither dice nor total is chosen: the cells show a dash, and the title has no text
            // of its own.
            columnWidth_ = lf.horizontalAdvance(QStringLiteral("888"));
        }
        width += columnWidth_;
        // The multi-column list spreads over the whole window, but the sum so far remains the
        // minimum, which keeps room for one column.
        width = std::max(width, centralWidget()->width());
    }
    // Puts the panels one margin from the right end: in the basic list just after the list,
    // otherwise at the window's edge.
    const int framesLeft = width - frameRolls->width() - m;
    // What is left for the list after the panels, gaps and arrow. In the basic list the terms
    // cancel out: framesLeft is s + 2m plus the columns, so the list is exactly the scroll bar
    // plus its columns, whatever the width of the window.
    int listWidth;
    if (basic)
        listWidth = framesLeft - 2 * m;
    else if (panel)
        listWidth = framesLeft - m - kArrowWidth - 4;
    else
        listWidth = width - m - kArrowWidth - 4;
    if (basic) {
        g.RollListColumns = 1;
    } else {
        const bool numbers = (g.RollListDisplay & 1) != 0;
        const int room = listWidth - s - (numbers ? t0 : 0);
        // Whole columns that fit, at least one: 330 pixels of room with columns of 60 give 5. The
        // inner limit avoids a division by zero. The list is then cut down to those columns, so no
        // part of a column is left at the right.
        g.RollListColumns = std::max(room / std::max(columnWidth_, 1), 1);
        listWidth = s + columnWidth_ * g.RollListColumns + 2 + (numbers ? t0 : 0);
        // The number of columns is added to the title only from four on.
        if (g.RollListColumns > 3)
            title3 += QStringLiteral(" (%1%2)").arg(g.RollListColumns).arg(Q(Text(24)));
        lblTitle[3]->show();
        const int x3 = m + (numbers ? t0 : 0);
        lblTitle[3]->setGeometry(x3, kListTop - th_ - 6, wf.horizontalAdvance(title3) + 20, th_);
    }
    lblTitle[3]->setText(title3);
    for (QWidget* w : {static_cast<QWidget*>(frameRolls), static_cast<QWidget*>(frameRecorder),
                       static_cast<QWidget*>(frameRecordRolls), static_cast<QWidget*>(frameOutput),
                       static_cast<QWidget*>(cmdPopupFile)})
        w->move(framesLeft, w->y());
    // Keeps at least one row in a window that is made very low.
    const int height = std::max(centralWidget()->height() - kListTop - m, lineHeight_ + 1);
    picDiceRolls->setGeometry(m, kListTop, listWidth, height);
    // Given in the list's own coordinates, since the bar is its child.
    vsbDiceRolls->setGeometry(listWidth - s, 0, s, height);
    for (int i = 1; i <= 2; ++i)
        picSideArrow[i]->move(m + listWidth + 2, kListTop + (height - kArrowHeight) / 2);
    // Counts whole rows only: 400 pixels at 17 per row give 23, and the rest shows part of the
    // next row.
    View().rows = std::max(height / lineHeight_, 1);
    View().columns = g.RollListColumns;
    // The view counts in 64 bits while the bar takes an int, so the step is limited before the
    // cast; a page longer than the bar's range has no use anyway.
    vsbDiceRolls->setPageStep(
        static_cast<int>(std::min<std::int64_t>(View().LargeChange(), kRollScrollMax)));
    vsbDiceRolls->setSingleStep(
        static_cast<int>(std::min<std::int64_t>(View().SmallChange(), kRollScrollMax)));
    // Released before the view is refreshed, so that a layout asked for from there is not ignored.
    // Rows and columns may have changed, hence the scroll rule is applied again before the list is
    // shown.
    resizing_ = false;
    ScrollChange(View(), View().previousPos);
    ShowView();
    // The client area is painted whole again: the sunken frame moves with the list.
    centralWidget()->update();
    update();
}

// Supplies a size when none is stored; the font itself is made by ListFont wherever it is needed.
void frmDiceRollFiles::ApplyListFont() {
    if (gs().RollListFontSize < 1) gs().RollListFontSize = std::max(gs().BaseFontSize, 1);
}

// Index 0 makes the list font smaller, but not below 2, 1 returns to the base size, 2 makes it
// larger, and 3 only sets the check mark. The menu and the Ctrl keys both come through here.
void frmDiceRollFiles::mnuFontSize_Click(int index) {
    GameState& g = gs();
    if (index == 0 && g.RollListFontSize > 2) g.RollListFontSize -= 1;
    if (index == 1) g.RollListFontSize = g.BaseFontSize;
    if (index == 2) g.RollListFontSize += 1;
    // Choosing a checkable item flips its own mark, so the three are cleared and the right one is
    // set from the size. The marks mean below, equal to and above the base size, not the last
    // command.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    const int mark = g.RollListFontSize < g.BaseFontSize    ? 0
                     : g.RollListFontSize == g.BaseFontSize ? 1
                                                            : 2;
    mnuFontSize[mark]->setChecked(true);
    if (index < 3) Form_Resize();
}

// Brings the marks into line with the state, which also corrects the flip Qt makes when a
// checkable item is chosen. The items for numbers, dice and total are greyed in the basic list,
// whose columns are fixed.
void frmDiceRollFiles::ShowDisplayChecks() {
    const GameState& g = gs();
    const bool basic = (g.RollListDisplay & 8) != 0;
    mnuBasic->setChecked(basic);
    mnuMultiColumn->setChecked(!basic);
    const std::pair<QAction*, int> items[] = {
        {mnuDisplayRollNums, 1}, {mnuDisplayIndividualDice, 2}, {mnuDisplayDiceTotal, 4}};
    for (const auto& [a, bit] : items) {
        a->setChecked((g.RollListDisplay & bit) != 0);
        a->setEnabled(!basic);
    }
    mnuHideNextRolls->setChecked(g.HideNextRolls != 0);
    for (int i = 0; i < 4; ++i) mnuAutoScroll[i]->setChecked(g.RollListAutoScroll == i);
}

void frmDiceRollFiles::ShowHighlightChecks() {
    const GameState& g = gs();
    for (int k = 0; k < 6; ++k)
        for (int p = 0; p < 6; ++p) mnuPip[k][p]->setChecked(g.RollHiLite(k + 1, p + 1) != 0);
    // A total is marked only if every pair that makes it is highlighted: for 3 both 1.2 and 2.1,
    // for 12 just 6.6.
    for (int t = 2; t <= 12; ++t) {
        bool all = true;
        for (int d1 = 1; d1 <= 6; ++d1) {
            const int d2 = t - d1;
            if (d2 >= 1 && d2 <= 6) all = all && g.RollHiLite(d1, d2) != 0;
        }
        mnuAll[t - 2]->setChecked(all);
    }
}

// Sets or clears all 36 pairs; the two unnamed numbers are not read.
void frmDiceRollFiles::Highlight(int, int, bool on) {
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) gs().RollHiLite(a, b) = on ? -1 : 0;
    SetHiLite();
}

// RollHiLite(0, 0) is no pair but a summary: -1 as soon as one pair is highlighted. The
// multi-column list uses it to dim the other rolls, so a change to the pairs has to end here, or
// the dimming no longer fits.
void frmDiceRollFiles::SetHiLite() {
    bool any = false;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) any = any || gs().RollHiLite(a, b) != 0;
    gs().RollHiLite(0, 0) = any ? -1 : 0;
    picDiceRolls_Paint();
}

void frmDiceRollFiles::SetRollButtonColors() {
    const GameState& g = gs();
    // The drawing surface: the window's font, a text line plus 4 pixels high, as wide as a
    // pad button. Each face is centred on its button, which shows what of it fits.
    const QFont font = centralWidget()->font();
    const QFontMetrics fm(font);
    // The first button stands for all of them, which LayoutPanels makes the same size.
    const QSize button = cmdRollNumbers[0]->size();
    const QSize surface(button.width(), th_ + 4);
    // The visible part is kept 2 pixels smaller than the button. With th_ at 18 the surface is 22
    // high and 15 of it is shown on a button of 17; the cut then starts (22 - 15) / 2 = 3 rows
    // down.
    const QSize shown(std::max(button.width() - 2, 1),
                      std::max(std::min(surface.height(), button.height() - 2), 1));
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            const int group = Group(d1, d2);
            QImage face(surface, QImage::Format_RGB32);
            // First index 0 is the colour of the face, 1 that of the text. The colours end up
            // inside the picture, so a new palette shows only after this method has run again.
            face.fill(C(g.RollTotalColors(0, group)));
            QPainter p(&face);
            p.setFont(font);
            p.setPen(C(g.RollTotalColors(1, group)));
            const QString text = QStringLiteral("%1.%2").arg(d1).arg(d2);
            const int left =
                static_cast<int>(std::nearbyint(surface.width() - fm.horizontalAdvance(text))) / 2;
            const int top = static_cast<int>(std::nearbyint(surface.height() - fm.height())) / 2;
            p.drawText(left, top + fm.ascent(), text);
            // Drawing must be finished before part of the image is copied out.
            p.end();
            const QRect centre((surface.width() - shown.width()) / 2,
                               (surface.height() - shown.height()) / 2, shown.width(),
                               shown.height());
            QPushButton* b = cmdRollNumbers[6 * (d1 - 1) + (d2 - 1)];
            b->setIcon(QIcon(QPixmap::fromImage(face.copy(centre))));
            b->setIconSize(shown);
        }
    }
}

// Only asks for a repaint; each key compares its index with RecorderMode when it paints.
void frmDiceRollFiles::DrawRecorderKeys() {
    for (RecorderKeyWidget* key : picRecorder) key->update();
}

// Hands the measures from the last layout to RollAtPoint, so a click is matched against the same
// columns and rows that DrawList draws.
RollListGeometry frmDiceRollFiles::ListGeometry() const {
    RollListGeometry geo;
    geo.lineHeight = lineHeight_;
    geo.columnWidth = columnWidth_;
    geo.numberWidth = numberWidth_;
    geo.basic = (gs().RollListDisplay & 8) != 0;
    geo.numbers = (gs().RollListDisplay & 1) != 0;
    return geo;
}

void frmDiceRollFiles::picDiceRolls_Paint() { DrawList(); }

// Paints the visible part of the list into listPicture_ and then asks the widget to show it. It
// works from the view, the state and the measures left by Form_Resize, so it can be called after
// any change that leaves the layout alone.
void frmDiceRollFiles::DrawList() {
    const GameState& g = gs();
    const RollListView& v = View();
    const int width = std::max(picDiceRolls->width(), 1),
              height = std::max(picDiceRolls->height(), 1);
    // The image is kept between calls and replaced only when the size of the list has changed.
    if (listPicture_.size() != QSize(width, height))
        listPicture_ = QImage(width, height, QImage::Format_RGB32);
    listPicture_.fill(Qt::white);
    QPainter p(&listPicture_);
    p.setFont(ListFont());
    const QFontMetrics fm(p.font());
    const int h = lineHeight_;
    const int s = vsbDiceRolls->width();
    const int r = width - s - 1;
    const std::int64_t next = g.RollFileNextRoll, anchor = g.RollFileAnchor;
    // The selection runs from the next roll to the anchor, both included, whichever comes first.
    // With the two equal just one roll is marked.
    const std::int64_t lo = std::min(next, anchor), hi = std::max(next, anchor);
    const bool open = !g.DiceRollFileName.empty();
    const std::int64_t page = v.LargeChange();
    // Returns false when no file is open, the number lies outside the list or the record cannot be
    // read. Exceptions end here, so one failed read leaves an empty cell and does not break off
    // the drawing. The INT32_MAX test makes the cast below valid.
    auto readRoll = [&](std::int64_t roll, int& d1, int& d2) {
        if (!open || roll < 1 || roll > v.total || roll > INT32_MAX) return false;
        std::optional<std::uint8_t> byte;
        try {
            byte = ReadDiceRollRecord(static_cast<std::int32_t>(roll));
        } catch (const std::exception&) {
            return false;
        }
        if (!byte) return false;
        d1 = DiceRollByteDie1(*byte);
        d2 = DiceRollByteDie2(*byte);
        return true;
    };
    // Both corners belong to the box. A cell from y to y + h - 2 therefore leaves the row line at
    // y + h - 1 uncovered.
    auto box = [&p](int x1, int y1, int x2, int y2, QColor c) {
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c);
    };
    auto centred = [&](int left, int cellWidth, int y, const QString& text, QColor c) {
        p.setPen(c);
        p.drawText(left + (cellWidth - fm.horizontalAdvance(text)) / 2, y + fm.ascent(), text);
    };
    const bool hidden = g.HideNextRolls != 0;
    // The range is tested before the table is read, because the dice come from a byte in the file
    // and need not lie between 1 and 6.
    const auto hilite = [&g](int d1, int d2) {
        return d1 >= 0 && d1 <= 6 && d2 >= 0 && d2 <= 6 && g.RollHiLite(d1, d2) != 0;
    };
    // The row lines first: the cells and their texts are drawn over them.
    p.setPen(Qt::black);
    // The line under row m lies at m * h - 1, with 17-pixel rows at 16, 33 and so on.
    for (std::int64_t m = 1; m <= page + 1; ++m)
        p.drawLine(0, static_cast<int>(m) * h - 1, width, static_cast<int>(m) * h - 1);
    if ((g.RollListDisplay & 8) != 0) {
        // Column edges are taken from the title labels, so the columns stay under their titles.
        // The first title starts at the left edge of the list, which makes the differences
        // positions within the picture.
        const int w0 = numberWidth_, x2 = lblTitle[2]->x() - lblTitle[0]->x(),
                  x3 = lblTitle[3]->x() - lblTitle[0]->x();
        const int x1 = lblTitle[1]->x() - lblTitle[0]->x(), w1 = lblTitle[1]->width(),
                  w2 = lblTitle[2]->width();
        // Goes past a full page so that the partly visible row at the bottom is filled as well.
        for (std::int64_t k = 0; k <= page + 1; ++k) {
            const std::int64_t roll = v.top + k;
            const int y = static_cast<int>(k) * h;
            QColor edge(0, 230, 255), die(128, 255, 255), edgeText(Qt::black), dieText(Qt::black);
            // The next roll stands out within a selection: its die cells are white and its outer
            // cells blue, while the other selected rows are blue throughout.
            if (open && roll == next) {
                edge = QColor(0, 0, 255), die = Qt::white, edgeText = Qt::white;
            } else if (open && roll >= lo && roll <= hi) {
                edge = die = QColor(0, 0, 255);
                edgeText = dieText = Qt::white;
            }
            box(0, y, w0 - 2, y + h - 2, edge);
            box(x1, y, x2 - 2, y + h - 2, die);
            box(x2, y, x3 - 2, y + h - 2, die);
            box(x3, y, r, y + h - 2, edge);
            int d1 = 0, d2 = 0;
            // Only the texts are skipped. The cells are already painted, so the place after the
            // last roll can still be shown as the next roll.
            if (!readRoll(roll, d1, d2)) continue;
            p.setPen(edgeText);
            p.drawText(6, y + fm.ascent(), QString::number(roll));
            // With the next rolls hidden, the roll at next and those after it show an x; the roll
            // number stays visible.
            if (hidden && roll >= next) {
                centred(x1, w1, y, QStringLiteral("x"), dieText);
                centred(x2, w2, y, QStringLiteral("x"), dieText);
                centred(x3, w0, y, QStringLiteral("x"), edgeText);
            } else {
                const bool red = hilite(d1, d2);
                centred(x1, w1, y, QString::number(d1), red ? QColor(255, 0, 0) : dieText);
                centred(x2, w2, y, QString::number(d2), red ? QColor(255, 0, 0) : dieText);
                centred(x3, w0, y, QString::number(d1 + d2), red ? QColor(255, 0, 0) : edgeText);
            }
        }
        // Drawn last, in the one-pixel gaps that the cells leave between the columns.
        p.setPen(Qt::black);
        p.drawLine(w0 - 1, 0, w0 - 1, height);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(x2 - 1, 0, x2 - 1, height);
        p.drawLine(x3 - 1, 0, x3 - 1, height);
    } else {
        const bool numbers = (g.RollListDisplay & 1) != 0;
        const int w0 = numbers ? numberWidth_ : 0, x3 = w0, c = columnWidth_;
        // Rounded to the nearest whole number and used as an inclusive limit, so the bottom of the
        // list is covered even when only part of a row fits: 400 / 17 is 23.5 and gives 24.
        const auto rowsShown =
            static_cast<std::int64_t>(std::nearbyint(static_cast<double>(height) / h));
        for (std::int64_t k = 0; k <= rowsShown; ++k) {
            const int y = static_cast<int>(k) * h;
            if (numbers) box(0, y, w0 - 2, y + h - 2, QColor(15, 68, 255));
            for (std::int64_t j = 0; j < v.columns; ++j) {
                // Rolls run from left to right, then down. With 5 columns and 11 at the top, row
                // 2, column 3 holds 5 * 2 + 11 + 3 = 24.
                const std::int64_t roll = v.columns * k + v.top + j;
                const int left = x3 + c * static_cast<int>(j);
                // Beyond the end the rest of the row is greyed in one go. The next roll is let
                // through although it may be total + 1, so the place where the next entry goes is
                // still drawn. With no file open every row is grey.
                if (!open || (roll != next && roll > v.total)) {
                    box(left, y, r, y + h - 2, QColor(210, 210, 210));
                    break;
                }
                // The number column gives the roll in the first cell of the row; the test above
                // has already left rows that lie past the end.
                if (j == 0 && numbers) {
                    p.setPen(Qt::white);
                    p.drawText(6, y + fm.ascent(), QString::number(roll));
                }
                int d1 = 0, d2 = 0;
                const bool have = readRoll(roll, d1, d2);
                QColor fill = (j % 2 == 0) ? QColor(180, 255, 255) : QColor(190, 190, 190),
                       text(Qt::black);
                // The first match wins: next roll, selection, highlighted pair, then dimming of
                // what is not highlighted. A hidden roll gets no highlight colour, since that
                // would give away its total.
                if (roll == next) {
                    fill = Qt::white;
                } else if (roll >= lo && roll <= hi) {
                    fill = QColor(0, 0, 255);
                    text = Qt::white;
                } else if (have && hilite(d1, d2) && (roll < next || !hidden)) {
                    fill = C(g.RollTotalColors(0, Group(d1, d2)));
                    text = C(g.RollTotalColors(1, Group(d1, d2)));
                } else if (g.RollHiLite(0, 0) != 0) {
                    fill = QColor(180, 180, 180);
                }
                box(left, y, left + c, y + h - 2, fill);
                // The next roll after the end and a record that cannot be read keep their colour
                // but have no text.
                if (!have) continue;
                QString cell;
                if (hidden && roll >= next)
                    cell = QStringLiteral("x");
                else if ((g.RollListDisplay & 6) == 6)
                    cell = QStringLiteral("(%1.%2) %3").arg(d1).arg(d2).arg(d1 + d2);
                else if ((g.RollListDisplay & 2) != 0)
                    cell = QStringLiteral("%1.%2").arg(d1).arg(d2);
                else if ((g.RollListDisplay & 4) != 0)
                    cell = QString::number(d1 + d2);
                else
                    cell = QStringLiteral("-");
                centred(left, c, y, cell, text);
            }
        }
        p.setPen(Qt::black);
        if (numbers) p.drawLine(w0 - 1, 0, w0 - 1, height);
        for (std::int64_t col = 1; col <= v.columns; ++col)
            p.drawLine(x3 + c * static_cast<int>(col), 0, x3 + c * static_cast<int>(col), height);
    }
    p.end();
    picDiceRolls->update();
}

// Writes the counts, the scroll bar and the list from the current state. It reads only, apart from
// the controls, so it can be repeated freely.
void frmDiceRollFiles::ComposeView() {
    const GameState& g = gs();
    lblTotalNumRolls->setText(QString::number(View().total));
    lblNumRollsSelected->setText(QString::number(CountSelectedRolls()));
    lblLastRollNum->setText(QString::number(g.RollFileLastRoll));
    // While the user is typing in the box it is left alone; leaving the box or confirming the
    // entry writes the number again.
    if (!txtNextRollNum->hasFocus()) txtNextRollNum->setText(QString::number(g.RollFileNextRoll));
    // Setting the bar emits valueChanged. The flag keeps that from starting another scroll, and
    // the list is drawn once below instead.
    scrolling_ = true;
    vsbDiceRolls->setValue(static_cast<int>(View().scrollPos));
    scrolling_ = false;
    DrawList();
}

void frmDiceRollFiles::RefreshWindow() { UpdateDiceRollFilesView(); }
void frmDiceRollFiles::ReloadWindow() { Form_Load(); }

// ---- Commands ------------------------------------------------------------------------

void frmDiceRollFiles::mnuNewOpen_Click() {
    // Done before the dialog opens, so it has been carried out even if the user then cancels.
    GuardedStep("mnuNewOpen", [] { UpdateDiceRollFile(); });
    std::string path = gs().DiceRollFileName;
    if (!AskRollFile(this, "New/open dice roll file", Text(17), RollTypes(),
                     FileNameFromPath(path)))
        return;
    AcceptDiceRollFile(gs().FileDialogPath);
}

void frmDiceRollFiles::mnuPopup_Click() {
    GuardedStep("mnuPopup", [] { UpdateDiceRollFile(); });
    std::string path = gs().PopupRollFileName;
    if (!AskRollFile(this, "Open pop-up roll file", Text(18), TextTypes(), FileNameFromPath(path)))
        return;
    ChoosePopupRollFile(gs().FileDialogPath);
}

void frmDiceRollFiles::mnuEdit_Click() {
    // While the dice roll, the question is all that happens: the menu opens with its
    // items as they were the last time (a command chosen from it asks again).
    if (AskStopIfRunning(kCheckAll)) {
        // The five basic items were all enabled when the menu last closed, to keep their shortcuts
        // alive, so the remembered state has to be applied again.
        EnableEditItems(editEnabling_);
        return;
    }
    EnableEditItems(EditMenuEnabling());
}

// Keeps a copy of the state for the case in mnuEdit_Click where it must not be worked out anew.
void frmDiceRollFiles::EnableEditItems(const EditMenuState& enabling) {
    editEnabling_ = enabling;
    mnuCut->setEnabled(enabling.cut);
    mnuCopy->setEnabled(enabling.copy);
    mnuPaste->setEnabled(enabling.paste);
    mnuDelete->setEnabled(enabling.del);
    mnuSelectAll->setEnabled(enabling.selectAll);
    mnuCopyTo->setEnabled(enabling.copyTo);
    mnuPasteFrom->setEnabled(enabling.pasteFrom);
}

void frmDiceRollFiles::EditCommand(int which) {
    // In a text box the commands act on its text and the system clipboard.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        box && box->window() == this) {
        switch (which) {
            case 0:
                box->cut();
                break;
            case 1:
                box->copy();
                break;
            case 2:
                box->paste();
                break;
            case 3:
                // With nothing selected, Delete takes the character after the caret: it is
                // selected first and then removed. At the end of the text nothing happens.
                if (!box->hasSelectedText()) box->cursorForward(true);
                box->del();
                break;
            default:
                box->selectAll();
                break;
        }
        return;
    }
    // Selecting everything goes ahead without the stop question; the other four ask first and are
    // dropped if it returns true.
    if (which != 4 && AskStopIfRunning(kCheckAll)) return;
    switch (which) {
        case 0:
            CutRolls();
            break;
        case 1:
            CopyRolls();
            break;
        case 2:
            PasteRolls();
            break;
        case 3:
            DeleteRolls();
            break;
        default:
            SelectAllRolls();
            break;
    }
}

void frmDiceRollFiles::ExchangeCommand(int which) {
    const EditMenuState s = EditMenuEnabling();
    // The menu rule is tested again here, since the menu may have opened with the item states of
    // an earlier time.
    if ((which < 2 && !s.copyTo) || (which >= 2 && !s.pasteFrom)) return;
    // An unusable print template is reported before the user is asked for a file name. Only the
    // copy to a text file checks it.
    if (which == 1 && !TemplateUsable(gs().RollPrintTemplate)) {
        ShowMessage(Text(6), Text(15), 45, MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    GuardedStep("Edit Copy To", [] { UpdateDiceRollFile(); });
    switch (which) {
        case 0:
            AskRollFile(this, "Copy to dice roll file", Text(13), RollTypes(), {});
            break;
        case 1:
            AskRollFile(this, "Copy dice rolls to text file", Text(15), TextTypes(), {});
            break;
        case 2:
            AskRollFile(this, "Paste from dice roll file", Text(19), RollTypes(), {});
            break;
        default:
            AskRollFile(this, "Paste from ascii/text file", Text(20), TextTypes(), {});
            break;
    }
    // Pasting can change the list, so it is refreshed afterwards, also when the dialog was
    // cancelled; copying out leaves it as it is.
    if (which >= 2) ShowRollListChange();
}

// Mouse, Space, access letters and the Alt keys all meet here. In the multi-column list the panel
// may be hidden while the keys still work, so the focus moves only to a key that can be seen.
void frmDiceRollFiles::RecorderKeyDown(int index) {
    RecorderKey(index);
    DrawRecorderKeys();
    if (picRecorder[index]->isVisible()) picRecorder[index]->setFocus();
}

void frmDiceRollFiles::ListKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    GameState& g = gs();
    // Alt combinations belong to the window and the menus, and without a file there is nothing to
    // move in.
    if (g.DiceRollFileName.empty() || modifiers == Qt::AltModifier) return;
    RollListKey k;
    switch (key) {
        case Qt::Key_Up:
            k = RollListKey::Up;
            break;
        case Qt::Key_Down:
            k = RollListKey::Down;
            break;
        case Qt::Key_Left:
            k = RollListKey::Left;
            break;
        case Qt::Key_Right:
            k = RollListKey::Right;
            break;
        case Qt::Key_PageUp:
            k = RollListKey::PageUp;
            break;
        case Qt::Key_PageDown:
            k = RollListKey::PageDown;
            break;
        default:
            return;
    }
    // Asked only after the key has been recognised, so keys that do nothing in the list do not
    // bring up the question.
    if (AskStopIfRunning(kCheckAll)) return;
    const RollListMove m = MoveByKey(View(), k, g.RollFileNextRoll);
    if (!m.moved) return;
    // The next roll may be one past the highest possible roll, the place where an entry would be
    // added; the limit also keeps the cast within range.
    g.RollFileNextRoll =
        static_cast<std::int32_t>(std::min<std::int64_t>(m.next, kMaxDiceRolls + 1));
    // A plain move takes the anchor along, so one roll stays selected. With Shift or Ctrl the
    // anchor stays behind: from 10, Shift+Down in a one-column list gives next 11 and anchor 10,
    // and both rolls are selected.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) == 0)
        g.RollFileAnchor = g.RollFileNextRoll;
    // A scroll of one row or one page, then the change rule keeps the top in the list.
    View().top += m.scroll;
    ScrollChange(View(), View().previousPos);
    ShowView();
}

void frmDiceRollFiles::ListMouseDown(QPointF at, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers) {
    GameState& g = gs();
    if (g.DiceRollFileName.empty()) return;
    if (AskStopIfRunning(kCheckAll)) return;
    const std::int64_t roll = RollAtPoint(View(), ListGeometry(), at.x(), at.y());
    // The old next roll becomes the anchor before the click sets the new one. An extended
    // selection thus starts from the last position, not from the earlier anchor: next 5, right
    // click on 9 selects 5 to 9, and another on 12 selects 9 to 12.
    g.RollFileAnchor = g.RollFileNextRoll;
    g.RollFileNextRoll = static_cast<std::int32_t>(std::min<std::int64_t>(roll, kMaxDiceRolls + 1));
    // The right button extends whatever keys are held; the left one needs Shift alone or Ctrl
    // alone, as the modifiers are compared exactly.
    const bool extend = button == Qt::RightButton || modifiers == Qt::ShiftModifier ||
                        modifiers == Qt::ControlModifier;
    if (!extend) g.RollFileAnchor = g.RollFileNextRoll;
    ShowView();
}

void frmDiceRollFiles::ConfirmNextRoll() {
    GameState& g = gs();
    if (g.DiceRollFileName.empty()) return;
    if (AskStopIfRunning(kCheckAll)) return;
    // Text that is no number reads as 0; EnterNextRoll turns the entry into the roll and the top
    // row to use.
    const NextRollEntry e = EnterNextRoll(View(), txtNextRollNum->text().toLongLong());
    g.RollFileNextRoll =
        static_cast<std::int32_t>(std::min<std::int64_t>(e.next, kMaxDiceRolls + 1));
    g.RollFileAnchor = g.RollFileNextRoll;
    View().top = e.top;
    // Written here because ComposeView skips the box while it has the focus, and the accepted
    // number may differ from the one typed.
    txtNextRollNum->setText(QString::number(g.RollFileNextRoll));
    ScrollChange(View(), View().previousPos);
    ShowView();
    // Leaves the number selected, so the next one typed replaces it.
    txtNextRollNum->selectAll();
}

// ---- Events --------------------------------------------------------------------------

bool frmDiceRollFiles::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the event from the control it was meant for. Claiming a key here only
    // makes it come back as a key press, which the next branch carries out.
    if (ClaimWindowKey(event)) return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (WindowKey(key)) return true;
        // Return and Enter must reach the box, since they trigger ConfirmNextRoll.
        if (watched == txtNextRollNum && key->key() != Qt::Key_Return &&
            key->key() != Qt::Key_Enter) {
            // A typed character (Backspace among them) passes only as a digit, with a file
            // open and nothing running; the keys that move the caret, select or go on to the
            // next control are no characters and pass.
            const QString t = key->text();
            // Backspace needs its own test because its text is a control character, not a
            // printable one.
            const bool backspace = key->key() == Qt::Key_Backspace;
            const bool character = backspace || (!t.isEmpty() && t.at(0).isPrint());
            // The order of the tests decides when the user is asked: caret keys fail the first one
            // and an empty file name ends the second, so the stop question comes up only for a
            // character that could change the number.
            if (character && (gs().DiceRollFileName.empty() || AskStopIfRunning(kCheckAll) ||
                              !(backspace || (t.size() == 1 && t.at(0).isDigit()))))
                return true;
        }
        // The font size box takes digits only, but unlike the box above it can be edited while the
        // dice roll or with no file open.
        if (watched == txtPrintFontSize && !key->text().isEmpty() && key->text().at(0).isPrint() &&
            !key->text().at(0).isDigit())
            return true;
        return false;
    }
    if (event->type() == QEvent::Paint && watched == centralWidget()) {
        // The raised border of the window, and the list sunken in it: a bevel two pixels
        // deep around it.
        QPainter painter(centralWidget());
        // Drawn from the filter, so the central widget can stay a plain QWidget. Its background is
        // already filled at this point, and its own paint event, let through by the false below,
        // draws nothing over the border.
        DrawFormBorder(painter, *centralWidget());
        DrawBevelFrame(painter, false, 2, picDiceRolls->x(), picDiceRolls->width(),
                       picDiceRolls->y(), picDiceRolls->height());
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (watched != cmdAltKeys[i]) continue;
        // Its access letter acts at once (a button would click a moment later); a letter
        // two keys share moves the focus between them.
        if (event->type() == QEvent::Shortcut) {
            if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
                picRecorder[i]->setFocus(Qt::ShortcutFocusReason);
            else
                cmdAltKeys[i]->click();
            // Stops the button from handling the letter as well, which would press the recorder
            // key a second time.
            return true;
        }
        if (event->type() == QEvent::FocusIn) picRecorder[i]->setFocus();
    }
    // A number typed but not confirmed with Return is dropped: the box goes back to the roll that
    // really is next.
    if (event->type() == QEvent::FocusOut && watched == txtNextRollNum)
        txtNextRollNum->setText(QString::number(gs().RollFileNextRoll));
    // Selecting waits for the event loop, because a mouse press that brought the focus still
    // places the caret afterwards and would remove the selection.
    if (event->type() == QEvent::FocusIn &&
        (watched == txtNextRollNum || watched == txtPrintFontSize))
        QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
    // Swallowing the press keeps the radio button from changing, so the entry mode stays as it was
    // when the stop question was answered with the click.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == optInsertRolls[0] || watched == optInsertRolls[1]) &&
        AskStopIfRunning(kCheckAll))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The filter sits on the child widgets only, so keys sent to the window itself are looked up here.
void frmDiceRollFiles::keyPressEvent(QKeyEvent* event) {
    if (!WindowKey(event)) QMainWindow::keyPressEvent(event);
}

namespace {

enum class WindowKeyAction {
    None,
    Smaller,
    Normal,
    Larger,
    Off,
    Record,
    Play,
    ShowPanel,
    HidePanel,
    Close
};

// Only names the action and has no effect, so ClaimWindowKey can ask whether a key belongs to the
// window without carrying it out.
WindowKeyAction WindowKeyOf(const QKeyEvent& event) {
    // Reduced to the three modifiers so that they can be compared exactly; the keypad flag would
    // otherwise spoil the comparison and is looked at separately.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    // Ctrl with a key of the numeric keypad is not taken for a font command.
    if (mods == Qt::ControlModifier && !keypad) {
        switch (event.key()) {
            case Qt::Key_Minus:
                return WindowKeyAction::Smaller;
            case Qt::Key_0:
                return WindowKeyAction::Normal;
            // The = key counts like +, as they often share a key. Ctrl must be held alone: with
            // Shift added, mods no longer equals ControlModifier and the key is not taken.
            case Qt::Key_Equal:
            case Qt::Key_Plus:
                return WindowKeyAction::Larger;
            default:
                break;
        }
    } else if (mods == Qt::AltModifier) {
        switch (event.key()) {
            // These letters are fixed and work beside the access letters of the translated
            // captions, which come through the buttons.
            case Qt::Key_O:
                return WindowKeyAction::Off;
            case Qt::Key_R:
                return WindowKeyAction::Record;
            case Qt::Key_P:
                return WindowKeyAction::Play;
            case Qt::Key_Left:
                return WindowKeyAction::ShowPanel;
            case Qt::Key_Right:
                return WindowKeyAction::HidePanel;
            default:
                break;
        }
    }
    // F8 closes also with Shift or Ctrl held, but not with Alt alone.
    if (event.key() == Qt::Key_F8 && mods != Qt::AltModifier) return WindowKeyAction::Close;
    return WindowKeyAction::None;
}

}  // namespace

// Carries out the action and returns true if the key was the window's, so the caller stops there
// and the key is not used twice.
bool frmDiceRollFiles::WindowKey(QKeyEvent* event) {
    switch (WindowKeyOf(*event)) {
        case WindowKeyAction::None:
            return false;
        case WindowKeyAction::Smaller:
            mnuFontSize_Click(0);
            break;
        case WindowKeyAction::Normal:
            mnuFontSize_Click(1);
            break;
        case WindowKeyAction::Larger:
            mnuFontSize_Click(2);
            break;
        case WindowKeyAction::Off:
            RecorderKeyDown(0);
            break;
        case WindowKeyAction::Record:
            RecorderKeyDown(1);
            break;
        case WindowKeyAction::Play:
            RecorderKeyDown(2);
            break;
        case WindowKeyAction::ShowPanel:
            // Sets the bit where the side arrows flip it, so holding the key down does not make
            // the panels come and go.
            gs().RollListDisplay |= 16;
            Form_Resize();
            break;
        case WindowKeyAction::HidePanel:
            gs().RollListDisplay &= ~16;
            Form_Resize();
            break;
        case WindowKeyAction::Close:
            // Put off to the next turn of the event loop, so the key press is finished before the
            // window starts to close.
            QTimer::singleShot(0, this, &QWidget::close);
            break;
    }
    return true;
}

bool frmDiceRollFiles::ClaimWindowKey(QEvent* event) {
    // The window sees its own keys before any access letter or shortcut of its controls
    // and menus takes them: they reach it as key presses.
    if (event->type() != QEvent::ShortcutOverride) return false;
    if (WindowKeyOf(*static_cast<QKeyEvent*>(event)) == WindowKeyAction::None) return false;
    event->accept();
    return true;
}

// Covers the case where the window itself receives the key; for its controls the same check is
// made in eventFilter.
bool frmDiceRollFiles::event(QEvent* event) {
    if (ClaimWindowKey(event)) return true;
    return QMainWindow::event(event);
}

void frmDiceRollFiles::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmDiceRollFiles::changeEvent(QEvent* event) {
    // Losing the activation is taken as the moment to store the window's place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
    QMainWindow::changeEvent(event);
    // A refresh while minimised leaves the layout to be done: it is done on restoring.
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) != 0 &&
        !isMinimized())
        Form_Resize();
}

// Stores the window's place for the next opening. A minimised or hidden window has no useful
// place, so the last good one is kept. The game counts as changed only if a value differs,
// otherwise just switching windows would mark it.
void frmDiceRollFiles::Form_Deactivate() {
    if (isMinimized() || !isVisible()) return;
    GameState& g = gs();
    const FormRect place = FormGeometry(*this);
    if (place.left != g.DiceRollFilesFormLeft || place.top != g.DiceRollFilesFormTop ||
        place.width != g.DiceRollFilesFormWidth || place.height != g.DiceRollFilesFormHeight)
        g.GameChanged = -1;
    g.DiceRollFilesFormLeft = place.left;
    g.DiceRollFilesFormTop = place.top;
    g.DiceRollFilesFormWidth = place.width;
    g.DiceRollFilesFormHeight = place.height;
}

// The order matters: the place can be stored only while the window is still visible, and the
// pointer is cleared at once, so that ShowDiceRollFiles builds a new window even before this one
// is deleted.
void frmDiceRollFiles::closeEvent(QCloseEvent* event) {
    GuardedStep("Form DiceRollFiles Unload", [] { UpdateDiceRollFile(); });
    Form_Deactivate();
    gs().DiceRollFilesFormOpen = 0;
    gs().GameChanged = -1;
    registration_.Release();
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
    event->accept();
}

// ---- Opening and installation --------------------------------------------------------

frmDiceRollFiles* ShowDiceRollFiles(QWidget* owner) {
    // At most one window exists: an open one is reused and its owner stays as it was. The
    // constructor sets the pointer itself, so it is already valid while Form_Load runs.
    if (!OpenWindowPtr()) OpenWindowPtr() = new frmDiceRollFiles(owner);
    frmDiceRollFiles* window = OpenWindowPtr().data();
    window->show();
    window->raise();
    // Brings the layout up to date now that the window is shown, and does the same for one that
    // was open before.
    window->Form_Resize();
    return window;
}

void HideDiceRollFiles() {
    // Goes through close(), so closeEvent still runs its steps; with no window open nothing
    // happens.
    if (frmDiceRollFiles* window = OpenWindowPtr().data()) window->close();
}

// Fills in the calls through which other code reaches the window without holding on to it. The
// window is looked up at the moment of the call, so they may be used at any time and do nothing
// while it is closed.
void InstallDiceRollFilesWindow() {
    InstallRollFileCommands();
    DiceRollFilesWindowCalls& calls = diceRollFilesWindow();
    calls.ShowView = [] {
        if (frmDiceRollFiles* w = DiceRollFilesWindow()) w->ShowView();
    };
    calls.DrawRecorderKeys = [] {
        if (frmDiceRollFiles* w = DiceRollFilesWindow()) w->DrawRecorderKeys();
    };
    calls.Reload = [] {
        if (frmDiceRollFiles* w = DiceRollFilesWindow()) w->Form_Load();
    };
    calls.ShowPopupButton = [] {
        frmDiceRollFiles* w = DiceRollFilesWindow();
        if (!w) return;
        const GameState& g = gs();
        w->cmdPopupFile->setText(Q(Text(1) + "\n\n" + g.PopupRollFileName));
        // The same rule as in Form_Resize: the button needs a file name and visible side panels.
        // The two must agree, or the next layout would undo this one.
        w->cmdPopupFile->setVisible(
            !g.PopupRollFileName.empty() &&
            ((g.RollListDisplay & 8) != 0 || (g.RollListDisplay & 16) != 0));
    };
    // After a colour change the pad needs new pictures, because its colours are drawn into the
    // icons; the list takes its colours from the state as it is drawn.
    paletteSeams().DrawDiceRollFiles = [] {
        if (frmDiceRollFiles* w = DiceRollFilesWindow()) {
            w->SetRollButtonColors();
            w->picDiceRolls_Paint();
        }
    };
}

}  // namespace kv
