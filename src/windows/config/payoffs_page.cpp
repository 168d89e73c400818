/*
 * Draws and edits two payoff grids: 21 rows in view of a scrolling bet table, and 21 fixed rows
 * for the Field. One editor, txtPayoffs, lies over the chosen cell; gs() holds its column (1 to 3
 * bets, 4 to 6 Field) and its row in view, its Tag the row in the table. Clicks, arrow keys and
 * SelectCell meet in MouseDownAt, which commits the old cell before it moves and reloads the
 * editor. Changes go through a PayoffLine and are redrawn into images that paintEvent copies.
 * SetSizes must run first, as it computes the column edges and row height.
 */
#include "config/payoffs_page.h"

#include <QAction>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/configure_messages.h"
#include "rules/payoffs.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
constexpr int kYes = 6;
// Where a fault of the editor's key handling (a commit included) is recorded.
constexpr const char* kKeyPressWhere = "txtPayoffs_keypress";

QColor SignColour(Money amount) {
    return amount < Money() ? kRed : amount > Money() ? kBlue : Qt::black;
}

int Width(const QFontMetricsF& metrics, const char* text) {
    return static_cast<int>(std::nearbyint(metrics.horizontalAdvance(QString::fromLatin1(text))));
}

}  // namespace

// Measured in bold although DrawGrid writes the labels in the plain font, so the column has some
// room to spare.
int PayoffBetColumnWidth(double points) {
    return Width(QFontMetricsF(WindowFont(points, true)), " Don't Pass/Come (c.o.) ");
}

PayoffGridPicture::PayoffGridPicture(PayoffsPage& page, QWidget* parent)
    : QWidget(parent), page_(page) {
    setFocusPolicy(Qt::ClickFocus);
}

void PayoffGridPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

// The position is relative to the grid, so the grid's own place is added to get page coordinates.
// The extra 1 lets a click on the grid's first pixel pass the strict "left < x" test in
// MouseDownAt.
void PayoffGridPicture::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    page_.MouseDownAt(p.x() + x() + 1, p.y() + y() + 1);
}

void PayoffGridPicture::keyPressEvent(QKeyEvent* event) {
    if (!page_.EditorKeyDown(event->key())) QWidget::keyPressEvent(event);
}

PayoffsPage::PayoffsPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    setFocusPolicy(Qt::ClickFocus);
    lblBet = new QLabel(QStringLiteral("Bet"), this);
    lblBetPayoff = new QLabel(QStringLiteral("Payoff"), this);
    lblField = new QLabel(QStringLiteral("Field"), this);
    lblFieldPayoff = new QLabel(QStringLiteral("Payoff"), this);
    picBetPayoffs = new PayoffGridPicture(*this, this);
    picFieldPayoffs = new PayoffGridPicture(*this, this);
    vsbPayoffs = new QScrollBar(Qt::Vertical, picBetPayoffs);
    // The range is set before the signal is connected: it moves the bar from 0 to 1, and
    // ScrollChanged would then use an editor that does not exist yet.
    vsbPayoffs->setRange(1, kPayoffScrollMaximum);
    vsbPayoffs->setSingleStep(1);
    vsbPayoffs->setPageStep(20);
    connect(vsbPayoffs, &QScrollBar::valueChanged, this,
            [this](int value) { ScrollChanged(value); });
    txtPayoffs = new CellEditor(this);
    txtPayoffs->hide();
    txtPayoffs->onKeyDown = [this](int key) { return EditorKeyDown(key); };
    txtPayoffs->onKeyPress = [this](int code) { return EditorKeyPress(code); };
    // A click of the left button on the word flips it, as the space key does.
    txtPayoffs->onMouseDown = [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton && CellOf(gs().PayoffEditColumn) == kWordCell)
            EditorKeyPress(' ');
    };
    // A hidden editor stores nothing when the focus goes, so only a cell the user can see is
    // committed this way.
    txtPayoffs->onLostFocus = [this] {
        if (txtPayoffs->isVisible()) CommitEntry();
    };
    connect(txtPayoffs, &QLineEdit::textChanged, this, [this] { ColourEditor(); });
    // Needed before Fill as well: a resize runs SetSizes, which draws the bet grid from these
    // rows.
    PayoffGridRows = BuildPayoffGridRows();

    mnuOptionsPayoffs = new QMenu(QStringLiteral("&Options"), this);
    mnuRestoreDefaultPayoffs =
        mnuOptionsPayoffs->addAction(QStringLiteral("&Restore default payoffs"));
    connect(mnuRestoreDefaultPayoffs, &QAction::triggered, this,
            [this] { RestoreDefaultPayoffsClick(); });
    QMenu* presets = mnuOptionsPayoffs->addMenu(QStringLiteral("&Set Field payoffs to"));
    for (int i = 0; i < kFieldPresetCount; ++i) {
        mnuSetSuperField[static_cast<std::size_t>(i)] =
            presets->addAction(QString::fromLatin1(FieldPresetCaption(i)));
        // The index is captured by value, so each menu entry keeps its own preset after the loop
        // has ended.
        connect(mnuSetSuperField[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { FieldPresetClick(i); });
    }
}

// The editor is a child widget and is deleted by the QWidget base, after this class's own members
// are gone. Its handler, which captures the page, must therefore be removed here.
PayoffsPage::~PayoffsPage() {
    // The editor loses the focus while the window is taken down: nothing is stored then.
    txtPayoffs->onLostFocus = nullptr;
}

// Lays out the page from the font size and its own size. The order matters: row height and column
// edges first, then the grids' places, then new images of that size, which are blank and must be
// drawn, and last the editor over its cell.
void PayoffsPage::SetSizes() {
    fontPoints_ = host_.BaseFontPoints();
    // At least 4, so that MouseDownAt can divide by it and the editor, one pixel lower than a row,
    // keeps some height.
    RowHeight = std::max(4, host_.PayoffRowHeight());
    const int h = RowHeight;
    auto& c = PayoffColumnEdges;
    // The grids' design font is bold: their columns are measured so.
    const QFontMetricsF boldMetrics(WindowFont(host_.BaseFontPoints(), true));
    // The edges are the x positions of the vertical lines inside a grid. With a label column of
    // 170, amounts 60 wide and "for " 28 wide, they are 170, 230 and 258.
    c[1] = PayoffBetColumnWidth(host_.BaseFontPoints());
    c[2] = c[1] + Width(boldMetrics, " -99,999 ");
    c[3] = c[2] + Width(boldMetrics, "for ");
    const int barWidth = TwipsToPx(255);  // the scroll bar's design width
    // With edges up to 258, amounts 60 wide and a bar of 17, the bet grid is 258 + 60 + 17 + 1 =
    // 336 wide and the Field grid, which has no bar, 319.
    const int gridWidth = c[3] + Width(boldMetrics, " -99,999 ") + barWidth + 1;
    const int gridHeight = 21 * h + 1;
    const int fieldWidth = gridWidth - barWidth;
    // The spare width is shared between the left, the middle and the right. On a page 700 wide,
    // grids of 336 and 319 leave 45, so the gap is 15; the grids start at 15 and 366. A page that
    // is too narrow gets no gap instead of a negative one.
    const int gap = std::max(0, (width() - gridWidth - fieldWidth) / 3);
    // The grid stays at least a row and 3 pixels from the top edge, which is the room the headings
    // above it take.
    const int top = std::max(h + 3, (height() - gridHeight) / 2);
    picBetPayoffs->setGeometry(gap, top, gridWidth, gridHeight);
    picFieldPayoffs->setGeometry(2 * gap + gridWidth, top, fieldWidth, gridHeight);
    // The bar is a child of the bet grid, so its place is relative to that grid and not to the
    // page.
    vsbPayoffs->setGeometry(gridWidth - barWidth - 1, 1, barWidth, gridHeight - 2);
    for (int col = 1; col <= 6; ++col) {
        const int left = col <= 3 ? picBetPayoffs->x() : picFieldPayoffs->x();
        const int cell = CellOf(col);
        // The editor's left edge in page coordinates, just right of the cell's line. With the bet
        // grid at 15 and edges 170, 230 and 258, columns 1 to 3 start at 192, 250 and 280.
        PayoffColumnLeft[static_cast<std::size_t>(col)] = left + (cell == 1   ? c[1] + 7
                                                                  : cell == 2 ? c[2] + 5
                                                                              : c[3] + 7);
    }
    txtPayoffs->setFont(WindowFont(host_.BaseFontPoints(), true));
    txtPayoffs->resize(txtPayoffs->width(), h - 1);
    const QFont bold = WindowFont(host_.BaseFontPoints(), true);
    const int labelTop = top - h - 3;
    for (QLabel* label : {lblBet, lblBetPayoff, lblField, lblFieldPayoff}) {
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
    }
    // The headings over their columns: the bet names, then the payoff columns.
    lblBet->setGeometry(picBetPayoffs->x(), labelTop, c[1], h);
    lblBetPayoff->setGeometry(picBetPayoffs->x() + c[1], labelTop, gridWidth - c[1] - barWidth, h);
    lblField->setGeometry(picFieldPayoffs->x(), labelTop, c[1], h);
    lblFieldPayoff->setGeometry(picFieldPayoffs->x() + c[1], labelTop, fieldWidth - c[1], h);
    // A new image holds nothing of the old picture, so both grids are filled white here and drawn
    // again below.
    picBetPayoffs->image = QImage(gridWidth, gridHeight, QImage::Format_RGB32);
    picBetPayoffs->image.fill(Qt::white);
    picFieldPayoffs->image = QImage(fieldWidth, gridHeight, QImage::Format_RGB32);
    picFieldPayoffs->image.fill(Qt::white);
    DrawBetPayoffs();
    DrawFieldPayoffs();
    PlacePayoffEditor();
}

// The steps build on each other: the bar's value goes into the table row that TakeEditedCell puts
// in the Tag, and LoadPayoffEditor finds the payoff by that Tag.
void PayoffsPage::Fill() {
    GameState& g = gs();
    const SettingControlsScope quiet(host_);
    RunLoadSteps({
        [this] { PayoffGridRows = BuildPayoffGridRows(); },
        [this, &g] {
            // A stored scroll outside the bar's range is not handed on, because setValue would
            // clamp it to another place in the table; the bar stays where it is.
            if (g.PayoffsScroll >= 1 && g.PayoffsScroll <= kPayoffScrollMaximum)
                vsbPayoffs->setValue(g.PayoffsScroll);
        },
        [this] { TakeEditedCell(); },
        [this] {
            PlacePayoffEditor();
            LoadPayoffEditor();
        },
        // A cell scrolled out of view keeps its place and the editor stays hidden.
        [this, &g] {
            const bool inView = g.PayoffEditRow >= 1 && g.PayoffEditRow <= 21;
            txtPayoffs->setVisible(inView);
            if (inView) txtPayoffs->selectAll();
        },
    });
}

// Brings the stored column and row into range and derives the Tag from them. In the Field grid the
// Tag is the row itself. In the bet grid it is the table row: with the bar at 30 and row 5 in
// view, it is 30 + 5 - 1 = 34.
void PayoffsPage::TakeEditedCell() {
    GameState& g = gs();
    if (g.PayoffEditColumn < 1 || g.PayoffEditColumn > 6) g.PayoffEditColumn = 1;
    if (g.PayoffEditColumn >= 4) {
        if (g.PayoffEditRow < 1 || g.PayoffEditRow > 21) g.PayoffEditRow = 1;
        txtPayoffs->Tag = std::to_string(g.PayoffEditRow);
        return;
    }
    // The row counts from the first row in view, so it lies outside 1 to 21 while the
    // cell is scrolled away; beyond the farthest a scroll can take it, it starts again.
    const int max = kPayoffScrollMaximum;
    // The limits follow from row = table row - scroll + 1. The last table row, max + 20, seen from
    // scroll 1 gives max + 20; table row 1 seen from scroll max gives 2 - max.
    if (g.PayoffEditRow > max + 20 || g.PayoffEditRow < 2 - max) g.PayoffEditRow = 1;
    const int scroll = vsbPayoffs->value();
    const int row = scroll + g.PayoffEditRow - 1;
    // A stored scroll and row that do not belong together name no row of the table.
    if (row < 0 || row > kPayoffGridRowCount) Raise(ErrorNumber::SubscriptOutOfRange);
    // A heading has no payoff of its own: the editor takes the heading's first row.
    if (IsTitleRow(PayoffGridRows[static_cast<std::size_t>(row)])) ++g.PayoffEditRow;
    txtPayoffs->Tag = std::to_string(scroll + g.PayoffEditRow - 1);
}

// Draws 21 rows from firstRow into the grid's image and asks for a repaint. Bet rows are indexed
// without a check, so firstRow + 20 must still be a row of PayoffGridRows.
void PayoffsPage::DrawGrid(PayoffGridPicture& grid, int firstRow, bool fieldGrid) {
    QImage& image = grid.image;
    if (image.isNull()) return;
    QPainter p(&image);
    const int h = RowHeight;
    const auto& c = PayoffColumnEdges;
    // Taken from the Field grid for both pictures: the bet picture is wider by its scroll bar, and
    // its stake cells must not run on beneath it.
    const int valueRight = picFieldPayoffs->width() - 1;  // the stake cell's last pixel
    p.setPen(Qt::black);
    // Each line lies on the last pixel of its row. With a row height of 18 they are at 17, 35, 53
    // and so on.
    for (int k = 1; k <= 20; ++k) p.drawLine(0, k * h - 1, image.width() - 1, k * h - 1);
    for (int i = 1; i <= 3; ++i) p.drawLine(c[i], 0, c[i], image.height() - 1);
    const QFont plain = WindowFont(fontPoints_, false);
    const QFont bold = WindowFont(fontPoints_, true);
    const QFontMetricsF metrics(plain);
    // drawText places text by its baseline. The plain font's ascent serves the bold amounts too,
    // so label and amounts stand on one line.
    const int ascent = static_cast<int>(std::nearbyint(metrics.ascent()));
    // Both corners belong to the rectangle, so a row of height 18 from top 0 fills pixels 0 to 16
    // and leaves the line at 17. Filling also wipes the row's earlier text, which lets the same
    // image be drawn over again.
    auto fill = [&p, h](int left, int right, int top, const QColor& colour) {
        p.fillRect(QRect(QPoint(left, top), QPoint(right, top + h - 2)), colour);
    };
    auto text = [&p, ascent](int x, int top, const QString& s, const QColor& colour) {
        p.setPen(colour);
        p.drawText(x, top + ascent, s);
    };
    for (int i = 0; i <= 20; ++i) {
        const int top = i * h;
        const int r = firstRow + i;
        PayoffLine line;
        QString label;
        bool title = false;
        if (fieldGrid) {
            line = FieldGridLine(r);
            label = QString::fromStdString(FieldGridLabel(r));
        } else {
            const PayoffGridRow& row = PayoffGridRows[static_cast<std::size_t>(r)];
            title = IsTitleRow(row);
            line = BetGridLine(row);
            label = QString::fromStdString(row.Label);
        }
        fill(0, c[1] - 1, top, kBlue);
        p.setFont(plain);
        text(6, top, label, Qt::white);
        const QColor back = title ? kBlue : Qt::white;
        fill(c[1] + 1, c[2] - 1, top, back);
        fill(c[2] + 1, c[3] - 1, top, back);
        fill(c[3] + 1, valueRight, top, back);
        // A heading stays a blue bar without amounts; a row without a payoff line keeps its empty
        // white cells.
        if (title || !line) continue;
        p.setFont(bold);
        // A "for" amount from a file may be beyond what an amount can hold: its cell stays
        // empty, and the rest of the grid is drawn.
        try {
            const Money shown = line.Shown();
            text(c[1] + 6, top, QString::fromStdString(FormatNumberWithCommas(shown)),
                 SignColour(shown));
        } catch (const std::exception& e) {
            RecordError(e, fieldGrid ? "DrawFieldPayoffs" : "DrawBetPayoffs");
        }
        // Outside the try block on purpose: when the amount cannot be shown, the row still gets
        // its word and stake.
        text(c[2] + 4, top, line.IsTo() ? QStringLiteral("to") : QStringLiteral("for"),
             line.IsTo() ? QColor(Qt::black) : kMagenta);
        text(c[3] + 6, top, QString::fromStdString(FormatNumberWithCommas(line.Stake())),
             SignColour(line.Stake()));
    }
    // The painter has to let go of the image before the grid's paintEvent copies from it.
    p.end();
    grid.update();
}

void PayoffsPage::DrawBetPayoffs() { DrawGrid(*picBetPayoffs, vsbPayoffs->value(), false); }
void PayoffsPage::DrawFieldPayoffs() { DrawGrid(*picFieldPayoffs, 1, true); }

// The row in the table that the editor stands for, kept in the Tag as text. MouseDownAt takes 0 or
// less to mean that no cell has been taken yet.
int PayoffsPage::TagRow() const { return static_cast<int>(Val(txtPayoffs->Tag)); }

// The payoff is found by the Tag and not by the row in view, so scrolling does not change which
// payoff is being edited. A column outside 1 to 6, or a bet row outside the table, gives an empty
// line, which callers must test for.
PayoffLine PayoffsPage::EditedLine() const {
    const int column = gs().PayoffEditColumn;
    const int tag = TagRow();
    if (column >= 4 && column <= 6) return FieldGridLine(tag);
    if (column >= 1 && column <= 3 && tag >= 1 && tag <= kPayoffGridRowCount)
        return BetGridLine(PayoffGridRows[static_cast<std::size_t>(tag)]);
    return {};
}

void PayoffsPage::LoadPayoffEditor() {
    const int column = gs().PayoffEditColumn;
    if (column < 1 || column > 6) return;
    const PayoffLine line = EditedLine();
    if (line) {
        // unshown_ tells CommitEntry that an empty editor stands for an amount that could not be
        // written out, and not for one the user has deleted.
        unshown_ = false;
        try {
            txtPayoffs->setText(QString::fromStdString(PayoffCellText(line, CellOf(column))));
        } catch (const std::exception& e) {
            RecordError(e, "LoadPayoffEditor");
            txtPayoffs->clear();  // an amount that cannot be shown
            unshown_ = true;
        }
    }
    // Called directly as well, since textChanged stays silent when the new text equals the old
    // one.
    ColourEditor();
}

// Gives the editor the colours DrawGrid uses: magenta for the word "for", otherwise red below
// zero, blue above and black at zero, so a number changes colour as its sign is typed.
void PayoffsPage::ColourEditor() {
    const std::string text = txtPayoffs->text().toStdString();
    QColor colour = kMagenta;
    if (text != "for") {
        const double v = Val(text);
        colour = v < 0 ? kRed : v > 0 ? kBlue : QColor(Qt::black);
    }
    QPalette palette = txtPayoffs->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::Base, Qt::white);
    txtPayoffs->setPalette(palette);
}

// The bet grid's top serves both grids, which stand at the same height. A row outside 1 to 21 puts
// the editor beyond the grid, so callers hide it then.
void PayoffsPage::PlacePayoffEditor() {
    const GameState& g = gs();
    const int column = std::clamp(g.PayoffEditColumn, 1, 6);
    const auto& c = PayoffColumnEdges;
    // The payoff and stake columns are measured from the same text, so one width does for both.
    // With edges 170, 230 and 258 a number cell is 54 wide and a word cell 24.
    const int width = CellOf(column) == kWordCell ? c[3] - c[2] - 4 : c[2] - c[1] - 6;
    txtPayoffs->setGeometry(PayoffColumnLeft[static_cast<std::size_t>(column)],
                            picBetPayoffs->y() + (g.PayoffEditRow - 1) * RowHeight + 1,
                            std::max(8, width), RowHeight - 1);
}

// Moves the editor to the cell at a point in page coordinates. Points outside the cells change
// nothing, and neither does a point exactly on a column edge, because the comparisons are strict.
void PayoffsPage::MouseDownAt(double x, double y) {
    GameState& g = gs();
    const auto& c = PayoffColumnEdges;
    const double bl = picBetPayoffs->x(), fl = picFieldPayoffs->x(), fw = picFieldPayoffs->width();
    const double sl = vsbPayoffs->x();
    int column = 0;
    // The label column counts as part of the payoff cell, so a click on a bet's name edits its
    // payoff.
    if (bl < x && x < bl + c[2])
        column = 1;
    else if (bl + c[2] < x && x < bl + c[3])
        column = 2;
    else if (bl + c[3] < x && x < bl + sl)
        column = 3;
    else if (fl < x && x < fl + c[2])
        column = 4;
    else if (fl + c[2] < x && x < fl + c[3])
        column = 5;
    else if (fl + c[3] < x && x < fl + fw)
        column = 6;
    const double bt = picBetPayoffs->y();
    if (column == 0 || !(bt <= y && y < bt + picBetPayoffs->height())) return;
    // With a row height of 18, a y of 40 below the grid's top gives 40 / 18 = 2, the third row.
    // The grid is one pixel taller than its 21 rows, so p can reach 21, which the next test
    // refuses.
    const int p = static_cast<int>(std::nearbyint(y - bt)) / RowHeight;
    if (p < 0 || p > 20) return;
    // Must come before the column and Tag change: CommitEntry finds the payoff to store by them
    // and would otherwise write the old text into the new cell.
    if (TagRow() > 0) CommitEntry();
    int row = p + 1;
    if (column <= 3) {
        row = vsbPayoffs->value() + p;
        // A heading cannot be edited: the old cell remains chosen, and its editor, if in view,
        // gets the focus back.
        if (IsTitleRow(PayoffGridRows[static_cast<std::size_t>(row)])) {
            if (txtPayoffs->isVisible()) {
                txtPayoffs->setFocus(Qt::MouseFocusReason);
                txtPayoffs->selectAll();
            }
            return;
        }
    }
    // Row, column and Tag are set together before the editor is placed and loaded, as placing
    // reads the first two and loading reads the column and the Tag.
    g.PayoffEditRow = p + 1;
    g.PayoffEditColumn = column;
    txtPayoffs->Tag = std::to_string(row);
    PlacePayoffEditor();
    LoadPayoffEditor();
    txtPayoffs->show();
    txtPayoffs->setFocus(Qt::MouseFocusReason);
    txtPayoffs->selectAll();
}

// Keyboard moves act as a click just inside the cell, so they commit, skip headings and load the
// editor by the same rules as the mouse. Row 5 at height 18 is pressed at 4 * 18 + 1 = 73, and 73
// / 18 gives index 4 again.
void PayoffsPage::PressCell(int column, int visibleRow) {
    MouseDownAt(PayoffColumnLeft[static_cast<std::size_t>(column)] + 1,
                picBetPayoffs->y() + (visibleRow - 1) * RowHeight + 1);
}

// Returns true when the key has been used up; false lets the caller pass it on. Left and Right are
// used up at the outer columns too, though nothing moves there.
bool PayoffsPage::EditorKeyDown(int key) {
    GameState& g = gs();
    const int column = g.PayoffEditColumn;
    if (column < 1 || column > 6) return false;
    const int visible = g.PayoffEditRow;
    switch (key) {
        case Qt::Key_Left:
            // The row in view stays the same, also from the Field grid to the bet grid. If a
            // heading stands there, MouseDownAt leaves the cell where it was.
            if (column > 1) PressCell(column - 1, visible);
            return true;
        case Qt::Key_Right:
            if (column < 6) PressCell(column + 1, visible);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            return false;
    }
    // The Field grid does not scroll, so the arrow keys stop at rows 1 and 21 and the page keys
    // jump to them.
    if (column >= 4) {
        if (key == Qt::Key_Up && visible > 1) PressCell(column, visible - 1);
        if (key == Qt::Key_Down && visible < 21) PressCell(column, visible + 1);
        if (key == Qt::Key_PageUp) PressCell(column, 1);
        if (key == Qt::Key_PageDown) PressCell(column, 21);
        return true;
    }
    // Answers false for a row outside the table, so the steps below may ask about one before the
    // result is clamped.
    auto title = [this](int t) {
        return t >= 1 && t <= kPayoffGridRowCount &&
               IsTitleRow(PayoffGridRows[static_cast<std::size_t>(t)]);
    };
    const int scroll = vsbPayoffs->value();
    const int current = scroll + visible - 1;
    const int max = kPayoffScrollMaximum;
    int t = current;
    if (key == Qt::Key_Up) {
        t = current - 1;
        if (title(t)) --t;
    } else if (key == Qt::Key_Down) {
        t = current + 1;
        if (t <= max + 20 && title(t)) ++t;
    } else if (key == Qt::Key_PageUp) {
        // With the bar at 30 and the cell at table row 34, Page Up goes to 14 and Page Down to 54,
        // if the table reaches that far. Landing on a heading moves one row further, down after
        // Page Up and up after Page Down.
        t = scroll - 20 < 1 ? 1 : current - 20;
        if (title(t)) ++t;
    } else {
        t = scroll + 20 > max ? max + 20 : current + 20;
        if (title(t)) --t;
    }
    t = std::clamp(t, 1, max + 20);
    // Scrolls just far enough to show the row: for 54 the bar goes to 34 and the row comes last in
    // view, for 14 it goes to 14 and the row comes first.
    if (t > vsbPayoffs->value() + 20)
        vsbPayoffs->setValue(t - 20);
    else if (t < vsbPayoffs->value())
        vsbPayoffs->setValue(t);
    // The bar is read again because it may just have moved. The Tag still names the old table row,
    // so the commit inside MouseDownAt stores to the right payoff even after the scroll.
    PressCell(column, t - vsbPayoffs->value() + 1);
    return true;
}

bool PayoffsPage::EditorKeyPress(int key) {
    // A fault in a key's handling ends it; what was stored before it stays.
    try {
        return KeyPress(key);
    } catch (const std::exception& e) {
        RecordError(e, kKeyPressWhere);
        return true;
    }
}

// Returns true to stop the key and false to let the editor insert it. Enter stores the entry, and
// without a payoff line keys are dropped.
bool PayoffsPage::KeyPress(int key) {
    const int column = gs().PayoffEditColumn;
    if (key == 13) {
        CommitEntry();
        return true;
    }
    const PayoffLine line = EditedLine();
    if (!line) return true;
    const int cell = CellOf(column);
    if (cell == kWordCell) {
        // A word cell changes its payoff at once, key by key; that is why CommitEntry has nothing
        // to do for it.
        if (PayoffWordKey(line, key)) {
            txtPayoffs->setText(line.IsTo() ? QStringLiteral("to") : QStringLiteral("for"));
            txtPayoffs->selectAll();
            if (column <= 3)
                DrawBetPayoffs();
            else
                DrawFieldPayoffs();
        }
        return true;
    }
    // The index needs no check here: for a bet column, EditedLine gave a line only because the Tag
    // lies within the table.
    const int bet = column <= 3 ? PayoffGridRows[static_cast<std::size_t>(TagRow())].Bet : 49;
    const PayoffKeyRule rule = PayoffNumberRule(cell, column >= 4, bet);
    AmountBox box;
    box.text = txtPayoffs->text().toStdString();
    // QLineEdit gives -1 as the selection start when nothing is selected, so the cursor position
    // is used instead.
    box.selectionStart =
        txtPayoffs->hasSelectedText() ? txtPayoffs->selectionStart() : txtPayoffs->cursorPosition();
    box.selectionLength = static_cast<int>(txtPayoffs->selectedText().size());
    box.maxLength = kPayoffTypingLimit;
    // A value longer than the limit that came from a file may be typed over whole.
    if (static_cast<int>(box.text.size()) > kPayoffTypingLimit &&
        box.selectionLength == static_cast<int>(box.text.size()))
        box.maxLength = 0;
    return NumericKeyPress(box, key, rule.decimals, rule.allowNegative) == 0;
}

// Stores the typed number in the payoff the Tag names and redraws its grid. Text that
// CommitPayoffCell refuses is replaced by the stored amount. Faults are recorded here, because the
// callers include mouse and focus handlers that do not catch them.
void PayoffsPage::CommitEntry() {
    try {
        const int column = gs().PayoffEditColumn;
        const PayoffLine line = EditedLine();
        const int cell = CellOf(column);
        if (!line || cell == kWordCell) return;
        // Nothing typed over an amount that could not be shown: it stays as it is.
        if (unshown_ && txtPayoffs->text().isEmpty()) return;
        // The same text as shown is stored again too: its partner line takes it.
        if (!CommitPayoffCell(line, cell, txtPayoffs->text().toStdString())) {
            txtPayoffs->setText(QString::fromStdString(PayoffCellText(line, cell)));
            return;
        }
        if (column <= 3)
            DrawBetPayoffs();
        else
            DrawFieldPayoffs();
    } catch (const std::exception& e) {
        RecordError(e, kKeyPressWhere);
    }
}

// The row counts within the grid for the Field, but within the whole table for bets. A bet at row
// 34 with scroll 30 becomes row 34 - 30 + 1 = 5 in view; a row that is not in view ends at the
// nearest edge.
void PayoffsPage::SelectCell(bool fieldGrid, int scroll, int row) {
    if (fieldGrid) {
        PressCell(4, std::clamp(row, 1, 21));
        return;
    }
    vsbPayoffs->setValue(std::clamp(scroll, 1, kPayoffScrollMaximum));
    PressCell(1, std::clamp(row - vsbPayoffs->value() + 1, 1, 21));
}

void PayoffsPage::ScrollChanged(int value) {
    GameState& g = gs();
    // The rows the bar moved by: a stored scroll outside the bar's range leaves the bar at
    // 1 and the setting as it was, so the setting cannot tell.
    const int moved = shownScroll_ - value;
    // Recorded before the early return, so that the next move by the user is counted from where
    // the bar really stands.
    shownScroll_ = value;
    if (host_.SettingControls()) return;
    if (g.PayoffEditColumn >= 1 && g.PayoffEditColumn <= 3) {
        txtPayoffs->hide();
        g.PayoffEditRow += moved;
        PlacePayoffEditor();
        // Outside 1 to 21 the editor stays hidden while the row goes on counting, and so the cell
        // reappears in its place when the user scrolls back.
        if (g.PayoffEditRow >= 1 && g.PayoffEditRow <= 21) {
            txtPayoffs->show();
            txtPayoffs->setFocus(Qt::OtherFocusReason);
        }
    }
    g.PayoffsScroll = value;
    DrawBetPayoffs();
}

void PayoffsPage::RestoreDefaultPayoffsClick() {
    GameState& g = gs();
    const std::string text = GetConfigureMessage(38);
    ShowMessage(text, g.MsgTitle, 138,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    // Whatever the answer, only Yes goes on; the message has No as its default button.
    if (g.MsgResult != kYes) return;
    RestoreDefaultPayoffs();
    // Reloading replaces the old text, which would otherwise be stored over the restored payoff at
    // the next commit.
    LoadPayoffEditor();
    DrawBetPayoffs();
    DrawFieldPayoffs();
    txtPayoffs->selectAll();
    CallHook(hooks().DrawTable);
}

void PayoffsPage::FieldPresetClick(int preset) {
    ApplyFieldPreset(preset);
    // The edited cell may be one the preset has changed, so the editor takes its new value before
    // a commit can write the old one back.
    LoadPayoffEditor();
    DrawBetPayoffs();
    DrawFieldPayoffs();
}

void PayoffsPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The frames are painted on the page itself, around the two grids, because the grids' images
    // cover only their own area.
    for (const QWidget* grid :
         {static_cast<QWidget*>(picBetPayoffs), static_cast<QWidget*>(picFieldPayoffs)})
        DrawBevelBox(painter, false, 2, grid->x(), grid->width(), grid->y(), grid->height());
}

void PayoffsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetSizes();
}

// Reached when the page and not the editor has the focus, so the arrow keys move the cell after a
// click beside the grids too.
void PayoffsPage::keyPressEvent(QKeyEvent* event) {
    if (!EditorKeyDown(event->key())) QWidget::keyPressEvent(event);
}

}  // namespace kv
