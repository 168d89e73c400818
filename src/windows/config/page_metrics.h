// The layout units of the configuration pages, measured in the window font at the base
// font size: the text row, the tab row and the tab width, and the text measures the
// page layouts use (width and height of a text in a font).
#pragma once

#include <QFont>
#include <QString>

#include <string>

class QComboBox;
class QWidget;

namespace kv {

class ConfigureHost;

struct PageMetrics {
    double fontPoints = 11;  // the base font size
    int rowHeight = 0;       // round(TH(" ") + 2)
    int tabHeight = 0;       // round(TH(" ") + 8)
    int tabWidth = 0;        // (window inner width - 30) \ 5
};

// The units for a base font size and a page width (a page is 5 tab widths less 9).
PageMetrics PageMetricsFor(double fontPoints, int pageWidth);

// The width and height in pixels of a text in a font (TW and TH).
double TextWidth(const QFont& font, const QString& text);
double TextHeight(const QFont& font, const QString& text);
// TW rounded to whole pixels, halves to even.
int RoundedTextWidth(const QFont& font, const QString& text);
// TW of a control's caption with a measuring suffix ("XXX") in the control's font.
double CaptionWidth(const QWidget* control, const QString& caption, const char* suffix);

// The width an option button or check box shows from its left edge: its circle or
// box, the spacing, and its caption in its own font, as the style draws them.
int ShownCaptionWidth(const QWidget* button);

// The width a drop-down list needs to show its widest item whole, in its font and style.
int ListWidthForItems(const QComboBox* list);

// Names a control for the window's caption and colour tables: "name", or "name(i)" for
// element i of a control array.
void NameControl(QWidget* control, const char* name, int index = -1);

// Message `number` of the window in its language; the English text (and title, when
// given) where the window has no text for it.
std::string PageMessage(ConfigureHost& host, int number, const std::string& english,
                        const char* title = nullptr);

}  // namespace kv
