/*
 * Supplies the parts the statistics windows share: the period list, the player lists, the sunken
 * picture, text measuring and drawing, and the printing of a page. The lists are filled from the
 * game state with their signals blocked, so a caller refreshes its own contents after filling.
 * Player rows carry their seat number as item data, because empty seats are skipped and a row does
 * not tell the seat. The text helpers remember measured fonts, widths and fitted sizes so that
 * redrawing need not work them out again.
 */
#include "stats/stats_controls.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <cmath>
#include <map>

#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "stats/stat_periods.h"
#include "ui/message_box.h"
#include "ui/window_helpers_qt.h"

namespace kv {

QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Draws three one-pixel lines across the gap between two controls, level with the middle of the
// left one. Both must have the same parent, in whose coordinates the painter works. A left control
// at y 10 and 17 high gives 8.5, rounded to 8, so the middle line lies at 18.
void DrawEngravedRule(QPainter& painter, const QWidget& left, const QWidget& right) {
    // Half the height to the nearest pixel, a half to the even one.
    const int y = left.y() + static_cast<int>(std::nearbyint(left.height() / 2.0));
    const int x1 = left.x() + left.width();
    const int x2 = right.x() - 1;
    painter.setPen(Qt::white);
    painter.drawLine(x1, y + 1, x2, y + 1);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(x1, y, x2, y);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(x1, y - 1, x2, y - 1);
}

QLabel* StatsLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    return label;
}

void Tint(QWidget* control, std::int32_t back, std::int32_t text) {
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, GameColour(back));
    pal.setColor(QPalette::WindowText, GameColour(text));
    control->setPalette(pal);
    // Without this a plain label would not paint its Window colour.
    control->setAutoFillBackground(true);
}

// ---- PeriodCombo

PeriodCombo::PeriodCombo(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("cmbHand"));
    setEditable(false);
    Paint(false);
}

// White on blue while closed, black on white while the list is down.
void PeriodCombo::Paint(bool dropped) {
    setStyleSheet(dropped
                      ? QStringLiteral("QComboBox { color: black; background: white; }")
                      : QStringLiteral("QComboBox { color: white; background: rgb(0, 0, 255); }"));
}

void PeriodCombo::showPopup() {
    Paint(true);
    QComboBox::showPopup();
}

void PeriodCombo::hidePopup() {
    QComboBox::hidePopup();
    Paint(false);
}

void FillHandRangeCombo(QComboBox& cmbHand) {
    // Adding the first item to an empty combo selects it, which would otherwise signal a change.
    // If the language has no texts the combo stays empty.
    const QSignalBlocker quiet(&cmbHand);
    cmbHand.clear();
    if (const auto texts = HandRangeTexts(gs().Language))
        for (const std::string_view text : *texts)
            cmbHand.addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// ---- PlayerList

PlayerList::PlayerList(QWidget* parent)
    : QObject(parent), lblPlayer(new QLabel(parent)), lstPlayer(new QListWidget(parent)) {
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    lblPlayer->setAlignment(Qt::AlignCenter);
    lblPlayer->setFrameShape(QFrame::Box);
    lblPlayer->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgb(0, 0, 255); }"));
    lblPlayer->setText(QStringLiteral("No players selected"));
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on an item already selected among others narrows the selection only when
    // the button is let go: the list's own signal comes after that.
    connect(lstPlayer, &QListWidget::itemSelectionChanged, this, [this] {
        // The callback may be unset, and calling an empty one would throw.
        if (selectionChanged) selectionChanged();
    });
    lblPlayer->installEventFilter(this);
}

// Bit n of the mask stands for seat n and bit 0 is unused, so seats 1 and 3 are 2 + 8 = 10. Bits
// of seats without a name select nothing and are lost from the next SelectedBits.
void PlayerList::Fill(int bits) {
    const GameState& g = gs();
    const QSignalBlocker quiet(lstPlayer);
    lstPlayer->clear();
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(g.PlayerNames(seat)), lstPlayer);
        item->setData(Qt::UserRole, seat);
        // An item can be selected only once it belongs to the list, which its constructor saw to.
        item->setSelected((bits & (1 << seat)) != 0);
    }
}

int PlayerList::SelectedBits() const {
    int bits = 0;
    for (const int seat : SelectedSeats()) bits |= 1 << seat;
    return bits;
}

std::vector<int> PlayerList::SelectedSeats() const {
    std::vector<int> seats;
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const QListWidgetItem* item = lstPlayer->item(i);
        if (item->isSelected()) seats.push_back(item->data(Qt::UserRole).toInt());
    }
    return seats;
}

void PlayerList::SetSelectedPlayersLabel(LanguageId language) {
    const int players = gs().PlayerCount;
    lstPlayer->setVisible(players != 0);
    lblPlayer->setText(QString::fromStdString(
        SelectedPlayersCaption(language, players, static_cast<int>(SelectedSeats().size()))));
}

// Moves the selection along when two seats change places: with bits 10 (seats 1 and 3), swapping 3
// and 4 gives 18 (seats 1 and 4). An invalid seat leaves the mask as it was.
int PlayerList::SwapSeatBits(int bits, int a, int b) {
    if (!ValidSeat(a) || !ValidSeat(b)) return bits;
    const int bitA = (bits >> a) & 1;
    const int bitB = (bits >> b) & 1;
    bits &= ~((1 << a) | (1 << b));
    return bits | (bitA << b) | (bitB << a);
}

bool PlayerList::eventFilter(QObject* watched, QEvent* event) {
    // Selecting all raises the list's own signal, so the owner's callback runs as after a click.
    if (watched == lblPlayer && event->type() == QEvent::MouseButtonDblClick)
        lstPlayer->selectAll();
    return QObject::eventFilter(watched, event);
}

// ---- one-seat player list

int FillSeatCombo(QComboBox& combo, int seat) {
    const GameState& g = gs();
    const QSignalBlocker quiet(&combo);
    combo.clear();
    // Row 0 stands in when the wanted seat is not listed, so callers should keep the returned seat
    // rather than the one they asked for.
    int chosen = 0;
    if (g.PlayerCount >= 1) {
        for (int s = 1; s <= 8; ++s) {
            if (g.PlayerNames(s).empty()) continue;
            if (s == seat) chosen = combo.count();
            combo.addItem(QString::fromStdString(g.PlayerNames(s)), s);
        }
    }
    if (combo.count() == 0) return 0;
    combo.setCurrentIndex(chosen);
    return ComboSeat(combo);
}

int ComboSeat(const QComboBox& combo) {
    const QVariant data = combo.currentData();
    // With no current item the data is invalid, and 0 means no seat.
    return data.isValid() ? data.toInt() : 0;
}

// ---- StatsPicture

StatsPicture::StatsPicture(QWidget* parent, const char* name) : QFrame(parent) {
    setObjectName(QString::fromLatin1(name));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void StatsPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    // The image is drawn unscaled, so the clip keeps a larger one off the frame.
    painter.setClipRect(inner);
    if (!image.isNull()) painter.drawImage(inner.topLeft(), image);
}

void StatsPicture::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    // Sent on the press, without waiting for the release, and for any button.
    emit clicked();
}

// ---- text

const QFontMetrics& StatsMetrics(double points, bool bold) {
    // Sizes are keyed in tenths of a point, so 8.25 and 8.3 both become 83 and share whichever was
    // measured first. Entries are never removed and a map does not move them, so callers may hold
    // the returned reference, as StatGridPainter does.
    static std::map<std::pair<int, bool>, QFontMetrics> cache;
    const std::pair<int, bool> key{static_cast<int>(std::lround(points * 10)), bold};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetrics(WindowFont(points, bold))).first;
    return it->second;
}

void DrawTextAt(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text) {
    // drawText wants the baseline, while y here is the top of the text.
    painter.drawText(x, y + metrics.ascent(), text);
}

void TextCache::SetFont(const QFont& font) {
    // Widths and prepared texts hold for one font only, so a new font empties both. The flag lets
    // the first call through even when its font equals the default one.
    if (set_ && font == font_) return;
    set_ = true;
    font_ = font;
    height_ = QFontMetrics(font).height();
    texts_.clear();
    widths_.clear();
}

int TextCache::Width(const QString& text) {
    auto it = widths_.find(text);
    if (it == widths_.end()) {
        // Emptying the whole table bounds its growth; it comes before the insert so that the new
        // iterator stays valid.
        if (widths_.size() > 4096) widths_.clear();
        it = widths_.insert(text, QFontMetrics(font_).horizontalAdvance(text));
    }
    return it.value();
}

void TextCache::Draw(QPainter& painter, int x, int y, const QString& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        if (texts_.size() > 4096) texts_.clear();
        QStaticText prepared(text);
        // Keeps text that looks like markup from being read as rich text.
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(QTransform(), font_);
        it = texts_.insert(text, prepared);
    }
    painter.setFont(font_);
    // Static text is placed by its top left corner, so no ascent is added here. The painter keeps
    // the cache's font afterwards.
    painter.drawStaticText(x, y, it.value());
}

// The key must hold everything the fitted size depends on, since a known key returns the old size
// without calling fit.
double FitMemo::operator()(std::vector<long long> key, const std::function<double()>& fit) {
    auto it = sizes_.find(key);
    if (it != sizes_.end()) return it->second;
    if (sizes_.size() > 256) sizes_.clear();
    return sizes_.emplace(std::move(key), fit()).first->second;
}

// ---- printing

bool PrintStatsPage(int helpTopic, const std::function<void(PrintDevice&)>& print) {
    // Set before the confirmation, which is the first thing here to ask the user. Declining
    // returns false with no message.
    gs().MsgHelpId = helpTopic;
    if (!ConfirmPrint()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintDevice& printer = ports().Printing().Printer();
    std::string failure;
    try {
        // A failure is only noted here, so that the document is dropped and the cursor restored
        // before anything is reported.
        print(printer);
    } catch (const RunTimeError& e) {
        failure = e.description();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        try {
            printer.KillDoc();
        } catch (const std::exception&) {
            // The document is gone either way.
        }
    }
    QApplication::restoreOverrideCursor();
    if (failure.empty()) return true;
    // Recorded first, because the message below takes its wording from LastErrorText.
    RecordError(RunTimeError(ErrorNumber::PrinterError, failure), "Print");
    ShowMessage("The page could not be printed.\r\r" + LastErrorText(), "Print", helpTopic,
                MsgFlags::OK | MsgFlags::IconStop);
    return false;
}

}  // namespace kv
