/*
 * Lets the user view and edit the hot-key table kept in the global game state, through a
 * hand-painted grid, an entry row below it and an Edit menu. The grid widget forwards its events
 * to the window, which turns points into row numbers, hands them to HotKeyGrid and then brings the
 * scroll bar into line with the new row count. Rows count from 1, and the scroll bar's value is
 * the row shown at the top. Adding takes two steps: the Add button arms a pending state, and the
 * next left press or Enter in the grid inserts the entry row there. Painting reads the column
 * widths from the title labels, so the layout must run before the grid is drawn.
 */
#include "autobet/hot_keys_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "autobet/hot_key_print.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "table/save_prompts.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kWindowName = "frmHotKeys";
constexpr int kHelpTopic = 110;
constexpr int kMargin = 8;           // the grid's left offset, pixels
// Form_Load divides these by the twips per pixel: at 15, the window opens 10212 / 15 = 680 by 7368
// / 15 = 491 pixels.
constexpr int kDesignWidth = 10212;  // twips
constexpr int kDesignHeight = 7368;
const QColor kSelectedBlue(0, 0, 128);
const QColor kPendingRed(128, 0, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The captions by language: Edit, Cut, Copy, Paste, Delete, Select All, Print, Help, the
// file and description titles, Add, Select Auto-Bet File.
struct HotKeyTexts {
    const char* text[12];
};
// Indexed by gs().Language, 0 to 5. SetCaptions reads a row strictly from left to right, so moving
// or inserting an entry shifts the captions after it.
const HotKeyTexts kTexts[6] = {
    {{"&Edit", "C&ut", "&Copy", "&Paste", "&Delete", "&Select All", "&Print", "&Help",
      "Auto-Bet File", "Short Description", "&Add", "&Select Auto-Bet File"}},
    {{"&Editar", "C&ortar", "&Copiar", "&Insertar", "&Borrar", "&Selecto todo", "&Imprimir",
      "&Ayuda", "Archivo de Apuesta Automática", "Breve Descripción", "&Añadir",
      "Seleccionar Archivo de Apuesta Automática"}},
    {{"&Editieren", "&Schnitt", "&Kopie", "&Einfügen", "&Löschen", "&Alle auswählen", "&Drucken",
      "&Hilfe", "Auto-&Wette Datei", "Kurzbeschreibung", "&Addieren",
      "Auswählen Auto-&Wette Datei"}},
    {{"&Modifier", "Co&uper", "&Copie", "&Insérer", "&Supprimer", "Sélectionner &tout", "&Imprimer",
      "&Aide", "Fichier de Mise Automatique", "Brève Description", "&Ajouter",
      "Sélectionnez le &Fichier de Mise Automatique"}},
    {{"&Düzenle", "K&esmek", "&Kopya", "&Ekle", "&Silmek", "&Hepsini seç", "&Baski", "&Yardim",
      "Otomatik Bahis Dosyasi", "Kisa Açiklama", "&Eklemek", "&Otomatik Bahis Dosyasini Seç"}},
    {{"&Modificare", "&Taglio", "&Copia", "&Incolla", "&Elimina", "&Seleziona tutto", "&Stampare",
      "&Aiuto", "File di scommessa automatica", "Breve descrizione", "&Inserisci",
      "&Seleziona il file di scommessa automatica"}},
};

// The key list is only as wide as "Ctrl WXXX": its drop button is narrowed to leave
// room for the entry beside it, and the entry starts just inside the frame.
class NarrowDropButtonStyle : public ControlStyle {
public:
    using ControlStyle::ControlStyle;
    // Both rectangles are worked out from the control's own width so that they meet without
    // overlapping. For a box 80 wide starting at 0, the arrow covers x 65 to 77 and the entry x 2
    // to 64.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        const QRect full = ControlStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox) return full;
        constexpr int kFrame = 2, kButton = 13;
        const QRect r = option->rect;
        if (sub == SC_ComboBoxArrow)
            return {r.right() - kFrame - kButton + 1, full.top(), kButton, full.height()};
        if (sub == SC_ComboBoxEditField)
            return {r.left() + kFrame, full.top(), r.width() - 2 * kFrame - kButton, full.height()};
        return full;
    }
};

}  // namespace

// picHotKeys: the grid, drawn by the window; its mouse, keys and focus go to the window.
class HotKeyGridWidget : public QWidget {
public:
    explicit HotKeyGridWidget(frmHotKeys& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setObjectName(QStringLiteral("picHotKeys"));
        setFocusPolicy(Qt::StrongFocus);
        // Qt does not clear the background before painting, so PaintGrid has to cover the whole
        // surface itself or old pixels stay visible.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves arrive while a button is held and not otherwise, which is all that dragging needs.
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        owner_.PaintGrid(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The focus comes before the press is handled: a right press opens the Edit menu, and
        // mnuEdit_Open sets its items for the grid just when the grid is the active control.
        setFocus(Qt::MouseFocusReason);
        owner_.GridMouseDown(e->position(), e->button(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        owner_.GridMouseMove(e->position(), e->buttons());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { owner_.GridMouseUp(e->position()); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) owner_.GridDoubleClick();
    }
    void keyPressEvent(QKeyEvent* e) override { owner_.GridKeyDown(e->key(), e->modifiers()); }
    void focusInEvent(QFocusEvent*) override { owner_.GridFocusChanged(true); }
    void focusOutEvent(QFocusEvent*) override { owner_.GridFocusChanged(false); }

private:
    frmHotKeys& owner_;
};

// The order matters: Form_Load fills and measures the controls that BuildControls makes, and
// Form_Resize lays them out from the fixed sizes Form_Load gave them.
frmHotKeys::frmHotKeys(QWidget* owner)
    : LogWindowBase(owner, kWindowName, Follows::Reloads,
                    {&gs().HotKeysFormLeft, &gs().HotKeysFormTop, &gs().HotKeysFormWidth,
                     &gs().HotKeysFormHeight, &gs().HotKeysFormOpen, true}) {
    BuildControls();
    Form_Load();
    Loaded();
    Form_Resize();
}

frmHotKeys::~frmHotKeys() = default;

// Creates the controls without texts or positions; SetCaptions and Form_Resize supply those. The
// event filters installed here feed eventFilter, which paints the background and ends a pending
// add.
void frmHotKeys::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmHotKeysArea"));
    setCentralWidget(central);
    central->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        lblTitle[static_cast<std::size_t>(i)] = new QLabel(central);
        lblTitle[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lblTitle(%1)").arg(i));
        lblTitle[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        lblTitle[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    picHotKeys = new HotKeyGridWidget(*this, central);
    // The bar is a child of the grid, so its geometry in Form_Resize is relative to the grid and
    // not to the window.
    vsbHotKeys = new QScrollBar(Qt::Vertical, picHotKeys);
    vsbHotKeys->setObjectName(QStringLiteral("vsbHotKeys"));
    // The value is a row number, and so starts at 1 even when the table is empty.
    vsbHotKeys->setRange(1, 1);
    // The bar must not take the focus: the grid losing it would cancel a pending add through
    // GridFocusChanged, and the user could not scroll to the wanted row first.
    vsbHotKeys->setFocusPolicy(Qt::NoFocus);
    // Covers the user's own scrolling; SetScroll blocks this signal and asks for the repaint
    // itself.
    connect(vsbHotKeys, &QScrollBar::valueChanged, picHotKeys, [this] { picHotKeys->update(); });
    cmbKey = new QComboBox(central);
    cmbKey->setStyle(new NarrowDropButtonStyle(cmbKey));
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    cmbKey->installEventFilter(this);
    txtAutoBetFile = new QLineEdit(central);
    txtAutoBetFile->setObjectName(QStringLiteral("txtAutoBetFile"));
    txtAutoBetFile->installEventFilter(this);
    txtDescription = new QLineEdit(central);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->installEventFilter(this);
    cmdAddHotKey = new QPushButton(central);
    cmdAddHotKey->setObjectName(QStringLiteral("cmdAddHotKey"));
    connect(cmdAddHotKey, &QPushButton::clicked, this, [this] { cmdAddHotKey_Click(); });
    cmdSelectAutoBetFile = new QPushButton(central);
    cmdSelectAutoBetFile->setObjectName(QStringLiteral("cmdSelectAutoBetFile"));
    cmdSelectAutoBetFile->installEventFilter(this);
    connect(cmdSelectAutoBetFile, &QPushButton::clicked, this,
            [this] { SelectAutoBetFile(false); });

    mnuEdit = menuBar()->addMenu(QString());
    mnuCut = mnuEdit->addAction(QString());
    mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = mnuEdit->addAction(QString());
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = mnuEdit->addAction(QString());
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuDelete = mnuEdit->addAction(QString());
    mnuDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuSelectAll = mnuEdit->addAction(QString());
    for (QAction* a : {mnuCut, mnuCopy, mnuPaste, mnuDelete})
        a->setShortcutContext(Qt::WindowShortcut);
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Open(); });
    connect(mnuCut, &QAction::triggered, this, [this] { EditCommand(EditOp::Cut); });
    connect(mnuCopy, &QAction::triggered, this, [this] { EditCommand(EditOp::Copy); });
    connect(mnuPaste, &QAction::triggered, this, [this] { EditCommand(EditOp::Paste); });
    connect(mnuDelete, &QAction::triggered, this, [this] { EditCommand(EditOp::Delete); });
    connect(mnuSelectAll, &QAction::triggered, this, [this] { EditCommand(EditOp::SelectAll); });
    mnuPrint = menuBar()->addAction(QString());
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction(QString());
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });

    // While the pointer rests outside the grid no move events come, so the timer repeats the last
    // drag point. At 60 ms a tick that scrolls about 16 rows a second.
    dragScroll_ = new QTimer(this);
    dragScroll_->setInterval(60);
    connect(dragScroll_, &QTimer::timeout, this, [this] { ScrollWhileDragging(lastDragPoint_); });
    setWindowTitle(QStringLiteral("Hot-Keys"));
}

void frmHotKeys::SetCaptions() {
    const std::int32_t language = gs().Language;
    setWindowTitle(QStringLiteral("Hot-Keys"));
    lblTitle[0]->setText(QStringLiteral("Hot-Key"));
    // An unknown language leaves the other captions as they were, and keeps the index inside the
    // table.
    if (language < 0 || language > 5) return;
    const HotKeyTexts& t = kTexts[language];
    // The running index ties the calls below to the column order of kTexts: 0 is the menu title, 1
    // to 7 the actions, 8 and 9 the column titles, 10 and 11 the buttons.
    int i = 0;
    mnuEdit->setTitle(QString::fromUtf8(t.text[i++]));
    for (QAction* a : {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll, mnuPrint, mnuHelp})
        a->setText(QString::fromUtf8(t.text[i++]));
    SetLabelCaption(*lblTitle[1], QString::fromUtf8(t.text[i++]));
    SetLabelCaption(*lblTitle[2], QString::fromUtf8(t.text[i++]));
    cmdAddHotKey->setText(QString::fromUtf8(t.text[i++]));
    cmdSelectAutoBetFile->setText(QString::fromUtf8(t.text[i++]));
}

void frmHotKeys::Form_Load() {
    GameState& g = gs();
    // This method sets the flag to -1 at its end, so finding -1 here means a repeated load. The
    // window then keeps its present size and place.
    const bool reload = g.HotKeysFormOpen == -1;
    // A minimised window is loaded in the normal state, hidden, and minimised again after.
    const bool wasMinimised = isMinimized();
    if (wasMinimised) RestoreHiddenForLoad(*this);
    SetCaptions();
    if (!reload) {
        resize(kDesignWidth / std::max(g.TwipsPerPixelX, 1),
               kDesignHeight / std::max(g.TwipsPerPixelY, 1));
        PlaceOnLoad();
    }
    // Emptied first, since a repeated load would otherwise append the entries a second time.
    cmbKey->clear();
    for (const std::string& entry : HotKeyListEntries()) cmbKey->addItem(Q(entry));
    cmbKey->setCurrentIndex(0);
    // The table may have become shorter since the focus row was last set; row 1 is the fallback.
    if (HotKeyGrid::FocusRow() > g.HotKeyCount) HotKeyGrid::SetFocusRow(1);
    HotKeyScroll scroll = Scroll();
    if (g.HotKeyCount > 1) scroll.max = g.HotKeyCount;
    SetScroll(scroll);

    const QFont font = WindowFont(g.BaseFontSize > 0 ? g.BaseFontSize : 9);
    setFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblTitle[0], lblTitle[1], lblTitle[2], picHotKeys, cmbKey, txtAutoBetFile,
             txtDescription, cmdAddHotKey, cmdSelectAutoBetFile})
        w->setFont(font);
    const QFontMetrics fm(font);
    // The key column follows the font: it is as wide as this sample text, and Form_Resize takes
    // the combo box's width as the width of the first column.
    const int keyWidth = fm.horizontalAdvance(QStringLiteral("Ctrl WXXX"));
    cmbKey->setFixedWidth(keyWidth);
    cmdAddHotKey->setFixedWidth(keyWidth);
    // Measured from the caption in the current language, so SetCaptions has to run earlier. The
    // access marks are taken out because they are not drawn as characters, and four X's leave room
    // at the sides.
    cmdSelectAutoBetFile->setFixedWidth(
        fm.horizontalAdvance(WithoutAccessMarks(cmdSelectAutoBetFile->text()) + "XXXX"));
    // One height for titles, entry row and buttons, taken from the combo box, keeps them in line
    // and lets Form_Resize use a single row height for them.
    const int h = cmbKey->sizeHint().height();
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitle[0], lblTitle[1], lblTitle[2],
                                                      txtAutoBetFile, txtDescription, cmdAddHotKey,
                                                      cmdSelectAutoBetFile, cmbKey})
        w->setFixedHeight(h);
    QPalette titles = lblTitle[0]->palette();
    titles.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    for (QLabel* l : lblTitle) l->setPalette(titles);
    // Applies the look that belongs to the current state, so a load during a pending add keeps the
    // red entry row.
    ShowEntryRow(addPending_);
    // The font and the fixed widths may have changed, so the layout is redone. After a first load
    // the constructor does this.
    if (reload) Form_Resize();
    // A false result ends the load here, with both flags below left untouched.
    if (wasMinimised && !ShowMinimisedAgain(*this)) return;
    g.HotKeysFormOpen = -1;
    g.GameChanged = -1;
}

// Stacks titles, grid, entry row and buttons, and gives the grid the height that is left. With an
// area 400 high, rows and buttons 22 high and a margin of 8, the grid starts at 28 and is 400 - 28
// - 22 - 22 - 24 = 304 high; the entry row follows at 340 and the buttons at 370.
void frmHotKeys::Form_Resize() {
    if (isMinimized() || centralWidget() == nullptr) return;
    const QWidget* area = centralWidget();
    const int innerW = area->width(), innerH = area->height();
    const QFontMetrics fm(picHotKeys->font());
    // At least 1, because the page size below is a division by it.
    rowHeight_ = std::max(fm.height(), 1);
    const int keyW = cmbKey->width(), keyH = cmbKey->height();
    const int titleTop = kMargin;
    const int gridTop = titleTop + keyH - 2;
    int gridH = innerH - gridTop - keyH - cmdAddHotKey->height() - 3 * kMargin;
    // A window that is too low still gets a grid of one row and two pixels, even if the controls
    // below then run out of the area.
    if (gridH < rowHeight_ + 1) gridH = rowHeight_ + 2;
    // Never narrower than the key column and the file button together, since the button stands to
    // the right of that column.
    int gridW = std::max(innerW - 2 * kMargin, cmdSelectAutoBetFile->width() + keyW);
    picHotKeys->setGeometry(kMargin, gridTop, gridW, gridH);
    // The bar stands over the grid's right edge and bottom by a pixel.
    const int barW = vsbHotKeys->sizeHint().width();
    vsbHotKeys->setGeometry(gridW - barW + 1, 0, barW, gridH + 1);
    HotKeyScroll scroll = Scroll();
    // A page is one row less than fits, so a row stays in sight when paging: 304 / 16 = 19 rows
    // give a step of 18.
    scroll.largeChange = gridH / rowHeight_ - 1;
    if (scroll.largeChange < 1) scroll.largeChange = 1;
    SetScroll(scroll);
    const int fileW = std::max((gridW - keyW) / 2, cmdSelectAutoBetFile->width());
    lblTitle[0]->setGeometry(kMargin, titleTop, keyW, keyH);
    lblTitle[1]->setGeometry(kMargin + keyW, titleTop, fileW, keyH);
    // One pixel back, so that the borders of the file and description boxes overlap. It also
    // matches the painting, where the third column begins at w0 + w1 - 1 in the grid's own
    // coordinates.
    const int descLeft = kMargin + keyW + fileW - 1;
    lblTitle[2]->setGeometry(descLeft, titleTop, kMargin + gridW - descLeft, keyH);
    const int entryTop = gridTop + gridH + kMargin;
    cmbKey->move(kMargin, entryTop);
    txtAutoBetFile->setGeometry(kMargin + keyW, entryTop, fileW, keyH);
    txtDescription->setGeometry(descLeft, entryTop, lblTitle[2]->width(), keyH);
    const int buttonsTop = entryTop + keyH + kMargin;
    cmdAddHotKey->move(kMargin, buttonsTop);
    // Centred under the file box, but not further left than the key column's right edge. A button
    // 200 wide under a box 252 wide at x 88 goes to 88 + 26 = 114.
    const int centred = static_cast<int>(std::lround(
        txtAutoBetFile->x() + (txtAutoBetFile->width() - cmdSelectAutoBetFile->width()) / 2.0));
    cmdSelectAutoBetFile->move(std::max(centred, kMargin + keyW), buttonsTop);
    picHotKeys->update();
    centralWidget()->update();
}

// A snapshot by value: changing it does nothing to the bar until it is passed to SetScroll.
HotKeyScroll frmHotKeys::Scroll() const {
    return {vsbHotKeys->value(), vsbHotKeys->pageStep(), vsbHotKeys->maximum()};
}

// The one way the code moves the bar itself. The range is set before the value, because Qt clamps
// a new value to the range in force; an empty table gives the range 1 to 1.
void frmHotKeys::SetScroll(const HotKeyScroll& scroll) {
    const QSignalBlocker block(vsbHotKeys);
    vsbHotKeys->setRange(1, std::max(scroll.max, 1));
    vsbHotKeys->setPageStep(std::max(scroll.largeChange, 1));
    vsbHotKeys->setValue(std::clamp(scroll.value, 1, std::max(scroll.max, 1)));
    // Needed because the blocked signal would have done this, and also because callers rely on a
    // repaint when the selection or focus row changed but the bar did not move.
    picHotKeys->update();
}

int frmHotKeys::GridRowWidth() const { return picHotKeys->width() - vsbHotKeys->width(); }

bool frmHotKeys::GridActive() const { return picHotKeys->hasFocus(); }

// Qt keeps the window's last focused child here even while a menu is open, so the Edit commands
// still know which control they are meant for.
QWidget* frmHotKeys::ActiveControl() const { return focusWidget(); }

void frmHotKeys::RemoveHKFocusBox() { picHotKeys->update(); }

// ---- Painting -----------------------------------------------------------------------

void frmHotKeys::DrawHotKeyRow(QPainter& p, int position) {
    const GameState& g = gs();
    // Position 0 is the top visible line. The caller makes sure that the resulting row exists in
    // the table.
    const int row = vsbHotKeys->value() + position;
    const int y = position * rowHeight_;
    const int w0 = lblTitle[0]->width(), w1 = lblTitle[1]->width(), width = picHotKeys->width();
    const bool selected = HotKeySelected(row);
    const QColor fill = selected ? kSelectedBlue : QColor(Qt::white);
    // An unselected row is filled one pixel further, into the next one, which paints over it
    // afterwards. With rows 16 high, position 2 fills y 32 to 47 when selected and 32 to 48 when
    // not.
    const int bottom = selected ? y + rowHeight_ - 1 : y + rowHeight_;
    const int h = bottom - y + 1;
    // The three fills leave x = w0 - 1 and x = w0 + w1 - 2 bare; PaintGrid draws the column lines
    // there last.
    p.fillRect(0, y, w0 - 1, h, fill);
    p.fillRect(w0, y, w1 - 2, h, fill);
    p.fillRect(w0 + w1 - 1, y, width - (w0 + w1 - 1), h, fill);
    const auto& fields = g.HotKeys[static_cast<std::size_t>(row)];
    p.setPen(selected ? Qt::white : Qt::black);
    const QFontMetrics fm(p.font());
    const int base = y + fm.ascent();
    // Centred by a fixed sample and not by the row's own key, so that "Ctrl" starts at the same x
    // in each row however wide the letter is.
    p.drawText((w0 - fm.horizontalAdvance(QStringLiteral("Ctrl W"))) / 2, base,
               "Ctrl " + Q(fields[1]) + "  ");
    p.save();
    // Keeps a long path from running into the description column.
    p.setClipRect(w0, y, w1 - 2, h);
    p.drawText(w0 + 4, base, Q(HotKeyShownFile(row)));
    p.restore();
    p.drawText(w0 + w1 + 3, base, Q(HotKeyShownDescription(fields[3])));
}

void frmHotKeys::PaintGrid(QPainter& p) {
    const GameState& g = gs();
    p.setFont(picHotKeys->font());
    const int w0 = lblTitle[0]->width(), w1 = lblTitle[1]->width();
    const int width = picHotKeys->width(), height = picHotKeys->height();
    // Row 0 of the table is not shown, so the last usable index is size() - 1. Taking the smaller
    // figure keeps the loop inside the table if the count is ahead of it.
    const int count = std::min<int>(g.HotKeyCount, static_cast<int>(g.HotKeys.size()) - 1);
    const int value = vsbHotKeys->value();
    for (int position = 0;; ++position) {
        const int y = position * rowHeight_;
        // The first position past the last row is the loop's one exit: it whitens the rest of the
        // grid.
        if (value + position > count) {
            p.fillRect(0, y, w0 - 1, height - y, Qt::white);
            p.fillRect(w0, y, w1 - 2, height - y, Qt::white);
            p.fillRect(w0 + w1 - 1, y, width - (w0 + w1 - 1), height - y, Qt::white);
            break;
        }
        if (y > height) {
            // Rows below the grid are not drawn, but their paths are trimmed as if they were.
            HotKeyShownFile(value + position);
            continue;
        }
        DrawHotKeyRow(p, position);
    }
    const int focus = HotKeyGrid::FocusRow();
    if (GridActive() && !isMinimized() && focus >= value &&
        focus <= value + vsbHotKeys->pageStep()) {
        p.save();
        // Drawing white with exclusive-or inverts what lies beneath, so the dotted box shows on
        // white rows as black and on the dark blue of selected rows as a light colour.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        const int top = rowHeight_ * (focus - value);
        p.drawRect(0, top, GridRowWidth() - 1, rowHeight_ - 1);
        p.restore();
    }
    p.setPen(Qt::black);
    p.drawLine(w0 - 1, 0, w0 - 1, height);
    p.drawLine(w0 + w1 - 2, 0, w0 + w1 - 2, height);
}

bool frmHotKeys::eventFilter(QObject* watched, QEvent* event) {
    // The background, the two sunken frames and the border are painted here in place of the
    // central widget's own painting, which returning true suppresses.
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        QPainter p(centralWidget());
        const GameState& g = gs();
        p.fillRect(centralWidget()->rect(), GameColour(g.ColorTable(46)));
        const QRect grid = picHotKeys->geometry();
        DrawBevelFrame(p, true, 2, grid.x(), grid.width(), grid.y(), grid.height());
        // One frame goes round the three entry controls together. The 1 taken off is the pixel by
        // which the last two overlap: 80 + 252 + 253 - 1 = 584, the same width as the grid.
        DrawBevelFrame(p, true, 2, cmbKey->x(),
                       cmbKey->width() + txtAutoBetFile->width() + txtDescription->width() - 1,
                       cmbKey->y(), txtAutoBetFile->height());
        DrawFormBorder(p, *centralWidget());
        return true;
    }
    // The press is observed and not consumed, so it falls through to the base class's filter
    // below.
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on the background, a title, either text box, the file button or the key
        // list (which opens it) ends a pending add.
        if (watched == centralWidget() || watched == txtAutoBetFile || watched == txtDescription ||
            watched == cmdSelectAutoBetFile || watched == cmbKey || watched == lblTitle[0] ||
            watched == lblTitle[1] || watched == lblTitle[2])
            CancelAdd();
    }
    // Consumed, so that the text box does not also select the word under the pointer.
    if (watched == txtAutoBetFile && event->type() == QEvent::MouseButtonDblClick) {
        SelectAutoBetFile(true);
        return true;
    }
    return LogWindowBase::eventFilter(watched, event);
}

void frmHotKeys::mousePressEvent(QMouseEvent* event) {
    CancelAdd();
    LogWindowBase::mousePressEvent(event);
}

// ---- The pending add ----------------------------------------------------------------

void frmHotKeys::ShowEntryRow(bool pending) {
    const QString style =
        pending ? QStringLiteral("background-color: rgb(128, 0, 0); color: white;") : QString();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbKey, txtAutoBetFile, txtDescription})
        w->setStyleSheet(style);
    // The pointer is set on the window, and child widgets without a pointer of their own inherit
    // it, the grid among them.
    if (pending)
        setCursor(Qt::UpArrowCursor);
    else
        unsetCursor();
}

// Called from many places, often with nothing pending, and then does nothing. The texts in the
// entry row stay, so the user can press Add again.
void frmHotKeys::CancelAdd() {
    if (!addPending_) return;
    addPending_ = false;
    ShowEntryRow(false);
}

void frmHotKeys::cmdAddHotKey_Click() {
    // Empty or blanks only.
    if (txtAutoBetFile->text().count(QLatin1Char(' ')) == txtAutoBetFile->text().size()) {
        ShowMessage("Please enter an Auto-Bet filename to define this Hot-Key.", "Hot-Key",
                    kHelpTopic, MsgFlags::OK);
        txtAutoBetFile->setFocus();
        return;
    }
    addPending_ = true;
    ShowEntryRow(true);
    // With the focus in the grid, Space or Enter can place the hot-key at the focus row, and
    // moving the focus elsewhere cancels the add through GridFocusChanged.
    picHotKeys->setFocus();
}

void frmHotKeys::SelectAutoBetFile(bool fixedFirstType) {
    // A mouse press on the button or text box has already cancelled through eventFilter; this
    // covers the button being pressed from the keyboard.
    CancelAdd();
    FileDialogRequest request;
    request.kind = "Auto-bet file";
    request.operation = "Select auto-bet file for hot-key";
    request.captionText = "Select Auto-Bet File for Hot-Key";
    // The double-click on the file box comes this way and the button the other. The two lists
    // differ in their first entry alone, whose text is given here as typeText.
    if (fixedFirstType) {
        request.typeText = "Auto-bet files";
        request.types = {{0, "*.bet"}, {144, "*.bet;*.txt"}, {130, "*.txt"}, {138, "*.*"}};
    } else {
        request.types = {{128, "*.bet"}, {144, "*.bet;*.txt"}, {130, "*.txt"}, {138, "*.*"}};
    }
    request.helpTopic = kHelpTopic;
    if (RunFileDialog(this, request)) {
        txtAutoBetFile->setText(Q(gs().FileDialogPath));
        txtAutoBetFile->setCursorPosition(0);
    }
}

// ---- The grid -------------------------------------------------------------------------

static HotKeyModifiers ModifiersOf(Qt::KeyboardModifiers m) {
    return {(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0,
            (m & Qt::AltModifier) != 0};
}

// Also called by GridKeyDown, which stands in for a click on the focus row.
void frmHotKeys::GridMouseDown(QPointF at, Qt::MouseButton button,
                               Qt::KeyboardModifiers modifiers) {
    // Returns before the selection or the pressed state changes, so the menu works on the rows
    // selected so far.
    if (button == Qt::RightButton) {
        mnuEdit->popup(picHotKeys->mapToGlobal(at.toPoint()));
        return;
    }
    pressed_ = button == Qt::LeftButton;
    const std::int32_t row = HotKeyGrid::RowAt(at.y(), rowHeight_, vsbHotKeys->value());
    // A pending add takes the press instead of the selection. It is used up by one insertion, and
    // pressed_ is cleared so that moving the mouse before the release cannot start a drag.
    if (addPending_) {
        grid_.ClickedRow = row;
        HotKeyGrid::InsertHotKey(row, cmbKey->currentText().toStdString(),
                                 txtAutoBetFile->text().toStdString(),
                                 txtDescription->text().toStdString());
        // The table has grown, so the bar's maximum is renewed; otherwise the last row could not
        // be scrolled to the top.
        HotKeyScroll scroll = Scroll();
        scroll.max = gs().HotKeyCount;
        SetScroll(scroll);
        CancelAdd();
        pressed_ = false;
        return;
    }
    grid_.Click(row, ModifiersOf(modifiers));
    picHotKeys->update();
}

void frmHotKeys::GridMouseMove(QPointF at, Qt::MouseButtons buttons) {
    const bool left = (buttons & Qt::LeftButton) != 0, right = (buttons & Qt::RightButton) != 0;
    // A drag needs the left button alone: both held, or neither, makes the two values equal.
    if (!pressed_ || left == right) return;
    // Kept for the timer, which scrolls on from this point while the mouse is still.
    lastDragPoint_ = at;
    if (dragging_) {
        ScrollWhileDragging(at);
        return;
    }
    // Moves within the pressed row are still part of a click. The drag begins when the pointer
    // reaches another row or leaves the rows, the scroll bar's strip counting as outside.
    const bool inside =
        at.x() >= 1 && at.x() <= GridRowWidth() && at.y() >= 0 && at.y() < picHotKeys->height();
    if (inside && HotKeyGrid::RowAt(at.y(), rowHeight_, vsbHotKeys->value()) == grid_.ClickedRow)
        return;
    // A press below the last row, or on a row its click has deselected, leaves nothing to drag.
    // The range is tested first, so HotKeySelected is not asked about a row past the count.
    if (grid_.ClickedRow > gs().HotKeyCount || !HotKeySelected(grid_.ClickedRow)) return;
    dragging_ = true;
    picHotKeys->setCursor(Qt::DragMoveCursor);
    dragScroll_->start();
    ScrollWhileDragging(at);
}

// Moves at most one row a call, from the mouse or the timer. In a grid 304 high with row 3 on top,
// a point at y -5 brings row 2 to the top and one at y 310 row 4; rows 1 and the last are the
// limits.
void frmHotKeys::ScrollWhileDragging(QPointF at) {
    if (!dragging_) return;
    HotKeyScroll scroll = Scroll();
    if (at.y() < 0 && scroll.value > 1)
        --scroll.value;
    else if (at.y() > picHotKeys->height() && scroll.value < gs().HotKeyCount)
        ++scroll.value;
    else
        return;
    SetScroll(scroll);
}

// Inside the grid the release drops the dragged rows; over an entry control it loads the focus row
// for editing; elsewhere it just ends the drag.
void frmHotKeys::GridMouseUp(QPointF at) {
    pressed_ = false;
    if (!dragging_) return;
    dragging_ = false;
    dragScroll_->stop();
    picHotKeys->unsetCursor();
    const QPoint local = at.toPoint();
    if (picHotKeys->rect().contains(local)) {
        try {
            PutOnClipboard(grid_.Drop(HotKeyGrid::RowAt(at.y(), rowHeight_, vsbHotKeys->value())));
        } catch (const std::exception& e) {
            // A failed drop is recorded and the window carries on; the bar's maximum is renewed
            // below in either case.
            RecordError(e, "Form Hot-Keys Menu Paste");
        }
        HotKeyScroll scroll = Scroll();
        scroll.max = gs().HotKeyCount;
        SetScroll(scroll);
        return;
    }
    // Qt sends the release to the widget that was pressed, so the control under the pointer has to
    // be found by hand. Screen coordinates serve as the common ground between the grid and its
    // siblings.
    const QPoint global = picHotKeys->mapToGlobal(local);
    for (QWidget* target :
         std::initializer_list<QWidget*>{cmbKey, txtAutoBetFile, txtDescription}) {
        if (target->rect().contains(target->mapFromGlobal(global))) {
            LoadFocusRowIntoEntry();
            return;
        }
    }
}

void frmHotKeys::GridDoubleClick() { LoadFocusRowIntoEntry(); }

void frmHotKeys::LoadFocusRowIntoEntry() {
    const GameState& g = gs();
    const std::int32_t row = HotKeyGrid::FocusRow();
    // The focus row can lie outside the table, for instance row 1 of an empty one; the entry row
    // is then left alone.
    if (row < 1 || row > g.HotKeyCount) return;
    const auto& fields = g.HotKeys[static_cast<std::size_t>(row)];
    // Entries are matched by their last character, so one ending in W fits a row whose key field
    // is W. The first match is taken, and without one the list keeps its present choice.
    for (int i = 0; i < cmbKey->count(); ++i) {
        const QString entry = cmbKey->itemText(i);
        if (!entry.isEmpty() && entry.right(1) == Q(fields[1])) {
            cmbKey->setCurrentIndex(i);
            break;
        }
    }
    // The boxes show their texts from the start, as stored (a description keeps the
    // padding of the file's field).
    txtAutoBetFile->setText(Q(fields[2]));
    txtAutoBetFile->setCursorPosition(0);
    txtDescription->setText(Q(fields[3]));
    txtDescription->setCursorPosition(0);
    picHotKeys->setFocus();
}

void frmHotKeys::GridKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    HotKeyScroll scroll = Scroll();
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter and Space become a left press at the top edge of the focus row: with focus 7,
            // top row 5 and rows 16 high, y is 32. This also completes a pending add.
            const int focus = HotKeyGrid::FocusRow();
            const double y = (focus - vsbHotKeys->value()) * rowHeight_;
            GridMouseDown(QPointF(1, y), Qt::LeftButton, modifiers);
            // No mouse release will follow a key, so the pressed state must not stay set.
            pressed_ = false;
            return;
        }
        case Qt::Key_Up:
            HotKeyGrid::MoveFocus(HotKeyGridKey::Up, scroll);
            break;
        case Qt::Key_Down:
            HotKeyGrid::MoveFocus(HotKeyGridKey::Down, scroll);
            break;
        case Qt::Key_PageUp:
            HotKeyGrid::MoveFocus(HotKeyGridKey::PageUp, scroll);
            break;
        case Qt::Key_PageDown:
            HotKeyGrid::MoveFocus(HotKeyGridKey::PageDown, scroll);
            break;
        default:
            return;
    }
    // Applies the scroll position after the move and repaints, which shifts the focus box even if
    // the bar stays where it is. Other keys have returned before this.
    SetScroll(scroll);
}

// Leaving the grid ends a pending add. The repaint is needed both ways, as PaintGrid draws the
// focus box just while the grid has the focus.
void frmHotKeys::GridFocusChanged(bool in) {
    if (!in) CancelAdd();
    picHotKeys->update();
}

// ---- Edit commands ----------------------------------------------------------------------

void frmHotKeys::PutOnClipboard(const std::string& text) {
    // An empty result, as when there was nothing to copy, leaves the clipboard's present contents
    // in place.
    if (text.empty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(Q(text));
}

// Must follow the removal itself. Unlike the inserting paths, which just set a new maximum, this
// lets HotKeyGrid adjust the whole scroll state to the shorter table.
void frmHotKeys::AfterRemoval() {
    HotKeyScroll scroll = Scroll();
    HotKeyGrid::ScrollAfterRemoval(scroll);
    SetScroll(scroll);
}

// The same menu items serve the grid and the two text boxes; the control with the focus decides.
// With the key list or a button active, nothing happens.
void frmHotKeys::EditCommand(EditOp op) {
    QWidget* active = ActiveControl();
    if (active == picHotKeys) {
        switch (op) {
            case EditOp::Copy:
                WaitPointer(true);
                PutOnClipboard(grid_.Copy());
                WaitPointer(false);
                break;
            case EditOp::Cut:
                PutOnClipboard(grid_.Cut());
                AfterRemoval();
                break;
            case EditOp::Paste:
                try {
                    grid_.Paste();
                } catch (const std::exception& e) {
                    RecordError(e, "Form Hot-Keys Menu Paste");
                }
                {
                    // Done even after a failed paste, so that the bar agrees with the count
                    // whatever was inserted before the error.
                    HotKeyScroll scroll = Scroll();
                    scroll.max = gs().HotKeyCount;
                    SetScroll(scroll);
                }
                break;
            case EditOp::Delete:
                grid_.Delete();
                AfterRemoval();
                break;
            case EditOp::SelectAll:
                HotKeyGrid::SelectAll();
                break;
        }
        picHotKeys->update();
        return;
    }
    // The cast gives null for other kinds of control, which matches neither box and so returns.
    auto* box = qobject_cast<QLineEdit*>(active);
    if (box != txtAutoBetFile && box != txtDescription) return;
    switch (op) {
        case EditOp::Copy:
            if (box->hasSelectedText()) PutOnClipboard(box->selectedText().toStdString());
            break;
        case EditOp::Cut:
            if (box->hasSelectedText()) box->cut();
            break;
        case EditOp::Paste:
            box->paste();
            break;
        case EditOp::Delete:
            // Removes the selected text or, with none selected, the character to the right of the
            // cursor.
            box->del();
            break;
        case EditOp::SelectAll:
            box->selectAll();
            break;
    }
}

void frmHotKeys::mnuEdit_Open() {
    // Item states are worked out for the grid alone; with another control active they stay as last
    // set.
    if (ActiveControl() != picHotKeys) return;
    const bool any = SelectedHotKeyCount() > 0;
    mnuCut->setEnabled(any);
    mnuCopy->setEnabled(any);
    mnuDelete->setEnabled(any);
    mnuSelectAll->setEnabled(gs().HotKeyCount > 0);
    // Depends on the rows the grid itself holds for pasting, not on the text of the system
    // clipboard.
    mnuPaste->setEnabled(grid_.ClipboardCount > 0);
}

void frmHotKeys::mnuPrint_Click() { PrintHotKeysCommand(WaitPointer); }

void frmHotKeys::mnuHelp_Click() {
    CancelAdd();
    ports().Help().ShowTopic(kHelpTopic);
}

// The result can be null, so it has to be tested before use, as ShowHotKeys does.
frmHotKeys* HotKeysWindow() { return SingleInstance<frmHotKeys>().data(); }

frmHotKeys* ShowHotKeys(QWidget* owner) {
    // A minimised window is restored first, so that asking for it again brings it back into view.
    if (frmHotKeys* open = HotKeysWindow(); open && open->isMinimized()) open->showNormal();
    return ShowSingleInstance<frmHotKeys>(owner);
}

}  // namespace kv
