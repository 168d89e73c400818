// The controls the statistics windows share: the period list, the player list with its
// caption, a picture with a sunken border, and the printout helper.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QStaticText>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ports/language.h"
#include "ports/print_device.h"

class QLabel;
class QPainter;
class QListWidget;

namespace kv {

// A text of the game as a Qt string.
QString QText(std::string_view text);
// A label of a statistics window, named and aligned.
QLabel* StatsLabel(QWidget* parent, const char* name,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Back and text colours of a control (game colours, 0x00BBGGRR).
void Tint(QWidget* control, std::int32_t back, std::int32_t text);

// The period list: white on blue, black on white while dropped down.
class PeriodCombo : public QComboBox {
    Q_OBJECT
public:
    explicit PeriodCombo(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;

private:
    void Paint(bool dropped);
};

// Clears the list and adds the five periods in the current language, so that an item's
// index is its period; an unknown language leaves the list empty.
void FillHandRangeCombo(QComboBox& cmbHand);

// The seated players as a list with extended selection, and the caption over it that
// sums up the selection. The chosen seats are a bit set: bit 2^seat for seats 1 to 8.
class PlayerList : public QObject {
    Q_OBJECT
public:
    explicit PlayerList(QWidget* parent);
    QLabel* lblPlayer;
    QListWidget* lstPlayer;

    // One item per seated player in seat order (item data = seat), selected by the bits.
    void Fill(int bits);
    int SelectedBits() const;
    // The seats of the selected items, in list order.
    std::vector<int> SelectedSeats() const;
    // The caption, and the list hidden while nobody is seated: in English, or in the
    // texts of a language for the windows that show them in the current one.
    void SetSelectedPlayersLabel(LanguageId language = kEnglish);
    // Exchanges the bits of two seats in a bit set.
    static int SwapSeatBits(int bits, int a, int b);

    // Runs when the user changes the selection (a click or a key in the list, a double
    // click on the caption, which selects everybody), once the list holds the new one.
    std::function<void()> selectionChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The seated players as a drop-down list of one choice: seats 1 to 8 with a name, in
// seat order, item data = seat (none while PlayerCount is 0). Filled without running its
// change handler; the entry of `seat` is selected, else the first. Returns the selected
// seat, 0 when the list is empty.
int FillSeatCombo(QComboBox& combo, int seat);
// The seat of the selected entry, 0 when none is selected.
int ComboSeat(const QComboBox& combo);
// The engraved rule between two controls on one line: white, light and dark grey lines
// from the right edge of `left` to just before `right`, at the middle of `left`.
void DrawEngravedRule(QPainter& painter, const QWidget& left, const QWidget& right);

// A picture box with the standard sunken border that shows a stored image in its inner
// area.
class StatsPicture : public QFrame {
    Q_OBJECT
public:
    explicit StatsPicture(QWidget* parent, const char* name);
    QImage image;
    int InnerWidth() const { return contentsRect().width(); }
    int InnerHeight() const { return contentsRect().height(); }
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The metrics of the window font (Arial) at a size, kept once measured: the windows
// try many sizes on every refresh.
const QFontMetrics& StatsMetrics(double points, bool bold);
// Draws a text with its top left corner at (x, y) in the painter's font, whose metrics
// are given.
void DrawTextAt(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text);

// Texts measured and drawn through a cache: the statistics windows draw the same short
// figures again and again after every roll.
class TextCache {
public:
    // The font of the texts; a new font empties the cache.
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    int Height() const { return height_; }
    int Width(const QString& text);
    // Draws the text with its top left corner at (x, y) in the painter's pen.
    void Draw(QPainter& painter, int x, int y, const QString& text);

private:
    QFont font_;
    int height_ = 0;
    bool set_ = false;
    QHash<QString, QStaticText> texts_;
    QHash<QString, int> widths_;
};

// Font sizes fitted once per set of inputs: a refresh whose inputs did not change takes
// the size found before.
class FitMemo {
public:
    double operator()(std::vector<long long> key, const std::function<double()>& fit);

private:
    std::map<std::vector<long long>, double> sizes_;
};

// A statistics page: sets the help topic, asks whether to print (nothing unless Yes),
// shows the wait pointer while `print` draws on the printer object, and restores it.
// A printer failure abandons the document and shows the error in the message box.
// Returns true when the page went to the printer.
bool PrintStatsPage(int helpTopic, const std::function<void(PrintDevice&)>& print);

}  // namespace kv
