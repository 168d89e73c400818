// The Advantage tab (picAdvantage): a row for every bet with the house-advantage
// figures or the roll, decision and time figures, figured afresh at every paint,
// scrolled by vsbAdvantage under the column titles lblAdvTitle(0) to (6).
#pragma once

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QScrollBar;

namespace kv {

class ConfigureHost;

class AdvantagePage : public QWidget {
public:
    AdvantagePage(QWidget* parent, ConfigureHost& host);

    // The layout's part: places the titles and the scroll bar for the page's size.
    void SetSizes();
    // Its share of the window's load: the scroll range and position, the two menu checks.
    void Fill();

    std::array<QLabel*, 7> lblAdvTitle{};
    QScrollBar* vsbAdvantage = nullptr;
    // The page's Options menu: "Show misc. roll, dec, and time data" and "Count &zero
    // outcomes as decisions" (the window puts them into its menu bar).
    QAction* mnuShowMiscData = nullptr;
    QAction* mnuIncludeZeroOutcomes = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // As many rows as fit in the scroll bar's height: the bar made exactly that high,
    // its large change one less, its maximum so that the last row is bet 93.
    void FitRows();
    void ShowMiscDataClicked(bool checked);
    // The column titles of either mode (the footnote only with the advantage figures).
    void ShowTitles(bool miscData);

    ConfigureHost& host_;
};

}  // namespace kv
