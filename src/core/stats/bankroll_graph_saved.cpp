/*
 * Copies a graph window's choices to and from the game state through four tables, each pairing a
 * saved member with a graph or colour member. Loading and saving walk the same tables, so a choice
 * added to one is carried both ways. Loading copies the raw values first and corrects them
 * afterwards; saving writes what it is given without checking it. The reference positions stay
 * outside the tables because they are saved from the caller's arguments, not from the graph.
 */
#include "stats/bankroll_graph_saved.h"

#include "state/game_state.h"

namespace kv {
namespace {

constexpr int kDefaultRefRolls1 = 174, kDefaultRefRolls2 = 349;

// Where the saved set keeps each choice that goes to and fro unchanged.
template <class Saved, class Member>
struct SavedField {
    Saved GameState::*saved;
    Member member;
};
// Both loops copy by plain assignment, so an entry fits here only if its number needs no
// conversion; a limit on its value has to be added to TakeSavedGraph.
constexpr SavedField<std::int32_t, int BankrollGraph::*> kNumbers[] = {
    {&GameState::LastBankrollPlayer, &BankrollGraph::GraphPlayer},
    {&GameState::BankrollPlotType, &BankrollGraph::PlotType},
    {&GameState::LastBRGraphAdjustType, &BankrollGraph::AdjustType},
    {&GameState::LastBRGraphStyle, &BankrollGraph::GraphStyle},
    {&GameState::LastBRGraphThickness, &BankrollGraph::PlotThickness},
    {&GameState::LastBRGraphAverageRolls, &BankrollGraph::AverageRolls},
};
constexpr SavedField<Money, Money BankrollGraph::*> kAmounts[] = {
    {&GameState::LastBRGraphScale, &BankrollGraph::GraphScale},
    {&GameState::LastBRGraphBaseScale, &BankrollGraph::BaseScale},
    {&GameState::LastBRGraphTop, &BankrollGraph::GraphTop},
};
// Kept as -1 and 0; read, any value but 0 is on.
constexpr SavedField<Flag, bool BankrollGraph::*> kSwitches[] = {
    {&GameState::LastBRGraphGridLines, &BankrollGraph::ShowGridLines},
    {&GameState::LastBRGraphRefLines, &BankrollGraph::ShowRefLines},
    {&GameState::LastBRGraphShowAverage, &BankrollGraph::ShowAverage},
};
constexpr SavedField<Colour, std::int32_t GraphColours::*> kColours[] = {
    {&GameState::LastBRGbackColor, &GraphColours::back},
    {&GameState::LastBRGplotColor, &GraphColours::plot},
    {&GameState::LastRefColor1, &GraphColours::ref1},
    {&GameState::LastRefColor2, &GraphColours::ref2},
    {&GameState::LastRefColor3, &GraphColours::ref3},
    {&GameState::LastRefColor4, &GraphColours::ref4}};

Flag SavedFlag(bool on) { return on ? -1 : 0; }

// A value a window can store, or `fallback`.
int Checked(int value, bool valid, int fallback) { return valid ? value : fallback; }

// A reference position outside the pickers' range takes its default, in the saved set too.
int CheckedRefRolls(std::int32_t& saved, int fallback) {
    // Writing through `saved` corrects the game state at once, without waiting for SaveGraph: 524
    // stays, while 525 or -1 becomes the fallback.
    saved = Checked(saved, saved >= 0 && saved <= kGraphPage - 1, fallback);
    return saved;
}

}  // namespace

void TakeSavedGraph(BankrollGraph& graph, GraphColours& colours, bool& autoPrint) {
    GameState& g = gs();
    for (const auto& f : kNumbers) graph.*f.member = g.*f.saved;
    for (const auto& f : kAmounts) graph.*f.member = g.*f.saved;
    for (const auto& f : kSwitches) graph.*f.member = g.*f.saved != 0;
    for (const auto& f : kColours) colours.*f.member = g.*f.saved;
    autoPrint = g.BankrollAutoPrint != 0;
    BankrollGraph& b = graph;
    // These checks need the copied values, so they follow the loops. Plot, adjustment and style
    // are corrected in the graph alone; the saved set keeps the old number until SaveGraph writes
    // it back.
    b.PlotType = Checked(b.PlotType, b.PlotType == 1, 0);
    b.AdjustType = Checked(b.AdjustType, b.AdjustType >= 0 && b.AdjustType <= 3, 3);
    b.GraphStyle = Checked(b.GraphStyle, b.GraphStyle >= 0 && b.GraphStyle <= 2, 1);
    const int t = b.PlotThickness;
    // The fallback is 1, not the 2 that a new BankrollGraph starts with.
    b.PlotThickness = Checked(t, t == 1 || t == 2 || t == 3 || t == 5, 1);
    g.LastBRGraphThickness = b.PlotThickness;
    b.CheckScale();
    b.RefRolls1 = CheckedRefRolls(g.LastBRGraphRefRolls1, kDefaultRefRolls1);
    b.RefRolls2 = CheckedRefRolls(g.LastBRGraphRefRolls2, kDefaultRefRolls2);
}

void SaveGraph(const BankrollGraph& graph, const GraphColours& colours, bool autoPrint,
               int refPosition1, int refPosition2) {
    GameState& g = gs();
    for (const auto& f : kNumbers) g.*f.saved = graph.*f.member;
    for (const auto& f : kAmounts) g.*f.saved = graph.*f.member;
    for (const auto& f : kSwitches) g.*f.saved = SavedFlag(graph.*f.member);
    for (const auto& f : kColours) g.*f.saved = colours.*f.member;
    g.BankrollAutoPrint = SavedFlag(autoPrint);
    g.LastBRGraphRefRolls1 = refPosition1;
    g.LastBRGraphRefRolls2 = refPosition2;
}

std::int32_t ThrottleAtLoad() {
    GameState& g = gs();
    g.RollThrottle = Checked(g.RollThrottle, g.RollThrottle >= 0 && g.RollThrottle <= 12, 0);
    return g.RollThrottle;
}

bool HyperDriveScriptMessagesShown() { return (gs().NotifyFlags & kNotifyHyperDriveScripts) != 0; }

void ShowHyperDriveScriptMessages(bool on) {
    GameState& g = gs();
    // 16 - 1 is the mask 15, so switching off clears bit 16 and the bits above it: 19 becomes 3,
    // and 35 becomes 3 too.
    if (on)
        g.NotifyFlags |= kNotifyHyperDriveScripts;
    else
        g.NotifyFlags &= kNotifyHyperDriveScripts - 1;
}

}  // namespace kv
