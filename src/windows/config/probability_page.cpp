/*
 * Shows the dice probability table as a picture painted into a persistent image, with one line
 * editor standing over the chosen cell. The table, its chosen cell and its lock flags live in
 * gs().ProbMatrix, and the controls only show and change that state. A press or an arrow key goes
 * through SelectProbabilityCell, which commits a changed entry before it moves the editor.
 * CommitEntry stores the entry, then refreshes the dice caption and redraws all the cells, which
 * also reloads the editor. SetSizes has to run before anything can be drawn, since it creates the
 * image and works out the cell geometry.
 */
#include "config/probability_page.h"

#include <QAction>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/configure_messages.h"
#include "config/configure_print.h"
#include "config/page_metrics.h"
#include "config/probability_table.h"
#include "config/table_printouts.h"
#include "ports/lang_text.h"
#include "rules/advantage_table.h"
#include "runtime/number_format.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "table/save_prompts.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
// The message result on which New and Open stop before they touch the table.
constexpr int kCancel = 2;

// A cell's view gives its colours as palette indexes; this turns one into the colour to paint
// with.
QColor Palette16(int index) { return GameColour(StandardPaletteColour(index)); }

// Both the sign colouring and the commit read the entry through this, so the colour on screen
// matches the sign of the value that is stored.
double NumberOf(const QString& text) { return ProbabilityEntryValue(text.toStdString()); }

}  // namespace

// Creates and connects the controls once, mostly without positions, which SetSizes and
// LayOutAxisPanels supply later.
ProbabilityPage::ProbabilityPage(QWidget* parent, ConfigureHost& host)
    : QWidget(parent), host_(host) {
    // A press on the page takes the focus from the editor, so a changed entry can be committed by
    // the focus handler before the press itself is handled.
    setFocusPolicy(Qt::ClickFocus);
    lblPrbFileName = new QLabel(QStringLiteral("untitled"), this);
    lblPrbFileName->setAlignment(Qt::AlignCenter);
    txtPercent = new CellEditor(this);
    txtPercent->hide();
    txtPercent->onKeyDown = [this](int key) { return EditorKeyDown(key); };
    txtPercent->onKeyPress = [this](int code) { return EditorKeyPress(code); };
    // The editor covers the chosen cell, so a right press there never reaches the page. It is
    // passed on as the L key, which toggles the lock just as a right press on the grid does.
    txtPercent->onMouseDown = [this](Qt::MouseButton button) {
        if (button == Qt::RightButton) EditorKeyDown(Qt::Key_L);
    };
    // Tag holds the text as it was loaded. Only a text that differs is committed, so merely
    // visiting a cell stores nothing.
    txtPercent->onLostFocus = [this] {
        if (txtPercent->text().toStdString() != txtPercent->Tag) CommitEntry();
    };
    // This also runs when the program sets the text, so LoadProbabilityEditor has to apply the
    // cell's own colours after its setText call, not before.
    connect(txtPercent, &QLineEdit::textChanged, this, [this] {
        const double v = NumberOf(txtPercent->text());
        QPalette palette = txtPercent->palette();
        palette.setColor(QPalette::Text, v < 0   ? GameColour(gs().NegativeColor)
                                         : v > 0 ? kBlue
                                                 : QColor(Qt::black));
        txtPercent->setPalette(palette);
    });
    const char* const modes[4] = {"Show as percentage", "Show as +/- from true %",
                                  "Show as # rolls out of:", "Show as +/- from true rolls out of:"};
    for (int i = 0; i < 4; ++i) {
        optProbability[static_cast<std::size_t>(i)] =
            new QRadioButton(QString::fromLatin1(modes[i]), this);
        connect(optProbability[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { DisplayModeClick(i); });
    }
    txtRollsOutOf = new AmountEdit(this, 4, false, 7);
    txtRollsOutOf->setText(QStringLiteral("36"));
    txtRollsOutOf->OnChange([this] { txtRollsOutOf->ColorBySign(); });
    // Qt sends editingFinished on Enter and when the box loses the focus, so either one applies
    // the new roll count.
    connect(txtRollsOutOf, &QLineEdit::editingFinished, this, [this] { RollsOutOfEnter(); });
    cmdUnLock = new QPushButton(QStringLiteral("Unlock All Cells"), this);
    connect(cmdUnLock, &QPushButton::clicked, this, [this] { UnlockAllClick(); });
    cmdProbabilityActive = new QPushButton(QStringLiteral("Inactive"), this);
    connect(cmdProbabilityActive, &QPushButton::clicked, this, [this] { ActiveClick(); });
    lblPercentageDice = new QLabel(QStringLiteral("Percentage Dice"), this);
    QFont italic = lblPercentageDice->font();
    italic.setBold(true);
    italic.setItalic(true);
    lblPercentageDice->setFont(italic);
    QPalette blue = lblPercentageDice->palette();
    blue.setColor(QPalette::WindowText, kBlue);
    lblPercentageDice->setPalette(blue);

    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuNew = mnuFile->addAction(QStringLiteral("&New"), this, [this] { NewClick(); });
    mnuOpen = mnuFile->addAction(QStringLiteral("&Open ..."), this, [this] { OpenClick(); });
    mnuSave = mnuFile->addAction(QStringLiteral("&Save"), this, [this] { SaveClick(); });
    mnuSaveAs = mnuFile->addAction(QStringLiteral("Save &As ..."), this, [this] { SaveAsClick(); });
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print"), this, [this] { PrintClick(); });
    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuAxes = mnuOptions->addAction(QStringLiteral("Compute percentage dice about an a&xis"));
    mnuAxes->setCheckable(true);
    connect(mnuAxes, &QAction::triggered, this, [this] { AxesClick(); });

    picAxisDie1 = AxisPanel(QStringLiteral("Die 1"), txtDie1SE, optDie1Axis);
    picAxisDie2 = AxisPanel(QStringLiteral("Die 2"), txtDie2SE, optDie2Axis);
    picAxis = new QWidget(this);
    picAxis->setAutoFillBackground(true);
    QPalette cyan = picAxis->palette();
    cyan.setColor(QPalette::Window, kCyan);
    picAxis->setPalette(cyan);
    cmdAxisCancel = new QPushButton(QStringLiteral("Cancel"), picAxis);
    cmdAxisOK = new QPushButton(QStringLiteral("Accept"), picAxis);
    // Cancel sits on the open panel, so the toggle can only close it here. Nothing is applied, and
    // the entries stay in the boxes for the next opening.
    connect(cmdAxisCancel, &QPushButton::clicked, this, [this] { AxesClick(); });
    connect(cmdAxisOK, &QPushButton::clicked, this, [this] { AxisAcceptClick(); });
    picAxis->hide();
}

// Builds one die's panel, hidden, and hands its box and three options back through the reference
// parameters. The positions given here are provisional. The options exclude one another only
// within their own panel, because Qt groups radio buttons by parent, so each die keeps its own
// axis.
QWidget* ProbabilityPage::AxisPanel(const QString& die, AmountEdit*& box,
                                    std::array<QRadioButton*, 3>& axes) {
    auto* panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    QPalette cyan = panel->palette();
    cyan.setColor(QPalette::Window, kCyan);
    panel->setPalette(cyan);
    // The last character of the die's name picks the control names. SetSizes and LayOutAxisPanels
    // find the labels again by these names, so both places must change together.
    const bool first = die.endsWith(QLatin1Char('1'));
    auto* title = new QLabel(die, panel);
    NameControl(title, first ? "lblDie1" : "lblDie2");
    title->setAlignment(Qt::AlignCenter);
    auto* se = new QLabel(QStringLiteral("Shooter's effectiveness:"), panel);
    NameControl(se, first ? "lblSE1" : "lblSE2");
    se->move(8, 24);
    box = new AmountEdit(panel, 2, false, 6);
    box->setText(QStringLiteral("0"));
    box->setGeometry(8, 44, 60, 20);
    AmountEdit* edit = box;
    box->OnChange([edit] { edit->ColorBySign(); });
    auto* percent = new QLabel(QStringLiteral("%"), panel);
    NameControl(percent, first ? "Label42" : "Label45");
    percent->move(72, 46);
    const char* const names[3] = {"About the 1-6 axis", "About the 2-5 axis", "About the 3-4 axis"};
    for (std::size_t i = 0; i < 3; ++i) {
        axes[i] = new QRadioButton(QString::fromLatin1(names[i]), panel);
        axes[i]->move(8, 70 + 22 * static_cast<int>(i));
    }
    // One axis is chosen from the start, so Accept finds a checked option even if the user never
    // picks one.
    axes[0]->setChecked(true);
    panel->resize(190, 140);
    panel->hide();
    return panel;
}

// The Unlock button marks the grid's left edge, so it must be placed before anything is drawn or
// hit-tested.
int ProbabilityPage::GridLeft() const { return cmdUnLock->x(); }

// Rows 1 to 11 hang from the grid's top, rows 12 and 13 from a separate origin below the Unlock
// button, and both step by the cell height plus 2. With a height of 20, row 3 starts 44 pixels
// below ProbGridTop and row 13 starts 22 below ProbDieRowsTop.
int ProbabilityPage::RowTop(int row) const {
    if (row <= 11) return ProbGridTop + (ProbCellHeight + 2) * (row - 1);
    return ProbDieRowsTop + (ProbCellHeight + 2) * (row - 12);
}

ProbabilityPage::~ProbabilityPage() {
    // The editor loses the focus while the window is taken down: nothing is stored then.
    txtPercent->onLostFocus = nullptr;
}

// The steps build on one another: the cell size places the Unlock button, the button places the
// display options and the die rows, and these bound the axis panels. The image is made and drawn
// last, when the whole geometry is known.
void ProbabilityPage::SetSizes(const PageMetrics& m) {
    fontPoints_ = host_.BaseFontPoints();
    const double points = m.fontPoints;
    // The page draws its grid in bold three points above the base size; its controls are
    // in the window's font at the base size.
    const QFont big = WindowFont(points + 3, true);
    const QFont font = WindowFont(points, true);
    // Child widgets inherit the page's font, which is why the controls below are each given the
    // smaller one explicitly.
    setFont(big);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrbFileName, txtPercent, txtRollsOutOf,
                                                      cmdProbabilityActive, cmdUnLock, cmdAxisOK,
                                                      cmdAxisCancel, txtDie1SE, txtDie2SE})
        w->setFont(font);
    QFont italic = font;
    italic.setItalic(true);
    lblPercentageDice->setFont(italic);
    for (QRadioButton* option : optProbability) option->setFont(font);
    for (const auto* options : {&optDie1Axis, &optDie2Axis})
        for (QRadioButton* option : *options) option->setFont(font);
    // No members point to these labels, so they are found by the names AxisPanel gave them.
    for (const char* name : {"lblSE1", "lblSE2", "Label42", "Label45"})
        if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setFont(font);
    auto tw = [&font](const QString& text) { return RoundedTextWidth(font, text); };
    const double th = TextHeight(font, QStringLiteral(" "));
    const int left = TwipsToPx(132);  // the file name's margin and the grid's left edge

    // The grid.
    ProbGridTop = static_cast<int>(1.5 * m.tabHeight);
    ProbLabelWidth = RoundedTextWidth(big, QStringLiteral(" 12 "));
    // Seven columns share the width left after both margins and six gaps of 2 pixels. A page 740
    // wide with margins of 9 gives (740 - 18 - 12) / 7, which is 101 pixels a column.
    ProbCellWidth = (width() - 2 * left - 12) / 7;
    ProbCellHeight = static_cast<int>(std::nearbyint(TextHeight(big, QStringLiteral(" "))));
    const int buttonHeight = static_cast<int>(std::nearbyint(th + 10));
    // Six widths and six gaps from the margin put the button at the left edge of the seventh
    // column.
    cmdProbabilityActive->setGeometry(left + 6 * ProbCellWidth + 12, ProbGridTop, ProbCellWidth + 1,
                                      buttonHeight);
    txtPercent->resize(ProbCellWidth - ProbLabelWidth - 4, ProbCellHeight - 3);
    // Eleven rows with their gaps end 11 heights and 20 pixels below the grid's top, so the button
    // stands one cell height under the last of them. With a height of 20, row 11 ends at 240 and
    // the button starts at 260.
    cmdUnLock->setGeometry(left, ProbGridTop + 12 * ProbCellHeight + 20,
                           tw(cmdUnLock->text() + QStringLiteral("XX")), buttonHeight);
    const int boxWidth = ProbCellWidth - ProbLabelWidth + 1;
    // The box is as wide as a cell's value part plus a pixel and ends at the right edge of the
    // last column. Its top is still the old one here, because it depends on option 2, which is
    // placed further down.
    txtRollsOutOf->setGeometry(left + 7 * ProbCellWidth - boxWidth + 13, txtRollsOutOf->y(),
                               boxWidth, m.rowHeight);

    // The display options stand at the right, option 2 running up to the box, the last
    // one ending just under the Unlock button's bottom.
    for (QRadioButton* option : optProbability)
        option->resize(tw(option->text() + QStringLiteral("XXX")), ProbCellHeight);
    // Option 2 ends half a letter into the box: its measuring letters leave room for the
    // circle, and the caption stops short of the box.
    const int optionLeft = static_cast<int>(txtRollsOutOf->x() - optProbability[2]->width() +
                                            tw(QStringLiteral("X")) / 2.0);
    int optionTop = cmdUnLock->y() + cmdUnLock->height() - ProbCellHeight + 6;
    // Runs from the last option up to the first, because the block is anchored at its bottom edge.
    for (int i = 3; i >= 0; --i) {
        QRadioButton* option = optProbability[static_cast<std::size_t>(i)];
        // The measuring letters may reach past the page's edge: the page cuts them off.
        option->setGeometry(optionLeft, optionTop, std::min(option->width(), width() - optionLeft),
                            ProbCellHeight);
        optionTop -= ProbCellHeight;
    }
    // Option 2 has its final place now, so the box can be centred on that line.
    txtRollsOutOf->move(txtRollsOutOf->x(),
                        optProbability[2]->y() + (ProbCellHeight - m.rowHeight) / 2);
    lblPercentageDice->adjustSize();
    lblPercentageDice->move(
        static_cast<int>(
            (optionLeft - cmdUnLock->x() + cmdUnLock->width() - lblPercentageDice->width() + 30) /
            2.0),
        static_cast<int>(cmdUnLock->y() +
                         (cmdUnLock->height() - lblPercentageDice->height()) / 2.0));
    ProbDieRowsTop = cmdUnLock->y() + cmdUnLock->height() + ProbCellHeight;
    // The file name over the grid, across the page.
    lblPrbFileName->setGeometry(left, std::max(0, (ProbGridTop - m.rowHeight) / 2),
                                width() - 2 * left, m.rowHeight);
    // The label's width may have changed, so the present caption is passed through again to find
    // the font size that fits.
    SetFileNameCaption(lblPrbFileName->text().toStdString());

    LayOutAxisPanels(m);

    // Kept to at least one pixel each way, because a QImage without area is null and the drawing
    // methods skip a null image.
    image = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    // Remembered so that changeEvent can tell a new window colour from other palette changes.
    imageBack_ = palette().color(QPalette::Window);
    image.fill(imageBack_);
    DrawProbabilityHeadings();
    DrawProbabilityCells();
    GameState& g = gs();
    // Pressing the stored cell again moves the editor to its place in the new layout.
    // DrawProbabilityCells has just reloaded the editor, so this press finds no changed entry to
    // commit.
    const int c = ProbEditColumn(g.ProbMatrix), r = ProbEditRow(g.ProbMatrix);
    if (ProbCellExists(c, r)) PressCell(c, r);
}

// Sets three panels side by side over the grid, with die 1 at the left, the buttons in the middle
// and die 2 at the right. It needs the grid's top, the die rows' top and the Unlock button's place
// from SetSizes, as the panels reach down to that button's bottom.
void ProbabilityPage::LayOutAxisPanels(const PageMetrics& m) {
    const QFont font = WindowFont(m.fontPoints, true);
    auto tw = [&font](const QString& text) { return RoundedTextWidth(font, text); };
    const int height = ProbDieRowsTop - ProbGridTop - ProbCellHeight;
    const int buttonWidth = tw(cmdAxisOK->text() + QStringLiteral("XX"));
    cmdAxisOK->setGeometry(TwipsToPx(120), TwipsToPx(2100), buttonWidth, m.tabHeight);
    cmdAxisCancel->setGeometry(TwipsToPx(120), TwipsToPx(1560), buttonWidth, m.tabHeight);
    const int axisWidth = 2 * cmdAxisOK->x() + buttonWidth;
    picAxis->setGeometry((width() - axisWidth) / 2, ProbGridTop, axisWidth, height);
    const int die1Left = TwipsToPx(132);
    // The extra pixel here, and the one taken off die 2's left edge, let neighbouring panels
    // overlap so that no gap shows between them.
    picAxisDie1->setGeometry(die1Left, ProbGridTop, picAxis->x() - die1Left + 1, height);
    const int die2Left = picAxis->x() + picAxis->width() - 1;
    // Ends die 2's panel at the same right edge as the rolls box.
    picAxisDie2->setGeometry(die2Left, ProbGridTop, 7 * ProbCellWidth - die2Left + die1Left + 13,
                             height);
    const int seTop = TwipsToPx(1128);
    // The effectiveness boxes keep their design width where the largest entry, "100.00",
    // fits it, and grow where the font is too large for that.
    const int seBoxWidth = std::max(TwipsToPx(735), tw(QStringLiteral("100.00")) + 8);
    int seLeft = 0;  // die 2's line starts where die 1's does
    for (QWidget* panel : {picAxisDie1, picAxisDie2}) {
        const bool first = panel == picAxisDie1;
        auto* title = panel->findChild<QLabel*>(QLatin1String(first ? "lblDie1" : "lblDie2"));
        title->setFont(WindowFont(m.fontPoints + 3, true));
        title->setGeometry(0, TwipsToPx(120), panel->width(), TwipsToPx(372));
        // The effectiveness line, centred: caption, box and the percent sign.
        auto* se = panel->findChild<QLabel*>(QLatin1String(first ? "lblSE1" : "lblSE2"));
        auto* percent = panel->findChild<QLabel*>(QLatin1String(first ? "Label42" : "Label45"));
        AmountEdit* box = first ? txtDie1SE : txtDie2SE;
        se->adjustSize();
        percent->resize(TwipsToPx(255), percent->sizeHint().height());
        // Worked out on the first pass only, so die 1 must come first in the loop. The 15 is the
        // 10 pixels between caption and box plus the 5 between box and percent sign.
        if (first)
            seLeft = (panel->width() - (seBoxWidth + se->width() + percent->width() + 15)) / 2;
        se->move(seLeft, seTop);
        box->setGeometry(se->x() + se->width() + 10, TwipsToPx(1080), seBoxWidth, m.rowHeight);
        percent->move(box->x() + box->width() + 5, TwipsToPx(1125));
        const std::array<QRadioButton*, 3>& axes = first ? optDie1Axis : optDie2Axis;
        // A text's height, up to the whole pixel so that no descender is cut.
        const int optionHeight = static_cast<int>(std::ceil(TextHeight(font, QStringLiteral(" "))));
        const int optionWidth = tw(axes[0]->text() + QStringLiteral("XXX"));
        // The first caption alone centres the group, and the three options share that left edge so
        // that their circles line up.
        const int optionLeft = (panel->width() - optionWidth) / 2;
        int top = seTop + 2 * m.tabHeight;
        for (QRadioButton* option : axes) {
            option->setGeometry(optionLeft, top, tw(option->text() + QStringLiteral("XXX")),
                                optionHeight);
            top += static_cast<int>(1.5 * m.tabHeight);
        }
    }
}

// Copies the stored settings into the controls. It draws no cells; that is left to SetSizes and to
// later changes.
void ProbabilityPage::Fill() {
    GameState& g = gs();
    // While this is set, DisplayModeClick returns at once, so checking an option here cannot
    // rewrite the stored mode or start a redraw.
    loading = true;
    RunLoadSteps({
        [this] { ShowDiceMode(); },
        [this, &g] {
            txtRollsOutOf->setText(QString::fromStdString(NumberText(g.ProbRollsOutOf)));
        },
        [this, &g] {
            // ActiveClick flips the flag before it dresses the button, so the flag is flipped once
            // beforehand and ends with its meaning unchanged. A stored -1 becomes 0 here and -1
            // again in the call; another nonzero value also comes out as -1.
            g.ProbMatrixActive = g.ProbMatrixActive != 0 ? 0 : -1;
            ActiveClick();
        },
        // Unchecked: a mode outside the four leaves the options and the setting.
        [this, &g] { TurnOnOption(optProbability, g.ProbDisplayMode); },
        [this, &g] {
            // Without a file name the label keeps the caption it already has.
            if (!g.ProbFileName.empty()) SetFileNameCaption(g.ProbFileName);
        },
    });
    loading = false;
}

// Has to follow whatever may change the table's dice mode: a commit, New, Open and the accepted
// axes. PrintClick takes its caption from this label, so a stale text would be printed too.
void ProbabilityPage::ShowDiceMode() {
    lblPercentageDice->setText(
        QString::fromStdString(GetConfigureMessage(DiceMode(gs().ProbMatrix) != 0 ? 2 : 1)));
    lblPercentageDice->adjustSize();  // sized by its caption, from its left edge
}

// Shows the file name without its folder, or the whole text when no name can be taken from it. The
// label must already have its width, as the font size is chosen against it.
void ProbabilityPage::SetFileNameCaption(const std::string& path) {
    std::string p = path;
    std::string name = FileNameFromPath(p);
    if (name.empty()) name = path;
    lblPrbFileName->setText(QString::fromStdString(name));
    // The largest size from the base font down to 6 at which the name fits.
    for (int size = static_cast<int>(host_.BaseFontPoints()); size >= 6; --size) {
        // A base size of 11 tries 11, 10 and so on down to 6. If even 6 is too wide, the label
        // stays at 6 and the text is cut off.
        const QFont font = WindowFont(size, true);
        lblPrbFileName->setFont(font);
        if (QFontMetricsF(font).horizontalAdvance(lblPrbFileName->text()) <=
            lblPrbFileName->width())
            break;
    }
}

// Draws what stays the same while values change: the frames, the totals, the dice combinations and
// the die faces. DrawProbabilityCell later fills only the value areas inside these frames.
void ProbabilityPage::DrawProbabilityHeadings() {
    if (image.isNull()) return;
    QPainter p(&image);
    const double points = fontPoints_;
    const int h = ProbCellHeight, w = ProbCellWidth, m = ProbLabelWidth;
    auto label = [&p](const QRect& r, const QColor& fill, const QColor& ink, const QString& text,
                      const QFont& f, int dy) {
        p.fillRect(r, fill);
        p.setPen(Qt::black);
        // QPainter draws an outline one pixel wider and higher than its rectangle, so a pixel is
        // taken off to keep the frame inside the filled area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(f);
        p.setPen(ink);
        p.drawText(r.adjusted(0, dy, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    const QFont big = WindowFont(points + 3, true), small = WindowFont(points, true);
    for (int row = 1; row <= 13; ++row) {
        const int top = RowTop(row);
        if (row <= 11) {
            // Row 1 stands for a total of 2 and row 11 for 12. The total takes only the narrow
            // label strip, leaving the rest of the first column for a value, while the die rows
            // fill that whole cell with their caption.
            label(QRect(CellLeft(1), top, m, h), kBlue, Qt::white, QString::number(row + 1), big,
                  1);
            p.setPen(Qt::black);
            p.drawRect(CellLeft(1), top, w - 1, h - 1);
        } else {
            const QString die =
                QString::fromStdString(LangText(static_cast<LanguageId>(gs().Language), 97, {})) +
                (row == 12 ? QStringLiteral(" 1") : QStringLiteral(" 2"));
            label(QRect(CellLeft(1), top, w, h), kBlue, Qt::white, die, big, 0);
        }
        for (int c = 2; c <= 7; ++c) {
            if (!ProbCellExists(c, row)) continue;
            // The combination rows show both dice with a point between them. The die rows show a
            // single face, so column 2 is face 1 and column 7 is face 6.
            const QString text = row <= 11 ? QString::number(CombinationDie1(c, row)) +
                                                 QStringLiteral(".") +
                                                 QString::number(CombinationDie2(c, row))
                                           : QString::number(c - 1);
            label(QRect(CellLeft(c), top, m, h), kCyan, Qt::black, text, small, 3);
            p.setPen(Qt::black);
            p.drawRect(CellLeft(c), top, w - 1, h - 1);
        }
    }
    p.end();
    update();
}

// Repaints one value area in the image and leaves the editor alone, so ToggleLock can recolour a
// cell without losing a text that is being typed.
void ProbabilityPage::DrawProbabilityCell(int column, int row) {
    if (image.isNull() || !ProbCellExists(column, row)) return;
    const GameState& g = gs();
    const ProbCellView view =
        ProbabilityCellText(g.ProbMatrix, column, row, g.ProbDisplayMode, g.ProbRollsOutOf);
    QPainter p(&image);
    const int left = CellLeft(column) + ProbLabelWidth + 1, top = RowTop(row) + 1;
    // Stays inside the cell's frame. With a cell 100 wide and a label strip of 30, the fill covers
    // pixels 31 to 98 and spares the frame's right edge at 99.
    const QRect box(left, top, ProbCellWidth - ProbLabelWidth - 2, ProbCellHeight - 2);
    p.fillRect(box, Palette16(view.backColor));
    const QFont font = WindowFont(fontPoints_, true);
    p.setFont(font);
    QString text = QString::fromStdString(view.text);
    const QFontMetricsF metrics(font);
    // Drops characters from the end until the text is narrower than the value area, with no mark
    // to show that it was shortened.
    while (!text.isEmpty() && !(metrics.horizontalAdvance(text) < ProbCellWidth - ProbLabelWidth))
        text.chop(1);
    p.setPen(Palette16(view.textColor));
    p.drawText(box.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    update();
}

// Redraws the value cells and then reloads the editor from the table. A text typed but not yet
// committed is replaced, so callers that want to keep it must commit first.
void ProbabilityPage::DrawProbabilityCells() {
    // Set while AxisAcceptClick applies its values, which then draws the finished table once.
    if (dontDraw_) return;
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c)
            if (ProbCellExists(c, r)) DrawProbabilityCell(c, r);
    GameState& g = gs();
    LoadProbabilityEditor(ProbEditColumn(g.ProbMatrix), ProbEditRow(g.ProbMatrix));
}

// Puts the cell's text into the editor and the same text into Tag, which marks the entry as
// unchanged.
void ProbabilityPage::LoadProbabilityEditor(int column, int row) {
    if (!ProbCellExists(column, row)) return;
    const GameState& g = gs();
    const ProbCellView view =
        ProbabilityCellText(g.ProbMatrix, column, row, g.ProbDisplayMode, g.ProbRollsOutOf);
    txtPercent->setText(QString::fromStdString(view.text));
    txtPercent->Tag = view.text;
    // The cell's own colours, as the grid shows them; typing colours the text by sign.
    QPalette palette = txtPercent->palette();
    palette.setColor(QPalette::Text, Palette16(view.textColor));
    palette.setColor(QPalette::Base, Palette16(view.backColor));
    txtPercent->setPalette(palette);
}

// True when the column and row stored in the table name a real cell. The methods that edit check
// this first, as a table may have no chosen cell.
bool ProbabilityPage::Selected() const {
    ProbabilityMatrix& m = gs().ProbMatrix;
    return ProbCellExists(ProbEditColumn(m), ProbEditRow(m));
}

// Finds the cell under a point and makes it the edited one; button 2 also toggles its lock. Only
// the value part of a cell counts, so a press on a label strip or in a gap changes nothing. The
// borders are excluded too, which PressCell has to allow for.
void ProbabilityPage::SelectProbabilityCell(int button, double x, double y) {
    GameState& g = gs();
    int column = 0, row = 0;
    for (int c = 1; c <= 7; ++c) {
        const double from = CellLeft(c) + ProbLabelWidth;
        if (from < x && x < from + ProbCellWidth - ProbLabelWidth) column = c;
    }
    for (int r = 1; r <= 13; ++r)
        if (RowTop(r) < y && y < RowTop(r) + ProbCellHeight) row = r;
    if (!ProbCellExists(column, row)) return;
    // Must come before the new column and row are stored, because CommitEntry writes to the cell
    // the table names at that moment.
    if (Selected() && txtPercent->text().toStdString() != txtPercent->Tag) CommitEntry();
    ProbEditColumn(g.ProbMatrix) = column;
    ProbEditRow(g.ProbMatrix) = row;
    LoadProbabilityEditor(column, row);
    txtPercent->move(CellLeft(column) + ProbLabelWidth + 4, RowTop(row) + 3);
    txtPercent->show();
    // The lock acts on the chosen cell, so it is toggled only after the selection has moved there.
    if (button == 2) ToggleLock();
    // In Qt a widget counts as visible only when its parents are shown too, so the focus is not
    // pulled to the editor while the page is hidden.
    if (txtPercent->isVisible()) {
        txtPercent->setFocus(Qt::MouseFocusReason);
        txtPercent->selectAll();
    }
}

// Selects a cell as a mouse press would, so the commit of the old entry is included. The added
// pixel is needed because the hit test excludes the border: a value area starting at 130 is hit by
// 131 but not by 130.
void ProbabilityPage::PressCell(int column, int row, int button) {
    SelectProbabilityCell(button, CellLeft(column) + ProbLabelWidth + 1, RowTop(row) + 1);
}

void ProbabilityPage::ToggleLock() {
    GameState& g = gs();
    const int c = ProbEditColumn(g.ProbMatrix), r = ProbEditRow(g.ProbMatrix);
    if (!ProbCellExists(c, r)) return;
    // A reference into the table, so the assignment below stores the new lock state directly.
    std::int32_t& flags = g.ProbMatrix.Flags(r, c);
    flags = flags > 0 ? 0 : kCellLocked;
    QPalette palette = txtPercent->palette();
    palette.setColor(QPalette::Base, flags > 0 ? kYellow : QColor(Qt::white));
    txtPercent->setPalette(palette);
    DrawProbabilityCell(c, r);
}

// Handles L and the four arrows while a cell is chosen; true tells the editor that the key was
// used.
bool ProbabilityPage::EditorKeyDown(int key) {
    GameState& g = gs();
    if (!Selected()) return false;
    if (key == Qt::Key_L) {
        ToggleLock();
        return true;
    }
    // ProbArrowTarget takes the arrows as codes 37 to 40, in the order left, up, right, down. Zero
    // stands for a key that is not an arrow.
    int code = 0;
    if (key == Qt::Key_Left)
        code = 37;
    else if (key == Qt::Key_Up)
        code = 38;
    else if (key == Qt::Key_Right)
        code = 39;
    else if (key == Qt::Key_Down)
        code = 40;
    if (code == 0) return false;
    const ProbCell t =
        ProbArrowTarget(ProbEditColumn(g.ProbMatrix), ProbEditRow(g.ProbMatrix), code);
    // Moving by PressCell commits a changed entry first, just as a click on another cell does.
    PressCell(t.column, t.row);
    txtPercent->selectAll();
    return true;
}

// Filters what is typed; true means that the key is consumed and does not reach the text. Keys are
// swallowed when no cell is chosen or the cell is locked, Enter commits, and the rest are judged
// by NumericKeyPress, where a result of 0 rejects the key.
bool ProbabilityPage::EditorKeyPress(int key) {
    GameState& g = gs();
    if (!Selected() ||
        g.ProbMatrix.Flags(ProbEditRow(g.ProbMatrix), ProbEditColumn(g.ProbMatrix)) > 0)
        return true;
    if (key == 13) {
        CommitEntry();
        return true;
    }
    AmountBox box;
    box.text = txtPercent->text().toStdString();
    // QLineEdit reports a selection start of -1 when nothing is selected, so the caret position is
    // used then.
    box.selectionStart =
        txtPercent->hasSelectedText() ? txtPercent->selectionStart() : txtPercent->cursorPosition();
    box.selectionLength = static_cast<int>(txtPercent->selectedText().size());
    return NumericKeyPress(box, key, 3, true) == 0;
}

// Stores the editor's text in the chosen cell, then refreshes the caption and all the cells. The
// redraw reloads Tag, so a focus loss right afterwards does not store the same entry again.
void ProbabilityPage::CommitEntry() {
    GameState& g = gs();
    if (!Selected()) return;
    const QString text = txtPercent->text();
    // Nothing was shown and nothing was typed, so there is nothing to store. An entry the user has
    // emptied still goes on, because its Tag is not empty.
    if (text.isEmpty() && txtPercent->Tag.empty()) return;
    // The value is passed in thousandths: an entry read as 2.5 goes in as 2500. The roll count is
    // read from the box itself, so it applies even before RollsOutOfEnter has stored it.
    SetProbabilityCell(ProbEditColumn(g.ProbMatrix), ProbEditRow(g.ProbMatrix),
                       NumberOf(text) * 1000, false, Val(txtRollsOutOf->text().toStdString()));
    ShowDiceMode();
    DrawProbabilityCells();
}

void ProbabilityPage::UnlockAllClick() {
    UnlockAllProbabilityCells(gs().ProbMatrix);
    DrawProbabilityCells();
}

// Flips the setting between 0 and -1 and dresses the button to match. Since it always flips, Fill
// has to invert the stored value before calling it.
void ProbabilityPage::ActiveClick() {
    GameState& g = gs();
    g.ProbMatrixActive = g.ProbMatrixActive != 0 ? 0 : -1;
    const bool on = g.ProbMatrixActive != 0;
    cmdProbabilityActive->setText(QString::fromStdString(GetConfigureMessage(on ? 157 : 158)));
    cmdProbabilityActive->setStyleSheet(
        on ? QStringLiteral("background-color: rgb(0, 255, 0);")
           : QStringLiteral("background-color: rgb(235, 235, 235);"));
}

// Changes only how the values are shown. The index is the option's place in optProbability, and
// the redraw also gives the editor its text in the new mode.
void ProbabilityPage::DisplayModeClick(int index) {
    if (loading) return;
    gs().ProbDisplayMode = index;
    DrawProbabilityCells();
}

void ProbabilityPage::RollsOutOfEnter() {
    gs().ProbRollsOutOf = Val(txtRollsOutOf->text().toStdString());
    DrawProbabilityCells();
}

// Offers to save first, and a cancelled prompt leaves table and caption as they were. The caption
// is then set by hand, since a new table has no file name to show.
void ProbabilityPage::NewClick() {
    GameState& g = gs();
    AskSaveProbabilities(this, GetConfigureMessage(33), g.MsgTitle, "Form Configure Menu Save",
                         true);
    if (g.MsgResult == kCancel) return;
    NewProbabilityTable();
    ShowDiceMode();
    SetFileNameCaption(GetConfigureMessage(34));  // "untitled", fitted as every name is
    DrawProbabilityCells();
}

// Asks about saving, runs the dialog, then shows the opened table. Cancelling either one returns
// before the caption, the changed flag or the cells are touched.
void ProbabilityPage::OpenClick() {
    GameState& g = gs();
    AskSaveProbabilities(this, GetConfigureMessage(33), g.MsgTitle, "Form Configure Menu Save",
                         true);
    if (g.MsgResult == kCancel) return;
    FileDialogRequest request;
    request.kind = "Prob file";
    std::string path = g.ProbFileName;
    request.name = FileNameFromPath(path);
    request.operation = "Open probability file";
    request.captionText = GetConfigureMessage(35);
    request.types = {{149, "*.prb*"}, {138, "*.*"}};
    if (!RunFileDialog(this, request)) return;
    SetFileNameCaption(g.ProbFileName);
    g.ProbChanged = 0;
    // Must come before the press below: it loads the editor from the opened table, so a text left
    // from the old one is not committed into it.
    DrawProbabilityCells();
    // The opened table brings its own chosen cell. The editor moves there, or is hidden when the
    // table names none.
    const int c = ProbEditColumn(g.ProbMatrix), r = ProbEditRow(g.ProbMatrix);
    if (ProbCellExists(c, r))
        PressCell(c, r);
    else
        txtPercent->hide();
    ShowDiceMode();
}

// The caption follows the file name only when the save succeeded, because a new name may have been
// chosen on the way.
void ProbabilityPage::SaveClick() {
    if (SaveProbabilities(this, "Form Configure Menu Save", true))
        SetFileNameCaption(gs().ProbFileName);
}

void ProbabilityPage::SaveAsClick() {
    if (SaveProbabilitiesAs(this, true)) SetFileNameCaption(gs().ProbFileName);
}

void ProbabilityPage::PrintClick() {
    // The printout uses the roll count and the dice caption as they stand on the page. The strings
    // are captured by value, so the print callback does not depend on the controls.
    const std::string n = txtRollsOutOf->text().toStdString();
    const std::string caption = lblPercentageDice->text().toStdString();
    RunConfigurePrint("Form Configure Menu Print", [n, caption](PrintDevice& printer) {
        PrintProbabilityTable(printer, n, caption);
    });
}

// Opens or closes the axis panels, and serves the menu item, Cancel and Accept alike. The state is
// read from the panel and not from the menu's check mark, which Qt has already flipped when the
// menu was used but not when a button was.
void ProbabilityPage::AxesClick() {
    // isHidden looks at the panel's own state, so the toggle works even while the page itself is
    // not on screen.
    const bool open = picAxis->isHidden();
    mnuAxes->setChecked(open);
    for (QWidget* panel : {picAxis, picAxisDie1, picAxisDie2}) panel->setVisible(open);
    for (QWidget* control :
         {static_cast<QWidget*>(cmdProbabilityActive), static_cast<QWidget*>(cmdUnLock),
          static_cast<QWidget*>(txtRollsOutOf)})
        control->setEnabled(!open);
    for (QRadioButton* option : optProbability) option->setEnabled(!open);
    if (open) txtDie1SE->setFocus(Qt::OtherFocusReason);
}

// Applies both dice's effectiveness and axes in one go, with drawing held back until the panels
// are closed and the table is complete.
void ProbabilityPage::AxisAcceptClick() {
    dontDraw_ = true;
    // An entry above 100 is cut to 100 in the box itself, so 250 is both shown and applied as 100.
    for (AmountEdit* box : {txtDie1SE, txtDie2SE})
        if (Val(box->text().toStdString()) > 100) box->setText(QStringLiteral("100"));
    // Gives the position of the checked option, 0 to 2, in the order AxisPanel created them.
    auto axis = [](const std::array<QRadioButton*, 3>& options) {
        for (int i = 0; i < 3; ++i)
            if (options[static_cast<std::size_t>(i)]->isChecked()) return i;
        return 0;
    };
    ApplyShooterAxes(Val(txtDie1SE->text().toStdString()), axis(optDie1Axis),
                     Val(txtDie2SE->text().toStdString()), axis(optDie2Axis));
    AxesClick();
    // Has to be cleared before the last call, which would otherwise return without drawing.
    dontDraw_ = false;
    ShowDiceMode();
    DrawProbabilityCells();
}

// Only copies the image, so a change on the page shows up once it has been drawn there and update
// has been called.
void ProbabilityPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ProbabilityPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Before the first SetSizes there is no picture to recolour.
    if (event->type() != QEvent::PaletteChange || image.isNull()) return;
    const QColor back = palette().color(QPalette::Window);
    // A palette change that keeps the window colour stops here and leaves the picture as drawn.
    if (back.rgb() == imageBack_.rgb()) return;
    image.fill(back);
    imageBack_ = back;
    update();
}

// Maps the right button to 2, the left to 1 and others to 0. Each of them selects the cell under
// the pointer, but only 2 toggles its lock.
void ProbabilityPage::mousePressEvent(QMouseEvent* event) {
    const int button = event->button() == Qt::RightButton  ? 2
                       : event->button() == Qt::LeftButton ? 1
                                                           : 0;
    SelectProbabilityCell(button, event->position().x(), event->position().y());
}

}  // namespace kv
