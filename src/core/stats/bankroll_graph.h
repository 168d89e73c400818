// The numbers behind a bankroll graph window: which ring slots it shows, how an amount
// becomes a pixel row, how the scale and the top follow the bankroll under the four
// adjustment modes, the high and low of the slots shown, the moving average, the
// reference values and the figures beside the graph. No drawing here: the window draws
// with these numbers and its printout prints them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/money.h"

namespace kv {

inline constexpr int kGraphPage = 525;   // rolls a page
inline constexpr int kGraphRing = 1050;  // slots of the ring

// The moving average of a seat's bankroll over `rolls` slots ending at `ringIndex`;
// with rolls 0 (or no slot) the average of every roll of the session.
Money BankrollMovingAverage(int player, int ringIndex, int rolls);

// One step along the series 0.02, 0.04, 0.1, 0.2, 0.4, 1, 2, 4, 10 ... 100,000; a value
// at an end or off the series stays.
Money ScaleStepUp(Money scale);
Money ScaleStepDown(Money scale);
// Whether a scale lies on the series between 0.02 and 100,000.
bool ScaleOnSeries(Money scale);
// The top that puts the middle of high and low on the nearest grid line (halves away
// from zero), three grid steps below the top.
Money CentredTop(Money high, Money low, Money scale);

// What a roll leaves the graph window to draw.
enum class GraphRollDraw {
    ResetCentred,  // scale and top again, centred, then the scale labels, figures and picture
    Reset,         // the same by the adjustment mode alone
    Picture,       // the whole picture again (a reference line's roll)
    Segment,       // the roll's piece of the plot
};
struct GraphRoll {
    bool figures = false;  // the figures beside the graph are shown first
    GraphRollDraw draw = GraphRollDraw::Segment;
};

// The graph state of one window.
struct BankrollGraph {
    int GraphPlayer = 0;
    int PlotType = 0;       // 0 Page, 1 Scroll
    int AdjustType = 3;     // 0 Manual, 1 Auto-shift, 2 expanding, 3 snap-back
    int GraphStyle = 1;     // 0 Plain, 1 Striped, 2 Solid
    int PlotThickness = 2;  // 1, 2, 3 or 5
    bool ShowGridLines = true;
    bool ShowRefLines = false;
    bool ShowAverage = true;
    int AverageRolls = 120;
    Money GraphScale = Money::FromRaw(10000);
    Money BaseScale = Money::FromRaw(10000);
    Money GraphTop = Money::FromRaw(1500000);
    int RefRolls1 = 174, RefRolls2 = 349;
    bool RefUsesAverage1 = false, RefUsesAverage2 = false;
    Money GraphHigh, GraphLow;
    Money RefValue1, RefValue2;
    double PixelsPerRoll = 1;
    double PixelsPerUnit = 1;
    double PixelsPerDollar = 1;
    int DisplayPtr = 0;
    int FirstRollOnPage = 1;

    // The first slot shown (0 while nothing has been rolled).
    int FirstSlot() const;
    // The slot under page index x (0 to 524).
    int SlotAtPageX(int x) const;
    // Rolls on the page, for the reference lines.
    int RollsOnPage() const;
    // The pixel row of an amount, as a double (never cast out of range).
    double Row(Money value) const;
    // The pixel column of page index i.
    double Column(int i) const;
    // The reference of a slot: the moving average while shown, else the money the player
    // brought to the table.
    Money Reference(int slot) const;

    void SetDisplayPtr();
    void FigureNewGraphHiLow();
    // One roll of the graph's player: the high and low take in the bankroll (and start
    // again with a new session, the Scroll plot or a new page), the roll's moving average
    // goes into BRAverageHistory while the average is shown, the display pointer moves
    // on, and the answer says what to draw. `pictureRows` is the picture's height,
    // `refPosition1` and `refPosition2` the page indexes of the reference lines.
    GraphRoll AdvanceRoll(int pictureRows, int refPosition1, int refPosition2);
    // Scale and top by the adjustment mode (centred when asked), FirstRollOnPage and the
    // pixels per amount.
    void AdjustScaleAndTop(bool centerGraph);
    // The scale steps of the "- Scale +" button: one step, then recentred, and the new
    // scale made the base.
    void IncreaseGraphScale();
    void DecreaseGraphScale();
    // Fills the average column of the seat; returns the caption of the average label.
    std::string LoadAverages();
    void LoadGraphLabels();
    // The value read at a reference line at page index `position` (GetRefY).
    Money GetRefY(int refX, bool getAvg) const;
    // The reference value of a line at page index `position`; false when that roll has
    // not been made yet.
    bool ReferenceValue(int position, bool usesAverage, Money& value) const;
    // A scale off the series (a damaged game file) becomes 1.
    void CheckScale();
    // The top one grid step (50 units) up or down; the scale stays. A step past the end of
    // the range raises Overflow and leaves the top as it was.
    void ShiftTop(bool up);
    // Reference picker `line` (1 or 2) moved, with Ctrl and Shift held or not: the line
    // reads the moving average with Ctrl, the bankroll without. With Shift the other line
    // reads the opposite, and the answer is true: the other picker takes this one's place.
    bool ReferencePickerMoved(int line, bool ctrl, bool shift);
    // The moving-average length as typed: brought into 0 to 525, halves to even.
    void TakeAverageLength(Money typed);

private:
    void Recentre();
};

// The six colours of a graph: background, plot, the two reference lines, the fill above
// and below the reference.
struct GraphColours {
    std::int32_t back = 0, plot = 0x00FF00, ref1 = 0x0000FF, ref2 = 0x00FFFF, ref3 = 0x808000,
                 ref4 = 0x800080;
};

// The slots a whole picture shows, as the ring stood: later rolls write only slots after
// the last one shown, but another window of the same seat may write the average of the
// latest slot again, and the money brought may change; both are kept.
struct ShownSlots {
    int first = 0;  // 0 while nothing has been rolled
    int last = 0;   // BRHistoryPos
    Money lastReference;
    Money invested;
};
ShownSlots ShownSlotsNow(const BankrollGraph& graph);

// The value a reference line reads, taken when the picture is asked for.
struct ReferenceMark {
    Money amount;  // 0 while its roll has not been made
    bool made = false;
};
ReferenceMark ReferenceMarkNow(const BankrollGraph& graph, int line);

// The segment a roll adds in Page mode: its two points and references, the style it is
// drawn in.
struct GraphSegment {
    double fromX = 0, fromPy = 0, fromRy = 0, px = 0, py = 0, ry = 0;
    int style = 0, thickness = 1;
    GraphColours colours;
};
// The segment of the latest roll.
GraphSegment SegmentNow(const BankrollGraph& graph, const GraphColours& colours);

// A whole picture as it was asked for: the graph's numbers, colours, the slots shown and
// the values the reference lines read.
struct GraphPictureShot {
    BankrollGraph graph;
    GraphColours colours;
    ShownSlots shown;
    ReferenceMark mark1, mark2;
};

// Where an error of a graph's roll or reset is recorded (LastErrorText).
inline constexpr const char* kGraphShowWhere = "Show Bankroll Graph";
inline constexpr const char* kGraphResetWhere = "Reset Bankroll Graph";

// What a graph window tells its drawing of itself: the picture's height, where the
// reference lines' scroll bars stand, its colours, and what it has to draw on.
struct GraphWindowView {
    int pictureRows = 0;
    int refPosition1 = 0, refPosition2 = 0;
    GraphColours colours;
    bool loaded = false;    // the window's load has run
    bool canBuild = false;  // it holds the picture a whole one is built in
    bool painted = false;   // a picture of the graph is on the screen
};

// What a graph window has been asked to draw and has not drawn yet: the last whole
// picture, the segments of the rolls since, the figures and the scale labels. The window
// paints it when it composes its picture (at once, or at the screen's next frame while
// Hyper-Drive rolls), and every picture is taken as the graph stood when it was asked for.
// The roll, the reset and the picture record here what they ask to be drawn; an error
// is recorded under kGraphShowWhere (the roll) or kGraphResetWhere (the reset), and the
// drawing keeps what was recorded before it.
struct GraphDrawing {
    bool picture = false, figures = false, scaleLabels = false;
    GraphPictureShot whole;
    std::vector<GraphSegment> segments;

    // A roll of the graph's player (BankrollGraph::AdvanceRoll) and what it asks for:
    // the figures, then a reset, a whole picture or the roll's segment. The segment goes
    // onto the picture as it stands after the roll before (painted, or recorded and not
    // painted yet); without one, or before the window's load, it is left out.
    void Roll(BankrollGraph& graph, const GraphWindowView& view);
    // The scale and top again (centred when asked; a scale that divides by zero becomes
    // 1), then the scale labels, the figures and a whole picture.
    void Reset(BankrollGraph& graph, bool centerGraph, const GraphWindowView& view);
    // A whole picture as the graph stands, its reference lines read where their scroll
    // bars stand; nothing before the window's load or without a picture to build in.
    void Picture(BankrollGraph& graph, const GraphWindowView& view);
    // The "- Scale +" button: one step up or down (recentred, the new scale the base),
    // then the scale labels and a whole picture.
    void StepScale(BankrollGraph& graph, bool up, const GraphWindowView& view);
    // A shift button: the top one grid step up or down. Released on the arrow's picture,
    // the view keeps that top: the scale labels and a whole picture again; released
    // elsewhere, a reset by the adjustment mode, not centred.
    void Shift(BankrollGraph& graph, bool up, bool byPicture, const GraphWindowView& view);

    // A whole picture replaces whatever was asked for before it.
    void RecordPicture(const GraphPictureShot& shot) {
        segments.clear();
        whole = shot;
        picture = true;
    }
    void RecordSegment(const GraphSegment& segment) { segments.push_back(segment); }
    bool HasPlot() const { return picture || !segments.empty(); }
};

// The six figures beside the graph for a seat.
struct BankrollData {
    std::string rolls, rollsPerHour, simHours, high, current, low;
    bool smallHours = false;  // the hours label one point smaller
};
BankrollData ShowBankrollData(int plyr);

// The text of a scale label and of a roll number: "#,#;-#,#;0".
std::string GraphNumber(Money value);
std::string GraphNumber(long long value);
// A reference value: FormatRounded to 2 decimals up to 1,000, else whole.
std::string ReferenceValueText(Money value);

}  // namespace kv
