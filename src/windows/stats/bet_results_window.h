// frmBetResults: for the chosen players, bets and period, the bets on the table now and
// at the last roll, and the decided bets as wagered, won and lost with their net result
// and expected value. Several at once.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "stats/bet_results_figures.h"
#include "stats/figure_texts.h"
#include "stats/stats_controls.h"
#include "stats/stats_window.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace kv {

class frmBetResults : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmBetResults(QWidget* owner = nullptr);

    int CellWidth = 60;
    int CellHeight = 8;
    std::int32_t BetResultsPlayer = 0;  // bit 2^seat for each chosen seat
    static constexpr int Margin = 20;

    void Form_Load();
    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;

    // Figures the tables for the window's choice, writes their texts and draws them.
    void ShowBetResults();
    void SetSelectedPlayersLabel();
    void SetSelectedBetsLabel();
    void PrintCommand();

    // The period applied and the chosen bets ("S" chosen, "0" not, one a bet).
    int HandChoice() const { return handChoice_; }
    const std::string& BetResultsBets() const { return betResultsBets_; }
    // The hidden labels: captions and the figures last shown.
    const FigureTexts& Texts() const { return texts_; }

    PeriodCombo* cmbHand;
    PlayerList* players;
    QLabel* lblBets;
    QListWidget* lstBets;
    StatsPicture* picTendered;
    StatsPicture* picResolve;
    QImage picResolveBuild;
    QAction *mnuNew, *mnuPrint, *mnuHelp;
    QMenu* mnuOptions;

protected:
    void ShowNewState() override;
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions();
    void ArrangeControls();
    void BetsChanged();
    void PaintRule(QPainter& painter);
    BetResultsQuery Query() const;
    void DrawTables(const BetResultsFigures& figures);

    int handChoice_ = 2;
    std::string betResultsBets_;
    double fontSize_ = 9;
    FigureTexts texts_;
    TextCache cache_;
};

}  // namespace kv
