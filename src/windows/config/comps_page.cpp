/*
 * Builds the comps controls, loads them from the game state and lays them out. The option buttons,
 * the check box and the rate field write to gs() from their own handlers as they change, while
 * Fill() carries the same settings the other way. The constructor gives design positions in twips,
 * and SetSizes() then replaces them with pixel positions worked out from the font and the page's
 * size. The bevel around the list of bets is painted by the page from the box's current geometry.
 */
#include "config/comps_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

CompsPage::CompsPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    picCompList = new QFrame(this);
    PlaceTwips(picCompList, 600, 360, 3600, 4800);
    SetWidgetColours(picCompList, 0xC0C0C0, 0);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(7.8);
    bold.setBold(true);
    picCompList->setFont(bold);
    lblComps = new QLabel(QStringLiteral("Bets figured in comps"), picCompList);
    lblComps->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblComps, 120, 60, 3360, 255);
    // The order of the captions fixes the button numbers: cmd[0] is Yes, cmd[1] No, cmd[2] Select
    // All and cmd[3] Default, and SetSizes() places them by those numbers. The list box works on
    // the page's own flags_ by reference.
    lstCompBets = new BetFlagListBox(picCompList, flags_,
                                     {QStringLiteral("Yes"), QStringLiteral("No"),
                                      QStringLiteral("Select All"), QStringLiteral("Default")});
    PlaceTwips(lstCompBets, 120, 360, 3360, 4380);
    lstCompBets->ArrangeTwips(3360, 3600, 3690, 1620, 1740, 300);

    lblFigureComps = new QLabel(QStringLiteral("Figure comps based on:"), this);
    lblFigureComps->setFont(WindowFont(12, true));
    MoveTwips(lblFigureComps, 4800, 360);
    basis_ = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("Theoretical house vig"),
                                 QStringLiteral("Total comp action"),
                                 QStringLiteral("Average comp action and time")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        MoveTwips(option, 5040, 840 + 360 * i);
        // The button id is the value stored in CompsBasis, so the captions must keep the order 0,
        // 1, 2.
        basis_->addButton(option, i);
        optBaseComps[static_cast<std::size_t>(i)] = option;
    }
    // A change of option signals twice, once for the button going off and once for the one coming
    // on; just the second carries the new basis.
    connect(basis_, &QButtonGroup::idToggled, this, [](int id, bool on) {
        if (on) gs().CompsBasis = id;
    });
    chkCompsUseTrueProbs =
        new QCheckBox(QStringLiteral("Always figure with true dice probabilities"), this);
    MoveTwips(chkCompsUseTrueProbs, 4800, 2160);
    // True is stored as -1, but Fill() accepts any nonzero value as checked.
    connect(chkCompsUseTrueProbs, &QCheckBox::toggled, this,
            [](bool on) { gs().CompsUseTrueProbs = on ? -1 : 0; });
    lblCompRate = new QLabel(QStringLiteral("Comp rate:"), this);
    MoveTwips(lblCompRate, 4800, 2760);
    txtCompRate = new AmountEdit(this, 2, false, 5);
    PlaceTwips(txtCompRate, 6000, 2700, 900, 360);
    lblPct = new QLabel(QStringLiteral("%"), this);
    MoveTwips(lblPct, 6960, 2760);
    txtCompRate->OnChange([this] {
        gs().CompRate = txtCompRate->Amount();
        txtCompRate->ColorBySign();
    });
}

void CompsPage::Fill() {
    // Stays in force until the function returns, so it spans all the load steps.
    SettingControlsScope scope(host_);
    GameState& g = gs();
    RunLoadSteps({
        [this, &g] { txtCompRate->SetAmount(g.CompRate); },
        [this] { lstCompBets->Fill(); },
        // Unchecked: a basis outside the three leaves the options and the setting.
        [this, &g] { TurnOnOption(optBaseComps, g.CompsBasis); },
        [this, &g] { chkCompsUseTrueProbs->setChecked(g.CompsUseTrueProbs != 0); },
    });
}

// Reads width() and height(), so the page must have its new size before the call. Fonts are set
// first because the widths below are measured with them.
void CompsPage::SetSizes(const PageMetrics& m) {
    const QFont font = WindowFont(m.fontPoints, true);
    setFont(font);
    // A widget given its own font no longer follows its parent's, as with the list inside
    // lstCompBets, so each control is set by name.
    for (QWidget* w : std::initializer_list<QWidget*>{
             picCompList, lblComps, lstCompBets, lstCompBets->lst, lstCompBets->cmd[0],
             lstCompBets->cmd[1], lstCompBets->cmd[2], lstCompBets->cmd[3], lblFigureComps,
             chkCompsUseTrueProbs, lblCompRate, txtCompRate, lblPct})
        w->setFont(font);
    for (QRadioButton* option : optBaseComps) option->setFont(font);
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    auto captionWidth = [&](QAbstractButton* b, const char* suffix) {
        return round(CaptionWidth(b, b->text(), suffix));
    };
    // The list of bets and its four buttons; the list's width is that of a fixed text.
    constexpr int kInset = 8;  // the list's left edge in its box (120 twips)
    const int listWidth = round(TextWidth(font, QStringLiteral("Don't Come 10 Odds - YesXXXX")));
    const int boxWidth = 2 * kInset + listWidth + 2;
    const int boxHeight = height() - 2 * m.tabHeight;
    const int chkWidth = captionWidth(chkCompsUseTrueProbs, "XXX");
    // Splits the spare width evenly between the two sides. With a page of 700, a box of 218, a
    // check box of 250 and a tabHeight of 24, gap is (700 - 218 - 250 - 48) / 2 = 92; the right
    // column starts at 358 and ends at 608, again 92 from the edge. On a narrow page gap stops at
    // 0.
    const int gap = std::max(0, (width() - boxWidth - chkWidth - 2 * m.tabHeight) / 2);
    picCompList->setGeometry(gap, m.tabHeight, boxWidth, boxHeight);
    lblComps->setGeometry(0, kInset, boxWidth, m.tabHeight);
    // Covers the whole of picCompList, so the button and list positions below are also positions
    // in that box.
    lstCompBets->setGeometry(0, 0, boxWidth, boxHeight);
    // The rows are stacked from the bottom up. For a boxHeight of 400 and a tabHeight of 24, the
    // lower buttons start at 368 and the upper at 344; the list runs from 32 for 304 pixels,
    // ending 8 above the buttons.
    const int lowerTop = boxHeight - m.tabHeight - kInset;
    const int buttonWidth = listWidth / 2;
    const int listTop = kInset + m.tabHeight;
    lstCompBets->cmd[2]->setGeometry(kInset, lowerTop, buttonWidth, m.tabHeight);
    lstCompBets->cmd[3]->setGeometry(kInset + buttonWidth, lowerTop, buttonWidth, m.tabHeight);
    lstCompBets->cmd[0]->setGeometry(kInset, lowerTop - m.tabHeight, buttonWidth, m.tabHeight);
    lstCompBets->cmd[1]->setGeometry(kInset + buttonWidth, lowerTop - m.tabHeight, buttonWidth,
                                     m.tabHeight);
    lstCompBets->lst->setGeometry(kInset, listTop, listWidth,
                                  std::max(0, lowerTop - m.tabHeight - listTop - kInset));
    // The basis, the dice switch and the rate at their design heights.
    const int right = gap + boxWidth + 2 * m.tabHeight;
    lblFigureComps->setGeometry(
        right, 88, round(TextWidth(font, lblFigureComps->text() + QStringLiteral("XX"))),
        m.rowHeight);
    // Fixed pixel tops 24 apart, so the options stay clear of each other while rowHeight is at
    // most 24.
    const int optionTops[3] = {120, 144, 168};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = optBaseComps[static_cast<std::size_t>(i)];
        option->setGeometry(right + m.tabHeight, optionTops[i], captionWidth(option, "XXXX"),
                            m.rowHeight);
    }
    chkCompsUseTrueProbs->setGeometry(right, 232, chkWidth, m.rowHeight);
    // The label must take its new size before its width places the rate field beside it.
    lblCompRate->adjustSize();
    lblCompRate->move(right, 267);
    txtCompRate->setGeometry(right + lblCompRate->width() + 4, 264, 48, m.rowHeight);
    lblPct->adjustSize();
    lblPct->move(txtCompRate->x() + txtCompRate->width() + 5, 267);
    // The bevel lies on the page, not in the box that moved, so the page itself has to be
    // repainted.
    update();
}

void CompsPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QRect r = picCompList->geometry();
    DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
}

}  // namespace kv
