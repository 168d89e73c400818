// frmBankroll: one seat's bankroll roll by roll over 525-roll pages, with its scale and
// shift buttons, the Hyper-Drive button and throttle shared with the roll pad, two
// reference lines, a moving average and block printing. Several at once.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ports/stat_windows.h"
#include "roll/stop_questions.h"
#include "stats/bankroll_graph.h"
#include "stats/bankroll_graph_drawing.h"
#include "stats/shift_button.h"
#include "stats/stats_window.h"
#include "ui/color_palette.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace kv {

// The graph picture: shows its image and hands the mouse to the window.
class GraphPicture : public QWidget {
    Q_OBJECT
public:
    explicit GraphPicture(QWidget* parent);
    QImage image;
signals:
    void mouse(int kind, int x, Qt::MouseButtons buttons);  // 0 down, 1 move, 2 up

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The lengths the bankroll window's controls are sized by, measured at its font size.
struct BankrollLayoutMeasures {
    int line = 0;  // the height of a line of text
    int scaleWidth = 0, countWidth = 0, amountWidth = 0, panelNameWidth = 0, rollsNameWidth = 0;
    int panelWidth = 0, scaleButtonWidth = 0, playerHeight = 0;
    double fontSize = 0;
};

class frmBankroll : public StatsWindow,
                    public BankrollGraphWindow,
                    public ContinuousRollControls,
                    public PaletteWindow {
    Q_OBJECT
public:
    static const Kind& WindowKindOf();

    explicit frmBankroll(QWidget* owner = nullptr);

    GraphColours Colours;
    bool AutoPrint = false;  // BRGraphAutoPrint
    BankrollGraph Graph;
    static constexpr int Margin = 20;

    void Form_Load();
    // After a roll: the graph takes in the roll and its drawing records what must be
    // drawn, which is painted at once or, while Hyper-Drive rolls, at the screen's next
    // frame.
    void RefreshWindow() override;
    void ReloadWindow() override { Form_Load(); }
    void ExchangeSeats(int a, int b) override;

    // BankrollGraphWindow.
    bool BRGraphAutoPrint() const override { return AutoPrint; }
    void PrintGraph(bool asDisplayed) override;
    // ContinuousRollControls.
    void SetStartButtonCaption(const std::string& caption) override;
    void SetThrottleValue(int value) override;
    // PaletteWindow (target 5).
    std::array<std::int32_t, 6> PaletteColours(int target) const override;
    void ApplyPaletteColours(int target, const std::array<std::int32_t, 6>& slots,
                             int slot) override;

    // The reset and the whole picture, recorded in the drawing and painted at once.
    void ResetBankrollGraph(bool centerGraph);
    void DrawBRGraph();
    void ApplyGraphColors();
    void LoadAverages();

    // Commands.
    void ChoosePlotType(int index);
    void ChooseAdjustType(int index);
    void ChooseStyle(int index);
    void ChooseThickness(int index);
    void ToggleGridLines();
    void ToggleRefLines();
    void ToggleAverage();
    void SetAverageCommand();
    void ColourPreset(int index);
    void AutoPrintCommand();
    void PrintNowCommand();
    void ToggleLoggedMessages();
    void ScaleClick(bool up);
    void ShiftGraph(bool up, bool byPicture);
    void RefScrollChanged(int line);
    void GraphMouse(int kind, int x, Qt::MouseButtons buttons);
    void ThrottleChanged(int value);

    QComboBox* cmbPlayer;
    QPushButton *cmdScale, *cmdHyperDriveActive;
    ShiftButton *picUpScaleUp, *picDownScaleUp;
    QScrollBar *hsbThrottle, *hsbRefRolls1, *hsbRefRolls2;
    QLabel *lblSlow, *lblFast, *lblAutoPrint, *lblMovingAverage, *lblVertAxis, *lblHAxis,
        *lblRollsLeft, *lblRollsRight;
    std::array<QLabel*, 7> lblScale{};
    QWidget *picRolls, *picBankroll;
    QLabel *Label1, *Label2, *Label3, *lblNumRolls, *lblRollsPerHr, *lblSimHrs;
    QLabel *lblHigh, *lblCurrent, *lblLow, *lblHighBankroll, *lblCurrentBankroll, *lblLowBankroll;
    QLabel *picRolls1, *picRolls2, *lblRefBR1, *lblRefBR2, *lblRollsDif, *lblBankrollDif;
    GraphPicture* picBankrollGraph;
    QImage picBankrollGraphBuild;
    QAction *mnuNew, *mnuAutoPrint, *mnuPrintNow, *mnuHelp;
    QMenu *mnuPrint, *mnuOptions, *mnuGraphPlots, *mnuGraphAdjustments, *mnuSetGraphStyle,
        *mnuSetGraphColor;
    std::array<QAction*, 2> mnuGraphPlotType{};
    std::array<QAction*, 6> mnuPlotThickness{};
    std::array<QAction*, 4> mnuGraphAdjustType{};
    std::array<QAction*, 3> mnuGraphStyle{};
    std::array<QAction*, 11> mnuSetColor{};
    QAction *mnuDisplayGridLines, *mnuDisplayRefLines, *mnuDisplayAverage, *mnuSetAverage,
        *mnuSetTimeDelay, *mnuSetAutoStop, *mnuShowLoggedMessages;

protected:
    // Paints what has been recorded to draw.
    void ShowNewState() override;
    void SaveSettings() override;
    void Form_Resize() override;
    void Scrolled() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window does with each control it lays out, one row a control: the font it
    // gives it (none: the window's own), when it shows it (none: always), the colours a
    // load gives it, and its size (none: sized apart; a size not valid: by its caption).
    // Walked by the load, by the choices that show or hide controls and by the resize.
    enum class Colouring { None, Back1Text, Back1Highlight, Back2, Arrow };
    struct LaidOut {
        QWidget* control;
        QFont (*face)(double fontSize);
        bool (*shown)(const frmBankroll& window);
        Colouring colouring;
        QSize (*size)(const BankrollLayoutMeasures& m);
    };
    std::vector<LaidOut> laidOut_;

    void BuildMenus();
    void ListLaidOutControls();
    void SetFonts(double fontSize);
    void SizeControls(const BankrollLayoutMeasures& m);
    void SetCaptions(bool design = false);
    void ArrangeControls();
    void CheckMenus();
    // Shows each control whose row says when it is shown.
    void ShowControls();
    void PaintConnectors(QPainter& painter);
    // Paints the scale labels, the figures and the graph as they stand now.
    void PaintScaleLabels();
    // What the drawing needs to know of the window.
    GraphWindowView View() const;
    void PaintData();
    void PaintWholePicture(const GraphPictureShot& picture);
    GraphDrawing drawing_;  // what is asked for and not yet painted
    double fontSize_ = 9;
    std::string title_ = "Bankroll";
    int lastStripeX_ = -1;
    bool loading_ = true;  // FormLoading
    bool refSyncing_ = false;
    bool printing_ = false;
    bool closedWhilePrinting_ = false;
};

}  // namespace kv
