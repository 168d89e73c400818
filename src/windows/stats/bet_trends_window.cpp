/*
 * Paints a scrolling two-column list into an image: the bet name on the left, the chosen player's
 * run on the right. The scroll bar's value is the number of the bet in the top row, so scrolling,
 * choosing a player and new game state all lead to the same full drawing. Loading fixes the fonts
 * and the column width, and resizing fixes the height, the scroll range and the page step. A
 * resize discards the image, and the picture's paint event then has it rebuilt at the new size.
 */
#include "stats/bet_trends_window.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "stats/bet_stats_captions.h"
#include "stats/bet_stats_printouts.h"
#include "stats/stats_controls.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kResizeWhere = "Bet Trends Form_Resize";
constexpr std::int32_t kBlue = 0xFF0000;

}  // namespace

BetTrendsPicture::BetTrendsPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBetTrends"));
}

// The callback runs before the painter opens on the widget, so that an image that is absent or of
// the wrong size is rebuilt in time for this same paint.
void BetTrendsPicture::paintEvent(QPaintEvent*) {
    if (paintRows) paintRows();
    QPainter p(this);
    if (!image.isNull()) p.drawImage(0, 0, image);
}

const StatsWindow::Kind& frmBetTrends::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::BetTrends), Follows::RollsAndReloads, 325,
                           CreateLoaded<frmBetTrends>};
    return kind;
}

frmBetTrends::frmBetTrends(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QWidget* s = Surface();
    cmbPlayer = new QComboBox(s);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->move(8, 8);
    picBetTrends = new BetTrendsPicture(s);
    picBetTrends->move(8, 40);
    // A child of the picture, so it covers the picture's right end and its position is in the
    // picture's coordinates; DrawRows uses its x as the right limit of the run column.
    vsbBetTrends = new QScrollBar(Qt::Vertical, picBetTrends);
    vsbBetTrends->setObjectName(QStringLiteral("vsbBetTrends"));
    vsbBetTrends->setRange(1, 93);
    vsbBetTrends->setPageStep(20);
    vsbBetTrends->setValue(1);
    mnuNew = menuBar()->addAction(QStringLiteral("&New"));
    mnuPrint = menuBar()->addAction(QStringLiteral("&Print"));
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));
    connect(mnuNew, &QAction::triggered, this, [this] { NewCommand(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintCommand(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpCommand(); });
    // The entry's data is the seat number. The index would not do, since seats without a name are
    // left out of the list.
    connect(cmbPlayer, &QComboBox::activated, this, [this] {
        BetTrendsPlayer = cmbPlayer->currentData().toInt();
        ShowBetTrends();
    });
    connect(vsbBetTrends, &QScrollBar::valueChanged, this, [this] { ShowBetTrends(); });
    // Returns at once while the image matches the widget, so an ordinary repaint costs one image
    // copy. Form_Resize makes the image null to force the rebuild.
    picBetTrends->paintRows = [this] {
        if (!picBetTrends->image.isNull() && picBetTrends->image.size() == picBetTrends->size())
            return;
        picBetTrends->image = QImage(picBetTrends->size(), QImage::Format_RGB32);
        picBetTrends->image.fill(QColor(0, 0, 255));
        DrawRows(picBetTrends->image);
    };
    Surface()->paintOver = [this](QPainter& painter) {
        DrawFormBorder(painter, *Surface());
        DrawBevelFrame(painter, false, 2, picBetTrends->x(), picBetTrends->width(),
                       picBetTrends->y(), picBetTrends->height());
    };
    resize(420, 480);
}

void frmBetTrends::SetCaptions() {
    const auto captions = BetTrendsCaptionsFor(gs().Language);
    if (!captions) return;
    setWindowTitle(QText(captions->window));
    mnuPrint->setText(QText(captions->print));
    mnuHelp->setText(QText(captions->help));
}

// While FormNum is 0 it takes the player and top bet from the game state; on a reload it keeps the
// window's own. In both cases the player list is rebuilt and the player checked against it.
void frmBetTrends::Form_Load() {
    GameState& g = gs();
    SetCaptions();
    const double size = g.BaseFontSize > 0 ? g.BaseFontSize : 11;
    const QFont font = WindowFont(size, true);
    setFont(font);
    cmbPlayer->setFont(font);
    picBetTrends->setFont(WindowFont(size, false));
    const int comboWidth =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("XXNo players selectedXX"));
    cmbPlayer->resize(comboWidth, cmbPlayer->sizeHint().height());
    // Leaves the same gap below the combo as above it: with y 8 and height 24, the picture starts
    // at 40. Its width, set next, is two columns as wide as the combo, which DrawRows relies on.
    picBetTrends->move(cmbPlayer->x(), 2 * cmbPlayer->y() + cmbPlayer->height());
    picBetTrends->resize(2 * comboWidth, std::max(picBetTrends->height(), RowHeight() + 2));
    if (FormNum == 0) {
        NumberAndPlace();
        BetTrendsPlayer = g.LastBetTrendsPlayer;
        // A saved bet outside 1 to 93 falls back to the first. The signal is blocked below because
        // setValue would otherwise draw rows before the player list is ready.
        if (g.LastBetTrendsTopBet < vsbBetTrends->minimum() ||
            g.LastBetTrendsTopBet > vsbBetTrends->maximum())
            g.LastBetTrendsTopBet = 1;
        const QSignalBlocker quiet(vsbBetTrends);
        vsbBetTrends->setValue(g.LastBetTrendsTopBet);
        g.GameChanged = -1;
    }
    {
        const QSignalBlocker quiet(cmbPlayer);
        cmbPlayer->clear();
        // Index of the noted player's entry, or 0 when that seat is gone. With names in seats 1, 3
        // and 5, player 5 gives index 2, while player 4 gives 0 and the window moves to seat 1.
        int noted = 0;
        if (g.PlayerCount >= 1) {
            for (int seat = 1; seat <= 8; ++seat) {
                if (g.PlayerNames(seat).empty()) continue;
                if (seat == BetTrendsPlayer) noted = cmbPlayer->count();
                cmbPlayer->addItem(QString::fromStdString(g.PlayerNames(seat)), seat);
            }
        }
        if (cmbPlayer->count() == 0) {
            // Seat 0 means no player; the rows are still drawn, with a run of 0.
            BetTrendsPlayer = 0;
        } else {
            cmbPlayer->setCurrentIndex(noted);
            BetTrendsPlayer = cmbPlayer->currentData().toInt();
        }
    }
    Tint(Surface(), g.ColorTable(46), g.Back1TextColor);
    if (const auto captions = BetTrendsCaptionsFor(g.Language))
        SetNumberedCaption(std::string(captions->window));
    // Returns without effect while the window is hidden, so the drawing after it uses whatever
    // size the picture has by then.
    Form_Resize();
    ShowBetTrends();
}

int frmBetTrends::RowHeight() const { return QFontMetrics(picBetTrends->font()).height() + 2; }

void frmBetTrends::Form_Resize() {
    if (isMinimized() || !isVisible()) return;
    GuardedStep(kResizeWhere, [this] {
        const int R = RowHeight();
        // Three gaps of the combo's y: above it, below it and under the picture. A client height
        // of 480 with a combo 24 high at y 8 leaves 432.
        const int h = ClientHeight() - cmbPlayer->height() - 3 * cmbPlayer->y();
        picBetTrends->resize(picBetTrends->width(), h < R + 2 ? R + 2 : h);
        const int bar = vsbBetTrends->sizeHint().width();
        vsbBetTrends->setGeometry(picBetTrends->width() - bar, 0, bar, picBetTrends->height());
        // Counts complete rows. With rows of 18 in 432 pixels there are 24, so a page step is 23,
        // which keeps one row in sight, and the maximum is 70, where the page shows bets 70 to 93.
        const int rows = picBetTrends->height() / R;
        vsbBetTrends->setPageStep(rows >= 2 ? rows - 1 : 1);
        vsbBetTrends->setMaximum(rows <= 93 ? 94 - rows : 93);
    });
    // The bars of the base class are not used here; the list has its own.
    hsb->hide();
    vsb->hide();
    picBetTrends->image = QImage();
    Surface()->update();
    picBetTrends->update();
}

void frmBetTrends::ShowBetTrends() {
    // Without an area the image would be null and could not be painted on.
    if (picBetTrends->width() <= 0 || picBetTrends->height() <= 0) return;
    if (picBetTrends->image.size() != picBetTrends->size()) {
        picBetTrends->image = QImage(picBetTrends->size(), QImage::Format_RGB32);
        picBetTrends->image.fill(QColor(0, 0, 255));
    }
    DrawRows(picBetTrends->image);
    picBetTrends->update();
}

void frmBetTrends::DrawRows(QImage& image) {
    const GameState& g = gs();
    QPainter p(&image);
    const int W = cmbPlayer->width();
    const int barLeft = vsbBetTrends->x();
    // Centre of the run column, which reaches from the name column's edge to the scroll bar. With
    // W 200 and a bar of 17 it is 200 + 91.5, rounded to 292.
    const int C = static_cast<int>(std::nearbyint(W + (W - vsbBetTrends->width()) / 2.0));
    const int R = RowHeight();
    QFont bold = picBetTrends->font();
    bold.setBold(true);
    names_.SetFont(picBetTrends->font());
    runs_.SetFont(bold);
    const QColor back2 = GameColour(g.ColorTable(47));
    p.setPen(Qt::black);
    p.drawLine(W, 0, W, image.height());
    const int seat = BetTrendsPlayer;
    // g_ counts the rows on the picture from 1 while b counts bets. The loop stops after bet 93 or
    // at the first row whose top lies below the picture, so a row that is cut off at the bottom is
    // still drawn.
    int g_ = 1;
    int b = vsbBetTrends->value();
    for (; b <= 93 && (g_ - 1) * R < image.height(); ++b, ++g_) {
        const int top = (g_ - 1) * R;
        p.fillRect(QRect(QPoint(W + 1, top), QPoint(barLeft - 1, g_ * R - 1)), back2);
        p.fillRect(QRect(QPoint(0, top), QPoint(W - 1, g_ * R - 1)), QColor(0, 0, 255));
        p.setPen(Qt::white);
        names_.Draw(p, 0, top, QStringLiteral(" ") + QString::fromStdString(g.BetNames(b)));
        const std::int32_t run = ValidSeat(seat) ? g.BetTrend(seat, b, 1) : 0;
        // On a background of brightness 170 or more, losing runs take the negative colour and the
        // others, 0 included, blue. On a darker one the sign is not coloured and the text colour
        // is used throughout.
        const std::int32_t colour =
            g.Back2Brightness >= 170 ? (run < 0 ? g.NegativeColor : kBlue) : g.Back2TextColor;
        const QString text = QText(BetTrendText(run));
        p.setPen(GameColour(colour));
        runs_.Draw(p, C - runs_.Width(text) / 2, top, text);
        p.setPen(Qt::black);
        p.drawLine(0, g_ * R - 1, W + 1, g_ * R - 1);
        p.setPen(GameColour(g.Back2TextColor));
        p.drawLine(W + 1, g_ * R - 1, barLeft, g_ * R - 1);
    }
    // Clears one more row below the last, so that nothing from an earlier drawing remains in the
    // strip under bet 93. With 24 rows of 18 in a picture 440 high, that strip is 8 pixels.
    const int top = (g_ - 1) * R;
    p.fillRect(QRect(QPoint(W + 1, top), QPoint(barLeft - 1, g_ * R - 1)), back2);
    p.fillRect(QRect(QPoint(0, top), QPoint(W - 1, g_ * R - 1)), QColor(0, 0, 255));
}

// The window follows its player to the new seat. The else matters: two separate tests would move a
// to b and then straight back to a.
void frmBetTrends::ExchangeSeats(int a, int b) {
    if (BetTrendsPlayer == a)
        BetTrendsPlayer = b;
    else if (BetTrendsPlayer == b)
        BetTrendsPlayer = a;
}

void frmBetTrends::SaveSettings() {
    GameState& g = gs();
    g.LastBetTrendsPlayer = BetTrendsPlayer;
    g.LastBetTrendsTopBet = vsbBetTrends->value();
}

void frmBetTrends::PrintCommand() {
    const GameState& g = gs();
    BetTrendsPage page;
    // The seat comes from the combo, and 0 with an empty list leaves the name empty. The colours
    // are the print pair, kept apart from those of the screen.
    page.seat = cmbPlayer->count() > 0 ? cmbPlayer->currentData().toInt() : 0;
    page.playerName = ValidSeat(page.seat) ? g.PlayerNames(page.seat) : std::string();
    page.positiveColour = g.PrintPositiveColor;
    page.negativeColour = g.PrintNegativeColor;
    // The page is captured by reference and must outlive the callback, so the callback may not be
    // kept for later.
    PrintStatsPage(325, [&page](PrintDevice& printer) {
        PrintBetTrendsPage(printer, page, CurrentPrintHeading());
    });
}

}  // namespace kv
