// frmBetTrends: one player's current run on each of the 93 bets, won (+n) or lost (-n),
// as a scrolled list of rows, and its printout. Several at once.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

#include "stats/stats_controls.h"
#include "stats/stats_window.h"

class QAction;
class QComboBox;
class QScrollBar;

namespace kv {

// The rows' picture: shows its image, drawn again on every paint.
class BetTrendsPicture : public QWidget {
    Q_OBJECT
public:
    explicit BetTrendsPicture(QWidget* parent);
    QImage image;
    std::function<void()> paintRows;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmBetTrends : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmBetTrends(QWidget* owner = nullptr);

    std::int32_t BetTrendsPlayer = 0;

    void Form_Load();
    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;
    // Draws the rows from the bet at the scroll bar's value.
    void ShowBetTrends();
    void PrintCommand();
    int RowHeight() const;

    QComboBox* cmbPlayer;
    BetTrendsPicture* picBetTrends;
    QScrollBar* vsbBetTrends;
    QAction *mnuNew, *mnuPrint, *mnuHelp;

protected:
    void ShowNewState() override { ShowBetTrends(); }
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override {}

private:
    void SetCaptions();
    void DrawRows(QImage& image);
    TextCache names_, runs_;  // the bet names and the runs, measured and drawn once
};

}  // namespace kv
