// What the layout tests check of a control's caption: the width it needs to show.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

namespace kv::test {

// The width a control needs to show its caption: the text, and the box or circle with
// its spacing before it, or a button's edges around it.
inline int CaptionNeeds(const QWidget& control, QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int textWidth = QFontMetrics(control.font()).horizontalAdvance(text);
    const QStyle* style = control.style();
    if (qobject_cast<const QCheckBox*>(&control) != nullptr)
        return textWidth + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    if (qobject_cast<const QRadioButton*>(&control) != nullptr)
        return textWidth +
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    if (qobject_cast<const QPushButton*>(&control) != nullptr) return textWidth + 4;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->wordWrap() ? 0 : textWidth + (label->width() - label->contentsRect().width());
    }
    return textWidth;
}

}  // namespace kv::test
