// frmRollTotals: a bar graph of how often each total, each combination of the dice or
// each face of each die came for the chosen players and period, against the probable
// share, with a data pane of percentages, counts, rolls since and a chi-square test.
// Several at once, each with its own choices.
#pragma once

#include <QImage>

#include <array>

#include "stats/roll_totals_figures.h"
#include "stats/stats_controls.h"
#include "stats/stats_window.h"
#include "ui/color_palette.h"

class QAction;
class QLabel;
class QMenu;

namespace kv {

class frmRollTotals : public StatsWindow, public PaletteWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmRollTotals(QWidget* owner = nullptr);
    ~frmRollTotals() override;

    // Public members.
    int DisplayItems = kDefaultDisplayItems;
    int RollTotalsDisplay = 0;
    int BarWidth = 1;
    double BarHighest = 0;
    std::int32_t RTBGColor = 0;
    std::int32_t ProbBarColor = 0;
    int margin = 20;
    int RollTotalsPlayer = 0;
    // The window's six bar colours (its column of RollTotalsColors).
    std::array<std::int32_t, 6> Colours{};

    void Form_Load();
    void SetSelectedPlayersLabel();
    // Places the panes and headings, prints the axis caption and row labels, then the
    // contents.
    void DrawRollTotalsWindow();
    // The contents for the chosen players and period.
    void ShowRollTotals();
    void PrintCommand();

    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;

    // PaletteWindow: target 3 the six bar colours, 4 the graph background.
    std::array<std::int32_t, 6> PaletteColours(int target) const override;
    void ApplyPaletteColours(int target, const std::array<std::int32_t, 6>& chosen,
                             int slot) override;

    // The figures and row colours the last contents call drew (rows 1 to n).
    const RollTotalsFigures& Figures() const { return figures_; }
    const std::vector<std::int32_t>& RowColours() const { return rowColours_; }
    int RollTotalsHand() const;
    // The font sizes the last layout and contents fitted: the row labels beside the graph
    // and the scale labels under it.
    double RowLabelFontSize() const { return graphFontSize_; }
    double ScaleFontSize() const { return scaleFontSize_; }
    double SplitFraction = 0.36f;
    int LastDragX = 0;

    // A drag step of the splitter at x (surface pixels), as a mouse move with the left
    // button held over the gap between the panes.
    void SplitterDrag(int x);
    // The mode, a column toggle or the bars, as the Display menu does them.
    void ChooseMode(int mode);
    void ToggleItem(int bit);
    // The skew choice of the probable figures (while the loaded-dice table is in use).
    void ToggleSkew();

    PeriodCombo* cmbHand;
    PlayerList* players;
    QLabel* lblExplain;
    StatsPicture *picRollGraph, *picRollData, *picRollGraphDie1, *picRollDataDie1, *picTotalRolls;
    QLabel *lblProbPct, *lblProbRolls, *lblActualPct, *lblNumRolls, *lblNumRollsSince, *lblChi2,
        *lblChi2Die1;
    QLabel *lblHAxisPct, *lblHAxisActual, *lblHAxisProb;
    QAction *mnuNew, *mnuPrint, *mnuHelp;
    QMenu* mnuDisplay;
    std::array<QAction*, 4> mnuDisplayTotals{};
    QAction *mnuProbBars, *mnuProbPct, *mnuProbRolls, *mnuActualPct, *mnuNumRollsSinceLast,
        *mnuChiSquare;
    QAction *mnuGraphBGColor, *mnuGraphColor;

protected:
    void ShowNewState() override { ShowRollTotals(); }
    void SaveSettings() override;
    // The count reaching 0 tells that the last roll totals window closed.
    bool CountDownOnClose(std::int32_t& count) override;
    void LastWindowClosed() override;
    void Form_Resize() override;
    void Scrolled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void SetRollTotalsCaptions();
    void ApplyDisplayItems();
    void Relayout();
    void SurfaceMouseMove(int x, int y, Qt::MouseButtons buttons);
    void PaintFrames(QPainter& painter);
    void OpenPalette(int target);
    std::array<QLabel*, 6> ColumnLabels() const;
    int CheckedStatPeriodFor(int period) const;

    RollTotalsFigures figures_;
    std::vector<std::int32_t> rowColours_;
    QImage graphBuild_, dataBuild_;
    double graphFontSize_ = 9, dataFontSize_ = 9, scaleFontSize_ = 9;
    int selfHand_ = 2;
    FitMemo fits_;
    TextCache dataText_;
};

// The last deactivated window's bar scale, kept while the program runs.
double& LastBarHighest();

}  // namespace kv
