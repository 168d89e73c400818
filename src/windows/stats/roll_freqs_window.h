// frmRollFreqs: the statistics of one roll event for the table's current session: its
// count, the rolls since it came, actual and probable percent, the average rolls per
// occurrence and the grid of the gaps between its occurrences. Several at once.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

#include "stats/stats_window.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace kv {

class StatsPicture;

class frmRollFreqs : public StatsWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmRollFreqs(QWidget* owner = nullptr);

    int CellWidth = 45;
    int CellHeight = 8;
    std::int32_t DisplaySkewProbable = 0;  // -1 true, 0 false
    static constexpr int Margin = 20;

    void Form_Load();
    // OpenWindow: a roll asks for the new figures; a language or colour change reloads.
    void ReloadWindow() override { Form_Load(); }

    // Fills the labels and draws the gap grid for the chosen event.
    void ShowRollFreqs();
    // The probable percent of the chosen event.
    void ShowIdealPercent();
    // The event chosen in the list (its RollEventCode).
    int ChosenEvent() const;
    void PrintCommand();

    QLabel* lblDisplayFreqs;
    QComboBox* cmbFreqNum;
    QLabel *Label2, *Label3, *Label4;
    QLabel *lblTotalRollsAll, *lblTotalRolls, *lblLastRolled;
    QLabel *lblActual, *lblProbable, *lblAvg;
    QLabel *lblActualPercent, *lblIdealPercent, *lblAverage;
    QPushButton* cmdProbable;
    StatsPicture* picRollFreqs;
    QAction *mnuNew, *mnuPrint, *mnuHelp;

protected:
    void ShowNewState() override { ShowRollFreqs(); }
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;

private:
    void ArrangeRollFreqsView();
    void ProbableClick();
    void SetCaptions();
    void SetColours();
    std::vector<QLabel*> Labels() const;
    double fontSize_ = 9;
    // The gap grid without its counts, and what it was drawn for.
    struct GridKey {
        int w = 0, h = 0, cellWidth = 0, cellHeight = 0;
        double fontSize = 0;
        std::int32_t back = 0, text = 0;
        friend bool operator==(const GridKey&, const GridKey&) = default;
    };
    GridKey gridKey_;
    QImage grid_;
    // The counts the picture shows, by gap, for the event and highlight colour drawn.
    std::array<std::int32_t, 201> shownCounts_{};
    int shownCode_ = -1;
    std::int32_t shownHighlight_ = -1;
};

}  // namespace kv
