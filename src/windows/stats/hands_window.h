// frmHands: the hand figures of the chosen players for one statistics period (hands,
// rolls, most and average rolls, come-out rolls, passes and misses per hand) and the
// come-out table by total, as counts or percentages. Several at once.
#pragma once

#include <cstdint>

#include "stats/hands_figures.h"
#include "stats/stats_controls.h"
#include "stats/stats_window.h"
#include "stats/summary_captions.h"

class QAction;
class QLabel;
class QPushButton;

namespace kv {

class frmHands : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmHands(QWidget* owner = nullptr);

    std::int32_t HandsPlayer = 0;
    int CellWidth = 60;
    int CellHeight = 8;
    // The units: 0 counts, any other number percentages.
    std::int32_t UnitsTag = 0;
    static constexpr int Margin = 20;

    void Form_Load();
    void SetSelectedPlayersLabel();
    // The units symbol on the units button: "%" for percentages, "#" for counts.
    void SetCmdUnitsCaption();
    void UnitsClick();
    // Places the controls for the period and scroll position, then the contents.
    void ArrangeHands();
    // Recomputes the figures and draws the three pictures.
    void ShowHands();
    void PrintCommand();
    int HandChoice() const { return handChoice_; }
    void ChoosePeriod(int index);

    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;

    const HandsView& View() const { return view_; }
    const HandsCaptions& Captions() const { return captions_; }

    PeriodCombo* cmbHand;
    PlayerList* players;
    QLabel* lblExplain;
    StatsPicture *picGenStatsLbls, *picGenStats, *picHandStats;
    QPushButton* cmdUnits;
    QAction *mnuNew, *mnuPrint, *mnuHelp;

protected:
    void ShowNewState() override { ShowHands(); }
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;

private:
    void SetCaptions();
    void PaintRule(QPainter& painter);

    HandsView view_;
    HandsCaptions captions_;
    int handChoice_ = 2;
    double fontSize_ = 9;
};

}  // namespace kv
