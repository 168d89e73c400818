// frmSummary: the general, bankroll, comp and resolved-bet figures of the chosen players
// for one statistics period, in four cell grids laid out on six columns. Several at once,
// each with its own choices.
#pragma once

#include <cstdint>

#include "stats/stats_controls.h"
#include "stats/stats_window.h"
#include "stats/summary_captions.h"
#include "stats/summary_figures.h"

class QAction;
class QLabel;

namespace kv {

class frmSummary : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmSummary(QWidget* owner = nullptr);

    std::int32_t SummaryPlayer = 0;
    int CellWidth = 60;
    int CellHeight = 8;
    static constexpr int Margin = 20;

    void Form_Load();
    void SetSelectedPlayersLabel();
    // Recomputes the figures and draws the four grids.
    void ShowSummary();
    void PrintCommand();
    int HandChoice() const { return handChoice_; }
    // The period as the list chooses it (the click of the list).
    void ChoosePeriod(int index);
    double FontSize() const { return fontSize_; }

    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;

    const SummaryView& View() const { return view_; }
    const SummaryCaptions& Captions() const { return captions_; }

    PeriodCombo* cmbHand;
    PlayerList* players;
    QLabel *lblExplain, *lblTableTitle, *lblPlayerTitle, *lblPercent;
    StatsPicture *picGenStats, *picBankroll, *picComps, *picResolveBuild;
    QAction *mnuNew, *mnuPrint, *mnuHelp;

protected:
    void ShowNewState() override { ShowSummary(); }
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;

private:
    void SetCaptions();
    void ArrangeControls();
    void PaintRule(QPainter& painter);
    void DrawGrids();

    SummaryView view_;
    SummaryCaptions captions_;
    int handChoice_ = 2;
    double fontSize_ = 9;
    int textHeight_ = 0;
};

}  // namespace kv
