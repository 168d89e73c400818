#include "autoplay/autoplay_layout.h"

#include <algorithm>

namespace kv {
namespace {

// A designed value (twips) in pixels.
int Pixels(int twips, int twipsPerPixel) { return twips / std::max(twipsPerPixel, 1); }

// Rounded to whole pixels, then halved with the remainder dropped.
int Halved(int pixels) { return pixels / 2; }

// Eight option rows from the designed first top, one line and 8 pixels apart.
template <std::size_t N>
void OptionRows(std::array<LayoutBox, N>& rows, const std::array<std::string, N>& captions,
                int left, int firstTop, const AutoPlayMetrics& m) {
    for (std::size_t i = 0; i < N; ++i) {
        rows[i].left = left;
        rows[i].top = i == 0 ? firstTop : rows[i - 1].top + m.lineHeight + 8;
        rows[i].width = m.textWidth("XXX" + captions[i]);
        rows[i].height = m.lineHeight;
    }
}

// The operator, amount and units of a same-bet row beside option 6, and the amount of
// the bet-amount row beside option 7.
void ModifierRow(const std::array<LayoutBox, 8>& options, int smallWidth, const AutoPlayMetrics& m,
                 LayoutBox& op, LayoutBox& amount, LayoutBox& units, LayoutBox& betAmount) {
    const int lh = m.lineHeight;
    amount.width = m.textWidth(kAmountSample);
    amount.height = lh;
    amount.top = options[6].top + Halved(options[6].height - amount.height);
    op = {options[6].right(), amount.top, smallWidth, amount.height};
    amount.left = op.right();
    units = {amount.right() - 1, amount.top, smallWidth, amount.height};
    betAmount = {amount.left, options[7].top + Halved(options[7].height - lh), amount.width, lh};
}

}  // namespace

int PanelInnerWidth(const LayoutBox& panel, const AutoPlayMetrics& m) {
    return panel.width - 2 * m.panelBorder;
}
int PanelInnerHeight(const LayoutBox& panel, const AutoPlayMetrics& m) {
    return panel.height - 2 * m.panelBorder;
}

AutoPlayLayout LayOutAutoPlay(const AutoPlayCaptions& c, const AutoPlayMetrics& m) {
    AutoPlayLayout out;
    const int lh = m.lineHeight;
    const int left = Pixels(240, m.twipsPerPixelX);
    const int top = Pixels(480, m.twipsPerPixelY);
    const int playerListTop = Pixels(1080, m.twipsPerPixelY);
    const int optionTop = Pixels(120, m.twipsPerPixelY);
    const int workListTop = Pixels(180, m.twipsPerPixelY);
    const int smallWidth = Pixels(315, m.twipsPerPixelX);
    out.leftMargin = left;
    out.topMargin = top;

    // The player column.
    // The designed width, widened where a language's label text would not fit in it.
    int playerWidth = m.textWidth(kPlayerColumnSample);
    for (const std::string& label : c.playerLabels)
        if (!label.empty()) playerWidth = std::max(playerWidth, m.textWidth("XXX" + label + "XX"));
    out.lblPlayer = {left, top, playerWidth, lh + 8};
    out.lstPlayer = {left, playerListTop, out.lblPlayer.width, lh * m.playerEntries + 4};

    // The option panels: the losing panel decides their size.
    OptionRows(out.winning, c.winning, left, optionTop, m);
    OptionRows(out.losing, c.losing, left, optionTop, m);
    ModifierRow(out.losing, smallWidth, m, out.operators[1], out.amounts[1], out.units[1],
                out.amounts[3]);
    ModifierRow(out.winning, smallWidth, m, out.operators[0], out.amounts[0], out.units[0],
                out.amounts[2]);
    int width = std::max(out.losing[1].right() + 10, out.units[1].right() + out.losing[0].left);
    for (std::size_t i = 0; i < 8; ++i)
        width = std::max({width, out.winning[i].right() + 10, out.losing[i].right() + 10});
    width = std::max(width, out.units[0].right() + out.winning[0].left);
    const int height = out.amounts[3].bottom() + out.losing[0].top;
    LayoutBox& win = out.panels[kWinningPanel];
    LayoutBox& lose = out.panels[kLosingPanel];
    win = {2 * left + out.lblPlayer.width, top, width, height};
    lose = {win.left, 2 * win.top + win.height, width, height};

    // The four switches, down the player column beside the lower row.
    for (std::size_t i = 0; i < out.switches.size(); ++i) {
        const int t = i == 0 ? lose.top : out.switches[i - 1].bottom() + lh;
        out.switches[i] = {left, t, out.lblPlayer.width, 2 * lh};
    }

    // The adjust panel: options from the top, bias boxes stacked up from the bottom.
    std::array<std::string, 3> adjustCaptions = c.adjustOptions;
    OptionRows(out.adjustOptions, adjustCaptions, left, optionTop, m);
    int adjustWidth = 2 * left + m.textWidth(kBiasColumnSample);
    for (const LayoutBox& option : out.adjustOptions)
        adjustWidth = std::max(adjustWidth, option.right() + 10);
    // Each working-list button is half the list wide.
    for (const std::string& caption : {c.yes, c.no, c.selectAll, c.houseDefault})
        adjustWidth =
            std::max(adjustWidth,
                     2 * left + 2 * (m.textWidth(caption) + m.buttonPadding) + 2 * m.panelBorder);
    LayoutBox& adjust = out.panels[kAdjustPanel];
    adjust = {lose.right() + left, lose.top, adjustWidth, height};
    const int adjustInnerWidth = PanelInnerWidth(adjust, m);
    const int adjustInnerHeight = PanelInnerHeight(adjust, m);
    for (int i = kAutoPlayBiases - 1; i >= 0; --i) {
        LayoutBox& box = out.biases[static_cast<std::size_t>(i)];
        box.left = left;
        box.width = adjustInnerWidth - 2 * left;
        box.height = m.comboHeight;
        box.top = i == kAutoPlayBiases - 1
                      ? adjustInnerHeight - box.height - out.adjustOptions[0].top
                      : out.biases[static_cast<std::size_t>(i + 1)].top - box.height - 5;
    }

    // The working panel above it: the list over two rows of two buttons.
    LayoutBox& work = out.panels[kWorkingPanel];
    work = {adjust.left, top, adjust.width, height};
    const int workInnerWidth = PanelInnerWidth(work, m);
    const int workInnerHeight = PanelInnerHeight(work, m);
    out.lstWork.left = left;
    out.lstWork.top = workListTop;
    out.lstWork.width = workInnerWidth - 2 * left;
    const int buttonHeight = lh + 8;
    const int half = Halved(out.lstWork.width);
    out.cmdSelectAll = {left, workInnerHeight - buttonHeight - 10, half, buttonHeight};
    out.cmdYes = {left, out.cmdSelectAll.top - buttonHeight, half, buttonHeight};
    out.cmdNo = {out.cmdYes.right(), out.cmdYes.top, half, buttonHeight};
    out.cmdDefault = {out.cmdNo.left, out.cmdSelectAll.top, half, buttonHeight};
    out.lstWork.height = out.cmdYes.top - out.lstWork.top - (m.firstLoad ? 10 : 5);

    // Each title 2 pixels above its panel.
    for (std::size_t i = 0; i < 4; ++i) {
        const LayoutBox& panel = out.panels[i];
        out.titles[i] = {panel.left, panel.top - lh - 2, panel.width, lh};
    }
    out.innerWidth = adjust.right() + left;
    out.innerHeight = adjust.bottom() + top;
    return out;
}

}  // namespace kv
