/*
 * Turns fonts, styles and captions into the pixel sizes the configuration pages are laid out with,
 * and adds two small helpers for control names and messages. PageMetricsFor builds on TextHeight
 * and the caption measures on TextWidth. No measure is kept between calls, so a changed font size
 * or style calls for measuring again.
 */
#include "config/page_metrics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "config/configure_host.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

// A font size of 0 or less falls back to 9. The tab width is a whole-number division: a page 741
// wide gives (741 + 9) / 5 = 150, and one 745 wide still gives 150.
PageMetrics PageMetricsFor(double fontPoints, int pageWidth) {
    PageMetrics m;
    m.fontPoints = fontPoints > 0 ? fontPoints : 9;
    const double th = TextHeight(WindowFont(m.fontPoints, true), QStringLiteral(" "));
    m.rowHeight = static_cast<int>(std::nearbyint(th + 2));
    m.tabHeight = static_cast<int>(std::nearbyint(th + 8));
    m.tabWidth = (pageWidth + 9) / 5;
    return m;
}

double TextWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

int RoundedTextWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::nearbyint(TextWidth(font, text)));
}

double TextHeight(const QFont& font, const QString& /*text*/) {
    return QFontMetricsF(font).height();
}

double CaptionWidth(const QWidget* control, const QString& caption, const char* suffix) {
    return TextWidth(control->font(), caption + QLatin1String(suffix));
}

int ShownCaptionWidth(const QWidget* button) {
    const QStyle* style = button->style();
    const auto* caption = qobject_cast<const QAbstractButton*>(button);
    // Whatever is not a check box is measured with the style's radio button sizes; a widget that
    // is no button at all counts as having no caption.
    const int indicator =
        qobject_cast<const QCheckBox*>(button) != nullptr
            ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
            : style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    return (caption ? RoundedTextWidth(button->font(), caption->text()) : 0) + indicator;
}

int ListWidthForItems(const QComboBox* list) {
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    // The style adds what it draws around the widest item, so an empty list still gets the width
    // of its frame.
    QStyleOptionComboBox option;
    option.initFrom(list);
    return list->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), list)
        .width();
}

void NameControl(QWidget* control, const char* name, int index) {
    if (index < 0)
        control->setObjectName(QLatin1String(name));
    else
        control->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

std::string PageMessage(ConfigureHost& host, int number, const std::string& english,
                        const char* title) {
    std::string text = host.ConfigureMessage(number);
    if (!text.empty()) return text;
    // The title changes only together with the fallback text; a text from the host leaves MsgTitle
    // untouched here.
    if (title) gs().MsgTitle = title;
    return english;
}

}  // namespace kv
